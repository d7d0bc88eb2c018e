/*
 * Turns the bodies of ten sub-messages into changes to the player's role, to the characters in the
 * world and to the shared high-level-skill state, and tells the player about most of them with a
 * notice. RegisterPracticeOwlSubCodes binds each sub-code to its handler, which the router can
 * then call with the raw body. Handlers read through a BodyCursor, so the order of the reads is
 * the message layout. The role, the skill state and the world's characters may be missing, and
 * each handler checks for that before it writes.
 */
#include "features/life_skills/practice_owl_rows.h"

#include <string>

#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "features/life_skills/mir_gold_stove_form.h"
#include "messages/family_common.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/mir_high_level_skill.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kEssenceCode = 22;
constexpr int kPracticeTotalRoom = 400, kPlainPracticeTop = 70, kUpperPracticeTop = 100, kPracticeEssence = 40;
constexpr std::int32_t kFirstExpertKind = 59000, kLastExpertKind = 59999;
constexpr std::size_t kLifeSkills = 11;

// Practice stops: nothing is practised any more, the reason shows and the mode is cleared.
void StopPractice(std::string_view reason) {
  // The reason is shown even when there is no skill state to clear.
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  if (skills != nullptr) skills->PracticeTick = 0;
  Notice(reason);
  if (skills != nullptr) skills->PracticeMode = 0;
}

// Ids of four bytes until the body ends; a cut id ends the message.
template <typename Visit>
void ForEachId(std::string_view body, Visit visit) {
  BodyCursor in(body);
  while (in.Remaining() > 0) visit(static_cast<std::int32_t>(in.DWord()));
}

// Ids with no character in the world are skipped. The role's OwlOut event is raised once after the
// whole list, and only when setting found at least one character; clearing marks leaves the event
// alone.
void SetOwlAtHand(std::string_view body, std::uint8_t on) {
  bool found = false;
  ForEachId(body, [&found, on](std::int32_t id) {
    if (Tqe_Man* man = WorldManOfId(id)) {
      man->OwlAtHand = on;
      found = true;
    }
  });
  if (on != 0 && found)
    if (Tqe_Role* role = Role()) role->Events.OwlOut = 1;
}

// Subs 63 and 96: the player's mark, and the own character's when the id is his.
void SetPlayerMarks(std::string_view body, std::uint8_t Tqe_Player::*mark, std::uint8_t RoleArtRuleState::*own) {
  // A body too short for one id is dropped here, before the cursor reads anything.
  if (body.size() < 4) return;
  ForEachId(body, [mark, own](std::int32_t id) {
    Tqe_Player* player = PlayerOfId(id);
    // Returning from the visitor skips this id only; the walk goes on with the next one.
    if (player == nullptr) return;
    Tqe_Role* role = Role();
    if (role != nullptr && static_cast<std::uint32_t>(id) == role->OwnId) role->ArtRules.*own = 1;
    player->*mark = 1;
  });
}

}  // namespace

void ReadLifeSkillPractice(Tqe_StageCtrl&, std::string_view body) {
  // Eight bytes: skill, level, four of experience, two of essence.
  BodyCursor in(body);
  const std::uint8_t skill = in.Byte();
  const std::uint8_t level = in.Byte();
  const auto experience = static_cast<std::int32_t>(in.DWord());
  const std::uint16_t essence = in.Word();
  // The skill indexes an array of eleven, so 0..10 pass. The check stands before the role test, so
  // a bad number throws even when no role exists.
  if (skill >= kLifeSkills) throw RangeError("message 188/54: a life skill above 10");
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  role->LifeSkills[skill] = {level, experience};
  role->SetAttribute(kEssenceCode, essence);
  if (const Tqe_Cursor* cursor = GameCursor(); cursor != nullptr && cursor->Kind != 0)
    Notice("生活技能 修练中..."_gbk);
  const Tmir_HighLevelSkill* skills = HighLevelSkill();
  // Without the skill state the player counts as not upper.
  const bool upper = skills != nullptr && skills->UpperTier == 1;
  // The total already includes the level stored above. The two level limits differ at the edge: a
  // plain 70 goes on and 71 stops, while an upper 99 goes on and 100 stops.
  if (role->LifeSkillTotal() >= kPracticeTotalRoom)
    StopPractice("已超过技能修练等级"_gbk);
  else if ((!upper && level > kPlainPracticeTop) || (upper && level >= kUpperPracticeTop))
    StopPractice("修练技能等级不符"_gbk);
  // Tested on its own, so a second notice can follow one from above. Essence 40 is still enough,
  // 39 is not.
  if (essence < kPracticeEssence) StopPractice("精不足 无法修炼"_gbk);
}

void ShowWorkItemInUse(Tqe_StageCtrl&, std::string_view body) {
  const std::uint16_t id = BodyCursor(body).Word();
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  // Id 0 means that nothing is in use: name and tick are cleared without a notice.
  if (id == 0) {
    if (skills != nullptr) {
      skills->InUseName.clear();
      skills->InUseTick = 0;
    }
    return;
  }
  const Bytes name = ItemName(id);
  if (skills != nullptr) {
    skills->InUseName = name;
    // Stamped with the current frame clock, next to the name it belongs to.
    skills->InUseTick = FrameClock;
  }
  Notice(name + Bytes(" 使用中"_gbk));
}

void ShowOwlFound(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t id = in.Word();
  // The unused reads only move the cursor: the id is at bytes 0-1, the count at byte 5.
  in.Word();
  in.Byte();
  const std::uint8_t count = in.Byte();
  in.Byte();
  Notice(Bytes("你的枭找到了"_gbk) + std::to_string(count) + Bytes("个"_gbk) + ItemName(id));
}

void DismissFurnaceServant(Tqe_StageCtrl&, std::string_view) {
  Notice("钱不够 仆人已解雇, 需重设炼炉状态"_gbk);
  // The synthesis count, the stove's step and the cursor are reset independently, so a closed
  // stove form does not keep the cursor in its old mode.
  if (Tmir_HighLevelSkill* skills = HighLevelSkill()) skills->SynthesisCount = 0;
  if (Tmir_GoldStoveForm* stove = GoldStoveForm()) stove->StepStart = 0;
  if (Tqe_Cursor* cursor = GameCursor()) {
    cursor->SetKind(0);
    cursor->SetTargetMode(false);
  }
}

void ClearOwlMarks(Tqe_StageCtrl&, std::string_view body) { SetOwlAtHand(body, 0); }

void SetOwlMarks(Tqe_StageCtrl&, std::string_view body) { SetOwlAtHand(body, 1); }

void ShowOwlGone(Tqe_StageCtrl&, std::string_view) {
  Notice("你雇用的枭已经飞走了"_gbk);
  if (Tqe_Role* role = Role()) role->Events.OwlOut = 1;
}

void ReadExpertFollowers(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const auto id = static_cast<std::int32_t>(in.DWord());
    // Only the low 16 bits count, so 0x0001E678 gives 59000. The result cannot be negative, which
    // leaves exactly 0 for the last branch below.
    const std::int32_t kind = static_cast<std::int32_t>(in.DWord() & 0xFFFF);
    Tqe_Man* man = WorldManOfId(id);
    // Both numbers of the pair are already read, so skipping an unknown character keeps the cursor
    // on the next pair.
    if (man == nullptr) continue;
    // 59000..59999 go to the second follower, other non-zero kinds to the first, and 0 removes
    // both.
    if (kind >= kFirstExpertKind && kind <= kLastExpertKind) {
      man->AttachFollower2(kind, {});
    } else if (kind > 0) {
      man->AttachFollower1(kind);
    } else {
      if (man == OwnMan()) Notice("高手已离开, 从此要自食其力练功了"_gbk);
      man->RemoveFollower1();
      man->RemoveFollower2();
    }
  }
}

void SetMeridianMarks(Tqe_StageCtrl&, std::string_view body) {
  // The member pointers choose which field of the player and which of the own role the shared walk
  // sets.
  SetPlayerMarks(body, &Tqe_Player::MeridianMark, &RoleArtRuleState::MeridianFlag);
}

void SetThirdTurnMarks(Tqe_StageCtrl&, std::string_view body) {
  SetPlayerMarks(body, &Tqe_Player::ThirdTurnMark, &RoleArtRuleState::ThirdTransformation);
}

void RegisterPracticeOwlSubCodes(SubCodeRouter& estate) {
  estate.Register(54, ReadLifeSkillPractice);
  estate.Register(55, ShowWorkItemInUse);
  estate.Register(56, ShowOwlFound);
  estate.Register(57, DismissFurnaceServant);
  estate.Register(58, ClearOwlMarks);
  estate.Register(59, SetOwlMarks);
  estate.Register(60, ShowOwlGone);
  estate.Register(62, ReadExpertFollowers);
  estate.Register(63, SetMeridianMarks);
  estate.Register(96, SetThirdTurnMarks);
}

}  // namespace xv
