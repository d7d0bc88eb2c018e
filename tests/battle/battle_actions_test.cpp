// Carrying out the player's commands, the hidden weapons and items they use, and the
// lightness range.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_actions.h"
#include "battle/battle_commands.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "battle/k_time.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "support/battle/battle_kit.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

std::string NoteOf(std::string_view gbk) { return "note " + std::string(gbk); }

class BattleActions : public ::testing::Test {
 protected:
  void SetUp() override {
    role = &CreateRole();
    role->OwnId = 500;
    role->Jing = role->MaxJing = role->Shen = role->MaxShen = 100;
    role->InnerForce = 100;
    BattlePortSet().ownCharacterId = [] { return 500; };
    BattlePortSet().endAction = [this](bool count) { ends.push_back(count); };
    SetBattleState(test::BattleStateBuilder({"....", "....", "....", "...."}).Fighter(1, 0, 500, 1, 1, 1).Build());
    state = BattleState();
    RecordedBattleCommands().clear();
  }
  void TearDown() override {
    SetBattleState(nullptr);
    DestroyRole();
    RecordedBattleCommands().clear();
  }
  Human& Self() { return state->Side1[0]; }
  void Give(int command, std::vector<std::int32_t> arts) {
    TableStructure& b = state->Button(command);
    b.Count = static_cast<std::uint8_t>(arts.size());
    for (std::size_t i = 0; i < arts.size(); ++i) b.Art(static_cast<int>(i) + 1).ArtId = arts[i];
  }
  void Do(int command) {
    state->Current.SelectedCommand = static_cast<std::uint8_t>(command);
    DoAction(*state, true);
  }
  void Learn(std::uint16_t art, std::uint16_t level) {
    role->MartialArts[role->ArtCount] = {0, level, 0, art};
    ++role->ArtCount;
  }
  void Hold(int list, std::uint16_t item, std::uint16_t value, std::uint8_t sub) {
    RoleItemList& l = role->ItemList(list);
    l.Entries[static_cast<std::size_t>(l.Length)] = {item, value, sub, 1, 0, 0};
    ++l.Length;
    ++l.Count;
  }

  test::RecordingBattlePorts ports;
  test::CapturedRequests raw;
  Tqe_Role* role = nullptr;
  TGU_Fight* state = nullptr;
  std::vector<bool> ends;
};

TEST_F(BattleActions, AListOfSeveralArtsOnlyOpens) {
  Give(3, {1001, 1002, 1003});
  Do(3);
  EXPECT_EQ(state->Current.ActionCode, 3);
  EXPECT_EQ(state->Current.ListDepth, 1);
  EXPECT_EQ(test::CellList(*state, &FightCell::TargetMark), "");
  EXPECT_TRUE(RecordedBattleCommands().empty());

  // Choosing the second entry prepares it and marks what it reaches.
  Learn(1002, 20);
  state->Current.SelectedEntry = 2;
  ChooseListEntry(*state);
  EXPECT_EQ(Self().ArtId, 100201);
  EXPECT_EQ(Self().ArtLevel, 20);
  EXPECT_EQ(Self().Reach, 5);
  EXPECT_LT(state->Cell(1, 3).ReachSteps, 99) << "the reach is computed around the fighter";
}

TEST_F(BattleActions, FirearmsRefuseThePlainAttackAndNeedAmmunition) {
  std::uint16_t ammo = 0;
  BattlePortSet().ownGunAmmo = [&] { return ammo; };
  state->GunStates1[0] = std::make_unique<KTime>();
  Give(3, {1001});
  Self().WeaponItem = 14903;
  Do(2);
  EXPECT_EQ(ports.calls, std::vector<std::string>{NoteOf("火枪,无法用于(一般攻击)"_gbk)});
  ports.calls.clear();
  Do(3);
  EXPECT_EQ(ports.calls, std::vector<std::string>{NoteOf("已无弹药,请装填.."_gbk)});
  ports.calls.clear();

  state->GunStates1[0] = std::make_unique<KTime>();
  Self().WeaponItem = 14910;  // needs no ammunition
  Do(3);
  EXPECT_TRUE(ports.calls.empty());
  EXPECT_EQ(Self().ArtId, 401401);
  EXPECT_EQ(Self().Reach, 11);
  ports.calls.clear();
  state->GunStates1[0]->ReloadSeconds = 5;
  Do(3);
  EXPECT_EQ(ports.calls, std::vector<std::string>{NoteOf("火枪准备中"_gbk)});
}

TEST_F(BattleActions, RestInTheArenaSendsNothing) {
  state->BattleKind = 12;
  state->SelfRole = 3;
  state->BattleArg = 100;
  for (auto [map, shown, expected] : {std::tuple{2807, true, 1u}, std::tuple{2807, false, 0u}, std::tuple{1000, true, 0u}}) {
    ports.mapId = map;
    ports.calls.clear();
    state->Current.SelectedCommand = 9;
    DoAction(*state, shown);
    EXPECT_EQ(ports.calls.size(), expected) << map;
  }
  EXPECT_TRUE(RecordedBattleCommands().empty());
  EXPECT_TRUE(ends.empty());

  state->BattleKind = 0;
  Do(9);
  EXPECT_EQ(RecordedBattleCommands(), (std::vector<BattleCommandCall>{{222, 0, 0}}));
  EXPECT_EQ(Self().Stance, 9);
  EXPECT_EQ(ends, std::vector<bool>{true});
}

TEST_F(BattleActions, FleeingFromTheExitCellsOfKindThirteen) {
  state->BattleKind = 13;
  Self().Kind = 500;
  Self().CellX = 32;
  Self().CellY = 27;
  Do(10);
  ASSERT_EQ(raw.requests.size(), 1u);
  EXPECT_EQ(raw.requests[0], Bytes("\x9B\x1B", 2));
  Self().CellX = 33;
  Do(10);
  EXPECT_EQ(raw.requests.size(), 1u);
  EXPECT_EQ(ports.calls, std::vector<std::string>{NoteOf("此处非逃离点"_gbk)});
  EXPECT_EQ(ends, (std::vector<bool>{true, true}));
}

TEST_F(BattleActions, UniqueArtLevelBandsChooseTheForm) {
  test::ScriptedRng rng({3});
  Give(27, {5503});
  Learn(5503, 190);
  Do(27);
  EXPECT_EQ(Self().ArtId, 550314);
  EXPECT_EQ(rng.Bounds(), std::vector<std::int32_t>{5});
}

TEST_F(BattleActions, HiddenWeaponsByArt) {
  test::ItemCategoryScope items{{{16016, 6}, {16003, 6}, {16004, 6}}};
  HiddenWeapon found;
  EXPECT_EQ(FindHiddenWeapon(*state, 3941, found), 1);
  EXPECT_FALSE(PrepareHiddenWeapon(*state, 3941));
  EXPECT_TRUE(ports.calls.empty()) << "3941 fails quietly";
  EXPECT_FALSE(PrepareHiddenWeapon(*state, 2509));
  EXPECT_EQ(ports.calls, std::vector<std::string>{NoteOf("暗器数量不足"_gbk)});

  // A plain weapon above the own level is passed over for a later one.
  role->BasicSkills[14].Level = 35;
  Learn(1234, 14);
  ItemTable[2].secondRequirementMin = 40;
  ItemTable[3].fullValue = 9;
  Hold(1, 16003, 70, 0);
  Hold(3, 16004, 71, 0);
  EXPECT_EQ(FindHiddenWeapon(*state, 1234, found), 0);
  EXPECT_EQ(found.item, 16004);
  EXPECT_EQ(found.count, 5);
  EXPECT_EQ(found.slot, 9);
  EXPECT_EQ(found.value, 71);
  EXPECT_TRUE(PrepareHiddenWeapon(*state, 1234));
  EXPECT_EQ(Self().UseItem, 16004);
  EXPECT_EQ(Self().UseItemClass, 6);
}

TEST(BattleLightness, ClassAndLevelTable) {
  struct Case {
    int cls, level, range;
  };
  for (const Case& c : {Case{5, 100, 8}, Case{5, 99, 6}, Case{0, 0, 0}, Case{0, 30, 1}, Case{0, 31, 2}, Case{1, 76, 4},
                        Case{2, 20, 2}, Case{3, 600, 5}, Case{4, 41, 4}, Case{4, 601, 0}, Case{6, 50, 0}}) {
    EXPECT_EQ(LightnessRangeFor(c.cls, c.level), c.range) << c.cls << "/" << c.level;
  }
}

TEST_F(BattleActions, OncePerBattleItems) {
  NoteOncePerBattleItem(*state, 48005);
  EXPECT_TRUE(ports.calls.empty());
  NoteOncePerBattleItem(*state, 48005);
  EXPECT_EQ(ports.calls, std::vector<std::string>{NoteOf("贴身护卫己经被召唤"_gbk)});
  NoteOncePerBattleItem(*state, 48007);
  EXPECT_EQ(state->ItemCountdown, 1);
  state->ItemCountdown = 7;
  ItemCountdownStep(*state);
  EXPECT_EQ(state->OutcomeCode, 0);
  state->ItemCountdown = 8;
  ItemCountdownStep(*state);
  EXPECT_EQ(state->ItemCountdown, 0);
  EXPECT_EQ(state->OutcomeCode % 1000, 6);
}

}  // namespace
}  // namespace xv
