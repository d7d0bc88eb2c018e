// A painter that records what the drawing of men and NPCs asks for, installed while it lives.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "world/characters/man_painter.h"

namespace xv::test {

// One record shape for all the painter's calls. A field that a call doesn't set keeps its default,
// so a zero may mean that the call passed zero or that its kind has no such value. The owner is a
// bare address for comparing: the record doesn't keep the object alive.
struct PaintedCall {
  std::string what;  // "dressed", "figure", "additive", "keyed", "stretched", "picture", "text", "glow", "max-glow", "fill"
  std::int32_t x = 0, y = 0;
  std::int32_t code = 0;    // profession, figure code or picture number
  std::int32_t part = 0;    // picture set or animation kind
  std::int32_t mark = 0;    // the status mark of a dressed figure
  std::int32_t colour = 0;  // text colour
  std::int32_t back = 0;    // text outline or back colour
  std::uint8_t style = 0;
  std::string text;
  PixelRect source, target;
  const void* owner = nullptr;  // the hit object, or the picture of an additive drawing
};

// Fills the fields most calls share; colours, style, text, rectangles and owner are left for the
// caller to set.
inline PaintedCall MakePaintedCall(std::string what, std::int32_t x, std::int32_t y, std::int32_t code = 0,
                                   std::int32_t part = 0, std::int32_t mark = 0) {
  PaintedCall c;
  c.what = std::move(what);
  c.x = x;
  c.y = y;
  c.code = code;
  c.part = part;
  c.mark = mark;
  return c;
}

// The constructor registers this object and the destructor registers null, not the painter that
// was there before. Two recorders with overlapping lives therefore don't nest: when either one
// ends, no painter is left installed.
class RecordingManPainter final : public ManPainter {
 public:
  RecordingManPainter() { SetManPainter(this); }
  ~RecordingManPainter() override { SetManPainter(nullptr); }

  // Direction, frame and looks are dropped, so a test can't tell apart two calls that differ in
  // these alone.
  void DressedFigure(void* owner, std::int32_t x, std::int32_t y, std::int32_t profession, std::int32_t pictureSet,
                     std::int32_t /*direction*/, std::int32_t /*frame*/, std::int32_t mark,
                     const AppearanceItems& /*looks*/) override {
    PaintedCall c = MakePaintedCall("dressed", x, y, profession, pictureSet, mark);
    c.owner = owner;
    calls.push_back(c);
  }
  // Recorded as "dressed" or "dressed-small" with the colour effect as the mark.
  void SizedDressedFigure(void* owner, std::int32_t x, std::int32_t y, std::int32_t figure, std::int32_t pictureSet,
                          std::int32_t /*direction*/, std::int32_t /*frame*/, std::int32_t effect,
                          const AppearanceItems& /*looks*/, bool small) override {
    // The full size shares the tag of DressedFigure, so Of("dressed") returns the calls of both
    // methods.
    PaintedCall c = MakePaintedCall(small ? "dressed-small" : "dressed", x, y, figure, pictureSet, effect);
    c.owner = owner;
    calls.push_back(c);
  }
  void Figure(void* owner, std::int32_t x, std::int32_t y, std::int32_t code, std::int32_t part,
              std::int32_t /*direction*/, std::int32_t /*frame*/, bool small) override {
    PaintedCall c = MakePaintedCall(small ? "figure-small" : "figure", x, y, code, part);
    c.owner = owner;
    calls.push_back(c);
  }
  void SizedFigure(void* owner, std::int32_t x, std::int32_t y, std::int32_t code, std::int32_t part,
                   std::int32_t /*direction*/, std::int32_t /*frame*/, FigureSize size) override {
    // Full and small sizes get the same tags as in Figure; whatever other size comes is recorded
    // as dithered.
    PaintedCall c = MakePaintedCall(size == FigureSize::Full    ? "figure"
                                    : size == FigureSize::Small ? "figure-small"
                                                                : "figure-dithered",
                                    x, y, code, part);
    c.owner = owner;
    calls.push_back(c);
  }
  void Additive(const Tqe_MemSur& picture, std::int32_t x, std::int32_t y, const PixelRect& source,
                const PixelRect& clip) override {
    PaintedCall c = MakePaintedCall("additive", x, y);
    // The picture is known by its address, so a test compares owner with the address of the
    // surface it expects.
    c.owner = &picture;
    c.source = source;
    // The clip rectangle is kept in target, as the record has no field of its own for it.
    c.target = clip;
    calls.push_back(c);
  }
  void Keyed(const Tqe_MemSur& picture, std::int32_t x, std::int32_t y, const PixelRect& source) override {
    PaintedCall c = MakePaintedCall("keyed", x, y);
    c.owner = &picture;
    c.source = source;
    calls.push_back(c);
  }
  void CacheStretched(std::int32_t number, const PixelRect& source, const PixelRect& target) override {
    // The position is the target's top left corner, repeated in x and y so that it can be checked
    // as for other calls.
    PaintedCall c = MakePaintedCall("stretched", target.left, target.top, number);
    c.source = source;
    c.target = target;
    calls.push_back(c);
  }
  void CachePicture(std::int32_t number, std::int32_t x, std::int32_t y) override {
    calls.push_back(MakePaintedCall("picture", x, y, number));
  }
  void Text(std::int32_t x, std::int32_t y, std::uint8_t style, std::int32_t colour, std::int32_t back,
            std::int32_t /*width*/, std::int32_t /*lineHeight*/, std::string_view text) override {
    PaintedCall c = MakePaintedCall("text", x, y);
    c.colour = colour;
    c.back = back;
    c.style = style;
    // Copied, because the view's characters need not outlive the call.
    c.text = std::string(text);
    calls.push_back(c);
  }
  void PictureText(std::int32_t x, std::int32_t y, std::int32_t colour, std::int32_t /*width*/,
                   std::int32_t /*lineHeight*/, std::string_view text) override {
    // A tag of its own, which Texts() doesn't collect; use Of("picture-text") for these.
    PaintedCall c = MakePaintedCall("picture-text", x, y);
    c.colour = colour;
    c.text = std::string(text);
    calls.push_back(c);
  }

  // The level goes to code and the frame's parity to part: frames 5 and 7 both record 1, frame 6
  // records 0.
  void Glow(std::int32_t level, std::int32_t frame, std::int32_t x, std::int32_t y) override {
    calls.push_back(MakePaintedCall("glow", x, y, level, frame % 2));
  }
  void MaxGlow(std::int32_t level, std::int32_t frame, std::int32_t x, std::int32_t y) override {
    calls.push_back(MakePaintedCall("max-glow", x, y, level, frame % 2));
  }
  // The whole rectangle is in target; x and y repeat just its left and top.
  void Fill(const PixelRect& rect, std::int32_t colour) override {
    PaintedCall c = MakePaintedCall("fill", rect.left, rect.top);
    c.target = rect;
    c.colour = colour;
    calls.push_back(c);
  }

  // Copies of the calls with exactly this tag, in the order they were made: "figure" doesn't bring
  // "figure-small". The result is empty when nothing matches.
  std::vector<PaintedCall> Of(const std::string& what) const {
    std::vector<PaintedCall> out;
    for (const PaintedCall& c : calls)
      if (c.what == what) out.push_back(c);
    return out;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const PaintedCall& c : calls)
      if (c.what == "text") out.push_back(c.text);
    return out;
  }

  // Grows in call order and is never emptied here; a test that checks one step at a time clears it
  // in between.
  std::vector<PaintedCall> calls;
};

}  // namespace xv::test
