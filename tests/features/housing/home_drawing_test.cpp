// The home's component picture cache and drawing layers: picture names, the ring, corrections and
// anchors, animation phases, tint modes, the layers' order and limit, and the two frames as golden
// pictures (a furnished floor; the editing view with a red preview).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <random>

#include "furnishing_fixture.h"
#include "resources/qe_plain_pic.h"
#include "support/common/test_paths.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/resources/resource_scope.h"
#include "support/ui/golden_image.h"
#include "world/scenemap/lf_scene_handle.h"

namespace xv::test {
namespace {

// A block picture of one palette colour with a darker bottom row, so its placement shows.
Bytes BlockPicture(int width, int height, std::uint16_t colour) {
  // Rows are stored one after another, top first. The left column is written last, so the bottom
  // left corner is keyed as well and not dark.
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(width * height), 1);
  for (int x = 0; x < width; ++x) indices[static_cast<std::size_t>((height - 1) * width + x)] = 2;
  for (int y = 0; y < height; ++y) indices[static_cast<std::size_t>(y * width)] = 0;  // a keyed left edge
  PalettePicture p;
  p.width = width;
  p.height = height;
  // Index 0 is the keyed entry, 1 the block's colour and 2 the dark bottom row.
  p.palette = {0, colour, 0x0841};
  p.packedRows = PackPaletteRows(indices, width, height);
  return PalettePictureEntry(p);
}

// Gives the drawer a small world of its own: ten block pictures in an archive, a component table
// and a picture table built in memory, and an 800 x 600 picture as the screen. The tests place
// parts in it, then check the layers or compare the screen with a stored picture.
class HomeDrawingTest : public FurnishingTest {
 protected:
  void SetUp() override {
    FurnishingTest::SetUp();
    // The scope supplies the folder the archive is written to, so it comes first here and is
    // released last in TearDown.
    resources = std::make_unique<ResourceScope>();
    std::vector<MrgEntrySpec> entries;
    // Height and colour vary with the number so that pictures can be told apart: 101 is 96 x 60 in
    // colour 0x101F, 102 is 96 x 40 in 0x201F. Only 105 is 200 wide.
    for (int p = 101; p <= 110; ++p)
      entries.push_back({TKROV_CachePic::PictureName(static_cast<std::uint32_t>(p)),
                         BlockPicture(p == 105 ? 200 : 96, 40 + (p % 3) * 10, static_cast<std::uint16_t>(0x1000 * (p - 100) + 0x1F))});
    std::filesystem::create_directories(resources->dir().path() / "pic");
    // The stream is a temporary that closes at the end of this statement, so the archive is
    // complete on disk before the cache looks for a picture.
    std::ofstream(resources->dir().path() / "pic" / "HomeObj.mrg", std::ios::binary) << BuildMrgArchive(entries);
    // Parts: 33 a chair of picture 101, 25 a bed of 102 and 103 over two cells, 70 a rug of 104.
    std::vector<fixture::ComponentRow> rows(78);
    // Each part starts as a single piece of picture 101; the chair, 33, simply keeps this default.
    for (auto& row : rows) row.pieces = {{101, 0, 0, 1}};
    // The last number of a piece picks its layer: the bed's pieces have 1 and go to the standing
    // layer, the rug's have 0 and go to the ground layer.
    rows[25].pieces = {{102, 0, 0, 1}, {103, 0, -1, 1}};
    rows[25].depth = 2;
    rows[70].kind = 7;
    rows[70].width = rows[70].depth = 2;
    rows[70].pieces = {{104, 0, 0, 0}, {104, -1, 0, 0}, {104, 0, -1, 0}, {104, -1, -1, 0}};
    std::vector<fixture::PictureRow> pictures;
    // The third number is 0, so these pictures stand still; the animation test reads in a table
    // with 3 there.
    for (int p = 101; p <= 110; ++p) pictures.push_back({static_cast<std::uint16_t>(p), 0, 0, 20});
    Drawer().Parts.ReadPictureTable(fixture::PictureTableFile(pictures));
    Drawer().Parts.ReadComponentFile(fixture::ComponentFile(rows));
    // Cell (c, r) centres at x = 352 + 48 (r - c), y = 16 (r + c + 1) on the screen.
    Drawer().WorldWidth = 800;
    Drawer().WorldHeight = 0;
    Drawer().Rect = {2, 2, 30, 30};
    screen.SetSize(800, 600);
    SceneMapHookSet().screen = [this] { return &screen; };
  }
  void TearDown() override {
    // The hook hands out the address of a member of this fixture, so it must be cleared before the
    // fixture is destroyed.
    SceneMapHookSet().screen = nullptr;
    FurnishingTest::TearDown();
    resources.reset();
  }
  std::unique_ptr<ResourceScope> resources;
  Tqe_PlainPic screen;
};

TEST_F(HomeDrawingTest, PictureNamesAndTheRing) {
  EXPECT_EQ(TKROV_CachePic::PictureName(443), "t00443");
  EXPECT_EQ(TKROV_CachePic::PictureName(123456), "t123456");
  TKROV_CachePic& cache = Drawer().Cache();
  EXPECT_EQ(cache.SlotOf(101), 0);
  EXPECT_TRUE(cache.Loaded(0));
  EXPECT_EQ(cache.Picture(0).Width(), 96);
  EXPECT_EQ(cache.SlotOf(101), 0) << "a hit takes no new slot";
  // These 149 names and picture 101 fill all 150 slots, so the next new picture wraps round to
  // slot 0.
  for (int p = 1000; p < 1149; ++p) cache.SlotOf(static_cast<std::uint16_t>(p));
  EXPECT_EQ(cache.SlotOf(5000), 0) << "the 151st picture replaces slot 0";
  EXPECT_EQ(cache.NameOf(0), 5000);
  EXPECT_FALSE(cache.Loaded(0)) << "a miss leaves the slot empty, not with the picture it had";
  // Although the picture was not found, its number stays with the slot, so asking again is a hit
  // and uses up no further slot.
  EXPECT_EQ(cache.SlotOf(5000), 0);
}

TEST_F(HomeDrawingTest, CorrectionsAndAnchors) {
  // The list pairs pictures that have a correction with neighbours such as 9 and 445 that have
  // none.
  const std::pair<int, PieceCorrection> cases[] = {{9, {0, 0}},     {1, {10, 0}},   {11, {10, 0}},  {443, {-25, 0}},
                                                   {444, {-25, 0}}, {107, {8, 10}}, {338, {20, -15}}, {445, {0, 0}}};
  for (const auto& [picture, c] : cases) {
    const PieceCorrection got = HomeCacheTraits::Correction(static_cast<std::uint16_t>(picture));
    EXPECT_EQ(got.dx, c.dx) << picture;
    EXPECT_EQ(got.dy, c.dy) << picture;
  }
  // The canvas needs the drawer's world size, because the expected points are worked out from the
  // drawer's own CellToPoint.
  PieceCanvas canvas;
  canvas.worldWidth = Drawer().WorldWidth;
  canvas.worldHeight = Drawer().WorldHeight;
  const MapPoint centre = Drawer().CellToPoint({10, 10});
  // Picture 9 has no correction, so only the anchoring shows. Cell (10, 10) centres at (352, 336);
  // half the width and a further 48 come off x, giving 204, and the height less 16 comes off y,
  // giving 302.
  const auto wide = TKROV_CachePic::PiecePoint(canvas, 0, 0, 10, 10, 9, 200, 50, 0);
  EXPECT_EQ(wide.first, centre.x - 100 - 48);
  EXPECT_EQ(wide.second, centre.y - 50 + 16);
  const auto narrow = TKROV_CachePic::PiecePoint(canvas, 0, 0, 10, 10, 9, 96, 50, 1);
  EXPECT_EQ(narrow.first, centre.x);
  // The view origin is subtracted and the correction of picture 1 is added: 352 - 30 + 10 = 332.
  const auto other = TKROV_CachePic::PiecePoint(canvas, 30, 20, 10, 10, 1, 96, 50, 2);
  EXPECT_EQ(other.first, centre.x - 30 + 10);
}

TEST_F(HomeDrawingTest, AnimatedPicturesStepEverySecondFrameFromTheirPhase) {
  // The 3 makes 101 the first of three pictures, 101 to 103.
  Drawer().Parts.ReadPictureTable(fixture::PictureTableFile({{101, 0, 3, 20}}));
  std::array<std::uint8_t, 1024> phases{};
  phases[0] = 1;
  std::int32_t cursor = 0;
  PieceCanvas canvas{nullptr, &Drawer().Parts, &phases, &cursor, 0, 0, 0, 0, 0};
  std::vector<int> drawn;
  for (int frame = 0; frame < 6; ++frame) {
    // Each animated picture drawn moves the cursor on to the next phase. Without going back to 0
    // for every frame, the second frame would read phases[1], which is 0, and the sequence would
    // jump.
    cursor = 0;
    canvas.frameCounter = frame;
    drawn.push_back(Drawer().Cache().AnimatedPicture(canvas, 101));
  }
  // Phase 1 starts the cycle at 103; each picture is held for two frames, and after 103 the cycle
  // wraps to 101.
  EXPECT_EQ(drawn, (std::vector<int>{103, 103, 101, 101, 102, 102}));
  EXPECT_EQ(cursor, 1);
}

TEST_F(HomeDrawingTest, TintModesAboveNineteenDrawNothing) {
  Tqe_PlainPic picture;
  picture.SetSize(4, 4);
  Tqe_PlainPic source;
  source.SetSize(4, 4);
  source.FromRgb24(std::vector<std::uint8_t>(48, 0x40));
  // Mode 20 is the first above the limit; the target must come out the same as a picture that was
  // never drawn on.
  TKROV_CachePic::DrawTinted(picture, 0, 0, source, 20);
  EXPECT_EQ(EncodeGoldenPpm(picture), [] {
    Tqe_PlainPic blank;
    blank.SetSize(4, 4);
    return EncodeGoldenPpm(blank);
  }());
  TKROV_CachePic::DrawTinted(picture, 0, 0, source, 1);
  EXPECT_NE(EncodeGoldenPpm(picture), EncodeGoldenPpm(source)) << "red tint differs from the plain copy";
}

TEST_F(HomeDrawingTest, LayersKeepDepthThenXOrderAndStopAt2500) {
  DrawingLayer layer;
  // A fixed seed gives the same items on every run. The two keys take 20 and 10 values, 200 pairs
  // for 300 items, so equal keys are bound to occur.
  std::mt19937 random(7);
  std::vector<DrawingItem> oracle;
  for (int i = 0; i < 300; ++i) {
    DrawingItem item{static_cast<std::uint16_t>(1 + i), 0, 0, static_cast<std::int32_t>(random() % 20),
                     static_cast<std::int32_t>(random() % 10), 0};
    layer.Insert(item);
    oracle.push_back(item);
  }
  ExchangeSortLayer(oracle);
  for (int i = 0; i < layer.Count(); ++i) {
    // Only the keys are compared with the sorted list, not the picture numbers; the order among
    // equal keys is tested separately below.
    EXPECT_EQ(layer.At(i).DepthKey, oracle[static_cast<std::size_t>(i)].DepthKey) << i;
    EXPECT_EQ(layer.At(i).XKey, oracle[static_cast<std::size_t>(i)].XKey) << i;
  }
  // Equal keys keep their arrival order.
  DrawingLayer ties;
  ties.Insert({1, 0, 0, 5, 3, 0});
  ties.Insert({2, 0, 0, 4, 3, 0});
  ties.Insert({3, 0, 0, 5, 3, 0});
  EXPECT_EQ(ties.At(0).Picture, 2);
  EXPECT_EQ(ties.At(1).Picture, 1);
  EXPECT_EQ(ties.At(2).Picture, 3);
  DrawingLayer full;
  for (int i = 0; i < DrawingLayer::kItems; ++i) ASSERT_TRUE(full.Insert({1, 0, 0, 0, i, 0}));
  // Its key of -1 would sort before the others, yet a full layer refuses the newcomer and pushes
  // nothing out.
  EXPECT_FALSE(full.Insert({2, 0, 0, 0, -1, 0}));
  EXPECT_EQ(full.At(0).DepthKey, 0);
  EXPECT_EQ(full.Count(), 2500);
}

TEST_F(HomeDrawingTest, RugsLieInTheGroundLayerUnderABed) {
  Store().ClearFloor();
  Drawer().PlacePart(25, 10, 10);
  Drawer().PlacePart(70, 10, 10);
  Drawer().PlacePart(33, 320, 5);  // outside the grid: skipped
  // The rug's four pieces lie in the ground layer and the bed's two in the standing one; the
  // skipped chair adds to neither and leaves no floor record.
  EXPECT_EQ(Drawer().Layers[0].Count(), 4);
  EXPECT_EQ(Drawer().Layers[1].Count(), 2);
  EXPECT_EQ(Store().FloorCount(2), 2);
  // The frame returns the indices of the standing items in drawing order and leaves drawing them
  // to the caller.
  const std::vector<int> standing = Drawer().DrawViewFrame(0, 0);
  EXPECT_EQ(standing, (std::vector<int>{0, 1}));
  EXPECT_EQ(Drawer().Layers[1].At(0).Picture, 103) << "the bed's back piece lies further back";
}

TEST_F(HomeDrawingTest, GoldenFurnishedFloor) {
  Store().ClearFloor();
  Drawer().PlacePart(70, 8, 8);
  Drawer().PlacePart(25, 8, 8);
  Drawer().PlacePart(33, 12, 6);
  Drawer().PlacePart(33, 12, 7);
  Store().RefreshShownFlags();
  // The loop draws the standing items one by one, back to front; without it the chairs and the bed
  // would be absent from the picture.
  for (const int item : Drawer().DrawViewFrame(0, 0)) Drawer().DrawStandingItem(0, 0, 0, 0, item);
  // An empty string means that the pictures match.
  EXPECT_EQ(CompareWithGolden(screen, GoldenFolder("features/housing") / "home_furnished_floor.ppm"), "");
}

TEST_F(HomeDrawingTest, GoldenEditViewWithARedPreview) {
  Scene().SceneKind = kSceneHomeEditor;
  Store().AddEditRecord(33, 12, 6, 1, 1);
  Store().RebuildEditDrawing();
  Editor().AddStock(9, 1);
  // The selection is cleared so that the preview comes from the stock group chosen next and not
  // from the chair just redrawn.
  Drawer().SelectPart(0);  // the redraw leaves the chair selected
  Editor().SelectGroup(8);
  // The preview needs placing mode, so the test stops here if the group could not be selected.
  ASSERT_TRUE(Editor().Placing);
  const MapPoint over = Drawer().CellToPoint({12, 6});
  Drawer().SetMousePos(over.x, over.y);
  // Converting the point back proves that the mouse is over the chair's own cell before the
  // preview is judged.
  const Cell pointed = Drawer().ScreenToCell(over.x, over.y);
  EXPECT_EQ(pointed.col, 12);
  EXPECT_EQ(pointed.row, 6);
  // LastTest is read after this call, since drawing the edit frame is what tests the place under
  // the mouse.
  Drawer().DrawEditFrame(0, 0);
  EXPECT_FALSE(Drawer().LastTest) << "the preview over a chair cannot be placed";
  EXPECT_EQ(CompareWithGolden(screen, GoldenFolder("features/housing") / "home_edit_red_preview.ppm"), "");
}

}  // namespace
}  // namespace xv::test
