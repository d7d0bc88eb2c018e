/*
 * Turns the bodies of the sect's server messages into rows of the shared list window. The builders
 * are registered under a kind and sub-kind, and BuildServerList picks one. A list builder sets the
 * look, cuts the body into records, adds a row for each with the values its row callbacks will
 * need, and then shows the list. The command form's pending sect request is the shared state: it
 * tells which question a reply answers, and it is cleared once used.
 */
#include "windows/sect_lists.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "client/msg_sender.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "messages/family_common.h"
#include "messages/service_message.h"
#include "screens/qe_command_form.h"
#include "ui/weak_handle.h"
#include "windows/member_lists.h"
#include "windows/ods_item_form.h"
#include "windows/ods_text_input_form.h"
#include "windows/server_list.h"
#include "windows/storage_lists.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

using namespace xv::literals;

// Colours are 16-bit values of five red, six green and five blue bits: 0xFFE0 is full red and
// green, 0x001F full blue.
constexpr std::uint16_t kSectListInk = 0x0841, kSectListYellow = 0xFFE0, kSectListWhite = 0xFFFF;
constexpr std::uint16_t kSectListBlue = 0x001F, kSectListOrange = 0xFE04;
constexpr std::size_t kNameField = 17, kTitleField = 9;
// Each size is the sum of the fields the builders read: personnel 17 + 9 + 1, storage 2 + 2 + 1 +
// 2, pardon 4 + 17 + 1 + 1, blacklist 4 + 17 + 1 + 2 + 1. A changed size shifts every record after
// the first.
constexpr std::size_t kPersonnelBytes = 27, kStorageBytes = 7, kPardonBytes = 23, kBlacklistBytes = 25;
constexpr std::size_t kPunishBytes = 22, kNameRecordBytes = 27;
constexpr std::uint8_t kMembersOnLine = 46, kApprentices = 47;
// Values of the pending sect request, held in the same slot as the 1..4 that BuildNameEntry
// expects.
constexpr std::int32_t kMembersRequest = 111, kApprenticesRequest = 112;

constexpr std::string_view kPardonKinds[] = {"关监狱"_gbk, "无法学习武功"_gbk, "无法使用门频"_gbk};
constexpr std::string_view kPunishNames[] = {"PK 值"_gbk, "同门相残"_gbk, "不准吃荤"_gbk, "煞气"_gbk, "善恶值"_gbk};

// A 17-byte name field: a length byte and up to 16 characters.
Bytes FieldText(std::string_view field) {
  // The length is capped at the field's width less its length byte, so a length of 200 in a
  // 17-byte field yields 16 characters. The 9-byte title field is read the same way, up to 8. The
  // field must not be empty, as its first byte is read at once.
  const std::size_t n = std::min<std::size_t>(static_cast<std::uint8_t>(field[0]), field.size() - 1);
  return Bytes(field.substr(1, n));
}

Bytes Padded(std::string_view text, std::size_t width) { return PadRight(text, width); }

// Whole records of `size` bytes after a skipped prefix; a cut record is left out.
std::vector<std::string_view> Records(std::string_view data, std::size_t skip, std::size_t size) {
  std::vector<std::string_view> out;
  if (data.size() < skip) return out;
  data.remove_prefix(skip);
  // With 60 bytes, a skip of 2 and a size of 27 this gives two records and leaves 4 bytes unread.
  // The records are views into the caller's data and must not outlive it.
  while (data.size() >= size) {
    out.push_back(data.substr(0, size));
    data.remove_prefix(size);
  }
  return out;
}

// True for the sect's head and for its officers of rank 1 to 4; a missing manager or role counts
// as no. It decides both whether storage rows can be chosen and how the items menu words its
// second row.
bool OwnMayTakeSectItems() {
  const Tqe_FactionManager* factions = FactionManager();
  const Tqe_Role* role = Role();
  if (factions == nullptr || role == nullptr) return false;
  const std::uint16_t sect = role->GetFactionId();
  const auto own = static_cast<std::int32_t>(role->OwnId);
  if (factions->IsFactionHead(sect, own)) return true;
  for (int rank = 1; rank <= 4; ++rank)
    if (factions->IsFactionOfficer(sect, own, rank)) return true;
  return false;
}

void SetSecondHeader(TOds_Form& form, std::string_view text, std::uint16_t colour, std::uint8_t left, std::uint8_t top) {
  form.Header2 = Bytes(text);
  form.HeaderColour2 = colour;
  form.HeaderLeft2 = left;
  form.HeaderTop2 = top;
}

void SetThirdHeader(TOds_Form& form, std::string_view text, std::uint16_t colour, std::uint8_t left, std::uint8_t top) {
  form.Header3 = Bytes(text);
  form.HeaderColour3 = colour;
  form.HeaderLeft3 = left;
  form.HeaderTop3 = top;
}

// Reading clears the slot, so one request serves one reply. A second reply gets 0, which matches
// none of the questions.
std::int32_t TakePendingSectRequest() {
  Tqe_CommandForm& menu = CommandForm();
  const std::int32_t pending = menu.PendingValueOf(PendingFeature::SectRequest).value_or(0);
  menu.SetPendingValue(PendingFeature::SectRequest, 0);
  return pending;
}

// Member-with-master records: u32 member id, u8 n, n bytes of the master's name, u8 flag.
void BuildMemberList(TOds_Form& form, std::string_view data, bool apprenticesOnly) {
  StartServerList(form, {150, 50, 570, 449, "lote06", apprenticesOnly ? "门派见习生名单"_gbk : "门派成员名单"_gbk, kSectListInk, true,
                         kSectListWhite, 30});
  form.HeaderTop1 = 24;
  SetSecondHeader(form, Bytes("姓名            师承师父            "_gbk) + Bytes("位阶封号"_gbk), kSectListYellow, 64, 55);
  if (apprenticesOnly) form.CloseOnChoice = false;
  const Tqe_PlayerManager* players = PlayerManager();
  BodyCursor in(data);
  // Six bytes are the smallest record: the id, a zero length and the flag.
  while (in.Remaining() >= 6) {
    const auto id = static_cast<std::int32_t>(in.DWord());
    const std::size_t n = in.Byte();
    // The name and the flag after it must both be present; a record cut short ends the list
    // without an error.
    if (in.Remaining() < n + 1) break;
    const std::string_view master = in.Bytes(n);
    const bool fullMember = in.Byte() != 0;
    const Tqe_Player* player = players != nullptr ? players->PlayerAt(players->IndexOfId(id)) : nullptr;
    // The row's name and title come from the player manager, so a member it does not know gets no
    // row. The skip comes after the whole record is read, which keeps the cursor at the start of
    // the next one.
    if (player == nullptr || (apprenticesOnly && fullMember)) continue;
    // The name has to stay the first column: WhisperToRowMember takes the first 16 bytes of the
    // row to find the player.
    Bytes row = Padded(player->GetName(), 20) + Padded(master, 20) + player->GetFactionTitle();
    if (!apprenticesOnly && !fullMember) row += Bytes("(见习生)"_gbk);
    form.AddLine(row);
    // Pushed only beside an added line, so ids and rows grow in step even when records are
    // skipped.
    if (apprenticesOnly) form.Values1.push_back(id);
  }
  if (apprenticesOnly)
    form.OnRowChosen = BoundTo(&form, &AskExpelTrainee);
  else
    form.OnRowChosen = BoundTo(&form, &WhisperToRowMember);
  form.ShowList(2);
}

// A 185/46 body is used only when it was asked for: pending 111 opens the members' list and 112
// the apprentices' list, both from the same record layout. The value is looked at first and
// cleared only on a match, so a pending 1..4 is kept for BuildNameEntry.
void HandleMemberLists(Tqe_StageCtrl&, std::string_view body) {
  const std::int32_t pending = CommandForm().PendingValueOf(PendingFeature::SectRequest).value_or(0);
  if (pending != kMembersRequest && pending != kApprenticesRequest) return;
  CommandForm().SetPendingValue(PendingFeature::SectRequest, 0);
  BuildServerList(185, pending == kMembersRequest ? kMembersOnLine : kApprentices, body);
}

void BuildPersonnel(TOds_Form& form, std::string_view data) {
  StartServerList(form, {285, 85, 295, 326, "cwugon2", "门派人员清单"_gbk, kSectListInk, true, kSectListInk, 30});
  form.HeaderTop1 = 24;
  SetSecondHeader(form, Bytes("姓名          "_gbk) + Bytes("位阶封号"_gbk), kSectListBlue, 64, 55);
  SetThirdHeader(form, "(※见习生)"_gbk, kSectListWhite, 176, 72);
  const Tqe_PlayerManager* players = PlayerManager();
  std::int32_t row = 0;
  for (const std::string_view r : Records(data, 2, kPersonnelBytes)) {
    const Bytes name = FieldText(r.substr(0, kNameField));
    // A name has at most 16 bytes, so a width of 18 leaves at least two spaces before the title.
    Bytes text = Padded(name, 18) + FieldText(r.substr(kNameField, kTitleField));
    // A zero in the last byte marks an apprentice; the third header explains the sign.
    if (r[26] == 0) text += Bytes("(※)"_gbk);
    form.AddLine(text);
    ++row;
    // These are row numbers, not one value per row: if the first and third of three names are
    // known to the player manager, Values1 gets 1 and 3. The counter therefore advances for every
    // record, known or not.
    if (players != nullptr && players->IndexOfName(name) >= 0) form.Values1.push_back(row);
  }
  form.OnRowChosen = BoundTo(&form, &WhisperToRowMember);
  form.OnRowHover = BoundTo(&form, &DrawMemberOnline);
  form.ShowList(2);
}

void BuildStorage(TOds_Form& form, std::string_view data) {
  StartServerList(form, {340, 85, 411, 368, "get003", "按右键可输入数量"_gbk, kSectListOrange, false, kSectListWhite, 45});
  form.HeaderTop1 = 22;
  form.CloseOnChoice = false;
  form.CloseOnRightChoice = false;
  // Rows follow the sorted order, and the text and count pushed beside each line keep that order
  // too.
  for (const SectStorageRecord& r : SortedSectStorage(data)) {
    form.AddLine(Padded(ItemName(r.id), 20) + "X " + std::to_string(r.count));
    // Item 301 with value 20 and sub-value 3 becomes "301@20@3". The count is not part of this
    // text; it goes into Values1.
    form.ValueTexts.push_back(std::to_string(r.id) + "@" + std::to_string(r.value) + "@" + std::to_string(r.sub));
    form.Values1.push_back(r.count);
  }
  form.ScrollBar->SetBounds(361, form.ScrollBar->Up()->Top, 15, form.Height - 87);
  form.SetUpButtonLook(362, 0, 0, 0, {});
  form.SetDownButtonLook(362, 313, 0, 0, {});
  form.SetThumbLook(362, 0, 0, 0, {});
  form.ShiftScrollBar(-2, -28);
  form.OnRowHover = BoundTo(&form, &ShowValueTextTooltip);
  // Others can still read the list and its tooltips, but no take-out callbacks are bound for them.
  // The right is tested once, when the list is built.
  if (OwnMayTakeSectItems()) {
    form.OnRowChosen = BoundTo(&form, &WithdrawOneSectItem);
    form.OnRowRightChosen = BoundTo(&form, &AskSectItemAmount);
  }
  form.ShowList(2);
}

void BuildPardonList(TOds_Form& form, std::string_view data) {
  StartServerList(form, {175, 85, 500, 379, "sghost01", "请选择要特赦的人"_gbk, kSectListInk, true, kSectListWhite, 15});
  SetSecondHeader(form, "姓名           处罚项目          尚余时间"_gbk, kSectListYellow, 64, form.HeaderTop2);
  form.CloseOnChoice = false;
  // A record holds a four-byte id, the name at offset 4, the kind of penalty at 21 and the minutes
  // left at 22.
  for (const std::string_view r : Records(data, 2, kPardonBytes)) {
    const std::uint8_t kind = static_cast<std::uint8_t>(r[21]);
    // Kinds 1..3 index the table at kind - 1. Any other kind leaves the column blank, and the
    // padding keeps the minutes in place.
    const std::string_view kindName = kind >= 1 && kind <= 3 ? kPardonKinds[kind - 1] : std::string_view();
    form.AddLine(Padded(FieldText(r.substr(4, kNameField)), 20) + Padded(kindName, 20) +
                 Padded(std::to_string(static_cast<std::uint8_t>(r[22])), 4) + Bytes("分"_gbk));
    form.Values1.push_back(DWordOf(r));
  }
  form.OnRowChosen = BoundTo(&form, &AskPardon);
  form.ShowList(2);
}

void BuildBlacklist(TOds_Form& form, std::string_view data) {
  StartServerList(form, {175, 85, 500, 379, "sghost01", "门派警告黑名单"_gbk, kSectListInk, true, kSectListWhite, 15});
  form.HeaderTop1 = 20;
  SetSecondHeader(form, "姓名           警告函数量        同意开除票数 /"_gbk, kSectListYellow, 64, 50);
  SetThirdHeader(form, "      师辈们本日最高上线人数"_gbk, kSectListYellow, 250, 70);
  form.CloseOnChoice = false;
  // This count is the number after the slash in every row. A body too short to hold it gives 0,
  // and then there are no records either. The records start at offset 4, so bytes 2 and 3 are
  // passed over.
  const std::uint16_t elders = data.size() >= 2 ? WordOf(data) : 0;
  for (const std::string_view r : Records(data, 4, kBlacklistBytes)) {
    // Three votes against a count of 12 end the row with "     3/12": the votes are right-aligned
    // in six places so that the slashes line up.
    form.AddLine(Padded(FieldText(r.substr(4, kNameField)), 20) + Bytes(7, ' ') +
                 Padded(std::to_string(static_cast<std::uint8_t>(r[21])), 13) + PadLeft(std::to_string(WordOf(r.substr(22))), 6) + "/" +
                 std::to_string(elders));
    form.Values1.push_back(DWordOf(r));
    // The last byte is reduced to "1" or "0", where any value but 1 counts as "0". It is stored
    // beside the id so that both belong to the same row.
    form.ValueTexts.push_back(r[24] == 1 ? "1" : "0");
  }
  form.OnRowChosen = BoundTo(&form, &AskExpelVote);
  form.ShowList(2);
}

void BuildPunishList(TOds_Form& form, std::string_view data) {
  StartServerList(form, {175, 85, 500, 379, "sghost01", "将被处罚的名单"_gbk, kSectListInk, true, kSectListWhite, 20});
  SetSecondHeader(form, "姓名            处罚项目"_gbk, kSectListYellow, 68, form.HeaderTop2);
  form.HoverHighlight = false;
  for (const std::string_view r : Records(data, 2, kPunishBytes))
    form.AddLine(Padded(FieldText(r.substr(4, kNameField)), 18) + PunishmentNames(static_cast<std::uint8_t>(r[21])));
  form.ScrollBar->SetBounds(form.Width - 25, 70, 15, form.Height - 110);
  form.ShowList(2);
  // With the close button hidden, the list is answered by OK, which runs ConfirmPunishList, or by
  // Cancel, which just closes the form.
  form.CloseButton->SetVisible(false);
  form.OkButton->SetLeft(170);
  form.OkButton->SetTop(330);
  form.OkButton->SetVisible(true);
  form.OkButton->OnClick = BoundTo(&form, &ConfirmPunishList);
  form.CancelButton->SetLeft(290);
  form.CancelButton->SetTop(330);
  form.CancelButton->SetVisible(true);
  form.CancelButton->OnClick = BoundTo(&form, [](TOds_Form& f) { f.CloseButtonClick(); });
}

void BuildItemsMenu(TOds_Form& form, std::string_view) {
  StartServerList(form, {290, 115, 274, 184, "cwugon1", "门派物品"_gbk, kSectListInk, true, kSectListBlue, 0});
  form.AddLine("1.存入门派物品"_gbk);
  // Only the wording depends on the right to take items; the row stays number 2 for
  // ChooseSectStorage.
  form.AddLine(OwnMayTakeSectItems() ? "2.提领门派物品"_gbk : "2.查看门派物品"_gbk);
  form.OnRowChosen = BoundTo(&form, &ChooseSectStorage);
  form.ShowList(1);
}

void BuildNameEntry(TOds_Form&, std::string_view data) {
  // An open dialog is left alone. This test comes before the pending request is taken, so the
  // request is not used up here.
  if (TextInputDialog() != nullptr) return;
  const std::int32_t pending = TakePendingSectRequest();
  TOds_TextInputForm* dialog = OpenTextInputDialog(0);
  if (dialog == nullptr) return;
  using Answer = void (Tqe_CommandForm::*)(bool, std::string_view);
  struct Ask {
    std::string_view prompt;
    Answer answer;
  };
  const Ask asks[] = {{"请输入要警告门派人员的名字"_gbk, &Tqe_CommandForm::OnSectWarnMember},
                      {"请输入要取消警告门派人员的名字"_gbk, &Tqe_CommandForm::OnSectExpelName},
                      {"请输入门派弟子的姓名"_gbk, &Tqe_CommandForm::OnSectTitleMember},
                      {"请输入继位者的名字"_gbk, &Tqe_CommandForm::OnSectHandOverMember}};
  // Request 3, for example, uses asks[2] and sends its answer to OnSectTitleMember. With a value
  // outside 1..4 no question is set, but the names are still loaded below.
  if (pending >= 1 && pending <= 4) {
    const Answer answer = asks[pending - 1].answer;
    // The member pointer is captured by value because asks is a local array, gone by the time the
    // player answers. The command form is looked up again at that moment.
    dialog->AskText(asks[pending - 1].prompt, [answer](bool ok, const Bytes& name) { (CommandForm().*answer)(ok, name); });
  }
  // Only the first 17 of a record's 27 bytes are used here. The names fill the look-up list, and
  // the pop-up's item count must then be set to match it.
  for (const std::string_view r : Records(data, 2, kNameRecordBytes)) dialog->LookUpList.push_back(FieldText(r.substr(0, kNameField)));
  if (dialog->Pop != nullptr) dialog->Pop->SetItemCount(static_cast<std::int32_t>(dialog->LookUpList.size()));
}

}  // namespace

std::vector<SectStorageRecord> SortedSectStorage(std::string_view data) {
  std::vector<std::pair<std::string, SectStorageRecord>> keyed;
  if (data.size() >= 2) {
    const std::size_t count = WordOf(data);
    for (const std::string_view r : Records(data, 2, kStorageBytes)) {
      // The announced count is an upper limit: further records are ignored, while a count larger
      // than the body holds simply yields the whole records found.
      if (keyed.size() == count) break;
      const SectStorageRecord rec{WordOf(r), WordOf(r.substr(2)), static_cast<std::uint8_t>(r[4]), WordOf(r.substr(5))};
      char key[32];
      // The zero padding makes text order equal numeric order by id, value, sub-value and count,
      // so id 9 sorts before 12. Id 12, value 3, sub-value 4 and count 50 give
      // "000120000300400050". Five digits hold 65535 and three hold 255, so the key is always 18
      // characters and fits the buffer.
      std::snprintf(key, sizeof key, "%.5d%.5d%.3d%.5d", rec.id, rec.value, rec.sub, rec.count);
      keyed.emplace_back(key, rec);
    }
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<SectStorageRecord> out;
  out.reserve(keyed.size());
  for (const auto& [key, rec] : keyed) out.push_back(rec);
  return out;
}

Bytes PunishmentNames(std::uint8_t bits) {
  Bytes out;
  for (std::size_t b = 0; b < std::size(kPunishNames); ++b) {
    // Bits 5 to 7 have no name and are ignored. A value of 5 has bits 0 and 2 set and gives the
    // first and third names with one comma between them; 0 gives an empty text.
    if ((bits & (1u << b)) == 0) continue;
    if (!out.empty()) out += ",";
    out += kPunishNames[b];
  }
  return out;
}

void RegisterSectLists() {
  RegisterServerListKind(185, kMembersOnLine, [](TOds_Form& f, std::string_view d) { BuildMemberList(f, d, false); });
  RegisterServerListKind(185, kApprentices, [](TOds_Form& f, std::string_view d) { BuildMemberList(f, d, true); });
  RegisterServerListKind(191, 8, BuildPersonnel);
  RegisterServerListKind(191, 17, BuildStorage);
  RegisterServerListKind(191, 24, BuildPardonList);
  RegisterServerListKind(191, 43, BuildBlacklist);
  RegisterServerListKind(191, 49, BuildPunishList);
  RegisterServerListKind(255, 106, BuildItemsMenu);
  RegisterServerListKind(255, 107, BuildNameEntry);
  // Only sub-code 46 gets a message handler here; list kind 47 is reached through
  // HandleMemberLists when the pending request is 112.
  ServiceRouter185().Register(kMembersOnLine, HandleMemberLists);
}

}  // namespace xv
