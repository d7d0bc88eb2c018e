// The user agreement beside the client: a text file of lines whose every byte is stored combined
// by exclusive-or with one scrambling byte of ours ("agreement.scramble_byte"); line ends are not
// scrambled. A missing file is no agreement.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

inline constexpr std::uint8_t kDefaultAgreementScrambleByte = 0x5A;
std::uint8_t AgreementScrambleByte();

// Every byte combined with the scrambling byte: same length; twice gives the bytes back.
Bytes UnscrambleAgreementLine(std::string_view line);
// The file's lines (ended by LF, a CR before it dropped; a last line without an end counts),
// each unscrambled.
std::vector<Bytes> ReadAgreementLines(std::string_view fileBytes);
// Nothing for a missing or unreadable file.
std::vector<Bytes> LoadAgreement(const std::filesystem::path& path);

}  // namespace xv
