// Bodies of the wedding messages (174) and the cash-gift throw (184/4) as the server sends them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct WeddingGiftFields {
  std::uint16_t id = 0, value = 0;
  std::uint8_t sub = 0;
};
// The 36-byte wedding record: its game time, the booker's GBK name (at most 16 bytes, zero
// padded) and three gifts.
Bytes WeddingRecord(std::int32_t time, std::string_view gbkName, const std::array<WeddingGiftFields, 3>& gifts = {});

struct Booking {
  std::uint8_t slot = 1;  // 1..32
  Bytes record;           // 36 bytes
};
// 174/1 (or 16): the sub-code, the base date and the bookings.
Bytes BookingListBody(std::uint8_t subCode, std::int32_t baseDate, const std::vector<Booking>& bookings);
// 174/9: the three gifts set before.
Bytes GiftsBody(const std::array<WeddingGiftFields, 3>& gifts);
// 174/4: the result byte and the names, each a length byte and its GBK bytes.
Bytes InvitationResultsBody(std::uint8_t result, const std::vector<Bytes>& gbkNames);

struct CashGiftRecord {
  std::uint16_t itemId = 0, x = 0, y = 0;
};
// 184/4: the sub-code, the mode and the 6-byte records.
Bytes CashGiftThrowBody(std::uint8_t mode, const std::vector<CashGiftRecord>& records);

}  // namespace xv::fixture
