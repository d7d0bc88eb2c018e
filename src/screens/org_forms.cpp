/*
 * Implements four organisation windows: an invitation, the rank view, the rules with their
 * editing, and the list of members on line. OpenOrgForm creates or reuses the one instance of a
 * form type, and the form's Show method then reads the server's records and takes the modal state.
 * The first three hand their result to a stored answer function, which runs after the form has
 * been closed, so a form's members must not be touched once CloseOrgForm has been called. Leaving
 * the rank view or the rules also sends command 36, except when the rank view gives way to the
 * rules.
 */
#include "screens/org_forms.h"

#include <algorithm>
#include <string>
#include <utility>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/text_helpers.h"
#include "screens/qe_close_button.h"
#include "screens/qe_edit_org_rule.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/qe_button.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kOrgWhite = 0xFFFF, kOrgInk = 0x0841, kOrgHeaderInk = 0xFFE0, kOrgHoverInk = 0x07E0, kOrgHoverBack = 0xF800;
constexpr std::int32_t kOrgBorder = 8, kNameWidth = 144, kSeatWidth = 140;
// Rules of this many bytes or more are split by StoreRule, and the second line keeps at most this
// many.
constexpr std::size_t kSplitBytes = 50;
constexpr std::string_view kInviterSeparator = "@#@";

// Holds one window per form type; an empty pointer means that the form is closed.
template <class Form>
std::unique_ptr<Form>& OrgFormInstance() {
  static std::unique_ptr<Form> instance;
  return instance;
}

void OrgCommand36() {
  if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
    stage->MsgSender()->SendCmd36(5, 1);
}

Tqe_MsgSender* OrgSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

void FocusOrgModal(Tqe_GrBasic& window, Tqe_GrBasic* focus) {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(focus);
    handler->SetModal(true, &window);
  }
}

// CloseOrgForm clears the modal state as well. EditRule is the caller that releases it and keeps
// the form open, so that the editor can take over.
void ReleaseOrgModal(Tqe_GrBasic& window) {
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, &window);
}

void OrgText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t ink, std::int32_t width,
          std::int32_t step = 20, std::uint16_t back = 0) {
  DrawSmallText(x, y, text, LineLook(ink, width, back, step));
}

Tqe_FixedLabel& AddOrgLabel(Tqe_Form& form, std::int32_t left, std::int32_t top, std::int32_t width, std::uint16_t ink) {
  Tqe_FixedLabel& label = form.NewChild<Tqe_FixedLabel>();
  label.SetBounds(left, top, width, 20);
  label.SetFontColor(ink);
  label.SetBackColor(0);
  label.SetVisible(true);
  return label;
}

// A short string of the record (length byte, then up to `room` bytes); what lies beyond the
// record reads as empty.
Bytes RecordString(std::string_view record, std::size_t at, std::size_t room) {
  if (at >= record.size()) return {};
  // Two limits apply: a length byte of 30 in a field with room for 16 gives 16 bytes, and a field
  // that runs past the end of the record gives the bytes that are there.
  const std::size_t n = std::min<std::size_t>(static_cast<std::uint8_t>(record[at]), room);
  return Bytes(record.substr(at + 1, std::min(n, record.size() - at - 1)));
}

// A minus sign counts too, so -12 gives 3, which keeps right-aligned numbers on their edge.
std::size_t FigureDigits(std::int64_t value) { return std::to_string(value).size(); }

}  // namespace

// Takes 8 pixels a byte: a 10-byte name in 144 pixels is 80 wide and moves right by 32. Text as
// wide as the field or wider gets 0, so it starts at the left edge and not before it.
std::int32_t CentringOffset(std::size_t bytes, std::int32_t width) {
  const auto used = static_cast<std::int64_t>(bytes) * 8;
  return used >= width ? 0 : static_cast<std::int32_t>((width - used) / 2);
}

// --- the invitation ---

Tqe_AskJoinOrgForm::Tqe_AskJoinOrgForm() {
  SetBounds(109, 49, 610, 450);
  Picture = LetteredPicture("org017");
  AcceptButton = &NewChild<Tqe_ModalButton>();
  AcceptButton->SetBounds(229, 383, 59, 28);
  AcceptButton->Picture = LetteredPicture("org018");
  AcceptButton->OnClick = [this] { Answer(true); };
  RefuseButton = &NewChild<Tqe_ModalButton>();
  RefuseButton->SetBounds(330, 383, 59, 28);
  RefuseButton->Picture = LetteredPicture("org019");
  RefuseButton->OnClick = [this] { Answer(false); };
  PreviousButton = &AddMenuPictureButton(*this, 556, 286, 12, 12, "org020");
  PreviousButton->OnClick = [this] { PreviousRule(); };
  NextButton = &AddMenuPictureButton(*this, 556, 320, 12, 12, "org021");
  NextButton->OnClick = [this] { NextRule(); };
  NameLabel = &AddOrgLabel(*this, 237, 38, kNameWidth, kOrgWhite);
  SetVisible(false);
}

// The text is the inviter's name, the separator and the binary record. The first separator counts,
// so the same bytes inside the record do no harm. Without a separator the whole text becomes the
// inviter and Record stays empty, which Paint checks for.
void Tqe_AskJoinOrgForm::SetText(std::string_view text) {
  const std::size_t at = text.find(kInviterSeparator);
  Inviter = Bytes(text.substr(0, at));
  Record = at == std::string_view::npos ? Bytes() : Bytes(text.substr(at + kInviterSeparator.size(), kRecordBytes));
}

void Tqe_AskJoinOrgForm::ShowInvitation(std::string_view text, OrgFormAnswer answer) {
  SetText(text);
  RuleShown = 1;
  answer_ = std::move(answer);
  FocusOrgModal(*this, this);
}

// The record has fixed slots of a length byte plus its room: the name takes 21 bytes from 0,
// fifteen seats take 17 each from 21 to 275, the figures fill 276 to 291, and the rules take 101
// each from 292. Seats and rules count from 1, so seat 2 starts at 38 and rule 2 at 393.
Bytes Tqe_AskJoinOrgForm::OrgName() const { return RecordString(Record, 0, 20); }
Bytes Tqe_AskJoinOrgForm::SeatName(int seat) const { return RecordString(Record, 21 + 17 * static_cast<std::size_t>(seat - 1), 16); }
Bytes Tqe_AskJoinOrgForm::Rule(int rule) const { return RecordString(Record, 292 + 101 * static_cast<std::size_t>(rule - 1), 100); }

// A record too short to hold all three figures gives zeros instead of a partial read. The two
// four-byte values are cast to signed, so four 0xFF bytes read as -1.
std::array<std::int64_t, 3> Tqe_AskJoinOrgForm::Figures() const {
  if (Record.size() < 292) return {0, 0, 0};
  const std::string_view r(Record);
  return {static_cast<std::int32_t>(DWordOf(r.substr(276, 4))), static_cast<std::int32_t>(DWordOf(r.substr(280, 4))),
          Int64Of(r.substr(284, 8))};
}

void Tqe_AskJoinOrgForm::PreviousRule() { RuleShown = std::max(1, RuleShown - 1); }
void Tqe_AskJoinOrgForm::NextRule() { RuleShown = std::min(kRules, RuleShown + 1); }

// The answer function and the inviter are moved or copied to locals first, because closing gives
// up this object. The instance slot is already empty when the answer runs, so it may open the same
// form again.
void Tqe_AskJoinOrgForm::Answer(bool accept) {
  ReleaseOrgModal(*this);
  OrgFormAnswer answer = std::move(answer_);
  answer_ = nullptr;
  const Bytes inviter = Inviter;
  CloseOrgForm<Tqe_AskJoinOrgForm>();
  if (answer) answer(accept, inviter);
}

void Tqe_AskJoinOrgForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, false);
  // Without a record just the picture is drawn, and the caption is cleared so that no earlier name
  // stays on view.
  if (Record.empty()) {
    NameLabel->SetCaption({});
    return;
  }
  const Bytes name = TrimControlBytes(OrgName());
  NameLabel->SetLeft(237 + CentringOffset(name.size(), kNameWidth));
  NameLabel->SetCaption(name);
  // These are screen positions that do not follow Left and Top, so they have to change together
  // with the bounds set in the constructor.
  static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 15> kSeatAt = {
      {{229, 145}, {229, 163}, {365, 163}, {229, 181}, {365, 181}, {229, 201}, {365, 201}, {229, 221},
       {365, 221}, {229, 241}, {365, 241}, {229, 261}, {365, 261}, {229, 281}, {365, 281}}};
  for (int seat = 1; seat <= 15; ++seat) {
    const auto& [x, y] = kSeatAt[static_cast<std::size_t>(seat - 1)];
    OrgText(x, y, SeatName(seat), kOrgWhite, 114);
  }
  const std::array<std::int64_t, 3> figures = Figures();
  // The second and third figures change places on screen. Numbers end at x 652 with 8 pixels a
  // character: 1234 starts at 572 + 8 * 6 = 620.
  const std::pair<std::int64_t, std::int32_t> shown[] = {{figures[0], 143}, {figures[2], 162}, {figures[1], 181}};
  for (const auto& [value, y] : shown)
    OrgText(572 + 8 * (10 - static_cast<std::int32_t>(FigureDigits(value))), y, std::to_string(value), kOrgWhite, 114);
  OrgText(165, 335, Bytes(std::to_string(RuleShown)) + "." + Rule(RuleShown), kOrgWhite, 500);
  OrgText((620 - static_cast<std::int32_t>(Inviter.size())) / 2, 395, Inviter + Bytes("邀请是否愿意加入组织？"_gbk), kOrgWhite, 500);
}

void Tqe_AskJoinOrgForm::PaintAndHitTest(PaintHandler& handler) { PaintWindow(handler); }

// --- the rank view ---

Tqe_ViewOrgRankForm::Tqe_ViewOrgRankForm() {
  SetBounds(65, 37, 692, 500);
  SetBorderWidth(kOrgBorder);
  Picture = LetteredPicture("org004");
  RulesButton = &NewChild<Tqe_ModalButton>();
  RulesButton->SetBounds(183, 426, 148, 28);
  RulesButton->Picture = LetteredPicture("org005");
  RulesButton->OnClick = [this] { ViewRules(); };
  ChangeButton = &NewChild<Tqe_ModalButton>();
  ChangeButton->SetBounds(353, 426, 148, 28);
  ChangeButton->Picture = LetteredPicture("org006");
  ChangeButton->OnClick = [this] { ChangeRank(); };
  auto& close = NewChild<Tqe_CloseButton>();
  close.SetBounds(640, 28, 16, 16);
  close.Picture = MenuPicture("cls002");
  close.HidesOwner = false;
  close.OnClick = [this] { CloseRanks(); };
  CloseButton = &close;
  NameLabel = &AddOrgLabel(*this, 266, 40, kNameWidth, kOrgWhite);
  for (std::size_t k = 0; k < FigureLabels.size(); ++k)
    FigureLabels[k] = &AddOrgLabel(*this, 600, 63 + 17 * static_cast<std::int32_t>(k), kNameWidth, kOrgInk);
  static constexpr std::array<std::pair<std::int32_t, std::int32_t>, kSeats> kSeatAt = {
      {{266, 128}, {194, 198}, {346, 198}, {194, 268}, {346, 268}, {194, 294}, {346, 294}, {42, 366},
       {194, 366}, {346, 366}, {498, 366}, {42, 392}, {194, 392}, {346, 392}, {498, 392}}};
  for (std::size_t k = 0; k < SeatLabels.size(); ++k) {
    TOds_Label& label = NewChild<TOds_Label>();
    label.SetBounds(kSeatAt[k].first, kSeatAt[k].second, kSeatWidth, 20);
    label.SetFontColor(kOrgWhite);
    label.SetBackColor(0);
    label.SetShowHint(true);
    label.SetVisible(true);
    SeatLabels[k] = &label;
  }
  SetVisible(false);
}

// Reads entries of a length byte and name, a grade byte, and a length byte and title. Reading
// stops at the end of the data or after kSeats entries, so surplus entries are ignored.
std::vector<OrgMemberEntry> Tqe_ViewOrgRankForm::ReadSeats(std::string_view records) {
  BodyCursor in(records);
  std::vector<OrgMemberEntry> seats;
  while (in.Remaining() > 0 && seats.size() < static_cast<std::size_t>(kSeats)) {
    OrgMemberEntry entry;
    entry.Name = Bytes(in.Bytes(in.Byte()));
    entry.Grade = in.Byte();
    entry.Title = Bytes(in.Bytes(in.Byte()));
    const std::size_t used = entry.Name.size() * 8;
    // The name is centred in its label with leading spaces. A 6-byte name is 48 pixels wide, so
    // (140 - 48) / 2 = 46 pixels remain on the left, which makes 5 spaces.
    if (used < static_cast<std::size_t>(kSeatWidth))
      entry.Name = Bytes(((kSeatWidth - used) / 2) / 8, ' ') + entry.Name;
    seats.push_back(std::move(entry));
  }
  return seats;
}

// OrgName must be set before this call, because its length decides where the name label stands.
// The caption itself is filled in while painting.
void Tqe_ViewOrgRankForm::ShowRanks(std::string_view records, OrgFormAnswer answer) {
  Seats = ReadSeats(records);
  answer_ = std::move(answer);
  NameLabel->SetLeft(266 + CentringOffset(OrgName.size(), kNameWidth));
  FocusOrgModal(*this, this);
}

// Runs on every paint and refills the labels from the fields, so a change to Seats or to the
// values shows up without a further call.
void Tqe_ViewOrgRankForm::PlaceMembers() {
  NameLabel->SetCaption(OrgName);
  const std::int64_t figures[] = {ValueA, ValueB, ValueC};
  for (std::size_t k = 0; k < FigureLabels.size(); ++k) {
    FigureLabels[k]->SetLeft(615 - 8 * static_cast<std::int32_t>(FigureDigits(figures[k])));
    FigureLabels[k]->SetCaption(std::to_string(figures[k]));
  }
  // Cleared first because an empty caption is what marks a seat as free in the loop below.
  for (TOds_Label* label : SeatLabels) {
    label->SetCaption({});
    label->SetHint({});
  }
  // Half-open label ranges by grade: grade 1 has label 0, grade 2 labels 1 and 2, grade 3 labels 3
  // to 6 and grade 4 labels 7 to 14. Members fill their range in the order received, so a third
  // member of grade 2 finds no free label and is not shown.
  static constexpr std::array<std::pair<std::size_t, std::size_t>, 4> kRankLabels = {{{0, 1}, {1, 3}, {3, 7}, {7, 15}}};
  for (const OrgMemberEntry& member : Seats) {
    if (member.Name.empty() || member.Grade < 1 || member.Grade > 4) continue;
    const auto& [from, to] = kRankLabels[member.Grade - 1u];
    for (std::size_t k = from; k < to; ++k) {
      if (!SeatLabels[k]->Caption.empty()) continue;
      SeatLabels[k]->SetCaption(member.Name);
      SeatLabels[k]->SetHint(member.Title);
      break;
    }
  }
}

void Tqe_ViewOrgRankForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, false);
  PlaceMembers();
  if (!FeedingShown) return;
  const auto look = LineLook(kOrgHoverInk, 200, kOrgHoverBack, 15);
  DrawSmallText(546, Top + 124, "圣兽每单位喂养金额"_gbk, look);
  // A missing callback counts as -1. Negative values leave the number out, while the heading and
  // the unit are still drawn.
  const std::int64_t feeding = FeedingValue ? FeedingValue() : -1;
  if (feeding >= 0) {
    const std::string value = std::to_string(feeding);
    DrawSmallText(688 - 8 * static_cast<std::int32_t>(value.size()), Top + 140, value, look);
  }
  DrawSmallText(694, Top + 140, "两"_gbk, look);
}

void Tqe_ViewOrgRankForm::PaintAndHitTest(PaintHandler& handler) { PaintWindow(handler); }

// The answer is taken out before the form closes and runs afterwards, so it can open the next
// window. With release set, command 36 follows the answer.
void Tqe_ViewOrgRankForm::Finish(bool ok, std::string_view command, bool release) {
  OrgFormAnswer answer = std::move(answer_);
  answer_ = nullptr;
  CloseOrgForm<Tqe_ViewOrgRankForm>();
  if (answer) answer(ok, Bytes(command));
  if (release) OrgCommand36();
}

void Tqe_ViewOrgRankForm::ViewRules() {
  ReleaseOrgModal(*this);
  Finish(true, "ViewRule", false);
}

// Rank 1 gets the ChangeRank command as its answer. Other ranks get a note and a refusal, and the
// window closes in both cases.
void Tqe_ViewOrgRankForm::ChangeRank() {
  ReleaseOrgModal(*this);
  if (OwnRank == 1) return Finish(true, "ChangeRank", true);
  AddStageNote("第一位阶才能修改"_gbk);
  Finish(false, {}, true);
}

void Tqe_ViewOrgRankForm::CloseRanks() {
  ReleaseOrgModal(*this);
  Finish(false, {}, true);
}

// --- the rules ---

Tqe_OrgRuleForm::Tqe_OrgRuleForm() {
  SetBounds(65, 37, 692, 500);
  SetBorderWidth(kOrgBorder);
  Picture = LetteredPicture("org001");
  RanksButton = &NewChild<Tqe_ModalButton>();
  RanksButton->SetBounds(183, 426, 148, 28);
  RanksButton->Picture = LetteredPicture("org002");
  RanksButton->OnClick = [this] { ViewRanks(); };
  EditButton = &AddMenuPictureButton(*this, 353, 426, 148, 28, "");
  EditButton->Picture = LetteredPicture("org003");
  EditButton->OnClick = [this] { StartEditing(); };
  auto& close = NewChild<Tqe_CloseButton>();
  close.SetBounds(640, 28, 16, 16);
  close.Picture = MenuPicture("cls002");
  close.HidesOwner = false;
  close.OnClick = [this] { CloseRules(); };
  CloseButton = &close;
  PreviousButton = &AddMenuPictureButton(*this, 236, 390, 36, 20, "arr201");
  PreviousButton->OnClick = [this] { PreviousPage(); };
  NextButton = &AddMenuPictureButton(*this, 406, 390, 36, 20, "arr202");
  NextButton->OnClick = [this] { NextPage(); };
  AddPicture = MenuPicture("org015");
  ChangePicture = MenuPicture("org014");
  for (int i = 1; i <= 5; ++i) {
    Tqe_Button& button = AddMenuPictureButton(*this, 60, 117 + 50 * (i - 1), 48, 20, "org014");
    // The loop variable is captured by value, so each button keeps its own row from 1 to 5.
    // EditRule adds the page's first rule to it.
    button.OnClick = [this, i] { EditRule(i); };
    RuleButtons[static_cast<std::size_t>(i - 1)] = &button;
  }
  NameLabel = &AddOrgLabel(*this, 266, 40, kNameWidth, kOrgWhite);
  SetVisible(false);
}

// The editor was added to the menu handler as a window of its own, so it has to be taken out
// before Editor frees it.
Tqe_OrgRuleForm::~Tqe_OrgRuleForm() {
  if (Editor)
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(Editor.get());
}

void Tqe_OrgRuleForm::StoreRule(int n, std::string_view text) {
  if (n < 1 || n > kRules) return;
  const auto k = static_cast<std::size_t>(n - 1);
  if (text.size() < kSplitBytes) {
    Line1[k] = Bytes(text);
    Line2[k].clear();
    return;
  }
  // Walks in whole characters, taking a byte of 0x80 or more as the first of two, so the break
  // does not cut a character. "4." followed by two-byte characters breaks after 2 + 24 * 2 = 50
  // bytes, "10." after 3 + 23 * 2 = 49. The text has at least 50 bytes here, so the index stays
  // inside it.
  std::size_t j = 1;
  while (j < kSplitBytes) j += static_cast<std::uint8_t>(text[j - 1]) >= 0x80 ? 2 : 1;
  const std::size_t first = std::min(j - 1, text.size());
  Line1[k] = Bytes(text.substr(0, first));
  // What lies beyond the second line is dropped: a 120-byte rule keeps 99 or 100 bytes.
  Line2[k] = Bytes(text.substr(first, kSplitBytes));
}

std::vector<std::pair<std::uint8_t, Bytes>> Tqe_OrgRuleForm::ReadRules(std::string_view records) {
  BodyCursor in(records);
  std::vector<std::pair<std::uint8_t, Bytes>> rules;
  while (in.Remaining() > 0) {
    // The number is read in its own statement because the order in which call arguments are
    // evaluated is not fixed, and it must come off the cursor before the text.
    const std::uint8_t number = in.Byte();
    rules.emplace_back(number, Bytes(in.Bytes(in.Byte())));
  }
  return rules;
}

// Rules are stored with their number in front, so a text "abc" for rule 3 becomes "3.abc". Numbers
// outside 1 to kRules are skipped. OrgName must be set beforehand, as the title is placed and
// filled here.
void Tqe_OrgRuleForm::ShowRules(std::string_view records, OrgFormAnswer answer) {
  for (const auto& [number, text] : ReadRules(records))
    if (number >= 1 && number <= kRules) StoreRule(number, Bytes(std::to_string(number)) + "." + text);
  // Rules that were not sent get a bare "n.", so their line is not empty: paging can reach them,
  // and UpdateButtons offers to add a text.
  for (int n = 1; n <= kRules; ++n)
    if (Line1[static_cast<std::size_t>(n - 1)].empty()) StoreRule(n, std::to_string(n) + ".");
  First = 1;
  Last = 5;
  answer_ = std::move(answer);
  NameLabel->SetLeft(266 + CentringOffset(OrgName.size(), kNameWidth));
  NameLabel->SetCaption(OrgName);
  FocusOrgModal(*this, this);
  UpdateButtons();
}

// Joins both lines again, number included, since OnRuleEdited finds the rule by that number.
// Callers pass n from 1 to kRules; it is not checked here.
Bytes Tqe_OrgRuleForm::RuleText(int n) const {
  const auto k = static_cast<std::size_t>(n - 1);
  return TrimControlBytes(Line1[k]) + TrimControlBytes(Line2[k]);
}

// Writes all the rules, not just the edited ones, in the layout ReadRules takes: a number byte, a
// length byte and the words. "3.abc" becomes the bytes 3 and 3 followed by abc, and a rule without
// words has length 0.
Bytes Tqe_OrgRuleForm::RulesBody() const {
  Bytes body;
  for (int n = 1; n <= kRules; ++n) {
    const auto k = static_cast<std::size_t>(n - 1);
    // The words after "n." are trimmed themselves, so a space after the point is not sent.
    const std::size_t dot = Line1[k].find('.');
    const Bytes words = TrimControlBytes(dot == Bytes::npos ? Line1[k] : Line1[k].substr(dot + 1)) + TrimControlBytes(Line2[k]);
    // The length has to fit in one byte.
    const Bytes cut = words.substr(0, 255);
    body += static_cast<char>(n);
    body += static_cast<char>(cut.size());
    body += cut;
  }
  return body;
}

// Buttons stay hidden while the form is not Visible, which is why ShowRules calls this after
// taking the modal state. It has to run again after a change of page, text or editing state.
void Tqe_OrgRuleForm::UpdateButtons() {
  PreviousButton->SetVisible(Visible && First != 1);
  NextButton->SetVisible(Visible && Last != kRules);
  for (std::size_t i = 0; i < RuleButtons.size(); ++i) {
    const int n = First + static_cast<int>(i);
    RuleButtons[i]->SetVisible(Visible && (Editing || FirstRank) && n <= kRules);
    if (n > kRules) continue;
    const Bytes line = TrimControlBytes(Line1[static_cast<std::size_t>(n - 1)]);
    // A line that ends in a point, such as a bare "4.", gets the picture for adding; other lines
    // get the one for changing.
    RuleButtons[i]->Picture = !line.empty() && line.back() == '.' ? AddPicture : ChangePicture;
  }
}

void Tqe_OrgRuleForm::Finish(bool ok, std::string_view command) {
  ReleaseOrgModal(*this);
  OrgFormAnswer answer = std::move(answer_);
  answer_ = nullptr;
  CloseOrgForm<Tqe_OrgRuleForm>();
  if (answer) answer(ok, Bytes(command));
  OrgCommand36();
}

// Changed rules are sent before Finish, which gives up the form and its lines. If AllowAction
// refuses, they stay unsent and the view still changes.
void Tqe_OrgRuleForm::ViewRanks() {
  if (Changed && (!AllowAction || AllowAction()))
    if (Tqe_MsgSender* sender = OrgSender()) sender->SendOrgRules(RulesBody());
  Finish(true, "ViewRank");
}

void Tqe_OrgRuleForm::CloseRules() {
  if (Changed)
    if (Tqe_MsgSender* sender = OrgSender()) sender->SendOrgRules(RulesBody());
  Finish(false, {});
}

// Rank 1 stays in the form with editing switched on. For the others the form closes and its answer
// function is dropped without being called, so the opener hears nothing.
void Tqe_OrgRuleForm::StartEditing() {
  if (FirstRank) {
    Editing = true;
    UpdateButtons();
    return;
  }
  AddStageNote("第一位阶才能修改"_gbk);
  ReleaseOrgModal(*this);
  answer_ = nullptr;
  CloseOrgForm<Tqe_OrgRuleForm>();
  OrgCommand36();
}

// First and Last move together through the pages 1 to 5, 6 to 10 and 11 to 15. On the first page
// nothing changes.
void Tqe_OrgRuleForm::PreviousPage() {
  if (First == 6) First = 1, Last = 5;
  else if (First == 11) First = 6, Last = 10;
  UpdateButtons();
}

// A page opens when its first rule has a line: Line1[5] is rule 6 and Line1[10] is rule 11. The
// else keeps one press from moving on two pages.
void Tqe_OrgRuleForm::NextPage() {
  if (Last == 5 && !Line1[5].empty()) First = 6, Last = 10;
  else if ((Last == 10 && !Line1[10].empty()) || Last == 15) First = 11, Last = 15;
  UpdateButtons();
}

// The button number is relative to the page: button 2 on the page that starts at 6 edits rule 7.
void Tqe_OrgRuleForm::EditRule(int button) {
  const int n = First + button - 1;
  if (button < 1 || button > 5 || n > kRules) return;
  ReleaseOrgModal(*this);
  // The editor is built on first use and kept for later edits until this form is destroyed.
  if (!Editor) {
    Editor = std::make_unique<Tqe_EditOrgRule>(0);
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(Editor.get());
  }
  // The callback looks the form up again and does not capture it, so an answer that arrives after
  // the form has closed is ignored.
  Editor->Edit(RuleText(n), [](bool ok, const Bytes& text) {
    if (Tqe_OrgRuleForm* rules = OrgForm<Tqe_OrgRuleForm>()) rules->OnRuleEdited(ok, text);
  });
}

void Tqe_OrgRuleForm::OnRuleEdited(bool ok, std::string_view text) {
  // Takes back the modal state that EditRule released, and does so before the checks, so that a
  // cancelled edit returns to this form too.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(true, this);
  if (!ok) return;
  const std::size_t dot = text.find('.');
  if (dot == std::string_view::npos) return;
  // The rule is chosen by the number in the text and not by the button pressed: "7.abc" replaces
  // rule 7. Text that is no number gives 0 and fails the range check, and an unchanged text does
  // not set Changed.
  const int n = StrToIntOrZero(text.substr(0, dot));
  if (n < 1 || n > kRules || Bytes(text) == RuleText(n)) return;
  Changed = true;
  StoreRule(n, text);
  UpdateButtons();
}

void Tqe_OrgRuleForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, false);
  for (int n = First; n <= Last && n <= kRules; ++n) {
    const auto k = static_cast<std::size_t>(n - 1);
    const std::int32_t y = 165 + 50 * (n - First);
    OrgText(200, y, Line1[k], kOrgInk, 600, 110);
    // The indent matches the width of the number in the first line: two spaces for "9." and three
    // for "10.".
    OrgText(200, y + 25, Bytes(n >= 10 ? "   " : "  ") + Line2[k], kOrgInk, 600, 110);
  }
}

void Tqe_OrgRuleForm::PaintAndHitTest(PaintHandler& handler) { PaintWindow(handler); }

// --- the members on line ---

Tqe_OrgManOnLine::Tqe_OrgManOnLine() {
  SetBounds(230, 65, 469, 370);
  Picture = LetteredPicture("org031", "add025s");
  PreviousButton = &AddMenuPictureButton(*this, 200, 300, 36, 20, "org032");
  PreviousButton->OnClick = [this] { PreviousPage(); };
  NextButton = &AddMenuPictureButton(*this, 240, 300, 36, 20, "org033");
  NextButton->OnClick = [this] { NextPage(); };
  auto& close = NewChild<Tqe_CloseButton>();
  close.SetBounds(425, 28, 16, 16);
  close.Picture = MenuPicture("cls002");
  close.HidesOwner = false;
  close.OnClick = [this] { CloseMembers(); };
  CloseButton = &close;
  SetVisible(false);
}

std::vector<std::array<Bytes, 3>> Tqe_OrgManOnLine::ReadMembers(std::string_view records) {
  BodyCursor in(records);
  std::vector<std::array<Bytes, 3>> rows;
  while (in.Remaining() > 0) {
    // Name, rank and title are read in separate statements to keep their order in the data. The
    // rank is kept as text, ready for drawing.
    Bytes name(in.Bytes(in.Byte()));
    const std::uint8_t rank = in.Byte();
    Bytes title(in.Bytes(in.Byte()));
    rows.push_back({std::move(name), Bytes(std::to_string(rank)), std::move(title)});
  }
  return rows;
}

void Tqe_OrgManOnLine::ShowMembers(std::string_view records) {
  Rows = ReadMembers(records);
  const auto count = static_cast<std::int32_t>(Rows.size());
  First = 0;
  // Last is inclusive. With kPageRows + 1 members it is kPageRows - 1 and Pages is 2; with no
  // members it is -1 and Pages is 0, so nothing is drawn and both page buttons stay hidden.
  Last = count >= kPageRows ? kPageRows - 1 : count - 1;
  Pages = count / kPageRows + (count % kPageRows != 0 ? 1 : 0);
  Page = 0;
  FocusOrgModal(*this, this);
  PreviousButton->SetVisible(false);
  NextButton->SetVisible(count > kPageRows);
}

void Tqe_OrgManOnLine::PreviousPage() {
  if (Page <= 0) return;
  --Page;
  First = kPageRows * Page;
  NextButton->SetVisible(true);
  PreviousButton->SetVisible(Page != 0);
  const auto count = static_cast<std::int32_t>(Rows.size());
  // A full page ends kPageRows - 1 rows after First, a shorter one at the last member.
  Last = count - First >= kPageRows ? First + kPageRows - 1 : count - 1;
}

void Tqe_OrgManOnLine::NextPage() {
  if (Page + 1 >= Pages) return;
  ++Page;
  PreviousButton->SetVisible(true);
  NextButton->SetVisible(Page + 1 != Pages);
  First = kPageRows * Page;
  const auto count = static_cast<std::int32_t>(Rows.size());
  Last = count - First >= kPageRows ? First + kPageRows - 1 : count - 1;
}

int Tqe_OrgManOnLine::RowAt(std::int32_t x, std::int32_t y) const {
  int hit = -1;
  for (std::int32_t i = First, j = 1; i <= Last && i < static_cast<std::int32_t>(Rows.size()); ++i, ++j) {
    const std::int32_t top = Top + 85 + 20 * j;
    if (x >= Left + 60 && x < Left + 400 && y >= top && y < top + 16) hit = i;
  }
  return hit;
}

void Tqe_OrgManOnLine::Paint() {
  DrawMenuPicture(Picture, Left, Top, false);
  OrgText(Left + 125, Top + 85, "姓名"_gbk, kOrgHeaderInk, 114);
  OrgText(Left + 220, Top + 85, "位阶"_gbk, kOrgHeaderInk, 32);
  OrgText(Left + 315, Top + 85, "封号"_gbk, kOrgHeaderInk, 80);
  for (std::int32_t i = First, j = 1; i <= Last && i < static_cast<std::int32_t>(Rows.size()); ++i, ++j) {
    const auto& row = Rows[static_cast<std::size_t>(i)];
    const std::int32_t y = Top + 85 + 20 * j;
    OrgText(Left + 60, y, row[0], kOrgWhite, 144);
    OrgText(Left + 236, y, row[1], kOrgWhite, 16);
    OrgText(Left + 270, y, row[2], kOrgWhite, 80);
  }
}

void Tqe_OrgManOnLine::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const int row = RowAt(handler.PaintMouseX(), handler.PaintMouseY());
  // The hovered row is drawn a second time over the normal one, in the hover colours and at the
  // line worked out back from its index.
  if (row >= 0) {
    const auto& r = Rows[static_cast<std::size_t>(row)];
    const std::int32_t y = Top + 85 + 20 * (row - First + 1);
    OrgText(Left + 60, y, r[0], kOrgHoverInk, 144, 20, kOrgHoverBack);
    OrgText(Left + 236, y, r[1], kOrgHoverInk, 16, 20, kOrgHoverBack);
    OrgText(Left + 270, y, r[2], kOrgHoverInk, 80, 20, kOrgHoverBack);
  }
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// The callback gets the member's name and decides whether the list closes: false leaves it open.
// The name belongs to Rows, which CloseMembers clears, so closing comes after the call.
void Tqe_OrgManOnLine::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const int row = RowAt(x, y);
  if (row < 0 || !OnMemberPicked || !OnMemberPicked(Rows[static_cast<std::size_t>(row)][0])) return;
  CloseMembers();
}

void Tqe_OrgManOnLine::CloseMembers() {
  Rows.clear();
  ReleaseOrgModal(*this);
  CloseOrgForm<Tqe_OrgManOnLine>();
}

// --- the instances ---

template <class Form>
Form* OrgForm() {
  return OrgFormInstance<Form>().get();
}

// A form that is already open is reused with its state, so the caller should follow with the
// form's Show method to load new records.
template <class Form>
Form& OpenOrgForm() {
  std::unique_ptr<Form>& instance = OrgFormInstance<Form>();
  if (!instance) instance = std::make_unique<Form>();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(instance.get());
  return *instance;
}

// Forms call this from their own button handlers. The object is therefore handed to the menu
// handler's queue and not freed here, though without a handler it is freed on return. Moving it
// out of the slot first makes OrgForm return null at once.
template <class Form>
void CloseOrgForm() {
  std::unique_ptr<Form> instance = std::move(OrgFormInstance<Form>());
  if (!instance) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, instance.get());
    handler->RemoveWindow(instance.get());
    handler->QueueFree(std::move(instance));
  }
}

// Frees the form on the spot, without the queue, and does not call its answer function, so it must
// not be reached from one of the form's own handlers.
template <class Form>
void DestroyOrgForm() {
  std::unique_ptr<Form>& instance = OrgFormInstance<Form>();
  if (!instance) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, instance.get());
    handler->RemoveWindow(instance.get());
  }
  instance.reset();
}

// The template bodies are in a source file, so callers elsewhere can link just to the types
// instantiated here. A new form needs a line in this list and one in DestroyOrgForms.
#define XV_ORG_FORM(Form)                \
  template Form* OrgForm<Form>();        \
  template Form& OpenOrgForm<Form>();    \
  template void CloseOrgForm<Form>();
XV_ORG_FORM(Tqe_AskJoinOrgForm)
XV_ORG_FORM(Tqe_ViewOrgRankForm)
XV_ORG_FORM(Tqe_OrgRuleForm)
XV_ORG_FORM(Tqe_OrgManOnLine)
#undef XV_ORG_FORM

void DestroyOrgForms() {
  DestroyOrgForm<Tqe_AskJoinOrgForm>();
  DestroyOrgForm<Tqe_ViewOrgRankForm>();
  DestroyOrgForm<Tqe_OrgRuleForm>();
  DestroyOrgForm<Tqe_OrgManOnLine>();
}

}  // namespace xv
