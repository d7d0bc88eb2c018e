// Flash-picture overlays: the manager of the overlay pictures ("dat\SingleFlashPic.dat") and
// the single overlay that a character carries and draws at its place.
#pragma once

#include <cstdint>

#include "core/byte_string.h"

namespace xv {

class TFlashPicManager {
 public:
  // Reads the overlay table; until the overlays are built it knows no picture.
  void Load() {}
  bool Knows(std::int32_t /*pictureId*/) const { return false; }
  // The picture's name for the notices; empty for a picture the table does not know.
  Bytes Name(std::int32_t /*pictureId*/) const { return {}; }
};

class TSingleFlashPicDraw {
 public:
  // False when the overlay already shows another picture or the manager does not know the id.
  bool Show(std::int32_t pictureId, std::int32_t parameter);
  void Stop();
  bool IsShowing() const { return on_; }
  std::int32_t PictureId() const { return pictureId_; }
  std::int32_t Parameter() const { return parameter_; }
  std::uint32_t StartTick() const { return startTick_; }
  // At the carrier's map point, less the view origin.
  void Draw(std::int32_t /*x*/, std::int32_t /*y*/, std::int32_t /*originX*/, std::int32_t /*originY*/) const {}

 private:
  std::int32_t pictureId_ = 0;
  std::int32_t parameter_ = 0;
  std::uint32_t startTick_ = 0;
  bool on_ = false;
};

TFlashPicManager* FlashPics();
TFlashPicManager& CreateFlashPics();
void DestroyFlashPics();

}  // namespace xv
