// "server.ini" in the program folder: one server a line, fields separated by '*' (the name,
// then the address or key, then whatever follows). One reader; each caller keeps its own rules
// for lines without a separator, name lengths and conversions.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "platform/game_path.h"

namespace xv {

struct ServerIniLine {
  // The line split at every '*'; a line without '*' is one field.
  std::vector<Bytes> fields;

  bool HasSeparator() const { return fields.size() > 1; }
  // The text before the first '*' (the whole line when there is none).
  const Bytes& name() const { return fields.front(); }
  // The second field (up to the next '*' or the line's end); empty without a separator.
  Bytes address() const { return HasSeparator() ? fields[1] : Bytes(); }
};

// Lines end at LF (a CR before it is dropped); the last line may lack its end. Every line is
// kept, empty ones too, so callers count lines as the file has them.
std::vector<ServerIniLine> ParseServerIni(std::string_view bytes);

// The name of the first line whose address field equals `address`; empty when none does.
Bytes ServerNameOfAddress(const std::vector<ServerIniLine>& lines, std::string_view address);
// The same read from "server.ini" in the program folder (empty when the file cannot be read).
Bytes ServerNameOfAddress(const platform::GameFiles& programFiles, std::string_view address);

inline constexpr std::size_t kMaxServerIniBytes = 4 * 1024 * 1024;
// Nothing when the file is missing, unreadable or larger than kMaxServerIniBytes.
std::optional<std::vector<ServerIniLine>> ReadServerIni(const platform::GameFiles& programFiles);

}  // namespace xv
