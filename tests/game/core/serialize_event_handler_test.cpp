/*
 * Checks that the handler applies the switches to the mixer when created, saves the profile and
 * switches on pause and quit, and removes a second copy of itself. Create adds the component to
 * the active scene and hands it the recording mixer and a callback that counts vibration cancels.
 * The switches and the profile are process-wide, so a test that depends on them loads them before
 * creating the handler.
 */
#include "game/core/serialize_event_handler.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/engine.h"
#include "engine/core/log_capture.h"
#include "game/core/option_settings.h"
#include "profile_fixture.h"

namespace game_test {
namespace {

using game::MixerGroup;

struct FakeMixer : game::IMixerVolumes {
    std::map<MixerGroup, float> volumes;
    void SetGroupVolume(MixerGroup group, float volume) override { volumes[group] = volume; }
};

class SerializeEventHandlerTest : public ProfileTest {
protected:
    game::SerializeEventHandler* Create(const std::string& name) {
        return engine.scenes().activeScene().CreateObject(name).AddComponent<game::SerializeEventHandler>(
            &mixer, [this] { ++vibrationCancels; });
    }
    tt::Engine engine;
    FakeMixer mixer;
    int vibrationCancels = 0;
};

TEST_F(SerializeEventHandlerTest, AppliesTheSwitchesToTheMixerWhenCreated) {
    tt::PlayerPrefs::SetInt("music", 0);
    // The fixture has already read the switches from the empty store, so the stored 0 is not seen
    // until they are read again.
    game::OptionSettings::Reload();
    game::UserData::Load(true);
    auto* handler = Create("SerializeEventHandler");
    EXPECT_EQ(handler->userData, game::UserData::current.get());
    EXPECT_EQ(mixer.volumes[MixerGroup::Music], 0.0f);
    EXPECT_EQ(mixer.volumes[MixerGroup::Effect], 1.0f);
    // The handler was created in the active scene and has moved itself to the one that outlasts
    // scene loads.
    EXPECT_EQ(&handler->gameObject().scene(), &engine.scenes().survivingScene());
}

TEST_F(SerializeEventHandlerTest, SavesOnPauseAndQuitButNotOnResume) {
    game::UserData::Load(true);
    auto* handler = Create("SerializeEventHandler");
    game::UserData::current->level = 6;
    engine.SendApplicationPause(false);
    EXPECT_FALSE(handler->saveData);
    EXPECT_FALSE(tt::PlayerPrefs::HasKey("user_data"));

    engine.SendApplicationPause(true);
    EXPECT_TRUE(handler->saveData);
    EXPECT_EQ(vibrationCancels, 1);
    // Changed after the pause save, which wrote level 6, so finding 7 after the relaunch proves
    // that quitting saved again.
    game::UserData::current->level = 7;
    game::OptionSettings::vibrateEnabled = false;
    engine.SendApplicationQuit();
    // Put back at once because the switch outlives this test; the 0 expected below comes from the
    // store.
    game::OptionSettings::vibrateEnabled = true;

    Relaunch();  // what reached the file
    EXPECT_EQ(game::UserData::current->level, 7);
    EXPECT_EQ(tt::PlayerPrefs::GetInt("vibrate", -1), 0);
    EXPECT_EQ(tt::PlayerPrefs::GetInt("music", -1), 1);
}

TEST_F(SerializeEventHandlerTest, ASecondHandlerDestroysItself) {
    tt::LogCapture log;
    Create("SerializeEventHandler");
    tt::Handle<tt::GameObject> copy(Create("SerializeEventHandler (1)")->gameObject());
    EXPECT_FALSE(copy);
    EXPECT_TRUE(log.Contains("Duplicate Singleton: Destroy SerializeEventHandler (1)"));
}

}  // namespace
}  // namespace game_test
