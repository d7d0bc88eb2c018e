/*
 * Decides whether a command may go on and opens the windows it asks with. Callers build rows with
 * InGroup, Banned and the header's inline makers, and Refused walks them in order, passing a
 * notice to Note. A registered window that cannot be had ends in LogUnjoinedOnce instead of an
 * opening.
 */
#include "features/commands/command_checks.h"

#include <set>
#include <string>

#include "core/xv_log.h"
#include "features/commands/command_world.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"

namespace xv::commands {

// The scene is tested while the row is being built, unlike Banned, whose test waits for Refused.
// The row holds only a view of the notice, so its text must outlive the check.
Check InGroup(SceneGroup group, std::string_view notice) {
  return {InSceneGroup(group, SceneNumber()), notice.empty() ? SceneGroupNotice(group) : notice, {}};
}

Check Banned(std::int32_t action) { return {false, {}, [action] { return ActionBanned(action); }}; }

bool Refused(std::initializer_list<Check> checks) {
  for (const Check& c : checks) {
    // A lazy test runs only when the row has not refused already; an empty one counts as passed.
    if (!c.refuses && !(c.lazy && c.lazy())) continue;
    if (!c.notice.empty()) Note(c.notice);
    return true;
  }
  return false;
}

void LogUnjoinedOnce(std::string_view what) {
  static std::set<std::string, std::less<>> logged;
  // The name is recorded before the log is looked up, so a first call without a log still uses up
  // its one line.
  if (!logged.insert(std::string(what)).second) return;
  if (TFileLog* log = GeneralLog()) log->AddLine(std::string(what) + " has no window joined", true);
}

void AskText(std::string_view prompt, std::function<void(bool ok, const Bytes& text)> answer) {
  if (Tqe_TextInputForm* dialog = TextInputForm()) dialog->AskText(prompt, std::move(answer));
}

void ShowChoiceList(TOds_Form& list, const ChoiceListLook& look, const std::vector<Bytes>& rows,
                    std::function<void(std::int32_t row)> chosen) {
  list.PictureName = Bytes(look.picture);
  list.SetBounds(look.left, look.top, look.width, look.height);
  list.Header1 = Bytes(look.title);
  list.RowColour = look.rowColour;
  for (const Bytes& row : rows) list.AddLine(row);
  list.OnRowChosen = std::move(chosen);
  list.ShowList(1);
  // Showing lays the rows out afresh: their own height and top come after it.
  list.SetTextTop(look.textTop);
  list.SetRowHeight(look.rowHeight);
}

void OpenRegistered(RegisteredWindow which, std::string_view className, std::int32_t a) {
  if (EnsureWindow(which) == nullptr) return LogUnjoinedOnce(className);
  OpenWindow(which, a);
}

}  // namespace xv::commands
