// The art lists of the battle commands that take a martial art, rebuilt from the own role's
// equipped arts and the weapon in hand (TGU_Fight::RebuildSkillTables), and the small
// predicates the command availability reads.
#pragma once

#include "battle/gu_fight.h"
