// TOds_Bonus: the small modal window of seven pages: the referral menu and the introducer
// prompts (1), the bonus-point exchange (2), a report code and its pass phrase (3), an inventory
// item's actions (4: shortcut bar, drop, system recycling, count) and three lists of exchange
// packages (5..7). One at a time; every opener does nothing while one exists.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/item_key.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;

// The inventory item page 4 acts on (the inventory window's selected item when it opens).
struct BonusItem {
  ItemKey key;
  int list = 1;  // 1..4
};

class TOds_Bonus : public Tqe_Form {
 public:
  TOds_Bonus();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The page's place, picture, close button and rows; page 3 takes the report code and pass
  // phrase from the data, page 4 its prompts and held count. Then focused and modal.
  void ShowPage(int page, std::string_view data);
  void HandleChoice();
  void Close();
  // The row (1-based) whose hover box holds a screen point; 0 for none.
  int RowAt(std::int32_t x, std::int32_t y) const;

  void CheckIntroducerAccount(bool ok, std::string_view text);
  void ConfirmIntroducerName(bool ok, std::string_view name);
  void SendIntroducerName(bool ok, std::string_view name);
  void GiveUpAnswered(bool ok);
  void SendBonusExchange(bool ok);
  void AmountEntered(bool ok, std::int32_t n);
  void SendRecycle(bool ok);
  void SendPackageExchange(bool ok);
  // The drop records (id, value, sub-value, x, y: 9 bytes) of the first n free entries of the
  // selected item, sent as 0x0D.
  void DropItems(int n);
  // The 7-byte recycle records (id, value, sub-value, u16 count) of up to n held entries, each
  // run of equal keys one record; the entries are taken from the item list.
  std::string BuildRecycleRecords(int n);

  std::int32_t ChosenRow = 0;
  std::uint8_t Page = 1;
  Tqe_Button* CloseButton = nullptr;
  std::string ReportCode, PassPhrase;
  std::vector<std::string> Rows;
  std::string ShortcutPrompt, DropPrompt, RecyclePrompt, HeldCount, ItemNameText;
  BonusItem Selected;
  std::int32_t RecycleCount = 0;
  bool Closed = false;
};

TOds_Bonus* Bonus();
// A new window made, registered and shown on the page (nothing while one exists).
void OpenBonus(int page, std::string_view data = {});
// The introducer prompts of 174/20 (with the account prefix preset) and 174/21: a hidden window
// on page 1 receives their answers (nothing while one exists).
void AskIntroducerAccount(std::string_view prefix);
void AskIntroducerName();

// What page 4's checks ask outside the windows. Unset answers are no.
struct BonusLinks {
  std::function<bool()> inMatch;         // the stage controller's match state
  std::function<bool()> dropLocked;      // the server forbids dropping (50/71)
  std::function<bool(std::uint16_t id)> recycleListItem;
  // The shortcut-bar amount asked (the inventory window puts the items on the bar).
  std::function<void(int amount)> putOnShortcuts;
  // The advanced skill's bonus total tied to a recycled item lowered by 100.
  std::function<void(std::uint16_t itemId)> lowerSkillBonus;
};
BonusLinks& BonusLinkSet();

}  // namespace xv
