/*
 * Assembles one request in the shared NetWriter, then queues a copy of its bytes.
 */
#include "core/map_travel_request.h"

#include "core/errors.h"
#include "core/map_travel_key.h"
#include "core/net_common.h"
#include "core/request_queue.h"

namespace xv {

void SendMapTravel(std::int32_t index, std::int32_t first, std::int32_t second,
                   std::int32_t third) {
  // Checked before the cast below, which would turn 65536 into 0.
  if (first < 0 || first > 0xFFFF) throw RangeError("map-travel number out of 16-bit range");
  TNetCommon_Write& w = *NetWriter;
  w.Clear();
  w.WriteByte(193);
  w.WriteByte(3);
  w.WriteByte(2);
  w.WriteDWord(MapTravelFixedValue());
  // A negative number becomes 2^31 or more here, so WriteDWord throws before QueueRequest is
  // reached.
  w.WriteDWord(static_cast<std::uint32_t>(index));
  w.WriteWord(static_cast<std::uint16_t>(first));
  w.WriteDWord(static_cast<std::uint32_t>(second));
  w.WriteDWord(static_cast<std::uint32_t>(third));
  Bytes request;
  w.GetBuffer(request);
  QueueRequest(request);
}

}  // namespace xv
