// Message 188's logistics centre and bank lists, and the prompts their rows lead to.
#include "features/economy/logistics_lists.h"

#include "core/errors.h"
#include "core/item_table.h"
#include "core/single_instance.h"
#include "features/economy/convenience_windows.h"
#include "fixture_writers/estate_bodies.h"
#include "messages/estate_message.h"
#include "messages/service_rows_fixture.h"
#include "ui/item_info_port.h"
#include "ui/qe_menu_handler.h"
#include "windows/ods_text_input_form.h"
#include "world/mir_high_level_skill.h"

namespace xv::test {
namespace {

using fixture::LogisticsGoods;

class LogisticsListsTest : public ServiceRowsFixture {
 protected:
  void SetUp() override {
    ServiceRowsFixture::SetUp();
    GlobalInstance<Tmir_HighLevelSkill>::Create();
    EstateRouter().Clear();
    RegisterLogisticsRows(EstateRouter());
  }
  void TearDown() override {
    if (TOds_TextInputForm* dialog = TextInputDialog()) dialog->CloseDialog();
    MenuHandler()->ProcessQueues();
    DestroyGameSet();
    EstateRouter().Clear();
    LogisticsMode() = 0;
    GlobalInstance<Tmir_HighLevelSkill>::Destroy();
    ServiceRowsFixture::TearDown();
  }
  void Estate(const Bytes& body) { HandleEstateMessage(Ctrl(), body); }
  // The name dialog's prompt, and its OK with the name typed.
  static std::string NamePrompt() { return platform::GbkToUtf8(TextInputDialog()->Prompt); }
  static void AnswerName(std::string_view name) {
    TextInputDialog()->Editor->SetText(Bytes(name));
    TextInputDialog()->Confirm();
    MenuHandler()->ProcessQueues();
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> out;
    for (const OdsRow& r : OdsForm()->Rows) out.push_back(platform::GbkToUtf8(r.text));
    return out;
  }
  static std::string Row(std::string_view name, int padding, int count) {
    return std::string(name) + std::string(static_cast<std::size_t>(padding), ' ') + "x " + std::to_string(count);
  }
};

TEST_F(LogisticsListsTest, EmptyListsOnlyNotice) {
  const struct {
    Bytes body;
    const char* notice;
  } cases[] = {
      {fixture::LogisticsGoodsBody(46, {}), "物流中心没有任何物品"},
      {fixture::LogisticsGoodsBody(48, {}), "钱庄没有任何物品"},
      {fixture::LogisticsGrantorsBody({}), "没有任何人授权给你"},
      {fixture::GrantorGoodsBody(9, "甲", {}), "此人的物流中心没有任何物品"},
  };
  for (const auto& c : cases) {
    Estate(c.body);
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{c.notice});
    EXPECT_FALSE(OdsForm()->Shown);
  }
}

TEST_F(LogisticsListsTest, CentreListShowsNamesPaddedAndIds) {
  Estate(fixture::LogisticsGoodsBody(46, {{kBoxTea, 3}, {0x10000u + kBoxSword, 12}}));
  const TOds_Form& list = *OdsForm();
  ASSERT_TRUE(list.Shown);
  EXPECT_EQ(list.Mode, 2);
  EXPECT_EQ(platform::GbkToUtf8(list.Header1), "物流中心所有物品");
  EXPECT_EQ(list.PictureName, "get003");
  // A name longer than 24 bytes is not cut; the value list holds the low 16 bits of the id.
  EXPECT_EQ(Rows(), (std::vector<std::string>{Row("茶叶", 20, 3), Row("一把名字很长很长很长的宝剑", 0, 12)}));
  EXPECT_EQ(list.Values1, (std::vector<std::int32_t>{kBoxTea, kBoxSword}));
}

// Pointing at a row of the goods lists shows its item's tooltip at once, beside the list (100
// px left of it), with the item table's full quality; the same row again shows nothing new
// while the tooltip is up.
TEST_F(LogisticsListsTest, PointingAtARowShowsItsItemsTooltipBesideTheList) {
  struct Shown {
    std::uint16_t id, value;
    std::uint8_t sub;
    std::int32_t x, y;
  };
  std::vector<Shown> shown;
  bool visible = false;
  SetItemInfoHook([&](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::int32_t x, std::int32_t y,
                      std::int32_t) {
    shown.push_back({id, value, sub, x, y});
    visible = true;
  });
  SetItemInfoVisibleHook([&] { return visible; });
  Estate(fixture::LogisticsGoodsBody(46, {{kBoxTea, 3}, {kBoxSword, 12}}));
  TOds_Form& list = *OdsForm();
  ASSERT_TRUE(list.OnRowHover);
  list.OnRowHover(1);
  list.HoverIndex = 1;
  list.OnRowHover(1);
  SetItemInfoHook(nullptr);
  SetItemInfoVisibleHook(nullptr);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].id, kBoxSword);
  EXPECT_EQ(shown[0].value, 0);
  EXPECT_EQ(shown[0].sub, ItemRecord(kBoxSword).fullValue);
  EXPECT_EQ(shown[0].x, list.Left - 100);
  EXPECT_EQ(shown[0].y, list.Top);
  EXPECT_FALSE(list.ItemTooltips);
}

TEST_F(LogisticsListsTest, StoringThreeOfTenRewritesTheRow) {
  Estate(fixture::LogisticsGoodsBody(48, {{kBoxSword, 4}, {kBoxTea, 10}}));
  TOds_Form& list = *OdsForm();
  ASSERT_TRUE(list.Shown);
  list.OnRowChosen(2);
  EXPECT_EQ(platform::GbkToUtf8(TextInputForm()->Prompt()), "您将存入茶叶  请输入数量 1..10");
  TextInputForm()->Answer(true, "3");
  EXPECT_EQ(platform::GbkToUtf8(OKCancelForm()->Caption), "茶叶请问您愿意储存吗");
  Estate(fixture::EstateResultBody(47, 1));
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"已成功把指定的物品放入物流中心"});
  EXPECT_EQ(HighLevelSkill()->StoreListA[1].Count, 7);
  EXPECT_EQ(Rows()[1], Row("茶叶", 20, 7));
  // A failure changes nothing.
  Estate(fixture::EstateResultBody(47, 0));
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"把指定的物品放入物流中心失败"});
  EXPECT_EQ(HighLevelSkill()->StoreListA[1].Count, 7);
}

// The quantity is held against the row's count, and the store asks the 10000 fee after the question.
TEST_F(LogisticsListsTest, TheStoreAnswerChecksTheCountThenTheMoney) {
  struct Case {
    const char* quantity;
    std::int64_t money;
    bool asked;
    std::vector<std::string> notes, sent;
  };
  const Case cases[] = {
      {"11", 10000, false, {"您没有那么多 茶叶 请重新输入"}, {}},
      {"10", 9999, true, {"金钱不够 交易失败"}, {}},
      {"10", 10000, true, {}, {"9e29" "16270000" "0a00"}},
  };
  for (const Case& c : cases) {
    Estate(fixture::LogisticsGoodsBody(48, {{kBoxSword, 4}, {kBoxTea, 10}}));
    OdsForm()->OnRowChosen(2);
    TextInputForm()->Answer(true, c.quantity);
    Role()->Money = c.money;
    TakeSent();
    if (c.asked) OKCancelForm()->Answer(true);  // the held count itself is accepted
    EXPECT_EQ(TakeNotes(), c.notes) << c.quantity << "/" << c.money;
    EXPECT_EQ(TakeSent(), c.sent) << c.quantity << "/" << c.money;
  }
}

// The item's handling class 9 or 12 keeps it out; its category (the bag list's byte) does not.
TEST_F(LogisticsListsTest, KindsNineAndTwelveStayOutOfTheCentre) {
  struct Case {
    std::uint8_t category, handlingClass;
    bool refused;
  };
  for (const Case& c : {Case{0, 12, true}, Case{0, 9, true}, Case{12, 0, false}, Case{9, 0, false}}) {
    ItemTable[42].kind = c.category;
    ItemTable[42].handlingClass = c.handlingClass;
    Estate(fixture::LogisticsGoodsBody(48, {{kBoxTea, 10}}));
    OdsForm()->OnRowChosen(1);
    EXPECT_EQ(TakeNotes(), c.refused ? std::vector<std::string>{"此物品不能放入物流中心"} : std::vector<std::string>{})
        << int(c.category) << "/" << int(c.handlingClass);
    EXPECT_EQ(TextInputForm()->Prompt().empty(), c.refused) << int(c.category) << "/" << int(c.handlingClass);
    if (!c.refused) TextInputForm()->Answer(false, "");
  }
}

TEST_F(LogisticsListsTest, GrantorGoodsAreTakenIntoTheBank) {
  HighLevelSkill()->LogisticsGrantees = {"x"};
  Estate(fixture::GrantorGoodsBody(0x01020304, "甲", {{kBoxTea, 5}}));
  EXPECT_EQ(HighLevelSkill()->StoreKey, 0x01020304);
  EXPECT_TRUE(HighLevelSkill()->LogisticsGrantees.empty());
  EXPECT_EQ(platform::GbkToUtf8(OdsForm()->Header1), "请选择欲提领物品");
  OdsForm()->OnRowChosen(1);
  // The withdrawal's prompt words it as the deposit's does; the list stays still under it.
  EXPECT_EQ(platform::GbkToUtf8(TextInputForm()->Prompt()), "您将存入茶叶  请输入数量 1..5");
  EXPECT_FALSE(OdsForm()->HoverHighlight);
  EXPECT_EQ(HighLevelSkill()->ChosenStoreRow, 1);
  TextInputForm()->Answer(true, "2");
  Role()->Money = 10000;
  TakeSent();
  OKCancelForm()->Answer(true);
  // The grantor's id, then the item key and the quantity.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"9e2e04030201" "16270000" "0200"});
  Estate(fixture::EstateResultBody(52, 1));
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"已成功把物品放入钱庄"});
  EXPECT_EQ(Rows(), std::vector<std::string>{Row("茶叶", 20, 3)});
}

TEST_F(LogisticsListsTest, GrantorsLeadToTakingOrRemoving) {
  Estate(fixture::LogisticsGrantorsBody({"ann", "bo"}));
  ASSERT_EQ(Rows(), (std::vector<std::string>{"ann", "bo"}));
  EXPECT_EQ(OdsForm()->HeaderColour1, 2113);
  OdsForm()->OnRowChosen(2);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"领取物品", "删除授权人"}));
  // The rows keep their own spacing once shown (showing lays mode 1 out evenly first).
  EXPECT_EQ(OdsForm()->RowHeight, 26);
  EXPECT_EQ(OdsForm()->TextTop, 66);
  TakeSent();
  OdsForm()->OnRowChosen(1);
  OdsForm()->OnRowChosen(2);
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"9e2d" "626f", "9e49" "626f"}));
}

TEST_F(LogisticsListsTest, GranteesByMode) {
  const std::vector<std::string_view> five{"a", "b", "c", "d", "e"};
  // Mode 1 with five names refuses another; with fewer it asks and the answer is a grant.
  LogisticsMode() = 1;
  Estate(fixture::LogisticsGranteesBody(five));
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"授权人数已达上限"});
  // The name dialog's look-up offers the friends while granting, the authorised names while
  // withdrawing.
  CreateGameSet().FriendNames = {"ann", "cy"};
  Estate(fixture::LogisticsGranteesBody({"a"}));
  ASSERT_NE(TextInputDialog(), nullptr);
  EXPECT_EQ(NamePrompt(), "请输入对方姓名(授权)");
  EXPECT_EQ(TextInputDialog()->LookUpList, (std::vector<Bytes>{"ann", "cy"}));
  TakeSent();
  AnswerName("bob");
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"9e2b01626f62"});
  Estate(fixture::EstateResultBody(49, 1));
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"已成功授权物流中心使用人员"});
  LogisticsMode() = 2;
  Estate(fixture::LogisticsGranteesBody({"a", "", "bob"}));
  EXPECT_EQ(NamePrompt(), "请输入对方姓名(取消授权)");
  EXPECT_EQ(TextInputDialog()->LookUpList, (std::vector<Bytes>{"a", "bob"}));
  AnswerName("bob");
  Estate(fixture::EstateResultBody(49, 1));
  Estate(fixture::EstateResultBody(49, 0));
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"已成功取消授权物流中心使用人员", "设定失败"}));
  // Any other mode lists the five places, empty ones as empty rows.
  LogisticsMode() = 3;
  Estate(fixture::LogisticsGranteesBody({"a", "b"}));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"a", "b", "", "", ""}));
  EXPECT_EQ(OdsForm()->Mode, 1);
  EXPECT_EQ(OdsForm()->RowHeight, 26);
  EXPECT_EQ(OdsForm()->TextTop, 58);
}

TEST_F(LogisticsListsTest, TheOwnNameIsRefusedAndLeavesTheLastRequestStanding) {
  if (Own().Player() == nullptr) AddPlayer(static_cast<std::int32_t>(kOwnId), "我");
  Own().Player()->Name = fixture::Gbk("我");
  LogisticsMode() = 2;
  Estate(fixture::LogisticsGranteesBody({"a"}));
  AnswerName("bob");
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"9e2b02626f62"});
  LogisticsMode() = 1;
  Estate(fixture::LogisticsGranteesBody({"a"}));
  AnswerName(fixture::Gbk("我"));
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"不能授权给自己"});
  EXPECT_TRUE(TakeSent().empty());
  // The withdrawal's answer arrives after the refused grant.
  Estate(fixture::EstateResultBody(49, 1));
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"已成功取消授权物流中心使用人员"});
}

TEST_F(LogisticsListsTest, RecordsPastTheRoomEndTheMessage) {
  std::vector<LogisticsGoods> bank(101, {kBoxTea, 1});
  EXPECT_THROW(Estate(fixture::LogisticsGoodsBody(48, bank)), RangeError);
  EXPECT_EQ(HighLevelSkill()->StoreListA.size(), 100u);
  EXPECT_FALSE(OdsForm()->Shown);
  EXPECT_THROW(Estate(fixture::LogisticsGranteesBody({"a", "b", "c", "d", "e", "f"})), RangeError);
  EXPECT_EQ(HighLevelSkill()->LogisticsGrantees.size(), 5u);
  std::vector<std::string_view> names(21, "a");
  EXPECT_THROW(Estate(fixture::LogisticsGrantorsBody(names)), RangeError);
  EXPECT_EQ(HighLevelSkill()->LogisticsGrantors.size(), 20u);
  // A cut record: those before it stay.
  Bytes cut = fixture::LogisticsGoodsBody(48, {{kBoxTea, 1}, {kBoxSword, 2}});
  cut.pop_back();
  EXPECT_THROW(Estate(cut), RangeError);
  EXPECT_EQ(HighLevelSkill()->StoreListA.size(), 1u);
}

}  // namespace
}  // namespace xv::test
