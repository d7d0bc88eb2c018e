// TOds_CtrlBoat: the ship control window that stands in for the control bar while the player is
// aboard a ship at sea (800 x 158 at the bottom of the screen). It keeps the state of the ship the
// player is aboard (equipment, crew and duties, supplies, wind and heading, power, durability),
// takes the sea family's server updates, and gives the captain and crew the eight ship commands,
// steering, the cannon, the keys and the chat input.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "features/sea/sea_geometry.h"
#include "features/sea/ship_files.h"
#include "ui/qe_form.h"

namespace xv {

class TOds_Boat;
class TOds_WorkerPop;
class Tqe_Button;
class Tqe_ChannelPop;
class Tqe_DlgButton;
class Tqe_Editor;

struct TOds_Sailor {
  std::int32_t Id = 0;
  Bytes Name;
  std::uint8_t Duty = 0;
};

struct MastRecord {
  std::int32_t Holder = 0;
  std::uint16_t Angle = 0;
  std::uint8_t Power = 0;
};

inline constexpr int kCrewSlots = 7;
inline constexpr std::uint8_t kNoWindSector = 8;
inline constexpr std::uint16_t kNoWind = 0xFFFF;

// The start angles of headings 1..16.
const std::array<std::uint16_t, 16>& HeadingSectorTable();
// "粮食", "水手", then the six ammunition kinds, for supplies 1..8; empty outside.
Bytes SupplyName(int index);
std::uint8_t WindSectorOf(std::uint16_t angle);
std::uint8_t SailHeadingOf(std::uint8_t sector);
// The land map of a sea map with a harbour (9801, 9804, 9812, 9813, 9823); none for others.
std::optional<std::uint16_t> LandSceneOf(std::uint16_t seaMap);

class TOds_CtrlBoat : public Tqe_Form {
 public:
  TOds_CtrlBoat();
  ~TOds_CtrlBoat() override;

  // --- ship state ---
  void LoadShipItems();
  std::uint8_t ItemAmountOf(std::uint8_t key) const;
  Bytes ItemNameOf(std::uint8_t key) const;
  int CrewSlotOf(std::int32_t id) const;
  int FreeCrewSlot() const;
  TOds_Sailor& Crew(int slot) { return Roster[static_cast<std::size_t>(slot - 1)]; }
  void LoadEquipment(std::string_view list);
  // The body of message 186 with its sub-code byte.
  void HandleShipUpdate(std::string_view body);
  void UseAmmunition(int kind);
  void StartBoardingFight(std::int32_t a, std::int32_t b);
  void RebuildDuties();
  void RebuildMasts();
  void ComputePower();
  void ComputeMaxPower();
  static double SineOf(int degrees);
  void SetWind();
  static std::uint8_t AdjustHeadingForWind(std::uint8_t sector, std::uint8_t heading);
  std::uint8_t AdjustHeadingForWind(std::uint8_t heading) const { return AdjustHeadingForWind(WindSector, heading); }
  static std::uint8_t HeadingOfAngle(int degrees);
  void RecountSupplies();
  void SelectFirstAmmunition();
  void RemoveFromDuties(std::int32_t id);
  void MarkCrewAboard();
  void ClearCrewAboard();
  void PlaceCrewOnDeck();
  void RememberAnchorPoint();
  Bytes BuildDefaultDuties() const;
  void SendDefaultDuties();
  // Sailing starts on deck at the automatic work the stage controller keeps for the sea.
  void StartAutoWorkOnDeck();
  bool Captain() const;

  // --- the window ---
  void Command(int n);
  void TurnLeft();
  void TurnRight();
  void ConfirmHeading();
  void CancelHeading();
  void LoadCannon();
  void StartAim();
  void PreviousAmmunition();
  void NextAmmunition();
  void SetAmmunitionIcon();
  void StartRecoil();
  void Animate();
  // True when the key was the window's and its handling ends; `focused`: the window holds the
  // keyboard focus.
  bool ShipKeyDown(std::uint16_t& key, bool focused);
  void KeyDown(std::uint16_t& key, ShiftState shift) override;
  void MouseLeftDown(ShiftState, std::int32_t, std::int32_t) override {}
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void Focus();
  void ChatEnter();
  void ChatPrevious();
  void ChatNext();
  void ShowChannelPop();
  void SelectChannel(int n);
  void SetWhisperTarget(std::int32_t id);
  void SetWhisperTargetByName(std::string_view name);
  void SetChannel(int n);
  // The cursor's pick of a ship (none: no ship under the mouse), a landing point (map), the
  // aimed shot's point (map) and the end of aiming.
  void FightTargetChosen(const TOds_Boat* target);
  void AidTargetChosen(const TOds_Boat* target);
  void LandingPointChosen(std::int32_t x, std::int32_t y);
  static void AimNoAction() {}
  void FireAimedShot(std::int32_t x, std::int32_t y);
  void RepairAnswered(bool ok, std::int32_t tag);
  void MarkUnderWay();
  void SetCompassFrame(std::uint8_t direction);
  void ShowWindow(bool shown);
  void DrawDutyLabel(int i);
  // The hover texts, the covers of the duties the player does not hold and the buttons' hints,
  // for the mouse at a screen point.
  void DrawHoverTexts(std::int32_t mx, std::int32_t my);
  // The duty icon 0..4 under a screen point, or -1; the crew pop-up follows it.
  static int DutyIconAt(std::int32_t mx, std::int32_t my);
  void HoverDutyIcons(std::int32_t mx, std::int32_t my);
  void DrawGaugeHovers(std::int32_t mx, std::int32_t my);

  // Roster slots 1..7 at 0..6.
  std::array<TOds_Sailor, kCrewSlots> Roster{};
  std::array<TOds_Sailor, 4> Masts{};
  std::array<TOds_Sailor, 7> Batteries{};
  std::array<TOds_Sailor, 7> RepairRooms{};
  std::array<TOds_Sailor, 7> Standby{};
  bool OwnAtMast = false, OwnAtBattery = false, OwnAtRepair = false, OwnStandby = false;
  std::uint8_t OwnMastSlot = 0, OwnBatteryCode = 0, OwnRepairCode = 0;
  std::uint8_t CaptainMastCode = 0;
  std::uint8_t ShipKind = 1;
  // The ship's state (2..6) that picks the deck's elements; no server message sets it yet.
  std::uint8_t DeckState = 0;
  std::vector<ShipItemRecord> ShipItems;
  std::vector<Bytes> EquipmentItems;
  std::vector<Bytes> BatteryItems;
  std::uint8_t MastCount = 0, BatteryCount = 0, RepairRoomCount = 0;
  std::array<std::uint16_t, 3> PlacedTotals{};  // categories 3, 8, 9
  std::int16_t EquipmentPower = 0;
  std::array<std::uint16_t, 3> MastPower{};
  std::uint16_t Durability = 0, MaxDurability = 0, ShownDurability = 0;
  std::array<MastRecord, 5> MastRecords{};
  std::uint8_t MannedMasts = 0;
  std::uint16_t WindAngle = kNoWind;
  std::uint8_t WindSector = kNoWindSector;
  std::uint8_t HeadingIndex = 5, RequestedHeading = 5, AdjustedHeading = 5;
  bool HeadingPending = false;
  std::array<std::uint16_t, 16> HeadingStarts{};
  std::array<std::uint16_t, 9> Supplies{};
  std::uint32_t ShownFood = 0, ShownSailors = 0, TotalAmmunition = 0, StatusCounter = 0;
  std::uint8_t SelectedAmmunition = 1;
  bool HasAmmunition = false;
  std::int32_t Power = 0, MaxPower = 0;
  std::uint8_t CannonKind = 1;
  std::uint8_t Elevation = 45;
  std::unique_ptr<TOds_TimeBar> ReloadBar;
  std::uint8_t Reloading = 0;
  bool AnchorSet = true, SailsFurled = true, Rowing = false;
  std::int32_t AnchorX = 0, AnchorY = 0;
  std::uint8_t ReturnGuard = 0;
  std::uint8_t CompassFrame = 1;
  std::uint8_t MastFrame = 1, WindFrame = 1;
  std::uint8_t RecoilFrame = 0;
  bool RecoilRunning = false;
  std::uint32_t RecoilDelay = 100, RecoilTick = 0, AnimateTick = 0, BlinkTick = 0;
  bool BlinkOn = false;
  std::array<Tqe_Button*, 9> CommandButtons{};  // 1..8
  std::array<Bytes, 9> Hints{};
  Tqe_Editor* ElevationInput = nullptr;
  Tqe_Editor* ChatInput = nullptr;
  Tqe_DlgButton* ChannelButton = nullptr;
  std::unique_ptr<Tqe_ChannelPop> ChannelPop;
  std::unique_ptr<TOds_WorkerPop> CrewPop;
  bool HoverClockRunning = false;
  std::uint32_t HoverStart = 0;
  Tqe_Button* ConfirmButton = nullptr;
  std::array<Tqe_Button*, 4> CannonButtons{};
  std::int32_t AmmunitionIconX = 70, AmmunitionIconY = 0;
  bool ArrivedFromLand = false;

 private:
  void HandleUpdateBody(std::uint8_t sub, std::string_view body);
  void AssignDuties(std::string_view body);
  void CreateControls();
  void CreateChannelControls();
  void FocusChatInput();
};

// The one window; none while the player is not aboard.
TOds_CtrlBoat* CtrlBoat();
TOds_CtrlBoat& CreateCtrlBoat();
// Clears the crew marks, takes the window away and frees it, clears the aboard marks and shows
// the control bar again.
void CloseShipWindow();

// What the ferry passenger bar shares with the ship control window: command button n (1..8) made
// at its place with its picture, the hint it has at creation, the buttons' hover hints and the
// two gauges' hover texts.
Tqe_Button& AddShipCommandButton(Tqe_Form& window, int n);
Bytes ShipCommandCreationHint(int n);
void DrawShipCommandHints(const std::array<Tqe_Button*, 9>& buttons, const std::array<Bytes, 9>& hints, std::int32_t top,
                          std::int32_t mx, std::int32_t my);
void DrawShipGaugeHovers(std::int32_t mx, std::int32_t my, std::int32_t power, std::int32_t maxPower, std::int32_t durability,
                         std::int32_t maxDurability);

}  // namespace xv
