/*
 * Checks how volume and enabled settings turn into mixer decibels, and how audio sources get
 * routed to mixer groups. The first tests build a separate AudioMaster from JSON and read the
 * mixer directly. The fixture tests go through the shared instance, with a null backend whose
 * voices and gains can be inspected, so the settings file and content root must be in place before
 * the instance is first asked for. The last test loads the settings from the source tree and makes
 * sure they are used without falling back.
 */
#include "game/audio/audio_master.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/null_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log_capture.h"
#include "engine/storage/storage_paths.h"
#include "game/audio/audio_master_mixer_volumes.h"
#include "game/audio/audio_utility.h"
#include "game/audio/one_shot_ui_audio_handler.h"
#include "tests/engine/audio/wav_fixture.h"
#include "tests/support/scratch_folder.h"

namespace {

using game::AudioGroup;

// Design-time values differ from what the settings apply, so a test can tell whether the mixer
// has been touched.
const char* const MIXER_JSON = R"({"audioMixer": {"groups": [
    {"path": "Master", "volumeParameter": "MasterVolume", "volumeDecibels": -3},
    {"path": "Master/Music", "volumeParameter": "MusicVolume", "volumeDecibels": -6},
    {"path": "Master/Effect", "volumeParameter": "EffectVolume", "volumeDecibels": -9}]}})";

// Gives each caller its own master, so no volume carries over between tests. Initialize has to run
// before the group slots are used.
std::unique_ptr<game::AudioMaster> MakeMaster() {
    auto master = game::AudioMaster::FromJson(nlohmann::json::parse(MIXER_JSON));
    master->Initialize();
    return master;
}

float Decibels(const game::AudioMaster& master, const char* parameter) {
    // Starts at a value no group uses, so a failed lookup cannot pass for a real level in the
    // caller's comparison.
    float db = 1000;
    EXPECT_TRUE(master.audioMixer->GetFloat(parameter, db)) << parameter;
    return db;
}

TEST(AudioMaster, InitializeFillsThreeSlotsAndLeavesTheMixerAlone) {
    auto master = MakeMaster();
    // Only the first three of these slots belong to a group; the rest must stay empty.
    for (int i = 3; i < 6; ++i) EXPECT_FALSE(master->audioGroupVolumes[i].has_value());
    EXPECT_EQ(master->audioGroupVolumes[1]->name, "MusicVolume");
    EXPECT_EQ(master->GetAudioMixerGroup(AudioGroup::Effect)->path(), "Master/Effect");
    EXPECT_EQ(master->GetAudioMixerGroup(AudioGroup::Master)->path(), "Master");
    EXPECT_EQ(master->GetVolume(AudioGroup::Music), 1.0f);
    EXPECT_TRUE(master->IsEnabled(AudioGroup::Music));
    // The volume already reads 1, which would be 0 dB if applied. Still finding -6 shows that
    // Initialize did not write to the mixer.
    EXPECT_EQ(Decibels(*master, "MusicVolume"), -6);
    EXPECT_EQ(Decibels(*master, "EffectVolume"), -9);
}

// The level is 80 * volume - 80 with the volume held to 0..1: 0.25 gives -60 and 0.5 gives -40,
// while 1.7 ends at 0 and -0.1 at -80.
TEST(AudioMaster, VolumeMapsLinearlyToDecibels) {
    struct Case {
        float volume, decibels;
    };
    for (const Case c :
         {Case{1, 0}, Case{0.5f, -40}, Case{0, -80}, Case{0.25f, -60}, Case{1.7f, 0}, Case{-0.1f, -80}}) {
        // A new master for each case keeps the Effect group at its design-time -9.
        auto master = MakeMaster();
        master->SetVolume(AudioGroup::Music, c.volume);
        EXPECT_FLOAT_EQ(Decibels(*master, "MusicVolume"), c.decibels) << c.volume;
        EXPECT_EQ(Decibels(*master, "EffectVolume"), -9) << "other groups keep their value";
    }
}

TEST(AudioMaster, DisablingSilencesButKeepsTheVolume) {
    auto master = MakeMaster();
    master->SetVolume(AudioGroup::Effect, 0.5f);
    master->SetEnabled(AudioGroup::Effect, false);
    // Disabling writes the -80 floor to the mixer but leaves the stored 0.5 alone, so enabling
    // again can work out -40 from it.
    EXPECT_EQ(Decibels(*master, "EffectVolume"), -80);
    EXPECT_EQ(master->GetVolume(AudioGroup::Effect), 0.5f);
    master->SetEnabled(AudioGroup::Effect, true);
    EXPECT_FLOAT_EQ(Decibels(*master, "EffectVolume"), -40);
}

TEST(AudioMaster, InvalidSettingsFallBackToTheStandardMixer) {
    tt::LogCapture log;
    auto master = game::AudioMaster::FromJson(nlohmann::json::parse(R"({"audioMixer": {"groups": []}})"));
    master->Initialize();
    // An empty group list is reported once, and the replacement mixer still answers to
    // MusicVolume.
    EXPECT_EQ(log.lines().size(), 1u);
    master->SetVolume(AudioGroup::Music, 0.5f);
    EXPECT_FLOAT_EQ(Decibels(*master, "MusicVolume"), -40);
}

// The shared instance, read from a content folder the test writes.
class SharedAudioMasterTest : public ::testing::Test {
protected:
    tt_test::ScratchFolder scratch_{"audio_master_test"};
    // Initialised from scratch_, so it has to stay declared after it.
    std::filesystem::path root = scratch_.path();
    // The backend's clock. No test moves it, so a started click does not run out by time.
    double now = 0;
    // Not owned: the audio engine holds the backend, so this must not be used after TearDown
    // releases that engine.
    tt::NullAudioBackend* backend = nullptr;
    std::unique_ptr<tt::Engine> engine;

    void SetUp() override {
        std::filesystem::create_directories(root / "Resources");
        std::ofstream(root / "Resources" / "AudioMasterInstance.json") << MIXER_JSON;
        tt::SetContentRoot(root.string());
        auto nullBackend = std::make_unique<tt::NullAudioBackend>([this] { return now; });
        // Taken before the move below, which leaves nullBackend empty.
        backend = nullBackend.get();
        tt::AudioEngine::SetCurrent(std::make_shared<tt::AudioEngine>(std::move(nullBackend)));
        engine = std::make_unique<tt::Engine>();
    }
    void TearDown() override {
        // The engine goes first, so its scene objects are destroyed while the audio engine they
        // play on is still current.
        engine.reset();
        tt::AudioEngine::SetCurrent(nullptr);
        std::filesystem::remove_all(root);
    }
};

TEST_F(SharedAudioMasterTest, SettingsRouteSourcesAndServeTheProfileSwitches) {
    auto& master = game::AudioMaster::GetInstance();
    EXPECT_TRUE(game::AudioMaster::isInstanceReady);
    EXPECT_EQ(&master, &game::AudioMaster::GetInstance());

    auto& object = engine->scenes().activeScene().CreateObject("Music");
    auto* music = object.AddComponent<tt::AudioSource>();
    game::AudioUtility::SetAudioGroup(*music, AudioGroup::Music);
    EXPECT_EQ(music->outputAudioMixerGroup()->path(), "Master/Music");
    music->clip = tt::testing::MakeClip("tune", 10);
    music->loop = true;
    music->Play();

    game::AudioMasterMixerVolumes volumes;
    volumes.SetGroupVolume(game::MixerGroup::Music, 0.0f);
    // No tick lies between the change and the check, so a playing voice follows the mixer at once.
    // The gain is exactly 0, though -80 dB alone would be about 0.0001.
    EXPECT_EQ(backend->Gain(1), 0.0f);
    // Full volume puts Music at 0 dB, not back at its design-time -6, so only Master's -3 is left,
    // a gain of about 0.708.
    volumes.SetGroupVolume(game::MixerGroup::Music, 1.0f);
    // Master keeps its design-time -3 dB.
    EXPECT_NEAR(backend->Gain(1), tt::DecibelsToGain(-3), 1e-6);
}

TEST_F(SharedAudioMasterTest, ClickHandlerPlaysOnTheEffectGroupAndTheNewestIsCurrent) {
    auto& first = engine->scenes().activeScene().CreateObject("Clicks");
    // While the object is inactive the handler does not wake, which leaves time to give it a
    // source before it routes that source to the Effect group.
    first.SetActive(false);
    auto* handler = first.AddComponent<game::OneShotUIAudioHandler>();
    handler->audioSource = first.AddComponent<tt::AudioSource>();
    first.SetActive(true);
    EXPECT_EQ(game::OneShotUIAudioHandler::current(), handler);
    EXPECT_EQ(handler->audioSource->outputAudioMixerGroup()->path(), "Master/Effect");

    const auto click = tt::testing::MakeClip("click", 0.1);
    handler->PlayButtonClick(click);
    handler->PlayButtonClick(click);
    // The second click does not cut off the first; both voices sound together.
    EXPECT_EQ(backend->ActiveVoiceCount(), 2);
    EXPECT_EQ(backend->ClipName(1), "click");
    EXPECT_EQ(handler->audioSource->clip, click);

    auto* second =
        engine->scenes().activeScene().CreateObject("More").AddComponent<game::OneShotUIAudioHandler>();
    EXPECT_EQ(game::OneShotUIAudioHandler::current(), second);
    second->PlayButtonClick(click);  // no source: nothing happens
    tt::Destroy(second->gameObject());
    tt::Destroy(*handler->audioSource);
    // Destroy takes effect during the tick. Afterwards no handler is current: the role does not go
    // back to the first one, though it still exists.
    engine->Tick(0.016);
    EXPECT_EQ(game::OneShotUIAudioHandler::current(), nullptr);
    handler->PlayButtonClick(click);  // its source is gone: nothing plays
    EXPECT_EQ(backend->ActiveVoiceCount(), 0);
}

TEST_F(SharedAudioMasterTest, ASourceGivenAfterTheHandlerWokeStillPlaysOnTheEffectGroup) {
    auto& object = engine->scenes().activeScene().CreateObject("LateClicks");
    auto* handler = object.AddComponent<game::OneShotUIAudioHandler>();
    // The object is already active, so the handler woke inside AddComponent, before this source
    // was there to be routed. Playing a click has to do the routing instead.
    handler->audioSource = object.AddComponent<tt::AudioSource>();
    EXPECT_EQ(handler->audioSource->outputAudioMixerGroup(), nullptr) << "awake came first";
    handler->PlayButtonClick(tt::testing::MakeClip("click", 0.1));
    ASSERT_NE(handler->audioSource->outputAudioMixerGroup(), nullptr);
    EXPECT_EQ(handler->audioSource->outputAudioMixerGroup()->path(), "Master/Effect");
}

}  // namespace

namespace {

TEST(AudioMasterContent, ShippedSettingsDescribeTheThreeGroups) {
    std::ifstream file(std::string(TT_SOURCE_DIR) + "/content/sounds/AudioMasterInstance.json");
    ASSERT_TRUE(file.good());
    tt::LogCapture log;
    auto master = game::AudioMaster::FromJson(nlohmann::json::parse(file));
    master->Initialize();
    // A fallback mixer would still answer to group names, so the empty log is what shows that the
    // file itself was accepted.
    EXPECT_TRUE(log.lines().empty()) << "the shipped settings fell back to the standard mixer";
    for (const auto& [group, path] : {std::pair{game::AudioGroup::Master, "Master"},
                                      std::pair{game::AudioGroup::Music, "Master/Music"},
                                      std::pair{game::AudioGroup::Effect, "Master/Effect"}}) {
        ASSERT_NE(master->GetAudioMixerGroup(group), nullptr) << path;
        EXPECT_EQ(master->GetAudioMixerGroup(group)->path(), path);
    }
    // Reading -80 back shows that the file's Music group is tied to the MusicVolume parameter.
    master->SetEnabled(game::AudioGroup::Music, false);
    EXPECT_EQ(Decibels(*master, "MusicVolume"), -80);
}

}  // namespace
