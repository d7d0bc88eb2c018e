// The bodies of the mail and courier messages as the game server writes them: the mailbox list
// (62), the new-mail notice (63), mail texts (70), consigned goods (73), goods received (76) and
// job lists (77). Names and texts are GBK bytes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct MailHeader {
  Bytes sender;
  std::uint8_t readFlag = 0;
  Bytes title;  // padded with zeros to 30 bytes
};
struct MailText {
  Bytes sender;
  Bytes title;  // padded with zeros to 30 bytes
  Bytes body;
};
struct ConsignedGoods {
  Bytes sender;
  std::uint16_t id = 0, value = 0;
  std::uint8_t sub = 0;
};

Bytes MailListBody(const std::vector<MailHeader>& headers);
Bytes MailNoticeBody(std::uint32_t sender, std::uint8_t flag);
Bytes MailTextBody(const std::vector<MailText>& mails);
Bytes ConsignedGoodsBody(const std::vector<ConsignedGoods>& goods);
Bytes EscortGoodsBody(std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint32_t money);
Bytes JobListsBody(std::uint8_t subCode, const std::vector<std::uint32_t>& jobs);

}  // namespace xv::fixture
