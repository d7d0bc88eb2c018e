#include "client/qe_game.h"

#include <sys/sysinfo.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

#include "client/prl_files.h"
#include "client/qe_comm.h"
#include "client/qe_stage_login.h"
#include "client/startup_constants.h"
#include "client/startup_tables.h"
#include "core/code_convert.h"
#include "core/constants_config.h"
#include "core/item_ids.h"
#include "core/text_tables_events.h"
#include "core/code_table_patches.h"
#include "core/dgl_dirty_word.h"
#include "core/errors.h"
#include "core/file_version.h"
#include "core/gbk_text.h"
#include "core/net_common.h"
#include "core/protocol_constants.h"
#include "core/windows_sys_version.h"
#include "core/xv_log.h"
#include "platform/game_path.h"
#include "platform/platform.h"
#include "platform/audio.h"
#include "platform/code_page.h"
#include "platform/virtual_keys.h"
#include "resources/glyph_tables.h"
#include "resources/pixel_routines.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "resources/qe_sound.h"
#include "resources/resource_root.h"
#include "resources/screen_pictures.h"
#include "resources/script_setting.h"
#include "ui/frame_input.h"
#include "ui/game_clock.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint32_t kMiB = 1048576;
constexpr std::uint64_t kNpc31MinBytes = 36000000;
constexpr std::uint64_t kNpc32MinBytes = 30000000;
// The sound player's archives, in the order it searches them.
constexpr std::array<std::string_view, 7> kSoundArchives = {
    "Sound\\Sounds.mrg", "pic\\Laba.mrg",    "Sound\\Lighten.mrg", "Sound\\Radar.mrg",
    "Sound\\Sound4.mrg", "Sound\\Sound3.mrg", "Sound\\Sound2.mrg"};

// The settings reach the sound player unless a test gave them hooks of their own.
GameSetHooks WithSoundPlayer(GameSetHooks hooks) {
  if (!hooks.isMusicOn) hooks.isMusicOn = [] { return SoundForm() != nullptr && SoundForm()->MusicOn() != 0; };
  if (!hooks.toggleMusic) hooks.toggleMusic = [] { if (SoundForm() != nullptr) SoundForm()->ToggleMusic(); };
  if (!hooks.isSoundOn) hooks.isSoundOn = [] { return SoundForm() != nullptr && SoundForm()->SoundOn() != 0; };
  if (!hooks.toggleSound) hooks.toggleSound = [] { if (SoundForm() != nullptr) SoundForm()->ToggleSound(); };
  if (!hooks.playMusic) hooks.playMusic = [](std::string_view name) { PlayMusic(name); };
  return hooks;
}

TForm1*& Form1Instance() {
  static TForm1* form = nullptr;
  return form;
}

// The GameFiles of the current folder (fight settings, logs).
platform::GameFiles CurrentFiles(const GameFolders& folders) {
  return platform::GameFiles(folders.currentFolder);
}

}  // namespace

std::int32_t LanguageType = 0;
std::uint8_t FullScreenMode = 0;
FightSettings GameFightSettings;

CacheBudgets CacheBudgetsFor(std::int32_t memoryClass) {
  switch (memoryClass) {
    case 3: return {{10 * kMiB, 10 * kMiB, 10 * kMiB}, 30 * kMiB};
    case 2: return {{6 * kMiB, 5 * kMiB, 5 * kMiB}, 16 * kMiB};
    case 1: return {{5 * kMiB, 5 * kMiB, 4 * kMiB}, 10 * kMiB};
    default: return {{4 * kMiB, 4 * kMiB, 4 * kMiB}, 8 * kMiB};
  }
}

SurfaceBudgets SurfaceBudgetsFor(std::int32_t videoMemoryClass, std::int32_t memoryClass) {
  SurfaceBudgets b;
  switch (videoMemoryClass) {
    case 2:
      b.menuCacheSizeLimit = 5242880;
      b.menuCacheFlag = false;
      break;
    case 1:
      b.menuCacheSizeLimit = 1572864;
      b.menuCacheFlag = false;
      break;
    default:
      b.menuCacheSizeLimit = 430080;
      b.menuCacheFlag = true;
      break;
  }
  b.menuCacheBudget = memoryClass <= 0 ? 1000000 : memoryClass == 1 ? 2000000 : 4000000;
  return b;
}

std::int32_t MemoryClassOf(std::uint64_t physicalKb) {
  if (physicalKb > 150000) return 3;
  if (physicalKb > 80000) return 2;
  if (physicalKb > 50000) return 1;
  return 0;
}

std::int32_t VideoMemoryClassOf(std::int64_t videoKb) {
  if (videoKb > 6300) return 2;
  if (videoKb > 2400) return 1;
  return 0;
}

std::uint64_t PhysicalMemoryKb() {
  struct sysinfo info {};
  if (::sysinfo(&info) != 0) return 0;
  return (static_cast<std::uint64_t>(info.totalram) * info.mem_unit) >> 10;
}

GameFolders ChooseGameFolders() {
  GameFolders folders;
  std::error_code error;
  folders.currentFolder = std::filesystem::current_path(error);
  if (const char* root = std::getenv(kResourceRootEnvironmentName); root != nullptr && *root != '\0') {
    folders.executableFolder = std::filesystem::absolute(root, error);
  } else {
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    folders.executableFolder = error ? folders.currentFolder : exe.parent_path();
  }
  return folders;
}

bool HasExpansionFiles(const std::filesystem::path& executableFolder) {
  // The "share" folder beside the program's own folder.
  std::filesystem::path folder = executableFolder;
  if (!folder.has_filename()) folder = folder.parent_path();
  const platform::GameFiles beside(folder.parent_path());
  const auto npc31 = beside.FileSize("share\\role\\npc31.mrg");
  const auto npc32 = beside.FileSize("share\\role\\npc32.mrg");
  return npc31 && *npc31 >= kNpc31MinBytes && npc32 && *npc32 >= kNpc32MinBytes;
}

namespace {

// What start-up found wrong before the logs were open, for the error log once they are.
std::vector<std::string>& EarlyProblems() {
  static std::vector<std::string> problems;
  return problems;
}

bool& ConstantsFileBroken() {
  static bool broken = false;
  return broken;
}

// A problem of the start-up itself (not one of the game's boxes): on standard error at once,
// in the error log as soon as it is open. `text` is UTF-8 (paths, our own words).
void ReportStartupProblem(const std::string& text) {
  const std::string line = "xiaverse: " + text + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  // The logs take the game's GBK texts and write them as UTF-8.
  const std::string gbk = platform::Utf8ToGbk(text);
  if (ErrorLog() != nullptr) LogError(gbk);
  else EarlyProblems().push_back(gbk);
}

// The game's data lives in the folders "font" and "pic" of the resource root; without both,
// every later step fails file by file, so the likely cause is said once, first.
void CheckResourceRoot() {
  if (ResourceFiles().FolderExists("font") || ResourceFiles().FolderExists("pic")) return;
  ReportStartupProblem("the resource root " + ResourceRoot() +
                       " holds no game data (no \"font\" and \"pic\" folders); set " +
                       kResourceRootEnvironmentName + " to the game's folder");
}

}  // namespace

// Our own format and protocol values (keys, key tables, version text) can be replaced by a
// "name = value" file: XV_CONSTANTS names it, else "xiaverse-constants.ini" in the program folder.
// A file that is there but cannot be used wholly is never used silently: its problems are
// reported by file, line and key, and the start-up stops.
void LoadOwnConstants(const GameFolders& folders) {
  const char* named = std::getenv(kConstantsFileEnvironmentName);
  const bool chosen = named != nullptr && *named != '\0';
  const std::filesystem::path file =
      chosen ? std::filesystem::path(named) : folders.executableFolder / "xiaverse-constants.ini";
  std::error_code error;
  ConstantsFileBroken() = false;
  if (chosen || std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
    ConstantsFileBroken() = !LoadConstantsFileReporting(file.string(), ReportStartupProblem);
  }
  ReloadProtocolConstants();
}

bool OwnConstantsUsable() { return !ConstantsFileBroken(); }

TForm1* Form1() { return Form1Instance(); }
void SetForm1(TForm1* form) { Form1Instance() = form; }

void UnitStartup(const GameFolders& folders) {
  ResolveResourceRoot(folders.executableFolder.string());
  // An older installation kept its resource folders in the program folder: they move into the
  // resource root before anything is read from either. The logs are not open yet.
  MigrateResourceFolders(ReportStartupProblem);
  LoadOwnConstants(folders);
  CreateSchoolItemGroups();
  BuildTopUpPageAddresses();
  StartCom();
  IsSimplifiedSystem();
  CreateNetCommon();
  CreateScreenPictures();
  GameFightSettings = LoadFightSettings(CurrentFiles(folders));
  SetChineseType(0);
  SetChineseType(ReadChineseTranslate(ProgramFiles()));
  SetChineseTypeSaver([](std::int32_t type) { SaveChineseTranslate(ProgramFiles(), type); });
  // The glyph tables of the configured script are there before the main window. A missing file
  // is not said here: the main window loads the tables again and ends the program with it.
  try {
    InitGlyphFiles();
  } catch (const GameError&) {
  }
  CreateDirtyWordFilter();
  OpenGameLogs(folders.currentFolder);
  for (const std::string& problem : EarlyProblems()) LogError(problem);
  EarlyProblems().clear();
  CheckResourceRoot();
  CreatePing();
}

void UnitShutdown() {
  DestroyPing();
  ReleaseTopUpPageAddresses();
  FreeSchoolItemGroups();
  FreeSoundForm();
  FreeGlyphFiles();
  CloseGameLogs();
  DestroyScreenPictures();
  DestroyDirtyWordFilter();
  SetChineseTypeSaver(nullptr);
  StopCom();
}

TForm1::TForm1(platform::Display* display, GameFolders folders, FormHooks hooks)
    : display_(display), folders_(std::move(folders)), hooks_(std::move(hooks)) {}

TForm1::~TForm1() = default;

void ReportHalt(std::string_view gbkText, int exitCode) {
  const std::string prefix = "xiaverse stops with exit code " + std::to_string(exitCode) + ": ";
  const std::string line = prefix + platform::GbkToUtf8(gbkText) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  LogError(prefix + std::string(gbkText));
}

void TForm1::Halt(std::string_view gbkText, int exitCode) {
  ReportHalt(gbkText, exitCode);
  ShowDisplayMessage(gbkText);
  Halting = true;
  throw GameHalt(exitCode);
}

void TForm1::FormCreate(int argc, char** argv) {
  TransferTicket = kNoTransferTicket;
  ReloginDone = false;
  SharedValues = {};
  ServerKindFlags[0] = 0;
  VariantSwitch = {1, 1, 0, 0};

  FileVersion = ProgramFileVersion();
  if (FileVersion.empty()) Halt("请仔细查验执行文件的版本信息！"_gbk);

  LanguageType = ReadLanguageType(ResourceFiles());
  ParseLauncherOptions(argc, argv);

  // Loads the glyph files of the script; without them the game cannot show a text and ends.
  SetScriptMode(ChineseType() == 0 ? 0 : 1);
  LoadGlyphOrders();
  if (!(hooks_.hasMmx ? hooks_.hasMmx() : HasMmx())) Halt("Playing the game needs MMX CPU !");
  CheckExpansionData();
  WindowsKind = GetWindowsVersionCode();

  otherDat_.fullScreenMode = FullScreenMode;
  ReadOtherDat(platform::GameFiles(folders_.executableFolder), otherDat_);
  FullScreenMode = otherDat_.fullScreenMode;
  otherDatRead_ = true;

  SizeWindow();
  // Exceptions that reach the message loop are dropped there (RunGame), as the game's empty
  // handler does; activation and deactivation are not reported by this platform, so the
  // application stays active.
  AppActive = true;
  Caption = launcher_.loginServerName + " " + launcher_.gatewayName;
  if (display_ != nullptr) display_->SetTitle(Caption);
  FirstInit = true;
  if (launcher_.showContract) ShowContract();
  StartGameClock();
  UpdateImeName();

  if (hooks_.createBattleObject) hooks_.createBattleObject();
  LoadTables();
  Destroying = false;
  if (hooks_.createEffectManager) hooks_.createEffectManager();
  // Windows kind 0 here: DirectDraw is initialised at once (only Windows 8 and 8.1 wait).
  InitializeDirectDraw();
  if (hooks_.createRankUnionAndQrManager) hooks_.createRankUnionAndQrManager();
}

void TForm1::ParseLauncherOptions(int argc, char** argv) {
  CommandLineResult result = ParseCommandLine(argc, argv);
  if (!result.ok()) Halt(LauncherMessage());
  launcher_ = std::move(result.options);
}

void TForm1::LoadGlyphOrders() {
  const platform::GameFiles& files = ResourceFiles();
  if (!files.FileExists("dat\\FontAr.dat") || !files.FileExists("dat\\FontAr_BIG5.dat")) {
    LogError("GU_Read(dat\\FontAr.dat) -> Do Not Find File!");
    return;
  }
  const CodeTablePatchResult result = LoadCodeTablePatches(ResourceRoot());
  for (const std::string& refused : result.refused) LogError(refused);
}

void TForm1::CheckExpansionData() {
  if (HasExpansionFiles(folders_.executableFolder)) return;
  Halt(IsSimplifiedMode(false) ? "版本错误，请安装「沧浪遗卷」资料片再进行游戏！"_gbk
                               : "版本错误，请安装「霜原旧梦」资料片再进行游戏！"_gbk);
}

void TForm1::SizeWindow() {
  // This platform presents the 800x600 16-bit surface on any desktop, in a window or full
  // screen, so the desktop's colour depth is never switched and never asked about; there is no
  // display mode to save or restore.
  if (display_ != nullptr) display_->SetFullScreen(FullScreenMode == 1);
}

void TForm1::ShowContract() {
  // Language types 0..2 read the agreement from the current folder, others from the program's.
  std::filesystem::path file;
  if (LanguageType >= 0 && LanguageType <= 2) {
    const char* name = LanguageType == 2 ? "agrees_gat.dat" : "agrees.dat";
    if (auto found = CurrentFiles(folders_).Resolve(name)) file = *found;
  } else if (auto found = ProgramFiles().Resolve("agrees.dat")) {
    file = *found;
  }
  if (file.empty()) return;
  if (!hooks_.showContract) {
    LogInfo("agreement not shown: no agreement window");
    return;
  }
  ContractShowing = true;
  const bool accepted = hooks_.showContract(file);
  ContractShowing = false;
  if (!accepted) {
    Halting = true;
    throw GameHalt(kHaltExitCode);
  }
}

void TForm1::UpdateImeName() {
  // No input method describes itself to the game here: the game's name for none.
  ImeName = Bytes("英数"_gbk);
}

void TForm1::LoadTables() {
  const StartupTablesResult result = LoadStartupTables(
      ResourceRoot(), [](std::string_view text) { ShowDisplayMessage(text); });
  if (!result.ok) Halt(result.fatalMessage, result.exitCode);
}

void TForm1::SwapUpdater() {
  static constexpr std::array<std::string_view, 12> kPictures = {
      "BISP", "BUpdate", "ConD", "ConU", "FUD", "FUU", "LGD", "LGU", "SGD", "SGU", "SUD", "SUU"};
  try {
    const platform::GameFiles& files = ProgramFiles();
    for (std::string_view name : kPictures) {
      if (!files.FileExists("ftp\\" + std::string(name) + ".bmp")) return;
    }
    if (!files.FileExists("Update.b97")) return;
    // One rename replaces the old updater: there is never a moment without one, and only a
    // regular file (no link) is moved or replaced. Nothing is run.
    if (!files.RenameFile("Update.b97", "Update.exe")) LogError("SwapUpdater: rename refused");
  } catch (const std::exception&) {
  }
}

void TForm1::InitializeDirectDraw() {
  if (DirectDrawInitialized) FinalizeDirectDraw();
  DXDraw1Initialize();
  DXDraw1InitializeSurface();
  DirectDrawInitialized = true;
}

void TForm1::FinalizeDirectDraw() {
  if (!DirectDrawInitialized) return;
  DXDraw1FinalizeSurface();
  DirectDrawInitialized = false;
}

void TForm1::DXDraw1Initialize() {
  SwapUpdater();
  if (!FirstInit) return;
  // The back surface is RGB 5-6-5 on every display of this platform.
  Rgb555Display = false;
  Tqe_GameSet& settings = CreateGameSet(WithSoundPlayer(hooks_.gameSet));
  const std::uint64_t physicalKb =
      hooks_.physicalMemoryKb ? hooks_.physicalMemoryKb() : PhysicalMemoryKb();
  MemoryClass = MemoryClassOf(physicalKb);
  settings.Options[kOptionMemoryClass] = static_cast<std::uint8_t>(MemoryClass);
  Budgets = CacheBudgetsFor(MemoryClass);
  std::string noSound;
  std::unique_ptr<platform::AudioDevice> audio = platform::OpenAudioDevice(&noSound);
  if (!audio) {
    // Said once: a machine without a sound card plays silently, which is no error.
    const std::string line = "the game runs without sound (" + noSound + ")";
    std::fprintf(stderr, "xiaverse: %s\n", line.c_str());
    LogInfo(platform::Utf8ToGbk(line));
  }
  CreateSoundForm(kSoundArchives, std::move(audio), SoundHooks{[] { return FrameClock; }});
  if (hooks_.createFirstInitObjects) hooks_.createFirstInitObjects(Budgets);
  ChatMaySpeak = true;
  ChatPublicChannelOn = true;
}

void TForm1::DXDraw1InitializeSurface() {
  VideoMemoryClass = VideoMemoryClassOf(ConfiguredVideoMemoryKb());
  if (Tqe_GameSet* settings = GameSet())
    settings->Options[kOptionVideoMemoryClass] = static_cast<std::uint8_t>(VideoMemoryClass);
  CreateChinese(GlyphCacheConfigFor(VideoMemoryClass));
  const SurfaceBudgets budgets = SurfaceBudgetsFor(VideoMemoryClass, MemoryClass);
  CreateCachePicDB("pic\\menu.mrg", static_cast<std::int32_t>(budgets.menuCacheBudget));
  CachePicDB().SetSurfaceBudget(static_cast<std::int32_t>(budgets.menuCacheSizeLimit),
                                budgets.menuCacheFlag);
  if (hooks_.createSurfaceObjects) hooks_.createSurfaceObjects(budgets);
  if (FirstInit) {
    if (hooks_.createUiSystem) hooks_.createUiSystem();
    StageCtrlHooks stageHooks = hooks_.stage;
    stageHooks.destroying = [this] { return Destroying; };
    stageHooks.closeMainWindow = [this] { Close(); };
    stageHooks.transferTicket = [this] { return TransferTicket; };
    stageHooks.launcherAccount = [this] { return launcher_.account; };
    CreateStageCtrl(std::move(stageHooks));
    // The game server's number: its third and fourth hundred take names and texts unfiltered.
    if (Tqe_StageCtrl* created = StageCtrl()) created->GroupValue = LoginServerNumber(launcher_);
    FirstInit = false;
  }
  Tqe_StageCtrl* ctrl = StageCtrl();
  if (ctrl == nullptr) return;
  if (ctrl->Stage() == kStageLogin || ctrl->Stage() == kStageNewRole) {
    ctrl->LoadBackground();
  } else if (ctrl->Stage() == kStageWorld) {
    ctrl->CreateItemPictureCache();
  }
}

void TForm1::DXDraw1FinalizeSurface() {
  if (Tqe_StageCtrl* ctrl = StageCtrl()) {
    if (ctrl->Stage() == kStageLogin || ctrl->Stage() == kStageNewRole) {
      ctrl->FreeBackground();
    } else if (ctrl->Stage() == kStageWorld) {
      ctrl->FreeItemPictureCache();
    }
  }
  DestroyCachePicDB();
  if (hooks_.freeSurfaceObjects) hooks_.freeSurfaceObjects();
  DestroyChinese();
}

void TForm1::SaveOwnSettings() {
  Tqe_GameSet* settings = GameSet();
  const std::optional<std::int32_t> ownId =
      hooks_.frame.ownCharacterId ? hooks_.frame.ownCharacterId() : std::nullopt;
  if (settings == nullptr || !ownId) return;
  try {
    if (!EnsurePrlFolder()) {
      LogError("Cannot create " + platform::DisplayPath(ResourceRoot() + kPrlFolder));
      return;
    }
    if (!settings->SaveSettings(*ownId)) LogError("SaveSettings: " + Tqe_GameSet::SettingsFileName(*ownId));
  } catch (const std::exception& e) {
    LogError(std::string("SaveSettings: ") + e.what());
  }
}

void TForm1::FormDestroy() {
  TransferTicket = 0;
  // Only what was read is written back: a halt before the file was read leaves it alone.
  if (otherDatRead_) {
    otherDat_.fullScreenMode = FullScreenMode;
    // Byte 1 goes back as the automatic-reconnection switch when the settings hold one.
    const Tqe_GameSet* settings = GameSet();
    const std::uint8_t reconnect = settings != nullptr ? settings->Options[kOptionAutoReconnect] : 0xFF;
    otherDat_.switchSilently = reconnect <= 1 ? reconnect : FullScreenMode;
    WriteOtherDat(platform::GameFiles(folders_.executableFolder), otherDat_);
  }
  if (Halting) return;
  SaveChineseTranslate(ProgramFiles(), ChineseType());
  SaveOwnSettings();
  if (Tqe_StageCtrl* ctrl = StageCtrl(); ctrl != nullptr && ctrl->Commute().Connected) {
    Destroying = true;
    ctrl->Commute().Disconnect();
  }
  DestroyStageCtrl();
  if (hooks_.freeQrManager) hooks_.freeQrManager();
  FinalizeDirectDraw();
  DestroyGameSet();
}

// The fixed re-login password after a server transfer is a protocol constant of ours
// (replaceable by configuration, shared with the test server); it is never logged.
SecretText TForm1::ReloginPassword() const { return SecretText(::xv::ReloginPassword()); }

void TForm1::HandleInput(const platform::InputEvent& event) {
  using platform::InputKind;
  if (event.kind == InputKind::Quit) {
    Close();
    return;
  }
  Tqe_StageCtrl* ctrl = StageCtrl();
  if (ctrl == nullptr) return;
  InputSlots& slots = ctrl->Slots;
  // Tab reaches the key-down slot like any key: there are no native controls to move among.
  std::uint16_t key = event.key;
  char ch = event.ch;
  switch (event.kind) {
    case InputKind::KeyDown:
      if (slots.keyDown) slots.keyDown(key, event.shift);
      // Alt+F4 is the system's close key: the game's own keys see it first (they mark the close
      // as asked for, so no login is kept), then the main window closes as a window does.
      if (event.key == platform::VK_F4 && (event.shift & platform::ssAlt) != 0) Close();
      break;
    case InputKind::KeyUp:
      if (slots.keyUp) slots.keyUp(key, event.shift);
      break;
    case InputKind::Char:
      if (slots.character) slots.character(ch);
      break;
    case InputKind::MouseDown:
      if (slots.mouseDown) slots.mouseDown(event.button, event.shift, event.x, event.y);
      break;
    case InputKind::MouseUp:
      if (slots.mouseUp) slots.mouseUp(event.button, event.shift, event.x, event.y);
      break;
    case InputKind::MouseMove:
      if (slots.mouseMove) slots.mouseMove(event.shift, event.x, event.y);
      break;
    case InputKind::MouseDoubleClick:
      // The second press of a double click is a press too (its shift state carries the
      // double-click bit): a button pressed twice quickly acts twice. Only the left button's
      // double click is one for the windows.
      if (event.button == platform::MouseButton::mbLeft && slots.doubleClick) slots.doubleClick();
      if (slots.mouseDown) slots.mouseDown(event.button, event.shift, event.x, event.y);
      break;
    case InputKind::Quit:
      break;
  }
}

int RunGame(platform::Platform& platform, int argc, char** argv,
            std::optional<std::uint64_t> maxFrames, FormHooks hooks) {
  SetDisplayMessageBox(&platform.messageBox());
  const GameFolders folders = ChooseGameFolders();
  UnitStartup(folders);
  if (!OwnConstantsUsable()) {
    ReportHalt("the constants file cannot be used as it stands (see above)", kHaltExitCode);
    UnitShutdown();
    SetDisplayMessageBox(nullptr);
    return kHaltExitCode;
  }
  int exitCode = 0;
  {
    TForm1 form(&platform.display(), folders, std::move(hooks));
    SetForm1(&form);
    try {
      form.FormCreate(argc, argv);
      FrameInput input(platform.input());
      for (std::uint64_t frames = 0; !maxFrames || frames < *maxFrames; ++frames) {
        platform.timer().WaitForTick();
        input.StartFrame();
        while (auto event = input.Next()) {
          try {
            form.HandleInput(*event);
          } catch (const std::exception& e) {
            LogError(std::string("input event dropped: ") + e.what());
          }
        }
        if (form.CloseRequested) break;
        try {
          if (Tqe_StageCtrl* ctrl = StageCtrl()) ctrl->Commute().PollEvents(0);
          form.DXTimer1Timer();
        } catch (const std::exception& e) {
          LogError(std::string("frame ended early: ") + e.what());
        }
        if (form.CloseRequested) break;
      }
    } catch (const GameHalt& halt) {
      exitCode = halt.exitCode();
    } catch (const std::exception& e) {
      // A start-up step that cannot go on (a glyph file missing, say) ends the program like
      // the game's own checks: its reason in the box, then the halt.
      ReportHalt(e.what(), kHaltExitCode);
      ShowDisplayMessage(e.what());
      form.Halting = true;
      exitCode = kHaltExitCode;
    }
    try {
      form.FormDestroy();
    } catch (const std::exception& e) {
      LogError(std::string("shutdown: ") + e.what());
    }
    SetForm1(nullptr);
  }
  UnitShutdown();
  SetDisplayMessageBox(nullptr);
  return exitCode;
}

}  // namespace xv
