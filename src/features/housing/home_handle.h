// Tmir_homeHandle, the housing controller: the parcels of the village and town maps (the constant
// table, the server's list of the current map's owned parcels, the own parcels), the house the
// player stands in, the clicks on parcels and furniture, the parcel drawings and the mode bytes
// that tell the housing dialogs which question they ask.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "core/text_tables_housing.h"
#include "features/housing/housing_grid.h"
#include "world/scene/scene_effects.h"

namespace xv {

class Tqe_MsgSender;

// Texts joined from GBK pieces and numbers in decimal.
template <class... T>
Bytes JoinText(const T&... parts) {
  Bytes out;
  (out.append(std::string_view(parts)), ...);
  return out;
}
inline Bytes DecimalText(std::int64_t v) { return Bytes(std::to_string(v)); }
// The stage controller's message builder, none before the stage exists.
Tqe_MsgSender* HousingSender();
std::uint32_t CarriedMoney();

// One parcel: a constant table entry's place on its map, or a parcel as the estate messages
// report it.
struct Rmir_EmptySpace {
  std::uint16_t MapId = 0;
  std::uint32_t OwnerId = 0, TenantId = 0;
  std::uint8_t Parcel = 0;   // 1..23 in a village, 1..22 in a town
  Bytes Address;
  std::int32_t Price = 0;
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;  // click rectangle in map pixels
  std::uint8_t HouseKind = 0;  // 1..20; 0 = bare land
  std::array<std::uint16_t, 2> FloorMaps{};
  std::uint8_t Door1 = 0, Door2 = 0;  // 1 open, 2 closed
  std::uint8_t SignKind = 0;
  Bytes SignName;  // at most 16 bytes
  std::int32_t LandTax = 0;
  std::int32_t LabelX = 0, LabelY = 0;
  Bytes OwnerName;
  std::int32_t SignX = 0, SignY = 0;
};

inline constexpr int kParcelCount = 384;
inline constexpr int kVillageParcels = 23, kTownParcels = 22;
// The constant table in its order, positions 1..384 (the core table of the same order).
const RecordTable<ParcelTableEntry, 1, 384>& ParcelTable();
// The table position of a map's parcel, 0 when there is none.
int ParcelPosition(std::uint16_t map, std::uint8_t parcel);

// Where the house of a parcel number stands (its exit and the base of its sign); index = parcel
// number - 1.
extern const std::array<MapPoint, 23> VillageAnchors;
extern const std::array<MapPoint, 22> TownAnchors;

// Parcel groups decide which house kinds may stand on a parcel and which way they face.
enum class ParcelGroup : std::uint8_t { A, B, C, D };
ParcelGroup GroupOfParcel(std::uint16_t map, std::uint8_t parcel);
std::uint8_t FirstKindOfGroup(ParcelGroup group);
bool KindAllowedInGroup(ParcelGroup group, std::uint8_t houseKind);
// The building kind (1, 4, 5, 7) and direction (1, 2) of a house kind; 0 for none.
std::uint8_t BuildingKindOf(std::uint8_t houseKind);
std::uint8_t DirectionOf(std::uint8_t houseKind);
// The code sent with the house tax: 1 none, 2 village small, 3 village big, 4 town small, 5 town
// big.
std::uint8_t BuildingKindCode(std::uint8_t houseKind);
// The derived house style of the interiors: 1, 4, 5 or 7; 0 for kind 0 and kinds above 20.
std::uint8_t HouseStyleOfKind(std::uint8_t houseKind);

// House floor maps: floor 1 of the house on parcel n of 21000 + k is 23000 + 100k + 2n - 1, of
// 22000 + k 24000 + 100k + 2n - 1; floor 2 is one more.
std::uint16_t FloorOneMap(std::uint16_t map, std::uint8_t parcel);
struct ParcelRef {
  std::uint16_t map = 0;
  std::uint8_t parcel = 0;
};
ParcelRef ParcelOfFloorMap(std::uint16_t floorMap);

class Tmir_homeHandle {
 public:
  static constexpr int kOwnParcels = 6;
  static constexpr int kOwnParcelLimit = 3;
  // List kinds of the command lists; 4 = choose one of the own houses.
  static constexpr std::uint8_t kPickOwnHouse = 4;
  static constexpr std::uint8_t kBareParcelList = 5;
  static constexpr std::uint8_t kFurnitureRightsList = 3;

  struct HouseOfScene {
    int ListIndex = -1;
    std::uint16_t Map = 0;
    std::uint8_t Parcel = 0;
    std::uint32_t OwnerId = 0, TenantId = 0;
    std::uint8_t HouseKind = 0;
    std::uint8_t Floors = 0;
    Bytes StyleName, Address;
    std::int32_t TotalPrice = 0, HouseTax = 0, LoanInstalment = 0;
    std::uint8_t InstalmentsLeft = 0;
    std::uint8_t Door1 = 0, Door2 = 0;
    std::uint8_t SignKind = 0;
    Bytes SignName;
  };

  // The on-parcel-map flag: a map whose id div 1000 is 21 or 22 is loaded.
  std::uint8_t InLot = 0;
  std::vector<Rmir_EmptySpace> Parcels;
  std::array<Rmir_EmptySpace, kOwnParcels> OwnParcels{};
  // Set by the command menu and an item when they ask the server for the own parcels.
  bool TaxListWanted = false;
  // Set while drawing by whoever wants the marked house's label drawn; every scene tick clears it.
  std::uint8_t HighlightRequest = 0;
  std::uint16_t LabelMap = 0;
  // The entrance under the mouse on a parcel map, written by the scene's hit test; every scene tick
  // clears the flag.
  std::uint8_t PortalHovered = 0;
  std::uint16_t PortalTarget = 0;
  // Set while a game of the game-choice board runs: its end is quiet.
  std::uint8_t BoardGameActive = 0;

  // The current parcel of the last click.
  int CurrentPosition = 0;
  std::uint8_t CurrentParcel = 0;
  std::uint16_t CurrentMap = 0;
  std::uint32_t CurrentOwner = 0;
  bool HasHouse = false;
  bool Hit = false;

  HouseOfScene House;

  // Mode bytes of the dialogs.
  std::uint8_t InputKind = 0, ConfirmKind = 0, ListKind = 0;
  std::uint8_t ItemCellContext = 0, ItemCellEnabled = 0;
  std::uint8_t GrantMode = 0, AnswerMode = 0;
  std::uint32_t RenterId = 0, BuyerId = 0;
  std::int32_t RentPrice = 0, SalePrice = 0;
  std::uint8_t FurnitureSlot = 0;  // 1-based; 0 none
  std::uint8_t FurnitureKind = 0;  // 1..22
  bool PlayedFromHome = false;
  // The house exit.
  std::uint8_t BuildingKind = 0, Direction = 0;
  std::int32_t ExitX = 0, ExitY = 0;
  // The stall question of the home stalls.
  std::uint16_t StallItemId = 0;
  std::int32_t StallCount = 0, StallTotal = 0;
  Bytes StallItemName;
  std::uint8_t StallSlot = 0;
  std::uint16_t StallItemValue = 0;
  std::uint8_t StallItemFlag = 0;
  // The home stalls: the sell rows written so far, the row chosen for removal (1-based) and the
  // item kind whose buy-up order the owner cancels.
  std::uint8_t SellRowCount = 0, SellRowToRemove = 0;
  std::uint16_t BuyUpKindToCancel = 0;
  // Set when the game-choice board opens.
  std::uint8_t GameBoardOpen = 0;
  // The sign chosen in the sign list (0..5 the six signs, 6 none).
  std::uint8_t SignChoice = 0;

  void Reset();

  // A click at a map point of the current scene map; runs ParcelClicked on a hit. The caller
  // reads and clears Hit and walks only when it was clear.
  void HitTestParcel(std::int32_t x, std::int32_t y);
  void ParcelClicked();
  void AskBuyParcel();
  void OpenHouseStyleChooser();
  bool FindParcelOwner();
  bool IsOwnId(std::uint32_t id) const;
  bool OwnParcelsFull() const;

  void ParcelOfHouseMap(std::uint16_t floorMap);
  static std::uint16_t HouseMapId(std::uint16_t map, std::uint8_t parcel) { return FloorOneMap(map, parcel); }
  std::uint8_t SecondDoorState(std::uint16_t floorOneMap) const;
  bool HasHouseAt(std::uint16_t floorOneMap) const;
  // False when the floor has no exit (an upper floor, or no parcel anchor): nothing changed then.
  bool LocateHouseExit(std::uint16_t floorMap);
  // The house and exit of a ground floor for leaving it; none for an upper floor or another map,
  // so that nobody is sent to the anchor of a house he did not leave.
  std::optional<HouseExit> ExitOfHouse(std::uint16_t floorMap);
  // The hit test's entrance under the mouse; a house entrance marks its house for the label drawn
  // in this frame.
  void HoverPortal(std::int32_t target);
  // The house of the scene copied from the parcel list; answers its house kind.
  std::uint8_t SelectHouseOfScene();
  void FurnitureClicked(int slot);

  void PlaceParcels();
  void PlaceSigns();

  // Map-point drawings (minus the map view's origin).
  void DrawSoldMarkers() const;
  void DrawSigns() const;
  void DrawHouseLabel();
};

// The house kind's picture cell in the house picture sheet (170 x 113 cells, seven a row).
struct SheetCell {
  std::int32_t left = 0, top = 0;
};
SheetCell HouseSheetCell(std::uint8_t houseKind);

}  // namespace xv

namespace xv {

// What the housing controller reaches in other features: the mercenary window's house-style
// chooser (purpose 6), opened at the first kind of the parcel's group with the kind's picture
// cell; the scene's FinishEffect after it.
struct HousingPorts {
  std::function<void(std::uint8_t firstKind, SheetCell cell)> openStyleChooser;
  std::function<void()> finishEffect;
  // The home stalls: the buy-up stall closed after a sale to it, the sell stall's item count.
  std::function<void()> closeBuyUpStall;
  std::function<int()> sellStallCount;
  // The command window's tax flag (item 63063 opened the tax list) and its clearing.
  std::function<bool()> taxFlag;
  std::function<void()> clearTaxFlag;
  // Item list 3: a house deed (item 40840) whose extra value is one of the two floor maps; the
  // position of item 63063 (-1 when not held) and its use.
  std::function<bool(std::uint16_t floorOne, std::uint16_t floorTwo)> holdsDeed;
  std::function<int()> taxItemPosition;
  std::function<void(int position)> useTaxItem;
  // The home attribute window hidden, removed and forgotten after the house was sold.
  std::function<void()> closeHomeAttributes;
};
HousingPorts& HousingPortSet();

}  // namespace xv
