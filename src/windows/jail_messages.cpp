/*
 * Handles two server messages: 158 shows a flower effect over a character, and 175 carries the
 * jail's news under a sub-code that HandleJailMessage strips before passing the rest on. The jail
 * list window is the shared state: ReadJailList fills its entries, and ShowRescueResult takes a
 * fallback name and the jail's map from it to ask the server for the list again. Messages name
 * characters by id only, so names and figures are looked up in the player and character managers.
 */
#include "windows/jail_messages.h"

#include <cstdint>
#include <string>
#include <utility>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/text_tables_chat.h"
#include "ui/qe_menu_handler.h"
#include "windows/ny_pure_list_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kFlowerEffectCode = 158, kJailCode = 175;
// A record is two double words, the prisoner's id and the release time.
constexpr std::size_t kJailRecordBytes = 8, kJailLeadBytes = 2;
// Own factions below this id get no message when an arrest is refused.
constexpr std::uint16_t kFirstNamedFaction = 10;

// Gives an empty name when the player is not known here, so callers must cope with one.
Bytes JailPlayerName(std::int32_t id) {
  const Tqe_PlayerManager* players = PlayerManager();
  const Tqe_Player* p = players != nullptr ? players->PlayerAt(players->IndexOfId(id)) : nullptr;
  return p != nullptr ? p->GetName() : Bytes();
}

Tqe_Man* JailManOnMap(std::int32_t id) {
  Tqe_ManManager* men = ManManager();
  return men != nullptr ? men->ManAt(men->IndexOfId(id)) : nullptr;
}

void ShowRescueResult(std::string_view body) {
  BodyCursor in(body);
  in.Bytes(kJailLeadBytes);
  const auto id = static_cast<std::int32_t>(in.DWord());
  const std::uint8_t result = in.Byte();
  Tny_PureListForm* list = PureListForm();
  Bytes name = JailPlayerName(id);
  // A prisoner the player manager does not know is named from what the list window remembered.
  if (name.empty() && list != nullptr) name = list->RescuedName;
  Bytes note;
  if (result == 1) note = Bytes("救人成功_"_gbk) + name + Bytes("已被传送至柏云枢处(游戏记录点)"_gbk);
  else if (result == 2) note = Bytes("银两不足，救人失败！"_gbk);
  else if (result == 3) note = name + Bytes("不在线上，救人失败！"_gbk);
  AddStageNote(note, 0);
  // The shown list is asked for again: the rescued prisoner leaves it.
  Tqe_StageCtrl* stage = StageCtrl();
  // The request goes out whatever the result was, but needs the window to exist, since the map
  // comes from it.
  if (list != nullptr && stage != nullptr)
    if (Tqe_MsgSender* sender = stage->MsgSender()) sender->SendRescuePrisoner(list->JailMap);
}

void AnswerArrest(std::string_view body) {
  BodyCursor in(body);
  in.Bytes(4);
  // Only 1 starts the fight, and the port knows the opponent; the four bytes before it are
  // skipped.
  if (in.Byte() == 1) {
    if (const auto& fight = JailPortSet().startFightWithChosen) fight();
    return;
  }
  const Tqe_Role* role = Role();
  const std::uint16_t faction = role != nullptr ? role->GetFactionId() : 0;
  // A missing role counts as faction 0 and so also ends here silently.
  if (faction < kFirstNamedFaction) return;
  ShowStageMessage(Bytes("该玩家非"_gbk) + Bytes(SectName(faction)) + Bytes("公敌"_gbk));
}

void TellOwnRescue(std::string_view body) {
  BodyCursor in(body);
  const Bytes rescuer = JailPlayerName(static_cast<std::int32_t>(in.DWord()));
  ShowStageMessage(Bytes("你被"_gbk) + rescuer + Bytes("搭救出来了，好好谢谢他吧。"_gbk));
}

void ChangePrisonerLook(std::string_view body) {
  BodyCursor in(body);
  const auto id = static_cast<std::int32_t>(in.DWord());
  const std::uint8_t profession = in.Byte();
  const std::uint8_t appearance = in.Byte();
  if (Tqe_Man* man = JailManOnMap(id)) {
    man->SetProfession(profession);
    man->SetAppearance(appearance);
  }
  const Tqe_ManManager* men = ManManager();
  Tqe_Role* role = Role();
  // The own character's look is held twice, in its figure on the map and in the role, so both are
  // changed. The role is updated even when the figure is not found.
  if (men != nullptr && role != nullptr && id == men->OwnId) {
    role->Appearance = appearance;
    role->Profession = profession;
  }
}

}  // namespace

// The static is made on first call, so the command menu can fill it whatever the order of
// registration.
JailPorts& JailPortSet() {
  static JailPorts ports;
  return ports;
}

// The body is a word for the item, three skipped bytes and the character's id.
void HandleFlowerEffectMessage(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t flower = in.Word();
  in.Bytes(3);
  const auto id = static_cast<std::int32_t>(in.DWord());
  // Other items show nothing.
  if (Tqe_Man* man = JailManOnMap(id)) man->ShowFlowerEffect(flower);
}

void ReadJailList(std::string_view body) {
  // Without this check the unsigned subtraction below would wrap to a huge record count.
  if (body.size() < kJailLeadBytes) throw RangeError("175/1 without its leading bytes");
  // Whole records only: a body of 21 bytes gives 19 / 8 = 2 records, and the last 3 bytes are
  // ignored.
  const std::size_t count = (body.size() - kJailLeadBytes) / kJailRecordBytes;
  Tny_PureListForm& list = PureListFormMadeOnce();
  if (count == 0) {
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->QueueHide(&list);
    AddStageNote("目前无任何人在监狱里..."_gbk, 0);
    return;
  }
  list.Entries.clear();
  BodyCursor in(body.substr(kJailLeadBytes, count * kJailRecordBytes));
  for (std::size_t i = 0; i < count; ++i) {
    Tny_JailEntry entry;
    entry.PlayerId = static_cast<std::int32_t>(in.DWord());
    // Read as signed, so any value from 0x80000000 up counts as negative.
    const auto release = static_cast<std::int32_t>(in.DWord());
    // A negative date ends the list; the prisoners read before it stay.
    if (release < 0) return;
    entry.ReleaseTime = static_cast<std::uint32_t>(release);
    // The cut falls between characters, so a two-byte GBK character is not split at the limit.
    entry.Name = CutOnCharacter(JailPlayerName(entry.PlayerId), Tny_PureListForm::kNameRoom);
    list.Entries.push_back(std::move(entry));
  }
  list.Open(list.Mode);
}

void HandleJailMessage(Tqe_StageCtrl&, std::string_view body) {
  if (body.empty()) throw RangeError("175 without its sub-code");
  const std::string_view rest = body.substr(1);
  // The cast keeps codes from 128 up from turning negative where char is signed; unknown codes are
  // ignored.
  switch (static_cast<std::uint8_t>(body[0])) {
    case 1: ReadJailList(rest); break;
    case 2: ShowRescueResult(rest); break;
    case 3: AnswerArrest(rest); break;
    case 4: TellOwnRescue(rest); break;
    case 5: ChangePrisonerLook(rest); break;
    default: break;
  }
}

void RegisterJailHandlers() {
  RegisterPureListForm();
  RegisterServerMessageHandler(kFlowerEffectCode, HandleFlowerEffectMessage);
  RegisterServerMessageHandler(kJailCode, HandleJailMessage);
}

}  // namespace xv
