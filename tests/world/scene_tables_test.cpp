// The scene controller's name and offset tables: map names by range (floors, homes, compound
// and place names, unnamed ids) and coordinate offsets (fixed rows, first row wins, ours
// replaceable through the constants file).
#include <string>

#include "core/constants_config.h"
#include "core/gbk_text.h"
#include "world/scene/scene_place_names.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

using SceneTablesTest = WorldTest;

TEST_F(SceneTablesTest, MapNames) {
  struct Case {
    std::int32_t id;
    std::string name;
  };
  const Case cases[] = {
      {0, ""}, {7, ""}, {100, ""}, {999, ""}, {24345, ""}, {99999, ""}, {-1, ""}, {23847, ""}, {24000, ""},
      {1, std::string("擂台"_gbk)},
      {1000, std::string("野外"_gbk)}, {7000, std::string("野外"_gbk)}, {8000, std::string("野外"_gbk)},
      {9000, std::string("大漠"_gbk)}, {1305, std::string("西夏市街"_gbk)},
      {4392, std::string("终南山"_gbk)}, {4393, std::string("后山"_gbk)},
      {4396, std::string("终南山"_gbk) + std::string("后山"_gbk)},
      {15904, std::string("迷宫"_gbk) + "1" + std::string("层"_gbk)},
      {15933, std::string("迷宫"_gbk) + "30" + std::string("层"_gbk)},
      {15934, std::string("广寒宫"_gbk)},
      {15935, std::string("迷宫"_gbk) + "1" + std::string("层"_gbk)},
      {15949, std::string("迷宫"_gbk) + "15" + std::string("层"_gbk)},
      {15950, std::string("山洞"_gbk)},
      {23001, std::string("村庄"_gbk) + std::string("1加"_gbk)},
      {23002, std::string("村庄"_gbk) + std::string("2加"_gbk)},
      {24344, std::string("城镇"_gbk) + std::string("2加"_gbk)},
      {9851, std::string("艋□"_gbk)}, {9853, std::string("艋舯港"_gbk)}, {10801, std::string("霁潮迷宫"_gbk)},
      {12000, std::string("探险迷宫"_gbk)}, {12200, std::string("探险迷宫"_gbk)}, {12201, ""},
      {22006, std::string("莞香镇"_gbk)}, {167, std::string("比武场"_gbk)}, {168, ""},
      // The places of single persons: one name per kind, the same for every map of that kind.
      {155, std::string(PlaceName(PlaceKind::ScholarManor))},
      {1511, std::string(PlaceName(PlaceKind::ScholarManor))},
      {4209, std::string(PlaceName(PlaceKind::EmperorRetreat))},
      {4205, ""},
      {15903, std::string(PlaceName(PlaceKind::AncestorTomb))},
      // Names whose given bytes were the BIG5 form of these: held as the plain text.
      {2, std::string("监狱"_gbk)}, {98, std::string("监狱"_gbk)}, {109, std::string("渡轮"_gbk)},
      {8201, std::string("菜园"_gbk)}, {8208, std::string("斗鱼场"_gbk)},
  };
  for (const Case& c : cases) EXPECT_EQ(Tqe_SceneCtrl::SceneName(c.id), c.name) << c.id;
  EXPECT_NE(PlaceName(PlaceKind::SwordGround), PlaceName(PlaceKind::SwordGrave));
  EXPECT_EQ(Tqe_SceneCtrl::HomeNameSuffix(24001), std::string("1加"_gbk));
}

TEST_F(SceneTablesTest, CoordinateOffsets) {
  struct Case {
    std::uint16_t map;
    std::int32_t x, y;
  };
  const Case cases[] = {{5000, 25600, 0},  {4661, 5760, 0},  {4662, 6720, 0},  {4657, 5760, 720},
                        {4635, 0, 3600},   {4716, 4800, 12600}, {2640, 4000, 1800},  // the first of its rows
                        {1001, 0, 0},      {1300, 0, 0},     {9020, 0, 0}};
  for (const Case& c : cases) {
    Scene().MapId = c.map;
    Scene().CoordOffsetX = Scene().CoordOffsetY = -1;
    Scene().FindCoordOffsets();
    EXPECT_EQ(Scene().CoordOffsetX, c.x) << c.map;
    EXPECT_EQ(Scene().CoordOffsetY, c.y) << c.map;
  }
  // Our places of the maps can be set; the game's fixed rows and unlisted maps cannot.
  SetConstant("MapCoordOffsetX.1300", "960");
  SetConstant("MapCoordOffsetY.1300", "1440");
  SetConstant("MapCoordOffsetX.5000", "1");
  SetConstant("MapCoordOffsetX.1001", "1");
  SetConstant("MapCoordOffsetX.4682", "70000");
  const Case configured[] = {{1300, 960, 1440}, {5000, 25600, 0}, {1001, 0, 0}, {4682, 0, 0}};
  for (const Case& c : configured) {
    Scene().MapId = c.map;
    Scene().FindCoordOffsets();
    EXPECT_EQ(Scene().CoordOffsetX, c.x) << c.map;
    EXPECT_EQ(Scene().CoordOffsetY, c.y) << c.map;
  }
}

}  // namespace
}  // namespace xv::test
