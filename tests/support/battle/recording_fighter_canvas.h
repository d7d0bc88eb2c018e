// A fighter canvas that records what the fighter layers draw, installed while it lives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/fighter_canvas.h"

namespace xv::test {

// One drawing call of any sort, flattened into shared fields so that a single list keeps them all
// in order. x and y are the position throughout; what a, b and effect hold depends on `what`.
struct CanvasCall {
  std::string what;  // "label", "gauge", "cell", "figure", "dressed", "man", "number"
  std::int32_t x = 0, y = 0;
  std::int32_t a = 0;  // label kind, gauge style, cell column, figure code or profession, man picture, number row
  std::int32_t b = 0;  // label colour, gauge value, cell mode, figure pose, man frame, number colour code
  // The effect for figures, but a gauge keeps its maximum here and a cell its picture row; the
  // other calls leave 0.
  std::int32_t effect = 0;
  std::string text;
  // Set by "cell" calls only. It is not owned, so compare it and do not follow it once the picture
  // may be gone.
  const TMyImage* picture = nullptr;
};

// Installs itself as the global canvas; the destructor leaves none installed, even if there was
// another one before.
class RecordingFighterCanvas final : public FighterCanvas {
 public:
  RecordingFighterCanvas() { SetFighterCanvas(this); }
  ~RecordingFighterCanvas() override { SetFighterCanvas(nullptr); }

  void Label(std::int32_t kind, std::int32_t x, std::int32_t y, std::string_view text, std::int32_t colour) override {
    // The text is copied, since the caller's view may not outlive the call.
    calls.push_back({"label", x, y, kind, colour, 0, std::string(text), nullptr});
  }
  void Gauge(std::int32_t maximum, std::int32_t style, std::int32_t x, std::int32_t y, std::int32_t value) override {
    calls.push_back({"gauge", x, y, style, value, maximum, {}, nullptr});
  }
  // The four unnamed numbers are dropped, so a test cannot see them in the record.
  void Cell(TMyImage* picture, std::int32_t row, std::int32_t column, std::int32_t, std::int32_t, std::int32_t,
            std::int32_t, std::int32_t x, std::int32_t y, std::int32_t mode) override {
    calls.push_back({"cell", x, y, column, mode, row, {}, picture});
  }
  void Figure(std::int32_t code, std::int32_t pose, std::int32_t, std::int32_t, std::int32_t x, std::int32_t y,
              std::int32_t effect, bool small) override {
    // Small figures get a name of their own, so Of("figure") leaves them out.
    calls.push_back({small ? "figure-small" : "figure", x, y, code, pose, effect, {}, nullptr});
  }
  void DressedFigure(std::int32_t profession, const std::array<std::uint16_t, 3>&, std::int32_t pose, std::int32_t,
                     std::int32_t, std::int32_t x, std::int32_t y, std::int32_t effect) override {
    calls.push_back({"dressed", x, y, profession, pose, effect, {}, nullptr});
  }
  void ManCell(ManPicture picture, std::int32_t frame, std::int32_t x, std::int32_t y) override {
    calls.push_back({"man", x, y, static_cast<std::int32_t>(picture), frame, 0, {}, nullptr});
  }
  void NumberCell(std::int32_t colourCode, std::int32_t row, std::int32_t x, std::int32_t y) override {
    // The row goes into `a` and the colour into `b`, the reverse of the parameter order.
    calls.push_back({"number", x, y, row, colourCode, 0, {}, nullptr});
  }

  std::vector<CanvasCall> Of(const std::string& what) const {
    std::vector<CanvasCall> out;
    for (const CanvasCall& c : calls)
      if (c.what == what) out.push_back(c);
    return out;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const CanvasCall& c : calls)
      if (c.what == "label") out.push_back(c.text);
    return out;
  }

  std::vector<CanvasCall> calls;
};

}  // namespace xv::test
