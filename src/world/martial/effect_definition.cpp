/*
 * Decodes one binary archive entry into an EffectDefinition, front to back in a single pass. The
 * cursor reads little-endian fields without checking bounds, so ParseEffectDefinition asks Has for
 * a block's whole size first, and those sizes must match the reads that follow. Any shortfall
 * drops the partial definition and returns nothing.
 */
#include "world/martial/effect_definition.h"

#include <algorithm>

namespace xv {
namespace {

class EffectEntryReader {
 public:
  explicit EffectEntryReader(std::string_view bytes) : bytes_(bytes) {}
  // The subtraction cannot wrap as long as each read is covered by an earlier Has, which keeps
  // pos_ within the size.
  bool Has(std::size_t n) const { return bytes_.size() - pos_ >= n; }
  std::uint8_t U8() { return static_cast<std::uint8_t>(bytes_[pos_++]); }
  std::uint16_t U16() {
    const std::uint16_t lo = U8();
    return static_cast<std::uint16_t>(lo | (U8() << 8));
  }
  std::int32_t I32() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(U8()) << (8 * i);
    return static_cast<std::int32_t>(v);
  }
  // A length byte and `room` bytes; the text is cut to the room.
  Bytes Text(std::size_t room) {
    const std::size_t length = std::min<std::size_t>(U8(), room);
    Bytes text(bytes_.substr(pos_, length));
    // Moves past the full room however short the text is, as the next field sits at a fixed
    // offset.
    pos_ += room;
    return text;
  }
  Bytes Raw(std::size_t n) {
    Bytes raw(bytes_.substr(pos_, n));
    pos_ += n;
    return raw;
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace

std::optional<EffectDefinition> ParseEffectDefinition(std::string_view entry) {
  EffectEntryReader in(entry);
  EffectDefinition def;
  if (!in.Has(6)) return std::nullopt;
  for (std::uint8_t& b : def.Header) b = in.U8();
  def.LoopPage = in.U8();
  def.MotionClass = in.U8();
  def.LastPage = in.U8();
  if (def.LastPage > kEffectMostLastPage) return std::nullopt;
  def.LoopPage = std::min(def.LoopPage, def.LastPage);
  def.Pages.resize(static_cast<std::size_t>(def.LastPage) + 1);
  for (EffectPage& page : def.Pages) {
    if (!in.Has(2)) return std::nullopt;
    const std::size_t pictures = in.U8();
    const std::size_t extras = in.U8();
    // The counts come pictures first, but the extras' bytes lie ahead of the pictures'. A
    // picture's 75 bytes are 5 for X, Y and Flag, 1 + 50 for Name, 3 for Slot and Spare, and 16
    // for the rectangle.
    if (!in.Has(extras * kEffectExtraItemSize + pictures * kEffectPictureItemSize)) return std::nullopt;
    for (std::size_t i = 0; i < extras; ++i) page.Extras.push_back(in.Raw(kEffectExtraItemSize));
    for (std::size_t i = 0; i < pictures; ++i) {
      EffectPictureItem item;
      item.X = static_cast<std::int16_t>(in.U16());
      item.Y = static_cast<std::int16_t>(in.U16());
      item.Flag = in.U8();
      item.Name = in.Text(kEffectNameRoom);
      item.Slot = in.U16();
      item.Spare = in.U8();
      item.Left = in.I32();
      item.Top = in.I32();
      item.Right = in.I32();
      item.Bottom = in.I32();
      page.Pictures.push_back(std::move(item));
    }
  }
  if (!in.Has(2 + 2 * (kEffectSoundRoom + 1) + 4)) return std::nullopt;
  def.FrameTime = static_cast<std::int16_t>(in.U16());
  def.Sound1 = in.Text(kEffectSoundRoom);
  def.Sound2 = in.Text(kEffectSoundRoom);
  def.Sound1Page = static_cast<std::int16_t>(in.U16());
  def.Sound2Page = static_cast<std::int16_t>(in.U16());
  // The two bytes after them are not read: an entry may end before them.
  return def;
}

}  // namespace xv
