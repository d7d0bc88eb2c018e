/*
 * Announces new mail and then serves a mailbox that the caller owns and passes in. AnswerRequest
 * changes that mailbox in place, so reads and deletions show in the next list and in HasUnread for
 * as long as the caller keeps the same object.
 */
#include "test_server/scene_mail.h"

#include <algorithm>

#include "fixture_writers/body_writer.h"
#include "fixture_writers/mail_bodies.h"

namespace xv::test_server::mail_scene {
namespace {

constexpr std::uint8_t kNotice = 63, kList = 62, kText = 70;
constexpr int kNoticeMs = 200;

}  // namespace

ServerScene Scene() {
  return {std::string(kName), {{kNoticeMs, kNotice, fixture::MailNoticeBody(0, 1), "mail: new mail (63)"}}};
}

// The second and third letters start unread, so HasUnread stays true until both are read or
// deleted.
Mailbox::Mailbox()
    : letters{{fixture::Gbk("张三"), 1, fixture::Gbk("问候"), fixture::Gbk("你好，最近好吗？ ")},
              {fixture::Gbk("李四"), 0, fixture::Gbk("约会"), fixture::Gbk("明天中午在客栈见面。 ")},
              {fixture::Gbk("王五"), 0, fixture::Gbk("交易"), fixture::Gbk("我有一把好剑要卖。 ")}} {}

bool Mailbox::HasUnread() const {
  return std::any_of(letters.begin(), letters.end(), [](const Letter& l) { return l.read == 0; });
}

std::optional<Answer> AnswerRequest(Mailbox& mailbox, std::uint8_t code, std::string_view b) {
  Answer a;
  std::vector<Letter>& letters = mailbox.letters;
  switch (code) {
    case 0x38: {
      std::vector<fixture::MailHeader> headers;
      // Headers leave the letter's text out, and listing does not mark anything read.
      for (const Letter& l : letters) headers.push_back({l.sender, l.read, l.title});
      a.note = "mail: fetched (0x38)";
      a.steps.push_back({0, kList, fixture::MailListBody(headers),
                         "mail: the mailbox of " + std::to_string(letters.size()) + ", " +
                             std::to_string(std::count_if(letters.begin(), letters.end(),
                                                          [](const Letter& l) { return l.read == 0; })) +
                             " unread (62)"});
      return a;
    }
    case 0x3A: {
      // The byte is compared as unsigned, so 0xFF counts as 255 and is refused, as is any index
      // into an empty mailbox.
      if (b.empty() || static_cast<std::uint8_t>(b[0]) >= letters.size()) return std::nullopt;
      Letter& l = letters[static_cast<std::uint8_t>(b[0])];
      l.read = 1;
      a.note = "mail: mail " + std::to_string(static_cast<int>(b[0])) + " asked (0x3A)";
      a.steps.push_back({0, kText, fixture::MailTextBody({{l.sender, l.title, l.body}}), "mail: the text (70)"});
      return a;
    }
    case 0x42: {
      // The indexes come in ascending order; a repeated or unknown one takes nothing out.
      std::vector<std::uint8_t> marked(b.begin(), b.end());
      std::sort(marked.begin(), marked.end());
      marked.erase(std::unique(marked.begin(), marked.end()), marked.end());
      // Erasing from the highest index down keeps the lower ones valid. With three letters, 2, 0,
      // 2 becomes 0, 2; letter 2 goes first, then 0, and the old letter 1 remains. Going upwards,
      // erasing 0 would move letter 2 to index 1.
      for (auto i = marked.rbegin(); i != marked.rend(); ++i)
        if (*i < letters.size()) letters.erase(letters.begin() + *i);
      a.note = "mail: " + std::to_string(b.size()) + " deleted (0x42)";
      return a;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace xv::test_server::mail_scene
