// Two windows an item's use opens: Trov_RepairBox, the repair box or pack that lists the carried
// and worn items it can mend page by page and sends the chosen ones (up to its uses left), and
// TRov_ReadBeatifyCard, the New Year card that shows one of six texts and closes on a click.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/gbk_text.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;

// The quality of an item at durability `r` of its full `full` (above 0): "r x 100 / full" with
// the percent sign, the state word and its colour.
struct RepairQuality {
  Bytes text;
  std::string_view state;
  std::uint16_t colour = 0;
};
RepairQuality RepairQualityOf(std::uint8_t r, std::uint8_t full);

class Trov_RepairBox : public Tqe_Form {
 public:
  static constexpr std::int32_t kRowsPerPage = 10, kRowHeight = 27;

  struct Entry {
    std::uint16_t itemId = 0, value = 0;
    std::uint8_t durability = 0;
    Bytes name;
    RepairQuality quality;
    bool selected = false;
  };

  Trov_RepairBox();

  // The repair kind of a box or pack (0 for any other item).
  static std::int32_t RepairKindOf(std::uint16_t itemId);

  // Stores the box and its uses, then focus and modal on (the focus and modal again on every paint).
  void ShowBox(std::uint16_t itemId, std::uint8_t uses);
  // The own first item list's entries of the box's repair kind, then the second list's of the
  // kind + 1; items whose full durability is 0 cannot be judged and are left out.
  void CollectItems();
  void FillPage();
  void PreviousPage();
  void NextPage();
  // Nothing without a selection; otherwise the request (0x9B 0x1D) and the close.
  void SendRepair();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  std::uint16_t BoxItem = 0;
  std::uint8_t Uses = 0;
  std::int32_t RepairKind = 0;
  std::vector<Entry> Items;
  std::int32_t Page = 1, PageCount = 1;
  // Indexes into Items of the shown rows (-1: empty row).
  std::array<std::int32_t, kRowsPerPage> Shown{};
  std::int32_t SelectedCount = 0;
  std::int32_t ListPicture = -1, MarkPicture = -1;
  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
  Tqe_Button* RepairButton = nullptr;

 private:
  void DrawBox() const;
};

// The one repair window: made, registered, shown for the box and its items.
Trov_RepairBox& OpenRepairBox(std::uint16_t itemId, std::uint8_t uses);
Trov_RepairBox* RepairBox();
void CloseRepairBox();

class TRov_ReadBeatifyCard : public Tqe_Form {
 public:
  static constexpr int kDesigns = 6, kLines = 7;

  TRov_ReadBeatifyCard();

  void ShowModal();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // Any press in the card closes it.
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  std::int32_t Design = 1;  // 1..6
};

// The card's line (1..7) of a design (1..6), empty where the design leaves a gap.
std::string_view GreetingCardLine(int design, int line);
// Picks the design: 0..bound-1 (tests hand in their own).
std::function<int(int bound)>& GreetingCardRandom();
// The one card: made, registered and shown modally.
TRov_ReadBeatifyCard& OpenGreetingCard();
TRov_ReadBeatifyCard* GreetingCard();
void CloseGreetingCard();

}  // namespace xv
