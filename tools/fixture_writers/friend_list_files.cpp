/*
 * Builds the list files as byte strings. The binary lists start with a 16-bit count and continue
 * with fixed-size records, their names converted to GBK and stored in zero-padded fields; the old
 * lists are plain lines with no count.
 */
#include "fixture_writers/friend_list_files.h"

#include <algorithm>

#include "fixture_writers/body_writer.h"

namespace xv::fixture {
namespace {

// The field takes room + 1 bytes whatever the text. With room 16, a 20-byte name is stored as
// length 16 and its first 16 bytes.
Bytes ShortText(std::string_view gbk, std::size_t room) {
  Bytes field(room + 1, '\0');
  const std::size_t n = std::min(gbk.size(), room);
  field[0] = static_cast<char>(n);
  field.replace(1, n, gbk.substr(0, n));
  return field;
}

// A count of 0 or more goes into the header as given and does not change the records: 5 with two
// entries writes 5 and two records.
std::uint16_t CountOf(std::size_t entries, std::int32_t count) {
  return static_cast<std::uint16_t>(count < 0 ? entries : static_cast<std::size_t>(count));
}

}  // namespace

Bytes IgnoreListFile(const std::vector<IgnoredSpec>& entries, std::int32_t count) {
  Bytes file = BodyWriter().U16(CountOf(entries.size(), count)).Body();
  for (const IgnoredSpec& e : entries) file += BodyWriter().I32(e.id).Body() + ShortText(Gbk(e.name), 16);
  return file;
}

Bytes FriendListFile(const std::vector<FriendSpec>& entries, std::int32_t count) {
  Bytes file = BodyWriter().U16(CountOf(entries.size(), count)).Body();
  // Both markers are two bytes long, so a record stays at 3 + 17 + 4 + 21 = 45 bytes.
  for (const FriendSpec& e : entries)
    file += ShortText(e.marked ? Bytes("\xA1\xB0") : Bytes("__"), 2) + ShortText(Gbk(e.name), 16) +
            BodyWriter().I32(e.id).Body() + Bytes(21, '\0');
  return file;
}

Bytes OldIgnoreText(const std::vector<IgnoredSpec>& entries) {
  Bytes text;
  for (const IgnoredSpec& e : entries) text += std::to_string(e.id) + "*" + Gbk(e.name) + "\r\n";
  return text;
}

Bytes OldFriendText(const std::vector<std::string>& names) {
  Bytes text;
  for (const std::string& n : names) text += Gbk(n) + "\r\n";
  return text;
}

}  // namespace xv::fixture
