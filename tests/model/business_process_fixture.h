#pragma once

#include <gtest/gtest.h>

#include <string>

#include "cBusinessProcess.h"
#include "model_fixture.h"
#include "xml/xml.h"

// What the tests of the process root share: the complete process document, bound through the
// root at the place the designer binds it, with the shipped templates in reach.
namespace bp_test {

inline constexpr const char* kProcessPath = "/BPDefinition/KorvanBPEngine/BusinessProcess";

class BusinessProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc = model_test::LoadFixture("full_process.xml");
    bp.SetBPXml(process());
  }

  xml::Node process() const { return doc.selectSingleNode(kProcessPath); }
  // The element at `path` below the process element.
  xml::Node at(const std::string& path) const {
    xml::Node found = process().selectSingleNode(path);
    EXPECT_TRUE(found) << path;
    return found;
  }

  // Saves the document, loads the file again and binds the root to it, as the designer does
  // when it opens a saved process. Returns the saved text.
  std::string saveAndReload() {
    const std::string path = home.file("saved.xml");
    doc.save(path);
    EXPECT_TRUE(doc.load(path)) << doc.parseError().reason;
    bp.SetBPXml(process());
    return testkit::ReadAll(path);
  }

  model_test::TemplateHome home;
  xml::Document doc;
  cBusinessProcess bp;
};

}  // namespace bp_test
