#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cBusinessProcess.h"
#include "config_folder.h"
#include "testkit.h"
#include "xml/xml.h"

namespace passes_test {

// A process document of tests/fixtures/studio/passes with its business process bound, and a
// config folder holding the shipped settings (the model's templates) while the test runs.
class PassesTest : public testing::Test {
 public:
  void Open(const std::string& name) {
    ASSERT_TRUE(doc.load(testkit::Fixture("studio/passes/" + name))) << doc.parseError().reason;
    process.SetBPXml(doc.selectSingleNode("/BPDefinition/KorvanBPEngine/BusinessProcess"));
  }

  xml::Node At(const std::string& xpath) const {
    xml::Node found = doc.selectSingleNode(xpath);
    EXPECT_TRUE(found) << xpath;
    return found;
  }
  std::string Text(const std::string& xpath) const {
    xml::Node found = At(xpath);
    return found ? found.text() : std::string();
  }
  void SetText(const std::string& xpath, const std::string& value) const {
    if (xml::Node found = At(xpath)) found.setText(value);
  }
  // The texts of every node the path selects, in document order.
  std::vector<std::string> Texts(const std::string& xpath) const {
    std::vector<std::string> out;
    for (const xml::Node& n : doc.selectNodes(xpath)) out.push_back(n.text());
    return out;
  }
  // An entity of a net, for tests that change the diagram first.
  std::string EntityPath(int net, int entity) const {
    return "/BPDefinition/KorvanBPGraph/Nets/Net[NetId='" + std::to_string(net) +
           "']/Entities/Entity[EntityId='" + std::to_string(entity) + "']";
  }

  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  bool prepared = (prefs::PrepareConfigFolder(), true);
  xml::Document doc;
  cBusinessProcess process;
};

}  // namespace passes_test
