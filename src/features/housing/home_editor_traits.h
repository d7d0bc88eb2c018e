// The home's traits for the furnishing editor core (furnish_editor.h: its groups, map test,
// reserved areas, stall rules and notices; defined in home_furnishing.cpp) and for the
// component picture cache (component_cache.h: its slots, archive and corrections; defined in
// home_drawing.cpp).
#pragma once

#include <array>
#include <string_view>

#include "features/housing/component_cache.h"
#include "features/housing/furnish_editor.h"

namespace xv {

class TROV_KDraw;

struct HomeEditorTraits {
  using Grid = TROV_KDraw;
  static constexpr int kGroups = 22;

  // Groups 0..17 four variants from part 4g + 1, group 18 the parts 73 and 74, groups 19..21
  // the single parts 75, 76 and 77; no stock.
  static std::array<FurnishGroup, kGroups> InitialGroups();
  // The current map is a home floor (area 23 or 24).
  static bool OnEditorMap(const Grid& grid);
  // The ground floor's area kept free in front of the door, by the house kind in view.
  static bool InReservedArea(const Grid& grid, int left, int top, int right, int bottom);
  // One buy-up and one sell stall on the ground floor, none upstairs: the notice, or empty.
  static std::string_view StallRefusal(const Grid& grid, int part);
  static void CountStall(Grid& grid, int part, int delta);
  static bool IsEmptyFurniture(int part, int col, int row);
  static void AddPieces(Grid& grid, int col, int row, int owner);
  static void Note(std::string_view text);
  static void RefreshList();
  static std::string_view FullLayoutNote();
  static std::string_view HoldsItemsDeleteNote();
  static std::string_view HoldsItemsEditNote();
};

using HomeFurnishEditor = FurnishEditor<HomeEditorTraits>;

struct HomeCacheTraits {
  static constexpr int kSlots = 150;
  static std::vector<std::string_view> Archives() { return {"pic\\HomeObj.mrg"}; }
  static PieceCorrection Correction(std::uint16_t picture);
  // Home editing (scene mode 9) and battles draw by the tint modes.
  static bool EditingView();
  static std::pair<std::int32_t, std::int32_t> OwnScreenPoint(std::int32_t originX, std::int32_t originY);
  // The furniture object of an owner record while its shown flag is set, else none.
  static void* HoverObject(int owner);
  static PieceCorrection FrameCorrection(std::uint16_t, std::int32_t) { return {}; }
  static bool MaySeeThrough(std::uint16_t) { return true; }
  static bool BehindGuardian(int, int) { return false; }
};
using TKROV_CachePic = ComponentPictureCache<HomeCacheTraits>;

}  // namespace xv
