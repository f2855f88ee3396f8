#pragma once

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "../widgets_home.h"
#include "cCustomize.h"
#include "dialogs/frmDocumentation.h"
#include "dialogs/rich_text_tools.h"
#include "find_control.h"
#include "qt/dialogs/frame_dialog.h"
#include "testkit.h"
#include "xml/xml.h"

namespace widgets_test {

// A home for the documentation dialog: the shipped settings with the English texts, no closing
// fade, an empty clipboard, and the cases of the documentation fixture.
class DocumentationHome : public ShippedSettings {
 protected:
  void SetUp() override {
    ShippedSettings::SetUp();
    UseLanguage("English");
    dialogs::FrameDialog::SetCloseSpeed(0);
    QApplication::clipboard()->clear();
    ASSERT_TRUE(cases.load(testkit::Fixture("widgets/documentation.xml"))) << cases.parseError().reason;
  }
  void TearDown() override { dialogs::FrameDialog::SetCloseSpeed(250); }

  // Makes `language` of the shipped languages the current interface language.
  static void UseLanguage(const std::string& language) {
    const cCustomize settings;
    settings.SetLanguagesPath(testkit::DataPath("languages"));
    settings.SetCurrentLanguage(language);
  }

  xml::Node documentation(const std::string& name) const {
    return cases.selectSingleNode("/Cases/Documentation[@case='" + name + "']");
  }
  xml::Node languages(const std::string& name) const {
    return cases.selectSingleNode("/Cases/Languages[@case='" + name + "']");
  }

  // The dialog shown on copies of a case's element and language list, as the editing
  // operation hands them over.
  VireoWidgets::frmDocumentation& open(const std::string& documentationCase = "empty",
                                       const std::string& languagesCase = "A-B") {
    dialog = std::make_unique<VireoWidgets::frmDocumentation>();
    dialog->oDocumentation = documentation(documentationCase).cloneNode(true);
    dialog->oLanguages = languages(languagesCase).cloneNode(true);
    dialog->show();
    return *dialog;
  }

  template <class Control>
  Control& find(const char* name) const {
    return testkit::FindControl<Control>(*dialog, name);
  }
  QTextEdit& text() const { return find<QTextEdit>("txtDocumentation"); }
  std::string plain() const { return text().toPlainText().toStdString(); }
  QComboBox& languagesBox() const { return find<QComboBox>("ID_Languages"); }
  QAction& tool(const char* id) const { return find<QAction>(id); }

  void select(int from, int to) const {
    QTextCursor cursor(text().document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    text().setTextCursor(cursor);
  }
  void caret(int at) const { select(at, at); }
  // The format of the character at `at`.
  QTextCharFormat formatAt(int at) const {
    QTextCursor cursor(text().document());
    cursor.setPosition(at + 1);
    return cursor.charFormat();
  }
  // The colour number of the character at `at`; -1 when it has none of its own.
  int32_t colourAt(int at) const {
    const QTextCharFormat f = formatAt(at);
    return f.hasProperty(QTextFormat::ForegroundBrush) ? VireoWidgets::ColourNumber(f.foreground().color())
                                                       : -1;
  }

  void type(const QString& typed) const { QTest::keyClicks(&text(), typed); }
  void choose(int language) const { languagesBox().setCurrentIndex(language); }

  xml::Document cases;
  std::unique_ptr<VireoWidgets::frmDocumentation> dialog;
};

}  // namespace widgets_test
