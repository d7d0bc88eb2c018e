#include "test_server/scene_mail.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/mail_bodies.h"

namespace xv::test_server::mail_scene {
namespace {

constexpr std::uint8_t kNotice = 63, kList = 62, kText = 70;
constexpr int kNoticeMs = 200;

struct Letter {
  const char* sender;
  std::uint8_t read;
  const char* title;
  const char* body;
};
constexpr Letter kLetters[] = {{"张三", 1, "问候", "你好，最近好吗？ "},
                               {"李四", 0, "约会", "明天中午在客栈见面。 "},
                               {"王五", 0, "交易", "我有一把好剑要卖。 "}};

}  // namespace

ServerScene Scene() {
  return {std::string(kName), {{kNoticeMs, kNotice, fixture::MailNoticeBody(0, 1), "mail: new mail (63)"}}};
}

std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view b) {
  Answer a;
  switch (code) {
    case 0x38: {
      std::vector<fixture::MailHeader> headers;
      for (const Letter& l : kLetters) headers.push_back({fixture::Gbk(l.sender), l.read, fixture::Gbk(l.title)});
      a.note = "mail: fetched (0x38)";
      a.steps.push_back({0, kList, fixture::MailListBody(headers), "mail: the mailbox of three (62)"});
      return a;
    }
    case 0x3A: {
      if (b.empty() || static_cast<std::uint8_t>(b[0]) >= std::size(kLetters)) return std::nullopt;
      const Letter& l = kLetters[static_cast<std::uint8_t>(b[0])];
      a.note = "mail: mail " + std::to_string(static_cast<int>(b[0])) + " asked (0x3A)";
      a.steps.push_back({0, kText, fixture::MailTextBody({{fixture::Gbk(l.sender), fixture::Gbk(l.title), fixture::Gbk(l.body)}}),
                         "mail: the text (70)"});
      return a;
    }
    case 0x42:
      a.note = "mail: " + std::to_string(b.size()) + " deleted (0x42)";
      return a;
    default:
      return std::nullopt;
  }
}

}  // namespace xv::test_server::mail_scene
