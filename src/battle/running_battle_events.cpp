/*
 * Applies server event messages to the running battle. RegisterRunningBattleSubCodes binds each
 * sub-code to a handler, which reads its fields in wire order through a BodyCursor and then writes
 * the battle state, the battle controller or a notice. Handlers look up the battle afresh for each
 * message, and most return without effect when there is none. Torch edits and event parts 3 and 6
 * all work on List2.
 */
#include "battle/running_battle_events.h"

#include <optional>
#include <string>
#include <string_view>

#include "battle/battle_messages.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/code_convert.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/lf_time.h"
#include "core/qe_util.h"
#include "core/text_tables_martial.h"
#include "messages/family_common.h"
#include "screens/qe_command_form.h"
#include "ui/game_clock.h"
#include "ui/orb_widgets.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

constexpr std::uint8_t kStartBoxBattle = 115, kPoisonState = 118, kConditions = 119, kEscort = 130, kBossMark = 131,
                       kBossTally = 132, kBattleMode = 189, kPairList = 190, kTitleMark = 191, kClearSide1 = 196,
                       kClearSide2 = 197, kTorchCount = 200, kCellList1 = 201, kTorchList = 202,
                       kRemainingTime = 206, kEventParts = 207, kBattleKills = 152;
constexpr std::uint8_t kPartsBattleKind = 28;
constexpr std::uint16_t kTorchKind = 37283, kTrapCellKind = 58987;
constexpr std::size_t kParticipantName = 16;
constexpr std::int64_t kMaxDuration = 0xFFFFFFFFll;

// A 32-bit id or amount: the top bit set ends the message.
std::int32_t RunningField32(BodyCursor& in) {
  // Tested while still unsigned; after the cast a value such as 0x80000000 would be a negative id.
  const std::uint32_t v = in.DWord();
  if (v > 0x7FFFFFFFu) throw RangeError("event message: 32-bit field above 2147483647");
  return static_cast<std::int32_t>(v);
}

// Every present fighter of the id among the first side's FighterCount and their merged copies.
template <typename Each>
void RunningForEachFighterOfId(TGU_Fight& state, std::int32_t id, Each each) {
  // There is no break on a match. The two tables hold separate Human records, and both must change
  // or they would disagree about the same fighter.
  for (int i = 0; i < state.FighterCount && i < kSideSlots; ++i) {
    Human& h = state.Side1[static_cast<std::size_t>(i)];
    if (h.InUse && h.Id == id) each(h);
  }
  for (int i = 0; i < state.FighterCount && i < kAllFighterSlots; ++i) {
    Human& h = state.AllFighters[static_cast<std::size_t>(i)];
    if (h.InUse && h.Id == id) each(h);
  }
}

void RunningSetCondition(TGU_Fight& state, std::int32_t id, std::uint8_t condition, std::int32_t flag) {
  RunningForEachFighterOfId(state, id, [&](Human& h) {
    h.StatusPictureIndex = condition;
    h.StatusPictureLift = flag;
  });
}

void RunningStartBoxBattle(Tqe_StageCtrl& ctrl, std::string_view) {
  // The reverse of the other handlers: the request is sent only while no battle exists, so a
  // repeated message does not ask for a second one.
  if (BattleState() != nullptr) return;
  if (Tqe_MsgSender* sender = ctrl.MsgSender()) sender->SendStartBattle(0, 1, 1, 0, 3, 0, 1, 17503, 0, 0, 0);
}

void RunningPoisonState(Tqe_StageCtrl&, std::string_view body) {
  TGU_Fight* state = BattleState();
  if (state == nullptr) return;
  BodyCursor in(body);
  const std::int32_t id = RunningField32(in);
  const std::uint8_t change = in.Byte();
  // Change 1 sets picture 6 and change 2 takes the picture away; other values are read and have no
  // effect.
  if (change == 1) RunningSetCondition(*state, id, 6, 1);
  if (change == 2) RunningSetCondition(*state, id, 0, 0);
}

void RunningConditions(Tqe_StageCtrl&, std::string_view body) {
  TGU_Fight* state = BattleState();
  if (state == nullptr) return;
  BodyCursor in(body);
  const std::int32_t first = RunningField32(in);
  const std::int32_t second = RunningField32(in);
  const std::uint8_t condition = in.Byte();
  // Condition 3 belongs to the first id and the others listed to the second. Both ids come before
  // the condition byte, so both are read whichever applies.
  if (condition == 3) RunningSetCondition(*state, first, condition, 1);
  else if (condition == 1 || condition == 2 || condition == 4 || condition == 5 || condition == 7)
    RunningSetCondition(*state, second, condition, 1);
}

void RunningBossMark(Tqe_StageCtrl&, std::string_view body) {
  TGU_Fight* state = BattleState();
  if (state == nullptr) return;
  BodyCursor in(body);
  const std::int32_t boss = RunningField32(in);
  const std::uint8_t mark = in.Byte();
  // The id comes from the message and becomes an array index below, so it is checked first.
  // AddBossDamage ignores a bad boss id, whereas this handler throws.
  if (boss < kFirstBoss || boss > kLastBoss) throw RangeError("event message 131: boss " + std::to_string(boss));
  state->BossMarks[static_cast<std::size_t>(boss - kFirstBoss)] = mark;
}

void RunningBossTally(Tqe_StageCtrl&, std::string_view body) {
  TGU_Fight* state = BattleState();
  if (state == nullptr) return;
  BodyCursor in(body);
  const std::int32_t attacker = RunningField32(in);
  const std::int32_t boss = RunningField32(in);
  const std::int32_t amount = RunningField32(in);
  // The message carries the attacker before the boss, while AddBossDamage takes the boss first.
  // All three are plain integers, so the compiler would not notice a swap.
  AddBossDamage(*state, boss, attacker, amount);
}

void RunningBattleMode(Tqe_StageCtrl&, std::string_view body) {
  const std::uint8_t mode = BodyCursor(body).Byte();
  // The command form takes the mode even without a battle; only the label needs one.
  if (Tqe_CommandForm* menu = CommandFormIfMade()) menu->BattleMode = mode;
  if (TGU_Fight* state = BattleState()) state->SetPeaceLabel();
}

void RunningPairList(Tqe_StageCtrl&, std::string_view body) {
  TGU_Fight* state = BattleState();
  if (state == nullptr) return;
  BodyCursor in(body);
  const std::uint8_t list = in.Byte();
  if (list > 1) return;
  auto& pairs = state->PairLists[list];
  // Emptied first so that no old pair survives. The body has to supply two bytes for each slot of
  // the list, since the loop runs over the slots and not over the remaining bytes.
  pairs = {};
  for (auto& pair : pairs) {
    pair[0] = in.Byte();
    pair[1] = in.Byte();
  }
}

void RunningTitleMark(Tqe_StageCtrl&, std::string_view body) {
  TGU_Fight* state = BattleState();
  if (state == nullptr) return;
  BodyCursor in(body);
  const std::int32_t id = RunningField32(in);
  const std::uint8_t title = in.Byte();
  if (id >= kSide2IdBase) return;
  Human* h = FindFighterById(*state, id, state->FighterCount).fighter;
  if (h == nullptr) return;
  // Checked only once the fighter is found, and before any of its fields change: an unknown title
  // for an absent fighter is ignored, for a present one it throws.
  if (!BattleStateNames.Contains(title)) throw RangeError("event message 191: title " + std::to_string(title));
  h->TitleOn = 1;
  h->TitleText.Assign(BattleStateNames[title]);
  // The place is worked out once, from where the fighter stands when the message arrives.
  h->TitleX = h->PixelX + 120;
  h->TitleY = h->PixelY + 30;
}

// Sub-codes 196 and 197: the status values of one side's characters or computer fighters.
void RunningClearStatus(bool characters) {
  TGU_Fight* state = BattleState();
  if (state == nullptr) return;
  const auto chosen = [characters](const Human& h) {
    return h.InUse && (characters ? h.Id < kSide2IdBase : h.Id > kSide2IdBase);
  };
  // The same character can have a status in the merged table, in its side's table and in the
  // player's role. Clearing just one of them would leave the old values in the others.
  for (Human& h : state->AllFighters)
    if (chosen(h)) h.Status = {};
  for (Human& h : characters ? state->Side1 : state->Side2)
    if (chosen(h)) h.Status = {};
  if (characters)
    if (Tqe_Role* role = Role()) role->Status = {};
}

// Cell list 1 takes the pair with its keys; the entry's kind stays as it was.
void RunningAppendCell(KeyedList& list, std::int32_t keyA, std::int32_t keyB, std::optional<std::uint16_t> kind) {
  // Count is both the number of entries and the index of the next free record, so a full list must
  // throw before the record is touched.
  if (list.Count >= kListCapacity) throw RangeError("event message: cell list full");
  ListRecord& r = list.Records[static_cast<std::size_t>(list.Count)];
  r.InUse = 1;
  // Without a kind the record keeps the Value it already held, which is how list 1 uses it.
  if (kind) r.Value = *kind;
  r.Key1 = keyA;
  r.Key2 = keyB;
  ++list.Count;
}

// Mode 0 adds the cell to list 2 with its kind; another mode removes it (the last entry moves
// into its place).
void RunningSetListEntry(TGU_Fight& state, std::uint8_t mode, std::uint8_t first, std::uint8_t second, std::uint16_t kind) {
  // The second byte becomes Key1 and the first Key2. Adding and removing must pass them in the
  // same order, or a removal would look for a different cell.
  if (mode == 0) return RunningAppendCell(state.List2, second, first, kind);
  state.ListAddOrRemove(second, first, 2, kind, true);
}

void RunningCellList1(Tqe_StageCtrl&, std::string_view body) {
  TGU_Fight* state = BattleState();
  if (state == nullptr) return;
  BodyCursor in(body);
  // The body has no count; pairs are read until it is used up and are added behind the existing
  // entries. If the list fills midway, the pairs already added stay.
  while (in.Remaining() > 0) {
    const std::uint8_t first = in.Byte();
    const std::uint8_t second = in.Byte();
    RunningAppendCell(state->List1, second, first, std::nullopt);
  }
}

void RunningTorchList(Tqe_StageCtrl&, std::string_view body) {
  TGU_Fight* state = BattleState();
  if (state == nullptr) return;
  BodyCursor in(body);
  const std::uint8_t op = in.Byte();
  const std::uint8_t first = in.Byte();
  const std::uint8_t second = in.Byte();
  EditTorchList(*state, op, first, second);
}

void RunningRemainingTime(Tqe_StageCtrl&, std::string_view body) {
  const std::uint32_t seconds = BodyCursor(body).DWord();
  // Multiplies by 5.1 in whole numbers, with halves going to the even neighbour: 10 seconds give
  // 51, 5 give 25.5 and so 26, 15 give 76.5 and so 76. The product needs 64 bits, as a large
  // 32-bit input times 51 would overflow.
  const std::int64_t shown = RoundQuotientHalfEven(static_cast<std::int64_t>(seconds) * 51, 10);
  if (shown > kMaxDuration) throw RangeError("event message 206: duration beyond 32 bits");
  Notice(Bytes("剩余有效时间 "_gbk) + orb::FormatDuration(static_cast<std::uint32_t>(shown)), 0);
}

void RunningParticipants(Tqe_StageCtrl& ctrl, TGU_Fight& state, BodyCursor& in) {
  auto& table = ctrl.Families.Participants;
  // Entry 4 is left alone because RunningOwnParticipant fills it from a message of its own.
  for (std::size_t k = 1; k <= 3; ++k) table[k] = {};
  for (std::size_t k = 1; in.Remaining() > 0; ++k) {
    const std::int32_t id = RunningField32(in);
    const std::uint16_t value = in.Word();
    if (k > 4) throw RangeError("event message 207/1: a fifth participant");
    // k advances for unknown ids too, so an entry's number is its position in the message. An
    // unknown player leaves the entry as it was, but a fighter with that id is still marked.
    if (const Tqe_Player* player = PlayerOfId(id)) table[k] = {id, CutOnCharacter(player->GetName(), kParticipantName), value};
    if (Human* h = FindFighterById(state, id, state.FighterCount).fighter) h->MarkFlags[0] = 1;
  }
}

void RunningOwnParticipant(Tqe_StageCtrl& ctrl, BodyCursor& in) {
  const std::uint16_t value = in.Word();
  const Tqe_Man* own = OwnMan();
  EventParticipant& entry = ctrl.Families.Participants[4];
  // Without an own character the entry still takes the value, with id 0 and an empty name.
  entry = {own ? own->Id : 0, own ? CutOnCharacter(own->GetName(), kParticipantName) : Bytes(), value};
}

void RunningHighlight(std::int32_t id) {
  Tqe_PlayerManager* players = PlayerManager();
  if (players == nullptr) return;
  Tqe_ManManager* men = ManManager();
  const auto manOf = [men](std::int32_t who) -> Tqe_Man* { return men ? men->ManAt(men->IndexOfId(who)) : nullptr; };
  // The previous character must lose its highlight before HighlightId is overwritten, since that
  // field is the only record here of who had it.
  if (players->HighlightId != id)
    if (Tqe_Man* previous = manOf(players->HighlightId)) previous->Highlighted = 0;
  // Stored even when the id is no known player; in that case no character is lit.
  players->HighlightId = id;
  if (PlayerOfId(id) != nullptr)
    if (Tqe_Man* man = manOf(id)) man->Highlighted = 1;
}

// Looks the name up without a check of its own: part 4 asks Contains first, and part 5 admits only
// 15 to 19.
void RunningEffectNotice(std::uint8_t effect, std::string_view prefix) {
  Notice(Bytes(prefix) + Bytes(TrapAndSpellNames[effect]), 0);
}

void RunningEventParts(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t part = in.Byte();
  // Handled before the battle test, so the highlight also works outside a battle.
  if (part == 7) return RunningHighlight(RunningField32(in));
  TGU_Fight* state = BattleState();
  if (part < 1 || part > 6 || state == nullptr || state->BattleKind != kPartsBattleKind) return;
  switch (part) {
    case 1: return RunningParticipants(ctrl, *state, in);
    case 2: return RunningOwnParticipant(ctrl, in);
    case 3:
      while (in.Remaining() > 0) {
        // Initialisers in one declaration run from left to right, so the bytes are read in wire
        // order. As arguments of a single call their order would not be fixed.
        const std::uint8_t mode = in.Byte(), first = in.Byte(), second = in.Byte();
        RunningSetListEntry(*state, mode, first, second, kTrapCellKind);
      }
      return;
    case 4: {
      const std::uint8_t effect = in.Byte();
      if (!TrapAndSpellNames.Contains(effect)) return;
      RunningEffectNotice(effect, "效果:"_gbk);
      // The position in this table picks the slot, starting at 1: effect 5 stamps EffectTimes[1],
      // 8 stamps [4] and 12 stamps [6]. Reordering the table would move the stamps. Effects not
      // listed only show their notice.
      static constexpr std::uint8_t kTimed[] = {5, 6, 7, 8, 11, 12};
      for (std::size_t k = 0; k < std::size(kTimed); ++k)
        if (kTimed[k] == effect) BattleCtrl().EffectTimes[k + 1] = FrameClock;
      return;
    }
    case 5: {
      const std::uint8_t effect = in.Byte();
      if (effect >= 15 && effect <= 19) RunningEffectNotice(effect, "大战神施展"_gbk);
      return;
    }
    // Only part 6 gets here, because the range test above has removed the rest. It empties list 2
    // as a whole.
    default: state->List2 = {}; return;
  }
}

}  // namespace

// Adds to the attacker's running total for one boss and then names the leader again. An attacker
// of 0 marks a free entry. When the attacker is new and no entry is free, the amount is not
// recorded.
void AddBossDamage(TGU_Fight& state, std::int32_t boss, std::int32_t attacker, std::int32_t amount) {
  if (boss < kFirstBoss || boss > kLastBoss) return;
  TGU_Fight::BossTally& tally = state.BossTallies[static_cast<std::size_t>(boss - kFirstBoss)];
  auto& entries = tally.Entries;
  bool placed = false;
  for (auto& e : entries)
    if (e.Attacker == attacker) {
      e.Total += amount;
      placed = true;
      break;
    }
  // The free entry is sought only after the whole table was searched; taking the first free one
  // straight away could give an attacker two entries.
  if (!placed)
    for (auto& e : entries)
      if (e.Attacker == 0) {
        e = {attacker, amount};
        break;
      }
  // Each entry is weighed against the one before it, not against the best so far.
  if (entries[0].Total > 0) tally.Leader = entries[0].Attacker;
  for (std::size_t j = 0; j + 1 < entries.size(); ++j)
    if (entries[j].Total < entries[j + 1].Total) tally.Leader = entries[j + 1].Attacker;
}

void EditTorchList(TGU_Fight& state, std::uint8_t op, std::uint8_t first, std::uint8_t second) {
  // In other battles nothing changes, not even the flag.
  if (state.BattleArg != kTorchBattle) return;
  // The flag goes up even when the edit is refused: the server changed the list either way.
  state.List2Changed = 1;
  RunningSetListEntry(state, op, first, second, kTorchKind);
}

// The handlers keep no state of their own, so they can be registered once, before any battle
// exists.
void RegisterRunningBattleSubCodes(SubCodeRouter& router) {
  router.Register(kStartBoxBattle, RunningStartBoxBattle);
  router.Register(kPoisonState, RunningPoisonState);
  router.Register(kConditions, RunningConditions);
  router.Register(kEscort, [](Tqe_StageCtrl&, std::string_view body) {
    if (BattleState() == nullptr) return;
    BodyCursor in(body);
    // Both bytes are read before either count is stored, so the two counts change together.
    const std::uint8_t escaped = in.Byte();
    const std::uint8_t killed = in.Byte();
    BattleCtrl().EscortedCount = escaped;
    BattleCtrl().VillagersKilled = killed;
  });
  router.Register(kBossMark, RunningBossMark);
  router.Register(kBossTally, RunningBossTally);
  router.Register(kBattleMode, RunningBattleMode);
  router.Register(kPairList, RunningPairList);
  router.Register(kTitleMark, RunningTitleMark);
  router.Register(kClearSide1, [](Tqe_StageCtrl&, std::string_view) { RunningClearStatus(true); });
  router.Register(kClearSide2, [](Tqe_StageCtrl&, std::string_view) { RunningClearStatus(false); });
  router.Register(kBattleKills, [](Tqe_StageCtrl&, std::string_view body) {
    // The count is read in any case, but kept only while a battle runs.
    const std::uint16_t kills = BodyCursor(body).Word();
    if (BattleState() != nullptr) BattleCtrl().KillCount = kills;
  });
  // The overlay's counter is the torch count the bar shows (with or without a battle).
  router.Register(kTorchCount, [](Tqe_StageCtrl&, std::string_view body) {
    BattleCtrl().TorchCount = BodyCursor(body).Word();
  });
  router.Register(kCellList1, RunningCellList1);
  router.Register(kTorchList, RunningTorchList);
  router.Register(kRemainingTime, RunningRemainingTime);
  router.Register(kEventParts, RunningEventParts);
}

}  // namespace xv
