// The forbidden-word filter: the words of "Dat\DirtyWord.Dat", a test whether a text holds one,
// and the masking of the first listed word that a text holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

// Byte i of the result is byte i of `line` XOR the word-list key (core/word_list_key.h).
Bytes UnscrambleWord(std::string_view line);

class DGL_DirtyWord {
 public:
  // Appends the words of the file at `path` (one scrambled word a line) in file order, empty and
  // repeated words included. A missing file adds nothing; a file that exists but cannot be read
  // raises GameError.
  void LoadDirtyWords(const std::string& path);
  void AddWord(Bytes word);

  // True when a listed word stands anywhere in `text`, byte for byte and case-sensitive, even
  // across the boundary of two double-byte characters. Empty words never match.
  bool HasDirtyWord(std::string_view text) const;
  // `text` with every occurrence of the first listed word it holds replaced by "**". Only
  // occurrences that begin at a GBK character start are replaced, so a word found only across a
  // character boundary leaves the text unchanged.
  Bytes CensorText(std::string_view text) const;

  const std::vector<Bytes>& Words() const { return words_; }

 private:
  const Bytes* FirstWordIn(std::string_view text) const;

  std::vector<Bytes> words_;
};

// The client's one filter: created empty at start-up, filled by the main window, destroyed at
// shut-down. DirtyWordFilter is nullptr outside that span.
void CreateDirtyWordFilter();
void DestroyDirtyWordFilter();
DGL_DirtyWord* DirtyWordFilter();

// The one filter's loading and masking; without a filter nothing is loaded and texts pass
// unchanged.
void LoadDirtyWords(const std::string& path);
Bytes CensorText(std::string_view text);

}  // namespace xv
