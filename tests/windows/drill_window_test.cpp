// The self-practice window: its list (the practice hall's level and art rules), the resume after
// a re-login (replenishing, the remembered scroll line and row), the click's checks and the
// practice request (stone-wall copies, barred arts, level caps, class requirements, weapons and
// basic arts), partner practice, the replenish switch, and closing it. Beside it the record
// window of the arts the server keeps on record: listed, reported back, scrolled.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <functional>

#include "client/qe_stage.h"
#include "client/stage_parts.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "platform/cursor.h"
#include "screens/qe_command_form.h"
#include "support/client/sent_records.h"
#include "support/core/kf_file_writer.h"
#include "support/ui/toolkit_scope.h"
#include "support/world/world_entry_writer.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "windows/ods_drill_wugon.h"
#include "windows/ods_record_wugon.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// The drill tests run the self-practice window against a fake world: a test fills the character's
// own arts, creates the window, lets it list them, then presses at pixel offsets from its corner
// and reads the window fields, the notes and the send queue. This fixture supplies the world, the
// UI system and the art slots, and the practice fixture further down builds on it with an art
// catalogue and a character who can practise. The record window has a fixture of its own on the
// same world base. In both, the window is closed and the menu queues are processed before the
// world is torn down.
class DrillWindowTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
  }
  void TearDown() override {
    CloseAndFreeDrillWindow();
    if (Tqe_MenuHandler* menus = MenuHandler()) menus->ProcessQueues();
    WorldTest::TearDown();
  }
  // The own arts, slot by slot (id 0 leaves a slot empty).
  void GiveArts(const std::vector<std::pair<std::uint16_t, std::uint16_t>>& idAndLevel) {
    // All slots are emptied first, so arts of an earlier call cannot remain behind a shorter list.
    OwnRole().MartialArts = {};
    for (std::size_t i = 0; i < idAndLevel.size(); ++i) {
      RoleMartialArt& art = OwnRole().MartialArts[i];
      art.Id = idAndLevel[i].first;
      art.Level = idAndLevel[i].second;
      // Proficiency follows the slot, not the position in the list: slot 0 gets 0, slot 1 gets
      // 100, slot 2 gets 200, and an empty slot uses up its number too.
      art.Proficiency = 100 * static_cast<std::int32_t>(i);
    }
  }
  // A missing window and a window without rows both give an empty vector, so a test that must tell
  // them apart also checks the window pointer.
  std::vector<std::uint16_t> Listed() const { return DrillWindow() ? DrillWindow()->ArtIds : std::vector<std::uint16_t>{}; }

  ToolkitScope scope;
};

TEST_F(DrillWindowTest, ThePracticeHallListsOnlyItsArtsFromLevel200) {
  struct Case {
    std::uint16_t map;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> arts;
    std::vector<std::uint16_t> listed;
    bool stays;
  };
  // On map 100 the empty slot is skipped and level 10 is good enough. In the hall, 1006 at exactly
  // 200 passes, 1050 at 199 fails on its level and 1026 at 250 fails although its level is high
  // enough. When nothing is left to list, the window does not stay and one note says why.
  const Case cases[] = {
      {100, {{1006, 10}, {0, 0}, {4000, 300}}, {1006, 4000}, true},
      {kPracticeHallMap, {{1006, 200}, {1026, 250}, {1050, 199}, {3704, 300}}, {1006, 3704}, true},
      {kPracticeHallMap, {{1006, 199}, {1026, 250}}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    services.Notes.clear();
    Own().SetMapId(c.map);
    GiveArts(c.arts);
    CreateDrillWindow().ShowSkillList(0);
    EXPECT_EQ(Listed(), c.listed);
    EXPECT_EQ(DrillWindow() != nullptr, c.stays);
    if (c.stays) {
      EXPECT_EQ(DrillWindow()->TotalLines, static_cast<std::int32_t>(c.listed.size()));
      EXPECT_TRUE(DrillWindow()->Visible);
      // Levels runs parallel to ArtIds, one entry per listed art, so a row index is good for both.
      EXPECT_EQ(DrillWindow()->Levels.size(), c.listed.size());
      EXPECT_TRUE(services.Notes.empty());
    } else {
      ASSERT_EQ(services.Notes.size(), 1u);
      EXPECT_EQ(services.Notes[0].first, Bytes("『修练等级不符』！"_gbk));
    }
    CloseAndFreeDrillWindow();
  }
}

TEST_F(DrillWindowTest, TheResumeScrollsToTheRememberedLineAndChoosesTheRememberedRow) {
  std::vector<std::pair<std::uint16_t, std::uint16_t>> arts;
  for (std::uint16_t i = 0; i < 14; ++i) arts.emplace_back(static_cast<std::uint16_t>(1006 + i), 10);
  GiveArts(arts);
  TOds_DrillWugon& window = CreateDrillWindow();
  window.ShowSkillList(0);
  ASSERT_EQ(window.TotalLines, 14);
  // With 14 lines and 9 drawn, the furthest first line is 14 - 9 = 5.
  EXPECT_EQ(window.DrawnRowCount, 9);
  // Remembered: scrolled 7 lines (only 5 are possible), the third visible row clicked.
  Tqe_StageCtrl& stage = *StageCtrl();
  stage.Practice.FirstLine = 7;
  stage.Practice.ClickX = window.Left + 50;
  // Rows begin 80 pixels below the window's top and are 21 apart, so 80 + 2 * 21 + 3 lies in the
  // third visible row, index 2.
  stage.Practice.ClickY = window.Top + 80 + 2 * 21 + 3;
  // Resuming with 0 leaves the scroll position alone, although a first line of 7 is remembered.
  window.ResumeAutoPractice(0);
  EXPECT_EQ(window.AutoReplenish, 0);
  EXPECT_EQ(window.FirstLine, 0);
  window.ResumeAutoPractice(1);
  EXPECT_EQ(window.AutoReplenish, 1);
  EXPECT_EQ(window.ToggleText, Bytes("取消补精"_gbk));
  // The remembered 7 is cut to 5, the last possible first line.
  EXPECT_EQ(window.FirstLine, 5);
  EXPECT_EQ(window.MarkedRow, 7);
  EXPECT_EQ(window.ClickY, stage.Practice.ClickY);
  EXPECT_EQ(window.Stopped, 1);
}

TEST_F(DrillWindowTest, PressesAreSpacedAndOnlyRowsAreChosen) {
  GiveArts({{1006, 10}, {1007, 10}});
  TOds_DrillWugon& window = CreateDrillWindow();
  window.ShowSkillList(0);
  struct Case {
    std::int32_t dx, dy;
    std::int32_t chosen;
  };
  // A row answers to less than its 21 pixels: offset 5 hits, offset 16 falls in the gap. The third
  // row's place exists on screen, but with two arts listed it chooses nothing.
  const Case cases[] = {
      {50, 80 + 21 + 5, 1},  // the second row
      {50, 80 + 16, -1},     // between two rows
      {50, 80 + 2 * 21, -1}, // a row without an art
      {5, 80, -1},           // left of the rows
      {20, 30, -1},          // the replenish label
  };
  for (const Case& c : cases) {
    // The presses follow each other directly and all count, so the lock depends on the last
    // practice and not on the last press. A miss also clears the choice: row 1 from the first case
    // becomes -1 in the second.
    window.PressAt(window.Left + c.dx, window.Top + c.dy);
    EXPECT_EQ(window.MarkedRow, c.chosen) << c.dx << "," << c.dy;
  }
  // Within 5 s of the last practice a press changes nothing.
  window.MarkedRow = 1;
  // One millisecond short of the 5000 that the practice tests use for an accepted click. The press
  // aims at row 0, so a MarkedRow still at 1 shows that it was ignored.
  window.LastPractice = FrameClock - 4999;
  window.PressAt(window.Left + 50, window.Top + 80 + 5);
  EXPECT_EQ(window.MarkedRow, 1);
}

TEST_F(DrillWindowTest, ClosingEndsTheReplenishingAndTheRememberedPractice) {
  OwnRole().SelfPractice.Replenish = 1;
  StageCtrl()->ResumeActivity.Type = 1;
  CreateDrillWindow();
  ASSERT_NE(DrillWindow(), nullptr);
  CloseAndFreeDrillWindow();
  EXPECT_EQ(DrillWindow(), nullptr);
  EXPECT_EQ(OwnRole().SelfPractice.Replenish, 0);
  EXPECT_EQ(StageCtrl()->ResumeActivity.Type, 0);
  // Another remembered activity is left alone; closing twice is harmless.
  StageCtrl()->ResumeActivity.Type = 6;
  // CloseWindow and then CloseAndFreeDrillWindow close the same window twice. Only a remembered
  // activity of type 1 is reset by closing; type 6 survives both calls.
  CreateDrillWindow().CloseWindow();
  CloseAndFreeDrillWindow();
  EXPECT_EQ(StageCtrl()->ResumeActivity.Type, 6);
}

// The practice of a clicked row: a catalogue of class-1, class-2 and weapon arts, a character who
// meets every class-1 requirement in sect 11, and the requests through the message builder.
class DrillPracticeTest : public DrillWindowTest {
 protected:
  static constexpr std::uint16_t kBlade = 30001, kWallCopy11 = 58185, kWallCopy14 = 33617, kWaiver = 40787;
  // Defined as an item below but never given to the character, so the case with 0 learning points
  // has no item to fall back on.
  static constexpr std::uint16_t kPointItem = 58265;
  void SetUp() override {
    DrillWindowTest::SetUp();
    StageCtrl()->EnterStage(kStageLogin);  // the message builder
    // The first category decides the basic art: category 6 uses index 5 and category 1 uses index
    // 0, both in EquippedArts and in the last byte of the expected requests.
    const std::vector<KFAttrRow> rows = {
        {.art = 1050, .categories = {6, 0, 0}, .artClass = 1}, {.art = 2727, .categories = {6, 0, 0}, .artClass = 1},
        {.art = 3000, .categories = {6, 0, 0}, .artClass = 2}, {.art = 1001, .categories = {6, 0, 0}, .artClass = 1},
        {.art = 1201, .categories = {1, 0, 0}},                {.art = 1206, .categories = {6, 0, 0}},
        {.art = 1207, .categories = {7, 0, 0}},
    };
    // The name file and the learn records are left empty; these tests need only the attributes.
    SetKFManager(std::make_unique<TLF_KFManager>(ParseKFNames(KFNameFileBytes({})), std::vector<KFLearnRecord>{},
                                                 *ParseKFAttributes(KFAttrFileBytes(rows))));
    DefineItems({{kBlade, 1}, {kWallCopy11, 20}, {kWallCopy14, 20}, {kWaiver, 20}, {kPointItem, 20}});
    Tqe_Role& r = OwnRole();
    r.SetFactionId(11);
    // Several values sit right on a limit, so that a case can fail by changing one of them by 1:
    // maximum qi 8888 passes and 8887 is refused, composure 20 passes and 19 is refused, basic art
    // 7 passes at 100 and is refused at 99.
    r.MaxJing = 888, r.Jing = 500, r.MaxQi = 8888, r.MaxShen = 888;
    r.Experience = 10'000'000, r.SchoolSkillLevel = 100, r.LearningPoints = 10;
    r.Composure = 20, r.Agility = 25, r.Seasoning = 27'000;
    for (const std::size_t skill : {5u, 7u, 12u, 13u}) r.BasicSkills[skill].Level = 100;
    // Only the copy for sect 11 is held. A case that moves the character to sect 14 must add that
    // sect's copy or expect the refusal.
    r.AddItem({kWallCopy11, 0, 0}, ItemState::Ready);
  }
  void TearDown() override {
    DestroyKFManager();
    DrillWindowTest::TearDown();
  }
  // The window listing the art at the level, the row clicked 5 s after the last practice.
  void Click(std::uint16_t art, std::uint16_t level) {
    // An existing window is kept, so its LastArt carries over to a second click; this is what the
    // repetition test relies on.
    if (DrillWindow() == nullptr) {
      GiveArts({{art, level}});
      CreateDrillWindow().ShowSkillList(0);
    }
    TOds_DrillWugon& window = *DrillWindow();
    // The three vectors are indexed by the same row and must keep equal lengths. Writing them
    // directly puts the wanted art in row 0, whatever the window listed before.
    window.ArtIds = {art}, window.Levels = {level}, window.Names = {Bytes("art")};
    // Exactly 5000 ms is already enough for the press to count.
    window.LastPractice = FrameClock - 5000;
    window.PressAt(window.Left + 50, window.Top + 85);
  }
  // The practice request's art and basic-art byte ("" when nothing went out); the serial and the
  // practice value follow.
  std::string Sent() {
    // The art id goes out low byte first: 1050 is 0x041A, so its request reads "63 1A 04 05;". The
    // bytes after the fourth are cut off because the serial changes with the requests. Reading
    // also empties the queue, so a second call shows only what was sent since.
    std::string out;
    for (const Bytes& b : TakeSent(StageCtrl()->Commute())) out += HexDump(b.substr(0, 4)) + ";";
    return out;
  }
  std::string LastNote() const { return services.Notes.empty() ? std::string() : services.Notes.back().first; }
};

TEST_F(DrillPracticeTest, TheClickChecksInOrderAndSendsThePractice) {
  struct Case {
    const char* what;
    std::function<void(Tqe_Role&)> prepare;
    std::uint16_t art, level;
    std::string sent;  // "" with the refusal below
    std::string_view note;
  };
  // Neighbouring cases mark a limit from both sides: art 1050 is sent at level 200 and refused at
  // 201, and art 1201 at level 30 is sent with basic level 20 and refused with 19. The note shows
  // which check stopped the click.
  const Case cases[] = {
      {"class 1 at the level cap", {}, 1050, 200, "63 1A 04 05;", ""},
      {"class 1 above the cap", {}, 1050, 201, "", "武功等级过高，无法再练"_gbk},
      {"a sect without a stone wall", [](Tqe_Role& r) { r.SetFactionId(99); }, 1050, 10, "", "缺少石壁抄本"_gbk},
      {"sect 14 uses its own row", [](Tqe_Role& r) { r.SetFactionId(14); r.AddItem({kWallCopy14, 0, 0}, ItemState::Ready); },
       2727, 10, "63 A7 0A 05;", ""},
      {"sect 14 without its copy", [](Tqe_Role& r) { r.SetFactionId(14); }, 2727, 10, "", "缺少石壁抄本"_gbk},
      {"class 1, maximum qi short", [](Tqe_Role& r) { r.MaxQi = 8887; }, 1050, 10, "", "气最大值不够喔"_gbk},
      {"class 1, basic body art short", [](Tqe_Role& r) { r.BasicSkills[7].Level = 99; }, 1050, 10, "",
       "基本身法等级不足"_gbk},
      {"barred when self-castrated", [](Tqe_Role& r) { r.Castration = 1; }, 1001, 10, "", "自宫者不能再自修此武功"_gbk},
      {"精 9", [](Tqe_Role& r) { r.Jing = 9; }, 1050, 10, "", "精不足"_gbk},
      {"no learning points nor items", [](Tqe_Role& r) { r.LearningPoints = 0; }, 1050, 10, "", "学习点数不足"_gbk},
      {"class 2", {}, 3000, 10, "63 B8 0B 05;", ""},
      {"class 2, concentration 19", [](Tqe_Role& r) { r.Composure = 19; }, 3000, 10, "", "定力不足"_gbk},
      {"inner art without a weapon", [](Tqe_Role& r) { r.EquippedArts[5] = 1206; }, 1206, 30, "63 B6 04 05;", ""},
      {"inner art not equipped", {}, 1206, 30, "", "必须先装备该武功才可以练习"_gbk},
      {"blade art without a weapon", [](Tqe_Role& r) { r.BasicSkills[0].Level = 20; r.EquippedArts[0] = 1201; }, 1201, 30,
       "", "练习武功必须搭配相对应的武器"_gbk},
      {"blade art with a blade",
       [](Tqe_Role& r) { r.BasicSkills[0].Level = 20; r.EquippedArts[0] = 1201; r.Equipment[5].ItemId = kBlade; }, 1201,
       30, "63 B1 04 00;", ""},
      {"blade art, basic art too low",
       [](Tqe_Role& r) { r.BasicSkills[0].Level = 19; r.EquippedArts[0] = 1201; r.Equipment[5].ItemId = kBlade; }, 1201,
       30, "", "基本武功等级不足"_gbk},
      {"blade art, too little experience",
       [](Tqe_Role& r) {
         // Basic level 20 passes its own test, so the refusal can only come from the experience of
         // 4499.
         r.BasicSkills[0].Level = 20, r.Experience = 4499;
         r.EquippedArts[0] = 1201;
         r.Equipment[5].ItemId = kBlade;
       },
       1201, 30, "", "实战经验不足"_gbk},
      {"item 40787 waives the basic-art tests",
       [](Tqe_Role& r) {
         // Level 1 and experience 0 are both below values refused in the cases above, yet the
         // request goes out while the item is held. The art is still equipped and the blade still
         // in hand.
         r.BasicSkills[0].Level = 1, r.Experience = 0;
         r.EquippedArts[0] = 1201;
         r.Equipment[5].ItemId = kBlade;
         r.AddItem({kWaiver, 0, 0}, ItemState::Ready);
       },
       1201, 30, "63 B1 04 00;", ""},
      {"a hand art needs a weapon of its own", [](Tqe_Role& r) { r.Equipment[5].ItemId = kBlade; }, 1207, 30, "",
       "练习武功必须搭配相对应的武器"_gbk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    services.Notes.clear();
    // An empty std::function throws when called, so cases that use the character unchanged must be
    // skipped here.
    if (c.prepare) c.prepare(OwnRole());
    Click(c.art, c.level);
    EXPECT_EQ(Sent(), c.sent);
    if (!c.note.empty()) { EXPECT_EQ(LastNote(), c.note); }
    ASSERT_NE(DrillWindow(), nullptr);
    // Stopped tells the two outcomes apart: 0 once a request was sent, 1 after a refusal.
    EXPECT_EQ(DrillWindow()->Stopped, c.sent.empty() ? 1 : 0);
    // The fixture is rebuilt by hand so that a case's changes to sect, skills and equipment do not
    // reach the next one. The last SetUp leaves a complete fixture for the TearDown that the test
    // framework runs itself.
    TearDown();
    SetUp();
  }
}

TEST_F(DrillPracticeTest, ThePractisedArtGoesOnWithoutItsChecksAndTheLockSpacesClicks) {
  Click(1050, 10);
  EXPECT_EQ(Sent(), "63 1A 04 05;");
  EXPECT_EQ(DrillWindow()->LastArt, 1050);
  // The copy gone and the requirements short: the art practised last goes on all the same.
  OwnRole().MaxJing = 1;
  // Sect 99 has no stone wall, which refuses a first click on art 1050; here the request is sent
  // because LastArt is still 1050.
  OwnRole().SetFactionId(99);
  Click(1050, 10);
  EXPECT_EQ(Sent(), "63 1A 04 05;");
  // Within 5 s nothing happens, the replenish label included.
  TOds_DrillWugon& window = *DrillWindow();
  window.LastPractice = FrameClock - 4999;
  window.PressAt(window.Left + 50, window.Top + 85);
  // The first press aims at the row and this one at the replenish label; both fall under the same
  // lock.
  window.PressAt(window.Left + 20, window.Top + 30);
  EXPECT_EQ(Sent(), "");
  EXPECT_EQ(window.AutoReplenish, 0);
  // A refused art ends the repetition: the class-1 test runs again for the next art.
  Click(2727, 10);
  // 2727 differs from LastArt, so the checks run again and meet sect 99 and the maximum of 1 set
  // above. The refusal also resets LastArt to 0, so 1050 no longer counts as the art being
  // repeated.
  EXPECT_EQ(Sent(), "");
  EXPECT_EQ(DrillWindow()->LastArt, 0);
}

TEST_F(DrillPracticeTest, ThePartnerArtAsksAnotherPlayerOnTheGardenMaps) {
  // On the starting map the partner art is refused with a note; on map 9501 the same click goes
  // through.
  Click(2501, 10);
  EXPECT_EQ(LastNote(), "在菜园场景内才可以练习"_gbk);
  Own().SetMapId(9501);
  Click(2501, 10);
  ASSERT_NE(GameCursor(), nullptr);
  // The click itself sends nothing for this art. It switches the cursor to kind 6, and the request
  // waits until a man is picked.
  EXPECT_EQ(GameCursor()->Kind, 6);
  Tqe_ManManager& men = *ManManager();
  TOds_DrillWugon& window = *DrillWindow();
  // Oneself and a man the player table does not know are no partners.
  window.PickPartner(men.OwnMan);
  Tqe_Man* stranger = men.ManAt(men.AddMan(5001));
  // The man stays in the man manager while his entry in the player table is removed, which is the
  // state PickPartner has to turn down.
  PlayerManager()->RemovePlayer(5001);
  window.PickPartner(stranger);
  EXPECT_EQ(Sent(), "");
  window.PickPartner(men.ManAt(men.AddMan(5002)));
  // The picked man's id follows the two command bytes, low byte first: 5002 is 0x138A, sent as 8A
  // 13.
  EXPECT_EQ(Sent(), "94 01 8A 13;");
  EXPECT_EQ(LastNote(), "讯息已送出等待回应"_gbk);
  // The id of the player who was asked is kept as the pending value while the answer is awaited.
  EXPECT_EQ(CommandForm().PendingValueOf(PendingFeature::PendingPartner), 5002);
}

TEST_F(DrillPracticeTest, TheReplenishSwitchTurnsTheOwnRestoringOnAndOff) {
  Click(1050, 10);
  // Drops the request from the click.
  Sent();
  TOds_DrillWugon& window = *DrillWindow();
  // The label obeys the same 5 s lock as the rows, so the last practice is moved back before
  // pressing it.
  window.LastPractice = FrameClock - 5000;
  window.PressAt(window.Left + 20, window.Top + 30);
  EXPECT_EQ(window.AutoReplenish, 1);
  EXPECT_EQ(window.ToggleText, Bytes("取消补精"_gbk));
  EXPECT_EQ(OwnRole().AutoRestoreMode, 1);
  // One switch is mirrored in several places: the window, the character's restore mode and the
  // stage's remembered practice. Code that changes one of them must keep the others in step.
  EXPECT_EQ(StageCtrl()->Practice.Replenish, 1);
  // The second press needs no new waiting time, because switching the replenishing does not start
  // the lock.
  window.PressAt(window.Left + 20, window.Top + 30);
  EXPECT_EQ(window.AutoReplenish, 0);
  EXPECT_EQ(window.ToggleText, Bytes("自动补精"_gbk));
  EXPECT_EQ(OwnRole().AutoRestoreMode, 0);
  EXPECT_EQ(OwnRole().SelfPractice.Replenish, 0);
}

// Fixture for the record window: a test sets which arts the character knows, opens the window from
// a record body as the server would send it, and checks rows and reports. Closing comes before the
// world's teardown, as in the drill fixture.
class RecordWugonTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StageCtrl()->EnterStage(kStageLogin);  // the message builder
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
  }
  void TearDown() override {
    CloseRecordWugon();
    if (Tqe_MenuHandler* menus = MenuHandler()) menus->ProcessQueues();
    WorldTest::TearDown();
  }
  // Each record is two words, the art id and its level, both counting up: Records(1001, 3) holds
  // 1001 at 100, 1002 at 101 and 1003 at 102.
  static Bytes Records(std::uint16_t first, int count) {
    Bytes body;
    for (int i = 0; i < count; ++i) body += PackWord(static_cast<std::uint16_t>(first + i)) + PackWord(static_cast<std::uint16_t>(100 + i));
    return body;
  }
  void Know(std::uint16_t first, int count) {
    // Clearing first makes Know(1001, 0) a character without arts.
    OwnRole().MartialArts = {};
    for (int i = 0; i < count; ++i) OwnRole().MartialArts[static_cast<std::size_t>(i)].Id = static_cast<std::uint16_t>(first + i);
  }
  std::vector<Bytes> Sent() { return TakeSent(StageCtrl()->Commute()); }

  ToolkitScope scope;
};

TEST_F(RecordWugonTest, ArtsTheCharacterLacksAreReportedOnceAndNotListed) {
  struct Case {
    int known;  // of three records 1001..1003, the first `known` are the character's
    std::size_t listed;
    Bytes report;  // the ids after 0x98 181
  } cases[] = {{0, 0, PackWord(1001) + PackWord(1002) + PackWord(1003)}, {2, 2, PackWord(1003)}, {3, 3, {}}};
  for (const Case& c : cases) {
    Know(1001, c.known);
    OpenRecordWugon(Records(1001, 3));
    // The window opens even when no record can be listed, as in the case with 0 known arts.
    ASSERT_NE(RecordWugonWindow(), nullptr);
    EXPECT_EQ(RecordWugonWindow()->Levels.size(), c.listed) << c.known;
    const std::vector<Bytes> sent = Sent();
    if (c.report.empty()) {
      EXPECT_TRUE(sent.empty()) << c.known;
    } else {
      ASSERT_EQ(sent.size(), 1u) << c.known;
      // The unknown ids travel together in one message, in the order of the records.
      EXPECT_EQ(sent[0], Bytes("\x98\xb5", 2) + c.report) << c.known;
    }
    EXPECT_EQ(MenuHandler()->ModalWindow, RecordWugonWindow());
    CloseRecordWugon();
    MenuHandler()->ProcessQueues();
  }
}

TEST_F(RecordWugonTest, TwelveRecordsDrawTenRowsAndScrollTogether) {
  Know(2001, 12);
  OpenRecordWugon(Records(2001, 12));
  TOds_RecordWugon& w = *RecordWugonWindow();
  EXPECT_EQ(w.TotalLines, 12);
  EXPECT_EQ(w.DrawnRowCount, 10);
  w.ScrollDown();
  w.ScrollDown();
  w.ScrollDown();
  // Twelve lines with ten drawn allow a first line of at most 12 - 10 = 2, so the third step down
  // changes nothing.
  EXPECT_EQ(w.FirstLine, 2);
  // The first drawn row is now record 3, with its own level.
  w.MouseLeftDown({}, w.Left + 20, w.Top + 70 + 5);
  EXPECT_EQ(w.MarkedRow, 2);
  EXPECT_EQ(w.Levels[static_cast<std::size_t>(w.MarkedRow)], 102);
  w.MouseLeftDown({}, w.Left + 20, w.Top + 70 + 21 * 9 + 5);
  // The tenth drawn row is index 9, and 9 + 2 = 11 is the last record.
  EXPECT_EQ(w.MarkedRow, 11);
  // One row further down lies below the ten drawn rows, and index 12 would be past the last
  // record, so there is no row.
  EXPECT_EQ(w.RowAt(w.Left + 20, w.Top + 70 + 21 * 10 + 5), -1);
}

}  // namespace
}  // namespace xv::test
