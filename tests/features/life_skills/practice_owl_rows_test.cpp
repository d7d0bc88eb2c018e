// Message 188's practice progress, owl, furnace servant, expert and transformation-mark rows.
#include "features/life_skills/practice_owl_rows.h"

#include "core/errors.h"
#include "fixture_writers/body_writer.h"
#include "life_skill_window_test.h"
#include "ui/qe_cursor.h"
#include "windows/qiankun_list.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// Each test drives the message handlers directly with a hand-built body, then checks the role, the
// skill holder and the notes. TakeNotes empties the list, so every check covers just what was
// noted since the last one.
class PracticeOwlRowsTest : public LifeSkillWindowTest {
 protected:
  void SetUp() override {
    LifeSkillWindowTest::SetUp();
    Role()->OwnId = kOwnId;
    // The third-turn check reads the own man's player record, so one must exist before any test
    // body runs.
    if (Own().Player() == nullptr) AddPlayer(static_cast<std::int32_t>(kOwnId), "我");
    GameCursor()->SetKind(0);
  }
  // Practice running in the given tier, every life skill at `level`.
  void Practising(bool upper, std::uint8_t level) {
    // A nonzero tick is what the tests read as practice running; a stop must bring both it and the
    // mode back to 0.
    HighLevelSkill()->PracticeTick = 5;
    HighLevelSkill()->PracticeMode = 2;
    HighLevelSkill()->UpperTier = upper ? 1 : 0;
    for (auto& s : Role()->LifeSkills) s.Level = level;
  }
};

TEST_F(PracticeOwlRowsTest, PracticeStopsForItsReasons) {
  // The lower tier accepts level 70 and stops at 71; the upper accepts 99 and stops at 100. In the
  // last case ten skills stay at 40 and the practised one becomes 0, so 10 x 40 + 0 = 400, and
  // both reasons are noted in that order.
  struct Case {
    bool upper;
    std::uint8_t others, level;
    std::uint16_t essence;
    std::vector<std::string> notes;
    bool running;
  } cases[] = {
      {false, 10, 70, 40, {}, true},
      {false, 10, 71, 40, {"修练技能等级不符"}, false},
      {true, 10, 99, 40, {}, true},
      {true, 10, 100, 40, {"修练技能等级不符"}, false},
      // A total of 400: the total's reason, then the essence's.
      {false, 40, 0, 30, {"已超过技能修练等级", "精不足 无法修炼"}, false},
  };
  // Practising runs anew for each case, because a stopped case leaves the tick and mode at 0.
  for (const Case& c : cases) {
    Practising(c.upper, c.others);
    // The body holds the skill's index, its level, a 32-bit proficiency and the 16-bit essence.
    // All three values are stored even when the same message stops the practice.
    ReadLifeSkillPractice(Ctrl(), BodyWriter().U8(3).U8(c.level).U32(1234).U16(c.essence).Body());
    EXPECT_EQ(Role()->LifeSkills[3].Level, c.level);
    EXPECT_EQ(Role()->LifeSkills[3].Proficiency, 1234);
    EXPECT_EQ(Role()->Jing, c.essence);
    EXPECT_EQ(TakeNotes(), c.notes) << int(c.level);
    EXPECT_EQ(HighLevelSkill()->PracticeTick != 0, c.running) << int(c.level);
    EXPECT_EQ(HighLevelSkill()->PracticeMode, c.running ? 2 : 0);
  }
  // Skill indices run from 0 to 10, so 11 is the first one refused.
  EXPECT_THROW(ReadLifeSkillPractice(Ctrl(), BodyWriter().U8(11).U8(1).U32(1).U16(50).Body()), RangeError);
}

TEST_F(PracticeOwlRowsTest, WorkItemOwlAndServantNotices) {
  NameItem(10006, 42, "茶叶");
  ShowWorkItemInUse(Ctrl(), BodyWriter().U16(10006).Body());
  EXPECT_EQ(platform::GbkToUtf8(HighLevelSkill()->InUseName), "茶叶");
  // Item 0 clears the name and adds no note, which is why the list below has a single in-use line.
  ShowWorkItemInUse(Ctrl(), BodyWriter().U16(0).Body());
  EXPECT_TRUE(HighLevelSkill()->InUseName.empty());
  ShowOwlFound(Ctrl(), BodyWriter().U16(10006).U16(0).U8(0).U8(4).U8(0).Body());
  HighLevelSkill()->SynthesisCount = 3;
  DismissFurnaceServant(Ctrl(), {});
  EXPECT_EQ(HighLevelSkill()->SynthesisCount, 0);
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"茶叶 使用中", "你的枭找到了4个茶叶", "钱不够 仆人已解雇, 需重设炼炉状态"}));

  Tqe_Man& other = *ManManager()->ManAt(ManManager()->AddMan(500));
  SetOwlMarks(Ctrl(), BodyWriter().I32(9999).Body());
  EXPECT_EQ(Role()->Events.OwlOut, 0) << "no character found";
  // The body is a run of 32-bit ids. The unknown 9999 is passed over, while 500 is marked and
  // raises the role's owl event.
  SetOwlMarks(Ctrl(), BodyWriter().I32(500).I32(9999).Body());
  EXPECT_EQ(other.OwlAtHand, 1);
  EXPECT_EQ(Role()->Events.OwlOut, 1);
  ClearOwlMarks(Ctrl(), BodyWriter().I32(500).Body());
  EXPECT_EQ(other.OwlAtHand, 0);
}

// The owl's list reads the own man's mark: unmarked, the owl is out and may be called back;
// marked again, it is home and may be sent out.
TEST_F(PracticeOwlRowsTest, TheOwnOwlMarkSaysWhetherTheOwlIsHome) {
  ClearOwlMarks(Ctrl(), BodyWriter().I32(static_cast<std::int32_t>(kOwnId)).Body());
  // Choice 1 is refused while the owl is out and choice 4 calls it back; with the mark set, 4 is
  // refused and 2 sends it out. Each call adds one note, and the errand ends as 2.
  ChooseOwlSearch(1);
  ChooseOwlSearch(4);
  SetOwlMarks(Ctrl(), BodyWriter().I32(static_cast<std::int32_t>(kOwnId)).Body());
  ChooseOwlSearch(4);
  ChooseOwlSearch(2);
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"你的枭已经在外面罗", "枭回来罗", "你的枭又没有出去", "枭出去罗"}));
  EXPECT_EQ(HighLevelSkill()->OwlErrand, 2);
}

TEST_F(PracticeOwlRowsTest, ExpertsAndTransformationMarks) {
  Tqe_Man& other = *ManManager()->ManAt(ManManager()->AddMan(500));
  // The body repeats pairs of character id and follower kind, and one character may appear twice
  // to fill both places. The second kind has its high word set: 65536 + 59010 = 124546, whose low
  // 16 bits are 59010.
  ReadExpertFollowers(Ctrl(), BodyWriter().I32(500).U32(40001).I32(500).U32(0x00010000u + 59010).Body());
  ASSERT_NE(other.Follower1, nullptr);
  ASSERT_NE(other.Follower2, nullptr);
  // A plain pointer kept for comparing identity only; the character still owns the follower.
  auto* first = other.Follower1.get();
  ReadExpertFollowers(Ctrl(), BodyWriter().I32(500).U32(59011).Body());
  EXPECT_EQ(other.Follower1.get(), first) << "an expert kind changes only the second follower";
  // Kind 0 removes both; only the own man's leaving expert is told.
  ReadExpertFollowers(Ctrl(), BodyWriter().I32(500).U32(0).Body());
  EXPECT_EQ(other.Follower1, nullptr);
  EXPECT_EQ(other.Follower2, nullptr);
  EXPECT_TRUE(TakeNotes().empty());
  // The own man was given no follower here, yet kind 0 still brings the note.
  ReadExpertFollowers(Ctrl(), BodyWriter().I32(static_cast<std::int32_t>(kOwnId)).U32(0).Body());
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"高手已离开, 从此要自食其力练功了"});

  AddPlayer(1001, "甲");
  // Player 1001 gets the mark and the unknown 4242 is skipped; the role's own flag stays 0 because
  // neither id is the own one.
  SetMeridianMarks(Ctrl(), BodyWriter().I32(1001).I32(4242).Body());
  EXPECT_EQ(PlayerOfId(1001)->MeridianMark, 1);
  EXPECT_EQ(Role()->ArtRules.MeridianFlag, 0);
  SetThirdTurnMarks(Ctrl(), BodyWriter().I32(static_cast<std::int32_t>(kOwnId)).Body());
  EXPECT_EQ(Role()->ArtRules.ThirdTransformation, 1);
  EXPECT_EQ(Own().Player()->ThirdTurnMark, 1);
  SetMeridianMarks(Ctrl(), BodyWriter().U8(1).U8(2).Body());
  EXPECT_EQ(Role()->ArtRules.MeridianFlag, 0) << "a body under 4 bytes does nothing";
}

}  // namespace
}  // namespace xv::test
