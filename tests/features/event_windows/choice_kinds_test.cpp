// The numbered choice lists as the settings table builds them: rows, looks, stored values and
// locks from small data strings, the picks' questions and requests byte for byte, bad data.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/server_ini.h"
#include "core/gb_big5.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "features/event_windows/choice_lists.h"
#include "features/event_windows/choice_rows.h"
#include "messages/family_common.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/choice_bodies.h"
#include "fixture_writers/item_records.h"
#include "platform/code_page.h"
#include "platform/cursor.h"
#include "screens/qe_delete_role_form.h"
#include "screens/qe_note_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "support/client/sent_records.h"
#include "support/common/temp_dir.h"
#include "support/core/kf_file_writer.h"
#include "resources/resource_root.h"
#include "support/ui/toolkit_scope.h"
#include "support/world/world_entry_writer.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "windows/ny_face_off_form.h"
#include "windows/ny_pet_store_form.h"
#include "windows/server_list.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

// Opens the choice lists from small data strings and follows a pick through to the bytes it sends.
// OpenChoiceList fills one shared form; Pick calls the form's row callback, which sends at once,
// opens another list, or shows the shared question or text prompt, whose answer then decides.
// Requests gather in the fixture's comm, and reading them through Sent empties it, so an
// expectation covers what went out since the previous reading. The form, dialogs, role and hooks
// are shared state, so tests clear captions, notices and hooks between steps.
constexpr std::uint16_t kPrizeItem = 14091, kAwardItem = 58592, kCrystal = 44080, kMaterial = 41100,
                        kJackpotItem = 30001, kCrystalWeapon = 12525, kPlainItem = 20000;

class ChoiceKindsTest : public ::testing::Test {
 protected:
  ChoiceKindsTest() {
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    form = OdsForm();
    // The table of kinds is global, so it is emptied before the lists are registered and again
    // when the fixture goes.
    ClearChoiceListKinds();
    RegisterChoiceLists();
    // The hook captures this fixture, so the destructor must reset it before the sender and comm
    // are destroyed.
    ServerListHooks().sender = [this] { return &sender; };
    // The items must be defined before they are named, because Name finds the table row through
    // the id with ItemIndexOf.
    test::DefineItems({{kPrizeItem, 1}, {kAwardItem, 20}, {kCrystal, 34}, {kMaterial, 20}, {kJackpotItem, 20},
                       {kCrystalWeapon, 1}, {kPlainItem, 1}});
    Name(kPrizeItem, "金刀"_gbk);
    Name(kAwardItem, "奖牌"_gbk);
    Name(kCrystal, "紫水晶"_gbk);
    Name(kMaterial, "木材"_gbk);
    Name(kJackpotItem, "头奖"_gbk);
    Name(kCrystalWeapon, "晶剑"_gbk);
    CreateRole();
    CreatePlayerManager();
  }
  ~ChoiceKindsTest() override {
    DestroyPlayerManager();
    DestroyRole();
    ServerListHooks() = {};
    ClearChoiceListKinds();
    ResetItemTables();
  }
  static void Name(std::uint16_t id, std::string_view name) { ItemTable[ItemIndexOf(id)].name.Assign(name); }
  std::vector<Bytes> Rows() const {
    std::vector<Bytes> rows;
    for (const OdsRow& r : form->Rows) rows.push_back(r.text);
    return rows;
  }
  std::vector<Bytes> Sent() { return test::TakeSent(comm); }
  // The pick of a row as the list's left press gives it: the window closes first (unless the
  // kind keeps it), then the callback.
  void Pick(std::int32_t row) {
    // Rows are counted from 1. The callback is copied before it runs because it may open another
    // list, which assigns OnRowChosen anew; the chest's first row does so when it opens kind 21.
    // Calling the member directly would replace the function while it is running.
    ASSERT_TRUE(form->OnRowChosen);
    const auto pick = form->OnRowChosen;
    if (form->CloseOnChoice) form->CloseList();
    pick(row);
  }
  // Fills one slot and keeps Length one past the highest slot used, so gaps are possible: slot 4
  // alone gives a Length of 5. Count grows by one per call, so writing a slot twice would count it
  // twice.
  void Put(int list, std::int32_t at, std::uint16_t id, std::uint16_t value = 0, std::uint8_t sub = 0) {
    RoleItemList& items = Role()->ItemList(list);
    items.Entries[static_cast<std::size_t>(at)] = {id, value, sub, 1, 0, 0};
    items.Length = std::max(items.Length, at + 1);
    ++items.Count;
  }

  // Declared first, so the toolkit stands before the constructor body creates the UI and is
  // destroyed after the other members.
  test::ToolkitScope scope;
  TOds_Form* form = nullptr;
  Tqe_Commute comm;
  // Declared after comm, whose reference it holds, and so destroyed before it.
  Tqe_MsgSender sender{comm};
};

TEST_F(ChoiceKindsTest, EachKindShowsItsLookRowsAndStoredValue) {
  struct Case {
    std::uint8_t kind;
    Bytes data;
    Bytes title;
    std::uint8_t mode;
    // The stored value is what a later pick needs from the data. Kind 11 splits "3@40" and keeps
    // 40, with the uses left before the sign; kind 25 turns item 37123 into box 1; kind 10, opened
    // without data, keeps -1.
    std::int32_t left, indent, stored;
    std::size_t rows;
    // The counts in the rows show how the data is read: the bytes 2C 01 make 300 points, low byte
    // first, and a limit of 0 is written as N, so {2, 0} reads 2/N. In kind 20 a member's name
    // takes 16 bytes, so 18 bytes make two rows.
    Bytes firstRow;
  } const cases[] = {
      {2, "12", Bytes("请选择练功木偶"_gbk), 1, 280, 30, 12, 6, Bytes("一级练功木偶  (适合实战10万玩家)"_gbk)},
      {3, {}, Bytes("请选择要兑换的奖品"_gbk), 1, 285, 30, 0, 10, {}},
      {4, "7", Bytes("请选择要兑换的奖品"_gbk), 1, 290, 30, 7, 2, {}},
      {5, {}, Bytes("请选择武器类别"_gbk), 1, 280, 50, 0, 6, Bytes("1.制作『爪』类武器"_gbk)},
      {8, {}, Bytes("凌波微步"_gbk), 1, 290, 30, 0, 3, Bytes("加速行走"_gbk)},
      {10, {}, Bytes("请选择要晶化的武器"_gbk), 2, 280, 50, -1, 0, {}},
      {11, "3@40", Bytes("Ｑ宝商人呼叫卷"_gbk), 1, 285, 30, 40, 6, Bytes("１.购买Ｑ宝"_gbk)},
      {15, Bytes("\x01\x03\x00\x02", 4), Bytes("宝藏      使用次数/总数"_gbk), 1, 280, 50, 0, 3,
       Bytes("1.人物三转"_gbk) + std::string(12, ' ') + "1/3"},
      {16, fixture::ItemRecordData({{kJackpotItem, 0x2C, 0x01}}), Bytes("岱川戳戳乐"_gbk), 2, 280, 20, 0, 1,
       Bytes("1.头奖 (「每格」所需点数:300点)"_gbk)},
      {17, {}, Bytes("请选择欲前往岛屿"_gbk), 1, 290, 30, 0, 4, Bytes("神龙岛"_gbk)},
      {19, fixture::ItemRecordData({{kAwardItem, 2, 0}, {kPrizeItem, 1, 3}}), Bytes("特殊物品使用纪录"_gbk), 2, 280, 20, 0, 2,
       "  " + Bytes("奖牌"_gbk) + std::string(22, ' ') + "2/N"},
      {20, "abcdefghijklmnopXY", Bytes("队伍成员"_gbk), 1, 285, 30, 0, 2, "abcdefghijklmnop"},
      {22, {}, Bytes("原料储藏箱"_gbk), 1, 290, 20, 0, 2, Bytes("1.存入"_gbk)},
      {25, "37123", Bytes("大型置物箱"_gbk), 1, 290, 20, 1, 3, Bytes("1.领取"_gbk)},
      {26, {}, Bytes("请选择要兑换的奖品"_gbk), 1, 290, 30, 0, 2, {}},
      {29, "4408012", Bytes("请选择要敲打的水晶"_gbk), 2, 280, 50, 4408012, 11, {}},
      {32, {}, Bytes("供奉何物？"_gbk), 1, 290, 30, 0, 2, {}},
      {46, fixture::ItemRecordData({{kAwardItem, 1, 1}}), Bytes("特殊物品领取纪录"_gbk), 2, 280, 20, 0, 1,
       "  " + Bytes("奖牌"_gbk) + std::string(22, ' ') + "1/1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    OpenChoiceList(c.kind, c.data);
    ASSERT_TRUE(form->Shown);
    EXPECT_EQ(form->Header1, Bytes(c.title));
    EXPECT_EQ(form->Mode, c.mode);
    EXPECT_EQ(form->Left, c.left);
    EXPECT_EQ(form->RowLeft, c.indent);
    EXPECT_EQ(form->Context, c.stored);
    ASSERT_EQ(form->Rows.size(), c.rows);
    // An empty firstRow means that the text is not compared for that kind; its row count is still
    // checked.
    if (!c.firstRow.empty()) { EXPECT_EQ(form->Rows[0].text, c.firstRow); }
    // Closed here so that Shown in the next round is the work of the next kind and not left over
    // from this one.
    form->CloseList();
  }
}

TEST_F(ChoiceKindsTest, TreasureRowsLockWhatIsUsedUpAndKeepTheLastRowFree) {
  // The body begins with the sub-code byte 97, which the router uses up before it hands over the
  // data, so substr(1) drops it here.
  OpenChoiceList(1, fixture::TreasureCountsBody(97, {{0, 2}, {3, 3}, {1, 5}, {4, 2}, {0, 0}}).substr(1));
  ASSERT_TRUE(form->Shown);
  ASSERT_EQ(form->Rows.size(), 6u);
  EXPECT_EQ(form->Rows[0].text, Bytes("1.任督丹"_gbk) + std::string(14, ' ') + "0/2");
  EXPECT_EQ(form->Rows[1].text, Bytes("2.生日祝福"_gbk) + std::string(12, ' ') + "3/3");
  EXPECT_EQ(form->Rows[5].text, "6.随机财富           不 限"_gbk);
  EXPECT_TRUE(form->RowLocks);
  const std::vector<int> locked(form->RowLocked.begin(), form->RowLocked.begin() + 6);
  // A row locks when its first number has reached the second: 3/3 and 4/2 lock, and so does 0/0,
  // while 0/2 and 1/5 stay free. The sixth row has no pair of numbers and stays free.
  EXPECT_EQ(locked, (std::vector<int>{0, 1, 0, 1, 1, 0}));
  Pick(6);
  EXPECT_EQ(OKCancelForm()->Caption, "确定选择「随机财富」"_gbk);
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x9B\x38\x06", 3)}));
}

TEST_F(ChoiceKindsTest, ConfirmedPicksSendTheirRequests) {
  struct Case {
    std::uint8_t kind;
    Bytes data;
    std::int32_t row;
    Bytes question;  // empty: the pick sends without asking
    // Two requests belong to a choice of prize and bonus: kind 4 sends its stored prize 7 first
    // and then the bonus row. Kind 15 numbers its rows on from the six of kind 1, so row 2 sends 8
    // and row 3 sends 9.
    std::vector<Bytes> sent;
  } const cases[] = {
      {3, {}, 2, Bytes("确定选择「金刀」"_gbk), {Bytes("\x31\x32\x02", 3)}},
      {4, "7", 2, Bytes("确定选择「奖牌」"_gbk), {Bytes("\x31\x32\x07", 3), Bytes("\x31\x34\x02", 3)}},
      {5, {}, 3, Bytes("确定选择制作『枪』类武器_"_gbk), {Bytes("\x31\x35\x03", 3)}},
      {16, fixture::ItemRecordData({{kJackpotItem, 1, 0}}), 1, Bytes("确定选择「头奖」？"_gbk), {Bytes("\x31\x45\x31\x75", 4)}},
      {15, Bytes("\x00\x01\x00\x01", 4), 2, Bytes("确定选择「属性提升」"_gbk), {Bytes("\x9B\x38\x08", 3)}},
      {15, Bytes("\x00\x01\x00\x01", 4), 3, Bytes("确定选择「随机财富」"_gbk), {Bytes("\x9B\x38\x09", 3)}},
      {17, {}, 4, Bytes("确定选择「桃花岛」？"_gbk), {Bytes("\x31\x48\x04", 3)}},
      {22, {}, 2, {}, {Bytes("\x31\x69", 2)}},
      {25, "37124", 1, {}, {Bytes("\x31\x7A\x02", 3)}},
      {26, {}, 2, Bytes("确定选择「奖牌」"_gbk), {Bytes("\x31\x32\x01", 3), Bytes("\x31\x34\x02", 3)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    OpenChoiceList(c.kind, c.data);
    ASSERT_TRUE(form->Shown);
    Pick(c.row);
    EXPECT_FALSE(form->Shown);
    if (!c.question.empty()) {
      // Showing the question must not send anything yet; the request may go out with the OK and
      // not before.
      EXPECT_TRUE(Sent().empty());
      EXPECT_EQ(OKCancelForm()->Caption, c.question);
      OKCancelForm()->Answer(true);
    }
    EXPECT_EQ(Sent(), c.sent);
  }
  // Cancel sends nothing.
  OpenChoiceList(5, {});
  Pick(1);
  OKCancelForm()->Answer(false);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ChoiceKindsTest, TheVirtualExchangeCountsOnlyTheItemsThatTakeRoom) {
  // 299 carried items and one on offer in a stall-like state, which takes no room.
  for (std::int32_t n = 0; n < 299; ++n) Put(1, n, kPlainItem);
  Put(1, 299, kPlainItem);
  Role()->ItemList(1).Entries[299].State = 17;
  // The form is filled by hand with the parts the pick reads, the id in Values1 and the name in
  // ValueTexts, so no list has to be opened.
  form->Rows.resize(1);
  form->Values1 = {kPrizeItem};
  form->ValueTexts = {Bytes("金刀"_gbk)};
  PickVirtualItem(*form, 1);
  EXPECT_EQ(OKCancelForm()->Caption, Bytes("确定购买「金刀」？"_gbk));
  OKCancelForm()->Answer(false);
  // Once it is back in the bag the bag is full.
  OKCancelForm()->Caption = Bytes();
  Role()->ItemList(1).Entries[299].State = 0;
  PickVirtualItem(*form, 1);
  // The caption was blanked before this pick, so its staying empty proves that no question came
  // up; the earlier text would otherwise still be there. With the state back at 0 the items that
  // take room number 300, one more than in the accepted pick.
  EXPECT_EQ(OKCancelForm()->Caption, Bytes());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ChoiceKindsTest, ExpelListKeepsTheOwnNameAndRemovesTheConfirmedMemberOnly) {
  Tqe_ManManager& men = CreateManManager();
  // The own name is taken from OwnMan, and the list compares its rows with it to protect the own
  // entry.
  men.OwnMan = men.ManAt(men.AddMan(7));
  men.OwnMan->SetName("帮主"_gbk);
  Tqe_PlayerManager& players = *PlayerManager();
  // A listed name found among the known players counts as on line and is expelled by id. The third
  // name is given to no player, so its request must carry the name.
  players.PlayerAt(players.AddPlayer(0x01020304))->SetName("甲"_gbk);
  OpenChoiceList(14, fixture::ExpelListBody({{1, "帮主"}, {3, "甲"}, {5, "乙"}}).substr(1));
  ASSERT_TRUE(form->Shown);
  EXPECT_EQ(Rows(), (std::vector<Bytes>{Bytes("第1位阶  帮主"_gbk), Bytes("第3位阶  甲"_gbk), Bytes("第5位阶  乙"_gbk)}));
  // Pick therefore leaves this list open, and several members can be expelled one after another.
  EXPECT_FALSE(form->CloseOnChoice);
  Pick(1);  // the own name: nothing
  EXPECT_TRUE(form->Shown);
  EXPECT_FALSE(OKCancelForm()->Visible);
  // A cancelled question leaves the member listed and the open list modal again.
  Pick(2);
  // The question box had taken the modal state, so after a cancel the list must get it back.
  OKCancelForm()->Answer(false);
  EXPECT_TRUE(form->Shown);
  EXPECT_EQ(MenuHandler()->ModalWindow, form);
  EXPECT_EQ(Rows().size(), 3u);
  EXPECT_TRUE(Sent().empty());
  Pick(3);  // off line: id 0 and the name
  OKCancelForm()->Answer(true);
  Pick(2);  // on line: the id alone
  OKCancelForm()->Answer(true);
  EXPECT_TRUE(form->Shown);
  EXPECT_EQ(Rows(), (std::vector<Bytes>{Bytes("第1位阶  帮主"_gbk)}));
  // The requests come in the order of the picks. Row 3 was removed first, so the member on row 2
  // kept that number for the second pick. The id 0x01020304 goes out low byte first as 04 03 02
  // 01.
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x50\0\0\0\0", 5) + Bytes("乙"_gbk), Bytes("\x50\x04\x03\x02\x01", 5)}));
  DestroyManManager();
}

TEST_F(ChoiceKindsTest, MaterialsMergeByIdAndTheAmountIsChecked) {
  // The same material lies in slots 0 and 2 with another item between them, so merging neighbours
  // alone would not give the single row X2. The plain item is no material and gets no row.
  Put(3, 0, kMaterial);
  Put(3, 1, kPlainItem);
  Put(3, 2, kMaterial);
  OpenChoiceList(22, {});
  Pick(1);  // the chest's "1.存入" opens kind 21
  ASSERT_TRUE(form->Shown);
  EXPECT_EQ(form->Header1, "请选择要存放的物品"_gbk);
  ASSERT_EQ(Rows(), (std::vector<Bytes>{Bytes("木材"_gbk) + std::string(14, ' ') + "   X2"}));
  Pick(1);
  Tqe_TextInputForm& prompt = *TextInputForm();
  EXPECT_EQ(prompt.Prompt(), "确定选择「木材」？  请输入数量 1..2"_gbk);
  CreateNoteForm();
  // Too many, none, and a cancelled prompt are all told to type a right number.
  for (const auto& [ok, typed] : {std::pair{true, "3"}, std::pair{true, "0"}, std::pair{false, ""}}) {
    prompt.Answer(ok, typed);
    EXPECT_TRUE(Sent().empty()) << typed;
    ASSERT_EQ(NoteForm()->Notice.Queue.size(), 1u) << typed;
    EXPECT_EQ(NoteForm()->Notice.Queue.back().text, "请输入正确数字"_gbk);
    // The queue is emptied so that the size of 1 in the next round proves a fresh refusal.
    NoteForm()->Notice.Queue.clear();
    // A refusal ends the prompt, so the pick is made again for the next answer; the one after the
    // last wrong answer is the prompt that receives the 2 below.
    Pick(1);
  }
  prompt.Answer(true, "2");
  // The length is given because the text holds zero bytes, which would end a plain C string. The
  // item 41100 is 8C A0 and the amount 2 is 02 00, both low byte first.
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x31\x6A\x00\x8C\xA0\x02\x00", 7)}));
  DestroyNoteForm();
}

// Item removal never takes all: with 5 carried the prompt offers 1..4 on a three-digit editor,
// 5 and 0 are refused, 4 is sent; a single carried item asks nothing.
TEST_F(ChoiceKindsTest, ItemRemovalKeepsOneAndSendsTheTypedAmount) {
  CreateNoteForm();
  const auto notices = [] {
    std::vector<Bytes> out;
    for (const auto& n : NoteForm()->Notice.Queue) out.push_back(n.text);
    NoteForm()->Notice.Queue.clear();
    return out;
  };
  // Values1 holds the carried amounts and Values2 the ids. The rows are built anew for each case
  // because they do not outlast a removal: Values1 is expected to be empty at the end.
  const auto fill = [this] {
    form->ClearLines();
    form->AddLine("木材"_gbk);
    form->AddLine("金刀"_gbk);
    form->Values1 = {5, 1};
    form->Values2 = {kMaterial, kPrizeItem};
  };
  fill();
  Tqe_TextInputForm& prompt = *TextInputForm();
  // Row 2 is the item carried once; taking it would leave none, so the refusal comes before any
  // prompt.
  ChooseItemToDestroy(*form, 2);
  EXPECT_EQ(notices(), std::vector<Bytes>{Bytes("身上物品数量不可小于1"_gbk)});
  EXPECT_FALSE(prompt.Visible);
  struct Case {
    const char* typed;
    bool ok, refused, sent;
  };
  // Unlike the storing prompt, a cancel here is silent: "4" without OK is neither refused nor
  // sent. The bounds are tried on both sides, with 5 being everything carried and 4 the most that
  // may go.
  const Case cases[] = {{"5", true, true, false}, {"0", true, true, false}, {"4", false, false, false}, {"4", true, false, true}};
  constexpr std::string_view kRefusal = "请输入正确数量"_gbk;
  const Bytes refusal(kRefusal), removal("\x31\x5D\x8C\xA0\x04\x00", 6);
  for (const Case& c : cases) {
    fill();
    ChooseItemToDestroy(*form, 1);
    EXPECT_EQ(prompt.Prompt(), "确定选择「木材」？    请输入数量 1..4"_gbk) << c.typed;
    EXPECT_EQ(prompt.PlainEditor->MaxLength, 3) << c.typed;
    prompt.Answer(c.ok, c.typed);
    // The text prompt is shared with other questions, so its usual limit of 16 must come back
    // after each kind of answer, a refusal and a cancel included.
    EXPECT_EQ(prompt.PlainEditor->MaxLength, 16) << c.typed;
    EXPECT_EQ(notices(), c.refused ? std::vector<Bytes>{refusal} : std::vector<Bytes>{}) << c.typed;
    EXPECT_EQ(Sent(), c.sent ? std::vector<Bytes>{removal} : std::vector<Bytes>{}) << c.typed;
  }
  EXPECT_TRUE(form->Values1.empty());
  DestroyNoteForm();
}

TEST_F(ChoiceKindsTest, CrystalChainsToItsToolAndAShortStoredValueSendsNothing) {
  Put(4, 0, kCrystal);
  // The data is the tool's position in decimal. The pick writes it behind the crystal's id, so
  // 44080 and 5 become the 440805 that kind 29 stores.
  OpenChoiceList(28, "5");
  ASSERT_EQ(Rows(), (std::vector<Bytes>{Bytes("紫水晶"_gbk) + std::string(12, ' ') + "   X1"}));
  Pick(1);
  OKCancelForm()->Answer(true);
  ASSERT_TRUE(form->Shown);
  EXPECT_EQ(form->Context, 440805);
  EXPECT_EQ(form->Rows.size(), 11u);
  // A stored value of five digits or fewer has no item position.
  form->CloseList();
  OpenChoiceList(29, "44080");
  // The data "44080" is the crystal's five digits with nothing behind them, so the list opens and
  // asks, but the OK has no tool to use.
  Pick(2);
  OKCancelForm()->Answer(true);
  EXPECT_TRUE(Sent().empty());
}

// The hammer's strike sends the chosen crystal; the storage box's second row shows the box's
// storage window and its third only closes the list.
TEST_F(ChoiceKindsTest, TheStrikeSendsItsCrystalAndTheStorageBoxRowsOpenOrLeave) {
  Put(4, 0, kCrystal);
  OpenChoiceList(27, "5");
  Pick(1);
  EXPECT_EQ(OKCancelForm()->Caption, "确定选择「紫水晶」？"_gbk);
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x31\x7D\x30\xAC", 4)}));
  EXPECT_TRUE(form->Rows.empty());
  std::vector<std::int32_t> boxes;
  // Records the box numbers the port is called with. The lambda refers to a local vector, so the
  // port is cleared before the test ends.
  ChoiceListPortSet().openStorageBox = [&boxes](std::int32_t kind) { boxes.push_back(kind); };
  OpenChoiceList(25, "37124");
  Pick(2);
  OpenChoiceList(25, "37122");
  // The third row must not reach the port: the box number 0 of item 37122 would otherwise appear
  // beside the 2 of item 37124.
  Pick(3);
  EXPECT_FALSE(form->Shown);
  EXPECT_EQ(boxes, std::vector<std::int32_t>{2});
  EXPECT_TRUE(Sent().empty());
  ChoiceListPortSet().openStorageBox = nullptr;
}

TEST_F(ChoiceKindsTest, CrystalWeaponsComeFromTheFirstListWithTheirValues) {
  Put(1, 0, kPlainItem);
  // The weapon lies in the second slot but its row is numbered 1, as rows are numbered by what is
  // shown. The request carries the id 12525 (ED 30), the value 0x1234 as 34 12, and then 7.
  Put(1, 1, kCrystalWeapon, 0x1234, 7);
  OpenChoiceList(10, {});
  ASSERT_EQ(Rows(), (std::vector<Bytes>{Bytes("1.晶剑"_gbk)}));
  Pick(1);
  EXPECT_EQ(OKCancelForm()->Caption, "确定选择「晶剑」？"_gbk);
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x9B\x3E\xED\x30\x34\x12\x07", 7)}));
}

// Two weapons of one id are two rows, each sending its own value and quality.
TEST_F(ChoiceKindsTest, TwoEqualCrystalWeaponsKeepTheirOwnValues) {
  Put(1, 0, kCrystalWeapon, 0x0101, 3);
  Put(1, 1, kCrystalWeapon, 0x0202, 9);
  OpenChoiceList(10, {});
  ASSERT_EQ(Rows(), (std::vector<Bytes>{Bytes("1.晶剑"_gbk), Bytes("2.晶剑"_gbk)}));
  // The second row is picked because a search by id alone would find the first weapon and send 01
  // 01 03.
  Pick(2);
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x9B\x3E\xED\x30\x02\x02\x09", 7)}));
}

// The crystal 44080 with its hammer at position 7 of the third list: 440807, the source 44080.
TEST_F(ChoiceKindsTest, TheTransformTargetSplitsCrystalAndToolPosition) {
  OpenChoiceList(29, "440807");
  EXPECT_EQ(form->Context, 440807);
  Pick(3);
  OKCancelForm()->Answer(true);
  // The source 44080 is 30 AC and the third row's target 44078 is 2E AC. The tool position 7 is
  // cut off the stored number and does not appear here.
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x31\x7E\x30\xAC\x2E\xAC", 6)}));
}

TEST_F(ChoiceKindsTest, LifeSkillBooksListTheirTiersAndSendTheChosenSkill) {
  Tqe_Role& role = *Role();
  role.LifeSkills[1].Level = 12;     // 工匠
  role.Sheet.AdvancedSkills[3] = {2, 10, 30, 0};  // 捕鱼 of grade 月
  role.Sheet.AdvancedSkills[5] = {9, 4, 7, 0};    // 裁缝, a grade out of range reads 日
  role.Sheet.ThirdTierSkills[10].Level = 5;       // 厨师
  OpenChoiceList(38, "28300");
  EXPECT_EQ(form->Header1, "请选择技能"_gbk);
  // The third number of an advanced record is the level shown. The book for this tier lists no
  // first or third tier skill, and grade 2 leaves blanks here where the mixed list of kind 41
  // writes its sign.
  EXPECT_EQ(Rows(), (std::vector<Bytes>{Bytes("    捕鱼 等级:30"_gbk), Bytes("(日)裁缝 等级:7"_gbk)}));
  Pick(1);
  EXPECT_EQ(OKCancelForm()->Caption, "确定选择「捕鱼」？"_gbk);
  OKCancelForm()->Answer(true);
  // After the skill come its tier 2 and grade 2, and then the book 28300 as 8C 6E. A third tier
  // skill, as in the request further down, has the tier 3 and a grade of 0.
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x31\xA2\x0A\x02\x02\x8C\x6E", 7)}));
  OpenChoiceList(41, "28303");
  EXPECT_EQ(Rows(), (std::vector<Bytes>{Bytes("一阶  工匠 等级:12"_gbk), Bytes("二阶  (月)捕鱼 等级:30"_gbk),
                                        Bytes("二阶  (日)裁缝 等级:7"_gbk), Bytes("三阶  厨师 等级:5"_gbk)}));
  Pick(4);
  OKCancelForm()->Answer(true);
  Pick(0);  // no row 0
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x31\xA2\x0A\x03\x00\x8F\x6E", 7)}));
  OpenChoiceList(37, "28299");
  EXPECT_EQ(Rows(), (std::vector<Bytes>{Bytes("工匠 等级:12"_gbk)}));
  form->CloseList();
  // Book 28306 is outside the range the list accepts, and the error is raised instead of an empty
  // list being shown.
  EXPECT_THROW(OpenChoiceList(37, "28306"), RangeError);
}

TEST_F(ChoiceKindsTest, TrueMartialRowsShowValueAndMaximum) {
  Role()->Events.TrueMartial[2] = 120;
  OpenChoiceList(45, fixture::ChoiceListBody(45).substr(1));
  ASSERT_EQ(form->Rows.size(), 7u);
  EXPECT_EQ(form->Rows[2].text, "    " + Bytes("掷象爆击篇"_gbk) + std::string(10, ' ') + "120/650");
  // These rows are for reading: a click has no callback, and the explanation comes through the
  // hover instead.
  EXPECT_FALSE(form->OnRowChosen);
  EXPECT_TRUE(form->OnRowHover);
}

// The hovered effect's hint is drawn at its one screen point in colour 31; an index past the
// seven effects draws nothing.
TEST_F(ChoiceKindsTest, TrueMartialHoverDrawsTheEffectHintAtItsFixedPoint) {
  OpenChoiceList(45, fixture::ChoiceListBody(45).substr(1));
  ASSERT_TRUE(form->OnRowHover);
  Tqe_PlainPic& canvas = scope.canvas();
  struct Drawn {
    std::vector<std::uint16_t> inside;
    std::int32_t outside = 0;
  };
  // Blanks the canvas, calls the hover callback and sorts every coloured pixel by whether it lies
  // in the strip 450 wide and 16 high at (333, 320). Inside, the different colours are collected;
  // outside, the pixels are counted, so text at a wrong place is caught.
  const auto hover = [&](std::int32_t index) {
    for (std::int32_t y = 0; y < canvas.Height(); ++y)
      for (std::int32_t x = 0; x < canvas.Width(); ++x) canvas.Pixel(x, y) = 0;
    form->OnRowHover(index);
    Drawn drawn;
    for (std::int32_t y = 0; y < canvas.Height(); ++y)
      for (std::int32_t x = 0; x < canvas.Width(); ++x) {
        const std::uint16_t p = canvas.Pixel(x, y);
        if (p == 0) continue;
        if (x >= 333 && x < 333 + 450 && y >= 320 && y < 320 + 16) {
          // A colour is kept once, so a hint drawn in one colour gives a list of one entry however
          // many pixels it covers.
          if (std::find(drawn.inside.begin(), drawn.inside.end(), p) == drawn.inside.end()) drawn.inside.push_back(p);
        } else {
          ++drawn.outside;
        }
      }
    return drawn;
  };
  for (const std::int32_t index : {0, 2, 6}) {
    SCOPED_TRACE(index);
    const Drawn drawn = hover(index);  // the hints' digits are what the test glyphs draw
    EXPECT_EQ(drawn.inside, std::vector<std::uint16_t>{31});
    EXPECT_EQ(drawn.outside, 0);
  }
  for (const std::int32_t index : {-1, 7}) {
    // The values just outside 0 to 6 are tried on both sides; an unchecked index would read past
    // the hint texts.
    const Drawn drawn = hover(index);
    EXPECT_TRUE(drawn.inside.empty());
    EXPECT_EQ(drawn.outside, 0);
  }
}

TEST_F(ChoiceKindsTest, WeaponAttributesWithoutARecordNumberTheirRowsAndBurstLeadsToTheArts) {
  // The data is the weapon's serial. No record holds 513 here, so the rows show their number and
  // name without a bonus.
  OpenChoiceList(6, "513");
  ASSERT_TRUE(form->Shown);
  EXPECT_EQ(form->Layout, 1);
  ASSERT_EQ(form->Rows.size(), 11u);
  EXPECT_EQ(form->Rows[8].text, Bytes(" 9.") + Bytes("攻(战斗中才有效)"_gbk));
  EXPECT_EQ(form->Rows[9].text, Bytes("10.") + Bytes("防(战斗中才有效)"_gbk));
  Pick(11);
  EXPECT_EQ(OKCancelForm()->Caption, "确定选择「反」？"_gbk);
  OKCancelForm()->Answer(true);
  // Row 11 sends code 0x11, which is 17, followed by the serial 513 as 01 02. The code is not the
  // row number: row 5 sends 0x0B in the test of the equipped weapon.
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x31\x36\x11\x01\x02", 5)}));
  OpenChoiceList(6, "513");
  Pick(5);
  OKCancelForm()->Answer(true);
  // The burst attribute needs an art first, so its OK opens the art list and sends nothing. The
  // serial goes along as that list's stored value.
  EXPECT_TRUE(Sent().empty());
  ASSERT_TRUE(form->Shown);
  EXPECT_EQ(form->Header1, "请设定『爆』搭配的武功"_gbk);
  EXPECT_EQ(form->Mode, 2);
  EXPECT_EQ(form->Context, 513);
  EXPECT_TRUE(form->Rows.empty());
}

// The weapon lists read the records of the equipped weapon (serial 513): the attribute weapon's
// bonuses on their rows and its class for the burst arts (class 1 lists the class-12 arts and art
// 2708), the ancient weapon's class by item id and its attributes to forget.
TEST_F(ChoiceKindsTest, TheWeaponListsReadTheEquippedWeaponsRecords) {
  constexpr std::uint16_t kSerial = 513, kClassArt = 1101, kOtherArt = 1102, kSpearArt = 2708;
  Tqe_StageCtrl& stage = CreateStageCtrl({});
  // Copies a record's bytes over a stage slot, as the slots are byte arrays and the fixture writer
  // returns a string.
  const auto keep = [](auto& slot, const Bytes& record) {
    std::copy(record.begin(), record.end(), reinterpret_cast<char*>(slot.data()));
  };
  keep(stage.AttributeWeapons[1], fixture::WeaponRecord({.serial = kSerial, .kind1 = 11, .level1 = 9, .kind2 = 3, .level2 = 4,
                                                         .weaponKind = 1}));
  Bytes ancient = fixture::WeaponRecord({.serial = kSerial, .kind2 = 16, .level2 = 2}, true);
  // Bytes 6 and 7 hold the item id, low byte first: 18121 is stored as C9 46. The class of the
  // ancient weapon is looked up by this id and not read from the record.
  ancient[6] = static_cast<char>(18121 & 0xFF);  // item 18121: class 12
  ancient[7] = static_cast<char>(18121 >> 8);
  keep(stage.AncientWeapons[2], ancient);
  Tqe_Role& role = *Role();
  // Links the weapon in hand to the records: both of them and this entry carry the serial 513.
  role.Equipment[5] = {15902, kSerial, 0, 0};
  // Slot 2 stays empty, so the art lists have to pass over a gap to reach the spear art in slot 3.
  for (const auto& [slot, art] : {std::pair{0, kClassArt}, std::pair{1, kOtherArt}, std::pair{3, kSpearArt}})
    role.MartialArts[slot].Id = art;
  // The other art has class 1, the same number as the weapon's kind, and must still be left out,
  // because kind 1 asks for class 12. The spear art has no attribute record at all and is listed
  // by its id.
  SetKFManager(std::make_unique<TLF_KFManager>(
      ParseKFNames(test::KFNameFileBytes({{kClassArt, "Fist"}, {kOtherArt, "Claw"}, {kSpearArt, "Spear"}})),
      ParseKFLearn(test::KFLearnFileBytes({})),
      *ParseKFAttributes(test::KFAttrFileBytes({{.art = kClassArt, .artClass = 12}, {.art = kOtherArt, .artClass = 1}}))));

  OpenChoiceList(6, std::to_string(kSerial));
  ASSERT_EQ(form->Rows.size(), 11u);
  // The bonus stands on the row of its attribute and not in record order: code 3 with level 4
  // marks row 3, and code 11 with level 9 marks row 5.
  EXPECT_EQ(form->Rows[2].text, Bytes(" 3.") + Bytes("召(战斗中才有效)"_gbk) + "  +4");
  EXPECT_EQ(form->Rows[4].text, Bytes(" 5.") + Bytes("爆(需指定武功)"_gbk) + "  +9");
  EXPECT_EQ(form->Rows[3].text, Bytes(" 4.") + Bytes("唤(战斗中才有效)"_gbk));
  // The burst at level 9 of a growth weapon warns first; its OK opens the arts of class 12.
  Pick(5);
  OKCancelForm()->Answer(true);
  EXPECT_EQ(OKCancelForm()->Caption, "投第10点后将无法更换「爆」属性武功！"_gbk);
  OKCancelForm()->Answer(true);
  ASSERT_TRUE(form->Shown);
  EXPECT_EQ(Rows(), (std::vector<Bytes>{"1.Fist", "2.Spear"}));
  Pick(2);
  EXPECT_EQ(OKCancelForm()->Caption, "确定选择「Spear」？"_gbk);
  OKCancelForm()->Answer(true);
  // First the attribute code 11 with the serial, then the art 2708 (94 0A) with the serial again.
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x31\x36\x0B\x01\x02", 5), Bytes("\x31\x38\x94\x0A\x01\x02", 6)}));

  // After equipping: the ancient weapon's class 12 gives the same arts; the change goes with the serial.
  OpenChoiceList(23, std::to_string(kSerial));
  EXPECT_EQ(Rows(), (std::vector<Bytes>{"1.Fist", "2.Spear"}));
  Pick(1);
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x31\x74\x4D\x04\x01\x02", 6)}));
  // Only its second attribute is set: one row, which forgets code 16.
  OpenChoiceList(24, {});
  EXPECT_EQ(Rows(), (std::vector<Bytes>{Bytes("属性:防   等级:2"_gbk)}));
  Pick(1);
  EXPECT_EQ(OKCancelForm()->Caption, "确定选择「防」？"_gbk);
  OKCancelForm()->Answer(true);
  // The serial comes first, then the attribute code 16 in two bytes.
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x31\x76\x01\x02\x10\x00", 6)}));
  DestroyKFManager();
  DestroyStageCtrl();
}

// Only the own character's two weapon records (1 and 2) can hold the equipped weapon's locked
// burst; the same serial in another character's record asks nothing first.
TEST_F(ChoiceKindsTest, TheTenthBurstPointWarningReadsOnlyTheOwnWeaponRecords) {
  constexpr std::uint16_t kSerial = 513;
  Tqe_StageCtrl& stage = CreateStageCtrl({});
  const Bytes locked = fixture::WeaponRecord({.serial = kSerial, .kind1 = 11, .level1 = 9, .weaponKind = 1});
  // Index 2 is the third record and belongs to somebody else, although its serial equals that of
  // the weapon in hand.
  std::copy(locked.begin(), locked.end(), reinterpret_cast<char*>(stage.AttributeWeapons[2].data()));
  Role()->Equipment[5] = {15902, kSerial, 0, 0};
  OpenChoiceList(6, std::to_string(kSerial));
  Pick(5);
  EXPECT_EQ(OKCancelForm()->Caption, "确定选择「爆」？"_gbk);
  OKCancelForm()->Answer(true);
  // The caption still holds the first question, so no warning followed the OK and the art list
  // could open at once.
  EXPECT_EQ(OKCancelForm()->Caption, "确定选择「爆」？"_gbk);
  ASSERT_TRUE(form->Shown);
  EXPECT_EQ(form->Header1, "请设定『爆』搭配的武功"_gbk);
  form->CloseList();
  // In record 2 the same weapon warns first.
  std::copy(locked.begin(), locked.end(), reinterpret_cast<char*>(stage.AttributeWeapons[1].data()));
  OpenChoiceList(6, std::to_string(kSerial));
  Pick(5);
  OKCancelForm()->Answer(true);
  EXPECT_EQ(OKCancelForm()->Caption, "投第10点后将无法更换「爆」属性武功！"_gbk);
  // This time the warning stands between the OK and the art list, so the list must still be closed
  // and nothing sent.
  EXPECT_FALSE(form->Shown);
  EXPECT_TRUE(Sent().empty());
  DestroyStageCtrl();
}

// A prize of a character on the server's id list (message 47 sub-code 11) opens the bonus choice
// and sends both choices together; a character only among the ranked three sends the prize alone.
TEST_F(ChoiceKindsTest, APrizeOfAListedCharacterWaitsForTheBonusChoice) {
  Tqe_ManManager& men = CreateManManager();
  men.OwnMan = men.ManAt(men.AddMan(7));
  Tqe_PlayerManager& players = *PlayerManager();
  // The own character 7 is among the three title holders but not yet in MarkedA, so the first
  // round shows that a title alone brings no bonus list.
  players.TitleHolders = {7, 0, 0};
  OpenChoiceList(3, {});
  Pick(4);
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x31\x32\x04", 3)}));
  EXPECT_FALSE(form->Shown);
  players.MarkedA = {3, 7};
  OpenChoiceList(3, {});
  Pick(4);
  OKCancelForm()->Answer(true);
  EXPECT_TRUE(Sent().empty());
  ASSERT_TRUE(form->Shown);
  // The prize of the first list waits here as the stored value 4 until the bonus is picked; both
  // requests then go out together, the prize before the bonus.
  EXPECT_EQ(form->Context, 4);
  EXPECT_EQ(Rows(), (std::vector<Bytes>{Bytes(), Bytes("奖牌"_gbk)}));
  Pick(2);
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x31\x32\x04", 3), Bytes("\x31\x34\x02", 3)}));
  DestroyManManager();
}

// The training puppet's OK uses the puppet and asks for the battle against its NPC; without a
// stored item position nothing goes out.
TEST_F(ChoiceKindsTest, TheTrainingPuppetStartsItsBattleOnlyWithItsItem) {
  // The data "4" names this slot, counted from 0. The four slots before it stay empty, so a
  // position counted over filled slots would miss the item.
  Put(3, 4, kPlainItem);
  OpenChoiceList(2, "4");
  Pick(6);
  EXPECT_EQ(OKCancelForm()->Caption, "确定选择「六级练功木偶」"_gbk);
  OKCancelForm()->Answer(true);
  const std::vector<Bytes> sent = Sent();
  // Guards the back() below, which is undefined on an empty vector.
  ASSERT_FALSE(sent.empty());
  const Bytes& battle = sent.back();
  ASSERT_EQ(battle.size(), 27u);
  // Opponent 0, the bytes 1, 1, 0, 3, 0, 0, then NPC 12026 as the battle number.
  EXPECT_EQ(battle.substr(0, 15), Bytes("\x30\0\0\0\0\x01\x01\0\x03\0\0\xFA\x2E\0\0", 15));
  EXPECT_EQ(form->Context, 0);
  // A position of -1 stands for no item; the list still opens and asks, and the check comes with
  // the OK.
  OpenChoiceList(2, "-1");
  Pick(1);
  OKCancelForm()->Answer(true);
  EXPECT_TRUE(Sent().empty());
}

// The exchange list opens on the weapons tab; a pick checks the load and the number of items
// carried before it asks, and the OK buys the item.
TEST_F(ChoiceKindsTest, TheVirtualItemExchangeChecksSpaceBeforeItAsks) {
  CreateNoteForm();
  // One entry has seven bytes: the item id, a byte 1 and the two words 100 and 5. Two entries are
  // simply joined.
  const auto record = [](std::uint16_t id) { return PackWord(id) + Bytes(1, '\x01') + PackWord(100) + PackWord(5); };
  ItemTable[ItemIndexOf(kPrizeItem)].weight = 50;
  OpenChoiceList(13, record(kPrizeItem) + record(kMaterial));
  ASSERT_TRUE(form->Shown);
  EXPECT_EQ(form->Layout, 2);
  EXPECT_EQ(form->TabIndex, 1);
  ASSERT_EQ(form->Rows.size(), 1u);  // the material belongs to another tab
  const auto notice = [] {
    Bytes text;
    if (!NoteForm()->Notice.Queue.empty()) text = NoteForm()->Notice.Queue.back().text;
    NoteForm()->Notice.Queue.clear();
    return text;
  };
  Tqe_Role& role = *Role();
  // Strength and constitution of 0 leave no load for an item of weight 50, so the first refusal
  // comes from the weight while the bag is still empty.
  role.Strength = 0;
  role.Constitution = 0;
  Pick(1);
  EXPECT_EQ(notice(), "空间或负重不足"_gbk);
  role.Strength = 100;
  // Strength is now sufficient, so the 300 items bring out the check on their number, which has a
  // notice of its own.
  for (std::int32_t n = 0; n < 300; ++n) Put(3, n, kPlainItem);
  OpenChoiceList(13, record(kPrizeItem));
  Pick(1);
  EXPECT_EQ(notice(), "空间不足"_gbk);
  EXPECT_FALSE(OKCancelForm()->Visible);
  role.ClearItemLists();
  OpenChoiceList(13, record(kPrizeItem));
  Pick(1);
  EXPECT_EQ(OKCancelForm()->Caption, "确定购买「金刀」？"_gbk);
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x31\x3E\x0B\x37", 4)}));
  DestroyNoteForm();
}

TEST_F(ChoiceKindsTest, TheServersSubCodesOpenTheirKinds) {
  SubCodeRouter events, activities;
  RegisterChoiceListSubCodes(events, activities);
  const auto stage = std::make_unique<Tqe_StageCtrl>();
  const auto route = [&](SubCodeRouter& router, const Bytes& body) { router.RouteBody(*stage, body); };
  // The first byte selects the list and the rest is its data. The events router knows 97, 0x99 and
  // 0x9A, the activities router 0x48 and 0x64, so the two must not be swapped.
  route(events, fixture::TreasureCountsBody(97, {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}}));
  EXPECT_EQ(form->Header1, "宝藏      剩余次数/总数"_gbk);
  route(events, "\x99" + fixture::ItemRecordData({{kAwardItem, 1, 2}}));
  EXPECT_EQ(form->Header1, "特殊物品使用纪录"_gbk);
  route(events, "\x9A" + fixture::ItemRecordData({{kAwardItem, 1, 2}}));
  EXPECT_EQ(form->Header1, "特殊物品领取纪录"_gbk);
  route(activities, Bytes("\x48\x01", 2));
  EXPECT_EQ(form->Rows.size(), 2u);
  EXPECT_EQ(form->Top, 115);
  form->CloseList();
  // The byte after 0x48 matters as well: 1 opens the list and 2 leaves it closed, which shows only
  // because the list was closed just before.
  route(activities, Bytes("\x48\x02", 2));
  EXPECT_FALSE(form->Shown);
  route(activities, "\x64" + fixture::ItemRecordData({{kJackpotItem, 5, 0}}));
  EXPECT_EQ(form->Header1, "岱川戳戳乐"_gbk);
}

TEST_F(ChoiceKindsTest, TheTransferListMarksAndRefusesTheCurrentServer) {
  test::TempDir dir;
  std::ofstream(dir.path() / "server.ini", std::ios::binary)
      << fixture::ServerIniText({{"青龙", "10.0.0.1"}, {"白虎", "10.0.0.2"}, {"朱雀", "10.0.0.3"}});
  // The server file must be written and the root set before the list is opened, because the list
  // reads the file through that root.
  ResolveResourceRoot(dir.path().string() + "/");
  ChoiceListPortSet().currentServerKey = [] { return Bytes("10.0.0.2"); };
  OpenChoiceList(18, {});
  EXPECT_EQ(Rows(), (std::vector<Bytes>{Bytes("青龙"_gbk), Bytes("白虎 (※目前)"_gbk), Bytes("朱雀"_gbk)}));
  // The current server is recognised by its address, which the port returns, and not by its name;
  // picking it asks nothing.
  Pick(2);
  EXPECT_FALSE(OKCancelForm()->Visible);
  Pick(3);
  EXPECT_EQ(OKCancelForm()->Caption, "确定选择「朱雀」？"_gbk);
  OKCancelForm()->Answer(true);
  // The password window waits with the third server's address (purpose 8).
  ASSERT_NE(DeleteRoleForm(), nullptr);
  EXPECT_EQ(DeleteRoleForm()->Purpose, Tqe_DeleteRoleForm::kMigrationPurpose);
  EXPECT_EQ(DeleteRoleForm()->MigrationTarget, "10.0.0.3");
  // The address has been handed to the password window, so the list drops its texts.
  EXPECT_TRUE(form->ValueTexts.empty());
  ChoiceListPortSet() = {};
  // The root points into the temporary directory, which is deleted when the test ends, so it is
  // reset for the tests after it.
  ResetResourceRootsForTests();
}

// A line's name and address, further fields ignored; a hundred pairs at most.
TEST(ServerList, PairsOfTheFileLines) {
  std::string text = "甲*1.1.1.1\n乙*2.2.2.2*x*y\nlone\n";
  // With the three lines above this makes 103 lines. The limit of 100 keeps those three and the
  // first 97 of these, so the last pair holds 96.
  for (int k = 0; k < 100; ++k) text += "s*" + std::to_string(k) + "\n";
  const std::vector<choice_rows::ServerPair> pairs = choice_rows::ReadServerList(ParseServerIni(fixture::Gbk(text)));
  ASSERT_EQ(pairs.size(), 100u);
  EXPECT_EQ(pairs[0], (choice_rows::ServerPair{Bytes("甲"_gbk), "1.1.1.1"}));
  EXPECT_EQ(pairs[1], (choice_rows::ServerPair{Bytes("乙"_gbk), "2.2.2.2"}));
  EXPECT_EQ(pairs[2], (choice_rows::ServerPair{"lone", ""}));
  EXPECT_EQ(pairs[99].second, "96");
}

// The migration list's row in both scripts: the name stays as the file holds it, and the text
// renderer's one conversion draws it in traditional characters (a second one, done on reading the
// file, drew the BIG5 bytes of 測試服務器 read as GB: "代刚 A叭竟").
TEST(ServerList, TheNameIsConvertedOnceWhenDrawnInEitherScript) {
  const Bytes name = GbkString<"本地测试服务器">();
  const std::vector<choice_rows::ServerPair> pairs = choice_rows::ReadServerList(ParseServerIni(name + "*127.0.0.1"));
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0].first, name);
  EXPECT_EQ(platform::CodePageToUtf8(GbToBig5(pairs[0].first, true), platform::CodePage::Big5), "本地測試服務器");
}

TEST_F(ChoiceKindsTest, ANewNameIsAskedForAndRefusedWhenEmptyOrUnprintable) {
  OpenChoiceList(12, fixture::ChoiceListBody(12).substr(1));
  EXPECT_EQ(Rows(), (std::vector<Bytes>{Bytes("1.更改外号"_gbk), Bytes("2.更改名称(需扣除游戏点数100点)"_gbk)}));
  Tqe_TextInputForm& prompt = *TextInputForm();
  // Neither an empty name nor one with a tab may be sent. Both run before the good name, so the
  // single request expected below also proves these two refusals.
  for (const Bytes& refused : {Bytes(), Bytes("a\tb")}) {
    Pick(2);
    prompt.Answer(true, refused);
  }
  Pick(2);
  EXPECT_EQ(prompt.Prompt(), "确定选择「更改名称」(确认后,将扣除游戏点数100点)"_gbk);
  prompt.Answer(true, "Li");
  Pick(2);
  // A cancelled prompt must not send its text, which is why a valid name is given here.
  prompt.Answer(false, "Wu");
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x31\x3B\x76\x93Li", 6)}));
  Pick(1);
  EXPECT_EQ(prompt.Prompt(), "请输入新的外号"_gbk);
}

TEST_F(ChoiceKindsTest, ASecondRequestReplacesTheShownList) {
  OpenChoiceList(5, {});
  // Opened without closing the first list, so the rows of kind 5 must be replaced by the four new
  // ones and not added to.
  OpenChoiceList(17, {});
  ASSERT_TRUE(form->Shown);
  EXPECT_EQ(form->Header1, "请选择欲前往岛屿"_gbk);
  EXPECT_EQ(form->Rows.size(), 4u);
}

TEST_F(ChoiceKindsTest, ShortOrNonNumericDataShowsAndSendsNothing) {
  struct Case {
    std::uint8_t kind;
    Bytes data;
  } const cases[] = {{1, Bytes(9, '\x01')}, {11, "3"}, {11, "3@x"}, {15, Bytes(3, '\x01')}, {2, "12a"}, {2, {}}, {4, "-"}, {25, "37125"}, {29, "x"}};
  // Each entry breaks one rule: 9 bytes are one short of the five pairs of kind 1, kind 11 needs a
  // number on both sides of the sign, kind 15 needs 4 bytes, and 37125 is past the last storage
  // box, 37124.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    EXPECT_THROW(OpenChoiceList(c.kind, c.data), RangeError);
    EXPECT_FALSE(form->Shown);
    // The error must leave no half-built list behind, so the rows are checked as well as the
    // visibility.
    EXPECT_TRUE(form->Rows.empty());
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ChoiceKindsTest, DealtItemsHoldEighteenEntriesWithEveryItemOnce) {
  for (std::uint32_t seed : {1u, 7u, 12345u}) {
    // A small fixed generator takes the place of chance, so each seed deals the same items on
    // every run. The high bits are used because the low bits of such a generator repeat quickly.
    std::uint32_t state = seed;
    const Bytes body = choice_rows::DealtItemsBody([&state](std::uint32_t n) {
      state = state * 1103515245u + 12345u;
      return (state >> 16) % n;
    });
    ASSERT_EQ(body.size(), 1u + 18u * 4u);
    EXPECT_EQ(body[0], 's');
    std::vector<std::uint16_t> items;
    for (std::size_t at = 1; at < body.size(); at += 4) {
      EXPECT_EQ(body[at], '\x01');
      EXPECT_EQ(body[at + 3], '\x01');
      // An entry has four bytes: 1, the id low byte first, and 1 again. The casts to unsigned keep
      // a byte above 7F from being extended with sign bits and spoiling the id.
      items.push_back(static_cast<std::uint16_t>(static_cast<std::uint8_t>(body[at + 1]) |
                                                 static_cast<std::uint8_t>(body[at + 2]) << 8));
    }
    // Ten ids have to fit among the eighteen entries; the test asks that none is missing and
    // leaves the other eight entries open.
    for (std::uint16_t id : {37269, 37270, 37271, 37272, 37273, 37274, 37275, 37276, 37510, 37511})
      EXPECT_NE(std::find(items.begin(), items.end(), id), items.end()) << id;
  }
}

TEST_F(ChoiceKindsTest, TheStepArtRemembersAndTravelsOnlyWithItsArtAndOffBarredMaps) {
  Tqe_SceneCtrl& scene = CreateSceneCtrl();
  CreateNoteForm();
  const auto notices = [] {
    std::vector<Bytes> out;
    for (const auto& n : NoteForm()->Notice.Queue) out.push_back(n.text);
    NoteForm()->Notice.Queue.clear();
    return out;
  };
  // Records: map 9151 (the table's name), an empty slot, map 1000.
  const Bytes records = Bytes("\xBF\x23\x0A\x00\x14\x00", 6) + Bytes(6, '\0') + Bytes("\xE8\x03\x01\x00\x02\x00", 6);
  // Opened afresh before each try, since a pick closes the list. A record has six bytes, three
  // words for map, x and y: BF 23 is map 9151, 0A 00 is 10 and 14 00 is 20.
  const auto openSteps = [&] {
    OpenChoiceList(8, records);
    ASSERT_TRUE(form->Shown);
  };
  scene.MapId = 2887;
  openSteps();
  Pick(3);  // without the step art nothing opens
  EXPECT_FALSE(form->Shown);
  Role()->EquippedArts[7] = 1305;  // the step art in the lantern's movement slot
  openSteps();
  Pick(3);
  ASSERT_TRUE(form->Shown);
  EXPECT_EQ(form->Header1, "前往此记忆点"_gbk);
  EXPECT_TRUE(form->LargeHeader);
  EXPECT_EQ(Rows(), (std::vector<Bytes>{Bytes("1.东北"_gbk) + std::string(10, ' ') + "X:10      Y:20      ",
                                        Bytes("2.无纪录"_gbk),
                                        Bytes("3.野外1"_gbk) + std::string(9, ' ') + "X:1       Y:2       "}));
  // The empty record keeps its place with map 0, so row 3 still stands for the third record and
  // its number can be sent as it is.
  EXPECT_EQ(form->Values1, (std::vector<std::int32_t>{9151, 0, 1000}));
  Pick(3);
  EXPECT_EQ(Role()->Travel.RecallChoice, 3);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x99\x20\x03", 3)}));
  // Travel is barred from some maps; remembering is asked only where the map allows it.
  scene.MapId = 2886;
  openSteps();
  Pick(3);
  EXPECT_FALSE(form->Shown);
  EXPECT_EQ(notices(), (std::vector<Bytes>{Bytes("此场景无法使用此物品"_gbk)}));
  openSteps();
  Pick(2);
  EXPECT_EQ(form->Header1, "记忆此地"_gbk);
  // On this barred map the remember list may be opened, but choosing a place in it is refused.
  Pick(2);
  EXPECT_EQ(notices(), (std::vector<Bytes>{Bytes("无法记忆这个地点"_gbk)}));
  scene.MapId = 1000;
  OpenChoiceList(9, "\x02" + records);
  // Row 11 lies past the ten places a character can have, although just three records were given.
  Pick(11);  // rows 1..10 only
  EXPECT_FALSE(OKCancelForm()->Visible);
  OpenChoiceList(9, "\x02" + records);
  // The second place is the empty one and can be filled, so the number sent is 2.
  Pick(2);
  EXPECT_EQ(OKCancelForm()->Caption, "您想记忆这个地点吗？"_gbk);
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x99\x1F\x02", 3)}));
  // Another first byte: rows without a title or a pick.
  OpenChoiceList(9, "\x07" + records);
  EXPECT_TRUE(form->Header1.empty());
  EXPECT_EQ(form->Rows.size(), 3u);
  EXPECT_FALSE(form->OnRowChosen);
  DestroyNoteForm();
  DestroySceneCtrl();
}

TEST_F(ChoiceKindsTest, TheThirdRebirthIsRefusedUntilItsConditionsHoldAndThenTakenOnce) {
  CreateNoteForm();
  Tqe_Role& role = *Role();
  role.Appearance = 7;
  role.Profession = 2;
  // Opens the list, confirms its first row and returns the last notice, or an empty text if there
  // was none. It also checks each time that the list's texts are gone after the OK.
  const auto confirmRebirth = [&] {
    OpenChoiceList(15, Bytes("\x00\x01\x00\x01", 4));
    Pick(1);
    EXPECT_EQ(OKCancelForm()->Caption, "确定选择「人物三转」"_gbk);
    OKCancelForm()->Answer(true);
    EXPECT_TRUE(form->ValueTexts.empty());
    Bytes notice;
    if (!NoteForm()->Notice.Queue.empty()) notice = NoteForm()->Notice.Queue.back().text;
    NoteForm()->Notice.Queue.clear();
    return notice;
  };
  EXPECT_EQ(confirmRebirth(), "尚未舒精活脉"_gbk);
  role.ArtRules.MeridianFlag = 1;
  // The meridians are open now, so the check moves on to the arts, which are still missing.
  EXPECT_EQ(confirmRebirth(), "条件不足"_gbk);
  role.MartialArts[0] = {};
  role.MartialArts[0].Id = 5500;
  role.MartialArts[0].Level = 342;
  role.MartialArts[1].Id = 2202;
  role.MartialArts[1].Level = 138;
  role.MartialArts[2].Id = 3827;
  role.MartialArts[2].Level = 270;
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(confirmRebirth(), Bytes());
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x9B\x38\x07", 3)}));
  ASSERT_NE(FaceOffForm(), nullptr);
  EXPECT_TRUE(FaceOffForm()->Visible);
  // Face and Figure come from the role's Appearance 7 and Profession 2 set above, so the window
  // starts from the present character.
  EXPECT_EQ((std::vector<std::int32_t>{FaceOffForm()->Face, FaceOffForm()->Figure, FaceOffForm()->Source}),
            (std::vector<std::int32_t>{7, 2, 3}));
  // The accepted request marked the rebirth as done, so the same confirmation is now refused and
  // sends nothing.
  EXPECT_EQ(confirmRebirth(), "选项不符,你已完成人物三转"_gbk);
  EXPECT_TRUE(Sent().empty());
  DestroyFaceOffForm();
  DestroyNoteForm();
}

TEST_F(ChoiceKindsTest, TheThirdRebirthStaysOpenWhileTheAppearanceWindowWasAlreadyMade) {
  CreateNoteForm();
  Tqe_Role& role = *Role();
  role.ArtRules.MeridianFlag = 1;
  role.MartialArts[0] = {};
  role.MartialArts[0].Id = 5500;
  role.MartialArts[0].Level = 342;
  role.MartialArts[1].Id = 2202;
  role.MartialArts[1].Level = 138;
  role.MartialArts[2].Id = 3827;
  role.MartialArts[2].Level = 270;
  // The window is made before the first answer. Here the confirmation shows the existing one and
  // does not mark the rebirth as done, so the request goes out both times.
  FaceOffFormMadeOnce();
  for (int answer = 0; answer < 2; ++answer) {
    OpenChoiceList(15, Bytes("\x00\x01\x00\x01", 4));
    Pick(1);
    OKCancelForm()->Answer(true);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x9B\x38\x07", 3)}));
    EXPECT_TRUE(FaceOffForm()->Visible);
    // Hidden by hand so that the next round proves that the answer shows the window again.
    FaceOffForm()->Visible = false;
  }
  EXPECT_EQ(role.ArtRules.ThirdTransformation, 0);
  DestroyFaceOffForm();
  DestroyNoteForm();
}

// Whatever the answer leads to (a refusal or a request), the treasure list's rows are gone
// with it, as after the other treasure list.
TEST_F(ChoiceKindsTest, TheRebirthTreasureClearsItsRowsOnEveryConfirmedChoice) {
  CreateNoteForm();
  struct Case {
    std::int32_t row;
    std::vector<Bytes> sent;
  } const cases[] = {
      {1, {}},  // refused: the meridians are not open
      {2, {Bytes("\x9B\x38\x08", 3)}},
      {3, {Bytes("\x9B\x38\x09", 3)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    OpenChoiceList(15, Bytes("\x00\x01\x00\x01", 4));
    ASSERT_EQ(form->Rows.size(), 3u);
    Pick(c.row);
    OKCancelForm()->Answer(true);
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_TRUE(form->Rows.empty());
    EXPECT_TRUE(form->ValueTexts.empty());
  }
  DestroyNoteForm();
}

TEST_F(ChoiceKindsTest, GuardianListsReadTheTwoRecordsAndSendTheChosenOne) {
  Tqe_StageCtrl& stage = CreateStageCtrl({});
  stage.Hosting[0].kind = 1;  // resting
  stage.Hosting[1].kind = 4;  // enshrined
  stage.Hosting[1].endTime = 5.0;
  stage.Hosting[1].flowers = 4;
  // A row's name is filled up to 20 bytes. A character takes two bytes, so a name of three has 6
  // bytes and 14 blanks; the question below uses those first 6 bytes.
  const auto padded = [](std::string_view name) { return Bytes(name) + std::string(20 - name.size(), ' '); };
  struct Case {
    std::uint8_t kind;
    Bytes row;
    Bytes sent;
  } const cases[] = {
      {34, padded("二郎神"_gbk), Bytes("\x31\x94\x01\x01", 4)},
      {35, padded("雷震子"_gbk), Bytes("\x31\x94\x02\x02", 4)},
      {36, padded("二郎神"_gbk), Bytes("\x31\x95\x01", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // Each kind must show one of the two records: 34 and 36 take the first, which is resting, and
    // 35 the second, which is enshrined.
    OpenChoiceList(c.kind, {});
    ASSERT_EQ(Rows(), (std::vector<Bytes>{c.row}));
    Pick(1);
    EXPECT_EQ(OKCancelForm()->Caption, Bytes("确定选择「"_gbk) + c.row.substr(0, 6) + Bytes("」？"_gbk));
    OKCancelForm()->Answer(true);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{c.sent}));
  }
  // Flowers only for the record the guardian window shows.
  EXPECT_THROW(OpenChoiceList(33, {}), RangeError);
  EXPECT_FALSE(form->Shown);
  // The number counts from 1, so 2 means Hosting[1] with its 4 flowers. Without it kind 33 has no
  // record to show and throws, as checked just before.
  stage.CurrentHosting = 2;
  OpenChoiceList(33, {});
  ASSERT_EQ(Rows(), (std::vector<Bytes>{padded("供花值:4/9"_gbk)}));
  Pick(1);
  OpenChoiceList(32, {});
  Pick(2);
  // Both picks send without a question, and both requests end in the record number 2.
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x31\x8E\x41\x91\x02", 5), Bytes("\x31\x8D\x3B\xAC\x02", 5)}));
  DestroyStageCtrl();
}

// Fostering: items still on the pet's pages are refused as such even with no pet along; money
// counts only on a pet that follows.
TEST_F(ChoiceKindsTest, FosteringRefusesCarriedItemsBeforeLookingForThePet) {
  CreateNoteForm();
  Tqe_Role& role = *Role();
  // In the data "2@5" the scroll has two uses left. Confirms the third service and returns the
  // last notice.
  const auto foster = [&] {
    OpenChoiceList(11, "2@5");
    Pick(3);
    OKCancelForm()->Answer(true);
    Bytes notice;
    if (!NoteForm()->Notice.Queue.empty()) notice = NoteForm()->Notice.Queue.back().text;
    NoteForm()->Notice.Queue.clear();
    return notice;
  };
  role.Pets.HasItems = true;
  EXPECT_EQ(foster(), Bytes("目前Q宝还有金钱或物品,无法寄养"_gbk));
  role.Pets.HasItems = false;
  // The money alone does not stop the service here: with no pet along, the missing pet is
  // reported. The merchant test below shows the same 10 refused once a pet follows.
  role.Pets.Money = 10;
  EXPECT_EQ(foster(), Bytes("目前无Q宝跟随,无法使用此指令"_gbk));
  EXPECT_TRUE(Sent().empty());
  DestroyNoteForm();
}

TEST_F(ChoiceKindsTest, ThePetMerchantChecksThePetAndMoneyBeforeUsingTheScroll) {
  CreateNoteForm();
  Tqe_ManManager& men = CreateManManager();
  men.OwnMan = men.ManAt(men.AddMan(7));
  Tqe_Role& role = *Role();
  const auto confirm = [&](std::int32_t row) {
    OpenChoiceList(11, "2@5");
    EXPECT_EQ(form->Header2, "剩余使用次数:2"_gbk);
    EXPECT_EQ(form->HeaderLeft2, 146);
    Pick(row);
    OKCancelForm()->Answer(true);
    Bytes notice;
    if (!NoteForm()->Notice.Queue.empty()) notice = NoteForm()->Notice.Queue.back().text;
    NoteForm()->Notice.Queue.clear();
    return notice;
  };
  OpenChoiceList(11, "2@5");
  Pick(2);
  EXPECT_EQ(OKCancelForm()->Caption, "确定选择「２.医疗Ｑ宝」"_gbk);
  OKCancelForm()->Answer(false);
  EXPECT_EQ(confirm(2), "目前无Q宝跟随,无法使用此指令"_gbk);
  EXPECT_EQ(confirm(4), "目前无Q宝可供领取"_gbk);
  role.Pets.CurrentSlot = 1;
  // The server's pet records: the first follows, the second is boarded with the keeper.
  role.Pets.Records[0].InUse = 2;
  role.Pets.Records[1].InUse = 1;
  men.OwnMan->GivePet(52001, "小白"_gbk);
  men.OwnMan->Pet->Out = true;
  EXPECT_EQ(confirm(6), "目前Q宝外出,无法休息"_gbk);
  men.OwnMan->Pet->Out = false;
  // One below the price: 499 is refused for healing, and 500 is accepted further down.
  role.Money = 499;
  EXPECT_EQ(confirm(2), "银两不足,无法使用此功能"_gbk);
  EXPECT_EQ(confirm(1), "身上已有一只Q宝,无法再购买,请先寄养"_gbk);
  EXPECT_EQ(confirm(4), "身上已有一只Q宝,无法再领取,请先寄养"_gbk);
  // Money on the pet blocks boarding now that a pet follows, even though its pages hold no items.
  role.Pets.Money = 10;
  EXPECT_EQ(confirm(3), "目前Q宝还有金钱或物品,无法寄养"_gbk);
  EXPECT_TRUE(Sent().empty());
  role.Money = 500;
  EXPECT_EQ(confirm(2), Bytes());
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x97\x13", 2)}));
  // The goods service makes its shop first, so the stock and prices that answer it have one.
  std::vector<std::size_t> sentBeforeShop;
  // Notes how many requests were waiting at the moment the shop is made. The expected 0 proves
  // that the shop exists before the request for its goods leaves.
  ChoiceListPortSet().createNpcStore = [&] { sentBeforeShop.push_back(Sent().size()); };
  EXPECT_EQ(confirm(5), Bytes());
  EXPECT_EQ(sentBeforeShop, (std::vector<std::size_t>{0}));
  const std::vector<Bytes> goods = Sent();
  ASSERT_EQ(goods.size(), 1u);
  EXPECT_EQ(goods[0].substr(0, 3), Bytes("\x09\x91\x00", 3));
  // The port's lambda refers to locals of this test, so it is removed as soon as the goods service
  // is checked.
  ChoiceListPortSet() = {};
  // With no pet following, the refusal for a second companion falls away, and full records become
  // the reason.
  role.Pets.CurrentSlot = 0;
  for (RolePetRecord& p : role.Pets.Records) p.InUse = 2;
  EXPECT_EQ(confirm(1), "你目前拥有的Q宝已达最大数量,无法再雇用!"_gbk);
  // One free record is enough for hiring. That service opens the pet store and sends nothing by
  // itself.
  role.Pets.Records[4].InUse = 0;
  EXPECT_EQ(confirm(1), Bytes());
  ASSERT_NE(PetStoreForm(), nullptr);
  EXPECT_EQ(PetStoreForm()->Openings, 1);
  EXPECT_TRUE(Sent().empty());
  DestroyPetStoreForm();
  DestroyManManager();
  DestroyNoteForm();
}

}  // namespace
}  // namespace xv
