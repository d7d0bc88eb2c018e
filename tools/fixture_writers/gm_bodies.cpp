/*
 * Writes a game master's query answers in two ways. The player record is a zeroed buffer of fixed
 * size with fields patched in at fixed offsets, so what is not set stays 0. The lock lists are
 * appended record by record, with no record count in front.
 */
#include "fixture_writers/gm_bodies.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {
namespace {

// Stores the low byte first and never grows the buffer, so both bytes must already lie inside it.
void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}

}  // namespace

Bytes GmPlayerRecord(const GmPlayerRecordFields& f, std::size_t bytes) {
  Bytes r(kGmRecordBytes, '\0');
  Put32(r, 0, f.id);
  const Bytes name = Gbk(f.nameUtf8);
  // The name is not cut here; 33 GBK bytes fit between offset 5 and the scene at 38.
  r[4] = static_cast<char>(name.size());
  r.replace(5, name.size(), name);
  Put32(r, 38, f.scene);
  Put32(r, 42, f.x);
  Put32(r, 46, f.y);
  r[74] = static_cast<char>(f.strength);
  Put32(r, 137, f.money);
  std::size_t first = 0, second = 0;
  for (const GmRecordArt& art : f.arts) {
    // Each block has its own counter, so arts of the two blocks may be mixed in the input: the
    // third one of the first block lands at 367 + 18 = 385. Thirty fit before the items at 645.
    const std::size_t at = art.secondBlock ? 4646 + 9 * second++ : 367 + 9 * first++;
    Put16(r, at + 1, art.level);
    Put16(r, at + 7, art.id);
  }
  for (std::size_t i = 0; i < f.items.size(); ++i) {
    Put16(r, 645 + 5 * i, f.items[i].id);
    Put16(r, 645 + 5 * i + 2, f.items[i].value);
    r[645 + 5 * i + 4] = static_cast<char>(f.items[i].durability);
  }
  // The cut applies to the record alone, so the body is one byte longer than the size asked for.
  return Bytes(1, '\x01') + r.substr(0, bytes);
}

Bytes GmLockList(const std::vector<GmLock>& locks) {
  BodyWriter w;
  for (const GmLock& l : locks) w.U32(l.id).U8(l.reason).U16(l.value);
  return w.Body();
}

Bytes GmReasonLockList(const std::vector<std::string_view>& reasonsUtf8, const std::vector<GmLock>& locks) {
  BodyWriter w;
  w.U8(4).U8(static_cast<std::uint8_t>(reasonsUtf8.size()));
  for (std::string_view reason : reasonsUtf8) w.Text8(reason);
  for (const GmLock& l : locks) w.U32(l.id).U8(l.reason).U16(l.value).U16(0);
  return w.Body();
}

}  // namespace xv::fixture
