// Setting out a placed object by a world click: the six cells of the point's column, the reach
// of each object (the fire's both-axes rule), the request, and the cursor and hot-key slot after
// a send or a refusal.
#include "features/placed_objects/placement_picks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "support/world/tile_map_builder.h"
#include "ui/create_ui_system.h"
#include "ui/qe_cursor.h"
#include "world/characters/role/qe_role.h"
#include "world/tilemap/vex_draw.h"

namespace xv::test {
namespace {

// Calls PlaceAtMapPoint directly with the own character at (600, 600), the point from which the
// reaches are measured, and then looks at the queued request, the notice and the cursor.
class PlacementPicksTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    TileMapBuilder map(60, 60);
    // Cells are 16 pixels wide and high: 1000 / 16 = 62 and 900 / 16 = 56, so the blocked cell is
    // (62, 54).
    map.Block(1000 / 16, 900 / 16 - 2);  // two rows above the point (1000, 900)
    ASSERT_TRUE(TileMap()->LoadPackedRecord(map.Packed()));
    OwnRole().SetOwnId(kOwnId);
    Own().PlaceAt(600, 600, 0);
    // Cleared last, so that TakeSent() returns just what a case sends.
    Ctrl().Commute().ClearSendQueues();
  }
  bool Armed() { return GameCursor()->Armed; }
  // The action is empty because the tests make the pick themselves; what counts is whether it is
  // still armed afterwards. Slot 255 stands for a pick that did not come from a hot key.
  void Arm(std::uint8_t slot) {
    GameCursor()->ArmAction([](std::int32_t, platform::ShiftState) {});
    GameCursor()->HotKeySlot = slot;
  }
  // 0x98, the sub-code, x and y as 16-bit little-endian, in hex.
  static std::string Request(std::uint8_t sub, int x, int y) {
    // Twelve digits and the end mark fit in 16. A fire at (750, 650), or 0x02EE and 0x028A, reads
    // 9810ee028a02.
    char hex[16];
    std::snprintf(hex, sizeof hex, "98%02x%02x%02x%02x%02x", sub, x & 0xFF, x >> 8, y & 0xFF, y >> 8);
    return hex;
  }

  ToolkitScope toolkit;
};

TEST_F(PlacementPicksTest, CellsAndReachDecideTheRequest) {
  struct Case {
    const char* what;
    PlacedPick pick;
    int x, y;
    const char* note;  // nullptr: sent
  } const cases[] = {
      {"fire 150 right, 50 down", PlacedPick::CampFire, 750, 650, nullptr},
      {"pumpkin at the same point", PlacedPick::Pumpkin, 750, 650, "距离太远"},
      {"fire far on both axes", PlacedPick::CampFire, 750, 750, "距离太远"},
      {"tree within reach", PlacedPick::PeaceTree, 700, 500, nullptr},
      {"snowman under a blocked cell", PlacedPick::Snowman, 1000, 900, "此地不能堆雪人"},
      {"fire under a blocked cell", PlacedPick::CampFire, 1000, 900, "此地不能生火"},
      {"sand castle under a blocked cell", PlacedPick::SandCastle, 1000, 900, "此地不能堆沙堡"},
  };
  for (const Case& c : cases) {
    services.Notes.clear();
    Arm(255);
    // The point (1000, 900) is 400 and 300 pixels away, farther than the fire refused at (750,
    // 750), yet the notice is about the ground. The cells are therefore checked before the reach.
    const bool sent = PlaceAtMapPoint(c.pick, c.x, c.y);
    EXPECT_EQ(sent, c.note == nullptr) << c.what;
    const std::vector<std::string> messages = TakeSent();
    if (c.note == nullptr) {
      // Of the cases that are sent, one is the fire with its own sub-code 0x10; the other, the
      // tree, uses 0x5A.
      const std::uint8_t sub = c.pick == PlacedPick::CampFire ? 0x10 : 0x5A;
      EXPECT_EQ(messages, std::vector<std::string>{Request(sub, c.x, c.y)}) << c.what;
    } else {
      EXPECT_TRUE(messages.empty()) << c.what;
      EXPECT_EQ(Notes(), std::vector<std::string>{c.note}) << c.what;
      EXPECT_FALSE(Armed()) << c.what << ": a refusal ends the action";
    }
  }
}

// Without a hot key, the pumpkin and the snowman stay armed for another placing, while the tree
// and the fire end the action. A pick from a hot key ends it and uses up the slot.
TEST_F(PlacementPicksTest, TheSourceSlotDecidesWhetherThePickStaysArmed) {
  struct Case {
    PlacedPick pick;
    std::uint8_t slot;
    bool armedAfter;
  } const cases[] = {
      {PlacedPick::Pumpkin, 255, true},  {PlacedPick::Pumpkin, 3, false},   {PlacedPick::PeaceTree, 255, false},
      {PlacedPick::Snowman, 255, true},  {PlacedPick::SandCastle, 2, false}, {PlacedPick::CampFire, 255, false},
  };
  for (const Case& c : cases) {
    // A send empties its slot, so both slots are filled again for each case.
    OwnRole().HotKeys[3].ItemId = 44232;
    OwnRole().HotKeys[2].ItemId = 44232;
    Arm(c.slot);
    // Twenty pixels from the character on both axes, so that reach plays no part.
    ASSERT_TRUE(PlaceAtMapPoint(c.pick, 620, 620));
    EXPECT_EQ(Armed(), c.armedAfter) << static_cast<int>(c.pick) << " " << int{c.slot};
    if (c.slot != 255) {
      EXPECT_EQ(OwnRole().HotKeys[c.slot].ItemId, 0) << "the slot is emptied";
    }
  }
}

}  // namespace
}  // namespace xv::test
