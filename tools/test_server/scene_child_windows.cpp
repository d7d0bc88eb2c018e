/*
 * Sets up a married woman with her husband and child, then answers the windows for delivery,
 * nursery, selling trips, a child's look and a storage bag. Scene() introduces the people in timed
 * steps, TalkAnswer opens the midwife's services and forms the husband's party, and the delivery
 * request ends that party again. AnswerRequest works from the message alone and keeps nothing, so
 * a bag that is asked for after items were stored is still reported as empty.
 */
#include "test_server/scene_child_windows.h"

#include <bit>

#include "fixture_writers/body_writer.h"
#include "fixture_writers/character_records.h"
#include "fixture_writers/child_records.h"
#include "make_sample_data/sample_children.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::child_windows_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kSectAndChild = 191, kChildCommand = 0xA4, kTableGame = 0x98, kMiniGame = 184, kAppearance = 0x91;
constexpr std::uint8_t kAttributes = 123, kKnownPlayers = 64, kManEntry = 2, kPartyFormed = 42, kPartyDissolved = 43;
constexpr std::uint8_t kPartyAndLists = 47;
constexpr std::uint8_t kAttributeMoney = 60, kAttributeSex = 64;
constexpr std::int32_t kChildIdOffset = 30000000;
constexpr std::uint16_t kPartyId = 31;

// Passes the double's bits through unchanged; converting the value to an integer instead would
// drop the half day in 46042.5, which stands for noon.
std::uint64_t DoubleBits(double d) { return std::bit_cast<std::uint64_t>(d); }

// A fixed field of 17 bytes: the length, then the text, then zeros. The two characters of "小妹"
// take 4 bytes in GBK, so the field is a 4, those 4 bytes and 12 zeros. The text must not exceed
// 16 bytes, or the field grows and shifts all that is written after it.
Bytes Name17(std::string_view gbk) {
  Bytes name(17, '\0');
  name[0] = static_cast<char>(gbk.size());
  name.replace(1, gbk.size(), gbk);
  return name;
}

// One growing daughter at stage 2, her mother the guardian, affections 8 and 16.
Bytes NurseryList() {
  // The order of the writes is the layout of the message. Its names are the child's, the father's
  // and the mother's, and kVisitedChildId is repeated in Visits() so that the dates belong to this
  // child.
  BodyWriter w;
  w.U8(67).U8(1).U16(kVisitedChildId).U8(1).U8(2).U8(2).U8(0).U32(30);
  w.Raw(Name17(fixture::Gbk("小妹"))).Raw(Name17(fixture::Gbk("示例丈夫"))).Raw(Name17(fixture::Gbk("示例角色")));
  w.U8(8).U8(16);
  return w.Body();
}

// The father never came; the mother on 2026-01-20 at 12:00.
Bytes Visits() { return BodyWriter().U8(84).U8(1).U16(kVisitedChildId).U64(DoubleBits(0.0)).U64(DoubleBits(46042.5)).Body(); }

}  // namespace

// The medicine and the lamp have the same values as in the child's bag in Scene(), so both sides
// hold matching items.
std::vector<items_scene::WorldItem> Items() {
  return {{kStorageBag, 0, 1}, {items_scene::kMedicine, 0, 1}, {items_scene::kLamp, 5, 9}};
}

ServerScene Scene(std::uint32_t ownId) {
  ServerScene scene{std::string(kName), {}};
  const auto ownChild = static_cast<std::int32_t>(ownId) + kChildIdOffset;
  // Two entries of 6 bytes each in one message: the attribute's code, a zero byte and a 32-bit
  // value.
  scene.steps.push_back({200, kAttributes,
                         BodyWriter().U8(kAttributeSex).U8(0).U32(2).U8(kAttributeMoney).U8(0).U32(600000).Body(),
                         "child-windows: a woman with 600,000 (123)"});
  scene.steps.push_back({250, kSectAndChild, BodyWriter().U8(95).U64(DoubleBits(46082.0)).U64(DoubleBits(46042.0)).Body(),
                         "child-windows: pregnant (191/95)"});
  fixture::PlayerFields husband;
  husband.name = fixture::Gbk("示例丈夫");
  // The husband's player record goes out 50 ms before he enters the map, under the same id and
  // name. That id later stands for his party as well.
  scene.steps.push_back({300, kKnownPlayers, BodyWriter().U32(kSpouseId).Raw(fixture::PlayerRecord(husband)).Body(),
                         "child-windows: the husband is known (64)"});
  fixture::ManFields man;
  man.x = play::kStartX + 120;
  man.y = play::kStartY;
  man.name = husband.name;
  scene.steps.push_back({350, kManEntry, BodyWriter().U32(kSpouseId).U16(play::kStartMap).Raw(fixture::ManRecordFull(man)).Body(),
                         "child-windows: the husband comes onto the map (2)"});
  fixture::ChildProfileFields profile;
  profile.childId = ownChild;
  profile.guardianId = ownId;
  profile.figure = 1;
  profile.face = 1;
  // The child stands 60 to the left of the start position and the husband 120 to the right, so
  // neither covers the own character there.
  profile.x = play::kStartX - 60;
  profile.y = play::kStartY;
  profile.mapId = play::kStartMap;
  profile.name = fixture::Gbk("小宝");
  profile.father = husband.name;
  profile.mother = fixture::Gbk("示例角色");
  profile.bag = {{items_scene::kMedicine, 0, 1}, {items_scene::kLamp, 5, 9}, {sample::kSampleChildLookItem, 0, 0}};
  scene.steps.push_back({kProfileMs, kSectAndChild, BodyWriter().U8(68).Raw(fixture::ChildProfile(profile)).Body(),
                         "child-windows: the own child with a medicine, a lamp and a look-change item (191/68)"});
  return scene;
}

// Each matching talk returns the same three records: the services granted, the party formed under
// the husband's id, and the list with the own character and the husband in it.
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event, std::uint32_t ownId) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  // The husband leads the party the midwife wants, formed once she has talked (a party follower's
  // talks are her leader's).
  return {ServerRecord(play::kSceneEffects,
                       BodyWriter().U32(event).U16(static_cast<std::uint16_t>(sample::kSampleChildServicesEffect)).Body()),
          ServerRecord(kPartyFormed, BodyWriter().U32(kSpouseId).U16(kPartyId).Raw(fixture::Gbk("一家")).Body()),
          ServerRecord(kPartyAndLists, BodyWriter().U8(1).U32(ownId).U32(kSpouseId).Body())};
}

std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body) {
  // Must stay first: body[0] needs a byte to read, and the code below relies on there being one.
  if (body.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(body[0]);
  // Offsets in rest are one lower than in the body. For kAppearance the first byte is no subcode
  // but the figure itself, which is why that branch tests only the code and the size.
  const std::string_view rest = body.substr(1);
  if (code == kChildCommand && sub == 1)
    return Answer{"child-windows: delivery (0xA4 1)",
                  {{0, kPartyDissolved, BodyWriter().U32(kSpouseId).Body(), "child-windows: the husband's party ends (43)"}}};
  if (code == kChildCommand && sub == 6)
    return Answer{"child-windows: nursery visit (0xA4 6)",
                  {{0, kSectAndChild, NurseryList(), "child-windows: one growing child (191/67)"},
                   {20, kSectAndChild, Visits(), "child-windows: her visits (191/84)"}}};
  // Bytes 2, 1, 3 in rest mean route 2 + 1 * 256 = 258 with 3 items. The trip is only reported,
  // with the byte count added to show how much data came along; no reply is sent.
  if (code == kChildCommand && sub == 15 && rest.size() >= 3) {
    const unsigned route = static_cast<std::uint8_t>(rest[0]) | static_cast<std::uint8_t>(rest[1]) << 8;
    return Answer{"child-windows: selling trip (0xA4 15) route " + std::to_string(route) + " items " +
                      std::to_string(static_cast<std::uint8_t>(rest[2])) + " bytes " + std::to_string(rest.size()),
                  {}};
  }
  // Figure, face, the action serial (4 bytes), then the purpose.
  if (code == kAppearance && rest.size() >= 6)
    return Answer{"child-windows: the child's new look figure " + std::to_string(sub) + " face " +
                      std::to_string(static_cast<std::uint8_t>(rest[0])) + " purpose " +
                      std::to_string(static_cast<std::uint8_t>(rest[5])) + " (0x91)",
                  {}};
  if (code == kTableGame && sub == 175)
    return Answer{"child-windows: the bag asked (0x98 175)", {{0, kMiniGame, BodyWriter().U8(177).Body(), "child-windows: an empty bag (184/177)"}}};
  // An entry takes 5 bytes, so 15 bytes are reported as 3 stored. The entries are sent back
  // unchanged behind the reply's own code, and an empty rest gives a count of 0.
  if (code == kTableGame && sub == 173)
    return Answer{"child-windows: stored " + std::to_string(rest.size() / 5) + " (0x98 173)",
                  {{0, kMiniGame, BodyWriter().U8(178).Raw(rest).Body(), "child-windows: stored (184/178)"}}};
  return std::nullopt;
}

}  // namespace xv::test_server::child_windows_scene
