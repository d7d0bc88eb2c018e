// The holy-beast windows and the zone services: the feed bar, the figure's place and pace, the
// feeding prompt's limits, the feeding-unit dialog's values, the zone pop-up's choices, the
// necklace upgrade's zone items and the profession path pop-up.
#include <string>
#include <vector>

#include "core/item_table.h"
#include "event_window_world.h"
#include "features/event_windows/holy_beast_windows.h"
#include "features/event_windows/zone_services.h"
#include "screens/new_role_path.h"
#include "screens/qe_new_role_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_stages.h"
#include "world/characters/world_population.h"
#include "world/characters/qe_player.h"
#include "world/characters/qe_man_manager.h"

namespace xv {
namespace {

// Fixture whose tests open a window through the registry or a service call, press on it or call
// its methods, and then compare the requests in Sent() and the notes in Notes(). Both calls hand
// over what has gathered since the previous call, so a Notes() whose result is dropped clears the
// way for the next check. The beast records and the service ports outlive a test, which is why the
// destructor puts them back.
class HolyBeastZoneTest : public test::EventWindowWorld {
 protected:
  HolyBeastZoneTest() {
    RegisterHolyBeastWindows();
    RegisterZoneWindows();
  }
  ~HolyBeastZoneTest() override {
    // Tests install port functions that capture local counters by reference. Clearing the set
    // keeps a later call from reaching variables that are gone.
    ZoneServicePortSet() = {};
    ResetHolyBeasts();
  }
  static HolyBeastRecord& Beast(int zone) { return HolyBeastOfZone(zone); }
  static void Carry(std::uint16_t id, std::uint16_t value, int entries) {
    // Index 3 is the fourth item list, the one the feeding windows read. Entries are appended
    // behind Length, so repeated calls add up; the caller keeps the total within the list's
    // capacity.
    RoleItemList& list = Role()->ItemLists[3];
    for (int i = 0; i < entries; ++i) list.Entries[static_cast<std::size_t>(list.Length++)] = {id, value, 0, 1, 0, 0};
  }
  Trov_ZoneCompound_Pop& ZonePop(std::int32_t kind = 93) {
    OpenZoneServices(kind);
    return *static_cast<Trov_ZoneCompound_Pop*>(WindowInstance(RegisteredWindow::ZoneServices));
  }

};

TEST_F(HolyBeastZoneTest, BarFigureAndPaceOfTheBeast) {
  // At level 1 a feed of 1495 fills the bar at 229 pixels, and 13 less gives 228. Level 5 is full
  // even with a feed of 0, a negative feed gives 0 instead of a negative width, and level 6,
  // beyond the last one, gives 0 however large the feed.
  const struct {
    std::int32_t level, feed, bar;
  } bars[] = {{1, 1495, 229}, {1, 1482, 228}, {3, 652, 2}, {5, 0, 229}, {2, -5, 0}, {6, 90000, 0}};
  for (const auto& b : bars) EXPECT_EQ(Trov_NewHoly::BarWidth(b.level, b.feed), b.bar) << b.level << "/" << b.feed;
  EXPECT_EQ(Trov_NewHoly::FrameInterval(44020), 200u);
  EXPECT_EQ(Trov_NewHoly::FrameInterval(44015), 100u);
  EXPECT_EQ(Trov_NewHoly::FigurePosition(44015), std::make_pair(320, 370));
  EXPECT_EQ(Trov_NewHoly::FigurePosition(44060), std::make_pair(350, 400));
  EXPECT_EQ(Trov_NewHoly::FigurePosition(41398), std::make_pair(320, 340)) << "a code the table leaves out";

  // The names are held in GBK, so they are converted before being compared with the UTF-8 literals
  // of this source.
  EXPECT_EQ(platform::GbkToUtf8(HolyBeastZoneName(2)), "贪狼城");
  EXPECT_EQ(platform::GbkToUtf8(HolyBeastName(2)), "朱雀圣兽");
  // The record is in place before the window exists. It holds a feed of 120, yet the window has to
  // show kTopLevelFeed, in step with the full bar at level 5 above.
  Beast(2) = {2, 5, 120, 44020};
  // The cast relies on RegisterHolyBeastWindows having tied this registry entry to Trov_NewHoly. A
  // cast to the class of another entry would compile just as well and be undefined behaviour.
  auto& window = static_cast<Trov_NewHoly&>(*EnsureWindow(RegisteredWindow::HolyBeast));
  EXPECT_EQ(window.Zone, 2) << "map 9607 is zone 2";
  EXPECT_EQ(window.ShownFeed(), Trov_NewHoly::kTopLevelFeed);
}

TEST_F(HolyBeastZoneTest, ZoneChoiceThreeNeedsARaisedBeast) {
  // With the stage still unset the choice ends in a note and closes the pop-up without opening the
  // beast window.
  RunZoneChoice(ZonePop(), 3);
  EXPECT_EQ(Notes(), std::vector<std::string>{"圣兽尚未升级"});
  EXPECT_EQ(HolyBeastWindow(), nullptr);
  EXPECT_EQ(WindowInstance(RegisteredWindow::ZoneServices), nullptr);
  Beast(2).Stage = 3;
  RunZoneChoice(ZonePop(160), 3);
  // Once the stage is set, the same choice sends a two-byte request and also opens the window,
  // without waiting for a reply.
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x9B\x21", 2)});
  ASSERT_NE(HolyBeastWindow(), nullptr);

  // These are screen coordinates, not offsets from the window, so they have to change if the
  // window or its button is moved.
  HolyBeastWindow()->MouseLeftDown({}, 450, 410);  // the feed button
  EXPECT_EQ(HolyBeastWindow(), nullptr);
  EXPECT_NE(HolyBeastFeedWindow(), nullptr);
  OpenZoneServices(94);
  EXPECT_EQ(WindowInstance(RegisteredWindow::ZoneServices), nullptr) << "not while the feeding window is open";
}

TEST_F(HolyBeastZoneTest, FeedingQuantityIsCheckedAgainstWhatWasCarried) {
  auto& feed = static_cast<Trov_HolyGrowItem&>(*EnsureWindow(RegisteredWindow::HolyBeastFeed));
  // Three entries share id and value, and the fourth differs in its value alone. The count of 3
  // below shows that both have to match.
  Carry(40001, 7, 3);
  Carry(40001, 8, 1);
  feed.AskQuantity(40001, 7);
  EXPECT_EQ(feed.Available, 3);
  EXPECT_EQ(feed.Waiting, 1);
  // The two numbers just outside the valid range of 1 to 3.
  for (std::int32_t bad : {0, 4}) {
    feed.QuantityEntered(true, bad);
    EXPECT_EQ(Notes(), std::vector<std::string>{"请输入正确数量"}) << bad;
  }
  feed.QuantityEntered(false, 0);
  EXPECT_EQ(Notes(), std::vector<std::string>{"请输入正确数量"}) << "also when cancelled";
  // Asking again while a question is pending makes the shared prompt refuse the old one, which
  // leaves a note. The bare Notes() call drops it so that the count of one note further down is
  // exact.
  feed.AskQuantity(40001, 7);  // the prompt's previous question is answered as refused
  Notes();
  Carry(40001, 7, 5);  // more arrive while the prompt is open: the count it opened with holds
  // Eight matching entries are now carried, but 4 is still refused because Available stays at the
  // 3 counted when the question was put.
  feed.QuantityEntered(true, 4);
  EXPECT_EQ(Notes().size(), 1u);
  feed.QuantityEntered(true, 3);
  // The item id and the quantity are 16-bit values, low byte first: 41 9C is 0x9C41, or 40001, and
  // 03 00 is 3. The explicit length keeps the final zero byte in the expected record.
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x9B\x22\x41\x9C\x03\x00", 6)});
  EXPECT_EQ(HolyBeastFeedWindow(), nullptr);

  // An answer that comes after the window closed reaches nothing.
  auto& again = static_cast<Trov_HolyGrowItem&>(*EnsureWindow(RegisteredWindow::HolyBeastFeed));
  again.AskQuantity(40001, 7);
  Notes();
  again.CloseWindow();
  // The queues run between the closing and the answer, so work left over from the close is done
  // first. The reference is not used after this point.
  MenuHandler()->ProcessQueues();
  // 2 would be a valid quantity here, so the silence that follows can come from nothing but the
  // closed window.
  TextInputForm()->Answer(true, "2");
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notes().empty());
}

// Page 4 of the feeding grid takes the fourth list's entries whose item feeds this zone's beast
// (use code 8000 + its kind) or any beast (8004); the other pages are emptied.
TEST_F(HolyBeastZoneTest, TheFeedingGridTakesTheFeedOfThisBeastAndOfAnyBeast) {
  // One row for each outcome: this beast's feed, feed for any beast, another beast's feed, and a
  // use code outside the 8000 range.
  const struct {
    std::uint16_t id, index;
    std::int32_t use;
    bool feeds;
  } items[] = {{40011, 901, 8003, true}, {40012, 902, 8004, true}, {40013, 903, 8002, false}, {40014, 904, 3, false}};
  for (const auto& i : items) {
    // Looking an item up goes from its id through ItemIndexMap to a row of ItemTable, so both are
    // filled. Id 40019 gets no entry and stands for an unknown item.
    ItemTable[i.index] = {};
    ItemTable[i.index].id = i.id;
    ItemTable[i.index].effects[0].attribute = i.use;
    ItemIndexMap[i.id] = i.index;
  }
  Beast(2).Stage = 3;
  for (const auto& i : items) EXPECT_EQ(Trov_HolyGrowItem::IsFeedItem(i.id), i.feeds) << i.id;
  EXPECT_FALSE(Trov_HolyGrowItem::IsFeedItem(40019)) << "an item the table does not hold";
  for (const auto& i : items) Carry(i.id, 1, 1);
  auto& feed = static_cast<Trov_HolyGrowItem&>(*EnsureWindow(RegisteredWindow::HolyBeastFeed));
  // An item is put into the grid by hand so that filling has something to clear away; a grid that
  // was empty from the start would prove nothing.
  feed.Grid->PutItem(1, 40013, 1, 0, 0);
  feed.FillFeedItems();
  EXPECT_EQ(feed.Grid->PageCounts(0), 0u);
  ASSERT_EQ(feed.Grid->PageCounts(3), 4u) << "sized to the fourth list";
  std::vector<std::uint16_t> placed;
  // The page has a cell for each of the four carried entries, but two of them stay at item id 0
  // because their items are no feed. Only the occupied cells are gathered, in list order.
  for (const rGridCell& cell : feed.Grid->Pages[3])
    if (cell.ItemId != 0) placed.push_back(cell.ItemId);
  EXPECT_EQ(placed, (std::vector<std::uint16_t>{40011, 40012}));
  // Off the zone maps the grid stays as it was.
  SceneCtrl()->MapId = 1300;
  // With the list emptied, a refill would shrink the page to 0 cells. The unchanged count of 4
  // shows that the call returned without touching the grid.
  Role()->ItemLists[3] = {};
  feed.FillFeedItems();
  EXPECT_EQ(feed.Grid->PageCounts(3), 4u);
  // Item table and index map are global and are not reset by this class's destructor, so the test
  // undoes its own rows.
  for (const auto& i : items) {
    ItemIndexMap[i.id] = 0;
    ItemTable[i.index] = {};
  }
}

TEST_F(HolyBeastZoneTest, FeedingUnitDialogTakesOneToTenThousand) {
  auto& dialog = static_cast<TInputEditForm&>(*EnsureWindow(RegisteredWindow::FeedingUnit));
  // Text that is no number is emptied without a note, and 10001 is emptied with one. A plain 0 is
  // refused silently and stays in the field. The dialog survives each refusal, so one instance
  // serves the four rows.
  const struct {
    const char* text;
    std::vector<std::string> notes;
    std::string left;
  } refused[] = {{"", {"请输入正确数字"}, ""}, {"12a", {}, ""}, {"10001", {"喂养单位值不可大于 1 万"}, ""}, {"0", {}, "0"}};
  for (const auto& c : refused) {
    dialog.Editor->SetText(c.text);
    dialog.SubmitValue();
    EXPECT_EQ(Notes(), c.notes) << c.text;
    EXPECT_EQ(dialog.Editor->Text, c.left) << c.text;
    EXPECT_EQ(FeedingUnitDialog(), &dialog) << c.text;
  }
  EXPECT_TRUE(Sent().empty());
  dialog.Editor->SetText("10000");
  dialog.SubmitValue();
  // The accepted upper limit of 10000 is 0x2710 and travels as a 32-bit value, low byte first: 10
  // 27 00 00.
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x9B\x20\x10\x27\x00\x00", 6)});
  EXPECT_EQ(FeedingUnitDialog(), nullptr);
}

TEST_F(HolyBeastZoneTest, ZonePopUpChoicesAndTheNecklaceUpgrade) {
  Trov_ZoneCompound_Pop& pop = ZonePop(95);
  EXPECT_EQ(pop.BuildingKind, 95);
  pop.MouseLeftDown({}, pop.Left + 200, pop.Top + 200);
  EXPECT_EQ(WindowInstance(RegisteredWindow::ZoneServices), nullptr) << "a click on no line closes";
  OpenZoneServices(98);
  EXPECT_EQ(WindowInstance(RegisteredWindow::ZoneServices), nullptr) << "not a guardian";

  std::int32_t recipes = 0;
  ZoneServicePortSet().showRecipes = [&recipes](std::int32_t kind) { recipes = kind; };
  RunZoneChoice(ZonePop(161), 0);
  EXPECT_EQ(recipes, 161);
  // No organization has been set up in this test, so the player counts as no leader and gets the
  // refusal.
  RunZoneChoice(ZonePop(), 2);
  EXPECT_EQ(Notes(), std::vector<std::string>{"您不是帮主,无法使用此指令"});
  int attributeWindows = 0;
  ZoneServicePortSet().openWeaponPowerAdd = [&attributeWindows] { ++attributeWindows; };
  RunZoneChoice(ZonePop(), 4);
  EXPECT_EQ(attributeWindows, 1);
  EXPECT_EQ(WindowInstance(RegisteredWindow::ZoneServices), nullptr) << "the attribute window's choice closes";

  // From map 9606 to 9612 the map number grows by six but both item ids by four, so the pair
  // cannot be had by adding the map's offset. Map 9614 has no pair and gives zeros.
  EXPECT_EQ(ZoneItemsOfMap(9606), std::make_pair(std::uint16_t{24034}, std::uint16_t{44037}));
  EXPECT_EQ(ZoneItemsOfMap(9612), std::make_pair(std::uint16_t{24038}, std::uint16_t{44041}));
  EXPECT_EQ(ZoneItemsOfMap(9614), std::make_pair(std::uint16_t{0}, std::uint16_t{0}));
  SceneCtrl()->MapId = 9606;
  Role()->ItemLists[1].Entries[0] = {24034, 2, 9, 1, 0, 0};
  Role()->ItemLists[1].Entries[1] = {24035, 2, 9, 1, 0, 0};
  // The entries are written directly, so the length has to be set by hand; without it the list
  // would still count as empty.
  Role()->ItemLists[1].Length = 2;
  RunZoneChoice(ZonePop(), 1);
  auto* upgrade = static_cast<Trov_ZoneCompound*>(WindowInstance(RegisteredWindow::ZoneCompound));
  ASSERT_NE(upgrade, nullptr);
  EXPECT_EQ(upgrade->ListGrid->Pages[1][0].ItemId, 24034);
  EXPECT_EQ(upgrade->ListGrid->Pages[1][1].ItemId, 0) << "another zone's necklace stays out";
  // The necklace is refused in the stone's place, and the note says that its attribute does not
  // fit.
  EXPECT_FALSE(upgrade->OnStoneDrop(24034, 2, 9));
  EXPECT_EQ(Notes(), std::vector<std::string>{"属性不合"});
  EXPECT_TRUE(upgrade->OnNecklaceDrop(24034, 2, 9));
  upgrade->Confirm();
  EXPECT_TRUE(Sent().empty()) << "a necklace alone sends nothing";
  EXPECT_EQ(WindowInstance(RegisteredWindow::ZoneCompound), nullptr);

  SceneCtrl()->MapId = 1300;
  RunZoneChoice(ZonePop(), 1);
  // The first upgrade window closed on Confirm, so the pointer is fetched anew.
  upgrade = static_cast<Trov_ZoneCompound*>(WindowInstance(RegisteredWindow::ZoneCompound));
  ASSERT_NE(upgrade, nullptr);
  EXPECT_TRUE(upgrade->ListGrid->Pages[1].empty()) << "off the zone maps the list stays empty";
  upgrade->OnNecklaceDrop(24036, 1, 2);
  upgrade->OnStoneDrop(44039, 3, 4);
  upgrade->Confirm();
  // Necklace first, then stone, each as a 16-bit id, a 16-bit value and one byte: E4 5D is 24036
  // with 1 and 2, and 07 AC is 44039 with 3 and 4.
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x96\xC8\xE4\x5D\x01\x00\x02\x07\xAC\x03\x00\x04", 12)});
}

TEST_F(HolyBeastZoneTest, ProfessionPathSetsTheScreensCodes) {
  BuildNewRoleWindows();
  ASSERT_NE(NewRoleForm(), nullptr);
  // A reference to the live choice, so the checks after the click see the new path, flag and
  // codes.
  const NewRoleProfessionPath& screen = ProfessionPathChoice();
  EXPECT_EQ(screen.Codes, (std::array<std::uint8_t, 8>{1, 128, 1, 128, 4, 8, 132, 134}));
  OpenProfessionChoice();
  auto& pop = static_cast<Trov_SelectJob_Pop&>(*WindowInstance(RegisteredWindow::ProfessionPath));
  pop.MouseLeftDown({}, pop.Left + 200, pop.Top + 150);
  EXPECT_EQ(WindowInstance(RegisteredWindow::ProfessionPath), &pop) << "outside both lines nothing happens";
  EXPECT_TRUE(NewRoleForm()->StartMapPage);
  // The first line begins 45 pixels down and lines are 25 apart; 5 more lands inside the second
  // line, which is path 1 because paths count from 0.
  pop.MouseLeftDown({}, pop.Left + 24, pop.Top + 45 + 25 + 5);
  EXPECT_EQ(WindowInstance(RegisteredWindow::ProfessionPath), nullptr);
  EXPECT_FALSE(NewRoleForm()->StartMapPage) << "the choice ends the start-map page";
  EXPECT_EQ(screen.Path, 1);
  EXPECT_EQ(screen.Flag, 1);
  // The first seven codes rise by 10 but the last by 11, from 134 to 145, so the second path's
  // codes are not the first path's plus a constant.
  EXPECT_EQ(screen.Codes, (std::array<std::uint8_t, 8>{11, 138, 11, 138, 14, 18, 142, 145}));
  FreeNewRoleWindows();
}

// The leader's upgrade request (2) and the beast choice (3) off the beast maps keep the pop-up;
// a member's request is refused and closes it.
TEST_F(HolyBeastZoneTest, TheLeadersRequestAndABeastChoiceOffTheMapsKeepThePopUp) {
  Tqe_PlayerManager& players = CreatePlayerManager();
  // The player's OrgId and the number given to AddOrg below have to agree, or the own player would
  // not belong to the organization whose seats are filled.
  players.PlayerAt(players.AddPlayer(test::kEventWindowsOwnId))->OrgId = 7;
  Tqe_ManManager& men = CreateManManager();
  men.OwnMan = men.ManAt(men.AddMan(test::kEventWindowsOwnId));
  CreateOrgManager();
  Tqe_Organization& org = *OrgManager()->OrgAt(OrgManager()->AddOrg(7));
  struct Case {
    int seat;  // 1: the leader's seat
    std::uint16_t map;
    int choice;
    std::vector<Bytes> sent;
    std::vector<std::string> notes;
    bool stays;
  } cases[] = {{1, 9607, 2, {Bytes("\x9B\x1F\x03", 3)}, {}, true},
               {2, 9607, 2, {}, {"您不是帮主,无法使用此指令"}, false},
               {1, 1300, 3, {}, {}, true},
               {1, 9607, 3, {}, {"圣兽尚未升级"}, false}};
  for (const Case& c : cases) {
    // Emptying the seats first keeps the leader's seat of one case from carrying over into the
    // next.
    org.Members = {};
    org.Members[static_cast<std::size_t>(c.seat - 1)] = static_cast<std::int32_t>(test::kEventWindowsOwnId);
    SceneCtrl()->MapId = c.map;
    Trov_ZoneCompound_Pop& pop = ZonePop();
    RunZoneChoice(pop, c.choice);
    EXPECT_EQ(Sent(), c.sent) << c.choice << " " << c.seat << " " << c.map;
    EXPECT_EQ(Notes(), c.notes) << c.choice << " " << c.seat << " " << c.map;
    EXPECT_EQ(WindowInstance(RegisteredWindow::ZoneServices) != nullptr, c.stays) << c.choice << " " << c.map;
    // A choice that closed the pop-up leaves this reference dead, so it is used again only where
    // the pop-up stayed.
    if (c.stays) pop.Close();
  }
  DestroyOrgManager();
  DestroyPlayerManager();
  DestroyManManager();
}

}  // namespace
}  // namespace xv
