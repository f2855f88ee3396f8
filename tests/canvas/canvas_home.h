#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "config_folder.h"
#include "testkit.h"
#include "xml/xml.h"

namespace canvas_test {

// A config folder of the shipped settings (templates folder: the shipped data) that
// FLOWQUILL_HOME points at while the object lives.
class CanvasHome {
 public:
  CanvasHome() : env_("FLOWQUILL_HOME", dir_.path()) { prefs::PrepareConfigFolder(); }
  const testkit::TempDir& dir() const { return dir_; }

 private:
  testkit::TempDir dir_;
  testkit::ScopedEnv env_;
};

// The shipped template folders the process documents point at.
inline std::string NetPatternPath() { return testkit::DataPath("templates/Net"); }
inline std::string EntitiesPatternPath() { return testkit::DataPath("templates/Entities/Petri"); }

// The root element of a fixture document under tests/fixtures/canvas.
inline xml::Node LoadFixture(const std::string& name) {
  xml::Document document;
  EXPECT_TRUE(document.load(testkit::Fixture("canvas/" + name))) << document.parseError().reason;
  return document.documentElement();
}

// The root element of a document parsed from `text`.
inline xml::Node Parse(const std::string& text) {
  xml::Document document;
  EXPECT_TRUE(document.loadXML(text)) << document.parseError().reason;
  return document.documentElement();
}

// The text of the element at `path` below `node`, "<missing>" when there is none.
inline std::string TextAt(const xml::Node& node, const std::string& path) {
  xml::Node found = node.selectSingleNode(path);
  return found ? found.text() : "<missing>";
}

}  // namespace canvas_test

namespace canvas_test {

// The process document's language list of the fixtures: English, then Spanish as the default.
inline xml::Node DocLanguages() { return LoadFixture("doc_languages.xml"); }

// A description block as the renaming operations hand it in: one entry per (id, default, text).
struct BlockEntry {
  const char* id;
  const char* isDefault;
  const char* text;
};
inline xml::Node TextBlock(std::initializer_list<BlockEntry> entries) {
  std::string text = "<Description><Languages>";
  for (const BlockEntry& e : entries)
    text += std::string("<Language><LanguageId><![CDATA[") + e.id + "]]></LanguageId><Default>" +
            e.isDefault + "</Default><Description><![CDATA[" + e.text + "]]></Description></Language>";
  return Parse(text + "</Languages></Description>");
}

// The entity of the id in a net, or null.
inline xml::Node EntityOf(const xml::Node& net, int id) {
  return net.selectSingleNode("Entities/Entity[EntityId=" + std::to_string(id) + "]");
}

}  // namespace canvas_test

namespace canvas_test {

// Expects `body` to fail loading a template: the parser's number, "DOM : " and its reason, and a
// source ending with `tail`.
inline void ExpectTemplateError(const std::function<void()>& body, const std::string& tail) {
  com::ComError e = testkit::Catch(body);
  EXPECT_NE(e.number(), 0);
  EXPECT_EQ(e.description().rfind("DOM : ", 0), 0u) << e.description();
  EXPECT_TRUE(testkit::EndsWith(e.source(), tail)) << e.source();
}

}  // namespace canvas_test

namespace canvas_test {

// The `Nets` element of the claims process (refined_process.xml): refined activities with
// their sub-nets and the mirrors of the links at them.
inline xml::Node RefinedProcessNets() { return LoadFixture("refined_process.xml").selectSingleNode("Nets"); }

// The net of the id among `nets`, or null.
inline xml::Node NetOf(const xml::Node& nets, int id) {
  return nets.selectSingleNode("Net[NetId=" + std::to_string(id) + "]");
}

// The shape of a document's nets: per net its id, then per entity its id, "#" and its `Index`,
// and ">" with the ids of its out-links ("1: 1#1>20,25 2#2 | 2: |").
inline std::string Digest(const xml::Node& nets) {
  std::string out;
  for (const xml::Node& net : nets.selectNodes("Net")) {
    out += TextAt(net, "NetId") + ":";
    for (const xml::Node& entity : net.selectNodes("Entities/Entity")) {
      out += " " + TextAt(entity, "EntityId") + "#" + TextAt(entity, "Properties/Index");
      std::string separator = ">";
      for (const xml::Node& link : entity.selectNodes("OutLinks/Link")) {
        out += separator + TextAt(link, "LinkId");
        separator = ",";
      }
    }
    out += " | ";
  }
  return out;
}

}  // namespace canvas_test
