// The automatic use of the two practice pills inside the training caves, from the hot-key row.
#include <string_view>

#include "client/msg_sender.h"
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

// The row as it stands; the turning of the hot-key pages in search of the pill comes with the
// control bar's page search.
void UseAutoPill(Tqe_Role& role, const AutoPill& pill) {
  for (int slot = 0; slot < Tqe_Role::kHotKeySlots; ++slot) {
    const HotKeyRecord& key = role.HotKeys[static_cast<std::size_t>(slot)];
    if (key.ItemId != pill.item) continue;
    if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
      stage->MsgSender()->SendUseItem(key.ItemId, key.Value, key.SubValue, 1);
    role.Pills.*pill.timer = {NowDateTime(), kPracticePillSeconds, 1};
    AddStageNote(pill.started);
    role.ClearHotKeySlot(slot);
    return;
  }
  role.Pills.*pill.autoUse = 0;
  AddStageNote(pill.stopped);
}

}  // namespace

void Tqe_Role::AutoUsePracticePill() { UseAutoPill(*this, kPracticePill); }
void Tqe_Role::AutoUsePracticePill2() { UseAutoPill(*this, kInnerPracticePill); }

}  // namespace xv
