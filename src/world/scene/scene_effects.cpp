// The scene's effect interpreter: the head of the effect queue dispatched by its kind; talks,
// questions and notices here, the portal and the scripted battle in scene_portal.cpp, the kinds
// of later subsystems through their registry.
#include "world/scene/scene_effects.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/small_utils.h"
#include "core/xv_log.h"
#include "screens/qe_note_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/events/vex_event_pack.h"
#include "world/scene/qe_scene.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

using namespace xv::literals;

// Runs the effect at the head of the scene's queue and decides whether it ends at once or stays
// there waiting. RunEffect sends registry kinds to the handler joined for them and passes the rest
// to RunBuiltInEffect. An effect that opens the talk window stays at the head until OnTalkClosed
// finishes it, while a registry handler finishes its own with the serial it was given. The window
// pointer, the handler table and the ports are shared statics that may be unset, so the code tests
// them before use.
enum EffectKind : std::uint8_t {
  kTalkEffect = 1,
  kBattleEffect = 2,
  kPortalEffect = 3,
  kQuestionEffect = 9,
  kRunEventEffect = 11,
  kNoticeEffect = 14,
  kRandomEventEffect = 16,
  kReportEffect = 22,
  kDialogueEffect = 28,
  kStartChoicesEffect = 32,
  kAddChoiceEffect = 34,
  kArtPicturesEffect = 35,
};
// Every kind above 35 ends at once: the arrows, the trap and the option pop-up that go by such
// numbers are services of kinds 19 and 27.
constexpr std::array<std::uint8_t, 8> kRegistryKinds = {10, 15, 18, 19, 20, 25, 26, 27};
constexpr int kTalkItemSubCode = 15;
// A text id of -1 stands for a blank line: the talk and dialogue effects put in an empty text
// without asking the pack.
constexpr std::int32_t kEmptyLineText = -1;
constexpr std::int32_t kKeepQuestionText = 54186;
// Compared with Param2 of kind 35; with another value there the effect ends without loading
// anything.
constexpr std::int32_t kArtPicturesParam = 680;
constexpr std::uint16_t kBoatMap = 9804;
constexpr std::uint16_t kBoatNpc = 39025;
// The questions a merchant is never asked.
constexpr std::array<std::int32_t, 22> kMerchantSilentQuestions = {
    10053, 10235, 11001, 12021, 15004, 15112, 19004, 19098, 23001, 23115, 25001,
    25028, 26001, 32040, 33005, 33012, 36007, 36152, 45383, 54225, 54267, 54274};

EffectTalkWindow*& TalkWindowSlot() {
  static EffectTalkWindow* window = nullptr;
  return window;
}

// A function-local static is built at its first use, so registering a handler does not depend on
// the order in which the statics of other units are initialised.
std::map<std::uint8_t, EffectKindHandler>& EffectKindTable() {
  static std::map<std::uint8_t, EffectKindHandler> table;
  return table;
}

// Gives an empty text when no event pack exists, so callers can pass the result on unchecked.
Bytes EffectText(std::int32_t id) {
  Bytes text;
  if (const TVex_EventPack* pack = EventPack()) pack->EventText(id, text);
  return text;
}

bool OwnIsMerchant() {
  const Tqe_ManManager* men = ManManager();
  return men && men->OwnMan && IsMerchantProfession(men->OwnMan->GetProfession());
}

// The flag is raised before a talk window is filled and lowered in OnTalkClosed; a new path that
// opens the window has to keep the pair.
void SetCloseFight(bool on) {
  if (TVex_EventPack* pack = EventPack()) pack->CloseFight = on;
}

}  // namespace

void SetEffectTalkWindow(EffectTalkWindow* window) { TalkWindowSlot() = window; }
EffectTalkWindow* EffectTalk() { return TalkWindowSlot(); }

// A kind missing from kRegistryKinds is dropped silently, because RunEffect would not look it up
// in the table. Registering a kind twice replaces the earlier handler.
void RegisterEffectKind(std::uint8_t kind, EffectKindHandler handler) {
  if (IsRegisteredEffectKind(kind)) EffectKindTable()[kind] = std::move(handler);
}
void ClearEffectKinds() { EffectKindTable().clear(); }
bool IsRegisteredEffectKind(std::uint8_t kind) {
  return std::find(kRegistryKinds.begin(), kRegistryKinds.end(), kind) != kRegistryKinds.end();
}

SceneEffectPorts& SceneEffectPortSet() {
  static SceneEffectPorts ports;
  return ports;
}
void ResetSceneEffectPorts() { SceneEffectPortSet() = SceneEffectPorts{}; }

std::int32_t OwnArtLevel(std::int32_t artId) {
  const Tqe_Role* role = Role();
  if (!role) return -1;
  // ArtCount is capped at the array's length, so a larger count cannot lead the loop past
  // MartialArts.
  const int n = std::min<int>(role->ArtCount, Tqe_Role::kMartialArts);
  for (int i = 0; i < n; ++i)
    if (role->MartialArts[static_cast<std::size_t>(i)].Id == artId) return role->MartialArts[static_cast<std::size_t>(i)].Level;
  return -1;
}

// An empty list counts as held in mode 1, even without a role, and as not held in mode 2.
bool HoldsItems(std::span<const std::uint16_t> ids, int mode) {
  const Tqe_Role* role = Role();
  const auto held = [role](std::uint16_t id) { return role && role->CountItem(id) != 0; };
  if (mode == 1) return std::all_of(ids.begin(), ids.end(), held);
  if (mode == 2) return std::any_of(ids.begin(), ids.end(), held);
  return false;
}

Tqe_NPC* EffectNpc(const EventActor& actor) {
  const Tqe_NPCManager* npcs = NpcManager();
  // The range is tested before the narrowing cast: slot 65536 would otherwise become 0 and find a
  // different object's NPC.
  if (!npcs || actor.ObjectSlot < 0 || actor.ObjectSlot > 0xFFFF) return nullptr;
  return npcs->FindByNumber(static_cast<std::uint16_t>(actor.ObjectSlot));
}

void ShowNotice(std::string_view text) {
  if (Tqe_NoteForm* note = NoteForm()) note->AddNoteLine(text, 0);
}

void ShowNoticeOnce(std::string_view text) {
  Tqe_NoteForm* note = NoteForm();
  if (!note) return;
  if (!note->Notice.Holds(text)) note->AddNoteLine(text, 0);
}

// Starts the head effect but removes it only through FinishEffect, so calling this again while an
// effect waits would start the same one once more. EffectRunning is set first because a handler
// may end its effect before it returns, and FinishEffect(serial) ignores calls made while the flag
// is 0.
void Tqe_SceneCtrl::RunEffect() {
  EffectRunning = 1;
  if (EffectQueue.empty()) {
    FinishEffect();
    return;
  }
  // A fresh serial for each run lets FinishEffect(serial) tell this run from an earlier one whose
  // handler reports late.
  ++EffectSerial;
  TVex_Effect& head = *EffectQueue.front();
  // The actor is copied because events run by the effect can append to EffectNpcs and move its
  // elements. The reference to the head survives such growth, since the queue holds its effects by
  // pointer.
  const EventActor npc = EffectNpcs.front();
  if (IsRegisteredEffectKind(head.Kind)) {
    const auto found = EffectKindTable().find(head.Kind);
    if (found != EffectKindTable().end() && found->second) {
      // A handler that finishes at once destroys head, so nothing may use it after this call.
      found->second(head, npc, EffectSerial);
      return;
    }
    // No handler joined for its kind (the wired game joins one to each): the effect is noted and
    // ends, so the queue keeps moving.
    Tqe_StageCtrl* stage = StageCtrl();
    LogInfo("Tqe_SceneCtrl.RunEffect(Kind=" + std::to_string(head.Kind) + ", EffectIndex=" +
            std::to_string(head.EffectIndex) + ", EventIndex=" + std::to_string(head.EventIndex) +
            ")! account=" + (stage ? stage->Account : std::string()));
    FinishEffect();
    return;
  }
  // A malformed effect (a list index outside its list) ends without action.
  bool waits = false;
  // Only RangeError is turned into a logged end of the effect; other exceptions leave RunEffect
  // with the effect still at the head and EffectRunning still 1.
  try {
    waits = RunBuiltInEffect(head, npc);
  } catch (const RangeError& e) {
    LogError(std::string("Tqe_SceneCtrl.RunEffect: ") + e.what());
    waits = false;
  }
  if (!waits) FinishEffect();
}

// Returns true when the effect must stay at the head and be finished later, false when RunEffect
// is to finish it now. A new case that returns true needs something that later calls FinishEffect,
// or the queue stops there.
bool Tqe_SceneCtrl::RunBuiltInEffect(TVex_Effect& effect, const EventActor& actor) {
  TVex_EventPack* pack = EventPack();
  EffectTalkWindow* talk = EffectTalk();
  switch (effect.Kind) {
    case kTalkEffect: {
      const Tqe_NPC* npc = EffectNpc(actor);
      if (!npc || !talk) return false;
      SetCloseFight(true);
      talk->Clear();
      std::vector<Bytes> lines;
      for (const std::int32_t id : effect.TextList) lines.push_back(id == kEmptyLineText ? Bytes() : EffectText(id));
      talk->SetNpc(npc);
      talk->SetTitle(npc->Name);
      talk->ShowEntries(lines);
      return true;
    }
    case kQuestionEffect: {
      if (OwnIsMerchant() && std::find(kMerchantSilentQuestions.begin(), kMerchantSilentQuestions.end(), effect.Param) !=
                                 kMerchantSilentQuestions.end())
        return false;
      const Tqe_NPC* npc = EffectNpc(actor);
      if (!npc || !talk) return false;
      // An unset port counts as no boat being out, so this NPC's question is then refused with the
      // notice.
      const auto& boatOut = SceneEffectPortSet().boatOut;
      if (MapId == kBoatMap && npc->Id == kBoatNpc && !(boatOut && boatOut())) {
        ShowNotice("要先领船出海喔!"_gbk);
        return false;
      }
      ShowQuestion(effect, *npc);
      return true;
    }
    case kPortalEffect:
      RunPortal(effect);
      return false;
    case kBattleEffect:
      return RunScriptedBattle(effect, actor);
    case kRunEventEffect:
      if (pack) pack->RunEvent(effect.Param2, actor);
      return false;
    case kNoticeEffect:
      ShowNoticeOnce(EffectText(effect.Param));
      return false;
    case kRandomEventEffect: {
      // Thrown so that RunEffect logs the malformed effect and finishes it, and so that Random is
      // not asked to pick from zero entries.
      if (effect.EventList.empty()) throw RangeError("kind 16 without events");
      const std::uint32_t pick = Random(static_cast<std::uint32_t>(effect.EventList.size()));
      if (pack) pack->RunEvent(effect.EventList.at(pick), actor);
      return false;
    }
    case kReportEffect: {
      Tqe_StageCtrl* stage = StageCtrl();
      if (stage && stage->MsgSender()) stage->MsgSender()->SendEventEffect(effect.EventIndex, effect.EffectIndex);
      return false;
    }
    case kDialogueEffect: {
      // Without a line the window would have no first speaker: nothing is shown.
      if (!talk || effect.SpeakerList.empty()) return false;
      SetCloseFight(true);
      talk->Clear();
      talk->SetSpeakerMode(true);
      std::vector<std::int32_t> speakers;
      std::vector<Bytes> lines;
      for (const CodeValue& line : effect.SpeakerList) {
        const bool empty = line.Value == kEmptyLineText;
        // A blank line also loses its speaker: the pair {Code 39025, Value -1} becomes speaker 0
        // with an empty text, which keeps the two lists equally long.
        speakers.push_back(empty ? 0 : line.Code);
        lines.push_back(empty ? Bytes() : EffectText(line.Value));
      }
      talk->ShowDialogue(speakers, lines);
      return true;
    }
    case kStartChoicesEffect:
      if (pack) {
        pack->ChoiceEffect.Reset(pack->ChoiceEffect.EffectIndex);
        pack->ChoiceEffect.Param = effect.Param;
        // The loop walks a copy, so an event that changes the effect's own list cannot invalidate
        // it.
        const std::vector<std::int32_t> events = effect.EventList;
        for (const std::int32_t id : events) pack->RunEvent(id, actor);
      }
      // Staying at the head keeps EffectNpcs.front() pointing at the actor of this effect, whose
      // NPC ShowEffectTalk needs to put the collected question.
      return true;
    case kAddChoiceEffect:
      if (pack) pack->ChoiceEffect.ChoiceList.push_back({effect.Param, effect.Param2});
      return true;
    case kArtPicturesEffect:
      if (effect.Param2 == kArtPicturesParam && SceneEffectPortSet().loadArtPictures) SceneEffectPortSet().loadArtPictures();
      return false;
    default:
      return false;
  }
}

void Tqe_SceneCtrl::ShowQuestion(const TVex_Effect& effect, const Tqe_NPC& npc) {
  EffectTalkWindow* talk = EffectTalk();
  if (!talk) return;
  SetCloseFight(true);
  // Read before Clear, since a question with Param 54186 repeats the line the window was already
  // showing.
  const Bytes kept = talk->FirstLine();
  talk->Clear();
  const Bytes question = effect.Param == kKeepQuestionText ? kept : EffectText(effect.Param);
  std::vector<Bytes> choices;
  for (const TVex_ChoiceLine& choice : effect.ChoiceList) choices.push_back(EffectText(choice.TextId));
  talk->SetTitle(npc.Name);
  talk->SetFirstLine(question);
  talk->SetNpc(&npc);
  talk->SetChoices(choices);
  // The continuation holds a bare pointer to this controller, so the controller must still exist
  // when the choice is made. A negative index becomes a huge unsigned one, -1 turning into
  // 4294967295, which OnChoice rejects with the RangeError caught here.
  talk->ShowThen([this](std::int32_t index) {
    try {
      OnChoice(static_cast<std::uint32_t>(index));
    } catch (const RangeError& e) {
      LogError(std::string("Tqe_SceneCtrl.OnChoice: ") + e.what());
    }
  });
}

void Tqe_SceneCtrl::ShowEffectTalk() {
  if (EffectQueue.empty()) return;
  const Tqe_NPC* npc = EffectNpc(EffectNpcs.front());
  // The question needs the NPC that asks it: without one the effect ends.
  if (!npc || !EffectTalk()) {
    FinishEffect();
    return;
  }
  // The question the choice-list effects collected.
  if (TVex_EventPack* pack = EventPack()) ShowQuestion(pack->ChoiceEffect, *npc);
}

// Ends the effect that was waiting for the window, whether or not the player answered. The server
// is told only after an answer, with the pending item's message ahead of the plain one.
void Tqe_SceneCtrl::OnTalkClosed(bool answer, std::int32_t /*value*/) {
  Tqe_StageCtrl* stage = StageCtrl();
  Tqe_MsgSender* sender = stage ? stage->MsgSender() : nullptr;
  if (answer && sender) {
    const auto& takeItem = SceneEffectPortSet().takePendingTalkItem;
    // The port is called only when a sender exists, because taking the item also clears it and it
    // would be lost unsent.
    if (const std::optional<std::uint8_t> item = takeItem ? takeItem() : std::nullopt)
      sender->SendCmd163(kTalkItemSubCode, Bytes{'\x01', static_cast<char>(*item)});
    sender->SendCmd87Sub1();
  }
  if (TVex_EventPack* pack = EventPack()) {
    pack->CloseFight = false;
    pack->Waiting = false;
  }
  FinishEffect();
}

}  // namespace xv
