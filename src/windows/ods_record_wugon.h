// TOds_RecordWugon: the arts whose levels the server keeps on record for the own character, with
// the recorded levels, in a scrolling list; recorded arts the character no longer has are
// reported back to the server.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "windows/ods_scroll_form.h"

namespace xv {

class TOds_RecordWugon : public TOds_ScrollForm {
 public:
  static constexpr std::int32_t kVisibleRecords = 10;

  TOds_RecordWugon();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void CloseWindow() override;

  // Records of (art id, level), 16 bits each; a cut record at the end is left unread.
  void ShowRecords(std::string_view body);
  // The drawn row under a screen point, -1 for none.
  std::int32_t RowAt(std::int32_t x, std::int32_t y) const;

  std::vector<Bytes> Names;
  std::vector<std::int32_t> Levels;
};

TOds_RecordWugon* RecordWugonWindow();
// Made and listed when none is open, then filled from the records.
void OpenRecordWugon(std::string_view body);
void CloseRecordWugon();

}  // namespace xv
