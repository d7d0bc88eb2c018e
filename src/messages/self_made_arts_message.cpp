/*
 * Serves message 182: the first byte picks a handler from one static router table, and the handler
 * gets the bytes after it. Some rows fill the martial-art manager's catalogue and effect speeds;
 * others lead through the creation of an art. A combined art runs from invitation (5) over answer
 * (6), battle and challenge result (7) to its end (10) or cancellation (11), with the progress
 * kept in the command form, the role and the scene. Windows are reached through ports that may be
 * unset, and replies leave as command 150. The rows must be registered before the first message is
 * routed.
 */
#include "messages/self_made_arts_message.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "client/msg_sender.h"
#include "client/server_message_table.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/net_common.h"
#include "core/qe_util.h"
#include "core/xv_log.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "screens/qe_command_form.h"
#include "world/characters/role/qe_role.h"
#include "client/qe_stage.h"
#include "world/martial/lf_kf_manager.h"
#include "world/scene/qe_scene.h"
#include "world/world_resume.h"

namespace xv {
namespace {

constexpr std::size_t kEffectSpeedEntryBytes = 8;
// The table's count is one byte.
constexpr std::size_t kEffectSpeedTableRoom = 255;

SubCodeRouter& SelfMadeArtsTable() {
  // Constructed on first use, so registration and other users can reach it in any order; they
  // share this one instance.
  static SubCodeRouter router;
  return router;
}

// Whole 8-byte entries (id, status code, value) appended to the catalogue's effect speed table;
// a short tail is not read, and entries beyond the table's 255 are dropped (logged).
void AddEffectSpeedEntries(Tqe_StageCtrl&, std::string_view body) {
  TLF_KFManager* kf = KFManager();
  if (!kf) return;
  TNetCommon_Read reader;
  reader.SetBuffer(body);
  for (std::size_t n = body.size() / kEffectSpeedEntryBytes; n > 0; --n) {
    TLF_KFManager::EffectSpeedEntry entry;
    // The three reads follow the wire order, 4 + 2 + 2 bytes, and must not be swapped.
    entry.Id = reader.ReadDWord();
    entry.Status = reader.ReadWord();
    entry.Value = reader.ReadWord();
    // Checked before each append, so n still counts the entry in hand. With 250 entries held and
    // 10 arriving, five are added, and the log then reports 5 dropped.
    if (kf->EffectSpeeds.size() >= kEffectSpeedTableRoom) {
      LogError("message 182/19: the effect speed table is full, " + std::to_string(n) + " entries dropped");
      return;
    }
    kf->EffectSpeeds.push_back(entry);
  }
}

// The catalogue comes in pages by sub-code: 3 starts at record 0, 21 at 2700, 22 at 5400, up to 27
// at 18900. Sub-code 20 lies between them but belongs to another row.
constexpr std::uint8_t kFirstCataloguePage = 3;
constexpr std::uint8_t kLaterCataloguePageFirst = 21;
constexpr std::uint8_t kLaterCataloguePageLast = 27;
constexpr std::uint8_t kOneCatalogueRecord = 16;
// Later pages start at (sub-code - 20) x 2700 records.
constexpr std::size_t kCataloguePageRecords = 2700;
// The single record's fields before its name: id (2), group, second byte, four attributes, further.
constexpr std::size_t kOneRecordFixedBytes = 9;
// Nine fixed bytes, one length byte and 14 bytes of name fill the 24-byte record exactly; a larger
// value here would make RecordOfFields write past its end.
constexpr std::size_t kRecordNameRoom = 14;

// The whole 24-byte records of a page written from index start on; the catalogue ends after them
// (whatever lay beyond is cut) and the stage controller keeps its count.
void WriteCataloguePage(Tqe_StageCtrl& ctrl, std::size_t start, std::string_view body) {
  TLF_KFManager* kf = KFManager();
  if (!kf) return;
  // Rounds down to whole records: a body of 50 bytes holds two, and its last two bytes are
  // ignored.
  const std::size_t n = body.size() / kSelfMadeArtRecordSize;
  // The resize both grows and cuts. Page 22 with 100 records leaves the catalogue at 5500,
  // whatever its size before. A page written after a later one therefore cuts that one off, so
  // pages have to come in ascending order.
  kf->SelfMadeArts.resize(start + n);
  for (std::size_t i = 0; i < n; ++i)
    std::memcpy(kf->SelfMadeArts[start + i].Raw.data(), body.data() + i * kSelfMadeArtRecordSize, kSelfMadeArtRecordSize);
  // The controller's count mirrors the vector's size; code that changes the number of records has
  // to set it again, as ReadOneCatalogueRecord does after an append.
  ctrl.SelfMadeArtCount = static_cast<std::int32_t>(kf->SelfMadeArts.size());
}

using namespace xv::literals;

constexpr std::uint8_t kSelfPracticeResumeKind = 1;

// After a re-login the first page brings the self-practice back: the window remade and its
// practice resumed, and the book boy hired again when the money allows.
void ResumeSelfPracticeAfterLogin(Tqe_StageCtrl& ctrl) {
  const FamilyPorts& ports = Ports();
  Tqe_Role* role = Role();
  // The practice is resumed only when the activity to resume is of this kind and its window is not
  // already there, so a repeated first page does not remake an existing window.
  if (ctrl.ResumeActivity.Type == kSelfPracticeResumeKind && !PortSays(ports.selfPracticeWindowExists)) {
    if (ports.resumeSelfPractice) ports.resumeSelfPractice(ctrl.Practice.Replenish);
    if (role != nullptr) role->SelfPractice.Replenish = 1;
  }
  // Stands outside the condition: the book boy is handled by the flags, whatever the kind of
  // activity.
  HireBookBoyAgain(ctrl.ResumeActivity.Flags);
}

void ReadFirstCataloguePage(Tqe_StageCtrl& ctrl, std::string_view body) {
  // The catalogue is filled before the practice resumes, so anything the reopened window looks up
  // there finds this page's records.
  WriteCataloguePage(ctrl, 0, body);
  ResumeSelfPracticeAfterLogin(ctrl);
}

constexpr std::uint8_t kNewArtSet = 18;
constexpr int kMostArtSets = 3;

// The texts of the first requirement a set misses, by its code 1..6.
Bytes ShortfallText(int code) {
  static constexpr std::array<std::string_view, 6> kTexts = {
      "实战经验不足"_gbk, "基本内功不足"_gbk, "名声不足"_gbk, "江湖历练不足"_gbk, "悟性不足"_gbk, "学习点数不足"_gbk,
  };
  // Code 0 means that nothing is missing; like other codes outside 1..6 it has no text.
  if (code < 1 || code > static_cast<int>(kTexts.size())) return {};
  return Bytes(kTexts[static_cast<std::size_t>(code - 1)]);
}

// A new set: the builder opens for the next set when the own character reaches it, else the
// requirement it misses is told.
void StartNewArtSet(Tqe_StageCtrl&, std::string_view body) {
  if (body.empty()) {
    LogError("message 182/18 without the number of sets");
    return;
  }
  // The cast keeps a byte of 128 or more positive, so it is caught by the limit below instead of
  // passing as a negative number.
  const int made = static_cast<std::uint8_t>(body[0]);
  if (made >= kMostArtSets) {
    Notice("自创武功套数已满，每个人最多3套"_gbk);
    return;
  }
  // One past the last set stands for no failure. The loop stops at the first set whose requirement
  // is missed and keeps that set's code for the text.
  int firstFailing = kMostArtSets + 1;
  int code = 0;
  for (int set = 1; set <= kMostArtSets; ++set) {
    code = Tqe_CommandForm::SelfMadeArtShortfall(set);
    if (code != 0) {
      firstFailing = set;
      break;
    }
  }
  // The sets before the failing one are within reach. With one set made and set 3 failing, 2 > 1
  // opens the builder for set 2; with set 2 failing, 1 > 1 is false and its shortfall is told.
  // When no set fails, 3 exceeds the at most two sets made, so the text below is reached only with
  // a code.
  if (firstFailing - 1 > made) {
    // Set before the builder opens, so that the number of the set being made is in place by then.
    CommandForm().SelfMadeSetNumber = static_cast<std::uint8_t>(made + 1);
    if (const auto& open = Ports().openSelfMadeArtBuilder) open(1, -1);
    return;
  }
  Notice(ShortfallText(code));
}

SelfMadeArtRecord RecordOfFields(std::string_view body) {
  SelfMadeArtRecord record;
  // Copies nine bytes without a check; the caller has to make sure the body is that long. A body
  // of exactly nine bytes is valid and gives an empty name.
  std::memcpy(record.Raw.data(), body.data(), kOneRecordFixedBytes);
  // A long name is cut before the character that would not fit whole.
  const Bytes name = CutOnCharacter(body.substr(kOneRecordFixedBytes), kRecordNameRoom);
  // Byte 9 holds the length of the cut name and the text starts at byte 10: a five-byte name
  // occupies bytes 10 to 14.
  record.Raw[kOneRecordFixedBytes] = static_cast<std::uint8_t>(name.size());
  std::memcpy(record.Raw.data() + kOneRecordFixedBytes + 1, name.data(), name.size());
  return record;
}

// One record by its fields: it overwrites the record of its art id, else it is appended. A body
// too short for the fields is dropped.
void ReadOneCatalogueRecord(Tqe_StageCtrl& ctrl, std::string_view body) {
  TLF_KFManager* kf = KFManager();
  if (!kf) return;
  if (body.size() < kOneRecordFixedBytes) {
    LogError("message 182/16: a record of " + std::to_string(body.size()) + " bytes dropped");
    return;
  }
  const SelfMadeArtRecord record = RecordOfFields(body);
  std::vector<SelfMadeArtRecord>& arts = kf->SelfMadeArts;
  const auto known = std::find_if(arts.begin(), arts.end(),
                                  [&](const SelfMadeArtRecord& r) { return r.ArtId() == record.ArtId(); });
  if (known != arts.end()) {
    *known = record;
    // Overwriting leaves the number of records alone, so the controller's count needs no update.
    return;
  }
  // The record goes to the end of the catalogue, where a page written later may cut it off again.
  arts.push_back(record);
  ctrl.SelfMadeArtCount = static_cast<std::int32_t>(arts.size());
}

// --- the rows of the art creation and the small values of other features ---

std::uint32_t Le32(std::string_view body, std::size_t at) {
  // Lowest byte first: 2A F9 00 00 gives 0xF92A, which is 63786. Each char passes through uint8_t,
  // since a signed char of 0x80 or more would otherwise spread its sign over the upper bits. The
  // caller checks the length.
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(body[at + i])) << (8 * i);
  return v;
}
// Same order and same duty of the caller: 2C 01 gives 300.
std::uint16_t Le16(std::string_view body, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(body[at]) | (static_cast<std::uint8_t>(body[at + 1]) << 8));
}
std::uint8_t At(std::string_view body, std::size_t at) { return static_cast<std::uint8_t>(body[at]); }

// Null both when the port is unset and when the port itself has no values to offer, so callers
// test one pointer.
SelfMadeArtModeValues* ModeValues() {
  const auto& port = SelfMadeArtPortSet().modeValues;
  return port ? port() : nullptr;
}

// Calling an empty std::function throws std::bad_function_call; this turns an unset port into a
// no-op.
void Call(const std::function<void()>& port) {
  if (port) port();
}

void SetValueSlot0(Tqe_StageCtrl&, std::string_view body) {
  RequireBodyBytes(body, 1, kSelfMadeArtsMessageCode);
  // HandleSelfMadeArts has already set this slot to 0, so the old value is gone even if the body
  // check above fails.
  if (SelfMadeArtModeValues* v = ModeValues()) v->Values[0] = At(body, 0);
}

// Each byte names a war that runs; bytes past the nine flags are dropped.
void SetWarFlags(Tqe_StageCtrl&, std::string_view body) {
  SelfMadeArtModeValues* v = ModeValues();
  if (v == nullptr) return;
  // Cleared first, because the body is the complete list: the bytes 0 and 3 leave just those two
  // flags set, and an empty body clears them all.
  v->WarFlags = {};
  for (const char c : body) {
    const auto flag = static_cast<std::uint8_t>(c);
    if (flag < v->WarFlags.size()) v->WarFlags[flag] = 1;
  }
}

void SetValueSlot2(Tqe_StageCtrl&, std::string_view body) {
  RequireBodyBytes(body, 2, kSelfMadeArtsMessageCode);
  if (SelfMadeArtModeValues* v = ModeValues()) v->Values[2] = Le16(body, 0);
}

void TellOrdinaryArtResult(Tqe_StageCtrl&, std::string_view body) {
  RequireBodyBytes(body, 1, kSelfMadeArtsMessageCode);
  Notice(At(body, 0) == 1 ? "自创一般武学成功"_gbk : "自创一般武学失败"_gbk);
}

// This and the next constant are sub-codes of the outgoing command 150, not of message 182.
constexpr int kArtInviteAnswer = 6;
constexpr int kSelfChallengeFailed = 10;
constexpr int kArtInviteSeconds = 30;

// The counterpart of Le32 plus one byte: id 63786 with 2 becomes 2A F9 00 00 02.
Bytes IdWithByte(std::uint32_t id, std::uint8_t b) {
  Bytes out(5, '\0');
  for (std::size_t i = 0; i < 4; ++i) out[i] = static_cast<char>((id >> (8 * i)) & 0xFF);
  out[4] = static_cast<char>(b);
  return out;
}

void SendReply(Tqe_StageCtrl& ctrl, int subCode, std::string_view body) {
  if (Tqe_MsgSender* sender = ctrl.MsgSender()) sender->SendCmd150(subCode, body);
}

// A partner asks for a combined art: refused at once while the own builder is open, else asked
// for 30 seconds (an inviter the player table does not know is not asked).
void AskCombinedArtInvitation(Tqe_StageCtrl& ctrl, std::string_view body) {
  RequireBodyBytes(body, 5, kSelfMadeArtsMessageCode);
  const std::uint32_t inviter = Le32(body, 0);
  if (PortSays(SelfMadeArtPortSet().builderOpen)) {
    // The answer 2 refuses. It is sent without asking the player, and before the kind is stored,
    // so the creation in progress keeps its own.
    SendReply(ctrl, kArtInviteAnswer, IdWithByte(inviter, 2));
    return;
  }
  CommandForm().ArtCreationKind = At(body, 4);
  const std::optional<Bytes> name = KnownPlayerName(static_cast<std::int32_t>(inviter));
  if (!name) return;
  const auto& ask = Ports().askTimed;
  if (!ask) return;
  // The inviter's id is the question's tag and returns with the answer; the casts to signed and
  // back keep its bits. The lambda holds the controller by reference, so the controller has to
  // outlive the question.
  ask(static_cast<std::int32_t>(inviter), *name + Bytes("想要邀你共创合体技武功"_gbk), kArtInviteSeconds, -1,
      [&ctrl](bool ok, std::int32_t tag) { ctrl.OnJointArtInviteAnswer(ok, static_cast<std::uint32_t>(tag)); });
}

constexpr std::uint32_t kChallengeBattleNumber = 11002;
constexpr std::uint8_t kChallengeBattleKind = 6;
constexpr int kChallengeTargetBound = 99999;

// The partner's answer to the own invitation: a yes starts the self-challenge battle.
void TakeCombinedArtAnswer(Tqe_StageCtrl& ctrl, std::string_view body) {
  // Cleared ahead of the body check, so the role does not keep waiting when the answer is
  // malformed or the partner unknown.
  if (Tqe_Role* role = Role()) role->CombinedArtPending = 0;
  RequireBodyBytes(body, 5, kSelfMadeArtsMessageCode);
  const std::uint32_t partner = Le32(body, 0);
  const std::optional<Bytes> name = KnownPlayerName(static_cast<std::int32_t>(partner));
  if (!name) return;
  Tqe_CommandForm& menu = CommandForm();
  // Any value but 1 is a refusal; it also resets the kind of creation.
  if (At(body, 4) != 1) {
    menu.ArtCreationKind = 0;
    Notice(*name + Bytes("不答应跟你共创合体技"_gbk));
    return;
  }
  // Remembers the partner across the battle; TakeChallengeResult sets it back to 0 when the
  // combined challenge fails.
  menu.SetPendingValue(PendingFeature::PendingPartner, static_cast<std::int32_t>(partner));
  const auto& random = Ports().random;
  // The remainder holds the target within 0..99998 even if the port returns its bound; without a
  // port it is 0.
  const int target = random ? random(kChallengeTargetBound) % kChallengeTargetBound : 0;
  if (Tqe_MsgSender* sender = ctrl.MsgSender())
    sender->SendStartBattle(partner, 1, 2, 1, 9, 0, kChallengeBattleKind, kChallengeBattleNumber,
                            static_cast<std::uint32_t>(target), 0, 0);
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->JointArtBattle = 1;
}

bool IsOwnId(const Tqe_StageCtrl& ctrl, std::uint32_t id) { return ctrl.OwnId == id; }

void TakeChallengeResult(Tqe_StageCtrl& ctrl, std::string_view body) {
  // Kind and result are needed in each case; the longer bodies of kind 2 are checked again in
  // their own branches. Kind 1 is the challenge for an art made alone, kind 2 the one for a
  // combined art. Other pairs are ignored.
  RequireBodyBytes(body, 2, kSelfMadeArtsMessageCode);
  const std::uint8_t kind = At(body, 0);
  const std::uint8_t result = At(body, 1);
  SelfMadeArtPorts& ports = SelfMadeArtPortSet();
  if (kind == 1 && result == 1) {
    Call(ports.continueAfterChallenge);
  } else if (kind == 1 && result == 2) {
    Notice("自我挑战失败"_gbk);
    // The builder is closed only if open, but the server is told of the failure either way.
    if (PortSays(ports.builderOpen)) Call(ports.closeBuilder);
    SendReply(ctrl, kSelfChallengeFailed, {});
  } else if (kind == 2 && result == 1) {
    // Ten bytes: kind, result, a u32 id and four more. The builder gets the last eight, id
    // included.
    RequireBodyBytes(body, 10, kSelfMadeArtsMessageCode);
    // Role 1 goes to the player whose id the message names, role 2 to the other, so the two
    // clients open the builder in different roles.
    const std::uint8_t role = IsOwnId(ctrl, Le32(body, 2)) ? 1 : 2;
    if (ports.openCombinedBuilder) ports.openCombinedBuilder(role, body.substr(2, 8));
  } else if (kind == 2 && result == 2) {
    RequireBodyBytes(body, 6, kSelfMadeArtsMessageCode);
    // When the id is the own one, the text blames the other side and no reply is sent; otherwise
    // the own challenge failed and the server gets the reply. Both sides forget the partner
    // afterwards.
    if (IsOwnId(ctrl, Le32(body, 2))) {
      Notice("对方自我挑战失败"_gbk);
    } else {
      Notice("自我挑战失败"_gbk);
      SendReply(ctrl, kSelfChallengeFailed, {});
    }
    CommandForm().SetPendingValue(PendingFeature::PendingPartner, 0);
  }
}

void TakePartnerArt(Tqe_StageCtrl&, std::string_view body) {
  SelfMadeArtPorts& ports = SelfMadeArtPortSet();
  // Without an open builder the message is ignored before its length is looked at.
  if (!PortSays(ports.builderOpen)) return;
  RequireBodyBytes(body, 2, kSelfMadeArtsMessageCode);
  if (ports.setPartnerArt) ports.setPartnerArt(Le16(body, 0), body.substr(2));
}

// The server sends positions counted from 1: 1 is 100602A and 120 is 100709B. The list is not
// sorted, as seven lower names follow 120910B, and sorting or inserting would shift the numbers.
constexpr std::array<std::string_view, 120> kEffectEntryNames = {
    "100602A", "100603A", "100603B", "100604A", "100604B", "100607B", "100608B", "100609B", "100701A", "100702B",
    "100703B", "100705B", "100708B", "100710B", "100801B", "100802B", "100804B", "100805B", "100806B", "100807B",
    "100808B", "100809B", "100810B", "100901A", "100901B", "100902B", "100903B", "100904B", "100905B", "100906B",
    "100907B", "100908B", "101001A", "101003B", "101004B", "101006B", "101007B", "101008B", "101010B", "101101B",
    "101102B", "101104B", "101105B", "101107B", "101108B", "101109B", "101110B", "101201A", "101201B", "101203B",
    "101204B", "101205B", "101206B", "101207B", "101208B", "101209B", "101210B", "101301A", "101301B", "101302B",
    "101303B", "101304B", "101305B", "101307B", "101308B", "101309B", "101310B", "120201B", "120202B", "120203B",
    "120204B", "120205B", "120206B", "120207B", "120208B", "120209B", "120210B", "120301B", "120303B", "120304B",
    "120305B", "120306B", "120307B", "120309B", "120402B", "120404B", "120405B", "120406B", "120408B", "120409B",
    "120501B", "120502B", "120503B", "120504B", "120505B", "120506B", "120507B", "120603B", "120605B", "120701B",
    "120702B", "120703B", "120704B", "120705B", "120901B", "120903B", "120904B", "120905B", "120906B", "120907B",
    "120908B", "120909B", "120910B", "100605A", "100605B", "100606B", "100609A", "100704B", "100707B", "100709B",
};

// An effect shown on the demonstration stage: the own one after the chooser gives way, another's
// over the builder; the stage's four bytes come in the reverse order of the body.
void ShowEffectDemo(Tqe_StageCtrl& ctrl, std::string_view body) {
  RequireBodyBytes(body, 13, kSelfMadeArtsMessageCode);
  const std::uint32_t actor = Le32(body, 0);
  const std::uint32_t second = Le32(body, 4);
  const std::uint8_t p = At(body, 8), q = At(body, 9), r = At(body, 10), t = At(body, 11);
  // Empty for 0 and for numbers above 120; the test below then stops the loading, though the
  // windows have already given way.
  const std::string_view name = EffectEntryName(At(body, 12));
  SelfMadeArtPorts& ports = SelfMadeArtPortSet();
  // Mode 2 is used only for another player's effect while the demonstration stage already exists;
  // the other cases that load use mode 1.
  std::uint8_t mode = 1;
  if (IsOwnId(ctrl, actor)) {
    Call(ports.hideEffectChooser);
  } else {
    if (PortSays(ports.builderOpen)) Call(ports.hideBuilder);
    if (PortSays(ports.demoStageExists)) mode = 2;
  }
  // An own effect is not loaded over an existing stage, whereas another's is, in mode 2.
  if (name.empty() || (IsOwnId(ctrl, actor) && PortSays(ports.demoStageExists))) return;
  // Body bytes 8 to 11 holding 1, 2, 3, 4 are passed as 4, 3, 2, 1.
  if (ports.loadEffectDemo) ports.loadEffectDemo(actor, second, mode, name, t, r, q, p);
}

// Shared by the end and the cancellation of a combined art. The popup is closed only when its
// stage exists; the other three ports are called regardless, so they have to cope with a window
// that is not open.
void TearDownCreation() {
  SelfMadeArtPorts& ports = SelfMadeArtPortSet();
  Call(ports.closeBuilder);
  Call(ports.closeEffectChooser);
  Call(ports.freeEffectPreview);
  if (PortSays(ports.demoStageExists)) Call(ports.closeDemoPopup);
}

void EndCombinedArt(Tqe_StageCtrl&, std::string_view body) {
  if (Tqe_Role* role = Role()) role->CombinedArtPending = 0;
  RequireBodyBytes(body, 1, kSelfMadeArtsMessageCode);
  Notice(At(body, 0) == 1 ? "自创合体技成功"_gbk : "自创合体技失败"_gbk);
  TearDownCreation();
}

void CancelCombinedArt(Tqe_StageCtrl&, std::string_view body) {
  if (Tqe_Role* role = Role()) role->CombinedArtPending = 0;
  RequireBodyBytes(body, 1, kSelfMadeArtsMessageCode);
  // Values other than 1 and 2 give no text, but the creation is torn down all the same.
  if (At(body, 0) == 1) Notice("自创者取消，自创武功失败"_gbk);
  if (At(body, 0) == 2) Notice("对方离线，自创武功失败"_gbk);
  TearDownCreation();
}

void OpenEffectChooser(Tqe_StageCtrl&, std::string_view body) {
  RequireBodyBytes(body, 1, kSelfMadeArtsMessageCode);
  if (At(body, 0) != 1) {
    Notice("非创始者"_gbk);
    return;
  }
  // The window is opened before the scene changes its kind; an unset port does not hold back the
  // change.
  Call(SelfMadeArtPortSet().openEffectChooser);
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->SceneKind = kSceneLightBuilder;
}

constexpr std::int64_t kEffectChangePoints = 10000;
constexpr std::int64_t kNewArtPoints = 65200;
constexpr std::uint16_t kLearningPoints = 40;
constexpr std::array<std::uint16_t, 3> kPoolAttributes = {22, 26, 27};

// Learning points less `cost`, never below 0; the three pools set to `pools`.
void PayForArt(std::int64_t cost, std::int64_t pools) {
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  // The subtraction is done in signed 64 bits so that it can go negative and be clamped: 70000
  // less 65200 leaves 4800, 30000 less 65200 leaves 0.
  role->SetAttribute(kLearningPoints, std::max<std::int64_t>(0, static_cast<std::int64_t>(role->LearningPoints) - cost));
  for (const std::uint16_t code : kPoolAttributes) role->SetAttribute(code, pools);
}

void TakeEffectChange(Tqe_StageCtrl&, std::string_view body) {
  RequireBodyBytes(body, 1, kSelfMadeArtsMessageCode);
  if (At(body, 0) != 1) {
    Notice("修改光影失败"_gbk);
    return;
  }
  Notice("修改光影成功"_gbk);
  // Paid on success only: 10000 learning points, with the pools emptied to 0. LearnNewArt leaves
  // them at 1 instead.
  PayForArt(kEffectChangePoints, 0);
}

// The text of a refused creation by its reason; none for reasons without one.
std::string_view RefusalText(std::uint8_t reason) {
  // Indexed by the reason minus 1. Reason 2 has an empty entry, which keeps the later texts in
  // place: reason 3 is 实战经验不足.
  static constexpr std::array<std::string_view, 15> kTexts = {
      "被邀请人条件不符"_gbk, {}, "实战经验不足"_gbk, "基本内功不足"_gbk, "名声不足"_gbk,
      "江湖历练不足"_gbk, "悟性不足"_gbk, "学习点数不足"_gbk, "精不足"_gbk, "神不足"_gbk,
      "内力不足"_gbk, "没有此种类的武功"_gbk, "对方在自创武功状态"_gbk, "基本武功不符或等级不足"_gbk,
      "线上同时创合体技人数过多"_gbk,
  };
  if (reason < 1 || reason > kTexts.size()) return {};
  return kTexts[reason - 1u];
}

void TakeRefusedCreation(Tqe_StageCtrl&, std::string_view body) {
  if (Tqe_Role* role = Role()) role->CombinedArtPending = 0;
  RequireBodyBytes(body, 1, kSelfMadeArtsMessageCode);
  const std::uint8_t reason = At(body, 0);
  if (const std::string_view text = RefusalText(reason); !text.empty()) Notice(text);
  // Only reasons 3 to 14 can lead to another invitation; 1, 2, 15 and unknown ones end after the
  // text, if they have one.
  if (reason < 3 || reason > 14) return;
  Tqe_CommandForm& menu = CommandForm();
  if (menu.ArtInvitationPending == 0) return;
  // Cleared before the question is put, so a second refusal does not ask again.
  menu.ArtInvitationPending = 0;
  SelfMadeArtPorts& ports = SelfMadeArtPortSet();
  if (!PortSays(ports.builderOpen) || !Ports().askYesNo) return;
  Ports().askYesNo("请邀请合体技对象"_gbk, 0, -1, -1, [](bool ok, std::int32_t) {
    // The port is looked up when the answer arrives, not captured, so the question holds no
    // reference that could go stale.
    if (const auto& invite = SelfMadeArtPortSet().invitePartner) invite(ok);
  });
}

void LearnNewArt(Tqe_StageCtrl&, std::string_view body) {
  RequireBodyBytes(body, 4, kSelfMadeArtsMessageCode);
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  // The first word is the art, the second the value stored with it; the price is taken once the
  // art has been entered.
  role->SetMartialArt(Le16(body, 0), Le16(body, 2), 0);
  PayForArt(kNewArtPoints, 1);
}

void ClearSelfMadeArtFlag(Tqe_StageCtrl&, std::string_view) {
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->SelfMadeArtFlag = 0;
}

constexpr int kSeaBuildingDone = 3;

void TakeSeaBuildingAnswer(Tqe_StageCtrl& ctrl, std::string_view body) {
  RequireBodyBytes(body, 1, kSelfMadeArtsMessageCode);
  Tqe_CommandForm& menu = CommandForm();
  if (At(body, 0) != 1) {
    menu.SeaBuildingFlag = 0;
    return;
  }
  // The flag is set even if the window is closed; the command and the closing below happen only
  // while it is open.
  menu.SeaBuildingFlag = 1;
  SelfMadeArtPorts& ports = SelfMadeArtPortSet();
  if (!PortSays(ports.seaBuildingOpen)) return;
  // Sent with an empty body before the window is closed.
  if (Tqe_MsgSender* sender = ctrl.MsgSender()) sender->SendSeaZoneCommand(kSeaBuildingDone, {});
  Call(ports.closeSeaBuilding);
}

}  // namespace

SelfMadeArtPorts& SelfMadeArtPortSet() {
  static SelfMadeArtPorts ports;
  return ports;
}

std::string_view EffectEntryName(int effect) {
  // Guards both ends, so callers may pass a raw byte: 0 and 121 give an empty name.
  if (effect < 1 || effect > static_cast<int>(kEffectEntryNames.size())) return {};
  return kEffectEntryNames[static_cast<std::size_t>(effect - 1)];
}

// Gives outside code the same table, so rows added through it are served by HandleSelfMadeArts
// too.
SubCodeRouter& SelfMadeArtsRouter() { return SelfMadeArtsTable(); }

void HandleSelfMadeArts(Tqe_StageCtrl& ctrl, std::string_view body) {
  if (body.empty()) throw RangeError("message 182 without a sub-code");
  const auto subCode = static_cast<std::uint8_t>(body[0]);
  if (SelfMadeArtModeValues* values = ModeValues()) {
    values->LastSubCode = subCode;
    // Sub-codes 0 to 2 clear their slot before routing. The handlers of 0 and 2 then fill theirs
    // again, while slot 1 stays 0, because SetWarFlags writes the separate flags.
    if (subCode < 3) values->Values[subCode] = 0;
  }
  SelfMadeArtsTable().Route(ctrl, subCode, body.substr(1));
}

void RegisterSelfMadeArtsHandlers() {
  SubCodeRouter& table = SelfMadeArtsTable();
  table.Register(kEffectSpeedEntries, AddEffectSpeedEntries);
  table.Register(kFirstCataloguePage, ReadFirstCataloguePage);
  // The page number is captured by value, since the loop variable changes and is gone when a
  // message arrives. Page 21 writes from record 2700.
  for (std::uint8_t page = kLaterCataloguePageFirst; page <= kLaterCataloguePageLast; ++page)
    table.Register(page, [page](Tqe_StageCtrl& ctrl, std::string_view body) {
      WriteCataloguePage(ctrl, static_cast<std::size_t>(page - 20) * kCataloguePageRecords, body);
    });
  table.Register(kOneCatalogueRecord, ReadOneCatalogueRecord);
  table.Register(kNewArtSet, StartNewArtSet);
  table.Register(0, SetValueSlot0);
  table.Register(1, SetWarFlags);
  table.Register(2, SetValueSlot2);
  table.Register(4, TellOrdinaryArtResult);
  table.Register(5, AskCombinedArtInvitation);
  table.Register(6, TakeCombinedArtAnswer);
  table.Register(7, TakeChallengeResult);
  table.Register(8, TakePartnerArt);
  table.Register(9, ShowEffectDemo);
  table.Register(10, EndCombinedArt);
  table.Register(11, CancelCombinedArt);
  table.Register(12, OpenEffectChooser);
  table.Register(13, TakeEffectChange);
  table.Register(14, TakeRefusedCreation);
  table.Register(15, LearnNewArt);
  table.Register(17, ClearSelfMadeArtFlag);
  table.Register(20, TakeSeaBuildingAnswer);
  // Comes last, so the dispatcher can reach the handler only once the rows above are in place.
  RegisterServerMessageHandler(kSelfMadeArtsMessageCode, HandleSelfMadeArts);
}

}  // namespace xv
