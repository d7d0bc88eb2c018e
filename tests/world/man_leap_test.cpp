// The leap: its reach by movement kind and level, the light-body items, the level too low to
// leap, and the ground click of leap mode (within reach, too far, onto a blocked cell).
#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "support/client/recorded_output.h"
#include "support/common/temp_dir.h"
#include "support/world/tile_map_builder.h"
#include "world/tilemap/vex_draw.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

// A 20 x 20 tile map with the 16-pixel cell (10, 5) blocked; the own man stands in cell (4, 4).
class ManLeapTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StageCtrl()->EnterStage(kStageLogin);
    TileMapBuilder map(20, 20);
    map.Block(10, 5);
    ASSERT_TRUE(TileMap()->LoadPackedRecord(map.Packed()));
    StageCtrl()->Commute().ClearSendQueues();
    Own().PlaceAt(4 * 16 + 8, 4 * 16 + 8, 0);
    TheCharacterHooks().ownLeapGear = [this] { return gear; };
  }
  std::vector<Bytes> Sent() {
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    return {queue.begin(), queue.end()};
  }
  Tqe_ManManager& Men() { return *ManManager(); }

  CharacterHooks::OwnLeapGear gear;
};

TEST_F(ManLeapTest, TheReachOfAMovementKindAndLevel) {
  struct Case {
    int kind, level;
    std::uint8_t cells;
  } cases[] = {{4, 181, 20}, {4, 600, 20}, {4, 601, 0}, {0, 30, 0}, {0, 31, 2}, {1, 191, 10}, {2, 1, 2},
               {3, 176, 16}, {5, 99, 13}, {5, 100, 15}, {6, 100, 0}, {-1, 100, 0}, {2, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(Tqe_ManManager::LeapRangeOf(c.kind, c.level), c.cells) << c.kind << " " << c.level;
}

TEST_F(ManLeapTest, TheRangeIsWorkedOutOnceFromTheItemsOrTheDoubledSkill) {
  struct Case {
    std::uint16_t slot3, slot9;
    int kind, level;
    std::uint8_t range;
  } cases[] = {{45307, 26099, 0, 0, 12}, {0, 26099, 4, 181, 10}, {0, 0, 4, 181, 40}};
  for (const Case& c : cases) {
    gear = {c.slot3, c.slot9, c.kind, c.level};
    Men().LeapRange = 0;
    Men().LeapMode = 1;
    Men().DrawLeapRange(0, 0);
    EXPECT_EQ(Men().LeapRange, c.range) << c.level;
    EXPECT_EQ(Men().LeapMode, 1);
  }
  EXPECT_TRUE(NoteLines(services).empty());
  // Level 0: no reach, the note, and leap mode ends.
  gear = {0, 0, 4, 0};
  Men().LeapRange = 0;
  Men().DrawLeapRange(0, 0);
  EXPECT_EQ(Men().LeapMode, 0);
  EXPECT_EQ(NoteLines(services), std::vector<std::string>{"轻功等级不足"});
}

TEST_F(ManLeapTest, AClickWithinReachAsksTheServerAndAFartherOneIsDropped) {
  // Three columns and four rows away: cell (7, 8).
  const std::int32_t x = 7 * 16 + 3, y = 8 * 16 + 5;
  Men().LeapMode = 1;
  Men().LeapRange = 7;
  Men().LeapTo(x, y);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("9F 07 48 00 48 00 73 00 85 00")}));
  EXPECT_EQ(Men().LeapMode, 0);
  EXPECT_EQ(Men().LeapRange, 0);
  StageCtrl()->Commute().ClearSendQueues();
  Men().LeapMode = 1;
  Men().LeapRange = 6;
  Men().LeapTo(x, y);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Men().LeapRange, 0);
  // A blocked cell (or the own one) ends leap mode but keeps the range for the next try.
  for (const auto& [cx, cy] : {std::pair{10, 5}, std::pair{4, 4}}) {
    Men().LeapMode = 1;
    Men().LeapRange = 9;
    Men().LeapTo(cx * 16 + 1, cy * 16 + 1);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Men().LeapMode, 0);
    EXPECT_EQ(Men().LeapRange, 9);
  }
}

}  // namespace
}  // namespace xv::test
