/*
 * Fills the battle controller's single shared request record and, for scripted fights, sends it to
 * the server. The ground setters write the kinds first, derive war kind and field from the current
 * scene, let certain maps replace that field, and finish with the sides and a new seed.
 * StartScriptedBattle builds on this and may overwrite field and sides again, so later steps win
 * over earlier ones. The record outlives each call, and a step that cannot find its data leaves
 * the earlier value in place.
 */
#include "battle/battle_request.h"

#include <string>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "messages/family_common.h"
#include "resources/resource_root.h"
#include "world/characters/qe_hunter.h"
#include "world/characters/qe_man.h"
#include "world/characters/world_population.h"
#include "world/events/vex_event_pack.h"
#include "world/events/vex_obj_array.h"
#include "world/scene/qe_scene.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/tilemap/vex_draw.h"

namespace xv {
namespace {

constexpr std::int32_t kRequestNpcIdBase = 100000000;
constexpr std::uint16_t kRequestSpecialMap = 1801;
constexpr std::int32_t kRequestSpecialField = 990200;
constexpr std::int32_t kRequestShipField = 990300;

// The battle field of the current scene into the request.
void RequestSceneField(BattleRequest& r) {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  const Tqe_Man* own = OwnMan();
  // Without a scene controller, or with a scene kind not listed below, WarKind and FieldNumber
  // keep what the record already held.
  if (!scene) return;
  switch (scene->SceneKind) {
    case kSceneTileMap:
      r.WarKind = 4;
      if (TVex_Draw* map = TileMap(); map && own) {
        // The call stores its choice in the map, so BattleBackground has to be read after it.
        map->ChooseBattleBackground(static_cast<std::uint16_t>(own->GetX()), static_cast<std::uint16_t>(own->GetY()),
                                    own->Direction);
        r.FieldNumber = map->BattleBackground;
      }
      break;
    case kScenePicture:
      r.WarKind = 1;
      // The map id moves up two decimal places to make room for the grid number: map 12 with
      // nearest grid 3 gives 3 + 1200 = 1203.
      if (const TLF_SceneHandle* picture = SceneMap(); picture && own)
        r.FieldNumber = picture->NearestBattleGrid(own->GetX(), own->GetY()) + scene->MapId * 100;
      break;
    case kSceneZoneMap:
      r.WarKind = 5;
      r.FieldNumber = scene->MapId;
      break;
    default:
      break;
  }
}

void RequestSides(BattleRequest& r, std::uint8_t sideMode, std::uint8_t sideOption) {
  r.SideMode = sideMode;
  r.SideOption = sideOption;
  r.Seed = BattleCtrl().Random(kBattleRequestSeedBound);
}

}  // namespace

void SetBattleGround(std::int32_t& id, std::uint8_t requestKind, std::uint8_t requestOption, std::uint8_t targetKind,
                     std::uint8_t sideMode, std::uint8_t sideOption) {
  BattleRequest& r = BattleCtrl().Request;
  r.RequestKind = requestKind;
  r.RequestOption = requestOption;
  r.TargetKind = targetKind;
  // The caller's own variable is changed: with target kind 0, id 1234 becomes 100001234, and
  // passing the same variable again would add the base a second time. Other target kinds leave it
  // alone.
  if (targetKind == 0) id += kRequestNpcIdBase;
  RequestSceneField(r);
  // Runs after the scene's field is taken, since it replaces both war kind and field number on
  // this one map.
  if (const Tqe_SceneCtrl* scene = SceneCtrl(); scene && scene->MapId == kRequestSpecialMap) {
    r.WarKind = 8;
    r.FieldNumber = kRequestSpecialField;
  }
  RequestSides(r, sideMode, sideOption);
}

void SetScriptedBattleGround(std::uint8_t requestKind, std::uint8_t requestOption, std::uint8_t targetKind,
                             std::uint8_t sideMode, std::uint8_t sideOption) {
  BattleRequest& r = BattleCtrl().Request;
  r.RequestKind = requestKind;
  r.RequestOption = requestOption;
  r.TargetKind = targetKind;
  RequestSceneField(r);
  const Tqe_SceneCtrl* scene = SceneCtrl();
  // No scene counts as map 0, which matches none of the special maps below.
  const std::uint16_t map = scene ? scene->MapId : 0;
  const auto& ports = BattlePortSet();
  const bool shipManager = ports.shipManagerExists && ports.shipManagerExists();
  // Maps 9800 to 9899 and map 1801 use the special field, with two exceptions that keep the
  // scene's own: 9851 in every case, and 9852 while no ship manager exists. So 9810 gets the
  // special field, and 9852 gets it once a ship manager is there.
  if (!(map == 9851 || (map == 9852 && !shipManager)) && (map == kRequestSpecialMap || map / 100 == 98)) {
    r.WarKind = 8;
    r.FieldNumber = kRequestSpecialField;
    // Map 1801 is not part of this test, so it stays on kRequestSpecialField whatever the ship
    // class.
    if (map / 100 == 98 && shipManager && ports.ownShipClass) {
      const int shipClass = ports.ownShipClass();
      if (shipClass == 1 || shipClass == 2) r.FieldNumber = kRequestShipField;
    }
  }
  RequestSides(r, sideMode, sideOption);
}

bool LoadEnemyGroupRecords(std::string_view path) {
  TGU& gu = BattleCtrl();
  gu.BaseFolder = ResourceRoot();
  return ReadLimitEntry(path, gu.LimitRecords);
}

void LoadBattleRoleInfo(std::string_view path) { LoadEnemyGroupRecords(path); }

namespace {

// The fight is with the roaming monster that caught the own character last.
std::uint16_t CaughtMonsterId() {
  const Tqe_HunterManager* hunters = HunterManager();
  const std::int32_t key = hunters != nullptr ? hunters->CurrentFightKey : 0;
  // A key outside 16 bits becomes 0 and is not cut down, because a plain cast would turn 65537
  // into monster 1.
  return key >= 0 && key <= 0xFFFF ? static_cast<std::uint16_t>(key) : 0;
}

}  // namespace

void StartScriptedBattle(std::int32_t effectIndex, std::uint16_t /*objectIndex*/, const ScriptedWar& war,
                         bool objectIsRoamingMonster, std::uint16_t monsterId) {
  const std::uint8_t t = objectIsRoamingMonster ? 2 : 0;
  SetScriptedBattleGround(1, 1, t, 0, 0);
  BattleRequest& r = BattleCtrl().Request;
  // Param 0 means the field found from the scene stays, and the extra flag alone picks the sides:
  // 1 and 3 with it, 0 and 0 without. Any other value names the war and replaces the scene's
  // field, special fields included.
  if (war.Param == 0) {
    r.SideMode = war.HasExtra ? 1 : 0;
    r.SideOption = war.HasExtra ? 3 : 0;
    r.ScriptedBattle = 0;
  } else {
    r.WarKind = 3;
    r.FieldNumber = war.Param;
    r.ScriptedBattle = 1;
  }
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->ScriptedBattle = r.ScriptedBattle;
  if (r.WarKind == 3) {
    r.SideMode = 0;
    r.SideOption = 1;
    // War 14015 gives the path "14015.xxx", from which the read takes entry name 14015. The load
    // has to come before the next line, which reads the outcome rule out of the first record.
    LoadBattleRoleInfo(std::to_string(r.FieldNumber) + ".xxx");
    r.SideMode = BattleCtrl().LimitRecords[0][kOutcomeRuleOffset];
    // The side option ends as 3 for outcome rule 1 and stays 1 for every other rule.
    if (r.SideMode == 1) r.SideOption = 3;
  }
  // The monster id goes out for target kind 2 alone; other fights send 0 even if the caller passed
  // one.
  const std::uint16_t monster = t == 2 ? monsterId : 0;
  // With no stage or sender nothing is sent, yet the request record and the scene's ScriptedBattle
  // flag have already changed.
  if (Tqe_StageCtrl* stage = StageCtrl(); stage && stage->MsgSender())
    stage->MsgSender()->SendStartBattle(0, r.RequestKind, r.RequestOption, r.TargetKind, r.WarKind, r.SideMode,
                                        r.SideOption, static_cast<std::uint32_t>(r.FieldNumber),
                                        static_cast<std::uint32_t>(r.Seed), effectIndex, monster);
}

void StartEncounterBattle() {
  const TVex_objArray* objects = SceneObjects();
  const bool monster = objects != nullptr && objects->At(0).ObjType == kRoamingMonster;
  StartScriptedBattle(0, 0, ScriptedWar{kEncounterEnemyGroup, false}, monster, CaughtMonsterId());
}

void StartScriptedBattleOfEffect(std::int32_t effectIndex, std::int32_t slot) {
  // An effect that is not found leaves Param 0 and no extra flag, so the fight takes place on the
  // scene's own field with sides 0 and 0.
  ScriptedWar war;
  bool monster = false;
  if (const TVex_objArray* objects = SceneObjects()) {
    if (const TVex_Effect* effect = objects->Pack().EffectAt(effectIndex))
      war = ScriptedWar{effect->War.Param, effect->War.HasExtra != 0};
    // The slot is checked against the object array's range before At is called; a slot outside it
    // simply counts as no roaming monster.
    monster = slot >= 0 && slot < kMaxSceneObjects && objects->At(slot).ObjType == kRoamingMonster;
  }
  StartScriptedBattle(effectIndex, static_cast<std::uint16_t>(slot), war, monster, CaughtMonsterId());
}

}  // namespace xv
