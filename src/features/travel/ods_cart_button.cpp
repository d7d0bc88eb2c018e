/*
 * Owns the two vehicle buttons in a pair of static slots that are filled and emptied by the stage
 * part registered here. The menu handler is given plain pointers to them, so FreeButtons takes
 * each one out of it before freeing it. The other functions cope with empty slots and may be
 * called at any stage.
 */
#include "features/travel/ods_cart_button.h"

#include <array>
#include <memory>

#include "client/qe_stage.h"
#include "client/stage_parts.h"
#include "core/gbk_text.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kButtonTop = 20, kButtonSide = 36;

std::array<std::unique_ptr<TOds_CartButton>, 2>& Slots() {
  static std::array<std::unique_ptr<TOds_CartButton>, 2> slots;
  return slots;
}

std::unique_ptr<TOds_CartButton> MakeButton(std::int32_t left, std::string_view picture, std::string_view text,
                                            void (Tqe_StageCtrl::*click)()) {
  auto b = std::make_unique<TOds_CartButton>();
  b->SetBounds(left, kButtonTop, kButtonSide, kButtonSide);
  b->Picture = MenuPicture(picture);
  b->SetHint(text);
  b->SetCaption(text);
  b->Visible = false;
  // The stage controller is looked up at the click, not stored, so a click without one does
  // nothing.
  b->OnCartClick = [click](ShiftState, std::int32_t) {
    if (Tqe_StageCtrl* stage = StageCtrl()) (stage->*click)();
  };
  return b;
}

void MakeButtons() {
  // Slot order must match the values of VehicleButton, which VehicleButtonOf uses as the index. A
  // filled first slot means the pair exists, so a second call adds nothing.
  auto& slots = Slots();
  if (slots[0]) return;
  slots[0] = MakeButton(345, "ctg006", "切换内外"_gbk, &Tqe_StageCtrl::ToggleVehicleView);
  slots[1] = MakeButton(390, "ctg007", "下车"_gbk, &Tqe_StageCtrl::GetOffCart);
  if (Tqe_MenuHandler* m = MenuHandler())
    for (auto& b : slots) {
      m->AddWindow(b.get());
      m->SetWindowVisible(b.get(), false);
    }
}

void FreeButtons() {
  for (auto& b : Slots()) {
    if (b && MenuHandler() != nullptr) MenuHandler()->RemoveWindow(b.get());
    b.reset();
  }
}

}  // namespace

TOds_CartButton* VehicleButtonOf(VehicleButton which) { return Slots()[static_cast<std::size_t>(which)].get(); }

void QueueVehicleButtons(bool shown) {
  Tqe_MenuHandler* m = MenuHandler();
  if (m == nullptr) return;
  for (auto& b : Slots()) {
    if (!b) continue;
    if (shown)
      m->QueueShow(b.get());
    else
      m->QueueHide(b.get());
  }
}

void SetLeaveButtonCaption(std::string_view caption) {
  if (TOds_CartButton* leave = VehicleButtonOf(VehicleButton::Leave)) {
    // Caption and hint are changed together, as MakeButton sets both from one text.
    leave->SetCaption(caption);
    leave->SetHint(caption);
  }
}

void RegisterVehicleButtons() {
  RegisterStagePart(StagePart::WorldVehicleButtons, {[](Tqe_StageCtrl&) { MakeButtons(); }, [](Tqe_StageCtrl&) { FreeButtons(); }});
}

}  // namespace xv
