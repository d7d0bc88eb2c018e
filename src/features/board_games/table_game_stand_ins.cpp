/*
 * Handles leaving a game table and keeps the state of a chess game as server messages arrive. The
 * leave path sends its messages first and ends the running game last. The chess handlers only
 * record moves, clocks and results in fields, taking the seats from the scene's room players and
 * the times from FrameClock. FirstSeat decides how incoming points and clock pairs map to the own
 * side, so it must be right before a move or clock message is handled.
 */
#include "features/board_games/table_game_stand_ins.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/text_tables_games.h"
#include "messages/family_common.h"
#include "ui/game_clock.h"
#include "ui/tb_sgame_kit.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/mini_game_host_state.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kLeaveTable = 0xBE, kLeaveRoom = 0x16;

std::uint32_t OwnCharacterId() {
  if (const Tqe_Role* role = Role()) return role->OwnId;
  const Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->OwnId : 0;
}

// Gives no value without a scene or for a seat past the room's list; NameOf turns that into an
// empty name.
std::optional<std::int32_t> SeatPlayer(std::size_t seat) {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  if (scene == nullptr || seat >= scene->RoomPlayers.size()) return std::nullopt;
  return scene->RoomPlayers[seat];
}

Bytes NameOf(std::optional<std::int32_t> id) { return id ? KnownPlayerName(*id).value_or(Bytes()) : Bytes(); }

}  // namespace

// Without a sender nothing goes out, but LeaveGameTable still ends the game. Without a scene the
// table number is sent as 0.
void SendTableLeaveMessages() {
  Tqe_StageCtrl* stage = StageCtrl();
  Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr;
  if (sender == nullptr) return;
  const Tqe_SceneCtrl* scene = SceneCtrl();
  const char table = static_cast<char>(scene != nullptr ? scene->RoomTable : 0);
  sender->SendTableGameCommand(kLeaveTable, Bytes{table, 3});
  sender->SendTableGameCommand(kLeaveRoom, Bytes{5, 0});
}

void LeaveGameTable() {
  SendTableLeaveMessages();
  // The end frees the game once the call that got here returns; nothing is touched after it.
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
}

// The name is copied into the line and shown before `leave` runs, because ownName and otherName
// may point into the game that `leave` ends. An empty name falls back to the player table, and a
// reason other than 1 or 2 shows the name alone.
void TablePlayerLeftNotice(std::string_view body, const Bytes* ownName, const Bytes* otherName,
                           const std::function<void()>& leave) {
  BodyCursor in(body);
  in.Byte();
  const auto id = static_cast<std::int32_t>(in.DWord());
  const std::uint8_t reason = in.Byte();
  Bytes line;
  const bool own = static_cast<std::uint32_t>(id) == OwnCharacterId();
  if (const Bytes* known = own ? ownName : otherName) line = *known;
  if (line.empty()) line = KnownPlayerName(id).value_or(Bytes());
  if (reason == 1) line += "筹码不足，无法进行游戏..."_gbk;
  if (reason == 2) line += "离开游戏"_gbk;
  Notice(line);
  if (leave) leave();
}

// --- the least tables ---

void LeastTableGame::Destroy() { FreeSGameMsgForm(); }

void LeastTableGame::Draw() { DrawMiniGamePlaceholder(number_); }

void LeastTableGame::MouseDown(platform::MouseButton button, platform::ShiftState, std::int32_t, std::int32_t) {
  if (button == platform::MouseButton::mbLeft) LeaveGameTable();
}

// The player in seat 0 gets FirstSeat and the first turn; without a known seat 0 the player counts
// as second.
Tmir_ChessMan::Tmir_ChessMan() : LeastTableGame(kChessGameNumber) {
  CreateSGameMsgForm();
  const std::uint32_t own = OwnCharacterId();
  const auto seat0 = SeatPlayer(0);
  FirstSeat = seat0 && static_cast<std::uint32_t>(*seat0) == own ? 1 : 0;
  MyTurn = FirstSeat;
  OwnName = NameOf(SeatPlayer(FirstSeat != 0 ? 0 : 1));
  OppName = NameOf(SeatPlayer(FirstSeat != 0 ? 1 : 0));
  if (const Tqe_SceneCtrl* scene = SceneCtrl()) MinutesPerSide = scene->RoomMoveMinutes;
  OwnClockStart = OppClockStart = FrameClock;
}

void Tmir_ChessMan::OnOpponentMove(std::uint8_t piece, std::uint8_t from, std::uint8_t to, std::uint8_t captured) {
  // The second player's points are numbered from the other end, so 1 becomes 90 and 90 becomes 1.
  if (FirstSeat == 0) {
    from = static_cast<std::uint8_t>(91 - from);
    to = static_cast<std::uint8_t>(91 - to);
  }
  Points[to].Side = Points[from].Side;
  Points[from].Side = 0;
  Points[to].HasGeneral = Points[from].HasGeneral;
  Points[from].HasGeneral = 0;
  // The old mark is cleared before the new one is set, so a piece that moves twice running keeps
  // its mark.
  Pieces[LastOppPiece].Marked = 0;
  Pieces[piece].Marked = 1;
  Pieces[piece].Point = to;
  LastOppPiece = piece;
  if (captured != 0) {
    Piece& taken = Pieces[captured];
    taken.Captured = 1;
    taken.Marked = 0;
    taken.Point = 0;
  }
  MyTurn = 1;
}

void Tmir_ChessMan::OnDrawAnswer(std::uint8_t answer) {
  if (answer == 1 || answer == 2) DrawAnswerFlags[answer] = 1;
  DrawAnswerTick = FrameClock;
}

// The eight flags hold reasons 1 to 4 for the own player at 0 to 3 and for the other player at 4
// to 7: reason 2 sets flag 1 or flag 5. ResultText uses the same index to pick its text. Another
// reason still ends the game but leaves all flags clear, so the text is empty.
void Tmir_ChessMan::OnGameOver(std::int32_t player, std::uint8_t reason) {
  GameOverPlayer = player;
  GameOverReason = reason;
  GameOver = 1;
  GameOverTick = FrameClock;
  ResultFlags = {};
  DrawAnswerFlags[1] = 0;
  if (reason < 1 || reason > 4) return;
  const bool own = static_cast<std::uint32_t>(player) == OwnCharacterId();
  ResultFlags[own ? reason - 1u : reason + 3u] = 1;
  if (reason == 2) AskContinue = 0;
}

std::string_view Tmir_ChessMan::ResultText() const {
  for (std::size_t i = 0; i < ResultFlags.size(); ++i)
    if (ResultFlags[i] != 0) return BoardGameEndTexts[static_cast<int>(i)];
  return {};
}

// The pairs arrive in seat order and are swapped for the second player. Each start is set back by
// the seconds used, so FrameClock less the start gives the time spent.
void Tmir_ChessMan::OnClockSync(std::uint16_t secondsA, std::uint8_t countA, std::uint16_t secondsB,
                                std::uint8_t countB) {
  const bool ownFirst = FirstSeat != 0;
  const std::uint16_t ownSeconds = ownFirst ? secondsA : secondsB, oppSeconds = ownFirst ? secondsB : secondsA;
  OwnClockStart = FrameClock - ownSeconds * 1000u;
  OwnMoveCount = ownFirst ? countA : countB;
  OppClockStart = FrameClock - oppSeconds * 1000u;
  OppMoveCount = ownFirst ? countB : countA;
  // The frozen text shows the side that is not to move. With 10 minutes a side and 125 seconds
  // used, 475000 ms remain, shown as 7 minutes 55 seconds; an overdrawn clock stops at zero.
  const std::int32_t used = (MyTurn != 0 ? oppSeconds : ownSeconds) * 1000;
  const std::int32_t left = std::max(0, MinutesPerSide * 60000 - used);
  FrozenTimeText = std::to_string(left / 60000) + Bytes("分"_gbk) + std::to_string(left % 60000 / 1000) + Bytes("秒"_gbk);
}

void Tmir_ChessMan::NewGame(std::int32_t firstMover, std::int32_t oppCoins, std::int32_t ownCoins) {
  FirstSeat = 0;
  MyTurn = 0;
  OwnClockStart = OppClockStart = FrameClock;
  OwnMoveCount = OppMoveCount = 0;
  GameOver = DrawRequested = AskContinue = InCheck = LostFlag = 0;
  ResultFlags = {};
  DrawAnswerFlags = {};
  LastOppPiece = 1;
  OppCoins = oppCoins;
  OwnCoins = ownCoins;
  const auto seat0 = SeatPlayer(0), seat1 = SeatPlayer(1);
  // The other player is whichever of the two seats does not hold firstMover.
  const std::optional<std::int32_t> other = seat0 && *seat0 != firstMover ? seat0 : seat1;
  if (static_cast<std::uint32_t>(firstMover) == OwnCharacterId()) {
    FirstSeat = 1;
    MyTurn = 1;
    OwnName = NameOf(firstMover);
    OppName = NameOf(other);
  } else {
    OppName = NameOf(firstMover);
    OwnName = NameOf(other);
  }
}

// Without a running chess game the notice is still shown, with the name from the player table and
// nothing to leave.
void ChessPlayerLeft(std::string_view body) {
  Tmir_ChessMan* chess = RunningChess();
  TablePlayerLeftNotice(body, chess != nullptr ? &chess->OwnName : nullptr, chess != nullptr ? &chess->OppName : nullptr,
                        chess != nullptr ? std::function<void()>(LeaveGameTable) : nullptr);
}

Tmir_ChessMan* RunningChess() { return dynamic_cast<Tmir_ChessMan*>(RunningMiniGame()); }

}  // namespace xv
