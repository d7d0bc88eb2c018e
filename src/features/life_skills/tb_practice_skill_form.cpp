/*
 * Offers the player the advanced practice grades of one craft and leads to the recipes for the
 * grade picked. RegisterPracticeSkillCommands ties a command to each craft in the PracticeKinds
 * table; the command checks the player's level and opens the window. The constructor fills an
 * option for each grade the player has, Paint draws them, and a left press goes through
 * ChooseOption to the recipe window. The table drives every step, so a new craft needs a row
 * there. A single static slot holds the window while it is open.
 */
#include "features/life_skills/tb_practice_skill_form.h"

#include <memory>
#include <string_view>

#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "features/life_skills/window_slot.h"
#include "features/rooms/vex_com_choose.h"
#include "screens/qe_command_form.h"
#include "screens/screen_drawing.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kPracticeLeft = 250, kPracticeTop = 100, kPracticeWidth = 238, kPracticeHeight = 150;
constexpr std::int32_t kOptionLeft = 55, kOptionTop = 50, kOptionPitch = 30, kOptionHeight = 20;
constexpr std::uint16_t kTitleColour = 21, kOptionColour = 31, kHoverBack = 65535;
// Level 99 may still practise; from 100 on ChooseOption refuses.
constexpr int kHighestPracticeLevel = 99;

// One craft kind: its command, its three grades' labels and practice recipes, and how wide a
// label's byte is drawn.
struct PracticeKind {
  int kind;
  std::int32_t command;
  std::array<std::string_view, 3> labels;
  std::array<std::uint16_t, 3> recipes;
  std::int32_t pixelsPerByte;
};

// The labels also serve as keys: ChooseOption finds the craft and the grade by comparing text, so
// no two labels in the table may be equal.
const std::array<PracticeKind, 5>& PracticeKinds() {
  static const std::array<PracticeKind, 5> kinds{{
      {2, 2030, {"练习日系进阶工匠"_gbk, "练习月系进阶工匠"_gbk, "练习星系进阶工匠"_gbk}, {61442, 61472, 61502}, 16},
      {3, 2031, {"练习日系进阶织布"_gbk, "练习月系进阶织布"_gbk, "练习星系进阶织布"_gbk}, {61634, 61664, 61694}, 16},
      {4, 2029, {"练习日系进阶裁缝"_gbk, "练习月系进阶裁缝"_gbk, "练习星系进阶裁缝"_gbk}, {61352, 61382, 61412}, 8},
      {7, 2032, {"练习日系进阶打铁"_gbk, "练习月系进阶打铁"_gbk, "练习星系进阶打铁"_gbk}, {61544, 61574, 61604}, 8},
      {8, 2028, {"练习日系进阶铸剑"_gbk, "练习月系进阶铸剑"_gbk, "练习星系进阶铸剑"_gbk}, {61262, 61292, 61322}, 16},
  }};
  return kinds;
}

// Null for a kind that is not in the table; the constructor then leaves the window without
// options.
const PracticeKind* PracticeKindOf(int kind) {
  for (const PracticeKind& k : PracticeKinds())
    if (k.kind == kind) return &k;
  return nullptr;
}

std::unique_ptr<TB_PracticeSKillForm>& PracticeSlot() {
  static std::unique_ptr<TB_PracticeSKillForm> window;
  return window;
}

}  // namespace

int OwnPracticeLevel(int grade, int kind) {
  // Without a role, or for kind 0, the level is 0, which callers treat as not having the skill.
  const Tqe_Role* role = Role();
  return role != nullptr && kind != 0 ? role->PracticeSkillLevel(grade, kind) : 0;
}

TB_PracticeSKillForm::TB_PracticeSKillForm(int kind) : Kind(kind) {
  // Must come before the options are placed, since they are computed from Left and Top.
  SetBounds(kPracticeLeft, kPracticeTop, kPracticeWidth, kPracticeHeight);
  Picture = MenuPicture("add006");
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(217, 5, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->SetCursor(9);
  CloseButton->OnClick = [] { ClosePracticeSkillForm(); };
  const PracticeKind* k = PracticeKindOf(kind);
  if (k == nullptr) return;
  for (std::size_t g = 0; g < Options.size(); ++g) {
    // A missing grade leaves its option with an empty caption, which Paint and ChooseOption skip.
    // The other rows do not move up, so a gap stays in its place.
    if (OwnPracticeLevel(static_cast<int>(g + 1), kind) == 0) continue;
    Option& option = Options[g];
    option.Caption = std::string(k->labels[g]);
    option.Left = Left + kOptionLeft;
    // Options hold screen positions, not offsets in the window: the second grade lies at (305,
    // 180). They are worked out once, here, and would not follow a window moved later.
    option.Top = Top + kOptionTop + kOptionPitch * static_cast<std::int32_t>(g);
    option.Height = kOptionHeight;
    // The size counts bytes, and a Chinese character takes two in GBK: eight characters at 8
    // pixels a byte give 16 * 8 + 8 = 136.
    option.Width = k->pixelsPerByte * static_cast<std::int32_t>(option.Caption.size()) + 8;
  }
}

void TB_PracticeSKillForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawSmallText(Left + 47, Top + 20, "请选择欲练习之技能"_gbk, LineLook(kTitleColour, 160));
  const Tqe_MenuHandler* handler = MenuHandler();
  for (const Option& option : Options) {
    if (option.Caption.empty()) continue;
    // The hovered option gets a filled background, the others are drawn transparent. Without a
    // menu handler none is hovered.
    const bool hovered = handler != nullptr && option.Contains(handler->MouseX, handler->MouseY);
    DrawSmallText(option.Left, option.Top, option.Caption,
                  {.font = kOptionColour,
                   .back = hovered ? kHoverBack : std::uint16_t{0},
                   .width = option.Width,
                   .lineHeight = option.Height,
                   .transparent = !hovered});
  }
}

void TB_PracticeSKillForm::PaintAndHitTest(PaintHandler& handler) {
  if (Visible) PaintWindow(handler);
}

void TB_PracticeSKillForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  for (std::size_t i = 0; i < Options.size(); ++i)
    if (Options[i].Contains(x, y)) return ChooseOption(i);
}

void TB_PracticeSKillForm::ShowModal() { ShowFocusedModal(*this); }

void TB_PracticeSKillForm::ChooseOption(std::size_t option) {
  // Guards against the row of a grade the player lacks as well as an index out of range.
  if (option >= Options.size() || Options[option].Caption.empty()) return;
  // The caption names the kind and the grade.
  for (const PracticeKind& k : PracticeKinds())
    for (std::size_t g = 0; g < k.labels.size(); ++g) {
      if (k.labels[g] != Options[option].Caption) continue;
      // The level is asked again at the press, as it may have changed since the window was built.
      // At the top level the window stays open after the note.
      if (OwnPracticeLevel(static_cast<int>(g + 1), k.kind) > kHighestPracticeLevel) {
        AddStageNote("技能等级已是最高级，无需再练习"_gbk);
        return;
      }
      TVex_ComChooseForm2& recipes = OpenComChooseForm2();
      // The cast keeps the 16 bits but turns the id negative: 61442 becomes -4094.
      recipes.ShowRecipesForItem(static_cast<std::int16_t>(k.recipes[g]));
      if (Tqe_MenuHandler* handler = MenuHandler()) handler->QueueShow(&recipes);
      // Closing gives up this very window, so the method returns at once and touches no member
      // afterwards.
      ClosePracticeSkillForm();
      return;
    }
}

TB_PracticeSKillForm* PracticeSkillForm() { return PracticeSlot().get(); }

void OpenPracticeSkillForm(int kind) {
  if (!PracticeSlot()) {
    PracticeSlot() = std::make_unique<TB_PracticeSKillForm>(kind);
    // Done only for a new window, so the handler does not get the same one twice.
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(PracticeSlot().get());
  }
  PracticeSlot()->ShowModal();
}

void ClosePracticeSkillForm() { FreeWindowSlot(PracticeSlot()); }

void RegisterPracticeSkillCommands() {
  for (const PracticeKind& k : PracticeKinds())
    RegisterCommandAction(k.command, [kind = k.kind](Tqe_CommandForm&) {
      // Asked with grade 0, unlike the window's own options, which ask for grades 1 to 3.
      if (OwnPracticeLevel(0, kind) != 0)
        OpenPracticeSkillForm(kind);
      else
        AddStageNote("职业不符"_gbk);
    });
}

}  // namespace xv
