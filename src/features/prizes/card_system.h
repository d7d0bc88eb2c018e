// The card collection window TCard_System: the card sets of "dat\Xvcard1.dat" (up to 14 cards
// each) and the bonuses of completed sets from "dat\Xvcard2.dat"; the set view with the held
// cards (items 16101..16500), the chosen set's slots, description and rewards, and the bonus
// view. A double click places a held card into the chosen set; a button claims a completed set's
// rewards (0x0C 5 and 0x0C 4). The placed cards and claims are the stage controller's flags.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class TScrollListBox;
class TOds_ScrollBar;
class Tqe_Button;
class Tqe_Editor;

inline constexpr std::size_t kCardSetRecordSize = 407, kCardBonusRecordSize = 10;
inline constexpr std::uint16_t kFirstCard = 16101, kLastCard = 16500;
inline constexpr std::string_view kCardSetFile = "dat\\Xvcard1.dat", kCardBonusFile = "dat\\Xvcard2.dat";

struct CardSet {
  std::uint16_t id = 0;
  Bytes name;
  std::array<std::uint16_t, 14> cards{};
  std::uint16_t reward1 = 0;
  std::uint8_t count1 = 0;
  std::uint16_t reward2 = 0;
  std::uint8_t count2 = 0;
  std::int32_t reward3 = 0;
  Bytes description;
};

struct CardBonus {
  std::uint16_t sets = 0;
  std::uint8_t attribute1 = 0;
  std::uint16_t value1 = 0;
  std::uint8_t attribute2 = 0;
  std::uint16_t value2 = 0;
};

// The whole records of each file; nothing for a range error (a negative third reward, an
// attribute outside 1..23).
std::optional<std::vector<CardSet>> ParseCardSets(std::string_view bytes);
std::optional<std::vector<CardBonus>> ParseCardBonuses(std::string_view bytes);
// "完成", the number right-aligned to three places, "套　" and the attributes.
Bytes CardBonusRowText(const CardBonus& bonus);

// One held card of the grid, a slot of the chosen set or a reward: its item and place.
class TCard_ItemImage : public Tqe_GrBasic {
 public:
  void Paint() override {}
  void PaintAndHitTest(PaintHandler& handler) override;
  void DblClick() override;
  // A card cell's tooltip comes once the mouse has rested on it for the hover delay.
  void MouseEnter() override;
  void MouseLeave() override;

  std::uint16_t ItemId = 0;
  bool HoverRunning = false;
  std::uint32_t HoverTick = 0;
  std::uint8_t SubValue = 0, KindByte = 0;
  std::int32_t ListIndex = -1;
  bool Fixed = false, Card = false;
};

class TCard_System : public Tqe_Form {
 public:
  TCard_System(std::vector<CardSet> sets, std::vector<CardBonus> bonuses);
  void ShowModal();
  static void Close();
  void ShowSetView();
  void ShowBonusView();
  void ListAllSets();
  void Search();
  void ClaimReward();
  void SortCards();
  void PlaceCard(const TCard_ItemImage& cell);
  void FillHeldCards();
  void Paint() override {}
  void PaintAndHitTest(PaintHandler& handler) override;

  std::int32_t CollectedCount(std::size_t position) const;
  std::int32_t CardCount(std::size_t position) const;
  std::int32_t CompletedSets() const;
  Bytes SetRowText(std::size_t position) const;
  // Whether a screen point lies on the bonus view's completed-sets line, which then explains it.
  bool OverCompletedLine(std::int32_t x, std::int32_t y) const;
  // The set behind the selected row (row 0 when none is selected); none without sets.
  std::optional<std::size_t> SelectedSet() const;

  std::vector<CardSet> Sets;
  std::vector<CardBonus> Bonuses;
  std::uint8_t View = 2;
  std::vector<TCard_ItemImage*> Cells;   // the 300 card cells in display order
  std::array<TCard_ItemImage*, 16> FixedCells{};  // slots 1..14, rewards 1 and 2
  std::int32_t HeldCards = 0;
  std::vector<std::size_t> SetPositions;  // behind the set list's rows
  TScrollListBox* SetList = nullptr;
  TScrollListBox* BonusList = nullptr;
  TOds_ScrollBar* GridBar = nullptr;
  Tqe_Editor* SearchEditor = nullptr;
  Tqe_Button* ClaimButton = nullptr;
  Tqe_Button* SortButton = nullptr;
};

TCard_System* CardSystemWindow();
// Reads the files and creates the window anew (a range error creates none), shown modal.
void OpenCardSystem();

}  // namespace xv
