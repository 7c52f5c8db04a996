/*
 * Turns draw items, clears and pixel reads into OpenGL ES calls. A draw fetches its program and
 * mesh from the caches, fills the uniforms from the item's overrides or the material, sets blend,
 * stencil and colour mask, then issues the triangles. The caches and the current target live in
 * one private struct, and a null target means the backbuffer. GL state persists between calls, so
 * each operation sets the masks it depends on, and BeginFrame should come first because it
 * supplies the backbuffer size.
 */
#include "engine/render/gl/gl_render_device.h"

#include <GLES3/gl3.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <set>

#include "engine/render/gl/gl_mesh_cache.h"
#include "engine/render/gl/gl_program_cache.h"
#include "engine/render/gl/gl_texture_cache.h"
#include "engine/render/graphics.h"

namespace tt {

namespace {
GLenum CompareOf(CompareFunction f) {
    switch (f) {
        case CompareFunction::Never:
            return GL_NEVER;
        case CompareFunction::Less:
            return GL_LESS;
        case CompareFunction::Equal:
            return GL_EQUAL;
        case CompareFunction::LessEqual:
            return GL_LEQUAL;
        case CompareFunction::Greater:
            return GL_GREATER;
        case CompareFunction::NotEqual:
            return GL_NOTEQUAL;
        case CompareFunction::GreaterEqual:
            return GL_GEQUAL;
        case CompareFunction::Always:
            return GL_ALWAYS;
    }
    // Reached only by a value outside the enum; the test then passes everything.
    return GL_ALWAYS;
}

GLenum OpOf(StencilOp op) {
    switch (op) {
        case StencilOp::Keep:
            return GL_KEEP;
        case StencilOp::Zero:
            return GL_ZERO;
        case StencilOp::Replace:
            return GL_REPLACE;
        case StencilOp::IncrementSaturate:
            return GL_INCR;
        case StencilOp::DecrementSaturate:
            return GL_DECR;
        case StencilOp::Invert:
            return GL_INVERT;
        case StencilOp::IncrementWrap:
            return GL_INCR_WRAP;
        case StencilOp::DecrementWrap:
            return GL_DECR_WRAP;
    }
    return GL_KEEP;
}

// Alpha mode blends the alpha channel with its own factors so that coverage adds up: 0.5 drawn
// over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5. Premultiplied
// colours already contain their alpha, so the source factor is one. Additive mode leaves the
// target's alpha as it was.
void ApplyBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::None:
            glDisable(GL_BLEND);
            return;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            return;
        case BlendMode::Premultiplied:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            return;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            return;
    }
}

void ApplyStencil(const StencilState& s) {
    if (!s.enabled) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(CompareOf(s.compare), s.ref, s.readMask);
    // The middle operation is for a failed depth test, which cannot happen here because the
    // constructor turns depth testing off.
    glStencilOp(OpOf(s.fail), GL_KEEP, OpOf(s.pass));
    glStencilMask(s.writeMask);
}

// Plain (non-texture) uniforms: the property's value, or the documented default.
void SetValueUniform(const gl::ProgramUniform& u, const PropertySheet::Value* value) {
    // Components that nothing sets stay zero, so a float 2 given to a vec4 uniform arrives as (2,
    // 0, 0, 0). A property holding a texture counts as no value here and falls through to the
    // defaults.
    glm::vec4 v(0.0f);
    if (value && std::holds_alternative<float>(*value)) {
        v.x = std::get<float>(*value);
    } else if (value && std::holds_alternative<glm::vec4>(*value)) {
        v = std::get<glm::vec4>(*value);
    } else if (u.isScaleOffset) {
        v = {1, 1, 0, 0};
    } else if (u.isColor) {
        v = colors::WHITE;
    }
    switch (u.type) {
        case GL_FLOAT:
            glUniform1f(u.location, v.x);
            break;
        case GL_FLOAT_VEC2:
            glUniform2f(u.location, v.x, v.y);
            break;
        case GL_FLOAT_VEC3:
            glUniform3f(u.location, v.x, v.y, v.z);
            break;
        case GL_FLOAT_VEC4:
            glUniform4f(u.location, v.x, v.y, v.z, v.w);
            break;
        case GL_INT:
            // Integers are stored as floats in the sheet and truncated here: 2.9 becomes 2.
            glUniform1i(u.location, static_cast<int>(v.x));
            break;
        default:
            break;
    }
}

// Looks a property up in the overrides first, then in the material.
const PropertySheet::Value* Lookup(int id, const MaterialPropertyBlock* overrides, const Material& material) {
    if (overrides)
        if (const auto* v = overrides->Find(id)) return v;
    return material.Find(id);
}
}  // namespace

// Constructing this already calls GL, since the texture cache makes its white texture at once.
struct GlRenderDevice::Impl {
    gl::ProgramCache programs;
    gl::TextureCache textures;
    gl::MeshCache meshes;
    glm::ivec2 backbuffer{1, 1};
    // Not owned. ReleaseResource clears it when the target's id is released, so that it does not
    // dangle.
    const RenderTexture* target = nullptr;
    // Resolved once, so that the check in each sampler bind is an integer comparison.
    int mainTexId = Shader::PropertyToID("_MainTex");
    std::set<GLenum> reportedErrors;

    // Binds the framebuffer without changing the recorded target or the viewport, which lets the
    // pixel reads switch to another source and back.
    void BindTarget(const RenderTexture* t) {
        glBindFramebuffer(GL_FRAMEBUFFER, t ? textures.Framebuffer(*t) : 0);
    }
    // A sprite's own texture stands in for "_MainTex" unless the renderer overrides it; a texture that
    // is also the current target (a feedback loop) samples white instead.
    void BindSampler(const gl::ProgramUniform& u, const DrawItem& item, const PropertySheet::Value* value) {
        const Texture* texture = nullptr;
        // An override of any kind counts, even one that is not a texture; in that case the sampler
        // ends up white.
        const bool overridden = item.properties && item.properties->Find(u.propertyId);
        if (u.propertyId == mainTexId && item.mainTexture && !overridden) {
            texture = item.mainTexture;
        } else if (value && std::holds_alternative<std::shared_ptr<Texture>>(*value)) {
            texture = std::get<std::shared_ptr<Texture>>(*value).get();
        }
        if (texture && texture != target) {
            textures.Bind(*texture, u.textureUnit);
        } else {
            textures.BindWhite(u.textureUnit);
        }
    }
    RectInt SizeOf(const RenderTexture* t) const {
        return t ? RectInt{0, 0, t->width(), t->height()} : RectInt{0, 0, backbuffer.x, backbuffer.y};
    }
};

std::string GlRenderDevice::deviceName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "unknown";
}

// With depth testing off, later draws cover earlier ones, so submission order decides what is on
// top. With culling off, mirrored meshes still show.
GlRenderDevice::GlRenderDevice() : impl_(std::make_unique<Impl>()) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

// Unregisters only if this device is the installed one, so another device set meanwhile stays. The
// GL objects go afterwards with impl_, so the context must still be current.
GlRenderDevice::~GlRenderDevice() {
    if (&Graphics::device() == this) Graphics::SetDevice(nullptr);
}

void GlRenderDevice::BeginFrame(glm::ivec2 backbufferSize) {
    // Errors of the previous frame, each code logged once: enough to notice a misuse without flooding.
    for (GLenum code = glGetError(); code != GL_NO_ERROR; code = glGetError())
        if (impl_->reportedErrors.insert(code).second)
            spdlog::error("OpenGL error 0x{:x} during a frame", code);
    // Keeps each side at least 1: a size of (800, 0) becomes (800, 1). It must be stored before
    // SetRenderTarget, which takes the viewport from it.
    impl_->backbuffer = glm::max(backbufferSize, glm::ivec2(1));
    SetRenderTarget(nullptr);
}

glm::ivec2 GlRenderDevice::backbufferSize() const {
    return impl_->backbuffer;
}

// Resets the viewport to the whole target, so a custom SetViewport has to come after this call.
void GlRenderDevice::SetRenderTarget(const RenderTexture* target) {
    impl_->target = target;
    impl_->BindTarget(target);
    SetViewport(impl_->SizeOf(target));
}

const RenderTexture* GlRenderDevice::renderTarget() const {
    return impl_->target;
}

void GlRenderDevice::SetViewport(const RectInt& v) {
    glViewport(v.x, v.y, v.width, v.height);
}

void GlRenderDevice::Clear(const ClearRequest& request) {
    GLbitfield bits = 0;
    if (request.color) {
        // glClear obeys the colour mask, and an earlier draw with colour writes off would
        // otherwise block the clear. The stencil mask below is opened for the same reason.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(request.colorValue.r, request.colorValue.g, request.colorValue.b, request.colorValue.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (request.stencil && (!impl_->target || impl_->target->hasStencil())) {
        glStencilMask(0xFF);
        glClearStencil(request.stencilValue);
        bits |= GL_STENCIL_BUFFER_BIT;
    }
    // glClear ignores the viewport but respects the scissor box, so with the test off the whole
    // target is cleared.
    glDisable(GL_SCISSOR_TEST);
    if (bits) glClear(bits);
    ++stats().clears;
}

void GlRenderDevice::Draw(const DrawItem& item, const glm::mat4& viewProjection) {
    if (!item.mesh || !item.material || !item.material->shader()) return;
    const Material& material = *item.material;
    const gl::Program& program = impl_->programs.Get(*material.shader());
    // A failed program skips the draw before its mesh is uploaded. Skipped draws do not reach the
    // statistics.
    if (!program.handle || !impl_->meshes.Bind(*item.mesh)) return;

    // Needed on each draw: linking a new program makes that one current, and the uniform calls
    // below write to whichever is in use.
    glUseProgram(program.handle);
    if (program.viewProjection >= 0)
        glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    if (program.model >= 0) glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(item.model));

    for (const auto& uniform : program.uniforms) {
        const PropertySheet::Value* value = Lookup(uniform.propertyId, item.properties, material);
        if (uniform.type == GL_SAMPLER_2D) {
            impl_->BindSampler(uniform, item, value);
        } else {
            SetValueUniform(uniform, value);
        }
    }

    ApplyBlend(material.blendMode);
    // The backbuffer counts as having stencil bits; GlWindow asks for 8. A target without them
    // gets a default-constructed state in place of the material's.
    const bool stencilAvailable = !impl_->target || impl_->target->hasStencil();
    ApplyStencil(stencilAvailable ? material.stencil : StencilState{});
    const GLboolean writeColor = material.colorWrite ? GL_TRUE : GL_FALSE;
    glColorMask(writeColor, writeColor, writeColor, writeColor);

    // Indices come from the index buffer of the vertex array bound by the mesh cache, so the null
    // pointer means offset 0. Six indices count as two triangles below.
    glDrawElements(GL_TRIANGLES, item.mesh->indexCount(), GL_UNSIGNED_INT, nullptr);
    ++stats().drawCalls;
    stats().triangles += item.mesh->indexCount() / 3;
}

std::vector<std::uint8_t> GlRenderDevice::ReadPixels(const RenderTexture* source, const RectInt& r) {
    // Four bytes per pixel, so a 3 by 2 region gives 24. A region with no area returns empty
    // without touching GL.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(std::max(0, r.width * r.height)) * 4, 0);
    if (pixels.empty()) return pixels;
    impl_->BindTarget(source);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (source && source->format() == TextureFormat::RGBA16F) {
        // Half-float targets are read as floats, then clamped and rounded to bytes: 0.5 gives
        // 127.5 + 0.5 = 128, and 2.0 gives 255.
        std::vector<float> floats(pixels.size());
        glReadPixels(r.x, r.y, r.width, r.height, GL_RGBA, GL_FLOAT, floats.data());
        for (std::size_t i = 0; i < floats.size(); ++i)
            pixels[i] = static_cast<std::uint8_t>(std::clamp(floats[i], 0.0f, 1.0f) * 255.0f + 0.5f);
    } else {
        glReadPixels(r.x, r.y, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    // Rebinds the framebuffer directly, because SetRenderTarget would also reset the viewport.
    impl_->BindTarget(impl_->target);
    return pixels;
}

std::vector<float> GlRenderDevice::ReadPixelsFloat(const RenderTexture* source, const RectInt& r) {
    std::vector<float> pixels(static_cast<std::size_t>(std::max(0, r.width * r.height)) * 4, 0.0f);
    if (pixels.empty()) return pixels;
    if (source && source->format() == TextureFormat::RGBA16F) {
        impl_->BindTarget(source);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(r.x, r.y, r.width, r.height, GL_RGBA, GL_FLOAT, pixels.data());
        impl_->BindTarget(impl_->target);
    } else {
        // ReadPixels does its own binding and restoring. The result keeps 8-bit steps: byte 128
        // becomes about 0.502.
        const std::vector<std::uint8_t> bytes = ReadPixels(source, r);
        for (std::size_t i = 0; i < bytes.size(); ++i) pixels[i] = bytes[i] / 255.0f;
    }
    return pixels;
}

// The id is tried in all three caches, so it must be unique across textures, meshes and shaders.
// The target is dropped first, so that its framebuffer is not deleted while still in use.
void GlRenderDevice::ReleaseResource(std::uint64_t id) {
    if (impl_->target && impl_->target->id() == id) SetRenderTarget(nullptr);
    impl_->textures.Release(id);
    impl_->meshes.Release(id);
    impl_->programs.Release(id);
}

}  // namespace tt
