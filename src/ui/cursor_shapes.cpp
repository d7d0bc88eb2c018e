/*
 * Answers which cursor files belong in which slots by searching constant tables; it loads nothing
 * itself. Tools, items and NPC kinds are matched by number against lists, while a type indexes its
 * table directly. Each match becomes slot and path pairs, and a number found nowhere gives an
 * empty result.
 */
#include "ui/cursor_shapes.h"

#include <iterator>

namespace xv {
namespace {

// Both ends belong to the range; a single id is written with first equal to last.
struct IdRange {
  std::uint16_t first, last;
};

// The three names go to slots 20, 21 and 22 in this order, for every id in the ranges.
struct ToolShapes {
  std::vector<IdRange> ids;
  std::array<const char*, 3> names;
};

const ToolShapes kToolShapes[] = {
    {{{16121, 16125}, {44201, 44205}, {44211, 44211}, {44218, 44222}, {44226, 44229},
      {44231, 44231}, {55001, 55003}, {55028, 55048}, {59601, 59630}, {59634, 59663},
      {59667, 59696}},
     {"45_01.ani", "44_01.ani", "44_01.ani"}},
    {{{45001, 45001}, {45018, 45018}, {45033, 45033}, {45037, 45037}},
     {"42_02.ani", "42_01.ani", "43_01.ani"}},
    {{{45002, 45002}, {45405, 45405}, {45425, 45425}}, {"14_04.ani", "14_03.ani", "14_02.ani"}},
    {{{45007, 45007}, {45021, 45021}, {45034, 45034}, {45038, 45038}, {45401, 45401},
      {45421, 45421}},
     {"08_02.cur", "08_04.ani", "08_03.ani"}},
    {{{45010, 45010}, {45023, 45023}, {45035, 45035}, {45039, 45039}, {45403, 45403},
      {45423, 45423}},
     {"01_02.cur", "01_04.ani", "01_03.ani"}},
    {{{45014, 45014}, {45026, 45026}, {45036, 45036}, {45040, 45040}, {45214, 45214},
      {45269, 45269}, {45321, 45321}, {45408, 45408}, {45428, 45428}},
     {"12_01.cur", "12_04.ani", "12_02.ani"}},
};

// The first name goes to slot 23 and the second to slot 24.
struct ItemShapes {
  std::vector<std::uint16_t> ids;
  const char* first;
  const char* second;
};

const ItemShapes kItemShapes[] = {
    {{45003, 45019}, "15_01.cur", "15_02.ani"}, {{45004}, "16_01.cur", "16_02.ani"},
    {{45009, 45022}, "04_01.cur", "04_02.ani"}, {{45012}, "02_01.cur", "02_02.ani"},
    {{45013, 45025}, "10_01.cur", "10_02.ani"},
};

struct NpcShape {
  std::vector<std::int32_t> kinds;
  const char* name;
};

const NpcShape kNpcShapes[] = {
    {{41003, 41006, 41027}, "04_02.ani"},
    {{41008}, "06_02.cur"},
    {{42001, 42116}, "03_02.ani"},
    {{42003, 42115}, "09_02.ani"},
};

// The position is the type number, so the order matters: type 0 is 29_02 and type 10 is 39_02. The
// extension is added on lookup.
constexpr const char* kTypeShapes[] = {"29_02", "28_02", "30_02", "31_02", "32_02", "33_02",
                                       "34_02", "35_02", "36_02", "37_02", "39_02"};

// The tables hold only what follows the common prefix: "45_01.ani" becomes cursor\cur45_01.ani.
std::string CursorPath(const char* name) { return std::string("cursor\\cur") + name; }

}  // namespace

std::vector<CursorFileSlot> StandardCursorFiles() {
  static constexpr std::pair<std::int32_t, const char*> kAni[] = {
      {1, "18_02"}, {2, "38_02"}, {3, "22_02"}, {4, "19_02"}, {5, "21_02"}, {6, "24_02"},
      {7, "25_02"}, {8, "26_02"}, {9, "41_01"}, {11, "40_02"}, {12, "47_01"}};
  std::vector<CursorFileSlot> files;
  for (const auto& [slot, name] : kAni) files.push_back({slot, CursorPath(name) + ".ani"});
  // Slot 10 is inserted separately because its file is a .cur, while the loop appends .ani to each
  // name. Position 9 is right after slots 1 to 9, which keeps the list in ascending order.
  files.insert(files.begin() + 9, {10, "cursor\\cur38_01.cur"});
  files.push_back({31, "cursor\\cur49_01.ani"});
  files.push_back({105, "cursor\\cur18_02.ani"});
  return files;
}

std::vector<CursorFileSlot> ToolCursorFiles(std::uint16_t toolItemId) {
  // Fireworks are answered before the table because they fill one slot instead of three.
  if (toolItemId >= 37007 && toolItemId <= 37011) {
    return {{kCursorFireworkSlot, "cursor\\cur46_01.ani"}};
  }
  for (const ToolShapes& t : kToolShapes) {
    for (const IdRange& r : t.ids) {
      // For example, 44203 falls in 44201 to 44205, giving cur45_01.ani for slot 20 and
      // cur44_01.ani for slots 21 and 22.
      if (toolItemId < r.first || toolItemId > r.last) continue;
      std::vector<CursorFileSlot> files;
      for (std::size_t i = 0; i < 3; ++i) files.push_back({kCursorToolSlots[i], CursorPath(t.names[i])});
      return files;
    }
  }
  return {};
}

std::vector<CursorFileSlot> ItemCursorFiles(std::uint16_t itemId) {
  for (const ItemShapes& s : kItemShapes) {
    for (std::uint16_t id : s.ids) {
      // Several ids can share one pair: 45003 and 45019 both give cur15_01.cur and cur15_02.ani.
      if (id == itemId) {
        return {{kCursorItemSlots[0], CursorPath(s.first)}, {kCursorItemSlots[1], CursorPath(s.second)}};
      }
    }
  }
  return {};
}

std::optional<CursorFileSlot> NpcCursorFile(std::int32_t npcKind) {
  for (const NpcShape& s : kNpcShapes) {
    for (std::int32_t kind : s.kinds) {
      // Kind 42116, for example, gives slot 25 with cur03_02.ani.
      if (kind == npcKind) return CursorFileSlot{kCursorNpcSlot, CursorPath(s.name)};
    }
  }
  return std::nullopt;
}

std::optional<CursorFileSlot> TypeCursorFile(std::int32_t type) {
  // The type is used as an index below, so negative values and those from 11 up are turned away
  // first.
  if (type < 0 || type >= static_cast<std::int32_t>(std::size(kTypeShapes))) return std::nullopt;
  return CursorFileSlot{kCursorTypeSlot, CursorPath(kTypeShapes[type]) + ".ani"};
}

}  // namespace xv
