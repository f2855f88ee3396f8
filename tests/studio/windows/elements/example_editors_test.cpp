// The shipped example as a user first meets it: every state and sub-process editor opened by a
// double click and closed with OK, nothing changed, then the document saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../../studio_home.h"
#include "cDocument.h"
#include "document_diagram.h"
#include "open_document.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

// The elements where two element trees differ, each matched by its position among its parent's
// elements: the pair of elements whose name, text or number of child elements differs.
void Differences(const xml::Node& a, const xml::Node& b, std::vector<std::pair<xml::Node, xml::Node>>& out) {
  std::vector<xml::Node> ea, eb;
  for (const xml::Node& child : a.childNodes())
    if (child.nodeType() == xml::NodeType::Element) ea.push_back(child);
  for (const xml::Node& child : b.childNodes())
    if (child.nodeType() == xml::NodeType::Element) eb.push_back(child);
  if (ea.size() != eb.size() || a.nodeName() != b.nodeName() || (ea.empty() && a.text() != b.text())) {
    out.emplace_back(a, b);
    return;
  }
  for (size_t i = 0; i < ea.size(); ++i) Differences(ea[i], eb[i], out);
}

// The element names from the document element down to `node`.
std::string PathOf(const xml::Node& node) {
  std::string path;
  for (xml::Node at = node; at && at.nodeType() == xml::NodeType::Element; at = at.parentNode())
    path = "/" + at.nodeName() + path;
  return path;
}

class ExampleEditors : public studio_test::DocumentEditorHome<studio_test::StudioHome> {};

// "Received" and "Received again" are states, "Billing" and "Billing again" sub-processes; some
// of their conditions have no text at all. OK in each editor raises no error box, and the saved
// file is the example saved without them.
TEST_F(ExampleEditors, EveryStateAndSubProcessEditorClosesWithOkAndTheSavedFileKeepsTheExample) {
  const std::string shipped = testkit::ReadAll(testkit::DataPath("examples/Claims.wfz"));
  OpenDocument(shipped);
  ASSERT_TRUE(document->DocSave());
  const std::string plain = testkit::ReadAll(example);

  OpenDocument(shipped);
  const struct {
    const char* key;
    const char* editor;
  } shapes[] = {{"K|1", "frmEditState"},
                {"K|13", "frmEditState"},
                {"K|9", "frmEditSubProcess"},
                {"K|10", "frmEditSubProcess"}};
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.key);
    bool closed = false;
    studio_test::AnswerWindow(shape.editor, [&](QDialog& dialog) {
      dialog.findChild<QPushButton*>("cmdOk")->click();
      closed = !dialog.isVisible();
      if (dialog.isVisible()) dialog.reject();
    });
    studio_test::DoubleClickShape(*view, shape.key);
    EXPECT_TRUE(closed) << "OK closes the editor";
    EXPECT_TRUE(ui.messages.empty()) << (ui.messages.empty() ? "" : ui.messages[0].text);
    ui.messages.clear();
  }
  // "Settled" carries the condition of "Received" that has no text: it shows its own text still.
  ASSERT_NE(view->diagram().findLink("K|23"), nullptr);
  EXPECT_EQ(view->diagram().findLink("K|23")->Text(), "Settled");
  // The selection is kept with the diagram; the save without the editors had none.
  view->diagram().deselectAll();
  ASSERT_TRUE(document->DocSave());
  EXPECT_TRUE(ui.messages.empty());

  // OK without an edit writes nothing back: not the states, not the shapes of other kinds that
  // share an edited element's id (the activities of the sub-process, its inputs in sub-nets).
  xml::Document before, after;
  ASSERT_TRUE(before.loadXML(plain));
  ASSERT_TRUE(after.load(example));
  std::vector<std::pair<xml::Node, xml::Node>> differences;
  Differences(before.documentElement(), after.documentElement(), differences);
  for (const auto& [was, is] : differences)
    ADD_FAILURE() << PathOf(is) << ": " << was.xml() << " became " << is.xml();
  EXPECT_EQ(testkit::ReadAll(example), plain);
}

}  // namespace
