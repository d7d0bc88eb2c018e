/*
 * Carries out the rows of message 190 that concern the own character's gear, sect and timed
 * states. RegisterOwnStatusRows puts them into the shared MiscFeatureRouter; rows that serve
 * several sub-codes get theirs through a small lambda. Broken gear of both kinds ends in
 * ReplaceWorn, which changes the role's slot, the bag and the figure's look together. Most rows
 * also tell the player with a notice.
 */
#include "messages/own_status_rows.h"

#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/item_key.h"
#include "world/mir_high_level_skill.h"
#include "messages/family_common.h"
#include "messages/misc_feature_message.h"
#include "messages/character_states.h"
#include "world/characters/qe_man.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kReveal = 18, kSectResult = 20, kSectSet = 21, kFirearm = 22, kKite = 23, kFirstBuff = 24,
                       kLastBuff = 29, kBread = 27, kWater = 28, kInlay = 50, kSectCleared = 52;
constexpr int kKiteSlot = 3, kFirearmSlot = 6;
constexpr std::uint8_t kWaitingState = 18;

struct StatusItem {
  std::uint16_t id = 0, value = 0;
  std::uint8_t sub = 0;
};

// Takes 5 bytes and moves the cursor on, so two calls in a row read the old item from bytes 0 to 4
// and the new one from 5 to 9.
StatusItem ReadStatusItem(BodyCursor& in) {
  StatusItem i;
  i.id = in.Word();
  i.value = in.Word();
  i.sub = in.Byte();
  return i;
}

// The broken item out of its equipment slot and the bag, the own figure's look cleared, then
// the successor (if any) worn and shown.
void ReplaceWorn(int slot, const StatusItem& old, const StatusItem& fresh, std::string_view broken) {
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  // Slots count from 1 but the array from 0: the firearm's slot 6 is Equipment[5]. The look and
  // slot-changed calls below take the number counted from 1.
  RoleEquipmentSlot& worn = role->Equipment[static_cast<std::size_t>(slot - 1)];
  worn.State = kWaitingState;
  role->TakeBackEquipped({old.id, old.value, old.sub});
  role->RemoveItem({old.id, old.value, old.sub}, ItemState::Ready);
  Tqe_Man* own = OwnMan();
  if (own != nullptr) own->ClearLook(slot);
  // Id 0 means there is no successor, and the broken notice is given in that case alone.
  if (fresh.id == 0) {
    Notice(broken);
  } else {
    // Overwrites the whole slot, so the waiting state set above does not outlast a replacement.
    worn = {fresh.id, fresh.value, fresh.sub, 0};
    // SetLook takes the sub-value before the value, the reverse of the order in the item and the
    // slot.
    if (own != nullptr) own->SetLook(slot, fresh.id, fresh.sub, fresh.value);
  }
  // Comes last in both cases, when the slot has its final content.
  RoleEquipmentSlotChanged(slot);
}

}  // namespace

void HandleNpcSectFlag(Tqe_StageCtrl&, std::uint8_t subCode, std::string_view body) {
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  if (subCode == kSectSet) role->LifetimeNpcSect = 1;
  if (subCode == kSectCleared) role->LifetimeNpcSect = 0;
  // 21 and 52 are done by now and need no body. A result row without its byte is ignored, not
  // refused, and a result other than 1 or 2 changes nothing.
  if (subCode != kSectResult || body.empty()) return;
  const auto result = static_cast<std::uint8_t>(body[0]);
  if (result == 1) {
    role->LifetimeNpcSect = 1;
    Notice("设定终身NPC门派成功"_gbk);
  }
  if (result == 2) Notice("设定终身NPC门派失败"_gbk);
}

void HandleFirearmChange(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body, CutField::LowBytes);
  const StatusItem old = ReadStatusItem(in);
  const StatusItem fresh = ReadStatusItem(in);
  ReplaceWorn(kFirearmSlot, old, fresh, "火枪已损坏"_gbk);
}

void HandleKiteChange(Tqe_StageCtrl&, std::string_view body) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  const RoleEquipmentSlot& worn = role->Equipment[static_cast<std::size_t>(kKiteSlot - 1)];
  // The message names just the new kite, so the old one is taken from the slot. It is copied,
  // because ReplaceWorn changes that slot while still using the old values.
  const StatusItem old{worn.ItemId, worn.Value, worn.SubValue};
  StatusItem fresh;
  // A lone 0 leaves `fresh` at its default id of 0, which ReplaceWorn treats as no successor.
  if (!(body.size() == 1 && body[0] == 0)) {
    BodyCursor in(body, CutField::LowBytes);
    fresh = ReadStatusItem(in);
  }
  ReplaceWorn(kKiteSlot, old, fresh, "风筝已损坏"_gbk);
}

void HandleBuffEnded(Tqe_StageCtrl&, std::uint8_t subCode, std::string_view) {
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  if (subCode == kBread) {
    Notice("法国面包饱食度时效已过"_gbk);
    if (skills != nullptr) skills->BreadFlag = 0;
    return;
  }
  if (subCode == kWater) {
    Notice("矿泉水饮水度时效已过"_gbk);
    if (skills != nullptr) skills->WaterFlag = 0;
    return;
  }
  // Reached by the sub-codes left over: 24, 25, 26 and 29. As with bread and water, the notice
  // appears even when there is no skill object to clear.
  if (skills != nullptr) skills->DoublingKind = 0;
  Notice("你的熟练度加倍加成状态 已经结束了"_gbk);
}

void HandleInlayResult(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body, CutField::LowBytes);
  const StatusItem item = ReadStatusItem(in);
  if (Tqe_Role* role = Role()) role->AddItem({item.id, item.value, item.sub}, ItemState::Ready);
  Notice("武防镶嵌成功"_gbk);
}

void RegisterOwnStatusRows() {
  SubCodeRouter& router = MiscFeatureRouter();
  router.Register(kReveal, [](Tqe_StageCtrl&, std::string_view) {
    if (const auto& reveal = CharacterStatePortSet().revealHiddenFighters) reveal();
  });
  for (const std::uint8_t sub : {kSectResult, kSectSet, kSectCleared})
    router.Register(sub, [sub](Tqe_StageCtrl& ctrl, std::string_view body) { HandleNpcSectFlag(ctrl, sub, body); });
  router.Register(kFirearm, HandleFirearmChange);
  router.Register(kKite, HandleKiteChange);
  // The range takes in bread (27) and water (28) as well; HandleBuffEnded tells them apart by the
  // captured sub-code.
  for (std::uint8_t sub = kFirstBuff; sub <= kLastBuff; ++sub)
    router.Register(sub, [sub](Tqe_StageCtrl& ctrl, std::string_view body) { HandleBuffEnded(ctrl, sub, body); });
  router.Register(kInlay, HandleInlayResult);
}

}  // namespace xv
