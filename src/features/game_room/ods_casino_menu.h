// TOds_CasinoMenu: the game room's step-by-step dialog: step 1 picks the game kind and enters
// the room; the later steps collect the settings of a table the player opens in the lobby
// (public or private, password, the owner's message, currency, stake or chips, move time) and
// the last one sends them. Each step is a new instance made when the one before closes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "windows/ods_scroll_form.h"

namespace xv {

class Tqe_Button;
class Tqe_Editor;
class TOds_Editor;
class TOds_Memo;

class TOds_CasinoMenu : public TOds_ScrollForm {
 public:
  explicit TOds_CasinoMenu(int step);
  ~TOds_CasinoMenu() override;

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void CloseWindow() override;

  void BuildLayout();
  void FillAndShow();
  // A row of a list step chosen (1-based), as the click does.
  void ChooseRow(int row);
  // OK or Enter of the entry steps.
  void ConfirmEntry();
  void CancelMenu();

  // The prompt of the step (currency-dependent for step 13).
  Bytes Prompt() const;
  bool ListStep() const { return Step == 1 || Step == 9 || Step == 11; }
  bool EntryStep() const { return Step == 3 || (Step >= 5 && Step <= 8) || Step == 10 || Step == 12 || Step == 13; }

  std::uint8_t Step = 0;
  std::int32_t ChosenRow = -1;
  std::vector<Bytes> Choices;
  Tqe_Button* OKButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  Tqe_Editor* TextEditor = nullptr;
  TOds_Editor* NumberEditor = nullptr;
  std::int32_t PromptPicture = -1;
  TOds_Memo* MessageMemo = nullptr;
};

// The open menu (null while none).
TOds_CasinoMenu* CasinoMenu();
// Closes any open menu, makes the step's instance, adds it to the windows and shows it.
TOds_CasinoMenu& OpenCasinoMenu(int step);
// The game-room command of the command menu: the first step.
void OpenGameRoomCommand();

}  // namespace xv
