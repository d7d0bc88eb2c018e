/*
 * Plays the local side of a two-player Chinese chess table. Mouse presses and releases pick up and
 * drop the own pieces and send requests, while the reply handlers and NewGame store what the
 * server says in flags, counters and clock starts. Draw turns that state into the picture, but it
 * also acts: through DrawTexts and FormatClock it can report a timeout and end the own turn, and
 * it can leave the table. Board points are kept as the own seat sees them and are flipped in
 * messages when the player has the second seat, so FirstSeat must be right before points are
 * exchanged.
 */
#include "features/board_games/chess_man.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/text_tables_games.h"
#include "features/board_games/game_room_table.h"
#include "features/board_games/tb_board_table.h"
#include "features/minigames/orb_game_kit.h"
#include "messages/family_common.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "resources/screen_pictures.h"
#include "resources/script_setting.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "ui/tb_sgame_kit.h"
#include "world/characters/qe_player.h"
#include "world/scene/mini_game_host_state.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kChessPanelColour = 0xFFFF, kChessTurnColour = 0x07FF, kChessCheckColour = 0x07E0;
constexpr std::uint16_t kChessDialogColour = 0x0841, kChessDrawAskColour = 0x0540, kChessResultColour = 0x07FF;
constexpr std::uint16_t kChessTipText = 0x0841, kChessTipBack = 0xFFE0;
constexpr std::int32_t kChessTipHeight = 19;
// Serves two waits in Draw: how long a refused draw offer stays on screen, and how long a game
// ended for reason 2 is still shown before the table is left.
constexpr std::uint32_t kChessLineMs = 5000;
constexpr std::uint32_t kChessBlinkMs = 500;

Tqe_MsgSender* ChessSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

// Empty when there is no scene or the room has no such seat, so callers can tell a missing seat
// from a player id.
std::optional<std::int32_t> ChessSeat(std::size_t seat) {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  if (scene == nullptr || seat >= scene->RoomPlayers.size()) return std::nullopt;
  return scene->RoomPlayers[seat];
}

bool IsOwn(std::int32_t id) { return static_cast<std::uint32_t>(id) == OwnCharacterId(); }

// A player's name, or `kept` when the player table does not know the id.
Bytes ChessNameOr(std::optional<std::int32_t> id, const Bytes& kept) {
  if (!id) return kept;
  return KnownPlayerName(*id).value_or(kept);
}

Bytes ChessDecimal(std::int64_t n) { return Bytes(std::to_string(n)); }

// The width handed on is what remains up to x 800, and at least 1: text at x 702 gets 98 pixels.
void ChessText(std::int32_t x, std::int32_t y, std::uint16_t colour, std::string_view text, bool large = false) {
  if (!ScreenPicturesExist() || !ChineseExists() || text.empty()) return;
  const std::int32_t width = std::max<std::int32_t>(800 - x, 1);
  if (large)
    Chinese().DrawStringLargeToPic(x, y, 0, colour, 0, width, 20, text, ScreenPic(), 1);
  else
    Chinese().DrawStringToPic(x, y, 0, colour, 0, width, 16, text, ScreenPic(), 1);
}

void ChessPicture(const std::unique_ptr<Tqe_Mem8bit>& pic, std::int32_t x, std::int32_t y) {
  if (pic && pic->Width() > 0 && ScreenPicturesExist()) ScreenPic().DrawTo(x, y, *pic, 1);
}

std::unique_ptr<Tqe_Mem8bit> ChessSheet(std::string_view name) { return LoadArchivePicture(kBoardArchive, name); }

// Simplified mode uses the same entry name with an s added, so chess2 becomes chess2s.
std::unique_ptr<Tqe_Mem8bit> ChessButtonSheet(std::string_view name) {
  std::string entry(name);
  if (IsSimplifiedMode(false)) entry += 's';
  return ChessSheet(entry);
}

// Without the picture database the result is -1, which ChessMenuDraw skips, so callers need no
// check of their own.
std::int32_t ChessMenuPicture(std::string_view name) {
  return CachePicDBExists() ? CachePicDB().PictureByName(name) : -1;
}

void ChessMenuDraw(std::int32_t number, std::int32_t x, std::int32_t y, const PixelRect* part) {
  if (number < 0 || !CachePicDBExists() || !ScreenPicturesExist()) return;
  if (part != nullptr)
    CachePicDB().DrawToPlainPicClipped(number, ScreenPic(), *part, x, y, true);
  else
    CachePicDB().DrawToPlainPic(number, ScreenPic(), x, y, true);
}

}  // namespace

// Sets up a table that waits for its first game. FirstSeat comes first because MyTurn and the
// choice of names follow from it. The side panel is not loaded here, so Draw stops after the board
// picture until LoadSidePanel has run, which NewGame sees to.
Tmir_ChessMan::Tmir_ChessMan() {
  CreateSGameMsgForm();
  const auto seat0 = ChessSeat(0), seat1 = ChessSeat(1);
  FirstSeat = seat0 && IsOwn(*seat0) ? 1 : 0;
  MyTurn = FirstSeat;
  OwnName = ChessNameOr(FirstSeat != 0 ? seat0 : seat1, {});
  OppName = ChessNameOr(FirstSeat != 0 ? seat1 : seat0, {});
  if (const Tqe_SceneCtrl* scene = SceneCtrl()) {
    TableNo = scene->RoomTable;
    MinutesPerSide = scene->RoomMoveMinutes;
  }
  ClearGameState();
  BoardPic = ChessSheet("ChessBg");
  for (std::uint8_t id = 1; id <= kChessPieceCount; ++id) {
    char entry[16];
    // The number is padded to three digits, so 7 gives chess007.
    std::snprintf(entry, sizeof entry, "chess%.3d", ChessPictureNumber(id));
    PiecePics[id] = ChessSheet(entry);
  }
  PlacePieces();
  MarkerPic = ChessSheet("chess015");
  if (IsSimplifiedMode(false)) RiverTextPic = ChessSheet("chess1");
  DrawButtonPic = ChessButtonSheet("chess2");
  ResignButtonPic = ChessButtonSheet("chess3");
  DialogPicNo = ChessMenuPicture("add004");
  YesPicNo = ChessMenuPicture("yes001");
  NoPicNo = ChessMenuPicture("yes002");
}

// Resets what a finished game leaves in the flags, counters and clocks, for the constructor and
// NewGame alike. FirstSeat, MyTurn, names and coins are not touched; the caller sets those.
// LastOppPiece goes to 1, a real piece id, because OnOpponentMove unmarks that piece even on the
// first reply.
void Tmir_ChessMan::ClearGameState() {
  OwnClockStart = OppClockStart = FrameClock;
  TimedOut = 0;
  CapturedPiece = 0;
  OwnMoveCount = OppMoveCount = 0;
  GameOver = DrawRequested = AskContinue = InCheck = LostFlag = 0;
  ResultFlags = {};
  DrawAnswerFlags = {};
  LastOppPiece = 1;
}

void Tmir_ChessMan::Destroy() { FreeSGameMsgForm(); }

// Whoever moves first takes the first seat for this game, whatever the room order is. With room
// seats 7 and 9 and first mover 9, seat 0 differs from 9, so the other player is 7; with first
// mover 7 it falls through to seat 1 and gives 9. A name that cannot be looked up keeps its
// earlier value.
void Tmir_ChessMan::NewGame(std::int32_t firstMover, std::int32_t oppCoins, std::int32_t ownCoins) {
  FirstSeat = 0;
  MyTurn = 0;
  ClearGameState();
  OppCoins = oppCoins;
  OwnCoins = ownCoins;
  const auto seat0 = ChessSeat(0), seat1 = ChessSeat(1);
  const std::optional<std::int32_t> other = seat0 && *seat0 != firstMover ? seat0 : seat1;
  if (IsOwn(firstMover)) {
    FirstSeat = 1;
    MyTurn = 1;
    OwnName = ChessNameOr(firstMover, OwnName);
    OppName = ChessNameOr(other, OppName);
  } else {
    OppName = ChessNameOr(firstMover, OppName);
    OwnName = ChessNameOr(other, OwnName);
  }
  PlacePieces();
  LoadSidePanel();
}

std::unique_ptr<Tqe_Mem8bit> Tmir_ChessMan::ChessPortrait(std::uint8_t code) {
  const Bytes name = PortraitName(code);
  if (name.empty()) return nullptr;
  return LoadArchivePicture(kOrbGameArchive, name);
}

// Gives the tooltip and portrait rectangles that MouseMove tests their values, and finally sets
// SidePanelLoaded, which lets Draw go on past the bare board.
void Tmir_ChessMan::LoadSidePanel() {
  StatusPic = LoadArchivePicture(kOrbGameArchive, "F_status");
  OwnPortrait.reset();
  if (Tqe_Player* own = PlayerOfId(static_cast<std::int32_t>(OwnCharacterId()))) OwnPortrait = ChessPortrait(own->Appearance);
  for (std::size_t seat = 0; seat < 2; ++seat) {
    const auto id = ChessSeat(seat);
    // The seat that holds an id other than the own one belongs to the opponent, so the room order
    // does not matter here.
    if (!id || IsOwn(*id)) continue;
    if (Tqe_Player* other = PlayerOfId(*id)) OppPortrait = ChessPortrait(other->Appearance);
  }
  NameTipHover = {};
  CoinTipHover = {};
  OwnStatusRect = {707, 362, 787, 378};
  OppStatusRect = {707, 23, 787, 39};
  OwnCoinTipRect = {709, 361, 784, 381};
  OppCoinTipRect = {709, 29, 784, 49};
  OwnPortraitRect = {716, 389, 781, 453};
  OppPortraitRect = {716, 49, 781, 113};
  SidePanelLoaded = true;
}

// --- input ---

void Tmir_ChessMan::MouseDown(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) {
  // An open message box or its button takes the press first and ends the handling, so the board
  // underneath does not react to the same click.
  if (Tqe_MenuHandler* menu = MenuHandler()) {
    if (auto* button = dynamic_cast<TB_SGameBtn*>(menu->Hit)) return button->MouseDown();
    if (auto* box = dynamic_cast<TB_SGameMsgForm*>(menu->Hit)) return box->Click();
  }
  // Each press that reaches the board starts without a selection; if no piece is picked below,
  // MouseUp finds 0 and returns early.
  SelectedPiece = 0;
  Tqe_MsgSender* sender = ChessSender();
  // An open question blocks the board and the buttons: a press outside yes and no does nothing.
  // The answer goes out as 1 for yes and 2 for no.
  if (DrawRequested != 0 || AskContinue != 0) {
    const bool yes = kYesRect.Holds(x, y), no = kNoRect.Holds(x, y);
    if (!yes && !no) return;
    const int answer = yes ? 1 : 2;
    if (DrawRequested != 0) {
      DrawRequested = 0;
      if (sender != nullptr) sender->SendChessCmd62(TableNo, answer);
      return;
    }
    if (sender != nullptr) sender->SendChessCmd65(TableNo, answer);
    AskContinue = 0;
    const Tqe_SceneCtrl* scene = SceneCtrl();
    // The refusal has been sent and the question closed by now, because nothing of the game may be
    // touched once LeaveTable has been called.
    if (no && scene != nullptr && scene->SceneKind == kSceneMiniGame) LeaveTable();
    return;
  }
  // Placed after the questions on purpose: the offer of another game can still be answered when
  // this one is over.
  if (GameOver != 0) return;
  if (kResignButtonRect.Holds(x, y)) {
    ResignButtonPressed = 1;
    ResignButtonHover = 0;
    if (sender != nullptr) sender->SendChessCmd63(TableNo, 1);
  } else if (kDrawButtonRect.Holds(x, y)) {
    DrawButtonPressed = 1;
    DrawButtonHover = 0;
    if (sender != nullptr) sender->SendChessCmd61(TableNo);
  }
  // The two buttons above work in the opponent's turn as well; picking a piece needs the own turn.
  if (MyTurn == 0) return;
  for (Rmir_ChessPiece& piece : Pieces) piece.Dragging = piece.Marked = 0;
  // The first seat owns ids 1 to 16 and the second 17 to 32. As the lowest id is 1, the unsigned
  // counter below can drop to 0 and end the loop without wrapping.
  const std::uint8_t first = FirstSeat != 0 ? 1 : 17;
  // Neighbouring pieces overlap by a few pixels: the higher id wins.
  for (std::uint8_t id = static_cast<std::uint8_t>(first + 15); id >= first; --id) {
    Rmir_ChessPiece& piece = Pieces[id];
    if (piece.Captured != 0 || !piece.HitRect.Holds(x, y)) continue;
    SelectedPiece = id;
    piece.Dragging = piece.Marked = 1;
    break;
  }
}

// Records what the pointer is over. Draw picks the button pictures from these flags and shows the
// tips once the mouse has rested long enough.
void Tmir_ChessMan::MouseMove(platform::ShiftState, std::int32_t x, std::int32_t y) {
  ResignButtonHover = kResignButtonRect.Holds(x, y);
  DrawButtonHover = kDrawButtonRect.Holds(x, y);
  NameTipHover = {OwnPortraitRect.Holds(x, y), OppPortraitRect.Holds(x, y)};
  CoinTipHover = {OwnCoinTipRect.Holds(x, y), OppCoinTipRect.Holds(x, y)};
}

void Tmir_ChessMan::MouseUp(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) {
  // The buttons spring back wherever the mouse is released; their requests were already sent on
  // the press.
  DrawButtonPressed = DrawButtonHover = ResignButtonPressed = ResignButtonHover = 0;
  if (SelectedPiece == 0) return;
  Rmir_ChessPiece& piece = Pieces[SelectedPiece];
  // Messages count points from the first seat, so the second seat flips its own view before
  // sending. OnOpponentMove applies the same flip to what comes in.
  const auto wire = [this](std::uint8_t p) { return FirstSeat != 0 ? p : FlipPoint(p); };
  Tqe_MsgSender* sender = ChessSender();
  if (piece.Dragging != 0) {
    for (std::uint8_t p = 1; p <= kChessPointCount; ++p) {
      if (!Points[p].HitRect.Holds(x, y)) continue;
      if (MovePiece(SelectedPiece, piece.Point, p)) {
        // Sent before SetPiecePoint puts the piece on p, because the message needs the point it
        // came from as well as the new one.
        if (sender != nullptr) sender->SendChessCmd60(TableNo, SelectedPiece, wire(piece.Point), wire(p), CapturedPiece);
        CapturedPiece = 0;
        // The turn ends locally without waiting for a reply; OnOpponentMove gives it back. A move
        // that was accepted also ends the check notice.
        MyTurn = 0;
        InCheck = 0;
        SetPiecePoint(SelectedPiece, p);
      }
      // The first point whose rectangle holds the pointer decides. If MovePiece refuses it, no
      // other point is tried and the piece is drawn at its old place again.
      break;
    }
  }
  piece.Dragging = 0;
  piece.Marked = 1;
  // Runs after any release with a piece selected, whether or not it moved. The side is 1 for ids
  // up to 16 and 2 above, and a check that is found goes out as its own message with the
  // attacker's and the general's points.
  if (const auto check = FindCheck(SelectedPiece <= 16 ? 1 : 2); check && sender != nullptr)
    sender->SendChessMove(TableNo, check->attacker, wire(check->attackerPoint), wire(check->generalPoint));
}

// --- clocks ---

Bytes Tmir_ChessMan::FormatRemaining(std::uint32_t elapsed) const {
  // Time beyond the limit counts as zero, which keeps the unsigned subtraction from wrapping. With
  // 5 minutes per side and 65000 ms used, 235000 ms remain and the text shows 3 minutes and 55
  // seconds.
  const std::uint32_t limit = MinutesPerSide * 60000u;
  const std::uint32_t r = elapsed > limit ? 0 : limit - elapsed;
  return ChessDecimal(r / 60000) + Bytes("分"_gbk) + ChessDecimal(r / 1000 % 60) + Bytes("秒"_gbk);
}

// More than formatting: the first call past the limit sets TimedOut, which stays set until
// ClearGameState. If it is the own turn, the timeout is handled and MyTurn cleared, so later calls
// in the same turn do not repeat it. The opponent's clock is formatted while MyTurn is 0 and thus
// sends nothing.
Bytes Tmir_ChessMan::FormatClock(std::uint32_t start) {
  const std::uint32_t elapsed = FrameClock - start;
  const std::uint32_t limit = MinutesPerSide * 60000u;
  Bytes text;
  if (elapsed > limit) {
    TimedOut = 1;
    text = FormatRemaining(limit);
  }
  if (TimedOut == 0) return FormatRemaining(elapsed);
  if (MyTurn != 0) {
    SendTimeout();
    MyTurn = 0;
  }
  return text;
}

// Uses the same command as the resign button, with 2 in place of 1 to tell a timeout from giving
// up. Nothing is sent while a question is open.
void Tmir_ChessMan::SendTimeout() {
  if (DrawRequested != 0 || AskContinue != 0) return;
  if (Tqe_MsgSender* sender = ChessSender()) sender->SendChessCmd63(TableNo, 2);
}

// --- replies ---

void Tmir_ChessMan::OnOpponentMove(std::uint8_t piece, std::uint8_t from, std::uint8_t to, std::uint8_t captured) {
  // The numbers come from a message and are used as piece and point indexes below, so a reply
  // outside the ranges is dropped whole. A captured value of 0 is allowed and means that nothing
  // was taken.
  const auto valid = [](std::uint8_t p) { return p >= 1 && p <= kChessPointCount; };
  if (piece < 1 || piece > kChessPieceCount || captured > kChessPieceCount || !valid(from) || !valid(to)) return;
  if (FirstSeat == 0) {
    from = FlipPoint(from);
    to = FlipPoint(to);
  }
  WriteMove(from, to, true);
  // Unmark first, then mark: when the opponent moves the same piece twice running, the reverse
  // order would wipe the new mark.
  Pieces[LastOppPiece].Marked = 0;
  Pieces[piece].Marked = 1;
  SetPiecePoint(piece, to);
  LastOppPiece = piece;
  if (captured != 0) TakePiece(captured);
  MyTurn = 1;
}

void Tmir_ChessMan::OnDrawAnswer(std::uint8_t answer) {
  // Other values are ignored, as the answer is the index into a three-entry array.
  if (answer == 1 || answer == 2) DrawAnswerFlags[answer] = 1;
  DrawAnswerTick = FrameClock;
}

// Stores the ending and picks one of eight result lines: 0 to 3 for reasons 1 to 4 when the named
// player is the own one, 4 to 7 when it is the opponent. Reason 2 for the opponent thus sets entry
// 5. A reason outside 1 to 4 still ends the game but shows no line.
void Tmir_ChessMan::OnGameOver(std::int32_t player, std::uint8_t reason) {
  GameOverPlayer = player;
  GameOverReason = reason;
  GameOver = 1;
  GameOverTick = FrameClock;
  ResultFlags = {};
  // The agreement would be drawn at the same height as the result line, so it gives way here.
  DrawAnswerFlags[1] = 0;
  if (reason < 1 || reason > 4) return;
  ResultFlags[IsOwn(player) ? reason - 1u : reason + 3u] = 1;
  // After reason 2 Draw leaves the table by itself, so an open question about another game is
  // withdrawn.
  if (reason == 2) AskContinue = 0;
}

std::string_view Tmir_ChessMan::ResultText() const {
  for (std::size_t i = 0; i < ResultFlags.size(); ++i)
    if (ResultFlags[i] != 0) return BoardGameEndTexts[static_cast<int>(i)];
  return {};
}

void Tmir_ChessMan::OnClockSync(std::uint16_t secondsA, std::uint8_t countA, std::uint16_t secondsB,
                                std::uint8_t countB) {
  // The A values belong to the first seat and the B values to the second.
  const bool ownFirst = FirstSeat != 0;
  const std::uint32_t ownSeconds = ownFirst ? secondsA : secondsB, oppSeconds = ownFirst ? secondsB : secondsA;
  // Used time becomes a start point in the past: 90 seconds used puts the start 90000 ms before
  // now, and FormatClock counts on from there.
  OwnClockStart = FrameClock - ownSeconds * 1000u;
  OwnMoveCount = ownFirst ? countA : countB;
  OppClockStart = FrameClock - oppSeconds * 1000u;
  OppMoveCount = ownFirst ? countB : countA;
  // The side that is not to move has a standing clock, so its text is made once here. It depends
  // on MyTurn at the time of the call.
  FrozenTimeText = FormatRemaining((MyTurn != 0 ? oppSeconds : ownSeconds) * 1000u);
}

void Tmir_ChessMan::LeaveTable() { LeaveGameTable(); }

// --- drawing ---

Tmir_ChessMan::Tip Tmir_ChessMan::NameTip(int i) const {
  const Bytes& text = i == 0 ? OwnName : OppName;
  const ChessRect& at = i == 0 ? OwnPortraitRect : OppPortraitRect;
  // Counts 8 pixels per byte, so a two-byte Chinese character takes 16, plus 4 for the margins. A
  // 12-byte name needs 100 pixels, and the tip then starts at 700 instead of 716 to stay inside
  // the 800-pixel screen.
  const auto width = static_cast<std::int32_t>(text.size()) * 8 + 4;
  const std::int32_t left = std::min(at.Left, 800 - width);
  return {{left, at.Top, left + width, at.Top + kChessTipHeight}, text};
}

Tmir_ChessMan::Tip Tmir_ChessMan::CoinTip(int i) const {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  // Stake kind 2 selects the first coin name; any other kind, or no scene, gets the second.
  const bool second = scene != nullptr && scene->RoomStakeKind == 2;
  const Bytes text = Bytes(second ? "娱乐币"_gbk : "岱川币"_gbk) + ":" + ChessDecimal(i == 0 ? OwnCoins : OppCoins);
  const ChessRect& at = i == 0 ? OwnCoinTipRect : OppCoinTipRect;
  const auto width = static_cast<std::int32_t>(text.size()) * 8 + 4;
  const std::int32_t left = std::min(at.Left, 800 - width);
  return {{left, at.Top, left + width, at.Top + kChessTipHeight}, text};
}

void Tmir_ChessMan::DrawTip(const Tip& tip) {
  if (!ScreenPicturesExist() || !ChineseExists() || tip.text.empty()) return;
  Chinese().DrawStringToPic(tip.box.Left + 2, tip.box.Top + 2, 0, kChessTipText, kChessTipBack,
                            tip.box.Right - tip.box.Left, kChessTipHeight, tip.text, ScreenPic(), 0);
}

// The buttons are drawn at the rectangles MouseDown tests, so picture and hit area move together.
// The 48 x 20 part matches the size of both rectangles.
void Tmir_ChessMan::DrawDialog(std::string_view question, bool large, std::int32_t y, std::uint16_t colour) {
  static constexpr PixelRect kButtonPart{0, 0, 48, 20};
  ChessMenuDraw(DialogPicNo, 450, 200, nullptr);
  ChessMenuDraw(YesPicNo, kYesRect.Left, kYesRect.Top, &kButtonPart);
  ChessMenuDraw(NoPicNo, kNoRect.Left, kNoRect.Top, &kButtonPart);
  ChessText(467, y, colour, question, large);
}

void Tmir_ChessMan::DrawTexts() {
  ChessText(702, 302, kChessPanelColour, Bytes("第"_gbk) + ChessDecimal(OwnMoveCount) + Bytes("手"_gbk));
  ChessText(702, 319, kChessPanelColour, "剩余时间"_gbk);
  // FormatClock may clear MyTurn on a timeout, so the test for the opponent's clock further down
  // can already see the turn as over within the same call.
  ChessText(702, 336, kChessPanelColour, MyTurn != 0 ? FormatClock(OwnClockStart) : FrozenTimeText);
  ChessText(702, 128, kChessPanelColour, Bytes("第"_gbk) + ChessDecimal(OppMoveCount) + Bytes("手"_gbk));
  ChessText(702, 145, kChessPanelColour, "剩余时间"_gbk);
  ChessText(702, 162, kChessPanelColour, MyTurn == 0 ? FormatClock(OppClockStart) : FrozenTimeText);
}

void Tmir_ChessMan::Draw() {
  ChessPicture(BoardPic, 260, 0);
  // The side panel arrives with the first game; until then the table shows the bare board.
  if (!SidePanelLoaded) return;
  ChessPicture(StatusPic, OwnStatusRect.Left, OwnStatusRect.Top);
  ChessPicture(StatusPic, OppStatusRect.Left, OppStatusRect.Top);
  ChessPicture(OwnPortrait, 716, 389);
  ChessPicture(OppPortrait, 716, 49);
  DrawTexts();
  if (MyTurn != 0) {
    BlinkWatch.Start();
    if (!BlinkWatch.Expired(kChessBlinkMs)) {
      ChessText(719, 235, kChessTurnColour, "该你啦"_gbk);
      if (InCheck != 0) ChessText(729, 448, kChessCheckColour, "将军"_gbk);
    }
  }
  if (IsSimplifiedMode(false)) ChessPicture(RiverTextPic, 292, 220);
  // The sheet holds three pictures side by side: hover at the left, idle in the middle, pressed at
  // the right. Pressed wins over hover.
  const auto button = [](const std::unique_ptr<Tqe_Mem8bit>& pic, std::int32_t y, bool pressed, bool hover) {
    if (!pic || pic->Width() <= 0 || !ScreenPicturesExist()) return;
    const PixelRect part = pressed ? PixelRect{173, 0, 258, 48} : hover ? PixelRect{0, 0, 86, 48} : PixelRect{87, 0, 172, 48};
    ScreenPic().DrawClipped(702, y, *pic, part, 1);
  };
  button(DrawButtonPic, 186, DrawButtonPressed != 0, DrawButtonHover != 0);
  button(ResignButtonPic, 250, ResignButtonPressed != 0, ResignButtonHover != 0);
  for (std::uint8_t id = 1; id <= kChessPieceCount; ++id) {
    const Rmir_ChessPiece& piece = Pieces[id];
    // A dragged piece is left out here and drawn after the loop, so that it lies above the others.
    if (piece.Captured != 0 || piece.Dragging != 0) continue;
    ChessPicture(PiecePics[id], piece.X, piece.Y);
    if (piece.Marked != 0) ChessPicture(MarkerPic, piece.X - 2, piece.Y - 4);
  }
  if (SelectedPiece != 0) {
    const Rmir_ChessPiece& piece = Pieces[SelectedPiece];
    const Tqe_MenuHandler* menu = MenuHandler();
    if (piece.Dragging != 0 && menu != nullptr) {
      // The piece hangs up and left of the pointer, and its marker keeps the 2 and 4 pixel offset
      // it has on the board.
      ChessPicture(PiecePics[SelectedPiece], menu->MouseX - 22, menu->MouseY - 24);
      ChessPicture(MarkerPic, menu->MouseX - 24, menu->MouseY - 28);
    } else if (piece.Marked != 0) {
      ChessPicture(MarkerPic, piece.X - 2, piece.Y - 4);
    }
  }
  if (DrawRequested != 0) {
    DrawDialog("要求和局..."_gbk, true, 260, kChessDrawAskColour);
    ChessText(467, 230, kChessDialogColour, OppName);
  }
  if (AskContinue != 0) DrawDialog("是否愿意继续下一盘"_gbk, false, 245, kChessDialogColour);
  if (LostFlag != 0) ChessText(313, 56, kChessResultColour, "这盘棋你输了喔! 下一盘加油"_gbk, true);
  // Centres on x 482 at 13 pixels per byte of large text: a 10-byte line starts at 417.
  const auto centred = [](std::string_view line) {
    ChessText(482 - static_cast<std::int32_t>(line.size()) * 13 / 2, 56, kChessResultColour, line, true);
  };
  if (const std::string_view line = ResultText(); !line.empty()) centred(line);
  for (int i = 1; i <= 2; ++i) {
    if (DrawAnswerFlags[static_cast<std::size_t>(i)] == 0) continue;
    // The refusal goes after a while; the agreement stays until the next game.
    if (FrameClock - DrawAnswerTick > kChessLineMs) DrawAnswerFlags[2] = 0;
    centred(DrawOfferReplies[i - 1]);
    break;
  }
  Tqe_MenuHandler* menu = MenuHandler();
  if (TB_SGameMsgForm* box = SGameMsgForm(); box != nullptr && menu != nullptr) box->PaintAndHitTest(*menu);
  // Must return at once, since the tips below would read the game after it has been left.
  if (GameOver != 0 && GameOverReason == 2 && FrameClock - GameOverTick > kChessLineMs) return LeaveTable();
  // Tips wait until the mouse has been still for the hint delay, and come last so that they cover
  // everything else.
  if (menu == nullptr || FrameClock - menu->LastMoveTick <= kHintDelayMs) return;
  for (int i = 0; i < 2; ++i) {
    if (NameTipHover[static_cast<std::size_t>(i)] != 0) DrawTip(NameTip(i));
    if (CoinTipHover[static_cast<std::size_t>(i)] != 0) DrawTip(CoinTip(i));
  }
}

// With a running game the notice gets both stored names and a callback that leaves the table;
// without one it gets null for all three.
void ChessPlayerLeft(std::string_view body) {
  Tmir_ChessMan* chess = RunningChess();
  TablePlayerLeftNotice(body, chess != nullptr ? &chess->OwnName : nullptr, chess != nullptr ? &chess->OppName : nullptr,
                        chess != nullptr ? std::function<void()>([chess] { chess->LeaveTable(); }) : nullptr);
}

// Null when the running game is of another kind, and also when none is running.
Tmir_ChessMan* RunningChess() { return dynamic_cast<Tmir_ChessMan*>(RunningMiniGame()); }

}  // namespace xv
