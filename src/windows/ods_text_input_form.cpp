/*
 * Runs the shared text-entry dialog and its look-up pop-up, which one static holder owns as a
 * pair, so a second dialog cannot open while one stands. Opening builds both windows and fills the
 * entry list for the dialog's kind; AskText must follow, because it sets the prompt, the callback
 * and the modal state. The pop-up keeps no entries of its own: it counts and scrolls rows over the
 * dialog's list and hands a pressed row back as an index, which becomes the editor's text. Confirm
 * and Cancel report through the callback and end in CloseDialog, which passes both windows to the
 * window manager's free queue. The free functions supply entries, among them the remembered item
 * names kept in a file.
 */
#include "windows/ods_text_input_form.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "client/qe_gameset.h"
#include "core/gbk_text.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "resources/resource_root.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/shared_windows.h"
#include "ui/weak_handle.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

constexpr std::uint16_t kDialogTyped = 0xFFE0;
constexpr std::uint16_t kDialogInk = 0x0841;
constexpr std::uint16_t kDialogBlue = 0x001F;
constexpr std::uint16_t kDialogGreen = 0x07E0;
constexpr std::uint16_t kDialogRed = 0xF800;
constexpr std::uint16_t kDialogYellow = 0xFFE0;
constexpr std::int32_t kPromptWrap = 208;
constexpr std::int32_t kPromptLineStep = 18;
constexpr std::int32_t kCaptionLineStep = 14;
constexpr std::int32_t kPopRowStep = 20;
// Row r starts at 22 + 20 * r and is 16 high, so the eighth row covers 162 to 177 and ends just
// above the down button at 180. A change to the row count, the step or the pop-up's height has to
// keep this fit.
constexpr std::int32_t kPopRowTop = 22;
constexpr std::int32_t kThumbTop = 20;
// The thumb's Top runs from 20 to 168. ThumbMoved and PlaceThumb both scale by this travel, so
// they must go on sharing it.
constexpr std::int32_t kThumbTravel = 148;
constexpr std::size_t kItemNameRoom = 30;
constexpr std::size_t kLookUpFileLimit = 1 << 20;
constexpr std::uint8_t kItemNameKind = 4;
constexpr std::uint8_t kPlaceKind = 5;

// Owns the open dialog and its pop-up; both pointers are set together and released together. The
// dialog's Pop member is a plain pointer into this holder.
struct DialogHolder {
  std::unique_ptr<TOds_TextInputForm> dialog;
  std::unique_ptr<TOds_TextInputPop> pop;
};

DialogHolder& Holder() {
  static DialogHolder holder;
  return holder;
}

// Draws nothing for empty text or before the text drawer exists. A back colour of 0 is also a
// switch: it turns the last DrawString argument to 1, which any other back colour leaves at 0.
void DrawDialogText(std::int32_t x, std::int32_t y, std::uint16_t font, std::uint16_t back, std::int32_t wrap,
                    std::int32_t lineStep, std::string_view text) {
  if (!ChineseExists() || text.empty()) return;
  Chinese().DrawString(x, y, 0, font, back, wrap, lineStep, text, GameBackSurface(), back == 0 ? 1 : 0);
}

// The right and bottom edges are outside, so areas that touch never both match one point.
bool Inside(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

std::vector<Bytes> FromSource(const std::function<std::vector<Bytes>()>& source) {
  return source ? source() : std::vector<Bytes>{};
}

// The guild table's names in slot order.
std::vector<Bytes> GuildNamesOfTable() {
  // Empty slots are skipped, so an index in this list is not a guild slot number. Without a guild
  // manager the list is empty.
  std::vector<Bytes> names;
  if (const Tqe_OrgManager* orgs = OrgManager())
    for (int i = 0; i < Tqe_OrgManager::kSlots; ++i)
      if (const Tqe_Organization* org = orgs->OrgAt(i)) names.push_back(org->Name);
  return names;
}

std::vector<Bytes> FriendNamesOfSettings() {
  const Tqe_GameSet* settings = GameSet();
  return settings != nullptr ? settings->FriendNames : std::vector<Bytes>{};
}

// Stand-in place names until the world data supplies the real ones: the caption and a number.
constexpr std::array<int, 5> kPlaceCounts = {22, 21, 8, 9, 15};

}  // namespace

// One shared set that callers may change. The sources are read when a list is filled, so they have
// to be in place before the dialog opens.
LookUpSources& LookUpDialogSources() {
  static LookUpSources sources;
  return sources;
}

// The position in this array is the category number, and the first five also index kPlaceCounts.
// The sixth has no count and stands for all the others together. The coordinates are screen
// positions, drawn and compared with the mouse without adding Left and Top, so they must change
// along with the dialog's SetBounds.
const std::array<PlaceCategory, kPlaceCategories>& PlaceCategories() {
  static const std::array<PlaceCategory, kPlaceCategories> categories = {{
      {"城镇"_gbk, 327, 226},
      {"门派"_gbk, 370, 226},
      {"总坛"_gbk, 413, 226},
      {"练功山洞"_gbk, 456, 226},
      {"著名地点"_gbk, 350, 256},
      {"(不分类)"_gbk, 456, 256},
  }};
  return categories;
}

// Numbers the names from 1: category 2 has a count of 8 and gives its caption followed by 1 to 8.
// Category 5 joins the five lists in order, 22 + 21 + 8 + 9 + 15 = 75 names. Any higher category
// gives an empty list.
std::vector<Bytes> PlaceNames(std::uint8_t category) {
  std::vector<Bytes> names;
  const auto add = [&names](std::size_t c) {
    for (int i = 1; i <= kPlaceCounts[c]; ++i) names.push_back(Bytes(PlaceCategories()[c].caption) + std::to_string(i));
  };
  if (category < kPlaceCounts.size()) {
    add(category);
  } else if (category == kPlaceCounts.size()) {
    for (std::size_t c = 0; c < kPlaceCounts.size(); ++c) add(c);
  }
  return names;
}

Bytes CutGbkText(std::string_view text, std::size_t room) {
  std::size_t at = 0;
  while (at < text.size()) {
    // A byte above 0x80 with another byte after it counts as a pair; a lone one at the end counts
    // as a single byte. With room 30, 29 letters followed by a double-byte character stop at 29,
    // since 29 + 2 exceeds 30.
    const std::size_t width = static_cast<unsigned char>(text[at]) > 0x80 && at + 1 < text.size() ? 2 : 1;
    if (at + width > room) break;
    at += width;
  }
  return Bytes(text.substr(0, at));
}

std::vector<Bytes> LoadLookUpItems() {
  std::vector<Bytes> lines;
  const std::optional<std::string> text = ResourceFiles().ReadWholeFile(kLookUpItemFile, kLookUpFileLimit);
  if (!text) return lines;
  std::string_view rest = *text;
  while (!rest.empty()) {
    // A last line without a line feed ends at the end of the text: find then gives npos, which min
    // turns into the size.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    std::string_view line = rest.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Blank lines are kept as empty entries. The cut is the same one RememberLookUpItem applies to
    // a new name, so both sides of its comparison have the same form.
    lines.push_back(CutGbkText(line, kItemNameRoom));
    // Steps over the line feed too; the clamp matters for a last line without one, where end + 1
    // would pass the end of the view. A closing line feed adds no extra empty entry.
    rest.remove_prefix(std::min(rest.size(), end + 1));
  }
  return lines;
}

namespace {

// Names that differ only in the case of single-byte letters are one name; a double-byte
// character is compared whole, so its second byte is never taken for a letter.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 0x81 && i + 1 < a.size()) {
      if (x != y || a[i + 1] != b[i + 1]) return false;
      // Skips the second byte of the pair just compared; the loop's own step then moves to the
      // next character.
      ++i;
    } else if (std::tolower(x) != std::tolower(y)) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool RememberLookUpItem(std::string_view name) {
  // Cut before the search, so a 40-letter name matches the 30-byte line an earlier call stored for
  // it.
  const Bytes entry = CutGbkText(name, kItemNameRoom);
  std::vector<Bytes> lines = LoadLookUpItems();
  // A name already held counts as success and keeps its place in the file; it is not moved to the
  // front.
  if (std::any_of(lines.begin(), lines.end(), [&entry](const Bytes& line) { return SameNameIgnoringCase(line, entry); }))
    return true;
  Bytes text = entry + "\r\n";
  for (const Bytes& line : lines) text += line + "\r\n";
  // The first look-up makes the file, and the folder too on an installation that has none yet.
  return ResourceFiles().CreateFolders("prlfile") && ResourceFiles().WriteFileAtomically(kLookUpItemFile, text);
}

// The children's bounds are relative to the pop-up. The thumb gets two callbacks: ThumbMoved turns
// its position into a first entry, and PlaceThumb does the reverse.
TOds_TextInputPop::TOds_TextInputPop() {
  SetBounds(90, 50, 140, 199);
  Picture = MenuPicture("mir001");
  TrackPicture = MenuPicture("ash011");
  UpButton = &NewChild<Tqe_Button>();
  UpButton->SetBounds(122, 4, 15, 15);
  UpButton->Picture = MenuPicture("npg001");
  UpButton->OnClick = BoundTo(this, &TOds_TextInputPop::ScrollUp);
  DownButton = &NewChild<Tqe_Button>();
  DownButton->SetBounds(122, 180, 15, 15);
  DownButton->Picture = MenuPicture("npg002");
  DownButton->OnClick = BoundTo(this, &TOds_TextInputPop::ScrollDown);
  Thumb =
      &AddVerticalThumb(*this, {125, kThumbTop, 10, 10, kThumbTop + kThumbTravel}, MenuPicture("scr005"),
                        BoundTo(this, &TOds_TextInputPop::ThumbMoved), BoundTo(this, &TOds_TextInputPop::PlaceThumb));
}

void TOds_TextInputPop::SetItemCount(std::int32_t count) {
  Count = count;
  // Between 0 and 8 rows: 3 entries from the top show 3, and a FirstEntry beyond the count shows
  // none. FirstEntry itself is not corrected here, so a caller that swaps in a shorter list must
  // reset it first.
  RowsShown = std::max(0, std::min(kRows, Count - FirstEntry));
}

void TOds_TextInputPop::ScrollUp() {
  if (FirstEntry >= 1) --FirstEntry;
  PlaceThumb();
}

void TOds_TextInputPop::ScrollDown() {
  // Stops with the last entry on the eighth row: 20 entries allow a FirstEntry of at most 12.
  // RowsShown therefore stays 8 while scrolling and needs no new count.
  if (FirstEntry < Count - kRows) ++FirstEntry;
  PlaceThumb();
}

void TOds_TextInputPop::ThumbMoved() {
  if (Count <= kRows) return;
  // Maps the travel onto the possible first entries, rounding down. With 20 entries and the thumb
  // at 94, (94 - 20) * 12 / 148 gives 6. The test above keeps lists that fit on one page from
  // scrolling.
  FirstEntry = (Thumb->Top - kThumbTop) * (Count - kRows) / kThumbTravel;
  FirstEntry = std::clamp(FirstEntry, 0, Count - kRows);
}

void TOds_TextInputPop::PlaceThumb() {
  // The reverse of ThumbMoved: 20 entries with FirstEntry 6 give 20 + 148 * 6 / 12 = 94. A list of
  // eight or fewer parks the thumb at the top, which also avoids dividing by zero at exactly
  // eight.
  Thumb->Top = Count <= kRows ? kThumbTop : kThumbTop + kThumbTravel * FirstEntry / (Count - kRows);
}

void TOds_TextInputPop::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  if (CachePicDBExists()) {
    CachePicDB().DrawPictureClipped(Picture, GameBackSurface(), {0, 0, 140, 199}, Left, Top, false);
    CachePicDB().DrawPictureClipped(TrackPicture, GameBackSurface(), {0, 0, 10, 150}, Left + 125, Top + 20, false);
    CachePicDB().DrawPictureClipped(TrackPicture, GameBackSurface(), {0, 286, 10, 296}, Left + 125, Top + 170, false);
  }
  const TOds_TextInputForm* dialog = TextInputDialog();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  for (std::int32_t r = 0; r < RowsShown && dialog != nullptr; ++r) {
    const std::int32_t entry = FirstEntry + r;
    // RowsShown is a stored count and the list belongs to the dialog, which empties it on closing,
    // so each index is tested against the real size.
    if (entry < 0 || entry >= static_cast<std::int32_t>(dialog->LookUpList.size())) break;
    const std::int32_t top = Top + kPopRowTop + kPopRowStep * r;
    const bool hovered = Inside(mx, my, Left + 5, top, Left + 132, top + 16);
    DrawDialogText(Left + 5, top, hovered ? kDialogGreen : kDialogBlue, hovered ? kDialogRed : 0, 128, 15,
                   dialog->LookUpList[static_cast<std::size_t>(entry)]);
  }
  if (Inside(mx, my, Left, Top, Left + Width, Top + Height)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void TOds_TextInputPop::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  for (std::int32_t r = 0; r < RowsShown; ++r) {
    const std::int32_t top = Top + kPopRowTop + kPopRowStep * r;
    // A press in the 4-pixel gap between two rows picks nothing.
    if (!Inside(x, y, Left + 4, top, Left + 132, top + 16)) continue;
    if (TOds_TextInputForm* dialog = TextInputDialog()) dialog->PickEntry(FirstEntry + r);
  }
}

TOds_TextInputForm::TOds_TextInputForm(std::uint8_t kind) : Kind(kind) {
  SetBounds(300, 170, 254, 240);
  SetBorderWidth(8);
  LoadBorderStyle3();
  Picture = MenuPicture("ash002");
  FramePicture = MenuPicture("yes003");
  LookUpButton = &NewChild<Tqe_Button>();
  LookUpButton->SetBounds(182, 126, 17, 20);
  LookUpButton->Picture = MenuPicture("ivt005");
  LookUpButton->OnClick = BoundTo(this, &TOds_TextInputForm::ShowLookUp);
  OkButton = &NewChild<Tqe_ModalButton>();
  OkButton->SetBounds(55, 180, 48, 20);
  OkButton->Picture = MenuPicture("yes001");
  OkButton->FontColor = kDialogTyped;
  OkButton->OnClick = BoundTo(this, &TOds_TextInputForm::Confirm);
  CancelButton = &NewChild<Tqe_ModalButton>();
  CancelButton->SetBounds(137, 180, 48, 20);
  CancelButton->Picture = MenuPicture("yes002");
  CancelButton->FontColor = kDialogTyped;
  CancelButton->OnClick = BoundTo(this, &TOds_TextInputForm::Cancel);
  Editor = &NewChild<Tqe_Editor>();
  Editor->SetBounds(43, 120, 150, 32);
  Editor->FontColor = kDialogTyped;
  Editor->CaretPicture = MenuPicture("crt007");
  // The item-name limit equals the cut used for the file, so a typed item name is remembered
  // whole.
  Editor->SetMaxLength(kind == kItemNameKind ? static_cast<std::int32_t>(kItemNameRoom) : 16);
  Editor->OnEnter = BoundTo(this, [](TOds_TextInputForm& form, std::uint16_t&, ShiftState) { form.Confirm(); });
}

TOds_TextInputForm::~TOds_TextInputForm() = default;

// Runs when the dialog opens and again whenever ShowLookUp is called for places. It changes the
// list alone; the pop-up's count must be set afterwards with SetItemCount.
void TOds_TextInputForm::FillLookUpList() {
  LookUpList.clear();
  const LookUpSources& sources = LookUpDialogSources();
  switch (Kind) {
    case 1:
      // Guild and friend names fall back to the client's own guild table and settings when their
      // source is unset; the nearby and authorised names have no fallback and stay empty.
      LookUpList = sources.guildNames ? sources.guildNames() : GuildNamesOfTable();
      break;
    case 2:
      LookUpList = sources.friendNames ? sources.friendNames() : FriendNamesOfSettings();
      break;
    case 3:
      LookUpList = FromSource(sources.nearbyPlayerNames);
      break;
    case kItemNameKind:
      LookUpList = LoadLookUpItems();
      break;
    case kPlaceKind:
      LookUpList = PlaceNames(Category);
      break;
    case 6:
      // While authorisation is being granted the candidates are the friends; otherwise, or when
      // the question has no source, the names already authorised are offered.
      if (sources.grantingAuthorisation && sources.grantingAuthorisation())
        LookUpList = sources.friendNames ? sources.friendNames() : FriendNamesOfSettings();
      else
        LookUpList = FromSource(sources.authorisedNames);
      break;
    default:
      // Other kinds start with an empty list. A caller that fills LookUpList itself must also call
      // SetItemCount, or the pop-up shows no rows.
      break;
  }
}

void TOds_TextInputForm::AskText(std::string_view prompt, LookUpTextAnswer callback) {
  Editor->SetAlignment(0);
  Editor->SetDigitsOnly(0);
  Editor->Clear();
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler != nullptr) handler->SetFocusControl(Editor);
  TextCallback = std::move(callback);
  Prompt = Bytes(prompt);
  const auto length = static_cast<std::int32_t>(Prompt.size());
  // Centres a short prompt at 4 pixels, half a character cell, for each missing byte: 12 bytes
  // with PromptWidth 20 start at 18 + 4 * 8 = 50. From 20 bytes on the prompt starts at 18 and
  // relies on wrapping.
  PromptX = length < PromptWidth ? 18 + 4 * (PromptWidth - length) : 18;
  PromptY = 24;
  OkButton->State = 0;
  if (handler != nullptr) handler->SetModal(true, this);
}

void TOds_TextInputForm::Confirm() {
  // The text and the callback are copied first, because CloseDialog clears the callback and,
  // without a window manager, destroys this object. After it only the locals may be used. Closing
  // before answering also lets the callback open the next dialog.
  const Bytes text = Editor->Text;
  LookUpTextAnswer callback = TextCallback;
  CloseDialog();
  if (callback) callback(true, text);
}

void TOds_TextInputForm::Cancel() {
  // The copy keeps the callable alive if the answer itself closes the dialog, which clears
  // TextCallback. The dialog still occupies the holder during the answer, so OpenTextInputDialog
  // returns none there.
  LookUpTextAnswer callback = TextCallback;
  if (callback) callback(false, Bytes());
  CloseDialog();
}

void TOds_TextInputForm::CloseDialog() {
  // Makes a repeated call harmless while the object waits in the free queue, for example when an
  // answer closes the dialog before Cancel does.
  if (closed_) return;
  closed_ = true;
  LookUpList.clear();
  TextCallback = nullptr;
  DialogHolder& holder = Holder();
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler != nullptr) {
    // The modal state and the pop-up are given up only if they are still this dialog's, so a
    // window that has since taken over keeps its own. This must come before the release below,
    // while both pointers are valid.
    if (handler->ModalWindow == this) handler->SetModal(false, nullptr);
    if (handler->Popup == Pop) handler->SetPopup(nullptr);
  }
  // The dialog may be closing inside its own button's click: the window manager frees it and
  // its pop-up after the click, outside any of their handlers.
  if (holder.dialog.get() == this) {
    if (handler != nullptr) {
      handler->QueueFree(std::move(holder.pop));
      handler->QueueFree(std::move(holder.dialog));
    } else {
      holder.pop.reset();
      holder.dialog.reset();  // the last use of this object
    }
  }
}

void TOds_TextInputForm::ShowLookUp() {
  if (Pop == nullptr) return;
  Pop->PopupAt(Left + 51, Top + 153);
  // For the other kinds the list from opening is still current and the pop-up simply appears.
  if (Kind != kPlaceKind) return;
  // Reset before SetItemCount, which subtracts it: going from 22 places scrolled to 14 to a list
  // of 8 would otherwise show no rows.
  Pop->FirstEntry = 0;
  FillLookUpList();
  // Puts the category's first place into the editor at once, replacing whatever was typed.
  PickEntry(0);
  Pop->SetItemCount(static_cast<std::int32_t>(LookUpList.size()));
  Pop->PlaceThumb();
}

void TOds_TextInputForm::PickEntry(std::int32_t index) {
  // Indexes from the pop-up are tested here, so a row without an entry leaves the editor as it is.
  if (index < 0 || index >= static_cast<std::int32_t>(LookUpList.size())) return;
  Editor->SetText(LookUpList[static_cast<std::size_t>(index)]);
}

void TOds_TextInputForm::Paint() {
  if (!CachePicDBExists()) return;
  CachePicDB().DrawPicture(Picture, GameBackSurface(), Left, Top, true);
  // The frame is put together from two pieces of one picture: 130 pixels from its left part at 43,
  // then the 40 pixels from 118 to 158 at 173, where the first piece ends. The result is 170 wide.
  CachePicDB().DrawPictureClipped(FramePicture, GameBackSurface(), {0, 0, 130, 32}, Left + 43, Top + 128, true);
  CachePicDB().DrawPictureClipped(FramePicture, GameBackSurface(), {118, 0, 158, 32}, Left + 173, Top + 128, true);
}

void TOds_TextInputForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawDialogText(Left + PromptX, Top + PromptY, PromptFontColour, PromptBackColour, kPromptWrap, kPromptLineStep, Prompt);
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (Kind == kPlaceKind) {
    for (std::size_t c = 0; c < kPlaceCategories; ++c) {
      const PlaceCategory& p = PlaceCategories()[c];
      // Captions take 8 pixels a byte, so four double-byte characters are 64 wide. MouseLeftDown
      // uses the same measure, and the two must agree for the lit area to be the one that reacts.
      const auto width = 8 * static_cast<std::int32_t>(p.caption.size());
      const bool current = c == Category;
      const bool hovered = Inside(mx, my, p.x, p.y, p.x + width, p.y + kCaptionLineStep);
      const std::uint16_t font = current || hovered ? kDialogBlue : kDialogInk;
      // The chosen category's green wins over the hover yellow.
      const std::uint16_t back = current ? kDialogGreen : hovered ? kDialogYellow : 0;
      DrawDialogText(p.x, p.y, font, back, width, kCaptionLineStep, p.caption);
    }
  }
  if (Inside(mx, my, Left, Top, Left + Width, Top + Height)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void TOds_TextInputForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (Kind != kPlaceKind) return;
  for (std::size_t c = 0; c < kPlaceCategories; ++c) {
    const PlaceCategory& p = PlaceCategories()[c];
    if (!Inside(x, y, p.x, p.y, p.x + 8 * static_cast<std::int32_t>(p.caption.size()), p.y + kCaptionLineStep)) continue;
    Category = static_cast<std::uint8_t>(c);
    // Category must be set first, since ShowLookUp refills the list from it.
    ShowLookUp();
    return;
  }
}

TOds_TextInputForm* TextInputDialog() { return Holder().dialog.get(); }

// Returns none if a dialog is already open, so callers must test the result. The window manager
// gets plain pointers while the holder keeps ownership. The dialog is not modal and has no
// callback until AskText.
TOds_TextInputForm* OpenTextInputDialog(std::uint8_t kind) {
  DialogHolder& holder = Holder();
  if (holder.dialog) return nullptr;
  holder.dialog = std::make_unique<TOds_TextInputForm>(kind);
  holder.pop = std::make_unique<TOds_TextInputPop>();
  TOds_TextInputForm& dialog = *holder.dialog;
  dialog.Pop = holder.pop.get();
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->AddWindow(&dialog);
    handler->AddWindow(dialog.Pop);
  }
  dialog.Category = 0;
  dialog.FillLookUpList();
  // Counted after the fill; the new pop-up starts at entry 0, so up to eight rows show.
  dialog.Pop->SetItemCount(static_cast<std::int32_t>(dialog.LookUpList.size()));
  return &dialog;
}

void RegisterTextInputDialog() {
  MenuHandlerHooks().cancelLookupDialog = [](const HitObject* modal) {
    TOds_TextInputForm* dialog = TextInputDialog();
    // Answers false unless the modal window handed in is this dialog, leaving every other modal
    // window alone. Cancel reports the refusal to the caller before the dialog goes.
    if (dialog == nullptr || modal != dialog) return false;
    dialog->Cancel();
    return true;
  };
}

}  // namespace xv
