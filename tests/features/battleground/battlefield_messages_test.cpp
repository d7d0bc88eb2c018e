// Message 252 against a small battle state: the roster, the records, fighters made from them,
// moves, hits and falls, structures' pictures, ground items and field effects; and the hero files.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "client/qe_stage.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "features/battleground/battlefield_data.h"
#include "features/battleground/battlefield_messages.h"
#include "features/battleground/battleground_ports.h"
#include "features/battleground/rov_warkind_19_form.h"
#include "fixture_writers/battlefield_bodies.h"
#include "support/battle/battle_kit.h"

namespace xv {
namespace {

using fixture::BattlefieldBody;

constexpr std::int32_t kOwn = 500, kOther = 600;

class BattlefieldMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetBattlefieldData();
    ResetBattlegroundPorts();
    ResetBattleCtrl();
    FreeBattlegroundPanel();
    BattlePortSet().ownCharacterId = [] { return kOwn; };
    BattlePortSet().frameClockMs = [this] { return now; };
    ports.mapId = 17001;
    BattlegroundPortSet().notice = [this](std::string_view text, int colour) {
      notices.push_back(std::string(text) + "/" + std::to_string(colour));
    };
    BattlegroundPortSet().structureNoticeMs = [this] { return noticeStamp; };
    BattlegroundPortSet().setStructureNoticeMs = [this](std::uint32_t ms) { noticeStamp = ms; };
    BattlegroundPortSet().setElementPicture = [this](int g, int e, std::string_view name) {
      pictures.push_back(std::to_string(g) + "," + std::to_string(e) + "=" + std::string(name));
    };
    BattlegroundPortSet().setElementState = [this](int g, int e, std::uint8_t s) {
      pictures.push_back(std::to_string(g) + "," + std::to_string(e) + " state " + std::to_string(s));
    };
    LoadBattlefieldBytes(&heroes, &notes);
    std::vector<std::string_view> rows(20, "....................");
    SetBattleState(test::BattleStateBuilder(rows).Kind(kBattlegroundKind).Build());
    test::LayOutTestCells(*BattleState());
    BattleState()->FighterCount = 250;
  }
  void TearDown() override {
    SetBattleState(nullptr);
    FreeBattlegroundPanel();
    ResetBattlegroundPorts();
    ResetBattleCtrl();
    ResetBattlefieldData();
  }
  void Send(const BattlefieldBody& body) { HandleBattlefieldMessage(ctrl, body.Body()); }
  // Two players on records 1 and 8 with fighters made (mode 7: no new battle).
  void StartTwo(std::int32_t otherHp = 50) {
    Send(BattlefieldBody(3).U8(3).U8(1).I32(kOwn).U8(4).U8(1).I32(kOther).U8(9));
    fixture::BlockA own;
    own.hero = 4;
    own.skillLevels = {1, 2, 3, 4, 5};
    fixture::BlockA other;
    other.hero = 9;
    other.team = 2;
    Send(BattlefieldBody(4).U8(7).Player(kOwn, own, 80, 100, 3, 4).Player(kOther, other, otherHp, 60, 10, 11));
  }

  test::RecordingBattlePorts ports;
  Tqe_StageCtrl ctrl;
  std::uint32_t now = 100000, noticeStamp = 0;
  std::vector<std::string> notices, pictures;
  const std::string heroes = fixture::HeroFileBytes(), notes = fixture::HeroNoteFileBytes();
};

TEST_F(BattlefieldMessagesTest, HeroFilesAreReadToTheirSizesAndNotesByNumber) {
  EXPECT_EQ(HeroName(4), "H4");
  EXPECT_EQ(HeroAttackReach(9), 2);
  EXPECT_EQ(HeroSkillLevel(4, 2, 3).SkillId, 4423);
  EXPECT_EQ(HeroSkillLevel(4, 2, 3).SecondReach, 3u);
  EXPECT_EQ(HeroNote(2, 3, 4), "N" + std::to_string(20 + 10 + 4));
  EXPECT_EQ(HeroNoteNumber(1020), "N1020");
  EXPECT_THROW(HeroNoteNumber(0), RangeError);
  EXPECT_THROW(HeroEntry(52), RangeError);
  // A longer file is read to its size; a short one keeps what came and ends the message.
  const std::string longer = heroes + "extra";
  EXPECT_NO_THROW(LoadBattlefieldBytes(&longer, nullptr));
  ResetBattlefieldData();
  const std::string shorter = fixture::HeroFileBytes(2);
  EXPECT_THROW(LoadBattlefieldBytes(&shorter, &notes), GameError);
  EXPECT_EQ(HeroName(2), "H2");
  EXPECT_EQ(HeroName(3), "");
  EXPECT_EQ(HeroNoteNumber(1), "") << "no note is read after a short hero file";
  LoadBattlefieldBytes(nullptr, &notes);
  EXPECT_EQ(HeroNoteNumber(1), "") << "without the hero file neither is read";
}

TEST_F(BattlefieldMessagesTest, BlockASkillLevelsAndTheRosterKinds) {
  fixture::BlockA a;
  a.skillLevels = {1, 2, 3, 4, 5};
  BattlefieldPlayer p;
  ApplyBlockA(p, fixture::BlockABytes(a));
  EXPECT_EQ(p.SkillLevels, (std::array<std::uint8_t, 5>{1, 2, 3, 4, 5}));
  // Kind 3 with both counts 0 changes nothing; with 7 and 7 fills all fourteen.
  Send(BattlefieldBody(3).U8(3).U8(0).U8(0));
  EXPECT_EQ(FirstFreeBattlefieldPlayer(), 1);
  BattlefieldBody full(3);
  full.U8(3).U8(7);
  for (int i = 1; i <= 7; ++i) full.I32(i).U8(1);
  full.U8(7);
  for (int i = 8; i <= 14; ++i) full.I32(i).U8(2);
  Send(full);
  EXPECT_EQ(FirstFreeBattlefieldPlayer(), 0);
  EXPECT_EQ(BattlefieldPlayerRecord(14).PlayerId, 14);
  // Kind 1 with every record taken drops the entry.
  Send(BattlefieldBody(3).U8(1).I32(99).U8(3));
  EXPECT_EQ(FindBattlefieldPlayer(99), 0);
  Send(BattlefieldBody(47));
  EXPECT_EQ(FirstFreeBattlefieldPlayer(), 1);
}

TEST_F(BattlefieldMessagesTest, FightersAreMadeFromTheRecordsOwnAlwaysSlotZero) {
  StartTwo(0);
  TGU_Fight& f = *BattleState();
  EXPECT_EQ(f.Side1[0].Id, kOwn);
  EXPECT_EQ(f.Side1[0].Battleground.Record, 1);
  EXPECT_EQ(f.Side1[0].ShortName.View(), HeroNames(4));
  EXPECT_EQ(f.Side1[0].CellY, 3);
  const int other = 1;
  EXPECT_EQ(f.Side1[other].Id, kOther);
  EXPECT_EQ(f.Side1[other].Battleground.Record, 8);
  EXPECT_EQ(f.Side1[other].Fallen, 1) << "no hit points: fallen at once";
  EXPECT_EQ(f.Side1[other].NpcValue2, HeroFigures(9));
}

TEST_F(BattlefieldMessagesTest, MovesHitsAndTheOwnFall) {
  StartTwo();
  TGU_Fight& f = *BattleState();
  Send(BattlefieldBody(22).Move(kOther, 10, 11, 12, 11).Move(kOwn, 3, 4, 5, 5));
  EXPECT_EQ(f.Side1[1].CellY, 12);
  EXPECT_EQ(f.Side1[0].CellY, 3) << "the own hero is not moved by the server";
  // Equal hit points set neither flag; a loss sets the hit flag and the record's hit points.
  Send(BattlefieldBody(8).I32(kOther).I32(50));
  EXPECT_EQ(f.Side1[1].HurtMark, 0);
  Send(BattlefieldBody(8).I32(kOther).I32(20));
  EXPECT_EQ(f.Side1[1].HurtMark, 1);
  EXPECT_EQ(BattlefieldPlayerRecord(8).HitPoints, 20);
  Send(BattlefieldBody(8).I32(kOther).I32(0));
  EXPECT_EQ(f.Side1[1].Fallen, 1);
  Send(BattlefieldBody(45).I32(kOwn));
  EXPECT_EQ(f.Side1[0].ResultText.Text.View(), "未命中"_gbk);
  Send(BattlefieldBody(48));
  EXPECT_EQ(f.Side1[0].Battleground.Watch, 1);
  EXPECT_EQ(f.SelfRole, 6);
  // A row past the grid ends the message.
  EXPECT_THROW(Send(BattlefieldBody(22).Move(kOther, 12, 11, 200, 1)), RangeError);
}

TEST_F(BattlefieldMessagesTest, StructuresLoseHitPointsChangePicturesAndFall) {
  CreateBattlegroundPanel();
  const std::int32_t tower = 100000000 + 3 * 100000 + 60328;
  Send(BattlefieldBody(35).I32(tower).U8(2).U8(5).U8(5).U8(1).U8(0).U8(3).I32(0).Raw(fixture::UnitHpBlock(900, 900)));
  TGU_Fight& f = *BattleState();
  ASSERT_EQ(f.Side2[3].Id, tower);
  EXPECT_EQ(BattleCtrl().SceneEffectIndex[1], 3);
  // Two losses within 10 s: one notice. A third of the hit points is the middle stage.
  Send(BattlefieldBody(8).I32(tower).I32(600));
  now += 5000;
  Send(BattlefieldBody(8).I32(tower).I32(300));
  EXPECT_EQ(notices, std::vector<std::string>{std::string("「总督府」遭受攻击！"_gbk) + "/1"});
  EXPECT_EQ(pictures, (std::vector<std::string>{"3,0=1700101", "3,0=1700102"}));
  pictures.clear();
  Send(BattlefieldBody(30).I32(tower));
  EXPECT_EQ(f.Side2[3].InUse, 0);
  EXPECT_EQ(BattleCtrl().SceneEffectIndex[1], -1);
  EXPECT_EQ(pictures, std::vector<std::string>{"3,0=1700103"});
  // A foreign id in the unit's entry changes nothing.
  Send(BattlefieldBody(30).I32(tower + 1));
}

TEST_F(BattlefieldMessagesTest, GateStagesByThirdsAndAFallKeepsThePictures) {
  TGU_Fight& f = *BattleState();
  f.Side2[2].Kind = 60329;
  f.Side2[2].MaxHp = 300;
  Trov_Warkind_19_Form::UpdateStructurePictures(2, 100, 0);
  ASSERT_EQ(pictures.size(), 10u);
  EXPECT_EQ(pictures[0], "2,2=1700216");
  EXPECT_EQ(pictures[9], "3,9=1700225");
  pictures.clear();
  Trov_Warkind_19_Form::UpdateStructurePictures(2, 0, 0);
  EXPECT_EQ(pictures.size(), 10u);
  EXPECT_EQ(pictures[0], "2,2 state 5");
  pictures.clear();
  Trov_Warkind_19_Form::UpdateStructurePictures(250, 0, 1);
  EXPECT_TRUE(pictures.empty()) << "fighters outside the table are refused";
}

TEST_F(BattlefieldMessagesTest, GroundItemsAndFieldEffects) {
  StartTwo();
  TGU_Fight& f = *BattleState();
  Send(BattlefieldBody(27).U16(41000).U16(7).U16(8).U8(2));
  EXPECT_EQ(f.Cell(7, 8).ObjectKind, 41000);
  Send(BattlefieldBody(28).I32(kOther).U16(41000).U16(7).U16(8));
  EXPECT_EQ(f.Cell(7, 8).ObjectKind, 0);
  EXPECT_TRUE(notices.empty()) << "another player's pick-up shows no notice";
  Send(BattlefieldBody(31).U16(4).U16(5).U16(4158).U8(1));
  Send(BattlefieldBody(31).U16(6).U16(7).U16(4254).U8(2));
  EXPECT_EQ(BattleCtrl().EffectSlots[4].Kind, 60269);
  EXPECT_EQ(BattleCtrl().EffectSlots[4].CellX, 6);
  Send(BattlefieldBody(39));
  EXPECT_EQ(BattleCtrl().EffectSlots[4].Kind, 0);
}

TEST_F(BattlefieldMessagesTest, PanelSkillsIconsAndCooldowns) {
  ports.mapId = 17128;
  Trov_Warkind_19_Form& panel = CreateBattlegroundPanel();
  StartTwo();
  EXPECT_EQ(panel.OwnRecord, 1);
  EXPECT_EQ(panel.Slot(2).SkillId, 4421);
  EXPECT_EQ(panel.Slot(2).IconName, "Dota3_" + std::to_string(4421 - 4146));
  EXPECT_EQ(panel.CommandMode, 0);
  EXPECT_TRUE(panel.HasPowerForSkill(1) == false);
  // A skill used: its cooldown runs; never used is ready regardless of cooldown.
  EXPECT_EQ(panel.Slot(1).LastUse, 0u);
  Send(BattlefieldBody(24).I32(kOwn).U16(4411).U16(1).U16(1).U16(2).U16(2));
  EXPECT_EQ(panel.Slot(1).LastUse, now);
  EXPECT_EQ(panel.CommandMode, 0) << "off the first maps the command stays";
  EXPECT_FALSE(panel.IsSkillReady(1));
  // On map 17004 no icon names are chosen.
  ports.mapId = 17004;
  panel.LoadHeroSkills();
  EXPECT_EQ(panel.Slot(1).Icon, -1);
  EXPECT_EQ(panel.Slot(1).IconName, "");
}

TEST_F(BattlefieldMessagesTest, ShortBodiesAndUnknownSubcommandsEndQuietly) {
  for (const std::string& body : {std::string("\x00", 1), std::string("\x01"), std::string("\x37"), std::string("\x05\x01")})
    if (body[0] == 5)
      EXPECT_THROW(HandleBattlefieldMessage(ctrl, body), RangeError);
    else
      EXPECT_NO_THROW(HandleBattlefieldMessage(ctrl, body));
}

}  // namespace
}  // namespace xv
