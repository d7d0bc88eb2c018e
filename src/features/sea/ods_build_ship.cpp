/*
 * Mirrors the server's dock messages into the state of one ship under construction: 42 ship slots,
 * four builder places and a store grouped into categories. HandleBody decodes a message by its
 * sub-number and hands the fields to the method that changes that state. Mouse actions run the
 * other way: they send a request, and the slots and the store wait for the confirming message.
 * Message 4 opens the dock in a fixed order, pictures and reset first, then the scene, then the
 * fittings. Tick ages the parts under construction, and Draw shows what the Refresh methods loaded
 * for the visible slots and columns.
 */
#include "features/sea/ods_build_ship.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/xv_log.h"
#include "features/sea/dock_links.h"
#include "features/sea/ods_build_stock.h"
#include "features/sea/ods_do_ship_item.h"
#include "features/sea/sea_links.h"
#include "resources/qe_plain_pic.h"
#include "resources/screen_pictures.h"
#include "resources/surface_view.h"
#include "resources/picture_blit.h"
#include "resources/qe_mrg_file.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kDockScene = 5;
// Tick compares both with sea::Now(): a part moves on one stage after more than 10 s, the
// builder's figure moves on one frame after more than 60 ms.
constexpr std::uint32_t kStageMs = 10000, kFrameMs = 60;
// Exclusive limit for DiscardDone: a refund that brings the money to 5999999 is credited, one that
// brings it to 6000000 is not.
constexpr std::uint32_t kRefundCeiling = 6000000;
// RemoveBagItems tries kBagState first and kHotKeyState second, with the same kBagSub in both
// calls.
constexpr std::uint8_t kBagState = 0, kHotKeyState = 20, kBagSub = 200;

// Each entry of items is (count, item id); a count of 0 marks an empty place, which PayForHull
// skips.
struct HullPrice {
  std::uint32_t money;
  std::array<std::pair<int, std::uint16_t>, 3> items;
};
// Indexed by ship type - 1. Type 3, for example, costs 150000 plus 20 of item 44153, 10 of 44152
// and 20 of 44019.
constexpr std::array<HullPrice, 6> kHullPrices{{
    {50000, {{{10, 44155}, {0, 0}, {0, 0}}}},
    {80000, {{{20, 44154}, {0, 0}, {0, 0}}}},
    {150000, {{{20, 44153}, {10, 44152}, {20, 44019}}}},
    {200000, {{{30, 44153}, {20, 44152}, {20, 44018}}}},
    {500000, {{{30, 44151}, {10, 44169}, {30, 44017}}}},
    {800000, {{{40, 44151}, {20, 44169}, {30, 44016}}}},
}};

// One row per ship type, at type - 1. Entries 0 to 9 are single slot numbers, 0 for none; entries
// 10 and 11 are the first and last slot of one range, 12 and 13 those of a second. Type 1 thus has
// slots 5, 9 and 10 and the range 14 to 17, and its second range is empty.
constexpr std::array<std::array<std::uint8_t, 15>, 6> kLayouts{{
    {0, 0, 0, 5, 0, 0, 10, 9, 0, 0, 14, 17, 0, 0, 13},
    {2, 0, 0, 5, 0, 0, 10, 9, 11, 0, 14, 17, 28, 30, 13},
    {1, 0, 0, 4, 6, 0, 10, 9, 11, 12, 14, 19, 28, 33, 13},
    {1, 3, 0, 4, 6, 0, 10, 9, 11, 12, 14, 22, 28, 33, 13},
    {1, 2, 3, 4, 5, 6, 10, 9, 11, 0, 14, 22, 28, 37, 13},
    {1, 3, 0, 4, 5, 6, 10, 9, 11, 12, 14, 23, 28, 38, 13},
}};

// Shared stand-by for positions out of range: callers get a part with default fields to read
// instead of a null to test. Nobody may write to it.
const DockPart& EmptyPart() {
  static const DockPart empty;
  return empty;
}

// Owns the one dock. BuildShip, CreateBuildShip, InstallBuildShip and FreeDock all go through this
// pointer.
std::unique_ptr<TOds_BuildShip>& DockSlot() {
  static std::unique_ptr<TOds_BuildShip> dock;
  return dock;
}

// The message carries the id unsigned, so a value from 0x80000000 up turns negative in the cast
// and is refused.
std::int32_t CheckedId(BodyCursor& in) {
  const auto id = static_cast<std::int32_t>(in.DWord());
  if (id < 0) throw RangeError("dock message: a negative id");
  return id;
}

// Places count from 1 and are used directly as array indexes, so a byte from a message has to pass
// here before Place() sees it.
int CheckedPlace(std::uint8_t place) {
  if (place < 1 || place > kDockPlaces) throw RangeError("dock message: place " + std::to_string(place) + " outside 1..4");
  return place;
}

int CheckedSlot(std::uint8_t slot) {
  if (slot < 1 || slot > kDockSlots) throw RangeError("dock message: slot " + std::to_string(slot) + " outside 1..42");
  return slot;
}

// Gives nullopt both for an unknown player and when the link is not set; messages 2 and 3 then end
// without a question or note.
std::optional<Bytes> DockKnownPlayer(std::int32_t id) {
  const auto& name = TheSeaLinks().playerName;
  return name ? name(id) : std::nullopt;
}

// The remainder keeps the number to three digits, so the text fits the buffer: part 70 gives
// "B070".
Bytes PictureNameOf(std::uint16_t partId) {
  char text[8];
  std::snprintf(text, sizeof text, "B%03u", static_cast<unsigned>(partId % 1000));
  return Bytes(text);
}

// Without the link the money counts as 0, so PayForHull finds too little and takes nothing.
std::uint32_t DockMoney() {
  const auto& money = TheSeaLinks().ownMoney;
  return money ? money() : 0;
}

void SetDockMoney(std::uint32_t money) {
  if (const auto& set = TheSeaLinks().setOwnMoney) set(money);
}

Bytes DockByte(std::uint8_t b) { return Bytes(1, static_cast<char>(b)); }

// A part picture (a strip of three 52 x 52 frames): frame f, or the whole strip.
void DrawDockPicture(const Tqe_Mem8bit* picture, std::int32_t x, std::int32_t y, bool keyed, int frame = -1,
                     int frameWidth = 52, bool vertical = false) {
  // LoadDockPicture returns null for a picture it cannot load; the drawing code passes that on
  // unchecked and relies on this test.
  if (picture == nullptr || picture->Width() <= 0) return;
  // The dock draws into the scene's frame picture, which the stage then puts on the screen.
  if (!ScreenPicturesExist()) return;
  const SurfaceView back = ViewOf(ScreenPic());
  if (back.pixels == nullptr) return;
  PixelRect source{0, 0, picture->Width(), picture->Height()};
  // A negative frame keeps the whole picture. Frame 2 at width 52 takes columns 104 to 155; frame
  // 3 of a vertical strip with 50 rows per frame takes rows 150 to 199.
  if (frame >= 0) {
    if (vertical)
      source = {0, frameWidth * frame, picture->Width(), frameWidth * frame + frameWidth};
    else
      source = {frameWidth * frame, 0, frameWidth * frame + frameWidth, picture->Height()};
  }
  BlitWords(back, x, y, WordRows{picture->Pixels(), picture->Width(), picture->Height()}, source, keyed, false);
}

}  // namespace

const std::array<DockRect, 4>& BuilderPlaceRects() {
  static const std::array<DockRect, 4> rects{{{730, 77}, {730, 181}, {730, 286}, {730, 386}}};
  return rects;
}

// Columns stand 83 pixels apart: the first at x 77, the seventh at 77 + 83 * 6 = 575.
const std::array<DockRect, 7>& StoreColumnRects() {
  static const std::array<DockRect, 7> rects = [] {
    std::array<DockRect, 7> r{};
    for (int k = 0; k < 7; ++k) r[static_cast<std::size_t>(k)] = {77 + 83 * k, 529};
    return r;
  }();
  return rects;
}

// The order fixes the place numbers used by SlotOfPlace: places 1 to 12 are the fixed slots, 13 to
// 17 the upper scrolling row, 18 to 21 the lower one.
const std::array<DockRect, 21>& FittingPlaceRects() {
  static const std::array<DockRect, 21> rects = [] {
    std::array<DockRect, 21> r{{{143, 96}, {330, 84}, {487, 150}, {108, 202}, {328, 190}, {523, 226}, {22, 110},
                                {610, 110}, {81, 296}, {563, 296}, {36, 422}, {609, 422}}};
    for (int i = 0; i < 5; ++i) r[static_cast<std::size_t>(12 + i)] = {162 + 79 * i, 367};
    for (int i = 0; i < 4; ++i) r[static_cast<std::size_t>(17 + i)] = {193 + 83 * i, 433};
    return r;
  }();
  return rects;
}

// InstallFromStore compares this kind with the part's Placement from the item table, so a part
// fits where the two are equal. Outside 1 to 42 the kind is 0.
std::uint8_t SlotKindOf(int slot) {
  if (slot >= 1 && slot <= 3) return 1;
  if (slot >= 4 && slot <= 6) return 2;
  if (slot == 7 || slot == 8) return 1;
  if (slot == 9) return 4;
  if (slot == 10) return 3;
  if (slot == 11 || slot == 12) return 5;
  if (slot >= 13 && slot <= kDockSlots) return 6;
  return 0;
}

// An unknown type gets a row of zeros, with which ApplyShipLayout marks just the captain's cabin
// as present.
const std::array<std::uint8_t, 15>& ShipLayoutOf(int type) {
  static const std::array<std::uint8_t, 15> none{};
  return type >= 1 && type <= 6 ? kLayouts[static_cast<std::size_t>(type - 1)] : none;
}

namespace {

// 1-based number of the first rectangle holding the point, -1 none.
template <std::size_t N>
int HitTest(const std::array<DockRect, N>& rects, std::int32_t x, std::int32_t y) {
  for (std::size_t i = 0; i < N; ++i)
    if (rects[i].Holds(x, y)) return static_cast<int>(i) + 1;
  return -1;
}

}  // namespace

// Reads the item table from its file, while the other constructor takes a ready table. Pictures
// wait for LoadDockPictures in both cases.
TOds_BuildShip::TOds_BuildShip() : TOds_BuildShip(LoadShipItemFile()) {}

TOds_BuildShip::TOds_BuildShip(std::vector<ShipItemRecord> items) : ShipItems(std::move(items)) {}

TOds_BuildShip::~TOds_BuildShip() = default;

// --- the ship item table ---

int TOds_BuildShip::IndexOfShipItem(std::uint16_t partId) const {
  // The table is searched by a byte id. Without this test the cast would wrap part 300 to 44 and
  // find another part's record.
  if (partId > 255) return -1;
  return FindLastShipItem(ShipItems, static_cast<std::uint8_t>(partId));
}

// The pointer leads into ShipItems and holds only until that vector changes.
const ShipItemRecord* TOds_BuildShip::ShipItemOf(std::uint16_t partId) const {
  const int at = IndexOfShipItem(partId);
  return at < 0 ? nullptr : &ShipItems[static_cast<std::size_t>(at)];
}

Bytes TOds_BuildShip::ShipItemName(std::uint16_t partId) const {
  const ShipItemRecord* item = ShipItemOf(partId);
  return item ? item->Name : Bytes();
}

// A part without a record gets kind 0, which InstallFromStore refuses for each slot.
std::int32_t TOds_BuildShip::ShipItemKind(std::uint16_t partId) const {
  const ShipItemRecord* item = ShipItemOf(partId);
  return item ? item->Placement : 0;
}

// Materials are checked before skills, and the check stops at the first shortage, so the player
// sees one note at a time.
bool TOds_BuildShip::CheckMaterials(std::uint16_t partId) const {
  const ShipItemRecord* item = ShipItemOf(partId);
  // Without a record there are no requirements to fail, so the part passes.
  if (item == nullptr) return true;
  for (const ShipItemMaterial& m : item->Materials) {
    if (m.ItemId == 0) continue;
    if (!dock::Holds(m.ItemId, m.Quantity)) {
      sea::Note(dock::ItemName(m.ItemId) + Bytes("原料不够"_gbk));
      return false;
    }
  }
  for (const ShipItemSkill& s : item->Skills) {
    // Skill 0 is an empty place in the record and numbers above 11 are skipped, so neither can
    // block the part.
    if (s.Skill == 0 || s.Skill > 11) continue;
    if (dock::LifeSkill(s.Skill) < s.Level) {
      sea::Note(dock::LifeSkillName(s.Skill) + Bytes("技能不足"_gbk));
      return false;
    }
  }
  return true;
}

// The first test keeps an own id equal to kNoCaptain from counting as the captain of a dock that
// has none.
bool TOds_BuildShip::OwnCaptain() const { return CaptainId != kNoCaptain && CaptainId == sea::OwnId(); }

// Durability and Kind are left as they were; a caller that needs them sets them after this call.
void TOds_BuildShip::FillPart(DockPart& part, std::uint16_t partId) {
  part.Id = partId;
  part.Name = ShipItemName(partId);
  part.PictureName = PictureNameOf(partId);
  part.Count = 1;
  part.Present = 1;
}

// --- messages ---

void TOds_BuildShip::HandleMessage(std::string_view body) {
  // The sub-number is read from the first byte, so an empty body has to stop here.
  if (body.empty()) return;
  HandleBody(static_cast<std::uint8_t>(body[0]), body.substr(1));
}

// The checks throw RangeError out of this method. Messages 7 to 11 and 40 read and check their
// fields before they change anything. Messages 4 and 5 apply their records one at a time, so those
// ahead of a bad record stay applied. Unknown sub-numbers are ignored.
void TOds_BuildShip::HandleBody(std::uint8_t sub, std::string_view body) {
  BodyCursor in(body);
  switch (sub) {
    case 1: {
      if (in.Byte() != 1) return;
      // An answer of 1 makes the own character the captain. The hull type is not in the message;
      // it is the low byte of the pending value, and PayForHull takes the price for it.
      CaptainId = sea::OwnId();
      ShipType = static_cast<std::uint8_t>(dock::TakePendingValue() & 0xFF);
      PayForHull(ShipType);
      return;
    }
    case 2: {
      const std::int32_t hirer = CheckedId(in);
      const std::uint8_t part = in.Byte();
      const auto price = static_cast<std::int32_t>(in.DWord());
      ShipNumber = in.Byte();
      SecondShipByte = in.Byte();
      // An offer from an unknown player ends here: CaptainId and HirePart stay as they were, and
      // no answer goes out.
      const std::optional<Bytes> name = DockKnownPlayer(hirer);
      if (!name) return;
      CaptainId = hirer;
      HirePart = part;
      Bytes question = *name;
      question += "愿意出价 "_gbk;
      question += std::to_string(price);
      question += "元"_gbk;
      question += "聘雇你帮他制造"_gbk;
      question += ShipItemName(part);
      question += "，你是否答应？"_gbk;
      if (const auto& ask = TheSeaLinks().ask)
        ask(question, part, [](bool ok, std::int32_t) {
          // The dock may be gone by the time the player answers, so the callback captures nothing
          // and looks the dock up again.
          if (TOds_BuildShip* dock = BuildShip()) dock->AnswerHire(ok);
        });
      return;
    }
    case 3: {
      const std::uint8_t answer = in.Byte();
      const std::int32_t id = CheckedId(in);
      const std::optional<Bytes> name = DockKnownPlayer(id);
      if (!name) return;
      // The numbers match those AnswerHire sends: 2 for a refusal, 3 for missing materials or
      // skill. Other answers give no note.
      if (answer == 2) sea::Note(*name + Bytes("不答应"_gbk));
      if (answer == 3) sea::Note(*name + Bytes("条件不足"_gbk));
      return;
    }
    case 4: {
      ShipNumber = in.Byte();
      ShipType = in.Byte();
      // One length byte, then that many bytes of name.
      ShipName = Bytes(in.Bytes(in.Byte()));
      // A cut fitting record refuses the entry before the dock is shown.
      if (in.Remaining() % 3 != 0) throw RangeError("dock message 4: a cut fitting record");
      // A captain known from message 1 or 2 is kept; the pending value is taken just for a dock
      // that has none.
      if (CaptainId == kNoCaptain) CaptainId = dock::TakePendingValue();
      // LoadDockPictures clears the dock and sets PicturesLoaded, so it must run before
      // SetFittings; afterwards it would wipe the slots, and the refreshes would have loaded
      // nothing.
      LoadDockPictures();
      EnterDock();
      SetFittings(in.Rest());
      return;
    }
    case 5:
      SetBuilders(in.Rest());
      return;
    case 6:
      SetStore(in.Rest());
      return;
    case 7: {
      const std::int32_t builder = CheckedId(in);
      const int place = CheckedPlace(in.Byte());
      StartBuilder(builder, place, in.Byte());
      return;
    }
    case 8: {
      const std::int32_t builder = CheckedId(in);
      BuilderLeft(builder, CheckedPlace(in.Byte()));
      return;
    }
    case 9: {
      const std::int32_t builder = CheckedId(in);
      const int place = CheckedPlace(in.Byte());
      BuilderFinished(builder, place, in.Byte());
      return;
    }
    case 10: {
      const std::uint32_t refund = in.DWord();
      const std::uint8_t slot = in.Byte();
      // Slot 0 is allowed here, unlike in CheckedSlot: it means that the discarded part lay in the
      // store.
      if (slot > kDockSlots) throw RangeError("dock message: slot outside 0..42");
      const std::uint8_t part = in.Byte();
      DiscardDone(refund, slot, part, in.Byte());
      return;
    }
    case 11: {
      const int slot = CheckedSlot(in.Byte());
      const std::uint8_t part = in.Byte();
      InstallDone(slot, part, in.Byte());
      return;
    }
    case 12:
      // The captain's dock stays open on this message; for everyone else it closes.
      if (!OwnCaptain()) CloseDock();
      return;
    case 13: {
      const std::uint8_t result = in.Byte();
      if (result == 1)
        sea::Note(Bytes("恭喜你建造「"_gbk) + ShipName + Bytes("」号，大功告成"_gbk));
      else
        sea::Note(Bytes("建造「"_gbk) + ShipName + Bytes("」号，尚未完成，加油！"_gbk));
      // CloseDock destroys the dock held in DockSlot, normally this object. The note that needs
      // ShipName therefore comes first, and no member may be touched afterwards.
      CloseDock();
      return;
    }
    case 40: {
      const int slot = CheckedSlot(in.Byte());
      const std::uint8_t result = in.Byte();
      if (result == 1) {
        // Present and Kind are kept, so the emptied slot still exists on the ship and accepts a
        // part of the same kind.
        DockPart& s = Slot(slot);
        s.Id = 0;
        s.Durability = 0;
        s.Name.clear();
        s.PictureName.clear();
        s.Count = 0;
        // The slot is blank by now; the part comes from Held, the copy MouseUp made before it sent
        // the request.
        ReturnHeldToStore();
        RefreshFixedPictures();
        RefreshUpperRowPictures(FirstUpper);
        RefreshLowerRowPictures(FirstLower);
      } else if (result == 2) {
        sea::Note("仓库已满"_gbk);
      }
      return;
    }
    default:
      return;
  }
}

// Sends 1 for yes, 2 for no and 3 when CheckMaterials fails. Both refusals put CaptainId back to
// kNoCaptain, which undoes what message 2 had set.
void TOds_BuildShip::AnswerHire(bool yes) {
  const std::int32_t captain = CaptainId;
  auto send = [&](std::uint8_t answer) {
    // Seven bytes: the captain's id as four, then the ship number, the answer and the second ship
    // byte as they came in message 2.
    sea::SendShip(3, PackDWord(static_cast<std::uint32_t>(captain)) + DockByte(ShipNumber) + DockByte(answer) + DockByte(SecondShipByte));
  };
  if (!yes) {
    send(2);
    CaptainId = kNoCaptain;
    return;
  }
  if (CheckMaterials(HirePart)) {
    send(1);
  } else {
    send(3);
    CaptainId = kNoCaptain;
  }
}

// A type outside 1 to 6 or too little money takes nothing at all. With type 2 and 100000, the
// money falls to 20000 and 20 pieces of item 44154 go.
void TOds_BuildShip::PayForHull(int type) {
  if (type < 1 || type > 6) return;
  const HullPrice& price = kHullPrices[static_cast<std::size_t>(type - 1)];
  const std::uint32_t money = DockMoney();
  if (money < price.money) return;
  SetDockMoney(money - price.money);
  for (const auto& [count, item] : price.items)
    if (count > 0) RemoveBagItems(item, count);
}

void TOds_BuildShip::RemoveBagItems(std::uint16_t itemId, int count) {
  const auto& remove = TheDockLinks().removeItem;
  if (!remove) return;
  // One piece per turn, so a total split between the two states is still collected. A piece found
  // in neither is passed over and the loop goes on.
  for (int i = 0; i < count; ++i)
    if (!remove(itemId, kBagSub, kBagState)) remove(itemId, kBagSub, kHotKeyState);
}

// Called from BuilderFinished for a part the own character built, so the materials go when the
// part is done and not when it is begun.
void TOds_BuildShip::ConsumeMaterials(std::uint16_t partId) {
  const ShipItemRecord* item = ShipItemOf(partId);
  if (item == nullptr) return;
  for (const ShipItemMaterial& m : item->Materials)
    if (m.ItemId != 0) RemoveBagItems(m.ItemId, m.Quantity);
}

// --- fittings, builders and the store ---

void TOds_BuildShip::ApplyShipLayout(int type) {
  // Present is set here but not cleared, so a change of hull relies on ClearDock having emptied
  // the slots. Type 2 marks slots 2, 5, 9, 10 and 11, then 14 to 17 and 28 to 30.
  const std::array<std::uint8_t, 15>& row = ShipLayoutOf(type);
  for (int i = 0; i < 10; ++i)
    if (const std::uint8_t s = row[static_cast<std::size_t>(i)]; s >= 1 && s <= kDockSlots) Slot(s).Present = 1;
  for (int r = 0; r < 2; ++r) {
    const int first = row[static_cast<std::size_t>(10 + 2 * r)], last = row[static_cast<std::size_t>(11 + 2 * r)];
    // A first slot of 0 marks a range this hull does not have.
    if (first == 0 || last < first) continue;
    for (int s = first; s <= std::min(last, kDockSlots); ++s) Slot(s).Present = 1;
  }
  Slot(kCaptainCabin).Present = 1;
  // All 42 slots get their kind, also those the hull lacks; Present alone tells whether a slot
  // exists.
  for (int s = 1; s <= kDockSlots; ++s) Slot(s).Kind = SlotKindOf(s);
}

void TOds_BuildShip::SetFittings(std::string_view records) {
  // The layout rewrites the Kind of each slot, so it has to run before the records store the kinds
  // of the fitted parts.
  ApplyShipLayout(ShipType);
  BodyCursor in(records);
  // Records of three bytes: slot, part, durability. HandleBody has already refused a length that
  // is not a multiple of three.
  while (in.Remaining() > 0) {
    const int slot = CheckedSlot(in.Byte());
    const std::uint8_t part = in.Byte();
    const std::uint8_t durability = in.Byte();
    DockPart& s = Slot(slot);
    FillPart(s, part);
    s.Durability = durability;
    s.Kind = ShipItemKind(part);
  }
  // Set after the records, so the cabin ends up with its fixed part whatever they contain.
  DockPart& cabin = Slot(kCaptainCabin);
  cabin.Id = kCaptainCabinPart;
  cabin.PictureName = "B070";
  RefreshFixedPictures();
  RefreshUpperRowPictures(FirstUpper);
  RefreshLowerRowPictures(FirstLower);
}

void TOds_BuildShip::SetPlace(std::int32_t builder, int place, std::uint16_t partId) {
  // Remembered so that BuilderLeft and BuilderFinished can clear it when the captain's work ends.
  if (builder == CaptainId) CaptainPlace = static_cast<std::uint8_t>(place);
  DockPart& p = Place(place);
  if (const std::optional<Bytes> name = DockKnownPlayer(builder)) p.Builder = *name;
  FillPart(p, partId);
  // On a builder place Kind is the place number, not an item kind; PutInStore looks up the real
  // kind when the finished part moves to the store.
  p.Kind = place;
  // Parts 10 to 19 and 60 to 69 keep figure P004 for the whole build. The others start with P003,
  // and Tick changes the figure at stages 2 and 3.
  const int group = partId / 10;
  FigureNames[static_cast<std::size_t>(place)] = group == 1 || group == 6 ? "P004" : "P003";
  if (PicturesLoaded) {
    BuilderFigures[static_cast<std::size_t>(place)] = LoadDockPicture(FigureNames[static_cast<std::size_t>(place)]);
    BuilderPartPics[static_cast<std::size_t>(place)] = LoadDockPicture(p.PictureName);
  }
}

void TOds_BuildShip::SetBuilders(std::string_view records) {
  BodyCursor in(records);
  // Records of six bytes: place, four bytes of builder id, part.
  while (in.Remaining() > 0) {
    const int place = CheckedPlace(in.Byte());
    const std::int32_t builder = CheckedId(in);
    SetPlace(builder, place, in.Byte());
  }
  for (int p = 1; p <= kDockPlaces; ++p)
    if (PicturesLoaded && Place(p).Id == 0) BuilderPartPics[static_cast<std::size_t>(p)] = LoadDockPicture("BEmpty");
}

// Counts over all categories together, because the limit is on the whole store and not on one
// category.
bool TOds_BuildShip::StoreHasRoom() const {
  int present = 0;
  for (int c = 1; c <= kStoreCategories; ++c)
    for (int i = 1; i <= kCategoryParts; ++i) present += Store(c, i).Present != 0 ? 1 : 0;
  return present < kStoreLimit;
}

void TOds_BuildShip::SetStore(std::string_view records) {
  struct Entry {
    std::string text;
    std::uint8_t id, durability;
  };
  std::vector<Entry> entries;
  BodyCursor in(records);
  while (in.Remaining() > 0) {
    const std::uint8_t id = in.Byte();
    const std::uint8_t durability = in.Byte();
    entries.push_back({std::to_string(id) + "#" + std::to_string(durability), id, durability});
  }
  // The order is that of the text, not of the numbers: "23#100" comes before "23#20". The loop
  // below needs parts of one group to stand next to each other.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.text < b.text; });
  int previous = 0, category = 0, index = 0;
  for (const Entry& e : entries) {
    // A part below 10 would open category 0; it is left out.
    if (e.id < 10) continue;
    // A change of the tens digit group opens the next category. Parts 21, 23 and 35 land at
    // category 1 index 1, category 1 index 2 and category 2 index 1, so a category number says
    // nothing about the group in it.
    const int group = e.id / 10;
    if (group != previous) {
      ++category;
      index = 1;
      previous = group;
      if (category <= kStoreCategories) CurrentIndex[static_cast<std::size_t>(category)] = 1;
    } else {
      ++index;
    }
    // Parts beyond the last category or the last index of a category are left out, which keeps
    // Store() within its arrays.
    if (category > kStoreCategories || index > kCategoryParts) continue;
    DockPart& part = Store(category, index);
    FillPart(part, e.id);
    part.Durability = e.durability;
    part.Kind = ShipItemKind(e.id);
  }
  // OpenBuildDialog reads this stored answer, so whatever changes the store has to work it out
  // again.
  HasRoom = StoreHasRoom();
  FirstCategory = 1;
  RefreshStorePictures(1);
}

// RemoveStoreItem closes gaps, so the first empty index directly follows the last part. 0 means
// that the category is full.
int TOds_BuildShip::FirstFreeStoreIndex(int category) const {
  for (int i = 1; i <= kCategoryParts; ++i)
    if (Store(category, i).Id == 0) return i;
  return 0;
}

namespace {

// Where a new part goes: (category, index), (0, 0) when it is not added.
std::pair<int, int> StorePlaceFor(const TOds_BuildShip& dock, std::uint16_t partId, bool held) {
  // A category whose first part has the same tens comes first, so part 23 joins one that starts
  // with 21; failing that, the first empty category is opened.
  const int group = partId / 10;
  for (int c = 1; c <= kStoreCategories; ++c) {
    const int free = dock.FirstFreeStoreIndex(c);
    if (free == 0) {
      // A full category on the way is passed over for a held part but ends the search for a
      // finished one.
      if (held) continue;
      return {0, 0};
    }
    if (dock.Store(c, 1).Id / 10 == group && dock.Store(c, 1).Id != 0) return {c, free};
  }
  for (int c = 1; c <= kStoreCategories; ++c)
    if (dock.Store(c, 1).Id == 0) return {c, 1};
  return {0, 0};
}

}  // namespace

// The part into the store at (category, index): that index becomes the category's current one
// and the shown columns follow the part.
void TOds_BuildShip::PutInStore(const DockPart& part, int category, int index) {
  DockPart& entry = Store(category, index);
  FillPart(entry, part.Id);
  entry.Durability = part.Durability;
  entry.Kind = ShipItemKind(part.Id);
  CurrentIndex[static_cast<std::size_t>(category)] = static_cast<std::uint8_t>(index);
  // Seven categories are visible, from FirstCategory on, and the window moves just far enough to
  // show the part. With FirstCategory 1 and category 9 it becomes 3, and the part stands in column
  // 9 - 3 + 1 = 7.
  if (category > FirstCategory + 6) FirstCategory = static_cast<std::uint8_t>(category - 6);
  if (category < FirstCategory) FirstCategory = static_cast<std::uint8_t>(category);
  if (FirstCategory > 6) FirstCategory = 6;
  SelectedColumn = static_cast<std::uint8_t>(category - FirstCategory + 1);
  if (TOds_BuildStock* bar = BuildStock()) bar->ShownIndex = static_cast<std::uint8_t>(index);
  HasRoom = StoreHasRoom();
  RefreshStorePictures(FirstCategory);
}

void TOds_BuildShip::AddFinishedItem(const DockPart& part) {
  // When no place is found the part is not stored, and no note is given.
  const auto [category, index] = StorePlaceFor(*this, part.Id, false);
  if (category != 0) PutInStore(part, category, index);
}

void TOds_BuildShip::ReturnHeldToStore() {
  if (!Holding) return;
  // Cleared before the search, so a part that finds no place is not offered again by a later
  // message.
  Holding = false;
  const auto [category, index] = StorePlaceFor(*this, Held.Id, true);
  if (category == 0) return;
  PutInStore(Held, category, index);
  // From index 2 on the category holds more than one part, so the buttons for stepping through it
  // are shown.
  if (TOds_BuildStock* bar = BuildStock(); bar && index >= 2) {
    if (bar->PreviousPart) bar->PreviousPart->SetVisible(true);
    if (bar->NextPart) bar->NextPart->SetVisible(true);
  }
}

void TOds_BuildShip::RemoveStoreItem(int category, int index) {
  if (category < 1 || category > kStoreCategories || index < 1 || index > kCategoryParts) return;
  auto& parts = StoreParts[static_cast<std::size_t>(category)];
  // The later parts move up by one, and the last entry is blanked. FirstFreeStoreIndex counts on
  // there being no gap, and StorePlaceFor takes an empty index 1 for an empty category.
  for (int i = index; i < kCategoryParts; ++i) parts[static_cast<std::size_t>(i)] = parts[static_cast<std::size_t>(i + 1)];
  parts[kCategoryParts] = DockPart{};
  if (parts[1].Id == 0) {
    parts[1] = DockPart{};
    SelectedColumn = 0;
  }
  std::uint8_t& current = CurrentIndex[static_cast<std::size_t>(category)];
  // The shown index steps back by one but not below 1: 3 becomes 2, and 1 stays 1.
  current = static_cast<std::uint8_t>(std::max(1, current - 1));
  if (TOds_BuildStock* bar = BuildStock()) bar->ShownIndex = current;
  HasRoom = StoreHasRoom();
  RefreshStorePictures(FirstCategory);
}

// Confirmations name a part by id and durability, not by its position, so the first match is
// taken; equal parts are interchangeable. The test for Id 0 keeps empty entries from matching.
std::pair<int, int> TOds_BuildShip::FindStoreItem(std::uint16_t partId, std::uint8_t durability) const {
  for (int c = 1; c <= kStoreCategories; ++c)
    for (int i = 1; i <= kCategoryParts; ++i)
      if (const DockPart& p = Store(c, i); p.Id == partId && p.Id != 0 && p.Durability == durability) return {c, i};
  return {0, 0};
}

// A copy: the slot keeps its part until the server confirms the change.
void TOds_BuildShip::HoldItem(int slot) {
  Held = Slot(slot);
  Holding = true;
}

void TOds_BuildShip::InstallFromStore(int category, int slot) {
  const DockPart& part = CurrentOf(category);
  // The slot range is tested first, because Slot() further along the condition needs a number from
  // 1 to 42.
  if (slot < 1 || slot > kDockSlots || part.Id == 0 || part.Kind == 0 || part.Kind != Slot(slot).Kind) {
    sea::Note("装错位置"_gbk);
    Selection = 0;
    return;
  }
  // The part about to be replaced is saved now; InstallDone puts it back in the store when the
  // exchange is confirmed.
  if (Slot(slot).Id != 0) HoldItem(slot);
  sea::SendShip(6, DockByte(ShipNumber) + DockByte(static_cast<std::uint8_t>(slot)) + DockByte(static_cast<std::uint8_t>(part.Id)) +
                       DockByte(part.Durability));
}

void TOds_BuildShip::InstallDone(int slot, std::uint16_t partId, std::uint8_t durability) {
  const auto [category, index] = FindStoreItem(partId, durability);
  // A confirmation of a part the store does not hold changes nothing.
  if (category == 0) {
    LogError("dock: installed part " + std::to_string(partId) + " is not in the store");
    return;
  }
  // The new part leaves the store before the old one returns, which frees an entry for it. Both
  // must happen before Selection is reset below, as they can change the shown column.
  RemoveStoreItem(category, index);
  ReturnHeldToStore();
  DockPart& s = Slot(slot);
  s.Id = partId;
  s.Durability = durability;
  s.Name = ShipItemName(partId);
  s.PictureName = PictureNameOf(partId);
  s.Count = 1;
  // The upper row shows five slots. If the new part lies outside them, the row scrolls to it, at
  // most to 23 so that 23 to 27 fill it: slot 20 gives 20, slot 25 gives 23.
  if (slot >= 13 && slot <= 27 && (slot < FirstUpper || slot > FirstUpper + 4))
    FirstUpper = static_cast<std::uint8_t>(slot <= 23 ? slot : 23);
  // The lower row shows four slots, so its last start is 39, for 39 to 42.
  if (slot >= 28 && (slot < FirstLower || slot > FirstLower + 3)) FirstLower = static_cast<std::uint8_t>(slot <= 39 ? slot : 39);
  RefreshFixedPictures();
  RefreshUpperRowPictures(FirstUpper);
  RefreshLowerRowPictures(FirstLower);
  Selection = 0;
}

void TOds_BuildShip::DiscardDone(std::uint32_t refund, int slot, std::uint16_t partId, std::uint8_t durability) {
  if (OwnCaptain()) {
    // Added in 64 bits, since a 32-bit sum could wrap to a small number and pass the test against
    // the ceiling.
    const std::uint64_t sum = static_cast<std::uint64_t>(DockMoney()) + refund;
    if (sum < kRefundCeiling) SetDockMoney(static_cast<std::uint32_t>(sum));
  }
  Bytes name = ShipItemName(partId);
  if (slot != 0) {
    DockPart& s = Slot(slot);
    // The name is taken before the slot is cleared, as the note at the end needs it.
    if (s.Id != 0) name = s.Name;
    s.Id = 0;
    s.Durability = 0;
    s.Name.clear();
    s.PictureName.clear();
    s.Count = 0;
    RefreshFixedPictures();
    RefreshUpperRowPictures(FirstUpper);
    RefreshLowerRowPictures(FirstLower);
  } else if (const auto [category, index] = FindStoreItem(partId, durability); category != 0) {
    RemoveStoreItem(category, index);
  }
  sea::Note(Bytes("船长已成功丢弃"_gbk) + name);
}

void TOds_BuildShip::StartBuilder(std::int32_t builder, int place, std::uint16_t partId) {
  SetPlace(builder, place, partId);
  // With a zero time, Tick finds the stage overdue as soon as sea::Now() is above 10000 and goes
  // to stage 1 at once. Stages 2 and 3 then follow about 10 s apart.
  StageTime[static_cast<std::size_t>(place)] = 0;
  FrameTime[static_cast<std::size_t>(place)] = 0;
  PartStage[static_cast<std::size_t>(place)] = 0;
  // The time bar is shown to the captain and to the builder; other players in the dock just see
  // the figure.
  if (OwnCaptain() || builder == sea::OwnId())
    if (TOds_BuildStock* bar = BuildStock()) bar->StartTimeBar(place);
}

// With Id 0, Draw skips the place, Tick stops ageing it, and MouseDown treats it as free for a new
// part.
void TOds_BuildShip::ClearBuilder(int place) {
  DockPart& p = Place(place);
  p = DockPart{};
  PartStage[static_cast<std::size_t>(place)] = 0;
  FigureFrame[static_cast<std::size_t>(place)] = 0;
  StageTime[static_cast<std::size_t>(place)] = 0;
  if (PicturesLoaded) BuilderPartPics[static_cast<std::size_t>(place)] = LoadDockPicture("BEmpty");
}

void TOds_BuildShip::BuilderLeft(std::int32_t builder, int place) {
  if (TOds_BuildStock* bar = BuildStock()) bar->FreeTimeBar(place);
  // When the own character is the one who leaves, the whole dock is left, and LeaveDock has then
  // reset the places already.
  if (builder == sea::OwnId()) {
    LeaveDock();
    return;
  }
  if (CaptainPlace == place && builder == CaptainId) CaptainPlace = 0;
  ClearBuilder(place);
}

void TOds_BuildShip::BuilderFinished(std::int32_t builder, int place, std::uint8_t durability) {
  const std::int32_t own = sea::OwnId();
  // Read before LeaveDock or ClearBuilder wipes the place; ConsumeMaterials needs it afterwards.
  const std::uint16_t partId = Place(place).Id;
  if (TOds_BuildStock* bar = BuildStock()) bar->FreeTimeBar(place);
  // A hired builder's stay ends with the part: he gives up the materials and leaves. Everyone else
  // in the dock carries on and sees the part enter the store.
  if (builder != CaptainId && builder == own) {
    ConsumeMaterials(partId);
    LeaveDock();
    return;
  }
  // The final durability arrives with this message, so it is set on a copy before the part goes to
  // the store.
  DockPart finished = Place(place);
  finished.Durability = durability;
  if (finished.Id != 0) AddFinishedItem(finished);
  if (builder == own) ConsumeMaterials(partId);
  if (CaptainPlace == place && builder == CaptainId) CaptainPlace = 0;
  ClearBuilder(place);
}

// --- lifecycle ---

DockPicture TOds_BuildShip::LoadDockPicture(std::string_view name) const {
  // A missing archive, a missing entry and a failed load all give null, which DrawDockPicture
  // accepts.
  if (!Archive) return nullptr;
  const std::int32_t entry = Archive->MrgIndexOf(name);
  if (entry < 0) return nullptr;
  auto picture = std::make_unique<Tqe_Mem8bit>();
  Archive->MrgSeek(entry, 0);
  if (!picture->LoadFromMrg(*Archive, entry)) return nullptr;
  picture->SetKeyMask(1);
  picture->SetKeyColour(0);
  return picture;
}

void TOds_BuildShip::LoadDockPictures() {
  try {
    Archive = std::make_unique<Tqe_MrgFile>("pic\\OdsBoat.mrg");
  } catch (const std::exception& e) {
    // A failed archive is logged and the dock goes on without pictures, so building and storing
    // still work.
    LogError(std::string("dock pictures: ") + e.what());
    Archive.reset();
  }
  Background = LoadDockPicture("bsea001");
  EmptyPic = LoadDockPicture("Empty");
  EmptyStorePic = LoadDockPicture("Empty03");
  NamePlate = LoadDockPicture("bname");
  BuildBackdrop = LoadDockPicture("bcomp1");
  ClearDock();
  PicturesLoaded = true;
}

// Resets the contents and the view. The captain, the ship's type, name and number and the loaded
// pictures are not touched.
void TOds_BuildShip::ClearDock() {
  Builders = {};
  Slots = {};
  StoreParts = {};
  CurrentIndex.fill(1);
  // Categories count from 1, so element 0 stands for no category.
  CurrentIndex[0] = 0;
  PartStage = {};
  FigureFrame = {};
  StageTime = {};
  FrameTime = {};
  FirstUpper = 13;
  FirstLower = 28;
  FirstCategory = 1;
  CaptainPlace = 0;
  Selection = 0;
  SelectedColumn = 0;
  Holding = false;
  HasRoom = true;
}

void TOds_BuildShip::EnterDock() {
  FirstUpper = 13;
  FirstLower = 28;
  FirstCategory = 1;
  if (const auto& kind = TheSeaLinks().sceneKind)
    if (const std::uint8_t now = kind(); now != kDockScene) KindBefore = now;
  if (const auto& scene = TheDockLinks().setSceneKind) scene(kDockScene);
  if (const auto& bar = TheSeaLinks().showControlBar) bar(false);
  TOds_BuildStock& bar = CreateBuildStock();
  bar.FocusChatInput();
  bar.HideLowerRowOnSmallHull();
}

// Used when the own character leaves as a builder: the dock is emptied but the object stays,
// whereas CloseDock frees it.
void TOds_BuildShip::LeaveDock() {
  ClearDock();
  // 0 lies outside the 1-based indexes; CurrentOf raises it to 1 if it is asked before the store
  // is filled again.
  CurrentIndex.fill(0);
  if (TOds_BuildStock* bar = BuildStock()) bar->CloseBar();
  if (const auto& scene = TheDockLinks().setSceneKind) scene(KindBefore);
  if (const auto& bar = TheSeaLinks().showControlBar) bar(true);
}

void TOds_BuildShip::CloseDock() {
  if (TOds_BuildStock* bar = BuildStock()) bar->CloseBar();
  CloseDoShipItem();
  if (const auto& scene = TheDockLinks().setSceneKind) scene(KindBefore);
  if (const auto& bar = TheSeaLinks().showControlBar) bar(true);
  // Must come last: KindBefore, needed for the scene change above, dies with the dock.
  FreeDock();
}

void TOds_BuildShip::OpenBuildDialog() {
  if (!HasRoom) {
    sea::Note("仓库已满，无法建造"_gbk);
    return;
  }
  if (BuildDialogOpen) return;
  BuildDialogOpen = true;
  // Draw shows Preview while the dialog is open, so the picture from an earlier choice is dropped
  // first.
  Preview.reset();
  TOds_DoShipItem& dialog = CreateDoShipItem();
  dialog.ShowPartList();
}

void TOds_BuildShip::LoadPreviewPicture(std::uint8_t partId) {
  char name[8];
  std::snprintf(name, sizeof name, "m%03u", static_cast<unsigned>(partId));
  Preview = LoadDockPicture(name);
}

// --- pictures of the shown places ---

DockPart& TOds_BuildShip::CurrentOf(int category) {
  // The const is cast away from the shared empty part, so callers may read the result here but not
  // write to it.
  if (category < 1 || category > kStoreCategories) return const_cast<DockPart&>(EmptyPart());
  const int index = std::clamp<int>(CurrentIndex[static_cast<std::size_t>(category)], 1, kCategoryParts);
  return Store(category, index);
}

const DockPart& TOds_BuildShip::CurrentOf(int category) const {
  if (category < 1 || category > kStoreCategories) return EmptyPart();
  const int index = std::clamp<int>(CurrentIndex[static_cast<std::size_t>(category)], 1, kCategoryParts);
  return Store(category, index);
}

// Turns a place on the screen into a ship slot, following the scroll position of the two rows:
// with FirstUpper 20, place 15 is slot 22. 0 means no slot.
int TOds_BuildShip::SlotOfPlace(int place) const {
  if (place >= 1 && place <= 12) return place;
  if (place >= 13 && place <= 17) return FirstUpper + place - 13;
  if (place >= 18 && place <= 21) return FirstLower + place - 18;
  return 0;
}

void TOds_BuildShip::RefreshStorePictures(int firstCategory) {
  for (int k = 1; k <= kStoreColumns; ++k) {
    const DockPart& part = CurrentOf(firstCategory + k - 1);
    // The old picture may stay, since DrawParts tests the part's Id before it draws; the highlight
    // has to go, as nothing is left to select.
    if (part.Id == 0) {
      if (SelectedColumn == k) SelectedColumn = 0;
      continue;
    }
    if (PicturesLoaded) StorePics[static_cast<std::size_t>(k - 1)] = LoadDockPicture(part.PictureName);
  }
}

void TOds_BuildShip::RefreshUpperRowPictures(int firstSlot) {
  if (!PicturesLoaded) return;
  for (int i = 0; i < 5; ++i) {
    const int slot = firstSlot + i;
    // The row may be asked to start near the end, so slots past 42 read as empty instead of going
    // outside the array.
    const DockPart& s = slot <= kDockSlots ? Slot(slot) : EmptyPart();
    UpperPics[static_cast<std::size_t>(i)] = LoadDockPicture(s.Id != 0 ? std::string_view(s.PictureName) : "Empty");
  }
}

void TOds_BuildShip::RefreshLowerRowPictures(int firstSlot) {
  if (!PicturesLoaded) return;
  for (int i = 0; i < 4; ++i) {
    const int slot = firstSlot + i;
    const DockPart& s = slot <= kDockSlots ? Slot(slot) : EmptyPart();
    LowerPics[static_cast<std::size_t>(i)] = LoadDockPicture(s.Id != 0 ? std::string_view(s.PictureName) : "Empty");
  }
}

void TOds_BuildShip::RefreshFixedPictures() {
  if (!PicturesLoaded) return;
  for (int s = 1; s <= 12; ++s) {
    const DockPart& slot = Slot(s);
    DockPicture& picture = FixedPics[static_cast<std::size_t>(s)];
    if (slot.Id != 0)
      picture = LoadDockPicture(slot.PictureName);
    else
      picture = slot.Present != 0 ? LoadDockPicture("Empty") : nullptr;
  }
}

// --- drawing, animation and the mouse ---

void TOds_BuildShip::Draw() {
  if (!PicturesLoaded) return;
  DrawDockPicture(Background.get(), 0, 0, false);
  DrawDockPicture(NamePlate.get(), 32, 12, true);
  for (int p = 1; p <= kDockPlaces; ++p) {
    const auto i = static_cast<std::size_t>(p);
    // At stage 0 there is no frame yet; stages 1 to 3 map to frames 0 to 2 of the part's strip.
    if (Place(p).Id == 0 || PartStage[i] == 0) continue;
    const DockRect& r = BuilderPlaceRects()[i - 1];
    DrawDockPicture(BuilderPartPics[i].get(), r.left + 5, r.top + 5, false, PartStage[i] - 1);
    DrawDockPicture(BuilderFigures[i].get(), r.left + 13, r.top + 17, true, FigureFrame[i], 50, true);
  }
  DrawParts();
  // Drawn last, so the dialog's backdrop lies over the dock.
  if (BuildDialogOpen) {
    DrawDockPicture(BuildBackdrop.get(), 200, 25, true);
    DrawDockPicture(Preview.get(), 385, 90, false);
  }
}

void TOds_BuildShip::DrawParts() {
  const auto& places = FittingPlaceRects();
  for (int s = 1; s <= 12; ++s) {
    const DockRect& r = places[static_cast<std::size_t>(s - 1)];
    const DockPart& slot = Slot(s);
    if (slot.Present != 0) DrawDockPicture(EmptyPic.get(), r.left, r.top, false);
    // Pictures of parts from 100 up are drawn whole. Those below are strips of three frames, of
    // which the last shows the finished part.
    if (slot.Id >= 100)
      DrawDockPicture(FixedPics[static_cast<std::size_t>(s)].get(), r.left + 5, r.top + 5, false);
    else if (slot.Id >= 1)
      DrawDockPicture(FixedPics[static_cast<std::size_t>(s)].get(), r.left + 5, r.top + 5, false, 2);
  }
  // pictures[i] belongs to slot firstSlot + i, so after a change of FirstUpper or FirstLower the
  // row's Refresh method must run with the new value before the next draw.
  auto drawRow = [&](int firstPlace, int count, int firstSlot, const auto& pictures) {
    for (int i = 0; i < count; ++i) {
      const DockRect& r = places[static_cast<std::size_t>(firstPlace - 1 + i)];
      const int slot = firstSlot + i;
      if (slot > kDockSlots) continue;
      if (Slot(slot).Present != 0) DrawDockPicture(EmptyPic.get(), r.left, r.top, false);
      if (Slot(slot).Id != 0) DrawDockPicture(pictures[static_cast<std::size_t>(i)].get(), r.left + 5, r.top + 5, false, 2);
    }
  };
  drawRow(13, 5, FirstUpper, UpperPics);
  drawRow(18, 4, FirstLower, LowerPics);
  for (int k = 1; k <= kStoreColumns; ++k) {
    const DockPart& part = CurrentOf(CategoryOfColumn(k));
    const DockRect& r = StoreColumnRects()[static_cast<std::size_t>(k - 1)];
    const Tqe_Mem8bit* picture = StorePics[static_cast<std::size_t>(k - 1)].get();
    if (part.Id >= 100)
      DrawDockPicture(picture, r.left + 5, r.top + 5, false);
    else if (part.Id >= 1)
      DrawDockPicture(picture, r.left + 5, r.top + 5, false, 2);
  }
}

void TOds_BuildShip::Tick() {
  if (!PicturesLoaded) return;
  const std::uint32_t now = sea::Now();
  for (int p = 1; p <= kDockPlaces; ++p) {
    const auto i = static_cast<std::size_t>(p);
    if (Place(p).Id == 0) continue;
    // The unsigned difference stays right when the millisecond counter wraps past zero.
    if (now - StageTime[i] > kStageMs) {
      if (PartStage[i] < 3) ++PartStage[i];
      StageTime[i] = now;
      const int group = Place(p).Id / 10;
      if (group != 1 && group != 6 && (PartStage[i] == 2 || PartStage[i] == 3)) {
        FigureNames[i] = PartStage[i] == 2 ? "P001" : "P002";
        BuilderFigures[i] = LoadDockPicture(FigureNames[i]);
      }
    }
    if (now - FrameTime[i] > kFrameMs) {
      // Eight frames, 0 to 7, then from the start again.
      FigureFrame[i] = static_cast<std::int8_t>(FigureFrame[i] >= 7 ? 0 : FigureFrame[i] + 1);
      FrameTime[i] = now;
    }
  }
}

void TOds_BuildShip::MouseDown(std::int32_t x, std::int32_t y) {
  if (BuildDialogOpen) return;
  const int place = HitTest(BuilderPlaceRects(), x, y);
  // A free builder place opens the build dialog, for the captain alone; a click on an occupied one
  // goes on to SelectAt.
  if (place > 0 && Place(place).Id == 0) {
    if (!OwnCaptain())
      sea::Note("你不是船长，无法使用"_gbk);
    else
      OpenBuildDialog();
    return;
  }
  SelectAt(x, y);
}

void TOds_BuildShip::SelectAt(std::int32_t x, std::int32_t y) {
  if (BuildDialogOpen) return;
  const int column = HitTest(StoreColumnRects(), x, y);
  if (column > 0 && CurrentOf(CategoryOfColumn(column)).Id != 0) {
    if (!OwnCaptain()) {
      sea::Note("你不是船长，无法使用"_gbk);
      return;
    }
    // Selection holds both sources in one number: 1 to 7 is a store column, 101 to 121 a fitting
    // place plus 100, 0 nothing. Place 15 is kept as 115.
    Selection = column;
    if (column != SelectedColumn)
      if (TOds_BuildStock* bar = BuildStock()) {
        if (bar->PreviousPart) bar->PreviousPart->SetVisible(true);
        if (bar->NextPart) bar->NextPart->SetVisible(true);
        bar->ShownIndex = CurrentIndex[static_cast<std::size_t>(CategoryOfColumn(column))];
      }
    SelectedColumn = static_cast<std::uint8_t>(column);
    return;
  }
  // A click on an empty column ends here and leaves the selection as it was.
  if (column > 0) return;
  const int place = HitTest(FittingPlaceRects(), x, y);
  // Parts at places 7, 8 and 13 cannot be picked up.
  if (place <= 0 || place == 7 || place == 8 || place == 13) return;
  if (!OwnCaptain()) {
    sea::Note("你不是船长，无法使用"_gbk);
    return;
  }
  const int slot = SlotOfPlace(place);
  if (slot >= 1 && slot <= kDockSlots && Slot(slot).Id != 0) Selection = place + 100;
}

void TOds_BuildShip::MouseUp(std::int32_t x, std::int32_t y) {
  if (BuildDialogOpen || Selection == 0 || !OwnCaptain()) return;
  const int column = HitTest(StoreColumnRects(), x, y);
  if (column > 0 && Selection > 100) {
    const int slot = SlotOfPlace(Selection - 100);
    // Message 40 clears the slot before it stores the part, so the copy has to be made before the
    // request goes out.
    HoldItem(slot);
    sea::SendShip(20, DockByte(ShipNumber) + DockByte(static_cast<std::uint8_t>(slot)));
    Selection = 0;
    return;
  }
  const int place = HitTest(FittingPlaceRects(), x, y);
  if (place > 0 && Selection >= 1 && Selection <= 9 && place != 7 && place != 8) {
    // Unscrolled, place 13 shows slot 13, which takes no part from the store; once the row is
    // scrolled, the same place stands for another slot and is allowed.
    if (place == 13 && FirstUpper == 13) {
      Selection = 0;
      return;
    }
    const int slot = SlotOfPlace(place);
    if (slot >= 1 && slot <= kDockSlots && Slot(slot).Present != 0)
      InstallFromStore(CategoryOfColumn(Selection), slot);
    else
      Selection = 0;
    return;
  }
  // Dropping on this field of 32 x 44 pixels asks the server to discard the part. Slot 0 in the
  // request means a part from the store, as in DiscardDone.
  if (x >= 716 && x < 748 && y >= 540 && y < 584) {
    if (Selection <= 9) {
      const DockPart& part = CurrentOf(CategoryOfColumn(Selection));
      sea::SendShip(5, DockByte(ShipNumber) + DockByte(0) + DockByte(static_cast<std::uint8_t>(part.Id)) + DockByte(part.Durability));
    } else {
      const int slot = SlotOfPlace(Selection - 100);
      const DockPart& part = Slot(slot);
      sea::SendShip(5, DockByte(ShipNumber) + DockByte(static_cast<std::uint8_t>(slot)) + DockByte(static_cast<std::uint8_t>(part.Id)) +
                           DockByte(part.Durability));
    }
    Selection = 0;
    return;
  }
  // Released anywhere else, the part is let go and nothing is sent.
  Selection = 0;
}

// --- the one dock ---

TOds_BuildShip* BuildShip() { return DockSlot().get(); }

// Later calls return the existing dock with its state; the item file is read just when a new one
// is made.
TOds_BuildShip& CreateBuildShip() {
  if (!DockSlot()) DockSlot() = std::make_unique<TOds_BuildShip>();
  return *DockSlot();
}

// A dock already in place is destroyed, so pointers from earlier BuildShip calls end with it.
void InstallBuildShip(std::unique_ptr<TOds_BuildShip> dock) { DockSlot() = std::move(dock); }

void FreeDock() { DockSlot().reset(); }

}  // namespace xv
