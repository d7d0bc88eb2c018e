// The own character's martial arts and skills as the server changes them, the requirements an
// item asks of them, reading books and the healing inner force.
#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kArtsNoShen = "神不足"_gbk;
constexpr std::string_view kArtsNoJing = "精不足"_gbk;
constexpr std::string_view kArtsBookRead = "此书已阅读完毕"_gbk;
constexpr std::string_view kArtsAuraGone = "煞气已除"_gbk;
constexpr std::string_view kArtsNoPoints = "学习点数不足"_gbk;
constexpr std::string_view kArtsTooHigh = "武功等级过高，无法再练"_gbk;
constexpr std::string_view kArtsFull = "可以学习的特殊武功已经满了"_gbk;
constexpr std::string_view kArtsStudied = "研读"_gbk;
constexpr std::string_view kArtsAfter = "后，"_gbk;
constexpr std::string_view kArtsJingNow = "目前的精："_gbk;
constexpr std::string_view kArtsEquipHealing = "请先装备"_gbk;
constexpr std::string_view kArtsOr = "或"_gbk;

constexpr std::uint16_t kPrimer = 35041;
constexpr std::uint16_t kAuraBook = 35048;
constexpr std::uint16_t kArtManual = 35052;
constexpr std::uint16_t kManualArt = 1007;
constexpr int kManualArtLimit = 30;
constexpr std::uint16_t kFirstBasicSkillId = 8001;
// Both ends belong to the range: the fifteen ids 8001 to 8015 map to BasicSkills indexes 0 to 14.
constexpr std::uint16_t kLastBasicSkillId = 8015;
constexpr std::uint16_t kReadingSkillId = 55555;
// Having either one equipped is enough for BeginHealingForce; its note names both.
constexpr std::uint16_t kHealingArts[] = {1906, 1322};
constexpr int kHealingForceKind = 9;
constexpr int kHealingCursorKind = 6;
constexpr int kBookCursorSlot = 15;
constexpr std::string_view kBookCursorFile = "cursor\\cur29_02.ani";
constexpr int kSectContestBattleKind = 10;
constexpr std::uint16_t kContestFreeArt = 3800;
constexpr std::uint16_t kContestRefusedArts[] = {3831, 3832, 3833, 3839, 3868};
constexpr int kContestSects[] = {10, 11, 12, 15, 19, 23, 25, 26, 32, 33, 36};

void ArtsNote(std::string_view text) { AddStageNote(text, 0); }

// Returns the name without spaces at either end, so that it fits between the other words of a
// note. Without a skillName hook the text is empty.
Bytes ArtName(std::uint16_t id) {
  const auto& name = RoleHookSet().skillName;
  if (!name) return {};
  Bytes text = name(id);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(text.begin());
  return text;
}

// Null while there is no stage; callers must test the result.
Tqe_MsgSender* ArtsSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage ? stage->MsgSender() : nullptr;
}

void ShowBookCursor() {
  Tqe_Cursor* cursor = GameCursor();
  if (cursor == nullptr) return;
  // The file is loaded into the slot before SetKind switches to it. TimedMode then starts from the
  // current frame clock.
  cursor->LoadCursorFile(kBookCursorSlot, kBookCursorFile);
  cursor->SetKind(kBookCursorSlot);
  cursor->TimedMode = true;
  cursor->TimedStart = FrameClock;
}

}  // namespace

// Returns 0 for an art that is not learned, which cannot be told apart from a learned art at level
// 0.
int Tqe_Role::SkillLevel(std::uint16_t artId) const {
  // ArtCount is limited to the array's size here and in the methods below, so a count that is too
  // high cannot lead past the last entry.
  const int learned = std::min<int>(ArtCount, kMartialArts);
  for (int i = 0; i < learned; ++i)
    if (MartialArts[static_cast<std::size_t>(i)].Id == artId && artId != 0) return MartialArts[static_cast<std::size_t>(i)].Level;
  return 0;
}

// Sets absolute values, where AdjustMartialArt adds to them. Level and proficiency both 0 mean
// that the art is forgotten; one of them at 0 is stored as it is.
void Tqe_Role::SetMartialArt(std::uint16_t artId, std::uint16_t level, std::int32_t proficiency) {
  if (level == 0 && proficiency == 0) {
    ForgetMartialArt(artId);
    return;
  }
  const int learned = std::min<int>(ArtCount, kMartialArts);
  bool found = false;
  for (int i = 0; i < learned; ++i) {
    RoleMartialArt& a = MartialArts[static_cast<std::size_t>(i)];
    if (a.Id != artId) continue;
    a.Level = level;
    a.Proficiency = proficiency;
    found = true;
  }
  // With all places taken a new art is dropped without a note, while changes to known arts still
  // go through.
  if (found || learned >= kMartialArts) return;
  RoleMartialArt& fresh = MartialArts[static_cast<std::size_t>(learned)];
  fresh.Id = artId;
  fresh.Level = level;
  fresh.Proficiency = proficiency;
  ArtCount = static_cast<std::uint8_t>(learned + 1);
}

void Tqe_Role::ForgetMartialArt(std::uint16_t artId) {
  const int learned = std::min<int>(ArtCount, kMartialArts);
  for (int i = 0; i < learned; ++i) {
    if (MartialArts[static_cast<std::size_t>(i)].Id != artId) continue;
    // Moves the later arts down by one. Learned arts must stay packed in the first ArtCount
    // places, because lookups stop there and new arts are appended at that index.
    for (int j = i; j + 1 < learned; ++j) MartialArts[static_cast<std::size_t>(j)] = MartialArts[static_cast<std::size_t>(j + 1)];
    RoleMartialArt& last = MartialArts[static_cast<std::size_t>(learned - 1)];
    last.Id = 0;
    last.Level = 0;
    last.Proficiency = 0;
    ArtCount = static_cast<std::uint8_t>(learned - 1);
    break;
  }
  // Runs even if the art was not among the learned ones, so no equipped slot keeps its id.
  for (std::uint16_t& slot : EquippedArts)
    if (slot == artId) slot = 0;
  // Comes after the removal, so requirements are judged by the arts that remain. Slot numbers
  // start at 1 for Unequip and at 0 in Equipment.
  for (int slot = 1; slot <= kEquipmentSlots; ++slot) {
    const std::uint16_t worn = Equipment[static_cast<std::size_t>(slot - 1)].ItemId;
    if (worn != 0 && !MeetsItemRequirements(worn)) Unequip(slot);
  }
}

void Tqe_Role::AdjustMartialArt(std::uint16_t artId, int levelChange, std::int32_t proficiencyChange) {
  const int learned = std::min<int>(ArtCount, kMartialArts);
  bool found = false;
  for (int i = 0; i < learned; ++i) {
    RoleMartialArt& a = MartialArts[static_cast<std::size_t>(i)];
    if (a.Id != artId) continue;
    AddClampedWord(a.Level, levelChange);
    AddClampedInt(a.Proficiency, proficiencyChange);
    found = true;
  }
  if (found || learned >= kMartialArts) return;
  RoleMartialArt& fresh = MartialArts[static_cast<std::size_t>(learned)];
  // The place may still hold old numbers, and the two calls below add to what they find, so it is
  // reset first. A negative change for a new art therefore ends at 0.
  fresh = RoleMartialArt{};
  fresh.Id = artId;
  AddClampedWord(fresh.Level, levelChange);
  AddClampedInt(fresh.Proficiency, proficiencyChange);
  ArtCount = static_cast<std::uint8_t>(learned + 1);
}

void Tqe_Role::AddClampedWord(std::uint16_t& field, int change) {
  // Stops at 0 from below: 3 with a change of -5 gives 0 instead of wrapping to a large unsigned
  // number.
  field = static_cast<std::uint16_t>(std::max(0, field + change));
}

void Tqe_Role::AddClampedInt(std::int32_t& field, std::int64_t change) {
  // The sum is formed in 64 bits, so a large negative change cannot overflow before it is raised
  // to 0.
  field = static_cast<std::int32_t>(std::max<std::int64_t>(0, field + change));
}

// Answers by the character's faction; factions without a case of their own may use any art.
bool Tqe_Role::CanUseInSectContest(std::uint16_t artId) const {
  const int faction = GetFactionId();
  const auto& battleKind = RoleHookSet().runningBattleKind;
  const std::optional<int> kind = battleKind ? battleKind() : std::nullopt;
  // An absent hook or no running battle kind leaves kind empty, which does not equal the constant,
  // so the faction rules below apply.
  if (kind == kSectContestBattleKind && (faction == 10 || faction == 11 || faction == 23)) return true;
  // An art's sect is its id's hundreds.
  const int artSect = artId / 100;
  // Art 1906 gives 1906 / 100 = 19 and so belongs to faction 19. An art id of 0 is allowed for all
  // factions.
  const bool ownOrNone = artId == 0 || artSect == faction;
  switch (faction) {
    case 10: case 11: case 19:
      return ownOrNone;
    case 23:
      return ownOrNone || artId == kContestFreeArt;
    case 12: case 15: case 26: case 32:
      if (ownOrNone) return true;
      // The single ids must be tested before the sects, because their sect, 38, is not in
      // kContestSects. For faction 12, art 3831 is refused here, 3800 passes, and 1906 is refused
      // below through sect 19.
      if (std::find(std::begin(kContestRefusedArts), std::end(kContestRefusedArts), artId) != std::end(kContestRefusedArts))
        return false;
      return std::find(std::begin(kContestSects), std::end(kContestSects), artSect) == std::end(kContestSects);
    default:
      return true;
  }
}

bool Tqe_Role::MeetsItemRequirements(std::uint16_t itemId) const {
  const ItemData& r = ItemRecord(itemId);
  // A required sex of 0 means that the item suits both.
  if (r.requiredSex != 0 && r.requiredSex != Sex) return false;
  if (r.requiredArt != 0) {
    const int level = SkillLevel(r.requiredArt);
    const bool learned = std::any_of(MartialArts.begin(), MartialArts.begin() + std::min<int>(ArtCount, kMartialArts),
                                     [&](const RoleMartialArt& a) { return a.Id == r.requiredArt; });
    if (learned && level < r.requiredArtLevel) return false;
  }
  const std::int32_t code = r.secondRequirement;
  if (code == 0) return true;
  // The last digit chooses what is compared, the two before it the skill: 52 is the proficiency of
  // skill 5, and 131 the level of skill 13.
  const int kind = code % 10;
  const int skill = (code / 10) % 100;
  // A skill index outside the fifteen basic skills (or a negative code) is the server's to
  // judge: the client lets the request go.
  if (skill < 0 || skill >= static_cast<int>(BasicSkills.size())) return true;
  const RoleSkill& s = BasicSkills[static_cast<std::size_t>(skill)];
  if (kind == 1) return s.Level >= r.secondRequirementMin;
  if (kind == 2) return s.Proficiency >= r.secondRequirementMin;
  // Any other last digit sets no condition here.
  return true;
}

// Checks what can be judged here, then sends the request or shows the first reason against it.
// Nothing on the character changes yet; new levels and the remaining Jing come in through
// ApplyStudyResult.
void Tqe_Role::ReadBook(const ItemKey& book) {
  Tqe_MsgSender* sender = ArtsSender();
  auto send = [&](std::uint16_t value, std::uint8_t sub) {
    // Without a sender the request is dropped quietly, though the primer and the aura book still
    // show the cursor.
    if (sender) sender->SendReadBook(book.id, value, sub);
  };
  switch (book.id) {
    case kPrimer:
      if (Shen < 15) return ArtsNote(kArtsNoShen);
      if (ReadingLevel > 50) return ArtsNote(kArtsBookRead);
      send(book.value, book.sub);
      return ShowBookCursor();
    case kAuraBook:
      if (Shen < 20) return ArtsNote(kArtsNoShen);
      if (EvilAura <= 0) return ArtsNote(kArtsAuraGone);
      send(book.value, book.sub);
      return ShowBookCursor();
    case kArtManual: {
      if (Jing < 20) return ArtsNote(kArtsNoJing);
      if (Shen < 20) return ArtsNote(kArtsNoShen);
      if (LearningPoints == 0) return ArtsNote(kArtsNoPoints);
      const auto& test = RoleHookSet().testSkillLevel;
      // A testSkillLevel hook takes the place of the character's own TestSkillLevel. Both get the
      // same arguments, and a false result means the art is too high for the manual.
      const bool tooHigh = test ? !test(kManualArt, kManualArtLimit, 1) : !TestSkillLevel(kManualArt, kManualArtLimit, 1);
      if (tooHigh) return ArtsNote(kArtsTooHigh);
      return send(book.value, book.sub);
    }
    default:
      // Any other book may teach a new art, so a free place is required before the request goes
      // out.
      if (ArtCount >= kMartialArts) return ArtsNote(kArtsFull);
      // Half of Insight counts towards the 20: Shen 10 with Insight 20 gives 10 + 10 and passes.
      // Shen itself must still be at least 2, however high Insight is.
      if (Shen + Insight / 2 < 20 || Shen < 2) return ArtsNote(kArtsNoShen);
      // Here the book's id goes out with value and sub value 0, not with those of the key.
      return send(0, 0);
  }
}

// Takes id, level, proficiency, learning points and Jing in this order, as in "1007@3@120@5@80@".
// The numbers are the new totals, not changes.
void Tqe_Role::ApplyStudyResult(std::string_view text, bool quiet) {
  std::int64_t numbers[5] = {};
  for (std::int64_t& n : numbers) {
    const std::size_t at = text.find('@');
    const std::string_view field = text.substr(0, at);
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), n);
    // A field must be a number to its last character, and the fifth needs its @ as well. Parsing
    // ends before the first assignment, so a malformed text throws and leaves the character
    // unchanged.
    if (error != std::errc{} || end != field.data() + field.size() || at == std::string_view::npos)
      throw RangeError("study result: not five numbers each ended by @");
    text.remove_prefix(at + 1);
  }
  const std::int64_t id = numbers[0], level = numbers[1], proficiency = numbers[2], points = numbers[3],
                     jing = numbers[4];
  // Points and Jing are taken over for any id, even if the level is turned away further down.
  LearningPoints = static_cast<std::uint16_t>(points);
  Jing = static_cast<std::uint16_t>(jing);
  if (id >= kFirstBasicSkillId && id <= kLastBasicSkillId) {
    RoleSkill& s = BasicSkills[static_cast<std::size_t>(id - kFirstBasicSkillId)];
    s.Level = static_cast<std::uint16_t>(level);
    s.Proficiency = static_cast<std::int32_t>(proficiency);
  } else if (id == kReadingSkillId) {
    ReadingLevel = static_cast<std::uint16_t>(level);
    ReadingExp = static_cast<std::int32_t>(proficiency);
  } else {
    // The level has to fit the unsigned 16-bit field. Returning here also leaves out the note.
    if (level < 0 || level > 0xFFFF) return;
    auto entry = std::find_if(MartialArts.begin(), MartialArts.end(), [&](const RoleMartialArt& a) { return a.Id == id; });
    // An unknown art takes the first place with id 0; if there is none, it is not stored.
    if (entry == MartialArts.end())
      entry = std::find_if(MartialArts.begin(), MartialArts.end(), [](const RoleMartialArt& a) { return a.Id == 0; });
    if (entry != MartialArts.end()) {
      entry->Id = static_cast<std::uint16_t>(id);
      entry->Level = static_cast<std::uint16_t>(level);
      entry->Proficiency = static_cast<std::int32_t>(proficiency);
    }
    // Counted anew from the occupied places, so the count is right whether an art was added or
    // merely updated.
    ArtCount = static_cast<std::uint8_t>(
        std::count_if(MartialArts.begin(), MartialArts.end(), [](const RoleMartialArt& a) { return a.Id != 0; }));
  }
  if (quiet) return;
  // Jing was assigned above, so the note shows what is left after the study.
  ArtsNote(Bytes(kArtsStudied) + ArtName(static_cast<std::uint16_t>(id)) + Bytes(kArtsAfter) + Bytes(kArtsJingNow) +
           std::to_string(Jing));
}

// Only prepares the action: it checks the equipped art, Shen and Jing, then waits for a target.
// The force is requested in OnHealingForceTarget.
void Tqe_Role::BeginHealingForce() {
  const bool equipped = std::any_of(EquippedArts.begin(), EquippedArts.end(), [](std::uint16_t art) {
    return std::find(std::begin(kHealingArts), std::end(kHealingArts), art) != std::end(kHealingArts);
  });
  if (!equipped)
    return ArtsNote(Bytes(kArtsEquipHealing) + ArtName(kHealingArts[0]) + Bytes(kArtsOr) + ArtName(kHealingArts[1]));
  if (Shen == 0) return ArtsNote(kArtsNoShen);
  if (Jing == 0) return ArtsNote(kArtsNoJing);
  Tqe_Cursor* cursor = GameCursor();
  if (cursor == nullptr) return;
  cursor->SetKind(kHealingCursorKind);
  // The callback keeps this role's address and runs later, so the role must still exist when the
  // target is chosen. The callback's own arguments are not used.
  cursor->ArmAction([this](std::int32_t, platform::ShiftState) { OnHealingForceTarget(); });
}

void Tqe_Role::OnHealingForceTarget() {
  const RoleHooks& hooks = RoleHookSet();
  const std::optional<std::int32_t> target = hooks.characterUnderMouse ? hooks.characterUnderMouse() : std::nullopt;
  // No hook, no result and -1 all mean that there is no character under the mouse; nothing is sent
  // then.
  if (!target || *target == -1) return;
  if (hooks.sendUseForce) hooks.sendUseForce(kHealingForceKind, *target);
}

}  // namespace xv
