// The recipe window's craft, auto and equipment-choice buttons: the client's checks before a
// crafting request, the requests, and the automatic repetition through the crafting cursor.
#include <algorithm>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "features/rooms/recipe_listing.h"
#include "features/rooms/vex_com_choose.h"
#include "screens/qe_command_form.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/handover_rules.h"
#include "world/characters/role/qe_role.h"
#include "world/mir_high_level_skill.h"

namespace xv {
namespace {

using namespace xv::literals;

// Limits manual crafting through CraftClick. The automatic repetition does not test it, as its
// pace comes from the crafting cursor.
constexpr std::uint32_t kCraftGapMs = 1500;
constexpr int kEntryLimit = 20;
constexpr int kAtLeast = 0;
constexpr std::uint16_t kStorageItem = 58099, kTalisman = 58419, kSkipShortageTool = 58098;
constexpr std::int32_t kAdvancedLow = 210000, kAdvancedHigh = 240000;
constexpr std::uint16_t kVioletOil = 28408;
constexpr int kUseFromBag = 7;

// Each of these helpers prefers a function supplied in the link set and otherwise falls back to
// the client's own object, so crafting code should reach the role, sender, notes and clock through
// them.
Tqe_Role* CraftRole() {
  const CraftLinks& links = CraftLinkSet();
  return links.role ? links.role() : Role();
}

Tqe_MsgSender* CraftSender() {
  const CraftLinks& links = CraftLinkSet();
  if (links.sender) return links.sender();
  Tqe_StageCtrl* ctrl = StageCtrl();
  // Null before a stage controller exists; callers test for it before sending.
  return ctrl != nullptr ? ctrl->MsgSender() : nullptr;
}

void CraftNote(std::string_view text) {
  if (const auto& link = CraftLinkSet().note) return link(text);
  AddStageNote(text, 0);
}

std::uint32_t CraftNow() {
  const CraftLinks& links = CraftLinkSet();
  return links.now ? links.now() : FrameClock;
}

bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool IsMerchant() {
  const CraftLinks& links = CraftLinkSet();
  // Without the link the profession counts as 0, which lies in neither range, so the player is
  // treated as no merchant.
  const int p = links.ownProfession ? links.ownProfession() : 0;
  return Within(p, 11, 18) || Within(p, 138, 145);
}

bool EntriesFull() {
  const CraftLinks& links = CraftLinkSet();
  // The twentieth entry already counts as full. Without the link there is no limit.
  return links.usedEntries && links.usedEntries() >= kEntryLimit;
}

bool IsAdvancedSkill(std::int32_t id) { return id >= kAdvancedLow && id <= kAdvancedHigh; }

// The place of a product in its thousand, for the equipment makers' thousands 11..15 and 18.
std::optional<int> EquipmentPlace(std::uint16_t product) {
  // Splits an id into thousand and place: 12305 gives 305 and 18305 also gives 305, while 16305
  // gives nothing because 16 is not among the accepted thousands.
  const int thousands = product / 1000;
  if (!Within(thousands, 11, 15) && thousands != 18) return std::nullopt;
  return product - thousands * 1000;
}

bool InSetD(int d) {
  return Within(d, 551, 600) || Within(d, 651, 700) || Within(d, 751, 800);
}

bool InSetC(std::uint16_t p) {
  // Each range spans four ids with both ends included, so 20533 to 20536 match and 20537 does not.
  static constexpr std::pair<int, int> kRanges[] = {
      {20533, 20536}, {20632, 20635}, {20732, 20735}, {22532, 22535}, {22632, 22635}, {22732, 22735}, {25532, 25535},
      {25632, 25635}, {25732, 25735}, {26532, 26535}, {26632, 26635}, {26732, 26735}, {27532, 27535}, {27633, 27636},
      {27733, 27736}};
  return std::any_of(std::begin(kRanges), std::end(kRanges), [p](const auto& r) { return Within(p, r.first, r.second); });
}

bool StorageCounts(const Tqe_Role& role, std::uint16_t recordNumber) {
  // Two conditions must hold: the storage item is in the bag, and the recipe's record number lies
  // in a listed range. Records 1180 to 1184 fall between the ranges and get no help from the
  // store.
  return role.CountItem(kStorageItem) > 0 && (Within(recordNumber, 1064, 1179) || Within(recordNumber, 1185, 1195));
}

// The store the storage item opens is the medicine box: its count of the id, -1 when absent.
int StoredItemCount(const Tqe_Role& role, std::uint16_t itemId) {
  // An absent item gives -1, which is below any needed amount and so fails a comparison. Code that
  // adds the count to another must first check that it is positive.
  const int slot = role.MedicineSlotOf(itemId);
  return slot < 0 ? -1 : role.MedicineBox[static_cast<std::size_t>(slot)].Count;
}

// Takes one byte out of a 16-bit value, 0 for the low and 1 for the high: 12295 is 0x3007, giving
// 0x07 and 0x30.
std::uint16_t Word(std::uint16_t v, int byte) { return static_cast<std::uint16_t>((v >> (8 * byte)) & 0xFF); }

}  // namespace

// Shared by the manual and automatic paths. Each sets it for the product at hand before testing
// it, so a value left from an earlier craft does not decide the talisman question.
std::uint8_t& CraftPracticeFlag() {
  static std::uint8_t flag = 0;
  return flag;
}

// Zero means no craft has been recorded yet, and CraftClick then skips the waiting time.
std::uint32_t& LastCraftTime() {
  static std::uint32_t time = 0;
  return time;
}

bool HasEnoughSpirit() {
  Tqe_Role* role = CraftRole();
  if (role == nullptr) return false;
  // Insight and Fortune lower both thresholds. With a sum of 80, s is 10: items are used below 90
  // and crafting needs at least 20.
  const int s = (role->Insight + role->Fortune) / 8;
  // This makes the test more than a query: it can trigger the use of items, and Shen is read again
  // afterwards so that any gain counts.
  if (role->Shen < 100 - s) role->AutoUseShenItems();
  return role->Shen >= 30 - s;
}

EquipmentBaseSet EquipmentSetOf(std::uint16_t product, std::int32_t firstSkillId) {
  // Set C goes by the whole id and lies outside the thousands that EquipmentPlace accepts, so it
  // has to be tested before the early return below.
  if (InSetC(product)) return EquipmentBaseSet::C;
  const std::optional<int> d = EquipmentPlace(product);
  if (!d) return EquipmentBaseSet::None;
  // The place picks the set: 12205 is in A and 12215 in B. A place such as 555 gives D, but just
  // when the recipe's first skill is an advanced one, so a caller passing 0 cannot get D.
  if (Within(*d, 201, 210) || Within(*d, 301, 310) || Within(*d, 401, 410)) return EquipmentBaseSet::A;
  if (Within(*d, 211, 300) || Within(*d, 311, 400) || Within(*d, 411, 500)) return EquipmentBaseSet::B;
  if (IsAdvancedSkill(firstSkillId) && InSetD(*d)) return EquipmentBaseSet::D;
  return EquipmentBaseSet::None;
}

std::uint16_t EquipmentBaseOf(std::uint16_t product, EquipmentBaseSet set) {
  // Gives the id of the piece to be worked on: A turns 12205 into 12525, B turns 12215 into 12205,
  // and C steps back by one.
  switch (set) {
    case EquipmentBaseSet::A: return static_cast<std::uint16_t>(product + 320);
    case EquipmentBaseSet::B: return static_cast<std::uint16_t>(product - 10);
    case EquipmentBaseSet::C: return static_cast<std::uint16_t>(product - 1);
    case EquipmentBaseSet::D: {
      const int d = product % 1000;
      // The first ten places of each D band come from a lower band: 12555 needs 12295. Later
      // places step back ten, so 12565 needs 12555.
      return static_cast<std::uint16_t>(Within(d, 551, 560) || Within(d, 651, 660) || Within(d, 751, 760) ? product - 260 : product - 10);
    }
    default: return product;
  }
}

bool NeedsLoadCheck(std::uint16_t product) { return Within(product, 49501, 49530); }

// Ids 61532 to 61543 lie between the two ranges and are not practice products.
bool IsPracticeProduct(std::uint16_t product) { return Within(product, 61262, 61531) || Within(product, 61544, 61723); }

// Types 21..23 are the sun, moon and star branches; 20 and 24 accept any branch; any other type
// names the branch itself.
bool HasAdvancedSkillLevel(const Tqe_Role& role, int type, int number, int level) {
  // An entry's grade is its branch, its kind the skill's number.
  return Tmir_HighLevelSkill::HasSkillLevel(role, type, number, level);
}

// --- the shared tests ---

bool TVex_ComChooseForm2::IngredientsPass1(const RecipeRecord& record, bool notesShortage, bool& shortNoted) const {
  // Checks the bag alone. True means every ingredient is there; on false, shortNoted tells the
  // caller whether the shortage is final or the store may still be tried through IngredientsPass2.
  shortNoted = false;
  if (NoIngredients != 0) return true;
  const Tqe_Role* role = CraftRole();
  if (role == nullptr) return false;
  for (const RecipeIngredient& g : record.Ingredients) {
    // An amount of zero ends the list, so entries after it are not looked at.
    if (g.Amount == 0) break;
    // 58098 does not fit a signed 16-bit value; the cast gives -7438, which is what OpenedFor must
    // hold to match. With that tool the final refusal is skipped, leaving the store as a second
    // chance.
    if (notesShortage && role->CountItem(g.ItemId) < g.Amount && OpenedFor != static_cast<std::int16_t>(kSkipShortageTool)) {
      shortNoted = true;
      return false;
    }
    if (!role->CompareItemCount(g.ItemId, kAtLeast, g.Amount)) return false;
  }
  return true;
}

bool TVex_ComChooseForm2::IngredientsPass2(const RecipeRecord& record, std::uint16_t recordNumber) const {
  const Tqe_Role* role = CraftRole();
  // The store must cover each ingredient alone; amounts in the bag are not added here.
  if (role == nullptr || !StorageCounts(*role, recordNumber)) return false;
  for (const RecipeIngredient& g : record.Ingredients) {
    if (g.Amount == 0) break;
    if (StoredItemCount(*role, g.ItemId) < g.Amount) return false;
  }
  return true;
}

int TVex_ComChooseForm2::SkillShortfall(const RecipeRecord& record, bool testAdvanced) const {
  const Tqe_Role* role = CraftRole();
  // Results: 0 when all skills suffice, 1 when an ordinary skill is too low, 2 when an attribute
  // is too low or there is no role. Callers of the manual and automatic buttons stop the
  // repetition on 1.
  if (role == nullptr) return 2;
  for (const RecipeSkill& s : record.Skills) {
    if (s.Level == 0) break;
    if (s.SkillId < 10000) {
      if (!role->CompareSkillLevel(static_cast<std::uint16_t>(s.SkillId), kAtLeast, s.Level)) return 1;
      continue;
    }
    // These ids are skipped unless the caller asks for them, as the automatic paths do; CraftClick
    // passes false.
    if (s.SkillId >= 200000 && !testAdvanced) continue;
    // Ids from 10000 up are read as attributes, two numbers apart for each step of ten: 190000
    // maps to 190 and 190010 to 192. The division drops the last digit, so 190015 also maps to
    // 192.
    if (!role->CompareAttribute(190 + 2 * (s.SkillId / 10 - 19000), kAtLeast, s.Level)) return 2;
  }
  return 0;
}

bool TVex_ComChooseForm2::RankRefused(const RecipeRecord& record) const {
  if (record.Rank == 0) return false;
  const CraftLinks& links = CraftLinkSet();
  const std::int32_t rank = links.orgRank ? links.orgRank() : -1;
  // A smaller number is the higher rank. For a recipe of rank 3, a player of rank 2 passes and one
  // of rank 4 is refused. -1 stands for no rank and passes just for recipes of rank 5 or more.
  return rank == -1 ? record.Rank < 5 : rank > record.Rank;
}

bool TVex_ComChooseForm2::LoadRefused(std::uint16_t product) const {
  const Tqe_Role* role = CraftRole();
  // Being exactly at the maximum load already refuses. Products outside 49501 to 49530 skip the
  // test.
  return NeedsLoadCheck(product) && role != nullptr && role->MaxLoad() <= role->CurrentLoad();
}

void TVex_ComChooseForm2::Refuse(std::string_view note, bool stopAuto) {
  CraftNote(note);
  // Clearing Auto ends the repetition, because CraftCursorEnded returns at once when it is zero.
  if (stopAuto) Auto = 0;
}

void TVex_ComChooseForm2::SendCraft(std::uint16_t product, std::uint16_t recordNumber) {
  Tqe_MsgSender* sender = CraftSender();
  if (sender == nullptr) return;
  // These products use their own command. The zeros in the other one stand where EquipmentChosen
  // puts the chosen piece's id, value and sub-value.
  if (Within(product, 49000, 49499))
    sender->SendCmd147(3, recordNumber, {});
  else
    sender->SendCmd27(recordNumber, 0, 0, 0);
}

void TVex_ComChooseForm2::CloseAfterCraft(bool setPicked) {
  LastCraftTime() = CraftNow();
  // The link set is fetched before the window closes, and no member of this object is used after
  // CloseComChooseForm2.
  const CraftLinks& links = CraftLinkSet();
  CloseComChooseForm2();
  if (links.refreshToolHotKey) links.refreshToolHotKey();
  if (setPicked && links.setPickedValue) links.setPickedValue(0);
}

// --- the buttons ---

void TVex_ComChooseForm2::CraftClick() {
  const CraftLinks& links = CraftLinkSet();
  if (links.stopGathering) links.stopGathering();
  if (SelectedProduct == 0) return;
  const auto product = static_cast<std::uint16_t>(SelectedProduct);
  // The clock is unsigned, so the difference stays right even when the counter wraps past its
  // maximum.
  if (LastCraftTime() != 0 && CraftNow() - LastCraftTime() < kCraftGapMs) return;
  if (IsMerchant()) return CraftNote("商人,不能使用此指令"_gbk);
  if (EntriesFull()) return CraftNote("「超过数量上限」"_gbk);
  Tqe_Role* role = CraftRole();
  if (role == nullptr) return;
  // Practice stops at level 100. A product without a practice block passes this test.
  if (Within(product, 61262, 61531)) {
    const std::optional<PracticeBlock> block = PracticeBlockOf(product);
    if (block && role->PracticeSkillLevel(block->branch, block->number) >= 100)
      return CraftNote("技能等级已是最高级，无需再练习"_gbk);
  }
  if (Within(product, 49058, 49063)) {
    // Each of the six products owns four places: 49060 gives k = 3 and places 8 to 11. It is
    // refused when all four are taken, and it needs a beast level of at least 49060 - 49058 = 2.
    const int k = product - 49057;
    bool allPlaced = true;
    for (int i = 4 * (k - 1); i < 4 * (k - 1) + 4; ++i)
      if (!links.placedObject || links.placedObject(i) == 0) allPlaced = false;
    if (allPlaced) return CraftNote("「超过数量上限」"_gbk);
    if ((links.holyBeastLevel ? links.holyBeastLevel() : 0) < product - 49058) return CraftNote("蛟龙圣兽等级不足"_gbk);
  }
  // This can use up items, so moving it above the earlier refusals could spend them on a craft
  // that is then turned down.
  if (!HasEnoughSpirit()) return CraftNote("(神不足)脑中一片混乱..."_gbk);
  const TVex_ComPos& table = RecipeTable();
  const std::uint16_t number = table.RecordNumberOf(product);
  const RecipeRecord record = number != 0 ? table.RecordAt(number) : RecipeRecord{};
  if (RankRefused(record)) return CraftNote("组织位阶不够"_gbk);
  bool shortNoted = false;
  // A noted shortage ends here without trying the store. Otherwise the store gets its chance, and
  // failing that too also stops the automatic repetition.
  if (!IngredientsPass1(record, true, shortNoted)) {
    if (shortNoted) return CraftNote("原料不够"_gbk);
    if (!IngredientsPass2(record, number)) return Refuse("原料不够"_gbk, true);
  }
  if (const int shortfall = SkillShortfall(record, false)) return Refuse("技能不足"_gbk, shortfall == 1);
  if (LoadRefused(product)) return CraftNote("负重超载,无法合成"_gbk);
  const std::int32_t firstSkill = record.Skills[0].SkillId;
  const EquipmentBaseSet set = EquipmentSetOf(product, firstSkill);
  Tqe_MenuHandler* menus = MenuHandler();
  if (set == EquipmentBaseSet::C || set == EquipmentBaseSet::A || set == EquipmentBaseSet::B) {
    // The window is hidden rather than closed, because the choice callbacks act only while this
    // same window is still current and they read its ChoiceList.
    if (menus != nullptr) menus->QueueHide(this);
    // Pieces for set C are looked up in item list 2, those for A and B in list 1.
    if (set == EquipmentBaseSet::C)
      BuildChoiceFromList2(EquipmentBaseOf(product, set));
    else
      BuildChoiceFromBag(EquipmentBaseOf(product, set));
    return ShowEquipmentChoice();
  }
  if (Within(product, 49000, 49499)) {
    SendCraft(product, number);
    return CloseAfterCraft(true);
  }
  // Set before the talisman test below, which skips practice products.
  CraftPracticeFlag() = IsPracticeProduct(product) ? 1 : 0;
  if (IsAdvancedSkill(firstSkill)) {
    // Set D is handled here and not with the others above, but it follows the same path: hide,
    // list the matching pieces, then wait for a choice.
    if (set == EquipmentBaseSet::D) {
      if (menus != nullptr) menus->QueueHide(this);
      BuildChoiceFromBag(EquipmentBaseOf(product, set));
      return ShowEquipmentChoice();
    }
    // The offer needs a talisman in the bag, a product that is not practice and a recipe that
    // allows it. When it is made, the request waits for TalismanAnswered.
    if (role->CompareItemCount(kTalisman, kAtLeast, 1) && CraftPracticeFlag() == 0 && record.NoTalisman == 0) {
      if (links.askYesNo)
        links.askYesNo("你身上有鬼首明符要使用它吗?"_gbk, [self = this](bool yes) {
          // Answers for a window that has closed since do nothing.
          if (ComChooseForm2() == self) self->TalismanAnswered(yes);
        });
    } else {
      SendCraft(product, number);
    }
    if (links.setPickedValue) links.setPickedValue(0);
    return;
  }
  SendCraft(product, number);
  CloseAfterCraft(true);
}

void TVex_ComChooseForm2::TalismanAnswered(bool yes) {
  // The talisman command goes out ahead of the craft request. Declining skips it but still crafts.
  if (yes)
    if (Tqe_MsgSender* sender = CraftSender()) sender->SendHomeCmd57();
  const auto product = static_cast<std::uint16_t>(SelectedProduct);
  SendCraft(product, RecipeTable().RecordNumberOf(product));
  // CraftClick has already reset the picked value on this path, hence false.
  CloseAfterCraft(false);
}

void TVex_ComChooseForm2::OilAnswered(bool yes, std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  const CraftLinks& links = CraftLinkSet();
  // The flag has to be up while the requirements are checked. It is taken down again if they fail
  // and stays up if they pass.
  if (yes && links.setUseConfirmFlag) links.setUseConfirmFlag(true);
  if (!links.checkUseRequirements || !links.checkUseRequirements(ItemRecord(id).linkedArt)) {
    if (yes && links.setUseConfirmFlag) links.setUseConfirmFlag(false);
    return;
  }
  // The bag may have changed while the question was open: the manual is found again by its id.
  if (Tqe_Role* role = CraftRole()) role->UseItem(kUseFromBag, IndexOfBagItem(id), yes ? kVioletOil : 0);
  // The item's id and values are stored in the command form after the use, whether or not oil was
  // chosen.
  Tqe_CommandForm& menu = CommandForm();
  menu.RememberedItemId = id;
  menu.RememberedItemValue = static_cast<std::int16_t>(value);
  menu.RememberedSubValue = sub;
}

void TVex_ComChooseForm2::AutoClick() {
  const CraftLinks& links = CraftLinkSet();
  const auto product = static_cast<std::uint16_t>(SelectedProduct);
  const std::optional<int> place = EquipmentPlace(product);
  // Passing skill 0 means set D cannot be recognised, so its places are tested directly. All
  // equipment needing a chosen piece is thus refused, since each craft would wait for a choice.
  if (EquipmentSetOf(product, 0) != EquipmentBaseSet::None || (place && InSetD(*place)))
    return CraftNote("此装备无法自动合成"_gbk);
  if (links.stopGathering) links.stopGathering();
  if (product == 0) return;
  if (!HasEnoughSpirit()) return CraftNote("(神不足)脑中一片混乱..."_gbk);
  if (IsMerchant()) return CraftNote("商人,不能使用此指令"_gbk);
  const Tqe_Role* role = CraftRole();
  if (role == nullptr) return;
  const TVex_ComPos& table = RecipeTable();
  const std::uint16_t number = table.RecordNumberOf(product);
  const RecipeRecord record = number != 0 ? table.RecordAt(number) : RecipeRecord{};
  std::vector<int> counts;
  if (NoIngredients == 0) {
    for (const RecipeIngredient& g : record.Ingredients) {
      if (g.Amount == 0) break;
      int n = role->CountItem(g.ItemId);
      // Bag and store are added: with 7 in the bag, 5 in the store and 4 needed, the result is 12
      // / 4 = 3 crafts. The positive test keeps the -1 of an absent item out of the sum.
      if (StorageCounts(*role, number) && StoredItemCount(*role, g.ItemId) > 0) n += StoredItemCount(*role, g.ItemId);
      counts.push_back(n / g.Amount);
      if (counts.back() == 0) return CraftNote("原料不够"_gbk);
    }
  }
  if (const int shortfall = SkillShortfall(record, true)) return Refuse("技能不足"_gbk, shortfall == 1);
  if (LoadRefused(product)) return CraftNote("负重超载,无法合成"_gbk);
  // The scarcest ingredient decides: counts of 3, 5 and 2 give 2. The number is just shown in the
  // question; the repetition itself runs until CraftStep refuses or Auto is cleared.
  int times = counts.empty() ? 0 : counts.front();
  for (std::size_t i = 1; i < counts.size() && counts[i] != 0; ++i) times = std::min(times, counts[i]);
  CraftPracticeFlag() = IsPracticeProduct(product) ? 1 : 0;
  // ItemIndex counts within the page, so the page offset is added to index the whole list. With
  // nothing selected or a row past the end, the name is left empty.
  const std::int32_t row = Page * kRowsPerPage + RecipeList->ItemIndex;
  const Bytes name =
      row >= 0 && row < static_cast<std::int32_t>(RecipeList->Items.size()) ? RecipeList->Items[static_cast<std::size_t>(row)] : Bytes();
  Bytes question;
  if (NoIngredients != 0)
    question = Bytes("你是否要系统自动帮你逐一合成？"_gbk);
  else if (Within(product, 61262, 61531))
    question = Bytes("目前身上有"_gbk) + std::to_string(times) + Bytes("份原料可以练习「"_gbk) + name +
               Bytes("」，你是否要自动逐一练习？"_gbk);
  else
    question = Bytes("目前身上有"_gbk) + std::to_string(times) + Bytes("份原料可以合成「"_gbk) + name +
               Bytes("」，你是否要系统自动帮你逐一合成？"_gbk);
  if (links.askYesNo)
    links.askYesNo(question, [self = this](bool yes) {
      // Answers for a window that has closed since do nothing.
      if (ComChooseForm2() == self) self->AutoAnswered(yes);
    });
}

void TVex_ComChooseForm2::AutoAnswered(bool yes) {
  if (!yes) return;
  const CraftLinks& links = CraftLinkSet();
  const Tqe_Role* role = CraftRole();
  if (IsAdvancedSkill(RecipeCopy.Skills[0].SkillId) && role != nullptr && role->CompareItemCount(kTalisman, kAtLeast, 1) &&
      CraftPracticeFlag() == 0) {
    if (links.askYesNo)
      links.askYesNo("你身上有鬼首明符要使用它吗?"_gbk, [self = this](bool answer) {
        // Answers for a window that has closed since do nothing.
        if (ComChooseForm2() == self) self->AutoTalismanAnswered(answer);
      });
    // The second question takes over from here; its answer starts the crafting. Without a talisman
    // to offer, the line below starts it directly.
    return;
  }
  AutoTalismanAnswered(false);
}

void TVex_ComChooseForm2::AutoTalismanAnswered(bool yes) {
  // Kept in the window because CraftStep reads it again for every craft of the run.
  if (yes) UseTalisman = 1;
  CraftStep();
  Auto = 1;
  if (Tqe_MenuHandler* menus = MenuHandler()) menus->SetModal(true, this);
}

void TVex_ComChooseForm2::CraftStep() {
  const CraftLinks& links = CraftLinkSet();
  // Runs once per craft and repeats the checks, since bag, load and skill levels can change from
  // one craft to the next. A refusal through Refuse ends the run.
  if (links.stopGathering) links.stopGathering();
  if (SelectedProduct == 0) return;
  const auto product = static_cast<std::uint16_t>(SelectedProduct);
  if (EntriesFull()) return Refuse("「超过数量上限」"_gbk, true);
  Tqe_Role* role = CraftRole();
  if (role == nullptr) return;
  // Holds the sentinel unless a practice block is found, so the tool kind at the end is set just
  // for a known practice skill.
  std::uint8_t keptIndex = Tqe_Role::kNoPracticeSkill;
  if (IsPracticeProduct(product)) {
    if (links.setWorkToolKind) links.setWorkToolKind(0);
    const std::optional<PracticeBlock> block = PracticeBlockOf(product);
    if (block && role->PracticeSkillLevel(block->branch, block->number) >= 100)
      return Refuse("技能等级已是最高级，无需再练习"_gbk, true);
    CraftPracticeFlag() = 1;
    if (block) keptIndex = role->IndexOfPracticeSkill(block->branch, block->number);
  } else {
    CraftPracticeFlag() = 0;
  }
  if (!HasEnoughSpirit()) return Refuse("(神不足)脑中一片混乱..."_gbk, true);
  if (LoadRefused(product)) return Refuse("负重超载,无法合成"_gbk, true);
  const TVex_ComPos& table = RecipeTable();
  const std::uint16_t number = table.RecordNumberOf(product);
  // Stored in the window, not in a local, because EquipmentChosen and AutoAnswered read the first
  // skill from it.
  RecipeCopy = number != 0 ? table.RecordAt(number) : RecipeRecord{};
  if (RankRefused(RecipeCopy)) return Refuse("组织位阶不够"_gbk, true);
  bool shortNoted = false;
  // Shortages are not noted here, so the store is tried whenever the bag falls short.
  if (!IngredientsPass1(RecipeCopy, false, shortNoted) && !IngredientsPass2(RecipeCopy, number))
    return Refuse("原料不够"_gbk, true);
  if (SkillShortfall(RecipeCopy, true) != 0) return Refuse("技能不足"_gbk, true);
  Tqe_MsgSender* sender = CraftSender();
  // The bag is checked on every step, so once the talismans run out the crafting goes on without
  // them.
  if (!Within(product, 49000, 49499) && UseTalisman != 0 && role->CompareItemCount(kTalisman, kAtLeast, 1) && sender != nullptr)
    sender->SendHomeCmd57();
  SendCraft(product, number);
  // The end of this cursor is what calls CraftCursorEnded, which starts the next step.
  if (links.loadCraftCursor) links.loadCraftCursor(CursorFile);
  if (CraftPracticeFlag() != 0 && keptIndex != Tqe_Role::kNoPracticeSkill && links.setWorkToolKind)
    links.setWorkToolKind(static_cast<std::uint8_t>(keptIndex + 100));
}

void TVex_ComChooseForm2::CraftCursorEnded() {
  if (Auto == 0) return;
  const CraftLinks& links = CraftLinkSet();
  const std::int32_t picked = links.pickedValue ? links.pickedValue() : 0;
  // A picked item is used before the next craft, so that craft's checks already see its effect on
  // the role.
  if (picked != 0)
    if (Tqe_Role* role = CraftRole()) role->UseItem(3, picked, 0);
  CraftStep();
}

void TVex_ComChooseForm2::BuildChoiceFromBag(std::uint16_t key) { BuildChoiceFromList(1, key); }

void TVex_ComChooseForm2::BuildChoiceFromList2(std::uint16_t key) { BuildChoiceFromList(2, key); }

void TVex_ComChooseForm2::BuildChoiceFromList(int listNumber, std::uint16_t key) {
  // Cleared first, so a missing role leaves an empty list rather than the pieces of an earlier
  // product.
  ChoiceList.clear();
  const Tqe_Role* role = CraftRole();
  if (role == nullptr) return;
  const RoleItemList& list = role->ItemList(listNumber);
  // The stored length is capped at the room of the array, so a larger count cannot read past its
  // end.
  for (int i = 0; i < std::min(list.Length, RoleItemList::kRoom); ++i) {
    const RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
    if (e.ItemId == key) ChoiceList.push_back({e.ItemId, e.Value, e.SubValue, ItemRecord(e.ItemId).name.Text()});
  }
}

void TVex_ComChooseForm2::ShowEquipmentChoice() {
  const auto& show = CraftLinkSet().showChoiceList;
  if (!show) return;
  std::vector<Bytes> rows;
  // Rows keep the order of ChoiceList, because both callbacks use the row position to find the
  // piece again.
  for (const CraftChoice& c : ChoiceList) rows.push_back(c.Name);
  show(
      "选择装备"_gbk, rows,
      [self = this](std::int32_t row) {
        // Answers for a window that has closed since do nothing.
        if (ComChooseForm2() == self) self->EquipmentChosen(row);
      },
      [self = this](std::int32_t index, std::int32_t lastHovered) {
        if (ComChooseForm2() == self) self->ShowCraftItemTooltip(index, lastHovered);
      });
}

void TVex_ComChooseForm2::ShowCraftItemTooltip(std::int32_t index, std::int32_t lastHovered) const {
  if (index < 0 || index >= static_cast<std::int32_t>(ChoiceList.size())) return;
  // Leaves the tooltip alone while the pointer rests on the same row; it is shown again if it has
  // vanished meanwhile.
  if (ItemInfoVisible() && index == lastHovered) return;
  const CraftChoice& c = ChoiceList[static_cast<std::size_t>(index)];
  constexpr std::int32_t kTooltipX = 25, kTooltipY = 25;
  ShowItemInfo(c.ItemId, c.Value, c.Sub, kTooltipX, kTooltipY, -1);
}

void TVex_ComChooseForm2::EquipmentChosen(std::int32_t row) {
  // Rows count from 1 here, unlike the tooltip's index from 0: row 2 is ChoiceList[1]. Row 0 or
  // one past the end sends nothing.
  if (row < 1 || row > static_cast<std::int32_t>(ChoiceList.size())) return;
  const CraftChoice& c = ChoiceList[static_cast<std::size_t>(row - 1)];
  Tqe_MsgSender* sender = CraftSender();
  if (sender == nullptr) return;
  const auto product = static_cast<std::uint16_t>(SelectedProduct);
  if (EquipmentSetOf(product, RecipeCopy.Skills[0].SkillId) == EquipmentBaseSet::D) {
    Bytes m;
    // Seven bytes: two fixed ones, then the piece's id and value, low byte first, then the
    // sub-value. An id of 12295 goes out as 0x07 0x30. No recipe number is included.
    for (const std::uint16_t v : {std::uint16_t{0x96}, std::uint16_t{0xC9}, Word(c.ItemId, 0), Word(c.ItemId, 1),
                                  Word(c.Value, 0), Word(c.Value, 1), std::uint16_t{c.Sub}})
      m += static_cast<char>(v);
    sender->SendRaw(m);
    return;
  }
  sender->SendCmd27(RecipeTable().RecordNumberOf(product), c.ItemId, c.Value, c.Sub);
}

}  // namespace xv
