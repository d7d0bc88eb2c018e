/*
 * One window class shows a quiz question, a set of prizes, the inner core in a small or large
 * layout, or a plain text panel, chosen by the mode given to Create. Create retires the window
 * already open, so at most one is current; the Open functions then fill it and ShowQuestion gives
 * it the focus. The core's buttons check the shared InnerCore record and the role, then queue
 * requests. HandleBeadMessage writes the server's answers into that record and RefillCore rebuilds
 * the lines of a visible core window from it. The code exchange's counters and entry window are
 * kept here too, apart from the first window but retired in the same way.
 */
#include "features/economy/orb_normal_form.h"

#include <algorithm>
#include <optional>
#include <string>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/text_tables_life.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "screens/small_buttons.h"
#include "ui/game_clock.h"
#include "ui/markup_text.h"
#include "ui/orb_widgets.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kQuestionMark = "Q:"_gbk;
constexpr std::string_view kCountdownWord = "倒数"_gbk;
constexpr std::string_view kNumberBefore = "第"_gbk, kNumberAfter = "题"_gbk;
constexpr std::string_view kDoubledMark = "(奖励加倍)"_gbk;
constexpr std::string_view kFame = "名声"_gbk, kJianghu = "江湖历练"_gbk;
constexpr std::string_view kGatheredRefusal = "卸劲状态下才可强化"_gbk;
constexpr std::string_view kTopRefusal = "已达最大上限"_gbk;
constexpr std::string_view kSettlingAsk = "是否要用定性珠强化"_gbk, kBodhiAsk = "是否要用菩提珠精化"_gbk;
constexpr std::string_view kNoSettling = "无足够定性珠"_gbk, kNoBodhi = "无足够菩提珠"_gbk;

constexpr std::int32_t kQuizSeconds = 5;
constexpr std::uint32_t kSecondMs = 1000;
// The element is added to this: elements 1 to 5 show items 37309 to 37313.
constexpr std::uint16_t kCoreItemBase = 37308;

// The prize groups of the title NPCs.
constexpr std::array<std::array<std::uint16_t, 8>, 3> kPrizeGroups{{
    {34727, 34667, 34847, 34487, 34461, 34547, 34607, 34787},
    {34744, 34684, 34864, 34504, 34462, 34564, 34624, 34804},
    {34766, 34706, 34886, 34526, 34463, 34586, 34646, 34826},
}};
// Positions inside the window; cell i shows column i of the chosen prize group.
constexpr std::array<std::array<std::int32_t, 2>, 8> kPrizeCells{
    {{322, 129}, {371, 132}, {379, 220}, {325, 249}, {327, 188}, {399, 177}, {398, 260}, {392, 300}}};

// The strengthening level's attack bonus and percentage, levels 0..12.
constexpr std::array<std::string_view, 13> kStrengthBonus{"0", "10", "20", "30", "40", "50", "70",
                                                          "90", "110", "130", "170", "210", "250"};
// Shares its index with kStrengthBonus, and that index is limited by the bonus table's length, so
// both must keep the same number of entries.
constexpr std::array<std::string_view, 13> kStrengthPercent{"", "", "", "", "", "(+6%)", "(+6%)",
                                                            "(+6%)", "(+6%)", "(+12%)", "(+12%)", "(+12%)", "(+18%)"};

constexpr std::uint16_t kQuizInk = 0x0841, kCountdownInk = 0xF800, kNumberInk = 0x001F, kDoubledInk = 0xFC00;
constexpr std::uint16_t kCoreInk = 0xFFFF, kCoreMarkInk = 0xFFE0, kPanelInk = 0xFFE0;

std::unique_ptr<TOrb_NormalForm>& NormalFormUnit() {
  static std::unique_ptr<TOrb_NormalForm> window;
  return window;
}

void CoreNote(std::string_view text) { AddStageNote(text, 0); }

constexpr std::size_t kBeadMarks = 7;
constexpr std::uint8_t kConvertedAnswer = 2, kHighestStrengthening = 242;

// The optional value follows the sub number with its low byte first: sub 3 with 300 (0x012C) goes
// out as 31 AF 03 2C 01. Without a stage the request is dropped.
void QueueCoreRequest(std::uint8_t sub, std::optional<std::uint16_t> value) {
  Tqe_StageCtrl* ctrl = StageCtrl();
  if (ctrl == nullptr) return;
  std::string m{'\x31', '\xAF', static_cast<char>(sub)};
  if (value) {
    m += static_cast<char>(*value & 0xFF);
    m += static_cast<char>(*value >> 8);
  }
  ctrl->Commute().QueueMessage(m);
}

// The reward pieces of question numbers 1..30; empty for any other.
std::string_view RewardPiece(std::int32_t n) {
  if (n >= 1 && n <= 10) return "20";
  if (n >= 11 && n <= 20) return "40";
  if (n >= 21 && n <= 25) return "60";
  switch (n) {
    case 26: return "100";
    case 27: return "120";
    case 28: return "140";
    case 29: return "160";
    case 30: return "200";
    default: return {};
  }
}

// Counts bytes, not characters. A Chinese character takes two bytes in GBK, so the 8 pixels per
// byte used for widths here give it 16.
std::int32_t TextLength(const Bytes& text) { return static_cast<std::int32_t>(text.size()); }

// Out of the window manager now, freed after the frame (the closing click runs inside the window).
void Retire(std::unique_ptr<Tqe_Form> window) {
  if (!window) return;
  Tqe_MenuHandler* handler = MenuHandler();
  // Without a handler there is no queue to wait in, and the window is destroyed when this returns.
  if (handler == nullptr) return;
  // The modal state is ended only if this window holds it, so another modal window keeps its own.
  if (handler->ModalWindow == window.get()) handler->SetModal(false, window.get());
  // Pending show and hide requests go too, since they would otherwise still refer to the window
  // after it is freed.
  handler->UnqueueShow(window.get());
  handler->UnqueueHide(window.get());
  handler->RemoveWindow(window.get());
  window->SetVisible(false);
  handler->QueueFree(std::move(window));
}

}  // namespace

// Bytes 8 to 11 hold the value with the lowest byte first, as part 4 of HandleBeadMessage writes
// it. The bytes are widened to unsigned before the shift, so a high top byte does not run into the
// sign of an int.
std::int32_t InnerCoreRecord::Stored() const {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(Bytes[8]) | static_cast<std::uint32_t>(Bytes[9]) << 8 |
                                   static_cast<std::uint32_t>(Bytes[10]) << 16 | static_cast<std::uint32_t>(Bytes[11]) << 24);
}

// Outlives the windows, so answers that arrive while none is open are still kept for the next one.
InnerCoreRecord& InnerCore() {
  static InnerCoreRecord record;
  return record;
}

TOrb_NormalForm::TOrb_NormalForm(std::uint8_t mode) : WindowMode(mode) {
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->SetBounds(0, 0, 16, 16);
  CloseButton->OnClick = [] { CloseInstance(); };
  switch (mode) {
    case kQuiz:
      SetBounds(160, 20, 480, 133);
      Picture = MenuPicture("add009");
      // A question has no close button; the countdown closes it.
      CloseButton->SetVisible(false);
      break;
    case kPrizes:
      SetBounds(150, 30, 523, 458);
      Picture = MenuPicture("frm004");
      CloseButton->SetBounds(432, 70, 16, 16);
      for (std::size_t j = 0; j < TabPictures.size(); ++j) TabPictures[j] = MenuPicture("tab00" + std::to_string(j + 1));
      for (std::size_t i = 0; i < Cells.size(); ++i) {
        Cells[i] = &NewChild<TOrb_ItemImage>();
        Cells[i]->SetBounds(kPrizeCells[i][0], kPrizeCells[i][1], 36, 36);
      }
      break;
    case kCoreSmall:
      SetBounds(199, 190, 401, 260);
      Picture = MenuPicture("Back001");
      CloseButton->SetBounds(379, 6, 16, 16);
      // Buttons 1 to 4 stand 97 pixels apart, at x 16, 113, 210 and 307. Their numbers are the ids
      // that CoreButtonClick switches on.
      for (std::int32_t n = 1; n <= 4; ++n) AddCoreButton(n, 16 + 97 * (n - 1), 205, "Btn20" + std::to_string(n));
      Cells[0] = &NewChild<TOrb_ItemImage>();
      Cells[0]->SetBounds(59, 99, 36, 36);
      break;
    case kCoreLarge: {
      SetBounds(149, 150, 450, 300);
      Picture = MenuPicture("Back002");
      CloseButton->SetBounds(427, 6, 16, 16);
      StarPicture = MenuPicture("Suit002");
      // Listed by button id, not by screen order: button 4 sits below button 3 in the right
      // column, and 5 and 6 fill the lower row from the left.
      static constexpr std::array<std::array<std::int32_t, 2>, 6> kPlaces{{{50, 210}, {186, 210}, {323, 210}, {323, 250}, {50, 250}, {186, 250}}};
      static constexpr std::array<std::string_view, 6> kPictures{"Btn201", "Btn202", "Btn203", "Btn204", "Btn209", "Btn210"};
      for (std::int32_t n = 1; n <= 6; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        AddCoreButton(n, kPlaces[i][0], kPlaces[i][1], kPictures[i]);
      }
      Cells[0] = &NewChild<TOrb_ItemImage>();
      Cells[0]->SetBounds(59, 99, 36, 36);
      break;
    }
    // The text panel gets its bounds and picture from OpenTextPanel.
    default:
      break;
  }
}

// Ids count from 1 and also choose the hint, so a new button needs an entry in InnerCoreMenu at id
// - 1.
void TOrb_NormalForm::AddCoreButton(std::int32_t id, std::int32_t x, std::int32_t y, std::string_view picture) {
  TOds_CartButton& button = NewChild<TOds_CartButton>();
  button.SetBounds(x, y, 77, 29);
  button.Picture = MenuPicture(picture);
  button.Id = id;
  button.SetShowHint(true);
  button.SetHint(InnerCoreMenu[static_cast<std::size_t>(id - 1)]);
  button.OnClickId = [this](std::int32_t n) { CoreButtonClick(n); };
  Buttons.push_back(&button);
}

// The reference holds only until the next Create or CloseInstance, as both retire the window.
TOrb_NormalForm& TOrb_NormalForm::Create(std::uint8_t mode) {
  CloseInstance();
  NormalFormUnit() = std::make_unique<TOrb_NormalForm>(mode);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(NormalFormUnit().get());
  return *NormalFormUnit();
}

// Releasing the holder first makes OrbNormalForm return null at once, even while the old window
// waits to be freed.
void TOrb_NormalForm::CloseInstance() { Retire(std::unique_ptr<Tqe_Form>(NormalFormUnit().release())); }

TOrb_NormalForm* OrbNormalForm() { return NormalFormUnit().get(); }

// Note that y comes before x in the parameters. The line count is estimated from the byte length:
// 50 bytes in font 2 at width 456 make 600 / 456 + 1 = 2 lines, and the spacing is 36 - 24 = 12. A
// width of 0 counts as one line.
void TOrb_NormalForm::SetTextRecord(OrbTextRecord& record, std::string_view text, std::uint8_t font, std::int32_t colour,
                                    std::int32_t lineHeight, std::int32_t wrapWidth, std::int32_t y, std::int32_t x) {
  record.Text = Bytes(text);
  record.X = x;
  record.Y = y;
  record.WrapWidth = wrapWidth;
  record.LineHeight = lineHeight;
  record.Colour = colour;
  record.Font = font;
  const std::int32_t glyph = font == 2 ? 12 : 8;
  const std::int32_t lines = wrapWidth > 0 ? TextLength(record.Text) * glyph / wrapWidth + 1 : 1;
  record.Lines = static_cast<std::uint8_t>(std::clamp(lines, 0, 255));
  // One to three lines are spread over three line places; longer texts run on without a gap.
  record.Spacing = lines <= 3 ? glyph * 3 - glyph * lines : 0;
}

// The position is stored before SetTextFont runs, because the wrap width is worked out from X.
void TOrb_NormalForm::SetText(std::string_view text, std::int32_t colour, std::uint8_t font, std::int32_t y, std::int32_t x) {
  MainText.Text = Bytes(text);
  MainText.Colour = colour;
  MainText.Y = y;
  MainText.X = x;
  SetTextFont(font);
}

void TOrb_NormalForm::SetTextFont(std::uint8_t font) {
  MainText.Font = font;
  std::int32_t w = 0, h = MainText.LineHeight;
  FontCellSize(font, w, h);
  MainText.LineHeight = h;
  // Text wraps at the close button's left edge, so that button must be in place beforehand. For
  // the text panel this is 292 - 10 = 282.
  MainText.WrapWidth = CloseButton->Left - MainText.X;
}

// The text is used by the quiz alone. The quiz takes the focus without becoming modal, so the rest
// of the screen stays usable; the other modes are made modal.
void TOrb_NormalForm::ShowQuestion(std::string_view text) {
  Tqe_MenuHandler* handler = MenuHandler();
  if (WindowMode == kQuiz) {
    SetTextRecord(MainText, Bytes(kQuestionMark) + Bytes(text), 2, kQuizInk, 30, 456, 32, 12);
    SetTextRecord(Countdown, {}, 2, kCountdownInk, 16, 64, 66, 400);
    SetCountdown(kQuizSeconds);
    if (handler != nullptr) handler->SetFocusControl(this);
    CloseButton->SetVisible(false);
    return;
  }
  if (handler != nullptr) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

// Negative values count as 0, at which the next paint closes the window. The start time is taken
// anew on each call, so every step is measured from the one before it.
void TOrb_NormalForm::SetCountdown(std::int32_t n) {
  CountdownSeconds = std::max(n, 0);
  CountdownStart = FrameClock;
  Countdown.Text = Bytes(kCountdownWord) + std::to_string(CountdownSeconds);
  CountdownRunning = 1;
}

// Doubled is set here and not cleared, which works because OpenQuizQuestion makes a new window for
// each question.
void TOrb_NormalForm::SetQuestionNumber(std::int32_t n, bool doubled) {
  SetTextRecord(Title, Bytes(kNumberBefore) + std::to_string(n) + Bytes(kNumberAfter), 0, kNumberInk, 20, 128, -2, 15);
  if (doubled) {
    Doubled = 1;
    // Starts two pixels after the title, which begins at 15: "第5题" has 5 bytes, so the mark stands
    // at 8 * 5 + 17 = 57.
    SetTextRecord(DoubledMark, kDoubledMark, 0, kDoubledInk, 24, 128, -2, 8 * TextLength(Title.Text) + 17);
  }
  const std::string_view piece = RewardPiece(n);
  Bytes reward;
  if (!piece.empty()) reward = Bytes(kFame) + ":" + Bytes(piece) + " " + Bytes(kJianghu) + ":" + Bytes(piece);
  // Aligned right to x 470. Question 5 gives "名声:20 江湖历练:20", 19 bytes or 152 pixels, so it starts
  // at 318. A number outside 1..30 leaves the text empty and nothing is drawn.
  SetTextRecord(Reward, reward, 0, kNumberInk, 20, 256, -2, 470 - 8 * TextLength(reward));
  RewardShown = 1;
}

// A group outside 1..3 is ignored, which includes the 0 that PrizeGroupOfNpc returns for no group.
void TOrb_NormalForm::ShowItemSet(int group) {
  if (group < 1 || group > 3) return;
  for (std::size_t i = 0; i < Cells.size(); ++i) {
    if (Cells[i] == nullptr) continue;
    const std::uint16_t id = kPrizeGroups[static_cast<std::size_t>(group - 1)][i];
    Cells[i]->SetItem(id, ItemRecord(id).fullValue, 0, 0, TOrb_ItemImage::kNoPrice);
  }
}

// Builds the core's lines from the record, four for the small window and six for the large one.
// The level is split at 100: 250 shows 2 before the effect word and 50% after it. An element above
// 5 gets an empty name.
void TOrb_NormalForm::FillCoreLines(int count, std::int32_t top, std::int32_t step) {
  const InnerCoreRecord& core = InnerCore();
  const std::uint8_t element = core.Element();
  const std::uint16_t level = core.Level();
  std::vector<Bytes> texts{
      Bytes(InnerCoreLabels[0]) + Bytes(element <= 5 ? ElementNames[element] : std::string_view{}),
      Bytes(InnerCoreLabels[1]) + std::to_string(level / 100) + Bytes(InnerCoreEffectWords[0]) + std::to_string(level % 100) + "%",
      Bytes(InnerCoreLabels[2]) + Bytes(InnerCoreEffectWords[1]) + std::to_string(core.Effect()) + "%",
      Bytes(InnerCoreLabels[3]) + std::to_string(core.Stored()),
  };
  if (count == 6) {
    // A level beyond the tables shows their last entry instead of reading past the end.
    const std::size_t s = std::min<std::size_t>(core.Strengthening(), kStrengthBonus.size() - 1);
    texts.insert(texts.begin() + 3, Bytes(InnerCoreEffectWords[3]) + Bytes(kStrengthBonus[s]));
    texts.push_back(Bytes(kStrengthPercent[s]));
  }
  CoreLines.assign(texts.size(), {});
  // Left and Top are added here, so these lines hold screen positions, unlike the other text
  // records. If the window is moved, they have to be filled again.
  for (std::size_t i = 0; i < texts.size(); ++i)
    SetTextRecord(CoreLines[i], texts[i], 0, kCoreInk, 18, 8 * TextLength(texts[i]), Top + top + step * static_cast<std::int32_t>(i),
                  Left + 164);
  // Elements 1..5 show their pill; no element (or an unknown one) leaves the cell empty rather
  // than showing the pill of an element the core no longer has.
  if (Cells[0] != nullptr)
    Cells[0]->SetItem(element >= 1 && element <= 5 ? static_cast<std::uint16_t>(kCoreItemBase + element) : 0, 0, 0, 0, 4);
}

void TOrb_NormalForm::FillCoreSmall() {
  FillCoreLines(4, 55, 30);
  SmallCoreShown = 1;
}

// Must run after the six lines exist, since it moves two of them by index.
void TOrb_NormalForm::FillCoreLarge() {
  FillCoreLines(6, 43, 27);
  CoreLines[3].X = Left + 236;
  CoreLines[3].Colour = kCoreMarkInk;
  CoreLines[5].X = Left + 164 + 8 * TextLength(CoreLines[2].Text);
  CoreLines[5].Y = Top + 97;
  CoreLines[5].Colour = kCoreMarkInk;
  LargeCoreShown = 1;
}

// Checks the record and the role before asking anything, so a refusal shows as a note without a
// prompt. What the player enters or confirms comes back later through OnTrainPoints, OnStorePoints
// or OnBeadConfirm.
void TOrb_NormalForm::CoreButtonClick(std::int32_t button) {
  if (WindowMode != kCoreSmall && WindowMode != kCoreLarge) return;
  const InnerCoreRecord& core = InnerCore();
  const Tqe_Role* role = Role();
  switch (button) {
    case 1:
      // Training spends the knowledge points its prompt and refusal name (学识点数, the sheet's
      // value); storing below spends the study points (学点, attribute 40).
      if (core.Level() >= kHighestCoreLevel) return CoreNote(InnerCoreErrors[0]);
      if (role == nullptr || role->Sheet.KnowledgePoints <= 0) return CoreNote(InnerCoreErrors[1]);
      if (Tqe_TextInputForm* prompt = TextInputForm())
        prompt->AskNumber(InnerCorePrompts[0], 0, [](bool ok, std::int32_t n) {
          // The window is looked up again, because it may have been closed or replaced while the
          // prompt was open. A captured pointer could be dead by then.
          if (TOrb_NormalForm* window = OrbNormalForm()) window->OnTrainPoints(ok, n);
        });
      return;
    case 2:
      if (core.Stored() >= kFullCore) return CoreNote(InnerCoreErrors[2]);
      if (role == nullptr || role->LearningPoints == 0) return CoreNote(InnerCoreErrors[3]);
      if (Tqe_TextInputForm* prompt = TextInputForm())
        prompt->AskNumber(InnerCorePrompts[1], 0, [](bool ok, std::int32_t n) {
          if (TOrb_NormalForm* window = OrbNormalForm()) window->OnStorePoints(ok, n);
        });
      return;
    case 3:
      // Buttons 3 and 4 are opposites: request 5 is sent only from state 0 and request 6 only from
      // state 1. The window closes even when nothing is sent.
      if (core.Gathered() == 0) QueueCoreRequest(5, std::nullopt);
      return CloseInstance();
    case 4:
      if (core.Gathered() == 1) QueueCoreRequest(6, std::nullopt);
      return CloseInstance();
    case 5:
    case 6: {
      if (core.Gathered() != 0) return CoreNote(kGatheredRefusal);
      if (core.Strengthening() >= kTopStrengthening) return CoreNote(kTopRefusal);
      const bool settling = button == 5;
      if (role == nullptr || role->CountItem(settling ? kSettlingBead : kBodhiBead) < 1)
        return CoreNote(settling ? kNoSettling : kNoBodhi);
      // The button number travels as the dialog's tag, so a single callback serves both beads.
      if (Tqe_OKCancelForm* dialog = OKCancelForm())
        dialog->AskWithTag(settling ? kSettlingAsk : kBodhiAsk, button, [](bool ok, std::int32_t tag) {
          if (TOrb_NormalForm* window = OrbNormalForm()) window->OnBeadConfirm(ok, tag);
        });
      return;
    }
    default:
      return;
  }
}

// Points are checked again since they may have changed while the prompt was open. The amount is
// cut to what the level can still take: with 30 levels left, an entry of 50 sends 30. Zero is sent
// too; a negative amount is not.
void TOrb_NormalForm::OnTrainPoints(bool ok, std::int32_t points) {
  const Tqe_Role* role = Role();
  if (!ok || role == nullptr) return;
  if (role->Sheet.KnowledgePoints < points) return CoreNote(InnerCoreErrors[1]);
  const std::int32_t a = std::min(points, kHighestCoreLevel - InnerCore().Level());
  if (a >= 0) QueueCoreRequest(3, static_cast<std::uint16_t>(a));
}

// Follows OnTrainPoints, with the learning points as the supply and the room left up to kFullCore
// as the limit.
void TOrb_NormalForm::OnStorePoints(bool ok, std::int32_t points) {
  const Tqe_Role* role = Role();
  if (!ok || role == nullptr) return;
  if (role->LearningPoints < points) return CoreNote(InnerCoreErrors[3]);
  const std::int32_t a = std::min(points, kFullCore - InnerCore().Stored());
  if (a >= 0) QueueCoreRequest(4, static_cast<std::uint16_t>(a));
}

// Both beads use request 8; the item id sent with it tells the server which one to use.
void TOrb_NormalForm::OnBeadConfirm(bool ok, std::int32_t tag) {
  if (!ok || (tag != 5 && tag != 6)) return;
  QueueCoreRequest(8, tag == 5 ? kSettlingBead : kBodhiBead);
}

// Record positions are relative to the window. Spacing widens the line height for font 0 but the
// wrap width for the other fonts.
void TOrb_NormalForm::DrawTextRecord(const OrbTextRecord& record) const {
  if (record.Text.empty()) return;
  TextLook look;
  look.font = static_cast<std::uint16_t>(record.Colour);
  look.transparent = true;
  if (record.Font == 0) {
    look.lineHeight = record.LineHeight + record.Spacing;
    look.width = record.WrapWidth;
    DrawSmallText(Left + record.X, Top + record.Y, record.Text, look);
  } else {
    look.lineHeight = record.LineHeight;
    look.width = record.WrapWidth + record.Spacing;
    DrawLargeText(Left + record.X, Top + record.Y, record.Text, look);
  }
}

// Adds neither Left nor Top, as FillCoreLines has already put both into the positions.
void TOrb_NormalForm::DrawCoreLines() const {
  for (const OrbTextRecord& line : CoreLines) {
    TextLook look;
    look.font = static_cast<std::uint16_t>(line.Colour);
    look.lineHeight = line.LineHeight;
    look.width = line.WrapWidth;
    DrawSmallText(line.X, line.Y, line.Text, look);
  }
}

void TOrb_NormalForm::Paint() {
  Tqe_Form::Paint();
  if (Picture >= 0) {
    if (WindowMode == kQuiz) {
      // The quiz background is wider than its picture and is laid from three overlapping pieces.
      // At width 480 they cover 0 to 194, 174 to 348 and 300 to 480.
      DrawMenuPictureClipped(Picture, {0, 0, 194, 139}, Left, Top, true);
      DrawMenuPictureClipped(Picture, {20, 0, 194, 139}, Left + 174, Top, true);
      DrawMenuPictureClipped(Picture, {14, 0, 194, 139}, Left + Width - 180, Top, true);
    } else {
      DrawMenuPictureClipped(Picture, {0, 0, Width, Height}, Left, Top, true);
    }
  }
  if (WindowMode == kPrizes)
    for (std::size_t j = 0; j < TabPictures.size(); ++j)
      if (TabPictures[j] >= 0)
        DrawMenuPictureClipped(TabPictures[j], {0, 0, 56, 20}, Left + 78 + 50 * static_cast<std::int32_t>(j), Top + 139, true);
  if (WindowMode == kCoreLarge && LargeCoreShown != 0 && StarPicture >= 0)
    for (std::int32_t i = 1; i <= kTopStrengthening; ++i) {
      // At strengthening 3 the first three stars take the lit right half of the picture and the
      // others the left half.
      const bool lit = i <= InnerCore().Strengthening();
      DrawMenuPictureClipped(StarPicture, lit ? PixelRect{19, 0, 38, 20} : PixelRect{0, 0, 19, 20}, Left + 39 + 32 * (i - 1),
                             Top + 185, true);
    }
  DrawTextRecord(Title);
  DrawTextRecord(MainText);
  DrawTextRecord(Countdown);
  if (Doubled != 0) DrawTextRecord(DoubledMark);
  if (RewardShown != 0) DrawTextRecord(Reward);
  if (SmallCoreShown != 0 || LargeCoreShown != 0) DrawCoreLines();
}

void TOrb_NormalForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (CountdownRunning != 0) {
    // Unsigned subtraction keeps the elapsed time right when the clock wraps around.
    const std::uint32_t elapsed = FrameClock - CountdownStart;
    // Whole seconds are taken off, so a slow frame of 2500 ms removes 2. The rest is dropped,
    // because SetCountdown starts again from the present time.
    if (CountdownSeconds != 0 && elapsed > kSecondMs)
      SetCountdown(CountdownSeconds - static_cast<std::int32_t>(elapsed / kSecondMs));
    // Nothing may touch the window after this call, as it has been retired; hence the immediate
    // return.
    if (CountdownSeconds == 0) return CloseInstance();
  }
  Tqe_Form::PaintAndHitTest(handler);
}

void OpenQuizQuestion(std::int32_t number, bool doubled, std::string_view text) {
  TOrb_NormalForm& window = TOrb_NormalForm::Create(TOrb_NormalForm::kQuiz);
  window.ShowQuestion(text);
  window.SetQuestionNumber(number, doubled);
}

void OpenPrizeGroup(int group) {
  TOrb_NormalForm& window = TOrb_NormalForm::Create(TOrb_NormalForm::kPrizes);
  window.ShowQuestion({});
  window.ShowItemSet(group);
}

// No core lines are made here. They appear when a later answer leads to RefillCore, and until then
// Paint leaves them out.
void OpenInnerCore(bool large) {
  TOrb_NormalForm& window = TOrb_NormalForm::Create(large ? TOrb_NormalForm::kCoreLarge : TOrb_NormalForm::kCoreSmall);
  window.ShowQuestion({});
}

void OpenTextPanel(std::string_view text) {
  TOrb_NormalForm& window = TOrb_NormalForm::Create(TOrb_NormalForm::kTextPanel);
  window.SetBounds(280, 112, 316, 288);
  window.Picture = MenuPicture("add014");
  window.SetTextSpacing(10);
  // Placed before SetText, which takes the wrap width from this button.
  window.CloseButton->SetBounds(292, 8, 16, 16);
  window.SetText(text, kPanelInk, 0, 10, 10);
  window.ShowQuestion({});
}

namespace {

// Bead marks of part 5 and 7: the man of the id on the map, else nothing.
Tqe_Man* BeadMan(BodyCursor& in) {
  // The id is read before the lookup, so a man who is not on the map still leaves the cursor at
  // the next field.
  const auto id = static_cast<std::int32_t>(in.DWord());
  if (id < 0) throw RangeError("message 189/69: a negative man id");
  return WorldManOfId(id);
}

bool CoreWindowShown() {
  const TOrb_NormalForm* window = OrbNormalForm();
  return window != nullptr && window->Visible;
}

}  // namespace

// The first byte selects the part. The parts that change the record store the new bytes first and
// then call RefillCore, so the window shows the new state; values out of range raise a RangeError
// and unknown parts are ignored.
void HandleBeadMessage(std::string_view body) {
  BodyCursor in(body);
  InnerCoreRecord& core = InnerCore();
  switch (in.Byte()) {
    case 1: {
      const std::uint8_t result = in.Byte();
      if (result != 1 && result != 2) throw RangeError("message 189/69: a choice result outside 1..2");
      return CoreNote(result == 1 ? std::string_view("获得一颗五行内丹"_gbk) : std::string_view("选择失败"_gbk));
    }
    case 2: {
      const std::string_view block = in.Bytes(InnerCoreRecord::kSize);
      std::copy(block.begin(), block.end(), core.Bytes.begin());
      return RefillCore();
    }
    case 3: {
      const std::uint16_t value = in.Word();
      // The level lies in bytes 5 and 6, low byte first.
      core.Bytes[5] = static_cast<std::uint8_t>(value & 0xFF);
      core.Bytes[6] = static_cast<std::uint8_t>(value >> 8);
      // Byte 7 follows from the level's whole hundreds: 250 gives 2 * 6 + 5 = 17. With no window
      // shown it keeps its former value.
      if (CoreWindowShown()) core.Bytes[7] = static_cast<std::uint8_t>(value / 100 * 6 + 5);
      return RefillCore();
    }
    case 4: {
      const std::uint32_t value = in.DWord();
      for (std::size_t k = 0; k < 4; ++k) core.Bytes[8 + k] = static_cast<std::uint8_t>(value >> (8 * k));
      return RefillCore();
    }
    case 5:
      // Entries of id, slot and flag run to the end of the body. Slot and flag are read even for
      // an absent man, so the next entry starts at the right byte. Marks set before a bad slot is
      // met stay set.
      while (in.Remaining() > 0) {
        Tqe_Man* man = BeadMan(in);
        const std::uint8_t slot = in.Byte();
        const std::uint8_t flag = in.Byte();
        if (slot >= kBeadMarks) throw RangeError("message 189/69: a bead slot above 6");
        if (man != nullptr) man->ExtraMarks[slot] = flag != 0 ? 1 : 0;
      }
      return;
    case 6:
      if (in.Byte() != 1) return CoreNote("转换失败"_gbk);
      CoreNote("转换成功"_gbk);
      // A successful conversion is answered with request 2, which carries no value.
      return QueueCoreRequest(kConvertedAnswer, std::nullopt);
    case 7:
      while (in.Remaining() > 0)
        if (Tqe_Man* man = BeadMan(in)) man->ExtraMarks[0] = 1;
      return;
    case 8: {
      const std::uint8_t result = in.Byte();
      const std::uint8_t level = in.Byte();
      CoreNote(result == 1 ? std::string_view("强化成功"_gbk) : std::string_view("强化失败"_gbk));
      // The level is taken over whatever the result was, and one above 242 is stored as 0.
      core.Bytes[17] = level > kHighestStrengthening ? 0 : level;
      return RefillCore();
    }
    default: return;
  }
}

// A hidden window or one in another mode is left alone; the record already holds the new values.
void RefillCore() {
  TOrb_NormalForm* window = OrbNormalForm();
  if (window == nullptr || !window->Visible) return;
  if (window->WindowMode == TOrb_NormalForm::kCoreSmall) window->FillCoreSmall();
  else if (window->WindowMode == TOrb_NormalForm::kCoreLarge) window->FillCoreLarge();
}

int PrizeGroupOfNpc(std::uint16_t map, std::uint16_t npcId, std::uint16_t npcNumber, std::int32_t figure) {
  constexpr std::uint16_t kStatueNpc = 41288, kUnionFlagNumber = 37;
  if (map != 2800 || npcId != kStatueNpc || npcNumber == kUnionFlagNumber || figure < 41379 || figure > 41390) return 0;
  // The figures run through the three groups in turn: 41379 gives 1, 41383 gives 4 % 3 + 1 = 2 and
  // 41390 gives 3.
  return (figure - 41379) % 3 + 1;
}

std::unique_ptr<TOrb_CodeEntryForm>& CodeExchangeWindow() {
  static std::unique_ptr<TOrb_CodeEntryForm> window;
  return window;
}

// Goes through Retire because the closing may come from a click inside the window itself.
void CloseCodeExchangeWindow() { Retire(std::unique_ptr<Tqe_Form>(CodeExchangeWindow().release())); }

CodeExchangeCounters& CodeExchange() {
  static CodeExchangeCounters counters;
  return counters;
}

// An answer meant for another id is dropped before anything changes. The fields must be read in
// the order they arrive, including those that are not used.
void HandleExchangeResult(std::string_view body, std::uint32_t ownId) {
  enum : std::uint8_t { kCounters = 1, kExchanged = 2, kCoins = 3 };
  enum : std::uint8_t { kFailed = 0, kDone = 1, kWrongCode = 2 };
  constexpr std::size_t kBeforeCoins = 6;
  BodyCursor in(body);
  const std::uint8_t operation = in.Byte();
  if (in.DWord() != ownId) return;
  CodeExchangeCounters& counters = CodeExchange();
  // Asked anew at each use, since the entry window may be missing or hidden when the answer
  // arrives.
  const auto entryShown = [] { return CodeExchangeWindow() != nullptr && CodeExchangeWindow()->Visible; };
  switch (operation) {
    case kCounters: {
      const std::uint32_t first = in.DWord(), second = in.DWord();
      // The counters are taken over only while they are shown; otherwise the values are read and
      // dropped.
      if (counters.Shown) {
        counters.First = first;
        counters.Second = second;
      }
      return;
    }
    case kCoins: {
      in.Bytes(kBeforeCoins);
      CoreNote(Bytes("获得酷币"_gbk) + std::to_string(in.DWord()));
      return;
    }
    case kExchanged: {
      in.DWord();
      in.Word();
      // A block of variable length, with its size in the byte before it. It has to be passed over
      // to reach the counters.
      in.Bytes(in.Byte());
      const std::uint32_t first = in.DWord(), second = in.DWord();
      const std::uint8_t result = in.Byte();
      if (counters.Shown) {
        counters.First = first;
        counters.Second = second;
        counters.Third = 0;
      }
      if (result == kDone) {
        if (entryShown()) CloseCodeExchangeWindow();
        CoreNote("兑换成功！"_gbk);
      } else if (result == kWrongCode) {
        CoreNote(" 验证码错误！ 请至挖宝馆手机WAP网页进行确认。"_gbk);
        // The count is raised before it is compared, so with a limit of 3 the third wrong code
        // closes the window. A hidden or missing window counts nothing.
        if (entryShown() && ++CodeExchangeWindow()->WrongTries >= CodeExchangeWindow()->TryLimit) CloseCodeExchangeWindow();
      } else if (result == kFailed) {
        if (entryShown()) CloseCodeExchangeWindow();
        CoreNote("兑换失败！"_gbk);
      }
      return;
    }
    default: return;
  }
}

}  // namespace xv
