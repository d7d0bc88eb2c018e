// The self-made arts' light stage joined to the scene, the input and the message 182 rows: scene
// kind 11 draws and steps the board and takes its mouse; the server's permission to change an
// art's lights opens the stage, its end or refusal closes it, and a battle's start closes it.
#include <utility>

#include "app/game_wiring.h"
#include "battle/battle_ports.h"
#include "features/life_skills/ods_build_light.h"
#include "features/life_skills/ods_main_wugon.h"
#include "features/life_skills/rov_edit_light.h"
#include "client/qe_stage.h"
#include "messages/self_made_arts_message.h"
#include "screens/qe_command_form.h"
#include "ui/game_clock.h"
#include "world/scene/qe_scene.h"

namespace xv::app {

void ConnectLightStage() {
  SceneHooks& hooks = SceneHookSet();
  hooks.editorStep = [previous = hooks.editorStep](std::uint8_t kind) {
    if (previous) previous(kind);
    if (TOds_BuildLight* stage = BuildLight(); stage != nullptr && kind == kSceneLightBuilder) stage->Tick(FrameClock);
  };
  hooks.editorDraw = [previous = hooks.editorDraw](std::uint8_t kind) {
    if (previous) previous(kind);
    if (TOds_BuildLight* stage = BuildLight(); stage != nullptr && kind == kSceneLightBuilder) stage->Paint();
    // The demonstration draws, then steps, once a frame.
    if (TROV_EditLight* demo = EditLight(); demo != nullptr && kind == kSceneLightStage) {
      demo->Draw();
      demo->Tick();
    }
  };
  RegisterLightStageInput();

  SelfMadeArtPorts& arts = SelfMadeArtPortSet();
  // The server lets the creator change the lights of the art the command menu chose.
  arts.openEffectChooser = [] {
    LightStageArt art;
    art.kind = 3;
    art.artId = CommandForm().SelfMadeArtToChange;
    OpenLightStage(art);
  };
  arts.hideEffectChooser = [] { HideLightForm(); };
  // A creation torn down closes the chooser panel, then frees the board behind it.
  arts.closeEffectChooser = [] { CloseLightForm(); };
  arts.freeEffectPreview = [] { FreeLightBoard(); };
  arts.setPartnerArt = [](std::uint16_t artId, std::string_view text) {
    TOds_MainWugon* builder = SelfMadeArtBuilder();
    if (builder == nullptr) return;
    Bytes body;
    body += static_cast<char>(artId & 0xFF);
    body += static_cast<char>(artId >> 8);
    body += text;
    builder->PartnerChose(body);
  };
  BattlePortSet().closeEffectChooser = [] { CloseLightStage(); };
  // The own preview and the server's demonstrations share the one stage.
  LightStagePortSet().startDemo = [](const std::array<std::uint8_t, 4>& lights, std::string_view sound) {
    const Tqe_StageCtrl* stage = StageCtrl();
    ShowLightDemo(stage != nullptr ? static_cast<std::int32_t>(stage->OwnId) : 0, 0, sound, lights);
  };
  LightStagePortSet().demoOpen = [] { return EditLight() != nullptr; };
  arts.demoStageExists = [] { return EditLight() != nullptr; };
  arts.loadEffectDemo = [](std::uint32_t actorId, std::uint32_t secondId, std::uint8_t, std::string_view name,
                           std::uint8_t t, std::uint8_t r, std::uint8_t q, std::uint8_t p) {
    ShowLightDemo(static_cast<std::int32_t>(actorId), static_cast<std::int32_t>(secondId), name, {t, r, q, p});
  };
  arts.closeDemoPopup = [] { CloseLightDemo(); };
}

}  // namespace xv::app
