// The men's companions on the map read the own character and the windows above them: the
// monsters the control bar's event mode, the cursor's attack action and the fight-mark picture;
// the horse the own ride record; the followers the wear of their items and the mercenary
// window's list request; the own pet its current-pet values.
#include "app/game_wiring.h"
#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "screens/qe_control_form.h"
#include "ui/qe_cursor.h"
#include "ui/window_registry.h"
#include "windows/ny_mercenary_form.h"
#include "windows/qe_horse_form.h"
#include "world/characters/ny_pet.h"
#include "world/characters/qe_car.h"
#include "world/characters/qe_horse.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_hunter.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/scene_effects.h"
#include "world/characters/scene_link.h"

namespace xv::app {
namespace {

// The mount state message's value that gets off the mount.
constexpr int kGetOffMount = 2;

bool OwnMercenaryFollows() {
  const Tqe_Role* role = Role();
  return role != nullptr && role->CurMercenaryId() != 0;
}

}  // namespace

void ConnectCompanions() {
  RegisterHorseWindows();
  HunterHooks& monsters = TheHunterHooks();
  monsters.eventMode = [] {
    const Tqe_ControlForm* bar = ControlForm();
    return bar != nullptr && bar->IsEventFourMap();
  };
  monsters.fightMarkPicture = [] { return ManManager() != nullptr ? ManManager()->FightIconPicNo : -1; };
  monsters.ownOnCart = [] { return Role() != nullptr && Role()->CartId != 0; };
  monsters.cursorActionKind = [] { return GameCursor() != nullptr ? GameCursor()->Kind : 0; };
  monsters.cancelCursorAction = [] {
    if (Tqe_Cursor* cursor = GameCursor()) cursor->CancelAction();
  };

  TheHorseHooks().ownRide = [] {
    const Tqe_Role* role = Role();
    if (role == nullptr) return HorseHooks::OwnRide{};
    return HorseHooks::OwnRide{role->RideRecord.Strength, role->RideRecord.KindByte, role->RideRecord.Growth};
  };

  FollowerHooks& followers = TheFollowerHooks();
  followers.itemWearLevel = [](std::int32_t itemId) {
    const Tqe_Role* role = Role();
    return role != nullptr ? role->ItemWearLevel(static_cast<std::uint16_t>(itemId)) : -1;
  };
  // The mercenary window opens on the follower (in a battle only its action-mode picker), and
  // the stored list is asked for.
  followers.openMercenaryWindow = [] {
    if (!OwnMercenaryFollows()) return false;
    if (auto* form = dynamic_cast<Tny_MercenaryForm*>(EnsureWindow(RegisteredWindow::Mercenary)))
      form->OpenFor(0);
    if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
      stage->MsgSender()->SendMercenaryListRequest();
    return true;
  };

  // A ship takes neither the pet walking beside the own man nor a following mercenary, and the
  // pet trainer's services need the pet beside him.
  SceneEffectPortSet().petCarried = [] {
    const Tqe_ManManager* men = ManManager();
    return men != nullptr && men->OwnMan != nullptr && men->OwnMan->Pet != nullptr;
  };
  SceneEffectPortSet().mercenaryFollows = OwnMercenaryFollows;
  // Another region stables the horse: the rider gets off first.
  SceneEffectPortSet().stableHorse = [](bool riding) {
    Tqe_StageCtrl* stage = StageCtrl();
    Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr;
    if (sender == nullptr) return;
    if (riding) sender->SendMountState(kGetOffMount);
    sender->SendStableHorse();
  };
  // Leaving the deck for the ship map as the holder of the ship hall: the sea-zone command 4.
  SceneEffectPortSet().seaZoneCommand = [] {
    Tqe_StageCtrl* stage = StageCtrl();
    if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr) sender->SendSeaZoneCommand(4, {});
  };

  PetHooks& pet = ThePetHooks();
  pet.smallFigures = [] { return SmallFiguresOnMap(TheSceneLink().MapId()); };
  pet.ownPet = [] {
    PetHooks::OwnPetState state;
    const Tqe_Role* role = Role();
    if (role == nullptr) return state;
    state.satiety = role->CurPetSatiety();
    state.fatigue = role->CurPetFatigue();
    state.mood = role->CurPetMood();
    state.moodKind = role->CurPetMoodKind();
    state.tameness = role->CurPetTameness();
    state.sick = role->CurPetSickness() != 0;
    state.speed = role->CurPetSpeed();
    state.growth = role->CurPetGrowth();
    return state;
  };
  pet.setSatiety = [](std::int32_t v) {
    if (Tqe_Role* role = Role()) role->SetCurPetSatiety(static_cast<std::uint8_t>(v));
  };
  pet.setMood = [](std::int32_t v) {
    if (Tqe_Role* role = Role()) role->SetCurPetMood(static_cast<std::uint8_t>(v));
  };
  pet.setTameness = [](std::int32_t v) {
    if (Tqe_Role* role = Role()) role->SetCurPetTameness(static_cast<std::uint8_t>(v));
  };
  pet.setMoodKind = [](std::int32_t v) {
    if (Tqe_Role* role = Role()) role->SetCurPetMoodKind(static_cast<std::uint8_t>(v));
  };
}

}  // namespace xv::app
