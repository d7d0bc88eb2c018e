// The commands' own checks as ordered rows: the first row that refuses ends the command with its
// notice (none for a silent refusal).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "screens/command_restrictions.h"
#include "ui/window_registry.h"

namespace xv {

class TOds_Form;

namespace commands {

struct Check {
  bool refuses = false;
  std::string_view notice;  // empty: silent
  // Asked only when the rows before passed (a test that shows its own notice).
  std::function<bool()> lazy;
};
inline Check Passed() { return {}; }
inline Check SilentIf(bool refuses) { return {refuses, {}, {}}; }
inline Check RefuseIf(bool refuses, std::string_view notice) { return {refuses, notice, {}}; }
// The scene's ban of the action, asked in its turn (the scene gives its own notice).
Check Banned(std::int32_t action);
// The current scene in the group, with the group's notice unless one is given.
Check InGroup(SceneGroup group, std::string_view notice = {});
// The first refusing row gives its notice; true when one refused.
bool Refused(std::initializer_list<Check> checks);

// A window port the program left unset (the feature's own tests run without the other
// features): one line in the general log the first time.
void LogUnjoinedOnce(std::string_view what);

// A window of another feature through the window registry, made when missing and opened with
// `a`; one that no feature registered yet logs its class name once.
void OpenRegistered(RegisteredWindow which, std::string_view className, std::int32_t a = 0);

// The shared text prompt's question with its answer.
void AskText(std::string_view prompt, std::function<void(bool ok, const Bytes& text)> answer);

// The service list window as a mode-1 choice list.
struct ChoiceListLook {
  std::int32_t left, top, width, height;
  std::string_view picture;
  std::string_view title;
  std::uint16_t rowColour;
  std::uint8_t rowHeight;
  std::int16_t textTop;
};
void ShowChoiceList(TOds_Form& list, const ChoiceListLook& look, const std::vector<Bytes>& rows,
                    std::function<void(std::int32_t row)> chosen);

}  // namespace commands
}  // namespace xv
