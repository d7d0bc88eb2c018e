#include "features/travel/ods_cart_manager.h"

#include <string>

#include "core/single_instance.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "messages/family_common.h"
#include "world/scene/world_parts.h"

namespace xv {

using namespace xv::literals;

void TOds_CartManager::HandleCartReply(std::string_view body) {
  if (body.empty()) return;
  const auto sub = static_cast<std::uint8_t>(body[0]);
  switch (sub) {
    case 8: Notice("马车空位不足"_gbk); return;
    case 9:
      BoardingPending = false;
      Notice("上车失败"_gbk);
      return;
    case 10: Notice("下车失败"_gbk); return;
    case 11:
      if (body.size() < 2) return;
      if (body[1] == 1) Notice("买票成功"_gbk);
      if (body[1] == 2) Notice("买票失败"_gbk);
      return;
    default: break;
  }
  if (unbuiltLogged_ || sub == 0) return;
  unbuiltLogged_ = true;
  LogInfo("TOds_CartManager.HandleCartReply! the vehicles are not built yet (sub-code " + std::to_string(sub) + ")");
}

TOds_CartManager* CartManager() { return GlobalInstance<TOds_CartManager>::Get(); }

void RegisterTravelWorldParts() {
  SetWorldPartMaker(WorldPart::CartManager, {[](std::uint32_t) { GlobalInstance<TOds_CartManager>::Create(); },
                                             [] { GlobalInstance<TOds_CartManager>::Destroy(); }});
}

}  // namespace xv
