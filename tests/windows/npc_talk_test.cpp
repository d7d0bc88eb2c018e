// The hall and road dialogue against a small world: the keeper's shifted choice, the party
// refusals of the siege and mountain-top answers, the road encounters' answer and encounter 1's
// fight, the story scenes' pages, speakers, last page and time-outs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include <utility>

#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/npc_table.h"
#include "messages/family_test_support.h"
#include "platform/code_page.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/resources/resource_scope.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "windows/ods_npc_talk.h"
#include "windows/org_fight_day.h"
#include "windows/story_scenes.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// The talk at (130, 70): answer line i at window (203..551, 230 + 18 i .. 246 + 18 i).
constexpr std::int32_t kLineX = 130 + 250;
constexpr std::int32_t LineY(int i) { return 70 + 238 + 18 * i; }
// A start well above zero; the time-outs are checked as distances from it.
constexpr std::uint32_t kStart = 1000000;

// Runs dialogues with recorders in place of the game's battles and tasks. The links read the
// fixture's members at the time of the call, so a test can change inParty, viewOpen or popOpen
// after SetUp and the next click sees it.
class NpcTalkTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    Own().Id = 20077;  // no staff character: the ids 71..400 take no side
    FrameClock = kStart;
    NpcTalkLinks& links = NpcTalkLinkSet();
    // Emptied before it is filled, so a link not set below is known to be unset.
    links = NpcTalkLinks{};
    links.inParty = [this] { return inParty; };
    links.siegeViewOpen = [this] { return viewOpen; };
    links.joinSiege = [this](std::int32_t map, int side) { joined.push_back(std::to_string(map) + "/" + std::to_string(side)); };
    links.startArenaBattle = [this] { joined.push_back("arena"); };
    links.watchArenaBattle = [this] { joined.push_back("watch"); };
    links.startEncounterBattle = [this] { ++fights; };
    links.optionPopOpen = [this] { return popOpen; };
    links.continueTask = [this](std::uint8_t kind, std::uint32_t startTick) { continued.emplace_back(kind, startTick); };
    ResetNpcTables();
    Speaker(1, 58098, "帮主", 5, 1001);
    Speaker(2, 58144, "庄主", 0, 0);  // no figure: the own character speaks for him
    // Must come after the speakers are written, since the index is built from the table as it
    // stands.
    FillNpcSlotIndex();
  }
  // Closes whatever a failed test left open and runs the queues while the links still work. The
  // links capture this fixture and are emptied after that.
  void TearDown() override {
    if (TOds_NpcTalk* talk = NpcTalk()) talk->CloseTalk();
    CloseHallWindowsForTests();
    MenuHandler()->ProcessQueues();
    NpcTalkLinkSet() = NpcTalkLinks{};
    ResetNpcTables();
    FamilyTest::TearDown();
  }
  static void Speaker(std::uint16_t slot, std::uint16_t id, std::string_view utf8, std::uint16_t portrait, std::uint16_t figure) {
    NpcTable[slot].id = id;
    NpcTable[slot].name.Assign(fixture::Gbk(utf8));
    NpcTable[slot].portrait = portrait;
    NpcTable[slot].figure = figure;
    // The count is raised to the highest slot written and never lowered, so speakers may be added
    // in any order.
    NpcCount = std::max<std::uint16_t>(NpcCount, slot);
  }
  std::vector<std::string> TakeSent() {
    // Copied before the queues are cleared; a second call then shows only what was sent since.
    std::vector<std::string> out = Sent();
    Ctrl().Commute().ClearSendQueues();
    return out;
  }
  // Fetched anew for each use, because the dialogue may be gone after any click. Throwing ends the
  // test with a message where a null pointer would crash the whole run.
  static TOds_NpcTalk& Talk() {
    TOds_NpcTalk* talk = NpcTalk();
    if (talk == nullptr) throw std::runtime_error("no dialogue open");
    return *talk;
  }
  static void Click(int line) { Talk().MouseLeftDown(0, kLineX, LineY(line)); }
  static std::string Utf8(std::string_view gbk) { return platform::GbkToUtf8(gbk); }

  ResourceScope resources;
  ToolkitScope toolkit;
  bool inParty = false, viewOpen = true;
  std::vector<std::string> joined;
  int fights = 0;
  bool popOpen = false;
  std::vector<std::pair<int, std::uint32_t>> continued;
};

TEST(StoryScenes, GroupsGiveTheirKindsPagesAndClosingCodes) {
  struct Case {
    std::uint8_t number, group, kind;
    std::size_t pages;
    std::uint8_t closing, popKind;
  };
  // The kind is the talk number plus an offset of its group: 15 for group 1, 23 for group 5, 37
  // for group 10, so 2/1 gives 17 and 3/10 gives 40. The sum must not wrap at a byte: 255 + 37 =
  // 292 would become 36, which is a real story kind, but 0 is expected. 1/1 adds up to 16, which
  // is no story either.
  const std::vector<Case> cases = {
      {2, 1, 17, 5, 1, 3},   {3, 1, 18, 7, 1, 4},    {1, 1, 0, 0, 0, 0},  // 16 is road encounter 11
      {4, 5, 27, 3, 0, 16},  {2, 6, 28, 4, 6, 17},   {6, 7, 34, 6, 7, 23}, {3, 10, 40, 5, 10, 29},
      {4, 10, 0, 0, 0, 0},   {2, 0, 0, 0, 0, 0},     {2, 11, 0, 0, 0, 0},  {255, 10, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const std::uint8_t kind = StoryKindOf(c.number, c.group);
    EXPECT_EQ(kind, c.kind) << int(c.number) << "/" << int(c.group);
    // Kind 0 has no scene, so the remaining columns of such a row mean nothing.
    if (kind == 0) continue;
    const StoryScene* scene = StorySceneOf(kind);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Pages(), c.pages) << int(kind);
    EXPECT_EQ(StoryClosingCode(kind), c.closing) << int(kind);
    EXPECT_EQ(scene->popKind, c.popKind) << int(kind);
  }
  for (int kind = kFirstStoryKind; kind <= kLastStoryKind; ++kind) {
    const StoryScene* scene = StorySceneOf(kind);
    ASSERT_NE(scene, nullptr);
    // A scene gives its text in one of two ways: one line for each page, or no lines and the
    // number of its first event text. Anything in between would leave pages without words.
    EXPECT_TRUE(scene->lines.size() == scene->Pages() || (scene->lines.empty() && scene->firstEventText != 0)) << kind;
  }
  // Just outside both ends of the story range, 17 to 40.
  EXPECT_EQ(StorySceneOf(16), nullptr);
  EXPECT_EQ(StorySceneOf(41), nullptr);
}

TEST_F(NpcTalkTest, TheKeepersFirstLineIsChoiceTwoAndOpensTheSiegeViewWhenItIsOpen) {
  OpenNpcTalk(TOds_NpcTalk::kKeeper, {}, 0);
  // At x = 280, left of the lines that begin at 333, so the talk must stay open.
  Talk().MouseLeftDown(0, 130 + 150, LineY(0));  // beside the lines: nothing
  ASSERT_NE(NpcTalk(), nullptr);
  EXPECT_EQ(Utf8(Talk().SpeakerName), "总坛看守员");
  Click(0);
  EXPECT_EQ(NpcTalk(), nullptr);
  EXPECT_NE(OrgFightDayView(), nullptr);
  // Closed here, so that the null check in the second half says something about the second click.
  CloseHallWindowsForTests();

  viewOpen = false;
  OpenNpcTalk(TOds_NpcTalk::kKeeper, {}, 0);
  Click(0);
  EXPECT_EQ(OrgFightDayView(), nullptr);
  EXPECT_EQ(Notes(), std::vector<std::string>{"尚未开放"});
  OpenNpcTalk(TOds_NpcTalk::kKeeper, {}, 0);
  Click(1);  // "2.取消", choice 3
  EXPECT_EQ(NpcTalk(), nullptr);
  // Still the single notice from the click before; cancelling adds none.
  EXPECT_EQ(Notes().size(), 1u);
}

TEST_F(NpcTalkTest, APartyJoinsNoSideAndNoMountainTopBattleButMayWatch) {
  struct Case {
    std::uint8_t kind;
    bool party;
    int line;
    std::vector<std::string> joined, notes;
  };
  const std::vector<Case> cases = {
      {TOds_NpcTalk::kMountainBattle, true, 0, {}, {"组队不能进入"}},
      {TOds_NpcTalk::kMountainBattle, false, 0, {"arena"}, {}},
      {TOds_NpcTalk::kMountainBattle, true, 1, {"watch"}, {}},
      {TOds_NpcTalk::kMountainBattle, false, 2, {}, {}},
      {TOds_NpcTalk::kSiegeKeeper, true, 0, {}, {"组队不能进入"}},
      {TOds_NpcTalk::kSiegeKeeper, true, 1, {}, {"组队不能进入"}},
  };
  for (const Case& c : cases) {
    inParty = c.party;
    // Both records are emptied in each round, so an empty expectation really means that nothing
    // happened.
    joined.clear();
    services.Notes.clear();
    OpenNpcTalk(c.kind, {}, 0);
    Click(c.line);
    // The talk closes on a refusal too, not only when the player gets in.
    EXPECT_EQ(NpcTalk(), nullptr) << int(c.kind) << " line " << c.line;
    EXPECT_EQ(joined, c.joined) << int(c.kind) << " line " << c.line;
    EXPECT_EQ(Notes(), c.notes) << int(c.kind) << " line " << c.line;
  }
}

TEST_F(NpcTalkTest, TheBannerNoticeHasNoAnswersAndItsNextButtonCloses) {
  OpenNpcTalk(TOds_NpcTalk::kBannerNotice, {}, 0);
  EXPECT_TRUE(Talk().Answers.empty());
  ASSERT_NE(Talk().NextButton, nullptr);
  // A press where the first answer would stand does nothing, as there are no answers to hit.
  Click(0);
  ASSERT_NE(NpcTalk(), nullptr);
  Talk().NextPage();
  EXPECT_EQ(NpcTalk(), nullptr);
}

TEST_F(NpcTalkTest, EncounterOneWithVariantTwoFightsAfterTheOutcomePage) {
  struct Case {
    std::string body;
    int fights;
    std::string answer, outcome;
  };
  // The body is the encounter followed by the variant. A fight needs encounter 1 and variant 2
  // together: 2/2 and 1/1 share one of the two each and must not start it.
  const std::vector<Case> cases = {
      {std::string("\x01\x02", 2), 1, "9e3603", "跟路人一言不合打起架来。"},
      {std::string("\x01\x01", 2), 0, "9e3603", "路人不语，递来一面令牌。"},
      {std::string("\x02\x02", 2), 0, "9e3603", "接招闪躲成功，东西飞走消失了。(什么事都没发生)"},
      // Variant 4 of encounter 1, as the event table gives it.
      {std::string("\x01\x04", 2), 0, "9e3603", "路人突然莫名一笑，抛了个媚眼。(是如花吗.....)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome);
    fights = 0;
    OpenHallTalk(c.body);
    ASSERT_NE(NpcTalk(), nullptr);
    EXPECT_EQ(Talk().SpeakerName, Role()->GetName()) << "the own character answers";
    // The button stays hidden until an answer is given, so the choice cannot be skipped.
    EXPECT_FALSE(Talk().NextButton->Visible);
    // The third line, counted from 0 here, is sent as 03.
    Click(2);
    EXPECT_EQ(TakeSent(), std::vector<std::string>{c.answer});
    ASSERT_EQ(Talk().Answers.size(), 1u);
    EXPECT_EQ(Utf8(Talk().Answers[0]), c.outcome);
    Click(0);  // answered: a second click sends nothing
    EXPECT_TRUE(TakeSent().empty());
    // Leaving the outcome page closes the talk, and only then is the fight counted.
    Talk().NextPage();
    EXPECT_EQ(NpcTalk(), nullptr);
    EXPECT_EQ(fights, c.fights) << c.outcome;
  }
  // 12 and 0, one past each end. The length is given because the second body begins with a zero
  // byte, at which a plain literal would stop.
  OpenHallTalk(std::string("\x0C\x02", 2));
  OpenHallTalk(std::string("\x00\x02", 2));
  EXPECT_EQ(NpcTalk(), nullptr) << "encounters outside 1..11";
}

// A body without both bytes, or a talk number that carries the kind past a byte, ends the
// message (the error is logged); a group outside 1..10 does nothing.
TEST_F(NpcTalkTest, AStorySceneBodyCutShortOrBeyondAByteEndsTheMessage) {
  EXPECT_THROW(HandleStoryScene(std::string("\x02", 1)), RangeError);
  EXPECT_THROW(HandleStoryScene(std::string("\xFF\x01", 2)), RangeError) << "255 + 15";
  EXPECT_THROW(HandleStoryScene(std::string("\xDF\x0A", 2)), RangeError) << "223 + 37";
  // Group 11 is turned away before anything is added, so even 255 does not throw here.
  EXPECT_NO_THROW(HandleStoryScene(std::string("\xFF\x0B", 2)));
  // 255 is the largest sum that still fits a byte. It passes the range check and is then dropped,
  // as there is no story of that kind.
  EXPECT_NO_THROW(HandleStoryScene(std::string("\xDA\x0A", 2))) << "218 + 37 = 255, no story";
  EXPECT_EQ(NpcTalk(), nullptr);
  EXPECT_THROW(OpenHallTalk(std::string("\x03", 1)), RangeError);
  EXPECT_EQ(NpcTalk(), nullptr);
}

TEST_F(NpcTalkTest, AStoryTurnsItsPagesWithTheirSpeakersAndEndsInTheTaskContinuation) {
  HandleStoryScene(std::string("\x02\x01", 2));  // kind 17: 58098, 58120, 0, 58098, 0
  ASSERT_NE(NpcTalk(), nullptr);
  EXPECT_EQ(Talk().Kind, 17);
  HandleStoryScene(std::string("\x03\x01", 2));
  EXPECT_EQ(Talk().Kind, 17) << "an open dialogue keeps its scene";
  const std::string own = Role()->GetName();
  const std::string chief = fixture::Gbk("帮主");
  // The speakers table of the fixture holds 58098 only, so page 2's 58120 falls back to the own
  // character, as speaker 0 does.
  const std::vector<std::string> names = {chief, own, own, chief, own};
  for (std::size_t page = 0; page < names.size(); ++page) {
    EXPECT_EQ(Talk().Variant, page);
    EXPECT_EQ(Talk().SpeakerName, names[page]) << page;
    EXPECT_EQ(Talk().PageLine(), std::string(StorySceneOf(17)->lines[page]));
    EXPECT_TRUE(Talk().Answers.empty());
    // Not turned on the last page, because that would end the talk before the checks below.
    if (page + 1 < names.size()) Talk().NextPage();
  }
  EXPECT_EQ(Talk().Figure, Own().GetProfession()) << "speaker 0: the own character";
  // Half a minute has gone by, yet the continuation must be given kStart and not the present time.
  FrameClock = kStart + 30500;
  Talk().NextPage();
  EXPECT_EQ(NpcTalk(), nullptr);
  EXPECT_EQ(continued, (std::vector<std::pair<int, std::uint32_t>>{{17, kStart}}))
      << "the countdown runs on from the talk's start";
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(NpcTalkTest, KindTwentySevenEndsInItsContinuationAndALastPageWaitsForAnOpenPopUp) {
  HandleStoryScene(std::string("\x04\x05", 2));
  // Kind 27 has three pages: two calls turn them and the third leaves the last.
  for (int i = 0; i < 3; ++i) Talk().NextPage();
  EXPECT_EQ(NpcTalk(), nullptr);
  EXPECT_EQ(continued, (std::vector<std::pair<int, std::uint32_t>>{{27, kStart}}));
  EXPECT_TRUE(TakeSent().empty()) << "the continuation answers the task, not the talk";

  popOpen = true;
  HandleStoryScene(std::string("\x04\x05", 2));
  // Two calls reach the last page; the other three are held there by the open pop-up and must not
  // start the continuation a second time.
  for (int i = 0; i < 5; ++i) Talk().NextPage();
  EXPECT_EQ(Talk().Variant, 2) << "the last page stays";
  EXPECT_EQ(continued.size(), 1u);
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(NpcTalkTest, ASpeakerOfNobodyAndTheFixedSpeakers) {
  HandleStoryScene(std::string("\x02\x04", 2));  // kind 23: page 5 is nobody's
  for (int i = 0; i < 4; ++i) Talk().NextPage();
  EXPECT_EQ(Talk().Portrait, -1);
  EXPECT_EQ(Talk().Figure, -1);
  EXPECT_EQ(Talk().SpeakerName, "");
  // Each talk has to be closed before the next body, since an open dialogue ignores a new scene.
  Talk().CloseTalk();
  HandleStoryScene(std::string("\x04\x02", 2));  // kind 21: 56964 is not in the table
  EXPECT_EQ(Talk().SpeakerName, Role()->GetName());
  Talk().CloseTalk();
  HandleStoryScene(std::string("\x04\x01", 2));  // kind 19: 58144 has no figure
  EXPECT_EQ(Talk().SpeakerName, Role()->GetName());
  Talk().CloseTalk();
  OpenNpcTalk(TOds_NpcTalk::kMerchant, {}, 0);
  EXPECT_EQ(Utf8(Talk().SpeakerName), "商人");
  Talk().CloseTalk();
  MenuHandler()->ProcessQueues();
  // An NPC's name is placed by its length: 102 - trunc(4 bytes x 3.4) from the window's left.
  HandleStoryScene(std::string("\x02\x01", 2));
  // 4 x 3.4 = 13.6, cut to 13, which puts the name at x = 219.
  EXPECT_EQ(Talk().NameX, 130 + 102 - 13);
  EXPECT_EQ(Talk().NameY, 70 + 211);
}

TEST_F(NpcTalkTest, TimeOutsCloseWithTheSceneClosingMessageOrWithoutAWord) {
  struct Case {
    std::string open;
    bool story;
    std::uint32_t after;
    bool closed;
    std::vector<std::string> sent;
  };
  // The limit itself is still in time: a hall talk closes after more than 300000 ticks, a story
  // after more than 180000. The last sent byte is the scene's closing code, 01 or 0a here. Kind 27
  // has code 0 and closes without a message, as a hall talk does.
  const std::vector<Case> cases = {
      {std::string("\x03\x01", 2), false, 300000, false, {}},
      {std::string("\x03\x01", 2), false, 300001, true, {}},
      {std::string("\x02\x01", 2), true, 180000, false, {}},
      {std::string("\x02\x01", 2), true, 180001, true, {"9b1c0201"}},
      {std::string("\x04\x05", 2), true, 180001, true, {}},
      {std::string("\x03\x0A", 2), true, 190000, true, {"9b1c020a"}},
  };
  for (const Case& c : cases) {
    // Put back in each round, because a talk takes its start from the clock when it opens.
    FrameClock = kStart;
    if (c.story)
      HandleStoryScene(c.open);
    else
      OpenHallTalk(c.open);
    ASSERT_NE(NpcTalk(), nullptr);
    EXPECT_EQ(Talk().SecondsLeft(kStart + c.after), 0) << "never below zero";
    Talk().CheckTimeOut(kStart + c.after);
    EXPECT_EQ(NpcTalk() == nullptr, c.closed) << c.after << " story " << c.story;
    EXPECT_EQ(TakeSent(), c.sent) << c.after << " story " << c.story;
    // The rows that are still in time leave their talk open; it would block the next one.
    if (TOds_NpcTalk* talk = NpcTalk()) talk->CloseTalk();
    EXPECT_EQ(MenuHandler()->ModalWindow, nullptr);
    MenuHandler()->ProcessQueues();
  }
  FrameClock = kStart;
  HandleStoryScene(std::string("\x02\x01", 2));
  // Elapsed time is cut to whole seconds before it is taken off: 1999 counts as 1, so 180 - 1 =
  // 179.
  EXPECT_EQ(Talk().SecondsLeft(kStart + 1999), 179);
}

}  // namespace
}  // namespace xv::test
