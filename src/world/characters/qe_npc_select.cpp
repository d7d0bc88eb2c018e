// A left click on an NPC: refused while riding a scheduled cart or closer than 800 ms to the last
// one, the dungeon switches some NPCs work, then the cursor decides: talk, fight or recipes.
#include <algorithm>
#include <array>
#include <string>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/scene_link.h"
#include "world/characters/world_population.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kOrdinaryCursor = 0;
constexpr std::int32_t kFightCursorA = 1;
constexpr std::int32_t kFightCursorB = 2;
constexpr std::int32_t kCraftingCursor = 25;
constexpr std::uint32_t kGuardLogGapMs = 1000;
constexpr std::uint16_t kSwitchNpc = 60265;
constexpr std::array<std::uint8_t, 7> kSwitchTableA = {5, 4, 6, 3, 2, 7, 1};  // NPCs 60251..60257
constexpr std::uint16_t kFirstStation = 41262, kChoiceStation = 41268;
constexpr std::uint8_t kStationChoiceKind = 22;
constexpr std::string_view kTooFar = "距离太远，无法合成物品"_gbk;
constexpr std::uint16_t kMatchMap = 8000, kMatchEnvoy = 39003, kMatchEnvoyNumber = 200;
constexpr std::uint16_t kExchanger = 39007, kExchangerNumber = 199, kMatchToken = 63057;
constexpr int kAtLeast = 0;

std::string NpcSelectAccount() {
  const Tqe_StageCtrl* stage = StageCtrl();
  return stage ? std::string(stage->Account) : std::string();
}

// Refused clicks are logged at most once a second, so a clicking player cannot flood the log.
void LogRefusedClick(bool error, const std::string& line) {
  if (Tqe_NPCManager* npcs = NpcManager()) {
    if (npcs->RefusalLogged && FrameClock - npcs->RefusalLogTick < kGuardLogGapMs) return;
    npcs->RefusalLogged = 1;
    npcs->RefusalLogTick = FrameClock;
  }
  const std::string text = line + "! account=" + NpcSelectAccount();
  if (error) LogError(text);
  else LogInfo(text);
}

void QueueSwitch(std::uint8_t kind, std::uint8_t value) {
  if (Tqe_StageCtrl* stage = StageCtrl()) stage->Commute().QueueMessage(Bytes{'\xD1', '\x02', static_cast<char>(kind), static_cast<char>(value)});
}

bool DungeonSwitchMapB(std::uint16_t m) { return m == 17174 || m == 17175 || (m >= 17316 && m <= 17333); }

// The byte of switch C for the NPCs that work it, 0 for none.
std::uint8_t SwitchCByte(std::uint16_t id) {
  switch (id) {
    case 60797: return 0x29;
    case 60799: return 0x2A;
    case 60802: return 0x2B;
    case 60803: return 0x2C;
    case 60804: return 0x2D;
    case 60806: return 0x2E;
    case 60820: return 0x32;
    default: return 0;
  }
}

void WorkDungeonSwitches(const Tqe_NPC& npc, std::uint16_t m, bool blocked) {
  if (blocked || !npc.Visible) return;
  const std::uint16_t id = npc.Id;
  if (DungeonSwitchMapB(m) && id == kSwitchNpc) QueueSwitch(3, 0);
  if ((id >= 60251 && id <= 60257) || id == kSwitchNpc) {
    if (m == 17004) QueueSwitch(1, id == kSwitchNpc ? 0 : kSwitchTableA[static_cast<std::size_t>(id - 60251)]);
    if (m == 17347 && id == kSwitchNpc) QueueSwitch(4, 0);
  }
  if (const std::uint8_t c = SwitchCByte(id); c != 0) {
    if (DungeonSwitchMapB(m)) QueueSwitch(3, static_cast<std::uint8_t>(id - 60781));
    if (m == 17347) QueueSwitch(4, c);
  }
}

// The town event's NPCs on the maps of its four towns.
bool IsTownEventNpcClick(std::uint16_t map, std::uint16_t id) {
  if (id < 60028 || id > 60063) return false;
  struct Maps {
    std::uint16_t first, last;
  };
  static constexpr std::array<Maps, 5> kTowns = {{{1301, 1306}, {2801, 2803}, {3301, 3305}, {3307, 3307}, {8101, 8106}}};
  return std::any_of(kTowns.begin(), kTowns.end(), [map](const Maps& t) { return map >= t.first && map <= t.last; });
}

// The own man stands within use range of the mouse point for the item of that id.
bool WithinUseRange(const Tqe_Man* own, std::uint16_t item) {
  const Tqe_MenuHandler* handler = MenuHandler();
  const Tqe_MapCtrl* view = MapView();
  if (own == nullptr || handler == nullptr || view == nullptr) return false;
  return own->InUseRange(item, handler->MouseX, handler->MouseY, view->OriginX, view->OriginY);
}

}  // namespace

void Tqe_NPC::DoSelect() {
  const NpcHooks& hooks = TheNpcHooks();
  const std::uint16_t cart = hooks.ownCartId ? hooks.ownCartId() : 0;
  if (cart != 0) {
    LogRefusedClick(true, "Tqe_NPC.DoSelect(qe_Role1.FGetOnCartID=" + std::to_string(cart) + ")");
    return;
  }
  const std::uint32_t now = FrameClock;
  if (now - FSelectTime < qe_NPCGap) {
    LogRefusedClick(true, "Tqe_NPC.DoSelect(qe_NowTime=" + std::to_string(now) + ", FSelectTime=" +
                              std::to_string(FSelectTime) + ", qe_NPCGap=" + std::to_string(qe_NPCGap) + ")");
    return;
  }
  FSelectTime = now;
  if (hooks.openBattleMenu) hooks.openBattleMenu(Id);
  Tqe_ManManager* men = ManManager();
  Tqe_Man* own = men ? men->OwnMan : nullptr;
  const std::uint16_t m = own ? static_cast<std::uint16_t>(own->MapId) : TheSceneLink().MapId();
  if (m == kMatchMap && Id == kMatchEnvoy && Number == kMatchEnvoyNumber) {
    const Tqe_Role* role = Role();
    if (role != nullptr && role->CompareItemCount(kMatchToken, kAtLeast, 1)) {
      if (hooks.openSlotPrizeChoice) hooks.openSlotPrizeChoice();
    } else {
      AddStageNote("需有岱川对对碰代币才能玩!"_gbk);
    }
    return;
  }
  if (m == kMatchMap && Id == kExchanger && Number == kExchangerNumber) {
    if (hooks.openExchangeConfirmation) hooks.openExchangeConfirmation();
    return;
  }
  if (hooks.specialAction && hooks.specialAction(*this)) return;
  if (IsTownEventNpcClick(m, Id) && hooks.eventNpcClicked) hooks.eventNpcClicked(*this);
  constexpr std::uint16_t kFirstEventFourNpc = 55001, kLastEventFourNpc = 55004;
  if (Id >= kFirstEventFourNpc && Id <= kLastEventFourNpc && hooks.isEventFourMap && hooks.isEventFourMap() &&
      hooks.eventFourNpcClicked)
    hooks.eventFourNpcClicked(*this);
  // The event NPCs of maps 15195 and 15462..15468 trade places when one of them is clicked.
  if (hooks.locateEventNpcs) {
    if (m == 15195 && IsShuffledEventNpc(2, Id)) hooks.locateEventNpcs(2);
    if (m >= 15462 && m <= 15468 && IsShuffledEventNpc(1, Id)) hooks.locateEventNpcs(1);
  }
  WorkDungeonSwitches(*this, m, hooks.dungeonMessagesBlocked && hooks.dungeonMessagesBlocked());

  Tqe_Cursor* cursor = GameCursor();
  // The event's crafting stations work within reach only: their recipes (41262..41267) or the
  // shared choice list of kind 22 (41268).
  if (Id >= kFirstStation && Id <= kChoiceStation) {
    if (!WithinUseRange(own, Id)) {
      AddStageNote(kTooFar);
      return;
    }
    if (cursor) cursor->SetKind(kOrdinaryCursor);
    if (Id == kChoiceStation) {
      if (hooks.openChoiceList) hooks.openChoiceList(kStationChoiceKind);
    } else if (hooks.openRecipes) {
      hooks.openRecipes(Id);
    }
    return;
  }

  const std::int32_t kind = cursor ? cursor->Kind : kOrdinaryCursor;
  if (kind == kOrdinaryCursor) {
    // A follower's talks are his leader's. Membership is the group mark: a group's end clears it
    // and leaves the member's leader id behind.
    if (!own || !own->InGroup || own->IsGroupLeader) {
      if (hooks.talk) hooks.talk(*this);
    } else {
      LogRefusedClick(false, "Tqe_NPC.DoSelect(qe_Cursor.Kind = " + std::to_string(kind) + ")");
    }
  } else if ((kind == kFightCursorA || kind == kFightCursorB) && Kind.sect >= 10 && Kind.sect <= 40) {
    cursor->CancelAction();
    if (Id < 10000) {
      LogRefusedClick(true, "Tqe_NPC.DoSelect(aid = " + std::to_string(Id) + ")");
      return;
    }
    if (own) own->Halt();
    if (hooks.startBattle) hooks.startBattle(*this);
  } else if (kind == kCraftingCursor) {
    if (!WithinUseRange(own, Id)) {
      AddStageNote(kTooFar);
      return;
    }
    cursor->SetKind(kOrdinaryCursor);
    if (hooks.openRecipes) hooks.openRecipes(Id);
  }
  if (hooks.statueClicked) hooks.statueClicked(*this);
}

}  // namespace xv
