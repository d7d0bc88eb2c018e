/*
 * Turns the hall rows of the server's message into calls on the hall editor, the cabinet windows
 * and the hall map's object store. RegisterHallRows ties each sub-code to a handler, which takes
 * the body as raw bytes and checks that enough are there before it reads them. No state is kept
 * here: a layout goes into the store and its drawing, the rest into notes and windows.
 */
#include "features/housing/hall_messages.h"

#include <string>
#include <utility>
#include <vector>

#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/housing/hall_editor.h"
#include "features/housing/hall_windows.h"
#include "features/housing/housing_world.h"
#include "messages/family_common.h"
#include "world/characters/qe_player.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kBuilding = 5, kBuildResult = 6, kContainer = 7, kLayout = 8, kContainerAccess = 9;

void HandleBuilding(Tqe_StageCtrl&, std::string_view body) {
  if (body.empty()) return;
  if (body[0] == 1) {
    std::vector<std::pair<int, int>> materials;
    // Three bytes a material: one byte, then a 16-bit number. A body of 8 bytes gives two pairs
    // and its last byte is ignored.
    for (std::string_view rest = body.substr(1); rest.size() >= 3; rest.remove_prefix(3))
      materials.emplace_back(static_cast<std::uint8_t>(rest[0]), Int16Of(rest.substr(1, 2)));
    StartHallBuilding(materials);
  } else if (body[0] == 2 && body.size() >= 5) {
    const Tqe_Player* player = PlayerOfId(DWordOf(body.substr(1, 4)));
    if (player == nullptr) return;
    AddStageNote(std::string(player->GetName()) + std::string("正在布置总坛"_gbk));
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->SceneKind = kSceneZoneMap;
  }
}

void HandleBuildResult(Tqe_StageCtrl&, std::string_view body) {
  if (body.empty()) return;
  if (body[0] == 1) {
    AddStageNote("布置总坛成功"_gbk);
  } else if (body[0] == 2) {
    AddStageNote("布置总坛失败"_gbk);
    RequestZoneBuilding();
  }
}

void HandleLayout(Tqe_StageCtrl&, std::string_view body) {
  TVex_KDraw* hall = HallMap();
  if (hall == nullptr) return;
  TVex_KBuildingNPC& store = hall->Buildings;
  // ClearFloor acts on the selected floor, so the floor is chosen first. The fixed parts follow
  // the sent ones because a part already at its cell is skipped, and the block map is rebuilt once
  // the objects stand.
  store.SelectFloor(hall->FloorInView());
  store.ClearFloor();
  for (std::string_view rest = body; rest.size() >= 3; rest.remove_prefix(3))
    hall->PlacePart(static_cast<std::uint8_t>(rest[0]), static_cast<std::uint8_t>(rest[1]), static_cast<std::uint8_t>(rest[2]));
  store.PlaceFixedParts(hall->MapId, TVex_KDraw::SiegeMap() != 0);
  hall->RebuildBlockMap();
}

}  // namespace

void RegisterHallRows(SubCodeRouter& router) {
  router.Register(kBuilding, HandleBuilding);
  router.Register(kBuildResult, HandleBuildResult);
  // The cabinet's contents: map, four bytes, then the records.
  router.Register(kContainer, [](Tqe_StageCtrl&, std::string_view body) {
    // Exactly six bytes pass too and give an empty record list.
    if (body.size() >= 6) ShowHallCabinet(WordOf(body), body.substr(6));
  });
  router.Register(kLayout, HandleLayout);
  router.Register(kContainerAccess, [](Tqe_StageCtrl&, std::string_view body) {
    if (body.size() >= 2) OpenHallCabinetMenu(static_cast<std::uint8_t>(body[1]));
  });
}

}  // namespace xv
