/*
 * Keeps one set of protocol constants in memory and derives small check values and masks from it.
 * The first accessor call builds the set: defaults go in first, and a configured value replaces
 * its default if it passes its range or format test. The accessors read the current set through
 * Get, so they need no start-up call. ReloadProtocolConstants builds a complete new set before
 * replacing the old one, which ends the life of references handed out earlier. Both key tables and
 * the code table are generated from seeds, so two programs with equal seeds get equal tables.
 */
#include "core/protocol_constants.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <string>
#include <utility>

#include "core/constants_config.h"
#include "core/errors.h"

namespace xv {
namespace {

// Defaults. The tables are generated from a seed so that a whole table can be replaced by one
// configuration line and the server can be given the same line.
constexpr std::uint64_t kDefaultKeyTableSeed = 0x58564B65795461ULL;
constexpr std::uint64_t kDefaultCodeTableSeed = 0x5856436F6465ULL;
constexpr std::uint8_t kDefaultPacketKey1 = 0x6B;
constexpr std::uint8_t kDefaultPacketKey2 = 0xD2;
constexpr std::uint32_t kDefaultCodeSeedBound = 52817;
constexpr std::uint32_t kDefaultReferralAddend = 5;
constexpr std::uint8_t kDefaultRosterCheckKey = 0x35;
constexpr std::uint32_t kDefaultBattleMaskKey = 0x5D3A91C7;
constexpr std::string_view kDefaultReloginPassword = "583127";
constexpr std::uint8_t kDefaultSavedPasswordKey = 0x5A;
constexpr std::uint32_t kDefaultEstateProbeReply = 0x3C5A1E97;
constexpr std::uint64_t kDefaultZoneFixedAnswer = 0x5E2B91C4D7A36Full;
constexpr std::uint8_t kDefaultActivityReplyCode = 0xE7;
// Index 0, 1 and 2 answer sub-codes 26, 27 and 29; Build and ActivityFixedReply rely on this
// order.
constexpr std::array<std::uint8_t, 3> kDefaultActivityReplyBytes{0x4B, 0x92, 0x3D};  // 26, 27, 29
constexpr std::string_view kDefaultActivityReply28 = "XV7Q2M9K";
constexpr std::uint32_t kDefaultActivityReply82 = 0x61C4B2E9;
constexpr std::uint32_t kDefaultFurnitureProbeAnswer = 0x5B17C3E2;
constexpr ImpactCheckKeys kDefaultImpactCheck{0x4D, 0xA6, 251};
constexpr CatchScoreKeys kDefaultCatchScore{0x2F61, 0x93, 239, 0x5C3B};
constexpr ComponentRecordMasks kDefaultPartFileMasks{0xA7, 0x3C, 0x5E, 0x6D2B49F1, 0x19E7C3A5};
constexpr std::string_view kDefaultReferralPrefixes = "XA,XB,XC,XD,XE,XF,XG";

// 10 rows of 110 columns give 1100 strings per table, stored row by row.
constexpr int kEntries = kKeyTableRows * kKeyTableColumns;

// splitmix64: small, well mixed and identical on every platform.
class SeedSequence {
 public:
  explicit SeedSequence(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    // The state moves on before it is mixed, so a seed of 0 still gives a non-zero first number.
    // The unsigned additions and multiplications are meant to wrap at 64 bits.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_;
};

// Immutable once built and held through a shared pointer, so successive constant sets can share
// it. The seed is stored to let Build tell whether the tables still fit the configuration.
struct KeyTables {
  std::uint64_t seed = 0;
  std::array<std::string, kEntries> tableA;
  std::array<std::string, kEntries> tableB;
};

// One complete set of values. Fields with an initialiser here are usable at once; the key tables,
// code tables and prefixes are empty until Build fills them.
struct Constants {
  std::shared_ptr<const KeyTables> keys;
  // Position 0 stays 0 in both arrays and is not a valid code; CheckedCodeByte keeps callers away
  // from it.
  std::array<std::uint8_t, 256> code{};
  std::array<std::uint8_t, 256> source{};
  std::uint8_t key1 = kDefaultPacketKey1;
  std::uint8_t key2 = kDefaultPacketKey2;
  std::uint32_t seedBound = kDefaultCodeSeedBound;
  std::uint32_t referralAddend = kDefaultReferralAddend;
  std::string reloginPassword{kDefaultReloginPassword};
  std::uint8_t savedPasswordKey = kDefaultSavedPasswordKey;
  std::vector<std::string> referralPrefixes;
  std::uint8_t rosterCheckKey = kDefaultRosterCheckKey;
  std::uint32_t battleMaskKey = kDefaultBattleMaskKey;
  std::uint32_t estateProbeReply = kDefaultEstateProbeReply;
  std::uint64_t zoneFixedAnswer = kDefaultZoneFixedAnswer;
  std::uint8_t activityReplyCode = kDefaultActivityReplyCode;
  std::array<std::uint8_t, 3> activityReplyBytes = kDefaultActivityReplyBytes;
  std::string activityReply28{kDefaultActivityReply28};
  std::uint32_t activityReply82 = kDefaultActivityReply82;
  std::uint32_t furnitureProbeAnswer = kDefaultFurnitureProbeAnswer;
  ImpactCheckKeys impactCheck = kDefaultImpactCheck;
  CatchScoreKeys catchScore = kDefaultCatchScore;
  ComponentRecordMasks partMasks = kDefaultPartFileMasks;
};

bool IsSixDigits(std::string_view text) {
  if (text.size() != 6) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Two ASCII letters each, upper-cased; anything else in the list makes the whole list invalid.
bool ParsePrefixes(std::string_view list, std::vector<std::string>& out) {
  // On failure the output may hold the items read before the bad one, so the caller must not use
  // it. "xa, XB" gives XA and XB; "XA,,XB" fails on its empty item, while a single trailing comma
  // is accepted because the loop ends on an empty rest.
  out.clear();
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    // Without a comma the position is npos, and substr then takes the whole rest as the last item.
    std::string_view item = list.substr(0, comma);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    if (item.size() != 2) return false;
    std::string code;
    for (char c : item) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      if (c < 'A' || c > 'Z') return false;
      code += c;
    }
    out.push_back(std::move(code));
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return !out.empty();
}

// Both bounds are inclusive, and a value outside them is replaced by the fallback, not clamped:
// 300 for a range of 0..255 gives the default, not 255. The 64-bit type lets 32-bit limits such as
// 0xFFFFFFFF be compared before the caller narrows the result.
std::int64_t ConfiguredInRange(std::string_view name, std::int64_t fallback, std::int64_t low,
                               std::int64_t high) {
  const std::int64_t v = ConstantInt(name, fallback);
  return v >= low && v <= high ? v : fallback;
}

// The order of the draws is part of the result: a length where one is needed, then one byte for A
// and one for B in turn. An added, dropped or reordered draw changes the strings that follow, and
// both ends must generate the same ones.
std::shared_ptr<const KeyTables> BuildKeyTables(std::uint64_t seed) {
  auto c = std::make_shared<KeyTables>();
  c->seed = seed;
  SeedSequence rng(seed);
  for (int i = 0; i < kEntries; ++i) {
    const bool firstColumn = i % kKeyTableColumns == 0;
    // The first column takes no draw for its length. Elsewhere the remainder 0..3 gives lengths of
    // 3 to 6.
    const std::size_t length = firstColumn ? 2 : 3 + static_cast<std::size_t>(rng.Next() % 4);
    std::string a(length, '\0'), b(length, '\0');
    for (std::size_t k = 0; k < length; ++k) {
      // A byte may be zero, so the strings must be handled by length and not as zero-terminated
      // text.
      a[k] = static_cast<char>(rng.Next() & 0xFF);
      b[k] = static_cast<char>(rng.Next() & 0xFF);
    }
    c->tableA[i] = std::move(a);
    c->tableB[i] = std::move(b);
  }
  return c;
}

// Shuffles the values 1..255 with the seeded sequence, then writes the permutation and its inverse
// together, so that the two arrays cannot disagree.
void BuildCodeTable(Constants& c, std::uint64_t seed) {
  std::array<std::uint8_t, 255> values{};
  for (int i = 0; i < 255; ++i) values[i] = static_cast<std::uint8_t>(i + 1);
  SeedSequence rng(seed);
  // Fisher-Yates from the top: place i is exchanged with a place in 0..i and is then final. As
  // with the key tables, the order of draws fixes the outcome.
  for (int i = 254; i > 0; --i) {
    const auto j = static_cast<int>(rng.Next() % static_cast<std::uint64_t>(i + 1));
    std::swap(values[i], values[j]);
  }
  c.code.fill(0);
  c.source.fill(0);
  for (int i = 0; i < 255; ++i) {
    // If values[0] is 9, code[1] becomes 9 and source[9] becomes 1.
    c.code[i + 1] = values[i];
    c.source[values[i]] = static_cast<std::uint8_t>(i + 1);
  }
}

// `before` is the set being replaced: its key tables serve again when the seed is the same, since
// they are two thousand strings and a reload usually changes nothing of them.
std::unique_ptr<Constants> Build(const Constants* before) {
  auto c = std::make_unique<Constants>();
  // The seed passes through a signed 64-bit integer with its bits unchanged. No range test
  // applies, so a negative configured number is a usable seed too.
  const auto keySeed = static_cast<std::uint64_t>(
      ConstantInt("protocol.key_table_seed", static_cast<std::int64_t>(kDefaultKeyTableSeed)));
  c->keys = before != nullptr && before->keys->seed == keySeed ? before->keys : BuildKeyTables(keySeed);
  BuildCodeTable(*c, static_cast<std::uint64_t>(ConstantInt(
                         "protocol.code_table_seed", static_cast<std::int64_t>(kDefaultCodeTableSeed))));
  c->key1 = static_cast<std::uint8_t>(ConfiguredInRange("protocol.packet_key_1", kDefaultPacketKey1, 0, 255));
  c->key2 = static_cast<std::uint8_t>(ConfiguredInRange("protocol.packet_key_2", kDefaultPacketKey2, 0, 255));
  c->seedBound = static_cast<std::uint32_t>(
      ConfiguredInRange("protocol.code_seed_bound", kDefaultCodeSeedBound, 10000, 99999));
  c->referralAddend = static_cast<std::uint32_t>(
      ConfiguredInRange("protocol.referral_addend", kDefaultReferralAddend, 0, 0xFFFFFFFFLL));
  const std::string relogin = ConstantText("protocol.relogin_password", kDefaultReloginPassword);
  // A text that fails the test leaves the default set by the field's initialiser; the
  // eight-character reply below works the same way.
  if (IsSixDigits(relogin)) c->reloginPassword = relogin;
  c->savedPasswordKey = static_cast<std::uint8_t>(
      ConfiguredInRange("protocol.saved_password_key", kDefaultSavedPasswordKey, 0, 255));
  c->rosterCheckKey = static_cast<std::uint8_t>(
      ConfiguredInRange("protocol.roster_check_key", kDefaultRosterCheckKey, 0, 255));
  c->battleMaskKey = static_cast<std::uint32_t>(
      ConfiguredInRange("protocol.battle_mask_key", kDefaultBattleMaskKey, 0, 0xFFFFFFFFLL));
  c->estateProbeReply = static_cast<std::uint32_t>(
      ConfiguredInRange("protocol.estate_probe_reply", kDefaultEstateProbeReply, 0, 0xFFFFFFFFLL));
  // The upper limit is the largest number that fits in seven bytes.
  c->zoneFixedAnswer = static_cast<std::uint64_t>(ConfiguredInRange(
      "protocol.zone_fixed_answer", static_cast<std::int64_t>(kDefaultZoneFixedAnswer), 0, 0xFFFFFFFFFFFFFFLL));
  c->activityReplyCode =
      static_cast<std::uint8_t>(ConfiguredInRange("protocol.activity_reply_code", kDefaultActivityReplyCode, 1, 255));
  const std::array<std::string_view, 3> byteNames{"protocol.activity_reply_26", "protocol.activity_reply_27",
                                                  "protocol.activity_reply_29"};
  for (std::size_t k = 0; k < byteNames.size(); ++k)
    c->activityReplyBytes[k] = static_cast<std::uint8_t>(ConfiguredInRange(byteNames[k], kDefaultActivityReplyBytes[k], 0, 255));
  const std::string reply28 = ConstantText("protocol.activity_reply_28", kDefaultActivityReply28);
  // The cast matters because isalnum is undefined for negative char values.
  if (reply28.size() == 8 && std::all_of(reply28.begin(), reply28.end(), [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0; }))
    c->activityReply28 = reply28;
  c->activityReply82 = static_cast<std::uint32_t>(
      ConfiguredInRange("protocol.activity_reply_82", kDefaultActivityReply82, 0, 0xFFFFFFFFLL));
  c->furnitureProbeAnswer = static_cast<std::uint32_t>(
      ConfiguredInRange("protocol.furniture_probe_answer", kDefaultFurnitureProbeAnswer, 0, 0xFFFFFFFFLL));
  // The modulus starts at 2 because 0 would divide by zero and 1 would make each result 0; up to
  // 256 the remainder still fits in a byte. The braces fill the fields by position, so their order
  // must follow the struct.
  c->impactCheck = {static_cast<std::uint32_t>(ConfiguredInRange("protocol.impact_check_add", kDefaultImpactCheck.add, 0, 0xFFFF)),
                    static_cast<std::uint32_t>(ConfiguredInRange("protocol.impact_check_xor", kDefaultImpactCheck.exclusive, 0, 0xFFFF)),
                    static_cast<std::uint32_t>(ConfiguredInRange("protocol.impact_check_mod", kDefaultImpactCheck.modulus, 2, 256))};
  c->catchScore = {static_cast<std::uint32_t>(ConfiguredInRange("protocol.catch_add", kDefaultCatchScore.add, 0, 0xFFFF)),
                   static_cast<std::uint8_t>(ConfiguredInRange("protocol.catch_byte_mask", kDefaultCatchScore.byteMask, 0, 255)),
                   static_cast<std::uint32_t>(ConfiguredInRange("protocol.catch_mod", kDefaultCatchScore.modulus, 2, 256)),
                   static_cast<std::uint16_t>(ConfiguredInRange("protocol.catch_word_mask", kDefaultCatchScore.wordMask, 0, 0xFFFF))};
  const auto byteMask = [](const char* name, std::uint8_t fallback) {
    return static_cast<std::uint8_t>(ConfiguredInRange(name, fallback, 0, 255));
  };
  const auto wordMask = [](const char* name, std::uint32_t fallback) {
    return static_cast<std::uint32_t>(ConfiguredInRange(name, fallback, 0, 0xFFFFFFFFLL));
  };
  c->partMasks = {byteMask("parts.kind_mask", kDefaultPartFileMasks.kind),
                  byteMask("parts.width_mask", kDefaultPartFileMasks.width),
                  byteMask("parts.depth_mask", kDefaultPartFileMasks.depth),
                  wordMask("parts.first_mask", kDefaultPartFileMasks.first),
                  wordMask("parts.second_mask", kDefaultPartFileMasks.second)};
  // A single bad item rejects the whole configured list. The second parse clears what the first
  // one left behind before reading the defaults.
  if (!ParsePrefixes(ConstantText("protocol.referral_prefixes", kDefaultReferralPrefixes),
                     c->referralPrefixes))
    ParsePrefixes(kDefaultReferralPrefixes, c->referralPrefixes);
  return c;
}

std::unique_ptr<Constants>& ConstantsSlot() {
  static std::unique_ptr<Constants> constants;
  return constants;
}

// The returned reference is good until the next reload, so callers should fetch it anew and not
// store it.
const Constants& Get() {
  auto& slot = ConstantsSlot();
  if (!slot) slot = Build(nullptr);
  return *slot;
}

// Row 2, column 5 gives 225. Row and column are tested separately, since row 0, column 110 would
// otherwise land silently on row 1, column 0.
int TableIndex(int row, int column, const char* table) {
  if (row < 0 || row >= kKeyTableRows || column < 0 || column >= kKeyTableColumns)
    throw RangeError(std::string(table) + ": index out of range");
  return row * kKeyTableColumns + column;
}

std::uint8_t CheckedCodeByte(int value, const char* what) {
  if (value < 1 || value > 255) throw RangeError(std::string(what) + ": byte out of 1..255");
  return static_cast<std::uint8_t>(value);
}

}  // namespace

// The view points into the shared tables. It survives a reload that keeps the seed, but not one
// that changes it.
std::string_view ConnectionKeyTableA(int row, int column) {
  return Get().keys->tableA[TableIndex(row, column, "ConnectionKeyTableA")];
}

std::string_view ConnectionKeyTableB(int row, int column) {
  return Get().keys->tableB[TableIndex(row, column, "ConnectionKeyTableB")];
}

std::uint8_t CodeTableEntry(int code) { return Get().code[CheckedCodeByte(code, "CodeTable")]; }

std::uint8_t CodeTableSource(int sentByte) {
  return Get().source[CheckedCodeByte(sentByte, "CodeTableSource")];
}

std::uint8_t PacketKeyByte1() { return Get().key1; }
std::uint8_t PacketKeyByte2() { return Get().key2; }
std::uint32_t CodeSeedBound() { return Get().seedBound; }
std::uint32_t ReferralAddend() { return Get().referralAddend; }
std::uint32_t EstateProbeReply() { return Get().estateProbeReply; }
std::uint64_t ZoneFixedAnswer() { return Get().zoneFixedAnswer; }

// An unknown sub-code returns an empty string without even the code byte, so callers can test for
// empty.
std::string ActivityFixedReply(int subCode) {
  const Constants& c = Get();
  std::string reply(1, static_cast<char>(c.activityReplyCode));
  switch (subCode) {
    case 26: return reply + static_cast<char>(c.activityReplyBytes[0]);
    case 27: return reply + static_cast<char>(c.activityReplyBytes[1]);
    case 29: return reply + static_cast<char>(c.activityReplyBytes[2]);
    case 28: return reply + c.activityReply28;
    case 82:
      // Low byte first: 0x01020304 is appended as 04 03 02 01.
      for (int k = 0; k < 4; ++k) reply += static_cast<char>((c.activityReply82 >> (8 * k)) & 0xFF);
      return reply;
    default: return {};
  }
}
std::uint32_t FurnitureProbeAnswer() { return Get().furnitureProbeAnswer; }
ComponentRecordMasks PartFileMasks() { return Get().partMasks; }
CatchScoreKeys CatchScoreMasks() { return Get().catchScore; }

// The sum is unsigned and wraps, so a negative state value is well defined. With the default keys,
// id 100 and state -1 give 100 - 1 + 77 = 176, exclusive-or 0xA6 is 22, and modulo 251 leaves 22.
std::uint8_t ImpactCheckByte(std::uint32_t ownId, std::int32_t stateValue) {
  const ImpactCheckKeys& k = Get().impactCheck;
  const std::uint32_t mixed = (ownId + static_cast<std::uint32_t>(stateValue) + k.add) ^ k.exclusive;
  return static_cast<std::uint8_t>(mixed % k.modulus);
}

// Adds the four bytes of the id to the weighted cell. With the default key, cell Y 2, X 3 and id
// 0x0102 give 14 + 9 + 1 + 2 = 26, and exclusive-or 0x35 makes 47. The final mask drops bit 7, so
// that bit of the key has no effect.
std::uint8_t RosterCheckTag(std::uint8_t cellY, std::uint8_t cellX, std::uint32_t ownId) {
  std::uint32_t sum = cellY * 7u + cellX * 3u;
  for (int i = 0; i < 4; ++i) sum += (ownId >> (8 * i)) & 0xFF;
  return static_cast<std::uint8_t>((sum ^ Get().rosterCheckKey) & 0x7F);
}
// The id fills the upper half of the seed. The cursor is made unsigned 32-bit first, because a
// negative one would otherwise spread its sign over the id's bits.
BattleFieldMasks BattleScrambleMasks(std::uint32_t ownId, std::int32_t randomCursor) {
  // One splitmix step over id, cursor and key: every field gets bytes of its own.
  SeedSequence mix((static_cast<std::uint64_t>(ownId) << 32) ^ static_cast<std::uint32_t>(randomCursor) ^
                   (static_cast<std::uint64_t>(Get().battleMaskKey) << 16));
  // The fields take separate bits of two successive draws, so changing the order or the shifts
  // changes the masks and both ends must follow.
  const std::uint64_t a = mix.Next(), b = mix.Next();
  BattleFieldMasks m;
  m.clickY = static_cast<std::uint8_t>(a);
  m.clickX = static_cast<std::uint8_t>(a >> 8);
  m.id = static_cast<std::uint32_t>(a >> 32);
  m.count = static_cast<std::uint8_t>(b);
  m.result = static_cast<std::uint8_t>(b >> 8);
  return m;
}

std::string ReloginPassword() { return Get().reloginPassword; }
std::uint8_t SavedPasswordKey() { return Get().savedPasswordKey; }
// Refers to the current set, so a reload makes the reference invalid; copy the list to keep it
// longer.
const std::vector<std::string>& ReferralChannelPrefixes() { return Get().referralPrefixes; }

// The old set stays in place while the new one is built, both to lend its key tables and to remain
// usable if building throws.
void ReloadProtocolConstants() { ConstantsSlot() = Build(ConstantsSlot().get()); }

}  // namespace xv
