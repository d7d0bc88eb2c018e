#include "test_server/scene_rented_stall.h"

#include <string>

#include "fixture_writers/body_writer.h"
#include "make_sample_data/sample_stalls.h"

namespace xv::test_server::rented_stall_scene {

ServerScene Scene() {
  constexpr std::uint8_t kItemList = 36, kStallFamily = 189, kRentedMoney = 53;
  constexpr std::size_t kListHeaderBytes = 9;  // not read by the client
  return {std::string(kName),
          {{100, kItemList, Bytes(kListHeaderBytes, '\0') + fixture::BodyWriter().U16(sample::kSampleRentedStallItem).U16(0).U8(0).Body(),
            "rented stall: its item given (36)"},
           {150, kStallFamily, fixture::BodyWriter().U8(kRentedMoney).U32(kStallMoney).Body(),
            "rented stall: the money it holds (189/53)"}}};
}

}  // namespace xv::test_server::rented_stall_scene
