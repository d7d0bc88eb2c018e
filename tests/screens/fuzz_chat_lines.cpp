// Arbitrary bytes as chat messages for the message window's log: the links registered from the
// front of the body, then the text with its item-link markers, of any kind and link flag. The
// log stays within its capacity with one record and one link row per line; nothing may read
// past the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "screens/note_log.h"
#include "support/fuzz_target.h"

namespace {

void ChatCheck(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

XV_FUZZ_TARGET(fuzz_chat_lines) {
  if (size < 3) return 0;
  static xv::ChatLog log;  // kept across inputs, so the log fills and scrolls
  const std::uint8_t kind = data[0];
  const std::uint8_t linkFlag = data[1] & 1;
  const std::int32_t sender = static_cast<std::int8_t>(data[2]);
  std::string_view body(reinterpret_cast<const char*>(data) + 3, size - 3);
  body.remove_prefix(log.ReadItemLinks(body));
  log.Add(body, kind, linkFlag, sender);
  ChatCheck(log.LineCount() <= xv::ChatLog::kCapacity);
  ChatCheck(log.Records.size() == log.Lines.size() && log.LineLinks.size() == log.Lines.size());
  if (kind % 5 == 0) log.ScrollUp();
  if (kind % 7 == 0) log.ScrollToEnd();
  ChatCheck(log.FirstVisible >= 0 && log.FirstVisible <= log.LineCount());
  return 0;
}
