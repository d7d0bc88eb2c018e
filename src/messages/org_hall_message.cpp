#include "messages/org_hall_message.h"

#include <string>
#include <utility>
#include <vector>

#include "client/server_message_table.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/xv_log.h"
#include "features/housing/hall_editor.h"
#include "features/housing/hall_windows.h"
#include "features/housing/housing_world.h"
#include "messages/family_common.h"
#include "world/characters/qe_player.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kBidResult = 2, kBidReplaced = 3, kBuilding = 5,
                       kBuildResult = 6, kContainer = 7, kLayout = 8, kContainerAccess = 9;

// The names of the eight halls; 6..8 are this client's own names.
constexpr std::string_view kHallNames[] = {"破军城"_gbk, "贪狼城"_gbk, "天魁城"_gbk, "艮山城"_gbk,
                                           "巽风城"_gbk, "天璇城"_gbk, "天玑城"_gbk, "天权城"_gbk};

std::string_view HallName(std::uint8_t hall) { return OrgHallName(hall); }

void HandleBidResult(Tqe_StageCtrl&, std::string_view body) {
  if (body.size() < 10 || HallName(static_cast<std::uint8_t>(body[0])).empty()) return;
  const std::string_view result = body[1] == 1 ? "成功"_gbk : "失败"_gbk;
  AddStageNote(std::string("竞标「"_gbk) + std::string(HallName(static_cast<std::uint8_t>(body[0]))) + std::string("」"_gbk) +
               std::string(result) + std::string("，目前最高标价："_gbk) + std::to_string(Int64Of(body.substr(2, 8))));
}

void HandleBidReplaced(Tqe_StageCtrl&, std::string_view body) {
  if (body.size() < 9 || HallName(static_cast<std::uint8_t>(body[0])).empty()) return;
  AddStageNote(std::string("组织竞标「"_gbk) + std::string(HallName(static_cast<std::uint8_t>(body[0]))) +
               std::string("」被取代，退回标价钱："_gbk) + std::to_string(Int64Of(body.substr(1, 8))));
}

void HandleBuilding(Tqe_StageCtrl&, std::string_view body) {
  if (body.empty()) return;
  if (body[0] == 1) {
    std::vector<std::pair<int, int>> materials;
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
  store.SelectFloor(hall->FloorInView());
  store.ClearFloor();
  for (std::string_view rest = body; rest.size() >= 3; rest.remove_prefix(3))
    hall->PlacePart(static_cast<std::uint8_t>(rest[0]), static_cast<std::uint8_t>(rest[1]), static_cast<std::uint8_t>(rest[2]));
  store.PlaceFixedParts(hall->MapId, TVex_KDraw::SiegeMap() != 0);
  hall->RebuildBlockMap();
}

}  // namespace

std::string_view OrgHallName(int hall) { return hall >= 1 && hall <= 8 ? kHallNames[hall - 1] : std::string_view{}; }

SubCodeRouter& OrgHallRouter() {
  static SubCodeRouter router;
  return router;
}

void HandleOrgHallMessage(Tqe_StageCtrl& ctrl, std::string_view body) { OrgHallRouter().RouteBody(ctrl, body); }

void RegisterOrgHallHandler() {
  RegisterServerMessageHandler(180, HandleOrgHallMessage);
  SubCodeRouter& router = OrgHallRouter();
  router.Register(kBidResult, HandleBidResult);
  router.Register(kBidReplaced, HandleBidReplaced);
  router.Register(kBuilding, HandleBuilding);
  router.Register(kBuildResult, HandleBuildResult);
  // The cabinet's contents: map, four bytes, then the records.
  router.Register(kContainer, [](Tqe_StageCtrl&, std::string_view body) {
    if (body.size() >= 6) ShowHallCabinet(WordOf(body), body.substr(6));
  });
  router.Register(kLayout, HandleLayout);
  router.Register(kContainerAccess, [](Tqe_StageCtrl&, std::string_view body) {
    if (body.size() >= 2) OpenHallCabinetMenu(static_cast<std::uint8_t>(body[1]));
  });
}

}  // namespace xv
