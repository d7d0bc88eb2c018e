// Tny_GiveFlowerForm: the send-flowers window: a love message typed into a four-line field or
// taken from 53 stock phrases (the pop-up Tny_ListBoxForm with its list Tny_ListBox), then the
// recipient clicked in the world or typed; the flower (0x80), the love chat and the "<情>" line.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/byte_string.h"
#include "ui/qe_form.h"
#include "ui/qe_list_box.h"
#include "ui/qe_pop_form.h"
#include "ui/vex_memo.h"

namespace xv {

class Tqe_Button;
class Tqe_Label;
class Tqe_ScrollButton;
class Tny_GiveFlowerForm;

// The message field: a press on it clears the window's phrase-list toggle.
class Tny_Memo : public TVex_Memo {
 public:
  explicit Tny_Memo(Tny_GiveFlowerForm& owner) : owner_(owner) {}
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

 private:
  Tny_GiveFlowerForm& owner_;
};

class Tny_ListBox : public Tqe_ListBox {
 public:
  explicit Tny_ListBox(Tny_GiveFlowerForm& owner) : owner_(owner) {}
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // The shown row r's first entry index, or -1 past the list.
  std::int32_t EntryOfRow(std::int32_t r) const;

  bool FillRows = false;
  std::uint16_t FillColour = 0;
  std::int32_t RowsBelowTop = 3;
  std::int32_t TopIndex = 0;
  std::int32_t MaxTextBytes = 52;
  std::int32_t RowWidth = 440;
  bool DrawSelected = true;

 private:
  Tny_GiveFlowerForm& owner_;
};

class Tny_ListBoxForm : public Tqe_PopForm {
 public:
  explicit Tny_ListBoxForm(Tny_GiveFlowerForm& owner);
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState, std::int32_t, std::int32_t) override {}
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();

  Tny_ListBox* PhraseList = nullptr;
  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
  Tqe_ScrollButton* Thumb = nullptr;
};

class Tny_GiveFlowerForm : public Tqe_Form {
 public:
  static constexpr std::int32_t kVisibleLines = 4;
  static constexpr std::int32_t kThumbMin = 100, kThumbMax = 152;

  Tny_GiveFlowerForm();
  ~Tny_GiveFlowerForm() override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void Open();
  void TogglePhraseList();
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();
  void PickRecipient();
  void AskRecipientName();
  void HideAll();
  void CloseAndFree();
  // Each line of the field trimmed and followed by one blank.
  void AssembleWords();
  void OnRecipientName(bool confirmed, const Bytes& text);
  void OnRecipientClicked(HitObject* hit);
  // The flower, the love chat and the log line for a recipient.
  void Send(std::int32_t recipientId, std::string_view name);
  // A phrase picked in the pop-up: the hint and the field take it.
  void PhraseChosen(std::int32_t index);

  std::int32_t FlowerItemId = 0;
  Bytes Words;
  std::uint8_t PickMode = 0;
  Tqe_Button* CloseButton = nullptr;
  Tqe_Label* HintLabel = nullptr;
  Tqe_Button* PhraseButton = nullptr;
  std::unique_ptr<Tny_ListBoxForm> PhrasePopup;
  bool PhraseListShown = false;
  Tny_Memo* WordsMemo = nullptr;
  Tqe_Button* ScrollUpButton = nullptr;
  Tqe_Button* ScrollDownButton = nullptr;
  Tqe_ScrollButton* Thumb = nullptr;
  Tqe_Button* NameButton = nullptr;
  Tqe_Button* PickButton = nullptr;
  std::int32_t LineCount = 0;
};

Tny_GiveFlowerForm* GiveFlowerForm();
// The item use's opener: made and added to the window manager when none exists, given the
// flower and opened.
void OpenGiveFlowerForm(std::uint16_t flowerItem);
// The last sending: the recipient id's 4 bytes and the words, and the recipient's name.
const Bytes& PendingFlowerWords();
const Bytes& PendingFlowerName();

}  // namespace xv
