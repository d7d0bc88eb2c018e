// TB_JPGAnim: a small modal window that plays one of two short films of 240 x 180 JPEG frames
// from "pic\smlanti.mrg" on a framed background, stepping while it is painted; after the last
// frame it calls its opener's finish callback and closes itself.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "resources/ijl_jpg_to_bmp.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_mrg_file.h"
#include "resources/qe_plain_pic.h"
#include "ui/qe_form.h"

namespace xv {

class TB_JPGAnim : public Tqe_Form {
 public:
  static constexpr std::int32_t kFrameWidth = 240, kFrameHeight = 180;

  // The film of variant 0 or 1 built and its first frame decoded (frame tick: FrameClock).
  explicit TB_JPGAnim(std::uint8_t variant);

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // The step of a paint: the next frame once the shown one has stayed its delay; after the
  // last frame (or at a frame the archive lacks) the callback, then the window closes: true
  // then, and the window must not be touched any more.
  bool Step();

  // The film's entry names in order ("T" entries, "G" ones for the lettered frames in
  // simplified-character mode).
  static std::vector<std::string> FrameNames(std::uint8_t variant, bool simplified);
  // The delay that starts at frame index i (0-based), none where the delay stays.
  static std::int32_t DelayFrom(std::uint8_t variant, std::size_t index, std::int32_t current);

  std::uint8_t Variant = 0;
  std::size_t FrameIndex = 0;
  std::uint32_t FrameTick = 0;
  std::int32_t FrameDelay = 0;
  std::vector<std::int32_t> FrameEntries;
  // Called with the last frame index when the film is over; may be empty.
  std::function<void(std::size_t lastIndex)> OnFinished;
  Tqe_PlainPic FramePicture;
  bool Finished = false;

 private:
  bool DecodeFrame();

  std::unique_ptr<Tqe_MrgFile> archive_;
  TIJL_JpgToBmp decoder_;
  std::vector<std::uint8_t> buffer_;
  Tqe_Mem8bit background_;
};

TB_JPGAnim* JpgAnim();
// Opens the film when none plays (a second call leaves the running film alone), visible,
// focused and modal; the opener then sets OnFinished.
TB_JPGAnim& PlayJpgAnim(std::uint8_t variant);
// Modal off, freed after the frame, the reference cleared.
void FinishJpgAnim();

}  // namespace xv
