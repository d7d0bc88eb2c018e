// TOrb_Inlay: the one window of four services that put an equipment and a material side by side
// and ask the server to combine them (1 "属性镶嵌", 2 "天勤强化", 3 "武防镶嵌", 4 "石头强化").
// Items are dragged from the inventory grid into the equipment and material cells, each drop
// checked by the mode's rule; OK sends SendCmd159 "4", "5", "7" or "8". Modes 1..3 close once the
// request is sent, mode 4 stays for the server's strengthening results (169/210).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/byte_string.h"
#include "core/item_key.h"
#include "ui/qe_form.h"

namespace xv {

class TOds_Grid;
class Tqe_Button;
class Tqe_StageCtrl;

class TOrb_Inlay : public Tqe_Form {
 public:
  static constexpr int kMaxLevel = 15;

  explicit TOrb_Inlay(int mode);
  ~TOrb_Inlay() override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Closes an inlay window still open, makes one of `mode` (1..4), lists and shows it modal.
  static TOrb_Inlay& Create(int mode);
  void ShowModal();
  // The modal state off, out of the window list, freed; nothing without a window.
  static void CloseInstance();

  bool AcceptEquipment(std::uint16_t id, std::uint16_t value);
  bool AcceptMaterial(std::uint16_t id);
  // An item may go back into the inventory grid's cell `index` while its tab is empty or the
  // cell is free.
  bool AcceptReturn(std::int32_t index);
  void Confirm();
  void ShowStrengthenResult(int result, int level);
  void ShowLevel(int level);

  // The items in the two cells (id 0 for an empty cell).
  ItemKey Equipment() const;
  ItemKey Material() const;
  void SetEquipment(const ItemKey& item);
  void SetMaterial(const ItemKey& item);

  int Mode = 1;
  TOds_Grid* Inventory = nullptr;
  TOds_Grid* EquipmentCell = nullptr;
  TOds_Grid* MaterialCell = nullptr;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  // Mode 4: the equipment's suit-stone entry (-1 none), its maximum level, the pips' x offset and
  // the two level texts.
  std::int32_t StoneEntry = -1;
  std::int32_t MaxLevel = 0;
  std::int32_t PipOffset = 0;
  Bytes CurrentText, NextText;
};

// What the inlay reaches of state kept above the features: the own character's two hammer effects
// ("天命锤", "黄金锤"), cleared by a 天勤 strengthening request. Unset: nothing.
struct InlayLinks {
  std::function<void()> clearHammerEffects;
};
InlayLinks& InlayLinkSet();

// The open inlay window, null while none is open.
TOrb_Inlay* OrbInlay();
// 169/210 (result, level): while an inlay window is open.
void HandleStrengthenResult(Tqe_StageCtrl& ctrl, std::string_view body);
// The window's kind in the registry (RegisteredWindow::Inlay; the first argument is the mode).
void RegisterInlayWindow();

}  // namespace xv
