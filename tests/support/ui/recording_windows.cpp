/*
 * Gives window kinds that have no maker a blank one, so that a feature can open them in a test.
 * Each such kind gets a maker and an open callback; the callback adds the kind and its two
 * arguments to one list that lives as long as the process, and logs them.
 */
#include "support/ui/recording_windows.h"

#include <memory>
#include <string>

#include "core/xv_log.h"
#include "ui/qe_form.h"

namespace xv::test {
namespace {

// A window for another feature's kind: it draws nothing and records how it was opened.
class RecordingWindow : public Tqe_Form {};

}  // namespace

std::vector<RecordedWindowOpen>& RecordedWindowOpens() {
  static std::vector<RecordedWindowOpen> opens;
  return opens;
}

void RegisterRecordingWindows() {
  for (std::size_t i = static_cast<std::size_t>(RegisteredWindow::StudyArts);
       i < static_cast<std::size_t>(RegisteredWindow::kCount); ++i) {
    const auto which = static_cast<RegisteredWindow>(i);
    // A kind that already has a maker keeps it, so windows registered earlier stay in place.
    if (WindowKindRegistered(which)) continue;
    RegisterWindowKind(which, {[] { return std::make_unique<RecordingWindow>(); },
                               [which](Tqe_GrBasic&, std::int32_t a, std::int32_t b) {
                                 RecordedWindowOpens().push_back({which, a, b});
                                 LogInfo("RegisteredWindow(" + std::to_string(static_cast<int>(which)) + ").Open(" +
                                         std::to_string(a) + ", " + std::to_string(b) + ")");
                               }});
  }
}

}  // namespace xv::test
