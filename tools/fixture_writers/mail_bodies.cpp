/*
 * Writes mail, consignment, escort and job bodies. Senders are stored with a length byte and no
 * padding, so mail and goods records vary in size and can only be read in sequence from the first.
 * Names and texts are written as passed, with no conversion.
 */
#include "fixture_writers/mail_bodies.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {
namespace {

// Always 30 bytes, cut or zero-filled, with no length byte of its own.
Bytes TitleField(const Bytes& title) {
  Bytes field = title.substr(0, 30);
  field.resize(30, '\0');
  return field;
}

}  // namespace

Bytes MailListBody(const std::vector<MailHeader>& headers) {
  BodyWriter w;
  for (const MailHeader& h : headers)
    w.U8(static_cast<std::uint8_t>(h.sender.size())).Raw(h.sender).U8(h.readFlag).Raw(TitleField(h.title));
  return w.Body();
}

Bytes MailNoticeBody(std::uint32_t sender, std::uint8_t flag) { return BodyWriter().U32(sender).U8(flag).Body(); }

Bytes MailTextBody(const std::vector<MailText>& mails) {
  BodyWriter w;
  for (const MailText& m : mails)
    w.U8(static_cast<std::uint8_t>(m.sender.size()))
        .Raw(m.sender)
        .U8(static_cast<std::uint8_t>(30 + m.body.size()))
        .Raw(TitleField(m.title))
        .Raw(m.body);
  return w.Body();
}

Bytes ConsignedGoodsBody(const std::vector<ConsignedGoods>& goods) {
  BodyWriter w;
  for (const ConsignedGoods& g : goods) w.U8(static_cast<std::uint8_t>(g.sender.size())).Raw(g.sender).U16(g.id).U16(g.value).U8(g.sub);
  return w.Body();
}

Bytes EscortGoodsBody(std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint32_t money) {
  return BodyWriter().U16(id).U16(value).U8(sub).U32(money).Body();
}

Bytes JobListsBody(std::uint8_t subCode, const std::vector<std::uint32_t>& jobs) {
  BodyWriter w;
  w.U8(subCode);
  // No count is written; the ids fill the rest of the body, four bytes each.
  for (std::uint32_t job : jobs) w.U32(job);
  return w.Body();
}

}  // namespace xv::fixture
