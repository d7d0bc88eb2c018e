#include "messages/child_route.h"

#include "core/single_instance.h"

namespace xv {

TChild_Route* ChildRoutes() { return GlobalInstance<TChild_Route>::Get(); }
TChild_Route& CreateChildRoutes() { return GlobalInstance<TChild_Route>::Create(); }
void DestroyChildRoutes() { GlobalInstance<TChild_Route>::Destroy(); }

}  // namespace xv
