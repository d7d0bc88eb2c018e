// The portable service items' menus: the convenience bank (48012, 48015), the portable
// logistics centre (58519) and the portable escort agency (58518). Using the item opens a small
// modal menu whose lines start the service NPC's actions; a chosen line that ran closes it.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_MsgSender;

class Tmir_ConvenienceForm : public Tqe_Form {
 public:
  Tmir_ConvenienceForm(std::string_view title, std::vector<std::string_view> lines);
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void ShowModal();
  void CloseAndFree();
  // The line (0-based) whose rectangle holds the screen point, or -1.
  std::int32_t LineAt(std::int32_t x, std::int32_t y) const;
  // Runs line `line` (0-based); false when its action was refused (the window stays open).
  virtual bool RunLine(std::int32_t line) = 0;

  Bytes Title;
  std::vector<Bytes> Lines;
};

class Tmir_VIBank : public Tmir_ConvenienceForm {
 public:
  Tmir_VIBank();
  bool RunLine(std::int32_t line) override;
};

class Tmir_VIExpress : public Tmir_ConvenienceForm {
 public:
  Tmir_VIExpress();
  bool RunLine(std::int32_t line) override;
};

class Tmir_VIBodyGuard : public Tmir_ConvenienceForm {
 public:
  Tmir_VIBodyGuard();
  bool RunLine(std::int32_t line) override;
};

// The open menu, or none.
Tmir_ConvenienceForm* ConvenienceWindow();
// The logistics centre's mode of its last authorisation line (1 grant, 2 revoke, 3 list).
std::uint8_t& LogisticsMode();
// The logistics lines 0..5 that the portable centre and the logistics NPC share: 0 stores (42),
// 1, 2 and 5 ask for the authorised players (47) with the mode their reply serves (1, 2, 3),
// 3 takes another's items (44), 4 lists the stored ones (40); others send nothing.
void SendLogisticsLine(Tqe_MsgSender& sender, std::int32_t line);

// What the item uses read that lies above the economy; unset links answer "no".
struct ConvenienceLinks {
  std::function<bool()> moneyLocked;
  std::function<bool()> inBattle;
  std::function<int()> sceneId;
};
ConvenienceLinks& ConvenienceLinkSet();

// The item uses: the refusals, then the menu (the bank's remembers its bag index; the other two
// use the item after showing); true once the menu shows.
bool UsePortableBank(std::int32_t bagIndex);
bool UsePortableLogistics(std::int32_t bagIndex);
bool UsePortableEscort(std::int32_t bagIndex);
// The item-use rows of the three items.
void RegisterConvenienceItemUses();
void DiscardConvenienceWindow();

}  // namespace xv
