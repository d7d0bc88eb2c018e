// The item effects running on the own character: 50 slots that the server's effect notices fill
// and empty, counted down once a second, and the play-time conditions an effect's item must meet
// before the inventory lets the player use it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/effect_table.h"

namespace xv {

class TEffectManager;

// One effect slot.
class TEffectOperator {
 public:
  explicit TEffectOperator(std::int32_t slotNumber = 0) : slotNumber_(slotNumber) {}

  void Clear();
  void Assign(std::int32_t effectId, std::uint8_t mode, const EffectRecord* record,
              const std::array<std::int32_t, 3>& values, const std::array<std::int32_t, 2>& extra,
              std::int64_t remainingMs);
  // Counts the remaining time down; at 0 or below the manager removes the effect.
  void Consume(TEffectManager& manager, std::int64_t ms);

  std::int32_t EffectId() const { return effectId_; }
  std::int32_t SlotNumber() const { return slotNumber_; }
  const EffectRecord* Record() const { return record_; }
  std::int64_t RemainingMs() const { return remainingMs_; }
  std::uint8_t Mode() const { return mode_; }
  const std::array<std::int32_t, 3>& Values() const { return values_; }
  const std::array<std::int32_t, 2>& Extra() const { return extra_; }
  bool Active() const { return active_; }

 private:
  std::int32_t slotNumber_ = 0;
  const EffectRecord* record_ = nullptr;
  std::int64_t remainingMs_ = 0;
  std::array<std::int32_t, 2> extra_{};
  std::int32_t effectId_ = 0;
  std::int32_t cleared_ = 0;
  std::uint8_t mode_ = 0;
  std::array<std::int32_t, 3> values_{};
  bool active_ = false;
};

// The condition kinds the client tests itself; the server applies every other kind.
inline constexpr std::int32_t kConditionPlayTimeAtLeast = 27;
inline constexpr std::int32_t kConditionPlayTimeAtMost = 28;

class TEffectManager {
 public:
  static constexpr int kSlots = 50;

  TEffectManager();

  void Reset();
  // The slot number the effect runs in; 0 for id 0 or when all 50 slots are taken. An effect
  // already running restarts in its own slot.
  int Add(std::int32_t effectId, std::uint8_t mode, const EffectRecord* record,
          const std::array<std::int32_t, 3>& values, const std::array<std::int32_t, 2>& extra,
          std::int64_t remainingMs);
  // Frees the slot of the effect; the count of slots in use stays (free slots may lie inside).
  bool Remove(std::int32_t effectId);
  TEffectOperator* FindById(std::int32_t effectId);
  TEffectOperator* FindByGroup(std::int32_t group);
  TEffectOperator* SlotAt(int slotNumber);
  int Count() const { return count_; }

  // Each world frame: once at least a second has passed, every running effect loses exactly
  // 1000 ms, however late the frame comes.
  void Tick();

  // False when a condition of the record's first list fails (a refused play-time condition
  // tells the player why); true for no record.
  bool CanUse(const EffectRecord* record);
  bool CheckCondition(const EffectPair& pair);
  void ShowConditionRefusal(std::int32_t kind, std::int32_t value);
  // The own character's effect flags take `value` when the kind's low byte has bit 1.
  void SetEffectFlags(std::int32_t kind, std::uint32_t value);
  bool HasEffectFlag(std::int32_t kind, int bit) const;

  // The local clock in milliseconds; tests set their own.
  std::function<std::int64_t()> Clock;

 private:
  std::array<TEffectOperator, kSlots> slots_;
  int count_ = 0;
  std::int64_t lastTick_ = 0;
};

// The one manager, created by the main window's start-up.
TEffectManager* EffectManager();
TEffectManager& CreateEffectManager();
void DestroyEffectManager();

// The play-time checks against the online time (message 51's value, in 1/48 hours).
bool PlayTimeAtLeast(std::int32_t hours);
bool PlayTimeAtMost(std::int32_t hours);

}  // namespace xv
