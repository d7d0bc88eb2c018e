#include "app/agreement_window.h"

#include <string>
#include <vector>

#include "app/assistant_link.h"
#include "client/agreement.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "resources/qe_chinese.h"

namespace xv::app {
namespace {

using namespace xv::literals;

// 800 x 600; the panel of the buttons 89 high at the bottom, the buttons at 27/80 and 29/50 of
// its width.
constexpr int kWidth = 800, kHeight = 600, kPanel = 89;
// The memo's text width in bytes of the small font (8 pixels each), its scroll bar left free.
constexpr std::size_t kMemoBytesPerLine = (kWidth - 4 - platform::kSideScrollBarWidth) / 8;

// A line too wide for the memo goes on in the next one (this platform's memo has no horizontal
// scroll bar); a double-byte character is never cut.
void AppendWrapped(std::vector<std::string>& out, std::string_view line) {
  do {
    std::size_t n = 0;
    while (n < line.size() && n < kMemoBytesPerLine) {
      const std::size_t step = static_cast<std::uint8_t>(line[n]) > 0x7F ? 2 : 1;
      if (n + step > kMemoBytesPerLine) break;
      n += step;
    }
    n = std::min(n, line.size());
    out.emplace_back(line.substr(0, n));
    line.remove_prefix(n);
  } while (!line.empty());
}

}  // namespace

SidePaintingScope::SidePaintingScope() {
  if (!ChineseExists()) {
    CreateChinese(GlyphCacheConfigFor(0));
    ownRenderer_ = true;
  }
  if (!platform::SideWindowPainter()) {
    platform::SetSidePainter(PaintSideWindow);
    ownPainter_ = true;
  }
}

SidePaintingScope::~SidePaintingScope() {
  if (ownPainter_) platform::SetSidePainter(nullptr);
  if (ownRenderer_) DestroyChinese();
}

// The texts stay GB: the game's glyph renderer paints this window and draws GB text in either
// script, the traditional one with its own glyphs.
std::unique_ptr<platform::SideWindow> MakeAgreementWindow(const std::vector<Bytes>& lines,
                                                          std::function<void(bool accepted)> answered) {
  auto window = std::make_unique<platform::SideWindow>("XiaVerse Contract", platform::SideRect{0, 0, kWidth, kHeight});
  platform::SideControl& memo =
      window->Add("Memo1", platform::SideControlKind::Memo, -1, {0, 0, kWidth, kHeight - kPanel});
  memo.readOnly = true;
  for (const Bytes& line : lines) AppendWrapped(memo.lines, line);
  const auto answer = std::make_shared<std::function<void(bool)>>(std::move(answered));
  window->Add("Button1", platform::SideControlKind::Button, -1, {kWidth * 27 / 80, kHeight - kPanel + 20, 61, 20},
              "同意"_gbk)
      .onClick = [answer] { (*answer)(true); };
  window->Add("Button2", platform::SideControlKind::Button, -1, {kWidth * 29 / 50, kHeight - kPanel + 20, 60, 20},
              "不同意"_gbk)
      .onClick = [answer] { (*answer)(false); };
  // The close box is the platform's cancel: a refusal.
  window->onClose = [answer] { (*answer)(false); };
  return window;
}

bool ShowAgreement(platform::Platform& platform, const std::filesystem::path& file) {
  const std::vector<Bytes> lines = LoadAgreement(file);
  if (platform.backend() == platform::Backend::Null) {
    LogInfo("agreement of " + std::to_string(lines.size()) + " lines: no screen to answer it, the start goes on");
    return true;
  }
  enum class Answer { None, Accepted, Refused };
  Answer answer = Answer::None;
  const SidePaintingScope painting;
  const std::unique_ptr<platform::SideWindow> window =
      MakeAgreementWindow(lines, [&answer](bool accepted) { answer = accepted ? Answer::Accepted : Answer::Refused; });
  const std::unique_ptr<platform::SideWindowView> view = platform::MakeSideWindowView(platform.backend());
  window->Show();
  while (answer == Answer::None) {
    view->Present(*window);
    while (const auto event = platform.input().Poll())
      if (event->kind == platform::InputKind::Quit) answer = Answer::Refused;
    platform.timer().WaitForTick();
  }
  window->Hide();
  view->Present(*window);
  return answer == Answer::Accepted;
}

}  // namespace xv::app
