/*
 * Shows the table where the players of one cross-server game gather, choose a camp and confirm
 * before the host starts the battle. Two sources feed it: the game record found through Game()
 * holds ids, camps and confirmations, while Seats holds the names, scores and closed flags for
 * display. SetUpTable finds the game and decides whether the player is its host, so it must run
 * before FillSeats. Clicks and buttons only send requests and leave both sources unchanged; the
 * display follows when the record or Seats is updated from elsewhere.
 */
#include <array>
#include <memory>

#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/cross_server/wcg_common.h"
#include "features/cross_server/wcg_windows.h"
#include "features/event_windows/window_lifetime.h"
#include "messages/activity_message.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"

namespace xv {
namespace {

// First byte of each request. Camp and seat requests continue with the new value and then the
// seat; an expel request carries the player's id and then the seat.
constexpr std::uint8_t kLeaveRequest = 0x22, kCampRequest = 0x23, kSeatRequest = 0x24, kExpelRequest = 0x25,
                       kSettingRequest = 0x26, kCloseTableRequest = 0x28, kStartRequest = 0x29,
                       kConfirmRequest = 0x2C, kWithdrawRequest = 0x2D;
constexpr std::uint8_t kOpenSeat = 1, kCloseSeat = 2;
// A setting byte holds two values: the last digit is the map size, and 10 is added while the
// exempt state is on. So 2 is the last size in the normal state and 12 the same size with the
// exemption.
constexpr std::uint8_t kExemptFrom = 10;
constexpr int kLargestMapSize = 2;
constexpr int kTableRows = 8;
constexpr std::int32_t kTableRowTop = 55, kTableRowStep = 40;
// The left column's x of each part; the right column lies kRightColumn further.
constexpr std::int32_t kRightColumn = 237;
constexpr std::int32_t kStatusLeft = 138, kStatusRight = 234, kStatusTop = 408, kStatusBottom = 424;
constexpr std::string_view kTipOpen = "『"_gbk, kTipWins = "胜_"_gbk, kTipLosses = "败_"_gbk, kTipRank = "名次："_gbk,
                           kTipClose = "』"_gbk;
constexpr std::array<std::string_view, 3> kMapSizes = {"地图:大"_gbk, "地图:中"_gbk, "地图:小"_gbk};

// Seats run down the left column and continue at the top of the right one. Seat 9 gives (9 - 1) %
// 8 = 0, the same height as seat 1, and ColumnShift moves it 237 to the right.
std::int32_t RowY(std::int32_t top, int seat) { return top + kTableRowTop + kTableRowStep * ((seat - 1) % kTableRows); }
std::int32_t ColumnShift(int seat) { return seat > kTableRows ? kRightColumn : 0; }

// An id of 0 stands for "no player" and is never looked up.
const Tqe_Man* ManOnMap(std::int32_t id) {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr && id != 0 ? men->ManAt(men->IndexOfId(id)) : nullptr;
}

}  // namespace

TRov_WCGSelParty::TRov_WCGSelParty() {
  SetBounds(280, 40, 500, 450);
  SetBorderWidth(8);
  Picture = MenuPicture("cser_1");
  // The leave button first: painted last, it takes the clicks where the two buttons overlap.
  LeaveButton = &AddPictureButton(*this, 310, 390, 95, 32, wcg::ModePicture("cser_17", "cser_11"));
  LeaveButton->OnClick = [this] { LeaveTable(); };
  StartButton = &AddPictureButton(*this, 310, 390, 95, 32, wcg::ModePicture("cser_20", "cser_12"));
  StartButton->OnClick = [this] { StartBattle(); };
  MapSizeButton = &AddPictureButton(*this, 96, 398, 18, 18, MenuPicture("cser_7"));
  MapSizeButton->OnClick = [this] { CycleMapSize(); };
}

// Looked up afresh on each call, so the window keeps no pointer to a record. Callers have to
// handle null.
const CrossServerGame* TRov_WCGSelParty::Game() const {
  const Tqe_StageCtrl* ctrl = StageCtrl();
  return ctrl != nullptr ? ctrl->CrossServer.Game(GameIndex) : nullptr;
}

void TRov_WCGSelParty::SetUpTable() {
  const Tqe_ManManager* men = ManManager();
  GameIndex = men != nullptr && men->OwnMan != nullptr ? men->OwnMan->CurrentCrossServerGame : 0;
  const CrossServerGame* game = Game();
  // The test against 0 is needed because an unknown own id is 0 too, and would otherwise match a
  // record without a creator.
  Host = game != nullptr && game->CreatorId != 0 && game->CreatorId == wcg::OwnId();
  // Both buttons start at the same place, where the leave button covers the start button. Only for
  // the host are they moved apart, to 240 to 335 and 365 to 460; StartBattle checks Host as well.
  if (Host) {
    StartButton->SetLeft(240);
    LeaveButton->SetLeft(365);
  }
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(this);
}

void TRov_WCGSelParty::FillSeat(int seat, std::int32_t playerId) {
  if (seat < 1 || seat > kSeats) return;
  TableSeat& entry = Seats[static_cast<std::size_t>(seat - 1)];
  const Tqe_Man* man = ManOnMap(playerId);
  // A player who is not found leaves the seat as it was, so a caller who wants no old name to
  // remain must clear it first, as FillSeats does.
  if (man == nullptr) return;
  entry.name = man->GetName();
  entry.wins = man->Wins;
  entry.losses = man->Losses;
  entry.rank = man->Rank;
  entry.server = ShortRoleName(man->HomeServer);
}

// Every seat is set anew from the record, so that a seat emptied since the last fill shows no
// name left over from its former player.
void TRov_WCGSelParty::FillSeats() {
  const CrossServerGame* game = Game();
  if (game == nullptr) return;
  for (int s = 1; s <= kSeats; ++s) {
    const CrossServerSeat& seat = *game->Seat(s);
    // The reset has to come first, since it also wipes the closed flag that the next line sets. A
    // seat whose player is not found ends up without a name, yet Paint still draws its camp mark
    // from the record.
    Seats[static_cast<std::size_t>(s - 1)] = {};
    Seats[static_cast<std::size_t>(s - 1)].closed = seat.Closed;
    FillSeat(s, seat.PlayerId);
  }
  // This copy is what gets painted; the click handlers compute from the record's own setting.
  Setting = game->Setting;
}

Bytes TRov_WCGSelParty::ClearSeat(int seat) {
  if (seat < 1 || seat > kSeats) return {};
  TableSeat& entry = Seats[static_cast<std::size_t>(seat - 1)];
  // Copied before the reset, because the caller gets the name that was shown. The closed flag is
  // the one value that survives.
  Bytes name = entry.name;
  entry = {.closed = entry.closed};
  return name;
}

// Touches only the closed flags; names and scores stay until FillSeats.
void TRov_WCGSelParty::CopyClosedFlags() {
  if (const CrossServerGame* game = Game())
    for (int s = 1; s <= kSeats; ++s) Seats[static_cast<std::size_t>(s - 1)].closed = game->Seat(s)->Closed;
}

// Closes the window on this side only and sends nothing; giving up the seat is LeaveTable's task.
void TRov_WCGSelParty::CloseTable() {
  wcg::CancelCursorAction();
  FreeClosedWindow(TakeWindowInstance(RegisteredWindow::CrossServerPartySelect));
}

void TRov_WCGSelParty::CycleMapSize() {
  const CrossServerGame* game = Game();
  if (!Host || game == nullptr) return;
  const std::uint8_t setting = game->Setting;
  // Steps the last digit through 0, 1, 2 and back to 0 and keeps the exempt state: 1 becomes 2,
  // and 12 gives 3, which wraps to 0, so 10 is sent.
  int size = setting % 10 + 1;
  if (size > kLargestMapSize) size = 0;
  const auto next = static_cast<std::uint8_t>(size + (setting >= kExemptFrom ? kExemptFrom : 0));
  if (next != setting) wcg::Send(Bytes{static_cast<char>(kSettingRequest), static_cast<char>(next)});
}

void TRov_WCGSelParty::LeaveTable() {
  // The host's leaving closes the whole table, so no seat is named. Others must name the seat they
  // hold, and without one nothing is sent. The test against 0 below keeps an unknown own id from
  // matching an empty seat.
  if (Host) return wcg::Send(Bytes(1, static_cast<char>(kCloseTableRequest)));
  const CrossServerGame* game = Game();
  if (game == nullptr) return;
  for (int s = 1; s <= kSeats; ++s)
    if (game->Seat(s)->PlayerId == wcg::OwnId() && wcg::OwnId() != 0)
      return wcg::Send(wcg::SeatRequest(kLeaveRequest, static_cast<std::uint8_t>(s)));
}

void TRov_WCGSelParty::StartBattle() {
  const CrossServerGame* game = Game();
  if (!Host || game == nullptr) return;
  bool campOne = false, campTwo = false, unconfirmed = false;
  // Empty seats are skipped, but each seated player counts, the host included: both camps need a
  // player and nobody may be unconfirmed.
  for (const CrossServerSeat& seat : game->Seats) {
    if (seat.PlayerId == 0) continue;
    campOne = campOne || seat.Camp == 1;
    campTwo = campTwo || seat.Camp == 2;
    unconfirmed = unconfirmed || seat.Confirmed == 0;
  }
  // With nobody in either camp, the notice about camp two is the one shown.
  if (!campTwo) return wcg::Notice("《阵营二》尚未有玩家加入.."_gbk);
  if (!campOne) return wcg::Notice("《阵营一》尚未有玩家加入.."_gbk);
  if (unconfirmed) return wcg::Notice("尚有人未确认,无法开启战役"_gbk);
  wcg::Send(Bytes(1, static_cast<char>(kStartRequest)));
}

// Finds the seat whose box of the given kind contains the point, edges included, or returns 0. For
// seat 9 the camp box spans 237 + 213 = 450 to 473 across and 55 + 5 = 60 to 83 down, measured
// from the window's corner. The three kinds do not overlap, so one click can hit only one of them.
int TRov_WCGSelParty::SeatAt(SeatBox box, std::int32_t x, std::int32_t y) const {
  std::int32_t from = 0, to = 0, above = 0, below = 0;
  switch (box) {
    case SeatBox::Plate: from = 54, to = 204, above = 0, below = 35; break;
    case SeatBox::Camp: from = 213, to = 236, above = 5, below = 28; break;
    case SeatBox::Confirm: from = 27, to = 46, above = 3, below = 22; break;
  }
  for (int s = 1; s <= kSeats; ++s) {
    const std::int32_t left = Left + ColumnShift(s), y0 = RowY(Top, s);
    if (x >= left + from && x <= left + to && y >= y0 + above && y <= y0 + below) return s;
  }
  return 0;
}

void TRov_WCGSelParty::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const CrossServerGame* game = Game();
  if (game == nullptr) return;
  const std::int32_t own = wcg::OwnId();
  if (const int s = SeatAt(SeatBox::Camp, x, y); s != 0) {
    const CrossServerSeat& seat = *game->Seat(s);
    const auto seatByte = static_cast<char>(s);
    // The own seat's box only changes the own camp, also for the host: his own seat is never
    // closed or emptied by his click.
    if (seat.PlayerId == own && own != 0) {
      // Camp 1 changes to 2, and any other value changes to 1.
      wcg::Send(Bytes{static_cast<char>(kCampRequest), static_cast<char>(seat.Camp == 1 ? 2 : 1), seatByte});
    } else if (Host && s >= 2) {
      if (Seats[static_cast<std::size_t>(s - 1)].closed == 0) {
        if (seat.PlayerId != 0)
          wcg::Send(Bytes(1, static_cast<char>(kExpelRequest)) + PackDWord(static_cast<std::uint32_t>(seat.PlayerId)) +
                    seatByte);
        else
          wcg::Send(Bytes{static_cast<char>(kSeatRequest), static_cast<char>(kCloseSeat), seatByte});
      } else {
        wcg::Send(Bytes{static_cast<char>(kSeatRequest), static_cast<char>(kOpenSeat), seatByte});
      }
    }
  }
  if (const int s = SeatAt(SeatBox::Confirm, x, y); s != 0) {
    const CrossServerSeat& seat = *game->Seat(s);
    // Only the own seat's box reacts, and it switches between confirming and withdrawing. The test
    // against 0 keeps an unknown own id from matching an empty seat.
    if (seat.PlayerId == own && own != 0)
      wcg::Send(wcg::SeatRequest(seat.Confirmed == 0 ? kConfirmRequest : kWithdrawRequest, static_cast<std::uint8_t>(s)));
  }
  if (Host && x >= Left + kStatusLeft && x <= Left + kStatusRight && y >= Top + kStatusTop && y <= Top + kStatusBottom) {
    const std::uint8_t setting = game->Setting;
    // Switches the exempt state and keeps the map size: 2 becomes 12, and 12 becomes 2 again.
    const auto next = static_cast<std::uint8_t>(setting < kExemptFrom ? setting + kExemptFrom : setting - kExemptFrom);
    wcg::Send(Bytes{static_cast<char>(kSettingRequest), static_cast<char>(next)});
  }
}

void TRov_WCGSelParty::Paint() {
  const std::int32_t L = Left, T = Top;
  DrawMenuPicture(Picture, L, T, true);
  DrawMenuPicture(MenuPicture("cser_6"), L + 32, T + 396, true);
  for (const std::int32_t x : {L + 96, L + 337}) wcg::Text(x, T + 30, 20, 320, 0, 0x07E0, 1, "玩家名称"_gbk);
  for (const std::int32_t x : {L + 206, L + 447}) wcg::Text(x, T + 30, 20, 320, 0, 0x07E0, 1, "阵营"_gbk);
  for (const std::int32_t x : {L + 30, L + 265}) {
    wcg::Text(x, T + 17, 20, 320, 0, 0xFFE0, 1, "确"_gbk);
    wcg::Text(x, T + 38, 20, 320, 0, 0xFFE0, 1, "认"_gbk);
  }
  const CrossServerGame* game = Game();
  const std::int32_t own = wcg::OwnId();
  for (int s = 1; s <= kSeats; ++s) {
    const std::int32_t x = L + ColumnShift(s), y = RowY(T, s);
    const TableSeat& entry = Seats[static_cast<std::size_t>(s - 1)];
    // Without a record the seats are still drawn from Seats, but with no camp marks and with each
    // box unconfirmed.
    const CrossServerSeat* seat = game != nullptr ? game->Seat(s) : nullptr;
    // The plate is drawn narrower than its picture by letting the second part overlap the first:
    // together they reach from x + 54 to x + 205, which fits the width SeatAt tests.
    DrawMenuPictureClipped(MenuPicture("cser_4"), {0, 0, 120, 35}, x + 54, y, true);
    DrawMenuPictureClipped(MenuPicture("cser_4"), {120, 0, 180, 35}, x + 145, y, true);
    DrawMenuPicture(MenuPicture("cser_8"), x + 213, y + 5, true);
    if (seat != nullptr && seat->PlayerId != 0)
      DrawMenuPicture(MenuPicture(seat->Camp == 2 ? "color_y2" : "color_b1"), x + 215, y + 7, true);
    DrawMenuPicture(MenuPicture(seat != nullptr && seat->Confirmed != 0 ? "ash010" : "ash009"), x + 29, y + 5, true);
    if (!entry.name.empty()) {
      if (seat != nullptr && seat->PlayerId == own) DrawMenuPicture(MenuPicture("wcsel_r"), x + 54, y, true);
      wcg::Text(x + 64 + (s > kTableRows ? 3 : 0), y + 11, 20, 350, 0, 0xFFFF, 0, entry.name);
    }
    if (entry.closed != 0) {
      DrawMenuPicture(MenuPicture("wcsel_c"), x + 59, y + 5, true);
      wcg::Text(x + 210 + (s > kTableRows ? 1 : 0), y + 9, 20, 350, 0, 0x07E0, 0, "关闭"_gbk);
    }
  }
  wcg::Text(L + 25, T + 375, 20, 320, 0, 0xFFFF, 0, "《 ◎确认选择；■选择阵营 》"_gbk);
  // The second remainder keeps the index inside the three labels for any byte: 12 gives 2, and 17
  // gives 7 and then 1.
  wcg::Text(L + 40, T + 408, 20, 120, 0, 0xFFE0, 1, kMapSizes[static_cast<std::size_t>(Setting % 10 % kMapSizes.size())]);
  if (Setting < kExemptFrom)
    wcg::Text(L + kStatusLeft, T + kStatusTop, 20, 120, 0x07E0, 0x001F, 0, "『一般状态』"_gbk);
  else
    wcg::Text(L + kStatusLeft, T + kStatusTop, 20, 120, 0, 0xFFE0, 0, "『状态免除』"_gbk);
  if (Host) wcg::Text(L + 254, T + 375, 20, 320, 0, 0xFC00, 0, "※点选其他■即关闭该阵营栏位"_gbk);
}

void TRov_WCGSelParty::PaintHover(std::int32_t mx, std::int32_t my) {
  const CrossServerGame* game = Game();
  if (const int s = SeatAt(SeatBox::Plate, mx, my); s != 0) {
    const TableSeat& entry = Seats[static_cast<std::size_t>(s - 1)];
    if (!entry.name.empty()) {
      const std::int32_t x = Left + ColumnShift(s), y = RowY(Top, s);
      // The own plate is skipped, as Paint has already given it a highlight of its own.
      if (game == nullptr || game->Seat(s)->PlayerId != wcg::OwnId()) DrawMenuPicture(MenuPicture("wcsel_b"), x + 54, y, true);
      Bytes tip(kTipOpen);
      tip += entry.server + "  ";
      tip += kTipWins;
      tip += std::to_string(entry.wins) + " ";
      tip += kTipLosses;
      tip += std::to_string(entry.losses) + " ";
      tip += kTipRank;
      tip += std::to_string(entry.rank);
      tip += kTipClose;
      if (s <= kTableRows) wcg::Text(Left + 154, y, 16, 200, 0x07E0, 0x001F, 0, tip);
      else wcg::Text(Left + 200, y, 16, 200, 0xFFFF, 0x001F, 0, tip);
    }
  }
  // An empty seat gets no hint, although its box is drawn.
  if (const int s = SeatAt(SeatBox::Confirm, mx, my); s != 0 && game != nullptr && game->Seat(s)->PlayerId != 0) {
    const std::int32_t x = Left + 22 + (s > kTableRows ? kRightColumn : 0), y = RowY(Top, s) + 15;
    if (game->Seat(s)->Confirmed != 0) wcg::Text(x, y, 16, 200, 0xFFE0, 0, 0, "已确认"_gbk);
    else wcg::Text(x, y, 16, 200, 0xF800, 0, 0, "未确认"_gbk);
  }
  // Draws the same label again in another colour over the one from Paint, to show the host that it
  // can be clicked. The area must match the one in MouseLeftDown.
  if (Host && mx >= Left + kStatusLeft && mx <= Left + kStatusRight && my >= Top + kStatusTop && my <= Top + kStatusBottom)
    wcg::Text(Left + kStatusLeft, Top + kStatusTop, 20, 120, 0xF800, 0, 0,
              Setting < kExemptFrom ? "『一般状态』"_gbk : "『状态免除』"_gbk);
}

void TRov_WCGSelParty::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  // Must follow Paint, or the seats would cover the highlights and hints.
  PaintHover(handler.PaintMouseX(), handler.PaintMouseY());
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

TRov_WCGSelParty* CrossServerTable() {
  return dynamic_cast<TRov_WCGSelParty*>(WindowInstance(RegisteredWindow::CrossServerPartySelect));
}

// Returns the open table or builds one. The kinds are registered first so that EnsureWindow has a
// factory to use. A new table has no game yet: the caller still has to run SetUpTable and
// FillSeats, and to check for null.
TRov_WCGSelParty* EnsureCrossServerTable() {
  if (TRov_WCGSelParty* table = CrossServerTable()) return table;
  wcg::CancelCursorAction();
  RegisterCrossServerWindowKinds();
  EnsureWindow(RegisteredWindow::CrossServerPartySelect);
  return CrossServerTable();
}

}  // namespace xv
