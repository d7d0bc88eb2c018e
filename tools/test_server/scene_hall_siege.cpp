/*
 * Builds one timed script that leads from the founding of an organisation to a siege in its hall.
 * The first steps bring the character into the hall and lay its floor, two more fill the bids and
 * the cabinet, and the last run the battle's opening at offsets from kSiegeMs. Client messages are
 * not answered here. The floor and the siege steps have to name the same parts.
 */
#include "test_server/scene_hall_siege.h"

#include <string>

#include "fixture_writers/battle_bodies.h"
#include "fixture_writers/battle_records.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/org_bodies.h"
#include "test_server/play_mode.h"

namespace xv::test_server::hall_siege_scene {
namespace {

using fixture::BattleBodyWriter;
using fixture::BodyWriter;

constexpr std::uint8_t kHallCode = 180, kEventCode = 169;
constexpr std::uint8_t kBattleEntry = 209, kRoster = 220, kSpeeds = 213, kReady = 223, kObjectsSetUp = 240;
constexpr std::uint8_t kSiegeSetUp = 72;
constexpr std::uint16_t kSerial = 11;

struct LaidPart {
  std::uint8_t part, col, row;
};
// Parts 1 and 103 are named again in the objects' hit points (240), so a change to them here must
// be matched there.
constexpr LaidPart kLayout[] = {{1, 36, 62}, {1, 37, 62}, {1, 38, 62}, {103, 43, 63}, {36, 44, 64}};

// Packs the index and the part into one decimal number: index 3 with part 103 gives 200300103. A
// part must stay below 100000, or it would run into the index.
std::int32_t ObjectId(int index, int part) { return 200000000 + index * 100000 + part; }

// Palette C's materials as the cabinet lists them (part, total, used).
constexpr std::uint8_t kCabinetParts[] = {4,  29, 31, 26, 27, 28, 14, 18, 22, 38, 40, 33, 3,  65, 66, 67, 68,
                                          69, 70, 71, 72, 73, 74, 75, 77, 79, 80, 81, 82, 83, 84, 85, 86, 87};

}  // namespace

ServerScene Scene(std::uint32_t ownId) {
  ServerScene scene{std::string(kName), {}};
  scene.steps.push_back({kFoundedMs, kOrgFounded, fixture::OrgFoundedBody(ownId, kHallOrgId, "青龙帮"),
                         "hallsiege: the own organisation founded (79)"});
  scene.steps.push_back({kFoundedMs, kHeadquartersOwners, fixture::HeadquartersOwnersBody({kHallOrgId}),
                         "hallsiege: the own organisation holds the first headquarters (157/6)"});
  scene.steps.push_back({kIntoHallMs, play::kOwnMapChange, BodyWriter().U16(kHallMap).U16(kOwnX).U16(kOwnY).U8(4).Body(),
                         "hallsiege: the own character goes into the hall 9601"});
  scene.steps.push_back({kIntoHallMs + 50, play::kSceneReady, {}, "hallsiege: hall ready"});
  BodyWriter layout;
  layout.U8(8);
  for (const LaidPart& p : kLayout) layout.U8(p.part).U8(p.col).U8(p.row);
  scene.steps.push_back({kLayoutMs, kHallCode, layout.Body(), "hallsiege: the floor laid out (180/8)"});

  BodyWriter bids;
  bids.U8(1).U8(1);
  // The amounts fall by 50000 from 900000, so the second bid is 850000. The nineteenth would be 0;
  // with more, the negative amount would turn into a huge unsigned one.
  for (int i = 0; i < kBids; ++i) {
    bids.Text8("组织" + std::to_string(i + 1)).U64(static_cast<std::uint64_t>(900000 - 50000 * i));
  }
  scene.steps.push_back({kBidsMs, kHallCode, bids.Body(), "hallsiege: the hall's bids (180/1)"});

  BodyWriter cabinet;
  cabinet.U8(7).U16(kHallMap).U32(0);
  // Totals count up from 10 so that neighbouring rows can be told apart: part 4 has 10, part 29
  // has 11 and the last, part 87, has 43. The used count is 3 throughout.
  std::uint16_t total = 10;
  for (const std::uint8_t part : kCabinetParts) cabinet.U8(part).U16(total++).U16(3);
  scene.steps.push_back({kCabinetMs, kHallCode, cabinet.Body(), "hallsiege: the cabinet's contents (180/7)"});

  fixture::BattleEntryFields start;
  start.serial = kSerial;
  start.fieldB = 1;
  start.kind = 5;
  // The battle's ground is the map the character already stands on, so the siege is fought on the
  // floor laid out above.
  start.groundId = kHallMap;
  const auto own = static_cast<std::int32_t>(ownId);
  const fixture::RosterEntry self{own, 1, kOwnRow, kOwnColumn, 0, 100, 0, 0, 0, 0};
  const fixture::RosterEntry enemy{kEnemyId, 2, kEnemyRow, kEnemyColumn, 4, 300, 0, 0, 0, 0};
  scene.steps.push_back({kSiegeMs, kBattleEntry, fixture::BattleEntryBody(start), "hallsiege: the siege starts (209, kind 5 on 9601)"});
  // The roster follows the battle's entry by 40 ms and names the two fighters; the speeds, sent
  // later, use the same two ids.
  scene.steps.push_back({kSiegeMs + 40, kRoster, BattleBodyWriter::Roster({self, enemy}, false), "hallsiege: the roster (220)"});
  scene.steps.push_back({kSiegeMs + 80, kEventCode, BodyWriter().U8(kSiegeSetUp).U8(2).Body(),
                         "hallsiege: the hall's objects set up (169/72)"});
  // The leading 2 counts the entries, each a 32-bit object id and one byte of hit points: 0 for
  // the first, 35 for the second. Another object needs the count raised as well.
  scene.steps.push_back({kSiegeMs + 100, kObjectsSetUp,
                         BodyWriter().U8(2).U32(static_cast<std::uint32_t>(ObjectId(kFallenWall, 1))).U8(0)
                             .U32(static_cast<std::uint32_t>(ObjectId(kGasPillar, 103))).U8(35).Body(),
                         "hallsiege: the objects' hit points (240)"});
  scene.steps.push_back({kSiegeMs + 120, kSpeeds, BattleBodyWriter::FighterSpeeds({{own, 30, 4}, {kEnemyId, 20, 1}}),
                         "hallsiege: the speeds (213)"});
  // Comes last, once the fighters, objects and speeds have been sent, because it lets the player
  // act.
  scene.steps.push_back({kSiegeMs + 160, kReady, {}, "hallsiege: the own fighter may act (223)"});
  return scene;
}

}  // namespace xv::test_server::hall_siege_scene
