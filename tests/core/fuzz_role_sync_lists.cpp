// Arbitrary answer bodies for the point exchange list and the mall catalogue.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/common_operator.h"
#include "core/net_common.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_role_sync_lists) {
  if (!xv::NetReader) xv::CreateNetCommon();
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  xv::TRole_SyncInfo sync;
  sync.ParsePointExchangeList(body);
  sync.ParseMallCatalogue(body);
  for (const xv::TOrb_Bracket& bracket : xv::MallBrackets()) {
    if (bracket.name.size() > xv::kMallNameLength) std::abort();
  }
  return 0;
}
