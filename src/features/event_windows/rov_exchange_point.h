// Trov_ExchangePoint: the special-technique window. Learning points buy one point of one of
// five techniques at a time: each row's "+" asks through the small confirmation dialog (kind 0),
// whose OK sends the request; the server decides and sends the new values. The own character is
// shown beside the rows as on the character sheet (portrait and a small walking figure). One
// instance, made on first opening and kept until its close button frees it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "screens/qe_new_role_form.h"
#include "screens/qe_random_path.h"
#include "ui/ods_scroll_bar.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "ui/qe_label.h"

namespace xv {

class Tqe_Role;

class Trov_ExchangePoint : public Tqe_Form {
 public:
  // 150, 30, 523 x 458: its close button, walker, name label, hidden scroller and five "+".
  Trov_ExchangePoint();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Technique 1..5: refused below 16300 learning points or at 80 points; nothing while a small
  // confirmation dialog exists; else the dialog asks.
  void PickTechnique(std::int32_t technique);
  void Close();

  Tqe_Button* CloseButton = nullptr;
  TOds_ScrollBar* Scroller = nullptr;
  std::array<Tqe_AddButton*, 5> AddButtons{};
  Tqe_FixedLabel* NameLabel = nullptr;
  Tqe_RandomPath Walker;
};

// The technique rows as this window and page 4 of the character sheet show them: "绝技", the
// five names with their values, the remaining points at `remainingX` and the cap after them.
void DrawTechniqueRows(const Tqe_Role& role, std::int32_t remainingX);
// "/250" once the third rebirth is done, else "/210".
std::string_view TechniqueCapText();

// The window, null while none exists.
Trov_ExchangePoint* ExchangePointWindow();
// NPC talk choice 130: "无剩余绝技点数" once the techniques' total reaches its cap (250 after
// the third rebirth, else 210); otherwise the window, made when missing.
void OpenExchangePoint();

}  // namespace xv
