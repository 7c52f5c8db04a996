// Opening a coloring picture through the level loader, as the game does: its time to the first drawn
// frame and its peak memory.
#pragma once

namespace coloring_bench {

// `rounds` openings, each beside a peer that decodes the two files with libpng and labels the line
// art with OpenCV; prints the medians and the median ratio. 0 on success.
int OpenTimings(int rounds);
// One opening in a fresh process; prints the peak resident memory above what the process held before.
int OpenMemory();

}  // namespace coloring_bench
