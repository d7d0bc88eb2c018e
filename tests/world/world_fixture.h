// A world as the world stage builds it (stage controller, scene controller, the own man with
// id 77 and the own character) with recording stage services, for the world's tests.
#pragma once

#include <gtest/gtest.h>

#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "client/stage_parts.h"
#include "core/constants_config.h"
#include "core/item_table.h"
#include "core/protocol_constants.h"
#include "support/client/recording_stage_services.h"
#include "ui/game_clock.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/qe_hunter.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/world_population.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"
#include "world/scene/scene_effects.h"
#include "world/view/qe_map_ctrl.h"

namespace xv::test {

inline constexpr std::uint32_t kOwnId = 77;

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearConstants();
    ReloadProtocolConstants();
    ClearServerMessageHandlers();
    FrameClock = 1000000;
    GameMasterFlag = 0;
    StageCtrlHooks hooks;
    hooks.closeMainWindow = [this] { ++windowCloses; };
    CreateStageCtrl(hooks).OwnId = kOwnId;
    if (buildWorld) CreateSceneCtrl().CreateWorld(kOwnId);
  }
  void TearDown() override {
    DestroySceneCtrl();
    DestroyStageCtrl();
    ClearStageParts();
    ClearServerMessageHandlers();
    ResetRoleHooks();
    ResetCharacterHooks();
    ResetSceneHooks();
    ResetSceneEffectPorts();
    ClearEffectKinds();
    ResetMapViewLinks();
    ResetItemTables();
    GameMasterFlag = 0;
    GameClockBase = 0;
  }

  Tqe_SceneCtrl& Scene() { return *SceneCtrl(); }
  // An NPC "Keeper", a monster "Wolf" and a child "Kid" on the map at (300, 300), (320, 320) and
  // (340, 340): the name labels' cases.
  struct NamedFolk {
    Tqe_NPC& npc;
    Tqe_Hunter& hunter;
    TOds_ChildMan& child;
  };
  NamedFolk AddNamedFolk() {
    Tqe_NPC& npc = *NpcManager()->NpcAt(NpcManager()->AddNPC(7, 40001, "Keeper"));
    npc.X = 300, npc.Y = 300;
    Tqe_Hunter& hunter = *HunterManager()->HunterAt(HunterManager()->AddHunter(5, 9, 300));
    hunter.Name = Bytes("Wolf");
    hunter.X = 320, hunter.Y = 320;
    TOds_ChildMan& child = *ChildManager()->ChildAt(ChildManager()->AddChild(900 + TOds_ChildMan::kIdOffset));
    child.Name = Bytes("Kid");
    child.X = 340, child.Y = 340;
    return {npc, hunter, child};
  }
  Tqe_Man& Own() { return *ManManager()->OwnMan; }
  Tqe_Role& OwnRole() { return *Role(); }

  bool buildWorld = true;
  RecordingStageServices services;
  int windowCloses = 0;
};

}  // namespace xv::test
