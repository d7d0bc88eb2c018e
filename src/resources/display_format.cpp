/*
 * Holds one process-wide flag, false until it is set.
 */
#include "resources/display_format.h"

namespace xv {
namespace {

bool& Flag() {
  static bool on = false;
  return on;
}

}  // namespace

bool Display555() { return Flag(); }
void SetDisplay555(bool on) { Flag() = on; }

}  // namespace xv
