// TOds_FactionRule: a player-founded sect's fifteen written rules and five automatic punishment
// lines. Every member reads them page by page (mode 2); the head (mode 1) edits the rule lines
// one at a time and sets which offences are punished, their ranges, kinds and minutes, and sends
// the changes with OK. TOds_PunishPop is the head's pop-up of punishment kinds.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_pop_form.h"

namespace xv {

class Tqe_Button;
class Tqe_Editor;
class TOds_Editor;
class Tqe_EditOrgRule;
class TOds_FactionRule;

class TOds_PunishPop : public Tqe_PopForm {
 public:
  explicit TOds_PunishPop(TOds_FactionRule& rules);
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // The row (0-based) under a point within the pop-up; -1 for none.
  static int RowAt(std::int32_t x, std::int32_t y);

 private:
  TOds_FactionRule& rules_;
};

class TOds_FactionRule : public Tqe_Form {
 public:
  static constexpr std::size_t kRuleLines = 15, kRuleLineBytes = 101, kPunishLines = 5, kPunishLineBytes = 11;
  static constexpr std::size_t kBlockBytes = kRuleLines * kRuleLineBytes + kPunishLines * kPunishLineBytes;  // 1,570
  static constexpr std::size_t kPunishAt = kRuleLines * kRuleLineBytes;

  explicit TOds_FactionRule(std::uint8_t mode);
  ~TOds_FactionRule() override;

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void FillFromServer(std::string_view body);
  void SplitRuleLines();
  void LoadPunishments();
  void ShowRulesPage();
  void ShowPunishPage();
  void PageUp();
  void PageDown();
  // The edit button i (1..5) of the shown lines.
  void EditRuleLine(int button);
  void RuleLineEdited(bool ok, std::string_view text);
  void ChooseKindFor(int line);
  void KindChosen(int row);
  void DurationAnswered(bool ok, std::int32_t minutes);
  // The first failed check's text (the editor named takes the focus); empty when all pass.
  Bytes ValidatePunishments();
  // Entries (line, length, text) of the rule lines whose shown text differs from the received.
  Bytes ChangedRuleLines() const;
  void SaveChanges();
  void RevertChanges();
  void CloseRules();

  // A received rule line n (1..15) as the server sent it.
  Bytes ReceivedLine(std::size_t n) const;
  // A rule line's text split in its shown parts: at most 50 bytes up to a character boundary at
  // or after byte 49, and the rest.
  static std::array<Bytes, 2> SplitLine(std::string_view text);
  static bool IsDigits(std::string_view text);

  std::uint8_t Mode = 2;
  Bytes Block;
  Tqe_Button* RulesTabButton = nullptr;
  Tqe_Button* PunishTabButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* PageUpButton = nullptr;
  Tqe_Button* PageDownButton = nullptr;
  std::array<Tqe_Button*, 5> EditButtons{};
  std::array<Tqe_Button*, 5> KindButtons{};
  Tqe_Button* OKButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  // Line 1 from and to, line 4 from and to.
  std::array<TOds_Editor*, 4> RangeEditors{};
  // Line 5 from and to.
  std::array<Tqe_Editor*, 2> GoodEvilEditors{};
  Bytes SectName;
  std::int32_t SectNameLeft = 277;
  std::uint8_t PunishPage = 0;
  std::uint8_t RulesPage = 0;
  std::uint8_t FirstLine = 1;
  std::uint8_t LastLine = 5;
  std::array<std::array<Bytes, 2>, kRuleLines> RuleHalves{};
  std::uint8_t RulesEdited = 0;
  std::uint8_t CurrentLine = 0;
  std::uint8_t PendingKind = 0;
  std::array<std::uint8_t, kPunishLines> Ticked{};
  std::array<std::uint8_t, kPunishLines> Kinds{};
  std::array<std::uint8_t, kPunishLines> Minutes{};
  std::vector<Bytes> KindNames;
  std::unique_ptr<TOds_PunishPop> Pop;
  std::unique_ptr<Tqe_EditOrgRule> RuleEditor;
  std::int32_t HeadingPicture = -1, StripPicture = -1, TickedPicture = -1, UntickedPicture = -1;
  std::int32_t RangePicture = -1, EntryPicture = -1, LinePicture = -1, EmptyLinePicture = -1;

 private:
  Bytes EditorText(std::size_t line, int side) const;
  void Focus(Tqe_GrBasic* editor);
};

TOds_FactionRule* FactionRuleWindow();
// Message 191/6: the window in mode 1 for the sect's head, else 2, added and filled.
TOds_FactionRule& OpenFactionRule(std::uint8_t mode, std::string_view body);
void DestroyFactionRule();

}  // namespace xv
