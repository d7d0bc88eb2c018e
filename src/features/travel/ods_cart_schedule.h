// The timetable board (TOds_CartSchedule): opened by a scene effect at a station, it lists the
// stations of a line with the estimated arrival time at each (double-hour and quarter) and shows
// the own station in red. At a cart station its choice list (TOds_CartSchedulePop) offers the
// departures of lines 1 and 2 by double-hour and the whole of lines 4 and 3; at a port it shows
// the ferry line at once and offers both ferry lines.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_pop_form.h"

namespace xv {

class Tqe_Button;
class Tqe_CloseButton;
class Tqe_ScrollButton;
class TOds_CartSchedule;

struct ScheduleRow {
  Bytes label, time;
};

// The choices offered at the station.
std::vector<Bytes> ScheduleChoices(int station);
// The rows of cart line 1..4 departing at double-hour H.
std::vector<ScheduleRow> CartLineTimes(int line, int departure);
// Lines 3 and 4: the departure double-hour shown at the station in double-hour h.
int CartLineDeparture(int line, int station, int h);
// The three rows of ferry line 5 or 6 seen from the port in double-hour h.
std::vector<ScheduleRow> FerryLineTimes(int port, int line, int h);

class TOds_CartSchedulePop : public Tqe_PopForm {
 public:
  TOds_CartSchedulePop();
  void PageUp();
  void PageDown();
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void PaintAndHitTest(PaintHandler& handler) override;
  Tqe_Button* PageUpButton = nullptr;
  Tqe_Button* PageDownButton = nullptr;
  std::uint8_t Page = 0;
  std::vector<Bytes> Choices;
  TOds_CartSchedule* Owner = nullptr;
};

class TOds_CartSchedule : public Tqe_Form {
 public:
  TOds_CartSchedule();
  ~TOds_CartSchedule() override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void OpenAtStation(std::uint8_t station);
  void ShowLine(int choice);
  void ShowCartDeparture(int choice);
  void BuildLine1Times(int departure);
  void BuildLine2Times(int departure);
  void ResetRows();
  void ShowChoices();
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();
  // The choice list's row m was pressed.
  void ChoiceMade(int m);
  static void CloseWindow();

  std::int32_t TrackPicture = -1, FramePicture = -1;
  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
  Tqe_Button* LookUpButton = nullptr;
  std::int32_t RowCount = 0, FirstDrawnRow = 0, RowsShown = 0, FirstShownRow = 0;
  Tqe_ScrollButton* Thumb = nullptr;
  Tqe_CloseButton* CloseButton = nullptr;
  std::uint8_t Station = 0;
  std::uint8_t CurrentPosition = 0;
  Bytes LineTitle, Note;
  std::vector<Bytes> Labels, Times;
  std::uint8_t ShownLine = 0;
  std::unique_ptr<TOds_CartSchedulePop> ChoiceList;

 private:
  void TakeRows(const std::vector<ScheduleRow>& rows);
};

TOds_CartSchedule* CartSchedule();
void RegisterCartScheduleWindow();

}  // namespace xv
