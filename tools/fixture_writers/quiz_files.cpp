/*
 * Produces question files and two sets of sample questions to fill them. QuizFile writes the count
 * and then one QuizRecord per question, and Text lays out each string in a fixed room. The samples
 * are UTF-8 and become GBK only in Text, so the same set can be written with any key.
 */
#include "fixture_writers/quiz_files.h"

#include <algorithm>

#include "fixture_writers/body_writer.h"

namespace xv::fixture {
namespace {

// Only the text bytes are combined with the key; the length byte and the zero padding stay plain.
// With key 0x0F the letter A (0x41) is stored as 0x4E. The room limits GBK bytes, not characters.
void Text(Bytes& out, const std::string& utf8, std::size_t room, std::uint8_t key) {
  Bytes gbk = Gbk(utf8);
  gbk.resize(std::min(gbk.size(), room));
  out += static_cast<char>(gbk.size());
  for (char c : gbk) out += static_cast<char>(static_cast<std::uint8_t>(c) ^ key);
  out.append(room - gbk.size(), '\0');
}

}  // namespace

Bytes QuizRecord(const QuizRecordSpec& record, std::uint8_t key) {
  Bytes out;
  // The rooms give 101 + 4 * 31 = 225 bytes per record.
  Text(out, record.question, 100, key);
  for (const std::string& answer : record.answers) Text(out, answer, 30, key);
  return out;
}

Bytes QuizFile(const std::vector<QuizRecordSpec>& records, std::uint8_t key, std::int64_t count) {
  BodyWriter w;
  // The count is 64 bits wide so that a negative value can mean "use the number of records" while
  // the whole unsigned 32-bit range can still be stored.
  w.U32(static_cast<std::uint32_t>(count < 0 ? static_cast<std::int64_t>(records.size()) : count));
  Bytes out = w.Body();
  for (const QuizRecordSpec& r : records) out += QuizRecord(r, key);
  return out;
}

std::vector<QuizRecordSpec> SampleStitchQuestions() {
  std::vector<QuizRecordSpec> out;
  for (int n = 1; n <= 60; ++n) {
    const std::string k = std::to_string(n);
    out.push_back({"第" + k + "题：哪一个是答案" + k + "？", {"答案" + k, "错" + k + "甲", "错" + k + "乙", "错" + k + "丙"}});
  }
  // Index 6 is question 7, as the numbering starts at 1. The right answer is replaced here and the
  // wrong ones stay.
  out[6].answers[0] = "以上皆是";
  out[7].answers[3] = "以上皆非";
  return out;
}

std::vector<QuizRecordSpec> SampleLanternRiddles() {
  static const char* kRiddles[][2] = {
      {"一口咬掉牛尾巴", "告"}, {"一人一张口，口下长只手", "拿"}, {"半个月亮", "胖"}, {"两人土上坐", "坐"},
      {"千里相逢", "重"},       {"一加一", "王"},                 {"人在云中", "会"}, {"十张口一颗心", "思"},
      {"有人不是人", "们"},     {"山上还有山", "出"},             {"一月七日", "脂"}, {"三人同日去看花", "春"},
      {"七十二小时", "晶"},     {"口中有口", "回"},               {"自大一点", "臭"}, {"日落山下", "昏"},
      {"一字十三点", "汁"},     {"四个山字山靠山", "田"},         {"大口吃小口", "回"}, {"一人在内", "肉"},
  };
  std::vector<QuizRecordSpec> out;
  // The wrong answers are the same three for every riddle, so none of them may become the solution
  // of a riddle added to the table.
  for (const auto& r : kRiddles) out.push_back({std::string("打一字：") + r[0], {r[1], "口", "日", "月"}});
  return out;
}

}  // namespace xv::fixture
