// The life-skill items that the inventory and the hot-key bar use alike: the camp fire, the roast
// meat, the pumpkin and the peace tree put the game cursor into a placing mode; the poison grid,
// the little ghost and the faction's medicine list open their windows. Each shows its own
// refusals on the notice line and answers whether it went ahead.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/qe_cursor.h"

namespace xv::life_skill_steps {

// The file into the cursor slot, the cursor switched to it and the next world click armed with
// `action` (none: the cursor's own handling of the kind). An unset named answer is logged.
Tqe_Cursor* ArmToolCursor(std::int32_t slot, std::string_view file, const ArmedAction& action,
                          std::string_view answer = {});

// No fire here: outside scene kind 0, or on a cart or a ship (its notice shown).
bool FireRefused();
// 45028: the camp fire's spot; refused outside scene kind 0, on a cart or a ship, or while a
// camp fire of the own character stands.
bool ArmCampfire();
// 45029: the roast meat's spot (the fire it goes on).
bool ArmRoast();
// 44232 (pumpkin) and 44234 (peace tree): farming 5 and an organisation needed, one of each at a
// time; the command menu remembers the item.
bool ArmPlanting(std::uint16_t id);
// 45016: the item grid in its poison layout, made and shown once (basic poison 20 needed).
bool OpenPoisonGrid();
// 45030 outside a battle: the ghost window shows its stage items, or (missing or not named yet)
// it is made and its name is asked (basic poison 20 needed).
bool TendGhost();
// 58099: faction 19's medicine list (basic medicine 80 needed).
bool OpenFactionMedicineList();

}  // namespace xv::life_skill_steps
