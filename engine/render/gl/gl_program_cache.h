#pragma once
// Compiled shader programs by shader id, with the uniform table the device fills per draw.
#include <GLES3/gl3.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/shader.h"

namespace tt::gl {

struct ProgramUniform {
    GLint location = -1;
    GLenum type = 0;
    int propertyId = -1;
    int textureUnit = -1;        // samplers only
    bool isScaleOffset = false;  // "<tex>_ST": defaults to (1, 1, 0, 0)
    bool isColor = false;        // "_Color": defaults to white
};

struct Program {
    GLuint handle = 0;  // 0 when compiling or linking failed
    GLint viewProjection = -1;
    GLint model = -1;
    std::vector<ProgramUniform> uniforms;
};

inline constexpr GLuint ATTRIBUTE_POSITION = 0;
inline constexpr GLuint ATTRIBUTE_UV = 1;
inline constexpr GLuint ATTRIBUTE_COLOR = 2;

class ProgramCache {
public:
    ~ProgramCache();
    // Compiles on first use; a failure is logged once and cached as a program with handle 0.
    const Program& Get(const Shader& shader);
    void Release(std::uint64_t shaderId);

private:
    std::unordered_map<std::uint64_t, Program> programs_;
};

}  // namespace tt::gl
