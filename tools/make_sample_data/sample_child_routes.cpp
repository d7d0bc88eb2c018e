/*
 * Builds three straight route lines and one town walk in memory and writes them as two data files
 * below the resource root.
 */
#include "make_sample_data/sample_child_routes.h"

#include "fixture_writers/child_records.h"
#include "make_sample_data/sample_tables.h"

namespace xv::sample {
namespace {

// A line of 20 points from (x, y) in steps of (dx, dy).
fixture::RouteLineFields Line(std::uint8_t number, std::uint16_t town, std::uint16_t endMap, int x, int y, int dx, int dy) {
  fixture::RouteLineFields line{number, town, endMap, {}, 0};
  for (int p = 0; p < 20; ++p)
    line.points[static_cast<std::size_t>(p)] = {static_cast<std::uint16_t>(x + dx * p), static_cast<std::uint16_t>(y + dy * p)};
  return line;
}

}  // namespace

void WriteChildRoutes(const std::filesystem::path& resourceRoot) {
  const std::vector<fixture::RouteLineFields> lines = {
      Line(2, 4000, 3000, 1200, 900, 40, -20),
      Line(4, 3000, 4000, 400, 1200, 30, 10),
      Line(7, 3000, 10701, 300, 300, 25, 25),
  };
  WriteDataFile(resourceRoot / "dat" / "ChildLine.dat", fixture::RouteLineFile(lines));
  // The outer list holds walks, the inner one a walk's points in order; the map number changes at
  // the fourth point.
  const std::vector<std::vector<fixture::CityPointFields>> walks = {
      {{10701, 200, 200}, {10701, 400, 260}, {10701, 600, 300}, {10702, 100, 500}, {10702, 300, 520}},
  };
  WriteDataFile(resourceRoot / "dat" / "CityChild.dat", fixture::CityWalkFile(walks));
}

}  // namespace xv::sample
