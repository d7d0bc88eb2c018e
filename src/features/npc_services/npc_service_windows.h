// The windows and service objects the NPC services open through the window registry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/npc_services/npc_services.h"
#include "ui/ods_form.h"
#include "ui/window_registry.h"

namespace xv {

// Creates the window when missing (added to the window manager) and opens it with the row's two
// values; true when it was opened. Without a registered kind the row logs and opens nothing.
bool OpenServiceWindow(RegisteredWindow which, std::int32_t a = 0, std::int32_t b = 0);

// Kind 19's rows of windows, service objects and marriage; false for a service of no such row.
bool WindowService(const ServiceCall& call, bool& waits);

// The service-list menus of kind 19 (132, 208, 214, 215, 216, 227); false for other services.
bool MenuService(std::int32_t service);
// Kind 27's lists: the tool groups (service 33, variant 3) and the siege sides (44, variant 2).
void ShowToolGroupList();
void ShowSiegeSideList();

// The menus' rows (1-based; the tool groups' hover 0-based): the special weapon's recipes or
// strengthening, the element pills, the token query and the tool group exchange.
void SpecialWeaponMenuChosen(std::int32_t row);
void PillChosen(std::int32_t row);
void PillConversionChosen(TOds_Form& form, std::int32_t row);
void TokenQueryChosen(std::int32_t row);
void DrawToolSetItems(const TOds_Form& form, std::int32_t index);
void ChooseToolSet(std::int32_t row);
void ConfirmToolSet(bool ok, std::int32_t tag);

// Service 57: the fee of recording an art by the reading level; the question asked.
std::int32_t RecordArtFee(std::int32_t readingLevel);
void AskRecordArt(std::int32_t fee);
// Service 58: the way out of the house floor the own character stands on.
void LeaveHome();

}  // namespace xv
