// Message 185's strongbox and porter rows, the strongbox code window and list they open.
#include "features/storage/strongbox_messages.h"

#include "core/errors.h"
#include "features/storage/strongbox.h"
#include "fixture_writers/service_bodies.h"
#include "messages/service_rows_fixture.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "ui/ods_form.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_passwd_editor.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

class StrongboxRowsTest : public ServiceRowsFixture {
 protected:
  void SetUp() override {
    ServiceRowsFixture::SetUp();
    RegisterStrongboxRows();
  }
  void TearDown() override {
    DiscardApplyStrongBox();
    ServiceRowsFixture::TearDown();
  }
};

TEST_F(StrongboxRowsTest, ApplyListAndWithdrawOne) {
  Role()->Money = 2999999;
  Service(fixture::ServiceSubCodeBody(34));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"你的金钱不足 申请保险箱需要300万"}));
  EXPECT_EQ(ApplyStrongBoxWindow(), nullptr);
  Service(fixture::StoredItemsBody(3000000, {}));
  EXPECT_EQ(Role()->Money, 3000000u);
  Service(fixture::ServiceSubCodeBody(34));
  Tmir_ApplyStrongBox* apply = ApplyStrongBoxWindow();
  ASSERT_NE(apply, nullptr);
  EXPECT_EQ(apply->Mode, Tmir_ApplyStrongBox::kApply);
  // At most ten characters, shown as stars; the code goes out after its length byte.
  for (char c : std::string("12345678901")) apply->CodeEntry->CharInput(c);
  EXPECT_EQ(apply->CodeEntry->Text, "1234567890");
  Ctrl().Commute().ClearSendQueues();
  apply->Confirm();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"99240a31323334353637383930"}));

  // The list: a record of count 0 is listed in the table but gets no row.
  Service(fixture::StrongboxItemsBody(36, {{kBoxTea, 0, 1, 5}, {kBoxSword, 0, 1, 0}, {kBoxSword, 2, 1, 7}}));
  const StrongboxState& box = Ctrl().Families.Strongbox;
  EXPECT_EQ(box.Records[1].ItemId, kBoxSword);
  EXPECT_LE(box.Records[1].Name.size(), 20u);
  TOds_Form& list = *OdsForm();
  ASSERT_EQ(list.Rows.size(), 2u);
  EXPECT_EQ(platform::GbkToUtf8(list.Rows[0].text), "茶叶" + std::string(20, ' ') + "x 5");
  // The second row (rows count from 1) is record 2, not record 1.
  list.OnRowChosen(2);
  EXPECT_EQ(box.ChosenRow, 3);
  ASSERT_NE(ApplyStrongBoxWindow(), nullptr);
  EXPECT_EQ(ApplyStrongBoxWindow()->Mode, Tmir_ApplyStrongBox::kTakeOne);
  ApplyStrongBoxWindow()->CloseAndFree();
  // One tea: the notice comes before the answer; the answer of 5 of 5 clears the record.
  list.OnRowChosen(1);
  services.Notes.clear();
  Ctrl().Commute().ClearSendQueues();
  ApplyStrongBoxWindow()->CodeEntry->CharInput('7');
  ApplyStrongBoxWindow()->Confirm();
  EXPECT_EQ(Notes(), (std::vector<std::string>{"\r已成功提领出:茶叶"}));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"992601371627000001" "01"}));
  Service(fixture::StrongboxItemsBody(38, {{kBoxTea, 0, 1, 5}}));
  EXPECT_EQ(Held(kBoxTea), 5);
  EXPECT_EQ(box.Records[0].ItemId, 0);
  EXPECT_FALSE(list.Shown);
  // An amount above the row's count is refused before the window opens.
  Service(fixture::StrongboxItemsBody(36, {{kBoxTea, 0, 1, 5}}));
  DiscardApplyStrongBox();
  services.Notes.clear();
  list.OnRowRightChosen(1);
  EXPECT_EQ(platform::GbkToUtf8(TextInputForm()->Prompt()), "您将提领茶叶  请输入数量 1..5");
  TextInputForm()->Answer(true, "6");
  EXPECT_EQ(Notes(), (std::vector<std::string>{"您没有那么多 茶叶 请重新输入"}));
  EXPECT_EQ(ApplyStrongBoxWindow(), nullptr);
  // More withdrawn than the row holds leaves the row and the list alone.
  list.OnRowRightChosen(1);
  TextInputForm()->Answer(true, "2");
  EXPECT_EQ(ApplyStrongBoxWindow()->Mode, Tmir_ApplyStrongBox::kTakeAmount);
  Service(fixture::StrongboxItemsBody(38, {{kBoxTea, 0, 1, 6}}));
  EXPECT_EQ(box.Records[0].Count, 5);
}

// The amount prompt's answers: the exact count opens the code window for an amount; one more, 0,
// an empty answer and cancel return to the list, modal and highlighted again.
TEST_F(StrongboxRowsTest, TheAmountPromptTakesTheCountOrReturnsToTheList) {
  struct Case {
    const char* name;
    bool ok;
    const char* typed;
    bool opens;
    std::vector<std::string> notes;
  };
  const Case cases[] = {
      {"the exact count", true, "5", true, {}},
      {"one more", true, "6", false, {"您没有那么多 茶叶 请重新输入"}},
      {"zero", true, "0", false, {}},
      {"nothing typed", true, "", false, {}},
      {"cancel", false, "", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DiscardApplyStrongBox();
    Service(fixture::StrongboxItemsBody(36, {{kBoxTea, 0, 1, 5}}));
    TOds_Form& list = *OdsForm();
    services.Notes.clear();
    list.OnRowRightChosen(1);
    EXPECT_FALSE(list.HoverHighlight);
    TextInputForm()->Answer(c.ok, c.typed);
    EXPECT_EQ(Notes(), c.notes);
    EXPECT_TRUE(list.Shown);
    if (c.opens) {
      ASSERT_NE(ApplyStrongBoxWindow(), nullptr);
      EXPECT_EQ(ApplyStrongBoxWindow()->Mode, Tmir_ApplyStrongBox::kTakeAmount);
      EXPECT_EQ(Ctrl().Families.Strongbox.ChosenAmount, 5);
    } else {
      EXPECT_EQ(ApplyStrongBoxWindow(), nullptr);
      EXPECT_EQ(MenuHandler()->ModalWindow, &list);
      EXPECT_TRUE(list.HoverHighlight);
      EXPECT_TRUE(list.Enabled);
    }
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(StrongboxRowsTest, TheRentIsPaidOnlyWithEnoughMoney) {
  Role()->Money = 9999;
  Service(fixture::StrongboxRentBody(10000));
  EXPECT_EQ(platform::GbkToUtf8(OKCancelForm()->Caption), "保险箱的月租费将到期 你是否要续缴月租费10000元");
  EXPECT_EQ(OKCancelForm()->QuestionTag(), 10000);
  Ctrl().Commute().ClearSendQueues();
  OnStrongboxRentAnswer(true, 10000);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"你的金钱不足 缴月租费失败"}));
  Role()->Money = 10000;
  OnStrongboxRentAnswer(true, 10000);
  OnStrongboxRentAnswer(false, 10000);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"992801"}));
}

// A body that ends inside a 16- or 32-bit field takes the bytes present with the missing high
// bytes 0: the money, the last record's count, the rent.
TEST_F(StrongboxRowsTest, AFieldCutShortTakesItsMissingHighBytesAsZero) {
  const auto cut = [](const Bytes& body, std::size_t n) { return body.substr(0, body.size() - n); };
  Role()->Money = 7;
  Service(cut(fixture::StoredItemsBody(3000000, {}), 1));
  EXPECT_EQ(Role()->Money, 3000000u);
  Service(cut(fixture::StrongboxItemsBody(36, {{kBoxTea, 0, 1, 0}, {kBoxTea, 0, 1, 5}}), 1));
  const StrongboxState& box = Ctrl().Families.Strongbox;
  EXPECT_EQ(box.Records[1].Count, 5);
  ASSERT_NE(OdsForm(), nullptr);
  ASSERT_EQ(OdsForm()->Rows.size(), 1u);
  EXPECT_TRUE(OdsForm()->Shown);
  const int held = Held(kBoxTea);
  Service(cut(fixture::StrongboxItemsBody(38, {{kBoxTea, 0, 1, 3}}), 1));
  EXPECT_EQ(Held(kBoxTea), held + 3);
  Service(cut(fixture::StrongboxRentBody(10000), 2));
  EXPECT_EQ(platform::GbkToUtf8(OKCancelForm()->Caption), "保险箱的月租费将到期 你是否要续缴月租费10000元");
  // A field with no byte left still ends the message: the count of a record cut after its sub-value.
  EXPECT_THROW(Service(cut(fixture::StrongboxItemsBody(36, {{kBoxSword, 0, 1, 9}}), 2)), RangeError);
  EXPECT_EQ(box.Records[0].ItemId, kBoxTea);
}

TEST_F(StrongboxRowsTest, AFeaturesRowStaysWhenTheStrongboxRowsComeLater) {
  int taken = 0;
  ServiceRouter185().Register(34, [&taken](Tqe_StageCtrl&, std::string_view) { ++taken; });
  RegisterStrongboxRows();
  Role()->Money = 3000000;
  Service(fixture::ServiceSubCodeBody(34));
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(ApplyStrongBoxWindow(), nullptr);
}

}  // namespace
}  // namespace xv::test
