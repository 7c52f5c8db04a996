// Where the game reads its packaged content and writes its data. The app sets both from the
// command line (--content-dir, --data-dir) before anything is loaded; until then defaults apply.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tt {

// The read-only content root: a folder path or a "file://" URL. Unset, it is the content folder found
// near the executable (ContentFolderNear).
void SetContentRoot(std::string root);
const std::string& ContentRoot();
// True when the content root is given as a URL; its files are then read through file requests.
bool IsContentRootUrl();
// The content root as a local folder (a "file://" URL converted to its path).
std::filesystem::path ContentFolder();

// Where built content sits for an executable in `exeDir`: `exeDir`/content (an installed game) or
// `exeDir`/../content (the build tree, where executables land in bin/), whichever exists first;
// `exeDir`/content when neither does, so that a missing-content message names the first place looked.
std::filesystem::path ContentFolderNear(const std::filesystem::path& exeDir);

// The writable data folder: SDL's per-user folder for the game unless set; created on first use.
void SetDataDir(std::filesystem::path dir);
const std::filesystem::path& DataDir();

// `relative` joined under `root`, or nothing when it is absolute, empty or climbs out with "..".
std::optional<std::filesystem::path> JoinUnder(const std::filesystem::path& root, std::string_view relative);

// The local path a "file://" URL names (percent escapes decoded); nothing for other schemes.
std::optional<std::filesystem::path> PathFromFileUrl(std::string_view url);

}  // namespace tt
