/*
 * Compiles, links and caches shader programs on demand. A request whose id is not cached compiles
 * both stages, fixes the attribute locations, links, then walks the active uniforms once into a
 * table that the device goes through for each draw. The two matrix uniforms stay out of that table
 * because they come with the draw call, not from material properties. The calls need a current GL
 * context, the destructor's included.
 */
#include "engine/render/gl/gl_program_cache.h"

#include <spdlog/spdlog.h>

namespace tt::gl {

namespace {
GLuint CompileStage(GLenum stage, const std::string& source, const std::string& shaderName) {
    const GLuint handle = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(handle, 1, &text, nullptr);
    glCompileShader(handle);
    GLint ok = GL_FALSE;
    glGetShaderiv(handle, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(handle, sizeof log, nullptr, log);
        spdlog::error("Shader '{}' ({}) failed to compile: {}", shaderName,
                      stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
        glDeleteShader(handle);
        return 0;
    }
    return handle;
}

Program Link(const Shader& shader) {
    Program program;
    const GLuint vertex = CompileStage(GL_VERTEX_SHADER, shader.vertexSource(), shader.name());
    const GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, shader.fragmentSource(), shader.name());
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return program;
    }
    const GLuint handle = glCreateProgram();
    glAttachShader(handle, vertex);
    glAttachShader(handle, fragment);
    // Bound locations take effect at the next link, so these calls must come before glLinkProgram.
    glBindAttribLocation(handle, ATTRIBUTE_POSITION, "a_Position");
    glBindAttribLocation(handle, ATTRIBUTE_UV, "a_UV");
    glBindAttribLocation(handle, ATTRIBUTE_COLOR, "a_Color");
    glLinkProgram(handle);
    // Attached shaders are only flagged here; GL frees them together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(handle, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(handle, sizeof log, nullptr, log);
        spdlog::error("Shader '{}' failed to link: {}", shader.name(), log);
        glDeleteProgram(handle);
        return program;
    }

    program.handle = handle;
    // glUniform1i in the loop writes to the program in use, so this one must be current first.
    glUseProgram(handle);
    GLint count = 0;
    glGetProgramiv(handle, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[256] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(handle, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        std::string uniformName = name;
        // GL reports an array by its first element: "u_Weights[0]" is cut to "u_Weights" before
        // the property lookup.
        if (const auto bracket = uniformName.find('['); bracket != std::string::npos)
            uniformName.resize(bracket);
        const GLint location = glGetUniformLocation(handle, uniformName.c_str());
        if (uniformName == "u_ViewProjection") {
            program.viewProjection = location;
            continue;
        }
        if (uniformName == "u_Model") {
            program.model = location;
            continue;
        }
        ProgramUniform uniform;
        uniform.location = location;
        uniform.type = type;
        uniform.propertyId = Shader::PropertyToID(uniformName);
        uniform.isScaleOffset = uniformName.size() > 3 && uniformName.ends_with("_ST");
        uniform.isColor = uniformName == "_Color";
        // Units are handed out in the order samplers are met: 0, then 1, and so on. The program
        // remembers its unit numbers, so a draw only has to bind textures to them.
        if (type == GL_SAMPLER_2D) {
            uniform.textureUnit = nextUnit++;
            glUniform1i(location, uniform.textureUnit);
        }
        program.uniforms.push_back(uniform);
    }
    return program;
}
}  // namespace

ProgramCache::~ProgramCache() {
    for (auto& [id, program] : programs_)
        if (program.handle) glDeleteProgram(program.handle);
}

// The lookup goes by id alone, so changed source under the same id is picked up only after
// Release. The reference survives later insertions, but not Release of this id.
const Program& ProgramCache::Get(const Shader& shader) {
    auto it = programs_.find(shader.id());
    if (it == programs_.end()) it = programs_.emplace(shader.id(), Link(shader)).first;
    return it->second;
}

void ProgramCache::Release(std::uint64_t shaderId) {
    const auto it = programs_.find(shaderId);
    if (it == programs_.end()) return;
    if (it->second.handle) glDeleteProgram(it->second.handle);
    programs_.erase(it);
}

}  // namespace tt::gl
