/*
 * Shows a sect's rule lines and its punishment settings in a window; mode 1 lets the user change
 * them, other modes only display them. OpenFactionRule builds the window and hands it the server's
 * body, which is kept as a fixed-size block and unpacked into rule halves, ticks, kinds, minutes
 * and range editors. Edits touch only that unpacked state until SaveChanges packs it and sends it,
 * and RevertChanges unpacks the block again. A punishment kind is chosen in steps: tick the line,
 * pick from the pop-up, then answer the duration prompt. One static pointer owns the window, and
 * delayed answers look it up there because the window may have gone.
 */
#include "features/sects/ods_faction_rule.h"

#include <charconv>
#include <string>
#include <utility>

#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/sects/sect_requests.h"
#include "messages/family_common.h"
#include "resources/script_setting.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/picture_names.h"
#include "ui/picture_button.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "ui/orb_widgets.h"
#include "windows/ods_editor.h"
#include "screens/qe_edit_org_rule.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kRuleInk = 0x0841, kRuleRed = 0xF800, kRuleWhite = 0xFFFF, kRuleYellow = 0xFFE0;
// Lines shorter than kSplitAt stay in one part. Longer ones are cut at the first character
// boundary at or after kFirstPartBytes, which is byte 49 or 50.
constexpr std::size_t kFirstPartBytes = 49, kSplitAt = 50;
// Vertical distance between rows. Rule texts, edit buttons, tick boxes and kind buttons all use
// it, so they line up only while they share it.
constexpr std::int32_t kLineStep = 50;
constexpr int kMaxMinutes = 120;
constexpr std::int32_t kPkTop = 250, kEvilAuraTop = 1'000'000, kGoodEvilBound = 1000;

constexpr std::string_view kOffences[] = {"PK 值"_gbk, "同门相残"_gbk, "不准吃荤"_gbk, "煞气"_gbk, "善恶值"_gbk};
// Index 0 belongs to kind 2 and index 1 to kind 3; kind 0 means none chosen.
constexpr std::string_view kKindTexts[] = {"无法学习武功"_gbk, "无法使用门频"_gbk};

// The sole owner of the window. An empty pointer means no window is open, which is what
// FactionRuleWindow reports to late callbacks.
std::unique_ptr<TOds_FactionRule>& RuleWindowInstance() {
  static std::unique_ptr<TOds_FactionRule> instance;
  return instance;
}

void RuleText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t ink, std::uint16_t back = 0,
              std::int32_t width = 600) {
  DrawSmallText(x, y, text, LineLook(ink, width, back, 16));
}

Bytes Trimmed(std::string_view text) { return orb::TrimText(text); }

// The first part's "n." prefix taken off.
std::string_view WithoutPrefix(std::string_view first) {
  // Only the first dot ends the prefix, so dots in the rule itself survive: "3.a.b" gives "a.b".
  const std::size_t dot = first.find('.');
  return dot == std::string_view::npos ? first : first.substr(dot + 1);
}

// Strict parse: after trimming, the whole text must be one 32-bit decimal number. "12a", an empty
// text and an overflowing value all give nullopt; a leading minus is accepted, a plus is not.
std::optional<std::int32_t> NumberOf(std::string_view text) {
  const Bytes t = Trimmed(text);
  if (t.empty()) return std::nullopt;
  std::int32_t v = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (error != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return v;
}

Tqe_Button& RuleButton(TOds_FactionRule& form, std::string_view picture, std::int32_t x, std::int32_t y, std::int32_t w,
                       std::int32_t h) {
  return AddMenuPictureButton(form, x, y, w, h, picture);
}

}  // namespace

// --- the pop-up ---

TOds_PunishPop::TOds_PunishPop(TOds_FactionRule& rules) : rules_(rules) {
  SetBounds(90, 50, 129, 118);
  Picture = MenuPicture("cwugon6");
  SetVisible(false);
}

// Takes window-relative coordinates and returns a row from 0, or -1. The rows cover y 5 to 20 and
// 25 to 40, so a click at y 23 falls in the gap and chooses nothing.
int TOds_PunishPop::RowAt(std::int32_t x, std::int32_t y) {
  for (int i = 0; i < 2; ++i)
    if (x >= 4 && x <= 132 && y >= 5 + 20 * i && y < 5 + 20 * i + 16) return i;
  return -1;
}

void TOds_PunishPop::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  DrawMenuPictureClipped(Picture, {5, 0, 135, Height}, Left, Top, true);
  const std::int32_t mx = handler.PaintMouseX() - Left, my = handler.PaintMouseY() - Top;
  // The labels belong to the rule window, which fills them in FillFromServer and clears them on
  // closing; with none left the loop draws nothing.
  for (std::size_t i = 0; i < rules_.KindNames.size(); ++i) {
    const auto y = static_cast<std::int32_t>(5 + 20 * i);
    const bool hover = mx >= 5 && mx <= 133 && my >= y && my < y + 13;
    RuleText(Left + 5, Top + y, rules_.KindNames[i], hover ? kRuleInk : kRuleRed, hover ? kRuleRed : 0, 128);
  }
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void TOds_PunishPop::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const int row = RowAt(x - Left, y - Top);
  if (row < 0) return;
  SetVisible(false);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetPopup(nullptr);
  // KindChosen counts rows from 1, RowAt from 0. The pop-up is already hidden and released by now,
  // since KindChosen goes on to open a prompt.
  rules_.KindChosen(row + 1);
}

// --- the window ---

TOds_FactionRule::TOds_FactionRule(std::uint8_t mode) : Mode(mode) {
  const bool simplified = IsSimplifiedMode(false);
  SetBounds(65, 37, 692, 500);
  Picture = MenuPicture(simplified ? "org001s" : "org001");
  HeadingPicture = MenuPicture(simplified ? "myteam04" : "myteam03");
  StripPicture = MenuPicture("myteam05");
  TickedPicture = MenuPicture("ash010");
  UntickedPicture = MenuPicture("ash009");
  RangePicture = MenuPicture("market06");
  EntryPicture = MenuPicture("yes003");
  LinePicture = MenuPicture("org014");
  EmptyLinePicture = MenuPicture("org015");
  Block.assign(kBlockBytes, '\0');
  // Tabs, save and cancel buttons, line buttons and the pop-up exist only in mode 1. In other
  // modes their pointers stay unset, so code shared by the modes must test them first.
  if (Mode == 1) {
    RulesTabButton = &RuleButton(*this, simplified ? "myteam02" : "myteam01", 191, 433, 148, 28);
    RulesTabButton->OnClick = [this] { ShowRulesPage(); };
    PunishTabButton = &RuleButton(*this, simplified ? "myteam10" : "myteam09", 362, 433, 148, 28);
    PunishTabButton->OnClick = [this] { ShowPunishPage(); };
    OKButton = &RuleButton(*this, "yes001", 290, 398, 48, 20);
    OKButton->OnClick = [this] { SaveChanges(); };
    CancelButton = &RuleButton(*this, "yes002", 362, 398, 48, 20);
    CancelButton->OnClick = [this] { RevertChanges(); };
    for (int i = 1; i <= 5; ++i) {
      EditButtons[static_cast<std::size_t>(i - 1)] = &RuleButton(*this, "org014", 68, 75 + kLineStep * i, 48, 20);
      // The row number is captured by value because the handler runs long after the loop variable
      // has gone.
      EditButtons[static_cast<std::size_t>(i - 1)]->OnClick = [this, i] { EditRuleLine(i); };
      KindButtons[static_cast<std::size_t>(i - 1)] = &RuleButton(*this, "ivt005", 545, 98 + kLineStep * i, 17, 20);
      KindButtons[static_cast<std::size_t>(i - 1)]->OnClick = [this, i] { ChooseKindFor(i); };
    }
    Pop = std::make_unique<TOds_PunishPop>(*this);
    // The handler is given a plain pointer while this window keeps ownership, hence the removal in
    // the destructor.
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(Pop.get());
  }
  PageUpButton = &RuleButton(*this, "arr201", 191, 398, 36, 20);
  PageUpButton->OnClick = [this] { PageUp(); };
  PageDownButton = &RuleButton(*this, "arr202", 474, 398, 36, 20);
  PageDownButton->OnClick = [this] { PageDown(); };
  CloseButton = &RuleButton(*this, "cls002", 648, 36, 16, 16);
  CloseButton->OnClick = [this] { CloseRules(); };
  const std::array<std::pair<std::int32_t, std::int32_t>, 4> rangeAt = {{{216, 150}, {281, 150}, {216, 300}, {313, 300}}};
  for (std::size_t i = 0; i < RangeEditors.size(); ++i) {
    TOds_Editor& e = NewChild<TOds_Editor>();
    e.SetBounds(rangeAt[i].first, rangeAt[i].second, i < 2 ? 30 : 70, 16);
    // Room for the largest accepted values: three digits for 250, seven for 1000000.
    e.SetMaxLength(i < 2 ? 3 : 7);
    e.SetDigitsOnly(1);
    e.FontColor = kRuleRed;
    e.Editable = Mode == 1 ? 1 : 0;
    RangeEditors[i] = &e;
  }
  for (std::size_t i = 0; i < GoodEvilEditors.size(); ++i) {
    // A plain editor without the digits-only setting, because this range may be negative. Five
    // characters are just enough for "-1000".
    Tqe_Editor& e = NewChild<Tqe_Editor>();
    e.SetBounds(i == 0 ? 216 : 295, 350, 48, 16);
    e.SetMaxLength(5);
    e.FontColor = kRuleRed;
    e.Editable = Mode == 1 ? 1 : 0;
    GoodEvilEditors[i] = &e;
  }
  // Stays hidden until FillFromServer has something to show.
  SetVisible(false);
}

// The handler was given plain pointers to both child windows, so they are taken out before the
// members that own them are destroyed.
TOds_FactionRule::~TOds_FactionRule() {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    if (Pop) handler->RemoveWindow(Pop.get());
    if (RuleEditor) handler->RemoveWindow(RuleEditor.get());
  }
}

// Each rule line is a fixed slot: a length byte, then the text. The length is capped at the slot
// size less one, so a wrong length cannot read into the next slot. Lines count from 1, and n = 0
// would underflow.
Bytes TOds_FactionRule::ReceivedLine(std::size_t n) const {
  const std::size_t at = (n - 1) * kRuleLineBytes;
  const std::size_t length = std::min<std::size_t>(static_cast<std::uint8_t>(Block[at]), kRuleLineBytes - 1);
  return Block.substr(at + 1, length);
}

// Cuts a long line in two for display without splitting a double-byte character. Sixty single-byte
// characters give 49 + 11 bytes; thirty double-byte ones step from 48 to 50 and give 50 + 10.
std::array<Bytes, 2> TOds_FactionRule::SplitLine(std::string_view text) {
  if (text.size() < kSplitAt) return {Bytes(text), Bytes()};
  std::size_t cut = 0;
  while (cut < kFirstPartBytes) cut += static_cast<std::uint8_t>(text[cut]) >= 0x80 ? 2 : 1;
  cut = std::min(cut, text.size());
  // The second part takes the whole rest: a full line of 100 single-byte characters keeps its
  // last byte, so an unchanged line is never sent back cut short.
  return {Bytes(text.substr(0, cut)), Bytes(text.substr(cut))};
}

void TOds_FactionRule::SplitRuleLines() {
  for (std::size_t n = 1; n <= kRuleLines; ++n) {
    std::array<Bytes, 2> parts = SplitLine(ReceivedLine(n));
    // The prefix goes on after the split, so it doesn't count towards the cut. ChangedRuleLines
    // takes it off again before comparing with the block.
    parts[0] = std::to_string(n) + "." + parts[0];
    RuleHalves[n - 1] = std::move(parts);
  }
}

// Unpacks each punishment slot: tick at byte 0, range start at 1, range end at 5, kind at 9,
// minutes at 10. Also serves as the undo for the punishment page, since it overwrites ticks,
// kinds, minutes and editors.
void TOds_FactionRule::LoadPunishments() {
  for (std::size_t k = 0; k < kPunishLines; ++k) {
    const std::string_view line = std::string_view(Block).substr(kPunishAt + k * kPunishLineBytes, kPunishLineBytes);
    Ticked[k] = static_cast<std::uint8_t>(line[0]);
    Kinds[k] = static_cast<std::uint8_t>(line[9]);
    Minutes[k] = static_cast<std::uint8_t>(line[10]);
    const std::string from = std::to_string(DWordOf(line.substr(1)));
    const std::string to = std::to_string(DWordOf(line.substr(5)));
    if (k == 0 || k == 3) {
      RangeEditors[k == 0 ? 0 : 2]->SetText(from);
      RangeEditors[k == 0 ? 1 : 3]->SetText(to);
    } else if (k == 4) {
      GoodEvilEditors[0]->SetText(from);
      GoodEvilEditors[1]->SetText(to);
    }
  }
}

void TOds_FactionRule::FillFromServer(std::string_view body) {
  // The block always keeps its full size, as the unpacking indexes it without further checks. A
  // short body leaves zeros, which read as empty rules and unticked punishments; an overlong one
  // is cut.
  Block.assign(kBlockBytes, '\0');
  Block.replace(0, std::min(body.size(), kBlockBytes), body.substr(0, kBlockBytes));
  SplitRuleLines();
  LoadPunishments();
  SectName = Role() != nullptr ? Tqe_ManManager::FactionNameOf(Role()->GetFactionId()) : Bytes();
  // Centres the name in a 144-pixel field starting at 277, counting 8 pixels a byte: a 6-byte name
  // starts at 277 + (144 - 48) / 2 = 325.
  SectNameLeft = 277 + (144 - 8 * static_cast<std::int32_t>(SectName.size())) / 2;
  // Order matters: Paint picks a label with the kind less 2.
  KindNames = {Bytes("2.无法学习武功"_gbk), Bytes("3.无法使用门频"_gbk)};
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

// The two page flags are kept opposite to each other by this method and ShowPunishPage;
// SaveChanges reads both to decide what to send.
void TOds_FactionRule::ShowRulesPage() {
  PunishPage = 0;
  RulesPage = 1;
}

void TOds_FactionRule::ShowPunishPage() {
  PunishPage = 1;
  RulesPage = 0;
}

void TOds_FactionRule::PageUp() {
  // In mode 2 the punishments are the page after rules 11 to 15, so going back from them restores
  // that range.
  if (Mode == 2 && PunishPage == 1) {
    PunishPage = 0;
    FirstLine = 11;
    LastLine = 15;
  } else if (FirstLine > 1) {
    FirstLine = static_cast<std::uint8_t>(FirstLine - 5);
    LastLine = static_cast<std::uint8_t>(LastLine - 5);
  }
}

void TOds_FactionRule::PageDown() {
  // Steps through 1-5, 6-10 and 11-15. Mode 1 stops there and reaches the punishments by its tab
  // instead.
  if (FirstLine < 11) {
    FirstLine = static_cast<std::uint8_t>(FirstLine + 5);
    LastLine = static_cast<std::uint8_t>(LastLine + 5);
  } else if (Mode == 2 && PunishPage == 0) {
    PunishPage = 1;
    FirstLine = 12;
    LastLine = 16;
  }
}

void TOds_FactionRule::EditRuleLine(int button) {
  if (Mode != 1 || button < 1 || button > 5) return;
  // The buttons are fixed on screen while the lines scroll: with FirstLine 6, button 3 edits rule
  // 8.
  const std::size_t n = FirstLine + static_cast<std::size_t>(button) - 1;
  if (n < 1 || n > kRuleLines) return;
  Tqe_MenuHandler* handler = MenuHandler();
  // Modality is given up so that the editor can take input; RuleLineEdited takes it back.
  if (handler != nullptr) handler->SetModal(false, this);
  if (!RuleEditor) {
    RuleEditor = std::make_unique<Tqe_EditOrgRule>(1);
    if (handler != nullptr) handler->AddWindow(RuleEditor.get());
  }
  const auto& parts = RuleHalves[n - 1];
  // The callback finds the window again instead of capturing it, so an answer after closing does
  // nothing.
  RuleEditor->Edit(Trimmed(parts[0]) + Trimmed(parts[1]), [](bool ok, const Bytes& text) {
    if (TOds_FactionRule* rules = FactionRuleWindow()) rules->RuleLineEdited(ok, text);
  });
}

void TOds_FactionRule::RuleLineEdited(bool ok, std::string_view text) {
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(true, this);
  if (!ok) return;
  const std::size_t dot = text.find('.');
  // The number before the first dot decides which line is replaced, not the button that was
  // pressed. Without a valid number from 1 to kRuleLines the edit is dropped.
  const std::optional<std::int32_t> n = dot == std::string_view::npos ? std::nullopt : NumberOf(text.substr(0, dot));
  if (!n || *n < 1 || *n > static_cast<std::int32_t>(kRuleLines)) return;
  auto& parts = RuleHalves[static_cast<std::size_t>(*n - 1)];
  // Compares with the same trimmed join that was handed to the editor, so confirming an untouched
  // line changes nothing.
  if (Bytes(text) == Trimmed(parts[0]) + Trimmed(parts[1])) return;
  RulesEdited = 1;
  // The text still carries its "n." prefix, so none is added. The cut may fall elsewhere than in
  // SplitRuleLines, which is harmless because ChangedRuleLines joins the halves first.
  parts = SplitLine(text);
}

void TOds_FactionRule::ChooseKindFor(int line) {
  if (line < 1 || line > static_cast<int>(kPunishLines)) return;
  if (Ticked[static_cast<std::size_t>(line - 1)] == 0) return Notice("请先勾选此处罚"_gbk);
  // Remembered for DurationAnswered, which is told the minutes but not the line.
  CurrentLine = static_cast<std::uint8_t>(line);
  if (Pop) Pop->PopupAt(Left + 417, Top + 168 + kLineStep * (line - 1));
}

void TOds_FactionRule::KindChosen(int row) {
  if (row != 1 && row != 2) return;
  // Held back until a valid duration arrives, so cancelling the prompt leaves the line's old kind
  // and minutes alone. Row 1 becomes kind 2, row 2 kind 3.
  PendingKind = static_cast<std::uint8_t>(row + 1);
  if (Tqe_TextInputForm* prompt = TextInputForm())
    prompt->AskNumber(Bytes("请输入处罚"_gbk) + Bytes(kKindTexts[row - 1]) + Bytes("(最长120分钟)"_gbk), 0, [](bool ok, std::int32_t minutes) {
      if (TOds_FactionRule* rules = FactionRuleWindow()) rules->DurationAnswered(ok, minutes);
    });
}

void TOds_FactionRule::DurationAnswered(bool ok, std::int32_t minutes) {
  if (ok && minutes >= 1 && minutes <= kMaxMinutes && CurrentLine >= 1 && CurrentLine <= kPunishLines) {
    Kinds[CurrentLine - 1] = PendingKind;
    Minutes[CurrentLine - 1] = static_cast<std::uint8_t>(minutes);
  }
  // Runs for a cancelled or out-of-range answer too, so the window is modal again whatever the
  // user did.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(true, this);
}

void TOds_FactionRule::MouseLeftDown(ShiftState, std::int32_t sx, std::int32_t sy) {
  if (Mode != 1) return;
  const std::int32_t x = sx - Left, y = sy - Top;
  for (std::size_t k = 0; k < kPunishLines; ++k) {
    // Box k spans y 150 + 50k to 166 + 50k inside the window: a click at y 205 toggles the second
    // line.
    const auto top = static_cast<std::int32_t>(150 + kLineStep * k);
    if (x < 90 || x > 106 || y < top || y > top + 16) continue;
    Ticked[k] = Ticked[k] != 0 ? 0 : 1;
    // Unticking also wipes kind, minutes and range, so ticking the line again starts blank and
    // validation asks for a kind.
    if (Ticked[k] == 0) {
      Kinds[k] = 0;
      Minutes[k] = 0;
      if (k == 0 || k == 3) {
        RangeEditors[k == 0 ? 0 : 2]->SetText("0");
        RangeEditors[k == 0 ? 1 : 3]->SetText("0");
      } else if (k == 4) {
        GoodEvilEditors[0]->SetText("0");
        GoodEvilEditors[1]->SetText("0");
      }
    }
  }
}

bool TOds_FactionRule::IsDigits(std::string_view text) {
  // The sign may be followed by four characters, the rest of a five-character editor. A lone minus
  // leaves an empty text and is refused.
  if (!text.empty() && text[0] == '-') text = text.substr(1, 4);
  if (text.empty()) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Takes the line number from 1, and side 0 for the start or 1 for the end. Lines without a range
// give an empty text.
Bytes TOds_FactionRule::EditorText(std::size_t line, int side) const {
  if (line == 1) return RangeEditors[static_cast<std::size_t>(side)]->Text;
  if (line == 4) return RangeEditors[2 + static_cast<std::size_t>(side)]->Text;
  if (line == 5) return GoodEvilEditors[static_cast<std::size_t>(side)]->Text;
  return {};
}

void TOds_FactionRule::Focus(Tqe_GrBasic* editor) {
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(editor);
}

// Returns the refusal to show, or an empty text when all ticked lines are acceptable. Unticked
// lines are skipped. The first failure wins, and range failures also move the focus to the editor
// at fault.
Bytes TOds_FactionRule::ValidatePunishments() {
  const auto fail = [this](Tqe_GrBasic* editor, std::string_view text) {
    Focus(editor);
    return Bytes(text);
  };
  if (Ticked[4] != 0)
    for (Tqe_Editor* e : GoodEvilEditors)
      if (!IsDigits(Trimmed(e->Text))) return fail(e, "善恶数值不对"_gbk);
  // A blank or unreadable value counts as 0 here and passes, so that the range check below can
  // report it as blank.
  if (Ticked[0] != 0 && NumberOf(RangeEditors[1]->Text).value_or(0) > kPkTop) return fail(RangeEditors[1], "PK值不能大于250"_gbk);
  if (Ticked[3] != 0 && NumberOf(RangeEditors[3]->Text).value_or(0) > kEvilAuraTop)
    return fail(RangeEditors[3], "煞气数值不能大于1百万"_gbk);
  if (Ticked[4] != 0)
    for (Tqe_Editor* e : GoodEvilEditors) {
      const std::int32_t v = NumberOf(e->Text).value_or(0);
      if (v < -kGoodEvilBound || v > kGoodEvilBound) return fail(e, "善恶值范围在-1000与1000之间"_gbk);
    }
  const std::pair<std::size_t, std::array<Tqe_GrBasic*, 2>> ranges[] = {
      {1, {RangeEditors[0], RangeEditors[1]}}, {4, {RangeEditors[2], RangeEditors[3]}}, {5, {GoodEvilEditors[0], GoodEvilEditors[1]}}};
  for (const auto& [line, editors] : ranges) {
    if (Ticked[line - 1] == 0) continue;
    const std::optional<std::int32_t> from = NumberOf(EditorText(line, 0)), to = NumberOf(EditorText(line, 1));
    if (!from) return fail(editors[0], "处罚范围不能空白"_gbk);
    if (!to) return fail(editors[1], "处罚范围不能空白"_gbk);
    // The start must be strictly below the end: 10 to 50 passes, 10 to 10 is refused.
    if (*from >= *to) return fail(editors[0], "左边的范围数值不能大于或等于右边数值"_gbk);
  }
  for (std::size_t k = 0; k < kPunishLines; ++k)
    if (Ticked[k] != 0 && Kinds[k] == 0) return Bytes("请选择处罚的项目"_gbk);
  return {};
}

// Packs each line that differs from the received block as number byte, length byte and text. The
// halves are joined without the prefix, so neither numbering nor the cut counts as a change; an
// emptied line goes out with length 0.
Bytes TOds_FactionRule::ChangedRuleLines() const {
  Bytes entries;
  for (std::size_t n = 1; n <= kRuleLines; ++n) {
    const Bytes shown = Bytes(WithoutPrefix(RuleHalves[n - 1][0])) + RuleHalves[n - 1][1];
    if (shown == ReceivedLine(n)) continue;
    const Bytes text = shown.substr(0, kRuleLineBytes - 1);
    entries += static_cast<char>(n);
    entries += static_cast<char>(text.size());
    entries += text;
  }
  return entries;
}

void TOds_FactionRule::SaveChanges() {
  if (Mode != 1) return;
  if (RulesPage == 1) {
    const Bytes entries = ChangedRuleLines();
    if (!entries.empty()) {
      sect::SendRuleLines(entries);
      Notice("修定成功"_gbk);
    }
  }
  if (PunishPage != 1) return;
  // Must come before the loop, which sends a drop request at once for each unticked line; a
  // refusal found midway would leave some of them already sent.
  const Bytes refusal = ValidatePunishments();
  if (!refusal.empty()) return Notice(refusal);
  Bytes entries;
  for (std::size_t k = 0; k < kPunishLines; ++k) {
    const auto line = static_cast<std::uint8_t>(k + 1);
    if (Ticked[k] == 0) {
      sect::SendDropPunishment(line);
      continue;
    }
    const bool ranged = k == 0 || k == 3 || k == 4;
    const std::int32_t from = ranged ? NumberOf(EditorText(line, 0)).value_or(0) : 0;
    const std::int32_t to = ranged ? NumberOf(EditorText(line, 1)).value_or(0) : 0;
    entries += static_cast<char>(line);
    // The tick byte. After the line number, an entry follows the order LoadPunishments reads:
    // tick, start, end, kind, minutes.
    entries += '\x01';
    entries += PackDWord(static_cast<std::uint32_t>(from)) + PackDWord(static_cast<std::uint32_t>(to));
    entries += static_cast<char>(Kinds[k]);
    entries += static_cast<char>(Minutes[k]);
  }
  // With no line ticked, the drop requests above were everything there was to send.
  if (entries.empty()) return;
  sect::SendPunishments(entries);
  Notice("设定处罚成功"_gbk);
}

// Undoes edits on the visible page only, by unpacking the last received block again; nothing is
// sent.
void TOds_FactionRule::RevertChanges() {
  if (Mode != 1) return;
  if (PunishPage == 1)
    LoadPunishments();
  else
    SplitRuleLines();
}

void TOds_FactionRule::CloseRules() {
  if (RuleWindowInstance().get() != this) return;
  KindNames.clear();
  // Emptying the static pointer first means late callbacks find no window. Ownership then goes to
  // the handler's free queue, because the close button whose click is still running belongs to
  // this window.
  std::unique_ptr<TOds_FactionRule> self = std::move(RuleWindowInstance());
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, this);
    handler->RemoveWindow(this);
    handler->QueueFree(std::move(self));
  }
}

void TOds_FactionRule::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawMenuPicture(HeadingPicture, Left + 289, Top + 76, true);
  DrawMenuPicture(StripPicture, Left + 190, Top + 432, true);
  RuleText(Left + SectNameLeft, Top + 48, SectName, kRuleInk, 0, 144);
  if (PunishPage == 0) {
    for (std::size_t j = 0; j < 5; ++j) {
      const std::size_t n = FirstLine + j;
      if (n < 1 || n > kRuleLines) break;
      const auto y = static_cast<std::int32_t>(kLineStep * j);
      RuleText(200, 165 + y, RuleHalves[n - 1][0], kRuleInk);
      // The indent is as wide as the prefix, two characters for "1." and three for "10.", so the
      // second half starts under the rule's text.
      RuleText(200, 190 + y, Bytes(n < 10 ? 2 : 3, ' ') + RuleHalves[n - 1][1], kRuleInk);
    }
    return;
  }
  for (const auto& [x, y] : {std::pair{216, 150}, std::pair{216, 300}, std::pair{216, 350}}) {
    DrawMenuPicture(RangePicture, Left + x - 2, Top + y - 2, true);
  }
  RuleText(Left + 257, Top + 150, "?", kRuleInk);
  RuleText(Left + 289, Top + 300, "?", kRuleInk);
  RuleText(Left + 272, Top + 350, "?", kRuleInk);
  for (std::int32_t j = 0; j < 5; ++j) DrawMenuPicture(EntryPicture, Left + 410, Top + 142 + kLineStep * j, true);
  RuleText(Left + 210, Top + 120, "处罚范围"_gbk, kRuleWhite, kRuleInk, 80);
  RuleText(Left + 410, Top + 120, "处罚项目"_gbk, kRuleWhite, kRuleInk, 80);
  RuleText(Left + 575, Top + 120, "处罚时间"_gbk, kRuleWhite, kRuleInk, 80);
  for (std::size_t k = 0; k < kPunishLines; ++k) {
    const auto y = static_cast<std::int32_t>(150 + kLineStep * k);
    DrawMenuPicture(Ticked[k] != 0 ? TickedPicture : UntickedPicture, Left + 90, Top + y, true);
    RuleText(Left + 115, Top + y, kOffences[k], kRuleInk, 0, 100);
    if (Kinds[k] == 2 || Kinds[k] == 3)
      RuleText(Left + 420, Top + y + 1, KindNames.size() == 2 ? KindNames[Kinds[k] - 2] : Bytes(), kRuleYellow, 0, 128);
    RuleText(Left + 580, Top + y + 1, std::to_string(Minutes[k]) + Bytes("分"_gbk), kRuleRed, 0, 80);
  }
  // The range editors are hidden outside mode 1, so mode 2 draws their contents as plain text in
  // the same places.
  if (Mode == 2) {
    const std::pair<std::int32_t, std::int32_t> at[] = {{217, 150}, {282, 150}, {217, 300}, {314, 300}, {217, 350}, {296, 350}};
    const Bytes values[] = {RangeEditors[0]->Text, RangeEditors[1]->Text, RangeEditors[2]->Text,
                            RangeEditors[3]->Text, GoodEvilEditors[0]->Text, GoodEvilEditors[1]->Text};
    for (std::size_t i = 0; i < 6; ++i) RuleText(Left + at[i].first, Top + at[i].second, values[i], kRuleRed, 0, 80);
  }
}

void TOds_FactionRule::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  const bool punishPage = PunishPage == 1;
  // Visibility is worked out afresh on each paint from the mode and page, so the methods that
  // switch pages only set flags.
  for (TOds_Editor* e : RangeEditors) e->SetVisible(punishPage && Mode == 1);
  for (Tqe_Editor* e : GoodEvilEditors) e->SetVisible(punishPage && Mode == 1);
  for (std::size_t i = 0; i < 5; ++i) {
    if (KindButtons[i] != nullptr) KindButtons[i]->SetVisible(punishPage);
    if (EditButtons[i] != nullptr) {
      const std::size_t n = FirstLine + i;
      EditButtons[i]->SetVisible(!punishPage && RulesPage == 1);
      // Judged on the text without its "n." prefix: a line of a single character is not empty.
      const bool hasText =
          n <= kRuleLines && !Trimmed(Bytes(WithoutPrefix(RuleHalves[n - 1][0])) + RuleHalves[n - 1][1]).empty();
      EditButtons[i]->Picture = hasText ? LinePicture : EmptyLinePicture;
    }
  }
  // Mode 1 leaves the punishment page by its tab, so only mode 2 keeps the page-up button there.
  PageUpButton->SetVisible(!(punishPage && Mode == 1) && FirstLine != 1);
  PageDownButton->SetVisible(Mode == 1 ? !punishPage && LastLine != 15 : !punishPage);
  Paint();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

TOds_FactionRule* FactionRuleWindow() { return RuleWindowInstance().get(); }

// Replaces any window already open. The new one is stored and added to the handler before it is
// filled, because filling makes it visible, focused and modal.
TOds_FactionRule& OpenFactionRule(std::uint8_t mode, std::string_view body) {
  DestroyFactionRule();
  RuleWindowInstance() = std::make_unique<TOds_FactionRule>(mode);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(RuleWindowInstance().get());
  RuleWindowInstance()->FillFromServer(body);
  return *RuleWindowInstance();
}

// Does nothing when no window is open. Modality and the handler's entry are released before the
// reset, as both refer to the object being destroyed.
void DestroyFactionRule() {
  if (!RuleWindowInstance()) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, RuleWindowInstance().get());
    handler->RemoveWindow(RuleWindowInstance().get());
  }
  RuleWindowInstance().reset();
}

}  // namespace xv
