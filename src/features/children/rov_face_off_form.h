// TRov_FaceOffForm: a new face and figure for the own child. Each row has a left arrow, a
// horizontal slider thumb and a right arrow; the figure walks through its motions beside the
// face picture. The low range holds faces 1..4 and figures 1..8, the high range faces 128..132
// and figures 128..134; figures 5 and 131 are never chosen. OK asks the server for the look,
// which comes back through its answer; the window is hidden, not freed.
#pragma once

#include <cstdint>

#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "ui/qe_scroll_button.h"
#include "windows/face_chooser_parts.h"

namespace xv {

class TRov_FaceOffForm : public Tqe_Form {
 public:
  static constexpr std::int32_t kFaceThumbMin = 87, kFaceThumbMax = 138;
  static constexpr std::int32_t kFigureThumbMin = 248, kFigureThumbMax = 299;

  TRov_FaceOffForm();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Shown modally with the focus for the face and figure; the arrows and thumbs follow them.
  void ShowChooser(std::uint8_t face, std::uint8_t figure, std::uint8_t purpose);
  void NextFace();
  void PrevFace();
  void FaceFromSlider();
  void PlaceFaceSlider();
  void NextFigure();
  void PrevFigure();
  void FigureFromSlider();
  void PlaceFigureSlider();
  // Figure, face and purpose 2 (0x91), then hidden.
  void Confirm();
  void Cancel();

  ChooserMotion Motion;
  std::uint8_t Face = 1;
  std::uint8_t Figure = 1;
  std::uint8_t LowFaceMax = 4, LowFigureMax = 8, HighFaceMax = 132, HighFigureMax = 134;
  std::uint8_t Purpose = 0;
  Tqe_Button* FaceRight = nullptr;
  Tqe_Button* FaceLeft = nullptr;
  Tqe_ScrollButton* FaceThumb = nullptr;
  Tqe_Button* FigureRight = nullptr;
  Tqe_Button* FigureLeft = nullptr;
  Tqe_ScrollButton* FigureThumb = nullptr;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;

 private:
  // Both rows' arrows by the range rule.
  void SetArrows();
};

// The one chooser, made and added to the window manager on first use, then shown.
void ShowChildFaceChooser(std::uint8_t face, std::uint8_t figure);
TRov_FaceOffForm* ChildFaceChooser();
void DestroyChildFaceChooser();

}  // namespace xv
