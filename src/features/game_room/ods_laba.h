// TOds_Laba: the slot machine: three reels and a lever. A pull spends a ticket or sends the
// machine's fixed request; the server draws the prize and sends one item id back; the reels
// then stop on three equal symbols for one of the machine's nine symbols and on three different
// ones for any other prize, and the prize is announced in the message log. Nine fixed variants
// and an item mode whose ticket item carries its own symbols.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string_view>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_CloseButton;
class Tqe_PlainPic;
class Tqe_StageCtrl;

inline constexpr int kLabaItemMode = 10;
inline constexpr int kLabaSymbols = 9;
inline constexpr int kLabaReels = 3;

struct LabaSymbol {
  std::uint16_t Id = 0;
  std::uint16_t Reserved = 0;
  std::uint8_t SubValue = 0;
};

// What the machine reaches outside the window layer; empty ports use the game's own systems.
struct LabaPorts {
  std::function<void(std::string_view message)> queue;  // a raw request
  std::function<void(std::uint16_t id, std::uint16_t value, std::uint8_t sub)> useItem;
  std::function<void(std::string_view text)> note;
  std::function<void(std::uint16_t id, std::uint8_t sub)> addItem;  // the prize into the bag
};
LabaPorts& LabaPortSet();

class TOds_Laba : public Tqe_Form {
 public:
  TOds_Laba();
  ~TOds_Laba() override;

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // 1..9 a variant; any other value is the ticket item of item mode.
  void OpenVariant(std::int32_t value);
  void SetupVariant(std::uint16_t ticket);
  std::array<std::uint16_t, kLabaSymbols> GetSymbolIds();
  void LoadSymbols();
  void ShuffleReels();
  void LoadSymbolPicture(int slot);
  bool IsMissPrize(std::uint16_t prize) const;
  // The 1-based position in the reel's order of the slot showing `id`; 255 when none.
  int ReelStopIndex(int reel, std::uint16_t id);
  void SpinToPrize(std::uint16_t prize);
  void SetBonusPrize(std::uint16_t prize) { BonusPrize = prize; }
  void TickReels(std::uint32_t now);
  void SetReelSpeed(int reel);
  void DrawReels();
  void DrawLeverIdle(std::uint32_t now);
  void DrawLeverPull(std::uint32_t now);
  int SymbolAt(std::int32_t x, std::int32_t y) const;
  void ShowSymbolTip(int slot);
  void RearmAfterSpin();
  void CloseWindow();
  bool OnLever(std::int32_t x, std::int32_t y) const;
  // The slot a reel shows now (its order's entry at its position).
  int ShownSlot(int reel) const;

  std::uint8_t Variant = 0;
  std::uint8_t LeverFrame = 0;
  std::uint8_t ReturnFrames = 4;
  std::int16_t ChosenSymbol = 0;
  std::uint16_t TicketItem = 0;
  std::uint16_t PendingItemPrize = 0;
  std::uint16_t BonusPrize = 0;
  std::uint32_t LeverTick = 0;
  std::int32_t HoveredSymbol = -1;
  std::int32_t LeverPicture = -1;
  std::uint16_t ItemMissPrize = 0;
  bool Spinning = false, LeverIdle = true, Announced = false, LeverDone = false;
  // The lever is disarmed from a request until its prize arrives.
  bool RequestPending = false;
  Bytes Title, Status, PrizeName;
  Tqe_CloseButton* CloseButton = nullptr;
  std::array<LabaSymbol, kLabaSymbols> Symbols{};
  std::array<Bytes, kLabaSymbols> SymbolNames{};
  std::array<std::unique_ptr<Tqe_PlainPic>, kLabaSymbols> ReelPictures{};
  std::array<std::array<std::uint8_t, kLabaSymbols>, kLabaReels> ReelOrders{};
  std::array<std::uint8_t, kLabaReels> ReelOffsets{}, ReelIntervals{}, ReelPositions{}, ReelSpeeds{};
  std::array<std::uint32_t, kLabaReels> ReelTicks{};
  std::array<std::uint16_t, kLabaReels> ReelSteps{}, ReelStopSteps{};
  std::array<bool, kLabaReels> ReelStopped{};
  std::mt19937 Random{20260516u};

 private:
  void Note(std::string_view text) const;
  void GiveItem(std::uint16_t id) const;
  // A uniform draw from what is left of 0..8 (the rejection draws' distribution).
  int DrawRemaining(std::array<bool, kLabaSymbols>& taken);
};

// The one machine, null while none is open.
TOds_Laba* SlotMachine();
// The registry's kind (RegisteredWindow::SlotMachine, opener argument: the variant or ticket).
void RegisterSlotMachineWindow();
// Its server messages: 190/16, 169/184 and 169/151/58 (the prize), 189/72 (a bonus prize),
// 189/62 (the closing flag).
void HandleSlotPrize(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleSlotBonus(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleSlotClosingFlag(Tqe_StageCtrl& ctrl, std::string_view body);

}  // namespace xv
