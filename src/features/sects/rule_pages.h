// The rule explanation pages: before the sect window (and the two apprentice entries) the player
// reads a small book of linked pages from "dat\Simulate.dat". TOds_Simulate shows a page's text
// and up to five numbered choices (a choice turns to another page or is the final answer),
// "回上页" goes back along the pages visited, "举例" shows the page's example in TOds_SimulatePop
// and "见习生" fixed notes on sect apprentices. The final answer is shown in TOds_MessageForm,
// whose OK carries out the command menu's remembered entry.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_button.h"
#include "ui/qe_pop_form.h"

namespace xv {

class TOds_Simulate;

inline constexpr std::string_view kRulePagesFile = "dat\\Simulate.dat";

struct RulePage {
  static constexpr std::size_t kBytes = 1799, kChoices = 5;
  Bytes text;
  std::array<Bytes, kChoices> choices;
  std::array<std::uint8_t, kChoices> targets{};
  Bytes example;
};

// The pages of the file's bytes: the count, cut to the whole pages present (none for a count
// below 1 or a file shorter than its count field).
std::vector<RulePage> ParseRulePages(std::string_view file);
// The example's four parts: the text before each of the first three 0x40 bytes (a missing
// separator leaves the part empty and the text as it is), then the rest.
std::array<Bytes, 4> SplitExampleParts(std::string_view text);

class TOds_SimulatePop : public Tqe_PopForm {
 public:
  explicit TOds_SimulatePop(TOds_Simulate& pages);
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState, std::int32_t, std::int32_t) override {}

 private:
  TOds_Simulate& pages_;
};

class TOds_Simulate : public Tqe_Form {
 public:
  static constexpr std::int32_t kLineBytes = 54, kRowStep = 20;

  TOds_Simulate();
  ~TOds_Simulate() override;

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // Reads the pages; false (nothing shown) when there are none.
  bool Open();
  void LoadPages();
  void LayoutPage();
  // A choice i (0..4) pressed; a page target beyond the table ends the pages as an answer would
  // without one.
  void ChooseChoice(std::size_t i);
  void GoBack();
  void ShowExample();
  void SplitExample(std::string_view text);
  void CloseWindow();
  // The choice under a window point, or none.
  std::optional<std::size_t> ChoiceAt(std::int32_t x, std::int32_t y) const;

  std::int16_t CurrentPage = 0;
  std::int32_t FramePicture = -1, StripPicture = -1;
  std::vector<RulePage> Pages;
  std::array<bool, RulePage::kChoices> ChoiceShown{};
  std::array<std::uint16_t, RulePage::kChoices> ChoiceY{};
  std::array<std::uint8_t, RulePage::kChoices> ChoiceLines{};
  std::unique_ptr<TOds_SimulatePop> Pop;
  std::array<Bytes, 4> ExampleParts;
  std::array<std::uint8_t, 4> ExampleY{};
  std::vector<std::int16_t> History{0};

 private:
  void DrawApprenticeNotes();
};

class TOds_MessageForm : public Tqe_Form {
 public:
  TOds_MessageForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void ShowText(std::string_view text);
  // OK: the window goes, then the command menu carries out its remembered entry.
  void Confirm();

  Tqe_Button* OKButton = nullptr;
  Bytes AnswerText;
};

TOds_Simulate* RulePagesWindow();
TOds_MessageForm* RuleAnswerWindow();
// The pages window made, added and opened; false, nothing left open, when there are no pages.
bool OpenRulePagesWindow();
void DestroyRulePages();
// The pages as the command menu's opener and the sect window as its third entry.
void RegisterRulePages();

}  // namespace xv
