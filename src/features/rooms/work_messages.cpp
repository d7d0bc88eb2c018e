/*
 * Decodes the server's messages about gathering, farming, resting and tool wear, and applies them
 * to the role, the work areas and the notice line. Each handler reads its fields in wire order
 * through a BodyCursor, fetches the role and the work object afresh, and passes over the steps
 * that need one that is absent. The cursor, the rest effect and automatic work are reached only
 * through links that may be unset. The handlers share state through the role's WorkStep and the
 * work object's LastWorkKind, which selects the text for a failed result. RegisterWorkHandlers
 * ties each handler to its message number.
 */
#include "features/rooms/work_messages.h"

#include <algorithm>
#include <array>
#include <string>

#include "client/server_message_table.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "features/rooms/vex_work.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

// Bytes per record: 1+1+4 for a spot, 1+1 for a plot stage, 1+2+1 for a plot. The loops compare
// them with the bytes left, so a cut-off record at the end is not applied.
constexpr std::size_t kSpotRecord = 6, kPlotStageRecord = 2, kPlotRecord = 4;
// The list's plot number is passed on as one byte, and stopping at 255 keeps it from wrapping to
// 0.
constexpr int kPlotListRoom = 255;
constexpr std::uint16_t kKeepsActionTool = 45005;

void WorkMessageNote(std::string_view text) {
  if (const auto& link = WorkLinkSet().note) return link(text);
  AddStageNote(text, 0);
}

// A role link that is set has the last word even when it answers null; Role() serves only when the
// link is unset.
Tqe_Role* MessageRole() {
  const WorkLinks& links = WorkLinkSet();
  return links.role ? links.role() : Role();
}

Bytes NameOf(std::uint16_t id) { return ItemRecord(id).name.Text(); }

// The item record's second short text: a length byte and up to 64 characters after the name.
Bytes SecondTextOf(std::uint16_t id) {
  const ItemData& record = ItemRecord(id);
  // The length byte is capped to the room behind it, so a larger value cannot read past the field.
  const std::size_t length = std::min<std::size_t>(record.notRead65[0], sizeof(record.notRead65) - 1);
  return Bytes(reinterpret_cast<const char*>(record.notRead65) + 1, length);
}

// Calling an empty std::function throws, so an unset link is passed over here.
void Call(const std::function<void()>& f) {
  if (f) f();
}

// Both ends of a range count: 11180 and 11184 match, 11185 does not.
bool IgnoredGatherItem(std::uint16_t id) {
  constexpr std::array<std::pair<int, int>, 6> kIgnored{
      {{11180, 11184}, {12181, 12185}, {13105, 13109}, {14095, 14099}, {15119, 15123}, {18120, 18124}}};
  return std::any_of(kIgnored.begin(), kIgnored.end(), [id](const auto& r) { return id >= r.first && id <= r.second; });
}

bool IsAdvancedTool(std::uint16_t id) {
  for (const int t : {45204, 45211, 45251, 45259, 45266, 45302, 45311, 45318, 45354})
    if (id == t) return true;
  return false;
}

}  // namespace

WorkMessageLinks& WorkMessageLinkSet() {
  static WorkMessageLinks links;
  return links;
}

void HandleWorkItem(std::string_view body) {
  BodyCursor in(body);
  // Declarators separated by commas are evaluated left to right, so the reads keep the wire order.
  // As arguments of one function call they would have no fixed order.
  const std::uint16_t id = in.Word(), value = in.Word();
  const std::uint8_t sub = in.Byte();
  if (Tqe_Role* role = MessageRole()) role->AddItem({id, value, sub}, ItemState::Ready);
  WorkMessageNote(Bytes("获得打工物品"_gbk) + SecondTextOf(id));
}

void HandleRest(std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t phase = in.Byte(), result = in.Byte();
  const WorkMessageLinks& links = WorkMessageLinkSet();
  // Phase 1 answers the start of a rest and phase 2 its end; result 2 means failure in both. A
  // failed start calls only finishEffect, because beginRest has not run.
  if (phase == 1) {
    if (result == 2) {
      WorkMessageNote("休息失败"_gbk);
      return Call(links.finishEffect);
    }
    WorkMessageNote("过夜休息..."_gbk);
    return Call(links.beginRest);
  }
  if (phase != 2) return;
  Tqe_Role* role = MessageRole();
  // Money is taken before the result is checked, so a failed rest updates it too. With fewer than
  // four bytes left it becomes 0.
  if (role != nullptr) role->Money = in.Remaining() >= 4 ? in.DWord() : 0;
  if (result == 2) {
    WorkMessageNote("休息失败"_gbk);
    Call(links.endRest);
    return Call(links.finishEffect);
  }
  // The message carries no values for these, so the four pools are filled from the role's own
  // maxima.
  if (role != nullptr) {
    role->SetAttribute(52, 100);
    role->SetAttribute(54, 100);
    role->Jing = role->MaxJing;
    role->Qi = role->MaxQi;
    role->Shen = role->MaxShen;
    role->InnerForce = role->MaxInnerForce;
  }
  Call(links.endRest);
  WorkMessageNote("结束休息,你感到精神饱满."_gbk);
  Call(links.finishEffect);
}

void HandleGatherResult(std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t id = in.Word();
  const std::uint8_t count = in.Byte(), skill = in.Byte(), level = in.Byte();
  const std::uint32_t experience = in.DWord();
  // Leaves before anything is recorded, noted or restarted, whatever the count.
  if (IgnoredGatherItem(id)) return;
  TVex_Work* work = WorkAreas();
  const WorkMessageLinks& links = WorkMessageLinkSet();
  if (count != 0) {
    WorkMessageNote(CutOnCharacter(Bytes("得到 "_gbk) + NameOf(id), 69));
    if (work != nullptr) work->RecordWorkResult(id, count, skill, level, experience);
    if (links.cursorKind && links.cursorKind() == 0) Call(links.refreshToolHotKey);
    const Tqe_Role* role = MessageRole();
    if (links.autoWorkMode && links.autoWorkMode() == 1 && role != nullptr && role->WorkStep == 0 && links.startAutoWork)
      links.startAutoWork(1);
    return;
  }
  // Count 0 is a failure, and the message does not name the work, so the text follows the kind
  // last begun. Without a work object the kind is 0 and takes the default branch.
  switch (work != nullptr ? work->LastWorkKind : 0) {
    case 1: WorkMessageNote("好硬的木头,手都长水泡了..."_gbk); break;
    case 2: WorkMessageNote("鱼都不吃饵,等到快睡着..."_gbk); break;
    case 3: WorkMessageNote("好难挖,手都长水泡了..."_gbk); break;
    case 4:
      // Kind 4 covers both collecting seeds and sowing, told apart by the cursor's work mode. Only
      // a sowing failure goes on with automatic work.
      if (links.cursorWorkMode && links.cursorWorkMode() == 4) {
        WorkMessageNote("采集种子失败"_gbk);
      } else {
        WorkMessageNote("耕种失败"_gbk);
        if (id == 44201) {
          if (links.continueAutoWork) links.continueAutoWork(true);
        } else if (links.startAutoWork) {
          links.startAutoWork(1);
        }
      }
      break;
    default:
      WorkMessageNote("工作失败"_gbk);
      Call(links.synthesisFailed);
      break;
  }
  // A failure is recorded with item 0 and count 0, so the skill, level and experience sent with it
  // still arrive.
  if (work != nullptr) work->RecordWorkResult(0, 0, skill, level, experience);
}

void HandleSpotStates(std::string_view body) {
  BodyCursor in(body);
  const WorkMessageLinks& links = WorkMessageLinkSet();
  while (in.Remaining() >= kSpotRecord) {
    const std::uint8_t type = in.Byte(), area = in.Byte();
    // The spot keeps 16 bits of the amount.
    const std::uint32_t amount = in.DWord() & 0xFFFF;
    TVex_Work* work = WorkAreas();
    if (work != nullptr) work->SetSpotState(type, area, amount);
    // The masked amount decides: 65537 becomes 1 and the loop goes on to the next record, while 0
    // ends the work in progress. Automatic work is told only after the cursor, the step and the
    // work are cleared.
    if (amount != 0) continue;
    if (links.setCursorKind) links.setCursorKind(0);
    if (Tqe_Role* role = MessageRole()) role->WorkStep = 0;
    if (work != nullptr) work->StopWork();
    if (links.autoWorkMode && links.autoWorkMode() != 0 && links.continueAutoWork) links.continueAutoWork(false);
    Call(links.refreshToolHotKey);
  }
}

void HandleSowing(std::string_view body) {
  BodyCursor in(body);
  const std::uint32_t owner = in.DWord();
  const std::uint8_t plot = in.Byte();
  const std::uint16_t seed = in.Word();
  const std::uint8_t result = in.Byte();
  TVex_Work* work = WorkAreas();
  if (result == 1) {
    if (work != nullptr) work->SowPlot(static_cast<std::int32_t>(owner), plot, seed);
    const Tqe_Role* role = MessageRole();
    // Everyone's sowing changes the plots, but only the player's own brings the notice and the
    // next automatic step.
    if (role != nullptr && owner == role->OwnId) {
      if (const auto& start = WorkMessageLinkSet().startAutoWork) start(2);
      WorkMessageNote(CutOnCharacter(Bytes("种下"_gbk) + NameOf(seed), 68));
    }
  } else if (result == 3) {
    if (work != nullptr) work->StartPlotGrowth(static_cast<std::int32_t>(owner), plot);
  } else {
    WorkMessageNote("播种失败!"_gbk);
  }
}

void HandlePlotStages(std::string_view body) {
  BodyCursor in(body);
  while (in.Remaining() >= kPlotStageRecord) {
    const std::uint8_t plot = in.Byte(), stage = in.Byte();
    if (TVex_Work* work = WorkAreas()) work->SetPlotStage(plot, stage);
  }
}

void HandlePlotList(std::string_view body) {
  BodyCursor in(body);
  // Records carry no plot number; their position gives it, starting at 1. A body of 12 bytes sets
  // plots 1, 2 and 3.
  for (int plot = 1; plot <= kPlotListRoom && in.Remaining() >= kPlotRecord; ++plot) {
    const std::uint8_t stage = in.Byte();
    const std::uint16_t seed = in.Word();
    const std::uint8_t time = in.Byte();
    if (TVex_Work* work = WorkAreas()) work->SetPlot(static_cast<std::uint8_t>(plot), stage, time, seed);
  }
}

// Each group is a type, a count and that many pairs of area and state. The bytes 1, 2, 5, 1, 6, 0
// set tree area 5 to 1 and tree area 6 to 0. Unlike in HandleSpotStates, a state of 0 does not
// stop the work.
void HandleSpotGroups(std::string_view body) {
  BodyCursor in(body);
  while (in.Remaining() >= 2) {
    const std::uint8_t type = in.Byte(), count = in.Byte();
    for (std::uint8_t i = 0; i < count; ++i) {
      const std::uint8_t area = in.Byte(), state = in.Byte();
      if (TVex_Work* work = WorkAreas()) work->SetSpotState(type, area, state);
    }
  }
}

void HandleToolWear(std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t id = in.Word(), value = in.Word();
  const std::uint8_t oldSub = in.Byte(), newSub = in.Byte();
  Tqe_Role* role = MessageRole();
  const WorkMessageLinks& links = WorkMessageLinkSet();
  if (role == nullptr) return;
  // The sub byte is part of the item's key, so a worn tool is found by its old value and given the
  // new one, among the items and on the hot keys alike. A new value of 0 means the tool is used
  // up.
  if (newSub != 0) {
    role->ApplyToolWear(id, value, newSub, oldSub);
    role->ApplyHotKeyWear(id, value, newSub, oldSub);
    return;
  }
  // 255 stands for no held slot, also when the link is unset.
  const std::uint8_t held = links.cursorHeldSlot ? links.cursorHeldSlot() : 255;
  if (id == 48036) {
    role->RemoveItem({id, value, oldSub}, held == 255 ? ItemState::Ready : ItemState::OnHotKeys);
    Call(links.cancelCursorAction);
    return;
  }
  WorkMessageNote(CutOnCharacter(NameOf(id) + Bytes(" 坏掉了!"_gbk), 72));
  const ItemKey key{id, value, oldSub};
  // The places are tried in turn and the first success ends the search, so no more than one copy
  // is removed.
  if (!role->RemoveItem(key, ItemState::OnCursor) && !role->RemoveItem(key, ItemState::Ready))
    role->RemoveItem(key, ItemState::OnHotKeys);
  role->WorkStep = 0;
  const bool cursorAuto = links.cursorAutoWork && links.cursorAutoWork();
  // Of the category-'#' tools only item 45005 leaves the cursor's action running.
  if (ItemRecord(id).kind == '#' && id != kKeepsActionTool && !cursorAuto) Call(links.cancelCursorAction);
  const auto resetTarget = [&] {
    if (TVex_Work* work = WorkAreas()) work->ResetWorkTimer();
    if (links.setCursorKind) links.setCursorKind(0);
    if (const auto& renderer = WorkLinkSet().setRendererWorking) renderer(false);
    role->WorkStep = 0;
  };
  if (IsAdvancedTool(id)) {
    // A replacement tool carries the work on; without one the target is reset before the idle link
    // is called.
    const std::optional<std::uint16_t> next = links.findNextTool ? links.findNextTool(id) : std::nullopt;
    if (next) {
      if (links.restartAdvancedWork) links.restartAdvancedWork(*next);
      return;
    }
    resetTarget();
    Call(links.advancedWorkIdle);
    return;
  }
  if (cursorAuto) {
    if (!(links.repeatGathering && links.repeatGathering())) Call(links.stopCursorAutoWork);
    return;
  }
  // An unset link or a false answer means no automatic work took over, so the work state is
  // cleared.
  if (!(links.startAutoWork && links.startAutoWork(2))) resetTarget();
}

Bytes FormatLifeSkillLabel(std::string_view record) {
  BodyCursor in(record);
  const std::uint8_t kind = in.Byte(), profession = in.Byte();
  const std::uint16_t level = in.Word();
  const std::uint32_t experience = in.DWord();
  static constexpr std::array<std::string_view, 3> kMarks{"(日)"_gbk, "(月)"_gbk, "(星)"_gbk};
  static constexpr std::array<std::string_view, 11> kProfessions{
      "_伐木"_gbk, "_木匠"_gbk, "_织布"_gbk, "_裁缝"_gbk, "_猎人"_gbk, "_采矿"_gbk,
      "_打铁"_gbk, "_铸剑"_gbk, "_农夫"_gbk, "_捕鱼"_gbk, "_厨师"_gbk};
  Bytes text;
  if (kind >= 1 && kind <= 3) text += kMarks[kind - 1u];
  if (profession >= 1 && profession <= 11) text += kProfessions[profession - 1u];
  // With both numbers out of range the label stays empty, and no level is shown.
  if (text.empty()) return text;
  // At level 1 the span is 10 * 5 * 5 = 250, so 100 experience shows as 1/40%. Adding 4 keeps the
  // divisor above zero at level 0, where it is 160. Starting from 10ull makes the product 64-bit,
  // which high levels need.
  const std::uint64_t span = 10ull * (level + 4u) * (level + 4u);
  const std::uint64_t percent = static_cast<std::uint64_t>(experience) * 100 / span;
  return text + Bytes(" 等级:"_gbk) + std::to_string(level) + "/" + std::to_string(percent) + "%";
}

void RegisterWorkHandlers() {
  // Adapts a handler that takes only the body to the table's signature, dropping the stage
  // argument.
  const auto body = [](void (*handler)(std::string_view)) {
    return [handler](Tqe_StageCtrl&, std::string_view b) { handler(b); };
  };
  RegisterServerMessageHandler(71, body(HandleWorkItem));
  RegisterServerMessageHandler(95, body(HandleRest));
  RegisterServerMessageHandler(100, body(HandleGatherResult));
  RegisterServerMessageHandler(101, body(HandleSpotStates));
  RegisterServerMessageHandler(102, body(HandleSowing));
  RegisterServerMessageHandler(103, body(HandlePlotStages));
  RegisterServerMessageHandler(105, body(HandleToolWear));
  RegisterServerMessageHandler(108, body(HandlePlotList));
  RegisterServerMessageHandler(109, body(HandleSpotGroups));
}

}  // namespace xv
