/*
 * Looks for a backend in a fixed order: the atomic value set in code, then the environment, then
 * SDL. Nothing is cached, so a change to either source counts from the next ChosenBackend call.
 */
#include "platform/backend.h"

#include <atomic>
#include <cstdlib>
#include <string>

namespace xv::platform {
namespace {

// -1: no choice made in code.
std::atomic<int> g_choice{-1};

// Only `a` is folded, so `b` must already be lower case: "SDL" matches "sdl", but not with the
// arguments swapped.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<Backend> ParseBackend(std::string_view name) {
  if (EqualsIgnoringAsciiCase(name, "sdl")) return Backend::Sdl;
  if (EqualsIgnoringAsciiCase(name, "null")) return Backend::Null;
  return std::nullopt;
}

std::string_view BackendName(Backend backend) { return backend == Backend::Sdl ? "sdl" : "null"; }

Backend ChosenBackend() {
  int choice = g_choice.load();
  if (choice >= 0) return static_cast<Backend>(choice);
  const char* env = std::getenv("XV_PLATFORM");
  // A variable set to nothing counts as unset and gives SDL, not the error below.
  if (env == nullptr || *env == '\0') return Backend::Sdl;
  if (auto parsed = ParseBackend(env)) return *parsed;
  throw PlatformError("XV_PLATFORM must be \"sdl\" or \"null\", not \"" + std::string(env) + "\"");
}

void ChooseBackend(Backend backend) { g_choice.store(static_cast<int>(backend)); }

void ClearBackendChoice() { g_choice.store(-1); }

}  // namespace xv::platform
