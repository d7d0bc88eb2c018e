/*
 * Fills the callback tables through which the notice, celebration, scene-effect and mini-game code
 * reach windows and managers. ConnectOwnNoticeWindows itself only stores the callbacks; they look
 * up the window, catalogue or scene when they run, so no pointer is kept here between calls. A
 * text firework makes a round trip: the scene launches it under a slot number, and the tick hook
 * gives that number back once it has burnt out. Cash gifts are started by a port, drawn with the
 * map view and freed by a map-change step.
 */
#include "app/own_notice_link.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "features/commands/command_world.h"
#include "messages/celebration.h"
#include "messages/family_ports.h"
#include "messages/own_notices.h"
#include "screens/qe_command_form.h"
#include "windows/celebration_windows.h"
#include "windows/ods_cash_gift.h"
#include "windows/ods_let_char_fire.h"
#include "world/view/qe_map_ctrl.h"
#include "messages/mini_game_ports.h"
#include "world/scene/qe_scene.h"
#include "world/scene/scene_effects.h"
#include "world/world_services.h"
#include "world/view/particle_system.h"
#include "windows/ods_drill_wugon.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {

void ConnectOwnNoticeWindows() {
  // A skillName port that is already filled stays as it is; the catalogue lookup goes in only when
  // the port is empty.
  if (!Ports().skillName)
    Ports().skillName = [](std::int32_t artId) {
      const TLF_KFManager* arts = KFManager();
      return arts != nullptr ? arts->SkillName(artId) : Bytes{};
    };
  OwnNoticePorts& ports = NoticePorts();
  ports.practiceStopped = [] {
    const TOds_DrillWugon* drill = DrillWindow();
    return drill != nullptr && drill->Stopped != 0;
  };
  ports.setPracticeEntry = [](std::uint16_t artId, std::uint16_t level, std::uint32_t proficiency) {
    TOds_DrillWugon* drill = DrillWindow();
    if (drill == nullptr) return;
    // ArtIds, Levels and Proficiencies run in parallel, so the place of the art in the first is
    // its row in the other two. An art found at index 3 updates Levels[3] and Proficiencies[3]. An
    // art that is not listed changes nothing, and each list is checked against its own size.
    const auto at = std::find(drill->ArtIds.begin(), drill->ArtIds.end(), artId);
    if (at == drill->ArtIds.end()) return;
    const auto row = static_cast<std::size_t>(at - drill->ArtIds.begin());
    if (row < drill->Levels.size()) drill->Levels[row] = level;
    if (row < drill->Proficiencies.size()) drill->Proficiencies[row] = static_cast<std::int32_t>(proficiency);
  };
  // A failed threat against a fighting NPC (numbers above 9999) turns into a battle with it: the
  // command menu's threaten pick keeps the NPC's number and its index on the map.
  ports.threatenedNpc = []() -> std::optional<std::pair<std::int32_t, std::int32_t>> {
    const Tqe_CommandForm* menu = CommandFormIfMade();
    if (menu == nullptr) return std::nullopt;
    const std::optional<std::int32_t> number = menu->PendingValueOf(PendingFeature::Threaten);
    if (!number) return std::nullopt;
    // The second value is optional: without it the battle still starts, with 0 passed on.
    return std::pair{*number, menu->PendingValue2Of(PendingFeature::Threaten).value_or(0)};
  };
  ports.startThreatBattle = [](std::int32_t npcNumber, std::int32_t second) {
    commands::StartBattle(npcNumber, 1, 0, 0, 1, second);
  };
  CelebrationPorts& windows = CelebrationPortSet();
  windows.openRebirth = [](const RebirthValues& values, std::uint8_t type, std::uint8_t flag) {
    TLFTransmigration& form = CreateTransmigrationForm();
    form.ShowModal();
    form.Open(values, type, flag);
  };
  windows.closeRebirth = [] { CloseTransmigrationForm(); };
  windows.topTenOpen = [] { return TenBoard() != nullptr; };
  windows.openTopTen = [](std::uint8_t kind, const std::vector<TopTenEntry>& entries) { OpenTenBoard(kind, entries); };
  windows.startTextFirework = [](int slot, int style, std::int32_t x, std::int32_t y, std::string_view text, int kind) {
    StartCharFirework(slot, style, x, y, text, kind);
  };
  SceneEffectPortSet().launchTextFirework = [](std::int32_t slot, std::int32_t x, std::int32_t y, std::int32_t colour,
                                               std::string_view text) {
    // The scene counts these slots from one and the firework code from zero, so slot 1 starts as
    // 0; the tick hook below adds the one back. The style is fixed at 1, and the colour travels in
    // the kind argument.
    StartCharFirework(slot - 1, 1, x, y, text, colour);
  };
  MiniGamePortSet().cashGiftExists = [] { return CashGiftThrow() != nullptr; };
  MiniGamePortSet().startCashGift = [](std::uint8_t mode, std::string_view records) { StartCashGift(mode, records); };
  MapViewLinkSet().drawCashGifts = [](Tqe_MapCtrl& view) { TickAndDrawCashGift(view.OriginX, view.OriginY); };
  SetMapChangeStepAction(OwnMapChangeStep::FreeCashGifts, [](const OwnMapChange&) { FreeCashGift(); });
  // A firework that burnt out frees its slot in the scene's table.
  CharFireTickHook() = [](std::int32_t originX, std::int32_t originY) {
    TickCharFireworks(originX, originY, [](int slot) {
      if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->FreeTextFirework(slot + 1);
    });
  };
}

}  // namespace xv
