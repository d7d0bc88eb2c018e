#include "core/constants_config.h"

#include <cstdlib>
#include <fstream>
#include <map>

namespace xv {
namespace {

std::map<std::string, std::string, std::less<>>& Table() {
  static std::map<std::string, std::string, std::less<>> table;
  return table;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

bool LoadConstantsFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    std::string_view v = Trim(line);
    if (v.empty() || v.front() == '#') continue;
    auto eq = v.find('=');
    if (eq == std::string_view::npos) continue;
    std::string_view name = Trim(v.substr(0, eq));
    if (name.empty()) continue;
    SetConstant(name, Trim(v.substr(eq + 1)));
  }
  return true;
}

void SetConstant(std::string_view name, std::string_view value) {
  Table()[std::string(name)] = std::string(value);
}

void ClearConstants() { Table().clear(); }

std::int64_t ConstantInt(std::string_view name, std::int64_t defaultValue) {
  auto it = Table().find(name);
  if (it == Table().end() || it->second.empty()) return defaultValue;
  char* end = nullptr;
  long long v = std::strtoll(it->second.c_str(), &end, 0);
  if (end == it->second.c_str() || *end != '\0') return defaultValue;
  return v;
}

std::string ConstantText(std::string_view name, std::string_view defaultValue) {
  auto it = Table().find(name);
  return it == Table().end() ? std::string(defaultValue) : it->second;
}

}  // namespace xv
