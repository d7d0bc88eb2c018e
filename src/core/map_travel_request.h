// The in-game assistant's map-travel request (code 193, sub-codes 3 and 2): an entry of the
// map-travel table and its three numbers, queued on the connection.
#pragma once

#include <cstdint>

namespace xv {

// Builds the 21-byte request on NetWriter and queues it. `first` outside 0..65535, or a
// negative index, second or third, raises RangeError and queues nothing.
void SendMapTravel(std::int32_t index, std::int32_t first, std::int32_t second,
                   std::int32_t third);

}  // namespace xv
