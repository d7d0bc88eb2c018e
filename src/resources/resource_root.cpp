/*
 * Derives the two root folders from where the executable lies, keeps them with a file-access
 * object each in one process-wide record, and moves the resource folders of the older layout
 * across. ResolveResourceRoot has to run before the migration, which finds its sources and targets
 * through the roots. MigrateResourceFolders picks the folders, MoveFolderFiles lists their files
 * and reports failures, and MoveOneFile does the copying, so that a source is deleted only after
 * its copy has been read back equal.
 */
#include "resources/resource_root.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <system_error>

#include "core/xv_log.h"

namespace xv {
namespace {

// Both pointers are filled from construction on, which lets ResourceFiles and ProgramFiles
// dereference them without a test.
struct Roots {
  std::string resourceRoot;
  std::string programFolder;
  std::unique_ptr<platform::GameFiles> resourceFiles = std::make_unique<platform::GameFiles>(".");
  std::unique_ptr<platform::GameFiles> programFiles = std::make_unique<platform::GameFiles>(".");
};

Roots& RootsState() {
  static Roots roots;
  return roots;
}

// Only a to z change and the length stays the same, so a position found in the result also fits
// the original; ResolveResourceRoot cuts the unchanged folder at such a position.
std::string UpperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// `name` inside `parent` as it is spelt on disk, or as written when there is none.
std::string ExistingFolder(const std::string& parent, std::string_view name) {
  platform::GameFiles files(parent.empty() ? std::string(".") : parent);
  if (auto found = files.Resolve(name); found && std::filesystem::is_directory(*found))
    return WithSlash(found->string());
  return WithSlash(parent + std::string(name));
}

// A file that cannot be opened counts as different. The last, short read sets eof on both streams,
// so a read that breaks off for another reason also ends in false, while two empty files are
// equal.
bool SameContents(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
  if (!fa || !fb) return false;
  std::array<char, 65536> ba{}, bb{};
  while (fa && fb) {
    fa.read(ba.data(), ba.size());
    fb.read(bb.data(), bb.size());
    if (fa.gcount() != fb.gcount() || !std::equal(ba.begin(), ba.begin() + fa.gcount(), bb.begin()))
      return false;
  }
  return fa.eof() && fb.eof();
}

// The copy's name beside its target is this run's own: two clients started together from one
// installation both move the same files, and neither may write into the other's copy.
const std::string& MovingSuffix() {
  static const std::string suffix = [] {
    std::random_device random;
    char text[32];
    std::snprintf(text, sizeof text, ".moving-%08x", static_cast<unsigned>(random()));
    return std::string(text);
  }();
  return suffix;
}

// Copy beside the target, compare, rename over the target, then delete the source.
bool MoveOneFile(const std::filesystem::path& source, const std::filesystem::path& target) {
  std::error_code ec;
  // symlink_status does not follow links, so a symbolic link is refused here just as a folder is.
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(source, ec))) return false;
  const std::filesystem::path temporary = target.string() + MovingSuffix();
  std::filesystem::copy_file(source, temporary, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec || std::filesystem::file_size(source, ec) != std::filesystem::file_size(temporary, ec) ||
      ec || !SameContents(source, temporary)) {
    std::filesystem::remove(temporary, ec);
    return false;
  }
  // Within one folder a rename replaces the target in one step, so a reader finds the old file or
  // the complete new one, not a half-written copy.
  std::filesystem::rename(temporary, target, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    return false;
  }
  // When the delete fails the result is false although the target is already in place; the file
  // then exists in both folders.
  std::filesystem::remove(source, ec);
  return !ec;
}

}  // namespace

const std::string& ResourceRoot() { return RootsState().resourceRoot; }
const std::string& ProgramFolder() { return RootsState().programFolder; }
const platform::GameFiles& ResourceFiles() { return *RootsState().resourceFiles; }
const platform::GameFiles& ProgramFiles() { return *RootsState().programFiles; }

void ResolveResourceRoot(std::string_view executableFolder) {
  Roots& roots = RootsState();
  const std::string folder = WithSlash(std::string(executableFolder));
  // For an executable in /games/Zoraz/bin, p is 7 and the prefix "/games/", which leads to
  // /games/share/ and /games/Zoraz/. The first match counts, even if it is only part of a folder's
  // name.
  const std::size_t p = UpperAscii(folder).find("ZORAZ");
  if (p == std::string::npos) {
    roots.resourceRoot = folder;
    roots.programFolder = folder;
  } else {
    const std::string prefix = folder.substr(0, p);
    roots.resourceRoot = ExistingFolder(prefix, "share");
    roots.programFolder = ExistingFolder(prefix, "zoraz");
  }
  // Assigning destroys the former objects, so references taken earlier from ResourceFiles or
  // ProgramFiles must not be used after this.
  roots.resourceFiles = std::make_unique<platform::GameFiles>(roots.resourceRoot);
  roots.programFiles = std::make_unique<platform::GameFiles>(roots.programFolder);
}

void ResolveResourceRoot() {
  std::error_code ec;
  // On Linux this link names the running binary; when it cannot be read, the current folder stands
  // in.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  ResolveResourceRoot(ec ? std::filesystem::current_path(ec).string()
                         : exe.parent_path().string());
}

void ResetResourceRootsForTests() { RootsState() = Roots{}; }

void MigrateResourceFolders(const MigrationProblemReport& report) {
  // Without the word both roots are the same folder, and each file would be renamed onto itself
  // and then deleted as its own source.
  if (UpperAscii(ProgramFolder()).find("ZORAZ") == std::string::npos) return;
  static constexpr std::array<std::string_view, 11> kFolders = {
      "cursor", "dat", "FightDat", "FightPic", "font", "mainpic",
      "pic",    "prlfile", "rol", "role", "sound"};
  for (std::string_view name : kFolders) {
    if (!ProgramFiles().FolderExists(name)) continue;
    if (auto source = ProgramFiles().Resolve(name)) MoveFolderFiles(source->string(), name, report);
  }
}

int MoveFolderFiles(const std::string& sourceFolder, std::string_view folderName,
                    const MigrationProblemReport& report) {
  const auto problem = [&](const std::string& text) {
    if (report) report(text);
    else LogError(text);
  };
  std::error_code ec;
  // The names are gathered before anything moves, because it is unspecified whether a directory
  // iterator notices entries removed during its walk.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(sourceFolder, ec))
    names.push_back(entry.path().filename().string());
  if (ec) return 0;
  int moved = 0;
  if (!ResourceFiles().CreateFolders(folderName)) {
    problem("cannot create the resource folder " + std::string(folderName) + "; nothing moved");
    return 0;
  }
  for (const std::string& name : names) {
    // Names of one or two bytes are passed over, as the old layout's mover did.
    if (name.size() < 3) continue;
    const std::string gamePath = std::string(folderName) + "\\" + name;
    const auto target = ResourceFiles().ResolveForWrite(gamePath);
    const std::filesystem::path source = std::filesystem::path(sourceFolder) / name;
    // The test after a failure follows links, so a link to a file, which MoveOneFile refuses, is
    // reported, while subfolders are passed over in silence.
    if (target && MoveOneFile(source, *target)) {
      ++moved;
    } else if (std::filesystem::is_regular_file(source, ec)) {
      problem("cannot move " + source.string() + " into the resource folder; it stays");
    }
  }
  ResourceFiles().ForgetListings();
  std::filesystem::remove(sourceFolder, ec);  // only an empty folder goes
  return moved;
}

}  // namespace xv
