#pragma once
// The audio mixer: a tree of groups ("Master", "Master/Music", ...) whose volumes are exposed
// parameters in decibels. What plays through a group is scaled by the gains of the group and all
// its ancestors. -80 dB (or lower) is silence.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

inline constexpr float SILENT_DECIBELS = -80.0f;

// 0 dB → 1, -6.02 dB → 0.5, -80 dB and below → exactly 0.
float DecibelsToGain(float decibels);

class AudioMixer;

class AudioMixerGroup {
public:
    const std::string& name() const { return name_; }  // last path segment, "Music"
    const std::string& path() const { return path_; }  // "Master/Music"
    const AudioMixerGroup* parent() const { return parent_; }
    const AudioMixer& mixer() const { return *mixer_; }
    // Product of the group chain's gains, root included.
    float EffectiveGain() const;

private:
    friend class AudioMixer;
    std::string name_;
    std::string path_;
    std::string volumeParameter_;
    const AudioMixerGroup* parent_ = nullptr;
    const AudioMixer* mixer_ = nullptr;
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    struct GroupDescription {
        std::string path;             // parents first: "Master" before "Master/Music"
        std::string volumeParameter;  // exposed parameter name; empty = fixed at 0 dB
        float volumeDecibels = 0.0f;  // design-time value of the parameter
    };

    // Fails (returns nullptr and fills `error`) on an empty list, a group whose parent path is not
    // listed before it, or a duplicate path or parameter name.
    static std::shared_ptr<AudioMixer> Create(std::string name, std::vector<GroupDescription> groups,
                                              std::string* error = nullptr);
    // {"name": "...", "groups": [{"path": "Master", "volumeParameter": "MasterVolume",
    //  "volumeDecibels": 0}, ...]}
    static std::shared_ptr<AudioMixer> FromJson(const nlohmann::json& json, std::string* error = nullptr);

    const std::string& name() const { return name_; }

    // Groups whose path is `subPath`, starts with `subPath` + "/" or ends with "/" + `subPath`, in
    // declaration order. The returned pointers keep the mixer alive.
    std::vector<std::shared_ptr<const AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

    // Exposed parameters. Both return false for an unknown name.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;

    // Called after every successful SetFloat. The returned id removes the listener.
    // Watching is not changing: listeners can be added through a const mixer.
    int AddChangeListener(std::function<void()> listener) const;
    void RemoveChangeListener(int id) const;

private:
    friend class AudioMixerGroup;
    struct Parameter {
        std::string name;
        float decibels;
    };
    AudioMixer() = default;
    const Parameter* FindParameter(std::string_view name) const;

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<Parameter> parameters_;
    mutable std::vector<std::pair<int, std::function<void()>>> listeners_;
    mutable int nextListenerId_ = 1;
};

}  // namespace tt
