#pragma once

namespace tt {

// How a looping tween repeats: from the start each time, back and forth, or continuing from where the
// previous cycle ended (each cycle adds end - start again).
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace tt
