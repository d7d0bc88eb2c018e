#include "world/staff_keys.h"

#include <charconv>

#include "client/qe_stage.h"
#include "core/constants_config.h"
#include "core/gbk_text.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "world/characters/qe_npc.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/events/vex_event_pack.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::uint16_t kKeyF10 = 121, kKeyF11 = 122;

}  // namespace

bool StaffTestKey(std::uint16_t key) {
  if (key != kKeyF10 && key != kKeyF11) return false;
  const Tqe_Role* role = Role();
  Tqe_TextInputForm* prompt = TextInputForm();
  if (!GameMasterFlag || !SceneCtrl() || !role || !prompt || !ConstantListHas("scene.staff_ids", role->OwnId))
    return false;
  if (key == kKeyF10) {
    prompt->AskText("场景号码-X-Y"_gbk, [](bool ok, const Bytes& text) {
      if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->OnJumpAnswer(ok, text);
    });
    return true;
  }
  prompt->AskText("EvtNO:", [](bool ok, const Bytes& text) { FireTestEvent(ok, text); });
  const auto& battleRunning = SceneHookSet().battleRunning;
  return !(battleRunning && battleRunning());
}

void FireTestEvent(bool ok, std::string_view text) {
  TVex_EventPack* pack = EventPack();
  std::int32_t index = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
  if (!ok || !pack || error != std::errc() || end != text.data() + text.size() || index < 0) return;
  EventActor actor;
  if (const Tqe_NPCManager* npcs = NpcManager(); npcs && npcs->Count() > 0)
    if (const Tqe_NPC* first = npcs->NpcAt(0)) actor = EventActor{first->Number, 0};
  pack->DebugFireEvent(index, actor);
}

}  // namespace xv
