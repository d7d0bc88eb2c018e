// The slot machine: opening the first machine (nine 120 x 120 item pictures decoded) and one
// frame of turning reels, beside the 622 x 450 background blit every frame of the window makes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "core/item_table.h"
#include "features/game_room/ods_laba.h"
#include "resources/qe_dx_sur_item_db.h"
#include "screens/screen_drawing.h"
#include "support/resources/jpeg_writer.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/ui/toolkit_scope.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"

namespace {

// The position decides the table index and picture number: kSymbols[2], the prize spun for below,
// becomes item 3.
constexpr std::uint16_t kSymbols[] = {48015, 28172, 48016, 58117, 58118, 28055, 28056, 40270, 48008};

std::vector<xv::test::MrgEntrySpec> Background() {
  return {{"Laba01", xv::test::PlainPictureEntry(622, 450, std::vector<std::uint16_t>(622 * 450, 0x7BEF))}};
}

// Sets up the global item tables and picture store the machine draws from. The toolkit is built in
// the initialiser list because the constructor body already writes into its resource directory.
struct SlotBench {
  SlotBench() : toolkit(Background()) {
    std::vector<xv::test::MrgEntrySpec> pictures;
    // Counts from 1, leaving slot 0 of the item table untouched.
    std::uint16_t index = 1;
    for (const std::uint16_t id : kSymbols) {
      xv::ItemTable[index].id = id;
      xv::ItemTable[index].pictureNumber = index;
      xv::ItemIndexMap[id] = index;
      char name[16];
      // Index 3 gives "jg00003", matching pictureNumber 3; seven characters and the terminator fit
      // the 16 bytes.
      std::snprintf(name, sizeof name, "jg%05u", static_cast<unsigned>(index));
      // The index is captured by value, so each picture gets its own blue level. The channels stay
      // within a byte: at most 119 * 2 = 238 and 9 * 25 = 225.
      pictures.push_back({name, xv::test::MakeJpeg(120, 120, xv::test::JpegKind::Colour, [index](int x, int y) {
                            return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 2),
                                                               static_cast<std::uint8_t>(index * 25), 0};
                          })});
      ++index;
    }
    // After nine symbols index is 10, one past the last item, so the count is 9.
    xv::ItemCount = static_cast<std::uint16_t>(index - 1);
    toolkit.resources().dir().Write("pic/items.mrg", xv::test::BuildMrgArchive(pictures));
    xv::CreateDXSurItemDB(xv::ItemRingSizesFor(0));
    xv::DXSurItemDB().OpenArchives("pic\\items.mrg");
  }
  // The store goes before the tables are reset, and both before the toolkit member is destroyed.
  ~SlotBench() {
    xv::DestroyDXSurItemDB();
    xv::ResetItemTables();
  }
  xv::test::ToolkitScope toolkit;
};

void BM_SlotMachineOpen(benchmark::State& state) {
  SlotBench bench;
  for (auto _ : state) {
    // A new machine for each pass, so its construction and destruction are timed along with the
    // opening.
    xv::TOds_Laba machine;
    machine.OpenVariant(1);
    benchmark::DoNotOptimize(machine.ReelOrders);
  }
}
BENCHMARK(BM_SlotMachineOpen);

void BM_SlotMachineSpinningFrame(benchmark::State& state) {
  SlotBench bench;
  xv::TOds_Laba machine;
  machine.OpenVariant(1);
  // The first spin starts outside the loop, so the first timed frame already has a spin under way.
  machine.SpinToPrize(kSymbols[2]);
  for (auto _ : state) {
    xv::FrameClock += 41;
    // A finished spin is rearmed and started again before painting, which keeps the benchmark from
    // settling on a stopped machine; the restart counts towards that frame's time.
    if (machine.Announced) {
      machine.RearmAfterSpin();
      machine.SpinToPrize(kSymbols[2]);
    }
    machine.Paint();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SlotMachineSpinningFrame);

void BM_SlotMachineBackgroundBlit(benchmark::State& state) {
  SlotBench bench;
  // Looked up once, so the loop times the drawing without the search by name.
  const std::int32_t background = xv::MenuPicture("Laba01");
  for (auto _ : state) {
    xv::DrawMenuPicture(background, 75, 50, false);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SlotMachineBackgroundBlit);

}  // namespace
