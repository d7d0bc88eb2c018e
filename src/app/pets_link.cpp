// The own Q-pet's windows: the pet command opens the pet window, the bag's removals rebuild its
// food, and the own pet times its errand from the scene controller's start tick.
#include "app/game_wiring.h"
#include "features/commands/command_world.h"
#include "features/pets/mir_cut_bb_info_form.h"
#include "features/pets/mir_pet_skill_form.h"
#include "features/pets/ny_pet_form.h"
#include "features/pets/ny_pet_list_form.h"
#include "features/pets/ny_pet_point_form.h"
#include "features/pets/ny_pet_trade_form.h"
#include "features/pets/rov_pet_bank_form.h"
#include "features/pets/rov_pet_life_skill_form.h"
#include "messages/family_common.h"
#include "world/characters/qe_man.h"
#include "messages/companion_message.h"
#include "messages/own_notices.h"
#include "world/characters/ny_pet.h"
#include "windows/item_use.h"
#include "world/scene/qe_scene.h"

namespace xv::app {

void ConnectPets() {
  CommandWorldPortSet().openPetWindow = OpenPetWindow;
  NoticePorts().refreshPetWindow = [] {
    if (Tny_PetForm* form = PetForm()) form->BuildFeedList();
  };
  ThePetHooks().errandStart = []() -> std::uint32_t {
    const Tqe_SceneCtrl* scene = SceneCtrl();
    return scene != nullptr ? scene->PetActionTick : 0;
  };
  RegisterPetTradeRows();
  PetFormPortSet().petBankExists = [] { return PetBankForm() != nullptr; };
  PetFormPortSet().openPetBank = OpenPetBank;
  PetFormPortSet().openGrowthPoints = [] { OpenPetPointForm(); };
  CompanionPortSet().showBoardedPets = [] { OpenPetListForm(); };
  PetFormPortSet().openSkills = [] { OpenPetSkillForm(); };
  // The development list that the NPC services open.
  RegisterPetSkillWindows();
  ItemUsePortSet().showDisguise = [](int kind, int origin) { ShowDisguiseList(kind, origin); };
  ItemUsePortSet().canUseIceTalisman = CanUseIceTalisman;
  CompanionPortSet().petBankExists = [] {
    const auto& exists = PetFormPortSet().petBankExists;
    return exists && exists();
  };
}

}  // namespace xv::app
