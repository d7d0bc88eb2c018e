/*
 * Looks up a man on the map by the body's id, marks his activity as shown and makes him load his
 * kung-fu pictures; registration binds this to kBurstSubCode.
 */
#include "messages/kongfu_burst.h"

#include "core/body_cursor.h"
#include "messages/family_common.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"

namespace xv {

void ShowManAura(Tqe_StageCtrl&, std::string_view body) {
  const auto id = static_cast<std::int32_t>(BodyCursor(body).DWord());
  if (Tqe_Man* man = WorldManOfId(id)) {
    man->ActivityShown = 1;
    man->LoadKongFuPictures();
  }
}

void RegisterBurstSubCode(SubCodeRouter& router) { router.Register(kBurstSubCode, ShowManAura); }

}  // namespace xv
