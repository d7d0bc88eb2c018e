/*
 * Holds the single set of event ports; resetting empties every port at once.
 */
#include "messages/event_ports.h"

namespace xv {
namespace {

EventPorts& EventPortsSlot() {
  static EventPorts ports;
  return ports;
}

}  // namespace

EventPorts& EventPortSet() { return EventPortsSlot(); }
void ResetEventPorts() { EventPortsSlot() = EventPorts{}; }

}  // namespace xv
