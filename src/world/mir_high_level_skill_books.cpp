// The advanced skills' practice by books: the book tables, the checks, the requests, the
// repetition and the practice result.
#include <algorithm>
#include <array>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_name.h"
#include "core/qe_util.h"
#include "screens/qe_command_form.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/mir_high_level_skill.h"

namespace xv {
namespace {

using namespace xv::literals;

// Turns a book's item id into a skill, grade and tier, checks them against the role's sheet and
// Jing, and sends the matching practice request. A start goes through PracticeAdvancedByBook or
// PracticeLifeSkillByBook, which hands the proficiency books on to PracticeProficiencyByBook.
// RepeatPractice then compares FrameClock with PracticeTick and asks again, choosing its branch by
// PracticeMode and, in mode 2, by PracticeBook. HandlePracticeResult takes the answer body and
// writes the new level and experience into the role's sheet.
constexpr std::int32_t kBookCursor = 88;
constexpr const char* kBookCursorFile = "cursor\\Cur29_02.ani";
constexpr int kAdvancedBookVigour = 40, kLifeBookVigour = 40, kProficiencyBookVigour = 25;
// LifeSkillTotal() has to stay below this: 399 may still practise, 400 is refused.
constexpr int kLifeSkillTotalRoom = 400;
constexpr std::size_t kGainedNameRoom = 69;
constexpr std::uint32_t kBookRepeatMs = 8000;
constexpr std::uint8_t kAdvancedPractice = 6;
constexpr std::uint8_t kLifeBookRepeat = 0x30, kProficiencyRepeat = 0x58;

// Blocks of seven books of tiers 4..10, by kind and grade, from 58679 on.
struct SevenBookBlock {
  // The block covers first to first + 6, and the offset plus 4 is the tier: 58682 in the block at
  // 58679 is tier 7.
  std::uint16_t first;
  std::uint8_t kind, grade;
};
// The ranges do not overlap, so the order of the rows does not matter. Ids 58784..58793 lie
// between the last two blocks and have their own branch in AdvancedBookOf, because they are ten
// books starting at tier 1.
constexpr SevenBookBlock kSevenBookBlocks[] = {
    {58679, 7, 1}, {58686, 7, 2}, {58693, 7, 3}, {58700, 8, 1}, {58707, 8, 2}, {58714, 8, 3},
    {58721, 2, 1}, {58728, 2, 2}, {58735, 2, 3}, {58742, 3, 1}, {58749, 3, 2}, {58756, 3, 3},
    {58763, 4, 1}, {58770, 4, 2}, {58777, 4, 3}, {58794, 5, 0},
};
// From 58801 on: ten blocks of ten books of tiers 1..10.
constexpr std::array<std::array<std::uint8_t, 2>, 10> kTenBookBlocks = {{
    {10, 0}, {6, 1}, {6, 2}, {6, 3}, {1, 1}, {1, 2}, {1, 3}, {9, 1}, {9, 2}, {9, 3}}};
// The life skills of the proficiency books' eleven blocks of ten.
constexpr std::array<std::uint8_t, 11> kProficiencyBlocks = {5, 6, 7, 8, 2, 3, 4, 0, 9, 1, 10};
// Both ends are inclusive: 330 books, which is three ranges of kProficiencyRange.
constexpr std::uint16_t kFirstProficiencyBook = 63182, kLastProficiencyBook = 63511;
// Eleven skill blocks of ten books. An offset within a range divided by 10 therefore stays in
// 0..10, the indexes of kProficiencyBlocks.
constexpr std::uint16_t kProficiencyRange = 110;
constexpr std::array<std::uint32_t, 3> kProficiencyRepeatMs = {20000, 15000, 5000};

Tqe_MsgSender* BookSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

void SendHome(std::uint8_t subCode, std::string_view body) {
  if (Tqe_MsgSender* sender = BookSender()) sender->SendHomeCommand(subCode, body);
}

// The string carries its own length, so zero bytes, such as grade 0, stay in the body.
std::string BytesOf(std::initializer_list<std::uint8_t> bytes) {
  std::string out;
  for (const std::uint8_t b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

// The own man practising and the book cursor in target mode.
void StartBookPractice() {
  Tqe_ManManager* men = ManManager();
  if (men != nullptr && men->OwnMan != nullptr) men->OwnMan->MotionState = kMotionBusyA;
  ShowBookPracticeCursor();
}

}  // namespace

void ShowBookPracticeCursor() {
  if (Tqe_Cursor* cursor = GameCursor()) {
    cursor->LoadCursorFile(kBookCursor, kBookCursorFile);
    cursor->SetKind(kBookCursor);
    cursor->SetTargetMode(true);
  }
}

namespace {

// A missing role counts as 0, so every vigour check below refuses without a null test of its own.
int Vigour() {
  const Tqe_Role* role = Role();
  return role != nullptr ? static_cast<int>(role->Jing) : 0;
}

// The proficiency book's life skill and tier c (0..9), or false outside the books.
bool ProficiencyBookOf(std::uint16_t bookId, std::uint8_t& skill, int& tier) {
  // The outputs are left untouched when the id is outside the range.
  if (bookId < kFirstProficiencyBook || bookId > kLastProficiencyBook) return false;
  const int inRange = (bookId - kFirstProficiencyBook) % kProficiencyRange;
  skill = kProficiencyBlocks[static_cast<std::size_t>(inRange / 10)];
  // Each block begins at an id ending in 2, so its books give tiers 1..9 and then 0 for the tenth:
  // 63182 gives 1, 63190 gives 9, 63191 gives 0.
  tier = (bookId - 1) % 10;
  return true;
}

bool ProficiencyFits(std::uint16_t bookId) {
  std::uint8_t skill = 0;
  int tier = 0;
  const Tqe_Role* role = Role();
  if (role == nullptr || !ProficiencyBookOf(bookId, skill, tier)) return false;
  // The proficiency is the second set of life-skill records (189/37), not the life skill's level.
  const int level = role->Sheet.ThirdTierSkills[skill].Level;
  // Ten levels share a tier: level 0..9 needs tier 1 and level 80..89 needs tier 9. Level 90..99
  // would compute 10, which the books express as 0, hence the second test. From level 100 on no
  // book fits.
  return level / 10 + 1 == tier || (tier == 0 && level >= 90 && level <= 99);
}

}  // namespace

// Kind, grade and tier are written only when the id is a known book, so callers must test the
// result before using them.
bool Tmir_HighLevelSkill::AdvancedBookOf(std::uint16_t bookId, int& kind, int& grade, int& tier) {
  for (const SevenBookBlock& b : kSevenBookBlocks)
    if (bookId >= b.first && bookId < b.first + 7) {
      kind = b.kind;
      grade = b.grade;
      tier = bookId - b.first + 4;
      return true;
    }
  if (bookId >= 58784 && bookId <= 58793) {
    kind = 11;
    grade = 0;
    tier = bookId - 58784 + 1;
    return true;
  }
  if (bookId >= 58801 && bookId <= 58900) {
    // For 58815 the offset 14 picks block 1, which is kind 6 at grade 1, and the tier is 5.
    const auto& block = kTenBookBlocks[static_cast<std::size_t>((bookId - 58801) / 10)];
    kind = block[0];
    grade = block[1];
    // An id ending in 0 is the tenth book of its block: 58810 is tier 10 of block 0.
    tier = bookId % 10 == 0 ? 10 : bookId % 10;
    return true;
  }
  return false;
}

// Also serves as the repeat in mode 0, so each repetition runs through all the checks again. An
// unknown book id returns quietly, while the other refusals show a note and zero PracticeTick.
void Tmir_HighLevelSkill::PracticeAdvancedByBook(std::uint16_t bookId) {
  int kind = 0, grade = 0, tier = 0;
  Tqe_Role* role = Role();
  if (role == nullptr || !AdvancedBookOf(bookId, kind, grade, tier)) return;
  const auto& entries = role->Sheet.AdvancedSkills;
  // The test on Kind 0 keeps an empty slot from matching.
  const auto entry = std::find_if(entries.begin(), entries.end(),
                                  [&](const auto& e) { return e.Kind == kind && e.Grade == grade && e.Kind != 0; });
  if (entry == entries.end()) {
    AddStageNote("你尚无此进阶技能"_gbk);
    PracticeTick = 0;
    return;
  }
  // One-based. It is stored before the level and vigour checks, so it names the entry even when
  // one of those refuses.
  BookEntry = static_cast<std::uint8_t>(entry - entries.begin() + 1);
  // A tier covers ten levels, with the upper end included: tier 3 takes levels 21..30. Level 0
  // fits no tier.
  if (entry->Level <= 10 * tier - 10 || entry->Level > 10 * tier) {
    AddStageNote("修练书的等级不符"_gbk);
    PracticeTick = 0;
    return;
  }
  if (Vigour() < kAdvancedBookVigour) {
    PracticeTick = 0;
    AddStageNote("精不足 无法修炼"_gbk);
    return;
  }
  StartBookPractice();
  // The book practice request names its entry by two bytes, grade then kind. The one-byte
  // builder of this sub-code (SendWorkCmd6) cannot carry both, so the body goes through the
  // general 0xA0 builder, which puts the sub-code before any body.
  if (Tqe_MsgSender* sender = BookSender())
    sender->SendStallCommand(kAdvancedPractice, BytesOf({static_cast<std::uint8_t>(grade), static_cast<std::uint8_t>(kind)}));
}

// More than a test: on success it stores the skill and the tier flag that the request, and later
// the repeat, send. A refusal leaves both as they were.
bool Tmir_HighLevelSkill::LifeSkillBookFits(std::uint16_t bookId) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return false;
  const bool upper = bookId >= 58912 && bookId <= 58922;
  if (!upper && (bookId < 58901 || bookId > 58911)) return false;
  // Both runs list the same eleven skills in the same order, so 58904 and 58915 both give skill 3.
  const int skill = bookId - (upper ? 58912 : 58901);
  const int level = role->LifeSkills[static_cast<std::size_t>(skill)].Level;
  // The lower books take levels 30..70 and the upper ones 71..100, without overlap.
  if (upper ? level < 71 || level > 100 : level < 30 || level > 70) return false;
  PracticeLifeSkill = static_cast<std::uint8_t>(skill);
  UpperTier = upper ? 1 : 0;
  return true;
}

void Tmir_HighLevelSkill::PracticeLifeSkillByBook(std::uint16_t bookId) {
  if (bookId >= kFirstProficiencyBook && bookId <= kLastProficiencyBook) {
    PracticeProficiencyByBook(bookId);
    return;
  }
  const Tqe_Role* role = Role();
  // Mode 2 is shared with the proficiency books. Zero here makes RepeatPractice take the life
  // skill branch rather than repeat an earlier proficiency book.
  PracticeBook = 0;
  // The first failing check decides the note. The book check stands last because it writes state,
  // which must not change when vigour or the total already refuses. A null role ends here, as its
  // vigour is 0.
  if (Vigour() < kLifeBookVigour) {
    PracticeTick = 0;
    AddStageNote("精不足 无法修炼"_gbk);
  } else if (role != nullptr && role->LifeSkillTotal() >= kLifeSkillTotalRoom) {
    AddStageNote("已超过技能修练等级"_gbk);
    PracticeTick = 0;
  } else if (!LifeSkillBookFits(bookId)) {
    AddStageNote("修练技能等级不符"_gbk);
    PracticeTick = 0;
  } else {
    PracticeMode = 2;
    StartBookPractice();
    if (Tqe_MsgSender* sender = BookSender()) sender->SendWorkBytes(PracticeLifeSkill, UpperTier);
  }
}

void Tmir_HighLevelSkill::PracticeProficiencyByBook(std::uint16_t bookId) {
  if (Vigour() < kProficiencyBookVigour) {
    PracticeTick = 0;
    AddStageNote("精不足 无法修炼"_gbk);
    return;
  }
  // An id outside the proficiency books fails here as well and gets the same note as a wrong
  // level.
  if (!ProficiencyFits(bookId)) {
    AddStageNote("修练书的等级不符"_gbk);
    PracticeTick = 0;
    return;
  }
  PracticeMode = 2;
  // Kept for RepeatPractice, which needs the id for its interval, its fresh check and its request.
  PracticeBook = bookId;
  StartBookPractice();
  if (Tqe_MsgSender* sender = BookSender()) sender->SendHomeCmd89(bookId);
}

// The check before each repeat. A failure clears both the tick and the remembered book. Low vigour
// shows a note, but a level that has outgrown the book ends the repetition without one.
bool Tmir_HighLevelSkill::ProficiencyBookStillFits(std::uint16_t bookId) {
  bool fits = true;
  if (Vigour() < kProficiencyBookVigour) {
    AddStageNote("精不足 无法修炼"_gbk);
    fits = false;
  } else if (!ProficiencyFits(bookId)) {
    fits = false;
  }
  if (!fits) {
    PracticeTick = 0;
    PracticeBook = 0;
  }
  return fits;
}

// The repeat step of mode 1. It sends no request and just restores the practising motion and the
// cursor. Low vigour drops the mode back to 0.
void Tmir_HighLevelSkill::ResumeBooklessPractice() {
  if (Vigour() < kLifeBookVigour) {
    PracticeMode = 0;
    PracticeTick = 0;
    AddStageNote("精不足 无法修炼"_gbk);
    return;
  }
  PracticeMode = 1;
  StartBookPractice();
}

void Tmir_HighLevelSkill::RepeatPractice() {
  // Unsigned subtraction keeps the elapsed time right even when the millisecond clock wraps
  // between the two stamps.
  const std::uint32_t elapsed = FrameClock - PracticeTick;
  if (PracticeMode == 2) {
    if (PracticeBook >= kFirstProficiencyBook && PracticeBook <= kLastProficiencyBook) {
      // Book 63300 has offset 118, so range 1 and a wait of 15000 ms. The bounds test above keeps
      // the index within 0..2.
      const std::size_t range = static_cast<std::size_t>((PracticeBook - kFirstProficiencyBook) / kProficiencyRange);
      if (elapsed <= kProficiencyRepeatMs[range]) return;
      if (ProficiencyBookStillFits(PracticeBook)) {
        // The body is the low byte of the id alone: 63300 is 0xF744 and goes out as 0x44.
        SendHome(kProficiencyRepeat, BytesOf({static_cast<std::uint8_t>(PracticeBook & 0xFF)}));
        PracticeTick = FrameClock;
      }
      return;
    }
    PracticeBook = 0;
    if (elapsed <= kBookRepeatMs) return;
    // Repeats the skill stored by the last book that passed LifeSkillBookFits. The tier flag is
    // not part of this body.
    SendHome(kLifeBookRepeat, BytesOf({PracticeLifeSkill}));
    PracticeTick = FrameClock;
    return;
  }
  if (elapsed <= kBookRepeatMs) return;
  if (PracticeMode == 0) PracticeAdvancedByBook(CommandForm().RememberedItemId);
  else if (PracticeMode == 1) ResumeBooklessPractice();
  PracticeTick = FrameClock;
}

// The body holds item id (2 bytes), value (2), count (1), grade, kind, level (1 each) and
// experience (4), low byte first. Five bytes are enough for the gained item, and the skill part is
// read from twelve on.
void Tmir_HighLevelSkill::HandlePracticeResult(std::string_view body) {
  Tqe_Role* role = Role();
  if (role == nullptr || body.size() < 5) return;
  // Going through an unsigned byte stops a char above 0x7F from spreading its sign into the
  // shifted values: bytes 39 E5 give 0xE539, which is 58681.
  const auto u8 = [&](std::size_t at) { return static_cast<std::uint8_t>(body[at]); };
  const std::uint16_t itemId = static_cast<std::uint16_t>(u8(0) | u8(1) << 8);
  const std::uint16_t value = static_cast<std::uint16_t>(u8(2) | u8(3) << 8);
  const std::uint8_t count = u8(4);
  if (count > 0) {
    AddStageNote(std::string("得到 "_gbk) + CutOnCharacter(ItemName(itemId), kGainedNameRoom));
    role->ChangeItemCount(itemId, count, value);
  }
  if (body.size() < 12) return;
  const std::uint8_t grade = u8(5), kind = u8(6), level = u8(7);
  // The bytes are widened to unsigned before shifting, so the top one cannot overflow a signed
  // int. A set top bit makes the result negative, which the comparison below excludes.
  const auto experience = static_cast<std::int32_t>(static_cast<std::uint32_t>(u8(8)) | static_cast<std::uint32_t>(u8(9)) << 8 |
                                                    static_cast<std::uint32_t>(u8(10)) << 16 |
                                                    static_cast<std::uint32_t>(u8(11)) << 24);
  auto& entries = role->Sheet.AdvancedSkills;
  const auto entry = std::find_if(entries.begin(), entries.end(),
                                  [&](const auto& e) { return e.Kind == kind && e.Grade == grade && e.Kind != 0; });
  // With an item gained, the entry takes the new numbers without any rise notes, and ResultEntry
  // (one-based) and ResultTick record which entry changed and when.
  if (count > 0) {
    if (entry == entries.end()) return;
    entry->Level = level;
    entry->Proficiency = experience;
    ResultEntry = static_cast<std::uint8_t>(entry - entries.begin() + 1);
    ResultTick = FrameClock;
    return;
  }
  // A count of 0 has two meanings, told apart by this flag: clear or unavailable means a failed
  // synthesis, set means the outcome of a practice. The flag is cleared once that outcome is
  // handled.
  std::uint8_t* practising = PracticeSynthesisFlagHook() ? PracticeSynthesisFlagHook()() : nullptr;
  if (practising == nullptr || *practising == 0) {
    AddStageNote("合成失败"_gbk);
    return;
  }
  if (level >= 100) {
    AddStageNote("技能等级已是最高级，无需再练习"_gbk);
    *practising = 0;
    return;
  }
  if (entry == entries.end()) return;
  // Both comparisons must come before the entry is overwritten, since the notes show the
  // differences: level 12 becoming 13 reports 1.
  const bool levelRose = level > entry->Level;
  const bool experienceRose = experience >= 0 && experience > entry->Proficiency;
  if (levelRose) AddStageNote(std::string("等级上升"_gbk) + std::to_string(level - entry->Level));
  if (experienceRose) AddStageNote(std::string("经验值上升"_gbk) + std::to_string(experience - entry->Proficiency));
  if (!levelRose && !experienceRose) AddStageNote("练习技能"_gbk);
  entry->Level = level;
  entry->Proficiency = experience;
  *practising = 0;
}

}  // namespace xv
