/*
 * Builds byte images of battle data: one message body, several file entries and a table. The
 * message goes through BodyWriter, while the file data is appended or patched into a string
 * directly. Spare bytes are written out there so that record sizes stay fixed.
 */
#include "fixture_writers/battle_records.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

Bytes BattleEntryBody(const BattleEntryFields& f) {
  BodyWriter w;
  w.U16(f.serial).I32(f.battleId).U8(f.option).U8(f.fieldA).U8(f.fieldB).U8(f.kind).U8(f.fieldC).U8(f.fieldD);
  w.I32(f.groundId).I32(f.fieldE).U16(f.objectIndex).U16(f.fieldF);
  return w.Body();
}

Bytes LimitEntry(const LimitRecordBytes& first, const LimitRecordBytes& second, std::size_t trailing) {
  Bytes entry;
  for (std::uint8_t b : first) entry += static_cast<char>(b);
  for (std::uint8_t b : second) entry += static_cast<char>(b);
  // The filler is not zero, so the bytes from offset 52 on cannot pass for an empty record.
  entry.append(trailing, '\x7F');
  return entry;
}

namespace {
void BattleFilesLe(Bytes& out, std::uint32_t v, int n) {
  // `n` may be at most 4, since shifting a 32-bit value by 32 or more is undefined. With n = 2,
  // 0x1234 gives 34 12.
  for (int i = 0; i < n; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
}  // namespace

Bytes BattleFilesWriter::PlacementEntry(const std::vector<PlacementBytes>& records) {
  Bytes out;
  for (const PlacementBytes& r : records) {
    out += static_cast<char>(r.row);
    out += static_cast<char>(r.col);
    BattleFilesLe(out, r.kind, 2);
    out += static_cast<char>(r.byte);
    out += Bytes(3, '\0');
  }
  return out;
}

Bytes BattleFilesWriter::TalkEntry(const std::vector<TalkBytes>& lines) {
  Bytes out;
  for (const TalkBytes& l : lines) {
    BattleFilesLe(out, l.speaker, 2);
    BattleFilesLe(out, static_cast<std::uint32_t>(l.text), 4);
    out += Bytes(2, '\0');
  }
  return out;
}

Bytes BattleFilesWriter::SceneEntry(std::string_view sceneName, std::uint8_t gridNumber) {
  Bytes out(12, '\0');
  const std::size_t n = sceneName.size() < 10 ? sceneName.size() : 10;
  out[0] = static_cast<char>(n);
  // Replacing n bytes with n bytes keeps the entry at 12, so the grid byte stays at offset 11:
  // "abc" gives a 3, the letters and seven zeros before it.
  out.replace(1, n, sceneName.substr(0, n));
  out[11] = static_cast<char>(gridNumber);
  return out;
}

Bytes BattleFilesWriter::TacticsEntry(std::size_t records, std::uint8_t first) {
  Bytes out;
  // The fill value wraps at a byte: with `first` 255 the second record is filled with 0.
  for (std::size_t i = 0; i < records; ++i) out += Bytes(32, static_cast<char>(first + i));
  return out;
}

Bytes RandomTabFile(std::size_t rows, std::uint8_t seed) {
  Bytes out(rows * 256, '\0');
  // For example, row 2, column 5 with seed 1 is byte 517 and holds 14 + 15 + 1 = 30.
  for (std::size_t r = 0; r < rows; ++r)
    for (std::size_t c = 0; c < 256; ++c) out[r * 256 + c] = static_cast<char>((r * 7 + c * 3 + seed) & 0xFF);
  return out;
}

}  // namespace xv::fixture
