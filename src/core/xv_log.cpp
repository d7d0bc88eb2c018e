/*
 * Writes the game's log lines to files. LogError and LogInfo show the text to the observer, if one
 * is set, and then pass it to their open TFileLog, where every line ends in WriteRaw: it changes
 * the file on a new day, converts the text, adds the line end and flushes. The logs live in one
 * static record that OpenGameLogs fills and CloseGameLogs empties; while a log is absent, its
 * lines reach only the observer.
 */
#include "core/xv_log.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "core/gbk_text.h"
#include "platform/code_page.h"

namespace xv {

using namespace xv::literals;

// Base "Log" and extension "log" at 7:08:09.042 on 5 March 2024 give "Log_2024_3_5_7_8_9_42.log";
// unlike in the stamp, the milliseconds are not padded.
std::string DailyLogFileName(std::string_view base, std::string_view extension,
                             const platform::LocalDateTime& at) {
  std::string name(base);
  for (int part : {at.year, at.month, at.day, at.hour, at.minute, at.second, at.millisecond}) {
    name += '_';
    name += std::to_string(part);
  }
  name += '.';
  name += extension;
  return name;
}

namespace {

constexpr std::uint32_t kCreateWaitMs = 100;

// Three digits: a stamp's 2.5 would read as half a second where 5 ms are meant.
std::string StampMilliseconds(int ms) {
  std::string digits = std::to_string(ms);
  // 5 becomes "005". The size test keeps the unsigned subtraction from wrapping for longer
  // numbers.
  return std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

}  // namespace

std::string LogStamp(const platform::LocalDateTime& at) {
  return "[" + std::to_string(at.year) + "/" + std::to_string(at.month) + "/" +
         std::to_string(at.day) + " " + std::to_string(at.hour) + ":" + std::to_string(at.minute) +
         ":" + std::to_string(at.second) + "." + StampMilliseconds(at.millisecond) + "] ";
}

std::string LogLineAsUtf8(std::string_view gbk) {
  try {
    return platform::GbkToUtf8(gbk);
  } catch (...) {
    // No memory to convert with: the ASCII of the line still says something; a log write never
    // fails for its text.
    std::string ascii(gbk);
    for (char& c : ascii) {
      if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    }
    return ascii;
  }
}

// Runs only for a non-null file that was not closed through Close, and drops the result of fclose.
void TFileLog::FileCloser::operator()(std::FILE* f) const { std::fclose(f); }

TFileLog::TFileLog() { platform::SleepMs(kCreateWaitMs); }

TFileLog::~TFileLog() { Close(); }

// Only sets names; a file already open stays in use until Open is called. Base and extension are
// kept so that WriteRaw can form the next day's name. Without the daily stamp the extension is not
// used in the name.
void TFileLog::SetFileName(const std::string& base, bool daily, const std::string& extension) {
  baseName_ = base;
  extension_ = extension;
  daily_ = daily;
  fileName_ = base;
  if (daily) {
    const platform::LocalDateTime now = platform::NowLocal();
    day_ = now.day;
    fileName_ = DailyLogFileName(base, extension, now);
  }
}

bool TFileLog::Open() {
  Close();
  // Append mode creates a missing file, which is all the game's create-then-append amounts to.
  file_.reset(std::fopen(fileName_.c_str(), "ab"));
  if (!file_) ReportOnce("cannot be opened");
  return file_ != nullptr;
}

void TFileLog::Close() {
  // Ownership is given up first, so that the result of fclose can be checked and the deleter does
  // not close the file a second time.
  std::FILE* f = file_.release();
  if (f && std::fclose(f) != 0) ReportOnce("cannot be closed");
}

std::string TFileLog::TimeStamp() { return LogStamp(platform::NowLocal()); }

void TFileLog::AddLine(std::string_view text, bool stamped) {
  if (!stamped) {
    WriteRaw(text);
    return;
  }
  std::string line = TimeStamp();
  line += text;
  WriteRaw(line);
}

void TFileLog::AddError(std::string_view text) {
  std::string line = TimeStamp();
  line += "【Error】"_gbk;
  line += text;
  WriteRaw(line);
}

void TFileLog::WriteRaw(std::string_view line) {
  // This comes before the test for an open file, so a daily log whose new file could not be opened
  // tries again on the next day change. SetFileName also stores the new day, which keeps the
  // following lines from renaming again.
  if (daily_ && !baseName_.empty()) {
    const int today = platform::NowLocal().day;
    if (today != day_) {
      Close();
      SetFileName(baseName_, true, extension_);
      Open();
    }
  }
  if (!file_) return;
  std::string bytes = LogLineAsUtf8(line);
  bytes += "\r\n";
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size() ||
      std::fflush(file_.get()) != 0) {
    ReportOnce("cannot be written");
  }
}

void TFileLog::ReportOnce(const char* what) {
  if (failureReported_) return;
  // The flag is not reset, so each log object reports one failure in its life, while later writes
  // are still tried.
  failureReported_ = true;
  // Copied before the printing below can change errno.
  const int err = errno;
  std::fprintf(stderr, "log file %s %s (%s); its lines are dropped\n", fileName_.c_str(), what,
               std::strerror(err));
}

namespace {

struct GameLogs {
  std::unique_ptr<TFileLog> error;
  std::unique_ptr<TFileLog> warning;
  std::unique_ptr<TFileLog> general;
  LogObserver observer;
};

// Created on first use, so logging needs no set-up call. The observer sits here too and survives
// CloseGameLogs.
GameLogs& Logs() {
  static GameLogs logs;
  return logs;
}

// A log that fails to open is destroyed here, so a non-null pointer in the record means that
// opening succeeded.
std::unique_ptr<TFileLog> OpenDailyLog(const std::filesystem::path& folder, const char* name) {
  auto log = std::make_unique<TFileLog>();
  log->SetFileName((folder / name).string(), true, "log");
  if (!log->Open()) return nullptr;
  return log;
}

}  // namespace

void OpenGameLogs(const std::filesystem::path& programFolder) {
  // Closing first means that a failed reopening leaves no earlier logs in use.
  CloseGameLogs();
  const std::filesystem::path folder = programFolder / "log";
  std::error_code ec;
  // The return value is also false for a folder that already exists, so the error code and the
  // folder test decide instead.
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder, ec)) {
    std::fprintf(stderr, "log folder %s cannot be created (%s); the game runs without logs\n",
                 folder.string().c_str(), ec ? ec.message().c_str() : "not a folder");
    return;
  }
  GameLogs& logs = Logs();
  logs.error = OpenDailyLog(folder, "ErrorLog");
  logs.warning = OpenDailyLog(folder, "WarningLog");
  logs.general = OpenDailyLog(folder, "Log");
}

void CloseGameLogs() {
  GameLogs& logs = Logs();
  logs.error.reset();
  logs.warning.reset();
  logs.general.reset();
}

TFileLog* ErrorLog() { return Logs().error.get(); }
TFileLog* WarningLog() { return Logs().warning.get(); }
TFileLog* GeneralLog() { return Logs().general.get(); }

void LogError(std::string_view text) {
  if (Logs().observer) Logs().observer(LogChannel::Error, text);
  if (TFileLog* log = ErrorLog()) log->AddError(text);
}

void LogInfo(std::string_view text) {
  if (Logs().observer) Logs().observer(LogChannel::Info, text);
  if (TFileLog* log = GeneralLog()) log->AddLine(text, true);
}

// An empty function switches the observer off again.
void SetLogObserverForTests(LogObserver observer) { Logs().observer = std::move(observer); }

}  // namespace xv
