#include "resources/script_setting.h"

#include "platform/system_locale.h"

namespace xv {
namespace {

std::int32_t& ConfiguredType() {
  static std::int32_t type = 0;
  return type;
}

}  // namespace

std::int32_t ChineseType() { return ConfiguredType(); }
void SetChineseType(std::int32_t type) { ConfiguredType() = type; }

bool IsSimplifiedMode(bool checkSystem) {
  if (!checkSystem) return ConfiguredType() == 0;
  // Typed text is converted from BIG5 unless this holds, so it must name the code page the
  // platform types in, not merely whether the locale is mainland Chinese.
  return platform::TypedTextCodePage() == platform::CodePage::Gbk;
}

}  // namespace xv
