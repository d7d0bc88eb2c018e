// The names we give the places of single persons (a scholar's manor, a hermit's home, ...):
// one GBK name per kind of place, the same for every map of that kind.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

enum class PlaceKind : std::uint8_t {
  ScholarManor,
  SwordGround,
  HermitHome,
  GirlShop,
  HermitWomanDwelling,
  MonkDwelling,
  EmperorRetreat,
  SwordGrave,
  LadyHouse,
  AncestorTomb,
};

std::string_view PlaceName(PlaceKind kind);

}  // namespace xv
