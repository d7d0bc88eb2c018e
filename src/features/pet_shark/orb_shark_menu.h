// The pet shark's two windows: TOrb_SharkMenu shows the shark, its seven numbers and the shark
// items carried, and trains it, feeds it, plays its game, renames or abandons it; TOrb_SharkPoint
// hands out the free points or, with one of the two pills, moves points between the four
// attributes within the pill's limits. The record they read is the client core's shark record.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class TOrb_AddButton;
class TOrb_Ani;
class TOrb_ItemImage;
class TOrb_Scroll;

inline constexpr std::uint16_t kRebalancingPill = 54102, kSharkElixir = 54106;
inline constexpr std::uint8_t kReservedItem = 23;

// One shark item carried: its key, where it lies in the own character's third list, and whether
// it is reserved for a use the server has not answered yet.
struct SharkItemEntry {
  std::uint16_t ItemId = 0;
  std::uint16_t Value = 0;
  std::uint8_t SubValue = 0;
  std::uint8_t Mode = 0;  // 0 shown, 23 reserved
  std::int32_t ListIndex = 0;
};

class TOrb_SharkMenu : public Tqe_Form {
 public:
  static constexpr int kCells = 12;
  static constexpr std::size_t kMostItems = 100;

  TOrb_SharkMenu();
  ~TOrb_SharkMenu() override;

  void Paint() override;
  // The window, its children, then the feeding overlay and frame while the feeding plays.
  void PaintAndHitTest(PaintHandler& handler) override;

  void OpenShark();
  void CloseShark();
  void RefreshAttributes();
  // The numbers from the record into the seven texts.
  void RefreshTexts();
  void Train();
  void PlayGame();
  void AskFeed();
  void AskRename();
  void AskAbandon();
  void OpenPointsWindow();
  void ListSharkItems();
  void RefreshItems();
  // The cell of tag 1..12.
  void UseSharkItem(std::int32_t tag);
  // Message 172 sub-codes 38..40.
  void OnSharkReply(std::uint8_t subCode, std::string_view body);
  // An item reserved for the attribute window given back (the window closed without a request).
  void ReleaseSelected();

  std::array<Bytes, 7> Texts;
  std::int32_t KindPicture = -1;
  std::vector<SharkItemEntry> Items;
  std::int32_t Selected = -1;
  std::array<TOrb_ItemImage*, kCells> Cells{};
  std::unique_ptr<TOrb_Scroll> Scroll;
  std::unique_ptr<TOrb_Ani> FeedAni;
  std::int32_t FeedOverlay = -1;
  Tqe_Button* CloseButton = nullptr;
  std::array<Tqe_Button*, 6> Buttons{};

 private:
  // Training (9, game 57) or the game (13, game 58) after the hunger and tiredness checks.
  void StartSharkGame(bool training);
};

class TOrb_SharkPoint : public Tqe_Form {
 public:
  enum : std::uint8_t { kFreePoints = 0, kElixir = 1, kRebalancing = 2 };

  TOrb_SharkPoint();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override { PaintWindow(handler); }

  void OpenPoints(std::uint8_t mode, std::uint8_t limit, std::string_view itemText);
  void GivePoint(int i);
  void TakePoint(int i);
  void ConfirmPoints();
  void ClosePoints();
  bool WithinPillLimit() const;

  std::array<std::uint8_t, 5> Start{};
  std::array<std::uint8_t, 5> Working{};
  std::int32_t Free = 0;
  std::uint8_t Mode = kFreePoints;
  std::uint8_t Limit = 0;
  std::uint8_t Sent = 0;
  Bytes ItemText;
  Bytes Title;
};

// A picture button of the shark windows at the window point.
Tqe_Button& SharkPictureButton(Tqe_Form& form, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                               std::string_view picture);
// Message 0x9F with the sub-code and its fields.
void SendSharkRequest(std::uint8_t subCode, std::string_view fields = {});
// A shark or arena window shown, focused and modal; hidden with the modal state over.
void ShowSharkWindowModal(Tqe_GrBasic& window);
void HideSharkWindow(Tqe_GrBasic& window);

// The windows, made and registered on first use; null before.
TOrb_SharkMenu* SharkMenu();
TOrb_SharkPoint* SharkPointWindow();
TOrb_SharkPoint& EnsureSharkPointWindow();
// The attribute window taken out of the window manager and freed (the toolkit's end, tests).
void FreeSharkPointWindow();
// The shark window registered with the window registry (the NPC service's opener) and message
// 172's shark window ports filled.
void RegisterSharkWindows();

}  // namespace xv
