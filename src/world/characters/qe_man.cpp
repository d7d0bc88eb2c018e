/*
 * Keeps a character on the map: where he stands, how he looks and moves, and which horse,
 * followers and pet go with him. The full and short records both end in one shared fill routine,
 * which reads the same tail from a different offset. Names, ids and codes live in the player table
 * and are reached through the slot that SetId finds or adds, so SetId comes before the fills. A
 * further group of methods answers whether this man can be fought, joined or reached with a tool,
 * giving -1 or false for no. Effects on other layers go through a shared set of hooks, which are
 * tested before they are called.
 */
#include "world/characters/qe_man.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/name_chars.h"
#include "core/qe_util.h"
#include "ui/game_clock.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"

namespace xv {
namespace {

using namespace xv::literals;

// Offsets inside the own character's map record.
constexpr std::size_t kNameAt = 4;
constexpr std::size_t kNicknameAt = 21;
constexpr std::size_t kFigureAt = 38;
constexpr std::size_t kXAt = 42;
constexpr std::size_t kYAt = 46;


// Offsets inside the full (90-byte) and short (48-byte) character records; the short record
// lacks the names, ids and codes (bytes 5..46 of the full one).
constexpr std::size_t kFullNameAt = 5;
constexpr std::size_t kFullNicknameAt = 22;
constexpr std::size_t kFullFactionAt = 39;
constexpr std::size_t kFullOrgAt = 41;
constexpr std::size_t kFullPartyAt = 43;
constexpr std::size_t kFullAppearanceAt = 45;
constexpr std::size_t kFullProfessionAt = 46;
constexpr std::size_t kFullTailAt = 47;
// The tail is 43 bytes in both records: 47 + 43 = 90 for the full one, 5 + 43 = 48 for the short
// one. A field added to the tail shifts both sizes.
constexpr std::size_t kShortTailAt = 5;
constexpr std::size_t kLabelRoom = 10;
constexpr std::int32_t kMoralityBias = 2000;
constexpr std::uint32_t kVitalityOfOthers = 100;
constexpr std::size_t kOrgNameRoom = 20;
constexpr std::size_t kFactionNameRoom = 8;

// A length byte and up to `room` characters; a length above the room reads the whole room.
std::string_view CountedField(std::string_view block, std::size_t at, std::size_t room) {
  // The text starts after the length byte, so a field takes room + 1 bytes whatever its length
  // says. A length of 200 in a field of 10 yields 10 characters and never runs into the next
  // field.
  const std::size_t n = std::min<std::size_t>(ByteAt0(block, at), room);
  return block.substr(at + 1, n);
}

// Barred double-byte characters that a displayed name shows as "·" at its ends: the name
// check's list without its last four.
bool IsBarredAtNameEnd(std::uint8_t lead, std::uint8_t trail) {
  static constexpr std::array<std::uint16_t, 4> kNotShownAsDot = {0xC858, 0xFD74, 0xFCAB, 0xFC61};
  const auto pair = static_cast<std::uint16_t>(lead << 8 | trail);
  return IsForbiddenNameChar(2, lead, trail) &&
         std::find(kNotShownAsDot.begin(), kNotShownAsDot.end(), pair) == kNotShownAsDot.end();
}

constexpr std::string_view kMiddleDot = "·"_gbk;

// The character at `at` (1 or 2 bytes) replaced for display.
void CleanNameEnd(Bytes& name, std::size_t at, std::size_t width) {
  const auto lead = static_cast<std::uint8_t>(name[at]);
  if (width == 1) {
    // A zero byte or a space at an end becomes a line feed; other single-byte characters stay.
    if (lead == 0 || lead == ' ') name[at] = '\n';
    return;
  }
  if (IsBarredAtNameEnd(lead, static_cast<std::uint8_t>(name[at + 1]))) name.replace(at, 2, kMiddleDot);
}

std::int32_t Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

std::int64_t SquaredDistance(std::int32_t ax, std::int32_t ay, std::int32_t bx, std::int32_t by) {
  // Widened before subtracting, since map distances squared soon pass 32 bits: 50000 pixels give
  // 2500000000.
  const std::int64_t dx = static_cast<std::int64_t>(ax) - bx, dy = static_cast<std::int64_t>(ay) - by;
  return dx * dx + dy * dy;
}

struct IdRange {
  std::uint16_t first, last;
};

bool InRanges(std::uint16_t id, std::initializer_list<IdRange> ranges) {
  // Both ends belong to the range, so a single id is written as a pair of equal numbers.
  return std::any_of(ranges.begin(), ranges.end(), [id](IdRange r) { return id >= r.first && id <= r.last; });
}

// Reach of the own man's work tools, squared pixels (0: the tool does not work at a distance).
std::int64_t WorkReachOf(std::uint16_t tool) {
  if (InRanges(tool, {{16121, 16125}, {44201, 44205}, {44211, 44211}, {44218, 44222}, {44226, 44229},
                      {44231, 44231}, {45014, 45014}, {45026, 45026}, {45036, 45036}, {45040, 45040},
                      {45214, 45214}, {45269, 45269}, {45321, 45321}, {45408, 45408}, {45428, 45428},
                      {55001, 55003}, {55028, 55048}, {59601, 59630}, {59634, 59663}, {59667, 59696}}))
    return 60 * 60;
  if (InRanges(tool, {{45001, 45001}, {45018, 45018}, {45033, 45033}, {45037, 45037}})) return 150 * 150;
  if (InRanges(tool, {{45002, 45002}, {45405, 45405}, {45425, 45425}})) return 180 * 180;
  if (InRanges(tool, {{45007, 45007}, {45010, 45010}, {45021, 45021}, {45023, 45023}, {45034, 45035},
                      {45038, 45039}, {45401, 45401}, {45403, 45403}, {45421, 45421}, {45423, 45423}}))
    return 80 * 80;
  return 0;
}

// Three equipment slots show on the figure; any other slot gives -1, on which the callers return
// without a change.
int LookIndexOfSlot(int slot) {
  switch (slot) {
    case 1: return 0;
    case 3: return 1;
    case 6: return 2;
    default: return -1;
  }
}

}  // namespace

CharacterHooks& TheCharacterHooks() {
  // Built on first use, so it is ready for callers that run during static initialisation. A reset
  // assigns into this same object, and references taken earlier stay valid.
  static CharacterHooks hooks;
  return hooks;
}

void ResetCharacterHooks() { TheCharacterHooks() = CharacterHooks{}; }

// The first animation frame is timed from the present clock, not from zero, which would make it
// overdue at once.
Tqe_Man::Tqe_Man() : AnimFrameTime(FrameClock) {}

Tqe_Man::~Tqe_Man() { Destroy(); }

std::unique_ptr<Tqe_Man> Tqe_Man::Create() { return std::make_unique<Tqe_Man>(); }

// Drops what was built with a reference to this man while his own fields still exist. Calling it
// again does nothing, as the pointers are then empty.
void Tqe_Man::Destroy() {
  Horse.reset();
  Follower1.reset();
  Follower2.reset();
  Follower3.reset();
  Follower4.reset();
  Pet.reset();
}

void Tqe_Man::SetId(std::int32_t id) {
  Id = id;
  // Cleared first, so that without a player table no slot of a former id remains.
  playerSlot_ = -1;
  Tqe_PlayerManager* players = PlayerManager();
  if (!players) return;
  playerSlot_ = players->IndexOfId(id);
  if (playerSlot_ < 0) playerSlot_ = players->AddPlayer(id);
}

Tqe_Player* Tqe_Man::Player() const {
  Tqe_PlayerManager* players = PlayerManager();
  if (!players) return nullptr;
  Tqe_Player* p = players->PlayerAt(playerSlot_);
  // The slot is only a remembered index, so the record's id is compared on each call. If the slot
  // now holds someone else, the result is null and the getters answer empty or 0 instead of
  // another man's data.
  return p && p->Id == Id ? p : nullptr;
}

Bytes Tqe_Man::GetName() const {
  const Tqe_Player* p = Player();
  return p ? p->Name : Bytes();
}

Bytes Tqe_Man::GetNickname() const {
  const Tqe_Player* p = Player();
  return p ? p->Nickname : Bytes();
}

std::uint8_t Tqe_Man::GetAppearance() const {
  const Tqe_Player* p = Player();
  return p ? p->Appearance : 0;
}

std::uint8_t Tqe_Man::GetProfession() const {
  const Tqe_Player* p = Player();
  return p ? p->Profession : 0;
}

Bytes Tqe_Man::GetDisplayName() const {
  Bytes name = GetName();
  if (!name.empty()) {
    // The width of each character is known only by walking from the front.
    std::size_t last = 0, lastWidth = 1;
    // In GBK a trail byte can look like a lead byte or like plain ASCII, so the last character
    // cannot be found from the back. For one ASCII letter followed by a double-byte character, the
    // walk ends with last = 1 and lastWidth = 2. A lone lead byte at the very end counts as one
    // byte wide, which keeps the later read of its trail inside the name.
    for (std::size_t i = 0; i < name.size();) {
      const std::size_t w = static_cast<std::uint8_t>(name[i]) > 0x7F && i + 1 < name.size() ? 2 : 1;
      last = i;
      lastWidth = w;
      i += w;
    }
    const std::size_t firstWidth = static_cast<std::uint8_t>(name[0]) > 0x7F && name.size() > 1 ? 2 : 1;
    // The last first: replacing the first may change the length.
    if (last > 0) CleanNameEnd(name, last, lastWidth);
    // A name of one character has last = 0 and is cleaned here alone. The work is done on a copy;
    // the stored name keeps its characters.
    CleanNameEnd(name, 0, firstWidth);
  }
  const CharacterHooks& hooks = TheCharacterHooks();
  // With the hook unset or answering false, the bare name is shown. Without a shortening hook the
  // home server's name goes in front uncut.
  if (hooks.onOtherServer && hooks.onOtherServer()) {
    const Bytes server = hooks.shortServerName ? hooks.shortServerName(HomeServer) : HomeServer;
    return server + " " + name;
  }
  return name;
}

std::uint32_t Tqe_Man::GetMaxQi() const {
  const Tqe_Player* p = Player();
  return p ? p->MaxQi : 0;
}

void Tqe_Man::SetName(std::string_view name) {
  // A rename is stored as it comes (cut to the room); only the records' names are cleaned.
  if (Tqe_Player* p = Player()) p->SetName(name);
}

void Tqe_Man::SetAppearance(std::uint8_t code) {
  if (Tqe_Player* p = Player()) p->Appearance = code;
}

void Tqe_Man::SetProfession(std::uint8_t code) {
  if (Tqe_Player* p = Player()) p->Profession = code;
}

void Tqe_Man::SetMotion(std::uint8_t state, std::uint8_t frame, std::uint16_t interval,
                        std::uint8_t frameCount) {
  // Setting the state already in force changes nothing, so repeated calls do not restart a running
  // animation. The new frame, interval and frame count are then ignored too.
  if (state == MotionState) return;
  MotionState = state;
  AnimFrame = frame;
  AnimFrameCount = frameCount;
  AnimInterval = interval;
}

void Tqe_Man::PlaceAt(std::int32_t x, std::int32_t y, std::uint8_t direction) {
  // Destination and position are made equal, so no walk toward an earlier target remains.
  DestX = x;
  DestY = y;
  x_ = x;
  y_ = y;
  RestartSegment();
  SetMotion(kMotionStanding, 0, 100, 8);
  Direction = direction;
}

void Tqe_Man::FillFromOwnEntry(std::string_view block) {
  // Checked before anything is read or stored, so a short block leaves the man unchanged.
  if (block.size() < kFigureBlockSize) throw RangeError("figure block shorter than 50 bytes");
  if (Tqe_Player* p = Player()) {
    p->SetName(Tqe_ManManager::CleanName(CountedField(block, kNameAt, Tqe_Player::kNameRoom)));
    p->SetNickname(CountedField(block, kNicknameAt, Tqe_Player::kNameRoom));
  }
  // WordAt counts bytes from 1 and ByteAt0 from 0. The offsets here are counted from 0, hence the
  // + 1 wherever a word is read.
  x_ = WordAt(block, kXAt + 1);
  y_ = WordAt(block, kYAt + 1);
  FigureNumber = WordAt(block, kFigureAt + 1);
  // The record's own map: the field that makes 3345's figure special is the map the character
  // stands on, which the world entry then enters.
  MapId = FigureNumber;
  if (FigureNumber == kSpecialFigureMap) {
    SpecialFigure = 1;
    SpecialFigureId = kSpecialFigureOfMap;
  }
  Direction = 4;
  SetMotion(kMotionStanding, 0, 100, 8);
}

// Takes one record off the front of body, so that a list of records can be read by repeated calls.
// Without a player record the names, ids and codes are skipped, yet the record is still consumed.
// A body that is too short throws before anything changes.
void Tqe_Man::FillFromFull(Bytes& body, bool ownMan) {
  if (body.size() < kFullRecordSize) throw RangeError("full character record shorter than 90 bytes");
  const std::string_view r(body.data(), kFullRecordSize);
  if (Tqe_Player* p = Player()) {
    p->SetName(Tqe_ManManager::CleanName(CountedField(r, kFullNameAt, Tqe_Player::kNameRoom)));
    p->SetNickname(CountedField(r, kFullNicknameAt, Tqe_Player::kNameRoom));
    p->FactionId = WordAt(r, kFullFactionAt + 1);
    // The room counts bytes: 8 hold four double-byte characters, and the 20 for the organisation
    // name hold ten.
    p->FactionName = Tqe_ManManager::FactionNameOf(p->FactionId).substr(0, kFactionNameRoom);
    p->OrgId = WordAt(r, kFullOrgAt + 1);
    p->OrgName = Tqe_ManManager::OrgNameOf(p->OrgId).substr(0, kOrgNameRoom);
    p->PartyId = WordAt(r, kFullPartyAt + 1);
    p->Appearance = ByteAt0(r, kFullAppearanceAt);
    p->Profession = ByteAt0(r, kFullProfessionAt);
  }
  FillCommon(r, kFullTailAt, ownMan);
  // Must stay last: r points into body's own buffer, and erasing shifts the bytes under it.
  body.erase(0, kFullRecordSize);
}

// Leaves the player record alone, so a name learned earlier from a full record stays in use.
void Tqe_Man::FillFromShort(Bytes& body, bool ownMan) {
  if (body.size() < kShortRecordSize) throw RangeError("short character record shorter than 48 bytes");
  const std::string_view r(body.data(), kShortRecordSize);
  Lifted = 0;
  FillCommon(r, kShortTailAt, ownMan);
  body.erase(0, kShortRecordSize);
}

void Tqe_Man::FillCommon(std::string_view r, std::size_t tail, bool ownMan) {
  // Position comes first because the followers and the pet attached below are placed at x_ and y_.
  x_ = WordAt(r, 1);
  y_ = WordAt(r, 3);
  const std::uint8_t direction = ByteAt0(r, 4);
  // Directions run from 0 to 7; a larger byte would not be a valid one and is shown as facing
  // down.
  Direction = direction > 7 ? kDirectionDown : direction;
  // The record carries the item ids alone: a look's value and byte read 0 until the look
  // message names them, and the battle is not told.
  for (std::size_t i = 0; i < Look.size(); ++i)
    Look[i] = {static_cast<std::int16_t>(WordAt(r, static_cast<int>(tail + 2 * i + 1))), 0, 0};
  // Sent with 2000 added so that negative values fit an unsigned word: 1500 on the wire means
  // -500.
  Morality = static_cast<std::int32_t>(WordAt(r, static_cast<int>(tail + 7))) - kMoralityBias;
  PkValue = ByteAt0(r, tail + 8);
  Vitality = kVitalityOfOthers;
  StatusKind = ByteAt0(r, tail + 9);
  MarkFlags = ByteAt0(r, tail + 10);
  LookVariant = ByteAt0(r, tail + 11);
  RankTitle = ByteAt0(r, tail + 12);
  // A kind of 0 means that nothing is attached; a follower already there is not removed by it.
  if (const std::uint16_t kind = WordAt(r, static_cast<int>(tail + 14)); kind != 0) AttachFollower1(kind);
  // For the own man the record's effect code is passed over, so his running effect and its start
  // time are not disturbed.
  if (!ownMan) SetTimedEffect(ByteAt0(r, tail + 15));
  if (const std::uint16_t kind = WordAt(r, static_cast<int>(tail + 17)); kind != 0)
    AttachFollower2(kind, CountedField(r, tail + 18, kLabelRoom));
  if (const std::uint16_t kind = WordAt(r, static_cast<int>(tail + 30)); kind != 0)
    GivePet(kind, CountedField(r, tail + 31, kLabelRoom));
  SetSpeedLevel(ByteAt0(r, tail + 42));
  DestX = x_;
  DestY = y_;
  SetMotion(kMotionStanding, 0, 100, 8);
}

void Tqe_Man::SetLook(int slot, std::uint16_t itemId, std::uint8_t flag, std::uint16_t value) {
  const int i = LookIndexOfSlot(slot);
  if (i < 0) return;
  if (const auto& report = TheCharacterHooks().onTimedEffect) report(itemId, 0);
  // Ids above 32767 turn negative in the signed field: 45001 is kept as -20535. Casting back to
  // unsigned, as ClearLook does, restores the number.
  Look[static_cast<std::size_t>(i)] = {static_cast<std::int16_t>(itemId),
                                       static_cast<std::int16_t>(value), flag};
}

void Tqe_Man::ClearLook(int slot) {
  const int i = LookIndexOfSlot(slot);
  if (i < 0) return;
  ManLook& look = Look[static_cast<std::size_t>(i)];
  // Reported before the look is emptied, since look refers to the stored entry and its id would
  // read 0 afterwards. The second argument is 1 for taking off and 0 for putting on.
  if (const auto& report = TheCharacterHooks().onTimedEffect) report(static_cast<std::uint16_t>(look.ItemId), 1);
  look = {};
}

// Empties the looks of slots 1 and 3 without telling the hook; the look of slot 6 stays.
void Tqe_Man::ClearLooks() {
  Look[0] = {};
  Look[1] = {};
}

bool Tqe_Man::CanStartFight() const {
  if (MotionState == kMotionBusyA || MotionState == kMotionBusyB) return false;
  // Within a group only the leader may start a fight; a man without a group decides for himself.
  return !InGroup || IsGroupLeader;
}

// The low six bits of StatusKind hold the status proper; the mask keeps the two upper bits from
// spoiling the comparison.
std::int32_t Tqe_Man::NonFightingId() const { return (StatusKind & 0x3F) == kStatusFighting ? -1 : Id; }

std::int32_t Tqe_Man::SoloTargetId(std::int32_t ownId) const {
  if (Id == ownId || (StatusKind & 0x3F) != kStatusOrdinary || InGroup) return -1;
  if (MotionState == kMotionBusyA || MotionState == kMotionBusyB) return -1;
  return Id == 0 ? -1 : Id;
}

std::int32_t Tqe_Man::AttackTargetId(std::int32_t ownId, std::int32_t ownGroupId) const {
  constexpr std::int32_t kFirstServiceId = 100, kLastServiceId = 300;
  if ((Id >= kFirstServiceId && Id <= kLastServiceId) || Id == ownId || (StatusKind & 0x3F) != kStatusOrdinary)
    return -1;
  if (MotionState == kMotionBusyA || MotionState == kMotionBusyB) return -1;
  // A grouped man is attacked through his group's id. With own group 7, a man of group 7 gives 7
  // and is refused with -1, while a man of group 9 gives 9. The comparison with ownId also covers
  // a group that carries the own character's id.
  const std::int32_t target = InGroup ? GroupId : Id;
  return target == ownId || target == ownGroupId ? -1 : target;
}

// The counterpart of AttackTargetId for a fight already going on: the man must be fighting, and
// the id range 100 to 300 is not excluded here.
std::int32_t Tqe_Man::FightJoinId(std::int32_t ownId, std::int32_t ownGroupId) const {
  if (Id == ownId || (StatusKind & 0x3F) != kStatusFighting) return -1;
  if (MotionState == kMotionBusyA || MotionState == kMotionBusyB) return -1;
  const std::int32_t target = InGroup ? GroupId : Id;
  return target == ownId || target == ownGroupId ? -1 : target;
}

bool Tqe_Man::InWorkRange(std::uint16_t toolItem, std::int32_t x, std::int32_t y, std::int32_t originX,
                          std::int32_t originY) const {
  const std::int64_t reach = WorkReachOf(toolItem);
  // The man's map position is brought into the coordinates of x and y by taking off the origin.
  // The edge counts as inside: for tool 45018 a point 90 across and 120 down gives 8100 + 14400 =
  // 22500, exactly 150 squared. A reach of 0 is refused even at distance 0.
  return reach > 0 && SquaredDistance(x_ - originX, y_ - originY, x, y) <= reach;
}

bool Tqe_Man::InCraftRange(std::uint16_t craftTool, std::int32_t x, std::int32_t y, std::int32_t originX,
                           std::int32_t originY) const {
  if (!InRanges(craftTool, {{45003, 45004}, {45009, 45009}, {45012, 45013}, {45019, 45019}, {45022, 45022},
                            {45025, 45025}}))
    return false;
  return SquaredDistance(x_ - originX, y_ - originY, x, y) <= 160 * 160;
}

bool Tqe_Man::InUseRange(std::uint16_t item, std::int32_t x, std::int32_t y, std::int32_t originX,
                         std::int32_t originY) const {
  if (!InRanges(item, {{41003, 41003}, {41006, 41006}, {41027, 41027}, {41262, 41268}, {42001, 42003},
                       {42115, 42116}, {45411, 45411}, {45431, 45431}}))
    return false;
  return SquaredDistance(x_ - originX, y_ - originY, x, y) <= 160 * 160;
}

std::uint8_t Tqe_Man::DirectionTo(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY) {
  const double dx = static_cast<double>(toX) - fromX, dy = static_cast<double>(toY) - fromY;
  if (dx == 0 && dy == 0) return kDirectionDown;
  // Tangent of 22.5 degrees, half of one of the eight sectors. The four signs tell on which side
  // of each sector border the target lies, so no angle has to be computed.
  constexpr double kTan = 0.41421;
  const double e = -dx, f = dy;
  const std::int32_t s1 = Sign(kTan * e - f), s2 = Sign(e - kTan * f), s3 = Sign(e + kTan * f),
                     s4 = Sign(kTan * e + f);
  int sector = 0;
  if (s3 >= 0 && s2 < 0) sector = 0;
  if (s4 >= 0 && s3 < 0) sector = 1;
  if (s1 <= 0 && s4 < 0) sector = 2;
  if (s2 <= 0 && s1 > 0) sector = 3;
  if (s3 <= 0 && s2 > 0) sector = 4;
  if (s4 <= 0 && s3 > 0) sector = 5;
  if (s1 >= 0 && s4 > 0) sector = 6;
  if (s2 >= 0 && s1 < 0) sector = 7;
  // Turns the sector into the picture direction: 0 toward smaller y, 2 smaller x, 4 larger y, 6
  // larger x, odd numbers between. From (100,100) to (110,100) all four signs are -1, only sector
  // 2 matches, and the result is 6. To (110,110) s4 becomes 1, which gives sector 1 and direction
  // 5.
  static constexpr std::array<std::uint8_t, 8> kDirectionOfSector = {4, 5, 6, 7, 0, 1, 2, 3};
  return kDirectionOfSector[static_cast<std::size_t>(sector)];
}

int Tqe_Man::FollowerPlaceHorse() const {
  // Zero-based place counted from those present: Follower1 and a horse give 2 - 1 = 1, none at all
  // gives -1. Follower4 is not counted.
  return (Follower1 ? 1 : 0) + (Follower2 ? 1 : 0) + (Horse ? 1 : 0) + (Follower3 ? 1 : 0) - 1;
}

namespace {

std::unique_ptr<Tqe_Car> CarAt(Tqe_Man& owner, std::int32_t type, std::int32_t x, std::int32_t y) {
  auto car = std::make_unique<Tqe_Car>(owner, type);
  car->PlaceAt(x, y);
  return car;
}

}  // namespace

// Attaching again replaces the former follower, which is destroyed once the new one is built.
void Tqe_Man::AttachFollower1(std::int32_t kind) { Follower1 = CarAt(*this, kind, x_, y_); }

void Tqe_Man::AttachFollower2(std::int32_t kind, std::string_view label) {
  Follower2 = CarAt(*this, kind, x_, y_);
  Follower2->SetName(label);
}

void Tqe_Man::AttachFollower3(std::int32_t kind) { Follower3 = CarAt(*this, kind, x_, y_); }
void Tqe_Man::AttachFollower4(std::int32_t kind) { Follower4 = CarAt(*this, kind, x_, y_); }

void Tqe_Man::AttachHorse(std::uint8_t kind) {
  Horse = std::make_unique<Tqe_Horse>(*this, kind);
  Horse->PlaceAt(x_, y_);
  // Read from the player record, so the profession must be set before the horse is attached;
  // without a record it is 0 and the picture is not shifted.
  const std::uint8_t profession = GetProfession();
  constexpr std::int32_t kRiderPictureStep = 6;
  if ((profession >= 6 && profession <= 8) || (profession >= 132 && profession <= 134))
    Horse->PictureOffset += kRiderPictureStep;
}

void Tqe_Man::RemoveHorse() {
  Horse.reset();
  // A horse that is not being ridden goes without touching walk or speed. Riding is cleared only
  // after this test has used it.
  if (Riding) {
    // Walk rebased where the man stands: the new speed starts a new segment.
    RestartSegment();
    constexpr std::int32_t kOnFootLevel = 20;
    SetSpeedLevel(kOnFootLevel);
  }
  Riding = 0;
}

void Tqe_Man::GivePet(std::uint16_t kind, std::string_view name) {
  // An existing pet object is kept and merely given the new kind, name and place.
  if (!Pet) Pet = std::make_unique<Tny_Pet>(*this);
  Pet->SetKind(kind);
  Pet->Name = Bytes(name);
  Pet->X = x_;
  Pet->Y = y_;
}

void Tqe_Man::ReleaseChild() {
  // The own character's child is left alone here. For others the removal is handed to the hook,
  // and HasChild itself is not changed.
  if (!HasChild || IsOwn) return;
  const auto childId = ChildIdOfMan(Id);
  if (const auto& remove = TheCharacterHooks().removeChild; remove && childId) remove(*childId);
}

void Tqe_Man::SetTimedEffect(std::int32_t code) {
  TimedEffectTime = FrameClock;
  constexpr std::uint32_t kPeriod = 1000000;
  // Indexed directly by the code; the entry for 0 only fills the place. Codes 1 and 2 share kind
  // 1, while 3, 4 and 5 give 4, 3 and 2.
  static constexpr std::array<std::int32_t, 6> kKindOfCode = {0, 1, 1, 4, 3, 2};
  // Any other code, such as the 0 of a record without an effect, keeps the former kind and period,
  // although the start time above has already been renewed.
  if (code < 1 || code > 5) return;
  TimedEffectKind = kKindOfCode[static_cast<std::size_t>(code)];
  TimedEffectPeriod = kPeriod;
}

void Tqe_Man::ClearTimedEffect() { TimedEffectKind = 0; }

}  // namespace xv
