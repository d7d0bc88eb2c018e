// The study and practice checks, the manuals' item uses and the study window: each refusal at
// its bound, what an acceptance spends and arms, the study window's learning rules and the
// result that updates its lists and the own character.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "platform/cursor.h"
#include "screens/qe_command_form.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "support/world/world_entry_writer.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "windows/item_use.h"
#include "windows/item_use_services.h"
#include "windows/item_use_study.h"
#include "windows/ods_study_wugon.h"
#include "windows/qe_item_form.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kArt = 1027;

class StudyItemsTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    DefineItemRows({{.id = 33553, .kind = 20, .linkedArt = kArt},
                    {.id = 28285, .kind = 20},
                    {.id = 33542, .kind = 20},
                    {.id = 57001, .kind = 20, .linkedArt = kArt},
                    {.id = 33612, .kind = 20, .linkedArt = kArt}});
    StageCtrl()->EnterStage(kStageLogin);
    CreateGameSet();
    StageCtrl()->Commute().ClearSendQueues();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    form = std::make_unique<Tqe_ItemForm>();
    MenuHandler()->AddWindow(form.get());
    RegisterStudyItemUseRows();
    Scene().MapId = 1000;
    Own().SetMapId(1000);
    form->Id = 3;
    form->RefreshPaging();
    ManualOilFlag() = false;
    Tqe_Role& r = OwnRole();
    r.MaxJing = r.Jing = 1000;
    r.MaxShen = r.Shen = 1000;
    r.MaxQi = 9000;
    r.LearningPoints = 65200;
    r.ReadingLevel = 100;
    r.Experience = 20000000;
    r.SchoolSkillLevel = 100;
    for (RoleSkill& s : r.BasicSkills) s.Level = 100;
    r.MartialArts[0] = {0, 150, 0, kArt};
    r.ArtCount = 1;
  }
  void TearDown() override {
    MenuHandler()->RemoveWindow(form.get());
    form.reset();
    StudyItemPortSet() = {};
    DestroyGameSet();
    WorldTest::TearDown();
  }
  std::vector<Bytes> Notes() {
    std::vector<Bytes> notes;
    for (const auto& [text, colour] : services.Notes) notes.push_back(text);
    services.Notes.clear();
    return notes;
  }
  // The item in list 3, right-pressed: the notices and the messages sent.
  std::pair<std::vector<Bytes>, std::vector<Bytes>> Press(std::uint16_t id) {
    OwnRole().ItemList(3) = {};
    EXPECT_TRUE(OwnRole().AddItem({id, 0, 0}, ItemState::Ready));
    form->FirstRow[2] = 0;
    form->ItemCells[0]->MouseRightDown(0, 0, 0);
    std::vector<Bytes> sent;
    for (const Bytes& m : StageCtrl()->Commute().NormalQueue()) sent.push_back(m);
    StageCtrl()->Commute().ClearSendQueues();
    return {Notes(), sent};
  }
  std::int32_t CursorKind() const { return GameCursor() != nullptr ? GameCursor()->Kind : -1; }
  std::unique_ptr<Tqe_ItemForm> form;
  ToolkitScope scope;
};

TEST_F(StudyItemsTest, ManualStudyRefusesAtEachBoundAndTheOilSparesThePoints) {
  struct Case {
    const char* what;
    void (*set)(Tqe_Role&);
    bool oil;
    Bytes note;
  };
  const Bytes artName = Bytes();  // the catalogue is not loaded: an empty art name
  const Case cases[] = {
      {"points one short", [](Tqe_Role& r) { r.LearningPoints = 65199; }, false, Bytes(GbkString<"学点不足">())},
      {"the oil goes on to the maxima", [](Tqe_Role& r) { r.LearningPoints = 65199, r.MaxJing = 887, r.Jing = 887; }, true,
       Bytes(GbkString<"精最大值不够喔">())},
      {"art past 200", [](Tqe_Role& r) { r.MartialArts[0].Level = 201; }, false, artName + Bytes(GbkString<"等级不足">())},
      {"experience", [](Tqe_Role& r) { r.Experience = 9999999; }, false, Bytes(GbkString<"实战不足">())},
      {"qi", [](Tqe_Role& r) { r.MaxQi = 8887; }, false, Bytes(GbkString<"气最大值不够喔">())},
      {"jing not full", [](Tqe_Role& r) { r.Jing = 999; }, false, Bytes(GbkString<"精需要全满">())},
      {"dodge", [](Tqe_Role& r) { r.BasicSkills[12].Level = 99; }, false, Bytes(GbkString<"闪躲踪跃等级不足">())},
      {"sect skill", [](Tqe_Role& r) { r.SchoolSkillLevel = 99; }, false, Bytes(GbkString<"门派技能等级不足">())},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    c.set(OwnRole());
    ManualOilFlag() = c.oil;
    EXPECT_FALSE(Tqe_ItemForm::CheckManualStudy(kArt)) << c.what;
    EXPECT_EQ(Notes(), std::vector<Bytes>{c.note}) << c.what;
  }
  TearDown();
  SetUp();
  EXPECT_TRUE(Tqe_ItemForm::CheckManualStudy(kArt));
  EXPECT_EQ(OwnRole().Jing, 0);
  EXPECT_EQ(OwnRole().Shen, 0);
  EXPECT_EQ(CursorKind(), 65);
}

TEST_F(StudyItemsTest, PracticeNeedsItsShareOfJingAndShenByIntegerDivision) {
  OwnRole().Jing = 799;
  EXPECT_FALSE(Tqe_ItemForm::CheckPractice(1));
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes(GbkString<"「精」必须">()) + "800" + Bytes(GbkString<"以上">())});
  OwnRole().Jing = 800;
  EXPECT_TRUE(Tqe_ItemForm::CheckPractice(1));
  EXPECT_EQ(OwnRole().Jing, 0);
  EXPECT_EQ(CursorKind(), 47);
  OwnRole().MaxShen = 1001;
  OwnRole().Shen = 499;
  OwnRole().Jing = 1000;
  EXPECT_FALSE(Tqe_ItemForm::CheckPractice(2));
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes(GbkString<"「神」必须">()) + "500" + Bytes(GbkString<"以上">())});
  OwnRole().Shen = 500;
  EXPECT_TRUE(Tqe_ItemForm::CheckPractice(2));
  EXPECT_EQ(OwnRole().Shen, 0);
  OwnRole().Jing = OwnRole().Shen = 1000;
  OwnRole().ReadingLevel = 69;
  EXPECT_FALSE(Tqe_ItemForm::CheckPractice(2));
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes(GbkString<"读书识字必须">()) + "70" + Bytes(GbkString<"级以上">())});
}

TEST_F(StudyItemsTest, MemberStudyAsksFullShenOnlyAfterEverythingElse) {
  StudyItemPortSet().lifetimeSectMember = [] { return true; };
  OwnRole().Shen = 999;
  OwnRole().BasicSkills[5].Level = 99;
  EXPECT_FALSE(Tqe_ItemForm::CheckMemberStudy(kArt));
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes(GbkString<"基本内功等级不足">())});
  OwnRole().BasicSkills[5].Level = 100;
  EXPECT_FALSE(Tqe_ItemForm::CheckMemberStudy(kArt));
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes(GbkString<"神需要全满">())});
  StudyItemPortSet().lifetimeSectMember = nullptr;
  EXPECT_FALSE(Tqe_ItemForm::CheckMemberStudy(kArt));
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes(GbkString<"你不是NPC门派终身制人员">())});
}

TEST_F(StudyItemsTest, ManualsAndPointItemsFromTheInventory) {
  // A sect manual of faction 27 for a character of another faction sends nothing.
  auto [notes, sent] = Press(33542);
  EXPECT_EQ(notes, std::vector<Bytes>{Bytes(GbkString<"此抄本非所属门派的物品">())});
  EXPECT_TRUE(sent.empty());
  // A family-A manual: at 200 refused by name, at 199 the gate runs (and passes here).
  OwnRole().MartialArts[0].Level = 200;
  std::tie(notes, sent) = Press(33553);
  EXPECT_EQ(notes, std::vector<Bytes>{Bytes(GbkString<"等级超过200级">())});
  EXPECT_TRUE(sent.empty());
  OwnRole().MartialArts[0].Level = 199;
  std::tie(notes, sent) = Press(33553);
  EXPECT_TRUE(notes.empty());
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<std::uint8_t>(sent[0][0]), 0x0B);
  EXPECT_EQ(CursorKind(), 47);
  // Family C in the evening hours is refused; after 22:00 it goes to its gate.
  std::optional<int> minute = 21 * 60;
  StudyItemPortSet().serverMinuteOfDay = [&minute] { return minute; };
  std::tie(notes, sent) = Press(57001);
  EXPECT_EQ(notes, std::vector<Bytes>{Bytes(GbkString<"活动期间无法使用">())});
  minute = 22 * 60 + 1;
  OwnRole().Jing = OwnRole().MaxJing;
  OwnRole().Shen = OwnRole().MaxShen;
  std::tie(notes, sent) = Press(57001);
  EXPECT_TRUE(notes.empty());
  EXPECT_EQ(sent.size(), 1u);
  // A point item does nothing for the ids 71..400.
  OwnRole().OwnId = 100;
  bool opened = false;
  StudyItemPortSet().openPointWindow = [&opened](int) { opened = true; };
  std::tie(notes, sent) = Press(28285);
  EXPECT_FALSE(opened);
  OwnRole().OwnId = kOwnId + 1000;
  Press(28285);
  EXPECT_TRUE(opened);
}

TEST_F(StudyItemsTest, SectManualOfTheOwnFactionSendsItsRequest) {
  EXPECT_EQ(SectManualFaction(33542), std::optional<std::uint16_t>(27));
  EXPECT_EQ(SectManualFaction(64807), std::optional<std::uint16_t>(22));
  EXPECT_EQ(SectManualFaction(58195), std::nullopt);
}

// ---- the study window ----

class StudyWindowTest : public StudyItemsTest {
 protected:
  void SetUp() override {
    StudyItemsTest::SetUp();
    SetWindowInstance(RegisteredWindow::StudyArts, std::make_unique<TOds_StudyWugon>());
    window = StudyWindow();
    window->AddArt(Bytes("A"), kArt, 100);
    window->AddArt(Bytes("B"), 1206, 100);
    window->NpcId = 102;
    Tqe_Role& r = OwnRole();
    r.MartialArts[0] = {0, 20, 0, kArt};
    r.BasicSkills = {};
    r.ReadingLevel = 0;
    r.BasicSkills[13] = {30, 4};  // slot 14
    r.Insight = 10;
    r.Jing = 40;
    r.LearningPoints = 100;
    r.Experience = 533;
    window->FillBasicSkills(0);
    window->OfferSelected = 0;
    window->OfferChosen = window->InOfferArea = true;
  }
  void TearDown() override {
    if (MenuHandler() != nullptr) MenuHandler()->SetModal(false, window);
    TakeWindowInstance(RegisteredWindow::StudyArts).reset();
    StudyItemsTest::TearDown();
  }
  std::vector<Bytes> Sent() {
    std::vector<Bytes> sent;
    for (const Bytes& m : StageCtrl()->Commute().NormalQueue()) sent.push_back(m);
    StageCtrl()->Commute().ClearSendQueues();
    return sent;
  }
  TOds_StudyWugon* window = nullptr;
};

TEST_F(StudyWindowTest, SlotFourteenShowsAs8015AndTheResultOf8014UpdatesIt) {
  EXPECT_EQ(window->KnownIds, (std::vector<std::int32_t>{8015, kArt}));
  EXPECT_EQ(ExchangeStudyId(8015), 8014);
  EXPECT_TRUE(window->ShowStudyOffer("8014@31@7@99@38@"));
  EXPECT_EQ(OwnRole().BasicSkills[13].Level, 31);
  EXPECT_EQ(window->KnownLevels[0], 31);
  EXPECT_EQ(window->KnownSelected, 0);
  EXPECT_EQ(OwnRole().LearningPoints, 99);
  EXPECT_EQ(OwnRole().Jing, 38);
  // A text that is not five numbers in range changes nothing.
  for (const char* bad : {"8014@31@7@99@", "8014@31@7@99@38", "8014@31@x@99@38@", "70000@1@1@1@1@", "1@1@1@1@1@1@"})
    EXPECT_FALSE(window->ShowStudyOffer(bad)) << bad;
  EXPECT_EQ(window->KnownLevels[0], 31);
}

TEST_F(StudyWindowTest, TheLearningRules) {
  // Level 20 asks 20^4 div 300 = 533 battle experience.
  EXPECT_EQ(StudyExperienceNeeded(20), 533u);
  EXPECT_EQ(window->Refusal(1, true, false), std::nullopt);
  OwnRole().Experience = 532;
  EXPECT_EQ(window->Refusal(1, true, false), Bytes(GbkString<"实战经验不足">()));
  OwnRole().Experience = 533;
  // Above level 215 the fourth power passes 32 bits: counted in 64 bits (the game's 32-bit product
  // wraps there), the level checked against its maximum first.
  EXPECT_EQ(StudyExperienceNeeded(216), 7255941u);
  // Attribute 32 of 45 costs 2 精: one 精 refuses.
  OwnRole().Insight = 45;
  OwnRole().Jing = 1;
  EXPECT_EQ(window->Refusal(1, true, false), Bytes(GbkString<"精不足无法学习">()));
  OwnRole().Jing = 40;
  OwnRole().Insight = 10;
  // A new art with all 50 slots taken.
  window->OfferSelected = 1;
  for (std::size_t i = 1; i < OwnRole().MartialArts.size(); ++i) OwnRole().MartialArts[i] = {0, 1, 0, static_cast<std::uint16_t>(2000 + i)};
  EXPECT_EQ(window->Refusal(1, true, false), Bytes(GbkString<"学习项目已满">()));
  OwnRole().LearningPoints = 0;
  EXPECT_EQ(window->Refusal(1, true, false), Bytes(GbkString<"没有学习点数不能学">()));
}

TEST_F(StudyWindowTest, AttributeTenPaysTwoOfFivePointsAndRequestsKeepTheirGap) {
  window->AskPoints(0);
  window->LearnPointsAnswer(true, 5);
  EXPECT_EQ(window->PointCount, 2);
  std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // 0x5E: teacher, art, points.
  EXPECT_EQ(sent[0].substr(0, 7), Bytes("\x5E\x66\x00\x03\x04\x02\x00", 7));
  EXPECT_FALSE(window->Ready);
  // A double click within 500 ms sends nothing and says nothing.
  window->LastRequest = FrameClock;
  window->LearnOnePoint();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notes().empty());
  window->LastRequest = FrameClock - TOds_StudyWugon::kRequestGapMs;
  window->LearnOnePoint();
  EXPECT_EQ(Sent().size(), 1u);
  // More points than held are refused before anything is counted.
  window->LearnPointsAnswer(true, 101);
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes(GbkString<"学习点数不足">())});
}

// ---- festive, service and message items ----

class FestiveItemsTest : public StudyItemsTest {
 protected:
  void SetUp() override {
    StudyItemsTest::SetUp();
    DefineItemRows({{.id = 58107, .kind = 20}, {.id = 40386, .kind = 20}, {.id = 40304, .kind = 20},
                    {.id = 37309, .kind = 20}, {.id = 58117, .kind = 20}, {.id = 48022, .kind = 20},
                    {.id = 48009, .kind = 20}, {.id = 63018, .kind = 20}});
    RegisterFestiveAndServiceItemUseRows();
  }
  void TearDown() override {
    FestiveItemPortSet() = {};
    ServiceItemPortSet() = {};
    InventoryPortSet() = {};
    SetBattleExistsHook(nullptr);
    StudyItemsTest::TearDown();
  }
  bool HideQueued() {
    const auto& hides = MenuHandler()->HideQueue;
    const bool queued = std::find(hides.begin(), hides.end(), form.get()) != hides.end();
    MenuHandler()->ProcessQueues();
    return queued;
  }
};

TEST_F(FestiveItemsTest, ThrowablesWeddingFlowersAndTheQuiz) {
  // Riding refuses the snowball, arms no cursor and still closes the inventory.
  InventoryPortSet().riding = [] { return true; };
  auto [notes, sent] = Press(58107);
  EXPECT_EQ(notes, std::vector<Bytes>{Bytes(GbkString<"骑马不能进行雪球pk">())});
  EXPECT_NE(CursorKind(), 57);
  EXPECT_TRUE(HideQueued());
  InventoryPortSet().riding = nullptr;
  Press(58107);
  EXPECT_EQ(CursorKind(), 57);
  // The wedding item twice within 5 s sends one message.
  CommandForm().OrgRequestTime = FrameClock - 6000;
  std::tie(notes, sent) = Press(40386);
  EXPECT_EQ(sent.size(), 1u);
  std::tie(notes, sent) = Press(40386);
  EXPECT_TRUE(sent.empty());
  // A flower whose entry is in use does nothing.
  int flowers = 0;
  FestiveItemPortSet().openFlowers = [&flowers](std::uint16_t) { ++flowers; };
  OwnRole().ItemList(3) = {};
  ASSERT_TRUE(OwnRole().AddItem({40304, 0, 0}, ItemState::Ready));
  OwnRole().ItemList(3).Entries[0].State = 1;
  form->ItemCells[0]->MouseRightDown(0, 0, 0);
  EXPECT_EQ(flowers, 0);
  Press(40304);
  EXPECT_EQ(flowers, 1);
  // The quiz token's question window: kind 4 while item 62803 is held, else 3.
  std::vector<int> kinds;
  FestiveItemPortSet().openQuiz = [&kinds](int kind) { kinds.push_back(kind); };
  form->HoldsItem62803 = 1;
  std::tie(notes, sent) = Press(37309);
  form->HoldsItem62803 = 0;
  Press(37309);
  EXPECT_EQ(kinds, (std::vector<int>{4, 3}));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Bytes("\x31\xAF\x02", 3));
}

TEST_F(FestiveItemsTest, TravelShipAndDirectMessages) {
  std::vector<std::uint16_t> asked;
  ServiceItemPortSet().askDestination = [&asked](std::uint16_t id, std::uint8_t) { asked.push_back(id); };
  // On map 1624 during a battle 58117 skips the location test; 48022 does not.
  Scene().MapId = 1624;
  Own().SetMapId(1624);
  SetBattleExistsHook([] { return true; });
  Press(58117);
  Press(48022);
  SetBattleExistsHook(nullptr);
  EXPECT_EQ(asked.front(), 58117);
  EXPECT_EQ(std::count(asked.begin(), asked.end(), 48022), OwnRole().CanUseItemHere() ? 1 : 0);
  Notes();  // the location test's own refusal of 48022
  // A passenger may not use the captain's item.
  ServiceItemPortSet().ownShipCaptain = [] { return false; };
  auto [notes, sent] = Press(48009);
  EXPECT_EQ(notes, std::vector<Bytes>{Bytes(GbkString<"在船上是船长才能使用">())});
  EXPECT_TRUE(sent.empty());
  // 63018 sends sub-code 12 and the sub-value, and leaves the inventory at once.
  OwnRole().ItemList(3) = {};
  ASSERT_TRUE(OwnRole().AddItem({63018, 0, 7}, ItemState::Ready));
  form->ItemCells[0]->MouseRightDown(0, 0, 0);
  const auto& queue = StageCtrl()->Commute().NormalQueue();
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue.front(), Bytes("\x98\x96\x0C\x00\x07", 5));
  EXPECT_EQ(OwnRole().ItemList(3).Count, 0);
}

}  // namespace
}  // namespace xv::test
