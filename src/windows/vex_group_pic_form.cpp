/*
 * Paints a row of team heads and turns the mouse position into a hint in the same pass. The slots
 * are worked out from the team's leader and member ids at each paint, so the window keeps no copy
 * of the team. The hint text is the one thing handed on: the hit test sets it and the hint drawing
 * reads it. Battle figures come through a set of ports, and a stage part creates and frees the
 * single instance.
 */
#include "windows/vex_group_pic_form.h"

#include <algorithm>
#include <memory>

#include "client/stage_parts.h"
#include "core/gbk_text.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "screens/screen_drawing.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_group.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/world_population.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kHeadStyle = 2, kHeadParts = 16, kFirstHighCode = 128;
constexpr std::int32_t kMarkDx = 18, kMarkTop = 21, kMarkWidth = 16;
constexpr std::int32_t kHintDx = 10, kHintDy = 20, kHintWidth = 160;
// The glyph texts' line step and their cell style (9 pixels a byte).
constexpr std::int32_t kStripLineStep = 2;
constexpr std::uint8_t kStripCellStyle = 1;

std::unique_ptr<TVex_GroupPicForm>& GroupPicFormInstance() {
  static std::unique_ptr<TVex_GroupPicForm> form;
  return form;
}

bool InBattleScene() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr && scene->SceneKind == kSceneBattle;
}

}  // namespace

GroupPicPorts& GroupPicPortSet() {
  static GroupPicPorts ports;
  return ports;
}

TVex_GroupPicForm::TVex_GroupPicForm() {
  // The window's own rectangle stays empty, because the paint pass tests each head's square
  // itself.
  SetBounds(0, 0, 0, 0);
  ShowHint = true;
  Visible = true;
}

// Codes 1..16 are parts of set 0 and 128..143 parts of set 1: 130 gives part 130 - 127 = 3. Code
// 0, 17..127 and 144 upward give -1, and so does a missing picture database.
std::int32_t TVex_GroupPicForm::HeadPictureOf(std::uint8_t appearance) {
  const bool high = appearance >= kFirstHighCode;
  const std::int32_t part = high ? appearance - (kFirstHighCode - 1) : appearance;
  if (part < 1 || part > kHeadParts || !CachePicDBExists()) return -1;
  return CachePicDB().BorderPicture(high ? 1 : 0, kHeadStyle, part);
}

// Shares 27..36 are green, 10..26 yellow and anything lower red, as 5-6-5 colours.
std::uint16_t TVex_GroupPicForm::BarColour(std::int32_t share) {
  if (share > 26) return 0x07E0;
  return share >= 10 ? 0xFFE0 : 0xF800;
}

void TVex_GroupPicForm::PaintAndHitTest(PaintHandler& handler) {
  const Tqe_GroupManager* groups = GroupManager();
  const Tqe_Group* team = groups != nullptr ? groups->OwnGroupOf() : nullptr;
  if (team == nullptr) return;
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  const bool battle = InBattleScene();
  const GroupPicPorts& ports = GroupPicPortSet();
  // The clamp bounds the index idOf uses into Members. The loops include both ends, so two members
  // make three slots, 0 to 2.
  const std::int32_t members = std::clamp(team->MemberCount, 0, Tqe_Group::kMembers);
  // Slot 0 is the leader, slot j the member j - 1.
  auto idOf = [&](std::int32_t slot) { return slot == 0 ? team->LeaderId : team->Members[static_cast<std::size_t>(slot - 1)]; };
  for (std::int32_t slot = 0; slot <= members; ++slot) {
    const std::int32_t id = idOf(slot), x = slot * kSlotStep + kSlotLeft;
    const Tqe_Man* man = WorldManOfId(id);
    const std::uint8_t look = man != nullptr ? man->GetAppearance() : 0;
    // The leader's head is drawn whatever his code; a member with code 0 leaves a gap.
    if (slot == 0 || look != 0) {
      if (const std::int32_t picture = HeadPictureOf(look); picture >= 0) DrawMenuPicture(picture, x, kHeadTop, false);
    }
    if (!battle) continue;
    // The share is also the bar's width in pixels: 18 in slot 1 fills x from 40 to 58 in yellow. A
    // slot whose head was left out reaches this point too.
    const std::int32_t share = std::clamp(ports.healthShare ? ports.healthShare(id) : 0, 0, kFullBar);
    FillBox(GameBackSurface(), x, kBarTop, x + share, kBarBottom, BarColour(share));
    if (ports.isBattleCommander && ports.isBattleCommander(id))
      DrawSmallText(x + kMarkDx, kMarkTop, "令"_gbk, {0xF800, 0, kMarkWidth, kStripLineStep, true, kStripCellStyle});
  }
  for (std::int32_t slot = 0; slot <= members; ++slot) {
    const std::int32_t left = slot * kSlotStep + kSlotLeft, right = (slot + 1) * kSlotStep;
    // Slot 1 takes x 40..75 and y 2..37. The two pixels left of each head belong to no slot, nor
    // do the bars below.
    if (mx < left || mx >= right || my < kHeadTop || my >= kSlotStep) continue;
    const Tqe_Man* man = WorldManOfId(idOf(slot));
    // A slot whose id has no character still claims the hit, with an empty hint in place of the
    // previous name.
    Hint = man != nullptr ? man->GetName() : Bytes();
    handler.ClaimHit(this);
    break;
  }
}

void TVex_GroupPicForm::DrawHint() {
  const Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  DrawSmallText(handler->MouseX + kHintDx, handler->MouseY + kHintDy, Hint,
                {0xFFE0, 0, kHintWidth, kStripLineStep, true, 0});
}

TVex_GroupPicForm* GroupPicForm() { return GroupPicFormInstance().get(); }

void ConnectGroupPicForm() {
  RegisterStagePart(StagePart::WorldHiddenWindows,
                    {[](Tqe_StageCtrl&) {
                       GroupPicFormInstance() = std::make_unique<TVex_GroupPicForm>();
                       if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(GroupPicFormInstance().get());
                     },
                     [](Tqe_StageCtrl&) {
                       if (!GroupPicFormInstance()) return;
                       // The manager was given a raw pointer, so the window leaves it before the
                       // instance is freed.
                       if (Tqe_MenuHandler* m = MenuHandler()) m->RemoveWindow(GroupPicFormInstance().get());
                       GroupPicFormInstance().reset();
                     }});
}

}  // namespace xv
