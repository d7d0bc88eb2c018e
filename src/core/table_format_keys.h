// The scrambling constants of the item and NPC data files. The values are ours; the constants
// file may replace each one (names below), and the loaders and fixture writers read them here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace xv {

// One constant per scrambled field of an item record (see item_table.h for the fields).
struct ItemFileKeys {
  std::uint16_t id;
  std::uint8_t kind;
  std::array<std::uint32_t, 6> effects;  // attribute and amount of the three effects, in order
  std::uint8_t equipSlot;
  std::uint8_t battleBaseValue;
  std::uint8_t fullValue;
  std::uint32_t price;
  std::uint8_t weight;
  std::uint16_t pictureNumber;
};

// One constant per scrambled field or block of an NPC record (see npc_table.h).
struct NpcFileKeys {
  std::uint16_t id;
  std::uint16_t figure;
  std::uint16_t attribute27;
  std::uint32_t battleHitPoints;
  std::uint16_t attribute33;
  std::uint16_t attribute35;
  std::uint32_t fighterValue37;
  std::uint16_t attribute41;
  std::uint32_t attribute43;
  std::array<std::uint8_t, 7> byteAttributes47;
  std::uint32_t attribute65;
  std::uint32_t attribute69;
  std::uint32_t attribute73;
  std::uint8_t sect;
  std::uint16_t fightValues;  // shared by the 15 values at 93
  std::uint16_t artIds;       // first halves of the first 15 art pairs
  std::uint16_t artLevels;    // second halves of the first 15 art pairs
  std::uint16_t entryValues;  // low 16 bits of the ten entries at 187
};

// Where the group removal's two fields lie in an item record: byte offsets in the record's
// unread tail (517..565), stored plain. The places are ours; "item_field.faction" and
// "item_field.group" replace them, and an offset whose field would leave the tail is ignored.
struct ItemGroupFieldOffsets {
  std::size_t faction;  // signed 32-bit, little-endian
  std::size_t group;    // byte
};
inline constexpr std::size_t kItemTailOffset = 517;
inline constexpr std::size_t kItemTailSize = 49;
ItemGroupFieldOffsets CurrentItemGroupFieldOffsets();

// The built-in values, replaced field by field by constants named "item_key.<field>" and
// "npc_key.<field>" (for example item_key.price, npc_key.byte_attributes47.3). A configured
// value that does not fit the field's width is ignored.
ItemFileKeys CurrentItemFileKeys();
NpcFileKeys CurrentNpcFileKeys();

}  // namespace xv
