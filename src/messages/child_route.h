// TChild_Route: the children's walking routes between villages and towns ("dat\ChildLine.dat",
// "dat\CityChild.dat"). Until the children's errands are built it holds no route.
#pragma once

namespace xv {

class TChild_Route {};

TChild_Route* ChildRoutes();
TChild_Route& CreateChildRoutes();
void DestroyChildRoutes();

}  // namespace xv
