/*
 * Keeps the plots of a village or town and turns them into the pictures shown in the scene. A full
 * list rebuilds both the home's parcels and the element list, one value per scene slot; an update
 * changes one plot in both; the own-plots message fills OwnParcels and may bring up the pick-up
 * list. The element list outlives the message in PlotElements, so an update has no effect on the
 * pictures until a full list has built it. Effects on scene and windows go through EstatePortSet,
 * whose functions may be unset and are tested before each call; ConnectEstateScene supplies the
 * three that touch scene elements.
 */
#include "features/housing/estate_plots.h"

#include <algorithm>
#include <string>

#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "features/housing/housing_world.h"
#include "messages/family_common.h"
#include "world/characters/qe_man.h"
#include "world/scene/qe_scene.h"
#include "world/scenemap/elm_handle.h"
#include "world/scenemap/lf_scene_handle.h"

namespace xv {
namespace {

// The scene element's state byte: shown or hidden.
constexpr std::uint8_t kElementShownState = 1, kElementHiddenState = 5;

constexpr std::uint8_t kPlotList = 16, kOwnPlots = 31, kPlotUpdate = 34;
// Owner and tenant take 4 + 4 bytes, the five single values 5, the label's length byte 1 and its
// room 16, together 30. ReadPlotRecord must consume exactly this much, since the number of records
// is found by division.
constexpr std::size_t kPlotRecord = 30;
constexpr std::size_t kMaxPlots = 255;
constexpr std::size_t kLabelRoom = 16;
constexpr std::uint32_t kFirstPicture = 21002, kLastPicture = 2200806;

struct PlotSlots {
  // Indexes into the element list, not picture numbers.
  int house, door, sign;
};
// Slots of plots 1..23 in a village scene and 1..22 in a town scene.
constexpr PlotSlots kVillageSlots[] = {{0, 3, 8},    {1, 4, 6},    {7, 11, 12},  {13, 14, 19}, {20, 21, 27}, {33, 34, 37},
                                       {25, 26, 22}, {32, 35, 31}, {50, 51, 49}, {57, 58, 56}, {64, 66, 62}, {67, 69, 65},
                                       {72, 73, 71}, {77, 78, 75}, {84, 87, 81}, {89, 94, 88}, {85, 86, 83}, {91, 92, 90},
                                       {17, 18, 15}, {29, 30, 28}, {38, 40, 36}, {45, 48, 46}, {54, 55, 52}};
constexpr PlotSlots kTownSlots[] = {{0, 3, 6},    {7, 10, 13},  {12, 18, 20}, {22, 24, 26}, {27, 29, 32}, {35, 36, 38},
                                    {41, 43, 47}, {31, 37, 34}, {39, 42, 40}, {48, 51, 46}, {71, 76, 79}, {77, 82, 84},
                                    {1, 4, 2},    {8, 11, 9},   {15, 17, 16}, {45, 49, 50}, {52, 54, 53}, {57, 59, 58},
                                    {61, 64, 62}, {67, 70, 69}, {65, 68, 66}, {73, 75, 74}};
constexpr int kVillageOwnPictures[] = {2,  5,  9,  10, 16, 23, 24, 39, 41, 42, 43, 44, 47, 53, 59, 60,
                                       61, 63, 68, 70, 74, 76, 79, 80, 82, 93, 95, 96, 97, 98, 99};
constexpr int kTownOwnPictures[] = {5, 14, 19, 21, 23, 25, 28, 30, 33, 44, 55, 56, 60, 63, 72, 78, 80, 81, 83, 85, 86};
// Plot slots and own-picture slots fill each list without overlap: 23 * 3 + 31 = 100 for villages,
// 22 * 3 + 21 = 87 for towns. A slot moved in one table has to be moved in the other as well.
constexpr std::size_t kVillageElements = 100, kTownElements = 87;

bool IsVillage(std::uint16_t map) { return map >= 21000 && map <= 21009; }
bool IsTown(std::uint16_t map) { return map >= 22000 && map <= 22006; }

struct PlotRecord {
  std::uint32_t owner = 0, tenant = 0;
  std::uint8_t plot = 0, style = 0, door1 = 0, door2 = 0, sign = 0;
  Bytes label;
};

PlotRecord ReadPlotRecord(BodyCursor& in) {
  PlotRecord r;
  r.owner = in.DWord();
  r.tenant = in.DWord();
  r.plot = in.Byte();
  r.style = in.Byte();
  r.door1 = in.Byte();
  r.door2 = in.Byte();
  r.sign = in.Byte();
  // The label field takes 17 bytes however short the label is; reading only its stated length
  // would shift every record after it.
  const std::string_view label = in.Bytes(1 + kLabelRoom);
  // The length byte is made unsigned before it is capped: 200 becomes 16 and not a negative
  // number, and substr stays inside the field.
  const std::size_t length = std::min<std::size_t>(static_cast<std::uint8_t>(label[0]), kLabelRoom);
  r.label = Bytes(label.substr(1, length));
  return r;
}

// Gives 0 while no port is connected.
std::uint16_t HouseMap(std::uint16_t map, std::uint8_t plot) {
  const auto& port = EstatePortSet().houseMapId;
  return port ? port(map, plot) : 0;
}

// A plot that 34 adds shows its label without the first character; a double-byte character is
// dropped whole, so the rest stays readable.
Bytes WithoutFirstCharacter(std::string_view label) {
  if (label.empty()) return {};
  // A first byte from 0x80 up is taken as half of a double-byte character: B0 A1 41 leaves 41. The
  // size test lets a lone high byte count as one, so substr never starts past the end.
  const std::size_t first = static_cast<unsigned char>(label[0]) >= 0x80 && label.size() > 1 ? 2 : 1;
  return Bytes(label.substr(first));
}

void FillPlot(Rmir_EmptySpace& p, std::uint16_t map, const PlotRecord& r) {
  p.MapId = map;
  p.OwnerId = r.owner;
  p.TenantId = r.tenant;
  p.Parcel = r.plot;
  p.HouseKind = r.style;
  p.FloorMaps[0] = HouseMap(map, r.plot);
  // A house's second floor is the map right after its first.
  p.FloorMaps[1] = static_cast<std::uint16_t>(p.FloorMaps[0] + 1);
  p.Door1 = r.door1;
  p.Door2 = r.door2;
  p.SignKind = r.sign;
  p.SignName = r.label;
}

void PlacePlots() {
  if (const auto& place = EstatePortSet().placePlots) place();
}

// The kind is asked of the current scene, while the village or town range is tested on the map
// number passed in.
bool PlotScene(std::uint16_t map) {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr && scene->SceneKind == kScenePicture && (IsVillage(map) || IsTown(map));
}

// The house, door and sign values of one record stored into its plot's slots.
void StorePlotValues(std::vector<std::uint32_t>& elements, std::uint16_t map, const PlotRecord& r) {
  const bool village = IsVillage(map);
  const int count = village ? 23 : 22;
  // Plot numbers start at 1 and index the tables less one, so 0 or a number past the table must
  // stop here. Such a record changes no element.
  if (r.plot < 1 || r.plot > count) return;
  const PlotSlots slots = village ? kVillageSlots[r.plot - 1] : kTownSlots[r.plot - 1];
  const std::uint32_t s = r.style;
  // Starting from hidden lets an update clear a slot: a plot whose house, closed door or sign is
  // gone overwrites the earlier picture.
  std::uint32_t house = kElementHidden, door = kElementHidden;
  const std::uint32_t sign = r.sign != 0 ? r.sign + 21030u : kElementHidden;
  if (village) {
    // Some plots use their own picture series. Style 5 on plot 1 gives house 2100205, on plot 4 it
    // gives 2100005; the closed door is 2100605 on both. A door gets a picture only in state 2.
    const std::uint32_t base = (r.plot == 1 || r.plot == 2) ? 2100200 : (r.plot == 3 || r.plot == 23) ? 2100300 : 2100000;
    if (s != 0) house = s + base;
    if (s != 0 && r.door1 == 2) door = s + 2100600;
  } else if (r.plot == 13) {
    // Town plot 13 has its own pictures: its door shows whenever it is closed.
    if (s != 0) house = 2200806;
    if (r.door1 == 2) door = 2200606;
  } else {
    const std::uint32_t base = (r.plot == 1 || r.plot == 15 || r.plot == 20) ? 2200700 : 2200000;
    // Town styles are shifted by 11: style 12 on plot 2 gives 1 + 2200000 = 2200001. The
    // arithmetic is unsigned, so for a style below 11 the difference wraps and adding the base
    // brings it back.
    if (s != 0) house = s - 11 + base;
    if (s != 0 && r.door1 == 2) door = s - 11 + 2200600;
  }
  // The bounds test matters for updates: the stored list may have been built for a town with 87
  // slots when a village plot, with slots up to 94, arrives.
  const auto put = [&](int slot, std::uint32_t v) {
    if (slot >= 0 && static_cast<std::size_t>(slot) < elements.size()) elements[static_cast<std::size_t>(slot)] = v;
  };
  put(slots.house, house);
  put(slots.door, door);
  put(slots.sign, sign);
}

std::vector<PlotRecord> ReadPlotRecords(BodyCursor& in) {
  // Bytes that do not make up a whole record are ignored: 95 bytes give three records and leave 5.
  const std::size_t n = in.Remaining() / kPlotRecord;
  if (n > kMaxPlots) throw RangeError("message 188/16: more than 255 plots");
  std::vector<PlotRecord> records;
  for (std::size_t k = 0; k < n; ++k) records.push_back(ReadPlotRecord(in));
  return records;
}

void HandlePlotList(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t map = in.Word();
  // All records are read before anything is changed, so a list refused for its length leaves
  // parcels and elements as they were.
  const std::vector<PlotRecord> records = ReadPlotRecords(in);
  // ReadPlotList
  if (Tmir_homeHandle* home = HomeHandle()) {
    // The new list replaces the old one entirely. An empty message therefore clears the parcels,
    // but the placing port is not called for it.
    home->Parcels.assign(records.size(), {});
    for (std::size_t k = 0; k < records.size(); ++k) FillPlot(home->Parcels[k], map, records[k]);
    if (!records.empty()) PlacePlots();
  }
  // BuildPlotElementList
  if (!PlotScene(map)) return;
  const bool village = IsVillage(map);
  // Every slot starts hidden, so a plot the message does not mention shows nothing. The
  // own-picture slots are marked next, then the records are laid over in message order, a later
  // one for the same plot winning.
  std::vector<std::uint32_t> elements(village ? kVillageElements : kTownElements, kElementHidden);
  if (village) {
    for (int slot : kVillageOwnPictures) elements[static_cast<std::size_t>(slot)] = kElementOwnPicture;
  } else {
    for (int slot : kTownOwnPictures) elements[static_cast<std::size_t>(slot)] = kElementOwnPicture;
  }
  for (const PlotRecord& r : records) StorePlotValues(elements, map, r);
  // Stored even when no port is there to apply it, because later updates build on this copy.
  PlotElements() = elements;
  if (const auto& apply = EstatePortSet().applyElementList) apply(elements);
}

// An empty list takes the record whatever its owner. Otherwise the owner decides: non-zero
// replaces the plot or appends it, zero removes it. Plots are matched by parcel number alone.
void UpdatePlot(Tmir_homeHandle& home, std::uint16_t map, const PlotRecord& r) {
  auto& plots = home.Parcels;
  const auto same = [&](const Rmir_EmptySpace& p) { return p.Parcel == r.plot; };
  const bool found = std::any_of(plots.begin(), plots.end(), same);
  const auto append = [&] {
    plots.emplace_back();
    FillPlot(plots.back(), map, r);
    plots.back().SignName = WithoutFirstCharacter(r.label);
  };
  if (plots.empty()) {
    append();
  } else if (r.owner != 0 && found) {
    for (Rmir_EmptySpace& p : plots)
      if (same(p)) FillPlot(p, map, r);
  } else if (r.owner == 0 && found) {
    // The search cannot fail here because `found` was tested; erasing the end iterator would be
    // undefined.
    plots.erase(std::find_if(plots.begin(), plots.end(), same));
  } else if (r.owner != 0) {
    append();
  } else {
    // Nothing changed for an ownerless plot that is not listed, so placing the plots again is
    // skipped.
    return;
  }
  PlacePlots();
}

void UpdatePlotElements(std::uint16_t map, const PlotRecord& r) {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  if (scene == nullptr) return;
  if (PlotScene(map)) {
    auto& elements = PlotElements();
    if (!elements) return;
    StorePlotValues(*elements, map, r);
    const EstatePorts& ports = EstatePortSet();
    // The whole list is sent out again, not just the three slots of the changed plot. Slots at 0
    // or with their own picture are left alone.
    for (std::size_t slot = 0; slot < elements->size(); ++slot) {
      const std::uint32_t v = (*elements)[slot];
      if (v == 0 || v == kElementOwnPicture) continue;
      if (v >= kFirstPicture && v <= kLastPicture) {
        if (ports.showElement) ports.showElement(static_cast<int>(slot), std::to_string(v));
      } else if (v == kElementHidden || v > kLastPicture + 1) {
        if (ports.hideElement) ports.hideElement(static_cast<int>(slot));
      }
    }
    return;
  }
  if (scene->SceneKind != kSceneHouse) return;
  // Inside a house: the house map number's digits from the fourth on name the house's floor.
  const Tqe_Man* own = OwnMan();
  TROV_KDraw* drawer = HomeMap();
  if (own == nullptr || drawer == nullptr) return;
  const std::string digits = std::to_string(own->MapId);
  // Map 23005 leaves "05", so n is 5 and (5 + 1) / 2 names plot 3; map 23006 gives 7 / 2, also 3.
  // The two floors of a house thus lead to the same plot. A number of three digits or fewer gives
  // 0.
  const int n = digits.size() > 3 ? std::stoi(digits.substr(3)) : 0;
  if (r.plot == (n + 1) / 2) drawer->DoorState = r.door2;
}

void HandlePlotUpdate(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t map = in.Word();
  const PlotRecord r = ReadPlotRecord(in);
  // The two steps are independent: the parcel list is updated even when the current scene shows no
  // plots.
  if (Tmir_homeHandle* home = HomeHandle()) UpdatePlot(*home, map, r);
  UpdatePlotElements(map, r);
}

void HandleOwnPlots(Tqe_StageCtrl&, std::string_view body) {
  Tmir_homeHandle* home = HomeHandle();
  if (home == nullptr) return;
  // Cleared first, so entries the message does not fill stay empty and are not counted below.
  home->OwnParcels = {};
  BodyCursor in(body);
  std::size_t k = 0;
  while (in.Remaining() > 0) {
    // Tested before the index is used. When it throws, the entries already read remain stored.
    if (k == home->OwnParcels.size()) throw RangeError("message 188/31: more than six own plots");
    Rmir_EmptySpace& p = home->OwnParcels[k++];
    p.MapId = in.Word();
    p.Parcel = in.Byte();
    p.HouseKind = in.Byte();
    p.FloorMaps[0] = HouseMap(p.MapId, p.Parcel);
    p.FloorMaps[1] = static_cast<std::uint16_t>(p.FloorMaps[0] + 1);
  }
  home->ListKind = Tmir_homeHandle::kPickOwnHouse;
  // A plot counts by its parcel number, a house by its kind, so land without a house is in the
  // first count only.
  const auto plots = std::count_if(home->OwnParcels.begin(), home->OwnParcels.end(), [](const auto& p) { return p.Parcel != 0; });
  const auto houses = std::count_if(home->OwnParcels.begin(), home->OwnParcels.end(), [](const auto& p) { return p.HouseKind != 0; });
  const EstatePorts& ports = EstatePortSet();
  if (ports.preparePickUp) ports.preparePickUp(static_cast<int>(plots), static_cast<int>(houses));
  // The pick-up list has already been prepared with both counts, so without a house it is freed
  // again. The notice appears only if the tax list had been asked for.
  if (houses == 0) {
    if (home->TaxListWanted) {
      if (ports.clearHouseCommandMark) ports.clearHouseCommandMark();
      Notice("目前你没有任何房子 无法使用此指令"_gbk);
      home->TaxListWanted = false;
    }
    if (ports.freePickUp) ports.freePickUp();
    return;
  }
  // TaxListWanted is a request for one showing and is cleared once answered. Without it the
  // pick-up list stays prepared but is not shown.
  if (!home->TaxListWanted) return;
  if (ports.showPickUp) ports.showPickUp();
  home->TaxListWanted = false;
}

}  // namespace

std::optional<std::vector<std::uint32_t>>& PlotElements() {
  static std::optional<std::vector<std::uint32_t>> elements;
  return elements;
}

EstatePorts& EstatePortSet() {
  static EstatePorts ports;
  return ports;
}
// Drops every port, including those set by ConnectEstateScene, which must then be called again.
// The element list is not touched.
void ResetEstatePorts() { EstatePortSet() = EstatePorts{}; }

void RegisterEstatePlotSubCodes(SubCodeRouter& router) {
  router.Register(kPlotList, HandlePlotList);
  router.Register(kOwnPlots, HandleOwnPlots);
  router.Register(kPlotUpdate, HandlePlotUpdate);
}

// The functions capture nothing and look the scene map up at each call, so they keep working after
// a scene change and do nothing while there is none.
void ConnectEstateScene() {
  EstatePorts& ports = EstatePortSet();
  ports.applyElementList = [](const std::vector<std::uint32_t>& elements) {
    TLF_SceneHandle* scene = SceneMap();
    if (scene == nullptr || elements.empty()) return;
    const std::vector<std::int32_t> values(elements.begin(), elements.end());
    // The second argument is the last index, not the count: 99 for 100 values. The empty list is
    // turned away above, where it would give -1.
    scene->SetObjectStates(values, static_cast<std::int32_t>(values.size()) - 1);
  };
  ports.showElement = [](int slot, std::string_view picture) {
    TLF_SceneHandle* scene = SceneMap();
    if (scene == nullptr) return;
    TElmHandle& element = scene->Element(TLF_SceneHandle::kObjectLayer, slot);
    // The name is cut to the element's limit first, and the picture is then loaded by that stored
    // name.
    element.Name = std::string(picture.substr(0, TElmHandle::kMaxNameLength));
    element.State = kElementShownState;
    element.LoadPicture(element.Name);
  };
  ports.hideElement = [](int slot) {
    // Only the state changes; the element keeps its name and picture.
    if (TLF_SceneHandle* scene = SceneMap()) scene->Element(TLF_SceneHandle::kObjectLayer, slot).State = kElementHiddenState;
  };
}

}  // namespace xv
