// Tny_Pet: a character's small pet (Q宝) on the map. It trots to its place beside its owner's
// destination, animates, says a phrase when clicked, shows its name and needs under the mouse and
// can go out on an errand. For the own character's pet it keeps hunger, fatigue and mood moving
// between the server's updates and reports them in the chat log.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/byte_string.h"
#include "ui/hit_object.h"
#include "world/characters/follower_walk.h"

namespace xv {

class Tqe_Man;

// What the pet reads and writes of the own character's current pet and of the layers above;
// unset hooks answer none.
struct PetHooks {
  struct OwnPetState {
    std::int32_t satiety = 100;
    std::int32_t fatigue = 0;
    std::int32_t mood = 50;
    std::int32_t moodKind = 0;
    std::int32_t tameness = 0;
    bool sick = false;
    std::int32_t speed = 0;
    // The level of the flagged work skill's experience (2..7), 0 without one.
    std::int32_t workSkillLevel = 0;
    std::int32_t growth = 0;
  };
  std::function<OwnPetState()> ownPet;
  std::function<void(std::int32_t satiety)> setSatiety;
  std::function<void(std::int32_t mood)> setMood;
  std::function<void(std::int32_t tameness)> setTameness;
  std::function<void(std::int32_t moodKind)> setMoodKind;
  // The scene's errand start tick (0 none).
  std::function<std::uint32_t()> errandStart;
  // The scene's small-figure flag on picture scenes.
  std::function<bool()> smallFigures;
};
PetHooks& ThePetHooks();

class Tny_Pet : public HitObject {
 public:
  Tny_Pet() = default;
  explicit Tny_Pet(Tqe_Man& owner);

  // Figure and the place beside the owner by kind and a random side; an unknown kind changes
  // nothing but the stored kind.
  void SetKind(std::uint16_t kind);
  void FollowTo(std::int32_t x, std::int32_t y);
  void WalkTo(std::int32_t x, std::int32_t y);
  void Halt() { Moving = false; }
  void FrameUpdate();
  void UpdateNeeds();
  bool ErrandDone(std::uint32_t start) const;
  // Out on an errand and not yet far: a step 40 px sideways and 30 px up or down in the pet's
  // direction, walked where the line or a path reaches it; leaving the view's inner cells, or a
  // blocked step, makes the pet far.
  void RoamStep(std::int32_t targetX, std::int32_t targetY, bool tileMap);
  // The night glow of a grown pet of figure 20507 or 20508 (1..4; 0 none) by the own current
  // pet's growth.
  static int GlowLevel(std::int32_t growth);
  static bool GlowHour(std::uint8_t doubleHour);
  void Draw(std::int32_t viewX, std::int32_t viewY);
  void DrawTalk(std::int32_t viewX, std::int32_t viewY);
  // The return face ("ptface1" in good spirits, else "ptface2") and its line over the own pet,
  // for 15 s from the return tick.
  void DrawReturnFace(std::int32_t viewX, std::int32_t viewY);
  // The top layer's pass: the talk and, for the own pet, the return face.
  void DrawTalkAndFace(std::int32_t viewX, std::int32_t viewY);
  void DrawHoverLabel(std::int32_t viewX, std::int32_t viewY);
  void TalkOnClick();
  void Say(std::string_view phrase);
  Bytes ChoosePhrase() const;
  bool OwnPet() const;

  Tqe_Man* Owner = nullptr;
  std::int32_t Id = 0;
  std::uint16_t Kind = 0;
  Bytes Name;
  std::int32_t Figure = 0;
  std::int32_t X = 0, Y = 0;
  CompanionWalk Walk;
  bool Moving = false;
  std::uint8_t Direction = 0;
  std::uint8_t Frame = 0;
  std::uint8_t FrameCount = 8;
  std::int32_t FrameInterval = 120;
  std::uint32_t LastFrameTick = 0;
  bool Talking = false;
  std::uint32_t TalkStart = 0;
  Bytes TalkText;
  std::int32_t TalkDx = -53, TalkDy = -110;
  std::uint16_t LabelColour = 0x07E0;
  std::int32_t FollowDx = 30, FollowDy = 30, FollowLift = 0;
  std::uint32_t LastNeedsTick = 0;
  std::uint32_t NeedsInterval = 120000;
  std::uint32_t ErrandWatchStart = 0;
  bool WatchIdle = true;
  // The errand in hand (selling, buying, depositing, repairing, delivering, finding a person),
  // the outing and its away mark; how the last errand went; the pet has left its man (out), is
  // ordered back, has left the view, or practises (a long errand: not drawn, no needs).
  std::array<bool, 6> WorkFlags{};
  bool PlayAllowed = false, Playing = false;
  bool GoodSpirits = false;
  bool Out = false, ComingBack = false, Far = false, LongErrand = false;
  // The face shown over the own pet for 15 s after it came back, from the return tick.
  bool ShowReturnFace = false;
  std::uint32_t ReturnTick = 0;
  // The pet carries item 58205 (its backpack).
  bool CarriesBackpack = false;
  // Out or practising: it does not follow its man's planned walks and takes no orders.
  bool Away() const { return Out || LongErrand; }
  void ClearErrand() {
    WorkFlags = {};
    PlayAllowed = false;
    Playing = false;
  }
  // The own character's current pet keeps its values here too (the pet windows read them off the
  // map pet); skill experiences 1..7.
  std::int32_t Money = 0;
  std::uint8_t Tameness = 0;
  std::int32_t Growth = 0;
  std::uint8_t Satiety = 0;
  std::uint8_t Fatigue = 0;
  std::uint8_t Learning = 0;
  std::uint8_t Strength = 0;
  std::uint8_t Stamina = 0;
  std::uint8_t Speed = 0;
  std::uint8_t Mood = 0;
  std::uint8_t MoodKind = 0;
  std::uint8_t GrowthPoints = 0;
  std::array<std::int32_t, 7> SkillExps{};
  // The six life skills (sell, buy, deposit, repair, send, find): the learned level (above 0:
  // the pet may go on that errand) and the mark of the one the player chose last.
  static constexpr std::size_t kLifeSkills = 6;
  std::array<std::int32_t, kLifeSkills> LifeSkillLevels{};
  std::array<std::uint8_t, kLifeSkills> LifeSkillMarks{};
  // The errand byte the errand window clears when it sends one.
  std::uint8_t ErrandByte = 0;
  // The work the pet did before (its low byte tells whether it worked).
  std::int32_t WorkDoneBefore = 0;
};

}  // namespace xv
