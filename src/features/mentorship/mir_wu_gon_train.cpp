/*
 * Lets a master pick which of his skills apprentices may learn, set a top level for them and write
 * an introduction. Clicks on the left list append entries to the shared Teaching() data; clicks on
 * the right list ask for a level, which LevelRefusal accepts or turns down. Edits reach that
 * shared data at once, marked Changed, so saving commits and sends them, while undo or an unsaved
 * close has to roll them back. The single window lives in a static slot and must join the window
 * manager before FillAndShow shows it modal.
 */
#include "features/mentorship/mir_wu_gon_train.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/code_convert.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/event_windows/window_lifetime.h"
#include "features/mentorship/mentor_window_parts.h"
#include "messages/family_common.h"
#include "messages/mentorship_messages.h"
#include "resources/script_setting.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_memo.h"
#include "ui/ods_scroll_bar.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_tab_button.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"
#include "world/martial/teaching_data.h"

namespace xv {
namespace {

using namespace xv::literals;


// The arts a master never teaches.
constexpr std::uint16_t kUntaught[] = {1002, 1033, 1305, 1519, 2202, 2203, 2511, 2606, 2611, 2709, 3004,
                                       3605, 3802, 3808, 3811, 3828, 3842, 3843, 3858, 3865, 3867, 3880};
// Both ends belong to a range: 5500 and 5529 are refused, 5530 is not.
constexpr std::uint16_t kUntaughtRanges[][2] = {{5500, 5529}, {4127, 4130}};
constexpr std::uint16_t kCappedBasics[] = {8009, 8010};
// These tops hold whatever the master's own level is: 120 for the two arts above, 140 for the
// other basics.
constexpr std::int32_t kCappedBasicTop = 120, kBasicTop = 140;
constexpr std::uint16_t kSelfMadeFrom = 10000;
// Tested with a strict greater-than, so a power of exactly 50 passes.
constexpr long double kTeachablePower = 50;
constexpr std::uint8_t kSelfMadeStrengthTop = 31;
// Counted in bytes of GBK text, where a Chinese character takes two: a four-character name fills 8
// and is followed by 20 spaces.
constexpr int kTeachFieldWidth = 28;

constexpr std::uint16_t kHeadInk = 0xFFE0, kRowInk = 0xFFFF, kHoverInk = 0xFFE0, kHoverBack = 0xF800, kSectInk = 21;

constexpr std::string_view kZeroBasic = "此基本武功0级 无法传授"_gbk;
constexpr std::string_view kListed = "此武功已经列入传授栏"_gbk;
constexpr std::string_view kTooStrong = "武功威力过大 无法传授"_gbk;
constexpr std::string_view kNotTeachable = "此武功无法传授"_gbk;
constexpr std::string_view kSelfMadeTooStrong = "自创武功威力过大 无法传授"_gbk;
constexpr std::string_view kNoSect = "你尚无门派 只能传授基本武功和自创武功"_gbk;
constexpr std::string_view kAsk = "输入欲传授等级"_gbk;
constexpr std::string_view kOver120 = "此基本武功传授不能超过120级"_gbk;
constexpr std::string_view kOver140 = "此基本武功传授不能超过140级"_gbk;
constexpr std::string_view kAboveOwn = "要传授的武功等级大于此武功的等级 请重新输入"_gbk;
constexpr std::string_view kAtLeast = "设定此武功等级至少要超过"_gbk;
constexpr std::string_view kAtLeastEnd = "  基本武功传授等级至少要传授此基本武功等级的一半 请重新输入"_gbk;
constexpr std::string_view kAtMost = "设定此武功等级不能超过"_gbk;
constexpr std::string_view kAtMostEnd = "  无门派只能要传授武功等级的80% 请重新输入"_gbk;
constexpr std::string_view kLevelUnit = "级"_gbk;
constexpr std::string_view kSaved = "你要传授的武功等级已经设定成功"_gbk;
constexpr std::string_view kNone = "无"_gbk;

// Sole owner of the window; an empty slot means closed, which is what TeachingWindow() reports as
// null.
std::unique_ptr<Tmir_WuGonTrain>& TeachSlot() {
  static std::unique_ptr<Tmir_WuGonTrain> window;
  return window;
}


// One entry of the list message, art id before level, so that several entries can simply be joined
// end to end.
Bytes Pair(std::uint16_t art, std::uint16_t level) { return PackWord(art) + PackWord(level); }

Bytes OwnSectName() {
  const Tqe_Man* own = OwnMan();
  const Tqe_Player* player = own != nullptr ? own->Player() : nullptr;
  return player != nullptr && player->FactionId != 0 ? player->GetFactionName() : Bytes(kNone);
}

// Does no range check; callers pass an index from AddEntry, a checked click or SelectedEntry.
TeachEntry& EntryAt(std::size_t e) { return Teaching().Entries[e]; }

void Say(std::string_view text, int colour) { Notice(text, colour); }

}  // namespace

namespace teaching {

// Integer arithmetic, widened to 64 bits before the product. Level 100 gives 85, level 10 gives 8
// (8.5 goes to the even 8) and level 30 gives 26 (25.5 goes to the even 26).
std::int32_t ShareOf(std::int32_t level) {
  return static_cast<std::int32_t>(RoundQuotientHalfEven(85 * static_cast<std::int64_t>(level), 100));
}

bool IsBasicArt(std::uint16_t art) { return art >= kFirstBasicArt && art <= kLastBasicArt; }

bool IsUntaughtArt(std::uint16_t art) {
  if (std::find(std::begin(kUntaught), std::end(kUntaught), art) != std::end(kUntaught)) return true;
  return std::any_of(std::begin(kUntaughtRanges), std::end(kUntaughtRanges),
                     [art](const auto& range) { return art >= range[0] && art <= range[1]; });
}

// With an own level of 100, a basic art is accepted from 50 to 100 by a master with a sect and
// from 50 to 85 by one without. Other arts have the same upper limits but no lower one.
std::optional<Bytes> LevelRefusal(std::uint16_t art, std::int32_t v, std::optional<std::int32_t> ownLevel, bool hasSect) {
  const Bytes atMost = ownLevel ? Bytes(kAtMost) + std::to_string(ShareOf(*ownLevel)) + Bytes(kLevelUnit) + Bytes(kAtMostEnd) : Bytes();
  if (IsBasicArt(art)) {
    const bool capped = std::find(std::begin(kCappedBasics), std::end(kCappedBasics), art) != std::end(kCappedBasics);
    // The fixed tops are tested before the master's own level, so 125 for art 8009 gets the 120
    // message even from a master whose level is 100.
    if (capped && v > kCappedBasicTop) return Bytes(kOver120);
    if (v > kBasicTop) return Bytes(kOver140);
    // The half rounds down: an own level of 101 asks for at least 50.
    const std::int32_t own = ownLevel.value_or(0), half = own / 2;
    if (hasSect && v > own) return Bytes(kAboveOwn);
    if (!hasSect && v > ShareOf(own)) return atMost;
    if (v < half) return Bytes(kAtLeast) + std::to_string(half) + Bytes(kLevelUnit) + Bytes(kAtLeastEnd);
    return std::nullopt;
  }
  // An art the master does not have gives nothing to measure against, so the level is accepted as
  // it is.
  if (!ownLevel) return std::nullopt;
  if (hasSect && v > *ownLevel) return Bytes(kAboveOwn);
  if (!hasSect && v > ShareOf(*ownLevel)) return atMost;
  return std::nullopt;
}

// Brings a stored level back within the limits after the master's own level or sect has changed,
// where LevelRefusal would turn a typed one down. Own level 100 without a sect turns a stored 95
// into 85 and, for a basic art, a stored 30 into 50.
std::int32_t ClampedLevel(std::uint16_t art, std::int32_t level, std::optional<std::int32_t> ownLevel, bool hasSect) {
  if (!ownLevel) return level;
  const std::int32_t own = *ownLevel, top = hasSect ? own : ShareOf(own);
  // std::clamp requires its lower bound not to exceed the upper one, which the inner min
  // guarantees.
  if (IsBasicArt(art)) return std::clamp(level, std::min(own / 2, top), top);
  return std::min(level, top);
}

// Pads with spaces so the numbers line up in a fixed-width font: level 7 becomes two spaces and a
// 7. A longer name is not cut but pushes the number to the right.
Bytes RowText(std::string_view name, std::int32_t level) {
  Bytes text(name);
  if (text.size() < kTeachFieldWidth) text.append(kTeachFieldWidth - text.size(), ' ');
  Bytes number = std::to_string(level);
  if (number.size() < 3) number.insert(0, 3 - number.size(), ' ');
  return text + number;
}

void DrawIfLoaded(std::int32_t picture, std::int32_t x, std::int32_t y) {
  if (picture >= 0) DrawMenuPicture(picture, x, y, true);
}

bool OwnHasSect() {
  const Tqe_Man* own = OwnMan();
  const Tqe_Player* player = own != nullptr ? own->Player() : nullptr;
  return player != nullptr && player->FactionId != 0;
}

// Returns 0 both for an unlearned skill and for a missing role or an index outside the list, so
// callers need no check of their own.
std::int32_t OwnBasicLevel(int index) {
  const Tqe_Role* role = Role();
  if (role == nullptr || index < 0 || index >= kBasicSkills) return 0;
  return role->BasicSkills[static_cast<std::size_t>(index)].Level;
}

// No value means the art is not the master's, which the limits treat differently from level 0. A
// basic art gets a value in either case, 0 when unlearned.
std::optional<std::int32_t> OwnArtLevel(std::uint16_t art) {
  if (IsBasicArt(art)) return OwnBasicLevel(BasicIndexOf(art));
  const Tqe_Role* role = Role();
  // Id 0 marks an empty place among the role's arts, so looking it up would match one of those.
  if (role == nullptr || art == 0) return std::nullopt;
  for (const RoleMartialArt& own : role->MartialArts)
    if (own.Id == art) return own.Level;
  return std::nullopt;
}

}  // namespace teaching

using namespace teaching;

// Builds the controls and takes a snapshot of the own arts' ids and names. Levels are not part of
// the snapshot; they are read from the role whenever a row is drawn or checked.
Tmir_WuGonTrain::Tmir_WuGonTrain() {
  SetBounds(25, 52, 750, 408);
  Picture = MenuPicture("teach01");
  FramePicture = MenuPicture("teach07");
  TitlePicture = MenuPicture("teach02");
  TitlePictureS = MenuPicture("teach02s");
  ListPicture = MenuPicture("teach04");
  Memo = &NewChild<TOds_Memo>();
  Memo->SetBounds(312, 77, 260, 108);
  // The same limit at which MemoText cuts, so typed text is held to the room the stored
  // introduction has.
  Memo->SetMaxLength(static_cast<std::int32_t>(TeachingData::kIntroRoom));
  Memo->FontColor = 31;
  LeftBar = &MentorRowBar(*this, 329);
  RightBar = &MentorRowBar(*this, 658);
  LeftBar->SetCount(kBasicSkills);
  CloseButton = &AddPictureButton(*this, 685, 43, 16, 16, "cls002");
  CloseButton->OnClick = [this] { CloseAndFree(); };
  SaveButton = &AddPictureButton(*this, 595, 60, 74, 30, "pad020");
  SaveButton->OnClick = [this] { SaveChanges(); };
  UndoButton = &AddPictureButton(*this, 595, 110, 74, 30, "pad021");
  UndoButton->OnClick = [this] { UndoChanges(); };
  constexpr std::string_view kTabPictures[] = {"teach08", "teach03"};
  for (int t = 0; t < 2; ++t) {
    Tqe_TabButton& tab = NewChild<Tqe_TabButton>();
    tab.SetBounds(58 + 88 * t, 140, 88, 20);
    tab.Picture = MenuPicture(kTabPictures[t]);
    tab.Id = t + 1;
    tab.OnClick = [this, t] { SelectTab(t + 1); };
    Tabs[static_cast<std::size_t>(t)] = &tab;
  }
  if (const Tqe_Role* role = Role())
    for (const RoleMartialArt& art : role->MartialArts) {
      if (art.Id == 0) continue;
      // Ids and names are pushed together because a row number indexes both lists; without an art
      // manager the name is empty but keeps its place.
      OwnArtIds.push_back(art.Id);
      const TLF_KFManager* arts = KFManager();
      OwnArtNames.push_back(arts != nullptr ? arts->SkillName(art.Id) : Bytes());
    }
  // Has to come last, since it uses the tabs, the left bar and the number of own arts.
  SelectTab(1);
}

// Prepares the shared list before showing it. A first opening without stored data seeds it from
// the basic skills; afterwards the entries are fitted to the master's present levels.
void Tmir_WuGonTrain::FillAndShow() {
  TeachingData& data = Teaching();
  if (data.Ready) {
    if (!data.Intro.empty()) {
      Memo->Lines = {data.Intro};
      Memo->LoadLine(0);
      Memo->SetText(data.Intro);
    }
  } else {
    for (int i = 0; i < kBasicSkills; ++i) {
      const std::int32_t own = OwnBasicLevel(i);
      // Level 3 is the lowest that is seeded, with a teaching level of 1; level 41 is seeded with
      // 20.
      if (own <= 2) continue;
      const int e = AddEntry(BasicSkillName(i), BasicArtId(i), static_cast<std::uint16_t>(own / 2));
      // Saved at once, so that undo comes back to the seeded level.
      if (e >= 0) EntryAt(static_cast<std::size_t>(e)).Save();
    }
    // Set even if nothing was seeded, so a later opening does not seed again.
    data.Ready = true;
  }
  RightBar->SetCount(data.Count);
  const bool sect = OwnHasSect();
  // Seeded entries pass unchanged, because half the own level is the lower limit itself. A level
  // that had to move is sent right away in a message of its own.
  for (TeachEntry& entry : data.Entries) {
    if (entry.ArtId == 0) continue;
    const std::int32_t level = ClampedLevel(entry.ArtId, entry.Level, OwnArtLevel(entry.ArtId), sect);
    if (level == entry.Level) continue;
    entry.Level = static_cast<std::uint16_t>(level);
    // The fitted level also becomes the saved one; otherwise undo would bring back a level outside
    // the limits.
    entry.SavedLevel = entry.Level;
    if (Tqe_MsgSender* sender = MentorSender()) sender->SendTrainingList12(Pair(entry.ArtId, entry.Level));
  }
  ShowFocusedAndModal(*this);
}

// A value other than 2 selects tab 1. The bar gets the new row count and returns to the top, so a
// position from the longer list cannot point past the shorter one.
void Tmir_WuGonTrain::SelectTab(int tab) {
  Tab = tab == 2 ? 2 : 1;
  for (std::size_t t = 0; t < Tabs.size(); ++t) Tabs[t]->SetSelected(static_cast<int>(t) + 1 == Tab);
  LeftBar->SetCount(Tab == 1 ? kBasicSkills : static_cast<std::int32_t>(OwnArtIds.size()));
  LeftBar->ScrollToTop();
}

bool Tmir_WuGonTrain::Listed(std::string_view name) const {
  return std::any_of(Teaching().Entries.begin(), Teaching().Entries.end(),
                     [name](const TeachEntry& e) { return e.ArtId != 0 && e.Name == name; });
}

// Reuses the first wholly blank entry and returns its index, leaving the list untouched when there
// is none.
int Tmir_WuGonTrain::AddEntry(std::string_view name, std::uint16_t art, std::uint16_t level) {
  TeachingData& data = Teaching();
  for (std::size_t e = 0; e < data.Entries.size(); ++e) {
    TeachEntry& entry = data.Entries[e];
    if (!entry.Name.empty() || entry.Level != 0 || entry.ArtId != 0) continue;
    entry.Name = CutOnCharacter(name, TeachingData::kNameRoom);
    entry.ArtId = art;
    entry.Level = level;
    // Count is the highest used index plus one: filling index 5 gives at least 6, while filling a
    // gap at index 2 leaves a Count of 6 alone.
    data.Count = static_cast<std::uint8_t>(std::max<std::size_t>(data.Count, e + 1));
    return static_cast<int>(e);
  }
  return -1;
}

// The new entry starts at level 0, and the master then clicks it on the right to enter a real
// level.
void Tmir_WuGonTrain::ClickBasicSkill(int index) {
  if (OwnBasicLevel(index) == 0) return Say(kZeroBasic, 2);
  if (Listed(BasicSkillName(index))) return Say(kListed, 2);
  AppendChangedEntry(BasicSkillName(index), BasicArtId(index), 0);
}

// Checks run from the art itself to the master's standing and then to duplicates, and the first
// that fails gives the notice. Nothing is added before they have all passed.
void Tmir_WuGonTrain::ClickOwnArt(int row) {
  if (row < 0 || row >= static_cast<int>(OwnArtIds.size())) return;
  const std::uint16_t art = OwnArtIds[static_cast<std::size_t>(row)];
  const TLF_KFManager* arts = KFManager();
  if (arts != nullptr && arts->SkillPower(art, 100) > kTeachablePower) return Say(kTooStrong, 2);
  const int kind = arts != nullptr ? arts->SkillClass(art) : 0;
  if (kind == 1 || kind == 2 || kind == 4 || IsUntaughtArt(art)) return Say(kNotTeachable, 2);
  // Without a sect, arts below 10000 are refused and self-made ones are held to a strength of 31:
  // 31 passes and 32 does not. One with no recorded strength passes too.
  if (!OwnHasSect()) {
    if (art > kSelfMadeFrom) {
      const auto& powers = arts != nullptr ? arts->SelfMadePowers : decltype(arts->SelfMadePowers){};
      const bool strong = std::any_of(powers.begin(), powers.end(),
                                      [art](const auto& p) { return p.first == art && p.second > kSelfMadeStrengthTop; });
      if (strong) return Say(kSelfMadeTooStrong, 2);
    } else if (art < kSelfMadeFrom) {
      return Say(kNoSect, 2);
    }
  }
  const Bytes& name = OwnArtNames[static_cast<std::size_t>(row)];
  if (Listed(name)) return Say(kListed, 2);
  // A self-made art starts at the share of the own level, 34 for level 40; other arts start at 0
  // until a level is entered.
  const std::int32_t level = art > kSelfMadeFrom ? ShareOf(OwnArtLevel(art).value_or(0)) : 0;
  AppendChangedEntry(name, art, static_cast<std::uint16_t>(level));
}

// A full list drops the click without a notice. The bar needs the new count before it can scroll
// to the end, where a new entry normally stands.
void Tmir_WuGonTrain::AppendChangedEntry(std::string_view name, std::uint16_t art, std::uint16_t level) {
  const int e = AddEntry(name, art, level);
  if (e < 0) return;
  EntryAt(static_cast<std::size_t>(e)).Changed = 1;
  RightBar->SetCount(Teaching().Count);
  RightBar->ScrollToEnd();
  Saved = 0;
}

// Moves the highlight and then asks for the level. SelectedEntry must be set before the prompt
// opens, because the answer carries no entry index.
void Tmir_WuGonTrain::ClickTeachEntry(int entry) {
  if (entry < 0 || entry >= static_cast<int>(TeachingData::kEntries)) return;
  EntryAt(SelectedEntry).Selected = 0;
  SelectedEntry = static_cast<std::uint8_t>(entry);
  EntryAt(SelectedEntry).Selected = 1;
  // The answer looks the window up again instead of keeping a pointer to it, since the window may
  // be closed by the time it arrives.
  if (Tqe_TextInputForm* prompt = TextInputForm())
    prompt->AskNumber(kAsk, 0, [](bool ok, std::int32_t v) {
      if (Tmir_WuGonTrain* window = TeachingWindow()) window->LevelEntered(ok, v);
    });
}

void Tmir_WuGonTrain::LevelEntered(bool ok, std::int32_t v) {
  if (!ok) return;
  TeachEntry& entry = EntryAt(SelectedEntry);
  // The entry may have been emptied between the click and the answer.
  if (entry.ArtId == 0) return;
  if (const auto refusal = LevelRefusal(entry.ArtId, v, OwnArtLevel(entry.ArtId), OwnHasSect())) return Say(*refusal, 1);
  // For an art that is not basic, a negative number passes LevelRefusal; stored unchecked in 16
  // bits, -1 would become 65535.
  entry.Level = static_cast<std::uint16_t>(std::max(v, 0));
  entry.Changed = 1;
  Saved = 0;
}

// The line being edited is taken from LineText and the others from Lines, so the latest typing is
// included without leaving the line first.
Bytes Tmir_WuGonTrain::MemoText() const {
  Bytes text;
  for (std::size_t i = 0; i < Memo->Lines.size(); ++i)
    text += static_cast<std::int32_t>(i) == Memo->CurrentLine ? Memo->LineText : Memo->Lines[i];
  return CutOnCharacter(text, TeachingData::kIntroRoom);
}

// Commits locally even when there is no sender. The notice belongs to changed entries; a changed
// introduction alone is sent without one.
void Tmir_WuGonTrain::SaveChanges() {
  TeachingData& data = Teaching();
  Bytes body;
  // All changed entries travel in one message, and clearing the mark keeps the next save from
  // sending them again.
  for (TeachEntry& entry : data.Entries) {
    if (entry.Changed == 0) continue;
    entry.Changed = 0;
    entry.Save();
    body += Pair(entry.ArtId, entry.Level);
  }
  Tqe_MsgSender* sender = MentorSender();
  if (!body.empty()) {
    if (sender != nullptr) sender->SendTrainingList12(body);
    Say(kSaved, 1);
  }
  const Bytes intro = MemoText();
  if (intro != data.Intro) {
    if (sender != nullptr) sender->SendTrainingList13(intro);
    data.Intro = intro;
  }
  Saved = 1;
}

// Rolls back the marked entries and leaves the others alone.
void Tmir_WuGonTrain::RestoreChanged() {
  TeachingData& data = Teaching();
  for (TeachEntry& entry : data.Entries)
    if (entry.Changed != 0) entry.Restore();
  // Count is taken afresh as the run of used entries from the front: ids at 0, 1 and 2 and none at
  // 3 give 3.
  std::size_t count = 0;
  while (count < data.Entries.size() && data.Entries[count].ArtId != 0) ++count;
  data.Count = static_cast<std::uint8_t>(count);
}

void Tmir_WuGonTrain::UndoChanges() {
  RestoreChanged();
  Saved = 1;
  RightBar->SetCount(Teaching().Count);
  RightBar->ScrollToTop();
}

// Saved starts at 0, so an untouched window takes the restoring path as well, which then finds no
// entry marked by a click.
void Tmir_WuGonTrain::CloseAndFree() {
  if (Saved == 0) RestoreChanged();
  // The mark lies in the shared data, which outlives the window, and would still be lit at the
  // next opening.
  EntryAt(SelectedEntry).Selected = 0;
  // Emptying the slot first makes TeachingWindow() report none from here on. This object's
  // ownership is handed over, so no member may be used afterwards.
  std::unique_ptr<Tmir_WuGonTrain> window = std::move(TeachSlot());
  if (window) FreeClosedWindow(std::move(window));
}

Bytes Tmir_WuGonTrain::BasicRowText(int index) const { return RowText(BasicSkillName(index), OwnBasicLevel(index)); }

Bytes Tmir_WuGonTrain::ArtRowText(int row) const {
  const std::uint16_t art = OwnArtIds[static_cast<std::size_t>(row)];
  return RowText(OwnArtNames[static_cast<std::size_t>(row)], OwnArtLevel(art).value_or(0));
}

Bytes Tmir_WuGonTrain::TeachRowText(int entry) const {
  const TeachEntry& e = Teaching().Entries[static_cast<std::size_t>(entry)];
  return RowText(e.Name, e.Level);
}

// Rows take clicks over 16 of their 21 pixels. With Top at 52, row 0 covers y 253 to 268, 269 to
// 273 hit nothing and row 1 begins at 274. The result is a visible row, to which the caller adds
// the bar's TopRow.
std::int32_t Tmir_WuGonTrain::LeftRowAt(std::int32_t x, std::int32_t y) const {
  const std::int32_t right = Tab == 1 ? 224 : 324;
  if (x < Left + 64 || x > Left + right) return -1;
  for (std::int32_t n = 0; n < kRows; ++n) {
    const std::int32_t top = Top + kRowTop + kRowStep * n;
    if (y >= top && y < top + 16) return n;
  }
  return -1;
}

std::int32_t Tmir_WuGonTrain::RightRowAt(std::int32_t x, std::int32_t y) const {
  if (x < Left + 393 || x > Left + 653) return -1;
  for (std::int32_t n = 0; n < kRows; ++n) {
    const std::int32_t top = Top + kRowTop + kRowStep * n;
    if (y >= top && y < top + 16) return n;
  }
  return -1;
}

// A point on a left row ends the search even when that row is blank. Tab 1 checks the row here,
// while ClickOwnArt checks its own.
void Tmir_WuGonTrain::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (const std::int32_t n = LeftRowAt(x, y); n >= 0) {
    const std::int32_t row = n + LeftBar->TopRow;
    if (Tab == 1 && row < kBasicSkills) ClickBasicSkill(row);
    if (Tab == 2) ClickOwnArt(row);
    return;
  }
  if (const std::int32_t n = RightRowAt(x, y); n >= 0) {
    const std::int32_t entry = n + RightBar->TopRow;
    if (entry < Teaching().Count) ClickTeachEntry(entry);
  }
}

void Tmir_WuGonTrain::Paint() {
  DrawIfLoaded(Picture, Left, Top);
  DrawIfLoaded(TitlePicture, Left + 76, Top + 65);
  if (IsSimplifiedMode(false)) DrawIfLoaded(TitlePictureS, Left + 83, Top + 70);
  DrawSmallText(Left + 140, Top + 75, OwnSectName(), LineLook(kSectInk, 90, 0, 30));
  DrawIfLoaded(ListPicture, Left + 300, Top + 65);
  DrawIfLoaded(FramePicture, Left + 55, Top + 160);
  DrawIfLoaded(FramePicture, Left + 383, Top + 160);
  const TextLook head = LineLook(kHeadInk, 200, 0, 20);
  DrawSmallText(Left + 300, Top + 50, "自我介绍"_gbk, head);
  DrawSmallText(Left + 64, Top + 170, "武功一览"_gbk, head);
  DrawSmallText(Left + 282, Top + 170, "等级"_gbk, head);
  DrawSmallText(Left + 393, Top + 170, "徒弟可学武功"_gbk, head);
  DrawSmallText(Left + 578, Top + 170, "可学级数"_gbk, head);
}

// A hidden window neither paints nor claims the mouse. Row texts are built anew at each painting,
// so a changed level shows without any refresh call.
void Tmir_WuGonTrain::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
  // The current tab on top of the other.
  Tqe_TabButton* current = Tabs[static_cast<std::size_t>(Tab - 1)];
  current->Paint();
  const std::int32_t leftHover = LeftRowAt(mx, my), rightHover = RightRowAt(mx, my);
  const std::int32_t leftCount = Tab == 1 ? kBasicSkills : static_cast<std::int32_t>(OwnArtIds.size());
  for (std::int32_t n = 0; n < kRows; ++n) {
    const std::int32_t y = Top + kRowTop + kRowStep * n;
    const std::int32_t row = n + LeftBar->TopRow;
    if (row < leftCount) {
      const bool hover = leftHover == n;
      DrawSmallText(Left + 64, y, Tab == 1 ? BasicRowText(row) : ArtRowText(row),
                    LineLook(hover ? kHoverInk : kRowInk, 256, hover ? kHoverBack : 0, 16));
    }
    const std::int32_t entry = n + RightBar->TopRow;
    if (entry < Teaching().Count) {
      // The selected entry stays lit while its level is being asked for, wherever the mouse is.
      const bool lit = rightHover == n || Teaching().Entries[static_cast<std::size_t>(entry)].Selected != 0;
      DrawSmallText(Left + 393, y, TeachRowText(entry), LineLook(lit ? kHoverInk : kRowInk, 256, lit ? kHoverBack : 0, 16));
    }
  }
}

Tmir_WuGonTrain* TeachingWindow() { return TeachSlot().get(); }

Tmir_WuGonTrain& MakeTeachingWindow() {
  if (!TeachSlot()) TeachSlot() = std::make_unique<Tmir_WuGonTrain>();
  return *TeachSlot();
}

// An open window is reused and refilled, but its list of own arts remains the one read when it was
// constructed.
Tmir_WuGonTrain& OpenTeachingWindow() {
  Tmir_WuGonTrain& window = MakeTeachingWindow();
  JoinWindowManager(window);
  window.FillAndShow();
  return window;
}

void DiscardTeachingWindow() { DiscardWindowSlot(TeachSlot()); }

}  // namespace xv
