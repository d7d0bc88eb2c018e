// The colour effects of figures: 40 tables that turn an RGB565 colour into a one-hue colour of
// the same brightness, built once and read with one lookup per pixel.
#pragma once

#include <cstdint>

namespace xv {

inline constexpr std::int32_t kEffectTableCount = 40;

// Builds the tables the first time; later calls do nothing.
void BuildEffectTables();
// Table e (1..40) of the built tables; tables that no effect fills, and every table before
// BuildEffectTables, map every colour to 0.
const std::uint16_t* EffectTable(std::int32_t effect);
// One colour through table e, computed directly (the tables are filled from it).
std::uint16_t EffectColour(std::int32_t effect, std::uint16_t colour);

}  // namespace xv
