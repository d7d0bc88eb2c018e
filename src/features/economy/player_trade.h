// Secure trade between two players: the one trade state while a trade is open, the server's
// trade messages 31..35 that drive it, the window's points and chips rows (188/93, 172/51), and
// the gate that drops every trade message while trading is switched off or a blocking window is
// open. The own items and money follow the server: an offered item leaves the bag when the server
// accepts it, money when the server confirms the money offer; a cancelled trade gives back
// exactly what was taken.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;
class TLF_PlayerTradeItemForm;

inline constexpr int kTradeSlots = 12;
inline constexpr int kTradeRows = 6;
inline constexpr std::int32_t kTradeQuestionTag = 929;
inline constexpr std::uint8_t kTradeSwitchOption = 67;

struct TradeSlot {
  std::uint16_t ItemId = 0;  // 0 = empty
  std::uint16_t Value = 0;
  std::uint8_t SubValue = 0;
  std::uint8_t State = 0;
};

// What the trade reads of windows that are built elsewhere (or not yet); unset links answer "not
// open". The study, practice, shop and crafting windows block every trade message; the inlay
// window blocks the start of a trade.
struct TradeLinks {
  std::function<bool()> studyOpen;
  std::function<bool()> practiceOpen;
  // The practice window made at all, shown or not.
  std::function<bool()> practiceWindowExists;
  std::function<bool()> shopOpen;
  std::function<bool()> craftingOpen;
  std::function<bool()> inlayOpen;
  // What the trade window reads of values kept above the features: the own trade points (188/92), the
  // own entertainment chips (172/50) and the control bar's stall-frozen flag.
  std::function<std::uint32_t()> ownPoints;
  std::function<std::uint32_t()> ownChips;
  std::function<bool()> stallFrozen;
};
TradeLinks& TradeLinkSet();
void ResetTradeLinks();

class TLF_PlayerTradeHandle {
 public:
  // A new trade: its window made, listed, shown and modal; the own name recorded. The state
  // becomes the current trade (PlayerTrade()).
  static TLF_PlayerTradeHandle& Create();
  // The own and partner names from the two ids of message 31.
  void SetNames(std::uint32_t requester, std::uint32_t target);

  void OwnItemAdded(std::uint16_t id, std::uint16_t value, std::uint8_t sub);
  void OwnItemRemoved(std::uint16_t id, std::uint16_t value, std::uint8_t sub);
  void PartnerItemAdded(std::uint16_t id, std::uint16_t value, std::uint8_t sub);
  void PartnerItemRemoved(std::uint16_t id, std::uint16_t value, std::uint8_t sub);
  // Every own offered item back into the bag.
  void RestoreOwnItems();
  // The partner's money and items into the own bag (completion).
  void ReceivePartnerGoods();
  // The open trade ends without success: the money taken and the offered items back, the window
  // gone, the state freed. Nothing without a trade.
  static void EndTrade();
  // The completed trade: its window gone and its state freed, nothing given back.
  static void FinishTrade();
  static void AskFinalConfirmation();
  static void OnFinalAnswer(bool yes);

  // The money entry of the window: the amount taken so far is given back first; returns the own
  // money then available.
  std::uint32_t ReopenMoneyOffer();

  std::array<TradeSlot, kTradeSlots> OwnOffer{};
  // The own money offer as last entered in the window (and sent).
  std::uint32_t OwnMoneyOffer = 0;
  std::array<TradeSlot, kTradeSlots> PartnerOffer{};
  std::int32_t OwnItemCount = 0;
  Bytes OwnName;
  Bytes PartnerName;
  std::uint32_t PartnerMoneyOffer = 0;
  Bytes StatusText;
  // The own money the server's money messages have taken (and a cancel gives back).
  std::uint32_t TakenOwnMoney = 0;
  std::uint8_t PartnerConfirmed = 0;
};

// The current trade and its window, null while no trade is open.
TLF_PlayerTradeHandle* PlayerTrade();
TLF_PlayerTradeItemForm* PlayerTradeWindow();

// A player id's name in a trade: "GM" and the id for the game masters (351..360), else the known
// player's name (empty for an unknown id).
Bytes TradeNameOf(std::uint32_t id);
// The name of a player in the player table, empty for an unknown id.
Bytes KnownPlayerName(std::uint32_t id);
bool IsGameMasterId(std::uint32_t id);

// The trade messages (the body after the code byte).
void HandleTradeStart(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleTradeItem(Tqe_StageCtrl& ctrl, std::string_view body);
void ApplyTradeItem(std::uint32_t owner, std::uint8_t action, std::uint16_t id, std::uint16_t value, std::uint8_t sub);
void HandleTradeMoney(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleTradeDone(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleTradeState(Tqe_StageCtrl& ctrl, std::string_view body);
// 188/93 (owner, points) and 172/51 (owner, chips): the trade window's values.
// 188/93: only while option byte 67 is set and none of the study, practice, shop and crafting
// windows exists.
void SetTradePoints(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleTradeChips(Tqe_StageCtrl& ctrl, std::string_view body);

// Messages 31..35 into the dispatcher's table, 188/93 and 172/51 into their routers.
void RegisterTradeHandlers(SubCodeRouter& estate, SubCodeRouter& horseAndShark);
// Ends an open trade and forgets it (tests, the world's end).
void DiscardTrade();

}  // namespace xv
