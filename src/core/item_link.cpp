/*
 * Converts item links between their byte form and a record, and builds the bracketed name under
 * which a link is shown. Numbers are stored low byte first, and reading and writing must keep the
 * same layout.
 */
#include "core/item_link.h"

#include "core/gbk_text.h"
#include "core/item_table.h"

namespace xv {

using namespace xv::literals;

// Short input gives an all-zero record rather than an error. The bytes 0x39 0x30 give item id
// 12345.
ItemLinkRecord ReadItemLinkRecord(std::string_view b) {
  ItemLinkRecord r;
  if (b.size() < kItemLinkRecordSize) return r;
  r.itemId = static_cast<std::uint16_t>(ByteAt0(b, 0) | ByteAt0(b, 1) << 8);
  r.extra = static_cast<std::uint16_t>(ByteAt0(b, 2) | ByteAt0(b, 3) << 8);
  r.last = ByteAt0(b, 4);
  return r;
}

Bytes ItemLinkRecordBytes(const ItemLinkRecord& r) {
  Bytes out;
  out += static_cast<char>(r.itemId & 0xFF);
  out += static_cast<char>(r.itemId >> 8);
  out += static_cast<char>(r.extra & 0xFF);
  out += static_cast<char>(r.extra >> 8);
  out += static_cast<char>(r.last);
  return out;
}

std::optional<ItemLinkRecord> ItemLinkAt(std::string_view text, std::size_t zeroAt) {
  // The position is tested first because the unsigned subtraction would wrap if it lay past the
  // end. The caller must already know that a zero byte stands there.
  if (zeroAt >= text.size() || text.size() - zeroAt < kItemLinkMarkerSize) return std::nullopt;
  return ReadItemLinkRecord(text.substr(zeroAt + 1, kItemLinkRecordSize));
}

std::optional<Bytes> BracketedItemName(std::uint16_t itemId) {
  const std::uint16_t index = ItemIndexOf(itemId);
  if (index > kItemTableRoom - 1) return std::nullopt;
  return Bytes("【"_gbk) + ItemTable[index].name.Text() + Bytes("】"_gbk);
}

}  // namespace xv
