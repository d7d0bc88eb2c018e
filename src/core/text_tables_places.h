// Constant texts of places and travel: maps, scenes, villages, regions, the travel list, cart and
// ferry lines with their stations, ships and cargo, escort carts and their passengers' lines.
#pragma once

#include "core/text_tables.h"

namespace xv {

// MapNames and VillageNames are indexed by map index, SceneNames by scene index. The columns of
// PassengerLines rows 0..4 are the destinations 西夏, 大理, 华山山脚, 衡山山脚, 京城.
extern const TextTable<0, 50> MapNames;
extern const TextTable<0, 15> VillageNames;
extern const TextTable<0, 12> WildAreaNames;
extern const TextTable<1, 13> TeleportDestinationNames;
extern const TextTable<1, 4> IslandNames;
extern const TextTable<0, 5> SceneEntryRefusals;
extern const TextTable<0, 461> SceneNames;
extern const TextTable<0, 7> ShipCommandNames;
extern const TextTable<1, 8> ShipKindNames;
extern const TextTable<1, 8> ShipCargoNames;
extern const TextTable<1, 19> StationNames;
extern const TextTable<1, 10> LineStopsCapitalHuashan;
extern const TextTable<1, 10> LineStopsReverse1;
extern const TextTable<1, 12> LineStopsWestGaochang;
extern const TextTable<1, 12> LineStopsReverse2;
extern const TextTable<1, 3> LineStopsPort1;
extern const TextTable<1, 3> LineStopsPort2;
extern const TextTable<0, 1> TicketKindNames;
extern const TextTable<0, 5> TransportLineNames;
extern const TextTable<1, 8> CityNames;
extern const TextTable<1, 5> SiegeTimeSlots;
extern const TextTable<0, 35> EscortCartNames;
extern const TextTable<0, 23> EscortCartNames2;
extern const TextTable<0, 19> EscortCaravanNames;
extern const TextTable<0, 3> PassengerKindNames;
extern const TextTable2D<0, 5, 0, 4> PassengerLines;
extern const TextTable<0, 11> FestivalLines;
extern const TextTable2D<0, 3, 0, 3> SeasonLines;
extern const TextTable<0, 3> LoreLines;
extern const TextTable<0, 74> TravelPlaceNames;
extern const TextTable<0, 5> PlaceKindNames;
extern const TextTable<0, 21> TownPlaceNames;
extern const TextTable<0, 20> SectPlaceNames;
extern const TextTable<0, 7> CityShortNames;
extern const TextTable<0, 8> CavePlaceNames;
extern const TextTable<0, 14> FamousPlaceNames;
extern const TextTable<0, 1> LineShortNames;
extern const TextTable<0, 4> CargoHoldNames;
extern const TextTable<0, 8> SceneBanNames;

}  // namespace xv
