// The framed top-level window every game window is built on: frame width, title height, the
// client origin its controls are placed at, nine frame picture numbers, and the paint pass over
// its children. The toolkit itself never draws the frame pictures.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/qe_gr_basic.h"

namespace xv {

class Tqe_Form : public Tqe_GrBasic {
 public:
  // A top-level widget with the frame pictures of style 1.
  Tqe_Form();

  void Paint() override {}
  // The children from the last index down to 0; the window itself is neither painted nor
  // hit-tested here (window classes do that first, see PaintWindow).
  void PaintAndHitTest(PaintHandler& handler) override;
  // The widget record, an int32 child count, then per child its kind and record. A child kind
  // nobody registered raises StreamReadError.
  void LoadFromStream(WidgetStream& stream) override;
  // Children of no registered kind are left out of the record.
  void SaveToStream(WidgetStream& stream) const override;

  virtual WidgetPoint GetClientOrigin() const;
  virtual WidgetRect GetClientRect() const;
  virtual void ContentChanged() {}

  void SetBorderWidth(std::int32_t v) { BorderWidth = v < 0 ? 0 : v; }
  void LoadBorderStyle1();
  void LoadBorderStyle2();
  void LoadBorderStyle3();

  std::int32_t TitleHeight = 0;
  // Slots 1..9 at indexes 0..8; -1 for a picture the menu cache does not have.
  std::array<std::int32_t, 9> BorderPictures{};

 protected:
  // The whole pass of a window class: itself (Paint and the hit claim), then its children.
  void PaintWindow(PaintHandler& handler) {
    if (PaintAndClaim(handler)) Tqe_Form::PaintAndHitTest(handler);
  }
  // `first` in its order, then the other children as PaintAndHitTest takes them; none twice, and
  // none of `painted` (children the window has already painted earlier in its pass).
  void PaintChildrenInOrder(PaintHandler& handler, const std::vector<Tqe_GrBasic*>& first,
                            const std::vector<Tqe_GrBasic*>& painted = {});
};

// Child kinds of the window stream: 1 labels, 2 text inputs, registered by their units.
// `make` creates the child as the last child of the window; `is` tells a widget of the kind.
using WidgetKindMaker = std::function<Tqe_GrBasic&(Tqe_Form& parent)>;
using WidgetKindTest = std::function<bool(const Tqe_GrBasic& widget)>;
inline constexpr std::int32_t kStreamKindLabel = 1;
inline constexpr std::int32_t kStreamKindEditor = 2;
void RegisterWidgetKind(std::int32_t kind, WidgetKindMaker make, WidgetKindTest is);
void ClearWidgetKindsForTests();

}  // namespace xv
