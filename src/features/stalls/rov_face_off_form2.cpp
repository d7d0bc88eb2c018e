/*
 * Runs a chooser with two rows, carpet and style, whose arrows and slider work on one shared value
 * per row. Arrow presses change the value and then move the thumb; dragging sets the value from
 * the thumb, and releasing snaps the thumb to it. Paint reads both values afresh, so the preview
 * follows without further calls, and it also advances the turning figure. Confirm sends the values
 * and then hides the window through Cancel. One instance is kept in a static slot and shown again
 * with new values until it is destroyed.
 */
#include "features/stalls/rov_face_off_form2.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "features/stalls/stall_windows.h"
#include "resources/game_surfaces.h"
#include "resources/qe_chinese.h"
#include "resources/qe_mainrole.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

constexpr int kCarpetCommand = 45;
constexpr std::uint32_t kStepMs = 100;
constexpr std::uint8_t kStepsPerFacing = 7;
constexpr std::uint8_t kAction = 4;
constexpr std::int32_t kTitleColour = 0xFC00;

std::unique_ptr<TRov_FaceOffForm2>& ChooserSlot() {
  static std::unique_ptr<TRov_FaceOffForm2> chooser;
  return chooser;
}

Tqe_Button& ChooserButton(TRov_FaceOffForm2& form, std::int32_t left, std::int32_t top, std::int32_t width,
                          std::int32_t height, std::string_view picture) {
  Tqe_Button& button = form.NewChild<Tqe_Button>();
  button.SetBounds(left, top, width, height);
  button.Picture = MenuPicture(picture);
  button.Enabled = true;
  return button;
}

// A row's arrows, thumb (min..min + 51) and their events.
void MakeRow(TRov_FaceOffForm2& form, TRov_FaceOffForm2::Row& row, std::int32_t prevLeft, std::int32_t nextLeft,
             std::int32_t top, std::int32_t nextHeight, std::int32_t thumbMin) {
  // The previous arrow starts disabled because a row starts at value 1.
  row.prev = &ChooserButton(form, prevLeft, top, 20, 18, "new007");
  row.prev->Enabled = false;
  // The handlers keep a reference to the row, so the row must live as long as its buttons. Both
  // rows are members of the form, which therefore must not be moved in memory.
  row.prev->OnClick = [&row] { TRov_FaceOffForm2::Prev(row); };
  row.next = &ChooserButton(form, nextLeft, top, 20, nextHeight, "new008");
  row.next->OnClick = [&row] { TRov_FaceOffForm2::Next(row); };
  Tqe_ScrollButton& thumb = form.NewChild<Tqe_ScrollButton>();
  thumb.SetBounds(thumbMin, top - 1, 24, 20);
  thumb.Picture = MenuPicture("new009");
  thumb.Orientation = 0;
  thumb.Enabled = true;
  // The thumb moves along its Left between these limits; FromSlider and PlaceThumb read them back,
  // so the range is set only here.
  thumb.SetMinPos(thumbMin);
  thumb.SetMaxPos(thumbMin + 51);
  thumb.OnMove = [&row] { TRov_FaceOffForm2::FromSlider(row); };
  thumb.OnRelease = [&row] { TRov_FaceOffForm2::PlaceThumb(row); };
  row.thumb = &thumb;
}

// Sets both arrows from the value alone, for changes that do not come from an arrow press.
void SetArrows(TRov_FaceOffForm2::Row& row) {
  row.prev->Enabled = row.value != 1;
  row.next->Enabled = row.value != row.count;
}

}  // namespace

TRov_FaceOffForm2::TRov_FaceOffForm2() {
  SetBounds(250, 10, 410, 476);
  Visible = true;
  Picture = MenuPicture("cfc001");
  for (std::uint8_t c = 1; c <= kCarpets; ++c) CarpetPictures[c - 1u] = MenuPicture("Venda" + std::to_string(c));
  MakeRow(*this, Carpet, 62, 165, 287, 18, 87);
  MakeRow(*this, Style, 223, 326, 318, 16, 248);
  OkButton = &ChooserButton(*this, 100, 376, 56, 30, "Saf001");
  OkButton->OnClick = [this] { Confirm(); };
  CancelButton = &ChooserButton(*this, 251, 376, 56, 30, "Saf002");
  CancelButton->OnClick = [this] { Cancel(); };
}

// Both values must lie in 1..count. Paint uses the carpet minus 1 as an array index and does not
// check it.
void TRov_FaceOffForm2::ShowChooser(std::uint8_t carpet, std::uint8_t style) {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
  Visible = true;
  Carpet.value = carpet;
  Style.value = style;
  for (Row* row : {&Carpet, &Style}) {
    // The values were written directly, so arrows and thumbs still show the earlier state until
    // these two calls.
    SetArrows(*row);
    PlaceThumb(*row);
  }
}

// Stepping onto the last value leaves this arrow enabled; the next press finds the end, disables
// it and keeps the value. The opposite arrow is enabled either way, since there is then a lower
// value to return to.
void TRov_FaceOffForm2::Next(Row& row) {
  if (row.value == row.count) {
    row.next->Enabled = false;
  } else {
    ++row.value;
  }
  row.prev->Enabled = true;
  PlaceThumb(row);
}

void TRov_FaceOffForm2::Prev(Row& row) {
  if (row.value == 1) {
    row.prev->Enabled = false;
  } else {
    --row.value;
  }
  row.next->Enabled = true;
  PlaceThumb(row);
}

void TRov_FaceOffForm2::FromSlider(Row& row) {
  const Tqe_ScrollButton& t = *row.thumb;
  const std::int32_t span = t.MaxPos - t.MinPos;
  // The clamp keeps the value within 1..count even when the thumb is dragged past its track.
  const std::int32_t place = std::clamp(t.Left, t.MinPos, t.MaxPos);
  // Rounds down to a step. For 10 carpets, a thumb 20 pixels along the 51 pixel track gives 20 * 9
  // / 51 = 3, plus 1 is carpet 4. The last value is reached only at the very end: 50 pixels still
  // give 9. A span of 0 yields 1 instead of a division by zero.
  row.value = static_cast<std::uint8_t>(span > 0 ? (place - t.MinPos) * (row.count - 1) / span + 1 : 1);
  SetArrows(row);
}

void TRov_FaceOffForm2::PlaceThumb(Row& row) {
  Tqe_ScrollButton& t = *row.thumb;
  // The reverse of FromSlider: carpet 4 of 10 lands at 87 + 51 * 3 / 9 = 104. A row with a single
  // value would divide by zero, so its thumb stays put.
  if (row.count > 1) t.SetLeft(t.MinPos + (t.MaxPos - t.MinPos) * (row.value - 1) / (row.count - 1));
}

std::int32_t TRov_FaceOffForm2::FigureOfStyle(std::uint8_t style) { return style <= 8 ? style + 10 : style + 129; }

void TRov_FaceOffForm2::Confirm() {
  const Tqe_StageCtrl* stage = StageCtrl();
  // A sender supplied through the links comes before the stage's own; with neither, nothing is
  // sent but the window still closes.
  Tqe_MsgSender* sender = StallLinkSet().sender ? StallLinkSet().sender() : (stage != nullptr ? StageCtrl()->MsgSender() : nullptr);
  if (sender != nullptr) {
    // Two raw bytes, not text: there is no terminator, so the length is given explicitly.
    const char body[] = {static_cast<char>(Carpet.value), static_cast<char>(Style.value)};
    sender->SendStallCommand(kCarpetCommand, std::string_view(body, 2));
  }
  Cancel();
}

void TRov_FaceOffForm2::Cancel() {
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  // Modal state is released only if this window holds it, so another window's modal state is left
  // alone.
  if (handler->ModalWindow == this) handler->SetModal(false, this);
  // The window is hidden, not freed, so the object stays ready for the next ShowChooser.
  handler->QueueHide(this);
}

void TRov_FaceOffForm2::StepAnimation() {
  // The unsigned difference stays right when the clock wraps round. At most one step is taken per
  // call, however long the gap since the last one.
  if (FrameClock - StepTick <= kStepMs) return;
  ++Step;
  if (Step >= kStepsPerFacing) {
    // The figure turns 2, 4, 3 and back to 2, with 7 steps in each facing, so a full round takes
    // 21 steps.
    Facing = Facing == 2 ? 4 : (Facing == 3 ? 2 : 3);
    Step = 0;
  }
  StepTick = FrameClock;
}

void TRov_FaceOffForm2::Paint() {
  if (Picture > 0) DrawMenuPicture(Picture, Left, Top, false);
  if (ChineseExists())
    Chinese().DrawStringLarge(Left + 100, Top + 46, 1, kTitleColour, 0, 250, 30, "请选择地毯与角色款式"_gbk,
                              GameBackSurface(), 1);
  // Driven by painting, so the animation advances only while the window is being drawn.
  StepAnimation();
  if (MainRoleExists()) {
    const FigureDraw d{Left + 285, Top + 238, nullptr, FigureOfStyle(Style.value), kAction, Facing, Step};
    AppearanceItems none{};
    MainRole().DrawDressedPreview(d, none, GameBackSurface(), PixelRect{}, false);
  }
  DrawMenuPicture(CarpetPictures[Carpet.value - 1u], Left + 65, Top + 142, true);
}

void TRov_FaceOffForm2::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void ShowStallCarpetChooser() {
  std::unique_ptr<TRov_FaceOffForm2>& chooser = ChooserSlot();
  if (!chooser) {
    chooser = std::make_unique<TRov_FaceOffForm2>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(chooser.get());
  }
  chooser->ShowChooser(1, 1);
}

TRov_FaceOffForm2* StallCarpetChooser() { return ChooserSlot().get(); }

void DestroyStallCarpetChooser() {
  std::unique_ptr<TRov_FaceOffForm2>& chooser = ChooserSlot();
  if (!chooser) return;
  // The handler must drop its pointer first, because the reset below frees the form at once.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(chooser.get());
  chooser.reset();
}

}  // namespace xv
