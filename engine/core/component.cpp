/*
 * Forwards a component's requests to its owning GameObject and, through that, to the engine's
 * lifecycle driver and routine runner. These methods need gameObject_, which is set on attachment
 * and still null in a component's constructor.
 */
#include "engine/core/component.h"

#include <spdlog/spdlog.h>

#include "engine/core/engine.h"
#include "engine/core/lifecycle_driver.h"
#include "engine/core/routine_runner.h"

namespace tt {

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    return gameObject_->name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The driver compares the new flag with enabledActive_ and makes any OnEnable or OnDisable
    // call before this returns.
    gameObject_->engine().lifecycle().SyncComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object's activity counts, so a disabled component on an active object can still
    // start routines.
    if (!gameObject_->activeInHierarchy() || destroyed_) {
        spdlog::warn("Routine not started: object \"{}\" is inactive", gameObject_->name());
        return {};
    }
    return gameObject_->engine().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    gameObject_->engine().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    gameObject_->engine().routines().StopAll(*this);
}

}  // namespace tt
