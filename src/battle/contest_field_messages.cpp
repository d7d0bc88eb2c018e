#include "battle/contest_field_messages.h"

#include <string>

#include "battle/battle_objects.h"
#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "messages/family_common.h"

namespace xv {
namespace {

constexpr std::uint8_t kScores = 32, kSiegeDamage = 73, kItemPlaced = 48, kItemTaken = 49;

// The scores are the battle-mode controller's, drawn while a battle runs; negative ones end the
// message.
void Scores(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto first = static_cast<std::int32_t>(in.DWord());
  const auto second = static_cast<std::int32_t>(in.DWord());
  if (first < 0 || second < 0) throw RangeError("message 169/32: negative score");
  TGU& ctrl = BattleCtrl();
  ctrl.ScoreA = first;
  ctrl.ScoreB = second;
}

// (32-bit key, 32-bit hit points) records: the object of the key takes the hit points. Traps
// (46001..46999) shake and are never destroyed; another object at 0 falls, a gate (45006, 45007)
// lowering the standing count. Keys of no object are skipped; a key beyond the table or a cut
// record ends the message.
void SiegeDamage(Tqe_StageCtrl&, std::string_view body) {
  TGU_Fight* f = BattleState();
  if (f == nullptr) return;
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const auto key = static_cast<std::int32_t>(in.DWord());
    const auto hp = static_cast<std::int32_t>(in.DWord());
    const int index = FieldObjectSlotOf(key);
    FieldObject& o = f->FieldObjects[static_cast<std::size_t>(index)];
    if (o.InUse == 0 || o.Id != key) continue;
    o.Hp = hp;
    if (IsTrapKind(o.Kind)) {
      o.ShakeFrames = 0;
      if (const auto& shake = BattlePortSet().setZoneShakeFrame) shake(index, 0);
      o.Shake = 2;
      continue;
    }
    if (hp >= 1) continue;
    if ((o.Kind == 45006 || o.Kind == 45007) && f->SacredCount > 0) --f->SacredCount;
    DestroyFieldObject(*f, index);
    f->MarksDirty = 1;
  }
}

// An item lying on the field takes the first free of the ten slots (none free: nothing); a taken
// one empties the first slot of its cell.
void ItemPlaced(Tqe_StageCtrl&, std::string_view body) {
  TGU_Fight* f = BattleState();
  if (f == nullptr) return;
  BodyCursor in(body);
  const std::uint8_t col = in.Byte();
  const std::uint8_t row = in.Byte();
  const std::uint16_t item = in.Word();
  for (TGU_Fight::PrizeCell& cell : f->PrizeCells)
    if (cell.Item == 0) {
      cell = {col, row, item};
      return;
    }
}

void ItemTaken(Tqe_StageCtrl&, std::string_view body) {
  TGU_Fight* f = BattleState();
  if (f == nullptr) return;
  BodyCursor in(body);
  const std::uint8_t col = in.Byte();
  const std::uint8_t row = in.Byte();
  for (TGU_Fight::PrizeCell& cell : f->PrizeCells)
    if (cell.Col == col && cell.Row == row) {
      cell = {};
      return;
    }
}

}  // namespace

void RegisterContestFieldSubCodes(SubCodeRouter& router) {
  router.Register(kScores, Scores);
  router.Register(kSiegeDamage, SiegeDamage);
  router.Register(kItemPlaced, ItemPlaced);
  router.Register(kItemTaken, ItemTaken);
}

}  // namespace xv
