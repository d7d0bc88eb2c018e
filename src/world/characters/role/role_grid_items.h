// The item grids' view of the own character's item lists (and, once children exist, of the own
// child's), registered with the toolkit when the world's services are.
#pragma once

#include "ui/grid_item_source.h"

namespace xv {

GridItemSource& RoleGridItems();

}  // namespace xv
