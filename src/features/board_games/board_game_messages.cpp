/*
 * Turns the bodies of board game replies into checked values and calls the running game's object
 * with them. A chess, Go or five-in-a-row handler first asks for its running game and drops the
 * reply when there is none, before a byte is read; then it picks the body's layout by sub code.
 * The reading helpers throw RangeError for a value outside its range, before the game method that
 * would receive it is called. The two registration functions at the end tie sub codes to handlers
 * and game numbers to the factories that build the objects.
 */
#include "features/board_games/board_game_messages.h"

#include <memory>

#include "core/body_cursor.h"
#include "core/errors.h"
#include "features/board_games/chess_man.h"
#include "features/board_games/dirt_doll_game.h"
#include "features/board_games/inner_force.h"
#include "features/board_games/kill_assassin.h"
#include "features/board_games/odd_even_game.h"
#include "features/board_games/orb_chess_mj.h"
#include "features/board_games/orb_poker.h"
#include "features/board_games/pass_river.h"
#include "features/board_games/rov_mj.h"
#include "features/board_games/rov_want_cake.h"
#include "features/board_games/game_room_table.h"
#include "features/board_games/tb_go_bang.h"
#include "features/board_games/tb_go_game.h"
#include "messages/family_common.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/mini_game_host_state.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

// The ranges include both ends. A number added to the chess, Go or five-in-a-row range also needs
// a case in its handler, whose default drops it silently.
constexpr std::uint8_t kChessFirst = 70, kChessLast = 78;
constexpr std::uint8_t kGoFirst = 100, kGoLast = 106;
constexpr std::uint8_t kGoBangFirst = 110, kGoBangLast = 114;
constexpr std::uint8_t kChessMahjongFirst = 186, kChessMahjongLast = 197;
// Lies between the chess mahjong and card ranges, so no loop over those ranges covers it and it is
// registered on its own.
constexpr std::uint8_t kPlayerLeft = 198;
constexpr std::uint8_t kCardFirst = 199, kCardLast = 206;
// The same limits as kChessPointCount and kChessPieceCount in chess_board.h, kept separately here;
// they have to stay equal.
constexpr std::uint8_t kChessPoints = 90, kChessPieces = 32;

// A number the message declares not negative.
std::uint32_t Count(BodyCursor& in) {
  // Read unsigned and tested through the sign bit: 0x7FFFFFFF is the largest number accepted,
  // 0x80000000 and above throw.
  const std::uint32_t n = in.DWord();
  if (static_cast<std::int32_t>(n) < 0) throw RangeError("board game: negative number");
  return n;
}

// The seat (0 or 1) of a seat + 1 byte.
std::uint8_t Seat(BodyCursor& in) {
  const std::uint8_t s = in.Byte();
  // Byte 1 gives seat 0 and byte 2 gives seat 1. Zero has to be refused before the subtraction,
  // which would turn it into 255.
  if (s == 0 || s > 2) throw RangeError("board game: no such seat " + std::to_string(s));
  return static_cast<std::uint8_t>(s - 1);
}

std::uint8_t Coordinate(BodyCursor& in) {
  const std::uint8_t v = in.Byte();
  // kBoardMax itself is still on the board; the byte is unsigned, so there is no lower bound to
  // test.
  if (v > kBoardMax) throw RangeError("board game: point off the board");
  return v;
}

std::uint8_t ChessPoint(BodyCursor& in) {
  const std::uint8_t p = in.Byte();
  if (p < 1 || p > kChessPoints) throw RangeError("chess: no point " + std::to_string(p));
  return p;
}

// Zero stands for no piece and passes only where the caller allows it, as for the captured piece
// of a move that took nothing.
std::uint8_t ChessPiece(BodyCursor& in, bool noneAllowed) {
  const std::uint8_t piece = in.Byte();
  if ((piece == 0 && !noneAllowed) || piece > kChessPieces) throw RangeError("chess: no piece " + std::to_string(piece));
  return piece;
}

// Go and five-in-a-row read their new game and moves alike.
template <class Game>
void NewGameReply(Game& game, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t selector = in.Byte();
  // Declarators of one declaration are evaluated left to right, so chips0 is the first number in
  // the body. Reading both inside the OnNewGame call would leave their order unspecified.
  const std::uint32_t chips0 = Count(in), chips1 = Count(in);
  game.OnNewGame(selector, chips0, chips1);
}

// Seat and point are checked before the game sees them, while the colour goes on as sent. The body
// holds seat, colour, x, y, but OnMove takes the colour last.
template <class Game>
void MoveReply(Game& game, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t seat = Seat(in);
  const std::uint8_t colour = in.Byte();
  const std::uint8_t x = Coordinate(in), y = Coordinate(in);
  game.OnMove(seat, x, y, colour);
  // The move stays when its clock part is missing.
  game.OnClock(seat, in.Word());
}

}  // namespace

void HandleGoReply(std::uint8_t subCode, std::string_view body) {
  TB_GoGame* game = RunningGoGame();
  if (game == nullptr) return;
  // Lives until the handler returns, so it spans the game method called in the return statement.
  MiniGameCall call;
  switch (subCode) {
    case 100: return NewGameReply(*game, body);
    case 101: return MoveReply(*game, body);
    case 102: return game->OnCaptured(body);
    case 103: {
      // OnPass gets the byte as sent, counted from 1, whereas MoveReply hands over the number from
      // 0 that Seat makes.
      const std::uint8_t p = BodyCursor(body).Byte();
      if (p == 0) throw RangeError("Go: pass from no seat");
      return game->OnPass(p);
    }
    case 104: return game->OnControl(body);
    case 105: return game->OnGameOver();
    case 106: return game->OnKoPoint(body);
    default: return;
  }
}

void HandleGoBangReply(std::uint8_t subCode, std::string_view body) {
  TB_GoBang* game = RunningGoBang();
  if (game == nullptr) return;
  MiniGameCall call;
  switch (subCode) {
    case 110: return NewGameReply(*game, body);
    case 111: return MoveReply(*game, body);
    case 112: {
      BodyCursor in(body);
      // OnResult gets the seat counted from 0; a byte other than 1 or 2 throws before the game is
      // told.
      return game->OnResult(Seat(in));
    }
    case 113: return game->OnControl(body);
    case 114: return game->OnGameOver();
    default: return;
  }
}

void HandleChessReply(std::uint8_t subCode, std::string_view body) {
  Tmir_ChessMan* chess = RunningChess();
  if (chess == nullptr) return;
  MiniGameCall call;
  BodyCursor in(body);
  switch (subCode) {
    case 70: {
      const std::uint8_t piece = ChessPiece(in, false);
      const std::uint8_t from = ChessPoint(in), to = ChessPoint(in);
      // The captured piece is optional: a body that ends after the two points means the same as a
      // 0 byte, a move without capture.
      const std::uint8_t captured = in.Remaining() > 0 ? ChessPiece(in, true) : 0;
      return chess->OnOpponentMove(piece, from, to, captured);
    }
    case 71: return chess->OnLost();
    case 72: return chess->OnDrawRequested();
    case 73: return chess->OnDrawAnswer(in.Byte());
    case 74: {
      // Read in a statement of its own because the order in which call arguments are evaluated is
      // unspecified, and these four bytes come before the last one.
      const auto player = static_cast<std::int32_t>(in.DWord());
      return chess->OnGameOver(player, in.Byte());
    }
    case 75: {
      // Each seat's used seconds and count, a spare byte between the two groups.
      const std::uint16_t secondsA = in.Word();
      const std::uint8_t countA = in.Byte();
      // Read only to move the cursor on; without it secondsB would start one byte early.
      in.Byte();
      const std::uint16_t secondsB = in.Word();
      const std::uint8_t countB = in.Byte();
      return chess->OnClockSync(secondsA, countA, secondsB, countB);
    }
    case 76: {
      const auto first = static_cast<std::int32_t>(in.DWord());
      const auto b = static_cast<std::int32_t>(in.DWord()), c = static_cast<std::int32_t>(in.DWord());
      const Tqe_SceneCtrl* scene = SceneCtrl();
      const Tqe_Role* role = Role();
      // The list must be known not to be empty before its first entry is read. With no scene, no
      // role or no players the two values stay in the order sent.
      const bool ownFirstSeat = scene != nullptr && role != nullptr && !scene->RoomPlayers.empty() &&
                                static_cast<std::uint32_t>(scene->RoomPlayers[0]) == role->OwnId;
      // The last two values change places when the own role is the room's first player: b = 100
      // and c = 200 then arrive as 200, 100, otherwise as 100, 200.
      return ownFirstSeat ? chess->NewGame(first, c, b) : chess->NewGame(first, b, c);
    }
    case 77: return chess->OnAskContinue();
    case 78: return chess->OnCheck();
    default: return;
  }
}

void HandleTablePlayerLeft(std::string_view body) {
  // Read through a temporary cursor, so the notice functions receive the body from its start, kind
  // byte included. A kind without a case, such as 3, is ignored.
  const std::uint8_t kind = BodyCursor(body).Byte();
  MiniGameCall call;
  switch (kind) {
    case 1: return BoardPlayerLeftNotice(body, RunningGoGame());
    case 2: return ChessPlayerLeft(body);
    case 4: return BoardPlayerLeftNotice(body, RunningGoBang());
    case 5: return TOrb_ChessMJ::OnLeaveNotice(body);
    case 6: return TOrb_Poker::OnPlayerNotice(body);
    default: return;
  }
}

// Each lambda captures `sub` by value, so a stored handler keeps its own number after the loop has
// ended; a reference would dangle.
void RegisterBoardGameSubCodes(SubCodeRouter& router) {
  for (int sub = kChessFirst; sub <= kChessLast; ++sub)
    router.Register(static_cast<std::uint8_t>(sub), [sub](Tqe_StageCtrl&, std::string_view body) {
      HandleChessReply(static_cast<std::uint8_t>(sub), body);
    });
  for (int sub = kGoFirst; sub <= kGoLast; ++sub)
    router.Register(static_cast<std::uint8_t>(sub), [sub](Tqe_StageCtrl&, std::string_view body) {
      HandleGoReply(static_cast<std::uint8_t>(sub), body);
    });
  for (int sub = kGoBangFirst; sub <= kGoBangLast; ++sub)
    router.Register(static_cast<std::uint8_t>(sub), [sub](Tqe_StageCtrl&, std::string_view body) {
      HandleGoBangReply(static_cast<std::uint8_t>(sub), body);
    });
  for (int sub = kChessMahjongFirst; sub <= kChessMahjongLast; ++sub)
    router.Register(static_cast<std::uint8_t>(sub), [sub](Tqe_StageCtrl&, std::string_view body) {
      HandleChessMahjongReply(static_cast<std::uint8_t>(sub), body);
    });
  for (int sub = kCardFirst; sub <= kCardLast; ++sub)
    router.Register(static_cast<std::uint8_t>(sub), [sub](Tqe_StageCtrl&, std::string_view body) {
      HandleCardGameReply(static_cast<std::uint8_t>(sub), body);
    });
  for (int sub = kMjFirstSub; sub <= kMjLastSub; ++sub)
    router.Register(static_cast<std::uint8_t>(sub), [sub](Tqe_StageCtrl&, std::string_view body) {
      HandleMahjongReply(static_cast<std::uint8_t>(sub), body);
    });
  router.Register(kPlayerLeft, [](Tqe_StageCtrl&, std::string_view body) { HandleTablePlayerLeft(body); });
}

void RegisterBoardGames() {
  // `make` is copied into the create function because the factory is used after this function's
  // locals are gone.
  const auto made = [](auto make) {
    auto factory = std::make_shared<MiniGameFactory>();
    factory->create = [make](const MiniGameStart&) -> std::unique_ptr<IMiniGame> { return make(); };
    // The table games keep their state on the server: a new start of a table that still runs
    // keeps its object as it is (the host says which numbers do).
    factory->reuse = [](IMiniGame&, const MiniGameStart&) {};
    return factory;
  };
  RegisterMiniGame(kGoGameNumber, made([] { return std::make_unique<TB_GoGame>(); }));
  RegisterMiniGame(kGoBangNumber, made([] { return std::make_unique<TB_GoBang>(); }));
  RegisterMiniGame(kChessGameNumber, made([] { return std::make_unique<Tmir_ChessMan>(); }));
  RegisterMiniGame(kChessMahjongNumber, made([] { return std::make_unique<TOrb_ChessMJ>(); }));
  RegisterMiniGame(kCardGameNumber, made([] { return std::make_unique<TOrb_Poker>(); }));
  RegisterMiniGame(kMahjongNumber, made([] { return std::make_unique<TROV_Mj>(); }));
  // The small games played at a table of their own: each start makes a new game.
  const auto single = [](auto make) {
    // Leaves `reuse` unset, which is the one difference from the factories made above.
    auto factory = std::make_shared<MiniGameFactory>();
    factory->create = [make](const MiniGameStart&) -> std::unique_ptr<IMiniGame> { return make(); };
    return factory;
  };
  RegisterMiniGame(kOddEvenGameNumber, single([] { return std::make_unique<Tmir_OddEvenGame>(); }));
  // One factory serves both numbers. Its create function ignores the MiniGameStart, so the object
  // is built alike whichever number started it.
  RegisterMiniGame({kKillAssassinGame, kKillAssassinEventGame}, single([] { return std::make_unique<Tmir_KillAssassin>(); }));
  RegisterMiniGame(kDirtDollGame, single([] { return std::make_unique<Tmir_FindDirtDollGame>(); }));
  RegisterMiniGame(kWantCakeGame, single([] { return std::make_unique<TROV_WantCake>(); }));
  RegisterMiniGame(kInnerForceGame, single([] { return std::make_unique<Tmir_InterForce>(); }));
  RegisterMiniGame(kPassRiverGame, single([] { return std::make_unique<Tmir_PassRiver>(); }));
}

}  // namespace xv
