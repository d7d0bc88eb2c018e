#include "features/placed_objects/ods_item_npc.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "features/stalls/stall_objects.h"
#include "resources/pixel_routines.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "resources/screen_pictures.h"
#include "ui/game_clock.h"
#include "world/characters/man_pictures.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/world_population.h"
#include "world/scene/qe_scene.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

constexpr std::uint8_t kFireItemKind = 1;
constexpr std::int32_t kFireWidth = 96, kGrillWidth = 144;
constexpr std::int32_t kDrawMargin = 150;

struct CampfirePictures {
  std::array<Tqe_Mem8bit, 3> fires;   // fire size 0, 1, 2
  std::array<Tqe_Mem8bit, 5> grills;  // grill item 1..5
  bool loaded = false;
};

std::unique_ptr<CampfirePictures>& Campfires() {
  static std::unique_ptr<CampfirePictures> pictures;
  return pictures;
}

bool HasPixels(const Tqe_Mem8bit& picture) { return picture.Width() > 0 && picture.Height() > 0; }

bool OwnManOnSceneMap() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  const Tqe_ManManager* men = ManManager();
  if (scene == nullptr || men == nullptr || men->OwnMan == nullptr) return true;
  return men->OwnMan->MapId == scene->MapId;
}

void DrawCampfire(const ItemNpc& fire, std::int32_t sx, std::int32_t sy, Tqe_PlainPic& out, Tqe_PlainPic* light,
                  bool night) {
  const CampfirePictures* pictures = Campfires().get();
  if (pictures == nullptr) return;
  if (fire.State <= 2) {
    const Tqe_Mem8bit& picture = pictures->fires[fire.State];
    const std::int32_t height = fire.State == 0 ? kFireWidth : kFireWidth / 2;
    const PixelRect rect{fire.Frame * kFireWidth, 0, fire.Frame * kFireWidth + kFireWidth, height};
    if (HasPixels(picture)) out.DrawClipped(sx, fire.State == 0 ? sy : sy + 48, picture, rect, 1);
    if (night && light != nullptr && OwnManOnSceneMap()) AddNightGlow(*light, fire.Grade, fire.Frame, sx + 45, sy + 60);
  }
  if (fire.SubKind >= 1 && fire.SubKind <= 5) {
    const Tqe_Mem8bit& picture = pictures->grills[fire.SubKind - 1];
    const PixelRect rect{fire.Frame2 * kGrillWidth, 0, fire.Frame2 * kGrillWidth + kGrillWidth, kGrillWidth};
    if (HasPixels(picture)) out.DrawClipped(sx - 20, sy - 30, picture, rect, 1);
  }
}

}  // namespace

void LoadItemNpcPictures(std::uint8_t kind) {
  if (kind != kFireItemKind || (Campfires() && Campfires()->loaded)) return;
  auto pictures = std::make_unique<CampfirePictures>();
  constexpr std::string_view kArchive = "pic\\ItemNpc1.mrg";
  constexpr std::array<std::string_view, 3> kFires{"bfire", "mfire", "sfire"};
  constexpr std::array<std::string_view, 5> kGrills{"gempty", "gother", "gfish", "gchick", "gpig"};
  for (std::size_t i = 0; i < kFires.size(); ++i) LoadManArchivePicture(kArchive, kFires[i], pictures->fires[i]);
  for (std::size_t i = 0; i < kGrills.size(); ++i) LoadManArchivePicture(kArchive, kGrills[i], pictures->grills[i]);
  pictures->loaded = true;
  Campfires() = std::move(pictures);
}

void FreeItemNpcPictures() { Campfires().reset(); }

void AnimateItemNpc(ItemNpc& item, std::uint32_t now) {
  if (item.Kind != kFireItemKind) return;
  if (now - item.LastFrameTick > item.FrameInterval) {
    if (item.FrameCount != 0) item.Frame = static_cast<std::uint16_t>((item.Frame + 1) % item.FrameCount);
    if (item.Frame2Count != 0) item.Frame2 = static_cast<std::uint16_t>((item.Frame2 + 1) % item.Frame2Count);
    item.LastFrameTick = now;
  }
}

void DrawItemNpc(const ItemNpc& item, std::int32_t originX, std::int32_t originY, Tqe_PlainPic& out,
                 Tqe_PlainPic* light, bool night) {
  if (item.Kind == kFireItemKind) DrawCampfire(item, item.Left - originX, item.Top - originY, out, light, night);
}

void AddNightGlow(Tqe_PlainPic& light, std::uint8_t size, std::uint16_t frame, std::int32_t x, std::int32_t y) {
  if (size == 0 || size > 4 || light.Pixels() == nullptr) return;
  const Tqe_PlainPic& mask = LightMask(size, frame % 2);
  if (mask.Pixels() == nullptr || mask.Width() <= 0 || mask.Height() <= 0) return;
  const std::int32_t x0 = x - mask.Width() / 2, y0 = y - mask.Height() / 2;
  const std::int32_t left = std::max(x0, 0), top = std::max(y0, 0);
  const std::int32_t right = std::min({x0 + mask.Width(), light.Width(), kScreenPicWidth});
  const std::int32_t bottom = std::min({y0 + mask.Height(), light.Height(), kScreenPicHeight});
  if (left >= right || top >= bottom) return;
  BlendMax(mask.Pixels(), mask.Pitch(), light.Pixels(), light.Pitch(), {left - x0, top - y0, right - x0, bottom - y0},
           left, top);
}

bool NightDoubleHour(std::uint8_t doubleHour) {
  return doubleHour <= 2 || doubleHour == 10 || doubleHour == 11;
}

void AddItemNpcsToDrawList(Tqe_MapCtrl& view) {
  const TOds_ItemNpcManager* manager = ItemNpcManager();
  if (manager == nullptr) return;
  const std::int32_t ox = view.OriginX, oy = view.OriginY;
  for (const ItemNpc& item : manager->ItemNpcs()) {
    if (item.Kind != kFireItemKind) continue;
    if (item.AnchorX < ox - kDrawMargin || item.AnchorX >= ox + Tqe_MapCtrl::kWindowWidth + kDrawMargin ||
        item.AnchorY < oy - kDrawMargin || item.AnchorY >= oy + Tqe_MapCtrl::kWindowHeight - 60 + kDrawMargin)
      continue;
    view.AddDrawItem(&item, DrawKind::ItemNpc, 0, item.AnchorX, item.AnchorY);
  }
}

void InstallItemNpcDrawing() {
  SceneHooks& hooks = SceneHookSet();
  hooks.collectItemNpcs = [](Tqe_MapCtrl& view) {
    const Tqe_SceneCtrl* scene = SceneCtrl();
    if (scene == nullptr || scene->SceneKind == kSceneTileMap || scene->SceneKind == kScenePicture)
      AddItemNpcsToDrawList(view);
  };
  hooks.drawItemNpc = [](const void* item, std::int32_t x, std::int32_t y) {
    if (item == nullptr || !ScreenPicturesExist()) return;
    const Tqe_SceneCtrl* scene = SceneCtrl();
    const bool night = scene != nullptr && NightDoubleHour(scene->DoubleHour);
    DrawItemNpc(*static_cast<const ItemNpc*>(item), x, y, ScreenPic(), &ScreenPic2(), night);
  };
  hooks.updateManagers = [previous = hooks.updateManagers] {
    if (previous) previous();
    if (TOds_ItemNpcManager* manager = ItemNpcManager())
      for (ItemNpc& item : manager->ItemNpcs()) AnimateItemNpc(item, FrameClock);
  };
}

}  // namespace xv
