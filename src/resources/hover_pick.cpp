/*
 * Keeps a single receiver for the whole program, empty at first, and forwards hover targets once
 * one is set.
 */
#include "resources/hover_pick.h"

#include <utility>

namespace xv {
namespace {

HoverReceiver& Receiver() {
  static HoverReceiver receiver;
  return receiver;
}

}  // namespace

void SetHoverReceiver(HoverReceiver receiver) { Receiver() = std::move(receiver); }

void ReportHover(void* target) {
  if (Receiver()) Receiver()(target);
}

}  // namespace xv
