// The lobby's table pages (184/32) from arbitrary bytes: the first byte picks the game kind; a
// cut entry ends the page with RangeError, and every stored table stays within its bounds.
#include <cstdint>
#include <string_view>

#include "core/errors.h"
#include "features/game_room/ods_casino.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_table_page) {
  if (size == 0) return 0;
  const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
  xv::TOds_Casino lobby;
  lobby.OpenForGameKind(data[0] % 8);
  try {
    lobby.FillTablePage(body);
    lobby.TableOpened(body);
  } catch (const xv::RangeError&) {
  }
  for (int t = 1; t <= xv::kCasinoTableRecords; ++t) {
    const xv::CasinoTable& r = lobby.Record(t);
    if (r.Description.size() > 100 || r.SeatCount > 4) __builtin_trap();
    if (t > lobby.TableCount && r.State != 0) __builtin_trap();
  }
  return 0;
}
