// The work answers (71, 95, 100..105, 108, 109) on any body: the first byte picks the message, the
// rest is its body; a body cut short inside a field ends with RangeError, nothing else escapes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/errors.h"
#include "core/single_instance.h"
#include "features/rooms/vex_work.h"
#include "features/rooms/work_messages.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_work_bodies) {
  if (size == 0) return 0;
  using Handler = void (*)(std::string_view);
  constexpr std::array<Handler, 9> kHandlers{xv::HandleWorkItem,   xv::HandleRest,       xv::HandleGatherResult,
                                             xv::HandleSpotStates, xv::HandleSowing,     xv::HandlePlotStages,
                                             xv::HandleToolWear,   xv::HandlePlotList,   xv::HandleSpotGroups};
  const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
  xv::GlobalInstance<xv::TVex_Work>::Create();
  try {
    kHandlers[data[0] % kHandlers.size()](body);
    (void)xv::FormatLifeSkillLabel(body);
  } catch (const xv::RangeError&) {
  }
  xv::GlobalInstance<xv::TVex_Work>::Destroy();
  return 0;
}
