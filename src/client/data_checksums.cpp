/*
 * Answers the server's checksum request and prepares names for display or checks them. A request's
 * mode byte goes through ReportDataChecksums to ChecksumDataFile for each listed file, and the
 * joined sums go back with the same mode. The text functions walk bytes in double-byte steps: a
 * byte above 0x7F takes the next one with it, so a trail byte is never judged as a character of
 * its own.
 */
#include "client/data_checksums.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/data_checksum_rule.h"
#include "core/errors.h"
#include "core/gb_big5.h"
#include "core/name_chars.h"
#include "core/xv_log.h"
#include "platform/game_path.h"
#include "resources/resource_root.h"

namespace xv {
namespace {

// Blank-looking double-byte characters, lead byte high.
constexpr std::array<std::uint16_t, 8> kBlankPairs = {0xA0FF, 0xA140, 0xA3BC, 0xC73F,
                                                      0xF9FF, 0xFA40, 0xFCBC, 0xFFFF};

// Symbols refused as single bytes in HasOnlyNameCharacters, on top of those IsForbiddenNameChar
// refuses.
constexpr std::string_view kBarredNameSymbols = "!#$%&()+/<=?[\\]{}";

char FirstSymbol(std::uint8_t lead) {
  if (lead < 160) return '$';
  if (lead <= 165) return '!';
  // Lead bytes 166.. come in bands of five.
  static constexpr std::string_view kBands = "#$%&()\\+<=>?/[]{";
  // Lead 176 gives (176 - 166) / 5 = 2, the symbol '%'. The 16 bands end at lead 245, and higher
  // leads get '}'.
  const int band = (lead - 166) / 5;
  if (band < static_cast<int>(kBands.size())) return kBands[static_cast<std::size_t>(band)];
  return '}';
}

char SecondSymbol(std::uint8_t trail) {
  if (trail <= 15) return '!';
  // Trail bytes 16.. come in bands of fifteen.
  static constexpr std::string_view kBands = "#$%&()\\+<=>?/[]{";
  // Trail 65 gives (65 - 16) / 15 = 3, the symbol '&'; the highest byte, 255, falls in band 15,
  // the last one.
  const int band = (trail - 16) / 15;
  return kBands[static_cast<std::size_t>(std::min(band, static_cast<int>(kBands.size()) - 1))];
}

bool IsPair(std::uint8_t lead, std::uint8_t trail) {
  const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  return IsBig5Pair(std::string_view(pair, 2));
}

}  // namespace

// The order is part of the report: each sum is known only by its position, so moving an entry
// changes what is sent.
const std::array<std::string_view, kChecksumFileCount> kChecksumDataFiles = {
    "pic\\EvtMrg2.Mrg", "pic\\NpcMrg2.Mrg", "Dat\\NPc3.Dat",      "Dat\\Item3.Dat",
    "Dat\\Cmpnent.Dat", "FightDat\\RandomTab.Dat", "rol\\beh.mrg", "rol\\Lim.mrg",
    "rol\\Rol.mrg",     "rol\\Sce.mrg",     "rol\\Tlk.mrg",       "Dat\\NPc4.Dat",
    "Dat\\Item4.Dat",   "pic\\EvtMrg3.Mrg", "pic\\NpcMrg3.Mrg",   "Dat\\Effect.dat",
    "Dat\\PlugIn_MoveMap.dat"};

std::uint32_t ChecksumDataFile(const platform::GameFiles& files, std::string_view path,
                               std::uint8_t mode) {
  std::optional<platform::ReadOnlyFile> file = files.OpenForReading(path);
  // One missing file stops the whole report, as the exception passes through ReportDataChecksums.
  if (!file) throw GameError("do not find <" + std::string(path) + ">");
  ChecksumSum sum(mode);
  std::string block(kChecksumBlockSize, '\0');
  // The added block covers the partial rest. A file of exactly two blocks gets three rounds, the
  // last one starting at the file's end.
  const std::uint64_t blocks = file->Size() / kChecksumBlockSize + 1;
  for (std::uint64_t b = 0; b < blocks; ++b) {
    const std::size_t read = file->ReadAt(b * kChecksumBlockSize, block.data(), block.size());
    sum.AddBlock(std::string_view(block.data(), read));
  }
  return sum.Result();
}

Bytes ReportDataChecksums(const platform::GameFiles& files, std::uint8_t mode) {
  Bytes report;
  report.reserve(kChecksumReportSize);
  for (std::string_view path : kChecksumDataFiles) {
    const std::uint32_t value = ChecksumDataFile(files, path, mode);
    // Low byte first: 0x12345678 is written as 78 56 34 12.
    for (int i = 0; i < 4; ++i) report += static_cast<char>((value >> (8 * i)) & 0xFF);
  }
  return report;
}

Bytes ReportDataChecksums(std::uint8_t mode) { return ReportDataChecksums(ResourceFiles(), mode); }

Bytes SqueezeText(std::string_view text) {
  const std::size_t len = text.size();
  Bytes w;
  w.reserve(len);
  std::size_t j = 0;
  // Only the bytes before the last one are examined: a last byte is a trail byte or padding.
  while (j + 1 < len) {
    const auto b = static_cast<std::uint8_t>(text[j]);
    if (b > 0x7F) {
      const auto t = static_cast<std::uint8_t>(text[j + 1]);
      const auto pair = static_cast<std::uint16_t>(b << 8 | t);
      // Blank pairs vanish wherever they stand; the bytes 0xA1 0x40 form 0xA140 and are dropped.
      if (std::find(kBlankPairs.begin(), kBlankPairs.end(), pair) == kBlankPairs.end()) {
        w += static_cast<char>(b);
        w += static_cast<char>(t);
      }
      j += 2;
    } else {
      // Spaces and zero bytes go everywhere in the text, while other control bytes are removed
      // only at the ends, by the trimming below.
      if (b != 0 && b != 32) w += static_cast<char>(b);
      j += 1;
    }
  }
  std::size_t first = 0, last = w.size();
  while (first < last && static_cast<std::uint8_t>(w[first]) <= 32) ++first;
  while (last > first && static_cast<std::uint8_t>(w[last - 1]) <= 32) --last;
  return w.substr(first, last - first);
}

std::pair<char, char> NameSubstituteSymbols(std::uint8_t lead, std::uint8_t trail) {
  return {FirstSymbol(lead), SecondSymbol(trail)};
}

// The result has the same length as the name, because one symbol replaces each bad byte, or is
// empty when the name breaks off after a lead byte.
Bytes MakeNameDisplayable(std::string_view name) {
  Bytes out(name);
  std::size_t i = 0;
  while (i < out.size()) {
    const auto b = static_cast<std::uint8_t>(out[i]);
    if (b > 0x7F) {
      if (i + 1 >= out.size()) return {};
      const auto t = static_cast<std::uint8_t>(out[i + 1]);
      if (IsForbiddenNameChar(2, b, t) || !IsPair(b, t)) {
        const auto [first, second] = NameSubstituteSymbols(b, t);
        out[i] = first;
        out[i + 1] = second;
      }
      i += 2;
    } else {
      // A single byte has no lead, so only the second symbol is used.
      if (IsForbiddenNameChar(1, b)) out[i] = NameSubstituteSymbols(0, b).second;
      i += 1;
    }
  }
  return out;
}

Bytes Tqe_StageCtrl::MaskNameChars(std::string_view name) { return MakeNameDisplayable(name); }

// Stricter than MakeNameDisplayable: it changes nothing, refuses the name at the first bad
// character and also bars some valid pairs and symbols. An empty name passes.
bool Tqe_StageCtrl::HasOnlyNameCharacters(std::string_view name) {
  std::size_t i = 0;
  while (i < name.size()) {
    const auto b = static_cast<std::uint8_t>(name[i]);
    if (b > 0x7F) {
      if (i + 1 >= name.size()) return false;
      const auto t = static_cast<std::uint8_t>(name[i + 1]);
      if (IsForbiddenNameChar(2, b, t) || !IsPair(b, t)) return false;
      if (b == 0xC7 && t >= 0x89) return false;
      if (b == 0xC8 && t >= 0x2B && t <= 0xD3) return false;
      // Big5 trail bytes begin at 0x40, so this bound takes in every Big5 pair with these two
      // leads.
      if ((b == 0xA1 || b == 0xFA) && t >= 0x1E) return false;
      i += 2;
    } else {
      // Only single bytes are compared, so a pair whose trail byte equals a backslash is not
      // refused for it.
      if (IsForbiddenNameChar(1, b) || kBarredNameSymbols.find(static_cast<char>(b)) !=
                                           std::string_view::npos)
        return false;
      i += 1;
    }
  }
  return true;
}

void Tqe_StageCtrl::HandleChecksumRequest(std::string_view body) {
  if (body.empty()) throw RangeError("checksum request without a mode");
  const auto mode = static_cast<std::uint8_t>(body[0]);
  const Bytes report = ReportDataChecksums(mode);
  // The sums are computed before the sender is looked up; without a sender the report is dropped.
  if (Tqe_MsgSender* sender = MsgSender()) sender->SendDataChecksums(mode, report);
}

}  // namespace xv
