// Server message 187, home furniture: the first body byte is the sub-code, removed before its
// handler runs. 1..13 the furnishing grant, results, floor layouts, store, storage furniture and
// authorisations; 14..19 the land and house tax notices; 20 the probe, answered at once. Other
// sub-codes are ignored. A slot outside 1..120, more than 40 storage items, more than 101 names
// or a cut record end the message (RangeError); what was stored before stays.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

inline constexpr std::uint8_t kFurnitureMessageCode = 187;
inline constexpr std::uint8_t kFurnitureProbe = 20;
inline constexpr std::uint8_t kFurnitureProbeAnswerCode = 0x1C;

// An empty body raises RangeError.
void HandleFurnitureMessage(Tqe_StageCtrl& ctrl, std::string_view body);
SubCodeRouter& FurnitureRouter();
void RegisterFurnitureHandlers();

// The village or town of a plot's map number into `text`; other map numbers leave it.
void PlotPlaceName(std::uint16_t map, Bytes& text);

// The interior scene of a house style on a floor map; `current` for an odd map with a variant
// of no row and for styles outside 1..20.
std::int32_t HouseInteriorSceneOf(std::uint8_t style, std::uint16_t map, std::int32_t current);
// The variant of a house style: 1, 4, 5 or 7; 0 for styles outside 1..20.
std::uint8_t HouseVariantOf(std::uint8_t style);

}  // namespace xv
