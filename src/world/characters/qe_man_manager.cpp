/*
 * Holds the men of the current map in numbered slots, with an index from id to slot that must
 * change together with them. OwnMan is a plain pointer to one of those men, so it is reset
 * wherever he is removed. On a change of map SaveOwnManAndClear copies his state into the manager
 * and empties the slots, and RestoreOwnMan builds him anew from it; CarryOwnHorse has to run
 * before the clearing, while he still exists. FrameUpdate steps the men and then the own man's
 * route. The free functions at the end own the single manager and look men up through it.
 */
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_man_manager.h"

#include <algorithm>
#include <array>
#include <memory>

#include "client/data_checksums.h"
#include "client/qe_stage.h"
#include "core/errors.h"
#include "core/xv_log.h"
#include "world/characters/ods_child_man.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

// Empty until CreateManManager fills it, so ManManager can return null.
std::unique_ptr<Tqe_ManManager>& ManManagerInstance() {
  static std::unique_ptr<Tqe_ManManager> instance;
  return instance;
}

// Characters that walk fast while the own character is a game master.
constexpr std::array<std::int32_t, 9> kFastWithGameMaster = {341,  342,  345,  347, 1020,
                                                             1050, 1051, 1066, 1069};
constexpr std::int32_t kGameMasterSpeed = 1000;

}  // namespace

int Tqe_ManManager::IndexOfId(std::int32_t id) const { return ids_.Lowest(id); }

// True means a new man may be put in, with slot as his place, or -1 if no place was found. False
// means the id was met first, and slot is where that man stands.
bool Tqe_ManManager::FindSlot(std::int32_t id, int& slot) const {
  slot = -1;
  // Top is one past the highest used slot, so including it lets a new man be appended when there
  // is no gap. The size keeps the scan inside the list: top 5 of 100 looks at slots 0 to 5.
  const int last = std::min(men_.Top(), men_.Size() - 1);
  for (int i = 0; i <= last; ++i) {
    const Tqe_Man* m = men_.At(i);
    if (!m) {
      slot = i;
      return true;
    }
    if (m->Id == id) {
      slot = i;
      return false;
    }
  }
  return true;
}

// Returns the slot of the man with this id. One that FindSlot meets is left as he is, and -1 comes
// back when there is no room, so callers must check before using the slot.
int Tqe_ManManager::AddMan(std::int32_t id) {
  int slot = -1;
  if (!FindSlot(id, slot) || slot < 0) return slot;
  Tqe_Man& man = men_.Put(slot, Tqe_Man::Create());
  man.SetId(id);
  ids_.Add(id, slot);
  // OwnId has to be set beforehand. OwnMan is not set here; RestoreOwnMan does that.
  man.IsOwn = id == OwnId ? 1 : 0;
  // Marks and highlights belong to the id in the player table, so a man who comes into view again
  // gets them back here.
  if (Tqe_PlayerManager* players = PlayerManager()) {
    players->ShowMarkIfMarked(id);
    if (id == players->HighlightId) man.Highlighted = 1;
  }
  if (GameMasterFlag != 0 &&
      std::find(kFastWithGameMaster.begin(), kFastWithGameMaster.end(), id) !=
          kFastWithGameMaster.end())
    man.Speed = kGameMasterSpeed;
  return slot;
}

// Clears this man's side only; the partner keeps his own pose fields.
void Tqe_ManManager::ClearPose(int index) {
  Tqe_Man* man = ManAt(index);
  if (man == nullptr) return;
  man->PoseMark = 0;
  man->PosePartnerId = 0;
}

void Tqe_ManManager::RemoveMan(std::int32_t id) {
  const int slot = IndexOfId(id);
  if (slot < 0) return;
  Tqe_Man* man = men_.At(slot);
  // Must come before the slot is freed, or OwnMan would point to a man who no longer exists.
  if (man == OwnMan) OwnMan = nullptr;
  man->ReleaseChild();
  ids_.Remove(id, slot);
  men_.Free(slot);
}

// Copies values rather than objects, because the own man is destroyed with the rest. Without an
// own man the values saved earlier stay as they were.
void Tqe_ManManager::SaveOwnManAndClear() {
  if (const Tqe_Man* own = OwnMan) {
    // The own man's movement-skill show ends with the map; so does the modal state it held.
    if (own->MoveSkill.Active)
      if (Tqe_MenuHandler* menus = MenuHandler()) menus->SetModal(false, nullptr);
    SavedSpeed = own->Speed;
    SavedEffectKind = own->TimedEffectKind;
    SavedEffectTime = own->TimedEffectTime;
    SavedEffectPeriod = own->TimedEffectPeriod;
    SavedAuraExtra = own->AuraExtra;
    SavedAuraEffectId = own->AuraEffectId;
    SavedAuraDx = own->AuraDx;
    SavedAuraDy = own->AuraDy;
    SavedAuraKind = own->AuraKind;
    SavedAuraStart = own->AuraStart;
    SavedAuraLength = own->AuraLength;
    // Only the kind is kept, and 0 stands for no follower. RestoreOwnMan attaches a new one from
    // it.
    SavedFollower1Kind = own->Follower1 ? own->Follower1->Type : 0;
    SavedFollower2Kind = own->Follower2 ? own->Follower2->Type : 0;
    SavedPetId = own->Pet ? own->Pet->Id : 0;
    SavedPetKind = own->Pet ? own->Pet->Kind : 0;
    SavedPetName = own->Pet ? own->Pet->Name : Bytes();
  }
  men_.ForEach([](Tqe_Man& m) { m.ReleaseChild(); });
  men_.Clear();
  ids_.Clear();
  OwnMan = nullptr;
}

// Expects the slots to have been cleared, so that AddMan makes a fresh man. If there is no room,
// OwnMan stays null and nothing is restored.
void Tqe_ManManager::RestoreOwnMan(std::int32_t x, std::int32_t y) {
  OwnMan = ManAt(AddMan(OwnId));
  // A route planned on the old map is dropped; FrameUpdate goes on with a route only from leg 1
  // upwards.
  RouteLeg = -1;
  if (!OwnMan) return;
  Tqe_Man& own = *OwnMan;
  const CharacterHooks& hooks = TheCharacterHooks();
  own.SetX(x);
  own.SetY(y);
  own.DestX = x;
  own.DestY = y;
  // Runs before the saved values are put back, so that those win where both set the same field.
  if (hooks.ownStateOntoMan) hooks.ownStateOntoMan(own);
  // A saved speed of 0 counts as nothing saved and leaves the speed he has.
  if (SavedSpeed != 0) own.Speed = SavedSpeed;
  // The own child who follows him keeps his pace.
  if (TOds_ChildManager* children = ChildManager(); SavedSpeed != 0 && children != nullptr &&
                                                    children->OwnChild != nullptr && children->OwnChild->Activity == 0)
    children->OwnChild->Speed = SavedSpeed;
  if (SavedEffectKind != 0) {
    own.TimedEffectKind = SavedEffectKind;
    own.TimedEffectTime = SavedEffectTime;
    own.TimedEffectPeriod = SavedEffectPeriod;
  }
  if (SavedFollower1Kind != 0) own.AttachFollower1(SavedFollower1Kind);
  // The saved kind serves only as a yes or no here; id and name come from the hook, or are 0 and
  // empty without one.
  if (SavedFollower2Kind != 0) {
    // The second follower is the mercenary that follows the own character.
    const auto [id, name] = hooks.currentMercenary ? hooks.currentMercenary() : std::pair<std::int32_t, Bytes>{};
    own.AttachFollower2(id, name);
  }
  // GivePet takes just kind and name, so the id is written onto the new pet afterwards.
  if (SavedPetId > 0) {
    own.GivePet(SavedPetKind, SavedPetName);
    own.Pet->Id = SavedPetId;
  }
  own.AuraExtra = SavedAuraExtra;
  own.AuraEffectId = SavedAuraEffectId;
  own.AuraDx = SavedAuraDx;
  own.AuraDy = SavedAuraDy;
  own.AuraKind = SavedAuraKind;
  own.AuraStart = SavedAuraStart;
  own.AuraLength = SavedAuraLength;
  // The horse is handed over once. Clearing the mark keeps a later restore from attaching it again
  // unless CarryOwnHorse has run anew.
  if (HorseCarried) {
    own.AttachHorse(HorseKind);
    own.Horse->Name = HorseName;
    own.Horse->Value1 = HorseValue1;
    own.Horse->Value2 = HorseValue2;
    HorseCarried = 0;
    own.Riding = SavedRiding;
    // The rider's mark and the horse's state are two separate fields and have to agree.
    if (own.Riding) own.Horse->State = Tqe_Horse::kRidden;
  }
}

// Without a horse this changes nothing, so one carried earlier and not yet restored remains
// pending.
void Tqe_ManManager::CarryOwnHorse(const Tqe_Man& own) {
  if (!own.Horse) return;
  HorseCarried = 1;
  HorseKind = own.Horse->Kind;
  // Keeps at most ten bytes of the name, which is five characters if each takes two bytes.
  HorseName = own.Horse->Name.substr(0, 10);
  HorseValue1 = own.Horse->Value1;
  HorseValue2 = own.Horse->Value2;
  SavedRiding = own.Riding;
}

// Gives an empty name when there is no faction manager or the faction is not found.
Bytes Tqe_ManManager::FactionNameOf(std::uint16_t factionId) {
  const Tqe_FactionManager* factions = FactionManager();
  const Tqe_Faction* f = factions ? factions->FactionAt(factions->IndexOfId(factionId)) : nullptr;
  return f ? f->Name : Bytes();
}

Bytes Tqe_ManManager::OrgNameOf(std::uint16_t orgId) {
  const Tqe_OrgManager* orgs = OrgManager();
  const Tqe_Organization* o = orgs ? orgs->OrgAt(orgs->IndexOfId(orgId)) : nullptr;
  return o ? o->Name : Bytes();
}

void Tqe_ManManager::RefreshFactionNames() const {
  // The entries of the men on the map are the player table's own entries: one pass serves both.
  if (const Tqe_PlayerManager* players = PlayerManager())
    for (int i = 0; i < players->Top(); ++i)
      if (Tqe_Player* p = players->PlayerAt(i)) p->SetFactionName(FactionNameOf(p->FactionId));
}

// Each name is looked up again, so a player whose organization is no longer found ends up with an
// empty one.
void Tqe_ManManager::RefreshOrgNames() const {
  if (const Tqe_PlayerManager* players = PlayerManager())
    for (int i = 0; i < players->Top(); ++i)
      if (Tqe_Player* p = players->PlayerAt(i)) p->SetOrgName(OrgNameOf(p->OrgId));
}

void Tqe_ManManager::FrameUpdate() {
  // Once per frame and outside the loop; inside it the counters would run faster the more men
  // there are.
  StepSharedCounters(FrameClock);
  const auto& seaView = TheCharacterHooks().seaViewActive;
  const bool atSea = seaView && seaView();
  for (int i = 0; i < men_.Top(); ++i) {
    Tqe_Man* man = men_.At(i);
    if (!man) continue;
    // A GameError ends only this man's step, including his mark counters, and the loop goes on
    // with the next man. Exceptions of other types are not caught here.
    try {
      if (atSea)
        man->FrameUpdateSea();
      else
        man->FrameUpdate();
      man->AdvanceMarkCounters();
    } catch (const GameError& e) {
      LogError("man " + std::to_string(man->Id) + ": frame step ended (" + e.what() + ")");
    }
  }
  // Comes after the loop, so a man who reached the end of a leg in this very frame sets off on the
  // next one without a frame's pause.
  if (OwnMan && OwnMan->MotionState == kMotionStanding && RouteLeg >= 1) NextRouteLeg();
  if (const auto& greet = TheCharacterHooks().greetOwnMaster; greet && OwnMan != nullptr) greet();
}

Bytes Tqe_ManManager::CleanName(std::string_view name) {
  // The display rule, and beyond it every character with lead byte 0xFA.
  Bytes out = MakeNameDisplayable(name);
  // Steps by whole characters, so that a second byte is never taken for a lead byte: in B0 FA 41
  // the FA belongs to B0 and stays. A lone last byte is left untouched.
  for (std::size_t i = 0; i + 1 < out.size();) {
    const auto b = static_cast<std::uint8_t>(out[i]);
    if (b <= 0x7F) {
      ++i;
      continue;
    }
    if (b == 0xFA) {
      const auto [first, second] = NameSubstituteSymbols(b, static_cast<std::uint8_t>(out[i + 1]));
      out[i] = first;
      out[i + 1] = second;
    }
    i += 2;
  }
  return out;
}

// Gives -1 when there is no own man or he is doing anything but walking.
int Tqe_ManManager::OwnWalkDirection() const {
  if (!OwnMan || OwnMan->MotionState != kMotionWalking) return -1;
  return OwnMan->Direction;
}

Tqe_ManManager* ManManager() { return ManManagerInstance().get(); }

// A second call replaces the manager and destroys the old one, so pointers to it or its men must
// not be kept across it.
Tqe_ManManager& CreateManManager() {
  ManManagerInstance() = std::make_unique<Tqe_ManManager>();
  return *ManManagerInstance();
}

void DestroyManManager() { ManManagerInstance().reset(); }

// Null when there is no manager or no man with that id, so callers have to test the result, as
// PairFlight and LandFlight do.
Tqe_Man* WorldManOfId(std::int32_t id) {
  Tqe_ManManager* men = ManManager();
  return men ? men->ManAt(men->IndexOfId(id)) : nullptr;
}

}  // namespace xv
