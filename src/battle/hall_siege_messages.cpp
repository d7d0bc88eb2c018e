#include "battle/hall_siege_messages.h"

#include "battle/battle_objects.h"
#include "battle/battle_ports.h"
#include "battle/gu_fight.h"
#include "core/body_cursor.h"
#include "messages/family_common.h"

namespace xv {
namespace {

constexpr std::uint8_t kSiegeSetUp = 72;
constexpr std::uint8_t kDestroyed = 2;
constexpr std::size_t kSetUpRecordBytes = 5;

bool SiegeHallNumber(std::int32_t n) { return (n >= 9601 && n <= 9613) || (n >= 9701 && n <= 9705); }

void DestroyObject(TGU_Fight& f, int index) {
  f.FieldObjects[static_cast<std::size_t>(index)].State = kDestroyed;
  OpenObjectArea(f, index);
  if (const auto& set = BattlePortSet().setObjectState) set(index, kDestroyed);
}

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
    if (hp < 1) DestroyObject(*f, index);
  }
  f->MarksDirty = 1;
}

}  // namespace

namespace battle_messages {

void FieldObjectsSetup(TGU_Fight& f, const BattleBody& body) {
  if (!SiegeHallNumber(f.BattleArg)) return;
  TakeHallObjects(f, body.Byte(1));
  const std::size_t records = body.Length() / kSetUpRecordBytes;
  for (std::size_t k = 0; k < records; ++k) {
    const std::size_t at = 2 + kSetUpRecordBytes * k;
    const std::int32_t id = body.DWordAt(at);
    const int index = FieldObjectSlotOf(id);
    FieldObject& o = f.FieldObjects[static_cast<std::size_t>(index)];
    if (o.Id != id) continue;
    o.Hp = body.Byte(at + 4);
    ShowObjectDamage(f, index);
    if (o.Hp < 1) DestroyObject(f, index);
  }
  f.MarksDirty = 1;
}

}  // namespace battle_messages

void RegisterHallSiegeEventSubCodes(SubCodeRouter& router) { router.Register(kSiegeSetUp, SiegeSetUp); }

}  // namespace xv
