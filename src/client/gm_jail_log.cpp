/*
 * Finds the connected server's name by searching the rejoined server-list lines for its address,
 * then formats one GBK line and appends it to the log.
 */
#include "client/gm_jail_log.h"

#include <string>

#include "core/gbk_text.h"

namespace xv {

using namespace xv::literals;

Bytes JailServerName(const std::vector<ServerIniLine>& lines, std::string_view address) {
  const std::size_t n = lines.size() < kServerListSlots ? lines.size() : kServerListSlots;
  for (std::size_t i = 0; i < n; ++i) {
    Bytes text;
    for (std::size_t f = 0; f < lines[i].fields.size(); ++f) text += (f == 0 ? Bytes() : Bytes("*")) + lines[i].fields[f];
    const std::size_t at = text.find(address);
    if (at == Bytes::npos) continue;
    // With fields A, B and ADDR the text is "A*B*ADDR", the match is at 4 and the result is "A*B".
    // A match at 0 needs its own answer, since at - 1 would wrap round and return the whole line.
    return at == 0 ? Bytes() : text.substr(0, at - 1);
  }
  return {};
}

Bytes JailLogLine(std::string_view server, std::int32_t id, std::string_view dateText, int days) {
  return Bytes(server) + "   ID:" + std::to_string(id) + Bytes("    被关时间:"_gbk) + Bytes(dateText) +
         Bytes("    天数: "_gbk) + std::to_string(days) + Bytes("天"_gbk) + "\r\n";
}

bool AppendJailLog(const platform::GameFiles& programFiles, std::string_view address, std::int32_t id,
                   std::string_view dateText, int days) {
  const auto lines = ReadServerIni(programFiles);
  // An unreadable server list just blanks the name; the jail entry is still written.
  const Bytes server = lines ? JailServerName(*lines, address) : Bytes();
  return programFiles.WritePrivateFile(kJailLogFile, JailLogLine(server, id, dateText, days),
                                       platform::GameFiles::PrivateWrite::Append);
}

}  // namespace xv
