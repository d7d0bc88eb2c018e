// Which cursor file goes into which screen cursor slot: the standard shapes loaded at start, and
// the shapes chosen by the tool held, the item in use, the NPC under the mouse and a type.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace xv {

// Slots the game's cursor kinds show.
inline constexpr std::int32_t kCursorArrow = 0;
inline constexpr std::int32_t kCursorTypeSlot = 15;
inline constexpr std::int32_t kCursorToolSlots[3] = {20, 21, 22};
inline constexpr std::int32_t kCursorItemSlots[2] = {23, 24};
inline constexpr std::int32_t kCursorNpcSlot = 25;
inline constexpr std::int32_t kCursorFireworkSlot = 44;

struct CursorFileSlot {
  std::int32_t slot = 0;
  std::string path;  // a game path under the resource root
};

// The fourteen shapes of the standard table.
std::vector<CursorFileSlot> StandardCursorFiles();
// Slots 20, 21, 22 for a tool, or slot 44 alone for a firework; empty for other items.
std::vector<CursorFileSlot> ToolCursorFiles(std::uint16_t toolItemId);
// Slots 23 and 24; empty for other items.
std::vector<CursorFileSlot> ItemCursorFiles(std::uint16_t itemId);
// Slot 25 for the NPC kinds that have a shape of their own.
std::optional<CursorFileSlot> NpcCursorFile(std::int32_t npcKind);
// Slot 15 for types 0..10.
std::optional<CursorFileSlot> TypeCursorFile(std::int32_t type);

}  // namespace xv
