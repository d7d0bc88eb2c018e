/*
 * Checks skill level, place and already placed objects before a life-skill item is used, then
 * either arms a placing cursor or opens a window. The placing items go through ArmToolCursor,
 * which takes its click action from the shared port set, so the placing itself happens after these
 * functions have returned. A true result therefore means that the step went ahead, not that
 * anything stands in the world yet.
 */
#include "windows/life_skill_steps.h"

#include "core/errors.h"
#include "core/gbk_text.h"
#include "screens/qe_command_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/cursor_world.h"
#include "windows/hot_key_rules.h"
#include "windows/hot_key_use.h"
#include "windows/ods_item_form.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv::life_skill_steps {
namespace {

using namespace xv::literals;
namespace steps = hot_key_steps;

// Farming indexes LifeSkills while poison and medicine index BasicSkills, so the two equal values
// of 8 name different skills.
constexpr std::size_t kFarmingLife = 8;
constexpr std::size_t kPoisonBasic = 8;
constexpr std::size_t kMedicineBasic = 9;
constexpr std::int32_t kCampfireKind = 1, kPumpkinKind = 2, kPeaceTreeKind = 5;

// Without a role the level counts as 0, so the minimum checks of the callers refuse instead of
// reading a null pointer.
int BasicLevel(std::size_t skill) {
  const Tqe_Role* role = Role();
  return role != nullptr ? role->BasicSkills[skill].Level : 0;
}

bool SceneModeZero() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene == nullptr || scene->SceneKind == 0;
}

}  // namespace

bool FireRefused() {
  if (!SceneModeZero()) return steps::Note("此地不能生火"_gbk), true;
  if (steps::OnCartOrShip()) return steps::Note("目前状态无法生火"_gbk), true;
  return false;
}

// The file goes into the slot before SetKind switches to it. An empty action is still armed, and
// it is logged only when the caller named an answer.
Tqe_Cursor* ArmToolCursor(std::int32_t slot, std::string_view file, const ArmedAction& action, std::string_view answer) {
  Tqe_Cursor* cursor = GameCursor();
  if (cursor == nullptr) return nullptr;
  if (!answer.empty() && !action) steps::MissingPort(answer);
  cursor->LoadCursorFile(slot, file);
  cursor->SetKind(slot);
  cursor->ArmAction(action);
  return cursor;
}

bool ArmCampfire() {
  if (FireRefused()) return false;
  if (CursorWorldOf().HasPlacedItemNpcOfKind(kCampfireKind)) return steps::Note("你已经有一个营火堆"_gbk), false;
  steps::Note("找个好地方，起个火烤肉去罗"_gbk);
  ArmToolCursor(51, "cursor\\Cur56_02.ani", HotKeyUsePortSet().pickFirePoint, "OnPickFirePoint");
  return true;
}

bool ArmRoast() {
  if (FireRefused()) return false;
  steps::Note("放置营火堆上即可烤肉"_gbk);
  // Slot 52 is only loaded here; the cursor is switched to slot 51 by the call below.
  if (Tqe_Cursor* cursor = GameCursor()) cursor->LoadCursorFile(52, "cursor\\Cur58_02.ani");
  ArmToolCursor(51, "cursor\\Cur57_02.ani", HotKeyUsePortSet().pickRoastPoint, "OnPickRoastPoint");
  return true;
}

bool ArmPlanting(std::uint16_t id) {
  const bool pumpkin = id == 44232;
  const Tqe_Role* role = Role();
  // Level 5 itself is enough. A null role gets the same notice as too low a level.
  if (role == nullptr || role->LifeSkills[kFarmingLife].Level < 5) return steps::Note("农夫技能等级必须5级以上"_gbk), false;
  if (!steps::InOrganisation()) return steps::Note("你不是组织成员"_gbk), false;
  if (CursorWorldOf().HasPlacedItemNpcOfKind(pumpkin ? kPumpkinKind : kPeaceTreeKind))
    return steps::Note(pumpkin ? "只能同时种一株南瓜"_gbk : "只能同时种一颗和平树"_gbk), false;
  const HotKeyUsePorts& ports = HotKeyUsePortSet();
  ArmToolCursor(54, "cursor\\Cur44_01.ani", pumpkin ? ports.pickPumpkinPoint : ports.pickTreePoint,
                pumpkin ? "OnPickPumpkinPoint" : "OnPickTreePoint");
  CommandForm().RememberedItemId = id;
  return true;
}

bool OpenPoisonGrid() {
  constexpr std::uint8_t kPoisonGridLayout = 2;
  if (BasicLevel(kPoisonBasic) < 20) return steps::Note("基本毒术需达20级以上"_gbk), false;
  if (ItemForm() == nullptr) CreateItemForm(kPoisonGridLayout).ShowWithData({});
  return true;
}

bool TendGhost() {
  const HotKeyUsePorts& ports = HotKeyUsePortSet();
  if (!ports.ghostNeedsName) return steps::MissingPort("ghost window"), false;
  // A ghost that needs no name goes straight to its stage items, without the poison level check
  // that guards naming.
  if (!ports.ghostNeedsName()) {
    if (!ports.showGhostStageItems) return steps::MissingPort("ghost window's stage items"), false;
    ports.showGhostStageItems();
    return true;
  }
  if (BasicLevel(kPoisonBasic) < 20) return steps::Note("基毒等级未达二十级，不能饲养小鬼"_gbk), false;
  if (ports.openGhostWindow) ports.openGhostWindow();
  if (!ports.ghostNameEntered) steps::MissingPort("ghost name answer");
  if (Tqe_TextInputForm* ask = TextInputForm())
    ask->AskText("请输入小鬼的名称(最大五个中文字或十个英文字)"_gbk, [port = ports.ghostNameEntered](bool ok, const Bytes& text) {
      // The port was captured by value, so the late answer does not depend on the local reference.
      if (port) port(ok, text);
    });
  return true;
}

bool OpenFactionMedicineList() {
  if (hot_key_rules::OutsideFaction19()) return false;
  if (BasicLevel(kMedicineBasic) < 80) return steps::Note("基本医术必须80级以上"_gbk), false;
  try {
    BuildServerList(255, 102, {});
  } catch (const RangeError&) {
    // Nothing is shown.
  }
  return true;
}

}  // namespace xv::life_skill_steps
