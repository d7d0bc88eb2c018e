// Forgetting martial arts and lowering life skills: TLF_DelSKillForm lists the own life skills
// (with the advanced records) or martial arts in a tick list (TLF_DelSkillListBox); ticking a
// life skill asks for the levels to take off (Tmir_PickSkillPtForm). The confirm button hands
// the prepared deletion to the password confirmation, which sends it; message 122 answers.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class TOds_ScrollBar;
class Tqe_TabButton;

class TLF_DelSkillListBox : public Tqe_GrBasic {
 public:
  static constexpr std::size_t kMaxRows = 240;
  static constexpr int kShownRows = 11;

  void Paint() override {}
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void AddRow(std::string_view text);
  // The rows gone, no row selected; the ticks stay.
  void Clear();
  void SetFontSize(int kind);
  // Shown row 0..10 under a screen point with its text box (x 20..300 from the list), -1 none.
  int ShownRowAt(std::int32_t x, std::int32_t y) const;

  std::vector<Bytes> Rows;
  std::array<std::uint8_t, kMaxRows> Ticks{};
  std::array<std::uint8_t, kMaxRows> Chosen{};
  int Selected = -1;
  int FirstShown = 0;
  int FontKind = 0;
  std::function<void(int row)> OnTicked;
  std::function<void(int row)> OnClickRow;
};

class TLF_DelSKillForm : public Tqe_Form {
 public:
  static constexpr int kLifeSkills = 11;
  // 150, 50: the tick list, its scroll bar, the confirm button, the two tabs, the close button;
  // the life tab filled.
  TLF_DelSKillForm();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void FillLifeSkills();
  void LifeSkillTab();
  void MartialArtTab();
  // The deletion text by tab: 3 bytes a ticked life row (its index as two characters, the levels),
  // 2 a ticked martial row (the art id as two characters).
  Bytes DeletionText() const;
  void ConfirmDeletion();
  void RefreshAfterDelete();
  void CloseWindow();
  static Bytes PackWordChars(std::uint16_t value);

  int TabState = 1;  // 1 life skills, 2 martial arts, 3 a life-skill deletion under way
  std::vector<int> AdvancedRecordOfRow;  // rows 11 and later of the life tab
  std::vector<Bytes> AdvancedEntries;
  Bytes Deletion;
  TLF_DelSkillListBox* List = nullptr;
  TOds_ScrollBar* Scroller = nullptr;
  Tqe_TabButton* LifeTab = nullptr;
  Tqe_TabButton* ArtTab = nullptr;

 private:
  void FillMartialArts();
  // The list from its first row, the thumb at the top of its range.
  void ScrollListToTop();
};

class Tmir_PickSkillPtForm : public Tqe_Form {
 public:
  Tmir_PickSkillPtForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void ShowModal();
  // Choice 0..9: 10 x (k + 1) levels for the deletion list's selected row.
  void Choose(int k);
  void ClosePicker();
  // The last choice box holding a screen point, -1 none.
  int ChoiceAt(std::int32_t x, std::int32_t y) const;

  bool Used = false;
};

TLF_DelSKillForm* DelSkillWindow();
Tmir_PickSkillPtForm* PickSkillPointWindow();
// The NPC service: made, registered, shown and modal.
void OpenDelSkillForm();
// The registry's SkillDeletion row opens the window; 122's refresh reaches it.
void RegisterSkillDeletion();

}  // namespace xv
