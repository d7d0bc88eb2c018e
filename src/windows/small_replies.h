// The server's small notices: the talk window's first line (94), the verdict of examining an
// opponent (117), a line of the trade channel (120), the chat ban and the battle count
// statistics (140), an id with its address for game masters (141) and a bare message box (255).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

// Where 140/5's battle-count statistics go: the statistics window, TLF_ShowAtrForm of the
// game-master feature, which shows them as its list's lines (filled at start-up).
struct BattleCountPorts {
  std::function<void(std::vector<Bytes> lines)> showBattleCounts;
};
BattleCountPorts& BattleCountPortSet();

// The notice of verdict 1..9 on the examined target; nothing for another verdict.
std::optional<Bytes> ExamineVerdictText(std::uint8_t verdict, std::string_view target);
// The statistics lines of 140/5's body (entries of 3 bytes after the sub-code; a cut entry is not
// read): six lines, an empty one and the total.
std::vector<Bytes> BattleCountLines(std::string_view entries);

void RegisterSmallReplyHandlers();

}  // namespace xv
