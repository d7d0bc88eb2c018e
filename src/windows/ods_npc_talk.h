// TOds_NpcTalk: the modal dialogue of the organisation-hall keeper, the mountain-top battle, the
// travelling merchant, the road encounters and the story scenes: a speaker, a question and
// numbered answer lines, or one line a page. One dialogue at a time; its openers do nothing while
// one is open, except a road encounter's, which shows the open one again with the new variant.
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
  static constexpr std::uint8_t kKeeper = 1, kSiegeKeeper = 2, kMountainBattle = 3, kBannerNotice = 4, kMerchant = 5,
                                kFirstEncounter = 6, kLastEncounter = 16, kFirstStory = 17, kLastStory = 40;
  static constexpr std::uint32_t kEncounterMs = 300000, kStoryMs = 180000;
  // The merchant's own NPC record, the speaker of kind 5.
  static constexpr std::uint16_t kMerchantSpeaker = 39014;
  explicit TOds_NpcTalk(std::uint8_t kind);
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // Question and answers by kind, the speaker, then shown, focused and modal.
  void ShowTalk(std::string_view data, std::uint8_t variant);
  // The speaker's portrait, figure and name from the NPC table, by kind.
  void SetSpeaker(std::uint16_t npcId);
  void SetSpeakerName(std::string_view name);
  void CloseTalk();
  void MerchantConfirmed(bool ok);
  // The next-page button: the banner notice and an answered road encounter end (encounter 1's
  // fight first); a story scene turns its page, and after its last page opens the task's
  // continuation (kind 27 answers at once).
  void NextPage();
  // Encounter 1's fight: enemy group 14015 with its records from "rol\Lim.mrg".
  void StartEncounterBattle();
  // A road encounter left unanswered for 300 s goes without a word; a story scene after 180 s
  // sends its closing message first (the draw runs it).
  void CheckTimeOut(std::uint32_t now);
  bool IsEncounter() const { return Kind >= kFirstEncounter && Kind <= kLastEncounter; }
  bool IsStory() const { return Kind >= kFirstStory && Kind <= kLastStory; }
  // The story page's line (a scene event text for kinds 39 and 40); empty outside the pages.
  std::string PageLine() const;
  // Whole seconds left of the running countdown, never below 0.
  std::int64_t SecondsLeft(std::uint32_t now) const;
  // The answer line under a screen point, -1 for none.
  int LineAt(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t height) const;

  std::uint8_t Kind = 0;
  std::string Question, Data;
  std::vector<std::string> Answers;
  std::int32_t Chosen = -1;
  std::int32_t Portrait = -1;
  std::int32_t Figure = 0;
  std::int32_t NameX = 0, NameY = 0;
  std::string SpeakerName;
  // The encounter's outcome variant; a story scene's page.
  std::uint8_t Variant = 0;
  Tqe_Button* NextButton = nullptr;
  std::uint32_t StartTick = 0;
  bool TimerOn = false;
  bool Closed = false;

 private:
  // The portrait, else the figure anchored in the portrait's box.
  void DrawSpeaker() const;
};

TOds_NpcTalk* NpcTalk();
// A new dialogue of the kind made, registered and shown; nothing while one is open (a road
// encounter shows the open dialogue again with the variant). Kinds outside 1..40 are ignored.
void OpenNpcTalk(std::uint8_t kind, std::string_view data, std::uint8_t variant);
// 188/61: encounter number and variant (kind = number + 5); numbers outside 1..11 are ignored.
void OpenHallTalk(std::string_view body);
// 169/46: talk number and story group (1..10); a sum outside the story kinds 17..40 is ignored.
void HandleStoryScene(std::string_view body);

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
  // The command menu's talk target (the speaker of kinds 1..4).
  std::function<std::int32_t()> talkTarget;
  // The mountain-top battle joined or watched.
  std::function<void()> startArenaBattle;
  std::function<void()> watchArenaBattle;
  // A story's last page: the task's option pop-up is open (the page then stays), and the task's
  // continuation opened for the talk's kind with the countdown running on from its start.
  std::function<bool()> optionPopOpen;
  std::function<void(std::uint8_t kind, std::uint32_t startTick)> continueTask;
};
NpcTalkLinks& NpcTalkLinkSet();

}  // namespace xv
