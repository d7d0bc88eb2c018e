#include "app/popup_press_link.h"

#include <optional>

#include "features/event_windows/clan_battle_windows.h"
#include "windows/ods_text_input_form.h"
#include "world/world_input.h"

namespace xv::app {

void ConnectPopupPresses() {
  PopupPresses& presses = PopupPressHooks();
  // The crew-duty window's position list is the text-entry dialog's list with its own rows.
  presses.lookupList = [](const Tqe_GrBasic& popup) -> std::optional<LookupListParts> {
    const auto* list = dynamic_cast<const TOds_TextInputPop*>(&popup);
    if (list == nullptr) return std::nullopt;
    return LookupListParts{list->UpButton, list->DownButton, list->Thumb};
  };
  presses.rankList = [](const Tqe_GrBasic& popup) { return dynamic_cast<const Trov_RankPop*>(&popup) != nullptr; };
}

}  // namespace xv::app
