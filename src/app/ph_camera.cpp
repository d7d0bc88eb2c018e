/*
 * Gathers the facts about a screenshot and writes them to a side file through the resource root.
 * WriteShotInfo fills one ShotInfo: times and addresses first, then the branch chosen from the
 * scene kind and mode, then the own character. The branch decides who else is listed:
 * CollectVisible supplies the surroundings on a map, and the merged fighter list supplies them in
 * a battle. BuildShotInfo turns the result into the file's contents.
 */
#include "app/ph_camera.h"

#include <random>

#include "battle/gu_fight.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "core/code_convert.h"
#include "core/small_utils.h"
#include "messages/family_common.h"
#include "resources/resource_root.h"
#include "resources/script_setting.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/scene/qe_scene.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

constexpr std::int32_t kHalfWidth = 400, kHalfHeight = 300;

bool InArea(std::int32_t x, std::int32_t y, std::int32_t ownX, std::int32_t ownY) {
  // The area is half-open: the left and top edges count, the right and bottom ones do not. With
  // the own character at x 1000, positions 600 to 1399 are inside.
  return x >= ownX - kHalfWidth && x < ownX + kHalfWidth && y >= ownY - kHalfHeight && y < ownY + kHalfHeight;
}

Bytes ToGb(std::string_view name) { return SystemBig5ToGb(name); }

}  // namespace

std::vector<ShotRecord> ROV_PhCamera::CollectVisible() {
  std::vector<ShotRecord> records;
  const Tqe_Man* own = OwnMan();
  const Tqe_ManManager* men = ManManager();
  if (own == nullptr || men == nullptr) return records;
  const Tqe_MapCtrl* view = MapView();
  const std::int32_t originX = view != nullptr ? view->OriginX : 0, originY = view != nullptr ? view->OriginY : 0;
  const std::int32_t ownX = own->GetX(), ownY = own->GetY();
  // The men are walked before the NPCs and both loops share one limit, so in a crowd the NPCs get
  // only the places the men leave.
  for (int i = 0; i < men->Top() && records.size() < kShotCollectMax; ++i) {
    const Tqe_Man* man = men->ManAt(i);
    if (man == nullptr || man == own || man->MapId != own->MapId || man->CartId != 0) continue;
    if (!InArea(man->GetX(), man->GetY(), ownX, ownY)) continue;
    records.push_back({man->Id, man->GetX() - originX, man->GetY() - originY, man->GetName()});
  }
  if (const Tqe_NPCManager* npcs = NpcManager()) {
    for (int i = 0; i < npcs->UsedSlots() && records.size() < kShotCollectMax; ++i) {
      const Tqe_NPC* npc = npcs->NpcAt(i);
      if (npc == nullptr || npc->Visible == 0 || !InArea(npc->X, npc->Y, ownX, ownY)) continue;
      // NPC numbers are moved up by kShotNpcIdBase in the record's id, while men keep their plain
      // id.
      records.push_back({kShotNpcIdBase + npc->Number, npc->X - originX, npc->Y - originY, npc->Name});
    }
  }
  return records;
}

bool ROV_PhCamera::WriteShotInfo(std::string_view shotPath, int mode, double shotTime) {
  // One writer at a time: a shot taken while one is being written gets no side file.
  static bool writing = false;
  // True here means the shot was skipped, not that a file was written.
  if (writing) return true;
  writing = true;
  // The destructor clears the flag on every way out, exceptions included; a flag left set would
  // make all later shots skip their side file.
  struct Release {
    ~Release() { writing = false; }
  } release;
  static std::mt19937 draw{std::random_device{}()};
  ShotInfo info;
  info.r = static_cast<int>(draw() % 30);
  info.mode = mode;
  info.simplified = IsSimplifiedMode(false);
  info.timeText = DateTimeToGbText(shotTime);
  Tqe_StageCtrl* stage = StageCtrl();
  if (stage != nullptr) {
    info.serverAddress = stage->Commute().GetPeerAddress();
    info.serverTime = stage->ServerTimeText;
  }
  info.localAddress = GetLocalIP();
  const Tqe_SceneCtrl* scene = SceneCtrl();
  info.branch = ChooseShotBranch(scene != nullptr ? scene->SceneKind : -1, mode);
  const Tqe_Man* own = OwnMan();
  const Tqe_MapCtrl* view = MapView();
  const std::int32_t originX = view != nullptr ? view->OriginX : 0, originY = view != nullptr ? view->OriginY : 0;
  if (own != nullptr) {
    info.map = own->MapId;
    // The map position adds the scene's coordinate offset, while the own record below holds the
    // position relative to the view's origin.
    info.mapX = own->GetX() + (scene != nullptr ? scene->CoordOffsetX : 0);
    info.mapY = own->GetY() + (scene != nullptr ? scene->CoordOffsetY : 0);
    const Tqe_Role* role = Role();
    info.own = {role != nullptr ? static_cast<std::int32_t>(role->OwnId) : own->Id, own->GetX() - originX,
                own->GetY() - originY, own->GetName()};
  }
  if (info.branch == ShotBranch::Map) info.others = CollectVisible();
  if (TGU_Fight* fight = BattleState(); info.branch == ShotBranch::Battle && fight != nullptr) {
    // The sides are merged before FighterCount and AllFighters are read. The loop is bounded by
    // both the count and the array's size.
    fight->MergeSides();
    for (int i = 0; i < fight->FighterCount && i < static_cast<int>(fight->AllFighters.size()); ++i) {
      const Human& h = fight->AllFighters[static_cast<std::size_t>(i)];
      if (h.InUse == 0 || h.Hidden != 0) continue;
      const ShotRecord record{h.Id, h.CellX, h.CellY, Bytes(h.ShortName.View())};
      // The own fighter replaces the record made from the map above, so it carries its battle cell
      // and is not listed among the others. The match relies on info.own.id having been set
      // earlier.
      if (h.Id == info.own.id) info.own = record;
      else info.others.push_back(record);
    }
  }
  return ResourceFiles().WritePrivateFile(ShotInfoPath(shotPath), BuildShotInfo(info, &ToGb),
                                          platform::GameFiles::PrivateWrite::Replace);
}

}  // namespace xv
