// The organisation hall's placed objects: one table per hall floor as the server or a zone
// battle's layout last laid it out, the current table (floor 0) that the drawing and the siege
// battles read, and the fixed structures of the hall maps.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace xv {

class TVex_KBuildingNPC {
 public:
  struct Record {
    std::uint16_t TypeCode = 0;  // the battle object kind of the part
    std::uint16_t Part = 0;      // 0: a free record
    std::uint16_t X = 0, Y = 0;  // the anchor cell; the footprint extends to lower columns and rows
    std::uint8_t Layer = 0;
    std::uint8_t State = 0;      // 2 destroyed
    std::int32_t Width = 0, Depth = 0, Height = 0;
  };
  static constexpr int kFloors = 28;
  static constexpr int kRecords = 1500;
  static constexpr int kLastPart = 162;

  TVex_KBuildingNPC();

  // The floor of a hall map (96nn even, 97nn odd, every other map 0) and of a siege battle's
  // map, whichever floor the player's record shows.
  static int FloorOfMap(std::int32_t mapId);
  static int SiegeFloorOfMap(std::int32_t mapId);
  // Parts 1..162; RangeError for any other.
  static std::uint16_t TypeCodeOfPart(int part);
  static std::int32_t HeightOfPart(int part);

  // The floor the operations act on (0..27); RangeError beyond.
  void SelectFloor(int floor);
  int CurrentFloor() const { return floor_; }
  // Adds an object to the current floor and to the current table; the index, or -1 when the
  // floor is full.
  int AddFloorObject(int part, std::uint16_t x, std::uint16_t y, std::uint8_t layer, std::int32_t width,
                     std::int32_t depth);
  // Frees every record of the current floor and of the current table; all counters to 0.
  void ClearFloor();
  // The fixed structures of the hall map (the banners only outside a siege battle).
  void PlaceFixedParts(std::int32_t mapId, bool inSiege);
  void SetObjectState(int index, std::uint8_t state);

  std::int32_t Count(int floor) const;
  const Record& At(int floor, int index) const;

 private:
  std::vector<std::array<Record, kRecords>> floors_;
  std::array<std::int32_t, kFloors> counts_{};
  int floor_ = 0;
};

}  // namespace xv
