#include "features/rooms/vex_work.h"

#include "core/single_instance.h"
#include "world/scene/world_parts.h"

namespace xv {

TVex_Work* WorkAreas() { return GlobalInstance<TVex_Work>::Get(); }

void RegisterRoomsWorldParts() {
  SetWorldPartMaker(WorldPart::WorkAreas, {[](std::uint32_t) { GlobalInstance<TVex_Work>::Create(); },
                                           [] { GlobalInstance<TVex_Work>::Destroy(); }});
}

}  // namespace xv
