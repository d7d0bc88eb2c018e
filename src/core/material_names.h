// The four material names that the in-game assistant offers in its material choice list.
#pragma once

#include "core/text_tables.h"

namespace xv {

extern const TextTable<0, 3> MaterialNames;

}  // namespace xv
