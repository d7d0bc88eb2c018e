// The one owner of every figure's pictures: the 65 role archives, the equipment palette records,
// each item's appearance codes and the three caches of unpacked picture-set directions (bodies
// and shadows, equipment, figures), plus the drawing of dressed and plain figures from them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "resources/fenmem8bit.h"
#include "resources/kept_expansions.h"
#include "resources/figure_sets.h"
#include "resources/pixel_routines.h"
#include "resources/surface_view.h"

namespace xv {

class Tqe_MrgFile;
class Tqe_PlainPic;

inline constexpr std::int32_t kRoleArchiveCount = 65;
inline constexpr std::int32_t kHorseArchive = 65;
inline constexpr std::int32_t kBodySlots = 400;
inline constexpr std::int32_t kEquipSlots = 300;
inline constexpr std::int32_t kSpriteSlots = 300;
inline constexpr std::int32_t kMaxPaletteRecords = 561;
inline constexpr std::int32_t kPaletteRecordBytes = 3079;
inline constexpr std::int32_t kPalettesPerRecord = 6;
inline constexpr std::int32_t kMaxBodyFrames = 15;
inline constexpr std::int32_t kMaxFigureFrames = 20;
inline constexpr std::uint16_t kDefaultAppearanceItem = 65535;

// A role archive's path by its number 1..65 ("" outside).
std::string_view RoleArchivePath(std::int32_t number);
// The 35 archives figure sets are searched in, in their order.
const std::array<std::int32_t, 35>& FigureArchiveOrder();
// The archive of a dressed figure kind's body and equipment sets (0: the kind has none).
std::int32_t KindArchive(std::int32_t kind, std::int32_t part);

// "0007", "0042", "0512", "66002": the code padded with zeros to at least four digits.
std::string PadFigureCode(std::int32_t code);
// The suffix of parts 1..6 in figure entry names ("w", "s", "a", "", "w-s", "s-s").
std::string_view FigurePartSuffix(std::int32_t part);
// Entry names; empty when the kind (or part) has none.
std::string BodyEntryName(std::int32_t kind, std::int32_t part, bool shadow);
std::string EquipEntryName(std::int32_t kind, std::int32_t part, std::string_view setCode);
std::string EquipPaletteName(std::int32_t kind, std::string_view setCode);
std::string FigureEntryName(std::int32_t code, std::int32_t part);
// "MA", "MB", "MC" -> "MA0100"; "PA".."PD" -> "PA0100"; "WA".."WF" -> "WA0100".."WF0100";
// everything else unchanged.
std::string DefaultAppearanceCode(std::string_view code);

// A 6-character-at-most code as the tables keep it.
struct AppearanceCode {
  std::uint8_t length = 0;
  std::array<char, 6> chars{};
  std::string_view View() const { return {chars.data(), length}; }
  void Assign(std::string_view text);  // upper case, at most 6 characters
};

struct ItemCodePair {
  AppearanceCode female;
  AppearanceCode male;
};

struct PaletteRecord {
  std::string name;  // at most 6 characters, upper case after loading
  std::array<SetPalette, kPalettesPerRecord> palettes{};
};

// The appearance record of a dressed figure: items 1..3 of its equipment layers.
using AppearanceItems = std::array<std::uint16_t, 3>;
// Drawing order of the layers: 0 body, 1..3 items 1..3.
std::array<std::int32_t, 4> LayerOrder(std::int32_t kind);
// Kinds drawn as plain figures get their figure code; other kinds are left alone. True when
// the kind was one of them.
bool MapSpecialKind(std::int32_t& kind);

// The flags shared by the figure draws.
struct FigureDraw {
  std::int32_t x = 0;
  std::int32_t y = 0;
  void* hoverTarget = nullptr;
  std::int32_t code = 0;  // the figure code; for dressed figures the figure kind
  std::int32_t part = 1;
  std::int32_t direction = 0;
  std::int32_t frameCounter = 0;  // dressed figures: the frame within the direction
  std::int32_t effect = 0;
  std::int32_t dither = 0;
};

class Tmainrole {
 public:
  // Effect tables, the paletted buffer, palette records, item codes and the role archives.
  // Raises GameError when a required palette file cannot be read.
  Tmainrole();
  ~Tmainrole();
  Tmainrole(const Tmainrole&) = delete;
  Tmainrole& operator=(const Tmainrole&) = delete;

  // -1 when the entry is missing or unusable (a bad set is logged once); otherwise the slot,
  // valid until the next lookup in the same cache.
  std::int32_t FindBodySlot(std::int32_t kind, std::int32_t part, std::int32_t direction,
                            std::int32_t shadow);
  std::int32_t FindEquipSlot(std::int32_t kind, std::int32_t part, std::int32_t direction,
                             std::uint16_t item, std::int32_t& palette);
  std::int32_t FindSpriteSlot(std::int32_t code, std::int32_t part, std::int32_t direction);
  void FreeBodySlot(std::int32_t slot) { body_.Free(slot); }
  void FreeEquipSlot(std::int32_t slot) { equip_.Free(slot); }
  void FreeSpriteSlot(std::int32_t slot) { sprite_.Free(slot); }
  void TrimBodyCache() { body_.Trim(); }
  void TrimEquipCache() { equip_.Trim(); }
  void TrimSpriteCache() { sprite_.Trim(); }

  void AssignEquipPalette(std::int32_t slot, std::string_view name);
  // The set code (4 characters at most) and palette number of an item for a figure kind.
  void ItemAppearance(std::uint16_t item, std::int32_t kind, std::string& setCode,
                      std::int32_t& palette) const;
  // From the item table; a missing "dat\item3.dat" is reported in a message box.
  void LoadItemCodes();
  const ItemCodePair& ItemCodes(std::uint16_t item) const { return itemCodes_[item]; }

  // Body, equipment and figure caches, in bytes; 0 keeps only the set just loaded.
  void SetBudgets(const std::array<std::uint32_t, 3>& budgets);

  // Dressed figures (kinds of players).
  void DrawDressedFigure(const FigureDraw& d, AppearanceItems& items, Tqe_PlainPic& picture,
                         bool skipBody, std::uint8_t shadowSwitch, bool equipment,
                         std::uint8_t shadowMode, std::uint8_t drop);
  void DrawDressedFigureSmall(const FigureDraw& d, AppearanceItems& items, Tqe_PlainPic& picture,
                              bool skipBody, std::uint8_t shadowSwitch, bool equipment,
                              std::uint8_t shadowMode, std::uint8_t drop);
  // Straight onto the screen, clipped to `clip` (right = left: not clipped); no shadow.
  void DrawDressedPreview(const FigureDraw& d, AppearanceItems& items, const SurfaceView& screen,
                          const PixelRect& clip, bool skipBody);

  // Plain figures by code: one frame (after the counter's cycle and the part fallbacks), then
  // the whole figure with its shadow, mount or underlay.
  void DrawNpcFrame(const FigureDraw& d, Tqe_PlainPic& picture);
  void DrawNpcFrameSmall(const FigureDraw& d, Tqe_PlainPic& picture);
  void DrawFigure(FigureDraw d, Tqe_PlainPic& picture, std::uint8_t figureSwitch,
                  bool shadowSwitch, std::uint8_t mountMode, std::uint8_t drop);
  void DrawFigureSmall(FigureDraw d, Tqe_PlainPic& picture, std::uint8_t figureSwitch,
                       bool shadowSwitch, std::uint8_t mountMode, std::uint8_t drop);
  void DrawFigureSmallDithered(FigureDraw d, Tqe_PlainPic& picture, std::uint8_t figureSwitch,
                               bool shadowSwitch);
  void DrawFigurePreview(FigureDraw d, const SurfaceView& screen, const PixelRect& clip);

  const BodySlot& BodySlotAt(std::int32_t slot) const { return body_.At(slot); }
  const EquipSlot& EquipSlotAt(std::int32_t slot) const { return equip_.At(slot); }
  const SpriteSlot& SpriteSlotAt(std::int32_t slot) const { return sprite_.At(slot); }
  PictureSetCache<BodySlot>& BodyCache() { return body_; }
  PictureSetCache<EquipSlot>& EquipCache() { return equip_; }
  PictureSetCache<SpriteSlot>& SpriteCache() { return sprite_; }
  const std::vector<PaletteRecord>& PaletteRecords() const { return palettes_; }
  Tfenmem8bit& Buffer() { return buffer_; }
  Tqe_MrgFile* Archive(std::int32_t number) const;

 private:
  // Appends the records of one palette file; false when it cannot be read.
  bool LoadPaletteFile(std::string_view path);
  template <typename Slot, typename Key>
  std::int32_t Lookup(PictureSetCache<Slot>& cache, const Key& key,
                      std::span<const std::int32_t> archives, std::string_view entryName,
                      std::int32_t maxFrames, bool* loadedNow);
  // Frame `frame` of the set expanded (three-quarter size when small) and drawn keyed at
  // (px, py); nothing for a frame the set does not have.
  void DrawSetFrame(const FrameInfo* info, std::span<const std::uint8_t> pixels,
                    FigurePalette palette, std::int32_t px, std::int32_t py, std::int32_t effect,
                    std::int32_t dither, bool small, Tqe_PlainPic& picture, void* hoverTarget);
  // The frame expanded and laid over the screen at (px, py) inside the clip rectangle.
  void PreviewSetFrame(const FrameInfo* info, std::span<const std::uint8_t> pixels,
                       FigurePalette palette, std::int32_t px, std::int32_t py, std::int32_t effect,
                       const SurfaceView& screen, const PixelRect& clip);
  // The figure's set after the part fallbacks (part, then 1 with frame mod 8, then 2); -1 when
  // none exists.
  std::int32_t FigureSlotWithFallback(std::int32_t code, std::int32_t part, std::int32_t direction,
                                      std::int32_t& frame);
  // A dressed kind's set for one layer (0 body, 1..3 items) and the palette to draw it with;
  // false when the layer draws nothing.
  bool DressedLayer(std::int32_t layer, std::int32_t kind, std::int32_t part, std::int32_t direction,
                    std::int32_t frame, const AppearanceItems& items, bool skipBody, bool equipment,
                    const FrameInfo*& info, std::span<const std::uint8_t>& pixels,
                    const SetPalette*& palette);
  void DrawDressed(const FigureDraw& d, AppearanceItems& items, Tqe_PlainPic& picture, bool skipBody,
                   std::uint8_t shadowSwitch, bool equipment, std::uint8_t shadowMode, std::uint8_t drop,
                   bool small);
  // Frame `frame` of the figure's set after the part fallbacks: its record, indices and the
  // set's palette. False when there is none to draw.
  bool FigureFrame(std::int32_t code, std::int32_t part, std::int32_t direction, std::int32_t frame,
                   const FrameInfo*& info, std::span<const std::uint8_t>& pixels, const SetPalette*& palette);
  // The dy of the body's frame under a mount: the body's own set of this kind, part and
  // direction, 0 when it has none.
  std::int32_t BodyFrameDy(std::int32_t kind, std::int32_t part, std::int32_t direction,
                           std::int32_t frame);

  PictureSetCache<BodySlot> body_{kBodySlots};
  PictureSetCache<EquipSlot> equip_{kEquipSlots};
  PictureSetCache<SpriteSlot> sprite_{kSpriteSlots};
  std::vector<PaletteRecord> palettes_;
  Tfenmem8bit buffer_;
  // Full-size frames in their own colours, expanded once (see DrawSetFrame).
  KeptExpansions kept_;
  std::array<std::unique_ptr<Tqe_MrgFile>, kRoleArchiveCount + 1> archives_;  // [0] unused
  std::vector<ItemCodePair> itemCodes_ = std::vector<ItemCodePair>(65536);
};

// The program's one instance: made by the main window at its first DirectDraw initialisation.
Tmainrole& CreateMainRole();
void DestroyMainRole();
bool MainRoleExists();
// Raises GameError when there is none.
Tmainrole& MainRole();

// One frame of a figure through the program's instance; nothing while there is none.
void DrawNpcFrame(const FigureDraw& d, Tqe_PlainPic& picture);
void DrawNpcFrameSmall(const FigureDraw& d, Tqe_PlainPic& picture);

}  // namespace xv
