// Arbitrary bodies of the organisation-hall message (180) with the hall editor of the handler
// fuzz world, kept across inputs: a body is handled or dropped, and nothing may read past it or
// place an object outside the tables. The first byte picks the hall map shown and whether the
// scene is the hall or its editor.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/single_instance.h"
#include "features/housing/hall_editor.h"
#include "features/housing/hall_messages.h"
#include "features/housing/housing_world.h"
#include "messages/handler_fuzz_world.h"
#include "messages/org_hall_message.h"
#include "support/fuzz_target.h"

namespace {

xv::Tqe_StageCtrl& HallWorld() {
  static const bool made = [] {
    xv::fuzz::HandlerWorld();
    xv::GlobalInstance<xv::TVex_KDraw>::Create();
    xv::RegisterOrgHallHandler();
    xv::RegisterHallRows(xv::OrgHallRouter());
    return true;
  }();
  (void)made;
  return *xv::StageCtrl();
}

}  // namespace

XV_FUZZ_TARGET(fuzz_org_hall_message) {
  if (size < 2) return 0;
  xv::Tqe_StageCtrl& ctrl = HallWorld();
  constexpr std::uint16_t kMaps[] = {9601, 9603, 9606, 9613, 9701, 1234};
  const std::uint16_t map = kMaps[(data[0] & 0x0F) % 6];
  xv::SceneCtrl()->SceneKind = (data[0] & 0x10) != 0 ? xv::kSceneZoneEditor : xv::kSceneZoneMap;
  xv::SceneCtrl()->MapId = map;
  xv::HallMap()->MapId = map;
  const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    xv::HandleOrgHallMessage(ctrl, body);
  } catch (const xv::GameError&) {
    // A refused body is the expected end of a bad message.
  }
  xv::ResetHallEditor();
  return 0;
}
