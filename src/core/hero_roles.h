// The 36 hero roles of the NPC team tournament: name, signature skill and preview figure by role
// number. The names and skills are our own placeholders until the licensed texts are supplied;
// client and test server both read them from here.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/text_tables.h"

namespace xv {

inline constexpr int kHeroRoles = 36;

extern const TextTable<1, kHeroRoles> HeroRoleNames;
extern const TextTable<1, kHeroRoles> HeroRoleSkills;
// The figure code drawn in the role choice's preview, by role number (index 0 unused).
extern const std::array<std::int32_t, kHeroRoles + 1> HeroFigureCodes;

// The disguise list's entries by kind 1..7 (none outside): the figures of kinds 1..4 and the
// three named townsmen of kind 5 are our own placeholder names, like the hero roles above.
std::span<const std::string_view> DisguiseEntryNames(int kind);

}  // namespace xv
