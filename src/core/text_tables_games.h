// Constant texts of the games inside the game: board and card games, mahjong, lotteries and
// lucky draws, the shark race, the verse typing contest, guardian gods and the mini-game list.
#pragma once

#include "core/text_tables.h"

namespace xv {

// The stake tables in game coins and in amusement coins hold the same four levels at the same
// index; the coin names are those of CoinNames.
extern const TextTable<0, 29> MiniGameNames;
extern const TextTable<0, 1> DrawOfferReplies;
extern const TextTable<0, 7> BoardGameEndTexts;
extern const TextTable<0, 3> LotteryPrizeNames;
extern const TextTable<1, 4> LuckyDrawResults;
extern const TextTable<0, 3> VerseTimeLimits;
extern const TextTable2D<1, 20, 1, 8> SwordVerseCharacters;
extern const TextTable<0, 2> AllianceNames;
extern const TextTable<0, 3> TeamMenu;
extern const TextTable<1, 6> GuardianGodNames;
extern const TextTable<0, 5> GuardianGodEffects;
extern const TextTable<0, 38> MahjongHandNames;
extern const TextTable<1, 2> MazeItemNamesA;
extern const TextTable<1, 2> MazeItemNamesB;
extern const TextTable<0, 5> AcupointNames;
extern const TextTable<0, 21> LottoCharacters;
extern const TextTable<0, 18> LottoPrizeNames;
extern const TextTable<0, 18> LottoRuleTexts;
extern const TextTable<0, 5> LottoExchangeMenu;
extern const TextTable<0, 3> MahjongStakesCoins;
extern const TextTable<0, 6> ChessMahjongHands;
extern const TextTable<1, 8> TableTaunts;
extern const TextTable<0, 3> MahjongStakesPoints;
extern const TextTable<0, 3> CardStakesCoins;
extern const TextTable<0, 3> CardStakesPoints;
extern const TextTable<0, 1> CardsLeftWords;
extern const TextTable<0, 6> PokerHandNames;
extern const TextTable<0, 4> PokerSuitNames;
extern const TextTable<0, 6> SharkStatLabels;
extern const TextTable<0, 1> GameResultNames;
extern const TextTable<0, 1> ScoreWords;
extern const TextTable<0, 3> RoomColumnLabels;
extern const TextTable<0, 2> CoinChoiceItems;
extern const TextTable<0, 2> SharkPillMenu;
extern const TextTable<1, 6> SharkFeedRefusals;
extern const TextTable<0, 1> RaceStatusLabels;
extern const TextTable<0, 1> BiteTexts;
extern const TextTable<0, 4> ScoreBoardLabels;
extern const TextTable<1, 12> ZodiacBlessings;
extern const TextTable<0, 1> ZodiacGuessWords;
extern const TextTable<1, 23> CardAttributeNames;
extern const TextTable<0, 11> CardPictureNames;
extern const TextTable<0, 6> ExchangeClassNames;
extern const TextTable<0, 4> ExchangeConditionFormats;
extern const TextTable<0, 2> ExchangeReplies;

}  // namespace xv
