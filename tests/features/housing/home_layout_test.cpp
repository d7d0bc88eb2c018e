// The furniture layout store: floor and edited layouts, the saved copy, committing, the reload
// list, the shown flags, and the furniture's clicks from the owner's and the visitor's side.
#include <gtest/gtest.h>

#include "housing_fixture.h"

namespace xv::test {
namespace {

// The fixture works on layout slot 2 and gives the own character an id outside 71..400, because a
// staff id would make the furniture clicks below do nothing.
class HomeLayoutTest : public HousingTest {
 protected:
  // Ids 71..400 are the staff's, who use no furniture.
  static constexpr std::uint32_t kPlayer = 20077;
  void SetUp() override {
    HousingTest::SetUp();
    Store().SelectSlot(2);
    OwnRole().OwnId = kPlayer;
  }
  // The own character stands in a house of the sample village whose owner is `owner`.
  void StandInHouse(std::uint32_t owner, std::uint32_t tenant = 0) {
    // A tenant of 0 leaves the house unlet. The parcel and the scene's map id are both set before
    // SelectHouseOfScene, which picks the house the character stands in.
    AddParcel(21000, 1, owner, 1).TenantId = tenant;
    Scene().MapId = 23001;
    Home().SelectHouseOfScene();
  }
};

TEST_F(HomeLayoutTest, FloorRecordsTakeTheFirstFreeIndexAndAFullFloorTakesNone) {
  EXPECT_EQ(Store().AddFloorRecord(5, 20, 20, 1, 1, 1), 0);
  EXPECT_EQ(Store().AddFloorRecord(6, 21, 20, 1, 1, 1), 1);
  EXPECT_EQ(Store().FloorCount(2), 2);
  // Two records are already stored, so the loop adds 118 more and reaches the limit of 120
  // exactly.
  for (int i = 2; i < TROV_KBuildingNPC::kRecords; ++i) Store().AddFloorRecord(7, 1, 1, 1, 1, 1);
  // A full floor stores nothing, and no other furniture answers for the lost one.
  EXPECT_EQ(Store().AddFloorRecord(8, 1, 1, 1, 1, 1), TROV_KBuildingNPC::kNone);
  EXPECT_EQ(Store().FloorRecord(0).Part, 5);
  EXPECT_EQ(Store().FloorCount(2), 120);
  EXPECT_THROW(Store().SelectSlot(120), RangeError);
}

TEST_F(HomeLayoutTest, EditRecordsReuseRemovedIndicesAndRefuseThe121st) {
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Store().AddEditRecord(9 + i, i, i, 1, 1), i);
  // The count is set by hand; the 0 after index 5 is removed shows that taking away part 18 also
  // takes the buy-up stall out of the drawer's count.
  Drawer().BuyUpStalls = 1;
  Store().AddEditRecord(18, 9, 9, 1, 1);
  Store().RemoveEditRecord(5);
  EXPECT_EQ(Drawer().BuyUpStalls, 0);
  // This leaves indices 0, 1, 2 and 4 in use. The next record must go into the gap at 3, not
  // behind the last one.
  Store().RemoveEditRecord(3);
  EXPECT_EQ(Store().EditCount(), 4);
  EXPECT_EQ(Store().AddEditRecord(70, 4, 4, 2, 2), 3);
  EXPECT_EQ(Store().EditLayout()[3].Blocks, 0);  // a rug
  EXPECT_EQ(Store().EditLayout()[0].Blocks, 1);
  // EditCount is read once, when i starts at 5, so 115 records are added and the layout holds 120.
  // The extra one gets kNone and the single notice.
  for (int i = Store().EditCount(); i < TROV_KBuildingNPC::kRecords; ++i) Store().AddEditRecord(1, 1, 1, 1, 1);
  EXPECT_EQ(Store().AddEditRecord(1, 1, 1, 1, 1), TROV_KBuildingNPC::kNone);
  EXPECT_EQ(Notes(), std::vector<std::string>{"布置物不能超过120件物品"});
}

TEST_F(HomeLayoutTest, SwappingTwiceRestoresTheEditedLayout) {
  Store().AddEditRecord(25, 20, 20, 2, 2);
  Store().BackupLayout();
  Store().AddEditRecord(30, 22, 22, 1, 1);
  // The saved copy holds only part 25, so after the swap the edited layout has one record and part
  // 30 waits in the saved one.
  Store().SwapEditAndSaved();
  EXPECT_EQ(Store().EditCount(), 1);
  EXPECT_EQ(Store().EditLayout()[1].Part, 0);
  Store().SwapEditAndSaved();
  EXPECT_EQ(Store().EditCount(), 2);
  EXPECT_EQ(Store().EditLayout()[1].Part, 30);
  // An empty index 1 here proves that the layouts are exchanged and not copied over each other.
  EXPECT_EQ(Store().SavedLayout()[1].Part, 0);
}

TEST_F(HomeLayoutTest, CommittingCopiesEveryFieldAtTheSameIndices) {
  Store().AddFloorRecord(1, 1, 1, 1, 1, 1);
  // Committing replaces the floor instead of adding to it: an empty edited layout wipes the record
  // placed before.
  Store().CommitEditLayout();
  EXPECT_EQ(Store().FloorCount(2), 0);
  EXPECT_EQ(Store().FloorRecord(0).Part, 0);

  for (int i = 0; i < 6; ++i) Store().AddEditRecord(25 + i, 20 + i, 20, 2, 3);
  // Only indices 0 and 5 remain. They must keep these indices on the floor, with part 30 still at
  // 5.
  for (int i : {1, 2, 3, 4}) Store().RemoveEditRecord(i);
  Store().CommitEditLayout();
  EXPECT_EQ(Store().FloorCount(2), 2);
  EXPECT_EQ(Store().FloorRecord(0).Part, 25);
  EXPECT_EQ(Store().FloorRecord(5).Part, 30);
  EXPECT_EQ(Store().FloorRecord(5).Blocks, 1);
  EXPECT_EQ(Store().FloorRecord(5).Width, 2);
  EXPECT_EQ(Store().FloorRecord(5).Depth, 3);
  // The committed bed blocks at once.
  Drawer().Rect = {10, 10, 40, 40};
  // The cell tested next is the position of record 5, column 25 and row 20, inside the rectangle
  // set above.
  Drawer().RebuildBlockMap();
  EXPECT_TRUE(Drawer().IsCellBlocked({25, 20}));

  // The reload list is packed: a gap does not hide the record after it.
  Store().KeepFloorCopy();
  // Floor indices 0 and 5 become list entries 0 and 1.
  ASSERT_EQ(Store().ReloadCount(), 2);
  EXPECT_EQ(Store().ReloadList()[1].Part, 30);
  EXPECT_EQ(Store().ReloadList()[1].Col, 25);
}

TEST_F(HomeLayoutTest, OnlyFurnitureOtherThanCoveringsIsShown) {
  Store().AddFloorRecord(70, 1, 1, 0, 1, 1);
  Store().AddFloorRecord(30, 2, 2, 1, 1, 1);
  // Three cases are covered: a covering at index 0, ordinary furniture at index 1, and index 2,
  // which holds no record.
  Store().RefreshShownFlags();
  EXPECT_EQ(Store().Modules[0].Shown, 0);
  EXPECT_EQ(Store().Modules[1].Shown, 1);
  EXPECT_EQ(Store().Modules[2].Shown, 0);
}

TEST_F(HomeLayoutTest, LeftClicksByOwnerAndVisitor) {
  struct Case {
    int part;
    bool owner;
    const char* sent;
  };
  for (const Case c : {Case{3, true, "9d0501"}, Case{3, false, "9d0501"}, Case{18, false, "9e10"},
                       Case{22, true, "9e14"}, Case{28, false, "9e22"}, Case{77, false, "9e21"},
                       Case{50, true, nullptr}}) {
    // StandInHouse adds a parcel on each pass, so the former one is dropped to let the new owner
    // count.
    Home().Parcels.clear();
    // Sent() keeps growing over the cases, so only the messages behind this mark are compared.
    const std::size_t before = Sent().size();
    StandInHouse(c.owner ? kPlayer : 5000);
    // An empty floor puts the next part at index 0, the module that is clicked.
    Store().ClearFloor();
    Store().AddFloorRecord(c.part, 20, 20, 1, 1, 1);
    Store().Modules[0].LeftClick();
    const std::vector<std::string> sent = Sent();
    const std::vector<std::string> now(sent.begin() + static_cast<std::ptrdiff_t>(before), sent.end());
    if (c.sent == nullptr)
      EXPECT_TRUE(now.empty()) << c.part;
    else
      EXPECT_EQ(now, std::vector<std::string>{c.sent}) << c.part;
  }
  EXPECT_EQ(Home().InputKind, 5);  // the owner's sell stall
}

TEST_F(HomeLayoutTest, TheOwnersBedAsksBeforeResting) {
  StandInHouse(kPlayer);
  Store().AddFloorRecord(26, 20, 20, 1, 1, 1);
  Store().Modules[0].LeftClick();
  // Nothing may go out before the question is confirmed.
  EXPECT_TRUE(Sent().empty());
  Tqe_OKCancelForm* ask = OKCancelForm();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(platform::GbkToUtf8(ask->Caption), "是否要休息？");
  ask->Confirm();
  EXPECT_EQ(Sent(), std::vector<std::string>{"9e23"});
}

TEST_F(HomeLayoutTest, ATenantUsesTheHouseAndTheOwnerThenVisits) {
  StandInHouse(5000, kPlayer);
  Store().AddFloorRecord(77, 20, 20, 1, 1, 1);
  int boards = 0;
  HomeFurniturePortSet().openGameBoard = [&] { ++boards; };
  // As a visitor the same part 77 sent 9e21; the tenant instead opens the board through the port
  // and sends nothing.
  Store().Modules[0].LeftClick();
  EXPECT_EQ(boards, 1);
  EXPECT_TRUE(Home().PlayedFromHome);
  EXPECT_TRUE(Sent().empty());
  // The staff ids use nothing.
  OwnRole().OwnId = 100;
  Store().Modules[0].LeftClick();
  EXPECT_EQ(boards, 1);
}

TEST_F(HomeLayoutTest, RightClicksReachTheOwnersFurnitureRights) {
  StandInHouse(5000);
  Store().AddFloorRecord(2, 20, 20, 1, 1, 1);
  Store().Modules[0].RightClick();
  EXPECT_EQ(PickUpList(), nullptr);
  Home().Parcels.clear();
  StandInHouse(kPlayer);
  // The record stays on the floor while the parcel is exchanged, so the owner alone makes the
  // difference between the two clicks.
  Store().Modules[0].RightClick();
  ASSERT_NE(PickUpList(), nullptr);
  EXPECT_EQ(PickUpList()->Kind, 3);
  EXPECT_EQ(Home().FurnitureSlot, 1);
  EXPECT_EQ(Home().FurnitureKind, 1);
}

}  // namespace
}  // namespace xv::test
