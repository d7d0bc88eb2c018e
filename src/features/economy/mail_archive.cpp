/*
 * Stores letters in a file per character and shows them again in a modal window that belongs to
 * one mail editor. ArchiveMail parses the file, adds a letter and writes everything back.
 * LoadMailArchive parses the same file into the editor's own lists, then creates the window and
 * opens it. The window keeps no letters: it finds its editor through OwnerKind and reads titles
 * and bodies from there. The editor's ArchiveOpen flag decides whether the window draws, so flag
 * and window have to be set and cleared together.
 */
#include "features/economy/mail_archive.h"

#include <algorithm>
#include <array>

#include "client/prl_files.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/mail_mask.h"
#include "core/xv_log.h"
#include "features/economy/mail.h"
#include "features/economy/mail_editor.h"
#include "screens/screen_drawing.h"
#include "ui/list_scroll_controls.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "ui/vex_memo.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kArchiveTitle = "存档信件"_gbk;
// The count is 16 bits wide, so the largest file is 2 + 512 * 65535 = 33553922 bytes.
constexpr std::size_t kMaxFileBytes = 2 + kArchiveRecord * 0xFFFF;
constexpr std::int32_t kThumbTop = 45, kThumbBottom = 306;
constexpr std::int32_t kDrawnRows = 11;

// The text is cut to 255 bytes so that its length fits the leading byte. "abc" gives the byte 3,
// the three letters and 252 zero bytes, which keeps every record the same size.
Bytes Field(std::string_view text) {
  const std::size_t n = std::min(text.size(), kArchiveField - 1);
  Bytes out(kArchiveField, '\0');
  out[0] = static_cast<char>(n);
  std::copy_n(text.data(), n, out.begin() + 1);
  return out;
}

// The field must not be empty, since its first byte is read unchecked. The inner limit keeps a
// length byte larger than the field from claiming bytes it does not have.
Bytes FieldText(std::string_view field) {
  const std::size_t n = static_cast<std::uint8_t>(field[0]);
  return Bytes(field.substr(1, std::min(n, field.size() - 1)));
}

std::int64_t OwnCharacterId() { return Role() != nullptr ? Role()->OwnId : 0; }

}  // namespace

std::string MailArchiveName(std::int64_t characterId, int digits) { return PrlFileName("xv", characterId, digits, "_mail.lst"); }

std::vector<ArchivedLetter> ParseMailArchive(std::string_view file) {
  std::vector<ArchivedLetter> letters;
  if (file.size() < 2) return letters;
  // Low byte first. The casts to unsigned stop a byte of 0x80 or more from being sign-extended
  // into the count.
  const std::size_t count = static_cast<std::uint8_t>(file[0]) | static_cast<std::size_t>(static_cast<std::uint8_t>(file[1])) << 8;
  // A cut-off file yields its complete records only: a count of 12 with 5122 bytes gives (5122 -
  // 2) / 512 = 10.
  const std::size_t whole = std::min(count, (file.size() - 2) / kArchiveRecord);
  // With 12 whole records reading starts at record 2. The comparison comes first because the
  // unsigned subtraction would wrap below ten.
  const std::size_t first = whole > kArchiveLetters ? whole - kArchiveLetters : 0;
  for (std::size_t i = first; i < whole; ++i) {
    const std::string_view record = file.substr(2 + i * kArchiveRecord, kArchiveRecord);
    letters.push_back({FieldText(record.substr(0, kArchiveField)), FieldText(record.substr(kArchiveField))});
  }
  return letters;
}

Bytes BuildMailArchive(const std::vector<ArchivedLetter>& letters) {
  Bytes out{static_cast<char>(letters.size() & 0xFF), static_cast<char>(letters.size() >> 8 & 0xFF)};
  for (const ArchivedLetter& l : letters) out += Field(l.title) + Field(l.body);
  return out;
}

// A missing file starts an empty archive, but an unreadable one ends the call before the write;
// going on would replace the stored letters with the new one alone. The file under the 11-digit
// name is removed without being read.
bool ArchiveMail(std::string_view title, std::string_view body) {
  const std::int64_t id = OwnCharacterId();
  RemovePrlFile(MailArchiveName(id, 11));
  const std::string name = MailArchiveName(id);
  std::vector<ArchivedLetter> letters;
  if (PrlRootFiles().FileExists(name)) {
    const std::optional<Bytes> file = ReadPrlFile(name, kMaxFileBytes);
    if (!file) {
      LogError("ArchiveMail! cannot read " + name);
      return false;
    }
    letters = ParseMailArchive(*file);
  }
  // Letters from the file are already masked and go back unchanged, so only the new body is masked
  // here. The cut to 255 bytes follows the masking, because the masked text is what has to fit the
  // field.
  const Bytes masked = MaskMailText(Bytes(body) + " ");
  letters.push_back({Bytes(title.substr(0, kArchiveField - 1)), masked.substr(0, kArchiveField - 1)});
  // The oldest letters stand at the front: ten loaded plus one new makes eleven, and the first is
  // dropped.
  if (letters.size() > kArchiveLetters) letters.erase(letters.begin(), letters.end() - static_cast<std::ptrdiff_t>(kArchiveLetters));
  if (WritePrlFile(name, BuildMailArchive(letters))) return true;
  LogError("ArchiveMail! cannot write " + name);
  return false;
}

void LoadMailArchive(TVex_EditMailForm& editor) {
  editor.ArchiveOpen = static_cast<std::uint8_t>(1 - editor.ArchiveOpen);
  const std::string name = MailArchiveName(OwnCharacterId());
  if (PrlRootFiles().FileExists(name)) {
    const std::optional<Bytes> file = ReadPrlFile(name, kMaxFileBytes);
    if (!file) {
      // The window would be modal without drawing: it stays closed and the flag is taken back.
      LogError("LoadMailArchive! cannot read " + name);
      editor.ArchiveOpen = 0;
      return;
    }
    // The editor's lists are replaced only after a successful read. Bodies pass through the same
    // MaskMailText as on storing, while titles were stored plain.
    const std::vector<ArchivedLetter> letters = ParseMailArchive(*file);
    editor.ArchiveTitles.clear();
    editor.ArchiveBodies.clear();
    for (const ArchivedLetter& l : letters) {
      editor.ArchiveTitles.push_back(l.title);
      editor.ArchiveBodies.push_back(MaskMailText(l.body));
    }
    editor.ArchiveCount = static_cast<std::uint16_t>(letters.size());
  }
  MailUnit& unit = Mail();
  if (unit.ArchiveWindow) return;
  // The window serves the editor whose button was pressed. Opened for the first editor that is
  // set while another one asked, it would be modal over an editor whose flag is 0: drawn by
  // nothing and closed by nothing. An editor whose reference another editor's close took keeps
  // no window either, which would stay unopened and stop every later archive from opening.
  const std::array<const TVex_EditMailForm*, 4> byKind{unit.MailEditor, unit.OrgMailEditor, unit.SectMailEditor,
                                                       unit.ConfessionEditor};
  const auto found = std::find(byKind.begin(), byKind.end(), &editor);
  if (found == byKind.end()) {
    editor.ArchiveOpen = 0;
    return;
  }
  unit.ArchiveWindow = std::make_unique<Tmir_MailListForm>();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(unit.ArchiveWindow.get());
  // The position plus one is the owner kind, so SectMailEditor at index 2 gives 3. The order of
  // byKind must therefore match the cases in Owner. Open comes after the lists are filled because
  // it reads ArchiveCount.
  unit.ArchiveWindow->Open(static_cast<std::uint8_t>(found - byKind.begin() + 1));
}

// --- the window ---

Tmir_MailListForm::Tmir_MailListForm() {
  SetBounds(290, 85, 260, 350);
  SetBorderWidth(8);
  TrackPicture = MenuPicture("scr004");
  Picture = MenuPicture("add010");
  CloseButton = &AddPictureButton(*this, 223, 5, 16, 16, MenuPicture("cls002"));
  CloseButton->OnClick = [this] { CloseArchive(); };
  const ListScrollControls scroll =
      AddListScrollControls(*this, 32, kThumbTop, kThumbBottom,
                            {[this] { ScrollUp(); }, [this] { ScrollDown(); }, [this] { ThumbMoved(); }, [this] { PlaceThumb(); }});
  UpButton = scroll.up;
  DownButton = scroll.down;
  Thumb = scroll.thumb;
  LoadBorderStyle2();
}

// Looked up on each use instead of keeping a pointer, so an editor whose reference was cleared
// gives null. Kind 0, the value before Open, also gives null.
TVex_EditMailForm* Tmir_MailListForm::Owner() const {
  const MailUnit& unit = Mail();
  switch (OwnerKind) {
    case 1: return unit.MailEditor;
    case 2: return unit.OrgMailEditor;
    case 3: return unit.SectMailEditor;
    case 4: return unit.ConfessionEditor;
    default: return nullptr;
  }
}

void Tmir_MailListForm::Open(std::uint8_t ownerKind) {
  OwnerKind = ownerKind;
  const TVex_EditMailForm* owner = Owner();
  const std::int32_t archived = owner != nullptr ? owner->ArchiveCount : 0;
  // Three letters give RowTotal 12 and LastIndex 2; an empty archive gives LastIndex -1, which
  // stops the row loops at once.
  RowTotal = std::max(kRows, archived);
  LastIndex = archived - 1;
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

std::int32_t Tmir_MailListForm::RowAt(std::int32_t x, std::int32_t y) const {
  const TVex_EditMailForm* owner = Owner();
  if (owner == nullptr) return -1;
  // LastIndex was fixed at opening, so the present list size is checked as well. Rows are 20
  // pixels apart and 18 high: row 2 covers Top + 110 to Top + 127, and the two pixels below it hit
  // nothing.
  for (std::int32_t i = 0; i <= LastIndex && i < kDrawnRows && i < static_cast<std::int32_t>(owner->ArchiveTitles.size()); ++i) {
    const auto length = static_cast<std::int32_t>(owner->ArchiveTitles[static_cast<std::size_t>(i)].size());
    if (x >= Left + 10 && x < Left + 10 * length && y >= Top + 70 + 20 * i && y < Top + 88 + 20 * i) return i;
  }
  return -1;
}

void Tmir_MailListForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
  if (TrackPicture >= 0) DrawMenuPicture(TrackPicture, Left + 239, Top + 43, true);
  DrawLargeText(Left + 76, Top + 15, kArchiveTitle, LineLook(0x07FF, 224));
}

void Tmir_MailListForm::PaintAndHitTest(PaintHandler& handler) {
  const TVex_EditMailForm* owner = Owner();
  if (owner == nullptr || owner->ArchiveOpen == 0) return;
  Paint();
  const std::int32_t hovered = RowAt(handler.PaintMouseX(), handler.PaintMouseY());
  // The same limits as in RowAt, so the highlighted row is the one a click would take.
  for (std::int32_t i = 0; i <= LastIndex && i < kDrawnRows && i < static_cast<std::int32_t>(owner->ArchiveTitles.size()); ++i)
    DrawSmallText(Left + 10, Top + 70 + 20 * i, owner->ArchiveTitles[static_cast<std::size_t>(i)],
                  LineLook(i == hovered ? 0xFFE0 : 0xFFFF, Width, 0, 18));
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Tmir_MailListForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) { RowClick(x, y); }

void Tmir_MailListForm::RowClick(std::int32_t x, std::int32_t y) {
  const std::int32_t row = RowAt(x, y);
  TVex_EditMailForm* owner = Owner();
  // RowAt checks the titles only, hence the separate check against the bodies.
  if (row < 0 || owner == nullptr || row >= static_cast<std::int32_t>(owner->ArchiveBodies.size())) return;
  Mail().PickedArchiveBody = owner->ArchiveBodies[static_cast<std::size_t>(row)];
  if (owner->ArchiveOpen == 1) owner->Body->SetText(Mail().PickedArchiveBody);
}

// The flag and the modal state are released while the window still exists. Mail().ArchiveWindow
// owns this object, so dropping it comes last and no member is used afterwards.
void Tmir_MailListForm::CloseArchive() {
  if (TVex_EditMailForm* owner = Owner()) owner->ArchiveOpen = 0;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, this);
  DropEconomyWindow(Mail().ArchiveWindow);
}

void Tmir_MailListForm::ScrollUp() {
  if (ScrollPos >= 1) --ScrollPos;
  PlaceThumb();
}

void Tmir_MailListForm::ScrollDown() {
  if (ScrollPos < RowTotal - kRows) ++ScrollPos;
  PlaceThumb();
}

void Tmir_MailListForm::ThumbMoved() {
  // The reverse of PlaceThumb. With RowTotal 15 a thumb at 132 gives 87 * 3 / 261 = 1, and
  // position 1 places it at 45 + 261 / 3 = 132.
  if (RowTotal > kRows) ScrollPos = (Thumb->Top - kThumbTop) * (RowTotal - kRows) / (kThumbBottom - kThumbTop);
}

void Tmir_MailListForm::PlaceThumb() {
  // The first case also avoids a division by zero when RowTotal equals kRows.
  Thumb->SetTop(RowTotal <= kRows ? kThumbTop : kThumbTop + (kThumbBottom - kThumbTop) * ScrollPos / (RowTotal - kRows));
}

}  // namespace xv
