/*
 * Loads shader sources from a list of directories, caches them by name, and interns property names
 * as integer ids. Shader::Find goes through the library, which searches the disk only when the
 * name is not cached. The name table has a mutex of its own, separate from the library's state.
 */
#include "engine/render/shader.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include "engine/render/graphics.h"
#include "engine/render/resource_id.h"

#ifndef TT_ENGINE_SHADER_DIR
#define TT_ENGINE_SHADER_DIR ""
#endif

namespace tt {

namespace fs = std::filesystem;

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource)
    : id_(AllocateResourceId()),
      name_(std::move(name)),
      vertexSource_(std::move(vertexSource)),
      fragmentSource_(std::move(fragmentSource)) {}

Shader::~Shader() {
    Graphics::ReleaseResource(id_);
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    return ShaderLibrary::Load(name);
}

namespace {
// An id is the index of its name in `names`, and `ids` maps back. Both grow together under the
// mutex, and nothing is removed, so ids stay valid.
struct PropertyNames {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};
PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

struct Library {
    std::vector<fs::path> gameDirectories;
    // std::less<> lets Load look up a string_view without building a string.
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> loaded;
};
Library& TheLibrary() {
    static Library library;
    return library;
}

// Reads Linux's link to the running program; where that fails, the empty path makes
// searchDirectories skip this entry.
fs::path ExecutableDirectory() {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path{} : exe.parent_path();
}

bool ReadFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}
}  // namespace

// Lookup and insertion share one lock, so two threads asking for a new name get the same id. The
// first name gets 0, the next 1.
int Shader::PropertyToID(std::string_view name) {
    auto& names = Names();
    std::lock_guard lock(names.mutex);
    const auto it = names.ids.find(std::string(name));
    if (it != names.ids.end()) return it->second;
    const int id = static_cast<int>(names.names.size());
    names.names.emplace_back(name);
    names.ids.emplace(std::string(name), id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    static const std::string unknown;
    auto& names = Names();
    std::lock_guard lock(names.mutex);
    return id >= 0 && id < static_cast<int>(names.names.size()) ? names.names[id] : unknown;
}

// Adding A and then B searches B first. Shaders already loaded stay cached, so a directory meant
// to override them has to be added before they are loaded.
void ShaderLibrary::AddSearchDirectory(const fs::path& directory) {
    auto& dirs = TheLibrary().gameDirectories;
    dirs.insert(dirs.begin(), directory);
}

std::vector<fs::path> ShaderLibrary::searchDirectories() {
    std::vector<fs::path> dirs = TheLibrary().gameDirectories;
    const fs::path exeDir = ExecutableDirectory();
    if (!exeDir.empty()) dirs.push_back(exeDir.parent_path() / "shaders");
    if (*TT_ENGINE_SHADER_DIR) dirs.emplace_back(TT_ENGINE_SHADER_DIR);
    return dirs;
}

std::shared_ptr<Shader> ShaderLibrary::Load(std::string_view name) {
    auto& library = TheLibrary();
    if (const auto it = library.loaded.find(name); it != library.loaded.end()) return it->second;
    for (const auto& dir : searchDirectories()) {
        std::string vertex, fragment;
        // Both stages must come from the same directory; one that holds only the .vert file is
        // passed over.
        if (ReadFile(dir / (std::string(name) + ".vert"), vertex) &&
            ReadFile(dir / (std::string(name) + ".frag"), fragment)) {
            auto shader = std::make_shared<Shader>(std::string(name), std::move(vertex), std::move(fragment));
            library.loaded.emplace(std::string(name), shader);
            return shader;
        }
    }
    // A failure is not cached, so the next Load searches again and can find files added since.
    spdlog::error("Shader '{}' not found in the shader directories", name);
    return nullptr;
}

// Shaders held elsewhere stay alive; the next Load of such a name reads the files again and makes
// a separate object with a new id.
void ShaderLibrary::ClearCache() {
    TheLibrary().loaded.clear();
}

}  // namespace tt
