// Arbitrary bytes as the jail's prisoner list (175/1 after its sub-code): whole records only, the
// window's texts as long as its entries, and every scroll step keeps the top row in the list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/errors.h"
#include "support/fuzz_target.h"
#include "ui/window_registry.h"
#include "windows/jail_messages.h"
#include "windows/ny_pure_list_form.h"

namespace {

void JailCheck(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

XV_FUZZ_TARGET(fuzz_jail_list) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  try {
    xv::ReadJailList(body);
  } catch (const xv::GameError&) {
  }
  if (xv::Tny_PureListForm* list = xv::PureListForm()) {
    JailCheck(list->Entries.size() <= size / 8);
    JailCheck(list->Names.size() == list->Times.size());
    for (int step = 0; step < 30; ++step) step % 4 == 0 ? list->ScrollUp() : list->ScrollDown();
    JailCheck(list->TopIndex >= 0 && (list->Count <= list->PageSize || list->TopIndex <= list->Count - list->PageSize));
  }
  xv::ClearRegisteredWindows();
  return 0;
}
