/*
 * Loads the scripted events of a scene and answers questions about the objects placed in it.
 * LoadSceneEvents takes the entry from the first archive that holds it, unpacks it, and
 * ReadEventsBlock fills the event, condition and effect slots in that order. Then
 * BuildFigureTables derives the NPC and monster entries from the scene objects, which must
 * therefore already be in place. The tables are sized once and their slots reused, so the three
 * counts say which slots hold data and which ones ClearTables has to reset. Event texts come from
 * two tables read in the constructor, and the remaining methods keep the state of a request that
 * waits for the server's reply.
 */
#include "world/events/vex_event_pack.h"

#include <algorithm>
#include <random>
#include <string>
#include <utility>

#include <zlib.h>

#include "client/qe_stage.h"
#include "core/code_convert.h"
#include "core/errors.h"
#include "core/event_text_key.h"
#include "core/xv_log.h"
#include "resources/qe_mrg_file.h"
#include "world/characters/scene_link.h"
#include "world/events/vex_check.h"
#include "world/events/vex_entry_reader.h"
#include "world/events/vex_obj_array.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/tilemap/vex_draw.h"

namespace xv {
namespace {

// Anything above this is no text table of the game's; it is refused before allocating.
constexpr std::int32_t kMaxTextBlock = 64 * 1024 * 1024;
// An index record is a 4-byte id, a 2-byte length and a 4-byte offset: 4 + 2 + 4 = 10.
constexpr std::size_t kTextIndexRecord = 10;
constexpr std::size_t kEventSkippedBytes = 20;
constexpr std::uint8_t kEndOfLists = 255;
// The largest signed 32-bit value, for lists that have no limit of their own; a false count then
// ends when the reader runs out of data.
constexpr std::int32_t kAnyCount = 0x7FFFFFFF;
constexpr std::size_t kWarEnemyBytes = 26;
// Id 2, name 21 (a length byte and 20 characters), then two single bytes make 25, which leaves 26
// - 25 = 1 byte to skip per enemy.
constexpr std::size_t kWarEnemyFieldBytes = 2 + 21 + 1 + 1;
constexpr std::size_t kWarEnemyNameRoom = 20;
constexpr std::int32_t kPictureCell = 20;
constexpr std::int32_t kShipMapFirst = 9800;
constexpr std::int32_t kShipMapLast = 9899;

// A bare pointer that owns nothing and is null until a link is set.
EventSceneLink*& SceneLinkSlot() {
  static EventSceneLink* link = nullptr;
  return link;
}

bool InRange(std::uint8_t v, std::uint8_t lo, std::uint8_t hi) { return v >= lo && v <= hi; }

// The lists fill their record in place, so that an entry cut short keeps what it holds.
void ReadIntList(SceneEntryReader& in, std::vector<std::int32_t>& out) {
  // The count comes from the data, so no memory is reserved for it; the list grows only by
  // elements really read.
  const std::int32_t n = in.Declared(kAnyCount);
  for (std::int32_t i = 0; i < n; ++i) out.push_back(in.I32());
}

void ReadCodeValues(SceneEntryReader& in, std::vector<CodeValue>& out) {
  const std::int32_t n = in.Declared(kAnyCount);
  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint16_t code = in.U16();
    out.push_back({code, in.I32()});
  }
}

void ReadCodeValueExtras(SceneEntryReader& in, std::vector<CodeValueExtra>& out) {
  const std::int32_t n = in.Declared(kAnyCount);
  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint16_t code = in.U16();
    const std::int32_t value = in.I32();
    out.push_back({code, value, in.I32()});
  }
}

// Tagged lists until tag 255: tag 0 into the first list, 1 into the three-field list, 2 into
// the last; other tags carry nothing.
void ReadTaggedLists(SceneEntryReader& in, std::vector<CodeValue>& tag0, std::vector<CodeValueExtra>& tag1,
                     std::vector<CodeValue>& tag2) {
  // Only the end tag or the reader's error leaves this loop. A tag may come more than once, and
  // its elements are then appended to the same list.
  for (;;) {
    const std::uint8_t tag = in.U8();
    if (tag == kEndOfLists) return;
    if (tag == 0) ReadCodeValues(in, tag0);
    if (tag == 1) ReadCodeValueExtras(in, tag1);
    if (tag == 2) ReadCodeValues(in, tag2);
  }
}

void ReadWarRecords(SceneEntryReader& in, std::vector<TVex_WarRecord>& out) {
  const std::int32_t n = in.Declared(kAnyCount);
  for (std::int32_t i = 0; i < n; ++i) {
    TVex_WarRecord r;
    r.Kind = in.U8();
    r.Value = in.I16();
    r.Value2 = in.I32();
    r.Value3 = in.I32();
    r.Value4 = in.I32();
    out.push_back(r);
  }
}

void ReadWar(SceneEntryReader& in, TVex_War& war) {
  war.Param = in.I32();
  war.WinEvent = in.I32();
  war.LoseEvent = in.I32();
  war.Mode = in.U8();
  war.Option = in.U8();
  const std::int32_t enemies = in.Declared(kAnyCount);
  for (std::int32_t i = 0; i < enemies; ++i) {
    TVex_WarEnemy e;
    e.Id = in.I16();
    e.Name = in.ShortString(kWarEnemyNameRoom);
    e.Extra = in.U8();
    e.Count = in.U8();
    // Stored before the padding is skipped, so an entry that ends right after the fields still
    // keeps this enemy.
    war.Enemies.push_back(std::move(e));
    // The record's 26th byte follows its fields and holds nothing.
    in.Raw(kWarEnemyBytes - kWarEnemyFieldBytes);
  }
  war.HasExtra = in.U8();
  war.Extra = in.I32();
  ReadWarRecords(in, war.Settings);
  ReadWarRecords(in, war.Rules);
}

// The kind alone decides which fields follow, and no record carries its length. A branch that read
// one field too many or too few would shift every later record of the entry. Kinds without a
// branch, such as 0, 29 or 30, consist of the kind byte only.
void ReadCondition(SceneEntryReader& in, TVex_Condition& c) {
  c.Kind = in.U8();
  const std::uint8_t k = c.Kind;
  if (InRange(k, 1, 4) || InRange(k, 11, 14)) {
    c.Mode = in.U8();
    ReadTaggedLists(in, c.ItemTests, c.SkillTests, c.AttributeTests);
  } else if (k == 5) {
    c.Mode = in.U8();
    // The data holds no count here; the size of the Equip array fixes how many words are read.
    for (std::uint16_t& e : c.Equip) e = in.U16();
  } else if (k == 6) {
    c.ClockLow = in.Array<5>();
    c.ClockHigh = in.Array<5>();
  } else if (k == 7) {
    // The list gives the order in the data, 6 * 4 = 24 bytes; reordering it would swap the
    // arguments.
    for (std::int32_t* a : {&c.ArgA, &c.ArgB, &c.ArgC, &c.ArgD, &c.ArgE, &c.ArgF}) *a = in.I32();
  } else if (k == 8) {
    c.Mode = in.U8();
    ReadCodeValues(in, c.AttributeTests);
  } else if (k == 9) {
    c.Mode = in.U8();
  } else if (k == 10 || k == 20) {
    c.ArgB = in.I32();
  } else if (k == 15) {
    c.ArgB = in.I32();
    c.ArgD = in.I32();
    c.ArgF = in.I32();
  } else if (InRange(k, 16, 19) || k == 21 || k == 27 || k == 28) {
    c.ArgD = in.I32();
    c.ArgF = in.I32();
  } else if (k == 22) {
    // ArgB comes before ArgA in the data of this kind, so these lines must not be sorted by name.
    c.ArgB = in.I32();
    c.ArgA = in.I32();
    c.ArgD = in.I32();
  } else if (InRange(k, 23, 26)) {
    ReadCodeValues(in, c.AttributeTests);
  } else if (k == 31) {
    c.ArgB = in.I32();
    c.ArgC = in.I32();
    c.ArgD = in.I32();
  } else if (k == 32) {
    for (std::int32_t* a : {&c.ArgB, &c.ArgC, &c.ArgD, &c.ArgE, &c.ArgF}) *a = in.I32();
  }
}

// Works like ReadCondition: the kind fixes the fields that follow, and a kind without a case takes
// no more than its own byte. Fields the kind does not carry keep the values of the slot's last
// reset.
void ReadEffect(SceneEntryReader& in, TVex_Effect& e) {
  e.Kind = in.U8();
  switch (e.Kind) {
    case 1:
    case 21:
      ReadIntList(in, e.TextList);
      break;
    case 2:
      ReadWar(in, e.War);
      break;
    case 3:
      e.TargetMap = in.I32();
      e.TargetX = in.I32();
      e.TargetY = in.I32();
      e.TargetDir = in.U8();
      break;
    case 4:
    case 5:
      e.ByteA = in.U8();
      e.ByteB = in.U8();
      ReadTaggedLists(in, e.ListA, e.ListB, e.SpeakerList);
      break;
    case 9: {
      e.Param = in.I32();
      const std::int32_t n = in.Declared(kAnyCount);
      for (std::int32_t i = 0; i < n; ++i) {
        // Read into a local first because the text id precedes the second number of the pair.
        const std::int32_t text = in.I32();
        e.ChoiceList.push_back({text, in.I32()});
      }
      break;
    }
    case 10:
    case 14:
    case 18:
    case 19:
    case 20:
    case 22:
    case 23:
      e.Param = in.I32();
      break;
    case 11:
    case 36:
      e.Param2 = in.I32();
      break;
    case 13:
      e.ArgC = in.I32();
      e.ArgD = in.I32();
      // The sense is inverted: a zero byte sets the flag and any other value clears it.
      e.Flag = in.U8() == 0;
      break;
    case 16:
      ReadIntList(in, e.EventList);
      break;
    case 25:
    case 26:
      e.Param = in.I32();
      // Only the two result events are stored for these kinds; they go into the same fields that a
      // full war record of kind 2 fills.
      e.War.WinEvent = in.I32();
      e.War.LoseEvent = in.I32();
      break;
    case 27:
    case 34:
      e.Param = in.I32();
      e.Param2 = in.I32();
      break;
    case 28:
      // The same list that tag 2 fills for kinds 4 and 5, but here without tags or an end mark.
      ReadCodeValues(in, e.SpeakerList);
      break;
    case 29:
    case 30:
    case 31:
    case 35:
      // Param2 comes first here, the reverse of kinds 27 and 34.
      e.Param2 = in.I32();
      e.Param = in.I32();
      break;
    case 32:
      e.Param = in.I32();
      ReadIntList(in, e.EventList);
      break;
    default:
      break;
  }
}

// A missing archive or entry gives nullopt without a log line; only a damaged table or records
// outside the block are reported.
std::optional<EventTextTable> ReadTextEntry(const std::unique_ptr<Tqe_MrgFile>& archive, std::string_view name) {
  if (!archive) return std::nullopt;
  const std::int32_t entry = archive->MrgIndexOf(name);
  if (entry < 0) return std::nullopt;
  std::optional<EventTextTable> table = EventTextTable::Read(archive->MrgReadEntry(entry));
  if (!table) LogError("TVex_EventPack.Create: text table " + std::string(name) + " is damaged");
  else if (const std::size_t outside = table->OutsideCount(); outside > 0)
    LogError("TVex_EventPack.Create: text table " + std::string(name) + " has " + std::to_string(outside) +
             " records outside its block, their ids have no text");
  return table;
}

}  // namespace

// 42 becomes "0042", while 12345 has more than four digits and stays as it is.
std::string SceneEntryName(std::int32_t sceneNumber) {
  std::string name = std::to_string(sceneNumber);
  if (name.size() < 4) name.insert(0, 4 - name.size(), '0');
  return name;
}

std::optional<EventTextTable> EventTextTable::Read(std::string_view entry) {
  try {
    SceneEntryReader in(entry);
    const std::int32_t unpacked = in.I32();
    const std::int32_t packed = in.I32();
    const std::int32_t count = in.Count(kTextIndexRecord, kAnyCount);
    EventTextTable table;
    table.Index.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
      Record r;
      r.Id = in.I32();
      r.Length = in.U16();
      r.Offset = in.I32();
      table.Index.push_back(r);
    }
    // The signs are tested before the cast, since a negative size would turn into a huge size_t.
    // The packed size is held against what is left after the index, so this check has to follow
    // the record loop.
    if (unpacked < 0 || unpacked > kMaxTextBlock || packed < 0 || static_cast<std::size_t>(packed) > in.Remaining())
      return std::nullopt;
    const std::string_view stream = in.Raw(static_cast<std::size_t>(packed));
    table.Block.resize(static_cast<std::size_t>(unpacked));
    // An empty block needs no stream; zlib is not called and whatever the packed bytes hold is
    // ignored.
    if (unpacked > 0) {
      z_stream z{};
      // Adding 16 to MAX_WBITS makes zlib expect a gzip header and trailer instead of its own
      // format.
      if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return std::nullopt;
      // The cast only satisfies zlib's non-const input pointer; inflate does not write to its
      // input.
      z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
      z.avail_in = static_cast<uInt>(stream.size());
      z.next_out = reinterpret_cast<Bytef*>(table.Block.data());
      z.avail_out = static_cast<uInt>(table.Block.size());
      // The output buffer has exactly the declared size, so one call must finish the stream.
      // Longer data does not reach Z_STREAM_END, and shorter data is caught by comparing the bytes
      // produced.
      const int result = inflate(&z, Z_FINISH);
      const uLong produced = z.total_out;
      inflateEnd(&z);
      if (result != Z_STREAM_END || produced != static_cast<uLong>(unpacked)) return std::nullopt;
    }
    // The sum is made in 64 bits because an offset near 2147483647 plus a length would overflow
    // 32. With a block of 100 bytes, offset 90 and length 10 just fit, while length 11 marks the
    // record as outside.
    for (Record& r : table.Index) r.Outside = r.Offset < 0 || static_cast<std::int64_t>(r.Offset) + r.Length > unpacked;
    return table;
  } catch (const RangeError&) {
    return std::nullopt;
  }
}

std::size_t EventTextTable::OutsideCount() const {
  return static_cast<std::size_t>(std::count_if(Index.begin(), Index.end(), [](const Record& r) { return r.Outside; }));
}

// A linear search, so the first of several records with the same id wins. The pointer refers into
// Index and lasts only as long as the table is left unchanged.
const EventTextTable::Record* EventTextTable::Find(std::int32_t id) const {
  if (id < 0) return nullptr;
  for (const Record& r : Index)
    if (r.Id == id) return &r;
  return nullptr;
}

// The pointer is kept as given, so a link must be replaced or set to null before its object is
// destroyed.
void SetEventSceneLink(EventSceneLink* link) { SceneLinkSlot() = link; }
EventSceneLink* GetEventSceneLink() { return SceneLinkSlot(); }

// One set for the whole program, handed out by reference so that each port can be filled by
// itself. Calling an empty std::function throws, so a port is tested before it is called.
EventPackPorts& EventPackPortSet() {
  static EventPackPorts ports;
  return ports;
}

void ResetEventPackPorts() { EventPackPortSet() = EventPackPorts{}; }

// Every table gets its full size here and is indexed by slot from then on; loading a scene refills
// slots and adds none.
TVex_EventPack::TVex_EventPack(TVex_objArray& objects)
    : Events(kMaxEvents),
      Conditions(kMaxConditions),
      Effects(kMaxEffects),
      NpcTable(kMaxNpcEntries),
      MonsterTable(kMaxMonsterEntries),
      objects_(objects),
      check_(std::make_unique<TVex_Check>()) {
  // A made effect is a reset one but for its slot (a reset per slot would make each twice).
  for (std::int32_t i = 0; i < kMaxEffects; ++i) Effects[static_cast<std::size_t>(i)].TakeSlot(i);
  // The event archives stay open as members because each scene load reads them. The text archives
  // are locals: their tables are copied into memory below and they close when the constructor
  // ends.
  events3_ = OpenUsableArchive("pic\\EvtMrg3.mrg", "scene events");
  events2_ = OpenUsableArchive("pic\\EvtMrg2.mrg", "scene events");
  const std::unique_ptr<Tqe_MrgFile> text2 = OpenUsableArchive("pic\\TextMrg2.mrg", "event texts");
  const std::unique_ptr<Tqe_MrgFile> text = OpenUsableArchive("pic\\TextMrg.mrg", "event texts");
  SetTextTables(ReadTextEntry(text2, "Text2"), ReadTextEntry(text, "Text"));
}

TVex_EventPack::~TVex_EventPack() = default;

void TVex_EventPack::SetTextTables(std::optional<EventTextTable> text2, std::optional<EventTextTable> text) {
  // A missing table replaces the old one with an empty one, so no earlier texts stay behind.
  Text2 = text2 ? std::move(*text2) : EventTextTable{};
  Text = text ? std::move(*text) : EventTextTable{};
}

void TVex_EventPack::EventText(std::int32_t id, Bytes& text) const {
  const EventTextTable* table = &Text2;
  const EventTextTable::Record* r = Text2.Find(id);
  if (!r) {
    table = &Text;
    r = Text.Find(id);
  }
  // Text is searched only when Text2 lacks the id. A Text2 record outside its block still hides
  // the same id in Text, and the caller's text then stays unchanged.
  if (!r || r->Outside) return;
  text = ScrambleEventText(std::string_view(table->Block).substr(static_cast<std::size_t>(r->Offset), r->Length),
                           EventTextKey());
}

// Only slots below the counts are reset, so a count must cover every slot that was touched, even
// one read halfway. An effect's reset is given its slot number again.
void TVex_EventPack::ClearTables() {
  ScratchEffect.Reset(0);
  CurrentCondition.Reset();
  for (std::int32_t i = 0; i < EventCount; ++i) Events[static_cast<std::size_t>(i)].Reset();
  for (std::int32_t i = 0; i < ConditionCount; ++i) Conditions[static_cast<std::size_t>(i)].Reset();
  for (std::int32_t i = 0; i < EffectCount; ++i) Effects[static_cast<std::size_t>(i)].Reset(i);
  EventCount = ConditionCount = EffectCount = 0;
}

bool TVex_EventPack::ReadEventsBlock(std::string_view block) {
  ClearTables();
  try {
    SceneEntryReader in(block);
    const std::int32_t events = in.Declared(kMaxEvents);
    for (std::int32_t i = 0; i < events; ++i) {
      TVex_Event& e = Events[static_cast<std::size_t>(i)];
      // Raised before the slot is filled. If the data ends within the third event, EventCount is
      // already 3, and the next ClearTables resets that half-read slot too.
      EventCount = i + 1;
      in.Raw(kEventSkippedBytes);
      // Only the value 1 enables an event; any other byte leaves it disabled.
      e.Enabled = in.U8() == 1;
      // The indices are stored as read, without a range check, so they have to be checked before
      // use, as EffectAt does for effects.
      ReadIntList(in, e.Conditions);
      ReadIntList(in, e.Effects);
    }
    const std::int32_t conditions = in.Declared(kMaxConditions);
    for (std::int32_t i = 0; i < conditions; ++i) {
      ConditionCount = i + 1;
      ReadCondition(in, Conditions[static_cast<std::size_t>(i)]);
    }
    const std::int32_t effects = in.Declared(kMaxEffects);
    for (std::int32_t i = 0; i < effects; ++i) {
      EffectCount = i + 1;
      ReadEffect(in, Effects[static_cast<std::size_t>(i)]);
    }
    return true;
  } catch (const RangeError& e) {
    // An entry cut short keeps every record read, the last one as far as its data went.
    LogError(std::string("TVex_EventPack.LoadSceneEvents: ") + e.what() + ", " + std::to_string(EventCount) + " events, " +
             std::to_string(ConditionCount) + " conditions and " + std::to_string(EffectCount) + " effects kept");
    return false;
  }
}

// The first archive that has the name decides: even a damaged entry there ends the search, and the
// second archive is not tried in its place.
void TVex_EventPack::LoadSceneEvents(const std::string& entryName) {
  for (Tqe_MrgFile* archive : {events3_.get(), events2_.get()}) {
    if (!archive) continue;
    const std::int32_t entry = archive->MrgIndexOf(entryName);
    if (entry < 0) continue;
    const std::optional<UnpackedEntry> unpacked = UnpackSceneEntry(archive->MrgReadEntry(entry));
    // An incomplete entry is reported, yet the part that was unpacked is still read below.
    if (!unpacked || !unpacked->Complete) {
      LogError("TVex_EventPack.LoadSceneEvents: Evt express error, entry " + entryName);
      ShowDisplayMessage("Evt express error");
    }
    if (unpacked) ReadEventsBlock(unpacked->Data);
    break;
  }
  // Depends on the scene objects alone, so it runs whether or not an entry was found.
  BuildFigureTables();
}

// The bound is the table size and not EffectCount, so an index past the loaded effects yields an
// unused slot and not null.
const TVex_Effect* TVex_EventPack::EffectAt(std::int32_t index) const {
  if (index < 0 || index >= kMaxEffects) return nullptr;
  return &Effects[static_cast<std::size_t>(index)];
}

// 0 stands for "no target" and also covers a bad index, an event without effects and a first
// effect of another kind. Later effects are not looked at.
std::int32_t TVex_EventPack::SceneTarget(std::int32_t eventIndex) const {
  if (eventIndex < 0 || eventIndex >= kMaxEvents) return 0;
  const TVex_Event& event = Events[static_cast<std::size_t>(eventIndex)];
  if (event.Effects.empty()) return 0;
  const TVex_Effect* first = EffectAt(event.Effects.front());
  return first && first->Kind == 3 ? first->TargetMap : 0;
}

void TVex_EventPack::WriteFigureEntry(TVex_FigureEntry& entry, const TVex_Object& o, bool npc) const {
  // Wiped first, so that an entry used before keeps nothing; for a monster the movement and shout
  // fields stay at their defaults.
  entry = TVex_FigureEntry{};
  entry.Slot = static_cast<std::uint16_t>(o.Index);
  entry.Figure = static_cast<std::uint16_t>(o.Figure);
  entry.Name = o.Name;
  entry.CellX = o.CellX;
  entry.CellY = o.CellY;
  entry.FigureDir = o.FigureDir;
  entry.Flag = o.Flag ? 1 : 0;
  entry.LooksA = o.LooksA;
  entry.LooksB = o.LooksB;
  if (!npc) return;
  entry.MoveKind = o.MoveKind;
  entry.PatrolX = o.PatrolX;
  entry.PatrolY = o.PatrolY;
  entry.ShoutTextId = o.SpareInt;
  // An NPC with no cell, marked by -1, is listed but gets neither movement nor flag.
  if (o.CellX == -1) {
    entry.MoveKind = 0;
    entry.Flag = 0;
  }
}

void TVex_EventPack::BuildFigureTables() {
  // The whole table is wiped, not just the counted part, because AddServerObject writes entries by
  // slot number without raising NpcCount. MonsterTable is only recounted, so its entries from
  // MonsterCount on may be old.
  for (TVex_FigureEntry& e : NpcTable) e = TVex_FigureEntry{};
  NpcCount = 0;
  MonsterCount = 0;
  for (std::int32_t slot = 0; slot < kMaxSceneObjects; ++slot)
    if (!AddFigureEntry(slot)) break;
}

// Returns false only when a table has just received its last entry, which ends the scan for both
// tables. Unused slots and objects of other types are passed over with true.
bool TVex_EventPack::AddFigureEntry(std::int32_t slot) {
  const TVex_Object& o = std::as_const(objects_).At(slot);
  if (!o.InUse()) return true;
  if (o.ObjType == kObjectNpc) {
    WriteFigureEntry(NpcTable[static_cast<std::size_t>(NpcCount)], o, true);
    // The last entry, 800, is written but the count stays at 800, so a further call could
    // overwrite that entry but never write past the table.
    if (NpcCount == kMaxNpcEntries - 1) return false;
    ++NpcCount;
  } else if (o.ObjType == kRoamingMonster) {
    WriteFigureEntry(MonsterTable[static_cast<std::size_t>(MonsterCount)], o, false);
    if (MonsterCount == kMaxMonsterEntries - 1) return false;
    ++MonsterCount;
  }
  return true;
}

// Tests two points: the mouse point against trigger zones, and only over free ground, and the own
// position against every object in use, whatever the ground. Without a map the ground counts as
// not free.
std::int32_t TVex_EventPack::ProbeObjects(std::int32_t ox, std::int32_t oy, std::int32_t mx, std::int32_t my,
                                          std::vector<std::int32_t>& objectsUnderOwn) const {
  std::int32_t result = -1;
  bool free = false;
  if (PictureScene) {
    const TLF_SceneHandle* scene = SceneMap();
    // Pixels become cells by dividing by 20, and the row is passed first: the point (45, 30) asks
    // for row 1, column 2. The signs are tested beforehand because -5 / 20 is 0 and would pass for
    // the first cell.
    free = scene && mx >= 0 && my >= 0 && !scene->IsBlockedCell(my / kPictureCell, mx / kPictureCell);
  } else if (const TVex_Draw* tiles = TileMap()) {
    const std::int32_t map = TheSceneLink().MapId();
    const auto& onBoard = EventPackPortSet().onBoardShip;
    const bool shipDeck = map >= kShipMapFirst && map <= kShipMapLast && onBoard && onBoard();
    // On a ship's deck any cell that is not sea is free, even a blocked one; otherwise the
    // ordinary blocking test decides. The sea test takes pixels, the blocking test takes cells.
    free = (shipDeck && !tiles->IsSeaCell(mx, my)) ||
           (mx >= 0 && my >= 0 &&
            !tiles->IsBlocked16(mx / TVex_Draw::kSubCellPixels, my / TVex_Draw::kSubCellPixels));
  }
  // The mouse's pass comes whole before the own character's: on a home map each hit names the
  // hovered portal, and the last one named stands.
  objectsUnderOwn.clear();
  const std::int32_t bound = objects_.SlotBound();
  if (free)
    for (std::int32_t slot = 0; slot < bound; ++slot) {
      const TVex_Object& o = std::as_const(objects_).At(slot);
      if (o.InUse() && o.ObjType == kTriggerZone && HitTest(o, mx, my, PictureScene)) result = 1;
    }
  for (std::int32_t slot = 0; slot < bound; ++slot) {
    const TVex_Object& o = std::as_const(objects_).At(slot);
    if (o.InUse() && HitTest(o, ox, oy, PictureScene)) objectsUnderOwn.push_back(slot);
  }
  return result;
}

bool TVex_EventPack::SlotRequirementsMet(std::int32_t slot) const {
  if (slot < 0 || slot >= kMaxSceneObjects) return false;
  return RequirementsMet(std::as_const(objects_).At(slot));
}

void TVex_EventPack::HandleServerObject(std::uint8_t subCode, std::string_view body) {
  constexpr std::uint8_t kAddNpc = 41;
  constexpr std::size_t kNameRoom = 20;
  if (subCode != kAddNpc) return;
  SceneEntryReader in(body);
  // The body is read into a local object, so a short one raises its error before ServerObject or
  // the scene has changed.
  TVex_Object o;
  in.U8();
  in.U16();
  o.Figure = in.U16();
  o.CellX = in.U16();
  o.CellY = in.U16();
  o.FigureDir = in.U8();
  in.U16();  // the slot the server suggests; the first free one is taken
  const std::uint8_t nameLength = in.U8();
  // All the bytes of the name are consumed, but at most 20 are kept. A length of 25 thus drops 5
  // characters and the event count after it is still read from the right place.
  o.Name = Bytes(in.Raw(nameLength).substr(0, kNameRoom));
  const std::uint8_t events = in.U8();
  for (std::uint8_t i = 0; i < events; ++i) o.EventIds.push_back(in.U16());
  o.ObjType = kObjectNpc;
  ServerObject = std::move(o);
  AddServerObject();
}

void TVex_EventPack::AddServerObject() {
  const std::int32_t slot = objects_.FreeSlot();
  if (slot < 0 || objects_.Count + 1 > kMaxSceneObjects) return;
  // The NPC entry is numbered by the slot; the table has no room beyond its last entry.
  if (slot >= kMaxNpcEntries) {
    LogError("TVex_EventPack.AddServerObject: no NPC entry for slot " + std::to_string(slot));
    return;
  }
  TVex_Object& target = objects_.At(slot);
  target = ServerObject;
  // Set after the copy, which would otherwise overwrite it with the index held by ServerObject.
  target.Index = slot;
  ++objects_.Count;
  WriteFigureEntry(NpcTable[static_cast<std::size_t>(slot)], target, true);
  // Called last, because the receiver gets only the number and needs the figure entry and the
  // object to be in place.
  if (const auto& added = EventPackPortSet().npcAdded) added(slot);
}

void TVex_EventPack::SetGrantedEffects(std::int32_t count, std::string_view words) {
  // Checked before the old list is cleared, so a refused call leaves the pending effects as they
  // were. Bytes beyond the count are ignored.
  if (count < 0 || words.size() < static_cast<std::size_t>(count) * 2)
    throw RangeError("TVex_EventPack.SetGrantedEffects: fewer words than the count");
  PendingEffects.clear();
  for (std::int32_t i = 0; i < count; ++i) {
    // Plain char may be signed, so both bytes pass through uint8_t: 0x34 0x12 gives 0x1234, and a
    // byte such as 0x90 does not turn negative.
    const auto lo = static_cast<std::uint8_t>(words[static_cast<std::size_t>(2 * i)]);
    const auto hi = static_cast<std::uint8_t>(words[static_cast<std::size_t>(2 * i + 1)]);
    PendingEffects.push_back(lo | (hi << 8));
  }
}

// Drops the result and the wait but leaves ReplyPending alone; that flag ends through ExpireReply
// or ForgetRequest.
void TVex_EventPack::ClearWaitResult() {
  FWaitResult = false;
  PendingEffects.clear();
  Waiting = false;
}

void TVex_EventPack::SetActor(const EventActor* actor) {
  // A null actor keeps the one set before.
  if (actor) Actor = *actor;
}

void TVex_EventPack::ExpireReply(std::uint32_t now) {
  // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFF00 to 0x00000100
  // gives 512 ms. At exactly 3000 ms the reply lapses.
  if (!ReplyPending || now - ReplyTick < kReplyWaitMs) return;
  // A reply that never comes would otherwise stop every object from firing for good.
  ReplyPending = false;
  Waiting = false;
}

void TVex_EventPack::ForgetRequest() {
  ReplyPending = false;
  Waiting = false;
}

std::uint32_t TVex_EventPack::Random(std::uint32_t n) {
  // Zero would divide by zero below, and n - 1 would wrap to the largest value.
  if (n == 0) return 0;
  // The remainder keeps the result within 0..n-1 even if the set source returns more.
  if (random_) return random_(n) % n;
  // Seeded once, at the first draw without a set source, and shared by all packs.
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(engine);
}

void TVex_EventPack::Log(const std::string& text) const {
  if (!touchLogQuiet_) LogInfo(text + "! account=" + Account());
}

std::string TVex_EventPack::Account() const {
  const Tqe_StageCtrl* stage = StageCtrl();
  return stage ? stage->Account : std::string();
}

TVex_EventPack* EventPack() {
  TVex_objArray* objects = SceneObjects();
  return objects ? &objects->Pack() : nullptr;
}

}  // namespace xv
