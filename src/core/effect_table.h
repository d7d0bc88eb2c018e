// The effect table of "dat\Effect.dat": timed effects of items and server events, with their
// four "name:value;" lists turned into numeric (kind, value) pairs once at load.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "core/record_codec.h"
#include "core/record_text.h"

namespace xv {

inline constexpr int kEffectListCount = 4;
inline constexpr int kEffectPairsPerList = 8;
inline constexpr int kEffectKindCount = 31;

struct EffectPair {
  std::int32_t kind;  // index into EffectKindNames
  std::int32_t value;

  template <typename Self, typename V>
  static constexpr void Fields(Self& s, V&& v) {
    v(s.kind, s.value);
  }
};

// One record of "dat\Effect.dat" (1957 bytes there, fields in this order; the comments give
// each field's offset). Bytes the table neither reads nor writes keep the file's contents.
struct EffectRecord {
  std::int32_t id;                            // 0; the lookup key
  std::int32_t group;                         // 4; running effects of one group replace each other
  ShortText<65> shortName;                    // 8
  ShortText<255> noticeName;                  // 74; the name in notices
  std::uint8_t notRead330[66];                // 330; the rest of the notice name's room
  ShortText<255> startText;                   // 396; the notice when the effect is added
  ShortText<255> list1;                       // 652
  std::uint8_t notRead908[5];                 // 908
  ShortText<255> list2;                       // 913
  ShortText<255> list3;                       // 1169
  ShortText<255> list4;                       // 1425
  std::int32_t pairCounts[kEffectListCount];  // 1681; 0..8, written at load
  EffectPair pairs1[kEffectPairsPerList];     // 1697
  EffectPair pairs2[kEffectPairsPerList];     // 1761
  std::uint8_t notRead1825[4];                // 1825
  EffectPair pairs3[kEffectPairsPerList];     // 1829
  EffectPair pairs4[kEffectPairsPerList];     // 1893

  // List 1..4 and its pairs; 0 or 5 and above raise RangeError.
  const ShortText<255>& List(int n) const;
  EffectPair* Pairs(int n);
  const EffectPair* Pairs(int n) const;

  template <typename Self, typename V>
  static constexpr void Fields(Self& s, V&& v) {
    v(s.id, s.group, s.shortName, s.noticeName, s.notRead330, s.startText, s.list1, s.notRead908,
      s.list2, s.list3, s.list4, s.pairCounts, s.pairs1, s.pairs2, s.notRead1825, s.pairs3,
      s.pairs4);
  }
};

inline constexpr std::size_t kEffectRecordSize = 1957;
static_assert(RecordFileSize<EffectRecord>() == kEffectRecordSize);

// The names of the 31 effect kinds; a kind is the index of its name.
extern const std::array<std::string_view, kEffectKindCount> EffectKindNames;

class TEffectTBManager {
 public:
  // False when the file does not exist (the table is unchanged). A file that cannot be read, or
  // whose count is negative or more than it holds, raises TableFileError; the table is unchanged.
  bool LoadFromFile(const std::filesystem::path& root, std::string_view gamePath);
  // The first record with the id, or nullptr. Valid until the next load.
  const EffectRecord* FindEffect(std::int32_t id) const;
  void ParseEffectLists();
  // 0..30; 0 ("nil") for a name that matches none exactly.
  static std::int32_t EffectKindOf(std::string_view name);

  std::int32_t Count() const { return count_; }
  const std::vector<EffectRecord>& Records() const { return records_; }

 private:
  std::vector<EffectRecord> records_;
  std::int32_t count_ = 0;
};

// The one table of the client: created by the main window's start-up, never null afterwards.
extern TEffectTBManager* EffectTBManager;
// Creates (or, in tests, replaces) the one table, empty.
void CreateEffectTBManager();

}  // namespace xv
