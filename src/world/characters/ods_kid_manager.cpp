/*
 * Keeps the table of reported children and decides when one of them is put on the current map
 * through the children table. List records and child records fill the entries. A new list, a map
 * change or a move then tests whether the child's code belongs to the current town, and either
 * starts its walk or picks it up partway. How far a walker has got is not stored: it follows from
 * WhereTime, SecondsWalked and FrameClock. An Id of 0 marks a free entry, and the scans run only
 * up to kidCount_.
 */
#include "world/characters/ods_kid_manager.h"

#include <algorithm>

#include "ui/game_clock.h"
#include "world/characters/man_utils.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/scene_link.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

// Town codes from 13 up walk town paths; below them, and on the island (98), routes.
constexpr int kFirstTownCode = 13, kIslandCode = 98;
// The route tables take the seconds as one byte, so longer walks are held at this value.
constexpr std::uint8_t kMostSecondsWalked = 255;
constexpr int kLastWalkedRoutePoint = 17, kRouteEndPoint = TChildRouteRecord::kPoints - 1;
constexpr std::uint8_t kWhirlSetOff = 1, kWhirlVanish = 3;

// Reads a little-endian word: bytes 0x14 0x05 give 0x0514, which is 1300. There is no length
// check, so the caller must make sure that at + 1 is inside the view.
std::uint16_t KidWord(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

bool OnErrand(std::uint8_t state) { return state == 5 || state == 6; }
bool WalksTownPaths(int cityCode) { return cityCode >= kFirstTownCode && cityCode != kIslandCode; }
// Whether a town or route code lies in the town of that code.
bool InTown(std::uint16_t where, int cityCode) { return where / 100 == cityCode; }
// The codes that stand for a whole town walk. All other codes name a single route line, even when
// they share the town's prefix: 1300 and 1305 both divide to town 13, but only 1300 is timed by
// TownWalkProgress.
bool IsTownMapCode(std::uint16_t where) {
  return where == 1300 || where == 2800 || where == 3300 || where == 8100 || where == 10701;
}

int CurrentCityCode() { return SceneFamilyOf(TheSceneLink().MapId()); }

// Without route tables this gives a default record, so callers need no null test.
TChildRouteRecord KidRoute(std::uint16_t code) {
  const ChildRouteSource* routes = ChildRouteTables();
  return routes != nullptr ? routes->GetRoute(code) : TChildRouteRecord{};
}

std::span<const TChildCityPoint> KidTownWalk(int cityIndex) {
  const ChildRouteSource* routes = ChildRouteTables();
  return routes != nullptr ? routes->CityPath(cityIndex) : std::span<const TChildCityPoint>{};
}

}  // namespace

int TOds_KidManager::CityIndexOf(int cityCode) {
  switch (cityCode) {
    case 107: return 0;
    case 13: return 1;
    case 28: return 2;
    case 33: return 3;
    case 81: return 4;
    default: return -1;
  }
}

int TOds_KidManager::IndexOfKid(std::int32_t id) const {
  if (id == 0) return -1;
  for (int i = 0; i < kidCount_; ++i)
    if (kids_[static_cast<std::size_t>(i)].Id == id) return i;
  return -1;
}

// Gives null for -1, for an index past the top and for a freed entry, so the result of IndexOfKid
// can be passed straight in.
const TOds_KidManager::Kid* TOds_KidManager::KidAt(int index) const {
  return index >= 0 && index < kidCount_ && kids_[static_cast<std::size_t>(index)].Id != 0
             ? &kids_[static_cast<std::size_t>(index)]
             : nullptr;
}

TOds_KidManager::Kid* TOds_KidManager::Entry(int index) { return const_cast<Kid*>(KidAt(index)); }

// A hole left by RemoveKid is used before the table grows. Growing raises kidCount_ at once, while
// the Id is still 0, so the caller has to write the Id straight away.
int TOds_KidManager::SlotFor(std::int32_t id) {
  if (const int known = IndexOfKid(id); known >= 0) return known;
  for (int i = 0; i < kidCount_; ++i)
    if (kids_[static_cast<std::size_t>(i)].Id == 0) return i;
  if (kidCount_ >= kEntries) return -1;
  return kidCount_++;
}

// Record layout: id 0-3, figure 4, face 5, looks 6-11, name length 12, name from 13, state 29,
// code 30-31, seconds walked 32, walker figure 33-34. Seed, Plot, LastX and LastY are not in it
// and keep their values for a child already known.
int TOds_KidManager::StoreKidFromList(std::string_view r) {
  const auto id = static_cast<std::int32_t>(KidWord(r, 0) | static_cast<std::uint32_t>(KidWord(r, 2)) << 16);
  if (id == 0) return -1;
  const int index = SlotFor(id);
  if (index < 0) return -1;
  Kid& kid = kids_[static_cast<std::size_t>(index)];
  kid.Id = id;
  kid.Figure = static_cast<std::uint8_t>(r[4]);
  kid.Face = static_cast<std::uint8_t>(r[5]);
  for (std::size_t i = 0; i < 3; ++i) kid.Looks[i] = KidWord(r, 6 + 2 * i);
  kid.Name = Bytes(r.substr(13, std::min<std::size_t>(static_cast<std::uint8_t>(r[12]), TOds_ChildMan::kNameRoom)));
  kid.State = static_cast<std::uint8_t>(r[29]);
  kid.Where = KidWord(r, 30);
  kid.SecondsWalked = static_cast<std::uint8_t>(r[32]);
  kid.WalkerFigure = KidWord(r, 33);
  // SecondsWalked was true on arrival, so the clock is taken with it; SpawnKid adds the time
  // passed since.
  kid.WhereTime = FrameClock;
  return index;
}

// Fills in what a map record knows. The walk fields (Where, SecondsWalked, WhereTime,
// WalkerFigure) are left as they were.
int TOds_KidManager::StoreKidFromChild(const TChildRecord& record) {
  if (record.Id == 0) return -1;
  const int index = SlotFor(record.Id);
  if (index < 0) return -1;
  Kid& kid = kids_[static_cast<std::size_t>(index)];
  kid.Id = record.Id;
  kid.Figure = record.Figure;
  kid.Face = record.Face;
  kid.Looks = record.Looks;
  kid.Name = record.Name;
  kid.State = record.Activity;
  kid.Seed = record.Seed;
  kid.Plot = record.Plot;
  kid.LastX = record.X;
  kid.LastY = record.Y;
  return index;
}

void TOds_KidManager::RemoveKid(std::int32_t id) {
  const int index = IndexOfKid(id);
  if (index < 0) return;
  // Only free entries at the top are cut off; others stay as holes, so no index moves. With five
  // entries, removing 2 leaves the count at 5, removing 4 makes it 4, and removing 3 then drops it
  // to 2, past the old hole.
  kids_[static_cast<std::size_t>(index)] = Kid{};
  while (kidCount_ > 0 && kids_[static_cast<std::size_t>(kidCount_ - 1)].Id == 0) --kidCount_;
}

std::optional<TChildRecord> TOds_KidManager::KidToRecord(std::int32_t id) const {
  const Kid* kid = KidAt(IndexOfKid(id));
  if (kid == nullptr) return std::nullopt;
  TChildRecord r;
  r.Id = kid->Id;
  r.Figure = kid->Figure;
  r.Face = kid->Face;
  r.Looks = kid->Looks;
  r.Name = kid->Name;
  r.Activity = kid->State;
  r.Seed = kid->Seed;
  r.X = kid->LastX;
  r.Y = kid->LastY;
  return r;
}

void TOds_KidManager::SetKidState(std::int32_t id, std::uint8_t state) {
  if (Kid* kid = Entry(IndexOfKid(id))) kid->State = state;
}

bool TOds_KidManager::PathPassesHere(int cityIndex) const {
  const std::uint16_t map = TheSceneLink().MapId();
  const auto walk = KidTownWalk(cityIndex);
  return std::any_of(walk.begin(), walk.end(), [map](const TChildCityPoint& p) { return p.MapId == map; });
}

// Does nothing for a child already on the map, so it may be called again for the same entry.
void TOds_KidManager::SpawnKid(int index, int cityCode) {
  const Kid* kid = KidAt(index);
  TOds_ChildManager* children = ChildManager();
  const ChildRouteSource* routes = ChildRouteTables();
  if (kid == nullptr || children == nullptr || routes == nullptr || children->IndexOfId(kid->Id) >= 0) return;
  // A child reported with 30 seconds walked and spawned 20000 ms later counts as 50 seconds along.
  // The sum is capped before it is narrowed, since 256 would otherwise become 0 and put the child
  // back at the start.
  const std::uint32_t walked = (FrameClock - kid->WhereTime) / 1000 + kid->SecondsWalked;
  const auto seconds = static_cast<std::uint8_t>(std::min<std::uint32_t>(walked, kMostSecondsWalked));
  const int cityIndex = CityIndexOf(cityCode);
  bool visible = false;
  std::uint8_t point = 0;
  if (IsTownMapCode(kid->Where))
    routes->TownWalkProgress(cityIndex, seconds, visible, point);
  else
    routes->RouteLineProgress(kid->Where, seconds, visible, point);
  if (!visible) return;
  // A town walk can run over several maps; if none of its points is on this one, the child is not
  // added.
  if (cityIndex >= 0 && !PathPassesHere(cityIndex)) return;
  const std::optional<TChildRecord> record = KidToRecord(kid->Id);
  // The record always has a value here, because the kid was just found under the same id.
  children->AddOrUpdateChild(*record);
  TOds_ChildMan* child = children->ChildOfId(kid->Id);
  if (child == nullptr) return;
  if (WalksTownPaths(cityCode)) {
    const auto walk = KidTownWalk(cityIndex);
    if (walk.empty()) return;
    // A leg needs a next point. In a walk of 10 points, point 8 still sets off, while point 9 is
    // the end and takes the other branch.
    if (point + 1u < walk.size()) {
      child->CityPath = static_cast<std::int8_t>(cityIndex);
      child->RouteStep = static_cast<std::int8_t>(point);
      child->WalkCityPath();
    } else {
      // It has gone into the town: it waits out of sight at the walk's end.
      const TChildCityPoint& end = walk.back();
      child->PlaceAt(end.X, end.Y, child->Direction);
      child->MapId = static_cast<std::uint16_t>(end.MapId);
      child->Visible = 0;
    }
    return;
  }
  child->Route = KidRoute(kid->Where);
  // Past the last point a walk can start from, the child stands at the route's end point.
  if (point <= kLastWalkedRoutePoint) {
    child->WalkRouteFrom(point);
  } else {
    const auto& end = child->Route.Points[kRouteEndPoint];
    child->PlaceAt(end[0], end[1], child->Direction);
  }
}

// Starts from the beginning whatever time has passed, unlike SpawnKid; the caller resets the kid's
// walk time to match.
void TOds_KidManager::RouteChildTo(int childIndex, int cityCode, std::uint16_t code) {
  TOds_ChildManager* children = ChildManager();
  TOds_ChildMan* child = children != nullptr ? children->ChildAt(childIndex) : nullptr;
  if (child == nullptr) return;
  if (!WalksTownPaths(cityCode)) {
    child->Route = KidRoute(code);
    child->RestartRoute();
    return;
  }
  child->CityPath = static_cast<std::int8_t>(CityIndexOf(cityCode));
  child->RouteStep = 0;
  child->WalkCityPath();
}

void TOds_KidManager::ReadKidList(std::string_view records) {
  const int cityCode = CurrentCityCode();
  TOds_ChildManager* children = ChildManager();
  Tqe_PlayerManager* players = PlayerManager();
  for (; records.size() >= kListRecordSize; records.remove_prefix(kListRecordSize)) {
    const std::string_view r = records.substr(0, kListRecordSize);
    const auto id = static_cast<std::int32_t>(KidWord(r, 0) | static_cast<std::uint32_t>(KidWord(r, 2)) << 16);
    // ShowKidOfMan ignores a man whose HasKid is 0, so the parent is marked here, before the
    // record is stored.
    if (const auto parentId = ManIdOfChild(id); parentId && players != nullptr)
      if (Tqe_Player* parent = players->PlayerAt(players->IndexOfId(*parentId))) parent->HasKid = 1;
    const int index = StoreKidFromList(r);
    const Kid* kid = KidAt(index);
    if (kid == nullptr) continue;
    const int childIndex = children != nullptr ? children->IndexOfId(id) : -1;
    // A child already on the map is not spawned again: it takes the new route and state, then
    // whirls, with one kind if its code is in this town and another if it is leaving. A walker
    // figure of 0 leaves any present disguise alone.
    if (TOds_ChildMan* child = children != nullptr ? children->ChildAt(childIndex) : nullptr) {
      child->Route = KidRoute(kid->Where);
      child->Activity = kid->State;
      if (kid->WalkerFigure != 0) {
        child->Transformed = 1;
        child->TransformFigure = kid->WalkerFigure;
      }
      children->StartWhirl(childIndex, InTown(kid->Where, cityCode) ? kWhirlSetOff : kWhirlVanish);
    } else if (InTown(kid->Where, cityCode)) {
      SpawnKid(index, cityCode);
    }
  }
}

// Shows only a child in state 0, that is with its parent; errand walkers come through SpawnKid.
void TOds_KidManager::ShowKidOfMan(std::int32_t playerId, int manIndex) {
  Tqe_PlayerManager* players = PlayerManager();
  const Tqe_Player* player = players != nullptr ? players->PlayerAt(players->IndexOfId(playerId)) : nullptr;
  const auto kidId = ChildIdOfMan(playerId);
  if (player == nullptr || player->HasKid == 0 || !kidId) return;
  Kid* kid = Entry(IndexOfKid(*kidId));
  if (kid == nullptr || kid->State != 0) return;
  Tqe_ManManager* men = ManManager();
  TOds_ChildManager* children = ChildManager();
  if (men == nullptr || children == nullptr) return;
  if (manIndex == -1) manIndex = men->IndexOfId(playerId);
  const Tqe_Man* man = men->ManAt(manIndex);
  if (man == nullptr) return;
  // The parent's position is stored first because KidToRecord copies LastX and LastY into the
  // record that places the child.
  kid->LastX = static_cast<std::uint16_t>(man->GetX());
  kid->LastY = static_cast<std::uint16_t>(man->GetY());
  children->AddOrUpdateChild(*KidToRecord(*kidId));
  // A cart is tested before a ship, so a man with both set has the child placed by the cart.
  if (man->CartId != 0) {
    children->PlaceChildBeside(manIndex, -1);
  } else if (man->Aboard != 0) {
    children->SetChildOnBoat(man->Id, 1);
    children->PlaceOnDeck(man->Id, man->GetX(), man->GetY());
  }
}

void TOds_KidManager::RespawnKids() {
  const int cityCode = CurrentCityCode();
  for (int i = 0; i < kidCount_; ++i) {
    const Kid& kid = kids_[static_cast<std::size_t>(i)];
    if (kid.Id != 0 && OnErrand(kid.State) && InTown(kid.Where, cityCode)) SpawnKid(i, cityCode);
  }
}

// Three outcomes: a code outside this town takes the child off the map, a child already here is
// sent along the new code, and one not here is added if its walk touches this map. The kid entry
// is updated in each case, so a later RespawnKids can use it.
void TOds_KidManager::KidMoved(std::int32_t id, std::uint16_t code) {
  Kid* kid = Entry(IndexOfKid(id));
  TOds_ChildManager* children = ChildManager();
  if (kid == nullptr || children == nullptr) return;
  const int cityCode = CurrentCityCode();
  const int childIndex = children->IndexOfId(id);
  // The new walk starts now, so the seconds go back to 0 together with the new time stamp.
  const auto setOff = [&] {
    kid->Where = code;
    kid->SecondsWalked = 0;
    kid->WhereTime = FrameClock;
  };
  if (!InTown(code, cityCode)) {
    if (TOds_ChildMan* child = children->ChildAt(childIndex)) {
      child->Activity = 0;
      children->RemoveChild(id);
    }
    kid->Where = code;
    kid->WhereTime = FrameClock;
    return;
  }
  if (childIndex >= 0) {
    RouteChildTo(childIndex, cityCode, code);
    setOff();
    return;
  }
  if (WalksTownPaths(cityCode) && !PathPassesHere(CityIndexOf(cityCode))) {
    setOff();
    return;
  }
  const int added = children->AddOrUpdateChild(*KidToRecord(id));
  setOff();
  RouteChildTo(added, cityCode, code);
}

void TOds_KidManager::ExpireKids() {
  for (int i = 0; i < kidCount_; ++i) {
    const Kid& kid = kids_[static_cast<std::size_t>(i)];
    // Removing inside the loop skips nobody, since RemoveKid shifts no entries and at most lowers
    // kidCount_. Only the kid entry goes; the children table is not touched.
    if (kid.Id != 0 && OnErrand(kid.State) && FrameClock - kid.WhereTime > kWalkerLifeMs) RemoveKid(kid.Id);
  }
}

}  // namespace xv
