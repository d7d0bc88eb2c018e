/*
 * Writes the answers of the refreshable storage and, separately, the mail archive file. The
 * answers begin with sub-code 1 and a result byte that tells list, refusal and claim apart. The
 * archive is a count followed by two fixed 256-byte fields per letter.
 */
#include "fixture_writers/post_bodies.h"

#include <algorithm>

#include "core/mail_mask.h"
#include "fixture_writers/body_writer.h"

namespace xv::fixture {
namespace {

// Text past 255 bytes is cut, as one length byte can't count more; the rest of the field stays
// zero.
Bytes Field(const Bytes& text) {
  Bytes out(256, '\0');
  const std::size_t n = std::min<std::size_t>(text.size(), 255);
  out[0] = static_cast<char>(n);
  std::copy_n(text.begin(), n, out.begin() + 1);
  return out;
}

}  // namespace

Bytes RewardListBody(std::uint8_t refreshed, const std::vector<RewardRecord>& records) {
  BodyWriter w;
  w.U8(1).U8(1).U8(refreshed);
  // Without a refresh the body ends after three bytes, with no count, and the records are ignored.
  if (refreshed == 0) return w.Body();
  w.U16(static_cast<std::uint16_t>(records.size()));
  // The 16 is the length of the string that follows, four 4-byte integers.
  for (const RewardRecord& r : records) w.U16(16).I32(r.key).I32(r.spare).I32(r.itemId).I32(r.count);
  return w.Body();
}

Bytes ClaimResultBody(std::uint32_t key) { return BodyWriter().U8(1).U8(3).U32(key).U8(0).Body(); }

Bytes RefreshTooEarlyBody() { return BodyWriter().U8(1).U8(2).Body(); }

Bytes MailArchiveFile(const std::vector<ArchiveLetter>& letters, int count) {
  BodyWriter w;
  w.U16(static_cast<std::uint16_t>(count < 0 ? static_cast<int>(letters.size()) : count));
  Bytes out = w.Body();
  // The mask is applied to the body text before Field, so the length byte and the padding stay
  // unmasked.
  for (const ArchiveLetter& l : letters) out += Field(l.title) + Field(MaskMailText(l.body));
  return out;
}

}  // namespace xv::fixture
