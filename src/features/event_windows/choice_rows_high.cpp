// Rows and picks of choice-list kinds 18 to 46.
#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/event_windows/choice_lists.h"
#include "features/event_windows/choice_rows.h"
#include "messages/activity_message.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/qe_editor.h"
#include "ui/weak_handle.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {

using namespace xv::literals;

namespace choice_rows {
namespace {

constexpr std::size_t kMaterialRoom = 600;
constexpr std::size_t kCountedNameWidth = 18;
constexpr std::size_t kRecordNameWidth = 26;
constexpr std::size_t kTeamNameField = 16;
constexpr std::uint16_t kFirstCrystal = 44076, kLastCrystal = 44086;
constexpr std::size_t kCrystalIdDigits = 5;
constexpr std::int32_t kPromptDigits = 3, kPromptDefaultDigits = 16;
constexpr std::array<std::string_view, 3> kStorageBoxNames = {"小型置物箱"_gbk, "大型置物箱"_gbk, "特大型置物箱"_gbk};
constexpr std::array<std::uint16_t, 10> kDealItems = {37269, 37270, 37271, 37272, 37273,
                                                      37274, 37275, 37276, 37510, 37511};
constexpr std::size_t kDealPositions = 18;
constexpr int kDealSwaps = 10;

void LimitPrompt(std::int32_t digits) {
  if (Tqe_TextInputForm* prompt = TextInputForm(); prompt != nullptr && prompt->PlainEditor != nullptr)
    prompt->PlainEditor->SetMaxLength(digits);
}

bool IsMaterial(std::uint16_t id) { return (id >= 41051 && id <= 41232) || (id >= 63601 && id <= 64000); }
bool IsCrystal(std::uint16_t id) { return id >= kFirstCrystal && id <= kLastCrystal; }

std::uint32_t DealRandom(std::uint32_t n) {
  if (Tqe_SceneCtrl* scene = SceneCtrl()) return scene->Random(n);
  static std::minstd_rand engine;
  return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(engine);
}

// Each distinct id of the item list that `wanted` takes, in order of first appearance, with its
// free count: the counted rows of the material and crystal lists.
void CountedItemRows(TOds_Form& form, int list, bool (*wanted)(std::uint16_t)) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  const RoleItemList& items = role->ItemList(list);
  std::vector<std::uint16_t> seen;
  for (std::int32_t i = 0; i < items.Length && i < RoleItemList::kRoom && seen.size() < kMaterialRoom; ++i) {
    const std::uint16_t id = items.Entries[static_cast<std::size_t>(i)].ItemId;
    if (!wanted(id) || std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
    seen.push_back(id);
    const std::int32_t count = role->CountFreeItem(id);
    const Bytes name = ItemName(id);
    form.AddLine(PadRight(name, kCountedNameWidth) + "   X" + std::to_string(count));
    form.ValueTexts.push_back(name);
    form.Values1.push_back(id);
    form.Values2.push_back(count);
  }
}

void ConfirmStoredMaterial(TOds_Form& form, std::int32_t row, bool ok, std::int32_t amount) {
  LimitPrompt(kPromptDefaultDigits);
  if (!ok || !HasRow(form, row, 2)) return;
  const auto at = static_cast<std::size_t>(row - 1);
  if (amount < 1 || amount > form.Values2[at]) {
    Notice("请输入正确数字"_gbk);
    return;
  }
  Send(Request{0x31, 0x6A, 0x00}.Word(form.Values1[at]).Word(amount));
  form.ClearLines();
}

void ConfirmCrystalToStrike(TOds_Form& form, std::int32_t tag) {
  if (!HasRow(form, tag + 1, 1)) return;
  UseThirdListItem(form.Context);
  Send(Request{0x31, 0x7D}.Word(form.Values1[static_cast<std::size_t>(tag)]));
  form.ClearLines();
}

void ConfirmCrystalForTool(TOds_Form& form, std::int32_t tag) {
  if (!HasRow(form, tag + 1, 1)) return;
  const std::string data = std::to_string(form.Values1[static_cast<std::size_t>(tag)]) + std::to_string(form.Context);
  try {
    OpenChoiceList(29, data);
  } catch (const RangeError&) {
  }
}

void ConfirmStrikeTool(TOds_Form& form, std::int32_t tag) {
  if (!HasRow(form, tag + 1, 1)) return;
  const std::string stored = std::to_string(form.Context);
  // Five digits of crystal id, then the hammer's position; without a position nothing goes out.
  if (stored.size() <= kCrystalIdDigits) return;
  const std::int32_t crystal = DecimalOf(std::string_view(stored).substr(0, kCrystalIdDigits));
  const std::int32_t position = DecimalOf(std::string_view(stored).substr(kCrystalIdDigits));
  UseThirdListItem(position);
  Send(Request{0x31, 0x7E}.Word(crystal).Word(form.Values1[static_cast<std::size_t>(tag)]));
  form.ClearLines();
}

void AskAboutRowName(TOds_Form& form, std::int32_t row, std::int32_t tag, Confirmation confirm) {
  if (!HasRow(form, row, 1) || static_cast<std::size_t>(row) > form.ValueTexts.size()) return;
  Ask(form, Bytes("确定选择"_gbk) + Quoted(form.ValueTexts[static_cast<std::size_t>(row - 1)]) + Bytes("？"_gbk), tag, confirm);
}

}  // namespace

void ItemRecordRows(TOds_Form& form, std::string_view data) {
  for (std::size_t at = 0; at + 4 <= data.size(); at += 4) {
    const auto id = static_cast<std::uint16_t>(static_cast<std::uint8_t>(data[at]) | static_cast<std::uint8_t>(data[at + 1]) << 8);
    const auto used = static_cast<std::uint8_t>(data[at + 2]), allowed = static_cast<std::uint8_t>(data[at + 3]);
    form.AddLine("  " + PadRight(ItemName(id), kRecordNameWidth) + std::to_string(used) +
                 (allowed == 0 ? std::string("/N") : "/" + std::to_string(allowed)));
  }
}

void TeamMemberRows(TOds_Form& form, std::string_view data) {
  for (std::size_t at = 0; at < data.size(); at += kTeamNameField) form.AddLine(data.substr(at, kTeamNameField));
}

void StoredMaterialRows(TOds_Form& form, std::string_view) { CountedItemRows(form, 3, IsMaterial); }

void MaterialBoxRows(TOds_Form& form, std::string_view) {
  form.AddLine("1.存入"_gbk);
  form.AddLine("2.领取"_gbk);
}

void StorageBoxRows(TOds_Form& form, std::string_view) {
  if (form.Context < 0 || form.Context >= static_cast<std::int32_t>(kStorageBoxNames.size()))
    throw RangeError("choice list 25: not a storage box");
  form.Header1 = Bytes(kStorageBoxNames[static_cast<std::size_t>(form.Context)]);
  form.AddLine("1.领取"_gbk);
  form.AddLine("2.存入"_gbk);
  form.AddLine("3.离开"_gbk);
}

void CrystalRows(TOds_Form& form, std::string_view) { CountedItemRows(form, 4, IsCrystal); }

void StrikeToolRows(TOds_Form& form, std::string_view) {
  for (std::uint16_t id = kFirstCrystal; id <= kLastCrystal; ++id) {
    const Bytes name = ItemName(id);
    form.AddLine(PadRight(name, kCountedNameWidth));
    form.ValueTexts.push_back(name);
    form.Values1.push_back(id);
  }
}

Bytes DealtItemsBody(const std::function<std::uint32_t(std::uint32_t)>& random) {
  std::array<std::uint8_t, kDealPositions> positions{};
  for (std::size_t i = 0; i < positions.size(); ++i)
    positions[i] = static_cast<std::uint8_t>(i < kDealItems.size() ? i + 1 : random(kDealItems.size()) + 1);
  for (int i = 0; i < kDealSwaps; ++i) {
    const std::uint32_t a = random(kDealPositions), b = random(kDealPositions);
    if (a < kDealPositions && b < kDealPositions) std::swap(positions[a], positions[b]);
  }
  Bytes body = "s";
  for (const std::uint8_t number : positions) {
    const std::size_t item = number >= 1 && number <= kDealItems.size() ? number - 1u : 0u;
    body += "\x01" + PackWord(kDealItems[item]) + "\x01";
  }
  return body;
}

void DealtItems(std::string_view) { RecvActivityMessage(DealtItemsBody(DealRandom)); }

}  // namespace choice_rows

using namespace choice_rows;

void StoreMaterialChosen(TOds_Form& form, std::int32_t row) {
  if (!HasRow(form, row, 2) || static_cast<std::size_t>(row) > form.ValueTexts.size()) return;
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr) return;
  const auto at = static_cast<std::size_t>(row - 1);
  LimitPrompt(kPromptDigits);
  prompt->AskNumber(Bytes("确定选择"_gbk) + Quoted(form.ValueTexts[at]) + Bytes("？"_gbk) + Bytes("  请输入数量 1.."_gbk) +
                        std::to_string(form.Values2[at]),
                    0, BoundTo(&form, [row](TOds_Form& f, bool ok, std::int32_t amount) { ConfirmStoredMaterial(f, row, ok, amount); }));
}

void MaterialBoxMenuChosen(TOds_Form&, std::int32_t row) {
  if (row == 1) {
    OpenChoiceList(21, {});
  } else if (row == 2) {
    Send(Request{0x31, 0x69});
  }
}

void StorageBoxMenuChosen(TOds_Form& form, std::int32_t row) {
  if (row == 1) {
    Send(Request{0x31, 0x7A}.Byte(form.Context));
  } else if (row == 2) {
    if (const auto& open = ChoiceListPortSet().openPorterStorage) open();
  }
}

void PickAwardItem(TOds_Form& form, std::int32_t row) {
  constexpr std::array<std::uint16_t, 2> kAwards = {58591, 58592};
  if (row < 1 || row > static_cast<std::int32_t>(kAwards.size())) return;
  Ask(form, Bytes("确定选择"_gbk) + Quoted(ItemName(kAwards[static_cast<std::size_t>(row - 1)])), row + 30,
      [](TOds_Form&, std::int32_t tag) {
        if (tag < 31 || tag > 32) return;
        Send(Request{0x31, 0x32, 0x01});
        Send(Request{0x31, 0x34}.Byte(tag - 30));
      });
}

void PickCrystalToStrike(TOds_Form& form, std::int32_t row) { AskAboutRowName(form, row, row - 1, ConfirmCrystalToStrike); }
void PickCrystalForTool(TOds_Form& form, std::int32_t row) { AskAboutRowName(form, row, row - 1, ConfirmCrystalForTool); }
void PickStrikeTool(TOds_Form& form, std::int32_t row) { AskAboutRowName(form, row, row - 1, ConfirmStrikeTool); }

}  // namespace xv
