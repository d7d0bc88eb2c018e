#include "messages/event_message.h"

#include <string>

#include "core/errors.h"
#include "core/item_table.h"
#include "core/xv_log.h"

namespace xv {

void HandleEventMessage(std::string_view body) {
  if (body.empty()) throw RangeError("message 169 without a sub-code");
  const auto subCode = static_cast<unsigned char>(body[0]);
  body.remove_prefix(1);
  if (subCode == kEventInlayRecords) {
    // Records beyond the table's 500 are dropped rather than written past it.
    if (const int dropped = StoreInlayRecords(body))
      LogError("message 169/209: inlay table full, " + std::to_string(dropped) +
               " records dropped");
  }
}

}  // namespace xv
