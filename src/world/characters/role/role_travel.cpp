// Teleport destinations and recall points of the own character, and the reading of the
// destination table.
#include <optional>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "resources/resource_root.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/role/teleport_places.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::size_t kMostPlacesFileBytes = 64 * 1024;
// One sub code serves three cases, told apart by its value: 1 or 3 from the two destination
// choices, 2 for travel to the remembered point.
constexpr int kAnnounceSubCode = 34;
constexpr int kRememberSubCode = 31;
constexpr int kRememberTag = 1;
constexpr int kTravelTag = 2;
constexpr int kTravelToRemembered = 2;

struct MapRange {
  std::int32_t first, last;
};
// Both ends belong to a range. Map 1868 can be remembered, but 1869 falls between two ranges and
// cannot.
constexpr MapRange kRememberable[] = {
    {1000, 1000},   {1300, 1305},   {1820, 1868},  {1870, 1889},  {2000, 2000},   {2611, 2655},
    {2800, 2803},   {3000, 3000},   {3300, 3304},  {3611, 3647},  {3651, 3660},   {4000, 4000},
    {4711, 4770},   {5000, 5000},   {6000, 6000},  {7000, 7000},  {8000, 8000},   {8100, 8106},
    {9000, 9000},   {9151, 9151},   {9350, 9352},  {9851, 9854},  {13000, 13200}, {21000, 21009},
    {22000, 22006},
};

// The optional tells a table not yet read from one read and found empty, so a missing file is
// looked for and logged once, not on every lookup.
std::optional<std::vector<Bytes>>& PlacesTable() {
  static std::optional<std::vector<Bytes>> table;
  return table;
}

Tqe_MsgSender* TravelSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

// Destination is stored before anything is sent, and an unknown name leaves it 0 with a note.
// Without the own man in the table nothing is sent, though Destination stays set.
void ChooseTeleport(Tqe_Role& role, bool ok, std::string_view name, int announce) {
  if (!ok) return;
  role.Travel.Destination = TeleportIndexOf(name);
  if (role.Travel.Destination == 0) {
    AddStageNote("您无法传送到此处"_gbk);
    return;
  }
  const Tqe_ManManager* men = ManManager();
  if (men == nullptr || men->IndexOfId(static_cast<std::int32_t>(role.OwnId)) < 0) return;
  if (Tqe_MsgSender* sender = TravelSender()) sender->SendCmd153Value(kAnnounceSubCode, announce);
}

}  // namespace

// Blank lines are kept because position is the index: "A", a blank line and "B" give A index 1 and
// B index 3. A line end after the last name adds no entry.
std::vector<Bytes> ParseTeleportPlaces(std::string_view text) {
  std::vector<Bytes> places;
  while (!text.empty() && places.size() < kTeleportPlaceCount) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // The last line may lack a line end; the clamp keeps the cut within the text.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    places.emplace_back(line);
  }
  return places;
}

// The reference holds until ResetTeleportPlaces, which destroys the list.
const std::vector<Bytes>& TeleportPlaces() {
  std::optional<std::vector<Bytes>>& table = PlacesTable();
  if (!table) {
    const std::optional<std::string> text = ResourceFiles().ReadWholeFile(kTeleportPlacesFile, kMostPlacesFileBytes);
    if (!text) LogInfo(std::string(kTeleportPlacesFile) + " missing: no teleport destination is known");
    table = text ? ParseTeleportPlaces(*text) : std::vector<Bytes>{};
  }
  return *table;
}

void ResetTeleportPlaces() { PlacesTable().reset(); }

std::uint8_t TeleportIndexOf(std::string_view name) {
  // Without this test an empty name would match a blank line and give a real index.
  if (name.empty()) return 0;
  const std::vector<Bytes>& places = TeleportPlaces();
  for (std::size_t i = 0; i < places.size(); ++i)
    if (places[i] == name) return static_cast<std::uint8_t>(i + 1);
  return 0;
}

void Tqe_Role::OnTeleportChosen1(bool ok, std::string_view name) { ChooseTeleport(*this, ok, name, 1); }
void Tqe_Role::OnTeleportChosen3(bool ok, std::string_view name) { ChooseTeleport(*this, ok, name, 3); }

bool Tqe_Role::CanRememberMap(std::int32_t mapId) {
  for (const MapRange& r : kRememberable)
    if (mapId >= r.first && mapId <= r.last) return true;
  return false;
}

// Only a refusal clears RecallChoice. The tag tells which question was answered: 1 remembers the
// present point, 2 travels to the remembered one.
void Tqe_Role::OnRecallConfirmed(bool ok, std::int32_t tag) {
  if (!ok) {
    Travel.RecallChoice = 0;
    return;
  }
  Tqe_MsgSender* sender = TravelSender();
  if (sender == nullptr) return;
  if (tag == kRememberTag) sender->SendCmd153Value(kRememberSubCode, 0);
  if (tag == kTravelTag) sender->SendCmd153Value(kAnnounceSubCode, kTravelToRemembered);
}

}  // namespace xv
