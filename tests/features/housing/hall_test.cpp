// The organisation hall's editor and drawer: the grid's edges, the walk masks of the halls and
// their gates, the floors laid out and reloaded with their fixed structures, the editor's
// placement rules, palettes, limits and submitted layout, the damaged pictures and wall joins,
// the guardians' labels, and message 180's hall sub-codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/prl_files.h"
#include "core/errors.h"
#include "core/gb_big5.h"
#include "core/gbk_text.h"
#include "core/single_instance.h"
#include "features/housing/hall_editor.h"
#include "features/housing/hall_messages.h"
#include "features/housing/hall_windows.h"
#include "features/housing/zone_store_res_form.h"
#include "fixture_writers/housing_records.h"
#include "housing_fixture.h"
#include "messages/family_common.h"
#include "messages/org_hall_message.h"
#include "resources/qe_plain_pic.h"
#include "screens/qe_ok_cancel_form.h"
#include "platform/code_page.h"
#include "platform/game_path.h"
#include "support/common/temp_dir.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/scripted_input.h"
#include "ui/game_clock.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_label.h"
#include "ui/tb_choose_form.h"
#include "ui/tb_combo_box.h"
#include "ui/tb_select_form.h"
#include "ui/vex_list_boxes.h"
#include "ui/window_registry.h"

namespace xv::test {
namespace {

class HallTest : public HousingTest {
 protected:
  void SetUp() override {
    HousingTest::SetUp();
    GlobalInstance<TVex_KDraw>::Create();
    ResetHallEditor();
    OrgHallRouter().Clear();
    RegisterOrgHallHandler();
    RegisterHallRows(OrgHallRouter());
    // Every part one cell with one piece; the stone gate 78 four columns wide, the weapon
    // rack 36 two columns, the double bed 3 of kind 2 (hung on a wall), the rug 105 of kind 7.
    std::vector<fixture::ComponentRow> rows(163);
    for (auto& row : rows) row.pieces = {{1000, 0, 0, 1}};
    rows[78].width = 4;
    rows[36].width = 2;
    rows[3].kind = 2;
    Hall().Parts.ReadPictureTable(fixture::PictureTableFile({{1000, 0, 1, 20}}));
    Hall().Parts.ReadComponentFile(fixture::ComponentFile(rows));
    StandIn(9603);
  }
  void TearDown() override {
    OrgHallRouter().Clear();
    ResetHallEditor();
    GlobalInstance<TVex_KDraw>::Destroy();
    HousingTest::TearDown();
  }
  void StandIn(std::uint16_t map) {
    Scene().MapId = map;
    Scene().SceneKind = kSceneZoneMap;
    Hall().MapId = map;
    Store().SelectFloor(TVex_KBuildingNPC::FloorOfMap(map));
  }
  TVex_KDraw& Hall() { return *HallMap(); }
  TVex_KBuildingNPC& Store() { return Hall().Buildings; }
  void Send180(const Bytes& body) { HandleOrgHallMessage(Ctrl(), body); }
};

// The hall editor with the marker picture: its delete rows in one colour, its move rows in another.
class HallMarkerTest : public HallTest {
 protected:
  static constexpr std::uint16_t kDeleteInk = 0x1234, kMoveInk = 0x4321;
  void SetUp() override {
    std::vector<std::uint16_t> pixels(96 * 132, 0x0841);
    for (int y = 66; y < 99; ++y)
      for (int x = 0; x < 96; ++x) pixels[static_cast<std::size_t>(y * 96 + x)] = kDeleteInk;
    for (int y = 99; y < 132; ++y)
      for (int x = 0; x < 96; ++x) pixels[static_cast<std::size_t>(y * 96 + x)] = kMoveInk;
    menuPictures = {{"Mark12", MenuPictureEntry(96, 132, pixels)}};
    HallTest::SetUp();
    screen.SetSize(800, 600);
    SceneMapHookSet().screen = [this] { return &screen; };
  }
  void TearDown() override {
    SceneMapHookSet().screen = nullptr;
    HallTest::TearDown();
  }
  Tqe_PlainPic screen;
};

TEST_F(HallMarkerTest, TheDeleteAndMoveToolsMarkTheCellUnderThePointer) {
  // Cell (10, 10) centres at (352, 336) in an 800-wide world seen from (0, 0).
  Hall().WorldWidth = 800;
  Hall().WorldHeight = 0;
  Hall().SetMousePos(352, 336);
  const std::pair<HallTool, std::uint16_t> cases[] = {{HallTool::Delete, kDeleteInk}, {HallTool::PickUp, kMoveInk}};
  for (const auto& [tool, ink] : cases) {
    screen.Pixel(352, 336) = screen.Pixel(304, 320) = screen.Pixel(303, 320) = 0;
    HallPaletteSet().Tool = tool;
    Hall().DrawCursorPreview(0, 0);
    EXPECT_EQ(screen.Pixel(352, 336), ink) << static_cast<int>(tool);
    EXPECT_EQ(screen.Pixel(304, 320), ink) << "the marker's corner at the cell's centre - (48, 16)";
    EXPECT_EQ(screen.Pixel(303, 320), 0);
  }
}

TEST_F(HallTest, TheGridsEdgesAndTheGates) {
  Hall().FillMask(false);
  EXPECT_TRUE(Hall().IsCellBlocked({300, 5}));
  EXPECT_TRUE(Hall().IsCellBlocked({-1, 5}));
  EXPECT_FALSE(Hall().IsCellBlocked({299, 5}));
  // The mask stores 304 x 301 cells; the extra ones change nothing a caller can read.
  EXPECT_NO_THROW(Hall().SetCellBlocked({303, 300}, false));
  EXPECT_TRUE(Hall().IsCellBlocked({303, 300}));
  EXPECT_THROW(Hall().SetCellBlocked({304, 0}, true), RangeError);
  EXPECT_EQ(Hall().Mask().size(), 11438u);

  // A stone gate anchored at (60, 70), four columns wide, is open two rows behind its anchor.
  Store().ClearFloor();
  Hall().PlacePart(78, 60, 70);
  Hall().RebuildBlockMap();
  for (int c = 57; c <= 60; ++c) {
    EXPECT_FALSE(Hall().IsCellBlocked({c, 68})) << c;
    EXPECT_TRUE(Hall().IsCellBlocked({c, 70})) << c;
  }
  EXPECT_FALSE(Hall().IsCellBlocked({56, 70}));
}

TEST_F(HallTest, TheSiegeHallsOpenOnlyTheirRunsAndGates) {
  StandIn(9606);
  Store().ClearFloor();
  Hall().RebuildBlockMap();
  // The default walk rectangle is not opened on the siege halls.
  EXPECT_TRUE(Hall().IsCellBlocked({20, 45}));
  EXPECT_TRUE(Hall().IsCellBlocked({60, 60}));
  // The first run (74..148, row 87) and the widest row; the fixed block of the gatehouse.
  EXPECT_FALSE(Hall().IsCellBlocked({74, 87}));
  EXPECT_FALSE(Hall().IsCellBlocked({148, 87}));
  EXPECT_TRUE(Hall().IsCellBlocked({149, 87}));
  EXPECT_FALSE(Hall().IsCellBlocked({166, 105}));
  EXPECT_TRUE(Hall().IsCellBlocked({84, 103}));
  // The gate cells stand open outside battles: cleared 68..73 x 99..101, then 68..69 x 101 set.
  EXPECT_FALSE(Hall().IsCellBlocked({70, 100}));
  EXPECT_TRUE(Hall().IsCellBlocked({68, 101}));
}

TEST_F(HallTest, FloorsTakeTheirFixedStructuresOnce) {
  // An empty 9603 floor gets its banners (column 90, rows 45..80) and guardian 95 at (32, 64).
  StandIn(9603);
  Store().LoadFloor(9603, false);
  ASSERT_EQ(Store().Count(6), 9);
  EXPECT_EQ(Store().At(6, 0).Part, 42);
  EXPECT_EQ(Store().At(6, 7).Y, 80);
  EXPECT_EQ(Store().At(6, 8).Part, 95);
  EXPECT_EQ(Store().At(6, 8).Width, 3);
  // Reloading the floor whose last record is the guardian places nothing more.
  Store().LoadFloor(9603, false);
  EXPECT_EQ(Store().Count(6), 9);
  EXPECT_EQ(Store().At(0, 8).Part, 95);
  // A server layout: its parts, then the fixed structures; a part outside 1..162 is skipped.
  Send180(Bytes{8, 1, 40, 60, static_cast<char>(200), 41, 60, 36, 50, 70});
  EXPECT_EQ(Store().Count(6), 11);
  EXPECT_EQ(Store().At(6, 0).Part, 1);
  EXPECT_EQ(Store().At(6, 1).Part, 36);
  EXPECT_EQ(Store().At(6, 1).Width, 2);
  EXPECT_EQ(Hall().GridAt(40, 60, 1).Object, 0u);
  EXPECT_NE(Hall().GridAt(40, 60, 1).Component, 0);
  EXPECT_TRUE(Hall().IsCellBlocked({40, 60}));
  EXPECT_FALSE(Hall().IsCellBlocked({40, 61}));
  // A siege on 9602 works on floor 4 whatever map the player stands on.
  HallBattleLinkSet().siegeMap = [] { return 9602; };
  EXPECT_EQ(Hall().FloorInView(), 4);
  HallBattleLinkSet().siegeMap = nullptr;
  // RestoreLayer copies a floor into the current table with the count of what it holds, even
  // after another floor's reload has cleared every floor's counter.
  StandIn(9602);
  Store().LoadFloor(9602, false);
  ASSERT_EQ(Store().Count(6), 0);
  Store().RestoreLayer(6);
  EXPECT_EQ(Store().Count(0), 11);
  EXPECT_EQ(Store().PartAt(0), 1);
  EXPECT_EQ(Store().PartAt(10), 95);
  Store().RestoreLayer(0);
  EXPECT_EQ(Store().Count(0), 11);
  Store().RestoreLayer(5);
  EXPECT_EQ(Store().Count(0), 0);
  EXPECT_EQ(Store().PartAt(0), 0);
  EXPECT_THROW(Store().RestoreLayer(28), RangeError);
}

TEST_F(HallTest, ThePageButtonsClearTheChosenPaletteRow) {
  StartHallBuilding({});
  TVex_ZoneWorkForm* work = ZoneWorkForm();
  ASSERT_NE(work, nullptr);
  for (const int button : {1, 0}) {
    work->List->ItemIndex = 2;
    work->Buttons[static_cast<std::size_t>(button)]->OnClick();
    EXPECT_EQ(work->List->ItemIndex, -1) << "the row chosen on one page picks nothing on the next";
  }
  EXPECT_EQ(work->Page, 0);
}

TEST_F(HallTest, TheEditorPlacesUnderItsRulesAndSubmitsTheFloor) {
  Send180(Bytes{8, 1, 40, 60, 1, 41, 60, 1, 42, 60});
  Send180(Bytes{5, 1, 1, 3, 0, 36, 1, 0});
  EXPECT_EQ(Scene().SceneKind, kSceneZoneEditor);
  ASSERT_NE(ZoneWorkForm(), nullptr);
  EXPECT_EQ(Store().EditCount(), 12);
  EXPECT_EQ(HallPaletteSet().A[0].Count, 3);
  // The layout sent: the three walls, not the banners or the guardian.
  EXPECT_EQ(Hall().SubmitBody(), std::string("\x01\x28\x3c\x01\x29\x3c\x01\x2a\x3c", 9));

  SelectEntry(0);
  EXPECT_EQ(Hall().SelectedPart, 1);
  EXPECT_FALSE(Hall().CanPlaceAt(40, 60));  // taken
  EXPECT_FALSE(Hall().CanPlaceAt(20, 60));  // outside the placement rectangle
  // Held over a row of free cells the tool places one wall a frame until the material is gone.
  Hall().Held = true;
  for (int c = 50; c <= 55; ++c) {
    Hall().MouseX = 0;
    Hall().PutSelectedPart(c, 70);
  }
  EXPECT_EQ(Store().EditCount(), 15);
  EXPECT_EQ(HallPaletteSet().A[0].Count, 0);
  EXPECT_EQ(Hall().SelectedPart, 0);
  // Guardians and banners are not picked; a wall is deleted and its material returns.
  Hall().PickEditObjects(32, 64);
  EXPECT_EQ(Hall().PickCount, 0);
  Hall().DeleteAt(50, 70);
  EXPECT_EQ(Store().EditCount(), 14);
  EXPECT_EQ(HallPaletteSet().A[0].Count, 1);
  // Undo brings the deleted wall back.
  Store().SaveEditCopy();
  Hall().DeleteAt(51, 70);
  Store().SwapWithSaved();
  EXPECT_EQ(Store().EditCount(), 14);

  ConfirmHallLayout();
  EXPECT_EQ(Scene().SceneKind, kSceneZoneMap);
  EXPECT_EQ(ZoneWorkForm(), nullptr);
  const std::vector<std::string> sent = Sent();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().substr(0, 6), "930583");
}

TEST_F(HallTest, LimitsRotationAndTheFullWorkingTable) {
  StandIn(9606);
  SetMaterialCount(98, 60);
  // Palette B: 50 stone walls (98 and 155 together) at most.
  EXPECT_EQ(ActiveHallPalette(), HallPaletteKind::B);
  Hall().FillMask(false);
  Hall().SelectPart(98);
  for (int i = 0; i < 25; ++i) Store().AddEditObject(98, static_cast<std::uint16_t>(100 + i), 100, 1, 1, 1);
  for (int i = 0; i < 25; ++i) Store().AddEditObject(155, static_cast<std::uint16_t>(100 + i), 101, 1, 1, 1);
  Hall().SelectPart(98);
  Hall().PutSelectedPart(120, 110);
  EXPECT_EQ(Store().EditCount(), 50);
  EXPECT_EQ(Notes().back(), "石墙布置数量已达上限");
  EXPECT_EQ(HallPaletteSet().B[0].Count, 60);
  // Rotation: 98 <-> 155; the double bed 3 <-> 35 on palette C.
  RotateSelected();
  EXPECT_EQ(Hall().SelectedPart, 155);
  RotateSelected();
  EXPECT_EQ(Hall().SelectedPart, 98);
  StandIn(9701);
  Hall().SelectPart(3);
  RotateSelected();
  EXPECT_EQ(Hall().SelectedPart, 35);
  RotateSelected();
  EXPECT_EQ(Hall().SelectedPart, 3);
  Hall().SelectPart(65);  // one variant: nothing changes
  RotateSelected();
  EXPECT_EQ(Hall().SelectedPart, 65);
  // The 1,401st object is refused with the note.
  for (int i = Store().EditCount(); i < TVex_KBuildingNPC::kEditRecords; ++i)
    ASSERT_GE(Store().AddEditObject(1, 1, 1, 1, 1, 1), 0);
  EXPECT_EQ(Store().AddEditObject(1, 2, 2, 1, 1, 1), -1);
  EXPECT_EQ(Notes().back(), "布置物不能超过1400个物品");
  EXPECT_EQ(Store().EditCount(), 1400);
}

// On a siege hall undo and move become save and load of the layout records in "prlfile\Altar.dat".
// Without the file every record is the clearing one, and loading it submits an empty layout; a
// saved record keeps only what is submitted, under its name in the traditional script; loading it
// needs the material it takes beyond what stands, else "原料不够" and nothing changes.
TEST_F(HallTest, TheSiegeHallsSaveAndLoadLayoutRecords) {
  using namespace xv::literals;
  TempDir dir;
  platform::GameFiles files(dir.path());
  SetPrlRootForTests(&files);
  StandIn(9606);
  static constexpr int kTower = 100, kTowerRow = 2;  // palette B's arrow tower and its list row
  const auto build = [this](int towers) {
    StartHallBuilding({{kTower, towers}});
    Store().ClearEditTable();
    EXPECT_NE(ZoneWorkForm(), nullptr);
    return ZoneWorkForm();
  };
  const auto dialog = [] { return TB_ChooseForm::Shared(); };
  const auto submitted = [this] {
    const std::vector<std::string> sent = Sent();
    Ctrl().Commute().ClearSendQueues();
    return sent.empty() ? std::string() : sent.back();
  };

  TVex_ZoneWorkForm* work = build(0);
  Store().AddEditObject(1, 30, 40, 1, 1, 1);
  work->Buttons[5]->OnClick();
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->TitleLabel->Caption, Bytes("《读取总坛布置:破军城》"_gbk));
  EXPECT_EQ(dialog()->NoteLabel->Caption, Bytes("清除总坛布置"_gbk));
  EXPECT_EQ(dialog()->NoteLabel->Left, 127 - 4 * 12);
  work->Buttons[4]->OnClick();  // the delete tool waits for the answer
  EXPECT_EQ(HallPaletteSet().Tool, HallTool::LoadRecord);
  dialog()->Confirm();
  EXPECT_EQ(Store().EditCount(), 0);
  EXPECT_EQ(submitted(), "93058625");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "prlfile"));

  // Saved: the towers, not the guardian 93, the banner 42 or the rug 110.
  work = build(2);
  for (const auto& [part, column] : {std::pair{kTower, 50}, std::pair{93, 60}, std::pair{42, 70}, std::pair{110, 80},
                                     std::pair{kTower, 90}})
    Store().AddEditObject(part, static_cast<std::uint16_t>(column), 100, 1, 1, 1);
  work->Buttons[3]->OnClick();
  EXPECT_EQ(dialog()->TitleLabel->Caption, Bytes("《储存总坛布置:破军城》"_gbk));
  dialog()->Combo->List->SelectIndex(2);
  EXPECT_EQ(dialog()->NameInput->Text, Bytes("清除总坛布置"_gbk));
  dialog()->NameInput->SetText("东门"_gbk);
  dialog()->Confirm();
  EXPECT_EQ(submitted(), "93058625" "643264" "645a64");
  HallLayoutRecords stored;
  ASSERT_TRUE(stored.Load());
  EXPECT_EQ(stored.Name(0, 2), GbToBig5("东门"_gbk, true));
  EXPECT_EQ(stored.Record(0, 2)[0], (HallLayoutEntry{kTower, 50, 100}));
  EXPECT_EQ(stored.Record(0, 2)[1], (HallLayoutEntry{kTower, 90, 100}));
  EXPECT_EQ(stored.Record(0, 2)[2].Part, 0);
  EXPECT_EQ(stored.Name(0, 1), GbToBig5("清除总坛布置"_gbk, true));

  // One tower standing and none in store is one short of the record's two.
  work = build(0);
  Store().AddEditObject(kTower, 20, 20, 1, 1, 1);
  work->Buttons[5]->OnClick();
  dialog()->Combo->List->SelectIndex(2);
  EXPECT_EQ(dialog()->NoteLabel->Caption, Bytes("东门"_gbk));
  EXPECT_EQ(work->List->Items.at(kTowerRow), Bytes("箭塔"_gbk) + std::string(8, ' ') + "-1");
  dialog()->Confirm();
  EXPECT_EQ(Notes().back(), "原料不够");
  EXPECT_EQ(submitted(), "");
  EXPECT_EQ(Store().EditAt(0).X, 20);
  EXPECT_EQ(work->List->Items.at(kTowerRow), Bytes("箭塔"_gbk) + std::string(8, ' ') + "0");
  // With one more in store the record replaces the working table, each entry at its index.
  SetMaterialCount(kTower, 1);
  work->Buttons[5]->OnClick();
  dialog()->Combo->List->SelectIndex(2);
  dialog()->Confirm();
  EXPECT_EQ(Store().EditCount(), 2);
  EXPECT_EQ(Store().EditAt(1).X, 90);
  EXPECT_EQ(submitted(), "93058625" "643264" "645a64");
  MenuHandler()->ProcessQueues();
  SetPrlRootForTests(nullptr);
}

TEST_F(HallTest, BuildRequestsAndTheServersAnswers) {
  RequestZoneBuilding();
  ASSERT_FALSE(Sent().empty());
  EXPECT_EQ(Sent().back(), "9304" "8325");
  Scene().MapId = 1234;
  Hall().MapId = 1234;
  RequestZoneBuilding();
  EXPECT_EQ(Notes().back(), "在总坛内才能布置");

  struct Case {
    Bytes body;
    std::string note;
  };
  const std::vector<Case> cases = {
      {Bytes{2, 3, 0} + Bytes{static_cast<char>(0xDC), 5, 0, 0, 0, 0, 0, 0}, "竞标「天魁城」失败，目前最高标价：1500"},
      {Bytes{2, 3, 1} + Bytes{static_cast<char>(0xDC), 5, 0, 0, 0, 0, 0, 0}, "竞标「天魁城」成功，目前最高标价：1500"},
      {Bytes{3, 1} + Bytes{100, 0, 0, 0, 0, 0, 0, 0}, "组织竞标「破军城」被取代，退回标价钱：100"},
      {Bytes{3, 6} + Bytes{0, 0, 0, 0, 1, 0, 0, 0}, "组织竞标「光明顶」被取代，退回标价钱：4294967296"},
      {Bytes{2, 8, 0} + Bytes{1, 0, 0, 0, 0, 0, 0, 0}, "竞标「五毒城」失败，目前最高标价：1"},
      {Bytes{6, 1}, "布置总坛成功"},
  };
  for (const Case& c : cases) {
    Send180(c.body);
    EXPECT_EQ(Notes().back(), c.note);
  }
  // A hall outside 1..8 or a cut price ends the message.
  const std::size_t notes = Notes().size();
  Send180(Bytes{2, 9, 1, 0, 0, 0, 0, 0, 0, 0, 0});
  Send180(Bytes{2, 3, 1, 0, 0});
  EXPECT_EQ(Notes().size(), notes);
}

// The cabinet's contents (180/7) fill a new storage window once; on the siege halls the walls,
// banners, gates and stones are left out; another map's contents are not shown. The access
// answer (180/9) refuses or opens the store-or-withdraw menu, whose withdraw row asks for the list.
TEST_F(HallTest, TheCabinetsStorageWindowAndMenu) {
  const auto record = [](std::uint8_t part, std::uint16_t total, std::uint16_t used) {
    return Bytes{static_cast<char>(part), static_cast<char>(total & 0xFF), static_cast<char>(total >> 8),
                 static_cast<char>(used & 0xFF), static_cast<char>(used >> 8)};
  };
  const auto contents = [&](std::uint16_t map, const Bytes& records) {
    return Bytes{7, static_cast<char>(map & 0xFF), static_cast<char>(map >> 8), 0, 0, 0, 0} + records;
  };
  StandIn(9607);
  Send180(contents(9608, record(1, 5, 1)));
  EXPECT_EQ(ZoneStoreForm(), nullptr);
  Send180(contents(9607, record(12, 4, 0) + record(96, 3, 1) + record(1, 9, 2) + Bytes{1, 2}));
  ASSERT_NE(ZoneStoreForm(), nullptr);
  const TVex_ZoneStoreForm& form = *ZoneStoreForm();
  EXPECT_EQ(form.Entries[0].Part, 96);
  EXPECT_EQ(form.Entries[1].Part, 1);
  EXPECT_EQ(form.Entries[2].Part, 0);
  // The list names the palettes' materials only; an open window keeps its entries.
  const std::string_view wall = TVex_ZoneStoreForm::NameOfPart(1);
  ASSERT_FALSE(wall.empty());
  EXPECT_TRUE(TVex_ZoneStoreForm::NameOfPart(77) == TVex_ZoneStoreForm::NameOfPart(78));
  Send180(contents(9607, record(2, 1, 1)));
  EXPECT_EQ(form.Entries[2].Part, 0);
  ASSERT_FALSE(form.Rows.empty());
  EXPECT_EQ(form.Rows.back(), std::string(wall) + std::string(20 - wall.size(), ' ') + "9             7");
  Frame();
  // Two rows make one page: neither page button turns it.
  ZoneStoreForm()->DownButton->OnClick();
  ZoneStoreForm()->UpButton->OnClick();
  EXPECT_EQ(form.Page, 0);

  Send180(Bytes{9, 0, 1});
  EXPECT_EQ(Notes().back(), "你无权使用此柜");
  EXPECT_EQ(BoxSelectMenu(), nullptr);
  Send180(Bytes{9, 0, 2});
  ASSERT_NE(BoxSelectMenu(), nullptr);
  Frame();
  BoxSelectMenu()->Choose(1);
  EXPECT_EQ(BoxSelectMenu(), nullptr);
  ASSERT_FALSE(Sent().empty());
  EXPECT_EQ(Sent().back().substr(0, 4), "930a");
  // Its one byte: the container flag, not set.
  EXPECT_EQ(Sent().back().substr(Sent().back().size() - 2), "00");
  Frame();
  ZoneStoreForm()->CloseWindow();
  EXPECT_EQ(ZoneStoreForm(), nullptr);
  Frame();

  // The materials of palette C fill several pages; the page buttons stop at the first and last.
  Bytes many;
  for (const HallPaletteEntry& e : HallPaletteSet().C) many += record(static_cast<std::uint8_t>(e.Base), 1, 0);
  Send180(contents(9607, many));
  ASSERT_NE(ZoneStoreForm(), nullptr);
  TVex_ZoneStoreForm& paged = *ZoneStoreForm();
  const auto pages = static_cast<std::int32_t>((paged.Rows.size() + 9) / 10);
  ASSERT_GE(pages, 2);
  for (int i = 0; i < 5; ++i) paged.DownButton->OnClick();
  EXPECT_EQ(paged.Page, pages - 1);
  paged.UpButton->OnClick();
  EXPECT_EQ(paged.Page, pages - 2);
  for (int i = 0; i < 5; ++i) paged.UpButton->OnClick();
  EXPECT_EQ(paged.Page, 0);
  Frame();
  paged.CloseWindow();
  Frame();

  // A pressed cabinet asks for the right to use it with its kind and the withdrawal asks for
  // that kind's list; other parts ask nothing.
  struct Cabinet {
    int part;
    std::string right, withdrawal;
  };
  for (const Cabinet& c : std::vector<Cabinet>{{72, "930900", "930a01"}, {80, "930900", "930a01"},
                                               {73, "930901", "930a00"}, {74, "930901", "930a00"}}) {
    const std::size_t before = Sent().size();
    ClickHallObject(93);
    EXPECT_EQ(Sent().size(), before) << c.part;
    ClickHallObject(c.part);
    ASSERT_EQ(Sent().size(), before + 1) << c.part;
    EXPECT_EQ(Sent().back(), c.right) << c.part;
    Send180(Bytes{9, 0, 2});
    ASSERT_NE(BoxSelectMenu(), nullptr);
    BoxSelectMenu()->Choose(1);
    EXPECT_EQ(Sent().back(), c.withdrawal) << c.part;
    Frame();
  }
  // A place to rest asks first; only a yes rests (0x94 6).
  for (const bool yes : {false, true}) {
    const std::size_t before = Sent().size();
    ClickHallObject(33);
    ASSERT_NE(OKCancelForm(), nullptr);
    EXPECT_EQ(platform::GbkToUtf8(OKCancelForm()->Caption), "是否要休息？");
    OKCancelForm()->Answer(yes);
    ASSERT_EQ(Sent().size(), before + (yes ? 1 : 0));
    if (yes) {
      EXPECT_EQ(Sent().back(), "9406");
    }
    Frame();
  }
}

// The menu's rows are its list's: placed at (20, 20) of the menu, their boxes start 10 below the
// list's top and a press there chooses the row; a press above them is the menu's own and leaves
// it open. The storage window's list shows the window's rows, paged by the window's page.
TEST_F(HallTest, TheCabinetWindowsShowTheirRowsInTheirLists) {
  ScriptedInput input;
  int deposits = 0;
  HallDepositWindowOpener() = [&] { ++deposits; };
  input.Move(200, 150);
  input.Run(*MenuHandler());
  Send180(Bytes{9, 0, 2});
  ASSERT_NE(BoxSelectMenu(), nullptr);
  Frame();
  ASSERT_NE(BoxSelectMenu()->List, nullptr);
  EXPECT_EQ(BoxSelectMenu()->List->Items, (std::vector<Bytes>{Bytes("储存物品"_gbk), Bytes("领取物品"_gbk), Bytes("取消"_gbk)}));
  input.Press(230, 172);  // the list's top, above its first row's box
  input.Run(*MenuHandler());
  EXPECT_EQ(deposits, 0);
  ASSERT_NE(BoxSelectMenu(), nullptr);
  input.Press(230, 185);  // row 0: 180..195
  input.Run(*MenuHandler());
  EXPECT_EQ(deposits, 1);
  EXPECT_EQ(BoxSelectMenu(), nullptr);
  Frame();
  HallDepositWindowOpener() = nullptr;

  Bytes many;
  for (const HallPaletteEntry& e : HallPaletteSet().C)
    many += Bytes{static_cast<char>(e.Base), 1, 0, 0, 0};
  Send180(Bytes{7, static_cast<char>(9603 & 0xFF), static_cast<char>(9603 >> 8), 0, 0, 0, 0} + many);
  ASSERT_NE(ZoneStoreForm(), nullptr);
  TVex_ZoneStoreForm& store = *ZoneStoreForm();
  ASSERT_NE(store.List, nullptr);
  EXPECT_EQ(store.List->Items, std::vector<Bytes>(store.Rows.begin(), store.Rows.end()));
  store.DownButton->OnClick();
  EXPECT_EQ(store.List->Pager.page(), store.Page);
  Frame();
  store.CloseWindow();
  Frame();
}

// The siege defences' effects: their pieces by component, state and counters, and the counters'
// steps on the frame clock in the battles of kind 5 only.
TEST_F(HallTest, TheDefencesEffects) {
  struct Case {
    int component, state, s, u;
    int count;
    GateEffectPiece first;
  };
  const std::vector<Case> cases = {
      {356, 0, 0, 2, 8, {39, 2 * 192 + 7, 192, 130, -116, 6}},
      {356, 4, 0, 2, 2, {39, 2 * 192 + 7, 192, 130, -127, 201}},
      {360, 3, 0, 1, 8, {38, 231, 231, 143, -201, 101}},
      {363, 0, 0, 0, 2, {38, 0, 231, 143, -212, 295}},
      {365, 0, 20, 0, 6, {30, 6 * 147, 147, 92, -66, 147}},
      {365, 4, 40, 0, 2, {32, 6 * 147, 147, 92, -66, 239}},
      {369, 0, 40, 0, 6, {26, 6 * 185, 185, 151, -154, 177}},
      {366, 4, 0, 0, 0, {}},
      {372, 4, 13, 0, 2, {24, 13 * 185, 185, 151, -154, 269}},
      {916, 0, 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    const GateEffectPieces e = GateEffectOf(c.component, c.state, c.s, c.u);
    ASSERT_EQ(e.Count, c.count) << c.component << "/" << c.state;
    if (c.count == 0) continue;
    const GateEffectPiece& p = e.Pieces[0];
    EXPECT_EQ(p.Sheet, c.first.Sheet) << c.component;
    EXPECT_EQ(p.SourceX, c.first.SourceX) << c.component;
    EXPECT_EQ(p.Width, c.first.Width) << c.component;
    EXPECT_EQ(p.Height, c.first.Height) << c.component;
    EXPECT_EQ(p.Dx, c.first.Dx) << c.component;
    EXPECT_EQ(p.Dy, c.first.Dy) << c.component;
  }
  // The right-hand frames of the fire tower are the shorter sheet.
  EXPECT_EQ(GateEffectOf(369, 0, 0, 0).Pieces[1].Height, 143);
  EXPECT_EQ(GateEffectOf(356, 0, 0, 0).Pieces[1].Dx, 116);

  int kind = 3;
  HallBattleLinkSet().battleKind = [&kind] { return kind; };
  FrameClock = 1000;
  Hall().DrawGateEffect(365, 0, 0, 0);
  EXPECT_EQ(Hall().GateCounterS, 0);
  kind = 5;
  Hall().DrawGateEffect(365, 0, 0, 0);
  EXPECT_EQ(Hall().GateCounterS, 1);
  EXPECT_EQ(Hall().GateCounterU, 1);
  FrameClock = 1080;  // not more than 80 ms later
  Hall().DrawGateEffect(365, 0, 0, 0);
  EXPECT_EQ(Hall().GateCounterS, 1);
  FrameClock = 1081;
  Hall().DrawGateEffect(300, 0, 0, 0);  // no U counter of its own
  EXPECT_EQ(Hall().GateCounterS, 2);
  EXPECT_EQ(Hall().GateCounterU, 1);
  Hall().GateCounterS = 53;
  FrameClock = 2000;
  Hall().DrawGateEffect(300, 0, 0, 0);
  EXPECT_EQ(Hall().GateCounterS, 0);
  HallBattleLinkSet().battleKind = nullptr;
}

// The guardian under the pointer is the window manager's hit object; a wall is none.
TEST_F(HallTest, GuardiansAreHoverObjects) {
  StandIn(9601);
  Store().ClearFloor();
  Hall().PlacePart(1, 40, 60);
  Store().PlaceFixedParts(9601, false);
  int guardian = -1, wall = -1;
  for (int i = 0; i < TVex_KBuildingNPC::kRecords; ++i) {
    if (Store().At(0, i).Part == 93) guardian = i;
    if (Store().At(0, i).Part == 1) wall = i;
  }
  ASSERT_GE(guardian, 0);
  ASSERT_GE(wall, 0);
  auto* hit = static_cast<HitObject*>(HallCacheTraits::HoverObject(guardian));
  const auto* module = dynamic_cast<const TVex_NPCModule*>(hit);
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->Part, 93);
  EXPECT_EQ(HallCacheTraits::HoverObject(wall), nullptr);
}

TEST_F(HallTest, GuardiansAreDrawnAsTheirFiguresAndDimThePiecesBeyondThem) {
  std::vector<int> looked;
  HallBattleLinkSet().guardianLook = [&](int record) {
    looked.push_back(record);
    return 0;
  };
  Store().ClearFloor();
  Hall().SelectPart(160);
  const int guardian = Hall().PlaceIntoFloor(40, 60);
  ASSERT_GE(guardian, 0);
  // The figure joins the standing layer though no archive holds a picture for it.
  ASSERT_EQ(Hall().Layer(1).Count(), 1);
  EXPECT_EQ(Hall().Layer(1).At(0).Picture, 1006);
  EXPECT_FALSE(HallCacheTraits::BehindGuardian(41, 62)) << "no guardian drawn yet";
  Hall().DrawAllComponents(0, 0);
  Hall().DrawPiece(0, 0, 10, 10, 1002, 1, 0, -1);
  EXPECT_EQ(looked, (std::vector<int>{5, 4})) << "pictures 1006 and 1002 take records 5 and 4";
  EXPECT_EQ(Hall().LastGuardianCol, 10);
  Hall().DrawPiece(0, 0, 40, 61, 1006, 1, 0, guardian);
  const struct {
    int col, row;
    bool dimmed;
  } cells[] = {{40, 61, true}, {45, 66, true}, {43, 62, true}, {46, 61, false}, {39, 61, false}, {40, 67, false}};
  for (const auto& c : cells) EXPECT_EQ(HallCacheTraits::BehindGuardian(c.col, c.row), c.dimmed) << c.col << "," << c.row;
  // Walls and pillars never turn see-through; in battle picture 912 sinks with the frame counter.
  EXPECT_FALSE(HallCacheTraits::MaySeeThrough(20));
  EXPECT_TRUE(HallCacheTraits::MaySeeThrough(1));
  EXPECT_EQ(HallCacheTraits::FrameCorrection(912, 20).dy, 0);
  Scene().SceneKind = kSceneBattle;
  EXPECT_EQ(HallCacheTraits::FrameCorrection(912, 20).dy, 20);
  EXPECT_EQ(HallCacheTraits::FrameCorrection(912, 0).dy, -180);
  EXPECT_EQ(HallCacheTraits::FrameCorrection(911, 20).dy, 0);
  // The battle shows the gate 304 and the pillars 705..708 by their battle pictures.
  Hall().DrawPiece(0, 0, 10, 10, 304, 1, 0, -1);
  Hall().DrawPiece(0, 0, 10, 10, 706, 1, 0, -1);
  EXPECT_EQ(Hall().Cache().NameOf(0), 303);
  EXPECT_EQ(Hall().Cache().NameOf(1), 702);
  HallBattleLinkSet().guardianLook = nullptr;
}

TEST_F(HallTest, DamagedPiecesJoinsAndLabels) {
  struct Case {
    std::uint16_t type;
    int component, state;
    HallDrawnPiece drawn;
  };
  const std::vector<Case> cases = {
      {45025, 309, 3, {316, 48, 0}},  {45025, 312, 3, {0, 0, 0}},    {45025, 309, 4, {323, 48, 16}},
      {45029, 27, 4, {0, 0, 0}},      {45029, 27, 3, {30, 0, 0}},    {45028, 21, 4, {24, 0, 0}},
      {45023, 356, 0, {356, 0, 0}},   {45023, 356, 2, {916, 0, 0}},  {45023, 356, 7, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const HallDrawnPiece d = HallDamagedPiece(c.type, c.component, c.state);
    EXPECT_EQ(d.Component, c.drawn.Component) << c.type << "/" << c.component << "/" << c.state;
    EXPECT_EQ(d.Left, c.drawn.Left);
    EXPECT_EQ(d.Up, c.drawn.Up);
  }
  std::array<int, 2> out{};
  EXPECT_EQ(HallJoinedPieces(2, true, true, false, false, out), 1);
  EXPECT_EQ(out[0], 9);
  EXPECT_EQ(HallJoinedPieces(2, false, false, false, false, out), 1);
  EXPECT_EQ(out[0], 7);
  EXPECT_EQ(HallJoinedPieces(1, false, true, false, false, out), 2);
  EXPECT_EQ(out, (std::array<int, 2>{4, 8}));
  EXPECT_EQ(HallJoinedPieces(5, true, false, true, false, out), 1);
  EXPECT_EQ(out[0], 12);
  EXPECT_EQ(HallJoinedPieces(5, true, true, true, false, out), 1);
  EXPECT_EQ(out[0], 17);
  EXPECT_EQ(HallJoinedPieces(4, false, true, false, true, out), 1);
  EXPECT_EQ(out[0], 14);

  const HallGuardianLabel calm = HallGuardianLabelOf(95, 0, 3);
  EXPECT_EQ(calm.Dx, -9);
  EXPECT_EQ(calm.Dy, -177);
  EXPECT_EQ(calm.Colour, 0xFFE0);
  EXPECT_FALSE(calm.Large);
  const HallGuardianLabel angry = HallGuardianLabelOf(95, 1, 3);
  EXPECT_EQ(angry.Dx, -60);
  EXPECT_EQ(angry.Colour, 0xF800);
  EXPECT_TRUE(angry.Large);
  EXPECT_TRUE(HallGuardianLabelOf(42, 0, 0).Name.empty());
  EXPECT_TRUE(HallGuardianLabelOf(93, 4, 0).Name.empty());
}

TEST_F(HallTest, TheBattleDrawsAnObjectsUpperPieceWithoutJoins) {
  // A lone stone piece joined with its neighbours is the post 7; the upper piece stays itself.
  Scene().SceneKind = kSceneBattle;
  DrawingItem upper{};
  upper.Picture = 2;
  upper.Col = 30;
  upper.Row = 40;
  upper.Owner = 5;
  ASSERT_TRUE(Hall().Layers[2].Insert(upper));
  DrawingItem other = upper;
  other.Picture = 3;
  other.Owner = 6;
  ASSERT_TRUE(Hall().Layers[2].Insert(other));
  Hall().DrawUpperOfObject(0, 0, 30, 40, 5);
  EXPECT_EQ(Hall().Cache().NameOf(0), 2);
  Hall().DrawUpperOfObject(0, 0, 30, 40, 9);
  EXPECT_EQ(Hall().Cache().NameOf(1), 0) << "an object without an upper piece draws nothing";
}

TEST_F(HallTest, ObjectsOffTheViewAreLeftOutByTheirCellAndHeight) {
  // An 800-wide world seen from (0, 0): cell (c, r)'s corner lies at (352 + 48 (r - c) - 48, 16 (c + r)).
  Hall().WorldWidth = 800;
  Hall().WorldHeight = 0;
  struct Case {
    int col, row, height, screens;
    bool shown;
  };
  const Case cases[] = {
      {10, 10, 0, 1, true},  {30, 30, 0, 1, false}, {30, 30, 0, 2, true},
      {30, 30, 12, 1, true}, {0, 30, 0, 2, false},
  };
  for (const Case& c : cases) {
    DrawingItem e{};
    e.Col = c.col;
    e.Row = c.row;
    TVex_KBuildingNPC::Record r;
    r.Height = c.height;
    EXPECT_EQ(Hall().ObjectOnScreen(0, 0, e, r, c.screens), c.shown) << c.col << "," << c.row << " h" << c.height;
  }
}

TEST_F(HallTest, RawMaterialsAreOrderedInStepsWithinTheMoneyCarried) {
  RegisterZoneStoreRes();
  const auto open = [] {
    EnsureWindow(RegisteredWindow::ZoneStoreRes);
    OpenWindow(RegisteredWindow::ZoneStoreRes);
    return dynamic_cast<TVex_ZoneStoreResForm*>(WindowInstance(RegisteredWindow::ZoneStoreRes));
  };
  TVex_ZoneStoreResForm* store = open();
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->Visible);
  store->ChangeAmount(1, -1);  // minus at 0 stays 0
  EXPECT_EQ(store->Amounts[1], 0);
  EXPECT_EQ(store->Total, 0u);
  // All zero: an empty order, and the window ends.
  store->BuyClick();
  ASSERT_FALSE(Sent().empty());
  EXPECT_EQ(Sent().back(), "930f");
  Frame();
  EXPECT_EQ(WindowInstance(RegisteredWindow::ZoneStoreRes), nullptr);
  store = open();
  for (int i = 0; i < 3; ++i) store->ChangeAmount(0, 1);
  store->ChangeAmount(3, 1);
  EXPECT_EQ(store->Total, 40000u);
  OwnRole().Money = 39999;
  store->BuyClick();
  EXPECT_EQ(Notes().back(), "金钱不足");
  EXPECT_EQ(Sent().back(), "930f");
  OwnRole().Money = 40000;
  store->BuyClick();
  EXPECT_EQ(Sent().back(), "930f" "0230750000" "0110270000");
  Frame();
  EXPECT_EQ(WindowInstance(RegisteredWindow::ZoneStoreRes), nullptr);
}

}  // namespace
}  // namespace xv::test
