// The own child's windows: the child window TOds_ChildMenu in its nine page kinds (profile,
// skills, equipment, selling trip, giving and taking items, keep and pick-up lists, own keep
// flags), the child profile window TOds_ViewChild with its playing figure and the visits, and the
// kids menu TOds_KidsMenu of the own child's twelve commands. The 191 rows that open them (63,
// 64, 67, 73, 84, 96) are registered here. One window of each kind exists at a time.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class Tqe_RandomPath;
class TOds_Grid;
class TOds_ScrollBar;

// The child's carrying limits by the bags it holds: load shown, unequipping, giving, count.
struct ChildLimits {
  std::int32_t shown, unequip, give, count;
};
ChildLimits ChildLimitsNow();

// The child windows' random choices (0..n-1): a generator of fixed seed unless replaced.
std::function<std::int32_t(std::int32_t n)>& ChildWindowRandom();

class TOds_ChildMenu : public Tqe_Form {
 public:
  static constexpr int kProfilePage = 1, kSkillsPage = 2, kEquipmentPage = 3, kSellPage = 4, kGivePage = 5,
                       kTakePage = 6, kKeepPage = 7, kPickPage = 8, kOwnKeepPage = 9;
  static constexpr std::uint32_t kRequestGapMs = 500;
  static constexpr int kSlotGrids = 8;

  explicit TOds_ChildMenu(int kind);
  ~TOds_ChildMenu() override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // Fills the page from the own child's data, gives it the focus and makes it modal.
  void RefreshPage();
  void Close();

  // Skills page.
  void NextSubPage();
  void PreviousSubPage();

  // Equipment page (slot index 0..8 as the server's slot number - 1).
  bool EquipItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t cell);
  // A drop from a grid's cell (its record index) on a slot grid: asks the server and refuses the
  // drop, so the item stays until the answer moves it.
  bool DropOnSlot(std::uint16_t itemId, std::uint16_t value, int slotNumber, std::int32_t sourceCell, std::uint8_t sub);
  bool CanEquipInSlot(std::uint16_t itemId, int slotCode) const;
  bool UnequipItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub);
  void ShowEquipped(std::uint16_t itemId, std::uint16_t value, int slot, std::uint8_t sub);
  void ShowUnequipped(std::uint16_t itemId, std::uint16_t value, int slot, std::uint8_t sub);
  // The slot grid of a slot index (0..8; 4 and 5 share one), or -1.
  static int GridOfSlot(int slot);

  // Selling trip, giving and taking.
  bool AddSellItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t cell);
  bool CanStore(std::uint16_t itemId) const;
  bool RemoveSellItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t cell);
  void SendSellTrip();
  void ClearList();
  bool PickTransferItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t cell);
  bool ReturnTransferItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t cell);
  void TransferCountEntered(bool ok, std::int32_t number);
  void ReturnCountEntered(bool ok, std::int32_t number);
  bool IsOverweight(std::int32_t addedWeight) const;
  void SendTransfer();
  int CountListed(std::uint16_t itemId, std::uint8_t sub) const;
  int CountSource(std::uint16_t itemId, std::uint8_t sub) const;
  std::int32_t SourceLoad() const;

  // Keep and pick-up lists.
  void LoadResourceTab();
  void LoadPickList();
  void ToggleRow(int row);
  void SendKeepList();
  void SendPickList();
  void KeepAllAnswered(bool ok);
  void PickAllAnswered(bool ok);
  void PickNameEntered(bool ok, const Bytes& text);
  void ClearTabChecks();
  void ClearPickChecks();
  void SaveKeepFlags();
  int CountKeepChecks() const;
  int CountPickChecks() const;
  // The row ids of a tab (1..4) of kinds 7 and 9, and the further ids kind 9 keeps.
  static std::vector<std::uint16_t> ResourceRows(int tab, int kind);
  static std::vector<std::uint16_t> FurtherResourceIds(int tab);
  static const std::vector<std::uint16_t>& PickUpTable();

  int Kind = 0;
  int CurrentTab = 1;
  int SubPage = 1;
  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* ConfirmButton = nullptr;
  Tqe_Button* ClearButton = nullptr;
  Tqe_Button* PreviousArrow = nullptr;
  Tqe_Button* NextArrow = nullptr;
  TOds_Grid* Source = nullptr;
  TOds_Grid* Second = nullptr;
  std::array<TOds_Grid*, kSlotGrids> SlotGrids{};
  TOds_ScrollBar* RowBar = nullptr;
  std::int32_t Background = -1, Portrait = -1, Strip = -1, WalkerPicture = -1;
  Bytes PortraitName;
  // The walker of the information pages, 0.004 px/ms.
  std::unique_ptr<Tqe_RandomPath> Walker;
  Bytes SexText, BirthdayText, GuardianText, ItemCountText, LoadText;
  std::vector<Bytes> KeepNames, PickNames;
  std::vector<Bytes> RowNames;
  std::array<std::vector<std::uint8_t>, 4> Marks;
  std::array<std::vector<std::uint16_t>, 4> Ids;
  int MarkedCount = 0;
  std::int32_t PendingEquipPage = 0, PendingEquipCell = -1;
  std::uint32_t LastRequestTick = 0;
  bool RequestMade = false;
  std::int32_t ReceivingLoad = 0, ReceivingCount = 0;
  struct PendingTransfer {
    std::uint16_t itemId = 0, value = 0;
    std::uint8_t sub = 0;
    std::int32_t page = 0, cell = 0;
  } Pending;
  std::int32_t TransferLimit = -1, ReturnLimit = -1;
  std::uint8_t PromptResult = 0;
  int HoverRow = -1;

 private:
  void BuildInformationPage();
  void BuildEquipmentPage();
  void BuildSellPage();
  void BuildTransferPage();
  void BuildListPage();
  void DrawTexts() const;
  void DrawListPage(std::int32_t mouseX, std::int32_t mouseY) const;
  void StepWalker();
  bool RequestGateOpen() const;
  void MoveToSecond(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t page, std::int32_t cell);
  void MoveBack(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t cell);
  bool RefuseGiving(std::int32_t weight, std::int32_t count) const;
  std::vector<std::uint16_t>& TabIds(int tab) { return Ids[static_cast<std::size_t>(tab - 1)]; }
};

// The 63-byte child record of the nursery list and the 18-byte visit record.
struct NurseryChild {
  static constexpr std::size_t kSize = 63;
  std::uint16_t id = 0;
  std::uint8_t guardian = 0, sex = 0, stage = 0, takenBack = 0;
  std::uint32_t birthday = 0;
  Bytes name, father, mother;
  std::uint8_t fatherAffection = 0, motherAffection = 0;
};
struct ChildVisit {
  static constexpr std::size_t kSize = 18;
  std::uint16_t id = 0;
  double father = 0, mother = 0;
};
// The whole records of the body after its count byte, at most the count (none for an empty body).
std::vector<NurseryChild> ReadNurseryChildren(std::string_view body);
std::vector<ChildVisit> ReadChildVisits(std::string_view body);
// "12 %": the affection 0..16 as a percentage, halves to even.
Bytes AffectionText(std::uint8_t affection);

class TOds_ViewChild : public Tqe_Form {
 public:
  TOds_ViewChild();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // Mode 1 shows the growing children, mode 2 lists the grown-up ones to take back.
  void ShowList(int mode, std::string_view body);
  void ShowChild();
  void SetVisits(std::string_view body);
  Bytes VisitText(bool father, std::uint16_t childId) const;
  void Move(int step);
  void Close();
  void Animate();
  void NextTarget();
  void StartWish();
  void PickToyPoints();
  static std::int32_t FigureOf(std::uint8_t sex, std::uint8_t stage);

  std::vector<NurseryChild> Children;
  std::vector<ChildVisit> Visits;
  std::size_t Index = 0;
  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* PreviousButton = nullptr;
  Tqe_Button* NextButton = nullptr;
  std::int32_t Background = -1, Ball = -1, Frame = -1;
  std::uint8_t FrameNo = 0, Direction = 0, State = 1, Action = 1;
  std::int32_t X = 0, Y = 0, StartX = 0, StartY = 0, TargetX = 0, TargetY = 0;
  std::int32_t Figure = 0;
  std::uint32_t FrameTick = 0, SpinTick = 0, WalkTick = 0, WishTick = 0, RestTick = 0, TalkTick = 0;
  std::uint8_t SpinCount = 0, SpinLimit = 1;
  bool SpinDone = false;
  std::array<std::array<std::int32_t, 2>, 9> Points{};
  std::uint8_t PreviousPoint = 0;
  std::uint8_t WalkCount = 0, RandomCount = 0, PlayStep = 0;
  bool Playing = false, Hidden = false, TalkShown = false;
  std::int32_t Speed = 100;
  Bytes TalkText, SexText, BirthdayText, GuardianText, FatherAffection, MotherAffection, FatherVisit, MotherVisit;
};

class TOds_KidsMenu : public Tqe_Form {
 public:
  static constexpr int kCommands = 12;
  TOds_KidsMenu();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void Open();
  void Close();
  // Command 1..12 as its button runs it.
  void RunCommand(int n);
  void NameEntered(bool ok, const Bytes& text);
  // The world click after command 12: the picked character's id and map point.
  static void NannyPicked(std::int32_t id, std::int32_t x, std::int32_t y);
  // The command under a point of the menu (relative to its corner), 0 for none.
  static int CommandAt(std::int32_t x, std::int32_t y);

  Tqe_Button* CloseButton = nullptr;
  std::int32_t Background = -1, Strip = -1, ButtonPicture = -1;
  std::vector<Bytes> Names;
};

// The windows while open, none otherwise.
TOds_ChildMenu* ChildMenu();
// A new child window of the kind, added to the window manager and filled; none while one is open.
TOds_ChildMenu* OpenChildMenu(int kind);
void CloseChildMenu();
TOds_ViewChild* ViewChild();
TOds_ViewChild& OpenViewChild();
void CloseViewChild();
TOds_KidsMenu* KidsMenu();
TOds_KidsMenu& OpenKidsMenu();
void CloseKidsMenu();

// The window rows of 191 and the children's and child messages' hooks into these windows.
void RegisterChildWindows();

}  // namespace xv
