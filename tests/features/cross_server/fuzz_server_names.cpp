// Arbitrary "server.ini" texts for the record window's server names: one name a line, each at
// most 5 bytes, whatever the lines hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "features/cross_server/wcg_windows.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_server_names) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const xv::Bytes& name : xv::ServerNamesOf(text))
    if (name.size() > 5) std::abort();
  return 0;
}
