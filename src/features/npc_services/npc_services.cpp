// Kinds 15, 18, 20, 25 and 26 of the scene effects, the ports and the registration.
#include "features/npc_services/npc_services.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/text_tables_chat.h"
#include "core/xv_log.h"
#include "features/npc_services/npc_service_context.h"
#include "resources/script_setting.h"
#include "screens/qe_note_form.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/window_registry.h"
#include "windows/ods_study_wugon.h"
#include "core/npc_table.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_npc.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"
#include "world/scene/qe_scene.h"
#include "world/scene/scene_effects.h"
#include "world/scene/mini_game_host.h"

namespace xv {

Tqe_Man* OwnMan();

namespace {

constexpr std::uint8_t kShopKind = 10, kStudyKind = 15, kGameKind = 18, kServiceKind = 19, kPracticeKind = 20,
                       kDiceKind = 25, kFreeGameKind = 26, kService2Kind = 27;
// Both ends count as reserved: 71 and 400 are, 70 and 401 are not.
constexpr std::uint32_t kFirstReservedId = 71, kLastReservedId = 400;
constexpr std::int32_t kPracticeCursorKind = 15;
constexpr std::uint16_t kGameItem = 50660;

// Without the art manager the name is empty, so a refusal built from it still appears, just
// without the art's name.
Bytes ArtName(std::int32_t artId) {
  const TLF_KFManager* arts = KFManager();
  return arts != nullptr ? arts->SkillName(artId) : Bytes();
}

Bytes MissingArt(std::int32_t artId) { return GbkString<"你没有">() + ArtName(artId) + GbkString<"武功">(); }

// Joins the names with "或" between them, so {19, 36, 25} reads as "你不是", three names parted by two
// "或", then "弟子". The order of the list is the order of the text.
Bytes WrongFaction(std::initializer_list<int> factions) {
  Bytes text = GbkString<"你不是">();
  bool first = true;
  for (const int f : factions) {
    if (!first) text += GbkString<"或">();
    first = false;
    text += Bytes(SectName(f));
  }
  return text + GbkString<"弟子">();
}

struct FactionArt {
  std::uint16_t faction;
  std::int32_t art;
};

// Faction-bound games: a member of a listed faction needs its art, the free factions need none.
MiniGamePick FactionGame(std::int32_t game, std::uint16_t faction,
                         const std::function<std::int32_t(std::int32_t)>& artLevel,
                         std::initializer_list<FactionArt> withArt, std::initializer_list<int> free,
                         std::initializer_list<int> named) {
  // The factions that need an art are looked up first, and level -1 alone counts as unlearnt, so
  // level 0 passes. With parameter 4, faction 19 without art 1904 gets the missing-art text,
  // faction 25 gets game 2, and faction 7 gets the refusal that lists `named`.
  for (const FactionArt& fa : withArt)
    if (fa.faction == faction) return artLevel(fa.art) != -1 ? MiniGamePick{game, {}} : MiniGamePick{-1, MissingArt(fa.art)};
  for (const int f : free)
    if (f == faction) return {game, {}};
  return {-1, WrongFaction(named)};
}

// Shared by kinds 18 and 26, which PickMiniGame tells apart by `effect.Kind`. A reserved id gets
// the default pick, game -1 with no text, so its effect ends without a notice.
void StartGameEffect(TVex_Effect& effect, const EventActor&, std::uint32_t serial) {
  const MiniGamePick pick =
      IsReservedId(npc_services::OwnId())
          ? MiniGamePick{}
          : PickMiniGame(effect.Kind, effect.Param, npc_services::Faction(), OwnArtLevel,
                         npc_services::OwnRole() != nullptr && npc_services::OwnRole()->CompareItemCount(kGameItem, 2, 1));
  // A refused pick must finish the effect here, because no game will run that could end it later.
  if (pick.game < 0) {
    if (!pick.refusal.empty()) npc_services::Notice(pick.refusal);
    npc_services::Finish(serial);
    return;
  }
  if (Tqe_NoteForm* notes = NoteForm()) notes->DisplayMode = 3;
  if (Tqe_MsgSender* sender = npc_services::Sender()) sender->SendCmd36(5, 2);
  // Cleared before the game starts, so that a result left by an earlier game is not taken for this
  // one's.
  MiniGameResult = 0;
  if (NpcServicePortSet().startMiniGame)
    NpcServicePortSet().startMiniGame(pick.game);
  else if (Tqe_SceneCtrl* scene = SceneCtrl())
    scene->StartMiniGame(pick.game);
  // The game's end finishes the effect.
}

// The name of the NPC that is the own character's master; empty without one.
Bytes MasterNpcName() {
  // The master's id has to fit the 16-bit NPC id before the cast, or a larger number would be cut
  // down to some other NPC's id. Slot 0 stands for not found.
  const std::int32_t master = NpcServicePortSet().masterNpcId ? NpcServicePortSet().masterNpcId() : 0;
  const std::uint16_t masterSlot = master > 0 && master <= 0xFFFF ? FindNpc(static_cast<std::uint16_t>(master)) : 0;
  return masterSlot != 0 ? NpcTable[masterSlot].name.Text() : Bytes();
}

// Each path ends the effect before returning, also when the window opens: the study window then
// lives on without it. The own character is halted before the faint check, so it stops even when
// fainting refuses the study.
void StudyEffect(TVex_Effect&, const EventActor& actor, std::uint32_t serial) {
  const auto end = [serial] { npc_services::Finish(serial); };
  if (IsReservedId(npc_services::OwnId()) || IsMerchant(npc_services::OwnProfession())) return end();
  if (Tqe_Man* man = OwnMan()) man->Halt();
  if (npc_services::OwnRole() != nullptr && npc_services::OwnRole()->FaintValue() != 0) {
    npc_services::Notice(GbkString<"昏迷中......">());
    return end();
  }
  if (WindowInstance(RegisteredWindow::StudyArts) != nullptr || npc_services::InParty()) return end();
  const Tqe_NPC* npc = EffectNpc(actor);
  if (npc == nullptr) return end();
  // EnsureWindow makes the window without opening it, which leaves room to fill it first. The cast
  // gives null when there is no window or it has another type.
  auto* study = dynamic_cast<TOds_StudyWugon*>(EnsureWindow(RegisteredWindow::StudyArts));
  if (study == nullptr) {
    LogInfo("Tqe_SceneCtrl.RunEffect(15)! no study window");
    return end();
  }
  // The arts and the master's name go in before OpenWindow, so they are in place when the window's
  // opening code runs.
  FillStudyArts(*study, npc->Id, npc->Kind.arts);
  study->MasterText = MasterNpcName();
  if (Tqe_MsgSender* sender = npc_services::Sender()) sender->SendCmd36(5, 2);
  OpenWindow(RegisteredWindow::StudyArts, npc->Id, 0);
  end();
}

}  // namespace

// The checks run from cheap to costly, and the ids are decoded before the window is made, so a
// body holding nothing but zero ids ends in the notice and leaves no empty window behind.
void OpenRecordedArtsBook(std::string_view body) {
  constexpr std::int32_t kBookLevel = 100;
  constexpr std::uint8_t kBookMode = 2;
  // A book without arts says so even while a study window is open.
  if (body.empty()) return npc_services::Notice(GbkString<"未记录武功无法开启抄本">());
  if (WindowInstance(RegisteredWindow::StudyArts) != nullptr) return;
  if (body.size() % 2 != 0) LogInfo("190/1: a stray byte after the recorded arts is left out");
  std::vector<std::uint16_t> arts;
  // Testing `at + 1` keeps the second byte inside the body: with 5 bytes the loop reads pairs at 0
  // and 2 and stops at 4.
  for (std::size_t at = 0; at + 1 < body.size(); at += 2) {
    // Low byte first: E8 03 gives 0x03E8, art 1000. The casts to unsigned keep bytes of 0x80 and
    // above from being sign-extended into the other half.
    const auto art = static_cast<std::uint16_t>(static_cast<std::uint8_t>(body[at]) |
                                                static_cast<std::uint8_t>(body[at + 1]) << 8);
    if (art != 0) arts.push_back(art);
  }
  if (arts.empty()) return npc_services::Notice(GbkString<"未记录武功无法开启抄本">());
  auto* study = dynamic_cast<TOds_StudyWugon*>(EnsureWindow(RegisteredWindow::StudyArts));
  if (study == nullptr) return;
  // Nothing clears the art lists here, unlike in FillStudyArts. That relies on the check above,
  // which returns when a study window already exists.
  for (const std::uint16_t art : arts) study->AddArt(ArtName(art), art, kBookLevel);
  study->MasterText = MasterNpcName();
  // The mode is set on the window and also handed to OpenWindow as the second value; the first is
  // 0 because no NPC stands behind the book.
  study->Mode = kBookMode;
  if (Tqe_MsgSender* sender = npc_services::Sender()) sender->SendCmd36(5, 2);
  OpenWindow(RegisteredWindow::StudyArts, 0, kBookMode);
}

// The three lists are parallel, one place per art, so they are cleared together and refilled
// through AddArt. At the reading NPC the `arts` table is not looked at.
void FillStudyArts(TOds_StudyWugon& study, std::uint16_t npcId, const NpcArt (&arts)[16]) {
  constexpr std::uint16_t kReadingNpc = 39032;
  constexpr std::int32_t kReadingArt = 55555, kReadingLevel = 100;
  // Zero-based bounds, both included: indexes 2 to 14 are read, and 0, 1 and 15 of the sixteen are
  // passed over.
  constexpr std::size_t kFirstOffered = 2, kLastOffered = 14;  // entries 3..15
  study.ArtNames.clear();
  study.ArtIds.clear();
  study.ArtLevels.clear();
  if (npcId == kReadingNpc) {
    study.AddArt(GbkString<"读书识字">(), kReadingArt, kReadingLevel);
  } else {
    for (std::size_t i = kFirstOffered; i <= kLastOffered; ++i)
      if (arts[i].artId != 0) study.AddArt(ArtName(arts[i].artId), arts[i].artId, arts[i].level);
  }
  study.NpcId = npcId;
}

namespace {

// Does not finish the effect. It turns the cursor into a target cursor of the effect's type and
// stamps the start time that the scene tick measures from.
void PracticeEffect(TVex_Effect& effect, const EventActor&, std::uint32_t) {
  if (Tqe_Cursor* cursor = GameCursor()) {
    cursor->LoadTypeCursor(effect.Param);
    cursor->SetKind(kPracticeCursorKind);
    cursor->SetTargetMode(true);
  }
  if (Tqe_SceneCtrl* scene = SceneCtrl()) {
    scene->TimedActionTick = FrameClock;
    scene->TimedActionOn = 1;
  }
  npc_services::Notice(GbkString<"修练中........">());
  // The scene tick ends the practice and the effect.
}

void DiceEffect(TVex_Effect&, const EventActor&, std::uint32_t serial) {
  if (IsReservedId(npc_services::OwnId())) return npc_services::Finish(serial);
  if (Tqe_MsgSender* sender = npc_services::Sender()) sender->SendDiceTable(1);
  // The dice window ends the effect.
}

// Copies the values out, so the services hold no pointer to the effect or the NPC. When the actor
// is no NPC, the id, value and position stay 0.
ServiceCall CallOf(const TVex_Effect& effect, const EventActor& actor, std::uint32_t serial) {
  ServiceCall call;
  call.param = effect.Param;
  call.param2 = effect.Param2;
  call.serial = serial;
  if (const Tqe_NPC* npc = EffectNpc(actor)) {
    call.npcId = npc->Id;
    call.npcValue = npc->Number;
    call.npcX = npc->X;
    call.npcY = npc->Y;
  }
  return call;
}

}  // namespace

// One shared set, made on the first call and kept until the program ends. A port left empty tests
// false, and that is how the helpers below choose the live world instead.
NpcServicePorts& NpcServicePortSet() {
  static NpcServicePorts ports;
  return ports;
}

bool IsReservedId(std::uint32_t id) { return id >= kFirstReservedId && id <= kLastReservedId; }
// Two runs of eight professions, the second being the first moved up by 127: 11 becomes 138 and 18
// becomes 145.
bool IsMerchant(std::uint8_t profession) {
  return (profession >= 11 && profession <= 18) || (profession >= 138 && profession <= 145);
}

// Decides from its arguments and starts nothing; the world is read for the names in refusals. The
// parameter is not the game's number in the low cases: 0 starts game 1, 2 starts 3 and 4 starts 2.
// A new case therefore needs its number given outright.
MiniGamePick PickMiniGame(std::uint8_t kind, std::int32_t param, std::uint16_t faction,
                          const std::function<std::int32_t(std::int32_t artId)>& artLevel, bool exactlyOne50660) {
  switch (param) {
    case 0: return {1, {}};
    case 2: return {3, {}};
    case 4: return FactionGame(2, faction, artLevel, {{19, 1904}}, {25, 36}, {19, 36, 25});
    case 5:
      // Kind 26 gets this game without the faction and art checks that kind 18 goes through.
      if (kind == kFreeGameKind) return {4, {}};
      return FactionGame(4, faction, artLevel, {{11, 1103}, {12, 1208}, {15, 1509}, {32, 3204}, {36, 3604}},
                         {19, 26, 33}, {19, 15, 32, 12, 11, 33, 36});
    case 6: return FactionGame(5, faction, artLevel, {{25, 2503}}, {}, {25});
    case 7: {
      constexpr std::int32_t kArt = 3202;
      if (faction != 32) return {-1, WrongFaction({32})};
      const std::int32_t level = artLevel(kArt);
      if (level == -1) return {-1, MissingArt(kArt)};
      // Level 0 has to be accepted before the test for below 40, which would refuse it. Level 45
      // starts the game, 20 is refused as too low, and 60 or 95 as not fitting.
      if (level == 0 || (level >= 40 && level <= 50) || (level >= 81 && level <= 90)) return {6, {}};
      if (level < 40) return {-1, ArtName(kArt) + GbkString<"等级不足">()};
      return {-1, ArtName(kArt) + GbkString<"等级不符">()};
    }
    case 8: return faction == 33 ? MiniGamePick{7, {}} : MiniGamePick{-1, WrongFaction({33})};
    case 9: return {8, {}};
    case 10: return {9, {}};
    // With exactly one of the item there is no game and no text, so the effect ends silently.
    case 18: return exactlyOne50660 ? MiniGamePick{} : MiniGamePick{18, {}};
    default: break;
  }
  // From here on the parameter is the game's own number. Values outside these ranges, such as 1,
  // 40 or 50, fall through to an empty pick.
  if ((param >= 11 && param <= 35 && param != 18) || (param >= 46 && param <= 49) || (param >= 52 && param <= 54) ||
      param == 60)
    return {param, {}};
  return {};
}

void RegisterNpcServiceEffects() {
  (void)kShopKind;  // the shop's kind is registered by the shop
  RegisterEffectKind(kStudyKind, StudyEffect);
  RegisterEffectKind(kGameKind, StartGameEffect);
  RegisterEffectKind(kFreeGameKind, StartGameEffect);
  RegisterEffectKind(kPracticeKind, PracticeEffect);
  RegisterEffectKind(kDiceKind, DiceEffect);
  RegisterEffectKind(kServiceKind, [](TVex_Effect& effect, const EventActor& actor, std::uint32_t serial) {
    RunNpcService(CallOf(effect, actor, serial));
  });
  RegisterEffectKind(kService2Kind, [](TVex_Effect& effect, const EventActor& actor, std::uint32_t serial) {
    RunNpcService2(CallOf(effect, actor, serial));
  });
}

namespace npc_services {

// Null while there is no stage, so callers test the result before they send.
Tqe_MsgSender* Sender() {
  if (NpcServicePortSet().sender) return NpcServicePortSet().sender();
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

std::int32_t OnlineTime() {
  if (NpcServicePortSet().onlineTime) return NpcServicePortSet().onlineTime();
  const Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->HunterValue : 0;
}

// In units of 75 seconds, 1200 units are 90000 seconds, which is 25 hours; 1199 still falls short.
bool Online25Hours() { return OnlineTime() > 1199; }

void Notice(std::string_view text, std::uint8_t colour) {
  if (NpcServicePortSet().note) return NpcServicePortSet().note(text, colour);
  AddStageNote(text, colour);
}

// The serial names the run to end, so a handler that finishes late has to keep the serial it was
// given.
void Finish(std::uint32_t serial) {
  if (NpcServicePortSet().finish) return NpcServicePortSet().finish(serial);
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->FinishEffect(serial);
}

// A bound below 1 becomes 1, which keeps the remainder from dividing by zero and makes the result
// 0. The port gets `n` unchanged.
std::int32_t Random(std::int32_t n) {
  if (NpcServicePortSet().random) return NpcServicePortSet().random(n);
  // The scene's generator, which tests and scripted runs set.
  const auto bound = static_cast<std::uint32_t>(n > 0 ? n : 1);
  if (Tqe_SceneCtrl* scene = SceneCtrl()) return static_cast<std::int32_t>(scene->Random(bound));
  // Without a scene the frame clock stands in, so repeated calls with one bound give the same
  // number until the clock moves on.
  return static_cast<std::int32_t>(FrameClock % bound);
}

bool Simplified() {
  return NpcServicePortSet().simplified ? NpcServicePortSet().simplified() : IsSimplifiedMode(false);
}

const Tqe_Role* OwnRole() { return Role(); }
Tqe_Role* OwnRoleMutable() { return Role(); }
// The stage's id wins whenever a stage exists, even if it is 0; the role's id is used when there
// is no stage.
std::uint32_t OwnId() {
  const Tqe_StageCtrl* stage = StageCtrl();
  if (stage != nullptr) return stage->OwnId;
  return Role() != nullptr ? Role()->OwnId : 0;
}
// This and the getters below answer 0 or false while there is no role, so a check reads that as no
// profession, money, guild, party or items.
std::uint8_t OwnProfession() { return Role() != nullptr ? Role()->Profession : 0; }
std::uint32_t Money() { return Role() != nullptr ? Role()->Money : 0; }
std::uint16_t Faction() { return Role() != nullptr ? Role()->GetFactionId() : 0; }
std::uint16_t OrgId() { return Role() != nullptr ? Role()->GetOrgId() : 0; }
bool InParty() { return Role() != nullptr && Role()->GetPartyId() != 0; }
int Held(std::uint16_t itemId) { return Role() != nullptr ? Role()->CountItem(itemId) : 0; }
std::uint8_t CoolDown(std::uint16_t itemId) { return Role() != nullptr ? Role()->List5ItemSub(itemId) : 0; }
// Stops at the first id held; an empty list gives false.
bool AnyHeld(std::initializer_list<std::uint16_t> ids) {
  for (const std::uint16_t id : ids)
    if (Held(id) != 0) return true;
  return false;
}

// The bytes go out as they are, and are dropped silently when there is no sender.
void Raw(std::string_view bytes) {
  if (Tqe_MsgSender* sender = Sender()) sender->SendRaw(bytes);
}

}  // namespace npc_services
}  // namespace xv
