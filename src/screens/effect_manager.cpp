/*
 * Keeps the running effects in a fixed array whose first count_ slots have been used, where effect
 * id 0 marks a free one. Add fills a slot, Tick makes each slot consume its time, and a slot that
 * runs out asks the manager to remove it by id. Since removal never lowers count_, slots keep
 * their numbers and the loops may clear them while running. The use conditions and effect flags
 * work on the stage control's values instead of the slots.
 */
#include "screens/effect_manager.h"

#include <algorithm>
#include <string>

#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/lf_time.h"
#include "core/single_instance.h"

namespace xv {
namespace {

constexpr std::int64_t kTickMs = 1000;
constexpr std::int32_t kUnitsPerHour = 48;
constexpr std::int32_t kFlagKindBit = 1;

// Without a stage control the online time is 0, so a minimum above 0 hours fails and a maximum of
// 0 or more holds.
std::int32_t OnlineTime() { return StageCtrl() ? StageCtrl()->HunterValue : 0; }

}  // namespace

// The slot number is left alone, as it belongs to the place in the array and not to the effect.
void TEffectOperator::Clear() {
  record_ = nullptr;
  remainingMs_ = 0;
  extra_ = {};
  effectId_ = 0;
  cleared_ = 0;
  mode_ = 0;
  values_ = {};
  active_ = false;
}

void TEffectOperator::Assign(std::int32_t effectId, std::uint8_t mode, const EffectRecord* record,
                             const std::array<std::int32_t, 3>& values,
                             const std::array<std::int32_t, 2>& extra, std::int64_t remainingMs) {
  effectId_ = effectId;
  mode_ = mode;
  // Without a record from the caller the table is asked by id. The result may still be null, so
  // users of Record() must test it, as FindByGroup does.
  record_ = record != nullptr ? record : (EffectTBManager ? EffectTBManager->FindEffect(effectId) : nullptr);
  values_ = values;
  extra_ = extra;
  remainingMs_ = remainingMs;
  active_ = true;
}

void TEffectOperator::Consume(TEffectManager& manager, std::int64_t ms) {
  if (effectId_ == 0) return;
  remainingMs_ -= ms;
  // Remove clears this very slot, so nothing may use its fields afterwards.
  if (remainingMs_ <= 0) manager.Remove(effectId_);
}

TEffectManager::TEffectManager() : Clock(LocalTimeMs) {
  for (int i = 0; i < kSlots; ++i) slots_[static_cast<std::size_t>(i)] = TEffectOperator(i + 1);
  Reset();
}

void TEffectManager::Reset() {
  count_ = 0;
  for (TEffectOperator& slot : slots_) slot.Clear();
}

// The running effect is looked for first, so an id never takes two slots; then a hole is reused,
// and only then does count_ grow. With ids 5, 7, 9 running, removing 7 and adding 11 gives slot 2
// and the count stays 3.
int TEffectManager::Add(std::int32_t effectId, std::uint8_t mode, const EffectRecord* record,
                        const std::array<std::int32_t, 3>& values,
                        const std::array<std::int32_t, 2>& extra, std::int64_t remainingMs) {
  if (effectId == 0) return 0;
  TEffectOperator* target = FindById(effectId);
  if (target == nullptr) {
    for (int i = 0; i < count_ && target == nullptr; ++i)
      if (slots_[static_cast<std::size_t>(i)].EffectId() == 0) target = &slots_[static_cast<std::size_t>(i)];
  }
  if (target == nullptr) {
    if (count_ >= kSlots) return 0;
    target = &slots_[static_cast<std::size_t>(count_++)];
  }
  target->Clear();
  target->Assign(effectId, mode, record, values, extra, remainingMs);
  return target->SlotNumber();
}

bool TEffectManager::Remove(std::int32_t effectId) {
  TEffectOperator* slot = effectId != 0 ? FindById(effectId) : nullptr;
  if (slot == nullptr) return false;
  slot->Clear();
  return true;
}

// Id 0 would match a freed slot, which is why Add and Remove turn it away before searching.
TEffectOperator* TEffectManager::FindById(std::int32_t effectId) {
  for (int i = 0; i < count_; ++i)
    if (slots_[static_cast<std::size_t>(i)].EffectId() == effectId) return &slots_[static_cast<std::size_t>(i)];
  return nullptr;
}

TEffectOperator* TEffectManager::FindByGroup(std::int32_t group) {
  for (int i = 0; i < count_; ++i) {
    TEffectOperator& slot = slots_[static_cast<std::size_t>(i)];
    if (slot.EffectId() != 0 && slot.Record() != nullptr && slot.Record()->group == group) return &slot;
  }
  return nullptr;
}

// Slot numbers start at 1 and reach to 50 whatever count_ is, so the slot returned may be free.
TEffectOperator* TEffectManager::SlotAt(int slotNumber) {
  if (slotNumber < 1 || slotNumber > kSlots) return nullptr;
  return &slots_[static_cast<std::size_t>(slotNumber - 1)];
}

void TEffectManager::Tick() {
  if (count_ <= 0) return;
  const std::int64_t now = Clock();
  if (now - lastTick_ < kTickMs) return;
  lastTick_ = now;
  for (int i = 0; i < count_; ++i) slots_[static_cast<std::size_t>(i)].Consume(*this, kTickMs);
}

bool TEffectManager::CanUse(const EffectRecord* record) {
  if (record == nullptr) return true;
  // The count comes from the record, so it is clamped to the size of the pair list before it
  // bounds the loop.
  const int pairs = std::clamp(record->pairCounts[0], 0, kEffectPairsPerList);
  for (int i = 0; i < pairs; ++i)
    if (!CheckCondition(record->pairs1[i])) return false;
  return true;
}

// Kind 0 always refuses, even with no value. For other kinds a value of 0 or less holds, and so
// does a kind the client does not test.
bool TEffectManager::CheckCondition(const EffectPair& pair) {
  if (pair.kind == 0) return false;
  if (pair.value <= 0) return true;
  bool holds = true;
  if (pair.kind == kConditionPlayTimeAtLeast) holds = PlayTimeAtLeast(pair.value);
  else if (pair.kind == kConditionPlayTimeAtMost) holds = PlayTimeAtMost(pair.value);
  if (!holds) ShowConditionRefusal(pair.kind, pair.value);
  return holds;
}

void TEffectManager::ShowConditionRefusal(std::int32_t kind, std::int32_t value) {
  const Bytes hours = std::to_string(value);
  if (kind == kConditionPlayTimeAtLeast) {
    AddStageNote(value > 0 ? Bytes("上线时间不足，需要"_gbk) + hours + Bytes("小时"_gbk) : Bytes("上线时间不足"_gbk));
  } else if (kind == kConditionPlayTimeAtMost) {
    AddStageNote(value > 0 ? Bytes("上线时间高于"_gbk) + hours + Bytes("小时,不可使用"_gbk) : Bytes("上线时间过高"_gbk));
  }
}

void TEffectManager::SetEffectFlags(std::int32_t kind, std::uint32_t value) {
  if ((kind & 0xFF & kFlagKindBit) != kFlagKindBit) return;
  if (Tqe_StageCtrl* ctrl = StageCtrl()) ctrl->Families.EffectFlags = value;
}

bool TEffectManager::HasEffectFlag(std::int32_t kind, int bit) const {
  if ((kind & kFlagKindBit) == 0 || bit < 0 || bit > 31 || StageCtrl() == nullptr) return false;
  return ((StageCtrl()->Families.EffectFlags >> bit) & 1u) != 0;
}

TEffectManager* EffectManager() { return GlobalInstance<TEffectManager>::Get(); }
TEffectManager& CreateEffectManager() { return GlobalInstance<TEffectManager>::Create(); }
void DestroyEffectManager() { GlobalInstance<TEffectManager>::Destroy(); }

// The hours are widened to 64 bits before multiplying, so large values cannot overflow. For 2
// hours the bound is 96: 95 fails here and 96 passes, while PlayTimeAtMost also accepts 96 and
// refuses 97.
bool PlayTimeAtLeast(std::int32_t hours) {
  return static_cast<std::int64_t>(OnlineTime()) >= static_cast<std::int64_t>(hours) * kUnitsPerHour;
}
bool PlayTimeAtMost(std::int32_t hours) {
  return static_cast<std::int64_t>(hours) * kUnitsPerHour >= static_cast<std::int64_t>(OnlineTime());
}

}  // namespace xv
