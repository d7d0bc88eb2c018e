/*
 * Runs the window where the player exchanges lottery prizes by choosing one option in each of four
 * tiers. OpenLottoExchange makes the window if needed and has FillOptions build the row texts from
 * kOptions and LottoPrizeCounts. Presses set flags in Lists, and Confirm turns them into a claim,
 * taking the period and claim choice from the number gift form. That form must therefore still
 * exist when the player confirms.
 */
#include "features/lottery/rov_lotto2.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/small_utils.h"
#include "features/lottery/lottery_common.h"
#include "features/lottery/tb_num_gift_form.h"
#include "screens/screen_drawing.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "ui/tb_combo_box.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kLotteryCode = 0xA2, kClaimSubCode = 0x1C;
// The limits apply per tier in MouseLeftDown and as a sum, here 4, in Confirm.
constexpr std::array<std::uint8_t, 4> kTierLimits = {1, 1, 1, 1};  // `LottoTierLimits`
constexpr std::string_view kTierNames[] = {"头奖"_gbk, "二奖"_gbk, "三奖"_gbk, "四奖,普奖"_gbk};  // `PrizeTierNames`

struct Option {
  std::uint16_t item = 0;
  std::int32_t fixedCount = 0;  // 0: the tier's count of LottoPrizeCounts
};
// `LottoExchangeOptions`, by tier.
const std::vector<Option> kOptions[] = {{{58513, 2}, {31081, 0}, {37158, 0}},
                                        {{37151, 10}, {31081, 0}, {37158, 0}},
                                        {{28205, 10}, {31081, 0}, {37158, 0}},
                                        {{31081, 0}, {37158, 0}}};

struct ListPlace {
  std::int32_t upX, upY, downX, downY, thumbX, rangeStart, rangeEnd, visible, rowsLeft, rowsTop;
};
// Positions are offsets inside the window. The first two tiers have a column each with room for 14
// rows; the last two share the third column, 6 rows each, starting at 80 and 250.
constexpr ListPlace kPlaces[] = {{164, 60, 164, 368, 165, 78, 350, 14, 18, 80},
                                 {364, 60, 364, 368, 365, 78, 350, 14, 218, 80},
                                 {564, 60, 564, 198, 565, 78, 180, 6, 418, 80},
                                 {564, 230, 564, 368, 565, 248, 350, 6, 418, 250}};
constexpr std::int32_t kRowWidth = 132, kRowHeight = 16, kRowStep = 21;

std::unique_ptr<TRov_Lotto2>& Lotto2Cell() {
  static std::unique_ptr<TRov_Lotto2> window;
  return window;
}

// An id with index 0 gives an empty name without asking for its record.
Bytes ItemNameOf(std::uint16_t id) { return ItemIndexOf(id) == 0 ? Bytes() : Bytes(ItemRecord(id).name.View()); }

Bytes Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Text made only of spaces returns empty here. Past this point a last non-space character must
  // exist, so the length below can't underflow.
  if (first == std::string_view::npos) return {};
  return Bytes(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

// One shared set of counts, indexed by tier and zero at first. Set them before FillOptions runs,
// because the row texts keep the numbers read at that time.
std::array<std::int32_t, 4>& LottoPrizeCounts() {
  static std::array<std::int32_t, 4> counts{};
  return counts;
}

TRov_Lotto2* Lotto2() { return Lotto2Cell().get(); }

void OpenLottoExchange() {
  lottery::EnsureWindowCell(Lotto2Cell()).FillOptions();
}

TRov_Lotto2::TRov_Lotto2() {
  lottery::SetUpFramedWindow(*this, 150, 60, 600, 400, "ash005");
  CloseButton = &lottery::AddButton(*this, MenuPicture("cls002"), 565, 5, 16, 16);
  CloseButton->OnClick = [] { Close(); };
  OkButton = &lottery::AddButton(*this, LetteredPicture("log011"), 506, 24, 48, 20);
  OkButton->OnClick = [this] { Confirm(); };
  for (int l = 0; l < kTiers; ++l) {
    const ListPlace& p = kPlaces[l];
    OptionList& list = Lists[static_cast<std::size_t>(l)];
    list.visibleMax = p.visible;
    list.left = p.rowsLeft;
    list.top = p.rowsTop;
    list.rangeStart = p.rangeStart;
    list.rangeEnd = p.rangeEnd;
    // Sized once here, while FillOptions rebuilds only the texts. Reopening an existing window
    // therefore keeps its choices.
    list.selected.assign(kOptions[l].size(), false);
    list.up = &lottery::AddButton(*this, MenuPicture("scr007"), p.upX, p.upY, 12, 12);
    // The tier index is captured by value, since the loop variable is gone when the button is
    // pressed.
    list.up->OnClick = [this, l] { ScrollUp(l); };
    list.down = &lottery::AddButton(*this, MenuPicture("scr008"), p.downX, p.downY, 12, 12);
    list.down->OnClick = [this, l] { ScrollDown(l); };
    Tqe_ScrollButton& thumb = AddVerticalThumb(
        *this, {p.thumbX, p.rangeStart, 10, 10, p.rangeEnd}, MenuPicture("scr005"), [this, l] { ThumbDragged(l); },
        [this, l] { PlaceThumb(l); });
    thumb.Visible = true;
    list.thumb = &thumb;
  }
}

void TRov_Lotto2::FillOptions() {
  const auto& counts = LottoPrizeCounts();
  for (int l = 0; l < kTiers; ++l) {
    OptionList& list = Lists[static_cast<std::size_t>(l)];
    list.texts.clear();
    for (const Option& o : kOptions[l])
      list.texts.push_back(ItemNameOf(o.item) + "X" + std::to_string(o.fixedCount != 0 ? o.fixedCount : counts[static_cast<std::size_t>(l)]));
    list.rowCount = static_cast<std::int32_t>(list.texts.size());
    // Three rows from position 0 with room for 14 show 3; a list that reaches past its window
    // shows visibleMax.
    list.visibleRows = list.rowCount < list.firstRow + list.visibleMax ? list.rowCount : list.visibleMax;
  }
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void TRov_Lotto2::Close() { lottery::FreeWindowCell(Lotto2Cell()); }

void TRov_Lotto2::Confirm() {
  std::size_t chosen = 0, limit = 0;
  for (const OptionList& list : Lists) chosen += static_cast<std::size_t>(std::count(list.selected.begin(), list.selected.end(), true));
  for (std::uint8_t l : kTierLimits) limit += l;
  // A press can't take a tier past its limit of 1, so four choices in total mean exactly one per
  // tier.
  if (chosen != limit) return AddStageNote("尚未完成,各组选项"_gbk, 0);
  const TB_Num_Gift_Form* prizes = NumGiftForm();
  if (prizes == nullptr) return;
  const Bytes periodText = prizes->Periods->GetText();
  // At most five digits keeps the number small enough for stol, and the test below keeps it within
  // the two bytes it is sent in. In either case the window stays open and nothing is queued.
  if (!IsDigitString(periodText) || periodText.size() > 5) return;
  const long period = std::stol(periodText);
  if (period > 0xFFFF) return;
  // The period goes low byte first: 258 is sent as 02 01.
  std::string message{static_cast<char>(kLotteryCode), static_cast<char>(kClaimSubCode), static_cast<char>(period & 0xFF),
                      static_cast<char>(period >> 8), static_cast<char>(prizes->ClaimChoice)};
  for (const OptionList& list : Lists)
    for (std::size_t i = 0; i < list.selected.size(); ++i)
      if (list.selected[i]) message += static_cast<char>(i + 1);
  if (Tqe_StageCtrl* ctrl = StageCtrl()) ctrl->Commute().QueueMessage(message);
  Close();
}

// Returns the row on screen, not the option index; callers add firstRow. The 5 pixels between rows
// match nothing.
std::int32_t TRov_Lotto2::RowAt(int l, std::int32_t x, std::int32_t y) const {
  const OptionList& list = Lists[static_cast<std::size_t>(l)];
  for (std::int32_t i = 0; i < list.visibleRows; ++i) {
    const WidgetRect r{Left + list.left, Top + list.top + kRowStep * i, Left + list.left + kRowWidth,
                       Top + list.top + kRowStep * i + kRowHeight};
    if (r.Contains(x, y)) return i;
  }
  return -1;
}

void TRov_Lotto2::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  for (int l = 0; l < kTiers; ++l) {
    const std::int32_t row = RowAt(l, x, y);
    if (row < 0) continue;
    OptionList& list = Lists[static_cast<std::size_t>(l)];
    const auto k = static_cast<std::size_t>(list.firstRow + row);
    if (k >= list.selected.size()) continue;
    // A chosen row is released before the limit is looked at. With a limit of 1, a new choice does
    // not replace the old one: the player must release that first.
    if (list.selected[k]) {
      list.selected[k] = false;
      continue;
    }
    if (static_cast<std::size_t>(std::count(list.selected.begin(), list.selected.end(), true)) >= kTierLimits[static_cast<std::size_t>(l)]) {
      AddStageNote(Bytes(kTierNames[l]) + GbkString<":选项上限已满">(), 0);
      return;
    }
    list.selected[k] = true;
  }
}

void TRov_Lotto2::ScrollUp(int l) {
  OptionList& list = Lists[static_cast<std::size_t>(l)];
  list.ScrollUp(list.visibleMax);
}

void TRov_Lotto2::ScrollDown(int l) {
  OptionList& list = Lists[static_cast<std::size_t>(l)];
  list.ScrollDown(list.visibleMax);
}

void TRov_Lotto2::ThumbDragged(int l) {
  OptionList& list = Lists[static_cast<std::size_t>(l)];
  list.ThumbDragged(list.visibleMax);
}

void TRov_Lotto2::PlaceThumb(int l) {
  OptionList& list = Lists[static_cast<std::size_t>(l)];
  list.PlaceThumb(list.visibleMax);
}

void TRov_Lotto2::Paint() {
  DrawMenuPictureClipped(Picture, {0, 0, 400, Height}, Left, Top, true);
  DrawMenuPictureClipped(Picture, {300, 0, 550, Height}, Left + 400, Top, true);
  const std::int32_t track = MenuPicture("scr004");
  DrawMenuPicture(track, Left + 172, Top + 85, true);
  DrawMenuPicture(track, Left + 372, Top + 85, true);
  // The short lists of the shared column use only the top 120 pixels of the track picture.
  DrawMenuPictureClipped(track, {0, 0, 12, 120}, Left + 572, Top + 85, true);
  DrawMenuPictureClipped(track, {0, 0, 12, 120}, Left + 572, Top + 255, true);
  DrawLargeText(Left + 230, Top + 12, GbkString<"乐透兑换选单">(), LineLook(0xFC00, 200));
  // Builds captions such as "头奖 (3选1)" from the option count and the limit. The fourth tier uses a
  // shorter name than the one in kTierNames.
  const auto caption = [](int tier) {
    const Bytes head = tier == 3 ? Bytes(GbkString<"四奖 (">()) : Bytes(kTierNames[tier]) + " (";
    return head + std::to_string(kOptions[tier].size()) + GbkString<"选">() + std::to_string(kTierLimits[static_cast<std::size_t>(tier)]) + ")";
  };
  DrawSmallText(Left + 16, Top + 54, caption(0), LineLook(31, 200));
  DrawSmallText(Left + 216, Top + 54, caption(1), LineLook(31, 200));
  DrawSmallText(Left + 416, Top + 54, caption(2), LineLook(31, 200));
  DrawSmallText(Left + 416, Top + 224, caption(3), LineLook(31, 200));
  // Modality is claimed again at every paint, not just when the window opens.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(true, this);
}

void TRov_Lotto2::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  Bytes hovered;
  for (int l = 0; l < kTiers; ++l) {
    const OptionList& list = Lists[static_cast<std::size_t>(l)];
    const std::int32_t under = RowAt(l, mx, my);
    for (std::int32_t i = 0; i < list.visibleRows; ++i) {
      const auto k = static_cast<std::size_t>(list.firstRow + i);
      // Guards both reads by k below, because texts and selected have one entry per option.
      if (k >= list.texts.size()) break;
      const Bytes text = Trimmed(list.texts[k]);
      std::uint16_t back = 0, font = 2113;
      if (i == under) {
        back = 0xF800;
        font = 0xFFE0;
        // Remembered rather than drawn at once, so that later rows can't cover it.
        hovered = text;
      } else if (list.selected[k]) {
        back = 2016;
        font = 31;
      }
      DrawSmallText(Left + list.left, Top + list.top + kRowStep * i, text, LineLook(font, 192, back));
    }
  }
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
  // Drawn after the base class has run, so the full name lies on top of the window beside the
  // mouse. An empty name draws nothing.
  if (!hovered.empty()) DrawSmallText(mx + 10, my - 6, hovered, LineLook(2113, 192, 0xFFE0));
}

}  // namespace xv
