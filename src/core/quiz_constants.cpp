#include "core/quiz_constants.h"

#include <array>

#include "core/constants_config.h"

namespace xv {
namespace {

constexpr std::array<std::uint8_t, 7> kFileKeys = {0x5A, 0x3C, 0x71, 0x2E, 0x66, 0x49, 0x17};
constexpr std::array<std::int32_t, 10> kAddendA = {3, 7, 11, 2, 13, 5, 17, 19, 23, 29};
constexpr std::array<std::int32_t, 10> kAddendB = {1, 4, 6, 8, 9, 10, 12, 14, 15, 16};
constexpr std::int64_t kProbeReply = 0x0051B5A1C3D4E5F6LL;

std::int32_t Addend(const char* prefix, const std::array<std::int32_t, 10>& defaults, int code) {
  if (code < 1 || code > 10) return 0;
  return static_cast<std::int32_t>(
      ConstantInt(std::string(prefix) + std::to_string(code - 1), defaults[static_cast<std::size_t>(code - 1)]) & 0x7FFFFFFF);
}

}  // namespace

std::uint8_t QuizFileKey(int quizType) {
  if (quizType < 1 || quizType > 7) return 0;
  return static_cast<std::uint8_t>(
      ConstantInt("quiz.file_key." + std::to_string(quizType - 1), kFileKeys[static_cast<std::size_t>(quizType - 1)]) & 0xFF);
}

std::int32_t QuizAddendA(int code) { return Addend("quiz.addend_a.", kAddendA, code); }
std::int32_t QuizAddendB(int code) { return Addend("quiz.addend_b.", kAddendB, code); }

int QuizAnswerPosition(std::int64_t number, int code) {
  if (code < 1 || code > 10) return 0;
  const auto mod = [](std::int64_t v, std::int64_t m) { return static_cast<int>(((v % m) + m) % m); };
  const int first = mod(number + QuizAddendA(code), 5) + 1;
  return first != 5 ? first : mod(number + QuizAddendB(code), 3) + 2;
}

int QuizCodeForPosition(std::int64_t number, int position) {
  for (int code = 1; code <= 10; ++code)
    if (QuizAnswerPosition(number, code) == position) return code;
  return 0;
}

std::string ActivityProbeReply() {
  const std::uint64_t v = static_cast<std::uint64_t>(ConstantInt("protocol.activity_probe_reply", kProbeReply));
  std::string out;
  for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  return out;
}

}  // namespace xv
