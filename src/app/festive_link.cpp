// The social and festive windows reached by other layers: the flower and lantern items, the
// housing lot's house styles, the battle's action-mode picker, the team strip's battle values,
// and the social windows hidden for a battle or a map change.
#include "app/game_wiring.h"
#include "battle/battle_ports.h"
#include "battle/gu_fight.h"
#include "features/housing/home_handle.h"
#include "features/housing/housing_world.h"
#include "messages/battle_entry_cleanup.h"
#include "messages/family_ports.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "windows/hot_key_use.h"
#include "windows/item_use_services.h"
#include "windows/ny_air_light_form.h"
#include "windows/ny_face_off_form.h"
#include "windows/ny_give_flower_form.h"
#include "windows/ny_mercenary_form.h"
#include "windows/ny_pure_list_form.h"
#include "windows/vex_group_pic_form.h"

namespace xv::app {
namespace {

void HideIfShown(Tqe_GrBasic* window) {
  Tqe_MenuHandler* handler = MenuHandler();
  if (window != nullptr && window->Visible && handler != nullptr) handler->QueueHide(window);
}

void HideSocialWindows() {
  HideIfShown(PureListForm());
  HideIfShown(MercenaryForm());
  HideIfShown(FaceOffForm());
  HideIfShown(AirLightForm());
  HideIfShown(GiveFlowerForm());
}

}  // namespace

void ConnectFestiveWindows() {
  // A flower or a lantern used from the bag or the hot-key bar opens its window.
  FestiveItemPortSet().openFlowers = OpenGiveFlowerForm;
  HotKeyUsePortSet().openGiveFlower = OpenGiveFlowerForm;
  FestiveItemPortSet().openLantern = OpenAirLightForm;
  HotKeyUsePortSet().openSkyLantern = OpenAirLightForm;
  HousingPortSet().openStyleChooser = [](std::uint8_t firstKind, SheetCell) {
    auto* form = dynamic_cast<Tny_MercenaryForm*>(EnsureWindow(RegisteredWindow::Mercenary));
    const Tmir_homeHandle* home = HomeHandle();
    if (form != nullptr) form->OpenHousePurchase(firstKind, home != nullptr ? home->CurrentParcel : 0);
  };
  // In a battle the mercenary road opens only the action-mode picker, of a window made before.
  BattlePortSet().openMercenaryList = [] {
    auto* form = dynamic_cast<Tny_MercenaryForm*>(WindowInstance(RegisteredWindow::Mercenary));
    if (form == nullptr || form->ModePicker == nullptr) return false;
    form->ModePicker->Open(0);
    return true;
  };
  // The team strip's health bars and commander mark read the running battle.
  GroupPicPortSet().healthShare = [](std::int32_t id) {
    const TGU_Fight* fight = BattleState();
    return fight != nullptr ? fight->HealthShare(id) : 0;
  };
  GroupPicPortSet().isBattleCommander = [](std::int32_t id) {
    const TGU_Fight* fight = BattleState();
    return fight != nullptr && fight->IsBattleCommander(id);
  };
  Ports().hideSocialWindows = HideSocialWindows;
  CleanupPorts().hideSocialWindowsForBattle = HideSocialWindows;
}

}  // namespace xv::app
