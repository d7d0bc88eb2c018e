/*
 * Loads the agreement by reading the whole file, splitting it at the plain line ends and only then
 * unscrambling each line.
 */
#include "client/agreement.h"

#include <fstream>
#include <iterator>
#include <string>

#include "core/constants_config.h"

namespace xv {

std::uint8_t AgreementScrambleByte() {
  // Only the low byte of the configured number counts: 346 (0x15A) acts as 0x5A.
  return static_cast<std::uint8_t>(ConstantInt("agreement.scramble_byte", kDefaultAgreementScrambleByte) & 0xFF);
}

Bytes UnscrambleAgreementLine(std::string_view line) {
  const std::uint8_t key = AgreementScrambleByte();
  Bytes out(line);
  for (char& c : out) c = static_cast<char>(static_cast<std::uint8_t>(c) ^ key);
  return out;
}

std::vector<Bytes> ReadAgreementLines(std::string_view fileBytes) {
  std::vector<Bytes> lines;
  // A final line end leaves nothing to read, so it adds no empty line; empty lines in between are
  // kept.
  while (!fileBytes.empty()) {
    const std::size_t end = fileBytes.find('\n');
    std::string_view line = fileBytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(UnscrambleAgreementLine(line));
    if (end == std::string_view::npos) break;
    fileBytes.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<Bytes> LoadAgreement(const std::filesystem::path& path) {
  // Binary mode matters because scrambled bytes may look like control characters that text mode
  // would alter.
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ReadAgreementLines(bytes);
}

}  // namespace xv
