#pragma once
// Steps of a frame that belong to no scene object. Engine::Tick runs them in this order after the
// Start callbacks and before the Update callbacks, so every Update sees their results whatever order
// its object was made in.
namespace tt {

enum class FramePhase {
    AssetLoads,  // finished asynchronous asset loads complete and run their callbacks
    UiInput,     // the UI turns this frame's touches into pointer events (press, click, drag)
    Count
};

}  // namespace tt
