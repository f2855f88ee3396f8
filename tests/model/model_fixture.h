#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config_folder.h"
#include "testkit.h"
#include "xml/xml.h"

// What the model tests share: a config folder whose settings point at the shipped templates,
// the process fixture, the fixture of broken elements and a runner for tables of failures.
namespace model_test {

// FLOWQUILL_HOME points at a fresh folder while the object lives. By default it holds the
// shipped settings (templates from data/templates); useTemplates points them elsewhere.
class TemplateHome {
 public:
  TemplateHome() : env_("FLOWQUILL_HOME", dir_.path()) { prefs::PrepareConfigFolder(); }

  void useTemplates(const std::string& folder) const {
    testkit::WriteAll(dir_.file("BPSettings.xml"),
                      "<Settings><Paths><Templates>" + folder + "</Templates></Paths></Settings>");
  }
  std::string file(const std::string& name) const { return dir_.file(name); }

 private:
  testkit::TempDir dir_;
  testkit::ScopedEnv env_;
};

// One failure path: the call, the number it raises and the end of the source it carries.
struct ErrorCase {
  const char* name;
  std::function<void()> call;
  int32_t number;
  const char* tail;
};

inline void ExpectErrors(const std::vector<ErrorCase>& cases) {
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_COM_ERROR(c.call(), c.number, c.tail);
  }
}

// A fixture document under tests/fixtures/model.
inline xml::Document LoadFixture(const std::string& name) {
  xml::Document doc;
  EXPECT_TRUE(doc.load(testkit::Fixture("model/" + name))) << doc.parseError().reason;
  return doc;
}

// The names of the child nodes of `node`, in order.
inline std::vector<std::string> ChildNames(const xml::Node& node) {
  std::vector<std::string> out;
  for (const xml::Node& c : node.childNodes()) out.push_back(c.nodeName());
  return out;
}

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(doc.load(testkit::Fixture("model/process.xml"))) << doc.parseError().reason;
    ASSERT_TRUE(broken.load(testkit::Fixture("model/broken.xml"))) << broken.parseError().reason;
  }

  xml::Node process() const { return doc.selectSingleNode("/BPDefinition/KorvanBPEngine/BusinessProcess"); }
  xml::Node languages() const { return doc.selectSingleNode("/BPDefinition/Languages"); }
  // The element of the broken fixture that carries the case name.
  xml::Node brokenCase(const std::string& name) const {
    xml::Node found = broken.selectSingleNode("//*[@case='" + name + "']");
    EXPECT_TRUE(found) << name;
    return found;
  }

  // Saves the document and loads it again: what a later session of the designer would see.
  void saveAndReload() {
    std::string path = home.file("saved.xml");
    doc.save(path);
    ASSERT_TRUE(doc.load(path)) << doc.parseError().reason;
  }

  TemplateHome home;
  xml::Document doc;
  xml::Document broken;
};

}  // namespace model_test
