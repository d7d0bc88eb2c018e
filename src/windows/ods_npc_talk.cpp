/*
 * Shows a talk window whose kind number decides its text, its answers and what a click does.
 * OpenNpcTalk puts it into a single slot and ShowTalk fills it; clicks then go to MouseLeftDown
 * or, through the page button, to NextPage, while Paint also checks the countdown. Closing goes
 * through CloseTalk, which empties the slot and queues the window for freeing. Game actions run
 * through the links of NpcTalkLinkSet(), tested before they are called. OpenHallTalk and
 * HandleStoryScene turn message bodies into a kind and throw on a body under two bytes.
 */
#include "windows/ods_npc_talk.h"

#include <memory>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/npc_table.h"
#include "messages/family_common.h"
#include "messages/org_hall_message.h"
#include "screens/screen_drawing.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "windows/org_fight_day.h"
#include "windows/road_encounters.h"
#include "windows/story_scenes.h"
#include "ui/game_clock.h"
#include "ui/picture_button.h"
#include "ui/qe_button.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_player.h"
#include "world/events/vex_event_pack.h"
#include "resources/qe_mainrole.h"
#include "resources/game_surfaces.h"
#include "resources/pixel_routines.h"

namespace xv {
namespace {

using namespace xv::literals;

// Relative to the window and shared by Paint, the hover drawing and LineAt, so text and click
// areas move together. Four answers lie at 230, 248, 266 and 284.
constexpr std::int32_t kTalkLinesLeft = 203, kTalkLinesTop = 230, kTalkLineStep = 18;
constexpr std::int32_t kTalkMerchantItem = 58204, kTalkMerchantService = 36;
constexpr std::uint8_t kTalkMerchantStore = 15;
// The hall number is added to this: hall 3 is map 9608. Hall 0 means none, and callers test for it
// first.
constexpr std::int32_t kTalkFirstSiegeMap = 9605;
constexpr std::int32_t kTalkPageTop = 248, kTalkCountdownLeft = 503, kTalkTextTop = 46;
// The portrait's box and the figure's anchor in it.
constexpr std::int32_t kTalkPortraitLeft = 50, kTalkPortraitTop = 58, kTalkPortraitRight = 170, kTalkPortraitBottom = 178;
constexpr std::int32_t kTalkFigureX = 110, kTalkFigureY = 158, kTalkNpcFigureFrom = 1000;
// The closing message of a story scene: 0x9B 0x1C 0x02 and the scene's code.
constexpr char kStoryClosing[] = {'\x9B', '\x1C', '\x02'};

// Owns the one talk window. CloseTalk recognises the live window by comparing itself with this
// slot.
std::unique_ptr<TOds_NpcTalk>& NpcTalkSlot() {
  static std::unique_ptr<TOds_NpcTalk> talk;
  return talk;
}

// Null while there is no stage, so each caller tests the result.
Tqe_MsgSender* TalkSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

// An unset link counts as "no": without inParty nobody is held to be in a party.
bool TalkLinked(const std::function<bool()>& f) { return f && f(); }

std::string OwnName() {
  const Tqe_Role* role = Role();
  return role != nullptr ? std::string(role->GetName()) : std::string{};
}

// Without a stage the message is dropped silently.
void QueueTalkMessage(const std::string& message) {
  if (Tqe_StageCtrl* stage = StageCtrl()) stage->Commute().QueueMessage(message);
}

// Staff characters (ids 71..400) take no side and call no merchant.
bool TalkStaffCharacter() {
  const Tqe_Man* own = OwnMan();
  return own != nullptr && own->Id >= 71 && own->Id <= 400;
}

}  // namespace

TOds_NpcTalk::TOds_NpcTalk(std::uint8_t kind) : Kind(kind) {
  SetBounds(130, 70, 591, 375);
  Picture = MenuPicture("tlk002");
  // Kind 4 and the kinds from the first encounter up have a page button. For the others NextButton
  // stays null, which is why its users test it.
  if (kind == 4 || kind >= kFirstEncounter) {
    NextButton = &AddPictureButton(*this, 490, 190, 36, 20, MenuPicture("arr202"));
    NextButton->OnClick = [this] { NextPage(); };
  }
  // Stays hidden until ShowTalk has filled it.
  SetVisible(false);
}

// Can run again on an open window, so old answers are cleared and an encounter's timer and choice
// start afresh. `variant` has two meanings: for an encounter it picks the outcome, counted from 1;
// for a story it is the page, counted from 0.
void TOds_NpcTalk::ShowTalk(std::string_view data, std::uint8_t variant) {
  // Copied because the keeper's click uses it long after the caller's view may have ended.
  Data = std::string(data);
  Variant = variant;
  Answers.clear();
  switch (Kind) {
    case kKeeper:
      Question = "您好，想查询什么？"_gbk;
      Answers = {std::string("1.查询攻坛时间"_gbk), std::string("2.取消"_gbk)};
      SetSpeakerName("总坛看守员"_gbk);
      break;
    case kSiegeKeeper:
      Question = std::string(OrgHallName(CurrentHallNumber())) + std::string("总坛攻防战时间已到，欲加入何方？"_gbk);
      Answers = {std::string("1.加入攻方"_gbk), std::string("2.加入守方"_gbk), std::string("3.观战"_gbk),
                 std::string("4.取消"_gbk)};
      SetSpeakerName("总坛看守员"_gbk);
      break;
    case kMountainBattle:
      Question = "绝顶之战正在激烈进行中，是否前往绝顶加入战局？"_gbk;
      Answers = {std::string("1.前往绝顶参战"_gbk), std::string("2.观战"_gbk), std::string("3.取消"_gbk)};
      break;
    case kBannerNotice:
      Question = "此处乃是门派护旗之战场，四处布满机关陷阱，切勿擅闯！"_gbk;
      break;
    case kMerchant:
      Question = "旅途还好吗？有什么需要我帮忙的？"_gbk;
      Answers = {std::string("1.我想休息一下"_gbk), std::string("2.我想买些必需的物品"_gbk),
                 std::string("3.我没有什么需要，谢谢你了"_gbk)};
      break;
    default:
      // Kinds are encounter numbers plus 5, as OpenHallTalk makes them: number 3 arrives as kind 8
      // and is looked up as 3 again.
      if (const RoadEncounter* encounter = IsEncounter() ? RoadEncounterOf(Kind - 5) : nullptr) {
        Question = std::string(encounter->situation);
        // The printed numbers start at 1 and agree with Chosen, which is the clicked line plus
        // one.
        for (std::size_t i = 0; i < 4; ++i) Answers.push_back(std::to_string(i + 1) + "." + std::string(encounter->answers[i]));
        TimerOn = true;
        StartTick = FrameClock;
        Chosen = -1;
      } else if (IsStory()) {
        // A story's text is fetched by PageLine at each paint, so it has no question and, with
        // Answers empty, no clickable lines.
        Question.clear();
        TimerOn = true;
        StartTick = FrameClock;
      }
      break;
  }
  // The speaker: the menu's talk target up to the encounters, the merchant's record, a story's
  // speaker of its page.
  if (const StoryScene* scene = StorySceneOf(Kind); scene != nullptr && Variant < scene->Pages())
    SetSpeaker(scene->speakers[Variant]);
  else if (Kind == kMerchant)
    SetSpeaker(kMerchantSpeaker);
  else if (!IsStory())
    SetSpeaker(static_cast<std::uint16_t>(NpcTalkLinkSet().talkTarget ? NpcTalkLinkSet().talkTarget() : 0));
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
  // After the focus, which shows the window with all its children: an encounter waits for its
  // answer before it offers the next page.
  if (IsEncounter() && NextButton != nullptr) NextButton->SetVisible(false);
}

// Sets portrait, figure and name together. Encounters speak as the player, the merchant and the
// keepers have fixed names, and the rest take the name of the character's record.
void TOds_NpcTalk::SetSpeaker(std::uint16_t npcId) {
  // Slot 0 means the id is not in the table; record is then null, and the figure falls to 0 and
  // the portrait to -1.
  const std::uint16_t slot = FindNpc(npcId);
  const NpcRecord* record = slot != 0 ? &NpcTable[slot] : nullptr;
  // The picture's name is "s" and the number, so portrait 12 is "s12".
  Portrait = record != nullptr && record->portrait != 0 ? MenuPicture("s" + std::to_string(record->portrait)) : -1;
  Figure = record != nullptr ? record->figure : 0;
  const auto ownSpeaks = [this] {
    const Tqe_Man* own = OwnMan();
    Figure = own != nullptr ? own->GetProfession() : 0;
    SetSpeakerName(OwnName());
  };
  if (IsEncounter()) return ownSpeaks();
  if (Kind == kMerchant) return SetSpeakerName("商人"_gbk);
  if (Kind == kKeeper || Kind == kSiegeKeeper) return SetSpeakerName("总坛看守员"_gbk);
  if (IsStory()) {
    // Must come before the test of Figure below, which would otherwise let the player speak on a
    // page without a speaker.
    if (npcId == kNoStorySpeaker) {
      Portrait = -1;
      Figure = -1;
      return SetSpeakerName({});
    }
    // A story speaker with no record or no figure stands for the player.
    if (Figure <= 0) return ownSpeaks();
  }
  SetSpeakerName(record != nullptr ? std::string_view(record->name.View()) : std::string_view{});
}

void TOds_NpcTalk::SetSpeakerName(std::string_view name) {
  SpeakerName = std::string(name);
  NameY = Top + 211;
  // Centres the name about Left + 102 by moving it 3.4 pixels left per byte: 10 bytes start at
  // Left + 68. The place is stored as a screen position, so moving the window afterwards needs
  // this call again.
  NameX = Left + 102 - static_cast<std::int32_t>(static_cast<double>(name.size()) * 3.4);
}

// A second call, or one on a window outside the slot, does nothing.
void TOds_NpcTalk::CloseTalk() {
  if (NpcTalkSlot().get() != this || Closed) return;
  Closed = true;
  // Emptying the slot first makes NpcTalk() return null at once, so a new talk can open while this
  // one waits to be freed. The queue keeps the object alive, so the click or paint that led here
  // can run to its end.
  std::unique_ptr<TOds_NpcTalk> self = std::move(NpcTalkSlot());
  SetVisible(false);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, this);
    handler->RemoveWindow(this);
    handler->QueueFree(std::move(self));
  }
}

int TOds_NpcTalk::LineAt(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t height) const {
  const std::int32_t rx = x - Left, ry = y - Top;
  for (std::size_t i = 0; i < Answers.size(); ++i) {
    const std::int32_t top = kTalkLinesTop + kTalkLineStep * static_cast<std::int32_t>(i);
    if (rx >= kTalkLinesLeft && rx <= right && ry >= top && ry <= top + height) return static_cast<int>(i);
  }
  return -1;
}

void TOds_NpcTalk::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  // A talk without answers gives -1 here, so stories and the banner notice move on through the
  // page button alone.
  const int line = LineAt(x, y, 551, 16);
  if (line < 0) return;
  Chosen = line + 1;
  const NpcTalkLinks& links = NpcTalkLinkSet();
  switch (Kind) {
    case kKeeper: {
      // The keeper's lines count one higher: the first asks for the siege times.
      const int choice = Chosen + 1;
      if (choice == 2) {
        if (TalkLinked(links.siegeViewOpen))
          OpenOrgFightDayView(Data);
        else
          Notice("尚未开放"_gbk);
      }
      return CloseTalk();
    }
    case kSiegeKeeper: {
      // Staff may not join either side, but choice 3, watching, is still open to them.
      if (TalkStaffCharacter() && (Chosen == 1 || Chosen == 2)) return CloseTalk();
      const int hall = CurrentHallNumber();
      if (Chosen == 1 || Chosen == 2) {
        // The party is checked before the side. The owner's id must be nonzero, or a hall without
        // an owner would match a player whose OrgId is 0 and bar him from attacking.
        if (TalkLinked(links.inParty)) {
          Notice("组队不能进入"_gbk);
        } else if (Chosen == 1 && hall != 0 && HallOwnerId(hall) != 0 && OwnMan() != nullptr && OwnMan()->Player() != nullptr &&
                   HallOwnerId(hall) == OwnMan()->Player()->OrgId) {
          Notice("守方不能加入攻方"_gbk);
        } else if (hall != 0 && links.joinSiege) {
          links.joinSiege(kTalkFirstSiegeMap + hall, Chosen);
        }
      } else if (Chosen == 3 && hall != 0 && links.joinSiege) {
        links.joinSiege(kTalkFirstSiegeMap + hall, 3);
      }
      return CloseTalk();
    }
    case kMountainBattle:
      // Being in a party stops joining the battle but not watching it.
      if (Chosen == 1) {
        if (TalkLinked(links.inParty))
          Notice("组队不能进入"_gbk);
        else if (links.startArenaBattle)
          links.startArenaBattle();
      } else if (Chosen == 2 && links.watchArenaBattle) {
        links.watchArenaBattle();
      }
      return CloseTalk();
    case kMerchant:
      if (Chosen == 1) {
        if (Tqe_MsgSender* sender = TalkSender()) sender->SendCmd87Sub3();
        if (links.setTalkTarget) links.setTalkTarget(kTalkMerchantItem);
        return CloseTalk();
      }
      if (Chosen == 2) {
        if (TalkStaffCharacter() || !links.ask) return CloseTalk();
        // Hidden, not closed: the window stays in the slot so that the answer can find it. The
        // callback looks it up again, as it may have been closed by then.
        SetVisible(false);
        return links.ask("确定现在要呼叫商人购买物品？"_gbk, [](bool ok) {
          if (TOds_NpcTalk* talk = NpcTalk()) talk->MerchantConfirmed(ok);
        });
      }
      return CloseTalk();
    default:
      // A hidden page button means the encounter is still unanswered. The outcome shown afterwards
      // is itself a clickable line, and this test keeps a click on it from sending a second
      // answer.
      if (IsEncounter() && NextButton != nullptr && !NextButton->Visible) {
        if (Tqe_MsgSender* sender = TalkSender()) sender->SendHomeCmd54(Chosen);
        const RoadEncounter* encounter = RoadEncounterOf(Kind - 5);
        Answers.clear();
        // The outcome depends on the Variant given at opening, not on the line chosen: Variant 3
        // shows outcomes[2]. Outside 1..4 no line is shown.
        if (encounter != nullptr && Variant >= 1 && Variant <= 4) Answers.push_back(std::string(encounter->outcomes[Variant - 1u]));
        NextButton->SetVisible(true);
        // Once answered, the encounter no longer times out and waits for the page button.
        TimerOn = false;
      }
      return;
  }
}

void TOds_NpcTalk::NextPage() {
  if (Kind == kBannerNotice) return CloseTalk();
  if (IsEncounter()) {
    // In the first encounter, outcome 2 leads to a battle; the others just close.
    if (Kind == kFirstEncounter && Variant == 2) StartEncounterBattle();
    return CloseTalk();
  }
  const StoryScene* scene = StorySceneOf(Kind);
  if (scene == nullptr) return;
  // With three pages Variant goes 0, 1, 2 and the next click falls through to the ending.
  // StartTick is not renewed, so one countdown covers the whole scene.
  if (Variant + 1u < scene->Pages()) {
    ++Variant;
    return SetSpeaker(scene->speakers[Variant]);
  }
  // The last page stays while the option pop-up is open.
  const NpcTalkLinks& links = NpcTalkLinkSet();
  // Returning leaves the page up, and a later click tries again.
  if (links.optionPopOpen && links.optionPopOpen()) return;
  // Called before CloseTalk, while the talk still holds the slot.
  if (links.continueTask) links.continueTask(Kind, StartTick);
  CloseTalk();
}

void TOds_NpcTalk::StartEncounterBattle() {
  if (NpcTalkLinkSet().startEncounterBattle) NpcTalkLinkSet().startEncounterBattle();
}

// A scene's own lines come first; otherwise the text is event text firstEventText plus the page,
// so a first text of 500 gives 502 on the third page. Other kinds, a page past the end or a
// missing event pack give an empty line.
std::string TOds_NpcTalk::PageLine() const {
  const StoryScene* scene = StorySceneOf(Kind);
  if (scene == nullptr || Variant >= scene->Pages()) return {};
  if (!scene->lines.empty()) return std::string(scene->lines[Variant]);
  Bytes text;
  if (const TVex_EventPack* pack = EventPack()) pack->EventText(scene->firstEventText + Variant, text);
  return std::string(text);
}

std::int64_t TOds_NpcTalk::SecondsLeft(std::uint32_t now) const {
  const std::int64_t total = (IsStory() ? kStoryMs : kEncounterMs) / 1000;
  // The unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFF00 to 0x100 is
  // 512 ms. Started seconds don't count, so after 2500 ms two are taken off.
  const std::int64_t left = total - static_cast<std::int64_t>((now - StartTick) / 1000);
  return left < 0 ? 0 : left;
}

void TOds_NpcTalk::CheckTimeOut(std::uint32_t now) {
  // TimerOn goes off when an encounter is answered, so its outcome can be read without a limit.
  if (!TimerOn || Closed || !(IsEncounter() || IsStory())) return;
  // Exactly the limit is still in time; the talk ends on a later tick.
  if (now - StartTick <= (IsStory() ? kStoryMs : kEncounterMs)) return;
  // A story scene tells the server it was left unfinished (kind 27 says nothing); an encounter
  // goes without a word. The modal state ends and the window is freed at the next queue pass.
  if (const std::uint8_t code = StoryClosingCode(Kind); code != 0)
    QueueTalkMessage(std::string(kStoryClosing, sizeof kStoryClosing) + static_cast<char>(code));
  CloseTalk();
}

// Comes from the confirmation while the window is hidden, and both answers end by closing it.
// Without a link for the item's place, 0 is sent.
void TOds_NpcTalk::MerchantConfirmed(bool ok) {
  const NpcTalkLinks& links = NpcTalkLinkSet();
  if (ok) {
    const std::uint8_t place = links.merchantItemPlace ? links.merchantItemPlace() : 0;
    // Built from two characters, so a place of 0 is still sent as a byte; a C string would end
    // before it.
    if (Tqe_MsgSender* sender = TalkSender()) sender->SendCmd163(kTalkMerchantStore, std::string{'\x01', static_cast<char>(place)});
    if (links.createNpcStore) links.createNpcStore();
    if (Tqe_MsgSender* sender = TalkSender()) sender->SendOpenNpcService(kTalkMerchantService);
    if (links.setTalkTarget) links.setTalkTarget(kTalkMerchantItem);
  }
  CloseTalk();
}

// A portrait wins over a figure. With neither, or without the figure resources, the box stays
// empty.
void TOds_NpcTalk::DrawSpeaker() const {
  if (Portrait >= 0) return DrawMenuPicture(Portrait, Left + kTalkPortraitLeft, Top + kTalkPortraitTop, true);
  if (Figure <= 0 || !MainRoleExists()) return;
  // Part 5 of the figure, facing the viewer.
  const FigureDraw d{Left + kTalkFigureX, Top + kTalkFigureY, nullptr, Figure, 5, 2};
  // The box is 120 pixels square; the figure's anchor is at its middle across and 20 pixels above
  // its bottom edge.
  const PixelRect clip{Left + kTalkPortraitLeft, Top + kTalkPortraitTop, Left + kTalkPortraitRight, Top + kTalkPortraitBottom};
  // The own character (and a story's player figure below 1000) is drawn dressed.
  const bool dressed = IsEncounter() || (IsStory() && Figure < kTalkNpcFigureFrom);
  const Tqe_Man* own = OwnMan();
  // A dressed figure needs the own character for its looks; without one nothing is drawn, since
  // the plain drawing is for undressed figures.
  if (dressed && own != nullptr) {
    AppearanceItems looks = own->DrawnLooks();
    MainRole().DrawDressedPreview(d, looks, GameBackSurface(), clip, false);
  } else if (!dressed) {
    MainRole().DrawFigurePreview(d, GameBackSurface(), clip);
  }
}

void TOds_NpcTalk::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawSpeaker();
  DrawSmallText(NameX, NameY, SpeakerName, LineLook(0xFFFF, 200, 0, 20));
  DrawSmallText(Left + kTalkLinesLeft, Top + kTalkTextTop, Question, LineLook(0xFFFF, 348, 0, 18));
  if (IsStory()) {
    DrawSmallText(Left + kTalkLinesLeft, Top + kTalkPageTop, PageLine(), LineLook(0xFFFF, 348, 0, 18));
  } else {
    for (std::size_t i = 0; i < Answers.size(); ++i)
      DrawSmallText(Left + kTalkLinesLeft, Top + kTalkLinesTop + kTalkLineStep * static_cast<std::int32_t>(i), Answers[i],
                    LineLook(0xFFFF, 348, 0, 18));
  }
  if ((IsEncounter() || IsStory()) && TimerOn)
    DrawSmallText(Left + kTalkCountdownLeft, Top + kTalkTextTop, std::to_string(SecondsLeft(FrameClock)) + std::string("秒"_gbk),
                  LineLook(0xFFFF, 100, 0, 18));
  // Checked last because it may close the window, so the frame in which time runs out is still
  // drawn whole. PaintAndHitTest skips a hidden window, which therefore does not time out from
  // here.
  CheckTimeOut(FrameClock);
}

void TOds_NpcTalk::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  // The hovered answer is drawn again in another colour over the line Paint has just drawn.
  const int hovered = LineAt(handler.PaintMouseX(), handler.PaintMouseY(), 503, 16);
  if (hovered >= 0)
    DrawSmallText(Left + kTalkLinesLeft, Top + kTalkLinesTop + kTalkLineStep * hovered, Answers[static_cast<std::size_t>(hovered)],
                  LineLook(0xF800, 348, 0, 16));
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

TOds_NpcTalk* NpcTalk() {
  TOds_NpcTalk* talk = NpcTalkSlot().get();
  // A closed talk counts as none, even while its object still waits in the queue.
  return talk != nullptr && !talk->Closed ? talk : nullptr;
}

// Kinds outside 1..kLastStory are ignored. While a talk is open a request is dropped too, except
// an encounter's, which fills the open window anew.
void OpenNpcTalk(std::uint8_t kind, std::string_view data, std::uint8_t variant) {
  if (kind < 1 || kind > TOds_NpcTalk::kLastStory) return;
  if (TOds_NpcTalk* open = NpcTalk()) {
    if (kind >= TOds_NpcTalk::kFirstEncounter && kind <= TOds_NpcTalk::kLastEncounter) open->ShowTalk(data, variant);
    return;
  }
  if (NpcTalkSlot()) return;
  NpcTalkSlot() = std::make_unique<TOds_NpcTalk>(kind);
  // Added to the handler before ShowTalk, which asks that handler for focus and the modal state.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(NpcTalkSlot().get());
  NpcTalkSlot()->ShowTalk(data, variant);
}

void OpenHallTalk(std::string_view body) {
  if (body.size() < 2) throw RangeError("message 188/61: the encounter and its answer set cut short");
  // Read as unsigned, so a byte from 0x80 up doesn't turn negative.
  const int number = static_cast<std::uint8_t>(body[0]);
  // An unknown encounter is passed over quietly, whereas a short body throws.
  if (RoadEncounterOf(number) == nullptr) return;
  if (const auto& practice = NpcTalkLinkSet().practiceOpen; practice && practice()) return;
  // The second byte becomes Variant and so fixes the outcome before the player answers.
  OpenNpcTalk(static_cast<std::uint8_t>(number + 5), {}, static_cast<std::uint8_t>(body[1]));
}

void HandleStoryScene(std::string_view body) {
  if (body.size() < 2) throw RangeError("message 169/46: the talk number and group cut short");
  const auto number = static_cast<std::uint8_t>(body[0]), group = static_cast<std::uint8_t>(body[1]);
  // The talk kind is a byte: a number that carries it past 255 is refused, not wrapped.
  if (StoryGroupOffset(group) != 0 && number + StoryGroupOffset(group) > 0xFF)
    throw RangeError("message 169/46: a talk kind beyond 255");
  // Kind 0 means that number and group have no talk, and nothing opens. A story begins at page 0.
  const std::uint8_t kind = StoryKindOf(number, group);
  if (kind != 0) OpenNpcTalk(kind, {}, 0);
}

// One set for the whole program, made on first use and filled in place through this reference.
NpcTalkLinks& NpcTalkLinkSet() {
  static NpcTalkLinks links;
  return links;
}

}  // namespace xv
