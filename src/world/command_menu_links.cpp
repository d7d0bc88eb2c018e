/*
 * Fills the command menu's ports with callbacks through which it reads the world and acts on it.
 * The callbacks capture nothing and look up the world's instances on each call, so they can be
 * connected before the world exists and stay usable after it is freed. Where an instance is
 * missing, queries give a neutral answer such as zero, -1, an empty text or no value, and actions
 * do nothing. Map points and screen points differ by the view's origin, and several ports convert
 * between them.
 */
#include "world/command_menu_links.h"

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "resources/script_setting.h"
#include "screens/qe_command_form.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/qe_player.h"
#include "world/characters/world_population.h"
#include "world/characters/role/qe_role.h"
#include "world/events/vex_event_pack.h"
#include "world/scene/qe_scene.h"
#include "world/view/qe_map_ctrl.h"
#include "world/world_input.h"
#include "world/world_services.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kCommandScreenWidth = 800, kCommandScreenHeight = 600;

const Tqe_Man* CommandOwnMan() {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr ? men->OwnMan : nullptr;
}

// Builds a fresh snapshot on each call; whatever instance is missing leaves its fields at their
// defaults. sceneNumber comes from the scene and mapNumber from the own man, so the two are
// separate readings.
CommandCheckState CommandStateOfWorld() {
  CommandCheckState s;
  if (const Tqe_SceneCtrl* scene = SceneCtrl()) {
    s.sceneNumber = scene->MapId;
    s.sceneMode = scene->SceneKind;
  }
  if (const Tqe_Man* own = CommandOwnMan()) {
    s.motion = own->MotionState;
    s.mapNumber = own->MapId;
    s.appearance = own->GetAppearance();
  }
  // Derived from mapNumber, so it has to follow the block that copies it from the own man.
  s.jailMap = Tqe_CommandForm::IsJailMap(s.mapNumber);
  // An open quiz question or clan battle window holds every command; so does the quiz's flag.
  s.quizWindow = WindowInstance(RegisteredWindow::QuizQuestion) != nullptr;
  s.sectBattleWindow = WindowInstance(RegisteredWindow::FamousFight) != nullptr;
  if (const Tqe_Role* role = Role()) {
    s.quizFlag = role->EventMapFlag;
    // The faint value is a signed status word; a cart or ferry ridden is its scheduled ride.
    s.coma = static_cast<std::int16_t>(role->FaintValue());
    s.vehicle = role->CartId;
  }
  // A game-room lobby or a self-practice window that exists holds most commands.
  s.gameRoomWindow = WindowInstance(RegisteredWindow::GameRoom) != nullptr;
  const SelfPracticeInput& practice = SelfPracticeInputHooks();
  // The hook may be unset, so it is tested before being called; an unset one counts as no window.
  s.selfPracticeWindow = practice.exists && practice.exists();
  if (const Tqe_MenuHandler* menu = MenuHandler()) s.modalMask = menu->ModalFlag != 0;
  // Handed over as a callable, so the role is asked when the check is reached and not when the
  // snapshot is taken. Without a role the action is allowed.
  s.allowAction = [] {
    Tqe_Role* role = Role();
    return role == nullptr || role->AllowAction();
  };
  if (Tqe_StageCtrl* stage = StageCtrl()) {
    s.transferMode = stage->Commute().TransferMode;
    s.transferCompleted = stage->Commute().TransferCompleted;
  }
  return s;
}

// The ids of the men whose map positions lie in the rectangle (edges included).
std::vector<std::uint32_t> CommandManIdsIn(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  // The rectangle is in map coordinates, unlike the screen test of visibleManIds. The own man is
  // listed too when he stands inside, and a rectangle with left beyond right yields nothing.
  std::vector<std::uint32_t> ids;
  const Tqe_ManManager* men = ManManager();
  if (men == nullptr) return ids;
  for (int i = 0; i < men->Count(); ++i) {
    const Tqe_Man* man = men->ManAt(i);
    if (man == nullptr) continue;
    const std::int32_t x = man->GetX(), y = man->GetY();
    if (x >= left && x <= right && y >= top && y <= bottom) ids.push_back(static_cast<std::uint32_t>(man->Id));
  }
  return ids;
}

void ConnectCommandMenuFireworks(CommandMenuPorts& p) {
  p.ownPosition = [] {
    const Tqe_Man* own = CommandOwnMan();
    return own != nullptr ? std::pair<std::int32_t, std::int32_t>{own->GetX(), own->GetY()}
                          : std::pair<std::int32_t, std::int32_t>{0, 0};
  };
  p.manIdsIn = CommandManIdsIn;
  // The count returns to 0 so that a value left by an earlier show, such as the one a ground
  // firework sets, does not carry over into this one.
  p.startSkyFirework = [](int skyKind) {
    Tqe_MapCtrl* view = MapView();
    if (view == nullptr) return;
    view->ShowCount = 0;
    view->ShowStyle = static_cast<std::uint8_t>(skyKind);
    view->ShowOn = 1;
  };
  // One firework at the mouse: a show of a single firework, which ends when its slot ages out.
  p.startGroundFirework = [](int kind, int style) {
    constexpr std::int16_t kSingleFireworkShow = 1000;
    Tqe_MapCtrl* view = MapView();
    const Tqe_MenuHandler* menu = MenuHandler();
    // Both are needed: the menu gives the mouse position and the view its origin. The (0, 0)
    // returned here means nothing was started.
    if (view == nullptr || menu == nullptr) return std::pair<std::int32_t, std::int32_t>{0, 0};
    view->ShowCount = kSingleFireworkShow;
    view->ShowOn = 1;
    view->AddFirework(menu->MouseX, menu->MouseY, kind, style);
    // The view was given the screen point, but the caller gets the map point: mouse x 300 with
    // OriginX 1200 returns 1500.
    return std::pair<std::int32_t, std::int32_t>{menu->MouseX + view->OriginX, menu->MouseY + view->OriginY};
  };
  p.launchCharacterFirework = [](std::int32_t x, std::int32_t y, std::string_view text) {
    constexpr std::int32_t kCharacterFireworkRockets = 7;
    Tqe_SceneCtrl* scene = SceneCtrl();
    // The own man's map point goes on as it is: the scene adds the view's origin to a screen point.
    if (const Tqe_MapCtrl* view = MapView()) {
      // The subtraction cancels the origin the scene adds: map x 1500 with OriginX 1200 is passed
      // as 300 and becomes 1500 again.
      x -= view->OriginX;
      y -= view->OriginY;
    }
    return scene != nullptr ? scene->LaunchTextFirework(x, y, text, kCharacterFireworkRockets) : 0;
  };
}

}  // namespace

// Replaces the callbacks in the one shared port set, so calling it again simply assigns the same
// ones anew. It has to run before the menu relies on these ports.
void ConnectCommandMenuToWorld() {
  CommandMenuPorts& p = CommandMenuPortSet();
  p.checkState = CommandStateOfWorld;
  p.simplified = [] { return IsSimplifiedMode(false); };
  p.ownCharacterId = []() -> std::int64_t { return Role() != nullptr ? Role()->OwnId : 0; };
  p.debugSwitch = [] { return DebugFlag != 0; };
  // Joining a team ends a lesson: the study window goes without its own close request.
  p.closeStudyWindow = [] {
    std::unique_ptr<Tqe_GrBasic> study = TakeWindowInstance(RegisteredWindow::StudyArts);
    // With no study window open nothing more happens, so joining a team does not end a scene
    // effect that belongs to something else.
    if (!study) return;
    if (Tqe_MenuHandler* menu = MenuHandler()) {
      // The modal state is released while `study` still owns the window; after the move the
      // pointer would be null. Without a menu handler, the window is destroyed when this callback
      // returns.
      menu->SetModal(false, study.get());
      menu->QueueFree(std::move(study));
    }
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->FinishEffect();
  };
  p.characterUnderMouse = []() -> std::int64_t {
    const Tqe_MenuHandler* menu = MenuHandler();
    // The object under the mouse need not be a character. The cast gives null for another kind of
    // object as well as for no hit, and both end as id 0.
    const auto* man = menu != nullptr ? dynamic_cast<const Tqe_Man*>(menu->Hit) : nullptr;
    return man != nullptr ? man->Id : 0;
  };
  p.visibleManIds = [] {
    std::vector<std::uint32_t> ids;
    const Tqe_ManManager* men = ManManager();
    const Tqe_MapCtrl* view = MapView();
    if (men == nullptr || view == nullptr) return ids;
    for (int i = 0; i < men->Count(); ++i) {
      const Tqe_Man* man = men->ManAt(i);
      if (man == nullptr) continue;
      const std::int32_t x = man->GetX() - view->OriginX, y = man->GetY() - view->OriginY;
      // A man counts by his map point alone, with the right and bottom edges excluded: at OriginX
      // 1200, x 1999 is visible and 2000 is not, even if part of his figure would reach the
      // screen.
      if (x >= 0 && x < kCommandScreenWidth && y >= 0 && y < kCommandScreenHeight) ids.push_back(static_cast<std::uint32_t>(man->Id));
    }
    return ids;
  };
  // The action is narrowed to a byte and the target to 32 bits, so an action above 255 would wrap:
  // 257 plays as 1.
  p.playEmote = [](int action, std::int64_t target) {
    const Tqe_ManManager* men = ManManager();
    if (men != nullptr && men->OwnMan != nullptr)
      men->OwnMan->PlayEmote(static_cast<std::uint8_t>(action), static_cast<std::int32_t>(target));
  };
  p.ownMainListCount = [](std::uint16_t itemId) {
    const Tqe_Role* role = Role();
    if (role == nullptr) return 0;
    const RoleItemList& list = role->ItemList(1);
    // Counts entries, not pieces: an item found in two entries gives 2, whatever quantity each
    // holds. The loop is bounded by kRoom as well as Length, so a Length beyond the array is not
    // followed.
    int n = 0;
    for (std::int32_t i = 0; i < list.Length && i < RoleItemList::kRoom; ++i)
      if (list.Entries[static_cast<std::size_t>(i)].ItemId == itemId) ++n;
    return n;
  };
  p.isKnownPlayer = [](std::int64_t id) {
    const Tqe_PlayerManager* players = PlayerManager();
    return players != nullptr && players->IndexOfId(static_cast<std::int32_t>(id)) >= 0;
  };
  // Returns -1 for an absent character, so the caller can tell that from profession 0.
  p.characterProfession = [](std::int64_t id) -> int {
    const Tqe_ManManager* men = ManManager();
    const int index = men != nullptr ? men->IndexOfId(static_cast<std::int32_t>(id)) : -1;
    const Tqe_Man* man = index >= 0 ? men->ManAt(index) : nullptr;
    return man != nullptr ? man->GetProfession() : -1;
  };
  // A copy of the role's values at the moment of the call, not a live view. Several fields change
  // name on the way: Seasoning becomes jianghuExperience and Insight becomes comprehension.
  p.ownStanding = [] {
    SelfMadeArtStanding s;
    const Tqe_Role* role = Role();
    if (role == nullptr) return s;
    // Basic skill 6 is the inner force.
    constexpr std::size_t kInnerForceSkill = 5;
    s.combatExperience = role->Experience;
    s.innerForceLevel = role->BasicSkills[kInnerForceSkill].Level;
    s.fame = role->Fame;
    s.jianghuExperience = role->Seasoning;
    s.comprehension = role->Insight;
    s.learningPoints = role->LearningPoints;
    return s;
  };
  // Searches the local player table only, so no value means the name is not in that table, not
  // that no such player exists.
  p.knownPlayerNamed = [](std::string_view name) -> std::optional<SectMember> {
    const Tqe_PlayerManager* players = PlayerManager();
    const int index = players != nullptr ? players->IndexOfName(name) : -1;
    const Tqe_Player* player = index >= 0 ? players->PlayerAt(index) : nullptr;
    if (player == nullptr) return std::nullopt;
    return SectMember{player->Id, player->FactionId};
  };
  // The sect is taken from the player entry behind the own man; 0 covers no man, no entry and no
  // sect alike.
  p.ownSect = [] {
    const Tqe_Man* own = CommandOwnMan();
    const Tqe_Player* player = own != nullptr ? own->Player() : nullptr;
    return player != nullptr ? static_cast<int>(player->FactionId) : 0;
  };
  p.ownMasterId = []() -> std::int64_t { return Role() != nullptr ? Role()->Messages.PlayerMasterId : 0; };
  p.runSceneEvent = [](int event) {
    TVex_EventPack* pack = EventPack();
    const Tqe_SceneCtrl* scene = SceneCtrl();
    if (pack == nullptr || scene == nullptr) return;
    // The first of the scene's effect NPCs acts in the event. The empty list is tested because
    // front() needs an element; a default actor stands in then.
    pack->RunEvent(event, scene->EffectNpcs.empty() ? EventActor{} : scene->EffectNpcs.front());
  };
  ConnectCommandMenuFireworks(p);
  p.ownSpouseName = [] { return Role() != nullptr ? Role()->SpouseName : Bytes(); };
  // The player entry holds just the guild's id, so the name comes from the guild table. It is also
  // empty while that table has no entry for the id.
  p.ownOrgName = [] {
    const Tqe_Man* own = CommandOwnMan();
    const Tqe_Player* player = own != nullptr ? own->Player() : nullptr;
    const Tqe_OrgManager* orgs = OrgManager();
    const Tqe_Organization* org =
        player != nullptr && orgs != nullptr ? orgs->OrgAt(orgs->IndexOfId(player->OrgId)) : nullptr;
    return org != nullptr ? org->Name : Bytes();
  };
  // An absent man gives no value, so a real position of (0, 0) stays distinct, which ownPosition
  // cannot offer.
  p.manPosition = [](std::int64_t id) -> std::optional<std::pair<std::int32_t, std::int32_t>> {
    const Tqe_ManManager* men = ManManager();
    const Tqe_Man* man = men != nullptr ? men->ManAt(men->IndexOfId(static_cast<std::int32_t>(id))) : nullptr;
    if (man == nullptr) return std::nullopt;
    return std::pair<std::int32_t, std::int32_t>{man->GetX(), man->GetY()};
  };
  // The ring slot is equipment slot 8.
  p.ownRingItem = [] {
    constexpr std::size_t kRingSlotIndex = 7;
    return Role() != nullptr ? Role()->Equipment[kRingSlotIndex].ItemId : std::uint16_t{0};
  };
  p.clearOwnPose = [] {
    Tqe_ManManager* men = ManManager();
    // ClearPose takes a table index, not an id, so the own man's id is turned into his index
    // first.
    if (men != nullptr && men->OwnMan != nullptr) men->ClearPose(men->IndexOfId(men->OwnMan->Id));
  };
  p.ownRiding = [] {
    const Tqe_Man* own = CommandOwnMan();
    return own != nullptr && own->Riding != 0;
  };
}

}  // namespace xv
