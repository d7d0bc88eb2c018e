// The screenshot side file's record of what stands around the own character: the characters of
// its map within 400 x 300 pixels (not itself, none on a cart), then the shown NPCs, at most 250,
// with their places on the screen.
#include "app/ph_camera.h"

#include <gtest/gtest.h>

#include <vector>

#include "world/world_fixture.h"

namespace xv {
namespace {

class PhCameraTest : public test::WorldTest {
 protected:
  void SetUp() override {
    test::WorldTest::SetUp();
    Own().PlaceAt(1000, 1000, 0);
    MapView()->OriginX = 600;
    MapView()->OriginY = 700;
  }
  void AddManAt(std::int32_t id, std::int32_t x, std::int32_t y) {
    Tqe_Man& man = *ManManager()->ManAt(ManManager()->AddMan(id));
    man.SetMapId(Own().MapId);
    man.PlaceAt(x, y, 0);
  }
  void AddNpcAt(std::uint16_t number, std::int32_t x, std::int32_t y, bool shown = true) {
    Tqe_NPC& npc = *NpcManager()->NpcAt(NpcManager()->AddNPC(number, 40001, "Keeper"));
    npc.X = x;
    npc.Y = y;
    npc.Visible = shown ? 1 : 0;
  }
  static std::vector<std::int32_t> Ids(const std::vector<ShotRecord>& records) {
    std::vector<std::int32_t> ids;
    for (const ShotRecord& r : records) ids.push_back(r.id);
    return ids;
  }
};

TEST_F(PhCameraTest, TheAreaTakesCharactersThenShownNpcsAtTheirScreenPlaces) {
  AddManAt(501, 600, 700);    // the area's left and top edges belong to it
  AddManAt(502, 1400, 1000);  // its right edge does not
  AddManAt(503, 1000, 1300);  // nor its bottom edge
  AddManAt(504, 1100, 900);
  ManManager()->ManAt(ManManager()->IndexOfId(504))->CartId = 3;  // riding a cart
  AddManAt(505, 1100, 900);
  ManManager()->ManAt(ManManager()->IndexOfId(505))->SetMapId(static_cast<std::uint16_t>(Own().MapId + 1));
  AddNpcAt(12, 900, 950);
  AddNpcAt(13, 950, 950, false);
  AddManAt(506, 1399, 1299);
  const std::vector<ShotRecord> records = ROV_PhCamera::CollectVisible();
  EXPECT_EQ(Ids(records), (std::vector<std::int32_t>{501, 506, 100000012})) << "characters before NPCs";
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].x, 0);
  EXPECT_EQ(records[0].y, 0);
  EXPECT_EQ(records[2].x, 300);
  EXPECT_EQ(records[2].y, 250);
  EXPECT_EQ(records[2].name, "Keeper");
}

TEST_F(PhCameraTest, TheRecordsStopAt250) {
  for (int i = 0; i < 300; ++i) AddManAt(2000 + i, 700 + i, 1000);
  AddNpcAt(12, 900, 950);
  const std::vector<ShotRecord> records = ROV_PhCamera::CollectVisible();
  ASSERT_EQ(records.size(), 250u);
  EXPECT_EQ(records.back().id, 2249) << "the first 250 found, no NPC after them";
}

}  // namespace
}  // namespace xv
