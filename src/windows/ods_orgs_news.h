// TOds_OrgsNews: the own organisation's war news (173/10): the organisation at war with its tag
// and a status line that ends in the war's end in game time, then one row for each ally; eleven
// rows at a time, scrolled by buttons and a thumb, a clicked row marked.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class Tqe_ScrollButton;

class TOds_OrgsNews : public Tqe_Form {
 public:
  static constexpr std::size_t kRecordBytes = 703;
  static constexpr std::int32_t kShownRows = 11, kThumbTop = 100, kThumbBottom = 305;

  TOds_OrgsNews();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The record (what the body lacks of its 703 bytes counts as zero) into the two columns;
  // `ownOrg` is the own organisation's name.
  void ShowNews(std::string_view record, std::string_view ownOrg);
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();
  void Close();
  // "m月d日" and the double hour's "时" and quarter's "刻"; empty for 0.
  static Bytes GameTimeText(std::int32_t time);

  std::vector<Bytes> Names, States;
  Bytes Record;
  std::int32_t TotalRows = 0, MarkedRow = -1, DrawnRows = 0, TopRow = 0;
  std::int32_t TitlePicture = -1, TrackPicture = -1;
  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  Tqe_ScrollButton* Thumb = nullptr;
};

TOds_OrgsNews* OrgsNewsWindow();
// A new window for each message, registered and showing the record.
TOds_OrgsNews& OpenOrgsNews(std::string_view record, std::string_view ownOrg);
void DestroyOrgsNews();

}  // namespace xv
