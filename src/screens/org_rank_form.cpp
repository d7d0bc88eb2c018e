/*
 * Runs a single small window that collects two texts, with the pointer to it held in a
 * function-local static. OpenOrgRankForm frees the window before it, registers a new one, then
 * calls SetMode for layout and Ask for focus, modality and the stored continuation. A pick in the
 * pop-up comes back through RankPicked into the value input. The buttons end in Reply, which lifts
 * the modal state and hands the answer out once; the title and cancel paths then also destroy the
 * window. Pop is owned by the form but registered with the window manager as a window of its own,
 * so both must be taken off together.
 */
#include "screens/org_rank_form.h"

#include <string>
#include <utility>

#include "core/gbk_text.h"
#include "core/text_helpers.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kRankRows[] = {"第二位阶"_gbk, "第三位阶"_gbk, "第四位阶"_gbk, "第五位阶"_gbk};
constexpr std::uint16_t kRankPopRowInk = 0x0841, kRankPopHoverInk = 0x07E0, kRankPopHoverBack = 0xF800, kRankTypedInk = 0xFFFF;
constexpr std::int32_t kRowStep = 18, kRowLeft = 12, kRowTop = 8, kRowWidth = 64, kPickHeight = 11, kHoverHeight = 20;
constexpr std::string_view kRankNameSeparator = "@#@";

std::unique_ptr<Tqe_OrgRankForm>& RankFormInstance() {
  static std::unique_ptr<Tqe_OrgRankForm> instance;
  return instance;
}

// Both edges count as inside: a height of 11 from top 288 takes y 288 to 299.
bool InRankRow(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top, std::int32_t height) {
  return x >= left && x <= left + kRowWidth && y >= top && y <= top + height;
}

Tqe_Editor& RankEditor(Tqe_OrgRankForm& form) {
  Tqe_Editor& editor = form.NewChild<Tqe_Editor>();
  editor.Picture = MenuPicture("crt002");
  editor.FontColor = kRankTypedInk;
  return editor;
}

// Freed after the frame: the window may be ending from its own button's click.
void FreeRankForm(std::unique_ptr<Tqe_OrgRankForm> form) {
  if (!form) return;
  Tqe_MenuHandler* handler = MenuHandler();
  // Without a window manager there is no queue, and the unique_ptr parameter frees the form as
  // this function returns.
  if (handler == nullptr) return;
  handler->SetModal(false, form.get());
  // The pop-up dies with the form, so the manager must let go of it while it still exists;
  // ownership of the form passes to the queue last.
  if (form->Pop) handler->RemoveWindow(form->Pop.get());
  handler->RemoveWindow(form.get());
  handler->QueueFree(std::move(form));
}

}  // namespace

Tqe_RankPop::Tqe_RankPop() {
  SetBounds(440, 280, 122, 122);
  Picture = MenuPicture("org009");
  SetVisible(false);
}

// Rows start 18 pixels apart and take presses on 12 of them, so a press in the gap picks nothing:
// with Top 280, row 0 takes y 288 to 299 and row 1 takes 306 to 317.
int Tqe_RankPop::RowAt(std::int32_t x, std::int32_t y) const {
  for (int k = 0; k < 4; ++k)
    if (InRankRow(x, y, Left + kRowLeft, Top + kRowTop + kRowStep * k, kPickHeight)) return k;
  return -1;
}

void Tqe_RankPop::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  DrawMenuPicture(Picture, Left, Top, false);
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  for (int k = 0; k < 4; ++k) {
    const std::int32_t y = Top + kRowTop + kRowStep * k;
    const bool hover = InRankRow(mx, my, Left + kRowLeft, y, kHoverHeight);
    DrawSmallText(Left + kRowLeft, y, kRankRows[k],
                  LineLook(hover ? kRankPopHoverInk : kRankPopRowInk, kRowWidth, hover ? kRankPopHoverBack : 0, 15));
  }
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
}

void Tqe_RankPop::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const int row = RowAt(x, y);
  if (row < 0) return;
  // The rows begin at the second rank, so row 0 gives 2 and row 3 gives 5.
  Id = row + 2;
  if (Tqe_OrgRankForm* form = OrgRankForm()) form->RankPicked(Id);
  SetVisible(false);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetPopup(nullptr);
}

Tqe_OrgRankForm::Tqe_OrgRankForm() {
  SetBounds(220, 180, 352, 160);
  LoadBorderStyle2();
  NameEditor = &RankEditor(*this);
  NameEditor->SetBounds(39, 81, 147, 17);
  NameEditor->SetMaxLength(16);
  // Enter moves on only while the name input really has the focus. ValueEditor is read when the
  // key is pressed, so assigning it further down is early enough.
  NameEditor->OnEnter = [this](std::uint16_t&, ShiftState) {
    if (Tqe_MenuHandler* handler = MenuHandler(); handler != nullptr && handler->Focus == NameEditor)
      handler->SetFocusControl(ValueEditor);
  };
  ValueEditor = &RankEditor(*this);
  ValueEditor->SetBounds(226, 81, 87, 17);
  ValueEditor->SetText("5");
  OkButton = &NewChild<Tqe_ModalButton>();
  OkButton->Picture = LetteredPicture("org007");
  CancelButton = &NewChild<Tqe_ModalButton>();
  CancelButton->Picture = LetteredPicture("org008");
  CancelButton->OnClick = [this] { OnCancel(); };
  Pop = std::make_unique<Tqe_RankPop>();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(Pop.get());
  SetVisible(false);
}

Tqe_OrgRankForm::~Tqe_OrgRankForm() = default;

// Must run before the window is used, since the OK button has no handler until then. The value
// input takes one character for a rank and ten for a title.
void Tqe_OrgRankForm::SetMode(std::uint8_t mode) {
  Mode = mode;
  const bool rank = mode == kRankMode;
  Picture = LetteredPicture(rank ? "org012" : "org013");
  ValueEditor->SetMaxLength(rank ? 1 : 10);
  OkButton->SetBounds(rank ? 137 : 117, 117, 48, 20);
  CancelButton->SetBounds(rank ? 206 : 186, 117, 48, 20);
  OkButton->OnClick = [this, rank] { rank ? OnAssignOk() : OnTitleOk(); };
  // The null check keeps a repeated call in rank mode from adding a second drop button.
  if (rank && DropButton == nullptr) {
    DropButton = &AddMenuPictureButton(*this, 320, 80, 16, 20, "org010");
    DropButton->OnClick = [this] { ShowPop(); };
  }
}

void Tqe_OrgRankForm::Ask(Answer answer) {
  for (Tqe_Editor* editor : {NameEditor, ValueEditor}) {
    editor->SetAlignment(0);
    editor->SetDigitsOnly(0);
    editor->Clear();
  }
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(NameEditor);
    handler->SetModal(true, this);
  }
  answer_ = std::move(answer);
}

// Name and value stand side by side with no mark between them, so the leading byte count is what
// lets a reader split them: name "abc" and value "3" give "3@#@abc3".
Bytes Tqe_OrgRankForm::ResultText() const {
  const Bytes name = TrimControlBytes(NameEditor->Text);
  return Bytes(std::to_string(name.size())) + Bytes(kRankNameSeparator) + name + TrimControlBytes(ValueEditor->Text);
}

void Tqe_OrgRankForm::Reply(bool ok) {
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, this);
  // The continuation is moved out and cleared before it runs, so it is called at most once per Ask
  // and may itself open or destroy this window; no member is touched after the call.
  Answer answer = std::move(answer_);
  answer_ = nullptr;
  if (answer) answer(ok, ok ? ResultText() : Bytes());
}

void Tqe_OrgRankForm::OnTitleOk() {
  Reply(true);
  DestroyOrgRankForm();
}

void Tqe_OrgRankForm::OnAssignOk() { Reply(true); }

void Tqe_OrgRankForm::OnCancel() {
  Reply(false);
  DestroyOrgRankForm();
}

void Tqe_OrgRankForm::ShowPop() {
  Pop->SetVisible(true);
  Pop->PopupAt(0, 0);
}

void Tqe_OrgRankForm::RankPicked(std::int32_t rank) { ValueEditor->SetText(std::to_string(rank)); }

void Tqe_OrgRankForm::Paint() { DrawMenuPicture(Picture, Left, Top, true); }

void Tqe_OrgRankForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  PaintWindow(handler);
}

Tqe_OrgRankForm* OrgRankForm() { return RankFormInstance().get(); }

Tqe_OrgRankForm& OpenOrgRankForm(std::uint8_t mode, Tqe_OrgRankForm::Answer answer) {
  // Moving into the parameter empties the slot first, so OrgRankForm() no longer finds the old
  // window even while it waits in the free queue.
  FreeRankForm(std::move(RankFormInstance()));
  RankFormInstance() = std::make_unique<Tqe_OrgRankForm>();
  Tqe_OrgRankForm& form = *RankFormInstance();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(&form);
  form.SetMode(mode);
  form.Ask(std::move(answer));
  return form;
}

void DestroyOrgRankForm() { FreeRankForm(std::move(RankFormInstance())); }

}  // namespace xv
