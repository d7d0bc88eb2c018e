#include "features/travel/ods_cart_manager.h"

#include <string>

#include "core/single_instance.h"
#include "core/xv_log.h"
#include "world/scene/world_parts.h"

namespace xv {

void TOds_CartManager::HandleCartReply(std::string_view body) {
  if (unbuiltLogged_ || body.empty()) return;
  unbuiltLogged_ = true;
  LogInfo("TOds_CartManager.HandleCartReply! the carts are not built yet (sub-code " +
          std::to_string(static_cast<std::uint8_t>(body[0])) + ")");
}

TOds_CartManager* CartManager() { return GlobalInstance<TOds_CartManager>::Get(); }

void RegisterTravelWorldParts() {
  SetWorldPartMaker(WorldPart::CartManager, {[](std::uint32_t) { GlobalInstance<TOds_CartManager>::Create(); },
                                             [] { GlobalInstance<TOds_CartManager>::Destroy(); }});
}

}  // namespace xv
