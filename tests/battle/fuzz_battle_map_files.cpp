// Arbitrary bytes as a scripted battle's map file entries (placement, talk, scene, tactics and
// limit records, each cut from the input by a 16-bit length) and as a scene's battle grids, read
// the way the field set-up reads them: every reader keeps within its entry and the state's
// tables, and a grid never reaches past the state's cells. The rest is the command buttons'
// layout files.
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

}  // namespace

XV_FUZZ_TARGET(fuzz_battle_map_files) {
  static const char* const kArchives[] = {"rol/Rol.mrg", "rol/Tlk.mrg", "rol/Sce.mrg", "rol/Beh.mrg", "rol/Lim.mrg"};
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (const char* archive : kArchives)
    xv::test::WriteFuzzFile(archive, xv::test::BuildMrgArchive({{"1", std::string(MapFuzzTake(rest))}}));
  // The scene the entries may name ("g1234" or "1234"), whose grid cells come from the input.
  const std::string_view cells = MapFuzzTake(rest);
  xv::test::PictureSceneGrid grid{0, 0, static_cast<std::uint16_t>(cells.size() * 7), 400,
                                  static_cast<std::uint8_t>(cells.size() % 252), {}};
  const std::string record = xv::test::PictureSceneBuilder("g", 800, 600, 2, 2).Grid(grid).Grid(grid).Record();
  xv::test::WriteFuzzFile("dat/WSG.dat", xv::test::BuildMrgArchive({{"g1234", record}, {"1234", record}}));

  xv::CreateSceneMap();
  auto state = std::make_unique<xv::TGU_Fight>();
  state->BattleKind = 3;
  xv::SetBattleState(std::move(state));
  xv::TGU gu;
  gu.LoadBattleFiles("rol\\1.xxx");
  if (xv::BattleState()->GridMax > xv::kCellHighest) std::abort();
  // The same scene through the grid set-up of kind 1 (event 123401: scene 1234, grid 1).
  xv::BattleState()->BattleKind = 1;
  gu.BuildBattleGrid(123401);
  if (xv::BattleState()->GridMax > xv::kCellHighest) std::abort();
  xv::TakeBattleState().reset();
  xv::DestroySceneMap();
  // The command buttons' layout: the own file (owner 0 here) and then the defaults, whenever
  // the own file's first record names another character.
  xv::test::WriteFuzzFile("prlfile/Btn0.prl", MapFuzzTake(rest));
  xv::test::WriteFuzzFile("FightDat/BtDefine.dat", rest);
  auto buttons = std::make_unique<xv::TGU_Fight>();
  buttons->LoadButtonLayout();
  return 0;
}
