// The sample items' pictures: a 36 x 36 icon for the inventory cells and the hot-key bar and a
// 120 x 120 picture for the item tooltip, both drawn here and kept in the items archive under the
// names the item record's picture number gives.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "core/item_table.h"

namespace xv::sample {

// The picture number the sample tables give an item: its own id, so that "bm" and "jg" plus the
// five digits name one picture per item.
std::uint16_t SampleItemPictureNumber(std::uint16_t itemId);

// Writes "pic/items.mrg" with the icon and the picture of every item given (the filler record,
// id 0, has none); returns the number of items pictured.
int WriteItemPictures(const std::filesystem::path& resourceRoot, std::span<const ItemData> items);

}  // namespace xv::sample
