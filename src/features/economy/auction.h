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
#include <optional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "ui/qe_image.h"
#include "ui/qe_pop_form.h"

namespace xv {

class Tqe_StageCtrl;
class Tqe_ScrollBar;
class Tqe_TabButton;
class TLF_SellsItemImage;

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
  ~TLF_SellsHandle();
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
  // The cells that draw each channel's current batch, at screen places.
  std::array<std::unique_ptr<TLF_SellsItemImage>, kAuctionChannels> ChannelCells;
};

class TLF_SellsSelectObjForm;

// The 36 x 36 item cell of the auction: a bag entry of the selection window's tab (mode 0), a
// pending-batch entry (mode 1) or a channel's current batch (mode 2, no parent window, screen
// place). Its tooltip shows after 400 ms of hover; bag and pending cells are dragged.
class TLF_SellsItemImage : public Tqe_Image {
 public:
  enum CellMode : std::int32_t { kBagCell = 0, kPendingCell = 1, kChannelCell = 2 };
  TLF_SellsItemImage(std::int32_t column, std::int32_t row, std::int32_t mode);
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // The entry the cell shows now (id 0 when none).
  TSellsObjType Shown() const;

  std::int32_t Column = 0;
  std::int32_t Row = 0;
  std::int32_t Mode = 0;
  bool HoverRunning = false;
  std::uint32_t HoverTick = 0;
  // A right click on an active cell: the parent's selected tab and the entry index.
  std::function<void(int tab, int index)> OnRightClick;
};

// The window in which the player puts a batch together: the own item lists by tab, 5 x 4 bag
// cells, and the 24 pending cells of the batch.
class TLF_SellsSelectObjForm : public Tqe_Form {
 public:
  static constexpr int kTabs = 4, kColumns = 5, kRows = 4;
  static constexpr int kPendingColumns = 4, kPendingRows = 6;

  TLF_SellsSelectObjForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void AskCount(int list, int index);
  int CollectMatching(int list);
  void OnCount(bool ok, std::int32_t n);
  void CellDropped(TLF_SellsItemImage& cell);
  void AddToLot(int list, int index);
  void AddPending(std::uint16_t id, std::uint16_t value, std::uint8_t state, std::uint8_t sub);
  void OkClick();
  void CloseClick();
  void TabClick(int tab);
  void UpdateScroll();
  void ScrollChanged();
  int SelectedTab() const { return Id; }
  // The entry of the selected tab that bag cell (column, row) shows.
  int EntryOf(std::int32_t column, std::int32_t row) const;

  Tqe_Button* CancelButton = nullptr;
  Tqe_Button* OkButton = nullptr;
  std::array<std::int32_t, kTabs> FirstRows{};
  std::array<Tqe_TabButton*, kTabs> Tabs{};
  std::array<TLF_SellsItemImage*, kColumns * kRows> BagCells{};
  std::array<TLF_SellsItemImage*, kPendingColumns * kPendingRows> PendingCells{};
  std::array<std::int32_t, kTabs> LastFirstRows{};
  Tqe_ScrollBar* ScrollBar = nullptr;
  Tqe_Button* CloseButton = nullptr;
  TSellsObjType Chosen;
  std::uint8_t ChosenList = 0;
  std::vector<int> Candidates;
  std::int32_t AllowedCount = 0;
};

// The pop-up with the queue positions of the own batches, one header line per channel.
class TOds_MySellPop : public TOds_PopForm {
 public:
  TOds_MySellPop();
  void CreateScrollParts() override;
  void PaintAndHitTest(PaintHandler& handler) override;
};

// The full-screen auction window: four channel columns with the current batch, a bid and a
// sell button per channel, the close button and the label that asks where the own batches stand.
class TLF_SellsMainForm : public Tqe_Form {
 public:
  static constexpr int kTextsPerChannel = 13;
  TLF_SellsMainForm();
  ~TLF_SellsMainForm() override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void Activate();
  void LayoutChannels();
  void DrawChannels();
  void SellClick(int channel);
  int QueuePosition(int channel, std::string_view name) const;
  void BuildPositionList();
  void ShowPositionList();
  // The channel's position lines after a batch moved: with a name (56/8) that batch is next;
  // without (55 with count 0) every line moves up one.
  void FillChannelList(int channel, std::optional<std::string_view> name);
  static void CloseAuction();

  struct TextPlace {
    std::int32_t x = 0, y = 0;
  };
  Tqe_Button* CloseButton = nullptr;
  std::array<std::array<TextPlace, kTextsPerChannel>, kAuctionChannels> TextPlaces{};
  std::array<Tqe_Button*, kAuctionChannels> BidButtons{};
  std::array<Tqe_Button*, kAuctionChannels> SellButtons{};
  std::uint32_t LastQuery = 0;
  std::array<std::int16_t, kAuctionChannels> StartLines{-1, -1, -1, -1};
  std::unique_ptr<TOds_MySellPop> PositionPop;
  std::array<std::vector<Bytes>, kAuctionChannels> ChannelLists;
  std::vector<Bytes> JoinedList;
};

// A position line: the name left-aligned in 22 characters, the position right-aligned in 3.
Bytes SellPositionLine(std::string_view name, int position);

// What the auction reaches above the economy: the inventory window's pouch look.
struct AuctionLinks {
  std::function<void()> pouchReturned;
};
AuctionLinks& AuctionLinkSet();

TLF_SellsHandle* Auction();
TLF_SellsMainForm* AuctionWindow();
TLF_SellsSelectObjForm* AuctionSelectWindow();
// The selection window made and added to the window manager when it does not exist.
TLF_SellsSelectObjForm& EnsureAuctionSelectWindow();
// The position pop-up is the window manager's pop-up list now.
bool AuctionPositionsShown();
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
// 181/32: the own batches' queue positions, records of channel, item id u16 and position.
void HandleOwnSellPositions(Tqe_StageCtrl& ctrl, std::string_view body);

// 55, 56, 58 and 60 into the dispatcher's table, 181/32 into the activity router.
void RegisterAuctionHandlers();
// The registry's Auction row: opening it opens the auction.
void RegisterAuctionWindow();

}  // namespace xv
