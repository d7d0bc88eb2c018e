/*
 * Keeps one modal window in which the player picks a face and a figure for a child.
 * ShowChildFaceChooser makes the window on first use and hands the current look to ShowChooser;
 * from then on the arrows and slider thumbs change Face and Figure, and each change refreshes the
 * arrows. Values from 128 up form a separate high range, and the value on show decides whose
 * limits apply to its row. Confirm sends the pair to the server and closes through Cancel, which
 * queues the window for hiding and leaves the object for the next showing.
 */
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
#include "windows/face_chooser_parts.h"
#include "windows/server_list.h"

namespace xv {
namespace {

constexpr std::uint8_t kHighRange = 128;
constexpr std::uint8_t kSkippedLowFigure = 5, kSkippedHighFigure = 131;
constexpr std::uint8_t kChildPurpose = 2;

// The function-local static is the sole owner of the chooser. It is null before the first showing
// and again after DestroyChildFaceChooser, so users of the slot test it first.
std::unique_ptr<TRov_FaceOffForm>& ChooserSlot() {
  static std::unique_ptr<TRov_FaceOffForm> chooser;
  return chooser;
}

bool InHighRange(std::uint8_t value) { return value >= kHighRange; }

// The arrows of a row: none at the ends of the value's range.
void SetRowArrows(Tqe_Button& left, Tqe_Button& right, std::uint8_t value, std::uint8_t lowMax, std::uint8_t highMax) {
  // The value itself picks the limits. Face 4 is the low maximum, so its right arrow goes off;
  // face 128 is the high minimum, so its left arrow goes off although 127 lies below it.
  const bool high = InHighRange(value);
  left.Enabled = value != (high ? kHighRange : 1);
  right.Enabled = value != (high ? highMax : lowMax);
}

}  // namespace

TRov_FaceOffForm::TRov_FaceOffForm() {
  SetBounds(200, 10, 410, 476);
  Visible = true;
  Picture = MenuPicture("cfc001");
  FaceLeft = &AddChooserButton(*this, 62, 287, 20, 18, "new007", [this] { PrevFace(); });
  // Face and Figure both start at 1, the bottom of the low range, so the left arrows start
  // disabled to match.
  FaceLeft->Enabled = false;
  FaceRight = &AddChooserButton(*this, 165, 287, 20, 18, "new008", [this] { NextFace(); });
  FaceThumb = &AddChooserThumb(*this, 87, 286, kFaceThumbMin, kFaceThumbMax, [this] { FaceFromSlider(); },
                               [this] { PlaceFaceSlider(); });
  FigureLeft = &AddChooserButton(*this, 223, 318, 20, 18, "new007", [this] { PrevFigure(); });
  FigureLeft->Enabled = false;
  FigureRight = &AddChooserButton(*this, 326, 318, 20, 16, "new008", [this] { NextFigure(); });
  FigureThumb = &AddChooserThumb(*this, 248, 317, kFigureThumbMin, kFigureThumbMax, [this] { FigureFromSlider(); },
                                 [this] { PlaceFigureSlider(); });
  OkButton = &AddChooserButton(*this, 100, 376, 56, 30, "Saf001", [this] { Confirm(); });
  CancelButton = &AddChooserButton(*this, 251, 376, 56, 30, "Saf002", [this] { Cancel(); });
}

void TRov_FaceOffForm::ShowChooser(std::uint8_t face, std::uint8_t figure, std::uint8_t purpose) {
  Purpose = purpose;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
  Visible = true;
  // Both values must be stored before the next three calls, which read them to choose the range,
  // the arrows and the thumb positions.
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
  // Stepping stops at the top of the current range, so 4 does not run on towards 128 and 132 does
  // not run past the last high face.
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
  // The thumb is read against the range the old Face belongs to, so a drag moves within that range
  // and does not switch from low to high.
  Face = static_cast<std::uint8_t>(InHighRange(Face) ? ValueOfChooserThumb(*FaceThumb, kHighRange, HighFaceMax)
                                                    : ValueOfChooserThumb(*FaceThumb, 1, LowFaceMax));
  SetArrows();
}

void TRov_FaceOffForm::PlaceFaceSlider() {
  if (InHighRange(Face)) PlaceChooserThumb(*FaceThumb, Face, kHighRange, HighFaceMax);
  else PlaceChooserThumb(*FaceThumb, Face, 1, LowFaceMax);
}

void TRov_FaceOffForm::NextFigure() {
  if (Figure == (InHighRange(Figure) ? HighFigureMax : LowFigureMax)) return;
  ++Figure;
  // One extra step jumps the gap: 4 goes to 5 and on to 6, 130 to 131 and on to 132. Neither
  // skipped figure is the last of its range, so the second step cannot overrun the maximum.
  if (Figure == kSkippedLowFigure || Figure == kSkippedHighFigure) ++Figure;
  SetArrows();
  PlaceFigureSlider();
}

void TRov_FaceOffForm::PrevFigure() {
  if (Figure == (InHighRange(Figure) ? kHighRange : 1)) return;
  --Figure;
  // Going down, the gap is jumped the other way: 6 ends at 4 and 132 ends at 130.
  if (Figure == kSkippedLowFigure || Figure == kSkippedHighFigure) --Figure;
  SetArrows();
  PlaceFigureSlider();
}

void TRov_FaceOffForm::FigureFromSlider() {
  Figure = static_cast<std::uint8_t>(InHighRange(Figure) ? ValueOfChooserThumb(*FigureThumb, kHighRange, HighFigureMax)
                                                        : ValueOfChooserThumb(*FigureThumb, 1, LowFigureMax));
  // A thumb resting on a skipped figure picks the one below it, so 5 becomes 4 and 131 becomes
  // 130.
  if (Figure == kSkippedLowFigure || Figure == kSkippedHighFigure) --Figure;
  SetArrows();
}

void TRov_FaceOffForm::PlaceFigureSlider() {
  if (InHighRange(Figure)) PlaceChooserThumb(*FigureThumb, Figure, kHighRange, HighFigureMax);
  else PlaceChooserThumb(*FigureThumb, Figure, 1, LowFigureMax);
}

void TRov_FaceOffForm::Confirm() {
  // The figure goes before the face in this call. Both are bytes, so swapping them would still
  // compile. Without a sender the window closes and nothing is sent.
  if (Tqe_MsgSender* sender = ListSender()) sender->SendAppearanceChange(Figure, Face, kChildPurpose);
  Cancel();
}

void TRov_FaceOffForm::Cancel() {
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  // Modality is given up only when this window holds it, so closing the chooser does not release
  // another window's modal state.
  if (handler->ModalWindow == this) handler->SetModal(false, this);
  handler->QueueHide(this);
}

void TRov_FaceOffForm::Paint() {
  if (Picture > 0) DrawMenuPicture(Picture, Left, Top, true);
  // The motion advances before the figure is drawn, because the drawing below takes Motion.Motion
  // and Motion.Frame from it.
  Motion.Step(Figure == 1 || Figure == 2 || Figure == kHighRange, FrameClock);
  if (MainRoleExists()) {
    const FigureDraw d{Left + 285, Top + 238, nullptr, Figure, Motion.Motion, 4, Motion.Frame};
    AppearanceItems none{};
    MainRole().DrawDressedPreview(d, none, GameBackSurface(), PixelRect{}, false);
  }
  // A face outside both ranges (a child the server sent without a face) has no picture to show.
  const bool drawable = InHighRange(Face) ? Face <= HighFaceMax : Face >= 1 && Face <= LowFaceMax;
  if (CachePicDBExists() && drawable) {
    const bool high = InHighRange(Face);
    // High faces are renumbered from 1 for the picture lookup: 128 becomes 1 and 132 becomes 5.
    // Low faces keep their number, and the first argument tells the two sets apart.
    const std::int32_t picture = CachePicDB().BorderPicture(high ? 1 : 0, 0, high ? Face - 127 : Face);
    DrawMenuPicture(picture, Left + 65, Top + 142, true);
  }
}

void TRov_FaceOffForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  // The form paints itself before the base class's pass, so whatever that pass draws lies over the
  // background picture.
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
  // The handler was given a plain pointer, so the window is taken out of it before reset() frees
  // the object.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(chooser.get());
  chooser.reset();
}

}  // namespace xv
