// The cart and ferry network read once when the vehicle table is made: the stations
// ("dat\CartSta.dat"), the routes with their stops and map crossings ("dat\CartRoot.dat") and the
// polylines of the route pieces ("dat\CartPath.dat"), with the lookups the vehicles use. Routes
// 1..4 are carts, 5 and 6 ferries; a stage 2k-1 stands at stop k, 2k travels from stop k to k+1.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace xv {

inline constexpr int kMaxCartStations = 200, kMaxCartRoutes = 150, kMaxCartPaths = 150, kMaxPathPoints = 49;
inline constexpr int kCartStops = 30, kCartSections = 30, kCartRoutes = 6;
inline constexpr std::size_t kCartStationRecord = 36, kCartRouteRecord = 572, kCartPathRecord = 256;

struct CartPoint {
  std::int32_t x = 0, y = 0;
  bool operator==(const CartPoint&) const = default;
};

struct TCartStation {
  std::uint16_t Id = 0;
  CartPoint Stand15, Stand26;    // standing places on routes 1 and 5, and 2 and 6
  CartPoint Alight145, Alight236;  // where alighting passengers are put
};

struct TCartStop {
  std::uint16_t StationId = 0;
  std::int32_t ArriveMinute = 0, LeaveMinute = 0;
};

struct TCartSection {
  std::uint16_t MapId = 0, EnterMinute = 0;
  CartPoint Entry;
};

struct TCartRoute {
  std::uint16_t StopCount = 0;
  std::array<TCartStop, kCartStops> Stops{};
  std::int32_t SectionCount = 0;
  std::array<TCartSection, kCartSections> Sections{};
};

struct CartNetwork {
  std::vector<TCartStation> Stations;
  std::vector<TCartRoute> Routes;  // route r is entry r - 1
  // Points of each route's pieces, piece 1 first.
  std::array<std::vector<std::vector<CartPoint>>, kCartRoutes> Pieces;
};

CartNetwork& TheCartNetwork();
void ClearCartNetwork();

// From the files' bytes (counted records); records past the tables' room or the file's end are
// left out and logged. Return how many were taken.
int ReadCartStations(std::string_view bytes);
int ReadCartRoutes(std::string_view bytes);
int ReadCartPaths(std::string_view bytes);
// Both read the files under the resource root when they exist.
void LoadCartStations();
void LoadCartPaths();

// The pieces of a route (1..6) as (from, to) points, piece 1 first.
int CartPieceCount(int route);
CartPoint CartPieceEnds(int route, int piece);
// "0304" for the points 3 and 4.
std::string CartPieceKey(int from, int to);
// The piece of the route with the key; 0 when none.
int CartPieceOfKey(int route, std::string_view key);
// Its points; empty for any pair that names no piece.
const std::vector<CartPoint>& PathOfPiece(int route, int from, int to);

// 1-based position of the first station record with the id; -1 when none.
int StationIndexById(int id);
const TCartStation* CartStationAt(int index);
// The station of stop (stage + 1) div 2; 1 when it is not a known station; 0 (no place) for a
// stage 0, a stop past 30 or a route outside 1..6.
int StationOfStage(int stage, int route);
// 2i - 1 for the first stop i of the route at the station (stop 1 only while the section index
// is 0..2); 0 when none.
int StageOfStation(int station, int route, int section);
int SectionOfStop(int route, int stage, int stop);
// The route's terminal station (1, 4 or 14); 0 outside 1..6.
int CartTerminalStation(int route);

}  // namespace xv
