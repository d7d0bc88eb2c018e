/*
 * Plays the client's side of a four-seat table: clicks and timeouts send requests, and
 * HandleChessMahjongReply passes each reply to the method that updates the table. Seats run from 1
 * to 4 with the own player at 1, and piece 0 means an empty or unknown place. State drives Tick
 * and DrawTable: 0 after Reset, 1 shuffling, 2 dealing, 3 play, 4 hands shown, 5 another round
 * asked for. The score form lives in a static and finds the table through RunningChessMahjong. A
 * call may end the game, so Draw rechecks that this table still runs.
 */
#include "features/board_games/orb_chess_mj.h"

#include <algorithm>
#include <string>

#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/board_games/game_room_table.h"
#include "messages/family_common.h"
#include "resources/qe_chinese.h"
#include "resources/qe_mrg_file.h"
#include "resources/screen_pictures.h"
#include "resources/script_setting.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_player.h"
#include "world/scene/mini_game_host_state.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr int kMjSubDealt = 183, kMjSubAction = 184, kMjSubDiscard = 185, kMjSubResult = 186, kMjSubEmote = 187;
// Sent as the second byte of an action request, after the table number. The two claims differ in
// where the winning piece came from: another seat's discard, or the own draw from the wall.
enum MjAction : std::uint8_t { kMjEat = 1, kMjDraw = 2, kMjLeave = 3, kMjClaimTaken = 4, kMjClaimDrawn = 5, kMjNoWin = 6 };
constexpr std::int32_t kMjSlotW = 45, kMjSlotH = 47, kMjLift = 10;
// Dealing four pieces to each of four seats takes the wall from 32 to 16.
constexpr std::uint8_t kMjFullWall = 32, kMjDealtWall = 16, kMjMaxDiscards = 16;
constexpr std::uint32_t kMjDealStepMs = 150, kMjLastDiscardMs = 1000;

constexpr std::string_view kMjPatterns[7] = {"将帅同国 2台"_gbk, "清 一 色 1台"_gbk, "五卒连锁 5台"_gbk, "五兵连锁 5台"_gbk,
                                             "海底捞月 1台"_gbk, "天    胡 2台"_gbk, "自    摸 1台"_gbk};

bool ValidMjPiece(std::uint8_t p) { return p >= 1 && p <= 14; }
// Turns a byte outside 1 to 14 into 0, so a stored piece can index PieceRects once it is known not
// to be 0.
std::uint8_t StoredMjPiece(std::uint8_t p) { return ValidMjPiece(p) ? p : 0; }

// The seat must be 1 to 4; there is no check here, and 0 would index far outside the array.
FourSeatPoint SeatPointMj(std::int32_t seat) { return kFourSeatPoints[static_cast<std::size_t>(seat - 1)]; }

Tqe_PlainPic* MjTarget() { return ScreenPicturesExist() ? &ScreenPic() : nullptr; }

}  // namespace

std::string_view ChessMjPatternText(int bit) { return bit >= 0 && bit < 7 ? kMjPatterns[bit] : std::string_view(); }

// Null when no mini game runs or another kind does. Callers ask afresh instead of keeping a
// pointer, since the table can end between two calls.
TOrb_ChessMJ* RunningChessMahjong() { return dynamic_cast<TOrb_ChessMJ*>(RunningMiniGame()); }

// One form at most, owned here and not by the table, so the table's Destroy has to reset it.
std::unique_ptr<TOrb_ScoreForm>& ChessMjScoreForm() {
  static std::unique_ptr<TOrb_ScoreForm> form;
  return form;
}

// --- the result form ---

TOrb_ScoreForm::TOrb_ScoreForm() {
  Background = LoadArchivePicture(kOrbGameArchive, "F_back2");
  WinPicture = LoadArchivePicture(kOrbGameArchive, "Btn_fu");
  FeedPicture = LoadArchivePicture(kOrbGameArchive, "Btn_gun");
  DrawGamePicture = LoadArchivePicture(kOrbGameArchive, "Str_draw");
}

void TOrb_ScoreForm::CreateButtons() {
  MakeResultButtons(*this, AgainButton, OverButton, Countdown, [this] { SendPlayAgain(); }, [this] { SendGameOver(); });
}

void TOrb_ScoreForm::SetResult(std::uint8_t kind, std::int32_t tai, std::uint8_t mask) {
  Show();
  ResultKind = kind;
  if (Countdown) Countdown->Start(15);
  // A drawn game leaves the old patterns and total in place; DrawBackground returns before it
  // would show them.
  if (kind == 3) return;
  Patterns.assign(7, TOrb_StrList{});
  int i = 0;
  for (int bit = 0; bit < 7; ++bit) {
    if ((mask & (1u << bit)) == 0) continue;
    TOrb_StrList& entry = Patterns[static_cast<std::size_t>(i)];
    entry.Text = Bytes(kMjPatterns[bit]);
    entry.Width = 300;
    entry.Height = 26;
    // Three lines fill the left column and the rest go right, starting again at the top. All seven
    // end at y = 89 + 26 * 3 = 167, above the total at 193.
    entry.X = i < 3 ? 10 : 160;
    entry.Y = 89 + 26 * (i < 3 ? i : i - 3);
    ++i;
  }
  const TOrb_ChessMJ* table = RunningChessMahjong();
  // Held in 64 bits so that the product with the stake cannot overflow 32. Example: 3 tai at 20
  // each on a base of 100 gives 3 * 20 + 100 = 160. Without a table both stakes count as 0.
  const std::int64_t base = table != nullptr ? table->BaseStake : 0, perTai = table != nullptr ? table->StakePerTai : 0;
  TotalText = Bytes("总计:"_gbk) + std::to_string(tai) + Bytes("台"_gbk) + " " + std::to_string(tai * perTai + base) +
              Bytes("两"_gbk);
  TotalX = 10;
  TotalY = 193;
  TotalWidth = 300;
  TotalHeight = 26;
}

void TOrb_ScoreForm::DrawBackground() {
  TOrb_MsgForm::DrawBackground();
  if (ResultKind == 1 || ResultKind == 2) DrawTablePicture(WinPicture.get(), Left + 10, Top + 26);
  if (ResultKind == 2) DrawTablePicture(FeedPicture.get(), Left + 10, Top + 52);
  if (ResultKind == 3) DrawTablePicture(DrawGamePicture.get(), Left + 10, Top + 52);
  if (ResultKind != 1 && ResultKind != 2) return;
  Tqe_PlainPic* target = MjTarget();
  // The pictures above go through the table's own drawing helper; the text needs a target picture
  // and the font, and is left out when either is absent.
  if (target == nullptr || !ChineseExists()) return;
  for (const TOrb_StrList& line : Lines)
    Chinese().DrawStringLargeToPic(line.X, line.Y - 5, 1, 0xFFFF, 0, 2 * line.Width, line.Height, line.Text, *target, 1);
  for (const TOrb_StrList& entry : Patterns)
    if (!entry.Text.empty())
      Chinese().DrawStringToPic(Left + entry.X, Top + entry.Y, 1, 0x07FF, 0, entry.Width, entry.Height, entry.Text,
                                *target, 1);
  Chinese().DrawStringLargeToPic(Left + TotalX, Top + TotalY, 1, 0xF800, 0, TotalWidth, TotalHeight + 10, TotalText,
                                 *target, 1);
}

void TOrb_ScoreForm::Paint(PaintHandler& handler) {
  if (Visible == 0) return;
  TOrb_MsgForm::Paint(handler);
  if (Countdown) Countdown->Paint(handler);
}

void TOrb_ScoreForm::Tick() {
  if (Visible != 0 && Countdown) Countdown->Tick();
}

// The second byte tells the choice: 1 ends, 2 plays on. The messages go out before the end of the
// game, while the table can still supply its number.
void TOrb_ScoreForm::SendGameOver() {
  TOrb_ChessMJ* table = RunningChessMahjong();
  const std::uint8_t t = table != nullptr ? static_cast<std::uint8_t>(table->TableNumber & 0xFF) : 0;
  SendFourSeatRequest(kMjSubResult, Bytes{static_cast<char>(t), 1});
  SendLeaveRoom();
  Visible = 0;
  // The end frees the table and this form once the call that got here returns.
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
}

void TOrb_ScoreForm::SendPlayAgain() {
  TOrb_ChessMJ* table = RunningChessMahjong();
  const std::uint8_t t = table != nullptr ? static_cast<std::uint8_t>(table->TableNumber & 0xFF) : 0;
  SendFourSeatRequest(kMjSubResult, Bytes{static_cast<char>(t), 2});
  Visible = 0;
  // State 5 turns the other seats' hands face down again and stops the form's countdown, which
  // Tick runs in state 4 alone. The next shuffle resets the table.
  if (table != nullptr) table->State = 5;
}

// --- the table ---

TOrb_ChessMJ::TOrb_ChessMJ() {
  if (const Tqe_SceneCtrl* scene = SceneCtrl()) TableNumber = scene->RoomTable;
  const bool simplified = IsSimplifiedMode(false);
  Tqe_MrgFile archive(kOrbGameArchive);
  EatButton = MakeFourSeatButton(archive, "Btn_Eat", simplified, X + 162, Y + 438, 70, 34, [this] { SendEat(); });
  GetButton = MakeFourSeatButton(archive, "Btn_Get", simplified, X + 247, Y + 438, 70, 34, [this] { SendGet(); });
  LeaveButton = MakeFourSeatButton(archive, "Btn_Leave", simplified, X + 332, Y + 438, 70, 34, [this] { LeaveClick(); });
  const auto load = [](std::string_view name) { return LoadArchivePicture(kOrbGameArchive, name); };
  TablePicture = load("F_back");
  CentrePicture = load("F_back2");
  BankerMark = load(simplified ? "F_masters" : "F_master");
  HeadFrame = load("F_Head");
  SmallPieces = load("F_Chess");
  BigPieces = load("F_ChessB");
  FaceDown = load("F_ChessC");
  FaceDownLeft = load("F_ChessL");
  FaceDownRight = load("F_ChessR");
  Heads = LoadFourSeatPortraits();
  // Portraits are drawn from index 1 to 18, so entry 0 is free to hold the back of seat 3's
  // pieces.
  Heads[0] = load("F_ChessU");
  // Pieces 1 to 7 lie in the sheet's upper row and 8 to 14 in the lower; the large sheet repeats
  // this 14 entries later. Piece 9 has k = 2: small {43, 47, 86, 93}, and large at index 23 {86,
  // 94, 172, 187}.
  for (std::int32_t k = 1; k <= 7; ++k) {
    PieceRects[static_cast<std::size_t>(k)] = PixelRect{43 * (k - 1), 0, 43 * k, 47};
    PieceRects[static_cast<std::size_t>(k + 7)] = PixelRect{43 * (k - 1), 47, 43 * k, 93};
    PieceRects[static_cast<std::size_t>(k + 14)] = PixelRect{86 * (k - 1), 0, 86 * k, 94};
    PieceRects[static_cast<std::size_t>(k + 21)] = PixelRect{86 * (k - 1), 94, 86 * k, 187};
  }
  ShuffleAni = std::make_unique<TOrb_Ani>(archive, "A_wash", 6, 1);
  ShuffleAni->EndMode = 2;
  // The end of this animation moves the table on from shuffling to dealing.
  ShuffleAni->OnEnd = [this] { ShuffleEnded(); };
  for (std::int32_t s = 1; s <= 4; ++s) {
    ArrowAnis[static_cast<std::size_t>(s)] = std::make_unique<TOrb_Ani>(archive, "A_Arr" + std::to_string(s), 8, 1);
    ArrowAnis[static_cast<std::size_t>(s)]->EndMode = 1;
  }
  WinAni = std::make_unique<TOrb_Ani>(archive, "A_fu", 4, 1);
  FeedAni = std::make_unique<TOrb_Ani>(archive, "A_Gun", 4, 1);
  Countdown = std::make_unique<TOrb_Num>(0);
  Countdown->SetBounds(X + 267, Y + 243, 55, 55);
  Countdown->OnZero = [this] { TurnTimeout(); };

  LeaveYes = MakeFourSeatButton(archive, "Btn_LYes", false, X + 189, Y + 230, 70, 34, [this] { ConfirmLeave(); });
  LeaveNo = MakeFourSeatButton(archive, "Btn_LNO", false, X + 275, Y + 230, 70, 34, [this] { CancelLeave(); });
  PlaceLeaveDialog(LeaveYes.get(), LeaveNo.get());
  // The form's buttons look up the running table when pressed, so the form keeps no pointer to
  // this one.
  if (!ChessMjScoreForm()) {
    auto form = std::make_unique<TOrb_ScoreForm>();
    form->SetBounds(X + 82, Y + 108, 370, 270);
    form->CreateButtons();
    ChessMjScoreForm() = std::move(form);
  }
  auto feeling = std::make_unique<TOrb_Feeling>(1);
  feeling->PlaceButtons(X + 416, Y + 419, 50, 50);
  feeling->OnSelect = [this](std::int32_t emote) { SendEmote(emote); };
  OrbFeeling() = std::move(feeling);
  BankerSeat = 0;
  TurnSeat = 0;
  // Reset touches the animations, so it must come after they are made. TurnSeat is zeroed first
  // because Reset uses it as an index. BankerSeat is set here and not in Reset, so the banker's
  // mark lasts through a reshuffle until the server names another.
  Reset();
}

TOrb_ChessMJ::~TOrb_ChessMJ() = default;

// The score form sits in a static and would otherwise outlast the table.
void TOrb_ChessMJ::Destroy() {
  FreeOrbGameGlobals();
  ChessMjScoreForm().reset();
}

// Gives -1 for an id not at this table. Some callers stop there, others turn it into 0 for nobody;
// it must not be used as an index unchecked.
std::int32_t TOrb_ChessMJ::SeatOfId(std::int32_t id) const {
  for (std::int32_t s = 1; s <= 4; ++s)
    if (Seats[static_cast<std::size_t>(s)].Id == id) return s;
  return -1;
}

// Slots 1 to 4 are the sorted hand, 5 is the piece just taken. Any other number gives null.
TOrb_ChessMjSlot* TOrb_ChessMJ::OwnSlot(std::int32_t slot) {
  TOrb_ChessMjMan& own = Seats[1];
  if (slot >= 1 && slot <= 4) return &own.Hand[static_cast<std::size_t>(slot - 1)];
  return slot == 5 ? &own.Fifth : nullptr;
}

// Clears one round but keeps the seats' ids, names, chips and stakes, which arrive with the
// seating and chips messages. LayoutSeats empties every piece and also puts a lifted piece's box
// back, matching the cleared Lifted flags.
void TOrb_ChessMJ::Reset() {
  Lifted = LiftedSlot = SelectedSlot = MyTurn = ShowLastDiscard = State = Claimed = 0;
  WinAni->Playing = 0;
  FeedAni->Playing = 0;
  Discards = {};
  DiscardCount = 0;
  WallCount = kMjDealtWall;
  // The old arrow is found through TurnSeat, so it has to stop before TurnSeat is cleared.
  if (TurnSeat >= 1 && TurnSeat <= 4) ArrowAnis[TurnSeat]->Playing = 0;
  TurnSeat = 0;
  LastDiscard = 0;
  LayoutSeats();
  if (OrbLeaveDialog()) OrbLeaveDialog()->Visible = 0;
}

// Each seat's row runs in its own direction: seat 1 to the right, 2 up, 3 to the left, 4 down. The
// fifth place stands 18 pixels apart: for seat 1 the hand starts at px + 80, 125, 170 and 215, and
// the fifth at 80 + 180 + 18 = 278. Calling this also wipes the pieces.
void TOrb_ChessMJ::LayoutSeats() {
  for (std::int32_t s = 1; s <= 4; ++s) {
    TOrb_ChessMjMan& man = Seats[static_cast<std::size_t>(s)];
    const FourSeatPoint p = SeatPointMj(s);
    const std::int32_t px = X + p.x, py = Y + p.y;
    man.HeadRect = PixelRect{px + 5, py + 26, px + 65, py + 86};
    man.PlateRect = PixelRect{px, py, px + 40, py + 25};
    man.HeadHover = man.PlateHover = 0;
    for (std::int32_t j = 0; j <= 4; ++j) {
      const std::int32_t step = j == 4 ? 18 : 0;
      std::int32_t x = 0, y = 0;
      switch (s) {
        case 1: x = px + 80 + 45 * j + step, y = py + 3; break;
        case 2: x = px, y = py - 56 - 47 * j - step; break;
        case 3: x = px - 71 - 45 * j - step, y = py + 27; break;
        default: x = px + 28, y = py + 108 + 47 * j + step; break;
      }
      TOrb_ChessMjSlot& slot = j == 4 ? man.Fifth : man.Hand[static_cast<std::size_t>(j)];
      slot.Piece = 0;
      slot.Rect = PixelRect{x, y, x + kMjSlotW, y + kMjSlotH};
    }
  }
}

// A selection sort that swaps the pieces and not the slots, because each slot's rectangle belongs
// to its place on the table. Empty places, being 0, come first.
void TOrb_ChessMJ::SortHand(std::int32_t seat) {
  if (seat < 1 || seat > 4) return;
  auto& hand = Seats[static_cast<std::size_t>(seat)].Hand;
  for (std::size_t b = 0; b < 4; ++b) {
    std::size_t best = b;
    for (std::size_t i = b + 1; i < 4; ++i)
      if (hand[i].Piece < hand[best].Piece) best = i;
    if (best != b) std::swap(hand[b].Piece, hand[best].Piece);
  }
}

// Tells whether the own four pieces and c make a set of three and a pair. A set is one of the
// kGroups rows or three alike of 7 or 14; a pair is two alike, or 1 with 8. The steps look for the
// set first, then settle what the other two pieces are. It works on the hand as stored, so c must
// not be in the hand already.
bool TOrb_ChessMJ::IsWinningHand(std::uint8_t c) const {
  const auto& hand = Seats[1].Hand;
  const std::array<std::uint8_t, 5> five = {hand[0].Piece, hand[1].Piece, hand[2].Piece, hand[3].Piece, c};
  std::array<bool, 15> in{};
  for (const std::uint8_t v : five)
    if (ValidMjPiece(v)) in[v] = true;
  // Counts distinct pieces, not pieces: 4, 5, 6, 9, 9 gives 4 and 7, 7, 7, 2, 2 gives 2. The last
  // tests rely on these numbers.
  const int members = static_cast<int>(std::count(in.begin(), in.end(), true));
  static constexpr std::uint8_t kGroups[5][3] = {{0, 0, 0}, {1, 2, 3}, {8, 9, 10}, {4, 5, 6}, {11, 12, 13}};
  int setGroup = 0;
  enum { kNone, kPartial, kFull } setKind = kNone;
  // A whole group ends the search. Two of three is just noted, and without a full set later it
  // does not win.
  for (int k = 1; k <= 4; ++k) {
    int n = 0;
    for (const std::uint8_t g : kGroups[k]) n += in[g] ? 1 : 0;
    if (n == 3) {
      setGroup = k;
      setKind = kFull;
      break;
    }
    if (n == 2) {
      setGroup = k;
      setKind = kPartial;
    }
  }
  bool soldierPair = false;
  // Five pieces can hold a pair of 7 and three of 14. The pair is met first, before the set is
  // known, so it is remembered and tested again after the loop: 7, 7, 14, 14, 14 wins there. Four
  // alike leave a single piece and lose; five alike win.
  for (const std::uint8_t s : {std::uint8_t{7}, std::uint8_t{14}}) {
    const auto n = std::count(five.begin(), five.end(), s);
    if (n == 2) {
      if (setKind == kFull) return true;
      soldierPair = true;
    } else if (n == 3) {
      setKind = kFull;
    } else if (n == 4) {
      return false;
    } else if (n == 5) {
      return true;
    }
  }
  if (soldierPair && setKind == kFull) return true;
  if (setKind != kFull) return false;
  const auto inSetGroup = [&](std::uint8_t v) {
    return setGroup != 0 && std::find(std::begin(kGroups[setGroup]), std::end(kGroups[setGroup]), v) !=
                                std::end(kGroups[setGroup]);
  };
  // 1 and 8 form the pair, unless the set is group 1 or 2 and has already used one of them. With
  // 4, 5, 6, 1, 8 the set is group 3, so the hand wins.
  if (in[1] && in[8]) return setGroup != 1 && setGroup != 2;
  // A group and a pair of another piece give four distinct pieces. 4, 5, 6, 9, 9 wins, as 9 is
  // outside the group; 4, 5, 6, 6, 9 does not, as the doubled 6 belongs to the set and 9 stands
  // alone.
  if (members == 4) {
    if (setGroup == 0) return false;
    for (std::size_t i = 0; i < 4; ++i)
      if (hand[i].Piece == c) return !inSetGroup(c);
    for (std::size_t i = 0; i < 4; ++i)
      for (std::size_t j = i + 1; j < 4; ++j)
        if (hand[i].Piece == hand[j].Piece) return !inSetGroup(hand[i].Piece);
    return false;
  }
  // What is left is three alike of 7 or 14, and two distinct pieces in all mean that the other two
  // are a pair, as in 7, 7, 7, 2, 2.
  return members == 2;
}

// --- input ---

void TOrb_ChessMJ::MouseDown(platform::MouseButton button, platform::ShiftState, std::int32_t x, std::int32_t y) {
  if (button != platform::MouseButton::mbLeft) return;
  // The shared table controls get the press first, so one they take does not also discard a piece.
  if (Tqe_MenuHandler* menu = MenuHandler(); menu != nullptr && PressTableKit(menu->Hit)) return;
  if (MyTurn == 0) return;
  for (std::int32_t slot = 1; slot <= 4; ++slot)
    if (InTableRect(Seats[1].Hand[static_cast<std::size_t>(slot - 1)].Rect, x, y)) return ClickPiece(slot);
  if (InTableRect(Seats[1].Fifth.Rect, x, y)) ClickPiece(5);
}

// Lifting moves just the top edge by 10, so the box grows upwards and the pointer that raised the
// piece stays inside it. One piece at a time is up: leaving it lowers it and returns, and a
// neighbour rises on the next move. This also works outside the own turn.
void TOrb_ChessMJ::MouseMove(platform::ShiftState, std::int32_t x, std::int32_t y) {
  if (Lifted != 0) {
    TOrb_ChessMjSlot* slot = OwnSlot(LiftedSlot);
    if (slot != nullptr && InTableRect(slot->Rect, x, y)) return;
    if (slot != nullptr) slot->Rect.top += kMjLift;
    Lifted = LiftedSlot = 0;
    return;
  }
  for (std::int32_t s = 1; s <= 5; ++s) {
    TOrb_ChessMjSlot* slot = OwnSlot(s);
    if (!InTableRect(slot->Rect, x, y)) continue;
    slot->Rect.top -= kMjLift;
    Lifted = 1;
    LiftedSlot = static_cast<std::uint8_t>(s);
    return;
  }
}

// Discards the piece in a slot. It needs a filled fifth place, that is, a piece already taken this
// turn. Nothing leaves the hand here: SelectedSlot is kept until the server's discard message
// comes back, when OnDiscard closes the gap.
void TOrb_ChessMJ::ClickPiece(std::int32_t slot) {
  if (MyTurn == 0) return;
  TOrb_ChessMjSlot* chosen = OwnSlot(slot);
  if (chosen == nullptr) return;
  SelectedSlot = static_cast<std::uint8_t>(slot);
  if (Seats[1].Fifth.Piece == 0 || !ValidMjPiece(chosen->Piece)) return;
  SendFourSeatRequest(kMjSubDiscard, Bytes{static_cast<char>(T()), static_cast<char>(chosen->Piece)});
  // Cleared at once so that a second click, or the countdown, cannot send another discard.
  MyTurn = 0;
  Countdown->Running = 0;
}

void TOrb_ChessMJ::SendAction(std::uint8_t action) const {
  SendFourSeatRequest(kMjSubAction, Bytes{static_cast<char>(T()), static_cast<char>(action)});
}

// Taking is allowed while the fifth place is still empty. MyTurn stays set, because the same turn
// goes on to the discard; OnPieceDrawn starts the countdown again once the piece is here.
void TOrb_ChessMJ::SendEat() {
  if (MyTurn == 0 || Seats[1].Fifth.Piece != 0) return;
  SendAction(kMjEat);
  Countdown->Running = 0;
}

void TOrb_ChessMJ::SendGet() {
  if (MyTurn == 0 || Seats[1].Fifth.Piece != 0) return;
  SendAction(kMjDraw);
  Countdown->Running = 0;
}

void TOrb_ChessMJ::LeaveClick() {
  if (OrbLeaveDialog()) OrbLeaveDialog()->Show();
  Notice("现在离开会损失一底筹码，选择离开则扣除一底筹码"_gbk);
}

void TOrb_ChessMJ::ConfirmLeave() {
  SendAction(kMjLeave);
  SendLeaveRoom();
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
}

void TOrb_ChessMJ::CancelLeave() {
  if (OrbLeaveDialog()) OrbLeaveDialog()->Visible = 0;
}

// Plays the turn on for an idle player: with a piece in the fifth place that piece is discarded,
// otherwise one is drawn from the wall.
void TOrb_ChessMJ::TurnTimeout() {
  if (MyTurn == 0) return;
  if (Seats[1].Fifth.Piece != 0) return ClickPiece(5);
  SendGet();
}

// Shown at once for the own seat; OnEmote passes over seat 1, so it does not play twice.
void TOrb_ChessMJ::SendEmote(std::int32_t emote) {
  SendFourSeatRequest(kMjSubEmote, Bytes{static_cast<char>(T()), static_cast<char>(emote)});
  if (OrbFeeling()) OrbFeeling()->Play(1, emote);
}

// Starts the dealing from a full wall; Tick then takes the pieces off one by one.
void TOrb_ChessMJ::ShuffleEnded() {
  State = 2;
  WallCount = kMjFullWall;
  StepTick = FrameClock;
}

// --- the server's bodies ---

void TOrb_ChessMJ::OnSeating(std::string_view body) {
  // Four ids (16), turn time (4), currency (1), two stakes (8) and the table (1) make 30 bytes.
  // The offsets checked next are those of the seven four-byte values, so a change to the layout
  // must change both.
  constexpr std::size_t kSize = 30;
  CheckNotNegative(body, kSize, {0, 4, 8, 12, 16, 21, 25});
  const FixedRecords records = CountRecords(body, kSize);
  for (std::size_t r = 0; r < records.whole; ++r) {
    BodyCursor in(body.substr(r * kSize, kSize));
    std::array<std::int32_t, 4> ids{};
    for (std::int32_t& id : ids) id = ReadPlayerId(in);
    const std::int32_t turnTime = ReadAmount(in);
    const std::uint8_t currency = in.Byte();
    const std::int32_t base = ReadAmount(in), perTai = ReadAmount(in);
    const std::uint8_t table = in.Byte();
    const auto seats = RotateSeats(ids, FourSeatOwnId());
    // A record that cannot be turned so that the own player sits first is skipped whole, before
    // any field of the table is written.
    if (!seats) continue;
    for (std::size_t s = 0; s < 4; ++s) Seats[s + 1].Id = (*seats)[s];
    TurnTime = turnTime;
    CurrencyKind = currency;
    BaseStake = base;
    StakePerTai = perTai;
    TableNumber = table;
    LookUpSeatPlayers(*seats, [this](std::size_t s, const Tqe_Player& player) {
      Seats[s].Name = player.GetName();
      Seats[s].HeadIndex = FourSeatPortrait(player.Appearance);
    });
  }
  if (records.cut) ReportCutRecord("seating");
}

void TOrb_ChessMJ::OnShuffle() {
  // Reset sets State to 0, so it has to run before the state is set.
  Reset();
  State = 1;
  if (ShuffleAni->Playing == 0) ShuffleAni->Play(X + 82, Y + 108, 150, 900);
}

// With several records the last one counts. An id not at the table gives seat 0, and DrawTable
// then shows no mark.
void TOrb_ChessMJ::OnBanker(std::string_view body) {
  CheckNotNegative(body, 4, {0});
  BodyCursor in(body);
  while (in.Remaining() >= 4) BankerSeat = std::max(0, SeatOfId(ReadPlayerId(in)));
  if (in.Remaining() > 0) ReportCutRecord("banker");
}

void TOrb_ChessMJ::OnChips(std::string_view body) {
  ForEachIdRecord(body, 4, true, "chips", [this](std::int32_t id, std::string_view chips) {
    const std::int32_t seat = SeatOfId(id);
    if (seat < 0) return false;
    Seats[static_cast<std::size_t>(seat)].Chips = std::to_string(DWordOf(chips));
    return true;
  });
}

// Brings the real pieces and goes straight to play, cutting short a shuffle or dealing still on
// the screen. A short body fills just the places it has bytes for; a fifth byte, when there is
// one, goes to the fifth place and stays out of the sort.
void TOrb_ChessMJ::OnDeal(std::string_view body) {
  State = 3;
  ShuffleAni->Playing = 0;
  WallCount = kMjDealtWall;
  for (std::size_t i = 0; i < 4 && i < body.size(); ++i)
    Seats[1].Hand[i].Piece = StoredMjPiece(static_cast<std::uint8_t>(body[i]));
  if (body.size() >= 5) Seats[1].Fifth.Piece = StoredMjPiece(static_cast<std::uint8_t>(body[4]));
  SortHand(1);
}

void TOrb_ChessMJ::OnTurn(std::string_view body) {
  CheckNotNegative(body, 4, {0});
  BodyCursor in(body);
  while (in.Remaining() >= 4) {
    const std::int32_t seat = SeatOfId(ReadPlayerId(in));
    if (seat < 0) return;
    // The former seat's arrow stops before TurnSeat moves on, or two arrows would run together.
    if (TurnSeat >= 1 && TurnSeat <= 4) ArrowAnis[TurnSeat]->Playing = 0;
    TurnSeat = static_cast<std::uint8_t>(seat);
    const FourSeatPoint p = SeatPointMj(seat);
    constexpr FourSeatPoint kArrow[4] = {{15, -40}, {-40, 40}, {15, 90}, {71, 40}};
    const FourSeatPoint d = kArrow[seat - 1];
    ArrowAnis[TurnSeat]->Play(X + p.x + d.x, Y + p.y + d.y, 100, 0);
    MyTurn = 0;
    if (seat == 1) {
      MyTurn = 1;
      // The countdown may already run from OnPieceDrawn; it is then left alone, so the player gets
      // no extra time.
      if (Countdown->Running == 0) Countdown->Start(TurnTime);
    }
  }
  if (in.Remaining() > 0) ReportCutRecord("turn");
}

// Where the win and feed animations stand, measured from the seat's corner. The clamp keeps the
// table index valid for a seat out of range.
FourSeatPoint TOrb_ChessMJ::ResultAniPoint(std::int32_t seat) const {
  const FourSeatPoint p = SeatPointMj(std::clamp(seat, 1, 4));
  constexpr FourSeatPoint kOffsets[4] = {{155, -10}, {-10, -155}, {-155, 10}, {10, 155}};
  const FourSeatPoint d = kOffsets[std::clamp(seat, 1, 4) - 1];
  return FourSeatPoint{X + p.x + d.x, Y + p.y + d.y};
}

// A record holds the winner's id, the feeder's id, the pattern mask and the tai. An id not at the
// table becomes 0: a feeder of 0 means that nobody fed the win, so the form gets kind 1 in place
// of 2. With several records the form shows the last. A body without one whole record leaves the
// table as it was.
void TOrb_ChessMJ::OnWin(std::string_view body) {
  constexpr std::size_t kSize = 10;
  CheckNotNegative(body, kSize, {0, 4});
  const FixedRecords records = CountRecords(body, kSize);
  if (records.whole == 0) {
    if (records.cut) ReportCutRecord("win");
    return;
  }
  std::int32_t w = 0, f = 0, tai = 0;
  std::uint8_t mask = 0;
  for (std::size_t r = 0; r < records.whole; ++r) {
    BodyCursor in(body.substr(r * kSize, kSize));
    w = std::max(0, SeatOfId(ReadPlayerId(in)));
    f = std::max(0, SeatOfId(ReadPlayerId(in)));
    mask = in.Byte();
    tai = in.Byte();
    if (w != 0) {
      const FourSeatPoint at = ResultAniPoint(w);
      WinAni->Play(at.x, at.y, 200, 2000);
    }
    if (f != 0) {
      const FourSeatPoint at = ResultAniPoint(f);
      FeedAni->Play(at.x, at.y, 200, 2000);
    }
  }
  if (TOrb_ScoreForm* form = ChessMjScoreForm().get()) {
    form->ClearLines();
    if (w != 0) form->AddLine(Seats[static_cast<std::size_t>(w)].Name, "", 1);
    if (f != 0) form->AddLine(Seats[static_cast<std::size_t>(f)].Name, "", 1);
    form->SetResult(f != 0 ? 2 : 1, tai, mask);
  }
  // The round is over, so neither a click nor the countdown may act any more.
  MyTurn = 0;
  Countdown->Running = 0;
  if (records.cut) ReportCutRecord("win");
}

// Reports what a seat did: 1 takes the last discard, 2 draws from the wall, 3 is a drawn game, 4
// ends the table. The own piece itself comes separately, through OnPieceDrawn, which needs
// SelfDrawn from here to tell the two kinds of claim apart.
void TOrb_ChessMJ::OnTake(std::string_view body) {
  CheckNotNegative(body, 5, {0});
  SelfDrawn = 0;
  BodyCursor in(body);
  while (in.Remaining() >= 5) {
    const std::int32_t seat = SeatOfId(ReadPlayerId(in));
    const std::uint8_t action = in.Byte();
    if (seat < 0) return;
    TOrb_ChessMjMan& man = Seats[static_cast<std::size_t>(seat)];
    switch (action) {
      case 1:
        LastDiscard = 0;
        if (DiscardCount > 0) {
          // Discards are counted from 1, so the entry at DiscardCount is the newest; it leaves the
          // pile.
          Discards[DiscardCount] = 0;
          --DiscardCount;
        }
        // The 1 merely marks the place as filled: other seats' pieces are unknown and DrawHands
        // shows a back for any value but 0.
        if (seat != 1) man.Fifth.Piece = 1;
        break;
      case 2:
        if (WallCount > 0) --WallCount;
        if (seat == 1) SelfDrawn = 1;
        else man.Fifth.Piece = 1;
        break;
      case 3:
        if (TOrb_ScoreForm* form = ChessMjScoreForm().get()) form->SetResult(3, 0, 0);
        return;
      case 4:
        // The end frees this table once the call that got here returns.
        if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
        SendLeaveRoom();
        return;
      default:
        break;
    }
  }
  if (in.Remaining() > 0) ReportCutRecord("take");
}

// Puts the taken piece into the own fifth place and claims a win by itself when the hand is
// complete; the countdown starts only for a hand that does not win. After a claim, Claimed keeps
// it from being sent again until the next Reset. A piece outside 1 to 14 throws before anything is
// changed.
void TOrb_ChessMJ::OnPieceDrawn(std::string_view body) {
  const std::uint8_t piece = BodyCursor(body).Byte();
  if (!ValidMjPiece(piece)) throw RangeError("chess mahjong: no piece " + std::to_string(piece));
  Seats[1].Fifth.Piece = piece;
  if (Claimed != 0) return;
  if (!IsWinningHand(piece)) {
    if (Countdown->Running == 0) Countdown->Start(TurnTime);
    return;
  }
  SendAction(SelfDrawn != 0 ? kMjClaimDrawn : kMjClaimTaken);
  Claimed = 1;
}

// Each discard by a seated player is answered with one action: a claim when it completes the own
// hand, otherwise the no-win answer, which is sent for the own discard too.
void TOrb_ChessMJ::OnDiscard(std::string_view body) {
  CheckNotNegative(body, 5, {0});
  SelfDrawn = 0;
  BodyCursor in(body);
  while (in.Remaining() >= 5) {
    const std::int32_t s = SeatOfId(ReadPlayerId(in));
    const std::uint8_t piece = StoredMjPiece(in.Byte());
    if (s < 0) return;
    LastDiscard = piece;
    DiscardSeat = static_cast<std::uint8_t>(s);
    if (s == 1) {
      // The piece from the fifth place fills the gap. With a hand of 2, 4, 7, 9, a fifth 3 and
      // slot 3 chosen, the hand becomes 2, 4, 3, 9 and sorts to 2, 3, 4, 9. If the fifth itself
      // was chosen, it is just cleared.
      if (SelectedSlot >= 1 && SelectedSlot <= 4) Seats[1].Hand[SelectedSlot - 1u].Piece = Seats[1].Fifth.Piece;
      Seats[1].Fifth.Piece = 0;
      SortHand(1);
      Countdown->Running = 0;
    }
    SelectedSlot = 0;
    ShowLastDiscard = 1;
    // The count stops at 16; a further discard overwrites the last entry instead of running past
    // it.
    if (DiscardCount < kMjMaxDiscards) ++DiscardCount;
    Discards[DiscardCount] = piece;
    // Starts the second for which DrawLastDiscard shows the piece large.
    StepTick = FrameClock;
    if (s != 1) {
      Seats[static_cast<std::size_t>(s)].Fifth.Piece = 0;
      if (piece != 0 && IsWinningHand(piece)) {
        SendAction(kMjClaimTaken);
        Claimed = 1;
        return;
      }
    }
    SendAction(kMjNoWin);
  }
  if (in.Remaining() > 0) ReportCutRecord("discard");
}

// A record is an id and five pieces, the last for the fifth place. State 4 makes DrawHands show
// the other seats' pieces and lets the score form's countdown run.
void TOrb_ChessMJ::OnShowHands(std::string_view body) {
  CheckNotNegative(body, 9, {0});
  BodyCursor in(body);
  while (in.Remaining() >= 9) {
    const std::int32_t seat = SeatOfId(ReadPlayerId(in));
    const std::string_view pieces = in.Bytes(5);
    if (seat < 0) return;
    TOrb_ChessMjMan& man = Seats[static_cast<std::size_t>(seat)];
    for (std::size_t i = 0; i < 4; ++i) man.Hand[i].Piece = StoredMjPiece(static_cast<std::uint8_t>(pieces[i]));
    man.Fifth.Piece = StoredMjPiece(static_cast<std::uint8_t>(pieces[4]));
  }
  State = 4;
  if (in.Remaining() > 0) ReportCutRecord("hands");
}

void TOrb_ChessMJ::OnEmote(std::string_view body) {
  ForEachIdRecord(body, 1, false, "emote", [this](std::int32_t id, std::string_view emote) {
    const std::int32_t seat = SeatOfId(id);
    // The own emote was shown when it was sent.
    if (seat < 2) return false;
    if (OrbFeeling()) OrbFeeling()->Play(seat, static_cast<std::uint8_t>(emote[0]));
    return true;
  });
}

void TOrb_ChessMJ::OnLeaveNotice(std::string_view body) {
  SeatPlayerLeftNotice(body, [](std::int32_t id) -> const Bytes* {
    // The table is looked up again inside the callback. The pointer returned refers to the seat's
    // own name, and null means that the id has no seat here.
    const TOrb_ChessMJ* table = RunningChessMahjong();
    const std::int32_t seat = table != nullptr ? table->SeatOfId(id) : -1;
    return seat > 0 ? &table->Seats[static_cast<std::size_t>(seat)].Name : nullptr;
  });
}

// --- frames ---

void TOrb_ChessMJ::Tick() {
  switch (State) {
    case 2:
      // The wall falls by one about every 150 ms. From 32 that takes 16 steps, and the step after
      // tells the server that the dealing has been shown. Just one piece goes per frame, so a late
      // frame slows the dealing and skips nothing.
      if (FrameClock - StepTick > kMjDealStepMs) {
        StepTick = FrameClock;
        if (WallCount <= kMjDealtWall) {
          SendFourSeatRequest(kMjSubDealt, Bytes{static_cast<char>(T())});
          State = 3;
        } else {
          --WallCount;
        }
      }
      break;
    case 3: Countdown->Tick(); break;
    case 4:
      if (TOrb_ScoreForm* form = ChessMjScoreForm().get()) form->Tick();
      break;
    default: break;
  }
}

// Ticks first, then draws from the back to the front. The tick and the painted buttons can run
// callbacks that leave the table, hence the repeated comparison with the running game; it compares
// pointers and reads nothing of the table.
void TOrb_ChessMJ::Draw() {
  Tick();
  if (RunningChessMahjong() != this) return;  // the tick left the table
  DrawTable();
  Tqe_MenuHandler* menu = MenuHandler();
  ShuffleAni->Step();
  if (menu != nullptr) {
    EatButton->PaintAndHitTest(*menu);
    GetButton->PaintAndHitTest(*menu);
    LeaveButton->PaintAndHitTest(*menu);
  }
  if (RunningChessMahjong() != this) return;
  for (std::size_t s = 1; s <= 4; ++s) ArrowAnis[s]->Step();
  if (menu != nullptr) Countdown->Paint(*menu);
  if (menu != nullptr && ChessMjScoreForm()) ChessMjScoreForm()->Paint(*menu);
  if (RunningChessMahjong() != this) return;
  WinAni->Step();
  FeedAni->Step();
  if (menu != nullptr && OrbFeeling()) OrbFeeling()->Paint(*menu);
  if (menu != nullptr && OrbLeaveDialog()) OrbLeaveDialog()->Paint(*menu);
  if (RunningChessMahjong() != this || menu == nullptr) return;
  for (std::size_t s = 1; s <= 4; ++s) {
    // Worked out last, so the hints drawn in DrawTable use the hover of the frame before.
    Seats[s].HeadHover = InTableRect(Seats[s].HeadRect, menu->MouseX, menu->MouseY);
    Seats[s].PlateHover = InTableRect(Seats[s].PlateRect, menu->MouseX, menu->MouseY);
  }
}

void TOrb_ChessMJ::DrawTable() {
  DrawTablePicture(TablePicture.get(), X, Y);
  DrawTablePicture(CentrePicture.get(), X + 82, Y + 108);
  for (std::int32_t s = 1; s <= 4; ++s) {
    const TOrb_ChessMjMan& man = Seats[static_cast<std::size_t>(s)];
    const FourSeatPoint p = SeatPointMj(s);
    DrawTablePicture(HeadFrame.get(), X + p.x, Y + p.y);
    if (man.HeadIndex >= 1 && man.HeadIndex <= 18)
      DrawTablePicture(Heads[static_cast<std::size_t>(man.HeadIndex)].get(), man.HeadRect.left, man.HeadRect.top);
  }
  if (BankerSeat >= 1 && BankerSeat <= 4) {
    const FourSeatPoint b = SeatPointMj(BankerSeat);
    DrawTablePicture(BankerMark.get(), X + b.x + 42, Y + b.y - 2);
  }
  switch (State) {
    case 2: DrawDealing(); break;
    case 3:
      DrawHands();
      DrawWall();
      DrawDiscards();
      if (ShowLastDiscard != 0) DrawLastDiscard();
      break;
    case 4:
    case 5:
      DrawHands();
      DrawWall();
      DrawDiscards();
      break;
    default: break;
  }
  const Tqe_MenuHandler* menu = MenuHandler();
  // Hints wait until the mouse has rested for longer than the delay.
  if (menu == nullptr || FrameClock - menu->LastMoveTick <= kHintDelayMs) return;
  for (std::int32_t s = 1; s <= 4; ++s) {
    if (Seats[static_cast<std::size_t>(s)].HeadHover != 0) DrawNameHint(s);
    if (Seats[static_cast<std::size_t>(s)].PlateHover != 0) DrawChipsHint(s);
  }
}

void TOrb_ChessMJ::DrawHands() {
  const auto small = [this](std::uint8_t piece, const PixelRect& at) {
    if (ValidMjPiece(piece)) DrawTablePicturePart(SmallPieces.get(), at.left, at.top, PieceRects[piece]);
  };
  const TOrb_ChessMjMan& own = Seats[1];
  for (const TOrb_ChessMjSlot& slot : own.Hand) {
    // An own place without a known piece shows a back instead of staying empty.
    if (ValidMjPiece(slot.Piece)) small(slot.Piece, slot.Rect);
    else DrawTablePicture(FaceDown.get(), slot.Rect.left, slot.Rect.top);
  }
  small(own.Fifth.Piece, own.Fifth.Rect);
  // Indexed by seat, as each side of the table sees the backs at its own angle. Seat 1 has none
  // here, because its hand is drawn above.
  const Tqe_Mem8bit* backs[5] = {nullptr, nullptr, FaceDownRight.get(), Heads[0].get(), FaceDownLeft.get()};
  for (std::size_t s = 2; s <= 4; ++s) {
    const TOrb_ChessMjMan& man = Seats[s];
    if (State == 4) {
      for (const TOrb_ChessMjSlot& slot : man.Hand) small(slot.Piece, slot.Rect);
      small(man.Fifth.Piece, man.Fifth.Rect);
      continue;
    }
    for (const TOrb_ChessMjSlot& slot : man.Hand) DrawTablePicture(backs[s], slot.Rect.left, slot.Rect.top);
    if (man.Fifth.Piece != 0) DrawTablePicture(backs[s], man.Fifth.Rect.left, man.Fifth.Rect.top);
  }
}

// Two rows of eight stacks, two pieces high. The odd piece lies below and the even one is drawn
// over it, 10 pixels higher. Piece 5 is at (180, 162), 6 at (180, 152), and 18 starts the second
// row at (94, 263). The halving must stay an integer division, or the pairs would not share an x.
void TOrb_ChessMJ::DrawWall() {
  for (std::int32_t i = 1; i <= WallCount && i <= kMjFullWall; ++i) {
    const std::int32_t x = 94 + 43 * ((i <= 16 ? i - 1 : i - 17) / 2);
    const std::int32_t y = (i % 2 == 1 ? 162 : 152) + (i > 16 ? 111 : 0);
    DrawTablePicture(FaceDown.get(), X + x, Y + y);
  }
}

void TOrb_ChessMJ::DrawDiscards() {
  for (std::int32_t i = 0; i < DiscardCount; ++i) {
    // The newest piece is left out while DrawLastDiscard shows it large, so it is not seen twice.
    if (ShowLastDiscard != 0 && i == DiscardCount - 1) continue;
    const std::int32_t piece = Discards[static_cast<std::size_t>(i + 1)];
    if (piece < 1 || piece > 14) continue;
    // Eight to a row: the tenth discard has i = 9 and lies at x = 94 + 43 = 137, y = 286.
    DrawTablePicturePart(SmallPieces.get(), X + 94 + 43 * (i % 8), Y + (i < 8 ? 220 : 286),
                    PieceRects[static_cast<std::size_t>(piece)]);
  }
}

void TOrb_ChessMJ::DrawLastDiscard() {
  if (DiscardCount > kMjMaxDiscards) return;
  if (LastDiscard >= 1 && LastDiscard <= 14 && DiscardSeat >= 1 && DiscardSeat <= 4) {
    constexpr FourSeatPoint kBig[4] = {{224, 284}, {366, 196}, {224, 108}, {82, 196}};
    const FourSeatPoint at = kBig[DiscardSeat - 1];
    // The large pictures follow the 14 small ones in PieceRects, hence the 14 added.
    DrawTablePicturePart(BigPieces.get(), X + at.x, Y + at.y, PieceRects[static_cast<std::size_t>(LastDiscard + 14)]);
  }
  // After a second the piece joins the others in DrawDiscards.
  if (FrameClock - StepTick > kMjLastDiscardMs) ShowLastDiscard = 0;
}

// Works out the hands from the wall alone, filling seat 1 first and then the next. With 26 left, 6
// are dealt: seat 1 shows 4, seat 2 shows 2, and seat 3 gets 6 - 8 = -2, for which the loop does
// not run. Only backs are drawn, as the pieces come later with OnDeal.
void TOrb_ChessMJ::DrawDealing() {
  DrawWall();
  const std::int32_t dealt = kMjFullWall - WallCount;
  const Tqe_Mem8bit* backs[5] = {nullptr, FaceDown.get(), FaceDownRight.get(), Heads[0].get(), FaceDownLeft.get()};
  for (std::size_t s = 1; s <= 4; ++s) {
    const std::int32_t shown = std::min(dealt - 4 * static_cast<std::int32_t>(s - 1), 4);
    for (std::int32_t j = 0; j < shown; ++j) {
      const PixelRect& r = Seats[s].Hand[static_cast<std::size_t>(j)].Rect;
      DrawTablePicture(backs[s], r.left, r.top);
    }
  }
}

void TOrb_ChessMJ::DrawNameHint(std::int32_t seat) {
  const TOrb_ChessMjMan& man = Seats[static_cast<std::size_t>(seat)];
  DrawTableHint(man.HeadRect.left, man.HeadRect.top, man.Name);
}

void TOrb_ChessMJ::DrawChipsHint(std::int32_t seat) {
  const TOrb_ChessMjMan& man = Seats[static_cast<std::size_t>(seat)];
  DrawTableHint(man.PlateRect.left, man.PlateRect.top, ChipsHintText(CurrencyKind, man.Chips));
}

// --- message 184 ---

void HandleChessMahjongReply(std::uint8_t subCode, std::string_view body) {
  TOrb_ChessMJ* table = RunningChessMahjong();
  // A reply that arrives after the table was left is dropped.
  if (table == nullptr) return;
  // Lives until this function returns, so it spans the whole handling of the body, including
  // replies that end the game.
  MiniGameCall call;
  switch (subCode) {
    case 186: return table->OnSeating(body);
    case 187: return table->OnShuffle();
    case 188: return table->OnBanker(body);
    case 189: return table->OnChips(body);
    case 190: return table->OnDeal(body);
    case 191: return table->OnTurn(body);
    case 192: return table->OnWin(body);
    case 193: return table->OnTake(body);
    case 194: return table->OnPieceDrawn(body);
    case 195: return table->OnDiscard(body);
    case 196: return table->OnShowHands(body);
    case 197: return table->OnEmote(body);
    default: return;
  }
}

}  // namespace xv
