/*
 * Runs the window in which a ship's food, sailors and ammunition are chosen, priced and ordered,
 * and the pop-up that lists crew, captain, place and time. FillAndShow loads the limits and
 * starting amounts for the mode, the buttons and ClampRow keep the boxes within them, and Confirm
 * turns the differences into one message before FinishSupply closes the window. Rows are numbered
 * from 1, so index 0 of the row arrays stays unused. One static slot owns the window, and the
 * editor port and question callback look it up there again instead of holding a pointer.
 */
#include "features/sea/ods_sea_supply.h"

#include <algorithm>
#include <string>

#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/sea/dock_links.h"
#include "features/sea/ods_allot_work.h"
#include "features/sea/ods_boat.h"
#include "features/sea/ods_boat_manager.h"
#include "features/sea/ods_ctrl_boat.h"
#include "features/sea/sea_links.h"
#include "ui/qe_button.h"
#include "ui/weak_handle.h"
#include "windows/ods_editor.h"

namespace xv {
namespace {

using namespace xv::literals;

// These three tables are indexed directly by row 1..8, so each needs nine entries; the leading 0
// only fills index 0.
constexpr std::array<std::int32_t, 9> kBoxTops{0, 81, 116, 154, 189, 230, 265, 303, 337};
constexpr std::array<std::int32_t, 9> kButtonTops{0, 79, 116, 152, 190, 229, 265, 302, 338};
constexpr std::array<std::int32_t, 9> kNameTops{0, 82, 117, 155, 190, 230, 265, 303, 337};
constexpr std::uint8_t kGhostKind = 7, kBlastKind = 8;
constexpr std::int32_t kSupplySetSailTag = 927;

// Sole owner of the window. An empty slot means no window is open, and SeaSupplyWindow then
// returns null.
std::unique_ptr<TOds_SeaSupply>& SupplySlot() {
  static std::unique_ptr<TOds_SeaSupply> window;
  return window;
}

// Returns 0 without a control window. Kind 0 matches neither special kind and has a minimum of 0
// sailors, so the checks below let it pass.
std::uint8_t ControlShipKind() {
  const TOds_CtrlBoat* window = CtrlBoat();
  return window ? window->ShipKind : 0;
}

// Index 0 caps row 1, index 1 caps row 2, and index 2 is the total that the ammunition rows share.
// The index is not range-checked here.
std::uint16_t PlacedTotal(int index) {
  const TOds_CtrlBoat* window = CtrlBoat();
  return window ? window->PlacedTotals[static_cast<std::size_t>(index)] : 0;
}

std::int32_t PendingNow() {
  const auto& pending = TheDockLinks().pendingValue;
  return pending ? pending().value_or(0) : 0;
}

bool SupplyDigits(const Bytes& text) { return dock::AllDigits(text); }

}  // namespace

// Only mode 3 has row 8. In the other modes the box and buttons of that row stay null, which is
// why BoxText and SetBoxText test the pointer.
TOds_SeaSupply::TOds_SeaSupply(std::uint8_t mode) : Mode(mode), RowCount(mode == 3 ? 8 : 7) {
  SetBounds(200, 25, 399, 507);
  Picture = dock::Picture("seaf10");
  auto button = [this](std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, std::string_view picture) {
    Tqe_Button& b = NewChild<Tqe_Button>();
    b.SetBounds(left, top, width, height);
    b.Picture = dock::Picture(picture);
    return &b;
  };
  for (int row = 1; row <= RowCount; ++row) {
    const auto r = static_cast<std::size_t>(row);
    TOds_Editor& box = NewChild<TOds_Editor>();
    box.SetBounds(170, kBoxTops[r], 64, 18);
    box.FontColor = 0xFFE0;
    box.SetMaxLength(7);
    box.SetText("0");
    box.Id = row;
    Boxes[r] = &box;
    PlusButtons[r] = button(244, kButtonTops[r], 15, 15, "seaf13");
    PlusButtons[r]->Id = row;
    PlusButtons[r]->OnClick = BoundTo(this, [row](TOds_SeaSupply& w) { w.StepUp(row); });
    MinusButtons[r] = button(263, kButtonTops[r], 15, 15, "seaf14");
    MinusButtons[r]->Id = row;
    MinusButtons[r]->OnClick = BoundTo(this, [row](TOds_SeaSupply& w) { w.StepDown(row); });
  }
  OkButton = button(115, 387, 64, 28, "seaf11");
  OkButton->OnClick = BoundTo(this, &TOds_SeaSupply::Confirm);
  ResetButton = button(225, 387, 64, 28, "seaf12");
  ResetButton->OnClick = BoundTo(this, &TOds_SeaSupply::ResetAmounts);
  // Mode 1 gets no close button, so it is left through Confirm. In the modes that have the button,
  // FinishSupply does no more than close the window.
  if (mode >= 2) {
    CloseButton = button(317, 5, 23, 23, "seaf20");
    CloseButton->OnClick = BoundTo(this, &TOds_SeaSupply::FinishSupply);
  }
  // The port is shared state outside the window. Its functions look the window up at each call, so
  // they do nothing, or report row -1, once the slot is empty; CloseWindow also clears the port.
  SeaSupplyEditorPort& port = SeaSupplyEditors();
  port.currentEditor = [] { return SeaSupplyWindow() ? SeaSupplyWindow()->EditedRow : -1; };
  port.commitEditor = [](std::int32_t id) {
    if (TOds_SeaSupply* w = SeaSupplyWindow()) w->ClampRow(id);
  };
  port.setCurrentEditor = [](std::int32_t id) {
    if (TOds_SeaSupply* w = SeaSupplyWindow()) w->EditedRow = id;
  };
}

TOds_SeaSupply::~TOds_SeaSupply() = default;

// Gives 0 for a row outside 1..8 or without a control window, so the ship then counts as holding
// nothing.
std::uint16_t TOds_SeaSupply::OwnAmount(int row) const {
  const TOds_CtrlBoat* window = CtrlBoat();
  return window && row >= 1 && row <= 8 ? window->Supplies[static_cast<std::size_t>(row)] : 0;
}

// The row must lie in 0..8 because it indexes the array unchecked. A row without a box reads as
// empty text.
Bytes TOds_SeaSupply::BoxText(int row) const {
  const TOds_Editor* box = Boxes[static_cast<std::size_t>(row)];
  return box ? box->Text : Bytes();
}

void TOds_SeaSupply::SetBoxText(int row, std::string_view text) {
  if (TOds_Editor* box = Boxes[static_cast<std::size_t>(row)]) box->SetText(text);
}

void TOds_SeaSupply::SetBox(int row, std::int64_t value) { SetBoxText(row, std::to_string(value)); }

std::int32_t TOds_SeaSupply::BoxValue(int row) const { return dock::DigitsValue(BoxText(row)); }

void TOds_SeaSupply::FillAndShow(std::string_view body) {
  std::size_t at = 0;
  // Reads a word low byte first. Going through uint8_t keeps bytes above 127 from sign-extending;
  // the loop conditions guarantee that both bytes exist.
  auto word = [&body](std::size_t pos) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(body[pos]) | static_cast<std::uint8_t>(body[pos + 1]) << 8);
  };
  if (Mode == 1) {
    // Records are a row byte and an amount word: bytes 03 2C 01 set row 3 to 300. A cut record at
    // the end is ignored, and rows without a record keep 0 as limit and start.
    for (; at + 3 <= body.size(); at += 3) {
      const int row = static_cast<std::uint8_t>(body[at]);
      if (row < 1 || row > 7) continue;
      const std::uint16_t amount = word(at + 1);
      LowerLimits[static_cast<std::size_t>(row)] = amount;
      StartAmounts[static_cast<std::size_t>(row)] = amount;
      SetBox(row, amount);
    }
  } else if (Mode == 2 || Mode == 3) {
    // Five-byte records: row, upper limit word, lower limit word.
    for (; at + 5 <= body.size(); at += 5) {
      const int row = static_cast<std::uint8_t>(body[at]);
      if (row < 1 || row > 8) {
        if (Mode == 3) break;  // a row outside 1..8 ends the aid record list
        continue;
      }
      const auto r = static_cast<std::size_t>(row);
      UpperLimits[r] = word(at + 1);
      LowerLimits[r] = word(at + 3);
      // Mode 3 leaves StartAmounts at 0, so the number in the box is itself the amount to send.
      // Row 8 has no box in mode 2.
      if (Mode == 2 && row != 8) {
        StartAmounts[r] = word(at + 3);
        SetBox(row, StartAmounts[r]);
      }
    }
  } else {
    // Mode 4 takes nothing from the body; the control window's current supplies are both the floor
    // and the starting point.
    for (int row = 1; row <= 7; ++row) {
      const auto r = static_cast<std::size_t>(row);
      LowerLimits[r] = StartAmounts[r] = OwnAmount(row);
      SetBox(row, StartAmounts[r]);
    }
  }
  // Nothing has been given yet, so the remaining column starts at the full own amounts.
  if (Mode == 3)
    for (int row = 1; row <= 8; ++row) OwnRemaining[static_cast<std::size_t>(row)] = OwnAmount(row);
  // Rows 3 to 7 share one room. The first nonzero upper limit among them is taken as its size; if
  // all are zero, AmmunitionRoom stays 0.
  if (Mode == 2 || Mode == 3)
    for (int row = 3; row <= 7; ++row)
      if (UpperLimits[static_cast<std::size_t>(row)] != 0) {
        AmmunitionRoom = UpperLimits[static_cast<std::size_t>(row)];
        break;
      }
  SetVisible(true);
  dock::Focus(*this);
  dock::SetModal(this, true);
}

// Ownership leaves the slot before the window is unregistered and released, so a lookup in between
// already finds no window. A repeated call stops at the empty slot.
void TOds_SeaSupply::CloseWindow() {
  // The pending value is lost here, so whoever needs it must read it before closing, as Confirm
  // does in mode 3.
  if (const auto& set = TheDockLinks().setPendingValue) set(0);
  dock::SetModal(this, false);
  SeaSupplyEditors() = SeaSupplyEditorPort{};
  std::unique_ptr<TOds_SeaSupply> self = std::move(SupplySlot());
  if (!self) return;
  dock::Register(*self, false);
  dock::Release(std::move(self));
}

// Shows one notice per run of overloads on the same row. Holding the plus button at the cap
// therefore doesn't repeat it; a warning for another row makes this row eligible again.
void TOds_SeaSupply::Warn(int row, std::string_view text) {
  if (LastWarnedRow == row) return;
  sea::Note(text);
  LastWarnedRow = static_cast<std::uint8_t>(row);
}

// Brings one box back within its limits after typing or a step up. Modes 1, 2 and 4 hold a total
// amount between a floor and a cap, while mode 3 holds a gift limited by the other ship's room and
// the own stock, and updates OwnRemaining with it.
void TOds_SeaSupply::ClampRow(int r) {
  if (r < 1 || r > RowCount) return;
  const auto i = static_cast<std::size_t>(r);
  Bytes text = BoxText(r);
  if (text.find_first_not_of(' ') == Bytes::npos) SetBoxText(r, "0");
  const std::int64_t v = BoxValue(r);
  const Bytes name = SupplyName(r);
  // Sums the ammunition boxes except the one being checked, since they draw on a common room. Mode
  // 3 passes 8 to include its extra row, the other modes pass 7.
  auto otherAmmunition = [this, r](int last) {
    std::int64_t sum = 0;
    for (int k = 3; k <= last; ++k)
      if (k != r) sum += BoxValue(k);
    return sum;
  };
  if (Mode != 3) {
    // What the ship already holds can't be taken off again, so a lower number returns to the floor
    // without a notice.
    if (v < LowerLimits[i]) {
      SetBox(r, LowerLimits[i]);
      return;
    }
    std::int64_t cap = 0;
    Bytes notice;
    if (r <= 2) {
      cap = Mode == 2 ? UpperLimits[i] : PlacedTotal(r == 1 ? 0 : 1);
      notice = name + Bytes("已超载，上限是"_gbk) + std::to_string(cap);
    } else {
      const std::int64_t total = Mode == 2 ? AmmunitionRoom : PlacedTotal(2);
      // With a total of 500 and 450 in the other ammunition rows, the cap is 50, and a typed 80
      // becomes 50.
      cap = total - otherAmmunition(7);
      notice = name + Bytes("已超载，弹药室总置入量是"_gbk) + std::to_string(total);
    }
    if (v > cap) {
      // The cap can fall below the floor, or below zero, when the other rows fill the room; the
      // floor then wins.
      SetBox(r, std::max<std::int64_t>(cap, LowerLimits[i]));
      Warn(r, notice);
    }
    return;
  }
  const std::int64_t own = OwnAmount(r);
  if (r <= 2) {
    // The difference of the limits is what the other ship can still take. With limits 1000 and
    // 700, 300 passes, while 301 empties the box and restores the full own amount.
    if (v > UpperLimits[i] - LowerLimits[i]) {
      SetBoxText(r, "0");
      OwnRemaining[i] = static_cast<std::int32_t>(own);
      sea::Note(Bytes("援助"_gbk) + name + Bytes("，已超载对方能容纳的最大量"_gbk));
    } else if (v > own) {
      SetBox(r, OwnRemaining[i]);
      OwnRemaining[i] = 0;
      sea::Note(Bytes("援助"_gbk) + name + Bytes("，已超载我方的最大量"_gbk));
    } else {
      OwnRemaining[i] = static_cast<std::int32_t>(own - v);
    }
    return;
  }
  const std::int64_t room = AmmunitionRoom - otherAmmunition(8);
  if (v > room) {
    SetBoxText(r, "0");
    OwnRemaining[i] = static_cast<std::int32_t>(own);
    sea::Note(Bytes("援助"_gbk) + name + Bytes("已超载，上限是"_gbk) + std::to_string(room));
  } else if (v > own) {
    SetBox(r, OwnRemaining[i]);
    OwnRemaining[i] = 0;
    sea::Note(Bytes("援助"_gbk) + name + Bytes("超过我方物资数量"_gbk));
  } else {
    OwnRemaining[i] = static_cast<std::int32_t>(own - v);
  }
}

// Adds 100 to rows 1 and 2 and 10 to the others, then leaves the limits to ClampRow. Ghost and
// blast ships are turned away from rows 3 to 7 before the box changes.
void TOds_SeaSupply::StepUp(int r) {
  if (r < 1 || r > RowCount) return;
  const bool ammunition = r >= 3 && r <= 7;
  if (ammunition && (PendingNow() == kGhostKind || (CtrlBoat() && ControlShipKind() == kGhostKind))) {
    sea::Note("幽灵船不能补给弹药"_gbk);
    return;
  }
  if (ammunition && CtrlBoat() && ControlShipKind() == kBlastKind) {
    sea::Note("爆炸船不能补给弹药"_gbk);
    return;
  }
  // Text that isn't a number is replaced by 0, and this click adds nothing.
  if (!SupplyDigits(BoxText(r))) {
    SetBoxText(r, "0");
    return;
  }
  SetBox(r, static_cast<std::int64_t>(BoxValue(r)) + (r <= 2 ? 100 : 10));
  ClampRow(r);
}

// Steps by 10 while that stays on or above the floor, then by 1. With a floor of 95, 108 goes to
// 98, 97, 96 and 95, and stays there.
void TOds_SeaSupply::StepDown(int r) {
  if (r < 1 || r > RowCount || BoxText(r) == "0") return;
  if (!SupplyDigits(BoxText(r))) {
    SetBoxText(r, "0");
    return;
  }
  const std::int64_t n = BoxValue(r);
  const std::int64_t floor = Mode == 3 ? 0 : LowerLimits[static_cast<std::size_t>(r)];
  if (n - 10 >= floor)
    SetBox(r, n - 10);
  else if (n - 1 >= floor)
    SetBox(r, n - 1);
  // ClampRow isn't called on the way down, so the remaining own amount has to be recomputed here.
  if (Mode == 3) OwnRemaining[static_cast<std::size_t>(r)] = static_cast<std::int32_t>(OwnAmount(r) - BoxValue(r));
}

// Outside mode 3 the lower limits equal the starting amounts of rows 1 to 7, so a reset also
// brings the price column back to 0.
void TOds_SeaSupply::ResetAmounts() {
  for (int r = 1; r <= RowCount; ++r) {
    if (Mode == 3) {
      SetBoxText(r, "0");
      OwnRemaining[static_cast<std::size_t>(r)] = OwnAmount(r);
    } else {
      SetBox(r, LowerLimits[static_cast<std::size_t>(r)]);
    }
  }
}

// Works in a fixed order: clamp, collect the differences, check money, check sailors, send. A
// refusal closes the window without sending the list, and only an entirely zero order asks for
// confirmation.
void TOds_SeaSupply::Confirm() {
  // A row still being edited may hold text that has not been clamped; -1 means no row is edited.
  if (EditedRow != -1) ClampRow(EditedRow);
  Bytes list;
  std::int64_t cost = 0;
  int zeros = 0;
  for (int r = 1; r <= RowCount; ++r) {
    const auto i = static_cast<std::size_t>(r);
    if (BoxText(r).find_first_not_of(' ') == Bytes::npos) SetBoxText(r, "0");
    if (BoxText(r) == "0") ++zeros;
    // Only the increase over the start is ordered. Row 1 going from 200 to 500 gives 300, which
    // costs 3000 at a unit price of 10 and adds the row byte 1 and the word 300 to the list.
    const std::int64_t d = static_cast<std::int64_t>(BoxValue(r)) - StartAmounts[i];
    // kUnitPrices ends at index 7, so this test also keeps row 8 from reading past it.
    if (RowCount == 7) cost += d * kUnitPrices[i];
    if (d > 0) list += Bytes(1, static_cast<char>(r)) + PackWord(static_cast<std::uint16_t>(std::min<std::int64_t>(d, 0xFFFF)));
  }
  // Calls CloseWindow and not FinishSupply, so a refused departure reaches neither the invitation
  // window nor the set-sail question. Callers must return right after it.
  auto refuse = [this](std::string_view text) {
    sea::Note(text);
    if (Mode == 1) sea::SendShip(18, Bytes(1, '\x02'));
    CloseWindow();
  };
  if (Mode != 3) {
    const auto& money = TheSeaLinks().ownMoney;
    if (cost > 0 && cost > static_cast<std::int64_t>(money ? money() : 0)) {
      refuse("钱不够"_gbk);
      return;
    }
  }
  if (Mode == 1 || Mode == 4) {
    const std::uint8_t kind = ControlShipKind();
    // The bound protects the nine-entry table. Kind 5, for example, needs 140 sailors in the box,
    // counting those already aboard.
    const std::uint16_t minimum = kind <= 8 ? kMinimumSailors[kind] : 0;
    if (BoxValue(2) < minimum) {
      refuse(Bytes("水手数不足(或水手室不够)，最小需要"_gbk) + std::to_string(minimum));
      return;
    }
  }
  if (!list.empty()) {
    if (Mode == 1 || Mode == 4) {
      sea::SendShip(21, list);
    } else if (Mode == 2) {
      sea::SendShip(26, list);
    } else {
      // The pending value goes ahead of the list and must be read before the reset on the next
      // line.
      sea::SendShip(44, PackDWord(static_cast<std::uint32_t>(PendingNow())) + list);
      if (const auto& set = TheDockLinks().setPendingValue) set(0);
    }
    FinishSupply();
    return;
  }
  // This counts boxes showing 0, not unchanged boxes. A ship that keeps its old supplies goes
  // straight to FinishSupply.
  if (RowCount == 7 && zeros == 7) {
    if (const auto& ask = TheSeaLinks().ask) {
      ask("倘若不补给任何物资，船身会动不了，确定不补给吗？"_gbk, 0, [](bool ok, std::int32_t) {
        // The window may have been closed while the question was open, so it is looked up again.
        // Declining makes it modal once more for further changes.
        TOds_SeaSupply* w = SeaSupplyWindow();
        if (!w) return;
        if (ok)
          w->FinishSupply();
        else
          dock::SetModal(w, true);
      });
    }
    return;
  }
  FinishSupply();
}

// Closes the window and, for a departure, starts the next step: kinds 1 and 8 are asked at once
// whether to set sail, other kinds go through the invitation window.
void TOds_SeaSupply::FinishSupply() {
  // Copied first because CloseWindow gives this object away; no member is read after it.
  const std::uint8_t mode = Mode;
  CloseWindow();
  if (mode != 1) return;
  const std::uint8_t kind = ControlShipKind();
  if (kind != 1 && kind != kBlastKind) {
    if (InvitationWindow() == nullptr) CreateInvitationWindow().Open();
    return;
  }
  if (const auto& ask = TheSeaLinks().ask)
    ask("确定要出海吗？"_gbk, kSupplySetSailTag, [](bool ok, std::int32_t) { TOds_BoatManager::AnswerSetSail(ok); });
}

void TOds_SeaSupply::Paint() {
  dock::DrawPicture(Picture, Left, Top);
  constexpr std::uint16_t kHead = 2047, kName = 0xFFFF, kPrice = 0xF800;
  dock::Text("补给品"_gbk, Left + 65, Top + 59, 18, 64, 0, kHead);
  if (Mode == 3) {
    dock::Text("援助数量"_gbk, Left + 170, Top + 59, 18, 64, 0, kHead);
    dock::Text("我船数量"_gbk, Left + 290, Top + 59, 18, 48, 0, kHead);
  } else {
    dock::Text("数  量"_gbk, Left + 180, Top + 59, 18, 64, 0, kHead);
    dock::Text("价  格"_gbk, Left + 300, Top + 59, 18, 48, 0, kHead);
  }
  for (int r = 1; r <= RowCount; ++r) {
    const auto i = static_cast<std::size_t>(r);
    dock::Text(SupplyName(r), Left + 57, Top + kNameTops[i], 18, 64, 0, kName);
    // In mode 3 the last column shows what the own ship keeps; otherwise it shows the price of the
    // increase. The check on row 7 keeps the index inside kUnitPrices.
    const std::int64_t price = Mode == 3 ? OwnRemaining[i]
                                         : (static_cast<std::int64_t>(BoxValue(r)) - StartAmounts[i]) *
                                               (r <= 7 ? kUnitPrices[i] : 0);
    dock::Text(std::to_string(price), Left + 295, Top + kNameTops[i], 18, 64, 0, kPrice);
  }
}

void TOds_SeaSupply::PaintAndHitTest(PaintHandler& handler) { PaintWindow(handler); }

// --- the crew pop-up ---

namespace {

constexpr std::array<std::string_view, 10> kCrewNumerals{"一"_gbk, "二"_gbk, "三"_gbk, "四"_gbk, "五"_gbk,
                                                     "六"_gbk, "七"_gbk, "八"_gbk, "九"_gbk, "十"_gbk};
constexpr std::array<std::string_view, 12> kHourBranches{"子"_gbk, "丑"_gbk, "寅"_gbk, "卯"_gbk, "辰"_gbk, "巳"_gbk,
                                                     "午"_gbk, "未"_gbk, "申"_gbk, "酉"_gbk, "戌"_gbk, "亥"_gbk};

// One clickable line. All coordinates are relative to the pop-up, and right is an edge, not a
// width.
struct CrewLine {
  Bytes text;
  std::int32_t x, y, right;
  std::int32_t id;
};

// Builds the crew lines of modes 1 to 4 for both painting and clicking, so the two can't disagree
// on positions. Slots with Id 0 are skipped but keep their place, and other modes get an empty
// list.
std::vector<CrewLine> CrewLines(std::uint8_t mode) {
  std::vector<CrewLine> lines;
  const TOds_CtrlBoat* w = CtrlBoat();
  if (!w) return lines;
  if (mode == 1) {
    for (int i = 1; i <= 4; ++i) {
      const TOds_Sailor& mast = w->Masts[static_cast<std::size_t>(i - 1)];
      if (mast.Id == 0) continue;
      lines.push_back({Bytes("第"_gbk) + CrewNumeral(i) + Bytes("桅杆"_gbk) + "_" + mast.Name, 75, 20 + 30 * (i - 1), 283, mast.Id});
    }
    return lines;
  }
  if (mode >= 2 && mode <= 4) {
    const auto& slots = mode == 2 ? w->Batteries : mode == 3 ? w->RepairRooms : w->Standby;
    for (int i = 1; i <= 7; ++i) {
      const TOds_Sailor& s = slots[static_cast<std::size_t>(i - 1)];
      if (s.Id == 0) continue;
      Bytes head;
      if (mode == 2) {
        const std::size_t at = static_cast<std::size_t>(i - 1);
        head = at < w->BatteryItems.size() ? w->ItemNameOf(static_cast<std::uint8_t>(std::stoi(w->BatteryItems[at]))) : Bytes();
      } else {
        head = Bytes(mode == 3 ? "修复室"_gbk : "待命"_gbk) + CrewNumeral(i);
      }
      // Slots 1 to 4 fill the left column and 5 to 7 the right one, so slot 5 starts again at y
      // 15.
      const bool left = i <= 4;
      lines.push_back({head + ":" + s.Name, left ? 25 : 230, left ? 15 + 20 * (i - 1) : 15 + 20 * (i - 5), left ? 209 : 414, s.Id});
    }
  }
  return lines;
}

}  // namespace

Bytes CrewNumeral(int n) { return n >= 1 && n <= 10 ? Bytes(kCrewNumerals[static_cast<std::size_t>(n - 1)]) : Bytes(); }

TOds_WorkerPop::TOds_WorkerPop() {
  SetBounds(181, 340, 435, 130);
  Visible = false;
  BackPicture = dock::Picture("seaf55");
  MastPicture = dock::Picture("seaf74");
  SailPicture = dock::Picture("seaf56");
}

void TOds_WorkerPop::PopupAt(std::int32_t x, std::int32_t y) {
  Shown = true;
  Tqe_PopForm::PopupAt(x, y);
}

void TOds_WorkerPop::Hide() {
  Shown = false;
  SetVisible(false);
}

// Month and day count from 0, and numbers below 10 get an extra space to hold the width. Month 0,
// day 9, hour 6, quarter 2 gives "时辰： 1月 10日 午时 2刻".
Bytes TOds_WorkerPop::TimeLine(int month, int day, int hour, int quarter) {
  Bytes line = GbkString<"时辰：">();
  if (month + 1 < 10) line += " ";
  line += std::to_string(month + 1);
  line += "月"_gbk;
  line += day + 1 < 10 ? "  " : " ";
  line += std::to_string(day + 1);
  line += "日"_gbk;
  line += " ";
  line += kHourBranches[static_cast<std::size_t>(std::clamp(hour, 0, 11))];
  line += "时"_gbk;
  line += " ";
  line += std::to_string(quarter);
  line += "刻"_gbk;
  return line;
}

void TOds_WorkerPop::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  dock::DrawPicture(BackPicture, Left, Top);
  // A right edge of 0 marks a line that can't be clicked and so never lights up.
  auto line = [&](const Bytes& text, std::int32_t x, std::int32_t y, std::int32_t right) {
    const bool hover = right > 0 && mx >= Left + x && mx < Left + right && my >= Top + y && my < Top + y + 16;
    dock::Text(text, Left + x, Top + y, 15, 300, hover ? 0xFFFF : 0, hover ? 31 : 0xFFFF);
  };
  if (Mode == 1) {
    const TOds_CtrlBoat* w = CtrlBoat();
    for (int i = 1; w && i <= 4; ++i) {
      if (w->Masts[static_cast<std::size_t>(i - 1)].Id == 0) continue;
      dock::DrawPicture(MastPicture, Left + 30, Top + 15 + 30 * (i - 1));
      // The sail sheet holds 16 headings in two rows of eight, each 22 by 23. Heading 10 is cut
      // from x 22..44 and y 23..46; the clamp keeps the cut inside the sheet.
      const int h = std::clamp<int>(TOds_CtrlBoat::HeadingOfAngle(w->MastRecords[static_cast<std::size_t>(i - 1)].Angle), 1, 16);
      if (h <= 8)
        dock::DrawPicturePart(SailPicture, 22 * (h - 1), 0, 22 * h, 23, Left + 33, Top + 17 + 30 * (i - 1));
      else
        dock::DrawPicturePart(SailPicture, 22 * (h - 9), 23, 22 * (h - 8), 46, Left + 33, Top + 17 + 30 * (i - 1));
    }
  }
  for (const CrewLine& l : CrewLines(Mode)) line(l.text, l.x, l.y, l.right);
  if (Mode == 5) {
    const TOds_BoatManager* boats = BoatManager();
    if (boats) {
      line(Bytes("船长："_gbk) + boats->CaptainName, 25, 15, 193);
      if (const TOds_Boat* ship = boats->OwnShip()) {
        line(Bytes("船号_"_gbk) + ship->Name, 225, 15, 0);
        std::pair<std::int32_t, std::int32_t> offsets{0, 0};
        if (const auto& o = TheDockLinks().sceneOffsets) offsets = o();
        line(Bytes("座标："_gbk) + std::to_string(ship->X + offsets.first) + "_" + std::to_string(ship->Y + offsets.second),
             25, 55, 0);
      }
      line(Bytes("海域："_gbk) + boats->SeaZoneNameText, 25, 35, 0);
    }
    if (const auto& clock = TheDockLinks().gameClock) {
      const GameClockParts c = clock();
      line(TimeLine(c.Month, c.Day, c.Hour, c.Quarter), 25, 75, 0);
    }
  }
  if (Mode == 7) {
    line(SeaZoneText, 25, 15, 0);
    std::pair<std::int32_t, std::int32_t> offsets{0, 0};
    if (const auto& o = TheDockLinks().sceneOffsets) offsets = o();
    line(Bytes("座标："_gbk) + std::to_string(FerryX + offsets.first) + "_" + std::to_string(FerryY + offsets.second), 25, 35, 0);
    if (const auto& clock = TheDockLinks().gameClock) {
      const GameClockParts c = clock();
      line(TimeLine(c.Month, c.Day, c.Hour, c.Quarter), 25, 55, 0);
    }
  }
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// Clicking a crew line makes that sailor the whisper target. Without a control window there is
// nowhere to set it, so the click is dropped.
void TOds_WorkerPop::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  TOds_CtrlBoat* w = CtrlBoat();
  if (!w) return;
  for (const CrewLine& l : CrewLines(Mode))
    if (x >= Left + l.x && x < Left + l.right && y >= Top + l.y && y < Top + l.y + 16) {
      w->SetWhisperTarget(l.id);
      return;
    }
  // The captain's line isn't part of CrewLines, so this rectangle repeats the numbers used when
  // painting it and must change with them. The player's own id is not accepted as a target.
  if (Mode == 5 && x >= Left + 25 && x < Left + 193 && y >= Top + 15 && y < Top + 31)
    if (const TOds_BoatManager* boats = BoatManager(); boats && boats->OwnShipId != sea::OwnId())
      w->SetWhisperTarget(boats->OwnShipId);
}

// --- the one window ---

TOds_SeaSupply* SeaSupplyWindow() { return SupplySlot().get(); }

// The old window must be closed before the new one is built: its CloseWindow clears the editor
// port, which the new constructor fills.
TOds_SeaSupply& CreateSeaSupplyWindow(std::uint8_t mode) {
  CloseSeaSupplyWindow();
  SupplySlot() = std::make_unique<TOds_SeaSupply>(mode);
  dock::Register(*SupplySlot(), true);
  return *SupplySlot();
}

void CloseSeaSupplyWindow() {
  if (TOds_SeaSupply* w = SeaSupplyWindow()) w->CloseWindow();
}

}  // namespace xv
