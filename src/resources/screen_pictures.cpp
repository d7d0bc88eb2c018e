/*
 * Holds the frame and light pictures in one process-wide record, with two notes that save work:
 * whether the frame picture still owes its clear, and which uniform fill the light picture holds.
 * OweScreenClear sets the first and the next taking of the frame picture pays it. ScreenPic2 drops
 * the second and FillLightPicture sets it anew, so that a repeated request can return at once.
 * CreateScreenPictures has to come before the pictures are taken.
 */
#include "resources/screen_pictures.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/errors.h"
#include "resources/kept_light.h"
#include "resources/pixel_routines.h"

namespace xv {
namespace {

struct ScreenPictures {
  std::unique_ptr<Tqe_PlainPic> frame;
  std::unique_ptr<Tqe_PlainPic> light;
  // What the light picture holds from FillLightPicture, while nobody took it for writing.
  std::optional<LightFill> keptLight;
  bool clearOwed = false;
};

ScreenPictures& Pictures() {
  static ScreenPictures pictures;
  return pictures;
}

}  // namespace

void CreateScreenPictures() {
  // Both pictures are made and sized before the record is replaced, so an exception on the way
  // leaves the former state standing.
  auto frame = std::make_unique<Tqe_PlainPic>();
  auto light = std::make_unique<Tqe_PlainPic>();
  frame->SetSize(kScreenPicWidth, kScreenPicHeight);
  light->SetSize(kScreenPicWidth, kScreenPicHeight);
  Pictures() = {std::move(frame), std::move(light), std::nullopt, false};
}

void DestroyScreenPictures() { Pictures() = {}; }

bool ScreenPicturesExist() { return Pictures().frame != nullptr; }

Tqe_PlainPic& ScreenPicUnder(std::int32_t coveredRows) {
  ScreenPictures& pictures = Pictures();
  if (!pictures.frame) throw GameError("ScreenPic used before it was created");
  Tqe_PlainPic& screen = *pictures.frame;
  if (pictures.clearOwed) {
    // The debt is dropped before the rows are looked at, so a later taking in the same frame does
    // not wipe what has been drawn.
    pictures.clearOwed = false;
    const std::int32_t first = std::clamp<std::int32_t>(coveredRows, 0, kScreenPicHeight);
    // With 450 covered rows the clear starts at row 450 and takes 150 rows; with 600 or more, none
    // are left.
    const std::int32_t rows = std::min<std::int32_t>(screen.Height(), kScreenPicHeight) - first;
    if (screen.Pixels() != nullptr && screen.Width() == kScreenPicWidth && rows > 0)
      FillRows800(screen.Pixels() + static_cast<std::size_t>(first) * kScreenPicWidth, 0, rows);
  }
  return screen;
}

Tqe_PlainPic& ScreenPic() { return ScreenPicUnder(0); }

void OweScreenClear() {
  if (Pictures().frame) Pictures().clearOwed = true;
}

Tqe_PlainPic& ScreenPic2() {
  if (!Pictures().light) throw GameError("ScreenPic2 used before it was created");
  Pictures().keptLight.reset();
  return *Pictures().light;
}

const Tqe_PlainPic& LightPicture() {
  if (!Pictures().light) throw GameError("ScreenPic2 used before it was created");
  return *Pictures().light;
}

void FillLight(Tqe_PlainPic& picture, LightFill fill) {
  // The row routines write whole rows of 800 words.
  if (picture.Pixels() == nullptr || picture.Width() != kScreenPicWidth || picture.Height() < kScreenPicHeight)
    throw GameError("light buffer is not an 800 x 600 picture");
  if (fill.dithered)
    FillRowsDither800(picture.Pixels(), fill.value, kScreenPicHeight);
  else
    FillRows800(picture.Pixels(), fill.value, kScreenPicHeight);
}

std::optional<LightFill> KeptLightFill() {
  return Pictures().light ? Pictures().keptLight : std::nullopt;
}

void FillLightPicture(LightFill fill) {
  if (Pictures().light && Pictures().keptLight == fill) return;
  // ScreenPic2 forgets the kept fill, so the new one can be noted only afterwards; if FillLight
  // throws, no fill counts as present.
  FillLight(ScreenPic2(), fill);
  Pictures().keptLight = fill;
}

}  // namespace xv
