// The disguise list: the entries' rectangles by kind, the request and the item taken away by
// where the item was used (bag, universal item of a man, child window), and the ice talisman's
// qualification.
#include "features/pets/mir_cut_bb_info_form.h"

#include <memory>

#include "core/item_table.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/qe_command_form.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "support/world/world_entry_writer.h"
#include "ui/create_ui_system.h"
#include "ui/qe_button.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv::test {
namespace {

// Pure geometry, no window needed. At (100, 60) the first row starts at 180, rows are 25 apart and
// 16 high: entry 8 is at 180 + 7 * 25 = 355. The width is the name's bytes times 12, so 8 bytes
// give 96.
TEST(DisguiseEntries, RectanglesFollowTheKindsColumnsAndRows) {
  struct Case {
    int kind, entry;
    WidgetRect rect;  // for the window at (100, 60)
  };
  // Names of four GBK characters (8 bytes) unless said: 12 px a byte, 9 px for kind 4's first column.
  const Case cases[] = {
      {1, 1, {180, 180, 276, 196}},
      {3, 8, {180, 355, 276, 371}},
      {3, 9, {290, 180, 386, 196}},             // second column at x + 190, back at row 1
      {4, 1, {180, 180, 180 + 9 * 12, 196}},    // title, dash and name: 12 bytes at 9 px
      {4, 9, {325, 180, 421, 196}},             // second column at x + 225
      {5, 1, {180, 165, 252, 181}},             // 15 px higher; a named townsman of 6 bytes
      {7, 6, {180, 305, 264, 321}},             // "女主角6": 7 bytes
  };
  for (const Case& c : cases) {
    WidgetRect rect;
    ASSERT_TRUE(Tmir_CutBBInfoForm::EntryRect(c.kind, c.entry, 100, 60, rect)) << c.kind << "/" << c.entry;
    EXPECT_EQ(rect, c.rect) << c.kind << "/" << c.entry;
  }
  WidgetRect rect;
  // Kind 1 has six entries, so 7 is past its end, and there is no kind 8; both return false.
  EXPECT_FALSE(Tmir_CutBBInfoForm::EntryRect(1, 7, 100, 60, rect));
  EXPECT_FALSE(Tmir_CutBBInfoForm::EntryRect(8, 1, 100, 60, rect));
  // Index 0 is a filler that lets the kind serve as the index.
  const int counts[] = {0, 6, 12, 13, 13, 9, 7, 6};
  for (int kind = 1; kind <= 7; ++kind) EXPECT_EQ(Tmir_CutBBInfoForm::EntryCount(kind), counts[kind]) << kind;
  EXPECT_EQ(Tmir_CutBBInfoForm::PreviewCode(7, 4), 132);
  EXPECT_EQ(Tmir_CutBBInfoForm::PreviewCode(2, 12), 10375);
  // Entry 0 means that nothing is chosen and has no preview.
  EXPECT_EQ(Tmir_CutBBInfoForm::PreviewCode(2, 0), 0);
}

// Opens the list as if an item had just been used, chooses by mouse and checks the request and
// what is left in the bag.
class DisguiseListTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    // The item rows must exist before a test puts one of these ids into the bag.
    DefineItemRows({{.id = 48018, .kind = 20}, {.id = 58012, .kind = 20}, {.id = 58014, .kind = 20}});
    TakeSent();
  }
  // Takes the list down before the base, also for a test that stopped with it still open.
  void TearDown() override {
    DestroyDisguiseList();
    FamilyTest::TearDown();
  }
  // A press in the middle of the entry's rectangle.
  void Choose(Tmir_CutBBInfoForm& list, int entry) {
    WidgetRect r;
    ASSERT_TRUE(Tmir_CutBBInfoForm::EntryRect(list.Kind, entry, list.Left, list.Top, r));
    list.MouseLeftDown({}, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  // Counts entries in all of the role's item lists, so a test need not know where the item was
  // put.
  int Held(std::uint16_t id) const {
    int n = 0;
    for (const RoleItemList& list : Role()->ItemLists)
      for (const RoleItemEntry& e : list.Entries) n += e.ItemId == id ? 1 : 0;
    return n;
  }
  ToolkitScope toolkit;
};

// The request is 9896, then the kind, the entry and the sub-value. The kind goes out one higher
// than the one shown: list 3 is sent as 04.
TEST_F(DisguiseListTest, OkSendsKindEntryAndSubValueAndTakesTheUsedItemAway) {
  struct Case {
    const char* what;
    int shownKind, origin;
    ItemKey held;
    int entry;
    std::string sent;
  };
  const Case cases[] = {
      {"the universal item of a man: female figure 3 sent as 8 + 2", 200, 0, {48018, 0, 9}, 3, "9896070a09"},
      {"58014 from the bag, second column", 3, 0, {58014, 0, 200}, 9, "98960409c8"},
      {"the universal item of a woman, nothing chosen", 100, 0, {48018, 0, 4}, 0, "9896070004"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Role()->AddItem(c.held, ItemState::Ready));
    // The list learns which item was used from the command form. This value ends the request, so
    // it must match the item held.
    CommandForm().RememberedSubValue = c.held.sub;
    Tmir_CutBBInfoForm& list = ShowDisguiseList(c.shownKind, c.origin);
    EXPECT_EQ(MenuHandler()->ModalWindow, &list);
    EXPECT_EQ(list.Chosen, 0) << "each opening starts without a choice";
    if (c.entry != 0) Choose(list, c.entry);
    EXPECT_EQ(list.Chosen, c.entry);
    list.OkButton->OnClick();
    EXPECT_EQ(TakeSent(), std::vector<std::string>{c.sent});
    EXPECT_EQ(Held(c.held.id), 0);
    EXPECT_EQ(DisguiseList(), nullptr);
    EXPECT_EQ(MenuHandler()->ModalWindow, nullptr);
    MenuHandler()->ProcessQueues();
  }
}

// The same item with the same sub-value lies with the child and in the bag, so the counts at the
// end show which of the two was taken.
TEST_F(DisguiseListTest, FromTheChildWindowTheChildsItemGoesAndTheBagsStays) {
  const int index = ChildManager()->AddChild(static_cast<std::int32_t>(kOwnId) + TOds_ChildMan::kIdOffset);
  ChildManager()->OwnChild = ChildManager()->ChildAt(index);
  // The child's items need a list to go into, and this hook names it. The hooks are shared state
  // and are therefore reset at the end of the test.
  TheChildHooks().itemListOfCategory = [](std::uint8_t) { return 4; };
  ChildManager()->AddChildItem(58012, 0, 200);
  ASSERT_EQ(ChildManager()->CountChildItem(58012, 200), 1);
  ASSERT_TRUE(Role()->AddItem({58012, 0, 200}, ItemState::Ready));
  CommandForm().RememberedSubValue = 200;
  Tmir_CutBBInfoForm& list = ShowDisguiseList(1, Tmir_CutBBInfoForm::kFromChild);
  Choose(list, 6);
  list.MouseLeftDown({}, 10, 10);  // outside every entry: the choice stays
  list.OkButton->OnClick();
  // From the child window the code is 98b0 instead of 9896; kind, entry and sub-value follow as
  // usual, 200 being c8.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"98b00206c8"});
  EXPECT_EQ(ChildManager()->CountChildItem(58012, 200), 0);
  EXPECT_EQ(Held(58012), 1);
  TheChildHooks() = {};
}

// Used from a hot key: that slot is cleared and a new item of the kind (value 0, sub-value 200)
// leaves the bag.
TEST_F(DisguiseListTest, FromAHotKeyTheSlotIsClearedAndTheItemTaken) {
  ASSERT_TRUE(Role()->AddItem({58012, 0, 200}, ItemState::Ready));
  // Searches lists 1 to 4 for the place where the item landed, because the hot key is set by list
  // and index. Both loops stop at the first hit.
  int list = 0, index = -1;
  for (int l = 1; l <= 4 && index < 0; ++l)
    for (int i = 0; i < Role()->ItemList(l).Length && index < 0; ++i)
      if (Role()->ItemList(l).Entries[static_cast<std::size_t>(i)].ItemId == 58012) list = l, index = i;
  ASSERT_GE(index, 0);
  Role()->SetHotKeySlot(2, list, index);
  ASSERT_EQ(Role()->HotKeys[2].ItemId, 58012);
  ASSERT_NE(GameCursor(), nullptr);
  // The cursor tells the list that the item was used from slot 2. The origin passed below is the
  // same 0 as for a use from the bag.
  GameCursor()->HotKeySlot = 2;
  CommandForm().RememberedSubValue = 200;
  Tmir_CutBBInfoForm& window = ShowDisguiseList(1, 0);
  Choose(window, 2);
  window.OkButton->OnClick();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"98960202c8"});
  EXPECT_EQ(Role()->HotKeys[2].ItemId, 0);
  EXPECT_EQ(Held(58012), 0);
}

// An entry is chosen first, so the test shows that Cancel discards a choice already made.
TEST_F(DisguiseListTest, CancelSendsNothingAndKeepsTheItem) {
  ASSERT_TRUE(Role()->AddItem({58014, 0, 200}, ItemState::Ready));
  Tmir_CutBBInfoForm& list = ShowDisguiseList(3, 0);
  Choose(list, 2);
  list.CancelButton->OnClick();
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(Held(58014), 1);
  EXPECT_EQ(DisguiseList(), nullptr);
}

// All three conditions must hold together. Level 49 fails and 50 passes; 3607 and 3616 count while
// 3608 does not, even at 90; and faction 35 fails with an art that would do.
TEST_F(DisguiseListTest, TheIceTalismanWantsFaction36AndOneOfItsArtsAtFifty) {
  struct Case {
    std::uint16_t faction, art, level;
    bool allowed;
  };
  const Case cases[] = {{36, 3607, 49, false}, {36, 3607, 50, true}, {36, 3616, 80, true},
                        {36, 3608, 90, false}, {35, 3607, 50, false}};
  SetOwnProfession(1);
  for (const Case& c : cases) {
    Role()->SetFactionId(c.faction);
    // Cleared for each case, so that an art from the case before cannot decide the result.
    Role()->MartialArts = {};
    Role()->MartialArts[49] = {.Level = c.level, .Id = c.art};  // the last entry counts too
    EXPECT_EQ(CanUseIceTalisman(), c.allowed) << c.faction << " " << c.art << " " << c.level;
  }
}

}  // namespace
}  // namespace xv::test
