// The clan battle's windows: the match choice with its drop-down list of the ten matches, the
// camp window of one match (three camps of eight, battlefield, countdown; the opener starts or
// cancels, a joiner takes a camp or leaves), and the clan battle NPC's champion hire and item
// purchase for spoils money. Each is one registered instance, made when missing.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "features/event_windows/role_picker.h"
#include "messages/clan_battle_messages.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "ui/qe_pop_form.h"

namespace xv {

class Trov_SelFamousFight_Num : public Tqe_Form {
 public:
  // 300, 160, 254 x 240 on "ash002"; the drop-down button and the close button.
  Trov_SelFamousFight_Num();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // Line 1 opens a match; line 2 joins the selected one when it has a known opener.
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void FillMatches(const FamousMatchTable& matches) { Matches = matches; }
  void OpenMatchList();
  // The match list goes with it.
  void Close();
  // The 0-based line under the point, -1 for none.
  std::int32_t LineAt(std::int32_t x, std::int32_t y) const;

  Tqe_Button* ListButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  FamousMatchTable Matches{};
  std::uint8_t Selected = 1;
};

class Trov_RankPop : public Tqe_PopForm {
 public:
  // 310, 266, 40 x 220 on "new011".
  Trov_RankPop();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // A started match is refused; another becomes the selected one and the list closes.
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // " 1" .. " 9", "10".
  static Bytes Label(std::int32_t match);
  // The match 1..10 whose label holds the point; 0 for none.
  std::int32_t MatchAt(std::int32_t x, std::int32_t y) const;
  void Close();
};

class Trov_FamousFight : public Tqe_Form {
 public:
  Trov_FamousFight();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void ShowModal();
  void PickCamp(std::uint8_t camp) { Camp = camp; }
  void Join();
  void PickField(std::uint8_t field);
  void Start();
  // The opener cancels the match, a joiner with a camp leaves it; then the window closes.
  void Leave();
  // The own character took a camp: the other camps' buttons and the join button go.
  void OwnCampTaken(std::uint8_t camp);
  bool IsOpener() const;

  Tqe_Button* MarkerButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* JoinButton = nullptr;
  Tqe_Button* LeaveButton = nullptr;
  Tqe_Button* StartButton = nullptr;
  std::array<Tqe_Button*, 2> FieldButtons{};
  std::array<Tqe_Button*, 3> CampButtons{};
  std::uint8_t Camp = 0;
  std::uint32_t BlinkTick = 0;
  std::int32_t SlotPicture = 0;
  std::array<std::int32_t, 4> Corners{}, Headings{};
  std::array<std::int32_t, 3> Emblems{};
  std::array<std::int32_t, 2> FieldPictures{};
  FamousCampTable Table;

 private:
  void Hide(Tqe_Button* button);
  void SendMatchRequest(std::string_view head, std::string_view tail = {});
};

// The champion rows' numbers (the names and skills are this client's own).
struct FamousChampion {
  std::int32_t hitPoints;
  std::int32_t cost;
  std::int32_t figure;
};
inline constexpr std::size_t kFamousChampions = 20;
const FamousChampion& FamousChampionRow(std::int32_t row);

class Trov_FamousSelNpc : public PagedRolePicker {
 public:
  Trov_FamousSelNpc();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  std::int32_t FirstRoleOfPage() const override { return 9 * (Page - 1) + 1; }
  std::int32_t RowsOfPage() const override { return Page == 3 ? 2 : 9; }
  std::int32_t PageCount() const override { return 3; }
  std::string_view RoleName(std::int32_t role) const override;

  void Hire();
  void Close();
};

struct FamousShopItem {
  std::uint16_t id;
  std::int32_t price;
};
inline constexpr std::array<FamousShopItem, 8> kFamousShopItems = {
    {{28055, 50}, {28056, 50}, {28168, 150}, {28173, 150}, {28170, 200}, {28202, 300}, {28171, 150}, {28172, 100}}};

class Trov_Famous_BuyItem : public Tqe_Form {
 public:
  // 220, 80, 357 x 217 on "amuse21"; OK and cancel; the names from the item table.
  Trov_Famous_BuyItem();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // Item 1..8 whose name holds the point; 0 for none.
  std::int32_t ItemAt(std::int32_t x, std::int32_t y) const;
  void Buy();
  void Close();

  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  std::array<Bytes, 8> Names;
  std::int32_t Chosen = -1;
};

Trov_SelFamousFight_Num* FamousMatchChoice();
Trov_RankPop* FamousMatchList();
Trov_FamousFight* FamousFightWindow();
// The five kinds with the window registry (the hire and purchase windows as the NPC opens them).
void RegisterClanBattleWindows();
// The message ports of the match choice and the camp window.
void FillClanBattlePorts();

}  // namespace xv
