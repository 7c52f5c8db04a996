/*
 * Drives the drawing pencil through its drops, lifts, swings, modes and sounds. The fixture builds
 * the pivots and sound sources by hand and moves time forward with short engine ticks, so
 * movements can be checked at chosen moments. Sound sources run in real time instead, so the test
 * of pausing has to sleep. A last test builds the pencil through its factory and checks that its
 * sounds obey the effect switch.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/audio/audio_master.h"
#include "game/drawing/pencil_controller.h"
#include "game/drawing/pencil_factory.h"

namespace game {
namespace {

// One second of silence as a WAV file, so that sources have something to play.
std::shared_ptr<tt::AudioClip> SilentClip() {
    const uint32_t rate = 8000, samples = 8000, dataBytes = samples * 2;
    // The 44 bytes are the standard WAV header and the zeros after it are the silence. The header
    // describes uncompressed 16-bit mono sound, so a sample takes 2 bytes and 8000 of them last
    // one second at this rate.
    std::vector<uint8_t> wav(44 + dataBytes, 0);
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&wav[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&wav[at], &v, 2); };
    std::memcpy(&wav[0], "RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 44 - 8 = 36, plus the data.
    put32(4, 36 + dataBytes);
    std::memcpy(&wav[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, rate);
    put32(28, rate * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&wav[36], "data", 4);
    put32(40, dataBytes);
    std::string error;
    // The error text is dropped here, so a failed decode shows up as a missing clip, which the
    // drop test asserts before it relies on the sound.
    return tt::AudioClip::Decode(wav, "silence", &error);
}

class PencilTest : public ::testing::Test {
protected:
    // The rotation pivot hangs below the translation pivot, so a tilt does not move the pencil's
    // position. The hide point has no parent and stays put when the pencil moves.
    void SetUp() override {
        tt::GameObject& root = tt::GameObject::Create("Pencil");
        pencil = root.AddComponent<PencilController>();
        tt::GameObject& move = tt::GameObject::Create("Translation", &root.transform());
        tt::GameObject& tilt = tt::GameObject::Create("Rotation", &move.transform());
        tt::GameObject& park = tt::GameObject::Create("Hide");
        park.transform().SetPosition({100, -100, 0});
        pencil->translationPivot = &move.transform();
        pencil->rotationPivot = &tilt.transform();
        pencil->hidePoint = &park.transform();
        const auto clip = SilentClip();
        // Goes over the addresses of the two fields, because the loop has to assign the new
        // sources to them.
        for (auto* sfx : {&pencil->lineSFX, &pencil->colorSFX}) {
            *sfx = root.AddComponent<tt::AudioSource>();
            (*sfx)->clip = clip;
            (*sfx)->loop = true;
        }
    }
    void Tick(float seconds) {
        // Adding 0.5 rounds to the nearest number of ticks; a product such as 34.999 would
        // otherwise be cut to 34 ticks instead of 35.
        for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i) engine.Tick(0.01);
    }
    // As a member the engine exists before SetUp creates objects, and it lives until the test is
    // over.
    tt::Engine engine;
    PencilController* pencil = nullptr;
};

TEST_F(PencilTest, DropTouchesThePaperAfterItsMoveAndStartsTheLineSound) {
    ASSERT_TRUE(pencil->lineSFX->clip);
    pencil->Drop({10, 5});
    EXPECT_TRUE(pencil->isDropping);
    // Longer than the drop's move. Contact and sound belong to its end, not to the call.
    Tick(0.35f);
    EXPECT_TRUE(pencil->contactPaper);
    EXPECT_FALSE(pencil->isDropping);
    EXPECT_EQ(pencil->GetPosition(), glm::vec2(10, 5));
    EXPECT_TRUE(pencil->lineSFX->isPlaying());

    pencil->Lift({10, 5});
    // Unlike the drop, the lift breaks contact and stops the sound at once; only the movement away
    // takes time.
    EXPECT_FALSE(pencil->contactPaper);
    EXPECT_FALSE(pencil->lineSFX->isPlaying());
    Tick(0.35f);
    EXPECT_EQ(pencil->GetPosition(), glm::vec2(20, 5));  // 10 units along the tilt's right axis
}

TEST_F(PencilTest, LiftBeforeTheDropEndsCutsItShort) {
    pencil->Drop({10, 5});
    Tick(0.1f);
    pencil->Lift({0, 0});
    // Long enough for the interrupted drop to have ended by itself. If its completion still ran,
    // the pencil would touch the paper and start the sound while lifted.
    Tick(0.5f);
    EXPECT_FALSE(pencil->contactPaper);
    EXPECT_FALSE(pencil->isDropping);
    EXPECT_TRUE(pencil->isLifting);
    EXPECT_FALSE(pencil->lineSFX->isPlaying());
}

// Each call swings to the other side, +4 and then -4 degrees, and the time given lets each swing
// finish before the next.
TEST_F(PencilTest, SwingsAlternateAndInstantPlacementStartsNoMove) {
    pencil->MakePenSmoothMove();
    Tick(0.45f);
    EXPECT_NEAR(pencil->rotationPivot->localEulerZ(), 4.0f, 1e-3f);
    pencil->MakePenSmoothMove();
    Tick(0.45f);
    EXPECT_NEAR(pencil->rotationPivot->localEulerZ(), -4.0f, 1e-3f);

    const glm::vec2 right{pencil->rotationPivot->right()};  // the offset follows the tilt before the turn
    // The lifted pencil stands 10 units along its right axis from the given point. With the old
    // tilt of -4 degrees that is about (12.98, 3.30); using the new tilt of 12 degrees would give
    // another place.
    pencil->SetStartPositionAndRotation({3, 4}, 12.0f, 0.0f, true);
    EXPECT_FALSE(pencil->liftDropTween.IsActive());
    EXPECT_TRUE(pencil->isLifting);
    EXPECT_NEAR(pencil->rotationPivot->localEulerZ(), 12.0f, 1e-4f);
    const glm::vec2 placed = pencil->GetPosition();
    EXPECT_NEAR(placed.x, 3.0f + 10.0f * right.x, 1e-4f);
    EXPECT_NEAR(placed.y, 4.0f + 10.0f * right.y, 1e-4f);
}

TEST_F(PencilTest, ColourSoundPlaysOncePausesAndResumes) {
    pencil->OnColorDrawOff();  // nothing to pause
    EXPECT_FALSE(pencil->isColorDrawSFXPlaying);
    pencil->OnColorDrawOn();
    // A repeated call must leave the sound playing.
    pencil->OnColorDrawOn();
    EXPECT_TRUE(pencil->colorSFX->isPlaying());
    std::this_thread::sleep_for(std::chrono::milliseconds(60));  // sources play in real time
    pencil->OnColorDrawOff();
    EXPECT_FALSE(pencil->colorSFX->isPlaying());
    const double pausedAt = pencil->colorSFX->time();
    pencil->OnColorDrawOn();
    EXPECT_TRUE(pencil->colorSFX->isPlaying());
    // Allows 10 ms less than the sleep, and makes sure the next check is not met by a position of
    // 0.
    EXPECT_GE(pausedAt, 0.05);
    EXPECT_GE(pencil->colorSFX->time(), pausedAt);  // resumed where it was, not restarted
}

TEST_F(PencilTest, ModesScaleTheMovingPartAndHideParksIt) {
    struct Case {
        DrawMode mode;
        float scale;
    };
    // Gallery comes last on purpose: its scale is what the unknown mode below has to leave
    // unchanged.
    for (const Case& c :
         {Case{DrawMode::Line, 1.05f}, Case{DrawMode::Color, 1.3f}, Case{DrawMode::Gallery, 1.35f}}) {
        pencil->SetMode(c.mode);
        EXPECT_EQ(pencil->translationPivot->localScale(), glm::vec3(c.scale));
    }
    // A value outside the enum must keep the present scale, not reset it.
    pencil->SetMode(static_cast<DrawMode>(7));
    EXPECT_EQ(pencil->translationPivot->localScale(), glm::vec3(1.35f));

    pencil->SetColor({0.2f, 0.4f, 0.6f, 1});
    EXPECT_EQ(pencil->color, glm::vec4(0.2f, 0.4f, 0.6f, 1));
    pencil->Hide(0.5f);
    Tick(0.55f);
    EXPECT_EQ(pencil->GetPosition(), glm::vec2(100, -100));
}

// The sound switch turns the Effect group off: the pencil's two drawing sounds must go through it.
TEST(PencilFactory, DrawingSoundsPlayInTheEffectGroup) {
    tt::Engine engine;
    SpriteLibrary sprites;
    PenSkinData skin;
    skin.idPen = "normal";
    PencilController& pencil = CreatePencil(skin, sprites);
    AudioMaster& audio = AudioMaster::GetInstance();
    for (const auto& sfx : {pencil.lineSFX, pencil.colorSFX}) {
        ASSERT_TRUE(sfx);
        ASSERT_TRUE(sfx->outputAudioMixerGroup()) << "outside any group: no switch reaches it";
        EXPECT_EQ(sfx->outputAudioMixerGroup(), audio.GetAudioMixerGroup(AudioGroup::Effect));
    }
    // Checks the effect of the switch and not just the link to the group: the gain that reaches
    // the source has to fall to 0.
    audio.SetEnabled(AudioGroup::Effect, false);
    EXPECT_EQ(pencil.lineSFX->outputAudioMixerGroup()->EffectiveGain(), 0.0f);
    // The audio master is a single shared instance, so the group is switched back on for the tests
    // that follow.
    audio.SetEnabled(AudioGroup::Effect, true);
}

}  // namespace
}  // namespace game
