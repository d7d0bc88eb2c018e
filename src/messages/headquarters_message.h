// Server message 194, the organisation headquarters in the sea zone: the first body byte is the
// sub-code, removed before its handler runs. An empty body, or a sub-code without a handler yet,
// does nothing.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

inline constexpr std::uint8_t kHeadquartersMessageCode = 194;

void HandleHeadquartersMessage(Tqe_StageCtrl& ctrl, std::string_view body);
SubCodeRouter& HeadquartersRouter();
// Message 194 into the dispatcher's table; the sea feature registers its sub-codes.
void RegisterHeadquartersHandlers();

}  // namespace xv
