// Recording windows for the tests of a feature that opens other features' windows through the
// window registry: every kind still without a maker gets one that records its opens. The wired
// game registers every kind its rows open, so it has none of these.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/window_registry.h"

namespace xv::test {

struct RecordedWindowOpen {
  RegisteredWindow which;
  std::int32_t a = 0, b = 0;
};

// Registers a recording maker for every kind from StudyArts on that has none yet.
void RegisterRecordingWindows();
// The opens recorded so far, oldest first (tests clear it between cases).
std::vector<RecordedWindowOpen>& RecordedWindowOpens();

}  // namespace xv::test
