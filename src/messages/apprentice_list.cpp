/*
 * Replaces the own character's apprentice slots with the id and name records of message 185
 * sub-code 26.
 */
#include "messages/apprentice_list.h"

#include "core/body_cursor.h"
#include "core/errors.h"
#include "messages/family_common.h"
#include "messages/service_message.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"

namespace xv {
constexpr std::uint8_t kApprenticeListSubCode = 26;

void HandleApprenticeList(Tqe_StageCtrl&, std::string_view body) {
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  // Clearing comes first, so a shorter list leaves no old apprentices behind.
  role->Apprentices = {};
  BodyCursor in(body, CutField::LowBytes);
  for (std::size_t slot = 0; in.Remaining() > 0 && slot < role->Apprentices.size(); ++slot) {
    const auto id = static_cast<std::int32_t>(in.DWord());
    // The throw leaves the slots filled so far in place and the later ones empty, since each
    // record is stored as soon as it is read.
    if (id < 0) throw RangeError("negative apprentice id");
    const std::string_view name = in.Bytes(in.Byte());
    role->Apprentices[slot] = {id, Bytes(name.substr(0, Tqe_Player::kNameRoom))};
  }
}

void RegisterApprenticeList() { ServiceRouter185().Register(kApprenticeListSubCode, HandleApprenticeList); }

}  // namespace xv
