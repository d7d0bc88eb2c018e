// Server message 190, small features (copy book, guns, affection, person search, item notices):
// the first body byte is the sub-code, removed before its handler runs. An empty body, or a
// sub-code without a handler yet, does nothing.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

inline constexpr std::uint8_t kMiscFeatureMessageCode = 190;
inline constexpr std::uint8_t kDropEventItemsSubCode = 2;
// The refuse list (4) and the answer to a change of it (5), taken by the list window.
inline constexpr std::uint8_t kRefuseListSubCode = 4;
inline constexpr std::uint8_t kRefuseResultSubCode = 5;

void HandleMiscFeature(Tqe_StageCtrl& ctrl, std::string_view body);
SubCodeRouter& MiscFeatureRouter();
// Message 190 into the dispatcher's table with the sub-codes built so far: 2, the event items
// taken from the own character.
void RegisterMiscFeatureHandlers();

}  // namespace xv
