// The signs over a man: the social action's line and picture, the face effect, the timed effects
// and the automatic use of the practice pills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "core/date_time.h"
#include "platform/code_page.h"
#include "support/world/recording_man_painter.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

// Plays social actions, face effects, timed effects and pill timers on men of the world fixture
// and reads the results back from recorded chat lines, notes, painter calls and the men's own
// fields. Time passes only as a test adds to FrameClock, so a duration is tested by moving the
// clock and then drawing again, since the draw is also what ends an expired sign. Chat and names
// are held in GBK, so text is converted on the way in and back to UTF-8 for comparison. Hooks and
// clocks replaced by a test are put back at its end.
class ManSignsTest : public WorldTest {
 protected:
  // AddMan yields the index that ManAt takes, not the id. Callers keep the returned reference
  // while adding further men, so a man must stay at his address when the list grows.
  Tqe_Man& AddNamed(std::int32_t id, std::string_view utf8) {
    Tqe_ManManager& men = *ManManager();
    Tqe_Man& man = *men.ManAt(men.AddMan(id));
    man.Player()->Name = platform::Utf8ToGbk(utf8);
    return man;
  }
  // The placeholder keeps back() from being called on an empty list and shows up plainly in a
  // failed comparison.
  std::string LastChat() const {
    return services.ChatLines.empty() ? "<none>" : platform::GbkToUtf8(services.ChatLines.back().text);
  }
};

TEST_F(ManSignsTest, SocialActionLines) {
  Own().Player()->Name = platform::Utf8ToGbk("我");
  Tqe_Man& ann = AddNamed(300, "阿安");
  AddNamed(301, "阿宝");
  struct Case {
    Tqe_Man* actor;
    std::uint8_t action;
    std::int32_t target;
    std::string line;
  };
  // The wording depends on who acts on whom. The own man appears as "你" whether he is actor or
  // target, never by the name set above, and a target equal to the actor's own id gives the
  // solitary wording, as with action 18 for both men.
  const std::vector<Case> cases = {
      {&ann, 4, 301, "阿安趴在阿宝肩膀上嚎啕大哭，把阿宝的肩膀都哭湿了。"},
      {&ann, 26, 0, "阿安"},
      {&Own(), 26, 0, ""},
      {&Own(), 18, 301, "你为了阿宝的愚蠢而深深的叹了一口气。"},
      {&Own(), 18, static_cast<std::int32_t>(kOwnId), "你十分懊悔的哀声叹气。"},
      {&ann, 18, static_cast<std::int32_t>(kOwnId), "阿安为了你的愚蠢而深深的叹了一口气。"},
      {&ann, 18, 300, "阿安十分懊悔的哀声叹气。"},
  };
  for (const Case& c : cases) {
    c.actor->PlayEmote(c.action, c.target);
    EXPECT_EQ(LastChat(), c.line) << int{c.action} << " " << c.target;
    EXPECT_EQ(services.ChatLines.back().kind, 7);
    EXPECT_EQ(services.ChatLines.back().senderId, -1);
  }
  // The count is compared because the last line alone could not show that nothing was added.
  const std::size_t lines = services.ChatLines.size();
  ann.PlayEmote(28, 0);  // no such action: nothing
  EXPECT_EQ(services.ChatLines.size(), lines);
}

TEST_F(ManSignsTest, SocialActionPicturesAndTheirTime) {
  struct Case {
    std::uint8_t action;
    const char* name;
    int frames;
  };
  // The picture number is the action plus one, padded to three digits: action 8 gives fce009,
  // action 27 gives fce028.
  for (const Case& c : {Case{8, "fce009", 4}, Case{9, "fce010", 4}, Case{16, "fce017", 5}, Case{22, "fce023", 4},
                        Case{27, "fce028", 5}}) {
    EXPECT_EQ(Tqe_Man::EmotePictureName(c.action), c.name);
    EXPECT_EQ(Tqe_Man::EmoteFrames(c.action), c.frames) << c.name;
  }
  RecordingManPainter painter;
  Own().PlaceAt(400, 300, 0);
  Own().PlayEmote(16, 0);
  // After 250 ms the third frame is due, so the source starts at 2 * 88 = 176. The target corner
  // lies 50 left of and 200 above the man's point: (400, 300) gives (350, 100).
  FrameClock += 250;
  Own().DrawEmote(0, 0);
  ASSERT_EQ(painter.calls.size(), 1u);
  EXPECT_EQ(painter.calls[0].target.left, 350);
  EXPECT_EQ(painter.calls[0].target.top, 100);
  EXPECT_EQ(painter.calls[0].source.left, 2 * 88);
  // Now 4001 ms after the start, the draw itself clears EmoteShown.
  FrameClock += 3751;
  Own().DrawEmote(0, 0);
  EXPECT_EQ(Own().EmoteShown, 0);
}

// A rider of a scheduled cart shows his action only in the cart's inside view: at his map point
// in a cart's view (cart ids up to 500), shifted by the view origin in a ferry's.
TEST_F(ManSignsTest, ACartRidersActionShowsOnlyInTheInsideView) {
  RecordingManPainter painter;
  bool inside = false;
  TheCharacterHooks().cartViewActive = [&] { return inside; };
  Own().PlaceAt(400, 300, 0);
  Own().CartId = 12;
  Own().PlayEmote(16, 0);
  Own().DrawEmote(100, 100);
  EXPECT_TRUE(painter.calls.empty());
  EXPECT_EQ(Own().EmoteShown, 0) << "outside the inside view the action ends";
  inside = true;
  // With the view origin at (100, 100), carts 12 and 500 ignore it, while 612 subtracts it: 400 -
  // 50 - 100 = 250 and 300 - 200 - 100 = 0.
  struct Case {
    std::int32_t cart, left, top;
  } cases[] = {{12, 350, 100}, {500, 350, 100}, {612, 250, 0}};
  for (const Case& c : cases) {
    painter.calls.clear();
    Own().CartId = c.cart;
    // Played anew for each case, because the draw outside the inside view has ended the first
    // action.
    Own().PlayEmote(16, 0);
    Own().DrawEmote(100, 100);
    ASSERT_EQ(painter.calls.size(), 1u) << c.cart;
    EXPECT_EQ(painter.calls[0].target.left, c.left) << c.cart;
    EXPECT_EQ(painter.calls[0].target.top, c.top) << c.cart;
  }
  Own().CartId = 0;
  // The hook refers to the local flag, so it must be gone before the flag is.
  TheCharacterHooks().cartViewActive = nullptr;
}

TEST_F(ManSignsTest, FaceEffectRunsFifteenSeconds) {
  RecordingManPainter painter;
  // The request is only picked up by the next DrawBubble, which starts the effect and paints it in
  // the same call.
  Own().FaceRequest = 1;
  Own().DrawBubble(0, 0);
  EXPECT_EQ(Own().FaceShown, 1);
  EXPECT_EQ(painter.calls.size(), 1u);
  FrameClock += 14999;
  Own().DrawBubble(0, 0);
  EXPECT_EQ(Own().FaceShown, 1);
  // The end is exact: shown at 14999 ms, gone at 15000.
  FrameClock += 1;
  Own().DrawBubble(0, 0);
  EXPECT_EQ(Own().FaceShown, 0);
}

TEST_F(ManSignsTest, TimedEffects) {
  Own().SetTimedEffect(4);
  EXPECT_EQ(Own().TimedEffectKind, 3);
  // Moving the clock makes a start time left over from the first call differ from the one expected
  // below.
  FrameClock += 10;
  Own().SetTimedEffect(7);
  EXPECT_EQ(Own().TimedEffectKind, 3);
  EXPECT_EQ(Own().TimedEffectPeriod, 1000000u);
  EXPECT_EQ(Own().TimedEffectTime, FrameClock);
  Own().SetTimedEffectByItem(37006);
  EXPECT_EQ(Own().TimedEffectKind, 1);
  EXPECT_EQ(Own().TimedEffectPeriod, 300000u);
  Own().SetTimedEffectByItem(37003);
  EXPECT_EQ(Own().TimedEffectKind, 4);
  EXPECT_EQ(Own().TimedEffectPeriod, 900000u);
  // An item without a timed effect leaves the running one alone.
  Own().SetTimedEffectByItem(1);
  EXPECT_EQ(Own().TimedEffectKind, 4);
}

TEST_F(ManSignsTest, PracticePillUsedAutomaticallyInTheCaves) {
  StageCtrl()->EnterStage(kStageLogin);  // the message builder
  platform::SetWallClockForTests([] { return platform::LocalDateTime{2026, 12, 15, 10, 0, 0, 0, 2}; });
  Tqe_Role& role = OwnRole();
  role.Pills.AutoPractice = 1;
  role.Pills.AutoInnerPractice = 1;
  // Only the practice pill lies on the hot key row, so one call covers both outcomes: this pill is
  // used and its slot emptied, the other's automatic use is switched off.
  role.HotKeys[3].ItemId = 28203;
  role.HotKeys[3].Value = 2;
  role.HotKeys[3].SubValue = 1;
  const auto notices = role.CheckPillTimers(13050, NowDateTime());
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(role.Pills.Practice.Running, 1);
  EXPECT_EQ(role.Pills.Practice.LimitSeconds, 7200u);
  EXPECT_EQ(role.HotKeys[3].ItemId, 0);
  // The inner-force pill is not on the row: its automatic use stops.
  EXPECT_EQ(role.Pills.AutoInnerPractice, 0);
  std::vector<std::string> notes;
  for (const auto& [text, colour] : services.Notes) notes.push_back(platform::GbkToUtf8(text));
  EXPECT_EQ(notes, (std::vector<std::string>{"「练功丹」药效开始", "停止,自动使用「内力练功丹」"}));
  ASSERT_FALSE(StageCtrl()->Commute().NormalQueue().empty());
  platform::ResetClocksForTests();
}

}  // namespace
}  // namespace xv::test
