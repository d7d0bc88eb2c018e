#include "features/children/rov_face_off_form.h"

#include <memory>

#include "client/msg_sender.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_mainrole.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "windows/server_list.h"

namespace xv {
namespace {

constexpr std::uint8_t kHighRange = 128;
constexpr std::uint8_t kSkippedLowFigure = 5, kSkippedHighFigure = 131;
constexpr std::uint8_t kChildPurpose = 2;
constexpr std::uint32_t kAnimationStepMs = 100;
constexpr std::uint8_t kStanding = 2, kReturning = 3, kFirstAction = 4, kLastAction = 6;

std::unique_ptr<TRov_FaceOffForm>& ChooserSlot() {
  static std::unique_ptr<TRov_FaceOffForm> chooser;
  return chooser;
}

bool InHighRange(std::uint8_t value) { return value >= kHighRange; }

Tqe_Button& FaceOffButton(TRov_FaceOffForm& form, std::int32_t left, std::int32_t top, std::int32_t width,
                          std::int32_t height, std::string_view picture, void (TRov_FaceOffForm::*click)()) {
  Tqe_Button& button = form.NewChild<Tqe_Button>();
  button.SetBounds(left, top, width, height);
  button.Picture = MenuPicture(picture);
  button.Enabled = true;
  button.OnClick = [&form, click] { (form.*click)(); };
  return button;
}

Tqe_ScrollButton& FaceOffThumb(TRov_FaceOffForm& form, std::int32_t left, std::int32_t top, std::int32_t min,
                               std::int32_t max, void (TRov_FaceOffForm::*moved)(),
                               void (TRov_FaceOffForm::*released)()) {
  Tqe_ScrollButton& thumb = form.NewChild<Tqe_ScrollButton>();
  thumb.SetBounds(left, top, 24, 20);
  thumb.Picture = MenuPicture("new009");
  thumb.Orientation = 0;
  thumb.Enabled = true;
  thumb.SetMinPos(min);
  thumb.SetMaxPos(max);
  thumb.OnMove = [&form, moved] { (form.*moved)(); };
  thumb.OnRelease = [&form, released] { (form.*released)(); };
  return thumb;
}

// A value of a row from the thumb's place: first + (x - min) * (last - first) / (max - min).
std::uint8_t ValueOfThumb(const Tqe_ScrollButton& thumb, std::uint8_t first, std::uint8_t last) {
  const std::int32_t span = thumb.MaxPos - thumb.MinPos;
  if (span <= 0) return first;
  return static_cast<std::uint8_t>(first + (thumb.Left - thumb.MinPos) * (last - first) / span);
}

void PlaceThumb(Tqe_ScrollButton& thumb, std::uint8_t value, std::uint8_t first, std::uint8_t last) {
  if (last <= first) return;
  thumb.Left = thumb.MinPos + (thumb.MaxPos - thumb.MinPos) * (value - first) / (last - first);
}

// The arrows of a row: none at the ends of the value's range.
void SetRowArrows(Tqe_Button& left, Tqe_Button& right, std::uint8_t value, std::uint8_t lowMax, std::uint8_t highMax) {
  const bool high = InHighRange(value);
  left.Enabled = value != (high ? kHighRange : 1);
  right.Enabled = value != (high ? highMax : lowMax);
}

}  // namespace

TRov_FaceOffForm::TRov_FaceOffForm() {
  SetBounds(200, 10, 410, 476);
  Visible = true;
  Picture = MenuPicture("cfc001");
  FaceLeft = &FaceOffButton(*this, 62, 287, 20, 18, "new007", &TRov_FaceOffForm::PrevFace);
  FaceLeft->Enabled = false;
  FaceRight = &FaceOffButton(*this, 165, 287, 20, 18, "new008", &TRov_FaceOffForm::NextFace);
  FaceThumb = &FaceOffThumb(*this, 87, 286, kFaceThumbMin, kFaceThumbMax, &TRov_FaceOffForm::FaceFromSlider,
                            &TRov_FaceOffForm::PlaceFaceSlider);
  FigureLeft = &FaceOffButton(*this, 223, 318, 20, 18, "new007", &TRov_FaceOffForm::PrevFigure);
  FigureLeft->Enabled = false;
  FigureRight = &FaceOffButton(*this, 326, 318, 20, 16, "new008", &TRov_FaceOffForm::NextFigure);
  FigureThumb = &FaceOffThumb(*this, 248, 317, kFigureThumbMin, kFigureThumbMax, &TRov_FaceOffForm::FigureFromSlider,
                              &TRov_FaceOffForm::PlaceFigureSlider);
  OkButton = &FaceOffButton(*this, 100, 376, 56, 30, "Saf001", &TRov_FaceOffForm::Confirm);
  CancelButton = &FaceOffButton(*this, 251, 376, 56, 30, "Saf002", &TRov_FaceOffForm::Cancel);
}

void TRov_FaceOffForm::ShowChooser(std::uint8_t face, std::uint8_t figure, std::uint8_t purpose) {
  Purpose = purpose;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
  Visible = true;
  Face = face;
  Figure = figure;
  SetArrows();
  PlaceFaceSlider();
  PlaceFigureSlider();
}

void TRov_FaceOffForm::SetArrows() {
  SetRowArrows(*FaceLeft, *FaceRight, Face, LowFaceMax, HighFaceMax);
  SetRowArrows(*FigureLeft, *FigureRight, Figure, LowFigureMax, HighFigureMax);
}

void TRov_FaceOffForm::NextFace() {
  if (Face == (InHighRange(Face) ? HighFaceMax : LowFaceMax)) return;
  ++Face;
  SetArrows();
  PlaceFaceSlider();
}

void TRov_FaceOffForm::PrevFace() {
  if (Face == (InHighRange(Face) ? kHighRange : 1)) return;
  --Face;
  SetArrows();
  PlaceFaceSlider();
}

void TRov_FaceOffForm::FaceFromSlider() {
  Face = InHighRange(Face) ? ValueOfThumb(*FaceThumb, kHighRange, HighFaceMax) : ValueOfThumb(*FaceThumb, 1, LowFaceMax);
  SetArrows();
}

void TRov_FaceOffForm::PlaceFaceSlider() {
  if (InHighRange(Face)) PlaceThumb(*FaceThumb, Face, kHighRange, HighFaceMax);
  else PlaceThumb(*FaceThumb, Face, 1, LowFaceMax);
}

void TRov_FaceOffForm::NextFigure() {
  if (Figure == (InHighRange(Figure) ? HighFigureMax : LowFigureMax)) return;
  ++Figure;
  if (Figure == kSkippedLowFigure || Figure == kSkippedHighFigure) ++Figure;
  SetArrows();
  PlaceFigureSlider();
}

void TRov_FaceOffForm::PrevFigure() {
  if (Figure == (InHighRange(Figure) ? kHighRange : 1)) return;
  --Figure;
  if (Figure == kSkippedLowFigure || Figure == kSkippedHighFigure) --Figure;
  SetArrows();
  PlaceFigureSlider();
}

void TRov_FaceOffForm::FigureFromSlider() {
  Figure = InHighRange(Figure) ? ValueOfThumb(*FigureThumb, kHighRange, HighFigureMax)
                               : ValueOfThumb(*FigureThumb, 1, LowFigureMax);
  if (Figure == kSkippedLowFigure || Figure == kSkippedHighFigure) --Figure;
  SetArrows();
}

void TRov_FaceOffForm::PlaceFigureSlider() {
  if (InHighRange(Figure)) PlaceThumb(*FigureThumb, Figure, kHighRange, HighFigureMax);
  else PlaceThumb(*FigureThumb, Figure, 1, LowFigureMax);
}

void TRov_FaceOffForm::Confirm() {
  if (Tqe_MsgSender* sender = ListSender()) sender->SendAppearanceChange(Figure, Face, kChildPurpose);
  Cancel();
}

void TRov_FaceOffForm::Cancel() {
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  if (handler->ModalWindow == this) handler->SetModal(false, this);
  handler->QueueHide(this);
}

void TRov_FaceOffForm::StepAnimation() {
  if (FrameClock - AnimationTick <= kAnimationStepMs) return;
  ++Frame;
  const bool slow = Figure == 1 || Figure == 2 || Figure == kHighRange;
  std::uint8_t next = Motion;
  if (slow) {
    if (Motion == kStanding && Frame == 12) next = static_cast<std::uint8_t>(kFirstAction + motions_() % 3);
    else if (Motion == kReturning && Frame == 12) next = kStanding;
    else if (Motion >= kFirstAction && Motion <= kLastAction && Frame == 15) next = kReturning;
  } else if (Frame > 6) {
    if (Motion == kStanding) next = kFirstAction;
    else if (Motion == kReturning) next = kStanding;
    else if (Motion >= kFirstAction && Motion <= kLastAction) next = kReturning;
  }
  if (next != Motion) {
    Motion = next;
    Frame = 0;
  }
  AnimationTick = FrameClock;
}

void TRov_FaceOffForm::Paint() {
  if (Picture > 0) DrawMenuPicture(Picture, Left, Top, true);
  StepAnimation();
  if (MainRoleExists()) {
    const FigureDraw d{Left + 285, Top + 238, nullptr, Figure, Motion, 4, Frame};
    AppearanceItems none{};
    MainRole().DrawDressedPreview(d, none, GameBackSurface(), PixelRect{}, false);
  }
  if (CachePicDBExists()) {
    const bool high = InHighRange(Face);
    const std::int32_t picture = CachePicDB().BorderPicture(high ? 1 : 0, 0, high ? Face - 127 : Face);
    DrawMenuPicture(picture, Left + 65, Top + 142, true);
  }
}

void TRov_FaceOffForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void ShowChildFaceChooser(std::uint8_t face, std::uint8_t figure) {
  std::unique_ptr<TRov_FaceOffForm>& chooser = ChooserSlot();
  if (!chooser) {
    chooser = std::make_unique<TRov_FaceOffForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(chooser.get());
  }
  chooser->ShowChooser(face, figure, kChildPurpose);
}

TRov_FaceOffForm* ChildFaceChooser() { return ChooserSlot().get(); }

void DestroyChildFaceChooser() {
  std::unique_ptr<TRov_FaceOffForm>& chooser = ChooserSlot();
  if (!chooser) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(chooser.get());
  chooser.reset();
}

}  // namespace xv
