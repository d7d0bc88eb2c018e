// The synthesis page: repeated hall synthesis at the pace of edt1, its counts fed by the
// server's answers, and donations of materials and money to the own organisation.
#include <algorithm>
#include <string>

#include "assistant/assistant_ports.h"
#include "assistant/plug_in.h"
#include "client/msg_sender.h"
#include "core/code_convert.h"
#include "core/gbk_text.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kSynthesisMinPace = 1000;
// These ids fill positions 0 to 10 of the product list, so they can be selected there, but
// SynthesisTick passes over them.
constexpr std::uint16_t kFirstUnmadeProduct = 49053, kLastUnmadeProduct = 49063;
constexpr int kSynthesisKind = 3;
// Ranks count downwards, a smaller number being the higher seat. A character without a seat counts
// as 5, so a recipe of rank 5 is open to it and ranks 1 to 4 are refused.
constexpr std::int32_t kNoSeatRank = 5;

// Indexed by the selection of cbb2, so the order here must match the order of that list.
const std::array<std::uint16_t, 4> kSynthesisMaterials = {37155, 37152, 37154, 37153};

}  // namespace

// The list joins four id runs, and each branch subtracts the position where its run starts.
// Position 24 gives 49009 + 13 = 49022, 25 gives 49025 and 33 gives 49070.
std::uint16_t SynthesisProductAt(int position) {
  if (position < 0) return 0;
  if (position < 11) return static_cast<std::uint16_t>(49053 + position);
  if (position < 25) return static_cast<std::uint16_t>(49009 + position - 11);
  if (position < 27) return static_cast<std::uint16_t>(49025 + position - 25);
  if (position < kSynthesisProducts) return static_cast<std::uint16_t>(49064 + position - 27);
  return 0;
}

namespace {

Tqe_MsgSender* SynthesisSender() {
  const AssistantPorts& ports = AssistantPortSet();
  return ports.sender ? ports.sender() : nullptr;
}

void SynthesisNote(std::string_view text) {
  const AssistantPorts& ports = AssistantPortSet();
  if (ports.addNote) ports.addNote(text, 0);  // the game window's notice line: the game's own text
}

}  // namespace

void TForm3::SynthesisTick() {
  // The minimum keeps the watch at 1000 or slower even when the field is empty or holds less; the
  // check below then sends nothing for such a field.
  const std::int32_t pace = std::max(window_.Number("edt1"), kSynthesisMinPace);
  if (!synthesisWatch_.Passed(static_cast<std::uint32_t>(pace))) return;
  // Restarted before the checks, so a tick that sends nothing also uses up its period, and a
  // freshly ticked box may wait up to one full pace.
  synthesisWatch_.Start();
  if (!window_.IsChecked("chk1") || window_.IsEmpty("edt1") || window_.Number("edt1") < kSynthesisMinPace) return;
  const std::uint16_t id = SynthesisProductAt(window_.Selection("cbb1"));
  if (id == 0 || (id >= kFirstUnmadeProduct && id <= kLastUnmadeProduct)) return;
  // Set before the call because SynthesizeOnce reads it, and because the success and failure
  // counts ignore answers while it is 0.
  SynthItem = id;
  SynthesizeOnce();
}

void TForm3::SynthesizeOnce() {
  if (SynthItem == 0) {
    window_.SetChecked("chk1", false);
    return;
  }
  const AssistantPorts& ports = AssistantPortSet();
  const std::optional<AssistantRecipe> recipe =
      ports.recipeOf ? ports.recipeOf(static_cast<std::uint16_t>(SynthItem)) : std::nullopt;
  if (!recipe || recipe->number == 0) {
    // No request can be built without a recipe: the synthesis stops and says why.
    SynthesisNote("此物品没有合成配方"_gbk);
    window_.SetChecked("chk1", false);
    return;
  }
  // Rank 0 means the recipe asks for no seat. For a recipe of rank 3, an own rank of 4 is refused
  // and 2 passes. A refusal leaves chk1 set, so the next period tries again.
  if (recipe->rank != 0) {
    const std::int32_t own = ports.ownOrgRank ? ports.ownOrgRank() : -1;
    const std::int32_t effective = own == -1 ? kNoSeatRank : own;
    if (recipe->rank < effective) {
      SynthesisNote("组织位阶不够"_gbk);
      return;
    }
  }
  // The request carries the recipe's number, not the product's item id.
  if (Tqe_MsgSender* sender = SynthesisSender()) sender->SendAutoSynthesis(kSynthesisKind, recipe->number);
}

void TForm3::cbb1Change() {
  window_.SetChecked("chk1", false);
  window_.SetCaption("lbl10", ToDisplayText("成功：0"_gbk), kAssistantBlack);
  window_.SetCaption("lbl11", ToDisplayText("失败：0"_gbk), kAssistantBlack);
  SynthSuccessCount = 0;
  SynthFailCount = 0;
}

void TForm3::CountSynthesisSuccess() {
  if (SynthItem == 0) return;
  ++SynthSuccessCount;
  window_.SetCaption("lbl10", ToDisplayText(Bytes("成功："_gbk) + std::to_string(SynthSuccessCount)), kAssistantBlack);
}

void TForm3::CountSynthesisFailure() {
  if (SynthItem == 0) return;
  ++SynthFailCount;
  window_.SetCaption("lbl11", ToDisplayText(Bytes("失败："_gbk) + std::to_string(SynthFailCount)), kAssistantBlack);
}

// Only the box is cleared. SynthItem keeps its value, so the answer to a request already sent is
// still counted.
void TForm3::StopSynthesis() {
  if (SynthItem != 0) window_.SetChecked("chk1", false);
}

std::uint16_t TForm3::MaterialOfList() const {
  const int at = window_.Selection("cbb2");
  return at >= 0 && at < static_cast<int>(kSynthesisMaterials.size()) ? kSynthesisMaterials[static_cast<std::size_t>(at)]
                                                                         : 0;
}

void TForm3::ShowMaterialCount() {
  const std::uint16_t id = MaterialOfList();
  const AssistantPorts& ports = AssistantPortSet();
  // With nothing selected the id is 0 and the label keeps its last text.
  if (id > 0) ShowItemCount("lbl12", ports.countItem ? ports.countItem(id) : 0);
}

void TForm3::btn1Click() {
  if (window_.IsEmpty("Edit16") || window_.Number("Edit16") == 0) return;
  const std::uint16_t id = MaterialOfList();
  const AssistantPorts& ports = AssistantPortSet();
  std::int32_t held = id > 0 && ports.countItem ? ports.countItem(id) : 0;
  if (held <= 0) return;
  // Fixed before the loop, since each donation lowers held. With 10 asked and 3 held, three are
  // used; a negative number runs no loop.
  const std::int32_t n = std::min(window_.Number("Edit16"), held);
  for (std::int32_t i = 0; i < n; ++i) DonateOneMaterial(id, held);
}

// Uses up one unit per call. The caller's count is lowered here and shown at once, without asking
// for the item count again.
void TForm3::DonateOneMaterial(std::uint16_t itemId, std::int32_t& remaining) {
  const AssistantPorts& ports = AssistantPortSet();
  if (itemId > 0 && remaining > 0) {
    if (ports.useItemById) ports.useItemById(1, itemId);
    --remaining;
  }
  ShowItemCount("lbl12", remaining);
}

void TForm3::btn2Click() {
  if (window_.IsEmpty("edt2")) return;
  // A negative amount is raised to 0 before the cast, because -1 would otherwise turn into
  // 4294967295.
  if (Tqe_MsgSender* sender = SynthesisSender())
    sender->SendOrgDonate(static_cast<std::uint32_t>(std::max(window_.Number("edt2"), 0)));
}

void TForm3::btn3Click() {
  if (window_.IsEmpty("edt2")) return;
  if (Tqe_MsgSender* sender = SynthesisSender())
    sender->SendOrgWithdraw(static_cast<std::uint32_t>(std::max(window_.Number("edt2"), 0)));
}

}  // namespace xv
