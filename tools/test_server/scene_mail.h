// The mail scene ("mail"): soon after the world entry the server tells of new mail (63); the
// mail button's fetch (0x38) is answered with the mailbox (62), the request for one mail (0x3A)
// with its text (70), which marks it read, and a deletion (0x42) takes the marked mails out, so
// the next fetch shows the mailbox as the player left it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "test_server/play_scenes.h"

namespace xv::test_server::mail_scene {

inline constexpr std::string_view kName = "mail";

ServerScene Scene();

struct Letter {
  Bytes sender;
  std::uint8_t read = 0;
  Bytes title;
  Bytes body;
};
// An account's mailbox: three letters, the first of them read, until the player reads or
// deletes them.
struct Mailbox {
  std::vector<Letter> letters;
  Mailbox();
  bool HasUnread() const;
};

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;
};
// The report line and the replies to one mail request, the mailbox changed as the request asks;
// none for other messages.
std::optional<Answer> AnswerRequest(Mailbox& mailbox, std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::mail_scene
