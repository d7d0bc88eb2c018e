// The command menu's tabs 2 and 5: each command's checks in their order, its picks and answers,
// every send compared byte for byte with the builder's own row.
#include "features/sea/sea_zone_windows.h"
#include "features/sea/ods_boat_manager.h"
#include "features/commands/commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "core/dgl_dirty_word.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/item_table.h"
#include "resources/resource_root.h"
#include "support/common/temp_dir.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/world/flash_pic_table_writer.h"
#include "world/tilemap/flash_pic_manager.h"
#include "windows/ods_text_input_form.h"
#include "features/commands/command_world.h"
#include "features/commands/effect_lists.h"
#include "features/commands/point_exchange.h"
#include "core/common_operator.h"
#include "core/net_common.h"
#include "support/core/role_sync_body_writer.h"
#include "features/commands/rov_expel_gang.h"
#include "features/commands/rov_three_turn_wugon.h"
#include "windows/ods_drill_wugon.h"
#include "features/commands/mir_castrate_info.h"
#include "screens/qe_delete_role_form.h"
#include "features/npc_services/npc_service_windows.h"
#include "support/ui/recording_windows.h"
#include "resources/glyph_tables.h"
#include "resources/resource_root.h"
#include "support/resources/glyph_file_writer.h"
#include "screens/org_forms.h"
#include "screens/ods_ok_cancel_form.h"
#include "screens/qe_note_form.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"
#include "platform/code_page.h"
#include "platform/cursor.h"
#include "screens/qe_command_form.h"
#include "screens/shared_dialogs.h"
#include "screens/effect_manager.h"
#include "core/effect_table.h"
#include "screens/qe_text_input_form.h"
#include "ui/qe_cursor.h"
#include "ui/qe_editor.h"
#include "world/tilemap/vex_draw.h"
#include "support/client/sent_records.h"
#include "support/ui/toolkit_scope.h"
#include "battle/gu.h"
#include "support/world/tile_map_builder.h"
#include "world/tilemap/vex_draw.h"
#include "support/world/world_entry_writer.h"
#include "ui/create_ui_system.h"
#include "ui/qe_cursor.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "core/single_instance.h"
#include "world/mir_high_level_skill.h"
#include "features/storage/save_stuff_form.h"
#include "ui/ods_form.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/ny_pet.h"
#include "world/characters/qe_car.h"
#include "world/characters/qe_hunter.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_group.h"
#include "world/characters/qe_player.h"
#include "world/characters/qe_npc.h"
#include "world/characters/world_population.h"
#include "world/world_fixture.h"

namespace xv {
namespace {

using namespace xv::literals;

// What one builder row sends, for comparing.
Bytes Row(const std::function<void(Tqe_MsgSender&)>& send) {
  Tqe_Commute comm;
  Tqe_MsgSender sender(comm);
  send(sender);
  const std::vector<Bytes> sent = test::TakeSent(comm);
  return sent.empty() ? Bytes() : sent.front();
}

constexpr std::uint32_t kOwn = 5077;

class CommandsTest : public test::WorldTest {
 protected:
  void SetUp() override {
    // The fixture's own id is a staff id, which most commands refuse silently.
    buildWorld = false;
    test::WorldTest::SetUp();
    StageCtrl()->OwnId = kOwn;
    CreateSceneCtrl().CreateWorld(kOwn);
    StageCtrl()->EnterStage(kStageLogin);
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    RegisterCommandMenuCommands();
    CommandWorldPortSet() = {};
    form = &CommandForm();
    Sent();
  }
  void TearDown() override {
    DestroyCommandForm();
    CommandWorldPortSet() = {};
    test::WorldTest::TearDown();
  }
  void Run(std::int32_t command) {
    const CommandAction* action = FindCommandAction(command);
    ASSERT_NE(action, nullptr) << command;
    (*action)(*form);
  }
  std::vector<Bytes> Sent() { return test::TakeSent(StageCtrl()->Commute()); }
  std::vector<Bytes> Notes() {
    std::vector<Bytes> notes = services.NoteTexts();
    services.Notes.clear();
    return notes;
  }
  static std::vector<Bytes> One(std::string_view note) { return {Bytes(note)}; }

  test::ToolkitScope toolkit;
  Tqe_CommandForm* form = nullptr;
};

TEST_F(CommandsTest, EvaluatingAnNpcSendsItsNumberAboveOneHundredMillion) {
  Tqe_NPC npc;
  npc.Id = 520;
  npc.Name = "N";
  commands::OnEvaluateTarget(*form, &npc);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Row([](Tqe_MsgSender& s) { s.SendCmd102(100000520); })});
  EXPECT_EQ(form->EvaluationTarget, "N");
  commands::OnEvaluateTarget(*form, &Own());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CommandsTest, TheSectEnemyPickTakesAnotherCharacterOutsideTheInns) {
  Tqe_ManManager& men = *ManManager();
  const int index = men.AddMan(5000);
  Tqe_Man& other = *men.ManAt(index);
  Tqe_Man& ghost = *men.ManAt(men.AddMan(-1));
  if (Own().Player() == nullptr) PlayerManager()->AddPlayer(static_cast<std::int32_t>(kOwn));
  struct Case {
    const char* what;
    HitObject* hit;
    std::uint16_t faction, scene;
    std::vector<Bytes> notes;
    bool sent;
  } const cases[] = {
      {"nothing under the mouse", nullptr, 3, 100, {}, false},
      {"the own man", &Own(), 3, 100, One("欲抓拿门派公敌请点选玩家"_gbk), false},
      {"the own man in an inn", &Own(), 3, 3321, One("客栈内无法攻击"_gbk), false},
      {"no sect", &other, 0, 100, One("你目前未加入任何门派，不可使用抓拿公敌指令"_gbk), false},
      {"an inn", &other, 3, 2822, One("客栈内无法攻击"_gbk), false},
      {"a character without id", &ghost, 3, 100, {}, false},
      {"another character", &other, 3, 100, {}, true},
  };
  for (const Case& c : cases) {
    Own().Player()->FactionId = c.faction;
    Scene().MapId = c.scene;
    form->CaptureTargetIndex = -1;
    commands::OnPickSectEnemy(*form, c.hit);
    EXPECT_EQ(Notes(), c.notes) << c.what;
    const std::vector<Bytes> sent = Sent();
    EXPECT_EQ(sent, c.sent ? std::vector<Bytes>{Bytes("\x8B\x03\x88\x13\0\0", 6)} : std::vector<Bytes>{}) << c.what;
    EXPECT_EQ(form->CaptureTargetIndex, c.sent ? index : -1) << c.what;
  }
}

// The undoing picks appraise a character: a known player's name is kept for the answer; an
// unknown character is asked about all the same; anything else sends nothing.
TEST_F(CommandsTest, TheAppraisalPicksSendTheirSubCodeAndKeepAKnownPlayersName) {
  Tqe_ManManager& men = *ManManager();
  Tqe_Man& known = *men.ManAt(men.AddMan(5000));
  Tqe_Man stranger;  // in no table: no player entry to name him
  stranger.Id = 5001;
  PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(5000))->SetName("Known");
  Tqe_NPC npc;
  npc.Id = 520;
  struct Case {
    const char* what;
    HitObject* hit;
    int subCode;
    std::vector<Bytes> sent;
    Bytes name;
  } const cases[] = {
      {"a known player, first kind", &known, 12, {Bytes("\x94\x0C\x88\x13\0\0", 6)}, Bytes("Known")},
      {"a stranger, second kind", &stranger, 23, {Bytes("\x94\x17\x89\x13\0\0", 6)}, Bytes("before")},
      {"an NPC", &npc, 12, {}, Bytes("before")},
      {"nothing", nullptr, 23, {}, Bytes("before")},
  };
  for (const Case& c : cases) {
    form->EvaluationTarget = Bytes("before");
    commands::OnPickAppraiseTarget(*form, c.hit, c.subCode);
    EXPECT_EQ(Sent(), c.sent) << c.what;
    EXPECT_EQ(form->EvaluationTarget, c.name) << c.what;
  }
}

// The server's yes to a capture fights the kept character (kind 7, a player) when the own man
// can walk to him; out of reach, or with nobody kept, nothing is sent.
TEST_F(CommandsTest, TheCaptureBattleNeedsTheKeptCharacterWithinReach) {
  test::TileMapBuilder map(30, 30);
  ASSERT_TRUE(TileMap()->LoadPackedRecord(map.Packed()));
  Scene().SceneKind = 0;
  Own().PlaceAt(100, 100, 0);
  Tqe_ManManager& men = *ManManager();
  const int index = men.AddMan(5000);
  Tqe_Man& other = *men.ManAt(index);
  other.SetMapId(Own().MapId);
  other.PlaceAt(300, 200, 0);
  struct Case {
    const char* what;
    int kept;
    std::uint16_t map;
    bool fights;
  } const cases[] = {
      {"nobody kept", -1, Own().MapId, false},
      {"on another map", index, static_cast<std::uint16_t>(Own().MapId + 1), false},
      {"within reach", index, Own().MapId, true},
  };
  for (const Case& c : cases) {
    other.SetMapId(c.map);
    form->CaptureTargetIndex = c.kept;
    commands::StartCaptureBattle(*form);
    const std::vector<Bytes> sent = Sent();
    // The halt goes out first (its stop message), then the fight.
    const bool fight = !sent.empty() && static_cast<unsigned char>(sent.back()[0]) == 0x30;
    EXPECT_EQ(fight, c.fights) << c.what;
    if (fight) {
      EXPECT_EQ(BattleCtrl().Request.RequestKind, 7);
      EXPECT_EQ(sent.back().substr(1, 4), Bytes("\x88\x13\0\0", 4));
    }
  }
}

// Going to sea: the command arms the sea cursor; the pick takes a blocked shore cell within 300
// pixels that is no sea cell, keeps the point on the cursor and asks for the ship (0x9C 0x36).
TEST_F(CommandsTest, TheGoToSeaPickTakesANearBlockedShorePoint) {
  test::TileMapBuilder map(30, 30);
  map.Block(160 / 16, 100 / 16).Block(400 / 16, 100 / 16);
  ASSERT_TRUE(TileMap()->LoadPackedRecord(map.Packed()));
  TVex_Draw& tiles = *TileMap();
  tiles.SeaMask.assign(TVex_Draw::kSeaMaskBytes, 0);
  tiles.SeaMask[(400 / 48 / 8) * TVex_Draw::kSeaMaskRows + 100 / 48] |= 1u << (400 / 48 % 8);
  Own().PlaceAt(100, 100, 0);
  Run(2038);
  EXPECT_EQ(GameCursor()->Kind, 49);
  EXPECT_TRUE(GameCursor()->Armed);
  struct Case {
    const char* what;
    std::int32_t x, y;
    std::vector<Bytes> notes, sent;
  } const cases[] = {
      {"too far", 160, 401, One("距离太远，无法出海"_gbk), {}},
      {"a free cell", 200, 100, {}, {}},
      {"a blocked sea cell", 400, 100, {}, {}},
      {"a blocked shore cell", 160, 100, {}, {Bytes("\x9C\x36\xA0\0\x64\0", 6)}},
  };
  for (const Case& c : cases) {
    commands::OnPickSeaPoint(c.x, c.y);
    EXPECT_FALSE(GameCursor()->Armed) << c.what;
    EXPECT_EQ(Notes(), c.notes) << c.what;
    EXPECT_EQ(Sent(), c.sent) << c.what;
  }
  EXPECT_EQ(GameCursor()->TargetPointX, 160);
  EXPECT_EQ(GameCursor()->TargetPointY, 100);
}

// The attack pick on NPCs: kind 12 fights from cursor 10 without Ctrl; event NPCs, low numbers
// and peaceful kinds do nothing; the port refuses every pick.
TEST_F(CommandsTest, AttackPickOnNpcs) {
  struct Case {
    std::uint16_t number;
    int kind;
    std::int32_t cursor;
    std::int32_t scene;
    bool battle;
    std::vector<Bytes> notes;
  };
  const Case cases[] = {
      {20000, 12, 10, 100, true, {}},       {20000, 12, 2, 100, true, {}},     {20000, 50, 10, 100, false, {}},
      {60030, 12, 10, 100, false, {}},      {9999, 12, 10, 100, false, {}},    {20000, 56, 10, 100, true, {}},
      {20000, 12, 6, 100, false, {}},       {20000, 12, 10, 66, false, One("港口禁止战斗"_gbk)},
  };
  for (const Case& c : cases) {
    Scene().MapId = static_cast<std::uint16_t>(c.scene);
    Tqe_NPC& npc = *NpcManager()->NpcAt(NpcManager()->AddNPC(1, c.number, "N"));
    npc.Kind.sect = static_cast<decltype(npc.Kind.sect)>(c.kind);
    commands::OnAttackTarget(&npc, c.cursor);
    const std::vector<Bytes> sent = Sent();
    const bool battle = !sent.empty() && static_cast<unsigned char>(sent.back()[0]) == 48u;
    EXPECT_EQ(battle, c.battle) << c.number << " " << c.kind << " " << c.cursor;
    EXPECT_EQ(Notes(), c.notes) << c.number;
  }
}

// A click on a player attacks only with Ctrl held (kind 2), and then asks first.
TEST_F(CommandsTest, AttackPickOnAPlayerNeedsCtrlAndAsks) {
  Tqe_ManManager& men = *ManManager();
  Tqe_Man& other = *men.ManAt(men.AddMan(5000));
  commands::OnAttackTarget(&other, 10);
  EXPECT_NE(OKCancelForm()->QuestionTag(), 5000);
  commands::OnAttackTarget(&other, 2);
  EXPECT_EQ(OKCancelForm()->QuestionTag(), 5000);
  for (const Bytes& sent : Sent()) EXPECT_NE(static_cast<unsigned char>(sent[0]), 48u);
}

// A click on a roaming monster starts its fight (its scene object's events fired) and ends the
// pick; the port refuses it first.
TEST_F(CommandsTest, AttackPickOnAMonsterStartsItsFightOutsideThePort) {
  std::vector<std::uint16_t> fired;
  HunterHooks& hooks = TheHunterHooks();
  hooks.cursorActionKind = [] { return 10; };
  hooks.fireObject = [&fired](std::uint16_t slot) { fired.push_back(slot); };
  Tqe_HunterManager& monsters = *HunterManager();
  Tqe_Hunter& monster = *monsters.HunterAt(monsters.AddHunter(0, 38, 300));
  Scene().MapId = 66;
  commands::OnAttackTarget(&monster, 10);
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(Notes(), One("港口禁止战斗"_gbk));
  Scene().MapId = 100;
  commands::OnAttackTarget(&monster, 10);
  EXPECT_EQ(fired, std::vector<std::uint16_t>{38});
  EXPECT_EQ(monster.State, Tqe_Hunter::FightStarted);
  monsters.Clear();
  ResetHunterHooks();
}

// A player escorting a convoy (or a wealthy official) and his cart: the attack asks to rob it,
// once the own character has 100,000 combat experience, outside the cart's inns; an ordinary
// escort cart is no target.
TEST_F(CommandsTest, AttackPickOnAnEscortAsksToRobItWithEnoughExperience) {
  Tqe_ManManager& men = *ManManager();
  Tqe_Man& escort = *men.ManAt(men.AddMan(5000));
  struct Case {
    const char* name;
    std::int32_t cartType;  // 47085 convoy (kind 0), 51204 official (6), 47037 cart (1)
    bool clickCart;
    std::uint32_t experience;
    std::int32_t scene;
    std::string_view question;  // empty: none asked
    std::vector<Bytes> notes;
  };
  const std::string_view pk = "PK其它玩家会有严重后果，确定要攻击吗？"_gbk, rob = "是否要劫走玩家的镖?"_gbk;
  const Case cases[] = {
      {"green, the man", 47085, false, 99'999, 100, {}, One("实战经验不足100000,无法劫镖"_gbk)},
      {"the man", 47085, false, 100'000, 100, pk, {}},
      {"green, an ordinary cart's man", 47037, false, 99'999, 100, pk, {}},
      {"green, the cart", 51204, true, 99'999, 100, {}, One("实战经验不足100000,无法劫镖"_gbk)},
      {"the cart", 51204, true, 100'000, 100, rob, {}},
      {"the convoy in an inn", 47085, true, 100'000, 3309, {}, One("客栈内无法攻击"_gbk)},
      {"an ordinary cart", 47037, true, 100'000, 100, {}, {}},
  };
  for (const Case& c : cases) {
    OKCancelForm()->Cancel();
    escort.AttachFollower1(c.cartType);
    OwnRole().Experience = c.experience;
    Scene().MapId = static_cast<std::uint16_t>(c.scene);
    commands::OnAttackTarget(c.clickCart ? static_cast<HitObject*>(escort.Follower1.get()) : &escort, 2);
    const bool asked = OKCancelForm()->QuestionTag() == 5000;
    EXPECT_EQ(asked, !c.question.empty()) << c.name;
    if (asked) {
      EXPECT_EQ(OKCancelForm()->Caption, Bytes(c.question)) << c.name;
    }
    EXPECT_EQ(Notes(), c.notes) << c.name;
  }
  for (const Bytes& sent : Sent()) EXPECT_NE(static_cast<unsigned char>(sent[0]), 48u);
}

// On the ghost ship there is no fight hand to hand.
TEST_F(CommandsTest, TheAttackCommandIsRefusedOnTheGhostShip) {
  Own().StatusKind = 0;
  TOds_BoatManager& boats = CreateBoatManager();
  boats.OwnShipId = static_cast<std::int32_t>(kOwn);
  ASSERT_GE(boats.AddShip(static_cast<std::int32_t>(kOwn), 7, 100, 100, 1000, 1000, "ghost"), 0);
  Run(2000);
  EXPECT_EQ(Notes(), One("幽灵船不能肉搏"_gbk));
  FreeBoatManager();
  Run(2000);
  EXPECT_TRUE(Notes().empty());
}

TEST_F(CommandsTest, ProtectionItemsBarAttacksBelowTheirExperience) {
  test::DefineItems({{37714, 10}});
  ASSERT_TRUE(OwnRole().AddItem({37714, 0, 0}, ItemState::Ready));
  Own().StatusKind = 0;
  for (const auto& [experience, refused] : {std::pair{299'999'999u, true}, std::pair{300'000'000u, false}}) {
    OwnRole().Experience = experience;
    Run(2000);
    const std::vector<Bytes> notes = Notes();
    if (refused) {
      ASSERT_EQ(notes.size(), 1u);
      EXPECT_EQ(notes[0].substr(0, 8), GbkString<"你身上有">());
    } else {
      EXPECT_TRUE(notes.empty()) << experience;
    }
  }
  test::DefineItems({});
}

TEST_F(CommandsTest, HelpCallsAreSpacedBy2001Ms) {
  Scene().SceneKind = 2;
  FrameClock = 1'000'000;
  Run(2002);
  ASSERT_EQ(Sent().size(), 1u);
  FrameClock += 2000;
  Run(2002);
  EXPECT_TRUE(Sent().empty());
  FrameClock += 1;
  Run(2002);
  EXPECT_EQ(Sent().size(), 1u);
  Scene().SceneKind = 0;
  Run(2002);
  EXPECT_EQ(Notes(), One("非战斗中，不得执行本指令"_gbk));
}

TEST_F(CommandsTest, DuelInTheLifeAndDeathArenaWithoutTheCardSendsNothing) {
  Tqe_ManManager& men = *ManManager();
  Tqe_Man& other = *men.ManAt(men.AddMan(5000));
  Scene().MapId = 2807;
  commands::OnDuelTarget(*form, &other, 1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notes(), One("没有生死帖，无法进行生死擂台赛"_gbk));
  EXPECT_FALSE(OdsOKCancelForm()->Visible);
  Scene().MapId = 100;
  commands::OnDuelTarget(*form, &other, 1);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Row([](Tqe_MsgSender& s) { s.SendContestCommand(20, PackDWord(5000)); })});
  EXPECT_TRUE(OdsOKCancelForm()->Visible);
}

TEST_F(CommandsTest, TeamMemberWhoIsNotTheLeaderCannotDuel) {
  Tqe_ManManager& men = *ManManager();
  Tqe_Man& other = *men.ManAt(men.AddMan(5000));
  Own().GroupId = 900;
  commands::OnDuelTarget(*form, &other, 1);
  EXPECT_EQ(Notes(), One("你不是队长"_gbk));
  EXPECT_TRUE(Sent().empty());
}

// The duel choice's second row asks a name (the look-up dialog of kind 2); the named duel's
// refusals in their order, then the party leader's invitation (0x9B 0x17, waiting tag 1, Cancel
// at 100) or the own one (0x9B 0x14, tag 0, Cancel at 70; the arena's text names the card).
TEST_F(CommandsTest, ADuelByNameChecksTheNameThenInvitesForTheOwnPartyOrAlone) {
  Run(2004);
  ASSERT_NE(OdsForm(), nullptr);
  EXPECT_EQ(OdsForm()->Header1, Bytes("请选择要切磋的方式"_gbk));
  OdsForm()->OnRowChosen(2);
  ASSERT_NE(TextInputDialog(), nullptr);
  EXPECT_EQ(TextInputDialog()->Kind, 2);
  EXPECT_EQ(TextInputDialog()->Prompt, Bytes("请输入对方姓名"_gbk));
  TextInputDialog()->CloseDialog();

  Tqe_PlayerManager& players = *PlayerManager();
  players.PlayerAt(players.AddPlayer(static_cast<std::int32_t>(kOwn)))->Name = "Me";
  players.PlayerAt(players.AddPlayer(5001))->Name = "Foe";
  players.PlayerAt(players.AddPlayer(5002))->Name = "Shop";
  ManManager()->ManAt(ManManager()->AddMan(5002))->SetAppearance(140);
  Tqe_GroupManager& groups = *GroupManager();
  struct Case {
    const char* what;
    const char* name;
    std::int32_t team, leader, members;
    std::int32_t map;
    std::string_view note, question;
    int subCode, tag, cancelLeft;
  };
  const Case cases[] = {
      {"empty", "", 0, 0, 0, 100, "姓名不可为空白"_gbk, {}, 0, 0, 0},
      {"unknown", "Nobody", 0, 0, 0, 100, "输入名称错误或玩家不在线上"_gbk, {}, 0, 0, 0},
      {"the own name", "Me", 0, 0, 0, 100, "切磋对象不能是自己"_gbk, {}, 0, 0, 0},
      {"a merchant", "Shop", 0, 0, 0, 100, "无法与商人进行切磋"_gbk, {}, 0, 0, 0},
      {"not the leader", "Foe", 900, 900, 2, 100, "你不是队长"_gbk, {}, 0, 0, 0},
      {"a leader alone", "Foe", 900, static_cast<std::int32_t>(kOwn), 0, 100, "人数不对"_gbk, {}, 0, 0, 0},
      {"a leader", "Foe", 900, static_cast<std::int32_t>(kOwn), 2, 100, {}, "等待对方回应中"_gbk, 23, 1, 100},
      {"alone", "Foe", 0, 0, 0, 100, {}, "等待对方回应中"_gbk, 20, 0, 70},
      {"alone in the arena", "Foe", 0, 0, 0, 2807, {}, "等待对方回应中，需扣除一张生死帖"_gbk, 20, 0, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Own().GroupId = c.team;
    groups.Clear();
    groups.OwnGroup = c.leader;
    if (c.leader != 0) {
      groups.AddGroup(c.leader, "t");
      groups.GroupOfLeader(c.leader)->MemberCount = c.members;
    }
    Scene().MapId = static_cast<std::uint16_t>(c.map);
    OdsOKCancelForm()->Visible = false;
    commands::InviteDuelByName(true, c.name);
    EXPECT_EQ(Notes(), c.note.empty() ? std::vector<Bytes>{} : One(c.note));
    if (c.subCode == 0) {
      EXPECT_TRUE(Sent().empty());
      EXPECT_FALSE(OdsOKCancelForm()->Visible);
      continue;
    }
    EXPECT_EQ(Sent(), std::vector<Bytes>{Row([&c](Tqe_MsgSender& s) { s.SendContestCommand(c.subCode, PackDWord(5001)); })});
    TOds_OKCancelForm& wait = *OdsOKCancelForm();
    EXPECT_TRUE(wait.Visible);
    EXPECT_EQ(wait.Caption, Bytes(c.question));
    EXPECT_EQ(wait.Tag(), c.tag);
    EXPECT_TRUE(wait.ShowCountdown);
    EXPECT_FALSE(wait.OKButton->Visible);
    EXPECT_EQ(wait.CancelButton->Left, c.cancelLeft);
    EXPECT_TRUE(StageCtrl()->Families.DuelWaiting);
    StageCtrl()->Families.DuelWaiting = false;
    // Cancel withdraws the invitation by the tag: the party's (0x9B 0x19) or the own (0x9B 0x16).
    wait.Answer(false);
    MenuHandler()->ProcessQueues();
    EXPECT_EQ(Sent(), std::vector<Bytes>{Row([&c](Tqe_MsgSender& s) { s.SendContestCommand(c.tag == 1 ? 25 : 22, {}); })});
  }
  commands::InviteDuelByName(false, "Foe");
  EXPECT_TRUE(Sent().empty());
  groups.Clear();
  groups.OwnGroup = 0;
  Own().GroupId = 0;
}

// The porter: the choice of where it stores ("1.存放钱庄", "2.存放保险箱") opens with the porter's
// request; the safe box's row needs a safe box, then either row opens the storage set-up.
TEST_F(CommandsTest, ThePorterAsksWhereToStoreAndTheSafeBoxNeedsOne) {
  Tmir_HighLevelSkill& skills = GlobalInstance<Tmir_HighLevelSkill>::Create();
  Run(2033);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Row([](Tqe_MsgSender& s) { s.SendHomeCmd37(); })});
  TOds_Form& list = *OdsForm();
  EXPECT_EQ(list.Header1, Bytes("请选择要存放的方式"_gbk));
  ASSERT_EQ(list.Rows.size(), 2u);
  EXPECT_EQ(list.Rows[0].text, Bytes("1.") + Bytes("存放钱庄"_gbk));
  EXPECT_EQ(list.Rows[1].text, Bytes("2.") + Bytes("存放保险箱"_gbk));
  list.OnRowChosen(2);
  EXPECT_EQ(Notes(), One("你没有保险箱"_gbk));
  EXPECT_EQ(SaveStuffWindow(), nullptr);
  for (const std::int32_t row : {2, 1}) {
    skills.HasStrongBox = 1;
    Run(2033);
    OdsForm()->OnRowChosen(row);
    EXPECT_TRUE(Notes().empty());
    EXPECT_EQ(skills.PorterMode, row);
    ASSERT_NE(SaveStuffWindow(), nullptr);
    EXPECT_TRUE(SaveStuffWindow()->Visible);
  }
  DiscardPorterStorage();
  GlobalInstance<Tmir_HighLevelSkill>::Destroy();
}

TEST_F(CommandsTest, LeavingTheTeamAndPageBoys) {
  Run(2011);
  EXPECT_TRUE(Sent().empty());
  Own().GroupId = 900;
  Own().IsGroupLeader = 1;
  Run(2011);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Row([](Tqe_MsgSender& s) { s.SendCmd39(); })});
  Own().IsGroupLeader = 0;
  Run(2011);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Row([](Tqe_MsgSender& s) { s.SendCmd41(); })});

  OwnRole().Money = 999;
  Run(2036);
  EXPECT_EQ(Notes(), One("金钱不足 无法雇用书僮"_gbk));
  OwnRole().Money = 1000;
  Run(2036);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Row([](Tqe_MsgSender& s) { s.SendHomeCmd55(1); })});
  Run(2036);
  EXPECT_EQ(Notes(), One("已经有雇用书僮了"_gbk));
  Run(2037);
  Run(2037);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Row([](Tqe_MsgSender& s) { s.SendHomeCmd55(2); })});
}

TEST_F(CommandsTest, RecruitingAStaffIdDoesNothing) {
  Tqe_ManManager& men = *ManManager();
  Tqe_Man& staff = *men.ManAt(men.AddMan(250));
  commands::OnRecruitTarget(&staff);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notes().empty());
  Tqe_Man& other = *men.ManAt(men.AddMan(5001));
  other.GroupId = 33;
  Own().GroupId = 44;
  commands::OnExpelTarget(&other);
  EXPECT_EQ(Notes(), One("所选对象无法加入队伍"_gbk));
}

TEST_F(CommandsTest, ThePetTradePickAsksAPlayerWithoutAPetAndWaitsPastNpcs) {
  Tqe_ManManager& men = *ManManager();
  Tqe_Man& player = *men.ManAt(men.AddMan(5001));
  Tqe_NPC& npc = *NpcManager()->NpcAt(NpcManager()->AddNPC(1, 20000, "N"));
  const Bytes request = Row([](Tqe_MsgSender& s) { s.SendQPetTarget(5001); });
  struct Case {
    const char* what;
    HitObject* hit;
    std::int32_t petId;  // -1: no following pet
    std::vector<Bytes> sent, notes;
    bool rearmed;
  };
  const Case cases[] = {
      {"a player without a pet", &player, -1, {request}, {}, false},
      {"a following pet whose first value is 0", &player, 0, {request}, {}, false},
      {"a player with a pet", &player, 7, {}, One("无法与身上已有Q宝的玩家进行交易"_gbk), false},
      {"an NPC: pick a player", &npc, -1, {}, One("欲进行Q宝交易请点选玩家"_gbk), true},
      {"the own man: nothing", &Own(), -1, {}, {}, false},
      {"nothing under the mouse", nullptr, -1, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player.RemovePet();
    if (c.petId >= 0) {
      player.GivePet(52003, "P");
      player.Pet->Id = c.petId;
    }
    GameCursor()->ArmAction([](std::int32_t, platform::ShiftState) {});
    GameCursor()->Armed = false;  // as the press that fires the pick leaves it
    commands::PickPetTradePartner(c.hit);
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(Notes(), c.notes);
    EXPECT_EQ(GameCursor()->Armed, c.rearmed);
  }
}

// The pet status and pet trade commands look at the pet that follows the own man: none there,
// or one that is out or practising, refuses before the character's current pet slot is read.
TEST_F(CommandsTest, ThePetCommandsNeedTheFollowingPetAtHome) {
  int opened = 0;
  CommandWorldPortSet().openPetWindow = [&opened] { ++opened; };
  if (GameSet() == nullptr) CreateGameSet();
  GameSet()->Options[74] = 1;
  const std::vector<Bytes> none = One("目前无Q宝跟随,无法使用此指令"_gbk);
  const std::vector<Bytes> away = One("Q宝外出或修行去,无法使用此指令"_gbk);
  const std::vector<Bytes> goesOn;
  struct Case {
    const char* what;
    bool follows, out, practising;
    std::uint8_t slot;
    const std::vector<Bytes>& status;  // the notes of the pet status command
    const std::vector<Bytes>& trade;   // and of the pet trade command; none: it goes on
  };
  const Case cases[] = {
      {"a current pet without its follower", false, false, false, 1, none, none},
      {"the follower out", true, true, false, 1, away, away},
      {"the follower practising", true, false, true, 1, away, away},
      {"the follower out without a current pet", true, true, false, 0, away, away},
      {"the follower without a current pet", true, false, false, 0, none, goesOn},
      {"the follower at home", true, false, false, 1, goesOn, goesOn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Own().RemovePet();
    if (c.follows) {
      Own().GivePet(52003, "P");
      Own().Pet->Out = c.out;
      Own().Pet->LongErrand = c.practising;
    }
    OwnRole().Pets.CurrentSlot = c.slot;
    opened = 0;
    Run(2017);
    EXPECT_EQ(Notes(), c.status);
    EXPECT_EQ(opened, c.status.empty() ? 1 : 0);
    Run(2018);
    EXPECT_EQ(Notes(), c.trade);
    EXPECT_EQ(GameCursor()->Kind == 6, c.trade.empty());
    GameCursor()->CancelAction();
    GameCursor()->SetKind(0);
  }
  Own().RemovePet();
}

TEST_F(CommandsTest, AffectionNeedsTheSpouseInsideTheCircle) {
  Tqe_ManManager& men = *ManManager();
  Tqe_Man& spouse = *men.ManAt(men.AddMan(5000));
  OwnRole().Spouse = 5000;
  spouse.SetProfession(static_cast<std::uint8_t>(Own().GetProfession() ^ 0x80));
  struct Case {
    std::int32_t dx, dy;
    bool sent;
    Bytes note;
  };
  const Case cases[] = {{90, 0, false, GbkString<"对方要站在圈圈内">()},
                        {80, 40, true, GbkString<"爱的讯息已送出，请耐心等候">()},
                        {0, 111, false, GbkString<"距离太远">()}};
  for (const Case& c : cases) {
    Own().PlaceAt(500, 500, 0);
    spouse.PlaceAt(500 - c.dx, 500 - c.dy, 0);
    commands::OnAffectionTarget(*form, &spouse);
    const Bytes affection = Row([](Tqe_MsgSender& s) { s.SendCmd163(9, PackDWord(5000)); });
    const Bytes ended = Row([](Tqe_MsgSender& s) { s.SendCmd163(11, {}); });
    EXPECT_EQ(Sent(), std::vector<Bytes>{c.sent ? affection : ended}) << c.dx << " " << c.dy;
    EXPECT_EQ(Notes(), std::vector<Bytes>{c.note}) << c.dx;
  }
}

// The pursuit item's prompt: the first on-line player of the name gets the used item's fields;
// the own name and Cancel send nothing, an unknown name is told.
TEST_F(CommandsTest, PursuitGoesToTheNamedOnlinePlayer) {
  OwnRole().HotKeyItems.HuntItemId = 48036;
  OwnRole().HotKeyItems.HuntItemValue = 0x0102;
  OwnRole().HotKeyItems.HuntItemSub = 7;
  Tqe_PlayerManager& players = *PlayerManager();
  players.PlayerAt(players.AddPlayer(5001))->Name = "Foe";
  commands::OnPursuitNameAnswer(true, "Nobody");
  EXPECT_EQ(Notes(), One(Bytes("Nobody") + Bytes("不在线上..."_gbk)));
  commands::OnPursuitNameAnswer(false, "Foe");
  commands::OnPursuitNameAnswer(true, OwnRole().GetName());
  EXPECT_TRUE(Sent().empty());
  commands::OnPursuitNameAnswer(true, "Foe");
  const Bytes body = PackDWord(5001) + Bytes("\xA4\xBB\x02\x01\x07", 5);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Row([&body](Tqe_MsgSender& s) { s.SendHomeCommand(0x57, body); })});
}

class OrgCommandsTest : public CommandsTest {
 protected:
  void SetUp() override {
    CommandsTest::SetUp();
    OwnRole().SetOrgId(7);
    Tqe_OrgManager& orgs = *OrgManager();
    Tqe_Organization& org = *orgs.OrgAt(orgs.AddOrg(7));
    org.Name = "Own";
    org.Members[0] = static_cast<std::int32_t>(kOwn);
  }
  void SeatOwnAt(int seat) {
    Tqe_Organization& org = *OrgManager()->OrgAt(OrgManager()->IndexOfId(7));
    org.Members = {};
    if (seat > 0) org.Members[static_cast<std::size_t>(seat - 1)] = static_cast<std::int32_t>(kOwn);
  }
};

TEST_F(OrgCommandsTest, FoundingNeedsFameAndRecommendation) {
  SeatOwnAt(0);
  OwnRole().Fame = 200;
  OwnRole().Recommendation = 12;
  Run(5001);
  EXPECT_EQ(Notes(), std::vector<Bytes>{GbkString<"举荐值尚少">() + "18"});
  OwnRole().Fame = 149;
  Run(5001);
  EXPECT_EQ(Notes(), One("名声要150以上"_gbk));
}

TEST_F(OrgCommandsTest, ListRequestsShareOneTimeStamp) {
  FrameClock = 2'000'000;
  Run(5022);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Row([](Tqe_MsgSender& s) { s.SendCmd140(); })});
  FrameClock += 999;
  Run(5019);
  EXPECT_TRUE(Sent().empty());
  FrameClock += 1;
  Run(5019);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Row([](Tqe_MsgSender& s) { s.SendOrgInfoRequest(4); })});
}

// The rules, the members on line and the officers are not asked for again while their window
// is open.
TEST_F(OrgCommandsTest, ListRequestsWaitWhileTheirWindowIsOpen) {
  SeatOwnAt(1);
  struct Case {
    std::int32_t command;
    std::function<void()> open, close;
  };
  const Case cases[] = {
      {5002, [] { OpenOrgForm<Tqe_OrgRuleForm>(); }, [] { CloseOrgForm<Tqe_OrgRuleForm>(); }},
      {5019, [] { OpenOrgForm<Tqe_OrgManOnLine>(); }, [] { CloseOrgForm<Tqe_OrgManOnLine>(); }},
      {5021, [] { OpenOrgForm<Tqe_ViewOrgRankForm>(); }, [] { CloseOrgForm<Tqe_ViewOrgRankForm>(); }},
  };
  FrameClock = 4'000'000;
  for (const Case& c : cases) {
    FrameClock += 10'000;
    c.open();
    Run(c.command);
    EXPECT_TRUE(Sent().empty()) << c.command;
    c.close();
    Run(c.command);
    EXPECT_FALSE(Sent().empty()) << c.command;
  }
  EXPECT_TRUE(Notes().empty());
}

// The alliance prompts open a text-entry dialog with the organisations' list; while it stands a
// second prompt is not asked.
TEST_F(OrgCommandsTest, AlliancePromptsOpenTheirOwnTextEntryDialog) {
  SeatOwnAt(1);
  Run(5007);
  TOds_TextInputForm* dialog = TextInputDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Kind, 1);
  EXPECT_EQ(dialog->Prompt, Bytes("请输入欲结盟的组织名字"_gbk));
  Run(5008);
  EXPECT_EQ(TextInputDialog(), dialog);
  EXPECT_EQ(dialog->Prompt, Bytes("请输入欲结盟的组织名字"_gbk));
  dialog->Editor->SetText("Other");
  dialog->Confirm();
  EXPECT_EQ(Sent(), std::vector<Bytes>{Row([](Tqe_MsgSender& s) { s.SendOrgAlliance(4, "Other"); })});
}

TEST_F(OrgCommandsTest, HallPlacementNeedsTheSecondGrade) {
  FrameClock = 3'000'000;
  for (const int seat : {4, 0}) {
    SeatOwnAt(seat);
    Run(5024);
    EXPECT_EQ(Notes(), One("二阶以上才能布置"_gbk)) << seat;
  }
}

TEST_F(OrgCommandsTest, DiplomacyComparesTheTrimmedOwnNameButAllianceTheTypedOne) {
  commands::OnDeclareWarName(*form, true, "  Own ");
  EXPECT_EQ(Notes(), One("不能跟自己宣战"_gbk));
  EXPECT_TRUE(Sent().empty());
  commands::OnAllianceName(true, "  Own ");
  EXPECT_EQ(Sent(), std::vector<Bytes>{Row([](Tqe_MsgSender& s) { s.SendOrgAlliance(4, "  Own "); })});
  commands::OnMakePeaceName(*form, true, " Other");
  EXPECT_EQ(Sent(), std::vector<Bytes>{Row([](Tqe_MsgSender& s) { s.SendOrgAlliance(3, " Other"); })});
  EXPECT_EQ(form->OrgRequestFlag, 1);
  commands::OnEndAllianceName(true, "Own");
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notes().empty());
  commands::OnAskHelpName(*form, true, "   ");
  EXPECT_EQ(Notes(), One("组织名字不能空白"_gbk));
}

// The disband password goes out as typed and leaves no copy in the prompt; Cancel sends nothing.
TEST_F(OrgCommandsTest, DisbandingSendsThePasswordAsTyped) {
  SeatOwnAt(1);
  for (const bool ok : {false, true}) {
    Run(5027);
    ASSERT_TRUE(TextInputForm()->Visible);
    EXPECT_EQ(TextInputForm()->Caption, "欲解散组织请输入密码"_gbk);
    TextInputForm()->PlainEditor->Text = " pw 1";
    TextInputForm()->Answer(ok, " pw 1");
    EXPECT_EQ(Sent(), ok ? std::vector<Bytes>{Row([](Tqe_MsgSender& s) { s.SendOrgCommand2(" pw 1"); })}
                         : std::vector<Bytes>{});
    EXPECT_TRUE(TextInputForm()->PlainEditor->Text.empty());
  }
}

// Command 5028: the first headquarters the own organisation holds decides; only its leader,
// with that zone's beast raised, opens the feeding-unit dialog, and only while none is open.
TEST_F(OrgCommandsTest, TheFeedingUnitDialogIsForTheLeaderOfARaisedHeadquarters) {
  int opened = 0;
  RegisterWindowKind(RegisteredWindow::FeedingUnit, {[] { return std::make_unique<Tqe_Form>(); },
                                                     [&opened](Tqe_GrBasic&, std::int32_t, std::int32_t) { ++opened; }});
  bool raised = false;
  CommandWorldPortSet().hallUpgraded = [&raised](int hall) { return raised && hall == 3; };
  SeatOwnAt(1);
  Run(5028);
  EXPECT_EQ(Notes(), One("未拥有总坛,或未升级,不能使用此指令"_gbk));
  OrgManager()->PlaceOwners[2] = 7;
  SeatOwnAt(2);
  Run(5028);
  EXPECT_EQ(Notes(), One("您不是帮主,无法使用此指令"_gbk));
  SeatOwnAt(1);
  Run(5028);
  EXPECT_TRUE(Notes().empty()) << "a beast not raised yet: nothing";
  EXPECT_EQ(opened, 0);
  raised = true;
  Run(5028);
  Run(5028);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(Notes().empty());
  ClearRegisteredWindows();
}

TEST_F(OrgCommandsTest, HallGoodsQueryByMap) {
  Own().MapId = 9705;
  Run(5025);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Row([](Tqe_MsgSender& s) { s.SendCmd147(6, 9705, {}); })});
  Own().MapId = 2885;
  Run(5025);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Row([](Tqe_MsgSender& s) { s.SendSeaZoneCommand(6, {}); })});
  ASSERT_NE(InquireDepotForm(), nullptr);  // the answer fills it
  FreeSeaZoneWindows();
  Own().MapId = 100;
  Run(5025);
  EXPECT_EQ(Notes(), One("在总坛内才能查询"_gbk));
}

// Command 5014's window: a known player is sent by id after the guild checks, an unknown name as
// typed with id 0; the link asks for the member list, which the scene's flag then routes.
TEST_F(OrgCommandsTest, ExpellingByNameChecksTheGuildOfAKnownPlayerOnly) {
  Tqe_PlayerManager& players = *PlayerManager();
  const auto addPlayer = [&](std::int32_t id, const char* name, std::uint16_t org) {
    Tqe_Player& p = *players.PlayerAt(players.AddPlayer(id));
    p.SetName(name);
    p.OrgId = org;
  };
  addPlayer(6001, "Stranger", 9);
  addPlayer(6002, "Officer", 7);
  addPlayer(6003, "Member", 7);
  struct Case {
    const char* typed;
    std::vector<Bytes> notes;
    std::vector<Bytes> sent;
    bool stays;
  };
  const Case cases[] = {
      {"Nobody", {}, {Row([](Tqe_MsgSender& s) { s.SendCmd80(0, "Nobody"); })}, false},
      {"stranger", One("此人不是帮内人"_gbk), {}, true},
      {"Officer", One("此人不是帮众"_gbk), {}, true},
      {"member", {}, {Row([](Tqe_MsgSender& s) { s.SendCmd80(6003, {}); })}, false},
      {"", {}, {}, false},
  };
  SeatOwnAt(1);
  OrgManager()->OrgAt(OrgManager()->IndexOfId(7))->Members[4] = 6002;
  for (const Case& c : cases) {
    Scene().PendingPlayerName.clear();
    Run(5014);
    ASSERT_NE(TRov_ExpelGang::Instance(), nullptr) << c.typed;
    TRov_ExpelGang::Instance()->NameEditor->Text = c.typed;
    TRov_ExpelGang::Instance()->Confirm();
    EXPECT_EQ(Notes(), c.notes) << c.typed;
    EXPECT_EQ(Sent(), c.sent) << c.typed;
    EXPECT_EQ(TRov_ExpelGang::Instance() != nullptr, c.stays) << c.typed;
    EXPECT_EQ(Scene().PendingPlayerName, std::string(c.typed) == "Nobody" ? "Nobody" : "") << c.typed;
    TRov_ExpelGang::Close();
  }
  Scene().ExpelListRequested = 1;
  Run(5014);
  EXPECT_EQ(Scene().ExpelListRequested, 0);
  TRov_ExpelGang::Instance()->MouseLeftDown({}, 360, 355);
  EXPECT_EQ(Scene().ExpelListRequested, 1);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Row([](Tqe_MsgSender& s) { s.SendOrgCommand7(); })});
  EXPECT_EQ(TRov_ExpelGang::Instance(), nullptr);
  // Seats of rank 1 to 4 open it; no seat is refused.
  SeatOwnAt(0);
  Run(5014);
  EXPECT_EQ(Notes(), One("无权开除帮众"_gbk));
  EXPECT_EQ(TRov_ExpelGang::Instance(), nullptr);
}

// Tab 3: the inner-force practice's spacing and ratios, the use's threshold and the talismans.
class ForceCommandsTest : public CommandsTest {
 protected:
  void SetUp() override {
    CommandsTest::SetUp();
    CommandWorldPortSet().chosenInnerForce = [] { return std::uint16_t{5}; };
    CommandWorldPortSet().hasBasicInnerForce = [] { return true; };
    OwnRole().Qi = 50;
    OwnRole().MaxJing = OwnRole().MaxShen = 100;
    OwnRole().Jing = OwnRole().Shen = 50;
    RoleHookSet().skillName = [](std::uint16_t) { return Bytes("Palm"); };
  }
};

TEST_F(ForceCommandsTest, PracticeIsSpacedByFiveSecondsAndNeedsHalfVigourAndSpirit) {
  // The use of inner force carries a running number of its own: compared without it.
  const auto practice = [this] {
    const std::vector<Bytes> sent = Sent();
    return sent.size() == 1 && sent[0].size() == 6 && sent[0][0] == 'b' && sent[0][1] == 1;
  };
  FrameClock = 4'000'000;
  Run(3000);
  EXPECT_TRUE(practice());
  FrameClock += 4999;
  Run(3000);
  EXPECT_TRUE(Sent().empty());
  FrameClock += 1;
  Run(3000);
  EXPECT_TRUE(practice());

  OwnRole().Shen = 49;
  FrameClock += 5000;
  Run(3000);
  EXPECT_EQ(Notes(), One("精或神比例不足"_gbk));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ForceCommandsTest, ThresholdsOfUseAndTalismans) {
  bool knowsArt = false;
  RoleHookSet().testSkillLevel = [&knowsArt](std::uint16_t art, int level, int) {
    return knowsArt && art == 3616 && level == 60;
  };
  struct Case {
    std::int32_t command, innerForce;
    std::vector<Bytes> notes;
  };
  // 3003 opens the skills window (not built: no notice) from 20; undoing needs 40, making 30.
  const Case cases[] = {{3003, 19, One("内力需20点以上"_gbk)}, {3003, 20, {}},
                        {3008, 39, One("内力不足"_gbk)},      {3008, 40, {}},
                        {3007, 29, One("内力不足"_gbk)},      {3007, 30, {}}};
  knowsArt = true;
  for (const Case& c : cases) {
    OwnRole().InnerForce = c.innerForce;
    GameCursor()->CancelAction();
    GameCursor()->Kind = 0;
    Run(c.command);
    EXPECT_EQ(Notes(), c.notes) << c.command << " " << c.innerForce;
  }
  EXPECT_EQ(GameCursor()->Kind, 40);
  knowsArt = false;
  Run(3009);
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("Palm") + Bytes("等级不足"_gbk)});
  // Undoing has no staff rule; making has.
  StageCtrl()->OwnId = 200;
  Role()->OwnId = 200;
  knowsArt = true;
  OwnRole().InnerForce = 100;
  Run(3007);
  EXPECT_TRUE(Notes().empty());
  GameCursor()->Kind = 0;
  Run(3008);
  EXPECT_EQ(GameCursor()->Kind, 6);
}

// The three-turn character's practice command lists his arts by kind: the castration flag hides
// its arts, the cap refuses a choice, and OK sends the three ids (0 for none) before the
// self-practice window opens.
TEST_F(ForceCommandsTest, TheThreeTurnChoiceListsQualifyingArtsAndSendsOnePerKind) {
  struct Art {
    std::uint16_t id, level;
  };
  const auto learn = [this](std::initializer_list<Art> arts) {
    OwnRole().MartialArts = {};
    std::size_t slot = 0;
    for (const Art& a : arts) {
      OwnRole().MartialArts[slot].Id = a.id;
      OwnRole().MartialArts[slot++].Level = a.level;
    }
  };
  const auto ids = [](const TRov_ThreeTurnRoleWugon& w, int kind) {
    std::vector<std::uint16_t> out;
    for (const auto& row : w.Rows[static_cast<std::size_t>(kind)]) out.push_back(row.Id);
    return out;
  };
  bool threeTurn = true;
  CommandWorldPortSet().autoStudy = [&threeTurn] { return threeTurn; };
  // 5509 needs 350, 4027 stands twice in its table but is listed once, 2202 under 138 does not
  // qualify; 5500 at 500 is listed at the cap.
  learn({{5509, 349}, {5500, 500}, {5501, 342}, {4027, 200}, {2202, 138}, {4018, 270}, {1001, 999}});
  form->ThreeTurnValues = {0, 2202, 0};
  Run(3001);
  ASSERT_NE(TRov_ThreeTurnRoleWugon::Instance(), nullptr);
  TRov_ThreeTurnRoleWugon& w = *TRov_ThreeTurnRoleWugon::Instance();
  EXPECT_EQ(ids(w, 0), (std::vector<std::uint16_t>{5500, 5501}));
  EXPECT_EQ(ids(w, 1), (std::vector<std::uint16_t>{4027, 2202}));
  EXPECT_EQ(ids(w, 2), (std::vector<std::uint16_t>{4018}));
  EXPECT_EQ(w.Selected[1], 1);
  w.ToggleRow(0, 0);
  EXPECT_EQ(Notes(), One("该武功等级已达上限.."_gbk));
  EXPECT_EQ(w.Selected[0], TRov_ThreeTurnRoleWugon::kNoRow);
  w.MouseLeftDown({}, w.Left + 20 + 5, w.Top + 70 + 20 + 5);  // kind 1, row 1
  w.ToggleRow(2, 0);
  w.ToggleRow(2, 0);  // a second press unselects
  FrameClock = 123'456;
  w.Confirm();
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("1[") + Bytes("\x7d\x15\x9a\x08\x00\x00", 6)});
  EXPECT_EQ(form->ThreeTurnValues, (std::array<std::uint16_t, 3>{5501, 2202, 0}));
  EXPECT_NE(form->ThreeTurnValue, 0);
  EXPECT_EQ(TRov_ThreeTurnRoleWugon::Instance(), nullptr);
  EXPECT_NE(DrillWindow(), nullptr);

  // Castrated: 4027, 2202 and 4018 go, kind 1 stays; nothing chosen clears the start time.
  OwnRole().Castration = 1;
  form->ThreeTurnValues = {};
  Run(3001);
  TRov_ThreeTurnRoleWugon& c = *TRov_ThreeTurnRoleWugon::Instance();
  EXPECT_EQ(ids(c, 0), (std::vector<std::uint16_t>{5500, 5501}));
  EXPECT_TRUE(ids(c, 1).empty());
  EXPECT_TRUE(ids(c, 2).empty());
  c.Confirm();
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("1[") + Bytes(6, '\0')});
  EXPECT_EQ(form->ThreeTurnValue, 0);
  // Without the three-turn state the command opens the self-practice window alone.
  threeTurn = false;
  Run(3001);
  EXPECT_EQ(TRov_ThreeTurnRoleWugon::Instance(), nullptr);
}

TEST_F(ForceCommandsTest, RapportSendsItsSubCodes) {
  Tqe_ManManager& men = *ManManager();
  Tqe_Man& other = *men.ManAt(men.AddMan(5000));
  commands::OnRapportTarget(&other);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Row([](Tqe_MsgSender& s) { s.SendCmd144(5000); })});
  commands::OnCancelRapportConfirmed(false);
  commands::OnCancelRapportConfirmed(true);
  Run(3006);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Row([](Tqe_MsgSender& s) { s.SendCmd144Byte(4); }),
                                        Row([](Tqe_MsgSender& s) { s.SendCmd144Byte(3); })}));
}

// Tab 6: the windows of other features open through their registry rows (stand-ins here).
class PersonalCommandsTest : public CommandsTest {
 protected:
  void SetUp() override {
    CommandsTest::SetUp();
    CreateNetCommon();  // the list requests are built on the start-up writer
    test::RegisterRecordingWindows();
    test::RecordedWindowOpens().clear();
  }
  void TearDown() override {
    ClearRegisteredWindows();
    test::RecordedWindowOpens().clear();
    CommandsTest::TearDown();
  }
  static std::vector<std::pair<RegisteredWindow, std::int32_t>> Opens() {
    std::vector<std::pair<RegisteredWindow, std::int32_t>> out;
    for (const test::RecordedWindowOpen& o : test::RecordedWindowOpens()) out.emplace_back(o.which, o.a);
    test::RecordedWindowOpens().clear();
    return out;
  }
};

TEST_F(PersonalCommandsTest, WindowsOfOtherFeaturesOpenThroughTheRegistry) {
  using W = RegisteredWindow;
  Run(8002);
  Run(8002);  // the auction exists: not opened again
  Run(8019);
  Run(8036);
  Run(8003);
  EXPECT_EQ(Opens(), (std::vector<std::pair<W, std::int32_t>>{
                         {W::Auction, 0}, {W::MailEditor, 1}, {W::Assistant, 1}, {W::DeleteRoleConfirm, 1}}));
  EXPECT_EQ(form->CustomerService, 1);
  // Without mall or exchange data the own character's sync record builds the requests.
  Run(8023);
  Run(8022);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\xC1\x06\x02", 3), Bytes("\xC1\x06\x01", 3)}));
  CommandWorldPortSet().mallData = [] { return true; };
  Run(8023);
  EXPECT_EQ(Opens(), (std::vector<std::pair<W, std::int32_t>>{{W::ItemMall, 0}}));
  StageCtrl()->Commute().TransferMode = true;
  Run(8023);
  EXPECT_TRUE(Opens().empty());
  StageCtrl()->Commute().TransferMode = false;
}

// Tab 2's mercenary status: refused without a mercenary following, else its window and the list
// request.
TEST_F(PersonalCommandsTest, MercenaryStatusNeedsAMercenaryFollowing) {
  Run(2019);
  EXPECT_EQ(Notes(), One("目前无佣兵跟随,无法使用此指令"_gbk));
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Opens().empty());
  OwnRole().Mercenaries.CurrentSlot = 2;
  OwnRole().Mercenaries.Slots[1].Id = 43001;
  Run(2019);
  EXPECT_TRUE(Notes().empty());
  EXPECT_EQ(Opens(), (std::vector<std::pair<RegisteredWindow, std::int32_t>>{{RegisteredWindow::Mercenary, 0}}));
  EXPECT_EQ(Sent(), std::vector<Bytes>{Row([](Tqe_MsgSender& s) { s.SendMercenaryListRequest(); })});
}

// The auction look-up: "0" cancels without touching the history; an item goes out by its id and
// to the top of the history once; unknown and unsellable names are told.
TEST_F(PersonalCommandsTest, AuctionLookupSendsTheItemIdAndRemembersItOnce) {
  test::TempDir root;
  ResolveResourceRoot(root.path().string());
  const std::uint16_t itemCount = ItemCount;
  root.Write("prlfile/LookUpItem.txt", "old\r\n");
  const auto defineItem = [](std::size_t index, std::uint16_t id, std::string_view name, std::uint8_t kind) {
    ItemTable[index].id = id;
    ItemTable[index].name.Assign(name);
    ItemTable[index].kind = kind;
    if (ItemCount < index) ItemCount = static_cast<std::uint16_t>(index);
  };
  defineItem(1, 0x1234, "Tea", 1);
  defineItem(2, 0x2345, "Robe", 8);
  commands::OnAuctionLookupAnswer(true, " 0 ");
  EXPECT_EQ(Sent(), std::vector<Bytes>{Row([](Tqe_MsgSender& s) { s.SendCmd148(17, 0, Bytes(2, '\0'), 0); })});
  EXPECT_EQ(root.Read("prlfile/LookUpItem.txt"), "old\r\n");
  commands::OnAuctionLookupAnswer(true, "Nothing");
  commands::OnAuctionLookupAnswer(true, "Robe");
  EXPECT_EQ(Notes(), (std::vector<Bytes>{Bytes("无此物品"_gbk), Bytes("所查询的物品是不可拍卖的"_gbk)}));
  EXPECT_TRUE(Sent().empty());
  for (int k = 0; k < 2; ++k) {
    commands::OnAuctionLookupAnswer(true, "Tea");
    EXPECT_EQ(Sent(), std::vector<Bytes>{Row([](Tqe_MsgSender& s) { s.SendCmd148(17, 0, "\x34\x12", 0); })});
  }
  EXPECT_EQ(LoadLookUpItems(), (std::vector<Bytes>{"Tea", "old"}));
  // The history is searched without regard to the case of letters.
  defineItem(3, 0x3456, "TEA", 1);
  commands::OnAuctionLookupAnswer(true, "TEA");
  EXPECT_EQ(Sent(), std::vector<Bytes>{Row([](Tqe_MsgSender& s) { s.SendCmd148(17, 0, "\x56\x34", 0); })});
  EXPECT_EQ(LoadLookUpItems(), (std::vector<Bytes>{"Tea", "old"}));
  commands::OnAuctionLookupAnswer(false, "Tea");
  EXPECT_TRUE(Sent().empty());
  ResetResourceRootsForTests();
  defineItem(1, 0, "", 0);
  defineItem(2, 0, "", 0);
  defineItem(3, 0, "", 0);
  ItemCount = itemCount;
}

TEST_F(PersonalCommandsTest, MoneyServerAndNameRules) {
  OwnRole().Money = 9'999;
  Run(8017);
  EXPECT_EQ(Notes(), One("钱不够"_gbk));
  struct TopUp {
    std::int32_t server;
    std::uint16_t flags;
    std::vector<Bytes> notes;
  };
  const TopUp cases[] = {{350, 0, One("充值功能暂时未开放"_gbk)}, {350, 8, {}}, {120, 0, {}}};
  for (const TopUp& c : cases) {
    CommandWorldPortSet().loginServer = [&c] { return c.server; };
    CommandWorldPortSet().topUpFlags = [&c] { return c.flags; };
    Run(8008);
    EXPECT_EQ(Notes(), c.notes) << c.server;
  }
  Tqe_PlayerManager& players = *PlayerManager();
  players.PlayerAt(players.AddPlayer(5000))->Name = "Other";
  if (Own().Player() == nullptr) players.AddPlayer(static_cast<std::int32_t>(kOwn));
  Own().Player()->Name = "Me";
  commands::OnAuthoriseName(true, "Me");
  commands::OnAuthoriseName(true, "Other");
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Row([](Tqe_MsgSender& s) { s.SendRemainsPermission(0); }),
                                        Row([](Tqe_MsgSender& s) { s.SendRemainsPermission(5000); })}));
  commands::OnAuthoriseName(true, "  ");
  commands::OnAuthoriseName(true, "Nobody");
  EXPECT_EQ(Notes(), (std::vector<Bytes>{Bytes("姓名不能空白"_gbk), Bytes("此人目前不在线上"_gbk)}));
  commands::RenameByItem(true, "Neu", 37750);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("1;") + PackWord(37750) + "Neu"});
  commands::OnNewNickname(true, Bytes("a\x01", 2));
  EXPECT_EQ(Notes(), One("不正确的新外号"_gbk));
}

TEST_F(PersonalCommandsTest, ScriptSwitchTwiceReturnsWithOneLineEach) {
  test::GlyphFileWriter().WriteTo(ResourceRoot(), ".twn");  // the traditional tables
  const std::uint16_t start = ScriptMode();
  Run(8033);
  EXPECT_NE(ScriptMode(), start);
  Run(8033);
  EXPECT_EQ(ScriptMode(), start);
  // One system line (kind 12) each time, telling the script switched to.
  ASSERT_EQ(services.ChatLines.size(), 2u);
  EXPECT_EQ(services.ChatLines[0].kind, 12);
  EXPECT_EQ(services.ChatLines[1].kind, 12);
  const Bytes toTraditional(platform::Utf8ToGbk("系统讯息: 已转化为繁体汉字,部分功能需要重启后游戏后才能生效！"));
  const Bytes toSimplified(platform::Utf8ToGbk("系统讯息: 已转化为简体汉字,部分功能需要重启后游戏后才能生效！"));
  EXPECT_EQ(services.ChatLines[0].text, start == 1 ? toSimplified : toTraditional);
  EXPECT_EQ(services.ChatLines[1].text, start == 1 ? toTraditional : toSimplified);
}

// The inlay list's rows come numbered from 1: the first opens the inlay window in mode 3, the
// second in mode 4; other rows open nothing.
TEST_F(PersonalCommandsTest, TheInlayListOpensItsWindowInTheChosenRowsMode) {
  for (const std::int32_t row : {1, 2, 3}) {
    Run(2035);
    TOds_Form* list = OdsForm();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->OnRowChosen);
    list->OnRowChosen(row);  // what a click on the row's line passes (TOds_Form::ChosenRow)
  }
  EXPECT_EQ(Opens(), (std::vector<std::pair<RegisteredWindow, std::int32_t>>{{RegisteredWindow::Inlay, 3},
                                                                              {RegisteredWindow::Inlay, 4}}));
}

// Timer rows: short names are padded to 16 bytes so the times line up, names of 15..20 bytes
// stay, longer ones are left out; the pill timers count from their start in whole seconds.
TEST_F(PersonalCommandsTest, TheEffectListPadsNamesAndListsOnlyRunningTimers) {
  TOds_Form& list = *OdsForm();
  const Bytes eighteen(18, 'n');
  struct Case {
    Bytes name;
    std::vector<Bytes> rows;
  } const cases[] = {
      {GbkString<"练功丹">(), {GbkString<"练功丹">() + std::string(10, ' ') + GbkString<"10分">()}},
      {eighteen, {eighteen + GbkString<"10分">()}},
      {Bytes(22, 'n'), {}},
  };
  for (const Case& c : cases) {
    list.ClearLines();
    AddTimerRow(list, c.name, 600000);
    std::vector<Bytes> rows;
    for (const OdsRow& row : list.Rows) rows.push_back(row.text);
    EXPECT_EQ(rows, c.rows);
  }
  Tqe_Role& role = OwnRole();
  const double now = 100.0, minute = 1.0 / 1440;
  role.Pills.AntiEvil = {now - 25 * minute, 1200, 1};  // ran out five minutes ago
  role.Pills.Practice = {now - 10 * minute, 1200, 1};
  role.Pills.InnerPractice = {now - 10 * minute, 1200, 0};  // not armed
  list.ClearLines();
  ShowEffectList(list, now);
  ASSERT_EQ(list.Rows.size(), 1u);
  EXPECT_EQ(list.Rows[0].text, GbkString<"练功丹">() + std::string(10, ' ') + GbkString<"10分">());
  // The running effects follow, a freed slot among them left out.
  const bool made = EffectManager() == nullptr;
  TEffectManager& effects = made ? CreateEffectManager() : *EffectManager();
  static EffectRecord fog{}, rain{};
  fog.shortName.Assign("Fog");
  rain.shortName.Assign("Rain");
  effects.Add(71, 0, &rain, {}, {}, 30000);
  effects.Add(72, 0, &fog, {}, {}, 90000);
  effects.Remove(71);
  list.ClearLines();
  ShowEffectList(list, now);
  ASSERT_EQ(list.Rows.size(), 2u);
  EXPECT_EQ(list.Rows[1].text, "Fog" + std::string(13, ' ') + GbkString<"1分30秒">());
  if (made) DestroyEffectManager();
  else effects.Reset();
}

TEST_F(PersonalCommandsTest, TheInformationListsOpenWithTheirOwnLook) {
  struct Case {
    std::int32_t command;
    std::int32_t width;
    const char* picture;
    Bytes title;
    std::uint8_t column1Left, column2Left, rowLeft;
  } const cases[] = {{8034, 260, "add010", GbkString<"显示光影信息">(), 64, 0, 15},
                     {8037, 290, "add011", GbkString<"效果">(), 30, 157, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    TOds_Form& list = *OdsForm();
    list.CloseList();
    Run(c.command);
    ASSERT_TRUE(list.Shown);
    EXPECT_EQ(std::vector<std::int32_t>({list.Left, list.Top, list.Width, list.Height}),
              std::vector<std::int32_t>({290, 85, c.width, 300}));
    EXPECT_EQ(list.PictureName, Bytes(c.picture));
    EXPECT_EQ(list.Header1, c.title);
    EXPECT_TRUE(list.LargeHeader);
    EXPECT_EQ(list.HeaderColour1, 0x07FF);
    EXPECT_EQ(list.HeaderColour2, 0xFFE0);
    EXPECT_EQ(list.HeaderLeft2, c.column1Left);
    if (c.column2Left != 0) {
      EXPECT_EQ(list.HeaderColour3, 0xFFE0);
      EXPECT_EQ(list.HeaderLeft3, c.column2Left);
    }
    EXPECT_EQ(list.RowColour, 0xFFFF);
    EXPECT_EQ(list.RowLeft, c.rowLeft);
  }
  OdsForm()->CloseList();
}

// The seeking item asks for a player known by name with the used item's sub-value and spends one
// item of that sub-value; an unknown name or a cancel spends nothing.
TEST_F(PersonalCommandsTest, SeekingAPlayerSendsHisIdAndSpendsTheItemOfThatSubValue) {
  test::DefineItems({{48021, 20}});
  Tqe_PlayerManager& players = *PlayerManager();
  players.PlayerAt(players.AddPlayer(5000))->Name = "Other";
  for (const std::uint8_t sub : {3, 4}) ASSERT_TRUE(OwnRole().AddItem({48021, 0, sub}, ItemState::Ready));
  CommandForm().RememberedSubValue = 4;
  commands::SeekPersonByName(false, "Other");
  commands::SeekPersonByName(true, "Nobody");
  EXPECT_EQ(Notes(), One("此人目前不在线上"_gbk));
  EXPECT_TRUE(Sent().empty());
  commands::SeekPersonByName(true, "Other");
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\xA3\x0E\x88\x13\x00\x00\x04", 7)});
  EXPECT_EQ(OwnRole().CountItemExact({48021, 0, 4}), 0);
  EXPECT_EQ(OwnRole().CountItemExact({48021, 0, 3}), 1);
  test::DefineItems({});
}

// The coin exchange: rows end their prices under the header's column, the amount is bounded by
// the coins, each refusal is a notice, and the request carries the row and the amount.
TEST_F(PersonalCommandsTest, TheCoinExchangeAsksABoundedAmountAndSendsRowAndAmount) {
  test::DefineItems({{5001, 20}, {5002, 20}});
  ItemTable[ItemIndexOf(5001)].name.Assign("Tea");
  ItemTable[ItemIndexOf(5001)].weight = 0;
  CreateNetCommon();
  OwnRole().SyncInfo.ParsePointExchangeList(test::PointExchangeBody({{5001, 100}, {5002, 0}, {5002, 2000}}));
  OwnRole().Sheet.GameCoins = 950;
  CommandWorldPortSet().coinExchangeData = [] { return true; };
  Run(8022);
  TOds_Form& list = *OdsForm();
  ASSERT_EQ(list.Rows.size(), 3u);
  EXPECT_EQ(list.Rows[0].text, "Tea" + std::string(18, ' ') + "100");
  Tqe_TextInputForm& prompt = *TextInputForm();
  list.OnRowChosen(3);
  list.OnRowChosen(2);  // a free prize would leave nothing to divide by
  EXPECT_EQ(Notes(), (std::vector<Bytes>{Bytes("兑换点数不足"_gbk), Bytes("物品信息有误"_gbk)}));
  list.OnRowChosen(1);
  EXPECT_EQ(prompt.Prompt(), Bytes("请输入要兑换的数量1..9"_gbk));
  EXPECT_EQ(prompt.Tag, 1);
  const struct {
    std::int32_t amount, row;
    std::string_view note;
  } refused[] = {{0, 1, "物品信息有误"_gbk}, {-1, 1, "物品信息有误"_gbk}, {1, 4, "物品信息有误"_gbk}, {10, 1, "兑换点数不足"_gbk}};
  for (const auto& r : refused) {
    commands::ConfirmPointExchange(true, r.amount, r.row);
    EXPECT_EQ(Notes(), One(r.note)) << r.amount << " of row " << r.row;
  }
  prompt.Answer(true, "3");
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x31\xC5\x01\x00\x03\x00", 6)});
  ClearRoleSyncLists();
  test::DefineItems({});
}

// The exchange counts the bags to 400 items: with 395 held the prompt offers at most 5, with 400
// held it refuses.
TEST_F(PersonalCommandsTest, TheCoinExchangeLeavesRoomForFourHundredItems) {
  test::DefineItems({{5001, 20}});
  ItemTable[ItemIndexOf(5001)].weight = 0;
  CreateNetCommon();
  OwnRole().SyncInfo.ParsePointExchangeList(test::PointExchangeBody({{5001, 100}}));
  OwnRole().Sheet.GameCoins = 950;
  while (OwnRole().HeldItemCount(false) < 395) ASSERT_TRUE(OwnRole().AddItem({5001, 0, 0}, ItemState::Ready));
  commands::ShowPointExchangeList();
  OdsForm()->OnRowChosen(1);
  EXPECT_EQ(TextInputForm()->Prompt(), Bytes("请输入要兑换的数量1..5"_gbk));
  while (OwnRole().HeldItemCount(false) < 400) ASSERT_TRUE(OwnRole().AddItem({5001, 0, 0}, ItemState::Ready));
  commands::ShowPointExchangeList();
  OdsForm()->OnRowChosen(1);
  EXPECT_EQ(Notes(), One("空间或负重不足"_gbk));
  ClearRoleSyncLists();
  test::DefineItems({});
}

// The rename item's new name: a blank, a control byte or a filtered word is refused with its
// notice, a cancel does nothing, and a fit name follows the item id to the message's end.
TEST_F(PersonalCommandsTest, TheRenameItemRefusesUnfitNamesAndSendsAFitOne) {
  CreateDirtyWordFilter();
  DirtyWordFilter()->AddWord("BAD");
  for (const Bytes& unfit : {Bytes("Ne u"), Bytes("Neu\x01"), Bytes("xBADx"), Bytes()}) {
    commands::RenameByItem(true, unfit, 37750);
    EXPECT_EQ(Notes(), One("不正确的新名称"_gbk)) << unfit;
  }
  commands::RenameByItem(false, "Neu", 37750);
  EXPECT_TRUE(Notes().empty());
  EXPECT_TRUE(Sent().empty());
  commands::RenameByItem(true, Bytes("新名"_gbk), 37750);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x31\x3B\x76\x93", 4) + Bytes("新名"_gbk)});
  DestroyDirtyWordFilter();
}

// A light-shadow row asks only while its overlay still shows; the answer sends the picture's id.
TEST_F(PersonalCommandsTest, ALightShadowIsDeletedOnlyWhileItShows) {
  TOds_Form& list = *OdsForm();
  ShowLightShadowList(list);
  EXPECT_TRUE(list.Rows.empty());
  list.ShadowIds = {0, 0x1234, 0};
  LightShadowChosen(list, 1);
  LightShadowChosen(list, 2);  // no overlay shows it any more
  EXPECT_FALSE(OKCancelForm()->Visible);
  ConfirmDeleteLightShadow(list, false, 0x1234);
  ConfirmDeleteLightShadow(list, true, 0x1234);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x9F\x3A\x03\x34\x12", 5)});
}

// The light-shadow list: one row a showing overlay, its name then its remaining time, with the
// picture's id kept for the row; an overlay whose picture cannot load does not show.
TEST_F(PersonalCommandsTest, TheLightShadowListShowsEachShowingOverlayWithItsTimeLeft) {
  test::TempDir root;
  root.Write("pic/Flash.mrg",
             test::BuildMrgArchive({{"glow", test::PalettePictureEntry({8, 8, 0, 0, {0, 0xFFFF},
                                                                       test::PackPaletteRows(std::vector<std::uint8_t>(64, 1), 8, 8)})}}));
  ResolveResourceRoot(root.path().string() + "/");
  const auto overlay = [](std::int32_t id, std::string_view entry, std::string_view name) {
    return test::FlashPicOverlay(id, entry, 8, 8, name);
  };
  const bool made = FlashPics() == nullptr;
  TFlashPicManager& pictures = made ? CreateFlashPics() : *FlashPics();
  pictures.LoadFrom(test::FlashPicTableFile({overlay(1, "glow", "Glow"), overlay(2, "missing", "Mist"), overlay(3, "glow", "Ring")}, 3));
  Tqe_Man& man = *commands::OwnMan();
  ASSERT_TRUE(man.Overlays[0].Start(1, 59));
  man.Overlays[1].Start(2, 0);
  ASSERT_TRUE(man.Overlays[2].Start(3, 0));
  TOds_Form& list = *OdsForm();
  ShowLightShadowList(list);
  ASSERT_EQ(list.Rows.size(), 2u);
  EXPECT_EQ(list.Rows[0].text, "Glow  " + Bytes("(59秒)"_gbk));
  EXPECT_EQ(list.Rows[1].text, "Ring  " + Bytes("(永久)"_gbk));
  EXPECT_EQ(list.ShadowIds, (std::array<std::int32_t, 3>{1, 3, 0}));
  LightShadowChosen(list, 2);
  EXPECT_TRUE(OKCancelForm()->Visible);
  for (TSingleFlashPicDraw& slot : man.Overlays) slot.Clear();
  if (made) DestroyFlashPics();
  else pictures.LoadFrom("");
  ResetResourceRootsForTests();
}


// registered warning window opens, once.
TEST_F(CommandsTest, TheCastrationWarningIsRefusedToWomenAndTheCastrated) {
  int opened = 0;
  RegisterWindowKind(RegisteredWindow::CastrateInfo,
                     {[] { return std::make_unique<Tqe_Form>(); }, [&opened](Tqe_GrBasic&, std::int32_t, std::int32_t) { ++opened; }});
  OwnRole().Sex = 2;
  commands::OpenCastration();
  OwnRole().Sex = 1;
  OwnRole().Castration = 1;
  commands::OpenCastration();
  EXPECT_EQ(Notes(), (std::vector<Bytes>{Bytes("女生无法使用此功能"_gbk), Bytes("你已自宫过了"_gbk)}));
  OwnRole().Castration = 0;
  commands::OpenCastration();
  EXPECT_TRUE(Notes().empty());
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(Sent().empty());
  ClearRegisteredWindows();
}

// OK hands the warning over to the password confirmation with the castration prompt and closes
// it at once; cancel sends nothing and leaves no window.
TEST_F(CommandsTest, TheCastrationWarningHandsOverToThePasswordConfirmation) {
  RegisterCastrateInfo();
  OwnRole().Sex = 1;
  commands::OpenCastration();
  auto* warning = dynamic_cast<Tmir_CastrateInfo*>(WindowInstance(RegisteredWindow::CastrateInfo));
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(MenuHandler()->ModalWindow, warning);
  warning->CancelButton->OnClick();
  EXPECT_EQ(WindowInstance(RegisteredWindow::CastrateInfo), nullptr);
  EXPECT_EQ(MenuHandler()->ModalWindow, nullptr);
  EXPECT_EQ(DeleteRoleForm(), nullptr);
  MenuHandler()->ProcessQueues();
  commands::OpenCastration();
  warning = dynamic_cast<Tmir_CastrateInfo*>(WindowInstance(RegisteredWindow::CastrateInfo));
  ASSERT_NE(warning, nullptr);
  warning->OkButton->OnClick();
  EXPECT_EQ(WindowInstance(RegisteredWindow::CastrateInfo), nullptr);
  ASSERT_NE(DeleteRoleForm(), nullptr);
  EXPECT_EQ(DeleteRoleForm()->Purpose, Tqe_DeleteRoleForm::kCastrationPurpose);
  EXPECT_EQ(DeleteRoleForm()->Prompt, Bytes("输入密暗码 按确定即执行自宫"_gbk));
  EXPECT_TRUE(Sent().empty());
  MenuHandler()->ProcessQueues();
  ClearRegisteredWindows();
}

}  // namespace
}  // namespace xv
