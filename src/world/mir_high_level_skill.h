// Tmir_HighLevelSkill: the advanced life skills of the own character. It runs the automatic
// work at placed work areas as a loop of start, step and end requests (0xA0 action 1, 2, 3),
// takes the server's work results (189/6), checks a tool's reach and fit and the vigour for a
// step, and keeps the buff, pill and porter state that item use reads.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace xv {

class Tqe_Man;
class Tqe_Role;

// The running battle's art effect as the bonus panel reads it: the effect's id (412701, 412801,
// 413001 count), whether it is active, and its level byte.
struct BattleArtEffect {
  std::int32_t id = 0;
  bool active = false;
  std::uint8_t level = 0;
};
// The battle's art effect while a battle runs; unset or without a battle: none.
std::function<BattleArtEffect()>& BattleArtEffectHook();
// The porter's deposit pass, the first step of the tick (the porter's storage windows fill it).
std::function<void(std::uint32_t now)>& PorterDepositHook();
// The recipe window's mark that its craft is a skill practice, which the practice result reads
// and takes down (the recipe windows fill it); unset: no practice craft is waiting.
std::function<std::uint8_t*()>& PracticeSynthesisFlagHook();

// The values the bonus panel shows: the elemental totals and the attack and defence lines.
struct BonusPanelValues {
  std::array<std::int32_t, 3> attack{}, defence{};
  std::int32_t attackLine = 0, defenceLine = 0;
};

class Tmir_HighLevelSkill {
 public:
  // Work state 1 (idle). The recipe table is the world's, loaded on first use.
  Tmir_HighLevelSkill() = default;
  // The frame step: the practice cursor returns to the plain one when no practice runs.
  void Update() { Tick(); }
  void Tick();

  // The work loop's requests with the work kind, target and the tool's id, value and sub-value.
  // Start (not for kind 4) makes the own man busy with the notice "工作中... 自动做进阶技能启动";
  // the end frees him, leaves the work state idle, the cursor plain and the scene's work off.
  void StartWork(std::uint8_t kind, std::uint16_t target, std::uint16_t toolId, std::uint16_t toolValue,
                 std::uint8_t toolSub);
  void StepWork(std::uint8_t kind, std::uint16_t target, std::uint16_t toolId, std::uint16_t toolValue,
                std::uint8_t toolSub);
  void EndWork(std::uint8_t kind, std::uint16_t target, std::uint16_t toolId, std::uint16_t toolValue,
               std::uint8_t toolSub);
  // The same with the current work kind and target and the tool in hand.
  void StepCurrentWork();
  void EndCurrentWork();
  // Leaving the map stops the work on this side only: its kind and its timer are cleared,
  // nothing is sent and no notice shown.
  void DropWorkForMapChange();
  // 189/6: the gained items and the advanced skill's new level and experience. A body shorter
  // than 10 bytes, or a gain whose item lies past the item table, is dropped.
  void HandleWorkResult(std::string_view body);
  // The first entry of the third item list with the item id: its value and sub-value become the
  // tool in hand's.
  bool FindSpareTool(std::uint16_t itemId, std::uint16_t& value, std::uint8_t& sub);
  // The work started again with the tool in hand (after a broken tool's spare took its place):
  // the work cursor, the scene's work tick and flag, and the start request.
  void RestartCurrentWork();
  // Vigour >= 30 - ((attribute 30 + attribute 36) div 8), a signed threshold.
  bool HasVigourForWorkStep() const;
  // The screen point lies within the tool in hand's reach of the own man (any point without a
  // tool).
  bool IsWithinToolReach(std::int32_t x, std::int32_t y) const;
  // The automatic-work tools by area type: 1 logging, 2 fishing, 3 mining.
  static bool ToolFitsWorkArea(std::uint16_t toolId, std::uint8_t areaType);
  // Types 21..23 ask for grades 1..3, 20 and 24 for any grade, others are the grade itself: some
  // entry of the kind has a fitting grade and at least the level. The recipe window asks it.
  bool HasSkillLevel(std::uint8_t type, std::uint8_t kind, std::uint16_t level) const;
  static bool HasSkillLevel(const Tqe_Role& role, int type, int kind, int level);

  std::uint8_t WorkKind = 0;      // the clicked work area's state
  std::uint16_t WorkTarget = 0;   // the clicked work area's id
  std::uint8_t ResultEntry = 0;   // 1 + the entry the last result updated, 0 none
  std::uint8_t BookEntry = 0;     // 1 + the entry of the last book practice, 0 none
  std::uint32_t ResultTick = 0;
  std::uint8_t RepairInvited = 0;
  std::uint8_t RepairOnSelf = 0;
  std::uint32_t PracticeTick = 0;  // non-zero while a practice repeats

  std::int32_t ActiveItem = 0;  // non-zero while a skill's item is in use

  // A buff slot holds the item used for it; its running value is non-zero while the buff runs.
  struct BuffSlot {
    std::uint16_t ItemId = 0;
    std::uint16_t Value = 0;
    std::uint8_t SubValue = 0;
    std::int32_t Running = 0;
  };
  static constexpr int kBuffSlots = 17;
  static constexpr int kDefencePillSlots = 4;
  // Slot 1..kBuffSlots; nullptr outside.
  BuffSlot* Buff(int slot);
  bool BuffBusy(int slot) const;
  bool DefencePillBusy(int slot) const;  // 1..4

  // --- tools and exploration (mir_high_level_skill_tools.cpp) ---
  // Whether an advanced-skill entry meets the tool's need: a kind with a grade, a kind with any
  // of grades 1..3, one of several kinds, or (ids outside the tool range) an empty entry.
  bool HasSkillForTool(std::uint16_t toolId) const;
  // Tools 45401..45440 need their life skill's proficiency level (189/37) above 0; other ids are
  // refused.
  bool HasLifeSkillForTool(std::uint16_t toolId) const;
  // The level of the first entry of the kind and grade; -1 without one.
  int EntryLevel(int kind, int grade) const;
  // How many resources an entry's level lets the character explore (and the highest seed it sows).
  static int ExploreCount(int level);
  // Resource `resource` (1-based) lies within the reach of the entry (kind, grade).
  bool CanExploreResource(int resource, int kind, int grade) const;
  // The 30 resource names (GBK) of (kind, grade), row k standing for item base + k; empty for
  // a pair without resources.
  static std::vector<std::string> ExploreResourceNames(int kind, int grade);
  static int ExploreResourceBase(int kind, int grade);
  // Manual fragments (ids 56xxx) of the third item list: mode 1 needs 15, mode 2 needs 20.
  bool HasEnoughFragments(int mode) const;
  int CountThirdListItem(std::uint16_t itemId) const;
  // At least 20 manual pieces (57001..57499) in the third item list.
  bool HasTwentyManualPieces() const;

  // The repair cursor's click: a character (not the own one in a party) is invited to repair
  // with the remembered tool (0xA0/11); the own character repairs on himself.
  void InviteRepairTarget(const Tqe_Man* target);
  // The worker-permit cursor's click on another character for the work area `areaKey` whose four
  // worker slots are given: a new worker is asked for (0xA0/3).
  void AuthoriseWorker(const Tqe_Man* target, std::uint16_t areaKey, const std::array<std::uint32_t, 4>& workers);

  // The answers of the logistics centre's name prompts that grant (1) or revoke (2) an
  // authorisation: 0x9E/0x2B with the mode and the name, which is sent as typed, never read; the
  // own name is refused and leaves the stage's pending mode as it was.
  void GrantByName(bool ok, std::string_view name);
  void RevokeByName(bool ok, std::string_view name);

  // --- practice by books (mir_high_level_skill_books.cpp) ---
  // Books 58679..58900: the entry of the book's kind and grade must lie in its tier of ten
  // levels and the vigour reach 40; then the practice starts (0xA0/6 grade, kind).
  void PracticeAdvancedByBook(std::uint16_t bookId);
  // Books 58901..58922 (life skills) and 63182..63511 (proficiency).
  void PracticeLifeSkillByBook(std::uint16_t bookId);
  bool LifeSkillBookFits(std::uint16_t bookId);
  void PracticeProficiencyByBook(std::uint16_t bookId);
  bool ProficiencyBookStillFits(std::uint16_t bookId);
  void ResumeBooklessPractice();
  // The repetition of a running practice, due by its mode and book.
  void RepeatPractice();
  // 189/19: the item a practice gained, and the entry's new level and experience.
  void HandlePracticeResult(std::string_view body);
  // The kind, grade and tier (1..10) of an advanced-skill book; false for other ids.
  static bool AdvancedBookOf(std::uint16_t bookId, int& kind, int& grade, int& tier);

  std::uint8_t PracticeMode = 0;       // 0 advanced book, 1 without book, 2 life-skill book
  std::uint8_t PracticeLifeSkill = 0;  // 0..10
  std::uint16_t PracticeBook = 0;      // the proficiency book, 0 none
  std::uint8_t UpperTier = 0;

  // The items a restore tool may restore (at most 501), and the row the player chose of them.
  struct RestoreEntry {
    std::uint16_t ItemId = 0;
    std::uint16_t Value = 0;
    std::uint16_t RecipeIndex = 0;
    std::uint8_t SubValue = 0;
    std::uint8_t RequiredLevel = 0;  // the recipe's, low 8 bits
    std::string Name;
  };
  static constexpr std::size_t kRestoreRoom = 501;
  std::vector<RestoreEntry> RestoreList;
  std::uint16_t ChosenRestore = 0;
  // 1 idle, 2 and 3 while a tool or seed waits for its target.
  void SetWorkState(std::uint8_t state) { WorkState = state; }

  // --- timed effects, pill timers, the in-use reminder and the store answers
  // (mir_high_level_skill_timers.cpp) ---
  // The tick's steps after the practice: the in-use reminder every ten minutes, the pill
  // timers' expiry request (0x9E/0x4A) on every tick once twenty minutes have passed, and the
  // timed effects that have run out cleared with their request (0x9E/0x50) and ending text.
  void TickTimers();
  // The lifetime of timed effect 0..16 in ms; 0 for effect 12, which ends at LongEffectEnd.
  static std::uint32_t TimedEffectLifetime(int effect);
  // The notice of timed effect 0..16 running out (empty for effects without one).
  static std::string_view TimedEffectEndText(int effect);
  // The logistics centre's store lists: the item key and count held, and the item's name.
  struct StoreEntry {
    std::uint32_t Key = 0;
    std::uint16_t Count = 0;
    std::string Name;
  };
  static constexpr std::size_t kStoreListA = 100, kStoreListB = 500;
  // The quantity typed for the chosen row (1-based) of list A or B: a count beyond the held one
  // is refused, otherwise the player is asked to confirm; a confirmed store needs 10000 money
  // and sends 0x9E/0x29 (list A) or 0x9E/0x2E with the store key (list B).
  void AnswerStoreQuantity(bool ok, std::int32_t quantity);
  void ConfirmStore(bool ok);
  void AnswerStoreQuantity2(bool ok, std::int32_t quantity);
  void ConfirmStore2(bool ok);
  std::vector<StoreEntry> StoreListA, StoreListB;
  std::int32_t StoreKey = 0;
  std::int32_t ChosenStoreRow = 0;  // 1-based
  std::uint16_t StoreQuantity = 0;  // the quantity of the last store request
  // The players who granted the own character their logistics centre (at most 20) and those the
  // own character granted his (at most 5), as the lists of 188/50 and 188/53 brought them.
  std::vector<std::string> LogisticsGrantors, LogisticsGrantees;
  std::string PendingStore;         // the key (4 bytes) and the quantity (2 bytes)
  std::string InUseName;
  std::uint32_t InUseTick = 0;  // the last reminder, 0 none
  double LongEffectEnd = 0;     // the local date-time at which timed effect 12 ends

  // --- elemental totals (mir_high_level_skill_bonuses.cpp) ---
  // Sun, moon and star attack and defence from scratch: the worn items' attribute pairs, their
  // marks (subtracted in mode 1, the totals then kept at 0 or above), the two seven-piece sets,
  // the charm items held, the designated arts, the running pills and the headquarters levels.
  void RecalcEquipBonuses(int mode);
  // Ice attack and defence from the worn items, item 37147, the ice pill and the marks of the
  // slots before the first of the ice-stopping items.
  void RecalcIceBonuses();
  void ApplyItemMarks(std::uint16_t itemId, std::uint16_t marks, int mode);
  void AddArtAndPillBonuses();
  // The defence a charm item (58396..58398 sun, moon, star; 37147 ice) gives, changed by `delta`
  // when one is gained or the last one leaves.
  void ChangeCharmBonus(std::uint16_t itemId, int delta);
  // The rank bonus of a learned art's level (arts 4127 and 4130 weigh three times).
  std::uint32_t ArtRankBonus(std::uint16_t artId) const;
  // The totals and the own attack and defence, raised by a battle's active art effect: 412701
  // the defence line, 412801 the three elemental defences, 413001 the attack line.
  BonusPanelValues PanelValues(const BattleArtEffect& effect) const;
  // The panel texts in the inventory window at its place, by its layout and its button.
  void DrawBonusPanel(std::int32_t left, std::int32_t top, bool buttonShown, std::uint8_t layout) const;
  // Index 0 sun, 1 moon, 2 star.
  std::array<std::int32_t, 3> ElementAttack{}, ElementDefence{};
  std::int32_t EquipAttack = 0, EquipDefence = 0;
  std::int32_t IceAttack = 0, IceDefence = 0;

  std::array<BuffSlot, kBuffSlots> BuffSlots{};
  // The start ticks of the sun, moon, star and ice pills; 0 while not running.
  std::array<std::int32_t, kDefencePillSlots> DefencePills{};
  // How many of the three sea pills (kinds 1..3) were taken.
  std::array<std::uint8_t, 3> SeaPillCounts{};
  std::uint8_t DoublingKind = 0;  // proficiency doubling: 0 none, 1..4 the pill's kind
  std::uint8_t BreadFlag = 0;
  std::uint8_t WaterFlag = 0;
  std::uint8_t WorkState = 1;
  // The four headquarters bonus levels, from records of (bonus number 1..4, level); other
  // numbers are skipped and a cut record ends the list.
  void SetBonusLevels(std::string_view records);
  std::array<std::uint8_t, 4> BonusLevels{};

  // The porter: 0 none, 1 carrying to the bank, 2 to the strongbox; up to three item kinds;
  // the frame tick of the last trip (0 idle); whether the player owns a strongbox (188/44) and
  // whether the porter was hired.
  struct PorterItem {
    std::uint16_t ItemId = 0;
    std::uint16_t Value = 0;
    std::uint8_t SubValue = 0;
  };
  static constexpr int kPorterItems = 3;
  std::uint8_t PorterMode = 0;
  std::array<PorterItem, kPorterItems> PorterItems{};
  std::uint32_t PorterClock = 0;
  std::uint8_t HasStrongBox = 0;
  // The owl's errand (item 58384: 1..3 searching, 4 called back); whether it is at home is the
  // own man's owl-at-hand mark.
  std::uint8_t OwlErrand = 0;
  std::uint8_t ServantHired = 0;
  // --- the alchemy furnace's run (the hired servant above; the aid flag is the own character's
  // shop-item flag that item 58641 sets) ---
  std::int32_t SynthesisCount = 0;  // steps left, 0 while no run
  std::uint32_t SynthesisKey = 0;   // the product's recipe key
  std::uint8_t SynthesisLevel = 0;  // the chosen product level 1..6
  // The binding and book-exchange lists: the item id of each row, and what is bound (1 secret
  // manuals, 2 books).
  static constexpr std::size_t kBookRows = 245;
  std::array<std::uint16_t, kBookRows> BookRowItems{};
  std::uint8_t BindingKind = 0;
};

Tmir_HighLevelSkill* HighLevelSkill();

// The book practice's cursor in target mode: a practice started, or taken up after a re-login.
void ShowBookPracticeCursor();

// The money a hired servant needs per furnace step, by product level 1..4 and alchemy kind
// (1 tools, 2 pills); 0 outside.
std::uint32_t FurnaceMoneyThreshold(int level, int kind);

}  // namespace xv
