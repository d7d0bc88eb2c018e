/*
 * Builds the side file of a screenshot in memory and derives its path. BuildShotInfo fills a
 * zeroed buffer of fixed size through EntryWriter, entry by entry, after masking the numbers with
 * the pairs from ShotMasks. Entry 0 carries r, which is also mixed into the positions and ids of
 * the later entries, so a reader has to decode it first.
 */
#include "client/shot_info.h"

#include "core/constants_config.h"
#include "core/small_utils.h"

namespace xv {
namespace {

// Lowest byte first, whatever the machine's order: 0x01020304 is stored as 04 03 02 01.
void PutI32(Bytes& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The format's own default pairs; a constants file may replace each.
constexpr std::array<ShotMask, 8> kDefaultMasks = {{{0x1D3A, 0x5A17C3E9u},
                                                     {0x0777, 0x3C96A5F0u},
                                                     {0x2B61, 0x71E4D28Bu},
                                                     {0x13F5, 0x0F3B9A64u},
                                                     {0x0C29, 0x66D1F70Eu},
                                                     {0x3E8D, 0x2A5C8B93u},
                                                     {0x18B2, 0x4E07C1D5u},
                                                     {0x05AF, 0x19F62E7Au}}};

// Lays out an entry as three 4-byte numbers, a length byte and up to 24 bytes of text: 12 + 1 + 24
// = 37. The caller keeps the entry below 256 and the buffer alive and at full size.
class EntryWriter {
 public:
  explicit EntryWriter(Bytes& out) : out_(out) {}
  void Write(std::size_t entry, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::string_view text) {
    const std::size_t at = entry * kShotInfoEntryBytes;
    PutI32(out_, at, a);
    PutI32(out_, at + 4, b);
    PutI32(out_, at + 8, c);
    const Bytes reversed = ShotReversedText(text);
    out_[at + 12] = static_cast<char>(reversed.size());
    // Replaces as many bytes as it writes, so the buffer keeps its size and later entries do not
    // shift.
    out_.replace(at + 13, reversed.size(), reversed);
  }

 private:
  Bytes& out_;
};

}  // namespace

std::array<ShotMask, 8> ShotMasks() {
  std::array<ShotMask, 8> masks = kDefaultMasks;
  for (std::size_t i = 0; i < masks.size(); ++i) {
    const std::string n = std::to_string(i);
    masks[i].add = static_cast<std::uint32_t>(ConstantInt("screenshot.side_add." + n, masks[i].add));
    masks[i].mask = static_cast<std::uint32_t>(ConstantInt("screenshot.side_mask." + n, masks[i].mask));
  }
  return masks;
}

ShotBranch ChooseShotBranch(int sceneKind, int mode) {
  if (sceneKind == 2 && mode == 2) return ShotBranch::Battle;
  if (sceneKind == 0 || (sceneKind == 1 && mode == 1)) return ShotBranch::Map;
  return ShotBranch::Empty;
}

Bytes ShotReversedText(std::string_view text) {
  Bytes reversed = ReverseStr(text);
  // The cut comes after the reversal, so it is the start of a long text that is lost: of 30 bytes
  // the first 6 go.
  if (reversed.size() > kShotInfoTextBytes) reversed.resize(kShotInfoTextBytes);
  return reversed;
}

Bytes BuildShotInfo(const ShotInfo& info, Bytes (*toGb)(std::string_view)) {
  if (info.branch == ShotBranch::Empty) return {};
  const std::array<ShotMask, 8> p = ShotMasks();
  // Adds, then XORs, in 32 bits with wrap-around; a reader undoes it by XOR first, then
  // subtraction. With the default pair 0, r = 5 gives 0x1D3F and then 0x5A17DED6.
  const auto masked = [&p](std::int64_t value, std::size_t pair) {
    return (static_cast<std::uint32_t>(value) + p[pair].add) ^ p[pair].mask;
  };
  // Widened to 64 bits so that sums such as map + r * r cannot overflow before masked cuts them to
  // 32. With r = 3, map 10 goes in as 19.
  const auto r = static_cast<std::int64_t>(info.r);
  const auto name = [&](const Bytes& n) { return info.simplified && toGb != nullptr ? toGb(n) : n; };
  Bytes out(kShotInfoBytes, '\0');
  EntryWriter w(out);
  w.Write(0, masked(r, 0), masked(info.mode, 1), info.simplified ? 202u : 193u, info.timeText);
  w.Write(1, 0, 0, 0, info.serverAddress);
  w.Write(2, 0, 0, 0, info.localAddress);
  w.Write(3, masked(info.map + r * r, 2), masked(static_cast<std::int64_t>(info.mapX) + r, 3),
          masked(static_cast<std::int64_t>(info.mapY) + r, 4), info.serverTime);
  const auto person = [&](std::size_t entry, const ShotRecord& rec) {
    w.Write(entry, masked(rec.id + r * r, 5), masked(static_cast<std::int64_t>(rec.x) + r, 6),
            masked(static_cast<std::int64_t>(rec.y) + r, 7), name(rec.name));
  };
  person(4, info.own);
  std::size_t entry = kShotInfoFirstOther;
  for (const ShotRecord& rec : info.others) {
    // Entries 5..255 leave room for 251 others; unused ones stay zero.
    if (entry >= kShotInfoEntries) break;
    person(entry++, rec);
  }
  return out;
}

std::string ShotInfoPath(std::string_view shotPath) {
  // "shot/12.bmp" gives "shot/12.psf"; without a "." the whole path is kept and gains the ending.
  return std::string(shotPath.substr(0, shotPath.find('.'))) + ".psf";
}

}  // namespace xv
