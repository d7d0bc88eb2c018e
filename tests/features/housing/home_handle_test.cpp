// The housing controller: the parcel and house tables, house-map formulas, clicks on parcels,
// the label and sign places, the house of the scene and its exit, and furniture clicks.
#include <gtest/gtest.h>

#include <optional>

#include "housing_fixture.h"

namespace xv::test {
namespace {

// Starts each test in village map 21000. Tests that need a town or a house interior change the
// scene's map themselves, before the call that reads it.
class HomeHandleTest : public HousingTest {
 protected:
  void SetUp() override {
    HousingTest::SetUp();
    Scene().MapId = 21000;
  }
  // The argument is the size of the message log taken earlier; what comes back is the messages
  // added since.
  std::vector<std::string> SentSince(std::size_t before) {
    // The log is copied once so that both iterators belong to the same vector.
    const std::vector<std::string> all = Sent();
    return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
  }
};

TEST_F(HomeHandleTest, HouseMapsAndParcelsConvertBothWays) {
  struct Case {
    std::uint16_t map;
    std::uint8_t parcel;
    std::uint16_t floorOne;
  };
  // Each outdoor map has a block of 100 house maps and each parcel two of them, one a floor: 21009
  // with parcel 2 gives 23000 + 900 + 2 * 1 + 1 = 23903. Parcel numbers out of range, here 0 and
  // 24, count as parcel 1.
  for (const Case c : {Case{21000, 23, 23045}, Case{21000, 1, 23001}, Case{21009, 2, 23903}, Case{22000, 1, 24001},
                       Case{22006, 22, 24643}, Case{21003, 0, 23301}, Case{21003, 24, 23301},
                       // Maps outside the village and town ranges have no house block: the parcel's own
                       // number pair.
                       Case{20999, 5, 9}, Case{23000, 5, 9}, Case{0, 0, 1}, Case{9601, 23, 45}})
    EXPECT_EQ(Tmir_homeHandle::HouseMapId(c.map, c.parcel), c.floorOne) << c.map << "/" << int{c.parcel};
  // 23046 is the upper floor of parcel 23, so both floors lead back to the same parcel.
  const ParcelRef ref = ParcelOfFloorMap(23046);
  EXPECT_EQ(ref.map, 21000);
  EXPECT_EQ(ref.parcel, 23);
  EXPECT_EQ(ParcelOfFloorMap(24643).map, 22006);
  EXPECT_EQ(ParcelOfFloorMap(24643).parcel, 22);
  Home().ParcelOfHouseMap(23046);
  EXPECT_EQ(Home().House.Map, 21000);
  EXPECT_EQ(Home().House.Parcel, 23);
}

TEST_F(HomeHandleTest, TablesGiveGroupsKindsAndPrices) {
  EXPECT_EQ(ParcelPosition(21000, 1), 1);
  // Positions run on through the maps: eight villages of 23 parcels take 1 to 184, four towns of
  // 22 take 185 to 272, then come 21008 and 21009 before 22004. A parcel the map lacks gives 0.
  EXPECT_EQ(ParcelPosition(22000, 1), 185);
  EXPECT_EQ(ParcelPosition(21008, 1), 273);
  EXPECT_EQ(ParcelPosition(22004, 1), 319);
  EXPECT_EQ(ParcelPosition(22000, 23), 0);
  EXPECT_EQ(ParcelTable()[185].price, 3000000);
  struct Case {
    std::uint16_t map;
    std::uint8_t parcel;
    ParcelGroup group;
    std::uint8_t first;
  };
  // The pairs sit on either side of a border: 18 and 19 in a village, 12 and 13 in a town.
  for (const Case c : {Case{21000, 18, ParcelGroup::A, 1}, Case{21000, 19, ParcelGroup::B, 7},
                       Case{22001, 12, ParcelGroup::C, 12}, Case{22001, 13, ParcelGroup::D, 17}}) {
    EXPECT_EQ(GroupOfParcel(c.map, c.parcel), c.group);
    EXPECT_EQ(FirstKindOfGroup(c.group), c.first);
    EXPECT_TRUE(KindAllowedInGroup(c.group, c.first));
    // The kind just below a group's first must be refused. Group A starts at 1, so kind 7, the
    // first of group B, is tried there instead.
    EXPECT_FALSE(KindAllowedInGroup(c.group, static_cast<std::uint8_t>(c.first == 1 ? 7 : c.first - 1)));
  }
  struct Kind {
    std::uint8_t kind, style, direction, code;
  };
  // Kinds 0 and 21 are outside 1..20 and give style 0, direction 0 and code 1. Kinds 1 and 8 share
  // style and code and differ in direction only.
  for (const Kind k : {Kind{0, 0, 0, 1}, Kind{1, 1, 1, 3}, Kind{6, 4, 1, 2}, Kind{8, 1, 2, 3}, Kind{11, 4, 2, 2},
                       Kind{13, 5, 1, 5}, Kind{16, 7, 1, 4}, Kind{18, 5, 2, 5}, Kind{20, 7, 2, 4}, Kind{21, 0, 0, 1}}) {
    EXPECT_EQ(HouseStyleOfKind(k.kind), k.style) << int{k.kind};
    EXPECT_EQ(DirectionOf(k.kind), k.direction) << int{k.kind};
    EXPECT_EQ(BuildingKindCode(k.kind), k.code) << int{k.kind};
  }
  // The cells are 170 x 113 and fit seven to a row counted from kind 1: kind 9 is the second cell
  // of the second row, kind 20 the sixth of its row.
  EXPECT_EQ(HouseSheetCell(9).left, 170);
  EXPECT_EQ(HouseSheetCell(9).top, 113);
  EXPECT_EQ(HouseSheetCell(20).left, 170 * 5);
}

TEST_F(HomeHandleTest, AClickOnAParcelActsByItsOwner) {
  // Parcel 2 of a village: 870..1029 x 120..179.
  const std::size_t before = Sent().size();
  Scene().MapId = 21001;
  Home().HitTestParcel(900, 150);  // the same rectangle on another map than the parcel list's
  EXPECT_TRUE(Home().Hit);
  // Reset by hand so that the next check cannot pass or fail on the hit just made.
  Home().Hit = false;
  Scene().MapId = 22000;  // a town has no parcel there
  Home().HitTestParcel(900, 150);
  EXPECT_FALSE(Home().Hit);
  Scene().MapId = 21000;
  // Each point is one pixel outside: right of 1029, below 179 and left of 870.
  for (const auto& [x, y] : {std::pair{1030, 150}, std::pair{900, 180}, std::pair{869, 150}}) {
    Home().HitTestParcel(x, y);
    EXPECT_FALSE(Home().Hit) << x << "," << y;
  }
  // For sale: the own parcels are asked for and the price is asked.
  CloseHousingConfirm();
  Home().HitTestParcel(870, 120);
  EXPECT_TRUE(Home().Hit);
  EXPECT_EQ(Home().CurrentParcel, 2);
  EXPECT_EQ(Home().CurrentPosition, 2);
  // The log is read from before the first click, so it covers both hits, the one on 21001 and this
  // one.
  EXPECT_EQ(SentSince(before), (std::vector<std::string>{"9e18", "9e18"}));
  ASSERT_NE(HousingConfirmForm(), nullptr);
  EXPECT_EQ(Home().ConfirmKind, 0);
  CloseHousingConfirm();

  AddParcel(21000, 2, 5000, 0);
  Home().HitTestParcel(900, 150);
  EXPECT_EQ(Notes(), std::vector<std::string>{"此空地不属于你的"});
  // With a house on it, another player's parcel gives neither a further note nor a list.
  Home().Parcels.back().HouseKind = 3;
  Home().HitTestParcel(900, 150);
  EXPECT_EQ(Notes().size(), 1u);
  EXPECT_EQ(PickUpList(), nullptr);
  // The other player's entry is blanked so that it no longer stands for parcel 2, and the new
  // entry decides the click.
  Home().Parcels.back() = {};
  AddParcel(21000, 2, kOwnId, 0);
  Home().OwnParcels[0].Parcel = Home().OwnParcels[1].Parcel = Home().OwnParcels[2].Parcel = 1;
  Home().HitTestParcel(900, 150);  // an own bare parcel, even with three parcels owned
  ASSERT_NE(PickUpList(), nullptr);
  EXPECT_EQ(PickUpList()->Kind, Tmir_homeHandle::kBareParcelList);
  EXPECT_TRUE(Home().OwnParcelsFull());
}

TEST_F(HomeHandleTest, LabelsAndSignsTakeTheirPlaces) {
  AddParcel(21000, 23, 1, 0);
  AddParcel(22003, 1, 1, 14);
  AddParcel(22003, 23, 1, 14);  // a town has no parcel 23: skipped
  Home().PlaceParcels();
  Home().PlaceSigns();
  // Labels and signs have separate tables of places; the entry for a parcel the town lacks keeps
  // its zeros.
  EXPECT_EQ(Home().Parcels[0].LabelX, 140);
  EXPECT_EQ(Home().Parcels[0].LabelY, 1250);
  // The sign hangs at an offset of (25, -218) from the parcel's door point; 496 and 1325 are also
  // the exit of this parcel's house in the tests below.
  EXPECT_EQ(Home().Parcels[0].SignX, 496 + 25);
  EXPECT_EQ(Home().Parcels[0].SignY, 1325 - 218);
  EXPECT_EQ(Home().Parcels[1].SignX, 2274 + 25);
  EXPECT_EQ(Home().Parcels[1].LabelX, 2115);
  EXPECT_EQ(Home().Parcels[2].SignX, 0);
}

TEST_F(HomeHandleTest, TheHouseOfTheSceneItsDoorsAndItsExit) {
  // An empty parcel list gives door state 0 and no house.
  EXPECT_EQ(Home().SecondDoorState(23045), 0);
  EXPECT_FALSE(Home().HasHouseAt(23045));
  AddParcel(21000, 22, 1, 0);
  AddParcel(21000, 23, 9, 8, 2).TenantId = 10;
  EXPECT_EQ(Home().SecondDoorState(23045), 2);
  EXPECT_TRUE(Home().HasHouseAt(23045));
  EXPECT_FALSE(Home().HasHouseAt(23043));  // bare land

  Scene().MapId = 23046;
  // The scene is the upper floor, yet it selects the parcel that owns both floors and returns its
  // house kind, 8. ListIndex is 1 because that parcel was added second.
  EXPECT_EQ(Home().SelectHouseOfScene(), 8);
  EXPECT_EQ(Home().House.ListIndex, 1);
  EXPECT_EQ(Home().House.OwnerId, 9u);
  EXPECT_EQ(Home().House.TenantId, 10u);
  EXPECT_EQ(Home().House.Floors, 2);
  EXPECT_EQ(Home().House.TotalPrice, 9000000);
  // The address is kept in GBK, so it is converted before being compared with the UTF-8 literal.
  EXPECT_EQ(platform::GbkToUtf8(Home().House.Address), "百花村23号");

  Home().LocateHouseExit(23046);  // an upper floor has no exit
  EXPECT_EQ(Home().ExitX, 0);
  Home().LocateHouseExit(23045);
  EXPECT_EQ(Home().ExitX, 496);
  EXPECT_EQ(Home().ExitY, 1325);
  // House kind 8 has style 1 and faces direction 2, as in the kind table above.
  EXPECT_EQ(Home().BuildingKind, 1);
  EXPECT_EQ(Home().Direction, 2);
}

TEST_F(HomeHandleTest, LeavingAGroundFloorFindsTheOutdoorMapAndTheParcelsAnchor) {
  AddParcel(21000, 23, 9, 8);
  AddParcel(22000, 1, 9, 14);
  struct Case {
    std::uint16_t floor;
    bool found;
    HouseExit exit;
  };
  // The order of the cases matters: 23003 has no house in the list, so its direction 1 is what
  // 24001 left behind. 24047 would be parcel 24, which a town does not have.
  for (const Case c : {Case{23045, true, {21000, 496, 1325, 2}}, Case{24001, true, {22000, 2274, 385, 1}},
                       Case{23003, true, {21000, 960, 311, 1}},  // no house listed: the facing stays
                       Case{23046, false, {}}, Case{1000, false, {}}, Case{24047, false, {}}}) {
    const std::optional<HouseExit> exit = Home().ExitOfHouse(c.floor);
    ASSERT_EQ(exit.has_value(), c.found) << c.floor;
    // A case without an exit ends here, so the optional is read only when it holds a value.
    if (!exit) continue;
    EXPECT_EQ(exit->map, c.exit.map) << c.floor;
    EXPECT_EQ(exit->x, c.exit.x) << c.floor;
    EXPECT_EQ(exit->y, c.exit.y) << c.floor;
    EXPECT_EQ(exit->direction, c.exit.direction) << c.floor;
    // Finding the exit also moves the selected house to the outdoor map.
    EXPECT_EQ(Home().House.Map, c.exit.map) << c.floor;
  }
}

TEST_F(HomeHandleTest, OnlyAHouseEntranceMarksTheHouseLabel) {
  struct Case {
    std::int32_t target;
    bool marks;
  };
  for (const Case c : {Case{23001, true}, Case{24643, true}, Case{23000, false}, Case{22000, false}, Case{25001, false}}) {
    // Both fields are cleared for each case, or a mark from the one before would count for a
    // target that sets none.
    Home().HighlightRequest = 0;
    Home().LabelMap = 0;
    Home().HoverPortal(c.target);
    // The hover flag is set for every target; only the label mark depends on the target being a
    // house map.
    EXPECT_EQ(Home().PortalHovered, 1) << c.target;
    EXPECT_EQ(Home().HighlightRequest == 1 && Home().LabelMap == c.target, c.marks) << c.target;
  }
}

TEST_F(HomeHandleTest, FurnitureClicksChooseListOrPriceByKind) {
  Store().SelectSlot(0);
  // The records land at indices 0 to 3, and the clicks below name them by index, not by part
  // number.
  Store().AddFloorRecord(3, 1, 1, 1, 1, 1);
  Store().AddFloorRecord(29, 1, 1, 1, 1, 1);
  Store().AddFloorRecord(77, 1, 1, 1, 1, 1);
  Store().AddFloorRecord(73, 1, 1, 1, 1, 1);
  Home().FurnitureClicked(0);
  EXPECT_EQ(Home().FurnitureKind, 1);
  EXPECT_EQ(Home().ListKind, 3);
  ClosePickUpList();
  Home().FurnitureClicked(1);
  EXPECT_EQ(Home().FurnitureKind, 8);
  // Part 29 is of kind 8, which asks for a price in the input form and not through a list.
  EXPECT_EQ(Home().InputKind, 6);
  EXPECT_NE(HousingInputForm(), nullptr);
  CloseHousingInput();
  Home().FurnitureClicked(2);
  EXPECT_EQ(Home().FurnitureKind, 22);
  Home().FurnitureClicked(3);
  EXPECT_EQ(Home().FurnitureKind, 19);
  // The slot is the clicked index plus one, so index 3 gives 4.
  EXPECT_EQ(Home().FurnitureSlot, 4);
  // 120 and -1 are no valid indices; both clicks leave the slot at 4.
  Home().FurnitureClicked(120);
  Home().FurnitureClicked(-1);
  EXPECT_EQ(Home().FurnitureSlot, 4);
}

}  // namespace
}  // namespace xv::test
