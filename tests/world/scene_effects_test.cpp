// The scene's effect interpreter: which kinds end at once and which wait, the talk and question
// effects through a recording talk window, the portal's refusals and its two requests, the
// scripted battle's guards, and the scene's small services.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "core/npc_table.h"
#include "screens/qe_note_form.h"
#include "support/resources/resource_scope.h"
#include "support/world/event_pack_builder.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_group.h"
#include "world/characters/qe_horse.h"
#include "world/characters/qe_npc.h"
#include "world/characters/world_population.h"
#include "world/events/vex_event_pack.h"
#include "world/scene/scene_effects.h"
#include "world/view/particle_system.h"
#include "world/view/qe_map_ctrl.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// The NPC has two numbers here: 4 is what AddNPC and an effect's EventActor go by, while 20001 is
// the id a dialogue's speaker list names. An EventActor of -1 stands for an effect with no NPC
// behind it.
constexpr std::uint16_t kNpcNumber = 4;
constexpr std::uint16_t kNpcId = 20001;
const EventActor kNpcActor{kNpcNumber, 0};

// What the interpreter asked of the talk window, in order.
class RecordingTalkWindow final : public EffectTalkWindow {
 public:
  // Clear records the call and leaves the stored texts alone, so entries and titles of an earlier
  // effect stay readable. A test that expects no window therefore empties calls first and checks
  // that it stays empty.
  void Clear() override { calls.push_back("clear"); }
  void SetTitle(std::string_view text) override { title = Bytes(text); }
  void SetNpc(const Tqe_NPC* npc) override { partner = npc; }
  void SetFirstLine(std::string_view text) override { firstLine = Bytes(text); }
  // Gives back the stored line, so a test can preset firstLine and see whether an effect replaced
  // it.
  Bytes FirstLine() const override { return firstLine; }
  void SetSpeakerMode(bool on) override { speakerMode = on; }
  void ShowEntries(const std::vector<Bytes>& texts) override {
    entries = texts;
    calls.push_back("entries");
  }
  // Fills entries just as ShowEntries does and adds the speakers; the word pushed to calls is what
  // tells the two kinds of window apart.
  void ShowDialogue(const std::vector<std::int32_t>& who, const std::vector<Bytes>& texts) override {
    speakers = who;
    entries = texts;
    calls.push_back("dialogue");
  }
  void SetChoices(const std::vector<Bytes>& texts) override { choices = texts; }
  // The continuation is kept and not run: the effect stays waiting until the test plays the player
  // and calls it with the index of a choice.
  void ShowThen(std::function<void(std::int32_t)> then) override {
    continuation = std::move(then);
    calls.push_back("then");
  }

  std::vector<std::string> calls;
  Bytes title, firstLine;
  // Borrowed from the caller and compared by address; the window never owns the NPC.
  const Tqe_NPC* partner = nullptr;
  bool speakerMode = false;
  std::vector<Bytes> entries, choices;
  std::vector<std::int32_t> speakers;
  std::function<void(std::int32_t)> continuation;
};

TVex_Effect Effect(std::uint8_t kind) {
  TVex_Effect e;
  e.Kind = kind;
  return e;
}

// Fixture for one effect at a time: Run queues and starts it, the recording window and the hooks a
// test installs catch what it does, and Sent and Notices show what went to the server and to the
// player. The world, the text table and one NPC are ready before each test.
class SceneEffectsTest : public WorldTest {
 protected:
  SceneEffectsTest() { buildWorld = false; }
  void SetUp() override {
    WorldTest::SetUp();
    ResetNpcTables();
    StageCtrl()->EnterStage(kStageLogin);
    CreateSceneCtrl().CreateWorld(kOwnId);
    CreateNoteForm();
    SetEffectTalkWindow(&talk);
    // The tests name texts by these numbers, so Param 10 comes out as "ten". Only 10, 11 and 12
    // exist in the table.
    EventPack()->SetTextTables(EventTextTable::Read(EventTextEntry({{10, "ten"}, {11, "eleven"}, {12, "twelve"}})),
                               std::nullopt);
    npc = NpcManager()->NpcAt(NpcManager()->AddNPC(kNpcNumber, kNpcId, "Woodcutter"));
    // The own man and the scene each hold a map number and both are set here. The portal tests
    // then change the own man's, the boat and banned-action tests the scene's.
    Own().MapId = 1000;
    Scene().MapId = 1000;
    // Scripted rolls are used up from the front and returned as they are, without reduction to n,
    // so a test must queue values that fit. With none queued the answer is n - 1, for example 2
    // when n is 3, which keeps runs repeatable.
    Scene().SetRandomSource([this](std::uint32_t n) {
      const std::uint32_t r = rolls.empty() ? n - 1 : rolls.front();
      if (!rolls.empty()) rolls.pop_front();
      return r;
    });
    // Last step of the set-up, so that anything queued while the stage and the world were built
    // does not count as sent by the first effect.
    StageCtrl()->Commute().ClearSendQueues();
  }
  void TearDown() override {
    // The window is a member of this fixture while the interpreter holds a plain pointer to it, so
    // the pointer is taken back before the fixture is destroyed.
    SetEffectTalkWindow(nullptr);
    DestroyNoteForm();
    ResetNpcTables();
    WorldTest::TearDown();
  }
  // The effect queued alone and started; true while it waits.
  bool Run(const TVex_Effect& e, EventActor actor = kNpcActor) {
    // Clearing first makes EffCount after a run mean this effect plus whatever it queued itself.
    // Other scene state, such as SendChangeScene or FightRequested, is not reset and carries over
    // to the next Run.
    Scene().ClearEffects();
    Scene().AddEffect(actor) = e;
    Scene().RunEffect();
    return Scene().EffectRunning != 0;
  }
  // Reading empties the queue, so each call gives the messages since the last one. A bare Sent()
  // statement in a test is there to throw earlier messages away.
  std::vector<Bytes> Sent() {
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    std::vector<Bytes> out(queue.begin(), queue.end());
    StageCtrl()->Commute().ClearSendQueues();
    return out;
  }
  // Unlike Sent, this leaves the queue as it is: notices pile up over a whole test, and the
  // expected lists count the earlier ones too.
  std::vector<Bytes> Notices() const {
    std::vector<Bytes> out;
    for (const auto& n : NoteForm()->Notice.Queue) out.push_back(n.text);
    return out;
  }

  ResourceScope scope;
  RecordingTalkWindow talk;
  Tqe_NPC* npc = nullptr;
  std::deque<std::uint32_t> rolls;
};

TEST_F(SceneEffectsTest, KindsEndAtOnceOrWaitForTheirWindow) {
  // Kinds 1, 9 and 28 are given content because they wait on a window that has to show something;
  // a kind 28 without speakers ends at once, as a later test checks.
  TVex_Effect talkEffect = Effect(1);
  talkEffect.TextList = {10};
  TVex_Effect question = Effect(9);
  question.Param = 10;
  question.ChoiceList = {{11, 0}};
  TVex_Effect dialogue = Effect(28);
  dialogue.SpeakerList = {{kNpcId, 10}};
  const std::pair<TVex_Effect, bool> cases[] = {
      {Effect(0), false},  {Effect(4), false},  {Effect(6), false},  {Effect(12), false}, {Effect(24), false},
      {Effect(29), false}, {Effect(33), false}, {Effect(36), false}, {Effect(35), false}, {Effect(22), false},
      {talkEffect, true},  {question, true},    {dialogue, true},    {Effect(32), true},  {Effect(34), true},
  };
  for (const auto& [effect, waits] : cases) {
    EXPECT_EQ(Run(effect), waits) << int(effect.Kind);
    // An effect that waits keeps its place at the head of the queue until it is finished, hence a
    // count of 1; one that ends at once has already left it.
    EXPECT_EQ(Scene().EffCount, waits ? 1 : 0) << int(effect.Kind);
  }
  // A waiting head holds back the effect behind it until it is ended.
  Scene().ClearEffects();
  Scene().AddEffect(kNpcActor) = Effect(34);
  Scene().AddEffect(kNpcActor) = Effect(4);
  Scene().RunEffect();
  EXPECT_EQ(Scene().EffCount, 2);
  // FinishEffect removes the waiting head, and the next RunEffect reaches the kind 4 behind it,
  // which ends at once. That takes the count from 2 to 0.
  Scene().FinishEffect();
  Scene().RunEffect();
  EXPECT_EQ(Scene().EffCount, 0);
}

// Kinds above 35 do nothing: the arrows, the trap and the option pop-up of those numbers are
// services of kinds 19 and 27, and no handler joins such a kind.
TEST_F(SceneEffectsTest, KindsAboveThirtyFiveEndWithoutAction) {
  // The registered handlers and the trap port add to the same counter, so a final 0 shows that
  // neither way was taken for any of the kinds run below.
  int acted = 0;
  for (const std::uint8_t kind : {51, 52, 53})
    RegisterEffectKind(kind, [&](TVex_Effect&, const EventActor&, std::uint32_t) { ++acted; });
  SceneEffectPortSet().startTrap = [&](std::int32_t, std::int32_t, std::int32_t) {
    ++acted;
    return true;
  };
  for (const std::uint8_t kind : {36, 46, 47, 51, 52, 53, 200}) {
    TVex_Effect e = Effect(kind);
    e.Param = 3;
    EXPECT_FALSE(Run(e)) << int{kind};
    EXPECT_EQ(Scene().EffCount, 0) << int{kind};
  }
  EXPECT_EQ(acted, 0);
}

TEST_F(SceneEffectsTest, TalkPagesShowTheNpcAndAnEmptyLineForMinusOne) {
  TVex_Effect e = Effect(1);
  // The -1 in the middle must give an empty page and not be skipped, or "twelve" would move up one
  // place.
  e.TextList = {10, -1, 12};
  ASSERT_TRUE(Run(e));
  // An open talk sets CloseFight, and closing the talk clears it again; the last window test
  // follows it through to the end.
  EXPECT_TRUE(EventPack()->CloseFight);
  EXPECT_EQ(talk.calls, (std::vector<std::string>{"clear", "entries"}));
  EXPECT_EQ(talk.entries, (std::vector<Bytes>{"ten", "", "twelve"}));
  EXPECT_EQ(talk.partner, npc);
  EXPECT_EQ(talk.title, "Woodcutter");
  // Without the NPC that fired it the effect is malformed and ends unseen.
  talk.calls.clear();
  EXPECT_FALSE(Run(e, EventActor{-1, 0}));
  EXPECT_TRUE(talk.calls.empty());
}

TEST_F(SceneEffectsTest, AQuestionAsksItsChoicesAndTheChoiceRunsItsEvent) {
  EventPackBuilder b;
  // The builder returns the index of what it added: the effect's index goes into the event, and
  // the event's index into the second choice line below.
  const std::int32_t answer = b.AddEffect(Effect(4));
  const std::int32_t event = b.AddEvent({}, {answer});
  ASSERT_TRUE(EventPack()->ReadEventsBlock(b.EventsBlock()));
  TVex_Effect q = Effect(9);
  q.Param = 10;
  q.ChoiceList = {{11, -1}, {12, event}};
  ASSERT_TRUE(Run(q));
  EXPECT_EQ(talk.firstLine, "ten");
  EXPECT_EQ(talk.choices, (std::vector<Bytes>{"eleven", "twelve"}));
  EXPECT_EQ(talk.title, "Woodcutter");
  ASSERT_TRUE(talk.continuation);
  // Choices count from 0, so 1 is "twelve" and its event. The question is still waiting at the
  // head, so the event's effect is queued behind it, giving 2 effects, and it takes over the
  // question's actor.
  talk.continuation(1);
  ASSERT_EQ(Scene().EffCount, 2);
  EXPECT_EQ(Scene().EffectNpcs[1], kNpcActor);

  // 54186 keeps the question on screen; 10053 is never asked of a merchant.
  TVex_Effect again = q;
  again.Param = 54186;
  // Preset by hand, so that any other text the effect wrote as first line would show in the check.
  talk.firstLine = "asked before";
  ASSERT_TRUE(Run(again));
  EXPECT_EQ(talk.firstLine, "asked before");
  Own().SetProfession(12);
  TVex_Effect merchant = q;
  merchant.Param = 10053;
  talk.calls.clear();
  EXPECT_FALSE(Run(merchant));
  EXPECT_TRUE(talk.calls.empty());
}

TEST_F(SceneEffectsTest, TheBoatQuestionNeedsAShipAtSea) {
  Scene().MapId = 9804;
  // The id is changed on the live NPC while its number stays 4, so the default actor of Run still
  // finds it.
  npc->Id = 39025;
  TVex_Effect q = Effect(9);
  q.Param = 10;
  EXPECT_FALSE(Run(q));
  EXPECT_TRUE(talk.calls.empty());
  EXPECT_EQ(Notices(), (std::vector<Bytes>{GbkString<"要先领船出海喔!">()}));
  // The very same effect was refused before this hook was set; a hook that answers true lets it
  // open its question and wait.
  SceneEffectPortSet().boatOut = [] { return true; };
  EXPECT_TRUE(Run(q));
}

TEST_F(SceneEffectsTest, NoticesRandomEventsReportsAndDialogues) {
  TVex_Effect notice = Effect(14);
  notice.Param = 11;
  EXPECT_FALSE(Run(notice));
  EXPECT_FALSE(Run(notice));  // still waiting on the line: not repeated
  EXPECT_EQ(Notices(), (std::vector<Bytes>{"eleven"}));

  EventPackBuilder b;
  const std::int32_t f = b.AddEffect(Effect(4));
  // Three events share one effect, so whichever is drawn queues exactly one.
  for (int i = 0; i < 3; ++i) b.AddEvent({}, {f});
  ASSERT_TRUE(EventPack()->ReadEventsBlock(b.EventsBlock()));
  TVex_Effect random = Effect(16);
  random.EventList = {0, 1, 2};
  rolls = {2};
  EXPECT_FALSE(Run(random));
  // Run returned false because the random effect itself had ended, yet the count is 1: the drawn
  // event's effect is queued but not started until the next RunEffect.
  EXPECT_EQ(Scene().EffCount, 1) << "the picked event queued its effect";
  random.EventList.clear();
  EXPECT_FALSE(Run(random)) << "an empty list is malformed";

  TVex_Effect report = Effect(22);
  report.EventIndex = 7;
  report.EffectIndex = 9;
  Sent();
  EXPECT_FALSE(Run(report));
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][0], '\x6F');

  // This speaker is entered in the NPC table and not added to the world as a character. The slot
  // index is filled after the entry and the count are written, since it is built from them.
  NpcTable[1].id = 30001;
  NpcCount = 1;
  FillNpcSlotIndex();
  TVex_Effect dialogue = Effect(28);
  // Speaker 0 with text -1 still takes its place in both lists, as an empty line, so speakers and
  // texts stay matched by position.
  dialogue.SpeakerList = {{0, -1}, {30001, 12}};
  EXPECT_TRUE(Run(dialogue));
  EXPECT_TRUE(talk.speakerMode);
  EXPECT_EQ(talk.speakers, (std::vector<std::int32_t>{0, 30001}));
  EXPECT_EQ(talk.entries, (std::vector<Bytes>{"", "twelve"}));
  talk.calls.clear();
  EXPECT_FALSE(Run(Effect(28))) << "no speaker: no window";
  EXPECT_TRUE(talk.calls.empty());
}

TEST_F(SceneEffectsTest, ChoiceListsAreCollectedInThePacksScratchEffect) {
  TVex_Effect start = Effect(32);
  start.Param = 10;
  EXPECT_TRUE(Run(start));
  TVex_Effect add = Effect(34);
  add.Param = 11;
  add.Param2 = 5;
  EXPECT_TRUE(Run(add));
  // The list lives in the event pack and not in the effect queue, so it survives the ClearEffects
  // of the second Run. Kind 32 set the question, 10, and kind 34 added the line of text 11 with 5
  // as its second value.
  EXPECT_EQ(EventPack()->ChoiceEffect.Param, 10);
  EXPECT_EQ(EventPack()->ChoiceEffect.ChoiceList, (std::vector<TVex_ChoiceLine>{{11, 5}}));
}

TEST_F(SceneEffectsTest, LaterKindsGoThroughTheirRegistry) {
  std::vector<std::uint32_t> started;
  RegisterEffectKind(19, [&](TVex_Effect&, const EventActor&, std::uint32_t serial) { started.push_back(serial); });
  RegisterEffectKind(9, [&](TVex_Effect&, const EventActor&, std::uint32_t) { started.push_back(0); });
  // The handler does nothing but note the serial, and still the effect waits: a registered kind
  // must be ended by FinishEffect with the serial it was handed.
  EXPECT_TRUE(Run(Effect(19)));
  ASSERT_EQ(started.size(), 1u);
  Scene().FinishEffect(started[0]);
  EXPECT_EQ(Scene().EffCount, 0);
  EXPECT_FALSE(Run(Effect(27))) << "nothing registered: ends at once";
  // With no NPC the built-in question is malformed and ends; had the handler registered for 9 been
  // called, started would have grown to 2.
  EXPECT_FALSE(Run(Effect(9), EventActor{-1, 0})) << "built-in kinds are not taken over";
  EXPECT_EQ(started.size(), 1u);
}

// ---- the portal ----

TVex_Effect Portal(std::int32_t map, std::int32_t x, std::int32_t y) {
  TVex_Effect e = Effect(3);
  // The target position is given in cells; PortalPixel turns it into pixels when the portal is
  // taken.
  e.TargetMap = map;
  e.TargetX = x;
  e.TargetY = y;
  e.TargetDir = 2;
  return e;
}

TEST_F(SceneEffectsTest, PortalPixelsFollowTheMapsCellSize) {
  // The result is the middle of the cell. Map 2000 has cells of 48 pixels: 10 * 48 + 24 = 504. Map
  // 2001 has cells of 20: 10 * 20 + 10 = 210. Neighbouring map numbers can differ, so the target
  // map must be passed, not the current one.
  EXPECT_EQ(PortalPixel(2000, 10), 504);
  EXPECT_EQ(PortalPixel(2000, 20), 984);
  EXPECT_EQ(PortalPixel(2001, 10), 210);
  EXPECT_EQ(PortalPixel(2001, 20), 410);
  EXPECT_EQ(PortalPixel(9360, 1), 30);
  EXPECT_EQ(PortalPixel(9364, 1), 72);
}

TEST_F(SceneEffectsTest, APortalOnTheSameMapMovesTheOwnManAtOnce) {
  EXPECT_FALSE(Run(Portal(1000, 10, 20)));
  EXPECT_EQ(Own().GetX(), 504);
  EXPECT_EQ(Own().GetY(), 984);
  EXPECT_EQ(Scene().SendChangeScene, 0);
  const std::vector<Bytes> sent = Sent();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0], Bytes("\x12\x03", 2));
}

TEST_F(SceneEffectsTest, APortalToAnotherMapAsksTheServerOnce) {
  Own().MapId = 1000;
  EXPECT_FALSE(Run(Portal(1305, 10, 20)));
  // This flag marks a change as asked for and holds back further portals while it stands. The
  // second portal below therefore neither sends anything nor overwrites the stored target.
  EXPECT_EQ(Scene().SendChangeScene, 1);
  EXPECT_EQ(Scene().ChangeMap, 1305);
  EXPECT_EQ(Scene().ChangeX, 210);
  EXPECT_EQ(Scene().ChangeY, 410);
  EXPECT_EQ(Scene().ChangeDir, 2);
  EXPECT_FALSE(Sent().empty());
  EXPECT_FALSE(Run(Portal(1306, 1, 1)));  // a change is under way
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Scene().ChangeMap, 1305);
}

TEST_F(SceneEffectsTest, PortalRefusalsAndTargetRules) {
  struct Case {
    const char* what;
    std::int32_t target;
    std::uint16_t nowMap;
    bool multiFloor, follower;
    bool sends;
    std::uint16_t changeMap;
  };
  // In a multi-floor home 23002 and 23001 act as up and down and not as maps: from 23005 they lead
  // to 23006 and 23004. For the halls the slot comes from the last digits, so 9600 gives 0 and
  // 9614 gives 14 - 5 = 9, both outside 1 to 8.
  const Case cases[] = {
      {"a party follower passes no portal", 1305, 1000, false, true, false, 0},
      {"stairs up in a multi-floor home", 23002, 23005, true, false, true, 23006},
      {"stairs down in a multi-floor home", 23001, 23005, true, false, true, 23004},
      {"hall slot outside 1..8", 9600, 1000, false, false, false, 0},
      {"hall slot 14 - 5 outside 1..8", 9614, 1000, false, false, false, 0},
      {"never by a portal", 16050, 1000, false, false, false, 0},
      {"a closed home", 23003, 1000, false, false, false, 0},
  };
  for (const Case& c : cases) {
    // Without this reset a request left by one case would make the next portal refuse for that
    // reason alone.
    Scene().SendChangeScene = 0;
    Scene().InMultiFloorHome = c.multiFloor;
    Own().MapId = c.nowMap;
    Own().GroupId = c.follower ? 5 : 0;
    Own().IsGroupLeader = 0;
    Sent();
    Run(Portal(c.target, 1, 1));
    EXPECT_EQ(!Sent().empty(), c.sends) << c.what;
    if (c.sends) { EXPECT_EQ(Scene().ChangeMap, c.changeMap) << c.what; }
  }
  // Slot 2 (9607: 7 minus 5) is entered only by its holder.
  Own().GroupId = 0;
  Scene().InMultiFloorHome = 0;
  Scene().SendChangeScene = 0;
  Own().MapId = 1000;
  std::vector<std::int32_t> slots;
  // The hook answers 0 as the holder and the portal is refused. The recorded slot shows how 9607
  // was worked out, and that the holder was asked for once.
  SceneHookSet().zoneHolder = [&](std::int32_t slot) {
    slots.push_back(slot);
    return std::uint16_t{0};
  };
  Run(Portal(9607, 1, 1));
  EXPECT_EQ(slots, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(Scene().SendChangeScene, 0);
}

// The homes refuse a character of a walking group, with the notice at every try; a party without
// its walking group passes.
TEST_F(SceneEffectsTest, TheHomesRefuseAWalkingGroupEveryTime) {
  Own().GroupId = 5;
  Own().IsGroupLeader = 1;
  ASSERT_GE(GroupManager()->AddGroup(kOwnId, "own"), 0);
  ASSERT_NE(GroupManager()->OwnGroupOf(), nullptr);
  Run(Portal(21005, 1, 1));
  Run(Portal(21005, 1, 1));
  EXPECT_TRUE(Sent().empty());
  // Two tries leave two equal notices, whereas the notice effect of kind 14 drops a line that is
  // still waiting.
  EXPECT_EQ(Notices(), (std::vector<Bytes>(2, Bytes("组队中,无法进入玩家的家"_gbk))));
  GroupManager()->Clear();
  // Party membership is set again after the groups are cleared, so the pass below is down to the
  // missing walking group and not to a missing party.
  Own().GroupId = 5;
  Own().IsGroupLeader = 1;
  Run(Portal(21005, 1, 1));
  EXPECT_FALSE(Sent().empty());
  EXPECT_EQ(Scene().ChangeMap, 21005);
}

TEST_F(SceneEffectsTest, AHorseGoesAlongOrToTheStable) {
  Own().MapId = 1000;
  Own().Horse = std::make_unique<Tqe_Horse>(Own(), 3);
  Own().Horse->Name = "Swift";
  bool stabled = false;
  SceneEffectPortSet().stableHorse = [&](bool) { stabled = true; };
  // The order matters: notices are never emptied between cases, so the case that expects none must
  // come before the one that stables the horse and says so.
  const std::pair<std::uint16_t, bool> cases[] = {{9151, false}, {3101, true}};
  for (const auto& [target, stable] : cases) {
    Scene().SendChangeScene = 0;
    ManManager()->HorseCarried = 0;
    stabled = false;
    Run(Portal(target, 1, 1));
    EXPECT_EQ(stabled, stable) << target;
    EXPECT_EQ(ManManager()->HorseCarried, stable ? 0 : 1) << target;
    EXPECT_EQ(Scene().SendChangeScene, 1) << target;
    EXPECT_EQ(Notices().empty(), !stable) << target;
  }
  EXPECT_EQ(ManManager()->HorseName, "Swift");
  EXPECT_EQ(ManManager()->HorseKind, 3);
}

TEST_F(SceneEffectsTest, TheScriptedBattleRefusesOrStarts) {
  std::vector<std::int32_t> started;
  SceneEffectPortSet().startScriptedBattle = [&](std::int32_t effect, std::int32_t) { started.push_back(effect); };
  TVex_Effect battle = Effect(2);
  battle.EffectIndex = 6;
  Role()->OwnId = 71;
  EXPECT_FALSE(Run(battle));
  Role()->OwnId = 1066;
  EXPECT_FALSE(Run(battle)) << "staff characters start no scripted battle";
  Role()->OwnId = 5000;
  battle.War.Param = 46099;
  Own().GroupId = 3;
  // Follower and leader are both refused, and together the two tries leave one notice. Once
  // GroupId is 0 the battle starts although the leader flag is still 1.
  Own().IsGroupLeader = 0;
  EXPECT_FALSE(Run(battle)) << "a party follower";
  Own().IsGroupLeader = 1;
  EXPECT_FALSE(Run(battle));
  EXPECT_EQ(Notices(), (std::vector<Bytes>{GbkString<"请解散队伍">()}));
  EXPECT_TRUE(started.empty());
  Own().GroupId = 0;
  EXPECT_TRUE(Run(battle));
  // The port receives the effect's own index, the 6 set above.
  EXPECT_EQ(started, (std::vector<std::int32_t>{6}));
  EXPECT_EQ(Scene().FightRequested, 1);
  // While the request stands no portal is passed.
  Sent();
  EXPECT_FALSE(Run(Portal(1305, 1, 1)));
  EXPECT_TRUE(Sent().empty());
}

// ---- services ----

TEST_F(SceneEffectsTest, ActionsAreBannedOnEventMaps) {
  struct Case {
    std::uint16_t map;
    std::int32_t action;
    bool banned;
  };
  const Case cases[] = {{15940, 5, true}, {15940, 0, false}, {17370, 6, true}, {17370, 3, false}, {1000, 1, false}};
  for (const Case& c : cases) {
    Scene().MapId = c.map;
    EXPECT_EQ(Scene().IsActionBanned(c.action), c.banned) << c.map << " " << c.action;
  }
  Scene().MapId = 17369;
  for (std::int32_t a = 0; a < 8; ++a) EXPECT_TRUE(Scene().IsActionBanned(a)) << a;
  ASSERT_FALSE(Notices().empty());
  EXPECT_EQ(Notices().front(), Bytes("此场景无法"_gbk) + Bytes("使用轻功"_gbk));
  // Every refusal says so, the same text again too.
  const std::size_t before = Notices().size();
  // IsActionBanned is more than a query: each time it answers true it also queues a notice, so
  // calling it twice for one action tells the player twice.
  EXPECT_TRUE(Scene().IsActionBanned(3));
  EXPECT_TRUE(Scene().IsActionBanned(3));
  EXPECT_EQ(Notices().size(), before + 2);
}

TEST_F(SceneEffectsTest, TheGameMinuteCountsFromTheClocksBase) {
  // The base counts quarters of an hour, 96 to a day. The three whole days drop out, and the 40
  // left over give 40 * 15 = 600 minutes.
  GameClockBase = 96 * 3 + 40;
  Scene().ClockBaseTick = FrameClock;
  EXPECT_EQ(Scene().GameMinuteOfDay(), 600);
  // One game minute lasts 5000 ticks and a started one does not count: 39999 ticks make 7 minutes,
  // hence 607.
  FrameClock += 5000 * 7 + 4999;
  EXPECT_EQ(Scene().GameMinuteOfDay(), 607);
}

TEST_F(SceneEffectsTest, TheJumpPromptNeedsThreeNumbersAndNoPendingChange) {
  // The answer has the form map-x-y. 70000 is refused as it does not fit the 16 bits a map number
  // has in the message.
  const std::pair<const char*, bool> cases[] = {
      {"1000-20", false}, {"1000-20-x", false}, {"70000-1-1", false}, {"", false}, {"1305-20-30", true}};
  for (const auto& [text, sends] : cases) {
    Scene().SendChangeScene = 0;
    Sent();
    Scene().OnJumpAnswer(true, text);
    EXPECT_EQ(Scene().SendChangeScene, sends ? 1 : 0) << text;
    // After the two code bytes come three 16-bit numbers, low byte first: 19 05 is 1305, 14 00 is
    // 20 and 1E 00 is 30. The length is given because the zero bytes would otherwise end the
    // string early.
    EXPECT_EQ(Sent(), sends ? std::vector<Bytes>{Bytes("\x9B\x39\x19\x05\x14\x00\x1E\x00", 8)} : std::vector<Bytes>{})
        << text;
  }
  // The accepted case stands last in the loop, so its request is still pending here.
  Scene().OnJumpAnswer(true, "1000-1-1");  // a change is pending
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Scene().ChangeMap, 1305);
}

TEST_F(SceneEffectsTest, TheEleventhTextFireworkIsDropped) {
  std::vector<std::int32_t> launched;
  SceneEffectPortSet().launchTextFirework = [&](std::int32_t slot, std::int32_t, std::int32_t, std::int32_t style,
                                                std::string_view) {
    EXPECT_GE(style, 1);
    EXPECT_LE(style, 6);
    launched.push_back(slot);
  };
  for (int i = 0; i < 11; ++i) Scene().LaunchTextFirework(400, 300, "hi");
  ASSERT_EQ(launched.size(), 10u);
  EXPECT_EQ(launched.front(), 1);
  EXPECT_EQ(launched.back(), 10);
  // Slots run from 1 to 10, and all are taken at this point. Freeing 4 makes it the one the next
  // launch must get.
  Scene().FreeTextFirework(4);
  Scene().LaunchTextFirework(400, 300, "again");
  EXPECT_EQ(launched.back(), 4);
  EXPECT_EQ(Scene().TextFireworks[4].Length, 5);
}

TEST_F(SceneEffectsTest, TheWeddingCongratulationBurstsAndFliesAtItsOwnPointsUnlessEverySlotFlies) {
  std::vector<std::pair<std::int32_t, std::int32_t>> fired;
  SceneEffectPortSet().launchTextFirework = [&](std::int32_t, std::int32_t x, std::int32_t y, std::int32_t,
                                                std::string_view) { fired.emplace_back(x, y); };
  ASSERT_NE(MapView(), nullptr);
  ASSERT_NE(Particles(), nullptr);
  MapView()->OriginX = 100;
  MapView()->OriginY = 40;
  const auto& launch = MapViewLinkSet().launchWeddingText;
  ASSERT_TRUE(launch);
  const std::int32_t before = Particles()->LiveCount;
  launch(450, 450, 400, 400, "wish", 7);
  ASSERT_EQ(fired.size(), 1u);
  // The second pair of points belongs to the firework, and the view's origin is added to it: 400 +
  // 100 and 400 + 40.
  EXPECT_EQ(fired[0], (std::pair<std::int32_t, std::int32_t>{500, 440}));
  EXPECT_GT(Particles()->LiveCount, before);
  // The first launch already holds a slot, so nine more fill all ten. The particle count is read
  // after that, so it isolates what the refused launch does.
  for (int i = 0; i < 9; ++i) Scene().LaunchTextFirework(0, 0, "hi");
  const std::int32_t full = Particles()->LiveCount;
  launch(450, 450, 400, 400, "wish", 7);
  EXPECT_EQ(fired.size(), 10u) << "all ten slots fly: no firework";
  EXPECT_EQ(Particles()->LiveCount, full) << "and no burst";
}

TEST_F(SceneEffectsTest, ShowEffectTalkNeedsTheHeadsNpc) {
  TVex_Effect q = Effect(32);
  q.Param = 10;
  Scene().ClearEffects();
  Scene().AddEffect(EventActor{-1, 0}) = q;
  Scene().RunEffect();
  // The talk is shown for the effect at the head of the queue. With no NPC to talk to, that effect
  // is ended here, or it would block the queue for good.
  Scene().ShowEffectTalk();
  EXPECT_EQ(Scene().EffCount, 0) << "no NPC: the effect ends";
  Scene().AddEffect(kNpcActor) = q;
  Scene().RunEffect();
  Scene().ShowEffectTalk();
  EXPECT_EQ(Scene().EffCount, 1);
  EXPECT_EQ(talk.firstLine, "ten");
  EXPECT_TRUE(EventPack()->CloseFight);
  // Closing the window is what ends the waiting effect.
  Scene().OnTalkClosed(false, 0);
  EXPECT_EQ(Scene().EffCount, 0);
  EXPECT_FALSE(EventPack()->CloseFight) << "the objects may start fights again";
}

// A plain test without the fixture, so no world is built and there is no own character: the
// helpers must answer false and -1 in that state.
TEST(SceneEffectHelpers, HoldsItemsAndArtLevelsWithoutACharacter) {
  const std::uint16_t ids[] = {1, 2};
  EXPECT_FALSE(HoldsItems(ids, 1));
  EXPECT_FALSE(HoldsItems(ids, 3));
  EXPECT_EQ(OwnArtLevel(5), -1);
}

}  // namespace
}  // namespace xv::test
