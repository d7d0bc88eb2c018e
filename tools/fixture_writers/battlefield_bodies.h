// Writers of the battleground mode's fixtures: the bodies of message 252 (a subcommand byte and
// its entries, with the player record's fixed blocks) and tiny hero files.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/byte_string.h"
#include "fixture_writers/body_writer.h"

namespace xv::fixture {

// The player record's blocks as the server sends them.
struct BlockA {
  std::uint8_t level = 1, hero = 1, team = 1, sight = 5;
  std::uint16_t step = 0;
  std::int32_t gold = 0;
  std::array<std::uint8_t, 5> skillLevels{};
  std::uint8_t points = 0;
};
Bytes BlockABytes(const BlockA& a);
Bytes BlockBBytes(std::int32_t hp, std::int32_t maxHp, std::int32_t power = 0, std::uint32_t maxPower = 0);
Bytes BlockCBytes(std::uint16_t row, std::uint16_t column);
// Twelve effect entries (kind, effect id, status mark); the rest empty.
struct Effect {
  std::uint8_t kind = 0;
  std::uint16_t id = 0;
  std::uint8_t mark = 0;
};
Bytes BlockEBytes(const std::vector<Effect>& effects);
Bytes BlockIBytes(const std::array<std::pair<std::uint16_t, std::uint8_t>, 6>& items = {});
// A unit's 20-byte hit-point block: hit points at 0, maximum at 8.
Bytes UnitHpBlock(std::int32_t hp, std::int32_t maxHp);

// A message 252 body: the subcommand byte, then what the chain writes.
class BattlefieldBody {
 public:
  explicit BattlefieldBody(std::uint8_t sub) { w_.U8(sub); }
  BattlefieldBody& U8(std::uint8_t v) { w_.U8(v); return *this; }
  BattlefieldBody& U16(std::uint16_t v) { w_.U16(v); return *this; }
  BattlefieldBody& I16(std::int16_t v) { w_.I16(v); return *this; }
  BattlefieldBody& I32(std::int32_t v) { w_.I32(v); return *this; }
  BattlefieldBody& Raw(std::string_view b) { w_.Raw(b); return *this; }
  // A start or join entry: id and blocks A, B, C (and I).
  BattlefieldBody& Player(std::int32_t id, const BlockA& a, std::int32_t hp, std::int32_t maxHp, std::uint16_t row,
                          std::uint16_t column);
  BattlefieldBody& Move(std::int32_t id, std::uint16_t oldRow, std::uint16_t oldCol, std::uint16_t newRow,
                        std::uint16_t newCol);
  Bytes Body() const { return w_.Body(); }

 private:
  BodyWriter w_;
};

// A hero file of `heroes` records (the exact file has 51; fewer make a short one). Hero h's skill
// s at level l has id 4000 + 100 h + 10 s + l, cooldown 10 s, kind 2, power cost 5 l; its name
// is "H<h>" and its plain-attack reach h mod 7.
Bytes HeroFileBytes(int heroes = 51);
// A note file of `notes` texts, note n reading "N<n>".
Bytes HeroNoteFileBytes(int notes = 1020);

// A store table: entry i (1-based) of each good is (item id, quantity, price); the file has 500
// entries of 96 bytes (48,000) unless `size` cuts or pads it.
struct StoreGood {
  int entry = 1;
  std::int16_t id = 0;
  std::uint8_t quantity = 0;
  std::int32_t price = 0;
};
Bytes StoreTableBytes(const std::vector<StoreGood>& goods, std::size_t size = 48000);

}  // namespace xv::fixture
