#include "features/travel/ods_cart_manager.h"

#include "core/single_instance.h"
#include "world/scene/world_parts.h"

namespace xv {

TOds_CartManager* CartManager() { return GlobalInstance<TOds_CartManager>::Get(); }

void RegisterTravelWorldParts() {
  SetWorldPartMaker(WorldPart::CartManager, {[](std::uint32_t) { GlobalInstance<TOds_CartManager>::Create(); },
                                             [] { GlobalInstance<TOds_CartManager>::Destroy(); }});
}

}  // namespace xv
