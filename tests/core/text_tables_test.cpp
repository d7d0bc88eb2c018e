/*
 * Checks the game's constant text tables, which hold GBK bytes. The tables are described in
 * kAllTables, where each row keeps an untyped pointer together with a reader that knows the type,
 * so one walk can check sizes, encoding and bounds for tables of different shapes. The tests after
 * it pin single entries, index bases, gaps and tables that must agree with each other. The top-up
 * page tests work on shared state instead: settings first, then building, then reading, and a
 * release at the end.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/constants_config.h"
#include "core/errors.h"
#include "core/text_tables.h"
#include "core/text_tables_chat.h"
#include "core/text_tables_events.h"
#include "core/text_tables_games.h"
#include "core/text_tables_general.h"
#include "core/text_tables_housing.h"
#include "core/text_tables_life.h"
#include "core/text_tables_martial.h"
#include "core/text_tables_places.h"
#include "platform/code_page.h"

namespace xv {
namespace {

// ---------------------------------------------------------------------------------------------
// Every table in one list, so that one walk checks them all.

// The texts of one entry (all string fields of a record), read through the checked accessor.
using EntryReader = std::vector<std::string_view> (*)(const void* table, int row, int column);

// One row of the registry with the table's type erased. The table pointer and the reader must come
// from the same Describe call, because the reader casts the pointer back without a check. The
// bounds include both ends.
struct TableInfo {
  const char* name;
  // Written by hand in the list, while the bounds come from the table's type. The two are
  // independent, so comparing them finds a table that has gained or lost entries.
  std::size_t documentedCount;
  int rowLow, rowHigh;
  int columnLow, columnHigh;  // 0..0 for a table of one dimension
  bool twoDimensional;
  const void* table;
  // Turns the untyped pointer back into its table and reads one entry; index errors come out of it
  // as RangeError.
  EntryReader reader;

  // A table of one dimension ignores the column, so passing 0 there is enough.
  std::vector<std::string_view> Read(int row, int column) const {
    return reader(table, row, column);
  }
};

// One overload for plain text and one for each record type. The walk sees only what these return,
// so a new string field in a record stays unchecked until it is added to its overload. Numeric
// fields are left to the tests further down.
std::vector<std::string_view> TextsOf(std::string_view text) { return {text}; }
std::vector<std::string_view> TextsOf(const ParcelTableEntry& r) {
  // Two of these texts are empty in the table, yet they are read all the same, so a text put there
  // later is checked for its encoding too.
  return {r.name, r.signName, r.ownerName};
}
std::vector<std::string_view> TextsOf(const Rmir_HomeStyle& r) { return {r.name}; }
std::vector<std::string_view> TextsOf(const ROV_NpcMartial& r) { return {r.name, r.artName}; }
std::vector<std::string_view> TextsOf(const Famous_NpcMartial& r) {
  // The two ranges are texts such as 1500~2500 and not numbers, so they go through the encoding
  // check with the names.
  return {r.name, r.artName, r.firstRange, r.secondRange};
}
std::vector<std::string_view> TextsOf(const Eminent_Fight& r) { return {r.name, r.artName}; }

// The reader for tables of one dimension. The unnamed last parameter is there to match
// EntryReader, so both kinds of table fit the same function pointer. The range check is the one in
// the table's own index operator, which the walk relies on when it steps outside.
template <class Table>
std::vector<std::string_view> ReadRanged(const void* table, int index, int) {
  return TextsOf((*static_cast<const Table*>(table))[index]);
}

// The reader for tables of two dimensions. At checks the row and the column separately; a cell is
// one text, so the result has a single element.
template <class Table>
std::vector<std::string_view> ReadGrid(const void* table, int row, int column) {
  return {static_cast<const Table*>(table)->At(row, column)};
}

// L and H are deduced from the table's type, so the recorded bounds cannot differ from the
// declared ones. The columns are set to 0..0, which makes the inner loop of the walk run once. The
// address is kept in a constexpr value, so the table must have static storage.
template <class Entry, int L, int H>
constexpr TableInfo Describe(const char* name, std::size_t count,
                             const RangedTable<Entry, L, H>& table) {
  return {name, count, L, H, 0, 0, false, &table, &ReadRanged<RangedTable<Entry, L, H>>};
}

// The overload for grids takes the four bounds from the type. PassengerLines, for example, has
// rows 0 to 5 and columns 0 to 4, and its count in the list is 6 * 5 = 30, the number of cells and
// not of rows.
template <int RL, int RH, int CL, int CH>
constexpr TableInfo Describe(const char* name, std::size_t count,
                             const TextTable2D<RL, RH, CL, CH>& table) {
  return {name, count, RL, RH, CL, CH, true, &table, &ReadGrid<TextTable2D<RL, RH, CL, CH>>};
}

// #name makes the text in a failure message the table's own identifier, so a row cannot carry the
// name of one table and the address of another.
#define XV_TABLE(name, count) Describe(#name, count, name)

// A table added here also needs the term for its section raised in kTablesInRegistry below. The
// terms of that sum follow the order of the sections in this list: 17 general tables, 37 for
// housing, and so on to the 45 of the games.
constexpr TableInfo kAllTables[] = {
    // General tables.
    XV_TABLE(FullWidthSigns, 22),
    XV_TABLE(SeriesNames, 3),
    XV_TABLE(ChineseNumerals, 10),
    XV_TABLE(ChineseNumerals2, 10),
    XV_TABLE(EarthlyBranches, 12),
    XV_TABLE(UpperLetterTable, 26),
    XV_TABLE(EquipSlotNames, 9),
    XV_TABLE(ResistanceNames, 5),
    XV_TABLE(AttributeLabels, 7),
    XV_TABLE(PercentSteps, 10),
    XV_TABLE(CoinNames, 2),
    XV_TABLE(TimeUnitWords, 5),
    XV_TABLE(WinLossWords, 2),
    XV_TABLE(TableWords, 2),
    XV_TABLE(RankWords, 2),
    XV_TABLE(GainWords, 2),
    XV_TABLE(SetReplies, 2),
    // Housing, land and building.
    XV_TABLE(EmptySpaces, 384),
    XV_TABLE(HomeStyles, 20),
    XV_TABLE(HallDefenceNames, 11),
    XV_TABLE(SeaFortNames, 9),
    XV_TABLE(HallFurnitureNames, 34),
    XV_TABLE(HousePriceLabels, 2),
    XV_TABLE(HallGrantMenu, 3),
    XV_TABLE(HallRevokeMenu, 4),
    XV_TABLE(HouseStyleDescriptions, 20),
    XV_TABLE(HouseDoorNotices, 4),
    XV_TABLE(HouseRentReplies, 2),
    XV_TABLE(PlotConfirmPrompts, 2),
    XV_TABLE(ShopSignNames, 13),
    XV_TABLE(HouseRentRefusals, 4),
    XV_TABLE(HouseGrantMenu, 6),
    XV_TABLE(StallCancelPrompts, 2),
    XV_TABLE(HallGrantStates, 2),
    XV_TABLE(HouseTradeFailures, 2),
    XV_TABLE(PlotMenu, 4),
    XV_TABLE(PlotTaxReplies, 4),
    XV_TABLE(MoneyGainTails, 2),
    XV_TABLE(PlotSaleReplies, 2),
    XV_TABLE(ChessboardPriceReplies, 2),
    XV_TABLE(BedPriceReplies, 2),
    XV_TABLE(BankMenu, 6),
    XV_TABLE(DepositPlaceNames, 2),
    XV_TABLE(SeaZoneStructureNames, 6),
    XV_TABLE(StorageGrantMenu, 2),
    XV_TABLE(DepotMenu, 7),
    XV_TABLE(EscortMenu, 3),
    XV_TABLE(StorageBoxNames, 3),
    XV_TABLE(HomeFurnitureNames, 22),
    XV_TABLE(StallMenu, 4),
    XV_TABLE(StallLineLabels, 5),
    XV_TABLE(SeaFortShortNames, 5),
    XV_TABLE(HallLayoutLabels, 2),
    XV_TABLE(BankLockStates, 2),
    // Life skills, crafting and pets.
    XV_TABLE(LifeSkillNames, 11),
    XV_TABLE(LifeSkillWorkNames, 13),
    XV_TABLE(PetErrandNames, 6),
    XV_TABLE(PetTiredNotices, 2),
    XV_TABLE(PetErrandMissing, 6),
    XV_TABLE(PetErrandSkillNames, 6),
    XV_TABLE(PetErrandStates, 7),
    XV_TABLE(PetErrandArrivals, 2),
    XV_TABLE(PetSoundTexts, 9),
    XV_TABLE(RepairAgreeReplies, 2),
    XV_TABLE(RepairCancelReplies, 2),
    XV_TABLE(SunStoneNames, 30),
    XV_TABLE(MoonStoneNames, 30),
    XV_TABLE(StarStoneNames, 30),
    XV_TABLE(SunWoodNames, 30),
    XV_TABLE(MoonWoodNames, 30),
    XV_TABLE(StarWoodNames, 30),
    XV_TABLE(FishNames, 30),
    XV_TABLE(AdvancedSkillNames, 11),
    XV_TABLE(RestoreReplies, 2),
    XV_TABLE(JewelSlotNames, 2),
    XV_TABLE(SeriesAttackDefenceNames, 8),
    XV_TABLE(SunSeedNames, 30),
    XV_TABLE(MoonSeedNames, 30),
    XV_TABLE(StarSeedNames, 30),
    XV_TABLE(VirtualTreasureNames, 6),
    XV_TABLE(AlchemyHelpLines, 3),
    XV_TABLE(LifeToolNames, 22),
    XV_TABLE(PracticeCraftsmanTexts, 3),
    XV_TABLE(PracticeWeavingTexts, 3),
    XV_TABLE(PracticeTailoringTexts, 3),
    XV_TABLE(PracticeSmithingTexts, 3),
    XV_TABLE(PracticeSwordsmithTexts, 3),
    XV_TABLE(SeriesUpgradeMenu, 3),
    XV_TABLE(ConditionGradeNames, 6),
    XV_TABLE(RepairColumnLabels, 4),
    XV_TABLE(RepairPackNames, 3),
    XV_TABLE(WeaponCraftMenu, 6),
    XV_TABLE(AncientWeaponNames, 6),
    XV_TABLE(AttributeSetReplies, 6),
    XV_TABLE(PetShopMenu, 6),
    XV_TABLE(ThirdTierSkillNames, 11),
    XV_TABLE(RepairCrystalNames, 12),
    XV_TABLE(ItemClassNames, 4),
    XV_TABLE(PetCarryRefusals, 4),
    XV_TABLE(PetErrandGoals, 6),
    XV_TABLE(PetErrandReports, 18),
    XV_TABLE(LifeSkillNames2, 11),
    XV_TABLE(HorseMenu, 2),
    XV_TABLE(SkillGradeNames, 10),
    XV_TABLE(LifeSkillNames3, 11),
    XV_TABLE(PetWorkTexts, 110),
    XV_TABLE(PetTalkLines, 49),
    XV_TABLE(AdvancedToolNames, 27),
    XV_TABLE(GoldenToolNames, 6),
    XV_TABLE(InlayKindNames, 4),
    XV_TABLE(AncientWeaponErrors, 3),
    XV_TABLE(InnerCoreLabels, 4),
    XV_TABLE(ElementNames, 6),
    XV_TABLE(InnerCoreEffectWords, 4),
    XV_TABLE(InnerCoreMenu, 6),
    XV_TABLE(InnerCoreErrors, 4),
    XV_TABLE(InnerCorePrompts, 2),
    XV_TABLE(ConvertReplies, 2),
    XV_TABLE(InnerCoreGainReplies, 2),
    XV_TABLE(InlayMenu, 2),
    XV_TABLE(BonusKindNames, 5),
    XV_TABLE(LevelEffectLabels, 2),
    XV_TABLE(BonusStateWords, 3),
    XV_TABLE(RefineReplies, 4),
    XV_TABLE(RefineReplies2, 2),
    XV_TABLE(GemGradeNames, 8),
    XV_TABLE(ManualNames7, 7),
    XV_TABLE(FateWeaponMenu, 2),
    // Martial arts, battle and battleground.
    XV_TABLE(NpcMartials, 36),
    XV_TABLE(FamousNpcMartials, 20),
    XV_TABLE(EminentFights, 23),
    XV_TABLE(MasterNpcNames1, 6),
    XV_TABLE(MasterNpcNames2, 12),
    XV_TABLE(MasterNpcNames3, 13),
    XV_TABLE(MasterNpcNames4, 13),
    XV_TABLE(MasterNpcNames5, 9),
    XV_TABLE(HeroPlaceholderNames, 7),
    XV_TABLE(HeroinePlaceholderNames, 6),
    XV_TABLE(ManualKindNames, 2),
    XV_TABLE(MercenaryKindNames, 6),
    XV_TABLE(BattleItemNames, 12),
    XV_TABLE(BombNames, 4),
    XV_TABLE(InnerArtNames, 12),
    XV_TABLE(InnerArtEffectNames, 15),
    XV_TABLE(WoundNames, 3),
    XV_TABLE(SkillCharNames, 11),
    XV_TABLE(SkillCharSlots, 17),
    XV_TABLE(SkillCharHints, 11),
    XV_TABLE(UltimateArtNames, 11),
    XV_TABLE(DebuffNames, 7),
    XV_TABLE(HeroStatLabels, 6),
    XV_TABLE(BattlegroundHeroNames, 52),
    XV_TABLE(HeroCommandKeys, 8),
    XV_TABLE(BattlegroundPictureNames, 18),
    XV_TABLE(HeroCommandHelp, 4),
    XV_TABLE(HeroCommandNames, 4),
    XV_TABLE(BattlegroundIconNames, 12),
    XV_TABLE(BattleStateNames, 8),
    XV_TABLE(HeroSkillHelp48, 48),
    XV_TABLE(HeroSkillHelp12, 12),
    XV_TABLE(HeroSkillHelp100, 100),
    XV_TABLE(HeroSkillHelp44, 44),
    XV_TABLE(SkillEffectKindNames, 74),
    XV_TABLE(EffectCodes, 120),
    XV_TABLE(UltimateArtNames19, 19),
    XV_TABLE(ConditionNames, 28),
    XV_TABLE(MoveFlourishNames, 120),
    XV_TABLE(PoisonNames, 8),
    XV_TABLE(ArtMoveNames, 138),
    XV_TABLE(SpecialArtNames, 21),
    XV_TABLE(TrapAndSpellNames, 19),
    XV_TABLE(BattleBuffNames, 7),
    XV_TABLE(BattleCommandLabels, 35),
    XV_TABLE(SiegeCommandLabels, 3),
    XV_TABLE(ContestBattleRefusals, 2),
    XV_TABLE(AutoFightRefusals, 9),
    XV_TABLE(CommandNotReadyTexts, 25),
    // Places, travel and escort.
    XV_TABLE(MapNames, 51),
    XV_TABLE(VillageNames, 16),
    XV_TABLE(WildAreaNames, 13),
    XV_TABLE(TeleportDestinationNames, 13),
    XV_TABLE(IslandNames, 4),
    XV_TABLE(SceneEntryRefusals, 6),
    XV_TABLE(SceneNames, 462),
    XV_TABLE(ShipCommandNames, 8),
    XV_TABLE(ShipKindNames, 8),
    XV_TABLE(ShipCargoNames, 8),
    XV_TABLE(StationNames, 19),
    XV_TABLE(LineStopsCapitalHuashan, 10),
    XV_TABLE(LineStopsReverse1, 10),
    XV_TABLE(LineStopsWestGaochang, 12),
    XV_TABLE(LineStopsReverse2, 12),
    XV_TABLE(LineStopsPort1, 3),
    XV_TABLE(LineStopsPort2, 3),
    XV_TABLE(TicketKindNames, 2),
    XV_TABLE(TransportLineNames, 6),
    XV_TABLE(CityNames, 8),
    XV_TABLE(SiegeTimeSlots, 5),
    XV_TABLE(EscortCartNames, 36),
    XV_TABLE(EscortCartNames2, 24),
    XV_TABLE(EscortCaravanNames, 20),
    XV_TABLE(PassengerKindNames, 4),
    XV_TABLE(PassengerLines, 30),
    XV_TABLE(FestivalLines, 12),
    XV_TABLE(SeasonLines, 16),
    XV_TABLE(LoreLines, 4),
    XV_TABLE(TravelPlaceNames, 75),
    XV_TABLE(PlaceKindNames, 6),
    XV_TABLE(TownPlaceNames, 22),
    XV_TABLE(SectPlaceNames, 21),
    XV_TABLE(CityShortNames, 8),
    XV_TABLE(CavePlaceNames, 9),
    XV_TABLE(FamousPlaceNames, 15),
    XV_TABLE(LineShortNames, 2),
    XV_TABLE(CargoHoldNames, 5),
    XV_TABLE(SceneBanNames, 9),
    // Chat, command menus, options and character.
    XV_TABLE(TeacherMenu, 7),
    XV_TABLE(BasicSkillNames26, 26),
    XV_TABLE(TargetChoiceMenu, 2),
    XV_TABLE(TakeDiscipleReplies, 5),
    XV_TABLE(FindMasterReplies, 5),
    XV_TABLE(SkillLimitErrors, 26),
    XV_TABLE(ArtKindShortNames, 10),
    XV_TABLE(GmCommandNames, 21),
    XV_TABLE(OfficerRankNames, 11),
    XV_TABLE(OfficerFieldLabels, 3),
    XV_TABLE(ArtKindNames, 17),
    XV_TABLE(BasicSkillNames, 15),
    XV_TABLE(ChildMenu, 12),
    XV_TABLE(SectMasterMenu, 13),
    XV_TABLE(SectOfficerMenu, 4),
    XV_TABLE(SectMemberMenu, 11),
    XV_TABLE(SectRuleNames, 5),
    XV_TABLE(StudyProgressTexts, 6),
    XV_TABLE(ChannelNamesTable, 4),
    XV_TABLE(ChannelNames, 8),
    XV_TABLE(ChannelNamesAuction, 8),
    XV_TABLE(ChannelOnLabels, 8),
    XV_TABLE(ChannelOffLabels, 8),
    XV_TABLE(SectBoardNames, 16),
    XV_TABLE(HelpTopicNames, 14),
    XV_TABLE(ChatCommandNames, 13),
    // Tab 2's 31 cells and the go-to-sea cell the landing note names.
    XV_TABLE(ActionCommandNames, 32),
    XV_TABLE(ActionCommandPictures, 32),
    XV_TABLE(EmoteNames, 26),
    XV_TABLE(OrganisationCommandNames, 29),
    XV_TABLE(ChannelOnLabels12, 12),
    XV_TABLE(ChannelOffLabels12, 12),
    XV_TABLE(OptionOnLabels, 32),
    XV_TABLE(OptionOffLabels, 32),
    XV_TABLE(PowerShareNames, 10),
    XV_TABLE(SectNames, 32),
    XV_TABLE(SectTitles1, 7),
    XV_TABLE(SectTitles2, 14),
    XV_TABLE(SectTitles3, 14),
    XV_TABLE(SectTitles4, 7),
    XV_TABLE(SectTitles5, 14),
    XV_TABLE(SectTitles6, 7),
    XV_TABLE(SectTitles7, 7),
    XV_TABLE(SectTitles8, 7),
    XV_TABLE(SectTitles9, 7),
    XV_TABLE(SectTitles10, 7),
    XV_TABLE(SectTitles11, 7),
    XV_TABLE(SectTitles12, 14),
    XV_TABLE(SectTitles13, 7),
    XV_TABLE(SectSkillNames, 16),
    XV_TABLE(EmoteSentences, 252),
    XV_TABLE(OpponentRatings, 9),
    XV_TABLE(AttributeNames, 109),
    XV_TABLE(MercenaryStyleNames, 8),
    XV_TABLE(MercenaryStyleHelp, 8),
    XV_TABLE(MercenaryOrigins, 10),
    XV_TABLE(SelfCommandNames, 12),
    XV_TABLE(SelfCommandPictures, 12),
    // Tab 6's 25 cells and the master's cell that opens the rule pages of taking an apprentice.
    XV_TABLE(SystemCommandNames, 26),
    XV_TABLE(SystemCommandPictures, 26),
    // Events, contests and stories.
    XV_TABLE(LevelStepNames, 10),
    XV_TABLE(GunColumnLabels, 4),
    XV_TABLE(GunFieldLabels, 5),
    XV_TABLE(FoodTimerNotices, 4),
    XV_TABLE(ItemUseMenu, 4),
    XV_TABLE(RoadEventTexts, 11),
    XV_TABLE(RoadEventChoices, 44),
    XV_TABLE(RoadEventOutcomes, 44),
    XV_TABLE(StoryScene1, 5),
    XV_TABLE(StoryScene2, 7),
    XV_TABLE(StoryScene3, 10),
    XV_TABLE(StoryScene4, 9),
    XV_TABLE(SeriesPillActiveTexts, 4),
    XV_TABLE(SeriesPillStartTexts, 4),
    XV_TABLE(SeriesPillEndTexts, 4),
    XV_TABLE(PrizeColumnLabels, 2),
    XV_TABLE(PillActiveTexts, 17),
    XV_TABLE(PillStartTexts, 17),
    XV_TABLE(PillEndTexts, 17),
    XV_TABLE(TeamQueryMenu, 2),
    XV_TABLE(WatchMenu, 2),
    XV_TABLE(CareerMenu, 2),
    XV_TABLE(QuizPointsMenu, 2),
    XV_TABLE(SmithMenu, 5),
    XV_TABLE(ClanBattleMenu, 2),
    XV_TABLE(CampNames, 3),
    XV_TABLE(HeroBoardQueryMenu, 3),
    XV_TABLE(HeroBoardPrizeMenu, 3),
    XV_TABLE(HolyBeastNames, 8),
    XV_TABLE(TaskContinueMenu, 2),
    XV_TABLE(TaskContinueLines, 4),
    XV_TABLE(TreasureBoxNames, 3),
    XV_TABLE(FightExperienceTiers, 6),
    XV_TABLE(MapSizeNames, 3),
    XV_TABLE(RankBoardTitles, 3),
    XV_TABLE(RankQueryMenu, 5),
    XV_TABLE(MonsterKindNames, 4),
    XV_TABLE(SiegeEntryMenu3, 3),
    XV_TABLE(SiegeEntryMenuRam, 2),
    XV_TABLE(SiegeEntryMenuCrossbow, 2),
    XV_TABLE(CardTradeColumns, 5),
    XV_TABLE(CardTradeMenu, 4),
    XV_TABLE(CardSaleReplies, 5),
    XV_TABLE(CardCancelReplies, 2),
    XV_TABLE(CardBuyReplies, 2),
    XV_TABLE(CardFieldLabels, 2),
    XV_TABLE(ExchangeConfirmMenu, 2),
    XV_TABLE(PointItemColumns, 3),
    XV_TABLE(GreetingCardLines, 42),
    XV_TABLE(StoryScene5, 7),
    XV_TABLE(StoryScene6, 9),
    XV_TABLE(StoryScene7, 11),
    XV_TABLE(StoryScene8, 8),
    XV_TABLE(StoryScene9, 4),
    XV_TABLE(StoryScene10, 3),
    XV_TABLE(StoryScene11, 3),
    XV_TABLE(StoryScene12, 4),
    XV_TABLE(StoryScene13, 11),
    XV_TABLE(StoryScene14, 2),
    XV_TABLE(StoryScene15, 4),
    XV_TABLE(StoryScene16, 4),
    XV_TABLE(StoryScene17, 5),
    XV_TABLE(StoryScene18, 6),
    XV_TABLE(StoryScene19, 3),
    XV_TABLE(StoryScene20, 4),
    XV_TABLE(TourneyQueryMenu, 4),
    XV_TABLE(TourneyHistoryQuery, 1),
    XV_TABLE(TopTenBoardNames, 20),
    XV_TABLE(LoveLetterLines, 53),
    XV_TABLE(WishLightTitles, 26),
    XV_TABLE(WishLightLines, 102),
    XV_TABLE(MusicTitles, 7),
    XV_TABLE(MusicFileNames, 7),
    XV_TABLE(EffectStateLabels, 2),
    XV_TABLE(OfflineStudyLabels, 4),
    XV_TABLE(TopUpMenu, 5),
    XV_TABLE(TopUpNotes, 4),
    XV_TABLE(PlaceNames3, 3),
    XV_TABLE(KillNoticeTitles, 2),
    XV_TABLE(PlayTimeQueryMenu, 2),
    XV_TABLE(TokenNames, 2),
    XV_TABLE(StoryScene21, 4),
    XV_TABLE(StoryScene22, 7),
    XV_TABLE(ConfessionMenu, 5),
    XV_TABLE(ConfessionErrors, 3),
    XV_TABLE(ConfessionLetterTitle, 1),
    XV_TABLE(ConfessionDeletePrompt, 1),
    XV_TABLE(ConfessionReplies, 4),
    XV_TABLE(ConfessionListTitles, 2),
    XV_TABLE(ConfessionColumns, 3),
    XV_TABLE(ConfessionFieldLabels, 5),
    XV_TABLE(MoneyShortText, 1),
    XV_TABLE(CheerPromptParts, 3),
    XV_TABLE(ConfessionLetterTitle2, 1),
    XV_TABLE(ConfessionDoneText, 1),
    XV_TABLE(ConfessionEmptyText, 1),
    XV_TABLE(ConfessionFullText, 1),
    XV_TABLE(DeleteRoleMenu, 2),
    XV_TABLE(LeaderTitles, 3),
    XV_TABLE(PointEffectTexts, 7),
    // Game rooms, gambling and small games.
    XV_TABLE(MiniGameNames, 30),
    XV_TABLE(DrawOfferReplies, 2),
    XV_TABLE(BoardGameEndTexts, 8),
    XV_TABLE(LotteryPrizeNames, 4),
    XV_TABLE(LuckyDrawResults, 4),
    XV_TABLE(VerseTimeLimits, 4),
    XV_TABLE(SwordVerseCharacters, 160),
    XV_TABLE(AllianceNames, 3),
    XV_TABLE(TeamMenu, 4),
    XV_TABLE(GuardianGodNames, 6),
    XV_TABLE(GuardianGodEffects, 6),
    XV_TABLE(MahjongHandNames, 39),
    XV_TABLE(MazeItemNamesA, 2),
    XV_TABLE(MazeItemNamesB, 2),
    XV_TABLE(AcupointNames, 6),
    XV_TABLE(LottoCharacters, 22),
    XV_TABLE(LottoPrizeNames, 19),
    XV_TABLE(LottoRuleTexts, 19),
    XV_TABLE(LottoExchangeMenu, 6),
    XV_TABLE(MahjongStakesCoins, 4),
    XV_TABLE(ChessMahjongHands, 7),
    XV_TABLE(TableTaunts, 8),
    XV_TABLE(MahjongStakesPoints, 4),
    XV_TABLE(CardStakesCoins, 4),
    XV_TABLE(CardStakesPoints, 4),
    XV_TABLE(CardsLeftWords, 2),
    XV_TABLE(PokerHandNames, 7),
    XV_TABLE(PokerSuitNames, 5),
    XV_TABLE(SharkStatLabels, 7),
    XV_TABLE(GameResultNames, 2),
    XV_TABLE(ScoreWords, 2),
    XV_TABLE(RoomColumnLabels, 4),
    XV_TABLE(CoinChoiceItems, 3),
    XV_TABLE(SharkPillMenu, 3),
    XV_TABLE(SharkFeedRefusals, 6),
    XV_TABLE(RaceStatusLabels, 2),
    XV_TABLE(BiteTexts, 2),
    XV_TABLE(ScoreBoardLabels, 5),
    XV_TABLE(ZodiacBlessings, 12),
    XV_TABLE(ZodiacGuessWords, 2),
    XV_TABLE(CardAttributeNames, 23),
    XV_TABLE(CardPictureNames, 12),
    XV_TABLE(ExchangeClassNames, 7),
    XV_TABLE(ExchangeConditionFormats, 5),
    XV_TABLE(ExchangeReplies, 3),
};

// The game has 424 text tables; the two connection key tables live with the protocol's
// constants and the one wide table is walked on its own.
constexpr std::size_t kTablesInRegistry = 17 + 37 + 74 + 49 + 39 + 60 + 100 + 45;

// Expected texts are written in UTF-8 while the tables hold GBK. Converting the table's side keeps
// the literals and the failure messages readable; tests that care about exact bytes compare the
// entry directly.
std::string Utf8(std::string_view gbk) { return platform::GbkToUtf8(gbk); }

// The set finds a table listed twice, and the sum finds one that was left out: 17 + 37 + 74 + 49 +
// 39 + 60 + 100 + 45 = 421. Both are needed, since a repeated row could otherwise make up for a
// missing one.
TEST(TextTables, RegistryNamesEveryTableOnce) {
  std::set<std::string_view> names;
  for (const auto& t : kAllTables) EXPECT_TRUE(names.insert(t.name).second) << t.name;
  EXPECT_EQ(std::size(kAllTables), kTablesInRegistry);
}

TEST(TextTables, EveryTableHasItsRangeAndReadableEntries) {
  for (const auto& t : kAllTables) {
    SCOPED_TRACE(t.name);
    // Both ends belong to the range, hence the + 1: indices 1 to 3 make 3 rows, and the codes of a
    // to z, 97 to 122, make 26. A table of one dimension has 0 - 0 + 1 = 1 column.
    const std::size_t rows = static_cast<std::size_t>(t.rowHigh - t.rowLow + 1);
    const std::size_t columns = static_cast<std::size_t>(t.columnHigh - t.columnLow + 1);
    EXPECT_EQ(rows * columns, t.documentedCount);
    for (int r = t.rowLow; r <= t.rowHigh; ++r) {
      for (int c = t.columnLow; c <= t.columnHigh; ++c) {
        // A record gives several texts for one index, so a failure reported for a row may concern
        // any of its text fields.
        for (std::string_view text : t.Read(r, c)) {
          const std::string utf8 = Utf8(text);
          // A byte sequence that is not GBK would come back as U+FFFD or not come back at all.
          EXPECT_EQ(utf8.find("\xEF\xBF\xBD"), std::string::npos) << r << "," << c;
          // Converting back has to give the very same bytes. This also catches a sequence that the
          // first conversion drops or maps to some other character without leaving U+FFFD behind.
          EXPECT_EQ(platform::Utf8ToGbk(utf8), text) << r << "," << c;
        }
      }
    }
    // The row lies one step outside while the column is valid, so the exception can only come from
    // the row check. It also shows that the bounds recorded for the table are the ones its
    // accessor enforces.
    EXPECT_THROW(t.Read(t.rowLow - 1, t.columnLow), RangeError);
    EXPECT_THROW(t.Read(t.rowHigh + 1, t.columnLow), RangeError);
    EXPECT_NO_THROW(t.Read(t.rowHigh, t.columnHigh));
    // The reader for one dimension ignores its column, so these two calls would not throw there
    // and the test would fail for no reason.
    if (t.twoDimensional) {
      EXPECT_THROW(t.Read(t.rowLow, t.columnLow - 1), RangeError);
      EXPECT_THROW(t.Read(t.rowLow, t.columnHigh + 1), RangeError);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// General tables.

TEST(TextTablesGeneral, UpperLetterTableAnswersOnlyForLowerCaseCodes) {
  // The index is the character code itself, not a distance from a, so callers pass the character
  // as it is. The range is 97 to 122; 96 and 123 just outside it are refused, and so is a capital
  // letter.
  EXPECT_EQ(UpperLetterTable['a'], "A");
  EXPECT_EQ(UpperLetterTable['z'], "Z");
  EXPECT_EQ(UpperLetterTable['m'], "M");
  EXPECT_THROW(UpperLetterTable['A'], RangeError);
  EXPECT_THROW(UpperLetterTable['a' - 1], RangeError);
  EXPECT_THROW(UpperLetterTable['z' + 1], RangeError);
}

TEST(TextTablesGeneral, EntriesKeepTheirExactBytes) {
  EXPECT_EQ(FullWidthSigns[0], "\xA3\xAC");   // full-width comma
  EXPECT_EQ(FullWidthSigns[5], "X");          // the one plain letter among the signs
  EXPECT_EQ(FullWidthSigns[21], "\xA1\xDD");  // ≥
  // The first index differs from table to table: CoinNames and TimeUnitWords start at 0,
  // AttributeLabels and PercentSteps at 1. With ten steps from 1, index 10 is the last one and not
  // an overrun.
  EXPECT_EQ(Utf8(CoinNames[1]), "岱川币");
  EXPECT_EQ(Utf8(AttributeLabels[7]), "根骨:");
  EXPECT_EQ(PercentSteps[10], "60%");
  EXPECT_EQ(Utf8(TimeUnitWords[4]), "无");
  EXPECT_EQ(Utf8(EarthlyBranches[11]), "亥");
}

TEST(TextTablesGeneral, LastIndexReadsAndTheNextIsRefused) {
  // SetReplies has the indices 0 and 1, SeriesNames 1 to 3. A caller that assumes the same base
  // for both would get an exception from one of them instead of a neighbouring text.
  EXPECT_EQ(Utf8(SetReplies[1]), "设定失败");
  EXPECT_THROW(SetReplies[2], RangeError);
  EXPECT_EQ(Utf8(SeriesNames[3]), "星");
  EXPECT_THROW(SeriesNames[0], RangeError);
}

TEST(TextTablesGeneral, EqualTablesStayTwoTables) {
  // Comparing the addresses proves that there are two objects, whatever their contents. The loop
  // then shows that the contents agree today; an edit to one table is not carried over to the
  // other, so it has to be made in both.
  EXPECT_NE(static_cast<const void*>(&ChineseNumerals),
            static_cast<const void*>(&ChineseNumerals2));
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(ChineseNumerals[i], ChineseNumerals2[i]);
  EXPECT_EQ(Utf8(ChineseNumerals2[10]), "十");
}

// ---------------------------------------------------------------------------------------------
// Housing, land and building.

// How the home controller finds the plot under a map point: the first whose area holds the
// point and whose map is the current scene.
int PlotAt(int x, int y, int scene) {
  // The search runs in table order and the first match wins. The table starts at 1, which leaves 0
  // free to mean that no plot was found.
  for (int i = EmptySpaces.kLow; i <= EmptySpaces.kHigh; ++i) {
    const ParcelTableEntry& p = EmptySpaces[i];
    // The map has to be compared as well, because maps of the same kind repeat the same areas: the
    // point 2950, 150 lies in plot 1 of both 21000 and 21009. The edges belong to the area.
    if (p.mapNumber == scene && x >= p.area.left && x <= p.area.right && y >= p.area.top &&
        y <= p.area.bottom) {
      return i;
    }
  }
  return 0;
}

// Looks a plot up by its map and its number on that map and returns its index in the table. Using
// the 0 for a missing plot as an index throws RangeError, so a failed search inside an expression
// does not go unnoticed.
int PlotByNumber(int map, int plot) {
  for (int i = EmptySpaces.kLow; i <= EmptySpaces.kHigh; ++i) {
    if (EmptySpaces[i].mapNumber == map && EmptySpaces[i].plotNumber == plot) return i;
  }
  return 0;
}

// Villages have 23 plots and towns 22, and the two kinds alternate in blocks. Eight villages fill
// 1 to 184, four towns 185 to 272, two villages 273 to 318 and three towns 319 to 384. The cases
// sit at the ends of such blocks, where a missing or extra plot would shift the entries after it.
TEST(TextTablesHousing, PlotsAreGroupedByMapWithNamesPricesAndTaxes) {
  const ParcelTableEntry& first = EmptySpaces[1];
  EXPECT_EQ(first.mapNumber, 21000);
  EXPECT_EQ(first.plotNumber, 1);
  EXPECT_EQ(Utf8(first.name), "百花村1号");
  EXPECT_EQ(first.price, 1000000);
  EXPECT_EQ(first.tax, 800000);
  EXPECT_EQ(first.area.left, 2900);
  EXPECT_EQ(first.area.bottom, 180);

  struct Case {
    int index, map, plot;
    const char* name;
  };
  const Case cases[] = {
      {23, 21000, 23, "百花村23号"}, {24, 21001, 1, "雁阳村1号"},    {184, 21007, 23, "欣合村23号"},
      {185, 22000, 1, "大理镇1号"},  {206, 22000, 22, "大理镇22号"}, {207, 22001, 1, "京城小镇1号"},
      {273, 21008, 1, "沁扬村1号"},  {319, 22004, 1, "艋□小镇1号"},  {384, 22006, 22, "莞香镇22号"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(EmptySpaces[c.index].mapNumber, c.map);
    EXPECT_EQ(EmptySpaces[c.index].plotNumber, c.plot);
    EXPECT_EQ(Utf8(EmptySpaces[c.index].name), c.name);
  }
  // The box in the town's name is a real character of the name.
  EXPECT_EQ(EmptySpaces[319].name.substr(0, 4), "\xF4\xBB\xA1\xF5");

  const ParcelTableEntry& town = EmptySpaces[185];
  EXPECT_EQ(town.price, 3000000);
  EXPECT_EQ(town.tax, 1600000);
  EXPECT_EQ(town.area.left, 2115);
  EXPECT_EQ(town.area.top, 199);
}

TEST(TextTablesHousing, PlotStateFieldsAreEmptyInTheTable) {
  // The table is constant, so who owns or rents a plot, and what stands on it, cannot be kept
  // here. These fields are expected to be zero or empty in each of the 384 entries.
  for (const ParcelTableEntry& p : EmptySpaces.Entries()) {
    EXPECT_EQ(p.owner, 0);
    EXPECT_EQ(p.tenant, 0);
    EXPECT_EQ(p.houseStyle, 0);
    // An OR of several fields is 0 only when each of them is 0, so one comparison covers them all,
    // though a failure does not say which field was set.
    EXPECT_EQ(p.floorMaps[0] | p.floorMaps[1], 0);
    EXPECT_EQ(p.door1 | p.door2 | p.signKind | p.homeValue, 0);
    EXPECT_TRUE(p.signName.empty());
    EXPECT_TRUE(p.ownerName.empty());
    // The limit is in bytes: 30 bytes are room for 15 double-byte characters.
    EXPECT_LE(p.name.size(), 30u);
  }
}

TEST(TextTablesHousing, AreasDependOnVillageOrTownAndPlotNumber) {
  // A point of village plot 1 finds no plot while the scene is a town, and entry 1 in map 21000.
  EXPECT_EQ(PlotAt(2950, 150, 22000), 0);
  EXPECT_EQ(PlotAt(2950, 150, 21000), 1);
  EXPECT_EQ(PlotAt(2950, 150, 21009), PlotByNumber(21009, 1));
  // Plot 23 exists only in villages.
  EXPECT_EQ(PlotByNumber(22003, 23), 0);
  // 21003 is the fourth village of the first block, so its last plot has the index 4 * 23 = 92.
  EXPECT_EQ(PlotByNumber(21003, 23), 92);
  for (const ParcelTableEntry& p : EmptySpaces.Entries()) {
    // Map numbers below 22000 are villages and are compared with 21000, the others are towns and
    // are compared with 22000. A plot number the model map lacks would give index 0 and throw, so
    // a village plot 23 could not pass as a town plot.
    const ParcelTableEntry& sameLayout =
        EmptySpaces[PlotByNumber(p.mapNumber < 22000 ? 21000 : 22000, p.plotNumber)];
    EXPECT_EQ(p.area.left, sameLayout.area.left);
    EXPECT_EQ(p.area.bottom, sameLayout.area.bottom);
  }
}

TEST(TextTablesHousing, HomeStylesCarryTheirNumbersAndPrices) {
  // The style number repeats the index, so a style can be looked up by the number it carries.
  // Index 0 is refused, which means a plot whose houseStyle is 0 has to be handled before the
  // lookup.
  for (int s = 1; s <= 20; ++s) EXPECT_EQ(HomeStyles[s].styleNumber, s);
  EXPECT_EQ(Utf8(HomeStyles[1].name), "村庄大房子");
  EXPECT_EQ(HomeStyles[8].floors, 2);
  EXPECT_EQ(HomeStyles[8].downPayment, 4000000);
  EXPECT_EQ(HomeStyles[8].instalment, 1000000);
  EXPECT_EQ(Utf8(HomeStyles[11].name), "村庄小房子");
  EXPECT_EQ(HomeStyles[11].houseTax, 12500);
  EXPECT_EQ(Utf8(HomeStyles[17].name), "城镇大房子");
  EXPECT_EQ(HomeStyles[17].totalPrice, 20000000);
  EXPECT_EQ(Utf8(HomeStyles[20].name), "城镇小房子");
  EXPECT_EQ(HomeStyles[20].floors, 1);
  EXPECT_EQ(HomeStyles[20].instalment, 1400000);
  EXPECT_THROW(HomeStyles[0], RangeError);
  EXPECT_THROW(HomeStyles[21], RangeError);
}

TEST(TextTablesHousing, MenusAndRepliesKeepTheirWording) {
  // The table has 20 entries counted from 0, and the first two share one text.
  EXPECT_EQ(HouseStyleDescriptions[0], HouseStyleDescriptions[1]);
  EXPECT_EQ(Utf8(HouseStyleDescriptions[16]), "豪华楼房，分为上、下两层楼，使用空间大！");
  // The number printed in this entry is one more than its index: entry 6 reads 7. Entry 7 has no
  // number in front, so the index cannot be turned into a label number for the whole table.
  EXPECT_EQ(Utf8(ShopSignNames[6]), "7. 不放置招牌");
  EXPECT_EQ(Utf8(ShopSignNames[7]), "门派招牌");
  EXPECT_EQ(Utf8(HouseTradeFailures[0]), "你的金钱不足, 购买失败");
  EXPECT_EQ(Utf8(HallGrantStates[1]), "~你尚未授权给你的组织~");
  EXPECT_EQ(Utf8(BankMenu[0]), "1. 我想把辛苦赚的钱存起来.");
  EXPECT_EQ(Utf8(EscortMenu[0]), "1. 我想托镖 可以帮我处理一下吗?");
  EXPECT_EQ(Utf8(StorageBoxNames[3]), "特大型置物箱");
  EXPECT_EQ(Utf8(HallLayoutLabels[1]), "读取总坛布置:");
}

// ---------------------------------------------------------------------------------------------
// Life skills, crafting and pets.

TEST(TextTablesLife, PetSoundsAnswerOnlyForTheTalkCodes) {
  // The indices are talk codes from 10 to 18, nine in all. Codes 12 and 13 hold the same sound in
  // two entries, so each code can be read directly without a special case.
  EXPECT_EQ(Utf8(PetSoundTexts[10]), "呼～呼～呼");
  EXPECT_EQ(PetSoundTexts[12], PetSoundTexts[13]);
  EXPECT_EQ(Utf8(PetSoundTexts[14]), "嗷！嗷！嗷！ ");  // the trailing blank belongs to the text
  EXPECT_EQ(PetSoundTexts[15], "? ? ?");
  EXPECT_EQ(Utf8(PetSoundTexts[18]), "沙..沙..沙...");
  EXPECT_THROW(PetSoundTexts[9], RangeError);
  EXPECT_THROW(PetSoundTexts[19], RangeError);
}

TEST(TextTablesLife, SecondToolIsEmptyWhereASkillHasOne) {
  // A skill has two places in a row, 2 * skill and 2 * skill + 1, which makes 22 entries for 11
  // skills. A skill with one tool has an empty second text, which a caller must expect. Entry 10
  // below is the first tool of skill 5, entry 21 the second of skill 10.
  for (int skill : {3, 4, 6, 7, 8}) EXPECT_TRUE(LifeToolNames[2 * skill + 1].empty()) << skill;
  for (int skill : {0, 1, 2, 5, 9, 10}) EXPECT_FALSE(LifeToolNames[2 * skill + 1].empty()) << skill;
  EXPECT_EQ(Utf8(LifeToolNames[10]), "十字搞");
  EXPECT_EQ(Utf8(LifeToolNames[21]), "蒸笼");
}

TEST(TextTablesLife, SkillNameTablesDifferWhereTheGameDoes) {
  // Skill 6 is called 炼铁 in two of the tables and 打铁 in the other two. The tables are not copies
  // of each other, so replacing one by another would change the wording a player sees.
  EXPECT_EQ(Utf8(LifeSkillNames[6]), "炼铁");
  EXPECT_EQ(Utf8(LifeSkillWorkNames[6]), "炼铁");
  EXPECT_EQ(Utf8(LifeSkillNames2[6]), "打铁");
  EXPECT_EQ(Utf8(LifeSkillNames3[6]), "打铁");
  // This table goes on after the eleven skills of the others: index 12 is valid here and out of
  // range in the tables that stop at 10.
  EXPECT_EQ(Utf8(LifeSkillWorkNames[12]), "出游");
  EXPECT_EQ(Utf8(ThirdTierSkillNames[10]), "三阶厨师");
}

TEST(TextTablesLife, SpecialCharactersAndSpacingSurvive) {
  EXPECT_EQ(Utf8(SunStoneNames[16]), "□日石");
  // The box is the ordinary GBK character A1 F5, stored as two bytes, and not the mark of a failed
  // conversion. Checking the bytes keeps the two cases apart.
  EXPECT_EQ(SunStoneNames[16].substr(0, 2), "\xA1\xF5");
  EXPECT_EQ(Utf8(StarSeedNames[5]), "□星芙蓉种子");
  EXPECT_EQ(Utf8(FishNames[2]), "勾尾刺□");
  EXPECT_EQ(Utf8(RepairPackNames[1]), "日 光 修 复 包");
  // The digits of this menu are full-width characters of two bytes each, and the index starts at
  // 1, so entry 6 begins with A3 B6. A search for the ASCII digit would not find it.
  EXPECT_EQ(Utf8(PetShopMenu[1]), "１.购买Ｑ宝");
  EXPECT_EQ(PetShopMenu[6].substr(0, 2), "\xA3\xB6");  // full-width six
  EXPECT_EQ(Utf8(PetTiredNotices[1]), "宠物需要休息........  宠物需要休息........");
  EXPECT_EQ(Utf8(RepairColumnLabels[0]), "↓点选");
  EXPECT_EQ(Utf8(InnerCoreEffectWords[2]), "%");
  EXPECT_EQ(Utf8(SeriesUpgradeMenu[2]), "3. 升级为《星系》");
  // The names of one kind of wood have the same length in bytes in all three tables, so a name
  // that lost or gained a character in one of them shows up here.
  for (int k = 0; k < 30; ++k) {
    EXPECT_EQ(SunWoodNames[k].size(), MoonWoodNames[k].size()) << k;
    EXPECT_EQ(SunWoodNames[k].size(), StarWoodNames[k].size()) << k;
  }
}

// The first table has 10 rows of 11 remarks, 110 cells, and the second 7 rows of 7, 49 cells. Both
// count from 0, so the calls expected to throw below use row 10, column 11 and column 7, each one
// past the end.
TEST(TextTablesLife, PetTablesAreReadByRowAndColumn) {
  EXPECT_EQ(Utf8(PetWorkTexts.At(0, 2)), "很乖巧的替你□背歇一歇");
  EXPECT_EQ(Utf8(PetTalkLines.At(0, 2)), "啦~~啦~~啦~~心情好，唱唱歌。");
  // Each row holds as many remarks as its work has; the rest are empty and show the name alone.
  EXPECT_EQ(Utf8(PetWorkTexts.At(0, 7)), "不知道什么时候爬上你的背，好重-_-\"….");
  // The same remark appears in two rows at different columns, so a column number has no meaning
  // without its row.
  EXPECT_EQ(PetWorkTexts.At(1, 5), PetWorkTexts.At(0, 7));
  EXPECT_EQ(Utf8(PetWorkTexts.At(3, 10)), "很淘气的往打铁炉里丢了一把泥沙，矿铁全毁了");
  EXPECT_EQ(Utf8(PetWorkTexts.At(9, 4)), "不小心打翻了锅子");
  // A cell after the last remark of a row is empty but still inside the grid. A caller that picks
  // a column at random has to be ready for an empty text, while a column past the grid throws.
  EXPECT_TRUE(PetWorkTexts.At(9, 5).empty());
  EXPECT_TRUE(PetWorkTexts.At(2, 4).empty());
  EXPECT_EQ(Utf8(PetTalkLines.At(3, 6)), "!@#$%^&*");
  EXPECT_EQ(Utf8(PetTalkLines.At(6, 6)), "嘶～嘶～嘶～");
  EXPECT_THROW(PetWorkTexts.At(10, 0), RangeError);
  EXPECT_THROW(PetWorkTexts.At(0, 11), RangeError);
  EXPECT_THROW(PetTalkLines.At(0, 7), RangeError);
  EXPECT_EQ(Utf8(PetErrandReports[16]), "Q宝找到");
  EXPECT_EQ(Utf8(InnerCoreGainReplies[2]), "选择失败");
}

// ---------------------------------------------------------------------------------------------
// Martial arts, battle and battleground.

TEST(TextTablesMartial, CodeIndexedTablesGiveTextOnlyWhereACodeHasOne) {
  // The table covers the codes 5 to 13, and only 5, 11 and 13 have a text. A code in between
  // answers with an empty text, so it can be told apart from 4 and 14, which throw.
  for (int kind = 5; kind <= 13; ++kind) {
    const bool hasText = kind == 5 || kind == 11 || kind == 13;
    EXPECT_EQ(AutoFightRefusals[kind].empty(), !hasText) << kind;
  }
  EXPECT_EQ(Utf8(AutoFightRefusals[11]), "无法于NPC比武大会中使用自动功能");
  EXPECT_THROW(AutoFightRefusals[4], RangeError);
  EXPECT_THROW(AutoFightRefusals[14], RangeError);
  // The 25 entries stand for the codes 3 to 27. The same sentence is stored at several codes, here
  // both ends and one in the middle, so a change of wording has to be made in each of these
  // entries.
  for (int code : {3, 19, 27})
    EXPECT_EQ(Utf8(CommandNotReadyTexts[code]), "尚未勾选武功或手上武器不符");
  EXPECT_TRUE(CommandNotReadyTexts[7].empty());
  EXPECT_EQ(Utf8(CommandNotReadyTexts[18]), "尚未学会或未勾选轻功");
  EXPECT_THROW(CommandNotReadyTexts[2], RangeError);
  EXPECT_THROW(CommandNotReadyTexts[28], RangeError);
  EXPECT_EQ(Utf8(SiegeCommandLabels[2]), "撞击城墙(A)");
  // The indices start at 2, so the first of the three labels is read with 2 and not with 0 or 1.
  EXPECT_THROW(SiegeCommandLabels[1], RangeError);
  // Eleven names for the indices 48 to 58. The caller passes the number itself, without taking off
  // 48 first.
  EXPECT_FALSE(UltimateArtNames[48].empty());
  EXPECT_FALSE(UltimateArtNames[58].empty());
  EXPECT_THROW(UltimateArtNames[47], RangeError);
}

// The 17 slots hold 11 names. Slots 1 to 4 match the names directly, 5 to 10 are empty, and from
// name 5 on the slot is the index plus 6: name 5 is in slot 11 and name 11 in slot 17. Closing the
// gap would move the later names to wrong slots.
TEST(TextTablesMartial, SkillCharacterSlotsLeaveAGap) {
  for (int slot = 5; slot <= 10; ++slot) EXPECT_TRUE(SkillCharSlots[slot].empty()) << slot;
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(SkillCharSlots[i], SkillCharNames[i]);
  for (int i = 5; i <= 11; ++i) EXPECT_EQ(SkillCharSlots[i + 6], SkillCharNames[i]);
  EXPECT_EQ(Utf8(SkillCharNames[5]), "爆");
  EXPECT_EQ(Utf8(SkillCharHints[6]), "回(战斗与非战斗皆有效)");
}

TEST(TextTablesMartial, FighterRecordsCarryTheirNumbers) {
  EXPECT_EQ(NpcMartials[1].artNumber, 3858);
  EXPECT_EQ(NpcMartials[1].group, 1);
  EXPECT_EQ(NpcMartials[16].artNumber, 1050);
  EXPECT_EQ(NpcMartials[30].group, 5);
  EXPECT_EQ(NpcMartials[36].artNumber, 3928);
  // Indexed by group; the groups start at 1, so the leading 0 is a filler that is not read. Groups
  // 3, 4 and 5 share the class 8, which means the class cannot be turned back into a group.
  const int classOfGroup[] = {0, 4, 6, 8, 8, 8, 2};
  for (const ROV_NpcMartial& r : NpcMartials.Entries()) {
    // ASSERT ends the test at once, unlike EXPECT. Without that a group outside 1 to 6 would go on
    // to read past the array below.
    ASSERT_GE(r.group, 1);
    ASSERT_LE(r.group, 6);
    EXPECT_EQ(r.classValue, classOfGroup[r.group]);
    EXPECT_FALSE(r.name.empty());
    EXPECT_FALSE(r.artName.empty());
  }

  // A range may be a single figure. Code that splits the text at the wave sign must also accept an
  // entry without one.
  EXPECT_EQ(FamousNpcMartials[20].firstRange, "0");
  EXPECT_EQ(FamousNpcMartials[20].secondRange, "1500~2500");
  EXPECT_EQ(FamousNpcMartials[20].figure, 10134);
  EXPECT_EQ(FamousNpcMartials[19].hp, 35000);
  EXPECT_EQ(FamousNpcMartials[19].spoilsMoney, 250);
  EXPECT_EQ(FamousNpcMartials[16].firstRange, "2500~3500");
  EXPECT_EQ(FamousNpcMartials[11].spoilsMoney, 120);
  EXPECT_EQ(FamousNpcMartials[18].artNumber, 1107);
  EXPECT_EQ(FamousNpcMartials[1].hp, 30000);

  const Eminent_Fight& last = EminentFights[23];
  EXPECT_EQ(last.figure, 10368);
  EXPECT_EQ(last.artNumber, 3862);
  EXPECT_EQ(last.hp, 90000);
  EXPECT_EQ(last.amount, 1500);
  EXPECT_EQ(last.attackRange, 7);
  EXPECT_EQ(EminentFights[10].kind, 5);
  EXPECT_EQ(EminentFights[10].speed, 6);
  EXPECT_EQ(EminentFights[10].hp, 15000);
  EXPECT_EQ(EminentFights[1].amount, 2000);
  // The kind of a fighter is an index into MercenaryKindNames. A kind outside that table throws
  // here, so the two tables have to change together.
  EXPECT_EQ(Utf8(MercenaryKindNames[EminentFights[11].kind]), "医疗型");
}

TEST(TextTablesMartial, GivenEntriesAmongStandIns) {
  EXPECT_EQ(ConditionNames[0], "");
  EXPECT_EQ(Utf8(ConditionNames[27]), "寒毒");
  EXPECT_EQ(Utf8(ConditionNames[11]), "状态11");  // a stand-in text
  EXPECT_EQ(EffectCodes[1], "100602A");
  // EffectCodes and MoveFlourishNames both run from 1 to 120 and are paired by index: code 100709B
  // stands at 120, and so does its flourish. Inserting an entry into one of them alone would shift
  // the pairs after it.
  EXPECT_EQ(EffectCodes[120], "100709B");
  EXPECT_EQ(Utf8(InnerArtEffectNames[0]), "内功0[回复]");
  EXPECT_EQ(InnerArtEffectNames[3], "");
  EXPECT_EQ(Utf8(InnerArtEffectNames[14]), "内功14[奋力一击]");
  EXPECT_EQ(Utf8(HeroSkillHelp100[6]), "使用鞭子将远方的敌人拉至身边。");
  EXPECT_EQ(Utf8(HeroSkillHelp44[6]), "攻击范围内敌方阵营的敌人并治疗我方阵营伙伴。");
  EXPECT_EQ(Utf8(MoveFlourishNames[5]), "剑如流水");
  EXPECT_EQ(Utf8(MoveFlourishNames[120]), "剑气飞扬");  // the flourish of effect 100709B
  EXPECT_EQ(Utf8(BattlegroundHeroNames[0]), "随机英雄");
  EXPECT_EQ(Utf8(PoisonNames[1]), "物品毒");
  EXPECT_EQ(Utf8(HeroPlaceholderNames[7]), "男主角7");
  EXPECT_EQ(Utf8(WoundNames[2]), "重创「骨折」");
  EXPECT_EQ(Utf8(BattleCommandLabels[28]), "『 人斩数 』");
  // Entries 0 and 29 are empty yet keep their places, so the labels after them stay at their
  // numbers. Entry 28 just before the second gap has a text.
  EXPECT_TRUE(BattleCommandLabels[0].empty());
  EXPECT_TRUE(BattleCommandLabels[29].empty());
  EXPECT_EQ(BattlegroundPictureNames[17], "Dota116");
  // The eight keys count from 1, so index 8 is the last one, while the picture names above count
  // from 0 and end at 17.
  EXPECT_EQ(HeroCommandKeys[8], "O");
}

// ---------------------------------------------------------------------------------------------
// Places, travel and escort.

TEST(TextTablesPlaces, LinesStartAndEndAtTheSameStation) {
  // The first station is repeated as the last stop, so a line closes on itself and a list of 10
  // entries has 9 steps between stops. The ports show it in the smallest form: three entries, out
  // to the other port and back.
  EXPECT_EQ(LineStopsCapitalHuashan[1], LineStopsCapitalHuashan[10]);
  EXPECT_EQ(Utf8(LineStopsCapitalHuashan[1]), "京 城 站");
  EXPECT_EQ(LineStopsReverse1[1], LineStopsReverse1[10]);
  EXPECT_EQ(LineStopsWestGaochang[1], LineStopsWestGaochang[12]);
  EXPECT_EQ(Utf8(LineStopsWestGaochang[7]), "扬州山洞站");
  EXPECT_EQ(LineStopsReverse2[1], LineStopsReverse2[12]);
  EXPECT_EQ(LineStopsPort1[1], LineStopsPort1[3]);
  EXPECT_EQ(Utf8(LineStopsPort1[2]), "艋舯港");
  EXPECT_EQ(LineStopsPort2[1], LineStopsPort2[3]);
  EXPECT_THROW(LineStopsPort2[4], RangeError);
}

TEST(TextTablesPlaces, RepeatedDestinationsStaySeparateEntries) {
  // The 24 texts are 3 sizes of 8 routes, at size * 8 + route. Routes 4 to 7 lead to the same
  // place and share one text in each size, but keep an entry each, so the index can be worked out
  // without a special case. Entry 20 below is size 2, route 4.
  for (int size = 0; size < 3; ++size) {
    for (int route = 4; route < 8; ++route) {
      EXPECT_EQ(EscortCartNames2[size * 8 + route], EscortCartNames2[size * 8 + 4]);
    }
  }
  EXPECT_EQ(Utf8(EscortCartNames2[20]), "到京城的镖车大队");
  EXPECT_EQ(Utf8(EscortCartNames[35]), "到华山山脚的镖车大队");
  EXPECT_EQ(Utf8(EscortCaravanNames[19]), "从衡山到华山的贵重镖车大队");
}

TEST(TextTablesPlaces, GivenEntriesKeepTheirSigns) {
  // The slots' range sign stands as given: the degree sign, GBK A1 E3.
  EXPECT_EQ(Utf8(SiegeTimeSlots[1]), "00:00°01:30");
  // The start time takes five bytes, two digits, a colon and two digits, so the sign is found at
  // bytes 5 and 6. It is a double-byte character, and the end time begins at byte 7.
  EXPECT_EQ(SiegeTimeSlots[5].substr(5, 2), "\xA1\xE3");
  EXPECT_EQ(Utf8(SceneNames[0]), "高昌");
  EXPECT_EQ(Utf8(WishLightTitles[4]), "亲情");  // its given bytes were BIG5 "親情"
  EXPECT_EQ(Utf8(SceneNames[7]), "武馆");
  EXPECT_EQ(Utf8(SceneNames[461]), "场景461");  // a stand-in text
  EXPECT_EQ(Utf8(MapNames[9]), "雪山");
  EXPECT_EQ(Utf8(StationNames[16]), "艋舯港");
  EXPECT_EQ(Utf8(PlaceKindNames[5]), "(不分类)");
  EXPECT_EQ(Utf8(SceneEntryRefusals[4]), "岱川币不足25万");
  EXPECT_EQ(Utf8(SceneBanNames[2]), "PK");
  EXPECT_EQ(Utf8(CityShortNames[6]), "大燕城");
  EXPECT_EQ(Utf8(TeleportDestinationNames[1]), "蝴蝶谷");
  EXPECT_EQ(Utf8(TeleportDestinationNames[3]), "崆峒");
  EXPECT_EQ(Utf8(CityNames[6]), "光明顶");
  EXPECT_EQ(Utf8(CityNames[8]), "五毒城");
  EXPECT_EQ(Utf8(StationNames[9]), "雁门马洞站");
  // The same station is stop 11 on this line and stop 2 on the one in the other direction: with 12
  // entries each, 13 - 11 = 2. The name has to be spelled the same in the station list and in both
  // lines.
  EXPECT_EQ(Utf8(LineStopsWestGaochang[11]), "雁门马洞站");
  EXPECT_EQ(Utf8(LineStopsReverse2[2]), "雁门马洞站");
}

TEST(TextTablesPlaces, PassengerAndSeasonLinesAreReadByRowAndColumn) {
  EXPECT_EQ(Utf8(PassengerLines.At(0, 0)), "我来自西夏");
  EXPECT_EQ(Utf8(PassengerLines.At(2, 4)), "麻烦你送我去京城");
  // The question mark in this cell is the full-width one, and the next cell has the ASCII one.
  // Both are kept as they stand, so the texts of a row cannot be built from one pattern with the
  // place name put in.
  EXPECT_EQ(Utf8(PassengerLines.At(4, 3)), "还有多久到衡山山脚？我有要紧事啊");
  EXPECT_EQ(Utf8(PassengerLines.At(4, 4)), "还有多久到京城?我有要紧事啊");
  EXPECT_EQ(Utf8(PassengerLines.At(5, 4)), "这么久没回去了，好想念我的故乡呀");
  EXPECT_THROW(PassengerLines.At(6, 0), RangeError);
  EXPECT_EQ(Utf8(SeasonLines.At(3, 3)), "冬季万物凋零，令人感叹人生的无奈、世道的无情呀");
  EXPECT_EQ(Utf8(FestivalLines[1]), "恭喜发财，新年快乐，祝你早日名扬岱川群侠世界");
}

TEST(TextTablesPlaces, VillageNamesMatchThePlotNames) {
  // Index 13 is left out because it names the pier, 码头, which is checked on its own below. The
  // other fifteen names must each begin the name of at least one plot.
  for (int v : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15}) {
    bool found = false;
    for (const ParcelTableEntry& p : EmptySpaces.Entries()) {
      // A plot name is the village name followed by a number, as in 百花村1号, so the beginning is
      // what has to match. A spelling changed in one table alone makes the search fail.
      found = found || p.name.starts_with(VillageNames[v]);
    }
    EXPECT_TRUE(found) << v;
  }
  EXPECT_EQ(Utf8(VillageNames[13]), "码头");
}

// ---------------------------------------------------------------------------------------------
// Chat, command menus, options and character.

TEST(TextTablesChat, SectNamesAreReadBySectCode) {
  // Codes 10 to 41 are read at code - 10, so 41 gives the last of the 32 names. The codes 52 and
  // 54 are further names for 38 and 40, which lie 14 lower: 52 - 14 - 10 = 28. The gap from 42 to
  // 51 is not filled, and both of its ends are refused.
  EXPECT_EQ(SectName(10), SectNames[0]);
  EXPECT_EQ(SectName(41), SectNames[31]);
  EXPECT_EQ(SectName(52), SectNames[28]);
  EXPECT_EQ(SectName(52), SectName(38));
  EXPECT_EQ(SectName(54), SectName(40));
  for (int code : {0, 9, 42, 51, 55, -1}) EXPECT_THROW(SectName(code), RangeError) << code;
}

TEST(TextTablesChat, LookAlikeChannelTablesStaySeparate) {
  EXPECT_EQ(Utf8(ChannelNames[7]), "客服中心");
  EXPECT_EQ(Utf8(ChannelNamesAuction[7]), "拍卖资讯");
  // The first seven names agree and only index 7 differs, customer service in one table and
  // auction news in the other. Merging the tables would lose one of the two texts.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(ChannelNames[i], ChannelNamesAuction[i]);
  EXPECT_EQ(Utf8(ChannelOnLabels[7]), "客服中心 开");
  EXPECT_EQ(Utf8(ChannelOffLabels[7]), "客服中心 关");
  EXPECT_EQ(Utf8(ChannelOnLabels12[1]), "天外飞仙 开");
  EXPECT_EQ(Utf8(ChannelOffLabels12[11]), "祈愿天灯 关");
  EXPECT_EQ(Utf8(ChannelNamesTable[1]), "桌频交谈");
}

TEST(TextTablesChat, OptionAndPictureTablesPairByIndex) {
  // The on and off labels of an option have the same index. For some options the pair names two
  // modes, here full screen and window, so the off label need not contain the word 关 and cannot be
  // derived from the on label.
  EXPECT_EQ(Utf8(OptionOnLabels[22]), "全萤幕模式");
  EXPECT_EQ(Utf8(OptionOffLabels[22]), "视窗模式");
  EXPECT_EQ(Utf8(OptionOnLabels[30]), "损益效果 图");
  EXPECT_EQ(Utf8(OptionOffLabels[30]), "损益效果 字");
  EXPECT_EQ(Utf8(OptionOnLabels[14]), "Q 宝交易 开");
  EXPECT_EQ(Utf8(OptionOffLabels[21]), "NPC 特技 关");
  // Commands that share a picture keep an entry each.
  EXPECT_EQ(SystemCommandPictures[16], "btn145");
  EXPECT_EQ(SystemCommandPictures[22], "btn145");
  EXPECT_EQ(SystemCommandPictures[8], SystemCommandPictures[23]);
  EXPECT_EQ(SystemCommandPictures[21], SystemCommandPictures[24]);
  EXPECT_EQ(SelfCommandPictures[7], SelfCommandPictures[9]);
  EXPECT_EQ(SelfCommandPictures[8], "btn156");
  EXPECT_EQ(ActionCommandPictures[30], "btn162");
  EXPECT_EQ(Utf8(ActionCommandNames[24]), "雇用脚夫(仆人)");
  EXPECT_EQ(SystemCommandPictures[14], "kbtn001");
}

TEST(TextTablesChat, EmptyTitlesAndOtherTrickyEntries) {
  // An empty title is a valid entry and does not throw, so a caller has to decide what to show for
  // a rank without one.
  EXPECT_TRUE(SectTitles1[4].empty());
  EXPECT_EQ(Utf8(SectTitles3[8]), "少祖");
  EXPECT_TRUE(SectTitles12[14].empty());
  EXPECT_EQ(Utf8(SectTitles13[7]), "摇光真人");
  // The 14 entries are two runs of seven ranks, 1 to 7 and 8 to 14, so index 9 is the second title
  // of the second run. With three titles in a run, 4 to 7 and 11 to 14 are empty, and the loop
  // below looks at the ends of both gaps.
  EXPECT_EQ(Utf8(SectTitles2[9]), "飘渺师姐");
  // Three titles a line: the ranks after the third have none.
  for (int rank : {4, 7, 11, 14}) EXPECT_TRUE(SectTitles2[rank].empty()) << rank;
  EXPECT_EQ(Utf8(SkillLimitErrors[12]), "你设定闪躲跳跃的级数不能大于自己的级数");
  // Skill 12 is written 跳跃, 踪跃 and 纵跃 in three tables. Each wording is pinned as it stands, so the
  // skill cannot be found in one table by searching for its name from another.
  EXPECT_EQ(Utf8(BasicSkillNames26[12]), "闪躲踪跃");
  EXPECT_EQ(Utf8(BasicSkillNames[12]), "闪躲纵跃");
  // The blank at the front belongs to the text; trimming it would change the sentence it is joined
  // to.
  EXPECT_EQ(Utf8(OpponentRatings[1]), " 简直就是不堪一击!");
  EXPECT_EQ(Utf8(SectRuleNames[1]), "PK 值");
  EXPECT_EQ(Utf8(AttributeNames[0]), "Max精");
  EXPECT_EQ(Utf8(SelfCommandNames[11]), "自宫");
  EXPECT_EQ(Utf8(EmoteSentences.At(0, 6)), "似乎对你非常的生气，你最好小心一点罗！");
  // 252 sentences are 28 rows of 9, both counted from 0, so row 28 and column 9 are the first ones
  // outside.
  EXPECT_THROW(EmoteSentences.At(28, 0), RangeError);
  EXPECT_THROW(EmoteSentences.At(0, 9), RangeError);
  EXPECT_EQ(Utf8(MercenaryStyleHelp[4]), "战斗从始至终都在防御...");
}

// ---------------------------------------------------------------------------------------------
// Events, contests and stories.

TEST(TextTablesEvents, RoadEventsAnswerForEventCodesAndChoicesOnly) {
  // Event codes start at 6 and choices at 1, while the grid starts at 0 in both directions. Event
  // 16 with choice 4 becomes row 10, column 3, the last of the 11 * 4 = 44 cells.
  auto choice = [](int eventCode, int choiceNumber) {
    return RoadEventChoices.At(eventCode - 6, choiceNumber - 1);
  };
  auto outcome = [](int eventCode, int choiceNumber) {
    return RoadEventOutcomes.At(eventCode - 6, choiceNumber - 1);
  };
  EXPECT_EQ(Utf8(RoadEventTexts[0]), "有位大胡子路人以不友善的眼神瞟你。");
  EXPECT_EQ(Utf8(choice(6, 4)), "莫名其妙的人真多，懒得理他。");
  EXPECT_EQ(Utf8(outcome(6, 3)), "两人瞪了一会儿，觉得无聊而作罢。(什么事都没发生)");
  EXPECT_EQ(Utf8(outcome(7, 1)), "接招闪躲失败，被有毒暗器所伤，中毒。");
  EXPECT_EQ(Utf8(choice(7, 2)), "试我身手吗？我接！");
  EXPECT_EQ(Utf8(choice(16, 4)), "该不会上面有毛毛虫吧，恶，才不要看。");
  EXPECT_EQ(Utf8(outcome(13, 1)), "主人很骄傲拍拍马屁股，一溜烟跑远了。(真臭屁.....)");
  EXPECT_EQ(Utf8(outcome(16, 4)), "只是被路人踩倒了。(什么事都没发生)");
  // The subtraction passes a bad code on unchecked, and the table refuses it: code 5 becomes row
  // -1 and code 17 row 11. In the same way choice 0 becomes column -1 and choice 5 column 4.
  EXPECT_THROW(choice(5, 1), RangeError);
  EXPECT_THROW(choice(17, 1), RangeError);
  EXPECT_THROW(outcome(6, 0), RangeError);
  EXPECT_THROW(outcome(6, 5), RangeError);
}

TEST(TextTablesEvents, TrickyGivenEntries) {
  EXPECT_EQ(RankBoardTitles[1], RankBoardTitles[2]);
  EXPECT_EQ(Utf8(RankBoardTitles[0]), "【武林风云榜】");
  // The blanks between the characters, and those at the end of some labels below, are part of the
  // texts. Trimming or collapsing them would change the width of the label on the screen.
  EXPECT_EQ(Utf8(TreasureBoxNames[1]), "日 光 宝 盒");
  EXPECT_EQ(Utf8(GunFieldLabels[4]), "剩余空间: ");
  EXPECT_EQ(Utf8(PlayTimeQueryMenu[1]), "查询离线自修剩余时间  ");
  EXPECT_EQ(Utf8(ConfessionFieldLabels[1]), "对象 ： ");
  EXPECT_EQ(Utf8(ConfessionFieldLabels[4]), " 的回覆：");
  EXPECT_EQ(Utf8(OfflineStudyLabels[3]), "※请选择一套武功");
  EXPECT_EQ(Utf8(QuizPointsMenu[0]), "1.「 查询答对题数与积分 」");
  EXPECT_EQ(Utf8(TopUpMenu[1]), "·ATM购点");
  EXPECT_EQ(TopUpMenu[1].substr(0, 2), "\xA1\xA4");  // the middle dot
  EXPECT_EQ(Utf8(TopUpNotes[3]), "3.点选购点时，网页视窗可能会盖过游戏画面。");
  EXPECT_FALSE(TopUpMenu[4].empty());
  EXPECT_FALSE(TopUpNotes[2].empty());
  EXPECT_EQ(MusicFileNames[3], "scene2");
  // An empty file name marks a title without a file of its own, so the name has to be tested
  // before it is used to open one.
  EXPECT_TRUE(MusicFileNames[6].empty());
  EXPECT_EQ(Utf8(TourneyHistoryQuery[0]), "查询历届成绩");
  // A table with one entry has only the index 0 and is checked like any other; 1 is not taken as
  // the first entry.
  EXPECT_THROW(TourneyHistoryQuery[1], RangeError);
  EXPECT_EQ(Utf8(HolyBeastNames[5]), "青龙圣兽");
  EXPECT_EQ(HolyBeastNames[5], HolyBeastNames[6]);
}

TEST(TextTablesEvents, PillTablesAreParallelWithTwoEmptyEnds) {
  // The three tables have 17 entries each, from 0 to 16, and share their index. The last two have
  // a text while the effect lasts but none for its start or end, so code that announces these
  // moments has to accept an empty text.
  for (int k = 15; k <= 16; ++k) {
    EXPECT_TRUE(PillStartTexts[k].empty()) << k;
    EXPECT_TRUE(PillEndTexts[k].empty()) << k;
    EXPECT_FALSE(PillActiveTexts[k].empty()) << k;
  }
  EXPECT_EQ(Utf8(PillActiveTexts[12]), "自修加倍丹(大)药效中...");
  EXPECT_EQ(Utf8(PillEndTexts[14]), "无极铠卷结束使用");
  EXPECT_EQ(Utf8(SeriesPillStartTexts[3]), "寒冰丹药效开始 冰防加200");
}

TEST(TextTablesEvents, GreetingCardsAreReadByCardAndLine) {
  EXPECT_EQ(Utf8(GreetingCardLines.At(1, 1)), "很高兴能与您在岱川中结下缘分");
  EXPECT_EQ(Utf8(GreetingCardLines.At(1, 4)), "学业进步 身体健康");
  EXPECT_EQ(Utf8(GreetingCardLines.At(2, 2)), "是否许下了对自己未来的期许");
  EXPECT_TRUE(GreetingCardLines.At(1, 3).empty());  // a blank line of the card
  EXPECT_EQ(Utf8(GreetingCardLines.At(5, 7)), "祝福您 平安幸福快乐顺心");
  // A card may use fewer than seven lines; the rest are empty and read without an error, so an
  // empty line does not mark the end of the table.
  EXPECT_TRUE(GreetingCardLines.At(6, 7).empty());
  EXPECT_THROW(GreetingCardLines.At(0, 1), RangeError);
  EXPECT_THROW(GreetingCardLines.At(6, 8), RangeError);
}

// Both the settings and the built addresses outlive a test. Clearing the settings alone would
// leave the addresses made from them in place, so the addresses are released as well.
class TopUpPageAddressesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ClearConstants();
    ReleaseTopUpPageAddresses();
  }
};

TEST_F(TopUpPageAddressesTest, PathsAreGivenAndHostsAreOurs) {
  ClearConstants();
  // The settings are cleared first, so the default hosts are used. Building has to come before the
  // read below, which would otherwise throw.
  BuildTopUpPageAddresses();
  const auto& pages = TopUpPageAddresses();
  EXPECT_EQ(pages[1], u"https://pay.example.invalid/atm/xvqfree/");
  EXPECT_EQ(pages[2], u"https://pay.example.invalid/atm/xvqfree/index-06.htm");
  EXPECT_EQ(pages[3], u"https://pay.example.invalid/atm/xvqfree/esun_atm4.asp");
  EXPECT_EQ(pages[4], u"https://card.example.invalid/agreement?gameid=ul");
  EXPECT_EQ(pages[5], u"https://www.example.invalid/");
  // Pages 5 and 6 lead to the same address but keep an entry each. The indices run from 1 to 6,
  // and 0 and 7 are refused.
  EXPECT_EQ(pages[6], pages[5]);
  EXPECT_THROW(pages[0], RangeError);
  EXPECT_THROW(pages[7], RangeError);
}

TEST_F(TopUpPageAddressesTest, HostsComeFromSettingsOnePerSite) {
  SetConstant("topup.bank_transfer_host", "bank.test:8443");
  SetConstant("topup.card_service_host", "cards.test");
  SetConstant("topup.home_host", "home.test");
  // The settings are read while the addresses are built, so they must be in place before this
  // call. Three hosts serve six pages: the bank host pages 1 to 3, the card host page 4 and the
  // home host pages 5 and 6. A port after the host is accepted, and the paths stay fixed.
  BuildTopUpPageAddresses();
  EXPECT_EQ(TopUpPageAddresses()[3], u"https://bank.test:8443/atm/xvqfree/esun_atm4.asp");
  EXPECT_EQ(TopUpPageAddresses()[4], u"https://cards.test/agreement?gameid=ul");
  EXPECT_EQ(TopUpPageAddresses()[6], u"https://home.test/");
}

TEST_F(TopUpPageAddressesTest, HostsThatCarryMoreThanAHostKeepTheDefault) {
  // A user name, a path, a query, an empty text, a colon without a port, a port with letters, a
  // leading hyphen and a blank. The fixed path is put right behind the host, so a question mark in
  // the host, for example, would turn that path into part of a query.
  for (const char* bad : {"user:secret@bank.test", "bank.test/evil", "bank.test?x=1", "",
                          "bank.test:", "bank.test:12ab", "-bank.test", "bank test"}) {
    SetConstant("topup.bank_transfer_host", bad);
    BuildTopUpPageAddresses();
    // A value that does not fit is dropped without an exception and the default host is used. The
    // addresses are built again in each turn, so each value is judged on its own.
    EXPECT_EQ(TopUpPageAddresses()[1], u"https://pay.example.invalid/atm/xvqfree/") << bad;
  }
}

TEST_F(TopUpPageAddressesTest, ReadingBeforeStartUpIsRefused) {
  // The release makes the test independent of what ran before it. Reading is then refused with
  // GameError, so forgetting to build the addresses shows at once and does not pass as an empty
  // list.
  ReleaseTopUpPageAddresses();
  EXPECT_THROW(TopUpPageAddresses(), GameError);
}

// ---------------------------------------------------------------------------------------------
// Game rooms, gambling and small games.

TEST(TextTablesGames, MiniGameListSkipsTenAndSeventeen) {
  // The numbers 10 and 17 are missing, so the distance between index and game number grows along
  // the list: index 0 to 8 is number - 1, 9 to 14 is number - 2, and 15 to 29 is number - 3. Entry
  // 18 is game 21 and entry 29 is game 32. Converting with one fixed distance would pick a wrong
  // game.
  EXPECT_EQ(Utf8(MiniGameNames[0]), " 1. 喝酒");
  EXPECT_EQ(Utf8(MiniGameNames[9]), "11. 气功打鱼");
  EXPECT_EQ(Utf8(MiniGameNames[15]), "18. 打穴");
  EXPECT_EQ(Utf8(MiniGameNames[18]), "21. 赌单双");  // its given bytes were BIG5 "賭單雙"
  EXPECT_EQ(Utf8(MiniGameNames[29]), "32. 找错误");
  // The three entries whose names are ours still carry their game numbers.
  EXPECT_EQ(Utf8(MiniGameNames[7]).substr(0, 4), " 8. ");
  EXPECT_EQ(Utf8(MiniGameNames[8]).substr(0, 4), " 9. ");
  EXPECT_EQ(Utf8(MiniGameNames[19]).substr(0, 4), "22. ");
  for (int i = 0; i <= 29; ++i) {
    EXPECT_EQ(Utf8(MiniGameNames[i]).find("10. "), std::string::npos);
    EXPECT_EQ(Utf8(MiniGameNames[i]).find("17. "), std::string::npos);
  }
}

TEST(TextTablesGames, FirstEntriesMeanNoChoiceOrNoResult) {
  // The results count from 1, and the first means nothing was won, so its text is empty. In the
  // poker tables the place without a suit or a special hand is index 0, and it does have a text.
  EXPECT_TRUE(LuckyDrawResults[1].empty());
  EXPECT_EQ(Utf8(LuckyDrawResults[4]), "头奖..");
  EXPECT_EQ(Utf8(PokerSuitNames[0]), "无");
  EXPECT_EQ(Utf8(PokerHandNames[0]), "随意");
}

TEST(TextTablesGames, VerseCharactersAreReadByLineAndPosition) {
  EXPECT_EQ(Utf8(SwordVerseCharacters.At(1, 1)), "夫");
  EXPECT_EQ(Utf8(SwordVerseCharacters.At(1, 5)), "示");
  EXPECT_NO_THROW(SwordVerseCharacters.At(20, 8));
  EXPECT_THROW(SwordVerseCharacters.At(0, 1), RangeError);
  EXPECT_THROW(SwordVerseCharacters.At(21, 1), RangeError);
  EXPECT_THROW(SwordVerseCharacters.At(1, 9), RangeError);
  EXPECT_THROW(SwordVerseCharacters.At(1, 0), RangeError);
}

TEST(TextTablesGames, SpacingAndFullWidthSignsSurvive) {
  EXPECT_EQ(Utf8(MahjongHandNames[0]), "庄  家    1台");
  // This entry ends in blanks where the entries around it have their points, so the blanks at the
  // end are part of the text and must not be trimmed.
  EXPECT_EQ(Utf8(MahjongHandNames[37]), "流  局       ");
  EXPECT_EQ(Utf8(MahjongHandNames[38]), "门  清    1台");
  EXPECT_EQ(Utf8(GuardianGodNames[2]), "水  神");
  // The 2 is the full-width digit, two bytes in GBK, so looking for the number with an ASCII digit
  // test would miss it.
  EXPECT_EQ(Utf8(GuardianGodEffects[5]), "合成物品变２倍");
  // The blanks between label and figure differ from the points table in the next line. Code that
  // takes a stake from the text would have to accept any run of blanks.
  EXPECT_EQ(Utf8(MahjongStakesCoins[0]), "底   5000 - 台  1000");
  EXPECT_EQ(Utf8(MahjongStakesPoints[3]), "底 100 - 台 20");
  EXPECT_EQ(Utf8(ChessMahjongHands[5]), "天    胡 2台");
  EXPECT_EQ(Utf8(BiteTexts[0]), " 遭 ");
  EXPECT_EQ(Utf8(ScoreBoardLabels[3]), "自 己:");
  EXPECT_EQ(Utf8(LottoPrizeNames[9]), "《vezx5》");
  EXPECT_EQ(Utf8(LottoRuleTexts[10]), "收集不限顺序、种类(可重复)四个字");
  // Rules 0 and 1 begin with the same words, and rule 0 asks for six more characters. Comparing
  // only the beginning would take one for the other, so both are compared in full.
  EXPECT_EQ(Utf8(LottoRuleTexts[0]), "收集乐透字14种各一个加不限顺序、种类(可重复)六个字");
  EXPECT_EQ(Utf8(LottoRuleTexts[1]), "收集乐透字14种各一个");
  EXPECT_EQ(Utf8(LottoCharacters[21]), "千");
  // The last two bytes are the printf conversion for one integer; the wording before it is not
  // checked. An entry shorter than two bytes would make the start wrap around and substr throw,
  // which also fails the test.
  EXPECT_EQ(ExchangeConditionFormats[0].substr(ExchangeConditionFormats[0].size() - 2), "%d");
  // The twelve blessings count from 1, so the last is read with 12 and not with 11.
  EXPECT_EQ(Utf8(ZodiacBlessings[12]), "『猪』事大吉");
  EXPECT_EQ(CardPictureNames[5], "Card_br3");
}

}  // namespace
}  // namespace xv
