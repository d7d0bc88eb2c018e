/*
 * Keeps one replaceable callback in a function-local static, built on first use, so even an early
 * query finds it empty.
 */
#include "core/battle_presence.h"

#include <utility>

namespace xv {
namespace {

std::function<bool()>& BattlePresenceHook() {
  static std::function<bool()> hook;
  return hook;
}

}  // namespace

bool BattleExists() {
  const auto& hook = BattlePresenceHook();
  return hook && hook();
}

void SetBattleExistsHook(std::function<bool()> hook) { BattlePresenceHook() = std::move(hook); }

}  // namespace xv
