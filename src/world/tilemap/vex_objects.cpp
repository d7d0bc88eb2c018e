// The tile map's objects: the catalogue of object kinds, the four object layers drawn around
// the view, the per-position animation, the cache of object pictures under a byte budget, and
// the two hit tests that find the object under the mouse for the work and child-work cursors.
#include <string>

#include "core/xv_log.h"
#include "resources/resource_root.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/tilemap/vex_draw.h"

namespace xv {
namespace {

// Objects share the ground tiles' cell size, so a layer entry's row and column turn into pixels by
// this one factor.
constexpr std::int32_t kObjectCell = TVex_Draw::kCellPixels;
constexpr std::int32_t kCatalogueSlots = TVex_Draw::kLayerRoom;
constexpr std::size_t kIndexRecordBytes = 8;
constexpr std::size_t kNameFieldBytes = 100;
constexpr std::size_t kPictureNameRoom = 20;
// Bytes read for one catalogue record, 124 in total. The highest byte used lies at offset 116, so
// a record that was read in full covers the fields taken from it.
constexpr std::size_t kRecordFixedBytes = kNameFieldBytes + 4 + 8 + 7 + 5;
// RandomA and RandomB are indexed by a position folded into 0..1023, so both must hold at least
// this many entries.
constexpr std::int32_t kAnimationPositions = 1024;
// Objects with ids from here to kLastMarkerObject pass through DrawWorkMarker before their own
// picture is considered.
constexpr std::int32_t kFirstMarkerObject = 3544;
constexpr std::int32_t kLastMarkerObject = 3571;
constexpr std::int32_t kCursorChildWorkMiss = 64;
constexpr std::int32_t kCursorChildWorkHit = 67;

// Puts the first byte lowest: the bytes 0x10 0x02 give 0x0210, which is 528. n may be at most 4,
// since a larger one would shift a 32-bit value by 32 or more.
std::uint32_t LittleEndian(const std::uint8_t* p, std::size_t n) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < n; ++i) v |= std::uint32_t{p[i]} << (8 * i);
  return v;
}

// Counts two bytes per pixel, the unit ObjectPictureBudget is compared in. The width is widened
// first so that the product is formed in 64 bits.
std::int64_t PictureBytes(const Tqe_MemSur& picture) {
  return std::int64_t{picture.Width()} * picture.Height() * 2;
}

std::unique_ptr<Tqe_Mem8bit> EmptyObjectPicture() {
  auto picture = std::make_unique<Tqe_Mem8bit>();
  picture->SetKeyMask(1);
  return picture;
}

// Keeps a margin of four cells around the view, because a picture can reach into the view from an
// anchor cell outside it. CollectLayer1 has wider margins of its own.
bool InWindow(const TVex_Draw& map, const TVex_LayerEntry& e) {
  return e.Row >= map.FirstRow - 4 && e.Row <= map.FirstRow + map.VisibleRows + 4 && e.Column >= map.FirstCol - 4 &&
         e.Column <= map.FirstCol + map.VisibleCols + 4;
}

}  // namespace

TileMapLinks& TileMapLinkSet() {
  static TileMapLinks links;
  return links;
}

void ResetTileMapLinks() { TileMapLinkSet() = TileMapLinks{}; }

// Order matters towards the end: Coms must be filled before LoadObjectCatalogue, which writes into
// its elements by slot.
void TVex_Draw::InitDrawing() {
  TileCache.SetSize(kCacheRows, kCacheCols);
  Tiles.clear();
  ForgetKeptGround();
  for (std::int32_t r = 0; r < kCacheRows; ++r) {
    for (std::int32_t c = 0; c < kCacheCols; ++c) {
      Tiles.push_back(std::make_unique<TVex_CahPic>());
      // Tiles owns the pictures and the cache gets raw pointers. Growing the vector moves the
      // unique_ptrs, not the pictures, so the pointers stay valid.
      TileCache.SetObject(r, c, Tiles.back().get());
    }
  }
  ScratchTile.SetSize(kObjectCell, kObjectCell);
  ScratchTile.SetKeyMask(1);
  ScratchTile.SetKeyColour(0);
  TransitionMasks = std::make_unique<Tqe_Mem8bit>();
  // Without the archive or its entry the mask picture stays as constructed, and the key settings
  // below are still applied.
  if (Tqe_MrgFile* archive = ObjectArchive("pic\\Vex_Com5.mrg")) {
    const std::int32_t entry = archive->MrgIndexOf("Mask3");
    if (entry >= 0) {
      archive->MrgSeek(entry, 0);
      TransitionMasks->LoadFromMrg(*archive, entry);
    }
  }
  TransitionMasks->SetKeyMask(1);
  TransitionMasks->SetKeyColour(0xFFFF);
  Coms.clear();
  Coms.reserve(kCatalogueSlots);
  for (std::int32_t i = 0; i < kCatalogueSlots; ++i) Coms.emplace_back(*this);
  // An Id of -1 marks a free entry. Picture is filled even then, because Picture() and the
  // trimming dereference it without a null test.
  for (TVex_ObjectCacheEntry& entry : ObjectCache) {
    entry.Id = -1;
    entry.Picture = EmptyObjectPicture();
  }
  ObjectCacheNext = 0;
  LoadObjectCatalogue();
}

// Turns an object id into an index of Coms by subtracting its group's shift: 3544 gives 1294 and
// 9999 gives 3599. An id between the groups, such as 5840, gives -1, which callers must test
// before indexing. The largest result is 3599, so kCatalogueSlots has to be above that.
std::int32_t TVex_Draw::ComSlotOf(std::int32_t id) {
  struct Group {
    std::int32_t first, last, shift;
  };
  static constexpr Group kGroups[] = {{0, 999, 0},         {1000, 1999, 500},   {2000, 2199, 1300},
                                      {2200, 2399, 1450},  {2400, 2599, 1600},  {2600, 2999, 1750},
                                      {3000, 3199, 2100},  {3200, 5839, 2250},  {9990, 9999, 6400}};
  for (const Group& g : kGroups)
    if (id >= g.first && id <= g.last) return id - g.shift;
  return -1;
}

// Walks the index file, whose 8-byte entries hold an id and an offset, and reads the record at
// that offset into the slot of the id. Entries that are skipped leave their slot as it was.
void TVex_Draw::LoadObjectCatalogue() {
  const platform::GameFiles& files = ResourceFiles();
  auto index = files.OpenForReading("pic\\Comt2.Pos");
  auto records = files.OpenForReading("Pic\\S02.pak");
  if (!index || !records) {
    LogError(std::string("TVex_Draw.LoadObjectCatalogue: ") + (index ? "Pic\\S02.pak" : "pic\\Comt2.Pos") +
             " is missing, the map objects are not drawn");
    return;
  }
  // The integer division drops an incomplete entry at the end of the index.
  const std::uint64_t count = index->Size() / kIndexRecordBytes;
  bool shortLogged = false;
  for (std::uint64_t i = 0; i < count; ++i) {
    std::uint8_t head[kIndexRecordBytes];
    if (index->ReadAt(i * kIndexRecordBytes, head, sizeof head) != sizeof head) break;
    const auto id = static_cast<std::int32_t>(LittleEndian(head, 4));
    const std::uint64_t offset = LittleEndian(head + 4, 4);
    std::uint8_t record[kRecordFixedBytes];
    const std::int32_t slot = ComSlotOf(id);
    // An id without a slot is passed over before its record is read, so a bad offset there is not
    // reported.
    if (slot < 0) continue;
    if (records->ReadAt(offset, record, sizeof record) != sizeof record) {
      // One message stands for the first short record; later ones are skipped silently to keep the
      // log small.
      if (!shortLogged)
        LogError("TVex_Draw.LoadObjectCatalogue: the record of object " + std::to_string(id) + " at " +
                 std::to_string(offset) + " lies beyond Pic\\S02.pak, left out");
      shortLogged = true;
      continue;
    }
    TVex_Com& com = Coms[static_cast<std::size_t>(slot)];
    // The name field starts with a length byte. The clamp to 99 keeps the characters inside the
    // 100-byte field even if that byte says 255.
    const std::size_t nameLength = std::min<std::size_t>(record[0], kNameFieldBytes - 1);
    std::string name(reinterpret_cast<const char*>(record + 1), nameLength);
    // Cuts at the first dot and then to 20 characters, so "tree01.bmp" becomes "tree01". Without a
    // dot find gives npos and the first cut keeps the whole name.
    name = name.substr(0, name.find('.')).substr(0, kPictureNameRoom);
    com.PictureName = name;
    const std::uint8_t* p = record + kNameFieldBytes;
    // The id kept here comes from the record, while the slot came from the index entry. Picture()
    // and the marker ranges go by this one.
    com.ObjectId = static_cast<std::int32_t>(LittleEndian(p, 4));
    com.Width = static_cast<std::int32_t>(LittleEndian(p + 4, 2));
    com.Height = static_cast<std::int32_t>(LittleEndian(p + 6, 2));
    com.AnchorX = static_cast<std::int32_t>(LittleEndian(p + 8, 2));
    com.AnchorY = static_cast<std::int32_t>(LittleEndian(p + 10, 2));
    // Stored signed, but StepAnimation reads the count back as unsigned: a byte of 200 is held as
    // -56 and used as 200. The delay stays signed and can shorten the random part it is added to.
    com.FrameCount = static_cast<std::int8_t>(p[12 + 2]);
    com.FrameDelay = static_cast<std::int8_t>(p[12 + 4]);
    com.FrameRect = PixelRect{0, 0, com.Width, com.Height};
  }
}

// Draws the entries near the view in list order, so later ones cover earlier ones. With
// trackEntries it publishes 1-based entry numbers in CurrentEntry and HitEntry; the last hit of
// the pass wins, and HitEntry is not cleared here.
void TVex_Draw::DrawLayer(std::size_t layer, bool trackEntries) {
  const auto& entries = Layers[layer];
  std::int32_t position = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TVex_LayerEntry& e = entries[i];
    if (!InWindow(*this, e)) continue;
    const std::int32_t slot = ComSlotOf(e.ObjectId);
    if (slot < 0) continue;
    TVex_Com& com = Coms[static_cast<std::size_t>(slot)];
    // Must be set before Draw, because DrawWorkMarker reads CurrentEntry as the plot number on
    // farm maps.
    if (trackEntries) CurrentEntry = static_cast<std::int32_t>(i) + 1;
    // position advances for drawn entries, not for skipped ones, so an object's animation index
    // can change when the view scrolls.
    const bool hit = com.Draw((e.Column - FirstCol) * kObjectCell - com.AnchorX - OffsetX,
                              (e.Row - FirstRow) * kObjectCell - com.AnchorY - OffsetY, position++);
    if (trackEntries && hit) HitEntry = static_cast<std::int32_t>(i) + 1;
  }
}

// Layer 0 is the one drawn with tracking. Layer 1 has no such pass: CollectLayer1 lists its
// entries and DrawLayer1Object draws them singly.
void TVex_Draw::DrawLayer0() { DrawLayer(0, true); }
void TVex_Draw::DrawLayer2() { DrawLayer(2, false); }
void TVex_Draw::DrawLayer3() { DrawLayer(3, false); }

// Appends 0-based indexes of layer 1 entries to the list without clearing it first. Ids are not
// checked here; DrawLayer1Object refuses those without a slot.
void TVex_Draw::CollectLayer1(std::vector<std::int32_t>& list) const {
  const auto& entries = Layers[1];
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TVex_LayerEntry& e = entries[i];
    if (e.Row >= FirstRow - 5 && e.Row <= FirstRow + VisibleRows + 12 && e.Column >= FirstCol - 10 &&
        e.Column <= FirstCol + VisibleCols + 10)
      list.push_back(static_cast<std::int32_t>(i));
  }
}

// Draws one entry for a view whose top left corner is the map pixel (x, y). The view fields are
// overwritten and stay so after the call, even when the index is refused. The animation position
// is the caller's choice.
bool TVex_Draw::DrawLayer1Object(std::int32_t x, std::int32_t y, std::int32_t index, std::int32_t position) {
  FirstCol = x / kObjectCell;
  FirstRow = y / kObjectCell;
  OffsetX = x % kObjectCell;
  OffsetY = y % kObjectCell;
  if (index < 0 || static_cast<std::size_t>(index) >= Layers[1].size()) return false;
  const TVex_LayerEntry& e = Layers[1][static_cast<std::size_t>(index)];
  const std::int32_t slot = ComSlotOf(e.ObjectId);
  if (slot < 0) return false;
  TVex_Com& com = Coms[static_cast<std::size_t>(slot)];
  return com.Draw((e.Column - FirstCol) * kObjectCell - com.AnchorX - OffsetX,
                  (e.Row - FirstRow) * kObjectCell - com.AnchorY - OffsetY, position);
}

// Frees pictures until the total fits the budget, starting just after ObjectCacheNext, which is
// the oldest claim because entries are claimed in a circle.
void TVex_Draw::TrimObjectPictures() {
  std::int64_t total = 0;
  for (const TVex_ObjectCacheEntry& entry : ObjectCache)
    if (entry.Id != -1) total += PictureBytes(*entry.Picture);
  // k starts at 1 and stops before a full circle, so the entry at ObjectCacheNext is spared.
  // Picture() relies on this, as it has just filled that entry; a single oversized picture may
  // therefore leave the total above the budget.
  for (std::int32_t k = 1; k < kObjectCacheEntries && total > ObjectPictureBudget; ++k) {
    TVex_ObjectCacheEntry& entry = ObjectCache[static_cast<std::size_t>((ObjectCacheNext + k) % kObjectCacheEntries)];
    if (entry.Id == -1) continue;
    total -= PictureBytes(*entry.Picture);
    entry.Picture = EmptyObjectPicture();
    entry.Id = -1;
  }
}

// Sorts the hovered id into kinds 1..4. Other ids, including 3550..3554 inside the marker range,
// leave -1, which Draw also reads as nothing found yet.
void TVex_Draw::ClassifyHoveredObject() {
  const std::int32_t id = HoverObjectId;
  WorkTargetKind = -1;
  if (id == 3544)
    WorkTargetKind = 4;
  else if (id >= 3545 && id <= 3549)
    WorkTargetKind = 1;
  else if (id >= 3558 && id <= 3571)
    WorkTargetKind = 2;
  else if (id >= 3555 && id <= 3557)
    WorkTargetKind = 3;
}

// Looks the picture up by ObjectId and on a miss reuses the entry at ObjectCacheNext. The
// reference is good until that entry is trimmed or claimed again, so it should not be kept across
// other objects' draws.
const Tqe_Mem8bit& TVex_Com::Picture() {
  TVex_Draw& map = *owner_;
  for (const TVex_ObjectCacheEntry& entry : map.ObjectCache)
    if (entry.Id == ObjectId) return *entry.Picture;
  const std::int32_t claimed = map.ObjectCacheNext;
  TVex_ObjectCacheEntry& entry = map.ObjectCache[static_cast<std::size_t>(claimed)];
  // The id is set before the search, so a picture that no archive holds is remembered as empty and
  // not looked for at each draw.
  entry.Id = ObjectId;
  entry.Picture = EmptyObjectPicture();
  // Archives are tried in order and the first one containing the name wins, even if its picture
  // then fails to load.
  for (const auto& archive : map.ObjectArchives) {
    if (!archive) continue;
    const std::int32_t at = archive->MrgIndexOf(PictureName);
    if (at < 0) continue;
    archive->MrgSeek(at, 0);
    entry.Picture->LoadFromMrg(*archive, at);  // a damaged picture stays empty (logged there)
    entry.Picture->SetKeyMask(1);
    entry.Picture->SetKeyColour(0);
    break;
  }
  // Trimming must come before ObjectCacheNext advances; afterwards the new picture would no longer
  // be the spared entry.
  map.TrimObjectPictures();
  map.ObjectCacheNext = (claimed + 1) % TVex_Draw::kObjectCacheEntries;
  return *map.ObjectCache[static_cast<std::size_t>(claimed)].Picture;
}

void TVex_Com::StepAnimation(std::int32_t position) {
  TVex_Draw& map = *owner_;
  // Zero frames would make the remainders below divide by zero.
  if (FrameCount == 0) return;
  // The double remainder also folds negative positions into the table: -1 becomes 1023.
  const auto at = static_cast<std::size_t>(((position % kAnimationPositions) + kAnimationPositions) % kAnimationPositions);
  std::int32_t delay = map.RandomB[at] + FrameDelay;
  if (delay <= 0) delay = 2;
  const std::int32_t frames = static_cast<std::uint8_t>(FrameCount);
  // The frame moves on once per delay: with a delay of 6 it steps at FrameCounter 5, 11, 17.
  if ((map.FrameCounter + 1) % delay == 0) map.RandomA[at] = static_cast<std::uint8_t>((map.RandomA[at] + 1) % frames);
  // Positions are shared by whichever objects are drawn there, so the stored frame may exceed this
  // object's count: 7 with 4 frames gives 3.
  const std::int32_t frame = map.RandomA[at] % frames;
  // Frames lie one below another: frame 3 at a height of 50 covers rows 150 to 200.
  FrameRect = PixelRect{FrameRect.left, frame * Height, FrameRect.left + Width, (frame + 1) * Height};
}

// Draws the object or its marker, then tests the mouse against it. True means the mouse is on a
// non-key pixel while one of the two tests is on. HoverObjectId is reset on entry, so it describes
// the latest call.
bool TVex_Com::Draw(std::int32_t x, std::int32_t y, std::int32_t position) {
  TVex_Draw& map = *owner_;
  map.HoverObjectId = -1;
  DrawnAsMarker = false;
  if (FrameCount != kNotAnimated) StepAnimation(position);
  if (ObjectId >= kFirstMarkerObject && ObjectId <= kLastMarkerObject) DrawWorkMarker(x, y, position);
  // Fetched even when a marker replaced the drawing, because the hit test below uses the object's
  // own picture.
  const Tqe_Mem8bit& picture = Picture();
  if (!DrawnAsMarker && picture.Allocated()) map.DrawSurface().DrawClipped(x, y, picture, FrameRect, 1);

  const Tqe_MenuHandler* menu = MenuHandler();
  const std::int32_t px = (menu ? menu->MouseX : 0) - x;
  const std::int32_t py = (menu ? menu->MouseY : 0) - y;
  const bool inside = px >= 0 && px < Width && py >= 0 && py < Height && picture.Allocated();
  if (map.WorkTargetTest) {
    // Leaving here also skips the reset at the end, which would wipe the kind already found.
    if (map.WorkTargetKind != -1) return false;  // an earlier object of this frame was found
    if (inside && !picture.PixelIs(px, py, 0)) {
      map.HoverObjectId = ObjectId;
      map.ClassifyHoveredObject();
      return true;
    }
  }
  if (map.ChildWorkTest && map.ChildWorkKind == -1 && inside) {
    if (picture.PixelIs(px, py, 0)) {
      if (Tqe_Cursor* cursor = GameCursor()) cursor->SetKind(kCursorChildWorkMiss);
    } else {
      map.HoverObjectId = ObjectId;
      map.ClassifyHoveredObject();
      if (Tqe_Cursor* cursor = GameCursor()) cursor->SetKind(kCursorChildWorkHit);
      map.ChildWorkHit = true;
      const auto& childWorkKind = TileMapLinkSet().childWorkKind;
      // Without the hook the kind becomes 0, which still differs from the -1 of no hit.
      map.ChildWorkKind = childWorkKind ? childWorkKind() : 0;
      return true;
    }
  }
  map.WorkTargetKind = -1;
  map.ChildWorkKind = -1;
  return false;
}

}  // namespace xv
