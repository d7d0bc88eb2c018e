// Arbitrary bytes as "server.ini" for the migration list: at most a hundred pairs, each name and
// address a piece of its line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "client/server_ini.h"
#include "features/event_windows/choice_rows.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_server_list) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<xv::ServerIniLine> lines = xv::ParseServerIni(bytes);
  const auto pairs = xv::choice_rows::ReadServerList(lines);
  if (pairs.size() > 100) std::abort();
  for (const auto& [name, address] : pairs)
    if (address.size() > size || name.size() > size) std::abort();
  return 0;
}
