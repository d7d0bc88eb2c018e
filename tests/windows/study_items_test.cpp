// The study and practice checks, the manuals' item uses and the study window: each refusal at
// its bound, what an acceptance spends and arms, the study window's learning rules and the
// result that updates its lists and the own character.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "core/battle_presence.h"
#include "core/single_instance.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/single_instance.h"
#include "platform/cursor.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "support/world/manual_study_role.h"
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
#include "windows/ods_use_force.h"
#include "windows/qe_item_form.h"
#include "world/mir_high_level_skill.h"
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
                    {.id = 33612, .kind = 20, .linkedArt = kArt},
                    {.id = 33550, .kind = 20, .linkedArt = kArt},
                    {.id = 28408, .kind = 20},
                    {.id = 58005, .kind = 20},
                    {.id = 58520, .kind = 20},
                    {.id = 57499, .kind = 20},
                    {.id = 57701, .kind = 20}});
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
    MakeReadyForManualStudy(OwnRole(), kArt);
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
  // Family C from 20:00:00 to 22:00:00 is refused, both ends included; outside it goes to its gate.
  std::optional<int> second;
  StudyItemPortSet().serverSecondOfDay = [&second] { return second; };
  struct Evening {
    int at;
    bool refused;
  } const evenings[] = {{19 * 3600 + 3599, false}, {20 * 3600, true}, {21 * 3600, true}, {22 * 3600, true}, {22 * 3600 + 1, false}};
  for (const Evening& e : evenings) {
    SCOPED_TRACE(e.at);
    second = e.at;
    OwnRole().Jing = OwnRole().MaxJing;
    OwnRole().Shen = OwnRole().MaxShen;
    std::tie(notes, sent) = Press(57001);
    EXPECT_EQ(notes, e.refused ? std::vector<Bytes>{Bytes(GbkString<"活动期间无法使用">())} : std::vector<Bytes>{});
    EXPECT_EQ(sent.size(), e.refused ? 0u : 1u);
  }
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

TEST_F(StudyItemsTest, ATopManualWithTheOilAsksAndHandsTheAnswerOnWithTheItem) {
  std::vector<std::tuple<bool, int, int, int>> answers;
  StudyItemPortSet().oilAnswered = [&answers](bool yes, std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
    answers.emplace_back(yes, id, value, sub);
  };
  OwnRole().ItemList(3) = {};
  ASSERT_TRUE(OwnRole().AddItem({33550, 4, 1}, ItemState::Ready));
  ASSERT_TRUE(OwnRole().AddItem({28408, 0, 0}, ItemState::Ready));
  form->FirstRow[2] = 0;
  ManualOilFlag() = true;
  form->ItemCells[0]->MouseRightDown(0, 0, 0);
  EXPECT_FALSE(ManualOilFlag()) << "cleared before the question";
  ASSERT_NE(OKCancelForm(), nullptr);
  EXPECT_EQ(OKCancelForm()->Caption, Bytes(GbkString<"你身上有紫罗兰精油要使用它吗?">()));
  const std::size_t queued = StageCtrl()->Commute().NormalQueue().size();
  OKCancelForm()->Answer(true);
  EXPECT_EQ(answers, (std::vector<std::tuple<bool, int, int, int>>{{true, 33550, 4, 1}}));
  EXPECT_EQ(StageCtrl()->Commute().NormalQueue().size(), queued) << "the answer's handler uses the manual";
}

// A secret manual that gives a level asks with it ("「使用秘笈,将可获得" + art + "武功" + level + "级，
// 确定要使用吗？」") and is used only on yes; one that gives none is refused before the question.
TEST_F(StudyItemsTest, ASecretManualAsksWithTheLevelItGivesAndIsUsedOnYes) {
  DefineItemRows({{.id = 57967, .kind = 20, .linkedArt = kArt}});
  StageCtrl()->HunterValue = 216000 - 1;
  auto [notes, sent] = Press(57967);
  EXPECT_EQ(notes, std::vector<Bytes>{Bytes(GbkString<"条件不足,无法阅读">())});
  EXPECT_TRUE(sent.empty());
  StageCtrl()->HunterValue = 216000;
  for (const bool yes : {false, true}) {
    std::tie(notes, sent) = Press(57967);
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(sent.empty()) << "nothing before the answer";
    ASSERT_NE(OKCancelForm(), nullptr);
    // The catalogue is not loaded: the art's name is empty.
    EXPECT_EQ(OKCancelForm()->Caption, Bytes(GbkString<"「使用秘笈,将可获得武功200级，确定要使用吗？」">()));
    OKCancelForm()->Answer(yes);
    std::vector<Bytes> used(StageCtrl()->Commute().NormalQueue().begin(), StageCtrl()->Commute().NormalQueue().end());
    StageCtrl()->Commute().ClearSendQueues();
    ASSERT_EQ(used.size(), yes ? 1u : 0u);
    if (yes) {
      EXPECT_EQ(static_cast<std::uint8_t>(used[0][0]), 0x0B);
    }
  }
}

// The exchange of item 58520 asks for twenty secret books (57001..57499) in the bag; treasure
// books, however many, do not stand in for them.
TEST_F(StudyItemsTest, TheBookExchangeAsksForTwentySecretBooks) {
  DefineItemRows({{.id = 58520, .kind = 20}, {.id = 57001, .kind = 20}, {.id = 57499, .kind = 20},
                  {.id = 57701, .kind = 20}});
  GlobalInstance<Tmir_HighLevelSkill>::Create();
  int opened = 0;
  StudyItemPortSet().showBookList = [&opened](std::uint16_t kind, const std::vector<std::uint16_t>&) {
    if (kind == 58520) ++opened;
  };
  struct Case {
    int secretBooks;
    int treasureBooks;
    bool opens;
  };
  for (const Case c : {Case{20, 0, true}, Case{19, 25, false}, Case{0, 20, false}}) {
    SCOPED_TRACE(testing::Message() << c.secretBooks << " secret, " << c.treasureBooks << " treasure books");
    OwnRole().ItemList(3) = {};
    ASSERT_TRUE(OwnRole().AddItem({58520, 0, 0}, ItemState::Ready));
    for (int i = 0; i < c.secretBooks; ++i)
      ASSERT_TRUE(OwnRole().AddItem({static_cast<std::uint16_t>(i % 2 == 0 ? 57001 : 57499), 0, 0}, ItemState::Ready));
    for (int i = 0; i < c.treasureBooks; ++i) ASSERT_TRUE(OwnRole().AddItem({57701, 0, 0}, ItemState::Ready));
    opened = 0;
    form->FirstRow[2] = 0;
    form->ItemCells[0]->MouseRightDown(0, 0, 0);
    EXPECT_EQ(opened, c.opens ? 1 : 0);
    const std::vector<Bytes> notes = Notes();
    if (c.opens)
      EXPECT_TRUE(notes.empty());
    else
      EXPECT_EQ(notes, std::vector<Bytes>{Bytes(GbkString<"你身上要有20本以上的秘本才能换宝典">())});
  }
  GlobalInstance<Tmir_HighLevelSkill>::Destroy();
}

TEST_F(StudyItemsTest, SectManualOfTheOwnFactionSendsItsRequest) {
  EXPECT_EQ(SectManualFaction(33542), std::optional<std::uint16_t>(27));
  EXPECT_EQ(SectManualFaction(64807), std::optional<std::uint16_t>(22));
  EXPECT_EQ(SectManualFaction(58195), std::nullopt);
}

TEST_F(StudyItemsTest, TheCastrationManualWeighsJianghuExperienceNotCombatExperience) {
  Tqe_Role& role = OwnRole();
  role.Courage = 30;
  role.Insight = 40;
  role.Agility = 50;
  role.Sex = 1;
  StudyItemPortSet().onlineUnits = [] { return std::int64_t{192001}; };
  struct Case {
    std::uint32_t jianghu, combat;
    std::string_view note;
  } const cases[] = {{45999, 90000000, "江湖历练不足"_gbk}, {46000, 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jianghu);
    role.Seasoning = c.jianghu;
    role.Experience = c.combat;
    const auto [notes, sent] = Press(58005);
    EXPECT_EQ(notes, c.note.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{Bytes(c.note)});
    EXPECT_EQ(sent.size(), c.note.empty() ? 1u : 0u);
  }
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
  // An answer of no points asks for none.
  window->LearnPointsAnswer(true, 0);
  EXPECT_TRUE(Sent().empty());
}

// ---- the internal-force window ----

class UseForceTest : public StudyItemsTest {
 protected:
  void SetUp() override {
    StudyItemsTest::SetUp();
    Tqe_Role& r = OwnRole();
    r.MartialArts = {};
    r.ArtCount = 0;
    r.EquippedArts = {};
    r.EquippedArts[5] = TOds_UseForce::kHealingArt;
    // Setting 100 % of 300: the threshold is 100.
    r.InnerForceShare = 100;
    r.MaxInnerForce = 300;
    r.InnerForce = 100;
    r.BasicSkills[7].Level = 10;
  }
  void TearDown() override {
    if (TOds_UseForce* window = UseForceWindow()) window->Close();
    MenuHandler()->ProcessQueues();
    StudyItemsTest::TearDown();
  }
  TOds_UseForce& Opened() {
    if (UseForceWindow() == nullptr) OpenUseForceWindow();
    return *UseForceWindow();
  }
  // A press on the row of a new window: the notices and the messages sent (the action serial of
  // 0x62 left out).
  std::pair<std::vector<Bytes>, std::vector<std::string>> PressRow(std::uint16_t row) {
    TOds_UseForce& window = Opened();
    window.MouseLeftDown(0, window.Left + 150, window.Top + 80 + 20 * row + 5);
    std::vector<std::string> sent;
    for (const Bytes& m : StageCtrl()->Commute().NormalQueue()) {
      std::string hex;
      for (std::size_t i = 0; i < m.size(); ++i) {
        if (m[0] == '\x62' && i >= 2 && i < 6) continue;
        char b[4];
        std::snprintf(b, sizeof b, "%02X", static_cast<unsigned>(static_cast<std::uint8_t>(m[i])));
        hex += b;
      }
      sent.push_back(hex);
    }
    StageCtrl()->Commute().ClearSendQueues();
    MenuHandler()->ProcessQueues();
    return {Notes(), sent};
  }
};

TEST_F(UseForceTest, TheOptionalRowsFollowTheArts) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> arts;
    std::uint8_t last, art, acupoint;
  };
  const Case cases[] = {
      {"none", {}, 7, 100, 100},
      {"art 1002 at 49", {{1002, 49}}, 7, 100, 100},
      {"art 1002 at 50", {{1002, 50}}, 8, 8, 100},
      {"acupoints alone", {{3843, 10}}, 8, 100, 8},
      {"both: the acupoints below the art", {{1002, 60}, {3803, 10}}, 9, 8, 9},
      {"art 3803 at 9", {{3803, 9}}, 7, 100, 100},
  };
  for (const Case& c : cases) {
    OwnRole().MartialArts = {};
    OwnRole().ArtCount = 0;
    for (const auto& [art, level] : c.arts) OwnRole().SetMartialArt(art, level, 1);
    TOds_UseForce window;
    window.Open();
    EXPECT_EQ(window.LastRow, c.last) << c.what;
    EXPECT_EQ(window.ArtRow, c.art) << c.what;
    EXPECT_EQ(window.AcupointRow, c.acupoint) << c.what;
    MenuHandler()->SetModal(false, &window);
  }
}

TEST_F(UseForceTest, ThresholdAndTheHealingArtsNeeds) {
  EXPECT_EQ(InnerForceThreshold(10, 299), 9);
  EXPECT_EQ(InnerForceThreshold(100, 299), 99);
  EXPECT_EQ(InnerForceThreshold(30, 10), 1);
  const std::pair<int, int> needs[] = {{49, 0}, {50, 60}, {59, 60}, {60, 50}, {89, 30}, {99, 20}, {100, 10}, {101, 0}};
  for (const auto& [level, need] : needs) EXPECT_EQ(HealingArtForceNeeded(level), need) << level;
  // One below the threshold refuses the forced acupoints; at it the use goes out.
  OwnRole().InnerForce = 99;
  auto [notes, sent] = PressRow(5);
  EXPECT_EQ(notes, std::vector<Bytes>{Bytes("内力不足"_gbk)});
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(UseForceWindow(), nullptr);
  OwnRole().InnerForce = 100;
  std::tie(notes, sent) = PressRow(6);
  EXPECT_EQ(sent, std::vector<std::string>{"6208"});
}

TEST_F(UseForceTest, EachRowsChecksAndUse) {
  struct Case {
    const char* what;
    void (*set)(Tqe_Role&);
    std::uint16_t row;
    Bytes note;
    std::string sent;
  };
  const Case cases[] = {
      {"restore 精", [](Tqe_Role& r) { r.InnerForce = 0; }, 0, {}, "6202"},
      {"restore 神", [](Tqe_Role&) {}, 2, {}, "6204"},
      {"injury without an inner-force art", [](Tqe_Role& r) { r.EquippedArts[5] = 0; }, 3, Bytes("请在武功灯笼先指定使用内功"_gbk), ""},
      {"injury below the threshold", [](Tqe_Role& r) { r.InnerForce = 99; }, 3, Bytes("内力不足"_gbk), ""},
      {"injury", [](Tqe_Role&) {}, 3, {}, "6206"},
      {"light-foot without inner force", [](Tqe_Role& r) { r.InnerForce = 0; }, 4, Bytes("内力不足"_gbk), ""},
      {"light-foot at level 9", [](Tqe_Role& r) { r.BasicSkills[7].Level = 9; }, 4, Bytes("轻功等级不足"_gbk), ""},
      {"light-foot below the threshold is allowed", [](Tqe_Role& r) { r.InnerForce = 1; }, 4, {}, "6205"},
      // The leaping light-foot art sends its own request instead of use kind 5.
      {"light-foot with art 1305", [](Tqe_Role& r) { r.EquippedArts[7] = 1305; }, 4, {}, "992B"},
      {"poison", [](Tqe_Role&) {}, 6, {}, "6208"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    c.set(OwnRole());
    auto [notes, sent] = PressRow(c.row);
    EXPECT_EQ(notes, c.note.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{c.note}) << c.what;
    EXPECT_EQ(sent, c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent}) << c.what;
    EXPECT_EQ(UseForceWindow(), nullptr) << c.what;
  }
  // Riding refuses the light-foot.
  Own().Riding = 1;
  auto [notes, sent] = PressRow(4);
  EXPECT_EQ(notes, std::vector<Bytes>{Bytes("带马时无法使用"_gbk)});
  Own().Riding = 0;
  // A press beside the rows does nothing and keeps the window.
  TOds_UseForce& window = Opened();
  window.MouseLeftDown(0, window.Left + 20, window.Top + 85);
  EXPECT_EQ(window.ChosenRow, TOds_UseForce::kNoRow);
  EXPECT_EQ(UseForceWindow(), &window);
}

TEST_F(UseForceTest, TheHealingArtSpendsWhatItsLevelNeeds) {
  OwnRole().SetMartialArt(TOds_UseForce::kHealingArt, 100, 1);
  OwnRole().InnerForce = 9;
  auto [notes, sent] = PressRow(8);
  EXPECT_EQ(notes, std::vector<Bytes>{Bytes("内力需要 "_gbk) + "10 " + Bytes("以上"_gbk)});
  EXPECT_TRUE(sent.empty());
  OwnRole().InnerForce = 10;
  std::tie(notes, sent) = PressRow(8);
  EXPECT_EQ(sent, std::vector<std::string>{"620B"});
  EXPECT_EQ(OwnRole().InnerForce, 0);
  // Above 100 it needs nothing, but only as the equipped inner force.
  OwnRole().SetMartialArt(TOds_UseForce::kHealingArt, 101, 1);
  OwnRole().EquippedArts[5] = 0;
  std::tie(notes, sent) = PressRow(8);
  EXPECT_EQ(notes.size(), 1u);
  EXPECT_TRUE(sent.empty());
}

TEST_F(UseForceTest, TheAcupointsPickAKnownPlayerAndADroppedPickClosesTheWindow) {
  Tqe_Role& r = OwnRole();
  r.SetMartialArt(3803, 10, 1);
  r.EquippedArts[5] = 3803;
  // The partner art is asked for before the lantern's slots.
  auto [notes, sent] = PressRow(8);
  EXPECT_EQ(notes.size(), 1u);
  EXPECT_EQ(UseForceWindow(), nullptr);
  r.SetMartialArt(TOds_UseForce::kAcupointPartnerArt, 10, 1);
  std::tie(notes, sent) = PressRow(8);
  EXPECT_EQ(notes.size(), 1u);  // 2708 not in the slot after the inner force
  r.EquippedArts[6] = TOds_UseForce::kAcupointPartnerArt;
  std::tie(notes, sent) = PressRow(8);
  EXPECT_EQ(notes, std::vector<Bytes>{Bytes("选择需要医治内伤的人"_gbk)});
  TOds_UseForce* window = UseForceWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->Visible);
  EXPECT_EQ(CursorKind(), TOds_UseForce::kPatientCursor);
  // The pick on a known player heals him; the window goes with the next frame.
  Tqe_ManManager& men = *ManManager();
  MenuHandler()->Hit = men.ManAt(men.AddMan(5002));
  GameCursor()->Armed = false;
  GameCursor()->FireArmedAction(0, {}, 0, 0);
  const auto& queue = StageCtrl()->Commute().NormalQueue();
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue.front().substr(0, 2), Bytes("\x62\x0A", 2));
  EXPECT_EQ(queue.front().substr(6), Bytes("\x8A\x13\x00\x00", 4));
  StageCtrl()->Commute().ClearSendQueues();
  MenuHandler()->Hit = nullptr;
  MenuHandler()->PaintWindows();
  EXPECT_EQ(UseForceWindow(), nullptr);
  // A pick dropped by a right press closes the waiting window as well, so that it opens again.
  PressRow(8);
  ASSERT_NE(UseForceWindow(), nullptr);
  GameCursor()->Armed = false;
  GameCursor()->CancelArmedAction();
  MenuHandler()->PaintWindows();
  EXPECT_EQ(UseForceWindow(), nullptr);
}

// ---- festive, service and message items ----

class FestiveItemsTest : public StudyItemsTest {
 protected:
  void SetUp() override {
    StudyItemsTest::SetUp();
    DefineItemRows({{.id = 58107, .kind = 20}, {.id = 40386, .kind = 20}, {.id = 40304, .kind = 20},
                    {.id = 37309, .kind = 20}, {.id = 58117, .kind = 20}, {.id = 48022, .kind = 20},
                    {.id = 48009, .kind = 20}, {.id = 63018, .kind = 20}, {.id = 48036, .kind = 20},
                    {.id = 48021, .kind = 20}, {.id = 40420, .kind = 20}, {.id = 58204, .kind = 20},
                    {.id = 37111, .kind = 20}, {.id = 37114, .kind = 20}, {.id = 58526, .kind = 20},
                    {.id = 40270, .kind = 20}});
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
  CreateControlForm();
  Press(58117);
  EXPECT_EQ(ControlForm()->TravelItemId, 58117) << "the control bar keeps the travel item";
  DestroyControlForm();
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

TEST_F(FestiveItemsTest, PursuitFindTheSectsFieldItemAndTheHallTalk) {
  // The pursuit item stays on the own character while its name is asked; the answer goes on.
  std::vector<Bytes> names;
  FestiveItemPortSet().pursuitName = [&names](bool ok, const Bytes& name) {
    if (ok) names.push_back(name);
  };
  Press(48036);
  EXPECT_EQ(OwnRole().HotKeyItems.HuntItemId, 48036);
  EXPECT_TRUE(HideQueued());
  TextInputForm()->Answer(true, "name");
  EXPECT_EQ(names, std::vector<Bytes>{Bytes("name")});
  // In battle the find item goes to the category step and asks nothing.
  SetBattleExistsHook([] { return true; });
  Press(48021);
  EXPECT_EQ(TextInputForm()->Prompt(), Bytes("输入要追杀的玩家名字"_gbk));
  SetBattleExistsHook(nullptr);
  Press(48021);
  EXPECT_EQ(TextInputForm()->Prompt(), Bytes("请输入要寻找的人"_gbk));
  TextInputForm()->Answer(false, "");
  // The sect's field item: another sect, then a town map, each refused and each closing the
  // inventory; on a field map it is asked for (0x94 4).
  auto [notes, sent] = Press(40420);
  EXPECT_EQ(notes.size(), 1u);
  EXPECT_TRUE(HideQueued());
  OwnRole().SetFactionId(26);
  Own().SetMapId(1001);
  std::tie(notes, sent) = Press(40420);
  EXPECT_EQ(notes, std::vector<Bytes>{Bytes("必须在野外才能使用"_gbk)});
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(HideQueued());
  Scene().MapId = 2000;
  Own().SetMapId(2000);
  std::tie(notes, sent) = Press(40420);
  EXPECT_TRUE(notes.empty());
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 2), Bytes("\x94\x04", 2));
  // The hall's talk item opens its window once, remembering the sub-value.
  std::vector<int> talks;
  bool open = false;
  FestiveItemPortSet().hallTalkOpen = [&open] { return open; };
  FestiveItemPortSet().openHallTalk = [&talks, &open](int kind) { talks.push_back(kind), open = true; };
  Press(58204);
  Press(58204);
  EXPECT_EQ(talks, std::vector<int>{5});
}

TEST_F(FestiveItemsTest, AncientWeaponItemsAndTheDollCart) {
  // Without an ancient weapon in hand the three items and the restoring doll are refused.
  for (const std::uint16_t id : {37111, 37114}) {
    auto [notes, sent] = Press(id);
    EXPECT_EQ(notes, std::vector<Bytes>{Bytes("请先装备上古武器"_gbk)}) << id;
    EXPECT_TRUE(sent.empty()) << id;
  }
  // In battle they do nothing at all.
  SetBattleExistsHook([] { return true; });
  EXPECT_TRUE(Press(37111).first.empty());
  SetBattleExistsHook(nullptr);
  // The doll cart asks for twenty stand-in dolls and tests no weapon.
  auto [notes, sent] = Press(58526);
  EXPECT_EQ(notes, std::vector<Bytes>{Bytes("身上需有20只替身娃娃"_gbk)});
  OwnRole().ItemList(3) = {};
  ASSERT_TRUE(OwnRole().AddItem({58526, 3, 4}, ItemState::Ready));
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(OwnRole().AddItem({40270, 0, 0}, ItemState::Ready));
  form->ItemCells[0]->MouseRightDown(0, 0, 0);
  EXPECT_EQ(CommandForm().RememberedItemId, 58526);
  EXPECT_EQ(CommandForm().RememberedSubValue, 4);
  ASSERT_TRUE(OKCancelForm()->Visible);
  OKCancelForm()->Answer(true);
  const auto& queue = StageCtrl()->Commute().NormalQueue();
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue.front().substr(queue.front().size() - 5), Bytes("\x9E\xE4\x03\x00\x04", 5));
}

}  // namespace
}  // namespace xv::test
