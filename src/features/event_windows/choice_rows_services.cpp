// Rows and picks of the choice lists that reach the own character's travel, rebirth and
// pet and guardian state: the step art and its memory points (kinds 8, 9), the pet merchant's
// call scroll (kind 11), the rebirth treasure (kind 15) and the guardian lists (kinds 32 to 36).
#include <array>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/text_tables_games.h"
#include "features/event_windows/choice_lists.h"
#include "features/event_windows/choice_rows.h"
#include "messages/rule_checks.h"
#include "ui/weak_handle.h"
#include "windows/ny_face_off_form.h"
#include "windows/ny_pet_store_form.h"
#include "windows/server_list.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {

namespace choice_rows {
namespace {

// ---- kinds 8, 9 ----
// The movement art in use is the one in the lantern's movement slot (the eighth art slot, as the
// leap and the light-foot row read it); 1305 is the step art that remembers and travels.
constexpr std::uint16_t kStepArt = 1305;
// Zero-based index into the role's equipped arts, so 7 addresses the eighth slot.
constexpr std::size_t kMovementArtSlot = 7;
// The same number goes out as the force action for quick walking and is asked of the scene's ban
// check before the two memory rows.
constexpr std::int32_t kStepAction = 5;
// These row numbers double as the first byte of the kind 9 data: the row picked in the kind 8 list
// is written there and MemoryPointRows reads it back as the purpose.
constexpr std::int32_t kRememberRow = 2, kTravelRow = 3;
// One memory record is three 16-bit words, low byte first: map id, X, Y.
constexpr std::size_t kMemoryRecordBytes = 6;
// Bounds the slot a pick may name. The rows themselves come from the data, one per whole record,
// and are not cut to this number.
constexpr std::int32_t kMemorySlots = 10;
constexpr std::size_t kMemoryNameWidth = 14, kMemoryCoordinateWidth = 8;

struct MemoryMapName {
  std::uint16_t id;
  std::string_view name;
};
// Looked up before the scene's own names, so an id listed here shows this text whatever SceneName
// would return for it.
constexpr std::array<MemoryMapName, 13> kMemoryMapNames = {{
    {1000, "野外1"_gbk}, {2000, "野外2"_gbk}, {3000, "野外3"_gbk}, {4000, "野外4"_gbk},
    {5000, "京城外"_gbk}, {6000, "西域"_gbk}, {7000, "野外7"_gbk}, {8000, "扬州外"_gbk},
    {9000, "大漠"_gbk}, {9151, "东北"_gbk}, {9350, "西伯利亚"_gbk}, {9351, "云南"_gbk},
    {9352, "新疆"_gbk},
}};

// Both ends belong to the span, so a single map is written with the same number twice.
struct MapSpan {
  std::int32_t first, last;
};
// The maps from which the step art cannot travel to a memory point.
constexpr MapSpan kNoMemoryTravel[] = {
    {2, 2}, {65, 65}, {67, 69}, {74, 74}, {87, 87}, {96, 98}, {101, 108}, {111, 112}, {117, 119}, {121, 121},
    {123, 130}, {141, 162}, {1206, 1206}, {1253, 1273}, {1326, 1326}, {1332, 1332}, {1344, 1346},
    {1348, 1350}, {1362, 1367}, {1405, 1408}, {1504, 1504}, {1512, 1512}, {1618, 1636}, {1802, 1802},
    {1909, 1910}, {1921, 1925}, {2106, 2107}, {2110, 2111}, {2206, 2206}, {2220, 2221}, {2223, 2244},
    {2260, 2263}, {2403, 2403}, {2410, 2410}, {2417, 2446}, {2450, 2450}, {2455, 2466}, {2481, 2493},
    {2505, 2505}, {2508, 2508}, {2510, 2510}, {2701, 2701}, {2836, 2838}, {2848, 2850}, {2871, 2874},
    {2877, 2877}, {2886, 2886}, {3102, 3102}, {3207, 3214}, {3324, 3324}, {3329, 3332}, {3347, 3356},
    {3406, 3409}, {3504, 3505}, {3708, 3708}, {3812, 3812}, {4103, 4103}, {4110, 4110}, {4115, 4116},
    {4203, 4204}, {4301, 4301}, {4306, 4306}, {4309, 4309}, {4385, 4385}, {4388, 4388}, {4392, 4395},
    {4406, 4409}, {4505, 4505}, {4771, 4772}, {4801, 4801}, {4805, 4829}, {4912, 4912}, {5102, 5102},
    {5104, 5105}, {5202, 5206}, {5211, 5216}, {5305, 5306}, {5401, 5405}, {6117, 6120}, {6305, 6310},
    {6401, 6401}, {6452, 6452}, {6458, 6462}, {7110, 7110}, {7113, 7116}, {7120, 7120}, {8144, 8166},
    {8169, 8175}, {8194, 8203}, {9116, 9121}, {9140, 9141}, {9855, 9856}, {10100, 10103}, {10110, 10111},
    {10200, 10201}, {10203, 10230}, {10300, 10326}, {10330, 10331}, {10400, 10404}, {10500, 10501},
    {10508, 10514}, {10644, 10648}, {11000, 11020}, {11200, 11399}, {12000, 12200}, {17108, 17108},
};

// A plain scan over inclusive spans. Map 97 falls in {96, 98} and is barred; map 100 lies between
// {96, 98} and {101, 108} and is not. Map 0, which CurrentMap returns without a scene, is in no
// span.
bool TravelBarredFrom(std::int32_t mapId) {
  for (const MapSpan& span : kNoMemoryTravel)
    if (mapId >= span.first && mapId <= span.last) return true;
  return false;
}

// Gives 0 when there is no scene controller, so callers need no null check of their own.
std::int32_t CurrentMap() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr ? scene->MapId : 0;
}

// Map id 0 means an unused memory slot and yields an empty name without asking the scene table.
// MemoryPointRows takes any empty name as "no record", so an id that has no name in either table
// is shown as unused too.
Bytes MemoryMapNameOf(std::uint16_t mapId) {
  for (const MemoryMapName& entry : kMemoryMapNames)
    if (entry.id == mapId) return Bytes(entry.name);
  return mapId == 0 ? Bytes() : Tqe_SceneCtrl::SceneName(mapId);
}

// The tag is the slot number carried through the question. It is checked again because it goes out
// as a single byte: slot 3 sends 99 1F 03.
void ConfirmMemorySlot(TOds_Form&, std::int32_t tag) {
  if (tag >= 1 && tag <= kMemorySlots) Send(Request{0x99, 0x1F}.Byte(tag));
}

// ---- kind 11 ----
constexpr std::array<std::string_view, 6> kPetMerchantServices = {"１.购买Ｑ宝"_gbk, "２.医疗Ｑ宝"_gbk, "３.寄养Ｑ宝"_gbk,
                                                                  "４.提领Ｑ宝"_gbk, "５.购买Ｑ宝用品"_gbk, "６.Ｑ宝休息"_gbk};
constexpr char kUsesSeparator = 0x40;
// The shop number sent when service 5 is confirmed.
constexpr std::int32_t kPetGoodsShop = 145;
// These amounts are only compared with the role's money before the request is sent; nothing is
// deducted here.
constexpr std::uint32_t kHealPrice = 500, kFosterPrice = 1000, kRestPrice = 100;
constexpr std::string_view kNoPetAlong = "目前无Q宝跟随,无法使用此指令"_gbk;
constexpr std::string_view kPetAlongAlready = "身上已有一只Q宝,无法再购买,请先寄养"_gbk;
constexpr std::string_view kMoneyShort = "银两不足,无法使用此功能"_gbk;

// The current pet is out while the own man's pet is out or practising.
bool PetIsOut() {
  // No manager, no own man and no pet object all count as "not out", so a role whose pet has no
  // object in the scene passes this check.
  const Tqe_ManManager* men = ManManager();
  const Tqe_Man* own = men != nullptr ? men->OwnMan : nullptr;
  return own != nullptr && own->Pet != nullptr && own->Pet->Away();
}

// The checks of a pet service that needs the pet along and at home and some money; the refusal
// told, or empty when the service may go on.
std::string_view PetAtHomeRefusal(const Tqe_Role& role, std::string_view outText, std::uint32_t price) {
  // The order decides which refusal the player reads: no pet first, then a pet that is out, then
  // money. An exact amount is enough, so 500 passes for healing and 499 does not.
  if (role.Pets.CurrentSlot == 0) return kNoPetAlong;
  if (PetIsOut()) return outText;
  if (role.Money < price) return kMoneyShort;
  return {};
}

// An empty result means the service may go on. Service 5, buying pet goods, has no case and so is
// never refused, with or without a pet.
std::string_view PetMerchantRefusal(const Tqe_Role& role, std::int32_t service) {
  switch (service) {
    case 1:
      if (role.Pets.SlotsFull()) return "你目前拥有的Q宝已达最大数量,无法再雇用!"_gbk;
      // Buying and claiming both need the place beside the character free, so CurrentSlot must be
      // 0 here, the reverse of healing, fostering and resting.
      return role.Pets.CurrentSlot != 0 ? kPetAlongAlready : std::string_view();
    case 2: return PetAtHomeRefusal(role, "目前Q宝外出,无法治疗"_gbk, kHealPrice);
    case 3:
      // The money is the following pet's; the item pages are kept whether a pet follows or not.
      if ((role.Pets.CurrentSlot != 0 && role.Pets.Money != 0) || role.Pets.HasItems) return "目前Q宝还有金钱或物品,无法寄养"_gbk;
      // The belongings check above comes first, so a pet that still carries something is refused
      // for that reason even when it is also out or the money is short.
      return PetAtHomeRefusal(role, "目前Q宝外出,无法寄放Q宝"_gbk, kFosterPrice);
    case 4:
      // Claiming has no price check; it needs a claimable pet and no pet along.
      if (!role.Pets.HasClaimable()) return "目前无Q宝可供领取"_gbk;
      return role.Pets.CurrentSlot != 0 ? "身上已有一只Q宝,无法再领取,请先寄养"_gbk : std::string_view();
    case 6: return PetAtHomeRefusal(role, "目前Q宝外出,无法休息"_gbk, kRestPrice);
    default: return {};
  }
}

// The tag is the row plus 30, as PickPetMerchantService sets it: row 2 arrives as 32 and becomes
// service 2. The refusal is worked out at this point and not when the row is picked, so it
// reflects the pets and money at the moment of confirming.
void ConfirmPetMerchantService(TOds_Form& form, std::int32_t tag) {
  const std::int32_t service = tag - 30;
  const Tqe_Role* role = Role();
  if (service < 1 || service > static_cast<std::int32_t>(kPetMerchantServices.size()) || role == nullptr) return;
  if (const std::string_view refusal = PetMerchantRefusal(*role, service); !refusal.empty()) {
    Notice(refusal);
    return;
  }
  // Reached only when no refusal was given, so a refused service leaves the item alone.
  UseThirdListItem(form.Context);
  // Buying a pet opens a local window and sends nothing here, which is why it is settled before
  // the sender is fetched.
  if (service == 1) {
    PetStoreFormMadeOnce().Open();
    return;
  }
  Tqe_MsgSender* sender = ListSender();
  if (sender == nullptr) return;
  switch (service) {
    case 2: sender->SendHealQPet(); break;
    case 3: sender->SendFosterQPet(); break;
    case 4: sender->SendClaimQPet(); break;
    case 5:
      // The answer's stock goes into a fresh store, not after another shop's.
      if (const auto& create = ChoiceListPortSet().createNpcStore) create();
      sender->SendOpenNpcService(kPetGoodsShop);
      break;
    // Only service 6 can arrive here: 1 has returned above, 2 to 5 have their own cases, and the
    // range check excludes the rest.
    default: sender->SendRestQPet(); break;
  }
}

// ---- kind 15 ----
constexpr std::array<std::string_view, 3> kRebirthOptions = {"人物三转"_gbk, "属性提升"_gbk, "随机财富"_gbk};
// The third option has no used and total counts, so its row is fixed text. Its entry in
// kRebirthOptions serves only the question.
constexpr std::string_view kRebirthUnlimitedRow = "3.随机财富           不 限"_gbk;
constexpr std::int32_t kRebirthPurpose = 3;

// Option 1 passes three checks in order (the meridian flag, not yet transformed, the required
// arts) and tells only the first that fails. Options 2 and 3 are sent without any check here.
void ConfirmTreasureOption(TOds_Form& form, std::int32_t tag) {
  if (tag == 1) {
    if (Tqe_Role* role = Role()) {
      if (role->ArtRules.MeridianFlag == 0) {
        Notice("尚未舒精活脉"_gbk);
      } else if (role->ArtRules.ThirdTransformation != 0) {
        Notice("选项不符,你已完成人物三转"_gbk);
      } else if (!HasThirdRebirthArts()) {
        Notice("条件不足"_gbk);
      } else {
        Send(Request{0x9B, 0x38, 0x07});
        // The rebirth is marked done only by the answer that makes the appearance window.
        if (FaceOffForm() == nullptr) role->ArtRules.ThirdTransformation = 1;
        FaceOffFormMadeOnce().Open(role->Appearance, role->Profession, kRebirthPurpose);
      }
    }
  } else if (tag == 2 || tag == 3) {
    // The option byte continues from the 0x07 of option 1: tag 2 sends 8 and tag 3 sends 9.
    Send(Request{0x9B, 0x38}.Byte(tag + 6));
  }
  // Runs on each path, refusals included, so the rows are gone after any confirmation.
  form.ClearLines();
}

// ---- kinds 32 to 36 ----
constexpr std::array<std::uint16_t, 2> kOfferings = {44093, 44091};
constexpr std::uint16_t kFlowerItem = 37185;
constexpr std::size_t kGuardianRowWidth = 20;
// The upper number shown in the flower row, as in "4/9".
constexpr std::int32_t kFlowerRoom = 9;

// Gives 0 without a stage controller. FlowerOfferingRows accepts only 1 and 2 as a shown record.
std::uint8_t ShownGuardianRecord() {
  const Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->CurrentHosting : 0;
}

// The guardian records 1 and 2 with a god, those resting (no remaining time) or those enshrined.
void GuardianRows(TOds_Form& form, bool enshrined) {
  const Tqe_StageCtrl* stage = StageCtrl();
  if (stage == nullptr) return;
  for (std::size_t slot = 0; slot < stage->Hosting.size(); ++slot) {
    const Tqe_StageCtrl::HostingEntry& god = stage->Hosting[slot];
    // The name table is asked whether it holds the kind before it is indexed below. The last test
    // keeps a god whose state matches the flag: with endTime 0 and enshrined false, false != false
    // is false and the god stays; with endTime 50 it is skipped.
    if (god.kind == 0 || !GuardianGodNames.Contains(god.kind) || (god.endTime > 0.0) != enshrined) continue;
    const std::string_view name = GuardianGodNames[god.kind];
    // Row, text and value are added together so that row n matches index n - 1 in each list. The
    // value is the record number, not the row: if only the second record qualifies, row 1 carries
    // 2.
    form.AddLine(PadRight(name, kGuardianRowWidth));
    form.ValueTexts.emplace_back(name);
    form.Values1.push_back(static_cast<std::int32_t>(slot + 1));
  }
}

// The row must exist and also have a stored text, since that text is quoted in the question. The
// row number itself becomes the tag for the confirmation.
void AskForGuardian(TOds_Form& form, std::int32_t row, Confirmation confirm) {
  if (!HasRow(form, row, 1) || static_cast<std::size_t>(row) > form.ValueTexts.size()) return;
  Ask(form, Bytes("确定选择"_gbk) + Quoted(form.ValueTexts[static_cast<std::size_t>(row - 1)]) + Bytes("？"_gbk), row,
      confirm);
}

// Turns the confirmed row back into its record number and appends it to a copy of the head.
// Enshrining record 2 sends 31 94 01 02, even if that god stood in row 1.
void SendForGuardian(TOds_Form& form, std::int32_t tag, const Request& head) {
  if (!HasRow(form, tag, 1)) return;
  Send(Request(head).Byte(form.Values1[static_cast<std::size_t>(tag - 1)]));
}

// Enshrining and recalling share the request 31 94 and differ in its third byte; sending away has
// a request of its own without such a byte.
void ConfirmEnshrineDeity(TOds_Form& form, std::int32_t tag) { SendForGuardian(form, tag, Request{0x31, 0x94, 0x01}); }
void ConfirmRecallDeity(TOds_Form& form, std::int32_t tag) { SendForGuardian(form, tag, Request{0x31, 0x94, 0x02}); }
void ConfirmSendAwayDeity(TOds_Form& form, std::int32_t tag) { SendForGuardian(form, tag, Request{0x31, 0x95}); }

}  // namespace

// The memory data is not read here. It is kept whole in ValueTexts, where ChooseMovementArtAction
// finds it when the player goes on to the memory points.
void StepActionRows(TOds_Form& form, std::string_view data) {
  form.AddLine("加速行走"_gbk);
  form.AddLine("记忆此地"_gbk);
  form.AddLine("选择欲前往的记忆点"_gbk);
  form.ValueTexts.emplace_back(data);
}

// The first byte tells why the list was opened and selects both the header and the pick handler;
// the records follow it. Empty data leaves the list without rows.
void MemoryPointRows(TOds_Form& form, std::string_view data) {
  if (data.empty()) return;
  const auto purpose = static_cast<std::uint8_t>(data[0]);
  if (purpose == kRememberRow) {
    form.Header1 = Bytes("记忆此地"_gbk);
    form.OnRowChosen = BoundTo(&form, ChooseMemorySlotToSet);
  } else if (purpose == kTravelRow) {
    form.Header1 = Bytes("前往此记忆点"_gbk);
    form.OnRowChosen = BoundTo(&form, GoToMemorySlot);
  }
  // Each byte is made unsigned before it is combined, otherwise a byte of 0x80 or more would
  // spread its sign into the result. The bytes E8 03 give 1000.
  const auto word = [data](std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(data[at]) | static_cast<std::uint8_t>(data[at + 1]) << 8);
  };
  // Only whole records are read: 61 bytes (1 + 10 * 6) give ten rows, and so do 63, the two left
  // over being ignored.
  for (std::size_t at = 1; at + kMemoryRecordBytes <= data.size(); at += kMemoryRecordBytes) {
    const std::string number = std::to_string(form.Rows.size() + 1) + ".";
    const std::uint16_t mapId = word(at);
    const Bytes name = MemoryMapNameOf(mapId);
    // An unused slot still gets a numbered row and a value of 0. Skipping it would shift later
    // rows, and the row number is what gets sent as the slot number.
    if (name.empty()) {
      form.AddLine(number + Bytes("无纪录"_gbk));
      form.Values1.push_back(0);
      continue;
    }
    form.AddLine(number + PadRight(name, kMemoryNameWidth) + "X:" + PadRight(std::to_string(word(at + 2)), kMemoryCoordinateWidth) +
                 "Y:" + PadRight(std::to_string(word(at + 4)), kMemoryCoordinateWidth));
    form.Values1.push_back(mapId);
  }
}

void PetMerchantRows(TOds_Form& form, std::string_view data) {
  // Shows the text before the separator, so "7@..." displays 7. Without a separator, find returns
  // npos and substr takes all of the data.
  form.Header2 = Bytes("剩余使用次数:"_gbk) + Bytes(data.substr(0, data.find(kUsesSeparator)));
  for (const std::string_view service : kPetMerchantServices) form.AddLine(service);
}

// Reads two pairs of bytes, used then total, for the first two options: 01 05 shows as "1/5". Data
// shorter than four bytes raises RangeError, which may happen after the first row has been added.
void RebirthTreasureRows(TOds_Form& form, std::string_view data) {
  for (std::size_t i = 0; i < 2; ++i) {
    if (data.size() < 2 * i + 2) throw RangeError("choice list: the data is cut short");
    const auto used = static_cast<std::uint8_t>(data[2 * i]), total = static_cast<std::uint8_t>(data[2 * i + 1]);
    form.AddLine(std::to_string(i + 1) + "." + Bytes(kRebirthOptions[i]) + std::string(12, ' ') + std::to_string(used) + "/" +
                 std::to_string(total));
  }
  form.AddLine(kRebirthUnlimitedRow);
}

void OfferingRows(TOds_Form& form, std::string_view) {
  for (const std::uint16_t id : kOfferings) {
    form.AddLine(PadRight(ItemName(id), kGuardianRowWidth));
    form.Values1.push_back(id);
  }
}

void FlowerOfferingRows(TOds_Form& form, std::string_view) {
  const std::uint8_t record = ShownGuardianRecord();
  const Tqe_StageCtrl* stage = StageCtrl();
  // Without a shown guardian there is nothing to offer flowers to: the kind stops unshown.
  if (stage == nullptr || (record != 1 && record != 2)) throw RangeError("choice list: no guardian is shown");
  // The check above limits the record to 1 or 2, which keeps this index at 0 or 1.
  const std::uint8_t flowers = stage->Hosting[record - 1u].flowers;
  form.AddLine(PadRight(Bytes("供花值:"_gbk) + std::to_string(flowers) + "/" + std::to_string(kFlowerRoom), kGuardianRowWidth));
  form.Values1.push_back(record);
}

// Enshrining and dismissing both list the resting gods; only recalling lists those with time
// remaining. What sets the first two apart is the confirmation each pick handler passes on.
void EnshrineGuardianRows(TOds_Form& form, std::string_view) { GuardianRows(form, false); }
void RecallGuardianRows(TOds_Form& form, std::string_view) { GuardianRows(form, true); }
void DismissGuardianRows(TOds_Form& form, std::string_view) { GuardianRows(form, false); }

}  // namespace choice_rows

// Row 1 acts at once through the sender. Rows 2 and 3 need the step art in the movement slot and
// an action the scene does not ban, and then open the memory point list.
void ChooseMovementArtAction(TOds_Form& form, std::int32_t row) {
  if (row == 1) {
    if (Tqe_MsgSender* sender = ListSender()) sender->SendUseForce(choice_rows::kStepAction, 0);
    return;
  }
  if (row != choice_rows::kRememberRow && row != choice_rows::kTravelRow) return;
  const Tqe_Role* role = Role();
  if (role == nullptr || role->EquippedArts[choice_rows::kMovementArtSlot] != choice_rows::kStepArt) return;
  if (const Tqe_SceneCtrl* scene = SceneCtrl(); scene != nullptr && scene->IsActionBanned(choice_rows::kStepAction)) return;
  // Only travelling is stopped by the current map here. Whether a place may be remembered is
  // checked later, in ChooseMemorySlotToSet.
  if (row == choice_rows::kTravelRow && choice_rows::TravelBarredFrom(choice_rows::CurrentMap())) {
    choice_rows::Notice("此场景无法使用此物品"_gbk);
    return;
  }
  // Puts the chosen row in front of the records kept by StepActionRows. Row 3 makes the data start
  // with byte 03, which MemoryPointRows reads as travel.
  Bytes data(1, static_cast<char>(row));
  if (!form.ValueTexts.empty()) data += form.ValueTexts.front();
  // Data the list cannot use raises RangeError; it is swallowed here so that the click simply has
  // no effect.
  try {
    OpenChoiceList(9, data);
  } catch (const RangeError&) {
  }
}

// The map is tested before the question is asked, so the player is never asked to confirm a place
// that cannot be remembered.
void ChooseMemorySlotToSet(TOds_Form& form, std::int32_t row) {
  if (row < 1 || row > choice_rows::kMemorySlots) return;
  if (!Tqe_Role::CanRememberMap(choice_rows::CurrentMap())) {
    choice_rows::Notice("无法记忆这个地点"_gbk);
    return;
  }
  choice_rows::Ask(form, "您想记忆这个地点吗？"_gbk, row, choice_rows::ConfirmMemorySlot);
}

// Travel needs no confirmation. The chosen slot is noted in the role before the request goes out.
void GoToMemorySlot(TOds_Form&, std::int32_t row) {
  if (row < 1 || row > choice_rows::kMemorySlots) return;
  if (Tqe_Role* role = Role()) role->Travel.RecallChoice = static_cast<std::uint8_t>(row);
  choice_rows::Send(choice_rows::Request{0x99, 0x20}.Byte(row));
}

// The 30 added to the row is taken off again in ConfirmPetMerchantService; the two must change
// together.
void PickPetMerchantService(TOds_Form& form, std::int32_t row) {
  if (row < 1 || row > static_cast<std::int32_t>(choice_rows::kPetMerchantServices.size())) return;
  choice_rows::Ask(form, Bytes("确定选择"_gbk) + choice_rows::Quoted(choice_rows::kPetMerchantServices[static_cast<std::size_t>(row - 1)]), row + 30,
                   choice_rows::ConfirmPetMerchantService);
}

void ChooseTreasureOption(TOds_Form& form, std::int32_t row) {
  if (row < 1 || row > static_cast<std::int32_t>(choice_rows::kRebirthOptions.size())) return;
  choice_rows::Ask(form, Bytes("确定选择"_gbk) + choice_rows::Quoted(choice_rows::kRebirthOptions[static_cast<std::size_t>(row - 1)]), row,
                   choice_rows::ConfirmTreasureOption);
}

// Sends the item id stored with the row, followed by the record of the guardian currently shown.
void OfferingChosen(TOds_Form& form, std::int32_t row) {
  if (!choice_rows::HasRow(form, row, 1)) return;
  choice_rows::Send(choice_rows::Request{0x31, 0x8D}.Word(form.Values1[static_cast<std::size_t>(row - 1)]).Byte(choice_rows::ShownGuardianRecord()));
}

// The list's one row only shows the flower value: whatever is chosen offers flowers to the shown
// deity.
void OfferFlowers(TOds_Form&, std::int32_t) {
  choice_rows::Send(choice_rows::Request{0x31, 0x8E}.Word(choice_rows::kFlowerItem).Byte(choice_rows::ShownGuardianRecord()));
}

// These three ask the same question and differ only in the request sent on confirmation.
void EnshrineDeityChosen(TOds_Form& form, std::int32_t row) { choice_rows::AskForGuardian(form, row, choice_rows::ConfirmEnshrineDeity); }
void RecallDeityChosen(TOds_Form& form, std::int32_t row) { choice_rows::AskForGuardian(form, row, choice_rows::ConfirmRecallDeity); }
void SendAwayDeityChosen(TOds_Form& form, std::int32_t row) { choice_rows::AskForGuardian(form, row, choice_rows::ConfirmSendAwayDeity); }

}  // namespace xv
