// The auction: four channels (1..4 towards the server, 0..3 here), each auctioning one batch at
// a time with up to five batches queued. The state exists exactly while the auction is open; the
// server's messages 55, 58 and 60 change it, and the results of the own requests (56) apply to
// the own items and money whether or not it is open, so items set aside for a batch are released
// or removed after a forced close instead of being stranded.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "core/byte_string.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_StageCtrl;

inline constexpr int kAuctionChannels = 4;
inline constexpr int kAuctionQueue = 5;
inline constexpr std::int32_t kBidMargin = 100;
inline constexpr std::int32_t kStartPriceLimit = 12000000;

struct TSellsObjType {
  std::uint16_t ItemId = 0;
  std::uint16_t Value = 0;
  std::uint8_t SubValue = 0;
  std::uint8_t Count = 0;
  std::uint8_t Spare = 0;
  Bytes Name;
};

struct TChanelInfo {
  TSellsObjType Batch;
  Bytes Bidder;
  std::uint8_t Counter = 0;
  std::int32_t Price = 0;
  std::array<TSellsObjType, kAuctionQueue> Queue{};
};

class TLF_SellsHandle {
 public:
  // Use OpenAuction(): the channels cleared, message 52 sent, the auction window made and shown.
  TLF_SellsHandle();
  void Destroy();
  void Bid(int channel);
  void OnBidAmount(bool ok, std::int32_t amount);
  void OpenSelect(int channel);
  bool MatchesLot(std::uint16_t id, std::uint16_t value, std::uint8_t sub) const;
  void ReleaseLot();
  void ClearLot();
  void OnStartPrice(bool ok, std::int32_t amount);
  static bool IsBagEntryShown(int list, int index);

  std::uint8_t Channel = 0;
  std::array<std::array<TSellsObjType, 6>, 4> Pending{};
  TSellsObjType Staged;
  std::int32_t PendingCount = 0;
  std::array<TChanelInfo, kAuctionChannels> Channels{};
};

// The auction window, least for now: the four channels' batch, bidder and price with a bid
// button each, and the close button.
class TLF_SellsMainForm : public Tqe_Form {
 public:
  TLF_SellsMainForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void Activate();
  // The channel's position list refreshed (one name, or none).
  void FillChannelList(int channel, std::string_view name);
  static void CloseAuction();

  Tqe_Button* CloseButton = nullptr;
  std::array<Tqe_Button*, kAuctionChannels> BidButtons{};
  std::array<Bytes, kAuctionChannels> ListedNames;
};

// What the auction reaches above the economy: the inventory window's pouch look.
struct AuctionLinks {
  std::function<void()> pouchReturned;
};
AuctionLinks& AuctionLinkSet();

TLF_SellsHandle* Auction();
TLF_SellsMainForm* AuctionWindow();
// Opens the auction when it is closed.
void OpenAuction();
// Everything of the auction freed without messages (tests, the world's end).
void DiscardAuction();
// A close by force (battle, scene change, close-all): the stage controller's mark set first.
bool CloseAuctionByForce();

void HandleAuctionOffer(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleAuctionResult(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleAuctionBid(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleAuctionOfferStatus(Tqe_StageCtrl& ctrl, std::string_view body);

// 55, 56, 58 and 60 into the dispatcher's table.
void RegisterAuctionHandlers();
// The registry's Auction row: opening it opens the auction.
void RegisterAuctionWindow();

}  // namespace xv
