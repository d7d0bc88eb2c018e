/*
 * Shows how alchemy works in a modal window whose one button leads on to the furnace. A single
 * static slot owns the window, while the window manager is handed a plain pointer to it. Opening
 * therefore makes and registers it once, and closing goes through the slot.
 */
#include "features/life_skills/mir_explain_form.h"

#include <memory>

#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "features/life_skills/mir_gold_stove_form.h"
#include "features/life_skills/window_slot.h"
#include "resources/game_surfaces.h"
#include "resources/qe_chinese.h"
#include "resources/script_setting.h"
#include "screens/screen_drawing.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kExplainText = 31;
constexpr std::string_view kLines[] = {
    "1.想要学习炼金术，必须要到四座城的出生点附近找炼金术士并向其学习炼金术。"_gbk,
    "2.炼金术分为炼丹药与炼器具两种，两种都能炼制出虚拟宝物，但是一个人只能选择其中一种修炼。"_gbk,
    "3.由于炼制宝物不易，所以每炼制一次需要耗时游戏时间半个时辰，且每次炼制除了有机会炼制出宝物以外还能让熟练度有所增加。"_gbk};

std::unique_ptr<Tmir_ExplainForm>& ExplainSlot() {
  static std::unique_ptr<Tmir_ExplainForm> window;
  return window;
}

}  // namespace

Tmir_ExplainForm::Tmir_ExplainForm() {
  SetBounds(240, 30, 317, 449);
  SetBorderWidth(8);
  Picture = MenuPicture("lote04");
  Button = &NewChild<Tqe_Button>();
  Button->SetBounds(126, 392, 48, 20);
  Button->Picture = MenuPicture(IsSimplifiedMode(false) ? "flw002s" : "flw002");
  Button->OnClick = [this] { OpenFurnaceClick(); };
}

void Tmir_ExplainForm::Paint() {
  if (Picture > 0) DrawMenuPicture(Picture, Left, Top, true);
  if (!ChineseExists()) return;
  Chinese().DrawStringLarge(Left + 69, Top + 25, 0, kExplainText, 0, 300, 20, "炼金炉使用说明"_gbk, GameBackSurface(), 1);
  std::int32_t y = Top + 80;
  for (const std::string_view line : kLines) {
    Chinese().DrawString(Left + 34, y, 0, kExplainText, 0, 240, 25, line, GameBackSurface(), 1);
    // The three texts start at Top + 80, 175 and 270, so a text that wraps has 95 pixels before
    // the next one begins.
    y += 95;
  }
}

void Tmir_ExplainForm::PaintAndHitTest(PaintHandler& handler) { PaintWindow(handler); }

void Tmir_ExplainForm::ShowModal() { ShowFocusedModal(*this); }

void Tmir_ExplainForm::OpenFurnaceClick() {
  if (AlchemyKind() != 0)
    EnsureGoldStoveForm().ShowModal();
  else
    AddStageNote("无炼金术技能 无法使用此工具"_gbk);
  // Has to stay last, because closing frees this window.
  CloseExplainForm();
}

Tmir_ExplainForm* ExplainForm() { return ExplainSlot().get(); }

void OpenExplainForm() {
  // A window that already exists is only shown again; registering happens together with making it,
  // so it is added once.
  if (!ExplainSlot()) {
    ExplainSlot() = std::make_unique<Tmir_ExplainForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(ExplainSlot().get());
  }
  ExplainSlot()->ShowModal();
}

// With no window open the slot reports false and the modal state is left alone.
void CloseExplainForm() {
  // The furnace it opened was made modal first; closing ends the modal state all the same.
  if (FreeWindowSlot(ExplainSlot()))
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, nullptr);
}

}  // namespace xv
