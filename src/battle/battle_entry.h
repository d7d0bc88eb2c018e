// The stage controller's side of a battle: message 209 enters battle mode, and every other battle
// code (198, 210..251, 253) is handed to the battle's message handler unchanged.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class Tqe_StageCtrl;

inline constexpr std::size_t kBattleEntryBodySize = 24;

// Message 209. A body shorter than 24 bytes is logged and changes nothing.
void HandleBattleEntry(Tqe_StageCtrl& ctrl, std::string_view body);
void ForwardBattleMessage(Tqe_StageCtrl& ctrl, std::uint8_t code, std::string_view body);
// The battle's message handler (nothing without a battle state).
void HandleBattleMessage(std::uint8_t code, std::string_view body);
bool IsNonZero(std::uint8_t value);

// 209 and the battle codes into the dispatcher's table.
void RegisterBattleHandlers();

}  // namespace xv
