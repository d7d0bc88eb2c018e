/*
 * Applies attribute-effect messages to side-1 fighters. The two handlers with repeated records
 * read until the body is used up; the third takes a single fighter and amount. They all return
 * before reading when no battle is running, then look the fighter up by Id and ignore one they
 * don't find. For the fighter in slot 0 a change can also reach the command marks in EffectActive
 * and trigger the menu rebuild.
 */
#include "battle/attribute_weapon_effects.h"

#include <algorithm>

#include "battle/gu_fight.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "messages/family_common.h"

namespace xv {
namespace {

constexpr std::uint8_t kEffectsOn = 79, kGuardAmount = 81, kEffectsOff = 85;
// The own attribute flags are the availability marks of commands 30..33.
constexpr int kFirstAttributeCommand = 30;

// Side-1 fighters in use below the battle's fighter limit.
template <typename Fn>
Human* FirstFighterWhere(TGU_Fight& fight, Fn&& match) {
  // FighterCount may exceed side 1's array, so the limit is clamped to keep the index inside
  // Side1.
  const int limit = std::min<int>(fight.FighterCount, kSideSlots);
  for (int i = 0; i < limit; ++i) {
    Human& h = fight.Side1[static_cast<std::size_t>(i)];
    if (h.InUse && match(h)) return &h;
  }
  return nullptr;
}

void RebuildCommands(TGU_Fight& fight) {
  // The hook is empty until someone fills it, and calling an empty std::function would throw.
  if (const auto& rebuild = AttributeEffectCommandRebuild()) rebuild(fight);
}

int AttributeKindOf(std::uint8_t kind) {
  // Kinds start at 1 in the message. Checking before the subtraction keeps the result in 0..3;
  // kind 0 would otherwise index slot -1.
  if (kind < 1 || kind > 4) throw RangeError("attribute effect: kind outside 1..4");
  return kind - 1;
}

void EffectsOn(Tqe_StageCtrl&, std::string_view body) {
  TGU_Fight* fight = BattleState();
  if (fight == nullptr) return;
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const auto id = static_cast<std::int32_t>(in.DWord());
    const std::uint8_t kind = in.Byte();
    const std::uint16_t guardKind = in.Word();
    const auto amount = static_cast<std::int32_t>(in.DWord());
    const std::uint16_t third = in.Word();
    // All fields are read by now, so skipping an unknown fighter leaves the cursor at the next
    // record.
    const int k = AttributeKindOf(kind);
    Human* h = FirstFighterWhere(*fight, [id](const Human& f) { return f.Id == id; });
    if (h == nullptr) continue;
    h->AttributeEffects[static_cast<std::size_t>(k)] = 1;
    if (h == &fight->Side1[0]) {
      // The rebuild runs before the mark is set, so the mark ends as 1 whatever the rebuild does.
      // Kind 2 gives k = 1 and marks command 31.
      RebuildCommands(*fight);
      fight->EffectActive[static_cast<std::size_t>(kFirstAttributeCommand + k)] = 1;
    }
    if (kind == 3 || kind == 4) {
      h->GuardKind = guardKind;
      h->GuardAmount = amount;
      h->GuardThird = third;
    }
  }
}

void GuardAmount(Tqe_StageCtrl&, std::string_view body) {
  TGU_Fight* fight = BattleState();
  if (fight == nullptr) return;
  BodyCursor in(body);
  const auto number = static_cast<std::int32_t>(in.DWord());
  const auto amount = static_cast<std::int32_t>(in.DWord());
  Human* h = FirstFighterWhere(*fight, [number](const Human& f) { return f.Id == number; });
  if (h == nullptr) return;
  // A drop from 100 to 70 restarts the counter and records 30; a rise changes neither.
  if (amount < h->GuardAmount) {
    h->GuardCounter = 0;
    h->GuardDecrease = static_cast<std::int32_t>(static_cast<std::int64_t>(h->GuardAmount) - amount);
  }
  h->GuardAmount = amount;
}

void EffectsOff(Tqe_StageCtrl&, std::string_view body) {
  TGU_Fight* fight = BattleState();
  if (fight == nullptr) return;
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const auto id = static_cast<std::int32_t>(in.DWord());
    const int k = AttributeKindOf(in.Byte());
    const std::uint8_t mode = in.Byte();
    Human* h = FirstFighterWhere(*fight, [id](const Human& f) { return f.Id == id; });
    if (h == nullptr) continue;
    h->AttributeEffects[static_cast<std::size_t>(k)] = 0;
    if (mode == 1 && h == &fight->Side1[0]) {
      fight->EffectActive[static_cast<std::size_t>(kFirstAttributeCommand + k)] = 0;
      RebuildCommands(*fight);
    }
    if (mode == 2) {
      h->GuardKind = 0;
      h->GuardAmount = 0;
    }
  }
}

}  // namespace

bool OwnAttributeEffectRunning(const TGU_Fight& fight) {
  for (int k = 0; k < 4; ++k)
    if (fight.EffectActive[static_cast<std::size_t>(kFirstAttributeCommand + k)] != 0) return true;
  return false;
}

std::function<void(TGU_Fight& fight)>& AttributeEffectCommandRebuild() {
  static std::function<void(TGU_Fight&)> rebuild;
  return rebuild;
}

void RegisterAttributeEffectSubCodes(SubCodeRouter& router) {
  router.Register(kEffectsOn, EffectsOn);
  router.Register(kGuardAmount, GuardAmount);
  router.Register(kEffectsOff, EffectsOff);
}

}  // namespace xv
