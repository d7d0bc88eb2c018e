/*
 * Sends a fixed run of records that give the stall's item and then describe the stall: its money,
 * term, goods and prices. The item goes out at 100 ms and the rest at 150 ms.
 */
#include "test_server/scene_rented_stall.h"

#include <cstring>
#include <string>

#include "fixture_writers/body_writer.h"
#include "make_sample_data/sample_stalls.h"

namespace xv::test_server::rented_stall_scene {

ServerScene Scene() {
  constexpr std::uint8_t kItemList = 36, kStallFamily = 189, kRentedMoney = 53, kRentTerm = 54, kGoodsListed = 41,
                         kGoodsPrices = 52;
  constexpr std::size_t kListHeaderBytes = 9;  // not read by the client
  constexpr double kTermDays = 10;
  // The term travels as the eight raw bytes of a double, in the machine's own order; on a
  // little-endian one, 10.0 is six zeros, then 0x24 0x40.
  Bytes termDays(sizeof kTermDays, '\0');
  std::memcpy(termDays.data(), &kTermDays, sizeof kTermDays);
  // The goods and price records name the same kGoodsItem, which ties the price of 50 to the two
  // pieces listed just before.
  return {std::string(kName),
          {{100, kItemList, Bytes(kListHeaderBytes, '\0') + fixture::BodyWriter().U16(sample::kSampleRentedStallItem).U16(0).U8(0).Body(),
            "rented stall: its item given (36)"},
           {150, kStallFamily, fixture::BodyWriter().U8(kRentedMoney).U32(kStallMoney).Body(),
            "rented stall: the money it holds (189/53)"},
           {150, kStallFamily, fixture::BodyWriter().U8(kRentTerm).Raw(termDays).Body(), "rented stall: rented for ten days (189/54)"},
           {150, kStallFamily, fixture::BodyWriter().U8(kGoodsListed).U16(kGoodsItem).U16(0).U16(kGoodsCount).U8(0).Body(),
            "rented stall: its goods (189/41)"},
           {150, kStallFamily, fixture::BodyWriter().U8(kGoodsPrices).U16(kGoodsItem).U16(0).U16(0).U16(0).U32(kGoodsPrice).Body(),
            "rented stall: its goods priced (189/52)"}}};
}

}  // namespace xv::test_server::rented_stall_scene
