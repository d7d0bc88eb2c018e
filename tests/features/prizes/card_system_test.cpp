// The card collection: the two files and their range errors, the set rows and the two flag
// numberings, placing a card, claiming a set, the search, the bonus rows and the held-card grid.
#include "features/prizes/card_system.h"

#include <gtest/gtest.h>

#include <tuple>

#include "fixture_writers/prize_files.h"
#include "messages/flag_sets.h"
#include "screens/qe_ok_cancel_form.h"
#include "support/ui/fake_paint.h"
#include "tests/features/prizes/prize_test_support.h"
#include "ui/item_info_port.h"
#include "ui/ods_scroll_bar.h"
#include "ui/qe_button.h"
#include "ui/qe_scroll_button.h"
#include "ui/qe_editor.h"
#include "ui/scroll_list_box.h"

namespace xv::test {
namespace {

using fixture::CardBonusRow;
using fixture::CardSetRow;

class CardSystemTest : public PrizeTest {
 protected:
  void SetUp() override {
    PrizeTest::SetUp();
    NameItem(16101, 1, "青龙卡");
    NameItem(16102, 2, "白虎卡");
    NameItem(16103, 3, "朱雀卡");
  }
  void TearDown() override {
    TCard_System::Close();
    PrizeTest::TearDown();
  }
  TCard_System* Open(const std::vector<CardSetRow>& sets, const std::vector<CardBonusRow>& bonuses = {}) {
    scope.resources().dir().Write("dat/Xvcard1.dat", fixture::CardSetFileBytes(sets));
    scope.resources().dir().Write("dat/Xvcard2.dat", fixture::CardBonusFileBytes(bonuses));
    OpenCardSystem();
    return CardSystemWindow();
  }
  static CardSetRow Set(std::uint16_t id, std::string_view utf8Name, std::initializer_list<std::pair<int, std::uint16_t>> slots) {
    CardSetRow r;
    r.id = id;
    static std::vector<std::string> names;
    names.push_back(fixture::Gbk(utf8Name));
    r.name = names.back();
    for (const auto& [slot, card] : slots) r.cards[static_cast<std::size_t>(slot - 1)] = card;
    return r;
  }
  void Flag(int k) { SetFlag(Ctrl(), static_cast<std::uint16_t>(k), 1); }
};

TEST_F(CardSystemTest, RowsCountTheCollectedCards) {
  TCard_System* w = Open({Set(1, "Dragons", {{1, 16101}, {2, 16102}, {9, 16103}})});
  ASSERT_NE(w, nullptr);
  Flag(0 * 16 + 1);
  Flag(0 * 16 + 9);
  EXPECT_EQ(w->SetRowText(0), "Dragons                 2/3");
  EXPECT_EQ(w->CompletedSets(), 0);
  Flag(2);
  EXPECT_EQ(w->SetRowText(0), "Dragons");
  EXPECT_EQ(w->CompletedSets(), 1);
}

TEST_F(CardSystemTest, PositionAndIdNumberTheFlagsApart) {
  std::vector<CardSetRow> sets;
  for (std::uint16_t p = 0; p < 4; ++p) sets.push_back(Set(static_cast<std::uint16_t>(p + 1), "Filler", {}));
  sets.push_back(Set(9, "Late", {{3, 16101}}));
  TCard_System* w = Open(sets);
  ASSERT_NE(w, nullptr);
  Flag(4 * 16 + 3);  // 67: counted by position
  EXPECT_EQ(w->CollectedCount(4), 1);
  w->SetList->ItemIndex = 4;
  w->ClaimReward();  // by id: flag 131 is clear
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"套卡尚未搜集完成"});
  Flag(8 * 16 + 3);
  w->ClaimReward();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"0c040900"});
  SetSmallFlag(Ctrl(), 9, 1);
  w->ClaimReward();
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"奖励已经领过了"});
}

TEST_F(CardSystemTest, PlacingACardAsksForItsLastSlot) {
  TCard_System* w = Open({Set(3, "Beasts", {{2, 16101}, {7, 16101}, {4, 16102}})});
  ASSERT_NE(w, nullptr);
  TCard_ItemImage cell;
  cell.ItemId = 16101;
  cell.Card = true;
  w->PlaceCard(cell);
  ASSERT_NE(OKCancelForm(), nullptr);
  EXPECT_EQ(OKCancelForm()->QuestionTag(), 7);
  OKCancelForm()->Answer(true);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"0c05030007"});
  // Placed already, or no slot of the set.
  Flag(2 * 16 + 7);
  w->PlaceCard(cell);
  cell.ItemId = 16103;
  w->PlaceCard(cell);
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"青龙卡已经存在于Beasts中", "朱雀卡不属于Beasts"}));
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(CardSystemTest, SearchBonusRowsAndTheGrid) {
  TCard_System* w = Open({Set(1, "One", {{1, 16101}}), Set(2, "Two", {{1, 16102}})},
                         {{5, 6, 3, 0, 0}, {120, 15, 20, 17, 2}});
  ASSERT_NE(w, nullptr);
  // The set view opens; the bonus rows show in the bonus view only.
  EXPECT_FALSE(w->BonusList->Visible);
  w->ShowBonusView();
  EXPECT_TRUE(w->BonusList->Visible);
  w->ShowSetView();
  EXPECT_FALSE(w->BonusList->Visible);
  EXPECT_EQ(Utf8(CardBonusRowText(w->Bonuses[0])), "完成  5套　臂力+3");
  EXPECT_EQ(Utf8(CardBonusRowText(w->Bonuses[1])), "完成120套　物理攻击+20_爆击+2");
  w->SearchEditor->SetText(fixture::Gbk("白虎"));
  w->Search();
  EXPECT_EQ(w->SetPositions, (std::vector<std::size_t>{1}));
  w->SearchEditor->SetText("zz");
  w->Search();
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"找不到需要zz的套组"});
  EXPECT_EQ(w->SetPositions.size(), 2u);
  // 23 held cards: 23 div 5 + 3 rows for the grid.
  Hold(16101, 23);
  w->FillHeldCards();
  EXPECT_EQ(w->HeldCards, 23);
  EXPECT_EQ(w->GridBar->RowCount, 7);
}

// The held cards' scroll bar (its buttons, thumb and track) and the sort button stand right of the
// grid's 20 places (screen x 370..572), at the window's corner plus the figures as children;
// before, at the figures alone, the bar covered the grid's fourth column.
TEST_F(CardSystemTest, TheGridsScrollBarAndSortButtonStandClearOfTheGrid) {
  TCard_System* w = Open({Set(1, "One", {{1, 16101}})});
  ASSERT_NE(w, nullptr);
  const TOds_ScrollBar& bar = *w->GridBar;
  const std::vector<const Tqe_GrBasic*> parts = {&bar, bar.Up(), bar.Down(), bar.ThumbPart(), w->SortButton};
  const auto overlaps = [](const WidgetRect& a, const WidgetRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  };
  for (int j = 0; j < 20; ++j) {
    const WidgetRect place{370 + 40 * (j % 5), 355 + 40 * (j / 5), 370 + 40 * (j % 5) + 42, 355 + 40 * (j / 5) + 42};
    for (const Tqe_GrBasic* part : parts) EXPECT_FALSE(overlaps(part->ScreenRect(), place)) << "place " << j;
  }
  EXPECT_EQ(bar.Up()->ScreenRect(), (WidgetRect{65 + 65 + 445, 37 + 37 + 295, 65 + 65 + 445 + 27, 37 + 37 + 295 + 20}));
  EXPECT_EQ(bar.Down()->ScreenRect().top, 37 + 37 + 418);
  EXPECT_EQ(w->SortButton->Caption, "s");
}

TEST_F(CardSystemTest, SlotsStandOnTheirFramesAndHeldCardsShowTheirTooltip) {
  TCard_System* w = Open({Set(1, "One", {{1, 16101}, {9, 16102}})}, {{1, 6, 3, 0, 0}});
  ASSERT_NE(w, nullptr);
  Hold(16103, 1);
  FakePaint probe;
  w->PaintAndHitTest(probe);
  // Slot j's cell on its frame at (391 + 50 ((j - 1) mod 7), top + 194 + 50 ((j - 1) div 7)).
  EXPECT_EQ(std::tuple(w->FixedCells[0]->Left, w->FixedCells[0]->Top), std::tuple(391, 37 + 194));
  EXPECT_EQ(std::tuple(w->FixedCells[8]->Left, w->FixedCells[8]->Top), std::tuple(441, 37 + 244));
  // The held card in the grid's first place: its tooltip once the hover delay has passed.
  TCard_ItemImage& held = *w->Cells[0];
  ASSERT_EQ(held.ItemId, 16103);
  std::vector<std::uint16_t> shown;
  SetItemInfoHook([&shown](std::uint16_t id, std::uint16_t, std::uint8_t, std::int32_t, std::int32_t, std::int32_t) { shown.push_back(id); });
  probe.x = 380;
  probe.y = 365;
  held.MouseEnter();
  w->PaintAndHitTest(probe);
  EXPECT_EQ(probe.hit, &held);
  EXPECT_TRUE(shown.empty());
  held.HoverTick -= 500;
  w->PaintAndHitTest(probe);
  w->PaintAndHitTest(probe);
  SetItemInfoHook({});
  EXPECT_EQ(shown, std::vector<std::uint16_t>{16103}) << "once";
  // The bonus view's completed-sets line explains itself under the mouse.
  EXPECT_FALSE(w->OverCompletedLine(700 - 100, 37 + 460));
  w->ShowBonusView();
  EXPECT_TRUE(w->OverCompletedLine(700 - 100, 37 + 460));
  EXPECT_FALSE(w->OverCompletedLine(700 - 100, 37 + 474));
  // The search editor's look; the set list marks its selection in red, the bonus list selects nothing.
  EXPECT_EQ(std::tuple(w->SearchEditor->FontColor, w->SearchEditor->BackColor, w->SetList->ListColors[4], w->BonusList->ClickSelect),
            std::tuple(std::uint16_t{0xFFE0}, std::uint16_t{0}, std::uint16_t{0xF800}, false));
}

TEST_F(CardSystemTest, RangeErrorsCreateNoWindow) {
  CardSetRow bad = Set(1, "Bad", {{1, 16101}});
  bad.reward3 = -1;
  EXPECT_EQ(Open({bad}), nullptr);
  EXPECT_EQ(Open({Set(1, "Good", {})}, {{1, 24, 1, 0, 0}}), nullptr);
  ASSERT_NE(Open({Set(1, "Good", {})}, {{1, 23, 1, 0, 0}}), nullptr);
  // A short file keeps its whole records.
  Bytes cut = fixture::CardSetFileBytes({Set(1, "A", {}), Set(2, "B", {})});
  cut.resize(cut.size() - 1);
  ASSERT_TRUE(ParseCardSets(cut).has_value());
  EXPECT_EQ(ParseCardSets(cut)->size(), 1u);
}

}  // namespace
}  // namespace xv::test
