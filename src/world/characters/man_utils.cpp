/*
 * Small helpers for characters: reading packed integers, sorting values into codes, expanding item
 * links in chat text, and finding a free place near a point. The free-place search is the one
 * chain among them: FindFreeSpotAround gets eight points from RingPoints8 and returns the first
 * that UsableSpot accepts. That check depends on the current scene kind and on shared world state,
 * such as the tile map and the own child, so the same point can give different answers over time.
 */
#include "world/characters/man_utils.h"

#include <cmath>
#include <utility>

#include "core/errors.h"
#include "core/ground_projection.h"
#include "core/item_link.h"
#include "core/qe_util.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/qe_man.h"
#include "world/characters/scene_link.h"
#include "world/characters/world_population.h"
#include "world/tilemap/vex_draw.h"

namespace xv {
namespace {

constexpr std::uint8_t kTileMapKind = 0;
constexpr std::uint8_t kPictureSceneKind = 1;
constexpr std::uint8_t kZoneMapKind = 6;
constexpr std::uint8_t kHomeMapKind = 8;
constexpr std::int32_t kTileCell = 16;
constexpr std::int32_t kSceneCell = 20;
constexpr std::int32_t kLastColumn = 12800;
constexpr std::int32_t kLastRow = 9600;

// Ring points tried first to last, by direction; direction 7 tries each point once.
constexpr std::array<std::array<std::uint8_t, 8>, 8> kTrialOrder = {{
    {3, 5, 2, 6, 1, 7, 4, 0},
    {5, 4, 6, 3, 7, 2, 0, 1},
    {6, 5, 7, 4, 0, 3, 1, 2},
    {7, 6, 0, 5, 1, 4, 2, 3},
    {7, 1, 6, 2, 5, 3, 0, 4},
    {1, 0, 2, 7, 3, 6, 4, 5},
    {2, 1, 3, 0, 4, 7, 5, 6},
    {2, 1, 3, 0, 4, 7, 5, 6},
}};

bool UsableSpot(ScreenPoint p) {
  switch (TheSceneLink().SceneKind()) {
    case kTileMapKind: {
      const TVex_Draw* tiles = TileMap();
      const std::int32_t column = p.x / kTileCell, row = p.y / kTileCell;
      // Column and row 0 are refused: x = 15 gives 15 / 16 = 0, so x = 16 is the first usable
      // value. Without a tile map no spot is usable.
      return p.x >= 0 && p.y >= 0 && column >= 1 && column <= kLastColumn && row >= 1 && row <= kLastRow &&
             tiles && !tiles->IsBlocked16(column, row);
    }
    case kPictureSceneKind:
      // Integer division rounds toward zero, so x = -5 would become column 0; the sign tests keep
      // such points out. The row is passed first.
      return p.x >= 0 && p.y >= 0 && !TheSceneLink().IsBlockedCell(p.y / kSceneCell, p.x / kSceneCell);
    case kZoneMapKind:
    case kHomeMapKind: {
      // The diamond grid's walk from the own child's cell to the point's.
      const TOds_ChildManager* children = ChildManager();
      const TOds_ChildMan* child = children != nullptr ? children->OwnChild : nullptr;
      const auto& walk = TheCharacterHooks().gridWalkBetween;
      // Without an own child or a hook no spot is usable on these maps.
      return child != nullptr && walk && walk(child->X, child->Y, p.x, p.y);
    }
    default:
      return false;
  }
}

}  // namespace

Bytes WordToBytes(std::uint16_t value) { return PackWord(value); }

std::uint32_t DWordAt(std::string_view text, int position) {
  // The lower bound is tested first, so a negative position never reaches the unsigned cast.
  // Position 1 is the first byte.
  if (position < 1 || static_cast<std::size_t>(position) > text.size())
    throw RangeError("DWordAt: position " + std::to_string(position) + " outside a text of " +
                     std::to_string(text.size()) + " bytes");
  return static_cast<std::uint32_t>(DWordOf(text.substr(static_cast<std::size_t>(position - 1))));
}

bool IsAsterisk(std::uint8_t b) { return b == '*'; }
bool IsOne(std::uint8_t b) { return b == 1; }

int PetMoodOf(std::int32_t value) {
  // The tests run upward, so each needs only its upper bound; negative values also give 3.
  if (value < 25) return 3;
  if (value < 50) return 4;
  if (value <= 75) return 0;
  if (value <= 100) return 2;
  return 0;
}

Bytes ExpandItemLinks(std::string_view text, bool onlyRegistered) {
  Bytes out(text);
  for (std::size_t p = out.find('\0'); p != Bytes::npos; p = out.find('\0', p)) {
    const std::optional<ItemLinkRecord> link = ItemLinkAt(out, p);
    // Stopping here keeps the rest of the text as it is, later links included.
    if (!link) break;
    const std::optional<Bytes> name = BracketedItemName(link->itemId);
    if (!name) break;
    const auto& registered = TheCharacterHooks().hasItemLink;
    // With onlyRegistered set and no hook installed, each link counts as unregistered and is
    // removed.
    const bool shown = !onlyRegistered || (registered && registered(*link));
    const Bytes replacement = shown ? *name : Bytes();
    out.replace(p, kItemLinkMarkerSize, replacement);
    // The search resumes behind the inserted name, so the name itself is not scanned. An empty
    // replacement leaves p in place, where a directly following link now begins.
    p += replacement.size();
  }
  return out;
}

std::uint8_t DirectionOfVector(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  return Tqe_Man::DirectionTo(x1, y1, x2, y2);
}

std::array<ScreenPoint, 8> RingPoints8(std::int32_t x, std::int32_t y, std::int32_t r) {
  // A circle on the ground, seen through the tilted view: flattened on the screen.
  const GroundPoint g = UnprojectToGround(x, y);
  const auto gx = static_cast<std::int32_t>(std::nearbyint(g.X)), gy = static_cast<std::int32_t>(std::nearbyint(g.Y));
  // Diagonal points move by r / √2 on both axes to stay at distance r: for r = 100 that is 70.7,
  // rounded to 71.
  const auto q = static_cast<std::int32_t>(std::nearbyint(r / std::sqrt(2.0)));
  const std::array<std::pair<std::int32_t, std::int32_t>, 8> ground = {
      {{gx, gy - r}, {gx - q, gy - q}, {gx - r, gy}, {gx - q, gy + q}, {gx, gy + r}, {gx + q, gy + q}, {gx + r, gy},
       {gx + q, gy - q}}};
  std::array<ScreenPoint, 8> ring{};
  for (std::size_t k = 0; k < ground.size(); ++k) {
    // The offsets were added on the ground, so each point has to be projected back to the screen
    // on its own.
    const GroundPoint p = ProjectPoint3D(ground[k].first, ground[k].second, 0);
    ring[k] = {static_cast<std::int32_t>(std::nearbyint(p.X)), static_cast<std::int32_t>(std::nearbyint(p.Y))};
  }
  return ring;
}

std::optional<ScreenPoint> FindFreeSpotAround(std::int32_t x, std::int32_t y, std::int32_t r,
                                              std::uint8_t direction) {
  const std::array<ScreenPoint, 8> ring = RingPoints8(x, y, r);
  // The mask keeps the index inside the table: direction 9 is treated as 1. For direction 0, point
  // 3 is tried first, then 5, then 2, and the first usable one wins.
  for (const std::uint8_t k : kTrialOrder[direction & 7])
    if (UsableSpot(ring[k])) return ring[k];
  return std::nullopt;
}

int SceneFamilyOf(std::uint16_t n) {
  // Dividing by 100 groups scenes by their hundreds: 1357 gives 13. The whole thousand 13000 gives
  // 130 here, misses the list and reaches family 13 through the next test; scene 0 gives family 0
  // the same way.
  const int h = n / 100;
  if (h == 13 || h == 28 || h == 33 || h == 81 || h == 107) return h;
  if (n % 1000 == 0) return n / 1000;
  if (n == 9852) return 98;
  if (n == 9804) return 7;
  return -1;
}

}  // namespace xv
