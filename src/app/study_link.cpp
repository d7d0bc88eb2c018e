// The manuals' and practice items' uses join item use; the study window takes the study results; the world map window joins the keys (Ctrl+M opens it through the hot-key table, any key or
// press closes it), message 149's marks and the map item of the inventory.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/game_wiring.h"
#include "features/commands/command_world.h"
#include "features/commands/commands.h"
#include "features/economy/orb_normal_form.h"
#include "features/npc_services/npc_services.h"
#include "features/sea/ods_boat.h"
#include "features/sea/ods_boat_manager.h"
#include "client/qe_frame.h"
#include "client/qe_stage.h"
#include "messages/family_common.h"
#include "messages/misc_feature_message.h"
#include "messages/mini_game_features.h"
#include "client/msg_sender.h"
#include "screens/qe_command_form.h"
#include "windows/ny_face_off_form.h"
#include "windows/item_use_steps.h"
#include "windows/item_use_direct.h"
#include "windows/server_list.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"
#include "messages/own_notices.h"
#include "messages/own_state_messages.h"
#include "ui/qe_menu_handler.h"
#include "windows/item_use_services.h"
#include "windows/item_use_study.h"
#include "windows/ods_study_wugon.h"
#include "windows/qe_item_form.h"
#include "windows/vex_map_form.h"
#include "windows/hot_key_use.h"
#include "world/world_input.h"

namespace xv::app {
namespace {

constexpr std::uint8_t kRecordedArtsSubCode = 1;
constexpr std::size_t kInnerForceArtSlot = 5;
constexpr std::size_t kBasicInnerForceSkill = 5;

// The own man stands on a ship whose captain is the own character (the item use and the hot keys).
bool OwnShipCaptain() {
  const TOds_BoatManager* boats = BoatManager();
  return boats != nullptr && boats->OwnCaptain();
}

std::int64_t OwnOnlineUnits() {
  const Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->HunterValue : 0;
}

// The item uses' ports whose windows and answers are built.
void ConnectItemUseOwners() {
  FestiveItemPortSet().wishText = [](bool ok, const Bytes& text) { CommandForm().OnWishTextAnswer(ok, text); };
  // The quiz tokens' window is the inner core, large for kind 4 (an open one is closed first).
  FestiveItemPortSet().openQuiz = [](int kind) { OpenInnerCore(kind == 4); };
  ServiceItemPortSet().openFaceOff = [] {
    if (const Tqe_Role* role = Role()) FaceOffFormMadeOnce().Open(role->Appearance, role->Profession, 1);
  };
  StudyItemPortSet().castrationAnswer = [](bool ok) { commands::OnSelfCastrationConfirmed(CommandForm(), ok); };
  HotKeyUsePortSet().castrationAnswer = [](bool ok, std::int32_t) { commands::OnSelfCastrationConfirmed(CommandForm(), ok); };
  StudyItemPortSet().lifetimeSectMember = [] {
    const Tqe_Role* role = Role();
    return role != nullptr && role->LifetimeNpcSect != 0;
  };
  // The six lowest of the own figure's status marks (poison, wounds, a stall and the like) keep
  // a practice book shut.
  StudyItemPortSet().ownFigureBusy = [] {
    const Tqe_Man* own = ManManager() != nullptr ? ManManager()->OwnMan : nullptr;
    return own != nullptr && (own->MarkFlags & 0x3F) != 0;
  };
  // The own online time in 1/48 hours (message 51), 75 s a unit: the items' and the hot keys'
  // on-line counter.
  StudyItemPortSet().onlineUnits = OwnOnlineUnits;
  HotKeyUsePortSet().onlineCounter = OwnOnlineUnits;
  DirectUsePorts& direct = DirectUsePortSet();
  direct.hasOnlineTime = [](int hours) { return OwnOnlineUnits() >= 48LL * hours; };
  direct.jianghuExperience = []() -> std::int64_t { return Role() != nullptr ? Role()->Seasoning : 0; };
  // The weapon in hand must be one of the first three attribute weapons the server listed.
  direct.attributeWeaponValue = [](std::uint16_t weaponValue) {
    const Tqe_StageCtrl* stage = StageCtrl();
    if (stage == nullptr) return false;
    constexpr std::size_t kRead = 3;
    for (std::size_t i = 0; i < kRead; ++i) {
      const auto& record = stage->AttributeWeapons[i];
      const auto key = static_cast<std::uint16_t>(record[0] | (record[1] << 8));
      if (key != 0 && key == weaponValue) return true;  // an empty record names no weapon
    }
    return false;
  };
  // Rounded to the nearest second: the clock's whole seconds are not exact in a day fraction.
  StudyItemPortSet().serverSecondOfDay = []() -> std::optional<int> {
    constexpr int kSecondsADay = 24 * 60 * 60;
    if (ServerClock.dateTime <= 0) return std::nullopt;
    const double day = ServerClock.dateTime - std::floor(ServerClock.dateTime);
    return std::min(static_cast<int>(std::lround(day * kSecondsADay)), kSecondsADay - 1);
  };
  ServiceItemPorts& services = ServiceItemPortSet();
  services.ownShipCaptain = OwnShipCaptain;
  HotKeyUsePortSet().ownShipCaptain = OwnShipCaptain;
  services.ghostShip = [] {
    constexpr std::uint8_t kGhostShip = 7;
    const TOds_BoatManager* boats = BoatManager();
    return boats != nullptr && boats->OwnShip() != nullptr && boats->OwnShip()->Kind == kGhostShip;
  };
  // A member of a party (the command menu's team) who does not lead it.
  services.partyMemberNotLeader = [] {
    const Tqe_ManManager* men = ManManager();
    const Tqe_Man* own = men != nullptr ? men->OwnMan : nullptr;
    return own != nullptr && own->GroupId != 0 && own->IsGroupLeader == 0;
  };
  services.askDestination = [](std::uint16_t itemId, std::uint8_t) { item_use_steps::AskTravelDestination(itemId); };
  // The item's client menu where it is built; the others stay logged once.
  services.requestServerList = [](int list) {
    constexpr std::uint8_t kClientMenus = 255;
    const auto sub = static_cast<std::uint8_t>(list);
    if (HasServerListKind(kClientMenus, sub)) BuildServerList(kClientMenus, sub, {});
    else item_use_steps::LogMissingOnce(("the client menu " + std::to_string(list)).c_str());
  };
}

// The study window's timed and quick modes and the master's teaching, as the stage controller and
// the command menu keep them.
void ConnectStudyWindow() {
  StudyWindowPorts& study = StudyWindowPortSet();
  // The main window's rule flag (50/11) puts the server in timed study.
  study.timedStudyServerMode = [] {
    const Tqe_StageCtrl* stage = StageCtrl();
    return stage != nullptr && stage->Families.RuleFlag != 0;
  };
  // Quick point-spending spends the pill's step value of points a second.
  study.quickModeDivisor = []() -> std::int32_t { return CommandForm().StepInterval; };
  study.sendQuickPointStudy = [] {
    if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
      stage->MsgSender()->SendTableGameSub170();
  };
  study.endQuickStudy = [] {
    if (Tqe_StageCtrl* stage = StageCtrl()) HandlePointRemovalEnd(*stage, {});
  };
  study.studyStartTick = [] { return CommandForm().StudyStartTick; };
  study.clearStudyStartTick = [] { CommandForm().StudyStartTick = 0; };
  study.clearMasterTeaching = [] { CommandForm().LearnFromMasterMode = false; };
}

}  // namespace

void ConnectStudyAndWorldMap() {
  ConnectStudyWindow();
  RegisterStudyItemUseRows();
  RegisterFestiveAndServiceItemUseRows();
  MapWindowHook() = []() -> Tqe_GrBasic* { return MapForm(); };
  MapMarksHook() = [](const std::vector<MapMark>& marks) {
    if (TVex_MapForm* map = MapForm()) map->SetMarks(marks);
  };
  // While the study window is open it takes the study results (104); a malformed one is logged
  // there and changes nothing.
  NoticePorts().showStudyOffer = [](std::string_view text) {
    TOds_StudyWugon* study = StudyWindow();
    if (study == nullptr) return false;
    study->ShowStudyOffer(text);
    return true;
  };
  // The book of recorded arts (190/1) opens the study window in its book mode.
  MiscFeatureRouter().Register(kRecordedArtsSubCode, [](Tqe_StageCtrl&, std::string_view body) { OpenRecordedArtsBook(body); });
  // The inner force chosen in the martial-arts lantern is its internal-force slot.
  CommandWorldPortSet().chosenInnerForce = []() -> std::uint16_t {
    const Tqe_Role* role = Role();
    return role != nullptr ? role->EquippedArts[kInnerForceArtSlot] : 0;
  };
  // The basic inner force counts as learnt while its level or its proficiency is not 0.
  CommandWorldPortSet().hasBasicInnerForce = [] {
    const Tqe_Role* role = Role();
    if (role == nullptr) return false;
    const RoleSkill& skill = role->BasicSkills[kBasicInnerForceSkill];
    return skill.Level != 0 || skill.Proficiency != 0;
  };
  // A talisman is made as the scene's timed target action, which the scene completes.
  CommandWorldPortSet().beginTalismanMaking = [](std::uint32_t now) {
    if (Tqe_SceneCtrl* scene = SceneCtrl()) {
      scene->TimedActionTick = now;
      scene->TimedActionOn = 1;
    }
  };
  ConnectItemUseOwners();
}

}  // namespace xv::app
