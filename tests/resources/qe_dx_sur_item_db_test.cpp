/*
 * Drives the item picture cache from item id to drawn pixel. Tests register items in the global
 * item table, write picture archives, open a cache over them and read the result back from the
 * surfaces it drew on. The item's record supplies the picture number or ring name that selects the
 * archive entry. Archives have to be on disk before the cache opens them, and the fixture undoes
 * its global changes when a test ends.
 */
#include "resources/qe_dx_sur_item_db.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/item_table.h"
#include "resources/game_surfaces.h"
#include "resources/screen_pictures.h"
#include "support/resources/jpeg_writer.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/resources/resource_scope.h"
#include "support/ui/menu_archive_writer.h"

namespace xv {
namespace {

// Pads the picture number to five digits, so "bm" and 42 give "bm00042".
std::string Numbered(const char* prefix, int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%s%05d", prefix, n);
  return text;
}

// The tests count on pixel (x, y) holding seed + x + 64 * y, so one value tells both which picture
// was drawn and which of its pixels landed there.
Bytes Square(int side, std::uint16_t seed) {
  return test::PlainPictureEntry(side, side, test::SeededPixels(side, side, seed));
}

class ItemCacheTest : public ::testing::Test {
 protected:
  ItemCacheTest() {
    back.SetSize(200, 200);
    SetGameBackSurface(ViewOf(back));
    CreateIconWorkSurface();
    CreateScreenPictures();
  }
  // The item table and index map are global and outlive a test. The record is cleared first
  // because the map entry still holds its index; zeroing the map first would lose it.
  ~ItemCacheTest() override {
    for (std::uint16_t id : ids) {
      ItemTable[ItemIndexMap[id]] = ItemData{};
      ItemIndexMap[id] = 0;
    }
    // Drops the view before back, the member it looks into, is destroyed after this body.
    SetGameBackSurface({});
    DestroyIconWorkSurface();
    DestroyScreenPictures();
  }

  // Item `id` at table index `index`, with picture number `picture` and ring picture `ring`.
  void AddItem(std::uint16_t id, std::uint16_t index, std::uint16_t picture,
               std::string_view ring = "") {
    ItemTable[index] = ItemData{};
    ItemTable[index].id = id;
    ItemTable[index].pictureNumber = picture;
    ItemTable[index].mapPicture.Assign(ring);
    ItemIndexMap[id] = index;
    ids.push_back(id);
  }

  std::unique_ptr<Tqe_DXSurItemDB> Make(ItemRingSizes sizes = {}) {
    auto cache = std::make_unique<Tqe_DXSurItemDB>(sizes);
    cache->OpenArchives("pic\\items.mrg");
    return cache;
  }

  test::ResourceScope scope;
  Tqe_PlainPic back;
  std::vector<std::uint16_t> ids;
};

// 101 items go through a ring of 100. Items 1001 to 1100 take slots 0 to 99, so the next load
// returns to slot 0 and pushes out 1001, whose slot then reads -1.
TEST_F(ItemCacheTest, IconsFillTheRingInOrderAndTheOldestIsReplacedFirst) {
  std::vector<test::MrgEntrySpec> entries;
  for (int n = 1; n <= 101; ++n) {
    AddItem(static_cast<std::uint16_t>(1000 + n), static_cast<std::uint16_t>(n),
            static_cast<std::uint16_t>(n));
    entries.push_back({Numbered("bm", n), Square(36, static_cast<std::uint16_t>(n))});
  }
  scope.dir().Write("pic/items.mrg", test::BuildMrgArchive(entries));
  const auto cache = Make({100, 40, false});
  for (int n = 1; n <= 100; ++n) cache->DrawItemIcon(0, 0, true, static_cast<std::uint16_t>(1000 + n));
  EXPECT_EQ(cache->IconSlotOf(1001), 0);
  EXPECT_EQ(cache->IconSlotOf(1100), 99);
  cache->DrawItemIcon(0, 0, true, 1101);
  EXPECT_EQ(cache->IconSlotOf(1101), 0);
  EXPECT_EQ(cache->IconSlotOf(1001), -1);
  EXPECT_EQ(cache->IconPicture(0).Pixel(0, 0), 101);
  EXPECT_EQ(back.Pixel(35, 35), 101 + 35 + 64 * 35);
  // Drawing an icon already in the ring reads nothing and moves nothing.
  cache->DrawItemIcon(0, 0, true, 1050);
  EXPECT_EQ(cache->IconSlotOf(1050), 49);
}

// The same name is stored three times with seeds 300, 100 and 50, so the value drawn tells which
// archive it came from: 300 means add3.mrg was preferred to add.mrg and items.mrg.
TEST_F(ItemCacheTest, NewerAddArchivesWinAndMissingNamesKeepTheSlotsPicture) {
  AddItem(7, 1, 42);
  AddItem(8, 2, 43);  // no picture anywhere
  scope.dir().Write("pic/add3.mrg", test::BuildMrgArchive({{Numbered("bm", 42), Square(36, 300)}}));
  scope.dir().Write("pic/add.mrg", test::BuildMrgArchive({{Numbered("bm", 42), Square(36, 100)}}));
  scope.dir().Write("pic/items.mrg", test::BuildMrgArchive({{Numbered("bm", 42), Square(36, 50)}}));
  const auto cache = Make({1, 40, false});
  EXPECT_EQ(cache->FindItemEntry(Numbered("bm", 42)).archive, 3);
  EXPECT_EQ(cache->FindItemEntry("nothing").archive, -1);
  cache->DrawItemIcon(0, 0, false, 7);
  EXPECT_EQ(back.Pixel(0, 0), 300);
  cache->DrawItemIcon(50, 0, false, 8);  // takes the only slot, keeps item 7's picture
  EXPECT_EQ(cache->IconSlotOf(8), 0);
  EXPECT_EQ(back.Pixel(50, 0), 300);
}

// With bm00000 in the archive, an unknown id that fell through to picture number 0 would leave the
// value 9 on the back surface.
TEST_F(ItemCacheTest, ItemsWithoutARecordDrawNothingAndTakeNoSlot) {
  scope.dir().Write("pic/items.mrg", test::BuildMrgArchive({{Numbered("bm", 0), Square(36, 9)}}));
  const auto cache = Make();
  cache->DrawItemIcon(0, 0, false, 4321);
  cache->DrawItemIcon(0, 0, false, 0);
  cache->DrawItemPicture(0, 0, 4321);
  EXPECT_EQ(cache->IconSlotOf(4321), -1);
  EXPECT_EQ(back.Pixel(0, 0), 0);
  // True means that the point misses the picture, so an item without a record is not hit.
  EXPECT_TRUE(cache->PictureHitTest(5, 5, 4321, 0, 0));
}

TEST_F(ItemCacheTest, TheSameLargePictureIsDecodedOnce) {
  AddItem(7, 1, 42);
  AddItem(8, 2, 43);
  const auto blue = test::MakeJpeg(120, 120, test::JpegKind::Colour,
                                   [](int, int) { return std::array<std::uint8_t, 4>{0, 0, 255, 0}; });
  scope.dir().Write("pic/items.mrg", test::BuildMrgArchive({{Numbered("jg", 42), blue}}));
  const auto cache = Make();
  cache->DrawItemPicture(10, 10, 7);
  cache->DrawItemPicture(10, 10, 7);
  EXPECT_EQ(cache->PictureDecodes(), 1);
  EXPECT_EQ(cache->LastPicture(), 7);
  // Only the low five bits, the blue channel, are compared, because JPEG is lossy and the other
  // channels may come back slightly off zero.
  EXPECT_EQ(back.Pixel(70, 70) & 0x001F, 0x001F);
  back.Pixel(70, 70) = 0;
  cache->DrawItemPicture(10, 10, 8);  // no picture: the previous one is shown
  EXPECT_EQ(back.Pixel(70, 70) & 0x001F, 0x001F);
  EXPECT_EQ(cache->LastPicture(), 7);

  Tqe_PlainPic own;
  cache->DecodeItemPicture(7, own);
  EXPECT_EQ(own.Width(), 120);
  EXPECT_EQ(own.Pixel(5, 5) & 0x001F, 0x001F);
}

TEST_F(ItemCacheTest, RingPicturesHitTestsReductionAndShadows) {
  AddItem(7, 1, 0, "gr1");
  // 36 x 36 with a transparent left column.
  std::vector<std::uint16_t> pixels = test::SeededPixels(36, 36, 1);
  for (int y = 0; y < 36; ++y) pixels[static_cast<std::size_t>(y) * 36] = 0;
  scope.dir().Write("pic/add.mrg", test::BuildMrgArchive({{"gr1", test::PlainPictureEntry(36, 36, pixels)}}));
  const auto cache = Make();
  EXPECT_FALSE(cache->DrawShadowMask(1, 7, 0, 0));  // not in the ring yet: nothing
  EXPECT_EQ(cache->RingSlotOf(7), -1);

  EXPECT_TRUE(cache->PictureHitTest(150, 105, 7, 100, 100));  // 50 right of x0: outside
  EXPECT_TRUE(cache->PictureHitTest(100, 105, 7, 100, 100));  // transparent column
  EXPECT_FALSE(cache->PictureHitTest(101, 105, 7, 100, 100));
  // The hit tests have also drawn the picture at (100, 100): source pixel (1, 0) is seed 1 + 1 =
  // 2.
  EXPECT_EQ(ScreenPic().Pixel(101, 100), 1 + 1);
  const int slot = cache->RingSlotOf(7);
  ASSERT_EQ(slot, 0);
  const Tqe_PlainPic& small = cache->SmallRingPicture(slot);
  // Row i is source row i + i / 3; columns 3j + k are 4j + k.
  EXPECT_EQ(small.Pixel(3, 0), pixels[4]);
  // Row 26 reads source row 26 + 8 = 34, and column 26 = 3 * 8 + 2 reads 4 * 8 + 2 = 34. Every
  // fourth row and column is dropped, which takes 36 down to 27.
  EXPECT_EQ(small.Pixel(26, 26), pixels[static_cast<std::size_t>(26 + 26 / 3) * 36 + 34]);
  EXPECT_EQ(small.Pixel(5, 4), pixels[static_cast<std::size_t>(5) * 36 + 6]);
  EXPECT_TRUE(cache->SmallPictureHitTest(127, 0, 7, 100, 0));  // 27 wide

  // False is the answer here too, although the mask is drawn this time; the pixels below tell the
  // two cases apart.
  EXPECT_FALSE(cache->DrawShadowMask(2, 7, 300, 300));
  // The checkerboard shadow: 0x0841 where x + y is even, transparent elsewhere.
  EXPECT_EQ(ScreenPic().Pixel(301, 301), 0x0841);
  EXPECT_EQ(ScreenPic().Pixel(302, 301), 0);

  // Centring puts the corner at 400 - 18 = 382, so (383, 383) shows source pixel (1, 1): 1 + 1 +
  // 64 = 66.
  cache->DrawItemPictureCentered(400, 400, 7);
  EXPECT_EQ(ScreenPic().Pixel(383, 383), 2 + 64);
}

TEST_F(ItemCacheTest, IconSurfaceCellsAndTheWorkSurface) {
  AddItem(7, 1, 42);
  AddItem(8, 2, 43);
  scope.dir().Write("pic/items.mrg", test::BuildMrgArchive({{Numbered("bm", 42), Square(36, 100)},
                                                            {Numbered("bm", 43), Square(36, 200)}}));
  // This class keeps icons on one surface of 36-pixel cells: 720 / 36 = 20 across and 180 / 36 = 5
  // down, room for 100 slots.
  const auto cache = Make(ItemRingSizesFor(1));
  ASSERT_NE(cache->IconSurface(), nullptr);
  EXPECT_EQ(cache->IconSurface()->Width(), 720);
  EXPECT_EQ(cache->IconSurface()->Height(), 180);
  cache->DrawItemIcon(0, 0, true, 7);
  cache->DrawItemIcon(40, 0, true, 8);
  EXPECT_EQ(cache->IconSurface()->Pixel(36, 0), 200);  // slot 1: the second cell of the row
  EXPECT_EQ(back.Pixel(40, 0), 200);
  cache->CopyIconToSurface(8);
  EXPECT_EQ(IconWorkSurface()->Pixel(1, 1), 200 + 1 + 64);

  std::vector<std::pair<int, int>> shown;
  SetCarriedIconPresenter([&](const Tqe_PlainPic& work, std::int32_t x, std::int32_t y) {
    EXPECT_EQ(&work, IconWorkSurface());
    shown.emplace_back(x, y);
  });
  DrawCarriedIcon(11, 12);
  // The presenter captures the local vector by reference, so it is removed before that vector goes
  // out of scope.
  SetCarriedIconPresenter(nullptr);
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{11, 12}}));

  Tqe_PlainPic source;
  source.SetSize(4, 4);
  source.Pixel(1, 1) = 77;
  cache->DrawPicToSurface(198, 198, {1, 1, 4, 4}, source);  // clipped at the surface's edge
  EXPECT_EQ(back.Pixel(198, 198), 77);
}

TEST(ItemRingSizes, FollowTheVideoMemoryClass) {
  EXPECT_EQ(ItemRingSizesFor(0).iconRing, 100);
  EXPECT_FALSE(ItemRingSizesFor(0).iconSurface);
  EXPECT_TRUE(ItemRingSizesFor(1).iconSurface);
  EXPECT_EQ(ItemRingSizesFor(2).iconRing, 200);
  EXPECT_EQ(ItemRingSizesFor(2).pictureRing, 80);
}

}  // namespace
}  // namespace xv
