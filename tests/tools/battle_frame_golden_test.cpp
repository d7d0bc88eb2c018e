// The battle field's fighters drawn headless from the sample data: the player and an NPC in
// depth order with their names, readiness and hit-point bars, and the NPC's rising hit number.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/common/test_paths.h"
#include "battle/battle_clock.h"
#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "client/qe_game.h"
#include "core/item_table.h"
#include "core/npc_table.h"
#include "resources/glyph_tables.h"
#include "resources/qe_chinese.h"
#include "resources/qe_mainrole.h"
#include "resources/resource_root.h"
#include "resources/screen_pictures.h"
#include "resources/script_setting.h"
#include "support/ui/golden_image.h"
#include "tools/sample_data_once.h"

namespace xv {
namespace {

constexpr std::int32_t kGoldenOwnId = 10001;
constexpr std::int32_t kGoldenNpcRecord = 7;

void GoldenFighter(Human& h, std::int32_t id, std::string_view name, std::uint8_t camp, std::int32_t x, std::int32_t y) {
  h.InUse = 1;
  h.Id = h.Kind = id;
  h.ShortName.Assign(name);
  h.Camp = camp;
  h.PixelX = x;
  h.PixelY = y;
  h.Hp = 70;
  h.MaxHp = 100;
  h.Readiness = 43;
  h.Facing = 2;
}

// The sample data's battle pictures, glyphs and screen pictures, set up for one drawing and
// taken down again after it.
class BattleFrameGolden : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path data = test::SharedSampleData(&problem);
    if (data.empty()) return;
    ResolveResourceRoot((data / "ZORAZ").string());
    LoadItemTable(data / "share");
    FillItemIndexMap();
    Tmainrole& role = CreateMainRole();
    role.SetBudgets(CacheBudgetsFor(0).figureSets);
    SetChineseType(0);
    SetScriptMode(0);
    CreateChinese(GlyphCacheConfigFor(0));
    CreateScreenPictures();
    std::fill_n(ScreenPic().Pixels(), kScreenPicWidth * kScreenPicHeight, 0x0841);
    ResetBattleCtrl();
    BattleCtrl().LoadBattlePictures();
  }
  void TearDown() override {
    ResetBattlePorts();
    BattleCtrl().FreeBattlePictures();
    ResetBattleCtrl();
    DestroyScreenPictures();
    DestroyChinese();
    DestroyMainRole();
    FreeGlyphFiles();
    ResetItemTables();
    ResetResourceRootsForTests();
  }

  std::string problem;
};

TEST_F(BattleFrameGolden, ThePlayerAndTheNpcInDepthOrderWithNamesBarsAndAHitNumber) {
  ASSERT_EQ(problem, "");
  const NpcRecord keptRecord = NpcTable[kGoldenNpcRecord];
  NpcTable[kGoldenNpcRecord].figure = 10100;

  TGU& gu = BattleCtrl();
  auto state = std::make_unique<TGU_Fight>();
  state->BattleKind = 3;
  // The NPC stands behind the player (its foot line is higher up), so the player is drawn over it.
  GoldenFighter(state->Side1[0], kGoldenOwnId, "Hero", 1, 260, 260);
  GoldenFighter(state->Side2[0], 100000123, "Bandit", 2, 330, 200);
  state->Side2[0].NpcIndex = kGoldenNpcRecord;
  state->Side2[0].Hp = 45;
  // Six steps after a hit of 25: the list holds it in its sixth place.
  state->Side2[0].DamageStep = 6;
  state->Side2[0].DamageTrail[5] = 25;
  state->Side1Count = state->Side2Count = 1;
  state->MergeSides();
  state->FighterCount = 2;
  SetBattleState(std::move(state));
  BattlePorts& ports = BattlePortSet();
  ports.ownCharacterId = [] { return kGoldenOwnId; };
  ports.fighterLook = [](std::int32_t id) -> std::optional<BattleLook> {
    if (id != kGoldenOwnId) return std::nullopt;
    return BattleLook{1, {10002, 0, 0}};
  };
  ports.floatingNumbersOn = [] { return true; };

  gu.BuildDrawList();
  gu.DrawDepthSorted();
  gu.DrawFighterOverlays();
  EXPECT_EQ(test::CompareWithGolden(ScreenPic(), test::GoldenFolder("tools") / "battle_fighters.ppm"), "");
  NpcTable[kGoldenNpcRecord] = keptRecord;
}

// A battle won (11) 2.8 s ago: the top line asks for any key to leave and counts the seconds
// left before the result goes to the server.
TEST_F(BattleFrameGolden, TheOutcomePromptCountsDownOnTheTopLine) {
  ASSERT_EQ(problem, "");
  std::uint64_t now = 1000000;
  SetBattleClock([&now] { return now; });
  auto state = std::make_unique<TGU_Fight>();
  state->BattleKind = 3;
  GoldenFighter(state->Side1[0], kGoldenOwnId, "Hero", 1, 260, 260);
  state->Side1Count = 1;
  state->FighterCount = 1;
  state->OutcomeCode = 11;
  state->StepTimers[0] = std::make_unique<TGTime>();
  now += 2800;
  SetBattleState(std::move(state));
  TMyImage* chip = BattleCtrl().ChipPicture.get();
  ASSERT_NE(chip, nullptr);
  chip->Counter = 0;  // the blinking line is shown
  chip->DrawStatusTexts();
  EXPECT_EQ(test::CompareWithGolden(ScreenPic(), test::GoldenFolder("tools") / "battle_outcome_prompt.ppm"),
            "");
  TakeBattleState();
  SetBattleClock({});
}

// A 4800 x 3200 field of the battle kind, every cell on it, the view at the field's origin.
std::unique_ptr<TGU_Fight> WholeField(std::uint8_t kind) {
  auto state = std::make_unique<TGU_Fight>();
  state->BattleKind = kind;
  state->FieldWidth = 4800;
  state->FieldHeight = 3200;
  state->LayOutCells();
  for (int r = 0; r <= state->GridMax; ++r)
    for (int c = 0; c <= state->GridMax; ++c) state->Ground(r, c).OnField = 1;
  return state;
}

// Battle kind 15: a kind-6 area mark (the diamond of every cell within 8 steps of row 81,
// column 62) in its first frame, the posts on row 89 and the kill tally at the top left.
TEST_F(BattleFrameGolden, AnAreaMarkTheCellMarkersAndTheKillTally) {
  ASSERT_EQ(problem, "");
  auto state = WholeField(15);
  // The mark's cell (81, 62) in the middle of the screen.
  state->ViewX = -1040;
  state->ViewY = -404;
  state->AreaMarks[81][62] = {6, 1, 0};
  SetBattleState(std::move(state));
  BattlePortSet().ownKillTally = [](int which) { return static_cast<std::uint16_t>(which == 2 ? 17 : 0); };
  TGU& gu = BattleCtrl();
  gu.DrawGateMarks();
  gu.DrawAreaMarks();
  gu.DrawCellMarks();
  EXPECT_EQ(test::CompareWithGolden(ScreenPic(), test::GoldenFolder("tools") / "battle_area_marks.ppm"), "");
  TakeBattleState();
}

// Battle kind 4 on field layout 2: the wall in its first orientation and, before it, a line of
// snowy palisades (decoration set 3), two rows of tents and grass tufts from the sample sheet.
TEST_F(BattleFrameGolden, TheCampFieldsWallAndDecorations) {
  ASSERT_EQ(problem, "");
  auto state = WholeField(4);
  state->FieldLayout = 2;
  state->FieldOrientation = 0;
  state->DecorationSet = 3;
  state->ViewX = -350;
  state->ViewY = -20;
  for (int r = 0; r <= state->GridMax; ++r)
    for (int c = 0; c <= state->GridMax; ++c) {
      const int d = c - r, s = c + r;
      if (d < -40 || d > -26 || s < 112 || s > 134) continue;
      FightCell& cell = state->Cell(r, c);
      if (s == 122 && d % 2 == 0) {
        cell.AreaType = {static_cast<std::uint8_t>((d / 2) & 3), 3};
      } else if ((d == -38 || d == -30) && s % 6 == 0) {
        cell.AreaType = {static_cast<std::uint8_t>((s / 6) & 3), 9};
      } else if ((d * 7 + s * 3) % 11 == 0) {
        cell.AreaType = {static_cast<std::uint8_t>(s & 3), 1};
      }
    }
  SetBattleState(std::move(state));
  TGU& gu = BattleCtrl();
  gu.DrawGateMarks();  // refreshes the cells' screen points and shown flags
  gu.DrawWallPicture();
  gu.DrawFieldDecorations();
  EXPECT_EQ(test::CompareWithGolden(ScreenPic(), test::GoldenFolder("tools") / "battle_field_decorations.ppm"), "");
  TakeBattleState();
}

}  // namespace
}  // namespace xv
