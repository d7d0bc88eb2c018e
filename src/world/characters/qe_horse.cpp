#include "world/characters/qe_horse.h"

#include <array>

#include "core/gbk_text.h"

namespace xv {

using namespace xv::literals;

const HorseKindRecord* HorseKindOf(std::int32_t kind) {
  static constexpr std::array<HorseKindRecord, 6> kHorseKinds = {{
      {"汗血宝马"_gbk, 34560, 1400, 55, 20581},
      {"流云马"_gbk, 51840, 800, 50, 20582},
      {"乌孙马"_gbk, 69120, 1000, 45, 20583},
      {"黄鬃马"_gbk, 86400, 1200, 35, 20584},
      {"飞影马"_gbk, 20000000, 1400, 40, 20585},
      {"大宛马"_gbk, 103680, 1600, 30, 20586},
  }};
  if (kind < 0 || static_cast<std::size_t>(kind) >= kHorseKinds.size()) return nullptr;
  return &kHorseKinds[static_cast<std::size_t>(kind)];
}

}  // namespace xv
