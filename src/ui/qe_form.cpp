/*
 * Paints a window's children, moves the window to and from a widget stream, and derives the client
 * area from its frame. Streaming rests on one table of child kinds, where each kind pairs a maker,
 * used on loading, with a test, used on saving. Kinds must be registered before such a window is
 * streamed, because loading throws on an unknown kind and saving leaves the child out.
 */
#include "ui/qe_form.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "resources/qe_cache_pic_db.h"

namespace xv {
namespace {

struct WidgetKind {
  WidgetKindMaker make;
  WidgetKindTest is;
};

// The table is built on the first call, so a unit can register its kind during static
// initialisation whatever the order of the units.
std::map<std::int32_t, WidgetKind>& Kinds() {
  static std::map<std::int32_t, WidgetKind> kinds;
  return kinds;
}

void LoadBorders(std::array<std::int32_t, 9>& slots, const std::array<std::string_view, 9>& names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty()) continue;  // slot left unchanged
    // The numbers are looked up once, so a window made before the cache exists keeps -1 until a
    // style is loaded again.
    slots[i] = CachePicDBExists() ? CachePicDB().PictureByName(names[i]) : -1;
  }
}

}  // namespace

Tqe_Form::Tqe_Form() { LoadBorderStyle1(); }

void Tqe_Form::PaintAndHitTest(PaintHandler& handler) {
  // Index 0 is painted last and so lies on top; its hit claim also comes last and overwrites those
  // of the children beneath it.
  for (std::int32_t i = Children.Count() - 1; i >= 0; --i) {
    if (Tqe_GrBasic* child = Children.Items(i)) child->PaintAndHitTest(handler);
  }
}

void Tqe_Form::PaintChildrenInOrder(PaintHandler& handler, const std::vector<Tqe_GrBasic*>& first,
                                    const std::vector<Tqe_GrBasic*>& painted) {
  for (Tqe_GrBasic* child : first)
    if (child != nullptr) child->PaintAndHitTest(handler);
  const auto in = [](const std::vector<Tqe_GrBasic*>& list, const Tqe_GrBasic* child) {
    return std::find(list.begin(), list.end(), child) != list.end();
  };
  for (std::int32_t i = Children.Count() - 1; i >= 0; --i) {
    Tqe_GrBasic* child = Children.Items(i);
    if (child != nullptr && !in(first, child) && !in(painted, child)) child->PaintAndHitTest(handler);
  }
}

void Tqe_Form::LoadFromStream(WidgetStream& stream) {
  Tqe_GrBasic::LoadFromStream(stream);
  const std::int32_t count = stream.ReadInt32();
  if (count < 0) throw StreamReadError();
  for (std::int32_t i = 0; i < count; ++i) {
    const auto kind = Kinds().find(stream.ReadInt32());
    if (kind == Kinds().end() || !kind->second.make) throw StreamReadError();
    // The new child is appended to those the window already has. If a later record fails, the
    // children made so far stay attached.
    kind->second.make(*this).LoadFromStream(stream);
  }
}

void Tqe_Form::SaveToStream(WidgetStream& stream) const {
  Tqe_GrBasic::SaveToStream(stream);
  // Collected first because the count is written ahead of the records and must not include
  // children without a kind.
  std::vector<std::pair<std::int32_t, const Tqe_GrBasic*>> recorded;
  for (std::int32_t i = 0; i < Children.Count(); ++i) {
    const Tqe_GrBasic* child = Children.Items(i);
    if (child == nullptr) continue;
    for (const auto& [kind, entry] : Kinds()) {
      if (entry.is && entry.is(*child)) {
        recorded.emplace_back(kind, child);
        // The first matching kind wins, which is the lowest number in the map, so a child is
        // written only once.
        break;
      }
    }
  }
  stream.WriteInt32(static_cast<std::int32_t>(recorded.size()));
  for (const auto& [kind, child] : recorded) {
    stream.WriteInt32(kind);
    child->SaveToStream(stream);
  }
}

WidgetPoint Tqe_Form::GetClientOrigin() const {
  return {Left + BorderWidth, Top + BorderWidth + TitleHeight};
}

// With Left 100, Top 50, Width 200, Height 150, a border of 4 and a title of 20, this gives 104,
// 74, 296, 196.
WidgetRect Tqe_Form::GetClientRect() const {
  return {Left + BorderWidth, Top + BorderWidth + TitleHeight, Left + Width - BorderWidth,
          Top + Height - BorderWidth};
}

void Tqe_Form::LoadBorderStyle1() {
  // The ninth name is empty, so index 8 keeps its 0 in a new window, or the picture of style 2 or
  // 3 if one was loaded before.
  LoadBorders(BorderPictures, {"brd001", "brd003", "brd005", "brd007", "brd002", "brd004",
                               "brd006", "brd008", ""});
}

void Tqe_Form::LoadBorderStyle2() {
  LoadBorders(BorderPictures, {"brd201", "brd202", "brd203", "brd204", "brd205", "brd206",
                               "brd207", "brd208", "brd211"});
}

void Tqe_Form::LoadBorderStyle3() {
  LoadBorders(BorderPictures, {"brd301", "brd302", "brd304", "brd303", "brd305", "brd308",
                               "brd307", "brd306", "brd309"});
}

void RegisterWidgetKind(std::int32_t kind, WidgetKindMaker make, WidgetKindTest is) {
  Kinds()[kind] = {std::move(make), std::move(is)};
}

void ClearWidgetKindsForTests() { Kinds().clear(); }

}  // namespace xv
