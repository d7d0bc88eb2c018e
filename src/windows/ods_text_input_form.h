// TOds_TextInputForm: the feature windows' shared one-line text-entry dialog with a look-up
// list of ready entries (guilds, friends, players nearby, remembered item names, places, the
// names authorised for the advanced life skill, or the caller's own). It exists only while
// open, frees itself on OK and Cancel, and answers through a callback bound to an object.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_form.h"
#include "ui/qe_pop_form.h"
#include "ui/qe_scroll_button.h"

namespace xv {

// The look-up list's pop-up: eight rows of the open dialog's list at a time, scrolled by two
// buttons and a thumb; a pressed row goes into the dialog's editor.
class TOds_TextInputPop : public Tqe_PopForm {
 public:
  TOds_TextInputPop();

  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void SetItemCount(std::int32_t count);
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();

  static constexpr std::int32_t kRows = 8;
  std::int32_t Count = 0;
  std::int32_t FirstDrawnRow = 0;
  std::int32_t RowsShown = 0;
  std::int32_t FirstEntry = 0;
  std::int32_t TrackPicture = -1;
  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
  Tqe_ScrollButton* Thumb = nullptr;
};

using LookUpTextAnswer = std::function<void(bool ok, const Bytes& text)>;

// Where the kinds' entries come from; an unset source gives no entries.
struct LookUpSources {
  std::function<std::vector<Bytes>()> guildNames;         // kind 1, guild table order
  std::function<std::vector<Bytes>()> friendNames;        // kinds 2 and 6 while granting
  std::function<std::vector<Bytes>()> nearbyPlayerNames;  // kind 3, the other players near
  std::function<bool()> grantingAuthorisation;            // kind 6: the skill grants (mode 1)
  std::function<std::vector<Bytes>()> authorisedNames;    // kind 6 otherwise, the set ones
};
LookUpSources& LookUpDialogSources();

class TOds_TextInputForm : public Tqe_Form {
 public:
  // Kinds 0..6 (see FillLookUpList); the editor takes 30 bytes for kind 4, 16 otherwise.
  explicit TOds_TextInputForm(std::uint8_t kind);
  ~TOds_TextInputForm() override;

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // Kind 5: a press on a category caption shows that category's list.
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The editor cleared and focused, the prompt placed, the dialog modal (mask 1).
  void AskText(std::string_view prompt, LookUpTextAnswer callback);
  // OK (and Enter): closes, then answers (true, the text).
  void Confirm();
  // Cancel (and another modal window): answers (false, ""), then closes.
  void Cancel();
  // Ends the dialog without an answer; its release waits for the window manager's free queue.
  void CloseDialog();
  void ShowLookUp();
  void FillLookUpList();
  void PickEntry(std::int32_t index);

  std::int32_t PromptWidth = 20;
  Bytes Prompt;
  std::uint16_t PromptFontColour = 0x0841;
  std::uint16_t PromptBackColour = 0;
  std::int32_t FramePicture = -1;
  Tqe_Button* LookUpButton = nullptr;
  LookUpTextAnswer TextCallback;
  Tqe_ModalButton* OkButton = nullptr;
  Tqe_ModalButton* CancelButton = nullptr;
  Tqe_Editor* Editor = nullptr;
  TOds_TextInputPop* Pop = nullptr;
  std::uint8_t Kind = 0;
  std::uint8_t Category = 0;
  std::vector<Bytes> LookUpList;
  // The prompt's origin within the window.
  std::int32_t PromptX = 18, PromptY = 24;

 private:
  bool closed_ = false;
};

// The open dialog, or none.
TOds_TextInputForm* TextInputDialog();
// Makes the dialog of `kind` and adds it and its pop-up to the window manager; none while a
// dialog is open.
TOds_TextInputForm* OpenTextInputDialog(std::uint8_t kind);
// The window manager's hand-over (another modal window cancels the dialog) and nothing else.
void RegisterTextInputDialog();

// The place categories of kind 5: captions, their screen places and their entries.
inline constexpr std::size_t kPlaceCategories = 6;
struct PlaceCategory {
  std::string_view caption;
  std::int32_t x, y;
};
const std::array<PlaceCategory, kPlaceCategories>& PlaceCategories();
std::vector<Bytes> PlaceNames(std::uint8_t category);

// The remembered item names file, newest first, each line cut to 30 bytes (a double-byte
// character is kept whole or left out). A missing file is an empty list.
inline constexpr std::string_view kLookUpItemFile = "prlfile\\LookUpItem.txt";
std::vector<Bytes> LoadLookUpItems();
// Puts `name` first unless a line already holds it; rewrites the file through a temporary one.
bool RememberLookUpItem(std::string_view name);
// The first `room` bytes of a GBK text without cutting a double-byte character.
Bytes CutGbkText(std::string_view text, std::size_t room);

}  // namespace xv
