/*
 * Walks the .cpp and .h files of two source folders with a small lexer and collects the string
 * literals marked as game text, each converted to GBK. The lexer steps over comments, character
 * literals and raw strings, so a quote inside one of them does not open a false literal. Whether a
 * literal counts is decided by the characters directly around it: a suffix behind it or an opening
 * word before it. Paths are sorted within each folder, so the order of the result does not depend
 * on how the file system lists them.
 */
#include "support/core/source_texts.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/code_page.h"
#include "support/common/test_paths.h"

namespace xv::test {
namespace {

namespace fs = std::filesystem;

bool IdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The word must not be the tail of a longer identifier: for "Gbk(" the text `= Gbk(` matches,
// while `Utf8ToGbk(` does not, because the character before the word is an identifier character.
bool EndsWithWord(std::string_view before, std::string_view word) {
  if (before.size() < word.size() || before.substr(before.size() - word.size()) != word) return false;
  return before.size() == word.size() || !IdentifierChar(before[before.size() - word.size() - 1]);
}

// The bytes of the string literal whose opening quote is at `at`; `end` is left after its
// closing quote.
std::string LiteralBytes(std::string_view text, std::size_t at, std::size_t& end) {
  std::string out;
  std::size_t i = at + 1;
  while (i < text.size() && text[i] != '"') {
    // A backslash that is the last character of the text has nothing to escape and is kept as it
    // stands.
    if (text[i] != '\\' || i + 1 >= text.size()) {
      out += text[i++];
      continue;
    }
    const char e = text[i + 1];
    i += 2;
    switch (e) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case 'a': out += '\a'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'v': out += '\v'; break;
      case 'x': {
        int value = 0;
        // As in C++, a hex escape takes every hex digit that follows: B0 gives 11, then 11 * 16 +
        // 0 = 176.
        for (; i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i])); ++i) {
          const char d = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
          value = value * 16 + (d <= '9' ? d - '0' : d - 'a' + 10);
        }
        out += static_cast<char>(value);
        break;
      }
      default:
        if (e >= '0' && e <= '7') {
          int value = e - '0';
          // An octal escape has at most three digits, the first already taken: 101 gives 1, then
          // 8, then 65, the letter A.
          for (int k = 0; k < 2 && i < text.size() && text[i] >= '0' && text[i] <= '7'; ++k) value = value * 8 + (text[i++] - '0');
          out += static_cast<char>(value);
        } else {
          out += e;  // \\ \" \' \?
        }
    }
  }
  end = i + 1;
  return out;
}

void ScanFile(const fs::path& file, const std::string& where, std::vector<SourceText>& texts) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  const std::string text = s.str();
  int line = 1;
  std::size_t i = 0;
  const auto advance = [&](std::size_t to) {
    // Counts the newlines being skipped, so block comments and raw strings that span lines keep
    // the line number right. The count covers the range from the old position, so it must come
    // before `i` moves.
    line += static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(i),
                                        text.begin() + static_cast<std::ptrdiff_t>(std::min(to, text.size())), '\n'));
    i = to;
  };
  while (i < text.size()) {
    const char c = text[i];
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      // Stops on the newline itself, which the plain branch then counts. Without a newline, find
      // returns npos and min turns that into the end of the text.
      advance(std::min(text.find('\n', i), text.size()));
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      const std::size_t close = text.find("*/", i + 2);
      advance(close == std::string::npos ? text.size() : close + 2);
    } else if (c == '\'') {
      // A character literal (or a digit separator, which is as harmless here).
      std::size_t j = i + 1;
      while (j < text.size() && text[j] != '\'' && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
      advance(j + 1);
    } else if (c == '"' && i > 0 && text[i - 1] == 'R') {
      const std::size_t open = text.find('(', i);
      // The closing mark repeats the raw string's own delimiter: R"x( is closed by )x" and not by
      // a bare quote.
      const std::string delimiter = ")" + text.substr(i + 1, open - i - 1) + "\"";
      const std::size_t close = text.find(delimiter, open);
      advance(close == std::string::npos ? text.size() : close + delimiter.size());
    } else if (c == '"') {
      std::size_t end = 0;
      const std::string bytes = LiteralBytes(text, i, end);
      const std::string_view before = std::string_view(text).substr(0, i);
      const bool game = text.compare(end, 4, "_gbk") == 0 || EndsWithWord(before, "GbkString<") ||
                        EndsWithWord(before, "Gbk(");
      // Recorded before the advance, so the line is the one with the opening quote.
      if (game) texts.push_back({where + ":" + std::to_string(line), bytes, platform::Utf8ToGbk(bytes)});
      advance(end);
    } else {
      line += c == '\n' ? 1 : 0;
      ++i;
    }
  }
}

}  // namespace

std::vector<SourceText> ConstantGameTexts() {
  std::vector<SourceText> texts;
  const fs::path root = SourceRootPath();
  for (const char* folder : {"src", "tools"}) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string extension = entry.path().extension().string();
      if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) ScanFile(file, fs::relative(file, root).generic_string(), texts);
  }
  return texts;
}

}  // namespace xv::test
