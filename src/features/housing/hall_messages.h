// Message 180's rows of the organisation hall's building: the building start and its result
// (5, 6), the cabinet's contents and access (7, 9) and the hall's layout (8), added to the
// family's table (OrgHallRouter) at start-up.
#pragma once

namespace xv {

class SubCodeRouter;

void RegisterHallRows(SubCodeRouter& router);

}  // namespace xv
