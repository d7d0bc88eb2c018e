// The crafting windows: the kind chooser, the recipe window's paging and choice, the craft and
// auto buttons' refusals and requests, and answers that come after the window closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/item_table.h"
#include "rooms_test_support.h"
#include "screens/qe_command_form.h"
#include "ui/item_info_port.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using fixture::RecipeFields;

// Plays crafting from recipes to request: a test writes its own recipe file, fills the bag, opens
// the window and clicks, then compares notes, questions and the hex bytes sent. Hooks in
// CraftLinkSet replace the surroundings, such as the own profession, the choice list and the
// cursor. Callbacks and answers are kept and called by the test later, which lets a reply arrive
// after the window has closed. The recipe's place in the file, counted from 1, is what the request
// carries, so the order in LoadRecipes matters.
constexpr std::uint16_t kOre = 44001, kWood = 44002;

class CraftingTest : public test::RoomsTest {
 protected:
  // The second argument of NameItem is the item's place in ItemTable. Places 41 to 45 are taken
  // here, so tests that name further items go on from 46. Shen is set high enough that the spirit
  // check passes unless a test lowers it.
  void SetUp() override {
    RoomsTest::SetUp();
    NameItem(kOre, 41, "铁矿");
    NameItem(kWood, 42, "木头");
    NameItem(23001, 43, "木盒");
    NameItem(11205, 44, "铁刀");
    NameItem(11525, 45, "旧刀");
    OwnRole().Shen = 100;
    // Shows no list: it records the number of rows and keeps both callbacks, so a test picks or
    // hovers a row by calling them itself.
    CraftLinkSet().showChoiceList = [this](std::string_view, const std::vector<Bytes>& rows, std::function<void(std::int32_t)> c,
                                           std::function<void(std::int32_t, std::int32_t)> h) {
      choiceRows = rows.size();
      chosen = std::move(c);
      hovered = std::move(h);
    };
  }
  // Writes straight into bag list 1, one entry for each piece, with the other fields zero. Length
  // and Count have to grow together, as the list keeps both.
  void Give(std::uint16_t id, int count) {
    RoleItemList& list = OwnRole().ItemList(1);
    for (int i = 0; i < count; ++i) {
      list.Entries[static_cast<std::size_t>(list.Length++)] = {id, 0, 0, 0, 0, 0};
      ++list.Count;
    }
  }
  // The recipe window opened for a value with product `product` chosen.
  TVex_ComChooseForm2& Choose(std::uint16_t value, std::uint16_t product) {
    OpenRecipesForTool(value);
    TVex_ComChooseForm2& w = *ComChooseForm2();
    // Goes through all the rows without stopping, so if a product is listed twice the later row
    // ends up chosen. If it is not listed, nothing is chosen here.
    for (std::int32_t i = 0; i < w.RowCount(); ++i)
      if (w.ProductList[static_cast<std::size_t>(i)] == product) w.ChooseIndex(i);
    return w;
  }

  std::size_t choiceRows = 0;
  std::function<void(std::int32_t)> chosen;
  std::function<void(std::int32_t, std::int32_t)> hovered;
};

TEST_F(CraftingTest, ThePlainCraftSendsItsRecipeNumberClosesAndThrottles) {
  // The first recipe only pushes the wanted one to number 2, which makes the number in the request
  // distinct from a default of 1.
  LoadRecipes({{.product = 99}, {.product = 23001, .ingredients = {{kOre, 2}}, .skills = {{190010, 0}}}});
  Give(kOre, 2);
  Choose(45011, 23001).CraftClick();
  const std::vector<std::string> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  // Code 1b, then the recipe number with its low byte first: 02 00 is 2.
  EXPECT_EQ(sent[0].substr(0, 6), "1b0200");
  EXPECT_EQ(sent[0].substr(14), "0000000000") << "no equipment chosen";
  EXPECT_EQ(ComChooseForm2(), nullptr);
  EXPECT_NE(ComPosTable(), nullptr) << "the table stays with the world";
  // The gap required between two crafts is 1500: at 1499 the click is refused and the window stays
  // open, one later it passes. A refused click does not restart the wait, or the second one would
  // fail too.
  now += 1499;
  Choose(45011, 23001).CraftClick();
  EXPECT_TRUE(TakeSent().empty());
  now += 1;
  ComChooseForm2()->CraftClick();
  EXPECT_EQ(TakeSent().size(), 1u);
}

TEST_F(CraftingTest, RefusalsComeInTheirOrder) {
  LoadRecipes({{.product = 23001, .ingredients = {{kOre, 2}}, .skills = {{190010, 5}}}});
  struct Case {
    const char* what;
    std::function<void()> set;
    const char* craft;
    const char* autoNote;
  };
  // The cases build on each other. The merchant's profession stays set for the second case and is
  // removed in the third, and the ore given in the fourth leaves only the skill missing. The
  // second case shows the two buttons' different order: craft looks at the profession first, auto
  // at the spirit.
  for (const Case& c : {Case{"merchant", [] { CraftLinkSet().ownProfession = [] { return std::uint8_t{12}; }; },
                             "商人,不能使用此指令", "商人,不能使用此指令"},
                        Case{"merchant without spirit", [this] { OwnRole().Shen = 0; }, "商人,不能使用此指令",
                             "(神不足)脑中一片混乱..."},
                        Case{"no ore", [] { CraftLinkSet().ownProfession = nullptr; }, "原料不够", "原料不够"},
                        Case{"no skill", [this] { Give(kOre, 2); }, "技能不足", "技能不足"}}) {
    c.set();
    // Restores the spirit that the second case took away, so the later cases fail for their own
    // reason.
    if (std::string(c.what) != "merchant without spirit") OwnRole().Shen = 100;
    services.Notes.clear();
    TVex_ComChooseForm2& w = Choose(45011, 23001);
    w.CraftClick();
    w.AutoClick();
    EXPECT_EQ(Notes(), (std::vector<std::string>{c.craft, c.autoNote})) << c.what;
    EXPECT_TRUE(TakeSent().empty()) << c.what;
    CloseComChooseForm2();
  }
}

TEST_F(CraftingTest, TheAutoQuestionCountsTheRoundsAndItsAnswerStartsTheSteps) {
  LoadRecipes({{.product = 23001, .ingredients = {{kOre, 2}, {kWood, 1}}, .skills = {{190010, 0}}}});
  Give(kOre, 7);
  Give(kWood, 5);
  TVex_ComChooseForm2& w = Choose(45011, 23001);
  w.RecipeList->ItemIndex = 0;
  w.AutoClick();
  ASSERT_EQ(questions.size(), 1u);
  // The scarcest ingredient decides the rounds: 7 ore at 2 each give 3, 5 wood at 1 each give 5,
  // so 3 are offered.
  EXPECT_EQ(questions[0], "目前身上有3份原料可以合成「木盒」，你是否要系统自动帮你逐一合成？");
  std::vector<std::string> cursors;
  CraftLinkSet().loadCraftCursor = [&](std::string_view file) { cursors.emplace_back(file); };
  answer(true);
  EXPECT_EQ(w.Auto, 1);
  // The answer starts only the first round. The next one waits for the crafting cursor to end.
  EXPECT_EQ(TakeSent().size(), 1u);
  EXPECT_EQ(cursors, (std::vector<std::string>{"cursor\\cur02_02.ani"}));
  // The crafting cursor's end steps again while automatic; a refused step stops it.
  OwnRole().Shen = 0;
  w.CraftCursorEnded();
  EXPECT_EQ(w.Auto, 0);
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(CraftingTest, WithTheMedicineBoxItemItsHerbsCountForTheRecipesThatAllowIt) {
  // Record numbers 1064..1179 and 1185..1195 may draw on the box; record 1063 may not.
  std::vector<RecipeFields> recipes(1062);
  // The 1062 blank recipes before it make this one number 1063 and the next 1064, on either side
  // of the first range's lower edge.
  recipes.push_back({.product = 23002, .ingredients = {{kOre, 2}}, .skills = {{190010, 0}}});
  recipes.push_back({.product = 23001, .ingredients = {{kOre, 2}}, .skills = {{190010, 0}}});
  LoadRecipes(recipes);
  NameItem(23002, 46, "木箱");
  NameItem(58099, 47, "药箱");
  // The ore lies in the medicine box only, none in the bag, so any round counted must come from
  // the box. Three pieces at two a round make one.
  OwnRole().MedicineBox[3] = {kOre, 3};
  const auto autoAsk = [this](std::uint16_t product) {
    // Notes and questions of the previous run are dropped, so each check speaks for one product.
    services.Notes.clear();
    questions.clear();
    TVex_ComChooseForm2& w = Choose(45011, product);
    w.RecipeList->ItemIndex = static_cast<std::int32_t>(w.SelectedIndex);
    w.AutoClick();
    return &w;
  };
  autoAsk(23001);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"原料不够"})) << "without the box item the box counts nothing";
  CloseComChooseForm2();
  Give(58099, 1);
  autoAsk(23002);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"原料不够"})) << "record 1063 may not draw on the box";
  CloseComChooseForm2();
  TVex_ComChooseForm2* w = autoAsk(23001);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], "目前身上有1份原料可以合成「木盒」，你是否要系统自动帮你逐一合成？");
  answer(true);
  const std::vector<std::string> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  // The bytes 28 04, low byte first, are hex 0428, which is 1064.
  EXPECT_EQ(sent[0].substr(0, 6), "1b2804") << "record 1064";
  EXPECT_EQ(w->Auto, 1);
}

TEST_F(CraftingTest, TheOilAnswerChecksTheManualAndUsesItFoundAgainInTheBag) {
  constexpr std::uint16_t kManual = 33550, kArt = 1027;
  NameItem(kManual, 46, "秘笈");
  ItemTable[46].linkedArt = kArt;
  struct Case {
    bool yes, passes;
    bool flagDuringCheck, flagAfter;
    const char* target;  // the use's target value in hex; none: nothing sent
  };
  for (const Case c : {Case{true, true, true, true, "f86e0000"}, Case{true, false, true, false, nullptr},
                       Case{false, true, false, false, "00000000"}, Case{false, false, false, false, nullptr}}) {
    const std::string what = std::string(c.yes ? "yes" : "no") + (c.passes ? ", passes" : ", refused");
    // The bag is rebuilt for each case, with ore in front of the manual so that the manual has to
    // be searched for and not simply taken from the first entry.
    RoleItemList& bag = OwnRole().ItemList(3);
    bag = {};
    bag.Entries[0] = {kOre, 0, 0, 1, 0, 0};
    bag.Entries[1] = {kManual, 5, 2, 1, 0, 0};
    bag.Length = bag.Count = 2;
    bool flag = false, flagDuringCheck = false;
    std::vector<std::uint16_t> checked;
    // With a yes the flag is already up while the requirements are checked, and comes down again
    // if they fail. With a no it is never raised, though the check still runs.
    CraftLinkSet().setUseConfirmFlag = [&flag](bool on) { flag = on; };
    CraftLinkSet().checkUseRequirements = [&](std::uint16_t requirement) {
      checked.push_back(requirement);
      flagDuringCheck = flag;
      return c.passes;
    };
    // Cleared so that a refused case can prove that nothing was remembered.
    CommandForm().RememberedItemId = 0;
    // The question's tags may differ from the bag's entry: the entry is what is used.
    TVex_ComChooseForm2::OilAnswered(c.yes, kManual, 9, 9);
    EXPECT_EQ(checked, std::vector<std::uint16_t>{kArt}) << what;
    EXPECT_EQ(flagDuringCheck, c.flagDuringCheck) << what;
    EXPECT_EQ(flag, c.flagAfter) << what;
    const std::vector<std::string> sent = TakeSent();
    if (c.target == nullptr) {
      EXPECT_TRUE(sent.empty()) << what;
      EXPECT_EQ(CommandForm().RememberedItemId, 0) << what;
      continue;
    }
    ASSERT_EQ(sent.size(), 1u) << what;
    // The item's number 33550 is hex 830e, sent as 0e 83; then come value 5 and sub-value 2 from
    // the bag's entry, not the 9 and 9 of the question.
    EXPECT_EQ(sent[0].substr(0, 14), "0b0e8305000201") << what;
    EXPECT_EQ(sent[0].substr(sent[0].size() - 8), c.target) << what;
    EXPECT_EQ(CommandForm().RememberedItemId, kManual) << what;
    // What is remembered does take the question's tags, unlike the request.
    EXPECT_EQ(CommandForm().RememberedItemValue, 9) << what;
    EXPECT_EQ(CommandForm().RememberedSubValue, 9) << what;
  }
}

TEST_F(CraftingTest, EquipmentProductsOfferTheirBasePieceAndNeverRunAutomatically) {
  LoadRecipes({{.product = 11205, .ingredients = {{kOre, 1}}}, {.product = 11215, .ingredients = {{kOre, 1}}}});
  EXPECT_EQ(EquipmentSetOf(11205, 0), EquipmentBaseSet::A);
  EXPECT_EQ(EquipmentBaseOf(11205, EquipmentBaseSet::A), 11525);
  EXPECT_EQ(EquipmentBaseOf(11215, EquipmentSetOf(11215, 0)), 11205);
  EXPECT_EQ(EquipmentSetOf(11555, 0), EquipmentBaseSet::None);
  // For the same product the second argument decides: 0 finds no set for 11555, 220000 finds set
  // D.
  EXPECT_EQ(EquipmentSetOf(11555, 220000), EquipmentBaseSet::D);
  EXPECT_EQ(EquipmentBaseOf(11555, EquipmentBaseSet::D), 11295);
  EXPECT_EQ(EquipmentSetOf(20533, 0), EquipmentBaseSet::C);
  Give(kOre, 1);
  Give(11525, 2);
  // Opened directly, with the product set by hand, so no row of the recipe list takes part.
  TVex_ComChooseForm2& w = OpenComChooseForm2();
  w.SelectedProduct = 11205;
  w.CraftClick();
  // The click sends nothing yet: it offers the two held pieces of 11525, one row for each.
  EXPECT_EQ(choiceRows, 2u);
  ASSERT_TRUE(chosen);
  // Chosen rows count from 1, so 2 is the last of the two. Hovered rows, in the next test, count
  // from 0.
  chosen(2);
  const std::vector<std::string> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 6), "1b0100");
  // The chosen piece fills the part that is zero for a plain craft: 05 2d is hex 2d05, 11525.
  EXPECT_EQ(sent[0].substr(14), "052d000000");
  w.AutoClick();
  w.SelectedProduct = 11215;
  w.AutoClick();
  EXPECT_EQ(Notes(), (std::vector<std::string>{"此装备无法自动合成", "此装备无法自动合成"}));
}

// The equipment choice's hovered row shows its piece's tooltip at (25, 25); hovering on within
// the same row while the tooltip shows does not build it again.
TEST_F(CraftingTest, TheEquipmentChoiceShowsTheHoveredPiecesTooltip) {
  LoadRecipes({{.product = 11205, .ingredients = {{kOre, 1}}}});
  Give(kOre, 1);
  RoleItemList& bag = OwnRole().ItemList(1);
  // Entered by hand because Give leaves value and sub-value at zero; 7 and 3 show that the tooltip
  // gets the held piece's own fields.
  bag.Entries[static_cast<std::size_t>(bag.Length++)] = {11525, 7, 3, 0, 0, 0};
  ++bag.Count;
  bool shown = false;
  std::vector<std::string> tooltips;
  SetItemInfoVisibleHook([&] { return shown; });
  SetItemInfoHook(
      [&](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::int32_t x, std::int32_t y, std::int32_t price) {
        shown = true;
        tooltips.push_back(std::to_string(id) + " " + std::to_string(value) + " " + std::to_string(sub) + " at " +
                           std::to_string(x) + "," + std::to_string(y) + " price " + std::to_string(price));
      });
  TVex_ComChooseForm2& w = OpenComChooseForm2();
  w.SelectedProduct = 11205;
  w.CraftClick();
  ASSERT_TRUE(hovered);
  // The second argument is the row hovered before, -1 for none. Of the five calls, two build a
  // tooltip: this first one, and the last, after the tooltip was hidden.
  hovered(0, -1);
  hovered(0, 0);  // the same row while its tooltip shows
  hovered(1, 0);  // past the offered pieces
  shown = false;
  hovered(0, 0);
  EXPECT_EQ(tooltips, (std::vector<std::string>{"11525 7 3 at 25,25 price -1", "11525 7 3 at 25,25 price -1"}));
  // Both hooks refer to locals of this test and must be removed before it returns.
  SetItemInfoHook(nullptr);
  SetItemInfoVisibleHook(nullptr);
}

TEST_F(CraftingTest, HallBuildingSendsTheHallRequestAndLateAnswersDoNothing) {
  LoadRecipes({{.product = 49100, .ingredients = {{44156, 5}}}, {.product = 23001, .skills = {{220010, 1}}}});
  TVex_ComChooseForm2& hall = OpenComChooseForm2();
  // With this set the request goes although none of the five 44156 is held.
  hall.NoIngredients = 1;
  hall.SelectedProduct = 49100;
  hall.CraftClick();
  const std::vector<std::string> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 8), "93030100");
  EXPECT_EQ(ComChooseForm2(), nullptr);
  // An advanced product with the talisman held asks first; the window closing answers nothing.
  NameItem(58419, 46, "鬼首明符");
  Give(58419, 1);
  // Moves past the wait of 1500 between crafts, which the hall request could otherwise start.
  now += 5000;
  TVex_ComChooseForm2& advanced = OpenComChooseForm2();
  advanced.SelectedProduct = 23001;
  advanced.CraftClick();
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], "你身上有鬼首明符要使用它吗?");
  EXPECT_NE(ComChooseForm2(), nullptr) << "the window stays open";
  // Closing comes before the answer on purpose: a yes that arrives now must find no window to act
  // for and send nothing.
  CloseComChooseForm2();
  answer(true);
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(CraftingTest, PagingAndTheKindChooser) {
  std::vector<RecipeFields> recipes;
  for (int i = 0; i < 28; ++i) recipes.push_back({.product = static_cast<std::uint16_t>(28063 + i)});
  LoadRecipes(recipes);
  OpenRecipesForTool(45017);
  TVex_ComChooseForm2& w = *ComChooseForm2();
  EXPECT_EQ(w.RowCount(), 28);
  EXPECT_EQ(MenuHandler()->ModalWindow, &w);
  w.PageDown();
  w.PageDown();
  // Pages count from 0 and 28 recipes take two of them, so the second step down stays on page 1,
  // as the second step up stays on page 0.
  EXPECT_EQ(w.Page, 1);
  w.PageUp();
  w.PageUp();
  EXPECT_EQ(w.Page, 0);
  w.CancelClick();
  EXPECT_EQ(ComChooseForm2(), nullptr);
  OpenKindsForTool(45435);
  TVex_ComChooseForm1& kinds = *ComChooseForm1();
  EXPECT_EQ(kinds.KindList->Items.size(), 5u);
  kinds.RowChosen(4);  // "鞋"
  EXPECT_EQ(kinds.Category, 111);
  // Confirming hands the chosen category, not the tool's number, to the recipe window, which keeps
  // it in OpenedFor.
  kinds.OkClick();
  ASSERT_NE(ComChooseForm2(), nullptr);
  EXPECT_EQ(ComChooseForm2()->OpenedFor, 111);
  OpenKindsForTool(44000);
  EXPECT_TRUE(ComChooseForm1()->KindList->Items.empty());
  EXPECT_EQ(ComChooseForm1()->Category, 25) << "an unknown tool keeps the first category";
}

TEST_F(CraftingTest, SpiritAndPracticeEntries) {
  OwnRole().Insight = 16;
  OwnRole().Fortune = 16;  // s = 4
  // With these two values the spirit needed is 26: exactly 26 is enough and 25 is not.
  OwnRole().Shen = 26;
  EXPECT_TRUE(HasEnoughSpirit());
  OwnRole().Shen = 25;
  EXPECT_FALSE(HasEnoughSpirit());
  // An entry of kind 2 for skill 8 at level 100. It lies at index 3, so the lookups below have to
  // search for it.
  OwnRole().Sheet.AdvancedSkills[3] = {2, 8, 100, 0};
  EXPECT_EQ(OwnRole().PracticeSkillLevel(2, 8), 100);
  // Kind 0 finds the skill whatever kind it was stored under, while kind 1 must match and finds
  // none.
  EXPECT_EQ(OwnRole().PracticeSkillLevel(0, 8), 100);
  EXPECT_EQ(OwnRole().IndexOfPracticeSkill(1, 8), Tqe_Role::kNoPracticeSkill);
  // Here 22 and 24 are both satisfied by the entry of kind 2, and 21 is not even at level 1. The
  // level held must reach the one asked: 100 passes for 100, but not for 101.
  EXPECT_TRUE(HasAdvancedSkillLevel(OwnRole(), 22, 8, 100));
  EXPECT_TRUE(HasAdvancedSkillLevel(OwnRole(), 24, 8, 50));
  EXPECT_FALSE(HasAdvancedSkillLevel(OwnRole(), 21, 8, 1));
  EXPECT_FALSE(HasAdvancedSkillLevel(OwnRole(), 2, 8, 101));
}

}  // namespace
}  // namespace xv
