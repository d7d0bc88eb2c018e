// Arbitrary bytes as a scripted battle's map file entries (placement, talk, scene, tactics and
// limit records, each cut from the input by a 16-bit length) and as a scene's battle grids, read
// the way the field set-up reads them: every reader keeps within its entry and the state's
// tables, and a grid never reaches past the state's cells. The rest is the command buttons'
// layout files.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "support/fuzz_target.h"
#include "support/resources/fuzz_files.h"
#include "support/resources/mrg_writer.h"
#include "support/world/picture_scene_builder.h"
#include "world/scenemap/lf_scene_handle.h"

namespace {

std::string_view MapFuzzTake(std::string_view& rest) {
  if (rest.size() < 2) {
    rest = {};
    return {};
  }
  const std::size_t length = std::min<std::size_t>(
      static_cast<std::uint8_t>(rest[0]) | static_cast<std::size_t>(static_cast<std::uint8_t>(rest[1])) << 8,
      rest.size() - 2);
  const std::string_view part = rest.substr(2, length);
  rest.remove_prefix(2 + length);
  return part;
}

// Puts back what the map files and the grid set-up write into a battle state (its tables, its
// geometry, the cells of its grid and the placement marks), so that each input starts from the
// state as made: making a state afresh clears megabytes of cells, most of them never touched.
void ResetWhatTheMapFilesWrote(xv::TGU_Fight& f) {
  for (const xv::PlacementRecord& r : f.Placements)
    if (r.Row <= xv::kCellHighest && r.Col <= xv::kCellHighest) {
      f.Cell(r.Row, r.Col).NpcMarker = 0;
      f.Cell(r.Row, r.Col).NpcCamp = 0;
    }
  // A row at a time: the cells a grid of that size wrote, without a checked look-up per cell.
  const auto side = static_cast<std::size_t>(f.GridMax) + 1;
  for (int y = 0; y <= f.GridMax; ++y) {
    std::fill_n(&f.Ground(y, 0), side, xv::TerrainCell{});
    std::fill_n(&f.Cell(y, 0), side, xv::FightCell{});
  }
  f.Placements = {};
  f.TalkLines = {};
  f.Tactics = {};
  f.BattleLimits = {};
  f.CommandButtons = {};
  f.SceneNumber = f.ArenaNumber = f.EventRemainder = f.ModeDigit = 0;
  f.SideDigit = f.GridMax = 0;
  f.FieldWidth = f.FieldHeight = f.MapOffsetX = f.MapOffsetY = 0;
  f.ViewX = f.ViewY = f.CellOriginX = f.CellOriginY = 0;
}

}  // namespace

XV_FUZZ_TARGET(fuzz_battle_map_files) {
  static const char* const kArchives[] = {"rol/Rol.mrg", "rol/Tlk.mrg", "rol/Sce.mrg", "rol/Beh.mrg", "rol/Lim.mrg"};
  // One scene map for the run, made before any scene file exists: its scene archives stay
  // empty, and each input's scene is handed to it as a record under the name "1234" (what the
  // archive gave the entries before), its grids cleared first so that a refused record leaves
  // none of the last input's.
  static xv::TLF_SceneHandle& scene = [] () -> xv::TLF_SceneHandle& {
    xv::CreateSceneMap();
    return *xv::SceneMap();
  }();
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (const char* archive : kArchives)
    xv::test::WriteFuzzFile(archive, xv::test::BuildMrgArchive({{"1", std::string(MapFuzzTake(rest))}}));
  // The scene the entries may name ("g1234" or "1234"), whose grid cells come from the input.
  const std::string_view cells = MapFuzzTake(rest);
  xv::test::PictureSceneGrid grid{0, 0, static_cast<std::uint16_t>(cells.size() * 7), 400,
                                  static_cast<std::uint8_t>(cells.size() % 252), {}};
  const std::string record = xv::test::PictureSceneBuilder("g", 800, 600, 2, 2).Grid(grid).Grid(grid).Record();
  scene.ResetBattleGrids();
  for (std::int32_t g = 0; g < xv::TLF_SceneHandle::kMaxGrids; ++g) scene.Grid(g).Size = 0;
  try {
    scene.LoadRecord(record, "1234");
  } catch (const std::exception&) {
  }

  // One battle state for the run (making one clears megabytes), put back after each input.
  static xv::TGU_Fight* const state = new xv::TGU_Fight();
  state->BattleKind = 3;
  xv::SetBattleState(std::unique_ptr<xv::TGU_Fight>(state));
  xv::TGU gu;
  gu.LoadBattleFiles("rol\\1.xxx");
  if (xv::BattleState()->GridMax > xv::kCellHighest) std::abort();
  // The same scene through the grid set-up of kind 1 (event 123401: scene 1234, grid 1).
  xv::BattleState()->BattleKind = 1;
  gu.BuildBattleGrid(123401);
  if (xv::BattleState()->GridMax > xv::kCellHighest) std::abort();
  (void)xv::TakeBattleState().release();
  // The command buttons' layout: the own file (owner 0 here) and then the defaults, whenever
  // the own file's first record names another character. The map files leave the buttons as
  // made, so the same state takes them.
  xv::test::WriteFuzzFile("prlfile/Btn0.prl", MapFuzzTake(rest));
  xv::test::WriteFuzzFile("FightDat/BtDefine.dat", rest);
  state->LoadButtonLayout();
  ResetWhatTheMapFilesWrote(*state);
  return 0;
}
