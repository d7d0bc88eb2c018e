// The sect sub-codes of message 191 that change the sect and player tables and tell the player:
// foundings, heads, offices, titles, punishments, votes, the treasury and the own sect status.
// The sub-codes that open the sect windows and lists are registered by the sect windows.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace xv {

class SubCodeRouter;

inline constexpr std::uint32_t kSectFoundingFee = 5'000'000;
inline constexpr std::uint16_t kWarningLetterItem = 58137;

// What the sect rows reach above the message families; an unset port does nothing.
struct SectMessagePorts {
  // 191/1 for the own founding: the skill-point window opened (when not open) with the points.
  std::function<void(std::uint8_t points)> openSkillPointWindow;
};
SectMessagePorts& SectPorts();

// Puts the sect rows of 191 (1..5, 10..16, 18, 19, 21..23, 25, 26, 28..37, 40..42, 44..47, 50,
// 51) into the sect router.
void RegisterSectRows(SubCodeRouter& router);

// The texts of the tables the rows name by number; empty outside 1..4 and 1..5.
std::string_view SectCommandName(int index);
std::string_view SectPunishmentReasonName(int reason);

}  // namespace xv
