// Equipment inlay and strengthening: the drop rules by mode, the requests, and the strengthening
// results with their level texts.
#include "features/economy/orb_inlay.h"

#include <memory>
#include <tuple>

#include "features/economy/player_trade.h"
#include "fixture_writers/economy_bodies.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/window_registry.h"

namespace xv::test {
namespace {

// Checks which equipment and stones the inlay window takes in each mode, what Confirm sends and
// how a strengthening result changes the cells. The fixture fills the global suit stone table and
// the inlay records that these checks look up. An item's value means different things by mode: in
// mode 4 it is the strengthening level, in mode 3 the number of an inlay record. Notices and sent
// requests pile up over a test, so the lists compared also prove which calls stayed silent.
constexpr std::uint16_t kSuitArmour = 61811, kSuitStone = 61851, kHighStone = 61852, kNoHoleStone = 61853;

class InlayTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    RegisterInlayWindow();
    SuitStoneCount = 4;
    // Rows are filled from index 1, matching a count of 4. For the stones the second field is the
    // hole they belong to: 2, 4 or 0.
    SuitStoneTable[1] = {kSuitArmour, 0, 1, 12, {}};
    // Level n reads bonus[n - 1], so level 4 shows 40 and level 5 shows 50.
    for (int i = 0; i < 15; ++i) SuitStoneTable[1].bonus[i] = 10 * (i + 1);
    SuitStoneTable[2] = {kSuitStone, 2, 0, 0, {}};
    SuitStoneTable[3] = {kHighStone, 4, 0, 0, {}};
    SuitStoneTable[4] = {kNoHoleStone, 0, 0, 0, {}};
    // Record 700 has one empty hole; record 701 has three, and its mask 0b010 marks the second as
    // filled.
    ASSERT_EQ(StoreInlayRecords(fixture::InlayRecordsBody({{700, 1, 0}, {701, 3, 0b010}}).substr(1)), 0);
  }
  void TearDown() override {
    // The windows go first, while the tables they look things up in still have their counts.
    ClearRegisteredWindows();
    SuitStoneCount = 0;
    InlayCount = 0;
    FamilyTest::TearDown();
  }
  // Checks that the equipment is accepted, then places it with a separate call, as the accept test
  // and the filling of the cell are two steps.
  TOrb_Inlay& Armoured(int mode, std::uint16_t level) {
    TOrb_Inlay& window = TOrb_Inlay::Create(mode);
    EXPECT_TRUE(window.AcceptEquipment(kSuitArmour, level));
    window.SetEquipment({kSuitArmour, level, 1});
    return window;
  }

  ToolkitScope toolkit;
};

TEST_F(InlayTest, StrengtheningStonesFollowTheEquipmentsLevel) {
  TOrb_Inlay& empty = TOrb_Inlay::Create(4);
  EXPECT_FALSE(empty.AcceptMaterial(44119));
  // The stone changes between levels 2 and 3 and again by level 10; at level 11 even the unrelated
  // id 12345 passes. Only the refusals leave a notice, which gives the four below.
  for (const auto& [level, stone, accepted] :
       {std::tuple{2, 44119, true}, std::tuple{2, 44120, false}, std::tuple{3, 44120, true}, std::tuple{3, 44119, false},
        std::tuple{10, 44121, true}, std::tuple{10, 44120, false}, std::tuple{11, 12345, true}}) {
    TOrb_Inlay& window = Armoured(4, static_cast<std::uint16_t>(level));
    EXPECT_EQ(window.AcceptMaterial(static_cast<std::uint16_t>(stone)), accepted) << level << " " << stone;
  }
  EXPECT_EQ(Notes(), (std::vector<std::string>{"未放入武器防具,或武器防具不符", "请放入强化石", "请放入强化石", "请放入强化石"}));
  // Only suit equipment goes into the equipment cell.
  EXPECT_FALSE(TOrb_Inlay::Create(4).AcceptEquipment(10006, 0));
}

TEST_F(InlayTest, TheTopLevelSendsNothingAndResultsMoveTheLevel) {
  TOrb_Inlay& top = Armoured(4, 12);
  top.Confirm();
  EXPECT_EQ(Notes(), std::vector<std::string>{"已达强化上限"});
  EXPECT_TRUE(Sent().empty());
  TOrb_Inlay& window = Armoured(4, 4);
  EXPECT_EQ(platform::GbkToUtf8(window.CurrentText), "4级:攻加40");
  EXPECT_EQ(platform::GbkToUtf8(window.NextText), "5级:攻加50");
  window.SetMaterial({44120, 0, 1});
  window.Confirm();
  // Ids and values go low byte first: 61811 is 0xf173, sent as 73f1, then level 4 as 0400 and the
  // count 01. The stone follows in the same layout. Unlike the first modes, the window stays open
  // to receive the result.
  EXPECT_EQ(Sent(), std::vector<std::string>{"9f38" "73f1" "0400" "01" "58ac" "0000" "01"});
  EXPECT_EQ(OrbInlay(), &window);
  HandleStrengthenResult(Ctrl(), fixture::StrengthenResultBody(1, 5).substr(1));
  EXPECT_EQ(window.Equipment().value, 5);
  EXPECT_EQ(window.Material().id, 0);
  // A level past 15 is refused whole.
  window.ShowStrengthenResult(1, 16);
  EXPECT_EQ(window.Equipment().value, 5);
  // Level 0 in a result means the item was destroyed, so the equipment cell is emptied although
  // the first argument is still 1.
  window.ShowStrengthenResult(1, 0);
  EXPECT_EQ(window.Equipment().id, 0);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"已达强化上限", "强化成功", "物品升级", "强化成功", "物品损毁"}));
  window.ShowLevel(12);
  EXPECT_EQ(platform::GbkToUtf8(window.NextText), "已达上限");
}

TEST_F(InlayTest, StonesGoOnlyIntoFreeHolesTheEquipmentHas) {
  TOrb_Inlay& window = TOrb_Inlay::Create(3);
  EXPECT_FALSE(window.AcceptEquipment(kSuitArmour, 700));  // the item-flag test answers no
  // SetEquipment fills the cell without the accept test, which is how the refused armour can still
  // be used for the stone checks.
  window.SetEquipment({kSuitArmour, 700, 1});                // one hole
  EXPECT_FALSE(window.AcceptMaterial(kSuitStone));           // a stone for hole 2
  window.SetEquipment({kSuitArmour, 701, 1});                // three holes, the second filled
  EXPECT_FALSE(window.AcceptMaterial(kSuitStone));
  EXPECT_FALSE(window.AcceptMaterial(kHighStone));           // hole 4: more than the three made
  EXPECT_TRUE(window.AcceptMaterial(kNoHoleStone));          // hole 0: within the holes, no slot to fill
  window.SetEquipment({kSuitArmour, 999, 1});                // no inlay record
  EXPECT_FALSE(window.AcceptMaterial(kSuitStone));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"请放入相对应之原料", "请放入相对应之原料", "请放入相对应之原料",
                                               "未放入武器防具,或武器防具不符"}));
}

TEST_F(InlayTest, OkInTheFirstModesSendsAndCloses) {
  TOrb_Inlay& first = TOrb_Inlay::Create(1);
  EXPECT_FALSE(first.AcceptEquipment(kSuitArmour, 4096 + 32));
  EXPECT_EQ(Notes(), std::vector<std::string>{"镶嵌格数已满"});
  first.Confirm();
  EXPECT_EQ(OrbInlay(), nullptr);
  int cleared = 0;
  InlayLinkSet().clearHammerEffects = [&] { ++cleared; };
  TOrb_Inlay& second = TOrb_Inlay::Create(2);
  second.SetEquipment({kSuitArmour, 3, 1});
  second.Confirm();
  TOrb_Inlay::Create(3).Confirm();
  // An empty window still sends its request, with zeros in place of the items.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9f34" + std::string(14, '0'), "9f35" "73f1" "0300" "01" "0000", "9f37" + std::string(20, '0')}));
  EXPECT_EQ(cleared, 1);
  // The hook holds a reference to the local `cleared`, so it must be dropped before the test
  // returns.
  InlayLinkSet() = {};
}

}  // namespace
}  // namespace xv::test
