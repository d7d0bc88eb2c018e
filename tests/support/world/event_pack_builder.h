// Scene event packs for tests, benchmarks and the sample data: the objects entry and the events
// entry of one scene built together (so that the objects' event indices and the events'
// condition and effect indices agree), packed with LZSS behind the size header; and the event
// text tables, scrambled with our key and gzip-packed. Header-only, so the tools can use it too.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <zlib.h>

#include "core/byte_string.h"
#include "core/event_text_key.h"
#include "support/core/lzss_writer.h"
#include "world/events/vex_event_records.h"

namespace xv::test {

// Appends fields to a byte string with no padding or alignment between them. Each call returns the
// writer, so a chain of calls reads as the layout of a record, and changing the order of a chain
// changes the format.
class EventEntryWriter {
 public:
  EventEntryWriter& U8(std::uint32_t v) {
    out_ += static_cast<char>(v & 0xFF);
    return *this;
  }
  // Low byte first, whatever the host's byte order: 0x1234 becomes 34 12. Bits above the sixteenth
  // are dropped.
  EventEntryWriter& U16(std::uint32_t v) { return U8(v).U8(v >> 8); }
  EventEntryWriter& I32(std::int32_t v) {
    // Going through unsigned keeps the shift a plain bit move for negative values: -2 is written
    // as FE FF FF FF.
    const auto u = static_cast<std::uint32_t>(v);
    return U16(u & 0xFFFF).U16(u >> 16);
  }
  EventEntryWriter& Raw(std::string_view bytes) {
    out_.append(bytes);
    return *this;
  }
  // A length byte and a field of `room` bytes.
  EventEntryWriter& ShortString(std::string_view text, std::size_t room) {
    // The field keeps its full width however short the text is: "Gate" with a room of 19 gives the
    // byte 4, the four letters and 15 zeros, 20 bytes in all.
    U8(static_cast<std::uint32_t>(text.size()));
    std::string field(text.substr(0, room));
    field.resize(room, '\0');
    return Raw(field);
  }
  EventEntryWriter& IntList(const std::vector<std::int32_t>& list) {
    I32(static_cast<std::int32_t>(list.size()));
    for (const std::int32_t v : list) I32(v);
    return *this;
  }
  // A 32-bit count, then 6 bytes per record; an empty list is just the four zero bytes of the
  // count.
  EventEntryWriter& CodeValues(const std::vector<CodeValue>& list) {
    I32(static_cast<std::int32_t>(list.size()));
    for (const CodeValue& r : list) U16(r.Code).I32(r.Value);
    return *this;
  }
  EventEntryWriter& CodeValueExtras(const std::vector<CodeValueExtra>& list) {
    I32(static_cast<std::int32_t>(list.size()));
    for (const CodeValueExtra& r : list) U16(r.Code).I32(r.Value).I32(r.Extra);
    return *this;
  }
  // The three tagged lists that are not empty, then the end tag.
  EventEntryWriter& TaggedLists(const std::vector<CodeValue>& tag0, const std::vector<CodeValueExtra>& tag1,
                                const std::vector<CodeValue>& tag2) {
    // The end tag is written even when all three lists are empty, so the shortest result is the
    // single byte 255. One record in tag0 alone gives 12 bytes: the tag, a count of 4 bytes, the
    // record's 6 and the end tag.
    if (!tag0.empty()) U8(0).CodeValues(tag0);
    if (!tag1.empty()) U8(1).CodeValueExtras(tag1);
    if (!tag2.empty()) U8(2).CodeValues(tag2);
    return U8(255);
  }
  const Bytes& Data() const { return out_; }

 private:
  Bytes out_;
};

// A placed object with the slot it goes into.
struct ObjectSpec {
  TVex_Object object;
  std::uint16_t slot = 0;
};

// Collects conditions, effects, events and objects in the order they are added, then writes them
// as two blocks. They refer to each other by zero-based position, and nothing is removed or
// reordered, so an index stays valid once it is handed out. Indices are stored as given, without a
// check that they exist.
class EventPackBuilder {
 public:
  // The header name decides the cell size: one ending in "Map" or "map" is a tile map.
  explicit EventPackBuilder(std::string headerName = "SampleMap") : headerName_(std::move(headerName)) {}

  std::int32_t AddCondition(const TVex_Condition& c) {
    conditions_.push_back(c);
    return static_cast<std::int32_t>(conditions_.size()) - 1;
  }
  // The index the next effect gets.
  std::int32_t NextEffect() const { return static_cast<std::int32_t>(effects_.size()); }
  std::int32_t AddEffect(const TVex_Effect& e) {
    effects_.push_back(e);
    return static_cast<std::int32_t>(effects_.size()) - 1;
  }
  // The index the next event gets.
  std::int32_t NextEvent() const { return static_cast<std::int32_t>(events_.size()); }
  // The lists hold indices from AddCondition and AddEffect. An effect that must name an event not
  // yet added, such as a war's WinEvent, can take its number from NextEvent first, provided that
  // event is the next one added.
  std::int32_t AddEvent(const std::vector<std::int32_t>& conditions, const std::vector<std::int32_t>& effects,
                        bool enabled = true) {
    TVex_Event e;
    e.Enabled = enabled;
    e.Conditions = conditions;
    e.Effects = effects;
    events_.push_back(std::move(e));
    return static_cast<std::int32_t>(events_.size()) - 1;
  }
  void AddObject(std::uint16_t slot, const TVex_Object& o) { objects_.push_back({o, slot}); }

  // The header name takes 30 bytes, then come the object count and the objects in the order they
  // were added. The slot is written as a field and does not affect that order.
  Bytes ObjectsBlock() const {
    EventEntryWriter w;
    w.ShortString(headerName_, 29);
    w.I32(static_cast<std::int32_t>(objects_.size()));
    for (const ObjectSpec& spec : objects_) {
      const TVex_Object& o = spec.object;
      w.U16(spec.slot).I32(o.CellX).I32(o.CellY).U8(o.FigureDir).U16(static_cast<std::uint32_t>(o.Figure));
      w.ShortString(o.Name, 19).U16(o.SpareWord).U8(o.ObjType).I32(o.Width).I32(o.Height).U8(o.MoveKind);
      w.I32(o.PatrolX).I32(o.PatrolY).U8(o.EncounterRate).I32(o.SpareInt);
      for (const std::uint8_t b : o.LooksA) w.U8(b);
      for (const std::uint8_t b : o.LooksB) w.U8(b);
      w.U8(o.Flag ? 1 : 0).IntList(o.EventIds);
      // Only roaming monsters carry these 12 bytes of requirements, so the length of a record
      // depends on its ObjType as well as on its event list.
      if (o.ObjType == kRoamingMonster)
        w.U8(o.ReqKindA).U8(o.ReqOpA).I32(o.ReqValueA).U8(o.ReqKindB).U8(o.ReqOpB).I32(o.ReqValueB);
    }
    return w.Data();
  }

  // Three counted sections in a fixed order: events, conditions, effects. A builder with none of
  // them gives 12 zero bytes.
  Bytes EventsBlock() const {
    EventEntryWriter w;
    w.I32(static_cast<std::int32_t>(events_.size()));
    // Each event starts with 20 zero bytes. With one condition and two effects it takes 41 bytes:
    // 20, the enabled byte, a list of 8 and a list of 12.
    for (const TVex_Event& e : events_)
      w.Raw(std::string(20, '\0')).U8(e.Enabled ? 1 : 0).IntList(e.Conditions).IntList(e.Effects);
    w.I32(static_cast<std::int32_t>(conditions_.size()));
    for (const TVex_Condition& c : conditions_) WriteCondition(w, c);
    w.I32(static_cast<std::int32_t>(effects_.size()));
    for (const TVex_Effect& e : effects_) WriteEffect(w, e);
    return w.Data();
  }

  Bytes ObjectsEntry() const { return LzssEncodeWithHeader(ObjectsBlock()); }
  Bytes EventsEntry() const { return LzssEncodeWithHeader(EventsBlock()); }

  // The kind byte alone decides which fields follow, and no record length is written, so a reader
  // must know the same layout for each kind. Kinds without a branch here, such as 0, 29 and 30,
  // are the kind byte and nothing more.
  static void WriteCondition(EventEntryWriter& w, const TVex_Condition& c) {
    const std::uint8_t k = c.Kind;
    w.U8(k);
    if ((k >= 1 && k <= 4) || (k >= 11 && k <= 14)) {
      w.U8(c.Mode).TaggedLists(c.ItemTests, c.SkillTests, c.AttributeTests);
    } else if (k == 5) {
      w.U8(c.Mode);
      for (const std::uint16_t e : c.Equip) w.U16(e);
    } else if (k == 6) {
      for (const std::uint8_t b : c.ClockLow) w.U8(b);
      for (const std::uint8_t b : c.ClockHigh) w.U8(b);
    } else if (k == 7) {
      w.I32(c.ArgA).I32(c.ArgB).I32(c.ArgC).I32(c.ArgD).I32(c.ArgE).I32(c.ArgF);
    } else if (k == 8) {
      w.U8(c.Mode).CodeValues(c.AttributeTests);
    } else if (k == 9) {
      w.U8(c.Mode);
    } else if (k == 10 || k == 20) {
      w.I32(c.ArgB);
    } else if (k == 15) {
      w.I32(c.ArgB).I32(c.ArgD).I32(c.ArgF);
    } else if ((k >= 16 && k <= 19) || k == 21 || k == 27 || k == 28) {
      w.I32(c.ArgD).I32(c.ArgF);
    } else if (k == 22) {
      w.I32(c.ArgB).I32(c.ArgA).I32(c.ArgD);
    } else if (k >= 23 && k <= 26) {
      // Unlike kind 8, these kinds have no mode byte before the list.
      w.CodeValues(c.AttributeTests);
    } else if (k == 31) {
      w.I32(c.ArgB).I32(c.ArgC).I32(c.ArgD);
    } else if (k == 32) {
      w.I32(c.ArgB).I32(c.ArgC).I32(c.ArgD).I32(c.ArgE).I32(c.ArgF);
    }
  }

  // A count, then 15 bytes per record: the kind, a 16-bit value and three 32-bit values.
  static void WriteWarRecords(EventEntryWriter& w, const std::vector<TVex_WarRecord>& records) {
    w.I32(static_cast<std::int32_t>(records.size()));
    for (const TVex_WarRecord& r : records)
      w.U8(r.Kind).U16(static_cast<std::uint16_t>(r.Value)).I32(r.Value2).I32(r.Value3).I32(r.Value4);
  }

  // Works like WriteCondition: the kind selects the fields and their order, and a kind without a
  // case is written as its single byte. Several kinds share members of TVex_Effect, so a member's
  // place in the bytes has to be looked up by kind.
  static void WriteEffect(EventEntryWriter& w, const TVex_Effect& e) {
    w.U8(e.Kind);
    switch (e.Kind) {
      case 1:
      case 21:
        w.IntList(e.TextList);
        break;
      case 2: {
        const TVex_War& war = e.War;
        w.I32(war.Param).I32(war.WinEvent).I32(war.LoseEvent).U8(war.Mode).U8(war.Option);
        w.I32(static_cast<std::int32_t>(war.Enemies.size()));
        // 26-byte enemies: the fields, then a byte that holds nothing.
        for (const TVex_WarEnemy& en : war.Enemies)
          w.U16(static_cast<std::uint16_t>(en.Id)).ShortString(en.Name, 20).U8(en.Extra).U8(en.Count).U8(0);
        w.U8(war.HasExtra).I32(war.Extra);
        WriteWarRecords(w, war.Settings);
        WriteWarRecords(w, war.Rules);
        break;
      }
      case 3:
        w.I32(e.TargetMap).I32(e.TargetX).I32(e.TargetY).U8(e.TargetDir);
        break;
      case 4:
      case 5:
        // SpeakerList serves as the list with tag 2 here, while kind 28 writes it untagged.
        w.U8(e.ByteA).U8(e.ByteB).TaggedLists(e.ListA, e.ListB, e.SpeakerList);
        break;
      case 9:
        w.I32(e.Param).I32(static_cast<std::int32_t>(e.ChoiceList.size()));
        for (const TVex_ChoiceLine& c : e.ChoiceList) w.I32(c.TextId).I32(c.EventId);
        break;
      case 10:
      case 14:
      case 18:
      case 19:
      case 20:
      case 22:
      case 23:
        w.I32(e.Param);
        break;
      case 11:
      case 36:
        w.I32(e.Param2);
        break;
      case 13:
        // The flag is stored inverted: true is written as 0 and false as 1.
        w.I32(e.ArgC).I32(e.ArgD).U8(e.Flag ? 0 : 1);
        break;
      case 16:
        w.IntList(e.EventList);
        break;
      case 25:
      case 26:
        // These kinds borrow only the two event numbers from War; the rest of it is not written.
        w.I32(e.Param).I32(e.War.WinEvent).I32(e.War.LoseEvent);
        break;
      case 27:
      case 34:
        w.I32(e.Param).I32(e.Param2);
        break;
      case 28:
        w.CodeValues(e.SpeakerList);
        break;
      case 29:
      case 30:
      case 31:
      case 35:
        // Param2 comes first here, the reverse of kinds 27 and 34: Param 7 and Param2 9 are
        // written as 9, 7.
        w.I32(e.Param2).I32(e.Param);
        break;
      case 32:
        w.I32(e.Param).IntList(e.EventList);
        break;
      default:
        break;
    }
  }

 private:
  std::string headerName_;
  std::vector<ObjectSpec> objects_;
  std::vector<TVex_Event> events_;
  std::vector<TVex_Condition> conditions_;
  std::vector<TVex_Effect> effects_;
};

// A gzip stream of the bytes (zlib's deflate with the gzip wrapper).
inline Bytes GzipBytes(std::string_view plain) {
  z_stream z{};
  // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  // The bound depends on the stream's settings, so it is asked for after the init. With that much
  // room, a single deflate call with Z_FINISH can take the whole input.
  Bytes out(deflateBound(&z, static_cast<uLong>(plain.size())) + 32, '\0');
  // The cast is there only for zlib's non-const input pointer; deflate reads these bytes and does
  // not change them.
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
  z.avail_in = static_cast<uInt>(plain.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

// A text-table entry: unpacked size, packed size, count, the index records and the gzip
// stream of the texts, each scrambled with the key.
inline Bytes EventTextEntry(const std::vector<std::pair<std::int32_t, Bytes>>& texts,
                            std::uint8_t key = EventTextKey()) {
  Bytes block;
  EventEntryWriter index;
  for (const auto& [id, text] : texts) {
    // The offset is the block's size before this text is added, so texts of 5 and 3 bytes start at
    // 0 and 5. The length comes from the plain text, which relies on scrambling keeping it.
    index.I32(id).U16(static_cast<std::uint32_t>(text.size())).I32(static_cast<std::int32_t>(block.size()));
    block += ScrambleEventText(text, key);
  }
  const Bytes packed = GzipBytes(block);
  EventEntryWriter w;
  // Both sizes describe the text block alone, not the index. The sizes and the count take 12 bytes
  // and each index record 10, so with two texts the gzip stream starts at byte 32.
  w.I32(static_cast<std::int32_t>(block.size())).I32(static_cast<std::int32_t>(packed.size()));
  w.I32(static_cast<std::int32_t>(texts.size())).Raw(index.Data()).Raw(packed);
  return w.Data();
}

}  // namespace xv::test
