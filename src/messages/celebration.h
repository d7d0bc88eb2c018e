// Server messages that open windows or run effects: the rebirth and attribute pills (176), the
// fireworks and celebrations of the map (177), the top-ten boards (57), the rest offer (139) and
// the free-PK warning shown once a run.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

class Tqe_StageCtrl;

// One entry of a top-ten board.
struct TopTenEntry {
  Bytes Name;
  std::int64_t Value = 0;
};

// The rebirth window's seven attribute bytes (臂力, 胆识, 悟性, 福缘, 定力, 机敏, 根骨).
using RebirthValues = std::array<std::uint8_t, 7>;

// The windows these messages open, reached through ports; an empty port does nothing (or
// answers "no").
struct CelebrationPorts {
  // The rebirth window made, registered and shown modally with its values, type and flag; closed
  // (hidden, removed, freed).
  std::function<void(const RebirthValues& values, std::uint8_t type, std::uint8_t flag)> openRebirth;
  std::function<void()> closeRebirth;
  // The top-ten window: whether it exists, and made for the board kind with its ten entries,
  // focused and modal.
  std::function<bool()> topTenOpen;
  std::function<void(std::uint8_t kind, const std::vector<TopTenEntry>& entries)> openTopTen;
  // A character firework numbered by its slot placed in its style at a map point and given the
  // text and its kind.
  std::function<void(int slot, int style, std::int32_t x, std::int32_t y, std::string_view text, int kind)>
      startTextFirework;
};
CelebrationPorts& CelebrationPortSet();
void ResetCelebrationPorts();

// The burst size of a character firework by the 8-character rows of its text.
int TextFireworkBurst(std::size_t textLength);

void HandleRebirth(Tqe_StageCtrl& ctrl, std::string_view body);      // 176
void HandleCelebration(Tqe_StageCtrl& ctrl, std::string_view body);  // 177
void HandleTopTen(Tqe_StageCtrl& ctrl, std::string_view body);       // 57
void HandleRestOffer(Tqe_StageCtrl& ctrl, std::string_view body);    // 139

// The free-PK warning in the large question window; any answer but OK ends the program.
void ShowPkWarning();

void RegisterCelebrationHandlers();

}  // namespace xv
