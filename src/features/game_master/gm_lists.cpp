/*
 * Holds at most one of each game master window and runs the two-option choice. Picking a row in
 * the player list stores that player's id in the panel and opens the choice; a press there acts on
 * the stored id, then closes choice, list and panel. The slots own the windows and the menu
 * handler is given plain pointers, so a window is registered when made and handed to the handler's
 * queue when freed.
 */
#include "features/game_master/gm_lists.h"

#include <array>
#include <memory>
#include <string_view>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "features/game_master/gm_watch.h"
#include "features/game_master/tlf_gm_form.h"
#include "resources/script_setting.h"
#include "screens/screen_drawing.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

using namespace xv::literals;

// The index of a label is the option number that OptionAt returns and MouseLeftDown acts on, so
// the two must change together.
constexpr std::array<std::string_view, 2> kOptions = {"1.跳到玩家身边"_gbk, "2.观战"_gbk};
constexpr std::int32_t kOptionLeft = 28, kOptionTop = 45, kOptionStep = 23, kOptionHeight = 16;

template <class W>
std::unique_ptr<W>& Slot() {
  static std::unique_ptr<W> window;
  return window;
}

template <class W>
W& OpenOnce() {
  if (Slot<W>() == nullptr) {
    Slot<W>() = std::make_unique<W>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(Slot<W>().get());
  }
  return *Slot<W>();
}

template <class W>
void FreeOnce() {
  if (Slot<W>() == nullptr) return;
  // Emptying the slot first makes the accessors return null at once and a repeated call do
  // nothing. The queue then takes the ownership, as MouseLeftDown frees the very form it is
  // running on.
  std::unique_ptr<W> window = std::move(Slot<W>());
  FreeGmWindow(window.get());
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->QueueFree(std::move(window));
}

}  // namespace

void TLF_LockForm::PaintTitle() {
  DrawSmallText(Left + 15, Top + 15, "玩家ID    被锁原因    剩余时间"_gbk, LineLook(0x07FF, 300));
}

void TLF_ShowAtrForm::ChoosePlayer(std::int32_t row) {
  TLF_GMForm* panel = GmForm();
  if (panel == nullptr) return;
  const auto players = PlayersOnOwnMap();
  // The map is read anew at the press, so the row is checked against the present number of
  // players.
  if (row < 0 || row >= static_cast<std::int32_t>(players.size())) return;
  panel->ChosenPlayer = players[static_cast<std::size_t>(row)].first;
  OpenOnce<TROV_SelForm>().ShowModal();
}

TROV_SelForm::TROV_SelForm() {
  SetBounds(330, 150, 196, 144);
  SetBorderWidth(8);
  Picture = MenuPicture("add004");
  Tqe_Button& cancel = NewChild<Tqe_Button>();
  cancel.SetBounds(66, 100, 48, 20);
  cancel.Picture = MenuPicture(IsSimplifiedMode(false) ? "flw003s" : "flw003");
}

void TROV_SelForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
}

std::int32_t TROV_SelForm::OptionAt(std::int32_t x, std::int32_t y) const {
  std::int32_t found = -1;
  for (std::size_t i = 0; i < kOptions.size(); ++i) {
    const std::int32_t top = Top + kOptionTop + kOptionStep * static_cast<std::int32_t>(i);
    // The right edge counts 12 for each byte of the GBK label, from Left and not from the text:
    // the first label has 14 bytes, so its box runs from Left + 28 up to Left + 168 and from Top +
    // 45 up to Top + 61.
    const std::int32_t right = Left + 12 * static_cast<std::int32_t>(kOptions[i].size());
    if (x >= Left + kOptionLeft && x < right && y >= top && y < top + kOptionHeight) found = static_cast<std::int32_t>(i);
  }
  return found;
}

void TROV_SelForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawSmallText(Left + 38, Top + 20, "请选择此特殊功能"_gbk, LineLook(0x001F, 192, 0, 12));
  const std::int32_t hot = OptionAt(handler.PaintMouseX(), handler.PaintMouseY());
  for (std::size_t i = 0; i < kOptions.size(); ++i) {
    const auto width = 12 * static_cast<std::int32_t>(kOptions[i].size());
    DrawSmallText(Left + kOptionLeft, Top + kOptionTop + kOptionStep * static_cast<std::int32_t>(i), kOptions[i],
                  LineLook(static_cast<std::int32_t>(i) == hot ? 0xF800 : 0x001F, width, 0, kOptionHeight));
  }
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void TROV_SelForm::ShowModal() {
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void TROV_SelForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const std::int32_t option = OptionAt(x, y);
  // The id is read from the panel, so the windows may only be freed after this block. A press
  // outside both boxes gives -1 and just closes.
  if (TLF_GMForm* panel = GmForm()) {
    Tqe_StageCtrl* stage = StageCtrl();
    Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr;
    if (option == 0 && sender != nullptr) sender->SendGmCommand(panel->ChosenPlayer, 3, panel->NameText);
    if (option == 1) panel->WatchPlayer(true, panel->ChosenPlayer);
  }
  FreeOnce<TROV_SelForm>();
  FreeOnce<TLF_ShowAtrForm>();
  FreeGmForm();
}

TLF_LockForm* LockForm() { return Slot<TLF_LockForm>().get(); }
TLF_LockForm& OpenLockForm() { return OpenOnce<TLF_LockForm>(); }
TLF_ShowAtrForm* ShowAtrForm() { return Slot<TLF_ShowAtrForm>().get(); }
TLF_ShowAtrForm& OpenShowAtrForm() { return OpenOnce<TLF_ShowAtrForm>(); }
TROV_SelForm* SelForm() { return Slot<TROV_SelForm>().get(); }

void FreeGmWindows() {
  FreeOnce<TROV_SelForm>();
  FreeOnce<TLF_ShowAtrForm>();
  FreeOnce<TLF_LockForm>();
  FreeGmForm();
}

}  // namespace xv
