// The estate plots: the plot list and the village and town scenes' plot elements (16), a plot
// added, replaced or removed (34) and the own plots with the pick-up window (31).
#include "features/housing/estate_plots.h"
#include "features/housing/housing_messages.h"
#include "world/scenemap/elm_handle.h"
#include "world/scenemap/lf_scene_handle.h"

#include <map>

#include "core/errors.h"
#include "core/single_instance.h"
#include "messages/family_test_support.h"
#include "features/housing/housing_world.h"
#include "messages/estate_message.h"
#include "messages/family_common.h"
#include "world/scene/qe_scene.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;
using fixture::Gbk;

constexpr std::uint16_t kVillage = 21003, kTown = 22001;

// The defaults describe an owned plot of style 0, which draws no house. Owner 0 in an update takes
// the plot off the list.
struct Plot {
  std::uint32_t owner = 1;
  std::uint8_t plot = 1, style = 0, door1 = 1, door2 = 1, sign = 0;
  std::string label = "AB";
};

Bytes PlotBytes(const Plot& p) {
  BodyWriter w;
  w.U32(p.owner).U32(0).U8(p.plot).U8(p.style).U8(p.door1).U8(p.door2).U8(p.sign).U8(static_cast<std::uint8_t>(p.label.size()));
  // A record has a fixed size of 30 bytes: 8 for the two 32-bit values, 6 single bytes and 16 for
  // the label. The label may be at most 16 bytes long, or the unsigned padding count would wrap.
  w.Raw(p.label).Raw(Bytes(16 - p.label.size(), '\0'));
  return w.Body();
}

class EstatePlotsTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    if (HomeHandle() == nullptr) GlobalInstance<Tmir_homeHandle>::Create();
    if (HomeMap() == nullptr) GlobalInstance<TROV_KDraw>::Create();
    EstateRouter().Clear();
    RegisterEstateHandlers();
    RegisterHousingMessages();
    // Without an element list a test starts in the state before the first plot list, which
    // UpdatesAddReplaceAndRemove relies on.
    PlotElements().reset();
    ResetEstatePorts();
    EstatePorts& p = EstatePortSet();
    p.houseMapId = [](std::uint16_t map, std::uint8_t plot) { return static_cast<std::uint16_t>(map * 2 + plot); };
    p.placePlots = [this] { ++placed; };
    p.applyElementList = [this](const std::vector<std::uint32_t>&) { ++applied; };
    p.showElement = [this](int slot, std::string_view picture) { shown[slot] = std::string(picture); };
    p.hideElement = [this](int slot) { shown[slot] = "hidden"; };
    // The pick-up ports write into one list, so the tests check the order of the calls as well as
    // which ones were made.
    p.preparePickUp = [this](int plots, int houses) { pickUp.push_back("prepare " + std::to_string(plots) + " " + std::to_string(houses)); };
    p.freePickUp = [this] { pickUp.push_back("free"); };
    p.showPickUp = [this] { pickUp.push_back("show"); };
    p.clearHouseCommandMark = [this] { pickUp.push_back("clear mark"); };
    // A plot list rebuilds the elements in a picture scene; in a tile map it changes the parcels
    // alone.
    Scene().SceneKind = kScenePicture;
  }
  void TearDown() override {
    EstateRouter().Clear();
    ResetEstatePorts();
    PlotElements().reset();
    GlobalInstance<Tmir_homeHandle>::Destroy();
    GlobalInstance<TROV_KDraw>::Destroy();
    FamilyTest::TearDown();
  }
  void Estate(std::uint8_t sub, const Bytes& body) { HandleEstateMessage(Ctrl(), Bytes(1, static_cast<char>(sub)) + body); }
  // No count is sent: the number of plots follows from the body's length, so an empty list is the
  // map number alone.
  void List(std::uint16_t map, const std::vector<Plot>& plots) {
    Bytes body = BodyWriter().U16(map).Body();
    for (const Plot& p : plots) body += PlotBytes(p);
    Estate(16, body);
  }
  void Update(std::uint16_t map, const Plot& p) { Estate(34, BodyWriter().U16(map).Body() + PlotBytes(p)); }
  // Call this after a plot list has arrived in a picture scene, because PlotElements holds nothing
  // before that.
  std::uint32_t Slot(int slot) const { return (*PlotElements())[static_cast<std::size_t>(slot)]; }
  Tmir_homeHandle& Home() { return *HomeHandle(); }

  int placed = 0, applied = 0;
  std::map<int, std::string> shown;
  std::vector<std::string> pickUp;
};

TEST_F(EstatePlotsTest, PlotSlotsOfVillagesAndTowns) {
  struct Case {
    std::uint16_t map;
    Plot plot;
    int house, door, sign;
    std::uint32_t houseValue, doorValue, signValue;
  };
  // The value 5 hides an element, as sign 0 and door state 1 do here. In the first row style 3
  // gives house 2100003 at slot 13, and door state 2 gives 2100603 at slot 14; the second row has
  // door state 1, and slot 14 becomes 5. Style 0 hides the house, and on village plot 6 the door
  // too, but town plot 13 still shows door 2200606.
  const Case cases[] = {
      {kVillage, {.plot = 4, .style = 3, .door1 = 2, .sign = 2}, 13, 14, 19, 2100003, 2100603, 21032},
      {kVillage, {.plot = 4, .style = 3, .door1 = 1, .sign = 2}, 13, 14, 19, 2100003, 5, 21032},
      {kVillage, {.plot = 1, .style = 4, .door1 = 2}, 0, 3, 8, 2100204, 2100604, 5},
      {kVillage, {.plot = 23, .style = 1}, 54, 55, 52, 2100301, 5, 5},
      {kVillage, {.plot = 6, .style = 0, .door1 = 2}, 33, 34, 37, 5, 5, 5},
      {kTown, {.plot = 2, .style = 14, .door1 = 2}, 7, 10, 13, 2200003, 2200603, 5},
      {kTown, {.plot = 15, .style = 12, .door1 = 2, .sign = 6}, 15, 17, 16, 2200701, 2200601, 21036},
      {kTown, {.plot = 13, .style = 14, .door1 = 1}, 1, 4, 2, 2200806, 5, 5},
      {kTown, {.plot = 13, .style = 0, .door1 = 2}, 1, 4, 2, 5, 2200606, 5},
  };
  for (const Case& k : cases) {
    List(k.map, {k.plot});
    EXPECT_EQ(Slot(k.house), k.houseValue) << k.map << " plot " << int(k.plot.plot);
    EXPECT_EQ(Slot(k.door), k.doorValue) << k.map << " plot " << int(k.plot.plot);
    EXPECT_EQ(Slot(k.sign), k.signValue) << k.map << " plot " << int(k.plot.plot);
  }
  // Only the map number: an empty plot list and, in a village, the default elements.
  List(kVillage, {});
  EXPECT_TRUE(Home().Parcels.empty());
  ASSERT_EQ(PlotElements()->size(), 100u);
  EXPECT_EQ(Slot(2), 2u);
  EXPECT_EQ(Slot(13), 5u);
  List(kTown, {});
  EXPECT_EQ(PlotElements()->size(), 87u);
  EXPECT_EQ(Slot(86), 2u);
  // Nine cases and the two empty lists make 11, one call for a message.
  EXPECT_EQ(applied, 11);
  // Outside a picture scene, or for another map, the elements stay.
  Scene().SceneKind = kSceneTileMap;
  List(kVillage, {{.plot = 4, .style = 3}});
  // 87 is the town's size, so the village list has not replaced the elements, though its parcel
  // was stored.
  EXPECT_EQ(PlotElements()->size(), 87u);
  EXPECT_EQ(Home().Parcels.size(), 1u);
}

TEST_F(EstatePlotsTest, PlotListFieldsAndItsLimit) {
  List(kVillage, {{.owner = 9, .plot = 4, .style = 3, .door1 = 2, .door2 = 1, .sign = 2, .label = "Home"}, {.plot = 5}});
  ASSERT_EQ(Home().Parcels.size(), 2u);
  const Rmir_EmptySpace& p = Home().Parcels[0];
  EXPECT_EQ(p.MapId, kVillage);
  EXPECT_EQ(p.OwnerId, 9u);
  EXPECT_EQ(p.FloorMaps[0], kVillage * 2 + 4);
  // The second floor takes the number after the first: 42010, then 42011.
  EXPECT_EQ(p.FloorMaps[1], kVillage * 2 + 5);
  EXPECT_EQ(p.SignName, "Home");
  EXPECT_EQ(placed, 1);

  // 256 records: malformed, nothing changes.
  Bytes body = BodyWriter().U16(kVillage).Body();
  for (int i = 0; i < 256; ++i) body += PlotBytes({.plot = 1});
  EXPECT_THROW(Estate(16, body), RangeError);
  // The size is checked before anything is stored, so the two plots of the earlier message remain.
  EXPECT_EQ(Home().Parcels.size(), 2u);
  EXPECT_EQ(applied, 1);
}

TEST_F(EstatePlotsTest, UpdatesAddReplaceAndRemove) {
  // The first plot of an empty list and an appended one lose the label's first character (a
  // double-byte one whole); a replaced plot keeps it whole.
  Update(kTown, {.owner = 1, .plot = 2, .label = "First"});
  ASSERT_EQ(Home().Parcels.size(), 1u);
  EXPECT_EQ(Home().Parcels[0].SignName, "irst");
  Update(kTown, {.owner = 2, .plot = 13, .label = Gbk("王家大院")});
  Update(kTown, {.owner = 3, .plot = 7, .label = "Third"});
  EXPECT_EQ(Home().Parcels[1].SignName, Gbk("家大院"));
  EXPECT_EQ(Home().Parcels[2].SignName, "hird");
  Update(kTown, {.owner = 4, .plot = 13, .label = "New"});
  // The match is by plot number, so plot 13 keeps index 1 and the list does not grow.
  EXPECT_EQ(Home().Parcels[1].OwnerId, 4u);
  EXPECT_EQ(Home().Parcels[1].SignName, "New");
  // Removing the first keeps the others in order.
  Update(kTown, {.owner = 0, .plot = 2});
  ASSERT_EQ(Home().Parcels.size(), 2u);
  EXPECT_EQ(Home().Parcels[0].Parcel, 13);
  EXPECT_EQ(Home().Parcels[1].Parcel, 7);
  const int placedBefore = placed;
  Update(kTown, {.owner = 0, .plot = 20});
  EXPECT_EQ(placed, placedBefore) << "an unowned plot not listed changes nothing";
  EXPECT_TRUE(shown.empty()) << "no elements before a plot list";

  List(kTown, {});
  // Now that a list has built the elements, an update reaches the picture ports. The default sign
  // 0 is what hides slot 13.
  Update(kTown, {.owner = 5, .plot = 2, .style = 14, .door1 = 2});
  EXPECT_EQ(shown[7], "2200003");
  EXPECT_EQ(shown[10], "2200603");
  EXPECT_EQ(shown[13], "hidden");
  EXPECT_EQ(shown.count(5), 0u) << "slots of the scene's own pictures stay";
  // A record cut short ends the message before anything changes.
  EXPECT_THROW(Estate(34, BodyWriter().U16(kTown).U32(6).U32(0).U8(3).Body()), RangeError);
  EXPECT_EQ(Home().Parcels.size(), 1u);
}

TEST_F(EstatePlotsTest, TheSceneMapsElementsFollowThePlots) {
  // The scene map is destroyed at the end only if this test made it.
  const bool made = SceneMap() == nullptr;
  if (made) CreateSceneMap();
  ConnectEstateScene();
  TLF_SceneHandle& scene = *SceneMap();
  const auto element = [&](int slot) -> TElmHandle& { return scene.Element(TLF_SceneHandle::kObjectLayer, slot); };
  List(kTown, {{.owner = 5, .plot = 2, .style = 14, .door1 = 2}});
  EXPECT_EQ(element(7).Name, "2200003");
  EXPECT_EQ(element(7).State, 1);
  EXPECT_EQ(element(13).State, 5);
  // A plot update refreshes the elements in place.
  element(7).State = 0;
  // Zeroing makes the refresh visible; otherwise the states left by the list would already pass
  // the checks below.
  element(13).State = 0;
  Update(kTown, {.owner = 5, .plot = 2, .style = 14, .door1 = 2});
  EXPECT_EQ(element(7).State, 1);
  EXPECT_EQ(element(10).Name, "2200603");
  EXPECT_EQ(element(13).State, 5);
  if (made) DestroySceneMap();
}

TEST_F(EstatePlotsTest, TheHouseDoorInsideAHouse) {
  Scene().SceneKind = kSceneHouse;
  Own().SetMapId(21017);  // floor 17: plot 9
  // The first door keeps its default 1, so a DoorState of 2 can only come from door2. The next
  // update names plot 8, which is not the plot of this house, and must leave the door alone.
  Update(kVillage, {.owner = 1, .plot = 9, .door2 = 2});
  EXPECT_EQ(HomeMap()->DoorState, 2);
  Update(kVillage, {.owner = 1, .plot = 8, .door2 = 1});
  EXPECT_EQ(HomeMap()->DoorState, 2);
}

TEST_F(EstatePlotsTest, OwnParcelsAndThePickUpWindow) {
  const Bytes threeWithoutHouses = BodyWriter().U16(21001).U8(4).U8(0).U16(21002).U8(5).U8(0).U16(22001).U8(1).U8(0).Body();
  Estate(31, threeWithoutHouses);
  // There is no house among the three plots, so the window is prepared and then freed without
  // being shown.
  EXPECT_EQ(pickUp, (std::vector<std::string>{"prepare 3 0", "free"}));
  EXPECT_TRUE(Notes().empty());
  EXPECT_EQ(Home().ListKind, 4);
  EXPECT_EQ(Home().OwnParcels[1].FloorMaps[0], 21002 * 2 + 5);

  pickUp.clear();
  // The flag marks that the list was asked for: with it the lack of a house gives a note, and
  // handling the message clears the flag.
  Home().TaxListWanted = true;
  Estate(31, threeWithoutHouses);
  EXPECT_EQ(pickUp, (std::vector<std::string>{"prepare 3 0", "clear mark", "free"}));
  EXPECT_EQ(Notes(), std::vector<std::string>{"目前你没有任何房子 无法使用此指令"});
  EXPECT_FALSE(Home().TaxListWanted);

  pickUp.clear();
  Estate(31, BodyWriter().U16(21001).U8(4).U8(2).Body());
  EXPECT_EQ(pickUp, std::vector<std::string>{"prepare 1 1"}) << "without the request the window waits";
  pickUp.clear();
  Home().TaxListWanted = true;
  Estate(31, BodyWriter().U16(21001).U8(4).U8(2).Body());
  EXPECT_EQ(pickUp, (std::vector<std::string>{"prepare 1 1", "show"}));

  // A seventh record ends after the sixth entry, before the window.
  pickUp.clear();
  BodyWriter seven;
  for (int i = 1; i <= 7; ++i) seven.U16(21001).U8(static_cast<std::uint8_t>(i)).U8(1);
  EXPECT_THROW(Estate(31, seven.Body()), RangeError);
  // Unlike the plot list, this one is stored record by record, so six entries are already in place
  // when the seventh throws.
  EXPECT_EQ(Home().OwnParcels[5].Parcel, 6);
  EXPECT_TRUE(pickUp.empty());
}

}  // namespace
}  // namespace xv::test
