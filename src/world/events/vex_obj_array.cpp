/*
 * Fills the slots of the current map's scene objects from packed archive entries, and decides
 * whether a pixel or the own character's state lets an object react. A scene change runs through
 * LoadSceneObjects: it clears slots and event tables, finds the entry by name, unpacks it, hands
 * the bytes to ReadObjectsBlock and then has the event pack load its part. Slots written to are
 * noted through MarkChanged, and ClearAll relies on those notes to find what it must reset.
 * HitTest and RequirementsMet share the check for a hidden own character.
 */
#include "world/events/vex_obj_array.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/code_convert.h"
#include "core/errors.h"
#include "core/lzss.h"
#include "core/single_instance.h"
#include "core/xv_log.h"
#include "resources/qe_mrg_file.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/scene_link.h"
#include "world/events/vex_entry_reader.h"
#include "world/events/vex_event_pack.h"

namespace xv {
namespace {

constexpr std::int32_t kTileCellPixels = 48;
constexpr std::int32_t kPictureCellPixels = 20;
// Items worn in equipment slot 8 that hide the own character from objects and monsters.
constexpr std::uint16_t kHidingItemA = 23045;
constexpr std::uint16_t kHidingItemB = 23046;
constexpr int kHidingSlot = 8;
// Anything above this is no scene entry of the game's; it is refused before allocating.
constexpr std::int32_t kMaxUnpackedEntry = 16 * 1024 * 1024;
constexpr std::size_t kObjectHeaderBytes = 30;
constexpr std::size_t kObjectNameRoom = 19;

// The equipment array is indexed from zero, so slot 8 is element 7. Without a role the items are
// skipped but the movement-art port is still asked; an unset port counts as not hidden.
bool OwnCharacterHidden() {
  if (const Tqe_Role* role = Role()) {
    const std::uint16_t worn = role->Equipment[kHidingSlot - 1].ItemId;
    if (worn == kHidingItemA || worn == kHidingItemB) return true;
  }
  const auto& art = EventPackPortSet().ownMovementArt;
  return art && art();
}

// Integer division picks whole blocks of a thousand: 21000 to 22999 pass.
bool HomeMap(std::uint16_t map) { return map / 1000 == 21 || map / 1000 == 22; }
// Multiples of 100 are excluded: 23101 passes, 23100 does not.
bool SingleHouse(std::int32_t target) { return target >= 23000 && target <= 24999 && target % 100 != 0; }

std::uint16_t OwnMap() { return TheSceneLink().MapId(); }

}  // namespace

// Works on pixel offsets from the object's cell. With 48-pixel cells, a trigger zone at CellX 10
// with Width 96 covers x 480 to 575, while a centred object of Width 48 there covers 457 to 503,
// since an offset of exactly half the width is already outside. A centred object with a Width or
// Height below 2 can't be hit.
bool HitTest(const TVex_Object& object, std::int32_t x, std::int32_t y, bool pictureScene) {
  if (object.CellX == -1) return false;
  const std::int64_t c = pictureScene ? kPictureCellPixels : kTileCellPixels;
  // Widened to 64 bits before multiplying: cell 50,000,000 times 48 would overflow 32 bits.
  const std::int64_t dx = x - static_cast<std::int64_t>(object.CellX) * c;
  const std::int64_t dy = y - static_cast<std::int64_t>(object.CellY) * c;
  if (object.ObjType == kTriggerZone) {
    const bool hit = dx >= 0 && dx < object.Width && dy >= 0 && dy < object.Height;
    // Only a hit zone with events, in a picture scene on a home map, goes on to the portal check,
    // and its first event alone gives the target.
    if (!hit || !pictureScene || !HomeMap(OwnMap()) || object.EventIds.empty()) return hit;
    const TVex_EventPack* pack = EventPack();
    const std::int32_t target = pack ? pack->SceneTarget(object.EventIds.front()) : 0;
    const EventPackPorts& ports = EventPackPortSet();
    // The port is told the target even when the house test below then turns the hit down, so
    // calling HitTest has a side effect.
    if (ports.setHoveredPortal) ports.setHoveredPortal(target);
    if (SingleHouse(target)) return ports.hasHouseMap && ports.hasHouseMap(target);
    return true;
  }
  if (OwnCharacterHidden()) return false;
  return std::llabs(dx) < object.Width / 2 && std::llabs(dy) < object.Height / 2;
}

// Own ids 90 to 400 are refused outright. With no role the id is 0, which passes that range, and
// the outcome then rests on the object: a requirement kind of 0 asks for nothing, any other needs
// a role to compare with. Both requirements must hold.
bool RequirementsMet(const TVex_Object& object) {
  const Tqe_Role* role = Role();
  const std::uint32_t id = role ? role->OwnId : 0;
  if (id >= 90 && id <= 400) return false;
  if (OwnCharacterHidden()) return false;
  if (object.ReqKindA != 0 && !(role && role->CompareAttribute(object.ReqKindA, object.ReqOpA, object.ReqValueA)))
    return false;
  if (object.ReqKindB != 0 && !(role && role->CompareAttribute(object.ReqKindB, object.ReqOpB, object.ReqValueB)))
    return false;
  return true;
}

std::optional<UnpackedEntry> UnpackSceneEntry(std::string_view entry) {
  const std::int32_t size = LzssHeaderSize(entry);
  if (size <= 0 || size > kMaxUnpackedEntry) return std::nullopt;
  UnpackedEntry out;
  out.Data.resize(static_cast<std::size_t>(size));
  const LzssResult r =
      LzssDecode(entry, std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(out.Data.data()), out.Data.size()));
  if (r.Refused) return std::nullopt;
  // Short output keeps its zero tail and long output is cut: the records are read from the
  // announced size either way.
  out.Complete = !r.Overlong && r.Count == size;
  return out;
}

TVex_objArray::TVex_objArray() : items_(kMaxSceneObjects), changed_(kMaxSceneObjects, 0) {
  // Made as a reset slot is but for its index (a reset per slot would make each object twice).
  for (std::int32_t i = 0; i < kMaxSceneObjects; ++i) items_[static_cast<std::size_t>(i)].Index = i;
  objects3_ = OpenUsableArchive("pic\\NpcMrg3.mrg", "scene objects");
  objects2_ = OpenUsableArchive("pic\\NpcMrg2.mrg", "scene objects");
  // The pack receives this object while it is still being constructed, so it is made last, once
  // the slots and archives exist.
  pack_ = std::make_unique<TVex_EventPack>(*this);
}

TVex_objArray::~TVex_objArray() = default;

// Count, the changed mark and slotBound_ stay as they are; the mark only means that ClearAll will
// reset the slot once more.
void TVex_objArray::ClearSlot(std::int32_t slot) {
  if (slot < 0 || slot >= kMaxSceneObjects) return;
  items_[static_cast<std::size_t>(slot)].Reset(slot);
}

// A write to items_ that bypassed MarkChanged would not be reset here and would survive into the
// next scene.
void TVex_objArray::ClearAll() {
  for (const std::int32_t slot : changedSlots_) {
    items_[static_cast<std::size_t>(slot)].Reset(slot);
    changed_[static_cast<std::size_t>(slot)] = 0;
  }
  changedSlots_.clear();
  slotBound_ = 0;
  Count = 0;
}

// Nothing is reserved: until the caller gives the slot a Figure other than -1, a second call
// returns the same one.
std::int32_t TVex_objArray::FreeSlot() const {
  for (std::int32_t i = 0; i < kMaxSceneObjects; ++i)
    if (!items_[static_cast<std::size_t>(i)].InUse()) return i;
  return -1;
}

bool TVex_objArray::ReadObjectsBlock(std::string_view block) {
  ClearAll();
  // A slot outside the table is read past and not placed.
  TVex_Object outside;
  try {
    SceneEntryReader in(block);
    const std::string_view header = in.Raw(kObjectHeaderBytes);
    // The first byte gives the name length, capped at the 29 bytes that follow it, so a value of
    // 200 still stays inside the header.
    const std::size_t nameLength = std::min<std::size_t>(static_cast<std::uint8_t>(header[0]), kObjectHeaderBytes - 1);
    const std::string_view name = header.substr(1, nameLength);
    // A name under three bytes gives an empty tail and so counts as a picture scene.
    const std::string_view tail = name.size() >= 3 ? name.substr(name.size() - 3) : std::string_view{};
    pack_->PictureScene = !(tail == "Map" || tail == "map");

    const std::int32_t count = in.Declared(kMaxSceneObjects);
    for (std::int32_t k = 0; k < count; ++k) {
      const std::uint16_t slot = in.U16();
      const bool placed = slot < kMaxSceneObjects;
      if (!placed) LogError("TVex_objArray.LoadSceneObjects: slot " + std::to_string(slot) + " is outside the table");
      // Read into the slot itself, so that a record cut short keeps the fields it holds.
      TVex_Object& o = placed ? items_[slot] : outside;
      // A slot listed twice ends up with the later record alone, because the reset drops the
      // earlier one's fields and events.
      o.Reset(placed ? slot : 0);
      if (placed) {
        MarkChanged(slot);
        ++Count;
      }
      o.CellX = in.I32();
      o.CellY = in.I32();
      o.FigureDir = in.U8();
      // An unsigned 16-bit figure can't become -1, so from here on the slot counts as in use.
      o.Figure = in.U16();
      o.Name = in.ShortString(kObjectNameRoom);
      o.SpareWord = in.U16();
      o.ObjType = in.U8();
      o.Width = in.I32();
      o.Height = in.I32();
      o.MoveKind = in.U8();
      o.PatrolX = in.I32();
      o.PatrolY = in.I32();
      o.EncounterRate = in.U8();
      o.SpareInt = in.I32();
      o.LooksA = in.Array<5>();
      o.LooksB = in.Array<5>();
      o.Flag = in.U8() == 1;
      const std::int32_t events = in.Declared(kMaxEvents);
      for (std::int32_t e = 0; e < events; ++e) o.EventIds.push_back(in.I32());
      // Only these records carry the 12 extra bytes; reading them for another type would shift
      // every record after it.
      if (o.ObjType == kRoamingMonster) {
        o.ReqKindA = in.U8();
        o.ReqOpA = in.U8();
        o.ReqValueA = in.I32();
        o.ReqKindB = in.U8();
        o.ReqOpB = in.U8();
        o.ReqValueB = in.I32();
      }
    }
    return true;
  } catch (const RangeError& e) {
    // An entry cut short keeps every object read, the last one as far as its data went.
    LogError(std::string("TVex_objArray.LoadSceneObjects: ") + e.what() + ", " + std::to_string(Count) + " objects kept");
    return false;
  }
}

void TVex_objArray::LoadSceneObjects(std::int32_t sceneNumber) {
  ClearAll();
  pack_->ClearTables();
  pack_->BuildFigureTables();
  const std::string name = SceneEntryName(sceneNumber);
  Tqe_MrgFile* archive = nullptr;
  std::int32_t entry = -1;
  // NpcMrg3 is asked first, so an entry present in both archives comes from there.
  for (Tqe_MrgFile* candidate : {objects3_.get(), objects2_.get()}) {
    if (!candidate) continue;
    entry = candidate->MrgIndexOf(name);
    if (entry >= 0) {
      archive = candidate;
      break;
    }
  }
  if (!archive) return;  // the scene has no objects and no events
  const std::optional<UnpackedEntry> unpacked = UnpackSceneEntry(archive->MrgReadEntry(entry));
  // An incomplete entry is reported here yet still read below, so its objects are kept; only a
  // refused one yields none.
  if (!unpacked || !unpacked->Complete) {
    LogError("TVex_objArray.LoadSceneObjects: NpC express error, entry " + name);
    ShowDisplayMessage("NpC express error");
  }
  // The events entry stands on its own: damaged objects do not take the scene's events along.
  if (unpacked) ReadObjectsBlock(unpacked->Data);
  pack_->LoadSceneEvents(name);
}

TVex_objArray* SceneObjects() { return GlobalInstance<TVex_objArray>::Get(); }
TVex_objArray& CreateSceneObjects() { return GlobalInstance<TVex_objArray>::Create(); }
void DestroySceneObjects() { GlobalInstance<TVex_objArray>::Destroy(); }

}  // namespace xv
