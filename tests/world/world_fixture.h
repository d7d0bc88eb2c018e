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
#include "world/characters/qe_man_manager.h"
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
  Tqe_Man& Own() { return *ManManager()->OwnMan; }
  Tqe_Role& OwnRole() { return *Role(); }

  bool buildWorld = true;
  RecordingStageServices services;
  int windowCloses = 0;
};

}  // namespace xv::test
