#include <gtest/gtest.h>

#include <QString>
#include <QTextDocument>
#include <string>

#include "rtf_text.h"
#include "script/ScriptColorizer.h"

namespace {

// The script box holds the coloured script with the same characters, each line break as one
// position, so the caret put back at its old position stands where it stood.
TEST(ScriptBoxColouring, TheBoxShowsTheSameCharactersAtTheSamePositions) {
  const QString script = QStringLiteral(
      "Function EvalCondition\r\nIf RevuVeziz(\"A\") = \"x\" Then ' \u00f1\r\n\tEvalCondition=TRUE\r\n"
      "End If\r\nEnd Function");
  QTextDocument box;
  box.setPlainText(script);
  const QString before = box.toPlainText();
  const QChar atCaret = before.at(40);  // a caret at 40 stands before this character

  const std::string coloured = ScriptColorizer().Colorize(script.toStdString());
  rtf::SetDocumentRtf(box, coloured);
  EXPECT_EQ(box.toPlainText(), before);
  EXPECT_EQ(box.toPlainText().at(40), atCaret);
  // Colouring the box again gives the same text.
  EXPECT_EQ(ScriptColorizer().Colorize(box.toPlainText().toStdString()), coloured);
}

}  // namespace
