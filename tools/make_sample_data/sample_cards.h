// The card album of the sample data: the album item (category 44), three cards of one set, the
// set and bonus files "dat\Xvcard1.dat" and "dat\Xvcard2.dat", and the album window's pictures.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/item_table.h"
#include "make_sample_data/sample_menu.h"

namespace xv::sample {

inline constexpr std::uint16_t kSampleCardAlbum = 16100;
inline constexpr std::array<std::uint16_t, 3> kSampleCards{16101, 16102, 16103};
// The one set, holding the three cards in slots 1..3.
inline constexpr std::uint16_t kSampleCardSet = 1;

// Appended to the first item file: the album (third list) and the cards (first list).
void AddSampleCardItems(std::vector<ItemData>& items);
void WriteSampleCardFiles(const std::filesystem::path& root);
// The album window's background, frames, slots, marks and buttons (released and pressed side by
// side).
std::vector<NamedPicture> CardAlbumPictures(FontFace& font);

}  // namespace xv::sample
