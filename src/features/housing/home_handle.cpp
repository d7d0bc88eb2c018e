/*
 * Resolves clicks on housing land, converts between parcels and house floor maps, and places and
 * draws the parcel labels and signs. A click enters at HitTestParcel, which finds the table entry
 * under the point, and goes on to ParcelClicked, which looks the parcel up in Parcels and opens a
 * dialog after setting its mode byte. The methods share Parcels, the Current fields and House. The
 * placing methods have to run after Parcels is filled and before drawing, because the drawing
 * methods read the coordinates stored in each parcel.
 */
#include "features/housing/home_handle.h"

#include <algorithm>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "features/housing/home_layout.h"
#include "features/housing/housing_dialogs.h"
#include "features/housing/housing_world.h"
#include "screens/screen_drawing.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

using namespace xv::literals;

// Checks that compare only with kFirstTown treat every lower map id as a village, so callers must
// already know that the map is a parcel map.
constexpr std::uint16_t kFirstVillage = 21000, kFirstTown = 22000;
// The single houses' floor maps; a multiple of 100 is no house.
constexpr std::int32_t kFirstHouseMap = 23000, kLastHouseMap = 24999;
constexpr int kSignOffsetX = 25, kSignOffsetY = -218;
constexpr int kSheetCellWidth = 170, kSheetCellHeight = 113, kSheetColumns = 7;


std::uint16_t SceneMapId() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr ? scene->MapId : 0;
}


// The anchor of a parcel number; none outside the map's table.
const MapPoint* AnchorOf(std::uint16_t map, std::uint8_t parcel) {
  // Parcel numbers start at 1 and the arrays at 0: village parcel 23 reads VillageAnchors[22],
  // while parcel 23 of a town lies past its 22 entries and gives null.
  if (map >= kFirstTown) return parcel >= 1 && parcel <= kTownParcels ? &TownAnchors[parcel - 1u] : nullptr;
  return parcel >= 1 && parcel <= kVillageParcels ? &VillageAnchors[parcel - 1u] : nullptr;
}

// Online means that the player manager finds the id now. The flag is cleared first, so every early
// return gives an empty name together with false.
Bytes PlayerName(std::uint32_t id, bool& online) {
  online = false;
  Tqe_PlayerManager* players = PlayerManager();
  if (players == nullptr) return {};
  const int index = players->IndexOfId(static_cast<std::int32_t>(id));
  const Tqe_Player* player = index >= 0 ? players->PlayerAt(index) : nullptr;
  if (player == nullptr) return {};
  online = true;
  return player->GetName();
}

// The map view's origin: map points less it are screen points.
MapPoint ViewOrigin() {
  const Tqe_MapCtrl* view = MapView();
  return view != nullptr ? MapPoint{view->OriginX, view->OriginY} : MapPoint{};
}

TextLook MarkLook(std::uint16_t colour, std::int32_t lineHeight, std::int32_t width) {
  TextLook look;
  look.font = colour;
  look.lineHeight = lineHeight;
  look.width = width;
  return look;
}

}  // namespace

const std::array<MapPoint, 23> VillageAnchors{{
    {3058, 311}, {960, 311},   {1436, 443},  {1876, 585},  {2280, 731},  {3056, 985},  {214, 689},  {656, 843},
    {1974, 1269}, {2374, 1409}, {2806, 1561}, {910, 1619},  {1336, 1765}, {1776, 1905}, {2202, 2061}, {2624, 2207},
    {316, 2085}, {756, 2225},  {2894, 521},  {1960, 813},  {1540, 965},  {936, 1185},  {496, 1325},
}};
const std::array<MapPoint, 22> TownAnchors{{
    {2274, 385},  {2716, 525},  {3156, 645},  {1736, 885},  {2176, 1025}, {2596, 1165}, {3036, 1325}, {116, 1047},
    {536, 1185},  {934, 1325},  {1516, 2185}, {1936, 2320}, {1256, 287},  {836, 447},   {396, 567},   {2356, 1347},
    {1896, 1485}, {1256, 1705}, {856, 1827},  {396, 1985},  {2876, 1925}, {2456, 2069},
}};

const RecordTable<ParcelTableEntry, 1, 384>& ParcelTable() { return EmptySpaces; }

// A linear search from position 1, which leaves 0 free to mean that the map has no such parcel.
// Callers must test for 0 before indexing EmptySpaces.
int ParcelPosition(std::uint16_t map, std::uint8_t parcel) {
  for (int i = 1; i <= kParcelCount; ++i) {
    const ParcelTableEntry& e = EmptySpaces[i];
    if (static_cast<std::uint16_t>(e.mapNumber) == map && e.plotNumber == parcel) return i;
  }
  return 0;
}

// The parcel number splits each map into two groups: village parcels 1 to 18 are A and the rest B,
// town parcels 1 to 12 are C and the rest D. The number is not range-checked here.
ParcelGroup GroupOfParcel(std::uint16_t map, std::uint8_t parcel) {
  if (map >= kFirstTown) return parcel <= 12 ? ParcelGroup::C : ParcelGroup::D;
  return parcel <= 18 ? ParcelGroup::A : ParcelGroup::B;
}

// The answer must stay the lower bound that KindAllowedInGroup uses for the same group, because
// the style chooser opens at this kind.
std::uint8_t FirstKindOfGroup(ParcelGroup group) {
  switch (group) {
    case ParcelGroup::A: return 1;
    case ParcelGroup::B: return 7;
    case ParcelGroup::C: return 12;
    case ParcelGroup::D: return 17;
  }
  return 1;
}

bool KindAllowedInGroup(ParcelGroup group, std::uint8_t kind) {
  switch (group) {
    case ParcelGroup::A: return kind >= 1 && kind <= 6;
    case ParcelGroup::B: return kind >= 7 && kind <= 11;
    case ParcelGroup::C: return kind >= 12 && kind <= 16;
    case ParcelGroup::D: return kind >= 17 && kind <= 20;
  }
  return false;
}

// Kinds 1 to 11 belong to the village groups and give 1 or 4; kinds 12 to 20 belong to the town
// groups and give 5 or 7. Kind 9, for instance, gives 4 and kind 14 gives 7.
std::uint8_t HouseStyleOfKind(std::uint8_t k) {
  if (k == 1 || k == 2 || k == 7 || k == 8) return 1;
  if ((k >= 3 && k <= 6) || (k >= 9 && k <= 11)) return 4;
  if (k == 12 || k == 13 || k == 17 || k == 18) return 5;
  if ((k >= 14 && k <= 16) || k == 19 || k == 20) return 7;
  return 0;
}

std::uint8_t BuildingKindOf(std::uint8_t k) { return HouseStyleOfKind(k); }

// The direction follows the parcel group: kinds of groups A and C give 1, kinds of B and D give 2.
std::uint8_t DirectionOf(std::uint8_t k) {
  if (k == 0 || k > 20) return 0;
  return (k <= 6 || (k >= 12 && k <= 16)) ? 1 : 2;
}

// Translates the style, not the kind itself: kind 9 has style 4 and is sent as 2, kind 14 has
// style 7 and is sent as 4. Style 0 falls to the default code 1.
std::uint8_t BuildingKindCode(std::uint8_t k) {
  switch (HouseStyleOfKind(k)) {
    case 4: return 2;
    case 1: return 3;
    case 7: return 4;
    case 5: return 5;
    default: return 1;
  }
}

// Parcel 3 of map 21001 gives 23000 + 100 + 5 = 23105. Ground floors are therefore odd and upper
// floors even, which LocateHouseExit relies on. A parcel number outside 1 to 23 is treated as
// parcel 1.
std::uint16_t FloorOneMap(std::uint16_t map, std::uint8_t parcel) {
  const int n = (parcel == 0 || parcel > kVillageParcels) ? 1 : parcel;
  // A map outside the village and town blocks has no house maps of its own; the parcel's odd
  // number alone keeps the result inside 16 bits instead of wrapping a negative block.
  int base = 0;
  if (map >= kFirstVillage && map < kFirstTown) base = 23000 + 100 * (map - kFirstVillage);
  if (map >= kFirstTown && map < kFirstTown + 1000) base = 24000 + 100 * (map - kFirstTown);
  return static_cast<std::uint16_t>(base + 2 * n - 1);
}

// The inverse of FloorOneMap for both floors: 23105 and 23106 each give map 21001 and parcel 3,
// since the integer division drops the odd half. The thousands count modulo 20, so 43105 reads the
// same way. For other areas the map stays 0 although a parcel number is still filled in, so test
// the map first.
ParcelRef ParcelOfFloorMap(std::uint16_t m) {
  ParcelRef ref;
  const int area = m / 1000 % 20;
  if (area == 3) ref.map = static_cast<std::uint16_t>(kFirstVillage + (m % 1000) / 100);
  if (area == 4) ref.map = static_cast<std::uint16_t>(kFirstTown + (m % 1000) / 100);
  ref.parcel = static_cast<std::uint8_t>(((m % 100) + 1) / 2);
  return ref;
}

// Kind 9 has index 8, which is column 1 of row 1, so its cell starts at 170, 113. Kind 0 shares
// the first cell with kind 1.
SheetCell HouseSheetCell(std::uint8_t kind) {
  const int i = kind >= 1 ? kind - 1 : 0;
  return {kSheetCellWidth * (i % kSheetColumns), kSheetCellHeight * (i / kSheetColumns)};
}

// Assigning a fresh object also empties the parcel lists and restores every mode byte. The ports
// of HousingPortSet live outside the object and survive.
void Tmir_homeHandle::Reset() { *this = Tmir_homeHandle{}; }

void Tmir_homeHandle::HitTestParcel(std::int32_t x, std::int32_t y) {
  // Clearing first makes a miss leave no current parcel. CurrentOwner and HasHouse are not cleared
  // here; FindParcelOwner deals with them on a hit.
  CurrentPosition = 0;
  CurrentParcel = 0;
  CurrentMap = 0;
  const std::uint16_t map = SceneMapId();
  for (int i = 1; i <= kParcelCount; ++i) {
    const ParcelTableEntry& e = EmptySpaces[i];
    if (static_cast<std::uint16_t>(e.mapNumber) != map) continue;
    // Left and top edges belong to the rectangle, right and bottom edges do not, so a point on the
    // border of two adjoining parcels hits only one of them.
    if (x < e.area.left || x >= e.area.right || y < e.area.top || y >= e.area.bottom) continue;
    CurrentPosition = i;
    CurrentParcel = e.plotNumber;
    CurrentMap = map;
    Hit = true;
    break;
  }
  if (CurrentPosition != 0) ParcelClicked();
}

// Looks up the parcel that HitTestParcel stored. A false answer means that the list has no entry
// for it, which ParcelClicked takes as land for sale; CurrentOwner then still holds its former
// value, so read it only after true.
bool Tmir_homeHandle::FindParcelOwner() {
  HasHouse = false;
  for (const Rmir_EmptySpace& p : Parcels) {
    if (p.Parcel != CurrentParcel || p.MapId != CurrentMap) continue;
    CurrentOwner = p.OwnerId;
    HasHouse = p.HouseKind != 0;
    return true;
  }
  return false;
}

// An unlisted parcel leads to the purchase question, a parcel with a house to nothing, own bare
// land to the bare-parcel list, and someone else's bare land to a note. HasHouse must be tested
// before the owner, or a click on one's own house would open the bare-land list.
void Tmir_homeHandle::ParcelClicked() {
  if (!FindParcelOwner()) {
    if (Tqe_MsgSender* sender = HousingSender()) sender->SendHomeCmd24();
    AskBuyParcel();
  } else if (HasHouse) {
    return;
  } else if (IsOwnId(CurrentOwner)) {
    ListKind = kBareParcelList;
    OpenHousingList();
  } else {
    AddStageNote("此空地不属于你的"_gbk);
  }
}

void Tmir_homeHandle::AskBuyParcel() {
  // The mode byte has to be set before the dialog opens, because it tells the dialog which
  // question to ask.
  ConfirmKind = 0;
  OpenHousingConfirm();
}

void Tmir_homeHandle::OpenHouseStyleChooser() {
  const std::uint8_t first = FirstKindOfGroup(GroupOfParcel(CurrentMap, CurrentParcel));
  const HousingPorts& ports = HousingPortSet();
  // An empty std::function throws when called, so each port is tested. The finishing effect runs
  // whether or not a chooser was available.
  if (ports.openStyleChooser)
    ports.openStyleChooser(first, HouseSheetCell(first));
  else
    LogInfo("house-style chooser not available");
  if (ports.finishEffect) ports.finishEffect();
}

bool Tmir_homeHandle::IsOwnId(std::uint32_t id) const {
  const Tqe_Role* role = Role();
  return role != nullptr && role->OwnId == id;
}

// OwnParcels has six slots but the limit is three, so the used slots are counted by their non-zero
// parcel number rather than by the array's size.
bool Tmir_homeHandle::OwnParcelsFull() const {
  return std::count_if(OwnParcels.begin(), OwnParcels.end(), [](const Rmir_EmptySpace& p) { return p.Parcel != 0; }) >=
         kOwnParcelLimit;
}

void Tmir_homeHandle::ParcelOfHouseMap(std::uint16_t floorMap) {
  const ParcelRef ref = ParcelOfFloorMap(floorMap);
  House.Map = ref.map;
  House.Parcel = ref.parcel;
}

// Expects the ground-floor number, as only FloorMaps[0] is compared. The answer 0 also covers a
// house that is not in the list, apart from 1 for open and 2 for closed.
std::uint8_t Tmir_homeHandle::SecondDoorState(std::uint16_t floorOneMap) const {
  for (const Rmir_EmptySpace& p : Parcels)
    if (p.FloorMaps[0] == floorOneMap) return p.Door2;
  return 0;
}

bool Tmir_homeHandle::HasHouseAt(std::uint16_t floorOneMap) const {
  return std::any_of(Parcels.begin(), Parcels.end(),
                     [&](const Rmir_EmptySpace& p) { return p.FloorMaps[0] == floorOneMap && p.HouseKind != 0; });
}

bool Tmir_homeHandle::LocateHouseExit(std::uint16_t floorMap) {
  // Even numbers are upper floors, which have no exit of their own.
  if (floorMap % 2 == 0) return false;
  const ParcelRef ref = ParcelOfFloorMap(floorMap);
  std::uint8_t kind = 0;
  for (const Rmir_EmptySpace& p : Parcels)
    if (p.MapId == ref.map && p.Parcel == ref.parcel) {
      kind = p.HouseKind;
      break;
    }
  if (kind != 0) {
    BuildingKind = BuildingKindOf(kind);
    Direction = DirectionOf(kind);
  }
  // The map's thousands are 21 for villages and 22 for towns, so an odd value selects the village
  // anchors. Only the block matters, since all villages share one anchor table and all towns the
  // other.
  const bool village = (ref.map / 1000) % 2 == 1;
  const MapPoint* anchor = AnchorOf(village ? kFirstVillage : kFirstTown, ref.parcel);
  if (anchor == nullptr) {
    LogError("house exit: parcel " + std::to_string(ref.parcel) + " of map " + std::to_string(ref.map) + " has no anchor");
    return false;
  }
  ExitX = anchor->x;
  ExitY = anchor->y;
  return true;
}

std::optional<HouseExit> Tmir_homeHandle::ExitOfHouse(std::uint16_t floorMap) {
  // Map 0 has to be refused before LocateHouseExit, which would count it as a town: 21005 yields
  // map 0 and parcel 3, and would get the anchor of town parcel 3.
  if (ParcelOfFloorMap(floorMap).map == 0 || !LocateHouseExit(floorMap)) return std::nullopt;
  ParcelOfHouseMap(floorMap);
  return HouseExit{House.Map, ExitX, ExitY, Direction};
}

void Tmir_homeHandle::HoverPortal(std::int32_t target) {
  PortalHovered = 1;
  PortalTarget = static_cast<std::uint16_t>(target);
  // Any portal counts as hovered, but only a house entrance asks for a label: 23105 does, 21000
  // and 23100 do not.
  if (target < kFirstHouseMap || target > kLastHouseMap || target % 100 == 0) return;
  LabelMap = PortalTarget;
  HighlightRequest = 1;
}

// Either floor of a house matches. The fields are copied, so later changes to Parcels do not reach
// House until this runs again; with no match House keeps its contents and the answer is its
// existing kind.
std::uint8_t Tmir_homeHandle::SelectHouseOfScene() {
  const std::uint16_t map = SceneMapId();
  for (std::size_t i = 0; i < Parcels.size(); ++i) {
    const Rmir_EmptySpace& p = Parcels[i];
    if (p.FloorMaps[0] != map && p.FloorMaps[1] != map) continue;
    House.ListIndex = static_cast<int>(i);
    House.Map = p.MapId;
    House.Parcel = p.Parcel;
    House.OwnerId = p.OwnerId;
    House.TenantId = p.TenantId;
    House.HouseKind = p.HouseKind;
    House.Door1 = p.Door1;
    House.Door2 = p.Door2;
    House.SignKind = p.SignKind;
    House.SignName = p.SignName;
    break;
  }
  // The style table is indexed by house kind, so the range check keeps bare land and unknown kinds
  // from reading outside it.
  if (House.HouseKind >= 1 && House.HouseKind <= 20) {
    const Rmir_HomeStyle& style = HomeStyles[House.HouseKind];
    House.StyleName = Bytes(style.name);
    House.Floors = style.floors;
    House.TotalPrice = style.totalPrice;
    House.HouseTax = style.houseTax;
    House.LoanInstalment = style.instalment;
  }
  if (const int position = ParcelPosition(House.Map, House.Parcel); position != 0)
    House.Address = Bytes(EmptySpaces[position].name);
  return House.HouseKind;
}

void Tmir_homeHandle::FurnitureClicked(int slot) {
  const TROV_KBuildingNPC* store = HomeBuildings();
  if (store == nullptr || slot < 0 || slot >= TROV_KBuildingNPC::kRecords) return;
  const int part = store->FloorRecord(slot).Part;
  if (part >= 256) return;
  // Stored 1-based so that 0 can mean no furniture: slot 0 becomes 1.
  FurnitureSlot = static_cast<std::uint8_t>(slot + 1);
  // Parts 1 to 72 come four to a kind, so part 29 gives 28 / 4 + 1 = 8. Parts 73 and 74 share kind
  // 19, and 75 to 77 become 20 to 22. The numbering is the kGroups index in home_layout.cpp plus
  // one, so the two must change together.
  if (part >= 1 && part <= 72)
    FurnitureKind = static_cast<std::uint8_t>((part - 1) / 4 + 1);
  else if (part == 73 || part == 74)
    FurnitureKind = 19;
  else if (part >= 75 && part <= 77)
    FurnitureKind = static_cast<std::uint8_t>(part - 55);
  if (FurnitureKind >= 1 && FurnitureKind <= 4) {
    ListKind = kFurnitureRightsList;
    OpenHousingList();
  } else if (FurnitureKind == 7 || FurnitureKind == 8 || FurnitureKind == 22) {
    InputKind = 6;
    OpenHousingInput();
  }
}

// The label point is the top left corner of the click rectangle, and the drawing methods add their
// own offsets to it. A parcel missing from the table is logged and keeps its old label point.
void Tmir_homeHandle::PlaceParcels() {
  for (Rmir_EmptySpace& p : Parcels) {
    const int position = ParcelPosition(p.MapId, p.Parcel);
    if (position == 0) {
      LogError("parcel " + std::to_string(p.Parcel) + " of map " + std::to_string(p.MapId) + " is not in the table");
      continue;
    }
    p.LabelX = EmptySpaces[position].area.left;
    p.LabelY = EmptySpaces[position].area.top;
  }
}

// Village parcel 1 has its anchor at 3058, 311, which puts its sign at 3083, 93.
void Tmir_homeHandle::PlaceSigns() {
  for (Rmir_EmptySpace& p : Parcels) {
    const MapPoint* anchor = AnchorOf(p.MapId, p.Parcel);
    if (anchor == nullptr) continue;  // logged by PlaceParcels
    p.SignX = anchor->x + kSignOffsetX;
    p.SignY = anchor->y + kSignOffsetY;
  }
}

void Tmir_homeHandle::DrawSoldMarkers() const {
  if (InLot == 0) return;
  const MapPoint o = ViewOrigin();
  const TextLook look = MarkLook(0xFFFF, 18, 168);
  for (const Rmir_EmptySpace& p : Parcels)
    if (p.HouseKind == 0) DrawSmallText(p.LabelX + 30 - o.x, p.LabelY + 20 - o.y, "此空地已售出"_gbk, look);
}

// One double-byte character a line: the sign's name stands upright.
void Tmir_homeHandle::DrawSigns() const {
  if (InLot == 0) return;
  const MapPoint o = ViewOrigin();
  const TextLook look = MarkLook(0xFFE0, 20, 16);
  for (const Rmir_EmptySpace& p : Parcels) DrawSmallText(p.SignX - o.x, p.SignY - o.y, p.SignName, look);
}

// Draws the house that HoverPortal marked, found by its ground-floor map. It is not const because
// it also refreshes OwnerName in the list entry.
void Tmir_homeHandle::DrawHouseLabel() {
  if (HighlightRequest == 0) return;
  const auto it = std::find_if(Parcels.begin(), Parcels.end(), [&](const Rmir_EmptySpace& p) { return p.FloorMaps[0] == LabelMap; });
  if (it == Parcels.end()) return;
  Rmir_EmptySpace& p = *it;
  bool online = false;
  const Bytes name = PlayerName(p.OwnerId, online);
  Bytes label;
  if (online) {
    p.OwnerName = name;
    label = JoinText(name, p.HouseKind != 0 ? "的家"_gbk : "的空地"_gbk);
  } else {
    // With the owner absent, a house shows the notice that nobody is home, while bare land gets an
    // empty label and shows only its address.
    p.OwnerName = p.HouseKind != 0 ? Bytes("主人不在家"_gbk) : Bytes();
    label = p.OwnerName;
  }
  const int position = ParcelPosition(p.MapId, p.Parcel);
  const MapPoint o = ViewOrigin();
  const std::int32_t ox = o.x, oy = o.y;
  const TextLook look = MarkLook(0xFFE0, 18, 220);
  if (DebugFlag != 0) DrawLargeText(p.LabelX + 30 - ox, p.LabelY - 60 - oy, std::to_string(p.OwnerId), look);
  DrawLargeText(p.LabelX + 30 - ox, p.LabelY - 30 - oy, label, look);
  if (position != 0) DrawLargeText(p.LabelX + 30 - ox, p.LabelY - oy, EmptySpaces[position].name, look);
}

// Null until the stage exists, so callers test the result before sending.
Tqe_MsgSender* HousingSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

std::uint32_t CarriedMoney() {
  const Tqe_Role* role = Role();
  return role != nullptr ? role->Money : 0;
}

// One shared set, created on the first call with every port empty. Whoever provides a feature
// assigns its port through the returned reference.
HousingPorts& HousingPortSet() {
  static HousingPorts ports;
  return ports;
}

}  // namespace xv
