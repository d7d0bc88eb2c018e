// The recipe table (records, index, description lines) and the listings by tool.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/item_table.h"
#include "features/rooms/recipe_listing.h"
#include "platform/code_page.h"
#include "resources/resource_root.h"
#include "support/common/temp_dir.h"
#include "support/core/recording_message_box.h"
#include "rooms_test_support.h"

namespace xv {
namespace {

using fixture::RecipeFields;

// Recipe text is held in GBK; converting it here lets the expectations stand as plain UTF-8
// literals.
std::vector<std::string> Utf8(const std::vector<Bytes>& lines) {
  std::vector<std::string> out;
  for (const Bytes& line : lines) out.push_back(platform::GbkToUtf8(line));
  return out;
}

// Drops the row text but keeps the row order, so comparing the result with a list also checks the
// order in which products were listed. A product listed twice shows up twice.
std::vector<std::uint16_t> Products(const RecipeListing& listing) {
  std::vector<std::uint16_t> out;
  for (const auto& [text, product] : listing.rows) out.push_back(product);
  return out;
}

// Three materials get a name in item table records 41 to 43 before each test. This class leaves
// other ingredient ids unnamed, which the description test uses with 44003.
class RecipesTest : public test::RoomsTest {
 protected:
  void SetUp() override {
    RoomsTest::SetUp();
    NameItem(44001, 41, "铁矿");
    NameItem(44002, 42, "木头");
    NameItem(44156, 43, "松木");
  }
  // A context whose player meets each skill requirement. The other fields keep their defaults, so
  // a listing that depends on the held tool, the map, the event phase or practice needs them set
  // by its test.
  RecipeListingContext Qualified() {
    RecipeListingContext c;
    c.hasSkillLevel = [](int, int, int) { return true; };
    return c;
  }
};

// Record numbers start at 1. Product 100 stands in records 1 and 3, and the index keeps 3. Record
// 2 is empty yet takes up its number, so product 300 is found at 4 and not at 3.
TEST_F(RecipesTest, TheIndexPointsToTheLaterRecordAndEmptyRecordsStillCount) {
  TVex_ComPos& table = LoadRecipes({{.product = 100}, {.product = 0}, {.product = 100, .level = 7}, {.product = 300}});
  EXPECT_EQ(table.Count, 4);
  EXPECT_EQ(table.RecordNumberOf(100), 3);
  EXPECT_EQ(table.RecordAt(3).Level, 7);
  EXPECT_EQ(table.RecordNumberOf(300), 4);
  // Product 0 marks an empty record, and 0 is also the answer for a product not found, so record 2
  // must not make product 0 resolve to 2.
  EXPECT_EQ(table.RecordNumberOf(0), 0);
  EXPECT_EQ(table.RecordAt(TVex_ComPos::kRoom).Product, 0) << "slots past the count are empty records";
  EXPECT_THROW(table.RecordAt(0), RangeError);
  EXPECT_THROW(table.RecordAt(TVex_ComPos::kRoom + 1), RangeError);
  // Loading no bytes must also wipe the index, or product 100 would still point to a record past
  // the count.
  table.LoadFromBytes("");
  EXPECT_EQ(table.Count, 0);
  EXPECT_EQ(table.RecordNumberOf(100), 0);
}

TEST(RecipeFileTest, TheProgramFoldersFileElseTheOneTheMigrationMovedIntoTheResourceRoot) {
  test::TempDir dir;
  std::filesystem::create_directories(dir.path() / "zoraz");
  ResolveResourceRoot((dir.path() / "zoraz").string());
  dir.Write("share/dat/cmpnent.dat", fixture::RecipeFileBytes({{.product = 7}, {.product = 8}}));
  TVex_ComPos table;
  table.LoadFromFile();
  EXPECT_EQ(table.Count, 2);
  EXPECT_EQ(table.RecordNumberOf(8), 2);
  // Both files exist from here on. Count 1 and product 9 show that the program folder's file wins
  // and that a second load replaces the records of the first.
  dir.Write("zoraz/dat/cmpnent.dat", fixture::RecipeFileBytes({{.product = 9}}));
  table.LoadFromFile();
  EXPECT_EQ(table.Count, 1);
  EXPECT_EQ(table.RecordNumberOf(9), 1);
  // Neither folder holds it: the message box names the program folder's file, the table is empty.
  std::filesystem::remove(dir.path() / "zoraz/dat/cmpnent.dat");
  std::filesystem::remove(dir.path() / "share/dat/cmpnent.dat");
  // Must exist before the load, which reports the missing file through a message box.
  test::RecordingMessageBox box;
  table.LoadFromFile();
  EXPECT_EQ(table.Count, 0);
  EXPECT_EQ(table.RecordNumberOf(9), 0);
  EXPECT_EQ(box.texts, (std::vector<std::string>{ProgramFolder() + "dat\\cmpnent.dat not found!"}));
  // The resolved roots are global and point into the temporary directory, which goes away with
  // this test.
  ResetResourceRootsForTests();
}

// Product numbers equal record numbers here. Of the 17,003 records the last three are dropped, and
// so are the four stray bytes of the tail: product 17,000 is found at record 17,000 and product
// 17,001 gives 0.
TEST_F(RecipesTest, AFileLargerThanTheAreaKeeps17000Records) {
  Bytes file;
  for (int n = 0; n < TVex_ComPos::kRoom + 3; ++n) file += fixture::RecipeRecordBytes({.product = static_cast<std::uint16_t>(n + 1)});
  TVex_ComPos& table = RecipeTable();
  table.LoadFromBytes(file + "tail");
  EXPECT_EQ(table.Count, TVex_ComPos::kRoom);
  EXPECT_EQ(table.RecordNumberOf(TVex_ComPos::kRoom), TVex_ComPos::kRoom);
  EXPECT_EQ(table.RecordNumberOf(TVex_ComPos::kRoom + 1), 0);
}

TEST_F(RecipesTest, DescriptionLinesNameIngredientsSkillsAndRank) {
  // The first recipe has ingredients and a skill, the second a rank without a group, the third
  // skills and a rank without ingredients. A section with nothing to show is left out whole, and
  // further entries of a section are indented under its first.
  LoadRecipes({{.product = 500, .ingredients = {{44001, 2}, {44002, 1}}, .level = 3, .skills = {{190050, 20}}},
               {.product = 49100, .ingredients = {{44156, 5}, {44003, 1}}, .level = 1, .group = 0, .rank = 4},
               {.product = 501, .level = 2, .skills = {{210010, 30}, {100081, 5}}, .group = 27001, .rank = 3}});
  EXPECT_EQ(Utf8(RecipeLines(RecipeTable(), 500)),
            (std::vector<std::string>{"3 级", "需要原料: 铁矿x2", "          木头x1", "需要技能: 采矿 20"}));
  // Hall-building recipes name material codes; a group of 0 shows no rank.
  EXPECT_EQ(Utf8(RecipeLines(RecipeTable(), 49100)),
            (std::vector<std::string>{"1 级", "需要原料: 木材x5", "          材料44003x1"}));
  // Rank 3 is shown because group 27001 is set; the recipe before has rank 4 with group 0 and
  // shows none.
  EXPECT_EQ(Utf8(RecipeLines(RecipeTable(), 501)),
            (std::vector<std::string>{"2 级", "需要技能: 进阶工匠(日)30", "          基本毒术 5", "组织位阶: 3"}));
  // A product without a recipe gives no lines at all, not even the level line.
  EXPECT_TRUE(RecipeLines(RecipeTable(), 999).empty());
}

// In the six-digit ids from 190000 up, the first two digits choose the tier and (id % 10000) / 10
// the craft: 230050 gives 23 and 5, mining in the star branch. 21 to 23 stay tiers of their own
// because they name a branch, while 20 and 24 both come out as 2. 190110 gives craft 11, which has
// no name, so its number is printed.
TEST_F(RecipesTest, SkillIdsNameTheirTierAndBranch) {
  struct Case {
    std::int32_t id;
    std::uint8_t tier;
    const char* text;
  };
  // 1905 and 100091 are outside that scheme and have tier 0. A text ending in a branch bracket
  // takes the level without a space.
  for (const Case& c : {Case{1905, 0, "回春妙手 9"}, Case{100091, 0, "基本医术 9"}, Case{190100, 1, "厨师 9"},
                        Case{200000, 2, "进阶伐木 9"}, Case{220020, 22, "进阶织布(月)9"}, Case{230050, 23, "进阶采矿(星)9"},
                        Case{240090, 2, "进阶捕鱼 9"}, Case{250030, 3, "三阶裁缝 9"}, Case{190110, 1, "技能11 9"}}) {
    EXPECT_EQ(SkillTierOfId(c.id), c.tier) << c.id;
    EXPECT_EQ(platform::GbkToUtf8(SkillLineText(c.id, 9)), c.text) << c.id;
  }
}

// Tool 45205 takes products above 59100 and below 59131. Both ends are in the table to prove they
// are excluded, next to 59101 and 59130, which are the first and last inside.
TEST_F(RecipesTest, AForgeToolListsItsOpenIntervalOfQualifiedRecipes) {
  std::vector<RecipeFields> recipes;
  for (std::uint16_t p : {59100, 59101, 59130, 59131, 61101})
    recipes.push_back({.product = p, .ingredients = {{44001, 1}}, .skills = {{200050, 1}}});
  recipes.push_back({.product = 59120, .ingredients = {{44001, 1}}, .group = 5});  // not an ordinary recipe
  recipes.push_back({.product = 59121});                                            // no ingredient
  LoadRecipes(recipes);
  const RecipeListing listing = ListRecipes(RecipeTable(), 45205, Qualified());
  EXPECT_EQ(Products(listing), (std::vector<std::uint16_t>{59101, 59130}));
  EXPECT_EQ(listing.cursorFile, "cursor\\cur09_02.ani");
  // A default context grants no skill, so the same table lists nothing.
  RecipeListingContext unqualified;
  EXPECT_TRUE(ListRecipes(RecipeTable(), 45205, unqualified).rows.empty());
}

// Below, d is the product less 11000, so 11601 gives 601. The held tool decides which bands of d
// are listed: 250 and 550 need the smith's tool, 601 the tailor's, 850 and 950 come with both, and
// 450 with neither.
TEST_F(RecipesTest, KindCodesFollowTheMappedToolAndRingsTheirOwnBands) {
  std::vector<RecipeFields> recipes;
  for (std::uint16_t p : {11250, 11450, 11550, 11601, 11850, 11950})
    recipes.push_back({.product = p, .ingredients = {{44001, 1}}, .skills = {{200050, 1}}});
  LoadRecipes(recipes);
  RecipeListingContext c = Qualified();
  c.currentToolId = 45343;  // a smith's hammer that counts as 45236 (t = 0)
  const RecipeListing smith = ListRecipes(RecipeTable(), 11, c);
  EXPECT_EQ(Products(smith), (std::vector<std::uint16_t>{11250, 11550, 11850, 11950}));
  EXPECT_EQ(smith.cursorFile, "cursor\\cur11_02.ani");
  c.currentToolId = 45231;  // a tailor's (t = 1): 600 < d < 700 or d > 800
  EXPECT_EQ(Products(ListRecipes(RecipeTable(), 11, c)), (std::vector<std::uint16_t>{11601, 11850, 11950}));
}

// Product 2 comes before product 1 although its record is later, because the groups are searched
// one after another. Product 3 shares group 25003 but asks for a skill and is left out; product 5
// is a third hundred up, past the zone's two.
TEST_F(RecipesTest, TheZoneListingAddsTheZonesGroupsAfterItsOwnCode) {
  LoadRecipes({{.product = 1, .ingredients = {{44001, 1}}, .group = 25103 + 100},
               {.product = 2, .ingredients = {{44001, 1}}, .group = 25003},
               {.product = 3, .ingredients = {{44001, 1}}, .skills = {{200010, 1}}, .group = 25003},
               {.product = 4, .ingredients = {{44001, 1}}, .group = 25103 + 200},
               {.product = 5, .ingredients = {{44001, 1}}, .group = 25103 + 300}});
  RecipeListingContext c;
  c.mapId = 9607;  // zone 7 - 5 = 2
  c.zoneEntry = [](int zone) { return zone == 2 ? std::pair<std::uint8_t, std::uint8_t>{10, 2} : std::pair<std::uint8_t, std::uint8_t>{}; };
  // 161 lists as 95: its own group 25003, then 25000 + 10 x 10 + 3 plus 100 x 1..2.
  EXPECT_EQ(Products(ListRecipes(RecipeTable(), 161, c)), (std::vector<std::uint16_t>{2, 1, 4}));
  c.mapId = 9620;  // zone 20 - 5 = 15: no zone goods
  EXPECT_EQ(Products(ListRecipes(RecipeTable(), 161, c)), (std::vector<std::uint16_t>{2}));
}

TEST_F(RecipesTest, EventPracticeAndFixedListingsAndTheLimits) {
  std::vector<RecipeFields> recipes;
  for (int o = 0; o < 30; ++o)
    if (o != 5)  // a practice product without a recipe is left out
      recipes.push_back({.product = static_cast<std::uint16_t>(61262 + o), .skills = {{210080, static_cast<std::uint16_t>(o * 3)}}});
  recipes.push_back({.product = 63602});
  for (int p = 28063; p <= 28098; ++p) recipes.push_back({.product = static_cast<std::uint16_t>(p)});
  for (int i = 0; i < 300; ++i) recipes.push_back({.product = static_cast<std::uint16_t>(29008 + i % 9)});
  LoadRecipes(recipes);
  RecipeListingContext c;
  c.eventPhase = 2;
  EXPECT_TRUE(ListRecipes(RecipeTable(), 41265, c).rows.empty());
  c.eventPhase = 4;
  EXPECT_EQ(Products(ListRecipes(RecipeTable(), 41262, c)), (std::vector<std::uint16_t>{63602}));
  // Skill 210080 reads as branch 1, craft 8, so this player has level 40 in the skill that the
  // practice recipes ask for.
  c.practiceSkillLevel = [](int branch, int number) { return branch == 1 && number == 8 ? 40 : 0; };
  const std::vector<std::uint16_t> practised = Products(ListRecipes(RecipeTable(), 61262, c));
  EXPECT_EQ(practised.size(), 13u);  // levels 0..39 in steps of 3, without the sixth
  // The listed offsets are 0, 1, 2, 3, 4, 6 and on to 13 (level 39); offset 14 would need 42.
  // Index 5 is therefore offset 6, or 61268.
  EXPECT_EQ(practised[5], 61268);
  const RecipeListing coal = ListRecipes(RecipeTable(), 42001, c);
  EXPECT_EQ(coal.rows.size(), 7u);
  EXPECT_EQ(platform::GbkToUtf8(coal.rows[6].first), "千年桃花木炭");
  EXPECT_EQ(coal.workToolKind, 1);
  // 300 records share nine products, 29008 to 29016, and the listing stops at its room.
  EXPECT_EQ(ListRecipes(RecipeTable(), 45017, c).rows.size(), RecipeListing::kRoom);
  // A tool with no listing leaves the cursor file unset, not an empty name.
  const RecipeListing none = ListRecipes(RecipeTable(), 44000, c);
  EXPECT_TRUE(none.rows.empty());
  EXPECT_FALSE(none.cursorFile.has_value());
}

TEST_F(RecipesTest, ListableRecordsKeepTheirSkillKindAndTier) {
  // Builds a record with one ingredient and one skill at level 1; ingredient 0 leaves the recipe
  // without materials.
  const auto record = [](std::int32_t skill, std::uint16_t ingredient) {
    RecipeRecord r;
    r.Product = 23001;
    r.Ingredients[0] = {ingredient, ingredient != 0 ? 1 : 0};
    r.Skills[0] = {skill, 1};
    return r;
  };
  // 200060 reads as tier 2 and craft 6, the highest tier this tool takes. The next two each change
  // one of these.
  EXPECT_TRUE(IsListable(41001, record(200060, 44001)));
  EXPECT_FALSE(IsListable(41001, record(200050, 44001)));  // k 5, not 6
  EXPECT_FALSE(IsListable(41001, record(210060, 44001)));  // tier 21 above 2
  EXPECT_TRUE(IsListable(45011, record(190010, 44001)));
  EXPECT_FALSE(IsListable(45011, record(200010, 44001)));  // tier 2 above 1
  EXPECT_FALSE(IsListable(45011, record(190010, 0)));     // neither a kind product nor plain
  EXPECT_TRUE(ProductMatchesKind(45024, 24001));
  EXPECT_FALSE(ProductMatchesKind(12, 11001));
}

}  // namespace
}  // namespace xv
