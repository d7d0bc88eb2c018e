// Message 185, sub-code 30: the lesson result goes as five "@"-ended numbers to the open study
// window, the proficiency always unsigned; without a window nothing happens.
#include "messages/study_result_message.h"

#include <string>
#include <vector>

#include "core/errors.h"
#include "family_test_support.h"
#include "messages/own_notices.h"
#include "messages/service_message.h"

namespace xv::test {
namespace {

class StudyResultTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterServiceMessageHandler();
  }
  void TearDown() override {
    ResetNoticePorts();
    FamilyTest::TearDown();
  }
  static Bytes Body(std::uint16_t art, std::uint16_t level, std::uint32_t proficiency, std::uint16_t a, std::uint16_t b) {
    return fixture::BodyWriter().U8(30).U16(art).U16(level).U32(proficiency).U16(a).U16(b).Body();
  }
};

TEST_F(StudyResultTest, TheFiveNumbersReachTheStudyWindowAsOneText) {
  std::vector<std::string> texts;
  NoticePorts().showStudyOffer = [&texts](std::string_view text) {
    texts.emplace_back(text);
    return true;
  };
  struct Case {
    Bytes body;
    std::string text;
  };
  const Case cases[] = {
      {Body(1201, 45, 2147483648u, 7, 65535), "1201@45@2147483648@7@65535@"},  // 2^31: no minus sign
      {Body(0, 0, 0, 0, 0), "0@0@0@0@0@"},
      {Body(65535, 1, 4294967295u, 0, 1) + "tail", "65535@1@4294967295@0@1@"},
  };
  for (const Case& c : cases) HandleServiceMessage185(Ctrl(), c.body);
  ASSERT_EQ(texts.size(), std::size(cases));
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], cases[i].text);
  texts.clear();
  // The body ends inside a field: its missing high bytes are 0. A field with no byte left ends
  // the message before anything is passed on.
  const Bytes whole = Body(1201, 45, 0x01020304u, 0x0A07, 0x0B08);
  const struct {
    std::size_t cut;
    const char* text;  // nullptr: nothing passed on
  } cuts[] = {{1, "1201@45@16909060@2567@8@"}, {2, nullptr}, {3, nullptr}, {8, nullptr}};
  for (const auto& c : cuts) {
    texts.clear();
    const Bytes cut = whole.substr(0, whole.size() - c.cut);
    if (c.text == nullptr) {
      EXPECT_THROW(HandleServiceMessage185(Ctrl(), cut), RangeError) << c.cut;
      EXPECT_TRUE(texts.empty()) << c.cut;
    } else {
      HandleServiceMessage185(Ctrl(), cut);
      EXPECT_EQ(texts, (std::vector<std::string>{c.text})) << c.cut;
    }
  }
}

TEST_F(StudyResultTest, WithoutAStudyWindowTheResultIsDropped) {
  HandleServiceMessage185(Ctrl(), Body(1201, 45, 9, 7, 8));  // no port: nothing, no throw
  NoticePorts().showStudyOffer = [](std::string_view) { return false; };
  HandleServiceMessage185(Ctrl(), Body(1201, 45, 9, 7, 8));
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace xv::test
