// The due-time page offscreen: what it opens with for a new dispatcher and in edit mode, what
// Finish checks and returns, the option rule, Cancel, and its texts.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <vector>

#include "deadline_support.h"
#include "frmTimeData.h"

namespace {

using deadlinetest::Find;
using VireoDeadline::frmTimeData;

// What the page showed when it opened.
struct Opened {
  // The order of these members matters: the edit mode cases fill an Opened by position, three
  // texts first and then the three flags.
  std::string attribute, unit, unitAttribute;
  bool fixed = false, unitListEnabled = false, unitAttributeListEnabled = false;
};

// Copies texts and flags out of the widgets, so the result can still be compared after the page
// has closed.
Opened Read(QWidget& page) {
  Opened seen;
  seen.attribute = Find<QComboBox>(page, "cmbAttributes").currentText().toStdString();
  seen.unit = Find<QComboBox>(page, "cmbUnitTime").currentText().toStdString();
  seen.unitAttribute = Find<QComboBox>(page, "cmbAttributeUnitTime").currentText().toStdString();
  seen.fixed = Find<QRadioButton>(page, "optUnitTime0").isChecked();
  seen.unitListEnabled = Find<QComboBox>(page, "cmbUnitTime").isEnabled();
  seen.unitAttributeListEnabled = Find<QComboBox>(page, "cmbAttributeUnitTime").isEnabled();
  return seen;
}

class TimeDataPage : public deadlinetest::DeadlineFixture {
 protected:
  void Attributes(const std::vector<std::string>& ids) {
    // The attribute list has to be in the parser before a page fills its lists, so the tests call
    // this before they construct the page, or after Unload when they use the same page again.
    state.oDataParser.SetDataExchangeXMLByString(deadlinetest::Exchange(0, ids));
  }
  // Shows `page` with `steps` run on it, then cancels it when the steps left it open.
  void Run(frmTimeData& page, const std::function<void(QWidget&)>& steps) {
    // The steps are registered before ShowModal because they run while the page is shown. The
    // closing click on Cancel is skipped when a step has already closed the page, as a successful
    // Finish does; a refused Finish leaves the page open and needs it.
    OnShown("frmTimeData", [steps](QWidget& shown) {
      steps(shown);
      if (shown.isVisible()) Find<QPushButton>(shown, "btnCancel").click();
    });
    page.ShowModal();
  }
  static void Finish(QWidget& page) { Find<QPushButton>(page, "btnFinish").click(); }
};

TEST_F(TimeDataPage, ANewDispatcherStartsFromTheFirstAttributeAndAFixedMinuteAndFinishesAtOnce) {
  Attributes({"A", "B"});
  frmTimeData page(state);
  // All three values differ from what a new dispatcher starts with, so the checks on "A" and the
  // fixed option show that operation 0 passes over them.
  page.AttributeValue = "B";
  page.UnitTimeIsFixed = false;
  page.UnitTimeAttribute = "B";
  Opened seen;
  Run(page, [&](QWidget& shown) {
    seen = Read(shown);
    Finish(shown);
  });
  EXPECT_EQ(seen.attribute, "A") << "operation 0 ignores the values set";
  EXPECT_EQ(seen.unitAttribute, "A");
  EXPECT_TRUE(seen.fixed);
  EXPECT_EQ(seen.unit, "Minute(s)");
  EXPECT_TRUE(seen.unitListEnabled);
  EXPECT_FALSE(seen.unitAttributeListEnabled);
  // The values are returned in the same members that were set above. With the fixed option chosen,
  // UnitTimeAttribute comes back empty, although its disabled list showed "A" and the member held
  // "B".
  EXPECT_EQ(page.AttributeValue, "A");
  EXPECT_TRUE(page.UnitTimeIsFixed);
  EXPECT_EQ(page.UnitTimeFixed, 0);
  EXPECT_EQ(page.UnitTimeAttribute, "");
  EXPECT_NE(page.EvalCode().find("objKorvanOvireo.AttributeGetValue(TrxId,\"A\")"), std::string::npos)
      << page.EvalCode();
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TimeDataPage, EditModePreselectsWithoutRegardToLetterCase) {
  struct Case {
    const char* name;
    std::string attribute;
    bool fixed;
    int32_t unit;
    std::string unitAttribute;
    Opened expected;
  };
  // With the list B, A, the value "a" selects "A" in spite of its case, and unit code 3 selects
  // the fourth unit, "Month(s)". A name that matches nothing, "Gone" or the empty text, falls back
  // to the first entry, "B". In the cases that take the unit from an attribute, the unit list
  // shows "Minute(s)" whatever the code, as with code 2.
  const Case cases[] = {
      {"fixed months, another case", "a", true, 3, "", {"A", "Month(s)", "B", true, true, false}},
      {"from an attribute", "b", false, 2, "a", {"B", "Minute(s)", "A", false, false, true}},
      {"a unit attribute that no longer exists",
       "A",
       false,
       0,
       "Gone",
       {"A", "Minute(s)", "B", false, false, true}},
      {"an attribute that no longer exists", "Gone", true, 1, "", {"B", "Hour(s)", "B", true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // "B" comes first here so that a preselected "A" can't be mistaken for the first entry, which
    // is also what a failed match shows.
    Attributes({"B", "A"});
    frmTimeData page(state);
    page.Operation = 1;
    page.AttributeValue = c.attribute;
    page.UnitTimeIsFixed = c.fixed;
    page.UnitTimeFixed = c.unit;
    page.UnitTimeAttribute = c.unitAttribute;
    Opened seen;
    // The steps only read, so Run cancels the page, and no script may come out of it.
    Run(page, [&](QWidget& shown) { seen = Read(shown); });
    EXPECT_EQ(seen.attribute, c.expected.attribute);
    EXPECT_EQ(seen.unit, c.expected.unit);
    EXPECT_EQ(seen.unitAttribute, c.expected.unitAttribute);
    EXPECT_EQ(seen.fixed, c.expected.fixed);
    EXPECT_EQ(seen.unitListEnabled, c.expected.unitListEnabled);
    EXPECT_EQ(seen.unitAttributeListEnabled, c.expected.unitAttributeListEnabled);
    EXPECT_EQ(page.EvalCode(), "") << "cancelled";
  }
}

TEST_F(TimeDataPage, FinishRefusesAnIncompleteChoiceAndStaysOpen) {
  struct Case {
    const char* name;
    std::vector<std::string> attributes;
    int16_t operation;
    bool fixed;
    int32_t unit;
    bool useAttribute;
    const char* box;
  };
  // The unit list has the codes 0 to 3, so 7 and -1 select nothing. Those cases need operation 1,
  // because operation 0 would ignore the code and start with minutes. Without attributes a single
  // box appears even when the unit is also to come from an attribute, so the first failed check
  // ends Finish.
  const Case cases[] = {
      {"no attributes, fixed", {}, 0, true, 0, false, "no attribute"},
      {"no attributes, use attribute", {}, 0, true, 0, true, "no attribute"},
      {"a unit code outside the list", {"A"}, 1, true, 7, false, "no unit"},
      {"a negative unit code", {"A"}, 1, true, -1, false, "no unit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case expects exactly one box, so boxes from the case before must not be counted.
    ui.messages.clear();
    Attributes(c.attributes);
    frmTimeData page(state);
    page.Operation = c.operation;
    page.UnitTimeIsFixed = c.fixed;
    page.UnitTimeFixed = c.unit;
    bool stayed = false;
    Run(page, [&](QWidget& shown) {
      if (c.useAttribute) Find<QRadioButton>(shown, "optUnitTime1").click();
      Finish(shown);
      // Visibility has to be read inside the steps, because Run cancels the page straight
      // afterwards and it's closed by the time Run returns.
      stayed = shown.isVisible();
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(Boxes(), std::vector<std::string>{c.box});
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, " Due Page") << "titled with the caption";
    EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information);
    EXPECT_EQ(page.EvalCode(), "");
  }
}

TEST_F(TimeDataPage, UseAttributeReturnsUnitZeroAndOnlyTheEnabledListCounts) {
  Attributes({"A", "B"});
  frmTimeData page(state);
  bool enabledAfterBack = false;
  Run(page, [&](QWidget& shown) {
    // Index 2, "Day(s)", stays selected in a list that ends up disabled. A Finish that read the
    // list regardless would return 2, not the 0 expected below.
    Find<QComboBox>(shown, "cmbUnitTime").setCurrentIndex(2);
    Find<QRadioButton>(shown, "optUnitTime1").click();
    Find<QComboBox>(shown, "cmbAttributeUnitTime").setCurrentIndex(1);
    // Going back to the fixed option and then forward again checks that each click swaps which
    // list is enabled without resetting what either list has selected.
    Find<QRadioButton>(shown, "optUnitTime0").click();
    enabledAfterBack = Find<QComboBox>(shown, "cmbUnitTime").isEnabled() &&
                       !Find<QComboBox>(shown, "cmbAttributeUnitTime").isEnabled();
    EXPECT_EQ(Find<QComboBox>(shown, "cmbUnitTime").currentText(), "Day(s)") << "selections kept";
    Find<QRadioButton>(shown, "optUnitTime1").click();
    Finish(shown);
  });
  EXPECT_TRUE(enabledAfterBack);
  EXPECT_EQ(page.AttributeValue, "A");
  EXPECT_FALSE(page.UnitTimeIsFixed);
  EXPECT_EQ(page.UnitTimeFixed, 0) << "whatever the disabled unit list shows";
  EXPECT_EQ(page.UnitTimeAttribute, "B");
  EXPECT_NE(page.EvalCode().find("AttributeGetValue(TrxId,\"B\")"), std::string::npos) << page.EvalCode();
}

TEST_F(TimeDataPage, CancelAfterAnEarlierFinishGivesNoScriptAndAnUnloadedPageRebuildsItsLists) {
  Attributes({"A"});
  frmTimeData page(state);
  Run(page, [](QWidget& shown) { Finish(shown); });
  // A script must exist here, otherwise the empty one after Cancel would prove nothing.
  ASSERT_FALSE(page.EvalCode().empty());
  Run(page, [](QWidget& shown) { Find<QPushButton>(shown, "btnCancel").click(); });
  EXPECT_EQ(page.EvalCode(), "");
  // The same page object is shown again after Unload. The parser has new attributes by then, so
  // listing "C" and "D" without the old "A" shows that the lists were built anew.
  page.Unload();
  Attributes({"C", "D"});
  std::vector<std::string> listed;
  Run(page, [&](QWidget& shown) {
    auto& list = Find<QComboBox>(shown, "cmbAttributes");
    for (int i = 0; i < list.count(); ++i) listed.push_back(list.itemText(i).toStdString());
    Finish(shown);
  });
  EXPECT_EQ(listed, (std::vector<std::string>{"C", "D"}));
  EXPECT_EQ(page.AttributeValue, "C");
}

TEST_F(TimeDataPage, TextsAndUnitsComeFromTheLanguageAndUnitsItLacksKeepTheirNames) {
  struct Case {
    const char* name;
    const char* language;
    const char* caption;
    const char* useAttribute;
    std::vector<std::string> units;
  };
  // Both the test's English and a language without a file expect these names, so a unit the
  // language has no text for keeps its built-in one.
  const std::vector<std::string> english = {"Minute(s)", "Hour(s)", "Day(s)", "Month(s)"};
  const Case cases[] = {{"English texts of the test", "English", " Due Page", "By Attribute", english},
                        {"no language file", "Klingon", " Due Date - Wizard", "Use Attribute", english},
                        {"shipped Spanish",
                         "Spanish",
                         " Fecha de Vencimiento - Asistente",
                         "Usar Atributo",
                         {"Minuto(s)", "Hora(s)", "Día(s)", "Mes(es)"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The language is set before the page is constructed, and the page is never shown in this
    // test, so its title, option text and units must already be there after construction.
    state.strLanguageId = c.language;
    frmTimeData page(state);
    EXPECT_EQ(page.windowTitle().toStdString(), c.caption);
    EXPECT_EQ(page.optUnitTime1->text().toStdString(), c.useAttribute);
    std::vector<std::string> units;
    for (int i = 0; i < page.cmbUnitTime->count(); ++i)
      units.push_back(page.cmbUnitTime->itemText(i).toStdString());
    EXPECT_EQ(units, c.units);
  }
}

}  // namespace
