/*
 * Loads a book of linked rule pages from a resource file and lets the player walk through it until
 * a choice ends in an answer. OpenRulePagesWindow makes the pages window, whose Open reads the
 * book and lays out the first page; a link adds a page to History and lays that one out. A choice
 * with target 0 closes the pages and opens the answer window, and confirming there calls the
 * command form's ContinueAfterRules. Painting and hit testing both read the positions LayoutPage
 * last stored, so it must run after every change of CurrentPage.
 */
#include "features/sects/rule_pages.h"

#include <algorithm>
#include <utility>

#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/sects/ods_my_faction_form.h"
#include "resources/resource_root.h"
#include "screens/qe_command_form.h"
#include "screens/screen_drawing.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kPageInk = 0x0841, kPageWhite = 0xFFFF, kPageYellow = 0xFFE0, kPageBlue = 0x001F;
constexpr std::uint16_t kPageHoverInk = 0xF800, kPageHoverBack = 0x07E0;
constexpr std::size_t kPageStringRoom = 256;
// Byte offsets inside one page record. A string takes 256 bytes, a length byte and up to 255 of
// text, so the room from 257 to 1537 holds five choices: (1537 - 257) / 256 = 5. The targets are
// one byte for each choice.
constexpr std::size_t kPageTextAt = 1, kPageChoicesAt = 257, kPageTargetsAt = 1537, kPageExampleAt = 1543;
constexpr std::size_t kMaxPagesFileBytes = 4 * 1024 * 1024;
constexpr char kExampleSeparator = 0x40;
constexpr std::size_t kExampleShortLabel = 6, kExampleLongLabel = 10, kExampleWrap = 22;
// The three buttons' boxes in the window.
constexpr std::int32_t kPageButtonsTop = 430, kPageButtonsBottom = 454;
constexpr std::int32_t kPageBackLeft = 200, kPageExampleLeft = 295, kPageNotesLeft = 390, kPageButtonWidth = 88;

std::unique_ptr<TOds_Simulate>& PagesInstance() {
  static std::unique_ptr<TOds_Simulate> window;
  return window;
}
std::unique_ptr<TOds_MessageForm>& AnswerInstance() {
  static std::unique_ptr<TOds_MessageForm> window;
  return window;
}

// Reads a string with its length in front: a 5 at offset at yields the five bytes after it. The
// offset must lie inside the page; substr shortens text that would run past the page's end.
Bytes PageString(std::string_view page, std::size_t at) {
  const std::size_t n = static_cast<std::uint8_t>(page[at]);
  return Bytes(page.substr(at + 1, std::min(n, kPageStringRoom - 1)));
}

// Rounds up: 45 bytes at 22 to a line give (45 + 21) / 22 = 3 lines, 44 give 2, and an empty text
// gives 0.
std::int32_t LinesOf(std::size_t bytes, std::size_t width) {
  return static_cast<std::int32_t>((bytes + width - 1) / width);
}

void PageText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t ink, std::int32_t width = 450,
              std::uint16_t back = 0) {
  DrawSmallText(x, y, text, LineLook(ink, width, back, TOds_Simulate::kRowStep));
}

// The window leaves its slot, gives up the modal state, leaves the window manager and is freed
// after the frame (a close runs inside one of its own clicks).
template <class Window>
void CloseRulePage(std::unique_ptr<Window>& slot) {
  // The slot is emptied first, so the window's accessor returns null during the rest. QueueFree
  // comes last because the calls before it still need the pointer. Without a handler the window is
  // freed on return, so callers must touch no members afterwards.
  std::unique_ptr<Window> gone = std::move(slot);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, gone.get());
    handler->RemoveWindow(gone.get());
    handler->QueueFree(std::move(gone));
  }
}

}  // namespace

std::vector<RulePage> ParseRulePages(std::string_view file) {
  std::vector<RulePage> pages;
  if (file.size() < 4) return pages;
  const std::int32_t count = DWordOf(file.substr(0, 4));
  // A negative count has to stop here: cast to size_t it would become huge, and the minimum below
  // would then let every record in the file through.
  if (count < 1) return pages;
  // Counts whole records only, so a last one cut short is dropped. A count of 10 in a file holding
  // 7 records gives 7 pages.
  const std::size_t present = (file.size() - 4) / RulePage::kBytes;
  const std::size_t n = std::min(static_cast<std::size_t>(count), present);
  for (std::size_t i = 0; i < n; ++i) {
    const std::string_view r = file.substr(4 + i * RulePage::kBytes, RulePage::kBytes);
    RulePage page;
    page.text = PageString(r, kPageTextAt);
    for (std::size_t c = 0; c < RulePage::kChoices; ++c) {
      page.choices[c] = PageString(r, kPageChoicesAt + c * kPageStringRoom);
      page.targets[c] = static_cast<std::uint8_t>(r[kPageTargetsAt + c]);
    }
    page.example = PageString(r, kPageExampleAt);
    pages.push_back(std::move(page));
  }
  return pages;
}

// Puts the pieces before the first three separators in slots 0 to 2 and whatever is left in slot
// 3. So a@b gives a in slot 0, b in slot 3 and two empty slots between; a fourth separator stays
// inside the text of slot 3.
std::array<Bytes, 4> SplitExampleParts(std::string_view text) {
  std::array<Bytes, 4> parts;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t at = text.find(kExampleSeparator);
    if (at == std::string_view::npos) continue;
    parts[i] = Bytes(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  parts[3] = Bytes(text);
  return parts;
}

// --- the example pop-up ---

TOds_SimulatePop::TOds_SimulatePop(TOds_Simulate& pages) : pages_(pages) {
  SetBounds(330, 130, 254, 300);
  Picture = MenuPicture("add007");
  Id = -1;
  SetVisible(false);
}

void TOds_SimulatePop::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  DrawMenuPicture(Picture, Left, Top, true);
  // The offsets fit 8 pixels a byte: the text starts at 12 + 6 × 8 = 60 after a short label and at
  // 12 + 10 × 8 = 92 after the long one. Likewise 176 pixels hold the 22 bytes of kExampleWrap, by
  // which SplitExample counts lines, so these numbers must change together.
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string_view part = pages_.ExampleParts[i];
    const std::size_t label = i < 3 ? kExampleShortLabel : kExampleLongLabel;
    const std::int32_t y = Top + pages_.ExampleY[i];
    DrawSmallText(Left + 12, y, part.substr(0, std::min(label, part.size())), LineLook(kPageBlue, 224, 0, 20));
    if (part.size() > label)
      DrawSmallText(Left + (i < 3 ? 60 : 92), y, part.substr(label), LineLook(kPageInk, i < 3 ? 176 : 144, 0, 20));
  }
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// --- the pages ---

TOds_Simulate::TOds_Simulate() {
  SetBounds(200, 30, 500, 479);
  Picture = MenuPicture("sghost01");
  FramePicture = MenuPicture("teach04");
  StripPicture = MenuPicture("myteam06");
  Pop = std::make_unique<TOds_SimulatePop>(*this);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(Pop.get());
  SetVisible(false);
}

TOds_Simulate::~TOds_Simulate() {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    // The handler holds bare pointers to a pop-up this window owns. Both the open pop-up and the
    // window entry must go before Pop is destroyed with the other members.
    if (handler->Popup == Pop.get()) handler->SetPopup(nullptr);
    handler->RemoveWindow(Pop.get());
  }
}

void TOds_Simulate::LoadPages() {
  const std::optional<std::string> file = ResourceFiles().ReadWholeFile(kRulePagesFile, kMaxPagesFileBytes);
  Pages = file ? ParseRulePages(*file) : std::vector<RulePage>{};
}

bool TOds_Simulate::Open() {
  LoadPages();
  // Must come before LayoutPage, which indexes Pages unchecked. A file that could not be read ends
  // here too, with nothing shown.
  if (Pages.empty()) return false;
  CurrentPage = 0;
  History = {0};
  LayoutPage();
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
  return true;
}

// Stacks the choices under the page's text by line counts: below a text of three lines the first
// choice starts at 50 + 3 × kRowStep. Empty choices get a y as well, but ChoiceShown keeps it from
// being used.
void TOds_Simulate::LayoutPage() {
  const RulePage& page = Pages[static_cast<std::size_t>(CurrentPage)];
  std::int32_t y = 50 + kRowStep * LinesOf(page.text.size(), kLineBytes);
  for (std::size_t i = 0; i < RulePage::kChoices; ++i) {
    ChoiceShown[i] = !page.choices[i].empty();
    ChoiceY[i] = static_cast<std::uint16_t>(y);
    ChoiceLines[i] = static_cast<std::uint8_t>(LinesOf(page.choices[i].size(), kLineBytes));
    // An empty choice takes no room: a later shown one stands below the one shown before it.
    if (ChoiceShown[i]) y += kRowStep * ChoiceLines[i];
  }
}

std::optional<std::size_t> TOds_Simulate::ChoiceAt(std::int32_t x, std::int32_t y) const {
  for (std::size_t i = 0; i < RulePage::kChoices; ++i) {
    if (!ChoiceShown[i]) continue;
    // The lower edge is included, so two neighbouring choices share one pixel row; the loop runs
    // from the top and gives that row to the upper one.
    if (x >= 17 && x <= 450 && y >= ChoiceY[i] && y <= ChoiceY[i] + kRowStep * ChoiceLines[i]) return i;
  }
  return std::nullopt;
}

void TOds_Simulate::ChooseChoice(std::size_t i) {
  const RulePage& page = Pages[static_cast<std::size_t>(CurrentPage)];
  // A target of 1 makes the choice do nothing. From 2 up it is a page number counted from 1, so 4
  // opens index 3, and no link can lead to the first page. 0 falls through to the answer.
  const std::uint8_t target = page.targets[i];
  if (target == 1) return;
  if (target >= 2) {
    if (static_cast<std::size_t>(target - 1) < Pages.size()) {
      CurrentPage = static_cast<std::int16_t>(target - 1);
      History.push_back(CurrentPage);
      return LayoutPage();
    }
    // A page the book lacks: the pages end without an answer to show.
    CloseWindow();
    return CommandForm().ContinueAfterRules();
  }
  // Copied before the close, because page refers into this window's Pages and the close can free
  // them. Nothing after it uses a member.
  const Bytes answer = page.choices[i];
  CloseWindow();
  if (!AnswerInstance()) {
    AnswerInstance() = std::make_unique<TOds_MessageForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(AnswerInstance().get());
  }
  AnswerInstance()->ShowText(answer);
}

// History keeps 0 at its bottom. From {0, 4, 7} this goes to {0, 4} and page 4, from {0, 4} to {0}
// and page 0; on the first page it just lays out page 0 again.
void TOds_Simulate::GoBack() {
  if (History.size() > 1) History.pop_back();
  CurrentPage = History.size() > 1 ? History.back() : 0;
  if (History.size() <= 1) History = {0};
  LayoutPage();
}

// Sets each part's y from the lengths of those above it. A label shares its row with the text, so
// its 6 bytes come off first: a part of 50 bytes leaves 44, two lines at 22. An empty part takes
// no room.
void TOds_Simulate::SplitExample(std::string_view text) {
  ExampleParts = SplitExampleParts(text);
  std::int32_t y = 15;
  for (std::size_t i = 0; i < 4; ++i) {
    // ExampleY holds single bytes, so a y past 255 stays at 255 instead of wrapping round to the
    // top.
    ExampleY[i] = static_cast<std::uint8_t>(std::min(y, 255));
    const std::size_t size = ExampleParts[i].size();
    if (i < 3) y += kRowStep * LinesOf(size > kExampleShortLabel ? size - kExampleShortLabel : 0, kExampleWrap);
  }
}

void TOds_Simulate::ShowExample() {
  SplitExample(Pages[static_cast<std::size_t>(CurrentPage)].example);
  Pop->PopupAt(0, 0);
}

void TOds_Simulate::MouseLeftDown(ShiftState, std::int32_t sx, std::int32_t sy) {
  const std::int32_t x = sx - Left, y = sy - Top;
  if (const std::optional<std::size_t> choice = ChoiceAt(x, y)) return ChooseChoice(*choice);
  if (y < kPageButtonsTop || y > kPageButtonsBottom) return;
  if (x >= kPageBackLeft && x <= kPageBackLeft + kPageButtonWidth) return GoBack();
  // The third button has no click action; PaintAndHitTest draws its notes while the mouse is over
  // it.
  if (x >= kPageExampleLeft && x <= kPageExampleLeft + kPageButtonWidth) return ShowExample();
}

void TOds_Simulate::CloseWindow() {
  if (PagesInstance().get() != this) return;
  CloseRulePage(PagesInstance());
}

void TOds_Simulate::Paint() {
  // The background is pieced together: rows 0 to 360 of the picture, then rows 260 to 380 below
  // them, 480 pixels in all, with rows 260 to 360 shown twice.
  DrawMenuPictureClipped(Picture, {0, 0, Width, 360}, Left, Top, true);
  DrawMenuPictureClipped(Picture, {0, 260, Width, 380}, Left, Top + 360, true);
  const struct {
    std::int32_t left;
    std::string_view caption;
    std::int32_t captionLeft;
  } buttons[] = {{kPageBackLeft, "回上页"_gbk, 220}, {kPageExampleLeft, "举例"_gbk, 323}, {kPageNotesLeft, "见习生"_gbk, 410}};
  for (const auto& b : buttons) {
    DrawMenuPictureClipped(StripPicture, {0, 0, kPageButtonWidth, 24}, Left + b.left, Top + kPageButtonsTop, true);
    PageText(Left + b.captionLeft, Top + kPageButtonsTop + 5, b.caption, kPageWhite);
  }
  if (Pages.empty()) return;
  const RulePage& page = Pages[static_cast<std::size_t>(CurrentPage)];
  PageText(Left + 30, Top + 23, page.text, kPageYellow);
  for (std::size_t i = 0; i < RulePage::kChoices; ++i) {
    if (!ChoiceShown[i]) continue;
    // The number is the slot's own, not the place in view: with the second choice empty the list
    // reads 1, 3.
    PageText(Left + 17, Top + ChoiceY[i], std::to_string(i + 1) + ".", kPageWhite);
    PageText(Left + 33, Top + ChoiceY[i], page.choices[i], kPageWhite);
  }
}

// Drawn over the page at fixed heights. The line at 350 has 40 pixels to the next, twice the step
// between the others, which leaves room for a second row.
void TOds_Simulate::DrawApprenticeNotes() {
  const struct {
    std::int32_t top;
    std::string_view text;
  } lines[] = {
      {290, "※附注"_gbk},
      {310, "【门派见习生】"_gbk},
      {330, "权利：使用门频、看门派状况、捐款。"_gbk},
      {350, "可学武功：师父的基本功及部分自创武功，不能跟门派中其他的人互学。"_gbk},
      {390, "门派见习生可自行使用指令正式入派或维持门派见习生的身份或自由脱离，不受处罚。"_gbk},
  };
  for (const auto& line : lines) PageText(Left + 20, Top + line.top, line.text, kPageWhite, 450, kPageBlue);
}

void TOds_Simulate::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX() - Left, my = handler.PaintMouseY() - Top;
  if (my >= kPageButtonsTop && my <= kPageButtonsBottom) {
    const struct {
      std::int32_t left;
      std::string_view caption;
      std::int32_t captionLeft;
    } buttons[] = {{kPageBackLeft, "回上页"_gbk, 220}, {kPageExampleLeft, "举例"_gbk, 323}, {kPageNotesLeft, "见习生"_gbk, 410}};
    for (const auto& b : buttons) {
      if (mx < b.left || mx > b.left + kPageButtonWidth) continue;
      DrawMenuPictureClipped(StripPicture, {kPageButtonWidth, 0, 2 * kPageButtonWidth, 24}, Left + b.left, Top + kPageButtonsTop, true);
      PageText(Left + b.captionLeft, Top + kPageButtonsTop + 5, b.caption, kPageInk, 450, kPageWhite);
      if (b.left == kPageNotesLeft) DrawApprenticeNotes();
    }
  }
  if (const std::optional<std::size_t> choice = ChoiceAt(mx, my); choice && !Pages.empty()) {
    const RulePage& page = Pages[static_cast<std::size_t>(CurrentPage)];
    PageText(Left + 17, Top + ChoiceY[*choice], std::to_string(*choice + 1) + ".", kPageHoverInk, 16, kPageHoverBack);
    PageText(Left + 33, Top + ChoiceY[*choice], page.choices[*choice], kPageHoverInk, 450, kPageHoverBack);
  }
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// --- the answer ---

TOds_MessageForm::TOds_MessageForm() {
  SetBounds(300, 100, 254, 240);
  Picture = MenuPicture("add002");
  OKButton = &NewChild<Tqe_Button>();
  OKButton->SetBounds(100, 198, 48, 20);
  OKButton->Picture = MenuPicture("yes001");
  OKButton->OnClick = [this] { Confirm(); };
  SetVisible(false);
}

void TOds_MessageForm::ShowText(std::string_view text) {
  AnswerText = Bytes(text);
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void TOds_MessageForm::Confirm() {
  // A second click before the queued free finds the slot empty and stops here, so
  // ContinueAfterRules runs once for each answer.
  if (AnswerInstance().get() != this) return;
  CloseRulePage(AnswerInstance());
  CommandForm().ContinueAfterRules();
}

void TOds_MessageForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawSmallText(Left + 17, Top + 20, AnswerText, LineLook(kPageInk, 220, 0, 20));
}

void TOds_MessageForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

TOds_Simulate* RulePagesWindow() { return PagesInstance().get(); }
TOds_MessageForm* RuleAnswerWindow() { return AnswerInstance().get(); }

bool OpenRulePagesWindow() {
  if (PagesInstance()) return true;
  PagesInstance() = std::make_unique<TOds_Simulate>();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(PagesInstance().get());
  // On failure the window is taken out again, so a false result leaves neither an empty window nor
  // a modal state behind.
  if (PagesInstance()->Open()) return true;
  DestroyRulePages();
  return false;
}

// Frees both windows at once and does not continue the command form, so it must not run from
// inside a click of either window.
void DestroyRulePages() {
  Tqe_MenuHandler* handler = MenuHandler();
  if (PagesInstance()) {
    if (handler != nullptr) {
      handler->SetModal(false, PagesInstance().get());
      handler->RemoveWindow(PagesInstance().get());
    }
    PagesInstance().reset();
  }
  if (AnswerInstance()) {
    if (handler != nullptr) {
      handler->SetModal(false, AnswerInstance().get());
      handler->RemoveWindow(AnswerInstance().get());
    }
    AnswerInstance().reset();
  }
}

// Stores the two openers in the rule entry port; callers that go through the port reach these
// windows only once this has run.
void RegisterRulePages() {
  RuleEntryPortSet().openRulePages = OpenRulePagesWindow;
  RuleEntryPortSet().actions[3] = OpenSectWindow;
}

}  // namespace xv
