// The client's log files: TFileLog writes CR LF lines to a file that moves on with the local day,
// and the game's three logs (error, warning, general) are reached through LogError and LogInfo.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace xv {

// "%s_%d_%d_%d_%d_%d_%d_%d.%s": base, then the moment's date and time without leading zeros.
std::string DailyLogFileName(std::string_view base, std::string_view extension,
                             const platform::LocalDateTime& at);
// "[%d/%d/%d %d:%d:%d.%03d] " of the moment, with the trailing blank.
std::string LogStamp(const platform::LocalDateTime& at);

// A log line's GBK text as the UTF-8 the file holds (logs are read by people only); bytes that
// are no GBK become U+FFFD. Never fails.
std::string LogLineAsUtf8(std::string_view gbk);

// One log file. Lines are GBK text, written as UTF-8; callers never pass passwords, card numbers
// or identity numbers. A log never stops the game: a file that cannot be created or written is
// reported once on standard error and the lines meant for it are dropped.
class TFileLog {
 public:
  // Waits 100 ms, so that logs made one after another carry stamps at least that far apart.
  TFileLog();
  ~TFileLog();
  TFileLog(const TFileLog&) = delete;
  TFileLog& operator=(const TFileLog&) = delete;

  // `base` is folder and name without stamp or extension. A daily log's file name carries the
  // present moment; otherwise the file name is `base` itself.
  void SetFileName(const std::string& base, bool daily, const std::string& extension);
  // Creates the file when missing and opens it for appending; false (reported) when it cannot.
  bool Open();
  void Close();
  static std::string TimeStamp();
  void AddLine(std::string_view text, bool stamped);
  void AddError(std::string_view text);
  // Writes one line and hands it to the system; the first line of a new local day goes into a
  // freshly named file.
  void WriteRaw(std::string_view line);

  const std::string& FileName() const { return fileName_; }
  bool IsOpen() const { return file_ != nullptr; }

 private:
  struct FileCloser {
    void operator()(std::FILE* f) const;
  };
  void ReportOnce(const char* what);

  std::unique_ptr<std::FILE, FileCloser> file_;
  std::string fileName_;
  std::string baseName_;
  std::string extension_;
  int day_ = 0;
  bool daily_ = true;
  bool failureReported_ = false;
};

// Makes the folder "log" inside `programFolder` when missing and opens the error, warning and
// general logs there. Whatever cannot be created is reported once and left out; the game goes on.
void OpenGameLogs(const std::filesystem::path& programFolder);
// Closes the logs in the order error, warning, general.
void CloseGameLogs();
// The open logs, or nullptr when a log is not open (before start-up, or it could not be created).
TFileLog* ErrorLog();
TFileLog* WarningLog();
TFileLog* GeneralLog();

// An error line in the error log.
void LogError(std::string_view text);
// A stamped line in the general log.
void LogInfo(std::string_view text);

// Lets tests see what reaches LogError and LogInfo, whether or not the logs are open.
enum class LogChannel { Error, Info };
using LogObserver = std::function<void(LogChannel channel, std::string_view text)>;
void SetLogObserverForTests(LogObserver observer);

}  // namespace xv
