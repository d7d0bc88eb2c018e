// TChild_Route: the children's walking routes, read once from "dat\ChildLine.dat" (route lines
// between the towns: u16 count, 86-byte lines) and "dat\CityChild.dat" (town walks: u16 block
// count, blocks of 100 eight-byte entries, the first five kept as lists without their empty
// entries). It answers the three routes leaving a town, a route's 87-byte record, and how far a
// child has come along a route line or a town walk after some seconds.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "world/characters/ods_child_man.h"

namespace xv {

class TChild_Route final : public ChildRouteSource {
 public:
  static constexpr std::size_t kLineSize = 86;
  static constexpr std::size_t kEntrySize = 8;
  static constexpr std::size_t kBlockEntries = 100;
  static constexpr int kCityLists = 5;
  static constexpr std::string_view kLineFile = "dat\\ChildLine.dat";
  static constexpr std::string_view kCityFile = "dat\\CityChild.dat";

  // Empty tables; Load fills them from the two files' bytes.
  TChild_Route() = default;
  // A count larger than the bytes behind it keeps the whole records there are; the town walks'
  // blocks after the fifth are not kept.
  void Load(std::string_view lineFile, std::string_view cityFile);
  // Both files from the resource root; a missing file leaves its part empty.
  void LoadFiles();

  // The three route codes leaving a town: the first replaces the town code; any other code
  // gives 0 and 0 and leaves the third as it was.
  static void RouteOfMap(std::int16_t& town, std::int16_t& second, std::int16_t& third);
  TChildRouteRecord GetRoute(std::uint16_t code) const override;
  std::span<const TChildCityPoint> CityPath(int list) const override;
  // The point index reached after `seconds` at 130 units a second; `found` set when the code
  // names a line (left as it was for 0 seconds, cleared for a code without a line).
  void RouteLineProgress(std::uint16_t code, std::uint8_t seconds, bool& found, std::uint8_t& index) const override;
  // The same along town walk `list` (0..4); a change of map costs no time. An empty list, a
  // list the file has no block for, or a block count above 256 answers nothing.
  void TownWalkProgress(int list, std::uint8_t seconds, bool& found, std::uint8_t& index) const override;

  std::uint16_t LineCount() const { return static_cast<std::uint16_t>(lines_.size()); }
  std::uint16_t BlockCount() const { return blockCount_; }

 private:
  struct Line {
    std::uint8_t number = 0;
    std::uint16_t town = 0;
    std::uint16_t carried = 0;
    std::array<std::array<std::uint16_t, 2>, TChildRouteRecord::kPoints> points{};
    std::uint8_t last = 0;
  };
  const Line* FindLine(std::uint16_t code, std::uint8_t& direction) const;

  std::vector<Line> lines_;
  std::uint16_t blockCount_ = 0;
  std::array<std::vector<TChildCityPoint>, kCityLists> city_;
};

TChild_Route* ChildRoutes();
TChild_Route& CreateChildRoutes();
void DestroyChildRoutes();

}  // namespace xv
