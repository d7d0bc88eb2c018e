/*
 * Splits "server.ini" into lines and '*' fields, and finds a server's name by walking those lines
 * for the first matching address.
 */
#include "client/server_ini.h"

namespace xv {

std::vector<ServerIniLine> ParseServerIni(std::string_view bytes) {
  std::vector<ServerIniLine> lines;
  // A final LF leaves nothing to read and so adds no extra line; a blank line in the middle is
  // kept as one empty field.
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ServerIniLine parsed;
    // Adds a field before it tests for the end, so name() can rely on front(); "a*b*" gives "a",
    // "b" and an empty third field.
    while (true) {
      const std::size_t star = line.find('*');
      parsed.fields.emplace_back(line.substr(0, star));
      if (star == std::string_view::npos) break;
      line.remove_prefix(star + 1);
    }
    lines.push_back(std::move(parsed));
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
  }
  return lines;
}

std::optional<std::vector<ServerIniLine>> ReadServerIni(const platform::GameFiles& programFiles) {
  const auto bytes = programFiles.ReadWholeFile("server.ini", kMaxServerIniBytes);
  if (!bytes) return std::nullopt;
  return ParseServerIni(*bytes);
}

Bytes ServerNameOfAddress(const std::vector<ServerIniLine>& lines, std::string_view address) {
  for (const ServerIniLine& line : lines)
    if (line.HasSeparator() && line.fields[1] == address) return line.name();
  return {};
}

Bytes ServerNameOfAddress(const platform::GameFiles& programFiles, std::string_view address) {
  const auto lines = ReadServerIni(programFiles);
  return lines ? ServerNameOfAddress(*lines, address) : Bytes();
}

}  // namespace xv
