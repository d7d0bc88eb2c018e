/*
 * Runs the zodiac guess from the player's pick to the drawn sign. The picking window sits in the
 * window registry and is made anew after it closes, while the band is held by a static pointer
 * here and hidden between draws. Neither uses a timer: the delayed close, the reveal and the
 * band's end are FrameClock comparisons made while painting, so a window that is not painted does
 * not advance. A click likewise relies on the row found by the last paint.
 */
#include "features/economy/orb_zodiac.h"

#include <string>

#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_name.h"
#include "core/text_tables_games.h"
#include "messages/family_common.h"
#include "messages/event_window_rows.h"
#include "resources/qe_chinese.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/orb_widgets.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "ui/window_registry.h"
#include "windows/window_closing.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/weather_manager.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kZodiacRowInk = 0x001F, kZodiacPickedInk = 0xF800, kZodiacHoverBack = 0xF800;
constexpr std::uint16_t kZodiacTitleInk = 0x07FF;
constexpr std::int32_t kLargeLineHeight = 24;
constexpr std::int32_t kZodiacRowLeft = 70, kZodiacRowWidth = 144, kZodiacFirstRowTop = 85;

constexpr std::int32_t kBandWidth = 800, kBandHeight = 101;
constexpr std::int32_t kBallX = 223, kBallY = 50, kResultX = 331, kResultY = 115;
constexpr std::uint8_t kBandWeather = 10, kBurstGroupNumber = 1;
constexpr std::int32_t kBandWeatherDensity = 2;

std::unique_ptr<TOrb_BallForm>& BandInstance() {
  static std::unique_ptr<TOrb_BallForm> band;
  return band;
}

bool BandOptionOn() {
  const Tqe_GameSet* set = GameSet();
  return set != nullptr && set->Options[TOrb_BallForm::kBandOption] != 0;
}

bool InsideWindow(const Tqe_GrBasic& w, std::int32_t x, std::int32_t y) {
  return x >= w.Left && x < w.Left + w.Width && y >= w.Top && y < w.Top + w.Height;
}

}  // namespace

// A second request before the close starts the wait again, because the tick is overwritten.
void TOrb_CloseForm::CloseLater() {
  RequestTick = FrameClock;
  CloseRequested = true;
}

void TOrb_CloseForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  if (InsideWindow(*this, handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
  // The first comparison keeps the unsigned subtraction from wrapping to a huge value when the
  // clock is behind the request. With a request at 1000, a frame at 1250 still waits and one at
  // 1251 closes.
  if (CloseRequested && FrameClock >= RequestTick && FrameClock - RequestTick > kCloseDelayMs && CloseCallback) {
    // Cleared before the call so that one request runs the callback once.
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
  // The cross, Cancel and OK all end here after the delay, so the next opening starts with a new
  // window and no row picked.
  CloseCallback = [] { FinishZodiacChoice(); };
}

TOrb_SelBallForm::~TOrb_SelBallForm() = default;

void TOrb_SelBallForm::OpenChoice() {
  // 12 rows with 8 shown leave 4 as the last scroll position, where rows 4 to 11 are visible.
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
  // The title is a label that takes its text's size: one line of the large glyphs, never wrapped
  // to the 30 x 30 box it is placed with.
  const std::string_view title = "请选生肖"_gbk;
  const std::int32_t width = ChineseExists() ? Chinese().TextWidthLarge(title, 0) : 0;
  DrawLargeText(Left + 102, Top + 37, title, LineLook(kZodiacTitleInk, width, 0, kLargeLineHeight));
  ScrollBar->DrawTrack();
}

// Rows are measured from the scroll position, so the result is the index among all twelve. With
// the window at its initial place and position 2, the first shown row starts at y 135; a point at
// x 400, y 200 lies 65 below that and gives 2 + 2 = 4.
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
    // Hovering replaces the picked look entirely: the picked ink has the same value as the hover
    // background and would vanish on it.
    if (i == HoveredRow) look = LineLook(kZodiacRowInk, kZodiacRowWidth, kZodiacHoverBack, kRowHeight);
    DrawLargeText(Left + kZodiacRowLeft, Top + kZodiacFirstRowTop + kRowHeight * (i - first),
                  ZodiacSignText(static_cast<std::uint8_t>(i + 1)), look);
  }
  TOrb_CloseForm::PaintAndHitTest(handler);
}

void TOrb_SelBallForm::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  TOrb_CloseForm::MouseLeftDown(shift, x, y);
  // A press outside the rows keeps the earlier choice.
  if (HoveredRow >= 0) SelectedRow = HoveredRow;
}

void TOrb_SelBallForm::ChooseClick() {
  // Signs count from 1 and rows from 0, so row 4 goes out as 5. Without a stage or sender no guess
  // is sent, but the window closes all the same.
  if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
    stage->MsgSender()->SendRaw(Bytes("\x31\xC0\x01", 3) + static_cast<char>(SelectedRow + 1));
  CloseLater();
}

TOrb_BallForm::TOrb_BallForm() {
  SetBounds(0, 0, kBandWidth, kBandHeight);
  Picture = MenuPicture("Band");
  RollingPicture = MenuPicture("Ball_Luc");
  SignPictures[0] = MenuPicture("Ball_Bac");
  for (int sign = 1; sign <= 12; ++sign) SignPictures[sign] = MenuPicture("Year_" + std::to_string(sign));
}

void TOrb_BallForm::ShowBall(std::uint8_t sign) {
  if (BallWeatherManager() == nullptr) CreateBallWeatherManager().SetWeather(kBandWeather, kBandWeatherDensity);
  ResultPicture = -1;
  // Clearing the reveal tick drops the pending close of an earlier ball, which would otherwise cut
  // the new roll short.
  RevealTick = 0;
  BallPicture = RollingPicture;
  StartTick = FrameClock;
  Sign = sign;
  if (Tqe_MenuHandler* m = MenuHandler()) m->QueueShow(this);
}

void TOrb_BallForm::PaintAndHitTest(PaintHandler&) {
  if (!Visible) return;
  if (BandOptionOn()) {
    DrawMenuPictureClipped(Picture, PixelRect{0, 0, Width, Height}, Left, Top, true);
    DrawMenuPicture(BallPicture, kBallX, kBallY, true);
    if (ResultPicture >= 0) DrawMenuPicture(ResultPicture, kResultX, kResultY, true);
  } else {
    // Releases what ShowBall created when the option is off; the timing below still runs, since
    // the text notice depends on it.
    FreeBallWeatherManager();
  }
  // RevealBall stamps RevealTick with the current clock, so the close below cannot follow in the
  // same paint. Zeroing StartTick afterwards makes the reveal happen once per roll.
  if (StartTick != 0 && FrameClock - StartTick > kRollMs) {
    RevealBall();
    StartTick = 0;
  }
  if (RevealTick != 0 && FrameClock - RevealTick > kShownMs) {
    RevealTick = 0;
    CloseBall();
  }
}

void TOrb_BallForm::RevealBall() {
  BallPicture = SignPictures[0];
  // A sign of 0 would show the ball's back and one above 12 would index past the pictures; -1
  // draws no result.
  ResultPicture = Sign >= 1 && Sign <= 12 ? SignPictures[Sign] : -1;
  RevealTick = FrameClock;
  if (BandOptionOn()) {
    if (TB_WeatherManager* weather = BallWeatherManager()) weather->Burst(kBurstGroupNumber, kBurstX, kBurstY);
  } else {
    Notice(Bytes(ZodiacGuessWords[0]) + Bytes(ZodiacSignText(Sign)) + Bytes(ZodiacGuessWords[1]));
  }
  // The lowest bit stands for a prize still to be announced. It is cleared after the notice so
  // that the next reveal does not repeat it; this step reports the item and does not add it to the
  // role.
  if (Tqe_Role* role = Role(); role != nullptr && (role->Events.OwnFlags & 1u) != 0) {
    Notice(Bytes("恭喜获得"_gbk) + ItemName(kPrizeItem));
    role->Events.OwnFlags &= static_cast<std::uint8_t>(~1u);
  }
}

void TOrb_BallForm::CloseBall() {
  FreeBallWeatherManager();
  if (Tqe_MenuHandler* m = MenuHandler()) {
    // Modal state is lifted only when the band holds it, so another modal window keeps its own.
    if (m->ModalWindow == this) m->SetModal(false, nullptr);
    m->QueueHide(this);
  }
}

TOrb_BallForm* ZodiacBand() { return BandInstance().get(); }

TOrb_BallForm& ShowZodiacDraw(std::uint8_t sign) {
  if (!BandInstance()) {
    BandInstance() = std::make_unique<TOrb_BallForm>();
    if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(BandInstance().get());
  }
  BandInstance()->ShowBall(sign);
  return *BandInstance();
}

void FreeZodiacBand() { CloseWindowOf(BandInstance()); }

// Null while the registry slot is empty; FinishZodiacChoice empties it before the window is freed.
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
    // The raw pointer is needed before the move below, which leaves `window` empty.
    m->SetModal(false, window.get());
    m->QueueFree(std::move(window));
  }
}

}  // namespace xv
