// The client's small INI files ("GameSetting.ini", "version\XVHSVer.ini", "setting\Setting.ini"):
// sections and keys compared without regard to case, integers read with a default, values
// written back by rewriting the whole file through a temporary file.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "platform/game_path.h"

namespace xv {

class IniText {
 public:
  IniText() = default;
  explicit IniText(std::string_view bytes);

  // The value of the first matching key of the first matching section, blanks trimmed.
  std::optional<Bytes> Value(std::string_view section, std::string_view key) const;
  // Decimal with an optional sign, or hexadecimal after '$' or "0x"; the default for anything
  // else, for a missing key and for numbers beyond 32 bits.
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t defaultValue) const;
  // Replaces the key's value, or adds the key (and the section, at the end) when missing.
  void SetValue(std::string_view section, std::string_view key, std::string_view value);
  // The lines joined with CR LF.
  Bytes Text() const;

 private:
  // Index of the section's header line, or nothing.
  std::optional<std::size_t> FindSection(std::string_view section) const;
  std::optional<std::size_t> FindKey(std::size_t sectionLine, std::string_view key) const;

  std::vector<Bytes> lines_;
};

// Larger files are not the client's own and are left unread.
inline constexpr std::size_t kMaxIniBytes = 1024 * 1024;

// Nothing when the file is missing or unreadable.
std::optional<IniText> ReadIniFile(const platform::GameFiles& files, std::string_view gamePath);
// Writes only when the file exists; false when it does not or cannot be rewritten.
bool WriteIniInteger(const platform::GameFiles& files, std::string_view gamePath,
                     std::string_view section, std::string_view key, std::int32_t value);

}  // namespace xv
