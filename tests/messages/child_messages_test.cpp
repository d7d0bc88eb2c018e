// The child sub-codes of message 191 through the dispatcher: the pregnancy, its marks and the
// birth; the gift of a child; the children on the map, their states and equipment; the own
// child's bag; the settings' notices; and the records cut short. Also the children's route
// tables.
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <vector>

#include "core/errors.h"
#include "family_test_support.h"
#include "fixture_writers/child_records.h"
#include "messages/child_messages.h"
#include "messages/child_route.h"
#include "messages/sect_child_message.h"
#include "resources/resource_root.h"
#include "support/common/temp_dir.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/role/item_list_kinds.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

constexpr std::int32_t kSpouse = 20006;
// A child's id is its parent's id plus a fixed offset, so the own child can be told from another's
// by its id alone. The other child belongs to player 20005, who has no entry in the player table.
constexpr std::int32_t kOwnChild = static_cast<std::int32_t>(kOwnId) + TOds_ChildMan::kIdOffset;
constexpr std::int32_t kOtherChild = 20005 + TOds_ChildMan::kIdOffset;

// Messages enter through the dispatcher under code 191, and the first body byte then picks the row
// in the sect and child router. The tests therefore cover the registration together with each
// handler.
class ChildMessagesTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    // The router outlives a test, so it is emptied before the rows are registered and again in
    // TearDown.
    SectAndChildRouter().Clear();
    RegisterSectAndChildHandlers();
    AddPlayer(static_cast<std::int32_t>(kOwnId), "我");
    AddPlayer(kSpouse, "妻");
    // The birth message names no parent; the handlers find the other one through this field, and
    // both need player entries because the marks are kept there.
    OwnRole().Spouse = kSpouse;
    TheChildHooks().itemListOfCategory = [](std::uint8_t c) { return ItemListOfCategory(c); };
    NameItem(7001, 1, "短刀");
    ItemTable[1].kind = 2;
    // 30 is the full value of the item. It is the byte an item picked up by the child is given
    // when the message carries none.
    ItemTable[1].fullValue = 30;
    Own().PlaceAt(600, 600, 4);
  }
  void TearDown() override {
    SectAndChildRouter().Clear();
    TheChildHooks() = {};
    TheChildWindowPorts() = {};
    FamilyTest::TearDown();
  }
  // The assertion covers only the outcome. A RangeError passes straight through, so tests of bad
  // bodies call DispatchToHandler themselves.
  void Receive(const BodyWriter& body) { ASSERT_EQ(DispatchToHandler(Ctrl(), 191, body.Body()), DispatchOutcome::Handled); }
  // The chained call works on a temporary, so the writer is moved out into the returned value
  // before that temporary ends.
  static BodyWriter Sub(std::uint8_t sub) { return std::move(BodyWriter().U8(sub)); }
  // Dates travel as the 64 bits of a double counting days, so the value is reinterpreted and not
  // converted to an integer.
  static std::uint64_t Date(double d) { return std::bit_cast<std::uint64_t>(d); }
  Tqe_Player& Entry(std::int32_t id) { return *PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(id)); }
  TOds_ChildManager& Table() { return *ChildManager(); }
};

TEST_F(ChildMessagesTest, PregnancyMarksAndTheBirthUnmarkTheOneWhoWasPregnant) {
  // The own pregnancy (95): its dates, the ring over the own man.
  Receive(Sub(95).U64(Date(46082.0)).U64(Date(46042.0)));
  // The first date on the wire is the day from which a pregnancy is possible again, the second the
  // start of the present one.
  EXPECT_EQ(OwnRole().Sheet.PregnancyPossibleFrom, 46082.0);
  EXPECT_EQ(OwnRole().Sheet.PregnancyStart, 46042.0);
  EXPECT_NE(Own().EffectBits & kEffectMarkRing, 0u);
  Receive(Sub(99).U16(2).U32(kOwnId).U32(kSpouse));
  EXPECT_EQ(Entry(kSpouse).Marked, 1);
  // The birth while the own pregnancy runs unmarks the own entry.
  Receive(Sub(61).U8(1));
  EXPECT_EQ(Notes().back(), "恭喜你生了一个胖嘟嘟的儿子");
  // The running pregnancy decides who is unmarked: PregnancyStart was set, so the own entry loses
  // its mark and the spouse keeps hers. The birth sets the start back to 0, and so the second
  // birth below falls to the spouse.
  EXPECT_EQ(Entry(static_cast<std::int32_t>(kOwnId)).Marked, 0);
  EXPECT_EQ(Entry(kSpouse).Marked, 1);
  EXPECT_EQ(OwnRole().Sheet.PregnancyStart, 0.0);
  EXPECT_EQ(Own().EffectBits & kEffectMarkRing, 0u);
  // Without an own pregnancy the spouse is unmarked.
  Receive(Sub(61).U8(2));
  EXPECT_EQ(Notes().back(), "恭喜你生了一个漂亮的女儿");
  EXPECT_EQ(Entry(kSpouse).Marked, 0);
  // 62: the next date, shown as text.
  Receive(Sub(62).U64(Date(46082.0)));
  // Only the fixed end of the sentence is searched for, because the text before it contains the
  // formatted date.
  EXPECT_NE(Notes().back().find("之后,才能再怀孕"), std::string::npos);
  EXPECT_EQ(OwnRole().Sheet.PregnancyPossibleFrom, 46082.0);
  Receive(Sub(100).U16(1).U32(kSpouse));
  // The count promises three ids and the body holds one, so the read runs past the end.
  EXPECT_THROW(DispatchToHandler(Ctrl(), 191, Sub(99).U16(3).U32(kSpouse).Body()), RangeError);
}

TEST_F(ChildMessagesTest, TheGiftSetsFameMoneyAndTheChildValueFromTheLowHalf) {
  // Only the low 16 bits of the fame count towards the value, less 2000: 70000 - 65536 = 4464, and
  // 4464 - 2000 = 2464. A fame of 1000 gives -1000, so the result may be negative, while Fame
  // itself keeps the full number.
  for (const auto& [fame, value] : {std::pair<std::uint32_t, std::int64_t>{2000, 0}, {1000, -1000}, {70000, 2464}}) {
    Receive(Sub(66).U32(fame).U32(500));
    EXPECT_EQ(OwnRole().Money, 500u);
    EXPECT_EQ(OwnRole().Fame, fame);
    EXPECT_EQ(OwnRole().Morality, value) << fame;
  }
  EXPECT_EQ(Notes().back(), "已成功将小孩送给系统");
  const std::size_t notes = Notes().size();
  Receive(Sub(66).U32(0x80000000u).U32(1));
  // 0x80000000 is negative as a signed 32-bit number. The message is dropped quietly, without the
  // exception that a body cut short causes.
  EXPECT_EQ(Notes().size(), notes) << "a negative fame drops the message";
}

TEST_F(ChildMessagesTest, ChildrenAppearChangeStateEquipAndLeave) {
  const auto record = [](std::int32_t id, std::uint8_t activity) {
    fixture::ChildFields c{id, 1, 0, {0, 0, 0}, fixture::Gbk("阿福"), activity, 0, 0, 700, 600, 0};
    return fixture::ChildRecord(c);
  };
  // One list brings both children, and only the one with activity 0 is entered. The other is
  // skipped without ending the list.
  Receive(Sub(82).U16(2).Raw(record(kOtherChild, 0)).Raw(record(kOtherChild + 1, 5)));
  ASSERT_NE(Table().ChildOfId(kOtherChild), nullptr);
  EXPECT_EQ(Table().ChildOfId(kOtherChild + 1), nullptr) << "activity 5 comes through the kids";
  Receive(Sub(65).U32(kOtherChild).Raw(fixture::Gbk("小福")));
  EXPECT_EQ(Table().ChildOfId(kOtherChild)->Name, fixture::Gbk("小福"));
  // Another child's slot 2 changes nothing; slot 1 shows the item, slot 10 is dropped.
  Receive(Sub(71).U32(kOtherChild).U16(7001).U16(0).U8(30).U8(2));
  // The slot is the last byte of the body. The item and its value are the same in the next
  // message, so the slot alone decides whether the look changes.
  EXPECT_EQ(Table().ChildOfId(kOtherChild)->Looks[0].ItemId, 0);
  Receive(Sub(71).U32(kOtherChild).U16(7001).U16(0).U8(30).U8(1));
  EXPECT_EQ(Table().ChildOfId(kOtherChild)->Looks[0].ItemId, 7001);
  Receive(Sub(72).U32(kOtherChild).U16(7001).U16(0).U8(30).U8(2));
  // Taking off follows the same rule: slot 2 leaves the item shown by slot 1, and only the message
  // naming slot 1 clears it.
  EXPECT_EQ(Table().ChildOfId(kOtherChild)->Looks[0].ItemId, 7001);
  Receive(Sub(72).U32(kOtherChild).U16(7001).U16(0).U8(30).U8(1));
  EXPECT_EQ(Table().ChildOfId(kOtherChild)->Looks[0].ItemId, 0);
  // 76 with activity 5: the set-off whirl.
  Receive(Sub(76).U32(kOtherChild).U8(5));
  EXPECT_EQ(Table().ChildOfId(kOtherChild)->Activity, 5);
  EXPECT_TRUE(Table().ChildOfId(kOtherChild)->WhirlRunning());
  EXPECT_EQ(Table().ChildOfId(kOtherChild)->WhirlKind, 1);
  // 77: back beside its parent, the arrival whirl.
  Receive(Sub(77).U32(kOtherChild));
  EXPECT_EQ(Table().ChildOfId(kOtherChild)->Activity, 0);
  // The whirl kind tells the two directions apart: 1 when the child sets off, 2 when it returns.
  EXPECT_EQ(Table().ChildOfId(kOtherChild)->WhirlKind, 2);
  Receive(Sub(78).U32(kOtherChild));
  EXPECT_EQ(Table().ChildOfId(kOtherChild), nullptr);
  // A negative id in a (>= 0) field drops the message.
  Receive(Sub(76).I32(-5).U8(5));
}

TEST_F(ChildMessagesTest, TheOwnChildsProfileBagAndStates) {
  fixture::ChildProfileFields p;
  p.childId = kOwnChild;
  p.x = 640;
  p.y = 600;
  p.mapId = 1000;
  p.name = fixture::Gbk("小宝");
  Receive(Sub(68).Raw(fixture::ChildProfile(p)));
  // The profile makes the own child, and the lines below dereference it, hence the assertion.
  ASSERT_NE(Table().OwnChild, nullptr);
  EXPECT_EQ(Table().OwnChild->Name, fixture::Gbk("小宝"));
  // 69 puts in with a notice; a cut record ends the list.
  Receive(Sub(69).U16(7001).U16(3).U8(30).U16(7001).U16(4));
  EXPECT_EQ(Notes().back(), "放置物品成功");
  // The second item has four of its five bytes. It is left out without an exception, and the
  // complete first one stays in the bag.
  EXPECT_EQ(Table().CountChildItem(7001, 30), 1);
  // This entry differs from the first only in its value, 5 instead of 3. Message 98 then changes
  // its last byte from 30 to 12, and 93 removes it by that new byte, leaving the first entry
  // alone.
  Receive(Sub(92).U16(7001).U16(5).U8(30));
  Receive(Sub(98).U16(7001).U16(5).U8(30).U8(12));
  EXPECT_EQ(Table().CountChildItem(7001, 12), 1);
  Receive(Sub(93).U16(7001).U16(5).U8(12));
  EXPECT_EQ(Table().CountChildItem(7001, 12), 0);
  Receive(Sub(80).U16(7001));
  EXPECT_EQ(Notes().back(), "小孩捡到短刀");
  // One of the two is the entry from message 69 that was never removed; the other is the item just
  // picked up, which gets 30 from the item table.
  EXPECT_EQ(Table().CountChildItem(7001, 30), 2) << "value 0 and the default byte";
  Receive(Sub(80).U16(9999));
  EXPECT_EQ(Notes().back(), "小孩捡到短刀") << "an unknown item changes nothing";
  // 94 with state 3: the own child's activity 3.
  Receive(Sub(94).U8(3));
  EXPECT_EQ(Table().OwnChild->Activity, 3);
  Receive(Sub(79).U32(kOwnChild));
  // The tools or seeds have run out: the activity goes from 3 to 7 and the player is told why the
  // child stopped.
  EXPECT_EQ(Table().OwnChild->Activity, 7);
  EXPECT_EQ(Notes().back(), "工具或种子用完，小孩停止做技能");
  Receive(Sub(90).U8(1));
  EXPECT_EQ(Table().KeepResources, 1);
  Receive(Sub(91).U8(2));
  // These messages carry a choice and not a plain flag: 1 turns KeepResources on, while 2 leaves
  // PickUpAll at 0.
  EXPECT_EQ(Table().PickUpAll, 0);
  // 103 with 3 queues nothing; 88 and 104 have no row.
  const std::size_t notes = Notes().size();
  Receive(Sub(103).U8(3));
  EXPECT_EQ(Notes().size(), notes);
  // The dispatcher reports Handled for code 191 even when the sub-code has no row, so the router
  // is asked separately.
  EXPECT_EQ(DispatchToHandler(Ctrl(), 191, Sub(88).Body()), DispatchOutcome::Handled);
  EXPECT_FALSE(SectAndChildRouter().Has(88));
  EXPECT_FALSE(SectAndChildRouter().Has(104));
  EXPECT_THROW(DispatchToHandler(Ctrl(), 191, Sub(68).Raw(fixture::ChildProfile(p).substr(0, 1000)).Body()), RangeError);
}

TEST(ChildRouteTest, RoutesOfATownCodesRecordsAndProgress) {
  std::int16_t town = 1000, second = 0, third = 55;
  // All three arguments are references and the first is also the input: map 1000 goes in and route
  // 121 comes out in its place.
  TChild_Route::RouteOfMap(town, second, third);
  EXPECT_EQ((std::vector<int>{town, second, third}), (std::vector<int>{121, 642, 691}));
  town = 4500;
  TChild_Route::RouteOfMap(town, second, third);
  // A map without routes sets the first two to 0. The 691 is still the value from the call before,
  // so a caller must not read the third as an answer in that case.
  EXPECT_EQ((std::vector<int>{town, second, third}), (std::vector<int>{0, 0, 691})) << "the third left as it was";

  fixture::RouteLineFields line{4, 6000, 3300, {}, 9};
  // The twenty points lie 130 px apart on one row, x running from 100 to 2570. At 130 px a second
  // each step takes one second, which makes the progress values below easy to follow.
  for (int p = 0; p < 20; ++p) line.points[static_cast<std::size_t>(p)] = {static_cast<std::uint16_t>(100 + 130 * p), 7};
  fixture::RouteLineFields other{1, 9852, 10701, {}, 0};
  TChild_Route routes;
  // The count claims three lines but the file holds two and a half: whole lines only.
  Bytes lines = fixture::RouteLineFile({line, other});
  // The count stands at the start of the file; it is raised to 3 while just 40 bytes of a third
  // line are appended.
  lines[0] = 3;
  lines += fixture::RouteLine(line).substr(0, 40);
  // The first block has two entries to be dropped, one with map 0 and one with x 0. The sixth
  // block is not empty, so its absence after loading shows that only five are kept.
  const std::vector<std::vector<fixture::CityPointFields>> walks = {
      {{10701, 100, 100}, {0, 5, 5}, {10701, 230, 100}, {10702, 0, 9}, {10702, 900, 900}, {10702, 1030, 900}},
      {}, {}, {}, {}, {{1, 1, 1}}};
  routes.Load(lines, fixture::CityWalkFile(walks));
  EXPECT_EQ(routes.LineCount(), 2);
  const TChildRouteRecord back = routes.GetRoute(642);
  EXPECT_EQ(back.Number, 4);
  EXPECT_EQ(back.StartMap, 6000);
  EXPECT_EQ(back.EndMap, 3300);
  EXPECT_EQ(back.Direction, 2);
  EXPECT_EQ(back.Points[0][0], 100 + 130 * 19) << "reversed";
  EXPECT_EQ(back.Pack().size(), TChildRouteRecord::kSize);
  EXPECT_EQ(routes.GetRoute(641).Points[0][0], 100);
  EXPECT_EQ(routes.GetRoute(9811).StartMap, 9852);
  EXPECT_EQ(routes.GetRoute(777).Pack(), Bytes(TChildRouteRecord::kSize, '\0')) << "no line: all zero";

  bool found = true;
  // 9 is a value that none of the calls should return, so the 0 shows that the index was written,
  // while found keeps the value it had.
  std::uint8_t index = 9;
  routes.RouteLineProgress(641, 0, found, index);
  EXPECT_EQ(index, 0);
  EXPECT_TRUE(found) << "0 seconds leave the flag";
  routes.RouteLineProgress(641, 3, found, index);
  // Point 3 lies at 390 px, and 390 / 130 = 3 does not exceed 3 seconds; point 4 at 520 px gives 4
  // and does.
  EXPECT_EQ(index, 4) << "the first point whose distance div 130 passes 3 s: 520 px";
  routes.RouteLineProgress(641, 250, found, index);
  // The whole line takes 19 seconds, so after 250 the answer stays at the last point.
  EXPECT_EQ(index, 19);
  routes.RouteLineProgress(777, 5, found, index);
  EXPECT_FALSE(found);

  // The town walk keeps its non-empty entries (map id and x not 0); the map change costs nothing.
  ASSERT_EQ(routes.CityPath(0).size(), 4u);
  routes.TownWalkProgress(0, 0, found, index);
  EXPECT_TRUE(found);
  EXPECT_EQ(index, 1) << "130 px is 1 s, more than 0";
  routes.TownWalkProgress(0, 1, found, index);
  // The points left are 10701 at x 100 and 230, then 10702 at 900 and 1030. From index 1 to 2 the
  // map changes and the distance stays 130 px; index 3 brings it to 260 px, which is 2 seconds and
  // more than 1.
  EXPECT_EQ(index, 3) << "the map change adds nothing; the next 130 px pass 1 s";
  found = false;
  routes.TownWalkProgress(1, 9, found, index);
  EXPECT_FALSE(found) << "an empty list answers nothing";
  EXPECT_TRUE(routes.CityPath(5).empty()) << "blocks after the fifth are not kept";
}

// The routes are data of the game, so they lie under the resource root, not the program's folder.
TEST(ChildRouteTest, TheFilesAreReadFromTheResourceRoot) {
  test::TempDir dir;
  std::filesystem::create_directories(dir.path() / "zoraz");
  // The root is resolved from the program's folder zoraz, yet the data is expected under share
  // beside it.
  ResolveResourceRoot((dir.path() / "zoraz").string());
  fixture::RouteLineFields line{2, 1000, 2000, {}, 0};
  dir.Write("share/dat/ChildLine.dat", fixture::RouteLineFile({line, line}));
  dir.Write("share/dat/CityChild.dat", fixture::CityWalkFile({{{10701, 100, 100}, {10701, 230, 100}}}));
  // A copy with a single line lies in the program's folder. The two places differ in length, so a
  // count of 2 shows which of them was read.
  dir.Write("zoraz/dat/ChildLine.dat", fixture::RouteLineFile({line}));
  TChild_Route routes;
  routes.LoadFiles();
  EXPECT_EQ(routes.LineCount(), 2);
  EXPECT_EQ(routes.BlockCount(), 1);
  EXPECT_EQ(routes.CityPath(0).size(), 2u);
  // The resolved root is shared state and points into the temporary folder, which goes away with
  // dir.
  ResetResourceRootsForTests();
}

}  // namespace
}  // namespace xv::test
