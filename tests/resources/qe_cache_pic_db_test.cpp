/*
 * Exercises the menu picture cache against small archives written into a test directory. A
 * picture's pixels are read into a memory block, may be copied to a surface, and are drawn from
 * there; use counters, raised by drawing and lowered by AgeCache, decide what may be dropped. The
 * tests watch this through counts of reads, decodes, surfaces and bytes, and through the pixels
 * that arrive on a canvas. Archives have to be written before Make, because the cache opens them
 * when it is built. The later tests cover global state, namely the QR source, the icon surface,
 * the single cache and the light masks, which they set up and release themselves.
 */
#include "resources/qe_cache_pic_db.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/errors.h"
#include "resources/display_format.h"
#include "resources/game_surfaces.h"
#include "support/resources/jpeg_writer.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/resources/resource_scope.h"
#include "support/ui/menu_archive_writer.h"

namespace xv {
namespace {

// Numbers below 10 get a leading zero, so Names("b", 5) ends in b04.
std::vector<std::string> Names(const std::string& prefix, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(prefix + (i < 10 ? "0" : "") + std::to_string(i));
  return names;
}

// A memory surface to draw on, with a view of it.
struct Canvas {
  Canvas(int w, int h) { pic.SetSize(w, h); }
  SurfaceView view() { return ViewOf(pic); }
  std::uint16_t at(int x, int y) const { return pic.Pixel(x, y); }
  Tqe_PlainPic pic;
};

// Counts the surface copies that the cache makes and can refuse them.
struct SurfaceLog {
  // Counts granted requests only; a refused one returns before the increment.
  int made = 0;
  bool refuse = false;
  CacheSurfaceMaker Maker() {
    // The maker holds a pointer to this log, so the log must outlive the cache. In the fixture it
    // does, as the cache is a local of the test body.
    return [this](std::int32_t w, std::int32_t h) -> std::unique_ptr<Tqe_PlainPic> {
      if (refuse) return nullptr;
      ++made;
      return MakeCacheSurface(w, h);
    };
  }
};

class MenuCacheTest : public ::testing::Test {
 protected:
  // As the checks below show, picture n of such an archive has seed 100 * (n + 1), and its pixel
  // (x, y) is seed + x + 64 * y. Numbering starts afresh in each archive.
  void Write(std::string_view path, const std::vector<std::string>& names, int w = 4, int h = 3) {
    test::WriteSeededMenuArchive(scope.dir(), path, names, w, h);
  }
  // The name uses a backslash although the archives are written with a forward slash, so the cache
  // has to accept this form of path.
  std::unique_ptr<Tqe_CachePicDB> Make(std::int32_t blockBudget = 1000000) {
    return std::make_unique<Tqe_CachePicDB>("pic\\menu.mrg", blockBudget, surfaces.Maker());
  }

  test::ResourceScope scope;
  SurfaceLog surfaces;
};

TEST_F(MenuCacheTest, NumbersFollowTheArchiveOrderAndNamesTheSearchOrder) {
  Write("pic/menu.mrg", Names("a", 10));
  Write("pic/menu2.mrg", Names("b", 5));
  Write("pic/menu6.mrg", {"both", "six"});
  Write("pic/menu7.mrg", {"both", "seven"});
  const auto cache = Make();
  // 10 + 5 + 2 + 2 pictures. Archives that do not exist still keep their place in the order but
  // add no numbers, so menu6 at index 5 starts at 15.
  EXPECT_EQ(cache->Total(), 19);
  EXPECT_EQ(cache->PictureByName("b03"), 13);
  EXPECT_EQ(cache->ArchiveBase(5), 15);  // menu6
  EXPECT_EQ(cache->ArchiveBase(6), 17);  // menu7
  // Both menu6 and menu7 hold this name, at 15 and 17; the answer 17 shows that menu7 is searched
  // first.
  EXPECT_EQ(cache->PictureByName("both"), 17);
  EXPECT_EQ(cache->PictureByName("six"), 16);
  EXPECT_EQ(cache->PictureByName("B03"), 13);  // case ignored
  EXPECT_EQ(cache->PictureByName("none"), -1);

  Canvas canvas(8, 8);
  cache->DrawPicture(13, canvas.view(), 1, 2, false);
  // menu2's entry 3 is its fourth picture: seed 400.
  EXPECT_EQ(canvas.at(1, 2), 400);
  EXPECT_EQ(canvas.at(4, 4), 400 + 3 + 64 * 2);
  EXPECT_EQ(canvas.at(0, 0), 0);
}

TEST_F(MenuCacheTest, CountersAgeToExpiryAndADrawRevivesWithoutReading) {
  Write("pic/menu.mrg", Names("a", 2));
  const auto cache = Make();
  Canvas canvas(8, 8);
  cache->DrawPicture(0, canvas.view(), 0, 0, false);
  // A freshly read picture starts at 2, which lets it survive two ageings without a draw.
  EXPECT_EQ(cache->UseCounter(0), 2);
  std::vector<std::int32_t> seen;
  for (int i = 0; i < 4; ++i) {
    cache->AgeCache();
    seen.push_back(*cache->UseCounter(0));
  }
  // The counter stops at -1, which means expired but still in the block.
  EXPECT_EQ(seen, (std::vector<std::int32_t>{1, 0, -1, -1}));
  EXPECT_EQ(cache->PictureReads(), 1);
  cache->DrawPicture(0, canvas.view(), 0, 0, false);
  EXPECT_EQ(cache->PictureReads(), 1);
  // Reviving sets the counter back to 2 with the read count still at 1; the next draw, on a live
  // picture, adds one.
  EXPECT_EQ(cache->UseCounter(0), 2);
  cache->DrawPicture(0, canvas.view(), 0, 0, false);
  EXPECT_EQ(cache->UseCounter(0), 3);
  // A picture that was never loaded has no counter at all, which differs from an expired one at
  // -1.
  EXPECT_FALSE(cache->UseCounter(1));
}

TEST_F(MenuCacheTest, AFullBlockIsCompactedAndSurvivorsKeepTheirPixels) {
  // 4 x 3 pictures of 24 bytes; the block holds twice the budget: 96 bytes, four pictures.
  Write("pic/menu.mrg", Names("a", 6));
  const auto cache = Make(48);
  Canvas canvas(8, 8);
  for (int n = 0; n < 4; ++n) cache->DrawPicture(n, canvas.view(), 0, 0, false);
  EXPECT_EQ(cache->BlockBytesInUse(), 96);
  // Pictures 0 and 2 expire; 1 and 3 are drawn on every frame.
  for (int frame = 0; frame < 3; ++frame) {
    cache->DrawPicture(1, canvas.view(), 0, 0, false);
    cache->DrawPicture(3, canvas.view(), 0, 0, false);
    cache->AgeCache();
  }
  // Drawn once, these two went from 2 through 1 and 0 to -1 in three ageings. Only then may the
  // next load drop them.
  ASSERT_EQ(cache->UseCounter(0), -1);
  ASSERT_EQ(cache->UseCounter(2), -1);
  cache->DrawPicture(4, canvas.view(), 0, 0, false);
  EXPECT_FALSE(cache->UseCounter(0));
  EXPECT_FALSE(cache->UseCounter(2));
  EXPECT_EQ(cache->LoadedCount(), 3);
  // Pictures 1, 3 and 4 remain at 24 bytes each. The survivors move inside the block, so the loop
  // below checks their pixels again.
  EXPECT_EQ(cache->BlockBytesInUse(), 72);
  EXPECT_FALSE(cache->HasSurface(0));
  for (int n : {1, 3, 4}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(cache->PixelAt(n, 0, 0), 100 * (n + 1));
    EXPECT_EQ(cache->PixelAt(n, 3, 2), 100 * (n + 1) + 3 + 128);
    Canvas fresh(4, 3);
    cache->DrawPicture(n, fresh.view(), 0, 0, false);
    EXPECT_EQ(fresh.at(3, 2), 100 * (n + 1) + 3 + 128);
  }
  // Five pictures, five reads: moving the survivors did not read them from the archive again.
  EXPECT_EQ(cache->PictureReads(), 5);
}

TEST_F(MenuCacheTest, APictureLargerThanTheFreeBlockIsNeitherLoadedNorDrawn) {
  Write("pic/menu.mrg", Names("a", 2), 10, 10);  // 200 bytes each
  const auto cache = Make(150);                  // 300 bytes of room
  const std::size_t before = scope.errors().size();  // missing archives are noted at opening
  Canvas canvas(12, 12);
  cache->DrawPicture(0, canvas.view(), 0, 0, false);
  cache->DrawPicture(1, canvas.view(), 1, 1, false);
  // Picture 0 takes 200 of the 300 bytes and has not expired, so the 200 bytes of picture 1 cannot
  // be made free.
  EXPECT_TRUE(cache->UseCounter(0));
  EXPECT_FALSE(cache->UseCounter(1));
  EXPECT_EQ(canvas.at(1, 1), 100 + 1 + 64);  // still picture 0
  EXPECT_EQ(scope.errors().size() - before, 1u);
  cache->DrawPicture(1, canvas.view(), 1, 1, false);
  // The second attempt fails as well but adds no entry to the log.
  EXPECT_EQ(scope.errors().size() - before, 1u);
}

TEST_F(MenuCacheTest, PastTheSurfaceBudgetPicturesGoStraightIntoTheTargetWithTheDirectFlag) {
  Write("pic/menu.mrg", Names("a", 3), 100, 100);  // 20,000 bytes each
  const auto cache = Make(4000000);
  cache->SetSurfaceBudget(30000, true);
  Canvas canvas(100, 100);
  cache->DrawPicture(0, canvas.view(), 0, 0, false);
  EXPECT_TRUE(cache->HasSurface(0));
  // A second surface would bring the total to 40,000 bytes, over the budget of 30,000, so the
  // picture is drawn without one.
  cache->DrawPicture(1, canvas.view(), 0, 0, false);
  EXPECT_FALSE(cache->HasSurface(1));
  EXPECT_EQ(canvas.at(99, 99), 200 + 99 + 64 * 99);
  EXPECT_EQ(cache->SurfaceBytesInUse(), 20000);
  EXPECT_EQ(surfaces.made, 1);

  // Without the flag, surfaces of pictures not drawn lately make room.
  cache->SetSurfaceBudget(30000, false);
  cache->AgeCache();
  cache->AgeCache();  // picture 0 at counter 0
  // Counter 0 is enough to lose the surface here, although the picture itself expires only at -1.
  // Freeing 20,000 bytes lets the new surface fit.
  cache->DrawPicture(2, canvas.view(), 0, 0, false);
  EXPECT_FALSE(cache->HasSurface(0));
  EXPECT_TRUE(cache->HasSurface(2));
  EXPECT_EQ(cache->SurfaceBytesInUse(), 20000);
  EXPECT_EQ(canvas.at(0, 0), 300);
}

TEST_F(MenuCacheTest, BudgetsFollowTheMemoryClasses) {
  EXPECT_EQ(MenuBlockBudgetFor(0), 1000000);
  EXPECT_EQ(MenuBlockBudgetFor(1), 2000000);
  EXPECT_EQ(MenuBlockBudgetFor(3), 4000000);
  EXPECT_EQ(MenuSurfaceBudgetFor(0).bytes, 430080);
  EXPECT_TRUE(MenuSurfaceBudgetFor(0).direct);
  EXPECT_EQ(MenuSurfaceBudgetFor(1).bytes, 1572864);
  EXPECT_FALSE(MenuSurfaceBudgetFor(2).direct);
  EXPECT_EQ(MenuSurfaceBudgetFor(2).bytes, 5242880);
}

TEST_F(MenuCacheTest, AMissingSurfaceDrawsFromTheBlock) {
  Write("pic/menu.mrg", Names("a", 1));
  const auto cache = Make();
  cache->SetSurfaceBudget(1000000, false);
  // From here the maker returns null, as if no surface could be created; the picture must still
  // appear, taken from the block.
  surfaces.refuse = true;
  Canvas canvas(4, 3);
  cache->DrawPicture(0, canvas.view(), 0, 0, false);
  EXPECT_FALSE(cache->HasSurface(0));
  EXPECT_EQ(canvas.at(2, 1), 100 + 2 + 64);
}

TEST_F(MenuCacheTest, TransparentDrawsLeaveBlackOutAndClippedDrawsTakeARectangle) {
  // Two rows of three: 0, 5, 6 and 0, 7, 8. The zeros are the black pixels that a transparent draw
  // skips.
  std::vector<std::uint16_t> pixels = {0, 5, 6, 0, 7, 8};
  scope.dir().Write("pic/menu.mrg", test::BuildMrgArchive({{"p", test::MenuPictureEntry(3, 2, pixels)}}));
  const auto cache = Make();
  cache->SetSurfaceBudget(1000000, false);
  Canvas canvas(4, 4);
  canvas.pic.Pixel(0, 0) = 0x1234;
  cache->DrawPicture(0, canvas.view(), 0, 0, true);
  EXPECT_EQ(canvas.at(0, 0), 0x1234);
  EXPECT_EQ(canvas.at(1, 0), 5);
  cache->DrawPicture(0, canvas.view(), 0, 0, false);
  EXPECT_EQ(canvas.at(0, 0), 0);

  Canvas clipped(4, 4);
  // The rectangle reaches past the 3 by 2 picture and is cut to {1, 1, 3, 2}, the pixels 7 and 8.
  // Placed at x = 3 on a canvas 4 wide, only the 7 fits.
  cache->DrawPictureClipped(0, clipped.view(), {1, 1, 10, 10}, 3, 0, false);
  EXPECT_EQ(clipped.at(3, 0), 7);  // the rectangle's top-left lands at (3, 0)
  EXPECT_EQ(clipped.at(2, 0), 0);
  cache->DrawPictureClipped(-1, clipped.view(), {0, 0, 3, 2}, 0, 0, false);  // nothing

  Canvas stretched(6, 4);
  // The source part is 5, 6 over 7, 8, and doubling it makes each pixel a 2 by 2 square. Column 4
  // lies outside the target rectangle and stays 0.
  cache->DrawPictureStretched(0, stretched.view(), {1, 0, 3, 2}, {0, 0, 4, 4}, false);
  EXPECT_EQ(stretched.at(0, 0), 5);
  EXPECT_EQ(stretched.at(1, 1), 5);
  EXPECT_EQ(stretched.at(2, 0), 6);
  EXPECT_EQ(stretched.at(3, 3), 8);
  EXPECT_EQ(stretched.at(4, 0), 0);

  Tqe_PlainPic into;
  into.SetSize(3, 2);
  into.Pixel(0, 0) = 9;
  cache->DrawToPlainPic(0, into, 0, 0, true);
  EXPECT_EQ(into.Pixel(0, 0), 9);
  EXPECT_EQ(into.Pixel(2, 1), 8);
  // Opaque means inside the picture and not black. A position outside it and a number without a
  // picture answer false instead of throwing.
  EXPECT_TRUE(cache->IsOpaqueAt(0, 1, 0));
  EXPECT_FALSE(cache->IsOpaqueAt(0, 0, 0));
  EXPECT_FALSE(cache->IsOpaqueAt(0, 3, 0));
  EXPECT_FALSE(cache->IsOpaqueAt(-1, 0, 0));
}

TEST_F(MenuCacheTest, NumbersNamingNoPictureDrawNothingAndAreLoggedOnce) {
  std::vector<test::MrgEntrySpec> entries = {{"good", test::SeededMenuPicture(2, 2, 100)},
                                             {"short", test::SeededMenuPicture(2, 2, 100)}};
  // One byte missing at the end makes this entry shorter than its header promises.
  entries[1].data.resize(entries[1].data.size() - 1);
  Bytes lying = test::SeededMenuPicture(2, 2, 100);
  lying[8] = 9;  // byte count does not match the size
  entries.push_back({"wrong", lying});
  scope.dir().Write("pic/menu.mrg", test::BuildMrgArchive(entries));
  const auto cache = Make();
  const std::size_t before = scope.errors().size();
  Canvas canvas(4, 4);
  for (int round = 0; round < 2; ++round) {
    for (std::int32_t n : {-1, 3, 4499, 4500, 123456, 1, 2}) {
      EXPECT_NO_THROW(cache->DrawPicture(n, canvas.view(), 0, 0, false));
    }
  }
  // Seven different numbers drawn twice leave seven entries: the two damaged pictures are logged
  // once each, just like the numbers that name nothing.
  EXPECT_EQ(scope.errors().size() - before, 7u);
  EXPECT_EQ(cache->LoadedCount(), 0);
  EXPECT_EQ(canvas.at(0, 0), 0);
}

TEST_F(MenuCacheTest, BorderPicturesAndTheirNames) {
  Write("pic/menu.mrg", {"hbd00", "hbd001", "hbd101", "Nhb07"});
  Write("pic/menu2.mrg", {"hgd205", "hgd6001"});
  const auto cache = Make();
  const std::int32_t nhb07 = cache->PictureByName("Nhb07");
  // The arguments are set, style and part. Names usually join style and two-digit part, as hbd101
  // for style 1, part 1; style 4 has names of its own, Nhb07 in set 0 and hgd6001 for part 2 in
  // set 1.
  EXPECT_EQ(cache->BorderPicture(0, 4, 7), nhb07);
  EXPECT_EQ(cache->BorderPicture(0, 0, 1), cache->PictureByName("hbd001"));
  // In set 0, style 0, the parts from 6 to 16 share one picture.
  for (int part = 6; part <= 16; ++part) {
    EXPECT_EQ(cache->BorderPicture(0, 0, part), cache->PictureByName("hbd00"));
  }
  EXPECT_EQ(cache->BorderPicture(0, 1, 1), cache->PictureByName("hbd101"));
  EXPECT_EQ(cache->BorderPicture(1, 2, 5), cache->ArchiveBase(1) + 0);
  EXPECT_EQ(cache->BorderPicture(1, 4, 2), cache->PictureByName("hgd6001"));
  // Valid arguments whose picture is in no archive give -1, while arguments out of range throw, as
  // below.
  EXPECT_EQ(cache->BorderPicture(1, 0, 3), -1);
  EXPECT_THROW(cache->BorderPicture(2, 0, 1), RangeError);
  EXPECT_THROW(cache->BorderPicture(0, 5, 1), RangeError);
  EXPECT_THROW(cache->BorderPicture(0, 0, 0), RangeError);
  EXPECT_THROW(cache->BorderPicture(0, 0, 17), RangeError);
}

TEST_F(MenuCacheTest, PalettePicturesAndQrPicturesHaveNumbersToo) {
  Write("pic/menu.mrg", Names("a", 2));
  test::PalettePicture palette;
  palette.width = 2;
  palette.height = 1;
  palette.palette = {0, 0x07E0};
  // Index 1 comes first, so the left pixel takes the second palette colour, 0x07E0.
  palette.packedRows = test::PackPaletteRows({1, 0}, 2, 1);
  scope.dir().Write("pic/KComMrg.mrg",
                    test::BuildMrgArchive({{"pal", test::PalettePictureEntry(palette)}}));
  Bytes qr;
  test::AppendInt32(qr, 1);
  test::AppendInt32(qr, 1);
  test::AppendInt32(qr, 2);
  // The length is passed because the second byte is zero and would otherwise end the string. Low
  // byte first, the two bytes are the pixel 0x001F.
  qr += std::string("\x1F\x00", 2);
  SetQrPictureSource([&](std::int32_t which) -> std::optional<Bytes> {
    if (which == 1) return qr;
    return std::nullopt;
  });
  const auto cache = Make();
  Canvas canvas(2, 1);
  cache->DrawPicture(cache->PictureByName("pal"), canvas.view(), 0, 0, false);
  EXPECT_EQ(canvas.at(0, 0), 0x07E0);
  EXPECT_EQ(cache->Total(), 3);
  // QR pictures are numbered beyond the archives: picture 1 of the source answers at Total() + 2,
  // yet Total() does not count it.
  cache->DrawPicture(cache->Total() + 2, canvas.view(), 1, 0, false);
  EXPECT_EQ(canvas.at(1, 0), 0x001F);
  cache->DrawPicture(cache->Total() + 1, canvas.view(), 1, 0, false);  // the holder has none
  EXPECT_FALSE(cache->UseCounter(cache->Total() + 1));
  // The source is global and refers to the local qr, so it has to be cleared before this test
  // returns.
  SetQrPictureSource(nullptr);
}

TEST_F(MenuCacheTest, AnInformationPageIsDecodedOnceAndItsSurfaceFreedWhenItExpires) {
  Write("pic/menu.mrg", Names("a", 1));
  const Bytes page = test::MakeJpeg(800, 600, test::JpegKind::Colour, [](int, int) {
    return std::array<std::uint8_t, 4>{255, 0, 0, 0};
  });
  scope.dir().Write("pic/newinfo.mrg", test::BuildMrgArchive({{"p1", page}}));
  scope.dir().Write("newinfo2.mrg", test::BuildMrgArchive({{"q1", page}, {"q2", page}}));
  const auto cache = Make();
  cache->SetSurfaceBudget(5242880, false);
  const std::size_t before = scope.errors().size();
  // Information pages have their own numbers, running on from the first archive to the second: p1
  // is 0, q1 is 1, q2 is 2. The menu picture a00 is number 0 too, without conflict.
  EXPECT_EQ(cache->NewInfoPicture("p1"), 0);
  EXPECT_EQ(cache->NewInfoPicture("q2"), 2);
  EXPECT_EQ(cache->NewInfoPicture("zz"), -1);
  Canvas canvas(800, 600);
  cache->DrawNewInfoBackground(2, canvas.view());
  cache->DrawNewInfoBackground(2, canvas.view());
  EXPECT_EQ(cache->InfoPageDecodes(), 1);
  // JPEG is lossy, so only the five red bits are compared.
  EXPECT_EQ(canvas.at(400, 300) & 0xF800, 0xF800);
  EXPECT_TRUE(cache->HasInfoPageSurface());
  // 800 * 600 pixels of two bytes; the page's surface counts towards the same total as the menu
  // surfaces.
  EXPECT_EQ(cache->SurfaceBytesInUse(), 960000);
  for (int i = 0; i < 4; ++i) cache->AgeCache();
  EXPECT_FALSE(cache->HasInfoPageSurface());
  EXPECT_EQ(cache->SurfaceBytesInUse(), 0);
  cache->DrawNewInfoBackground(2, canvas.view());
  EXPECT_EQ(cache->InfoPageDecodes(), 1);  // still current, only the surface is made again
  EXPECT_TRUE(cache->HasInfoPageSurface());
  cache->DrawNewInfoBackground(7, canvas.view());
  EXPECT_EQ(scope.errors().size() - before, 1u);
}

TEST_F(MenuCacheTest, CopyToIconSurfaceTakesTheTopLeftSquare) {
  Write("pic/menu.mrg", Names("a", 1), 40, 40);
  const auto cache = Make();
  CreateIconWorkSurface();
  cache->CopyToIconSurface(0);
  // The square is 36 pixels wide: (35, 35) is its last pixel, and (36, 0) stays 0 although the
  // picture goes on there.
  EXPECT_EQ(IconWorkSurface()->Pixel(35, 35), 100 + 35 + 64 * 35);
  EXPECT_EQ(IconWorkSurface()->Pixel(36, 0), 0);
  DestroyIconWorkSurface();
}

TEST_F(MenuCacheTest, TheGlobalCacheAndLightMasks) {
  Write("pic/menu.mrg", Names("a", 1));
  std::vector<test::MrgEntrySpec> masks;
  for (int i = 0; i < 8; ++i) {
    masks.push_back({"m" + std::to_string(i), test::PlainPictureEntry(1, 1, {static_cast<std::uint16_t>(i + 1)})});
  }
  scope.dir().Write("pic/mask.mrg", test::BuildMrgArchive(masks));
  EXPECT_FALSE(CachePicDBExists());
  // Asking for the global cache before it is created throws, so callers that are not sure use
  // CachePicDBExists first.
  EXPECT_THROW(CachePicDB(), GameError);
  CreateCachePicDB("pic\\menu.mrg", 1000);
  EXPECT_EQ(CachePicDB().Total(), 1);
  DestroyCachePicDB();
  EXPECT_FALSE(CachePicDBExists());

  LoadLightMasks();
  // Mask i holds the single pixel i + 1. The masks lie in pairs, found at (first - 1) * 2 +
  // second: (3, 1) is index 5 and so pixel 6.
  EXPECT_EQ(LightMask(1, 0).Pixel(0, 0), 1);
  EXPECT_EQ(LightMask(3, 1).Pixel(0, 0), 6);
  // Eight masks make four pairs, so 5 is past the end and gives an empty picture instead of an
  // error, the same as after FreeLightMasks.
  EXPECT_EQ(LightMask(5, 0).Width(), 0);
  FreeLightMasks();
  EXPECT_EQ(LightMask(1, 0).Width(), 0);
}

}  // namespace
}  // namespace xv
