// Siege and arena starts: entry points drawn by area and castle and snapped to 48-pixel cells,
// the siege engines offered in the option pop-up instead of a request, the requests and the
// scene's flag, and the starts that send nothing.
#include "battle/siege_starts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "client/qe_comm.h"
#include "support/battle/battle_kit.h"
#include "ui/chosen_map.h"
#include "world/scene/qe_scene.h"
#include "world/world_fixture.h"

namespace xv {
namespace {

class SiegeStartsTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ResetBattleCtrl();
    StageCtrl()->EnterStage(kStageLogin);
    StageCtrl()->Commute().ClearSendQueues();
    StageCtrl()->OwnId = 20077;  // the trial ids 71..400 start no battle
    BattlePortSet().showSiegeEngines = [this](std::uint8_t lines, std::uint8_t list) {
      shown.push_back(std::to_string(lines) + " lines, list " + std::to_string(list));
    };
  }
  void TearDown() override {
    ChosenMap() = 0;
    ResetBattleCtrl();
    WorldTest::TearDown();
  }
  static void Choose(std::int32_t map) { ChosenMap() = map; }
  std::vector<Bytes> Sent() {
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    std::vector<Bytes> sent(queue.begin(), queue.end());
    StageCtrl()->Commute().ClearSendQueues();
    return sent;
  }
  static Bytes U16(std::uint32_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
  static Bytes U32(std::uint32_t v) { return U16(v) + U16(v >> 16); }
  // The scene change (map, x, y, kind 7) and the start-battle request, in this order.
  void ExpectRequests(std::uint32_t map, std::uint32_t x, std::uint32_t y, char side, char value4, char kind,
                      std::uint32_t battle, std::uint32_t random) {
    const std::vector<Bytes> sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[0].find(U16(map) + U16(x) + U16(y) + "\x07"), Bytes::npos) << "scene change to " << map;
    const Bytes start = Bytes("\x30") + U32(0) + Bytes{1, side, 1, value4, 0, kind} + U32(battle) + U32(random) + U32(0);
    EXPECT_EQ(sent[1].substr(0, start.size()), start);
    EXPECT_EQ(SceneCtrl()->FightRequested, 1);
    SceneCtrl()->FightRequested = 0;
  }
  test::RecordingBattlePorts ports;
  std::vector<std::string> shown;
};

TEST_F(SiegeStartsTest, EntryPointsByCastleAndArea) {
  struct Case {
    std::int32_t map, area;
    std::vector<std::int32_t> draws;
    std::uint16_t x, y;
    std::vector<std::int32_t> bounds;
  };
  const std::vector<Case> cases = {
      // Raw x 150..699 and y from the raw x before both are snapped.
      {9601, 2, {0, 0}, 336, 2832, {550, 80}},
      {9601, 2, {549, 79}, 1632, 3456, {550, 80}},
      {9606, 0, {499, 0}, 2832, 3648, {500, 80}},
      {9606, 1, {0, 0}, 2880, 3648, {550, 80}},
      {9610, 1, {0, 79}, 9120, 3168, {350, 80}},
      {9613, 2, {0, 0}, 192, 6432, {350, 80}},
      // Area 0 on the outer castles: our row, the diagonal of area 2 at the middle of its band.
      {9610, 0, {100}, 1920, 7056, {500}},
  };
  for (const Case& c : cases) {
    test::ScriptedRng rng(c.draws);
    Choose(c.map);
    std::uint16_t x = 0, y = 0;
    BattleCtrl().RandomSiegeEntryPoint(c.area, x, y);
    EXPECT_EQ(x, c.x) << c.map << " area " << c.area;
    EXPECT_EQ(y, c.y) << c.map << " area " << c.area;
    EXPECT_EQ(x % 48, 0);
    EXPECT_EQ(rng.Bounds(), c.bounds) << c.map << " area " << c.area;
  }
}

TEST_F(SiegeStartsTest, SiegeEnginesAreOfferedInsteadOfTheRequest) {
  struct Case {
    int rams, carts;
    const char* shown;
  };
  Choose(9603);
  for (const Case& c : std::vector<Case>{{1, 1, "3 lines, list 11"}, {2, 0, "2 lines, list 12"}, {0, 1, "2 lines, list 13"}}) {
    ports.heldItems = {{kSiegeRam, c.rams}, {kCrossbowCart, c.carts}};
    shown.clear();
    StartSiegeAttack();
    EXPECT_EQ(shown, std::vector<std::string>{c.shown});
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(SceneCtrl()->FightRequested, 0);
  }
  ports.heldItems.clear();
  test::ScriptedRng rng({0, 0, 1234});
  StartSiegeAttack();
  EXPECT_EQ(shown.size(), 1u) << "no list without engines";
  ExpectRequests(9603, 336, 2832, 2, 5, 5, 9603, 1234);
}

TEST_F(SiegeStartsTest, RequestsOfEveryStart) {
  {
    test::ScriptedRng rng({0, 0, 7});
    Choose(9601);
    StartSiegeSideOneBattle();
    ExpectRequests(9601, 1200 / 20 * 48, (1185 + 350) / 20 * 48, 1, 5, 5, 9601, 7);
  }
  {
    test::ScriptedRng rng({0, 0, 8});
    StartSiegeKindSixBattle();
    ExpectRequests(9601, 700 / 20 * 48, (1185 + 183) / 20 * 48, 1, 5, 6, 9601, 8);
  }
  {
    // The arena draws y first, then x, and sends them unsnapped.
    test::ScriptedRng rng({10, 20, 9});
    StartArenaBattle();
    ExpectRequests(6111, 840, 2610, 1, 7, 8, 611100, 9);
    EXPECT_EQ(rng.Bounds(), (std::vector<std::int32_t>{200, 200, 65535}));
  }
  {
    test::ScriptedRng rng({0, 0, 3});
    StartArenaKindSixBattle();
    ExpectRequests(6111, 820, 2600, 1, 7, 6, 611100, 3);
  }
}

TEST_F(SiegeStartsTest, StartsThatSendNothing) {
  Choose(9600);
  StartSiegeAttack();
  StartSiegeSideOneBattle();
  StartSiegeKindSixBattle();
  EXPECT_TRUE(Sent().empty()) << "a chosen map outside 9601..9613";
  EXPECT_TRUE(shown.empty());

  Choose(9601);
  ports.memory = 1000;
  ports.heldItems = {{kCrossbowCart, 1}};
  StartSiegeAttack();
  StartArenaBattle();
  EXPECT_TRUE(Sent().empty()) << "too little memory";
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(SceneCtrl()->FightRequested, 0);
  ASSERT_EQ(ports.calls.size(), 2u);
  EXPECT_EQ(ports.calls[0].rfind("note ", 0), 0u) << "the memory check tells the player";
}

}  // namespace
}  // namespace xv
