// The two folders chosen once at start: the resource root that archive and data paths are
// relative to, and the program's own folder; plus the one-time move of an older layout's folders.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/game_path.h"

namespace xv {

// Native folder paths ending in '/'; empty until ResolveResourceRoot has run.
const std::string& ResourceRoot();
const std::string& ProgramFolder();
// Case-insensitive access to the game's backslash paths under each folder (the current folder
// until the roots are resolved).
const platform::GameFiles& ResourceFiles();
const platform::GameFiles& ProgramFiles();

// From the executable's folder: when it contains "ZORAZ" (any case), the part before it plus
// "share/" is the resource root and plus "zoraz/" the program folder (each spelt as it exists on
// disk when it does); otherwise both are the executable's folder.
void ResolveResourceRoot(std::string_view executableFolder);
// The same for the running program's own folder.
void ResolveResourceRoot();
void ResetResourceRootsForTests();

// Where the migration's problems go (a UTF-8 line naming the file); the error log when unset.
using MigrationProblemReport = std::function<void(const std::string&)>;

// Moves the files of the old layout's resource folders ("cursor", "dat", ... "sound") from the
// program folder into the resource root; only when the program folder contains "ZORAZ". Start-up
// runs it once, right after ResolveResourceRoot, before any archive is opened.
void MigrateResourceFolders(const MigrationProblemReport& report = {});
// Moves every file of `sourceFolder` whose name has at least three bytes into the resource
// root's folder `folderName` (created when missing), replacing a file of that name. Each file is
// copied beside its target, checked against the source, renamed into place and only then
// deleted from the source: a file whose copy fails stays where it was. Finally removes the source
// folder when it is empty. Returns how many files were moved.
int MoveFolderFiles(const std::string& sourceFolder, std::string_view folderName,
                    const MigrationProblemReport& report = {});

}  // namespace xv
