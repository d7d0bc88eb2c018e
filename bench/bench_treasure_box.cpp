// The treasure box: one frame of its window (the background, 18 prize pictures of 120 x 120 with
// their separating lines, the ring overlay, the running light and the buttons) beside one plain
// 800 x 600 blit of a background, the cost every full-screen window pays.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "core/item_table.h"
#include "features/lottery/dru_laba.h"
#include "resources/qe_dx_sur_item_db.h"
#include "screens/screen_drawing.h"
#include "support/resources/jpeg_writer.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/ui/toolkit_scope.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"
#include "world/characters/role/qe_role.h"

namespace {

std::vector<xv::test::MrgEntrySpec> TreasureBoxPictures() {
  // One value per pixel, so a 120 x 120 picture takes 14,400 of them.
  const auto plain = [](int w, int h, std::uint16_t colour) {
    return xv::test::PlainPictureEntry(w, h, std::vector<std::uint16_t>(static_cast<std::size_t>(w * h), colour));
  };
  return {{"m10_001", plain(800, 600, 0x7BEF)}, {"m10_002", plain(720, 600, 0)},     {"m10_015", plain(120, 120, 0xFFE0)},
          {"m10_003", plain(216, 34, 0x001F)},  {"m10_004", plain(216, 34, 0x001F)}, {"m10_005", plain(216, 34, 0x001F)},
          {"m10_006", plain(216, 34, 0x001F)},  {"m10_007", plain(216, 34, 0x001F)}, {"m10_008", plain(216, 34, 0x001F)}};
}

// The toolkit is built before the constructor's body, which writes into its resource directory,
// and is destroyed after the destructor's body, so the item pictures, tables and role go while it
// still stands.
struct TreasureBoxBench {
  TreasureBoxBench() : toolkit(TreasureBoxPictures()) {
    std::vector<xv::test::MrgEntrySpec> pictures;
    xv::Tqe_Role& role = xv::CreateRole();
    // Counts from 1 as the item table is filled, while BoxPrizes starts at 0: index 1 gives item
    // 37201, picture number 1, the name jg00001 and BoxPrizes[0].
    for (std::uint16_t index = 1; index <= xv::TDRU_Laba::kSlots; ++index) {
      const auto id = static_cast<std::uint16_t>(37200 + index);
      xv::ItemTable[index].id = id;
      xv::ItemTable[index].pictureNumber = index;
      xv::ItemIndexMap[id] = index;
      role.BoxPrizes[index - 1U] = {1, id, 1};
      char name[16];
      std::snprintf(name, sizeof name, "jg%05u", static_cast<unsigned>(index));
      // Each prize gets its own shade. The products stay within a byte: 119 * 2 is 238 and 18 * 13
      // is 234.
      pictures.push_back({name, xv::test::MakeJpeg(120, 120, xv::test::JpegKind::Colour, [index](int x, int y) {
                            return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 2),
                                                               static_cast<std::uint8_t>(index * 13), 0};
                          })});
    }
    // Set by hand, as the table was filled directly and not loaded from a file.
    xv::ItemCount = xv::TDRU_Laba::kSlots;
    // The archive has to be on disk before OpenArchives below asks for it.
    toolkit.resources().dir().Write("pic/items.mrg", xv::test::BuildMrgArchive(pictures));
    xv::CreateDXSurItemDB(xv::ItemRingSizesFor(0));
    xv::DXSurItemDB().OpenArchives("pic\\items.mrg");
  }
  ~TreasureBoxBench() {
    xv::DestroyDXSurItemDB();
    xv::ResetItemTables();
    xv::DestroyRole();
  }
  xv::test::ToolkitScope toolkit;
};

void BM_TreasureBoxFrame(benchmark::State& state) {
  TreasureBoxBench bench;
  xv::TDRU_Laba box;
  box.StartRun(5, xv::FrameClock);
  for (auto _ : state) {
    // The clock moves on by a fixed 41 a pass, so the run advances by the same amount however fast
    // the machine paints.
    xv::FrameClock += 41;
    box.Step(xv::FrameClock);
    // Tested after Step and before Paint: a run that has just ended is started again at once, so
    // the loop keeps measuring a running box and not one at rest.
    if (box.SpinState == xv::TDRU_Laba::kStopped) box.StartRun(5, xv::FrameClock);
    box.Paint();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TreasureBoxFrame);

void BM_TreasureBoxBackgroundBlit(benchmark::State& state) {
  TreasureBoxBench bench;
  // Looked up once outside the loop, which leaves only the drawing to be timed.
  const std::int32_t background = xv::MenuPicture("m10_001");
  for (auto _ : state) {
    xv::DrawMenuPicture(background, 0, 0, false);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TreasureBoxBackgroundBlit);

}  // namespace
