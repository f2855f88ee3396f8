#pragma once

#include "fs/temp_folder.h"

// The new-shape and new-link road of bench_model: a process drawn through the document.
namespace bench::drawing {

// Times, for `small` and then `large` shapes (even numbers), both roads `repetitions` times,
// checks that they wrote the same document into `folder`, and prints the figures; the last line
// is the ratio of the document road to bare libxml2 at the large size.
void Run(int small, int large, int repetitions, const fs::TempFolder& folder);

}  // namespace bench::drawing
