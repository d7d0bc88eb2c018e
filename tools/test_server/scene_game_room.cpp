/*
 * Builds the server's side of two scripted scenes, a game room and a slot machine. Both scenes
 * start without timed steps, so what the client gets here comes from the answer functions, which
 * look at one message and return nothing or a report note with the steps to send. No table is
 * remembered between calls: the table number is copied from each request into its reply.
 */
#include "test_server/scene_game_room.h"

#include "fixture_writers/body_writer.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_game_room.h"
#include "make_sample_data/sample_maps.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::game_room_scene {
namespace {
using play::kSceneEffects;

constexpr std::uint8_t kTableGame = 0x98, kUseItem = 0x0B;
constexpr std::uint8_t kMiniGame = 184, kMiscFeature = 190;
constexpr std::uint8_t kPage = 32, kReservation = 33, kOpened = 35, kSeated = 37, kStarted = 39, kPlayers = 41;
constexpr std::uint8_t kPublic = 2;
constexpr std::uint8_t kSlotPrize = 16;

// Puts the sub-code in front of a body, since the messages sent under 184 or 190 are told apart by
// their first byte. Bytes(1, c) is one byte of value c; the 1 is a length, not data.
Bytes Sub(std::uint8_t sub, const Bytes& body) { return Bytes(1, static_cast<char>(sub)) + body; }

}  // namespace

ServerScene RoomScene() { return {std::string(kRoomName), {}}; }
ServerScene SlotScene() { return {std::string(kSlotName), {}}; }

std::vector<items_scene::WorldItem> SlotItems() { return {{sample::kSampleSlotTicket, 0, 1}}; }

// Gives records ready to send, not steps, and an empty list for another map or event. The event
// goes out in 32 bits although it is compared in 16.
std::vector<Bytes> SlotTalkAnswer(std::uint16_t map, std::uint16_t event) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  return {ServerRecord(play::kSceneEffects,
                       fixture::BodyWriter().U32(event).U16(static_cast<std::uint16_t>(sample::kSampleSlotEffect)).Body())};
}

std::optional<Answer> AnswerRoomRequest(std::uint32_t ownId, std::uint8_t code, std::string_view b, std::uint8_t kind) {
  if (code != kTableGame || b.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(b[0]);
  Answer a;
  // The length test comes first, so b[1] and b[2] are read only when present. The kind is cast to
  // char to match the body's bytes; compared as an unsigned number, a kind of 128 or more would
  // miss where char is signed.
  if (sub == 22 && b.size() >= 3 && b[1] == static_cast<char>(kind) && b[2] == 1) {
    // Table 2 is held by the second player; table 1 is free.
    const Bytes page = fixture::BodyWriter()
                           .U8(2).U8(kPublic).U8(5).U8(1).U32(100).U8(0).U32(kSecondPlayerId).U32(0)
                           .Body();
    a.note = "game room: the Go tables asked (0x98 22)";
    a.steps = {{0, kMiniGame, Sub(kPage, page), "game room: a page of Go tables (184/32)"},
               {0, kMiniGame, Sub(kReservation, fixture::BodyWriter().U8(0).U8(0).U32(kSecondPlayerId).U8(2).Body()),
                "game room: a refused reservation (184/33)"},
               {0, kMiniGame, Sub(kPlayers, fixture::BodyWriter().U8(kind).U32(kSecondPlayerId).Body()),
                "game room: the players present (184/41)"}};
    return a;
  }
  // Ten bytes are needed because the move time is read at b[9]. Past the first two bytes the reply
  // follows the page's row: table, kPublic, move time, 1, a 32-bit number, 0 and the holder's id,
  // here ownId.
  if (sub == 25 && b.size() >= 10) {
    const auto table = static_cast<std::uint8_t>(b[2]);
    const auto moveTime = static_cast<std::uint8_t>(b[9]);
    const Bytes opened = fixture::BodyWriter()
                             .U8(1).U8(kind)
                             .U8(table).U8(kPublic).U8(moveTime).U8(1).U32(500).U8(0).U32(ownId)
                             .Body();
    a.note = "game room: table " + std::to_string(table) + " set up (0x98 25)";
    // The seat is sent 200 ms after the opened table, so the client already knows the table that
    // the second player joins.
    a.steps = {{0, kMiniGame, Sub(kOpened, opened), "game room: the table opened (184/35)"},
               {kSecondPlayerMs, kMiniGame, Sub(kSeated, fixture::BodyWriter().U8(kind).U8(table).U32(kSecondPlayerId).Body()),
                "game room: the second player seated (184/37)"}};
    return a;
  }
  if (sub == 27 && b.size() >= 3) {
    a.note = "game room: the owner starts (0x98 27)";
    a.steps = {{0, kMiniGame, Sub(kStarted, fixture::BodyWriter().U8(kind).U8(static_cast<std::uint8_t>(b[2])).Body()),
                "game room: the game starts (184/39)"}};
    return a;
  }
  return std::nullopt;
}

std::optional<Answer> AnswerSlotRequest(std::uint8_t code, std::string_view b) {
  if (code != kUseItem || b.size() < 2) return std::nullopt;
  // The id is sent low byte first: 34 12 is read as 0x1234. Each byte passes through an unsigned
  // type, or one of 0x80 and above could be sign-extended and spoil the other half.
  const auto id = static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[0]) | static_cast<std::uint8_t>(b[1]) << 8);
  if (id != sample::kSampleSlotTicket) return std::nullopt;
  Answer a;
  a.note = "slot: the ticket used (0x0B)";
  a.steps = {{0, kMiscFeature, Sub(kSlotPrize, fixture::BodyWriter().U16(sample::kSampleSlotPrize).Body()),
              "slot: the prize (190/16)"}};
  return a;
}

}  // namespace xv::test_server::game_room_scene
