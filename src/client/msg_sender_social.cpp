// The organisations', teams' and single social requests' messages, with the organisation
// dialogs' entry form.
#include "client/msg_sender.h"

#include <charconv>

#include "core/gbk_text.h"

namespace xv {
namespace {

// Sends the social requests as a code byte followed by ids, small choices and at most one
// unprefixed text at the end. Creating an organisation is the one request that reports back,
// because its name is tested and trimmed first. SplitOrgEntry and OrgLevelEntryRefusal do not
// send: the first takes a dialog's entry apart and the second names what is wrong with the parts,
// so they are meant to run in that order before a level is set.
constexpr int kSocRemainsPermission = 0x25;
constexpr int kSocTeamName = 0x26;
constexpr int kSocCmd39 = 0x27;
constexpr int kSocTeamExpel = 0x28;
constexpr int kSocCmd41 = 0x29;
constexpr int kSocCmd44 = 0x2C;
constexpr int kSocBirdMessage = 0x38;
constexpr int kSocOrgRecommend = 0x44;
constexpr int kSocOrgCreate = 0x45;
constexpr int kSocOrgRules = 0x46;
constexpr int kSocOrgAbdicate = 0x47;
constexpr int kSocOrgSetLevel = 0x48;
constexpr int kSocOrgMoney = 0x49;
constexpr int kSocOrgWithdraw = 1, kOrgDonate = 2;
constexpr int kSocOrgTitle = 0x4D;
constexpr int kSocOrgRecruit = 0x4E;
constexpr int kSocOrgJoinAnswer = 0x4F;
constexpr int kSocCmd80 = 0x50;
constexpr int kSocOrgInfoRequest = 0x51;
constexpr int kSocCmd82 = 0x52;
constexpr int kSocOrgMailAll = 0x54;
constexpr int kSocCmd102 = 0x66;
constexpr int kSocCmd104 = 0x68;
constexpr int kSocCmd119 = 0x77;
constexpr int kSocOrgAlliance = 0x88;
constexpr int kSocCmd137 = 0x89;
constexpr int kSocCmd140 = 0x8C;
constexpr int kSocCmd143 = 0x8F;
constexpr int kSocCmd144 = 0x90;
constexpr int kSocCmd144Invite = 1;
constexpr int kSocOrgCommand146 = 0x92;
constexpr int kSocOrgCommand146Value = 1, kOrgCommand146Bid = 2;
constexpr int kSocOrgBidEntryLimit = 9;
constexpr int kSocCmd154 = 0x9A;
// Counted in bytes: 16 bytes hold eight two-byte GBK characters, the figure the refusal text
// gives.
constexpr std::size_t kSocOrgNameLimit = 16;
constexpr std::string_view kSocOrgEntryMarker = "@#@";

// Full-width blanks become two blanks, then both ends lose their blanks.
Bytes OrgNameTrimmed(std::string_view name) {
  Bytes out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto b = static_cast<unsigned char>(name[i]);
    // A1 A1 is the full-width blank in GBK. Two plain blanks take its place, so the byte length
    // stays the same before the ends are trimmed.
    if (b == 0xA1 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) == 0xA1) {
      out += "  ";
      ++i;
    } else {
      out += name[i];
      // Copies the second byte of a two-byte character along with the first. Otherwise B0 A1 A1
      // A3, two characters, would show a false A1 A1 in its middle and be torn apart. A lone lead
      // byte at the end is copied as it is.
      if (b >= 0x80 && i + 1 < name.size()) out += name[++i];
    }
  }
  const std::size_t first = out.find_first_not_of(' ');
  // A name of blanks alone must leave here, since substr would throw on npos. The empty result is
  // what SendOrgCreate refuses as a blank name.
  if (first == Bytes::npos) return {};
  // Blanks inside the name stay. A trailing blank cannot be half a character, as GBK second bytes
  // start at 0x40.
  return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

// Strips control characters as well as blanks. The casts matter: with a signed char, GBK bytes
// from 0x80 up would be negative and be stripped too. The result is a view into the caller's text.
std::string_view OrgEntryTrimmed(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

// The form is a length, the marker, the name and then the value. "4@#@abcd 3" gives the name
// "abcd" and the value "3". The length counts bytes and fixes where the name ends, so a name may
// hold blanks or even the marker itself.
std::optional<OrgEntry> SplitOrgEntry(std::string_view entry) {
  const std::size_t marker = entry.find(kSocOrgEntryMarker);
  if (marker == std::string_view::npos || marker == 0) return std::nullopt;
  std::size_t length = 0;
  const std::string_view digits = entry.substr(0, marker);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
  // The whole text before the marker must be a number: "4x", "-4", a leading blank and a number
  // too large for size_t are refused.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  const std::string_view rest = entry.substr(marker + kSocOrgEntryMarker.size());
  // Without this test substr would throw for a length past the end. A length equal to the rest is
  // allowed and leaves the value empty.
  if (length > rest.size()) return std::nullopt;
  return OrgEntry{Bytes(rest.substr(0, length)), Bytes(OrgEntryTrimmed(rest.substr(length)))};
}

// An empty result means the entry is acceptable; otherwise it is the text to show. The name is
// checked before the value, so with both blank only the name is reported. The value must be one
// character from 2 to 5, which refuses "12" and "03".
Bytes OrgLevelEntryRefusal(const OrgEntry& entry) {
  if (entry.name.empty()) return Bytes("姓名不能空白"_gbk);
  if (entry.value.empty()) return Bytes("位阶不能空白"_gbk);
  if (entry.value.size() != 1 || entry.value[0] < '2' || entry.value[0] > '5') return Bytes("请输入2~5数字"_gbk);
  return {};
}

void Tqe_MsgSender::SendRemainsPermission(std::uint32_t playerId) { Queue(Byte(kSocRemainsPermission) + DWord(playerId)); }
void Tqe_MsgSender::SendTeamName(std::string_view name) { Queue(Byte(kSocTeamName) + Bytes(name)); }
void Tqe_MsgSender::SendCmd39() { Queue(Byte(kSocCmd39)); }
void Tqe_MsgSender::SendTeamExpel(std::uint32_t characterId) { Queue(Byte(kSocTeamExpel) + DWord(characterId)); }
void Tqe_MsgSender::SendCmd41() { Queue(Byte(kSocCmd41)); }
void Tqe_MsgSender::SendCmd44(std::uint32_t characterId) { Queue(Byte(kSocCmd44) + DWord(characterId)); }
void Tqe_MsgSender::SendBirdMessage() { Queue(Byte(kSocBirdMessage)); }
void Tqe_MsgSender::SendOrgRecommend(std::uint32_t playerId) { Queue(Byte(kSocOrgRecommend) + DWord(playerId)); }

// Returns true only when the request was queued. A refusal returns false even if there is no hook
// to show its text.
bool Tqe_MsgSender::SendOrgCreate(std::string_view name) {
  const auto refuse = [this](std::string_view text) {
    if (hooks_.showMessage) hooks_.showMessage(text);
    return false;
  };
  // The name test sees the name as typed, before trimming; without the hook it is skipped. Blank
  // and length checks use the trimmed form, which is also what is sent.
  if (hooks_.passesNameTest && !hooks_.passesNameTest(name)) return refuse("请输入正确名称"_gbk);
  const Bytes trimmed = OrgNameTrimmed(name);
  if (trimmed.empty()) return refuse("组织名字不能空白"_gbk);
  if (trimmed.size() > kSocOrgNameLimit) return refuse("名字不能超过8个字"_gbk);
  Queue(Byte(kSocOrgCreate) + trimmed);
  return true;
}

void Tqe_MsgSender::SendOrgRules(std::string_view rules) { Queue(Byte(kSocOrgRules) + Bytes(rules)); }
void Tqe_MsgSender::SendOrgAbdicate(std::uint32_t playerId) { Queue(Byte(kSocOrgAbdicate) + DWord(playerId)); }

void Tqe_MsgSender::SendOrgSetLevel(std::uint32_t memberId, int level, std::string_view name) {
  Bytes message = Byte(kSocOrgSetLevel) + DWord(memberId) + Byte(level);
  // The name goes along only when the id is 0; with an id it is dropped, and the member is given
  // by the id alone.
  if (memberId == 0) message.append(name);
  Queue(message);
}

void Tqe_MsgSender::SendOrgWithdraw(std::uint32_t amount) { Queue(Byte(kSocOrgMoney) + Byte(kSocOrgWithdraw) + DWord(amount)); }
void Tqe_MsgSender::SendOrgDonate(std::uint32_t amount) { Queue(Byte(kSocOrgMoney) + Byte(kOrgDonate) + DWord(amount)); }
void Tqe_MsgSender::SendOrgTitle(std::uint32_t memberId, std::string_view title) {
  Queue(Byte(kSocOrgTitle) + DWord(memberId) + Bytes(title));
}
void Tqe_MsgSender::SendOrgRecruit(std::uint32_t playerId) { Queue(Byte(kSocOrgRecruit) + DWord(playerId)); }
// Shares code 0x4F with SendOrgCommand, and the answer stands where that method puts its sub-code.
void Tqe_MsgSender::SendOrgJoinAnswer(int answer, std::uint32_t inviterId) {
  Queue(Byte(kSocOrgJoinAnswer) + Byte(answer) + DWord(inviterId));
}
void Tqe_MsgSender::SendCmd80(std::uint32_t memberId, std::string_view name) { Queue(Byte(kSocCmd80) + DWord(memberId) + Bytes(name)); }
void Tqe_MsgSender::SendOrgInfoRequest(int kind) { Queue(Byte(kSocOrgInfoRequest) + Byte(kind)); }
void Tqe_MsgSender::SendCmd82(int kind) { Queue(Byte(kSocCmd82) + Byte(kind)); }
void Tqe_MsgSender::SendOrgMailAll() { Queue(Byte(kSocOrgMailAll)); }
void Tqe_MsgSender::SendCmd102(std::uint32_t characterId) { Queue(Byte(kSocCmd102) + DWord(characterId)); }
void Tqe_MsgSender::SendCmd104(std::uint32_t npcNumber) { Queue(Byte(kSocCmd104) + DWord(npcNumber)); }
void Tqe_MsgSender::SendCmd119() { Queue(Byte(kSocCmd119)); }
void Tqe_MsgSender::SendOrgAlliance(int kind, std::string_view orgName) { Queue(Byte(kSocOrgAlliance) + Byte(kind) + Bytes(orgName)); }
void Tqe_MsgSender::SendCmd137(int kind, int answer, std::string_view name) {
  Queue(Byte(kSocCmd137) + Byte(kind) + Byte(answer) + Bytes(name));
}
void Tqe_MsgSender::SendCmd140() { Queue(Byte(kSocCmd140)); }
void Tqe_MsgSender::SendCmd143(std::uint32_t npcNumber) { Queue(Byte(kSocCmd143) + DWord(npcNumber)); }
// Three shapes share 0x90: this one with a fixed 1 and an id, SendPairAnswer with an answer after
// the id, and SendCmd144Byte with the kind alone.
void Tqe_MsgSender::SendCmd144(std::uint32_t characterId) { Queue(Byte(kSocCmd144) + Byte(kSocCmd144Invite) + DWord(characterId)); }
void Tqe_MsgSender::SendPairAnswer(int kind, std::uint32_t playerId, int answer) {
  Queue(Byte(kSocCmd144) + Byte(kind) + DWord(playerId) + Byte(answer));
}
void Tqe_MsgSender::SendCmd144Byte(int kind) { Queue(Byte(kSocCmd144) + Byte(kind)); }

// Sub-code 1 sends value and ignores the price. Sub-code 2 needs a price above 0 and a value from
// 0 to 9; whatever else comes in is dropped silently.
void Tqe_MsgSender::SendOrgCommand146(int subCode, int value, std::int32_t price) {
  if (subCode == kSocOrgCommand146Value) {
    Queue(Byte(kSocOrgCommand146) + Byte(subCode) + Byte(value));
    return;
  }
  if (subCode != kOrgCommand146Bid || price <= 0 || value < 0 || value > kSocOrgBidEntryLimit) return;
  // The price goes out as a signed 64-bit value.
  const auto wide = static_cast<std::uint64_t>(static_cast<std::int64_t>(price));
  Bytes message = Byte(kSocOrgCommand146) + Byte(subCode) + Byte(value);
  // Lowest byte first: a price of 1000, 0x3E8, goes out as E8 03 and six zero bytes.
  for (int i = 0; i < 8; ++i) message += static_cast<char>((wide >> (8 * i)) & 0xFF);
  Queue(message);
}

void Tqe_MsgSender::SendCmd154(std::uint32_t npcNumber) { Queue(Byte(kSocCmd154) + DWord(npcNumber)); }

}  // namespace xv
