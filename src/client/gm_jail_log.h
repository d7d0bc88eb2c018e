// The game master's jail log: one line a jail command, naming the game server the client is
// connected to as the server list calls it. The file holds other players' ids: owner-only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "client/server_ini.h"
#include "core/byte_string.h"
#include "platform/game_path.h"

namespace xv {

inline constexpr std::string_view kJailLogFile = "ROV_GM_Prison.txt";
// The builder's line table: lines past it are not read.
inline constexpr std::size_t kServerListSlots = 10001;

// The text before the address in the first line (of the first kServerListSlots) that holds it,
// less the one separator in front of it; empty when no line holds it.
Bytes JailServerName(const std::vector<ServerIniLine>& lines, std::string_view address);
Bytes JailLogLine(std::string_view server, std::int32_t id, std::string_view dateText, int days);
// The line appended to the log in the program folder (made when missing); false when the file
// cannot be written.
bool AppendJailLog(const platform::GameFiles& programFiles, std::string_view address, std::int32_t id,
                   std::string_view dateText, int days);

}  // namespace xv
