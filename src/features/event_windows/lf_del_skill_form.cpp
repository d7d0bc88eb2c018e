/*
 * Lets the player tick life skills, advanced skills or martial arts and passes the choice to a
 * confirmation dialog that does the deleting. The list box reports a ticked row to the main form,
 * which opens the level picker for life skills; the picker writes the chosen levels back into the
 * list. TabState steers it all: 1 is the life skill tab, 2 the martial art tab, and 3 marks an
 * open picker or a life skill deletion handed over. The form and the picker live in two static
 * slots, and the window manager is given plain pointers to them.
 */
#include "features/event_windows/lf_del_skill_form.h"

#include <algorithm>
#include <memory>

#include "core/gbk_text.h"
#include "features/event_windows/window_lifetime.h"
#include "messages/own_state_messages.h"
#include "resources/game_surfaces.h"
#include "screens/qe_delete_role_form.h"
#include "screens/screen_drawing.h"
#include "ui/ods_scroll_bar.h"
#include "ui/qe_button.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "ui/qe_tab_button.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {
namespace {

// Indexed by life skill number, which is also the row number in the list. The two tables below are
// indexed by Kind - 1 and Grade - 1.
constexpr std::string_view kLifeSkillNames[] = {"伐木技能"_gbk, "工匠技能"_gbk, "织布技能"_gbk, "裁缝技能"_gbk,
                                                "猎人技能"_gbk, "采矿技能"_gbk, "打铁技能"_gbk, "铸剑技能"_gbk,
                                                "农夫技能"_gbk, "捕鱼技能"_gbk, "厨师技能"_gbk};
constexpr std::string_view kAdvancedNames[] = {"伐木"_gbk, "工匠"_gbk, "织布"_gbk, "裁缝"_gbk, "猎人"_gbk, "采矿"_gbk,
                                               "打铁"_gbk, "铸剑"_gbk, "农夫"_gbk, "捕鱼"_gbk, "厨师"_gbk};
constexpr std::string_view kTierMarks[] = {"日"_gbk, "月"_gbk, "星"_gbk};
// Width is reckoned per byte, so a two-byte GBK character takes 16 pixels.
constexpr std::int32_t kListRowHeight = 15, kListCharWidth = 8;
constexpr std::uint16_t kListBack = 0x31E0;

// This slot owns the window; an empty slot means there is none. PickSlot works the same way for
// the picker.
std::unique_ptr<TLF_DelSKillForm>& DelSlot() {
  static std::unique_ptr<TLF_DelSKillForm> window;
  return window;
}
std::unique_ptr<Tmir_PickSkillPtForm>& PickSlot() {
  static std::unique_ptr<Tmir_PickSkillPtForm> window;
  return window;
}

// The window's origin on the screen (its parent's client origin plus its place).
WidgetPoint ListOrigin(const TLF_DelSkillListBox& list) {
  const WidgetRect r = list.ScreenRect();
  return {r.left, r.top};
}

// Choices 0 to 9 read 10 to 100. The text's byte length sets the width of the choice's hit box.
Bytes ChoiceText(int k) { return std::to_string(10 * (k + 1)) + Bytes("个等级"_gbk); }

}  // namespace

// ---- the tick list ----

void TLF_DelSkillListBox::AddRow(std::string_view text) {
  // Rows past kMaxRows are dropped silently, so code that maps rows back to records has to check
  // Rows.size().
  if (Rows.size() < kMaxRows) Rows.emplace_back(text);
}

// Ticks and Chosen are left alone here; the fill functions reset Ticks after adding the new rows.
void TLF_DelSkillListBox::Clear() {
  Rows.clear();
  Selected = -1;
}

void TLF_DelSkillListBox::SetFontSize(int kind) { FontKind = std::clamp(kind, 0, 2); }

// Returns the row on screen, not the entry; callers add FirstShown. Rows begin 10 pixels down, so
// a point 40 pixels below the origin is in row (40 - 10) / 15 = 2. The result may be a row with no
// entry behind it.
int TLF_DelSkillListBox::ShownRowAt(std::int32_t x, std::int32_t y) const {
  const WidgetPoint o = ListOrigin(*this);
  for (int r = 0; r < kShownRows; ++r) {
    const std::int32_t top = o.y + 10 + kListRowHeight * r;
    if (x >= o.x + 20 && x < o.x + 300 && y >= top && y < top + kListRowHeight) return r;
  }
  return -1;
}

void TLF_DelSkillListBox::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  const WidgetPoint o = ListOrigin(*this);
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  const std::int32_t tick = MenuPicture("Skl007");
  FillBox(GameBackSurface(), o.x, o.y, o.x + Width, o.y + Height, kListBack);
  for (int r = 0; r < kShownRows; ++r) {
    const std::size_t e = static_cast<std::size_t>(FirstShown + r);
    if (e >= Rows.size()) break;
    const std::int32_t top = o.y + 10 + kListRowHeight * r;
    // The highlight ends with the text, padding spaces included, while a left press is accepted
    // across the whole row width that ShownRowAt tests.
    const std::int32_t right = o.x + 20 + kListCharWidth * static_cast<std::int32_t>(Rows[e].size());
    const bool hovered = mx >= o.x + 20 && mx < right && my >= top && my < top + kListRowHeight;
    DrawSmallText(o.x + 30, top, Rows[e], LineLook(hovered ? 0x07E0 : 0xFFFF, Width, hovered ? 0xF800 : 0, kListRowHeight));
    const bool ticked = e < Ticks.size() && Ticks[e] != 0;
    // Both states come from one picture: columns 0 to 11 show the empty box, 11 to 23 the ticked
    // one.
    DrawMenuPictureClipped(tick, ticked ? PixelRect{11, 0, 23, 12} : PixelRect{0, 0, 11, 12}, o.x + 2, o.y + 12 + kListRowHeight * r,
                           true);
  }
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
}

// A left press only sets a tick; clearing is left to the right button. Selected must be set before
// OnTicked runs, because the picker opened from there stores its levels under Selected.
void TLF_DelSkillListBox::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const int r = ShownRowAt(x, y);
  if (r < 0) return;
  const int entry = FirstShown + r;
  // Catches presses on blank rows below the last entry.
  if (entry < 0 || static_cast<std::size_t>(entry) >= Rows.size()) return;
  Selected = entry;
  Ticks[static_cast<std::size_t>(entry)] = 1;
  if (OnTicked) OnTicked(entry);
  if (OnClickRow) OnClickRow(entry);
}

void TLF_DelSkillListBox::MouseRightDown(ShiftState, std::int32_t x, std::int32_t y) {
  const WidgetPoint o = ListOrigin(*this);
  const int r = ShownRowAt(x, y);
  if (r < 0) return;
  const std::size_t entry = static_cast<std::size_t>(FirstShown + r);
  if (entry >= Rows.size()) return;
  // Only on the row's text.
  if (x >= o.x + 20 + kListCharWidth * static_cast<std::int32_t>(Rows[entry].size())) return;
  // The levels in Chosen stay, but DeletionText skips rows without a tick, so they have no effect.
  Ticks[entry] = 0;
}

// ---- the deletion window ----

TLF_DelSKillForm::TLF_DelSKillForm() {
  SetBounds(150, 50, 200, 200);
  Picture = LetteredPicture("skl001");
  List = &NewChild<TLF_DelSkillListBox>();
  List->SetBounds(39, 116, 323, 186);
  List->SetVisible(true);
  List->OnTicked = [this](int row) {
    // A life skill asks for the levels to take off.
    if (row < kLifeSkills && TabState == 1) {
      // Blocks a second picker: this branch needs state 1, which ClosePicker restores.
      TabState = 3;
      // The picker is built on demand and added to the window manager once per build; the slot
      // keeps ownership.
      if (!PickSlot()) {
        PickSlot() = std::make_unique<Tmir_PickSkillPtForm>();
        if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(PickSlot().get());
      }
      PickSlot()->ShowModal();
    }
  };
  Scroller = &TOds_ScrollBar::Create(*this);
  Scroller->SetBounds(362, 113, 12, 193);
  // Small buttons and thumb over a bare track: no track or pressed-track picture.
  Scroller->SetUpButtonPicture("bok003");
  Scroller->SetDownButtonPicture("bok004");
  Scroller->SetThumbPicture("scr005");
  Scroller->SetTrackPicture({});
  Scroller->SetBackPicture({});
  Scroller->TrackWidth = 12;
  Scroller->SetUpButtonBounds(362, 113, 12, 12);
  Scroller->SetDownButtonBounds(362, 292, 12, 12);
  Scroller->SetThumbBounds(364, 124, 10, 10);
  if (Tqe_ScrollButton* thumb = Scroller->ThumbPart()) {
    // The thumb is 10 high, so at 282 its lower edge is at 292, exactly where the down button
    // starts.
    thumb->MinPos = 124;
    thumb->MaxPos = 282;
  }
  AddPictureButton(*this, 180, 315, 48, 20, LetteredPicture("Skl004")).OnClick = [this] { ConfirmDeletion(); };
  LifeTab = &NewChild<Tqe_TabButton>();
  LifeTab->SetBounds(100, 45, 80, 20);
  LifeTab->Picture = LetteredPicture("skl002");
  LifeTab->SetSelected(true);
  LifeTab->OnClick = [this] { LifeSkillTab(); };
  ArtTab = &NewChild<Tqe_TabButton>();
  ArtTab->SetBounds(230, 45, 80, 20);
  ArtTab->Picture = LetteredPicture("Skl003");
  ArtTab->OnClick = [this] { MartialArtTab(); };
  AddPictureButton(*this, 372, 20, 16, 16, MenuPicture("cls002")).OnClick = [this] { CloseWindow(); };
  // Fills the list to match the tab selected above, so the window opens with TabState, tab and
  // rows in agreement.
  FillLifeSkills();
  TabState = 1;
}

// Low byte first: 300 is 0x012C and becomes 2C 01.
Bytes TLF_DelSKillForm::PackWordChars(std::uint16_t value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

// Appends to the list, so callers clear it first. The life skills always fill the first
// kLifeSkills rows, with level 0 when there is no role, and so a row number below that is the
// skill number. Advanced skills follow.
void TLF_DelSKillForm::FillLifeSkills() {
  const Tqe_Role* role = Role();
  AdvancedRecordOfRow.clear();
  for (int i = 0; i < kLifeSkills; ++i) {
    const int level = role ? role->LifeSkills[static_cast<std::size_t>(i)].Level : 0;
    List->AddRow(Bytes(kLifeSkillNames[i]) + Bytes(25, ' ') + std::to_string(level));
  }
  if (role)
    for (std::size_t k = 0; k < role->Sheet.AdvancedSkills.size(); ++k) {
      const auto& a = role->Sheet.AdvancedSkills[k];
      // Keeps the name index in range and leaves unused records out. Rows and records then no
      // longer run in step, hence the map: if record 0 is skipped, the first advanced row stands
      // for record 1.
      if (a.Kind == 0 || a.Kind > kLifeSkills) continue;
      const Bytes skill(kAdvancedNames[a.Kind - 1]);
      // Grades 1 to 3 get their mark in brackets before the name; other grades show the bare name.
      const Bytes name = a.Grade >= 1 && a.Grade <= 3 ? "(" + Bytes(kTierMarks[a.Grade - 1]) + ")" + skill : skill;
      List->AddRow(name + Bytes(25, ' ') + std::to_string(a.Level));
      AdvancedRecordOfRow.push_back(static_cast<int>(k));
    }
  std::fill(List->Ticks.begin(), List->Ticks.end(), std::uint8_t{0});
  Scroller->SetCount(static_cast<std::int32_t>(List->Rows.size()));
}

// Every art in use gets a row, even with a blank name when the manager is missing, so row r is
// always MartialArts[r]. DeletionText depends on that.
void TLF_DelSKillForm::FillMartialArts() {
  const Tqe_Role* role = Role();
  const TLF_KFManager* kf = KFManager();
  if (role)
    for (std::size_t s = 0; s < role->ArtCount && s < role->MartialArts.size(); ++s) {
      const RoleMartialArt& art = role->MartialArts[s];
      const Bytes name = kf ? kf->SkillName(art.Id) : Bytes();
      // Pads the name to 31 bytes so that the levels line up: 8 bytes of name get 23 spaces. The
      // test for long names keeps the unsigned subtraction from wrapping.
      const std::size_t pad = name.size() >= 31 ? 0 : 31 - name.size();
      List->AddRow(name + Bytes(pad, ' ') + std::to_string(art.Level));
    }
  std::fill(List->Ticks.begin(), List->Ticks.end(), std::uint8_t{0});
  Scroller->SetCount(static_cast<std::int32_t>(List->Rows.size()));
}

// The old rows go before the new ones are added, and the fill clears the ticks, so a selection
// does not survive a change of tab.
void TLF_DelSKillForm::MartialArtTab() {
  TabState = 2;
  ArtTab->SetSelected(true);
  LifeTab->SetSelected(false);
  List->Clear();
  FillMartialArts();
  ScrollListToTop();
}

void TLF_DelSKillForm::LifeSkillTab() {
  AdvancedEntries.clear();
  TabState = 1;
  LifeTab->SetSelected(true);
  ArtTab->SetSelected(false);
  List->Clear();
  FillLifeSkills();
  ScrollListToTop();
}

void TLF_DelSKillForm::ScrollListToTop() {
  // The thumb's range starts where the window puts the thumb (124), a little above the bar's
  // own top place below the up button, so the top is the range's start.
  Scroller->TopRow = 0;
  // Moves the thumb to fit the TopRow just set; Paint then copies TopRow into the list.
  Scroller->PlaceThumb();
}

// Packs the ticked rows in one of two forms. Martial arts give two bytes each, the id. Life skills
// give three, the row as a word and the levels to remove: row 4 with 20 levels is 04 00 14. Ticked
// advanced rows add nothing here, since ConfirmDeletion collects them in AdvancedEntries.
Bytes TLF_DelSKillForm::DeletionText() const {
  Bytes text;
  const Tqe_Role* role = Role();
  for (std::size_t r = 0; r < List->Rows.size(); ++r) {
    if (List->Ticks[r] == 0) continue;
    if (TabState == 2) {
      if (role && r < role->MartialArts.size()) text += PackWordChars(role->MartialArts[r].Id);
    } else if (r < static_cast<std::size_t>(kLifeSkills)) {
      text += PackWordChars(static_cast<std::uint16_t>(r)) + Bytes(1, static_cast<char>(List->Chosen[r]));
    }
  }
  return text;
}

// Collects the ticked rows, takes this window off the screen and hands everything to the
// confirmation dialog. The object itself stays alive in its slot until the callback closes it or
// OpenDelSkillForm replaces it.
void TLF_DelSKillForm::ConfirmDeletion() {
  AdvancedEntries.clear();
  if (TabState == 1) {
    TabState = 3;
    const Tqe_Role* role = Role();
    for (std::size_t i = 0; i < AdvancedRecordOfRow.size(); ++i) {
      // Advanced rows start after the life skills, in the order of AdvancedRecordOfRow. The row
      // check below matters because AddRow may have dropped rows that the map still counts.
      const std::size_t row = kLifeSkills + i;
      if (row >= List->Rows.size() || List->Ticks[row] == 0 || !role) continue;
      const auto& a = role->Sheet.AdvancedSkills[static_cast<std::size_t>(AdvancedRecordOfRow[i])];
      // Grade first, then Kind; this pair identifies the advanced skill, not its row.
      AdvancedEntries.push_back(Bytes{static_cast<char>(a.Grade), static_cast<char>(a.Kind)});
    }
  }
  Deletion = DeletionText();
  if (Tqe_MenuHandler* m = MenuHandler()) {
    // Modal state is given up only if this window holds it, so another window's hold is not
    // broken.
    if (m->ModalWindow == this) m->SetModal(false, this);
    m->RemoveWindow(this);
  }
  SetVisible(false);
  // The first field tells the two forms of Deletion apart: 2 for martial arts, 3 for life skills.
  SkillDeletion deletion{static_cast<std::uint8_t>(TabState == 2 ? 2 : 3), Deletion, AdvancedEntries};
  // The confirmation frees this window once it has sent the requests.
  EnsureDeleteRoleForm().AskSkillDeletion(std::move(deletion), [] {
    // The window is looked up again when the callback runs instead of being captured, since it may
    // have been replaced or freed by then.
    if (TLF_DelSKillForm* window = DelSkillWindow()) window->CloseWindow();
  });
}

void TLF_DelSKillForm::RefreshAfterDelete() {
  // Compacting comes before the refill because the martial art rows index straight into the role's
  // array.
  if (Tqe_Role* role = Role()) role->CompactMartialArts();
  List->Clear();
  if (TabState == 1)
    FillLifeSkills();
  else
    FillMartialArts();
}

// The picker goes first: ClosePicker still reads this window's list and gives focus back to it, so
// the window has to exist until then.
void TLF_DelSKillForm::CloseWindow() {
  if (PickSlot()) PickSlot()->ClosePicker();
  FreeClosedWindow(std::move(DelSlot()));
}

void TLF_DelSKillForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  // The scroll position is copied on every paint, before the base class call in PaintAndHitTest,
  // so the list is drawn from the current row.
  List->FirstShown = Scroller->TopRow;
}

void TLF_DelSKillForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// ---- the level picker ----

Tmir_PickSkillPtForm::Tmir_PickSkillPtForm() {
  SetBounds(300, 200, 200, 200);
  SetBorderWidth(8);
  Picture = MenuPicture("add001");
  AddPictureButton(*this, 71, 154, 48, 20, LetteredPicture("flw003")).OnClick = [this] { ClosePicker(); };
}

void Tmir_PickSkillPtForm::ShowModal() {
  // ClosePicker reads this to tell a choice from a cancel, so each showing has to start from
  // false.
  Used = false;
  ShowFocusedAndModal(*this);
}

// Two columns of five, 20 pixels apart with boxes 16 high, so the gaps between lines hit nothing.
// Choice 7 is in the right column, third line: its box starts at Left + 98, Top + 85 and, with 8
// bytes of text, ends before Left + 160.
int Tmir_PickSkillPtForm::ChoiceAt(std::int32_t x, std::int32_t y) const {
  int found = -1;
  for (int k = 0; k < 10; ++k) {
    const std::int32_t length = static_cast<std::int32_t>(ChoiceText(k).size());
    const std::int32_t top = Top + 45 + 20 * (k % 5);
    const bool left = k < 5;
    const std::int32_t x0 = left ? Left + 18 : Left + 98, x1 = left ? Left + 10 * length : Left + 80 + 10 * length;
    if (x >= x0 && x < x1 && y >= top && y < top + 16) found = k;
  }
  return found;
}

void Tmir_PickSkillPtForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawSmallText(Left + 21, Top + 20, "请选择想删除级数"_gbk, LineLook(0x001F, 192, 0, 12));
}

void Tmir_PickSkillPtForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  // Uses the same test as a press, so the highlighted choice is the one a click would take.
  const int hovered = ChoiceAt(handler.PaintMouseX(), handler.PaintMouseY());
  for (int k = 0; k < 10; ++k) {
    const Bytes text = ChoiceText(k);
    const std::int32_t length = static_cast<std::int32_t>(text.size());
    DrawSmallText(Left + (k < 5 ? 10 : 90), Top + 45 + 20 * (k % 5), text,
                  LineLook(k == hovered ? 0xF800 : 0x001F, k < 5 ? 10 * length : 12 * length, 0, 16));
  }
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Tmir_PickSkillPtForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (const int k = ChoiceAt(x, y); k >= 0) Choose(k);
}

// Stores 10 to 100 levels for the selected row, which fits the byte. Used has to be set before
// ClosePicker, which would otherwise take the tick off again.
void Tmir_PickSkillPtForm::Choose(int k) {
  TLF_DelSKillForm* window = DelSkillWindow();
  if (window && window->List->Selected >= 0 && static_cast<std::size_t>(window->List->Selected) < TLF_DelSkillListBox::kMaxRows)
    window->List->Chosen[static_cast<std::size_t>(window->List->Selected)] = static_cast<std::uint8_t>(10 * (k + 1));
  Used = true;
  ClosePicker();
}

// Closing without a choice removes the tick that opened the picker, so a ticked life skill does
// not go on without its levels.
void Tmir_PickSkillPtForm::ClosePicker() {
  TLF_DelSKillForm* window = DelSkillWindow();
  if (!Used && window && window->List->Selected >= 0)
    window->List->Ticks[static_cast<std::size_t>(window->List->Selected)] = 0;
  // This gives up the picker itself, so the lines after it use only the local window pointer and
  // no members.
  FreeClosedWindow(std::move(PickSlot()));
  if (window) {
    // Back to the life skill state, so the next ticked life skill can open a picker again.
    window->TabState = 1;
    ShowFocusedAndModal(*window);
  }
}

TLF_DelSKillForm* DelSkillWindow() { return DelSlot().get(); }
Tmir_PickSkillPtForm* PickSkillPointWindow() { return PickSlot().get(); }

namespace {

// The NPC services' registry row: a door without a face that opens the window.
class DelSkillDoor : public Tqe_Form {
 public:
  // Both overrides are empty, so the door draws nothing and claims no pointer hits.
  void Paint() override {}
  void PaintAndHitTest(PaintHandler&) override {}
};

}  // namespace

// The registry gets only the door; its opener calls OpenDelSkillForm, and the real window stays in
// DelSlot.
void RegisterSkillDeletion() {
  RegisterWindowKind(RegisteredWindow::SkillDeletion, {[] { return std::make_unique<DelSkillDoor>(); },
                                                       [](Tqe_GrBasic&, std::int32_t, std::int32_t) { OpenDelSkillForm(); }});
  SkillDeletionRefresh() = [] {
    if (TLF_DelSKillForm* window = DelSkillWindow()) {
      // Set first, because RefreshAfterDelete picks the rows to list by TabState.
      window->TabState = 1;
      window->RefreshAfterDelete();
    }
  };
}

void OpenDelSkillForm() {
  Tqe_MenuHandler* m = MenuHandler();
  // A window the window manager no longer holds was left behind by a cancelled confirmation:
  // the service starts over with a new one.
  if (DelSlot() && m != nullptr && m->Windows.IndexOf(DelSlot().get()) < 0) FreeClosedWindow(std::move(DelSlot()));
  // A window still held by the manager is reused with its rows and ticks. Without a manager it is
  // built but not added anywhere.
  if (!DelSlot()) {
    DelSlot() = std::make_unique<TLF_DelSKillForm>();
    if (m != nullptr) m->AddWindow(DelSlot().get());
  }
  ShowFocusedAndModal(*DelSlot());
}

}  // namespace xv
