// The map view: centring with its clamps (small maps centred with a negative origin), the
// per-frame camera step with and without the margin option, and the draw list's order and ties.
#include "world/view/qe_map_ctrl.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "client/qe_gameset.h"
#include "resources/screen_pictures.h"
#include "support/core/log_capture.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/tilemap/vex_draw.h"

namespace xv::test {
namespace {

// The game set and the link set are reached through global functions, so they outlive a test; each
// test gets a fresh view, but these two must be put back by hand.
class MapViewTest : public ::testing::Test {
 protected:
  // The links must go here because tests store lambdas in them that capture fixture members or
  // locals of the test body by reference. Those locals are already gone when this runs, so the
  // links may only be dropped, not called.
  void TearDown() override {
    DestroyGameSet();
    ResetMapViewLinks();
  }
  // The game set is made on the first call only; a second call in the same test, such as
  // Margins(false) after Margins(true), flips the option on the same object.
  void Margins(bool on) {
    if (!GameSet()) CreateGameSet();
    GameSet()->Options[Tqe_MapCtrl::kOptionFollowAtMargins] = on ? 1 : 0;
  }
  // The direction is captured by value because the link is called later, from Follow, when this
  // parameter no longer exists.
  void Walking(int direction) {
    MapViewLinkSet().ownWalkDirection = [direction] { return direction; };
  }
  // Each pair holds Y first, so the ordering of std::pair is the draw order: Y decides, then X.
  std::vector<std::pair<int, int>> Keys() const {
    std::vector<std::pair<int, int>> keys;
    for (int i = 0; i < view.DrawCount; ++i) keys.emplace_back(view.DrawItem(i).Y, view.DrawItem(i).X);
    return keys;
  }

  Tqe_MapCtrl view;
};

// The expected numbers rest on a window of 800 x 600. A larger map gets the origin point - (400,
// 300), held between 0 and map size - window size; a smaller one gets a single permitted origin,
// so its minimum and maximum are equal.
TEST_F(MapViewTest, CenterOnClampsToTheMapAndCentresSmallMaps) {
  struct Case {
    int width, height, x, y;
    int originX, originY, minX, maxX, minY, maxY;
  };
  // Two rows traced: for 2000 x 1500 at (1900, 1490) the wanted origin (1500, 1190) is cut to
  // (1200, 900). For 640 x 480 the spare room is split, (640 - 800) / 2 = -80 and (480 - 600) / 2
  // = -60, and the point plays no part.
  const Case cases[] = {
      {640, 480, 5000, -30, -80, -60, -80, -80, -60, -60},  // narrow and low: centred whatever the point
      {800, 600, 10, 10, 0, 0, 0, 0, 0, 0},                  // exactly the window counts as large
      {2000, 1500, 10, 20, 0, 0, 0, 1200, 0, 900},
      {2000, 1500, 1900, 1490, 1200, 900, 0, 1200, 0, 900},
      {2000, 1500, 1000, 700, 600, 400, 0, 1200, 0, 900},
      {2000, 599, 1000, 100, 600, 0, 0, 1200, 0, 0},        // (600 - 599) div 2 is 0
      {0, 0, 1200, 900, -400, -300, -400, -400, -300, -300},
  };
  // One view serves all rows, so each row also checks that the limits of the row before are
  // replaced. The size has to be set before centring, which clamps against it.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.x) + "," +
                 std::to_string(c.y));
    view.SetMapSize(c.width, c.height);
    view.CenterOn(c.x, c.y);
    EXPECT_EQ(view.OriginX, c.originX);
    EXPECT_EQ(view.OriginY, c.originY);
    EXPECT_EQ(view.MinOriginX, c.minX);
    EXPECT_EQ(view.MaxOriginX, c.maxX);
    EXPECT_EQ(view.MinOriginY, c.minY);
    EXPECT_EQ(view.MaxOriginY, c.maxY);
    // The focus keeps the requested point unclamped: the first row expects 5000.3 although its
    // origin stays at -80.
    EXPECT_FLOAT_EQ(view.FocusX, static_cast<float>(c.x) + 0.3f);
    EXPECT_FLOAT_EQ(view.FocusY, static_cast<float>(c.y) + 0.6f);
  }
}

TEST_F(MapViewTest, FollowKeepsTheCharacterCentredWithoutTheMarginOption) {
  view.SetMapSize(4000, 3000);
  view.CenterOn(2000, 1500);
  // The points follow each other without recentring, so the camera has to jump the whole way in
  // one call: from x 2100 to 2900 the origin goes from 1700 to 2500 at once. The last two points
  // run into the clamps, 100 - 400 giving 0 and 3990 - 400 giving 3200.
  for (auto [x, y] : {std::pair{2100, 1450}, std::pair{2900, 2400}, std::pair{100, 100}, std::pair{3990, 2990}}) {
    view.Follow(x, y);
    EXPECT_EQ(view.OriginX, std::clamp(x - 400, 0, 3200)) << x;
    EXPECT_EQ(view.OriginY, std::clamp(y - 300, 0, 2400)) << y;
  }
  // A map no wider (higher) than the window keeps its origin.
  view.SetMapSize(800, 600);
  view.CenterOn(400, 300);
  // Plain centring would ask for the origin (-390, 290) here.
  view.Follow(10, 590);
  EXPECT_EQ(view.OriginX, 0);
  EXPECT_EQ(view.OriginY, 0);
}

// A character beyond a margin is put back exactly on it: x 40 or 760, y 100 or 440. When it walks
// towards that edge it is put 60 pixels further in, at x 100 or 700, y 160 or 380, which leaves
// more of the map visible ahead. The rows expect this for direction 2 at the left, 6 at the right,
// 0 at the top and 4 at the bottom; the other directions tried get the plain margin.
TEST_F(MapViewTest, FollowWithTheMarginOptionMovesOnlyAtTheMargins) {
  Margins(true);
  view.SetMapSize(4000, 3000);
  view.CenterOn(2000, 1500);  // origin (1600, 1200)
  struct Case {
    int direction;  // -1 standing
    int screenX, screenY;
    int wantX, wantY;  // where the character stands on screen afterwards
  };
  const Case cases[] = {
      {-1, 300, 200, 300, 200},  // inside the margins: nothing moves
      {-1, 30, 200, 40, 200},    {2, 30, 200, 100, 200},  {5, 30, 200, 40, 200},
      {-1, 770, 200, 760, 200},  {6, 770, 200, 700, 200}, {3, 770, 200, 760, 200},
      {-1, 300, 90, 300, 100},   {0, 300, 90, 300, 160},  {4, 300, 90, 300, 100},
      {-1, 300, 450, 300, 440},  {4, 300, 450, 300, 380}, {7, 300, 450, 300, 440},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.direction) + " at " + std::to_string(c.screenX) + "," + std::to_string(c.screenY));
    // Follow moves the origin, so it is set back to (1600, 1200) before the row's screen position
    // is turned into a map position. Direction 2 at screen x 30 is map x 1630; ending at screen x
    // 100 means the origin went to 1530.
    view.CenterOn(2000, 1500);
    Walking(c.direction);
    const int x = view.OriginX + c.screenX;
    const int y = view.OriginY + c.screenY;
    view.Follow(x, y);
    EXPECT_EQ(x - view.OriginX, c.wantX);
    EXPECT_EQ(y - view.OriginY, c.wantY);
  }
}

// The request codes are 4 left, 2 right, 3 up and 1 down; 0 leaves the origin alone. The character
// stands at the window's centre, well inside the margins, so any movement seen comes from the
// request.
TEST_F(MapViewTest, ArrowScrollingMovesThirtyTwoPixelsWhileTheCharacterStaysInView) {
  Margins(true);
  view.SetMapSize(4000, 3000);
  struct Case {
    std::uint8_t request;
    int dx, dy;
  };
  for (const Case& c : {Case{4, -32, 0}, {2, 32, 0}, {3, 0, -32}, {1, 0, 32}, {0, 0, 0}}) {
    view.CenterOn(2000, 1500);
    const int x0 = view.OriginX;
    const int y0 = view.OriginY;
    view.ScrollRequest = c.request;
    view.Follow(2000, 1500);
    EXPECT_EQ(view.OriginX - x0, c.dx) << int(c.request);
    EXPECT_EQ(view.OriginY - y0, c.dy) << int(c.request);
  }
  // Not past the map's edge, and not once the character stands at the margin it scrolls from.
  view.CenterOn(100, 100);
  // Centring on (100, 100) has already clamped the origin to 0, and a step left would make it -32.
  view.ScrollRequest = 4;
  view.Follow(100, 100);
  EXPECT_EQ(view.OriginX, 0);
  view.CenterOn(2000, 1500);
  // This puts the character at screen x 730. Another 32 pixels to the left would show it at 762,
  // past the right margin of 760, so the step is refused.
  view.OriginX = 2000 - 730;
  view.Follow(2000, 1500);
  EXPECT_EQ(view.OriginX, 2000 - 730);
  // Without the option the request does nothing.
  Margins(false);
  view.CenterOn(2000, 1500);
  view.Follow(2000, 1500);
  EXPECT_EQ(view.OriginX, 1600);
}

TEST_F(MapViewTest, DrawItemsSortByYThenXWithTheTieRule) {
  // The last two arguments are X and then Y, the reverse of the pairs Keys returns: tag 2 at X 1,
  // Y 40 comes out as {40, 1}.
  view.AddDrawItem(nullptr, DrawKind::MapPiece, 1, 5, 50);
  view.AddDrawItem(nullptr, DrawKind::MapPiece, 2, 1, 40);
  view.AddDrawItem(nullptr, DrawKind::MapPiece, 3, 2, 50);
  view.AddDrawItem(nullptr, DrawKind::MapPiece, 4, 0, 60);
  EXPECT_EQ(Keys(), (std::vector<std::pair<int, int>>{{40, 1}, {50, 2}, {50, 5}, {60, 0}}));
  EXPECT_EQ(view.DrawItem(1).Tag, 3);

  // Equal keys: after a single equal entry; right after entry 0 when the run starts there;
  // otherwise before the equal ones.
  const auto tags = [&] {
    std::vector<int> t;
    for (int i = 0; i < view.DrawCount; ++i) t.push_back(view.DrawItem(i).Tag);
    return t;
  };
  // Setting the count to 0 is enough to empty the list, since entries are read only below it.
  view.DrawCount = 0;
  view.AddDrawItem(nullptr, DrawKind::MapPiece, 1, 0, 10);
  view.AddDrawItem(nullptr, DrawKind::MapPiece, 2, 0, 10);
  EXPECT_EQ(tags(), (std::vector<int>{1, 2}));
  view.AddDrawItem(nullptr, DrawKind::MapPiece, 3, 0, 20);
  view.AddDrawItem(nullptr, DrawKind::MapPiece, 4, 0, 10);
  EXPECT_EQ(tags(), (std::vector<int>{1, 4, 2, 3}));
  // The rule for a single equal entry applies only when it is the whole list. Tag 3 is alone at Y
  // 20 here, yet tag 5 goes in front of it, and tag 7 later goes in front of both, giving 7, 5, 3.
  // Tag 4 went after tag 1 because that run began at entry 0.
  view.AddDrawItem(nullptr, DrawKind::MapPiece, 5, 0, 20);
  view.AddDrawItem(nullptr, DrawKind::MapPiece, 6, 0, 30);
  view.AddDrawItem(nullptr, DrawKind::MapPiece, 7, 0, 20);
  EXPECT_EQ(tags(), (std::vector<int>{1, 4, 2, 7, 5, 3, 6}));
  // Signed keys; the object and its kind travel with the entry.
  int object = 0;
  // With an unsigned comparison Y -1 would land at the end instead of the front.
  view.AddDrawItem(&object, DrawKind::Npc, 0, -5, -1);
  EXPECT_EQ(view.DrawItem(0).Obj, &object);
  EXPECT_EQ(view.DrawItem(0).Kind, DrawKind::Npc);
}

// Only the keys are compared, not the tags, so this does not pin the order among equal keys; the
// tie rule is left to the test before it. The fixed seed makes the same sequence on each run.
TEST_F(MapViewTest, RandomKeysComeOutAsAStableSortWouldLeaveThemOnlyByKey) {
  std::mt19937 rng(5);
  std::vector<std::pair<int, int>> keys;
  // The loop fills the list exactly to its capacity; one more entry would be dropped and the two
  // sequences would differ in length.
  for (int i = 0; i < Tqe_MapCtrl::kMaxDrawItems; ++i) {
    const int y = static_cast<int>(rng() % 200) - 50;
    const int x = static_cast<int>(rng() % 20);
    keys.emplace_back(y, x);
    view.AddDrawItem(nullptr, DrawKind::MapPiece, i, x, y);
  }
  std::stable_sort(keys.begin(), keys.end());
  EXPECT_EQ(Keys(), keys);
}

TEST_F(MapViewTest, AFullListDropsTheEntryAndLogsOnceAFrame) {
  LogCapture log;
  for (int i = 0; i < Tqe_MapCtrl::kMaxDrawItems; ++i) view.AddDrawItem(nullptr, DrawKind::MapPiece, i, 0, i);
  // This entry would sort to the front, so its absence shows that a full list refuses a newcomer
  // whatever its key, rather than pushing out the last entry. The second drop below adds no
  // further log line.
  view.AddDrawItem(nullptr, DrawKind::MapPiece, -1, 0, -10);
  view.AddDrawItem(nullptr, DrawKind::MapPiece, -2, 0, 5000);
  EXPECT_EQ(view.DrawCount, Tqe_MapCtrl::kMaxDrawItems);
  EXPECT_EQ(view.DrawItem(0).Tag, 0);
  EXPECT_EQ(view.DrawItem(Tqe_MapCtrl::kMaxDrawItems - 1).Tag, Tqe_MapCtrl::kMaxDrawItems - 1);
  EXPECT_EQ(log.Errors().size(), 1u);

  // The frame's drawing empties the list and fills it through its pass (the hall's).
  int passes = 0;
  // Scene kind 6 makes Draw hand the frame to the drawFrame link. The list is still full at this
  // point, so a count of 1 afterwards proves it was emptied before the pass.
  MapViewLinkSet().sceneKind = [] { return std::uint8_t{6}; };
  MapViewLinkSet().drawFrame = [&](Tqe_MapCtrl& v) {
    ++passes;
    v.AddDrawItem(nullptr, DrawKind::MapPiece, 9, 0, 0);
  };
  view.Draw();
  EXPECT_EQ(passes, 1);
  EXPECT_EQ(view.DrawCount, 1);
}

// What a frame's drawing hands to the drawables' link, in order.
class MapViewFrameTest : public MapViewTest {
 protected:
  void SetUp() override {
    MapViewLinks& links = MapViewLinkSet();
    links.showNames = [] { return true; };
    // The object pointer is cast to a string without looking at the kind, so each item in these
    // tests must point to a std::string; a null object would be dereferenced.
    links.drawObject = [this](Tqe_MapCtrl&, const TDrawItem& item) {
      drawn.push_back(*static_cast<const std::string*>(item.Obj));
    };
  }
  std::vector<std::string> drawn;
  const std::string man = "man", player = "player ship", npc = "npc ship", facility = "facility", item = "item";
};

TEST_F(MapViewFrameTest, OnlyThePlayersShipsWaitForTheListsEndAndTheSeaEffectsFollowThem) {
  const bool pictures = ScreenPicturesExist();
  if (!pictures) CreateScreenPictures();
  CreateTileMap();
  MapViewLinks& links = MapViewLinkSet();
  // The link reads this variable by reference, so assigning it later changes the map for the next
  // Draw.
  std::uint16_t map = 9000;
  links.sceneKind = [] { return std::uint8_t{0}; };
  links.mapId = [&] { return map; };
  // By Y the order would be npc 50, player 100, facility 150, man 200. The player's ship is
  // nevertheless expected after the man, because it is held back until the list has been gone
  // through.
  links.collectDrawables = [this](Tqe_MapCtrl& v) {
    v.AddDrawItem(&man, DrawKind::Man, 0, 0, 200);
    v.AddDrawItem(&player, DrawKind::Boat, kPlayerShipTag, 0, 100);
    v.AddDrawItem(&npc, DrawKind::Boat, kNpcShipTag, 0, 50);
    v.AddDrawItem(&facility, DrawKind::Boat, kSeaZoneFacilityTag, 0, 150);
  };
  links.drawSeaEffects = [this](Tqe_MapCtrl&) { drawn.push_back("sea effects"); };
  view.Draw();
  EXPECT_EQ(drawn, (std::vector<std::string>{npc, man, player, "sea effects"})) << "the facility only on 9857";
  drawn.clear();
  map = 9857;
  view.Draw();
  EXPECT_EQ(drawn, (std::vector<std::string>{npc, facility, man, player, "sea effects"}));
  DestroyTileMap();
  if (!pictures) DestroyScreenPictures();
}

TEST_F(MapViewFrameTest, AHallsFrameDrawsItsGroundItemsOnceThePictureScenesTwice) {
  CreateSceneMap();
  MapViewLinks& links = MapViewLinkSet();
  std::uint8_t kind = 6;
  links.sceneKind = [&] { return kind; };
  links.collectDrawables = [this](Tqe_MapCtrl& v) { v.AddDrawItem(&item, DrawKind::GroundItem, 0, 0, 20); };
  // The first callback lists the floor pieces and the second draws one by its tag. The piece at Y
  // 10 is sorted with the collected item at Y 20 and so comes before it.
  links.drawFrame = [this](Tqe_MapCtrl& v) {
    v.DrawFloorScene([](Tqe_MapCtrl&) { return std::vector<FloorPiece>{{1, 0, 10}}; },
                     [this](Tqe_MapCtrl&, std::int32_t tag) { drawn.push_back("piece " + std::to_string(tag)); });
  };
  view.Draw();
  EXPECT_EQ(drawn, (std::vector<std::string>{"piece 1", item}));
  drawn.clear();
  // Kind 1 does not go through the drawFrame link, which is still set: no piece is recorded, only
  // the item, twice.
  kind = 1;
  view.Draw();
  EXPECT_EQ(drawn, (std::vector<std::string>{item, item}));
  DestroySceneMap();
}

TEST_F(MapViewFrameTest, TheOverlayPassDrawsTheSkyLanternsOverlayBetweenTheNamesAndTheCashGiftRain) {
  MapViewLinks& links = MapViewLinkSet();
  links.drawOverlays = [this](Tqe_MapCtrl&) { drawn.push_back("names"); };
  links.drawSkyLanternOverlay = [this](Tqe_MapCtrl&) { drawn.push_back("lanterns"); };
  links.drawCashGifts = [this](Tqe_MapCtrl&) { drawn.push_back("cash gifts"); };
  // The call order is the stacking order, as whatever is drawn later covers what is already there.
  view.DrawOverlays();
  EXPECT_EQ(drawn, (std::vector<std::string>{"names", "lanterns", "cash gifts"}));
}

}  // namespace
}  // namespace xv::test
