#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "fake_word_host.h"
#include "styler/StyleStore.h"
#include "testkit.h"

namespace styler_test {

// Definitions with a catalogue of three kinds, the language English with the style Standard
// (one document assigned) and the language Spanish without styles.
inline constexpr const char* kDefinitions = R"(<?xml version="1.0" encoding="UTF-8"?>
<WordFunctionDefinitions>
  <Languages>
    <Language><Id>English</Id><Styles><Style><Id>Standard</Id><Templates>
      <Template><Id>ProcessTemplate</Id><Info/><FileName>Process.docx</FileName></Template>
      <Template><Id>NetTemplate</Id><Info/><FileName/></Template>
      <Template><Id>StateTemplate</Id><Info/><FileName/></Template>
    </Templates></Style></Styles></Language>
    <Language><Id>Spanish</Id><Styles/></Language>
  </Languages>
  <Templates>
    <Template><Id>ProcessTemplate</Id><FileName>Process.docx</FileName></Template>
    <Template><Id>NetTemplate</Id><FileName>Net.docx</FileName></Template>
    <Template><Id>StateTemplate</Id><FileName>State.docx</FileName></Template>
  </Templates>
  <Modules><Module><Name>A</Name></Module></Modules>
</WordFunctionDefinitions>
)";

// A documentation folder made in a temporary folder, with a store opened on it. The fake
// host's lock-file rule tells the store which files are open.
class StyleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(paths.TemplatesPath + "/English/Standard");
    std::filesystem::create_directories(paths.TemplatesPath + "/Spanish");
    testkit::WriteAll(StandardFile("Process.docx"), "12345");
    testkit::WriteAll(paths.TemplatesPath + "/Net.docx", "the net model");
    WriteDefinitions(kDefinitions);
  }

  void WriteDefinitions(const std::string& pText) {
    testkit::WriteAll(paths.FunctionDefinitionsPath, pText);
    store =
        std::make_unique<styler::StyleStore>(paths, [this](const std::string& p) { return word.IsOpen(p); });
    store->LoadFunctionDefinitions();
  }

  std::string StandardFile(const std::string& pName) const {
    return paths.TemplatesPath + "/English/Standard/" + pName;
  }
  std::string SavedDefinitions() const { return testkit::ReadAll(paths.FunctionDefinitionsPath); }
  // The saved definitions as the XML layer writes them, whatever their layout on disk.
  std::string SavedMarkup() const { return Saved().xml(); }
  xml::Document Saved() const {
    xml::Document saved;
    EXPECT_TRUE(saved.load(paths.FunctionDefinitionsPath));
    return saved;
  }

  // Every path under the templates folder, with each file's content: what a refused change
  // must leave as it was.
  std::string DiskState() const {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(paths.TemplatesPath))
      entries[entry.path().string()] =
          entry.is_regular_file() ? testkit::ReadAll(entry.path().string()) : "/";
    std::string state;
    for (const auto& [path, content] : entries) state += path + "\n" + content + "\n";
    return state;
  }

  testkit::TempDir dir;
  styler::StylePaths paths = styler::StylePaths::From(dir.path());
  FakeWordHost word;
  std::unique_ptr<styler::StyleStore> store;
};

}  // namespace styler_test
