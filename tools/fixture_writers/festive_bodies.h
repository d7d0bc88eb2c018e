// Bodies of the festive and jail messages as the game server writes them: 158 (a flower over a
// character), 175 (the jail: its list, a rescue's result, an arrest's answer, the own rescue, a
// change of look) and 184/1 (a sky lantern launched).
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

Bytes FlowerEffect(std::uint16_t flowerItem, std::uint32_t characterId);  // 158
// 175/1: two leading bytes and the (player id, release date) records; `tail` is appended as it is.
Bytes JailList(const std::vector<std::pair<std::uint32_t, std::int32_t>>& prisoners, std::string_view tail = {});
Bytes JailRescueResult(std::uint32_t playerId, std::uint8_t result);                        // 175/2
Bytes JailArrestAnswer(std::uint8_t answer);                                                // 175/3
Bytes JailRescuedBy(std::uint32_t rescuerId);                                               // 175/4
Bytes JailLookChange(std::uint32_t characterId, std::uint8_t profession, std::uint8_t look);  // 175/5
// 184/1's body after its sub-code: kind, map, sender, point, the 8-byte wish and the sender's name.
Bytes SkyLanternLaunched(std::uint16_t kind, std::uint16_t mapId, std::uint32_t senderId, std::uint32_t x,
                         std::uint32_t y, std::string_view wish8, std::string_view nameUtf8);

}  // namespace xv::fixture
