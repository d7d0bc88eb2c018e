// The scene's drawing of a world frame: the light buffer, the item effects' step and the scene
// of the current kind before the light is applied; the overlays, marks, the hovered object's
// label and the particles after it. Also the map view's links to the scene.
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "client/qe_gameset.h"
#include "client/stage_services.h"
#include "core/xv_log.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/population_drawing.h"
#include "world/characters/qe_hunter.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/world_population.h"
#include "world/scene/mini_game_host.h"
#include "world/scene/qe_scene.h"
#include "world/scene/weather_manager.h"
#include "world/view/particle_system.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

constexpr std::size_t kOptionSkyLanterns = 72;

// The lantern passes' view of this frame.
LanternScene SceneLanternFrame(const Tqe_SceneCtrl& scene) {
  LanternScene frame;
  frame.sceneKind = scene.SceneKind;
  const Tqe_ManManager* men = ManManager();
  if (men != nullptr && men->OwnMan != nullptr) frame.ownMapId = men->OwnMan->MapId;
  const Tqe_GameSet* settings = GameSet();
  frame.shown = settings != nullptr && settings->Options[kOptionSkyLanterns] != 0;
  frame.now = FrameClock;
  return frame;
}

void DrawLanternShadows(Tqe_MapCtrl& view) {
  Tny_AirLightManager* lanterns = SkyLanterns();
  const Tqe_SceneCtrl* scene = SceneCtrl();
  if (lanterns == nullptr || scene == nullptr) return;
  const LanternScene frame = SceneLanternFrame(*scene);
  if (frame.shown) lanterns->DrawAllShadows(view.OriginX, view.OriginY, frame);
}

bool MapKind(std::uint8_t kind) {
  return kind == kSceneTileMap || kind == kScenePicture || kind == kSceneZoneMap || kind == kSceneHouse;
}

// The managers' drawables of a tile-map frame, in their fixed order.
void CollectDrawables(Tqe_MapCtrl& view) {
  const std::int32_t x = view.OriginX;
  const std::int32_t y = view.OriginY;
  if (Tqe_ManManager* men = ManManager()) men->AddMenToDrawList(x, y);
  if (TOds_ChildManager* children = ChildManager()) children->CollectVisible(x, y);
  if (Tqe_NPCManager* npcs = NpcManager()) npcs->CollectVisible(x, y);
  if (Tqe_HunterManager* hunters = HunterManager()) hunters->CollectVisible(x, y);
  if (Tqe_GdItemManager* items = GroundItems()) items->CollectVisible(x, y);
  if (Tqe_BodyManager* bodies = Bodies()) bodies->CollectVisible(x, y);
  if (const auto& vessels = SceneHookSet().collectVessels) vessels(x, y);
  if (const auto& placed = SceneHookSet().collectItemNpcs) placed(view);
  if (const auto& carts = SceneHookSet().collectCarts) carts(x, y);
  if (const auto& gush = SceneHookSet().collectGushItems) gush(view);
}

void DrawSceneObject(Tqe_MapCtrl& view, const TDrawItem& item) {
  if (item.Kind == DrawKind::Boat) {
    if (const auto& vessel = SceneHookSet().drawVessel) vessel(item.Obj, item.Tag, view.OriginX, view.OriginY);
    return;
  }
  if (item.Kind == DrawKind::Cart) {
    if (const auto& cart = SceneHookSet().drawCart) cart(item.Obj, view.OriginX, view.OriginY);
    return;
  }
  if (item.Kind == DrawKind::WishLight) {
    if (const auto& lantern = SceneHookSet().drawWishLight) lantern(item.Obj, view.OriginX, view.OriginY);
    return;
  }
  if (item.Kind == DrawKind::RiddleLantern) {
    if (const auto& lantern = SceneHookSet().drawRiddleLantern) lantern(item.Obj, view.OriginX, view.OriginY);
    return;
  }
  if (item.Kind == DrawKind::GushItem) {
    if (const auto& gush = SceneHookSet().drawGushItem) gush(item.Obj, view.OriginX, view.OriginY);
    return;
  }
  if (item.Kind == DrawKind::ItemNpc) {
    if (const auto& placed = SceneHookSet().drawItemNpc) placed(item.Obj, view.OriginX, view.OriginY);
    return;
  }
  DrawPopulationObject(view, item);
}

// The label of the object under the mouse: a man's names (in the cart view its riders'), a
// child's, an NPC's or a monster's name, so that with the show-names option off the one pointed
// at is still named. The other objects that take the mouse draw their labels with the overlays.
void DrawHoveredLabel(const Tqe_MapCtrl& view) {
  const Tqe_MenuHandler* menus = MenuHandler();
  HitObject* hit = menus != nullptr ? menus->Hit : nullptr;
  if (hit == nullptr) return;
  const auto& cartView = TheCharacterHooks().cartViewActive;
  const bool riding = cartView && cartView();
  if (auto* man = dynamic_cast<Tqe_Man*>(hit)) {
    riding ? man->DrawNamesInCart(view.OriginX, view.OriginY) : man->DrawNames(view.OriginX, view.OriginY);
  } else if (auto* child = dynamic_cast<TOds_ChildMan*>(hit)) {
    child->DrawNameLabel(view.OriginX, view.OriginY, riding);
  } else if (auto* npc = dynamic_cast<Tqe_NPC*>(hit)) {
    npc->DrawName(view.OriginX, view.OriginY);
  } else if (auto* hunter = dynamic_cast<Tqe_Hunter*>(hit)) {
    hunter->DrawName(view.OriginX, view.OriginY);
  }
}

}  // namespace

void InstallSceneViewLinks(bool on) {
  MapViewLinks& links = MapViewLinkSet();
  if (!on) {
    links.sceneKind = nullptr;
    links.mapId = nullptr;
    links.collectDrawables = nullptr;
    links.drawObject = nullptr;
    links.drawOverlays = nullptr;
    links.drawUnderDrawables = nullptr;
    links.ownPosition = nullptr;
    links.otherMenOnOwnMap = nullptr;
    links.launchWeddingText = nullptr;
    links.drawSkyLanternOverlay = nullptr;
    return;
  }
  links.ownPosition = [] {
    const Tqe_ManManager* men = ManManager();
    const Tqe_Man* own = men ? men->OwnMan : nullptr;
    return own ? std::pair<std::int32_t, std::int32_t>{own->GetX(), own->GetY()} : std::pair<std::int32_t, std::int32_t>{0, 0};
  };
  links.otherMenOnOwnMap = [] {
    std::vector<std::pair<std::int32_t, std::int32_t>> points;
    const Tqe_ManManager* men = ManManager();
    const Tqe_Man* own = men ? men->OwnMan : nullptr;
    if (!own) return points;
    for (int i = 0; i < men->Top(); ++i)
      if (const Tqe_Man* m = men->ManAt(i); m && m != own && m->MapId == own->MapId) points.emplace_back(m->GetX(), m->GetY());
    return points;
  };
  links.sceneKind = [] {
    const Tqe_SceneCtrl* scene = SceneCtrl();
    return scene ? scene->SceneKind : std::uint8_t{kSceneTileMap};
  };
  links.mapId = [] {
    const Tqe_SceneCtrl* scene = SceneCtrl();
    return scene ? scene->MapId : std::uint16_t{0};
  };
  links.collectDrawables = CollectDrawables;
  links.drawObject = DrawSceneObject;
  links.drawOverlays = DrawPopulationOverlays;
  links.drawUnderDrawables = DrawLanternShadows;
  links.drawSkyLanternOverlay = [](Tqe_MapCtrl&) {
    const Tqe_SceneCtrl* scene = SceneCtrl();
    Tny_AirLightManager* lanterns = SkyLanterns();
    if (scene == nullptr || lanterns == nullptr) return;
    const LanternScene frame = SceneLanternFrame(*scene);
    if (frame.shown) lanterns->DrawAllTexts(frame);
  };
  links.launchWeddingText = [](std::int32_t burstX, std::int32_t burstY, std::int32_t fireX, std::int32_t fireY,
                               std::string_view text, std::int32_t rockets) {
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->LaunchTextFirework(burstX, burstY, fireX, fireY, text, rockets);
  };
}

void Tqe_SceneCtrl::DrawMapView() {
  Tqe_MapCtrl* view = MapView();
  if (view == nullptr) return;
  try {
    view->Draw();
  } catch (const std::exception& e) {
    // The rest of this frame's world is skipped; the next frame builds its list afresh.
    static std::string lastFault;
    if (lastFault != e.what()) LogError(std::string("Tqe_MapCtrl.Draw: ") + e.what());
    lastFault = e.what();
    view->DrawCount = 0;
    view->LastGroundItem = nullptr;
  }
  // The lanterns fly on whatever the setting; bodies and glows come over the drawables.
  if (Tny_AirLightManager* lanterns = SkyLanterns()) lanterns->UpdateAll(view->OriginX, view->OriginY, SceneLanternFrame(*this));
  // After the list is drawn: a flight that ends frees what the list points at.
  if (const auto& gush = SceneHookSet().updateGushItems) gush();
}

void Tqe_SceneCtrl::Draw() {
  DrawLight();
  if (const auto& tick = Services().tickItemEffects) tick();
  switch (SceneKind) {
    case kSceneTileMap:
    case kScenePicture:
    case kSceneZoneMap:
    case kSceneHouse:
    case kSceneSeaZoneEditor:
      // The film window is painted with the windows.
      DrawMapView();
      if (TB_WeatherManager* weather = WeatherManager()) weather->Draw();
      if (TB_WeatherManager* ball = BallWeatherManager()) ball->Draw();
      if (const auto& volleys = SceneHookSet().drawSceneVolleys; volleys && MapView())
        volleys(MapView()->OriginX, MapView()->OriginY);
      break;
    case kSceneBattle:
      if (const auto& battle = SceneHookSet().drawBattleFrame) battle();
      // The weather kept for the battle goes on falling over it.
      if (TB_WeatherManager* weather = WeatherManager(); weather && BattleWeather != 0) weather->Draw();
      break;
    case kSceneMiniGame:
      MiniGameDraw();
      break;
    case kSceneDice:
      DiceDraw();
      break;
    default:
      // Ship building, the editors and the light and lantern scenes draw through their own
      // subsystems.
      if (const auto& draw = SceneHookSet().editorDraw) draw(SceneKind);
      break;
  }
}

void Tqe_SceneCtrl::DrawAfter() {
  if (SceneKind == kSceneMiniGame) MiniGameDrawOverlay();
  if (!MapKind(SceneKind)) return;
  Tqe_MapCtrl* view = MapView();
  if (view != nullptr) {
    view->DrawOverlays();
    view->DrawTimedMarks();
    if (const auto& vessels = SceneHookSet().drawVesselOverlays) vessels(view->OriginX, view->OriginY);
    if (const auto& placed = SceneHookSet().drawItemNpcOverlays) placed(*view);
  }
  if (const auto& marks = SceneHookSet().drawHomeMarks) marks();
  if (view) DrawHoveredLabel(*view);
  if (TParticleSystem* particles = Particles(); particles && view) particles->Draw(view->OriginX, view->OriginY);
}

}  // namespace xv
