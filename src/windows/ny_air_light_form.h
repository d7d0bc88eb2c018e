// Tny_AirLightForm: the sky-lantern wish window (a title of at most 8 bytes, a four-line wish,
// stock themes and wishes from two drop-down lists) and its send roads, by a click on a player or
// by a typed name, with the shared drop-down list (`Tny_AirLightList`) of themes (mode 0) or wishes (mode 1).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"
#include "ui/qe_pop_form.h"
#include "windows/ny_air_light_list.h"

namespace xv {

class Tqe_Button;
class Tqe_Editor;
class Tqe_Label;
class Tqe_ScrollButton;
class Tny_GeneralMemo;
class Tny_AirLightForm;

class Tny_AirLightForm : public Tqe_Form {
 public:
  static constexpr std::size_t kTitleBytes = 8, kWishListBytes = 56;

  Tny_AirLightForm();
  ~Tny_AirLightForm() override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void Reset();
  void Open();
  void ToggleThemes();
  void ToggleWishes();
  void PickedFromList(Tny_AirLightList& list, std::int32_t entry);
  // The click road: the lists freed, the window hidden, the cursor armed for a player.
  void SendByClick();
  // The name road: the lists freed, the window hidden, the name asked with the friend list.
  void SendToNamed();
  // The next world click of the click road (the widget under the mouse).
  void OnReceiverClicked(HitObject* hit);
  void OnReceiverName(bool ok, const Bytes& name);
  // Lantern, wish chat and log line to a receiver.
  void SendLantern(std::int32_t receiverId, std::string_view receiverName);
  void FreeLists();
  // The text area's lines, each trimmed, joined by single blanks and trimmed.
  Bytes WishText() const;

  Bytes ReceiverName;
  Bytes Title;
  Bytes Wish;
  std::int32_t LanternItem = 0;
  Tqe_Button* SendNamedButton = nullptr;
  Tqe_Button* SendClickButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* ThemeButton = nullptr;
  Tqe_Button* WishButton = nullptr;
  Tqe_Editor* TitleEditor = nullptr;
  Tny_GeneralMemo* TextArea = nullptr;
  Tqe_Label* ThemeLabel = nullptr;
  Tqe_Label* WishLabel = nullptr;
  std::unique_ptr<Tny_AirLightList> ThemeList;
  std::unique_ptr<Tny_AirLightList> WishList;
  // The simplified script's lettering over the background ("tnd001s1", "tnd001s2"); -1 otherwise.
  std::array<std::int32_t, 2> OverlayPictures{-1, -1};
  std::uint8_t ThemeListOpen = 0;
  std::uint8_t WishListOpen = 0;

 private:
  Tny_AirLightList& MakeList(std::unique_ptr<Tny_AirLightList>& list, std::string_view layout, std::int32_t dx,
                             std::int32_t dy);
};

Tny_AirLightForm* AirLightForm();
// The item use's opener: made and added to the window manager on first use, reset, given the
// lantern and opened.
void OpenAirLightForm(std::uint16_t lanternItem);
void DestroyAirLightForm();

}  // namespace xv
