#pragma once
// GLSL ES 3.00 shader programs kept as files: "<name>.vert" and "<name>.frag" in a shader directory.
//
// Each file is a complete stage (starting with "#version 300 es"). The device binds, by name:
//   attributes  a_Position (vec3), a_UV (vec2), a_Color (vec4)
//   uniforms    u_ViewProjection (mat4), u_Model (mat4), and every material property whose name matches
//               a uniform ("_Color", "_MainTex", "_MainTex_ST", "_DrawUVDistance", ...).
// Texture uniforms without a value sample a white texture; "<tex>_ST" defaults to (1, 1, 0, 0); a
// "_Color" without a value is white; other missing uniforms are zero.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

class Shader {
public:
    Shader(std::string name, std::string vertexSource, std::string fragmentSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // Loads (once) from the shader library; null and a log line when the files are missing.
    static std::shared_ptr<Shader> Find(std::string_view name);

    // Interned id of a property name, stable for the whole run.
    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);

    std::uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    const std::string& vertexSource() const { return vertexSource_; }
    const std::string& fragmentSource() const { return fragmentSource_; }

private:
    std::uint64_t id_;
    std::string name_;
    std::string vertexSource_;
    std::string fragmentSource_;
};

// Where shader files are found. Searched in order: directories added by the game (most recent first),
// then the "shaders" folder next to the executable's folder (build/shaders for build/bin/tracetint),
// then the engine's source shader folder.
class ShaderLibrary {
public:
    static void AddSearchDirectory(const std::filesystem::path& directory);
    static std::vector<std::filesystem::path> searchDirectories();
    static std::shared_ptr<Shader> Load(std::string_view name);
    // Forgets loaded shaders (their programs are released with them once unused).
    static void ClearCache();
};

}  // namespace tt
