// Tny_TextInputForm: the one-line name prompt whose drop-down button lists candidates, the own
// friends with their on-line state (mode 0) or every known organisation (mode 2).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "core/byte_string.h"
#include "screens/shared_dialog.h"
#include "ui/shared_windows.h"
#include "windows/ny_air_light_list.h"

namespace xv {

class Tqe_Editor;

class Tny_TextInputForm : public SharedDialog, public CancellableDialog {
 public:
  static constexpr std::uint8_t kFriends = 0, kOrganisations = 2;
  using Answer = std::function<void(bool ok, const Bytes& text)>;

  Tny_TextInputForm();
  ~Tny_TextInputForm() override;
  void Paint() override { PaintBackgroundAndText(Prompt); }

  void Open(std::string_view prompt, std::uint8_t listMode, Answer answer);
  void ToggleDropDown();
  // The list pop-up's pick: the editor shows the entry (converted in simplified mode, where the
  // stored text is what the answer carries).
  void Picked(std::int32_t entry);
  void Confirm();
  void PressOK();
  void Cancel() override;
  // Fills the drop-down's texts and statuses for the list mode.
  void FillList();

  Bytes Prompt;
  Bytes PickedText;
  std::uint8_t ListMode = kFriends;
  bool DropDownOpen = false;
  Answer OnAnswer;
  Tqe_Editor* Editor = nullptr;
  Tqe_Button* OKButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  Tqe_Button* DropDownButton = nullptr;
  std::unique_ptr<Tny_AirLightList> DropDown;

 private:
  void HideDropDown();
};

// Registers the maker with toolkit start-up; call before CreateUiSystem.
void RegisterNameInputForm();
// Null before CreateUiSystem.
Tny_TextInputForm* NameInputForm();

}  // namespace xv
