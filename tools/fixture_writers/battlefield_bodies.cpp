/*
 * Builds message bodies and file images for the battleground mode. The block functions return
 * fixed-size pieces that BattlefieldBody can string together after its subcommand byte. The file
 * functions patch fields into zeroed buffers at fixed offsets, so a replacement must be exactly as
 * long as the bytes it covers, or everything behind it shifts.
 */
#include "fixture_writers/battlefield_bodies.h"

#include <algorithm>
#include <vector>

namespace xv::fixture {

Bytes BlockABytes(const BlockA& a) {
  BodyWriter w;
  w.U8(a.level).U8(a.hero).U8(a.team).U8(a.sight).U16(a.step).U16(0);
  for (int i = 0; i < 6; ++i) w.U16(0);   // attack low/high, attributes 2..5
  for (int i = 0; i < 5; ++i) w.I16(0);   // the five bonuses
  // The zero fields hold their places: they put the gold at offset 38 and bring the block to 48
  // bytes.
  w.I32(0).I32(0).I32(a.gold);
  for (const std::uint8_t l : a.skillLevels) w.U8(l);
  w.U8(a.points);
  return w.Body();
}

Bytes BlockBBytes(std::int32_t hp, std::int32_t maxHp, std::int32_t power, std::uint32_t maxPower) {
  return BodyWriter().I32(hp).I32(maxHp).I32(power).U32(maxPower).Body();
}

Bytes BlockCBytes(std::uint16_t row, std::uint16_t column) { return BodyWriter().U16(row).U16(column).U32(0).Body(); }

Bytes BlockEBytes(const std::vector<Effect>& effects) {
  BodyWriter w;
  for (std::size_t k = 0; k < 12; ++k) {
    // Missing effects become default ones and those past the twelfth are dropped, so the block is
    // 72 bytes for any list.
    const Effect e = k < effects.size() ? effects[k] : Effect{};
    w.U8(e.kind).U16(e.id).U8(e.mark).U16(0);
  }
  return w.Body();
}

Bytes BlockIBytes(const std::array<std::pair<std::uint16_t, std::uint8_t>, 6>& items) {
  BodyWriter w;
  for (const auto& [id, count] : items) w.U16(id).U8(count);
  return w.Body();
}

Bytes UnitHpBlock(std::int32_t hp, std::int32_t maxHp) { return BodyWriter().I32(hp).I32(0).I32(maxHp).I32(0).I32(0).Body(); }

BattlefieldBody& BattlefieldBody::Player(std::int32_t id, const BlockA& a, std::int32_t hp, std::int32_t maxHp,
                                         std::uint16_t row, std::uint16_t column) {
  w_.I32(id).Raw(BlockABytes(a)).Raw(BlockBBytes(hp, maxHp)).Raw(BlockCBytes(row, column));
  return *this;
}

BattlefieldBody& BattlefieldBody::Move(std::int32_t id, std::uint16_t oldRow, std::uint16_t oldCol, std::uint16_t newRow,
                                       std::uint16_t newCol) {
  w_.I32(id).U16(oldRow).U16(oldCol).U16(newRow).U16(newCol);
  return *this;
}

Bytes HeroFileBytes(int heroes) {
  Bytes out;
  for (int h = 1; h <= heroes; ++h) {
    Bytes record(1473, '\0');
    record[1] = static_cast<char>(1 + h % 3);
    for (int s = 1; s <= 4; ++s)
      for (int l = 1; l <= 5; ++l) {
        BodyWriter e;
        const std::string name = "S" + std::to_string(s) + "L" + std::to_string(l);
        // Hero 2's skill 3 at level 4 gets 4234. Ids do not collide, because 10 * s + l reaches 45
        // at most, below the step of 100 between heroes.
        e.I32(4000 + 100 * h + 10 * s + l).U8(static_cast<std::uint8_t>(name.size())).Raw(name);
        // Padding the name to 18 bytes is what brings the entry to the 72 replaced below.
        e.Raw(Bytes(18 - name.size(), '\0'));
        e.U8(2).U16(static_cast<std::uint16_t>(5 * l)).U8(7).U8(static_cast<std::uint8_t>(l)).U16(10).U8(static_cast<std::uint8_t>(l));
        e.U8(static_cast<std::uint8_t>(s)).Raw(Bytes(8, '\0')).U32(static_cast<std::uint32_t>(l)).Raw(Bytes(28, '\0'));
        // Skills lie 360 bytes apart, five levels of 72 each. The last entry (s = 4, l = 5) starts
        // at 1370 and ends just before 1442, where the hero's name length goes.
        record.replace(static_cast<std::size_t>(2 + 360 * (s - 1) + 72 * (l - 1)), 72, e.Body());
      }
    const std::string name = "H" + std::to_string(h);
    record[1442] = static_cast<char>(name.size());
    record.replace(1443, name.size(), name);
    record[1459] = static_cast<char>(h % 7);
    out += record;
  }
  return out;
}

Bytes HeroNoteFileBytes(int notes) {
  Bytes out;
  for (int n = 1; n <= notes; ++n) {
    Bytes text(101, '\0');
    const std::string t = "N" + std::to_string(n);
    text[0] = static_cast<char>(t.size());
    text.replace(1, t.size(), t);
    out += text;
  }
  return out;
}

Bytes StoreTableBytes(const std::vector<StoreGood>& goods, std::size_t size) {
  // The buffer holds at least the full table, so goods can be written before the cut; a size of
  // 100 then keeps entry 1 and four bytes of entry 2.
  Bytes out(std::max<std::size_t>(size, 48000), '\0');
  for (const StoreGood& g : goods) {
    // Entry 3 starts at 192. Entries must lie within the buffer and start at 1, as 0 would wrap to
    // a huge offset. If an entry is given twice, the later good wins.
    const std::size_t at = static_cast<std::size_t>(g.entry - 1) * 96;
    BodyWriter w;
    // The byte between id and quantity is not zero, so a reader that takes it into either number
    // gets a visibly wrong value.
    w.I16(g.id).U8(0xEE).U8(g.quantity).I32(g.price);
    out.replace(at, 8, w.Body());
  }
  out.resize(size);
  return out;
}

}  // namespace xv::fixture
