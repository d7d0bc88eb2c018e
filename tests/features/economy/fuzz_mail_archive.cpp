// The mail archive file from arbitrary bytes: only whole records are read, at most the ten
// newest, each field's text within its 255 bytes; written again it reads back the same.
#include <cstdint>
#include <string_view>

#include "features/economy/mail_archive.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_mail_archive) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<xv::ArchivedLetter> letters = xv::ParseMailArchive(bytes);
  if (letters.size() > xv::kArchiveLetters || 2 + letters.size() * xv::kArchiveRecord > bytes.size() + (letters.empty() ? 2 : 0))
    __builtin_trap();
  for (const xv::ArchivedLetter& l : letters)
    if (l.title.size() >= xv::kArchiveField || l.body.size() >= xv::kArchiveField) __builtin_trap();
  const std::vector<xv::ArchivedLetter> again = xv::ParseMailArchive(xv::BuildMailArchive(letters));
  if (again.size() != letters.size()) __builtin_trap();
  for (std::size_t i = 0; i < again.size(); ++i)
    if (again[i].title != letters[i].title || again[i].body != letters[i].body) __builtin_trap();
  return 0;
}
