// The champion contest's prize window: the amount asked per entry, the claims it sends, the
// first entry of an item setting the limit, and its rows while scrolled.
#include "features/prizes/xv_king_box.h"

#include "features/prizes/prize_test_support.h"
#include "messages/contest_standing_rows.h"
#include "screens/qe_text_input_form.h"
#include "ui/qe_scroll_button.h"

namespace xv {
namespace {

class KingBoxTest : public test::PrizeTest {
 protected:
  void TearDown() override {
    TXV_KingBox::Close();
    ChampionPrizes().clear();
    test::PrizeTest::TearDown();
  }
  static void Fill(std::initializer_list<std::pair<std::uint16_t, std::uint16_t>> entries) {
    ChampionPrizes().clear();
    for (const auto& [id, count] : entries) ChampionPrizes().push_back({id, count, "item"});
  }
  static void PressRow(TXV_KingBox& box, int row) {
    box.MouseLeftDown({}, box.Left + 60, box.Top + 80 + 21 * row + 4);
  }
};

TEST_F(KingBoxTest, AClaimIsCheckedAgainstTheItemsFirstEntry) {
  Fill({{0x1234, 25}, {0x0777, 3}, {0x1234, 40}});
  ShowKingBox(3);
  TXV_KingBox& box = *KingBox();
  PressRow(box, 0);
  EXPECT_EQ(Utf8(TextInputForm()->Caption), "  请输入数量 1..25");
  struct Case {
    int row;
    std::int32_t amount;
    const char* note;  // none: sent
    const char* sent;
  } cases[] = {{0, 0, "请输入正确数字", nullptr},
               {0, 26, "请输入正确数字", nullptr},
               {0, 25, nullptr, "316a0134121900"},
               {2, 26, "请输入正确数字", nullptr},  // the first entry of 0x1234 limits it to 25
               {1, 3, nullptr, "316a0177070300"}};
  for (const Case& c : cases) {
    PressRow(box, c.row);
    box.AmountEntered(true, c.amount);
    EXPECT_EQ(TakeNotes(), c.note ? std::vector<std::string>{c.note} : std::vector<std::string>{}) << c.row << " " << c.amount;
    EXPECT_EQ(TakeSent(), c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{}) << c.row << " " << c.amount;
  }
  box.AmountEntered(false, 5);
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(KingBox(), &box) << "the window stays after a claim";
}

TEST_F(KingBoxTest, ScrolledRowsStopAtTheLastEntry) {
  Fill({});
  for (std::uint16_t i = 1; i <= 12; ++i) ChampionPrizes().push_back({i, 1, "item"});
  ShowKingBox(12);
  TXV_KingBox& box = *KingBox();
  EXPECT_EQ(box.VisibleRows, 10);
  box.ScrollDown();
  box.ScrollDown();
  box.ScrollDown();
  EXPECT_EQ(box.FirstRow, 2);
  box.PlaceThumb();
  EXPECT_EQ(box.Thumb->Top, TXV_KingBox::kThumbBottom);
  PressRow(box, 9);
  box.AmountEntered(true, 1);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"316a010c000100"});
  // A refill with fewer entries while scrolled: rows past the last entry are not pressed.
  Fill({{5, 1}, {6, 1}, {7, 1}});
  ShowKingBox(3);
  EXPECT_EQ(box.VisibleRows, 1);
  PressRow(box, 0);
  box.AmountEntered(true, 1);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"316a01070001" "00"});
}

}  // namespace
}  // namespace xv
