// Arbitrary bodies for the server-fed lists that read data (the bounty, game-master, mentor and
// ship equipment lists and the prepaid-card choice): a body fills and shows its list or is
// refused with the game's error, and nothing may read past it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/errors.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/fuzz_target.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/ods_form.h"
#include "windows/server_list.h"
#include "world/characters/qe_player.h"

namespace {

constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 6> kListKinds = {
    {{115, 0}, {121, 0}, {144, 0}, {181, 107}, {255, 134}, {255, 135}}};

void MakeToolkitOnce() {
  static bool made = [] {
    new xv::test::ToolkitScope;  // kept for the whole run
    xv::RegisterSharedDialogs();
    xv::CreateUiSystem(std::make_unique<xv::platform::NullCursorDevice>());
    xv::RegisterGeneralServerLists();
    xv::Tqe_PlayerManager& players = xv::CreatePlayerManager();
    players.PlayerAt(players.AddPlayer(150))->SetName("gm");
    return true;
  }();
  (void)made;
}

}  // namespace

XV_FUZZ_TARGET(fuzz_server_lists) {
  if (size == 0) return 0;
  MakeToolkitOnce();
  const auto& [kind, subKind] = kListKinds[data[0] % kListKinds.size()];
  const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    xv::BuildServerList(kind, subKind, body);
  } catch (const xv::GameError&) {
    // A refused body is the expected end of a bad list.
  }
  return 0;
}
