// The travel page: the tree of "dat\PlugIn_MoveMap.dat" and one travel request per double click,
// locked for 3000 ms after each.
#include <string>
#include <vector>

#include "assistant/assistant_ports.h"
#include "assistant/plug_in.h"
#include "core/map_travel_request.h"
#include "core/move_map_table.h"

namespace xv {
namespace {

constexpr std::uint32_t kTravelLockMs = 3000;
constexpr std::int32_t kTravelSceneLimit = 0xFFFF;

}  // namespace

void TForm3::LoadTravelTable() {
  CreatePlugInCommon();
  const AssistantPorts& ports = AssistantPortSet();
  PlugInCommon->LoadFromFile(ports.resourceRoot ? ports.resourceRoot() : std::string(), "dat\\PlugIn_MoveMap.dat");
  if (!PlugInCommon->Records().empty()) BuildTravelTree();
}

void TForm3::BuildTravelTree() {
  // Every record is one line, so a line's position is its record's number. Places before the
  // first heading have no heading to hang under and stand at the top level.
  std::vector<std::string> lines;
  std::vector<std::uint8_t> levels;
  bool underHeading = false;
  std::vector<MoveMapRecord>& records = PlugInCommon->Records();
  for (std::size_t n = 0; n < records.size(); ++n) {
    MoveMapRecord& r = records[n];
    r.position = static_cast<std::int32_t>(n);
    if (r.heading != 0) underHeading = true;
    lines.emplace_back(r.name.View());
    levels.push_back(r.heading == 0 && underHeading ? 1 : 0);
  }
  window_.SetLines("TreeView1", std::move(lines));
  window_.At("TreeView1").levels = std::move(levels);
}

void TForm3::TreeView1DblClick() {
  if (PlugInCommon == nullptr) return;
  const std::vector<MoveMapRecord>& records = PlugInCommon->Records();
  const int p = window_.Selection("TreeView1");
  if (p < 0 || p >= static_cast<int>(records.size())) return;
  const MoveMapRecord& r = records[static_cast<std::size_t>(p)];
  if (r.heading != 0) return;  // a heading only opens or closes
  if (!travelWatch_.Passed(kTravelLockMs)) return;
  travelWatch_.Start();
  if (r.position != p) return;
  // A scene beyond 16 bits or a point of 2^31 and more cannot be carried: nothing is sent.
  if (r.destination1 < 0 || r.destination1 > kTravelSceneLimit || r.destination2 < 0 || r.destination3 < 0) return;
  window_.SetEnabled("TreeView1", false);
  SendMapTravel(p, r.destination1, r.destination2, r.destination3);
}

void TForm3::TravelUnlockTick() {
  if (!window_.At("TreeView1").enabled && travelWatch_.Passed(kTravelLockMs)) window_.SetEnabled("TreeView1", true);
}

}  // namespace xv
