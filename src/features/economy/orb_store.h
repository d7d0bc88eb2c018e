// The item mall TOrb_store: a full-screen window that shows the mall catalogue one bracket per
// tab (four series a page, ten items a page), a first tab of news read from
// "\dat\OrbBulletin.dat", and a cart of at most 50 units bought for game points in one request
// (SendCmd159 "3"), after the question whether to use a discount voucher when one is held.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"
#include "windows/character_sheet.h"

namespace xv {

class TOrb_AddButton;
class TOrb_ItemImage;
class TOrb_Scroll;
class TOrb_ShowBar;
class TOrb_StrBtn;
class TOrb_TabButton;
class Tqe_Button;
class Tqe_StageCtrl;

struct TOrb_Bulletin {
  Bytes title;               // at most 60 bytes
  std::vector<Bytes> lines;  // pieces of at most 38 bytes
};

// The bulletin file's entries: lines after the last "公告项目" marker line, split at TAB into
// (start flag, title, body); a non-empty first field starts an entry, every body is cut into
// 38-byte lines of the current entry. Lines without an entry to belong to are dropped.
std::vector<TOrb_Bulletin> ParseBulletinText(std::string_view text);

// What the mall reads of values kept above the features (filled by the app's wiring); unset
// links answer 0.
struct MallLinks {
  std::function<std::uint32_t()> gamePoints;
};
MallLinks& MallLinkSet();
void ResetMallLinks();
// The three featured items (172/52).
std::array<std::uint16_t, 3>& MallFeaturedItems();

inline constexpr int kCartUnits = 50;
inline constexpr std::uint16_t kMallVoucher = 63068;

struct MallCartSlot {
  std::uint16_t ItemId = 0;
  std::uint16_t Value = 0;
  std::uint8_t SubValue = 0;
  std::uint16_t Price = 0;
};

class TOrb_store : public Tqe_Form {
 public:
  static constexpr int kTabs = 5, kSeriesButtons = 4, kItemRows = 10, kBulletinBars = 7, kCartCells = 20;

  TOrb_store();
  ~TOrb_store() override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Sends "1w", shows the window modal and resets the view.
  void OpenMall();
  void CloseMall();
  // The page table from the catalogue and the bulletin file under the resource root.
  void LoadMallBulletin();
  void ResetMallView();
  void SelectTab(int tab);
  void RefreshSeriesButtons();
  void SelectSeries(int button);
  void StepSeriesPage(int direction);
  void FillItemPage();
  void StepItemPage(int direction);
  void AskBuyQuantity(int row);
  void OnBuyQuantity(bool ok, std::int32_t quantity);
  void RefreshCart();
  void RemoveCartItem(int cell);
  void ClearCart();
  void Checkout();
  void OnVoucherAnswer(bool yes, const Bytes& body);
  void ShowBulletinEntry(int bar);
  // Units of `itemId` in the cart.
  int CartCountOf(std::uint16_t itemId) const;
  // The purchase body of the cart: "3", then per item in the order of its first unit the id and
  // the number of units.
  Bytes PurchaseBody() const;

  struct SeriesPage {
    std::int32_t lastItemPage = 0;
    std::int32_t itemCount = 0;
  };
  struct Page {
    std::int32_t lastSeriesPage = 0;
    std::int32_t seriesCount = 0;
    std::vector<SeriesPage> series;  // index 0 unused
  };

  std::vector<Page> Pages;
  std::vector<TOrb_Bulletin> Bulletins;
  int CurrentPage = 0, SeriesPageNo = 0, SeriesNumber = 1, ItemPage = 0;
  bool CatalogueReady = false;
  std::array<MallCartSlot, kCartUnits> Cart{};
  int CartCount = 0;
  std::int64_t TotalPrice = 0, TotalWeight = 0;
  int PendingEntry = -1;
  Bytes PendingBody;
  // The own portrait as the window was made (the merchant faces by the map figure).
  std::optional<SheetPortrait> Portrait;

  std::array<TOrb_TabButton*, kTabs> Tabs{};
  std::array<TOrb_StrBtn*, kSeriesButtons> SeriesButtons{};
  TOrb_AddButton* SeriesLeft = nullptr;
  TOrb_AddButton* SeriesRight = nullptr;
  std::array<TOrb_ItemImage*, kItemRows> ItemCells{};
  std::array<TOrb_AddButton*, kItemRows> BuyButtons{};
  std::array<Bytes, kItemRows> PriceTexts{};
  std::array<TOrb_ShowBar*, kBulletinBars> BulletinBars{};
  std::array<TOrb_ItemImage*, kCartCells> CartCells{};
  std::array<TOrb_ItemImage*, 3> FeaturedCells{};
  std::unique_ptr<TOrb_Scroll> CartScroll;
  Tqe_Button* CloseButton = nullptr;

 private:
  const struct MallEntry* EntryAt(int index) const;
  int LastItemPage() const;
};

// The one mall window, kept by the window registry (RegisteredWindow::ItemMall): made and listed
// on first use; its registered open is OpenMall.
TOrb_store* OrbStore();
void RegisterMallWindow();
// The catalogue arrived (93/9/2): pages built, then opened.
void OpenMallWindow();
// 172/52: the three featured items (16-bit ids).
void HandleMallFeaturedItems(Tqe_StageCtrl& ctrl, std::string_view body);

}  // namespace xv
