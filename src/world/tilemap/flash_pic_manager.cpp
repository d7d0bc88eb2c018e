#include "world/tilemap/flash_pic_manager.h"

#include "core/single_instance.h"
#include "ui/game_clock.h"

namespace xv {

bool TSingleFlashPicDraw::Show(std::int32_t pictureId, std::int32_t parameter) {
  if (on_ && pictureId_ != pictureId) return false;
  const TFlashPicManager* manager = FlashPics();
  if (!manager || !manager->Knows(pictureId)) return false;
  pictureId_ = pictureId;
  parameter_ = parameter;
  startTick_ = FrameClock;
  on_ = true;
  return true;
}

void TSingleFlashPicDraw::Stop() {
  pictureId_ = 0;
  on_ = false;
}

TFlashPicManager* FlashPics() { return GlobalInstance<TFlashPicManager>::Get(); }
TFlashPicManager& CreateFlashPics() { return GlobalInstance<TFlashPicManager>::Create(); }
void DestroyFlashPics() { GlobalInstance<TFlashPicManager>::Destroy(); }

}  // namespace xv
