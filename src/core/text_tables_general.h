// The general constant text tables shared by many windows: signs, numerals, letters, slot and
// resistance names, attribute labels, coin and time words, and small word pairs.
#pragma once

#include "core/text_tables.h"

namespace xv {

extern const TextTable<0, 21> FullWidthSigns;
extern const TextTable<1, 3> SeriesNames;
extern const TextTable<1, 10> ChineseNumerals;
extern const TextTable<1, 10> ChineseNumerals2;
extern const TextTable<0, 11> EarthlyBranches;
extern const TextTable<97, 122> UpperLetterTable;
extern const TextTable<1, 9> EquipSlotNames;
extern const TextTable<1, 5> ResistanceNames;
extern const TextTable<1, 7> AttributeLabels;
extern const TextTable<1, 10> PercentSteps;
extern const TextTable<1, 2> CoinNames;
extern const TextTable<0, 4> TimeUnitWords;
extern const TextTable<0, 1> WinLossWords;
extern const TextTable<0, 1> TableWords;
extern const TextTable<0, 1> RankWords;
extern const TextTable<0, 1> GainWords;
extern const TextTable<0, 1> SetReplies;

}  // namespace xv
