#include "app/agreement_window.h"

#include <string>
#include <vector>

#include "client/agreement.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "platform/side_window.h"

namespace xv::app {
namespace {

using namespace xv::literals;

enum class AgreementAnswer { None, Accepted, Refused };

}  // namespace

bool ShowAgreement(platform::Platform& platform, const std::filesystem::path& file) {
  const std::vector<Bytes> lines = LoadAgreement(file);
  if (platform.backend() == platform::Backend::Null) {
    LogInfo("agreement of " + std::to_string(lines.size()) + " lines: no screen to answer it, the start goes on");
    return true;
  }
  // 800 x 600; the panel of the buttons 89 high at the bottom, the buttons at 27/80 and 29/50 of
  // its width.
  constexpr int kWidth = 800, kHeight = 600, kPanel = 89;
  platform::SideWindow window("XiaVerse Contract", {0, 0, kWidth, kHeight});
  platform::SideControl& memo =
      window.Add("Memo1", platform::SideControlKind::Memo, -1, {0, 0, kWidth, kHeight - kPanel});
  memo.readOnly = true;
  memo.lines = lines;
  AgreementAnswer answer = AgreementAnswer::None;
  window.Add("Button1", platform::SideControlKind::Button, -1, {kWidth * 27 / 80, kHeight - kPanel + 20, 61, 20},
             "同意"_gbk)
      .onClick = [&answer] { answer = AgreementAnswer::Accepted; };
  window.Add("Button2", platform::SideControlKind::Button, -1, {kWidth * 29 / 50, kHeight - kPanel + 20, 60, 20},
             "不同意"_gbk)
      .onClick = [&answer] { answer = AgreementAnswer::Refused; };
  // The close box is the platform's cancel: a refusal.
  window.onClose = [&answer] { answer = AgreementAnswer::Refused; };
  const std::unique_ptr<platform::SideWindowView> view = platform::MakeSideWindowView(platform.backend());
  window.Show();
  while (answer == AgreementAnswer::None) {
    view->Present(window);
    while (const auto event = platform.input().Poll())
      if (event->kind == platform::InputKind::Quit) answer = AgreementAnswer::Refused;
    platform.timer().WaitForTick();
  }
  window.Hide();
  view->Present(window);
  return answer == AgreementAnswer::Accepted;
}

}  // namespace xv::app
