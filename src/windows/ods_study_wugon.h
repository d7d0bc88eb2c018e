// TOds_StudyWugon: the window in which the player spends study points on the martial arts and
// skills that an NPC, the own master or a book of recorded arts teaches. The left list holds
// what is offered with the highest level taught there, the right list what the character knows
// with level and proficiency; a double click learns one point, a right press asks for a number.
// Requests go one at a time, 500 ms apart; the server's result (104) updates both the lists and
// the own character. Moving or changing map closes it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "ui/qe_scroll_button.h"

namespace xv {

class Tqe_CloseButton;

// What the window reads of other features; unset ports answer "none".
struct StudyWindowPorts {
  // The main window's timed-study server mode (message 50 sub-code 11).
  std::function<bool()> timedStudyServerMode;
  // The quick-mode divisor.
  std::function<std::int32_t()> quickModeDivisor;
  // The quick point-spending request and the end of the quick mode with its notice.
  std::function<void()> sendQuickPointStudy;
  std::function<void()> endQuickStudy;
  // The command menu's study start tick (message 184 sub-code 171), 0 none; cleared when used.
  std::function<std::uint32_t()> studyStartTick;
  std::function<void()> clearStudyStartTick;
  // The two master-teaching flags of the command menu, cleared when the window closes.
  std::function<void()> clearMasterTeaching;
};
StudyWindowPorts& StudyWindowPortSet();

// The ids between the window and the server: 8014 and 8015 trade places both ways.
std::int32_t ExchangeStudyId(std::int32_t id);
// The battle experience a known level asks before the next: L^4 div 300, in 64 bits.
std::uint64_t StudyExperienceNeeded(std::uint32_t level);

class TOds_StudyWugon : public Tqe_Form {
 public:
  static constexpr std::int32_t kRows = 8;
  static constexpr std::uint32_t kRequestGapMs = 500;
  static constexpr std::uint32_t kCloseWaitMs = 5000;
  static constexpr std::uint32_t kTimedStudyMs = 60000;
  static constexpr std::uint32_t kQuickModeMs = 480000;
  static constexpr std::int32_t kReadingArt = 55555;
  static constexpr std::int32_t kFirstBasicSkill = 8001, kLastBasicSkill = 8015;

  TOds_StudyWugon();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void DblClick() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The openers: an offered art (NPC, master or book) and the teacher.
  void AddArt(Bytes name, std::int32_t id, std::int32_t level);
  // The known list from the own character (basic skills, reading, the 50 art slots), then the
  // window shown, focused and modal; flag 1 is the master's teaching (Mode 1).
  void FillBasicSkills(std::int32_t mode);
  // The "@"-joined result of a study request (id, level, proficiency, study points, 精): false,
  // changing nothing, when it is not five numbers in range.
  bool ShowStudyOffer(std::string_view text);
  // The refusal of a request for the selected offered art (points asked, one-point request),
  // shown on the notice line; none when it may go out. Quick mode leaves out the 精 test.
  std::optional<Bytes> Refusal(std::int32_t points, bool onePoint, bool quick) const;
  void LearnOnePoint();
  void AskPoints(std::int32_t row);
  void LearnPointsAnswer(bool ok, std::int32_t n);
  void CheckTimers();
  void Close();
  void ScrollOffer(int step);
  void ScrollKnown(int step);

  // Offered: names, ids and the highest levels taught.
  std::vector<Bytes> ArtNames;
  std::vector<std::int32_t> ArtIds;
  std::vector<std::int32_t> ArtLevels;
  // Known: names, ids (as the window shows them), levels and proficiencies.
  std::vector<Bytes> KnownNames;
  std::vector<std::int32_t> KnownIds;
  std::vector<std::int32_t> KnownLevels;
  std::vector<std::int32_t> KnownProficiencies;
  std::int32_t OpenX = 0, OpenY = 0, OpenMap = 0;
  std::int32_t OfferSelected = -1, KnownSelected = -1;
  std::int32_t OfferTop = 0, KnownTop = 0;
  std::int32_t PointCount = 0;
  bool Ready = true;
  bool OfferChosen = false, KnownChosen = false, InOfferArea = false;
  std::uint32_t LastRequest = 0;
  std::uint32_t TimedStart = 0;
  std::int32_t RequestedPoints = 0;
  std::int32_t QuickWait = 0;
  std::uint16_t RequestArt = 0;
  std::uint8_t QuickPending = 0;
  std::int32_t TeachPicture = 0;
  std::uint8_t Mode = 0;  // 0 NPC, 1 master, 2 book of recorded arts
  std::uint16_t NpcId = 0;  // the teacher: the NPC's id or the master's
  Bytes MasterText;         // the teacher's name shown at the top
  Tqe_Button* OfferUp = nullptr;
  Tqe_Button* OfferDown = nullptr;
  Tqe_Button* KnownUp = nullptr;
  Tqe_Button* KnownDown = nullptr;
  Tqe_CloseButton* CloseButton = nullptr;
  Tqe_ScrollButton* OfferThumb = nullptr;
  Tqe_ScrollButton* KnownThumb = nullptr;

 private:
  std::int32_t OfferedArt() const;
  void SendRequest(std::uint16_t art, std::int32_t points);
  std::int32_t RowAt(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t right) const;
  void ScrollRows(std::int32_t& top, std::int32_t total, int step);
  void PlaceThumbs();
  bool StillInPlace() const;
};

// The open study window, none while closed.
TOds_StudyWugon* StudyWindow();
// The window registry's study row: made on first use, opened with (NPC id, mode); message 104
// goes to the open window.
void RegisterStudyWindow();

}  // namespace xv
