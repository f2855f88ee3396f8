// The due-date plug-in's engine with its editor and due-time page: a new dispatcher made from a
// finished page without the editor ever showing, an existing one edited with OK or Cancel, and
// the editor's wizard button, whose page starts from the editor's settings and replaces script
// and settings only when it is finished.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "cFormEngine.h"
#include "deadline_support.h"
#include "frmTimeData.h"
#include "plugin_engine_fixture.h"

namespace {

using deadlinetest::Find;

constexpr const char* kExtra = "FreeDefinition/RobotScript/ExtraData/";

// An existing dispatcher: the amount from "Amount", the unit from "Unit", the script "x = 1".
std::string Existing() {
  std::string text = deadlinetest::Exchange(1, {"Amount", "Unit", "Other"});
  text.replace(text.find("</DataExchange>"), 15,
               "<FreeDefinition><RobotScript><Script><EvalCode><![CDATA[x = 1]]></EvalCode>"
               "<Language><![CDATA[VBScript]]></Language></Script><ExtraData>"
               "<AttributeValue><![CDATA[Amount]]></AttributeValue><UnitTimeAttribute><![CDATA[Unit]]>"
               "</UnitTimeAttribute><UnitTimeValue>0</UnitTimeValue><UnitTimeIsFixed>0</UnitTimeIsFixed>"
               "</ExtraData></RobotScript></FreeDefinition></DataExchange>");
  return text;
}

// The four settings as stored: attribute, fixed switch, unit code, unit attribute.
using Settings = std::vector<std::string>;

class DeadlineRuns : public deadlinetest::DeadlineFixture {
 protected:
  // The engine's road up to ShowForm on `pData`, then ShowForm; the document it gives back.
  xml::Document Run(const std::string& pData) {
    VireoDeadline::cFormEngine engine;
    return plugintest::ShowFormRoad(engine, notifier, data.path(), pData);
  }
  static std::string Text(const xml::Document& pDocument, const std::string& pPath) {
    const xml::Node node = pDocument.selectSingleNode("/DataExchange/" + pPath);
    return node ? node.text() : "(missing)";
  }
  static Settings Stored(const xml::Document& pDocument) {
    Settings settings;
    for (const char* name : {"AttributeValue", "UnitTimeIsFixed", "UnitTimeValue", "UnitTimeAttribute"})
      settings.push_back(Text(pDocument, std::string(kExtra) + name));
    return settings;
  }
  static std::string Script(const xml::Document& pDocument) {
    return Text(pDocument, "FreeDefinition/RobotScript/Script/EvalCode");
  }
  // On the page: `attribute`, then the unit `unit` fixed, then Finish.
  static void FinishFixed(QWidget& page, int attribute, int unit) {
    Find<QComboBox>(page, "cmbAttributes").setCurrentIndex(attribute);
    Find<QRadioButton>(page, "optUnitTime0").click();
    Find<QComboBox>(page, "cmbUnitTime").setCurrentIndex(unit);
    Find<QPushButton>(page, "btnFinish").click();
  }

  std::shared_ptr<plugintest::RecordingNotifier> notifier = std::make_shared<plugintest::RecordingNotifier>();
};

TEST_F(DeadlineRuns, ANewDispatcherIsSavedFromAFinishedPageWithoutTheEditor) {
  const struct {
    const char* name;
    bool finish;
    const char* result;
    std::vector<int32_t> clicks;
    Settings stored;
  } cases[] = {{"finished", true, "1", {1}, {"B", "1", "2", ""}},
               {"cancelled", false, "0", {}, {"", "1", "0", ""}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    opened.clear();
    notifier->clicks.clear();
    int16_t operation = -1;
    OnShown("frmTimeData", [&](QWidget& page) {
      operation = dynamic_cast<VireoDeadline::frmTimeData&>(page).Operation;
      if (c.finish)
        FinishFixed(page, 1, 2);
      else
        Find<QPushButton>(page, "btnCancel").click();
    });
    const xml::Document done = Run(deadlinetest::Exchange(0, {"A", "B"}));
    EXPECT_EQ(operation, 0);
    EXPECT_EQ(opened, std::vector<std::string>{"frmTimeData"}) << "the editor is never shown";
    EXPECT_EQ(notifier->clicks, c.clicks);
    EXPECT_EQ(Text(done, "Definition/Result"), c.result);
    EXPECT_EQ(Stored(done), c.stored);
    if (c.finish)
      EXPECT_NE(Script(done).find("AttributeGetValue(TrxId,\"B\")"), std::string::npos) << Script(done);
    else
      EXPECT_EQ(Script(done), "") << "the template's";
  }
}

TEST_F(DeadlineRuns, AnExistingDispatcherOpensTheEditorAndStoresOnlyOnOk) {
  const struct {
    const char* button;
    const char* result;
    const char* script;
  } cases[] = {{"cmdOk", "1", "hand = 2"}, {"cmdCancel", "0", "x = 1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    opened.clear();
    OnShown("frmMain", [&](QWidget& editor) {
      Find<QTextEdit>(editor, "rtfScript").setPlainText("hand = 2");
      Find<QPushButton>(editor, c.button).click();
    });
    const xml::Document done = Run(Existing());
    EXPECT_EQ(opened, std::vector<std::string>{"frmMain"});
    EXPECT_EQ(Text(done, "Definition/Result"), c.result);
    EXPECT_EQ(Script(done), c.script);
    EXPECT_EQ(Stored(done), (Settings{"Amount", "0", "0", "Unit"})) << "read and written back unchanged";
  }
}

TEST_F(DeadlineRuns, TheWizardButtonHandsItsSettingsInAndTakesThemBackOnlyFromAFinishedPage) {
  const struct {
    const char* name;
    bool finish;
    const char* editorButton;
    const char* result;
    bool scriptReplaced;
    Settings stored;
  } cases[] = {
      {"page cancelled, editor OK", false, "cmdOk", "1", false, {"Amount", "0", "0", "Unit"}},
      {"page finished, editor OK", true, "cmdOk", "1", true, {"Other", "1", "3", ""}},
      {"page finished, editor Cancel", true, "cmdCancel", "0", false, {"Amount", "0", "0", "Unit"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    opened.clear();
    std::vector<std::string> handedIn;
    std::string shownAfter;
    const Steps page = [&](QWidget& shown) {
      const auto& timeData = dynamic_cast<VireoDeadline::frmTimeData&>(shown);
      handedIn = {std::to_string(timeData.Operation),
                  timeData.AttributeValue,
                  timeData.UnitTimeIsFixed ? "fixed" : "attribute",
                  std::to_string(timeData.UnitTimeFixed),
                  timeData.UnitTimeAttribute,
                  Find<QComboBox>(shown, "cmbAttributeUnitTime").currentText().toStdString()};
      if (c.finish)
        FinishFixed(shown, 2, 3);
      else
        Find<QPushButton>(shown, "btnCancel").click();
    };
    const Steps editor = [&](QWidget& shown) {
      Find<QTextEdit>(shown, "rtfScript").setPlainText("hand = 2");
      Find<QToolButton>(shown, "cmdWizard").click();
      shownAfter = Find<QTextEdit>(shown, "rtfScript").toPlainText().toStdString();
      Find<QPushButton>(shown, c.editorButton).click();
    };
    OnShown({{"frmMain", editor}, {"frmTimeData", page}});
    const xml::Document done = Run(Existing());
    EXPECT_EQ(opened, (std::vector<std::string>{"frmMain", "frmTimeData"}));
    EXPECT_EQ(handedIn, (std::vector<std::string>{"1", "Amount", "attribute", "0", "Unit", "Unit"}));
    EXPECT_EQ(shownAfter.find("hand = 2") == std::string::npos, c.finish) << shownAfter;
    EXPECT_EQ(Text(done, "Definition/Result"), c.result);
    EXPECT_EQ(Stored(done), c.stored);
    if (c.scriptReplaced)
      EXPECT_NE(Script(done).find("AttributeGetValue(TrxId,\"Other\")"), std::string::npos) << Script(done);
    else
      EXPECT_EQ(Script(done), c.editorButton == std::string("cmdOk") ? "hand = 2" : "x = 1");
  }
}

}  // namespace
