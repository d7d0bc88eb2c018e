/*
 * Maps a message kind and sub-kind to a builder that fills the one shared list window, and holds
 * the general builders with the padding, look and whisper helpers that other lists use too.
 * BuildServerList is the way in: it closes a list still shown, runs the builder, and drops the
 * rows if the body breaks off. Builders set the look, add rows, bind callbacks and call ShowList.
 * Those callbacks later receive a row number counted from 1 and either look up the row's text or
 * send a command. The hooks can replace the sender and the talk target.
 */
#include "windows/server_list.h"

#include <array>
#include <map>
#include <utility>

#include "client/data_checksums.h"
#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "screens/qe_control_form.h"
#include "screens/shared_dialogs.h"
#include "ui/weak_handle.h"
#include "windows/card_reward_lists.h"
#include "windows/member_lists.h"
#include "windows/ods_main_sel_form.h"
#include "world/characters/qe_player.h"

namespace xv {
namespace {

constexpr std::uint16_t kCyan = 0x07FF;
constexpr std::uint16_t kYellow = 0xFFE0;
constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kBlue = 0x001F;
constexpr std::uint16_t kRed = 0xF800;
constexpr std::uint16_t kDarkGreen = 0x0540;

// Message codes and sub-codes the menus send.
constexpr std::uint8_t kTimeQuery = 0x31;
constexpr int kBagSubCode = 0xAF;

// The map is created on first use, so registration works whichever caller comes first.
std::map<std::pair<std::uint8_t, std::uint8_t>, ServerListBuilder>& Kinds() {
  static std::map<std::pair<std::uint8_t, std::uint8_t>, ServerListBuilder> kinds;
  return kinds;
}

// A server list body read field by field; a field the body does not hold whole is RangeError.
class ListBody {
 public:
  // Holds only a view: the body must outlive the reader and every field taken from it.
  explicit ListBody(std::string_view data) : data_(data) {}
  bool AtEnd() const { return pos_ >= data_.size(); }
  std::string_view Take(std::size_t n) {
    // The request is compared with what is left rather than added to the position, so a large n
    // cannot overflow. The position never passes the end, so the subtraction cannot wrap.
    if (n > data_.size() - pos_) throw RangeError("list body ends inside a field");
    const std::string_view field = data_.substr(pos_, n);
    pos_ += n;
    return field;
  }
  // One length byte, then that many characters: 3, 'a', 'b', 'c' gives "abc". A zero length gives
  // an empty name, and a length beyond the body raises RangeError.
  std::string_view ShortName() { return Take(static_cast<std::uint8_t>(Take(1)[0])); }
  std::int32_t Int() { return DWordOf(Take(4)); }

 private:
  std::string_view data_;
  std::size_t pos_ = 0;
};

// Finds the player by name and makes him the talk target, through the hook if one is set and
// otherwise through the control form. A name the player manager does not know changes nothing.
void SetTalkTargetByName(std::string_view name) {
  Tqe_PlayerManager* players = PlayerManager();
  if (players == nullptr) return;
  const int index = players->IndexOfName(name);
  if (index < 0) return;
  const Tqe_Player* player = players->PlayerAt(index);
  if (player == nullptr) return;
  if (const auto& hook = ServerListHooks().setTalkTarget) {
    hook(player->Id);
  } else if (Tqe_ControlForm* bar = ControlForm()) {
    bar->SetTalkTarget(player->Id);
  }
}

// Rows count from 1, and null is returned for a number that has no row. The pointer leads into the
// form's own rows, so it is good only until they change.
const Bytes* RowText(const TOds_Form& form, std::int32_t row) {
  if (row < 1 || row > static_cast<std::int32_t>(form.Rows.size())) return nullptr;
  return &form.Rows[static_cast<std::size_t>(row - 1)].text;
}

void SetHeader2(TOds_Form& form, std::string_view text, std::uint8_t left) {
  form.Header2 = Bytes(text);
  form.HeaderColour2 = kYellow;
  form.HeaderLeft2 = left;
}

void SetHeader3(TOds_Form& form, std::string_view text, std::uint8_t left) {
  form.Header3 = Bytes(text);
  form.HeaderColour3 = kYellow;
  form.HeaderLeft3 = left;
}

// Starting points for several lists: a builder copies one, then sets the title and, where needed,
// its own row offset.
constexpr ServerListLook kNameListLook{290, 85, 260, 350, "add010", "", kCyan, true, kWhite, 26};
constexpr ServerListLook kMenuLook{290, 115, 274, 184, "cwugon1", "", kDarkGreen, true, kBlue, 89};

void BuildBountyList(TOds_Form& form, std::string_view data) {
  ServerListLook look = kNameListLook;
  look.title = "悬赏名单"_gbk;
  look.rowLeft = 10;
  StartServerList(form, look);
  SetHeader2(form, "姓名"_gbk, 48);
  SetHeader3(form, "累积悬赏金额"_gbk, 128);
  form.HoverHighlight = false;
  ListBody body(data);
  while (!body.AtEnd()) {
    const Bytes name(body.ShortName());
    const std::int32_t amount = body.Int();
    // The name fills 16 places, two spaces follow, and the amount is right-aligned in 9, making 27
    // in all. Neither helper shortens its text, so a longer name pushes the amount to the right.
    form.AddLine(PadRight(name, 16) + "  " + PadLeft(std::to_string(amount), 9));
  }
  form.ShowList(2);
}

// Game masters are the known players whose ids lie in 100..300.
void BuildGameMasterList(TOds_Form& form, std::string_view data) {
  ServerListLook look = kNameListLook;
  look.title = "GM上线人员"_gbk;
  StartServerList(form, look);
  SetHeader2(form, "姓名"_gbk, 64);
  form.HoverHighlight = false;
  ListBody body(data);
  Tqe_PlayerManager* players = PlayerManager();
  while (!body.AtEnd()) {
    const std::string_view name = body.ShortName();
    // The name is read before this test, so the loop still moves through the body and ends even
    // without a player manager.
    if (players == nullptr) continue;
    const int index = players->IndexOfName(name);
    const Tqe_Player* player = index >= 0 ? players->PlayerAt(index) : nullptr;
    if (player != nullptr && player->Id >= 100 && player->Id <= 300) form.AddLine(name);
  }
  form.ShowList(2);
}

void BuildMentorList(TOds_Form& form, std::string_view data) {
  ServerListLook look = kNameListLook;
  look.title = "观看新手导师名单"_gbk;
  StartServerList(form, look);
  SetHeader2(form, "姓名"_gbk, 64);
  // Here the whole row is the name, so the full text is looked up; lists with further columns use
  // WhisperToRowMember.
  form.OnRowChosen = BoundTo(&form, [](TOds_Form& f, std::int32_t row) { WhisperToRowName(f, row); });
  ListBody body(data);
  while (!body.AtEnd()) form.AddLine(body.ShortName());
  form.ShowList(2);
}

void BuildFriendList(TOds_Form& form, std::string_view) {
  ServerListLook look = kNameListLook;
  look.title = "线上好友"_gbk;
  look.rowLeft = 15;
  StartServerList(form, look);
  SetHeader2(form, "姓名"_gbk, 64);
  form.OnRowChosen = BoundTo(&form, [](TOds_Form& f, std::int32_t row) { WhisperToRowMember(f, row); });
  const auto& names = ServerListHooks().friendNames;
  Tqe_PlayerManager* players = PlayerManager();
  // The message body plays no part: the names come from the hook, and without one the list is
  // shown empty.
  for (const Bytes& name : names ? names() : std::vector<Bytes>{}) {
    // The padding to 16 bytes matters to the row callback, which reads just those bytes as the
    // name; the online mark added after them stays out of the look-up.
    Bytes row = PadRight(name, 16);
    if (players != nullptr && players->IndexOfName(name) >= 0) row += " " + std::string("上线中"_gbk);
    form.AddLine(row);
  }
  form.ShowList(2);
}

void BuildBagMenu(TOds_Form& form, std::string_view) {
  ServerListLook look = kMenuLook;
  look.title = "百纳袋"_gbk;
  StartServerList(form, look);
  form.AddLine("1.存放物品"_gbk);
  form.AddLine("2.取出物品"_gbk);
  form.OnRowChosen = BoundTo(&form, [](TOds_Form& f, std::int32_t row) {
    // Both rows send the same command with an empty body, so Context alone tells storing (1) from
    // taking out (2). It is set before the command goes out.
    f.Context = row == 1 ? 1 : 2;
    if (Tqe_MsgSender* sender = ListSender()) sender->SendTableGameCommand(kBagSubCode, {});
  });
  form.ShowList(1);
}

// Row 1 asks for the anti-addiction time, row 2 for the offline study's time left.
void StatusQueryChosen(std::int32_t row) {
  if (row != 1 && row != 2) return;
  // Both queries use the same message code and differ only in their one-byte body.
  if (Tqe_MsgSender* sender = ListSender()) sender->SendCoded(kTimeQuery, row == 1 ? Bytes("\x85") : Bytes("\xB5"));
}

void BuildTimeQueries(TOds_Form& form, std::string_view) {
  StartServerList(form, {302, 228, 196, 144, "add004", "", kBlue, false, kBlue, 0});
  form.AddLine("查询防沉迷系统累积时间"_gbk);
  form.AddLine("查询离线自修剩余时间  "_gbk);
  form.OnRowChosen = StatusQueryChosen;
  form.ShowList(1);
  form.SetRowHeight(30);
  form.SetTextTop(50);
}

constexpr std::array<std::string_view, 8> kShipKindNames = {"小艇"_gbk,   "快艇"_gbk,       "虎级战船"_gbk, "龙级战船"_gbk,
                                                            "楼船"_gbk,   "铁甲大战船"_gbk, "幽灵快艇"_gbk, "爆炸船"_gbk};

// The ship kind (1-based) and name, then per piece of equipment an unused byte, its kind and
// its durability.
void BuildShipEquipmentList(TOds_Form& form, std::string_view data) {
  StartServerList(form, {350, 45, 335, 436, "seaf06", "", kCyan, false, kWhite, 46});
  ListBody body(data);
  const auto kind = static_cast<std::uint8_t>(body.Take(1)[0]);
  const std::string_view shipName = body.ShortName();
  // Kinds 1..8 index the table at kind - 1; any other kind leaves the name blank, and the padding
  // keeps the ship's own name in its column.
  const std::string_view kindName = kind >= 1 && kind <= kShipKindNames.size() ? kShipKindNames[kind - 1] : "";
  form.Header1 = PadRight(kindName, 14) + Bytes(shipName);
  form.HeaderTop1 = 46;
  SetHeader2(form, "船上装备"_gbk, 48);
  SetHeader3(form, "耐久度"_gbk, 232);
  form.HoverHighlight = false;
  const TOds_MainSelForm* menu = MainSelForm();
  while (!body.AtEnd()) {
    // Entry bytes 0, 5, 80 mean equipment kind 5 with durability 80. If the rest of the body is
    // not a multiple of three, the last Take raises RangeError.
    const std::string_view entry = body.Take(3);
    // Without the main selection form the name stays blank, but the durability is still listed.
    const Bytes name = menu != nullptr ? menu->ShipItemName(static_cast<std::uint8_t>(entry[1])) : Bytes();
    form.AddLine(PadRight(name, 25) + PadLeft(std::to_string(static_cast<std::uint8_t>(entry[2])), 4));
  }
  TOds_ScrollBar& bar = *form.ScrollBar;
  bar.SetBounds(form.Left - 53, form.Top + bar.Top + 25, bar.Width, bar.Height - 40);
  form.ShowList(2);
  // Leaves OK and Cancel as the two answers, bound to confirming and cancelling the purchase.
  form.CloseButton->SetVisible(false);
  form.OkButton->SetLeft(80);
  form.OkButton->SetTop(385);
  form.OkButton->SetVisible(true);
  form.OkButton->OnClick = BoundTo(&form, &ConfirmShipPurchase);
  form.CancelButton->SetLeft(200);
  form.CancelButton->SetTop(385);
  form.CancelButton->SetVisible(true);
  form.CancelButton->OnClick = BoundTo(&form, &CancelShipPurchase);
}

// Row 1 the notices of the own character's deaths, row 2 of his kills, as a second list; any
// other row the same list empty.
void ShowDeathNotices(std::int32_t row) {
  // This callback receives only the row number, so it fetches the shared form itself and refills
  // the same window that held the menu.
  TOds_Form* form = OdsForm();
  if (form == nullptr) return;
  const Bytes chosen = row == 1 ? Bytes("被杀公告"_gbk) : row == 2 ? Bytes("杀人公告"_gbk) : Bytes();
  StartServerList(*form, {150, 120, 500, 400, "ash005", "", kRed, true, kBlue, 15});
  form->Header1 = Bytes("死亡公告查询-"_gbk) + chosen;
  form->Header2 = Bytes("注:此公告只纪录最近期死亡资讯"_gbk);
  form->HeaderColour2 = kRed;
  form->HeaderLeft2 = 15;
  form->HoverHighlight = false;
  form->ShiftScrollBar(0, 10);
  // Without settings, or for another row, no lines are added, but the list is still shown under
  // its headers.
  if (const Tqe_GameSet* settings = GameSet(); settings != nullptr && (row == 1 || row == 2))
    for (const Bytes& line : row == 1 ? settings->DeathRecords : settings->KillRecords) form->AddLine(line);
  form->ShowList(2);
}

void BuildDeathNoticeMenu(TOds_Form& form, std::string_view) {
  StartServerList(form, {302, 228, 196, 144, "add004", "", kBlue, false, kBlue, 0});
  form.AddLine("被杀公告"_gbk);
  form.AddLine("杀人公告"_gbk);
  form.OnRowChosen = ShowDeathNotices;
  form.ShowList(1);
  form.SetRowHeight(30);
  form.SetTextTop(50);
}

void CloseReconnectWarning(TOds_Form& form);

void BuildReconnectWarning(TOds_Form& form, std::string_view) {
  StartServerList(form, {285, 85, 295, 326, "cwugon2", "！警告！"_gbk, kRed, true, kBlue, 30});
  form.HoverHighlight = false;
  // The text is wrapped by hand: every entry is one row, and a continuation starts with two spaces
  // to stand under its numbered line.
  for (std::string_view row : {"1.自动连线将储存您的帐号及密"_gbk, "  码，若因此发生任何问题，本"_gbk,
                               "  公司概不负责！"_gbk, "2.使用自动连线上线后角色发生"_gbk,
                               "  任何问题，本公司概不负责！"_gbk, "3.只有系统断线时才会自动连线！"_gbk,
                               "4.只有开采系技能才会自动连线！"_gbk})
    form.AddLine(row);
  form.ShowList(1);
  form.SetRowHeight(25);
  form.CloseButton->SetVisible(false);
  form.OkButton->SetLeft(120);
  form.OkButton->SetTop(280);
  form.OkButton->SetVisible(true);
  form.OkButton->OnClick = BoundTo(&form, &CloseReconnectWarning);
}

void BuildShipyardMenu(TOds_Form& form, std::string_view) {
  StartServerList(form, {290, 115, 274, 184, "cwugon1", "", kBlue, false, kBlue, 0});
  // Row 1 sells the own ship (ship command 27).
  form.AddLine("卖    船"_gbk);
  form.AddLine("买    船"_gbk);
  form.OnRowChosen = BoundTo(&form, [](TOds_Form& f, std::int32_t row) { ChooseShipyardService(f, row); });
  form.ShowList(1);
  form.SetTextTop(67);
}

void CloseReconnectWarning(TOds_Form& form) {
  // The list is closed before the hook runs; the other way round, a list opened by the hook in
  // this same form would be closed at once.
  form.CloseList();
  if (const auto& hook = ServerListHooks().reconnectWarningClosed) hook();
}

// These messages have no sub-code, so their builders are registered under sub-kind 0 and get the
// body unchanged.
void HandleListOf(std::uint8_t kind, std::string_view body) { BuildServerList(kind, 0, body); }

}  // namespace

// Returned by reference so that callers can fill in the hooks. An empty one has a fallback: the
// stage's sender, the control form as the place for the talk target, no friend names, and no
// action after the reconnect warning.
ServerListServices& ServerListHooks() {
  static ServerListServices services;
  return services;
}

// Covers the picture, the bounds, the first header and the row style. Further headers, flags and
// callbacks are up to the builder, which sets them after this call.
void StartServerList(TOds_Form& form, const ServerListLook& look) {
  form.PictureName = Bytes(look.picture);
  form.SetBounds(look.left, look.top, look.width, look.height);
  form.Header1 = Bytes(look.title);
  form.HeaderColour1 = look.titleColour;
  form.LargeHeader = look.largeTitle;
  form.RowColour = look.rowColour;
  form.RowLeft = look.rowLeft;
}

// A hook that is set has the last word, even if it returns null. Callers must test the result,
// since there may be no stage either.
Tqe_MsgSender* ListSender() {
  if (const auto& hook = ServerListHooks().sender) return hook();
  Tqe_StageCtrl* ctrl = StageCtrl();
  return ctrl != nullptr ? ctrl->MsgSender() : nullptr;
}

// Widths count bytes, not characters: a name of four Chinese characters takes 8 bytes in GBK and
// gets 8 spaces to reach 16. A text already at or over the width comes back whole.
Bytes PadRight(std::string_view text, std::size_t width) {
  Bytes out(text);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

// Right-aligns numbers: "45" in a width of 4 becomes two spaces and "45". Longer text is not cut.
Bytes PadLeft(std::string_view text, std::size_t width) {
  Bytes out(text);
  if (out.size() < width) out.insert(0, width - out.size(), ' ');
  return out;
}

void RegisterServerListKind(std::uint8_t kind, std::uint8_t subKind, ServerListBuilder build) {
  // Registering the same pair again replaces the earlier builder.
  Kinds()[{kind, subKind}] = std::move(build);
}

bool HasServerListKind(std::uint8_t kind, std::uint8_t subKind) { return Kinds().contains({kind, subKind}); }

void BuildServerList(std::uint8_t kind, std::uint8_t subKind, std::string_view data) {
  const auto found = Kinds().find({kind, subKind});
  // A pair without a builder is ignored before the form is touched, so a list already on screen
  // stays open.
  if (found == Kinds().end()) return;
  TOds_Form* form = OdsForm();
  if (form == nullptr) return;
  // The old list goes through the same path as a press on its close button before the form is
  // refilled.
  if (form->Shown) form->CloseButtonClick();
  // The builder may re-register kinds; the copy keeps this one alive while it runs.
  const ServerListBuilder build = found->second;
  try {
    build(*form, data);
  } catch (const RangeError&) {
    // Rows read before the break are dropped, and the error then goes on to the caller. The
    // builders here that use ListBody read the whole body before ShowList, so a broken body never
    // gets as far as being shown by them.
    form->ClearLines();
    throw;
  }
}

void WhisperToRowName(TOds_Form& form, std::int32_t row) {
  if (const Bytes* text = RowText(form, row)) SetTalkTargetByName(*text);
}

void WhisperToRowMember(TOds_Form& form, std::int32_t row) {
  // The cut at 16 bytes keeps the name column and drops what follows, such as a title or an online
  // mark. A shorter row is taken whole.
  if (const Bytes* text = RowText(form, row)) SetTalkTargetByName(SqueezeText(std::string_view(*text).substr(0, 16)));
}

// The builders registered here under kind 255 ignore their data, so an empty body is enough to
// open them. Kinds 115, 121 and 144 use sub-kind 0, matching what HandleListOf passes.
void RegisterGeneralServerLists() {
  RegisterServerListKind(115, 0, BuildBountyList);
  RegisterServerListKind(121, 0, BuildGameMasterList);
  RegisterServerListKind(144, 0, BuildMentorList);
  RegisterServerListKind(181, 107, BuildShipEquipmentList);
  RegisterServerListKind(255, 100, BuildDeathNoticeMenu);
  RegisterServerListKind(255, 101, BuildFriendList);
  RegisterServerListKind(255, 105, BuildShipyardMenu);
  RegisterServerListKind(255, 108, BuildReconnectWarning);
  RegisterServerListKind(255, 121, BuildBagMenu);
  RegisterServerListKind(255, 138, BuildTimeQueries);
  RegisterCardRewardLists();
}

void RegisterServerListHandlers() {
  // The code is captured by value, since the handler runs long after this loop variable is gone.
  for (std::uint8_t code : {std::uint8_t{115}, std::uint8_t{121}, std::uint8_t{144}})
    RegisterServerMessageHandler(code, [code](Tqe_StageCtrl&, std::string_view body) { HandleListOf(code, body); });
}

}  // namespace xv
