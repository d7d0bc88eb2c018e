// The prize windows' data files from arbitrary bytes: the first byte picks the file (the
// exchange recipes, the card sets, the set bonuses), the rest is its content. A file is read
// whole or refused; nothing reads past it and every kept value lies in its range.
#include <cstdint>
#include <string_view>

#include "features/prizes/card_system.h"
#include "features/prizes/item_exchange.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_prize_files) {
  if (size < 1) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0:
      if (const auto recipes = xv::ParseExchangeRecipes(bytes))
        if (4 + recipes->size() * xv::kExchangeRecordSize > bytes.size()) __builtin_trap();
      break;
    case 1:
      if (const auto sets = xv::ParseCardSets(bytes))
        for (const xv::CardSet& s : *sets)
          if (s.reward3 < 0 || s.name.size() > 20 || s.description.size() > 160) __builtin_trap();
      break;
    default:
      if (const auto bonuses = xv::ParseCardBonuses(bytes))
        for (const xv::CardBonus& b : *bonuses) {
          if (b.attribute1 < 1 || b.attribute1 > 23 || b.attribute2 > 23) __builtin_trap();
          (void)xv::CardBonusRowText(b);
        }
      break;
  }
  return 0;
}
