// Whether the player may carry out a command, and what he is told when not: one table of
// battle situations and commands.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_actions.h"
#include "battle/gu_fight.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/text_tables_martial.h"
#include "support/battle/battle_kit.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

// Allow means CanDoAction returns true; Silent and Note both mean false. Allow and Silent also
// demand that no port call was recorded, while Note demands exactly one, carrying the row's text.
enum class Answer { Allow, Silent, Note };

struct CheckCase {
  const char* what;
  int command;
  // Runs on a state already prepared by FitPlayer, so it changes just the fields that matter to
  // the row. An empty setup, as for commands 21 and 26, means the prepared state itself already
  // leads to the answer.
  std::function<void(TGU_Fight&, Tqe_Role&)> setup;
  Answer answer;
  // GBK text without the "note " prefix, which the test adds. Rows that answer Allow or Silent
  // leave it empty.
  std::string_view note = {};
};

// Every list holds one art and the player is fit: only the case's own setting refuses.
void FitPlayer(TGU_Fight& f, Tqe_Role& role) {
  // Starts at 1 and stops before kCommandCodes, so entry 0 keeps whatever the builder gave it. The
  // rows about missing arts set one Count back to 0.
  for (int k = 1; k < kCommandCodes; ++k) {
    f.Button(k).Count = 1;
    f.Button(k).Art(1).ArtId = 1001;
  }
  // The exception to the rule above: list 27 keeps its Count of 1 but its first art is blank
  // again.
  f.Button(27).Art(1) = {};
  // Full values keep the spirit and vigor checks quiet. The rows then step just under a limit:
  // vigor 19 where 20 is needed, or spirit 115 of 700, where a sixth is about 116.7.
  role.Jing = role.MaxJing = role.Shen = role.MaxShen = 100;
  // Inner force is held twice: here on the role and as Mp on the fighter. The kind 11 rows empty
  // Mp, the lightness row lowers this one to 4, so both need a sufficient start.
  role.InnerForce = 100;
  f.Side1[0].Hp = 100;
  f.Side1[0].Mp = 100;
}

// Several rows set two causes at once to pin down which one answers: a spectator with a puppet
// gets the spectator text, coma wins over confusion, and a fracture of 151 replaces the text for
// sealed points. The pair 151 and 150 marks the fracture limit, with 150 still allowed. Reordering
// the checks in CanDoAction therefore shows up here as a wrong text, even where the answer stays a
// refusal.
const std::vector<CheckCase>& CheckCases() {
  // Built once, on the first call. Sharing it is harmless because the setups capture nothing and
  // act just on the state and role passed to them.
  static const std::vector<CheckCase> cases = {
      {"a spectator, before anything else", 1, [](TGU_Fight& f, Tqe_Role&) { f.SelfRole = 6; f.PuppetItem = 58603; },
       Answer::Note, "观战中无法使用"_gbk},
      {"a clay puppet closes the art commands", 5, [](TGU_Fight& f, Tqe_Role&) { f.PuppetItem = 58603; }, Answer::Note,
       "绝学泥偶效用仍在,不得使用此指令"_gbk},
      {"the puppet leaves the attack", 3, [](TGU_Fight& f, Tqe_Role&) { f.PuppetItem = 58603; }, Answer::Allow},
      {"decided battle", 2,
       [](TGU_Fight& f, Tqe_Role&) { f.BattleLimits[0][kOutcomeRuleOffset] = 1; f.OutcomeCode = 1; f.Side1[0].Hp = 1; },
       Answer::Note, "胜败已定,无法使用此功能"_gbk},
      {"a special item allows everything", 21, [](TGU_Fight& f, Tqe_Role&) { f.Side1[0].UseItem = 30004; },
       Answer::Allow},
      {"the kind-5 roles skip the checks", 3,
       [](TGU_Fight& f, Tqe_Role& r) { f.BattleKind = 5; f.Side1[0].Kind5Role = 2; r.InnerForce = 0; }, Answer::Allow},
      {"kind 11, a class-3 troop attacking", 3,
       [](TGU_Fight& f, Tqe_Role&) { f.BattleKind = 11; f.Side1[0].TroopType = 25; f.Side1[0].Mp = 0; }, Answer::Note,
       "只有攻击型,防御型角色可以使用"_gbk},
      {"kind 11, without force", 4,
       [](TGU_Fight& f, Tqe_Role&) { f.BattleKind = 11; f.Side1[0].TroopType = 28; f.Side1[0].Mp = 0; }, Answer::Note,
       "内力不足,无法使用"_gbk},
      {"kind 13, a medical troop's medicine with 10 force", 6,
       [](TGU_Fight& f, Tqe_Role&) { f.BattleKind = 13; f.Side1[0].TroopType = 11; f.Side1[0].Mp = 10; }, Answer::Allow},
      {"kind 13, no unique arts", 27, [](TGU_Fight& f, Tqe_Role&) { f.BattleKind = 13; }, Answer::Note,
       "无法使用绝学"_gbk},
      {"kind 14 / 211400 closes the attack", 2, [](TGU_Fight& f, Tqe_Role&) { f.BattleKind = 14; f.BattleArg = 211400; },
       Answer::Silent},
      {"the battleground passes with empty lists", 3,
       [](TGU_Fight& f, Tqe_Role& r) { f.BattleKind = 19; f.Button(3).Count = 0; r.InnerForce = 0; }, Answer::Allow},
      {"kind 23 has no formations", 16, [](TGU_Fight& f, Tqe_Role&) { f.BattleKind = 23; }, Answer::Silent},
      {"the headquarters battle is over", 10, [](TGU_Fight& f, Tqe_Role&) { f.BattleKind = 15; f.HqBattleOver = 1; },
       Answer::Note, "总坛攻防结束,胜败已定,无法使用此功能"_gbk},
      {"no attack in the safe zone", 2, [](TGU_Fight& f, Tqe_Role&) { f.BattleKind = 15; f.Side1[0].CellY = 90; },
       Answer::Note, "安全区域中无法攻击"_gbk},
      {"no formation in the safe zone", 16, [](TGU_Fight& f, Tqe_Role&) { f.BattleKind = 15; f.Side1[0].CellY = 90; },
       Answer::Note, "安全区域内无法布阵"_gbk},
      {"walking in the safe zone", 1, [](TGU_Fight& f, Tqe_Role&) { f.BattleKind = 15; f.Side1[0].CellY = 90; },
       Answer::Allow},
      {"poison needs vigor of 20", 5, [](TGU_Fight&, Tqe_Role& r) { r.Jing = 19; }, Answer::Note,
       "精或神不足,无法使用"_gbk},
      {"medicine needs a sixth of the spirit", 6, [](TGU_Fight&, Tqe_Role& r) { r.MaxShen = 700; r.Shen = 115; },
       Answer::Note, "精或神不足,无法使用"_gbk},
      {"no dodging with the tally", 8, [](TGU_Fight& f, Tqe_Role&) { f.BattleKind = 5; f.Side1[0].HoldsTally = 1; },
       Answer::Note, "持有虎符无法闪躲"_gbk},
      {"no rest while bleeding", 9, [](TGU_Fight& f, Tqe_Role&) { f.Side1[0].StatusCounter(kStatusBleeding) = 1; },
       Answer::Note, "流血状态无法使用"_gbk},
      {"no automatic fighting in kind 13", 11, [](TGU_Fight& f, Tqe_Role&) { f.BattleKind = 13; }, Answer::Note,
       "无法于此战役中使用自动功能"_gbk},
      {"the formation stands already", 16, [](TGU_Fight& f, Tqe_Role&) { f.Side1[0].FormationArt = 100101; },
       Answer::Note, "布阵己经完成"_gbk},
      {"another of the camp placed one", 16,
       [](TGU_Fight& f, Tqe_Role&) { f.FormationRule = 1; f.Side1[1].FormationArt = 200101; }, Answer::Note,
       "此阵营己经有人布阵"_gbk},
      {"no mercenary carried", 21, [](TGU_Fight&, Tqe_Role&) {}, Answer::Note, "你没有携带佣兵"_gbk},
      {"an item command still in effect", 31, [](TGU_Fight& f, Tqe_Role&) { f.EffectActive[31] = 1; }, Answer::Note,
       "功效尚未结束无法使用"_gbk},
      {"lightness needs 5 force", 18, [](TGU_Fight&, Tqe_Role& r) { r.InnerForce = 4; }, Answer::Note,
       "内力不足,无法使用"_gbk},
      {"no art ticked", 3, [](TGU_Fight& f, Tqe_Role&) { f.Button(3).Count = 0; }, Answer::Note,
       "尚未勾选武功或手上武器不符"_gbk},
      {"no art ticked in a sect contest", 5, [](TGU_Fight& f, Tqe_Role&) { f.BattleKind = 10; f.Button(5).Count = 0; },
       Answer::Note, "尚未学会或未勾选毒术,门派比武须用限用武功"_gbk},
      {"no formation art in a sect contest", 16,
       [](TGU_Fight& f, Tqe_Role&) { f.BattleKind = 10; f.Button(16).Count = 0; }, Answer::Note,
       "尚未学会或未勾选阵法"_gbk},
      {"the empty list is dropped in kind 15", 3, [](TGU_Fight& f, Tqe_Role&) { f.BattleKind = 15; f.Button(3).Count = 0; },
       Answer::Allow},
      {"and with a firearm in hand", 3,
       [](TGU_Fight& f, Tqe_Role&) { f.Side1[0].WeaponItem = 14905; f.Button(3).Count = 0; }, Answer::Allow},
      {"but not for the poison list", 5,
       [](TGU_Fight& f, Tqe_Role&) { f.BattleKind = 15; f.Button(5).Count = 0; }, Answer::Note,
       "尚未学会或未勾选毒术"_gbk},
      {"a paralysed player may not flee", 10, [](TGU_Fight& f, Tqe_Role&) { f.Side1[0].StatusCounter(kStatusParalysis) = 3; },
       Answer::Note, "麻痹状态下无法使用"_gbk},
      {"coma before confusion", 2,
       [](TGU_Fight& f, Tqe_Role&) { f.Side1[0].StatusCounter(kStatusComa) = 3; f.Side1[0].StatusCounter(kStatusConfusion) = 3; },
       Answer::Note, "昏迷状态下无法使用"_gbk},
      {"the fracture text replaces sealed points", 3,
       [](TGU_Fight& f, Tqe_Role&) { f.Side1[0].StatusCounter(kStatusSealedPoints) = 1; f.Side1[0].StatusCounter(kStatusFracture) = 151; },
       Answer::Note, "骨折状态无法使用"_gbk},
      {"a fracture of 150 is no fracture", 3, [](TGU_Fight& f, Tqe_Role&) { f.Side1[0].StatusCounter(kStatusFracture) = 150; },
       Answer::Allow},
      {"qi deviation and inner force", 17, [](TGU_Fight& f, Tqe_Role&) { f.Side1[0].StatusCounter(kStatusQiDeviation) = 1; },
       Answer::Note, "走火入魔状态无法使用"_gbk},
      {"internal injury leaves walking", 1, [](TGU_Fight& f, Tqe_Role&) { f.Side1[0].StatusCounter(kStatusInternalInjury) = 1; },
       Answer::Allow},
      {"command 26 is closed", 26, [](TGU_Fight&, Tqe_Role&) {}, Answer::Silent},
  };
  return cases;
}

// Keeps one role for the length of a test, while battle states are replaced as often as needed
// through Fresh. Notes to the player are read from ports.calls and outgoing messages from
// raw.requests.
class CommandChecks : public ::testing::Test {
 protected:
  void SetUp() override { role = &CreateRole(); }
  void TearDown() override { DestroyRole(); }
  // Gives a new battle state and puts the role back to its defaults in place, so the pointer taken
  // in SetUp stays valid. Without the role reset, a row such as the one with vigor 19 would leak
  // into the next.
  std::unique_ptr<TGU_Fight> Fresh() {
    auto f = test::BattleStateBuilder({"..", ".."}).Fighter(1, 0, 500, 1, 0, 0).Fighter(1, 1, 501, 1, 1, 0).Build();
    // The second fighter is there for the row in which another member of the camp already placed a
    // formation; it writes to Side1[1].
    f->Side1Count = 2;
    *role = Tqe_Role{};
    // Has to follow the role reset, which would otherwise wipe the values set here.
    FitPlayer(*f, *role);
    return f;
  }
  // Not owned: CreateRole supplies the object in SetUp and DestroyRole ends it in TearDown.
  Tqe_Role* role = nullptr;
  test::RecordingBattlePorts ports;
  test::CapturedRequests raw;
};

TEST_F(CommandChecks, EachRuleInItsPlace) {
  auto f = Fresh();
  for (const CheckCase& c : CheckCases()) {
    f = Fresh();
    // The recorder outlives the single row, so a note from the row before would otherwise count
    // against this one.
    ports.calls.clear();
    c.setup(*f, *role);
    f->Current.ActionCode = static_cast<std::uint8_t>(c.command);
    const bool allowed = CanDoAction(*f);
    // EXPECT rather than ASSERT lets the remaining rows run after a failure; the row's text tells
    // which one it was.
    EXPECT_EQ(allowed, c.answer == Answer::Allow) << c.what;
    // The whole call list is compared, so a second note or an unrelated port call fails the row as
    // well.
    const std::vector<std::string> expected =
        c.answer == Answer::Note ? std::vector<std::string>{"note " + std::string(c.note)} : std::vector<std::string>{};
    EXPECT_EQ(ports.calls, expected) << c.what;
  }
}

// The same paralysis is tested twice under the same flag: command 2 is refused without a word,
// command 10 is refused with the note. The flag changes what is told, not the answer.
TEST_F(CommandChecks, TheQuietFlagSilencesStatusRefusalsOfTheFightingCommandsOnly) {
  bool quiet = true;
  BattlePortSet().ownQuietFlag = [&] { return quiet; };
  auto f = Fresh();
  f->Side1[0].StatusCounter(kStatusParalysis) = 1;
  f->Current.ActionCode = 2;
  EXPECT_FALSE(CanDoAction(*f));
  EXPECT_TRUE(ports.calls.empty());
  f->Current.ActionCode = 10;
  EXPECT_FALSE(CanDoAction(*f));
  EXPECT_EQ(ports.calls, std::vector<std::string>{"note " + std::string("麻痹状态下无法使用"_gbk)});
}

// Commands 28 and 34 do their work inside CanDoAction and return false although nothing was
// refused, so a false result alone does not mean that the player was turned down.
TEST_F(CommandChecks, TogglesAndTheModeSwitch) {
  auto f = Fresh();
  // Command 28 acts as a switch on this map: two calls take ShowToggle from 0 to 1 and back to 0.
  // On map 1000 the same command simply passes.
  ports.mapId = 1750;
  f->Current.ActionCode = 28;
  EXPECT_FALSE(CanDoAction(*f));
  EXPECT_EQ(f->ShowToggle, 1);
  EXPECT_FALSE(CanDoAction(*f));
  EXPECT_EQ(f->ShowToggle, 0);
  ports.mapId = 1000;
  EXPECT_TRUE(CanDoAction(*f)) << "elsewhere command 28 passes";

  int mode = 1;
  // Captured by reference, so the later change of mode reaches the port without setting it again.
  BattlePortSet().commandFormMode = [&] { return mode; };
  f->BattleKind = 26;
  f->Current.ActionCode = 34;
  EXPECT_FALSE(CanDoAction(*f));
  mode = 2;
  EXPECT_FALSE(CanDoAction(*f));
  // ASSERT, because the next lines index both entries. Each call with command 34 sent one request.
  ASSERT_EQ(raw.requests.size(), 2u);
  // The last byte follows the current mode: mode 1 sends 2, mode 2 sends 0. The length is given
  // explicitly because the second message ends in a zero byte, which would cut a plain C string
  // short.
  EXPECT_EQ(raw.requests[0], Bytes("\x31\x97\x02", 3));
  EXPECT_EQ(raw.requests[1], Bytes("\x31\x97\x00", 3));
  EXPECT_TRUE(ports.calls.empty());

  f->Current.ActionCode = 35;
  // An unsupported code is reported by an exception and not by a false result, so callers cannot
  // mistake it for a refusal.
  EXPECT_THROW(CanDoAction(*f), RangeError);
}

}  // namespace
}  // namespace xv
