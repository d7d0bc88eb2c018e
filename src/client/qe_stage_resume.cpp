// Resuming an activity after the automatic re-login: the record emptied, the automatic work and
// the remembered hot keys given back, the activity taken up at the next map entry; and the name
// test of ship, child and sect names.
#include <string>

#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/dgl_dirty_word.h"
#include "core/gb_big5.h"
#include "core/gbk_text.h"
#include "core/item_ids.h"
#include "core/name_chars.h"
#include "resources/script_setting.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kWordFilterOffBandLow = 3;
constexpr std::uint8_t kWordFilterOffBandHigh = 4;

// Control characters are no part of a name; double-byte characters are printable.
bool IsPrintableName(std::string_view name) {
  for (const char c : name) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b < 0x20 || b == 0x7F) return false;
  }
  return true;
}

std::string_view TrimResumeSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

void Tqe_StageCtrl::ClearResumeActivity() {
  const auto hotKeys = ResumeActivity.HotKeyPages;
  ResumeActivity = ResumeActivityRecord{};
  ResumeActivity.HotKeyPages = hotKeys;
}

void Tqe_StageCtrl::RestoreAutoWork() {
  if (const auto& restore = Services().restoreAutoWork) restore(ResumeActivity.AutoWork);
}

void Tqe_StageCtrl::RestoreHotKeyPages() {
  for (const auto& page : ResumeActivity.HotKeyPages)
    for (const RememberedItem& entry : page)
      if (entry.ItemId != 0) PutRememberedOnHotKeys(entry.ItemId, entry.Value, entry.SubValue);
}

void Tqe_StageCtrl::PutRememberedOnHotKeys(std::uint16_t itemId, std::uint16_t value, std::uint8_t subValue) {
  // An item the own character no longer has is skipped.
  if (const auto& put = Services().putItemOnHotKeys) put(itemId, value, subValue);
}

void Tqe_StageCtrl::PrepareResume() {
  RestoreHotKeyPages();
  RestoreAutoWork();
  // The resume works on a copy: an automatic work that cannot start again clears the record
  // while the rest of the activity (the holder's flags) is still being taken up.
  const ResumeActivityRecord taken = ResumeActivity;
  if (const auto& resume = Services().resumeActivity) resume(taken);
  ClearResumeActivity();
}

bool Tqe_StageCtrl::IsBusyWindowOpen() const {
  const auto& busy = Services().busyWindowOpen;
  return busy && busy();
}

bool Tqe_StageCtrl::PassesNameTest(std::string_view name) const {
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto lead = static_cast<std::uint8_t>(name[i]);
    if (lead < 0x80) continue;
    const auto trail = i + 1 < name.size() ? static_cast<std::uint8_t>(name[i + 1]) : std::uint8_t{0};
    if (IsForbiddenNameChar(2, lead, trail)) return false;
    ++i;
  }
  return true;
}

bool Tqe_StageCtrl::ContainsDirtyWord(std::string_view text) const {
  const std::uint8_t band = BandOfHundred(GroupValue);
  if (band == kWordFilterOffBandLow || band == kWordFilterOffBandHigh) return false;
  const DGL_DirtyWord* filter = DirtyWordFilter();
  return filter != nullptr && filter->HasDirtyWord(text);
}

bool Tqe_StageCtrl::IsNameAllowed(std::string_view name) const {
  const Bytes tested = IsSimplifiedMode(false) ? Big5ToGb(name) : Bytes(name);
  static constexpr std::string_view kSystem = "系统"_gbk;
  return IsPrintableName(name) && TrimResumeSpaces(tested) != kSystem && PassesNameTest(name) && !ContainsDirtyWord(tested);
}

}  // namespace xv
