/*
 * Plays the server's side of two table games by replying to requests alone; the scenes themselves
 * start with no steps. A request goes first through LobbyAnswer(), which handles the tables, the
 * set-up, the start and the stakes, and only what it leaves unanswered reaches the switch of the
 * game. The opening messages of a game are handed to the lobby as `started` and sent after the
 * owner's start. No state of a game is kept: the client's own reports that a picture or animation
 * has ended move the game on, and the replies follow a fixed script.
 */
#include "test_server/scene_four_seat_tables.h"

#include <string>

#include "fixture_writers/body_writer.h"
#include "fixture_writers/character_records.h"
#include "fixture_writers/four_seat_bodies.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::four_seat_scene {
namespace {

using game_room_scene::Answer;
using fixture::BodyWriter;

constexpr std::uint8_t kTableGame = 0x98, kMiniGame = 184;
constexpr std::uint8_t kMahjongKind = 5, kCardKind = 6;
constexpr std::uint8_t kTables = 22, kSetUp = 25, kStart = 27, kLeaveRoom = 0x16;
constexpr std::uint8_t kPage = 32, kReservation = 33, kOpened = 35, kSeated = 37, kStarted = 39, kPlayers = 41;
constexpr std::uint8_t kPublic = 2;
constexpr int kSeatMs = 150, kOthersMs = 400;
// The mahjong hand dealt: a full chariot group waits beside 11 and 12.
constexpr char kMahjongHand[] = {4, 5, 11, 12};
// The card hand: the 3 of clubs (3) among thirteen.
constexpr char kCardHand[] = {3, 16, 31, 45, 7, 21, 35, 49, 11, 25, 39, 40, 28};

Bytes Sub(std::uint8_t sub, const Bytes& body) { return Bytes(1, static_cast<char>(sub)) + body; }
// A byte past the end reads as 0, so the switches can look at optional bytes without a length
// check; a short request then simply matches none of the non-zero values compared with it.
std::uint8_t At(std::string_view b, std::size_t i) { return i < b.size() ? static_cast<std::uint8_t>(b[i]) : 0; }
// The bodies carry player numbers as signed 32-bit values. The index must be 0 to 2.
std::int32_t Seated(int i) { return static_cast<std::int32_t>(kSeatedIds[i]); }

// The three players come onto the map beside the own character, so that their names and
// portraits are known to the tables.
std::vector<SceneStep> PlayersNearby() {
  constexpr std::uint8_t kManComes = 2;
  constexpr const char* kNames[3] = {"东家", "北客", "西宾"};
  constexpr std::uint8_t kAppearances[3] = {11, 130, 140};
  std::vector<SceneStep> steps;
  for (int i = 0; i < 3; ++i) {
    fixture::ManFields man;
    // The three stand 40 apart in one row: x is 1160, 1200 and 1240.
    man.x = static_cast<std::uint16_t>(1160 + 40 * i);
    man.y = 960;
    // The client's text encoding is GBK, so the UTF-8 name is converted before it goes into the
    // record.
    man.name = fixture::Gbk(kNames[i]);
    man.appearance = kAppearances[i];
    steps.push_back({0, kManComes,
                     BodyWriter().U32(kSeatedIds[i]).U16(play::kStartMap).Raw(fixture::ManRecordFull(man)).Body(),
                     "four-seat table: " + std::to_string(kSeatedIds[i]) + " comes onto the map (2)"});
  }
  return steps;
}

// The server's seat order puts the own character second.
std::array<std::int32_t, 4> ServerOrder(std::uint32_t ownId) {
  // Going round from the own seat, the order is own, 20031, 20032, 20033, the order in which the
  // header lists the players. Both games' seating messages use it.
  return {Seated(2), static_cast<std::int32_t>(ownId), Seated(0), Seated(1)};
}

}  // namespace

// The lobby of a four-seat kind (`name` heads its report lines): the tables (table 2 held by the first scripted player), the set-up
// of table 1 and its three players seated, and the owner's start followed by `started`.
std::optional<Answer> LobbyAnswer(std::uint32_t ownId, std::string_view b, std::uint8_t kind,
                                  std::vector<SceneStep> started, const std::string& name) {
  const std::uint8_t sub = At(b, 0);
  // The four-seat kinds' entries carry the currency and the stake row; mahjong's carry neither.
  constexpr std::uint8_t kUnstakedKind = 3;
  // Kinds 5 and 6 are staked, so their table entries are two bytes longer. The same test must
  // guard the page and the opened table, or the fields behind the two bytes would shift.
  const bool staked = kind != kUnstakedKind;
  Answer a;
  // The kind must be that of the calling game and the next byte 1; otherwise the request falls
  // through to the tests below.
  if (sub == kTables && At(b, 1) == kind && At(b, 2) == 1) {
    BodyWriter page;
    page.U8(2).U8(kPublic).U8(10);
    if (staked) page.U8(1).U8(1);
    // The first scripted player's number is followed by three zeros, one for each place at table 2
    // without a player.
    page.U8(0).I32(Seated(0)).U32(0).U32(0).U32(0);
    a.note = name + ": the tables asked (0x98 22)";
    a.steps = {{0, kMiniGame, Sub(kPage, page.Body()), name + ": a page of tables (184/32)"},
               {0, kMiniGame, Sub(kReservation, BodyWriter().U8(0).U8(0).I32(Seated(0)).U8(2).Body()),
                name + ": a refused reservation (184/33)"},
               {0, kMiniGame, Sub(kPlayers, BodyWriter().U8(kind).I32(Seated(0)).I32(Seated(1)).I32(Seated(2)).Body()),
                name + ": the players present (184/41)"}};
    // The temporary vector lives until the loop ends, so its steps can be moved out. They are
    // appended after the three lobby messages, all with a delay of 0.
    for (SceneStep& step : PlayersNearby()) a.steps.push_back(std::move(step));
    return a;
  }
  // Ten bytes are needed because the move time is the byte at 9. The table number is taken from
  // the request and repeated in the replies, so the answer fits whichever table was set up.
  if (sub == kSetUp && b.size() >= 10) {
    const std::uint8_t table = At(b, 2), moveTime = At(b, 9);
    BodyWriter opened;
    opened.U8(1).U8(kind).U8(table).U8(kPublic).U8(moveTime);
    if (staked) opened.U8(1).U8(1);
    opened.U8(0).U32(ownId);
    a.note = name + ": table " + std::to_string(table) + " set up (0x98 25)";
    a.steps = {{0, kMiniGame, Sub(kOpened, opened.Body()), name + ": the table opened (184/35)"}};
    // The players sit down one after another, at 150, 300 and 450 ms after the request.
    for (int i = 0; i < 3; ++i)
      a.steps.push_back({kSeatMs * (i + 1), kMiniGame, Sub(kSeated, BodyWriter().U8(kind).U8(table).I32(Seated(i)).Body()),
                         name + ": a player seated (184/37)"});
    return a;
  }
  // `started` was passed by value, so its steps can be moved. Their delays count from this
  // request, like that of the start message before them.
  if (sub == kStart && b.size() >= 3) {
    a.note = name + ": the owner starts (0x98 27)";
    a.steps = {{0, kMiniGame, Sub(kStarted, BodyWriter().U8(kind).U8(At(b, 2)).Body()), name + ": the game starts (184/39)"}};
    for (SceneStep& step : started) a.steps.push_back(std::move(step));
    return a;
  }
  // The byte after the sub-code must be 5; a leave request with another value is not answered
  // here.
  if (sub == kLeaveRoom && At(b, 1) == kLeaveRoomByte) return Answer{name + ": the player leaves the room (0x98 0x16)", {}};
  // These are noted without a reply. As the lobby is asked first, 182, 188 and 193 never reach the
  // switches of the two games.
  if (sub == 182 || sub == 188 || sub == 193) return Answer{name + ": the stake chosen (0x98 " + std::to_string(sub) + ")", {}};
  return std::nullopt;
}


ServerScene MahjongScene() { return {std::string(kMahjongName), {}}; }
ServerScene CardScene() { return {std::string(kCardName), {}}; }

std::optional<Answer> AnswerMahjong(std::uint32_t ownId, std::uint8_t code, std::string_view b) {
  if (code != kTableGame || b.empty()) return std::nullopt;
  const auto own = static_cast<std::int32_t>(ownId);
  const std::uint8_t t = At(b, 1);
  // Builds one step of the game and writes the sub-code into its note as well, so that the report
  // names the message really sent, such as (184/186).
  const auto mj = [](std::uint8_t sub, const Bytes& body, std::string note, int ms = 0) {
    return SceneStep{ms, kMiniGame, Sub(sub, body), "mahjong table: " + note + " (184/" + std::to_string(sub) + ")"};
  };
  // Pairs of player and amount. Each amount travels with its player's number, so the order here
  // need not be that of the seating.
  const Bytes chips = BodyWriter().I32(own).I32(900).I32(Seated(0)).I32(800).I32(Seated(1)).I32(700).I32(Seated(2)).I32(600).Body();
  // The steps are built for each request but used only if it is the owner's start; the seating and
  // the chips come at 100 ms, the shuffle at 200 ms.
  if (auto lobby = LobbyAnswer(ownId, b, kMahjongKind,
                               {mj(186, fixture::ChessMjSeating(ServerOrder(ownId), 20, 1, 10, 5, 1), "the seating", 100),
                                mj(189, chips, "the chips", 100), mj(187, {}, "the shuffle", 200)},
                               "mahjong table"))
    return lobby;
  Answer a;
  switch (At(b, 0)) {
    // The client reports the end of its picture before the hand is sent. The hand is an array
    // without a closing zero, so its length of 4 is given explicitly. The banker's discard and the
    // own turn wait 400 ms.
    case 183:
      a.note = "mahjong table: the dealing picture ended (0x98 0xB7)";
      a.steps = {mj(188, BodyWriter().I32(Seated(0)).Body(), "the banker"),
                 mj(190, Bytes(kMahjongHand, 4), "the own pieces"),
                 mj(191, BodyWriter().I32(Seated(0)).Body(), "the banker's turn"),
                 mj(195, fixture::IdByte(Seated(0), 2), "the banker's discard", kOthersMs),
                 mj(191, BodyWriter().I32(own).Body(), "the own turn", kOthersMs)};
      return a;
    // Only action 2, the draw, moves the game on, with piece 13, which follows the 11 and 12 of
    // the dealt hand; other actions are just written to the report.
    case 184:
      a.note = "mahjong table: action " + std::to_string(At(b, 2)) + " (0x98 0xB8 " + ToHex(b.substr(1)) + ")";
      if (At(b, 2) == 2)
        a.steps = {mj(193, fixture::IdByte(own, 2), "the own draw"), mj(194, Bytes(1, 13), "the piece drawn")};
      return a;
    case 185:
      a.note = "mahjong table: the own discard (0x98 0xB9 " + ToHex(b.substr(1)) + ")";
      // The discarded piece is read from the request and echoed, but the outcome is fixed:
      // whichever piece it is, the second scripted player wins 400 ms later with the own character
      // as the one who fed him. The hands shown are those of the three scripted players.
      a.steps = {mj(195, fixture::IdByte(own, At(b, 2)), "the own discard"),
                 mj(191, BodyWriter().I32(Seated(1)).Body(), "the next turn"),
                 mj(192, fixture::ChessMjWin(Seated(1), own, 0x61, 3), "the next seat wins", kOthersMs),
                 mj(196,
                    BodyWriter().I32(Seated(0)).Raw(Bytes{1, 2, 3, 8, 0}).I32(Seated(1)).Raw(Bytes{9, 10, 4, 4, 0})
                        .I32(Seated(2)).Raw(Bytes{7, 14, 12, 13, 0}).Body(),
                    "the hands shown", kOthersMs)};
      return a;
    case 186: return Answer{"mahjong table: the result form's answer (0x98 0xBA " + ToHex(b.substr(1)) + ")", {}};
    case 187: return Answer{"mahjong table: an emote (0x98 0xBB " + ToHex(b.substr(1)) + ")", {}};
    default: (void)t; return std::nullopt;
  }
}

std::optional<Answer> AnswerCards(std::uint32_t ownId, std::uint8_t code, std::string_view b) {
  if (code != kTableGame || b.empty()) return std::nullopt;
  const auto own = static_cast<std::int32_t>(ownId);
  const auto cards = [](std::uint8_t sub, const Bytes& body, std::string note, int ms = 0) {
    return SceneStep{ms, kMiniGame, Sub(sub, body), "card table: " + note + " (184/" + std::to_string(sub) + ")"};
  };
  const Bytes chips = BodyWriter().I32(own).I32(900).I32(Seated(0)).I32(800).I32(Seated(1)).I32(700).I32(Seated(2)).I32(600).Body();
  // The card game's opening follows the same pattern as mahjong's, but ends with a new round,
  // whose animation the client later reports as ended.
  if (auto lobby = LobbyAnswer(ownId, b, kCardKind,
                               {cards(199, fixture::CardSeating(ServerOrder(ownId), 15, 1, 20, 1), "the seating", 100),
                                cards(201, chips, "the chips", 100), cards(200, Bytes(1, 1), "a new round", 200)},
                               "card table"))
    return lobby;
  Answer a;
  switch (At(b, 0)) {
    // Two reports drive the deal: the end of animation 1 brings the cards, the end of animation 2
    // opens play and gives the own turn. Sending everything at once would not wait for the
    // client's animations.
    case 189:
      a.note = "card table: animation " + std::to_string(At(b, 2)) + " ended (0x98 0xBD " + ToHex(b.substr(1)) + ")";
      if (At(b, 2) == 1) a.steps = {cards(202, Bytes(1, 20) + Bytes(kCardHand, 13), "the deal")};
      if (At(b, 2) == 2)
        a.steps = {cards(200, Bytes(1, 2), "play begins"), cards(203, BodyWriter().I32(own).Body(), "the own turn")};
      return a;
    case 190:
      a.note = "card table: " + std::to_string(At(b, 2)) + " (0x98 0xBE " + ToHex(b.substr(1)) + ")";
      // At least one card byte must follow the four leading bytes, since back() on an empty string
      // is undefined.
      if (At(b, 2) == 1 && b.size() >= 5) {
        // Takes at most five cards; the last one decides the value and the suit announced.
        const std::string played(b.substr(4, 5));
        const auto main = static_cast<std::uint8_t>(played.back());
        // Cards run through 13 ranks in each suit. The shift by 11 puts rank 3 lowest: card 3
        // gives (2 + 11) % 13 + 1 = 1, while card 1 gives 12 and card 2 gives 13.
        const auto value = static_cast<std::uint8_t>(((main - 1) % 13 + 11) % 13 + 1);
        // Thirteen cards to a suit, counted from 1: card 3 is in suit 1 and card 16 in suit 2,
        // both with value 1.
        const auto suit = static_cast<std::uint8_t>((main - 1) / 13 + 1);
        // The own play is echoed at once, the next seat passes after 400 ms and the round ends
        // after 800 ms, whichever cards were played.
        a.steps = {cards(205, fixture::CardPlayNotice(own, At(b, 3), 0, value, suit, played), "the own play"),
                   cards(203, BodyWriter().I32(Seated(0)).Body(), "the next turn"),
                   cards(205, fixture::CardPlayNotice(Seated(0), 7, 0, 0, 0, ""), "the next seat passes", kOthersMs),
                   cards(204,
                         fixture::CardRoundResult(Seated(1), 1200,
                                                  {{{own, 12, 1, 240}, {Seated(2), 13, 4, 520}, {Seated(0), 9, 2, 360}}}),
                         "the third seat wins", 2 * kOthersMs)};
      }
      return a;
    case 191: return Answer{"card table: the result window's answer (0x98 0xBF " + ToHex(b.substr(1)) + ")", {}};
    case 192: return Answer{"card table: an emote (0x98 0xC0 " + ToHex(b.substr(1)) + ")", {}};
    default: return std::nullopt;
  }
}

}  // namespace xv::test_server::four_seat_scene
