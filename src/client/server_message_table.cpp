/*
 * Routes a server message to its registered handler by its one-byte code. A route table built at
 * compile time fixes the call form and handler name of a code; a second table, filled at run time,
 * holds the handlers and the drop counts. The two registration functions that take a code check
 * its form before they store anything. DispatchToHandler reads the form, picks the slot and calls
 * it, or counts a drop when the slot is empty. Registration therefore has to come before the first
 * message that needs the handler.
 */
#include "client/server_message_table.h"

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/xv_log.h"

namespace xv {
namespace {

struct NamedCode {
  std::uint8_t code;
  std::string_view handler;
};

// The handlers that take the body, by the names their own parts give them. Where the
// dispatcher's list and a handler's own part name a code differently, the handler's part
// holds the name (72..179 of the own notices, 107, 112, 115, 121, 144, 180, 181, 185, 186, 190, 191).
constexpr NamedCode kBodyHandlers[] = {
    {1, "HandleLoginResult"},
    {2, "HandleMenEnter"},
    {3, "HandleMessage3"},
    {4, "HandleChat"},
    {5, "HandleSessionEnd"},
    {6, "HandleMenWalk"},
    {7, "HandleManPlaced"},
    {8, "HandleOwnMapChange"},
    {9, "HandleShopStock"},
    {10, "HandleBuyResults"},
    {11, "HandleItemsRemoved"},
    {13, "HandleItemsDropped"},
    {16, "HandleItemPickedUp"},
    {17, "HandleGroundObjectChanged"},
    {19, "HandleEmote"},
    {20, "HandleSystemText"},
    {21, "HandleNicknameChange"},
    {22, "HandlePasswordResult"},
    {23, "HandleEquip"},
    {24, "HandleUnequip"},
    {26, "HandleResultNotice"},
    {27, "HandleShopOffer"},
    {28, "HandleFollowWalk"},
    {29, "HandleCharacterFell"},
    {30, "HandleWorldEntry"},
    {31, "HandleTradeStart"},
    {32, "HandleTradeItem"},
    {33, "HandleTradeMoney"},
    {34, "HandleTradeDone"},
    {35, "HandleTradeState"},
    {36, "HandleItemList"},
    {37, "HandleNameCheck"},
    {38, "HandleBankMoney"},
    {39, "HandleBankItem"},
    {40, "HandleBankList"},
    {41, "HandleLootRight"},
    {42, "HandlePartyFormed"},
    {43, "HandlePartyDissolved"},
    {44, "HandleMemberExpelled"},
    {45, "HandleMemberLeft"},
    {46, "HandleTeamInvitation"},
    {47, "HandlePartyAndLists"},
    {48, "HandleMenRecords"},
    {49, "HandleSceneReady"},
    {50, "HandleDuelAndActivity"},
    {51, "HandleGameDate"},
    {52, "HandleSellResults"},
    {53, "HandleGroundObjects"},
    {54, "HandleRoleDeleted"},
    {55, "HandleAuctionOffer"},
    {56, "HandleAuctionResult"},
    {57, "HandleTopTen"},
    {58, "HandleAuctionBid"},
    {60, "HandleAuctionOfferStatus"},
    {61, "HandleGroundItems"},
    {62, "HandleMailList"},
    {63, "HandleMailNotice"},
    {64, "HandlePlayerRecords"},
    {66, "HandleRemains"},
    {67, "HandleFactionRecord"},
    {68, "HandleOrgRecords"},
    {69, "HandlePartyRecords"},
    {70, "HandleMailText"},
    {71, "HandleWorkItem"},
    {72, "HandleJobReward"},
    {73, "HandleConsignedGoods"},
    {74, "HandleEscortEntrusted"},
    {75, "HandleItemsReceived"},
    {76, "HandleEscortGoods"},
    {77, "HandleJobLists"},
    {78, "HandleRecommendation"},
    {79, "HandleOrgFounded"},
    {80, "HandleLeaderHandOver"},
    {81, "HandleGradeChange"},
    {82, "HandleMoneyLeft"},
    {83, "HandleTitleGranted"},
    {84, "HandleOrgInvitation"},
    {85, "HandleJoinAnswer"},
    {86, "HandleExpulsion"},
    {87, "HandleMemberLeftOrg"},
    {88, "HandleGradeWindow"},
    {89, "HandleRuleWindow"},
    {90, "HandleRecallVote"},
    {91, "HandleRecallSuccession"},
    {92, "HandleOnlineMembers"},
    {93, "RecvNoticeMessage"},
    {94, "HandleTalkLine"},
    {95, "HandleRest"},
    {96, "HandleFriendOnline"},
    {97, "HandleMenRecords2"},
    {98, "HandleManLeaves"},
    {99, "HandleOwnValues99"},
    {100, "HandleGatherResult"},
    {101, "HandleSpotStates"},
    {102, "HandleSowing"},
    {103, "HandlePlotStages"},
    {104, "HandleStudyResult"},
    {105, "HandleToolWear"},
    {106, "HandleToolResult"},
    {107, "HandleItemsTaken"},
    {108, "HandlePlotList"},
    {109, "HandleSpotGroups"},
    {110, "HandleArtSlot"},
    {111, "HandleInnerForce"},
    {112, "HandleArtProgress"},
    {113, "HandleManMoved"},
    {114, "HandleSlotValues"},
    {115, "HandleList115"},
    {116, "HandleHunterLicence"},
    {117, "HandleExamineVerdict"},
    {118, "HandleSkillValues"},
    {119, "HandleItemsGranted"},
    {120, "HandleTradeLine"},
    {121, "HandleList121"},
    {122, "HandleSkillsDeleted"},
    {123, "HandleAttributes"},
    {124, "HandleSectLeave"},
    {125, "HandleSceneEffects"},
    {126, "HandleFightMark"},
    {127, "HandleIntimidate"},
    {128, "HandleSetArt"},
    {129, "HandleEventCheckAnswer"},
    {130, "HandleManState"},
    {131, "HandleRemainsUpdate"},
    {132, "HandleRemainsRefused"},
    {133, "HandleOrgDisband"},
    {134, "HandleManVehicle"},
    {135, "HandleManMark"},
    {136, "HandleBankStoreFee"},
    {138, "HandleRoleFlags"},
    {139, "HandleRestOffer"},
    {140, "HandleChatBanAndStats"},
    {141, "HandleIdAddressLine"},
    {142, "HandleChecksumRequest"},
    {143, "HandleRestoreResult"},
    {144, "HandleList144"},
    {145, "HandleMentorRecommend"},
    {146, "HandleCardRecharge"},
    {147, "HandleEquipmentWear"},
    {148, "HandleReferralPrompt"},
    {149, "HandleMapMarkers"},
    {150, "HandlePlayerValue"},
    {152, "HandleOrgMail"},
    {153, "HandleItemUseStates"},
    {154, "HandleDiceAndLockList"},
    {155, "HandleDiceResult"},
    {156, "HandleGmLockList"},
    {157, "HandlePointsToMonthFee"},
    {158, "HandleFlowerEffectMessage"},
    {159, "HandleRoleRecord"},
    {161, "HandleHunterStates"},
    {162, "HandleHuntersChaseOwn"},
    {164, "HandleWordLotteryBought"},
    {165, "HandleWordLotteryDraw"},
    {166, "HandleWordLotteryNews"},
    {167, "HandleManMarks"},
    {168, "HandlePickUpFailed"},
    {169, "HandleRaceSignUp"},
    {170, "HandleRoleRecords"},
    {171, "HandleTeamDice"},
    {172, "HandleGmPlayerInfo"},
    {173, "HandleOrgDiplomacy"},
    {174, "HandleWedding"},
    {175, "HandleJailMessage"},
    {176, "HandleRebirth"},
    {177, "HandleCelebration"},
    {178, "HandleBegging"},
    {179, "HandlePairing"},
    {180, "HandleOrgHallMessage"},
    {181, "HandleActivityMessage181"},
    {182, "HandleSelfMadeArts"},
    {183, "HandleCompanionMessage"},
    {184, "HandleMiniGameMessage"},
    {185, "HandleServiceMessage185"},
    {186, "HandleShip"},
    {187, "HandleFurnitureMessage"},
    {188, "HandleEstateMessage"},
    {189, "HandleResourceZoneMessage"},
    {190, "HandleMiscFeature"},
    {191, "HandleSectAndChild"},
    {194, "HandleHeadquartersMessage"},
    {199, "HandleServiceChat"},
    {209, "HandleBattleEntry"},
    {252, "HandleBattlefieldMessage"},
    {255, "HandleMessageBox"},
};

// One name shared by 198, 210..251 and 253, whose handlers need the code argument to tell the
// messages apart.
constexpr std::string_view kBattleForward = "ForwardBattleMessage";

// Listed one by one so that they differ from codes no list knows: an ignored code is neither
// counted nor logged, and registering a handler for it throws.
constexpr std::uint8_t kIgnoredCodes[] = {0,   12,  14,  15,  18,  25,  59,  65,  160, 163, 192, 193,
                                          195, 196, 197, 200, 201, 202, 203, 204, 205, 206, 207, 208, 254};

constexpr std::uint8_t kCode151 = 151;

// Starts with every route Unlisted and overwrites the codes that the lists name. The lists do not
// overlap, so the order of the steps does not matter now; a code entered twice would take the
// later write. Code 137 stands in no list, so it stays Unlisted and can still be given a body
// handler.
constexpr std::array<MessageRoute, 256> BuildRoutes() {
  std::array<MessageRoute, 256> routes{};
  for (const NamedCode& c : kBodyHandlers) routes[c.code] = {c.handler, HandlerForm::Body};
  for (std::uint8_t c : kIgnoredCodes) routes[c] = {"", HandlerForm::Ignored};
  routes[198] = {kBattleForward, HandlerForm::CodeAndBody};
  for (int c = 210; c <= 251; ++c) routes[static_cast<std::size_t>(c)] = {kBattleForward, HandlerForm::CodeAndBody};
  routes[253] = {kBattleForward, HandlerForm::CodeAndBody};
  routes[kCode151] = {"", HandlerForm::ByFirstByte};
  return routes;
}

constexpr std::array<MessageRoute, 256> kRoutes = BuildRoutes();

// Indexed by the value of Route151, so the order must follow the enumerators: TextMessageResult is
// 0, LotteryCard 1, LuckyNumber 2. A new range needs an entry here, a slot in handlers151 and a
// case in RangeOf151.
constexpr std::array<MessageRoute, 3> kRoutes151 = {{
    {"HandleTextMessageResult", HandlerForm::Body},
    {"HandleLotteryCardMessage", HandlerForm::Body},
    {"HandleLuckyNumberMessage", HandlerForm::Body},
}};

// The run-time half of the table. The 256 main slots hold one signature, code and body, whatever
// form was registered, so the dispatcher needs a single call for them.
struct HandlerTable {
  // Shared, so a handler that replaces its own code's handler while it runs is not destroyed
  // under itself.
  std::array<std::shared_ptr<const ServerCodeHandler>, 256> handlers;
  // Kept apart because the three handlers of 151 share one code and could not each have a slot in
  // the main array.
  std::array<ServerMessageHandler, 3> handlers151;
  // Counted per code, so the three ranges of 151 add to the same number.
  std::array<std::uint64_t, 256> dropped{};
};

// A local static is built on first use, so a registration made during another file's static
// initialisation still finds a complete table.
HandlerTable& Table() {
  static HandlerTable table;
  return table;
}

// Strips trailing zeros: 1000 becomes 100, 10, then 1 and passes, while 200 stops at 2 and fails.
// Zero skips the loop and fails too.
bool IsPowerOfTen(std::uint64_t n) {
  while (n >= 10 && n % 10 == 0) n /= 10;
  return n == 1;
}

// Gives "message 9 (HandleShopStock)", or just "message 12" for a code whose route has no name.
std::string CodeText(std::uint8_t code, std::string_view handler) {
  std::string text = "message " + std::to_string(code);
  if (!handler.empty()) text += " (" + std::string(handler) + ")";
  return text;
}

// The count rises on each call but a line is written only at 1, 10, 100 and so on, so a code that
// arrives constantly cannot flood the log. For 151 the line names the range that happened to reach
// the power of ten, while the number covers all three ranges.
void CountDrop(std::uint8_t code, std::string_view handler, std::string_view why) {
  const std::uint64_t n = ++Table().dropped[code];
  if (IsPowerOfTen(n))
    LogInfo(CodeText(code, handler) + " dropped, " + std::string(why) + ": " + std::to_string(n) + " so far");
}

// Does not return: the registration functions rely on the throw to leave the table untouched.
void Refuse(std::uint8_t code, const char* what) {
  throw std::logic_error(CodeText(code, kRoutes[code].handler) + ": " + what);
}

// Only looks at the byte and does not consume it, so the chosen handler still receives the body
// from that byte on. A first byte of 10 gives TextMessageResult, 11 LotteryCard and 31
// LuckyNumber; 0 and 51 give nothing.
std::optional<Route151> RangeOf151(std::string_view body) {
  if (body.empty()) return std::nullopt;
  const auto b = static_cast<std::uint8_t>(body[0]);
  if (b >= 1 && b <= 10) return Route151::TextMessageResult;
  if (b >= 11 && b <= 30) return Route151::LotteryCard;
  if (b >= 31 && b <= 50) return Route151::LuckyNumber;
  return std::nullopt;
}

}  // namespace

const MessageRoute& RouteOf(std::uint8_t code) { return kRoutes[code]; }

const MessageRoute& RouteOf151(Route151 range) { return kRoutes151[static_cast<std::size_t>(range)]; }

// Accepts the Body and Unlisted forms; the other three throw before the table is touched.
void RegisterServerMessageHandler(std::uint8_t code, ServerMessageHandler handler) {
  const HandlerForm form = kRoutes[code].form;
  if (form == HandlerForm::CodeAndBody) Refuse(code, "its handler takes the code as well");
  if (form == HandlerForm::ByFirstByte) Refuse(code, "register one handler per range of body byte 1");
  if (form == HandlerForm::Ignored) Refuse(code, "the code is ignored");
  // An empty function clears the slot. Wrapped like the others it would make the slot look filled,
  // and dispatch would call an empty std::function, which throws, instead of counting a drop.
  if (!handler) {
    Table().handlers[code] = nullptr;
    return;
  }
  // The wrapper takes the code and drops it, which brings a body handler to the signature the
  // slots share.
  Table().handlers[code] = std::make_shared<const ServerCodeHandler>(
      [h = std::move(handler)](Tqe_StageCtrl& ctrl, std::uint8_t, std::string_view body) { h(ctrl, body); });
}

// Takes CodeAndBody codes only, so an Unlisted code has to be registered through the body form. An
// empty function clears the slot, as above.
void RegisterServerCodeHandler(std::uint8_t code, ServerCodeHandler handler) {
  if (kRoutes[code].form != HandlerForm::CodeAndBody) Refuse(code, "its handler takes the body only");
  Table().handlers[code] = handler ? std::make_shared<const ServerCodeHandler>(std::move(handler)) : nullptr;
}

// Needs no form check, since the range itself says which of the three slots is meant. An empty
// function clears that range.
void RegisterServerMessage151(Route151 range, ServerMessageHandler handler) {
  Table().handlers151[static_cast<std::size_t>(range)] = std::move(handler);
}

// Replaces the whole table, so the drop counts and the handlers of 151 go back to nothing together
// with the main slots.
void ClearServerMessageHandlers() { Table() = HandlerTable{}; }

// Looks at the main slots only. It answers false for 151 even when its ranges have handlers,
// because those live in handlers151.
bool HasServerMessageHandler(std::uint8_t code) { return static_cast<bool>(Table().handlers[code]); }

std::uint64_t DroppedMessageCount(std::uint8_t code) { return Table().dropped[code]; }

DispatchOutcome DispatchToHandler(Tqe_StageCtrl& ctrl, std::uint8_t code, std::string_view body) {
  const MessageRoute& route = kRoutes[code];
  switch (route.form) {
    case HandlerForm::Ignored:
      return DispatchOutcome::Ignored;
    case HandlerForm::ByFirstByte: {
      const std::optional<Route151> range = RangeOf151(body);
      // A body outside the three ranges is not counted as a drop, unlike a range that merely lacks
      // its handler.
      if (!range) return DispatchOutcome::NoRange;
      const ServerMessageHandler& handler = Table().handlers151[static_cast<std::size_t>(*range)];
      if (!handler) {
        // Uses the range's handler name, as the route of 151 itself has none.
        CountDrop(code, RouteOf151(*range).handler, "no handler yet");
        return DispatchOutcome::NoHandlerYet;
      }
      handler(ctrl, body);
      return DispatchOutcome::Handled;
    }
    // These three share the main slots and go on below the switch; for Unlisted the slot may have
    // been filled by a later registration.
    case HandlerForm::Body:
    case HandlerForm::CodeAndBody:
    case HandlerForm::Unlisted:
      break;
  }
  // Must be a copy of the pointer, not a reference to the slot: it keeps the function alive
  // through the call even if the handler registers a replacement for its own code or clears the
  // table.
  const std::shared_ptr<const ServerCodeHandler> handler = Table().handlers[code];
  if (!handler) {
    // An empty slot means two different things: a code the table knows but nobody has registered
    // yet, or one that it does not list at all. The log text and the outcome keep them apart.
    const bool listed = route.form != HandlerForm::Unlisted;
    CountDrop(code, route.handler, listed ? "no handler yet" : "unknown code");
    return listed ? DispatchOutcome::NoHandlerYet : DispatchOutcome::NotInTable;
  }
  (*handler)(ctrl, code, body);
  return DispatchOutcome::Handled;
}

}  // namespace xv
