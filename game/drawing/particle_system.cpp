/*
 * Simulates flakes on the CPU and draws them as one mesh with a quad per particle. Play resets the
 * stream counters and emits the burst; while anything is alive, Update calls Simulate, which emits
 * what the stream owes, moves and ages the particles, drops the expired ones and rebuilds the
 * mesh. Positions are stored in world space, so flakes already born do not follow the object when
 * it moves. The presets only fill in settings.
 */
#include "game/drawing/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace game {

namespace {
constexpr float DEG = std::numbers::pi_v<float> / 180.0f;

// The art direction's bright palette.
const std::vector<glm::vec4> PARTY = {
    {0.91f, 0.29f, 0.29f, 1}, {0.96f, 0.61f, 0.18f, 1}, {1.00f, 0.82f, 0.25f, 1}, {0.61f, 0.83f, 0.29f, 1},
    {0.18f, 0.77f, 0.71f, 1}, {0.31f, 0.70f, 0.96f, 1}, {0.56f, 0.36f, 0.90f, 1}, {0.96f, 0.50f, 0.72f, 1}};
}  // namespace

// Direction and spread keep their defaults, 90 ± 180 degrees, so the burst flies out all round.
ParticleSettings ParticleSettings::Fireworks() {
    ParticleSettings s;
    s.burst = 40;
    s.lifetime = {0.5f, 1.0f};
    s.speed = {15.0f, 40.0f};
    s.gravity = -25.0f;
    s.drag = 1.8f;
    s.size = {1.8f, 0.3f};
    s.colors = PARTY;
    return s;
}

ParticleSettings ParticleSettings::WordTail() {
    ParticleSettings s;
    s.burst = 6;
    s.rate = 40.0f;
    // At 40 per second, 0.6 seconds of stream adds about 24 particles to the burst of 6.
    s.emitDuration = 0.6f;
    s.lifetime = {0.4f, 0.8f};
    s.speed = {2.0f, 6.0f};
    s.gravity = -4.0f;
    s.size = {1.2f, 0.1f};
    s.emitRadius = 4.0f;
    s.colors = {{1.0f, 0.95f, 0.6f, 1}, {1, 1, 1, 1}, {1.0f, 0.82f, 0.25f, 1}};
    return s;
}

ParticleSettings ParticleSettings::Confetti() {
    ParticleSettings s;
    s.burst = 60;
    s.lifetime = {1.5f, 2.5f};
    s.speed = {10.0f, 30.0f};
    s.direction = 90.0f;
    // Half the spread goes to each side of the direction: 90 ± 35 gives launch angles from 55 to
    // 125 degrees.
    s.spread = 70.0f;
    s.gravity = -18.0f;
    s.drag = 0.8f;
    s.size = {1.6f, 1.2f};
    s.spin = {-360.0f, 360.0f};
    s.emitRadius = 6.0f;
    s.colors = PARTY;
    return s;
}

void ParticleSystem::Awake() {
    mesh_ = tt::Mesh::Create();
    mesh_->MarkDynamic();
    renderer_ = gameObject().GetComponent<tt::MeshRenderer>();
    // A renderer already on the object is reused, and only its mesh is replaced.
    if (!renderer_) renderer_ = gameObject().AddComponent<tt::MeshRenderer>();
    renderer_->SetMesh(mesh_);
}

void ParticleSystem::Play() {
    // A stream needs both a duration and a rate; otherwise Play gives the burst alone. Particles
    // still flying are kept, so repeated calls add up.
    emitting_ = settings.emitDuration > 0.0f && settings.rate > 0.0f;
    emitted_ = 0.0f;
    emitTime_ = 0.0f;
    Emit(settings.burst);
}

void ParticleSystem::Stop() {
    emitting_ = false;
    particles_.clear();
    // Update skips Simulate once nothing is alive, so without this rebuild the last flakes would
    // stay in the mesh.
    RebuildMesh();
}

void ParticleSystem::Emit(int count) {
    const glm::vec2 origin{transform().position()};
    for (int i = 0; i < count; ++i) {
        const float angle = (settings.direction + random_.Range(-0.5f, 0.5f) * settings.spread) * DEG;
        const float speed = random_.Range(settings.speed.x, settings.speed.y);
        // The square root spreads births evenly over the disc's area; a plain random radius would
        // crowd them at the centre.
        const float r = settings.emitRadius * std::sqrt(random_.Value());
        const float a = random_.Value() * 2.0f * std::numbers::pi_v<float>;
        Particle p;
        p.position = origin + r * glm::vec2{std::cos(a), std::sin(a)};
        p.velocity = speed * glm::vec2{std::cos(angle), std::sin(angle)};
        p.age = 0.0f;
        p.lifetime = random_.Range(settings.lifetime.x, settings.lifetime.y);
        p.angle = random_.Range(0.0f, 360.0f);
        p.spin = random_.Range(settings.spin.x, settings.spin.y);
        p.color = settings.colors.empty() ? glm::vec4{1.0f}
                                          : settings.colors[static_cast<size_t>(
                                                random_.Range(0, static_cast<int>(settings.colors.size())))];
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (emitting_) {
        emitTime_ += dt;
        // Counts the particles owed since Play, so fractions carry over between frames: at rate 40
        // and steps of 0.016 s, 0.64 emits none, then 1.28 emits one. Capping the time at
        // emitDuration keeps a long frame from emitting too many.
        const float due = std::min(emitTime_, settings.emitDuration) * settings.rate;
        const int now = static_cast<int>(due - emitted_);
        if (now > 0) {
            Emit(now);
            emitted_ += static_cast<float>(now);
        }
        if (emitTime_ >= settings.emitDuration) emitting_ = false;
    }
    // Clamped at zero because a large drag * dt would otherwise reverse the velocity. With drag
    // 1.8 and a step of 0.1 s, 0.82 of the speed remains.
    const float keep = std::max(0.0f, 1.0f - settings.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity is updated before position, so the move already includes this step's drag and
        // gravity. Particles emitted above take the full step too.
        p.velocity = p.velocity * keep + glm::vec2{0.0f, settings.gravity * dt};
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
    }
    // Removal comes before the rebuild, so RebuildMesh does not divide by the lifetime of a
    // particle born with zero.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    RebuildMesh();
}

void ParticleSystem::Update() {
    if (IsAlive()) Simulate(tt::Time::deltaTime());
}

void ParticleSystem::RebuildMesh() {
    if (!mesh_) return;
    // The mesh is drawn with this object's transform: positions are relative to it.
    const glm::vec2 origin{transform().position()};
    auto& vertices = mesh_->editVertices();
    auto& uvs = mesh_->editUVs();
    auto& colors = mesh_->editColors();
    auto& indices = mesh_->editTriangles();
    vertices.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
    for (const Particle& p : particles_) {
        const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // Size runs linearly from birth to death: from 1.8 to 0.3, it is 1.05 at half life, so
        // `half` is 0.525.
        const float half = 0.5f * (settings.size.x + (settings.size.y - settings.size.x) * life);
        const glm::vec2 ax = half * glm::vec2{std::cos(p.angle * DEG), std::sin(p.angle * DEG)};
        // A quarter turn of `ax`, which keeps the flake square at any angle.
        const glm::vec2 ay{-ax.y, ax.x};
        const glm::vec2 c = p.position - origin;
        const uint32_t base = static_cast<uint32_t>(vertices.size());
        // The corner order must match the UVs and indices below; the two triangles share the edge
        // between corners 1 and 2.
        for (const glm::vec2& corner : {c - ax - ay, c - ax + ay, c + ax - ay, c + ax + ay}) {
            vertices.emplace_back(corner, 0.0f);
        }
        uvs.insert(uvs.end(), {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
        glm::vec4 color = p.color;
        // The fade starts slowly: at half life 75% of the alpha remains, and it nears zero at the
        // end.
        color.a *= 1.0f - life * life;
        colors.insert(colors.end(), 4, color);
        indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    }
    mesh_->MarkChanged();
}

// Each handle is tested, so an entry that is empty or whose system is gone is skipped and the rest
// still play.
void ParticleSystemGroup::Play() {
    for (auto& system : systems)
        if (system) system->Play();
}

void ParticleSystemGroup::Stop() {
    for (auto& system : systems)
        if (system) system->Stop();
}

}  // namespace game
