/*
 * Assembles the key sets and field offsets from built-in values, letting looked-up constants
 * override them one by one. The two key functions send each field through Key, which range-checks
 * the result, while the offsets have their own check against the record's tail. Nothing is cached
 * here, so each call looks the constants up again and returns a fresh struct.
 */
#include "core/table_format_keys.h"

#include <limits>
#include <string>

#include "core/constants_config.h"

namespace xv {
namespace {

// T sets the accepted range, so the template argument must match the field's width. For
// item_key.kind, a uint8_t, 255 is taken and 256 falls back to 0x5C; 0 is accepted like any other
// value.
template <typename T>
T Key(const std::string& name, T builtIn) {
  const std::int64_t v = ConstantInt(name, builtIn);
  if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<T>::max()) return builtIn;
  return static_cast<T>(v);
}

}  // namespace

ItemFileKeys CurrentItemFileKeys() {
  ItemFileKeys k{};
  k.id = Key<std::uint16_t>("item_key.id", 0x6B3D);
  k.kind = Key<std::uint8_t>("item_key.kind", 0x5C);
  static constexpr std::uint32_t kEffects[6] = {0x2F71A6C3, 0x7E0935D4, 0x13C8F25B,
                                                0x64AD1E97, 0x39F2C068, 0x4B5E8A21};
  // The array index ends the name, so effects[3] is read from item_key.effects.3 and falls back to
  // kEffects[3].
  for (std::size_t i = 0; i < k.effects.size(); ++i)
    k.effects[i] = Key<std::uint32_t>("item_key.effects." + std::to_string(i), kEffects[i]);
  k.equipSlot = Key<std::uint8_t>("item_key.equip_slot", 0xA7);
  k.battleBaseValue = Key<std::uint8_t>("item_key.battle_base_value", 0x3E);
  k.fullValue = Key<std::uint8_t>("item_key.full_value", 0xD1);
  k.price = Key<std::uint32_t>("item_key.price", 0x5A17E4C9);
  k.weight = Key<std::uint8_t>("item_key.weight", 0x92);
  k.pictureNumber = Key<std::uint16_t>("item_key.picture_number", 0xC458);
  return k;
}

ItemGroupFieldOffsets CurrentItemGroupFieldOffsets() {
  auto offset = [](const char* name, std::size_t builtIn, std::size_t width) {
    const std::int64_t v = ConstantInt(name, static_cast<std::int64_t>(builtIn));
    // The last start leaves room for the whole field: 517 + 49 - 4 = 562 for the four-byte
    // faction, 565 for the one-byte group.
    const auto lastStart = static_cast<std::int64_t>(kItemTailOffset + kItemTailSize - width);
    if (v < static_cast<std::int64_t>(kItemTailOffset) || v > lastStart) return builtIn;
    return static_cast<std::size_t>(v);
  };
  // The values land in faction and group by position, so this order must follow the struct.
  return {offset("item_field.faction", 517, 4), offset("item_field.group", 521, 1)};
}

NpcFileKeys CurrentNpcFileKeys() {
  NpcFileKeys k{};
  k.id = Key<std::uint16_t>("npc_key.id", 0x4E2B);
  k.figure = Key<std::uint16_t>("npc_key.figure", 0x91D6);
  k.attribute27 = Key<std::uint16_t>("npc_key.attribute27", 0x2C85);
  k.battleHitPoints = Key<std::uint32_t>("npc_key.battle_hit_points", 0x6A3F1D08);
  k.attribute33 = Key<std::uint16_t>("npc_key.attribute33", 0x7B19);
  k.attribute35 = Key<std::uint16_t>("npc_key.attribute35", 0xE460);
  k.fighterValue37 = Key<std::uint32_t>("npc_key.fighter_value37", 0x15C7B93E);
  k.attribute41 = Key<std::uint16_t>("npc_key.attribute41", 0x38AF);
  k.attribute43 = Key<std::uint32_t>("npc_key.attribute43", 0x5D02E6A4);
  static constexpr std::uint8_t kBytes47[7] = {0x1D, 0x6E, 0xB3, 0x47, 0xC9, 0x2A, 0x85};
  // The loop runs to the size of the struct's array, so kBytes47 must have at least as many
  // entries.
  for (std::size_t i = 0; i < k.byteAttributes47.size(); ++i)
    k.byteAttributes47[i] =
        Key<std::uint8_t>("npc_key.byte_attributes47." + std::to_string(i), kBytes47[i]);
  k.attribute65 = Key<std::uint32_t>("npc_key.attribute65", 0x0F93C25D);
  k.attribute69 = Key<std::uint32_t>("npc_key.attribute69", 0x72E4A819);
  k.attribute73 = Key<std::uint32_t>("npc_key.attribute73", 0x24B86F70);
  k.sect = Key<std::uint8_t>("npc_key.sect", 0x63);
  k.fightValues = Key<std::uint16_t>("npc_key.fight_values", 0xA51C);
  k.artIds = Key<std::uint16_t>("npc_key.art_ids", 0x3D94);
  k.artLevels = Key<std::uint16_t>("npc_key.art_levels", 0x0B6E);
  k.entryValues = Key<std::uint16_t>("npc_key.entry_values", 0x57D2);
  return k;
}

}  // namespace xv
