// The advanced skills' holder: the work loop's requests, the work results, the reach, vigour,
// tool and level checks and the spare tool.
#include "world/mir_high_level_skill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/item_table.h"
#include "core/single_instance.h"
#include "fixture_writers/body_writer.h"
#include "support/client/recorded_output.h"
#include "ui/game_clock.h"
#include "screens/qe_command_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_player.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

class HighLevelSkillTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StageCtrl()->EnterStage(kStageLogin);  // the message builder
    GlobalInstance<Tmir_HighLevelSkill>::Create();
    OwnRole().SetOwnId(kOwnId);
    Own().PlaceAt(1200, 900, 0);
    StageCtrl()->Commute().ClearSendQueues();
  }
  void TearDown() override {
    GlobalInstance<Tmir_HighLevelSkill>::Destroy();
    WorldTest::TearDown();
  }
  Tmir_HighLevelSkill& Skills() { return *HighLevelSkill(); }
  static void NameItem(std::uint16_t id, std::uint16_t index, std::string_view utf8) {
    ItemTable[index].name.Assign(fixture::Gbk(utf8));
    ItemTable[index].id = id;
    ItemIndexMap[id] = index;
    ItemCount = std::max(ItemCount, index);
  }
  std::vector<std::string> Notes() const { return NoteLines(services); }
  std::vector<std::string> Sent() { return QueuedHex(StageCtrl()->Commute()); }
  // The view's origin, which turns map points into screen points.
  std::pair<int, int> Origin() const {
    const Tqe_MapCtrl* view = MapView();
    return view ? std::pair<int, int>{view->OriginX, view->OriginY} : std::pair<int, int>{0, 0};
  }
  void Clear() {
    StageCtrl()->Commute().ClearSendQueues();
    services.Notes.clear();
  }
};

TEST_F(HighLevelSkillTest, WorkStartsStepsAndEndsWithItsFiveValues) {
  Skills().StartWork(4, 41, 0, 0, 0);  // a field: no notice, the man stays free
  EXPECT_TRUE(Notes().empty());
  EXPECT_EQ(Own().MotionState, kMotionStanding);
  ASSERT_EQ(Sent().size(), 1u);
  // 0xA0, sub-code 4, the serial, action 1, kind 4, target 41, tool 0, value 0, sub-value 0.
  EXPECT_EQ(Sent()[0].substr(0, 4), "a004");
  EXPECT_EQ(Sent()[0].substr(12), "010429000000000000");
  Clear();
  Skills().StartWork(1, 42, 45251, 7, 2);
  EXPECT_EQ(Notes(), std::vector<std::string>{"工作中... 自动做进阶技能启动"});
  EXPECT_EQ(Own().MotionState, kMotionBusyA);
  Skills().StepWork(1, 42, 45251, 7, 2);
  Skills().ResultEntry = 3;
  Skills().WorkState = 0;
  Skills().EndWork(1, 42, 45251, 7, 2);
  ASSERT_EQ(Sent().size(), 3u);
  EXPECT_EQ(Sent()[1].substr(12), "02012a00c3b0070002");
  EXPECT_EQ(Sent()[2].substr(12), "03012a00c3b0070002");
  EXPECT_EQ(Skills().WorkState, 1);
  EXPECT_EQ(Skills().ResultEntry, 0);
  EXPECT_EQ(Own().MotionState, kMotionStanding);
  EXPECT_EQ(Notes().back(), "工作结束");
}

TEST_F(HighLevelSkillTest, WorkResultsAnnounceTheGainAndUpdateTheSkill) {
  NameItem(40001, 301, "松木");
  ItemTable[301].fullValue = 1;
  auto& skills = OwnRole().Sheet.AdvancedSkills;
  skills[0] = {1, 10, 2, 50};
  skills[1] = {2, 1, 4, 60};
  Skills().WorkKind = 2;
  // Count 0 while fishing: the flavour notice, and the skill still moves on.
  Skills().HandleWorkResult(BodyWriter().U16(40001).U8(0).U8(1).U8(10).U8(3).U32(99).Body());
  EXPECT_EQ(Notes(), std::vector<std::string>{"鱼都不吃饵,等到快睡着..."});
  EXPECT_EQ(skills[0].Level, 3);
  EXPECT_EQ(skills[0].Proficiency, 99);
  EXPECT_EQ(Skills().ResultEntry, 1);
  Clear();
  Skills().HandleWorkResult(BodyWriter().U16(40001).U8(2).U8(2).U8(1).U8(5).U32(70).Body());
  EXPECT_EQ(Notes(), std::vector<std::string>{"得到 松木"});
  int gained = 0;
  for (int list = 1; list <= 4; ++list)
    for (const RoleItemEntry& e : OwnRole().ItemList(list).Entries) gained += e.ItemId == 40001 ? 1 : 0;
  EXPECT_EQ(gained, 2);
  EXPECT_EQ(Skills().ResultEntry, 2);
  // A skill the character lacks changes no entry; a body under 10 bytes changes nothing.
  Clear();
  Skills().HandleWorkResult(BodyWriter().U16(40001).U8(0).U8(3).U8(6).U8(9).U32(1).Body());
  EXPECT_EQ(Skills().ResultEntry, 2);
  Clear();
  Skills().HandleWorkResult(BodyWriter().U16(40001).U8(2).U8(1).U8(10).U8(9).U16(1).Body());
  EXPECT_EQ(skills[0].Level, 3);
  EXPECT_TRUE(Notes().empty());
}

TEST_F(HighLevelSkillTest, ReachVigourToolFitAndSkillLevels) {
  const auto [ox, oy] = Origin();
  const int sx = 1200 - ox, sy = 900 - oy;
  struct ReachCase {
    std::uint16_t tool;
    int dx;
    bool within;
  };
  for (const ReachCase& c : std::vector<ReachCase>{{0, 5000, true},
                                                   {45211, 180, true},
                                                   {45211, 181, false},
                                                   {45204, 113, true},
                                                   {45204, 114, false},
                                                   {40000, 181, true},
                                                   {40000, 182, false}}) {
    OwnRole().Tool.ToolId = c.tool;
    EXPECT_EQ(Skills().IsWithinToolReach(sx + c.dx, sy), c.within) << c.tool << " " << c.dx;
  }
  struct VigourCase {
    std::uint8_t strength, constitution;
    std::uint16_t jing;
    bool enough;
  };
  for (const VigourCase& c : std::vector<VigourCase>{{120, 120, 0, true}, {120, 119, 0, false}, {100, 40, 13, true},
                                                     {100, 40, 12, false}, {255, 255, 0, true}}) {
    OwnRole().Strength = c.strength;
    OwnRole().Constitution = c.constitution;
    OwnRole().Jing = c.jing;
    EXPECT_EQ(Skills().HasVigourForWorkStep(), c.enough) << int(c.strength) << "+" << int(c.constitution);
  }
  EXPECT_TRUE(Tmir_HighLevelSkill::ToolFitsWorkArea(45302, 1));
  EXPECT_FALSE(Tmir_HighLevelSkill::ToolFitsWorkArea(45302, 2));
  EXPECT_TRUE(Tmir_HighLevelSkill::ToolFitsWorkArea(45318, 2));
  EXPECT_TRUE(Tmir_HighLevelSkill::ToolFitsWorkArea(45259, 3));
  EXPECT_FALSE(Tmir_HighLevelSkill::ToolFitsWorkArea(45259, 4));
  OwnRole().Sheet.AdvancedSkills[0] = {2, 6, 5, 0};
  struct LevelCase {
    std::uint8_t type;
    std::uint16_t level;
    bool has;
  };
  for (const LevelCase& c : std::vector<LevelCase>{{22, 5, true}, {21, 5, false}, {20, 5, true}, {24, 6, false},
                                                   {2, 5, true}, {3, 1, false}})
    EXPECT_EQ(Skills().HasSkillLevel(c.type, 6, c.level), c.has) << int(c.type) << " " << c.level;
}

TEST_F(HighLevelSkillTest, ASpareToolIsTheFirstOfItsIdInTheThirdList) {
  RoleItemList& tools = OwnRole().ItemList(3);
  tools.Entries[0] = {45211, 9, 1, 1, 0, 0};
  tools.Entries[1] = {45211, 11, 2, 1, 0, 0};
  tools.Length = 2;
  std::uint16_t value = 0;
  std::uint8_t sub = 0;
  ASSERT_TRUE(Skills().FindSpareTool(45211, value, sub));
  EXPECT_EQ(value, 9);
  EXPECT_EQ(sub, 1);
  EXPECT_EQ(OwnRole().Tool.ToolValue, 9);
  EXPECT_FALSE(Skills().FindSpareTool(45204, value, sub));
}

TEST_F(HighLevelSkillTest, TheEntrysLevelGivesTheExplorableCount) {
  const std::pair<int, int> counts[] = {{0, 0},   {1, 1},   {4, 1},   {5, 2},   {29, 6},  {30, 7},  {32, 7},
                                        {33, 8},  {95, 28}, {96, 29}, {99, 29}, {100, 30}, {101, 29}};
  for (const auto& [level, count] : counts) EXPECT_EQ(Tmir_HighLevelSkill::ExploreCount(level), count) << level;
  // Without a farming entry of grade 2 no moon seed can be sown; grade 1 at level 30 reaches seven.
  OwnRole().Sheet.AdvancedSkills[3] = {1, 9, 30, 0};
  for (int seed = 1; seed <= 30; ++seed) EXPECT_FALSE(Skills().CanExploreResource(seed, 9, 2)) << seed;
  EXPECT_TRUE(Skills().CanExploreResource(7, 9, 1));
  EXPECT_FALSE(Skills().CanExploreResource(8, 9, 1));
  EXPECT_EQ(Skills().EntryLevel(9, 2), -1);
}

TEST_F(HighLevelSkillTest, AToolNeedsItsKindAndGradeOrAnEmptyEntry) {
  using Entry = RoleSheetValues::AdvancedSkill;
  struct Case {
    std::uint16_t tool;
    std::vector<Entry> entries;  // {grade, kind, level, proficiency}
    bool fullSheet;              // all sixteen entries in use
    bool has;
  };
  const Case cases[] = {
      {45204, {{3, 6, 1, 0}}, true, true},   // any grade of mining
      {45204, {{0, 6, 1, 0}}, true, false},
      {45205, {{2, 6, 1, 0}}, true, false},  // mining grade 1 only
      {45252, {{2, 6, 1, 0}}, true, true},
      {45248, {}, true, false},              // needs an empty entry
      {45248, {}, false, true},
      {45100, {}, false, true},              // ids outside the tools alike
      {45210, {{0, 10, 1, 0}}, true, true},  // fishing grade 0
      {45210, {{1, 10, 1, 0}}, true, false},
      {45283, {{2, 3, 1, 0}}, true, true},   // restore: weaving or smithing
      {45341, {{3, 2, 1, 0}}, true, true},   // repair: tailoring, sword casting or craftsman
      {45341, {{3, 7, 1, 0}}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    for (Entry& e : OwnRole().Sheet.AdvancedSkills) e = c.fullSheet ? Entry{1, 11, 1, 0} : Entry{};
    for (std::size_t i = 0; i < c.entries.size(); ++i) OwnRole().Sheet.AdvancedSkills[i] = c.entries[i];
    EXPECT_EQ(Skills().HasSkillForTool(c.tool), c.has);
  }
}

TEST_F(HighLevelSkillTest, ALifeSkillToolNeedsItsLifeSkillsProficiency) {
  // The plain life-skill levels do not count: every tool's life skill is learned, none practised.
  for (RoleLifeSkill& skill : OwnRole().LifeSkills) skill.Level = 50;
  EXPECT_FALSE(Skills().HasLifeSkillForTool(45401));
  EXPECT_FALSE(Skills().HasLifeSkillForTool(45416));
  // The proficiency records of 189/37, by kind - 1.
  OwnRole().Sheet.ThirdTierSkills[7].Level = 3;  // sword casting
  OwnRole().Sheet.ThirdTierSkills[1].Level = 2;  // craftsman
  const std::pair<std::uint16_t, bool> cases[] = {{45416, true}, {45436, true}, {45417, true}, {45440, true},
                                                  {45401, false}, {45415, false}, {45400, false}, {45441, false}};
  for (const auto& [tool, has] : cases) EXPECT_EQ(Skills().HasLifeSkillForTool(tool), has) << tool;
}

TEST_F(HighLevelSkillTest, ResourceNamesFollowTheGrade) {
  using Names = std::vector<std::string>;
  const Names moonWoods = Tmir_HighLevelSkill::ExploreResourceNames(1, 2);
  ASSERT_EQ(moonWoods.size(), 30u);
  EXPECT_EQ(moonWoods[0], fixture::Gbk("月杨木"));
  EXPECT_EQ(Tmir_HighLevelSkill::ExploreResourceNames(6, 3)[16], fixture::Gbk("□星石"));
  EXPECT_EQ(Tmir_HighLevelSkill::ExploreResourceNames(9, 2)[10], fixture::Gbk("六月雪种子"));
  EXPECT_EQ(Tmir_HighLevelSkill::ExploreResourceNames(10, 0)[29], fixture::Gbk("褐腹鲭鱼"));
  EXPECT_TRUE(Tmir_HighLevelSkill::ExploreResourceNames(5, 0).empty());
  EXPECT_EQ(Tmir_HighLevelSkill::ExploreResourceBase(6, 2), 59033);
  EXPECT_EQ(Tmir_HighLevelSkill::ExploreResourceBase(9, 3), 59666);
  EXPECT_EQ(Tmir_HighLevelSkill::ExploreResourceBase(9, 0), -1);
}

TEST_F(HighLevelSkillTest, FragmentsAndManualPiecesAreCountedInTheThirdList) {
  RoleItemList& third = OwnRole().ItemList(3);
  for (std::size_t i = 0; i < 15; ++i) third.Entries[i].ItemId = 56001;
  EXPECT_TRUE(Skills().HasEnoughFragments(1));
  EXPECT_FALSE(Skills().HasEnoughFragments(2));
  EXPECT_FALSE(Skills().HasEnoughFragments(3));
  EXPECT_EQ(Skills().CountThirdListItem(56001), 15);
  for (std::size_t i = 0; i < 19; ++i) third.Entries[i].ItemId = static_cast<std::uint16_t>(57001 + i);
  third.Entries[19].ItemId = 57500;
  EXPECT_FALSE(Skills().HasTwentyManualPieces());
  third.Entries[19].ItemId = 57499;
  EXPECT_TRUE(Skills().HasTwentyManualPieces());
}

TEST_F(HighLevelSkillTest, AdvancedBooksFitTheirTierOfTenLevels) {
  struct BookCase {
    std::uint16_t book;
    int kind, grade, tier;
  };
  for (const BookCase& c : std::vector<BookCase>{{58810, 10, 0, 10}, {58811, 6, 1, 1}, {58679, 7, 1, 4}, {58685, 7, 1, 10},
                                                 {58784, 11, 0, 1}, {58794, 5, 0, 4}, {58900, 9, 3, 10}}) {
    int kind = 0, grade = 0, tier = 0;
    ASSERT_TRUE(Tmir_HighLevelSkill::AdvancedBookOf(c.book, kind, grade, tier)) << c.book;
    EXPECT_EQ(std::make_tuple(kind, grade, tier), std::make_tuple(c.kind, c.grade, c.tier)) << c.book;
  }
  int kind = 0, grade = 0, tier = 0;
  EXPECT_FALSE(Tmir_HighLevelSkill::AdvancedBookOf(58901, kind, grade, tier));

  // Smithing (sun) at level 40: the tier-4 book 58679 starts the practice, tier 5 (58680) does not.
  OwnRole().Sheet.AdvancedSkills[2] = {1, 7, 40, 0};
  struct PracticeCase {
    std::uint16_t book;
    std::uint16_t jing;
    std::string note;
    std::vector<std::string> sent;
  };
  for (const PracticeCase& c : std::vector<PracticeCase>{{58679, 40, "", {"a0060107"}},
                                                         {58680, 40, "修练书的等级不符", {}},
                                                         {58679, 39, "精不足 无法修炼", {}},
                                                         {58686, 90, "你尚无此进阶技能", {}}}) {
    SCOPED_TRACE(c.book);
    Clear();
    OwnRole().Jing = c.jing;
    Skills().PracticeTick = 5;
    Skills().PracticeAdvancedByBook(c.book);
    EXPECT_EQ(Notes(), c.note.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.note});
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(Skills().PracticeTick, c.sent.empty() ? 0u : 5u);
  }
  EXPECT_EQ(Skills().BookEntry, 3);
}

TEST_F(HighLevelSkillTest, LifeSkillAndProficiencyBooksCheckTheirLevels) {
  OwnRole().Jing = 100;
  // The life-skill books read the life skill's level, the proficiency books the proficiency of
  // the second set of life-skill records (189/37), whatever the level.
  struct Case {
    std::uint16_t book;
    std::uint8_t skill, level, proficiency;
    std::string note;
    std::vector<std::string> sent;
  };
  const std::vector<Case> cases = {
      {58905, 4, 70, 0, "", {"9e310400"}},  // hunting, the lower book
      {58905, 4, 71, 70, "修练技能等级不符", {}},
      {58916, 4, 71, 0, "", {"9e310401"}},
      {63191, 5, 0, 95, "", {"9e59d7f6"}},  // mining proficiency 90..99
      {63182, 5, 95, 9, "", {"9e59cef6"}},  // 0..9
      {63182, 5, 9, 10, "修练书的等级不符", {}},
      {63292, 5, 50, 0, "", {"9e593cf7"}},  // the first mining book of the 15-second range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.book);
    Clear();
    OwnRole().LifeSkills = {};
    OwnRole().LifeSkills[c.skill].Level = c.level;
    OwnRole().Sheet.ThirdTierSkills = {};
    OwnRole().Sheet.ThirdTierSkills[c.skill].Level = c.proficiency;
    Skills().PracticeTick = 5;
    Skills().PracticeLifeSkillByBook(c.book);
    EXPECT_EQ(Notes(), c.note.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.note});
    EXPECT_EQ(Sent(), c.sent);
    if (!c.sent.empty()) {
      EXPECT_EQ(Skills().PracticeMode, 2);
    }
  }
  // A total of 400 refuses every life-skill book, whatever the vigour.
  Clear();
  for (RoleLifeSkill& s : OwnRole().LifeSkills) s.Level = 40;
  Skills().PracticeLifeSkillByBook(58905);
  EXPECT_EQ(Notes(), std::vector<std::string>{"已超过技能修练等级"});
  EXPECT_EQ(Skills().PracticeTick, 0u);
}

TEST_F(HighLevelSkillTest, APracticeRepeatsByItsIntervalAndTheResultUpdatesTheEntry) {
  OwnRole().Jing = 100;
  OwnRole().LifeSkills[5].Level = 0;
  FrameClock = 1000;
  Skills().PracticeTick = FrameClock;
  Skills().PracticeLifeSkillByBook(63292);  // 15 s between repetitions
  Clear();
  FrameClock = 16000;
  Skills().Tick();
  EXPECT_TRUE(Sent().empty());
  // The porter's deposit pass is the tick's first step: it runs on the frame tick, before the
  // practice repeats.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> porter;
  PorterDepositHook() = [&porter, this](std::uint32_t now) { porter.emplace_back(now, Skills().PracticeTick); };
  FrameClock = 16001;
  Skills().Tick();
  PorterDepositHook() = nullptr;
  EXPECT_EQ(porter, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{16001u, 1000u}}));
  EXPECT_EQ(Sent(), std::vector<std::string>{"9e583c"});
  EXPECT_EQ(Skills().PracticeTick, 16001u);
  // The proficiency outgrows the book: the repetition stops.
  OwnRole().Sheet.ThirdTierSkills[5].Level = 10;
  FrameClock = 40000;
  Skills().Tick();
  EXPECT_EQ(Skills().PracticeTick, 0u);
  EXPECT_EQ(Skills().PracticeBook, 0);

  // A result: the gain is told and the entry takes its level; nothing gained without a recipe
  // practice is a failed synthesis that changes no entry.
  OwnRole().Sheet.AdvancedSkills[1] = {2, 7, 30, 100};
  Clear();
  Skills().HandlePracticeResult(BodyWriter().U16(0).U16(0).U8(0).U8(2).U8(7).U8(31).U32(200).Body());
  EXPECT_EQ(Notes(), std::vector<std::string>{"合成失败"});
  EXPECT_EQ(OwnRole().Sheet.AdvancedSkills[1].Level, 30);
  std::uint8_t practising = 1;
  PracticeSynthesisFlagHook() = [&practising] { return &practising; };
  Clear();
  Skills().HandlePracticeResult(BodyWriter().U16(0).U16(0).U8(0).U8(2).U8(7).U8(32).U32(250).Body());
  EXPECT_EQ(Notes(), (std::vector<std::string>{"等级上升2", "经验值上升150"}));
  EXPECT_EQ(OwnRole().Sheet.AdvancedSkills[1].Level, 32);
  EXPECT_EQ(practising, 0);
  Clear();
  practising = 1;
  Skills().HandlePracticeResult(BodyWriter().U16(0).U16(0).U8(0).U8(2).U8(7).U8(100).U32(250).Body());
  EXPECT_EQ(Notes(), std::vector<std::string>{"技能等级已是最高级，无需再练习"});
  EXPECT_EQ(practising, 0);
  PracticeSynthesisFlagHook() = nullptr;
  // A cut body is read no further than it goes.
  Clear();
  Skills().HandlePracticeResult(BodyWriter().U16(0).U8(1).Body());
  EXPECT_TRUE(Notes().empty());
}

TEST_F(HighLevelSkillTest, TheRepairCursorInvitesAndTheWorkerPermitAuthorises) {
  Tqe_Man other;
  other.SetId(501);
  CommandForm().RememberedItemId = 45233;
  CommandForm().RememberedItemValue = 9;
  CommandForm().RememberedSubValue = 1;
  // 0xA0/11: the target's id, the tool's id, value and sub-value.
  Skills().InviteRepairTarget(&Own());
  EXPECT_EQ(Skills().RepairOnSelf, 1);
  EXPECT_EQ(Skills().RepairInvited, 1);
  EXPECT_EQ(Sent(), std::vector<std::string>{"a00b4d000000" "b1b0" "0900" "01"});
  Clear();
  Skills().RepairOnSelf = Skills().RepairInvited = 0;
  other.Player()->PartyId = 4;
  Skills().InviteRepairTarget(&other);
  EXPECT_EQ(Notes(), std::vector<std::string>{"对方在组队状态下,无法邀请"});
  EXPECT_EQ(Skills().RepairInvited, 0);
  EXPECT_TRUE(Sent().empty());

  // Authorising: a new worker is asked for; the same one again, or a fifth, is refused.
  struct Case {
    std::array<std::uint32_t, 4> workers;
    std::string note;
    std::vector<std::string> sent;
  };
  for (const Case& c : std::vector<Case>{{{0, 0, 0, 0}, "", {"a0032a00f5010000"}},
                                         {{7, 501, 0, 0}, "此人已被授权在此资源区工作", {}},
                                         {{7, 8, 9, 10}, "授权人数已满", {}}}) {
    Clear();
    Skills().AuthoriseWorker(&other, 42, c.workers);
    EXPECT_EQ(Notes(), c.note.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.note});
    EXPECT_EQ(Sent(), c.sent);
  }
  Clear();
  Skills().AuthoriseWorker(&Own(), 42, {});
  EXPECT_TRUE(Sent().empty());

  // By name: the name goes out as typed with the mode; the own name is refused.
  PlayerManager()->PlayerAt(PlayerManager()->AddPlayer(static_cast<std::int32_t>(kOwnId)))->Name = "Self";
  Skills().GrantByName(true, "Zhao");
  Skills().RevokeByName(true, "Qian");
  Skills().GrantByName(false, "Sun");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9e2b015a68616f", "9e2b025169616e"}));
  EXPECT_EQ(StageCtrl()->PendingAuthorisation, 2);
  Clear();
  Skills().GrantByName(true, "Self");
  EXPECT_EQ(Notes(), std::vector<std::string>{"不能授权给自己"});
  EXPECT_TRUE(Sent().empty());
}


TEST_F(HighLevelSkillTest, TimedEffectsEndByTheirLifetimeAndPillsAskUntilCleared) {
  FrameClock = 5000;
  Skills().BuffSlots[5] = {28254, 3, 1, 5000};            // effect 5: 180 s
  Skills().BuffSlots[13] = {1, 0, 0, 5000};               // effect 13: silent
  Skills().BuffSlots[15] = {28322, 0, 0, 5000};           // effect 15: an empty line
  Skills().DefencePills[1] = 5000;                        // the moon pill
  FrameClock = 5000 + 179999;
  Skills().Tick();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notes().empty());
  FrameClock = 5000 + 180000;
  Skills().Tick();
  EXPECT_EQ(Sent(), std::vector<std::string>{"9e50" "0602" "0000000000"});
  EXPECT_EQ(Notes(), std::vector<std::string>{"正露丸药效结束"});
  EXPECT_EQ(Skills().BuffSlots[5].ItemId, 0);
  EXPECT_EQ(Skills().BuffSlots[5].Running, 0);
  Clear();
  FrameClock = 5000 + 600000;
  Skills().Tick();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notes().empty());
  EXPECT_EQ(Skills().BuffSlots[13].Running, 0);
  // Twenty minutes: the two empty-text effects end with an empty line, and the pill asks on
  // every tick until the server clears it.
  FrameClock = 5000 + 1200000;
  Skills().Tick();
  Skills().Tick();
  EXPECT_EQ(Notes(), std::vector<std::string>{""});
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9e4a0202", "9e4a0202"}));
  Skills().DefencePills[1] = 0;
  Clear();
  Skills().Tick();
  EXPECT_TRUE(Sent().empty());
  // The long self-study pill ends by the date, with its text only.
  Skills().BuffSlots[12].Running = 1;
  Skills().LongEffectEnd = 1.0;  // long past
  Skills().Tick();
  EXPECT_EQ(Notes(), std::vector<std::string>{"自修加倍丹(大)药效结束"});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Skills().LongEffectEnd, 0.0);
  // The in-use reminder every ten minutes.
  Clear();
  Skills().InUseName = "Lamp";
  Skills().InUseTick = FrameClock;
  FrameClock += 600000;
  Skills().Tick();
  EXPECT_TRUE(Notes().empty());
  FrameClock += 1;
  Skills().Tick();
  EXPECT_EQ(Notes(), std::vector<std::string>{"Lamp 使用中"});
  EXPECT_EQ(Skills().InUseTick, FrameClock);
}

// An item of the category with up to three attribute pairs, and its mark class.
void MakeItem(std::uint16_t id, std::uint16_t index, std::uint8_t category, std::vector<ItemEffect> pairs,
              std::uint8_t markClass = 0) {
  ItemData& record = ItemTable[index];
  record = {};
  record.id = id;
  record.kind = category;
  record.handlingClass = markClass;
  for (std::size_t i = 0; i < pairs.size() && i < 3; ++i) record.effects[i] = pairs[i];
  ItemIndexMap[id] = index;
  ItemCount = std::max(ItemCount, index);
}

TEST_F(HighLevelSkillTest, ElementalTotalsFromPairsMarksSetsAndArts) {
  constexpr std::uint8_t kSword = 2, kArmour = 10;
  MakeItem(12001, 29001, kSword, {{2601, 12}, {47, 30}});
  OwnRole().Equipment[5] = {12001, 0, 0, 0};
  Skills().RecalcEquipBonuses(0);
  Skills().RecalcIceBonuses();
  EXPECT_EQ(Skills().ElementAttack, (std::array<std::int32_t, 3>{12, 12, 12}));
  EXPECT_EQ(Skills().IceAttack, 12);
  EXPECT_EQ(Skills().EquipAttack, 30);

  // Marks c 3, l 5, e 2, f 7 on a weapon: moon attack 15 + 5 + 20 and moon defence 100; mode 1
  // takes them away and the totals stop at 0.
  MakeItem(12002, 29002, kSword, {{2201, 10}}, 11);
  OwnRole().Equipment[5] = {12002, 0x527C, 0, 0};
  Skills().RecalcEquipBonuses(0);
  EXPECT_EQ(Skills().ElementAttack, (std::array<std::int32_t, 3>{0, 50, 0}));
  EXPECT_EQ(Skills().ElementDefence, (std::array<std::int32_t, 3>{0, 100, 0}));
  Skills().RecalcEquipBonuses(1);
  EXPECT_EQ(Skills().ElementAttack, (std::array<std::int32_t, 3>{0, 0, 0}));
  EXPECT_EQ(Skills().ElementDefence, (std::array<std::int32_t, 3>{0, 0, 0}));
  // A defence item's marks of type 1 and 2 land on the defences.
  MakeItem(20001, 29003, kArmour, {}, 11);
  OwnRole().Equipment[5] = {};
  OwnRole().Equipment[1] = {20001, 0x1208, 0, 0};  // c 2, l 1, e 2
  Skills().RecalcEquipBonuses(0);
  EXPECT_EQ(Skills().ElementDefence, (std::array<std::int32_t, 3>{5, 5, 0}));
  EXPECT_EQ(Skills().ElementAttack, (std::array<std::int32_t, 3>{0, 0, 0}));

  // Six pieces of the first set give nothing, seven give 400 to each defence.
  const std::array<std::uint16_t, 7> set = {20056, 22065, 23042, 24039, 25054, 26069, 27133};
  OwnRole().Equipment = {};
  for (std::size_t i = 0; i < 6; ++i) OwnRole().Equipment[i].ItemId = set[i];
  Skills().RecalcEquipBonuses(0);
  EXPECT_EQ(Skills().ElementDefence, (std::array<std::int32_t, 3>{0, 0, 0}));
  OwnRole().Equipment[6].ItemId = set[6];
  Skills().RecalcEquipBonuses(0);
  EXPECT_EQ(Skills().ElementDefence, (std::array<std::int32_t, 3>{400, 400, 400}));

  // The designated art 4010: level 100 adds nothing, 103 adds 2; headquarters and pills add.
  OwnRole().Equipment = {};
  OwnRole().EquippedArts[9] = 4010;
  OwnRole().ArtCount = 1;
  OwnRole().MartialArts[0] = {0, 100, 0, 4010};
  Skills().RecalcEquipBonuses(0);
  EXPECT_EQ(Skills().ElementDefence, (std::array<std::int32_t, 3>{0, 0, 0}));
  OwnRole().MartialArts[0].Level = 103;
  Skills().BonusLevels = {1, 0, 2, 0};
  Skills().DefencePills = {0, 7, 0, 0};
  Skills().RecalcEquipBonuses(0);
  EXPECT_EQ(Skills().ElementDefence, (std::array<std::int32_t, 3>{102, 202, 202}));
  Skills().ChangeCharmBonus(58397, -100);
  EXPECT_EQ(Skills().ElementDefence[1], 102);
}

TEST_F(HighLevelSkillTest, IceMarksStopAtTheFirstStoppingItem) {
  constexpr std::uint8_t kArmour = 10;
  MakeItem(20002, 29004, kArmour, {});
  MakeItem(14094, 29005, kArmour, {{2502, 7}});
  Skills().BonusLevels = {0, 0, 0, 2};
  // hi 11 on slot 1 adds 5 to the ice defence; slot 3's marks lie behind the stop in slot 2.
  OwnRole().Equipment[0] = {20002, 0xB000, 0, 0};
  OwnRole().Equipment[2] = {20002, 0xC000, 0, 0};
  Skills().RecalcIceBonuses();
  EXPECT_EQ(Skills().IceDefence, 5 + 15 + 100);  // no stop yet: both slots and the headquarters
  OwnRole().Equipment[1] = {14094, 0, 0, 0};
  Skills().RecalcIceBonuses();
  EXPECT_EQ(Skills().IceDefence, 7 + 5);  // the stopping item's pair counts, the rest does not
  // low 12 on the weapon slot gives 20 attack and 100 defence.
  OwnRole().Equipment = {};
  OwnRole().Equipment[5] = {20002, 0x00C0, 0, 0};
  Skills().BonusLevels = {};
  Skills().RecalcIceBonuses();
  EXPECT_EQ(Skills().IceAttack, 20);
  EXPECT_EQ(Skills().IceDefence, 100);
}

TEST_F(HighLevelSkillTest, HeadquartersLevelsComeInCodeLevelPairs) {
  using namespace std::string_literals;
  // Codes 1..4 are sun, moon, star and ice defence; others are skipped; a lone last byte is no pair.
  Skills().SetBonusLevels("\x01\x02\x09\x05\x04\x03\x00\x07\x02"s);
  EXPECT_EQ(Skills().BonusLevels, (std::array<std::uint8_t, 4>{2, 0, 0, 3}));
  Skills().SetBonusLevels("\x03\x01\x01\x00"s);
  EXPECT_EQ(Skills().BonusLevels, (std::array<std::uint8_t, 4>{0, 0, 1, 3}));
}

TEST_F(HighLevelSkillTest, ArtRankBonusByLevel) {
  OwnRole().ArtCount = 2;
  struct Case {
    std::uint16_t art;
    std::uint16_t level;
    std::uint32_t bonus;
  };
  for (const Case& c : std::vector<Case>{{4127, 200, 300}, {4128, 69, 0}, {4128, 70, 50}, {4130, 101, 210},
                                         {4128, 160, 80}, {4127, 199, 270}, {4128, 201, 0}}) {
    OwnRole().MartialArts[0] = {0, c.level, 0, c.art};
    EXPECT_EQ(Skills().ArtRankBonus(c.art), c.bonus) << c.art << " at " << c.level;
  }
}

TEST_F(HighLevelSkillTest, ABattlesActiveArtEffectRaisesItsPanelLine) {
  OwnRole().ArtCount = 3;
  OwnRole().MartialArts[0] = {0, 200, 0, 4127};  // rank bonus 300
  OwnRole().MartialArts[1] = {0, 70, 0, 4128};   // 50
  OwnRole().MartialArts[2] = {0, 101, 0, 4130};  // 210
  OwnRole().WeaponStrength = 40;
  OwnRole().ArmourStrength = 60;
  Skills().ElementDefence = {10, 20, 30};
  struct Case {
    BattleArtEffect effect;
    std::array<std::int32_t, 3> defence;
    std::int32_t attackLine, defenceLine;
  };
  const Case cases[] = {
      {{}, {10, 20, 30}, 40, 60},
      {{412701, true, 4}, {10, 20, 30}, 40, 60 + 300 + 12},
      {{412801, true, 4}, {64, 74, 84}, 40, 60},
      {{413001, true, 4}, {10, 20, 30}, 40 + 210 + 12, 60},
      {{413001, false, 4}, {10, 20, 30}, 40, 60},  // not active
      {{412901, true, 4}, {10, 20, 30}, 40, 60},
  };
  for (const Case& c : cases) {
    const BonusPanelValues v = Skills().PanelValues(c.effect);
    EXPECT_EQ(v.defence, c.defence) << c.effect.id;
    EXPECT_EQ(v.attackLine, c.attackLine) << c.effect.id;
    EXPECT_EQ(v.defenceLine, c.defenceLine) << c.effect.id;
  }
}

}  // namespace
}  // namespace xv::test
