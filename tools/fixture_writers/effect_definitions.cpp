/*
 * Entry serialises a definition front to back: header, pages with their items, then timing and
 * sounds. Texts occupy fixed room, so an item always has the same size. Strip only fills in a
 * spec, which the caller may adjust before passing it to Entry.
 */
#include "fixture_writers/effect_definitions.h"

#include <algorithm>

#include "fixture_writers/body_writer.h"

namespace xv::fixture {
namespace {

// Writes room + 1 bytes whatever the text: "12" in a room of 50 gives the length 2, two characters
// and 48 zeros. Longer text is cut.
void EffectText(BodyWriter& w, const std::string& text, std::size_t room) {
  const std::size_t length = std::min(text.size(), room);
  w.U8(static_cast<std::uint8_t>(length));
  w.Raw(text.substr(0, length));
  w.Raw(std::string(room - length, '\0'));
}

}  // namespace

Bytes EffectDefinitionWriter::Entry(const EffectDefinitionSpec& spec) {
  BodyWriter w;
  w.U8(0).U8(0).U8(0).U8(spec.loopPage).U8(spec.motionClass);
  // The last page's index is stored, not the count. The empty case is tested first because size()
  // - 1 would wrap around, so no pages and one page both store 0.
  w.U8(static_cast<std::uint8_t>(spec.pages.empty() ? 0 : spec.pages.size() - 1));
  for (const EffectPageSpec& page : spec.pages) {
    w.U8(static_cast<std::uint8_t>(page.items.size())).U8(static_cast<std::uint8_t>(page.extras));
    // Extras come after both counts but before the real items.
    for (int i = 0; i < page.extras; ++i) w.Raw(std::string(77, '\0'));
    for (const EffectItemSpec& item : page.items) {
      w.I16(item.x).I16(item.y).U8(item.flag);
      EffectText(w, item.name, 50);
      w.U16(0).U8(0).I32(item.left).I32(item.top).I32(item.right).I32(item.bottom);
    }
  }
  w.I16(spec.frameTime);
  EffectText(w, spec.sound1, 60);
  EffectText(w, spec.sound2, 60);
  w.I16(spec.sound1Page).I16(spec.sound2Page).U16(0);
  return w.Body();
}

EffectDefinitionSpec EffectDefinitionWriter::Strip(std::uint8_t motionClass, std::uint8_t loopPage,
                                                   int pages, const std::string& picture,
                                                   std::int32_t frame) {
  EffectDefinitionSpec spec;
  spec.motionClass = motionClass;
  spec.loopPage = loopPage;
  for (int p = 0; p < pages; ++p)
    spec.pages.push_back({{{0, 0, 1, picture, 0, p * frame, frame, p * frame + frame}}});
  return spec;
}

}  // namespace xv::fixture
