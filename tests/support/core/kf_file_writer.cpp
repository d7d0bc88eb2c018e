/*
 * Lays out martial-arts tables by writing fields at fixed byte offsets into zero-filled records,
 * so bytes without a field stay zero. The three table writers start with KFCountWord and append
 * one record per row; SelfMadeArtBytes returns a single record without a count. Numbers go low
 * byte first through KFPutWord and KFPutLong, whatever the host's byte order.
 */
#include "support/core/kf_file_writer.h"

#include <bit>
#include <cstring>

namespace xv::test {
namespace {

void KFPutWord(Bytes& out, std::size_t at, std::uint16_t v) {
  out[at] = static_cast<char>(v & 0xFF);
  out[at + 1] = static_cast<char>(v >> 8);
}
void KFPutLong(Bytes& out, std::size_t at, std::uint32_t v) {
  for (std::size_t i = 0; i < 4; ++i) out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
// The length byte and the copied text are independent: a 40-byte name with room for 30 stores
// length 40 but only 30 bytes. A given lengthByte replaces the real length, which lets a test
// write a length that disagrees with the text.
void KFPutText(Bytes& out, std::size_t at, std::string_view text, std::size_t room, int lengthByte) {
  out[at] = static_cast<char>(lengthByte >= 0 ? lengthByte : static_cast<int>(text.size()));
  std::memcpy(out.data() + at + 1, text.data(), std::min(text.size(), room));
}
// A count of 0 or more is written even if it disagrees with the rows, for tests of short or
// overlong files.
Bytes KFCountWord(std::size_t rows, int count) {
  Bytes out(2, '\0');
  KFPutWord(out, 0, static_cast<std::uint16_t>(count >= 0 ? count : static_cast<int>(rows)));
  return out;
}

}  // namespace

Bytes KFNameFileBytes(const std::vector<KFNameRow>& rows, int count) {
  Bytes out = KFCountWord(rows.size(), count);
  for (const KFNameRow& row : rows) {
    // 35 bytes: a 4-byte art, the length byte and 30 bytes of name.
    Bytes record(35, '\0');
    KFPutLong(record, 0, static_cast<std::uint32_t>(row.art));
    KFPutText(record, 4, row.name, 30, row.lengthByte);
    out += record;
  }
  return out;
}

Bytes KFLearnFileBytes(const std::vector<KFLearnRow>& rows, int count) {
  Bytes out = KFCountWord(rows.size(), count);
  for (const KFLearnRow& row : rows) {
    Bytes r(86, '\0');
    KFPutWord(r, 1, row.art);
    KFPutWord(r, 4, row.sect);
    r[6] = static_cast<char>(row.gender);
    // The cast keeps the two's complement bits: -32768 is stored as 00 80.
    KFPutWord(r, 7, static_cast<std::uint16_t>(row.lowestMorality));
    KFPutWord(r, 9, static_cast<std::uint16_t>(row.highestMorality));
    r[11] = static_cast<char>(row.forbiddenSkill);
    for (std::size_t i = 0; i < 3; ++i) {
      r[12 + i] = static_cast<char>(row.lifeCodes[i]);
      r[15 + i] = static_cast<char>(row.lifeLevels[i]);
      KFPutWord(r, 24 + 2 * i, row.prerequisites[i]);
      KFPutWord(r, 30 + 2 * i, row.prerequisiteLevels[i]);
    }
    for (std::size_t i = 0; i < 2; ++i) {
      r[18 + i] = static_cast<char>(row.basicCodes[i]);
      KFPutWord(r, 20 + 2 * i, row.basicLevels[i]);
    }
    // The eight codes fill bytes 36 to 43; the values start at 46, leaving 44 and 45 zero.
    for (std::size_t i = 0; i < 8; ++i) {
      r[36 + i] = static_cast<char>(row.attributeCodes[i]);
      KFPutLong(r, 46 + 4 * i, static_cast<std::uint32_t>(row.attributeValues[i]));
    }
    KFPutLong(r, 78, static_cast<std::uint32_t>(row.lowestItem));
    KFPutLong(r, 82, static_cast<std::uint32_t>(row.highestItem));
    out += r;
  }
  return out;
}

Bytes KFAttrFileBytes(const std::vector<KFAttrRow>& rows, int count) {
  Bytes out = KFCountWord(rows.size(), count);
  for (const KFAttrRow& row : rows) {
    Bytes r(77, '\0');
    KFPutLong(r, 0, static_cast<std::uint32_t>(row.art));
    for (std::size_t i = 0; i < 3; ++i) r[7 + i] = static_cast<char>(row.categories[i]);
    // The float's bits are stored unchanged, so 1.0f (0x3F800000) becomes 00 00 80 3F.
    KFPutLong(r, 28, std::bit_cast<std::uint32_t>(row.a));
    KFPutLong(r, 32, std::bit_cast<std::uint32_t>(row.b));
    KFPutLong(r, 36, std::bit_cast<std::uint32_t>(row.c));
    r[72] = static_cast<char>(row.subKind);
    r[73] = static_cast<char>(row.artClass);
    r[76] = static_cast<char>(row.kind);
    out += r;
  }
  return out;
}

Bytes SelfMadeArtBytes(std::uint16_t art, std::uint8_t group, std::array<std::uint8_t, 4> strengths,
                       std::string_view name, int lengthByte) {
  Bytes r(24, '\0');
  KFPutWord(r, 0, art);
  r[2] = static_cast<char>(group);
  for (std::size_t i = 0; i < 4; ++i) r[4 + i] = static_cast<char>(strengths[i]);
  // The length byte at 9 and 14 bytes of name end exactly at the record's 24 bytes.
  KFPutText(r, 9, name, 14, lengthByte);
  return r;
}

// The rows include edge values: 110807 has zero frames, and 900001 has a rate above 100.
std::string SkillMoveTimingText() {
  return "# move frames rate late\n"
         "100601 19 25 9\n100702 39 100 33\n100705 36 66 18\n101707 26 15 14\n"
         "110507 20 40 8\n110807 0 40 0\n150501 18 50 12\n230508 79 28 51\n"
         "330306 19 15 9\n550001 20 15 10\n800101 7 15 0\n900001 14 142 0\n";
}

}  // namespace xv::test
