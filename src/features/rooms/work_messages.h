// The server's answers about gathering, farming and the overnight rest (71, 95, 100..103, 105,
// 108, 109), handed to the work object, and the life-skill label. Only whole records are read;
// a body cut short inside a fixed field ends its handling (RangeError).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

void HandleWorkItem(std::string_view body);      // 71
void HandleRest(std::string_view body);          // 95
void HandleGatherResult(std::string_view body);  // 100
void HandleSpotStates(std::string_view body);    // 101
void HandleSowing(std::string_view body);        // 102
void HandlePlotStages(std::string_view body);    // 103
void HandleToolWear(std::string_view body);      // 105
void HandlePlotList(std::string_view body);      // 108
void HandleSpotGroups(std::string_view body);    // 109

// The label of an 8-byte life-skill record (kind, profession, level u16, experience u32).
Bytes FormatLifeSkillLabel(std::string_view record);

// What the handlers reach outside the work object; unset links do nothing or answer no.
struct WorkMessageLinks {
  std::function<void()> finishEffect;
  // The rest: its start time, the rest cursor (slot 15, kind 15, target mode), target mode left,
  // the chat input focused while the control bar shows.
  std::function<void()> beginRest;
  std::function<void()> endRest;
  std::function<std::int32_t()> cursorKind;
  std::function<void(std::int32_t kind)> setCursorKind;
  std::function<std::int32_t()> cursorWorkMode;
  std::function<void()> refreshToolHotKey;
  std::function<std::uint8_t()> autoWorkMode;
  std::function<bool(int mode)> startAutoWork;
  std::function<void(bool nextTool)> continueAutoWork;
  // The assistant's automatic synthesis counts a failure.
  std::function<void()> synthesisFailed;
  // The tool cursor: its held hot-key slot (255 none), cancelling its action, its own automatic
  // work and the repeated gathering step.
  std::function<std::uint8_t()> cursorHeldSlot;
  std::function<void()> cancelCursorAction;
  std::function<bool()> cursorAutoWork;
  std::function<bool()> repeatGathering;
  std::function<void()> stopCursorAutoWork;
  // The advanced tools' next tool of the same kind in the second list, and the restart with it.
  std::function<std::optional<std::uint16_t>(std::uint16_t toolId)> findNextTool;
  std::function<void(std::uint16_t toolId)> restartAdvancedWork;
  std::function<void()> advancedWorkIdle;
};
WorkMessageLinks& WorkMessageLinkSet();

// Registers the handlers with the dispatcher.
void RegisterWorkHandlers();

}  // namespace xv
