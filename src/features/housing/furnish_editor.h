// The furnishing editor's core, written once over an editor traits type: the furniture groups
// with their variants and stock, the selection, the placement test and its rules, the tools
// (place, delete, pick up, move) and the press, drag and tick handling of the editing view. The
// home instantiates it (HomeEditorTraits, home_furnishing.h); the hall's editor is to use the
// same core with its own traits.
//
// Traits provide: Grid (SelectedPart, Selected, ReadComponent, Rect, MapId, BlockOverlay,
// FreshPress, BuyUpStalls, SellStalls, RebuildEditBlockMap, ScreenToCell, MouseX, MouseY,
// Buildings()), kGroups, InitialGroups(), OnEditorMap(grid), Blocks(part), InReservedArea(grid,
// left, top, right, bottom), StallRefusal(grid, part) (a notice or empty), CountStall(grid,
// part, delta), IsEmptyFurniture(part, col, row), Note(text), RefreshList().
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace xv {

struct FurnishGroup {
  std::uint16_t First = 0;
  std::uint16_t Variants = 0;
  std::uint16_t Stock = 0;
};

// The tools of the work window.
enum class FurnishTool : std::uint8_t { Place = 0, Delete = 1, PickUp = 2, Move = 3 };

template <typename Traits>
class FurnishEditor {
 public:
  using Grid = typename Traits::Grid;
  static constexpr int kGroups = Traits::kGroups;
  static constexpr int kGridCells = 300;
  static constexpr int kRecords = 120;

  explicit FurnishEditor(Grid& grid) : Groups(Traits::InitialGroups()), grid_(grid) { Hits.fill(-1); }

  // --- selection and groups ---
  void SelectPart(int part) {
    grid_.SelectedPart = static_cast<std::uint16_t>(part);
    GroupFirst = static_cast<std::uint16_t>(GroupContaining(part));
    if (!grid_.ReadComponent(part)) grid_.Selected = {};
  }

  void NextVariant() {
    const FurnishGroup* g = GroupWithFirst(GroupFirst);
    const int n = g != nullptr ? g->Variants : 0;
    if (n == 0) return;
    Variant = static_cast<std::uint8_t>((Variant + 1) % n);
    SelectPart(GroupFirst + Variant);
  }

  // The first part of a part's group by the group table's ranges; 0 for none.
  int GroupBaseOf(int part) const { return GroupContaining(part); }

  bool TakeFromStock(int part) {
    FurnishGroup* g = GroupWithFirst(GroupBaseOf(part));
    if (g == nullptr) {
      Traits::RefreshList();
      return false;
    }
    if (g->Stock == 0) return false;
    --g->Stock;
    Traits::RefreshList();
    return true;
  }

  void ReturnToStock(int first) {
    if (Traits::OnEditorMap(grid_))
      if (FurnishGroup* g = GroupWithFirst(first)) ++g->Stock;
    Traits::RefreshList();
  }

  int GroupFirstOf(int part) const { return Traits::OnEditorMap(grid_) ? GroupContaining(part) : 0; }

  // Group number 1..kGroups; others change nothing but the list.
  void AddStock(int number, int amount) {
    if (number >= 1 && number <= kGroups) {
      FurnishGroup& g = Groups[static_cast<std::size_t>(number - 1)];
      g.Stock = static_cast<std::uint16_t>(g.Stock + amount);
    }
    Traits::RefreshList();
  }

  // Every stock := the number of parts of its group placed on the floor in view.
  void CountPlacedByGroup() {
    for (FurnishGroup& g : Groups) g.Stock = 0;
    const auto& buildings = grid_.Buildings();
    for (int k = 0; k < kRecords; ++k)
      if (FurnishGroup* g = GroupWithFirst(GroupContaining(buildings.FloorRecord(k).Part))) ++g->Stock;
  }

  // A work-window row: the group's first variant on the pointer while it has stock.
  void SelectGroup(int row) {
    if (!Traits::OnEditorMap(grid_) || row < 0 || row >= kGroups) return;
    const FurnishGroup& g = Groups[static_cast<std::size_t>(row)];
    if (g.First == GroupFirst) return;
    if (g.Stock == 0) {
      SelectPart(0);
      return;
    }
    Placing = true;
    SelectPart(g.First);
    Variant = 0;
  }

  // --- placement ---
  bool Overlaps(int c, int r, int kind) const {
    const int left = c - grid_.Selected.Width + 1, top = r - grid_.Selected.Depth + 1;
    const std::uint8_t blocking = kind == kCoveringKind ? 0 : 1;
    for (const auto& rec : grid_.Buildings().EditLayout()) {
      if (rec.Part == 0 || rec.Blocks != blocking) continue;
      const int rl = rec.Col - rec.Width + 1, rt = rec.Row - rec.Depth + 1;
      if (left <= rec.Col && rl <= c && top <= rec.Row && rt <= r) return true;
    }
    return false;
  }

  bool CanPlaceAt(int c, int r) {
    const int kind = grid_.Selected.Kind;
    if (kind == 2 || kind == 3) {
      NextVariant();
      return false;
    }
    const int left = c - grid_.Selected.Width + 1, top = r - grid_.Selected.Depth + 1;
    const auto& rect = grid_.Rect;
    if (left < rect.Left || c > rect.Right || top < rect.Top || r > rect.Bottom) return false;
    if (Overlaps(c, r, kind)) return false;
    if (Traits::InReservedArea(grid_, left, top, c, r)) return false;
    return true;
  }

  // The player's placement; the record index, or -1.
  int PlaceAtCell(int c, int r) {
    if (!InGrid(c) || !InGrid(r) || !CanPlaceAt(c, r)) return -1;
    const int p = grid_.SelectedPart;
    if (const std::string_view refusal = Traits::StallRefusal(grid_, p); !refusal.empty()) {
      Traits::Note(refusal);
      return -1;
    }
    auto& buildings = grid_.Buildings();
    if (buildings.EditCount() >= kRecords) {
      Traits::Note(Traits::FullLayoutNote());
      return -1;
    }
    if (!TakeFromStock(p)) {
      SelectPart(0);
      return -1;
    }
    Traits::CountStall(grid_, p, 1);
    const int k = buildings.AddEditRecord(p, c, r, grid_.Selected.Width, grid_.Selected.Depth);
    if (k >= 0) Traits::AddPieces(grid_, c, r, k);
    if (grid_.BlockOverlay) grid_.RebuildEditBlockMap();
    return k;
  }

  void HitTest(int c, int r) {
    Hits.fill(-1);
    HitCount = 0;
    const auto& layout = grid_.Buildings().EditLayout();
    for (int k = 0; k < kRecords; ++k) {
      const auto& rec = layout[static_cast<std::size_t>(k)];
      if (rec.Part == 0) continue;
      if (c > rec.Col - rec.Width && c <= rec.Col && r > rec.Row - rec.Depth && r <= rec.Row)
        Hits[static_cast<std::size_t>(HitCount++)] = k;
    }
  }

  void DeleteAt(int c, int r) {
    const int k = FirstEmptyHit(c, r, Traits::HoldsItemsDeleteNote());
    if (k < 0) return;
    auto& buildings = grid_.Buildings();
    buildings.RemoveEditRecord(k);
    buildings.RebuildEditDrawing();
    if (grid_.BlockOverlay) grid_.RebuildEditBlockMap();
  }

  void PickUpAt(int c, int r) {
    const int k = FirstEmptyHit(c, r, Traits::HoldsItemsEditNote());
    if (k < 0) return;
    auto& buildings = grid_.Buildings();
    Tool = FurnishTool::Move;
    const int p = buildings.EditLayout()[static_cast<std::size_t>(k)].Part;
    buildings.RemoveEditRecord(k);
    buildings.RebuildEditDrawing();
    SelectPart(p);
    if (grid_.BlockOverlay) grid_.RebuildEditBlockMap();
  }

  // --- the editing view's mouse and tick ---
  // A left press on the scene while placing: the layout is saved first, so the swap button
  // undoes the whole press or drag.
  void LeftPress() {
    if (!Placing) return;
    grid_.Buildings().BackupLayout();
    ButtonHeld = true;
  }
  void LeftRelease() {
    ButtonHeld = false;
    grid_.FreshPress = 1;
  }
  void RightPress() {
    if (Placing) NextVariant();
  }

  // Every frame of the editing view: while the button is held, the tool acts on the cell under
  // the pointer (placing repeats each frame, so dragging lays a row of copies).
  void Tick() {
    if (!ButtonHeld) return;
    const auto cell = grid_.ScreenToCell(grid_.MouseX, grid_.MouseY);
    switch (Tool) {
      case FurnishTool::Place: PlaceAtCell(cell.col, cell.row); break;
      case FurnishTool::Delete: DeleteAt(cell.col, cell.row); break;
      case FurnishTool::PickUp: PickUpAt(cell.col, cell.row); break;
      case FurnishTool::Move:
        if (grid_.FreshPress != 0) {
          PlaceAtCell(cell.col, cell.row);
          SelectPart(0);
        }
        break;
    }
    grid_.FreshPress = 0;
  }

  std::array<FurnishGroup, kGroups> Groups;
  std::uint16_t GroupFirst = 0;
  std::uint8_t Variant = 0;
  bool Placing = false;
  bool ButtonHeld = false;
  FurnishTool Tool = FurnishTool::Place;
  std::array<int, kRecords> Hits{};
  int HitCount = 0;

 private:
  static constexpr int kCoveringKind = 7;
  static bool InGrid(int v) { return v >= 0 && v < kGridCells; }

  // The first hit record that holds no items; each one passed over that holds some gets the
  // notice. -1 when none is left.
  int FirstEmptyHit(int c, int r, std::string_view holdsItems) {
    HitTest(c, r);
    for (int i = 0; i < HitCount; ++i) {
      const int k = Hits[static_cast<std::size_t>(i)];
      const auto& rec = grid_.Buildings().EditLayout()[static_cast<std::size_t>(k)];
      if (Traits::IsEmptyFurniture(rec.Part, rec.Col, rec.Row)) return k;
      Traits::Note(holdsItems);
    }
    return -1;
  }

  int GroupContaining(int part) const {
    for (const FurnishGroup& g : Groups)
      if (g.Variants != 0 && part >= g.First && part < g.First + g.Variants) return g.First;
    return 0;
  }
  FurnishGroup* GroupWithFirst(int first) {
    if (first == 0) return nullptr;
    for (FurnishGroup& g : Groups)
      if (g.First == first) return &g;
    return nullptr;
  }
  const FurnishGroup* GroupWithFirst(int first) const {
    return const_cast<FurnishEditor*>(this)->GroupWithFirst(first);
  }

  Grid& grid_;
};

}  // namespace xv
