// The mahjong table's screen: the table, the start screen with the dice and its countdown, the
// hands, melds, flowers and discards by seat, the action buttons, the clocks, the seats' avatars
// with their hints, the score page, and the presses that become the player's requests.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/gbk_text.h"
#include "features/board_games/orb_four_seats.h"
#include "features/board_games/rov_mj.h"
#include "features/board_games/table_game_drawing.h"
#include "features/board_games/game_room_table.h"
#include "features/board_games/tb_board_table.h"
#include "features/minigames/orb_game_kit.h"
#include "messages/family_common.h"
#include "resources/script_setting.h"
#include "ui/game_clock.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kMjYellow = 0xFFE0, kMjRed = 0xF800, kMjWhite = 0xFFFF;
constexpr std::string_view kMjPlayerLabel = "玩家: "_gbk;
constexpr std::string_view kMjSuitNames[5] = {"won", "sol", "ton", "zei", "wha"};

bool MjIn(std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  return x >= l && x < r && y >= t && y < b;
}

// Pads to two digits with a leading zero, so 7 becomes "07" and the clock and wall texts keep
// their width.
std::string MjTwoDigits(std::int32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.2d", v);
  return buf;
}

// Cuts one face out of a strip in which the faces stand side by side. Positions 1 and 3 use
// upright cells of 21 by 32, the side positions lying cells of 28 by 24. Number 5 at position 1
// gives columns 84 to 105. A number below 1 is taken as 1, so the rectangle cannot start left of
// the strip.
PixelRect MjFaceCell(std::int32_t position, std::int32_t number) {
  const std::int32_t n = std::max(number, 1);
  if (position == 1 || position == 3) return PixelRect{21 * (n - 1), 0, 21 * n, 32};
  return PixelRect{28 * (n - 1), 0, 28 * n, 24};
}

// Decides which client may start the dice: the one whose own character heads the room's player
// list. With no scene or an empty list the answer is false, so nothing is sent.
bool MjFirstSeatIsOwn() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr && !scene->RoomPlayers.empty() &&
         static_cast<std::uint32_t>(scene->RoomPlayers.front()) == OwnCharacterId();
}

}  // namespace

std::unique_ptr<Tqe_Mem8bit> TROV_Mj::pic(std::string_view name) const { return LoadArchivePicture(kBoardArchive, name); }

// Fills the picture slots by the same indices the drawing code uses. Faces, Backs, Avatars and
// ActionButtons are filled from 1, so their slot 0 gets no picture here and callers must not index
// it.
void TROV_Mj::LoadPictures() {
  const bool simplified = IsSimplifiedMode(false);
  // Appends the suffix in simplified mode only; otherwise the plain name is loaded.
  const auto variant = [simplified](std::string_view name, std::string_view suffix) {
    return std::string(name) + (simplified ? std::string(suffix) : std::string());
  };
  TablePic = pic("mjtable");
  for (std::size_t suit = 0; suit < 5; ++suit)
    for (std::size_t p = 1; p <= 4; ++p) Faces[suit][p] = pic(std::to_string(p) + std::string(kMjSuitNames[suit]));
  for (std::size_t k = 1; k <= 9; ++k) Backs[k] = pic(std::to_string(k) + "mj");
  ArrowPic = LoadArchivePicture("FightPic\\FightPic.mrg", "arrow1");
  // The order must match the values of ClaimPicture, which DrawDiscards uses directly as the
  // index.
  ClaimPics[0] = pic("eat2");
  ClaimPics[1] = pic("pen2");
  ClaimPics[2] = pic(variant("gang2", "BG"));
  ActionButtons[1] = pic("hu");
  ActionButtons[2] = pic(variant("gang", "BG"));
  ActionButtons[3] = pic("pen");
  ActionButtons[4] = pic("eat");
  LeavePic = pic(variant("mjleave", "BG"));
  HoverFrame = pic("mjkuang");
  // Avatars 1 to 4 are male1 to male4, and 5 to 9 are female1 to female5.
  for (std::size_t k = 1; k <= 9; ++k) Avatars[k] = pic(k <= 4 ? "male" + std::to_string(k) : "female" + std::to_string(k - 4));
  ContinuePic = pic(variant("mjstart", "BG"));
  ScoreForm = pic("mjform2");
  DiceFrame = pic("kuangdice");
  StartButton = pic(variant("mjdice", "GB"));
  DiceFaces = pic("dice");
  TurnOn = pic("QKOarr");
  TurnOff = pic("QKBarr");
  DealerUp = pic("LiPai01");
  DealerSide = pic("LiPai02");
}

// Splits a tile code into suit and number: 1 to 9 is the first suit, up to 19 the second, up to 29
// the third, up to 37 the fourth, and up to 50 the fifth. Code 25 gives suit index 2 and number 5.
// Codes above 50 have no face and are drawn as a back.
void TROV_Mj::DrawTile(std::int32_t position, std::uint8_t tile, std::int32_t x, std::int32_t y) const {
  if (tile > 50) return DrawBack(position, x, y);
  const std::size_t suit = tile <= 9 ? 0 : tile <= 19 ? 1 : tile <= 29 ? 2 : tile <= 37 ? 3 : 4;
  const std::int32_t number = suit == 0 ? tile : tile % 10;
  DrawTablePicturePart(Faces[suit][static_cast<std::size_t>(position)].get(), x, y, MjFaceCell(position, number));
}

void TROV_Mj::DrawBack(std::int32_t position, std::int32_t x, std::int32_t y) const {
  DrawTablePicture(Backs[position == 1 || position == 3 ? 3 : 7].get(), x, y);
}

// Runs once per frame, and the game advances here too: DrawStart and DrawPlay move the countdowns,
// send requests and change Phase. Phase 1 is the start screen, 0 is play, and the rest is the
// score page. Players are drawn after the tiles so that their hint boxes lie on top, and the
// button bar comes last in every phase.
void TROV_Mj::Draw() {
  DrawTablePicture(TablePic.get(), 262, 0);
  if (TurnSeat >= 1 && TurnSeat <= 4) {
    static constexpr std::int32_t kCell[5] = {0, 150, 0, 100, 50};
    static constexpr std::int32_t kX[5] = {0, 470, 685, 547, 331}, kY[5] = {0, 324, 242, 77, 165};
    // TurnSeat is a seat of the table and must be turned into a screen position before it indexes
    // these arrays. Position 1 is the bottom, where the own hand lies, 2 the right, 3 the top and
    // 4 the left.
    const std::int32_t p = DisplaySeat(TurnSeat);
    // The arrow blinks with a period of 120 ticks, lit while the remainder is 0 to 60.
    DrawTablePicturePart(GameTickMs() % 120 <= 60 ? TurnOn.get() : TurnOff.get(), kX[p], kY[p],
                         PixelRect{kCell[p], 0, kCell[p] + 50, 50});
  }
  if (Phase == 1) {
    DrawStart();
    DrawPlayers(0);
  } else if (Phase == 0) {
    DrawPlay();
    DrawDiscards();
    DrawPlayers(0);
  } else {
    DrawScorePage();
    DrawRevealedHands();
    DrawPlayers(1);
  }
  DrawButtonBar();
}

// Has two stages. While WaitingForDice is set, the dice tumble and the countdown runs; afterwards
// the rolled values are shown for a moment and play begins.
void TROV_Mj::DrawStart() {
  DrawTablePicture(DiceFrame.get(), 431, 125);
  static constexpr std::int32_t kDiceX[3] = {517, 485, 550}, kDiceY[3] = {170, 218, 218};
  if (StartClock == nullptr) StartClock = std::make_unique<ROVTime>();
  StartClock->Start();
  if (WaitingForDice) {
    const auto face = static_cast<std::int32_t>(MiniGameRandom(5));
    for (int i = 0; i < 3; ++i) DrawTablePicturePart(DiceFaces.get(), kDiceX[i], kDiceY[i], PixelRect{27 * face, 0, 27 * face + 27, 29});
    DrawTablePicturePart(StartButton.get(), 502, 260, PixelRect{0, 0, 58, 28});
    // StartCountdown counts seconds already passed, so the text shows 5 minus it. On the frame
    // where a second ends, the new number is shown at once: at 2 the text goes from 3 to 2 and the
    // counter becomes 3. Above 4 the countdown is over and its text disappears.
    if (StartCountdown <= 4) {
      std::int32_t shown = 5 - StartCountdown;
      if (StartClock->Expired(1000)) {
        shown = 4 - StartCountdown;
        ++StartCountdown;
      }
      DrawGameText(490, 300, kMjYellow, Bytes("倒数: "_gbk) + std::to_string(shown) + Bytes(" 秒"_gbk), false);
      // When the countdown runs out, the first seat's client sends the start request by itself.
      // StartSent is shared with MouseDown, so a press and the timeout do not both send it.
      if (StartCountdown > 4 && !StartSent && MjFirstSeatIsOwn()) {
        StartSent = true;
        Send(41);
      }
    }
  } else {
    for (int i = 0; i < 3; ++i) {
      // The clamp keeps the picture cell inside the strip even for a die that is still 0. A value
      // of 5 gives index 4, columns 108 to 135.
      const std::int32_t v = std::clamp<std::int32_t>(Dice[static_cast<std::size_t>(i)], 1, 6) - 1;
      DrawTablePicturePart(DiceFaces.get(), kDiceX[i], kDiceY[i], PixelRect{27 * v, 0, 27 * v + 27, 29});
    }
    DrawTablePicturePart(StartButton.get(), 502, 260, PixelRect{58, 0, 116, 28});
    DrawGameText(480, 300, kMjRed, "游戏即将开始!"_gbk, false);
    // Leaves the start screen: the dice are zeroed, the start clock is dropped and the turn clock
    // is made new. Draw has already chosen its branch, so the rest of this frame still shows the
    // start screen and DrawPlay takes over on the next one.
    if (StartClock->Expired(600)) {
      Dice = {};
      Phase = 0;
      StartClock.reset();
      TurnClock = std::make_unique<ROVTime>();
    }
  }
  for (std::int32_t i = 0; i < 18; ++i) {
    DrawTablePicture(Backs[3].get(), 342 + 21 * i, 12);
    DrawTablePicture(Backs[3].get(), 342 + 21 * i, 407);
    DrawTablePicture(Backs[7].get(), 276, 10 + 24 * i);
    DrawTablePicture(Backs[7].get(), 760, 10 + 24 * i);
  }
  // Repeated on each frame of the start screen, so the action buttons stay dim while the dice are
  // out.
  ClearAllOptions();
}

// Takes every flower tile, codes 41 to 49, out of the own hand and reports them all in one
// request: the own seat, then the tiles. Since they are erased before sending, the next frame
// finds none and does not report them again.
void TROV_Mj::DeclareFlowers() {
  MjTiles& hand = Hands[1];
  Bytes body{static_cast<char>(OwnSeat)};
  for (auto it = hand.begin(); it != hand.end();)
    if (*it >= 41 && *it <= 49) {
      body.push_back(static_cast<char>(*it));
      it = hand.erase(it);
    } else {
      ++it;
    }
  // A body holding just the seat byte means that no flower was found.
  if (body.size() == 1) return;
  Send(43, body);
  ClearAllOptions();
}

// Draws each position's shown tiles, concealed kongs and hand, then runs the turn clock. Flowers
// are taken out first, so they are not drawn as part of the hand. The coordinates of the own hand
// are repeated in PlayClick and must change together with it.
void TROV_Mj::DrawPlay() {
  DeclareFlowers();
  for (std::int32_t p = 1; p <= 4; ++p) {
    DrawShownTiles(p);
    const MjTiles& kongs = ConcealedKongs[static_cast<std::size_t>(p)];
    // A concealed kong takes the room of three tiles, as it does in the tile counts. For the own
    // position the middle one is face up so the player can tell which kong it is; for the others
    // all three are backs.
    for (std::size_t q = 0; q < kongs.size(); ++q)
      for (std::int32_t i = 0; i < 3; ++i) {
        const auto qi = static_cast<std::int32_t>(q);
        const std::int32_t x = p == 1 ? 384 + 63 * qi + 21 * i : p == 2 ? 760 : p == 3 ? 656 - 63 * qi - 21 * i : 276;
        const std::int32_t y = p == 1 ? 407 : p == 2 ? 364 - 72 * qi - 24 * i : p == 3 ? 12 : 48 + 72 * qi + 24 * i;
        if (p == 1 && i == 1)
          DrawTile(1, kongs[q], x, y);
        else
          DrawBack(p, x, y);
      }
    const auto k = static_cast<std::int32_t>(kongs.size());
    if (p == 1) {
      // The own hand moves right past the kongs, 63 pixels each, plus a gap of 10. With one kong
      // the shift is 73, so the first hand tile stands at x 457.
      const std::int32_t g = k > 0 ? 63 * k + 10 : 0;
      const MjTiles& hand = Hands[1];
      for (std::size_t q = 0; q < hand.size(); ++q) {
        const std::int32_t x = 384 + 21 * static_cast<std::int32_t>(q) + g;
        // Raised may be shorter than the hand, so the index is checked first. A tile picked for a
        // chow stands 5 pixels higher.
        const std::int32_t y = q < Raised.size() && Raised[q] ? 402 : 407;
        DrawTile(1, hand[q], x, y);
        if (MjIn(MouseX, MouseY, x, y, x + 21, y + 32)) DrawTablePicture(Backs[9].get(), x, y);
      }
      if (DrawnTile != 0) {
        // The drawn tile stands apart from the hand by 10 pixels, with an arrow above it whose six
        // cells advance by one per frame drawn.
        const std::int32_t x = 384 + 21 * static_cast<std::int32_t>(hand.size()) + g + 10;
        DrawTile(1, DrawnTile, x, 407);
        DrawTablePicturePart(ArrowPic.get(), x, 386, PixelRect{28 * ArrowFrame, 0, 28 * ArrowFrame + 28, 27});
        ArrowFrame = static_cast<std::uint8_t>((ArrowFrame + 1) % 6);
      }
    } else {
      // The other hands are not shown, so their size is worked out from 13. With one concealed
      // kong and three shown hand tiles, 13 - 3 - 3 leaves 7 backs. A result of zero or less draws
      // none.
      const std::int32_t backs = 13 - 3 * k - CountShownHandTiles(p);
      for (std::int32_t q = 0; q < backs; ++q) {
        if (p == 2) DrawTablePicture(Backs[2].get(), 774, 354 - 72 * k - 24 * q);
        if (p == 3) DrawTablePicture(Backs[3].get(), 646 - 21 * q - 63 * k, 12);
        if (p == 4) DrawTablePicture(Backs[4].get(), 276, 58 + 72 * k + 24 * q);
      }
    }
  }
  if (TurnClock == nullptr) TurnClock = std::make_unique<ROVTime>();
  TurnClock->Start();
  // Stops at zero, and nothing is sent from here when the time is up.
  if (TurnCountdown > 0 && TurnClock->Expired(1000)) --TurnCountdown;
}

// Lays the discards out in rows of 14, all upright whoever discarded them. Empty slots are skipped
// without leaving a hole because k counts the drawn tiles alone: the sixteenth tile has k 15 and
// lands in the second row, second column, at 405, 173.
void TROV_Mj::DrawDiscards() const {
  std::int32_t k = 0;
  for (const MjDiscard& slot : Discards) {
    if (slot.Number == 0) continue;
    DrawTile(1, slot.Tile(), 384 + 21 * (k % 14), 137 + 36 * (k / 14));
    ++k;
  }
  // A ClaimPicture of 3 or more means that there is no claim to show. Otherwise the picture
  // blinks, visible for half of each 120 ticks.
  if (ClaimPicture < 3 && GameTickMs() % 120 < 60) DrawTablePicture(ClaimPics[ClaimPicture].get(), ClaimX, ClaimY);
  static constexpr std::string_view kWinds[4] = {"东风 "_gbk, "南风 "_gbk, "西风 "_gbk, "北风 "_gbk};
  if (PrevailingWind >= 1 && PrevailingWind <= 4)
    DrawGameText(710, 410, kMjYellow, Bytes(kWinds[PrevailingWind - 1]) + std::to_string(DealerSeat), true);
}

// Draws the face-up tiles one row inward from the hand. Each position grows in its own direction:
// 1 to the right, 2 upward, 3 to the left, 4 downward.
void TROV_Mj::DrawShownTiles(std::int32_t p) const {
  const MjTiles& shown = Shown[static_cast<std::size_t>(p)];
  for (std::size_t q = 0; q < shown.size(); ++q) {
    const auto qi = static_cast<std::int32_t>(q);
    const std::int32_t x = p == 1 ? 384 + 21 * qi : p == 2 ? 728 : p == 3 ? 656 - 21 * qi : 308;
    const std::int32_t y = p == 1 ? 371 : p == 2 ? 364 - 24 * qi : p == 3 ? 48 : 48 + 24 * qi;
    DrawTile(p, shown[q], x, y);
  }
}

// On the score page all four hands are drawn face up, in the places where play shows the own hand
// and the others' backs. An empty hand draws nothing.
void TROV_Mj::DrawRevealedHands() const {
  for (std::int32_t p = 1; p <= 4; ++p) {
    DrawShownTiles(p);
    const MjTiles& hand = Hands[static_cast<std::size_t>(p)];
    for (std::size_t q = 0; q < hand.size(); ++q) {
      const auto qi = static_cast<std::int32_t>(q);
      const std::int32_t x = p == 1 ? 384 + 21 * qi : p == 2 ? 760 : p == 3 ? 656 - 21 * qi : 276;
      const std::int32_t y = p == 1 ? 407 : p == 2 ? 364 - 24 * qi : p == 3 ? 12 : 48 + 24 * qi;
      DrawTile(p, hand[q], x, y);
    }
  }
}

// Draws the dealer's mark, the avatars and the hint of the avatar under the mouse. Mode 0 is used
// during play and mode 1 on the score page, where the hint adds the hand's result. SeatRecords is
// indexed by screen position, while DealerSeat is a table seat and goes through DisplaySeat first.
void TROV_Mj::DrawPlayers(std::int32_t mode) {
  static constexpr std::int32_t kAvX[5] = {0, 520, 698, 520, 340}, kAvY[5] = {0, 332, 215, 91, 215};
  static constexpr std::int32_t kTipX[5] = {0, 546, 496, 546, 366}, kTipY[5] = {0, 288, 168, 106, 168};
  static constexpr std::int32_t kDealerX[5] = {0, 320, 770, 680, 290}, kDealerY[5] = {0, 420, 380, 20, 10};
  static constexpr std::uint32_t kExtra[5] = {0, 3000, 2500, 2000, 1500};
  if (DealerSeat >= 1 && DealerSeat <= 4) {
    const std::int32_t d = DisplaySeat(DealerSeat);
    DrawTablePicture(d % 2 == 1 ? DealerUp.get() : DealerSide.get(), kDealerX[d], kDealerY[d]);
  }
  const std::uint32_t now = GameTickMs();
  for (std::size_t p = 1; p <= 4; ++p) {
    MjPlayers& seat = SeatRecords[p];
    if (seat.PlayerId == 0) continue;
    // The unsigned difference stays right when the tick counter wraps around. The random part is
    // drawn anew on each frame with a different bound per position, so the avatars do not change
    // frames in step.
    if (now - seat.AnimTime > 3000 + MiniGameRandom(kExtra[p])) {
      seat.AnimFrame = static_cast<std::uint8_t>(seat.AnimFrame ^ 1);
      seat.AnimTime = now;
    }
    const std::int32_t f = seat.AnimFrame;
    // Slot 0 and numbers above 9 have no avatar, so the number is brought into 1 to 9.
    DrawTablePicturePart(Avatars[std::clamp<std::size_t>(seat.Avatar, 1, 9)].get(), kAvX[p], kAvY[p],
                         PixelRect{26 * f, 0, 26 * f + 26, 26});
    if (!MjIn(MouseX, MouseY, kAvX[p], kAvY[p], kAvX[p] + 26, kAvY[p] + 26)) continue;
    DrawTablePicture(Backs[8].get(), kAvX[p], kAvY[p]);
    // The box: the tooltip picture's top 50 rows, then a strip of its bottom as tall as the lines
    // need (two lines while playing, four on the score page).
    const std::int32_t tip = GameMenuPicture("add012");
    DrawGameMenuPicturePart(tip, kTipX[p], kTipY[p], PixelRect{0, 0, 200, 50});
    // Playing uses 10 rows of the bottom, for a box of 60 rows whose second line starts at row 32.
    // The score page uses 50, for a box of 100 rows whose fourth line starts at row 72.
    DrawGameMenuPicturePart(tip, kTipX[p], kTipY[p] + 50, PixelRect{0, mode == 0 ? 170 : 130, 200, 180});
    const std::int32_t tx = kTipX[p] + 12, ty = kTipY[p] + 12;
    Bytes name = Bytes(kMjPlayerLabel);
    name += seat.Name;
    if (static_cast<std::int32_t>(p) == DisplaySeat(DealerSeat)) name += Bytes("(庄家)"_gbk);
    DrawGameText(tx, ty, kMjYellow, name, false);
    if (mode == 0) {
      DrawGameText(tx, ty + 20, kMjYellow, Bytes("目前积分: "_gbk) + std::to_string(seat.Points), false);
    } else {
      DrawGameText(tx, ty + 20, kMjYellow, Bytes("原积分: "_gbk) + std::to_string(seat.Points), false);
      DrawGameText(tx, ty + 40, kMjYellow, Bytes("本局积分: "_gbk) + std::to_string(seat.HandPoints), false);
      // Points is the score before this hand, so the total is added up here.
      DrawGameText(tx, ty + 60, kMjYellow, Bytes("总积分: "_gbk) + std::to_string(seat.Points + seat.HandPoints), false);
    }
  }
}

void TROV_Mj::DrawButtonBar() const {
  for (std::int32_t i = 1; i <= 4; ++i) {
    // One kong button serves two options, a kong on the own turn and one on a discard. PlayClick
    // makes the same test, so a button that looks live is also the one that reacts.
    const bool enabled = Options[static_cast<std::size_t>(i)] || (i == kMjKong && Options[kMjDiscardKong]);
    const std::int32_t x = 400 + 50 * i;
    DrawTablePicturePart(ActionButtons[static_cast<std::size_t>(i)].get(), x, 450, PixelRect{enabled ? 0 : 50, 0, enabled ? 50 : 100, 30});
    if (enabled && MjIn(MouseX, MouseY, x, 450, x + 50, 480)) DrawTablePicture(HoverFrame.get(), x, 450);
  }
  DrawTablePicturePart(LeavePic.get(), 720, 450, PixelRect{0, 0, 50, 30});
  if (MjIn(MouseX, MouseY, 720, 450, 770, 480)) DrawTablePicture(HoverFrame.get(), 720, 450);
  DrawGameText(270, 450, kMjRed, Bytes("剩余牌数 "_gbk) + MjTwoDigits(WallCount) + Bytes("张"_gbk), false);
  if (TurnCountdown > 3) {
    DrawGameText(270, 466, kMjYellow, Bytes("剩余时间 "_gbk) + MjTwoDigits(TurnCountdown) + Bytes("秒"_gbk), false);
  } else {
    // In the last three seconds the number turns red. It is drawn by itself, with leading spaces
    // that put it into the gap left in the yellow caption drawn next.
    DrawGameText(270, 466, kMjRed, "         " + MjTwoDigits(TurnCountdown) + "  ", false);
    DrawGameText(270, 466, kMjYellow, "剩余时间   秒"_gbk, false);
  }
}

void TROV_Mj::DrawScorePage() const {
  // The form is drawn whole at its first corner: its three parts are not told apart. The leave
  // button, always live, shows its first cell as on the button bar.
  DrawTablePicture(ScoreForm.get(), 383, 132);
  DrawTablePicturePart(LeavePic.get(), 580, 330, PixelRect{0, 0, 50, 30});
  DrawTablePicture(ContinuePic.get(), 645, 330);
  if (MjIn(MouseX, MouseY, 580, 330, 630, 360)) DrawTablePicture(HoverFrame.get(), 580, 330);
  if (MjIn(MouseX, MouseY, 645, 330, 695, 360)) DrawTablePicture(HoverFrame.get(), 645, 330);
  DrawGameText(502, 140, kMjWhite, "台数计算"_gbk, false);
  DrawGameText(406, 152, kMjWhite, "-------------------------------", false);
  // The arrows are strips of two 15-pixel cells, up and pressed; the track, 200 rows, is drawn
  // as its top 80 rows and its bottom 28, which fill the 108 rows between the arrows.
  const auto arrowCell = [](bool pressed) {
    const std::int32_t left = pressed ? 15 : 0;
    return PixelRect{left, 0, left + 15, 15};
  };
  DrawGameMenuPicturePart(GameMenuPicture("cwugon22"), 655, 172, arrowCell(ArrowPressed[0]));
  DrawGameMenuPicturePart(GameMenuPicture("cwugon21"), 655, 184, PixelRect{0, 0, 15, 80});
  DrawGameMenuPicturePart(GameMenuPicture("cwugon21"), 655, 264, PixelRect{0, 172, 15, 200});
  DrawGameMenuPicturePart(GameMenuPicture("cwugon23"), 655, 292, arrowCell(ArrowPressed[1]));
  // The slider moves 46 pixels per page: 187, 233 and 279 for pages 0, 1 and 2.
  DrawGameMenuPicture(GameMenuPicture("cwugon24"), 655, 187 + 46 * ScorePage);
  // A page holds 14 patterns in two columns of seven. Entry 21 is on page 1 as row 7, so it heads
  // the right column at 540, 170. A page past the end of the list stays empty.
  const std::size_t first = static_cast<std::size_t>(ScorePage) * 14;
  for (std::size_t i = first; i < ScoringList.size() && i < first + 14; ++i) {
    const auto row = static_cast<std::int32_t>(i - first);
    DrawGameText(row < 7 ? 406 : 540, 170 + 20 * (row % 7), kMjWhite, MjPatternText(ScoringList[i]), false);
  }
}

// Keeps the position for everything else: hover frames and hints read it while drawing, and
// MouseDown uses it in place of its own coordinates.
void TROV_Mj::MouseMove(platform::ShiftState, std::int32_t x, std::int32_t y) {
  MouseX = x;
  MouseY = y;
}

// A release anywhere lets both page arrows go, even if the mouse has left them.
void TROV_Mj::MouseUp(platform::MouseButton, platform::ShiftState, std::int32_t, std::int32_t) { ArrowPressed = {}; }

// Sorts a press by phase. On the start screen it can only start the dice; on the score page it
// turns pages, continues or leaves; during play it goes on to PlayClick.
void TROV_Mj::MouseDown(platform::MouseButton, platform::ShiftState, std::int32_t, std::int32_t) {
  const std::int32_t x = MouseX, y = MouseY;
  if (Phase == 1) {
    if (MjFirstSeatIsOwn() && MjIn(x, y, 502, 260, 560, 288) && !StartSent) {
      Send(41);
      // A value of 5 ends the countdown in DrawStart, so its text goes away and its timeout no
      // longer applies.
      StartCountdown = 5;
      ClearAllOptions();
      StartSent = true;
    }
  } else if (Phase == 2) {
    if (MjIn(x, y, 655, 172, 670, 187)) {
      ArrowPressed[0] = true;
      // Pages are held to 0 to 2, which matches the three slider places.
      ScorePage = std::max(0, ScorePage - 1);
    } else if (MjIn(x, y, 655, 292, 670, 307)) {
      ArrowPressed[1] = true;
      ScorePage = std::min(2, ScorePage + 1);
    }
    if (MjIn(x, y, 645, 332, 695, 362)) {
      RequestContinue();
      ClearAllOptions();
      return;
    }
    if (MjIn(x, y, 580, 332, 630, 362)) return SendChoice(2);
    if (MjIn(x, y, 720, 451, 770, 481)) return SendChoice(3);
  }
  // Win and pung are settled within one press, so old marks are dropped here. The marks for chow
  // and kong are kept, since picking their tiles can take further presses.
  Pressed[kMjWin] = Pressed[kMjPung] = false;
  if (Phase != 0) return;
  PlayClick();
}

// Every request of a press leaves no button live: a win passed over by a discard is gone.
void TROV_Mj::Discard(std::uint8_t tile) {
  Send(49, Bytes{static_cast<char>(tile)});
  ClearAllOptions();
}

// Sends the own seat and a choice: 2 comes from the leave button of the score page, 3 from the one
// on the button bar.
void TROV_Mj::SendChoice(std::uint8_t choice) {
  Send(51, Bytes{static_cast<char>(OwnSeat), static_cast<char>(choice)});
  ClearAllOptions();
}

// Handles a press during play. The buttons come first and only mark what was chosen; the blocks
// after them act on the marks, in the same press or, for chow and kong, in a later one. A press on
// a tile is tried as a discard last, after these choices have had their turn.
void TROV_Mj::PlayClick() {
  const std::int32_t x = MouseX, y = MouseY;
  const std::uint8_t last = LastDiscard();
  const auto e = CountShownHandTiles(1);
  const auto k = static_cast<std::int32_t>(ConcealedKongs[1].size());
  MjTiles& hand = Hands[1];
  const auto h = static_cast<std::int32_t>(hand.size());
  const std::int32_t g = k > 0 ? 63 * k + 10 : 0;
  // Gives the index of the hand tile under the mouse, or -1. It uses the same shift g as DrawPlay:
  // with one concealed kong, tile 2 covers x 499 up to 520.
  const auto handTileAt = [&]() -> std::int32_t {
    for (std::int32_t q = 0; q < h; ++q)
      if (MjIn(x, y, 384 + 21 * q + g, 407, 405 + 21 * q + g, 439)) return q;
    return -1;
  };
  const auto sendAndClear = [this](std::int32_t sub, const Bytes& body) {
    Send(sub, body);
    ClearAllOptions();
  };
  for (std::int32_t j = 1; j <= 4; ++j) {
    const bool clickable = Options[static_cast<std::size_t>(j)] || (j == kMjKong && Options[kMjDiscardKong]);
    if (!clickable || !MjIn(x, y, 400 + 50 * j, 450, 450 + 50 * j, 480)) continue;
    // The kong on a discard goes first when both kong options are set. It is remembered in
    // KongChosen, not in Pressed, so that the code below can tell the two apart.
    if (j == kMjKong && Options[kMjDiscardKong]) {
      Options[kMjDiscardKong] = false;
      KongChosen = true;
    } else {
      Pressed[static_cast<std::size_t>(j)] = true;
      // Chow keeps its option, because the player may still have to pick two tiles in later
      // presses.
      if (j != kMjChow) Options[static_cast<std::size_t>(j)] = false;
    }
  }
  if (Pressed[kMjWin] && WinAvailable) {
    WinAvailable = false;
    // The body is the total, the number of tiles and the tiles with the drawn one last, then the
    // number of concealed kongs and one tile for each, then the pattern codes up to the end. The
    // tiles are a copy, so the hand itself does not change.
    Bytes body{static_cast<char>(WinTotal)};
    MjTiles tiles = hand;
    if (DrawnTile != 0) tiles.push_back(DrawnTile);
    body.push_back(static_cast<char>(tiles.size()));
    for (std::uint8_t t : tiles) body.push_back(static_cast<char>(t));
    body.push_back(static_cast<char>(ConcealedKongs[1].size()));
    for (std::uint8_t t : ConcealedKongs[1]) body.push_back(static_cast<char>(t));
    for (std::uint8_t c : ScoringList) body.push_back(static_cast<char>(c));
    Send(44, body);
    Options[kMjWin] = false;
    return;
  }
  if (Pressed[kMjChow]) {
    // With exactly one fitting pair there is nothing to choose and the request goes out at once.
    // With several, or none, the player picks two tiles by hand.
    if (const auto fits = ChowsWith(last); fits.size() == 1) {
      const auto [i, j] = fits[0];
      Send(50, Bytes{static_cast<char>(last), static_cast<char>(hand[i]), static_cast<char>(hand[j])});
      if (j < Raised.size()) Raised[i] = Raised[j] = true;
      Pressed[kMjChow] = false;
      ClearAllOptions();
    } else {
      if (ChowSelection.size() != 2) Notice("请先按\"吃牌钮\" ,再选出2张牌"_gbk, kMjNoticeColour);
      if (const std::int32_t q = handTileAt(); q >= 0) {
        const std::uint8_t tile = hand[static_cast<std::size_t>(q)];
        // Pressing a tile equal to the first one picked takes that pick back. The comparison is by
        // tile code, not by place in the hand.
        if (!ChowSelection.empty() && ChowSelection.front() == tile) {
          ChowSelection.erase(ChowSelection.begin());
          if (static_cast<std::size_t>(q) < Raised.size()) Raised[static_cast<std::size_t>(q)] = false;
        } else {
          ChowSelection.push_back(tile);
          if (static_cast<std::size_t>(q) < Raised.size()) Raised[static_cast<std::size_t>(q)] = true;
        }
        if (ChowSelection.size() >= 3) ClearChowSelection();
      }
      if (ChowSelection.size() == 2) {
        if (IsChowWith(last)) {
          sendAndClear(50, Bytes{static_cast<char>(last), static_cast<char>(ChowSelection[0]), static_cast<char>(ChowSelection[1])});
          Pressed[kMjChow] = false;
        } else {
          // A pair that makes no chow with the discard is dropped with a notice, and the chow mark
          // is not reset here, so the player can pick again.
          Notice("吃牌方式不合理"_gbk, kMjNoticeColour);
          ClearChowSelection();
        }
      }
    }
  }
  if (Pressed[kMjPung]) {
    // Compares neighbours only, so equal tiles must lie side by side in the hand. The break keeps
    // a third equal tile from sending the request twice.
    for (std::size_t i = 0; i + 1 < hand.size(); ++i)
      if (hand[i] == hand[i + 1] && hand[i] == last) {
        sendAndClear(47, Bytes{static_cast<char>(last)});
        break;
      }
    Pressed[kMjPung] = false;
  }
  // While Draws is 0, a player who is not the dealer cannot declare a kong, and both marks are
  // dropped before the kong code reads them.
  if (Draws == 0 && !IsDealer()) {
    Pressed[kMjKong] = false;
    KongChosen = false;
  }
  // Three kinds of kong have their own requests: adding a tile to a shown set is 53, claiming the
  // last discard is 45, and a set from the own hand is 46. The added kong is tried first.
  if (KongChosen && AddedKongAvailable) {
    AddedKongAvailable = false;
    sendAndClear(53, Bytes{static_cast<char>(OwnSeat), static_cast<char>(AddedKongTile)});
  } else if (KongChosen) {
    sendAndClear(45, Bytes{static_cast<char>(last)});
  } else if (OwnsTurn() && Pressed[kMjKong]) {
    const auto ranges = FindKongSets();
    // Each range holds the first and last hand index of a set, both included. A single set is sent
    // at once; with several, the mark stays until a press on a tile inside one of them says which.
    if (ranges.size() == 1) {
      sendAndClear(46, Bytes{static_cast<char>(hand[static_cast<std::size_t>(ranges[0].first)])});
    } else if (ranges.size() > 1) {
      if (const std::int32_t q = handTileAt(); q >= 0)
        for (const auto& r : ranges)
          if (q >= r.first && q <= r.second) {
            sendAndClear(46, Bytes{static_cast<char>(hand[static_cast<std::size_t>(q)])});
            break;
          }
    }
  }
  if (OwnsTurn() && DrawnTile != 0) {
    const std::int32_t x0 = 384 + 21 * h + g;
    // The width of 31 is the gap of 10 plus the tile's 21, so a press in the gap also discards the
    // drawn tile.
    if (MjIn(x, y, x0, 407, x0 + 31, 439)) return Discard(DrawnTile);
  }
  // A hand tile may go only when the player holds a full 14, each concealed kong counting as
  // three. With one such kong, three shown tiles, seven in hand and a drawn tile, 3 + 3 + 7 is 13
  // and the drawn one completes it. After a claim there is no drawn tile and the sum itself must
  // be 14.
  if (OwnsTurn() && (e + 3 * k + h == 14 || (e + 3 * k + h == 13 && DrawnTile != 0)))
    if (const std::int32_t q = handTileAt(); q >= 0) return Discard(hand[static_cast<std::size_t>(q)]);
  if (MjIn(x, y, 720, 451, 770, 481)) SendChoice(3);
}

}  // namespace xv
