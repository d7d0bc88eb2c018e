// The NPC service effects through the whole scene: a pack with one NPC per effect kind is
// loaded, an NPC's event is fired as a click on it fires it, and the scene runs the effect;
// each case gives the kind's Param and Param2 and the character's state, and expects the
// notices, the windows opened with their values, the messages queued and whether the effect
// still waits.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "core/npc_table.h"
#include "core/text_tables_chat.h"
#include "features/economy/escort.h"
#include "features/npc_services/npc_service_windows.h"
#include "features/npc_services/npc_services.h"
#include "features/shop/shop_messages.h"
#include "screens/qe_note_form.h"
#include "support/client/sent_records.h"
#include "support/resources/resource_scope.h"
#include "support/world/service_npc_pack.h"
#include "ui/window_registry.h"
#include "platform/cursor.h"
#include "ui/qe_cursor.h"
#include "ui/game_clock.h"
#include "windows/ods_study_wugon.h"
#include "world/characters/qe_group.h"
#include "world/characters/qe_npc.h"
#include "world/characters/world_population.h"
#include "world/events/vex_event_pack.h"
#include "world/events/vex_obj_array.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

constexpr std::uint32_t kPackOwnId = 1000;
constexpr std::uint16_t kDefaultNpcId = 20001;
constexpr std::size_t kFaintStatusIndex = 9;  // the unconscious counter among the status values

std::string PackHexOf(const Bytes& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : bytes) {
    out += kDigits[static_cast<std::uint8_t>(c) >> 4];
    out += kDigits[static_cast<std::uint8_t>(c) & 15];
  }
  return out;
}

class NpcServicePackTest : public WorldTest {
 protected:
  NpcServicePackTest() { buildWorld = false; }
  void SetUp() override {
    WorldTest::SetUp();
    StageCtrl()->EnterStage(kStageLogin);
    CreateSceneCtrl().CreateWorld(kOwnId);
    // An id outside the reserved 71..400.
    StageCtrl()->OwnId = kPackOwnId;
    OwnRole().SetOwnId(kPackOwnId);
    RegisterNpcServiceEffects();
    RegisterShopEffect();
    RegisterStudyWindow();
    RegisterServiceWindowStandIns();
    NpcServicePorts& p = NpcServicePortSet();
    p.note = [this](std::string_view text, std::uint8_t) { notes.emplace_back(text); };
    p.startMiniGame = [this](std::int32_t game) { games.push_back(game); };
    StageCtrl()->Commute().ClearSendQueues();
  }
  void TearDown() override {
    ClearRegisteredWindows();
    StandInOpens().clear();
    NpcServicePortSet() = {};
    WorldTest::TearDown();
  }
  // The pack with the kind's parameters loaded, its NPC placed under `npcId`, clicked and run;
  // true while the effect waits.
  bool Fire(std::uint8_t kind, std::int32_t param, std::int32_t param2, std::uint16_t npcId = kDefaultNpcId) {
    const EventPackBuilder pack = ServiceNpcPack({{kind, param, param2}});
    EXPECT_TRUE(SceneObjects()->ReadObjectsBlock(pack.ObjectsBlock()));
    EXPECT_TRUE(EventPack()->ReadEventsBlock(pack.EventsBlock()));
    const std::uint16_t slot = ServiceNpcSlot(kind);
    if (NpcManager()->FindByNumber(slot) == nullptr) NpcManager()->AddNPC(slot, npcId, "Keeper");
    NpcManager()->FindByNumber(slot)->Id = npcId;
    Scene().ClearEffects();
    EventPack()->Waiting = false;
    EXPECT_TRUE(EventPack()->Happen(slot, EventActor{slot, 0}));
    Scene().RunEffect();
    return Scene().EffectRunning != 0;
  }
  // The messages queued, but the position the study effect's halt reports (07 01).
  std::vector<std::string> SentHex() {
    std::vector<std::string> out;
    for (const Bytes& b : TakeSent(StageCtrl()->Commute()))
      if (b.substr(0, 2) != "\x07\x01") out.push_back(PackHexOf(b));
    return out;
  }

  ResourceScope scope;
  std::vector<Bytes> notes;
  std::vector<std::int32_t> games;
};

TEST_F(NpcServicePackTest, EachKindsNpcRunsItsServiceThroughTheScene) {
  using W = RegisteredWindow;
  struct Case {
    std::uint8_t kind;
    std::int32_t param, param2;
    std::function<void(Tqe_Role&)> state;
    Bytes note;
    std::vector<std::string> sentPrefixes;  // each message's first bytes, in hex
    std::int32_t game;                      // -1: none started
    std::vector<StandInOpen> opened;
    bool waits;
  } const cases[] = {
      // The shop asks for its service's stock and waits for the shop window.
      {10, 5, 0, nullptr, {}, {"090500"}, -1, {}, true},
      {10, 5, 0, [](Tqe_Role& r) { r.SetOwnId(200); }, {}, {}, -1, {}, false},
      // Study: an unconscious character is told so.
      {15, 0, 0, [](Tqe_Role& r) { r.Status[kFaintStatusIndex] = 3; }, GbkString<"昏迷中......">(), {}, -1, {}, false},
      // The jigsaw and the other games: busy, then the game; a refusal names the factions.
      {18, 24, 0, nullptr, {}, {"240502"}, 24, {}, true},
      {18, 1, 0, nullptr, {}, {}, -1, {}, false},
      {18, 8, 0, nullptr, GbkString<"你不是">() + Bytes(SectName(33)) + GbkString<"弟子">(), {}, -1, {}, false},
      {26, 5, 0, nullptr, {}, {"240502"}, 4, {}, true},
      // Kind 19 rows: a refusal, a waiting window and a window opened with its values.
      {19, 84, 0, nullptr, GbkString<"你不是组织成员">(), {}, -1, {}, false},
      {19, 99, 0, nullptr, {}, {}, -1, {{W::SelectNumber, 0, 0}}, true},
      {19, 152, 0, nullptr, {}, {}, -1, {{W::StrongBox, 3, 0}}, false},
      {19, 20, 0, [](Tqe_Role& r) { r.Spouse = 9; }, GbkString<"你已婚">(), {}, -1, {}, false},
      // Practice: the notice, and the scene tick ends it.
      {20, 3, 0, nullptr, GbkString<"修练中........">(), {}, -1, {}, true},
      {25, 0, 0, nullptr, {}, {"7D01"}, -1, {}, true},
      {27, 12, 30, nullptr, {}, {}, -1, {}, true},
      {27, 5, 4, nullptr, {}, {}, -1, {{W::CartTicket, 4, 0}}, false},
      {27, 1, 0, [](Tqe_Role& r) { r.SetOwnId(300); }, {}, {}, -1, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.param) + "/" + std::to_string(c.param2));
    StageCtrl()->OwnId = kPackOwnId;
    OwnRole().SetOwnId(kPackOwnId);
    OwnRole().Status[kFaintStatusIndex] = 0;
    OwnRole().Spouse = 0;
    if (c.state) {
      c.state(OwnRole());
      StageCtrl()->OwnId = OwnRole().OwnId;
    }
    notes.clear();
    games.clear();
    StandInOpens().clear();
    const bool waits = Fire(c.kind, c.param, c.param2);
    EXPECT_EQ(waits, c.waits);
    EXPECT_EQ(notes, c.note.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{c.note});
    const std::vector<std::string> sent = SentHex();
    ASSERT_EQ(sent.size(), c.sentPrefixes.size());
    for (std::size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(sent[i].substr(0, c.sentPrefixes[i].size()), c.sentPrefixes[i]);
    EXPECT_EQ(games, c.game < 0 ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{c.game});
    ASSERT_EQ(StandInOpens().size(), c.opened.size());
    for (std::size_t i = 0; i < c.opened.size(); ++i) {
      EXPECT_EQ(StandInOpens()[i].which, c.opened[i].which);
      EXPECT_EQ(StandInOpens()[i].a, c.opened[i].a);
      EXPECT_EQ(StandInOpens()[i].b, c.opened[i].b);
    }
    ClearRegisteredWindows();
    RegisterStudyWindow();
    RegisterServiceWindowStandIns();
  }
}

// The reading master offers reading alone; a second study effect while the window is open ends
// without another window or request.
TEST_F(NpcServicePackTest, TheStudyWindowOpensOnceWithTheNpcsArts) {
  EXPECT_FALSE(Fire(15, 0, 0, 39032));
  auto* study = dynamic_cast<TOds_StudyWugon*>(WindowInstance(RegisteredWindow::StudyArts));
  ASSERT_NE(study, nullptr);
  EXPECT_EQ(study->ArtNames, std::vector<Bytes>{GbkString<"读书识字">()});
  EXPECT_EQ(study->NpcId, 39032);
  EXPECT_TRUE(study->Visible);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"240502"});
  EXPECT_FALSE(Fire(15, 0, 0, 39032));
  EXPECT_EQ(WindowInstance(RegisteredWindow::StudyArts), study);
  EXPECT_TRUE(SentHex().empty());
}

// The book of recorded arts (190/1): each id is offered up to level 100 in the book mode; a book
// without an id only says so; a stray last byte is left out; an open study window takes no book.
TEST_F(NpcServicePackTest, TheRecordedArtsBookOpensTheStudyWindowInItsBookMode) {
  const Bytes empty = GbkString<"未记录武功无法开启抄本">();
  OpenRecordedArtsBook({});
  OpenRecordedArtsBook(Bytes("\x07", 1));
  EXPECT_EQ(notes, (std::vector<Bytes>{empty, empty}));
  EXPECT_EQ(WindowInstance(RegisteredWindow::StudyArts), nullptr);
  EXPECT_TRUE(SentHex().empty());
  notes.clear();
  OpenRecordedArtsBook(Bytes("\x03\x04\xB6\x04\x09", 5));
  auto* study = dynamic_cast<TOds_StudyWugon*>(WindowInstance(RegisteredWindow::StudyArts));
  ASSERT_NE(study, nullptr);
  EXPECT_EQ(study->ArtIds, (std::vector<std::int32_t>{1027, 1206}));
  EXPECT_EQ(study->ArtLevels, (std::vector<std::int32_t>{100, 100}));
  EXPECT_EQ(study->Mode, 2);
  EXPECT_TRUE(study->Visible);
  EXPECT_TRUE(notes.empty());
  EXPECT_EQ(SentHex(), std::vector<std::string>{"240502"});
  OpenRecordedArtsBook(Bytes("\x03\x04", 2));
  EXPECT_EQ(study->ArtIds.size(), 2u);
  EXPECT_TRUE(SentHex().empty());
  // The empty book's notice comes with a study window open too.
  OpenRecordedArtsBook({});
  EXPECT_EQ(notes, std::vector<Bytes>{empty});
}

// Service 37's fifth variant ends its own effect and drops the next one unrun.
TEST_F(NpcServicePackTest, TheFifthVariantOfService37DropsTheNextEffect) {
  EventPackBuilder pack = ServiceNpcPack({{27, 37, 5}});
  TVex_Effect next;
  next.Kind = 25;  // would ask for the dice table
  const std::int32_t nextEffect = pack.AddEffect(next);
  ASSERT_TRUE(SceneObjects()->ReadObjectsBlock(pack.ObjectsBlock()));
  ASSERT_TRUE(EventPack()->ReadEventsBlock(pack.EventsBlock()));
  const std::uint16_t slot = ServiceNpcSlot(27);
  NpcManager()->AddNPC(slot, kDefaultNpcId, "Keeper");
  ASSERT_TRUE(EventPack()->Happen(slot, EventActor{slot, 0}));
  Scene().AddEffect(EventActor{slot, 0}) = *EventPack()->EffectAt(nextEffect);
  ASSERT_EQ(Scene().EffCount, 2);
  Scene().RunEffect();
  EXPECT_EQ(Scene().EffCount, 0);
  EXPECT_EQ(Scene().EffectRunning, 0);
  EXPECT_TRUE(SentHex().empty());
}


// A campaign's seed comes from the scene's generator.
TEST_F(NpcServicePackTest, ACampaignsSeedIsTheScenesRandomNumber) {
  StageCtrl()->HunterValue = 1200;  // online for more than 25 hours
  Scene().SetRandomSource([](std::uint32_t n) { return n - 1; });
  EXPECT_FALSE(Fire(19, 125, 0));
  const std::vector<std::string> sent = SentHex();
  ASSERT_EQ(sent.size(), 1u);
  // 0x30, opponent 0, 1 1 0, kind 15, 0 0, battle 999911, seed 113465535.
  EXPECT_EQ(sent[0].substr(0, 38), "30000000000101000F0000E7410F00BF58C306");
}


// Service 12 of kind 27 counts Param2 seconds down on the cursor of slot 53 in target mode;
// kind 20 loads the practice cursor of its Param into kind 15. Both wait for the scene tick.
TEST_F(NpcServicePackTest, TheTimedPracticesArmTheCursorAndTheSceneTick) {
  SetGameCursor(std::make_unique<Tqe_Cursor>(std::make_unique<platform::NullCursorDevice>()));
  EXPECT_TRUE(Fire(27, 12, 30));
  EXPECT_EQ(GameCursor()->TimedDuration, 30000);
  EXPECT_EQ(GameCursor()->Kind, 53);
  EXPECT_TRUE(GameCursor()->TargetMode);
  EXPECT_EQ(Scene().TimedActionOn, 1);
  EXPECT_EQ(Scene().TimedActionTick, FrameClock);
  GameCursor()->SetTargetMode(false);
  EXPECT_TRUE(Fire(20, 4, 0));
  EXPECT_EQ(GameCursor()->Kind, 15);
  EXPECT_TRUE(GameCursor()->TargetMode);
  EXPECT_EQ(notes, std::vector<Bytes>{GbkString<"修练中........">()});
  SetGameCursor(nullptr);
}


// Service 217 signs up a group of seven: the leader and six members.
TEST_F(NpcServicePackTest, AGroupOfFiveMembersIsShortOfSeven) {
  StageCtrl()->HunterValue = 576;
  Tqe_GroupManager& groups = *GroupManager();
  ASSERT_GE(groups.AddGroup(kPackOwnId, "team"), 0);
  groups.OwnGroup = kPackOwnId;
  groups.OwnGroupOf()->MemberCount = 5;
  EXPECT_FALSE(Fire(19, 217, 0));
  groups.OwnGroupOf()->MemberCount = 6;
  EXPECT_FALSE(Fire(19, 217, 0));
  EXPECT_EQ(notes, (std::vector<Bytes>{GbkString<"组队人数未满七人">(), GbkString<"你身上没有此活动物品">()}));
  EXPECT_TRUE(SentHex().empty());
}


// The jail keeper's list is the jail of his sect, asked for at once; a keeper of a sect without
// a jail opens the list without asking.
TEST_F(NpcServicePackTest, TheJailListIsTheKeepersSectsJail) {
  ResetNpcTables();
  NpcTable[1] = {};
  NpcTable[1].id = 30001;
  NpcTable[1].sect = 12;
  NpcTable[2] = {};
  NpcTable[2].id = 30002;
  NpcTable[2].sect = 17;
  NpcCount = 2;
  EXPECT_FALSE(Fire(19, 34, 0, 30001));
  EXPECT_FALSE(Fire(19, 32, 0, 30002));
  ASSERT_EQ(StandInOpens().size(), 2u);
  EXPECT_EQ(StandInOpens()[0].which, RegisteredWindow::JailList);
  EXPECT_EQ(StandInOpens()[0].a, 2);
  EXPECT_EQ(StandInOpens()[0].b, 4103);
  EXPECT_EQ(StandInOpens()[1].a, 0);
  EXPECT_EQ(StandInOpens()[1].b, -1);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"8B010710"});
  ResetNpcTables();
}

// The agency's consign and receive services count once each against the rate limit: five
// receive requests in one moment go out, the sixth ends without a word.
TEST_F(NpcServicePackTest, TheEscortServicesCountOnceAgainstTheRateLimit) {
  RegisterEscort();
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(Fire(19, 5, 0));
  EXPECT_EQ(SentHex(), std::vector<std::string>(5, "3E"));
  EXPECT_TRUE(notes.empty());
  DiscardEscort();
}

// Service 222 weighs the whole combat experience, the count of its high part included.
TEST_F(NpcServicePackTest, TheTeamContestReadsTheWholeCombatExperience) {
  StageCtrl()->HunterValue = 1200;
  StageCtrl()->CombatExpHigh = 1;
  OwnRole().Experience = 0;
  OwnRole().Money = 50000;
  EXPECT_FALSE(Fire(19, 222, 0));
  EXPECT_TRUE(notes.empty());
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31B601"});
  StageCtrl()->CombatExpHigh = 0;
  OwnRole().Experience = 4999999;
  EXPECT_FALSE(Fire(19, 222, 0));
  EXPECT_EQ(notes, std::vector<Bytes>{GbkString<"实战不足500万">()});
  EXPECT_TRUE(SentHex().empty());
}

}  // namespace
}  // namespace xv::test
