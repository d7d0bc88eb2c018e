// The game wired in process as the xiaverse program wires it (the hooks app/game_wiring fills,
// every server-message handler, the world's services and parts) on the null platform with an
// installation of the figure palettes and the martial-arts tables alone: the stage controller in the login stage, or in the world stage after the
// test server's sample character entered it. One at a time.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "app/game_wiring.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "client/stage_parts.h"
#include "client/stage_services.h"
#include "core/net_common.h"
#include "features/minigames/tlf_dice.h"
#include "features/minigames/tlf_multi_dice.h"
#include "fixture_writers/record_sequence.h"
#include "platform/platform.h"
#include "resources/resource_root.h"
#include "support/common/temp_dir.h"
#include "support/core/kf_file_writer.h"
#include "support/resources/figure_writer.h"
#include "test_server/play_mode.h"
#include "ui/game_clock.h"
#include "windows/ods_drill_wugon.h"
#include "world/scene/weather_manager.h"
#include "world/world_services.h"

namespace xv::test {

// The sample account's character, as the test server enters it into the world.
inline test_server::PlayCharacter WiredSampleCharacter() {
  const test_server::PlayOptions options;
  return *test_server::PlayServer(options).CharacterOf(options.sampleAccount);
}

class WiredGame {
 public:
  // `install` writes more files of the installation beside the palettes and tables.
  explicit WiredGame(fixture::RecordStage stage, const std::function<void(const TempDir&)>& install = {})
      : stage_(stage), folder_(std::make_unique<TempDir>()) {
    WriteRequiredPalettes(*folder_);
    folder_->Write("dat/KFLearn.dat", KFLearnFileBytes({}));
    folder_->Write("dat/KFAtr.dat", KFAttrFileBytes({{.art = 1027}}));
    if (install) install(*folder_);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_->path()))
      if (entry.is_regular_file()) ownFiles_.insert(entry.path().lexically_relative(folder_->path()));
    AgeInstallation();
    Build();
  }
  ~WiredGame() { TearDown(); }
  WiredGame(const WiredGame&) = delete;
  WiredGame& operator=(const WiredGame&) = delete;

  // Back to what a game made afresh for the same stage is in, without writing the installation
  // again: the game is taken down as the destructor does, its installation moves to a new folder
  // without the files the game wrote (a new folder, as a fresh game has: what is kept per
  // resource root is looked up again), and the game is wired and brought to its stage again.
  void Reset() {
    TearDown();
    auto moved = std::make_unique<TempDir>();
    std::set<std::filesystem::path> tops;
    for (const std::filesystem::path& file : ownFiles_) tops.insert(*file.begin());
    for (const std::filesystem::path& top : tops) std::filesystem::rename(folder_->path() / top, moved->path() / top);
    std::vector<std::filesystem::path> written;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(moved->path()))
      if (entry.is_regular_file() && !ownFiles_.contains(entry.path().lexically_relative(moved->path())))
        written.push_back(entry.path());
    for (const std::filesystem::path& file : written) std::filesystem::remove(file);
    folder_ = std::move(moved);
    AgeInstallation();
    Build();
  }

  Tqe_StageCtrl& Ctrl() { return *StageCtrl(); }
  FormHooks& Hooks() { return hooks_; }
  const TempDir& Folder() const { return *folder_; }

 private:
  void Build() {
    ResolveResourceRoot(folder_->path().string());
    // The unit start-up's body reader and writer, which the game makes before the main window.
    CreateNetCommon();
    FrameClock = 1000000;
    hooks_ = app::MakeGameHooks(platform_);
    hooks_.createFirstInitObjects(CacheBudgets{});
    hooks_.createUiSystem();
    app::RegisterGameHandlers();
    RegisterWorldServices();
    app::RegisterWorldPartMakers();
    Tqe_StageCtrl& ctrl = CreateStageCtrl(hooks_.stage);
    ctrl.LeaveStage();  // the intro, into the login stage
    if (stage_ == fixture::RecordStage::World) {
      ctrl.LeaveStage();  // the login, into the new-role stage the world entry leaves
      static const test_server::PlayCharacter own = WiredSampleCharacter();
      ctrl.OwnId = own.id;
      ctrl.HandleReceivedRecord(test_server::play::kWorldEntry, test_server::WorldEntryBody(own));
    }
  }
  // A player's installation was written long before the game starts, so the platform takes its
  // folders' listings as complete; a folder written a moment ago is read again at every name it
  // lacks, which made the archives the installation leaves out the most of a game's building.
  void AgeInstallation() const {
    const auto written = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(folder_->path(), written);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_->path()))
      if (entry.is_directory()) std::filesystem::last_write_time(entry.path(), written);
  }
  void TearDown() {
    // The self-practice window stays with the window manager for the program's life, so a game
    // that opened it closes it.
    CloseAndFreeDrillWindow();
    // The stage is left as the game leaves it (the world's windows, parts and scene go), into the
    // exit stage, which builds nothing.
    if (Tqe_StageCtrl* ctrl = StageCtrl()) {
      ctrl->NextStage = kStageExit;
      ctrl->LeaveStage();
    }
    DestroyStageCtrl();
    // The game rooms' dice tables and the two weather managers (with the pictures they loaded
    // from the installation) outlive a world, as the game's do, but not a game.
    FreeDiceHandle();
    FreeMultiDiceHandle();
    FreeWeatherManager();
    FreeBallWeatherManager();
    app::FreeGameHooks();
    ClearStageParts();
    ResetStageWorldHooks();
    ResetStageServices();
    ResetMapChangeStepActions();
    ClearServerMessageHandlers();
    DestroyGameSet();
    ResetResourceRootsForTests();
  }

  fixture::RecordStage stage_;
  std::unique_ptr<TempDir> folder_;
  std::set<std::filesystem::path> ownFiles_;
  platform::Platform platform_{platform::Backend::Null};
  FormHooks hooks_;
};

// The codes the dispatch table hands to a handler while a wired game exists; 151 is always
// among them, its handler being chosen by the body.
inline std::vector<std::uint8_t> WiredHandlerCodes() {
  std::vector<std::uint8_t> codes;
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<std::uint8_t>(code);
    if (HasServerMessageHandler(c) || RouteOf(c).form == HandlerForm::ByFirstByte) codes.push_back(c);
  }
  return codes;
}

}  // namespace xv::test
