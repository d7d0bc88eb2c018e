/*
 * Applies the 185 message's master-and-apprentice sub-codes to the client's own state and shows
 * their notices. RegisterMentorshipMessages hands the handlers to the 185 router, which then gives
 * each of them its body. The teaching lists and learning limits go into the record Teaching()
 * returns, the requester and sect features into Mentorship(), and the own master's id and name
 * into the role. Windows are reached through MentorshipPortSet(). The command form's mode flags
 * decide whether a list of arts or an introduction feeds the study, offer or teaching window, so
 * they must be set before sub-codes 12 and 15 arrive.
 */
#include "messages/mentorship_messages.h"

#include <algorithm>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/code_convert.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/xv_log.h"
#include "messages/apprentice_list.h"
#include "messages/family_common.h"
#include "messages/service_message.h"
#include "screens/qe_command_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/martial/lf_kf_manager.h"
#include "world/martial/teaching_data.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::size_t kMentorNameRoom = 16;
constexpr std::uint16_t kMentorSectArtFrom = 10000;
constexpr std::uint8_t kMentorSectArtTop = 31;
constexpr std::uint8_t kLastMentorLimit = 25;
constexpr std::int32_t kMentorFeatureBase = 100;

// A text's place is its meaning: the server's result byte 1 shows the first text, 5 the last.
// Reordering a table changes what the player is told, and a text added at the end widens the
// accepted range by itself.
constexpr std::string_view kBecomeReplies[] = {"对方愿意收你为徒"_gbk, "对方不愿意收你为徒"_gbk, "对方师徒关系未打开 不能收徒"_gbk,
                                               "对方尚未达到收徒资格"_gbk, "对方已经达到收徒上限"_gbk};
constexpr std::string_view kTakeReplies[] = {"对方愿意拜你为师"_gbk, "对方不愿意拜你为师"_gbk, "对方师徒关系未打开 不能拜师"_gbk,
                                             "对方已经有门派或师承"_gbk, "你已经达到收徒上限"_gbk};
constexpr std::string_view kWarningReplies[] = {
    "寄发警告函成功"_gbk, "你今天已经寄过警告函给该徒弟了,寄发警告函失败"_gbk, "你今天已经寄过3封警告函了,寄发警告函失败"_gbk,
    "你已经寄过3封警告函给该徒弟 寄发警告函失败"_gbk, "对方物品已满 寄发警告函失败"_gbk};
constexpr std::string_view kExpelDone = "开除徒弟成功"_gbk;
constexpr std::string_view kExpelRefused = "寄给该徒弟的警告函未达3封,开除徒弟失败"_gbk;
constexpr std::string_view kExpelled = "你的师父已经把你开除了"_gbk;
constexpr std::string_view kWantsYou = "要拜你为师"_gbk;
constexpr std::string_view kLetterReceived = "你的师父寄警告函给你  目前你已经收到"_gbk;
constexpr std::string_view kLetterCount = "封警告函了"_gbk;
constexpr std::string_view kCancelDone = "取消警告函成功"_gbk;
constexpr std::string_view kCancelReceived = "你的师父寄取消警告函给你"_gbk;

// A result byte 1..N picks its text; any other shows nothing.
template <std::size_t N>
void ResultNotice(std::string_view body, const std::string_view (&texts)[N]) {
  // An empty body has no result byte to read, so it must be left before body[0].
  if (body.empty()) return;
  const std::size_t result = static_cast<std::uint8_t>(body[0]);
  if (result >= 1 && result <= N) Notice(texts[result - 1]);
}

// Gives 0 for no sect, and also while there is no own man or no player entry, so callers treat
// both cases alike.
int OwnSectId() {
  const Tqe_Man* own = OwnMan();
  const Tqe_Player* player = own != nullptr ? own->Player() : nullptr;
  return player != nullptr ? player->FactionId : 0;
}

// Without a faction manager the answer is false, so the trainee rules do not apply.
bool OwnTrainee() {
  const Tqe_FactionManager* factions = FactionManager();
  return factions != nullptr && factions->OwnTrainee == 1;
}

constexpr std::string_view kBasicSkillNames[] = {
    "基本刀法"_gbk, "基本枪法"_gbk, "基本剑法"_gbk, "基本鞭法"_gbk, "基本棍法"_gbk, "基本内功"_gbk, "基本刺术"_gbk, "基本身法"_gbk,
    "基本毒术"_gbk, "基本医术"_gbk, "基本阵法"_gbk, "搏击格斗"_gbk, "闪躲纵跃"_gbk, "拆招卸力"_gbk, "基本暗器"_gbk};

Bytes CatalogueName(std::uint16_t art) { return mentorship::TeachingArtName(art); }

// A trainee of a sect does not see the sect arts the sect-art table holds above level 31.
bool HiddenSectArt(std::uint16_t art) {
  // Ids below 10000 are never hidden, nor is anything hidden from a character without a sect or
  // one who is no trainee.
  if (art < kMentorSectArtFrom || OwnSectId() == 0 || !OwnTrainee()) return false;
  const TLF_KFManager* arts = KFManager();
  if (arts == nullptr) return false;
  // The pairs are (art id, level) as HandleSectArts stores them. The test is strict: an art held
  // at level 31 is still shown, one at 32 is hidden, and one missing from the table is shown.
  return std::any_of(arts->SelfMadePowers.begin(), arts->SelfMadePowers.end(),
                     [art](const auto& entry) { return entry.first == art && entry.second > kMentorSectArtTop; });
}

// The study list ends after the records just written: a shorter list than the last one would
// otherwise show the rest of the old one.
void EndStudyList(TeachingData& data, std::size_t written) {
  // A full list leaves no next record to blank, and the bound keeps the write inside the array.
  if (written < data.Study.size()) data.Study[written] = {};
}

}  // namespace

// One state for the whole program, made on first use. Handlers and dialog callbacks get the same
// object by reference.
MentorshipState& Mentorship() {
  static MentorshipState state;
  return state;
}

// Calling an empty std::function throws, so each use of a port here tests it first.
MentorshipPorts& MentorshipPortSet() {
  static MentorshipPorts ports;
  return ports;
}

// The catalogue's record and the spare are separate storage. Rows written to the spare are not
// carried over once a catalogue exists, so fetch the reference anew in each handler instead of
// keeping it.
TeachingData& Teaching() {
  if (TLF_KFManager* arts = KFManager()) return arts->Teaching;
  static TeachingData spare;
  return spare;
}

namespace mentorship {

// The range check matters because BasicIndexOf answers -1 for an art that is not basic, and
// TeachingArtName passes that straight on.
Bytes BasicSkillName(int index) { return index >= 0 && index < 15 ? Bytes(kBasicSkillNames[index]) : Bytes(); }

// Index 12 gives 8013, then 13 gives 8015 and 14 gives 8014. The names stand in index order, so
// dropping the exchange would swap the last two names.
std::uint16_t BasicArtId(int index) {
  if (index == 13) return 8015;
  if (index == 14) return 8014;
  return static_cast<std::uint16_t>(8001 + index);
}

// Searches through BasicArtId instead of subtracting 8001, so the exchanged pair is written down
// once: 8015 finds index 13.
int BasicIndexOf(std::uint16_t art) {
  for (int i = 0; i < 15; ++i)
    if (BasicArtId(i) == art) return i;
  return -1;
}

// An art known to neither source gets an empty name. The catalogue is asked first, so its name
// wins over the built-in one for a basic skill.
Bytes TeachingArtName(std::uint16_t art) {
  const TLF_KFManager* arts = KFManager();
  Bytes name = arts != nullptr ? arts->SkillName(art) : Bytes();
  if (name.empty()) name = BasicSkillName(BasicIndexOf(art));
  return CutOnCharacter(name, TeachingData::kNameRoom);
}

// The product is widened before the division, so it cannot overflow. Level 7 gives 28 / 5 = 5.6,
// so 6; level 3 gives 2.4, so 2. Levels 1 and 2 stay as they are (0.8 and 1.6 round up). Fifths
// never land on a half, so the tie rule does not come into play.
std::uint16_t ExpelledLevel(std::uint16_t level) {
  return static_cast<std::uint16_t>(RoundQuotientHalfEven(4 * static_cast<std::int64_t>(level), 5));
}

// The body is a run of four-byte records, art id then level. The form's mode picks the
// destination: learning from the master is tested first and wins over the two offer flags, and
// with none set the rows go to the master's own teaching entries.
void HandleTeachableArts(Tqe_StageCtrl&, std::string_view body) {
  TeachingData& data = Teaching();
  const Tqe_CommandForm& form = CommandForm();
  const MentorshipPorts& ports = MentorshipPortSet();
  BodyCursor in(body, CutField::LowBytes);
  if (form.LearnFromMasterMode) {
    std::size_t j = 0;
    while (in.Remaining() > 0 && j < TeachingData::kEntries) {
      const std::uint16_t art = in.Word(), level = in.Word();
      // A hidden art's record is read but takes no slot: with the second of three arts hidden, the
      // first and third fill slots 0 and 1 without a gap.
      if (HiddenSectArt(art)) continue;
      data.Study[j++] = {art, level, CatalogueName(art)};
    }
    // The list is closed before the port runs, because the study window reads it up to the first
    // id 0.
    EndStudyList(data, j);
    if (ports.openStudyFromMaster) ports.openStudyFromMaster();
    return;
  }
  const bool offer = form.OfferViewMode || form.OfferMode;
  std::size_t j = 0;
  for (; in.Remaining() > 0 && j < TeachingData::kEntries; ++j) {
    const std::uint16_t art = in.Word(), level = in.Word();
    const Bytes name = CatalogueName(art);
    if (offer) {
      data.Study[j] = {art, level, name};
    } else {
      // The Saved fields get the same values as the live ones, so the two sets agree for each row
      // this message writes.
      TeachEntry& entry = data.Entries[j];
      entry.ArtId = art;
      entry.Level = level;
      entry.Name = name;
      entry.SavedArtId = art;
      entry.SavedLevel = level;
      entry.SavedName = name;
    }
    // Raised with each record, so a body that breaks off part way leaves the count matching the
    // rows already written.
    data.Count = static_cast<std::uint8_t>(j + 1);
  }
  if (offer) {
    EndStudyList(data, j);
    if (ports.offerListFilled) ports.offerListFilled(data.Count);
    return;
  }
  if (ports.teachListFilled) ports.teachListFilled(data.Count);
  data.Ready = true;
}

void HandleBecomeApprenticeReply(Tqe_StageCtrl&, std::string_view body) { ResultNotice(body, kBecomeReplies); }

void HandleTakeApprenticeReply(Tqe_StageCtrl&, std::string_view body) { ResultNotice(body, kTakeReplies); }

// The introduction follows the same modes as the list of arts: ignored when learning from the
// master, passed uncut to the offer window, otherwise cut to its room and kept in the teaching
// data.
void HandleTeachingText(Tqe_StageCtrl&, std::string_view body) {
  const Tqe_CommandForm& form = CommandForm();
  if (form.LearnFromMasterMode) return;
  if (form.OfferViewMode || form.OfferMode) {
    if (const auto& show = MentorshipPortSet().showOffer) show(body);
    return;
  }
  TeachingData& data = Teaching();
  data.Intro = CutOnCharacter(body, TeachingData::kIntroRoom);
  data.Ready = true;
}

void HandleApprenticeRequest(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body, CutField::LowBytes);
  const auto id = static_cast<std::int32_t>(in.DWord());
  // Stored before the name is looked up, and read again by the dialog's callback when the player
  // answers. With an unknown name no question is asked, but the id stays stored.
  Mentorship().RequesterId = id;
  const std::optional<Bytes> name = KnownPlayerName(id);
  if (!name) return;
  if (Tqe_OKCancelForm* dialog = OKCancelForm())
    dialog->AskWithTag(*name + Bytes(kWantsYou), 0,
                       [](bool ok, std::int32_t) { CommandForm().AnswerApprenticeRequest(ok, Mentorship().RequesterId); });
}

void HandleOfferingMaster(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body, CutField::LowBytes);
  const auto id = static_cast<std::int32_t>(in.DWord());
  // From here on sub-codes 12 and 15 take their offer branch, unless the form is in
  // learn-from-master mode.
  CommandForm().OfferMode = true;
  MentorshipState& state = Mentorship();
  state.RequesterId = id;
  if (const std::optional<Bytes> name = KnownPlayerName(id)) state.RequesterName = *name;
}

void HandleExpelResult(Tqe_StageCtrl&, std::string_view body) {
  if (body.empty()) return;
  const auto result = static_cast<std::uint8_t>(body[0]);
  if (result == 1) Notice(kExpelDone);
  if (result == 2) Notice(kExpelRefused);
}

// The notice comes first, so it appears even while there is no role record to change.
void HandleExpelledByMaster(Tqe_StageCtrl&, std::string_view) {
  Notice(kExpelled);
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  role->Messages.PlayerMasterId = 0;
  role->Messages.PlayerMasterName.clear();
  // Only a sect member who is no trainee loses levels; for others just the master's id and name
  // are cleared.
  if (OwnSectId() == 0 || OwnTrainee()) return;
  // The cut works on the stored levels, so it adds up if applied again: 100 becomes 80, then 64.
  for (RoleSkill& skill : role->BasicSkills) skill.Level = ExpelledLevel(skill.Level);
  for (RoleMartialArt& art : role->MartialArts) art.Level = ExpelledLevel(art.Level);
}

void HandleWarningLetterResult(Tqe_StageCtrl&, std::string_view body) { ResultNotice(body, kWarningReplies); }

void HandleWarningLetterReceived(Tqe_StageCtrl&, std::string_view body) {
  if (body.empty()) return;
  // The byte is widened to a number before it is turned into text; as a plain char, to_string
  // could show counts above 127 as negative.
  Notice(Bytes(kLetterReceived) + std::to_string(static_cast<std::uint8_t>(body[0])) + Bytes(kLetterCount));
}

void HandleWarningCancelResult(Tqe_StageCtrl&, std::string_view) { Notice(kCancelDone); }

void HandleWarningCancelReceived(Tqe_StageCtrl&, std::string_view) { Notice(kCancelReceived); }

void HandleLearningLimits(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body, CutField::LowBytes);
  const auto art = static_cast<std::int16_t>(in.Word());
  TeachingData& data = Teaching();
  // An art id of 0 marks a free record, which is why the id is written before the values: a body
  // cut later still leaves the record claimed, with the values read so far.
  const auto free = std::find_if(data.Limits.begin(), data.Limits.end(), [](const LearnLimitRecord& r) { return r.ArtId == 0; });
  if (free == data.Limits.end()) {
    LogError("message 185/24: all sixteen learning-limit records are in use; the limits of art " + std::to_string(art) +
             " are dropped");
    return;
  }
  free->ArtId = art;
  while (in.Remaining() > 0) {
    const std::uint8_t index = in.Byte();
    const auto value = static_cast<std::int32_t>(in.DWord());
    if (value < 0 || index > kLastMentorLimit) return;
    free->Values[index] = value;
  }
}

void HandleMasterInfo(Tqe_StageCtrl&, std::string_view body) {
  // Cleared before any check, so the NPC teacher is dropped even when the id is negative or there
  // is no role. A negative id leaves the stored master as he was.
  Mentorship().NpcTeacherId = 0;
  BodyCursor in(body, CutField::LowBytes);
  const auto id = static_cast<std::int32_t>(in.DWord());
  if (id < 0) return;
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  role->Messages.PlayerMasterId = id;
  role->Messages.PlayerMasterName = CutOnCharacter(in.Rest(), kMentorNameRoom);
}

// Three bytes a record, id then level, written in table order. A shorter body leaves the later
// entries untouched, and records beyond the table's size are not read. HiddenSectArt reads these
// pairs.
void HandleSectArts(Tqe_StageCtrl&, std::string_view body) {
  TLF_KFManager* arts = KFManager();
  if (arts == nullptr) return;
  BodyCursor in(body, CutField::LowBytes);
  for (auto& entry : arts->SelfMadePowers) {
    if (in.Remaining() == 0) return;
    const std::uint16_t art = in.Word();
    entry = {art, in.Byte()};
  }
}

// Features travel as unsigned bytes offset by 100, so that negative values fit: 70 is stored as
// -30, 100 as 0 and 130 as 30. The flag is set even for an empty body, and bytes past the tenth
// are ignored.
void HandleSectFeatures(Tqe_StageCtrl&, std::string_view body) {
  MentorshipState& state = Mentorship();
  state.SectFeatureFlag = 1;
  for (std::size_t i = 0; i < body.size() && i < state.SectFeatures.size(); ++i)
    state.SectFeatures[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(body[i]) - kMentorFeatureBase);
}

}  // namespace mentorship

// The handlers share one signature, so one put on the wrong number would still compile and misread
// its body.
void RegisterMentorshipMessages() {
  SubCodeRouter& table = ServiceRouter185();
  table.Register(12, mentorship::HandleTeachableArts);
  table.Register(13, mentorship::HandleBecomeApprenticeReply);
  table.Register(14, mentorship::HandleTakeApprenticeReply);
  table.Register(15, mentorship::HandleTeachingText);
  table.Register(16, mentorship::HandleApprenticeRequest);
  table.Register(17, mentorship::HandleOfferingMaster);
  table.Register(18, mentorship::HandleExpelResult);
  table.Register(19, mentorship::HandleExpelledByMaster);
  table.Register(20, mentorship::HandleWarningLetterResult);
  table.Register(21, mentorship::HandleWarningLetterReceived);
  table.Register(22, mentorship::HandleWarningCancelResult);
  table.Register(23, mentorship::HandleWarningCancelReceived);
  table.Register(24, mentorship::HandleLearningLimits);
  table.Register(25, mentorship::HandleMasterInfo);
  table.Register(27, mentorship::HandleSectArts);
  table.Register(28, mentorship::HandleSectFeatures);
}

}  // namespace xv
