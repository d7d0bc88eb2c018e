/*
 * Plays the server and the scripted opponents of four table games, turning the client's 0x98
 * requests into 184 messages. The scenes start with no steps, because everything sent is a reply.
 * Each answering function first offers the request to the shared lobby code and looks at its own
 * game's sub codes only when that declines. Go, five-in-a-row and chess keep their progress in a
 * TableState that the caller holds between calls, while mahjong works from the request alone. An
 * empty optional means the request was not recognised; an Answer without steps means it was noted
 * and needs no message.
 */
#include "test_server/scene_board_games.h"

#include <string>

#include "fixture_writers/body_writer.h"
#include "test_server/scene_four_seat_tables.h"

namespace xv::test_server::board_games_scene {
namespace {

using game_room_scene::Answer;

constexpr std::uint8_t kTableGame = 0x98, kMiniGame = 184;
constexpr std::uint8_t kGoKind = 1, kGoBangKind = 4;
constexpr std::uint8_t kStart = 27, kLeaveTable = 0xBE, kLeaveRoom = 0x16;
constexpr std::uint8_t kGoMove = 0x50, kGoPass = 0x51, kGoControl = 0x52, kGoAgain = 0x53;
constexpr std::uint8_t kFiveMove = 0x6E, kFiveControl = 0x6F, kFiveAgain = 0x70, kFiveFive = 0x71;
constexpr std::uint8_t kGoNew = 100, kGoStone = 101, kGoCaptured = 102, kGoPassed = 103, kGoControlled = 104,
                       kGoOver = 105, kGoKo = 106, kLeft = 198;
constexpr std::uint8_t kFiveNew = 110, kFiveStone = 111, kFiveResult = 112, kFiveControlled = 113, kFiveOver = 114;
constexpr int kOpponentMs = 300;

// Puts the sub code in front of the body, so the pass of seat 1 goes out as the two bytes 103, 1.
Bytes Sub(std::uint8_t sub, const Bytes& body) { return Bytes(1, static_cast<char>(sub)) + body; }
// Reads past the end give 0 instead of failing, so a missing byte looks like a real 0. Handlers
// for which that matters test b.size() first.
std::uint8_t At(std::string_view b, std::size_t i) { return i < b.size() ? static_cast<std::uint8_t>(b[i]) : 0; }

// Selector 1: the owner (seat 0) plays first with colour 1; the chips of both seats.
Bytes NewGame() { return fixture::BodyWriter().U8(1).U32(500).U32(800).Body(); }

Bytes Stone(std::uint8_t seat, std::uint8_t colour, std::uint8_t x, std::uint8_t y, std::uint16_t used) {
  return fixture::BodyWriter().U8(seat).U8(colour).U8(x).U8(y).U16(used).Body();
}

// The opponent's stone beside the player's (x, y): one column to the right, or left at
// the edge.
std::pair<std::uint8_t, std::uint8_t> Beside(std::uint8_t x, std::uint8_t y) {
  // With x from 0 to 18 the result stays on the board: (3, 4) gives (4, 4) and (18, 4) gives (17,
  // 4). It does not look for stones already there, which is enough for the one call, made after
  // the player's first stone.
  return {static_cast<std::uint8_t>(x < 18 ? x + 1 : x - 1), y};
}

// What both games answer alike: the lobby's steps, the start with the new game, the two leave
// messages (only reported).
std::optional<Answer> TableAnswer(std::uint32_t ownId, std::string_view b, std::uint8_t kind, std::uint8_t newGame,
                                  TableState& table, const Bytes& newGameBody = NewGame()) {
  const std::uint8_t sub = At(b, 0);
  auto answer = game_room_scene::AnswerRoomRequest(ownId, kTableGame, b, kind);
  // The new game is added only if the room code accepted the start, and it follows the room's own
  // steps. Clearing the table here makes the next stone count as number 1, on which the Go script
  // depends.
  if (answer && sub == kStart) {
    table = {};
    answer->steps.push_back({100, kMiniGame, Sub(newGame, newGameBody), "board game: a new game (184/" +
                                                                             std::to_string(newGame) + ")"});
  }
  // The lobby's answer goes before the two leave codes below, so these are reached only when the
  // room code declines them.
  if (answer) return answer;
  if (sub == kLeaveTable) return Answer{"board game: the player leaves the table (0x98 0xBE)", {}};
  if (sub == kLeaveRoom) return Answer{"board game: the player leaves the room (0x98 0x16)", {}};
  return std::nullopt;
}

}  // namespace

ServerScene GoScene() { return {std::string(kGoName), {}}; }
ServerScene GoBangScene() { return {std::string(kGoBangName), {}}; }

std::optional<Answer> AnswerGo(std::uint32_t ownId, std::uint8_t code, std::string_view b, TableState& table) {
  if (code != kTableGame || b.empty()) return std::nullopt;
  if (auto answer = TableAnswer(ownId, b, kGoKind, kGoNew, table)) return answer;
  const std::uint8_t sub = At(b, 0);
  Answer a;
  if (sub == kGoMove && b.size() >= 6) {
    // Byte 0 is the sub code and byte 1 is not read; the seat, the colour and the point follow.
    // The size test above covers the last of them, byte 5.
    const std::uint8_t seat = At(b, 2), colour = At(b, 3), x = At(b, 4), y = At(b, 5);
    // Counted before use, so the first stone is number 1 in the note and in the test below.
    ++table.moves;
    a.note = "go: the player's stone (0x98 0x50) #" + std::to_string(table.moves);
    a.steps.push_back({0, kMiniGame, Sub(kGoStone, Stone(seat, colour, x, y, static_cast<std::uint16_t>(3 * table.moves))),
                       "go: the stone echoed (184/101)"});
    // The first stone places the opponent's stone and remembers its point; from the second on, the
    // capture names that point. If the player opens at (18, 4), the opponent takes (17, 4), and
    // the next stone brings the capture of (17, 4), the resignation and the end.
    if (table.moves == 1) {
      const auto [ox, oy] = Beside(x, y);
      table.lastX = ox;
      table.lastY = oy;
      a.steps.push_back({kOpponentMs, kMiniGame, Sub(kGoStone, Stone(2, 2, ox, oy, 2)), "go: the opponent's stone (184/101)"});
      a.steps.push_back({kOpponentMs, kMiniGame, Sub(kGoKo, fixture::BodyWriter().U8(0).U8(0).Body()),
                         "go: a ko point (184/106)"});
    } else {
      // These three steps carry the same delay, so only their place in the list sets the order:
      // capture, resignation, end.
      a.steps.push_back({kOpponentMs, kMiniGame, Sub(kGoCaptured, fixture::BodyWriter().U8(table.lastX).U8(table.lastY).Body()),
                         "go: the opponent's stone captured (184/102)"});
      a.steps.push_back({kOpponentMs, kMiniGame, Sub(kGoControlled, fixture::BodyWriter().U8(2).U8(1).Body()),
                         "go: the opponent resigns (184/104)"});
      a.steps.push_back({kOpponentMs, kMiniGame, Sub(kGoOver, {}), "go: the game is over (184/105)"});
    }
    return a;
  }
  if (sub == kGoPass && b.size() >= 3) {
    a.note = "go: the player passes (0x98 0x51)";
    // Sends back the seat byte as it came. b[2] is read directly here, so the size test above is
    // needed.
    a.steps.push_back({0, kMiniGame, Sub(kGoPassed, Bytes(1, b[2])), "go: the pass (184/103)"});
    return a;
  }
  if (sub == kGoControl && b.size() >= 5) {
    // Request 2 is refused and the game goes on, 3 makes the opponent leave, and 1 or 4 end the
    // game. Other values are noted without a step.
    const std::uint8_t what = At(b, 3);
    a.note = "go: the player's request " + std::to_string(what) + " (0x98 0x52)";
    if (what == 2) {
      a.steps.push_back({kOpponentMs, kMiniGame, Sub(kGoControlled, fixture::BodyWriter().U8(2).U8(2).U8(2).Body()),
                         "go: the draw refused (184/104)"});
    } else if (what == 3) {
      a.steps.push_back({kOpponentMs, kMiniGame,
                         Sub(kLeft, fixture::BodyWriter().U8(kGoKind).U32(game_room_scene::kSecondPlayerId).U8(2).Body()),
                         "go: the opponent leaves (184/198)"});
    } else if (what == 1 || what == 4) {
      // In this branch the conditional gives back the request's own number: request 4 from seat 1
      // is confirmed with the bytes 1, 4, and the end of the game follows.
      a.steps.push_back({0, kMiniGame, Sub(kGoControlled, fixture::BodyWriter().U8(At(b, 2)).U8(what == 1 ? 1 : 4).Body()),
                         "go: the player's end confirmed (184/104)"});
      a.steps.push_back({0, kMiniGame, Sub(kGoOver, {}), "go: the game is over (184/105)"});
    }
    return a;
  }
  if (sub == kGoAgain && b.size() >= 3) {
    a.note = "go: the player's answer to another game (0x98 0x53)";
    if (At(b, 2) == 1) {
      // Another game does not pass through the start in TableAnswer, so the count is cleared here.
      // Left at 2, it would make the first stone of the new game take the capture branch.
      table = {};
      a.steps.push_back({kOpponentMs, kMiniGame, Sub(kGoNew, NewGame()), "go: a new game (184/100)"});
    }
    return a;
  }
  return std::nullopt;
}

// Goes the same way as AnswerGo, but each stone gets the same kind of answer: moves only numbers
// the notes, and lastX and lastY stay unused.
std::optional<Answer> AnswerGoBang(std::uint32_t ownId, std::uint8_t code, std::string_view b, TableState& table) {
  if (code != kTableGame || b.empty()) return std::nullopt;
  if (auto answer = TableAnswer(ownId, b, kGoBangKind, kFiveNew, table)) return answer;
  const std::uint8_t sub = At(b, 0);
  Answer a;
  if (sub == kFiveMove && b.size() >= 6) {
    const std::uint8_t seat = At(b, 2), colour = At(b, 3), x = At(b, 4), y = At(b, 5);
    ++table.moves;
    a.note = "gobang: the player's stone (0x98 0x6E) #" + std::to_string(table.moves);
    a.steps.push_back({0, kMiniGame, Sub(kFiveStone, Stone(seat, colour, x, y, 1)), "gobang: the stone echoed (184/111)"});
    // The opponent answers a row lower, so that the player's row stays free for a five.
    const auto below = static_cast<std::uint8_t>(y < 18 ? y + 1 : y - 1);
    // The opponent's stone keeps the player's column: (5, 5) is answered at (5, 6), and on the
    // last row (5, 18) at (5, 17).
    a.steps.push_back({kOpponentMs, kMiniGame, Sub(kFiveStone, Stone(2, 2, x, below, 2)), "gobang: the opponent's stone (184/111)"});
    return a;
  }
  if (sub == kFiveFive && b.size() >= 7) {
    a.note = "gobang: the player's five (0x98 0x71)";
    // The winner is the seat named in the request. No board is kept here, so the stones of the
    // five are not compared with anything.
    a.steps.push_back({0, kMiniGame, Sub(kFiveResult, Bytes(1, b[2])), "gobang: the winner (184/112)"});
    return a;
  }
  if (sub == kFiveControl && b.size() >= 5) {
    // The numbers differ from Go's: 3 ends the game here instead of making the opponent leave, and
    // 4 is only noted. The confirmation also carries one more byte, a 0.
    const std::uint8_t what = At(b, 3);
    a.note = "gobang: the player's request " + std::to_string(what) + " (0x98 0x6F)";
    if (what == 2) {
      a.steps.push_back({kOpponentMs, kMiniGame, Sub(kFiveControlled, fixture::BodyWriter().U8(2).U8(2).U8(2).Body()),
                         "gobang: the draw refused (184/113)"});
    } else if (what == 1 || what == 3) {
      a.steps.push_back({0, kMiniGame, Sub(kFiveControlled, fixture::BodyWriter().U8(At(b, 2)).U8(what == 1 ? 1 : 3).U8(0).Body()),
                         "gobang: the player's end confirmed (184/113)"});
      a.steps.push_back({0, kMiniGame, Sub(kFiveOver, {}), "gobang: the game is over (184/114)"});
    }
    return a;
  }
  if (sub == kFiveAgain && b.size() >= 3) {
    a.note = "gobang: the player's answer to another game (0x98 0x70)";
    if (At(b, 2) == 1) {
      table = {};
      a.steps.push_back({kOpponentMs, kMiniGame, Sub(kFiveNew, NewGame()), "gobang: a new game (184/110)"});
    }
    return a;
  }
  return std::nullopt;
}

// --- Chinese chess ---

namespace {

constexpr std::uint8_t kChessKind = 2;
constexpr std::uint8_t kChessMove = 0x3C, kChessDrawRequest = 0x3D, kChessDrawAnswer = 0x3E, kChessGiveUp = 0x3F,
                       kChessContinue = 0x41, kChessCheck = 0x42;
constexpr std::uint8_t kChessOpponentMoved = 70, kChessDrawAsked = 72, kChessOver = 74, kChessClocks = 75,
                       kChessNew = 76, kChessAskContinue = 77;
// Longer than kOpponentMs, so that the draw request comes after the opponent's move and not
// together with it.
constexpr int kChessDrawAskMs = 1000;

}  // namespace

ServerScene ChessScene() { return {std::string(kChessName), {}}; }

std::optional<Answer> AnswerChess(std::uint32_t ownId, std::uint8_t code, std::string_view b, TableState& table) {
  if (code != kTableGame || b.empty()) return std::nullopt;
  // The owner (seat 0) moves first; 500 coins for seat 0, 800 for seat 1.
  const Bytes newGame = fixture::BodyWriter().U32(ownId).U32(500).U32(800).Body();
  // Chess passes its own opening body, because its new game begins with the first player's id
  // where the default body has a selector byte. TableAnswer uses it only for a start.
  if (auto answer = TableAnswer(ownId, b, kChessKind, kChessNew, table, newGame)) return answer;
  const std::uint8_t sub = At(b, 0);
  Answer a;
  if (sub == kChessMove && b.size() >= 6) {
    // The squares of the move are not read: every move gets the same three steps, and only the
    // number in the note changes.
    ++table.moves;
    a.note = "chess: the player's move (0x98 0x3C) #" + std::to_string(table.moves);
    // Each seat's used seconds and count, a spare byte between and after.
    const Bytes clocks = fixture::BodyWriter().U16(12).U8(1).U8(0).U16(0).U8(0).U8(0).Body();
    // The clocks are fixed: 12 seconds and a count of 1 for the first seat, zeros for the second,
    // 8 bytes in all.
    a.steps.push_back({0, kMiniGame, Sub(kChessClocks, clocks), "chess: the clocks (184/75)"});
    // The opponent's soldier on 28 steps forward to 37.
    a.steps.push_back({kOpponentMs, kMiniGame, Sub(kChessOpponentMoved, fixture::BodyWriter().U8(28).U8(28).U8(37).Body()),
                       "chess: the opponent's move (184/70)"});
    a.steps.push_back({kChessDrawAskMs, kMiniGame, Sub(kChessDrawAsked, {}), "chess: the opponent asks for a draw (184/72)"});
    return a;
  }
  // A draw request, a draw answer and a check change nothing in the script. They are answered
  // without steps so that they count as recognised.
  if (sub == kChessDrawRequest) return Answer{"chess: the player asks for a draw (0x98 0x3D)", {}};
  if (sub == kChessDrawAnswer && b.size() >= 3)
    return Answer{"chess: the player answers the draw " + std::to_string(At(b, 2)) + " (0x98 0x3E)", {}};
  if (sub == kChessCheck) return Answer{"chess: the player gives check (0x98 0x42)", {}};
  if (sub == kChessGiveUp && b.size() >= 3) {
    a.note = "chess: the player gives up " + std::to_string(At(b, 2)) + " (0x98 0x3F)";
    a.steps.push_back({0, kMiniGame, Sub(kChessOver, fixture::BodyWriter().U32(ownId).U8(3).Body()),
                       "chess: the game is over (184/74)"});
    a.steps.push_back({kOpponentMs, kMiniGame, Sub(kChessAskContinue, {}), "chess: another game? (184/77)"});
    return a;
  }
  if (sub == kChessContinue && b.size() >= 3) {
    a.note = "chess: the player answers another game " + std::to_string(At(b, 2)) + " (0x98 0x41)";
    // 2 is the "no". Any other answer is only noted, and the table is not cleared here as it is in
    // Go: the move count runs on until the next start from the lobby.
    if (At(b, 2) == 2)
      a.steps.push_back({kOpponentMs, kMiniGame,
                         Sub(kLeft, fixture::BodyWriter().U8(kChessKind).U32(game_room_scene::kSecondPlayerId).U8(2).Body()),
                         "chess: the opponent leaves (184/198)"});
    return a;
  }
  return std::nullopt;
}

// --- mahjong ---

namespace {

constexpr std::uint8_t kMahjongKind = 3, kMahjongMark = 3;
constexpr std::uint8_t kMjStart = 41, kMjWinRequest = 44, kMjDiscard = 49, kMjOnward = 51;
// 51 is in both lists without a clash: kMjOnward is a request under 0x98, kMjDice a message under
// 184.
constexpr std::uint8_t kMjDice = 51, kMjDeal = 52, kMjEnd = 54, kMjDrawn = 58, kMjDiscarded = 59, kMjTurn = 61,
                       kMjClosed = 62, kMjPoints = 64;
constexpr std::uint8_t kMjOwnSeat = 1, kMjNextSeat = 2;
// Points are sent with this added, so 60000 stands for zero and a loss still fits an unsigned
// field.
constexpr std::uint32_t kMjPointOffset = 60000;
constexpr int kMjDealMs = 800;
// The own dealt hand: three runs of characters, one of bamboo, the east wind and a red dragon;
// the dragon is the discard that leaves the east wind waiting.
constexpr char kMjOwnHand[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 31, 37};
// The same tile as the single 31 in kMjOwnHand. Once 37 is discarded, the hand is the runs 1 to 9
// and 12 to 14 plus that 31, and a second one completes the pair. Change the two together.
constexpr std::uint8_t kMjWinningTile = 31;
// The other seats' hands, shown at the end.
constexpr char kMjOtherHands[3][13] = {{21, 22, 23, 24, 25, 26, 15, 15, 16, 17, 33, 33, 34},
                                       {11, 11, 11, 18, 19, 27, 28, 29, 35, 35, 36, 36, 2},
                                       {3, 3, 5, 5, 7, 7, 9, 9, 22, 22, 26, 26, 32}};

// The number in the note is taken from sub itself, so the log and the message sent cannot
// disagree.
SceneStep MjStep(std::uint8_t sub, const Bytes& body, const std::string& note, int ms = 0) {
  return SceneStep{ms, kMiniGame, Sub(sub, body), "mahjong: " + note + " (184/" + std::to_string(sub) + ")"};
}

}  // namespace

ServerScene MahjongScene() { return {std::string(kMahjongName), {}}; }

std::optional<Answer> AnswerMahjong(std::uint32_t ownId, std::uint8_t code, std::string_view b) {
  if (code != kTableGame || b.empty()) return std::nullopt;
  if (auto lobby = four_seat_scene::LobbyAnswer(ownId, b, kMahjongKind, {}, "mahjong")) return lobby;
  const std::uint8_t sub = At(b, 0);
  // Game requests carry the mark in byte 1. The test comes after the lobby's turn, as lobby
  // requests need not have it; a body of one byte reads as 0 here and is declined.
  if (At(b, 1) != kMahjongMark) return std::nullopt;
  Answer a;
  switch (sub) {
    case kMjStart: {
      a.note = "mahjong: the start pressed (0x98 0x29)";
      fixture::BodyWriter deal;
      deal.U32(ownId).U8(1).U32(7);
      // One total for each seat, all starting at zero points. The 14 tiles of the dealer's hand
      // follow; the array is a list of numbers, so its sizeof counts no terminator.
      for (int seat = 0; seat < 4; ++seat) deal.U32(kMjPointOffset);
      a.steps = {MjStep(kMjDice, fixture::BodyWriter().U8(3).U8(4).U8(5).Body(), "the dice"),
                 MjStep(kMjDeal, deal.Body() + Bytes(kMjOwnHand, sizeof kMjOwnHand), "the deal, the player deals", kMjDealMs),
                 MjStep(kMjTurn, fixture::BodyWriter().U8(kMjOwnSeat).U8(56).Body(), "the own turn")};
      return a;
    }
    case kMjDiscard: {
      // Whatever tile is named is echoed, and the next seat then discards the east wind in any
      // case, so the wait comes about only if the player threw the 37.
      const std::uint8_t tile = At(b, 3);
      a.note = "mahjong: the own discard " + std::to_string(tile) + " (0x98 0x31)";
      a.steps = {MjStep(kMjDiscarded, fixture::BodyWriter().U8(1).U8(kMjOwnSeat).U8(tile).Body(), "the own discard"),
                 MjStep(kMjTurn, fixture::BodyWriter().U8(kMjNextSeat).U8(55).Body(), "the next seat's turn"),
                 MjStep(kMjDrawn, fixture::BodyWriter().U8(1).U8(kMjNextSeat).Body(), "the next seat draws", kOpponentMs),
                 MjStep(kMjDiscarded, fixture::BodyWriter().U8(1).U8(kMjNextSeat).U8(kMjWinningTile).Body(),
                        "the next seat discards the east wind", kOpponentMs)};
      return a;
    }
    case kMjWinRequest: {
      // The player's total, tiles, concealed kongs and pattern codes: the server agrees.
      const std::uint8_t total = At(b, 3), n = At(b, 4);
      // The tiles start at byte 5. With n = 14 the kong count is at byte 19, and without kongs the
      // pattern codes start at byte 20 and run to the end.
      const std::size_t kongsAt = 5u + n;
      // Past this test the body holds all n tiles and the kong count, so the substr(5, n) below
      // stays in range.
      if (b.size() < kongsAt + 1) return Answer{"mahjong: a cut win request (0x98 0x2C)", {}};
      const std::size_t codesAt = kongsAt + 1 + At(b, kongsAt);
      // A kong count larger than the rest of the body puts codesAt past the end, where substr
      // would throw; the codes are then taken as empty.
      const std::string_view codes = codesAt < b.size() ? b.substr(codesAt) : std::string_view();
      a.note = "mahjong: the player wins with " + std::to_string(total) + " points (0x98 0x2C)";
      fixture::BodyWriter end;
      end.U8(kMjOwnSeat).U8(total).U8(static_cast<std::uint8_t>(codes.size())).Raw(Bytes(codes));
      // The winner's hand comes first, with the n tiles from the request, then the three fixed
      // hands of 13. Each has a 0 and its length in front.
      end.U8(0).U8(n).Raw(Bytes(b.substr(5, n)));
      for (const auto& hand : kMjOtherHands) end.U8(0).U8(13).Raw(Bytes(hand, 13));
      fixture::BodyWriter points;
      // A total of 88 gives 8800, so the seats get 68800, 51200, 60000 and 60000. The total is one
      // byte, so at most 25500 is taken from the offset and the subtraction cannot wrap.
      const std::uint32_t won = 100u * total;
      points.U32(kMjPointOffset + won).U32(kMjPointOffset - won).U32(kMjPointOffset).U32(kMjPointOffset);
      a.steps = {MjStep(kMjEnd, end.Body(), "the player's win"), MjStep(kMjPoints, points.Body(), "the hand's points")};
      return a;
    }
    case kMjOnward:
      a.note = "mahjong: the score page's choice " + std::to_string(At(b, 4)) + " (0x98 0x33)";
      // Only these two choices close the table; the others are noted and nothing is sent.
      if (At(b, 4) == 2 || At(b, 4) == 3)
        a.steps = {MjStep(kMjClosed, fixture::BodyWriter().U8(2).Body(), "the player leaves the table")};
      return a;
    default:
      // Any other request with the mahjong mark counts as recognised, so it appears by number in
      // the notes.
      return Answer{"mahjong: request " + std::to_string(sub) + " (0x98)", {}};
  }
}

}  // namespace xv::test_server::board_games_scene
