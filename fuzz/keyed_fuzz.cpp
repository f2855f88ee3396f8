// Keyed selection: the input chooses a run of changes made through the XML layer to documents of
// nets, entities and links, and after each change keyed queries must answer as a plain walk over
// the nodes does, whatever the containers' indexes went through.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_support.h"
#include "keyed_index_exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  size_t at = 0;
  // Once the input is used up every further choice is the first one.
  keyed_exercise::Exercise exercise([&]() -> uint8_t { return at < size ? data[at++] : 0; },
                                    [](const std::string& what) {
                                      std::fprintf(stderr, "%s\n", what.c_str());
                                      fuzz::Require(false, "a keyed query answers other than a walk");
                                    });
  exercise.run(int(std::min<size_t>(size / 8 + 1, 60)));
  return 0;
}
