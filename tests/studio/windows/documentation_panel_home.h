#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../studio_home.h"
#include "frmDocumentation.h"
#include "open_document.h"
#include "qt/rtf/rtf_text.h"
#include "xml/xml.h"

namespace studio_test {

// A language entry of a documentation block, its parts as CDATA.
inline std::string Entry(const std::string& id, const std::string& isDefault, const std::string& text = "") {
  return "<Language><LanguageId><![CDATA[" + id + "]]></LanguageId><Default>" + isDefault +
         "</Default><Description><![CDATA[" + text + "]]></Description></Language>";
}

// A document's language list: each id with its `Default`.
inline std::string DocumentLanguages(const std::vector<std::pair<std::string, std::string>>& languages) {
  std::string text = "<Languages>";
  for (const auto& [id, isDefault] : languages)
    text += "<Language><LanguageId>" + id + "</LanguageId><Default>" + isDefault + "</Default></Language>";
  return text + "</Languages>";
}

// The plain text of an RTF (or plain) text, as the panel's box reads it.
inline std::string PlainOf(const std::string& text) {
  QTextDocument document;
  rtf::SetDocumentRtf(document, text);
  return document.toPlainText().toStdString();
}

// The documentation panel alone over a case document the test writes: `<Case>` holds the
// element's block (`Documentation`), the document's `Languages` and, when given, an extended
// documentation. The twin events it raises are written to `events`. Its helpers are public, for
// the tables of cases that drive it.
class DocumentationPanelHome : public DocumentEditorHome<StudioHome> {
 protected:
  void SetUp() override {
    DocumentEditorHome<StudioHome>::SetUp();
    NewPanel();
  }
  void TearDown() override {
    panel.reset();
    DocumentEditorHome<StudioHome>::TearDown();
  }

 public:
  // A new panel, as each case of a table starts with.
  void NewPanel() {
    events.clear();
    copies.clear();
    panel = std::make_unique<frmDocumentation>();
    panel->ChangeDocToSubNetEvent.Subscribe([this](int32_t id, const xml::Node& copy) {
      events.push_back("SubNet " + std::to_string(id));
      copies.push_back(copy);
    });
    panel->ChangeDocToEntityEvent.Subscribe([this](int32_t id, const xml::Node& copy) {
      events.push_back("Entity " + std::to_string(id));
      copies.push_back(copy);
    });
  }

  void Load(const std::string& block, const std::string& languages, int32_t netId = -1, int32_t subNetId = -1,
            const std::string& extended = "") {
    ASSERT_TRUE(doc.loadXML("<Case>" + block + languages + extended + "</Case>"));
    documentation = doc.selectSingleNode("/Case/Documentation");
    this->languages = doc.selectSingleNode("/Case/Languages");
    xml::Node more = doc.selectSingleNode("/Case/ExtendedDocumentation");
    panel->LoadLanguages(documentation, this->languages, netId, subNetId, more);
  }

  QTextEdit& box() const { return *panel->findChild<QTextEdit*>("txtDocumentation"); }
  QComboBox& shown() const { return *panel->findChild<QComboBox*>("ID_Languages"); }
  QAction& tool(const char* id) const { return *panel->findChild<QAction*>(id); }
  // Types at the end of the text, as the user does.
  void type(const QString& text) const {
    box().moveCursor(QTextCursor::End);
    box().insertPlainText(text);
  }
  void select(int from, int to) const {
    QTextCursor cursor(box().document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    box().setTextCursor(cursor);
  }
  std::vector<std::string> part(const char* name) const {
    std::vector<std::string> values;
    for (const xml::Node& node : documentation.selectNodes(std::string("Languages/Language/") + name))
      values.push_back(node.text());
    return values;
  }
  std::string stored(const std::string& id) const {
    for (const xml::Node& entry : documentation.selectNodes("Languages/Language"))
      if (entry.selectSingleNode("LanguageId").text() == id)
        return entry.selectSingleNode("Description").text();
    return "(none)";
  }

  xml::Document doc;
  xml::Node documentation;
  xml::Node languages;
  std::unique_ptr<frmDocumentation> panel;
  std::vector<std::string> events;
  std::vector<xml::Node> copies;
};

}  // namespace studio_test
