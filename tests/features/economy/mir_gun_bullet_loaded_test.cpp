// Loading a gun: the gun list's choice refused with nothing to move either way, the magazine
// laid out by the gun's size, one request per bullet moved by a right click (paced to one in
// 500 ms, refused into a full gun) or by dragging (a displaced bullet first sent back).
#include "features/economy/mir_gun_bullet_loaded.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/ods_form.h"
#include "ui/ods_grid.h"
#include "ui/qe_menu_handler.h"

namespace xv::test {
namespace {

constexpr std::uint16_t kBullet = Tmir_GunBulletLoaded::kBullet;
// Gun 14902 of value 0x1C08 (two loaded) in slot 5: its requests' body.
constexpr const char* kGunBody = "363a081c05";

// Fixture with one bullet window at a time. Guns() and Bullets() set the gun table and bag that
// the window is built from, so both must run before a gun is chosen.
class GunBulletTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    Ctrl().Commute().ClearSendQueues();
    NameItem(kBullet, 70, "子弹");
    FrameClock = 10'000;
  }
  void TearDown() override {
    CloseGunBulletLoaded();
    MenuHandler()->ProcessQueues();
    OwnRole().ItemList(3) = {};
    FamilyTest::TearDown();
  }
  // Puts an empty entry ahead of the real gun, so the gun sits at index 1 and is chosen as row 2.
  // Capacity stays 5 whatever the arguments are, which lets a test tell it apart from loaded plus
  // free.
  void Guns(std::uint8_t loaded, std::uint8_t free) {
    Tqe_CommandForm::CommandGun gun;
    // 14902 is 0x3A36 and goes out low byte first: id, value and slot become 36 3a, 08 1c and 05.
    gun.ItemId = 14902;
    gun.Value = 0x1C08;
    gun.SubValue = 5;
    gun.Capacity = 5;
    gun.ShotsLeft = loaded;
    gun.FreeRoom = free;
    gun.Name = fixture::Gbk("火枪");
    CommandForm().Guns = {Tqe_CommandForm::CommandGun{}, gun};
  }
  // Entry 0 holds another item, so the window has to pick out the bullets. They fill entries 1 to
  // n, and the length is n + 1.
  void Bullets(int n) {
    RoleItemList& items = OwnRole().ItemList(3);
    items = {};
    items.Entries[0] = {1234, 0, 0, 1};
    for (int i = 1; i <= n; ++i) items.Entries[static_cast<std::size_t>(i)] = {kBullet, 0, 200, 1};
    items.Length = items.Count = n + 1;
  }
  // Counts the first page only; bullets on a later page would be missed.
  static std::size_t Held(TOds_Grid& grid) {
    std::size_t n = 0;
    for (const rGridCell& r : grid.Pages[0]) n += r.ItemId == kBullet && r.Kind == kGridKindShown;
    return n;
  }
  static void PaintCells(TOds_Grid& grid) {
    for (auto& column : grid.Cells)
      for (TOds_GridImage* cell : column) cell->Paint();
  }
  ToolkitScope toolkit;
};

// Opening needs a bullet in the bag or in the gun, so a full gun still opens to be unloaded. Five
// places give four rows and a scroll bar; three and one give as many rows and no bar.
TEST_F(GunBulletTest, TheChoiceOpensTheWindowUnlessThereIsNoBulletToMoveEitherWay) {
  struct Case {
    int bullets;
    std::uint8_t loaded, free;
    bool opens;
    std::int32_t rows;
    bool scrolls;
  };
  for (const Case c : {Case{0, 0, 5, false, 0, false}, Case{0, 2, 3, true, 4, true}, Case{3, 0, 3, true, 3, false},
                       Case{2, 1, 0, true, 1, false}}) {
    SCOPED_TRACE(testing::Message() << c.bullets << " carried, " << int{c.loaded} << " loaded, " << int{c.free} << " free");
    Guns(c.loaded, c.free);
    Bullets(c.bullets);
    // Reset in each case, so the 2 expected below can only come from this choice.
    CommandForm().CurrentGun = 0;
    ChooseGunToLoad(2);
    Tmir_GunBulletLoaded* window = GunBulletLoaded();
    ASSERT_EQ(window != nullptr, c.opens);
    if (!c.opens) {
      EXPECT_EQ(TakeNotes(), std::vector<std::string>{"你身上没有子弹可装填, 这把枪也没有子弹可取出"});
      continue;
    }
    EXPECT_EQ(CommandForm().CurrentGun, 2);
    EXPECT_EQ(MenuHandler()->ModalWindow, window);
    // With 0 loaded and 3 free the size is 3 although Capacity is 5.
    EXPECT_EQ(window->MagazineSize, c.loaded + c.free);
    EXPECT_EQ(window->GunGrid->Rows, c.rows);
    EXPECT_EQ(window->GunGrid->Bar() != nullptr, c.scrolls);
    EXPECT_EQ(Held(*window->GunGrid), c.loaded);
    EXPECT_EQ(Held(*window->BagGrid), static_cast<std::size_t>(c.bullets));
    EXPECT_EQ(window->BagBullets, c.bullets);
    CloseGunBulletLoaded();
    MenuHandler()->ProcessQueues();
  }
  ChooseGunToLoad(3);
  EXPECT_EQ(GunBulletLoaded(), nullptr) << "no such gun";
}

// The clicks fall at 10500, 10800 and 11000 on the clock. The last comes exactly 500 ms after the
// accepted load, and that is long enough.
TEST_F(GunBulletTest, RightClicksMoveOneBulletEachHalfSecondAndAFullGunTakesNone) {
  Guns(2, 3);
  Bullets(3);
  ChooseGunToLoad(2);
  Tmir_GunBulletLoaded& window = *GunBulletLoaded();
  FrameClock += 500;
  window.LoadByRightClick(0, 200, 0);
  FrameClock += 300;
  window.LoadByRightClick(0, 200, 1);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{std::string("a307") + kGunBody}) << "the second came 300 ms later";
  // The counts change at once, with no answer from the server.
  EXPECT_EQ(window.BagBullets, 2);
  EXPECT_EQ(Held(*window.BagGrid), 2u);
  EXPECT_EQ(Held(*window.GunGrid), 3u);
  FrameClock += 200;
  window.UnloadByRightClick(0, 200, 0);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{std::string("a308") + kGunBody});
  EXPECT_EQ(window.BagBullets, 3);
  // The server's answer leaves no room: loading is refused, unloading is not.
  CommandForm().Guns[1].FreeRoom = 0;
  // 600 ms rules out the pacing as the cause. The magazine still has empty places, so the refusal
  // comes from FreeRoom in the gun table.
  FrameClock += 600;
  window.LoadByRightClick(0, 200, 1);
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"你的枪枝已无法再装填子弹了"});
}

// The clock stands still here, yet two requests leave together: drops are not held to the half
// second of right clicks.
TEST_F(GunBulletTest, ABulletDroppedOnAnOccupiedMagazineCellUnloadsTheOneThereFirst) {
  Guns(2, 3);
  Bullets(1);
  ChooseGunToLoad(2);
  Tmir_GunBulletLoaded& window = *GunBulletLoaded();
  PaintCells(*window.BagGrid);
  PaintCells(*window.GunGrid);
  window.GunGrid->DropCell(*window.BagGrid->CellAt(0, 0), window.GunGrid->CellAt(0, 0));
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{std::string("a308") + kGunBody, std::string("a307") + kGunBody}));
  // One bullet came back and one went in: 1 + 1 - 1.
  EXPECT_EQ(window.BagBullets, 1);
  // Into a full gun the drop is refused.
  CommandForm().Guns[1].FreeRoom = 0;
  PaintCells(*window.BagGrid);
  PaintCells(*window.GunGrid);
  // The refusal comes before any request, so no unload is sent either.
  window.GunGrid->DropCell(*window.BagGrid->CellAt(0, 0), window.GunGrid->CellAt(0, 2));
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"你的枪枝已无法再装填子弹了"});
}

// The bag is empty, but the two loaded bullets are enough to open the window. The columns after
// the name are capacity, loaded and free.
TEST_F(GunBulletTest, TheGunListRowsAreTheGunTableAndTheirChoiceOpensTheWindow) {
  Guns(2, 3);
  Bullets(0);
  TOds_Form& list = *OdsForm();
  ShowGunList(list);
  ASSERT_EQ(list.Rows.size(), 2u);
  EXPECT_EQ(list.Rows[1].text, fixture::Gbk("火枪") + std::string(8, ' ') + "5" + std::string(9, ' ') + "2" +
                                   std::string(9, ' ') + "3");
  // Rows are chosen counting from 1, so 2 means Rows[1].
  list.OnRowChosen(2);
  EXPECT_NE(GunBulletLoaded(), nullptr);
}

}  // namespace
}  // namespace xv::test
