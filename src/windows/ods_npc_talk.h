// TOds_NpcTalk: the modal dialogue of the organisation-hall keeper, the travelling merchant and
// the road encounters: a speaker, a question and numbered answer lines. One dialogue at a time;
// its openers do nothing while one is open, except a road encounter's, which shows the open one
// again with the new variant.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;

class TOds_NpcTalk : public Tqe_Form {
 public:
  static constexpr std::uint8_t kKeeper = 1, kSiegeKeeper = 2, kMerchant = 5, kFirstEncounter = 6, kLastEncounter = 16;
  static constexpr std::uint32_t kEncounterMs = 300000;
  explicit TOds_NpcTalk(std::uint8_t kind);
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // Question and answers by kind, the speaker, then shown, focused and modal.
  void ShowTalk(std::string_view data, std::uint8_t variant);
  void SetSpeakerName(std::string_view name);
  void CloseTalk();
  void MerchantConfirmed(bool ok);
  // The next-page button: an answered road encounter ends (encounter 1's fight first).
  void NextPage();
  // A road encounter left unanswered for 300 s goes without a word (the draw runs it).
  void CheckTimeOut(std::uint32_t now);
  bool IsEncounter() const { return Kind >= kFirstEncounter && Kind <= kLastEncounter; }
  // The answer line under a screen point, -1 for none.
  int LineAt(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t height) const;

  std::uint8_t Kind = 0;
  std::string Question, Data;
  std::vector<std::string> Answers;
  std::int32_t Chosen = -1;
  std::int32_t Portrait = -1;
  std::int32_t NameX = 0, NameY = 0;
  std::string SpeakerName;
  std::uint8_t Variant = 0;
  Tqe_Button* NextButton = nullptr;
  std::uint32_t StartTick = 0;
  bool TimerOn = false;
  bool Closed = false;
};

TOds_NpcTalk* NpcTalk();
// A new dialogue of the kind made, registered and shown; nothing while one is open (a road
// encounter shows the open dialogue again with the variant). Kinds outside 1..16 are ignored.
void OpenNpcTalk(std::uint8_t kind, std::string_view data, std::uint8_t variant);
// 188/61: encounter number and variant (kind = number + 5); numbers outside 1..11 are ignored.
void HandleRoadEncounter(std::string_view body);

// What the dialogue reaches outside the windows. Unset links answer no and do nothing.
struct NpcTalkLinks {
  // The own character's siege-view flag is at least 1.
  std::function<bool()> siegeViewOpen;
  std::function<bool()> inParty;
  // The siege map field set and the side joined (1 attack, 2 defence, 3 watch).
  std::function<void(std::int32_t siegeMap, int side)> joinSiege;
  // The command menu's talk target and the merchant item's inventory place.
  std::function<void(std::int32_t target)> setTalkTarget;
  std::function<std::uint8_t()> merchantItemPlace;
  // The NPC shop stock object made (the merchant's goods).
  std::function<void()> createNpcStore;
  // The shared yes/no question, answered with the choice.
  std::function<void(std::string_view question, std::function<void(bool ok)> answer)> ask;
  // The self-practice window is open (road encounters wait).
  std::function<bool()> practiceOpen;
  // Encounter 1's fight (variant 2) started.
  std::function<void()> startEncounterBattle;
};
NpcTalkLinks& NpcTalkLinkSet();

}  // namespace xv
