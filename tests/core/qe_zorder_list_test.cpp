/*
 * Checks a list of widget pointers in which index 0 is the bottom of the stack and the last index
 * its top. Removing or raising one entry keeps the others in their order, which the fixture shows
 * by reading the whole list back through Count() and Items() after a change. The list holds plain
 * pointers and does not own the widgets.
 */
#include "core/qe_zorder_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace xv {
namespace {

struct Widget {
  int id = 0;
};

class ZOrderListTest : public ::testing::Test {
 protected:
  std::vector<Widget*> Order() const {
    std::vector<Widget*> out;
    for (std::int32_t i = 0; i < list.Count(); ++i) out.push_back(list.Items(i));
    return out;
  }

  Widget a{1}, b{2}, c{3}, d{4};
  Tqe_ZOrderList<Widget> list;
};

TEST_F(ZOrderListTest, AddStacksOnTopAndItemsOutsideAnswerNull) {
  EXPECT_EQ(list.Add(&a), 0);
  EXPECT_EQ(list.Add(&b), 1);
  EXPECT_EQ(list.Add(nullptr), 2);  // nothing checks for null
  EXPECT_EQ(list.Add(&a), 3);       // nor for repeats
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(Order(), (std::vector<Widget*>{&a, &b, nullptr, &a}));
  EXPECT_EQ(list.Items(-1), nullptr);
  EXPECT_EQ(list.Items(4), nullptr);
  EXPECT_EQ(list.IndexOf(&a), 0);
  EXPECT_EQ(list.IndexOf(nullptr), 2);
  EXPECT_EQ(list.IndexOf(&c), -1);
}

TEST_F(ZOrderListTest, RemoveTakesTheLowestEntryAndEntriesAboveMoveDown) {
  for (Widget* w : {&a, &b, &c, &a, &d}) list.Add(w);
  EXPECT_EQ(list.Remove(&a), 0);
  EXPECT_EQ(Order(), (std::vector<Widget*>{&b, &c, &a, &d}));
  // The second a was added at index 3 and moved down to 2 when the first one went, so this call
  // answers 2.
  EXPECT_EQ(list.Remove(&a), 2);
  EXPECT_EQ(list.Remove(&a), -1);
  EXPECT_EQ(Order(), (std::vector<Widget*>{&b, &c, &d}));
}

TEST_F(ZOrderListTest, DeleteRaisesTheListErrorOutsideTheList) {
  for (Widget* w : {&a, &b, &c}) list.Add(w);
  list.Delete(1);
  EXPECT_EQ(Order(), (std::vector<Widget*>{&a, &c}));
  for (std::int32_t bad : {-1, 2, 7}) {
    try {
      list.Delete(bad);
      ADD_FAILURE() << bad;
    } catch (const ListError& e) {
      EXPECT_STREQ(e.what(), ("List index out of bounds (" + std::to_string(bad) + ")").c_str());
    }
  }
  EXPECT_EQ(Order(), (std::vector<Widget*>{&a, &c}));
}

TEST_F(ZOrderListTest, BringToTopMovesOneEntryAndIgnoresIndicesOutside) {
  for (Widget* w : {&a, &b, &c, &d}) list.Add(w);
  list.BringToTop(1);
  EXPECT_EQ(Order(), (std::vector<Widget*>{&a, &c, &d, &b}));
  list.BringToTop(3);
  // Indices 4 and -1 are ignored here, while Delete raises ListError for an index outside the
  // list.
  list.BringToTop(4);
  list.BringToTop(-1);
  EXPECT_EQ(Order(), (std::vector<Widget*>{&a, &c, &d, &b}));
  list.BringToTop(0);
  EXPECT_EQ(Order(), (std::vector<Widget*>{&c, &d, &b, &a}));
}

TEST(ZOrderListLifetimeTest, DestroyingTheListLeavesTheWidgetsAlive) {
  auto widget = std::make_unique<Widget>(Widget{9});
  {
    Tqe_ZOrderList<Widget> list;
    list.Add(widget.get());
    // The same pointer is in the list twice, so a list that deleted its entries would free the
    // widget twice and leave the unique_ptr dangling.
    list.Add(widget.get());
  }
  EXPECT_EQ(widget->id, 9);
}

}  // namespace
}  // namespace xv
