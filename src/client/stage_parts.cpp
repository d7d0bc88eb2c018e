/*
 * Keeps the build and leave steps registered for each stage part and runs them, forwards on entry
 * and backwards on leaving, and holds the one set of world hooks.
 */
#include "client/stage_parts.h"

#include <exception>
#include <map>
#include <string>
#include <vector>

#include "core/xv_log.h"

namespace xv {
namespace {

std::map<StagePart, std::vector<StagePartSteps>>& Parts() {
  static std::map<StagePart, std::vector<StagePartSteps>> parts;
  return parts;
}

}  // namespace

void RegisterStagePart(StagePart part, StagePartSteps steps) { Parts()[part].push_back(std::move(steps)); }

void ClearStageParts() { Parts().clear(); }

// A part without registrations is skipped. A build step must not register for its own part, since
// that may move the list being walked.
void BuildStagePart(Tqe_StageCtrl& ctrl, StagePart part) {
  auto it = Parts().find(part);
  if (it == Parts().end()) return;
  for (const StagePartSteps& steps : it->second)
    if (steps.build) steps.build(ctrl);
}

void LeaveStageParts(Tqe_StageCtrl& ctrl, std::span<const StagePart> parts) {
  // Backwards, so that what was built last is freed before the things it may rest on.
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    auto it = Parts().find(*part);
    if (it == Parts().end()) continue;
    for (auto steps = it->second.rbegin(); steps != it->second.rend(); ++steps) {
      if (!steps->leave) continue;
      try {
        steps->leave(ctrl);
      } catch (const std::exception& e) {
        LogError(std::string("leaving a stage: ") + e.what());
      }
    }
  }
}

// Returns the shared object itself, so layers set their hooks by assigning to its fields.
StageWorldHooks& StageWorld() {
  static StageWorldHooks hooks;
  return hooks;
}

void ResetStageWorldHooks() { StageWorld() = {}; }

}  // namespace xv
