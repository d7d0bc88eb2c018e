// The battleground screen that stands in for the control bar in battle kind 19: the hero it
// shows, the command the hero is given, the skill slots, status icons and party markers, its
// command and skill buttons, item slots and letter keys. The grid battle reads and moves this
// state through its ports; the message handler of the mode feeds it through the operations below.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class Tqe_DlgButton;
class Tqe_Editor;
struct ControlBarOwn;

inline constexpr int kBattlegroundSkillSlots = 5;
inline constexpr int kPartyMarkers = 7;
inline constexpr int kStatusIconSlots = 12;
inline constexpr int kBattlegroundStructures = 7;

struct BattlegroundSkillSlot {
  std::int32_t SkillId = 0;
  std::string Name;  // GBK, at most 18 bytes
  std::uint8_t Kind = 0;  // 1 passive, 2 aimed
  std::uint16_t PowerCost = 0;
  std::uint8_t Carried = 0;
  std::uint8_t Reach = 0;
  std::uint16_t Cooldown = 0;  // seconds
  std::uint8_t RequiredLevel = 0;
  std::uint8_t AimingMode = 0;
  std::uint8_t Level = 0;     // learned level, 0 not learned
  std::int32_t Icon = -1;     // picture number, -1 none
  std::string IconName;       // the picture's name, empty off the battleground groups
  std::uint32_t LastUse = 0;  // frame clock of the last use, 0 never
};

struct PartyMarker {
  std::int32_t Id = 0;  // 0: a free marker
  std::int32_t Row = 0, Column = 0, Map = 0;
  std::int32_t ScreenY = 0, ScreenX = 0;
};

// The battleground maps by the own character's map: groups A..D choose icons, pictures and the
// skill-id base; 0 off them.
enum class MapGroup : std::uint8_t { None, A, B, C, D };
MapGroup MapGroupOf(std::int32_t map);
// The skill-id base of a group (A 4078, B 4130, C 4146, D 4246), 0 for none.
std::int32_t GroupSkillBase(MapGroup group);

// Where a safe zone refuses: the panel's buttons, or the letter keys.
enum class SafeZoneUse : std::uint8_t { Click, Key };
// The map's safe zone holds the own fighter's cell (x, y); 17339 has one rule per use.
bool InBattlegroundSafeZone(std::int32_t map, int x, int y, SafeZoneUse use);

// The raw requests of the panel.
std::string LearnSkillRequest(std::uint8_t slot);  // 5: the all-ability bonus
std::string UseHeroItemRequest(std::uint8_t slot, std::uint16_t itemId, std::int32_t ownId);
std::string DropHeroItemRequest(std::uint8_t slot, std::uint16_t itemId, std::uint16_t x, std::uint16_t y);

class Trov_Warkind_19_Form : public Tqe_Form {
 public:
  static constexpr int kPanelPictures = 18, kMapPictures = 12, kStatusPictures = 204, kItemEffectPictures = 77;

  // 0, 444, 800 x 156 with the picture "war19_01".
  Trov_Warkind_19_Form();

  std::uint32_t LastChatTick = 0;
  std::uint8_t LearnMode = 0;
  std::int16_t HoveredItem = -1;
  std::uint8_t DropCount = 0;
  std::uint8_t CommandMode = 2;  // 0 move, 1 attack, 2 hold (also while a target is chosen), 3 skill
  std::uint8_t ShownRecord = 0;  // the player record the screen follows, 1..14, 0 none yet
  std::uint8_t OwnRecord = 0;
  std::uint8_t ChosenSkill = 0;      // slot 1..4
  std::uint8_t MiniMapItemSlot = 0;  // an item place waiting for a click on the mini-map, 0 none
  std::uint8_t SkillMode = 0;        // the attack declaration's plain click (0) or continuous (1)
  // Hides the battle's walk marks while set; apart from the hold command of CommandMode 2. The
  // screen's commands that set and clear it come with the battleground mode.
  std::uint8_t Hold = 0;
  // Picture numbers by name (-1 where no archive holds one): the panel's own, the mini-map's, the
  // status icons' (12..215 of the screen's numbering), the item effects' (1..77), the markers'.
  std::array<std::int32_t, kPanelPictures> PanelPictures{};
  std::array<std::int32_t, kMapPictures> MapPictures{};
  std::array<std::int32_t, kStatusPictures> StatusPictures{};
  std::array<std::int32_t, kItemEffectPictures> ItemEffectPictures{};
  std::int32_t GroupMarkerPicture = -1;
  std::array<std::int32_t, kStatusIconSlots> StatusIcons{};
  std::uint8_t StatusIconCount = 0, ItemEffectCount = 0;
  std::array<std::int32_t, kStatusIconSlots> ItemEffectIcons{};
  std::array<BattlegroundSkillSlot, kBattlegroundSkillSlots> SkillSlots;
  std::array<PartyMarker, kPartyMarkers> PartyMarkers{};

  // Slot 1..5; others raise RangeError.
  BattlegroundSkillSlot& Slot(int slot);
  // Marker 1..7; others raise RangeError.
  PartyMarker& Marker(int marker);
  // Slots 1..4 from level 1 of the shown hero's skills, at the shown record's learned levels.
  void LoadHeroSkills();
  // Slot 1..4 takes the shown hero's skill at the level (1..5); its learned level is the shown
  // record's. Nothing while no hero is shown, nor for a hero or level outside the hero table.
  void SetSkillLevel(int slot, int level);
  // The screen follows the own player again, its skill slots at the learned levels (an
  // unlearned skill shown at level 1).
  void ShowOwnRecord();
  // Status and item-effect icons of record 1..14, and the battle's effect flags from them.
  void RefreshStatusIcons(int record);
  // The item tooltip for item place 1..6 of the shown record.
  void ShowItemTip(int place);
  // A skill of the own hero was used.
  void StartSkillCooldown(std::int32_t skillId);
  // Marker 1..7's screen point on the mini-map of its map.
  void PlaceGroupMarker(int marker);
  // The marker with the id, else the first free one (0 when all are taken by others).
  int MarkerFor(std::int32_t id);
  // The battle field's three mark bytes of every cell, and its mark flags.
  static void ClearFieldMarks();
  // Slot 1..5.
  bool HasPowerForSkill(int slot);
  bool IsSkillReady(int slot);
  // The scene elements of structure fighter 0..249 (its kind and maximum from the battle state)
  // at hit points b, by structure type 0..7. Fighters outside the table are refused.
  static void UpdateStructurePictures(int fighter, std::int32_t b, int type);

  // --- drawing: the shown hero each frame, then the hover texts at the mouse ---
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // --- commands, clicks and keys: only while the own hero is shown ---
  bool OwnHeroShown() const;
  // The battle's pending command: the hero's plain attack, or skill slot 1..4.
  void SetAttackCommand();
  void SetSkillCommand(int slot);
  // Keeps the chosen command going; run by each frame's paint.
  void DriveCommand();
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // The answer of the drop question, tagged with the item id.
  void DropItemConfirmed(bool ok, std::int32_t itemId);
  // The letter keys A, B, D, F, G, I, O, S and W (virtual-key codes).
  void HotKey(std::uint16_t key);
  void CancelLearnMode();

  // --- the chat line ---
  void SendChat();
  void PreviousChatLine();
  void NextChatLine();
  // The typed text with every listed word cut where its upper-case form holds it.
  static Bytes FilterChatText(std::string_view text, std::string_view upper);
  static void ShowChannelMenu();
  // Channel 0..8: the caption and the focus; 1 also opens the whisper-target prompt.
  void SelectChannel(int index);
  void SetChannel(int index);
  void SetWhisperTargetByName(bool ok, std::string_view name);
  void SetWhisperTarget(std::int32_t id);
  std::uint8_t ChatChannel() const;

  Tqe_Editor* ChatInput = nullptr;
  Tqe_Button* ChannelArrow = nullptr;
  Tqe_DlgButton* ChannelButton = nullptr;
  std::array<Bytes, 20> ChatHistory;
  std::size_t ChatHistoryIndex = 0;
  std::int32_t WhisperTarget = 0;

 private:
  void BuildChatLine();
  // False when the line stays in the editor.
  bool SendOnChannel(std::uint8_t channel, const ControlBarOwn& own);
  // The shown record's hero, 0 when none is shown or its number is outside the table.
  int ShownHero() const;
  bool InSafeZone(SafeZoneUse use) const;
  void PaintHoverTexts(std::int32_t mx, std::int32_t my);
  // Item slot 1..6 under a screen point, 0 for none.
  static int ItemSlotAt(std::int32_t x, std::int32_t y);
  void ClickItemSlot(std::int32_t x, std::int32_t y);
  void ChooseSkill(int slot, std::int32_t x, std::int32_t y);
  void EnterLearnMode(bool reloadSlots);
  void LearnSkill(int slot);
  void LearnAllAbility(bool levelTest);
  void FillSlot(BattlegroundSkillSlot& slot, int hero, int skill, int level);
};

// A status icon's picture number by map group and icon number, -1 past the tables.
std::int32_t StatusIconPicture(const Trov_Warkind_19_Form& panel, MapGroup group, std::int32_t v);
// The description of a group's skill by its icon number (skill id minus the group base); empty
// past the end of the group's table.
std::string_view BattlegroundSkillHelp(MapGroup group, std::int32_t iconNumber);

// The one screen, none while the player is off the battleground maps.
Trov_Warkind_19_Form* BattlegroundPanel();
// Made (and its pictures looked up) when missing.
Trov_Warkind_19_Form& CreateBattlegroundPanel();
void FreeBattlegroundPanel();

}  // namespace xv
