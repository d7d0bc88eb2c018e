/*
 * Builds the battleground panel and fills it from the battlefield records, the hero table and the
 * map's group. ShownRecord says whose record is displayed and OwnRecord which one is the player's;
 * the skill slots are loaded through the shown one. The same slots carry the cooldowns:
 * StartSkillCooldown stamps a slot and IsSkillReady reads the stamp. Pictures are looked up by
 * name through a port, with -1 for none. A single panel is owned here, entered with the menu
 * handler when created and withdrawn before it is destroyed.
 */
#include "features/battleground/rov_warkind_19_form.h"

#include <memory>
#include <string_view>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "features/battleground/battlefield_data.h"
#include "features/battleground/battleground_ports.h"
#include "features/battleground/panel_context.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

// Empty until CreateBattlegroundPanel fills it, and again after the panel is freed.
std::unique_ptr<Trov_Warkind_19_Form>& PanelInstance() {
  static std::unique_ptr<Trov_Warkind_19_Form> panel;
  return panel;
}

// The position of a name is its index in PanelPictures, so a name inserted in the middle shifts
// those after it.
constexpr std::array<std::string_view, Trov_Warkind_19_Form::kPanelPictures> kPanelPictureNames = {
    "Dota54",  "Dota57", "Dota58",  "war19_02", "war19_04", "war19_03", "Dota50",   "Dota114", "Dota53",
    "Dota51",  "Dota55", "Dota56",  "Dota52",   "Dota49",   "Dota113",  "war19_05", "Dota112", "Dota116"};

std::int32_t PanelPicture(std::string_view name) {
  const auto& port = BattlegroundPortSet().pictureByName;
  return port ? port(name) : -1;
}

// The icon of a skill by the map group; `levelOneId` decides group C's special icon.
std::string SkillIconName(MapGroup group, std::int32_t id, std::int32_t levelOneId) {
  // The number counts from the group's base: in group A skill 4079 gives Dota1, in group C skill
  // 4150 gives Dota3_4. A hero skill whose first level is 4246 keeps the special icon at whatever
  // level is shown.
  switch (group) {
    case MapGroup::A:
      return "Dota" + std::to_string(id - 4078);
    case MapGroup::B:
      return "Dota_" + std::to_string(id - 4130);
    case MapGroup::C:
      return levelOneId == 4246 ? std::string("Dota3_00") : "Dota3_" + std::to_string(id - 4146);
    case MapGroup::D:
      return "Dota5_" + std::to_string(id - 4246);
    case MapGroup::None:
      break;
  }
  return {};
}

bool PanelInRange(std::int32_t v, std::int32_t first, std::int32_t last) { return v >= first && v <= last; }

}  // namespace

// The group selects the skill base, the icon names and several command rules. A map outside these
// ranges has no group, and so no skill icons.
MapGroup MapGroupOf(std::int32_t map) {
  if (PanelInRange(map, 17001, 17003)) return MapGroup::A;
  if (PanelInRange(map, 17011, 17090)) return MapGroup::B;
  if (map == 17128 || map == 17129 || PanelInRange(map, 17164, 17172) || map == 17174 || map == 17175 ||
      PanelInRange(map, 17316, 17333))
    return MapGroup::C;
  if (PanelInRange(map, 17339, 17341)) return MapGroup::D;
  return MapGroup::None;
}

// These bases must agree with the numbers SkillIconName subtracts.
std::int32_t GroupSkillBase(MapGroup group) {
  switch (group) {
    case MapGroup::A:
      return 4078;
    case MapGroup::B:
      return 4130;
    case MapGroup::C:
      return 4146;
    case MapGroup::D:
      return 4246;
    case MapGroup::None:
      break;
  }
  return 0;
}

// The picture port has to be in place before the panel is made, since the pictures are looked up
// only here, apart from the skill icons. Stamping the chat tick makes the first line wait out the
// pause as well.
Trov_Warkind_19_Form::Trov_Warkind_19_Form() {
  SetBounds(0, 444, 800, 156);
  SetBorderWidth(0);
  Picture = PanelPicture("war19_01");
  LastChatTick = panel::NowMs();
  BuildChatLine();
  for (std::size_t i = 0; i < kPanelPictureNames.size(); ++i) PanelPictures[i] = PanelPicture(kPanelPictureNames[i]);
  MapPictures[0] = PanelPicture("Dota_Jm");
  for (int i = 1; i < kMapPictures; ++i) MapPictures[static_cast<std::size_t>(i)] = PanelPicture("Dota_J" + std::to_string(i));
  // The status icons in the screen's numbering 12..215.
  std::size_t n = 0;
  // The order fixes the numbering, index plus 12: Dota64 is 12, Dota2_1 is 60, Dota4_1 is 72,
  // Dota4_00 is 171, and Dota6_1 to Dota6_44 are 172 to 215.
  for (int i = 64; i <= 111; ++i) StatusPictures[n++] = PanelPicture("Dota" + std::to_string(i));
  for (int i = 1; i <= 12; ++i) StatusPictures[n++] = PanelPicture("Dota2_" + std::to_string(i));
  for (int i = 1; i <= 99; ++i) StatusPictures[n++] = PanelPicture("Dota4_" + std::to_string(i));
  StatusPictures[n++] = PanelPicture("Dota4_00");
  for (int i = 1; i <= 44; ++i) StatusPictures[n++] = PanelPicture("Dota6_" + std::to_string(i));
  for (int i = 1; i <= kItemEffectPictures; ++i)
    ItemEffectPictures[static_cast<std::size_t>(i - 1)] = PanelPicture("Dthing" + std::to_string(i));
  GroupMarkerPicture = PanelPicture("DotaGroup");
}

// Slots count from 1; a number outside the range throws instead of reaching past the array.
BattlegroundSkillSlot& Trov_Warkind_19_Form::Slot(int slot) {
  if (slot < 1 || slot > kBattlegroundSkillSlots) throw RangeError("battleground skill slot outside 1..5");
  return SkillSlots[static_cast<std::size_t>(slot - 1)];
}

PartyMarker& Trov_Warkind_19_Form::Marker(int marker) {
  if (marker < 1 || marker > kPartyMarkers) throw RangeError("party marker outside 1..7");
  return PartyMarkers[static_cast<std::size_t>(marker - 1)];
}

// Zero means there is no hero to look up. Any other result also proves that ShownRecord is in
// range, which FillSlot relies on.
int Trov_Warkind_19_Form::ShownHero() const {
  if (ShownRecord == 0 || ShownRecord > kBattlefieldPlayerCount) return 0;
  const int hero = BattlefieldPlayerRecord(ShownRecord).Hero;
  return hero >= 1 && hero <= kHeroCount ? hero : 0;
}

// Hero, skill and level must already be valid for the table. LastUse is not touched, so reloading
// a slot does not end a running cooldown.
void Trov_Warkind_19_Form::FillSlot(BattlegroundSkillSlot& s, int hero, int skill, int level) {
  const SkillLevelEntry& e = HeroSkillLevel(hero, skill, level);
  s.SkillId = e.SkillId;
  s.Name = e.Name;
  s.Kind = e.Kind;
  s.PowerCost = e.PowerCost;
  s.Carried = e.Carried;
  s.Reach = e.Reach;
  s.Cooldown = e.Cooldown;
  s.RequiredLevel = e.RequiredLevel;
  s.AimingMode = e.AimingMode;
  // The learned level comes from the record, not from the argument: an unlearned skill is filled
  // from the level 1 row but keeps Level 0.
  s.Level = BattlefieldPlayerRecord(ShownRecord).SkillLevels[static_cast<std::size_t>(skill - 1)];
  s.IconName = SkillIconName(MapGroupOf(panel::OwnMap()), e.SkillId, HeroSkillLevel(hero, skill, 1).SkillId);
  s.Icon = s.IconName.empty() ? -1 : PanelPicture(s.IconName);
}

void Trov_Warkind_19_Form::LoadHeroSkills() {
  const int hero = ShownHero();
  if (hero == 0) return;
  for (int s = 1; s <= kHeroSkills; ++s) FillSlot(Slot(s), hero, s, 1);
}

// A slot number outside 1..5 throws in Slot before the quieter refusals below are reached.
void Trov_Warkind_19_Form::SetSkillLevel(int slot, int level) {
  BattlegroundSkillSlot& s = Slot(slot);
  const int hero = ShownHero();
  // The server's numbers outside the hero table are refused, the slot kept.
  if (hero == 0 || slot > kHeroSkills || level < 1 || level > kHeroSkillLevels) return;
  FillSlot(s, hero, slot, level);
}

void Trov_Warkind_19_Form::ShowOwnRecord() {
  // Set first, because SetSkillLevel finds the hero through ShownRecord.
  ShownRecord = OwnRecord;
  if (OwnRecord == 0 || OwnRecord > kBattlefieldPlayerCount) return;
  const BattlefieldPlayer& own = BattlefieldPlayerRecord(OwnRecord);
  for (int slot = 1; slot <= kHeroSkills; ++slot) {
    const std::uint8_t level = own.SkillLevels[static_cast<std::size_t>(slot - 1)];
    SetSkillLevel(slot, level == 0 ? 1 : level);
  }
  RefreshStatusIcons(OwnRecord);
}

// Rebuilt from nothing at each call: kind 1 effects become status icons, kind 2 become item icons
// and flags of the own fighter. The record number must be valid, as it is not tested here.
void Trov_Warkind_19_Form::RefreshStatusIcons(int record) {
  const BattlefieldPlayer& r = BattlefieldPlayerRecord(record);
  const MapGroup group = MapGroupOf(panel::OwnMap());
  StatusIcons.fill(0);
  StatusIconCount = 0;
  ItemEffectCount = 0;
  for (std::size_t k = 0; k < kBattlefieldEffects; ++k) {
    const BattlefieldEffect& e = r.Effects[k];
    if (e.EffectId == 0 || e.Kind != 1) continue;
    // The icon keeps its effect's position, so empty effects leave zeros in between. In group A
    // effect 4090 gives 12. Without a group the effect is counted but has no number.
    if (group != MapGroup::None) StatusIcons[k] = e.EffectId - GroupSkillBase(group);
    ++StatusIconCount;
  }
  ItemEffectIcons.fill(0);
  TGU_Fight* battle = BattleState();
  // The own fighter carries the effect flags (its war states 1..74).
  std::array<std::uint8_t, 75> outsideBattle{};
  // Without a battle the flags go to a local array, so the loop below needs no second path. In a
  // battle they are cleared first, or the flags of ended effects would stay set.
  auto& flags = battle ? battle->Side1[0].StateFlags : outsideBattle;
  if (battle) flags.fill(0);
  for (std::size_t k = 0; k < kBattlefieldEffects; ++k) {
    const BattlefieldEffect& e = r.Effects[k];
    if (e.EffectId == 0 || e.Kind != 2) continue;
    // These four give neither an icon nor a flag.
    if (e.EffectId == 32300 || e.EffectId == 32301 || e.EffectId == 32308 || e.EffectId == 32309) continue;
    ItemEffectIcons[k] = e.EffectId - 32200;
    // Counted, so the item-effect icons and their names are drawn.
    ++ItemEffectCount;
    if (battle && e.Mark >= 1 && e.Mark <= 74) flags[e.Mark] = 1;
  }
  if (group == MapGroup::B && battle)
    for (const BattlefieldEffect& e : r.Effects)
      if (e.Kind == 3 && e.Mark == 8) {
        flags[8] = 1;
        break;
      }
}

// A tip already showing the same place is left alone, so resting the mouse there does not ask for
// it again and again.
void Trov_Warkind_19_Form::ShowItemTip(int place) {
  if (ShownRecord == 0 || ShownRecord > kBattlefieldPlayerCount) return;
  const BattlegroundPorts& ports = BattlegroundPortSet();
  if (ports.itemTipVisible && ports.itemTipVisible() && place == HoveredItem) return;
  if (place < 1 || place > kBattlefieldItemPlaces) return;
  const BattlefieldItem& item = BattlefieldPlayerRecord(ShownRecord).Items[static_cast<std::size_t>(place - 1)];
  if (ports.showItemTip) ports.showItemTip(item.Id, item.Count, 740, 310);
}

// The skill is found by its level 1 id in the own hero's table rather than in the slots, so the
// record on show does not matter for the search.
void Trov_Warkind_19_Form::StartSkillCooldown(std::int32_t skillId) {
  if (OwnRecord >= 1 && OwnRecord <= kBattlefieldPlayerCount) {
    const int hero = BattlefieldPlayerRecord(OwnRecord).Hero;
    if (hero >= 1 && hero <= kHeroCount)
      for (int s = 1; s <= kHeroSkills; ++s)
        if (HeroSkillLevel(hero, s, 1).SkillId == skillId) {
          Slot(s).LastUse = panel::NowMs();
          break;
        }
  }
  const BattlePorts& battle = BattlePortSet();
  // On these maps the hero falls back to the plain attack after a skill. The marks are cleared and
  // mode 2 is held during the click, before mode 1 lets DriveCommand attack.
  if (panel::OwnMap() < 17011) {
    ClearFieldMarks();
    CommandMode = 2;
    if (battle.handleClick) battle.handleClick(0, 0, 1);
    CommandMode = 1;
  }
  // This skill presses D through the port, the key of the second skill slot.
  if (skillId == 4132) {
    ClearFieldMarks();
    if (const auto& key = BattlegroundPortSet().panelHotKey) key('D');
  }
}

// Scales a cell to a screen point: on map 17001 column 83, row 87 gives 40 * 60 / 40 + 719 = 779
// and 68 * 40 / 68 + 119 = 159. Multiplying first matters in whole numbers, as 60 / 40 alone would
// be 1. On other maps the point stays as it was.
void Trov_Warkind_19_Form::PlaceGroupMarker(int marker) {
  PartyMarker& m = Marker(marker);
  const std::int32_t c = m.Column, r = m.Row;
  switch (m.Map) {
    case 17001:
      m.ScreenX = (c - 43) * 60 / 40 + 719;
      m.ScreenY = (r - 19) * 40 / 68 + 119;
      break;
    case 17002:
      m.ScreenX = (c - 47) * 60 / 39 + 729;
      m.ScreenY = (r - 16) * 50 / 81 + 69;
      break;
    case 17003:
      m.ScreenX = (c - 47) * 60 / 32 + 729;
      m.ScreenY = (r - 16) * 50 / 86 + 19;
      break;
    default:
      break;
  }
}

// All markers are searched for the id before a free one is taken; otherwise a gap in front of a
// member's marker would give that member a second one. Zero means the markers are full.
int Trov_Warkind_19_Form::MarkerFor(std::int32_t id) {
  for (int m = 1; m <= kPartyMarkers; ++m)
    if (Marker(m).Id == id) return m;
  for (int m = 1; m <= kPartyMarkers; ++m)
    if (Marker(m).Id == 0) return m;
  return 0;
}

void Trov_Warkind_19_Form::ClearFieldMarks() {
  TGU_Fight* battle = BattleState();
  if (!battle) return;
  // Rows and columns 0..GridMax (never beyond the highest cell), walked without a check per cell.
  const auto first = static_cast<std::size_t>(-kCellLowest);
  const std::size_t last = first + battle->GridMax;
  for (std::size_t i = first; i <= last; ++i)
    for (std::size_t j = first; j <= last; ++j) {
      FightCell& cell = battle->Cells[i][j];
      cell.WalkMark = cell.TargetMark = cell.AreaMark = 0;
    }
  battle->MoveMarksShown = 0;
  battle->AttackMarksShown = {};
}

// Posts the notice itself when power is short, so it should be asked only when a skill is really
// being tried.
bool Trov_Warkind_19_Form::HasPowerForSkill(int slot) {
  const BattlegroundSkillSlot& s = Slot(slot);
  if (ShownRecord >= 1 && ShownRecord <= kBattlefieldPlayerCount &&
      BattlefieldPlayerRecord(ShownRecord).Power >= static_cast<std::int32_t>(s.PowerCost))
    return true;
  if (const auto& notice = BattlegroundPortSet().notice) notice("内力不足,无法使用"_gbk, 0);
  return false;
}

// A LastUse of 0 means not used yet. The cooldown is in seconds and its end still counts as
// waiting: with 10 the skill is ready from 10001 ms on. Outside a started battleground battle no
// skill is ready.
bool Trov_Warkind_19_Form::IsSkillReady(int slot) {
  const BattlegroundSkillSlot& s = Slot(slot);
  if (s.LastUse != 0 && panel::NowMs() - s.LastUse <= static_cast<std::uint32_t>(s.Cooldown) * 1000u) return false;
  const TGU_Fight* battle = BattleState();
  const auto& special = BattlePortSet().specialBattleOn;
  return battle && battle->BattleKind == kBattlegroundKind && special && special() && BattleCtrl().StartReceived == 1;
}

Trov_Warkind_19_Form* BattlegroundPanel() { return PanelInstance().get(); }

// Calling it again returns the existing panel and does not enter it twice. The menu handler gets a
// plain pointer; ownership stays here.
Trov_Warkind_19_Form& CreateBattlegroundPanel() {
  auto& panel = PanelInstance();
  if (!panel) {
    panel = std::make_unique<Trov_Warkind_19_Form>();
    if (Tqe_MenuHandler* manager = MenuHandler()) manager->AddWindow(panel.get());
  }
  return *panel;
}

void FreeBattlegroundPanel() {
  // Moved out first, so BattlegroundPanel already answers null while the window is being
  // withdrawn. The local pointer destroys the panel at the end, after the handler has dropped it.
  std::unique_ptr<Trov_Warkind_19_Form> panel = std::move(PanelInstance());
  if (!panel) return;
  if (Tqe_MenuHandler* manager = MenuHandler()) {
    // The modal state is given up before the removal, so that the handler does not keep a freed
    // window as its modal one.
    if (manager->ModalWindow == panel.get()) manager->SetModal(false, panel.get());
    manager->RemoveWindow(panel.get());
  }
}

}  // namespace xv
