/*
 * Finds the slot by position in a fixed table; the range test must come before the lookup, which
 * uses the id's offset as index.
 */
#include "core/special_art_slots.h"

namespace xv {

std::optional<int> SpecialArtWeaponSlot(std::int32_t artId) {
  constexpr std::int32_t kFirstSpecialArt = 5500, kLastSpecialArt = 5529;
  // Arts 5500..5529 in order; -1 has no slot of its own.
  static constexpr int kSpecialArtSlots[30] = {11, 2, 11, 2, 11, 2, -1, 0, 11, 3, 4, 11, 2, 11, 2,
                                               11, 2, 0, 11, 3, 4, 4, 1, 11, 11, 11, 2, 11, 3, 11};
  if (artId < kFirstSpecialArt || artId > kLastSpecialArt) return std::nullopt;
  // Art 5507 has offset 7 and slot 0, a valid answer, so only negative entries mean none.
  const int slot = kSpecialArtSlots[artId - kFirstSpecialArt];
  if (slot < 0) return std::nullopt;
  return slot;
}

}  // namespace xv
