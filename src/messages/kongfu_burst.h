// Message 188 sub-code 65: the martial-art burst played on a man of the map.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

inline constexpr std::uint8_t kBurstSubCode = 65;

// Man id u32: a man on the map shows the burst; an unknown man is passed over.
void ShowManAura(Tqe_StageCtrl& ctrl, std::string_view body);
void RegisterBurstSubCode(SubCodeRouter& router);

}  // namespace xv
