/*
 * Tests the editing of a distribution definition at three levels: the load, check and write rules
 * without a window, the dialog driven by simulated keys and clicks, and Engine::EditDistributions
 * with its modal dialog. The shared fixture binds a cDistributions to the root of an XML document,
 * so what is written through the object can be read back from the document. Each test of the
 * dialog alone binds a definition, hands it to the window and only then shows the window. Message
 * boxes do not open but land in the recording services of the home.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "definitions/Engine.h"
#include "definitions/cDistributions.h"
#include "dialog_home.h"
#include "distributions_editing.h"
#include "find_control.h"
#include "frmDistributions.h"
#include "testkit.h"

namespace {

using VireoWidgets::DistributionField;
using VireoWidgets::DistributionValues;
using VireoWidgets::frmDistributions;

// A definition of method `type` with the parameters fixed 1, normal 2 and 3, uniform `min` and
// `max`, exponential 4.
std::string Definition(int type, const char* min = "5", const char* max = "10") {
  // The type picks the method: 0 fixed, 1 normal, 2 uniform, 3 exponential. With the default
  // bounds all six parameters differ, so a value that lands in the wrong field is noticed.
  return "<Distributions><Type>" + std::to_string(type) +
         "</Type><Fixed><MeanValue>1</MeanValue></Fixed><Normal><MeanValue>2</MeanValue>"
         "<StandardDeviationValue>3</StandardDeviationValue></Normal><Uniform><MinValue>" +
         min + "</MinValue><MaxValue>" + max +
         "</MaxValue></Uniform><Exponential><MeanValue>4</MeanValue></Exponential></Distributions>";
}

// A distribution definition under test in the dialogs' home.
class DistributionsHome : public widgets_test::DialogHome {
 protected:
  // Binds the definition's copy under test to the text given.
  void Bind(const std::string& text) {
    // A failed ASSERT leaves only Bind, not the test that called it, so the test goes on with the
    // failure recorded.
    ASSERT_TRUE(doc.loadXML(text)) << doc.parseError().reason;
    distributions.SetDistributionsXML(doc.documentElement());
  }
  std::string Stored(const char* path) const { return doc.documentElement().selectSingleNode(path).text(); }

  xml::Document doc;
  cDistributions distributions;
};

// The control of the dialog by its name.
template <class Control = QDoubleSpinBox>
Control& Find(QWidget& window, const char* name) {
  return testkit::FindControl<Control>(window, name);
}

// Replaces what a field shows by `text`, as typed.
void Retype(QDoubleSpinBox& field, const char* text) {
  // With everything selected, the first key replaces the old text. The keys go through the field's
  // own check of its input, which setValue would pass by.
  field.selectAll();
  QTest::keyClicks(&field, text);
}

const char* const kFields[] = {"pvMeanFixed",       "pvMeanNormalValue", "pvDesviationNormalValue",
                               "pvMinValueUniform", "pvMaxValueUniform", "pvMeanValueExponential"};

// ---- The rules without a window

class DistributionRules : public DistributionsHome {};

TEST_F(DistributionRules, LoadFillsOnlyTheStoredMethodAndWriteLeavesTheOthers) {
  struct Case {
    int type;
    DistributionValues shown;
  };
  const double s = DistributionValues::kStart;
  // The fields stand in the order fixed mean, normal mean, normal deviation, uniform minimum,
  // uniform maximum, exponential mean. Type 2 therefore fills only the fourth and fifth, with 5
  // and 10. Type 7 is no known method: its number is kept and every field stays at the start
  // value.
  for (const Case& c :
       {Case{0, {0, {1, s, s, s, s, s}}}, Case{1, {1, {s, 2, 3, s, s, s}}}, Case{2, {2, {s, s, s, 5, 10, s}}},
        Case{3, {3, {s, s, s, s, s, 4}}}, Case{7, {7, {s, s, s, s, s, s}}}}) {
    SCOPED_TRACE(c.type);
    Bind(Definition(c.type));
    const DistributionValues loaded = VireoWidgets::LoadDistribution(distributions);
    EXPECT_EQ(loaded.method, c.shown.method);
    EXPECT_EQ(loaded.fields, c.shown.fields);
  }
  Bind(Definition(1));
  DistributionValues edited;
  edited.method = 3;
  edited[DistributionField::ExponentialMean] = 8.5;
  // This field belongs to a method that is not chosen, so the 9 must not reach the document:
  // Normal/MeanValue is still 2 after the write, while 8.5 is stored.
  edited[DistributionField::NormalMean] = 9;
  VireoWidgets::WriteDistribution(distributions, edited);
  EXPECT_EQ(Stored("Type"), "3");
  EXPECT_EQ(distributions.GetExponentialMeanValue(), 8.5);
  EXPECT_EQ(Stored("Normal/MeanValue"), "2");
  EXPECT_EQ(Stored("Fixed/MeanValue"), "1");
}

TEST_F(DistributionRules, OnlyAUniformLowerBoundAboveTheUpperIsRefused) {
  struct Case {
    int method;
    double min;
    double max;
    bool refused;
  };
  // The bounds count for method 2 alone, so 10 above 5 passes with methods 1 and 3. Equal bounds
  // pass too.
  for (const Case& c : {Case{2, 10, 5, true}, Case{2, 5, 5, false}, Case{2, 5, 10, false},
                        Case{1, 10, 5, false}, Case{3, 10, 5, false}}) {
    SCOPED_TRACE(testing::Message() << c.method << " " << c.min << " " << c.max);
    DistributionValues values;
    values.method = c.method;
    values[DistributionField::UniformMin] = c.min;
    values[DistributionField::UniformMax] = c.max;
    const auto refusal = VireoWidgets::CheckDistribution(values);
    // This one must be an ASSERT_EQ or the like only for clarity of the report; the fields of the
    // refusal are read below just when there is one.
    ASSERT_EQ(refusal.has_value(), c.refused);
    if (refusal) {
      // The refusal names the lower bound as the field to correct and carries the key of a
      // message, not its text; the dialog test below sees the text.
      EXPECT_EQ(refusal->field, DistributionField::UniformMin);
      EXPECT_STREQ(refusal->messageKey, "MsgMinMax");
    }
  }
}

// ---- The dialog

class DistributionsDialog : public DistributionsHome {};

TEST_F(DistributionsDialog, OpensOnTheStoredMethodWithItsValuesAndTheOthersAtTheStart) {
  Bind(Definition(2));
  frmDistributions window;
  window.oDistributions = &distributions;
  window.show();
  EXPECT_EQ(window.windowTitle(), " Distributions");
  EXPECT_EQ(window.size(), QSize(285, 171));
  auto& methods = Find<QComboBox>(window, "cmbMethods");
  ASSERT_EQ(methods.count(), 4);
  EXPECT_EQ(methods.itemText(0), "Fixed value");
  EXPECT_EQ(methods.itemText(3), "Exponential");
  EXPECT_EQ(methods.currentIndex(), 2);
  EXPECT_EQ(Find<QTabWidget>(window, "ssTabMethods").currentIndex(), 2);
  EXPECT_EQ(Find<QTabWidget>(window, "ssTabMethods").tabText(2), "Uniform Distribution");
  EXPECT_EQ(Find(window, "pvMinValueUniform").text(), "5");
  EXPECT_EQ(Find(window, "pvMaxValueUniform").text(), "10");
  // The definition does hold values for these fields (1, 2, 3 and 4), but only those of the stored
  // method are loaded. The others show the start value, which is also the least a field takes.
  for (const char* name :
       {"pvMeanFixed", "pvMeanNormalValue", "pvDesviationNormalValue", "pvMeanValueExponential"}) {
    EXPECT_EQ(Find(window, name).text(), "0.01") << name;
    EXPECT_EQ(Find(window, name).minimum(), 0.01) << name;
    EXPECT_EQ(Find(window, name).maximum(), 1e9) << name;
  }
  // The caption is read as a Qt property, so the test need not know the class of the label.
  EXPECT_EQ(Find<QWidget>(window, "lblMinValueUniform").property("text").toString(), "Min Value");
  // The answer stands at cancelled from the opening on; the tests below see it turn false once the
  // dialog is accepted.
  EXPECT_TRUE(window.Cancelado());
}

TEST_F(DistributionsDialog, ALowerBoundAboveTheUpperIsRefusedAndAnEqualOnePasses) {
  Bind(Definition(2));
  frmDistributions window;
  window.oDistributions = &distributions;
  window.show();
  auto& min = Find(window, "pvMinValueUniform");
  auto& max = Find(window, "pvMaxValueUniform");
  Retype(min, "10");
  Retype(max, "5");
  // The focus is put on the upper bound first, so that finding it on the lower one afterwards
  // shows that the refusal moved it.
  max.setFocus();
  QTest::mouseClick(&Find<QPushButton>(window, "cmdOk"), Qt::LeftButton);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The min value must not be greater than the max value.");
  EXPECT_EQ(ui.messages[0].caption, " Distributions");
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information);
  EXPECT_EQ(ui.messages[0].buttons, ui::Buttons::Ok);
  EXPECT_EQ(window.focusWidget(), &min);
  EXPECT_TRUE(window.isVisible());
  // The fields show 10 and 5 by now, but a refused Ok has written neither.
  EXPECT_EQ(Stored("Uniform/MinValue"), "5");
  EXPECT_EQ(Stored("Uniform/MaxValue"), "10");

  Retype(max, "10");
  QTest::mouseClick(&Find<QPushButton>(window, "cmdOk"), Qt::LeftButton);
  // The count is still the one from the first try, so the equal bounds 10 and 10 raised no second
  // message.
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.Cancelado());
  EXPECT_EQ(distributions.GetUniformMinValue(), 10);
  EXPECT_EQ(distributions.GetUniformMaxValue(), 10);
}

TEST_F(DistributionsDialog, SwitchingMethodWritesTheNewCodeAndItsFieldsOnly) {
  struct Case {
    int method;
    const char* type;
    const char* path;
  };
  // The fields of the new method were not loaded and keep their starting value.
  for (const Case& c : {Case{3, "3", "Exponential/MeanValue"}, Case{2, "2", "Uniform/MaxValue"},
                        Case{0, "0", "Fixed/MeanValue"}}) {
    SCOPED_TRACE(c.type);
    // Each case starts again from a normal definition in a new window, so nothing written by the
    // case before can make this one pass.
    Bind(Definition(1));
    frmDistributions window;
    window.oDistributions = &distributions;
    window.show();
    Find<QComboBox>(window, "cmbMethods").setCurrentIndex(c.method);
    EXPECT_EQ(Find<QTabWidget>(window, "ssTabMethods").currentIndex(), c.method);
    QTest::mouseClick(&Find<QPushButton>(window, "cmdOk"), Qt::LeftButton);
    EXPECT_FALSE(window.Cancelado());
    EXPECT_EQ(Stored("Type"), c.type);
    // The stored text is compared as a number, so the way 0.01 is spelled in the document does not
    // matter.
    EXPECT_EQ(std::stod(Stored(c.path)), 0.01);
    // The method left behind keeps its parameters in the document, though it is no longer the one
    // in use.
    EXPECT_EQ(Stored("Normal/MeanValue"), "2");
    EXPECT_EQ(Stored("Normal/StandardDeviationValue"), "3");
  }
}

TEST_F(DistributionsDialog, ATabChosenMovesTheMethodList) {
  Bind(Definition(0));
  frmDistributions window;
  window.oDistributions = &distributions;
  window.show();
  // The test above moves the list and looks at the tab; here the tab moves and the list must
  // follow, and the type stored on Ok must follow as well.
  Find<QTabWidget>(window, "ssTabMethods").setCurrentIndex(3);
  EXPECT_EQ(Find<QComboBox>(window, "cmbMethods").currentIndex(), 3);
  Retype(Find(window, "pvMeanValueExponential"), "2.5");
  QTest::mouseClick(&Find<QPushButton>(window, "cmdOk"), Qt::LeftButton);
  EXPECT_EQ(Stored("Type"), "3");
  EXPECT_EQ(distributions.GetExponentialMeanValue(), 2.5);
  EXPECT_EQ(Stored("Fixed/MeanValue"), "1");
}

// Either "." or "," typed is the decimal point, in either language; a second separator is refused
// as it is typed, so no separator is read as a group one and no value comes out ten or a thousand
// times larger than it reads.
TEST_F(DistributionsDialog, AValueTypedInEitherNotationIsReadWithOneDecimalPoint) {
  struct Case {
    QLocale::Language language;
    const char* typed;
    const char* shown;   // what the field shows once Enter has read it
    const char* stored;  // what the definition holds
  };
  // In "1.000,5" the point is taken as the decimal one and the comma is dropped, so the digits run
  // on to 1.0005. In the same way "12,34,5" becomes 12.345. The field shows the separator of its
  // language, but the definition holds a point in both.
  const std::vector<Case> cases = {
      {QLocale::Spanish, "2.5", "2,5", "2.5"},           {QLocale::Spanish, "2,5", "2,5", "2.5"},
      {QLocale::Spanish, "1.000,5", "1,0005", "1.0005"}, {QLocale::Spanish, "1,000.5", "1,0005", "1.0005"},
      {QLocale::Spanish, "1.5.5", "1,55", "1.55"},       {QLocale::English, "2.5", "2.5", "2.5"},
      {QLocale::English, "1,5", "1.5", "1.5"},           {QLocale::English, "1,000.5", "1.0005", "1.0005"},
      {QLocale::English, "1.000,5", "1.0005", "1.0005"}, {QLocale::English, "12,34,5", "12.345", "12.345"},
  };
  // A QLocale built without arguments takes the default in force, so `before` holds the one from
  // ahead of the loop. The destructor puts it back however the test is left, and later tests do
  // not inherit Spanish.
  struct DefaultLocale {
    QLocale before;
    ~DefaultLocale() { QLocale::setDefault(before); }
  } restored;
  for (const Case& c : cases) {
    SCOPED_TRACE(QLocale::languageToString(c.language).toStdString() + " " + c.typed);
    // The default must be set before the window is made, because a top-level widget takes its
    // locale from the default when it is built.
    QLocale::setDefault(QLocale(c.language));
    Bind(Definition(3));
    frmDistributions window;
    window.oDistributions = &distributions;
    window.show();
    auto& field = Find(window, "pvMeanValueExponential");
    Retype(field, c.typed);
    // Enter reads the field and accepts the dialog.
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.text().toStdString(), c.shown);
    EXPECT_FALSE(window.Cancelado());
    EXPECT_EQ(Stored("Exponential/MeanValue"), c.stored);
  }
}

TEST_F(DistributionsDialog, CancelEscapeAndCloseWriteNothing) {
  const std::function<void(frmDistributions&)> ways[] = {
      [](frmDistributions& w) { QTest::mouseClick(&Find<QPushButton>(w, "cmdCancel"), Qt::LeftButton); },
      [](frmDistributions& w) { QTest::keyClick(&w, Qt::Key_Escape); },
      [](frmDistributions& w) { w.close(); },
  };
  for (const auto& leave : ways) {
    Bind(Definition(1));
    // The whole text is kept, so a change anywhere in the definition is noticed, not only one in
    // the edited fields.
    const std::string before = doc.documentElement().xml();
    frmDistributions window;
    window.oDistributions = &distributions;
    window.show();
    // Both the method and a field are changed before leaving; without an edit, a dialog that wrote
    // on cancel could go unnoticed.
    Find<QComboBox>(window, "cmbMethods").setCurrentIndex(2);
    Retype(Find(window, "pvMinValueUniform"), "7");
    leave(window);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.Cancelado());
    EXPECT_EQ(doc.documentElement().xml(), before);
  }
}

// ---- Engine::EditDistributions

class EditDistributions : public DistributionsHome {
 protected:
  // Runs `act` on the modal dialog as soon as it is shown.
  static void OnDialog(std::function<void(frmDistributions&)> act) {
    // The call under test blocks in the dialog's own event loop, so the action must be queued
    // before it. A timer of 0 fires once that loop runs. The action is captured by copy because
    // OnDialog has returned by then.
    QTimer::singleShot(0, [act] {
      auto* dialog = dynamic_cast<frmDistributions*>(QApplication::activeModalWidget());
      // The assertion leaves only this lambda. Without the dialog the action is skipped and the
      // failure recorded.
      ASSERT_NE(dialog, nullptr);
      act(*dialog);
    });
  }
};

TEST_F(EditDistributions, AcceptAnswersAnEditedCopyAndCancelLeavesTheCaller) {
  // The definition is given a parent here, so that the copy answered later can be told by having
  // none.
  ASSERT_TRUE(doc.loadXML("<Activity>" + Definition(1) + "</Activity>"));
  const xml::Node original = doc.documentElement().selectSingleNode("Distributions");
  const std::string before = doc.documentElement().xml();

  // The argument is both input and answer: a cancelled edit leaves it at the original node, an
  // accepted one puts the edited copy in its place.
  xml::Node data = original;
  OnDialog([](frmDistributions& d) {
    Find<QComboBox>(d, "cmbMethods").setCurrentIndex(3);
    Retype(Find(d, "pvMeanValueExponential"), "6");
    QTest::mouseClick(&Find<QPushButton>(d, "cmdCancel"), Qt::LeftButton);
  });
  EXPECT_FALSE(VireoWidgets::Engine().EditDistributions(data));
  EXPECT_TRUE(data == original);
  EXPECT_EQ(doc.documentElement().xml(), before);

  OnDialog([](frmDistributions& d) {
    // The second dialog opens on the caller's definition, whose normal mean is 2, after the first
    // was cancelled with edits in it.
    EXPECT_EQ(Find(d, "pvMeanNormalValue").text(), "2");
    Find<QComboBox>(d, "cmbMethods").setCurrentIndex(3);
    Retype(Find(d, "pvMeanValueExponential"), "6");
    QTest::mouseClick(&Find<QPushButton>(d, "cmdOk"), Qt::LeftButton);
  });
  EXPECT_TRUE(VireoWidgets::Engine().EditDistributions(data));
  EXPECT_FALSE(data == original);
  EXPECT_TRUE(data.parentNode().isNull());
  EXPECT_EQ(data.selectSingleNode("Type").text(), "3");
  EXPECT_EQ(data.selectSingleNode("Exponential/MeanValue").text(), "6");
  EXPECT_EQ(data.selectSingleNode("Normal/MeanValue").text(), "2");
  // Even the accepted edit leaves the caller's document as it was; the new values are in the copy
  // alone.
  EXPECT_EQ(doc.documentElement().xml(), before);
}

TEST_F(EditDistributions, ADefinitionThatCannotBeReadFailsBeforeAnyWindow) {
  struct Case {
    const char* text;
    const char* inner;
  };
  // The first text names the uniform method but has no bounds, so reading the minimum fails. The
  // second has a type that is no number, so the reading fails at the type.
  for (const Case& c :
       {Case{"<Distributions><Type>2</Type></Distributions>", " cDistributions.GetUniformMinValue() "},
        Case{"<Distributions><Type>x</Type></Distributions>", " cDistributions.GetType() "}}) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(doc.loadXML(c.text));
    xml::Node data = doc.documentElement();
    bool shown = false;
    // Should a window open after all, this notes it and closes it, so that the test fails instead
    // of waiting in the modal loop.
    QTimer::singleShot(0, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        shown = true;
        modal->close();
      }
    });
    const com::ComError e = testkit::Catch([&] { VireoWidgets::Engine().EditDistributions(data); });
    // When the call fails before any event loop runs, the timer is still waiting. It is run off
    // here, while the local `shown` it refers to still exists.
    QApplication::processEvents();
    EXPECT_FALSE(shown);
    // The source grows as the error passes outwards: the innermost method comes first and each
    // caller follows it.
    EXPECT_TRUE(testkit::EndsWith(
        e.source(), std::string(c.inner) + " frmDistributions.FillData()  Engine.EditDistributions() "))
        << e.source();
    // A failed call must leave the caller's variable at the node it came with.
    EXPECT_TRUE(data == doc.documentElement());
    EXPECT_EQ(data.xml(), xml::Node(doc.documentElement()).xml());
  }
}

}  // namespace
