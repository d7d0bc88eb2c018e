#include "core/dgl_dirty_word.h"

#include <gtest/gtest.h>

#include "core/constants_config.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/word_list_key.h"
#include "support/common/temp_dir.h"
#include "support/core/word_list_writer.h"

namespace xv {
namespace {

using namespace xv::literals;

class DirtyWordTest : public ::testing::Test {
 protected:
  void TearDown() override {
    DestroyDirtyWordFilter();
    ClearConstants();
  }
  DGL_DirtyWord Loaded(const std::vector<std::string>& words) {
    DGL_DirtyWord filter;
    filter.LoadDirtyWords(dir_.Write("Dat/DirtyWord.Dat", test::WordListFileBytes(words)).string());
    return filter;
  }
  test::TempDir dir_;
};

TEST_F(DirtyWordTest, FileLinesBecomeWordsInOrder) {
  // Mixed line ends, a lone CR inside a line, an empty line, a repeated word, no end on the last
  // line, then the end mark with bytes after it.
  std::string file = test::WordListFileBytes({"AB", "", "AB"}, "\r\n");
  file += test::WordListFileBytes({"cd"}, "\n");
  file += test::WordListFileBytes({"e"}, "\r", true);  // a CR inside the line is dropped
  file += test::WordListFileBytes({"f"}, "\r\r\n");
  file += test::WordListFileBytes({"last"}, "", false);
  file += "\n\x1A";
  file += test::WordListFileBytes({"after end"});
  DGL_DirtyWord filter;
  filter.LoadDirtyWords(dir_.Write("w.dat", file).string());
  EXPECT_EQ(filter.Words(), (std::vector<Bytes>{"AB", "", "AB", "cd", "ef", "last"}));

  // The list is not emptied by a second load.
  filter.LoadDirtyWords(dir_.Write("w2.dat", test::WordListFileBytes({"x"})).string());
  EXPECT_EQ(filter.Words().size(), 7u);
}

TEST_F(DirtyWordTest, TheFileIsScrambledWithTheConfiguredKey) {
  SetConstant("word_list.key", "0x77");
  const std::string bytes = test::WordListFileBytes({"ab"});
  EXPECT_EQ(bytes, std::string("\x16\x15\r\n"));
  DGL_DirtyWord filter;
  filter.LoadDirtyWords(dir_.Write("w.dat", bytes).string());
  EXPECT_EQ(filter.Words(), std::vector<Bytes>{"ab"});
}

TEST_F(DirtyWordTest, ContainsTestIsBytewise) {
  const DGL_DirtyWord filter = Loaded({"", "FUCK", std::string("坏蛋"_gbk)});
  EXPECT_TRUE(filter.HasDirtyWord("you FUCKer"));
  EXPECT_FALSE(filter.HasDirtyWord("you fucker"));  // case-sensitive
  EXPECT_TRUE(filter.HasDirtyWord(GbkString<"大坏蛋们">()));
  EXPECT_FALSE(filter.HasDirtyWord(""));            // the empty word never matches
  EXPECT_FALSE(filter.HasDirtyWord("harmless"));
}

TEST_F(DirtyWordTest, MaskingReplacesEveryOccurrenceOfTheFirstWordFound) {
  const DGL_DirtyWord filter = Loaded({"aa", "BAD", "XY", "XY"});
  struct Case {
    const char* text;
    const char* masked;
  };
  const Case cases[] = {
      {"aaa", "**a"},                  // occurrences never overlap
      {"BAD aa BAD aa", "BAD ** BAD **"},  // the earlier-listed word wins; BAD stays
      {"xBADxBADx", "x**x**x"},        // any length becomes exactly two asterisks
      {"nothing here", "nothing here"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(filter.CensorText(c.text), c.masked) << c.text;
}

TEST_F(DirtyWordTest, AWordAcrossTwoCharactersIsFoundButNotMasked) {
  // 啊啊 is B0 A1 B0 A1; the word A1 B0 stands at offset 1, across the two characters.
  const Bytes word = test::FromHex("A1 B0");
  const DGL_DirtyWord filter = Loaded({word});
  const Bytes straddled = GbkString<"啊啊">();
  EXPECT_TRUE(filter.HasDirtyWord(straddled));
  EXPECT_EQ(filter.CensorText(straddled), straddled);
  // The same bytes as a character of their own are masked; scanning resumes at a character
  // start after each replacement.
  EXPECT_EQ(filter.CensorText("A" + word + word + GbkString<"啊">()),
            "A****" + GbkString<"啊">());
  EXPECT_EQ(filter.CensorText(GbkString<"啊">() + word), GbkString<"啊">() + "**");
}

TEST_F(DirtyWordTest, WithoutAFileOrAFilterTextsPassUnchanged) {
  DGL_DirtyWord filter;
  filter.LoadDirtyWords((dir_.path() / "missing.dat").string());
  EXPECT_TRUE(filter.Words().empty());
  EXPECT_FALSE(filter.HasDirtyWord("FUCK"));

  EXPECT_EQ(DirtyWordFilter(), nullptr);
  LoadDirtyWords(dir_.Write("w.dat", test::WordListFileBytes({"FUCK"})).string());
  EXPECT_EQ(CensorText("FUCK"), "FUCK");

  CreateDirtyWordFilter();
  LoadDirtyWords((dir_.path() / "w.dat").string());
  EXPECT_EQ(CensorText("FUCK"), "**");
  EXPECT_TRUE(DirtyWordFilter()->HasDirtyWord("FUCK"));
}

TEST_F(DirtyWordTest, AnUnreadableListIsAnError) {
  std::filesystem::create_directories(dir_.path() / "folder.dat");
  DGL_DirtyWord filter;
  EXPECT_THROW(filter.LoadDirtyWords((dir_.path() / "folder.dat").string()), GameError);
}

}  // namespace
}  // namespace xv
