#pragma once
// A small particle effect of our own: bursts and streams of round or square flakes that fly,
// fall, spin and fade. Drawn as one mesh through the object's MeshRenderer.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace game {

struct ParticleSettings {
    int burst = 30;                  // particles emitted at once by Play
    float rate = 0.0f;               // particles per second while emitting
    float emitDuration = 0.0f;       // seconds of emission after Play
    glm::vec2 lifetime{0.6f, 1.2f};  // seconds (min, max)
    glm::vec2 speed{10.0f, 30.0f};   // world units per second
    float direction = 90.0f;         // degrees, anticlockwise from +x
    float spread = 360.0f;           // degrees around the direction
    float gravity = -20.0f;          // world units per second², along y
    float drag = 1.0f;               // fraction of speed lost per second
    glm::vec2 size{1.5f, 0.2f};      // world units at birth and at death
    glm::vec2 spin{0.0f, 0.0f};      // degrees per second (min, max)
    float emitRadius = 0.0f;         // births spread over a disc of this radius
    std::vector<glm::vec4> colors{{1, 1, 1, 1}};

    // Short colourful bursts for a finished line or area.
    static ParticleSettings Fireworks();
    // A soft trail of sparkles behind the praise word.
    static ParticleSettings WordTail();
    // Paper flakes falling from above (unlock popups, wins).
    static ParticleSettings Confetti();
};

class ParticleSystem : public tt::Component {
public:
    ParticleSettings settings;

    void Awake() override;
    // Emits the burst and starts the stream.
    void Play();
    // Stops emitting and clears what is flying.
    void Stop();
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    size_t ParticleCount() const { return particles_.size(); }

    // Simulation step, also run by Update with the frame time.
    void Simulate(float dt);
    void Update() override;

private:
    struct Particle {
        glm::vec2 position, velocity;
        float age, lifetime, angle, spin;
        glm::vec4 color;
    };
    void Emit(int count);
    void RebuildMesh();

    std::vector<Particle> particles_;
    std::shared_ptr<tt::Mesh> mesh_;
    tt::Handle<tt::MeshRenderer> renderer_;
    tt::Random random_{0xC0FFEE};
    bool emitting_ = false;
    float emitted_ = 0.0f;
    float emitTime_ = 0.0f;
};

// Starts or stops several effects together, in order.
class ParticleSystemGroup : public tt::Component {
public:
    std::vector<tt::Handle<ParticleSystem>> systems;
    void Play();
    void Stop();
};

}  // namespace game
