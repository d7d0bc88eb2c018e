/*
 * Keeps both surfaces in function-local statics, which are built at first use and so do not depend
 * on the initialisation order of other sources.
 */
#include "resources/game_surfaces.h"

#include <memory>

namespace xv {
namespace {

SurfaceView& BackView() {
  static SurfaceView view;
  return view;
}

std::unique_ptr<Tqe_PlainPic>& WorkSurface() {
  static std::unique_ptr<Tqe_PlainPic> surface;
  return surface;
}

}  // namespace

void SetGameBackSurface(const SurfaceView& view) { BackView() = view; }

const SurfaceView& GameBackSurface() { return BackView(); }

void CreateIconWorkSurface() {
  // Assigning the finished surface frees the one before, so pointers got from IconWorkSurface
  // earlier must be fetched again.
  auto surface = std::make_unique<Tqe_PlainPic>();
  surface->SetSize(kIconWorkWidth, kIconWorkHeight);
  surface->SetKeyMask(1);
  surface->SetKeyColour(0);
  WorkSurface() = std::move(surface);
}

void DestroyIconWorkSurface() { WorkSurface().reset(); }

Tqe_PlainPic* IconWorkSurface() { return WorkSurface().get(); }

}  // namespace xv
