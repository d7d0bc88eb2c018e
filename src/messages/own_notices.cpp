/*
 * Decodes the bodies of server messages about the own character, stores the values in its role
 * record and reports many of them on the notice line. A handler walks its body with a BodyCursor
 * in wire order, so the order of the reads is the message layout, and a body that ends too early
 * raises a range error. Windows and scene parts above this layer are reached through optional
 * ports, and an unset one is skipped or counts as "no". The role record is fetched through
 * OwnCharacter, which throws when there is none. A pairing invitation outlives its handler: the
 * inviter's id stays in the stage's Families until the answer is sent.
 */
#include "messages/own_notices.h"

#include <algorithm>
#include <string>
#include <utility>

#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "ui/qe_cursor.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::size_t kItemRecordBytes = 5;
// The five bytes ReadItem takes (word, word, byte) plus one count byte.
constexpr std::size_t kTakenRecordBytes = 6;
constexpr int kJobFailureColour = 2;
// Ids 8001 to 8015 are kept in BasicSkills at index id - 8001, that is 0 to 14; other arts are
// looked up by id in MartialArts.
constexpr std::uint16_t kFirstBasicSkill = 8001;
constexpr std::uint16_t kLastBasicSkill = 8015;
constexpr std::uint16_t kManualArt = 1007;
constexpr std::uint16_t kReportedPracticeArt = 2501;
constexpr std::uint16_t kHunterLicence = 40147;
constexpr std::int32_t kPracticeCursorSlot = 15;
constexpr std::int32_t kSelfPracticeCursorSlot = 45;
constexpr std::int32_t kTargetCursorMode = 1;
constexpr std::int32_t kCursorKindOne = 1;
// A failed intimidation leads to a battle only for NPC numbers above this: 9999 does not, 10000
// does.
constexpr std::int32_t kLargestPlainNpc = 9999;
// Counted in bytes, not characters: the prefix kGained takes 6 bytes in GBK, which leaves 64 for
// the item name.
constexpr std::size_t kThreatLineLimit = 70;
// Three double words. A longer body of message 111 carries one more word after them.
constexpr std::size_t kInnerForceBytes = 12;
constexpr int kPairQuestionOption = 70;
constexpr std::string_view kManualCursor = "cursor\\cur36_02.ani";
constexpr std::string_view kStudyCursor = "cursor\\cur29_02.ani";
constexpr std::string_view kInnerForceCursor = "cursor\\cur33_02.ani";
constexpr std::string_view kGained = "已获得"_gbk;
constexpr std::string_view kBegged = "乞讨成功，共获得："_gbk;

// Both ends belong to the range, so a single id is written with first equal to last.
struct IdRange {
  std::uint16_t first, last;
};
// The initializer_list only refers to its elements. That works for the constant table below, whose
// braces give the lists the table's own lifetime; a row assembled from a temporary list at run
// time would be left pointing at nothing.
struct TakenNotice {
  std::initializer_list<IdRange> ids;
  std::string_view text;
};
// The ranges do not overlap, so an id has at most one text and the order of the rows does not
// matter. Keep it so when adding ids, since the first match wins.
const TakenNotice kTakenNotices[] = {
    {{{47001, 47036}, {47091, 47114}, {47163, 47163}}, "代送镖局包裹失败！"_gbk},
    {{{47037, 47072}, {47085, 47090}, {47115, 47138}, {47147, 47161}}, "保镖失败！"_gbk},
    {{{47073, 47084}, {47139, 47146}, {47162, 47162}}, "代送驿站信件失败！"_gbk},
    {{{51019, 51054}, {51204, 51209}, {51283, 51320}, {51501, 51501}}, "保护雇主失败！"_gbk},
};

// Turns a missing role record into a GameError, so callers can use the reference without a null
// check. Handlers that call it before their first change leave everything as it was when it
// throws.
Tqe_Role& OwnCharacter() {
  if (Role() == nullptr) throw GameError("no own character record");
  return *Role();
}

// An item id the item table cannot hold ends the message (a range error, as for any field out
// of its range); ids without a record inside the table are fine.
ItemKey CheckedItem(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  if (ItemIndexOf(id) >= kItemTableRoom) throw RangeError("item " + std::to_string(id) + " outside the item table");
  return {id, value, sub};
}

// The id and value are read into locals first because C++ does not fix the order in which call
// arguments are evaluated; only one read may stay inside the call. All five bytes are consumed
// before the id is checked.
ItemKey ReadItem(BodyCursor& in) {
  const std::uint16_t id = in.Word();
  const std::uint16_t value = in.Word();
  return CheckedItem(id, value, in.Byte());
}

// The name of the character of the id on the map; empty when it is not there.
Bytes ManName(std::int32_t id) {
  const Tqe_Man* man = WorldManOfId(id);
  return man != nullptr ? man->GetName() : Bytes{};
}

// The 64-bit parameter holds both unsigned 32-bit totals, so 3000000000 stays positive, and
// negative differences.
std::string Number(std::int64_t n) { return std::to_string(n); }

// The practice cursor in its slot and target mode, and the scene's practice noted.
void ShowPracticeCursor(std::int32_t slot, std::string_view file) {
  // Without a cursor the picture is skipped, but the scene is still told that practice has
  // started.
  if (Tqe_Cursor* cursor = GameCursor()) cursor->LoadTargetCursor(kTargetCursorMode, slot, file);
  CallPort(NoticePorts().practiceStarted);
}

// An empty optional means no such job is running, and then its handle is left alone. The item is
// fetched before the handle is freed, and the handle is freed whether or not the role still held
// the item.
void RemoveJobItem(const std::function<std::optional<ItemKey>()>& jobItem, const std::function<void()>& freeJob) {
  if (!jobItem) return;
  const std::optional<ItemKey> item = jobItem();
  if (!item) return;
  OwnCharacter().RemoveItem(*item, ItemState::Ready);
  CallPort(freeJob);
}

// Missing settings count as the option being off. The index is not checked here, so callers pass
// constants within Options.
bool OptionOn(int option) {
  const Tqe_GameSet* settings = GameSet();
  return settings != nullptr && settings->Options[static_cast<std::size_t>(option)] != 0;
}

}  // namespace

// One instance, created at first use, so ports can be filled from any start-up code whatever the
// initialisation order.
OwnNoticePorts& NoticePorts() {
  static OwnNoticePorts ports;
  return ports;
}

// Assigns empty ports into the same object, so references obtained earlier stay valid and see the
// cleared ports.
void ResetNoticePorts() { NoticePorts() = {}; }

std::string_view TakenItemNotice(std::uint16_t itemId) {
  // For example 47036 ends a range of the first row, while 47037 starts one of the second.
  for (const TakenNotice& row : kTakenNotices)
    for (const IdRange& r : row.ids)
      if (itemId >= r.first && itemId <= r.last) return row.text;
  return {};
}

// The three fields are new totals, not amounts gained; they are read completely before a job item
// is removed.
void HandleJobReward(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint32_t money = in.DWord();
  const std::uint32_t experience = in.DWord();
  const std::uint32_t fame = in.DWord();
  Tqe_Role& role = OwnCharacter();
  CallPort(Ports().hideTalkWindow);
  // Both kinds of job are tried, as the message does not say which one is being rewarded; the
  // helper does nothing for a job that is not running.
  RemoveJobItem(NoticePorts().escortJobItem, Ports().freeEscortHandle);
  RemoveJobItem(NoticePorts().postJobItem, Ports().freePostOfficeHandle);
  // The differences of unsigned totals, as signed 64-bit values: a fall shows negative.
  const auto gain = [](std::uint32_t now, std::uint32_t before) {
    return static_cast<std::int64_t>(now) - static_cast<std::int64_t>(before);
  };
  // Each gain is computed before its total is stored, otherwise it would show 0. With 1200 held
  // and 1500 received the notice says 300; with 1000 received it says -200, where unsigned
  // arithmetic would give 4294967096.
  Notice(Bytes("获得金钱"_gbk) + Number(gain(money, role.Money)));
  role.Money = money;
  Notice(Bytes("获得江湖历练"_gbk) + Number(gain(experience, role.Seasoning)));
  Notice(Bytes("获得名声"_gbk) + Number(gain(fame, role.Fame)));
  role.Seasoning = experience;
  role.Fame = fame;
}

void HandleEscortEntrusted(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto playerId = static_cast<std::int32_t>(in.DWord());
  const std::uint16_t flag = in.Word();
  // Three bytes are skipped so that the money is read from its place at offset 9.
  in.Bytes(3);
  const std::uint32_t money = in.DWord();
  Tqe_Role& role = OwnCharacter();
  // The money total is taken even when the flag is 0 and no notice follows.
  role.Money = money;
  if (flag == 0) return;
  // A player who is not listed gives an empty name, and the notice then shows the text alone. The
  // own character's name suppresses it.
  const Bytes name = KnownPlayerName(playerId).value_or(Bytes{});
  if (name != role.GetName()) Notice(name + Bytes("托镖给您"_gbk));
}

// The body has no count: five-byte records follow each other until it ends. Each item is added as
// soon as it is read, so a cut last record throws with the earlier items already added and without
// the closing notice.
void HandleItemsReceived(Tqe_StageCtrl&, std::string_view body) {
  Tqe_Role& role = OwnCharacter();
  BodyCursor in(body);
  while (in.Remaining() > 0) role.AddItem(ReadItem(in), ItemState::Ready);
  Notice("您已成功领取物品"_gbk);
}

void HandleOwnValues99(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t maxJing = in.Word();
  const std::uint32_t maxQi = in.DWord();
  const std::uint16_t maxShen = in.Word();
  const std::uint8_t vote = in.Byte();
  Tqe_Role& role = OwnCharacter();
  // Attributes 21, 23 and 25 are the maxima; the current jing, qi and shen are stored by other
  // handlers under 22, 24 and 26.
  role.SetAttribute(21, maxJing);
  role.SetAttribute(23, maxQi);
  role.SetAttribute(25, maxShen);
  role.SetAttribute(251, vote);
}

void HandleStudyResult(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t art = in.Word();
  const std::uint16_t level = in.Word();
  const std::uint32_t proficiency = in.DWord();
  const std::uint16_t points = in.Word();
  const std::uint16_t jing = in.Word();
  std::string text;
  // The list needs one element type, hence the widening. Art 1007, level 3, proficiency 250, 40
  // points and jing 90 become "1007@3@250@40@90@", with a separator after the last number too.
  for (const std::int64_t n : {std::int64_t{art}, std::int64_t{level}, std::int64_t{proficiency}, std::int64_t{points},
                               std::int64_t{jing}})
    text += Number(n) + "@";
  // When the study window takes the text as an offer, the role record and the cursor stay
  // untouched; the result is applied directly only when it does not.
  if (const auto& offer = NoticePorts().showStudyOffer; offer && offer(text)) return;
  Tqe_Role& role = OwnCharacter();
  role.ApplyStudyResult(text, false);
  ShowPracticeCursor(kPracticeCursorSlot, art == kManualArt ? kManualCursor : kStudyCursor);
}

void HandleToolResult(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  in.Bytes(5);
  const std::uint8_t result = in.Byte();
  // Cleared for every result, so an earlier failure does not linger; only result 2 sets it again.
  ctrl.Families.ToolFailed = 0;
  if (result != 2) return;
  Notice("使用工具失败"_gbk);
  ctrl.Families.ToolFailed = 1;
}

void HandleItemsTaken(Tqe_StageCtrl&, std::string_view body) {
  Tqe_Role& role = OwnCharacter();
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    // Checked for the whole record before its first field is read. Records before a cut one have
    // already been carried out.
    if (in.Remaining() < kTakenRecordBytes) throw RangeError("message 107: a cut item record");
    const ItemKey item = ReadItem(in);
    const std::uint8_t count = in.Byte();
    // Each pass removes one unit from the first place that has it, with the worn item last. For a
    // count of 3 with two units ready and one worn, two passes empty the ready ones and the third
    // unequips.
    for (int i = 0; i < count; ++i) {
      // A count above what is held stops at the last unit found.
      const bool removed = role.RemoveItem(item, ItemState::Ready) || role.RemoveItem(item, ItemState::OnHotKeys) ||
                           role.RemoveItem(item, ItemState::TakenOff) || role.UnequipIfWorn(item);
      if (!removed) break;
    }
    // Shown once per record, not per unit, and also when nothing was found to remove.
    if (const std::string_view text = TakenItemNotice(item.id); !text.empty()) Notice(text, kJobFailureColour);
  }
  CallPort(NoticePorts().refreshPetWindow);
}

void HandleInnerForce(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const std::uint32_t qi = in.DWord();
  const std::uint32_t force = in.DWord();
  const std::uint32_t maxForce = in.DWord();
  Tqe_Role& role = OwnCharacter();
  role.SetAttribute(24, qi);
  role.SetAttribute(27, force);
  role.SetAttribute(28, maxForce);
  // A body of exactly 12 bytes leaves the previous InnerForceValue in place.
  if (body.size() > kInnerForceBytes) ctrl.Families.InnerForceValue = in.Word();
  Notice(Bytes("内力:"_gbk) + Number(force));
  ShowPracticeCursor(kPracticeCursorSlot, kInnerForceCursor);
}

void HandleArtProgress(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t points = in.Word();
  const std::uint16_t jing = in.Word();
  const std::uint16_t art = in.Word();
  const std::uint16_t level = in.Word();
  const std::uint32_t proficiency = in.DWord();
  Tqe_Role& role = OwnCharacter();
  role.SetAttribute(40, points);
  role.SetAttribute(22, jing);
  OwnNoticePorts& ports = NoticePorts();
  const bool practising = PortSays(Ports().selfPracticeWindowExists);
  // Remembered because the window affects two separate steps: the entry update here and the cursor
  // at the end.
  if (practising) {
    if (ports.setPracticeEntry) ports.setPracticeEntry(art, level, proficiency);
    // Runs after the new jing has been stored above, and only while the practice window exists.
    if (role.JingBelowRestoreLevel() && role.AutoRestoreMode == 1) role.AutoUseRestoreItems();
  }
  if (art >= kFirstBasicSkill && art <= kLastBasicSkill) {
    // The range test above keeps the index within 0 to 14; 8003, for example, is index 2.
    RoleSkill& skill = role.BasicSkills[static_cast<std::size_t>(art - kFirstBasicSkill)];
    skill.Level = level;
    skill.Proficiency = static_cast<std::int32_t>(proficiency);
  } else {
    // The test for 0 keeps an art id of 0 from matching an entry whose Id is 0. An art that is not
    // in the list is not added, but the list values are recomputed either way.
    for (RoleMartialArt& entry : role.MartialArts)
      if (entry.Id == art && art != 0) {
        entry.Level = level;
        entry.Proficiency = static_cast<std::int32_t>(proficiency);
        break;
      }
    role.RecomputeListValues();
  }
  // This art is reported on the notice line and ends here, so it never reaches the cursor step
  // below.
  if (art == kReportedPracticeArt) {
    const Bytes name = Ports().skillName ? Ports().skillName(art) : Bytes{};
    Notice(name + Bytes("等级："_gbk) + Number(level) + Bytes("，熟练度："_gbk) + Number(proficiency));
    return;
  }
  if (!practising) return;
  const Tqe_Cursor* cursor = GameCursor();
  // Practice goes on with a fresh cursor unless the window's stop flag is set or the cursor is of
  // kind one. A missing cursor does not stop it.
  if (PortSays(ports.practiceStopped) || (cursor != nullptr && cursor->Kind == kCursorKindOne)) return;
  ShowPracticeCursor(kSelfPracticeCursorSlot, kManualCursor);
}

void HandleHunterLicence(Tqe_StageCtrl&, std::string_view body) {
  const std::uint8_t result = BodyCursor(body).Byte();
  switch (result) {
    case 1: {
      Notice("您已成功领取赏金猎人执照"_gbk);
      // A new licence carries its item record's full value.
      OwnCharacter().AddItem({kHunterLicence, 0, ItemRecord(kHunterLicence).fullValue}, ItemState::Ready);
      break;
    }
    case 2: Notice("您身上已经有赏金猎人执照了"_gbk); break;
    case 3: Notice("无法领取"_gbk); break;
    default: break;
  }
  // Reached for refusals and unknown results as well, so the handle does not depend on a licence
  // being granted.
  CallPort(NoticePorts().freeHunterHandle);
}

void HandleFightMark(Tqe_StageCtrl&, std::string_view body) {
  const auto id = static_cast<std::int32_t>(BodyCursor(body).DWord());
  // A character that is not on the map is ignored, and no role record is needed.
  if (Tqe_Man* man = WorldManOfId(id)) man->StartFightIcon();
}

void HandleIntimidate(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t result = in.Byte();
  Tqe_Role& role = OwnCharacter();
  if (result == 1) {
    role.SetAttribute(22, in.Word());
    role.SetAttribute(26, in.Word());
    // Success without any item changes jing and shen but shows no notice.
    if (in.Remaining() > 0) Notice("威吓成功"_gbk);
    while (in.Remaining() > 0) {
      const ItemKey item = ReadItem(in);
      role.AddItem(item, ItemState::Ready);
      const Bytes name = ItemName(item.id);
      // An item without a name has still been added; only its line is left out.
      if (name.empty()) continue;
      Bytes line = Bytes(kGained) + name;
      if (line.size() > kThreatLineLimit) line.resize(kThreatLineLimit);
      Notice(line);
    }
    return;
  }
  Notice("威吓失败"_gbk);
  // The pending action is cancelled after every failure, before it is decided whether a battle
  // follows.
  if (Tqe_Cursor* cursor = GameCursor()) cursor->CancelAction();
  OwnNoticePorts& ports = NoticePorts();
  if (!ports.threatenedNpc) return;
  const auto npc = ports.threatenedNpc();
  if (!npc || npc->first <= kLargestPlainNpc) return;
  // The own man is halted before the battle is started, and this happens even if the battle port
  // is empty.
  if (Tqe_Man* own = OwnMan()) own->Halt();
  if (ports.startThreatBattle) ports.startThreatBattle(npc->first, npc->second);
}

void HandleSetArt(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t art = in.Word();
  const std::uint16_t level = in.Word();
  const std::uint32_t proficiency = in.DWord();
  OwnCharacter().SetMartialArt(art, level, static_cast<std::int32_t>(proficiency));
}

void HandleRestoreResult(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t jing = in.Word();
  const std::uint32_t qi = in.DWord();
  const std::uint16_t shen = in.Word();
  const std::uint32_t force = in.DWord();
  const std::uint32_t proficiency = in.DWord();
  const std::uint16_t level = in.Word();
  Tqe_Role& role = OwnCharacter();
  // The comparisons come before the attributes are stored, as afterwards they would find no
  // difference. With jing at 80, a received 95 is reported and a received 80 is not; the inner
  // force is stored without a notice.
  if (jing != role.Jing) Notice(Bytes("施展结果  精回复到"_gbk) + Number(jing));
  if (qi != static_cast<std::uint32_t>(role.Qi)) Notice(Bytes("施展结果  气回复到"_gbk) + Number(qi));
  if (shen != role.Shen) Notice(Bytes("施展结果  神回复到"_gbk) + Number(shen));
  role.SetAttribute(22, jing);
  role.SetAttribute(24, qi);
  role.SetAttribute(26, shen);
  role.SetAttribute(27, force);
  // The message does not name the art it concerns, so the one in use supplies it. With none in
  // use, or one missing from the list, level and proficiency are dropped.
  const std::uint16_t art = NoticePorts().artInUse ? NoticePorts().artInUse() : 0;
  if (art == 0) return;
  const auto entry = std::find_if(role.MartialArts.begin(), role.MartialArts.end(),
                                  [art](const RoleMartialArt& a) { return a.Id == art; });
  if (entry == role.MartialArts.end()) return;
  entry->Proficiency = static_cast<std::int32_t>(proficiency);
  entry->Level = level;
  const Bytes name = Ports().skillName ? Ports().skillName(art) : Bytes{};
  Notice(name + Bytes("等级"_gbk) + Number(level) + Bytes("熟练度"_gbk) + Number(proficiency));
}

void HandleBegging(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t kind = in.Byte();
  if (kind < 1 || kind > 5) return;
  Tqe_Role& role = OwnCharacter();
  // Kinds 1 to 4 carry jing and shen ahead of their own fields; kind 5 is the kind byte alone.
  if (kind <= 4) {
    role.SetAttribute(22, in.Word());
    role.SetAttribute(26, in.Word());
  }
  switch (kind) {
    case 1: {
      Bytes line = Bytes(kBegged);
      bool first = true;
      // At least one item is expected: a success without one raises a range error instead of
      // showing an empty list. Names are joined by underscores, so two items read as first_second.
      do {
        const ItemKey item = ReadItem(in);
        role.AddItem(item, ItemState::Ready);
        if (!first) line += '_';
        line += ItemName(item.id);
        first = false;
      } while (in.Remaining() > 0);
      Notice(line);
      return;
    }
    case 2: Notice("乞讨失败"_gbk); return;
    case 3: {
      const std::uint16_t amount = in.Word();
      // The role takes the new total from the message; the amount serves only the notice and is
      // not added.
      role.Money = in.DWord();
      Notice(Bytes("化缘成功，获得银两："_gbk) + Number(amount));
      return;
    }
    case 4: Notice("化缘失败"_gbk); return;
    default: Notice("刚刚才化缘过"_gbk); return;
  }
}

void HandlePairing(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t kind = in.Byte();
  Tqe_Role& role = OwnCharacter();
  const auto readId = [&in] { return static_cast<std::int32_t>(in.DWord()); };
  switch (kind) {
    case 1: {
      const std::int32_t inviter = readId();
      // With the option off the invitation is dropped without an answer, and an inviter already
      // waiting is kept.
      if (!OptionOn(kPairQuestionOption)) return;
      // Stored before the question is asked, because the callback compares against it. A later
      // invitation overwrites it: after inviters 5 and 9, an answer to the question about 5 finds
      // 9 and sends nothing.
      ctrl.Families.PairInviterId = inviter;
      if (!Ports().askYesNo) return;
      Ports().askYesNo(ManName(inviter) + Bytes("想要邀你成为合体对象"_gbk), 0, -1, -1,
                       [inviter](bool ok, std::int32_t) {
                         // The stage is looked up again when the answer comes, since it may be
                         // gone by then; the callback captures the inviter's id by value and not
                         // the ctrl reference.
                         Tqe_StageCtrl* stage = StageCtrl();
                         // Only the question still waiting is answered.
                         if (stage == nullptr || stage->Families.PairInviterId != inviter) return;
                         OnPairInviteAnswer(*stage, ok);
                       });
      return;
    }
    case 2: Notice(ManName(readId()) + Bytes("对你使用感情培养指令"_gbk)); return;
    case 3: Notice(ManName(readId()) + Bytes("与你取消合体关系"_gbk)); return;
    case 4: Notice("使用感情培养指令成功"_gbk); return;
    case 5: Notice("合体对象不在线上"_gbk); return;
    case 6: Notice("配合度不足"_gbk); return;
    case 7: Notice("您没有合体对象"_gbk); return;
    case 8: Notice(ManName(readId()) + Bytes("已有其他合体对象"_gbk)); return;
    case 9: {
      const std::int32_t partner = readId();
      role.SetAttribute(81, partner);
      Notice(ManName(partner) + Bytes("与您成为合体对象"_gbk));
      return;
    }
    case 10: Notice(Bytes("指定"_gbk) + ManName(readId()) + Bytes("成为合体对象失败"_gbk)); return;
    case 11: {
      const std::int32_t partner = readId();
      // Checked before any attribute changes, and the two bytes after it are also read first, so a
      // bad or short body leaves the pairing values as they were.
      if (partner < 0) throw RangeError("message 179: a negative partner id");
      const std::uint8_t cooperation = in.Byte();
      const std::uint8_t rapport = in.Byte();
      role.SetAttribute(81, partner);
      Notice(Bytes("目前的配合度:"_gbk) + Number(cooperation) + " " + Bytes("目前默契值:"_gbk) + Number(rapport));
      role.SetAttribute(82, cooperation);
      role.SetAttribute(84, rapport);
      return;
    }
    case 12: {
      const std::uint8_t cooperation = in.Byte();
      Notice(Bytes("目前的配合度:"_gbk) + Number(cooperation));
      // Only the cooperation value changes here; partner and rapport keep their values.
      role.SetAttribute(82, cooperation);
      return;
    }
    default: return;
  }
}

void OnPairInviteAnswer(Tqe_StageCtrl& ctrl, bool ok) {
  const std::int32_t inviter = ctrl.Families.PairInviterId;
  // Cleared before sending, so a repeated answer to the same question no longer matches. Without a
  // sender the invitation is still forgotten and no reply goes out. In the reply 1 accepts and 2
  // refuses.
  ctrl.Families.PairInviterId = 0;
  if (Tqe_MsgSender* sender = ctrl.MsgSender()) sender->SendPairAnswer(2, static_cast<std::uint32_t>(inviter), ok ? 1 : 2);
}

// No handler checks which message it was given, so a wrong number here would read one message's
// bytes with another's layout.
void RegisterOwnNoticeHandlers() {
  RegisterServerMessageHandler(72, HandleJobReward);
  RegisterServerMessageHandler(74, HandleEscortEntrusted);
  RegisterServerMessageHandler(75, HandleItemsReceived);
  RegisterServerMessageHandler(99, HandleOwnValues99);
  RegisterServerMessageHandler(104, HandleStudyResult);
  RegisterServerMessageHandler(106, HandleToolResult);
  RegisterServerMessageHandler(107, HandleItemsTaken);
  RegisterServerMessageHandler(111, HandleInnerForce);
  RegisterServerMessageHandler(112, HandleArtProgress);
  RegisterServerMessageHandler(116, HandleHunterLicence);
  RegisterServerMessageHandler(126, HandleFightMark);
  RegisterServerMessageHandler(127, HandleIntimidate);
  RegisterServerMessageHandler(128, HandleSetArt);
  RegisterServerMessageHandler(143, HandleRestoreResult);
  RegisterServerMessageHandler(178, HandleBegging);
  RegisterServerMessageHandler(179, HandlePairing);
}

}  // namespace xv
