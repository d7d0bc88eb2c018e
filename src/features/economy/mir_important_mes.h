// Tmir_ImportantMes: the server's important announcements running right to left along one line
// above the second message log; when the queue runs dry the last announcement starts again.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/byte_string.h"
#include "screens/note_log.h"
#include "ui/game_clock.h"
#include "ui/mir_float_form.h"

namespace xv {

inline constexpr std::uint8_t kImportantMessageSubCode = 66;

// The line's queue, lead-ins, steps and pieces are the message window's notice line, at one pace.
class Tmir_ImportantMes : public Tmir_FloatForm {
 public:
  static constexpr std::int32_t kLeft = 549, kTop = 570, kWidth = 270, kHeight = 34;
  static constexpr std::uint16_t kBackColour = 0xA800;
  static constexpr std::uint8_t kStepMs = 250;

  Tmir_ImportantMes();

  // The longest prefix of at most n bytes that splits no double-byte character.
  static Bytes CutText(std::string_view text, std::int32_t n) { return FitToColumns(text, n); }
  static std::uint16_t ColourOf(std::uint8_t index);

  void AddMessage(std::string_view text, std::uint8_t colour) { Line.Add(text, colour, FrameClock); }
  // The server's announcement: kept as the text to repeat and queued.
  void Announce(std::string_view text);
  // Steps the scroll by the frame clock and draws the line where the layout puts it.
  void ScrollAndDraw();
  // The step of ScrollAndDraw without drawing: false when the queue was empty and refilled.
  bool Step();
  // The screen row of the line: above the second log, at 578 with it folded away, else none.
  std::optional<std::int32_t> LineY() const;

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Characters in view: (width - 32) div 8.
  NoticeLine Line{(kWidth - 32) / 8};
  std::int32_t VisibleRows = 0;
  std::uint8_t LineHeight = 15;
  std::int32_t TextX = 84, TextY = 10;
  bool Active = true;
  Bytes DefaultText;
};

Tmir_ImportantMes* ImportantMes();
// Made with the world's windows (not after a transfer), added to the window manager and shown.
Tmir_ImportantMes& CreateImportantMes();
void FreeImportantMes();
// Message 188 sub-code 66: the body is the announcement.
void HandleImportantMessage(std::string_view body);

}  // namespace xv
