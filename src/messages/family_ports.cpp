/*
 * Keeps the one shared set of ports in a function-local static, built on first use, and answers
 * null or 0, or does nothing, when a port is empty.
 */
#include "messages/family_ports.h"

namespace xv {
namespace {

FamilyPorts& PortsSlot() {
  static FamilyPorts ports;
  return ports;
}

}  // namespace

FamilyPorts& Ports() { return PortsSlot(); }
void ResetFamilyPorts() { PortsSlot() = FamilyPorts{}; }

BattleActivityView* RunningBattle() { return Ports().battle ? Ports().battle() : nullptr; }
void BattleViewChanged(const BattleActivityView& view) {
  if (Ports().battleChanged) Ports().battleChanged(view);
}
std::uint32_t FamilyNowMs() { return Ports().nowMs ? Ports().nowMs() : 0; }

}  // namespace xv
