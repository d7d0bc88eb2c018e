// The server's small notices: the talk window's first line (94), the verdict of examining an
// opponent (117), a line of the trade channel (120), the chat ban and the battle count
// statistics (140), an id with its address for game masters (141) and a bare message box (255).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "screens/shared_dialog.h"

namespace xv {

// TLF_ShowAtrForm, least: the battle-count statistics of 140/5, its lines and display mode.
class TLF_ShowAtrForm final : public SharedDialog {
 public:
  TLF_ShowAtrForm();
  void Paint() override;

  std::vector<Bytes> Lines;
  std::int32_t DisplayMode = 0;
};

// The notice of verdict 1..9 on the examined target; nothing for another verdict.
std::optional<Bytes> ExamineVerdictText(std::uint8_t verdict, std::string_view target);
// The statistics lines of 140/5's body (entries of 3 bytes after the sub-code; a cut entry is not
// read): six lines, an empty one and the total.
std::vector<Bytes> BattleCountLines(std::string_view entries);

void RegisterSmallReplyHandlers();
TLF_ShowAtrForm* ShowAtrForm();

}  // namespace xv
