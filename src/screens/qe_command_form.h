// Tqe_CommandForm: the command menu: six tabs of command cells, the one entry that runs a command
// by its menu number after the general checks, the target picks and prompt answers of the
// commands, and the state that handlers, item rules and other windows keep on it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/byte_string.h"
#include "screens/command_restrictions.h"
#include "ui/qe_form.h"

namespace xv {

struct HotKeyRecord;
class Tqe_TabButton;
class Tqe_ScrollBar;
class Tqe_CloseButton;
class Tqe_CommandButton;
class Tqe_CommandForm;

// The features that leave a value in the pending values; a reader names its own and gets
// nothing when another feature wrote last.
enum class PendingFeature : std::uint8_t {
  None, ListKind, PendingPartner, ItemId, Threaten, OrgBid, SceneEffect, Windows, Other,
  Shipyard, GameRoom, Campfire,
  // The sect's list and name requests: 1..4 (warn, cancel, title, successor), 111, 112.
  SectRequest,
  // The refuse list's entry whose removal awaits the server's answer.
  RefuseList,
};

// The own character's values that the self-made art sets require.
struct SelfMadeArtStanding {
  std::int64_t combatExperience = 0;
  std::int64_t innerForceLevel = 0;
  std::int64_t fame = 0;
  std::int64_t jianghuExperience = 0;
  std::int64_t comprehension = 0;
  std::int64_t learningPoints = 0;
};

// A known (on-line) player as the sect lists need him.
struct SectMember {
  std::int64_t id = 0;
  int sect = 0;
};

// What the menu reads of the world and the windows above it; an empty port answers with the
// default beside it.
struct CommandMenuPorts {
  std::function<CommandCheckState()> checkState;                  // default state
  std::function<bool()> debugSwitch;                              // false
  std::function<bool()> simplified;                               // false
  std::function<std::int64_t()> ownCharacterId;                   // 0
  // Chat channel selectors above the screens: the ship control window while visible, the
  // stock window while it exists.
  std::function<bool()> shipWindowVisible;
  std::function<std::uint8_t()> shipChannel;
  std::function<void(std::uint8_t)> shipSelectChannel;
  std::function<void(std::uint8_t)> shipSetChannel;
  std::function<bool()> stockWindowExists;
  std::function<void(std::uint8_t)> stockSelectChannel;
  std::function<bool(int channel)> channelCycles;                 // false
  // The lists of tab 1: the stop-listen window on a page, the channel-key window, a service list.
  std::function<void(int page)> openStopListen;
  std::function<void()> openChannelHotKey;
  std::function<void(int kind, int code)> buildServerList;
  // The emote pick: the character id under the mouse (0: none), the ids on the screen, the
  // own man's emote.
  std::function<std::int64_t()> characterUnderMouse;
  std::function<std::vector<std::uint32_t>()> visibleManIds;
  std::function<void(int action, std::int64_t target)> playEmote;
  // The team answer: the own man rides, the inviter is flagged unavailable in the character
  // table, and the learn-martial-arts window is closed with the scene's current effect.
  std::function<bool()> ownRiding;
  // How many of an item the own character's main item list holds (0).
  std::function<int(std::uint16_t itemId)> ownMainListCount;
  std::function<bool(std::int64_t id)> characterUnavailable;
  std::function<void()> closeStudyWindow;
  // The self-made art builder closed when it is open.
  std::function<void()> closeSelfMadeArtBuilder;
  // The answers' reads and steps: a known player by id, a character's profession code in the
  // character table (-1: none), the own man's pose cleared.
  std::function<bool(std::int64_t id)> isKnownPlayer;
  std::function<int(std::int64_t id)> characterProfession;
  std::function<void()> clearOwnPose;
  std::function<SelfMadeArtStanding()> ownStanding;               // all 0
  // The sect lists: a known player by exact name, the own sect and master.
  std::function<std::optional<SectMember>(std::string_view name)> knownPlayerNamed;
  std::function<int()> ownSect;                                   // 0
  std::function<std::int64_t()> ownMasterId;                      // none
  // Runs an event of the scene's event pack with the scene's first effect NPC.
  std::function<void(int event)> runSceneEvent;
  // The fireworks: the own man's map position, the ids of the men whose positions lie in a map
  // rectangle, the sky show of a kind 1..3 started, a ground firework of a kind and style at the
  // mouse (the map point under the mouse back), a character firework's text launched at a map
  // point (its style, 0 when the ten slots are busy), and the menu's random draws (0..bound-1).
  std::function<std::pair<std::int32_t, std::int32_t>()> ownPosition;
  std::function<std::vector<std::uint32_t>(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)>
      manIdsIn;
  std::function<void(int skyKind)> startSkyFirework;
  std::function<std::pair<std::int32_t, std::int32_t>(int kind, int style)> startGroundFirework;
  std::function<std::int32_t(std::int32_t x, std::int32_t y, std::string_view text)> launchCharacterFirework;
  std::function<int(int bound)> random;
  // The divorce and the ring question: the own character's spouse name, a character's map
  // position by id (none when he is not on the map) and the item of the own ring slot.
  std::function<Bytes()> ownSpouseName;
  std::function<std::optional<std::pair<std::int32_t, std::int32_t>>(std::int64_t id)> manPosition;
  std::function<std::uint16_t()> ownRingItem;
  // The wish text's answer empties the own character's hot-key slot the wish card came from.
  std::function<void(int slot)> clearOwnHotKeySlot;
  // The text firework's cancel gives the item back to the hot-key slot it came from.
  std::function<void(int slot, const HotKeyRecord& record)> putOwnHotKeySlot;
  // The merge answer: the name of the organisation the own player entry belongs to (empty none).
  std::function<Bytes()> ownOrgName;
  // The housing controller's own-plot request flag: the house list that the tax command or the
  // tax item asked for is shown when it arrives.
  std::function<void()> wantTaxList;
};
CommandMenuPorts& CommandMenuPortSet();

// The rule explanation pages and the three rule-explained entries' actions (index 1..3), filled
// by their features; an unset action logs once.
struct RuleEntryPorts {
  std::function<bool()> openRulePages;  // false: no pages to show
  std::array<std::function<void()>, 4> actions;
};
RuleEntryPorts& RuleEntryPortSet();

// The actions of commands by command number; a later feature registers its rows.
using CommandAction = std::function<void(Tqe_CommandForm& form)>;
void RegisterCommandAction(std::int32_t command, CommandAction action);
const CommandAction* FindCommandAction(std::int32_t command);

// A cursor kind the commands arm and the animated cursor file some of them load first.
struct CommandCursorKind {
  std::int32_t kind;
  std::string_view cursorFile;  // empty: the standard shape
};
std::optional<CommandCursorKind> CommandCursorOf(std::int32_t kind);
// A command's target pick takes its cursor kind: the kind's animated cursor file, when it has
// one, is loaded into the cursor's slot of that number first.
void ArmCommandCursor(std::int32_t kind);
// The cursor is in the command mode while it holds one of the target-pick kinds above.
bool CommandCursorActive();

class Tqe_CommandForm : public Tqe_Form {
 public:
  Tqe_CommandForm();
  ~Tqe_CommandForm() override;

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // The picture of cell `index` of tab 1..6; -1 outside the tab's cells or without a picture.
  static std::int32_t CommandPicture(int tab, int index);
  // The cell's name (its hint); empty outside the tab's cells.
  static Bytes CommandName(int tab, int index);
  static std::int32_t DragNumber(int tab, int index);
  static bool IsPrintableText(std::string_view text);

  // Runs one command by its menu number.
  void RunCommand(std::int32_t number);
  void CommandClicked(std::int32_t column, std::int32_t row);
  void TabClicked();
  void ScrollChanged();
  void CommandDropped(Tqe_CommandButton& cell, Tqe_GrBasic* target);
  // The cell's menu number, picture and name at a column and row of the selected tab.
  std::int32_t CellIndex(std::int32_t column, std::int32_t row) const;

  // Tab 4's pick: the emote towards the clicked character.
  void OnEmoteTarget();

  // Yes joins the inviter's party (answer 1), no refuses (answer 0); riding refuses.
  void AnswerTeamRequest(bool ok, std::int32_t inviterId);
  // Yes takes the challenge (1), no declines (2).
  void AnswerDuelRequest(bool ok, std::int32_t challengerId);
  // The other answers to the server's requests, the NPC dialogs' and the item uses' questions.
  // Organisation requests of kinds 1..4: yes 1, no 2, with the remembered request text.
  void OnDiplomacyAnswer(bool ok, int kind);
  // The free-PK warning: no leaves the game.
  void OnMustAccept(bool ok);
  void OnDivorceAnswer(bool ok, std::int32_t requesterId);
  // Yes on map 4345 runs the scene's event 17.
  void OnDieForLoveAnswer(bool ok);
  void AnswerPairPracticeRequest(bool ok, std::int32_t requesterId);
  // The sect merge invitation's question: yes 1, no 2.
  void AnswerSectMerge(bool ok);
  // The duel invitation's waiting window cancelled (or run out) by its tag: 0 withdraws the own
  // invitation, 1 the party's, 2 the contest card's (a refusal of the card duel).
  void CancelDuelInvitation(bool ok, std::int32_t tag);
  // "… 要拜你为师": yes 1, no (cancel) 2, with the requester's id.
  void AnswerApprenticeRequest(bool ok, std::int32_t requesterId);
  // Yes sends the divorce to the spouse, found on line by name.
  void OnDivorceConfirmed(bool ok);
  void OnDivorceConfirmedAlone(bool ok);
  void OnBuyBlastShipConfirmed(bool ok);
  // The remembered item's id, value and sub-value.
  void OnDollCartConfirmed(bool ok);
  // Picks on another character who is a known player; a merchant cannot be proposed to.
  void OnProposalTarget();
  void OnPartnerTarget();
  // The ring question's pick: another character closer than 110 while the own ring slot holds
  // no summoning ring; the question goes out for the summoning ring the cursor carries. The
  // cursor's action ends in every case.
  void OnRingQuestionTarget();
  // The sect lists: a member of the own sect on line is kept and asked for his title (at most 8)
  // or for the hand-over's confirmation; a warning goes out for a name not on line too, not to
  // oneself or the own master. Names are cut to 16 bytes.
  void OnSectTitleMember(bool ok, std::string_view name);
  void OnSectWarnMember(bool ok, std::string_view name);
  void OnSectHandOverMember(bool ok, std::string_view name);
  // The sect lists' sends: the title for the kept member (the prompt's limit back to 16 first),
  // the expelled name cut to 16 bytes, the hand-over to the kept member.
  void OnSectTitleText(bool ok, std::string_view text);
  void OnSectExpelName(bool ok, std::string_view name);
  void OnSectHandOverConfirmed(bool ok);
  void OnFactionQuestionAnswered();
  // The rule explanation pages before one of the three rule-explained entries (1 take an
  // apprentice, 2 become an apprentice, 3 the sect window): the entry remembered, the pages
  // opened; without pages the entry is carried out at once.
  void OpenRulePages(std::uint8_t entry);
  // The pages' final answer confirmed: the remembered entry's action; other values do nothing.
  void ContinueAfterRules();
  // The own man's pose cleared, the server told, the cursor's action ended.
  void EndCursorMode();
  void EndAffectionMode();
  void ResetCursorAction();
  // The server confirmed the character's deletion: the connection and the client close.
  void OnRoleDeletedClosed();
  // A firework item (37006..37015) used: the sky show (37013..37015) from the own position, a
  // character firework (37012) with the menu's firework text, or a ground firework at the mouse;
  // the men within 500 x 400 of the own man are told. Other ids do nothing.
  void UseFireworkItem(std::uint16_t itemId, std::uint16_t itemValue, std::uint8_t itemByte);
  // The wish card's prompt answered: a text with more than blanks (its first 32 bytes) becomes
  // the wish text, the card's hot-key slot is emptied and the cursor becomes the wish cursor
  // (kind 58), armed; the wish goes out when that cursor clicks the wish tree. Cancel and a
  // written wish give the prompt its 16-byte limit back.
  void OnWishTextAnswer(bool ok, std::string_view text);
  // The self-challenge question of the self-made art builder (its tag the type code 0..4 or
  // 11): yes keeps the challenge's art set, tells the server (0x96/13 with the type) and starts
  // the fight against the own character; no cancels the creation (0x96/10) and closes the
  // builder.
  void OnSelfChallengeAnswer(bool ok, std::int32_t typeCode);
  // The disband command's password prompt: ok sends the password as typed (0x4F 2), which then
  // leaves no copy in the prompt.
  void OnDisbandPasswordAnswer(bool ok, std::string_view password);
  // The name input window's organisation name: the own organisation is refused, another one
  // is asked to merge (0x4F 4).
  void OnMergeNameAnswer(bool ok, std::string_view name);
  // The text firework's prompt: a text launches the firework with it; a cancel from the hot-key
  // bar puts the firework back on its slot.
  void OnFireworkTextAnswer(bool ok, std::string_view text);

  // The maps of the jails (state-free).
  static bool IsJailMap(std::int32_t mapId);
  // 11..15 for the item table's weapon kinds 1..5, else 0.
  static std::uint16_t WeaponClass(std::uint16_t itemId);
  // The own character's main item list holds a wedding invitation.
  static bool HasWeddingInvitation();
  // The first requirement of self-made art set 1..3 the own character misses (1 combat
  // experience, 2 basic inner force, 3 fame, 4 jianghu experience, 5 comprehension, 6 learning
  // points); 0 when all are met or the set is not 1..3.
  static int SelfMadeArtShortfall(int set);
  // The first item-table index from 0 whose name is exactly `name`; -1 when none.
  static std::int32_t FindItemByName(std::string_view name);

  // The pending values through their one setter; a reader of another feature's value gets none.
  void SetPendingValue(PendingFeature feature, std::int32_t value);
  void SetPendingValue2(PendingFeature feature, std::int32_t value);
  std::optional<std::int32_t> PendingValueOf(PendingFeature feature) const;
  std::optional<std::int32_t> PendingValue2Of(PendingFeature feature) const;

  // --- state, in its declared order ---
  std::int32_t SelectedTab() const { return Id; }
  std::uint8_t EmoteAction = 0;
  std::int32_t ClickCountdown = 0;
  std::uint32_t HelpTime = 0;
  std::uint32_t OrgRequestTime = 0;
  std::int32_t PendingCommand = 0;
  // Also the item row the item windows remember for a question's answer.
  std::int32_t ManIndex = 0;
  std::int32_t SectMemberId = 0;
  std::uint8_t GuardFlag = 1;
  Bytes FireworkText;
  // The tips of "dat\tip.dat", read by the first LoadTips that finds any; the records' count.
  std::size_t LoadTips();
  std::vector<Bytes> TipRecords;
  std::uint8_t OrgRequestFlag = 0;
  std::uint8_t AlreadyBooked = 0;
  // Set by the tax item's use, so that the house list it opens pays the tax with that item;
  // every close of the list clears it.
  std::uint8_t TaxFlag = 0;
  std::uint8_t RememberedSubValue = 0;
  std::uint8_t ArtCreationKind = 0;
  // The self-made art set (1..3) the builder makes, set when the server lets a new set begin.
  std::uint8_t SelfMadeSetNumber = 0;
  // The level of the weapon type the builder's second step accepted.
  std::uint16_t SelfMadeTypeLevel = 0;
  // The own self-made art whose lights the server's permission lets change.
  std::uint16_t SelfMadeArtToChange = 0;
  // The art set the self-challenge stands for (11..15, 18 by the weapon type), 0 none.
  std::uint8_t SelfChallengeSet = 0;
  // Set while the builder's invitation of a combined-art partner waits; a refused creation asks
  // for a partner again.
  std::uint8_t ArtInvitationPending = 0;
  // The server let the sea-zone building go on.
  std::uint8_t SeaBuildingFlag = 0;
  // 0 single duel, 1 team duel, 2 a challenge with a duel card.
  std::uint8_t DuelKind = 0;
  std::uint8_t ServiceListByte = 0;
  std::uint8_t SectManagementFlag = 1;
  // The page the sect window showed last (1 head, 2 seniors, 3 members).
  std::uint8_t SectPage = 1;
  std::uint8_t MentorMode = 0;
  // The name whose addition to the refuse list awaits the server's answer.
  Bytes RefuseListName;
  std::uint8_t BattleDisplay = 0;
  std::uint16_t RememberedItemId = 0;
  // The sect enemy picked for capture: his place in the character table, for the capture battle.
  std::int32_t CaptureTargetIndex = -1;
  std::int16_t RememberedItemValue = 0;
  std::uint16_t BuildingValue = 0;
  // The own character's figure change as the server last told it, and (below) its flag.
  std::uint16_t OwnFigureCode = 0;
  std::uint16_t StepInterval = 250;
  // The art ids chosen for the three kinds of automatic study (the three-turn choice window and
  // the server's study message write them; the self-practice window marks them).
  std::array<std::uint16_t, 3> ThreeTurnValues{};
  std::uint32_t StudyTime = 0;
  std::uint32_t PointSpendingStart = 0;
  // When the automatic study of those arts was last chosen (0: none chosen).
  std::int32_t ThreeTurnValue = 0;
  std::int32_t PendingValue = 0;
  std::int32_t PendingValue2 = 0;
  // The last item that came back cooked from the barbecue (its notice is shown once).
  std::uint16_t LastItemId = 0;
  std::int32_t ItemWindowValue = 0;
  std::int32_t HallValue = 0;
  std::int32_t WatchedCharacterId = 0;
  std::int32_t StudyValue = 0;
  // The own guns, numbered from 1 by CurrentGun (0 none). A gun's value packs the shots left
  // (bits 2..7) and the shots already loaded (bits 10..15).
  // The sub-value is the gun's slot; the loading window shows the name and attack-range texts.
  struct CommandGun {
    std::uint16_t ItemId = 0, Value = 0;
    std::uint8_t SubValue = 0, Capacity = 0, ShotsLeft = 0, FreeRoom = 0;
    Bytes Name, RangeText;
  };
  std::vector<CommandGun> Guns;
  std::int32_t CurrentGun = 0;
  double DeletionDate = 0;
  std::uint8_t HallRequestSent = 0;
  std::uint8_t OwnFigureFlag = 0;
  std::uint8_t MentorListFlag1 = 0;
  std::uint8_t QuickSpending = 0;
  std::uint8_t MentorListFlag2 = 0;
  std::uint8_t StudyFlag = 0;
  std::uint8_t ApprenticeRequest = 0;
  // What the master's apprentice list does with the chosen apprentice (1 expel, 2 warning
  // letter, 3 cancel the warning).
  std::uint8_t ApprenticeAction = 0;
  std::uint8_t ServiceFlag = 0;
  std::uint8_t CustomerService = 0;
  std::uint8_t ItemWindowFlag = 0;
  // Set while the bag item's jigsaw runs: its end is quiet (no outcome applied).
  std::uint8_t ItemGameActive = 0;
  std::uint8_t SceneFlag = 0;
  std::uint8_t SeaFlag = 0;
  std::uint8_t FortWarBlock = 0;
  std::uint8_t SecondWork = 0;
  // The six single event NPCs' switches that the event message sets.
  std::array<std::uint8_t, 6> EventSwitches{};
  // The battle mode (0 peace, 1 service, 2 all) the event message sets.
  std::uint8_t BattleMode = 0;
  Bytes EvaluationTarget;
  Bytes OrgRequestText;
  Bytes SeaZoneData;
  // The wish written for the wish tree, sent when the wish cursor clicks the tree.
  Bytes WishText;
  // Set while the own character learns from another player: the catalogue's learning rules
  // are then the teacher's business.
  bool LearnFromMasterMode = false;
  // The player last picked to learn from (0 none): the master the study window's requests name,
  // since the window itself knows only an NPC teacher.
  std::int32_t CurrentMasterId = 0;
  // The own master was greeted with a bow this session.
  bool MasterGreeted = false;
  // Set while the player looks up a master (the master inquiry), and while a master's offer
  // (185/17) is shown; the offer window clears both when it closes.
  bool OfferViewMode = false;
  bool OfferMode = false;
  // The stopwatch of quick point-spending and of the proficiency pills: the frame tick their pill
  // was taken.
  std::uint32_t SpendingStopwatch = 0;
  // The frame tick from which the study window sends its pending request (message 184/171), 0
  // none; the window clears it when it sends.
  std::uint32_t StudyStartTick = 0;

  // Per tab 1..6 (index 0 unused): first visible row and highest first row.
  std::array<std::int32_t, 7> FirstRow{};
  std::array<std::int32_t, 7> HighestFirstRow{};
  std::array<Tqe_TabButton*, 6> TabButtons{};
  std::array<Tqe_CommandButton*, 32> Cells{};
  Tqe_ScrollBar* ScrollBar = nullptr;
  Tqe_CloseButton* CloseButton = nullptr;

 private:
  // The named player on line and of the own sect becomes the kept sect member; else a notice.
  bool KeepSectMember(std::string_view name);

  PendingFeature pendingOwner_ = PendingFeature::None;
  PendingFeature pendingOwner2_ = PendingFeature::None;
};

inline std::int32_t CommandPicture(int tab, int index) { return Tqe_CommandForm::CommandPicture(tab, index); }
inline Bytes CommandName(int tab, int index) { return Tqe_CommandForm::CommandName(tab, index); }

// The one command menu, made on first use.
Tqe_CommandForm& CommandForm();
Tqe_CommandForm* CommandFormIfMade();
void DestroyCommandForm();
// The world stage makes the menu with its hidden windows (start-up).
void ConnectCommandForm();

}  // namespace xv
