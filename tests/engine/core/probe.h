/*
 * The callbacks share one helper, which appends an entry to the journal and then runs the hook, if
 * the test has set one. Probes given the same journal show their order across objects.
 */
#pragma once
// A component that writes "<object>.<callback>" to a shared journal, for lifecycle ordering tests.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace tt::test {

using Journal = std::vector<std::string>;

class Probe : public Component {
public:
    explicit Probe(Journal& journal) : journal_(journal) {}

    std::function<void()> onAwake, onStart, onUpdate, onDestroy;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* what, const std::function<void()>& then = {}) {
        journal_.push_back(gameObject().name() + "." + what);
        // Comes after the entry, so a hook that throws or destroys this object still leaves its
        // trace. Touch no member after it.
        if (then) then();
    }
    // Not owned; it must outlive the probe, whose OnDestroy still writes to it.
    Journal& journal_;
};

}  // namespace tt::test
