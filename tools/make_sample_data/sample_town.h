// The sample town west of the start point: one NPC per service on the sample map, each with an
// event of its own that the server decides. The play server grants each event the service its
// scene grants the woodcutter in the scripted tests; the map's own effect named here is the
// first of them, for a reader of the pack.
#pragma once

#include <cstdint>

namespace xv::test {
class EventPackBuilder;
}

namespace xv::sample {

// Out of every view the start point and the portal show (their views end at x 800): five
// columns two cells apart, a row north of the road the own character walks west on (row 19) and
// a row south of it, all in one view from the road's point (650, 900).
struct SampleTownNpc {
  std::uint16_t slot;
  int cellX, cellY;
  std::int32_t event;  // its index in the map's event table
};
inline constexpr std::int32_t kSampleShopkeeperEvent = 5;
inline constexpr std::int32_t kSampleBankerEvent = 6;
inline constexpr std::int32_t kSamplePostmasterEvent = 7;
inline constexpr std::int32_t kSampleSlotKeeperEvent = 8;
inline constexpr std::int32_t kSampleStrongboxKeeperEvent = 9;
inline constexpr std::int32_t kSampleRebirthElderEvent = 10;
inline constexpr std::int32_t kSampleSwordsmithEvent = 11;
inline constexpr std::int32_t kSampleCarterEvent = 12;
inline constexpr std::int32_t kSampleLotterySellerEvent = 13;
inline constexpr SampleTownNpc kSampleShopkeeper{5, 15, 17, kSampleShopkeeperEvent};
inline constexpr SampleTownNpc kSampleBanker{6, 13, 17, kSampleBankerEvent};
inline constexpr SampleTownNpc kSamplePostmaster{7, 11, 17, kSamplePostmasterEvent};
inline constexpr SampleTownNpc kSampleSlotKeeper{8, 15, 21, kSampleSlotKeeperEvent};
inline constexpr SampleTownNpc kSampleStrongboxKeeper{9, 9, 17, kSampleStrongboxKeeperEvent};
inline constexpr SampleTownNpc kSampleRebirthElder{10, 7, 17, kSampleRebirthElderEvent};
inline constexpr SampleTownNpc kSampleSwordsmith{11, 13, 21, kSampleSwordsmithEvent};
inline constexpr SampleTownNpc kSampleCarter{12, 11, 21, kSampleCarterEvent};
inline constexpr SampleTownNpc kSampleLotterySeller{13, 9, 21, kSampleLotterySellerEvent};
// The juggler at the south row's west end: each talk starts the next mover game.
inline constexpr std::int32_t kSampleJugglerEvent = 14;
inline constexpr SampleTownNpc kSampleJuggler{14, 7, 21, kSampleJugglerEvent};
// The keeper of the small table games, below the lottery seller, his name just above the control bar.
inline constexpr std::int32_t kSampleGameKeeperEvent = 15;
inline constexpr SampleTownNpc kSampleGameKeeper{15, 9, 23, kSampleGameKeeperEvent};
// The far row, south of the game keeper, seen once the player has walked down the road's south
// side: the battleground's herald, the arena's envoy, the events' crier, the duel master, the
// clock games' master and the thrower of goods, west to east.
inline constexpr std::int32_t kSampleHeraldEvent = 16;
inline constexpr std::int32_t kSampleEnvoyEvent = 17;
inline constexpr std::int32_t kSampleCrierEvent = 18;
inline constexpr std::int32_t kSampleDuelMasterEvent = 19;
inline constexpr std::int32_t kSampleClockMasterEvent = 20;
inline constexpr std::int32_t kSampleThrowerEvent = 21;
inline constexpr int kSampleFarRowY = 25;
inline constexpr SampleTownNpc kSampleHerald{16, 5, kSampleFarRowY, kSampleHeraldEvent};
inline constexpr SampleTownNpc kSampleEnvoy{17, 7, kSampleFarRowY, kSampleEnvoyEvent};
inline constexpr SampleTownNpc kSampleCrier{18, 9, kSampleFarRowY, kSampleCrierEvent};
inline constexpr SampleTownNpc kSampleDuelMaster{19, 11, kSampleFarRowY, kSampleDuelMasterEvent};
inline constexpr SampleTownNpc kSampleClockMaster{20, 13, kSampleFarRowY, kSampleClockMasterEvent};
inline constexpr SampleTownNpc kSampleThrower{21, 15, kSampleFarRowY, kSampleThrowerEvent};
// The games-of-chance row, south of the far row and seen from the same point: the shark master,
// the dice banker, the slot keeper and the box keeper, west to east.
inline constexpr std::int32_t kSampleSharkMasterEvent = 22;
inline constexpr std::int32_t kSampleDiceBankerEvent = 23;
inline constexpr std::int32_t kSampleSlotPrizeKeeperEvent = 24;
inline constexpr std::int32_t kSampleBoxKeeperEvent = 25;
inline constexpr int kSampleChanceRowY = 27;
inline constexpr SampleTownNpc kSampleSharkMaster{22, 5, kSampleChanceRowY, kSampleSharkMasterEvent};
inline constexpr SampleTownNpc kSampleDiceBanker{23, 7, kSampleChanceRowY, kSampleDiceBankerEvent};
inline constexpr SampleTownNpc kSampleSlotPrizeKeeper{24, 9, kSampleChanceRowY, kSampleSlotPrizeKeeperEvent};
inline constexpr SampleTownNpc kSampleBoxKeeper{25, 11, kSampleChanceRowY, kSampleBoxKeeperEvent};

// East of them in the same row, the master of ceremonies brings the daily gift's state.
inline constexpr std::int32_t kSampleGiftOfficerEvent = 26;
inline constexpr SampleTownNpc kSampleGiftOfficer{26, 13, kSampleChanceRowY, kSampleGiftOfficerEvent};

// East of him, the pill master, whose talk gives a martial-art point item and the arts to spend it
// on.
inline constexpr std::int32_t kSamplePillMasterEvent = 27;
inline constexpr SampleTownNpc kSamplePillMaster{27, 15, kSampleChanceRowY, kSamplePillMasterEvent};

// East of him, the hall guide, whose talk takes the player into the organisation hall 9601 with
// its holy beast; the hall's way out leads back to the town.
inline constexpr std::int32_t kSampleHallGuideEvent = 28;
inline constexpr SampleTownNpc kSampleHallGuide{28, 17, kSampleChanceRowY, kSampleHallGuideEvent};
// East of the chance row, past the other helpers' places: the master's envoy, who brings a
// master's invitation; the matchmaker, who opens the wedding booking list; the sect elder, who
// makes the own character fit to found a sect.
inline constexpr std::int32_t kSampleMentorEnvoyEvent = 30;
inline constexpr std::int32_t kSampleMatchmakerEvent = 31;
inline constexpr std::int32_t kSampleSectElderEvent = 32;
inline constexpr SampleTownNpc kSampleMentorEnvoy{30, 21, kSampleChanceRowY, kSampleMentorEnvoyEvent};
inline constexpr SampleTownNpc kSampleMatchmaker{31, 23, kSampleChanceRowY, kSampleMatchmakerEvent};
inline constexpr SampleTownNpc kSampleSectElder{32, 25, kSampleChanceRowY, kSampleSectElderEvent};
// East of them, the pet keeper, who gives a pet with its foods and its merchant's scroll.
inline constexpr std::int32_t kSamplePetKeeperEvent = 33;
inline constexpr SampleTownNpc kSamplePetKeeper{33, 27, kSampleChanceRowY, kSamplePetKeeperEvent};

// Further east in the same row, the art master, whose talk lets the first self-made art set begin
// for a character he makes fit for it (the self-made-arts scene's steps).
inline constexpr std::int32_t kSampleArtMasterEvent = 29;
inline constexpr SampleTownNpc kSampleArtMaster{29, 19, kSampleChanceRowY, kSampleArtMasterEvent};

// In the row of the far row's places, east of them: the hunter, who leads the player at dusk
// (double-hour 9) to the lake north of the road's west end, where the lake bandit stands in the
// water. The bandit is a roaming monster of the map that is about in that double-hour alone, so
// that no other visit of the town meets him; the attack command's click on him fires his event,
// a battle (the play server's fight).
inline constexpr std::int32_t kSampleHunterEvent = 37;
inline constexpr SampleTownNpc kSampleHunter{37, 23, kSampleFarRowY, kSampleHunterEvent};
inline constexpr std::uint16_t kSampleLakeBanditSlot = 34;
inline constexpr std::int32_t kSampleLakeBanditEvent = 34;
inline constexpr std::uint8_t kSampleLakeBanditHour = 9;
// In the lake's water (cells 17..20 x 13..16), which he cannot leave: he stands where he is drawn.
inline constexpr int kSampleLakeBanditCellX = 19, kSampleLakeBanditCellY = 15;
// Where the hunter brings the player: the lake's south shore, facing the bandit, west of the tree.
inline constexpr std::uint16_t kSampleLakeShoreX = 840, kSampleLakeShoreY = 864;
// East of the hunter: the land broker, who takes the player to the village's parcels for sale, and
// the groom, who brings a horse, a pet and a mercenary and then the stable's horses.
inline constexpr std::int32_t kSampleLandBrokerEvent = 38;
inline constexpr std::int32_t kSampleGroomEvent = 39;
inline constexpr SampleTownNpc kSampleLandBroker{38, 25, kSampleFarRowY, kSampleLandBrokerEvent};
inline constexpr SampleTownNpc kSampleGroom{39, 27, kSampleFarRowY, kSampleGroomEvent};

// East of the groom in the far row and east of the pet keeper in the chance row: the steward of
// the organisations, the lantern granny, the sky watcher, the peddler, the beast tamer, the
// quartermaster, the jewel merchant, the arena clerk and, at the far row's east end, the sea
// guide. Each talk of one runs the next step of his features' scenes.
inline constexpr std::int32_t kSampleStewardEvent = 40;
inline constexpr std::int32_t kSampleLanternGrannyEvent = 41;
inline constexpr std::int32_t kSampleSkyWatcherEvent = 42;
inline constexpr std::int32_t kSamplePeddlerEvent = 43;
inline constexpr std::int32_t kSampleTamerEvent = 44;
inline constexpr std::int32_t kSampleQuartermasterEvent = 45;
inline constexpr std::int32_t kSampleJewelMerchantEvent = 46;
inline constexpr std::int32_t kSampleArenaClerkEvent = 47;
inline constexpr std::int32_t kSampleSeaGuideEvent = 48;
inline constexpr SampleTownNpc kSampleSteward{40, 29, kSampleFarRowY, kSampleStewardEvent};
inline constexpr SampleTownNpc kSampleLanternGranny{41, 31, kSampleFarRowY, kSampleLanternGrannyEvent};
inline constexpr SampleTownNpc kSampleSkyWatcher{42, 33, kSampleFarRowY, kSampleSkyWatcherEvent};
inline constexpr SampleTownNpc kSamplePeddler{43, 35, kSampleFarRowY, kSamplePeddlerEvent};
inline constexpr SampleTownNpc kSampleTamer{44, 29, kSampleChanceRowY, kSampleTamerEvent};
inline constexpr SampleTownNpc kSampleQuartermaster{45, 31, kSampleChanceRowY, kSampleQuartermasterEvent};
inline constexpr SampleTownNpc kSampleJewelMerchant{46, 33, kSampleChanceRowY, kSampleJewelMerchantEvent};
inline constexpr SampleTownNpc kSampleArenaClerk{47, 35, kSampleChanceRowY, kSampleArenaClerkEvent};
inline constexpr SampleTownNpc kSampleSeaGuide{48, 37, kSampleFarRowY, kSampleSeaGuideEvent};

// North-east of the start point, out of every view of the start and the town: the market warden,
// whose talk brings a player who keeps a stall of teas beside him.
inline constexpr std::int32_t kSampleMarketWardenEvent = 35;
inline constexpr SampleTownNpc kSampleMarketWarden{35, 33, 5, kSampleMarketWardenEvent};
// West of him the shipwright, whose talk makes the own character the captain of a new hull in its
// dock.
inline constexpr std::int32_t kSampleShipwrightEvent = 36;
inline constexpr SampleTownNpc kSampleShipwright{36, 30, 5, kSampleShipwrightEvent};

// North of the road up from the start point, out of every view of the start and the town: the
// midwife, whose talk brings a pregnancy, the birth and the child's name to ask.
inline constexpr std::int32_t kSampleMidwifeEvent = 49;
inline constexpr SampleTownNpc kSampleMidwife{49, 22, 5, kSampleMidwifeEvent};

// Adds the town's events and NPCs; the service effects must be in the pack already.
void AddSampleTown(test::EventPackBuilder& pack, std::int32_t serverDecides);

}  // namespace xv::sample
