// The screenshot side file's record of what stands around the own character: the characters of
// its map within 400 x 300 pixels (not itself, none on a cart), then the shown NPCs, at most 250,
// with their places on the screen.
#include "app/ph_camera.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "battle/gu_fight.h"
#include "client/shot_info.h"
#include "support/common/temp_dir.h"
#include "resources/resource_root.h"
#include "world/world_fixture.h"

namespace xv {
namespace {

// Places characters and NPCs around the own man in a test world and reads back what the collector
// gathers. The set-up fixes the geometry on which the expected numbers rest, the helpers add
// people to it, and each test then compares the returned records. The file tests below build on
// the same world.
class PhCameraTest : public test::WorldTest {
 protected:
  void SetUp() override {
    test::WorldTest::SetUp();
    // The view's origin is 400 left of and 300 above the own man, so he is drawn at (400, 300),
    // and the area around him runs from x 600 to 1399 and y 700 to 1299. Moving him or the origin
    // changes the screen places expected below.
    Own().PlaceAt(1000, 1000, 0);
    MapView()->OriginX = 600;
    MapView()->OriginY = 700;
  }
  void AddManAt(std::int32_t id, std::int32_t x, std::int32_t y) {
    Tqe_Man& man = *ManManager()->ManAt(ManManager()->AddMan(id));
    // A new man is put on the own man's map, so only his position decides unless a test changes
    // something else about him.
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
  // He shares the cart rider's in-range position, so the other map is the only reason to leave him
  // out.
  ManManager()->ManAt(ManManager()->IndexOfId(505))->SetMapId(static_cast<std::uint16_t>(Own().MapId + 1));
  AddNpcAt(12, 900, 950);
  AddNpcAt(13, 950, 950, false);
  // The last pixel inside both far edges, 399 and 299 from the own man. He is added after the NPCs
  // yet expected before them, so the order goes by kind, not by when each was added.
  AddManAt(506, 1399, 1299);
  const std::vector<ShotRecord> records = ROV_PhCamera::CollectVisible();
  // NPC number 12 comes back as id 100000012, its number plus 100000000.
  EXPECT_EQ(Ids(records), (std::vector<std::int32_t>{501, 506, 100000012})) << "characters before NPCs";
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].x, 0);
  EXPECT_EQ(records[0].y, 0);
  // 900 - 600 = 300 across and 950 - 700 = 250 down.
  EXPECT_EQ(records[2].x, 300);
  EXPECT_EQ(records[2].y, 250);
  EXPECT_EQ(records[2].name, "Keeper");
}

TEST_F(PhCameraTest, TheRecordsStopAt250) {
  // They stand at x 700 to 999 on the own man's row, all within the area, so only the limit can
  // cut the list.
  for (int i = 0; i < 300; ++i) AddManAt(2000 + i, 700 + i, 1000);
  AddNpcAt(12, 900, 950);
  const std::vector<ShotRecord> records = ROV_PhCamera::CollectVisible();
  ASSERT_EQ(records.size(), 250u);
  EXPECT_EQ(records.back().id, 2249) << "the first 250 found, no NPC after them";
}

// The writer as the screenshot key runs it: which scene gets entries, and what the battle gives
// the own entry and the others.
class PhCameraFileTest : public PhCameraTest {
 protected:
  void SetUp() override {
    PhCameraTest::SetUp();
    ResolveResourceRoot(dir.path().string() + "/");
  }
  // The battle and the resource root are global state, undone here before the world goes; the
  // folder itself is a member and outlives this call.
  void TearDown() override {
    SetBattleState(nullptr);
    ResetResourceRootsForTests();
    PhCameraTest::TearDown();
  }
  static std::uint32_t Le32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    // Lowest byte first: bytes 01 02 00 00 give 513. The cast keeps a byte of 0x80 or more from
    // spreading its sign over the higher bits.
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
    return v;
  }
  static std::int32_t Unmask(std::uint32_t stored, std::size_t pair) {
    const ShotMask p = ShotMasks()[pair];
    // The subtraction is done unsigned, so it wraps around and a negative value comes back right
    // after the cast.
    return static_cast<std::int32_t>((stored ^ p.mask) - p.add);
  }
  struct Person {
    std::int32_t id, x, y;
    std::string name;
  };
  // Entry `e` of a side file as id, x and y with r taken out, and its name read back.
  static Person EntryOf(const std::string& file, std::size_t e) {
    // r is read from the file's first four bytes with mask pair 0. The id had r * r added, x and y
    // only r. The file must reach past the entry, so tests check its size first.
    const std::int32_t r = Unmask(Le32(file, 0), 0);
    const std::size_t at = e * kShotInfoEntryBytes;
    // Byte 12 holds the name's length and the name follows from byte 13, stored backwards.
    std::string name = file.substr(at + 13, static_cast<std::uint8_t>(file[at + 12]));
    return {Unmask(Le32(file, at), 5) - r * r, Unmask(Le32(file, at + 4), 6) - r, Unmask(Le32(file, at + 8), 7) - r,
            std::string(name.rbegin(), name.rend())};
  }
  test::TempDir dir;
};

TEST_F(PhCameraFileTest, OtherScenesAndAPictureSceneInBattleLeaveAnEmptyFile) {
  const struct {
    std::uint8_t kind;
    int mode;
  } cases[] = {{3, 1}, {1, 2}, {2, 1}};
  for (const auto& c : cases) {
    Scene().SceneKind = c.kind;
    ASSERT_TRUE(ROV_PhCamera::WriteShotInfo("shot.bmp", c.mode, 0));
    ASSERT_TRUE(std::filesystem::exists(dir.path() / "shot.psf")) << int{c.kind};
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "shot.psf"), 0u) << int{c.kind} << "/" << c.mode;
  }
  Scene().SceneKind = 0;
  AddManAt(501, 900, 900);
  ASSERT_TRUE(ROV_PhCamera::WriteShotInfo("shot.bmp", 1, 0));
  // The same file name as in the loop: the full-size file has taken the empty one's place.
  const std::string file = dir.Read("shot.psf");
  ASSERT_EQ(file.size(), kShotInfoBytes);
  EXPECT_EQ(EntryOf(file, 4).id, static_cast<std::int32_t>(test::kOwnId));
  EXPECT_EQ(EntryOf(file, 4).x, 400) << "the own place on the screen";
  EXPECT_EQ(EntryOf(file, 5).id, 501);
  EXPECT_EQ(EntryOf(file, 5).y, 200);
}

TEST_F(PhCameraFileTest, InBattleTheOwnFighterTakesEntryFourAndHiddenSlotsAreSkipped) {
  auto fight = std::make_unique<TGU_Fight>();
  // Holds the fight by reference, so every slot must be filled before the pointer is moved away
  // below.
  const auto put = [&fight](std::size_t slot, std::int32_t id, std::uint8_t x, std::uint8_t y, const char* name,
                            std::uint8_t hidden) {
    Human& h = fight->Side1[slot];
    h.InUse = 1;
    h.Id = id;
    h.CellX = x;
    h.CellY = y;
    h.ShortName.Assign(name);
    h.Hidden = hidden;
  };
  put(0, 901, 1, 2, "Foe", 0);
  put(1, 902, 3, 4, "Ghost", 1);
  put(2, static_cast<std::int32_t>(test::kOwnId), 7, 9, "Me", 0);
  put(3, 903, 5, 6, "Ally", 0);
  // The counts take in the hidden slot too, so being skipped rests on its flag alone.
  fight->Side1Count = 4;
  fight->FighterCount = 4;
  SetBattleState(std::move(fight));
  Scene().SceneKind = 2;
  ASSERT_TRUE(ROV_PhCamera::WriteShotInfo("fight.bmp", 2, 0));
  const std::string file = dir.Read("fight.psf");
  ASSERT_EQ(file.size(), kShotInfoBytes);
  const Person own = EntryOf(file, 4);
  EXPECT_EQ(own.id, static_cast<std::int32_t>(test::kOwnId));
  EXPECT_EQ(own.x, 7) << "the battle cell, not pixels";
  EXPECT_EQ(own.y, 9);
  EXPECT_EQ(own.name, "Me");
  EXPECT_EQ(EntryOf(file, 5).id, 901);
  EXPECT_EQ(EntryOf(file, 5).name, "Foe");
  EXPECT_EQ(EntryOf(file, 6).id, 903) << "the hidden slot is skipped";
  EXPECT_EQ(EntryOf(file, 6).y, 6);
  // Three shown fighters fill entries 4 to 6; the hidden one leaves no gap, and the next entry
  // stays all zero bytes.
  EXPECT_EQ(file.substr(7 * kShotInfoEntryBytes, kShotInfoEntryBytes), std::string(kShotInfoEntryBytes, '\0'));
}

}  // namespace
}  // namespace xv
