/*
 * Keeps the objects placed on the map (campfires, wish trees, sand castles, work areas and stall
 * bodies) in an array of slots, with a separate list of stall records. AddItemNpc fills the first
 * free slot and has PlaceItem derive corner, anchor and animation numbers from the position;
 * searches run up to highWater_, one past the last slot in use. A stall is spread over its record,
 * its body in a slot, its goods on the ground and a mark on its owner, and AddStall and
 * RemoveStall change these together. One manager exists at a time, made on demand by
 * EnsureItemNpcManager.
 */
#include "features/stalls/stall_objects.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "core/xv_log.h"
#include "world/characters/ground_items.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

std::unique_ptr<TOds_ItemNpcManager>& ManagerInstance() {
  static std::unique_ptr<TOds_ItemNpcManager> manager;
  return manager;
}

constexpr std::array<std::uint16_t, 10> kStallColours{0xF800, 0x0540, 0x001F, 0xAD60, 0xFC00,
                                                      0xF81F, 0xA815, 0x0015, 0xAAA0, 0xA800};

// Shape offsets (dx1, dy1, dx2, dy2) of the work areas' second and third points.
constexpr std::array<std::array<std::int16_t, 4>, 6> kShapes{{{-40, -25, 50, -30},
                                                              {-40, -25, 40, 30},
                                                              {-40, 25, 40, 30},
                                                              {-40, 25, 50, -30},
                                                              {-50, 0, 50, 0},
                                                              {0, -40, 0, 40}}};

// The stall's sign board beside its body, by stall kind 1..10.
std::pair<std::int32_t, std::int32_t> StallSignOffset(std::uint8_t kind) {
  // The default serves kinds 3, 7 and 8; PlaceItem asks only for kinds 1..10.
  switch (kind) {
    case 1: return {140, -42};
    case 2: return {162, -26};
    case 4:
    case 5: return {174, -50};
    case 6: return {172, -47};
    case 9: return {150, -30};
    case 10: return {168, -57};
    default: return {151, -46};
  }
}

// Where a stall's goods lie around its owner, (dx, dy) of goods 1..10, by layout 1..6.
constexpr std::array<std::array<std::array<std::int16_t, 2>, 10>, 6> kGoodsLayouts{{
    {{{47, 13}, {28, 47}, {87, 21}, {135, 4}, {73, 63}, {127, 44}, {182, 22}, {128, 83}, {176, 63}, {221, 45}}},
    {{{40, 31}, {87, 14}, {122, 0}, {95, 40}, {134, 19}, {134, 53}, {171, 39}, {140, 75}, {192, 62}, {219, 35}}},
    {{{21, 34}, {67, 9}, {109, 3}, {151, 3}, {191, 16}, {230, 36}, {188, 57}, {145, 72}, {102, 66}, {61, 54}}},
    {{{35, 53}, {76, 34}, {118, 24}, {160, 6}, {203, 0}, {106, 74}, {146, 63}, {183, 47}, {222, 37}, {208, 88}}},
    {{{37, 35}, {81, 19}, {121, 8}, {74, 56}, {118, 46}, {162, 28}, {123, 85}, {164, 67}, {203, 34}, {207, 72}}},
    {{{89, 0}, {140, 0}, {188, 4}, {228, 28}, {217, 74}, {173, 91}, {125, 94}, {75, 87}, {32, 61}, {42, 15}}},
}};
constexpr std::uint8_t kGoodsFlag = 200;

// The goods layout 1..6 of a stall kind 1..10, 0 for other kinds.
int GoodsLayoutOfKind(std::uint8_t kind) {
  // Layouts count from 1 so that 0 can mean none; StallGoodsPlaces takes one off to index the
  // table.
  switch (kind) {
    case 1: return 1;
    case 2: return 2;
    case 5: return 4;
    case 9: return 5;
    case 10: return 6;
    case 3: case 4: case 6: case 7: case 8: return 3;
    default: return 0;
  }
}

// The item's State selects the kind of work area. State 1 at (500, 400) gets its corner at (404,
// 180), its anchor at (404, 415) and one tile point from pixel (484, 388), which is cell (30, 24).
void PlaceWorkArea(ItemNpc& item) {
  const std::int32_t x = item.X, y = item.Y;
  // Turns pixels into cells of 16; the integer division truncates toward zero.
  auto tile = [](std::int32_t px, std::int32_t py) {
    return ItemNpc::TilePoint{static_cast<std::int16_t>(px / 16), static_cast<std::int16_t>(py / 16)};
  };
  switch (item.State) {
    case 1:
      item.Left = x - 96;
      item.Top = y - 220;
      item.AnchorX = item.Left;
      item.AnchorY = item.Top + 235;
      item.ShapeRow = 0;
      item.TilePoints[0] = tile(item.Left + 80, item.Top + 208);
      item.TileCount = 1;
      return;
    case 2:
      item.Left = x - 32;
      item.Top = y - 25;
      item.AnchorX = item.Left + 32;
      item.AnchorY = item.Top;
      item.ShapeRow = 2;
      item.FrameInterval = 250;
      return;
    case 3:
    case 4: {
      item.Left = x - 25;
      item.Top = y - 32;
      item.AnchorX = item.Left;
      item.AnchorY = item.Top + 32;
      item.ShapeRow = item.State == 3 ? 2 : 0;
      const auto& d = kShapes[item.ShapeRow];
      // State 3 uses shape row 2. At (400, 320) the points are pixels (400, 320), (360, 345) and
      // (440, 350), giving cells (25, 20), (22, 21) and (27, 21).
      item.TilePoints = {tile(x, y), tile(x + d[0], y + d[1]), tile(x + d[2], y + d[3])};
      item.TileCount = 3;
      return;
    }
    default:
      return;
  }
}

// Reads X, Y, Kind, SubKind and State, so all five must be set before the call, as AddItemNpc
// does.
void PlaceItem(ItemNpc& item) {
  const std::int32_t x = item.X, y = item.Y;
  // Corner and anchor start at the position itself; each kind below overrides only what differs
  // for it.
  item.Left = item.AnchorX = x;
  item.Top = item.AnchorY = y;
  switch (item.Kind) {
    case kCampfireKind:
      item.Left = x - 52;
      item.Top = y - 76;
      item.Grade = CampfireGradeOfSize(item.State);
      item.FrameInterval = 120;
      item.FrameCount = 4;
      item.Frame2Count = 6;
      return;
    case kWishTreeKind:
      // AddWishTree passes a point 110 left of and 290 above the tree's, so the anchor ends at the
      // tree's own x and 30 below its y.
      item.AnchorX = x + 110;
      item.AnchorY = y + 320;
      item.FrameInterval = 150;
      item.FrameCount = 2;
      item.Frame2Count = 13;
      return;
    case kSandCastleKind:
      item.Left = x - 40;
      item.Top = y - 146;
      item.AnchorX = item.Left + 52;
      item.AnchorY = item.Top + 76;
      item.FrameInterval = 80;
      item.FrameCount = 13;
      item.Frame2Count = 13;
      item.Grade = CastleGradeOfCompletion(item.State);
      return;
    case kWorkAreaKind:
      item.FrameInterval = 160;
      item.FrameCount = 5;
      PlaceWorkArea(item);
      return;
    case kStallItemKind: {
      item.Left = item.AnchorX = x - 140;
      // AddStall passes the owner's y plus 60, so a stall's top edge lies 10 above the owner's
      // position, and its left edge 140 to the left.
      item.Top = item.AnchorY = y - 70;
      item.TilePoints[0] = {static_cast<std::int16_t>(item.Left / 16), static_cast<std::int16_t>(item.Top / 16)};
      // A starting colour only: AddStall replaces it for rented stalls with the colour of the
      // stall.
      item.SignColour = 0xF800;
      if (item.SubKind >= 1 && item.SubKind <= 10) {
        const auto [dx, dy] = StallSignOffset(item.SubKind);
        item.SignX = item.Left + dx;
        item.SignY = item.Top + dy;
      }
      return;
    }
    default:
      return;
  }
}

// Boxes take their left and top edges, not their right and bottom ones.
bool InBox(std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy, std::int32_t halfW, std::int32_t halfH) {
  // With a centre of 100 and a half width of 100, x from 0 to 199 is inside and 200 is not.
  return x >= cx - halfW && x < cx + halfW && y >= cy - halfH && y < cy + halfH;
}

}  // namespace

TOds_ItemNpcManager::TOds_ItemNpcManager() = default;
TOds_ItemNpcManager::~TOds_ItemNpcManager() = default;

// Empties this manager only: goods lying on the ground and the marks on stall owners are not
// touched, unlike in RemoveStall.
void TOds_ItemNpcManager::Clear() {
  for (auto& slot : slots_) slot.reset();
  highWater_ = 0;
  stalls_.clear();
  loadedKinds_.reset();
  LitLights.clear();
  ChaseRunning = false;
  ChaseDirection = 0;
}

ItemNpc* TOds_ItemNpcManager::ItemNpcAt(int slot) const {
  // An index out of range gives null, so the -1 of a failed search or a failed AddItemNpc can be
  // passed straight in.
  return slot >= 0 && slot < kItemSlots ? slots_[static_cast<std::size_t>(slot)].get() : nullptr;
}

int TOds_ItemNpcManager::FindFreeSlot() const {
  // Looks through all slots, not just those below highWater_, because the next free one lies at
  // that mark when there are no gaps.
  for (int i = 0; i < kItemSlots; ++i)
    if (!slots_[static_cast<std::size_t>(i)]) return i;
  return -1;
}

int TOds_ItemNpcManager::Count() const {
  int n = 0;
  for (int i = 0; i < highWater_; ++i) n += ItemNpcAt(i) != nullptr ? 1 : 0;
  return n;
}

int TOds_ItemNpcManager::IndexOfItemNpc(std::uint32_t id, std::uint8_t kind) const {
  // Id and kind must both match: one id can stand for objects of several kinds, such as a player's
  // stall and his campfire.
  for (int i = 0; i < highWater_; ++i)
    if (const ItemNpc* item = ItemNpcAt(i); item != nullptr && item->Id == id && item->Kind == kind) return i;
  return -1;
}

ItemNpc* TOds_ItemNpcManager::ItemNpcOf(std::uint32_t id, std::uint8_t kind) const {
  return ItemNpcAt(IndexOfItemNpc(id, kind));
}

// Returns the slot, or -1 when every slot is taken. It doesn't look for an object with the same id
// and kind, so a caller that replaces one must remove it first.
int TOds_ItemNpcManager::AddItemNpc(std::uint32_t id, std::uint8_t kind, std::int32_t x, std::int32_t y,
                                    std::uint8_t subKind, std::uint8_t state) {
  const int slot = FindFreeSlot();
  if (slot < 0) return -1;
  if (slot >= highWater_) highWater_ = slot + 1;
  auto item = std::make_unique<ItemNpc>();
  item->Id = id;
  item->Kind = kind;
  item->X = x;
  item->Y = y;
  item->SubKind = subKind;
  item->State = state;
  PlaceItem(*item);
  slots_[static_cast<std::size_t>(slot)] = std::move(item);
  return slot;
}

void TOds_ItemNpcManager::SetGrillItem(std::uint32_t id, std::uint8_t item) {
  // Item 0 is stored as 255, so this call never leaves a SubKind of 0.
  if (ItemNpc* fire = ItemNpcOf(id, kCampfireKind)) fire->SubKind = item == 0 ? 255 : item;
}

void TOds_ItemNpcManager::SetFireState(std::uint32_t id, std::uint8_t size) {
  if (ItemNpc* fire = ItemNpcOf(id, kCampfireKind)) {
    fire->State = size;
    fire->Grade = size == 1 ? 3 : 1;
  }
}

void TOds_ItemNpcManager::SetItemNpcValue(std::uint8_t kind, std::uint32_t id, std::uint8_t value,
                                          std::uint8_t threshold, const Bytes* ownOrganisation) {
  ItemNpc* item = ItemNpcOf(id, kind);
  if (item == nullptr) return;
  // The difference needs the old State, so it is taken before State is overwritten: going from 40
  // to 55 floats 15.
  item->FloatNumber = static_cast<std::int16_t>(value - item->State);
  item->FloatStep = 0;
  item->State = value;
  // Values above 120 have no grade, and the object then keeps its former one.
  if (const std::uint8_t grade = CastleGradeOfCompletion(value); grade != 0) item->Grade = grade;
  // The effect starts only when an own organisation is given and the object's name differs from
  // it. Once on, it makes RemoveItemNpc refuse a sand castle.
  if (value >= threshold && ownOrganisation != nullptr && item->Name != *ownOrganisation) item->EffectOn = true;
}

bool TOds_ItemNpcManager::RemoveItemNpc(std::uint32_t id, std::uint8_t kind) {
  const int slot = IndexOfItemNpc(id, kind);
  if (slot < 0) return false;
  auto& record = slots_[static_cast<std::size_t>(slot)];
  // A sand castle with its effect running stays in its slot, and the caller gets the same false as
  // for an object that isn't there.
  if (record->Kind == kSandCastleKind && record->EffectOn) return false;
  // After emptying the slot the mark drops past every empty slot at the end: with slots 0 and 4 in
  // use, removing 4 takes highWater_ from 5 to 1.
  record.reset();
  while (highWater_ > 0 && !slots_[static_cast<std::size_t>(highWater_ - 1)]) --highWater_;
  return true;
}

void TOds_ItemNpcManager::AddWishTree(std::uint16_t id, std::uint16_t x, std::uint16_t y, std::uint16_t picture) {
  // The subtraction is done in int, so a tree near the map's edge gets a negative corner instead
  // of a wrapped one.
  const int at = AddItemNpc(id, kWishTreeKind, x - 110, y - 290, 255, 0);
  if (at < 0) return;
  ItemNpc& wish = *ItemNpcAt(at);
  // The lights stay off (counter past 300) until a wish comes.
  wish.FloatNumber = 301;
  // One number covers two fields: 0 selects variant 46, 1..255 go to SubKind, and from 256 on the
  // variant is the number less 255, so 300 gives 45.
  if (picture == 0) {
    wish.Variant = 46;
  } else if (picture < 256) {
    wish.SubKind = static_cast<std::uint8_t>(picture);
  } else {
    wish.Variant = static_cast<std::uint16_t>(picture - 255);
  }
}

bool TOds_ItemNpcManager::IsNearItemNpc(std::int32_t x, std::int32_t y) const {
  for (int i = 0; i < highWater_; ++i) {
    const ItemNpc* item = ItemNpcAt(i);
    if (item == nullptr) continue;
    if (item->Kind == kSandCastleKind && InBox(x, y, item->Left + 65, item->Top + 65, 100, 100)) return true;
    if (item->Kind == kWorkAreaKind && item->State == 3 && InBox(x, y, item->Left + 30, item->Top + 40, 90, 40))
      return true;
    if (item->Kind == kStallItemKind) {
      // Tests whether the stall's box overlaps an area 250 wide and 150 high that hangs below the
      // point. For a stall with Left 1000, x = 800 gives 1015 against 925 and no overlap, while x
      // = 900 gives 1015 against 1025 and does overlap sideways. Areas that merely touch don't
      // count.
      const std::int32_t left = std::max(item->Left + 15, x - 125), right = std::min(item->Left + 265, x + 125);
      const std::int32_t top = std::max(item->Top + 10, y), bottom = std::min(item->Top + 140, y + 150);
      if (left < right && top < bottom) return true;
    }
  }
  return false;
}

bool TOds_ItemNpcManager::IsWorkAreaTile(std::int32_t tx, std::int32_t ty) const {
  for (int i = 0; i < highWater_; ++i) {
    const ItemNpc* item = ItemNpcAt(i);
    if (item == nullptr || item->Kind != kWorkAreaKind) continue;
    for (int p = 0; p < item->TileCount; ++p) {
      const ItemNpc::TilePoint& t = item->TilePoints[static_cast<std::size_t>(p)];
      // Each point covers five columns and two rows to the right and down: (30, 24) blocks columns
      // 30..34 and rows 24..25.
      if (t.x <= tx && tx < t.x + 5 && t.y <= ty && ty < t.y + 2) return true;
    }
  }
  return false;
}

void TOds_ItemNpcManager::NewLightPattern(const std::function<int(int)>& random) {
  LitLights.clear();
  const int n = random(39);
  // Three of the draws start a chase from one end, which NextLightStep then carries on; any other
  // n lights n + 1 random lamps, where a lamp may come up twice.
  if (n == 1 || n == 11 || n == 21) {
    const bool down = random(40) % 2 == 0;
    LitLights.push_back(down ? 39 : 1);
    ChaseDirection = down ? 2 : 1;
    ChaseRunning = true;
    return;
  }
  for (int i = 0; i <= n; ++i) LitLights.push_back(static_cast<std::uint8_t>(random(39) + 1));
}

void TOds_ItemNpcManager::NextLightStep() {
  // The front light alone holds the position of the chase, so it must stay first in the list.
  const int k = LitLights.empty() ? 0 : LitLights.front();
  // An upward chase ends once the front has reached 40, a downward one below 2, and any other
  // direction ends at once. The lights of the last step stay lit.
  const bool ends = ChaseDirection == 1 ? k >= 40 : ChaseDirection != 2 || k < 2;
  if (ends) {
    ChaseRunning = false;
    ChaseDirection = 0;
    return;
  }
  // Going down from 39 lights 38, 39 and 40; going up from 1 lights 2, 3 and 4.
  const int first = ChaseDirection == 1 ? k + 1 : k - 1;
  LitLights = {static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(first + 1),
               static_cast<std::uint8_t>(first + 2)};
}

std::vector<StallGoodsPlace> StallGoodsPlaces(const StallObject& stall) {
  std::vector<StallGoodsPlace> places;
  const int layout = GoodsLayoutOfKind(stall.Kind);
  if (layout == 0) return places;
  const auto& offsets = kGoodsLayouts[static_cast<std::size_t>(layout - 1)];
  // Three bytes describe one goods, and an incomplete group at the end is dropped: 8 bytes give
  // two goods. More than the layout's ten are ignored.
  for (std::size_t i = 0; i < offsets.size() && 3 * i + 3 <= stall.Goods.size(); ++i) {
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(stall.Goods[3 * i + at]); };
    // For kind 1 at (500, 400) the first offset (47, 13) puts the goods at (432, 438).
    const std::int32_t x = stall.X + offsets[i][0] - 115, y = stall.Y + offsets[i][1] + 25;
    places.push_back({static_cast<std::uint16_t>(byte(1) | byte(2) << 8), static_cast<std::uint8_t>(byte(0) + 20), x, y});
  }
  return places;
}

// Replaces whatever the owner had, so there is at most one record per owner. The reference
// returned points into the list and holds only until stalls are next added or removed.
StallObject& TOds_ItemNpcManager::AddStall(const StallObject& stall) {
  EnsureCategory(kStallCategory);
  // AddItemNpc doesn't look for duplicates, so without this a stall sent twice would leave two
  // bodies.
  RemoveItemNpc(stall.OwnerId, kStallItemKind);
  // The goods lie on the ground around the owner as items of his group: a stall sent again
  // replaces the goods it showed.
  if (Tqe_GdItemManager* ground = GroundItems()) {
    ground->RemoveItems(stall.OwnerId, -1);
    if (GoodsLayoutOfKind(stall.Kind) == 0 && !stall.Goods.empty())
      LogError("stall of " + std::to_string(stall.OwnerId) + ": stall kind " + std::to_string(stall.Kind) +
               " has no goods layout, its goods refused");
    for (const StallGoodsPlace& g : StallGoodsPlaces(stall)) {
      // Ground items take 16-bit coordinates; goods outside that range are left out, since the
      // casts below would wrap them to another place.
      if (g.x < 0 || g.y < 0 || g.x > 0xFFFF || g.y > 0xFFFF) continue;
      ground->AddPlacedItem({{g.itemId, 0, kGoodsFlag}, static_cast<std::uint16_t>(g.x), static_cast<std::uint16_t>(g.y)},
                            g.state, stall.OwnerId);
    }
  }
  // Stall kinds outside 1..10 have no body picture: the stall is kept, its record refused.
  if (stall.Kind >= 1 && stall.Kind <= 10) {
    // With no free slot the -1 turns into null here, and the stall is kept without a body.
    if (ItemNpc* item = ItemNpcAt(AddItemNpc(stall.OwnerId, kStallItemKind, stall.X, stall.Y + 60, stall.Kind, 0))) {
      // Only a rented stall has a sign board; a portable stall's lines are its owner's hawking
      // lines, drawn beside him in the same place.
      if (stall.Rented) {
        item->HasSign = stall.TextCount > 0 ? 1 : 0;
        for (std::size_t i = 0; i < item->SignLines.size() && i < stall.TextCount; ++i) item->SignLines[i] = stall.Texts[i];
        item->SignColour = stall.Colour;
        item->OwnerName = stall.Name;
      }
    }
  } else {
    LogError("stall of " + std::to_string(stall.OwnerId) + ": stall kind " + std::to_string(stall.Kind) +
             " unknown, its picture refused");
  }
  // The owner on the map is marked as keeping a stall: his hawking lines and the checks on a
  // stall keeper read the mark. The "action code 4" a plain stall would also give him has no
  // field on the man: his motion state 4 is the jump arc and his status kind comes with his
  // record from the server, so neither is touched here.
  if (Tqe_Man* owner = WorldManOfId(static_cast<std::int32_t>(stall.OwnerId)))
    owner->MarkFlags = static_cast<std::uint8_t>(owner->MarkFlags | ManHawkBlock::kStallMarkBit);
  for (StallObject& s : stalls_)
    if (s.OwnerId == stall.OwnerId) return s = stall;
  return stalls_.emplace_back(stall);
}

// Each part is cleared whether or not the others exist, so leftover goods or a leftover mark go
// even without a record. The result tells only whether a record was found.
bool TOds_ItemNpcManager::RemoveStall(std::uint32_t ownerId) {
  const auto before = stalls_.size();
  RemoveItemNpc(ownerId, kStallItemKind);
  std::erase_if(stalls_, [&](const StallObject& s) { return s.OwnerId == ownerId; });
  if (Tqe_GdItemManager* ground = GroundItems()) ground->RemoveItems(ownerId, -1);
  if (Tqe_Man* owner = WorldManOfId(static_cast<std::int32_t>(ownerId)))
    owner->MarkFlags = static_cast<std::uint8_t>(owner->MarkFlags & ~ManHawkBlock::kStallMarkBit);
  return stalls_.size() != before;
}

// The pointer leads into the list and is good only until a stall is added or removed.
const StallObject* TOds_ItemNpcManager::StallOf(std::uint32_t ownerId) const {
  for (const StallObject& s : stalls_)
    if (s.OwnerId == ownerId) return &s;
  return nullptr;
}

std::uint8_t CampfireGradeOfSize(std::uint8_t size) {
  switch (size) {
    case 0: return 2;
    case 1: return 3;
    case 2: return 1;
    default: return 2;
  }
}

// Upper bounds are inclusive: 20 gives 1, 21 gives 2, 99 gives 5 and 100..120 give 6.
// SetItemNpcValue takes the 0 as no change.
std::uint8_t CastleGradeOfCompletion(std::uint8_t c) {
  if (c > 120) return 0;
  if (c <= 20) return 1;
  if (c <= 40) return 2;
  if (c <= 60) return 3;
  if (c <= 80) return 4;
  if (c <= 99) return 5;
  return 6;
}

// A row past the table falls back to row 0.
std::array<std::int16_t, 4> WorkAreaShape(std::uint8_t row) { return kShapes[row < kShapes.size() ? row : 0]; }

// Null until EnsureItemNpcManager has run and again after FreeItemNpcManager, so callers must test
// it.
TOds_ItemNpcManager* ItemNpcManager() { return ManagerInstance().get(); }

TOds_ItemNpcManager& EnsureItemNpcManager() {
  if (!ManagerInstance()) ManagerInstance() = std::make_unique<TOds_ItemNpcManager>();
  return *ManagerInstance();
}

// Pointers and references obtained from the manager are invalid after this.
void FreeItemNpcManager() { ManagerInstance().reset(); }

std::uint16_t StallColourOfKind(int kind) {
  return kind >= 1 && kind <= 10 ? kStallColours[static_cast<std::size_t>(kind - 1)] : 0;
}

}  // namespace xv
