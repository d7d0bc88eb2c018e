/*
 * Runs a window of two lists, the arts a teacher offers and those the own character knows, and
 * turns clicks on an offered art into study requests. The registry makes the window hidden; AddArt
 * fills the offered list, and FillBasicSkills rebuilds the known one from the role and shows the
 * window. A double click (one point) or a right click with a number prompt passes Refusal before
 * anything is sent, and ShowStudyOffer books the answer into both the list and the role. Requests
 * that must wait are sent by CheckTimers, which runs with each painting. Ready and LastRequest tie
 * these steps together: a request clears Ready, an answer sets it, and Close holds off in between.
 */
#include "windows/ods_study_wugon.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "windows/server_list.h"
#include "world/characters/man_utils.h"
#include "core/xv_log.h"
#include "screens/qe_close_button.h"
#include "screens/qe_command_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "ui/weak_handle.h"
#include "ui/window_registry.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/martial/lf_kf_manager.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kStudyInk = 0x0841, kStudyWhite = 0xFFFF, kStudyYellow = 0xFFE0, kStudyHoverText = 0x07E0,
                        kStudyHoverBack = 0xF800;
// Row i covers 180 + 21 * i and the 20 pixels from there, relative to the window's top. Painting
// and RowAt share these values, so the hit areas follow the drawn rows.
constexpr std::int32_t kStudyRowTop = 180, kStudyRowStep = 21, kStudyRowHeight = 20;
constexpr std::int32_t kStudyThumbTop = 177, kStudyTrackBottom = 325;
constexpr std::int32_t kTimedStudyCursor = 11;
// The least 精 with which LearnPointsAnswer starts a timed study.
constexpr std::int32_t kStudyJingForTimed = 200;
// The notes shown for a smaller number spell out 1000 in their text, so they must change together
// with this value.
constexpr std::int32_t kQuickLeast = 1000;

void StudyNote(std::string_view text) { AddStageNote(text, 0); }

// Ticks are unsigned: a difference such as now - LastRequest stays right even when the clock wraps
// past zero.
std::uint32_t StudyNow() { return FrameClock; }

// Null while there is no man manager or no own character; StillInPlace takes that as not having
// moved.
const Tqe_Man* StudyOwnMan() {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr ? men->OwnMan : nullptr;
}

std::int32_t StudySceneMap() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr ? scene->MapId : 0;
}

bool QuickModeOn() { return CommandForm().QuickSpending != 0; }

Bytes NumberText(std::int64_t n) { return Bytes(std::to_string(n)); }

// The text with its right end at `right` (8 pixels a byte).
void DrawRightAligned(std::int32_t right, std::int32_t y, std::string_view text, std::uint16_t colour) {
  // With right at 245 and the text "120", drawing starts at 245 - 24 = 221. GBK characters take
  // two bytes and so count 16 pixels.
  DrawSmallText(right - 8 * static_cast<std::int32_t>(text.size()), y, text, LineLook(colour, 160));
}

Bytes StudyArtName(std::int32_t id) {
  // Reading is named here and never looked up in the art manager; other ids give an empty name
  // while no manager exists.
  if (id == TOds_StudyWugon::kReadingArt) return Bytes("读书识字"_gbk);
  const TLF_KFManager* arts = KFManager();
  return arts != nullptr ? arts->SkillName(id) : Bytes();
}

Tqe_MsgSender* StudySender() { return ListSender(); }

bool IsBasicSkill(std::int32_t id) {
  return id >= TOds_StudyWugon::kFirstBasicSkill && id <= TOds_StudyWugon::kLastBasicSkill;
}

// Five numbers each ended by "@", each within its field: id, level, proficiency, points, 精.
std::optional<std::array<std::int64_t, 5>> ParseStudyText(std::string_view text) {
  // The limits match the fields the numbers end up in: 16 bits for id, level, points and 精, 32
  // signed bits for proficiency. The narrowing casts in ShowStudyOffer and StoreStudied rely on
  // this.
  static constexpr std::int64_t kMost[5] = {0xFFFF, 0xFFFF, std::numeric_limits<std::int32_t>::max(), 0xFFFF, 0xFFFF};
  std::array<std::int64_t, 5> n{};
  for (std::size_t i = 0; i < n.size(); ++i) {
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || at == 0) return std::nullopt;
    // The number must fill the whole field: "12x@" stops at the x and is refused, as are an empty
    // field, a negative number and one past its limit.
    const auto [end, error] = std::from_chars(text.data(), text.data() + at, n[i]);
    if (error != std::errc{} || end != text.data() + at || n[i] < 0 || n[i] > kMost[i]) return std::nullopt;
    text.remove_prefix(at + 1);
  }
  // Nothing may follow the fifth "@". "8014@5@120@300@90@" gives 8014, 5, 120, 300 and 90; without
  // the last "@" it is refused.
  if (!text.empty()) return std::nullopt;
  return n;
}

// The own character's store of a received id: basic slot m from the id's last two digits
// (1..15), reading, or an art slot (the art's own, else the first free; none when full).
void StoreStudied(Tqe_Role& role, std::int32_t receivedId, std::int32_t level, std::int32_t proficiency) {
  // The id is taken as received, before ExchangeStudyId: 8014 gives m = 14 and index 13.
  // FillBasicSkills applies the exchange when it reads the slot back, so exchanging here too would
  // swap the two skills.
  const std::int32_t m = receivedId % 100;
  if (IsBasicSkill(receivedId) && m >= 1 && m <= 15) {
    RoleSkill& skill = role.BasicSkills[static_cast<std::size_t>(m - 1)];
    skill.Level = static_cast<std::uint16_t>(level);
    skill.Proficiency = proficiency;
    return;
  }
  if (receivedId == TOds_StudyWugon::kReadingArt) {
    role.ReadingLevel = static_cast<std::uint16_t>(level);
    role.ReadingExp = proficiency;
    return;
  }
  // The art's own slot is looked for first, so a repeated answer updates it and does not take a
  // second slot. Id 0 marks a free slot.
  auto slot = std::find_if(role.MartialArts.begin(), role.MartialArts.end(),
                           [&](const RoleMartialArt& a) { return a.Id == receivedId; });
  if (slot == role.MartialArts.end())
    slot = std::find_if(role.MartialArts.begin(), role.MartialArts.end(), [](const RoleMartialArt& a) { return a.Id == 0; });
  if (slot == role.MartialArts.end()) {
    LogInfo("TOds_StudyWugon.ShowStudyOffer: no free art slot for " + std::to_string(receivedId));
    return;
  }
  slot->Id = static_cast<std::uint16_t>(receivedId);
  slot->Level = static_cast<std::uint16_t>(level);
  slot->Proficiency = proficiency;
}

}  // namespace

StudyWindowPorts& StudyWindowPortSet() {
  // One set for the whole program, made at first use. A port may be unset, so callers test each
  // one before calling it.
  static StudyWindowPorts ports;
  return ports;
}

// The swap is its own inverse, so the same call turns a received id into a listed one and a listed
// id back into the one to send.
std::int32_t ExchangeStudyId(std::int32_t id) {
  if (id == 8014) return 8015;
  if (id == 8015) return 8014;
  return id;
}

// The fourth power of the level over 300, rounded down: level 4 needs 256 / 300 = 0, level 5 needs
// 2, level 100 needs 333333. Widening before the multiplication keeps levels up to 65535 from
// overflowing.
std::uint64_t StudyExperienceNeeded(std::uint32_t level) {
  const std::uint64_t l = level;
  return l * l * l * l / 300;
}

// The window starts hidden and remembers where the character stands and on which map. StillInPlace
// and PaintAndHitTest compare against these values to close it once the character leaves.
TOds_StudyWugon::TOds_StudyWugon() {
  SetBounds(40, 100, 735, 407);
  BorderWidth = 0;
  Picture = LetteredPicture("lrn004");
  TeachPicture = MenuPicture("teach07");
  struct ListButton {
    Tqe_Button* TOds_StudyWugon::*field;
    const char* picture;
    std::int32_t left, top, step;
    bool offered;
  };
  // One row per arrow button: the field that keeps it, its picture and place, the scroll
  // direction, and whether it moves the offered or the known list.
  static constexpr ListButton kButtons[] = {{&TOds_StudyWugon::OfferUp, "lrn001", 312, 154, -1, true},
                                            {&TOds_StudyWugon::OfferDown, "lrn002", 312, 330, 1, true},
                                            {&TOds_StudyWugon::KnownUp, "lrn001", 646, 154, -1, false},
                                            {&TOds_StudyWugon::KnownDown, "lrn002", 646, 330, 1, false}};
  for (const ListButton& b : kButtons) {
    auto& button = NewChild<Tqe_Button>();
    button.Picture = MenuPicture(b.picture);
    button.SetBounds(b.left, b.top, 18, 20);
    const int step = b.step;
    const bool offered = b.offered;
    // step and offered are captured by value because these locals are gone by the time a click
    // arrives.
    button.OnClick = BoundTo(this, [step, offered](TOds_StudyWugon& w) {
      if (offered) w.ScrollOffer(step);
      else w.ScrollKnown(step);
    });
    this->*b.field = &button;
  }
  CloseButton = &NewChild<Tqe_CloseButton>();
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->SetBounds(668, 45, 16, 16);
  CloseButton->OnClick = BoundTo(this, &TOds_StudyWugon::Close);
  for (Tqe_ScrollButton* TOds_StudyWugon::*thumb : {&TOds_StudyWugon::OfferThumb, &TOds_StudyWugon::KnownThumb}) {
    auto& t = NewChild<Tqe_ScrollButton>();
    const bool offered = thumb == &TOds_StudyWugon::OfferThumb;
    t.Picture = MenuPicture("lrn003");
    t.Orientation = 1;
    t.SetBounds(offered ? 308 : 642, kStudyThumbTop, 24, 20);
    t.SetMinPos(kStudyThumbTop);
    // Height is 407 from the SetBounds call above, so the thumb's top can run from 177 to 307. The
    // bounds must be set before this line.
    t.SetMaxPos(Height - 100);
    // Dragging sets the first shown row from the thumb's position; the release then puts the thumb
    // at the exact place of the row reached.
    t.OnMove = BoundTo(this, [offered](TOds_StudyWugon& w) {
      if (offered)
        w.OfferTop = RowOfThumb(*w.OfferThumb, static_cast<std::int32_t>(w.ArtIds.size()), kRows, w.OfferTop);
      else
        w.KnownTop = RowOfThumb(*w.KnownThumb, static_cast<std::int32_t>(w.KnownIds.size()), kRows, w.KnownTop);
    });
    t.OnRelease = BoundTo(this, [](TOds_StudyWugon& w) { w.PlaceThumbs(); });
    this->*thumb = &t;
  }
  if (const Tqe_Man* own = StudyOwnMan()) OpenX = own->GetX(), OpenY = own->GetY();
  OpenMap = StudySceneMap();
  SetVisible(false);
}

// The three lists are parallel and must grow together. id uses the same numbering as KnownIds,
// since Refusal searches for it there and requests exchange it just before sending. level is the
// highest level this teacher can bring the art to.
void TOds_StudyWugon::AddArt(Bytes name, std::int32_t id, std::int32_t level) {
  ArtNames.push_back(std::move(name));
  ArtIds.push_back(id);
  ArtLevels.push_back(level);
}

void TOds_StudyWugon::FillBasicSkills(std::int32_t mode) {
  // Only 1 is taken over; with another value Mode stays as it was.
  if (mode == 1) Mode = 1;
  KnownNames.clear();
  KnownIds.clear();
  KnownLevels.clear();
  KnownProficiencies.clear();
  const auto add = [this](std::int32_t id, std::int32_t level, std::int32_t proficiency) {
    KnownNames.push_back(StudyArtName(id));
    KnownIds.push_back(id);
    KnownLevels.push_back(level);
    KnownProficiencies.push_back(proficiency);
  };
  if (const Tqe_Role* role = Role()) {
    for (std::int32_t m = 1; m <= 15; ++m) {
      const RoleSkill& s = role->BasicSkills[static_cast<std::size_t>(m - 1)];
      // A skill at level 0 with some proficiency is still listed. The slot for m = 14 appears
      // under 8015 and the one for 15 under 8014.
      if (s.Level != 0 || s.Proficiency != 0) add(ExchangeStudyId(8000 + m), s.Level, s.Proficiency);
    }
    if (role->ReadingLevel != 0 || role->ReadingExp != 0) add(kReadingArt, role->ReadingLevel, role->ReadingExp);
    for (const RoleMartialArt& a : role->MartialArts)
      if (a.Id != 0 && (a.Level != 0 || a.Proficiency != 0)) add(a.Id, a.Level, a.Proficiency);
  }
  // Comes after the refill because the thumbs' places depend on the lists' lengths. Without a role
  // the known list is empty, yet the window is still shown.
  PlaceThumbs();
  SetVisible(true);
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->SetFocusControl(this);
    m->SetModal(true, this);
  }
}

std::int32_t TOds_StudyWugon::OfferedArt() const {
  // OfferSelected can lie outside the list, for example after a right click on an empty row, so
  // callers take -1 as nothing chosen.
  if (OfferSelected < 0 || OfferSelected >= static_cast<std::int32_t>(ArtIds.size())) return -1;
  return ArtIds[static_cast<std::size_t>(OfferSelected)];
}

// Three outcomes: no value means the request may go, a text is the reason to show, and an empty
// text refuses silently because there is no role or no chosen art. Callers must test for emptiness
// before showing a note.
std::optional<Bytes> TOds_StudyWugon::Refusal(std::int32_t points, bool onePoint, bool quick) const {
  const Tqe_Role* role = Role();
  const std::int32_t a = OfferedArt();
  if (role == nullptr || a < 0) return Bytes();
  const auto known = std::find(KnownIds.begin(), KnownIds.end(), a);
  const auto canLearn = [&]() -> std::optional<Bytes> {
    Bytes reason;
    // The manager writes its objection into reason; a text empty or of spaces only counts as none.
    // Reading skips this check.
    if (const TLF_KFManager* arts = KFManager(); arts != nullptr && a != kReadingArt) arts->CheckCanLearn(a, reason);
    if (reason.find_first_not_of(' ') != Bytes::npos) return reason;
    return std::nullopt;
  };
  const auto havePoints = [&]() -> std::optional<Bytes> {
    if (onePoint && role->LearningPoints == 0) return Bytes("没有学习点数不能学"_gbk);
    if (!onePoint && role->LearningPoints < points) return Bytes("学习点数不足"_gbk);
    return std::nullopt;
  };
  const auto slotFree = [&]() -> std::optional<Bytes> {
    // Only a new martial art needs a free slot. Known arts already have theirs, and basic skills
    // and reading are stored elsewhere in the role.
    const bool free = std::any_of(role->MartialArts.begin(), role->MartialArts.end(),
                                  [](const RoleMartialArt& s) { return s.Id == 0; });
    if (known == KnownIds.end() && !IsBasicSkill(a) && a != kReadingArt && !free) return Bytes("学习项目已满"_gbk);
    return std::nullopt;
  };
  const auto enoughJing = [&]() -> std::optional<Bytes> {
    // Insight lowers the cost of a point: with 30 it is 20 - 15 = 5, so 精 5 is enough and 4 is
    // refused. From Insight 40 on the cost is zero or less, and only the floor of 2 still counts.
    const std::int32_t cost = 20 - role->Insight / 2;
    if (role->Jing - cost < 0 || role->Jing < 2) return Bytes("精不足无法学习"_gbk);
    return std::nullopt;
  };
  const auto levelAndExperience = [&]() -> std::optional<Bytes> {
    // An art not yet known has no level to compare, so neither the limit nor the experience check
    // applies to it.
    if (known == KnownIds.end()) return std::nullopt;
    const std::int32_t level = KnownLevels[static_cast<std::size_t>(known - KnownIds.begin())];
    // The offered row's level is the limit, and reaching it already refuses: level 50 against a
    // limit of 50 cannot go on.
    if (level >= ArtLevels[static_cast<std::size_t>(OfferSelected)]) return Bytes("学习的技能等级已达极限"_gbk);
    // The level is below its maximum here; counted in 64 bits, so no level wraps the product.
    if (role->Experience < StudyExperienceNeeded(static_cast<std::uint32_t>(std::max(level, 0))))
      return Bytes("实战经验不足"_gbk);
    return std::nullopt;
  };
  std::optional<Bytes> refusal;
  // The order decides which reason is shown when several apply. One point asks first whether the
  // art can be learned, several points ask first whether there are enough of them. The test for an
  // already known art in mode 2 exists only on the one-point path.
  if (onePoint) {
    if ((refusal = canLearn()) || (refusal = havePoints())) return refusal;
    if (Mode == 2 && known != KnownIds.end()) return Bytes("已学到该武功"_gbk);
    if ((refusal = slotFree()) || (refusal = enoughJing()) || (refusal = levelAndExperience())) return refusal;
    return std::nullopt;
  }
  if ((refusal = havePoints()) || (refusal = canLearn()) || (refusal = slotFree())) return refusal;
  // Quick spending skips the 精 check; the level and experience checks hold for it as well.
  if (!quick && (refusal = enoughJing())) return refusal;
  return levelAndExperience();
}

void TOds_StudyWugon::SendRequest(std::uint16_t art, std::int32_t points) {
  Tqe_MsgSender* sender = StudySender();
  if (sender == nullptr) return;
  if (Mode == 1) {
    // Every master's request, the timed and quick ones too, names the command menu's current
    // master, else the teacher the window was opened for.
    const std::int32_t master = CommandForm().CurrentMasterId;
    sender->SendStudyMartialArt(static_cast<std::uint32_t>(master != 0 ? master : NpcId), art,
                                static_cast<std::uint16_t>(points));
  } else {
    sender->SendStudyArt(NpcId, art, points);
  }
}

// Any change of position counts as having left. The map is compared separately in PaintAndHitTest.
bool TOds_StudyWugon::StillInPlace() const {
  const Tqe_Man* own = StudyOwnMan();
  return own == nullptr || (own->GetX() == OpenX && own->GetY() == OpenY);
}

// InOfferArea and OfferChosen come from the last left press, so a double click acts only if that
// press fell in the offered list's area and an offered row is chosen.
void TOds_StudyWugon::LearnOnePoint() {
  if (QuickModeOn()) return StudyNote("在快速消点状态下 至少要1000点才能消"_gbk);
  const StudyWindowPorts& ports = StudyWindowPortSet();
  const bool timed = ports.timedStudyServerMode && ports.timedStudyServerMode();
  // While the server runs timed study, single points are refused except in mode 2.
  if ((timed && Mode != 2) || !InOfferArea) return;
  if (!StillInPlace()) return Close();
  if (!OfferChosen || ArtIds.empty()) return;
  if (const std::optional<Bytes> refusal = Refusal(1, true, false)) {
    if (!refusal->empty()) StudyNote(*refusal);
    return;
  }
  // Requests closer together than kRequestGapMs are dropped without a note.
  if (StudyNow() - LastRequest < kRequestGapMs) return;
  const auto art = static_cast<std::uint16_t>(ExchangeStudyId(OfferedArt()));
  if (Mode == 2) {
    if (Tqe_MsgSender* sender = StudySender()) sender->SendCmd163(2, WordToBytes(art));
  } else {
    SendRequest(art, 1);
  }
  // From here until ShowStudyOffer sets Ready again, Close declines unless kCloseWaitMs has passed
  // since LastRequest.
  Ready = false;
  LastRequest = StudyNow();
}

void TOds_StudyWugon::AskPoints(std::int32_t row) {
  if (Mode == 2) return;
  if (!StillInPlace()) return Close();
  // row counts from the first visible one. The sum may lie past the end of the list, which is
  // tested before the prompt opens.
  OfferSelected = OfferTop + row;
  PointCount = 0;
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr || OfferSelected >= static_cast<std::int32_t>(ArtNames.size())) return;
  Bytes question(GbkString<"请输入要学习">());
  question += '\'';
  question += ArtNames[static_cast<std::size_t>(OfferSelected)];
  question += '\'';
  question += GbkString<"的点数">();
  // The answer arrives later, and LearnPointsAnswer reads the art from OfferSelected again, so
  // that field carries the choice across the prompt.
  prompt->AskNumber(question, 0, BoundTo(this, &TOds_StudyWugon::LearnPointsAnswer));
}

void TOds_StudyWugon::LearnPointsAnswer(bool ok, std::int32_t n) {
  // Focus and modality return to this window before any early return, so a cancelled prompt
  // restores them too.
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->SetFocusControl(this);
    m->SetModal(true, this);
  }
  Tqe_Role* role = Role();
  if (!ok || role == nullptr || n < 1 || OfferedArt() < 0) return;
  const bool quick = QuickModeOn();
  if (quick && n < kQuickLeast) return StudyNote("在快速消点状态下 至少要1000点才能消"_gbk);
  if (const std::optional<Bytes> refusal = Refusal(n, false, quick)) {
    if (!refusal->empty()) StudyNote(*refusal);
    return;
  }
  // The prompt has no upper bound: the points counted never pass those held.
  n = std::min<std::int32_t>(n, role->LearningPoints);
  const StudyWindowPorts& ports = StudyWindowPortSet();
  RequestedPoints = n;
  const std::int32_t divisor = ports.quickModeDivisor ? ports.quickModeDivisor() : 1;
  // The division comes first and drops the remainder: 2500 points with a divisor of 1000 give a
  // wait of 2 * 1000 = 2000. A divisor of zero or less means no wait.
  QuickWait = divisor > 0 ? n / divisor * 1000 : 0;
  if (!quick) {
    // Counts how many of the n points the present 精 can pay for; Refusal has already vouched for
    // the first. With cost 5, 精 22 and n = 10, 精 goes 17, 12, 7, 2 and PointCount ends at 4. Each
    // point takes at least 2, so the loop also moves on when the cost is zero or negative.
    const std::int32_t cost = 20 - role->Insight / 2;
    std::int32_t jing = role->Jing - std::max(cost, 2);
    PointCount = 1;
    while (PointCount < n && jing >= cost && jing >= 2) {
      jing -= std::max(cost, 2);
      ++PointCount;
    }
  }
  // Kept in a field because a quick or timed request is sent later by CheckTimers, when the
  // selection may no longer be the same.
  RequestArt = static_cast<std::uint16_t>(ExchangeStudyId(OfferedArt()));
  const bool timed = ports.timedStudyServerMode && ports.timedStudyServerMode();
  // No study request is sent here: the port is told, and CheckTimers sends it once studyStartTick
  // is set and the wait is over. The role's three pools are emptied at once, without waiting for
  // an answer.
  if (quick) {
    QuickPending = 1;
    if (ports.sendQuickPointStudy) ports.sendQuickPointStudy();
    role->Jing = 0;
    role->Shen = 0;
    role->InnerForce = 0;
  } else if (Mode == 1) {
    SendRequest(RequestArt, PointCount);
  } else if (timed) {
    if (role->Jing < kStudyJingForTimed) return StudyNote("精不足无法学习"_gbk);
    // Only the start is noted, with the cursor changed; CheckTimers sends the request after
    // kTimedStudyMs. It uses RequestedPoints, the number asked for, and not PointCount.
    TimedStart = StudyNow();
    if (Tqe_Cursor* cursor = GameCursor()) {
      cursor->SetKind(kTimedStudyCursor);
      cursor->SetTargetMode(true);
    }
  } else {
    SendRequest(RequestArt, PointCount);
  }
  LastRequest = StudyNow();
  Ready = false;
}

// Three independent timers: the timed study, the end of quick spending, and the request held until
// the start tick is set. A zero start value means the timer is not running.
void TOds_StudyWugon::CheckTimers() {
  const std::uint32_t now = StudyNow();
  const auto endCursor = [] {
    if (Tqe_Cursor* cursor = GameCursor()) {
      cursor->SetTargetMode(false);
      cursor->CancelAction();
    }
  };
  if (TimedStart != 0 && now - TimedStart > kTimedStudyMs) {
    if (Tqe_MsgSender* sender = StudySender()) sender->SendStudyArt(NpcId, RequestArt, RequestedPoints);
    endCursor();
    // Back to zero so the request goes out once and not again with the next painting.
    TimedStart = 0;
    Ready = false;
  }
  Tqe_CommandForm& menu = CommandForm();
  const StudyWindowPorts& ports = StudyWindowPortSet();
  if (menu.QuickSpending != 0 && menu.SpendingStopwatch != 0 && now - menu.SpendingStopwatch > kQuickModeMs) {
    if (ports.endQuickStudy) {
      ports.endQuickStudy();
    } else {
      menu.QuickSpending = 0;
      StudyNote("你的快速消点状态 已经结束了"_gbk);
    }
    menu.SpendingStopwatch = 0;
  }
  const std::uint32_t start = ports.studyStartTick ? ports.studyStartTick() : 0;
  if (start == 0) return;
  // Read after the block above, which may just have ended quick spending; in that case the held
  // request goes out without further waiting.
  const bool quick = menu.QuickSpending != 0;
  // The max keeps a negative wait from turning into a huge unsigned number.
  if (quick && now - start <= static_cast<std::uint32_t>(std::max(QuickWait, 0))) return;
  SendRequest(RequestArt, RequestedPoints);
  // The start tick is cleared after sending, since a tick left set would send the same request
  // again at the next painting.
  if (ports.clearStudyStartTick) ports.clearStudyStartTick();
  QuickPending = 0;
  endCursor();
  LastRequest = now;
  Ready = false;
}

// Takes the server's answer. "8014@5@120@300@90@" sets the learning points to 300 and 精 to 90,
// updates or adds the row with id 8015, and stores level 5 and proficiency 120 in basic slot index
// 13. Malformed text or a missing role returns false and changes nothing.
bool TOds_StudyWugon::ShowStudyOffer(std::string_view text) {
  const std::optional<std::array<std::int64_t, 5>> n = ParseStudyText(text);
  Tqe_Role* role = Role();
  if (!n) {
    LogInfo("TOds_StudyWugon.ShowStudyOffer: not five numbers in range: " + std::string(text.substr(0, 64)));
    return false;
  }
  if (role == nullptr) return false;
  const auto received = static_cast<std::int32_t>((*n)[0]);
  const auto level = static_cast<std::int32_t>((*n)[1]), proficiency = static_cast<std::int32_t>((*n)[2]);
  const std::int32_t id = ExchangeStudyId(received);
  role->LearningPoints = static_cast<std::uint16_t>((*n)[3]);
  role->Jing = static_cast<std::uint16_t>((*n)[4]);
  const auto row = std::find(KnownIds.begin(), KnownIds.end(), id);
  if (row == KnownIds.end()) {
    const auto offered = std::find(ArtIds.begin(), ArtIds.end(), id);
    // The offered list's name is preferred; the art manager is asked only when the art is not on
    // offer.
    KnownNames.push_back(offered != ArtIds.end() ? ArtNames[static_cast<std::size_t>(offered - ArtIds.begin())]
                                                 : StudyArtName(id));
    KnownIds.push_back(id);
    KnownLevels.push_back(level);
    KnownProficiencies.push_back(proficiency);
    const auto total = static_cast<std::int32_t>(KnownIds.size());
    // A new row is added at the end, so the list scrolls to its last page to show it.
    KnownTop = total > kRows ? total - kRows : 0;
  } else {
    const auto r = static_cast<std::int32_t>(row - KnownIds.begin());
    KnownLevels[static_cast<std::size_t>(r)] = level;
    KnownProficiencies[static_cast<std::size_t>(r)] = proficiency;
    KnownSelected = r;
    // A row beyond the first page is brought to the bottom of the view; an earlier one scrolls the
    // list back to the top.
    KnownTop = r >= kRows ? r - (kRows - 1) : 0;
  }
  // Gets the id as received, while the lists above use the exchanged one.
  StoreStudied(*role, received, level, proficiency);
  PlaceThumbs();
  Ready = true;
  return true;
}

void TOds_StudyWugon::Close() {
  // While an answer is due the call does nothing, and the window stays until it is closed again
  // later. Setting Ready beforehand, as PaintAndHitTest does, forces the closing.
  if (!Ready && StudyNow() - LastRequest < kCloseWaitMs) return;
  if (Tqe_Role* role = Role())
    role->ArtCount = static_cast<std::uint8_t>(std::count_if(role->MartialArts.begin(), role->MartialArts.end(),
                                                             [](const RoleMartialArt& a) { return a.Id != 0; }));
  // Taking the instance out of the registry hands its ownership to self.
  std::unique_ptr<Tqe_GrBasic> self = TakeWindowInstance(RegisteredWindow::StudyArts);
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->SetModal(false, this);
    // Closing runs inside the window's own paint or button: freed after the frame.
    if (self) m->QueueFree(std::move(self));
  }
  // Only free functions and ports are called from here on. The window now belongs to the free
  // queue, or to self until the return when there is no menu handler.
  if (Tqe_MsgSender* sender = StudySender()) sender->SendCmd36(5, 1);
  if (const auto& clear = StudyWindowPortSet().clearMasterTeaching) clear();
}

void TOds_StudyWugon::ScrollOffer(int step) { ScrollRows(OfferTop, static_cast<std::int32_t>(ArtIds.size()), step); }

void TOds_StudyWugon::ScrollKnown(int step) { ScrollRows(KnownTop, static_cast<std::int32_t>(KnownIds.size()), step); }

// Only the sign of step counts, one row per call. top stays between 0 and total - kRows, so a list
// that fits on one page does not move.
void TOds_StudyWugon::ScrollRows(std::int32_t& top, std::int32_t total, int step) {
  if (step < 0 && top >= 1) --top;
  if (step > 0 && top < total - kRows) ++top;
  PlaceThumbs();
}

void TOds_StudyWugon::PlaceThumbs() {
  if (OfferThumb) PlaceThumbAtRow(*OfferThumb, OfferTop, static_cast<std::int32_t>(ArtIds.size()), kRows);
  if (KnownThumb) PlaceThumbAtRow(*KnownThumb, KnownTop, static_cast<std::int32_t>(KnownIds.size()), kRows);
}

// Gives the visible row, not the list entry: callers add the list's top row and check the end. Row
// 0 covers 180 to 199 and row 1 201 to 220 below Top; pixel 200 between them gives -1. The right
// edge is excluded.
std::int32_t TOds_StudyWugon::RowAt(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t right) const {
  if (x < Left + left || x >= Left + right) return -1;
  for (std::int32_t i = 0; i < kRows; ++i) {
    const std::int32_t top = Top + kStudyRowTop + kStudyRowStep * i;
    if (y >= top && y < top + kStudyRowHeight) return i;
  }
  return -1;
}

void TOds_StudyWugon::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  Tqe_Form::MouseLeftDown(shift, x, y);
  const std::int32_t offer = RowAt(x, y, 100, 296), known = RowAt(x, y, 414, 610);
  if (offer >= 0 && OfferTop + offer < static_cast<std::int32_t>(ArtIds.size())) {
    OfferSelected = OfferTop + offer;
    // Choosing in one list drops the choice in the other, so a double click on a known art sends
    // nothing.
    OfferChosen = true;
    KnownChosen = false;
  } else if (known >= 0 && KnownTop + known < static_cast<std::int32_t>(KnownIds.size())) {
    KnownSelected = KnownTop + known;
    KnownChosen = true;
    OfferChosen = false;
  }
  // Set anew by every left press. The area is larger than the rows, so a press beside them inside
  // it keeps an earlier choice usable.
  InOfferArea = x >= Left + 87 && x < Left + 300 && y >= Top + 154 && y < Top + 347;
  // A press in a list's track scrolls it a row toward the press.
  if (y >= Top + kStudyThumbTop && y < Top + kStudyTrackBottom) {
    for (Tqe_ScrollButton* thumb : {OfferThumb, KnownThumb}) {
      if (thumb == nullptr || x < Left + thumb->Left || x >= Left + thumb->Left + thumb->Width) continue;
      // A press above the thumb's top scrolls up, any other in the track down. Thumb positions are
      // relative to the window, hence the added Top.
      const int step = y < Top + thumb->Top ? -1 : 1;
      if (thumb == OfferThumb) ScrollOffer(step);
      else ScrollKnown(step);
    }
  }
}

void TOds_StudyWugon::DblClick() {
  Tqe_Form::DblClick();
  // The double click carries no point of its own; the press before it has set the selection and
  // the area.
  LearnOnePoint();
}

void TOds_StudyWugon::MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  Tqe_Form::MouseRightDown(shift, x, y);
  const std::int32_t row = RowAt(x, y, 100, 312);
  // No earlier left click is needed, since AskPoints selects the row itself.
  if (row >= 0) AskPoints(row);
}

void TOds_StudyWugon::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawMenuPicture(TeachPicture, Left + 363, Top + 147, true);
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  const TextLook ink = LineLook(kStudyInk, 160);
  DrawRightAligned(Left + 245, Top + 114, NumberText(role->LearningPoints), kStudyInk);
  const struct {
    std::int64_t now, most;
    std::int32_t y;
  } pools[] = {{role->Jing, role->MaxJing, 56}, {role->Qi, role->MaxQi, 89}, {role->Shen, role->MaxShen, 122}};
  for (const auto& p : pools) {
    DrawSmallText(Left + 552, Top + p.y, NumberText(p.now), ink);
    DrawSmallText(Left + 592, Top + p.y, "/" + NumberText(p.most), ink);
  }
  Bytes faction;
  if (const Tqe_FactionManager* factions = FactionManager()) {
    // A faction id the manager does not know gives a negative index, and the name is then drawn
    // empty.
    const int index = factions->IndexOfId(role->GetFactionId());
    if (const Tqe_Faction* f = index >= 0 ? factions->FactionAt(index) : nullptr) faction = f->Name;
  }
  DrawSmallText(Left + 157, Top + 70, faction, ink);
  DrawSmallText(Left + 342, Top + 70, MasterText, ink);
}

void TOds_StudyWugon::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  if (!StillInPlace() || StudySceneMap() != OpenMap) {
    // Skips the wait for an outstanding answer. The return after Close matters, because the window
    // has left the registry and must not go on painting.
    Ready = true;
    Close();
    return;
  }
  Paint();
  for (const std::int32_t x : {250, 493}) DrawSmallText(Left + x, Top + 155, "等级"_gbk, LineLook(kStudyYellow, 160));
  DrawSmallText(Left + 581, Top + 155, "熟练度"_gbk, LineLook(kStudyYellow, 160));
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  const auto colourOf = [](bool hovered, bool selected) {
    // Hovering wins over being selected.
    return hovered ? kStudyHoverText : selected ? kStudyYellow : kStudyWhite;
  };
  const auto drawName = [](std::int32_t x, std::int32_t y, const Bytes& name, bool hovered, std::uint16_t colour) {
    DrawSmallText(x, y, name, LineLook(colour, 8 * static_cast<std::int32_t>(name.size()), hovered ? kStudyHoverBack : 0));
  };
  const std::int32_t hoverOffer = RowAt(mx, my, 100, 296), hoverKnown = RowAt(mx, my, 414, 610);
  for (std::int32_t i = 0; i < kRows && OfferTop + i < static_cast<std::int32_t>(ArtIds.size()); ++i) {
    const auto r = static_cast<std::size_t>(OfferTop + i);
    const std::int32_t y = Top + kStudyRowTop + kStudyRowStep * i;
    const std::uint16_t colour = colourOf(hoverOffer == i, OfferTop + i == OfferSelected);
    drawName(Left + 92, y, ArtNames[r], hoverOffer == i, colour);
    DrawRightAligned(Left + 280, y, NumberText(ArtLevels[r]), colour);
  }
  for (std::int32_t i = 0; i < kRows && KnownTop + i < static_cast<std::int32_t>(KnownIds.size()); ++i) {
    const auto r = static_cast<std::size_t>(KnownTop + i);
    const std::int32_t y = Top + kStudyRowTop + kStudyRowStep * i;
    const std::uint16_t colour = colourOf(hoverKnown == i, KnownTop + i == KnownSelected);
    drawName(Left + 374, y, KnownNames[r], hoverKnown == i, colour);
    DrawRightAligned(Left + 524, y, NumberText(KnownLevels[r]), colour);
    DrawRightAligned(Left + 629, y, NumberText(KnownProficiencies[r]), colour);
  }
  // The timers run only from here, so a hidden window, which returns at the top, sends nothing
  // that is due.
  CheckTimers();
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// Null when the window is not open, so callers must test the result.
TOds_StudyWugon* StudyWindow() { return dynamic_cast<TOds_StudyWugon*>(WindowInstance(RegisteredWindow::StudyArts)); }

void RegisterStudyWindow() {
  RegisterWindowKind(RegisteredWindow::StudyArts,
                     {[] { return std::make_unique<TOds_StudyWugon>(); },
                      [](Tqe_GrBasic& window, std::int32_t npcId, std::int32_t mode) {
                        // The cast relies on the registry passing the window its own factory made.
                        // NpcId is set before the window is shown; the offered list is not filled
                        // here but through AddArt.
                        auto& study = static_cast<TOds_StudyWugon&>(window);
                        study.NpcId = static_cast<std::uint16_t>(npcId);
                        study.FillBasicSkills(mode);
                      }});
}

}  // namespace xv
