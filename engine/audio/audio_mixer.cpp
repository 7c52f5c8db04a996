/*
 * Builds a mixer's group tree from a flat list, turns decibel parameters into gains and tells
 * listeners when a parameter is set. FromJson only reads the descriptions; Create checks them and
 * links each group to its parent and mixer by raw pointers, which hold because the mixer owns its
 * groups. A group stores the name of its parameter, not the value, so EffectiveGain picks up a
 * SetFloat the next time it is called.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace tt {

float DecibelsToGain(float decibels) {
    // The formula alone would give 0.0001 at -80 dB, so exact silence needs its own case. Above
    // that, -20 dB gives 10^-1 = 0.1.
    if (decibels <= SILENT_DECIBELS) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixerGroup::EffectiveGain() const {
    float gain = 1.0f;
    // Walks up to the root and multiplies: a group at -20 dB under a parent at -20 dB gives 0.1 ×
    // 0.1 = 0.01. A group without a parameter finds none and leaves the product as it is.
    for (const AudioMixerGroup* group = this; group; group = group->parent_) {
        if (const auto* parameter = mixer_->FindParameter(group->volumeParameter_)) {
            gain *= DecibelsToGain(parameter->decibels);
        }
    }
    return gain;
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name, std::vector<GroupDescription> groups,
                                               std::string* error) {
    auto fail = [error](std::string message) -> std::shared_ptr<AudioMixer> {
        if (error) *error = std::move(message);
        return nullptr;
    };
    if (groups.empty()) return fail("mixer has no groups");

    // The constructor is private, so make_shared cannot call it.
    std::shared_ptr<AudioMixer> mixer(new AudioMixer());
    mixer->name_ = std::move(name);
    for (auto& description : groups) {
        const std::string& path = description.path;
        if (path.empty()) return fail("group with an empty path");
        const auto slash = path.rfind('/');
        const AudioMixerGroup* parent = nullptr;
        // For "Master/Music" the parent path is "Master". Only groups already added are searched,
        // so a parent has to come first and the tree cannot contain a cycle.
        if (slash != std::string::npos) {
            const std::string parentPath = path.substr(0, slash);
            for (const auto& group : mixer->groups_) {
                if (group->path_ == parentPath) parent = group.get();
            }
            if (!parent) return fail("group \"" + path + "\" is listed before its parent");
        }
        for (const auto& group : mixer->groups_) {
            if (group->path_ == path) return fail("duplicate group \"" + path + "\"");
        }
        // Each group has its own allocation, so the parent_ pointers stay valid when groups_
        // grows.
        auto group = std::make_unique<AudioMixerGroup>();
        group->name_ = slash == std::string::npos ? path : path.substr(slash + 1);
        group->path_ = path;
        group->parent_ = parent;
        group->mixer_ = mixer.get();
        if (!description.volumeParameter.empty()) {
            // Names must be unique across the mixer because FindParameter returns the first match;
            // a second one could never be set.
            if (mixer->FindParameter(description.volumeParameter)) {
                return fail("duplicate parameter \"" + description.volumeParameter + "\"");
            }
            group->volumeParameter_ = description.volumeParameter;
            mixer->parameters_.push_back({description.volumeParameter, description.volumeDecibels});
        }
        mixer->groups_.push_back(std::move(group));
    }
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::FromJson(const nlohmann::json& json, std::string* error) {
    std::vector<GroupDescription> groups;
    // A missing "groups" or "path" and a value of the wrong type both throw, and come back as
    // nullptr with the exception's text in `error`.
    try {
        for (const auto& entry : json.at("groups")) {
            groups.push_back({entry.at("path").get<std::string>(), entry.value("volumeParameter", ""),
                              entry.value("volumeDecibels", 0.0f)});
        }
        return Create(json.value("name", "Mixer"), std::move(groups), error);
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}

std::vector<std::shared_ptr<const AudioMixerGroup>> AudioMixer::FindMatchingGroups(
    std::string_view subPath) const {
    std::vector<std::shared_ptr<const AudioMixerGroup>> matches;
    if (subPath.empty()) return matches;
    for (const auto& group : groups_) {
        const std::string_view path = group->path_;
        const bool equal = path == subPath;
        // The slash check keeps "Master" from matching "Master2", and the size check before it
        // keeps the index in range. The suffix test works the same way: "Music" matches
        // "Master/Music" but not "Master/MenuMusic".
        const bool below =
            path.size() > subPath.size() && path.starts_with(subPath) && path[subPath.size()] == '/';
        const bool suffix = path.size() > subPath.size() && path.ends_with(subPath) &&
                            path[path.size() - subPath.size() - 1] == '/';
        if (equal || below || suffix) {
            // Aliasing pointer: the group shares ownership of its mixer.
            matches.emplace_back(shared_from_this(), group.get());
        }
    }
    return matches;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (const auto& parameter : parameters_) {
        if (parameter.name == name) return &parameter;
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    auto* found = const_cast<Parameter*>(FindParameter(parameter));
    if (!found) return false;
    // Stored before the listeners run, so that they read the new value. No range is enforced: 20
    // dB gives a gain of 10.
    found->decibels = decibels;
    // Copy: a listener may add or remove listeners.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) listener();
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    const auto* found = FindParameter(parameter);
    if (!found) return false;
    decibels = found->decibels;
    return true;
}

// Ids count up and are not reused, so removing an old id cannot hit a newer listener.
int AudioMixer::AddChangeListener(std::function<void()> listener) const {
    listeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void AudioMixer::RemoveChangeListener(int id) const {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace tt
