/*
 * Keeps an INI file as a list of text lines and answers lookups by scanning them anew, with no
 * index of sections or keys. The constructor splits the bytes, FindSection and FindKey locate line
 * numbers for Value and SetValue, and Text joins the lines again, so lines that SetValue does not
 * touch keep their content and order. WriteIniInteger runs this whole cycle for one number.
 */
#include "client/ini_file.h"

#include <charconv>
#include <string>

#include "core/byte_string.h"

namespace xv {
namespace {

std::string_view Trim(std::string_view s) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}


// The name inside "[...]", or nothing for a line that is no section header.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  // Nothing but blanks may follow the bracket: "[ A ]" names A, while "[A] x" is an ordinary line.
  // The size test also keeps front() off an empty line.
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
  return Trim(line.substr(1, line.size() - 2));
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  // from_chars takes neither "+" nor a base prefix, so sign and prefix are cut off first: "-$1F"
  // becomes -31.
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.starts_with("$")) {
    base = 16;
    text.remove_prefix(1);
  } else if (text.starts_with("0x") || text.starts_with("0X")) {
    base = 16;
    text.remove_prefix(2);
  }
  // The magnitude is held in 64 bits so that 2147483648 can still become the lowest 32-bit value
  // after a minus.
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

IniText::IniText(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines_.emplace_back(line);
    // A final line break leaves nothing to split, so it adds no empty line; blank lines in between
    // are kept.
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
  }
}

std::optional<std::size_t> IniText::FindSection(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (auto name = SectionName(lines_[i]); name && EqualsIgnoringAsciiCase(*name, section)) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> IniText::FindKey(std::size_t sectionLine, std::string_view key) const {
  // The search ends at the next header, so a key of the same name in a later section is not picked
  // up.
  for (std::size_t i = sectionLine + 1; i < lines_.size() && !SectionName(lines_[i]); ++i) {
    const std::size_t equals = lines_[i].find('=');
    if (equals != Bytes::npos && EqualsIgnoringAsciiCase(Trim(std::string_view(lines_[i]).substr(0, equals)), key))
      return i;
  }
  return std::nullopt;
}

std::optional<Bytes> IniText::Value(std::string_view section, std::string_view key) const {
  const auto sectionLine = FindSection(section);
  if (!sectionLine) return std::nullopt;
  const auto keyLine = FindKey(*sectionLine, key);
  if (!keyLine) return std::nullopt;
  const std::string_view line = lines_[*keyLine];
  // Cut at the first "=", so "a=b=c" has the value "b=c".
  return Bytes(Trim(line.substr(line.find('=') + 1)));
}

std::int32_t IniText::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue) const {
  const auto value = Value(section, key);
  if (!value) return defaultValue;
  return ParseInteger(*value).value_or(defaultValue);
}

void IniText::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  const Bytes line = Bytes(key) + "=" + Bytes(value);
  auto sectionLine = FindSection(section);
  if (!sectionLine) {
    lines_.push_back("[" + Bytes(section) + "]");
    lines_.push_back(line);
    return;
  }
  if (auto keyLine = FindKey(*sectionLine, key)) {
    // The whole line is replaced, including the old spelling of the key and any indentation.
    lines_[*keyLine] = line;
    return;
  }
  // After the section's last non-blank line.
  std::size_t insertAt = *sectionLine + 1;
  for (std::size_t i = *sectionLine + 1; i < lines_.size() && !SectionName(lines_[i]); ++i) {
    // With the header at 0, a key at 1, a blank at 2 and the next header at 3, the new line goes
    // in at 2 and the blank still separates the sections.
    if (!Trim(lines_[i]).empty()) insertAt = i + 1;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), line);
}

Bytes IniText::Text() const {
  Bytes out;
  for (const Bytes& line : lines_) out += line + "\r\n";
  return out;
}

std::optional<IniText> ReadIniFile(const platform::GameFiles& files, std::string_view gamePath) {
  const auto bytes = files.ReadWholeFile(gamePath, kMaxIniBytes);
  if (!bytes) return std::nullopt;
  return IniText(*bytes);
}

bool WriteIniInteger(const platform::GameFiles& files, std::string_view gamePath,
                     std::string_view section, std::string_view key, std::int32_t value) {
  auto ini = ReadIniFile(files, gamePath);
  if (!ini) return false;
  ini->SetValue(section, key, std::to_string(value));
  return files.WriteFileAtomically(gamePath, ini->Text());
}

}  // namespace xv
