/*
 * Fills and drives the talk window, from loading its pages to reporting its end. The setters store
 * a partner, a title, entries and choices; ShowEntries, ShowDialogue or ShowThen then raise
 * refresh_, and the next Paint runs ResetPage to pick the first page and its arrow. Arrow clicks
 * go through NextPage until no entry is left, while a question ends in MouseLeftDown, which passes
 * the zero-based choice to the stored continuation. Both ends hide the window and call
 * FinishTalkEffect. Painting, paging and clicks share index_, count_, choicesShown_ and the
 * speaker table.
 */
#include "windows/qe_talk_form.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "client/stage_parts.h"
#include "core/npc_table.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_mainrole.h"
#include "screens/screen_drawing.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/role/qe_role.h"
#include "world/events/vex_event_pack.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::int32_t kTalkLeft = 100, kTalkTop = 100, kTalkWidth = 591, kTalkHeight = 339;
constexpr std::int32_t kPortraitDx = 50, kPortraitDy = 58, kPortraitSide = 120;
constexpr std::int32_t kFigureDx = 110, kFigureDy = 158;
constexpr std::int32_t kTextDx = 205, kPartnerLineDy = 48, kOwnLineDy = 228, kFirstChoiceDy = 230;
constexpr std::int32_t kChoiceRight = 520, kInitialChoiceRight = 400, kChoiceStep = 17;
constexpr std::int32_t kTitleDy = 211, kTitleCentre = 102;
constexpr std::int32_t kChoiceLineBytes = 40, kChoiceLineHeight = 15, kChoiceGap = 2;
constexpr std::int32_t kNumberWidth = 18;
constexpr int kModalMask = 1;

std::unique_ptr<Tqe_TalkForm>& TalkFormInstance() {
  static std::unique_ptr<Tqe_TalkForm> instance;
  return instance;
}

Bytes CutEntry(std::string_view text) { return Bytes(text.substr(0, Tqe_TalkForm::kEntryBytes)); }

// Centres a name on x 202 by moving left 3.4 pixels for each byte: 8 bytes give 27.2, cut to 27,
// so the name starts at 175.
std::int32_t NameX(std::size_t length) {
  return kTalkLeft + kTitleCentre - static_cast<std::int32_t>(static_cast<double>(length) * 3.4);
}

TextLook TalkLook(std::int32_t width, std::int32_t step, std::uint16_t colour) {
  TextLook look;
  look.font = colour;
  look.back = 0;
  look.width = width;
  look.lineHeight = step;
  return look;
}

// Number 0 stands for no portrait; DrawPortrait then falls back to the partner's figure.
std::int32_t PortraitPicture(std::uint16_t number) {
  return number > 0 ? MenuPicture("s" + std::to_string(number)) : Tqe_TalkForm::kNoPortrait;
}


// The talk's end: the scene's objects may fire again and the waiting effect ends.
void FinishTalkEffect() {
  if (TVex_EventPack* pack = EventPack()) pack->CloseFight = false;
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->FinishEffect();
}

}  // namespace

std::int32_t OwnPortraitPicture() {
  const Tqe_Role* role = Role();
  const Tqe_ManManager* men = ManManager();
  if (!role || !CachePicDBExists()) return -1;
  const std::int32_t sex = role->Sex == 2 ? 2 : 1;
  std::int32_t head = role->HeadNumber;
  if (sex == 2) head -= 127;
  const std::int32_t look = men && men->OwnMan ? men->OwnMan->GetAppearance() : 0;
  // Two ranges of appearance numbers, 127 apart, share the style 4 pictures: 13 and 140 both give
  // index 5, 18 and 145 both give 10. Other looks, including 0 for a missing own man, use style 0
  // with the head number, which was lowered by 127 for sex 2, so head 130 becomes index 3.
  std::int32_t style = 4, index = head;
  if (look == 11 || look == 138) index = 1;
  else if (look == 12 || look == 139) index = 3;
  else if (look >= 13 && look <= 18) index = look - 8;
  else if (look >= 140 && look <= 145) index = look - 135;
  else style = 0;
  // A head number outside the table gives no picture.
  if (index < 1 || index > kBorderParts) return -1;
  return CachePicDB().BorderPicture(sex - 1, style, index);
}

Tqe_TalkForm::Tqe_TalkForm() {
  SetBounds(kTalkLeft, kTalkTop, kTalkWidth, kTalkHeight);
  SetBorderWidth(0);
  Picture = MenuPicture("tlk002");
  for (Tqe_Button** arrow : {&UpperArrow, &LowerArrow}) {
    auto button = std::make_unique<Tqe_Button>();
    *arrow = button.get();
    Adopt(std::move(button));
    (*arrow)->Picture = MenuPicture("arr202");
    (*arrow)->OnClick = [this] { NextPage(); };
  }
  UpperArrow->SetBounds(490, 190, 36, 20);
  LowerArrow->SetBounds(490, 300, 36, 20);
  for (int i = 0; i < kChoices; ++i) {
    const std::int32_t top = kTalkTop + kOwnLineDy + kChoiceStep * i;
    // Starting slots of one line each, replaced by SetChoice. Slot 0 counts even without a
    // question, because Paint puts the own character's line at its top, here 328.
    choiceRect_[static_cast<std::size_t>(i)] = {kTalkLeft + kTextDx, top, kTalkLeft + kInitialChoiceRight,
                                                top + kChoiceStep};
  }
  choiceColour_.fill(kWhite);
}

// Empties just the entries below count_, so count_ may be reset only after the loop. choiceCount_
// keeps its value; painting, hovering and clicks read it only while choicesShown_ is set.
void Tqe_TalkForm::Clear() {
  for (Bytes& text : choiceText_) text.clear();
  title_.clear();
  for (std::int32_t i = 0; i < count_; ++i) entries_[static_cast<std::size_t>(i)].clear();
  count_ = 0;
  choicesShown_ = false;
}

void Tqe_TalkForm::SetTitle(std::string_view text) {
  title_ = Bytes(text);
  titleY_ = kTalkTop + kTitleDy;
  titleX_ = NameX(text.size());
}

void Tqe_TalkForm::SetNpc(const Tqe_NPC* npc) {
  if (!npc) {
    portrait_ = figure_ = kNoPortrait;
    return;
  }
  portrait_ = PortraitPicture(npc->Kind.portrait);
  figure_ = npc->Kind.figure;
}

// The value -2 makes OwnSpeaks true for each page outside speaker mode, and no portrait or figure
// is drawn for it.
void Tqe_TalkForm::SetOtherPartner() { portrait_ = figure_ = kNotAnNpc; }

void Tqe_TalkForm::SetPortraitByNpcId(std::uint16_t npcId) {
  const NpcRecord& record = NpcTable[FindNpc(npcId)];
  portrait_ = PortraitPicture(record.portrait);
  figure_ = record.figure;
}

// Leaves count_ alone; ShowThen sets it to 1, which makes this entry the question's page.
void Tqe_TalkForm::SetFirstLine(std::string_view text) { entries_[0] = CutEntry(text); }

void Tqe_TalkForm::Show(bool queued) {
  Tqe_MenuHandler* menus = MenuHandler();
  if (!menus) {
    SetVisible(true);
    return;
  }
  // A hide still queued from an earlier Close is withdrawn before the show is queued, so the old
  // talk's end cannot hide the new one.
  if (queued) {
    menus->UnqueueHide(this);
    menus->QueueShow(this);
  }
  menus->SetModal(kModalMask != 0, this);
}

// Entries past the 64th are dropped. The page is chosen at the next Paint, so choices set after
// this call still decide whether the arrows are hidden.
void Tqe_TalkForm::ShowEntries(const std::vector<Bytes>& texts) {
  refresh_ = true;
  count_ = static_cast<std::int32_t>(std::min<std::size_t>(texts.size(), kEntries));
  index_ = 0;
  for (std::int32_t i = 0; i < count_; ++i) entries_[static_cast<std::size_t>(i)] = CutEntry(texts[static_cast<std::size_t>(i)]);
  Show(true);
}

// Pairs speakers and texts up to the shorter list; with no pair the window stays as it was.
// speakerMode_ is not set here: the speaker table is used only when SetSpeakerMode(true) was
// called, otherwise the sides alternate by entry number.
void Tqe_TalkForm::ShowDialogue(const std::vector<std::int32_t>& speakers, const std::vector<Bytes>& texts) {
  const std::size_t n = std::min({speakers.size(), texts.size(), static_cast<std::size_t>(kEntries)});
  if (n == 0) return;
  SetPortraitByNpcId(static_cast<std::uint16_t>(speakers[0]));
  refresh_ = true;
  count_ = static_cast<std::int32_t>(n);
  index_ = 0;
  speakers_.assign(speakers.begin(), speakers.begin() + static_cast<std::ptrdiff_t>(n));
  SetTitle(NpcTable[FindNpc(static_cast<std::uint16_t>(speakers[0]))].name.View());
  for (std::size_t i = 0; i < n; ++i) entries_[i] = CutEntry(texts[i]);
  Show(true);
}

// Choices must be set in rising order, as each one starts 2 pixels below the one before and k + 1
// becomes the count. A text of 85 bytes takes 3 lines of 40 bytes, so choice 0 covers 330 to 375
// and choice 1 starts at 377.
void Tqe_TalkForm::SetChoice(std::int32_t k, std::string_view text) {
  if (k < 0 || k >= kChoices) return;
  const auto length = static_cast<std::int32_t>(text.size());
  const std::int32_t lines = length / kChoiceLineBytes + (length % kChoiceLineBytes != 0 ? 1 : 0);
  const std::int32_t height = kChoiceLineHeight * lines;
  const std::int32_t top =
      k == 0 ? kTalkTop + kFirstChoiceDy : choiceRect_[static_cast<std::size_t>(k - 1)].bottom + kChoiceGap;
  choiceRect_[static_cast<std::size_t>(k)] = {kTalkLeft + kTextDx, top, kTalkLeft + kChoiceRight, top + height};
  choiceText_[static_cast<std::size_t>(k)] = Bytes(text);
  choiceCount_ = k + 1;
  choicesShown_ = true;
}

void Tqe_TalkForm::SetChoices(const std::vector<Bytes>& texts) {
  const auto n = static_cast<std::int32_t>(std::min<std::size_t>(texts.size(), kChoices));
  for (std::int32_t i = 0; i < n; ++i) SetChoice(i, texts[static_cast<std::size_t>(i)]);
}

// Shows one page, entries_[0], whose choices MouseLeftDown answers through the continuation.
// index_ may still be the last talk's; refresh_ has it reset before the page is drawn.
void Tqe_TalkForm::ShowThen(std::function<void(std::int32_t)> continuation) {
  refresh_ = true;
  count_ = 1;
  continuation_ = std::move(continuation);
  Tqe_MenuHandler* menus = MenuHandler();
  if (!menus) {
    SetVisible(true);
    return;
  }
  menus->SetModal(true, this);
  menus->SetFocusControl(this);
}

// The arrow sits beside the speaker's text: the upper one for the partner, on odd entries or those
// with a non-zero speaker, the lower one for the own character.
void Tqe_TalkForm::ShowArrowFor(std::int32_t index) {
  bool upper = index % 2 == 1;
  if (speakerMode_) upper = index < static_cast<std::int32_t>(speakers_.size()) && speakers_[static_cast<std::size_t>(index)] != 0;
  UpperArrow->SetVisible(upper);
  LowerArrow->SetVisible(!upper);
}

void Tqe_TalkForm::SpeakerFromTable(std::int32_t index) {
  if (!speakerMode_ || index >= static_cast<std::int32_t>(speakers_.size())) return;
  const std::int32_t speaker = speakers_[static_cast<std::size_t>(index)];
  // Speaker 0 is the own character. The partner's portrait and title are kept, since DrawPortrait
  // and Paint take the own picture and name from elsewhere.
  if (speaker == 0) return;
  SetPortraitByNpcId(static_cast<std::uint16_t>(speaker));
  SetTitle(NpcTable[FindNpc(static_cast<std::uint16_t>(speaker))].name.View());
}

// Skips leading empty entries but stops at the last one even if it is empty. On a question's last
// page both arrows are hidden, so that only a choice leads on.
void Tqe_TalkForm::ResetPage() {
  index_ = 0;
  while (index_ < count_ - 1 && entries_[static_cast<std::size_t>(index_)].empty()) ++index_;
  if (index_ == count_ - 1 && choicesShown_) {
    UpperArrow->SetVisible(false);
    LowerArrow->SetVisible(false);
  } else {
    ShowArrowFor(index_);
  }
  SpeakerFromTable(index_);
}

void Tqe_TalkForm::Close() {
  if (Tqe_MenuHandler* menus = MenuHandler()) {
    menus->UnqueueShow(this);
    menus->QueueHide(this);
    // Modality is given up only if this window holds it; another window's modal state stays.
    if (menus->ModalWindow == this) menus->SetModal(false, this);
  } else {
    SetVisible(false);
  }
}

void Tqe_TalkForm::NextPage() {
  bool closing = index_ >= count_ - 1;
  if (!closing) {
    // With the entries "a", "", "c" a click on page 0 goes to page 2. If the rest are all empty,
    // index_ reaches count_ and the talk closes; Paint checks the range, so nothing is read past
    // the end until the hide takes effect.
    do ++index_;
    while (index_ < count_ && entries_[static_cast<std::size_t>(index_)].empty());
    closing = index_ >= count_;
  }
  if (closing) {
    Close();
    FinishTalkEffect();
    // Speaker mode lasts for one talk; the next one has to switch it on again.
    speakerMode_ = false;
    return;
  }
  if (speakerMode_ && index_ < static_cast<std::int32_t>(speakers_.size()) && speakers_[static_cast<std::size_t>(index_)] != 0)
    SpeakerFromTable(index_);
  ShowArrowFor(index_);
}

// Decides the side for portrait, name and text alike. The speaker table comes first, then a
// partner that is no NPC, then parity: entries 0, 2, 4 are the own character's. While choices are
// shown the partner is the one asking.
bool Tqe_TalkForm::OwnSpeaks() const {
  if (speakerMode_) return index_ < static_cast<std::int32_t>(speakers_.size()) && speakers_[static_cast<std::size_t>(index_)] == 0;
  if (portrait_ == kNotAnNpc) return true;
  return index_ % 2 == 0 && !choicesShown_;
}

void Tqe_TalkForm::DrawPortrait() const {
  const std::int32_t x = Left + kPortraitDx, y = Top + kPortraitDy;
  if (OwnSpeaks()) {
    // Without a head picture for the own character the place stays empty.
    if (const std::int32_t own = OwnPortraitPicture(); own >= 0) DrawMenuPicture(own, x, y, false);
    return;
  }
  if (portrait_ >= 0) {
    DrawMenuPicture(portrait_, x, y, false);
    return;
  }
  // Stands in for a missing portrait: the figure is drawn clipped to the 120 by 120 portrait
  // square. The value -1 or -2 in figure_ draws nothing.
  if (figure_ > 0 && MainRoleExists()) {
    FigureDraw d;
    d.x = Left + kFigureDx;
    d.y = Top + kFigureDy;
    d.code = figure_;
    d.part = 5;
    d.direction = 2;
    MainRole().DrawFigurePreview(d, GameBackSurface(), PixelRect{x, y, x + kPortraitSide, y + kPortraitSide});
  }
}

void Tqe_TalkForm::Paint() {
  if (refresh_) {
    ResetPage();
    refresh_ = false;
  }
  DrawMenuPicture(Picture, Left, Top, true);
  DrawPortrait();
  const bool own = OwnSpeaks();
  const Tqe_Role* role = Role();
  const Bytes name = own && role ? role->GetName() : title_;
  // The own name is centred anew each time, since titleX_ was worked out for the partner's title.
  // A titleY_ of 0 means that SetTitle has not run yet.
  DrawSmallText(own ? NameX(name.size()) : titleX_, titleY_ != 0 ? titleY_ : Top + kTitleDy, name, TalkLook(200, 20, kWhite));
  const TextLook line = TalkLook(335, 20, kWhite);
  // A question keeps entries_[0] in the partner's place whatever index_ is; the numbered choices
  // follow only on the last page.
  if (choicesShown_) {
    DrawSmallText(Left + kTextDx, Top + kPartnerLineDy, entries_[0], line);
  } else if (index_ >= 0 && index_ < count_) {
    const WidgetRect& ownSlot = choiceRect_[0];
    DrawSmallText(Left + kTextDx, own ? ownSlot.top : Top + kPartnerLineDy, entries_[static_cast<std::size_t>(index_)], line);
  }
  if (choicesShown_ && index_ == count_ - 1) {
    for (std::int32_t i = 0; i < choiceCount_; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const TextLook look = TalkLook(335, 17, choiceColour_[k]);
      DrawSmallText(choiceRect_[k].left, choiceRect_[k].top, std::to_string(i + 1) + ".", look);
      DrawSmallText(choiceRect_[k].left + kNumberWidth, choiceRect_[k].top, choiceText_[k], look);
    }
  }
}

void Tqe_TalkForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  // The colours are set before PaintWindow so that the choice under the mouse is red in the same
  // frame.
  if (choicesShown_ && index_ == count_ - 1) {
    const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
    for (std::int32_t i = 0; i < choiceCount_; ++i) {
      const WidgetRect& r = choiceRect_[static_cast<std::size_t>(i)];
      choiceColour_[static_cast<std::size_t>(i)] = r.Contains(mx, my) ? kHovered : kWhite;
    }
  }
  PaintWindow(handler);
}

void Tqe_TalkForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (!choicesShown_) return;
  chosen_ = -1;
  for (std::int32_t i = 0; i < choiceCount_; ++i)
    if (choiceRect_[static_cast<std::size_t>(i)].Contains(x, y)) chosen_ = i;
  // A click in the gap between two choices or outside them leaves the question open.
  if (chosen_ == -1) return;
  Tqe_MenuHandler* menus = MenuHandler();
  // Released before the continuation runs, so that a modal state set by the continuation is not
  // cleared here.
  if (menus && menus->ModalWindow == this) menus->SetModal(false, this);
  // Kept for the next question: the continuation may ask one at once.
  const std::function<void(std::int32_t)> continuation = continuation_;
  if (continuation) continuation(chosen_);
  if (menus) menus->QueueHide(this);
  else SetVisible(false);
  FinishTalkEffect();
}

Tqe_TalkForm* TalkForm() { return TalkFormInstance().get(); }

void ConnectTalkForm() {
  RegisterStagePart(StagePart::WorldHiddenWindows,
                    {[](Tqe_StageCtrl&) {
                       TalkFormInstance() = std::make_unique<Tqe_TalkForm>();
                       if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(TalkFormInstance().get());
                       SetEffectTalkWindow(TalkFormInstance().get());
                     },
                     [](Tqe_StageCtrl&) {
                       if (!TalkFormInstance()) return;
                       // The effects' pointer is cleared before the form is destroyed, so that
                       // they never hold a dead window.
                       SetEffectTalkWindow(nullptr);
                       if (Tqe_MenuHandler* m = MenuHandler()) m->RemoveWindow(TalkFormInstance().get());
                       TalkFormInstance().reset();
                     }});
}

}  // namespace xv
