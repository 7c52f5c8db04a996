/*
 * Resolves where content is read and data is written, and turns relative names and file URLs into
 * local paths. Both roots live in one shared static; a getter that finds its root empty fills in
 * the SDL-based default, so setting an empty value brings the default back. The getters return
 * references into that static, so a later setter call changes what an earlier caller's reference
 * shows.
 */
#include "engine/storage/storage_paths.h"

#include <SDL.h>

namespace tt {
namespace {

constexpr std::string_view FILE_SCHEME = "file://";

struct StorageRoots {
    std::string contentRoot;
    std::filesystem::path dataDir;
};

StorageRoots& Roots() {
    static StorageRoots roots;
    return roots;
}

std::filesystem::path DefaultDataDir() {
    char* prefPath = SDL_GetPrefPath("TraceTint", "TraceTint");
    // SDL returns null when it has no folder to give; the fallback is then relative to the working
    // directory.
    if (!prefPath) return std::filesystem::current_path() / "TraceTintData";
    std::filesystem::path dir(prefPath);
    SDL_free(prefPath);
    return dir;
}

std::string DefaultContentRoot() {
    char* basePath = SDL_GetBasePath();
    if (!basePath) return "content";
    std::string root = ContentFolderNear(basePath).string();
    SDL_free(basePath);
    return root;
}

// Returns -1 for a non-hex character, which callers must rule out before doing arithmetic with the
// result.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::filesystem::path ContentFolderNear(const std::filesystem::path& exeDir) {
    const std::filesystem::path beside = (exeDir / "content").lexically_normal();
    const std::filesystem::path above = (exeDir / ".." / "content").lexically_normal();
    // With an error code, is_directory answers false for an unreadable path instead of throwing.
    std::error_code ignored;
    if (std::filesystem::is_directory(beside, ignored)) return beside;
    if (std::filesystem::is_directory(above, ignored)) return above;
    return beside;
}

void SetContentRoot(std::string root) { Roots().contentRoot = std::move(root); }

const std::string& ContentRoot() {
    if (Roots().contentRoot.empty()) Roots().contentRoot = DefaultContentRoot();
    return Roots().contentRoot;
}

bool IsContentRootUrl() { return ContentRoot().starts_with(FILE_SCHEME); }

std::filesystem::path ContentFolder() {
    if (auto path = PathFromFileUrl(ContentRoot())) return *path;
    return ContentRoot();
}

void SetDataDir(std::filesystem::path dir) { Roots().dataDir = std::move(dir); }

const std::filesystem::path& DataDir() {
    if (Roots().dataDir.empty()) Roots().dataDir = DefaultDataDir();
    std::error_code ignored;  // a folder that cannot be made shows up as failed writes later
    std::filesystem::create_directories(Roots().dataDir, ignored);
    return Roots().dataDir;
}

std::optional<std::filesystem::path> JoinUnder(const std::filesystem::path& root, std::string_view relative) {
    if (relative.empty() || relative.find('\0') != std::string_view::npos) return std::nullopt;
    const std::filesystem::path rel(relative);
    // Joining with a rooted path would discard `root`. On Windows "C:x" and "\x" are rooted
    // without being absolute, hence the separate tests.
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
    for (const auto& part : rel) {
        // Tested before normalising, so "a/../b" is refused even though it would reduce to "b".
        if (part == "..") return std::nullopt;
    }
    return root / rel.lexically_normal();
}

std::optional<std::filesystem::path> PathFromFileUrl(std::string_view url) {
    if (!url.starts_with(FILE_SCHEME)) return std::nullopt;
    std::string_view rest = url.substr(FILE_SCHEME.size());
    // Keeps the slash after the host: "localhost/a" becomes "/a".
    if (rest.starts_with("localhost/")) rest.remove_prefix(std::string_view("localhost").size());
    if (!rest.starts_with('/')) return std::nullopt;  // other hosts are not local files
    std::string decoded;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // "%20" gives 2 * 16 + 0 = 32, a space. A cut-off or non-hex escape is copied literally,
        // percent sign included.
        if (rest[i] == '%' && i + 2 < rest.size() && HexValue(rest[i + 1]) >= 0 && HexValue(rest[i + 2]) >= 0) {
            decoded += static_cast<char>(HexValue(rest[i + 1]) * 16 + HexValue(rest[i + 2]));
            i += 2;
        } else {
            decoded += rest[i];
        }
    }
    return std::filesystem::path(decoded);
}

}  // namespace tt
