// Tny_MercenaryForm: one record at a time with previous and next, in four modes: the following
// mercenary with its dismiss and action-mode links (0), the ten hireable kinds (1), the stored
// mercenaries (2) and the house kinds of a picked housing lot (6). It owns the action-mode picker.
// One instance through the window registry, made on first use and kept.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "resources/pixel_routines.h"
#include "ui/qe_form.h"
#include "windows/ny_list_form.h"
#include "world/characters/role/role_features.h"

namespace xv {

class Tqe_Button;

struct Tny_Mercenary {
  std::int32_t Id = 0;  // the kind's type id 43001..43010 in the hire list
  Bytes Name;           // at most 10 bytes
  std::uint16_t Level = 0;
  std::int32_t Exp = 0;
  std::int32_t Qi = 0;
  std::int32_t MaxQi = 0;
  std::uint8_t Mode = 0;
  Bytes Text;
  std::int32_t Price = 0;
};

struct MercenaryKind {
  std::string_view name;  // GBK
  std::int32_t typeId;
  std::int32_t price;
  std::uint16_t level;
  std::int32_t exp;
  std::int32_t qi;
  std::int32_t figure;
};
// Row k - 1 is kind k (1..10), the number sent when hiring.
extern const std::array<MercenaryKind, 10> kMercenaryKinds;

struct HouseKind {
  std::string_view name;  // GBK
  std::uint8_t floors;
  std::int32_t downPayment, total, tax;
  std::string_view description;  // GBK
};
// Row k - 1 is house kind k (1..20).
const HouseKind& HouseKindOf(std::int32_t kind);
// The lot group 1..4 (A..D) a house kind fits: 1..6, 7..11, 12..16, 17..20; 0 for none.
int HouseKindGroup(std::int32_t kind);
// The lines of a text wrapped after the first whole character that takes a line past `limit`
// bytes (a byte above 0x7F and the next one are one character).
std::vector<Bytes> WrapMercenaryText(std::string_view text, std::size_t limit);

class Tny_MercenaryForm : public Tqe_Form {
 public:
  Tny_MercenaryForm();
  ~Tny_MercenaryForm() override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The registry's opener by mode: 0 the following mercenary, 1 the hire list (refused with every
  // slot used), 2 waits hidden for the stored list.
  void OpenFor(std::int32_t mode);
  // The housing lot picked on the map: the first kind of its group and the lot's number.
  void OpenHousePurchase(std::uint8_t firstKind, std::uint8_t lotNumber);
  void Open(std::uint8_t mode);
  void Close();
  // The server's list reply: the entries are exactly its records, opened in the requested mode
  // or closed.
  void ShowServerList(bool open, const std::vector<RoleMercenaryRecord>& list);
  void Previous();
  void Next();
  void Confirm();
  void PlaceHouseCell();

  std::uint8_t FirstIndex = 0, LastIndex = 0;
  std::uint8_t Mode = 0;
  std::int32_t Frame = 0;
  std::uint32_t LastStep = 0;
  std::int32_t Figure = 0;
  Bytes HouseName;
  std::uint8_t HouseFloors = 0, HouseKindCode = 0;
  std::int32_t DownPayment = 0, TotalPrice = 0, Tax = 0;
  std::int32_t CurrentIndex = 0;
  PixelRect HouseCell{};
  std::uint8_t RequestedMode = 0;
  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* OKButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  Tqe_Button* PreviousButton = nullptr;
  Tqe_Button* NextButton = nullptr;
  std::vector<Tny_Mercenary> Entries;
  Tny_Mercenary Current;
  std::unique_ptr<Tny_ListForm> ModePicker;
  int LotGroup = 0;
  std::uint8_t LotNumber = 0;

 private:
  void CopyCurrent();
  void SetArrowStates();
  // One record back or on, within the mode's range.
  void StepIndex(std::int32_t delta);
  bool OnDismissLink(std::int32_t x, std::int32_t y) const;
  bool OnModeLink(std::int32_t x, std::int32_t y) const;
};

Tny_MercenaryForm* MercenaryForm();
// Registered for the NPC services and commands, and the 183 list's ports filled.
void RegisterMercenaryForm();

}  // namespace xv
