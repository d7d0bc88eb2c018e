#include "make_sample_data/sample_chance.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "make_sample_data/font_face.h"
#include "make_sample_data/picture.h"

#include "support/world/event_pack_builder.h"

namespace xv::sample {
namespace {

Picture ChancePanel(int w, int h, Rgb top, Rgb bottom) {
  Picture p(w, h);
  p.Gradient(0, 0, w, h, top, bottom);
  p.Bevel(0, 0, w, h, true);
  return p;
}

// `frames` frames of w x h side by side, each with the caption.
Picture ChanceFrames(FontFace& font, int w, int h, int frames, std::string_view caption, Rgb colour) {
  Picture p(w * frames, h);
  for (int f = 0; f < frames; ++f) {
    p.Gradient(f * w, 0, w, h, colour, {static_cast<std::uint8_t>(colour.r / 2), static_cast<std::uint8_t>(colour.g / 2),
                                        static_cast<std::uint8_t>(colour.b / 2)});
    p.Bevel(f * w, 0, w, h, f == 0);
    if (!caption.empty()) p.TextCentred(font, f * w, 0, w, h, caption, 13, ToRgb565({255, 250, 230}));
  }
  return p;
}

}  // namespace

std::vector<NamedPicture> ChanceWindowPictures(FontFace& font) {
  std::vector<NamedPicture> out = {
      {"LabaForm", ChancePanel(522, 480, {120, 40, 40}, {60, 20, 30})},
      {"LabaB1", ChanceFrames(font, 92, 41, 2, "Take", {90, 160, 90})},
      {"LabaB2", ChanceFrames(font, 92, 41, 2, "Big", {90, 120, 200})},
      {"LabaB3", ChanceFrames(font, 92, 41, 2, "Small", {200, 120, 90})},
      {"LabaB4", ChanceFrames(font, 40, 40, 2, "Go", {230, 180, 60})},
      {"LabaB5", ChanceFrames(font, 64, 64, 1, "", {250, 240, 120})},
      {"LabaB6", ChanceFrames(font, 100, 49, 1, "", {250, 80, 80})},
      {"LabaB8", ChanceFrames(font, 326, 80, 1, "", {70, 30, 30})},
      {"HaPoke1", ChancePanel(680, 520, {60, 110, 70}, {30, 60, 40})},
      {"HaPoke2", ChanceFrames(font, 560, 50, 1, "", {70, 130, 80})},
      {"HaPoke6", ChanceFrames(font, 54, 38, 1, "", {230, 220, 150})},
  };
  // The cell pictures of the prizes the slot-machine scene's player picks.
  for (int id : {34130, 34350, 34310, 34330, 58181, 28170, 28205, 28168, 58383})
    out.push_back({"Lab" + std::to_string(id), ChanceFrames(font, 56, 56, 1, std::to_string(id % 1000), {160, 140, 200})});
  return out;
}

void AddSampleChanceEffects(test::EventPackBuilder& pack) {
  constexpr std::uint8_t kServiceKind = 19;
  TVex_Effect service;
  service.Kind = kServiceKind;
  service.Param = kSampleSlotPrizeService;
  // Indices below the range that no other service holds yet stay blank (a blank effect does nothing).
  while (pack.NextEffect() < kSampleSlotPrizeEffect) pack.AddEffect(TVex_Effect{});
  const std::int32_t at = pack.AddEffect(service);
  if (at != kSampleSlotPrizeEffect) throw std::logic_error("sample slot prize effect misplaced");
}

}  // namespace xv::sample
