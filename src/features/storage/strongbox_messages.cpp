/*
 * Turns the strongbox and porter rows of service message 185 into changes to the role, the shared
 * list window and the StrongboxState. A list message fills the records and ties the row clicks to
 * the withdrawal functions; a later withdrawal message adds the items to the role and lowers the
 * record those clicks chose. The router reaches the handlers through StrongboxRow, so
 * RegisterStrongboxRows has to run before such messages are routed.
 */
#include "features/storage/strongbox_messages.h"

#include <cstdio>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_key.h"
#include "core/qe_util.h"
#include "features/storage/save_stuff_form.h"
#include "features/storage/strongbox.h"
#include "messages/service_message.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kApplyShort = "你的金钱不足 申请保险箱需要300万"_gbk;
constexpr std::string_view kListTitle = "请选择欲提领物品"_gbk;
constexpr std::string_view kRentQuestion = "保险箱的月租费将到期 你是否要续缴月租费"_gbk;
constexpr std::string_view kRentYuan = "元"_gbk;
constexpr std::string_view kRentShort = "你的金钱不足 缴月租费失败"_gbk;

constexpr std::size_t kNameBytes = 20, kRowNameColumns = 24;
constexpr std::uint16_t kListTitleColour = 1397, kListRowColour = 0xFFFF;

StrongboxState* Box(Tqe_StageCtrl& ctrl) { return &ctrl.Families.Strongbox; }

Bytes RowText(const StrongboxRecord& r) { return StoredRowText(r.Name, r.Count); }

// Rows skip records of count 0, so a row keeps its record's number beside it. The list names its
// rows from 1.
std::int32_t RecordOfRow(std::int32_t row) {
  // Row 2 reads Values2[1]. The -1 for a row out of range is refused as negative by
  // ChooseWithdrawRow and AskWithdrawAmount.
  const TOds_Form* list = OdsForm();
  if (list == nullptr || row < 1 || static_cast<std::size_t>(row) > list->Values2.size()) return -1;
  return list->Values2[static_cast<std::size_t>(row - 1)];
}

}  // namespace

// The reads follow the order of the body, and callers repeat them until nothing remains, so one
// read added or dropped here would shift each later record.
StoredItemRecord ReadStoredItemRecord(BodyCursor& in) {
  StoredItemRecord r;
  r.id = in.Word();
  r.value = in.Word();
  r.sub = in.Byte();
  r.count = in.Word();
  return r;
}

void ArmStoredItemTooltip(std::int32_t row) {
  if (TOds_Form* shown = OdsForm(); shown != nullptr && row >= 0 && row < static_cast<std::int32_t>(kOdsTooltipCount))
    shown->ArmTooltip(row);
}

Bytes StoredRowText(std::string_view name, std::uint16_t count) {
  Bytes text(name);
  // Pads with blanks so that the counts line up: a 6-byte name gets 18 blanks before "x 5". A name
  // of 24 bytes or more is kept whole.
  if (text.size() < kRowNameColumns) text.append(kRowNameColumns - text.size(), ' ');
  return text + "x " + std::to_string(count);
}

void HandleStrongboxApply(Tqe_StageCtrl&, std::string_view) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  if (role->Money < kStrongboxApplyMoney) return Notice(kApplyShort);
  OpenApplyStrongBox(Tmir_ApplyStrongBox::kApply);
}

// The body starts with the role's new balance, which replaces the old one, followed by the items
// to remove. The sign is checked before anything changes, so a negative balance leaves the role as
// it was.
void HandleStoredItems(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body, CutField::LowBytes);
  const auto money = static_cast<std::int32_t>(in.DWord());
  if (money < 0) throw RangeError("message 185/35: negative money");
  Tqe_Role* role = Role();
  if (role != nullptr) role->Money = static_cast<std::uint32_t>(money);
  while (in.Remaining() > 0) {
    const StoredItemRecord r = ReadStoredItemRecord(in);
    if (role != nullptr) role->RemoveItems({r.id, r.value, r.sub}, r.count, ItemState::Ready);
  }
}

void HandleStrongboxList(Tqe_StageCtrl& ctrl, std::string_view body) {
  StrongboxState& box = *Box(ctrl);
  if (box.Records.size() < StrongboxState::kRecords) box.Records.resize(StrongboxState::kRecords);
  BodyCursor in(body, CutField::LowBytes);
  std::size_t n = 0;
  while (in.Remaining() > 0) {
    // The limit is tested before the read, so a record too many throws instead of writing past the
    // vector, and the list window is still untouched.
    if (n >= StrongboxState::kRecords) throw RangeError("message 185/36: more than 5000 records");
    const StoredItemRecord r = ReadStoredItemRecord(in);
    box.Records[n++] = {r.id, r.value, r.sub, r.count, CutOnCharacter(ItemName(r.id), kNameBytes)};
  }
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  if (list->Shown) list->CloseList();
  list->PictureName = "get003";
  list->SetBounds(280, 85, 324, 382);
  list->Header1 = Bytes(kListTitle);
  list->HeaderColour1 = kListTitleColour;
  list->LargeHeader = true;
  list->HeaderTop1 = 18;
  list->RowColour = kListRowColour;
  list->RowLeft = 45;
  list->CloseOnChoice = false;
  list->CloseOnRightChoice = false;
  list->OnRowChosen = [](std::int32_t row) { ChooseWithdrawRow(RecordOfRow(row)); };
  list->OnRowRightChosen = [](std::int32_t row) { AskWithdrawAmount(RecordOfRow(row)); };
  list->ItemTooltips = true;
  list->OnRowHover = ArmStoredItemTooltip;
  for (std::size_t i = 0; i < n; ++i) {
    const StrongboxRecord& r = box.Records[i];
    // Skipped records make row and record numbers differ. With counts 3, 0 and 5, Values2 gets 0
    // and 2, so a click on the second row chooses record 2. AddLine and the two pushes must stay
    // together to keep this true.
    if (r.Count == 0) continue;
    // The rows keep their record numbers: a click on row k chooses record k.
    if (list->Rows.size() < kOdsTooltipCount)
      list->TooltipEntries[list->Rows.size()] = {r.ItemId, r.Value, r.SubValue};
    list->AddLine(RowText(r));
    list->Values1.push_back(r.ItemId);
    list->Values2.push_back(static_cast<std::int32_t>(i));
  }
  list->ShowList(2);
}

void HandleStoreOffer(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body, CutField::LowBytes);
  const std::uint16_t id = in.Word();
  const auto fee = static_cast<std::int32_t>(in.DWord());
  if (fee < 0) throw RangeError("message 185/37: a negative fee");
  PorterFeeOffered(id, fee);
}

// Adds the received items to the role one by one, then brings the chosen row into line. With 12 in
// the row and one record of 5 received, AddItem runs five times and the row drops to 7. An empty
// body adds nothing, but still closes the list when a row is chosen.
void HandleWithdrawnItems(Tqe_StageCtrl& ctrl, std::string_view body) {
  StrongboxState& box = *Box(ctrl);
  BodyCursor in(body, CutField::LowBytes);
  Tqe_Role* role = Role();
  std::uint16_t last = 0;
  while (in.Remaining() > 0) {
    const StoredItemRecord r = ReadStoredItemRecord(in);
    for (int i = 0; role != nullptr && i < r.count; ++i) role->AddItem({r.id, r.value, r.sub}, ItemState::Ready);
    last = r.count;
  }
  if (box.ChosenRow < 1 || static_cast<std::size_t>(box.ChosenRow) > box.Records.size()) return;
  StrongboxRecord& chosen = box.Records[static_cast<std::size_t>(box.ChosenRow - 1)];
  // More than the row holds leaves the row and the window as they were.
  if (last > chosen.Count) return;
  chosen.Count = static_cast<std::uint16_t>(chosen.Count - last);
  TOds_Form* list = OdsForm();
  if (chosen.Count > 0) {
    if (list != nullptr)
      for (std::size_t k = 0; k < list->Values2.size() && k < list->Rows.size(); ++k)
        if (list->Values2[k] == box.ChosenRow - 1) list->Rows[k].text = RowText(chosen);
  } else {
    // The emptied record is blanked and not erased: erasing would move later records away from the
    // numbers held in Values2.
    chosen = StrongboxRecord{};
  }
  if (list != nullptr) list->CloseList();
}

void HandleStrongboxRent(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body, CutField::LowBytes);
  const auto rent = static_cast<std::int32_t>(in.DWord());
  // The rent travels as the dialog's tag and comes back to OnStrongboxRentAnswer, so no shared
  // state has to hold it meanwhile.
  if (Tqe_OKCancelForm* dialog = OKCancelForm())
    dialog->AskWithTag(Bytes(kRentQuestion) + std::to_string(rent) + Bytes(kRentYuan), rent, OnStrongboxRentAnswer);
}

void HandlePorterStorage(Tqe_StageCtrl&, std::string_view) { OpenPorterStorage(Tmir_SaveStuffForm::kDirectStore); }

void OnStrongboxRentAnswer(bool ok, std::int32_t rent) {
  if (!ok) return;
  const Tqe_Role* role = Role();
  if (rent < 0 || (role != nullptr && role->Money >= static_cast<std::uint32_t>(rent))) {
    if (Tqe_StageCtrl* ctrl = StageCtrl())
      if (Tqe_MsgSender* sender = ctrl->MsgSender()) sender->SendPayMonthlyRent(rent);
    return;
  }
  Notice(kRentShort);
}

FamilyHandler StrongboxRow(std::uint8_t subCode) {
  switch (subCode) {
    case 34:
      return HandleStrongboxApply;
    case 35:
      return HandleStoredItems;
    case 36:
      return HandleStrongboxList;
    case 37:
      return HandleStoreOffer;
    case 38:
      return HandleWithdrawnItems;
    case 39:
      return HandleStrongboxRent;
    case 40:
      return HandlePorterStorage;
    default:
      return {};
  }
}

void RegisterStrongboxRows() {
  // A row registered earlier is kept, so calling this twice changes nothing. A sub-code inside the
  // range but without a case in StrongboxRow would get an empty handler, so the range and the
  // switch have to change together.
  for (std::uint8_t sub = kFirstStrongboxRow; sub <= kLastStrongboxRow; ++sub)
    if (!ServiceRouter185().Has(sub)) ServiceRouter185().Register(sub, StrongboxRow(sub));
}

}  // namespace xv
