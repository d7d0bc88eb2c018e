// The tool window's saved layouts on the siege halls: the save and load buttons, the shared
// choice dialog over the records, the load's material preview and the record put in place.
#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "client/stage_services.h"
#include "core/gb_big5.h"
#include "core/gbk_text.h"
#include "features/housing/hall_draw.h"
#include "features/housing/hall_editor.h"
#include "resources/script_setting.h"
#include "screens/screen_drawing.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_label.h"
#include "ui/tb_choose_form.h"
#include "ui/vex_list_boxes.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr int kFirstSiegeHall = 9606;
// The saved name field is 33 bytes with its length byte, so 32 are left for text. The other width
// is for the preview list's name column.
constexpr std::size_t kRecordNameBytes = 32, kCheckNameBytes = 12;
constexpr std::uint8_t kNamedChoice = 1, kLabelledChoice = 2;
constexpr std::size_t kUndoButton = 3, kMoveButton = 5;

// Names are kept in the traditional script whatever the display shows.
Bytes StoredName(std::string_view shown) { return GbToBig5(shown, IsSimplifiedMode(false)); }
Bytes ShownName(std::string_view stored) { return IsSimplifiedMode(false) ? Big5ToGb(stored) : Bytes(stored); }

void StopEditingFor(HallTool tool) {
  // The tool doubles as the dialog's mode: RecordSelected and RecordChosen read it back to tell a
  // save from a load.
  HallPaletteSet().Tool = tool;
  if (TVex_KDraw* hall = HallMap()) hall->Editing = false;
}

// Placed parts give their material back and the record's take it, by exact base part.
void PreviewPalette(HallPaletteKind kind, std::vector<std::int32_t>& scratch, const TVex_KBuildingNPC& store,
                    std::span<const HallLayoutEntry> record) {
  // A palette without entries leaves its preview empty, and an empty preview never blocks a load.
  scratch.clear();
  const std::vector<HallPaletteEntry>* entries = PaletteEntries(kind);
  if (entries == nullptr) return;
  for (const HallPaletteEntry& e : *entries) {
    // Counts what would be left if the current layout were taken down and the record built: with 5
    // in stock, 3 placed and 9 wanted the result is 5 + 3 - 9 = -1. Negative results are kept,
    // because ApplyLoad refuses the record on them.
    std::int32_t left = e.Count;
    for (const TVex_KBuildingNPC::Record& placed : store.EditTable())
      if (placed.Part != 0 && placed.Part == e.Base) ++left;
    for (const HallLayoutEntry& wanted : record)
      if (wanted.Part != 0 && wanted.Part == e.Base) --left;
    // One value is pushed per palette entry, in palette order, so that RefreshCheckList can look
    // it up by the entry's index.
    scratch.push_back(left);
  }
}

// The dialog outlives nothing: a tool window closed under it gets no answer.
void AnswerToWorkForm(std::uint8_t ok, std::int32_t record) {
  if (TVex_ZoneWorkForm* work = ZoneWorkForm()) work->RecordChosen(ok == 1, record);
}
void SelectionToWorkForm(std::int32_t record) {
  if (TVex_ZoneWorkForm* work = ZoneWorkForm()) work->RecordSelected(record);
}

}  // namespace

// Turns the map in view into a record index: 9606 gives 0 and 9614 gives 8. Without a scene, or on
// a map outside that range, the result fails the range check in HallLayoutRecords, which then
// hands back an empty name and no entries.
int TVex_ZoneWorkForm::Hall() const {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr ? scene->MapId - kFirstSiegeHall : -1;
}

void TVex_ZoneWorkForm::UseRecordButtons() {
  Buttons[kUndoButton]->Picture = LetteredPicture("Btn_AR", "Btn_ARS");
  Buttons[kUndoButton]->OnClick = [this] { SaveRecordClick(); };
  Buttons[kMoveButton]->Picture = LetteredPicture("Btn_AL", "Btn_ALS");
  Buttons[kMoveButton]->OnClick = [this] { LoadRecordClick(); };
}

void TVex_ZoneWorkForm::SaveRecordClick() { OpenRecordChoice(HallTool::SaveRecord, "储存总坛布置:"_gbk, kNamedChoice); }

void TVex_ZoneWorkForm::LoadRecordClick() { OpenRecordChoice(HallTool::LoadRecord, "读取总坛布置:"_gbk, kLabelledChoice); }

void TVex_ZoneWorkForm::OpenRecordChoice(HallTool tool, std::string_view title, std::uint8_t kind) {
  // A second opening would change the tool and clear the selection under a dialog that is still
  // waiting for its answer.
  if (TB_ChooseForm::Shared() != nullptr) return;
  StopEditingFor(tool);
  // Until a record is picked the index stays out of range, so an OK without a choice gets an empty
  // span and neither ApplySave nor ApplyLoad does anything.
  SelectedRecord = -1;
  TB_ChooseForm::CreateShared();
  TB_ChooseForm& dialog = *TB_ChooseForm::Shared();
  dialog.ShowChoice(Bytes(title) + Tqe_SceneCtrl::SceneName(Hall() + kFirstSiegeHall), AnswerToWorkForm);
  dialog.Prepare(kind, SelectionToWorkForm);
}

void TVex_ZoneWorkForm::RecordSelected(int record) {
  TB_ChooseForm* dialog = TB_ChooseForm::Shared();
  const Bytes name = ShownName(Layouts.Name(Hall(), record));
  if (HallPaletteSet().Tool == HallTool::SaveRecord) {
    // The record's present name is the starting text; ApplySave reads the same input back when the
    // dialog is confirmed.
    if (dialog != nullptr) dialog->NameInput->SetText(name);
  } else {
    if (dialog != nullptr) {
      dialog->NoteLabel->SetCaption(name);
      // The left edge moves 4 units for each byte of the name, which keeps the caption centred on
      // 127 where a byte is 8 units wide. A 12-byte name starts at 127 - 48 = 79.
      dialog->NoteLabel->SetLeft(127 - 4 * static_cast<std::int32_t>(name.size()));
      dialog->NoteLabel->SetVisible(true);
    }
    const TVex_KDraw* hall = HallMap();
    if (hall != nullptr) {
      const std::span<const HallLayoutEntry> wanted = std::as_const(Layouts).Record(Hall(), record);
      // All three palettes are worked out, not just the active one, because ApplyLoad checks all
      // three for shortages.
      PreviewPalette(HallPaletteKind::A, ScratchA, hall->Buildings, wanted);
      PreviewPalette(HallPaletteKind::C, ScratchC, hall->Buildings, wanted);
      PreviewPalette(HallPaletteKind::B, ScratchB, hall->Buildings, wanted);
    }
    RefreshCheckList();
  }
  SelectedRecord = record;
}

void TVex_ZoneWorkForm::RecordChosen(bool ok, int record) {
  // An answer of -1 carries no record and leaves the one noted by RecordSelected in force.
  if (record != -1) SelectedRecord = record;
  const bool saving = HallPaletteSet().Tool == HallTool::SaveRecord;
  if (!ok) {
    // Only a load preview replaces the list's counts, so only a cancelled load has to bring the
    // real ones back.
    if (!saving) RefreshList();
    return;
  }
  if (saving)
    ApplySave();
  else
    ApplyLoad();
}

void TVex_ZoneWorkForm::ApplySave() {
  TVex_KDraw* hall = HallMap();
  const std::span<HallLayoutEntry> entries = Layouts.Record(Hall(), SelectedRecord);
  if (hall == nullptr || entries.empty()) return;
  // The record is emptied first, or a layout with fewer parts than the old one would keep the old
  // one's tail.
  std::fill(entries.begin(), entries.end(), HallLayoutEntry{});
  std::size_t next = 0;
  // Submittable parts are packed from the front: if only table rows 0, 4 and 7 qualify, they
  // become entries 0, 1 and 2. Row numbers are therefore not preserved by saving and loading.
  // Copying stops when the record's 1,500 entries are full.
  for (int i = 0; i < TVex_KBuildingNPC::kRecords && next < entries.size(); ++i) {
    if (!hall->IsSubmittable(i)) continue;
    const TVex_KBuildingNPC::Record& r = hall->Buildings.EditAt(i);
    entries[next++] = {r.Part, r.X, r.Y};
  }
  Bytes name;
  if (const TB_ChooseForm* dialog = TB_ChooseForm::Shared()) name = StoredName(dialog->NameInput->Text);
  if (name.size() > kRecordNameBytes) name.resize(kRecordNameBytes);
  Layouts.SetName(Hall(), SelectedRecord, name);
  Layouts.Save();
  ConfirmHallLayout();
}

void TVex_ZoneWorkForm::ApplyLoad() {
  TVex_KDraw* hall = HallMap();
  const std::span<const HallLayoutEntry> entries = std::as_const(Layouts).Record(Hall(), SelectedRecord);
  if (hall == nullptr || entries.empty()) return;
  // The shortage check comes before the table is cleared, so a refused load leaves the working
  // layout as it was. Exactly 0 left is still enough.
  for (const std::vector<std::int32_t>* scratch : {&ScratchA, &ScratchC, &ScratchB})
    if (std::any_of(scratch->begin(), scratch->end(), [](std::int32_t left) { return left < 0; })) {
      RefreshList();
      AddStageNote("原料不够"_gbk);
      return;
    }
  // Empty entries are skipped below and overwrite nothing, so parts of the former layout would
  // survive without this.
  hall->Buildings.ClearEditTable();
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].Part != 0)
      hall->Buildings.SetEditRecord(static_cast<int>(i), entries[i].Part, entries[i].Column, entries[i].Row);
  ConfirmHallLayout();
}

void TVex_ZoneWorkForm::RefreshCheckList() {
  List->Clear();
  const HallPaletteKind kind = ActiveHallPalette();
  const std::vector<HallPaletteEntry>* entries = PaletteEntries(kind);
  const std::vector<std::int32_t>* scratch =
      kind == HallPaletteKind::A ? &ScratchA : kind == HallPaletteKind::B ? &ScratchB : &ScratchC;
  if (entries == nullptr) return;
  for (std::size_t i = 0; i < entries->size(); ++i) {
    const HallPaletteEntry& e = (*entries)[i];
    // Entries without variants get no row, yet i still counts them. If entry 1 of three is
    // skipped, the second row shows entry 2 with the preview value at index 2, so a row number
    // can't be used as an index here.
    if (e.Variants == 0) continue;
    Bytes row(e.Name);
    if (row.size() < kCheckNameBytes) row.append(kCheckNameBytes - row.size(), ' ');
    List->Items.push_back(row + std::to_string(i < scratch->size() ? (*scratch)[i] : 0));
  }
}

}  // namespace xv
