// The two surfaces the picture caches draw on without being handed one: the back surface that
// windows, icons and item pictures are painted on each frame, and the shared 72 x 36 work
// surface whose top-left 36 x 36 holds the icon being carried or copied.
#pragma once

#include "resources/qe_plain_pic.h"
#include "resources/surface_view.h"

namespace xv {

// The display's back surface (or a memory picture in tests). The main window sets it once its
// surfaces exist; until then it is an empty view and drawing onto it does nothing.
void SetGameBackSurface(const SurfaceView& view);
const SurfaceView& GameBackSurface();

inline constexpr std::int32_t kIconWorkWidth = 72;
inline constexpr std::int32_t kIconWorkHeight = 36;
inline constexpr std::int32_t kIconSide = 36;

// Made by the main window at every surface initialisation (colour key black); null before.
void CreateIconWorkSurface();
void DestroyIconWorkSurface();
Tqe_PlainPic* IconWorkSurface();

}  // namespace xv
