// Tqe_StageCtrl: the single top-level controller: the current stage, the seven input slots, the
// server address and login in use, the per-frame tick that hands every received server message
// to the handler registered for its code, and the session's close.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "client/cross_server_tables.h"
#include "client/family_state.h"
#include "client/resume_activity.h"
#include "client/secret_text.h"
#include "client/server_message_table.h"
#include "core/byte_string.h"
#include "platform/display.h"
#include "platform/input.h"

namespace xv {

class StageInputWorld;
class Tqe_Commute;
class Tqe_DragButton;
class Tqe_MsgSender;
class Tqe_PlainPic;
class Tqe_StageCtrl;

enum StageKind : std::uint8_t {
  kStageIntro = 0,
  kStageLogin = 1,
  kStageNewRole = 2,
  kStageWorld = 3,
  kStageExit = 4,
};

// The seven input slots, in the main window's order of use. The window manager binds them; an
// empty slot drops its events.
struct InputSlots {
  std::function<void(std::uint16_t& key, platform::ShiftState shift)> keyDown;
  std::function<void(platform::MouseButton button, platform::ShiftState shift, int x, int y)> mouseDown;
  std::function<void(platform::MouseButton button, platform::ShiftState shift, int x, int y)> mouseUp;
  std::function<void(platform::ShiftState shift, int x, int y)> mouseMove;
  std::function<void(std::uint16_t& key, platform::ShiftState shift)> keyUp;
  std::function<void(char& ch)> character;
  std::function<void()> doubleClick;
};

// What the controller asks of the main window and the layers above it; all may stay empty.
struct StageCtrlHooks {
  // The main window's Destroying flag: a close request does nothing while it is set.
  std::function<bool()> destroying;
  // Ends the message loop (the main window's close).
  std::function<void()> closeMainWindow;
  // The main window's TransferTicket.
  std::function<std::uint32_t()> transferTicket;
  // The launcher's "-account" text, which the login message uses as the prefix of numeric
  // accounts.
  std::function<Bytes()> launcherAccount;
  // The window manager's show, hide and free queue pass.
  std::function<void()> processWindowQueues;
};

// The speaking flags of the chat, set at every DirectDraw initialisation (before the
// controller exists) and changed by the server's mute message.
extern bool ChatMaySpeak;
extern bool ChatPublicChannelOn;

class Tqe_StageCtrl {
 public:
  // Creates the connection and enters the first stage (intro).
  explicit Tqe_StageCtrl(StageCtrlHooks hooks = {});
  ~Tqe_StageCtrl();
  Tqe_StageCtrl(const Tqe_StageCtrl&) = delete;
  Tqe_StageCtrl& operator=(const Tqe_StageCtrl&) = delete;

  Tqe_Commute& Commute() { return *commute_; }
  // The message builder: exists from the login stage on.
  Tqe_MsgSender* MsgSender() { return msgSender_.get(); }

  std::uint8_t Stage() const { return stage_; }
  // Makes the stage current without building it (start-up and tests): entering the login
  // stage creates the message builder, leaving the world stage frees it. The stage machine
  // proper is EnterNextStage and LeaveStage.
  void EnterStage(std::uint8_t stage);

  // Per frame: sets Ready, hands every received record in arrival order to its handler (a
  // failing handler is logged with its code and a hex dump of the body, and the next record
  // follows), flushes the send queues and output buffer, runs the window queues.
  void Tick();
  void DispatchServerMessage(std::uint8_t code, std::string_view body);
  // How one received record ended: handled (or dropped by the dispatch table), refused by its
  // handler with one of the game's errors, or failed with anything else, which is a fault of
  // the handler rather than of the record.
  enum class RecordOutcome : std::uint8_t { Handled, Refused, Faulted };
  // One received record as the frame tick hands it over: a failure is logged with the code and
  // a hex dump of the body, and ends only this record.
  RecordOutcome HandleReceivedRecord(std::uint8_t code, std::string_view body);
  void DrawStage(platform::BackSurface& back);
  // Whether DrawStage writes every pixel of `back` (the world's present over a surface of its
  // size), so that the frame need not clear it first.
  bool DrawCoversBack(const platform::BackSurface& back) const;

  // The stage's surface-bound objects, rebuilt at every surface initialisation.
  void LoadBackground();
  void FreeBackground();
  void CreateItemPictureCache();
  void FreeItemPictureCache();

  // Stores account and password, connects the active socket to ServerHost:ServerPort and, once
  // connected, queues the login message; marks a connect pending with the frame clock.
  void ConnectAndLogin(std::string_view account, const SecretText& password);
  // The connect event: both send queues cleared, connected, the login message queued.
  void SendLogin();
  // A close during a server transfer only marks the transfer pending; any other close ends the
  // session with the lost-connection box.
  void OnConnectionClosed();
  // Disconnects, keeps the remembered login only when an activity can be resumed (else wipes
  // it and the credentials) and closes the main window (not while it is being destroyed).
  void CloseSession();

  bool Ready = false;
  InputSlots Slots;
  // The automatic reconnection switch (set from option byte 80 at world entry).
  std::uint8_t AutoReconnect = 0;
  // The remembered automatic-reconnection password (scrambled; empty when none).
  Bytes SavedPassword;
  Bytes ServerHost;
  std::uint16_t ServerPort = 0;
  Bytes Account;
  bool ConnectPending = false;
  std::uint32_t ConnectStartedAt = 0;

  // ---- Stages: entering and leaving them, their windows and pictures, the session's end
  // (qe_stage_machine.cpp; the windows of the layers above are their StagePart registrations) ----
  // stage := next stage, and the stage's next one set and the stage built.
  void EnterNextStage();
  // Tears the current stage down (each step guarded), then enters the next stage.
  void LeaveStage();
  void RebuildBackground();
  void QuitWithoutMessage();
  void QuitFromLogin() { QuitWithoutMessage(); }
  // Overwrites and empties the password, the new password and the account.
  void WipeCredentials();
  // The money buttons' places from, and to, "prlfile\MoneyBtn<id>.prl".
  void RestoreMoneyButtons();
  void SaveMoneyButtons();
  void ToggleVehicleView();
  void GetOffCart();
  // The seven input slots, bound to the window manager's input operations.
  void BindInputSlots();
  const Tqe_PlainPic* Background() const { return background_.get(); }
  const Tqe_PlainPic* SecondIntroPicture() const { return secondIntro_.get(); }
  Tqe_DragButton* MoneyButton(int i) const { return i >= 0 && i < 2 ? moneyButtons_[static_cast<std::size_t>(i)].get() : nullptr; }

  std::uint8_t NextStage = kStageIntro;
  // Set by Alt+F4: the session's close then wipes the remembered login in every case.
  bool CloseRequest = false;
  // While a server hand-over runs, the window manager ignores presses and keys.
  bool HandOverInProgress = false;
  bool InContest = false;
  // The fighters the server places on a zone battle's grid before it starts (an id of 0 is an
  // empty entry); the zone battle's preparation copies them onto its grid.
  struct ZoneFighterPlacement {
    std::int32_t Id = 0;
    std::uint16_t Col = 0, Row = 0;
  };
  static constexpr std::size_t kZoneFighterPlacements = 12;
  std::array<ZoneFighterPlacement, kZoneFighterPlacements> ZoneFighterPlacements{};
  // Set by the server while items may not be dropped (item drops stop silently).
  bool NoDrop = false;
  // The holders of the three gate statues of map 2800 as the server sends them: records of 45
  // bytes with the holder's name (a counted text at 8), the holding kind at 28 (0 none, 1 or 2)
  // and the text shown under the statue (a counted text at 29).
  static constexpr std::size_t kTitleHolderBytes = 45;
  std::array<std::array<std::uint8_t, kTitleHolderBytes>, 3> TitleHolders{};
  // The matchmaker's confession board as the server last sent it, records kept as received:
  // the confessions (563 bytes each, at most 100) and the cheers (28 bytes each, at most 1000,
  // the last received first).
  static constexpr std::size_t kConfessionBytes = 563, kConfessionRoom = 100, kCheerBytes = 28, kCheerRoom = 1000;
  std::vector<Bytes> ConfessionList, CheerList;
  std::uint32_t WorldEntryTime = 0;
  // The remembered-login block's account (nothing remembered while empty); its password is
  // SavedPassword.
  Bytes RememberedAccount;
  Bytes RememberedHost;
  // Message 51's second value: the own online time in 1/48 hours (the effects' play-time checks).
  std::int32_t HunterValue = 0;
  // The combat experience's high count: the experience is this × 2,000,000,000 + the role's value.
  std::uint8_t CombatExpHigh = 0;
  // The figure the own man takes when the guessing countdown ends.
  std::uint16_t PendingFigure = 0;
  // What the server's message families keep (client/family_state.h).
  MessageFamilyState Families;
  // The cross-server battles' games, records and home-server tables.
  CrossServerTables CrossServer;
  // Set while the own character's range-halving effect runs, and the player fighter's move
  // range before it was halved.
  std::uint8_t RangeHalved = 0;
  std::uint8_t SavedRange = 0;
  std::int32_t SelfMadeArtCount = 0;
  // The logistics centre authorisation last asked for by name: 1 grant, 2 revoke, 0 none.
  std::uint8_t PendingAuthorisation = 0;
  // What the self-practice window remembers for taking the practice up again after a re-login:
  // its scroll position, the last row click and its replenish switch.
  struct RememberedPractice {
    std::int32_t FirstLine = 0;
    std::int32_t ClickX = 0;
    std::int32_t ClickY = 0;
    std::uint8_t Replenish = 0;
  };
  RememberedPractice Practice;
  // The two event flags that cut the special martial arts' costs.
  std::array<std::uint8_t, 2> CostCutFlags{};
  // The attribute-weapon records (4 of 24 bytes) and the ancient-weapon records (40 of 25
  // bytes) the server sends; a record whose serial is 0 is free.
  std::array<std::array<std::uint8_t, 24>, 4> AttributeWeapons{};
  std::array<std::array<std::uint8_t, 25>, 40> AncientWeapons{};
  // The two guardian slots (hosting entries): the god's item id minus 37185 (0 empty), the
  // offering's end time (a date-time, above 0 while set: the remaining time), the god's level,
  // devotion and flowers offered (of 9), its attribute points 1..6, experience (of 100), free
  // points to allot and possession (not 0 while in effect); the slot the guardian window shows
  // (1 or 2, 0 none).
  struct HostingEntry {
    std::uint8_t kind = 0;
    double endTime = 0.0;
    std::uint8_t level = 0;
    std::uint8_t devotion = 0;
    std::uint8_t flowers = 0;
    std::array<std::uint8_t, 6> points{};
    std::uint8_t experience = 0;
    std::uint8_t freePoints = 0;
    std::int32_t possession = 0;
  };
  std::array<HostingEntry, 2> Hosting{};
  std::uint8_t CurrentHosting = 0;
  // Session values of the handlers of other subsystems, cleared at creation.
  std::int32_t SessionValueA = -1;
  std::array<std::uint8_t, 48> SessionRecord{};
  std::array<std::uint32_t, 200> SessionTable{};
  std::int32_t SessionCounter = 0;
  bool SessionFlagA = false;
  bool SessionFlagB = false;
  // ---- end of stages ----

  // ---- Login, chat and account replies (qe_stage_login.cpp, qe_stage_chat.cpp,
  // qe_stage_replies.cpp, data_checksums.cpp; what they reach above the client core is in
  // client/stage_services.h) ----
  // Frame tick: the stage's timers after the window queues, the walk throttle, and the start
  // of a drawn frame (hover tracking, ScreenPic cleared).
  void RunStageTimers();
  void RemindPlayTime();
  void RequestWalk(int toX, int toY);
  void SendPendingWalk();
  void CancelPendingWalk();
  void BeginDrawStage();
  // Connection events; error kinds 0 general, 1 send, 2 receive, 3 connect, 4 disconnect.
  void ResendLogin(std::string_view account, const SecretText& password);
  void OnConnectionError(int errorKind);
  bool ResumingApplies() const;
  // The server-named host of a hand-over, strictly parsed and checked against the allow-list;
  // false (nothing changed) when refused.
  bool AcceptHandOverHost(std::string_view host);
  // Wipes the remembered reconnection password (logout and exit).
  void ForgetSavedPassword();
  // Chat channels and small senders.
  void SendWorldChat(std::string_view text);
  void SendImmortalChat(std::string_view text);
  void SendSectChat(std::string_view text);
  void SendOrgChat(std::string_view text);
  void SendTeamChat(std::string_view text);
  void SendFlowerChat(std::string_view text);
  void SendLanternChat(std::string_view text);
  void SendWhisper(std::uint32_t id, std::string_view text);
  void SendNearbyChat(const std::vector<std::uint32_t>& ids, std::string_view text);
  void SendServiceChat(std::string_view text);
  void SendHelpCall(const std::vector<std::uint32_t>& ids);
  void SendLogout();
  void SendSetPosition(int x, int y, int direction);
  void SendSceneChange(int mapId, int x, int kind, int y);
  void SendNickname(std::string_view text);
  void SendNewRoleName(std::string_view name);
  void SendEnterWorld(int slot, std::string_view name);
  void AnswerMonthFee(bool yes);
  void SetNewPassword(std::string_view text);
  void SetNewSecondPassword(std::string_view text);
  // Checksums and names.
  static bool HasOnlyNameCharacters(std::string_view name);
  // A sender's name made safe to show: barred or unshowable characters become plain symbols.
  static Bytes MaskNameChars(std::string_view name);
  void HandleChecksumRequest(std::string_view body);
  // Login and account replies (codes 1, 5, 22, 37, 54, 137, 146, 148).
  void HandleLoginResult(std::string_view body);
  void HandleSessionEnd(std::string_view body);
  void HandlePasswordResult(std::string_view body);
  void HandleNameCheck(std::string_view body);
  void HandleRoleDeleted(std::string_view body);
  void HandleCardRecharge(std::string_view body);
  void HandleReferralPrompt(std::string_view body);
  void ReferralAnswer(bool ok, std::string_view text);
  // Code 137: first byte 1 delivers a value (bytes 2..5) that is kept; first byte 2 asks for it
  // back, which message 26 answers.
  void HandleValueEcho(std::string_view body);
  // Chat lines and system texts (codes 4, 19, 20, 21).
  void HandleChat(std::string_view body);
  void HandleEmote(std::string_view body);
  void HandleSystemText(std::string_view body);
  void ShowSystemText(int kind, std::string_view text, std::int32_t first, std::int32_t second,
                      std::int32_t third);
  void HandleNicknameChange(std::string_view body);
  // Puts the handlers of this block into the dispatcher's table.
  static void RegisterLoginAndChatHandlers();

  // Entering the world (qe_stage_world_entry.cpp): the world-entry record (30) leaves for the
  // world stage and enters the own map; scene ready (49) ends every map entry.
  void HandleWorldEntry(std::string_view body);
  void HandleSceneReady(std::string_view body);
  // Message 8: the own character moves to another map; everything bound to the old one goes.
  void HandleOwnMapChange(std::string_view body);
  static void RegisterWorldEntryHandlers();
  // Set by a map change; the next scene ready regroups the map groups.
  bool PartyRegroupPending = false;

  // Resuming an activity after the automatic re-login (qe_stage_resume.cpp): the record of the
  // remembered-login block, emptied but for its hot-key pages; the automatic work and the
  // remembered hot keys given back to the own character; the whole resume of a map entry.
  ResumeActivityRecord ResumeActivity;
  void ClearResumeActivity();
  void RestoreAutoWork();
  void RestoreHotKeyPages();
  void PutRememberedOnHotKeys(std::uint16_t itemId, std::uint16_t value, std::uint8_t subValue);
  void PrepareResume();
  // The study, NPC shop or recipe window is open.
  bool IsBusyWindowOpen() const;
  // The name test of ship, child and sect names: printable, not "系统", no barred character, no
  // dirty word.
  bool IsNameAllowed(std::string_view name) const;
  bool PassesNameTest(std::string_view name) const;
  bool ContainsDirtyWord(std::string_view text) const;

  // ---- Prompt answers and small routines of the server-message handlers (qe_stage_prompts.cpp) ----
  // A ship invitation (tag: the inviter's id): ship command 14, the id and 1 yes / 2 no.
  void OnShipInviteAnswer(bool ok, std::uint32_t inviterId);
  // A joint-art invitation (also its time-out): yes starts the joint-art battle and accepts,
  // no declines, ends the invitation and forgets the command menu's partner.
  void OnJointArtInviteAnswer(bool ok, std::uint32_t inviterId);
  // The forced rename: a refused name asks again with no way to cancel.
  void OnRenameEntered(bool ok, std::string_view text);
  // The questions the handlers raise: the forced rename (its Cancel hidden), the new sect's name
  // (the prompt limited to 8 bytes) and the child's name (the id kept, Cancel hidden).
  void AskForcedRename();
  void AskSectName();
  void AskChildName(std::uint16_t childId);
  // Support for a sect founding (tag: the founder's id): faction command 32, the id and 1 / 0.
  void OnSupportFoundingAnswer(bool ok, std::uint32_t founderId);
  void OnSectNameEntered(bool ok, std::string_view text);
  // The sect window's mail-to-all question: yes opens the mail editor addressed to the whole sect.
  void OnMailAllSectAnswer(bool ok);
  void OnChildNameEntered(bool ok, std::string_view text);
  // One ready item of each sect id (53818..53842) taken; the last removal's count.
  int DropItemRange53818();
  // The event items of the ranges, the kind-3 items of the faction and the art list's gaps.
  void DropEventItems();
  // The id of the child the server asks a name for.
  std::uint16_t ChildId = 0;
  // The joint-art battle's random target: 0 .. bound - 1. Tests set a fixed generator.
  std::function<std::uint32_t(std::uint32_t bound)> RandomBelow;
  // ---- end of prompt answers ----

  // Fields of the controller that these Parts use.
  bool ConnectFailureShown = false;
  bool ServerEndedSession = false;
  bool ResumeInProgress = false;
  // The group value whose band 3 or 4 (201..400) switches the dirty-word test off: the game
  // server's number, set when the main window makes the controller.
  std::int32_t GroupValue = 0;
  bool QuitRequested = false;
  bool FirstLoginKindA = false;
  bool FirstLoginKindB = false;
  bool FreeLoginBackground = false;
  bool LoggedIn = false;
  bool WalkPending = false;
  bool AddressReportSent = false;
  bool ReferralAnswered = false;
  bool ServerSaving = false;
  std::int32_t SocketErrorCount = 0;
  // The remembered-login block's quit marker; the connect time-out ends silently for 0..19.
  std::int32_t QuitMarker = -1;
  std::uint32_t OwnId = 0;
  std::uint32_t ReferrerId = 0;
  // The value the last message 137 with first byte 1 delivered.
  std::uint32_t EchoValue = 0;
  // The leader whose organisation asked to merge with the own one (173/11); the answers name him.
  std::int32_t MergeRequesterId = 0;
  std::uint32_t CharacterSlot = 0;
  std::uint32_t CharacterCount = 0;
  std::uint32_t LastWalkTime = 0;
  std::uint32_t AddressReportDue = 0;
  std::int32_t PlayTimeBase = 0;
  std::int32_t ReminderCount = 0;
  std::array<std::uint32_t, 4> PendingWalk{0xFFFFFFFFu, 0, 0, 0};  // from x, from y, to x, to y
  std::array<std::uint8_t, 7> NewRoleAttributes{};
  std::array<std::uint8_t, 7> RoleAttributes{};
  Bytes RoleName;
  Bytes FirstRoleName;
  Bytes SecondRoleName;
  Bytes ServerTimeText;
  SecretText NewPassword;
  SecretText NewSecondPassword;
  // Wipes SavedPassword when the controller goes (declared after it, so it runs first).
  struct SavedPasswordWipe {
    Tqe_StageCtrl* owner;
    ~SavedPasswordWipe();
  } SavedPasswordWipeOnExit{this};
  // ---- end of login, chat and account replies ----

 private:
  StageCtrlHooks hooks_;
  std::unique_ptr<Tqe_Commute> commute_;
  std::unique_ptr<Tqe_MsgSender> msgSender_;
  SecretText password_;
  std::uint8_t stage_ = kStageIntro;
  bool closing_ = false;
  void BuildIntroStage();
  void BuildLoginBackground();
  // The automatic login of a remembered account when the login stage is entered.
  void LoginWithRememberedAccount();
  void BuildWorldStage();
  void MakeMoneyButtons();
  // The money buttons out of the window manager, the pictures freed.
  void ReleaseStageObjects();
  // The stage services that the controller itself answers (leaving a stage, the next stage,
  // quitting, the music refill), where the layers above have not set their own.
  void FillStageServiceDefaults();
  std::unique_ptr<Tqe_PlainPic> background_;
  std::unique_ptr<Tqe_PlainPic> secondIntro_;
  std::array<std::unique_ptr<Tqe_DragButton>, 2> moneyButtons_;
  std::unique_ptr<StageInputWorld> inputWorld_;
};

// Beside the controller: set from the own character's record at world entry; enables the
// game-master hot keys and the sender ids in chat.
extern std::uint8_t GameMasterFlag;
// The client-wide debug switch: other men then walk through blocked cells.
extern std::uint8_t DebugFlag;
// Set with the scene's RestTick by the rest reply: the own character rests overnight, and its
// pools are still being refilled (the scene tick clears the second after 15,000 ms).
extern std::uint8_t RestActive;
extern std::uint8_t RestRecovering;

// The landing point and scene map of a harbour map; other map numbers leave the outputs as
// they were.
void HarbourPointOf(std::int32_t& x, std::int32_t& y, std::int32_t& sceneMap, std::int32_t mapNumber);

// The one controller, created at the first surface initialisation and freed at shutdown.
Tqe_StageCtrl* StageCtrl();
Tqe_StageCtrl& CreateStageCtrl(StageCtrlHooks hooks = {});
void DestroyStageCtrl();

}  // namespace xv
