// TOds_ChildManager: the one table of the children on the current map (2800 slots) and the own
// child's state: finding, adding and removing children, the following of their parents (walks,
// jumps, carts, ships) with the own child's searched paths, the whirl start, the per-frame pass
// and the draw list; and the own child's bag, equipment, profile, work request and feeding of
// the parent in battle. What it needs of the layers above goes through ChildHooks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "resources/qe_mem8bit.h"
#include "world/characters/ods_child_man.h"

namespace xv {

class Tqe_Man;

struct ChildHooks {
  // The work areas: a plot sown by a child, its growth stage, its growth started; the area of a
  // work kind under a map point (-1 none).
  std::function<void(std::int32_t childId, std::uint8_t plot, std::uint16_t seed)> sowPlot;
  std::function<void(std::uint8_t plot, std::uint8_t stage)> setPlotStage;
  std::function<void(std::int32_t childId, std::uint8_t plot)> startPlotGrowth;
  std::function<int(std::uint8_t workKind, std::int32_t x, std::int32_t y)> workAreaAt;
  // The tile map's target mode: a target was clicked; the cursor's action and the target mode
  // end.
  std::function<bool()> targetClicked;
  std::function<void()> endTargetMode;
  // The window manager's last mouse position and modal flag.
  std::function<std::pair<std::int32_t, std::int32_t>()> mousePosition;
  std::function<bool()> modal;
  // The cart table's view is active.
  std::function<bool()> cartViewActive;
  // The scene's small-figure flag on picture scenes (three-quarter figures).
  std::function<bool()> smallFigures;
  // The kids menu (the child windows): open, and the opening for the own child.
  std::function<bool()> kidsMenuOpen;
  std::function<void()> openKidsMenu;
  // The own character's bag while items go to the child and back.
  // The own character's item list (1..5, 0 none) of an item category: the child's four bag
  // lists are lists 1..4.
  std::function<int(std::uint8_t category)> itemListOfCategory;
};
ChildHooks& TheChildHooks();

// Child command n: message 0xA4 with the sub-code and the body, through the stage's sender.
void SendChildOrder(int subCode, std::string_view body);

// One entry of the own child's bag.
struct ChildItem {
  std::int16_t ItemId = 0;
  std::int16_t Value = 0;
  std::uint8_t Byte = 0;
  std::uint8_t Mark = 0;
  bool Empty() const { return ItemId == 0; }
};

class TOds_ChildManager {
 public:
  static constexpr int kSlots = 2800;
  static constexpr int kLists = 4;
  static constexpr int kListEntries = 310;
  static constexpr int kEquipmentSlots = 9;
  static constexpr std::size_t kProfileSize = 1777;
  static constexpr int kProfileBagEntries = 308;
  static constexpr std::int32_t kFollowRadius = 60;
  static constexpr std::int32_t kCartRadius = 40;
  static constexpr std::int32_t kMapEntryRadius = 90;

  TOds_ChildManager();
  ~TOds_ChildManager();
  TOds_ChildManager(const TOds_ChildManager&) = delete;
  TOds_ChildManager& operator=(const TOds_ChildManager&) = delete;

  // Lookup and ownership.
  int IndexOfId(std::int32_t id) const;
  TOds_ChildMan* ChildAt(int index) const;
  TOds_ChildMan* ChildOfId(std::int32_t id) const { return ChildAt(IndexOfId(id)); }
  TOds_ChildMan* ChildOfMan(std::int32_t manId) const {
    const auto id = ChildIdOfMan(manId);
    return id ? ChildOfId(*id) : nullptr;
  }
  int AddChild(std::int32_t id);
  void RemoveChild(std::int32_t id);
  void ClearExceptOwn();
  int AddOrUpdateChild(const TChildRecord& record);
  // 39-byte records to the end; a cut record ends the list. Route walkers (5, 6) are skipped.
  void ReadChildList(std::string_view body);
  void RenameChild(std::int32_t id, std::string_view name);
  int SlotCount() const { return slotCount_; }
  std::int32_t OwnChildId() const;

  // Following the parent.
  void FollowMan(std::int32_t childId, std::int32_t x, std::int32_t y, std::uint8_t direction);
  void FollowOwnMan(std::int32_t x, std::int32_t y, std::uint8_t direction);
  void FollowOwnStraight(std::int32_t x, std::int32_t y, std::uint8_t direction);
  void FollowOwnOnTileMap(std::int32_t x, std::int32_t y, std::uint8_t direction);
  void FollowOwnInHall(std::int32_t x, std::int32_t y, std::uint8_t direction);
  void FollowOwnInScene(std::int32_t x, std::int32_t y, std::uint8_t direction);
  void JumpWithMan(std::int32_t manId, std::int32_t x, std::int32_t y);
  void SetChildSpeed(std::int32_t manId, std::int32_t speed);
  void PlaceChildBeside(int manIndex, std::int32_t cart);
  void SetChildOnBoat(std::int32_t manId, std::int32_t value);
  void PlaceOnDeck(std::int32_t manId, std::int32_t x, std::int32_t y);
  void MoveOnDeck(int kind, std::int32_t manId, std::int32_t x, std::int32_t y, std::uint8_t direction);
  int ShowWithParent(std::int32_t childId, int index);
  // The man's child when the kids table keeps one for him (a man came into view).
  void ShowKidOfMan(std::int32_t manId, int manIndex);
  void PathToOnTileMap(std::int32_t x, std::int32_t y);
  void PathToInScene(std::int32_t x, std::int32_t y);
  void DiamondPathTo(std::int32_t x, std::int32_t y);

  // Effects, update, drawing.
  void StartWhirl(int index, int kind);
  void Tick();
  void CollectVisible(std::int32_t viewX, std::int32_t viewY);
  void AddShipChild(std::int32_t manId);
  // The child of a rider of the own scheduled cart joins the inside view's list at its place.
  void AddCartChild(std::int32_t manId);
  void SetRegionCode();
  // The own child after the own man entered a map: beside him at radius 90.
  void PlaceOwnAfterMapEntry();
  // The child of the server's message 188 disguise: its figure changed (0: back to its own).
  void SetTransform(std::int32_t childId, std::uint16_t figure);

  // The own child's bag and equipment.
  void ReadOwnChildProfile(std::string_view body);
  void AddChildItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t byte);
  void ClearChildItems();
  void FillChildItems(std::span<const ChildItem> entries);
  int FindChildItem(int mode, std::uint16_t itemId, std::uint8_t byte, std::uint16_t value);
  int CountChildItem(std::uint16_t itemId, std::uint8_t byte) const;
  int CountChildItemEx(int mode, std::uint16_t itemId, std::uint8_t byte, std::uint16_t value) const;
  void MarkChildItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t byte, std::uint8_t mark);
  void ChangeChildItemByte(std::uint16_t itemId, std::uint16_t value, std::uint8_t oldByte, std::uint8_t newByte);
  void CompactChildItems();
  int ChildItemLoad() const;
  int ChildItemCount() const;
  void SetChildLook(std::int32_t childId, std::uint16_t itemId, int slot, std::uint8_t byte, std::uint16_t value);
  void EquipChildItem(std::int32_t childId, std::uint16_t itemId, int slot, std::uint8_t byte, std::uint16_t value);
  void UnequipChildItem(std::int32_t childId, std::uint16_t itemId, int slot, std::uint8_t byte, std::uint16_t value);
  void ReadSoldItems(std::string_view body);
  void ReadGainedItems(std::string_view body);
  void ReadLifeSkills(std::string_view body);
  int ChooseWorkTool() const;
  bool InWorkReach(std::int32_t screenX, std::int32_t screenY, int tool) const;
  void WorkAtCursor();
  bool FeedParent(std::int32_t attribute, std::int32_t current, std::int32_t minimum);
  // The list 0..3 an item goes into, -1 for none (or an unknown item).
  static int ListOfChildItem(std::uint16_t itemId);
  static bool IsWorkTool(std::uint16_t itemId);

  // The own child's searched path.
  std::int32_t PathStep = 0;
  std::int32_t PathTargetX = 0, PathTargetY = 0;
  std::int32_t PathOriginCol = 0, PathOriginRow = 0;
  // The diamond path's points (kinds 6 and 8).
  std::vector<std::pair<std::int32_t, std::int32_t>> DiamondPath;
  // The turning points of the tile or scene path (window cells).
  std::vector<std::pair<std::int32_t, std::int32_t>> PathCells;
  std::array<std::int32_t, 6> Pictures{-1, -1, -1, -1, -1, -1};
  // The whirl pictures, loaded on the first whirl.
  bool WhirlPicturesLoaded = false;
  Tqe_Mem8bit WindPicture, WhirlPicture;
  void LoadWhirlPictures();
  TOds_ChildMan* OwnChild = nullptr;
  // The region code of the route walkers (0 until set): by the map, or by the windows that
  // send the child out.
  std::int32_t RegionCode = 0;
  std::array<std::int16_t, 3> TripCodes{};
  std::uint8_t TripIndex = 0;

  // Part of the own child: work, bag, profile, equipment, settings.
  std::uint8_t WorkKind = 0;
  std::array<std::array<ChildItem, kListEntries>, kLists> ChildItems{};
  std::uint16_t ProfileA = 0;
  std::uint32_t ProfileB = 0, ProfileC = 0, ProfileD = 0, ProfileE = 0;
  std::uint32_t GuardianId = 0;
  std::uint8_t ProfileF = 0;
  std::array<std::uint8_t, 7> ProfileG{};
  std::uint16_t ProfileMap = 0;
  Bytes FatherName, MotherName;
  std::uint32_t ProfileH = 0;
  std::array<TOds_ChildMan::Look, kEquipmentSlots> Equipment{};
  struct LifeSkill {
    std::uint8_t Skill = 0, Level = 0;
    std::uint32_t Proficiency = 0;
  };
  std::array<LifeSkill, 4> LifeSkills{};
  std::array<std::uint16_t, 10> KeptResources{};
  std::array<std::uint16_t, 10> PickUpItems{};
  std::uint8_t KeepResources = 0;
  std::uint8_t PickUpAll = 0;
  std::uint32_t MinQi = 0;
  std::int32_t MinInnerForce = 0;
  // The spouse last made the child's nanny by the kids menu.
  std::int32_t NannyId = 0;

 private:
  struct PathWindow;
  void RunPath(const PathWindow& w, std::int32_t fromX, std::int32_t fromY, std::int32_t x, std::int32_t y);
  void NextPathLeg();
  void Free(int index);
  ChildItem* FindEntry(int list, const std::function<bool(const ChildItem&)>& pred);

  std::vector<std::unique_ptr<TOds_ChildMan>> slots_;
  int slotCount_ = 0;
};

}  // namespace xv
