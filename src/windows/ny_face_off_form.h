// Tny_FaceOffForm: the own character's new look, a portrait (face) and a body figure, each chosen
// by arrows and a slider beside their previews. Opened by the appearance service (source 0), the
// face-change item (1) or the third transformation (3); made on first use and freed on closing.
// The special look set (own face 11..18 or 138..145) and the third transformation's figures
// widen the ranges; codes 5 and 131 are no figures of the normal set.
#pragma once

#include <cstdint>

#include "ui/qe_form.h"
#include "windows/face_chooser_parts.h"

namespace xv {

class Tny_FaceOffForm : public Tqe_Form {
 public:
  static constexpr std::int32_t kFaceThumbMin = 87, kFaceThumbMax = 138;
  static constexpr std::int32_t kFigureThumbMin = 248, kFigureThumbMax = 299;

  // The start values of the own face code's set.
  Tny_FaceOffForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Modal with the focus; a third transformation's figure 20..25 or 146..151 opens as its base.
  void Open(std::int32_t face, std::int32_t figure, std::int32_t source);
  void NextFace();
  void PrevFace();
  void FaceFromSlider();
  void PlaceFaceSlider();
  void NextFigure();
  void PrevFigure();
  void FigureFromSlider();
  void PlaceFigureSlider();
  // Figure (+11 for the third transformation's 9..14 and 135..140), face and source (3 sent as 1).
  void Confirm();
  // The third transformation's opening taken back: the own flag cleared.
  void Cancel();
  // The figure as sent and drawn.
  std::int32_t ShownFigure() const;

  bool Special = false;
  std::uint8_t Face = 1, Figure = 1;
  std::uint8_t MaleFaceMax = 4, MaleFigureMax = 8, FemaleFaceMax = 132, FemaleFigureMax = 134;
  std::uint8_t Source = 0;
  ChooserMotion Motion;
  Tqe_Button* FacePrev = nullptr;
  Tqe_Button* FaceNext = nullptr;
  Tqe_ScrollButton* FaceThumb = nullptr;
  Tqe_Button* FigurePrev = nullptr;
  Tqe_Button* FigureNext = nullptr;
  Tqe_ScrollButton* FigureThumb = nullptr;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;

 private:
  std::uint8_t FemaleBase() const { return Special ? 138 : 128; }
  std::uint8_t BaseOf(std::uint8_t value) const;
  std::uint8_t MaxOf(std::uint8_t value, bool figure) const;
  void SetArrows();
  void Close();
};

// The one instance, made on first use and added to the window manager; null once closed.
Tny_FaceOffForm* FaceOffForm();
Tny_FaceOffForm& FaceOffFormMadeOnce();
void DestroyFaceOffForm();

}  // namespace xv
