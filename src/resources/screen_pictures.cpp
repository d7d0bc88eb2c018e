#include "resources/screen_pictures.h"

#include <memory>

#include "core/errors.h"

namespace xv {
namespace {

struct ScreenPictures {
  std::unique_ptr<Tqe_PlainPic> frame;
  std::unique_ptr<Tqe_PlainPic> light;
};

ScreenPictures& Pictures() {
  static ScreenPictures pictures;
  return pictures;
}

}  // namespace

void CreateScreenPictures() {
  auto frame = std::make_unique<Tqe_PlainPic>();
  auto light = std::make_unique<Tqe_PlainPic>();
  frame->SetSize(kScreenPicWidth, kScreenPicHeight);
  light->SetSize(kScreenPicWidth, kScreenPicHeight);
  Pictures() = {std::move(frame), std::move(light)};
}

void DestroyScreenPictures() { Pictures() = {}; }

bool ScreenPicturesExist() { return Pictures().frame != nullptr; }

Tqe_PlainPic& ScreenPic() {
  if (!Pictures().frame) throw GameError("ScreenPic used before it was created");
  return *Pictures().frame;
}

Tqe_PlainPic& ScreenPic2() {
  if (!Pictures().light) throw GameError("ScreenPic2 used before it was created");
  return *Pictures().light;
}

}  // namespace xv
