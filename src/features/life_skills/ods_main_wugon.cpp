/*
 * Leads the player through creating a martial art in one window that is replaced from step to
 * step. Mode 1 picks ordinary or combined, mode 2 the weapon type; after the won self-challenge an
 * ordinary art goes to mode 3, while a combined one first invites a partner and is settled in mode
 * 4, seen from two sides. Modes 3 and 4 end in HandOverToLightStage. Questions, cursor clicks and
 * server replies arrive later, so their callbacks look the window up again, and choices that must
 * outlive a window are kept in CommandForm().
 */
#include "features/life_skills/ods_main_wugon.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/dgl_dirty_word.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "client/data_checksums.h"
#include "features/life_skills/ods_build_light.h"
#include "features/life_skills/ods_wugon_pop.h"
#include "screens/qe_command_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_cursor.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {
namespace {

using namespace xv::literals;

// Sub-codes of message 150, the same message the light stage uses.
constexpr std::uint8_t kCancelCreation = 10, kConfirmReference = 7, kInvitePartner = 5;
// Counted in bytes: 14 bytes are seven double-byte characters.
constexpr std::size_t kArtNameBytes = 14;
constexpr std::uint16_t kTitleInk = 0x001F, kGreyInk = 0x8410, kNameInk = 0x0841, kChosenInk = 0xFFE0;
constexpr std::uint8_t kOrdinaryArt = 1;
constexpr std::uint8_t kSettingsMode = 3, kCombinedMode = 4, kInitiator = 1;
constexpr std::uint8_t kFistType = 11;
constexpr std::uint16_t kFistWeaponGroup = 18;
// Another player's weapon is judged by class, which is this base plus the category: a sword,
// category 2, has class 12.
constexpr std::uint16_t kWeaponClassBase = 10;
constexpr std::int32_t kPartnerCursor = 50;
constexpr const char* kPartnerCursorFile = "cursor\\cur24_02.ani";
constexpr std::size_t kWeaponLook = 2;  // slot 6 shows as look 3
constexpr int kReferenceLevel = 60;
constexpr std::size_t kWeaponSlot = 5;  // slot 6
// On servers 201 to 400 IsBadArtName leaves out the word filter; its character checks still apply.
constexpr std::int32_t kFreeNameServersFirst = 201, kFreeNameServersLast = 400;

std::unique_ptr<TOds_MainWugon>& BuilderInstance() {
  static std::unique_ptr<TOds_MainWugon> instance;
  return instance;
}

// The default of -1 marks a part the mode does not have. The constructor makes no button or editor
// for such a place.
struct Place {
  std::int32_t x = -1, y = -1;
  bool shown() const { return x >= 0; }
};

// Where each mode (4: by side) puts its parts, relative to the window; (-1, -1) for none.
struct BuilderLayout {
  std::int32_t left, top, width, height;
  const char* background;
  Place listButton, okButton, cancelButton, createButton, nameEditor, closeButton, listAt;
};

// The values follow the field order: list button, OK, cancel, create, name editor, close, list
// position. An empty pair of braces leaves that part out, so a new field must be added in step in
// all returns.
BuilderLayout LayoutOfMode(std::uint8_t mode, bool partner) {
  switch (mode) {
    case 3:
      return {280, 110, 295, 326, "cwugon2", {223, 127}, {}, {}, {102, 259}, {55, 201}, {264, 15}, {55, 145}};
    case 4:
      // The partner's side is the initiator's moved 244 pixels to the right (213 to 457, 113 to
      // 357, 45 to 289), without a create button and a name editor.
      if (partner) return {190, 90, 520, 361, "cwugon3", {457, 164}, {357, 275}, {}, {}, {}, {488, 17}, {289, 184}};
      return {190, 90, 520, 361, "cwugon3", {213, 164}, {113, 275}, {}, {92, 305}, {48, 232}, {488, 17}, {45, 184}};
    default:
      return {280, 130, 274, 184, "cwugon1", {213, 86}, {67, 135}, {157, 135}, {}, {}, {}, {44, 105}};
  }
}

constexpr std::uint8_t kPartnerSide = 2;

std::string_view TitleOfMode(std::uint8_t mode) {
  switch (mode) {
    case 1: return "选择自创武功分类"_gbk;
    case 2: return "自创武功种类设定"_gbk;
    case 3: return "自创武功设定"_gbk;
    default: return "自创合体技武功设定"_gbk;
  }
}

// Empty when the id is not among the figures on the map or there is no manager.
Bytes NameOnMap(std::uint32_t id) {
  const Tqe_ManManager* men = ManManager();
  const int index = men != nullptr ? men->IndexOfId(static_cast<std::int32_t>(id)) : -1;
  const Tqe_Man* man = index >= 0 ? men->ManAt(index) : nullptr;
  return man != nullptr ? man->GetName() : Bytes();
}

// Low byte first: 0x1234 in two bytes becomes 34 12.
void AppendLe(Bytes& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The weapon types in the list's order: text, type code and the item category a held weapon
// must have (0: the fist, which takes none or an id of 18xxx).
struct WeaponType {
  std::string_view text;
  std::uint8_t typeCode;
  std::uint8_t category;
};
// The row clicked in mode 2 indexes this table directly, and the rows shown are built from it, so
// both stay in the same order. The type code in turn indexes the role's equipped arts and basic
// skills.
const std::array<WeaponType, 6>& WeaponTypes() {
  static const std::array<WeaponType, 6> types{{{"剑"_gbk, 2, 2},
                                                {"刀"_gbk, 0, 1},
                                                {"棍"_gbk, 4, 3},
                                                {"掌"_gbk, kFistType, 0},
                                                {"鞭"_gbk, 3, 5},
                                                {"枪"_gbk, 1, 4}}};
  return types;
}

// The double-byte codes (lead and trail byte) a self-made art's name may not hold.
constexpr std::array<std::uint16_t, 60> kForbiddenNameCodes = {
    0xA0FF, 0xA140, 0xA144, 0xA14E, 0xA14F, 0xA152, 0xA1A3, 0xA1AB, 0xA1C6, 0xA1C8, 0xA1C9, 0xA1DF,
    0xA207, 0xA209, 0xA20A, 0xA220, 0xA258, 0xA3BB, 0xA3BC, 0xA3DE, 0xA3F8, 0xC6BF, 0xC6D9, 0xC73E,
    0xC73F, 0xC761, 0xC77B, 0xC803, 0xC81D, 0xF9FF, 0xFA40, 0xFA44, 0xFA4E, 0xFA4F, 0xFA52, 0xFAA3,
    0xFAAB, 0xFAC6, 0xFAC8, 0xFAC9, 0xFADF, 0xFB07, 0xFB09, 0xFB0A, 0xFB20, 0xFB58, 0xFCBB, 0xFCBC,
    0xFCDE, 0xFCF8, 0xFD1F, 0xFD39, 0xFFC4, 0xFFF9, 0xFFFA, 0xFFFF, 0xC858, 0xFD74, 0xFCAB, 0xFC61};

// Ids that are refused as a reference. IsReferableArt tests them first, so they are refused even
// without a catalogue.
constexpr std::array<std::uint16_t, 15> kUnreferableArts = {3858, 2606, 3842, 1519, 2709, 3865, 2611, 3828,
                                                           3867, 2511, 3811, 1033, 3808, 3873, 3862};

void BuilderNote(std::string_view text) { AddStageNote(text); }

// "请邀请合体技对象", answered by the builder of the moment.
void AskForPartner() {
  // The answer goes to whichever builder is open when it comes; if there is none by then, nothing
  // happens.
  if (Tqe_OKCancelForm* question = OKCancelForm())
    question->AskWithTag("请邀请合体技对象"_gbk, 0, [](bool ok, std::int32_t) {
      if (TOds_MainWugon* builder = SelfMadeArtBuilder()) builder->InviteAnswer(ok);
    });
}

Tqe_MsgSender* BuilderSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

// The attribute record of an ordinary art; nullptr when the catalogue lacks it.
const KFAttrRecord* AttributeRecordOf(const TLF_KFManager& arts, std::uint16_t artId) {
  for (const KFAttrRecord& record : arts.Attributes())
    if (record.ArtId() == artId) return &record;
  return nullptr;
}

// An ordinary art carries up to three categories, stored one higher than the type code: type 2
// looks for category 3. Id 10000 has its type in the skill index instead, and higher ids never
// fit.
bool ArtFitsType(const TLF_KFManager& arts, std::uint16_t artId, std::uint8_t typeCode) {
  if (artId == 10000) return arts.SkillIndex(artId) == typeCode;
  if (artId > 10000) return false;
  const KFAttrRecord* record = AttributeRecordOf(arts, artId);
  if (record == nullptr) return false;
  for (int slot = 0; slot < 3; ++slot)
    if (record->Category(slot) == typeCode + 1) return true;
  return false;
}

}  // namespace

void AskForCombinedArtPartner() { AskForPartner(); }

// The argument's meaning depends on the mode: in mode 2 it is the kind (1 ordinary, 2 combined),
// in mode 3 the weapon type code, in mode 4 the side (1 initiator, 2 partner).
TOds_MainWugon::TOds_MainWugon(std::uint8_t mode, std::int32_t argument) : Mode(mode), Argument(argument) {
  const BuilderLayout layout = LayoutOfMode(mode, mode == kCombinedMode && argument == kPartnerSide);
  SetBounds(layout.left, layout.top, layout.width, layout.height);
  Picture = MenuPicture(layout.background);
  LabelBar = MenuPicture("cwugon26");
  GreyOk = MenuPicture("cwugon25");
  GreyCreate = MenuPicture("cwugon16");
  // The row order matters: Confirm turns row 0 into kind 1 and row 1 into kind 2.
  if (mode == 1) {
    Rows = {Bytes("一般武学"_gbk), Bytes("合体技武学"_gbk)};
  } else if (mode == 2) {
    for (const WeaponType& type : WeaponTypes()) Rows.emplace_back(type.text);
  } else if (mode == kSettingsMode) {
    ListReferenceArts(true, static_cast<std::uint8_t>(argument));
  } else if (mode == kCombinedMode) {
    // In mode 4 the argument holds the side, so the weapon type comes from the command form, where
    // ChallengeWon left it.
    ListReferenceArts(true, CommandForm().ArtCreationKind);
  }
  // Returns null for a part the layout leaves out, hence the test before each OnClick below.
  const auto button = [this](Place at, std::int32_t w, std::int32_t h, std::int32_t picture) -> Tqe_Button* {
    return at.shown() ? &AddPictureButton(*this, at.x, at.y, w, h, picture) : nullptr;
  };
  ListButton = button(layout.listButton, 17, 20, MenuPicture("ivt005"));
  if (ListButton != nullptr) ListButton->OnClick = [this] { OpenList(); };
  OkButton = button(layout.okButton, 48, 20, MenuPicture("yes001"));
  if (OkButton != nullptr) OkButton->OnClick = [this] { Confirm(); };
  CancelButton = button(layout.cancelButton, 48, 20, MenuPicture("yes002"));
  if (CancelButton != nullptr) CancelButton->OnClick = [] { CloseSelfMadeArtBuilder(); };
  CreateButton = button(layout.createButton, 90, 25, LetteredPicture("cwugon11", "cwugon12"));
  if (CreateButton != nullptr) CreateButton->OnClick = [this] { CreateArt(); };
  CloseButton = button(layout.closeButton, 16, 16, MenuPicture("cls002"));
  if (CloseButton != nullptr) CloseButton->OnClick = [] { CloseSelfMadeArtBuilder(); };
  if (layout.nameEditor.shown()) {
    NameEditor = &NewChild<Tqe_Editor>();
    NameEditor->SetBounds(layout.nameEditor.x, layout.nameEditor.y, 150, 32);
    NameEditor->FontColor = kChosenInk;
    NameEditor->SetMaxLength(static_cast<std::int32_t>(kArtNameBytes));
  }
  // The list belongs to this window but is registered with the menu handler as a window of its
  // own, so the destructor has to take it out again.
  List = std::make_unique<TOds_WugonPop>(TOds_WugonPop::kBuilderList);
  List->OnRowChosen = [this](int row) { SelectRow(row); };
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(List.get());
  List->CreateScrollParts();
  // Only the reference lists of modes 3 and 4 show levels; there ReferenceLevels runs parallel to
  // Rows.
  List->SetRows(Rows, mode >= kSettingsMode ? ReferenceLevels : std::vector<std::uint16_t>{});
}

// The handler's plain pointers to the list, as popup and as window, are removed before the list is
// freed with the members.
TOds_MainWugon::~TOds_MainWugon() {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    if (handler->PopList == List.get()) handler->SetPopList(nullptr);
    handler->RemoveWindow(List.get());
  }
}

// `sideIds` holds two ids of four bytes, low byte first, the initiator's and then the partner's.
// Called without them, as after a question, the window is shown again with the ids and names it
// has.
void TOds_MainWugon::ShowBuilder(std::string_view sideIds) {
  if (Mode == kCombinedMode && sideIds.size() >= 8) {
    for (std::size_t side = 0; side < 2; ++side) {
      std::uint32_t id = 0;
      // The inner cast keeps a byte from 0x80 up from being sign-extended, which would set all the
      // higher bits of the id.
      for (std::size_t i = 0; i < 4; ++i) id |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(sideIds[4 * side + i])) << (8 * i);
      SideIds[side] = id;
      SideNames[side] = NameOnMap(id);
    }
  }
  SetVisible(true);
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  handler->SetFocusControl(this);
  handler->SetModal(true, this);
}

void TOds_MainWugon::OpenList() {
  const BuilderLayout layout = LayoutOfMode(Mode, Mode == kCombinedMode && Argument == kPartnerSide);
  List->PopupAt(Left + layout.listAt.x, Top + layout.listAt.y);
}

void TOds_MainWugon::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  const bool partner = Mode == kCombinedMode && Argument == kPartnerSide;
  const auto bar = [this](std::int32_t x, std::int32_t y) { DrawMenuPicture(LabelBar, Left + x, Top + y, true); };
  const auto text = [this](std::int32_t x, std::int32_t y, std::string_view t, std::uint16_t ink) {
    DrawSmallText(Left + x, Top + y, t, LineLook(ink, 200));
  };
  if (Mode <= 2) {
    bar(37, 80);
    DrawSmallText(Left + 72, Top + 40, TitleOfMode(Mode), LineLook(kTitleInk, 200));
    text(47, 89, ChosenText, kChosenInk);
    return;
  }
  if (Mode == kSettingsMode) {
    bar(48, 121);
    bar(48, 200);
    DrawLargeText(Left + 72, Top + 50, TitleOfMode(Mode), LineLook(kTitleInk, 200));
    text(96, 100, "自创参考武功"_gbk, kTitleInk);
    text(96, 180, "自创武功命名"_gbk, kTitleInk);
    text(58, 130, ChosenText, kChosenInk);
    return;
  }
  // The viewer's own side has real buttons; grey pictures stand in for those on the other side.
  // The create button on the right is grey for both, as only the initiator can create.
  if (partner) {
    bar(282, 158);
    DrawMenuPicture(GreyOk, Left + 113, Top + 275, true);
    DrawMenuPicture(GreyCreate, Left + 92, Top + 305, true);
  } else {
    bar(38, 158);
    bar(38, 232);
    DrawMenuPicture(GreyOk, Left + 357, Top + 275, true);
  }
  DrawMenuPicture(GreyCreate, Left + 336, Top + 305, true);
  DrawLargeText(Left + 150, Top + 35, TitleOfMode(Mode), LineLook(kTitleInk, 300));
  // The viewer's own labels are bright; the partner's naming label stays grey on both sides.
  text(88, 138, "自创参考武功"_gbk, partner ? kGreyInk : kTitleInk);
  text(88, 212, "自创武功命名"_gbk, partner ? kGreyInk : kTitleInk);
  text(333, 138, "自创参考武功"_gbk, partner ? kTitleInk : kGreyInk);
  text(333, 212, "自创武功命名"_gbk, kGreyInk);
  for (std::size_t side = 0; side < 2; ++side) {
    const Bytes& name = SideNames[side];
    // Centres the name in 128 pixels at 8 per byte: a name of 6 bytes starts (128 - 48) / 2 = 40
    // pixels in.
    const std::int32_t offset = (128 - 8 * static_cast<std::int32_t>(name.size())) / 2;
    text((side == 0 ? 72 : 316) + offset, 102, name, kNameInk);
  }
  // The own choice goes to the viewer's side and the other player's to the opposite one.
  text(partner ? 293 : 48, 167, ChosenText, kChosenInk);
  text(partner ? 48 : 293, 167, PartnerArtName, kChosenInk);
  text(295, 241, ArtName, kChosenInk);
  // On the initiator's screen the editor occupies this place, so the name is written here for the
  // partner only.
  if (partner) text(48, 241, ArtName, kChosenInk);
}

void TOds_MainWugon::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  PaintWindow(handler);
}

// Sets 2 and 3 need level 80 and 100; set 1 and any other number need 60.
int TOds_MainWugon::LevelNeeded(int set) { return set == 3 ? 100 : set == 2 ? 80 : 60; }

// The fist type accepts empty hands or an id from 18000 to 18999, since 18005 / 1000 is 18. The
// other types need a held item whose kind equals the category. An unknown type code fits nothing.
bool TOds_MainWugon::WeaponFitsType(std::uint8_t typeCode, std::uint16_t heldWeapon) {
  const auto type = std::find_if(WeaponTypes().begin(), WeaponTypes().end(),
                                 [typeCode](const WeaponType& t) { return t.typeCode == typeCode; });
  if (type == WeaponTypes().end()) return false;
  if (type->category == 0) return heldWeapon == 0 || heldWeapon / 1000 == kFistWeaponGroup;
  return heldWeapon != 0 && ItemRecord(heldWeapon).kind == type->category;
}

void TOds_MainWugon::SelectRow(int row) {
  // Cleared before the checks, so a refused row leaves no text, and Confirm does nothing without
  // one.
  ChosenText.clear();
  if (row < 0 || static_cast<std::size_t>(row) >= Rows.size()) return;
  const Tqe_Role* role = Role();
  if (Mode == 1) {
    Selection = static_cast<std::uint8_t>(row);
  } else if (Mode == 2) {
    const WeaponType& type = WeaponTypes()[static_cast<std::size_t>(row)];
    // The checks go from the equipped art to the held weapon to the level, and the first that
    // fails gives its notice and ends the selection.
    if (role == nullptr || role->EquippedArts[type.typeCode] == 0) return BuilderNote("此类武功尚未装备"_gbk);
    if (!WeaponFitsType(type.typeCode, role->Equipment[kWeaponSlot].ItemId))
      return BuilderNote("自创武功必须搭配相对应的武器"_gbk);
    const int level = role->BasicSkills[type.typeCode].Level;
    const int needed = LevelNeeded(CommandForm().SelfMadeSetNumber);
    if (level < needed)
      return BuilderNote(std::string(BasicSkillLabel(type.typeCode)) + std::string("等级必须"_gbk) +
                         std::to_string(needed) + std::string("级"_gbk));
    TypeLevel = level;
    // Also kept in the command form, because this window is gone by the time HandOverToLightStage
    // needs the level.
    CommandForm().SelfMadeTypeLevel = static_cast<std::uint16_t>(level);
    Selection = type.typeCode;
  } else {
    if (static_cast<std::size_t>(row) >= ReferenceIds.size()) return;
    // The floor is the ordinary art's; a combined art's sides take any reference listed.
    if (Mode == kSettingsMode && ReferenceLevels[static_cast<std::size_t>(row)] < kReferenceLevel)
      return BuilderNote("参考武学等级必须60级以上"_gbk);
    ChosenArtId = ReferenceIds[static_cast<std::size_t>(row)];
    ChosenArtLevel = ReferenceLevels[static_cast<std::size_t>(row)];
  }
  ChosenText = Rows[static_cast<std::size_t>(row)];
  // With the reference chosen, typing can go on in the name field. The partner's side has no such
  // field and keeps the focus as it is.
  if (Mode >= kSettingsMode && NameEditor != nullptr)
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(NameEditor);
}

Bytes TOds_MainWugon::SqueezedName() const {
  if (NameEditor == nullptr) return {};
  // The squeeze reads every byte but the last as a character's start: the name is given its
  // terminator first, or a name ending in a single-byte character would lose it.
  return SqueezeText(NameEditor->Text + '\0');
}

void TOds_MainWugon::Confirm() {
  if (ChosenText.empty()) return;
  if (Mode == 1) {
    // Selection 0 or 1 becomes kind 1 or 2. This call closes the present window, so no member may
    // be used after it.
    CreateSelfMadeArtBuilder(2, Selection + 1).ShowBuilder();
    return;
  }
  if (Mode == kCombinedMode) return ConfirmCombinedReference();
  if (Mode != 2) return;
  // With false the method only tells whether a fitting art of level 60 or more exists; the lists
  // stay untouched.
  if (!ListReferenceArts(false, Selection)) {
    BuilderNote("身上没有符合此种类的武功或等级不足60级"_gbk);
    CloseSelfMadeArtBuilder();
    return;
  }
  // Hidden and not closed: ChallengeWon still needs this window's Selection and Argument.
  SetVisible(false);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, this);
  if (Tqe_OKCancelForm* question = OKCancelForm())
    question->AskWithTag("自创武功前，必须自我挑战成功，你现在是否愿意接受跟自己战斗？"_gbk, Selection,
                         [](bool ok, std::int32_t tag) { CommandForm().OnSelfChallengeAnswer(ok, tag); });
}

// The initiator has to give a valid, unused name along with the reference; the partner confirms
// the reference alone.
void TOds_MainWugon::ConfirmCombinedReference() {
  const bool initiator = Argument == kInitiator;
  Bytes name;
  if (initiator) {
    name = SqueezedName();
    if (name.empty()) return;
    const Tqe_StageCtrl* stage = StageCtrl();
    if (IsBadArtName(name, stage != nullptr ? stage->GroupValue : 0)) {
      BuilderNote("请正确输入武功名称"_gbk);
      if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(NameEditor);
      return;
    }
    if (const TLF_KFManager* arts = KFManager(); arts != nullptr && arts->IsSkillNameUsed(name)) return;
  }
  // One confirmation per window: once it has been sent, the question is not asked again.
  if (Confirmed != 0) return;
  Tqe_OKCancelForm* question = OKCancelForm();
  if (question == nullptr) return;
  // The checked name is copied into the callback, so later typing does not change what is sent.
  // The builder is looked up again because it may have closed meanwhile.
  question->AskWithTag(std::string("确定选择参考「"_gbk) + ChosenText + std::string("」武功？"_gbk), 0,
                       [name](bool ok, std::int32_t) {
                         TOds_MainWugon* builder = SelfMadeArtBuilder();
                         if (builder == nullptr) return;
                         if (ok) {
                           const bool first = builder->Argument == kInitiator;
                           Bytes body;
                           // The id is that of the other side: the initiator sends the partner's
                           // and the partner the initiator's. Id and reference take 6 bytes, and
                           // only the initiator's name follows them.
                           AppendLe(body, builder->SideIds[first ? 1 : 0], 4);
                           AppendLe(body, builder->ChosenArtId, 2);
                           if (first) {
                             body += name;
                             builder->ArtName = name;
                           }
                           if (Tqe_MsgSender* sender = BuilderSender()) sender->SendCmd150(kConfirmReference, body);
                           // CreateArt refuses to go on in mode 4 until this is set.
                           builder->Confirmed = 1;
                         }
                         // Shown again after a yes and after a no, which also gives it back the
                         // focus and the modal state.
                         builder->ShowBuilder();
                       });
}

void TOds_MainWugon::CreateArt() {
  if (Mode == kSettingsMode) {
    if (NameEditor == nullptr) return;
    // The word check sees the text as typed, before it is squeezed.
    if (const Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->ContainsDirtyWord(NameEditor->Text)) {
      AddStageNote("请输入正确名称"_gbk);
      return;
    }
    const Bytes name = SqueezedName();
    // The squeezed name is written back, so the player sees the name that is checked and used.
    NameEditor->SetText(name);
    if (ChosenArtId == 0) return;
    const Tqe_StageCtrl* stage = StageCtrl();
    if (name.empty() || IsBadArtName(name, stage != nullptr ? stage->GroupValue : 0)) {
      BuilderNote("请正确输入武功名称"_gbk);
      if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(NameEditor);
      return;
    }
    if (const TLF_KFManager* arts = KFManager(); arts != nullptr && arts->IsSkillNameUsed(name)) {
      BuilderNote("武功名称已经有人命名"_gbk);
      NameEditor->Clear();
      if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(NameEditor);
      return;
    }
    // Kind 1; in mode 3 the argument is the weapon type code.
    HandOverToLightStage(1, static_cast<std::uint8_t>(Argument), name);
    return;
  }
  // A combined art needs both confirmations: the own one in Confirmed, and the other player's,
  // which shows as a PartnerArtId other than 0.
  if (Mode != kCombinedMode || Confirmed == 0) return;
  if (PartnerArtId == 0) {
    BuilderNote("对方尚未确认"_gbk);
    return;
  }
  HandOverToLightStage(2, CommandForm().ArtCreationKind, NameEditor != nullptr ? NameEditor->Text : ArtName);
}

void TOds_MainWugon::HandOverToLightStage(std::uint8_t kind, std::uint8_t typeCode, const Bytes& name) {
  // Everything is copied into `art` first, because `name` may refer to the editor of the window
  // that is closed below.
  LightStageArt art;
  art.kind = kind;
  art.artId = ChosenArtId;
  art.referenceLevel = ChosenArtLevel;
  art.typeLevel = CommandForm().SelfMadeTypeLevel;
  art.typeCode = typeCode;
  art.partnerArtId = PartnerArtId;
  art.name = name;
  // Must be set before closing, or CloseSelfMadeArtBuilder would take this for leaving the
  // settings and send the cancel.
  LightStage = 1;
  CloseSelfMadeArtBuilder();
  OpenLightStage(art);
}

// The body is the art id with its low byte first, then the name if there is one: 34 12 reads as
// 0x1234. A body of two bytes leaves ArtName as it was, and a shorter one is ignored.
void TOds_MainWugon::PartnerChose(std::string_view body) {
  if (body.size() < 2) return;
  PartnerArtId = static_cast<std::uint16_t>(static_cast<std::uint8_t>(body[0]) | static_cast<std::uint8_t>(body[1]) << 8);
  if (const TLF_KFManager* arts = KFManager()) PartnerArtName = Bytes(arts->SkillName(PartnerArtId));
  if (body.size() > 2) ArtName = Bytes(body.substr(2));
}

// Continues from the mode 2 window that Confirm hid. An ordinary art replaces it with the settings
// window.
void TOds_MainWugon::ChallengeWon() {
  if (Mode != 2) return;
  const std::uint8_t type = Selection;
  if (Argument == kOrdinaryArt) {
    CreateSelfMadeArtBuilder(kSettingsMode, type).ShowBuilder();
    return;
  }
  // For a combined art the window stays alive but hidden, because the answer about the partner is
  // handed to the open builder.
  SetVisible(false);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, this);
  // PickPartner and the mode 4 window read the weapon type from here.
  CommandForm().ArtCreationKind = type;
  AskForPartner();
}

void TOds_MainWugon::InviteAnswer(bool ok) {
  if (!ok) {
    CommandForm().ArtCreationKind = 0;
    // Sent here because closing sends the cancel itself only for mode 3 and the initiator's mode
    // 4, and the hidden window is still in mode 2.
    if (Tqe_MsgSender* sender = BuilderSender()) sender->SendCmd150(kCancelCreation, {});
    CloseSelfMadeArtBuilder();
    return;
  }
  Tqe_Cursor* cursor = GameCursor();
  if (cursor == nullptr) return;
  cursor->LoadCursorFile(kPartnerCursor, kPartnerCursorFile);
  cursor->SetKind(kPartnerCursor);
  // The figure is not known yet: when the armed action runs, it reads what the handler has under
  // the pointer at that moment.
  cursor->ArmAction([](std::int32_t, platform::ShiftState) {
    const Tqe_MenuHandler* handler = MenuHandler();
    if (TOds_MainWugon* builder = SelfMadeArtBuilder()) builder->PickPartner(handler != nullptr ? handler->Hit : nullptr);
  });
}

void TOds_MainWugon::PickPartner(const HitObject* hit) {
  // The cast gives null for a click on nothing as well as on something that is not a figure;
  // either way the question comes again.
  const auto* man = dynamic_cast<const Tqe_Man*>(hit);
  if (man == nullptr) return AskForPartner();
  if (man->IsOwn != 0) return;
  if (man->InGroup != 0) {
    BuilderNote("组队状态不能邀请"_gbk);
    return AskForPartner();
  }
  const std::uint8_t type = CommandForm().ArtCreationKind;
  // Of another player only the look is at hand here, not the equipment, so the weapon is taken
  // from it and compared by class.
  const auto weapon = static_cast<std::uint16_t>(man->Look[kWeaponLook].ItemId);
  if (!PartnerWeaponFits(type, Tqe_CommandForm::WeaponClass(weapon))) {
    BuilderNote("对方装备武器不符"_gbk);
    return AskForPartner();
  }
  // Five bytes: the invited figure's id and the weapon type code.
  Bytes body;
  AppendLe(body, static_cast<std::uint32_t>(man->Id), 4);
  body += static_cast<char>(type);
  if (Tqe_MsgSender* sender = BuilderSender()) sender->SendCmd150(kInvitePartner, body);
  BuilderNote("讯息已送出，等待对方回应"_gbk);
  CommandForm().ArtInvitationPending = 1;
  if (Tqe_Role* role = Role()) role->CombinedArtPending = 1;
}

// The counterpart of WeaponFitsType for classes: class 0 or 18 fits the fist, and category 5 needs
// class 15.
bool TOds_MainWugon::PartnerWeaponFits(std::uint8_t typeCode, std::uint16_t weaponClass) {
  const auto type = std::find_if(WeaponTypes().begin(), WeaponTypes().end(),
                                 [typeCode](const WeaponType& t) { return t.typeCode == typeCode; });
  if (type == WeaponTypes().end()) return false;
  if (type->category == 0) return weaponClass == 0 || weaponClass == kFistWeaponGroup;
  return weaponClass == kWeaponClassBase + type->category;
}

// Serves two uses. With listMode it appends fitting arts of any level to the three parallel lists;
// since it does not clear them, it may run only once per window. Without it, the first fitting art
// of level 60 or more ends the search with true.
bool TOds_MainWugon::ListReferenceArts(bool listMode, std::uint8_t typeCode) {
  const Tqe_Role* role = Role();
  const TLF_KFManager* arts = KFManager();
  if (role == nullptr || arts == nullptr) return false;
  bool added = false;
  for (const RoleMartialArt& art : role->MartialArts) {
    if (art.Id == 0 || !IsReferableArt(art.Id)) continue;
    // Arts with ids above 99 drop out when their power for the argument 100 is 50 or more; lower
    // ids skip this test.
    if (art.Id > 99 && arts->SkillPower(art.Id, 100) >= 50) continue;
    if (arts->SkillIndex(art.Id) < 0 || !ArtFitsType(*arts, art.Id, typeCode)) continue;
    if (!listMode) {
      if (art.Level >= kReferenceLevel) return true;
      continue;
    }
    Rows.push_back(arts->SkillName(art.Id));
    ReferenceIds.push_back(art.Id);
    ReferenceLevels.push_back(art.Level);
    added = true;
  }
  return added;
}

// Besides the fixed list and ids above 10000, the catalogue rules out classes 1 and 4 and kind 1.
// Without a catalogue the art passes here; ListReferenceArts has returned before that.
bool TOds_MainWugon::IsReferableArt(std::uint16_t artId) {
  if (std::find(kUnreferableArts.begin(), kUnreferableArts.end(), artId) != kUnreferableArts.end()) return false;
  if (artId > 10000) return false;
  const TLF_KFManager* arts = KFManager();
  if (arts == nullptr) return true;
  const int artClass = arts->SkillClass(artId);
  return artClass != 1 && artClass != 4 && arts->SkillKind(artId) != 1;
}

// An empty name has no character to object to, so both callers test for that themselves.
bool TOds_MainWugon::IsBadArtName(std::string_view gbkName, std::int32_t serverId) {
  const bool wordsChecked = serverId < kFreeNameServersFirst || serverId > kFreeNameServersLast;
  if (const DGL_DirtyWord* words = DirtyWordFilter(); wordsChecked && words != nullptr && words->HasDirtyWord(gbkName))
    return true;
  for (std::size_t i = 0; i < gbkName.size(); ++i) {
    const auto lead = static_cast<std::uint8_t>(gbkName[i]);
    if (lead >= 0x80) {
      // A lead byte without its trail cannot be a character.
      if (i + 1 >= gbkName.size()) return true;
      // Two bytes are taken together, 0xA1 and 0x40 as 0xA140, which is on the list. The ++i also
      // skips the trail byte, which may lie in the ASCII range and must not be read as a character
      // of its own.
      const auto code = static_cast<std::uint16_t>(lead << 8 | static_cast<std::uint8_t>(gbkName[++i]));
      if (std::find(kForbiddenNameCodes.begin(), kForbiddenNameCodes.end(), code) != kForbiddenNameCodes.end()) return true;
    } else if (lead == 0 || lead == ' ') {
      return true;
    }
  }
  return false;
}

TOds_MainWugon* SelfMadeArtBuilder() { return BuilderInstance().get(); }

TOds_MainWugon& CreateSelfMadeArtBuilder(std::uint8_t mode, std::int32_t argument) {
  // Closing the old window may send the cancel, if that was mode 3 or the initiator's mode 4 and
  // the light stage had not taken over.
  CloseSelfMadeArtBuilder();
  BuilderInstance() = std::make_unique<TOds_MainWugon>(mode, argument);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(BuilderInstance().get());
  return *BuilderInstance();
}

void CloseSelfMadeArtBuilder() {
  // Moved out first, so SelfMadeArtBuilder() is already null during the rest, and a second call
  // finds nothing to do.
  std::unique_ptr<TOds_MainWugon> builder = std::move(BuilderInstance());
  if (!builder) return;
  // Leaving the settings cancels the creation unless the light stage took it over; the partner
  // of a combined art leaves it to the initiator.
  const bool cancels = builder->Mode == kSettingsMode || (builder->Mode == kCombinedMode && builder->Argument == kInitiator);
  if (cancels && builder->LightStage == 0)
    if (Tqe_MsgSender* sender = BuilderSender()) sender->SendCmd150(kCancelCreation, {});
  Tqe_MenuHandler* handler = MenuHandler();
  // Without a handler the window is freed right here, on return.
  if (handler == nullptr) return;
  handler->SetModal(false, builder.get());
  handler->RemoveWindow(builder.get());
  // The close often comes from one of the window's own buttons, so the window is queued and not
  // destroyed while its handler is still running.
  handler->QueueFree(std::move(builder));
}

}  // namespace xv
