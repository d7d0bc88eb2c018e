/*
 * Shows what a master offers to teach and lets a master set the conditions for learning an art.
 * The offer window reads the Study list in Teaching(), works out which of those arts the own
 * character can take up, and answers an invitation with yes or no. The conditions window edits one
 * record of Teaching().Limits per art, checks it against the art's power and the master's own
 * values, then sends it. Both sit in static slots, and the offer window depends on the command
 * form's OfferMode being set before it is constructed.
 */
#include "features/mentorship/mir_wu_gon_train_info.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/event_windows/window_lifetime.h"
#include "features/mentorship/mentor_window_parts.h"
#include "features/mentorship/mentorship_windows.h"
#include "features/mentorship/mir_wu_gon_train.h"
#include "messages/family_common.h"
#include "messages/mentorship_messages.h"
#include "screens/qe_command_form.h"
#include "screens/screen_drawing.h"
#include "ui/ods_scroll_bar.h"
#include "ui/picture_button.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"
#include "world/martial/teaching_data.h"

namespace xv {
namespace {

using namespace xv::literals;

// Searched from front to back, so the order carries no meaning. These arts get extra checks in
// SaveConditions whatever their power is.
constexpr std::uint16_t kSpecialSkills[] = {1005, 1026, 1040, 1104, 1107, 1209, 1210, 1301, 1302, 1304, 1512, 1521, 2301,
                                            2309, 2504, 2605, 2618, 2620, 2708, 3108, 3205, 3301, 3601, 3602, 3603, 3607,
                                            3616, 3800, 3812, 3830, 3845, 3859, 3862, 3869, 3874, 3879, 3898};

// The position is the field number used throughout: by OwnFieldValue, by the record's Values and
// as the byte sent before a value. Reordering the labels alone would put them beside the wrong
// fields.
constexpr std::string_view kFieldLabels[learning::kFields] = {
    "基本刀法"_gbk, "基本枪法"_gbk, "基本剑法"_gbk, "基本鞭法"_gbk, "基本棍法"_gbk, "基本内功"_gbk, "基本刺术"_gbk,
    "基本身法"_gbk, "基本毒术"_gbk, "基本医术"_gbk, "基本阵法"_gbk, "搏击格斗"_gbk, "闪躲踪跃"_gbk, "拆招卸力"_gbk,
    "基本暗器"_gbk, "读书识字"_gbk, "臂力"_gbk,     "胆识"_gbk,     "悟性"_gbk,     "福缘"_gbk,     "定力"_gbk,
    "机敏"_gbk,     "根骨"_gbk,     "名声"_gbk,     "江湖历练"_gbk, "实战经验"_gbk};
// The refusal names the field as its label does, except the dodging skill's.
constexpr std::string_view kDodgeRefusalName = "闪躲跳跃"_gbk;
constexpr std::string_view kRefusalHead = "你设定"_gbk;
constexpr std::string_view kRefusalTail = "的级数不能大于自己的级数"_gbk;
constexpr std::string_view kCombatRefusal = "你设定实战经验不能大于自己的实战经验"_gbk;

// Field 25, the last one, holds combat experience.
constexpr int kCombatField = 25, kFirstUnsignedField = 23;
// Experience bounds by power: 8000000 from power 31, 4000000 above 25, 2000000 from 21.
constexpr std::int64_t kTier31 = 8000000, kTier26 = 4000000, kTier21 = 2000000, kSpecialCombat = 5000000;
constexpr std::int64_t kRelatedMinimum = 80;
// The conditions window takes ids up to this one from the catalogue and looks higher ones up among
// the self-made arts.
constexpr std::uint16_t kConditionLastCatalogued = 9999;
constexpr std::uint16_t kTitleInk = 2113, kFeatureInk = 21, kInfoHeadInk = 0xFFE0, kInfoRowInk = 0xFFFF, kCaptionInk = 2016;

constexpr std::string_view kTier31Refusal =
    "依据此武功的强度系数 实战经验条件设定需大于8000000,相对应的基本武功条件设定需大于80级"_gbk;
constexpr std::string_view kTier26Refusal = "依据此武功的强度系数 实战经验条件设定需大于4000000"_gbk;
constexpr std::string_view kTier21Refusal = "依据此武功的强度系数 实战经验条件设定需大于2000000"_gbk;
constexpr std::string_view kSpecialRelatedRefusal = "必杀技 相对应基本武功条件设定需大于80级"_gbk;
constexpr std::string_view kSpecialCombatRefusal = "必杀技 实战经验条件设定需大于8000000"_gbk;
constexpr std::string_view kConditionsSaved = "你要传授的武功学习条件已经设定成功"_gbk;
constexpr std::string_view kFeatureLabels[] = {"毒"_gbk, "医"_gbk, "刀"_gbk, "剑"_gbk, "拳掌"_gbk,
                                               "鞭"_gbk, "棍"_gbk, "刺术"_gbk, "暗器"_gbk, "枪"_gbk};

// Owns the offer window; empty while it is closed.
std::unique_ptr<Tmir_WuGonTrainInfo>& OfferSlot() {
  static std::unique_ptr<Tmir_WuGonTrainInfo> window;
  return window;
}

// Owns the conditions window in the same way, independently of the offer window, so both can exist
// at once.
std::unique_ptr<Tmir_LearnRestriction>& ConditionSlot() {
  static std::unique_ptr<Tmir_LearnRestriction> window;
  return window;
}

// Column and place within it of a condition field.
std::pair<int, int> FieldPlace(int field) { return field < 21 ? std::pair{field / 7, field % 7} : std::pair{3, field - 21}; }

// Indexed by the column from FieldPlace: field 9 goes to column 1, place 2, and field 25 to column
// 3, place 4. A label begins about 75 pixels left of its editor.
constexpr std::int32_t kFieldX[] = {140, 290, 438, 585};
constexpr std::int32_t kLabelX[] = {63, 215, 363, 510};

// Reads the leading number and ignores what follows: "12a" gives 12. Empty text, text without a
// leading number and a number too large for 64 bits give 0.
std::int64_t ParseField(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() ? value : 0;
}

}  // namespace

namespace learning {

// Arts up to lastCatalogued have their power computed by the manager; higher ids are searched
// among the self-made arts. Without a manager or a match the result is 0, which places no demand
// on experience.
long double ArtPower(std::uint16_t art, std::uint16_t lastCatalogued) {
  const TLF_KFManager* arts = KFManager();
  if (arts == nullptr) return 0;
  if (art <= lastCatalogued) return arts->SkillPower(art, 100);
  for (const auto& [id, strength] : arts->SelfMadePowers)
    if (id == art) return strength;
  return 0;
}

// Experience must exceed the bound, so power 26 with exactly 4000000 is still refused. Power may
// be fractional: 25.5 falls in the middle tier, while 25 belongs to the lowest one.
bool PowerAllows(long double power, std::uint32_t combatExperience) {
  if (power < 21) return true;
  // Must stand before the test for more than 25, which would also catch 31 and above.
  if (power >= 31) return combatExperience > kTier31;
  if (power > 25) return combatExperience > kTier26;
  return combatExperience > kTier21;
}

bool IsSpecialSkill(std::uint16_t art) {
  return std::find(std::begin(kSpecialSkills), std::end(kSpecialSkills), art) != std::end(kSpecialSkills);
}

// Finds the field, 0 to 14 for a catalogued art, of the basic skill an art builds on, or -1 when
// there is none. Callers have to expect -1.
int RelatedBasicField(std::uint16_t art) {
  const TLF_KFManager* arts = KFManager();
  if (arts == nullptr) return -1;
  // Ids past the catalogue have no attribute row; the manager's index for a hundred times the id
  // serves directly as the field.
  if (art > kLastCataloguedArt) {
    const int group = arts->SkillIndex(static_cast<std::int64_t>(art) * 100);
    return group >= 0 && group < kFields ? group : -1;
  }
  const int index = arts->SkillIndex(art);
  if (index < 0 || static_cast<std::size_t>(index) >= arts->Attributes().size()) return -1;
  const auto& raw = arts->Attributes()[static_cast<std::size_t>(index)].Raw;
  // The first of the three bytes within 1 to 15 counts, and it is 1-based: bytes 0, 6, 3 give
  // field 5.
  for (const std::size_t at : {7u, 8u, 9u})
    if (raw[at] >= 1 && raw[at] <= 15) return raw[at] - 1;
  return -1;
}

// Expects a field that is not negative, as CheckField ensures. Without a role the result is 0, so
// CheckField then refuses a positive condition.
std::int64_t OwnFieldValue(int field) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return 0;
  if (field < 15) return role->BasicSkills[static_cast<std::size_t>(field)].Level;
  switch (field) {
    case 15: return role->ReadingLevel;
    case 16: return role->Strength;
    case 17: return role->Courage;
    case 18: return role->Insight;
    case 19: return role->Fortune;
    case 20: return role->Composure;
    case 21: return role->Agility;
    case 22: return role->Constitution;
    case 23: return role->Fame;
    case 24: return role->Seasoning;
    default: return role->Experience;
  }
}

// A master cannot demand more than he has himself. With an own level of 60, 60 passes and 61 is
// refused; no value returned means accepted.
std::optional<Bytes> CheckField(int field, std::int64_t value) {
  if (field < 0 || field >= kFields) return std::nullopt;
  if (field >= kFirstUnsignedField && value < 0) return std::nullopt;
  if (value <= OwnFieldValue(field)) return std::nullopt;
  // Combat experience has a complete sentence of its own, while other fields are named between a
  // common head and tail.
  if (field == kCombatField) return Bytes(kCombatRefusal);
  const std::string_view name = field == 12 ? kDodgeRefusalName : kFieldLabels[field];
  return Bytes(kRefusalHead) + Bytes(name) + Bytes(kRefusalTail);
}

}  // namespace learning

// --- the offer window ---

Tmir_WuGonTrainInfo::Tmir_WuGonTrainInfo() {
  // Same bounds as the teaching window, whose row positions Paint borrows too.
  SetBounds(25, 52, 750, 408);
  Picture = MenuPicture("teach01");
  ListPicture = MenuPicture("teach04");
  FramePicture = MenuPicture("teach07");
  OfferBar = &MentorRowBar(*this, 329);
  LearnableBar = &MentorRowBar(*this, 658);
  CloseButton = &AddMenuPictureButton(*this, 685, 43, 16, 16, "cls002");
  CloseButton->OnClick = [this] { CloseAndFree(); };
  // Read once and kept for the window's life, so clearing OfferMode later does not turn an
  // invitation into a plain view. The yes and no buttons exist only for an invitation.
  Invitation = CommandForm().OfferMode;
  if (Invitation) {
    AcceptButton = &AddMenuPictureButton(*this, 348, 80, 48, 20, "yes001");
    AcceptButton->OnClick = [this] { Accept(); };
    RefuseButton = &AddMenuPictureButton(*this, 348, 120, 48, 20, "yes002");
    RefuseButton->OnClick = [this] { Refuse(); };
  }
}

void Tmir_WuGonTrainInfo::SetOfferCount(int count) { OfferBar->SetCount(count); }

// Takes the names from the known player if there is one, otherwise the requester's stored name for
// an invitation. It then filters the Study list into what the own character could learn now.
void Tmir_WuGonTrainInfo::ShowOffer(std::string_view intro) {
  // An open invitation shows the inviting master; otherwise the master the command menu looked up.
  const std::int32_t masterId = Invitation ? Mentorship().RequesterId : MasterInquiryTarget();
  if (const Tqe_Player* master = PlayerOfId(masterId)) {
    MasterName = CutOnCharacter(master->GetName(), 16);
    SectName = master->FactionId != 0 ? master->GetFactionName() : Bytes();
  } else if (Invitation) {
    MasterName = Mentorship().RequesterName;
  }
  Intro = CutOnCharacter(intro, TeachingData::kIntroRoom);
  ShowFocusedAndModal(*this);
  // Cleared first because a reused window may still hold the rows of an earlier offer.
  LearnableArts.clear();
  const Tqe_Role* role = Role();
  const std::uint32_t combat = role != nullptr ? role->Experience : 0;
  for (const StudyEntry& offered : Teaching().Study) {
    // The Study list is filled from the front, so the first id of 0 ends it; Paint counts its rows
    // by the same rule.
    if (offered.ArtId == 0 || LearnableArts.size() >= kLearnable) break;
    const long double power = learning::ArtPower(offered.ArtId);
    const int basic = teaching::BasicIndexOf(offered.ArtId);
    // Kept apart from the level: no value means not yet learned, which decides below where the
    // name and level come from.
    const std::optional<std::int32_t> own = basic < 0 ? teaching::OwnArtLevel(offered.ArtId) : std::nullopt;
    bool basicName = false;
    for (int i = 0; i < teaching::kBasicSkills && !basicName; ++i)
      if (offered.Name == teaching::BasicSkillName(i)) {
        // A basic skill is recognised by its name, shown with the own level and exempt from the
        // power test.
        basicName = true;
        LearnableArts.push_back({offered.Name, static_cast<std::int16_t>(teaching::OwnBasicLevel(i))});
      }
    if (basicName) continue;
    // Leaves out arts that are too strong for now: power 27 with 3000000 experience stays off this
    // list, though the offer list on the left still shows it. Arts already learned are tested as
    // well.
    if (!learning::PowerAllows(power, combat)) continue;
    const TLF_KFManager* arts = KFManager();
    // A learned art shows the own level; a new one shows 0 and takes its name from the manager
    // where possible.
    if (own) LearnableArts.push_back({offered.Name, static_cast<std::int16_t>(*own)});
    else LearnableArts.push_back({arts != nullptr ? arts->SkillName(offered.ArtId) : offered.Name, 0});
  }
  LearnableBar->SetCount(static_cast<std::int32_t>(LearnableArts.size()));
}

// Sends the requester's id followed by one byte, 1 for yes and 2 for no. Answered is set even
// without a sender, so closing does not try to answer again.
void Tmir_WuGonTrainInfo::Answer(std::uint8_t answer) {
  Answered = 1;
  if (Tqe_MsgSender* sender = MentorSender())
    sender->SendTrainingInfo17(PackDWord(static_cast<std::uint32_t>(Mentorship().RequesterId)) +
                               Bytes(1, static_cast<char>(answer)));
}

// The answer has to go before the close, because CloseAndFree refuses an invitation that has none.
void Tmir_WuGonTrainInfo::Accept() {
  Answer(1);
  CloseAndFree();
}

// Has the same outcome as closing the invitation with the corner button.
void Tmir_WuGonTrainInfo::Refuse() {
  Answer(2);
  CloseAndFree();
}

void Tmir_WuGonTrainInfo::CloseAndFree() {
  // An invitation closed without an answer is refused.
  if (Invitation && Answered == 0) Answer(2);
  // The next offer window reads OfferMode when it is constructed; left on, it would make a plain
  // view appear as an invitation.
  CommandForm().OfferMode = false;
  CommandForm().OfferViewMode = false;
  // Keeps the next offer from showing this master's sect features as its own.
  Mentorship().SectFeatureFlag = 0;
  // The slot is emptied before the window is given up, so OfferWindow() no longer finds it;
  // members must not be used after this.
  std::unique_ptr<Tmir_WuGonTrainInfo> window = std::move(OfferSlot());
  if (window) FreeClosedWindow(std::move(window));
}

// The row is an index into the whole Study list, not a visible row, and is not checked here; Paint
// stays below the counted rows.
Bytes Tmir_WuGonTrainInfo::OfferRowText(int row) const {
  const StudyEntry& e = Teaching().Study[static_cast<std::size_t>(row)];
  return teaching::RowText(e.Name, e.Level);
}

// Shows the own level, whereas the offer rows show the level the master teaches.
Bytes Tmir_WuGonTrainInfo::LearnableRowText(int row) const {
  const Learnable& e = LearnableArts[static_cast<std::size_t>(row)];
  return teaching::RowText(e.Name, e.Level);
}

void Tmir_WuGonTrainInfo::Paint() {
  teaching::DrawIfLoaded(Picture, Left, Top);
  teaching::DrawIfLoaded(ListPicture, Left + 55, Top + 65);
  teaching::DrawIfLoaded(ListPicture, Left + 403, Top + 65);
  teaching::DrawIfLoaded(FramePicture, Left + 55, Top + 160);
  teaching::DrawIfLoaded(FramePicture, Left + 383, Top + 160);
  if (Invitation) {
    DrawSmallText(Left + 69, Top + 48, MasterName + Bytes("要收你为徒 请点选愿意或不愿意"_gbk), LineLook(kTitleInk, 320, 0, 16));
  } else {
    DrawSmallText(Left + 69, Top + 48, MasterName, LineLook(kTitleInk, 96, 0, 16));
    DrawSmallText(Left + 165, Top + 48, SectName.empty() ? Bytes("尚无门派"_gbk) : SectName, LineLook(kTitleInk, 160, 0, 16));
  }
  const TextLook feature = LineLook(kFeatureInk, 200, 0, 16);
  DrawSmallText(Left + 66, Top + 75, "门派特色:"_gbk, feature);
  const MentorshipState& state = Mentorship();
  // Without the flag the numbers in SectFeatures are not to be shown, so a line saying there are
  // none takes their place.
  if (state.SectFeatureFlag == 0) {
    DrawSmallText(Left + 140, Top + 75, "尚无门派特色"_gbk, feature);
  } else {
    // Two columns of five: i = 7 lands in the second column, third line, at Left + 233 and Top +
    // 105.
    for (int i = 0; i < 10; ++i) {
      const std::int32_t x = Left + (i < 5 ? 140 : 233), y = Top + 73 + 16 * (i % 5);
      DrawSmallText(x, y, Bytes(kFeatureLabels[i]) + std::to_string(state.SectFeatures[static_cast<std::size_t>(i)]), feature);
    }
  }
  DrawSmallText(Left + 418, Top + 75, Intro, LineLook(kFeatureInk, 240, 0, 16));
  const TextLook head = LineLook(kInfoHeadInk, 200, 0, 20);
  DrawSmallText(Left + 64, Top + 170, "师父所传授的武功"_gbk, head);
  DrawSmallText(Left + 260, Top + 170, "传授等级"_gbk, head);
  DrawSmallText(Left + 393, Top + 170, "目前能学到的武功"_gbk, head);
  DrawSmallText(Left + 586, Top + 170, "目前等级"_gbk, head);
  // Counted at each painting, so a changed Study list shows at once; the bound stops a full list
  // from being read past its end.
  std::int32_t offered = 0;
  while (offered < static_cast<std::int32_t>(TeachingData::kEntries) && Teaching().Study[static_cast<std::size_t>(offered)].ArtId != 0)
    ++offered;
  const TextLook row = LineLook(kInfoRowInk, 256, 0, 16);
  for (std::int32_t n = 0; n < Tmir_WuGonTrain::kRows; ++n) {
    const std::int32_t y = Top + Tmir_WuGonTrain::kRowTop + Tmir_WuGonTrain::kRowStep * n;
    if (const std::int32_t r = n + OfferBar->TopRow; r < offered) DrawSmallText(Left + 64, y, OfferRowText(r), row);
    if (const std::int32_t r = n + LearnableBar->TopRow; r < static_cast<std::int32_t>(LearnableArts.size()))
      DrawSmallText(Left + 393, y, LearnableRowText(r), row);
  }
}

// Rows in this window only inform, so there is no hover or row hit test as in the teaching window.
void Tmir_WuGonTrainInfo::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// --- the conditions window ---

Tmir_LearnRestriction::Tmir_LearnRestriction() {
  // Creates an editor for each condition field, starting at 0. Enter in an editor saves the whole
  // form, and Tab moves to the next field.
  SetBounds(25, 52, 750, 408);
  Picture = MenuPicture("teach01");
  CloseButton = &AddMenuPictureButton(*this, 685, 43, 16, 16, "cls002");
  CloseButton->OnClick = [this] { CloseAndFree(); };
  SaveButton = &AddMenuPictureButton(*this, 195, 330, 74, 30, "pad020");
  SaveButton->OnClick = [this] { SaveConditions(); };
  ResetButton = &AddMenuPictureButton(*this, 495, 330, 74, 30, "pad021");
  ResetButton->OnClick = [this] { ResetSlot(); };
  for (int f = 0; f < learning::kFields; ++f) {
    const auto [column, place] = FieldPlace(f);
    Tqe_Editor& field = NewChild<Tqe_Editor>();
    field.SetBounds(kFieldX[column], 86 + 33 * place, 130, 26);
    // Eight characters allow 99999999 at most, which fits the 32-bit value the record stores.
    field.SetMaxLength(8);
    field.Picture = MenuPicture(f < 23 ? "seaf19" : "seaf18");
    field.FontColor = 0xFFE0;
    field.SetText("0");
    field.OnEnter = [this](std::uint16_t&, platform::ShiftState) { SaveConditions(); };
    field.OnTab = [this](std::uint16_t& key, platform::ShiftState) {
      // The key comes by reference and is zeroed to mark the Tab as used up before the focus
      // moves.
      key = 0;
      NextField();
    };
    Fields[static_cast<std::size_t>(f)] = &field;
  }
}

// A field outside the form counts as 0 instead of reading past the editors.
std::int64_t Tmir_LearnRestriction::FieldValue(int field) const {
  return field >= 0 && field < learning::kFields ? ParseField(Fields[static_cast<std::size_t>(field)]->Text) : 0;
}

// Fills the form in layers: zeros, then minimums suggested by the art's power, then the stored
// values if the art has a record. An art without one claims the first free record.
void Tmir_LearnRestriction::ShowForArt(std::uint16_t art, std::string_view name) {
  ArtName = Bytes(name);
  ArtId = art;
  Power = learning::ArtPower(art, kConditionLastCatalogued);
  RelatedField = learning::RelatedBasicField(art);
  for (Tqe_Editor* field : Fields) field->SetText("0");
  // Skips a field of -1, which RelatedField holds when the art has no matching basic skill.
  auto suggest = [this](int field, std::string_view text) {
    if (field >= 0 && field < learning::kFields) Fields[static_cast<std::size_t>(field)]->SetText(text);
  };
  // The suggestions follow the tiers SaveConditions tests, and a suggested minimum passes there:
  // power 27 proposes 4000000.
  if (Power >= 31) {
    suggest(kCombatField, "8000000");
    suggest(RelatedField, "80");
  } else if (Power > 25) {
    suggest(kCombatField, "4000000");
  } else if (Power >= 21) {
    suggest(kCombatField, "2000000");
  }
  auto& limits = Teaching().Limits;
  for (std::size_t s = 0; s < limits.size(); ++s) {
    LearnLimitRecord& record = limits[s];
    // Record ids are signed 16-bit, so the art id is converted the same way before comparing. An
    // id of 40000 is stored as -25536 and would not match unconverted.
    if (record.ArtId == static_cast<std::int16_t>(art)) {
      Slot = static_cast<int>(s);
      // Runs after the suggestions, so values the master stored earlier win over them.
      ShowSlotValues();
      break;
    }
    if (record.ArtId == 0) {
      Slot = static_cast<int>(s);
      record.ArtId = static_cast<std::int16_t>(art);
      // Special skills get the highest suggestion whatever their power, but only in a fresh
      // record.
      if (learning::IsSpecialSkill(art)) {
        suggest(kCombatField, "8000000");
        suggest(RelatedField, "80");
      }
      break;
    }
  }
  JoinWindowManager(*this);
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    // Puts the cursor in the current field before input is confined to this window.
    handler->SetFocusControl(Fields[static_cast<std::size_t>(CurrentField)]);
    handler->SetModal(true, this);
  }
}

// Overwrites all editors, including anything typed and not yet saved.
void Tmir_LearnRestriction::ShowSlotValues() {
  const LearnLimitRecord& record = Teaching().Limits[static_cast<std::size_t>(Slot)];
  for (int f = 0; f < learning::kFields; ++f)
    Fields[static_cast<std::size_t>(f)]->SetText(std::to_string(record.Values[static_cast<std::size_t>(f)]));
}

// Checks the art's minimums first, then the fields against the master's own values, and sends only
// when all of them pass. Together these mean that a master with less than 8000000 experience
// cannot save conditions for an art of power 31.
void Tmir_LearnRestriction::SaveConditions() {
  const std::int64_t combat = FieldValue(kCombatField);
  // An art without a related basic skill counts as meeting the minimum of 80; reading it as 0
  // would make the strongest arts impossible to save.
  const std::int64_t related = RelatedField >= 0 ? FieldValue(RelatedField) : kRelatedMinimum;
  if (Power >= 31) {
    if (combat < kTier31 || related < kRelatedMinimum) return Notice(kTier31Refusal, 1);
  } else if (Power > 25) {
    if (combat < kTier26) return Notice(kTier26Refusal, 1);
  } else if (Power >= 21) {
    if (combat < kTier21) return Notice(kTier21Refusal, 1);
  }
  // Applies on top of the power tier, so a weak special skill still needs its related basic skill
  // at 80.
  if (learning::IsSpecialSkill(ArtId)) {
    if (related < kRelatedMinimum) return Notice(kSpecialRelatedRefusal, 1);
    if (combat < kSpecialCombat) return Notice(kSpecialCombatRefusal, 1);
  }
  LearnLimitRecord& record = Teaching().Limits[static_cast<std::size_t>(Slot)];
  Bytes body;
  for (int f = 0; f < learning::kFields; ++f) {
    Tqe_Editor* field = Fields[static_cast<std::size_t>(f)];
    // An emptied editor leaves its condition as stored and stays out of the message; to set a
    // condition to zero, 0 must be typed.
    if (field->Text.empty()) continue;
    const std::int64_t value = FieldValue(f);
    if (const auto refusal = learning::CheckField(f, value)) return Notice(*refusal, 1);
    record.Values[static_cast<std::size_t>(f)] = static_cast<std::int32_t>(value);
    // Shows the number as it was understood: "007" becomes 7 and "12a" becomes 12.
    field->SetText(std::to_string(record.Values[static_cast<std::size_t>(f)]));
    // Five bytes per field, its number and then the value. Since empty fields are skipped, the
    // number is needed to tell which value follows.
    body += Bytes(1, static_cast<char>(f)) + PackDWord(static_cast<std::uint32_t>(record.Values[static_cast<std::size_t>(f)]));
  }
  // The art id leads as four bytes, so two filled fields make a message of 14 bytes.
  if (Tqe_MsgSender* sender = MentorSender()) sender->SendLearnRestriction(PackDWord(ArtId) + body);
  Notice(kConditionsSaved, 1);
}

void Tmir_LearnRestriction::ResetSlot() {
  Teaching().Limits[static_cast<std::size_t>(Slot)].ArtId = 0;
  ShowSlotValues();
}

// Goes back to the first field after the last one. The position advances even without a handler to
// move the focus.
void Tmir_LearnRestriction::NextField() {
  CurrentField = CurrentField >= learning::kFields - 1 ? 0 : CurrentField + 1;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(Fields[static_cast<std::size_t>(CurrentField)]);
}

// Moves only the position, not the focus, so the next Tab continues from the field last under the
// mouse.
void Tmir_LearnRestriction::FieldUnderMouse(int field) {
  if (field >= 0 && field < learning::kFields) CurrentField = field;
}

// Typed values that were not saved go with the window. The slot is emptied first, as in the offer
// window.
void Tmir_LearnRestriction::CloseAndFree() {
  std::unique_ptr<Tmir_LearnRestriction> window = std::move(ConditionSlot());
  if (window) FreeClosedWindow(std::move(window));
}

void Tmir_LearnRestriction::Paint() {
  teaching::DrawIfLoaded(Picture, Left, Top);
  DrawSmallText(Left + 68, Top + 50, ArtName, LineLook(kCaptionInk, 140, 0, 20));
  DrawLargeText(Left + 208, Top + 50, "传 授 武 功 学 习 条 件 设 定"_gbk, LineLook(kCaptionInk, 400, 0, 20));
  for (int f = 0; f < learning::kFields; ++f) {
    // Uses the same placing as the constructor, with labels 4 pixels lower than the editors' tops
    // to sit level with their text.
    const auto [column, place] = FieldPlace(f);
    DrawSmallText(Left + kLabelX[column], Top + 90 + 33 * place, kFieldLabels[f], LineLook(0xFFFF, 80, 0, 16));
  }
}

void Tmir_LearnRestriction::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  // Done at each painting, so the Tab position follows the mouse without a click.
  for (int f = 0; f < learning::kFields; ++f)
    if (Fields[static_cast<std::size_t>(f)]->ScreenRect().Contains(mx, my)) FieldUnderMouse(f);
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

Tmir_WuGonTrainInfo* OfferWindow() { return OfferSlot().get(); }

// A window that already exists keeps its invitation or plain form; a change of OfferMode takes
// effect only after it has been closed and made anew.
Tmir_WuGonTrainInfo& EnsureOfferWindow() {
  if (!OfferSlot()) OfferSlot() = std::make_unique<Tmir_WuGonTrainInfo>();
  JoinWindowManager(*OfferSlot());
  return *OfferSlot();
}

void DiscardOfferWindow() { DiscardWindowSlot(OfferSlot()); }

Tmir_LearnRestriction* ConditionWindow() { return ConditionSlot().get(); }

// Only makes and registers the window; ShowForArt must follow to choose the art and its record
// before anything can be saved meaningfully.
Tmir_LearnRestriction& EnsureConditionWindow() {
  if (!ConditionSlot()) ConditionSlot() = std::make_unique<Tmir_LearnRestriction>();
  JoinWindowManager(*ConditionSlot());
  return *ConditionSlot();
}

void DiscardConditionWindow() { DiscardWindowSlot(ConditionSlot()); }

}  // namespace xv
