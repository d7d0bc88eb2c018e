/*
 * Keeps the widget tree, its geometry, its focus and visibility flags and the stream record of a
 * widget. Two lists work together: Children holds the order and may contain widgets owned
 * elsewhere, while owned_ alone decides lifetime. Adopt fills both, and a dying child removes
 * itself from its parent's Children through DetachChild.
 */
#include "ui/qe_gr_basic.h"

#include <algorithm>

#include "ui/qe_form.h"

namespace xv {

Tqe_GrBasic::~Tqe_GrBasic() {
  ReportHitObjectGone(this);
  // Going down keeps the remaining indexes valid while each child drops out of Children.
  for (std::int32_t i = Children.Count() - 1; i >= 0; --i) {
    Tqe_GrBasic* child = Children.Items(i);
    if (child == nullptr) continue;
    auto owned = std::find_if(owned_.begin(), owned_.end(),
                              [child](const auto& p) { return p.get() == child; });
    if (owned != owned_.end()) {
      // The child's own destruction detaches it from this widget.
      std::unique_ptr<Tqe_GrBasic> dying = std::move(*owned);
      // The entry is erased before the child dies, so owned_ is already consistent when the
      // child's destructor calls back into this widget.
      owned_.erase(owned);
      dying.reset();
    } else {
      // A child owned elsewhere only loses its Parent link; otherwise its own destructor would
      // later call into this freed widget.
      DetachChild(child);
    }
  }
  // Frees owned children that were detached earlier and so were not met in the loop.
  owned_.clear();
  if (Parent != nullptr) Parent->DetachChild(this);
}

Tqe_GrBasic& Tqe_GrBasic::Adopt(std::unique_ptr<Tqe_GrBasic> child) {
  Tqe_GrBasic& made = *child;
  owned_.push_back(std::move(child));
  AddChild(&made);
  return made;
}

void Tqe_GrBasic::FreeChild(Tqe_GrBasic* child) {
  auto owned = std::find_if(owned_.begin(), owned_.end(),
                            [child](const auto& p) { return p.get() == child; });
  if (owned == owned_.end()) return;
  // The child is destroyed on return, after its entry is gone, and its destructor detaches it.
  std::unique_ptr<Tqe_GrBasic> dying = std::move(*owned);
  owned_.erase(owned);
}

void Tqe_GrBasic::SetVisible(bool value) {
  Visible = value;
  // Showing does not bring the focus back. The loop passes the value to the whole subtree, so
  // children hidden on their own become visible again with their parent.
  if (!value) Focused = false;
  for (std::int32_t i = 0; i < Children.Count(); ++i) {
    if (Tqe_GrBasic* child = Children.Items(i)) child->SetVisible(value);
  }
}

void Tqe_GrBasic::MouseEnter() {
  if (OnMouseEnter) OnMouseEnter();
}

void Tqe_GrBasic::MouseLeave() {
  if (OnMouseLeave) OnMouseLeave();
}

// The order and widths of the reads must match SaveToStream exactly, since the record carries no
// field tags.
void Tqe_GrBasic::LoadFromStream(WidgetStream& stream) {
  Id = stream.ReadInt32();
  Left = stream.ReadInt32();
  Top = stream.ReadInt32();
  Width = stream.ReadInt32();
  Height = stream.ReadInt32();
  TextX = stream.ReadInt32();
  TextY = stream.ReadInt32();
  CursorKind = stream.ReadInt32();
  stream.ReadRaw(UserBytes.data(), UserBytes.size());
  BackColor = stream.ReadUInt16();
  FontColor = stream.ReadUInt16();
  InputColor = stream.ReadUInt16();
  Caption = stream.ReadBytes(stream.ReadInt32());
  ShowHint = stream.ReadByte() != 0;
  // Without the flag the record holds no hint, and the widget keeps the Hint it had.
  if (ShowHint) Hint = stream.ReadBytes(stream.ReadInt32());
}

void Tqe_GrBasic::SaveToStream(WidgetStream& stream) const {
  for (std::int32_t v : {Id, Left, Top, Width, Height, TextX, TextY, CursorKind}) stream.WriteInt32(v);
  stream.WriteBytes(std::string_view(reinterpret_cast<const char*>(UserBytes.data()), UserBytes.size()));
  stream.WriteUInt16(BackColor);
  stream.WriteUInt16(FontColor);
  stream.WriteUInt16(InputColor);
  stream.WriteInt32(static_cast<std::int32_t>(Caption.size()));
  stream.WriteBytes(Caption);
  stream.WriteByte(ShowHint ? 1 : 0);
  if (ShowHint) {
    stream.WriteInt32(static_cast<std::int32_t>(Hint.size()));
    stream.WriteBytes(Hint);
  }
}

std::int32_t Tqe_GrBasic::AddChild(Tqe_GrBasic* child) {
  const std::int32_t index = Children.Add(child);
  ++ChildCount;
  child->Parent = this;
  return index;
}

void Tqe_GrBasic::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                            std::int32_t height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

bool Tqe_GrBasic::Contains(const HitObject* object) const {
  if (object == nullptr || object == this) return true;
  for (std::int32_t i = 0; i < Children.Count(); ++i) {
    const Tqe_GrBasic* child = Children.Items(i);
    if (child != nullptr && child->Contains(object)) return true;
  }
  return false;
}

void Tqe_GrBasic::DetachChild(Tqe_GrBasic* child) {
  const std::int32_t before = Children.Count();
  Children.Remove(child);
  // Only a widget that really was in the list loses its Parent; one belonging to another parent
  // keeps it.
  if (Children.Count() != before && child != nullptr) child->Parent = nullptr;
  ChildCount = Children.Count();
}

// Only a form shifts its children. A child at 10, 5 in a form with client origin 104, 74 starts at
// 114, 79; under any other parent it starts at 10, 5.
WidgetRect Tqe_GrBasic::ScreenRect() const {
  WidgetPoint origin;
  if (Parent == nullptr) {
    origin = {0, 0};
  } else if (const auto* form = dynamic_cast<const Tqe_Form*>(Parent)) {
    origin = form->GetClientOrigin();
  }
  return {origin.x + Left, origin.y + Top, origin.x + Left + Width, origin.y + Top + Height};
}

void Tqe_GrBasic::SetFocused(bool value) {
  Focused = value;
  if (value) return;
  for (std::int32_t i = 0; i < Children.Count(); ++i) {
    if (Tqe_GrBasic* child = Children.Items(i)) child->Focused = false;
  }
}

// The result tells whether the widget was painted, not whether it was hit. Children must be
// painted after this call so that their claims replace this one.
bool Tqe_GrBasic::PaintAndClaim(PaintHandler& handler) {
  if (!Visible) return false;
  Paint();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  return true;
}

}  // namespace xv
