// The housing objects of the world: the home renderer (TROV_KDraw, house interiors and the
// furnishing editor, home_grid.h), the organisation-hall renderer (TVex_KDraw) and the housing
// controller with the parcels (Tmir_homeHandle, home_handle.h). Until halls are built the hall
// renderer blocks no cell and has no size.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/byte_string.h"
#include "features/housing/hall_objects.h"
#include "features/housing/home_grid.h"
#include "features/housing/home_handle.h"
#include "features/housing/part_files.h"

namespace xv {

class TVex_KDraw {
 public:
  // The hall's part files, read when its picture table exists.
  explicit TVex_KDraw(const platform::GameFiles* files = nullptr) {
    if (files != nullptr) LoadPartFiles(*files);
  }
  void LoadPartFiles(const platform::GameFiles& files) { Parts.Load(files); }
  bool ReadPartRecord(int part) { return Parts.ReadRecord(part, Selected); }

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
  ComponentPartFiles Parts{ComponentPartFiles::Editor::Hall};
  TComponentInfo Selected;
};

TROV_KDraw* HomeMap();
TVex_KDraw* HallMap();
Tmir_homeHandle* HomeHandle();

// Gives the scene's world creation the makers of the three objects, and the scene, the map
// view and the estate messages their links to them.
void RegisterHousingWorldParts();

}  // namespace xv
