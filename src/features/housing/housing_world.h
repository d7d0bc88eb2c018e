// The housing objects of the world: the home renderer (TROV_KDraw, house interiors and the
// furnishing editor), the organisation-hall renderer (TVex_KDraw) and the home handle with the
// land lots (Tmir_homeHandle). Until homes and halls are built they hold nothing: no blocked
// cell, no size, no house.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/byte_string.h"
#include "features/housing/hall_objects.h"

namespace xv {

class TROV_KDraw {
 public:
  // The door state the house interior draws (1 open, 2 closed).
  std::uint8_t DoorState = 0;
  bool IsBlockedAt(std::int32_t /*x*/, std::int32_t /*y*/) const { return false; }
  std::int32_t PixelWidth() const { return 0; }
  std::int32_t PixelHeight() const { return 0; }
};

class TVex_KDraw {
 public:
  bool IsBlockedAt(std::int32_t /*x*/, std::int32_t /*y*/) const { return false; }
  std::int32_t PixelWidth() const { return 0; }
  std::int32_t PixelHeight() const { return 0; }
  // A part of a server or battle layout placed on the current floor at its anchor cell; a part
  // outside 1..162 or a full floor places nothing (logged). Until the part files are read a
  // part other than a guardian covers no cell.
  void PlacePart(int part, int col, int row);
  // The current table's objects whose footprint holds the cell, by index.
  std::vector<int> ListObjectsAt(int row, int col) const;
  // The walk mask follows the drawing, which the hall does not have yet.
  void RebuildBlockMap() {}

  TVex_KBuildingNPC Buildings;
};

// One plot of a village or town map, as the estate messages report it.
struct Rmir_EmptySpace {
  std::uint16_t MapId = 0;
  std::uint32_t OwnerId = 0, TenantId = 0;
  std::uint8_t Plot = 0;
  std::uint8_t Style = 0;  // 0 = no house
  std::array<std::uint16_t, 2> FloorMaps{};
  std::uint8_t Door1 = 0, Door2 = 0;  // 1 open, 2 closed
  std::uint8_t Sign = 0;
  Bytes Label;  // at most 16 bytes
};

class Tmir_homeHandle {
 public:
  static constexpr int kOwnPlots = 6;
  // What the own-plot list is asked for: 4 = choose one of the own houses.
  static constexpr std::uint8_t kPickOwnHouse = 4;
  std::uint8_t InLot = 0;
  std::vector<Rmir_EmptySpace> Plots;
  std::array<Rmir_EmptySpace, kOwnPlots> OwnPlots{};
  std::uint8_t PickUpPurpose = 0;
  // Set by the command menu and an item when they ask the server for the own plots.
  bool OwnPlotRequest = false;
  // Set while drawing by whoever wants the highlighted entry drawn; every scene tick clears it.
  std::uint8_t HighlightRequest = 0;
  // Set while a game of the game-choice board runs: its end is quiet.
  std::uint8_t BoardGameActive = 0;
};

TROV_KDraw* HomeMap();
TVex_KDraw* HallMap();
Tmir_homeHandle* HomeHandle();

// Gives the scene's world creation the makers of the three objects.
void RegisterHousingWorldParts();

}  // namespace xv
