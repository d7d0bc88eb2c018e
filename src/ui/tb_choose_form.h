// TB_ChooseForm: the one shared modal dialog that asks the player to pick an entry of a combo
// box and answers through a callback; made anew for every question and freed by its answer.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "ui/qe_form.h"

namespace xv {

class TB_ComboBox;
class Tqe_Button;
class Tqe_Editor;
class Tqe_Label;

class TB_ChooseForm : public Tqe_Form {
 public:
  // (answer 1 yes / 0 no, the list index of the input's text or -1)
  using ResultEvent = std::function<void(std::uint8_t answer, std::int32_t index)>;
  using SelectEvent = std::function<void(std::int32_t index)>;

  TB_ChooseForm();

  // Makes the shared dialog when there is none and adds it to the window list.
  static void CreateShared();
  // The shared dialog, none while no question is open.
  static TB_ChooseForm* Shared();
  // Takes the shared dialog out of the window list and frees it after the frame.
  static void Close();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override { PaintWindow(handler); }

  // An empty title shows none.
  void ShowChoice(std::string_view title, ResultEvent result);
  void AddItem(std::string_view text);
  // The hold chooser: five fixed entries, kind 1 with a name input, kind 2 with the note label.
  void Prepare(std::uint8_t kind, SelectEvent select);
  void Confirm() { Answer(1); }
  void Cancel() { Answer(0); }
  void EntrySelected();

  TB_ComboBox* Combo = nullptr;
  Tqe_Label* TitleLabel = nullptr;
  Tqe_Button* YesButton = nullptr;
  Tqe_Button* NoButton = nullptr;
  ResultEvent OnResult;
  std::int32_t ResultIndex = -1;
  SelectEvent OnSelect;
  Tqe_Label* NoteLabel = nullptr;
  Tqe_Editor* NameInput = nullptr;
  Tqe_Label* CaptionLabel = nullptr;

 private:
  void Answer(std::uint8_t answer);
};

}  // namespace xv
