/*
 * Checks the mixer as a tree of volume groups: each group's level is set in decibels through a
 * named parameter, and its effective gain multiplies the levels from the root down. Groups are
 * found by path and share ownership of the mixer. Create and FromJson refuse faulty descriptions
 * with a null result and a message, while unknown parameters make SetFloat and GetFloat return
 * false.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

// Groups are listed parent first, as Create demands. At 0 dB each one has a gain of 1, so a test
// sees only the changes it makes itself.
std::shared_ptr<tt::AudioMixer> GameMixer() {
    return tt::AudioMixer::Create("Main", {{"Master", "MasterVolume", 0.0f},
                                           {"Master/Music", "MusicVolume", 0.0f},
                                           {"Master/Effect", "EffectVolume", 0.0f}});
}

TEST(AudioMixer, DecibelsToGain) {
    struct Case {
        float decibels, gain;
    };
    // The gain is 10^(dB / 20): -20 gives 0.1 and -6.0206 gives 0.5. Positive values amplify, so
    // 6.0206 gives 2. From -80 downwards the expected result is silence.
    for (const Case c : {Case{0, 1}, Case{-20, 0.1f}, Case{-40, 0.01f}, Case{-6.0206f, 0.5f}, Case{-80, 0},
                         Case{-120, 0}, Case{6.0206f, 2}}) {
        EXPECT_NEAR(tt::DecibelsToGain(c.decibels), c.gain, 1e-4) << c.decibels << " dB";
    }
}

TEST(AudioMixer, GroupGainIsTheProductOfItsChain) {
    auto mixer = GameMixer();
    auto music = mixer->FindMatchingGroups("Master/Music").at(0);
    auto effect = mixer->FindMatchingGroups("Master/Effect").at(0);
    auto master = mixer->FindMatchingGroups("Master").at(0);

    ASSERT_TRUE(mixer->SetFloat("MasterVolume", -20));
    ASSERT_TRUE(mixer->SetFloat("MusicVolume", -40));
    EXPECT_NEAR(master->EffectiveGain(), 0.1f, 1e-5);
    // Factors multiply along the chain: 0.1 for the master times 0.01 for music is 0.001. The
    // effect group has only the master's 0.1 to carry.
    EXPECT_NEAR(music->EffectiveGain(), 0.001f, 1e-6);
    EXPECT_NEAR(effect->EffectiveGain(), 0.1f, 1e-5);

    // Silencing the root silences every child; the child keeps its own value.
    mixer->SetFloat("MasterVolume", tt::SILENT_DECIBELS);
    // Compared exactly, since the silent level must give a true zero and not a very small gain.
    EXPECT_EQ(music->EffectiveGain(), 0.0f);
    float musicDb = 0;
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", musicDb));
    EXPECT_EQ(musicDb, -40);
}

TEST(AudioMixer, FindMatchingGroupsInDeclarationOrder) {
    auto mixer = GameMixer();
    auto paths = [&](std::string_view subPath) {
        std::vector<std::string> found;
        for (const auto& group : mixer->FindMatchingGroups(subPath)) found.push_back(group->path());
        return found;
    };
    using V = std::vector<std::string>;
    // A name matches whole path segments and brings the groups below it along. "Music" is found
    // under Master, but the partial "Mus" finds nothing, and neither does an empty name.
    EXPECT_EQ(paths("Master"), (V{"Master", "Master/Music", "Master/Effect"}));
    EXPECT_EQ(paths("Master/Effect"), (V{"Master/Effect"}));
    EXPECT_EQ(paths("Music"), (V{"Master/Music"}));
    EXPECT_EQ(paths("Mus"), V{});
    EXPECT_EQ(paths(""), V{});
}

TEST(AudioMixer, GroupsKeepTheirMixerAlive) {
    // The mixer's own pointer is a temporary that is gone after this statement, so from here on
    // the group alone keeps the mixer and its parent group alive.
    auto group = GameMixer()->FindMatchingGroups("Music").at(0);
    EXPECT_EQ(group->mixer().name(), "Main");
    EXPECT_EQ(group->parent()->path(), "Master");
}

TEST(AudioMixer, UnknownParametersAreRefused) {
    auto mixer = GameMixer();
    int changes = 0;
    mixer->AddChangeListener([&] { ++changes; });
    // Starts at a recognisable value to show that a failed GetFloat leaves the output untouched.
    float value = 5;
    EXPECT_FALSE(mixer->SetFloat("Nope", -10));
    EXPECT_FALSE(mixer->GetFloat("Nope", value));
    EXPECT_EQ(value, 5);
    EXPECT_EQ(changes, 0);
    mixer->SetFloat("MusicVolume", -10);
    // Listeners run once for an accepted change and not at all for the refused one above.
    EXPECT_EQ(changes, 1);
}

TEST(AudioMixer, InvalidDescriptionsFail) {
    using G = tt::AudioMixer::GroupDescription;
    struct Case {
        const char* what;
        std::vector<G> groups;
    };
    // Each entry breaks one rule: there must be a group, parents come before children, and paths
    // and parameter names are unique.
    const Case cases[] = {
        {"no groups", {}},
        {"child before parent", {{"Master/Music", "MusicVolume"}, {"Master", "MasterVolume"}}},
        {"duplicate path", {{"Master", "A"}, {"Master", "B"}}},
        {"duplicate parameter", {{"Master", "A"}, {"Master/Music", "A"}}},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(tt::AudioMixer::Create("M", c.groups, &error), nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(AudioMixer, FromJsonReadsDesignTimeValues) {
    const auto json = nlohmann::json::parse(R"({"name": "Main", "groups": [
      {"path": "Master", "volumeParameter": "MasterVolume", "volumeDecibels": -3},
      {"path": "Master/Music", "volumeParameter": "MusicVolume"}]})");
    auto mixer = tt::AudioMixer::FromJson(json);
    ASSERT_NE(mixer, nullptr);
    float db = 0;
    ASSERT_TRUE(mixer->GetFloat("MasterVolume", db));
    EXPECT_EQ(db, -3);
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", db));
    // The variable still held -3 from the previous read, so 0 shows that a missing volumeDecibels
    // is stored as 0 dB and written out.
    EXPECT_EQ(db, 0);

    std::string error;
    // The path is missing and the parameter is a number. Both must end in a null result with a
    // message, not in an exception reaching the caller.
    EXPECT_EQ(
        tt::AudioMixer::FromJson(nlohmann::json::parse(R"({"groups": [{"volumeParameter": 3}]})"), &error),
        nullptr);
    EXPECT_FALSE(error.empty());
}

}  // namespace
