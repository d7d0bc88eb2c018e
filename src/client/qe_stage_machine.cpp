/*
 * Moves the client from stage to stage: intro, login, new role, world, exit. LeaveStage takes down
 * what stage_ names and then calls EnterNextStage, which makes NextStage current, presets the
 * stage after it and builds the new one; to go elsewhere, NextStage is set before leaving. Windows
 * are built and left as stage parts, while the controller itself owns the background, the money
 * buttons and the input world. Entering a stage runs guarded, so an error there is logged and does
 * not reach LeaveStage's caller. The input slots and the default services, which tie the menu
 * handler and other code to the controller, are filled here as well.
 */
#include <cstdlib>
#include <cstring>
#include <exception>
#include <random>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/prl_files.h"
#include "client/qe_comm.h"
#include "client/qe_game.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/qe_stage_login.h"
#include "client/stage_input_world.h"
#include "ui/ods_memo.h"
#include "ui/qe_editor.h"
#include "ui/vex_memo.h"
#include "client/stage_parts.h"
#include "client/stage_services.h"
#include "core/xv_log.h"
#include "platform/clipboard.h"
#include "platform/jpeg_decoder.h"
#include "resources/ijl_jpg_to_bmp.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_dx_sur_item_db.h"
#include "resources/qe_mrg_file.h"
#include "resources/qe_plain_pic.h"
#include "resources/qe_sound.h"
#include "resources/resource_root.h"
#include "resources/script_setting.h"
#include "ui/game_clock.h"
#include "ui/input_dispatch.h"
#include "ui/qe_button.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

constexpr std::size_t kMaxBackgroundFileBytes = 16 * 1024 * 1024;
// Bounds the decode buffer: 4096 by 4096 pixels at three bytes each is 50,331,648 bytes.
constexpr std::int32_t kMaxBackgroundSide = 4096;
// Left, then Top, four bytes each; the file for both buttons is 16 bytes long.
constexpr std::int32_t kMoneyButtonRecordBytes = 8;
constexpr std::int32_t kLoginCursorKind = 11;

// Named objects rather than bare enum values, because LeaveStageParts takes a span and a span of
// one needs something with an address.
constexpr StagePart kLoginPart = StagePart::LoginWindows;
constexpr StagePart kNewRolePart = StagePart::NewRoleWindows;
constexpr StagePart kScenePart = StagePart::WorldScene;
// WorldScene is kept out of this list because LeaveStage gives it a call of its own after these.
constexpr StagePart kWorldParts[] = {StagePart::WorldBank,          StagePart::WorldShownWindows,
                                     StagePart::WorldSystemButtons, StagePart::WorldVehicleButtons,
                                     StagePart::WorldHiddenWindows, StagePart::WorldControlBar,
                                     StagePart::WorldMazeAndNotices};

// Runs one leave step; whatever it raises is logged and dropped.
template <class Step>
void Guarded(const char* what, Step&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    LogError(std::string(what) + ": " + e.what());
  } catch (...) {
    LogError(std::string(what) + ": unknown error");
  }
}

// Decoded blue-green-red rows (stride bytes apart) as a 5-6-5 picture.
std::unique_ptr<Tqe_PlainPic> PictureFromBgr(const std::vector<std::uint8_t>& bgr, std::int32_t width,
                                             std::int32_t height, std::size_t stride) {
  // The rows are closed up here: with a width of 5 and a stride of 16, 15 bytes of each row are
  // copied and the last one is dropped. Widening before the multiplication keeps the products out
  // of 32-bit arithmetic.
  std::vector<std::uint8_t> packed(static_cast<std::size_t>(width) * 3 * static_cast<std::size_t>(height));
  for (std::int32_t y = 0; y < height; ++y)
    std::memcpy(packed.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3,
                bgr.data() + static_cast<std::size_t>(y) * stride, static_cast<std::size_t>(width) * 3);
  auto picture = std::make_unique<Tqe_PlainPic>();
  picture->SetSize(width, height);
  picture->FromRgb24(packed);
  return picture;
}

// Returns null on every failure, so the caller simply has no background. A file that cannot be
// read gives null without a log line from here; one that cannot be decoded or has a refused size
// is logged.
std::unique_ptr<Tqe_PlainPic> PictureFromJpegFile(std::string_view gamePath) {
  const std::optional<std::string> file = ProgramFiles().ReadWholeFile(gamePath, kMaxBackgroundFileBytes);
  if (!file) return nullptr;
  // Only a view of the file's bytes, so the string read above must live until the decode is done.
  const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(file->data()), file->size());
  platform::JpegInfo info;
  std::string detail;
  // The header is read by itself first, so that the size is checked before a buffer is allocated
  // from it.
  if (platform::ReadJpegHeader(bytes, info, detail) != platform::kJpegOk || info.width <= 0 || info.height <= 0 ||
      info.width > kMaxBackgroundSide || info.height > kMaxBackgroundSide) {
    LogError("stage picture " + std::string(gamePath) + " not shown: " + detail);
    return nullptr;
  }
  const std::size_t stride = static_cast<std::size_t>(info.width) * 3;
  std::vector<std::uint8_t> bgr(stride * static_cast<std::size_t>(info.height));
  if (platform::DecodeJpegRect(bytes, 0, 0, info.width, info.height, bgr, stride, detail) != platform::kJpegOk) {
    LogError("stage picture " + std::string(gamePath) + " not shown: " + detail);
    return nullptr;
  }
  return PictureFromBgr(bgr, info.width, info.height, stride);
}

std::unique_ptr<Tqe_PlainPic> PictureFromJpegEntry(std::string_view archivePath, std::string_view entryName) {
  // Without the archive there is no intro picture; the stage is drawn without it.
  if (!ResourceFiles().FileExists(archivePath)) return nullptr;
  Tqe_MrgFile archive(archivePath);
  const std::int32_t entry = archive.MrgIndexOf(entryName);
  if (entry < 0) return nullptr;
  TIJL_JpgToBmp jpeg;
  jpeg.IjlOpenEntry(entry, archive);
  if (!jpeg.Open()) return nullptr;
  const std::size_t stride = TIJL_JpgToBmp::RowStride(jpeg.Width());
  std::vector<std::uint8_t> bgr(stride * static_cast<std::size_t>(jpeg.Height()));
  jpeg.IjlDecodeRect(bgr, 0, 0, jpeg.Width(), jpeg.Height());
  // Open() is asked a second time after the decode; if it no longer holds, the buffer is dropped
  // and no picture is made from it.
  if (!jpeg.Open()) return nullptr;
  return PictureFromBgr(bgr, jpeg.Width(), jpeg.Height(), stride);
}

// The own id is part of the name, so each character keeps its own button positions.
std::string MoneyButtonFile(std::uint32_t ownId) { return PrlFileName("MoneyBtn", ownId, 0, ".prl"); }

// Low byte first whatever the machine's own order: 660 is 0x0294 and is written as 94 02 00 00.
// Negative positions pass through the unsigned type and come back unchanged from Little32.
void PutLittle32(Bytes& out, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

std::int32_t Little32(std::string_view s, std::size_t at) {
  std::uint32_t v = 0;
  // Counts i from 3 down to 0, so the highest byte is shifted in first. There is no length check:
  // the caller must make sure that four bytes follow at.
  for (std::size_t i = 4; i-- > 0;) v = v << 8 | static_cast<std::uint8_t>(s[at + i]);
  return static_cast<std::int32_t>(v);
}

}  // namespace

std::uint8_t GameMasterFlag = 0;
std::uint8_t DebugFlag = 0;
std::uint8_t RestActive = 0;
std::uint8_t RestRecovering = 0;

// ---- the input dispatch's view of the controller ----
// The text inputs: the one-line editor, the memo, and the multi-line memos (the mail memo and
// the general memo built on it, Tny_GeneralMemo, which both take keys and characters here).

std::uint8_t StageInputWorld::Stage() { return ctrl_.Stage(); }
bool StageInputWorld::IsTextInput(const Tqe_GrBasic& widget) {
  return dynamic_cast<const Tqe_Editor*>(&widget) != nullptr || dynamic_cast<const TOds_Memo*>(&widget) != nullptr ||
         dynamic_cast<const TVex_Memo*>(&widget) != nullptr;
}
void StageInputWorld::TextInputChar(Tqe_GrBasic& widget, std::uint16_t ch) {
  // The editor takes a char, so only the low byte goes on: 0x0141 arrives as 0x41. The same holds
  // for both memos.
  if (auto* editor = dynamic_cast<Tqe_Editor*>(&widget)) editor->CharInput(static_cast<char>(ch & 0xFF));
  if (auto* memo = dynamic_cast<TOds_Memo*>(&widget)) memo->CharInput(static_cast<char>(ch & 0xFF));
  if (auto* memo = dynamic_cast<TVex_Memo*>(&widget)) memo->CharInput(static_cast<char>(ch & 0xFF));
}
bool StageInputWorld::HandOverInProgress() { return ctrl_.HandOverInProgress; }
void StageInputWorld::LeaveStage() { ctrl_.LeaveStage(); }
bool StageInputWorld::ServerSaving() { return ctrl_.ServerSaving; }
Bytes StageInputWorld::ClipboardText() { return platform::OpenClipboard(platform::ChosenBackend())->Text(); }

// Every slot asks for the menu handler when the event arrives and keeps no pointer to it, so an
// event without a handler is dropped and a replaced handler is picked up.
void Tqe_StageCtrl::BindInputSlots() {
  Slots.doubleClick = [] {
    if (Tqe_MenuHandler* m = MenuHandler()) menu_input::DblClick(*m);
  };
  Slots.keyDown = [](std::uint16_t& key, platform::ShiftState shift) {
    if (Tqe_MenuHandler* m = MenuHandler()) menu_input::KeyDown(*m, key, shift);
  };
  Slots.keyUp = [](std::uint16_t& key, platform::ShiftState shift) {
    if (Tqe_MenuHandler* m = MenuHandler()) menu_input::KeyUp(*m, key, shift);
  };
  Slots.mouseDown = [](platform::MouseButton button, platform::ShiftState shift, int x, int y) {
    if (Tqe_MenuHandler* m = MenuHandler()) menu_input::MouseDown(*m, button, shift, x, y);
  };
  Slots.mouseUp = [](platform::MouseButton button, platform::ShiftState shift, int x, int y) {
    if (Tqe_MenuHandler* m = MenuHandler()) menu_input::MouseUp(*m, button, shift, x, y);
  };
  Slots.mouseMove = [](platform::ShiftState shift, int x, int y) {
    if (Tqe_MenuHandler* m = MenuHandler()) menu_input::MouseMove(*m, shift, x, y);
  };
  Slots.character = [](char& ch) {
    // Through uint8_t, so a byte from 0x80 upward arrives as 128 to 255 and not as a negative
    // number.
    if (Tqe_MenuHandler* m = MenuHandler()) menu_input::CharInput(*m, static_cast<std::uint8_t>(ch));
  };
  // The world layer may have put a fuller answer in place already; it then keeps it.
  if (GetInputWorld() == nullptr) {
    const auto& make = Services().makeInputWorld;
    // The factory may be unset or may return null; both fall back to the plain StageInputWorld.
    // The controller owns the object while SetInputWorld gets a bare pointer, which
    // ReleaseStageObjects must withdraw.
    inputWorld_ = make ? make(*this) : nullptr;
    if (!inputWorld_) inputWorld_ = std::make_unique<StageInputWorld>(*this);
    SetInputWorld(inputWorld_.get());
  }
}

// Fills only empty slots, so services put in place earlier are kept. The lambdas capture nothing
// and work on the controller they are given.
void Tqe_StageCtrl::FillStageServiceDefaults() {
  StageServices& services = Services();
  if (!services.leaveStage) services.leaveStage = [](Tqe_StageCtrl& ctrl) { ctrl.LeaveStage(); };
  if (!services.setNextStage)
    services.setNextStage = [](Tqe_StageCtrl& ctrl, std::uint8_t stage) { ctrl.NextStage = stage; };
  if (!services.quitWithoutMessage)
    services.quitWithoutMessage = [](Tqe_StageCtrl& ctrl) { ctrl.QuitWithoutMessage(); };
  if (!services.updateMusic)
    services.updateMusic = [] {
      if (TsoundForm* sound = SoundForm()) sound->UpdateMusic();
    };
}

void Tqe_StageCtrl::ReleaseStageObjects() {
  // Withdrawn only when the registered object is our own, since another may have been in place
  // before BindInputSlots ran.
  if (inputWorld_ && GetInputWorld() == inputWorld_.get()) SetInputWorld(nullptr);
  for (auto& button : moneyButtons_) {
    // The handler was given the bare address of the button, so the window is taken out before the
    // button is destroyed.
    if (button && MenuHandler() != nullptr) MenuHandler()->RemoveWindow(button.get());
    button.reset();
  }
  background_.reset();
  secondIntro_.reset();
}

// ---- entering and leaving stages ----

void Tqe_StageCtrl::EnterNextStage() {
  // Each case below sets NextStage again, so a later LeaveStage needs no argument to know where to
  // go.
  stage_ = NextStage;
  // The remembered widget may belong to the stage just left; keeping the pointer could leave it
  // dangling.
  if (Tqe_MenuHandler* m = MenuHandler()) m->PrevHit = nullptr;
  switch (stage_) {
    case kStageIntro:
      NextStage = kStageLogin;
      BuildIntroStage();
      break;
    case kStageLogin:
      NextStage = kStageNewRole;
      EnterStage(kStageLogin);  // the message builder
      BuildLoginBackground();
      BuildStagePart(*this, StagePart::LoginWindows);
      // Comes last because it may start connecting at once, with the background and the login
      // windows already built.
      LoginWithRememberedAccount();
      break;
    case kStageNewRole:
      NextStage = kStageWorld;
      BuildStagePart(*this, StagePart::NewRoleWindows);
      break;
    case kStageWorld: {
      PlayTimeBase = static_cast<std::int32_t>(FrameClock);
      // Static, so it is seeded once and later world entries go on in the same sequence.
      static std::mt19937 random{std::random_device{}()};
      // Falls 100000 to 199999 clock units after the entry, so clients that enter together do not
      // all report together.
      AddressReportDue = FrameClock + 100000 + std::uniform_int_distribution<std::uint32_t>(0, 99999)(random);
      WorldEntryTime = FrameClock;
      // Made before the world's parts and freed in LeaveStage after them, so it spans their life.
      CreateItemPictureCache();
      NextStage = kStageExit;
      BuildWorldStage();
      BuildStagePart(*this, StagePart::WorldScene);
      if (Tqe_GameSet* settings = GameSet()) settings->LoadSettings(OwnId);
      if (!commute_->TransferMode) BuildStagePart(*this, StagePart::WorldServerList);
      break;
    }
    default:
      break;
  }
}

// Works on the stage being left. After the world, stage_ becomes kStageExit and nothing is built;
// the next call then takes the default case and asks the main window to close, with NextStage
// still at kStageExit.
void Tqe_StageCtrl::LeaveStage() {
  switch (stage_) {
    case kStageIntro:
      Guarded("leaving the intro", [this] {
        background_.reset();
        secondIntro_.reset();
      });
      break;
    case kStageLogin:
      LeaveStageParts(*this, std::span(&kLoginPart, 1));
      // The new-role stage shows the same picture, so it normally stays; leaving that stage frees
      // it.
      if (FreeLoginBackground) background_.reset();
      break;
    case kStageNewRole:
      LeaveStageParts(*this, std::span(&kNewRolePart, 1));
      background_.reset();
      break;
    case kStageWorld:
      Guarded("stopping the music", [] { StopMusic(""); });
      LeaveStageParts(*this, kWorldParts);
      // The scene goes even when its windows failed to.
      LeaveStageParts(*this, std::span(&kScenePart, 1));
      Guarded("freeing the world stage", [this] {
        // From here on the handlers' tests of msgSender_ fail, and their sends are skipped.
        msgSender_.reset();
        FreeItemPictureCache();
      });
      break;
    default:
      Guarded("closing the main window", [this] {
        if (hooks_.closeMainWindow) hooks_.closeMainWindow();
      });
      break;
  }
  Ready = false;  // nothing is drawn this frame
  // Reached even when a guarded step above failed, so a broken teardown does not hold the client
  // in the old stage.
  Guarded("entering the next stage", [this] { EnterNextStage(); });
}

void Tqe_StageCtrl::BuildIntroStage() {
  background_ = PictureFromJpegEntry("pic\\newinfo.mrg", IsSimplifiedMode(false) ? "ver001s" : "ver001");
}

void Tqe_StageCtrl::BuildLoginBackground() {
  // A missing or unreadable picture leaves the stage without a background.
  background_ = PictureFromJpegFile(LanguageType == 2 ? "backpic_gat.jpg" : "backpic.jpg");
}

void Tqe_StageCtrl::LoginWithRememberedAccount() {
  // The login window's part has filled its fields from the same block.
  if (RememberedAccount.empty()) return;
  // An empty remembered host leaves ServerHost as it was.
  if (!RememberedHost.empty()) ServerHost = RememberedHost;
  // Unscrambled only for this call and handed over at once as a SecretText.
  ConnectAndLogin(RememberedAccount, SecretText(UnscrambleSavedPassword(SavedPassword)));
  if (Tqe_Cursor* cursor = GameCursor()) cursor->SetKind(kLoginCursorKind);
}

void Tqe_StageCtrl::RebuildBackground() {
  if (stage_ == kStageIntro) BuildIntroStage();
  // Login and new role share one picture. In the other stages a rebuild changes nothing, so the
  // world gets no background from here.
  if (stage_ == kStageLogin || stage_ == kStageNewRole) BuildLoginBackground();
}

void Tqe_StageCtrl::LoadBackground() { RebuildBackground(); }

void Tqe_StageCtrl::FreeBackground() { background_.reset(); }

void Tqe_StageCtrl::CreateItemPictureCache() {
  // Without a main form the ring sizes are those of class 0.
  const std::int32_t videoClass = Form1() != nullptr ? Form1()->VideoMemoryClass : 0;
  CreateDXSurItemDB(ItemRingSizesFor(videoClass));
  DXSurItemDB().OpenArchives("pic\\items.mrg");
}

void Tqe_StageCtrl::FreeItemPictureCache() { DestroyDXSurItemDB(); }

// In transfer mode the system buttons, money buttons, maze and notices are passed over. The
// remaining parts are built in the same order in both modes.
void Tqe_StageCtrl::BuildWorldStage() {
  const bool transfer = commute_->TransferMode;
  BuildStagePart(*this, StagePart::WorldBank);
  BuildStagePart(*this, StagePart::WorldShownWindows);
  if (!transfer) {
    BuildStagePart(*this, StagePart::WorldSystemButtons);
    MakeMoneyButtons();
    // Must follow MakeMoneyButtons, as only buttons that exist are moved.
    RestoreMoneyButtons();
  }
  BuildStagePart(*this, StagePart::WorldVehicleButtons);
  BuildStagePart(*this, StagePart::WorldHiddenWindows);
  BuildStagePart(*this, StagePart::WorldControlBar);
  if (!transfer) BuildStagePart(*this, StagePart::WorldMazeAndNotices);
}

void Tqe_StageCtrl::MakeMoneyButtons() {
  Tqe_MenuHandler* m = MenuHandler();
  for (int i = 0; i < 2; ++i) {
    auto& slot = moneyButtons_[static_cast<std::size_t>(i)];
    // They outlive a stage: a world entered again keeps the buttons it had.
    if (slot) continue;
    slot = std::make_unique<Tqe_DragButton>();
    Tqe_DragButton& button = *slot;
    // The starting places are 660 and 710 from the left and 5 from the top; a saved file moves
    // them afterwards.
    button.SetBounds(660 + 50 * i, 5, 44, 44);
    button.Id = i;
    if (CachePicDBExists()) button.Picture = CachePicDB().PictureByName("Btn21" + std::to_string(i + 1));
    button.OnClick = [](std::int32_t id, std::int32_t x) {
      if (StageWorld().moneyButtonClick) StageWorld().moneyButtonClick(id, x);
    };
    // A drop of either button saves both. The controller owns the buttons, which is why capturing
    // this is enough.
    button.OnDrop = [this](Tqe_DragButton&, Tqe_GrBasic*) { SaveMoneyButtons(); };
    if (m != nullptr) {
      m->AddWindow(&button);
      m->SetWindowVisible(&button, true);
    }
  }
}

void Tqe_StageCtrl::RestoreMoneyButtons() {
  const std::string path = MoneyButtonFile(OwnId);
  if (const std::optional<Bytes> file = ReadPrlFile(path, 2 * kMoneyButtonRecordBytes)) {
    // Only whole records are read; a short file ends the reading.
    for (std::size_t i = 0; i < 2 && (i + 1) * kMoneyButtonRecordBytes <= file->size(); ++i) {
      if (Tqe_DragButton* button = moneyButtons_[i].get()) {
        button->SetLeft(Little32(*file, i * kMoneyButtonRecordBytes));
        button->SetTop(Little32(*file, i * kMoneyButtonRecordBytes + 4));
      }
    }
  }
  // Asks whether the file exists, not whether it could be read: a missing one is written with the
  // current places, an unreadable one is left untouched.
  if (!PrlRootFiles().FileExists(path)) SaveMoneyButtons();
}

void Tqe_StageCtrl::SaveMoneyButtons() {
  Bytes records;
  for (const auto& button : moneyButtons_) {
    // One missing button ends the save before anything is written, so the file never holds half a
    // set.
    if (!button) return;
    PutLittle32(records, button->Left);
    PutLittle32(records, button->Top);
  }
  if (!WritePrlFile(MoneyButtonFile(OwnId), records)) LogError("cannot write " + MoneyButtonFile(OwnId));
}

void Tqe_StageCtrl::ToggleVehicleView() {
  if (StageWorld().toggleVehicleView) StageWorld().toggleVehicleView();
}

void Tqe_StageCtrl::GetOffCart() {
  if (StageWorld().getOffCart) StageWorld().getOffCart();
}

// ---- the session's end ----

void Tqe_StageCtrl::WipeCredentials() {
  password_.Wipe();
  NewPassword.Wipe();
  // Overwritten first, because clear() alone may leave the account's bytes in the buffer.
  // SavedPassword is not touched here.
  WipeBytes(Account.data(), Account.size());
  Account.clear();
}

void Tqe_StageCtrl::QuitWithoutMessage() {
  WipeCredentials();
  if (commute_->Connected) commute_->Disconnect();
  // When the window is already being destroyed it is not asked to close again.
  if (!(hooks_.destroying && hooks_.destroying()) && hooks_.closeMainWindow) hooks_.closeMainWindow();
}

}  // namespace xv
