// EffectDefinitionWriter: skill-effect definitions laid out as an effect archive's entry holds
// them, for tests, the fuzz seeds and the sample data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct EffectItemSpec {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::uint8_t flag = 1;
  std::string name;  // the decimal picture number
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct EffectPageSpec {
  std::vector<EffectItemSpec> items;
  int extras = 0;  // extra items of zeros
};

struct EffectDefinitionSpec {
  std::uint8_t loopPage = 0;
  std::uint8_t motionClass = 0;
  std::vector<EffectPageSpec> pages;  // the last page index is pages - 1
  std::int16_t frameTime = 40;
  std::string sound1, sound2;
  std::int16_t sound1Page = -1;
  std::int16_t sound2Page = -1;
};

class EffectDefinitionWriter {
 public:
  static Bytes Entry(const EffectDefinitionSpec& spec);
  // `pages` pages of one item each showing frame p of a vertical strip of `frame`-pixel frames.
  static EffectDefinitionSpec Strip(std::uint8_t motionClass, std::uint8_t loopPage, int pages,
                                    const std::string& picture, std::int32_t frame);
};

}  // namespace xv::fixture
