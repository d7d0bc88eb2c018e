/*
 * Supplies two related scenes, the shark window and the arena, each with opening steps, an answer
 * to the woodcutter's talk and an answer to shark requests. Requests share one message code and
 * are told apart by their first byte; replies share another code and carry their own sub code.
 * Nothing is remembered between requests: replies are built from constants and from the request's
 * own bytes, so the client may send requests in any order. The arena reuses the shark scene's
 * opening steps and changes the last one.
 */
#include "test_server/scene_shark.h"

#include <bit>

#include "fixture_writers/body_writer.h"
#include "fixture_writers/horse_shark_bodies.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_npc_services.h"
#include "make_sample_data/sample_sharks.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::shark_scene {
namespace {

constexpr std::uint8_t kHorseShark = 172, kSharkRecord = 14, kSharkRequest = 0x9F;
constexpr std::uint8_t kTraining = 0x09, kBombHit = 0x0A, kTrainingEnd = 0x0B, kFeeding = 0x0C, kRename = 0x10,
                       kAbandon = 0x11, kFreePoints = 0x12;
// What the record changes arrive as: the satiety and feeding time, the name, the record zeroed,
// the attributes and free points.
constexpr std::uint8_t kFed = 18, kNamed = 20, kGone = 17, kPointsSet = 22;
// 50 + 10 = 60. The sum starts from the opening record's satiety, not from a running value, so a
// second feeding reports 60 again.
constexpr std::uint8_t kSatietyAfterFeeding = kSatiety + 10;
// The feeding time, a day count with its fraction as the record keeps it.
constexpr double kFeedingTime = 46000.5;
constexpr std::uint8_t kOwnAttributes = 123, kMoneyCode = 60;

// One own-attribute row that sets the money to an absolute amount, not a difference; callers work
// out the new total themselves.
SceneStep OwnMoney(int afterMs, std::uint32_t money, std::string note) {
  return {afterMs, kOwnAttributes, fixture::BodyWriter().U8(kMoneyCode).Flagged(money).Body(), std::move(note)};
}

}  // namespace

// The money step has to stay last, because ArenaScene replaces the final step with its own amount.
ServerScene Scene() {
  return {std::string(kName),
          {{100, kHorseShark,
            fixture::HorseSharkBody(kSharkRecord, fixture::SharkRecord({.name = "Fin",
                                                                        .attributes = {30, 40, 50, 60},
                                                                        .satiety = kSatiety,
                                                                        .kind = 1,
                                                                        .training = 120,
                                                                        .points = 2})),
            "shark: the own shark's record (172/14)"},
           OwnMoney(150, kSharkMoney, "shark: the own money set")}};
}

// Only the sample character's event on the sample map is answered; any other talk gets an empty
// list. The reply repeats the event number ahead of the effect it grants.
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  return {ServerRecord(play::kSceneEffects,
                       fixture::BodyWriter().U32(event).U16(static_cast<std::uint16_t>(sample::kSampleSharkEffect)).Body())};
}

// An empty optional leaves the message to others, while an Answer without steps is a request that
// is only reported. Each case checks the length it needs before it reads past the first byte.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view b) {
  if (code != kSharkRequest || b.empty()) return std::nullopt;
  Answer a;
  switch (static_cast<std::uint8_t>(b[0])) {
    case kTraining:
      a.note = "shark: training asked (0x9F 0x09)";
      return a;
    case kBombHit:
      a.note = "shark: a bomb hit (0x9F 0x0A)";
      return a;
    // Both replies are due at 50 ms, with the satiety ahead of the money. The amount sent is 25000
    // - 10000 = 15000, and it stays 15000 however often a feeding is asked.
    case kFeeding: {
      a.note = "shark: a feeding asked (0x9F 0x0C)";
      // The bits of the double are sent as they are. A plain conversion to an integer would cut
      // 46000.5 to 46000 and give a pattern that no longer reads as that day count.
      const auto time = std::bit_cast<std::uint64_t>(kFeedingTime);
      a.steps.push_back({50, kHorseShark,
                         fixture::HorseSharkBody(kFed, fixture::BodyWriter().U8(kSatietyAfterFeeding).U64(time).Body()),
                         "shark: fed (172/18)"});
      // The feeding is paid for: the server lowers the own money by the price it asked.
      a.steps.push_back(OwnMoney(50, kSharkMoney - kFeedingPrice, "shark: the feeding paid (123/60)"));
      return a;
    }
    case kRename:
      // At least one byte of name is needed. Everything after the sub code is returned as the new
      // name, with no length or ending taken from the request.
      if (b.size() < 2) return std::nullopt;
      a.note = "shark: a new name asked (0x9F 0x10)";
      a.steps.push_back({50, kHorseShark, fixture::HorseSharkBody(kNamed, b.substr(1)), "shark: the new name (172/20)"});
      return a;
    case kAbandon:
      a.note = "shark: abandoned (0x9F 0x11)";
      a.steps.push_back({50, kHorseShark, fixture::HorseSharkBody(kGone), "shark: the record cleared (172/17)"});
      return a;
    case kFreePoints:
      // The sub code and five bytes make six. Those five go back unchanged, so the client has
      // already done the sum of the attributes and the points left; bytes beyond them are dropped.
      if (b.size() < 6) return std::nullopt;
      a.note = "shark: points given (0x9F 0x12)";
      a.steps.push_back({50, kHorseShark, fixture::HorseSharkBody(kPointsSet, b.substr(1, 5)),
                         "shark: the attributes and points (172/22)"});
      return a;
    case kTrainingEnd:
      if (b.size() < 2) return std::nullopt;
      // The count is read as an unsigned byte, so 200 hits are reported as 200 and not as a
      // negative number.
      a.note = "shark: the training ended with " + std::to_string(static_cast<std::uint8_t>(b[1])) + " hits (0x9F 0x0B)";
      return a;
    default:
      return std::nullopt;
  }
}

namespace {

// First bytes of the arena requests. This unnamed namespace is the same one as above, so the arena
// code also uses the message codes declared there.
constexpr std::uint8_t kEnterArena = 0x13, kLeaveArena = 0x14, kOpenMatch = 0x15, kHostCloses = 0x16, kStartRace = 0x18;
constexpr std::uint8_t kMatchList = 23, kRoomBlock = 29, kRoomOpened = 34, kRaceBegins = 28, kPositions = 32,
                       kBite = 37, kRaceResult = 33;
constexpr std::uint16_t kRivalRoom = 2;

SceneStep SharkRow(int afterMs, std::uint8_t subCode, const Bytes& fields, std::string note) {
  return {afterMs, kHorseShark, fixture::HorseSharkBody(subCode, fields), std::move(note)};
}

}  // namespace

// Takes the whole shark scene and changes only its name and its money, so a change to the shark's
// record shows in both scenes.
ServerScene ArenaScene() {
  ServerScene scene = Scene();
  scene.name = std::string(kArenaName);
  scene.steps.back() = OwnMoney(150, kArenaMoney, "shark arena: the own money set");
  return scene;
}

std::vector<Bytes> ArenaTalkAnswer(std::uint16_t map, std::uint16_t event) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  return {ServerRecord(play::kSceneEffects,
                       fixture::BodyWriter().U32(event).U16(static_cast<std::uint16_t>(sample::kSampleSharkArenaEffect)).Body())};
}

// Handles the arena's own requests only: feeding, renaming and the other shark window requests end
// in the default case here and are not handled.
std::optional<Answer> AnswerArenaRequest(std::uint32_t ownId, std::uint8_t code, std::string_view b) {
  if (code != kSharkRequest || b.empty()) return std::nullopt;
  Answer a;
  switch (static_cast<std::uint8_t>(b[0])) {
    case kEnterArena:
      a.note = "shark arena: entered (0x9F 0x13)";
      a.steps.push_back(SharkRow(50, kMatchList,
                                 fixture::SharkMatchList({{.room = kRivalRoom, .host = kRivalId, .players = 1, .limit = 3,
                                                           .currency = 1, .stake = 500}}),
                                 "shark arena: the match list (172/23)"));
      return a;
    case kOpenMatch: {
      // Sub code 1, room 2, limit 1, currency 1 and stake 4 bytes make the nine that are read
      // below.
      if (b.size() < 9) return std::nullopt;
      const auto room = static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[1]) | static_cast<std::uint8_t>(b[2]) << 8);
      const auto limit = static_cast<std::uint8_t>(b[3]), currency = static_cast<std::uint8_t>(b[4]);
      std::uint32_t stake = 0;
      // Runs from the highest byte down to the lowest, since the stake arrives low byte first: F4
      // 01 00 00 builds up as 0, 0, 1 and then 0x1F4, which is 500.
      for (int i = 3; i >= 0; --i) stake = stake << 8 | static_cast<std::uint8_t>(b[5 + static_cast<std::size_t>(i)]);
      a.note = "shark arena: room " + std::to_string(room) + " opened for " + std::to_string(limit) + ", currency " +
               std::to_string(currency) + ", stake " + std::to_string(stake) + " (0x9F 0x15)";
      // Two players at once, because the rival is seated without a request of its own. The count
      // has to agree with the two fighters listed in the room block below.
      const fixture::SharkMatchFields match{.room = room, .host = ownId, .players = 2, .limit = limit, .currency = currency,
                                            .stake = stake};
      // The opening is due 10 ms before the room block, so the client hears that its room exists
      // before it is told who sits in it.
      a.steps.push_back(SharkRow(50, kRoomOpened, fixture::BodyWriter().U16(room).Body(), "shark arena: opened (172/34)"));
      a.steps.push_back(SharkRow(60, kRoomBlock,
                                 fixture::SharkRoomBlock(match, {{ownId, fixture::Gbk("Fin"), 4, 1, 1},
                                                                 {kRivalId, fixture::Gbk("Jaws"), 2, 3, 1}}),
                                 "shark arena: the room with the rival ready (172/29)"));
      return a;
    }
    // The whole race is scheduled at this one request, whether or not a room was opened before.
    // Its steps fall at 100, 5600, 6000, 6200 and 6600 ms, and nothing the client sends meanwhile
    // changes them.
    case kStartRace:
      a.note = "shark arena: the host starts the race (0x9F 0x18)";
      a.steps.push_back(SharkRow(kRaceStartMs, kRaceBegins,
                                 fixture::RaceStart({1, 2, 3}, {{1, ownId, 1, 40.0}, {2, kRivalId, 2, 30.0}}),
                                 "shark race: the start (172/28)"));
      a.steps.push_back(SharkRow(kFirstPositionsMs, kPositions,
                                 fixture::RacePositions({{ownId, 40.0, 1, 120}, {kRivalId, 30.0, 1, 90}}),
                                 "shark race: positions (172/32)"));
      // Between the two position rows the last figure goes from 120 to 300 for the own shark and
      // from 90 to 500 for the rival, so the order of the two changes.
      a.steps.push_back(SharkRow(kFirstPositionsMs + 400, kPositions,
                                 fixture::RacePositions({{ownId, 40.0, 2, 300}, {kRivalId, 30.0, 1, 500}}),
                                 "shark race: positions (172/32)"));
      a.steps.push_back(SharkRow(kFirstPositionsMs + 600, kBite, fixture::BodyWriter().U32(kRivalId).U32(ownId).Body(),
                                 "shark race: a bite (172/37)"));
      // The result names the same two ids as the start and the positions, so those ids have to
      // stay alike in every row of the race.
      a.steps.push_back(SharkRow(kResultMs, kRaceResult, fixture::RaceResult({{ownId, 5, 1}, {kRivalId, 2, 4}}),
                                 "shark race: the result (172/33)"));
      return a;
    case kLeaveArena:
      a.note = "shark arena: left (0x9F 0x14)";
      return a;
    case kHostCloses:
      a.note = "shark arena: the host closes the room (0x9F 0x16)";
      return a;
    default:
      return std::nullopt;
  }
}

}  // namespace xv::test_server::shark_scene
