// Two small modal windows of the Orb family: TOrb_ShowHint, up to ten yellow lines with a close
// button, centred on the mouse; TOrb_SelectForm, a title and a column of entries of which the
// one under the mouse is highlighted and a click chooses it (the shared OrbSelectForm).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "features/minigames/orb_table_kit.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;

class TOrb_ShowHint : public Tqe_Form {
 public:
  static constexpr int kLines = 10;
  static constexpr std::size_t kLineBytes = 128;

  TOrb_ShowHint();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Lines 0..highIndex (at most ten, each cut to 128 bytes) in the one hint window, made and
  // listed on first use, modal and centred on the mouse.
  static void ShowLines(const std::vector<Bytes>& lines, int highIndex);
  void CloseHint();

  std::uint8_t Shown = 0;
  std::uint8_t FirstLine = 0, LastLine = 0;
  Tqe_Button* CloseButton = nullptr;
  std::vector<Bytes> Lines;
};
// The hint window, null before its first use.
TOrb_ShowHint* OrbShowHint();
void FreeOrbShowHint();

using OrbChoiceAnswer = std::function<void(std::int32_t kind, std::int32_t selected)>;

class TOrb_SelectForm : public Tqe_Form {
 public:
  TOrb_SelectForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // Entry 0 is the title; entries wider than the window take two lines.
  void Open(const std::vector<Bytes>& texts, int highIndex, OrbChoiceAnswer answer);
  void Choose();

  std::uint8_t Shown = 0;
  OrbChoiceAnswer OnResult;
  std::uint8_t Selected = 0;
  std::vector<TOrb_StrList> Items;
};

// The shared window's maker registered with the toolkit (before CreateUiSystem).
void RegisterOrbSelectForm();
// The shared choice window, null before the toolkit made it.
TOrb_SelectForm* OrbSelectForm();

}  // namespace xv
