// Carrying out the player's commands, the hidden weapons and items they use, and the
// lightness range.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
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
#include "world/martial/lf_kf_manager.h"

namespace xv {
namespace {

using namespace xv::literals;

// The recording ports log a shown notice as "note " followed by its GBK text. Expected entries are
// built the same way, so whole call lists can be compared.
std::string NoteOf(std::string_view gbk) { return "note " + std::string(gbk); }

// Fixture for one fighter with id 500 on column 1, row 1 of an open 4 x 4 field. The role, the
// own-character port and the fighter share that id, which lets the actions find the player's
// fighter. Several tests also call SetUp and TearDown by hand to start each table row with a new
// role and battle.
class BattleActions : public ::testing::Test {
 protected:
  // The recorders `ports`, `raw` and `ends` are not emptied here. A test that runs this more than
  // once has to clear the ones it checks.
  void SetUp() override {
    role = &CreateRole();
    role->OwnId = 500;
    role->Jing = role->MaxJing = role->Shen = role->MaxShen = 100;
    role->InnerForce = 100;
    BattlePortSet().ownCharacterId = [] { return 500; };
    BattlePortSet().endAction = [this](bool count) { ends.push_back(count); };
    SetBattleState(test::BattleStateBuilder({"....", "....", "....", "...."}).Fighter(1, 0, 500, 1, 1, 1).Build());
    // `state` is a plain pointer to the current battle, so it has to be read again whenever a new
    // battle is set.
    state = BattleState();
    RecordedBattleCommands().clear();
  }
  // `role` and `state` keep their old values after this, so neither may be used until SetUp has
  // run again.
  void TearDown() override {
    SetBattleState(nullptr);
    DestroyRole();
    RecordedBattleCommands().clear();
  }
  Human& Self() { return state->Side1[0]; }
  // Fills the art list of a command's button. Button entries count from 1 while the vector counts
  // from 0, hence the + 1. The length is narrowed to a byte.
  void Give(int command, std::vector<std::int32_t> arts) {
    TableStructure& b = state->Button(command);
    b.Count = static_cast<std::uint8_t>(arts.size());
    for (std::size_t i = 0; i < arts.size(); ++i) b.Art(static_cast<int>(i) + 1).ArtId = arts[i];
  }
  // Runs a command as if it had just been chosen, with the second argument of DoAction true. The
  // arena rest test calls DoAction directly because it needs false as well.
  void Do(int command) {
    state->Current.SelectedCommand = static_cast<std::uint8_t>(command);
    DoAction(*state, true);
  }
  // Appends a learned art at the role's current end. It checks neither duplicates nor room.
  void Learn(std::uint16_t art, std::uint16_t level) {
    role->MartialArts[role->ArtCount] = {0, level, 0, art};
    ++role->ArtCount;
  }
  // Appends one entry to an item list. Length is the index of the next free entry, so it is
  // stepped after the write, and Count is kept in step with it.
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
  // One element per endAction call, holding the flag passed. An empty vector therefore means that
  // the action was not ended.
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
  // Entries count from 1, so 2 picks art 1002, the one just learned at level 20. The prepared
  // number is 1002 * 100 + 1 = 100201.
  state->Current.SelectedEntry = 2;
  ChooseListEntry(*state);
  EXPECT_EQ(Self().ArtId, 100201);
  EXPECT_EQ(Self().ArtLevel, 20);
  EXPECT_EQ(Self().Reach, 5);
  EXPECT_LT(state->Cell(1, 3).ReachSteps, 99) << "the reach is computed around the fighter";
}

// Both commands are tried with weapon 14903 and no ammunition: command 2 is refused for the weapon
// itself, command 3 for the missing ammunition. Weapon 14910 then gets through with the ammunition
// still at 0.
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
  // The firearm brings its own art: 401401 is prepared although the button lists 1001.
  EXPECT_EQ(Self().ArtId, 401401);
  EXPECT_EQ(Self().Reach, 11);
  ports.calls.clear();
  // A running reload bars the shot even for the weapon that needs no ammunition.
  state->GunStates1[0]->ReloadSeconds = 5;
  Do(3);
  EXPECT_EQ(ports.calls, std::vector<std::string>{NoteOf("火枪准备中"_gbk)});
}

// A command refused by its own rules shows its reason and is dropped like one the checks refused:
// no command stays chosen and the view is not brought back onto the player.
TEST_F(BattleActions, ACommandRefusedByItsOwnRuleIsDropped) {
  // `prepare` reaches the role and the state through `this` when it is called, after the row's own
  // SetUp. Holding the pointers themselves from here would leave them stale.
  struct Case {
    const char* what;
    int command;
    std::function<void()> prepare;
    std::string note;
  };
  const std::vector<Case> cases = {
      {"no ammunition", 3,
       [this] {
         state->GunStates1[0] = std::make_unique<KTime>();
         Self().WeaponItem = 14903;
       },
       NoteOf("已无弹药,请装填.."_gbk)},
      {"low vigor", 9, [this] { role->Jing = 10; }, NoteOf("精或神不足无法休息"_gbk)},
      {"escort robber", 10,
       [this] {
         state->EscortRobbery = 1;
         BattlePortSet().ownItemCount = [](std::uint16_t) { return 1; };
       },
       NoteOf("你太逊了吧,有没有搞错呀,劫镖者还想逃亡,休想!"_gbk)},
  };
  for (const Case& c : cases) {
    SetUp();
    BattlePortSet().ownGunAmmo = [] { return std::uint16_t{0}; };
    Give(3, {1001});
    Self().PixelX = 0;
    Self().PixelY = 0;
    c.prepare();
    ports.calls.clear();
    // The offset starts at 0, so a move of the view by the refused command would show up in the
    // check below.
    state->CentreDX = state->CentreDY = 0;
    Do(c.command);
    EXPECT_EQ(ports.calls, std::vector<std::string>{c.note}) << c.what;
    EXPECT_EQ(state->Current.ActionCode, 0) << c.what;
    EXPECT_EQ(state->CentreDX, 0) << c.what << ": the view stays";
    EXPECT_TRUE(RecordedBattleCommands().empty()) << c.what;
    EXPECT_TRUE(ends.empty()) << c.what;
    TearDown();
  }
  // The loop's last TearDown removed the role and the battle. The framework calls TearDown once
  // more after the test body, so both are put back first.
  SetUp();
}

// Resting in a battle of kind 12 reports nothing to the server and does not end the action. The
// same command in kind 0 sends 222, takes stance 9 and ends the action.
TEST_F(BattleActions, RestInTheArenaSendsNothing) {
  state->BattleKind = 12;
  state->SelfRole = 3;
  state->BattleArg = 100;
  // A port call is expected only when the map is 2807 and DoAction's flag is true. Changing either
  // one, as in 2807 with false or 1000 with true, leaves the calls empty.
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

// No exit cell is marked on the ground here: in kind 13 the flight is judged by the fighter's
// coordinates. Column 32 on row 27 lets the player out and column 33 on the same row does not.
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
  // The flight refused at column 33 ends the action too, unlike the refusals in the test above,
  // which leave `ends` empty.
  EXPECT_EQ(ends, (std::vector<bool>{true, true}));
}

// The commands that go out at once: lasting stances as 222, the flight as 249, and the raw
// messages of the siege battle, the exit cells and the weapons' own commands.
TEST_F(BattleActions, CommandsThatReportAtOnce) {
  using Calls = std::vector<BattleCommandCall>;
  struct Case {
    const char* what;
    std::uint8_t kind;
    int command;
    std::uint16_t weapon;
    bool exitCell;
    Calls sent;
    // The rows fill this from plain literals, which stop at the first zero byte. A message
    // containing one would need an explicit length.
    std::string raw;
    std::vector<std::string> notes;
    int stance;
  };
  // The siege rows carry the own cell, row 2 and column 1, as their last two bytes. The weapons'
  // rows end in the number of the weapon's command: 30 gives 1 and 33 gives 4.
  const std::vector<Case> cases = {
      {"stance", 0, 7, 0, false, {{222, 0, 0}}, "", {}, 7},
      {"dodge", 0, 8, 0, false, {{222, 0, 0}}, "", {}, 8},
      {"automatic", 0, 11, 0, false, {{222, 0, 0}}, "", {NoteOf(GbkString<"自动功能开启">())}, 11},
      {"flight from an exit cell", 0, 10, 0, true, {{249, 0, 0}}, "", {}, 0},
      {"no flight elsewhere", 0, 10, 0, false, {}, "", {NoteOf(GbkString<"此处非逃离点">())}, 0},
      {"the siege's area attack around the own cell", 15, 3, 0, false, {}, "\x9B\x23\x02\x01", {}, 0},
      {"the siege's unique art as well", 15, 27, 0, false, {}, "\x9B\x23\x02\x01", {}, 0},
      {"the siege's hidden weapon", 15, 4, 0, false, {}, "\x9B\x25", {}, 0},
      {"an ancient weapon's first command", 0, 30, 11180, false, {}, "\x31\x73\x01", {}, 30},
      {"an attribute weapon's fourth command", 0, 33, 15903, false, {}, "\x31\x37\x04", {}, 33},
      {"another weapon sends nothing", 0, 31, 2001, false, {}, "", {}, 31},
  };
  for (const Case& c : cases) {
    // Tearing down before setting up lets the first row replace the framework's battle and leaves
    // the last row's battle for the framework's closing TearDown.
    TearDown();
    SetUp();
    ends.clear();
    raw.requests.clear();
    ports.calls.clear();
    state->BattleKind = c.kind;
    Self().CellY = 2;
    Self().CellX = 1;
    // Ground takes the row before the column, so this is the cell under the fighter, set just
    // above.
    state->Ground(2, 1).ExitCell = c.exitCell ? 1 : 0;
    role->Equipment[5].ItemId = c.weapon;
    Do(c.command);
    EXPECT_EQ(RecordedBattleCommands(), c.sent) << c.what;
    EXPECT_EQ(raw.requests.empty() ? std::string() : std::string(raw.requests.front()), c.raw) << c.what;
    EXPECT_LE(raw.requests.size(), 1u) << c.what;
    EXPECT_EQ(ports.calls, c.notes) << c.what;
    EXPECT_EQ(Self().Stance, c.stance) << c.what;
  }
}

// An entry of the mercenary list orders the own unit (1..8 its manner of fighting, 9 under the
// player's hand), an entry beyond the list cancels; inner-force actions need their bit in the
// art's mask, 250 maximum force for action 4, and no sealed points for the offensive ones.
TEST_F(BattleActions, ListEntriesOrderTheMercenaryOrActTheInnerForce) {
  // True when the notice was shown exactly once, so a repeated notice fails as well as a missing
  // one.
  const auto noted = [this](std::string_view gbk) {
    return std::count(ports.calls.begin(), ports.calls.end(), NoteOf(gbk)) == 1;
  };
  int carried = 1;
  std::vector<int> orders;
  BattlePortSet().ownMercenaryCount = [&carried] { return carried; };
  BattlePortSet().setMercenaryOrder = [&orders](int order) { orders.push_back(order); };
  Human& unit = state->Side2[2];
  unit.InUse = 1;
  unit.OwnerId = 500;
  // The unit stands in slot 2, so the count must be at least 3 to take it in.
  state->Side2Count = 3;
  state->Button(21).Count = 10;
  const auto choose = [this](int command, int entry) {
    state->Current.ActionCode = static_cast<std::uint8_t>(command);
    state->Current.SelectedEntry = static_cast<std::uint8_t>(entry);
    ChooseListEntry(*state);
  };
  // Entry 3 becomes order 2: the order is one less than the entry. It goes both to the port and
  // into the unit's AiMode, and it ends the action.
  choose(21, 3);
  EXPECT_EQ(orders, std::vector<int>{2});
  EXPECT_EQ(unit.AiMode, 2);
  EXPECT_EQ(ends, std::vector<bool>{true});
  // Entry 9 sets UnderOrders without calling the order port, so `orders` keeps its single element
  // while the action still ends.
  choose(21, 9);
  EXPECT_EQ(unit.UnderOrders, 1);
  EXPECT_EQ(orders.size(), 1u);
  EXPECT_EQ(ends.size(), 2u);
  // The button's Count is 10, yet entry 10 already cancels: the orders stop at 9. A cancelled
  // choice does not end the action.
  choose(21, 10);
  EXPECT_EQ(state->Current.ActionCode, 0) << "beyond the list: cancelled";
  EXPECT_EQ(ends.size(), 2u);
  // The unit is still on the field, but with a carried count of 0 the choice is refused before an
  // order goes out.
  carried = 0;
  choose(21, 3);
  EXPECT_TRUE(noted("你没有携带佣兵"_gbk));
  EXPECT_EQ(orders.size(), 1u);

  Give(17, {1000, 1001, 1002, 1003, 1004, 1005, 1006});
  Learn(1000, 50);
  // Action n needs bit n - 1, so 0x0F covers 1 to 4, and action 5 would need 0x10.
  BattlePortSet().innerActionMask = [](std::int32_t) { return std::uint16_t{0x0F}; };  // actions 1..4
  struct Case {
    const char* what;
    int entry;
    std::int32_t maxForce;
    bool sealed;
    std::string note;  // empty: none
    bool prepared;
  };
  const std::vector<Case> cases = {
      {"action 4 below 250 maximum force", 4, 249, false, GbkString<"最大内力须大于250">(), false},
      {"action 4 at 250", 4, 250, false, "", true},
      {"an action outside the mask", 5, 300, false, "", false},
      {"sealed points bar action 3", 3, 300, true, GbkString<"封穴状态下无法使用">(), false},
      {"sealed points leave action 2", 2, 300, true, "", true},
  };
  for (const Case& c : cases) {
    ports.calls.clear();
    role->MaxInnerForce = c.maxForce;
    Self().Status[kStatusSealedPoints] = c.sealed ? 1 : 0;
    // Cleared before the choice so that a non-zero art afterwards proves that this row prepared
    // one.
    Self().ArtId = 0;
    choose(17, c.entry);
    EXPECT_EQ(Self().ArtId != 0, c.prepared) << c.what;
    // Counts just the entries that are notices, so other recorded port calls do not disturb the
    // expected 0 or 1.
    const auto notes = std::count_if(ports.calls.begin(), ports.calls.end(),
                                     [](const std::string& call) { return call.rfind("note ", 0) == 0; });
    EXPECT_EQ(notes, c.note.empty() ? 0 : 1) << c.what;
    if (!c.note.empty()) { EXPECT_TRUE(noted(c.note)) << c.what; }
  }
}

TEST_F(BattleActions, UniqueArtLevelBandsChooseTheForm) {
  test::ScriptedRng rng({3});
  Give(27, {5503});
  Learn(5503, 190);
  Do(27);
  // Level 190 leads to a single draw out of 5. The scripted 3 gives form 14, and the art becomes
  // 5503 * 100 + 14 = 550314.
  EXPECT_EQ(Self().ArtId, 550314);
  EXPECT_EQ(rng.Bounds(), std::vector<std::int32_t>{5});
}

TEST_F(BattleActions, HiddenWeaponsByArt) {
  // The scope fills ItemTable from index 1 in the order given: 16016 is entry 1, 16003 entry 2 and
  // 16004 entry 3. The indexes used further down depend on this order.
  test::ItemCategoryScope items{{{16016, 6}, {16003, 6}, {16004, 6}}};
  HiddenWeapon found;
  // The result is a code, not a truth value: 1 here means that nothing usable was found, and the
  // successful search below gives 0.
  EXPECT_EQ(FindHiddenWeapon(*state, 3941, found), 1);
  EXPECT_FALSE(PrepareHiddenWeapon(*state, 3941));
  EXPECT_TRUE(ports.calls.empty()) << "3941 fails quietly";
  EXPECT_FALSE(PrepareHiddenWeapon(*state, 2509));
  EXPECT_EQ(ports.calls, std::vector<std::string>{NoteOf("暗器数量不足"_gbk)});

  // A plain weapon above the own level is passed over for a later one.
  role->BasicSkills[14].Level = 35;
  Learn(1234, 14);
  // Item 16003 now asks for 40 while the basic skill stands at 35, so the search passes over it
  // and goes on to 16004, although 16003 is carried too.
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
  // Preparing copies the find onto the fighter. The class 6 is the item's category from the scope
  // above.
  EXPECT_EQ(Self().UseItem, 16004);
  EXPECT_EQ(Self().UseItemClass, 6);
}

TEST(BattleLightness, ClassAndLevelTable) {
  struct Case {
    int cls, level, range;
  };
  // The rows sit on the edges of the bands: class 5 goes from 6 to 8 at level 100 and class 0 from
  // 1 to 2 at level 31. Class 4 at level 601 and class 6 give 0.
  for (const Case& c : {Case{5, 100, 8}, Case{5, 99, 6}, Case{0, 0, 0}, Case{0, 30, 1}, Case{0, 31, 2}, Case{1, 76, 4},
                        Case{2, 20, 2}, Case{3, 600, 5}, Case{4, 41, 4}, Case{4, 601, 0}, Case{6, 50, 0}}) {
    EXPECT_EQ(LightnessRangeFor(c.cls, c.level), c.range) << c.cls << "/" << c.level;
  }
}

// The equipped lightness art's class comes from its attribute record; the range-halving effect
// halves ranges above 1.
TEST_F(BattleActions, LightnessRangeOfTheEquippedArtHalvedByTheEffect) {
  KFAttrRecord record;
  // The class is stored as a float, so its bit pattern is needed to write it byte by byte into the
  // raw record.
  const std::uint32_t art = 1777, factor = std::bit_cast<std::uint32_t>(5.0f);
  for (int i = 0; i < 4; ++i) {
    // Both numbers are stored lowest byte first, the art id in bytes 0 to 3 and the class in bytes
    // 28 to 31.
    record.Raw[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(art >> (8 * i));
    record.Raw[static_cast<std::size_t>(28 + i)] = static_cast<std::uint8_t>(factor >> (8 * i));
  }
  SetKFManager(std::make_unique<TLF_KFManager>(std::vector<KFNameRecord>{}, std::vector<KFLearnRecord>{},
                                               std::vector<KFAttrRecord>{record}));
  role->EquippedArts[7] = 1777;
  Learn(1777, 100);
  // Captured by reference, so the effect can be switched on later without replacing the port.
  // Class 5 at level 100 gives 8, and the effect makes it 4.
  bool halved = false;
  BattlePortSet().rangeHalved = [&halved] { return halved; };
  ComputeLightnessRange(*state);
  EXPECT_EQ(Self().LightnessRange, 8);
  halved = true;
  ComputeLightnessRange(*state);
  EXPECT_EQ(Self().LightnessRange, 4);
  role->EquippedArts[7] = 0;
  ComputeLightnessRange(*state);
  EXPECT_EQ(Self().LightnessRange, 0) << "class 0 at level 0";
  // The manager is global and the fixture's TearDown does not remove it, so it is taken out here
  // before other tests run.
  SetKFManager(nullptr);
}

// An item taken for a target goes back where it came from when the command is dropped: into
// the own lists as many times as it was taken, or onto the hot-key bar on maps 1750 and 1751;
// hidden weapons and the two marked weapons are spent already.
TEST_F(BattleActions, AnUnusedItemGoesBack) {
  test::ItemCategoryScope items{{{28001, 18}, {16003, 6}, {16050, 20}}};
  struct Case {
    std::uint16_t item;
    std::uint8_t cls;
    std::int32_t map;
    int added;
  };
  // With a use count of 2, item 28001 adds 2 on map 1000 and nothing to the lists on map 1750. In
  // the last row class 7 is not a battle item's class, so the item stays on the fighter, yet the
  // command is cancelled all the same.
  for (const Case& c : {Case{28001, 18, 1000, 2}, Case{28001, 32, 1750, 0}, Case{16003, 6, 1000, 0},
                        Case{16050, 20, 1000, 0}, Case{28001, 7, 1000, 0}}) {
    TearDown();
    SetUp();
    BattlePortSet().selfReady = [] { return true; };
    ports.mapId = c.map;
    Self().UseItem = c.item;
    Self().UseItemClass = c.cls;
    Self().UseItemValue = 9;
    Self().UseItemCount = 2;
    state->Current.ActionCode = 5;
    const int before = role->ItemCount();
    ReleaseUsedItem(*state);
    EXPECT_EQ(role->ItemCount() - before, c.added) << c.item << " class " << int{c.cls} << " on " << c.map;
    EXPECT_EQ(Self().UseItem, c.cls == 7 ? c.item : 0) << "only the battle items' classes are released";
    EXPECT_EQ(state->Current.ActionCode, 0) << "the command is cancelled";
  }
  // Not while performing.
  Self().UseItem = 28001;
  Self().UseItemClass = 18;
  Self().Performing = 3;
  ReleaseUsedItem(*state);
  EXPECT_EQ(Self().UseItem, 28001);
  // Nor while a battle talk holds the battle.
  Self().Performing = 0;
  // The flag lives outside the battle state and this fixture does not reset it, so it is cleared
  // right after the call to keep it from other tests.
  BattleCtrl().TalkActive = 1;
  ReleaseUsedItem(*state);
  BattleCtrl().TalkActive = 0;
  EXPECT_EQ(Self().UseItem, 28001);
  EXPECT_EQ(state->Current.ActionCode, 0);
  // Neither hold applies any more, and the same call now releases the item.
  ReleaseUsedItem(*state);
  EXPECT_EQ(Self().UseItem, 0);
}

// An item chosen for a target: its class picks the command and the basic skill's art, the reach
// has a floor by command, and the item's spread byte is the area; only while ready.
TEST_F(BattleActions, ItemsChosenForATargetPrepareTheirCommand) {
  test::ItemCategoryScope items{{{16003, 6}, {28001, 18}, {28101, 32}, {58027, 0}}};
  // Each table entry gets its own index as the spread byte, so the expected spreads 1 to 4 show
  // that the right item's entry was read.
  for (std::uint16_t index = 1; index <= 4; ++index) ItemTable[index].battleBaseValue = static_cast<std::uint8_t>(index);
  bool ready = false;
  BattlePortSet().selfReady = [&ready] { return ready; };
  BeginItemUse(*state, 16003, 7, 1);
  EXPECT_EQ(Self().UseItem, 0) << "not ready";
  ready = true;
  struct Case {
    std::uint16_t item;
    std::uint8_t command;
    std::int32_t art;
    int reach, spread;
    std::int32_t pending;
  };
  // Items 28101 and 58027 lead to the same command, art and reach. Only 58027, of category 0, also
  // leaves its id pending.
  for (const Case& c : {Case{16003, 4, 801401, 3, 1, 0}, Case{28001, 6, 801001, 2, 2, 0}, Case{28101, 5, 800901, 2, 3, 0},
                        Case{58027, 5, 800901, 2, 4, 58027}}) {
    // Both are cleared because 58027 leaves an id pending and every row leaves a command chosen,
    // which would hide a missing write in a later row.
    state->PendingItemId = 0;
    state->Current.ActionCode = 0;
    BeginItemUse(*state, c.item, 7, 1);
    EXPECT_EQ(state->Current.ActionCode, c.command) << c.item;
    EXPECT_EQ(Self().ArtId, c.art) << c.item;
    EXPECT_EQ(Self().Reach, c.reach) << c.item;
    EXPECT_EQ(Self().Spread, c.spread) << c.item;
    EXPECT_EQ(state->PendingItemId, c.pending) << c.item;
    EXPECT_EQ(Self().UseItem, c.item);
    EXPECT_EQ(Self().UseItemCount, 1);
    EXPECT_EQ(state->ItemTargeting, 1);
  }
}

// The first use of 48005 is silent and the second shows the notice. Item 48007 starts a countdown
// at 1 instead.
TEST_F(BattleActions, OncePerBattleItems) {
  NoteOncePerBattleItem(*state, 48005);
  EXPECT_TRUE(ports.calls.empty());
  NoteOncePerBattleItem(*state, 48005);
  EXPECT_EQ(ports.calls, std::vector<std::string>{NoteOf("贴身护卫己经被召唤"_gbk)});
  NoteOncePerBattleItem(*state, 48007);
  EXPECT_EQ(state->ItemCountdown, 1);
  // The countdown is set by hand to reach its end. A step from 7 decides nothing yet, while a step
  // from 8 sets the outcome and returns the countdown to 0.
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
