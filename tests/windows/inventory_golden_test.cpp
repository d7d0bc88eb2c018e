// The inventory window drawn in both layouts, with items on the third tab, a worn sword and, in
// the first layout, the waist pouch with one item in it; where its elemental totals stand.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/single_instance.h"
#include "support/common/test_paths.h"
#include "platform/cursor.h"
#include "support/ui/golden_image.h"
#include "support/ui/item_grid_fixture.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/scripted_input.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "windows/qe_item_form.h"
#include "world/characters/role/qe_role.h"
#include "world/mir_high_level_skill.h"

namespace xv::test {
namespace {

// The window's frames and buttons beside the list controls: plain panels with a white edge, so
// that the cells and icons stand out.
std::vector<MrgEntrySpec> InventoryPictures() {
  std::vector<MrgEntrySpec> pictures = ListControlPictures();
  const auto panel = EdgedMenuPicture;
  pictures.push_back({"frm004", panel(523, 458, 0x2945)});
  pictures.push_back({"Nfrm004", panel(523, 458, 0x3186)});
  pictures.push_back({"scr009", panel(12, 12, 0x07E0)});
  pictures.push_back({"cls002", panel(32, 16, 0xF800)});
  pictures.push_back({"btn176", panel(72, 36, 0xFFE0)});
  return pictures;
}

TEST(InventoryGolden, BothLayoutsWithTheirItems) {
  constexpr std::uint16_t kSword = 11001, kMedicine = 28001, kHerb = 28002, kBag = 58276, kPouch = 40943;
  ToolkitScope scope{InventoryPictures()};
  ItemIconScope icons(scope.resources().dir(), {{kSword, 5}, {kMedicine, 20}, {kHerb, 21}, {kBag, 20}, {kPouch, 20}});
  ItemTable[ItemIndexOf(kSword)].equipSlot = 6;
  CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
  Tqe_Role& role = CreateRole();
  for (std::uint16_t id : {kMedicine, kMedicine, kHerb, kBag}) ASSERT_TRUE(role.AddItem({id, 0, 0}, ItemState::Ready));
  role.Equipment[5] = {kSword, 40, 0, 0};
  Tqe_MenuHandler& menus = *MenuHandler();
  auto form = std::make_unique<Tqe_ItemForm>();
  menus.AddWindow(form.get());
  const std::filesystem::path golden = test::GoldenFolder("windows");

  form->Id = 3;
  form->Open();
  menus.ProcessQueues();
  ScriptedInput::Frame(menus);
  EXPECT_EQ(form->Layout, 2);
  EXPECT_TRUE(form->BagButton->Visible);
  EXPECT_EQ(CompareWithGolden(scope.canvas(), golden / "inventory_layout2.ppm"), "");

  ASSERT_TRUE(role.AddItem({kPouch, 0, 0}, ItemState::Ready));
  role.Pouch[0] = {kHerb, 0, 0, 0, 3};
  form->Open();
  menus.ProcessQueues();
  ScriptedInput::Frame(menus);
  EXPECT_EQ(form->Layout, 1);
  EXPECT_EQ(CompareWithGolden(scope.canvas(), golden / "inventory_layout1.ppm"), "");

  menus.RemoveWindow(form.get());
  form.reset();
  DestroyRole();
}

// The elemental totals stand where the bag button leaves them room: in the layout without the
// pouch, the sun line (colour 31) over the cells while the bag button shows, below them while it
// is hidden; the layout with the pouch keeps them at its own top rows either way.
TEST(InventoryGolden, TheElementalTotalsMoveWithTheBagButton) {
  constexpr std::uint16_t kBag = 58276, kPouch = 40943, kSun = 31;
  ToolkitScope scope{InventoryPictures()};
  ItemIconScope icons(scope.resources().dir(), {{kBag, 20}, {kPouch, 20}});
  CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
  Tqe_Role& role = CreateRole();
  GlobalInstance<Tmir_HighLevelSkill>::Create();
  Tqe_MenuHandler& menus = *MenuHandler();
  auto form = std::make_unique<Tqe_ItemForm>();
  menus.AddWindow(form.get());
  // Pixels of the sun colour in the 16 rows from the window's top + y, across the sun column.
  const auto sunAt = [&](std::int32_t y) {
    int n = 0;
    for (std::int32_t row = 0; row < 16; ++row)
      for (std::int32_t x = form->Left + 82; x < form->Left + 150; ++x) n += scope.canvas().Pixel(x, form->Top + y + row) == kSun;
    return n;
  };
  struct Case {
    const char* what;
    std::vector<std::uint16_t> held;
    std::int32_t sunY, emptyY;
  };
  const Case cases[] = {
      {"no bag, no pouch", {}, 338, 82},
      {"the bag, no pouch", {kBag}, 82, 338},
      {"the bag and the pouch", {kPouch}, 75, 338},
  };
  for (const Case& c : cases) {
    for (const std::uint16_t id : c.held) ASSERT_TRUE(role.AddItem({id, 0, 0}, ItemState::Ready));
    std::fill_n(scope.canvas().Pixels(), 800 * 600, std::uint16_t{0});
    form->Open();
    menus.ProcessQueues();
    ScriptedInput::Frame(menus);
    EXPECT_GT(sunAt(c.sunY), 0) << c.what;
    EXPECT_EQ(sunAt(c.emptyY), 0) << c.what;
  }
  menus.RemoveWindow(form.get());
  form.reset();
  GlobalInstance<Tmir_HighLevelSkill>::Destroy();
  DestroyRole();
}

// While the mouse is over the bag button its name stands in a yellow box of 8 pixels a byte plus
// 4 across and 19 down, 38 below the button's top; leaving the button takes the box away.
TEST(InventoryGolden, TheBagLabelIsAYellowBoxBelowTheButton) {
  constexpr std::uint16_t kBag = 58276, kYellow = 0xFFE0;
  ToolkitScope scope{InventoryPictures()};
  ItemIconScope icons(scope.resources().dir(), {{kBag, 20}});
  CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
  Tqe_Role& role = CreateRole();
  ASSERT_TRUE(role.AddItem({kBag, 0, 0}, ItemState::Ready));
  Tqe_MenuHandler& menus = *MenuHandler();
  auto form = std::make_unique<Tqe_ItemForm>();
  menus.AddWindow(form.get());
  form->Open();
  menus.ProcessQueues();
  const std::int32_t x = form->Left + form->BagButton->Left, y = form->Top + form->BagButton->Top + 38;
  const auto yellowBox = [&] {
    int inside = 0, outside = 0;
    for (std::int32_t row = y - 2; row < y + 21; ++row)
      for (std::int32_t col = x - 2; col < x + 54; ++col) {
        const bool in = col >= x && col < x + 52 && row >= y && row < y + 19;
        (in ? inside : outside) += scope.canvas().Pixel(col, row) == kYellow;
      }
    return std::pair{inside, outside};
  };
  form->BagButton->OnMouseEnter();
  ScriptedInput::Frame(menus);
  EXPECT_EQ(yellowBox(), (std::pair{52 * 19, 0}));
  form->BagButton->OnMouseLeave();
  std::fill_n(scope.canvas().Pixels(), 800 * 600, std::uint16_t{0});
  ScriptedInput::Frame(menus);
  EXPECT_EQ(yellowBox(), (std::pair{0, 0}));
  menus.RemoveWindow(form.get());
  form.reset();
  DestroyRole();
}

}  // namespace
}  // namespace xv::test
