// Skill effects of the battle field: which effect an attack plays, what its end reports, the
// first strike, announced skills, the cell objects' shots and the animation counters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_commands.h"
#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "battle/my_image.h"
#include "support/battle/battle_kit.h"
#include "support/battle/recording_fighter_canvas.h"
#include "world/martial/lf_kf_manager.h"
#include "world/martial/status_show.h"

namespace xv {
namespace {

// The ownCharacterId port returns this id and the side 1 fighter carries it, which makes that
// fighter the player's.
constexpr std::int32_t kSkillOwnId = 700;
constexpr std::int32_t kSkillNpcId = 100000000 + 40001;

// An attribute record of art `art` whose effect class (byte 7) is `effectClass`.
KFAttrRecord SkillAttr(std::int32_t art, std::uint8_t effectClass) {
  KFAttrRecord r;
  // The art is stored lowest byte first: 1201 is 0x04B1, so Raw[0] is 0xB1 and Raw[1] is 0x04.
  for (int b = 0; b < 4; ++b) r.Raw[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(art >> (8 * b));
  r.Raw[7] = effectClass;
  return r;
}

// A laid-out field with the player (side 1, slot 0) and an NPC (side 2, slot 0), a catalogue
// without effect archives (every effect ends on its first frame) and the frame tick in hand.
class SkillEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetBattleCtrl();
    RecordedBattleCommands().clear();
    BattlePortSet().ownCharacterId = [] { return kSkillOwnId; };
    // The clock reads the member at each call, so a test moves time by changing tick.
    BattlePortSet().frameClockMs = [this] { return tick; };
    BattlePortSet().clearWeatherKind = [this] { ++weatherCleared; };
    SetBattleState(test::BattleStateBuilder({"......", "......", "......", "......", "......", "......"})
                       .Kind(3)
                       .Fighter(1, 0, kSkillOwnId, 1, 1, 2)
                       .Fighter(2, 0, kSkillNpcId, 2, 4, 3)
                       .Build());
    // S() dereferences the current battle state, so this and the counts below can run only after
    // SetBattleState.
    test::LayOutTestCells(S());
    S().Side1Count = 1;
    S().Side2Count = 1;
    auto kf = std::make_unique<TLF_KFManager>(std::vector<KFNameRecord>{}, std::vector<KFLearnRecord>{},
                                              std::vector<KFAttrRecord>{SkillAttr(1201, 10), SkillAttr(1202, 15),
                                                                        SkillAttr(1203, 3)});
    // The raw pointer is taken before the move, which hands ownership to the manager slot. It may
    // be used only until TearDown replaces the manager.
    catalogue = kf.get();
    SetKFManager(std::move(kf));
  }
  void TearDown() override {
    SetKFManager(nullptr);
    TROV_PureShow::FreeShow();
    TakeBattleState();
    ResetBattleCtrl();
  }
  TGU_Fight& S() { return *BattleState(); }
  // The art and slot the last started effect was registered with.
  std::pair<std::int64_t, std::int32_t> LastEffect() const {
    // Needs at least one registered effect: a count of 0 would turn index -1 into a huge one.
    const auto& e = catalogue->Registry()[static_cast<std::size_t>(catalogue->RegistryCount() - 1)];
    return {e.EffectId, e.Table};
  }

  test::RecordingBattlePorts ports;
  std::uint32_t tick = 1000000;
  int weatherCleared = 0;
  TLF_KFManager* catalogue = nullptr;
};

TEST_F(SkillEffects, TheEffectArtFollowsTheClassThenTheStateByte) {
  struct Case {
    int kind;
    std::int32_t art;
    std::uint8_t performing;
    std::int64_t effect;
  };
  // Arts 120101, 120201 and 120301 belong to records 1201, 1202 and 1203. Classes 10 and 15 pick
  // 801001 and 801401 whatever the side. Class 3 leaves the choice to Performing, where 172 and 4
  // pick the same two effects, but for side 1 only; otherwise the art itself is played.
  const Case cases[] = {
      {1, 120101, 3, 801001},  {1, 120201, 3, 801401},  {1, 120301, 172, 801001}, {1, 120301, 4, 801401},
      {1, 120301, 3, 120301},  {2, 120101, 3, 801001},  {2, 120201, 3, 801401},   {2, 120301, 4, 120301},
      {2, 120301, 172, 120301}};
  for (const Case& c : cases) {
    // Each case gets a fresh field. The test framework also runs SetUp before the body and
    // TearDown after it, so both must bear being called twice in a row.
    SetUp();
    Human& h = c.kind == 1 ? S().Side1[0] : S().Side2[0];
    h.ArtId = c.art;
    h.Performing = c.performing;
    BattleCtrl().StartFighterSkillEffect(c.kind, 0, 0, 0, 100, 100);
    EXPECT_EQ(LastEffect().first, c.effect) << c.kind << " " << c.art << " " << int(c.performing);
    // The second number keeps the sides apart: slot 0 is registered as 0 for side 1 and as 1000
    // for side 2.
    EXPECT_EQ(LastEffect().second, c.kind == 1 ? 0 : 1000);
    EXPECT_EQ(catalogue->DrawingFighterId, h.Id);
    TearDown();
  }
}

TEST_F(SkillEffects, TheEndOfAnEffectReportsByKindSideAndControl) {
  using Calls = std::vector<BattleCommandCall>;
  struct Case {
    int side;
    std::uint8_t battleKind;
    std::int32_t arg;
    std::int32_t fighterKind;
    std::uint8_t drives;
    bool ownUnit;
    Calls sent;
  };
  // In the expected 216, 242 and 246 commands the second number is 0 for the player and 1 for a
  // side 2 fighter. An NPC reports only while this client drives the NPCs, unless the player owns
  // the unit, as in the 38179 case. Kind 12 depends on the battle argument too: 9602 sends 242 and
  // 9604 sends 216.
  const Case cases[] = {
      {2, 5, 0, 44005, 1, false, {{244, 4, 0}}},
      {2, 5, 0, 44008, 1, false, {{216, 1, 0}, {242, 1, 0}}},
      {2, 5, 0, 41395, 1, false, {{244, 4, 0}}},
      {2, 3, 0, 40001, 1, false, {{216, 1, 0}}},
      {2, 8, 0, 44003, 1, false, {{246, 1, 0}}},
      {2, 3, 0, 40001, 0, false, {}},
      {2, 3, 0, 38179, 0, true, {{216, 1, 0}}},
      {1, 5, 0, kSkillOwnId, 0, false, {{216, 0, 0}, {242, 0, 0}}},
      {1, 8, 0, kSkillOwnId, 0, false, {{216, 0, 0}, {246, 0, 0}}},
      {1, 11, 0, kSkillOwnId, 0, false, {{242, 0, 0}}},
      {1, 15, 0, kSkillOwnId, 0, false, {{242, 0, 0}}},
      {1, 12, 9602, kSkillOwnId, 0, false, {{242, 0, 0}}},
      {1, 12, 9604, kSkillOwnId, 0, false, {{216, 0, 0}}},
  };
  for (const Case& c : cases) {
    SetUp();
    S().BattleKind = c.battleKind;
    S().BattleArg = c.arg;
    S().DrivesNpcs = c.drives;
    Human& h = c.side == 1 ? S().Side1[0] : S().Side2[0];
    h.Kind = c.fighterKind;
    h.OwnerId = c.ownUnit ? kSkillOwnId : 0;
    h.ArtId = 120301;
    h.ActionStage = 2;
    // Without archives the effect ends on its first frame, so this single call starts it, sends
    // the reports and moves the stage from 2 to 3.
    BattleCtrl().StartFighterSkillEffect(c.side, 0, 0, 0, 100, 100);
    // The whole list is compared, so the order of the commands counts and an extra one fails.
    // SetUp has emptied it for each case.
    EXPECT_EQ(RecordedBattleCommands(), c.sent) << c.side << " " << int(c.battleKind) << " " << c.fighterKind;
    EXPECT_EQ(h.ActionStage, 3);
    EXPECT_EQ(S().BlowReportOff, c.side == 1 && (c.battleKind == 11 || c.battleKind == 15) ? 1 : 0);  // no blow reports after it
    if (c.side == 1) { EXPECT_EQ(S().LastAttackArt, 120301); }
    TearDown();
  }
}

TEST_F(SkillEffects, TheFirstStrikeEndsThePlayersAttackWithoutAnEffect) {
  // The flag is used up by one attack. The stage still moves on to 3, but the command and the
  // LastAttackArt entry that this art otherwise leaves behind are missing.
  S().FirstStrike = 1;
  Human& self = S().Side1[0];
  self.ActionStage = 2;
  self.Performing = 3;
  self.ArtId = 120301;
  BattleCtrl().StartFighterSkillEffect(1, 0, 0, 0, 100, 100);
  EXPECT_EQ(S().FirstStrike, 0);
  EXPECT_EQ(self.ActionStage, 3);
  EXPECT_EQ(self.Performing, 0);
  EXPECT_TRUE(RecordedBattleCommands().empty());
  EXPECT_EQ(S().LastAttackArt, 0);
}

TEST_F(SkillEffects, TheLayerAdvancesAttacksAndClearsAnAnnouncementOnceShown) {
  test::RecordingFighterCanvas canvas;
  Human& self = S().Side1[0];
  // Stage 2 is what makes the layer play the attack; the NPC at stage 1 below has to stay as it
  // is.
  self.ActionStage = 2;
  self.ActionFrame = 5;
  self.ArtId = 120301;
  self.ClickCellX = 4;
  self.ClickCellY = 3;
  self.AnnouncedArt = 120301;
  self.AnnouncedText.Assign("abcd");
  self.AnnounceBytes = {1, 2};
  Human& npc = S().Side2[0];
  npc.ActionStage = 1;  // not yet in its blow: no effect
  BattleCtrl().DrawSkillEffects();
  EXPECT_EQ(self.ActionStage, 3);
  EXPECT_EQ(self.ActionFrame, 0);
  EXPECT_EQ(npc.ActionStage, 1);
  ASSERT_EQ(canvas.Texts(), std::vector<std::string>{"abcd"});
  const auto label = canvas.Of("label")[0];
  EXPECT_EQ(label.x, self.PixelX + S().ViewX + 130 - 16);
  EXPECT_EQ(label.y, self.PixelY + S().ViewY + 10);
  // Art, text and the second announce byte are all cleared after one drawing, or the label would
  // come back on the next frame.
  EXPECT_EQ(self.AnnouncedArt, 0);
  EXPECT_TRUE(self.AnnouncedText.View().empty());
  EXPECT_EQ(self.AnnounceBytes[1], 0);
  EXPECT_EQ(RecordedBattleCommands(), (std::vector<BattleCommandCall>{{216, 0, 0}}));
}

TEST_F(SkillEffects, CellObjectsShootOutsideTheHallKindsAndReportUnderControl) {
  struct Case {
    std::uint16_t objectKind;
    std::uint8_t battleKind;
    std::int64_t effect;
    bool shoots;
  };
  // The object kind picks the effect, and 45028 has none. 45027 shoots in battle kind 3 but not in
  // 11 or 13, so the battle kind can hold back an object that would otherwise shoot.
  const Case cases[] = {{45006, 3, 801401, true},  {45025, 3, 801401, true}, {45026, 3, 407301, true},
                        {45027, 3, 407201, true},  {45027, 11, 0, false},    {45027, 13, 0, false},
                        {45007, 15, 0, false},      {45028, 3, 0, false}};
  for (const Case& c : cases) {
    SetUp();
    S().BattleKind = c.battleKind;
    S().DrivesNpcs = 1;
    FieldObject& o = S().FieldObjects[2];
    o.InUse = 1;
    o.Kind = c.objectKind;
    o.AnchorRow = 1;
    o.AnchorCol = 1;
    // The first flag is the pending shot: it drops to 0 once the object has shot and stays 1 when
    // the shot is held back.
    o.Flags = {1, 4, 4};
    // A count from a message beyond the records: only the 1,501 records are visited.
    S().FieldObjectCount = 100000;
    const int before = catalogue->RegistryCount();
    BattleCtrl().DrawSkillEffects();
    if (c.shoots) {
      // 2002 is 2000 plus object index 2, apart from the fighters' 0 and 1000. The same index is
      // the last number of the 241 command.
      EXPECT_EQ(LastEffect(), std::make_pair(c.effect, 2002)) << c.objectKind;
      EXPECT_EQ(o.Flags[0], 0);
      EXPECT_EQ(RecordedBattleCommands(), (std::vector<BattleCommandCall>{{241, 5, 2}}));
    } else {
      EXPECT_EQ(catalogue->RegistryCount(), before) << c.objectKind << " " << int(c.battleKind);
      EXPECT_EQ(o.Flags[0], 1);
    }
    TearDown();
  }
}

TEST_F(SkillEffects, AnimationCountersStepOnTheFrameTick) {
  TGU& gu = BattleCtrl();
  gu.TwelvePictures[9] = std::make_unique<TMyImage>("x", MyImageArchives{});
  gu.TwelvePictures[10] = std::make_unique<TMyImage>("x", MyImageArchives{});
  S().PictureFlag1 = 1;
  S().PictureFlag2 = 1;
  S().BattleKind = 19;
  gu.AnimCounters[70] = 18;
  gu.AnimCounters[83] = 19;
  gu.TwentySecondFlag = 1;
  gu.TwentySecondStartMs = tick;
  gu.WeatherStartMs = tick;
  gu.StepAnimationCounters(tick);  // first step: every step time is far behind
  // With the first call this makes nine steps over 8 * 81 = 648 ms. Each is long enough to move
  // the fast counters by one, hence 9 in FastCounterA.
  for (int step = 0; step < 8; ++step) gu.StepAnimationCounters(tick += 81);
  EXPECT_EQ(gu.TwelvePictures[9]->Counter, 5);  // stays at 5 while its flag is set
  EXPECT_EQ(S().PictureFlag2, 0);              // cleared on reaching 5
  EXPECT_EQ(gu.TwelvePictures[10]->Counter, 5);
  EXPECT_EQ(gu.FastCounterA, 9);
  EXPECT_EQ(gu.AnimCounters[70], 0);   // 19, then back to 0 and held there
  // Nine steps from 19 give 1 on the first and 9 on the last.
  EXPECT_EQ(gu.AnimCounters[83], 9);   // 19 wraps to 1
  // Six values in a cycle: nine steps from 0 pass 5, return to 0 on the sixth and end on 3.
  EXPECT_EQ(gu.AnimCounters[68], 3);   // 0..5
  EXPECT_EQ(gu.SlowCounter, 3);        // 300 ms steps: at +0, +324, +648
  EXPECT_EQ(weatherCleared, 0);        // the weather stays for 3000 ms
  // The clock now stands 20648 ms after both start times, past the twenty seconds and the
  // weather's 3000 ms. Counter 83 falls to 0 together with the flag instead of stepping to 10.
  gu.StepAnimationCounters(tick += 20000);
  EXPECT_EQ(gu.TwentySecondFlag, 0);
  EXPECT_EQ(gu.AnimCounters[83], 0);
  EXPECT_EQ(weatherCleared, 1);
}

}  // namespace
}  // namespace xv
