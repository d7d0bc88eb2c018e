// The in-game top-up windows: the choice of a way (game card, Alipay, WeChat), the game card's
// entry, the payment QR page, and the top-up window of the servers that pay through web pages
// (the point balance, the payment links opened in the system browser, a card turned into
// points). Card numbers and passwords are sent once and wiped; none is logged or kept.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_string.h"
#include "core/lf_time.h"
#include "screens/shared_dialog.h"

namespace xv {

class Tqe_Editor;
class Tqe_PasswdEditor;

// The own character's top-up switches (mask 2 Alipay, 4 WeChat, 8 the top-up window, 16 the
// bank-transfer links, 32 the card service's links) and its point balance.
std::uint16_t TopUpFlags();
std::uint32_t OwnPoints();

class Tqe_SelectRechargeForm final : public SharedDialog {
 public:
  Tqe_SelectRechargeForm();
  void Paint() override;

  void Open();
  void ChooseCard();
  void ChooseAlipay();
  void ChooseWeChat();

  Tqe_Button* CardButton = nullptr;
  Tqe_Button* AlipayButton = nullptr;
  Tqe_Button* WeChatButton = nullptr;
};

class Tqe_UsePointCardForm final : public SharedDialog {
 public:
  static constexpr std::size_t kMinCardBytes = 10, kMaxCardBytes = 20;
  Tqe_UsePointCardForm();
  void Paint() override;

  void Open();
  void Submit();
  void Close();

  Tqe_Editor* CardNumber = nullptr;
  Tqe_PasswdEditor* CardPassword = nullptr;
};

class Tqe_PhoneRechargeForm final : public SharedDialog {
 public:
  static constexpr std::int32_t kAlipay = 2, kWeChat = 4;
  static constexpr std::uint32_t kRefreshMs = 5000;
  Tqe_PhoneRechargeForm();
  void Paint() override;

  void Open();
  void RefreshClicked();
  void CloseClicked();
  // The mode's QR picture number, -1 while none is ready.
  std::int32_t PictureNumber() const;

  std::int32_t Mode = kAlipay;
  bool Refreshed = false;
  TlfTime_New RefreshWatch;
  TlfTime_New PictureWatch;
  bool PictureTried = false;
};

class Tqe_MonthCardForm final : public SharedDialog {
 public:
  static constexpr int kLinks = 5;
  static constexpr std::uint32_t kRefreshMs = 5000;
  Tqe_MonthCardForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void Open();
  void Close();
  void Refresh();
  void SubmitCard();
  // A press on link 1..5 (or its picture button): 16 for links 1..3, 32 for 4 and 5, then the page.
  void ClickLink(int link);
  // Switch 16 tested (for every link), then the page handed to the system browser.
  void OpenPaymentPage(int link);
  // The link (1..5) whose rectangle holds the point (window coordinates), -1 none.
  static int LinkAt(std::int32_t x, std::int32_t y);

  int LinkUnderMouse = -1;
  bool FirstRefresh = true;
  Tqe_Editor* CardNumber = nullptr;
  Tqe_PasswdEditor* CardPassword = nullptr;
};

// The address of payment link 1..5 (empty outside that range or before the addresses exist).
std::string PaymentPageAddress(int link);

void OpenSelectRechargeForm();
void OpenMonthCardForm();
void RegisterRechargeForms();

}  // namespace xv
