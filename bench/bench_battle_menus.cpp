// The battle menus' frame with the talk menu open (its picture, caption, four rows, the NPC's
// name and the owner's other menus returning at once) beside drawing the same 593 x 377 picture
// alone: the menus' own cost over the blit every open menu pays.
#include <benchmark/benchmark.h>

#include <vector>

#include "battle/gu_menu.h"
#include "screens/screen_drawing.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/ui/toolkit_scope.h"
#include "ui/picture_names.h"

namespace {

std::vector<xv::test::MrgEntrySpec> TalkPictures() {
  return {{"tlk002", xv::test::PlainPictureEntry(593, 377, std::vector<std::uint16_t>(593 * 377, 0x39E7))}};
}

void BM_BattleMenusTalkOpen(benchmark::State& state) {
  xv::test::ToolkitScope toolkit(TalkPictures());
  xv::CreateGuMenus();
  xv::TGU_Menu& menus = *xv::GuMenu();
  menus.Talk.Shown = 1;
  menus.Talk.ListBox.Show();
  for (auto _ : state) {
    menus.Draw();
    benchmark::ClobberMemory();
  }
  xv::DestroyGuMenus();
}
BENCHMARK(BM_BattleMenusTalkOpen);

void BM_BattleMenusTalkPictureAlone(benchmark::State& state) {
  xv::test::ToolkitScope toolkit(TalkPictures());
  const std::int32_t picture = xv::MenuPicture("tlk002");
  for (auto _ : state) {
    xv::DrawMenuPictureClipped(picture, {0, 0, 593, 377}, 100, 100, true);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BattleMenusTalkPictureAlone);

}  // namespace
