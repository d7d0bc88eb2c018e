// Item links inside chat texts and text inputs: a zero byte followed by five bytes (item id,
// extra word, one byte), shown as the item's name in 【】 brackets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

inline constexpr std::size_t kItemLinkMarkerSize = 6;
inline constexpr std::size_t kItemLinkRecordSize = 5;

struct ItemLinkRecord {
  std::uint16_t itemId = 0;
  std::uint16_t extra = 0;
  std::uint8_t last = 0;

  bool operator==(const ItemLinkRecord&) const = default;
};

// The five bytes after a marker, as they travel in messages.
ItemLinkRecord ReadItemLinkRecord(std::string_view fiveBytes);
Bytes ItemLinkRecordBytes(const ItemLinkRecord& record);

// The record of the marker at `zeroAt` (the position of its zero byte, 0-based), or nothing when
// fewer than five bytes follow it: a marker cut short is no link.
std::optional<ItemLinkRecord> ItemLinkAt(std::string_view text, std::size_t zeroAt);

// "【name】" of the item, or nothing when its table index is above 30000.
std::optional<Bytes> BracketedItemName(std::uint16_t itemId);

}  // namespace xv
