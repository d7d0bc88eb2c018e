// The automatic use of the two practice pills inside the training caves, from the hot-key row.
#include <string_view>

#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/date_time.h"
#include "core/gbk_text.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

constexpr std::uint32_t kPracticePillSeconds = 7200;

struct AutoPill {
  std::uint16_t item;
  RolePillTimer RolePillState::*timer;
  std::uint8_t RolePillState::*autoUse;
  std::string_view stopped;
  std::string_view started;
};

constexpr AutoPill kPracticePill{28203, &RolePillState::Practice, &RolePillState::AutoPractice,
                                 "停止,自动使用「练功丹」"_gbk, "「练功丹」药效开始"_gbk};
constexpr AutoPill kInnerPracticePill{28204, &RolePillState::InnerPractice, &RolePillState::AutoInnerPractice,
                                      "停止,自动使用「内力练功丹」"_gbk, "「内力练功丹」药效开始"_gbk};

// The slot of the row that holds the pill, or -1.
int AutoPillSlot(const Tqe_Role& role, std::uint16_t item) {
  for (int slot = 0; slot < Tqe_Role::kHotKeySlots; ++slot)
    if (role.HotKeys[static_cast<std::size_t>(slot)].ItemId == item) return slot;
  return -1;
}

// One look at each of the 50 pages from the current one on; the page that holds the pill stays
// shown, and when none holds it the row goes back to the page it started on.
void UseAutoPill(Tqe_Role& role, const AutoPill& pill) {
  const Tqe_GameSet* settings = GameSet();
  const std::uint16_t start = settings != nullptr ? settings->CurrentHotKeyPage : 0;
  int slot = AutoPillSlot(role, pill.item);
  for (int turn = 1; slot < 0 && settings != nullptr && turn < kHotKeyPageCount; ++turn) {
    role.NextHotKeyPage();
    slot = AutoPillSlot(role, pill.item);
  }
  if (slot < 0) {
    for (int turn = 0; settings != nullptr && settings->CurrentHotKeyPage != start && turn < kHotKeyPageCount; ++turn)
      role.NextHotKeyPage();
    role.Pills.*pill.autoUse = 0;
    AddStageNote(pill.stopped);
    return;
  }
  const HotKeyRecord& key = role.HotKeys[static_cast<std::size_t>(slot)];
  if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
    stage->MsgSender()->SendUseItem(key.ItemId, key.Value, key.SubValue, 1);
  role.Pills.*pill.timer = {NowDateTime(), kPracticePillSeconds, 1};
  AddStageNote(pill.started);
  role.ClearHotKeySlot(slot);
}

}  // namespace

void Tqe_Role::AutoUsePracticePill() { UseAutoPill(*this, kPracticePill); }
void Tqe_Role::AutoUsePracticePill2() { UseAutoPill(*this, kInnerPracticePill); }

}  // namespace xv
