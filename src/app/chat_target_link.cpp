// The whisper target that a double click in the message window or a typed name picks: the ship
// control window takes it while shown (a typed name only when no shipbuilding dock's bar stands,
// which takes it first), else the control bar does, or the battleground screen while it stands
// in for the bar.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/game_wiring.h"
#include "client/qe_gameset.h"
#include "features/battleground/rov_warkind_19_form.h"
#include "features/sea/ods_build_stock.h"
#include "features/sea/ods_ctrl_boat.h"
#include "screens/qe_control_form.h"
#include "screens/qe_note_form.h"
#include "windows/ods_text_input_form.h"
#include "windows/server_list.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"

namespace xv::app {
namespace {

TOds_CtrlBoat* ShownShipWindow() {
  TOds_CtrlBoat* ship = CtrlBoat();
  return ship != nullptr && ship->Visible ? ship : nullptr;
}

}  // namespace

void ConnectChatTargets() {
  ControlFormHooks& bar = ControlFormServices();
  bar.shipTakesTarget = [](std::int32_t id) {
    TOds_CtrlBoat* ship = ShownShipWindow();
    if (ship == nullptr) return false;
    ship->SetWhisperTarget(id);
    return true;
  };
  // A typed name goes to the dock's bar first, whenever it stands, then to the shown ship window.
  bar.shipTakesTargetByName = [](std::string_view name) {
    if (TOds_BuildStock* dock = BuildStock()) {
      dock->SetWhisperTarget(name);
      return true;
    }
    TOds_CtrlBoat* ship = ShownShipWindow();
    if (ship == nullptr) return false;
    ship->SetWhisperTargetByName(name);
    return true;
  };
  // The line's sender: the ship window's partner while it is shown, else the control bar's while
  // the bar is up, else the battleground screen's that stands in for it.
  NoteFormServices().setWhisperTarget = [](std::int32_t id) {
    if (TOds_CtrlBoat* ship = ShownShipWindow()) {
      ship->SetWhisperTarget(id);
      return;
    }
    Tqe_ControlForm* control = ControlForm();
    if (control != nullptr && control->Visible) {
      control->SetTalkTarget(id);
      return;
    }
    // A hidden battleground screen takes no partner: nothing is shown to take it.
    if (Trov_Warkind_19_Form* panel = BattlegroundPanel(); panel != nullptr && panel->Visible) panel->SetWhisperTarget(id);
  };
  // While the battleground screen stands in for the bar, its chat line takes the channel chosen
  // in the pop-up and a typed whisper target.
  const auto panelChat = []() -> Trov_Warkind_19_Form* {
    const Tqe_ControlForm* control = ControlForm();
    return control != nullptr && control->Visible ? nullptr : BattlegroundPanel();
  };
  bar.battlegroundChannel = [panelChat](std::int32_t channel) {
    Trov_Warkind_19_Form* panel = panelChat();
    if (panel) panel->SelectChannel(channel);
    return panel != nullptr;
  };
  bar.battlegroundTalker = [panelChat](std::string_view name) {
    Trov_Warkind_19_Form* panel = panelChat();
    if (panel) panel->SetWhisperTargetByName(true, name);
    return panel != nullptr;
  };
  // The friends' whisper list shows the per-character friend list of the settings.
  ServerListHooks().friendNames = [] {
    const Tqe_GameSet* settings = GameSet();
    return settings != nullptr ? settings->FriendNames : std::vector<Bytes>{};
  };
  // The look-up of players near: the other characters in view, in the view's order, by their
  // entry in the player table (one without an entry is left out).
  LookUpDialogSources().nearbyPlayerNames = [] {
    std::vector<Bytes> names;
    const Tqe_ManManager* men = ManManager();
    const Tqe_PlayerManager* players = PlayerManager();
    if (men == nullptr || players == nullptr) return names;
    std::array<std::int32_t, 256> ids{};
    const std::uint8_t count = men->CollectVisibleManIds(ids);
    for (std::uint8_t i = 0; i < count; ++i)
      if (const Tqe_Player* player = players->PlayerAt(players->IndexOfId(ids[i]))) names.push_back(player->GetName());
    return names;
  };
}

}  // namespace xv::app
