// The command menu's light-shadow list (the own man's overlays, one deletable by its question) and
// its running-effects list (the pill timers and the effect manager's operators, each with the time
// left).
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/ods_form.h"

namespace xv {

// Rows 1..3 name the showing overlays whose picture is known, each with its time left; their ids
// go to ShadowIds.
void ShowLightShadowList(TOds_Form& form);
void LightShadowChosen(TOds_Form& form, std::int32_t row);
void ConfirmDeleteLightShadow(TOds_Form& form, bool ok, std::int32_t id);

// The armed pill timers still running at `nowDays` (a date-time), then every running effect.
void ShowEffectList(TOds_Form& form, double nowDays);
// A name past 20 bytes gives no row; one under 15 is padded to 16 so the times line up.
void AddTimerRow(TOds_Form& form, std::string_view name, std::int64_t ms);

}  // namespace xv
