// Tqe_ControlForm: the bar along the bottom of the world screen: the own character's gauges and
// status icons, the clock, position, game date and place name, the chat input with its channels
// and history, the quick buttons and hot-key cells with their pages, and the bar's toggles.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/qe_gameset.h"
#include "core/byte_string.h"
#include "platform/clock.h"
#include "screens/control_bar_events.h"
#include "screens/control_bar_widgets.h"
#include "screens/qe_short_cut_image.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_form.h"
#include "ui/qe_image.h"

namespace xv {

inline constexpr int kControlStates = 27;  // the own character's numbered states 1..27
inline constexpr int kChatHistorySize = 20;
inline constexpr std::uint32_t kChatThrottleMs = 2000;
inline constexpr int kChatInputLimit = 84;

// What the bar shows and the chat rules read of the own character, taken once per use.
struct ControlBarOwn {
  std::uint16_t jing = 0, maxJing = 0;
  std::int32_t qi = 0, maxQi = 0;
  std::uint16_t shen = 0, maxShen = 0;
  std::int32_t innerForce = 0, maxInnerForce = 0;
  std::array<std::int16_t, kControlStates + 1> states{};  // 1..27; 0 unused
  std::int32_t x = 0, y = 0;
  std::int32_t mapId = 0;
  std::int32_t food = 0, water = 0;
  std::int64_t money = 0;
  std::int32_t goodEvil = 0, learningPoints = 0;
  std::int64_t combatExp = 0;
  bool pregnant = false;
  // The character window's two state texts (the antidotes), empty while off.
  Bytes stateText1, stateText2;
  Bytes name;
  std::uint32_t experience = 0;
  bool waterExempt = false;  // either of the two exemption flags
  bool noThirst = false;     // the advanced skills' flag or an active item effect
  std::int32_t sectId = 0, orgId = 0, teamValue = 0;
  bool inCart = false;
};

// The scene controller's game clock: year, month and day (0-based), double-hour 0..11, quarter.
struct ControlBarDate {
  std::int32_t year = 0, month = 0, day = 0, hour = 0, quarter = 0;
};

// What the event texts of the running battle read of it: its kind and event number, the battle
// controller's counters (kills, the escort's villagers, the torches or the trees left, the three
// camps' scores) and the own contest kill value with the five best of the contest.
struct ControlBarBattle {
  std::uint8_t kind = 0;
  std::int32_t event = 0;
  std::uint16_t kills = 0;
  std::uint8_t escaped = 0, villagersKilled = 0;
  std::int32_t torches = 0;
  std::array<std::int32_t, 3> campScores{};
  std::uint16_t contestKills = 0;
  std::array<std::pair<Bytes, std::uint16_t>, 5> bestKills{};
};

// One text of the bar at a screen point: its colour and whether it takes the large glyphs.
struct ControlBarText {
  std::int32_t x = 0, y = 0;
  Bytes text;
  std::uint16_t colour = 0;
  bool large = false;
};

// What a hot-key drop reads of the entry on a slot.
struct ControlHotKeyEntry {
  std::uint16_t itemId = 0;
  std::uint16_t value = 0;      // the second value
  std::uint8_t firstByte = 0;   // the first byte field
  std::uint8_t category = 0;    // the item table's category byte
};

// What the bar asks of the world and the windows above the screens; an empty hook answers
// with the default beside it.
struct ControlFormHooks {
  std::function<std::optional<ControlBarOwn>()> own;             // none: nothing drawn of him
  std::function<std::pair<int, int>()> displayOffset;            // (0, 0)
  std::function<std::optional<ControlBarDate>()> gameDate;       // none: no date drawn
  std::function<std::optional<std::int32_t>()> secondLogTop;     // none: no second log
  std::function<Bytes(int state)> stateName;                     // empty
  // The local time of the clock and of the date hover (the wall clock).
  std::function<platform::LocalDateTime()> localTime;
  // Chat: the connection's modes, the jail rule, the player table, the nearby ids.
  std::function<bool()> transferMode;                            // false
  std::function<bool()> crossServer;                             // false
  std::function<bool(std::int32_t mapId)> isJailMap;             // false
  std::function<std::optional<std::int32_t>(std::string_view name)> playerIdByName;
  std::function<std::optional<Bytes>(std::int32_t id)> onlinePlayerName;
  std::function<std::vector<std::uint32_t>()> visibleManIds;     // none
  // The fellow passengers while the own character's cart runs (none: not riding).
  std::function<std::optional<std::vector<std::uint32_t>>()> cartPassengers;
  std::function<void(std::string_view text)> ownChatBubble;
  std::function<void(int water)> setWater;
  // The ship control window takes whisper targets while it is shown (true: taken); a typed name
  // also goes to the shipbuilding dock's bar while that exists.
  std::function<bool(std::int32_t id)> shipTakesTarget;
  std::function<bool(std::string_view name)> shipTakesTargetByName;

  // The hot-key row: the own character's eight entries and the settings' 50 pages of them,
  // kept by the character state; the bar only turns the pages. Without hooks page 1 stays.
  std::function<std::uint16_t()> hotKeyPage;                    // 1
  std::function<void(std::uint16_t page)> setHotKeyPage;
  std::function<bool(int page)> hotKeyPageFilled;               // false: no entry with an id
  std::function<void()> saveHotKeyPage;                         // the row into the current page
  std::function<void()> loadHotKeyPage;                         // the current page into the row
  std::function<void(int a, int b)> swapHotKeySlots;
  std::function<void(int slot)> clearHotKeySlot;
  std::function<std::optional<ControlHotKeyEntry>(int slot)> hotKeyEntry;
  // The use of a hot-key cell's item (a right press or the cell's key); nothing without it.
  std::function<void(int slot)> useHotKeySlot;
  // The fish-fight arena menu or its small menu is shown (false).
  std::function<bool()> sharkRaceMenuShown;
  // The quantity prompt of a hot-key cell: how many entries of the item the hot keys hold (those
  // of exactly that value and sub-value when `exact`), the item made the inventory's selected
  // item, and that many references taken off the hot-key pages.
  std::function<std::int32_t(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, bool exact)> hotKeyItemCount;
  std::function<void(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub)> selectInventoryItem;
  std::function<void(std::uint16_t itemId, int count)> removeFromHotKeyPages;
  // Drop targets of other windows: the id of a placed item-NPC, an inventory cell.
  std::function<std::optional<std::int32_t>(const Tqe_GrBasic& widget)> itemNpcOf;
  std::function<bool(const Tqe_GrBasic& widget)> isInventoryCell;
  // The item's category belongs to the own character's fourth item list.
  std::function<bool(std::uint8_t category)> isItemListKind4;
  std::function<void(std::int32_t npcId, std::uint16_t itemId, std::uint8_t firstByte, std::uint16_t value)>
      roastItem;
  // The NPC table: the places (x, y) of the event NPCs of a shuffle kind in table order, at
  // most `most` of them; those NPCs, in the same order, moved to stand and belong at `places`.
  std::function<std::vector<std::pair<std::int32_t, std::int32_t>>(int kind, std::size_t most)> eventNpcPlaces;
  std::function<void(int kind, const std::vector<std::pair<std::int32_t, std::int32_t>>& places)> placeEventNpcs;
  // A random value 0..n-1 (0).
  std::function<std::int32_t(std::int32_t n)> random;
  // The mail button's requests: the waiting mail fetched, the mail editor opened (nothing).
  std::function<void()> requestMail;
  std::function<void()> openMailEditor;
  // The running battle as its event texts read it (none outside battles).
  std::function<std::optional<ControlBarBattle>()> runningBattle;
  // While the debug switch is on for a debug viewer: the current map and the scene's name.
  std::function<std::optional<std::pair<std::int32_t, Bytes>>()> debugView;
  // The battleground screen's chat line while it stands in for the bar: a channel chosen in the
  // channel pop-up, and a typed whisper target (true: taken).
  std::function<bool(std::int32_t channel)> battlegroundChannel;
  std::function<bool(std::string_view name)> battlegroundTalker;
};
ControlFormHooks& ControlFormServices();

// Every word of the word filter's list cut from the text where its upper-case copy holds it (up
// to 101 times a word); an upper-case copy of another length cuts nothing.
Bytes CutListedWords(std::string_view text, std::string_view upper);
// Upper case of the single-byte characters only, so positions keep matching the text.
Bytes ChatUpperCase(std::string_view text);

// Texts of the bar, kept apart so they can be checked alone.
std::string ControlPositionText(std::int32_t x, std::int32_t y);
Bytes ControlDateText(const ControlBarDate& date);
// The filled width of a gauge W wide.
std::int32_t GaugeFill(std::int64_t value, std::int64_t maximum, std::int32_t width);

class Tqe_ControlForm : public Tqe_Form {
 public:
  Tqe_ControlForm();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void OpenChannelPop();
  void ToggleExpand();
  // The second-log toggle and the bird toggle by the second log's state (and existence).
  void PlaceLogToggles();
  void ToggleShortcutRows();
  void CycleNoteForm2();
  void ToggleBirdPicture();
  Bytes StatusText() const;
  bool HasStatus() const;
  bool IsEventFourMap() const;
  // The own map lies in the town of the running event's kind (1 the 3300 maps, 2 the 1300
  // maps, 3 the 2800 maps, 4 the 8100 maps).
  bool IsInEventTown() const;
  // The event NPCs of a kind (1: NPC 41231, at most 4; 2: NPCs 41073 and 41074, at most 5)
  // trade their places in a random order.
  void ShuffleNpcPositions(int kind);
  void DrawEventTexts();
  // The texts DrawEventTexts draws for the running battle, in order; timed texts that ran out
  // are cleared on the way.
  std::vector<ControlBarText> EventTexts();
  void EventTextsOfKind14(const ControlBarBattle& battle, std::vector<ControlBarText>& out);
  // The battle an event NPC of kind 60028..60063 starts when the own side is the one the kind
  // fights for; `b` and `d` are the NPC's two position values, `c` its battle mode (0 or 5).
  void StartEventNpcBattle(std::uint16_t kind, std::int32_t b, std::int32_t c, std::int32_t d);

  // Chat.
  void SendChat();
  void HistoryBack();
  void HistoryForward();
  Bytes CensorText(std::string_view text, std::string_view upper) const;
  void SelectChannel(std::uint8_t index);
  void SetChannel(std::uint8_t index);
  void SetTalkTargetByName(bool accepted, std::string_view name);
  void SetTalkTarget(std::int32_t playerId);
  std::uint8_t Channel() const { return ChannelButton->ChannelIndex; }

  // Hot-key pages 1..50.
  void SaveShortcutPage();
  void LoadShortcutPage();
  void PreviousShortcutPage();
  void NextShortcutPage();
  void FirstShortcutPage();
  void LastShortcutPage();
  std::uint16_t ShortcutPage() const;
  // The first (mode 1) or last (mode 2) page holding an entry with an id; 1 when none and for
  // any other mode.
  std::uint16_t FindUsedShortcutPage(int mode) const;
  // The double click on hot-key cell `slot`: asks how many references of its item to take off
  // the hot-key pages (nothing on the arena maps or over the fish-fight menus), answered by
  // ReturnHotKeyItems, which cuts the number to the most the hot keys hold.
  void AskHotKeyItems(int slot);
  void ReturnHotKeyItems(bool ok, std::int32_t number);
  std::uint16_t HotKeyItemId = 0;
  std::int32_t HotKeyItemMost = 0;
  void DropHotKeyCell(Tqe_Image& dragged, Tqe_GrBasic* target);
  // Ctrl with PageUp, PageDown and the arrows turn the pages; true when the key was one of them.
  bool PageKey(std::uint16_t key, ShiftState shift);

  // Quick pages.
  void PreviousQuickPage();
  void NextQuickPage();
  void AddQuickCommand(std::int16_t menuNumber);
  void QuickButtonClicked(std::int32_t menuNumber);
  void DropQuickButton(Tqe_TagButton& dragged, Tqe_GrBasic* target);
  // The buttons of the current quick page from the settings.
  void LoadQuickButtons();
  // Shows the given page's commands on the quick buttons.
  void SetQuickButtons(const QuickBarPage& commands);

  Tqe_Button* ChannelPopButton = nullptr;
  Tqe_Button* QuickUpButton = nullptr;
  Tqe_Button* QuickDownButton = nullptr;
  Tqe_Button* ShortcutPrevButton = nullptr;
  Tqe_Button* ShortcutNextButton = nullptr;
  Tqe_Button* ExpandButton = nullptr;
  Tqe_Button* RowsButton = nullptr;
  Tqe_Button* NoteForm2Button = nullptr;
  Tqe_Button* BirdToggleButton = nullptr;
  Tqe_Editor* ChatInput = nullptr;
  Tqe_BirdButton* Bird = nullptr;
  Tqe_DlgButton* ChannelButton = nullptr;
  std::array<Tqe_TagButton*, 8> QuickButtons{};
  std::array<Tqe_ShortCutImage*, 8> HotKeyCells{};

  std::uint32_t LastChatTick = 0;
  std::int32_t HistoryIndex = 0;
  std::array<Bytes, kChatHistorySize> History{};
  std::uint8_t SmallPanel = 0;
  std::uint8_t RowsHidden = 0;
  std::uint8_t SecondLogState = 0;
  std::int32_t WhisperTarget = 0;
  bool NumbersShown = false;
  // The rented stall as the server reports it (message 189): the money box, the two terms in
  // seconds with the frame ticks they were reported at, the two states and whether the own rented
  // stall is set out.
  std::uint32_t RentMoney = 0;
  std::uint32_t RentTerm1 = 0;
  std::uint32_t RentTerm1Start = 0;
  std::uint32_t RentTerm2 = 0;
  std::uint32_t RentTerm2Start = 0;
  std::uint8_t RentState1 = 0;
  std::uint8_t RentState2 = 0;
  std::uint32_t RentState1Tick = 0;
  std::uint8_t OwnStallOpen = 0;
  // The bar's three martial-art slots (slot n at n - 1); art id 0 is a free slot.
  struct BarArtSlot {
    std::int32_t ArtId = 0;
    std::uint16_t Value = 0;
    std::int32_t Value2 = 0;
    Bytes Name;
  };
  std::array<BarArtSlot, 3> BarArts{};
  // How many martial arts the own character may hold (message 50 sub-code 70 sets it).
  std::uint16_t ArtCapacity = 16;
  // The settings block message 50 sub-code 93 sends whole.
  std::array<std::uint8_t, 80> SettingsBlock{};
  // The travel or recall item whose destination prompt or list is open.
  std::uint16_t TravelItemId = 0;
  Bytes PlaceName;
  // The two battle options: reinforcement (1 = reinforce) and action state (1 = active); message
  // 169 sub-code 111 sets them, the small confirmation dialog changes them.
  std::uint8_t ReinforceFlag = 0;
  std::uint8_t ActiveFlag = 0;
  // Event counter of message 169.
  std::uint8_t EventShown = 0;
  std::uint8_t EventKind = 0;
  // The own side (1 or 2) in the town event.
  std::uint8_t EventSide = 0;
  // The request an event NPC of the fourth town event left (0x31 0xBA, its id and home point),
  // which NPC service 223 sends as it stands; empty until one was clicked.
  Bytes StoredRequest;
  std::uint16_t EventRemaining = 0;
  std::uint8_t EventActive = 0;
  std::uint8_t EventPhase = 0;
  // The seven-stage event's stage (1..7) and its marks 1..22 (mark n at n - 1).
  std::uint8_t StageKind = 0;
  std::array<std::uint8_t, 22> EventMarks{};
  // The counters 1..24 of the counter NPCs of map 2885 (counter n at n - 1) and the map the
  // wandering event NPC stands on (0 none).
  std::array<std::uint16_t, 24> EventCounters{};
  std::int32_t WanderingNpcMap = 0;
  // The two countdowns of the timer item: start tick, seconds, frozen.
  struct ItemCountdown {
    std::uint32_t start = 0;
    std::int32_t seconds = 0;
    bool frozen = false;
  };
  std::array<ItemCountdown, 2> Countdowns{};
  // The wound record of the wound items: wound, its maximum, attribute value, status index.
  struct WoundRecord {
    std::int32_t wound = 0;
    std::int32_t maximum = 0;
    std::int32_t attribute = 0;
    std::int32_t status = 0;
  };
  WoundRecord Wound;
  // The battle events' state that message 169 keeps here.
  ControlBarEventState EventState;

 private:
  void DrawStatusPanel();
  void DrawGauge(int gauge, std::int32_t x, std::int32_t y, bool small) const;
  void DrawGaugeLabel(int gauge, std::int32_t x, std::int32_t y) const;
  void DrawHoverTexts(std::int32_t mx, std::int32_t my);
  void PlaceRows();
  void TurnShortcutPage(std::uint16_t page);
  // The channel step of SendChat; false for a stop.
  bool ChannelStep(const Bytes& text, const Bytes& upper);
  bool NormalChannel(std::uint8_t channel, const Bytes& text, const Bytes& censored);
  bool CrossServerChannel(std::uint8_t channel, const Bytes& text, const Bytes& censored);
  bool RoomChannel(std::uint8_t channel, const Bytes& text, const Bytes& censored);
  void SendNearby(const Bytes& censored, const Bytes& text, const Bytes& line);
  bool WhisperChannel(const Bytes& text, const Bytes& censored, bool room);
  bool RepeatRuleAllows(const Bytes& text);
  void Echo(std::string_view tag, const Bytes& text, int kind, int linkFlag);
  std::optional<ControlBarOwn> own_;
};

// The one control bar of the world stage.
Tqe_ControlForm* ControlForm();
Tqe_ControlForm& CreateControlForm();
void DestroyControlForm();

// The world stage's channel pop-up, whisper-partner pop-up and whisper-target window.
Tqe_ChannelPop* ChannelPopWindow();
Tqe_TalkerPop* TalkerPopWindow();
Tqe_SelectTalkerForm* SelectTalkerForm();

// Registers the bar with the world stage's shown windows and fills the hooks of the stage
// controller and the settings that name the bar.
void ConnectControlForm();

}  // namespace xv
