// The player-founded sects joined to the game: the sect windows' sub-codes of 191 and their
// lists, and the sect mail's editor.
#include "app/game_wiring.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "features/economy/mail.h"
#include "features/sects/sect_windows.h"

namespace xv::app {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kSectMailMode = 3;

}  // namespace

void ConnectSects() {
  RegisterSectWindows();
  // Least until the mail editor's own sect mode comes: the editor addressed to the whole sect and
  // the control bar's mail button in sect-mail mode.
  Services().openSectMailEditor = [] {
    OpenMailEditor("全门派人员"_gbk, {});
    SetMailButtonState(kSectMailMode);
  };
}

}  // namespace xv::app
