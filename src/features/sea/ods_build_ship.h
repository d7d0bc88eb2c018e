// TOds_BuildShip: the shipbuilding dock, the full-screen scene (scene kind 5) in which a captain
// fits out a hull. Up to four builders build one part each in four builder places; finished parts
// go into the dock's store of at most 50 parts, grouped into categories by part id div 10; the
// captain drags store parts into the hull's 42 fitting slots, takes them back and discards them.
// Every change is asked of the server and applied when it confirms. One dock at a time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "features/sea/ship_files.h"
#include "resources/qe_mem8bit.h"

namespace xv {

class Tqe_MrgFile;
using DockPicture = std::unique_ptr<Tqe_Mem8bit>;

struct DockPart {
  std::uint16_t Id = 0;  // 0: empty
  std::int32_t Kind = 0;  // fitting kind 1..6; in a builder place its number 1..4
  Bytes Name;
  Bytes PictureName;  // "B" and the id in three digits
  std::uint8_t Durability = 0;
  std::int32_t Count = 0;
  std::uint8_t Present = 0;
  Bytes Builder;  // builder places only
};

inline constexpr int kDockSlots = 42, kDockPlaces = 4, kStoreCategories = 12, kCategoryParts = 50;
inline constexpr int kStoreLimit = 50, kStoreColumns = 7, kCaptainCabin = 13;
inline constexpr std::uint8_t kCaptainCabinPart = 99;
inline constexpr std::int32_t kNoCaptain = -1;

// The screen rectangles of the dock scene (60 x 60 each).
struct DockRect {
  std::int32_t left = 0, top = 0;
  bool Holds(std::int32_t x, std::int32_t y) const { return x >= left && x < left + 60 && y >= top && y < top + 60; }
};
const std::array<DockRect, 4>& BuilderPlaceRects();
const std::array<DockRect, 7>& StoreColumnRects();
const std::array<DockRect, 21>& FittingPlaceRects();
// The slot kinds 1..42 and the hull layout of types 1..6 (15 bytes a type).
std::uint8_t SlotKindOf(int slot);
const std::array<std::uint8_t, 15>& ShipLayoutOf(int type);

class TOds_BuildShip {
 public:
  TOds_BuildShip();
  explicit TOds_BuildShip(std::vector<ShipItemRecord> items);
  ~TOds_BuildShip();

  // --- contents and messages ---
  // A body of ship message 186 starting with its sub-code.
  void HandleMessage(std::string_view body);
  void OpenBuildDialog();
  void LoadPreviewPicture(std::uint8_t partId);
  Bytes ShipItemName(std::uint16_t partId) const;
  std::int32_t ShipItemKind(std::uint16_t partId) const;
  int IndexOfShipItem(std::uint16_t partId) const;
  const ShipItemRecord* ShipItemOf(std::uint16_t partId) const;
  bool CheckMaterials(std::uint16_t partId) const;
  bool StoreHasRoom() const;
  void ApplyShipLayout(int type);
  void SetFittings(std::string_view records);
  void SetBuilders(std::string_view records);
  void SetStore(std::string_view records);
  void PutInStore(const DockPart& part, int category, int index);
  void AddFinishedItem(const DockPart& part);
  void ReturnHeldToStore();
  void RemoveStoreItem(int category, int index);
  // (category, index) of the first store entry of the id and durability; (0, 0) none.
  std::pair<int, int> FindStoreItem(std::uint16_t partId, std::uint8_t durability) const;
  int FirstFreeStoreIndex(int category) const;
  void InstallFromStore(int category, int slot);
  void InstallDone(int slot, std::uint16_t partId, std::uint8_t durability);
  void DiscardDone(std::uint32_t refund, int slot, std::uint16_t partId, std::uint8_t durability);
  void HoldItem(int slot);
  void AnswerHire(bool yes);
  void PayForHull(int type);
  void RemoveBagItems(std::uint16_t itemId, int count);
  void ConsumeMaterials(std::uint16_t partId);
  void StartBuilder(std::int32_t builder, int place, std::uint16_t partId);
  void BuilderLeft(std::int32_t builder, int place);
  void BuilderFinished(std::int32_t builder, int place, std::uint8_t durability);
  void ClearBuilder(int place);
  void LoadDockPictures();
  void EnterDock();
  void ClearDock();
  void LeaveDock();
  void CloseDock();
  bool OwnCaptain() const;

  // --- scene drawing and mouse ---
  void Draw();
  void Tick();
  void MouseDown(std::int32_t x, std::int32_t y);
  void MouseUp(std::int32_t x, std::int32_t y);
  void MouseMove(std::int32_t, std::int32_t) {}
  void SelectAt(std::int32_t x, std::int32_t y);
  void RefreshStorePictures(int firstCategory);
  void RefreshUpperRowPictures(int firstSlot);
  void RefreshLowerRowPictures(int firstSlot);
  void RefreshFixedPictures();
  // The slot that fitting place r (1..21) shows.
  int SlotOfPlace(int place) const;
  // The category that store column k (1..7) shows.
  int CategoryOfColumn(int column) const { return FirstCategory + column - 1; }
  DockPart& CurrentOf(int category);
  const DockPart& CurrentOf(int category) const;
  // A picture of the dock archive by name (none when the archive lacks it).
  DockPicture LoadDockPicture(std::string_view name) const;

  DockPart& Slot(int slot) { return Slots[static_cast<std::size_t>(slot)]; }
  const DockPart& Slot(int slot) const { return Slots[static_cast<std::size_t>(slot)]; }
  DockPart& Place(int place) { return Builders[static_cast<std::size_t>(place)]; }
  DockPart& Store(int category, int index) {
    return StoreParts[static_cast<std::size_t>(category)][static_cast<std::size_t>(index)];
  }
  const DockPart& Store(int category, int index) const {
    return StoreParts[static_cast<std::size_t>(category)][static_cast<std::size_t>(index)];
  }

  std::vector<ShipItemRecord> ShipItems;
  std::array<DockPart, kDockPlaces + 1> Builders{};  // 1..4
  std::array<DockPart, kDockSlots + 1> Slots{};      // 1..42
  std::array<std::array<DockPart, kCategoryParts + 1>, kStoreCategories + 1> StoreParts{};
  std::array<std::uint8_t, kStoreCategories + 1> CurrentIndex{};
  std::uint8_t FirstUpper = 13, FirstLower = 28, FirstCategory = 1;
  std::uint8_t ShipNumber = 0, SecondShipByte = 0, ShipType = 0;
  std::uint8_t HirePart = 0;  // the part of the hire offer being asked
  std::int32_t CaptainId = kNoCaptain;
  Bytes ShipName;
  bool BuildDialogOpen = false, PicturesLoaded = false;
  std::int32_t Selection = 0;
  std::array<std::uint32_t, kDockPlaces + 1> StageTime{}, FrameTime{};
  std::array<std::int8_t, kDockPlaces + 1> PartStage{}, FigureFrame{};
  DockPart Held;
  bool Holding = false;
  std::uint8_t SelectedColumn = 0;
  std::uint8_t CaptainPlace = 0;
  bool HasRoom = true;
  // The scene kind the dock was entered from, which leaving or closing it brings back: a dock
  // entered from a tile map would otherwise leave its world in a picture scene without a
  // picture, drawn black and taking no walk.
  std::uint8_t KindBefore = 1;

  // Pictures: background and the five fixed ones, builder animations and parts, the twelve
  // fixed places, the two rows, the store columns and the preview.
  std::unique_ptr<Tqe_MrgFile> Archive;
  DockPicture Background, EmptyPic, EmptyStorePic, NamePlate, BuildBackdrop, Preview;
  std::array<DockPicture, kDockPlaces + 1> BuilderFigures, BuilderPartPics;
  std::array<Bytes, kDockPlaces + 1> FigureNames;
  std::array<DockPicture, 13> FixedPics;  // 1..12
  std::array<DockPicture, 5> UpperPics;
  std::array<DockPicture, 4> LowerPics;
  std::array<DockPicture, kStoreColumns> StorePics;

 private:
  void HandleBody(std::uint8_t sub, std::string_view body);
  void SetPlace(std::int32_t builder, int place, std::uint16_t partId);
  void FillPart(DockPart& part, std::uint16_t partId);
  void DrawParts();
};

// The one dock (none while no dock exists).
TOds_BuildShip* BuildShip();
TOds_BuildShip& CreateBuildShip();
void InstallBuildShip(std::unique_ptr<TOds_BuildShip> dock);
// Frees pictures, archive and the dock object.
void FreeDock();

}  // namespace xv
