/*
 * Loads the children's walking routes and town walks from two files and works out which point a
 * child is heading for after a number of seconds. Load fills the tables; a route code is then
 * decoded to find its line, and GetRoute returns the points in walking order. The two progress
 * methods add up the legs of a walk and turn the length into time at a fixed speed.
 * CreateChildRoutes must run before ChildRoutes is of use.
 */
#include "messages/child_route.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/single_instance.h"
#include "resources/resource_root.h"

namespace xv {
namespace {

constexpr std::uint16_t kChildUnitsPerSecond = 130;
constexpr std::uint16_t kBlocksAnswered = 256;
// Generous bounds on the two files' sizes (a u16 count of records).
constexpr std::size_t kLargestLineFile = 2 + 65535 * TChild_Route::kLineSize;
constexpr std::size_t kLargestCityFile = 2 + 65535 * TChild_Route::kBlockEntries * TChild_Route::kEntrySize;

// Low byte first: the bytes 0x10 0x27 give 10000. The caller makes sure that at + 1 is still
// inside the view.
std::uint16_t RouteWord(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

struct RouteTownRow {
  std::int16_t town;
  std::array<std::int16_t, 3> codes;
};

// The routes leaving each town.
constexpr std::array<RouteTownRow, 17> kRoutesOfTown = {{
    {1000, {121, 642, 691}},   {2000, {241, 521, 551}},    {3000, {311, 312, 371}},    {4000, {421, 342, 371}},
    {5000, {531, 532, 551}},   {6000, {631, 632, 691}},    {7000, {731, 811, 861}},    {8000, {821, 822, 861}},
    {9000, {931, 112, 691}},   {9151, {531, 532, 551}},    {9350, {531, 532, 551}},    {9353, {531, 532, 551}},
    {9351, {311, 312, 371}},   {9352, {631, 632, 691}},    {9354, {631, 632, 691}},    {9355, {631, 632, 691}},
    {9852, {9811, 9812, 9851}},
}};

// The town, route number and direction of a route code.
struct RouteCode {
  std::uint16_t town;
  std::uint8_t number;
  std::uint8_t direction;
};

// The digits hold the parts: 642 is town 6000, number 4, direction 2. The four codes of town 9852
// need their own case, as 9811 / 100 * 1000 is 98000 and does not fit 16 bits; there 9851 gives
// number 5, direction 1.
RouteCode DecodeRoute(std::uint16_t code) {
  if (code == 9811 || code == 9812 || code == 9851 || code == 9852)
    return {9852, static_cast<std::uint8_t>(code % 100 / 10), static_cast<std::uint8_t>(code % 10)};
  return {static_cast<std::uint16_t>(code / 100 * 1000), static_cast<std::uint8_t>(code / 10 % 10),
          static_cast<std::uint8_t>(code % 10)};
}

std::int32_t RouteDistance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  // Doubles, because the square of a coordinate difference near 65535 would overflow 32 bits. The
  // result is cut to whole units.
  const double dx = x2 - x1, dy = y2 - y1;
  return static_cast<std::int32_t>(std::sqrt(dx * dx + dy * dy));
}

}  // namespace

void TChild_Route::Load(std::string_view lineFile, std::string_view cityFile) {
  lines_.clear();
  blockCount_ = 0;
  for (auto& list : city_) list.clear();
  if (lineFile.size() >= 2) {
    const std::size_t whole = (lineFile.size() - 2) / kLineSize;
    // The file's count is capped by the records really present, so a short file yields fewer lines
    // and no read goes past its end.
    const std::size_t n = std::min<std::size_t>(RouteWord(lineFile, 0), whole);
    lines_.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
      const std::string_view r = lineFile.substr(2 + k * kLineSize, kLineSize);
      Line line;
      line.number = static_cast<std::uint8_t>(r[0]);
      line.town = RouteWord(r, 1);
      line.carried = RouteWord(r, 3);
      // Point p has x at byte 5 + 4p and y two bytes on: point 3 is read from bytes 17 and 19.
      for (std::size_t p = 0; p < line.points.size(); ++p)
        line.points[p] = {RouteWord(r, 5 + 4 * p), RouteWord(r, 7 + 4 * p)};
      line.last = static_cast<std::uint8_t>(r[85]);
      lines_.push_back(line);
    }
  }
  if (cityFile.size() >= 2) {
    constexpr std::size_t block = kBlockEntries * kEntrySize;
    const std::size_t whole = (cityFile.size() - 2) / block;
    blockCount_ = static_cast<std::uint16_t>(std::min<std::size_t>(RouteWord(cityFile, 0), whole));
    // Only the first kCityLists blocks are stored, while blockCount_ keeps the full number found
    // in the file.
    for (std::size_t b = 0; b < std::min<std::size_t>(blockCount_, kCityLists); ++b)
      for (std::size_t e = 0; e < kBlockEntries; ++e) {
        const std::string_view r = cityFile.substr(2 + b * block + e * kEntrySize, kEntrySize);
        TChildCityPoint point;
        point.MapId = static_cast<std::int32_t>(RouteWord(r, 0) | static_cast<std::uint32_t>(RouteWord(r, 2)) << 16);
        point.X = RouteWord(r, 4);
        point.Y = RouteWord(r, 6);
        // Blank entries are left out, so a list may be shorter than its block and its indices need
        // not match the file's.
        if (point.MapId != 0 && point.X != 0) city_[b].push_back(point);
      }
  }
}

void TChild_Route::LoadFiles() {
  const std::optional<std::string> lines = ResourceFiles().ReadWholeFile(kLineFile, kLargestLineFile);
  const std::optional<std::string> city = ResourceFiles().ReadWholeFile(kCityFile, kLargestCityFile);
  // A file that could not be read counts as empty and leaves its table empty. The strings need
  // only last for this call, since Load copies the values.
  Load(lines ? std::string_view(*lines) : std::string_view(), city ? std::string_view(*city) : std::string_view());
}

// The town parameter works both ways: it brings the map in and takes the first route code out, or
// 0 for a map without routes.
void TChild_Route::RouteOfMap(std::int16_t& town, std::int16_t& second, std::int16_t& third) {
  for (const RouteTownRow& row : kRoutesOfTown)
    if (row.town == town) {
      town = row.codes[0];
      second = row.codes[1];
      third = row.codes[2];
      return;
    }
  town = 0;
  second = 0;
}

const TChild_Route::Line* TChild_Route::FindLine(std::uint16_t code, std::uint8_t& direction) const {
  const RouteCode c = DecodeRoute(code);
  // The direction is set even when no line is found. The returned pointer is good until the next
  // Load.
  direction = c.direction;
  for (const Line& line : lines_)
    if (line.town == c.town && line.number == c.number) return &line;
  return nullptr;
}

TChildRouteRecord TChild_Route::GetRoute(std::uint16_t code) const {
  TChildRouteRecord record;
  std::uint8_t direction = 0;
  const Line* line = FindLine(code, direction);
  if (line == nullptr) return record;
  record.Number = line->number;
  record.StartMap = static_cast<std::int16_t>(line->town);
  record.EndMap = line->carried;
  record.Points = line->points;
  if (direction != 1) std::reverse(record.Points.begin(), record.Points.end());
  record.Extra = line->last;
  record.Direction = direction;
  return record;
}

std::span<const TChildCityPoint> TChild_Route::CityPath(int list) const {
  if (list < 0 || list >= kCityLists) return {};
  // The span looks into the table itself and goes stale with the next Load.
  return city_[static_cast<std::size_t>(list)];
}

void TChild_Route::RouteLineProgress(std::uint16_t code, std::uint8_t seconds, bool& found, std::uint8_t& index) const {
  index = 0;
  // At 0 seconds found keeps the caller's value, and the index is 0.
  if (seconds == 0) return;
  found = false;
  std::uint8_t direction = 0;
  if (FindLine(code, direction) == nullptr) return;
  const TChildRouteRecord route = GetRoute(code);
  found = true;
  index = TChildRouteRecord::kPoints - 1;
  std::int32_t sum = 0;
  for (int i = 0; i + 1 < TChildRouteRecord::kPoints; ++i) {
    const auto& a = route.Points[static_cast<std::size_t>(i)];
    const auto& b = route.Points[static_cast<std::size_t>(i + 1)];
    sum += RouteDistance(a[0], a[1], b[0], b[1]);
    // The index is the end of the leg being walked. With legs of 1300 units, 10 seconds each, 9
    // seconds give index 1 and 10 give 2, as 10 is not greater than 10. A time beyond the whole
    // route leaves the last point set above.
    if (sum / kChildUnitsPerSecond > seconds) {
      index = static_cast<std::uint8_t>(i + 1);
      return;
    }
  }
}

void TChild_Route::TownWalkProgress(int list, std::uint8_t seconds, bool& found, std::uint8_t& index) const {
  index = 0;
  // A refused list leaves found as it was, so the caller has to clear it beforehand.
  if (list < 0 || list >= kCityLists || list >= blockCount_ || blockCount_ > kBlocksAnswered) return;
  const std::vector<TChildCityPoint>& walk = city_[static_cast<std::size_t>(list)];
  if (walk.empty()) return;
  found = true;
  index = static_cast<std::uint8_t>(std::min<std::size_t>(walk.size() - 1, 255));
  std::int32_t sum = 0;
  for (std::size_t i = 0; i + 1 < walk.size(); ++i) {
    // A step to another map costs no time, as coordinates of two maps cannot be compared.
    if (walk[i].MapId == walk[i + 1].MapId) sum += RouteDistance(walk[i].X, walk[i].Y, walk[i + 1].X, walk[i + 1].Y);
    if (sum / kChildUnitsPerSecond > seconds) {
      index = static_cast<std::uint8_t>(std::min<std::size_t>(i + 1, 255));
      return;
    }
  }
}

TChild_Route* ChildRoutes() { return GlobalInstance<TChild_Route>::Get(); }

TChild_Route& CreateChildRoutes() {
  TChild_Route& routes = GlobalInstance<TChild_Route>::Create();
  routes.LoadFiles();
  // The tables are published only once loaded, and DestroyChildRoutes withdraws the pointer before
  // the object goes, so nobody is left holding a dead one through it.
  SetChildRouteTables(&routes);
  return routes;
}

void DestroyChildRoutes() {
  SetChildRouteTables(nullptr);
  GlobalInstance<TChild_Route>::Destroy();
}

}  // namespace xv
