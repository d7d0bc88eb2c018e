// Server message 184, the mini-games and small features: the first body byte is the sub-code,
// removed before its handler runs; sub-codes without a handler are ignored. The table holds the
// result notices and the features of no game group; the game groups fill it as they come.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

inline constexpr std::uint8_t kMiniGameMessageCode = 184;

// An empty body raises RangeError.
void HandleMiniGameMessage(Tqe_StageCtrl& ctrl, std::string_view body);
SubCodeRouter& MiniGameRouter();
void RegisterMiniGameHandlers();

// The figure a received figure code stands for: six codes become 41087 first, 5..13 are moved
// onto the figure table's numbers, codes above 10000 name an NPC whose record gives the figure.
std::uint16_t MapFigureCode(std::uint16_t code);

}  // namespace xv
