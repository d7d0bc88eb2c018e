// The command menu as the answer object of other parts' questions: the server's requests, the
// NPC dialogs' and the item uses' questions, the target picks other parts arm, the sect lists'
// sends, the end of the cursor's action modes and the deleted character's notice.
#include <optional>
#include <random>
#include <tuple>
#include <utility>

#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/text_helpers.h"
#include "screens/qe_command_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/qe_cursor.h"
#include "ui/qe_editor.h"

namespace xv {
namespace {

using namespace xv::literals;

// Answers travel as 1 and 2, so a bool is mapped to them and not cast.
constexpr int kAnswerYes = 1, kAnswerNo = 2;
constexpr int kDiplomacyFirstKind = 1, kDiplomacyLastKind = 4;
constexpr int kPairPracticeSubCode = 2;
constexpr int kDivorceAloneSubCode = 18;
constexpr int kFactionHandOver = 6, kFactionTitle = 13, kFactionWarn = 26, kFactionExpel = 30, kFactionQuestion = 33;
// The title a sect member is given is at most this long.
constexpr std::int32_t kSectTitleBytes = 8;
constexpr int kEndPoseSubCode = 11;
// A sect list's typed name goes out at most this long.
constexpr std::size_t kSectNameBytes = 16;

// Null when there is no stage controller, so each caller tests the result and sends nothing
// without one.
Tqe_MsgSender* AnswerSender() { return StageCtrl() != nullptr ? StageCtrl()->MsgSender() : nullptr; }

// The ports are optional callbacks; this helper and those after it put a neutral answer in place
// of one that is unset, here the id 0.
std::int64_t AnswerOwnId() {
  const CommandMenuPorts& p = CommandMenuPortSet();
  return p.ownCharacterId ? p.ownCharacterId() : 0;
}

// The character the pick was made on: none (0) and the own man do not count.
std::int64_t PickedOtherCharacter() {
  const CommandMenuPorts& p = CommandMenuPortSet();
  const std::int64_t id = p.characterUnderMouse ? p.characterUnderMouse() : 0;
  // Folding the own man into 0 lets callers cover "nobody" and "myself" with a single test.
  return id != 0 && id != AnswerOwnId() ? id : 0;
}

bool AnswerKnownPlayer(std::int64_t id) {
  const CommandMenuPorts& p = CommandMenuPortSet();
  return p.isKnownPlayer && p.isKnownPlayer(id);
}

std::optional<SectMember> AnswerPlayerNamed(std::string_view name) {
  const CommandMenuPorts& p = CommandMenuPortSet();
  return p.knownPlayerNamed ? p.knownPlayerNamed(name) : std::nullopt;
}

int AnswerOwnSect() {
  const CommandMenuPorts& p = CommandMenuPortSet();
  return p.ownSect ? p.ownSect() : 0;
}

constexpr std::uint16_t kSummonRingA = 23045, kSummonRingB = 23046;
constexpr std::int64_t kRingQuestionReachSquared = 12100;  // 110 pixels
constexpr std::uint8_t kRingQuestionCode = 155, kRingQuestionSubCode = 51;
constexpr std::uint16_t kFirstFirework = 37006, kCharacterFirework = 37012, kLastFirework = 37015;
constexpr int kFireworkSkySubCode = 5, kFireworkTextSubCode = 2, kFireworkGroundSubCode = 1;
constexpr std::int32_t kFireworkReachX = 500, kFireworkReachY = 400;
constexpr int kFireworkRandomBound = 5;

// Gives 0 to bound - 1, so bound must be at least 1. A port that is set takes the place of the
// generator, which is otherwise seeded once, on first use.
int AnswerRandom(int bound) {
  if (const auto& random = CommandMenuPortSet().random) return random(bound);
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_int_distribution<int>(0, bound - 1)(engine);
}

constexpr int kSelfChallengeSubCode = 13, kArtCreationCancelled = 10;
constexpr int kSelfChallengeBattleKind = 3, kSelfChallengeFieldKind = 9, kSelfChallengeSeedBound = 65536;
constexpr std::uint32_t kSelfChallengeField = 11002;

// The art set of the self-challenge by the weapon type it is made for.
std::uint8_t SelfChallengeSetOf(std::int32_t typeCode) {
  // The sets do not follow the order of the types (1 gives 14, 2 gives 12), so no offset can
  // replace the table. A type not listed, such as 5, gives 0.
  switch (typeCode) {
    case 0: return 11;
    case 1: return 14;
    case 2: return 12;
    case 3: return 15;
    case 4: return 13;
    case 11: return 18;
    default: return 0;
  }
}

// Both ends of both ranges belong to them. The -1 that OnProposalTarget uses for an unknown
// profession lies outside, so such a character is not taken for a merchant.
bool IsMerchantProfession(int code) { return (code >= 11 && code <= 18) || (code >= 138 && code <= 145); }

}  // namespace

// A kind outside 1 to 4 is dropped unsent. A refusal goes out as well as a consent, each with
// OrgRequestText as it stands at the moment of the answer.
void Tqe_CommandForm::OnDiplomacyAnswer(bool ok, int kind) {
  if (kind < kDiplomacyFirstKind || kind > kDiplomacyLastKind) return;
  if (Tqe_MsgSender* sender = AnswerSender()) sender->SendCmd137(kind, ok ? kAnswerYes : kAnswerNo, OrgRequestText);
}

void Tqe_CommandForm::OnMustAccept(bool ok) {
  if (ok) return;
  // Declining leaves the game; through the orderly quit, so the connection is closed and the
  // main window's close writes the settings.
  if (Tqe_StageCtrl* stage = StageCtrl()) stage->QuitWithoutMessage();
}

void Tqe_CommandForm::OnDivorceAnswer(bool ok, std::int32_t requesterId) {
  if (Tqe_MsgSender* sender = AnswerSender())
    sender->SendDivorceAnswer(static_cast<std::uint32_t>(requesterId), ok ? kAnswerYes : kAnswerNo);
}

void Tqe_CommandForm::OnDieForLoveAnswer(bool ok) {
  constexpr std::int32_t kDieForLoveMap = 4345;
  constexpr int kDieForLoveEvent = 17;
  if (!ok) return;
  // The map is read when the answer comes, not when the question was put, so a yes given after
  // leaving map 4345 does nothing.
  const CommandMenuPorts& p = CommandMenuPortSet();
  const CommandCheckState state = p.checkState ? p.checkState() : CommandCheckState{};
  if (state.mapNumber == kDieForLoveMap && p.runSceneEvent) p.runSceneEvent(kDieForLoveEvent);
}

void Tqe_CommandForm::AnswerPairPracticeRequest(bool ok, std::int32_t requesterId) {
  if (Tqe_MsgSender* sender = AnswerSender())
    sender->SendCmd148(kPairPracticeSubCode, static_cast<std::uint32_t>(requesterId), {}, ok ? kAnswerYes : kAnswerNo);
}

// Here ok sends nothing and leaves the invitation standing; only the other answer withdraws it.
// The tag the question was asked with picks the message: 0 sends command 22, 1 sends command 25, 2
// refuses the card duel with 101, and any other tag sends nothing.
void Tqe_CommandForm::CancelDuelInvitation(bool ok, std::int32_t tag) {
  constexpr int kWithdraw = 22, kWithdrawParty = 25, kCardRefusal = 101;
  constexpr std::uint32_t kCardDuel = 2;
  Tqe_MsgSender* sender = AnswerSender();
  if (ok || sender == nullptr) return;
  switch (tag) {
    case 0: return sender->SendContestCommand(kWithdraw, {});
    case 1: return sender->SendContestCommand(kWithdrawParty, {});
    case 2: return sender->SendDuelReply(kCardDuel, kCardRefusal);
    default: return;
  }
}

void Tqe_CommandForm::AnswerApprenticeRequest(bool ok, std::int32_t requesterId) {
  // The body is five bytes: the requester's id as a double word, then 1 or 2.
  if (Tqe_MsgSender* sender = AnswerSender())
    sender->SendServiceCmd16(PackDWord(static_cast<std::uint32_t>(requesterId)) + Bytes(1, static_cast<char>(ok ? kAnswerYes : kAnswerNo)));
}

void Tqe_CommandForm::AnswerSectMerge(bool ok) {
  if (Tqe_MsgSender* sender = AnswerSender()) sender->SendHomeCmd59(ok ? kAnswerYes : kAnswerNo);
}

// The message needs the spouse's id, which can be had only by looking the name up among the known
// players; when that fails a note is shown and nothing is sent. OnDivorceConfirmedAlone sends a
// request that carries no id.
void Tqe_CommandForm::OnDivorceConfirmed(bool ok) {
  if (!ok) return;
  const CommandMenuPorts& p = CommandMenuPortSet();
  const Bytes name = p.ownSpouseName ? p.ownSpouseName() : Bytes();
  // No spouse name is nobody on line, not a player whose name has not come yet.
  const std::optional<SectMember> spouse = name.empty() ? std::nullopt : AnswerPlayerNamed(name);
  if (!spouse) {
    AddStageNote("此人目前不在线上"_gbk);
    return;
  }
  if (Tqe_MsgSender* sender = AnswerSender()) sender->SendDivorce(static_cast<std::uint32_t>(spouse->id));
}

void Tqe_CommandForm::OnDivorceConfirmedAlone(bool ok) {
  if (!ok) return;
  if (Tqe_MsgSender* sender = AnswerSender()) sender->SendWeddingCmd(kDivorceAloneSubCode, {});
}

void Tqe_CommandForm::OnBuyBlastShipConfirmed(bool ok) {
  if (!ok) return;
  if (Tqe_MsgSender* sender = AnswerSender()) sender->SendHomeCmd72();
}

void Tqe_CommandForm::OnDollCartConfirmed(bool ok) {
  if (!ok) return;
  // Five bytes: a word, a word and a byte. The remembered fields are read only now, so they must
  // be set before the question is asked and stay untouched until it is answered; the value is cut
  // to 16 bits.
  const Bytes body = PackWord(RememberedItemId) + PackWord(static_cast<std::uint16_t>(RememberedItemValue)) +
                     Bytes(1, static_cast<char>(RememberedSubValue));
  if (Tqe_MsgSender* sender = AnswerSender()) sender->SendHomeCmd82(body);
}

void Tqe_CommandForm::OnProposalTarget() {
  const std::int64_t target = PickedOtherCharacter();
  if (target == 0) return;
  const CommandMenuPorts& p = CommandMenuPortSet();
  // This test comes before the one for a known player, so a merchant who is not a known player
  // still brings up the note instead of silence.
  if (const int profession = p.characterProfession ? p.characterProfession(target) : -1;
      IsMerchantProfession(profession)) {
    AddStageNote("选择的对象无法联姻"_gbk, 0);
    return;
  }
  if (!AnswerKnownPlayer(target)) return;
  if (Tqe_MsgSender* sender = AnswerSender()) sender->SendProposal(static_cast<std::uint32_t>(target));
  AddStageNote("讯息已送出等待回应"_gbk, 0);
}

void Tqe_CommandForm::OnPartnerTarget() {
  const std::int64_t target = PickedOtherCharacter();
  if (target == 0 || !AnswerKnownPlayer(target)) return;
  if (Tqe_MsgSender* sender = AnswerSender()) sender->SendPartnerRequest(static_cast<std::uint32_t>(target));
}

// Looks the name up and leaves the id in SectMemberId, from which OnSectTitleText and
// OnSectHandOverConfirmed take it once the second question is answered. On false a note has been
// shown and the id is unchanged, so callers simply return.
bool Tqe_CommandForm::KeepSectMember(std::string_view name) {
  const std::optional<SectMember> member = AnswerPlayerNamed(name);
  if (!member) {
    AddStageNote("此人不在线上"_gbk, 0);
    return false;
  }
  if (member->sect != AnswerOwnSect()) {
    AddStageNote("此人非本门派"_gbk, 0);
    return false;
  }
  SectMemberId = static_cast<std::int32_t>(member->id);
  return true;
}

void Tqe_CommandForm::OnSectTitleMember(bool ok, std::string_view name) {
  if (!ok || name.empty()) return;
  if (!KeepSectMember(name)) return;
  // The same prompt now asks for the title, with its limit set to 8 bytes; OnSectTitleText sets it
  // to 16 whatever the answer is.
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr) return;
  if (prompt->PlainEditor != nullptr) prompt->PlainEditor->SetMaxLength(kSectTitleBytes);
  // The callback holds this form's pointer, so the form must live as long as the question is open.
  prompt->AskText("请输入要给门派弟子的封号"_gbk,
                  [this](bool answered, const Bytes& text) { OnSectTitleText(answered, text); });
}

void Tqe_CommandForm::OnSectWarnMember(bool ok, std::string_view typed) {
  if (!ok || typed.empty()) return;
  // Cut before the look-up, so that the name checked is the very name that is sent.
  const Bytes name = CutOnCharacter(typed, kSectNameBytes);
  // A name not on line is still sent; the server decides.
  if (const std::optional<SectMember> member = AnswerPlayerNamed(name)) {
    // The refusals that follow are possible only for a player the client knows: another sect's
    // member, then the own character, then the own master. The last test is left out when its port
    // is unset.
    const CommandMenuPorts& p = CommandMenuPortSet();
    if (member->sect != AnswerOwnSect()) {
      AddStageNote("此人非本门派"_gbk, 0);
      return;
    }
    if (member->id == AnswerOwnId()) {
      AddStageNote("掌门不能警告自己"_gbk, 0);
      return;
    }
    if (p.ownMasterId && member->id == p.ownMasterId()) {
      AddStageNote("不能警告自己的师父"_gbk, 0);
      return;
    }
  }
  if (Tqe_MsgSender* sender = AnswerSender()) sender->SendFactionCommand(kFactionWarn, name);
}

void Tqe_CommandForm::OnSectHandOverMember(bool ok, std::string_view typed) {
  if (!ok || typed.empty()) return;
  const Bytes name = CutOnCharacter(typed, kSectNameBytes);
  if (!KeepSectMember(name)) return;
  // The tag is 0 and the callback ignores it; the member chosen travels in SectMemberId instead.
  if (Tqe_OKCancelForm* ask = OKCancelForm())
    ask->AskWithTag(Bytes("确定要把掌门的位置让给"_gbk) + name + Bytes("(会扣名声喔)"_gbk), 0,
                    [this](bool answered, std::int32_t) { OnSectHandOverConfirmed(answered); });
}

void Tqe_CommandForm::OnSectTitleText(bool ok, std::string_view text) {
  // The limit is set before the answer is looked at, so a cancelled or empty title also leaves the
  // shared prompt at 16 bytes.
  if (Tqe_TextInputForm* prompt = TextInputForm(); prompt != nullptr && prompt->PlainEditor != nullptr)
    prompt->PlainEditor->SetMaxLength(static_cast<std::int32_t>(kSectNameBytes));
  if (!ok || text.empty()) return;
  if (Tqe_MsgSender* sender = AnswerSender())
    sender->SendFactionCommand(kFactionTitle, PackDWord(static_cast<std::uint32_t>(SectMemberId)) + Bytes(text));
}

void Tqe_CommandForm::OnSectExpelName(bool ok, std::string_view name) {
  if (!ok || name.empty()) return;
  // Unlike a warning, an expulsion is sent without any look-up on this side, so no note appears
  // for a name of another sect.
  if (Tqe_MsgSender* sender = AnswerSender()) sender->SendFactionCommand(kFactionExpel, CutOnCharacter(name, kSectNameBytes));
}

void Tqe_CommandForm::OnSectHandOverConfirmed(bool ok) {
  if (!ok) return;
  if (Tqe_MsgSender* sender = AnswerSender())
    sender->SendFactionCommand(kFactionHandOver, PackDWord(static_cast<std::uint32_t>(SectMemberId)));
}

void Tqe_CommandForm::OnFactionQuestionAnswered() {
  if (Tqe_MsgSender* sender = AnswerSender()) sender->SendFactionCommand(kFactionQuestion, {});
  if (TOds_OKCancelForm* timed = OdsOKCancelForm(); timed != nullptr && timed->Visible) timed->SetVisible(false);
}

// Each way out passes through ResetCursorAction, so one click uses up the pick whether or not the
// question went out.
void Tqe_CommandForm::OnRingQuestionTarget() {
  const CommandMenuPorts& p = CommandMenuPortSet();
  const std::int64_t target = PickedOtherCharacter();
  const auto targetAt = target != 0 && p.manPosition ? p.manPosition(target) : std::nullopt;
  const auto ownAt = p.manPosition ? p.manPosition(AnswerOwnId()) : std::nullopt;
  if (!targetAt || !ownAt) {
    ResetCursorAction();
    return;
  }
  // The coordinates are widened to 64 bits before the subtraction, so neither the difference nor
  // its square can overflow.
  const std::int64_t dx = static_cast<std::int64_t>(targetAt->first) - ownAt->first;
  const std::int64_t dy = static_cast<std::int64_t>(targetAt->second) - ownAt->second;
  // Squares are compared, which spares the root. At exactly 110 pixels, 12100 >= 12100 holds and
  // the target is already too far.
  if (dx * dx + dy * dy >= kRingQuestionReachSquared) {
    AddStageNote("距离太远"_gbk);
    ResetCursorAction();
    return;
  }
  const std::uint16_t worn = p.ownRingItem ? p.ownRingItem() : 0;
  const Tqe_Cursor* cursor = GameCursor();
  // The ring on offer is the item number in the cursor's CommandArg1, cut to 16 bits. It must be
  // one of the two summon rings while neither of them is worn; otherwise the pick ends without a
  // note.
  const auto carried = cursor != nullptr ? static_cast<std::uint16_t>(cursor->CommandArg1) : std::uint16_t{0};
  if (worn != kSummonRingA && worn != kSummonRingB && (carried == kSummonRingA || carried == kSummonRingB)) {
    if (Tqe_StageCtrl* stage = StageCtrl()) {
      // Eight bytes: code 155, sub-code 51, the target's id as a double word and the ring's number
      // as a word.
      Bytes question = Bytes(1, static_cast<char>(kRingQuestionCode)) + Bytes(1, static_cast<char>(kRingQuestionSubCode));
      question += PackDWord(static_cast<std::uint32_t>(target)) + PackWord(carried);
      stage->Commute().QueueMessage(question);
    }
    AddStageNote("询问讯息已送出，请耐心等候"_gbk);
  }
  ResetCursorAction();
}

void Tqe_CommandForm::EndCursorMode() {
  // The pose is cleared here without waiting for a reply, and the cursor's action ends even when
  // there is no sender.
  if (const CommandMenuPorts& p = CommandMenuPortSet(); p.clearOwnPose) p.clearOwnPose();
  if (Tqe_MsgSender* sender = AnswerSender()) sender->SendCmd163(kEndPoseSubCode, {});
  ResetCursorAction();
}

void Tqe_CommandForm::EndAffectionMode() { EndCursorMode(); }

void Tqe_CommandForm::ResetCursorAction() {
  if (Tqe_Cursor* cursor = GameCursor()) cursor->CancelAction();
}

void Tqe_CommandForm::OnDisbandPasswordAnswer(bool ok, std::string_view password) {
  if (ok)
    if (Tqe_MsgSender* sender = AnswerSender()) sender->SendOrgCommand2(password);
  // The input is wiped after either answer, so the password does not linger in a prompt that other
  // questions share. The wipe follows the send because the password is only a view and may point
  // into the prompt's own text.
  if (Tqe_TextInputForm* prompt = TextInputForm()) prompt->WipeInput();
}

void Tqe_CommandForm::OnMergeNameAnswer(bool ok, std::string_view name) {
  if (!ok) return;
  const auto& ownOrg = CommandMenuPortSet().ownOrgName;
  // The own organisation's name is refused here with a note; when the port is unset, the name goes
  // out unchecked.
  if (ownOrg && ownOrg() == name) return AddStageNote("你耍我呀,自己的组织怎么合并?!"_gbk);
  if (Tqe_MsgSender* sender = AnswerSender()) sender->SendOrgCommand(4, 0, name);
}

void Tqe_CommandForm::OnFireworkTextAnswer(bool ok, std::string_view text) {
  constexpr std::uint16_t kTextFirework = 37012;
  constexpr std::uint8_t kTextFireworkByte = 200;
  if (ok && !text.empty()) {
    // Has to be stored before the call below, which takes the text from this member both for the
    // launch and for the message.
    FireworkText = Bytes(text);
    return UseFireworkItem(kTextFirework, 0, kTextFireworkByte);
  }
  if (ok) return;
  const Tqe_Cursor* cursor = GameCursor();
  // After a cancel the item is put back into the hot-key slot noted in the cursor; a number at or
  // above kHotKeysPerPage is no slot of the page, so nothing is put back.
  if (cursor == nullptr || cursor->HotKeySlot >= kHotKeysPerPage) return;
  // The record is built from constants, not from the item used: one piece of 37012 with the byte
  // 200.
  HotKeyRecord record;
  record.ItemId = kTextFirework;
  record.SubValue = kTextFireworkByte;
  record.Amount = 1;
  if (const auto& put = CommandMenuPortSet().putOwnHotKeySlot) put(cursor->HotKeySlot, record);
}

void Tqe_CommandForm::OnWishTextAnswer(bool ok, std::string_view text) {
  constexpr std::size_t kWishBytes = 32;
  constexpr std::int32_t kPromptBytes = 16, kWishCursor = 58;
  // Name questions use the same prompt with 16 bytes, while a wish may have 32, so the limit is
  // set back when the wish is done or cancelled.
  const auto restoreLimit = [] {
    if (Tqe_TextInputForm* ask = TextInputForm(); ask != nullptr && ask->PlainEditor != nullptr)
      ask->PlainEditor->SetMaxLength(kPromptBytes);
  };
  if (!ok) return restoreLimit();
  if (TrimWideBlanks(text).empty()) return;
  WishText = CutOnCharacter(text, kWishBytes);
  Tqe_Cursor* cursor = GameCursor();
  if (cursor != nullptr && cursor->HotKeySlot != kNoHotKeySlot)
    if (const auto& clear = CommandMenuPortSet().clearOwnHotKeySlot) clear(cursor->HotKeySlot);
  if (cursor != nullptr) {
    cursor->LoadCursorFile(kWishCursor, "cursor\\Cur62_02.ani");
    cursor->SetKind(kWishCursor);
    cursor->ArmAction(nullptr);
  }
  restoreLimit();
}

// The number picks the branch: 37006 to 37011 rise from the ground, 37012 shows the player's text,
// 37013 to 37015 are sky effects. The local effect starts before the message is sent, because the
// text and ground launches supply values that go into it; if one of these two fails, nothing is
// sent.
void Tqe_CommandForm::UseFireworkItem(std::uint16_t itemId, std::uint16_t itemValue, std::uint8_t itemByte) {
  if (itemId < kFirstFirework || itemId > kLastFirework) return;
  const CommandMenuPorts& p = CommandMenuPortSet();
  FireworkLaunch launch;
  // The draw of 0 to 4 becomes 1 to 5.
  launch.random = 1 + AnswerRandom(kFireworkRandomBound);
  // Counts from 37006, so 37008 gives 2. The sky branch overwrites it with a count from 37012,
  // where 37013 gives 1.
  launch.effect = itemId - kFirstFirework;
  launch.itemId = itemId;
  launch.itemValue = itemValue;
  launch.itemByte = itemByte;
  const auto [ownX, ownY] = p.ownPosition ? p.ownPosition() : std::pair<std::int32_t, std::int32_t>{0, 0};
  // The ids are those inside a rectangle around the own position, 500 to either side and 400 up
  // and down.
  if (p.manIdsIn) launch.ids = p.manIdsIn(ownX - kFireworkReachX, ownY - kFireworkReachY, ownX + kFireworkReachX, ownY + kFireworkReachY);
  launch.x = ownX;
  launch.y = ownY;
  if (itemId > kCharacterFirework) {
    launch.kind = kFireworkSkySubCode;
    launch.effect = itemId - kCharacterFirework;
    if (p.startSkyFirework) p.startSkyFirework(launch.effect);
  } else if (itemId == kCharacterFirework) {
    const std::int32_t style = p.launchCharacterFirework ? p.launchCharacterFirework(ownX, ownY, FireworkText) : 0;
    if (style == 0) return;  // the ten slots are busy
    launch.kind = kFireworkTextSubCode;
    // The style reported by the launch replaces the number drawn above.
    launch.random = style;
    launch.text = FireworkText;
  } else {
    launch.kind = kFireworkGroundSubCode;
    if (!p.startGroundFirework) return;
    // The launch decides where the firework stands, and that place replaces the own position in
    // the message.
    std::tie(launch.x, launch.y) = p.startGroundFirework(launch.effect, launch.random);
    if (launch.x <= 0 || launch.y <= 0) return;  // outside the map's positive quarter
  }
  if (Tqe_MsgSender* sender = AnswerSender()) sender->SendFirework(launch);
}

void Tqe_CommandForm::OnRoleDeletedClosed() {
  Tqe_StageCtrl* stage = StageCtrl();
  if (stage == nullptr) return;
  stage->Commute().Disconnect();
  stage->CloseSession();
}

// A refusal tells the server and closes the builder, the latter even without a sender. A consent
// sends two messages in order, first the weapon type as one byte and then the start of the battle,
// and sets the joint-art flag last.
void Tqe_CommandForm::OnSelfChallengeAnswer(bool ok, std::int32_t typeCode) {
  Tqe_MsgSender* sender = AnswerSender();
  if (!ok) {
    if (sender != nullptr) sender->SendCmd150(kArtCreationCancelled, {});
    if (const auto& close = CommandMenuPortSet().closeSelfMadeArtBuilder) close();
    return;
  }
  // Kept before the sender is tested, so the set is chosen even if nothing can be sent.
  SelfChallengeSet = SelfChallengeSetOf(typeCode);
  if (sender == nullptr) return;
  sender->SendCmd150(kSelfChallengeSubCode, Bytes(1, static_cast<char>(typeCode)));
  // The seed is 0 to 65535, drawn on this side and handed over with the start of the battle.
  const auto seed = static_cast<std::uint32_t>(AnswerRandom(kSelfChallengeSeedBound));
  sender->SendStartBattle(0, 1, 1, 0, kSelfChallengeFieldKind, 1, kSelfChallengeBattleKind, kSelfChallengeField, seed, 0, 0);
  if (const auto& flag = Services().setJointArtFlag) flag();
}

}  // namespace xv
