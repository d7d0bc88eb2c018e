// The table-game kit of the Orb family: the text line record its windows lay out and draw.
#pragma once

#include <cstdint>

#include "core/byte_string.h"

namespace xv {

// One text line and the box it is drawn in; Height is the line advance. Colour holds a 16-bit
// colour and stays 0 unless the owner sets it.
struct TOrb_StrList {
  Bytes Text;
  std::int32_t X = 0, Y = 0, Width = 0, Height = 0;
  std::int32_t Colour = 0;
};

}  // namespace xv
