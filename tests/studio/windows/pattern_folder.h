#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "testkit.h"
#include "xml/xml.h"

namespace studio_test {

// A folder of pattern files: the example document's root net, saved as a pattern of its own
// under the names pattern01, pattern02 ... (so that name order is number order).
class PatternFolder {
 public:
  const std::string& path() const { return folder_.path(); }
  // The full path of the nth pattern made.
  std::string file(int pNumber) const { return folder_.file(Name(pNumber)); }

  // Empties the folder and makes `pCount` patterns in it.
  void Make(int pCount) {
    for (const auto& entry : std::filesystem::directory_iterator(path())) std::filesystem::remove_all(entry);
    for (int i = 1; i <= pCount; ++i) Add(Name(i));
  }
  void Add(const std::string& pName) { Add(pName, Pattern()); }
  void Add(const std::string& pName, const std::string& pText) {
    testkit::WriteAll(folder_.file(pName), pText);
  }

  // The shapes of the pattern besides its title.
  static int Shapes() { return static_cast<int>(Net().selectNodes("Entities/Entity").size()) - 1; }
  static std::string Pattern() { return Net().xml(); }

 private:
  static std::string Name(int pNumber) {
    char name[32];
    std::snprintf(name, sizeof name, "pattern%02d.wft", pNumber);
    return name;
  }
  static xml::Node Net() {
    static const xml::Document example = [] {
      xml::Document document;
      EXPECT_TRUE(document.load(testkit::DataPath("examples/Claims.wfz"))) << document.parseError().reason;
      return document;
    }();
    xml::Node net = example.selectSingleNode("/BPDefinition/KorvanBPGraph/Nets/Net[NetId='1']");
    EXPECT_TRUE(net);
    return net;
  }

  testkit::TempDir folder_;
};

}  // namespace studio_test
