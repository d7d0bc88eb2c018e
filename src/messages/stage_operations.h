// Small operations of the stage controller that other subsystems call: the title-hidden ids
// (event sub-code 208), the money buttons and their per-character file, the hook of the own
// character's timed effects, the confession answer and the server list check.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/byte_string.h"
#include "platform/game_path.h"

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

inline constexpr std::uint8_t kTitleHiddenSubCode = 208;

// True for an id among those sub-code 208 listed.
bool IsTitleHiddenId(const Tqe_StageCtrl& ctrl, std::int32_t id);
// Sub-code 208 (body after it): int32 ids to the end, appended. The 201st id, an id with its top
// bit set or a cut id raise RangeError; the ids before stay.
void HandleTitleHiddenIds(Tqe_StageCtrl& ctrl, std::string_view body);
void RegisterStageOperationSubCodes(SubCodeRouter& router);

// The click of money button 0 (the mall) or 1 (the top-up dialog); other ids do nothing.
void OpenMoneyButtonWindow(int buttonId);

// The own character's timed effect `effectId` begins (phase 0) or ends (phase 1).
void OnTimedEffect(Tqe_StageCtrl& ctrl, std::uint16_t effectId, int phase);

// The answer to "是否接受…告白": queues 0x31 0xB3 0x02, 1 (yes) or 2 (no), the asker's id; a tag
// of -1 sends nothing.
void AnswerConfession(bool answer, std::int32_t tag);

// The world stage's check that "server.ini" can be read: without it, one line in the general log.
void CheckServerIni(const platform::GameFiles& programFiles);

}  // namespace xv
