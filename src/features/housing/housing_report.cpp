/*
 * Turns the current housing state into text by appending to one string. HousingLines starts with
 * parcels, dialogs and stalls, adds the result of HallLines, and ends with the home editor or the
 * house floor. The scene kind selects the map sections, and an object that does not exist simply
 * leaves its lines out.
 */
#include "features/housing/housing_report.h"

#include "features/housing/home_stalls.h"
#include "features/housing/housing_dialogs.h"
#include "features/housing/housing_lists.h"
#include "features/housing/housing_world.h"
#include "world/scene/qe_scene.h"

namespace xv {

std::string HallLines() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  const TVex_KDraw* hall = HallMap();
  if (scene == nullptr || hall == nullptr || (scene->SceneKind != kSceneZoneMap && scene->SceneKind != kSceneZoneEditor))
    return {};
  // Tests 300 x 300 = 90,000 cells and counts the unblocked ones; a fully blocked mask gives 0.
  int open = 0;
  for (int c = 0; c < TVex_KDraw::kGridCells; ++c)
    for (int r = 0; r < TVex_KDraw::kGridCells; ++r) open += hall->IsCellBlocked({c, r}) ? 0 : 1;
  const TVex_KBuildingNPC& store = hall->Buildings;
  std::string out = "hall map " + std::to_string(hall->MapId) + " floor " + std::to_string(store.CurrentFloor()) +
                    " objects " + std::to_string(store.Count(store.CurrentFloor())) + " open " + std::to_string(open) +
                    " size " + std::to_string(hall->PixelWidth()) + " " + std::to_string(hall->PixelHeight()) + "\n";
  // The printed number is the record's slot, not a running count: parts in slots 0 and 3 appear as
  // objects 0 and 3.
  for (int i = 0; i < TVex_KBuildingNPC::kRecords; ++i) {
    const TVex_KBuildingNPC::Record& r = store.At(store.CurrentFloor(), i);
    if (r.Part != 0)
      out += "hall object " + std::to_string(i) + " part " + std::to_string(r.Part) + " at " + std::to_string(r.X) + " " +
             std::to_string(r.Y) + "\n";
  }
  if (scene->SceneKind == kSceneZoneEditor)
    out += "hall editor records " + std::to_string(store.EditCount()) + " part " + std::to_string(hall->SelectedPart) + "\n";
  return out;
}

std::string HousingLines() {
  std::string out;
  const Tmir_homeHandle* home = HomeHandle();
  if (home != nullptr)
    for (const Rmir_EmptySpace& p : home->Parcels)
      out += "parcel " + std::to_string(p.MapId) + " " + std::to_string(p.Parcel) + " owner " + std::to_string(p.OwnerId) +
             " kind " + std::to_string(p.HouseKind) + (p.HouseKind == 0 ? " sold" : "") + "\n";
  // The kinds of these two dialogs are kept on the home handle, so both the handle and the window
  // must exist. The list below carries its own kind, and is reported even when prepared but not
  // yet shown.
  if (home != nullptr && HousingConfirmForm() != nullptr) out += "housing confirm " + std::to_string(home->ConfirmKind) + "\n";
  if (home != nullptr && HousingInputForm() != nullptr) out += "housing input " + std::to_string(home->InputKind) + "\n";
  if (const Tmir_PickUpForm* list = PickUpList()) out += "housing list " + std::to_string(list->Kind) + "\n";
  out += HomeStallLines();
  const Tqe_SceneCtrl* scene = SceneCtrl();
  // Appended before the test for the home map, so a hall is reported even when no home map exists.
  out += HallLines();
  const TROV_KDraw* drawer = HomeMap();
  if (scene == nullptr || drawer == nullptr) return out;
  if (scene->SceneKind == kSceneHomeEditor) {
    out += "home editor part " + std::to_string(drawer->SelectedPart) + " origin " + std::to_string(drawer->OriginX) + " " +
           std::to_string(drawer->OriginY) + " pointer " + std::to_string(drawer->MouseX) + " " +
           std::to_string(drawer->MouseY) + "\n";
    // These are the records being edited, whereas the furniture lines further down come from the
    // stored floor of the current slot.
    const TROV_KBuildingNPC::Layout& edit = drawer->Buildings().EditLayout();
    for (const TROV_KBuildingNPC::Record& r : edit)
      if (r.Part != 0)
        out += "home edited " + std::to_string(r.Part) + " at " + std::to_string(r.Col) + " " + std::to_string(r.Row) + "\n";
  }
  // Other scenes, the home editor included, end here with the lines gathered so far; the walk mask
  // is counted only inside a house.
  if (scene->SceneKind != kSceneHouse) return out;
  int open = 0;
  for (int c = 0; c < TROV_KDraw::kGridCells; ++c)
    for (int r = 0; r < TROV_KDraw::kGridCells; ++r) open += drawer->IsCellBlocked({c, r}) ? 0 : 1;
  const TROV_KDraw::FloorRect& rect = drawer->Rect;
  out += "home floor " + std::to_string(drawer->MapId) + " style " + std::to_string(drawer->HouseStyle) + " rect " +
         std::to_string(rect.Left) + " " + std::to_string(rect.Top) + " " + std::to_string(rect.Right) + " " +
         std::to_string(rect.Bottom) + " size " + std::to_string(drawer->PixelWidth()) + " " +
         std::to_string(drawer->PixelHeight()) + " open " + std::to_string(open) + " door " +
         std::to_string(drawer->DoorState) + "\n";
  const TROV_KBuildingNPC& store = drawer->Buildings();
  // Empty records have part 0 and are skipped, so the number of lines can be smaller than the
  // number of slots.
  for (const TROV_KBuildingNPC::Record& r : store.Floor(store.CurrentSlot()))
    if (r.Part != 0)
      out += "home furniture " + std::to_string(r.Part) + " at " + std::to_string(r.Col) + " " + std::to_string(r.Row) + "\n";
  return out;
}

}  // namespace xv
