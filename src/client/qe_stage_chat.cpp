// The stage controller's chat senders, one per channel, and its other small senders: thin
// operations over the message builder. Chat codes 2, 3 and 4 take the priority queue.
#include <string>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "core/errors.h"

namespace xv {
namespace {

// The values go to the message builder as the channel number and have gaps, so a new channel needs
// its own explicit number.
enum ChatChannel : int {
  kWorld = 1,
  kImmortal = 2,
  kSect = 4,
  kOrganisation = 5,
  kTeam = 6,
  kFlower = 11,
  kLantern = 13,
};

constexpr char kNearbyChatCode = 0x04;
// The count travels in a single byte: 256 ids would wrap it to 0 while 1,024 bytes of ids still
// followed.
constexpr std::size_t kMaxIds = 255;

// A count byte and each id as four bytes, lowest first.
Bytes CountAndIds(const std::vector<std::uint32_t>& ids, const char* what) {
  // Checked before any byte is built, so a list that is too long throws and nothing is queued or
  // sent.
  if (ids.size() > kMaxIds) throw RangeError(std::string(what) + ": more than 255 ids");
  Bytes out(1, static_cast<char>(ids.size()));
  // The id 0x01020304 goes out as 04 03 02 01. Two ids give 9 bytes with the count, and an empty
  // list gives one zero byte.
  for (std::uint32_t id : ids)
    for (int i = 0; i < 4; ++i) out += static_cast<char>((id >> (8 * i)) & 0xFF);
  return out;
}

}  // namespace

// Without a message builder the text is dropped silently; the other channel senders do the same.
void Tqe_StageCtrl::SendWorldChat(std::string_view text) {
  if (msgSender_) msgSender_->SendChannelChat(kWorld, text);
}
void Tqe_StageCtrl::SendImmortalChat(std::string_view text) {
  if (msgSender_) msgSender_->SendChannelChat(kImmortal, text);
}
void Tqe_StageCtrl::SendSectChat(std::string_view text) {
  if (msgSender_) msgSender_->SendChannelChat(kSect, text);
}
void Tqe_StageCtrl::SendOrgChat(std::string_view text) {
  if (msgSender_) msgSender_->SendChannelChat(kOrganisation, text);
}
void Tqe_StageCtrl::SendTeamChat(std::string_view text) {
  if (msgSender_) msgSender_->SendChannelChat(kTeam, text);
}
void Tqe_StageCtrl::SendFlowerChat(std::string_view text) {
  if (msgSender_) msgSender_->SendChannelChat(kFlower, text);
}
void Tqe_StageCtrl::SendLanternChat(std::string_view text) {
  if (msgSender_) msgSender_->SendChannelChat(kLantern, text);
}

void Tqe_StageCtrl::SendWhisper(std::uint32_t id, std::string_view text) {
  if (msgSender_) msgSender_->SendWhisperChat(id, text);
}

void Tqe_StageCtrl::SendNearbyChat(const std::vector<std::uint32_t>& ids, std::string_view text) {
  if (!msgSender_) return;
  // Order on the wire: code, count, ids, link block, text. The text carries no length of its own,
  // so it has to stay last.
  Bytes message = Bytes(1, kNearbyChatCode) + CountAndIds(ids, "SendNearbyChat") +
                  msgSender_->ChatLinkBlock();
  message.append(text);
  commute_->QueueMessage(message);
}

void Tqe_StageCtrl::SendServiceChat(std::string_view text) {
  if (msgSender_) msgSender_->SendServiceChatText(text);
}

void Tqe_StageCtrl::SendHelpCall(const std::vector<std::uint32_t>& ids) {
  if (msgSender_) msgSender_->SendCmd109(CountAndIds(ids, "SendHelpCall"));
}

void Tqe_StageCtrl::SendLogout() {
  // Leaving the game ends the run's automatic reconnection too.
  ForgetSavedPassword();
  if (msgSender_) msgSender_->SendQuit();
}

void Tqe_StageCtrl::SendSetPosition(int x, int y, int direction) {
  if (msgSender_) msgSender_->SendPlaceAt(x, y, direction);
}

// The parameters arrive as x, kind, y, but the builder takes x, y, kind: (5, 10, 2, 20) is passed
// on as (5, 10, 20, 2).
void Tqe_StageCtrl::SendSceneChange(int mapId, int x, int kind, int y) {
  if (msgSender_) msgSender_->SendSceneChange(mapId, x, y, kind);
}

void Tqe_StageCtrl::SendNickname(std::string_view text) {
  if (msgSender_) msgSender_->SendNickname(text);
}

// With no characters yet, the name is kept as the first and slot 1 is used; with one, as the
// second and slot 2. With two or more, neither kept name changes. CharacterCount itself is not
// raised here.
void Tqe_StageCtrl::SendNewRoleName(std::string_view name) {
  if (CharacterCount == 0) FirstRoleName = Bytes(name);
  if (CharacterCount == 1) SecondRoleName = Bytes(name);
  CharacterSlot = CharacterCount + 1;
  if (msgSender_) msgSender_->SendRoleName(static_cast<int>(CharacterSlot), name);
}

void Tqe_StageCtrl::SendEnterWorld(int slot, std::string_view name) {
  CharacterSlot = static_cast<std::uint32_t>(slot);
  if (msgSender_) msgSender_->SendEnterStep(slot, name);
}

// A refusal sends nothing.
void Tqe_StageCtrl::AnswerMonthFee(bool yes) {
  constexpr int kMonthFee = 2;
  if (yes && msgSender_) msgSender_->SendCmd127Value(kMonthFee);
}

// Only replaces the stored password; nothing is sent from here.
void Tqe_StageCtrl::SetNewPassword(std::string_view text) { NewPassword = SecretText(text); }

void Tqe_StageCtrl::SetNewSecondPassword(std::string_view text) {
  NewSecondPassword = SecretText(text);
}

}  // namespace xv
