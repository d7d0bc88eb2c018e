#include <cstdlib>

#include "battle/battle_actions.h"
#include "battle/battle_ports.h"
#include "battle/gu_fight.h"
#include "battle/range_marking.h"

namespace xv {
namespace {

constexpr int kMouseButtonRadius = 24;
constexpr int kMouseBarWidth = 302, kMouseBarHeight = 26;
constexpr int kMouseBarButton = 26;
constexpr int kMousePickSlack = 15;
constexpr int kMouseDragFloor = 500;
constexpr std::uint8_t kMouseSpectator = 6;

bool MouseBetween(int low, int v, int high) { return v >= low && v <= high; }

bool MouseMarksArea(int command) {
  return (command >= 2 && command <= 6) || command == 17 || command == 19 || command == 20 ||
         (command >= 22 && command <= 25) || command == 27;
}

void MouseMoveButton(TGU_Fight& f, int x, int y) {
  TableStructure& b = f.Button(f.DraggedButton);
  b.X = x - kMouseButtonRadius;
  b.Y = y - kMouseButtonRadius;
}

}  // namespace

bool IsOverButton(const TGU_Fight& f, int code) {
  const TableStructure& b = f.CommandButtons[static_cast<std::size_t>(BattleIndex(code, 0, kCommandCodes - 1, "command"))];
  if (code == kMouseBarButton)
    return b.X < f.MouseX && f.MouseX < b.X + kMouseBarWidth && b.Y < f.MouseY && f.MouseY < b.Y + kMouseBarHeight;
  const long dx = f.MouseX - (b.X + kMouseButtonRadius), dy = f.MouseY - (b.Y + kMouseButtonRadius);
  return dx * dx + dy * dy < kMouseButtonRadius * kMouseButtonRadius;
}

int ButtonUnderMouse(const TGU_Fight& f) {
  for (int code = 1; code < kCommandCodes; ++code)
    if (f.CommandButtons[static_cast<std::size_t>(code)].Open && IsOverButton(f, code)) return code;
  return 0;
}

int ListEntryUnderMouse(TGU_Fight& f) {
  const TableStructure& b = f.Button(f.Current.ActionCode);
  const int left = b.X + f.Current.ListX, top = b.Y + f.Current.ListY;
  int found = 0;
  for (int i = 1; i < kArtEntries && i <= b.Count; ++i) {
    const bool inX = left + 15 < f.MouseX && f.MouseX < left + 150;
    const bool inY = top + 20 * i - 5 < f.MouseY && f.MouseY < top + 20 * i + 15;
    if (inX && inY) found = i;
  }
  return found;
}

void TopBarClick(TGU_Fight& f, int x, int y) {
  if (f.SelfRole == kMouseSpectator && MouseBetween(316, f.MouseX, 452) && MouseBetween(6, f.MouseY, 21)) {
    f.OutcomeCode = 33;
    f.OutcomeCheckNow = 1;
    f.CheckOutcome();
  }
  if (f.OutcomeCode != 0 && MouseBetween(301, x, 499) && MouseBetween(6, y, 21) &&
      (f.Current.SelectedCommand == 0 || f.Side1[0].Fallen)) {
    f.CloseClicked = 1;
    f.CheckOutcome();
  }
}

void MouseMove(TGU_Fight& f, int x, int y) {
  if (x == f.MouseX && y == f.MouseY) return;
  f.MouseX = x;
  f.MouseY = y;
  if (f.Current.ListDepth == 1) f.Current.SelectedCommand = static_cast<std::uint8_t>(ButtonUnderMouse(f));
  if (std::abs(x - f.PickX) > kMousePickSlack || std::abs(y - f.PickY) > kMousePickSlack) {
    MarkCommandRange(f, 0, 0);
    if (f.CursorCellY != f.PickCellY || f.CursorCellX != f.PickCellX) {
      const FightCell& c = f.Cell(f.CursorCellY, f.CursorCellX);
      f.PickX = c.BaseX + f.ViewX + 48;
      f.PickY = c.BaseY + f.ViewY + 16;
      if (MouseMarksArea(f.Current.ActionCode)) MarkCommandRange(f, 5, 0);
      f.UpdateCellMarks();
      BattlePorts& ports = BattlePortSet();
      RunBattlePort(ports.updateZoneMarks);
      RunBattlePort(ports.updateStructureCursor);
    }
  }
  if (f.ButtonDragging && y < kMouseDragFloor) MouseMoveButton(f, x, y);
}

void MouseUp(TGU_Fight& f) {
  f.ClickDown = 0;
  if (f.ButtonDragging) {
    f.ButtonDragging = 0;
    RunBattlePort(BattlePortSet().saveButtonLayout);
  }
  const std::uint8_t k = f.BattleKind;
  if (k != 5 && k != 7 && k != 11 && k != 13 && k != 15) f.OutcomeCheck = 1;
}

void StartButtonDrag(TGU_Fight& f, int, int y) {
  if (!f.Current.Open || f.Current.ListDepth != 1 || f.Current.SelectedCommand == 0) return;
  f.DraggedButton = static_cast<std::uint8_t>(ButtonUnderMouse(f));
  if (f.DraggedButton == 0) return;
  f.ButtonDragging = 1;
  if (y < kMouseDragFloor) MouseMoveButton(f, f.MouseX, f.MouseY);
}

}  // namespace xv
