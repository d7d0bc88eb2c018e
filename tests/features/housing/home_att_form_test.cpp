// The home panel: its furniture list from item list 3 with scrolling, the furniture cells'
// clicks in the panel and in a buy-up stall, and command 2022 with its refusals.
#include <gtest/gtest.h>

#include "features/housing/home_att_form.h"
#include "furnishing_fixture.h"
#include "screens/qe_command_form.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

class HomeAttFormTest : public FurnishingTest {
 protected:
  static constexpr std::uint32_t kPlayer = 20077;
  void SetUp() override {
    FurnishingTest::SetUp();
    OwnRole().OwnId = kPlayer;
    Services().ownMapId = [this] { return static_cast<std::int32_t>(Own().MapId); };
    RegisterHomeAttributeCommand();
  }
  void TearDown() override {
    CloseHomeAttForm();
    FurnitureCellPortSet() = {};
    FurnishingTest::TearDown();
  }
  // Item list 3 holds these ids, one slot each.
  void Carry(std::initializer_list<std::uint16_t> ids) {
    RoleItemList& list = OwnRole().ItemList(3);
    list = {};
    for (const std::uint16_t id : ids) list.Entries[static_cast<std::size_t>(list.Length++)] = {id, 7, 1, 1, 0, 0};
    list.Count = list.Length;
  }
  void RunHomeCommand() {
    const CommandAction* action = FindCommandAction(2022);
    ASSERT_NE(action, nullptr);
    Tqe_CommandForm form;
    (*action)(form);
  }
};

TEST(FurnitureKinds, ByItemId) {
  const std::pair<std::uint16_t, int> cases[] = {{49501, 1},  {49503, 8},  {49505, 22}, {49510, 19},
                                                 {49522, 17}, {49500, 0},  {49523, 0},  {0, 0}};
  for (const auto& [id, kind] : cases) EXPECT_EQ(FurnitureKindOfItem(id), kind) << id;
}

TEST_F(HomeAttFormTest, ThirteenItemsScrollThreeRowsAndNoneDoNotScroll) {
  Carry({49501, 49502, 49503, 49504, 49505, 49506, 28007, 49507, 49508, 49509, 49510, 49511, 49512, 49513});
  Tmir_homeAttForm& form = OpenHomeAttForm();
  form.RebuildFurnitureList();
  EXPECT_EQ(form.FurnitureCount, 13);
  EXPECT_EQ(form.RowTotal, 6);
  for (int i = 0; i < 4; ++i) form.ScrollDown();
  EXPECT_EQ(form.FirstRow, 3);
  EXPECT_EQ(form.VerticalThumb->Top, 305);
  form.ScrollUp();
  EXPECT_EQ(form.VerticalThumb->Top, 250 + 55 * 2 / 3);
  form.PageForward();
  EXPECT_EQ(form.Page, 1);
  EXPECT_EQ(form.HorizontalThumb->Left, 293);

  Carry({28007});
  form.FirstRow = 0;
  form.RebuildFurnitureList();
  EXPECT_EQ(form.RowTotal, 2);
  form.ScrollDown();
  EXPECT_EQ(form.FirstRow, 0);
  EXPECT_EQ(form.VerticalThumb->Top, 250);
}

TEST_F(HomeAttFormTest, AFurnitureCellStartsFurnishingAndClosesThePanel) {
  Carry({49503});
  Tmir_homeAttForm& form = OpenHomeAttForm();
  form.RebuildFurnitureList();
  EXPECT_EQ(Home().ItemCellContext, 1);
  EXPECT_EQ(Home().ItemCellEnabled, 1);
  form.Cells[0]->MouseLeftDown({}, 0, 0);
  EXPECT_EQ(HomeAttForm(), nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{"9d01"});
}

TEST_F(HomeAttFormTest, BuyUpStallCellsAnswerVisitorsLeftAndTheOwnersRight) {
  AddParcel(21000, 1, kPlayer, 1);
  Home().SelectHouseOfScene();
  Home().ItemCellContext = 2;
  Home().ItemCellEnabled = 1;
  FurnitureCellPortSet().stallEntry = [](int index) {
    StallCellEntry e;
    if (index == 3) e = {45001, 2, 0, 50, Bytes("ore"), 4, 200, 7};
    return std::optional<StallCellEntry>(e);
  };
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

  Home().House.OwnerId = 1;
  cell.MouseRightDown({}, 0, 0);
  EXPECT_EQ(Notes().back(), "你不是收购摊主人 无法点选此栏位右键");
  cell.MouseLeftDown({}, 0, 0);
  EXPECT_EQ(Home().ConfirmKind, 3);
  EXPECT_EQ(Home().StallItemName, "ore");
  Tmir_FurnitureItemImage empty(0, 0);
  CloseHousingConfirm();
  empty.MouseLeftDown({}, 0, 0);
  EXPECT_EQ(HousingConfirmForm(), nullptr) << "an empty entry opens nothing";
}

TEST_F(HomeAttFormTest, HomeCommandRefusals) {
  StandOn(21000);
  RunHomeCommand();
  AddParcel(21000, 1, 5, 1).TenantId = 6;
  StandOn(23001);
  RunHomeCommand();
  Home().Parcels.back().TenantId = 0;
  RunHomeCommand();
  EXPECT_EQ(Notes(), (std::vector<std::string>{"目前你不在家里面或没有任何房子 无法使用此指令",
                                               "此屋已出租...你不是租贷人 无法使用此指令", "你不是屋主 无法使用此指令"}));
  EXPECT_EQ(HomeAttForm(), nullptr);
  Home().Parcels.back().OwnerId = kPlayer;
  RunHomeCommand();
  ASSERT_NE(HomeAttForm(), nullptr);
  EXPECT_EQ(MenuHandler()->ModalWindow, HomeAttForm());
  Frame();
}

}  // namespace
}  // namespace xv::test
