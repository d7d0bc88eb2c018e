// xiaverse: separates our own run options from the launcher's, starts the platform and runs the
// game (unit start-up, the main window's creation, the frame loop, shutdown) on it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/game_wiring.h"
#include "app/run_options.h"
#include "app/run_script.h"
#include "app/scene_report.h"
#include "battle/gu.h"
#include "client/qe_game.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "messages/family_ports.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/frame_timer.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "screens/qe_control_form.h"
#include "platform/sdl_message_box.h"
#include "windows/ods_cash_gift.h"
#include "windows/ods_let_char_fire.h"
#include "world/scene/mini_game_host.h"
#include "world/scene/qe_scene.h"
#include "world/view/ods_fire.h"
#include "world/world_services.h"

namespace {

constexpr const char* kTitle = "Xiaverse";
// Where the null platform's virtual clock starts: any fixed value.
constexpr std::uint64_t kNullRunClockStartMs = 1'000'000;
// Before the platform exists (or when it failed) there is no window to own the box.
void ShowFatal(const std::string& text) {
  bool sdl = false;
  try {
    sdl = xv::platform::ChosenBackend() == xv::platform::Backend::Sdl;
  } catch (const xv::platform::PlatformError&) {
  }
  if (sdl) {
    xv::platform::SdlMessageBox(nullptr).Show(kTitle, text);
  } else {
    xv::platform::StderrMessageBox().Show(kTitle, text);
  }
}

// XV_INPUT_SCRIPT, XV_SAVE_FRAME (run_script.h) and XV_SAVE_SCENE (scene_report.h): the steps run after each presented frame,
// so scripted events reach the game at the next frame's input poll. Hooks untouched without them.
std::optional<std::string> ScriptedRunHooks(xv::platform::Platform& platform, xv::FormHooks& hooks) {
  auto script = std::make_shared<xv::app::InputScript>();
  std::vector<xv::app::FrameSave> saves;
  if (const char* path = std::getenv("XV_INPUT_SCRIPT"); path != nullptr && *path != '\0') {
    if (platform.nullInput() == nullptr) return "XV_INPUT_SCRIPT needs the null platform";
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::string("cannot read the input script ") + path;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (auto error = xv::app::ParseInputScript(text, *script)) return error;
    // A scripted run is a test: its mini-games draw from a generator of fixed seed, so that a
    // shuffled puzzle comes out the same on every run.
    xv::SetMiniGameRandomSource([engine = std::make_shared<std::mt19937>(1u)](std::uint32_t n) {
      return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(*engine);
    });
    // So do its battles: the computer fighters decide the same way on every run.
    xv::TGU::SetDefaultRandomSource([engine = std::make_shared<std::mt19937>(1u)](std::int32_t n) {
      return std::uniform_int_distribution<std::int32_t>(0, n - 1)(*engine);
    });
    // And the scene's own draws (a congratulation firework's style, among others).
    xv::Tqe_SceneCtrl::SetDefaultRandomSource([engine = std::make_shared<std::mt19937>(3u)](std::uint32_t n) {
      return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(*engine);
    });
    // The fireworks and cash gifts likewise, so that their frames compare with the golden ones.
    const auto effects = std::make_shared<std::mt19937>(2u);
    const auto fixed = [effects](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(*effects); };
    xv::FireworkRandomSource() = fixed;
    xv::CharFireRandom() = fixed;
    xv::CashGiftRandom() = fixed;
  }
  if (const char* text = std::getenv("XV_SAVE_FRAME"); text != nullptr && *text != '\0') {
    const auto parsed = xv::app::ParseFrameSaves(text);
    if (!parsed) return "XV_SAVE_FRAME is N:path, scene+N:path, kindK+N:path or leftK+N:path (or several, comma-separated), N a "
             "frame number from 1, or from 0 after the scene's entry, after the first scene of kind K or after it was left";
    saves = *parsed;
  }
  std::vector<xv::app::FrameSave> sceneSaves;
  if (const char* text = std::getenv("XV_SAVE_SCENE"); text != nullptr && *text != '\0') {
    const auto parsed = xv::app::ParseFrameSaves(text);
    if (!parsed) return "XV_SAVE_SCENE is N:path, scene+N:path, kindK+N:path or leftK+N:path (or several, comma-separated), N a "
             "frame number from 1, or from 0 after the scene's entry, after the first scene of kind K or after it was left";
    sceneSaves = *parsed;
    // The screens connect the notice line when the toolkit starts; the report listens after them.
    hooks.createUiSystem = [createUiSystem = std::move(hooks.createUiSystem)] {
      if (createUiSystem) createUiSystem();
      xv::app::KeepNoticeLines();
    };
  }
  if (script->byFrame.empty() && script->afterKind.empty() && saves.empty() && sceneSaves.empty())
    return std::nullopt;
  // Saved frames show the control bar's clock: it reads the frame count from a fixed noon, so
  // the same run draws the same pictures.
  xv::ControlFormServices().localTime = [&platform] {
    const std::uint64_t seconds = platform.timer().Ticks() / 50;
    xv::platform::LocalDateTime t{2026, 6, 1, 12, static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60)};
    return t;
  };
  // The frame in which the scene shown was entered, for the saves counted from it.
  struct SceneEntry {
    std::optional<std::pair<int, int>> scene;
    std::uint64_t frame = 0;
    // The first frame that showed each scene kind, and the frame in which the first scene of each
    // kind gave way to another kind.
    std::map<int, std::uint64_t> firstOfKind, firstLeftOfKind;
  };
  auto entry = std::make_shared<SceneEntry>();
  // The picture is taken as presented, before the cursor goes onto the back surface.
  hooks.frame.drawCursor = [&platform, script, saves, sceneSaves, entry, drawCursor = std::move(hooks.frame.drawCursor)](
                               xv::platform::BackSurface& back) {
    const std::uint64_t frame = platform.timer().Ticks();
    if (auto shown = xv::app::ShownScene(); shown != entry->scene) {
      if (entry->scene && (!shown || shown->second != entry->scene->second))
        entry->firstLeftOfKind.try_emplace(entry->scene->second, frame);
      entry->scene = shown;
      entry->frame = frame;
      if (shown && entry->firstOfKind.try_emplace(shown->second, frame).second) script->AnchorKind(shown->second, frame);
    }
    const auto due = [&](const xv::app::FrameSave& save) {
      for (const auto& [kind, frames] : {std::pair{save.afterKindEntry, &entry->firstOfKind},
                                         std::pair{save.afterKindLeft, &entry->firstLeftOfKind}}) {
        if (!kind) continue;
        const auto first = frames->find(*kind);
        return first != frames->end() && frame == first->second + save.frame;
      }
      if (!save.afterSceneEntry) return frame == save.frame;
      return entry->scene.has_value() && frame == entry->frame + save.frame;
    };
    for (const xv::app::FrameSave& save : saves)
      if (due(save) && !xv::app::WritePpm(back, save.path))
        std::fprintf(stderr, "xiaverse: cannot write %s\n", save.path.string().c_str());
    for (const xv::app::FrameSave& save : sceneSaves)
      if (due(save) && !(std::ofstream(save.path, std::ios::trunc) << xv::app::SceneReportText()))
        std::fprintf(stderr, "xiaverse: cannot write %s\n", save.path.string().c_str());
    auto& steps = script->byFrame;
    while (!steps.empty() && steps.begin()->first <= frame + 1) {
      for (const auto& event : steps.begin()->second) platform.nullInput()->Push(event);
      steps.erase(steps.begin());
    }
    if (drawCursor) drawCursor(back);
  };
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  // "--frames N" is ours; every other argument is the launcher's. The launcher's arguments keep
  // pointing into argv, so the password is wiped where other processes would read it.
  std::vector<char*> runArgs{argv[0]};
  std::vector<char*> gameArgs{argv[0]};
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--frames") {
      runArgs.push_back(argv[i]);
      if (i + 1 < argc) runArgs.push_back(argv[++i]);
    } else if (arg.starts_with("--frames=")) {
      runArgs.push_back(argv[i]);
    } else {
      gameArgs.push_back(argv[i]);
    }
  }
  xv::app::RunOptions options;
  if (auto error = xv::app::ParseRunOptions(static_cast<int>(runArgs.size()), runArgs.data(), options)) {
    std::fprintf(stderr, "xiaverse: %s\n", error->c_str());
    return 2;
  }
  try {
    // The null platform has no window to close: it runs a given number of frames.
    if (xv::platform::ChosenBackend() == xv::platform::Backend::Null && !options.maxFrames) {
      std::fprintf(stderr, "xiaverse: the null platform needs --frames N or XV_FRAMES=N\n");
      return 2;
    }
    xv::platform::Platform platform;
    // A run on the null platform is reproducible: every clock of the game reads the frame
    // timer's virtual time, so what a frame shows depends on the frames before it, not on how
    // busy the machine is (timers, animations, the game clock's units).
    struct VirtualClock {
      explicit VirtualClock(xv::platform::NullFrameTimer* timer) : on(timer != nullptr) {
        if (!on) return;
        xv::platform::SetMonotonicClockForTests([timer] { return kNullRunClockStartMs + timer->VirtualMs(); });
        // The stopwatches on the local time (the effects' pages, say) too.
        xv::platform::SetWallClockFromElapsedForTests([timer] { return timer->VirtualMs(); });
      }
      ~VirtualClock() {
        if (on) xv::platform::ResetClocksForTests();
      }
      VirtualClock(const VirtualClock&) = delete;
      VirtualClock& operator=(const VirtualClock&) = delete;
      bool on;
    } virtualClock(platform.nullTimer());
    // Scripted runs keep the local server's answers on the same frames by letting it follow
    // the frames (XV_LOCKSTEP=FRAMES:ACKS, two FIFOs shared with its --lockstep).
    if (xv::platform::NullFrameTimer* timer = platform.nullTimer()) {
      if (const char* lockstep = std::getenv("XV_LOCKSTEP"); lockstep != nullptr && *lockstep != '\0') {
        const auto paths = xv::platform::ParseLockstepPaths(lockstep);
        auto channel = std::make_unique<xv::platform::FrameChannel>();
        const std::string problem = paths ? channel->Open(paths->first, paths->second) : "not FRAMES:ACKS";
        if (!problem.empty()) {
          std::fprintf(stderr, "xiaverse: XV_LOCKSTEP cannot be used: %s\n", problem.c_str());
          return 2;
        }
        timer->SetLockstep(std::move(channel));
      }
    }
    xv::FormHooks hooks = xv::app::MakeGameHooks(platform);
    // A special battle holds each frame to its minimum length by pausing the thread; on the
    // null platform's virtual time the pause moves no clock of the game and only costs the run
    // its real time (25 ms a frame).
    if (platform.nullTimer() != nullptr) hooks.frame.sleepMs = [](std::uint32_t) {};
    if (auto error = ScriptedRunHooks(platform, hooks)) {
      xv::app::FreeGameHooks();
      std::fprintf(stderr, "xiaverse: %s\n", error->c_str());
      return 2;
    }
    xv::app::RegisterGameHandlers();
    // A scripted run places the question windows that stand at a random place at their first
    // place, so its script can answer them.
    if (const char* path = std::getenv("XV_INPUT_SCRIPT"); path != nullptr && *path != '\0')
      xv::Ports().random = [](int) { return 0; };
    xv::RegisterWorldServices();
    xv::app::RegisterWorldPartMakers();
    const int exitCode = xv::RunGame(platform, static_cast<int>(gameArgs.size()), gameArgs.data(),
                                     options.maxFrames, std::move(hooks));
    xv::app::FreeGameHooks();
    return exitCode;
  } catch (const xv::platform::PlatformError& error) {
    ShowFatal(error.what());
    return 1;
  }
}
