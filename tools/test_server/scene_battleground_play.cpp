/*
 * Scripts one battleground round as a list of timed messages and answers what the client's panel
 * sends while it runs. Scene builds the full list, and WhisperScene takes over its steps from
 * before kStoreMs and adds the rival's player record and chat line. Answer keeps no state: each
 * reply follows from the request bytes, ownId and the constants alone, so requests may come in any
 * order or be repeated.
 */
#include "test_server/scene_battleground_play.h"

#include "fixture_writers/battlefield_bodies.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/character_records.h"
#include "make_sample_data/sample_battleground.h"
#include "make_sample_data/sample_maps.h"
#include "test_server/play_mode.h"

namespace xv::test_server::battleground_play_scene {
namespace {

constexpr std::uint8_t kBattlefield = 252, kPanelCode = 0xD1;
constexpr std::uint8_t kArrived = 0x0C, kBuy = 0x03, kSell = 0x0D, kLearn = 0x0B, kUseItem = 0x06;

// Reads a low-byte-first word: CA 7D gives 0x7DCA, 32202. The casts to uint8_t stop a signed char
// of 0x80 or more from filling the upper bits. There is no length test, so the caller must first
// check that at + 1 lies inside the body.
std::uint16_t WordAt(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

// One row describes the whole slot, so the same message fills and empties it: a sale sends item 0
// with count 0.
Bytes ItemRow(std::uint32_t ownId, std::uint8_t slot, std::uint16_t item, std::uint8_t count) {
  return fixture::BattlefieldBody(26).I32(static_cast<std::int32_t>(ownId)).U8(slot).U16(item).U8(count).Body();
}

std::string Hex(std::string_view b) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (const char c : b) {
    if (!out.empty()) out += ' ';
    // The cast comes before the shift because a negative char would give a negative index into
    // kDigits.
    out += kDigits[static_cast<std::uint8_t>(c) >> 4];
    out += kDigits[static_cast<std::uint8_t>(c) & 15];
  }
  return out;
}

}  // namespace

ServerScene Scene(std::uint32_t ownId) {
  using fixture::BattlefieldBody;
  const auto own = static_cast<std::int32_t>(ownId);
  fixture::BlockA ownHero;
  ownHero.level = 3;
  ownHero.hero = 4;
  ownHero.team = 1;
  ownHero.gold = 500;
  ownHero.skillLevels = {1, 1, 0, 0, 0};
  ownHero.points = 1;
  fixture::BlockA otherHero;
  otherHero.hero = 9;
  otherHero.team = 2;
  ServerScene scene{std::string(kName), {}};
  auto& s = scene.steps;
  s.push_back({100, play::kOwnMapChange,
               fixture::BodyWriter().U16(sample::kSampleBattlegroundMap).U16(sample::kSamplePictureSceneX)
                   .U16(sample::kSamplePictureSceneY).U8(0).Body(),
               "battleground-play: the own character goes to map 17001"});
  s.push_back({150, play::kSceneReady, {}, "battleground-play: scene ready"});
  // The hero numbers 4 and 9 repeat ownHero.hero and otherHero.hero, which the round start sends
  // again; change them together.
  s.push_back({300, kBattlefield, BattlefieldBody(3).U8(3).U8(1).I32(own).U8(4).U8(1).I32(kOtherId).U8(9).Body(),
               "battleground-play: the roster (252/3)"});
  // The own hero has the power for its skills.
  s.push_back({kStartMs, kBattlefield,
               BattlefieldBody(4).U8(1).I32(own).Raw(fixture::BlockABytes(ownHero)).Raw(fixture::BlockBBytes(100, 100, 50, 50))
                   .Raw(fixture::BlockCBytes(kStartRow, kStartColumn)).Player(kOtherId, otherHero, 60, 60, 20, 22).Body(),
               "battleground-play: the round starts (252/4)"});
  s.push_back({kItemMs, kBattlefield, ItemRow(ownId, 1, kSoldItem, 1), "battleground-play: an item in slot 1 (252/26)"});
  // The yard's grid that stands in for the map's has no store spot to walk to: the round brings
  // the own hero there once the player has had time for the panel.
  s.push_back({kStoreMs, kBattlefield,
               BattlefieldBody(22).Move(own, kStartRow, kStartColumn, kStoreRow, kStoreColumn).Body(),
               "battleground-play: the own hero on the store spot (252/22)"});
  return scene;
}

ServerScene WhisperScene(std::uint32_t ownId) {
  constexpr std::uint8_t kKnownPlayers = 64, kWorldChannel = 1;
  ServerScene scene{std::string(kWhisperName), {}};
  // The loop binds to a member of the temporary that Scene returns, which keeps the whole
  // temporary alive, so its steps can be moved out. The strict comparison keeps the item step at
  // 500 and drops the store step at 3400.
  for (SceneStep& step : Scene(ownId).steps)
    if (step.afterMs < kStoreMs) scene.steps.push_back(std::move(step));
  fixture::PlayerFields other;
  other.name = Bytes(kOtherName);
  // The id travels ahead of the record, not in PlayerFields. It must be the kOtherId of the roster
  // and of the chat line, since that number ties the name to the hero and the speaker.
  scene.steps.push_back({kStartMs, kKnownPlayers, fixture::BodyWriter().U32(kOtherId).Raw(fixture::PlayerRecord(other)).Body(),
                         "battleground-whisper: the other hero's player known (64)"});
  scene.steps.push_back({kLineMs, play::kChatLine,
                         fixture::BodyWriter().U8(kWorldChannel).I32(kOtherId).U8(0).Raw(kOtherLine).Body(),
                         "battleground-whisper: the other hero says hello (4)"});
  return scene;
}

// An empty optional means the message is not for this scene. A non-empty 0xD1 body gets at least a
// note.
std::optional<Reply> Answer(std::uint8_t code, std::string_view body, std::uint32_t ownId) {
  if (code != kPanelCode || body.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(body[0]);
  const std::string note = "battleground-play: request d1 " + Hex(body);
  // Five bytes are the sub code and two words, row then column.
  if (sub == kArrived && body.size() >= 5) {
    const std::uint16_t row = WordAt(body, 1), col = WordAt(body, 3);
    // The placement on the start cell stays there; a walk ends on the store spot.
    const bool walked = row != kStartRow || col != kStartColumn;
    // An arrival at (30, 17) differs from the start cell (19, 17), so the reply moves the hero
    // from there to (73, 44). An arrival at (19, 17) itself is sent back with equal start and end.
    return Reply{note + (walked ? " echoed onto the store spot (252/22)" : " echoed (252/22)"),
                 {{0, kBattlefield,
                   fixture::BattlefieldBody(22)
                       .Move(static_cast<std::int32_t>(ownId), row, col, walked ? kStoreRow : row, walked ? kStoreColumn : col)
                       .Body(),
                   ""}}};
  }
  if (sub == kBuy && body.size() >= 3)
    return Reply{note + " bought (252/26)", {{0, kBattlefield, ItemRow(ownId, kBoughtSlot, WordAt(body, 1), 1), ""}}};
  if (sub == kSell && body.size() >= 4)
    return Reply{note + " sold (252/26)", {{0, kBattlefield, ItemRow(ownId, static_cast<std::uint8_t>(body[1]), 0, 0), ""}}};
  if (sub == kLearn || sub == kUseItem) return Reply{note, {}};
  // Arrivals, purchases and sales too short for their fields also end here, reported without a
  // step.
  return Reply{note, {}};
}

}  // namespace xv::test_server::battleground_play_scene
