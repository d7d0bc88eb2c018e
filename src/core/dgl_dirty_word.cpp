#include "core/dgl_dirty_word.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "core/errors.h"
#include "core/word_list_key.h"

namespace xv {

namespace {

// GBK lead bytes; the game's system code page is 936.
bool IsLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

// The text file's lines: each ends at LF, CR bytes belong to no line, the last line needs no
// end, and 0x1A where a line would begin ends the file.
std::vector<std::string_view> TextLines(std::string_view file) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos < file.size() && file[pos] != '\x1A') {
    std::size_t end = file.find('\n', pos);
    if (end == std::string_view::npos) end = file.size();
    lines.push_back(file.substr(pos, end - pos));
    pos = end + 1;
  }
  return lines;
}

Bytes WithoutCarriageReturns(std::string_view line) {
  Bytes out;
  out.reserve(line.size());
  for (char c : line) {
    if (c != '\r') out += c;
  }
  return out;
}

}  // namespace

Bytes UnscrambleWord(std::string_view line) {
  const char key = static_cast<char>(WordListKey());
  Bytes word(line);
  for (char& c : word) c ^= key;
  return word;
}

void DGL_DirtyWord::LoadDirtyWords(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  std::string file;
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw GameError("word list " + path + " cannot be opened");
    file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) throw GameError("word list " + path + " cannot be read");
  } catch (const std::ios_base::failure& e) {
    throw GameError("word list " + path + " cannot be read: " + e.what());
  }
  for (std::string_view line : TextLines(file)) AddWord(UnscrambleWord(WithoutCarriageReturns(line)));
}

void DGL_DirtyWord::AddWord(Bytes word) { words_.push_back(std::move(word)); }

const Bytes* DGL_DirtyWord::FirstWordIn(std::string_view text) const {
  for (const Bytes& word : words_) {
    if (!word.empty() && text.find(word) != std::string_view::npos) return &word;
  }
  return nullptr;
}

bool DGL_DirtyWord::HasDirtyWord(std::string_view text) const { return FirstWordIn(text) != nullptr; }

Bytes DGL_DirtyWord::CensorText(std::string_view text) const {
  const Bytes* found = FirstWordIn(text);
  if (!found) return Bytes(text);
  const std::string_view word = *found;
  Bytes out;
  std::size_t copied = 0;  // the scan restarts after each replacement, at a character start
  bool atCharStart = true;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (atCharStart && text.compare(pos, word.size(), word) == 0) {
      out.append(text, copied, pos - copied);
      out += "**";
      pos += word.size();
      copied = pos;
      atCharStart = true;
      continue;
    }
    atCharStart = !(atCharStart && IsLeadByte(static_cast<unsigned char>(text[pos])));
    ++pos;
  }
  out.append(text, copied);
  return out;
}

namespace {
std::unique_ptr<DGL_DirtyWord>& Filter() {
  static std::unique_ptr<DGL_DirtyWord> filter;
  return filter;
}
}  // namespace

void CreateDirtyWordFilter() { Filter() = std::make_unique<DGL_DirtyWord>(); }
void DestroyDirtyWordFilter() { Filter().reset(); }
DGL_DirtyWord* DirtyWordFilter() { return Filter().get(); }

void LoadDirtyWords(const std::string& path) {
  if (DGL_DirtyWord* filter = DirtyWordFilter()) filter->LoadDirtyWords(path);
}

Bytes CensorText(std::string_view text) {
  const DGL_DirtyWord* filter = DirtyWordFilter();
  return filter ? filter->CensorText(text) : Bytes(text);
}

}  // namespace xv
