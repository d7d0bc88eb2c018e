#include "resources/script_setting.h"

#include <cstdlib>

#include "core/code_convert.h"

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
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return IsChinesePrcLocale(value);
  }
  return false;
}

}  // namespace xv
