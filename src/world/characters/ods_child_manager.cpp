/*
 * Keeps the child figures of the current map in a fixed row of slots, updates them each tick and
 * hands the visible ones to the map view. Calls by child id or man id place a child beside its
 * parent or send it after him. The own child can also walk planned routes: a planner stores the
 * turning points, and NextPathLeg, run at the end of Tick, sends the child on once it stands
 * still. PathStep is the state they share, and a value below 1 means no leg is pending. OwnChild
 * only points into the slots, so it has to be cleared before its slot is freed.
 */
#include "world/characters/ods_child_manager.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "core/errors.h"
#include "core/small_utils.h"
#include "core/xv_log.h"
#include "resources/qe_cache_pic_db.h"
#include "ui/game_clock.h"
#include "world/characters/man_pictures.h"
#include "world/characters/man_utils.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/scene_link.h"
#include "world/characters/world_path_finders.h"
#include "world/characters/world_population.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

// Values compared with the scene link's SceneKind; they decide how the own child follows and which
// stored route NextPathLeg reads.
constexpr std::uint8_t kTableTile = 0, kTablePicture = 1, kTableZone = 6, kTableHome = 8;
// Side of one walk grid cell in pixels: 16 on tile maps, 20 for routes planned on the sea
// coordinates. Planning and walking a route must use the same size, or the stored cells turn into
// wrong points.
constexpr std::int32_t kChildTileCell = 16, kChildSceneCell = 20;
// Floor rows by which the diamond search window starts above the cell at the view's origin.
constexpr std::int32_t kChildDiamondLift = 9;
constexpr std::int32_t kChildLineStep = 6;
constexpr std::array<std::string_view, 6> kChildPictureNames = {"fgt001", "anm001", "anm014", "anm008", "anm012", "anm021"};
constexpr std::string_view kWindArchive = "pic\\ItemNpc2.mrg", kWindEntry = "wind";
constexpr std::string_view kWhirlArchive = "pic\\KongFu3.mrg", kWhirlEntry = "207";

// Without a picture cache the answer is -1, so a manager can be built before the cache exists.
std::int32_t ChildCachedNumber(std::string_view name) {
  return CachePicDBExists() ? CachePicDB().PictureByName(name) : -1;
}

// The hook may be unset; that counts as no sea view.
bool ChildSeaViewActive() {
  const auto& active = TheCharacterHooks().seaViewActive;
  return active && active();
}

// Null when the id is outside the child range, there is no man manager, or the parent is not
// present.
Tqe_Man* ChildParentOf(std::int32_t childId) {
  Tqe_ManManager* men = ManManager();
  const auto manId = ManIdOfChild(childId);
  return men != nullptr && manId ? men->ManAt(men->IndexOfId(*manId)) : nullptr;
}

Tqe_Man* ChildOwnMan() {
  Tqe_ManManager* men = ManManager();
  return men != nullptr ? men->OwnMan : nullptr;
}

// The spot at `radius` around (x, y) in the trial order of `direction`, else the point itself.
std::pair<std::int32_t, std::int32_t> ChildSpotOr(std::int32_t x, std::int32_t y, std::int32_t radius, std::uint8_t direction) {
  // Callers of this helper always get a point, even when no spot is free; those that would rather
  // stay put call FindFreeSpotAround themselves.
  const auto spot = FindFreeSpotAround(x, y, radius, direction);
  return spot ? std::pair{spot->x, spot->y} : std::pair{x, y};
}

// The free points of the line from (x1, y1) toward (x2, y2), every 6 pixels along the longer
// axis, until `visit` answers false; false when a point was refused.
template <typename Visit>
bool ChildLinePoints(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Visit visit) {
  return VisitLinePoints(x1, y1, x2, y2, kChildLineStep, visit);
}

}  // namespace

ChildHooks& TheChildHooks() {
  static ChildHooks hooks;
  return hooks;
}

// The part of the map a grid search covers, given by its first column and row in cells.
// Subtracting them turns map cells into grid cells, adding them turns grid cells back.
struct TOds_ChildManager::PathWindow {
  bool tile = true;
  std::int32_t originCol = 0, originRow = 0;
};

// The slot array gets its full size here, so a child keeps its index for as long as it lives.
TOds_ChildManager::TOds_ChildManager() : slots_(kSlots) {
  for (std::size_t k = 0; k < kChildPictureNames.size(); ++k) Pictures[k] = ChildCachedNumber(kChildPictureNames[k]);
}

TOds_ChildManager::~TOds_ChildManager() = default;

void TOds_ChildManager::LoadWhirlPictures() {
  if (WhirlPicturesLoaded) return;
  // Set before loading, so a failed load is not tried again at the next whirl.
  WhirlPicturesLoaded = true;
  LoadManArchivePicture(kWindArchive, kWindEntry, WindPicture);
  LoadManArchivePicture(kWhirlArchive, kWhirlEntry, WhirlPicture);
}

// Slots below slotCount_ may be empty, because freeing a child in the middle leaves a hole.
int TOds_ChildManager::IndexOfId(std::int32_t id) const {
  for (int i = 0; i < slotCount_; ++i)
    if (const auto& c = slots_[static_cast<std::size_t>(i)]; c && c->Id == id) return i;
  return -1;
}

// Accepts the -1 of IndexOfId and answers null, so lookups can be chained without a check between
// them.
TOds_ChildMan* TOds_ChildManager::ChildAt(int index) const {
  if (index < 0 || index >= slotCount_) return nullptr;
  return slots_[static_cast<std::size_t>(index)].get();
}

// 0 stands for no own child id, either because there is no own man or because his id has no child
// id.
std::int32_t TOds_ChildManager::OwnChildId() const {
  const Tqe_Man* own = ChildOwnMan();
  return own != nullptr ? ChildIdOfMan(own->Id).value_or(0) : 0;
}

// Answers -1 both for an id already present and for a full table; AddOrUpdateChild tells the two
// apart with a second lookup.
int TOds_ChildManager::AddChild(std::int32_t id) {
  if (IndexOfId(id) >= 0) return -1;
  int slot = -1;
  // Searches from the front over all slots, so holes are filled before the used range grows.
  for (int i = 0; i < kSlots; ++i)
    if (!slots_[static_cast<std::size_t>(i)]) {
      slot = i;
      break;
    }
  if (slot < 0) return -1;
  auto child = std::make_unique<TOds_ChildMan>();
  child->SetId(id);
  // The test against 0 keeps a child with id 0 from being taken for the own one while there is no
  // own man.
  if (id == OwnChildId() && OwnChildId() != 0) OwnChild = child.get();
  slots_[static_cast<std::size_t>(slot)] = std::move(child);
  // slotCount_ is one past the highest used slot: filling slot 4 when it was 3 makes it 5, while
  // filling a hole leaves it alone.
  if (slot >= slotCount_) slotCount_ = slot + 1;
  return slot;
}

// The index must lie inside the slot array; an empty slot is accepted. Afterwards the used range
// shrinks past empty slots at its end.
void TOds_ChildManager::Free(int index) {
  auto& slot = slots_[static_cast<std::size_t>(index)];
  if (!slot) return;
  if (slot.get() == OwnChild) {
    // Cleared while the child still exists, so that OwnChild never points at a destroyed figure.
    OwnChild = nullptr;
    ClearChildItems();
  }
  slot.reset();
  while (slotCount_ > 0 && !slots_[static_cast<std::size_t>(slotCount_ - 1)]) --slotCount_;
}

void TOds_ChildManager::RemoveChild(std::int32_t id) {
  if (const int i = IndexOfId(id); i >= 0) Free(i);
}

// The own child stays in its slot, so its index remains valid. With it in slot 3 the used range
// becomes 4, without an own child it becomes 0.
void TOds_ChildManager::ClearExceptOwn() {
  int ownSlot = -1;
  for (int i = 0; i < slotCount_; ++i) {
    auto& slot = slots_[static_cast<std::size_t>(i)];
    if (!slot) continue;
    if (slot.get() == OwnChild)
      ownSlot = i;
    else
      slot.reset();
  }
  slotCount_ = ownSlot + 1;
}

// A new child takes over the whole record. One already present only gets activity, figure and
// face, so its position, motion and name are not disturbed. Answers -1 when the id is new and no
// slot is free.
int TOds_ChildManager::AddOrUpdateChild(const TChildRecord& record) {
  int index = AddChild(record.Id);
  if (index >= 0) {
    TOds_ChildMan& child = *ChildAt(index);
    child.FillFromRecord(record);
    child.SetMotion(TOds_ChildMan::kStanding, 0, 100, 8);
  } else {
    index = IndexOfId(record.Id);
    if (TOds_ChildMan* child = ChildAt(index)) {
      child->Activity = record.Activity;
      child->Figure = record.Figure;
      child->Face = record.Face;
    }
  }
  // Marks the parent even when the child itself found no slot.
  if (Tqe_Man* parent = ChildParentOf(record.Id)) parent->HasChild = 1;
  return index;
}

// Takes whole 39-byte records from the front and ignores a shorter rest: 80 bytes give two records
// and leave 2 unread.
void TOds_ChildManager::ReadChildList(std::string_view body) {
  while (body.size() >= TChildRecord::kSize) {
    const TChildRecord record = TChildRecord::Read(body);
    body.remove_prefix(TChildRecord::kSize);
    // Route walkers are not taken from this list. The record has already been removed from the
    // body, so the loop still moves on.
    if (record.Activity == 5 || record.Activity == 6) continue;
    const int index = AddOrUpdateChild(record);
    // The kids table gets the record even when no slot was free, so it can bring the child up
    // later through ShowWithParent.
    if (TOds_KidManager* kids = KidManager()) kids->StoreKidFromChild(record);
    const auto parentId = ManIdOfChild(record.Id);
    if (Tqe_PlayerManager* players = PlayerManager(); players != nullptr && parentId)
      if (Tqe_Player* p = players->PlayerAt(players->IndexOfId(*parentId))) p->HasKid = 1;
    if (record.Activity == 4)
      if (TOds_ChildMan* child = ChildAt(index)) {
        // Plot, seed and step are set before StartFarming is called, so it finds the values of
        // this record and not those of earlier work.
        child->FarmPlot = record.Plot;
        child->FarmSeed = record.Seed;
        child->FarmStep = 0;
        child->Farming = 1;
        child->FarmTime = FrameClock;
        child->StartFarming();
      }
  }
}

void TOds_ChildManager::RenameChild(std::int32_t id, std::string_view name) {
  if (TOds_ChildMan* child = ChildOfId(id)) child->SetName(name);
}

// Moves only a child without an activity of its own. If no spot around the point is free it walks
// to the point itself.
void TOds_ChildManager::FollowMan(std::int32_t childId, std::int32_t x, std::int32_t y, std::uint8_t direction) {
  TOds_ChildMan* child = ChildOfId(childId);
  if (child == nullptr || child->Activity != 0) return;
  const auto [sx, sy] = ChildSpotOr(x, y, kFollowRadius, direction);
  child->WalkTo(sx, sy);
}

// Picks the way of walking by scene kind; in any other kind the own child does not follow.
void TOds_ChildManager::FollowOwnMan(std::int32_t x, std::int32_t y, std::uint8_t direction) {
  switch (TheSceneLink().SceneKind()) {
    case kTableTile: FollowOwnOnTileMap(x, y, direction); break;
    case kTablePicture:
    case kTableHome: FollowOwnStraight(x, y, direction); break;
    case kTableZone: FollowOwnInHall(x, y, direction); break;
    default: break;
  }
}

// Walks in one line without planning; with no free spot the child stays where it is.
void TOds_ChildManager::FollowOwnStraight(std::int32_t x, std::int32_t y, std::uint8_t direction) {
  if (OwnChild == nullptr || OwnChild->Activity != 0) return;
  if (const auto spot = FindFreeSpotAround(x, y, kFollowRadius, direction)) OwnChild->WalkTo(spot->x, spot->y);
}

// Like the straight walk it gives up without a free spot, but it plans a way around obstacles.
void TOds_ChildManager::FollowOwnOnTileMap(std::int32_t x, std::int32_t y, std::uint8_t direction) {
  if (OwnChild == nullptr || OwnChild->Activity != 0) return;
  if (const auto spot = FindFreeSpotAround(x, y, kFollowRadius, direction)) PathToOnTileMap(spot->x, spot->y);
}

// Falls back to the man's own point when no spot is free, then plans over the diamond floor cells.
void TOds_ChildManager::FollowOwnInHall(std::int32_t x, std::int32_t y, std::uint8_t direction) {
  if (OwnChild == nullptr || OwnChild->Activity != 0) return;
  const auto [sx, sy] = ChildSpotOr(x, y, kFollowRadius, direction);
  DiamondPathTo(sx, sy);
}

// Unlike the other follow methods this one does not ask for the child's activity; it moves the sea
// coordinates.
void TOds_ChildManager::FollowOwnInScene(std::int32_t x, std::int32_t y, std::uint8_t direction) {
  if (OwnChild == nullptr) return;
  const auto [sx, sy] = ChildSpotOr(x, y, kFollowRadius, direction);
  PathToInScene(sx, sy);
}

// The arc starts where the child is now, not where the man is, and ends on the given point without
// a search for a free spot.
void TOds_ChildManager::JumpWithMan(std::int32_t manId, std::int32_t x, std::int32_t y) {
  TOds_ChildMan* child = ChildOfMan(manId);
  if (child == nullptr || child->Activity != 0) return;
  child->JumpTo(child->X, child->Y, x, y);
}

void TOds_ChildManager::SetChildSpeed(std::int32_t manId, std::int32_t speed) {
  TOds_ChildMan* child = ChildOfMan(manId);
  // Route walkers keep their own pace, whatever speed the man has.
  if (child == nullptr || child->RouteWalker()) return;
  child->Speed = speed;
}

// Puts the child at once on a free spot near the man, without a walk. A cart of -1 means the man's
// present cart; other values, 0 included, are stored as given.
void TOds_ChildManager::PlaceChildBeside(int manIndex, std::int32_t cart) {
  Tqe_ManManager* men = ManManager();
  Tqe_Man* man = men != nullptr ? men->ManAt(manIndex) : nullptr;
  if (man == nullptr) return;
  TOds_ChildMan* child = ChildOfMan(man->Id);
  if (child == nullptr || child->Activity != 0) return;
  const auto [sx, sy] = ChildSpotOr(man->GetX(), man->GetY(), kCartRadius, man->Direction);
  child->X = sx;
  child->Y = sy;
  child->Direction = 4;
  child->CartId = cart == -1 ? man->CartId : cart;
}

void TOds_ChildManager::SetChildOnBoat(std::int32_t manId, std::int32_t value) {
  if (TOds_ChildMan* child = ChildOfMan(manId)) child->OnBoat = value;
}

// Sets only the sea coordinates and leaves X and Y alone. The trial order is that of direction 6,
// whichever way the man faces.
void TOds_ChildManager::PlaceOnDeck(std::int32_t manId, std::int32_t x, std::int32_t y) {
  TOds_ChildMan* child = ChildOfMan(manId);
  if (child == nullptr) return;
  const auto [sx, sy] = ChildSpotOr(x, y, kFollowRadius, 6);
  child->SeaX = sx;
  child->SeaY = sy;
}

// Kind 1 walks to a free spot near the point; the other kinds set the child on the exact point at
// once.
void TOds_ChildManager::MoveOnDeck(int kind, std::int32_t manId, std::int32_t x, std::int32_t y, std::uint8_t direction) {
  TOds_ChildMan* child = ChildOfMan(manId);
  if (child == nullptr) return;
  if (kind == 1) {
    const auto [sx, sy] = ChildSpotOr(x, y, kFollowRadius, direction);
    child->WalkOnDeckTo(sx, sy);
    return;
  }
  child->SeaX = x;
  child->SeaY = y;
}

// An index of -1 means it is looked up by id. The answer is the child's slot, or -1 when there is
// still no such child.
int TOds_ChildManager::ShowWithParent(std::int32_t childId, int index) {
  if (index == -1) index = IndexOfId(childId);
  TOds_ChildMan* child = ChildAt(index);
  const auto manId = ManIdOfChild(childId);
  Tqe_ManManager* men = ManManager();
  if (child == nullptr) {
    // With no figure on the map the kids table is asked to show it, and the id is looked up again
    // because that may have added one.
    if (TOds_KidManager* kids = KidManager(); kids != nullptr && manId)
      kids->ShowKidOfMan(*manId, men != nullptr ? men->IndexOfId(*manId) : -1);
    return IndexOfId(childId);
  }
  const int manIndex = men != nullptr && manId ? men->IndexOfId(*manId) : -1;
  if (Tqe_Man* man = men != nullptr ? men->ManAt(manIndex) : nullptr) {
    const auto [sx, sy] = ChildSpotOr(man->GetX(), man->GetY(), kFollowRadius, man->Direction);
    child->X = sx;
    child->Y = sy;
    // The cart goes first: a man with a cart gets the child placed at the cart radius, and Aboard
    // is not looked at.
    if (man->CartId != 0) {
      PlaceChildBeside(manIndex, -1);
    } else if (man->Aboard != 0) {
      child->OnBoat = man->Aboard;
      child->SeaX = man->SeaX;
      child->SeaY = man->SeaY;
    }
  }
  // Set even when the parent is not present, so the child belongs to the current map either way.
  child->MapId = TheSceneLink().MapId();
  return index;
}

void TOds_ChildManager::ShowKidOfMan(std::int32_t manId, int manIndex) {
  if (TOds_KidManager* kids = KidManager()) kids->ShowKidOfMan(manId, manIndex);
}

// Plans a walk around obstacles and starts its first leg; OwnChild must be set. PathStep ends at 1
// with a stored route, or at -1 when the child goes straight.
void TOds_ChildManager::RunPath(const PathWindow& w, std::int32_t fromX, std::int32_t fromY, std::int32_t x,
                                std::int32_t y) {
  TOds_ChildMan& child = *OwnChild;
  const std::int32_t cell = w.tile ? kChildTileCell : kChildSceneCell;
  const auto go = [&](std::int32_t tx, std::int32_t ty) {
    if (w.tile)
      child.WalkTo(tx, ty);
    else
      child.WalkOnDeckTo(tx, ty);
  };
  const auto walkStraight = [&](std::int32_t tx, std::int32_t ty) {
    go(tx, ty);
    PathStep = -1;
  };
  const auto straight = [&] { walkStraight(x, y); };
  // Pixel to grid cell: with 16-pixel cells and origin column 5, x 205 lies in map column 12 and
  // grid column 7.
  const TGridPoint from{fromX / cell - w.originCol, fromY / cell - w.originRow};
  const TGridPoint to{x / cell - w.originCol, y / cell - w.originRow};
  if (from == to) {
    straight();
    return;
  }
  Tqe_FindPath* finder = PathFinder(w.tile ? WorldPathFinder::ChildPathTile : WorldPathFinder::ChildPathScene);
  if (finder == nullptr) {
    straight();
    return;
  }
  try {
    FillWalkGrid(*finder, w.tile, w.originCol, w.originRow, true);
    // The way back, to the middle of the cell: grid column 7 with origin 5 gives 12 * 16 + 8 =
    // 200.
    const auto centre = [&](TGridPoint p) {
      return std::pair{(p.Col + w.originCol) * cell + cell / 2, (p.Row + w.originRow) * cell + cell / 2};
    };
    // True means the walk is already settled without a route, so the stored cells must not be
    // touched.
    if (FollowPlanWithoutRoute(PlanGridWalk(*finder, from, to), x, y, cell, w.originCol, w.originRow, walkStraight))
      return;
    // Only the turning cells are kept. The first leg heads for entry 1, so a route needs at least
    // two.
    PathCells.clear();
    for (const std::int32_t k : finder->Corners()) {
      const TGridPoint p = finder->Points()[static_cast<std::size_t>(k)];
      PathCells.emplace_back(p.Col, p.Row);
    }
    const auto [cx, cy] = centre({PathCells[1].first, PathCells[1].second});
    go(cx, cy);
    // The exact target is kept for the last leg, since the cells only lead to cell centres. The
    // origin is kept because the view may have scrolled before the next leg.
    PathTargetX = x;
    PathTargetY = y;
    PathOriginCol = w.originCol;
    PathOriginRow = w.originRow;
    PathStep = 1;
  } catch (const GameError&) {
    // A failed search still moves the child, straight at the target.
    straight();
  }
}

void TOds_ChildManager::PathToOnTileMap(std::int32_t x, std::int32_t y) {
  const Tqe_MapCtrl* view = MapView();
  if (OwnChild == nullptr || view == nullptr) return;
  RunPath({true, view->OriginX / kChildTileCell, view->OriginY / kChildTileCell}, OwnChild->X, OwnChild->Y, x, y);
}

// Starts from the sea coordinates, where PathToOnTileMap starts from X and Y.
void TOds_ChildManager::PathToInScene(std::int32_t x, std::int32_t y) {
  const Tqe_MapCtrl* view = MapView();
  if (OwnChild == nullptr || view == nullptr) return;
  RunPath({false, view->OriginX / kChildSceneCell, view->OriginY / kChildSceneCell}, OwnChild->SeaX, OwnChild->SeaY, x, y);
}

// Plans over the diamond floor: search the cells, then drop the turning points that can be cut
// across. Without a route the child goes straight as far as the floor is free.
void TOds_ChildManager::DiamondPathTo(std::int32_t x, std::int32_t y) {
  const Tqe_MapCtrl* view = MapView();
  const MapViewLinks& links = MapViewLinkSet();
  if (OwnChild == nullptr || view == nullptr) return;
  TOds_ChildMan& child = *OwnChild;
  // All four floor links are needed for planning; with one unset the child walks straight.
  if (!links.floorCellOf || !links.floorCellBlocked || !links.floorCellPoint || !links.floorPointBlocked) {
    child.WalkTo(x, y);
    PathStep = -1;
    return;
  }
  const auto own = links.floorCellOf(child.X, child.Y);
  const auto target = links.floorCellOf(x, y);
  if (own == target) {
    child.WalkTo(x, y);
    PathStep = -1;
    return;
  }
  const auto clear = [&](std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    return ChildLinePoints(x1, y1, x2, y2, [&](std::int32_t px, std::int32_t py) { return !links.floorPointBlocked(px, py); });
  };
  DiamondPath.clear();
  Tqe_FindDiamondPath* finder = DiamondFinder(WorldDiamondFinder::ChildPathDiamond);
  const auto origin = links.floorCellOf(view->OriginX, view->OriginY);
  const std::int32_t ou = origin.first, ov = origin.second - kChildDiamondLift;
  bool found = false;
  if (finder != nullptr) {
    finder->Reset();
    // The finder's first index runs along the second floor coordinate and its second along the
    // first, hence the swapped order here and in Find.
    for (std::int32_t i = 0; i < finder->ICount(); ++i)
      for (std::int32_t j = 0; j < finder->JCount(); ++j)
        finder->SetBlocked(i, j, links.floorCellBlocked(ou + j, ov + i) ? 1 : 0);
    found = finder->Find(own.second - ov, own.first - ou, target.second - ov, target.first - ou);
    if (found) {
      // String pulling over the turning cells from the child's position snapped to its cell.
      std::pair<std::int32_t, std::int32_t> previous = links.floorCellPoint(own.first, own.second);
      std::pair<std::int32_t, std::int32_t> anchor = previous;
      const auto corners = finder->Corners();
      // The corners are read from the back, and corner 0 is left out because the exact target
      // point takes its place below.
      for (std::int32_t k = static_cast<std::int32_t>(corners.size()) - 1; k >= 1; --k) {
        const Tqe_FindDiamondPath::Cell c = corners[static_cast<std::size_t>(k)];
        const auto point = links.floorCellPoint(c.J + ou, c.I + ov);
        // A point is stored only when the line from the anchor to the next one is blocked. If P1
        // can be reached from the anchor but P2 cannot, P1 is stored and becomes the new anchor.
        if (!clear(anchor.first, anchor.second, point.first, point.second)) {
          DiamondPath.push_back(previous);
          anchor = previous;
        }
        previous = point;
      }
      // The last stretch ends at the exact target, so it needs its own test before the target is
      // added.
      if (!clear(anchor.first, anchor.second, x, y)) DiamondPath.push_back(previous);
      DiamondPath.emplace_back(x, y);
    }
  }
  // Keeps the last free point on the line before the first blocked one; if the very first is
  // blocked the child does not move.
  if (!found) {
    std::pair<std::int32_t, std::int32_t> last{child.X, child.Y};
    bool moved = false;
    ChildLinePoints(child.X, child.Y, x, y, [&](std::int32_t px, std::int32_t py) {
      if (links.floorPointBlocked(px, py)) return false;
      last = {px, py};
      moved = true;
      return true;
    });
    if (moved) DiamondPath.push_back(last);
  }
  // PathStep may still hold an older value here; in a hall NextPathLeg then finds the list empty
  // and sets it to -1.
  if (DiamondPath.empty()) return;
  child.WalkTo(DiamondPath[0].first, DiamondPath[0].second);
  // Here PathStep names the next point to walk to, while for a grid route it names the one being
  // walked to.
  PathStep = DiamondPath.size() > 1 ? 1 : -1;
}

// Sends the own child on its next leg, but only once it stands; a leg in progress or a jump is
// left to finish.
void TOds_ChildManager::NextPathLeg() {
  if (OwnChild == nullptr || OwnChild->MotionState != TOds_ChildMan::kStanding || PathStep < 1) return;
  TOds_ChildMan& child = *OwnChild;
  const std::uint8_t kind = TheSceneLink().SceneKind();
  if (kind == kTableTile || kind == kTablePicture) {
    const bool tile = kind == kTableTile;
    const std::int32_t cell = tile ? kChildTileCell : kChildSceneCell;
    ++PathStep;
    std::int32_t tx = PathTargetX, ty = PathTargetY;
    // Past the last cell the exact target is used. With three cells PathStep goes from 1 to 2 for
    // the last centre, then to 3 for the target, which ends the route.
    const bool atEnd = PathStep >= static_cast<std::int32_t>(PathCells.size());
    if (!atEnd) {
      const auto [col, row] = PathCells[static_cast<std::size_t>(PathStep)];
      tx = (PathOriginCol + col) * cell + cell / 2;
      ty = (PathOriginRow + row) * cell + cell / 2;
    }
    if (tile && ChildSeaViewActive()) {
      // In the sea view the own ship is sent sailing to the child's next point as well.
      child.WalkOnDeckTo(tx, ty);
      if (const auto& sail = TheCharacterHooks().sendSailTo) sail(tx, ty);
    } else {
      child.WalkTo(tx, ty);
    }
    if (atEnd || !tile) PathStep = -1;
    return;
  }
  if (kind == kTableZone || kind == kTableHome) {
    if (PathStep >= static_cast<std::int32_t>(DiamondPath.size())) {
      PathStep = -1;
      return;
    }
    const auto [px, py] = DiamondPath[static_cast<std::size_t>(PathStep)];
    child.WalkTo(px, py);
    ++PathStep;
  }
}

// Kinds 1 and 3 start at fade 0 with speed 260 and restart the report clock. Any other kind is run
// as kind 2: fade 40, made visible, at the parent's speed if he is present.
void TOds_ChildManager::StartWhirl(int index, int kind) {
  TOds_ChildMan* child = ChildAt(index);
  if (child == nullptr) return;
  LoadWhirlPictures();
  const std::uint32_t now = FrameClock;
  child->WhirlFlags = static_cast<std::uint8_t>(child->WhirlFlags | TOds_ChildMan::kWhirlRunning);
  child->WhirlStep = 0;
  child->SpinTime = now;
  child->WhirlTime = now;
  child->WhirlInterval = 100;
  if (kind == 1 || kind == 3) {
    child->FadeLevel = 0;
    child->WhirlKind = static_cast<std::uint8_t>(kind);
    child->Speed = 260;
    child->RouteReportTime = now;
    return;
  }
  child->FadeLevel = 40;
  child->WhirlKind = 2;
  child->Visible = 1;
  if (const Tqe_Man* man = ChildParentOf(child->Id)) child->Speed = man->Speed;
}

// Updates the children first, then frees those that are leaving, so no slot is emptied while the
// updates run.
void TOds_ChildManager::Tick() {
  const bool onDeck = ChildSeaViewActive();
  bool anyLeaving = false;
  bool errorLogged = false;
  for (int i = 0; i < slotCount_; ++i) {
    TOds_ChildMan* child = slots_[static_cast<std::size_t>(i)].get();
    if (child == nullptr) continue;
    try {
      if (onDeck)
        child->UpdateOnDeck();
      else
        child->Update();
    } catch (const GameError& e) {
      // One failing child does not stop the others, and only the first failure of a tick is
      // logged.
      if (!errorLogged) LogError(std::string("TOds_ChildManager: a child's update failed: ") + e.what());
      errorLogged = true;
    }
    anyLeaving = anyLeaving || child->Leaving;
  }
  if (anyLeaving)
    for (int i = 0; i < slotCount_; ++i)
      if (const auto& c = slots_[static_cast<std::size_t>(i)]; c && c->Leaving) Free(i);
  if (TOds_KidManager* kids = KidManager()) kids->ExpireKids();
  // Runs after the updates, so a child that reached its point in this tick starts the next leg at
  // once, and after the freeing, so OwnChild is null if it has just left.
  NextPathLeg();
}

void TOds_ChildManager::CollectVisible(std::int32_t viewX, std::int32_t viewY) {
  Tqe_MapCtrl* view = MapView();
  if (view == nullptr) return;
  const bool tile = TheSceneLink().SceneKind() == kTableTile;
  // The left and upper bounds are inclusive, the others exclusive. On a tile map with viewX 1000,
  // x from 955 to 1844 is drawn.
  const std::int32_t left = viewX - (tile ? 45 : 60), right = viewX + (tile ? 845 : 860);
  const std::int32_t top = viewY, bottom = viewY + (tile ? 630 : 660);
  const std::uint16_t map = TheSceneLink().MapId();
  for (int i = 0; i < slotCount_; ++i) {
    const TOds_ChildMan* child = slots_[static_cast<std::size_t>(i)].get();
    if (child == nullptr || child->MapId != map || child->Visible == 0) continue;
    if (child->X < left || child->X >= right || child->Y < top || child->Y >= bottom) continue;
    view->AddDrawItem(child, DrawKind::Child, 0, child->X, child->Y);
  }
}

// Uses the sea coordinates and applies no view bounds, map or visibility test; a child busy with
// an activity is left out.
void TOds_ChildManager::AddShipChild(std::int32_t manId) {
  Tqe_MapCtrl* view = MapView();
  const TOds_ChildMan* child = ChildOfMan(manId);
  if (view == nullptr || child == nullptr || child->Activity != 0) return;
  view->AddDrawItem(child, DrawKind::Child, 0, child->SeaX, child->SeaY);
}

// Draws at X and Y whatever the child's activity is.
void TOds_ChildManager::AddCartChild(std::int32_t manId) {
  Tqe_MapCtrl* view = MapView();
  const TOds_ChildMan* child = ChildOfMan(manId);
  if (view == nullptr || child == nullptr) return;
  view->AddDrawItem(child, DrawKind::Child, 0, child->X, child->Y);
}

void TOds_ChildManager::SetRegionCode() {
  const std::uint16_t m = TheSceneLink().MapId();
  std::uint32_t code = 4000;
  // Whole hundreds of the map id choose the code: map 1305 gives 13 and so 1000. Ids outside the
  // listed hundreds keep 4000.
  switch (m / 100) {
    case 13: code = 1000; break;
    case 28: code = 2000; break;
    case 33: code = 3000; break;
    case 81: code = 7000; break;
    case 107: code = 9852; break;
    default: break;
  }
  // These ids fall into hundred 98, which the switch does not list, so they are set afterwards.
  if (m >= 9801 && m <= 9825) code = 7000;
  RegionCode = static_cast<std::int32_t>(code);
}

// Call it once the map id and the own man's position are those of the new map. The own child keeps
// its facing and takes the man's speed.
void TOds_ChildManager::PlaceOwnAfterMapEntry() {
  ClearExceptOwn();
  const Tqe_Man* own = ChildOwnMan();
  if (OwnChild != nullptr && own != nullptr && OwnChild->Activity == 0) {
    const auto [sx, sy] = ChildSpotOr(own->GetX(), own->GetY(), kMapEntryRadius, own->Direction);
    OwnChild->PlaceAt(sx, sy, OwnChild->Direction);
    OwnChild->MapId = TheSceneLink().MapId();
    OwnChild->Speed = own->GetSpeed();
  }
  // Comes after the clearing, so children it puts back are not removed again.
  if (TOds_KidManager* kids = KidManager()) kids->RespawnKids();
}

// Figure 0 ends the transformation.
void TOds_ChildManager::SetTransform(std::int32_t childId, std::uint16_t figure) {
  TOds_ChildMan* child = ChildOfId(childId);
  if (child == nullptr) return;
  child->Transformed = figure != 0 ? 1 : 0;
  child->TransformFigure = figure;
}

}  // namespace xv
