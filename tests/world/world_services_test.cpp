#include <array>
#include <vector>

#include "core/errors.h"
#include "screens/qe_control_form.h"
#include "screens/screen_hooks.h"
#include "support/world/world_entry_writer.h"
#include "world/characters/qe_npc.h"
#include "world/scene/scene_effects.h"
#include "world/world_services.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

class WorldServicesTest : public WorldTest {
 protected:
  WorldServicesTest() { buildWorld = false; }
  void SetUp() override {
    WorldTest::SetUp();
    RegisterWorldServices();
  }
  void TearDown() override {
    ResetMapChangeStepActions();
    WorldTest::TearDown();
  }
  void EnterWorld() { BuildStagePart(*StageCtrl(), StagePart::WorldScene); }
  void LeaveWorld() {
    const std::array<StagePart, 1> parts = {StagePart::WorldScene};
    LeaveStageParts(*StageCtrl(), parts);
  }
};

TEST_F(WorldServicesTest, TheStagePartBuildsTheWorldAndFreesIt) {
  EXPECT_EQ(SceneCtrl(), nullptr);
  EnterWorld();
  ASSERT_NE(SceneCtrl(), nullptr);
  ASSERT_NE(ManManager(), nullptr);
  ASSERT_NE(Role(), nullptr);
  ASSERT_NE(PlayerManager(), nullptr);
  EXPECT_EQ(ManManager()->ManAt(0), ManManager()->OwnMan);
  EXPECT_EQ(ManManager()->OwnMan->Id, static_cast<std::int32_t>(kOwnId));
  EXPECT_EQ(Role()->OwnId, kOwnId);
  LeaveWorld();
  EXPECT_EQ(SceneCtrl(), nullptr);
  EXPECT_EQ(ManManager(), nullptr);
  EXPECT_EQ(Role(), nullptr);
  EXPECT_EQ(PlayerManager(), nullptr);
}

TEST_F(WorldServicesTest, WorldEntryThroughTheHooks) {
  EnterWorld();
  StageServices& s = Services();
  s.setSceneClock(96 * 3 + 8 * 2);
  EXPECT_EQ(SceneCtrl()->DoubleHour, 2);
  s.readOwnFigureBlock(FigureBlock(kOwnId, "Hero", "Nick", 1305, 1200, 900));
  EXPECT_EQ(s.ownMapId(), 1305);  // the map the world entry then enters
  WorldEntryWriter w;
  w.Tail8(1, 1);  // a game master
  s.applyWorldEntryRecord(w.Body());
  EXPECT_TRUE(s.gameMasterFlag());
  s.changeScene(s.ownMapId());
  EXPECT_TRUE(s.sceneLoading());
  EXPECT_EQ(SceneCtrl()->MapId, 1305);
  SceneCtrl()->SceneKind = 3;
  EXPECT_EQ(CurrentSceneMode(), 3);
  SceneCtrl()->SceneKind = kSceneTileMap;
  EXPECT_EQ(s.ownMapId(), 1305);
  EXPECT_EQ(s.ownName(), "Hero");
  EXPECT_EQ(s.ownPosition(), std::make_pair(1200, 900));
  EXPECT_EQ(s.ownDirection(), 4);
  s.clearSceneLoading();
  EXPECT_FALSE(s.sceneLoading());
  s.regroupMapGroups();
  EXPECT_FALSE(s.ownOutsideOwnGroup());
  Role()->WalkedDistance = 1000.0f;
  s.settleOwnAfterMapEntry();
  EXPECT_EQ(Role()->WalkedDistance, 750.0f);
  ManManager()->SelectedIndex = 3;
  s.clearSelectedCharacter();
  EXPECT_EQ(ManManager()->SelectedIndex, -1);
  s.sceneTick();
  s.drawScene();
  s.afterDrawScene();
  // Double-hour 2 at its first step on a lit map: the tint blended from the previous hour.
  EXPECT_EQ(s.sceneTint(), 0x0024);
}

TEST_F(WorldServicesTest, BadInputThroughTheHooksEndsAsAnError) {
  StageServices& s = Services();
  // Without a world the hooks that act on it refuse; the questions answer "no".
  EXPECT_THROW(s.readOwnFigureBlock(FigureBlock(1, "a", "", 1, 0, 0)), GameError);
  EXPECT_THROW(s.applyWorldEntryRecord(WorldEntryWriter().Body()), GameError);
  EXPECT_THROW(s.setSceneClock(1), GameError);
  EXPECT_FALSE(s.sceneLoading());
  EXPECT_EQ(s.ownMapId(), 0);
  EXPECT_EQ(s.ownName(), "");
  s.sceneTick();
  s.clearSelectedCharacter();

  EnterWorld();
  s.setSceneClock(96 * 4);
  s.setSceneClock(0x80000000u);  // logged; the clock stays
  EXPECT_EQ(SceneCtrl()->GameDay, 4);
  EXPECT_THROW(s.changeScene(70000), RangeError);
  EXPECT_THROW(s.changeScene(-1), RangeError);
  EXPECT_FALSE(s.sceneLoading());
  EXPECT_THROW(s.applyWorldEntryRecord("\x01"), RangeError);
}

}  // namespace
}  // namespace xv::test

namespace xv::test {
namespace {

// The resume hooks of the world: nothing it knows of runs, so there is nothing to resume; a
// resumed map action or life skill puts the own character back to work, another activity not.
TEST_F(WorldServicesTest, AMapChangeStepRunsTheActionSetForItWhateverTheWiringOrder) {
  std::vector<std::int32_t> left;
  SetMapChangeStepAction(OwnMapChangeStep::LeaveBattleground,
                         [&left](const OwnMapChange& change) { left.push_back(change.mapId); });
  RegisterWorldServices();  // filled again after the layers above: their actions stay
  OwnMapChange change;
  change.mapId = 1305;
  Services().ownMapChangeStep(OwnMapChangeStep::EnterBattleground, change);
  Services().ownMapChangeStep(OwnMapChangeStep::LeaveBattleground, change);
  EXPECT_EQ(left, std::vector<std::int32_t>{1305});
  SetMapChangeStepAction(OwnMapChangeStep::LeaveBattleground, {});
  Services().ownMapChangeStep(OwnMapChangeStep::LeaveBattleground, change);
  EXPECT_EQ(left.size(), 1u);
  EXPECT_THROW(SetMapChangeStepAction(static_cast<OwnMapChangeStep>(200), {}), RangeError);
}

TEST_F(WorldServicesTest, TheResumeHooksReadAndSetTheOwnWork) {
  EnterWorld();
  ASSERT_NE(Role(), nullptr);
  OwnRole().WorkStep = 5;
  EXPECT_FALSE(Services().findActivityToResume()) << "working, but in no action state the world knows";
  struct Case {
    std::uint8_t type;
    std::uint8_t workStep;
  };
  for (const Case& c : {Case{3, 2}, Case{6, 2}, Case{8, 2}, Case{7, 9}, Case{1, 9}}) {
    OwnRole().WorkStep = 9;
    ResumeActivityRecord r;
    r.Type = c.type;
    Services().resumeActivity(r);
    EXPECT_EQ(OwnRole().WorkStep, c.workStep) << int{c.type};
  }
}

// A scene's effect 35 with parameter 680 plays the martial-art burst on the own man; the race
// hooks read the own character's race state.
TEST_F(WorldServicesTest, TheBurstPortAndTheRaceHooksReachTheOwnCharacter) {
  EnterWorld();
  ASSERT_NE(Role(), nullptr);
  SceneEffectPortSet().loadArtPictures();
  EXPECT_EQ(Own().ActivityShown, 1);
  EXPECT_NE(Own().BurstPictures, nullptr);
  const CharacterHooks& h = TheCharacterHooks();
  EXPECT_FALSE(h.ownRacing());
  OwnRole().Race.InRace = 1;
  OwnRole().Race.Speed = 8;
  OwnRole().Race.Entries[3] = {4321, 0, 5};
  EXPECT_TRUE(h.ownRacing());
  EXPECT_EQ(h.ownRaceSpeed(), 8);
  EXPECT_EQ(h.raceHorseKind(4321), 5);
  EXPECT_EQ(h.raceHorseKind(4322), -1);
  EXPECT_EQ(h.raceHorseKind(0), -1) << "an empty entry names nobody";
}

// The NPC selection reads the own character's block on the dungeon switches' messages, which
// ends when the own character enters map 17347 or a battleground.
// The control bar reads the character window's state texts, the pregnancy and what spares chat
// its water from the own character.
TEST_F(WorldServicesTest, TheControlBarReadsTheOwnStateTextsAndWaterFlags) {
  EnterWorld();
  const auto own = [] { return ControlFormServices().own(); };
  ASSERT_TRUE(own().has_value());
  EXPECT_FALSE(own()->pregnant);
  EXPECT_FALSE(own()->waterExempt);
  EXPECT_FALSE(own()->noThirst);
  Tqe_Role& role = *Role();
  role.Sheet.PlainAntidote = "A";
  role.Sheet.ItemAntidote = "B";
  role.Sheet.PregnancyStart = 45000.5;
  EXPECT_EQ(own()->stateText1, "A");
  EXPECT_EQ(own()->stateText2, "B");
  EXPECT_TRUE(own()->pregnant);
  role.Recovery.Drink = 1;
  EXPECT_TRUE(own()->waterExempt);
  role.Recovery.Drink = 0;
  role.Recovery.FoodAndDrink = 1;
  EXPECT_TRUE(own()->waterExempt);
  ManManager()->OwnMan->TimedEffectKind = 2;
  EXPECT_TRUE(own()->noThirst);
}

TEST_F(WorldServicesTest, TheDungeonMessageBlockIsReadAndEndsWithTheMapFlag) {
  EnterWorld();
  ASSERT_NE(Role(), nullptr);
  EXPECT_FALSE(TheNpcHooks().dungeonMessagesBlocked());
  OwnRole().Helpers.DungeonMessageBlock = 1;
  EXPECT_TRUE(TheNpcHooks().dungeonMessagesBlocked());
  Services().ownMapChangeStep(OwnMapChangeStep::SpecialLook, OwnMapChange{});
  EXPECT_TRUE(TheNpcHooks().dungeonMessagesBlocked());
  Services().ownMapChangeStep(OwnMapChangeStep::ClearOwnMapFlag, OwnMapChange{});
  EXPECT_FALSE(TheNpcHooks().dungeonMessagesBlocked());
}

}  // namespace
}  // namespace xv::test
