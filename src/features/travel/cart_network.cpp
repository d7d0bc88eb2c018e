/*
 * Turns three binary files into one shared network of stations, routes and piece polylines, and
 * answers the vehicles' lookups on it. Each reader empties its part of the network, cuts the bytes
 * into fixed-size records and decodes them by offset. The piece lists compiled in here decide how
 * many polylines a route has, and path records are checked against them. Lookups count from 1 and,
 * on an empty network, give a default number, null or an empty list. References and pointers into
 * the network hold until the next load or clear.
 */
#include "features/travel/cart_network.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <optional>

#include "core/xv_log.h"
#include "resources/resource_root.h"

namespace xv {
namespace {

constexpr std::string_view kStationFile = "dat\\CartSta.dat", kRouteFile = "dat\\CartRoot.dat",
                           kPathFile = "dat\\CartPath.dat";

// Little-endian: the bytes 34 12 give 0x1234. The step through uint8_t keeps a byte such as 0xFF
// from being sign-extended over the high half. The caller must know that two bytes exist at the
// offset.
std::uint16_t U16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}
std::int32_t I32(std::string_view b, std::size_t at) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(U16(b, at)) | static_cast<std::uint32_t>(U16(b, at + 2)) << 16);
}
CartPoint PointAt(std::string_view b, std::size_t at) { return {U16(b, at), U16(b, at + 2)}; }

// The records of a counted file that the file holds and the table has room for.
std::vector<std::string_view> CountedRecords(std::string_view bytes, std::size_t size, int room, std::string_view file) {
  // The views point into the caller's bytes, so they must be used while that buffer lives.
  std::vector<std::string_view> records;
  if (bytes.size() < 4) return records;
  const std::int32_t count = I32(bytes, 0);
  // Whole records only; a cut one at the end is dropped by the division.
  const std::size_t present = (bytes.size() - 4) / size;
  std::size_t take = count < 0 ? 0 : static_cast<std::size_t>(count);
  // The smallest of the three numbers wins: a header of 300 stations with 250 present and room for
  // 200 gives 200. A negative count takes nothing and is not logged.
  if (take > present || take > static_cast<std::size_t>(room)) {
    LogInfo(std::string(file) + ": " + std::to_string(count) + " records, " + std::to_string(std::min<std::size_t>(present, room)) +
            " taken");
    take = std::min<std::size_t>({take, present, static_cast<std::size_t>(room)});
  }
  for (std::size_t i = 0; i < take; ++i) records.push_back(bytes.substr(4 + i * size, size));
  return records;
}

// (from, to) of every piece, by route.
constexpr CartPoint kPieces12[] = {{1, 2}, {3, 4}, {5, 6}, {6, 7}, {8, 9}, {10, 11}, {11, 12}, {13, 14}, {15, 16},
                                   {16, 17}, {17, 18}, {19, 20}, {21, 22}, {23, 24}, {24, 25}, {26, 27}, {27, 28}, {29, 30},
                                   {31, 32}, {33, 34}, {34, 35}, {36, 37}, {38, 39}, {40, 41}, {41, 42}, {43, 44}, {45, 46}};
constexpr CartPoint kPieces2[] = {{1, 2}, {3, 4}, {5, 6}, {6, 7}, {8, 9}, {10, 11}, {12, 13}, {13, 14}, {15, 16},
                                  {17, 18}, {19, 20}, {20, 21}, {22, 23}, {23, 24}, {25, 26}, {27, 28}, {29, 30}, {30, 31},
                                  {31, 32}, {33, 34}, {35, 36}, {36, 37}, {38, 39}, {40, 41}, {41, 42}, {43, 44}, {45, 46}};
constexpr CartPoint kPieces3[] = {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {7, 8}, {9, 10}, {10, 11}, {12, 13},
                                  {14, 15}, {15, 16}, {17, 18}, {18, 19}, {20, 21}, {21, 22}, {22, 23}, {24, 25},
                                  {26, 27}, {27, 28}, {28, 29}, {30, 31}, {31, 32}, {33, 34}, {35, 36}};
constexpr CartPoint kPieces4[] = {{1, 2}, {3, 4}, {5, 6}, {6, 7}, {8, 9}, {9, 10}, {10, 11}, {12, 13},
                                  {14, 15}, {15, 16}, {16, 17}, {18, 19}, {19, 20}, {21, 22}, {22, 23}, {24, 25},
                                  {26, 27}, {27, 28}, {29, 30}, {31, 32}, {32, 33}, {34, 35}, {35, 36}};
constexpr CartPoint kPieces56[] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {8, 9}, {10, 11}, {12, 13}, {14, 15}};

// A piece's number is its place in the list. Two pieces that share a point, such as {5, 6} and {6,
// 7} on route 1, meet at a stop on one map; a gap in the points, as between 2 and 3, is a change
// of map.
std::span<const CartPoint> PiecesOf(int route) {
  switch (route) {
    case 1: return kPieces12;
    case 2: return kPieces2;
    case 3: return kPieces3;
    case 4: return kPieces4;
    case 5: case 6: return kPieces56;
    default: return {};
  }
}

// Null both for a route outside 1..6 and for one the file did not supply, so callers need this one
// test before reading stops or sections.
const TCartRoute* RouteAt(int route) {
  const CartNetwork& n = TheCartNetwork();
  if (route < 1 || route > kCartRoutes || route > static_cast<int>(n.Routes.size())) return nullptr;
  return &n.Routes[static_cast<std::size_t>(route - 1)];
}

// A missing file leaves the tables as they were, which is why both loaders empty them beforehand.
void LoadFile(std::string_view file, int (*read)(std::string_view), std::size_t largest) {
  if (const std::optional<std::string> bytes = ResourceFiles().ReadWholeFile(file, largest)) read(*bytes);
}

}  // namespace

CartNetwork& TheCartNetwork() {
  static CartNetwork network;
  return network;
}

void ClearCartNetwork() { TheCartNetwork() = {}; }

int ReadCartStations(std::string_view bytes) {
  std::vector<TCartStation>& stations = TheCartNetwork().Stations;
  stations.clear();
  // Each record gives its id at byte 0 and four points in bytes 20 to 35; bytes 2 to 19 are passed
  // over.
  for (std::string_view r : CountedRecords(bytes, kCartStationRecord, kMaxCartStations, kStationFile))
    stations.push_back({U16(r, 0), PointAt(r, 20), PointAt(r, 24), PointAt(r, 28), PointAt(r, 32)});
  return static_cast<int>(stations.size());
}

int ReadCartRoutes(std::string_view bytes) {
  std::vector<TCartRoute>& routes = TheCartNetwork().Routes;
  routes.clear();
  for (std::string_view r : CountedRecords(bytes, kCartRouteRecord, kMaxCartRoutes, kRouteFile)) {
    TCartRoute route;
    // Loops over the stops trust StopCount as an index bound, so it may not exceed the 30 slots.
    route.StopCount = std::min<std::uint16_t>(U16(r, 26), kCartStops);
    // The slots are filled whatever the count says. They take 10 bytes each, from 28 to 327, which
    // puts the section count at the fixed offset 328.
    for (std::size_t k = 0; k < kCartStops; ++k) {
      const std::size_t at = 28 + 10 * k;
      route.Stops[k] = {U16(r, at), I32(r, at + 2), I32(r, at + 6)};
    }
    route.SectionCount = std::clamp<std::int32_t>(I32(r, 328), 0, kCartSections);
    // 30 sections of 8 bytes run from 332 to 571, the last byte of the 572-byte record.
    for (std::size_t j = 0; j < kCartSections; ++j) {
      const std::size_t at = 332 + 8 * j;
      route.Sections[j] = {U16(r, at), U16(r, at + 2), PointAt(r, at + 4)};
    }
    routes.push_back(route);
  }
  return static_cast<int>(routes.size());
}

int ReadCartPaths(std::string_view bytes) {
  CartNetwork& n = TheCartNetwork();
  // Each route gets one empty list per piece first, so a piece without a record has an empty
  // polyline and the index below is within the list.
  for (int r = 1; r <= kCartRoutes; ++r)
    n.Pieces[static_cast<std::size_t>(r - 1)].assign(static_cast<std::size_t>(CartPieceCount(r)), {});
  int taken = 0;
  for (std::string_view rec : CountedRecords(bytes, kCartPathRecord, kMaxCartPaths, kPathFile)) {
    const int route = static_cast<std::uint8_t>(rec[0]), piece = static_cast<std::uint8_t>(rec[1]);
    int count = static_cast<std::uint8_t>(rec[3]);
    // Records of an unknown route or piece are skipped and not counted in the result.
    if (route < 1 || route > kCartRoutes || piece < 1 || piece > CartPieceCount(route)) continue;
    // Point 49 fills bytes 252 to 255, the end of the 256-byte record; a fiftieth would be read
    // from beyond it.
    if (count > kMaxPathPoints) {
      LogInfo(std::string(kPathFile) + ": " + std::to_string(count) + " points in one piece, 49 taken");
      count = kMaxPathPoints;
    }
    std::vector<CartPoint>& points = n.Pieces[static_cast<std::size_t>(route - 1)][static_cast<std::size_t>(piece - 1)];
    // A second record for the same piece replaces the first, though both are counted as taken.
    points.clear();
    // Points start at byte 12 and stand 5 bytes apart, with 4 bytes read of each: j = 2 reads
    // bytes 17 to 20.
    for (int j = 1; j <= count; ++j) points.push_back(PointAt(rec, 6 + 5 * static_cast<std::size_t>(j) + 1));
    ++taken;
  }
  return taken;
}

void LoadCartStations() {
  TheCartNetwork().Stations.clear();
  TheCartNetwork().Routes.clear();
  LoadFile(kStationFile, ReadCartStations, 4 + kCartStationRecord * kMaxCartStations * 2);
  LoadFile(kRouteFile, ReadCartRoutes, 4 + kCartRouteRecord * kMaxCartRoutes * 2);
}

void LoadCartPaths() {
  // Reading no bytes rebuilds the empty lists, so old polylines are gone even when the file is
  // absent.
  ReadCartPaths({});
  LoadFile(kPathFile, ReadCartPaths, 4 + kCartPathRecord * kMaxCartPaths * 2);
}

int CartPieceCount(int route) { return static_cast<int>(PiecesOf(route).size()); }

CartPoint CartPieceEnds(int route, int piece) {
  const std::span<const CartPoint> pieces = PiecesOf(route);
  return piece >= 1 && piece <= static_cast<int>(pieces.size()) ? pieces[static_cast<std::size_t>(piece - 1)] : CartPoint{};
}

std::string CartPieceKey(int from, int to) {
  char key[16];
  std::snprintf(key, sizeof key, "%.2d%.2d", from, to);
  return key;
}

// Compares the four-digit texts, so the key must be padded as CartPieceKey pads it: "0607" on
// route 1 gives piece 4, "67" gives 0.
int CartPieceOfKey(int route, std::string_view key) {
  const std::span<const CartPoint> pieces = PiecesOf(route);
  for (std::size_t i = 0; i < pieces.size(); ++i)
    if (CartPieceKey(pieces[i].x, pieces[i].y) == key) return static_cast<int>(i) + 1;
  return 0;
}

const std::vector<CartPoint>& PathOfPiece(int route, int from, int to) {
  static const std::vector<CartPoint> kNone;
  const int piece = CartPieceOfKey(route, CartPieceKey(from, to));
  // From here the route is known to be 1..6, since other routes have no pieces to match; route - 1
  // is therefore a valid index. The size test below covers a network whose paths were not read
  // yet.
  if (piece == 0) return kNone;
  const auto& pieces = TheCartNetwork().Pieces[static_cast<std::size_t>(route - 1)];
  return piece <= static_cast<int>(pieces.size()) ? pieces[static_cast<std::size_t>(piece - 1)] : kNone;
}

int StationIndexById(int id) {
  const std::vector<TCartStation>& stations = TheCartNetwork().Stations;
  for (std::size_t i = 0; i < stations.size(); ++i)
    if (stations[i].Id == id) return static_cast<int>(i) + 1;
  return -1;
}

const TCartStation* CartStationAt(int index) {
  const std::vector<TCartStation>& stations = TheCartNetwork().Stations;
  return index >= 1 && index <= static_cast<int>(stations.size()) ? &stations[static_cast<std::size_t>(index - 1)] : nullptr;
}

int StationOfStage(int stage, int route) {
  // Standing at a stop and leaving it give the same stop: stages 3 and 4 both make k = 2. The
  // result is the station's id, not its position in the table.
  const int k = (stage + 1) / 2;
  if (stage <= 0 || k > kCartStops || route < 1 || route > kCartRoutes) return 0;
  const TCartRoute* r = RouteAt(route);
  if (r == nullptr) return 1;
  const int id = r->Stops[static_cast<std::size_t>(k - 1)].StationId;
  return StationIndexById(id) == -1 ? 1 : id;
}

int StageOfStation(int station, int route, int section) {
  const TCartRoute* r = RouteAt(route);
  if (r == nullptr) return 0;
  for (int i = 1; i <= r->StopCount; ++i) {
    // A circuit's first and last stop can be one station. Past section 2 the first is skipped, so
    // if stops 1 and 10 match, section 5 gives stage 19 instead of 1.
    if (i == 1 && section > 2) continue;
    if (r->Stops[static_cast<std::size_t>(i - 1)].StationId == station) return 2 * i - 1;
  }
  return 0;
}

int SectionOfStop(int route, int stage, int stop) {
  const TCartRoute* r = RouteAt(route);
  if (r == nullptr) return 0;
  // The stop argument counts only while the stage is 0; with both at 0 the first stop is used.
  int k = stage == 0 && stop != 0 ? stop : (stage + 1) / 2;
  if (k == 0) k = 1;
  if (k < 1 || k > kCartStops) return 0;
  const std::int32_t t = r->Stops[static_cast<std::size_t>(k - 1)].LeaveMinute;
  // Finds the last section entered by the time the stop is left, which needs ascending
  // EnterMinutes. With entries at 10, 20 and 30 and a leave time of 20, section 3 is the first
  // later one and the result is 2; 0 means none was entered yet.
  for (int i = 1; i <= r->SectionCount; ++i)
    if (r->Sections[static_cast<std::size_t>(i - 1)].EnterMinute > t) return i - 1;
  return r->SectionCount;
}

int CartTerminalStation(int route) {
  if (route == 1 || route == 2) return 1;
  if (route == 3 || route == 4) return 4;
  if (route == 5 || route == 6) return 14;
  return 0;
}

}  // namespace xv
