// Tqe_NewInfoForm: the player guide, thirteen topics; OK shows the chosen topic's full-screen
// pages from the guide archives, turned by a press; the last topic opens the sect-rule pages.
#pragma once

#include <cstdint>
#include <string>

#include "screens/shared_dialog.h"

namespace xv {

class Tqe_NewInfoForm final : public SharedDialog {
 public:
  static constexpr int kTopics = 13;
  static constexpr int kSectTopic = 13;
  Tqe_NewInfoForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void Open();
  void Confirm();
  void LoadPage();
  // The page step of a press in page mode.
  void TurnPage();
  // The archive name of topic (0-based) page (0-based), without the simplified "s".
  static std::string PageName(int topic, int page);

  std::int32_t Topic = 0;  // 0-based
  std::int32_t PageCounter = 0;
  bool PageMode = false;
  std::int32_t PagePicture = -1;
  Tqe_Button* CancelButton = nullptr;
};

void OpenNewInfoForm();
void RegisterNewInfoForm();

}  // namespace xv
