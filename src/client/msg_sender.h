// The message builder: one operation per outgoing message, each laying out the code, sub-code and
// fields and queuing the result on the connection. This unit holds the conventions and core messages.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <string_view>
#include <vector>

#include "client/checkpoint_routes.h"
#include "core/byte_string.h"

namespace xv {

class Tqe_Commute;

struct MapPosition {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

struct FriendEntry {
  Bytes name;
  Bytes mark;
};

// A member of a led group, with its point already computed by the caller.
struct GroupMember {
  std::uint32_t id = 0;
  int x = 0;  // 0..65535
  int y = 0;  // 0..65535
};

// The fields of a GM command that go into the window manager's GM state.
struct GmRecord {
  std::int32_t target = 0;
  std::uint8_t command = 0;
  std::optional<std::int32_t> value;
  std::optional<std::uint8_t> extra;
  std::optional<Bytes> text;
};

// What the builder reads from and tells the layers above it. Every hook may be left empty: the
// builder then sees no own character (position 0,0, map 0, no race), no links, no friends.
struct MsgSenderHooks {
  std::function<std::uint32_t()> frameClock;
  std::function<MapPosition()> ownPosition;
  std::function<int()> ownMapNumber;
  // The own character's race state, or null.
  std::function<RaceState*()> raceState;
  // The stage controller's pending walk is forgotten.
  std::function<void()> cancelPendingWalk;
  std::function<void(std::string_view text, int colour)> addNoteLine;
  std::function<void(std::string_view text, int kind, bool links, std::int32_t senderId)> addChatLine;
  // The chat input's item-link block: a count byte, then 5 bytes per link.
  std::function<Bytes()> linkBlock;
  // The per-character friend list in list order.
  std::function<std::vector<FriendEntry>()> friendList;
  // The id of the on-line player of that name.
  std::function<std::optional<std::uint32_t>(std::string_view name)> onlinePlayerId;
  std::function<std::int64_t()> remainingPoints;
  // A uniform number 0..n-1.
  std::function<int(int n)> random;
  // The own character's work-tool kind from an item id.
  std::function<void(std::uint16_t itemId)> setToolKind;

  // --- battles, martial arts and inner force ---
  std::function<std::uint32_t()> ownCharacterId;
  // The self-practice window: none, or its mode byte (1 offline) and practice value; it is
  // removed from the window manager and freed.
  std::function<std::optional<std::pair<std::uint8_t, std::uint16_t>>()> selfPractice;
  std::function<void()> closeSelfPractice;
  // The stage controller marked as quitting.
  std::function<void()> markQuitting;
  std::function<bool()> studyWindowExists;
  // The fixed slot of a special martial art; none for the others.
  std::function<std::optional<int>(int artId)> specialArtSlot;
  // The scene controller's scene mode.
  std::function<int()> sceneMode;
  // The window manager's debug scene number and seconds, and the scene's debug-scene flag.
  std::function<std::pair<int, int>&()> debugScene;
  std::function<void()> setDebugSceneFlag;
  // The battle scene's stored value of a sub-code of message 150 cleared.
  std::function<void(int subCode)> clearBattleSceneValue;
  // The window manager's GM state: the fields a GM command sets (the others keep theirs).
  std::function<void(const GmRecord& record)> recordGmState;
  // The jail log's line appended (target id, days); only called for the staff ids that keep it.
  std::function<void(std::int32_t id, std::uint8_t days)> writeJailLog;

  // --- economy and organisations ---
  std::function<bool()> moneyLocked;                          // false
  std::function<bool(std::string_view name)> passesNameTest;  // true
  std::function<void(std::string_view text)> showMessage;     // the message box
  // The scene effect under way ends (after every ship command sent).
  std::function<void()> finishSceneEffect;

  // --- character services (0x99) ---
  // The own character's pending treatment byte (none: read as 0) and the command menu's
  // remembered sub-value.
  std::function<std::uint8_t*()> pendingTreatment;
  std::function<std::uint8_t()> rememberedSubValue;

  // --- pets, mercenaries and lotteries (0x97, 0xA2) ---
  // The own character's money (no hook: every fee is covered), whether it carries a Q-pet; the
  // stage controller keeps the pet bank's bodies (0 of sub-code 28, 1 of 29) and the pet life
  // skill's text (2); the control bar keeps the last prize query.
  std::function<std::uint32_t()> ownMoney;
  std::function<bool()> qPetCarried;
  std::function<void(int which, std::string_view body)> rememberPetBody;
  std::function<void(std::uint16_t value)> rememberPrizeQuery;

  // --- homes, servants and estate services (0x9D, 0x9E); empty hooks refuse nothing ---
  std::function<Bytes()> ownName;
  // The command menu's fort-war block flag; membership of the headquarters organisation; the
  // own ship is the ghost boat.
  std::function<bool()> fortWarBlocked;
  std::function<bool()> inHeadquartersOrg;
  std::function<bool()> onGhostBoat;
  std::function<bool(std::uint16_t itemId)> carriesItem;
  // The two values of the own character's state that allow hiring an owl (above 75, below 300).
  std::function<bool()> owlStateAllows;
  // One of the inner arts 4023..4032 is selected.
  std::function<bool()> vitalityArtSelected;
  std::function<bool()> wishedToday;
  std::function<bool()> stoneMakerReady;
};

// An organisation dialog's entry: the name's length in decimal, "@#@", the name, then the value
// (trimmed). None when the marker is missing or the length is no number or runs past the text.
struct OrgEntry {
  Bytes name;
  Bytes value;
};
std::optional<OrgEntry> SplitOrgEntry(std::string_view entry);
// The refusal of a level entry (name, level 2..5); empty when it may be sent.
Bytes OrgLevelEntryRefusal(const OrgEntry& entry);

// A firework's launch: kind 5 sky, 2 character (with its text), 1 ground.
struct FireworkLaunch {
  int kind = 0;
  std::uint16_t itemId = 0;
  std::uint16_t itemValue = 0;
  int itemByte = 0;
  std::int32_t x = 0, y = 0;
  int random = 0;
  int effect = 0;
  std::vector<std::uint32_t> ids;
  Bytes text;
};

class Tqe_MsgSender {
 public:
  Tqe_MsgSender(Tqe_Commute& connection, MsgSenderHooks hooks = {});
  Tqe_MsgSender(const Tqe_MsgSender&) = delete;
  Tqe_MsgSender& operator=(const Tqe_MsgSender&) = delete;

  // --- conventions ---
  Bytes WordToChars(std::uint16_t value) const;
  Bytes IntToChars(std::int32_t value) const;
  std::int32_t NextActionSerial();
  std::int32_t GetActionSerial() const { return actionSerial_; }
  void SetActionSerial(std::int32_t value) { actionSerial_ = value; }
  static bool InRange(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                      std::int32_t x, std::int32_t y);
  void ResetWalkTarget();
  // The builder's part of the reset before the automatic login after a server transfer.
  void ResetForRelogin();
  // The launcher's "-account" text (prefix of numeric accounts) and the program's version text
  // that the login record carries.
  void SetLoginTexts(Bytes launcherAccount, Bytes fileVersion);

  void SendCoded(int code, std::string_view body);
  void ShowPointsLine();
  void EmptyNotice() {}
  // Sends nothing; the card data is not kept or logged.
  void SendCardRecharge(std::string_view cardNumber, std::string_view cardPassword, int kind);

  // --- core messages (fields of 1 and 2 bytes are range-checked: RangeError, nothing queued) ---
  void SendLoginRecord(std::string_view account, std::string_view password);
  void SendChannelChat(int channel, std::string_view text);
  void SendAddressReport();
  void SendWhisperChat(std::uint32_t targetId, std::string_view text);
  void SendCartChat(const std::vector<std::uint32_t>& passengerIds, std::string_view text);
  void SendFriendChat(std::string_view text);
  void SendQuit();
  void SendWalk(int fromX, int fromY, int toX, int toY);
  void SendPlaceAt(int x, int y, int kind);
  // Uses an item (target 0 when none), with the next action serial.
  // The target field is always written (0 for none).
  void SendUseItem(int itemId, int value, int subValue, int count, std::uint32_t target = 0);
  // Items and equipment (0x0D, 0x0F, 0x11, 0x15, 0x16, 0x1B, 0x5F, 0x60).
  void SendDropItem(int itemId, int value, int slot, int x, int y);
  // Drop records the caller built, each 9 bytes.
  void SendDropItems(std::string_view records);
  void SendPickUp(int itemId, int value, int subValue, int x, int y);
  // The first (count mod 256) ids of `ids` follow the action; no count is sent.
  void SendCharacterAction(std::uint32_t targetId, int action, const std::vector<std::uint32_t>& ids, int count);
  void SendEquip(int slot, int itemId, int value, int subValue);
  void SendUnequip(int slot);
  void SendCmd27(int recipe, int itemId, int value, int subValue);
  // The own character's work-tool kind is set from the id first.
  void SendItemCmd95(int itemId, int value, int subValue);
  void SendReadBook(int bookId, int value, int subValue);
  // 0x9E + sub-code + body (the buff slots use 0x4A and 0x50); 0xA6 + sub-code + body.
  void SendHomeCommand(int subCode, std::string_view body);
  void SendSeaZoneCommand(int subCode, std::string_view body);
  // 0x9E/0x27: a needed work item is missing (1..4).
  void SendHomeCmd39(int value);
  void SendHomeCmd55(int value);
  // 0x9E/0x39: the talisman is used with the craft request that follows.
  void SendHomeCmd57();
  // 0x9E/0x48: the command menu's confirmed purchase; 0x9E/0x52: a body its caller packed.
  // 0x9E/0x43: the own ship asks to enter a blockhouse (own id, facility index).
  void SendHomeCmd67(std::string_view body);
  // 0x9E/0x45: the target point a kind-8 ship reports (x, y words), as its caller packed it.
  void SendHomeCmd69(std::string_view body);
  void SendHomeCmd72();
  void SendHomeCmd82(std::string_view body);
  // Items used from the hot-key bar: 0x98 0x96 (kind, 0, sub-value); 0x9E 0x4A (pill, 1);
  // 0x9E 0x50 (buff, 1, item id, value, sub-value); 0x9E 0x40; 0x8A 0x0A (item id, value,
  // sub-value).
  void SendTableGameSub150(int kind, int subValue);
  // The same sub-code with a body of its own (the disguise list's kind, entry, sub-value).
  void SendTableGameSub150(std::string_view body);
  void SendHomeCmd74(int pill);
  void SendHomeCmd80(int buff, int itemId, int value, int subValue);
  void SendHomeCmd64();
  void SendWeddingItemUse(int itemId, int value, int subValue);
  // Housing requests (msg_sender_home.cpp): 0x9E + sub-code + the body its caller built, or no
  // body; 0x9D furniture requests.
  void SendHomeCmd1(std::string_view body);
  void SendHomeCmd2(std::string_view body);
  void SendHomeCmd3();
  void SendHomeCmd4(std::string_view name);
  void SendHomeCmd5(std::string_view name);
  void SendHomeCmd6();
  void SendHomeCmd7();
  void SendHomeCmd8Org();
  void SendHomeCmd8Own();
  void SendHomeCmd9(std::string_view body);
  void SendHomeCmd10(int choice);
  void SendHomeCmd11(std::string_view body);
  void SendHomeCmd12(std::string_view body);
  void SendHomeCmd13();
  void SendHomeCmd15(std::string_view body);
  void SendHomeCmd16();
  void SendHomeCmd18(int slot);
  void SendHomeCmd19(int slot);
  void SendHomeCmd20();
  void SendHomeCmd21(std::string_view body);
  void SendHomeCmd22(int slot);
  void SendHomeCmd24();
  void SendHomeCmd25(std::string_view body);
  void SendHomeCmd26(std::string_view body);
  void SendHomeCmd27(std::string_view body);
  void SendHomeCmd30(std::string_view body);
  void SendHomeCmd31(std::string_view body);
  void SendHomeCmd32(std::string_view body);
  void SendHomeCmd33();
  void SendHomeCmd34();
  void SendHomeCmd35();
  void SendHomeCmd36();
  // 0x9E 37: the porter's carrying taken up (the command menu, and the map entry after a re-login
  // that found it at work).
  void SendHomeCmd37();
  // Queues 0x9E 38 and tells the player the porter is let go.
  void SendCancelPorter();
  // 0x9E 52: the servant hired (the command menu, and a furnace run taken up after a re-login).
  void SendHomeCmd52();
  void SendHomeCmd53();
  // 0x9D/5 (stored value + 1) and 6 (cabinet number); a second byte outside 0..255 sends nothing.
  void SendCmd157(int first, int second);
  // 0x9D/1 or 4: kind 1 only inside a home (map number / 1000 is 23 or 24), else the notice;
  // any other kind sends nothing.
  void SendFurnishStart(int kind);
  void SendFurnishLayout(std::string_view layout);
  void SendFurnishEnd();
  // 0x9D/7 (into the cabinet) or 8 (out of it); cabinet numbers of 256 and more send nothing.
  void SendCabinetItem(int subCode, int cabinet, int itemId, int value, int subValue);
  void SendCabinetClose(int cabinet);
  void SendHomeCmd17(int entry, std::string_view text);
  void SendHomeCmd23(std::string_view purchases);
  void SendHomeCmd28();
  void SendHomeCmd29();
  void SendLogisticsCmd40();
  void SendLogisticsCmd42();
  void SendLogisticsCmd44();
  void SendLogisticsCmd47();
  // Six bytes exactly (RangeError otherwise).
  void SendHomeCmd41(std::string_view object);
  // 1 or 2 with the name; the own name is refused with a notice, any other kind sends nothing.
  void SendHomeCmd43(int kind, std::string_view name);
  void SendHomeCmd45(std::string_view text);
  void SendHomeCmd46(std::uint32_t value, std::string_view object);
  void SendHomeCmd48(int value);
  void SendHomeCmd49(int value);
  // The same sub-code with the two work bytes of a life-skill book practice: the life skill and
  // its upper tier (a practice started, or taken up again after a re-login).
  void SendWorkBytes(int first, int second);
  // The owl: refused while one is carried, sent only while the own state allows it.
  void SendHomeCmd50();
  // 0x9E 51: the owl sent on its errand 1..3 or called back (4).
  void SendHomeCmd51(int value);
  // Choices of 256 and more send nothing.
  void SendHomeCmd54(int choice);
  void SendHomeCmd56();
  void SendHomeCmd58(std::uint32_t characterId);
  void SendHomeCmd59(int answer);
  void SendHomeCmd60(int answer);
  void SendSectMergeAgree();
  void SendHomeCmd62(int light, std::string_view wish);
  void SendHomeCmd63(int value);
  void SendHomeCmd65(int jewelId, int value);
  void SendHomeCmd66(int jewelId, int value);
  void SendHomeCmd68(std::uint32_t value, int ship);
  // 70 enters (no body, whatever `side` is), 71 joins a side (2 attackers, 1 the other); other
  // sub-codes and the refusals send nothing.
  void SendFortWarCommand(int subCode, int side = 0);
  void SendHomeCmd73(std::string_view text);
  void SendHomeCmd75(int value, int word);
  void SendHomeCmd77();
  void SendHomeCmd78(std::string_view text, int first, int second);
  void SendHomeCmd79(int value);
  void SendHomeCmd81(std::string_view text, int word, int value);
  // A body its caller packed, as for 82.
  void SendHomeCmd83(std::string_view body);
  void SendHomeCmd84(std::string_view body);
  void SendHomeCmd85(int parameter);
  void SendHomeCmd88(std::string_view text);
  // 0x9E 89: the proficiency book a practice starts with (also when taken up after a re-login).
  void SendHomeCmd89(int value);
  // 0x9D + the body (sub-code first) its sender built; the six names are one operation.
  void SendPlotCommand(std::string_view body);
  void SendPlotCommand1(std::string_view body) { SendPlotCommand(body); }
  void SendPlotCommand2(std::string_view body) { SendPlotCommand(body); }
  void SendPlotCommand3(std::string_view body) { SendPlotCommand(body); }
  void SendPlotCommand4(std::string_view body) { SendPlotCommand(body); }
  void SendPlotCommand5(std::string_view body) { SendPlotCommand(body); }
  void SendPlotCommand6(std::string_view body) { SendPlotCommand(body); }
  // 0xA0: the work of the tool in hand; sub-code 0 means 4.
  void SendWorkAction(int mode, int kind, int valueA, int valueB, int valueC, int valueD, int subCode);
  // 0x2E: the members' walk points of the own leader's group, no count field. At most 6 members.
  void SendGroupPositions(const std::vector<GroupMember>& members);
  // At most 6 members.
  void SendGroupMove(int targetX, int targetY, int kind, const std::vector<GroupMember>& members);
  void SendSceneChange(int mapId, int x, int y, int kind);
  void SendNickname(std::string_view nickname);
  void SendChangePasswords(std::string_view current, std::string_view newPassword,
                           std::string_view secondPassword);
  void SendEnterStep(int step, std::string_view text);
  void SendValueEcho(std::uint32_t value);
  void SendRoleName(int step, std::string_view name);
  void SendOptionSwitches(std::string_view pairs);
  void SendChannelSwitches(std::string_view pairs);
  void SendGroupSceneChange(int mapId, int kind, const std::vector<GroupMember>& members);
  void SendDeleteRole(std::string_view password, std::string_view secondPassword);
  void SendSetPasswords(std::string_view newPassword, std::string_view secondPassword);
  void SendSceneChangeInRegion(int mapId, int x, int y, int kind);
  void SendTransferDone();
  void SendRequestByte(int value);
  void SendReferrer(std::uint32_t referrerId, std::uint32_t promptValue);
  // Message 152 for the features that build their own bodies; sub-codes 4, 5 and 6 carry none.
  // Sub-codes not defined for it raise RangeError.
  void SendTableGameCommand(int subCode, std::string_view body);

  // --- small messages of the stage controller's senders (msg_sender_small.cpp) ---
  // 0x74: the mode byte and the checksum report.
  void SendDataChecksums(int mode, std::string_view checksums);
  // 0x6D: a count byte and the 4-byte ids, as the stage controller built them.
  void SendCmd109(std::string_view countAndIds);
  // 0x57 sub-code 2 with the action serial: the overnight rest's recovery time is over.
  void SendCmd87Sub2();
  // 0x70 with the sub-code and the action serial: 1 when the own man's timed effect ends
  // without its item.
  void SendCmd112(int subCode);
  // 0xA3 with the sub-code (1..20; others send nothing) and a body: 11 when the own man's
  // circling flight has landed.
  void SendCmd163(int subCode, std::string_view body);
  // 0xA4 with the sub-code (any byte, 0 included) and a body: the child windows' commands.
  void SendChildCommand(int subCode, std::string_view body);
  // 0x7F with one value byte.
  void SendCmd127Value(int value);
  // 0xC7 sub-code 4: chat on the customer-service channel.
  void SendServiceChatText(std::string_view text);
  // 0x24 sub-code 5 with one value byte: 1 once a map is loaded.
  void SendCmd36Sub5(int value);
  // 0x12 with one value byte: 3 when the own character stands outside its own group.
  void SendCmd18(int value);
  // 0x99 with a body whose first byte is the caller's sub-code.
  void SendCmd153(std::string_view body);
  // 0x99 with a sub-code and its value (msg_sender_services.cpp): without a pending treatment
  // byte 30 carries the value and the remembered sub-value, 31..33 a zero byte, 34 the value,
  // others nothing more; with one, 33 carries that byte (then cleared) and 34 a zero byte and that
  // byte, others send nothing.
  void SendCmd153Value(int subCode, int value);
  // 0x9C, 0xA1 and 0xA0 with a sub-code and a body; sub-codes outside 1..70, 1..40 and 1..50
  // send nothing.
  void SendShipCommand(int subCode, std::string_view body);
  void SendFactionCommand(int subCode, std::string_view body);
  void SendStallCommand(int subCode, std::string_view body);
  // 0x9F with a body that begins with its sub-code; 0xA5 with any sub-code byte and a body.
  void SendCmd159(std::string_view body);
  void SendCmd165(int subCode, std::string_view body);
  // 0x9F, the mounts: 1 a new name, 2 the state byte, 3 call the horse, 4 stable it, 5 discard
  // it, 6 the horse window's choice.
  void SendMountCmd1(std::string_view name);
  void SendMountState(int state);
  void SendCallHorse();
  void SendStableHorse();
  void SendMountCmd5();
  void SendHorseChoice(int horse);
  // 0x9F/7, a jump to a clicked point (map pixels): sent only when the target's 16-pixel cell is
  // another than the own, not blocked and within `range` cells (Manhattan); the range is used up
  // by the jump (0 afterwards). False when nothing was sent.
  bool SendJumpMove(int ownX, int ownY, int targetX, int targetY, std::uint8_t& range, bool targetBlocked);
  // 0xA0, the life skills, repair and the gold stove.
  void SendWorkCmd1(std::string_view body);
  void SendRadarCmd(int value, int button);
  void SendWorkCmd3(int value, std::string_view body);
  void SendWorkCmd6(int value);
  void SendWorkCmd7(std::string_view body);
  void SendWorkCmd8(std::string_view body);
  void SendWorkCmd11(std::string_view body);
  void SendRepairCmd12(std::string_view body);
  void SendRepairCmd13(std::string_view body);
  void SendRepairCmd14(std::string_view body);
  void SendRepairCmd15(std::string_view body);
  void SendRepairCmd16(std::string_view body);
  void SendRepairCmd17(std::string_view body);
  void SendGoldStoveItem(int itemId);
  void SendGoldStoveCmd30();
  void SendWorkCmd31();
  // --- battles, martial arts and inner force (msg_sender_battle.cpp) ---
  // 0x30. Silent (no serial taken) for own ids 71..400 outside kind 6; extra value 1 not 0
  // writes opponent 0.
  void SendStartBattle(std::uint32_t opponentId, int value1, int value2, int value3, int value4, int value5,
                       int kind, std::uint32_t battleNumber, std::uint32_t targetId, int extra1, int extra2);
  // 0x31 0x83 and a quit in offline practice (the connection closed after both are written), else 0x63.
  void SendDrillArt(int artId, int value);
  void SendForceLevel(int percent);
  void SendStudyArt(int first, int second, int third);
  void SendChooseMartialArt(int slot, int artId);
  void SendUseForce(int kind, std::uint32_t target);
  // 0x67 and 0x6A carry passwords: their bytes are wiped once queued and never logged.
  void SendLeaveSchool(int unused, std::string_view password, std::string_view secondPassword);
  void SendForgetLifeSkills(int kind, std::string_view password, std::string_view secondPassword,
                            std::string_view skills);
  void SendMiniGameResult(int first, int second);
  void SendDebugSceneRequest();
  // --- GM commands (msg_sender_gm.cpp): 0x73, each recorded in the window manager's GM state
  // before it is queued ---
  // The text follows the command byte only when it is not empty.
  void SendGmCommand(std::int32_t id, std::uint8_t command, std::string_view text);
  // The days, then the jail log for the staff ids that keep one.
  void SendGmJail(std::int32_t id, std::uint8_t command, std::uint8_t days);
  void SendGmValueCommand(std::int32_t id, std::uint8_t command, std::uint16_t value, std::uint8_t extra);
  void SendGmTextCommand(std::int32_t id, std::uint8_t command, std::string_view text);
  // The GM item command (target id, command, value, then 1).
  void SendGmItemCommand(std::int32_t id, std::uint8_t command, std::uint16_t value);
  // 0x84: the number lottery's two numbers after the first value.
  void SendLotteryNumbers(std::uint8_t first, std::uint8_t second, std::uint8_t third);
  void SendCmd150Value(int subCode, std::uint32_t value);
  void SendCmd150(int subCode, std::string_view body);

  // 0x24 with the option and one value: 1 ends a busy state (SendCmd36Flag), 2 begins one
  // (SendCmd36Clear); the scene events use option 5.
  void SendCmd36Flag(int option);
  void SendCmd36Clear(int option);
  // --- work areas, scene events and the sub-code families 147 and 148 (msg_sender_scene.cpp) ---
  void SendOpenPostOffice();
  // 0x85 alone: a map effect's request (the flower-card service).
  void SendCmd133();
  void SendCmd86Sub1();
  void SendBillboardRequest(int board);
  void SendCmd87Sub1();
  // 0x5A: work kind 1 start, 2 step, 3 stop; then the values as the work areas fill them.
  void SendWorkCommand(int kind, int value1, int value2, int value3, int value4, int value5);
  void SendWorkCmd91(int value);
  // 0x5B as the sowing sends it: the plot byte and the seed's id.
  void SendWorkCmd91(int plot, int seedId);
  void SendWorkStep(int value1, int value2, int value3, int value4, int value5);
  // 0x93: the fields follow the sub-code's row; sub-codes 0 and 16..255 send the code alone.
  // `hallBuilding` is the hall-building editor's flag, which picks the byte of 11 and 12.
  void SendCmd147(int subCode, int value, std::string_view text, bool hallBuilding = false);
  // 0x94: sub-codes 0 and 24..255 are defined by no row and send nothing.
  void SendCmd148(int subCode, std::uint32_t id, std::string_view text, int value);
  // --- scene events, jail, organisation and small codes (msg_sender_scene.cpp) ---
  void SendMailListRequest(int kind);
  void SendMailArchiveNotice(int value);
  void SendOrgCommand2(std::string_view text);
  // Sub-codes 4 (name), 5 (id and password) and 6 (id); any other sends nothing.
  void SendOrgCommand(int subCode, std::uint32_t orgId, std::string_view text);
  void SendOrgCommand7();
  void SendCmd87Sub3();
  void SendCmd87Sub4();
  void SendCmd87Sub5();
  void SendCmd87Sub6();
  // 0x6B: byte sum, map, serial, event, signed event value, the counted condition list and the
  // effect list. A first list longer than 255 entries is not sent; an event or id beyond 16 bits
  // raises RangeError.
  void SendEventFired(int eventNumber, std::int32_t eventValue, const std::vector<std::int32_t>& firstIds,
                      const std::vector<std::int32_t>& secondIds);
  void SendEventEffect(int eventNumber, int effectNumber);
  void SendMapWindowRequest();
  void SendCmd127(std::string_view body);
  // 0x80 to the on-line player of that name; an unknown name is told instead.
  void SendFlowers(int giftValue, std::string_view receiverName);
  // 0x82 and 0x83: the roaming monsters' ids; 0x82 is not sent for a merchant.
  void SendCmd130(const std::vector<int>& ids, int ownProfession);
  void SendCmd131(const std::vector<int>& ids);
  // 0x8B: 1 asks for the jail list (the entry number rescues), 2 the chosen list entry, 3 the
  // arrest of a sect's public enemy (target id 0: no character under the cursor).
  void SendRescuePrisoner(int entryNumber);
  void SendJailListChoice(int listNumber, std::uint32_t value);
  void SendArrestEnemy(std::uint32_t targetId, bool inSect);
  // 0x91: the kind byte only for kinds 1..3.
  void SendAppearanceChange(int appearance, int secondChoice, int kind);
  void SendServiceMail(std::string_view text);
  void SendRaw(std::string_view message);
  // 0x31 0x7C ("1|"): an event mini-game's result with the control bar's three event values
  // (each sent as its low 16 bits) and 0 for won, 1 for lost; nine bytes.
  void SendEventGameResult(const std::array<std::uint32_t, 3>& eventValues, bool lost);
  // --- answers and commands of the message families (msg_sender_replies.cpp) ---
  // 0x2D: the answer to a team invitation (0 refuses) and the inviter's id.
  void SendTeamAnswer(int answer, std::uint32_t inviterId);
  // 0x31: the answer to a duel challenge (1 yes, 2 no) and the challenger's id.
  void SendDuelAnswer(int answer, std::uint32_t challengerId);
  // 0x9B: contests and duels, a sub-code and a body.
  void SendContestCommand(int subCode, std::string_view body);
  // 0x98 with sub-codes fixed per operation (msg_sender_table_games.cpp): the sky lantern
  // (receiver, kind, the text padded to 8 bytes; a longer text sends nothing), the password
  // confirmation (two length-prefixed entries), mahjong (41 and 43..53 only, the constant byte 3
  // and the table first, then the body), the chess board (60..63, 65, 66), Go (80..83) and five
  // in a row (110..113) with the table first, the caught count (163: masking byte, masked word;
  // a count that does not fit sends nothing), 170 and 176.
  void SendSkyLantern(std::uint32_t receiverId, int kind, std::string_view text);
  void SendPasswordConfirm152(std::string_view first, std::string_view second);
  void SendMahjongCommand(int subCode, int table, std::string_view body = {});
  void SendChessCmd60(int table, int piece, int position, int secondPosition, int pending);
  void SendChessCmd61(int table);
  void SendChessCmd62(int table, int answer);
  void SendChessCmd63(int table, int what);
  void SendChessCmd65(int table, int answer);
  void SendChessMove(int table, int piece, int position, int secondPosition);
  // The point as the board indexes it: x the column from the left, then y the row from the top.
  void SendGoMove(int table, int seat, int colour, int x, int y);
  void SendGoCmd81(int table, int seat);
  void SendGoCmd82(int table, int seat);
  // The control row with its what and answer bytes (resign, offers and their answers, time out).
  void SendGoCmd82(int table, int seat, int what, int answer);
  void SendGoAnswer(int table, int answer);
  void SendGoBangMove(int table, int seat, int colour, int x, int y);
  void SendGoBangCmd111(int table, int seat);
  void SendGoBangCmd111(int table, int seat, int what, int answer);
  void SendGoBangAnswer(int table, int answer);
  void SendGoBangFive(int table, int seat, int colour, int x, int y, int lineKind);
  // The two counters of the own character's state that mask the count.
  void SendCatchScore(int count, std::uint32_t firstCounter, std::uint32_t secondCounter);
  void SendTableGameSub170();
  void SendTableGameSub176(std::string_view body);
  // The text padded with blanks to 8 bytes; none for a longer one.
  static std::optional<Bytes> PadText8(std::string_view text);
  // 0x97 sub-codes 44, 45 and 46 only (others send nothing): 45 carries the battle item's five
  // bytes and then the two battle bytes (the target row and column); 44 and 46 carry nothing.
  void SendCmd151(int subCode, std::string_view body, std::uint8_t a, std::uint8_t b);
  // 0x97, pets, mercenaries and the little ghost (msg_sender_pets.cpp). Fees are checked against
  // the own money before sending (foster 1,000, heal 500, rest 100); claiming and buying are
  // refused with a notice while a Q-pet is carried.
  void SendMercenaryHire(int slot, std::string_view name);  // slot 1..10, else nothing
  void SendMercenaryCmd2();
  void SendMercenaryCmd3();
  void SendMercenaryCollect(int position);
  // Kind 0: sub-code 4 with 2, the value and the body; kind 1: sub-code 6 with the value byte.
  void SendMercenaryListCommand(int kind, std::uint16_t value, std::string_view body);
  void SendMercenaryDismiss(int number);
  // 1 with a goods page (pages of 5 and more shifted as the server counts them), 2 alone.
  void SendPetStoreCommand(int first, int page);
  // False when the name is empty (the caller asks again); a barred word is refused with a
  // notice, a name over 10 bytes is not sent.
  bool SendRenameQPet(std::string_view name);
  void SendClaimQPet();
  void SendFosterQPet();
  void SendFetchBoardedPet(int number, std::int64_t fee);  // a negative fee is free
  void SendQPetCmd12(int slot);
  void SendQPetItemUse(std::uint16_t itemId);
  void SendQPetCmd14();
  void SendQPetItemUse15(std::uint16_t itemId);
  void SendPunishQPet(bool ill);
  void SendScoldQPet(bool ill);
  // The increase of learning, strength, stamina and speed; unchanged ones are left out.
  void SendQPetPoints(const std::array<std::uint8_t, 4>& increases);
  void SendHealQPet();
  void SendRestQPet();
  void SendQPetTarget(std::uint32_t characterId);
  void SendPetTradeStep(int step);
  void SendPetTradeOffer(int kind, std::string_view offer);
  void SendQPetCmd24(std::uint32_t value);
  void SendQPetInfoRequest();
  void SendMercenaryListRequest();
  void SendTrainQPet(std::string_view choice);
  // 28 and 29 with their item lists (remembered); 31 and 32 with an amount; others nothing.
  void SendPetBankCommand(int subCode, std::string_view items);
  // Money onto the pet (31) or off it (32); other sub-codes send nothing.
  void SendPetBagCommand(int subCode, std::uint32_t amount);
  void SendPetBankAmount(int subCode, std::uint32_t amount);
  // Kinds 1..4 the goods (none chosen: a notice), 5 goods to a player, 6 asks a player.
  void SendPetLifeSkillCommand(int kind, std::uint32_t playerId, std::string_view text);
  void SendPetCmd33();
  void SendPetCmd34();
  void SendPetCmd35();
  // 40 in the window's first mode, 42 in the other; 1..10 bytes, else a notice.
  void SendGhostText(bool firstMode, std::string_view text);
  void SendGhostCommand();
  void SendGhostItemUse(std::uint16_t itemId, std::uint16_t value, std::uint8_t slot);

  // 0x99, character services (msg_sender_services.cpp); a str8 text over 255 bytes is logged and
  // not sent.
  void SendServiceCmd6(std::string_view body);
  void SendServiceCmd7(std::uint32_t characterId);
  void SendServiceCmd8(std::uint32_t characterId);
  void SendServiceCmd9(std::string_view body);
  void SendServiceCmd10(std::string_view body);
  void SendServiceCmd11(std::string_view body);
  void SendTrainingList12(std::string_view list);  // empty lists are not sent
  void SendTrainingList13(std::string_view list);
  void SendLearnRestriction(std::string_view body);
  void SendServiceCmd15();
  void SendServiceCmd16(std::string_view body);
  void SendTrainingInfo17(std::string_view body);
  // Only while the study window exists; the action serial follows.
  void SendStudyMartialArt(std::uint32_t teacherId, std::uint16_t artId, std::uint16_t value);
  void SendServiceCmd20(std::string_view body);
  void SendStrongBoxApply(std::string_view text);
  void SendPorterStore(std::string_view body);
  void SendStrongBoxCmd38(std::string_view body);
  void SendStrongBoxItem(std::uint16_t first, std::uint16_t second, std::uint8_t slot);
  void SendPayMonthlyRent(std::int64_t amountAsked);  // a negative amount is nothing due
  void SendStrongBoxCmd44(std::string_view text);
  // 0xA2, lotteries. Answer 1 puts 1 after the value, 0 puts 2, any other nothing.
  void SendLotteryCardRequest();
  void SendGiftExchange(std::string_view body);
  void SendWordChoice(int position);
  void SendLotteryCmd5(std::uint32_t value, int answer);
  void SendWordExchange(std::string_view body);
  void SendLotteryCmd(int subCode);  // 7, 8, 9
  void SendLotteryNumber(std::uint32_t number);
  void SendLottoNumbers(const std::array<std::uint8_t, 6>& numbers);
  // Counts of 0 or less send nothing; "钱不够" below count x 2,000.
  void SendLottoBuy(int count);
  // Fixed lengths (49; 5 + 48; 50 + 48), else RangeError.
  void SendLottoCmd23(std::string_view selection);
  void SendLottoCmd24(std::string_view head, std::string_view selection);
  void SendLottoCmd25(std::string_view head, std::string_view selection);
  void SendPrizeClaim(std::uint16_t first, std::uint16_t second);
  void SendLotteryNumberQuery(std::uint16_t number);
  void SendPrizeQuery29(std::uint16_t value);
  // 0x7D: the dice table (1 from a map effect, never for the reserved ids 71..400).
  void SendDiceTable(int value);
  // 0x7E and the bets as the dice table builds them (area index, u16 stake, repeated).
  void SendDiceText(std::string_view bets);
  // 0x87: the team dice's stake, kind 1 (the leader sets it) or 5 (the leader changes it).
  void SendTeamDiceValue(int kind, std::uint32_t amount);
  // 0x87: 2 confirm the stake, 3 start or throw, 4 the own throw animation has ended.
  void SendTeamDiceCommand(int command);
  // 0xC1 sub-codes 7, 2: the answer to a single-duel invitation (1 accepts, 2 refuses).
  // Both duel rows send nothing for character id 0.
  void SendDuelInvite(std::uint32_t invitedId);
  void SendDuelReply(std::uint32_t inviterId, int answer);
  // 0xC1 4 2: the claim of today's daily-login gift.
  void SendDayLoginClaim();
  // 0xC1 3 3: the assistant's synthesis of a recipe; kind 3 takes the next action serial, any
  // other kind sends 0 there.
  void SendAutoSynthesis(int kind, std::uint16_t recipe);
  // 0x78: one prepaid card (source 1 the batch top-up, 0 a single card); 0xC1 8: a month card.
  // The texts are sent as given (the callers test their lengths); the built bytes are wiped
  // after queuing and the connection keeps them out of every log.
  void SendCardTopUp(std::string_view cardNumber, std::string_view cardPassword, int source);
  void SendMonthCardTopUp(std::string_view cardNumber, std::string_view cardPassword, int flag);
  // 0xC1 5: the recharge screens' state asked again.
  void SendRechargeRefresh();
  // The chat input's item-link block that every chat message carries.
  Bytes ChatLinkBlock() const { return LinkBlock(); }

  // --- trade, bank, auction, stores, mail and couriers ---
  void SendOpenNpcService(int serviceId);
  void SendStoreBuy(std::string_view records);
  void SendTradeInvite(std::uint32_t playerId);
  void SendTradeAction(int action);
  void SendTradeItem(int direction, int itemId, int itemValue, int itemByte);
  void SendTradeMoney(std::uint32_t amount);
  void SendBankMoney(int subCode, std::uint32_t amount);
  // A negative amount sends nothing: the signed field would move money from the receiver.
  void SendBankRemit(std::int32_t amount, std::string_view receiver);
  void SendDepositItem(int kind, int itemId, int itemValue, int itemByte, int count);
  void SendOpenBank();
  void SendAuctionClose();
  void SendCmd36(int first, int second);
  void SendCmd43();
  void SendStoreSell(std::string_view records);
  void SendAuctionOpen();
  void SendAuctionSell(int channel, int itemId, int itemValue, int itemByte, int count, std::uint32_t price);
  void SendAuctionBid(int offer, std::uint32_t bid);
  void SendMailArchive(std::string_view first, std::string_view second);
  void SendCmd58Bytes(const std::vector<std::uint8_t>& bytes, int highest);
  void SendPostJob(int itemId, int itemValue, int itemByte);
  void SendEscortConsign(std::string_view receiver, int itemId, int itemValue, int itemByte, int count);
  void SendCmd62();
  void SendEscortReceive(std::string_view text);
  void SendEscortCommand(int command);
  void SendEscortJob(int itemId, int itemValue, int itemByte);
  void SendCmd66Bytes(const std::vector<std::uint8_t>& bytes, int highest);
  void SendCmd67(int command, std::uint32_t value);
  void SendCmd85(std::string_view text);
  void SendBounty(std::string_view name, std::uint32_t bounty);
  void SendBuyHunterLicence();
  void SendBankStoreRecord(int itemId, int itemValue, int itemByte);

  // --- organisations, teams and social requests ---
  void SendRemainsPermission(std::uint32_t playerId);
  void SendTeamName(std::string_view name);
  void SendCmd39();
  void SendTeamExpel(std::uint32_t characterId);
  void SendCmd41();
  void SendCmd44(std::uint32_t characterId);
  void SendBirdMessage();
  void SendOrgRecommend(std::uint32_t playerId);
  // False when refused (with its message box).
  bool SendOrgCreate(std::string_view name);
  void SendOrgRules(std::string_view rules);
  void SendOrgAbdicate(std::uint32_t playerId);
  void SendOrgSetLevel(std::uint32_t memberId, int level, std::string_view name);
  void SendOrgWithdraw(std::uint32_t amount);
  void SendOrgDonate(std::uint32_t amount);
  void SendOrgTitle(std::uint32_t memberId, std::string_view title);
  void SendOrgRecruit(std::uint32_t playerId);
  void SendOrgJoinAnswer(int answer, std::uint32_t inviterId);
  void SendCmd80(std::uint32_t memberId, std::string_view name);
  void SendOrgInfoRequest(int kind);
  void SendCmd82(int kind);
  void SendOrgMailAll();
  void SendCmd102(std::uint32_t characterId);
  void SendCmd104(std::uint32_t npcNumber);
  void SendCmd119();
  void SendOrgAlliance(int kind, std::string_view orgName);
  void SendCmd137(int kind, int answer, std::string_view name);
  void SendCmd140();
  void SendCmd143(std::uint32_t npcNumber);
  void SendCmd144(std::uint32_t characterId);
  void SendPairAnswer(int kind, std::uint32_t playerId, int answer);
  void SendCmd144Byte(int kind);
  // Sub-code 1 sends the value alone; sub-code 2 a bid, only for prices above 0 and entry
  // values 0..9.
  void SendOrgCommand146(int subCode, int value, std::int32_t price = 0);
  void SendCmd154(std::uint32_t npcNumber);

  // Marriage (0x8A): the caller's body whose first byte is the sub-code, a sub-code with a body,
  // and the single requests and answers.
  void SendWeddingCommand(std::string_view body);
  void SendWeddingCmd(int subCode, std::string_view body);
  void SendProposal(std::uint32_t playerId);
  void SendDivorce(std::uint32_t spouseId);
  // 1 yes, 2 no.
  void SendDivorceAnswer(std::uint32_t playerId, int answer);
  void SendPartnerRequest(std::uint32_t playerId);
  // 0x8E: a firework item's launch; at most 255 of the ids follow their count.
  void SendFirework(const FireworkLaunch& launch);
  // 0x8D: the rebirth window's seven attribute values, then its choice as the server numbers it
  // (choice 1 adds nothing).
  void SendRebirthPoints(const std::array<std::uint8_t, 7>& values, int choice);

  // State, for the frame loop's reset and for tests.
  std::uint32_t LastWalkDestinationX() const { return lastDestX_; }
  std::uint32_t LastWalkDestinationY() const { return lastDestY_; }
  MapPosition LastWalkPosition() const { return lastPos_; }
  int WalkCounter() const { return walkCounter_; }

 private:
  Bytes Byte(int value) const;
  Bytes Word(int value) const;
  Bytes DWord(std::uint32_t value) const { return IntToChars(static_cast<std::int32_t>(value)); }
  Bytes LinkBlock() const;
  Bytes ItemFields(int itemId, int itemValue, int itemByte) const;
  Bytes Str8(std::string_view text) const;
  Bytes Str16(std::string_view text) const;
  Bytes ByteRun(const std::vector<std::uint8_t>& bytes, int highest) const;
  void SendBoundedCommand(int code, int bound, int subCode, std::string_view body);
  // The code, the sub-code byte and the body as they stand.
  void SendSubCodeBody(int code, int subCode, std::string_view body);
  Bytes MemberRecords(const std::vector<GroupMember>& members) const;
  bool MoneyCovers(std::uint32_t fee) const;
  bool QPetCarried() const;
  void SendServiceBody(int subCode, std::string_view body);
  void SendServiceStr8(int subCode, std::string_view text);
  void SendLotteryBody(int subCode, std::string_view body);
  void SendLottoSelection(int subCode, std::string_view head, std::size_t headBytes, std::string_view selection,
                          std::size_t selectionBytes);
  MapPosition OwnPosition() const;
  std::uint32_t FrameClock() const;
  void Queue(const Bytes& message);
  void SendSecretPair(const Bytes& head, std::string_view first, std::string_view second, int last);
  void Note(std::string_view text) const;
  void SendRaceSteps(int fromX, int fromY, int toX, int toY);

  Tqe_Commute& connection_;
  MsgSenderHooks hooks_;
  std::uint32_t lastDestX_ = 0xFFFFFFFFu;
  std::uint32_t lastDestY_ = 0xFFFFFFFFu;
  MapPosition lastPos_;
  std::int32_t actionSerial_ = 0;
  std::uint32_t timeMark_ = 0;
  int walkCounter_ = 0;
  Bytes launcherAccount_;
  Bytes fileVersion_;
};

}  // namespace xv
