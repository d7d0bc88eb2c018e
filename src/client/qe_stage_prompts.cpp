// The answers of the server-message handlers' questions and prompts, and the small routines those
// handlers share: item removals and the harbours' landing points.
#include <random>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/reserved_sect_names.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/name_chars.h"
#include "core/qe_util.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr int kShipInviteAnswer = 14;
constexpr int kJointArtAnswer = 6;
constexpr int kJointArtEnded = 10;
constexpr int kJointArtBattleKind = 3;
constexpr std::uint32_t kJointArtBattleNumber = 11002;
// An exclusive bound: the numbers drawn run from 0 to 99998.
constexpr std::uint32_t kJointArtTargetBound = 99999;
constexpr int kRenameSubCode = 18;
constexpr int kSectFoundingSubCode = 1;
constexpr int kSupportFoundingSubCode = 32;
constexpr int kChildNameSubCode = 23;
// Counted in bytes. A Chinese character takes two in GBK, so 16 bytes hold eight of them and the 8
// of a sect name hold four.
constexpr std::size_t kPromptNameBytes = 16;
constexpr std::size_t kSectNameBytes = 8;

constexpr std::string_view kRenamePrompt = "您的姓名跟其他的玩家重复，必须更名"_gbk;
constexpr std::string_view kSectNamePrompt = "请输入要创立门派的名字"_gbk;
constexpr std::string_view kChildNamePrompt = "请为小孩取名"_gbk;
constexpr std::string_view kSystemName = "系统"_gbk;

struct ItemIdRange {
  std::uint16_t first;
  std::uint16_t last;
};
constexpr std::uint16_t kFirstSectItemId = 53818;
constexpr std::uint16_t kLastSectItemId = 53842;
// First and last both belong to the range: the first row covers three ids, 33550 to 33552.
constexpr ItemIdRange kEventItemRanges[] = {
    {33550, 33552}, {33620, 33622}, {33727, 33728}, {57901, 57950}, {58184, 58194},
};
constexpr std::uint8_t kEventKindPlaces = 211;
constexpr std::uint8_t kEventItemKind = 3;
constexpr std::uint8_t kEventKindOwnFaction = 1;

struct HarbourRow {
  std::int32_t mapNumber;
  std::int32_t x;
  std::int32_t y;
  std::int32_t sceneMap;  // 0: the map number itself
};
// Map 66 lands at 1318, 4869 in scene 9804. Map 9853 has 0 in the last column and so keeps 9853 as
// its scene.
constexpr HarbourRow kHarbours[] = {
    {66, 1318, 4869, 9804},     {9853, 422, 800, 0},         {9854, 422, 800, 0},
    {9855, 422, 800, 0},        {9856, 422, 800, 0},         {10100, 10089, 865, 9813},
    {10110, 3984, 4848, 9804},  {10200, 11084, 8944, 9812},  {10300, 11708, 4875, 9823},
    {10400, 10300, 1945, 9801},
};

// Bytes 0..32 off both ends.
std::string_view TrimPromptBlanks(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) text.remove_suffix(1);
  // The casts to unsigned char matter: as signed values, GBK bytes from 0x80 up would be negative,
  // pass the test for 32 or less and be trimmed away. The result is a view into the caller's text.
  return text;
}

// The id, then a single answer byte. The codes differ by message: the ship and joint art
// invitations use 1 and 2, the support of a founding uses 1 and 0.
Bytes IdWithAnswer(std::uint32_t id, std::uint8_t answer) { return PackDWord(id) + Bytes(1, static_cast<char>(answer)); }

void ShowPromptCancel(bool visible) {
  if (const auto& show = Services().showPromptCancel) show(visible);
}

void AskPrompt(std::string_view prompt, std::function<void(bool, std::string_view)> answer) {
  // Without the service no question appears and the answer callback is never run.
  if (const auto& ask = Services().askText) ask(prompt, std::move(answer));
}

int RemoveOwnReadyItems(std::uint16_t itemId, int count) {
  const auto& remove = Services().removeOwnReadyItems;
  return remove ? remove(itemId, count) : 0;
}

}  // namespace

void Tqe_StageCtrl::OnShipInviteAnswer(bool ok, std::uint32_t inviterId) {
  if (msgSender_) msgSender_->SendShipCommand(kShipInviteAnswer, IdWithAnswer(inviterId, ok ? 1 : 2));
}

// Accepting sends the battle start first, then sets the flag, then sends answer 1. Refusing sends
// answer 2 and the end command, then clears the pending partner. The local flag and partner steps
// run even without a sender.
void Tqe_StageCtrl::OnJointArtInviteAnswer(bool ok, std::uint32_t inviterId) {
  StageServices& services = Services();
  if (ok) {
    if (msgSender_) {
      std::uint32_t target = 0;
      if (RandomBelow) {
        // The remainder keeps the result in range even if the supplied source returns the bound
        // itself: 99999 becomes 0.
        target = RandomBelow(kJointArtTargetBound) % kJointArtTargetBound;
      } else {
        static std::mt19937 engine{std::random_device{}()};
        target = std::uniform_int_distribution<std::uint32_t>(0, kJointArtTargetBound - 1)(engine);
      }
      msgSender_->SendStartBattle(0, 1, 1, 0, 9, 1, kJointArtBattleKind, kJointArtBattleNumber, target, 0, 0);
    }
    if (services.setJointArtFlag) services.setJointArtFlag();
    if (msgSender_) msgSender_->SendCmd150(kJointArtAnswer, IdWithAnswer(inviterId, 1));
    return;
  }
  if (msgSender_) {
    msgSender_->SendCmd150(kJointArtAnswer, IdWithAnswer(inviterId, 2));
    msgSender_->SendCmd150(kJointArtEnded, {});
  }
  if (services.clearPendingPartner) services.clearPendingPartner();
}

void Tqe_StageCtrl::OnRenameEntered(bool ok, std::string_view text) {
  if (!ok) {
    ShowPromptCancel(true);
    return;
  }
  // Cut before the tests, so they see exactly the bytes that are sent, and cut between characters,
  // so no half GBK character is left at the end.
  const Bytes name = CutOnCharacter(text, kPromptNameBytes);
  // Trimmed for the comparison, so blanks around the system's name do not let it pass.
  if (IsPrintableText(name) && TrimPromptBlanks(name) != kSystemName && PassesNameTest(name) &&
      !ContainsDirtyWord(name)) {
    if (msgSender_) msgSender_->SendCmd148(kRenameSubCode, 0, name, 0);
    ShowPromptCancel(true);
    return;
  }
  AddStageNote("请输入正确玩家姓名"_gbk);
  // A refused name puts the same question again, until a name passes or the prompt is cancelled;
  // both of those bring the cancel button back.
  AskForcedRename();
}

void Tqe_StageCtrl::AskForcedRename() {
  AskPrompt(kRenamePrompt, [this](bool again, std::string_view t) { OnRenameEntered(again, t); });
  ShowPromptCancel(false);
}

void Tqe_StageCtrl::AskSectName() {
  // Lowered for this prompt alone; OnSectNameEntered sets it back to 16 first thing, whatever the
  // answer was.
  if (const auto& limit = Services().setPromptMaxLength) limit(static_cast<int>(kSectNameBytes));
  AskPrompt(kSectNamePrompt, [this](bool again, std::string_view t) { OnSectNameEntered(again, t); });
}

void Tqe_StageCtrl::AskChildName(std::uint16_t childId) {
  // Kept in a member because the prompt's answer brings only the button and the text;
  // OnChildNameEntered reads it from there. A second question overwrites it.
  ChildId = childId;
  AskPrompt(kChildNamePrompt, [this](bool again, std::string_view t) { OnChildNameEntered(again, t); });
  ShowPromptCancel(false);
}

void Tqe_StageCtrl::OnSupportFoundingAnswer(bool ok, std::uint32_t founderId) {
  if (msgSender_) msgSender_->SendFactionCommand(kSupportFoundingSubCode, IdWithAnswer(founderId, ok ? 1 : 0));
}

void Tqe_StageCtrl::OnMailAllSectAnswer(bool ok) {
  if (!ok) return;
  if (const auto& open = Services().openSectMailEditor) open();
}

// An empty or dirty name brings a note and the question again. A reserved or disallowed one brings
// only a note and ends the founding, and nothing is sent in any of these cases.
void Tqe_StageCtrl::OnSectNameEntered(bool ok, std::string_view text) {
  if (const auto& limit = Services().setPromptMaxLength) limit(static_cast<int>(kPromptNameBytes));
  if (!ok) return;
  const auto askAgain = [this] {
    AskPrompt(kSectNamePrompt, [this](bool again, std::string_view t) { OnSectNameEntered(again, t); });
  };
  if (text.empty()) {
    AddStageNote("门派名称不能空白"_gbk);
    askAgain();
    return;
  }
  if (ContainsDirtyWord(text)) {
    AddStageNote("请输入正确名称"_gbk);
    askAgain();
    return;
  }
  // Holds the name to eight bytes whatever length the prompt let through.
  const Bytes name = CutOnCharacter(text, kSectNameBytes);
  if (IsReservedSectName(TrimPromptBlanks(name)) || !IsNameAllowed(name)) {
    AddStageNote("请输入适用名称"_gbk);
    return;
  }
  if (msgSender_) msgSender_->SendFactionCommand(kSectFoundingSubCode, name);
}

void Tqe_StageCtrl::OnChildNameEntered(bool ok, std::string_view text) {
  if (!ok) {
    ShowPromptCancel(true);
    return;
  }
  if (!text.empty() && IsNameAllowed(text)) {
    // The child's id goes in front of the name, which is sent whole: no cut is made here.
    if (msgSender_) msgSender_->SendChildCommand(kChildNameSubCode, PackWord(ChildId) + Bytes(text));
    ShowPromptCancel(true);
    return;
  }
  AddStageNote("请输入适当的名字"_gbk);
  // Asks for the same child and hides the cancel button again.
  AskChildName(ChildId);
}

int Tqe_StageCtrl::DropItemRange53818() {
  int removed = 0;
  for (std::uint16_t id = kFirstSectItemId; id <= kLastSectItemId; ++id) removed = RemoveOwnReadyItems(id, 1);
  return removed;
}

void Tqe_StageCtrl::DropEventItems() {
  const StageServices& services = Services();
  if (services.compactOwnArtList) services.compactOwnArtList();
  for (const ItemIdRange& range : kEventItemRanges) {
    // Counted in 32 bits: a 16-bit counter would wrap to 0 after 65535 and never leave a range
    // ending there. The narrowing is done only for the calls.
    for (std::uint32_t id = range.first; id <= range.last; ++id) {
      const auto itemId = static_cast<std::uint16_t>(id);
      // Without the counting service every id counts as not held, so this loop removes nothing.
      const int held = services.ownItemCount ? services.ownItemCount(itemId) : 0;
      if (held >= 1) RemoveOwnReadyItems(itemId, held);
    }
  }
  if (services.removeOwnItemsOfKind) services.removeOwnItemsOfKind(kEventKindPlaces, kEventItemKind, kEventKindOwnFaction);
  // Comes after all the removals, so the values are worked out from what is left.
  if (services.recomputeOwnListValues) services.recomputeOwnListValues();
}

// For a map that is not in the table the three outputs stay as they were, so the caller must give
// them usable values first.
void HarbourPointOf(std::int32_t& x, std::int32_t& y, std::int32_t& sceneMap, std::int32_t mapNumber) {
  for (const HarbourRow& row : kHarbours) {
    if (row.mapNumber != mapNumber) continue;
    x = row.x;
    y = row.y;
    sceneMap = row.sceneMap != 0 ? row.sceneMap : mapNumber;
    return;
  }
}

}  // namespace xv
