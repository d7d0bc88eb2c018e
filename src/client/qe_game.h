// TForm1: the main window's life: unit start-up, creation in the game's fixed order with its
// fatal checks, the DirectDraw and surface initialisation, the 20 ms frame, input forwarding,
// and the shutdown order; plus the message loop that drives it on the platform's devices.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "client/game_command_line.h"
#include "client/game_config_files.h"
#include "client/qe_frame.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "platform/display.h"
#include "platform/input.h"

namespace xv {

namespace platform {
class Platform;
}

// A fatal start-up problem: its box has been shown and the process ends with exitCode.
class GameHalt : public std::exception {
 public:
  explicit GameHalt(int exitCode) : exitCode_(exitCode) {}
  int exitCode() const { return exitCode_; }
  const char* what() const noexcept override { return "the game halted"; }

 private:
  int exitCode_;
};

// Every fatal start-up halt ends the process with this code, so a launcher sees the failure.
inline constexpr int kHaltExitCode = 1;

// Budgets in bytes of the one-time caches, by the memory class.
struct CacheBudgets {
  std::array<std::uint32_t, 3> figureSets{};  // the three figure-set caches of Tmainrole
  std::uint32_t pictures = 0;                 // Tqe_CachePictures
};
CacheBudgets CacheBudgetsFor(std::int32_t memoryClass);

// The menu picture cache of every surface initialisation, by the video memory and memory
// classes (the glyph renderer takes its caches from the video memory class itself).
struct SurfaceBudgets {
  std::uint32_t menuCacheBudget = 0;
  std::uint32_t menuCacheSizeLimit = 0;
  bool menuCacheFlag = false;
};
SurfaceBudgets SurfaceBudgetsFor(std::int32_t videoMemoryClass, std::int32_t memoryClass);

// Physical memory in KB: above 150,000 -> 3, above 80,000 -> 2, above 50,000 -> 1, else 0.
std::int32_t MemoryClassOf(std::uint64_t physicalKb);
// Video memory in KB: above 6,300 -> 2, above 2,400 -> 1, else 0.
std::int32_t VideoMemoryClassOf(std::int64_t videoKb);
// The machine's physical memory in KB (sysinfo).
std::uint64_t PhysicalMemoryKb();

// Where the game's files are: the executable's folder (or XV_RESOURCE_ROOT in its place), the
// resource root and program folder chosen from it, and the current folder.
struct GameFolders {
  std::filesystem::path executableFolder;
  std::filesystem::path currentFolder;
};
// XV_RESOURCE_ROOT, when set, names the folder to use in place of the executable's folder (the
// "ZORAZ" rule applies to it alike): for running an installation from elsewhere, and for tests.
inline constexpr char kResourceRootEnvironmentName[] = "XV_RESOURCE_ROOT";
inline constexpr char kConstantsFileEnvironmentName[] = "XV_CONSTANTS";
GameFolders ChooseGameFolders();

// "share\role\npc31.mrg" of at least 36,000,000 bytes and "share\role\npc32.mrg" of at least
// 30,000,000 bytes beside the program's folder.
bool HasExpansionFiles(const std::filesystem::path& executableFolder);

// What the main window reaches above the client core: objects of later subsystems that it
// creates and frees in its order, and the devices and facts of the machine. Empty hooks are
// skipped.
struct FormHooks {
  FrameHooks frame;
  GameSetHooks gameSet;
  // processWindowQueues and the like; the window's own hooks are added to them.
  StageCtrlHooks stage;

  std::function<void()> createBattleObject;                     // TGU
  std::function<void()> createEffectManager;                    // TEffectManager
  std::function<void()> createRankUnionAndQrManager;            // Tqe_RankUnion, TQRcodeManager
  std::function<void()> freeQrManager;
  // Tmainrole, TLF_KFManager, Tqe_CachePictures, with their budgets.
  std::function<void(const CacheBudgets& budgets)> createFirstInitObjects;
  // Battle data and menus (after the glyph renderer and the menu picture cache).
  std::function<void(const SurfaceBudgets& budgets)> createSurfaceObjects;
  std::function<void()> freeSurfaceObjects;
  // The cursor, the window manager and the shared dialogs.
  std::function<void()> createUiSystem;
  // Shows the agreement text of this file; false when it was declined.
  std::function<bool(const std::filesystem::path& agreementFile)> showContract;

  std::function<bool()> hasMmx;
  std::function<std::uint64_t()> physicalMemoryKb;
};

class TForm1 {
 public:
  TForm1(platform::Display* display, GameFolders folders, FormHooks hooks = {});
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Creation in the game's order. A fatal check shows its box and raises GameHalt; argv's
  // password is wiped in place.
  void FormCreate(int argc, char** argv);
  // Shutdown in the game's order; after a halt only "Other.dat" is written.
  void FormDestroy();

  // Every initialisation runs DXDraw1Initialize and DXDraw1InitializeSurface; a second one
  // finalises the surfaces first.
  void InitializeDirectDraw();
  void FinalizeDirectDraw();
  void DXDraw1Initialize();
  void DXDraw1InitializeSurface();
  void DXDraw1FinalizeSurface();

  // One frame of the 20 ms timer.
  void DXTimer1Timer();
  // Forwards one platform event to the stage controller's slot (Quit asks the window to close).
  void HandleInput(const platform::InputEvent& event);

  // The window's close: the message loop ends after this frame.
  void Close() { CloseRequested = true; }

  // Shows the GBK text in the game's box (converted for the display) and halts.
  [[noreturn]] void Halt(std::string_view gbkText, int exitCode = kHaltExitCode);

  const LauncherOptions& Launcher() const { return launcher_; }
  const GameFolders& Folders() const { return folders_; }
  const FormHooks& Hooks() const { return hooks_; }

  bool ContractShowing = false;
  bool FirstInit = false;
  bool AppActive = true;
  bool Halting = false;
  bool ReloginDone = false;
  std::array<std::uint8_t, 4> VariantSwitch{};
  bool GmMonitorOn = false;
  Bytes ImeName;
  bool Destroying = false;
  std::uint32_t TransferTicket = 0;
  std::array<std::uint8_t, 4> ServerKindFlags{};
  std::array<std::uint32_t, 2> SharedValues{};
  bool CloseRequested = false;
  bool DirectDrawInitialized = false;
  bool Rgb555Display = false;
  std::int32_t WindowsKind = 0;
  Bytes FileVersion;
  Bytes Caption;
  std::int32_t VideoMemoryClass = 0;
  std::int32_t MemoryClass = 0;
  CacheBudgets Budgets;

 private:
  void ParseLauncherOptions(int argc, char** argv);
  void LoadGlyphOrders();
  void CheckExpansionData();
  void SizeWindow();
  void ShowContract();
  void SwapUpdater();
  void UpdateImeName();
  void LoadTables();
  void SaveOwnSettings();
  void ReloginAfterTransfer();
  SecretText ReloginPassword() const;

  platform::Display* display_;
  GameFolders folders_;
  FormHooks hooks_;
  LauncherOptions launcher_;
  OtherDatBytes otherDat_;
  bool otherDatRead_ = false;
};

// The one main window while the program runs.
TForm1* Form1();
void SetForm1(TForm1* form);

// Unit start-up and shut-down around the main window: folders, script setting, fight
// settings, word filter, logs, keep-alive sender (and back, in reverse order).
void UnitStartup(const GameFolders& folders);
void UnitShutdown();
// Reads our constants file (XV_CONSTANTS, else "xiaverse-constants.ini" in the executable's
// folder when there is one); a step of UnitStartup. Its problems go to standard error and the
// error log by file, line and key, never with a value.
void LoadOwnConstants(const GameFolders& folders);
// False when the constants file that UnitStartup read had any problem: the run must stop.
bool OwnConstantsUsable();
// A fatal halt's text (GBK) and exit code on standard error (as UTF-8) and in the error log,
// whatever the platform's box shows.
void ReportHalt(std::string_view gbkText, int exitCode);

// The game's start-up values kept beside the window.
extern std::int32_t LanguageType;
extern std::uint8_t FullScreenMode;
extern FightSettings GameFightSettings;

// The whole run on the platform's devices: unit start-up, creation, the message loop (timer
// ticks, input, socket events, one frame each) until the window closes or `maxFrames` frames
// have run, shutdown. Returns the process's exit code (a halt's code, else 0).
int RunGame(platform::Platform& platform, int argc, char** argv,
            std::optional<std::uint64_t> maxFrames, FormHooks hooks = {});

}  // namespace xv
