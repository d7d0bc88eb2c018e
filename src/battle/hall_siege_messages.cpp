#include "battle/hall_siege_messages.h"

#include "battle/battle_objects.h"
#include "battle/battle_ports.h"
#include "battle/gu_fight.h"
#include "core/body_cursor.h"
#include "messages/family_common.h"

namespace xv {
namespace {

constexpr std::uint8_t kSiegeSetUp = 72;

// 169/72: the owner byte, then (32-bit key, 32-bit hit points) records to the end; a record cut
// short ends the message.
void SiegeSetUp(Tqe_StageCtrl&, std::string_view body) {
  TGU_Fight* f = BattleState();
  if (f == nullptr) return;
  BodyCursor in(body);
  TakeHallObjects(*f, in.Byte());
  while (in.Remaining() > 0) {
    const auto key = static_cast<std::int32_t>(in.DWord());
    const auto hp = static_cast<std::int32_t>(in.DWord());
    const int index = FieldObjectSlotOf(key);
    FieldObject& o = f->FieldObjects[static_cast<std::size_t>(index)];
    if (o.Id != key) continue;
    o.Hp = hp;
    if (hp < 1) DestroyFieldObject(*f, index);
  }
  f->MarksDirty = 1;
}

}  // namespace

void RegisterHallSiegeEventSubCodes(SubCodeRouter& router) { router.Register(kSiegeSetUp, SiegeSetUp); }

}  // namespace xv
