// Constant texts of housing and building: land plots and house styles (record tables), hall and
// sea-fort structures, furnishings, and the menus and replies of houses, plots, stalls, the bank.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/text_tables.h"

namespace xv {

// A plot's area on its map, in map pixels.
struct PlotArea {
  std::int32_t left;
  std::int32_t top;
  std::int32_t right;
  std::int32_t bottom;
};

// A land plot of a village or small town (the housing controller's Rmir_EmptySpace holds the
// same fields while the game runs). The constant table fixes the map, number, name,
// price, area and tax; the state fields are 0 or empty there and are filled in the home
// controller's own copies while the game runs.
struct ParcelTableEntry {
  std::int16_t mapNumber;  // 21000..21009 villages, 22000..22006 small towns
  std::int32_t owner;
  std::int32_t tenant;
  std::uint8_t plotNumber;  // 1..23 in a village, 1..22 in a town
  std::string_view name;    // place name, plot number and "号"; at most 30 bytes
  std::int32_t price;       // taels
  PlotArea area;
  std::uint8_t houseStyle;  // 0: no house; else a style number of HomeStyles
  std::array<std::int16_t, 2> floorMaps;
  std::uint8_t door1;
  std::uint8_t door2;
  std::uint8_t signKind;
  std::string_view signName;  // at most 16 bytes
  std::uint8_t homeValue;     // written only in the home controller's copy
  std::int32_t tax;           // plot tax in taels
  std::string_view ownerName;
};

// A house style with its prices.
struct Rmir_HomeStyle {
  std::string_view name;
  std::uint8_t styleNumber;  // equal to the entry's index
  std::uint8_t floors;       // 1 or 2
  std::int32_t downPayment;  // taels, shown under "房屋头款"
  std::int32_t totalPrice;   // taels, shown under "房屋总价"
  std::int32_t houseTax;
  std::int32_t instalment;
};

extern const RecordTable<ParcelTableEntry, 1, 384> EmptySpaces;
extern const RecordTable<Rmir_HomeStyle, 1, 20> HomeStyles;

extern const TextTable<0, 10> HallDefenceNames;
extern const TextTable<0, 8> SeaFortNames;
extern const TextTable<0, 33> HallFurnitureNames;
extern const TextTable<0, 1> HousePriceLabels;
extern const TextTable<0, 2> HallGrantMenu;
extern const TextTable<0, 3> HallRevokeMenu;
extern const TextTable<0, 19> HouseStyleDescriptions;
extern const TextTable<0, 3> HouseDoorNotices;
extern const TextTable<0, 1> HouseRentReplies;
extern const TextTable<0, 1> PlotConfirmPrompts;
extern const TextTable<0, 12> ShopSignNames;
extern const TextTable<0, 3> HouseRentRefusals;
extern const TextTable<0, 5> HouseGrantMenu;
extern const TextTable<0, 1> StallCancelPrompts;
extern const TextTable<0, 1> HallGrantStates;
extern const TextTable<0, 1> HouseTradeFailures;
extern const TextTable<0, 3> PlotMenu;
extern const TextTable<0, 3> PlotTaxReplies;
extern const TextTable<0, 1> MoneyGainTails;
extern const TextTable<0, 1> PlotSaleReplies;
extern const TextTable<0, 1> ChessboardPriceReplies;
extern const TextTable<0, 1> BedPriceReplies;
extern const TextTable<0, 5> BankMenu;
extern const TextTable<0, 1> DepositPlaceNames;
extern const TextTable<0, 5> SeaZoneStructureNames;
extern const TextTable<0, 1> StorageGrantMenu;
extern const TextTable<0, 6> DepotMenu;
extern const TextTable<0, 2> EscortMenu;
extern const TextTable<1, 3> StorageBoxNames;
extern const TextTable<0, 21> HomeFurnitureNames;
extern const TextTable<0, 3> StallMenu;
extern const TextTable<0, 4> StallLineLabels;
extern const TextTable<0, 4> SeaFortShortNames;
extern const TextTable<0, 1> HallLayoutLabels;
extern const TextTable<0, 1> BankLockStates;

}  // namespace xv
