// The home panel: its furniture list from item list 3 with scrolling, the furniture cells'
// clicks in the panel and in a buy-up stall, and command 2022 with its refusals.
#include <gtest/gtest.h>

#include "features/housing/home_att_form.h"
#include "furnishing_fixture.h"
#include "support/ui/menu_archive_writer.h"
#include "screens/qe_command_form.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

// Runs as player 20077, the id that the ownership checks of the stall and of command 2022 compare
// with. SetUp registers the home command so that RunHomeCommand can look it up, and TearDown
// closes the panel while the base fixture is still standing.
class HomeAttFormTest : public FurnishingTest {
 protected:
  static constexpr std::uint32_t kPlayer = 20077;
  void SetUp() override {
    FurnishingTest::SetUp();
    OwnRole().OwnId = kPlayer;
    // The map id is read when the service is called, not when it is installed, so a map change
    // made later in a test is seen.
    Services().ownMapId = [this] { return static_cast<std::int32_t>(Own().MapId); };
    RegisterHomeAttributeCommand();
  }
  void TearDown() override {
    CloseHomeAttForm();
    // The port set outlives a test, and the stall test puts a lambda in it; clearing it keeps that
    // lambda from answering cells in the next test.
    FurnitureCellPortSet() = {};
    FurnishingTest::TearDown();
  }
  // Item list 3 holds these ids, one slot each.
  void Carry(std::initializer_list<std::uint16_t> ids) {
    RoleItemList& list = OwnRole().ItemList(3);
    list = {};
    // Length serves as the write index: each id goes into the entry it points to, then it moves on
    // by one. Count takes the final value afterwards, so the two agree.
    for (const std::uint16_t id : ids) list.Entries[static_cast<std::size_t>(list.Length++)] = {id, 7, 1, 1, 0, 0};
    list.Count = list.Length;
  }
  void RunHomeCommand() {
    const CommandAction* action = FindCommandAction(2022);
    // A failed ASSERT leaves only this helper; the calling test runs on and fails at its own
    // checks.
    ASSERT_NE(action, nullptr);
    Tqe_CommandForm form;
    (*action)(form);
  }
};

TEST(FurnitureKinds, ByItemId) {
  // 49500 and 49523 lie just outside the ids that have a kind, and like id 0 they give kind 0.
  const std::pair<std::uint16_t, int> cases[] = {{49501, 1},  {49503, 8},  {49505, 22}, {49510, 19},
                                                 {49522, 17}, {49500, 0},  {49523, 0},  {0, 0}};
  for (const auto& [id, kind] : cases) EXPECT_EQ(FurnitureKindOfItem(id), kind) << id;
}

TEST_F(HomeAttFormTest, ThirteenItemsScrollThreeRowsAndNoneDoNotScroll) {
  // Fourteen ids, but 28007 in the middle is no furniture, so thirteen are counted.
  Carry({49501, 49502, 49503, 49504, 49505, 49506, 28007, 49507, 49508, 49509, 49510, 49511, 49512, 49513});
  Tmir_homeAttForm& form = OpenHomeAttForm();
  form.RebuildFurnitureList();
  EXPECT_EQ(form.FurnitureCount, 13);
  EXPECT_EQ(form.RowTotal, 6);
  // Four steps are asked for and only three are made: the first row stops at 3, which puts the
  // thumb at 250 + 55 * 3 / 3 = 305.
  for (int i = 0; i < 4; ++i) form.ScrollDown();
  EXPECT_EQ(form.FirstRow, 3);
  EXPECT_EQ(form.VerticalThumb->Top, 305);
  form.ScrollUp();
  // Back on row 2 the integer division gives 110 / 3 = 36, so the thumb stands at 286.
  EXPECT_EQ(form.VerticalThumb->Top, 250 + 55 * 2 / 3);
  form.PageForward();
  EXPECT_EQ(form.Page, 1);
  EXPECT_EQ(form.HorizontalThumb->Left, 293);

  Carry({28007});
  // Set back by hand, since the row reached above would otherwise carry over into the empty list.
  form.FirstRow = 0;
  form.RebuildFurnitureList();
  EXPECT_EQ(form.RowTotal, 2);
  // With no furniture the row total is 2 and there is nowhere to scroll, so the row stays 0 and
  // the thumb stays at the top of its track.
  form.ScrollDown();
  EXPECT_EQ(form.FirstRow, 0);
  EXPECT_EQ(form.VerticalThumb->Top, 250);
}

TEST_F(HomeAttFormTest, AFurnitureCellStartsFurnishingAndClosesThePanel) {
  Carry({49503});
  Tmir_homeAttForm& form = OpenHomeAttForm();
  form.RebuildFurnitureList();
  // Context 1 with cells enabled is the state the panel leaves for its cells; the click below
  // depends on it. The stall test sets context 2 instead.
  EXPECT_EQ(Home().ItemCellContext, 1);
  EXPECT_EQ(Home().ItemCellEnabled, 1);
  // The click closes the panel, so the form reference must not be used after this line.
  form.Cells[0]->MouseLeftDown({}, 0, 0);
  EXPECT_EQ(HomeAttForm(), nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{"9d01"});
}

TEST_F(HomeAttFormTest, BuyUpStallCellsAnswerVisitorsLeftAndTheOwnersRight) {
  AddParcel(21000, 1, kPlayer, 1);
  Home().SelectHouseOfScene();
  // No panel is open here to set the cell state, so the test sets the stall context and enables
  // the cells itself.
  Home().ItemCellContext = 2;
  Home().ItemCellEnabled = 1;
  FurnitureCellPortSet().stallEntry = [](int index) {
    StallCellEntry e;
    // Only index 3 holds an order. The other indices return a present but default entry, which is
    // how the last check gets an empty cell and not a missing answer.
    if (index == 3) e = {45001, 2, 0, 50, Bytes("ore"), 4, 200, 7};
    return std::optional<StallCellEntry>(e);
  };
  // Position (1, 1) asks the port for index 3, the one filled entry.
  Tmir_FurnitureItemImage cell(1, 1);
  cell.MouseLeftDown({}, 0, 0);
  EXPECT_EQ(Notes(), std::vector<std::string>{"你是收购摊主人 无法点选此栏位左键"});
  cell.MouseRightDown({}, 0, 0);
  EXPECT_EQ(Home().ConfirmKind, 4);
  EXPECT_EQ(Home().StallSlot, 7) << "the order number, not the cell";
  EXPECT_EQ(Home().StallItemId, 45001);
  EXPECT_EQ(Home().BuyUpKindToCancel, 45001) << "the kind answer 19 clears";
  EXPECT_EQ(Home().StallTotal, 200);
  EXPECT_NE(HousingConfirmForm(), nullptr);
  CloseHousingConfirm();

  // Another owner id turns the same player into a visitor, and the two buttons swap roles: right
  // is now refused and left opens the confirmation, with kind 3 where the owner got 4.
  Home().House.OwnerId = 1;
  cell.MouseRightDown({}, 0, 0);
  EXPECT_EQ(Notes().back(), "你不是收购摊主人 无法点选此栏位右键");
  cell.MouseLeftDown({}, 0, 0);
  EXPECT_EQ(Home().ConfirmKind, 3);
  EXPECT_EQ(Home().StallItemName, "ore");
  Tmir_FurnitureItemImage empty(0, 0);
  // The visitor's click left a confirmation open; it has to go first, or the null check below
  // would find that one.
  CloseHousingConfirm();
  empty.MouseLeftDown({}, 0, 0);
  EXPECT_EQ(HousingConfirmForm(), nullptr) << "an empty entry opens nothing";
}

TEST_F(HomeAttFormTest, HomeCommandRefusals) {
  // No parcel is listed yet, so the first refusal is about having no house here.
  StandOn(21000);
  RunHomeCommand();
  // The player is neither owner 5 nor tenant 6. While a tenant is set, the refusal speaks of the
  // tenant; once the tenant is cleared, the same house gives the owner's refusal.
  AddParcel(21000, 1, 5, 1).TenantId = 6;
  StandOn(23001);
  RunHomeCommand();
  Home().Parcels.back().TenantId = 0;
  RunHomeCommand();
  EXPECT_EQ(Notes(), (std::vector<std::string>{"目前你不在家里面或没有任何房子 无法使用此指令",
                                               "此屋已出租...你不是租贷人 无法使用此指令", "你不是屋主 无法使用此指令"}));
  EXPECT_EQ(HomeAttForm(), nullptr);
  // As owner of an unlet house the player passes the checks, and the panel opens as the modal
  // window.
  Home().Parcels.back().OwnerId = kPlayer;
  RunHomeCommand();
  ASSERT_NE(HomeAttForm(), nullptr);
  EXPECT_EQ(MenuHandler()->ModalWindow, HomeAttForm());
  Frame();
}


// Every button of the panel shows one frame of its two-frame picture strip, as wide as the
// button: before, all were 60 wide, so the narrow ones showed their pressed frame beside the
// normal one (each button drawn twice) and the wide ones half of it.
class HomePanelDrawingTest : public HomeAttFormTest {
 protected:
  // Above every pixel of the seeded background.
  static constexpr std::uint16_t kShown = 0xF800, kPressed = 0xFFE0;
  // The constructor runs before SetUp, so the pictures are already listed when the base fixture
  // sets up.
  HomePanelDrawingTest() {
    menuPictures.push_back({"pad001", SeededMenuPicture(535, 421, 3)});
    const std::pair<const char*, std::pair<int, int>> strips[] = {
        {"home01", {48, 20}}, {"home02", {48, 20}}, {"home03", {48, 20}}, {"home04", {48, 20}}, {"home06", {48, 20}},
        {"home08", {48, 20}}, {"Market14", {48, 20}}, {"Market15", {48, 20}}, {"home09", {48, 20}},
        {"cls002", {16, 16}}, {"pad002", {16, 20}}, {"pad003", {16, 20}}, {"pad004", {21, 18}}, {"pad005", {21, 18}}};
    for (const auto& [name, size] : strips) {
      const auto [w, h] = size;
      // A strip is two frames wide: it is filled with the normal colour, then the right half of
      // each row, from x = w to 2w - 1, is overwritten with the pressed colour.
      std::vector<std::uint16_t> pixels(static_cast<std::size_t>(2 * w * h), kShown);
      for (int y = 0; y < h; ++y)
        for (int x = w; x < 2 * w; ++x) pixels[static_cast<std::size_t>(y * 2 * w + x)] = kPressed;
      menuPictures.push_back({name, MenuPictureEntry(2 * w, h, pixels)});
      // The same strip is also stored under the name with an s added.
      menuPictures.push_back({std::string(name) + "s", MenuPictureEntry(2 * w, h, pixels)});
    }
  }
};

TEST_F(HomePanelDrawingTest, EachButtonShowsOneFrameOfItsPicture) {
  Tmir_homeAttForm& form = OpenHomeAttForm();
  Frame();
  const Tqe_PlainPic& canvas = toolkit->canvas();
  int shown = 0, pressed = 0;
  for (std::int32_t y = form.Top; y < form.Top + form.Height; ++y)
    for (std::int32_t x = form.Left; x < form.Left + form.Width; ++x) {
      // Each comparison adds 0 or 1, so the two sums count pixels of exactly these colours within
      // the panel's rectangle.
      shown += canvas.Pixel(x, y) == kShown;
      pressed += canvas.Pixel(x, y) == kPressed;
    }
  // One pixel of the pressed colour would mean that a button reaches into its second frame.
  EXPECT_EQ(pressed, 0);
  // Eight command buttons of 48 x 20, the close button, two row and two page buttons.
  EXPECT_EQ(shown, 8 * 48 * 20 + 16 * 16 + 2 * 16 * 20 + 2 * 21 * 18);
}

}  // namespace
}  // namespace xv::test
