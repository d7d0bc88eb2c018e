// The bag's book lists: the binding choice and what each kind lists, the fragments and manuals a
// binding needs, the exchange's and the restore's requests with the used item.
#include <string>
#include <utility>
#include <vector>

#include "features/life_skills/book_lists.h"
#include "life_skill_window_test.h"
#include "platform/code_page.h"
#include "screens/qe_command_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "windows/item_use_study.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

class BookListsTest : public LifeSkillWindowTest {
 protected:
  void SetUp() override {
    LifeSkillWindowTest::SetUp();
    NameItem(57001, 1, "太极秘本");
    NameItem(57009, 2, "游龙秘本");
    NameItem(57705, 3, "游龙宝典");
    NameItem(49291, 4, "残缺宝典");
    Tqe_CommandForm& menu = CommandForm();
    menu.RememberedItemId = 58520;
    menu.RememberedItemValue = 3;
    menu.RememberedSubValue = 1;
  }
  std::vector<std::string> RowTexts() const {
    std::vector<std::string> out;
    for (const OdsRow& row : OdsForm()->Rows) out.push_back(platform::GbkToUtf8(row.text));
    return out;
  }
  // The third item list holds `fragments` manual fragments and `manuals` copies of the manual.
  void Carry(int fragments, std::uint16_t manual, int manuals) {
    RoleItemList& list = OwnRole().ItemList(3);
    list.Entries = {};
    std::size_t at = 0;
    for (int i = 0; i < fragments; ++i) list.Entries[at++] = {static_cast<std::uint16_t>(56001 + i), 0, 0, 1, 0, 0};
    for (int i = 0; i < manuals; ++i) list.Entries[at++] = {manual, 0, 0, 1, 0, 0};
    list.Length = static_cast<std::int32_t>(at);
  }
  // The binding choice, then its row.
  void ChooseKind(std::int32_t kind) {
    OpenBookList(48024, {});
    ASSERT_TRUE(OdsForm()->Shown);
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"1.秘本", "2.宝典"}));
    EXPECT_EQ(OdsForm()->RowHeight, 30) << "the two rows 30 apart, not laid out over each other";
    EXPECT_EQ(OdsForm()->TextTop, 56);
    OdsForm()->CloseList();
    OdsForm()->OnRowChosen(kind);
  }
};

TEST_F(BookListsTest, TheBindingListsHoldTheManualsOrTheBooksInTheirOrder) {
  ChooseKind(1);
  ASSERT_EQ(OdsForm()->Rows.size(), 245u);
  EXPECT_EQ(platform::GbkToUtf8(OdsForm()->Header1), "选 择 欲 合 定 的 秘 本");
  EXPECT_EQ(RowTexts()[0], "太极秘本");
  EXPECT_EQ(HighLevelSkill()->BookRowItems[36], 57169) << "57169 is listed between 57074 and 57075";
  ChooseKind(2);
  ASSERT_EQ(OdsForm()->Rows.size(), 243u);
  EXPECT_EQ(HighLevelSkill()->BookRowItems[0], 49291);
  EXPECT_EQ(HighLevelSkill()->BookRowItems[242], 33812);
  EXPECT_EQ(RowTexts()[5], "游龙宝典");
  ChooseKind(3);  // neither kind: nothing listed, nothing bound
  EXPECT_FALSE(OdsForm()->Shown);
  BindManualRow(1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BookListsTest, BindingNeedsTheFragmentsAndManualsOfItsKind) {
  struct Case {
    std::int32_t kind, row;
    int fragments, manuals;
    std::vector<std::string> notes, sent;
  };
  const std::vector<Case> cases = {
      {1, 1, 19, 0, {"你身上要有20本以上的残章才能换秘本"}, {}},
      {1, 1, 20, 0, {}, {"a313" "01" "a9de0000"}},  // kind 1, manual 57001 as 32 bits
      {2, 1, 20, 9, {"无法合成此宝典"}, {}},           // 49291 is made from no manual
      {2, 6, 14, 9, {"你身上要有15本以上的残章加相关秘本5本"}, {}},
      {2, 6, 15, 4, {"需要5本以上的[游龙秘本],才可以制作!"}, {}},
      {2, 6, 15, 5, {}, {"a313" "02" "69e10000"}},     // book 57705 from manual 57009
  };
  for (const Case& c : cases) {
    Carry(c.fragments, 57009, c.manuals);
    ChooseKind(c.kind);
    BindManualRow(c.row);
    EXPECT_EQ(TakeNotes(), c.notes) << c.kind << "/" << c.row << " with " << c.fragments << ", " << c.manuals;
    EXPECT_EQ(TakeSent(), c.sent) << c.kind << "/" << c.row << " with " << c.fragments << ", " << c.manuals;
  }
  EXPECT_TRUE(ManualNotBindable(57035));
  EXPECT_FALSE(ManualNotBindable(57036));
  // The treasure-book table gives each book its manual; the ids do not follow one offset.
  const std::pair<std::uint16_t, std::uint16_t> books[] = {
      {57701, 57001}, {57705, 57009}, {57737, 57169}, {57804, 57002}, {33553, 57237}, {57857, 0}, {49291, 0}};
  for (const auto& [book, manual] : books) EXPECT_EQ(ManualOfBook(book), manual) << book;
}

TEST_F(BookListsTest, TheExchangeAndTheRestoreSendTheRowsBookWithTheUsedItem) {
  OpenBookList(58520, TreasureBookIds());
  ASSERT_EQ(OdsForm()->Rows.size(), 243u);
  OdsForm()->CloseList();
  OdsForm()->OnRowChosen(1);  // 57701, made from 57001
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"9e53" "65e1" "98e4" "0300" "01"});
  OdsForm()->OnRowChosen(157);  // 57857: no manual makes it
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"无法合成此宝典"});
  EXPECT_TRUE(TakeSent().empty());
  OdsForm()->OnRowChosen(200);  // 33553, made from 57237
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"9e53" "1183" "98e4" "0300" "01"});
  OdsForm()->OnRowChosen(244);  // past the rows
  EXPECT_TRUE(TakeSent().empty());

  CommandForm().RememberedItemId = 58522;
  OpenBookList(58522, {57010, 33555});
  EXPECT_EQ(platform::GbkToUtf8(OdsForm()->Header1), "选择欲还原的宝典或秘本");
  OdsForm()->CloseList();
  OdsForm()->OnRowChosen(2);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"9e54" "1383" "9ae4" "0300" "01"});
  OdsForm()->OnRowChosen(3);
  EXPECT_TRUE(TakeSent().empty());
}

// The doubling asks about the chosen material by name under its row's tag; only yes sends it
// (0x9E 0x4F and the id), and a row past the list asks nothing.
TEST_F(BookListsTest, TheDoublingAsksAboutTheRowsMaterialAndSendsItOnYes) {
  NameItem(40001, 5, "示例原料");
  NameItem(40002, 6, "示例铁矿");
  OpenBookList(58535, {40001, 40002});
  ASSERT_TRUE(OdsForm()->Shown);
  EXPECT_EQ(platform::GbkToUtf8(OdsForm()->Header1), "请选择加倍原料");
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"示例原料", "示例铁矿"}));
  const auto chosen = OdsForm()->OnRowChosen;
  OdsForm()->CloseList();
  for (const bool ok : {false, true}) {
    chosen(2);
    EXPECT_EQ(platform::GbkToUtf8(OKCancelForm()->Caption), "确定要加倍吗?(示例铁矿)");
    EXPECT_EQ(OKCancelForm()->QuestionTag(), 2);
    OKCancelForm()->Answer(ok);
    EXPECT_EQ(TakeSent(), ok ? std::vector<std::string>{"9e4f" "429c"} : std::vector<std::string>{}) << ok;
  }
  chosen(3);
  ConfirmDoubling(true, 3);
  EXPECT_TRUE(TakeSent().empty());
}

}  // namespace
}  // namespace xv::test
