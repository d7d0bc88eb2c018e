// The ancient-weapon upgrade: the bag grid offers the own map's ancient weapons and the attribute
// crystals, the two cells refuse the wrong items (a weapon without its server record silently),
// and OK sends the weapon's value and the crystal's id or, without both, only closes.
#include "features/economy/rov_weap_power_add.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/ods_grid.h"
#include "ui/qe_menu_handler.h"

namespace xv::test {
namespace {

// Calls the upgrade window's drop, return and confirm handlers directly and checks the grid pages,
// notes, sent bytes and modal flag. SetUp puts weapons in list 1, crystals in list 4 and one
// server record for weapon 11180 with value 301. A dropped weapon must match a record by value as
// well as by id, so the record has to be written before the drop. Confirm sends what the two cells
// hold and closes the window in either case.
class WeapPowerAddTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    Ctrl().Commute().ClearSendQueues();
    // The bag: an empty entry before the two weapons of maps 9607 and 9608, a sword; two crystals.
    RoleItemList& weapons = OwnRole().ItemList(1);
    weapons = {};
    const std::uint16_t weaponIds[] = {0, 11180, 11181, 10001};
    for (std::size_t i = 0; i < 4; ++i) weapons.Entries[i] = {weaponIds[i], static_cast<std::uint16_t>(300 + i), 0, 1};
    // Length spans the empty first entry, while Count takes in the three real weapons alone, so
    // the grid has to step over a gap.
    weapons.Length = 4;
    weapons.Count = 3;
    RoleItemList& crystals = OwnRole().ItemList(4);
    crystals = {};
    crystals.Entries[0] = {44080, 0, 0, 1};
    crystals.Entries[1] = {44087, 0, 0, 1};
    crystals.Length = 2;
    crystals.Count = 2;
    Ctrl().AncientWeapons = {};
    AncientRecord(11180, 301);
  }
  void TearDown() override {
    Trov_WeapPowerAdd::CloseAndFree();
    Ctrl().AncientWeapons = {};
    OwnRole().ItemList(1) = {};
    OwnRole().ItemList(4) = {};
    FamilyTest::TearDown();
  }
  // Writes the value to bytes 0 and 1 and the item id to bytes 6 and 7, low byte first: 301
  // becomes 2D 01. Record 0 is the target on every call, so a second call replaces the first.
  void AncientRecord(std::uint16_t itemId, std::uint16_t value) {
    auto& record = Ctrl().AncientWeapons[0];
    record[0] = static_cast<std::uint8_t>(value);
    record[1] = static_cast<std::uint8_t>(value >> 8);
    record[6] = static_cast<std::uint8_t>(itemId);
    record[7] = static_cast<std::uint8_t>(itemId >> 8);
  }
  static std::vector<std::uint16_t> PageIds(const TOds_Grid& grid, std::size_t page) {
    std::vector<std::uint16_t> ids;
    for (const rGridCell& cell : grid.Pages[page])
      if (cell.ItemId != 0) ids.push_back(cell.ItemId);
    return ids;
  }
  ToolkitScope toolkit;
};

TEST_F(WeapPowerAddTest, TheBagOffersTheOwnMapsAncientWeaponsAndTheCrystals) {
  struct Case {
    std::int32_t map;
    std::vector<std::uint16_t> weapons;
  };
  for (const Case& c : {Case{9607, {11180}}, Case{9608, {11181}}, Case{9606, {}}, Case{100, {}}}) {
    SCOPED_TRACE(c.map);
    Own().MapId = c.map;
    Trov_WeapPowerAdd::Open();
    Trov_WeapPowerAdd* window = WeapPowerAdd();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(PageIds(*window->BagGrid, 0), c.weapons);
    // Crystal 44087 is also in list 4 but is not offered, and the map makes no difference to this
    // page.
    EXPECT_EQ(PageIds(*window->BagGrid, 3), std::vector<std::uint16_t>{44080});
    EXPECT_EQ(MenuHandler()->ModalFlag, 1);
    Trov_WeapPowerAdd::CloseAndFree();
  }
}

TEST_F(WeapPowerAddTest, TheCellsRefuseWrongItemsAndAWeaponWithoutItsRecord) {
  Trov_WeapPowerAdd::Open();
  Trov_WeapPowerAdd& window = *WeapPowerAdd();
  EXPECT_FALSE(window.WeaponDropped(44080, 0, 0));
  EXPECT_FALSE(window.CrystalDropped(11180, 301, 0));
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"请挑选上古武器", "请放入属性水晶"}));
  EXPECT_FALSE(window.WeaponDropped(11180, 300, 0)) << "no record of this value";
  EXPECT_TRUE(TakeNotes().empty());
  // The crystals' page on show: a weapon is refused there.
  window.BagGrid->Id = 3;
  EXPECT_FALSE(window.WeaponDropped(11180, 301, 0));
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"请挑选上古武器"});
  // The same weapon and value are accepted once page 0 is back, so the shown page alone caused the
  // refusal.
  window.BagGrid->Id = 0;
  EXPECT_TRUE(window.WeaponDropped(11180, 301, 2));
  EXPECT_TRUE(window.CrystalDropped(44080, 0, 0));
  EXPECT_EQ(window.Weapon.value, 301);
  EXPECT_EQ(window.Weapon.sub, 2);
}

TEST_F(WeapPowerAddTest, OkSendsTheWeaponsValueAndTheCrystalOrOnlyCloses) {
  struct Case {
    const char* name;
    bool returnWeapon;
    std::vector<std::string> sent;
  };
  for (const Case& c : {Case{"both chosen", false, {"31722c0130ac"}}, Case{"weapon taken back", true, {}}}) {
    SCOPED_TRACE(c.name);
    // Replaces the record of value 301, so the drop of value 300 now finds its match. The request
    // then carries 300 as 2c 01 and crystal 44080 as 30 ac; the crystal's own value 7 is not sent.
    AncientRecord(11180, 300);
    Trov_WeapPowerAdd::Open();
    Trov_WeapPowerAdd& window = *WeapPowerAdd();
    ASSERT_TRUE(window.WeaponDropped(11180, 300, 0));
    ASSERT_TRUE(window.CrystalDropped(44080, 7, 0));
    // Taking the weapon back leaves the crystal alone in its cell, which is not enough for a
    // request.
    if (c.returnWeapon) {
      EXPECT_TRUE(window.ItemReturned(11180));
    }
    window.Confirm();
    EXPECT_EQ(TakeSent(), c.sent);
    EXPECT_EQ(WeapPowerAdd(), nullptr);
    EXPECT_EQ(MenuHandler()->ModalFlag, 0);
  }
}

}  // namespace
}  // namespace xv::test
