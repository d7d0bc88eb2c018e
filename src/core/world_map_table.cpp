/*
 * Reads, writes and searches the rows that place labels, pages and points on the world map.
 * ParseWorldMap cuts a text into lines and ReadWorldMapLine appends each good one to its list;
 * FormatWorldMap writes the same syntax back, and both take the step names from the same two
 * arrays. BuiltInWorldMap offers a fixed table of the same shape. FindPageRow and FindPointRow
 * scan a table in row order, so the order of rows, in the text as in the built-in calls, decides
 * which of several matching rows counts.
 */
#include "core/world_map_table.h"

#include <array>
#include <charconv>
#include <string>

#include "core/gbk_text.h"

namespace xv {
namespace {

using namespace xv::literals;

// The next field of a line (spaces and tabs between fields); empty at the end.
std::string_view WorldMapField(std::string_view& line) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string_view::npos) {
    line = {};
    return {};
  }
  line.remove_prefix(at);
  const std::size_t end = line.find_first_of(" \t");
  const std::string_view field = line.substr(0, end);
  // The blank behind the field stays at the front of the line and is skipped by the next call.
  // Fields are views into the caller's text, not copies.
  line.remove_prefix(end == std::string_view::npos ? line.size() : end);
  return field;
}

// The whole field must be one number that fits T: "12a", "+5" and an empty field fail, as do 65536
// for a 16-bit colour and "-1" for an unsigned id. The "0x" prefix is taken off here because
// from_chars does not accept it; a bare "0x" is left alone and fails at the "x".
template <class T>
bool WorldMapNumber(std::string_view field, T& out) {
  int base = 10;
  if (field.size() > 2 && field[0] == '0' && (field[1] == 'x' || field[1] == 'X')) {
    field.remove_prefix(2);
    base = 16;
  }
  if (field.empty()) return false;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), out, base);
  return error == std::errc{} && end == field.data() + field.size();
}

// Page and point coordinates stay far inside 32 bits so that no later sum wraps.
constexpr std::int32_t kWorldMapMostCoordinate = 1'000'000;

// Both ends of the range are allowed. On failure the output may already hold the rejected number,
// so callers drop the whole row.
bool WorldMapCoordinate(std::string_view field, std::int32_t& out) {
  return WorldMapNumber(field, out) && out >= -kWorldMapMostCoordinate && out <= kWorldMapMostCoordinate;
}

// Reader and writer share these names; a step added to the enum needs an entry here, or its rows
// are written without a step name and cannot be read back.
constexpr std::array<std::pair<std::string_view, WorldMapPageStep>, 4> kPageSteps{
    {{"region", WorldMapPageStep::Region}, {"ids", WorldMapPageStep::Ids}, {"homes", WorldMapPageStep::Homes},
     {"last", WorldMapPageStep::Last}}};
constexpr std::array<std::pair<std::string_view, WorldMapPointStep>, 5> kPointSteps{
    {{"region", WorldMapPointStep::Region}, {"ids", WorldMapPointStep::Ids}, {"hide", WorldMapPointStep::Hide},
     {"last", WorldMapPointStep::Last}, {"special", WorldMapPointStep::Special}}};

// The match is exact, including case: "Ids" is no step, and a missing field arrives as an empty
// name and finds none either.
template <class Step, std::size_t N>
std::optional<Step> WorldMapStepOf(std::string_view name, const std::array<std::pair<std::string_view, Step>, N>& steps) {
  for (const auto& [n, step] : steps)
    if (n == name) return step;
  return std::nullopt;
}

template <class Step, std::size_t N>
std::string_view WorldMapStepName(Step step, const std::array<std::pair<std::string_view, Step>, N>& steps) {
  for (const auto& [n, s] : steps)
    if (s == step) return n;
  return {};
}

// Takes two fields off the line, and && keeps them in order. Both ends belong to the range, so a
// single map is written twice, as in "15 15"; a reversed pair is refused.
bool ReadWorldMapRange(std::string_view& line, std::uint32_t& first, std::uint32_t& last) {
  return WorldMapNumber(WorldMapField(line), first) && WorldMapNumber(WorldMapField(line), last) && first <= last;
}

// A row is pushed only after its last field has been read, so a bad line leaves the table as it
// was. An unknown kind, or a kind whose list is full, matches no branch and is skipped; further
// fields behind a complete page or point row are ignored.
void ReadWorldMapLine(std::string_view line, WorldMapTable& table) {
  const std::string_view kind = WorldMapField(line);
  if (kind == "label" && table.labels.size() < kWorldMapMostRows) {
    WorldMapLabel label;
    if (!WorldMapCoordinate(WorldMapField(line), label.x) || !WorldMapCoordinate(WorldMapField(line), label.y) ||
        !WorldMapNumber(WorldMapField(line), label.colour))
      return;
    // The text is the rest of the line, not a field, so blanks inside it survive; only those at
    // the two ends go. Trimming by bytes cannot split a GBK character, as its second byte is never
    // a blank or tab.
    const std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string_view::npos) return;
    line.remove_prefix(at);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    // An overlong label is dropped, not cut, which could split a character.
    if (line.size() > kWorldMapMostLabelBytes) return;
    label.text = Bytes(line);
    table.labels.push_back(std::move(label));
  } else if (kind == "page" && table.pages.size() < kWorldMapMostRows) {
    WorldMapPageRow row;
    const auto step = WorldMapStepOf(WorldMapField(line), kPageSteps);
    if (!step || !ReadWorldMapRange(line, row.first, row.last) || !WorldMapCoordinate(WorldMapField(line), row.x))
      return;
    row.step = *step;
    const std::string_view y = WorldMapField(line);
    // Only an explicit "-" means no column page. A line that ends before this field gives an empty
    // view, which fails as a number and drops the row.
    if (y != "-") {
      std::int32_t value = 0;
      if (!WorldMapCoordinate(y, value)) return;
      row.y = value;
    }
    table.pages.push_back(row);
  } else if (kind == "point" && table.points.size() < kWorldMapMostRows) {
    WorldMapPointRow row;
    const std::string_view users = WorldMapField(line);
    // The letters may come in any order and repeat: "om" and "mom" both give 1 | 2 = 3. One other
    // letter drops the row.
    for (const char c : users) {
      if (c == 'o') row.users |= kWorldMapOwn;
      else if (c == 'm') row.users |= kWorldMapMark;
      else if (c == 'f') row.users |= kWorldMapFound;
      else return;
    }
    const auto step = WorldMapStepOf(WorldMapField(line), kPointSteps);
    // An empty users field passes the loop untouched and is refused here. The || chain reads the
    // fields from left to right, so its order is the order of the line's columns.
    if (row.users == 0 || !step || !ReadWorldMapRange(line, row.first, row.last) ||
        !WorldMapCoordinate(WorldMapField(line), row.x) || !WorldMapCoordinate(WorldMapField(line), row.y))
      return;
    row.step = *step;
    table.points.push_back(row);
  }
}

struct WorldMapRange {
  std::uint32_t first, last;
};

// Gives several key ranges the same page, one row each, appended in call order.
void AddPages(WorldMapTable& t, WorldMapPageStep step, std::initializer_list<WorldMapRange> ranges, std::int32_t x,
              std::optional<std::int32_t> y) {
  for (const WorldMapRange& r : ranges) t.pages.push_back({step, r.first, r.last, x, y});
}

void AddPoints(WorldMapTable& t, std::uint8_t users, WorldMapPointStep step, std::initializer_list<WorldMapRange> ranges,
               std::int32_t x, std::int32_t y) {
  for (const WorldMapRange& r : ranges) t.points.push_back({users, step, r.first, r.last, x, y});
}

WorldMapTable MakeBuiltInWorldMap() {
  WorldMapTable t;
  // Colours are 5-6-5 bits: 0xFC00 is red 31, green 32 of 63 and blue 0, an orange.
  constexpr std::uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0, kBlue = 0x001F, kCave = 0xFC00;
  t.labels = {{1623, 767, kWhite, Bytes("码头"_gbk)},       {600, 734, kWhite, Bytes("大理镇"_gbk)},
              {1463, 780, kWhite, Bytes("扬州城"_gbk)},     {1400, -532, kBlue, Bytes("外国市集"_gbk)},
              {1497, -494, kCave, Bytes("西伯利亚洞"_gbk)}, {-330, 55, kYellow, Bytes("远古遗址"_gbk)},
              {1423, 802, kWhite, Bytes("娱乐市集"_gbk)}};
  using P = WorldMapPageStep;
  // Region ranges count map ids divided by 100: {14, 16} covers maps 1400 to 1699.
  AddPages(t, P::Region, {{11, 13}, {17, 17}, {19, 19}, {35, 35}, {37, 37}, {51, 51}, {61, 64}, {140, 140}, {144, 146}}, 0,
           std::nullopt);
  AddPages(t, P::Region, {{14, 16}, {18, 18}, {21, 22}, {27, 27}, {31, 32}, {34, 34}, {36, 36}}, 1, std::nullopt);
  AddPages(t, P::Region, {{24, 26}, {41, 47}, {52, 52}, {71, 71}}, 2, std::nullopt);
  AddPages(t, P::Region, {{28, 28}}, 3, std::nullopt);
  AddPages(t, P::Region, {{33, 33}, {38, 38}, {49, 49}}, 0, 1);
  AddPages(t, P::Region, {{81, 81}}, 2, 1);
  AddPages(t, P::Ids, {{8, 8}, {14, 14}, {19, 19}, {24, 24}, {33, 33}, {1275, 1277}, {9605, 9605}}, 2, std::nullopt);
  AddPages(t, P::Ids, {{15, 17}, {20, 20}, {9601, 9604}, {9701, 9704}}, 1, std::nullopt);
  AddPages(t, P::Ids, {{66, 66}, {103, 105}, {9802, 9804}, {9851, 9854}, {10611, 10643}}, 3, 1);
  // A map may have rows in several steps: 1504 gets column 1 through region 15 and column 0 here.
  // Each lookup asks for one step, so the caller decides how they combine.
  AddPages(t, P::Ids, {{1504, 1504}, {3501, 3501}, {9111, 9114}, {9301, 9302}}, 0, std::nullopt);
  AddPages(t, P::Ids, {{9122, 9124}, {9140, 9141}}, 2, 1);
  AddPages(t, P::Ids, {{14101, 14142}, {16081, 16100}}, -1, std::nullopt);
  AddPages(t, P::Ids, {{14144, 14176}, {15596, 15597}, {16061, 16080}}, 2, -2);
  AddPages(t, P::Ids, {{14177, 14219}}, 0, 1);
  AddPages(t, P::Homes, {{21000, 21000}, {23001, 23046}}, 1, std::nullopt);
  AddPages(t, P::Homes, {{156, 156}, {21009, 21009}, {23901, 23946}}, 0, -1);
  AddPages(t, P::Homes, {{13166, 13185}, {22006, 22006}, {24601, 24644}}, 2, -1);
  AddPages(t, P::Homes, {{22000, 22000}}, 0, 1);
  // Within this step the first matching row wins, so a narrower range must be added before a wider
  // one that contains it; in the other steps it must come after.
  AddPages(t, P::Last, {{15, 15}, {17, 17}, {108, 108}, {112, 112}, {13000, 13079}}, 1, 0);
  AddPages(t, P::Last, {{101, 101}, {110, 110}, {118, 118}}, 2, 0);
  AddPages(t, P::Last, {{164, 164}, {14220, 14272}}, -1, 0);
  AddPages(t, P::Last, {{1368, 1368}, {1640, 1640}, {13100, 13119}}, 0, 0);
  AddPages(t, P::Last, {{2887, 2889}, {17369, 17369}}, 3, 0);
  AddPages(t, P::Last, {{1270, 1270}, {2484, 2484}}, 3, std::nullopt);
  AddPages(t, P::Last, {{71, 72}, {102, 107}}, 2, 1);
  AddPages(t, P::Last, {{163, 163}, {166, 166}, {9360, 9363}}, 0, 1);
  AddPages(t, P::Last, {{6450, 6452}, {6460, 6463}}, 0, -1);
  AddPages(t, P::Last, {{15186, 15193}}, 2, -2);
  using S = WorldMapPointStep;
  constexpr std::uint8_t kAll = kWorldMapOwn | kWorldMapMark | kWorldMapFound;
  AddPoints(t, kAll, S::Region, {{11, 11}}, 35, 48);
  AddPoints(t, kAll, S::Region, {{13, 13}}, 215, 86);
  AddPoints(t, kAll, S::Region, {{38, 38}}, 410, 866);
  AddPoints(t, kAll, S::Region, {{61, 61}}, 8, 254);
  AddPoints(t, kAll, S::Region, {{81, 82}}, 1463, 780);
  AddPoints(t, kAll, S::Ids,
            {{20, 20}, {25, 26}, {36, 37}, {46, 47}, {56, 56}, {9601, 9601}, {9606, 9606}, {9701, 9701}}, 438, 240);
  AddPoints(t, kAll, S::Ids,
            {{21, 21}, {27, 28}, {38, 39}, {48, 49}, {57, 57}, {121, 121}, {9602, 9602}, {9607, 9607}, {9702, 9702}},
            1033, 231);
  AddPoints(t, kAll, S::Ids, {{21000, 21000}, {23001, 23046}}, 618, 92);
  AddPoints(t, kAll, S::Ids, {{14101, 14142}}, -222, 32);
  // Hidden maps have no flag but the point -2000, -2000. The own point and the found player need
  // separate rows because their maps differ: 10110 is hidden only for the first, 9122 only for the
  // second.
  AddPoints(t, kWorldMapOwn, S::Hide,
            {{2450, 2450}, {2465, 2466}, {2493, 2495}, {2510, 2510}, {4406, 4406}, {4409, 4409}, {4912, 4912},
             {7120, 7120}, {10100, 10102}, {10110, 10111}, {10200, 10201}, {10300, 10311}, {10400, 10404},
             {10646, 10647}},
            -2000, -2000);
  AddPoints(t, kWorldMapFound, S::Hide,
            {{9122, 9122}, {9140, 9141}, {9501, 9521}, {9801, 9825}, {10100, 10102}, {10200, 10201}, {10300, 10311},
             {10400, 10404}},
            -2000, -2000);
  return t;
}

}  // namespace

// An empty text gives an empty table, not the built-in rows; choosing those is up to the caller.
WorldMapTable ParseWorldMap(std::string_view text) {
  WorldMapTable table;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a line end is still read, and taking the whole rest then ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    ReadWorldMapLine(line, table);
  }
  return table;
}

// Rows keep their order within each list, which the lookups depend on. Colours come out in
// decimal, 0xFFE0 as 65504, and an absent column page as "-".
Bytes FormatWorldMap(const WorldMapTable& table) {
  std::string out;
  for (const WorldMapLabel& l : table.labels)
    out += "label " + std::to_string(l.x) + ' ' + std::to_string(l.y) + ' ' + std::to_string(l.colour) + ' ' +
           l.text + "\r\n";
  for (const WorldMapPageRow& r : table.pages)
    out += "page " + std::string(WorldMapStepName(r.step, kPageSteps)) + ' ' + std::to_string(r.first) + ' ' +
           std::to_string(r.last) + ' ' + std::to_string(r.x) + ' ' + (r.y ? std::to_string(*r.y) : "-") + "\r\n";
  for (const WorldMapPointRow& r : table.points) {
    std::string users;
    if (r.users & kWorldMapOwn) users += 'o';
    if (r.users & kWorldMapMark) users += 'm';
    if (r.users & kWorldMapFound) users += 'f';
    out += "point " + users + ' ' + std::string(WorldMapStepName(r.step, kPointSteps)) + ' ' + std::to_string(r.first) +
           ' ' + std::to_string(r.last) + ' ' + std::to_string(r.x) + ' ' + std::to_string(r.y) + "\r\n";
  }
  return Bytes(out);
}

const WorldMapTable& BuiltInWorldMap() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference and to rows found in it.
  static const WorldMapTable table = MakeBuiltInWorldMap();
  return table;
}

// Returns a pointer into the table, valid only while its page list is unchanged, or null without a
// match. With rows 10 to 20 giving column 1 and then 15 to 15 giving column 2, key 15 yields
// column 2, but column 1 in the last list.
const WorldMapPageRow* FindPageRow(const WorldMapTable& table, WorldMapPageStep step, std::uint32_t key) {
  const WorldMapPageRow* found = nullptr;
  for (const WorldMapPageRow& row : table.pages) {
    if (row.step != step || key < row.first || key > row.last) continue;
    // The last list's first match ends the choice; in the other lists a later row overrides.
    if (step == WorldMapPageStep::Last) return &row;
    found = &row;
  }
  return found;
}

// Here the later row wins in every step, the last list included, unlike in FindPageRow. The key is
// compared as given, so the caller divides the map id by 100 for a region step.
const WorldMapPointRow* FindPointRow(const WorldMapTable& table, std::uint8_t user, WorldMapPointStep step,
                                     std::uint32_t key) {
  const WorldMapPointRow* found = nullptr;
  for (const WorldMapPointRow& row : table.points)
    if ((row.users & user) != 0 && row.step == step && key >= row.first && key <= row.last) found = &row;
  return found;
}

}  // namespace xv
