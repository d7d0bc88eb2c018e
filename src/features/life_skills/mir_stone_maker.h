// Tmir_StoneMaker: the crystal refining furnace opened by the refining item: two crystals and an
// optional material in three slots, a five-second fire and smoke, then the slot items are sent
// and used up. One window at a time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "resources/qe_mem8bit.h"
#include "ui/qe_form.h"

namespace xv {

class TOds_Grid;
class Tqe_Button;

// The server's word that the refining has begun (message 188's sub-code).
inline constexpr std::uint8_t kStoneMakingSubCode = 94;

class Tmir_StoneMaker : public Tqe_Form {
 public:
  static constexpr std::uint32_t kRefineMs = 5000, kFrameMs = 60;
  static constexpr std::uint8_t kFireFrames = 10, kSmokeFrames = 14;
  static constexpr std::size_t kSlots = 3;

  Tmir_StoneMaker();
  ~Tmir_StoneMaker() override;

  // Made once and shown modally.
  static Tmir_StoneMaker& Open();
  static void CloseInstance();
  // Whether slot 1..3 takes the item.
  static bool SlotAccepts(std::size_t slot, std::uint16_t itemId);
  // The server starts the run: both ticks from now and the refining cursor; nothing without the
  // window.
  static void StartStoneMaking();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void RefineClick();
  // A drop onto slot 1..3: taken when the slot accepts the item, else the notice.
  bool DropOnSlot(std::size_t slot, std::uint16_t itemId, std::uint8_t sub);
  void TakeBack(std::size_t slot);
  bool BothCrystals() const { return SlotItems[0] != 0 && SlotItems[1] != 0; }
  // One animation step at `now`: the frames, or the request once the refining time is over.
  void Animate(std::uint32_t now);

  Tqe_Button* RefineButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  TOds_Grid* ItemArea = nullptr;
  std::array<TOds_Grid*, kSlots> SlotGrids{};
  std::array<std::uint16_t, kSlots> SlotItems{};
  std::array<std::uint16_t, kSlots> SlotSubs{};
  std::uint8_t FireFrame = 0, SmokeFrame = 0;
  std::uint32_t LastFrameTick = 0, StartTick = 0;
  Tqe_Mem8bit FireSheet, SmokeSheet;

 private:
  void StartRun();
  void DrawFrames() const;
};

// The open window, or none.
Tmir_StoneMaker* StoneMaker();

}  // namespace xv
