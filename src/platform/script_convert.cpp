#include "platform/script_convert.h"

#include <opencc/opencc.h>

#include <cstdio>
#include <memory>

namespace xv::platform {
namespace {

// One converter per direction, loaded on first use (loading reads the dictionaries) and kept
// for the run. A converter that failed to load stays missing; the failure is reported once.
class ScriptConverter {
 public:
  explicit ScriptConverter(const char* config) {
    try {
      converter_ = std::make_unique<opencc::SimpleConverter>(config);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "OpenCC %s unavailable: %s\n", config, e.what());
    }
  }

  std::string Convert(std::string_view utf8) const {
    if (!converter_ || utf8.empty()) return std::string(utf8);
    try {
      return converter_->Convert(utf8.data(), utf8.size());
    } catch (const std::exception&) {
      return std::string(utf8);
    }
  }

 private:
  std::unique_ptr<opencc::SimpleConverter> converter_;
};

}  // namespace

std::string ToSimplifiedChinese(std::string_view utf8) {
  static const ScriptConverter converter("tw2s.json");
  return converter.Convert(utf8);
}

std::string ToTraditionalChinese(std::string_view utf8) {
  static const ScriptConverter converter("s2tw.json");
  return converter.Convert(utf8);
}

}  // namespace xv::platform
