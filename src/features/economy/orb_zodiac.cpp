#include "features/economy/orb_zodiac.h"

#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "messages/event_window_rows.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/orb_widgets.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "ui/window_registry.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kZodiacRowInk = 0x001F, kZodiacPickedInk = 0xF800, kZodiacHoverBack = 0xF800;
constexpr std::uint16_t kZodiacTitleInk = 0x07FF;
constexpr std::int32_t kZodiacRowLeft = 70, kZodiacRowWidth = 144, kZodiacFirstRowTop = 85;

bool InsideWindow(const Tqe_GrBasic& w, std::int32_t x, std::int32_t y) {
  return x >= w.Left && x < w.Left + w.Width && y >= w.Top && y < w.Top + w.Height;
}

}  // namespace

void TOrb_CloseForm::CloseLater() {
  RequestTick = FrameClock;
  CloseRequested = true;
}

void TOrb_CloseForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  if (InsideWindow(*this, handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
  if (CloseRequested && FrameClock >= RequestTick && FrameClock - RequestTick > kCloseDelayMs && CloseCallback) {
    CloseRequested = false;
    CloseCallback();
  }
}

TOrb_SelBallForm::TOrb_SelBallForm() {
  SetBounds(280, 50, 300, 400);
  Picture = MenuPicture("ash004");
  Visible = true;
  ScrollBar = std::make_unique<TOrb_Scroll2>(*this);
  ScrollBar->SetSkin(260, 70, 10, 265);
  CloseButton = &AddPictureButton(*this, 276, 6, 16, 16, MenuPicture("cls002"));
  CloseButton->OnClick = [this] { CloseLater(); };
  OkButton = &AddPictureButton(*this, 97, 350, 48, 20, MenuPicture("org007"));
  OkButton->OnClick = [this] { ChooseClick(); };
  CancelButton = &AddPictureButton(*this, 155, 350, 48, 20, MenuPicture("org008"));
  CancelButton->OnClick = [this] { CloseLater(); };
  CloseCallback = [] { FinishZodiacChoice(); };
}

TOrb_SelBallForm::~TOrb_SelBallForm() = default;

void TOrb_SelBallForm::OpenChoice() {
  ScrollBar->SetMax(kRows - kShownRows);
  ScrollBar->SetPageSize(kShownRows);
  ScrollBar->RowRange();
  SetVisible(true);
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->SetFocusControl(this);
    m->SetModal(true, this);
  }
}

void TOrb_SelBallForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawLargeText(Left + 102, Top + 37, "请选生肖"_gbk, LineLook(kZodiacTitleInk, 30, 0, 30));
  ScrollBar->DrawTrack();
}

std::int32_t TOrb_SelBallForm::RowAt(std::int32_t x, std::int32_t y) const {
  const std::int32_t first = ScrollBar->Position;
  for (std::int32_t i = first; i <= first + kShownRows - 1 && i < kRows; ++i) {
    const std::int32_t top = Top + kZodiacFirstRowTop + kRowHeight * (i - first);
    if (x >= Left + kZodiacRowLeft && x < Left + kZodiacRowLeft + kZodiacRowWidth && y >= top && y < top + kRowHeight) return i;
  }
  return -1;
}

void TOrb_SelBallForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  HoveredRow = RowAt(handler.PaintMouseX(), handler.PaintMouseY());
  const std::int32_t first = ScrollBar->Position;
  for (std::int32_t i = first; i <= first + kShownRows - 1 && i < kRows; ++i) {
    TextLook look = LineLook(i == SelectedRow ? kZodiacPickedInk : kZodiacRowInk, kZodiacRowWidth, 0, kRowHeight);
    if (i == HoveredRow) look = LineLook(kZodiacRowInk, kZodiacRowWidth, kZodiacHoverBack, kRowHeight);
    DrawLargeText(Left + kZodiacRowLeft, Top + kZodiacFirstRowTop + kRowHeight * (i - first),
                  ZodiacSignText(static_cast<std::uint8_t>(i + 1)), look);
  }
  TOrb_CloseForm::PaintAndHitTest(handler);
}

void TOrb_SelBallForm::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  TOrb_CloseForm::MouseLeftDown(shift, x, y);
  if (HoveredRow >= 0) SelectedRow = HoveredRow;
}

void TOrb_SelBallForm::ChooseClick() {
  if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
    stage->MsgSender()->SendRaw(Bytes("\x31\xC0\x01", 3) + static_cast<char>(SelectedRow + 1));
  CloseLater();
}

TOrb_SelBallForm* ZodiacChoice() { return dynamic_cast<TOrb_SelBallForm*>(WindowInstance(RegisteredWindow::ZodiacChoice)); }

TOrb_SelBallForm& OpenZodiacChoice() {
  if (ZodiacChoice() == nullptr) {
    SetWindowInstance(RegisteredWindow::ZodiacChoice, std::make_unique<TOrb_SelBallForm>());
    if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(ZodiacChoice());
  }
  TOrb_SelBallForm& choice = *ZodiacChoice();
  choice.OpenChoice();
  return choice;
}

void FinishZodiacChoice() {
  std::unique_ptr<Tqe_GrBasic> window = TakeWindowInstance(RegisteredWindow::ZodiacChoice);
  if (!window) return;
  // The close runs from inside the window's own paint: freed after the frame.
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->SetModal(false, window.get());
    m->QueueFree(std::move(window));
  }
}

}  // namespace xv
