#pragma once

#include <sys/stat.h>

#include <random>
#include <string>

#include "testkit.h"

namespace plugintest {

// Writes a deployment key of 32 random bytes, readable by its owner only, into `pKeyFile`: what
// a generator seals with must open with the same key and no other.
inline void WriteRandomDeploymentKey(const std::string& pKeyFile) {
  std::random_device random;
  std::string key;
  for (int i = 0; i < 32; ++i) key += char(random());
  testkit::WriteAll(pKeyFile, key);
  ::chmod(pKeyFile.c_str(), 0600);
}

}  // namespace plugintest
