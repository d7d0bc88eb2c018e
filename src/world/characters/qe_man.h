// Tqe_Man: one character standing on the current map (the own one or another player's body):
// position, direction and motion, with its name and codes kept in the player entry of its id.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/byte_string.h"
#include "core/item_link.h"
#include "resources/qe_mainrole.h"
#include "ui/game_clock.h"
#include "resources/qe_mem8bit.h"
#include "ui/hit_object.h"
#include "world/characters/child_ids.h"
#include "world/characters/ny_pet.h"
#include "world/characters/qe_car.h"
#include "world/characters/qe_horse.h"
#include "world/tilemap/flash_pic_manager.h"

namespace xv {

class Tqe_Player;
class Tqe_Man;

// Motion states of a man.
enum : std::uint8_t {
  kMotionStanding = 0,
  kMotionWalking = 1,
  kMotionBusyA = 2,
  kMotionBusyB = 3,
  kMotionJumping = 4,
  kMotionSkill = 5,
  kMotionFlying = 6
};

// Bits of EffectBits: effect A, the circling flight's picture, the mark effect's ground ring,
// effect B.
inline constexpr std::uint32_t kEffectA = 1;
inline constexpr std::uint32_t kEffectMarkRing = 4;
inline constexpr std::uint32_t kEffectB = 16;

// Status kinds (the low 6 bits of StatusKind; bits 6 and 7 are marks).
enum : std::uint8_t { kStatusOrdinary = 0, kStatusFighting = 2, kStatusHidden = 10 };

// What the characters tell the layers above them; unset hooks do nothing.
struct CharacterHooks {
  // The own character's state put onto a new own man: codes, values, status marks, the
  // mercenary that follows (kind, then id and name), the equipment looks.
  std::function<void(Tqe_Man& own)> ownStateOntoMan;
  std::function<std::pair<std::int32_t, Bytes>()> currentMercenary;
  // The battle's equipment effects: an item put on (0) or taken off (1).
  std::function<void(std::uint16_t itemId, int takenOff)> onTimedEffect;
  // The children table: the child of this id leaves the map.
  std::function<void(std::int32_t childId)> removeChild;
  // The connection's transfer flag (the client is on another server than its home server) and
  // the stage controller's short-name rule for a server name.
  std::function<bool()> onOtherServer;
  std::function<Bytes(std::string_view serverName)> shortServerName;
  // The message log holds this item link (a chat bubble shows only links the log holds).
  std::function<bool(const ItemLinkRecord& link)> hasItemLink;
  // The message window: a friend came on line (state 1) or went off line (state 2).
  std::function<void(std::int32_t playerId, std::uint8_t state)> notifyFriendOnline;
  // After each frame pass of the characters: the command menu greets the own master once he
  // stands near.
  std::function<void()> greetOwnMaster;
  // The own character's walked-distance counter grows; its race flag (the camera then stays on
  // the own man) and the running flag of the checkpoint run (clicks on the race map walk only
  // while it is set).
  std::function<void(float distance)> addOwnWalkedDistance;
  std::function<bool()> ownRacing;
  std::function<bool()> ownRaceRunning;
  // The own character still holds the item of its timed effect (the effect is then renewed).
  std::function<bool()> ownHoldsTimedEffectItem;
  // A flight of the own man ended on the ground: its flight attribute is cleared.
  std::function<void()> ownFlightLanded;
  // The circling flight's own pool: attribute 22, or 26 for a profession code of 128 and above;
  // its fiftieth is the own flight's seconds, and a landing pair spends it.
  std::function<std::int32_t(std::uint8_t profession)> ownFlightSeconds;
  std::function<void(std::uint8_t profession)> spendOwnFlightPool;
  // The boat table of the sea-travel view: it exists and is active (the men then move in the sea
  // view), it is in sea mode with the own character aboard (ground clicks sail), and the own
  // ship's sailing target is sent.
  std::function<bool()> seaViewActive;
  std::function<bool()> ownSailing;
  std::function<void(std::int32_t x, std::int32_t y)> sendSailTo;
  // A click on the open sea while the own character sails his ship (not on its deck): the map
  // point goes to the sea scene as it is, instead of the planner's legs.
  std::function<void(std::int32_t x, std::int32_t y)> seaClicked;
  // The own character stands on the deck of the ship he is aboard: ground clicks walk him there
  // (in the sea view's coordinates, each leg sent as a deck walk through sendSailTo).
  std::function<bool()> ownOnDeck;
  // A character placed by the server on the sea map 9857: the boat of that id (when the boat
  // table knows one) is placed there too, its stepping starting again from the point.
  std::function<void(std::int32_t id, std::int32_t x, std::int32_t y)> placeBoat;
  // The table of player-placed objects (shown): one of its objects covers the 16-pixel cell.
  std::function<bool(std::int32_t column, std::int32_t row)> placedObjectCovers;
  // The union-rank record's union position (above 0 steps the union leader's picture frames).
  std::function<std::int32_t()> unionPosition;
  // The union-rank record's holder, the union's leader (0 none).
  std::function<std::int32_t()> unionLeaderId;
  // The martial-arts catalogue: the running effect of the id for this man, started or found,
  // drawn at a point (keyed: its drawing with the extra flag).
  std::function<void(std::uint32_t effectId, std::int32_t ownerId, bool keyed, std::int32_t x, std::int32_t y)>
      drawArtEffect;
  // The race of map 6457: the horse kind (0..5) of the man's entry among the own character's
  // seven race entries (-1 none), the own sprint flag and race speed, and the own character's
  // checkpoint marker and computer racers.
  std::function<std::int32_t(std::int32_t manId)> raceHorseKind;
  std::function<bool()> ownRaceSprint;
  std::function<std::int32_t()> ownRaceSpeed;
  std::function<void(std::int32_t vx, std::int32_t vy)> drawRaceMarkers;
  // Reaching and listing men: the zone or home map's grid test between the cells of two map
  // points (scene kinds 6 and 8; absent answers no); the riders of the own scheduled cart (its
  // id and the 20 rider places, 0 empty) and the crew of the own ship (7 places), none without
  // one. (The approach to the own player master is `greetOwnMaster`'s, run with the frame.)
  std::function<bool(std::int32_t ownX, std::int32_t ownY, std::int32_t otherX, std::int32_t otherY)> gridWalkBetween;
  std::function<std::optional<std::pair<std::int32_t, std::array<std::int32_t, 20>>>()> ownCartRiders;
  std::function<std::optional<std::array<std::int32_t, 7>>()> ownShipCrew;
  // The own man's drawing watches the own character's pill timers and their automatic use.
  std::function<void()> watchOwnPills;
  // The movement skills: a battle runs (every show stops); the own character's travel request
  // is sent (pending), set or cleared; the final request of a kind sent (30 with the chosen
  // destination, or 33) with the cursor's hot-key slot cleared.
  std::function<bool()> battleRunning;
  std::function<bool()> ownTravelPending;
  std::function<void(bool pending)> setOwnTravelPending;
  std::function<void(std::uint8_t kind)> sendOwnTravel;
  // The control bar's item-label switch: ground items show their labels (absent: off).
  std::function<bool()> groundItemLabels;
  // The inside view of the own scheduled cart shows: its riders are drawn on their seats.
  std::function<bool()> cartViewActive;
  // What a leap reaches with: the items in equipment slots 3 and 9, and the equipped movement
  // skill's kind (the rounded value of its attribute record; 1 for ids above 9998) and level.
  struct OwnLeapGear {
    std::uint16_t slot3Item = 0, slot9Item = 0;
    int moveKind = 0, moveLevel = 0;
  };
  std::function<OwnLeapGear()> ownLeapGear;
};

// A man's movement-skill show: the start flash, the skill picture around him, his lift off the
// ground and his label; kind 0, 1 and 3 the three movement skills, 2 the travel device.
struct MoveSkillShow {
  bool Active = false;
  bool SoundPlayed = false;
  std::uint8_t Kind = 0;
  std::unique_ptr<Tqe_Mem8bit> Flash;  // "179" of "pic\KongFu3.mrg", 15 frames of 150 x 150
  std::unique_ptr<Tqe_Mem8bit> Skill;  // the kind's skill picture, none once it played
  std::uint8_t FlashFrame = 0;
  std::uint8_t SkillFrame = 0;
  std::int32_t GroundY = 0;
  std::int32_t LiftedY = 0;
  std::uint32_t StartTick = 0;
  std::uint32_t Elapsed = 0;
};
CharacterHooks& TheCharacterHooks();
void ResetCharacterHooks();

// A piece of equipment as the body picture shows it.
struct ManLook {
  std::int16_t ItemId = 0;
  std::int16_t Value = 0;
  std::uint8_t Flag = 0;
};

// A man is a hit object: the window manager may hold him as the object under the mouse.
// The hawking lines of a man's stall: five lines of at most 20 bytes, the line shown and when it
// was changed, the text colour and the stall's place (map pixels).
struct ManHawkBlock {
  static constexpr std::uint8_t kStallMarkBit = 1u << 3;
  static constexpr std::uint32_t kLineMs = 3000;
  std::array<Bytes, 5> Lines{};
  std::uint8_t Shown = 0;
  std::uint8_t Index = 0;
  std::uint32_t Tick = 0;
  std::uint16_t Colour = 0xF800;
  std::int32_t StallX = 0, StallY = 0;
  // After more than 3000 ms the next line (0 after 4); an empty line gives way to the next
  // non-empty one up to 4, else to the first non-empty one from 0.
  void Step(std::uint32_t now);
  // The line's screen place for a stall at (px, py) on the screen, none outside -200..1000 and
  // -120..720: right of the stall below x 400, else left of it; its height by scene kind.
  static std::optional<std::pair<std::int32_t, std::int32_t>> LinePlace(std::int32_t px, std::int32_t py, int sceneKind);
};

class Tqe_Man : public HitObject {
 public:
  static constexpr std::int32_t kWalkPlaceAtOnce = 3000;
  static constexpr std::size_t kFigureBlockSize = 50;
  static constexpr std::size_t kFullRecordSize = 90;
  static constexpr std::size_t kShortRecordSize = 48;
  static constexpr std::int32_t kChildIdOffset = kChildOfManIdOffset;
  // A direction code above 7 is stored as facing down (it is drawn so anyway).
  static constexpr std::uint8_t kDirectionDown = 4;
  static constexpr std::uint16_t kSpecialFigureMap = 3345;
  static constexpr std::uint16_t kSpecialFigureOfMap = 10102;

  Tqe_Man();
  ~Tqe_Man() override;
  Tqe_Man(const Tqe_Man&) = delete;
  Tqe_Man& operator=(const Tqe_Man&) = delete;

  // The man with the defaults of a new character; its followers, horse and pet are released by
  // Destroy (also run by the destructor).
  static std::unique_ptr<Tqe_Man> Create();
  void Destroy();

  // Stores the id and links the man to the player entry of that id, adding an entry with only
  // the id when there is none (no link when the player table is full or absent).
  void SetId(std::int32_t id);
  // The linked entry; none when the link is absent or the entry has gone.
  Tqe_Player* Player() const;

  // Read through the player link; an absent link reads as empty and 0.
  Bytes GetName() const;
  // The name of the player's own sect (index above 99) on his title line.
  Bytes SectNameOnTitleLine(const Tqe_Player& player) const;
  Bytes GetNickname() const;
  // The name prepared for display: a blank or zero first or last byte shows byte 10, a barred
  // double-byte character there shows "·"; on another server the short home-server name, a
  // blank and the name.
  Bytes GetDisplayName() const;
  std::uint32_t GetMaxQi() const;
  std::int32_t GetSpeed() const { return Speed; }
  void SetVisible(std::uint8_t flag) { Visible = flag; }
  std::uint8_t GetAppearance() const;
  std::uint8_t GetProfession() const;
  // Store into the player entry; without a link they do nothing. The name is cleaned of barred
  // characters like every stored name.
  void SetName(std::string_view name);
  void SetAppearance(std::uint8_t code);
  void SetProfession(std::uint8_t code);

  void SetMapId(std::uint16_t id) { MapId = id; }
  std::int32_t GetX() const { return x_; }
  std::int32_t GetY() const { return y_; }
  void SetX(std::int32_t x) { x_ = x; }
  void SetY(std::int32_t y) { y_ = y; }

  // Changes state, first frame, interval and frame count only when the state differs.
  void SetMotion(std::uint8_t state, std::uint8_t frame, std::uint16_t interval,
                 std::uint8_t frameCount);
  // Position and destination (x, y), a new segment from there, standing, facing `direction`.
  void PlaceAt(std::int32_t x, std::int32_t y, std::uint8_t direction);
  // A walking man's segment restarts where he stands, its start time moved on by the time the
  // walked distance takes at the present speed (before a speed change).
  void RebaseWalk();

  // A walk ordered by the server: the man stands at the reported point and heads for the
  // destination.
  void WalkTo(std::int32_t x, std::int32_t y, std::int32_t destX, std::int32_t destY);
  // A walk from where the man stands to (x, y), starting now.
  void MoveTo(std::int32_t x, std::int32_t y) { WalkTo(GetX(), GetY(), x, y); }
  // Speed level L gives 14L - 20 pixels per 2000 ms, at least 20.
  void SetSpeedLevel(std::int32_t level);
  // The speed the man walks at: his own, or the slowest of his walking group.
  std::int32_t WalkSpeed();
  // A walk the client planned, from where the man stands; the sea view's walk from (SeaX, SeaY).
  void WalkFromHere(std::int32_t toX, std::int32_t toY);
  void WalkFromSea(std::int32_t toX, std::int32_t toY);
  // Stops the man where he stands. The own man is moved off a blocked cell, his route dropped
  // and his stop reported; his followers, pet and horse stop too.
  void Halt();
  // Placed at (x, y) facing the way from the present position (scene changes); the sea view's
  // placement.
  void PlaceFacing(std::int32_t x, std::int32_t y);
  void PlaceAtSea(std::int32_t x, std::int32_t y);
  // A jump along a ballistic arc; a jump to the present position places the man at once.
  void JumpTo(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY);
  // Getting on the horse (only with one) and off it.
  void Mount();
  void Dismount();
  // One frame of the man on a land map and in the sea-travel view; one frame of a circling
  // flight `elapsed` ms into its segment.
  void FrameUpdate();
  void FrameUpdateSea();
  void FlightStep(std::uint32_t elapsed);
  // The item held on the cursor applied to this man: 0x98 0x96 with a, 0, b and the man's id.
  void UseCursorItemOn(std::uint8_t a, std::uint8_t b);

  // The own character's 50-byte map record of the world entry: names into the player entry
  // (the name cleaned of barred characters), position, figure number (also the man's map id),
  // facing down, standing.
  // A block shorter than 50 bytes raises RangeError and changes nothing.
  void FillFromOwnEntry(std::string_view block);
  // A character record taken from the front of `body` (90 or 48 bytes) and removed there. A body
  // shorter than the record raises RangeError and changes nothing. Without a player link the
  // names and codes are not stored.
  void FillFromFull(Bytes& body, bool ownMan = false);
  void FillFromShort(Bytes& body, bool ownMan = false);

  // Equipment slot 1, 3 or 6 shows as look 1, 2 or 3; other slots are not drawn. Putting on and
  // taking off are reported to the battle's equipment effects.
  void SetLook(int slot, std::uint16_t itemId, std::uint8_t flag, std::uint16_t value);
  void ClearLook(int slot);
  // Looks 1 and 2 cleared without a report; look 3 keeps its item.
  void ClearLooks();

  // Status tests: an id, or -1 when the man cannot take part. `ownId` and `ownGroupId` are the
  // own man's.
  bool CanStartFight() const;
  std::int32_t NonFightingId() const;
  std::int32_t SoloTargetId(std::int32_t ownId) const;
  std::int32_t AttackTargetId(std::int32_t ownId, std::int32_t ownGroupId) const;
  std::int32_t FightJoinId(std::int32_t ownId, std::int32_t ownGroupId) const;

  // Working ranges of the own man: the screen point (the map point minus the view's origin)
  // within reach of the tool, crafting tool or item given.
  bool InWorkRange(std::uint16_t toolItem, std::int32_t x, std::int32_t y, std::int32_t originX,
                   std::int32_t originY) const;
  bool InCraftRange(std::uint16_t craftTool, std::int32_t x, std::int32_t y, std::int32_t originX,
                    std::int32_t originY) const;
  bool InUseRange(std::uint16_t item, std::int32_t x, std::int32_t y, std::int32_t originX,
                  std::int32_t originY) const;

  // The facing direction 0..7 from one point to another; the same point gives 4.
  static std::uint8_t DirectionTo(std::int32_t fromX, std::int32_t fromY, std::int32_t toX,
                                  std::int32_t toY);

  // Places in the chain of followers (followers 1 and 2, the horse, follower 3, follower 4).
  int FollowerPlace1() const { return 0; }
  int FollowerPlace2() const { return Follower1 ? 1 : 0; }
  int FollowerPlace3() const { return (Follower1 ? 1 : 0) + (Follower2 ? 1 : 0); }
  int FollowerPlace4() const { return FollowerPlace3() + (Follower3 ? 1 : 0); }
  int FollowerPlaceHorse() const;
  void AttachFollower1(std::int32_t kind);
  void AttachFollower2(std::int32_t kind, std::string_view label);
  void AttachFollower3(std::int32_t kind);
  void AttachFollower4(std::int32_t kind);
  void RemoveFollower1() { Follower1.reset(); }
  void RemoveFollower2() { Follower2.reset(); }
  void RemoveFollower3() { Follower3.reset(); }
  void RemoveFollower4() { Follower4.reset(); }
  // Profession codes 6..8 and 132..134 ride with the horse picture 6 further on.
  void AttachHorse(std::uint8_t kind);
  // A riding man gets off: its walk rebased, speed level 20.
  void RemoveHorse();
  // A pet of the kind with its name (made when the man has none).
  void GivePet(std::uint16_t kind, std::string_view name);
  void RemovePet() { Pet.reset(); }
  // The child that follows another man leaves the map with him.
  void ReleaseChild();

  // Drawing, called by the map view: the body (on land or on a ship) from the draw list, then
  // the overlay passes (status icon, chat bubble, effects, names, crossed swords); (vx, vy) is
  // the view's origin.
  void Draw(std::int32_t vx, std::int32_t vy);
  void DrawBody(std::int32_t vx, std::int32_t vy);
  void DrawOnShip(std::int32_t vx, std::int32_t vy);
  void DrawStatusIcon(std::int32_t vx, std::int32_t vy);
  void DrawBubble(std::int32_t vx, std::int32_t vy);
  void DrawEffects(std::int32_t vx, std::int32_t vy);
  void DrawNames(std::int32_t vx, std::int32_t vy);
  void DrawNamesInCart(std::int32_t vx, std::int32_t vy);
  void DrawFightIcon(std::int32_t vx, std::int32_t vy);
  // The stall's hawking lines, one at a time beside the stall, the next every 3000 ms; only for a
  // man whose stall mark (MarkFlags bit 3) and shown flag are set.
  void DrawHawkLines(std::int32_t vx, std::int32_t vy);
  // The flight's clock first (the last 3.5 s at full pace, then the landing), then the carrier
  // and its shadow of the man that shows them.
  void DrawFlightPicture(std::int32_t vx, std::int32_t vy);
  void RunFlightTiming();
  void DrawGroundRing(std::int32_t vx, std::int32_t vy);
  // The timed effect's light (kinds 1..4): its glow pair, the second on odd frames, merged into
  // the scene's light picture at the man's place.
  void DrawTimedEffect(std::int32_t vx, std::int32_t vy);
  // The marks above the head: the title picture, the pictures of the three ranked players and
  // the union leader's picture, each in its frame of the shared or own counters.
  void DrawMarksAboveHead(std::int32_t vx, std::int32_t vy);
  // In the race of map 6457: the man on his race horse (merchants on the first horse), the
  // own man with the race's markers; a man without a race horse is not drawn.
  void DrawInRace(std::int32_t vx, std::int32_t vy, std::uint8_t profession, std::int32_t pictureSet);
  // The martial-art burst: its three pictures loaded (the tick starts); drawn while
  // ActivityShown, ending by itself after its third picture.
  void LoadKongFuPictures();
  void DrawKongFuBurst(std::int32_t vx, std::int32_t vy);
  // Under the names in the race: the race horse's name, and for the own man his sprint and speed.
  void DrawRaceLines(std::int32_t xl, std::int32_t yn);
  // The title byte of the man's player entry is 4..10.
  bool HasTitleMark() const;
  // The character table's per-frame pass: the title pictures' frames step every 80 ms.
  void AdvanceMarkCounters();
  void DrawEffectA(std::int32_t vx, std::int32_t vy);
  void DrawEffectB(std::int32_t vx, std::int32_t vy);
  void DrawFlightName(std::int32_t vx, std::int32_t vy);
  // The map view draws the name lines only when this holds (the show-names option, no cart, no
  // boat, a status kind other than 14).
  bool NamesShown() const;
  // Red for a PK value above 0, else white above 350 morality, 0x07FF below -350, else yellow.
  std::int32_t NameColour() const;
  // The status-mark codes the man qualifies for, in the order they take turns.
  std::vector<std::uint8_t> MarkCandidates(bool withExtraMarks) const;
  // The mark shown this frame: each candidate for about 2 s in turn.
  std::uint8_t ChooseStatusMark(bool withExtraMarks);
  // Ids 100..400 are drawn with the game staff's figure.
  std::uint8_t DrawnProfession() const;
  // Status kind 10: nothing of the man is drawn (whatever marks bits 6 and 7 carry).
  bool StatusHidden() const { return (StatusKind & 0x3F) == kStatusHidden; }
  AppearanceItems DrawnLooks() const;
  // The trade and level of a life-skill title 1..110 (higher reads as 110).
  static Bytes LifeSkillTitle(std::uint8_t title);
  // The names drawn lower (a hot key of the window manager switches it).
  static bool& LoweredNames();
  // The chat bubble (2000 ms), the social action (4000 ms) and the crossed swords (8000 ms).
  void ShowChatBubble(std::string_view text);
  void PlayEmote(std::uint8_t action, std::int32_t targetId);
  // The aura's offset, length, start, drawing kind and effect id (AuraShown is left alone).
  void SetAura(std::int32_t dx, std::int32_t dy, std::uint32_t length, std::uint32_t start, std::uint8_t kind,
               std::uint32_t effectId);
  // The aura of an aura item, started now and shown; false (nothing changed) for other items.
  bool SetAuraByItem(std::uint16_t itemId);
  // A flower given to the character: its picture over the head for 45 s (the flower items'
  // auras); other items show nothing.
  bool ShowFlowerEffect(std::uint16_t flowerId) { return SetAuraByItem(flowerId); }
  void StartFightIcon();

  // Effect codes 1 and 2 show effect kind 1, codes 3, 4, 5 kinds 4, 3, 2, for 1000000 ms; any
  // code restarts the effect's time.
  void SetTimedEffect(std::int32_t code);
  void ClearTimedEffect();
  // The own character's timed effect of an item (37001..37006); other items only restart its time.
  void SetTimedEffectByItem(std::uint16_t itemId);
  // The movement-skill show started (kind 0..3) or stopped; its step each frame; the body drawn
  // during the show, full size on scenes and three-quarter size on tile maps.
  void StartKongFuEffect(bool on, std::uint8_t kind);
  void UpdateMoveSkill();
  void DrawMoveSkill(std::int32_t vx, std::int32_t vy, std::int32_t pictureSet, bool small);
  // The label of a show's kind.
  static std::string_view MoveSkillLabel(std::uint8_t kind);

  // Marks of the moment, from the player table's lists: crowned (three crown ids), ranked (the
  // three ranked ids; the man's own id for IsRankedSelf), the position 1..4 among the four event
  // ids (0 absent), listed (the first server-filled list); glowing items worn; a title mark.
  static bool IsCrowned(std::int32_t id);
  static bool IsRanked(std::int32_t id);
  bool IsRankedSelf() const { return IsRanked(Id); }
  static int EventIndex(std::int32_t id);
  static bool IsListed(std::int32_t id);
  bool WearsGlowItem() const;
  // The special figures and effect figures drawn for the man (figure codes of the picture set).
  void DrawSpecialFigure(std::int32_t vx, std::int32_t vy, std::int32_t pictureSet, bool small);
  void DrawSpecialEffect(std::int32_t vx, std::int32_t vy, std::int32_t pictureSet);
  void DrawEffectKindA(std::int32_t vx, std::int32_t vy, std::int32_t kind, std::int32_t pictureSet);
  void DrawEffectKindB(std::int32_t vx, std::int32_t vy, std::int32_t kind, std::int32_t pictureSet);
  // A 32 x 32 frame of the character table's icon strip; a strip number outside the table draws
  // nothing.
  void DrawEffectKindC(std::int32_t vx, std::int32_t vy, std::int32_t strip);
  void DrawEventFigure(std::int32_t vx, std::int32_t vy, int index, bool small, std::int32_t pictureSet);
  // The effect slots 1..7 drawn additively over the man.
  void DrawEffectSlots(std::int32_t vx, std::int32_t vy);
  // The overlays: the first of the three free (or showing this picture) shows it; false when all
  // three show others. Hide stops the one showing the picture; OverlayOf gives the overlay of the
  // picture, overlay 3 when none shows it.
  bool ShowOverlay(std::int32_t pictureId, std::int32_t parameter);
  bool HideOverlay(std::int32_t pictureId);
  TSingleFlashPicDraw& OverlayOf(std::int32_t pictureId);
  // A thrown shot: the throwing motion toward the point.
  void PlayThrowAction(std::int32_t x, std::int32_t y);
  // The social action's face picture over the man (4000 ms) and the face effect that a
  // FaceRequest starts (14999 ms).
  void DrawEmote(std::int32_t vx, std::int32_t vy);
  void DrawFace(std::int32_t vx, std::int32_t vy);
  // The picture name of a social action ("fce001".."fce028") and its frame count (4 or 5).
  static Bytes EmotePictureName(std::uint8_t action);
  static std::uint8_t EmoteFrames(std::uint8_t action);

  std::int32_t Id = 0;
  std::uint16_t MapId = 0;
  std::int32_t DestX = 0;
  std::int32_t DestY = 0;
  std::int32_t SegmentStartX = 0;
  std::int32_t SegmentStartY = 0;
  std::uint32_t SegmentStartTime = 0;
  std::int32_t Speed = 260;
  // The speed the children table was last told (a man with a child).
  std::int32_t ReportedSpeed = 0;
  std::uint32_t WalkFrameInterval = 100;
  std::uint8_t Visible = 1;
  std::uint8_t MotionState = kMotionStanding;
  std::uint8_t MotionSubState = 0;
  std::uint8_t Direction = 0;
  std::uint8_t AnimFrame = 0;
  std::uint8_t AnimFrameCount = 8;
  std::uint16_t AnimInterval = 100;
  std::uint32_t AnimFrameTime = 0;
  std::int32_t Morality = 0;
  std::int32_t PkValue = 0;
  std::uint32_t Vitality = 100;
  std::uint8_t StatusKind = 0;
  std::uint8_t MarkFlags = 0;
  ManHawkBlock Hawk;
  std::uint8_t LookVariant = 0;
  std::uint8_t RankTitle = 0;
  std::array<std::uint8_t, 7> ExtraMarks{};
  std::uint8_t MarkOverride1 = 0;
  std::uint8_t MarkOverride2 = 0;
  // The event message's three marks (entries 0..2 for marks 1..3; 0 none): the first two are
  // figure effects of their kind, the third a small icon over the head.
  std::array<std::uint8_t, 3> EventMarks{};
  // 1 while the character's owl is with it.
  std::uint8_t OwlAtHand = 0;
  std::array<ManLook, 3> Look{};
  // The figure number of the own character's map record (the map he stands on).
  std::uint16_t FigureNumber = 0;
  std::uint8_t SpecialFigure = 0;
  std::uint16_t SpecialFigureId = 0;
  // When a timed figure (41107, 41109, 41111) began, on the frame clock.
  std::uint32_t FigureStartTick = 0;
  // The disguise the command bar keeps for the own character, shown again on every new map.
  std::uint8_t Disguised = 0;
  std::int32_t DisguiseLook = 0;
  std::uint8_t Lifted = 0;
  std::uint8_t IsOwn = 0;
  std::int32_t GroupId = 0;
  std::uint8_t InGroup = 0;
  std::uint8_t IsGroupLeader = 0;
  std::uint8_t Highlighted = 0;
  std::uint8_t HasChild = 0;
  std::uint8_t Riding = 0;
  // The shared pose of two characters: its mark and the partner's id (0: none).
  std::uint8_t PoseMark = 0;
  std::int32_t PosePartnerId = 0;
  std::uint8_t VehicleArrival = 0;
  std::uint32_t VehicleArrivalTime = 0;
  std::uint32_t TimedEffectTime = 0;
  std::uint32_t TimedEffectPeriod = 0;
  std::int32_t TimedEffectKind = 0;
  std::uint8_t AuraShown = 0;
  std::int32_t AuraDx = 0;
  std::int32_t AuraDy = 0;
  std::uint32_t AuraExtra = 0;
  std::uint8_t AuraKind = 0;
  std::uint32_t AuraEffectId = 0;
  std::uint32_t AuraStart = 0;
  std::uint32_t AuraLength = 0;
  Bytes HomeServer;
  // The cross-server battles: the home server's number (1..200, 0 unknown), the wins, losses and
  // ranking position the server reports, and, for the own man, the game table (1..500) he sits
  // at (0 none).
  std::uint16_t HomeServerNo = 0;
  std::int32_t Wins = 0;
  std::int32_t Losses = 0;
  std::int32_t Rank = 0;
  std::uint16_t CurrentCrossServerGame = 0;
  // The position in the sea-travel view.
  std::int32_t SeaX = 0;
  std::int32_t SeaY = 0;
  std::int32_t BoatId = 0;
  // Set while the server reports the character aboard a ship (it may still stand on land).
  std::uint8_t Aboard = 0;
  // A jump: ground-plane start and velocities (pixels per 5 ms), its length in ms.
  float JumpStartX = 0, JumpStartY = 0, JumpStartZ = 0;
  float JumpVelX = 0, JumpVelY = 0, JumpVelZ = 0;
  std::int32_t JumpDuration = 0;
  // A circling flight: eight points around its centre, the point flown to, the height and the
  // speed factor (pixels per 2000 ms).
  static constexpr std::uint32_t kFlightPictureBit = 2;
  std::uint8_t Flying = 0;
  std::uint8_t Landing = 0;
  std::array<std::pair<std::int32_t, std::int32_t>, 8> FlightPoints{};
  std::uint8_t FlightPoint = 0;
  std::int32_t FlightHeight = 0;
  std::int32_t FlightSpeedPercent = 0;
  std::int32_t CentreX = 0;
  std::int32_t CentreY = 0;
  std::uint32_t FlightStart = 0;
  std::int32_t FlightSeconds = 0;
  std::uint32_t EffectBits = 0;
  // The timed effect under way (effect A, effect B or the ground ring): frame, length, start,
  // frames counted since the start, kind, an extra value and the frame interval (ms).
  std::int32_t EffectFrame = 0;
  std::int32_t EffectLength = 0;
  std::uint32_t EffectTime = 0;
  std::int32_t EffectFrameCounter = 0;
  std::int32_t EffectKind = 0;
  std::int32_t EffectExtra = 0;
  std::int32_t EffectFrameInterval = 0;
  // The ground ring's own frame and the time of its last step.
  std::int32_t RingFrame = 0;
  std::uint32_t RingFrameTime = 0;
  // The drawing: the status mark shown and since when, the status icon's frame and its last
  // step, a man first seen after a scene change (hidden for 2000 ms), a one-shot action shown,
  // a hidden body and the scheduled cart ridden.
  std::uint8_t StatusMark = 0;
  std::uint32_t StatusMarkTime = 0;
  // The martial-art burst: shown flag, its three pictures ("217", "218", "117"; none until
  // loaded), its tick and its three frame counters.
  std::uint8_t ActivityShown = 0;
  std::shared_ptr<std::array<Tqe_Mem8bit, 3>> BurstPictures;
  std::uint32_t BurstTick = 0;
  std::array<std::uint8_t, 3> BurstFrames{};
  // The title picture's frame for each title value 1..10 (values 4..10 run) and their last step.
  std::array<std::int16_t, 10> TitleFrames{};
  std::uint32_t TitleTick = 0;
  std::uint8_t StatusIconFrame = 0;
  std::uint32_t StatusIconTime = 0;
  std::uint8_t HiddenAfterRemap = 0;
  std::uint32_t HiddenSince = 0;
  std::uint8_t ActionShown = 0;
  std::uint8_t HideBody = 0;
  std::int32_t CartId = 0;
  // The chat bubble over the man, the social action and the crossed swords.
  std::int32_t BubbleOffsetX = 0;
  std::int32_t BubbleOffsetY = 0;
  std::uint8_t EmoteAction = 0;
  std::uint8_t EmoteShown = 0;
  std::uint32_t EmoteTime = 0;
  std::int32_t EmotePicture = -1;  // picture-cache number, -1 none
  std::uint8_t EmoteFrameCount = 4;
  std::uint32_t EmoteExtra = 0;
  // The face effect: asked, shown and since when.
  MoveSkillShow MoveSkill;
  // The server's effect figures over the man and his flash-picture overlays.
  std::uint8_t SpecialEffect = 0;
  std::int32_t EffectKindA = 0;
  std::int32_t EffectKindB = 0;
  std::int32_t EffectKindC = 0;
  std::array<TSingleFlashPicDraw, 3> Overlays{};
  // The glowing items' counters and their last step.
  std::uint8_t GlowCounterA = 0;
  std::uint8_t GlowCounterB = 0;
  std::uint32_t GlowTick = 0;
  // The effect slots 1..7 (index 0..6): running, frame, played once, the tick of the last frame.
  struct EffectSlot {
    bool Active = false;
    std::uint16_t Frame = 0;
    bool OneShot = false;
    std::uint32_t LastTick = 0;
  };
  std::array<EffectSlot, 7> EffectSlots{};
  std::uint8_t FaceRequest = 0;
  std::uint8_t FaceShown = 0;
  std::uint32_t FaceTime = 0;
  std::uint8_t FightIconShown = 0;
  std::uint32_t FightIconTime = 0;
  // The flight picture's frame, its last step and its interval; whether the man shows it (the
  // first of a pair does, the second shares it).
  std::int32_t FlightPicFrame = 0;
  std::uint8_t FlightPicShown = 0;
  std::uint32_t FlightPicTime = 0;
  std::uint32_t FlightPicInterval = 100;
  std::uint8_t BubbleShown = 0;
  std::uint32_t BubbleTime = 0;
  Bytes BubbleText;
  std::unique_ptr<Tqe_Car> Follower1;
  std::unique_ptr<Tqe_Car> Follower2;
  std::unique_ptr<Tqe_Car> Follower3;
  std::unique_ptr<Tqe_Car> Follower4;
  std::unique_ptr<Tqe_Horse> Horse;
  std::unique_ptr<Tny_Pet> Pet;

 private:
  void FillCommon(std::string_view record, std::size_t tail, bool ownMan);
  // The walk fields set toward the destination, the man's child, followers, pet and horse sent
  // after him (a roaming pet does not follow a planned walk).
  void StartWalk(std::int32_t destX, std::int32_t destY, bool planned);
  void StepAnimation(bool seaView);
  // Effect A and B frames: one step per frame interval since the effect started.
  void StepEffectFrames(int frames);
  // The walk segment starts again where the man stands, now.
  void RestartSegment() {
    SegmentStartX = x_;
    SegmentStartY = y_;
    SegmentStartTime = FrameClock;
  }
  // The walk toward the destination `elapsed` ms into the segment, stored in (x, y); true when
  // the segment was empty or far (the man then stands, and the frame's update ends).
  bool StepWalk(std::int32_t& x, std::int32_t& y, std::int32_t speed, std::uint32_t elapsed);
  void NextFlightPoint(std::uint8_t sceneKind);
  void AimAtFlightPoint();

  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
  int playerSlot_ = -1;
};

// An item that glows: one of the glowing-item table's or of the fixed set that only the item
// icons use.
bool IsGlowItem(std::uint16_t itemId);

}  // namespace xv
