// The advanced repair window: the item slot's checks and the recipe it loads, the crystals a
// recipe takes, the two sides' grids, money and the two decisions.
#include "features/life_skills/mir_high_level_skill_repair.h"

#include <map>
#include <memory>
#include <tuple>

#include "core/single_instance.h"
#include "life_skill_window_test.h"
#include "world/mir_high_level_skill.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/qe_command_form.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/ods_grid.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

// The first two have recipes of the advanced series, the plain sword fails by its handling class,
// and the old armour passes that test but has a recipe below the series.
constexpr std::uint16_t kSunSword = 34361, kIceGlove = 34621, kPlainSword = 11001, kOldArmour = 34101;
constexpr std::uint16_t kBlockArmour = 34485, kBlockFirst = 34481;
constexpr std::uint8_t kFull = 100;

// Prepares five items and four recipes for the repair window. The two role flags live in the
// shared skill holder and not in the window, so they survive its closing until Cancel clears them.
class RepairTest : public LifeSkillWindowTest {
 protected:
  void SetUp() override {
    LifeSkillWindowTest::SetUp();
    RegisterRepairWindow();
    std::uint16_t index = 1;
    // The same index names the item and fills its table entry, so it may advance only at the end
    // of each pass.
    for (const std::uint16_t id : {kSunSword, kIceGlove, kPlainSword, kOldArmour, kBlockArmour}) {
      NameItem(id, index, "进阶物品");
      ItemTable[index].handlingClass = id == kPlainSword ? 1 : 11;
      ItemTable[index].fullValue = kFull;
      ++index;
    }
    // Sun series grade 3, the ice series, an old recipe below the advanced series.
    recipes[kSunSword] = {7, kSunSword, 3, 210010, 20};
    // The first number is the record number sent in requests and the last is the skill level that
    // agreeing may require. kBlockArmour gets no recipe of its own.
    recipes[kIceGlove] = {8, kIceGlove, 0, 250010, 30};
    recipes[kOldArmour] = {9, kOldArmour, 0, 190010, 0};
    recipes[kBlockFirst] = {10, kBlockFirst, 2, 220010, 0};
  }
  // Call this before opening the window: the cases read the resulting locks straight after Open.
  static void SetSides(bool repairer, bool self) {
    HighLevelSkill()->RepairInvited = repairer ? 1 : 0;
    HighLevelSkill()->RepairOnSelf = self ? 1 : 0;
  }
  // The owner's window with a damaged item of `id` in the item slot.
  Tmir_HighLevelSkillRepair& WithItem(std::uint16_t id) {
    // Dropping checks the item, loads its recipe and sends the request, while ShowGridItem is what
    // puts the item into the slot. Grid 1 is the item slot and grid 2 holds the crystals; the last
    // argument adds or removes.
    Tmir_HighLevelSkillRepair& window = Tmir_HighLevelSkillRepair::Open();
    EXPECT_TRUE(window.DropRepairItem(id, 5, 40));
    window.ShowGridItem(1, id, 5, 40, true);
    return window;
  }

  // As a member it is built before SetUp runs and destroyed after TearDown, so it spans every
  // window a case opens.
  ToolkitScope toolkit;
};

TEST_F(RepairTest, TheItemSlotTakesOnlyDamagedAdvancedItemsAndSendsTheirRecipe) {
  Tmir_HighLevelSkillRepair& window = Tmir_HighLevelSkillRepair::Open();
  EXPECT_EQ(HighLevelSkillRepair(), &window);
  // The two refusals have different causes, as their notes show: the handling class for the sword,
  // the recipe's series for the armour.
  EXPECT_FALSE(window.DropRepairItem(kPlainSword, 0, 10));
  EXPECT_FALSE(window.DropRepairItem(kOldArmour, 0, 10));
  // Undamaged: refused, and no recipe stays loaded, so a crystal finds no item.
  EXPECT_FALSE(window.DropRepairItem(kSunSword, 0, kFull));
  EXPECT_EQ(window.Recipe.Series, 0);
  EXPECT_FALSE(window.DropCrystal(61003, 0, 1));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"此物品非进阶武器防具饰品工具 无法修复", "此物品非进阶物品 无法修复",
                                               "此物品尚未损害 无法修复", "尚未放入所要修的物品"}));
  EXPECT_TRUE(Sent().empty());
  // One below full: the request carries the item and the recipe's record number.
  EXPECT_TRUE(window.DropRepairItem(kSunSword, 0x0102, kFull - 1));
  // An armour of the attribute blocks is repaired by its block's first recipe.
  EXPECT_TRUE(window.DropRepairItem(kBlockArmour, 0, 1));
  EXPECT_EQ(window.Recipe.Product, kBlockFirst);
  // Numbers go low byte first: 34361 is 0x8639, sent as 3986, and value 0x0102 as 0201. The second
  // request names the dropped armour, 34485 or b586, but carries record 10 of the block's first
  // recipe.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"a00c" "3986" "0201" "63" "0700", "a00c" "b586" "0000" "01" "0a00"}));
}

TEST_F(RepairTest, EachRecipeTakesItsCrystalsUpToThirteen) {
  struct Case {
    std::uint16_t item, crystal;
    bool fits;
  };
  // The accepted ids fit a base for the series plus the recipe's grade: the sun sword of grade 3
  // takes 61000 + 3, the block armour of grade 2 takes 61010 + 2. The right grade of another
  // series is refused too, as 61013 shows for the sword.
  for (const Case& c : {Case{kSunSword, 61003, true}, Case{kSunSword, 61002, false}, Case{kSunSword, 61013, false},
                        Case{kIceGlove, 16317, true}, Case{kIceGlove, 16316, false}, Case{kBlockArmour, 61012, true},
                        Case{kBlockArmour, 61002, false}}) {
    Tmir_HighLevelSkillRepair& window = WithItem(c.item);
    EXPECT_EQ(window.CrystalFits(c.crystal), c.fits) << c.item << " " << c.crystal;
    Tmir_HighLevelSkillRepair::CloseInstance();
  }
  Tmir_HighLevelSkillRepair& window = WithItem(kSunSword);
  EXPECT_EQ(platform::GbkToUtf8(window.RepairInfoText()), "每一颗修复晶能修复1成 修复此物品需日系3级修复晶");
  EXPECT_FALSE(window.DropCrystal(61002, 0, 1));
  for (int i = 0; i < Tmir_HighLevelSkillRepair::kMostCrystals; ++i) {
    EXPECT_TRUE(window.DropCrystal(61003, 0, 1));
    // The limit counts crystals shown in the grid, so each accepted drop has to be followed by
    // this call.
    window.ShowGridItem(2, 61003, 0, 1, true);
  }
  // Remembered to prove that the refused crystal sends no request.
  const std::size_t sent = Sent().size();
  EXPECT_FALSE(window.DropCrystal(61003, 0, 1));
  EXPECT_EQ(Notes().back(), "修复晶已经足够");
  EXPECT_EQ(Sent().size(), sent);
  // Taking one out leaves twelve, so one more drop fits again.
  window.ShowGridItem(2, 61003, 0, 1, false);
  EXPECT_TRUE(window.DropCrystal(61003, 0, 1));
  EXPECT_EQ(Sent().back(), "a00d" "4bee" "0000" "01");
  Tmir_HighLevelSkillRepair::CloseInstance();
  EXPECT_EQ(platform::GbkToUtf8(WithItem(kIceGlove).RepairInfoText()), "每一颗修复晶能修复2% 修复此物品需月系饰品修复晶");
}

TEST_F(RepairTest, TheRepairerOnlyMovesCrystalsWhileTheOwnerFillsEveryGrid) {
  struct Case {
    bool repairer, self, slot, given, money;
  };
  // Working on his own item, the repairer gets the item slot back, but the given items and the
  // money stay closed to him.
  for (const Case& c : {Case{false, false, true, true, true}, Case{true, false, false, false, false},
                        Case{true, true, true, false, false}}) {
    SetSides(c.repairer, c.self);
    Tmir_HighLevelSkillRepair& window = Tmir_HighLevelSkillRepair::Open();
    EXPECT_EQ(window.ItemSlotAccepts(), c.slot) << c.repairer << c.self;
    EXPECT_EQ(window.GivenGridAccepts(), c.given) << c.repairer << c.self;
    EXPECT_EQ(window.MoneyButton->Enabled, c.money) << c.repairer << c.self;
    EXPECT_EQ(window.MoneyBox->Editable != 0, c.money);
    // The lock on dragging follows the repairer flag alone, whether or not the item is his own.
    EXPECT_EQ(window.GivenItems->DragLocked, c.repairer);
    Tmir_HighLevelSkillRepair::CloseInstance();
  }
  SetSides(false, false);
  Tmir_HighLevelSkillRepair& window = Tmir_HighLevelSkillRepair::Open();
  EXPECT_TRUE(window.DropGivenItem(500, 1, 2));
  EXPECT_TRUE(window.ReplaceGivenItem(500, 1, 2));
  EXPECT_TRUE(window.ReplaceCrystal(61003, 0, 1));
  // The name of the source grid decides the request: crystals go back with a00e, given items with
  // a00f 02. An unknown name still returns true but sends nothing, so six calls leave five
  // requests.
  EXPECT_TRUE(window.DropOnReturnArea(61003, 0, 1, "RepairNeedItems"));
  EXPECT_TRUE(window.DropOnReturnArea(500, 1, 2, "GivenItems"));
  EXPECT_TRUE(window.DropOnReturnArea(500, 1, 2, "Elsewhere"));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"a00f" "01" "f401" "0100" "02", "a00f" "02" "f401" "0100" "02",
                                               "a00e" "4bee" "0000" "01", "a00e" "4bee" "0000" "01",
                                               "a00f" "02" "f401" "0100" "02"}));
}

TEST_F(RepairTest, MoneyIsOfferedOnlyWithinTheOwnMoney) {
  OwnRole().Money = 5000;
  Tmir_HighLevelSkillRepair& window = Tmir_HighLevelSkillRepair::Open();
  // Text that is no number and a negative amount stay in the box without a note or a request. One
  // above the own money is reset to 0 with a note, and the exact amount is sent as 32 bits: 5000
  // is 0x1388, or 88130000.
  for (const auto& [typed, shown] : {std::pair{"abc", "abc"}, std::pair{"-5", "-5"}, std::pair{"5001", "0"},
                                     std::pair{"5000", "5000"}}) {
    window.MoneyBox->SetText(typed);
    window.OfferMoneyClick();
    EXPECT_EQ(window.MoneyBox->Text, shown);
  }
  EXPECT_EQ(Notes(), std::vector<std::string>{"你身上钱不够"});
  EXPECT_EQ(Sent(), std::vector<std::string>{"a010" "88130000"});
  // An amount shown this way is not held to the own money: 70000 stands although he has 5000.
  window.ShowMoney(70000);
  EXPECT_EQ(window.MoneyBox->Text, "70000");
}

TEST_F(RepairTest, AgreeNeedsAnItemAndTheSkillCancelClearsTheRoles) {
  Tmir_HighLevelSkillRepair& empty = Tmir_HighLevelSkillRepair::Open();
  empty.AgreeClick();
  // A refused agreement leaves the window open, so the player can still put an item in.
  EXPECT_EQ(HighLevelSkillRepair(), &empty);
  // Repairing his own item with the special tool needs the skill level of the recipe.
  SetSides(true, true);
  CommandForm().SecondWork = 1;
  Tmir_HighLevelSkillRepair& own = WithItem(kSunSword);
  own.AgreeClick();
  EXPECT_EQ(HighLevelSkillRepair(), &own);
  // Exactly the level in the sun sword's recipe, which is enough.
  OwnRole().LifeSkills[7].Level = 20;
  own.AgreeClick();
  EXPECT_EQ(HighLevelSkillRepair(), nullptr);
  EXPECT_EQ(HighLevelSkill()->RepairInvited, 1);  // kept until the server ends the deal
  // Agreeing closed the window, so Cancel is tried on a newly opened one. It sends a011 with 02
  // where agreeing sent 01.
  Tmir_HighLevelSkillRepair::Open().CancelButton->OnClick();
  EXPECT_EQ(HighLevelSkillRepair(), nullptr);
  EXPECT_EQ(HighLevelSkill()->RepairInvited, 0);
  EXPECT_EQ(HighLevelSkill()->RepairOnSelf, 0);
  EXPECT_EQ(CommandForm().SecondWork, 0);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"你尚未放入要修复的物品", "技能等级不足.."}));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"a00c" "3986" "0500" "28" "0700", "a011" "01", "a011" "02"}));
}

TEST_F(RepairTest, TheSkillTestReadsTheGroupsLifeSkill) {
  struct Case {
    std::uint16_t product;
    int skill;
  };
  // A skill of -1 marks a product that belongs to no group; the check compares whether both sides
  // are negative.
  for (const Case& c : {Case{34101, 7}, Case{34221, 3}, Case{34261, 1}, Case{34463, 7}, Case{34888, 3},
                        Case{34708, 1}, Case{34211, -1}}) {
    EXPECT_EQ(RepairGroupOf(c.product) >= 0, c.skill >= 0) << c.product;
  }
  EXPECT_EQ(RepairGroupOf(34621), 10);
  // One past 34888, which still has a group.
  EXPECT_EQ(RepairGroupOf(34889), -1);
}

}  // namespace
}  // namespace xv::test
