// Constant texts of events and seasonal content: contests, rank boards, roadside events, story
// scenes, greetings, timed item effects, stored-value cards, the confession board, top-up pages.
#pragma once

#include <string>

#include "core/text_tables.h"

namespace xv {

// RoadEventTexts, RoadEventChoices and RoadEventOutcomes take row = event code - 6 and column =
// choice - 1. The pill tables (and the series pill tables) are parallel: entry k of each speaks
// of the same item.
extern const TextTable<0, 9> LevelStepNames;
extern const TextTable<0, 3> GunColumnLabels;
extern const TextTable<0, 4> GunFieldLabels;
extern const TextTable<0, 3> FoodTimerNotices;
extern const TextTable<0, 3> ItemUseMenu;
extern const TextTable<0, 10> RoadEventTexts;
extern const TextTable2D<0, 10, 0, 3> RoadEventChoices;
extern const TextTable2D<0, 10, 0, 3> RoadEventOutcomes;
extern const TextTable<0, 4> StoryScene1;
extern const TextTable<0, 6> StoryScene2;
extern const TextTable<0, 9> StoryScene3;
extern const TextTable<0, 8> StoryScene4;
extern const TextTable<0, 3> SeriesPillActiveTexts;
extern const TextTable<0, 3> SeriesPillStartTexts;
extern const TextTable<0, 3> SeriesPillEndTexts;
extern const TextTable<0, 1> PrizeColumnLabels;
extern const TextTable<0, 16> PillActiveTexts;
extern const TextTable<0, 16> PillStartTexts;
extern const TextTable<0, 16> PillEndTexts;
extern const TextTable<0, 1> TeamQueryMenu;
extern const TextTable<0, 1> WatchMenu;
extern const TextTable<0, 1> CareerMenu;
extern const TextTable<0, 1> QuizPointsMenu;
extern const TextTable<0, 4> SmithMenu;
extern const TextTable<0, 1> ClanBattleMenu;
extern const TextTable<0, 2> CampNames;
extern const TextTable<1, 3> HeroBoardQueryMenu;
extern const TextTable<1, 3> HeroBoardPrizeMenu;
extern const TextTable<1, 8> HolyBeastNames;
extern const TextTable<1, 2> TaskContinueMenu;
extern const TextTable<0, 3> TaskContinueLines;
extern const TextTable<1, 3> TreasureBoxNames;
extern const TextTable<1, 6> FightExperienceTiers;
extern const TextTable<0, 2> MapSizeNames;
extern const TextTable<0, 2> RankBoardTitles;
extern const TextTable<1, 5> RankQueryMenu;
extern const TextTable<1, 4> MonsterKindNames;
extern const TextTable<1, 3> SiegeEntryMenu3;
extern const TextTable<1, 2> SiegeEntryMenuRam;
extern const TextTable<1, 2> SiegeEntryMenuCrossbow;
extern const TextTable<0, 4> CardTradeColumns;
extern const TextTable<0, 3> CardTradeMenu;
extern const TextTable<1, 5> CardSaleReplies;
extern const TextTable<1, 2> CardCancelReplies;
extern const TextTable<1, 2> CardBuyReplies;
extern const TextTable<0, 1> CardFieldLabels;
extern const TextTable<1, 2> ExchangeConfirmMenu;
extern const TextTable<0, 2> PointItemColumns;
extern const TextTable2D<1, 6, 1, 7> GreetingCardLines;
extern const TextTable<0, 6> StoryScene5;
extern const TextTable<0, 8> StoryScene6;
extern const TextTable<0, 10> StoryScene7;
extern const TextTable<0, 7> StoryScene8;
extern const TextTable<0, 3> StoryScene9;
extern const TextTable<0, 2> StoryScene10;
extern const TextTable<0, 2> StoryScene11;
extern const TextTable<0, 3> StoryScene12;
extern const TextTable<0, 10> StoryScene13;
extern const TextTable<0, 1> StoryScene14;
extern const TextTable<0, 3> StoryScene15;
extern const TextTable<0, 3> StoryScene16;
extern const TextTable<0, 4> StoryScene17;
extern const TextTable<0, 5> StoryScene18;
extern const TextTable<0, 2> StoryScene19;
extern const TextTable<0, 3> StoryScene20;
extern const TextTable<0, 3> TourneyQueryMenu;
extern const TextTable<0, 0> TourneyHistoryQuery;
extern const TextTable<0, 19> TopTenBoardNames;
extern const TextTable<0, 52> LoveLetterLines;
extern const TextTable<0, 25> WishLightTitles;
extern const TextTable<0, 101> WishLightLines;
extern const TextTable<0, 6> MusicTitles;
extern const TextTable<0, 6> MusicFileNames;
extern const TextTable<0, 1> EffectStateLabels;
extern const TextTable<0, 3> OfflineStudyLabels;
extern const TextTable<1, 5> TopUpMenu;
extern const TextTable<0, 3> TopUpNotes;
extern const TextTable<1, 3> PlaceNames3;
extern const TextTable<0, 1> KillNoticeTitles;
extern const TextTable<0, 1> PlayTimeQueryMenu;
extern const TextTable<1, 2> TokenNames;
extern const TextTable<0, 3> StoryScene21;
extern const TextTable<0, 6> StoryScene22;
extern const TextTable<0, 4> ConfessionMenu;
extern const TextTable<0, 2> ConfessionErrors;
extern const TextTable<0, 0> ConfessionLetterTitle;
extern const TextTable<0, 0> ConfessionDeletePrompt;
extern const TextTable<0, 3> ConfessionReplies;
extern const TextTable<0, 1> ConfessionListTitles;
extern const TextTable<0, 2> ConfessionColumns;
extern const TextTable<0, 4> ConfessionFieldLabels;
extern const TextTable<0, 0> MoneyShortText;
extern const TextTable<0, 2> CheerPromptParts;
extern const TextTable<0, 0> ConfessionLetterTitle2;
extern const TextTable<0, 0> ConfessionDoneText;
extern const TextTable<0, 0> ConfessionEmptyText;
extern const TextTable<0, 0> ConfessionFullText;
extern const TextTable<1, 2> DeleteRoleMenu;
extern const TextTable<0, 2> LeaderTitles;
extern const TextTable<0, 6> PointEffectTexts;

// The addresses of the six top-up web pages, in UTF-16: 1 the folder of the bank-transfer
// top-up pages, 2 and 3 two pages in it, 4 the card-payment service's agreement page, 5 and 6
// the operator's home page. Each site's host comes from the constants configuration
// ("topup.bank_transfer_host", "topup.card_service_host", "topup.home_host"); a value that is
// not a plain host name (with an optional port) keeps the neutral default. Built by
// BuildTopUpPageAddresses at start-up (again after the configuration changed); reading them
// before that raises GameError.
const WideTextTable<1, 6>& TopUpPageAddresses();
void BuildTopUpPageAddresses();
void ReleaseTopUpPageAddresses();
// The host of the mobile payment site whose pages the payment QR codes name
// ("topup.qr_payment_host"; a value that is not a plain host keeps the neutral default).
std::string QrPaymentHost();

}  // namespace xv
