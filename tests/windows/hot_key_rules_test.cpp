// The hot-key bar's id rules of the cursor actions, the tools and seeds, the windows and prompts,
// the self-castration book and the sect books: one case per rule with what it shows, sends,
// arms on the cursor or asks of its ports.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "core/single_instance.h"
#include "world/mir_high_level_skill.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "screens/qe_text_input_form.h"
#include "ui/ods_form.h"
#include "ui/qe_menu_handler.h"
#include "windows/choice_list_table.h"
#include "windows/hot_key_use_fixture.h"
#include "windows/item_use_study.h"
#include "windows/ods_item_form.h"
#include "windows/ods_text_input_form.h"
#include "windows/qiankun_list.h"
#include "platform/code_page.h"
#include "world/characters/qe_player.h"

namespace xv::test {
namespace {

constexpr std::uint16_t kSectBook = 33618;
constexpr std::uint16_t kSectArt = 1105;

class HotKeyRulesTest : public HotKeyUseTest {
 protected:
  void SetUp() override {
    HotKeyUseTest::SetUp();
    GlobalInstance<Tmir_HighLevelSkill>::Create();
    std::initializer_list<ItemRow> rows = {
        {.id = 58590, .kind = 20}, {.id = 40992, .kind = 20}, {.id = 58465, .kind = 20}, {.id = 63012, .kind = 20},
        {.id = 37007, .kind = 20}, {.id = 44232, .kind = 20}, {.id = 45028, .kind = 20}, {.id = 45029, .kind = 20},
        {.id = 45204, .kind = 20}, {.id = 45233, .kind = 20, .useAction = 1},
        {.id = 45001, .kind = 20}, {.id = 45007, .kind = 20}, {.id = 45230, .kind = 20}, {.id = 45031, .kind = 20},
        {.id = 45409, .kind = 20}, {.id = 45003, .kind = 20}, {.id = 45002, .kind = 20}, {.id = 16121, .kind = 20},
        {.id = 44201, .kind = 20}, {.id = 59601, .kind = 20}, {.id = 59634, .kind = 20}, {.id = 45308, .kind = 20},
        {.id = 45210, .kind = 20}, {.id = 45227, .kind = 20},
        {.id = 58118, .kind = 12}, {.id = 48022, .kind = 12}, {.id = 58108, .kind = 20}, {.id = 37125, .kind = 20}, {.id = 37750, .kind = 30},
        {.id = 40759, .kind = 20}, {.id = 40785, .kind = 20}, {.id = 45016, .kind = 20}, {.id = 37114, .kind = 20},
        {.id = 58184, .kind = 20}, {.id = 40304, .kind = 20}, {.id = 58005, .kind = 20},
        {.id = kSectBook, .kind = 20, .linkedArt = kSectArt}, {.id = kCellMedicine, .kind = 20},
        {.id = 63011, .kind = 20}};
    DefineItemRows(rows);
    ItemUsePortSet().beginToolCursor = [this](std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
      toolCursors.push_back({id, value, sub});
    };
    cursor = GameCursor();
    ASSERT_NE(cursor, nullptr);
  }
  void TearDown() override {
    if (TOds_TextInputForm* open = TextInputDialog()) open->CloseDialog();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->ProcessQueues();
    GlobalInstance<Tmir_HighLevelSkill>::Destroy();
    HotKeyUseTest::TearDown();
  }
  // The state code of the first list-3 entry of the id.
  int EntryState(std::uint16_t id) {
    const RoleItemList& items = OwnRole().ItemList(3);
    for (int i = 0; i < items.Length; ++i)
      if (items.Entries[static_cast<std::size_t>(i)].ItemId == id) return items.Entries[static_cast<std::size_t>(i)].State & 0x7F;
    return -1;
  }
  void JoinOrganisation() { Own().Player()->OrgId = 44; }

  Tqe_Cursor* cursor = nullptr;
  std::vector<std::tuple<std::uint16_t, std::uint16_t, std::uint8_t>> toolCursors;
};

TEST_F(HotKeyRulesTest, CursorActionsArmTheCursorOrRefuse) {
  // The ring item: its cursor kind, its item and the slot the click consumes.
  OnCell(2, 58590);
  ExpectUse(2, {}, {});
  EXPECT_EQ(cursor->Kind, 70);
  EXPECT_EQ(cursor->ItemIndex, 58590);
  EXPECT_TRUE(cursor->Armed);
  EXPECT_EQ(cursor->HotKeySlot, 2);
  cursor->CancelAction();

  // The water balloon is refused in a cart; on foot the cell is released first.
  OwnRole().CartId = 5;
  OnCell(0, 58465);
  ExpectUse(0, "坐马车不能丢水球"_gbk, {});
  EXPECT_EQ(cursor->Kind, 0);
  OwnRole().CartId = 0;
  ExpectUse(0, {}, {});
  EXPECT_EQ(cursor->Kind, 57);
  EXPECT_EQ(OwnRole().HotKeys[0].ItemId, 0);
  cursor->CancelAction();

  // The sand castle needs an organisation.
  OnCell(1, 63012);
  ExpectUse(1, "你不是组织成员"_gbk, {});

  // The pumpkin: the farmer's level is asked before the organisation.
  OwnRole().LifeSkills[8].Level = 4;
  OnCell(3, 44232);
  ExpectUse(3, "农夫技能等级必须5级以上"_gbk, {});
  OwnRole().LifeSkills[8].Level = 5;
  ExpectUse(3, "你不是组织成员"_gbk, {});
  JoinOrganisation();
  int picked = 0;
  HotKeyUsePortSet().pickPumpkinPoint = [&picked](std::int32_t, platform::ShiftState) { ++picked; };
  ExpectUse(3, {}, {});
  EXPECT_EQ(cursor->Kind, 54);
  EXPECT_EQ(cursor->HotKeySlot, 3);
  EXPECT_EQ(CommandForm().RememberedItemId, 44232);
  ASSERT_TRUE(cursor->OnArmedAction);
  cursor->OnArmedAction(1, {});
  EXPECT_EQ(picked, 1);
  cursor->CancelAction();

  // The camp fire: only where the scene mode is 0; its click answer armed with its notice.
  Scene().SceneKind = 1;
  OnCell(4, 45028);
  ExpectUse(4, "此地不能生火"_gbk, {});
  Scene().SceneKind = 0;
  ExpectUse(4, "找个好地方，起个火烤肉去罗"_gbk, {});
  EXPECT_EQ(cursor->Kind, 51);
  cursor->CancelAction();

  // The fireworks wait outside a battle only; their item becomes the cursor's arguments.
  InBattle(1);
  OnCell(5, 37007, 3, 9);
  ExpectUse(5, {}, {});
  EXPECT_EQ(cursor->Kind, 0);
  InBattle(std::nullopt);
  ExpectUse(5, {}, {});
  EXPECT_EQ(cursor->Kind, 44);
  EXPECT_EQ(static_cast<std::uint16_t>(cursor->CommandArg1), 37007);
  EXPECT_EQ(cursor->CommandArg2, 3);
  EXPECT_EQ(cursor->CommandArg3, 9);
  EXPECT_EQ(cursor->HotKeySlot, 5);
  cursor->CancelAction();

  // The digging tool is kept as the own tool; the work items remember the item, switch to kind 6
  // and go on with the rule by item kind (its plain use). The advanced skills hold what the tools
  // need: star mining (45204) and craftsman (45233).
  OwnRole().Sheet.AdvancedSkills[0] = {3, 6, 1, 0};
  OwnRole().Sheet.AdvancedSkills[1] = {1, 2, 1, 0};
  OnCell(6, 45204, 2, 1);
  ExpectUse(6, {}, {});
  EXPECT_EQ(OwnRole().Tool.ToolId, 45204u);
  EXPECT_EQ(cursor->Kind, 63);
  cursor->CancelAction();
  OnCell(7, 45233);
  UseHotKeySlot(7);
  EXPECT_EQ(cursor->Kind, 6);
  EXPECT_EQ(CommandForm().RememberedItemId, 45233);
}

TEST_F(HotKeyRulesTest, GatheringToolsObeyTheWorkMaps) {
  Scene().MapId = 9122;
  OnCell(0, 45001);
  ExpectUse(0, {}, {});
  EXPECT_TRUE(toolCursors.empty());
  EXPECT_EQ(OwnRole().HotKeys[0].ItemId, 45001);  // nothing at all
  OnCell(1, 45007, 4, 2);
  ExpectUse(1, {}, {});
  ASSERT_EQ(toolCursors.size(), 1u);
  EXPECT_EQ(toolCursors[0], std::make_tuple(std::uint16_t{45007}, std::uint16_t{4}, std::uint8_t{2}));
  EXPECT_EQ(EntryState(45007), 4);
  EXPECT_EQ(OwnRole().HotKeys[1].ItemId, 0);
  EXPECT_EQ(cursor->HotKeySlot, 1);
}

TEST_F(HotKeyRulesTest, CraftingToolsSendTheToolAndUnmark) {
  OwnRole().Sheet.AdvancedSkills[0] = {1, 4, 1, 0};  // sun tailoring for 45230
  OwnRole().Sheet.ThirdTierSkills[4].Level = 1;      // hunting proficiency for 45409
  OnCell(0, 45230, 7, 1);
  ExpectUse(0, {}, {0x5F});
  EXPECT_EQ(EntryState(45230), 0);
  EXPECT_EQ(cursor->HotKeySlot, 0);
  // The poison bowl and the tools of a second life skill check their skills first.
  OnCell(1, 45031);
  ExpectUse(1, "基毒等级未达六十级，不能使用蛊毒钵"_gbk, {});
  OnCell(2, 45409);
  HotKeyUsePortSet().secondLifeSkillLevel = [](int skill) { return skill == 4 ? 0 : 3; };
  ExpectUse(2, "技能等级不足.."_gbk, {});
  HotKeyUsePortSet().secondLifeSkillLevel = [](int) { return 1; };
  ExpectUse(2, {}, {0x5F});
  // The item cursors send the tool message and begin the item cursor.
  int itemCursors = 0;
  HotKeyUsePortSet().beginItemCursor = [&itemCursors](std::uint16_t, std::uint16_t, std::uint8_t) { ++itemCursors; };
  OnCell(3, 45003);
  ExpectUse(3, {}, {0x5F});
  EXPECT_EQ(itemCursors, 1);
  EXPECT_EQ(EntryState(45003), 4);
}

TEST_F(HotKeyRulesTest, SeedsExplorationAndRestoring) {
  std::vector<std::tuple<int, int, int>> asked;
  HotKeyUsePortSet().canExploreResource = [&asked](int resource, int kind, int grade) {
    asked.push_back({resource, kind, grade});
    return grade == 1;
  };
  Own().Player()->PartyId = 3;
  OnCell(0, 59601);
  ExpectUse(0, "组队中 不能工作"_gbk, {});
  Own().Player()->PartyId = 0;
  OnCell(1, 59634);
  ExpectUse(1, "此进阶技能等级不足 无法种植"_gbk, {});
  ExpectUse(0, {}, {});
  EXPECT_EQ(asked, (std::vector<std::tuple<int, int, int>>{{1, 9, 2}, {1, 9, 1}}));
  EXPECT_EQ(HighLevelSkill()->WorkState, 2);
  EXPECT_EQ(EntryState(59601), 17);
  EXPECT_EQ(toolCursors.size(), 1u);

  // The planting tools need the planting flag; the advanced work tools set work state 1.
  OnCell(2, 16121);
  ExpectUse(2, "技能等级不足.."_gbk, {});
  OnCell(3, 44201);
  ExpectUse(3, {}, {});
  EXPECT_EQ(HighLevelSkill()->WorkState, 1);

  std::vector<std::pair<int, int>> explored;
  HotKeyUsePortSet().chooseResourceToExplore = [&explored](int kind, int grade) { explored.push_back({kind, grade}); };
  OwnRole().Sheet.AdvancedSkills[0] = {1, 6, 1, 0};   // sun mining for 45308
  OwnRole().Sheet.AdvancedSkills[1] = {0, 10, 1, 0};  // fishing for 45210
  OnCell(4, 45308);
  ExpectUse(4, {}, {});
  OnCell(5, 45210);
  ExpectUse(5, {}, {});
  EXPECT_EQ(explored, (std::vector<std::pair<int, int>>{{6, 1}, {10, 1}}));
  OwnRole().ShipId = 2;
  OnCell(6, 45308);
  ExpectUse(6, "在渡轮上无法探勘"_gbk, {});
  OwnRole().ShipId = 0;
}

// The owl's list: sent out only from home (the owl at the own man's side), called back only while
// out, the errand kept and the row sent (0x9E 0x33) either way.
TEST_F(HotKeyRulesTest, TheOwlGoesOutFromHomeAndComesBackFromOutside) {
  struct Case {
    const char* name;
    std::uint8_t atHome;
    std::int32_t row;
    const char* note;
    bool sends;
  };
  const Case cases[] = {{"out while out", 0, 2, "你的枭已经在外面罗", false}, {"back while home", 1, 4, "你的枭又没有出去", false},
                        {"out from home", 1, 3, "枭出去罗", true},             {"back from outside", 0, 4, "枭回来罗", true},
                        {"no such row", 1, 5, nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Own().OwlAtHand = c.atHome;
    HighLevelSkill()->OwlErrand = 0;
    ChooseOwlSearch(c.row);
    EXPECT_EQ(Notes(), c.note != nullptr ? std::vector<Bytes>{platform::Utf8ToGbk(c.note)} : std::vector<Bytes>{});
    EXPECT_EQ(Sent(), c.sends ? std::vector<Bytes>{Bytes("\x9E\x33", 2) + static_cast<char>(c.row)} : std::vector<Bytes>{});
    EXPECT_EQ(HighLevelSkill()->OwlErrand, c.sends ? c.row : 0);
  }
}

TEST_F(HotKeyRulesTest, WindowsAndPrompts) {
  // The recall item: refused where items may not be used, else the two-row list.
  Scene().MapId = 2;
  OnCell(0, 58118, 0, 6);
  ExpectUse(0, "此场景无法使用此物品"_gbk, {});
  Scene().MapId = 1000;
  ExpectUse(0, {}, {});
  ASSERT_NE(OdsForm(), nullptr);
  EXPECT_EQ(OdsForm()->Rows.size(), 2u);
  EXPECT_EQ(ControlForm() != nullptr ? ControlForm()->TravelItemId : 58118, 58118);
  EXPECT_EQ(CommandForm().RememberedSubValue, 6);
  // Its rows: this place asked about and remembered on OK (0x99 0x1F 0), the talisman used (0x99
  // 0x20 0); where no place can be remembered, the refusal alone.
  OdsForm()->OnRowChosen(1);
  ASSERT_NE(OKCancelForm(), nullptr);
  EXPECT_EQ(OKCancelForm()->Caption, Bytes("您想记忆这个地点吗？"_gbk));
  OKCancelForm()->Answer(true);
  OdsForm()->OnRowChosen(2);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x99\x1F\x00", 3), Bytes("\x99\x20\x00", 3)}));
  Scene().MapId = 2;
  OdsForm()->OnRowChosen(1);
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("无法记忆这个地点"_gbk)});
  Scene().MapId = 1000;

  // The travel item asks for the place in the look-up prompt.
  OnCell(1, 48022);
  ExpectUse(1, {}, {});
  ASSERT_NE(TextInputDialog(), nullptr);
  EXPECT_EQ(TextInputDialog()->Prompt, Bytes("请选择欲到达之地点"_gbk));

  // The wish: the shared prompt's answer reaches its port.
  Bytes wished;
  HotKeyUsePortSet().wishTextEntered = [&wished](bool ok, const Bytes& text) { wished = ok ? text : "-"; };
  OnCell(2, 58108);
  ExpectUse(2, {}, {});
  EXPECT_EQ(TextInputForm()->Prompt(), Bytes("请输入你的许愿语"_gbk));
  TextInputForm()->Answer(true, "peace");
  EXPECT_EQ(wished, "peace");

  // The rename item: its tagged prompt answers the name with the item's id, and only on OK.
  std::vector<std::pair<Bytes, std::int32_t>> renamed;
  HotKeyUsePortSet().renameByItem = [&renamed](bool ok, const Bytes& name, std::int32_t id) {
    if (ok) renamed.emplace_back(name, id);
  };
  for (const bool ok : {false, true}) {
    OnCell(2, 37750);
    ExpectUse(2, {}, {});
    EXPECT_EQ(TextInputForm()->Prompt(), Bytes("确定选择「更改名称」"_gbk));
    TextInputForm()->Answer(ok, "Neu");
  }
  EXPECT_EQ(renamed, (std::vector<std::pair<Bytes, std::int32_t>>{{"Neu", 37750}}));

  // Refusals of the greeting card, the appearance window, the item grid and the restore doll.
  InBattle(1);
  OnCell(3, 37125);
  ExpectUse(3, "战斗中不能使用"_gbk, {});
  InBattle(std::nullopt);
  ASSERT_TRUE(OwnRole().AddItem({40785, 0, 0}, ItemState::Ready));
  OnCell(4, 40759);
  ExpectUse(4, "请先卸下盟主令牌"_gbk, {});
  OnCell(5, 45016);
  OwnRole().BasicSkills[8].Level = 19;
  ExpectUse(5, "基本毒术需达20级以上"_gbk, {});
  OwnRole().BasicSkills[8].Level = 20;
  ExpectUse(5, {}, {});
  ASSERT_NE(ItemForm(), nullptr);
  EXPECT_EQ(ItemForm()->Layout, 2);
  DestroyItemForm();
  OnCell(6, 37114);
  ExpectUse(6, "请先装备上古武器"_gbk, {});

  // A sect manual is checked as from the inventory: another sect's is refused, the own sect's
  // (58184 belongs to sect 10) asks the server (0xA3 1, no body); the cell keeps it either way.
  OnCell(7, 58184);
  Own().Player()->FactionId = 11;
  ExpectUse(7, "此抄本非所属门派的物品"_gbk, {});
  Own().Player()->FactionId = 10;
  UseHotKeySlot(7);
  EXPECT_EQ(Notes(), std::vector<Bytes>{});
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\xA3\x01", 2)});
  EXPECT_EQ(OwnRole().HotKeys[7].ItemId, 58184);

  // Later windows are reached through their ports, given the item.
  std::vector<std::uint16_t> opened;
  HotKeyUsePortSet().openGiveFlower = [&opened](std::uint16_t id) { opened.push_back(id); };
  OnCell(7, 40304);
  ExpectUse(7, {}, {});
  EXPECT_EQ(opened, (std::vector<std::uint16_t>{40304}));
  EXPECT_EQ(OwnRole().HotKeys[7].ItemId, 0);
}

TEST_F(HotKeyRulesTest, TheCrystalItemOpensChoiceKind10WithoutData) {
  // Item 63011 on a hot-key cell opens the crystal choice (kind 10) as from the inventory, with
  // no data; nothing is sent, nothing is noted, and the cell keeps the item.
  std::vector<std::pair<int, Bytes>> opened;
  RegisterChoiceListKind(10, [&opened](TOds_Form&, std::string_view data) { opened.emplace_back(10, Bytes(data)); });
  OnCell(0, 63011);
  ExpectUse(0, {}, {});
  EXPECT_EQ(opened, (std::vector<std::pair<int, Bytes>>{{10, Bytes()}}));
  EXPECT_EQ(OwnRole().HotKeys[0].ItemId, 63011);
  ClearChoiceListKinds();
}

TEST_F(HotKeyRulesTest, TheSelfCastrationBookChecksInOrder) {
  Tqe_Role& role = OwnRole();
  OnCell(0, 58005);
  struct Step {
    std::function<void()> meet;
    std::string_view refusal;
  } const steps[] = {
      {[&] { role.Courage = 30; }, "胆识不足"_gbk},
      {[&] { role.Insight = 40; }, "悟性不足"_gbk},
      {[&] { role.Agility = 50; }, "机敏不足"_gbk},
      {[&] { role.Seasoning = 46000; }, "江湖历练不足"_gbk},
      {[&] { role.BasicSkills[5].Level = 100; }, "基本内功不足"_gbk},
  };
  for (const Step& step : steps) {
    ExpectUse(0, step.refusal, {});
    step.meet();
  }
  Tqe_OKCancelForm& ask = *OKCancelForm();
  ExpectUse(0, {}, {});
  EXPECT_EQ(ask.Caption, Bytes("欲练神功，引刀自宫"_gbk));
  EXPECT_EQ(OwnRole().HotKeys[0].ItemId, 58005);
  role.Castration = 1;
  ExpectUse(0, {}, {0x0B});
}

// A sect book's art must be known below level 200; then the inventory's check of the same book
// refuses in its own order, and once it passes the book is used with the study cursor armed.
TEST_F(HotKeyRulesTest, SectBooksNeedTheirArtBelowLevel200AndTheSectMembersTerms) {
  Tqe_Role& role = OwnRole();
  OnCell(0, kSectBook);
  ExpectUse(0, "等级不足"_gbk, {});  // the art is unknown (its name empty without the catalogue)
  role.SetMartialArt(kSectArt, 200, 0);
  ExpectUse(0, "等级超过200级"_gbk, {});
  role.SetMartialArt(kSectArt, 50, 0);
  ExpectUse(0, "你不是NPC门派终身制人员"_gbk, {});
  StudyItemPortSet().lifetimeSectMember = [] { return true; };
  ExpectUse(0, "等级不足"_gbk, {});  // a member studies an art from level 100
  role.SetMartialArt(kSectArt, 150, 0);
  ExpectUse(0, "门派技能等级不足"_gbk, {});
  role.SchoolSkillLevel = 100;
  role.Experience = 5000000;
  role.LearningPoints = 65200;
  for (const std::size_t skill : {5u, 7u, 12u, 13u}) role.BasicSkills[skill].Level = 100;
  role.MaxJing = role.Jing = 900;
  role.MaxShen = 900;
  role.Shen = 899;
  ExpectUse(0, "神需要全满"_gbk, {});
  role.Shen = 900;
  ExpectUse(0, {}, {0x0B});
  EXPECT_EQ(CommandForm().RememberedItemId, kSectBook);
  EXPECT_EQ(role.Jing, 0);
  EXPECT_EQ(role.Shen, 0);
  EXPECT_EQ(cursor->Kind, 67);
  StudyItemPortSet().lifetimeSectMember = nullptr;
}

// The rows are found first-match: an id claimed by two rows would silently lose its second rule.
// A battle art scroll works only in battle and not while a clay doll is in force; its use makes
// it the battle's clay doll, as the inventory's use does.
TEST_F(HotKeyRulesTest, ABattleArtScrollBecomesTheClayDoll) {
  DefineItemRows({{.id = 58603, .kind = 20}});
  std::uint16_t clay = 0;
  StudyItemPortSet().setClayFigure = [&clay](std::uint16_t id) { clay = id; };
  RoleHookSet().clayFigureValue = [&clay] { return std::int32_t{clay}; };
  OnCell(0, 58603);
  ExpectUse(0, "非战斗中,无法使用"_gbk, {});
  InBattle(1);
  ExpectUse(0, {}, {0x0B});
  EXPECT_EQ(clay, 58603);
  OnCell(0, 58603);
  ExpectUse(0, "绝学泥偶效用仍在,不得使用此指令"_gbk, {});
  StudyItemPortSet().setClayFigure = nullptr;
  RoleHookSet().clayFigureValue = nullptr;
}

TEST(HotKeyRuleRows, NoIdIsClaimedByTwoRows) {
  std::vector<HotKeyRuleRow> rows(HotKeyRuleRows().begin(), HotKeyRuleRows().end());
  std::sort(rows.begin(), rows.end(), [](const HotKeyRuleRow& a, const HotKeyRuleRow& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_LE(rows[i].first, rows[i].last) << rows[i].first;
    if (i + 1 < rows.size()) {
      EXPECT_LT(rows[i].last, rows[i + 1].first) << rows[i].table << " / " << rows[i + 1].table;
    }
  }
}

}  // namespace
}  // namespace xv::test
