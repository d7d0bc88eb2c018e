/*
 * Keeps one character's settings in memory and moves them between a fixed-layout binary record,
 * several side files and the running game. LoadSettings reads the ignore and friend lists first,
 * then applies the record or falls back to defaults, announces the switches and finally loads the
 * side files; SaveSettings writes the record and the side files back. BuildRecord and ApplyRecord
 * share one set of byte offsets, so a change to one needs the same change in the other. The game
 * is reached through optional hooks, in several places with the stage controller as fallback. A
 * single instance lives between CreateGameSet and DestroyGameSet.
 */
#include "client/qe_gameset.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <utility>

#include "client/msg_sender.h"
#include "client/prl_files.h"
#include "core/qe_util.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/item_table.h"

namespace xv {
namespace {

using namespace xv::literals;

// The channel switches in the order the settings record keeps them.
constexpr std::array<int, 13> kRecordChannelOptions = {16, 23, 17, 19, 20, 21, 18, 22,
                                                       24, 25, 26, 27, 28};
// Pages take 32 bytes each, eight slots of four bytes, so the 288 bytes from here to the colours
// have room for nine pages.
constexpr std::size_t kPagesOffset = 136;
constexpr std::size_t kColoursOffset = 424;
// Four bytes of id, one length byte and 16 name bytes.
constexpr std::size_t kIgnoreRecordSize = 21;
// A mark of 1 + 2 bytes, a name of 1 + 16, four bytes of id at offset 20, then 21 bytes that are
// written as zero: 3 + 17 + 4 + 21 = 45.
constexpr std::size_t kFriendRecordSize = 45;
constexpr std::size_t kMaxSideFileBytes = 4 * 1024 * 1024;
// A friend on line whose id is at most this is a staff character and is not listed.
constexpr std::int32_t kHighestStaffId = 300;

// The static inside the function is built on first use, so the accessors below do not depend on
// the start-up order of other units.
std::unique_ptr<Tqe_GameSet>& GameSetInstance() {
  static std::unique_ptr<Tqe_GameSet> instance;
  return instance;
}

// Swaps 0 and 1. Applying it twice gives back any byte value, since the arithmetic wraps (2
// becomes 255 and then 2 again), so a switch stored inverted survives a save and a load.
std::uint8_t Inverted(std::uint8_t value) { return static_cast<std::uint8_t>(1 - value); }

// Reads low byte first: 0x16 0xF8 gives 0xF816. There is no bounds check here, so the caller must
// know that offset + 1 lies inside the view.
std::uint16_t U16At(std::string_view bytes, std::size_t offset) {
  // The step through uint8_t matters where char is signed: a low byte of 0xFE would otherwise
  // widen to a negative number and overwrite the high byte with ones.
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[offset]) |
                                    static_cast<std::uint8_t>(bytes[offset + 1]) << 8);
}

// Low byte first, so the loop starts at the highest of the four bytes. The value is gathered
// unsigned to keep the shifts free of sign trouble; FF FF FF FF comes back as -1. The caller
// checks the bounds.
std::int32_t I32At(std::string_view bytes, std::size_t offset) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
  return static_cast<std::int32_t>(v);
}

// Overwrites two bytes in place and does not grow the string; out must already reach offset + 1.
void PutU16(Bytes& out, std::size_t offset, std::uint16_t value) {
  out[offset] = static_cast<char>(value);
  out[offset + 1] = static_cast<char>(value >> 8);
}

// The counterpart of I32At, with the same rule as PutU16: the four bytes must already exist in
// out.
void PutI32(Bytes& out, std::size_t offset, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) out[offset + i] = static_cast<char>(v >> (8 * i));
}

// A short string of `room` characters at `offset`: its length byte, clamped to the room.
Bytes ShortStringAt(std::string_view bytes, std::size_t offset, std::size_t room) {
  // A length byte of 200 with a room of 16 is taken as 16, so a damaged length cannot pull in the
  // bytes of the next field.
  const std::size_t length = std::min<std::size_t>(static_cast<std::uint8_t>(bytes[offset]), room);
  return Bytes(bytes.substr(offset + 1, length));
}

// Returns exactly room + 1 bytes, zero-filled behind the text, which keeps the fixed record sizes
// right. Longer text is cut by bytes, so callers that must not split a two-byte character shorten
// it with CutOnCharacter first. The room has to fit the single length byte.
Bytes ShortString(std::string_view text, std::size_t room) {
  const std::size_t length = std::min(text.size(), room);
  Bytes out(room + 1, '\0');
  out[0] = static_cast<char>(length);
  out.replace(1, length, text.substr(0, length));
  return out;
}

// Splits at line feeds and drops one carriage return before each. A final line break adds no empty
// line, but blank lines in between are kept: "a\r\n\r\nb" gives "a", "" and "b". The results are
// views, so the buffer passed in must outlive them.
std::vector<std::string_view> TextLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
  }
  return lines;
}

// Strips spaces and tabs only. Text made of nothing else gives an empty view, which the list
// readers use as their test for a blank line or name.
std::string_view TrimBlanks(std::string_view s) {
  constexpr std::string_view kBlanks = " \t";
  const std::size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Records of a ".note" file in file order: the count is held to 50 and to what the file holds.
std::vector<Bytes> ReadNoteFile(std::string_view path) {
  std::vector<Bytes> records;
  const auto bytes = ReadPrlFile(path, kMaxSideFileBytes);
  if (!bytes || bytes->size() < 2) return records;
  // The two bytes of the count are taken off before dividing, so a partly written last record is
  // ignored instead of being read past the end.
  const std::size_t count = std::min<std::size_t>(
      {U16At(*bytes, 0), kMaxNoteRecords, (bytes->size() - 2) / kNoteStringSize});
  for (std::size_t i = 0; i < count; ++i)
    records.push_back(ShortStringAt(*bytes, 2 + i * kNoteStringSize, kNoteStringSize - 1));
  return records;
}

// The newest 50 records, newest first; an empty list leaves no file.
void WriteNoteFile(std::string_view path, const std::vector<Bytes>& records) {
  // Removing the file matters: an older one left in place would bring the cleared records back at
  // the next load.
  if (records.empty()) {
    RemovePrlFile(path);
    return;
  }
  const std::size_t n = std::min(records.size(), kMaxNoteRecords);
  Bytes out(2, '\0');
  PutU16(out, 0, static_cast<std::uint16_t>(n));
  // The list is oldest first, so it is walked from its end. With 60 records the file gets indexes
  // 59 down to 10 and the ten oldest drop out.
  for (std::size_t i = 0; i < n; ++i)
    out += ShortString(records[records.size() - 1 - i], kNoteStringSize - 1);
  WritePrlFile(path, out);
}

// Item numbers of the resource-keeping switches, by block and group.
std::vector<std::uint16_t> Range(std::uint16_t first, std::uint16_t last) {
  std::vector<std::uint16_t> out;
  // The counter is wider than the item number so that a range ending at 65535 still stops; a
  // 16-bit counter would wrap to 0 and run on.
  for (std::uint32_t n = first; n <= last; ++n) out.push_back(static_cast<std::uint16_t>(n));
  return out;
}

std::vector<std::uint16_t> Join(std::initializer_list<std::vector<std::uint16_t>> parts) {
  std::vector<std::uint16_t> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Ties a run of bytes in one keep block to item numbers: the byte at offset + i is the switch of
// items[i].
struct KeepGroup {
  bool blockB;
  std::size_t offset;  // of the group inside its block
  std::vector<std::uint16_t> items;
};

// The order inside a group is part of the saved format, because a switch is found by position. In
// the second group 44001 to 44007 take bytes 50 to 56 of block A and 44023 takes byte 57;
// inserting a number in the middle would shift the saved switches behind it. A group must also end
// before the next group's offset, 50 bytes on in block A and 100 in block B.
const std::vector<KeepGroup>& KeepGroups() {
  static const std::vector<KeepGroup> groups = {
      {false, 0, {44151, 44152, 44153, 44154, 44155, 44156, 44169}},
      {false, 50, Join({Range(44001, 44007), {44023, 44026, 44022, 44035}})},
      {false, 100,
       Join({Range(44206, 44210), Range(44212, 44217), {44223, 44224, 44225, 44230},
             Range(55701, 55717)})},
      {false, 150, Join({Range(44051, 44067), {58249, 28197, 28198, 40937, 40938, 40939}})},
      {true, 0, Range(61724, 61744)},
      {true, 100, Range(61745, 61765)},
      {true, 200, Join({Range(59601, 59607), Range(59634, 59640), Range(59667, 59673)})},
      {true, 300, Range(59501, 59507)},
  };
  return groups;
}

// Used purely for membership by CollectItemsByKind, so the order has no meaning here, unlike in
// KeepGroups.
const std::vector<std::uint16_t>& PurchaseItemSet() {
  static const std::vector<std::uint16_t> set = Join({
      Range(11001, 11008), {11026, 11035}, Range(12001, 12006), {12035, 12041, 13015, 13016, 14003, 14004},
      Range(15012, 15015), Range(16001, 16004), {16006, 16024}, Range(18001, 18004),
      Range(22002, 22004), {22008, 22009, 22016, 22020, 23001, 23022, 24001, 25001, 25007, 25012},
      Range(25017, 25019), Range(26001, 26005), {27001, 27007, 27010, 27024, 27036, 27048, 28005,
      28007, 28008, 28021, 28024, 28026, 28027, 28043, 28047, 28048, 29001, 29003, 29004},
      Range(31001, 31003), Range(31007, 31010), {31031, 31061, 31063}, Range(31070, 31072),
      Range(32001, 32011), {33001, 33002}, Range(34001, 34003), Range(37001, 37012),
      {40295}, Range(40304, 40306), {40717, 40718, 44006, 44007, 44013, 44014, 44020, 44021},
      Range(44051, 44054), Range(44101, 44106), Range(44154, 44158), Range(44201, 44209),
      {44211, 44212}, Range(44218, 44220), {44226, 44228, 44231}, Range(44252, 44267),
      {44301, 44302, 44313, 44314, 44317, 44318, 44327, 44328, 44330}, Range(45001, 45007),
      Range(45009, 45017), {45295}, Range(54001, 54010), Range(54012, 54017), Range(55001, 55003),
      Range(55028, 55048)});
  return set;
}

// Numbers that IsListedItem accepts at once, without looking at the item table or at checkKind.
const std::vector<std::uint16_t>& ListedItems() {
  static const std::vector<std::uint16_t> set =
      Join({{28019, 28032, 28041, 28062, 35053}, Range(38101, 38105),
            {40322, 40781, 40840, 40916, 43086}, Range(45018, 45027), Range(48005, 48009)});
  return set;
}

bool Contains(const std::vector<std::uint16_t>& set, std::uint16_t n) {
  return std::find(set.begin(), set.end(), n) != set.end();
}

// An unknown kind gives an empty name, which SetMusicOn takes as nothing to play.
std::string_view MusicOfKind(int kind) {
  switch (kind) {
    case 1: return "BAK001";
    case 2: return "SCENE1";
    case 3: return "sea";
    case 4: return "SCENE2";
    default: return {};
  }
}

}  // namespace

// Slots start at -1, the same value SetDefaults leaves in the slots it assigns nothing to.
Tqe_GameSet::Tqe_GameSet(GameSetHooks hooks) : hooks_(std::move(hooks)) {
  for (auto& page : QuickBarPages) page.fill(-1);
}

std::string Tqe_GameSet::SettingsFileName(std::int64_t ownId) {
  return PrlFileName("gn3", ownId, 10, ".prl");
}

// Stores the switch, brings the game's music state into line with it, then asks for a track if the
// scene has a music kind. The player's own track name, when switched on, takes the place of the
// scene's.
void Tqe_GameSet::SetMusicOn(std::uint8_t value) {
  MusicOn = value;
  // The hook can only flip the state, so it is called just when the wanted and the present state
  // differ; an unconditional call would turn the music off for a player who already has it on.
  // Both sides are compared as booleans, as any non-zero value counts as on.
  if (hooks_.isMusicOn && hooks_.toggleMusic && (value != 0) != hooks_.isMusicOn())
    hooks_.toggleMusic();
  const std::optional<int> kind = hooks_.sceneMusicKind ? hooks_.sceneMusicKind() : std::nullopt;
  if (!kind || !hooks_.playMusic) return;
  const std::string_view name = OwnMusicOn != 0 ? std::string_view(OwnMusicName) : MusicOfKind(*kind);
  if (!name.empty()) hooks_.playMusic(name);
}

// Works like the first half of SetMusicOn: the option is stored in any case, and the toggle runs
// only on a difference.
void Tqe_GameSet::SetSoundOn(std::uint8_t value) {
  Options[kOptionSound] = value;
  if (hooks_.isSoundOn && hooks_.toggleSound && (value != 0) != hooks_.isSoundOn())
    hooks_.toggleSound();
}

// Fills the options, quick bar, chat channel and colours when no usable record exists. It passes
// the results on to the music, sound, quick button and chat hooks as it goes, but sends no
// switches; LoadSettings does that afterwards. The keep blocks are not touched.
void Tqe_GameSet::SetDefaults() {
  SetMusicOn(0);
  SetSoundOn(0);
  // Options 8 and 10 are the two of this run that start switched off.
  for (int k = 1; k <= 13; ++k) Options[k] = (k == 8 || k == 10) ? 0 : 1;
  for (int k = 16; k <= 21; ++k) Options[k] = 1;
  Options[22] = 0;
  Options[23] = 1;
  Options[24] = 1;
  Options[25] = 0;
  for (int k = 26; k <= 28; ++k) Options[k] = 1;
  for (auto& page : QuickBarPages) page.fill(-1);
  // Assigning the list replaces the whole first page, while the second page gets three entries and
  // keeps -1 in its other slots.
  QuickBarPages[0] = {1000, 2008, 2009, 2002, 2006, 8004, 8007, 8010};
  QuickBarPages[1][0] = 3002;
  QuickBarPages[1][1] = 2000;
  QuickBarPages[1][2] = 2007;
  if (hooks_.setQuickButtons) hooks_.setQuickButtons(QuickBarPages[0]);
  for (int k = 60; k <= 63; ++k) Options[k] = 1;
  Options[64] = Options[65] = 0;
  for (int k = 66; k <= 68; ++k) Options[k] = 1;
  Options[69] = 0;
  for (int k = 70; k <= 77; ++k) Options[k] = 1;
  Options[78] = 0;
  Options[79] = 1;
  for (int k = 81; k <= 83; ++k) Options[k] = 1;
  Options[84] = 0;
  Options[80] = 0;
  for (int k = 85; k <= 87; ++k) Options[k] = 0;
  Options[88] = 1;
  Options[89] = 0;
  Options[90] = Options[91] = 1;
  ChatChannel = 2;
  ChatChannelCaption = Bytes("轻声细语"_gbk);
  if (hooks_.setChatChannel) hooks_.setChatChannel(ChatChannel, ChatChannelCaption);
  for (int k = 29; k <= 58; ++k) Options[k] = 1;
  ChatColours.fill(0);
  constexpr std::array<std::uint16_t, 9> kFirstColours = {0x07FE, 0x07D2, 0x07E0, 0x9FE0, 0xFE04,
                                                          0xF01F, 0xF800, 0xFFE0, 0xF816};
  // Only the first nine colours get a value; the fill above leaves the others at 0.
  std::copy(kFirstColours.begin(), kFirstColours.end(), ChatColours.begin());
}

// Builds two strings of byte pairs, number then state, from the present options. Each string goes
// to its hook if there is one, else to the stage controller's sender, and is dropped when neither
// exists. Options must be settled before the call.
void Tqe_GameSet::SendOptionSwitches() {
  auto on = [this](int k) { return static_cast<char>(Options[k] != 0 ? 1 : 0); };
  Bytes channels;
  for (int k = 1; k <= 8; ++k) channels += {static_cast<char>(k), on(k)};
  // Number 9 is sent with the fixed state 2, whatever option 9 holds.
  channels += {9, 2};
  for (int k = 10; k <= 13; ++k) channels += {static_cast<char>(k), on(k)};

  // These pairs use 2 for off, where the channel pairs above use 0. Option 60 switched on gives
  // the pair 7, 1 and switched off 7, 2; option 81, which is number 14, gives 14, 2 when on and
  // 14, 1 when off.
  auto state = [this](int k) { return static_cast<char>(Options[k] != 0 ? 1 : 2); };
  Bytes options;
  constexpr std::array<std::pair<int, int>, 12> kPairs = {{{7, 60}, {6, 61}, {3, 62}, {4, 63},
                                                           {8, 68}, {10, 75}, {11, 76}, {12, 78},
                                                           {13, 79}, {14, 81}, {15, 85}, {16, 67}}};
  for (const auto& [number, option] : kPairs) {
    // Number 14 goes the other way round.
    const char value = number == 14 ? static_cast<char>(Options[option] != 0 ? 2 : 1) : state(option);
    options += {static_cast<char>(number), value};
  }

  Tqe_MsgSender* sender = StageCtrl() != nullptr ? StageCtrl()->MsgSender() : nullptr;
  if (hooks_.sendChannelSwitches) {
    hooks_.sendChannelSwitches(channels);
  } else if (sender != nullptr) {
    sender->SendChannelSwitches(channels);
  }
  if (hooks_.sendOptionSwitches) {
    hooks_.sendOptionSwitches(options);
  } else if (sender != nullptr) {
    sender->SendOptionSwitches(options);
  }
}

// The hook's answer wins when it has one, so a channel picked outside this object is what gets
// saved; otherwise the channel last applied here is used.
std::uint8_t Tqe_GameSet::CurrentChatChannel() const {
  if (hooks_.chatChannel) {
    if (auto channel = hooks_.chatChannel()) return *channel;
  }
  return ChatChannel;
}

// Sets the channel together with its caption and tells the display hook. Channel 6 takes its
// caption from a hook, and numbers without a case, such as 7, keep the number but get an empty
// caption.
void Tqe_GameSet::ApplyChatChannel(std::uint8_t channel) {
  const bool transfer = hooks_.transferMode ? hooks_.transferMode()
                        : StageCtrl() != nullptr && StageCtrl()->Commute().TransferMode;
  const bool crossServer = hooks_.crossServerMode ? hooks_.crossServerMode()
                           : StageCtrl() != nullptr && StageCtrl()->Commute().CrossServerMode;
  // In transfer mode without cross-server mode the request is overruled and channel 0 is used, so
  // this has to come before the channel is stored and captioned.
  if (transfer && !crossServer) channel = 0;
  ChatChannel = channel;
  switch (channel) {
    case 0: ChatChannelCaption = Bytes("千里传音"_gbk); break;
    case 1: ChatChannelCaption = Bytes("传音入密"_gbk); break;
    case 2: ChatChannelCaption = Bytes("轻声细语"_gbk); break;
    case 3: ChatChannelCaption = Bytes("门派交谈"_gbk); break;
    case 4: ChatChannelCaption = Bytes("组织交谈"_gbk); break;
    case 5: ChatChannelCaption = Bytes("队伍交谈"_gbk); break;
    case 6: ChatChannelCaption = hooks_.channel6Caption ? hooks_.channel6Caption() : Bytes(); break;
    case 8: ChatChannelCaption = Bytes("天外飞仙"_gbk); break;
    default: ChatChannelCaption.clear(); break;
  }
  if (hooks_.setChatChannel) hooks_.setChatChannel(ChatChannel, ChatChannelCaption);
}

// Lays the settings out at fixed offsets over a zero-filled record and appends both keep blocks,
// so a saved file has the full length that LoadSettings accepts. Bytes not written here, such as
// 134 and 135, stay zero.
Bytes Tqe_GameSet::BuildRecord() const {
  Bytes r(kSettingsRecordSize, '\0');
  auto put = [&r](std::size_t offset, std::uint8_t value) { r[offset] = static_cast<char>(value); };
  put(0, MusicOn);
  put(1, Options[0]);
  put(2, CurrentChatChannel());
  // Bytes 3 to 15 follow the table's order and not the option numbers: byte 3 holds option 16,
  // byte 4 option 23, byte 5 option 17.
  for (std::size_t i = 0; i < kRecordChannelOptions.size(); ++i)
    put(3 + i, Options[kRecordChannelOptions[i]]);
  // Bytes 16 to 52 are written as 1 and ApplyRecord does not read them; they keep the later
  // offsets in place.
  for (std::size_t o = 16; o < 53; ++o) put(o, 1);
  for (int k = 60; k <= 77; ++k) put(53 + (k - 60), Options[k]);
  // Stored inverted, as are options 84 to 86 below; ApplyRecord turns them back with the same
  // function.
  put(71, Inverted(Options[78]));
  put(72, Options[79]);
  put(73, 1);
  put(74, Options[81]);
  put(75, Options[82]);
  put(76, 0);
  for (int k = 84; k <= 86; ++k) put(77 + (k - 84), Inverted(Options[k]));
  put(80, 1);
  put(81, 0);  // option 87 is never kept
  for (int k = 88; k <= 91; ++k) put(82 + (k - 88), Options[k]);
  put(86, Options[83]);
  for (std::size_t o = 87; o < 103; ++o) put(o, 1);
  for (int k = 29; k <= 58; ++k) put(103 + (k - 29), Options[k]);
  // Page numbers count from 1, while the array of pages counts from 0.
  put(133, static_cast<std::uint8_t>(QuickBarPageNumber));
  for (int p = 0; p < kQuickBarPageCount; ++p)
    for (int e = 0; e < kQuickBarSlots; ++e)
      PutI32(r, kPagesOffset + 32 * p + 4 * e, QuickBarPages[p][e]);
  for (int i = 0; i < kChatColourCount; ++i) PutU16(r, kColoursOffset + 2 * i, ChatColours[i]);
  // Bytes 484 to 490 hold 1 to 7 in every record and are not read back by ApplyRecord.
  for (std::size_t i = 0; i < 7; ++i) put(484 + i, static_cast<std::uint8_t>(i + 1));
  put(491, 0);
  r.append(reinterpret_cast<const char*>(KeepBlockA.data()), KeepBlockA.size());
  r.append(reinterpret_cast<const char*>(KeepBlockB.data()), KeepBlockB.size());
  return r;
}

// The reverse of BuildRecord for the part before the keep blocks, which LoadSettings copies
// itself. A record that is too short is refused before anything has changed; past that check the
// values are taken over one by one and handed to the hooks on the way.
bool Tqe_GameSet::ApplyRecord(std::string_view r) {
  if (r.size() < kSettingsRecordSize) return false;
  auto at = [r](std::size_t offset) { return static_cast<std::uint8_t>(r[offset]); };
  SetMusicOn(at(0));
  SetSoundOn(at(1));
  // One stored byte sets two options: byte 3 goes to options 16 and 1, byte 4 to options 23 and 2.
  // BuildRecord saves only the first of each pair, so a difference between the two does not
  // survive a save and a load.
  for (std::size_t i = 0; i < kRecordChannelOptions.size(); ++i) {
    Options[kRecordChannelOptions[i]] = at(3 + i);
    Options[1 + i] = at(3 + i);
  }
  for (int k = 60; k <= 77; ++k) Options[k] = at(53 + (k - 60));
  Options[78] = Inverted(at(71));
  Options[79] = at(72);
  Options[81] = at(74);
  Options[82] = at(75);
  for (int k = 84; k <= 86; ++k) Options[k] = Inverted(at(77 + (k - 84)));
  Options[kOptionNeverKept] = 0;
  for (int k = 88; k <= 91; ++k) Options[k] = at(82 + (k - 88));
  Options[83] = at(86);
  for (int k = 29; k <= 58; ++k) Options[k] = at(103 + (k - 29));
  const bool hasPassword = hooks_.hasReconnectPassword
                               ? hooks_.hasReconnectPassword()
                               : StageCtrl() != nullptr && !StageCtrl()->SavedPassword.empty();
  // Derived from whether a password is at hand, not from the record. It stands behind the loops
  // above so that no stored byte can replace it.
  Options[kOptionAutoReconnect] = hasPassword ? 1 : 0;
  // A stored 0 becomes page 1; without the lower limit the page index a few lines below would be
  // -1.
  QuickBarPageNumber = std::clamp<std::uint16_t>(at(133), 1, kQuickBarPageCount);
  for (int p = 0; p < kQuickBarPageCount; ++p)
    for (int e = 0; e < kQuickBarSlots; ++e)
      QuickBarPages[p][e] = static_cast<std::int16_t>(I32At(r, kPagesOffset + 32 * p + 4 * e));
  // Has to follow the loop that fills the pages, and shows the page the player had open, where
  // SetDefaults shows the first one.
  if (hooks_.setQuickButtons) hooks_.setQuickButtons(QuickBarPages[QuickBarPageNumber - 1]);
  ApplyChatChannel(at(2));
  for (int i = 0; i < kChatColourCount; ++i) ChatColours[i] = U16At(r, kColoursOffset + 2 * i);
  // A zero in the ninth colour is replaced by the value SetDefaults gives it; the other colours
  // are taken as they are stored.
  if (ChatColours[8] == 0) ChatColours[8] = 0xF816;
  return true;
}

// Fills only the ids, from the binary file if it can be read and else from the older text file
// with lines of the form id*name: "123*abc" gives "123".
void Tqe_GameSet::LoadStopList(std::int64_t ownId) {
  IgnoreIds.clear();
  if (ReadPrlFile(PrlFileName("xv", ownId, 10, ".stp"), kMaxSideFileBytes)) {
    bool damaged = false;
    // The damage flag is not passed on: the ids read before the fault are used.
    for (const IgnoreListEntry& entry : ReadIgnoreList(ownId, damaged)) IgnoreIds.push_back(entry.id);
    return;
  }
  // The settings take every id of the old text list; lines without an id are passed over.
  const auto text = ReadPrlFile(PrlFileName("xv", ownId, 10, ".txt"), kMaxSideFileBytes);
  if (!text) return;
  for (std::string_view line : TextLines(*text)) {
    if (TrimBlanks(line).empty()) continue;
    const std::size_t star = line.find('*');
    if (star != std::string_view::npos) IgnoreIds.emplace_back(line.substr(0, star));
  }
}

// Returns ids with names and leaves the settings alone. Unlike LoadStopList, which skips a text
// line without a star, it stops there and reports damage, keeping the entries before it.
std::vector<IgnoreListEntry> Tqe_GameSet::ReadIgnoreList(std::int64_t ownId, bool& damaged) const {
  std::vector<IgnoreListEntry> list;
  damaged = false;
  if (const auto bytes = ReadPrlFile(PrlFileName("xv", ownId, 10, ".stp"), kMaxSideFileBytes)) {
    // The count comes from the file and is checked record by record below: with a count of 3 and
    // 50 bytes, records at 2 and 23 fit, the one at 44 would end at 65, so two entries return with
    // damaged set.
    const std::size_t count = bytes->size() < 2 ? 0 : U16At(*bytes, 0);
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t at = 2 + i * kIgnoreRecordSize;
      if (at + kIgnoreRecordSize > bytes->size()) {
        damaged = true;  // what was read before the fault is kept
        break;
      }
      list.push_back({std::to_string(I32At(*bytes, at)), ShortStringAt(*bytes, at + 4, 16)});
    }
    return list;
  }
  const auto text = ReadPrlFile(PrlFileName("xv", ownId, 10, ".txt"), kMaxSideFileBytes);
  if (!text) return list;
  for (std::string_view line : TextLines(*text)) {
    if (TrimBlanks(line).empty()) continue;
    const std::size_t star = line.find('*');
    if (star == std::string_view::npos) {
      damaged = true;
      break;
    }
    list.push_back({Bytes(line.substr(0, star)), Bytes(line.substr(star + 1))});
  }
  return list;
}

// Writes the binary form and removes the text form, then rebuilds IgnoreIds from the same entries.
// The count has to fit two bytes, so entries past 65,535 are left out of both.
bool Tqe_GameSet::WriteIgnoreList(std::int64_t ownId, const std::vector<IgnoreListEntry>& list) {
  const std::size_t count = std::min<std::size_t>(list.size(), 0xFFFF);
  Bytes file(2, '\0');
  PutU16(file, 0, static_cast<std::uint16_t>(count));
  for (std::size_t i = 0; i < count; ++i) {
    Bytes record(4, '\0');
    // Text that does not start with a number is stored as id 0.
    PutI32(record, 0, static_cast<std::int32_t>(std::strtol(list[i].id.c_str(), nullptr, 10)));
    file += record + ShortString(CutOnCharacter(list[i].name, 16), 16);
  }
  // The new file first: a failed write leaves the old files and the settings as they were.
  if (!WritePrlFile(PrlFileName("xv", ownId, 10, ".stp"), file)) return false;
  RemovePrlFile(PrlFileName("xv", ownId, 10, ".txt"));
  IgnoreIds.clear();
  for (std::size_t i = 0; i < count; ++i) IgnoreIds.push_back(list[i].id);
  return true;
}

PlayerListChange Tqe_GameSet::AddIgnoredPlayer(std::int64_t ownId, std::int32_t id, std::string_view name,
                                               bool& damaged) {
  // Starts from the file because IgnoreIds holds no names. If the file is damaged, the entries
  // that could be read are written back along with the new one, and the flag tells the caller.
  std::vector<IgnoreListEntry> list = ReadIgnoreList(ownId, damaged);
  const Bytes idText = std::to_string(id);
  for (const IgnoreListEntry& entry : list)
    if (entry.id == idText) return PlayerListChange::AlreadyListed;
  list.push_back({idText, Bytes(name)});
  return WriteIgnoreList(ownId, list) ? PlayerListChange::Added : PlayerListChange::WriteFailed;
}

// Works like WriteIgnoreList, with the 45-byte records. The three lists for names, marks and ids
// run in parallel and are refilled together, only once the file is written.
bool Tqe_GameSet::WriteFriendList(std::int64_t ownId, const std::vector<FriendListEntry>& list) {
  const std::size_t count = std::min<std::size_t>(list.size(), 0xFFFF);
  Bytes file(2, '\0');
  PutU16(file, 0, static_cast<std::uint16_t>(count));
  for (std::size_t i = 0; i < count; ++i) {
    Bytes record = ShortString(CutOnCharacter(list[i].mark, 2), 2) + ShortString(CutOnCharacter(list[i].name, 16), 16);
    Bytes tail(4 + 21, '\0');
    PutI32(tail, 0, static_cast<std::int32_t>(std::strtol(list[i].id.c_str(), nullptr, 10)));
    file += record + tail;
  }
  if (!WritePrlFile(PrlFileName("xv", ownId, 11, ".frd"), file)) return false;
  RemovePrlFile(PrlFileName("xv", ownId, 11, ".txt"));
  FriendNames.clear();
  FriendMarks.clear();
  FriendIds.clear();
  for (std::size_t i = 0; i < count; ++i) {
    FriendNames.push_back(list[i].name);
    FriendMarks.push_back(list[i].mark);
    FriendIds.push_back(list[i].id);
  }
  return true;
}

// Duplicates are found by name, not by id. The new list is built from the lists in memory, so they
// must belong to ownId, and the new friend gets the mark "__".
PlayerListChange Tqe_GameSet::AddFriend(std::int64_t ownId, std::int32_t id, std::string_view name) {
  if (std::find(FriendNames.begin(), FriendNames.end(), name) != FriendNames.end())
    return PlayerListChange::AlreadyListed;
  std::vector<FriendListEntry> list;
  // Bounded by the shortest of the three lists, so that an entry is only built from a full set of
  // name, mark and id.
  for (std::size_t i = 0; i < FriendNames.size() && i < FriendMarks.size() && i < FriendIds.size(); ++i)
    list.push_back({FriendMarks[i], FriendNames[i], FriendIds[i]});
  list.push_back({"__", Bytes(name), std::to_string(id)});
  return WriteFriendList(ownId, list) ? PlayerListChange::Added : PlayerListChange::WriteFailed;
}

// Reads the binary file, or the older text file of one name per line. Blank names, names over 16
// bytes and names on line with an id up to 300 are passed over without counting as damage; a name
// that is not on line is kept, since nothing more is known of it.
std::vector<FriendListEntry> Tqe_GameSet::ReadFriendList(std::int64_t ownId, bool& damaged) const {
  std::vector<FriendListEntry> list;
  damaged = false;
  // A name on line counts only as the player above the staff ids.
  auto onLine = [this](std::string_view name) {
    return hooks_.onlinePlayerId ? hooks_.onlinePlayerId(name) : std::nullopt;
  };
  auto convert = [this](std::string_view name) {
    return hooks_.convertName ? hooks_.convertName(name) : Bytes(name);
  };
  if (const auto bytes = ReadPrlFile(PrlFileName("xv", ownId, 11, ".frd"), kMaxSideFileBytes)) {
    const std::size_t count = bytes->size() < 2 ? 0 : U16At(*bytes, 0);
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t at = 2 + i * kFriendRecordSize;
      if (at + kFriendRecordSize > bytes->size()) {
        damaged = true;  // what was read before the fault is kept
        break;
      }
      // A name longer than its 16 bytes is skipped like a blank one; the next record follows.
      if (static_cast<std::uint8_t>((*bytes)[at + 3]) > 16) continue;
      const Bytes name = ShortStringAt(*bytes, at + 3, 16);
      if (TrimBlanks(name).empty()) continue;
      if (auto id = onLine(name); id && *id <= kHighestStaffId) continue;
      list.push_back({ShortStringAt(*bytes, at, 2), convert(name), std::to_string(I32At(*bytes, at + 20))});
    }
    return list;
  }
  const std::string textName = PrlFileName("xv", ownId, 11, ".txt");
  const auto text = ReadPrlFile(textName, kMaxSideFileBytes);
  if (!text) {
    // A text file that is there but cannot be read is a damaged list, not a missing one.
    damaged = PrlRootFiles().Resolve(textName).has_value();
    return list;
  }
  for (std::string_view line : TextLines(*text)) {
    const std::string_view name = TrimBlanks(line);
    if (name.empty() || name.size() > 16) continue;
    const auto id = onLine(name);
    if (id && *id <= kHighestStaffId) continue;
    // The text form has no ids, so the id comes from the player on line, or is "0" when there is
    // none.
    list.push_back({"__", convert(name), id ? std::to_string(*id) : "0"});
  }
  return list;
}

// Replaces all three parallel lists. Damage is not reported from here: the friends read before the
// fault are shown.
void Tqe_GameSet::LoadFriendList(std::int64_t ownId) {
  bool damaged = false;
  FriendNames.clear();
  FriendMarks.clear();
  FriendIds.clear();
  for (FriendListEntry& entry : ReadFriendList(ownId, damaged)) {
    FriendNames.push_back(std::move(entry.name));
    FriendMarks.push_back(std::move(entry.mark));
    FriendIds.push_back(std::move(entry.id));
  }
}

// Rebuilds the list from the keep blocks: a switch of 0 drops its item. With byte 50 of block A at
// 0, item 44001 enters the list. It has to run again after the blocks change.
void Tqe_GameSet::BuildHiddenIdList() {
  DroppedResourceIds.clear();
  for (const KeepGroup& group : KeepGroups()) {
    for (std::size_t i = 0; i < group.items.size(); ++i) {
      const std::uint8_t keep =
          group.blockB ? KeepBlockB[group.offset + i] : KeepBlockA[group.offset + i];
      if (keep == 0) DroppedResourceIds.push_back(group.items[i]);
    }
  }
}

void Tqe_GameSet::LoadKeptTexts(std::int64_t ownId) {
  KeptTextList.clear();
  if (const auto text = ReadPrlFile(PrlFileName("bk", ownId, 10, ".txt"), kMaxSideFileBytes)) {
    for (std::string_view line : TextLines(*text)) KeptTextList.emplace_back(line);
  }
  // Keeps the last digit of the number of lines: 23 lines give 3, and 10 lines give 0.
  KeptTextCount = static_cast<std::uint8_t>(KeptTextList.size() % 10);
}

// Each file is optional. A missing or short music or menu file leaves the present values standing,
// while a missing note file empties its list.
void Tqe_GameSet::LoadSideFiles(std::int64_t ownId) {
  // Death and kill records come newest first in their files; the lists keep them oldest first.
  DeathRecords = ReadNoteFile(PrlFileName("Die", ownId, 10, ".note"));
  std::reverse(DeathRecords.begin(), DeathRecords.end());
  KillRecords = ReadNoteFile(PrlFileName("Killer", ownId, 10, ".note"));
  std::reverse(KillRecords.begin(), KillRecords.end());

  // One byte for the switch, one for the length and the full room of the name must be there before
  // any of it is read.
  if (const auto music = ReadPrlFile(PrlFileName("music", ownId, 0, ".set"), kMaxSideFileBytes);
      music && music->size() >= 2 + kOwnMusicNameLength) {
    OwnMusicOn = static_cast<std::uint8_t>((*music)[0]);
    OwnMusicName = ShortStringAt(*music, 1, kOwnMusicNameLength);
  }

  if (const auto menu = ReadPrlFile(PrlFileName("Menu", ownId, 0, ".set"), kMaxSideFileBytes);
      menu && menu->size() >= MenuBytes.size()) {
    for (std::size_t i = 0; i < MenuBytes.size(); ++i)
      MenuBytes[i] = static_cast<std::uint8_t>((*menu)[i]);
    if (hooks_.restoreControlBar) hooks_.restoreControlBar(MenuBytes);
  }
}

// Loads everything kept for one character. Later steps rely on earlier ones: the options must be
// settled by the record or the defaults before the switches and the reconnect setting go out, and
// settingsLoaded is called last, when the side files are in too.
void Tqe_GameSet::LoadSettings(std::int64_t ownId) {
  LoadStopList(ownId);
  LoadFriendList(ownId);

  const auto record = ReadPrlFile(SettingsFileName(ownId), kSettingsRecordSize + kKeepBlockASize +
                                                               kKeepBlockBSize + 4096);
  // A file that ends inside a block is damaged: none of it is taken.
  const std::size_t size = record ? record->size() : 0;
  // Three lengths are accepted: the record alone, with block A, or with both blocks. Extra bytes
  // are tolerated only behind the full form; a file one byte longer than the bare record counts as
  // damaged.
  const bool whole = size == kSettingsRecordSize || size == kSettingsRecordSize + kKeepBlockASize ||
                     size >= kSettingsRecordSize + kKeepBlockASize + kKeepBlockBSize;
  bool applied = false;
  if (record && whole) {
    // Hooks called while the record is applied may throw. The defaults then replace what was taken
    // over so far, and loading goes on.
    try {
      applied = ApplyRecord(*record);
      if (size >= kSettingsRecordSize + kKeepBlockASize)
        std::copy_n(record->data() + kSettingsRecordSize, kKeepBlockASize, KeepBlockA.begin());
      if (size >= kSettingsRecordSize + kKeepBlockASize + kKeepBlockBSize)
        std::copy_n(record->data() + kSettingsRecordSize + kKeepBlockASize, kKeepBlockBSize,
                    KeepBlockB.begin());
    } catch (const std::exception&) {
      applied = false;
    }
  }
  if (!applied) SetDefaults();
  SendOptionSwitches();
  // Without a whole record the keep blocks have not been loaded, so the list of dropped items
  // stays as it was.
  if (record && whole) BuildHiddenIdList();

  LoadKeptTexts(ownId);
  if (hooks_.setAutoReconnect) {
    hooks_.setAutoReconnect(Options[kOptionAutoReconnect]);
  } else if (StageCtrl() != nullptr) {
    StageCtrl()->AutoReconnect = Options[kOptionAutoReconnect];
  }
  LoadSideFiles(ownId);
  if (hooks_.settingsLoaded) hooks_.settingsLoaded();
}

// The result depends on the settings record alone: if that write fails, the side files are not
// written, and a failure among the side files does not change the answer.
bool Tqe_GameSet::SaveSettings(std::int64_t ownId) {
  RemovePrlFile(PrlFileName("xv", ownId, 10, ".btf"));
  RemovePrlFile(PrlFileName("gn1", ownId, 10, ".prl"));
  if (!WritePrlFile(SettingsFileName(ownId), BuildRecord())) return false;

  Bytes kept;
  for (const Bytes& line : KeptTextList) kept += line + "\r\n";
  WritePrlFile(PrlFileName("bk", ownId, 10, ".txt"), kept);  // a failure is ignored

  WriteNoteFile(PrlFileName("Die", ownId, 10, ".note"), DeathRecords);
  WriteNoteFile(PrlFileName("Killer", ownId, 10, ".note"), KillRecords);

  Bytes music(1, static_cast<char>(OwnMusicOn));
  music += ShortString(OwnMusicName, kOwnMusicNameLength);
  WritePrlFile(PrlFileName("music", ownId, 0, ".set"), music);

  if (hooks_.controlBarBytes) {
    // Takes the control bar's present state when the hook has one; otherwise the bytes from the
    // last load or save are written again.
    if (auto bytes = hooks_.controlBarBytes()) MenuBytes = *bytes;
  }
  WritePrlFile(PrlFileName("Menu", ownId, 0, ".set"),
               Bytes(reinterpret_cast<const char*>(MenuBytes.data()), MenuBytes.size()));
  return true;
}

// Tests the fixed list first, then one special item, and the item table only if checkKind is set.
// It can also show a message, so it is more than a plain query.
bool Tqe_GameSet::IsListedItem(bool checkKind, std::uint16_t itemNumber) {
  if (Contains(ListedItems(), itemNumber)) return true;
  // This item counts as listed only while the belt pack holds something, and the player is then
  // told to empty it first. Both answers are final, whatever checkKind says.
  if (itemNumber == 40943) {
    if (!hooks_.beltPackHoldsSomething || !hooks_.beltPackHoldsSomething()) return false;
    if (hooks_.addNoteLine) hooks_.addNoteLine("请先卸下霹雳腰包上的东西"_gbk);
    return true;
  }
  if (!checkKind) return false;
  const std::uint16_t index = ItemIndexOf(itemNumber);
  // Index 0 stands for a number that is not in the table, which is why CollectItemsByKind starts
  // at 1.
  if (index == 0) return false;
  const std::uint8_t kind = ItemTable[index].handlingClass;
  return kind == 4 || kind == 5 || (kind >= 8 && kind <= 12);
}

// Appends without clearing, so the caller decides whether list starts empty. An item needs
// handling class 1 or 2 and a place in the purchase set; the second loop limit keeps the index
// inside the table whatever ItemCount says.
void Tqe_GameSet::CollectItemsByKind(std::vector<std::uint16_t>& list) const {
  for (int i = 1; i <= ItemCount && i < kItemTableRoom; ++i) {
    const ItemData& item = ItemTable[static_cast<std::size_t>(i)];
    if ((item.handlingClass == 1 || item.handlingClass == 2) && Contains(PurchaseItemSet(), item.id))
      list.push_back(item.id);
  }
}

// Maps 0 to 2, and 1 or 2 to 0; any other byte from the file, such as 7, leaves the current value
// unchanged.
std::uint8_t NoteCycleBeforeRestore(std::uint8_t fileByte, std::uint8_t current) {
  if (fileByte == 0) return 2;
  if (fileByte == 1 || fileByte == 2) return 0;
  return current;
}

// Null before CreateGameSet and after DestroyGameSet, so callers have to check it.
Tqe_GameSet* GameSet() { return GameSetInstance().get(); }

// Replaces an existing instance: the new one is built first, then the old one is freed, and
// pointers from an earlier GameSet call no longer hold.
Tqe_GameSet& CreateGameSet(GameSetHooks hooks) {
  GameSetInstance() = std::make_unique<Tqe_GameSet>(std::move(hooks));
  return *GameSetInstance();
}

void DestroyGameSet() { GameSetInstance().reset(); }

}  // namespace xv
