#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../../studio_home.h"
#include "General.h"
#include "cApplication.h"
#include "cBusinessProcess.h"
#include "cCondition.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "cState.h"
#include "cStateSimulation.h"
#include "cStates.h"
#include "cSubProcess.h"
#include "cSubProcesses.h"
#include "document_diagram.h"
#include "find_control.h"
#include "open_document.h"
#include "qt/diagram/colour_map.h"
#include "qt/diagram/flow_diagram_view.h"
#include "qt/dialogs/frame_dialog.h"
#include "qt_app.h"
#include "qt_program_shell.h"
#include "testkit.h"

namespace {

namespace General = VireoStudio::General;

// The example's shapes: the state "Received" (state 1, whose condition 2 labels the link K|23)
// and the sub-process "Billing" (sub-process 5 over state 6).
constexpr const char* kStateShape = "K|1";
constexpr const char* kSubProcessShape = "K|9";

// The example with the state's own link K|25 (to the note) carrying its condition 2 as well, and
// a second sub-process.
std::string Example() {
  std::string text = testkit::ReadAll(testkit::DataPath("examples/Claims.wfz"));
  const std::string link =
      "<LinkId>25</LinkId>\n              <Type>Common_Link</Type>\n"
      "              <EntityDstId>8</EntityDstId>\n              ";
  const std::string from = link + "<SttId>0</SttId>\n              <ConditionId>0</ConditionId>";
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos)
    text.replace(at, from.size(), link + "<SttId>1</SttId>\n              <ConditionId>2</ConditionId>");
  // A second sub-process after the example's own, to show where a rewritten one goes.
  text.insert(
      text.find("</SubProcesses>"),
      "<SubProcess><SubProId>7</SubProId><SubProcessStateId>8</SubProcessStateId><Activities/><States/>"
      "<ExtendedPropertiesGroups/><Description><Languages/></Description></SubProcess>\n");
  return text;
}

template <class Control>
Control& Find(const QWidget& dialog, const char* name) {
  return testkit::FindControl<Control>(dialog, name);
}

// The example opened in the program; the user double-clicks a state or a sub-process on its
// real diagram and works the editor that opens.
class StateEditorWindow : public studio_test::DocumentEditorHome<studio_test::StudioHome> {
 protected:
  void SetUp() override {
    DocumentEditorHome::SetUp();
    OpenDocument(Example());
  }

  // Double-clicks the shape and hands the editor named `name` to `act`; an editor that `act`
  // leaves open is cancelled.
  void Edit(const char* key, const char* name, const std::function<void(QDialog&)>& act) {
    bool shown = false;
    studio_test::AnswerWindow(name, [&](QDialog& dialog) {
      shown = true;
      act(dialog);
      if (dialog.isVisible()) dialog.reject();
    });
    studio_test::DoubleClickShape(*view, key);
    EXPECT_TRUE(shown) << key;
  }

  // Opens the condition of `row` through its cell button and gives it `text` in the language
  // the condition editor shows; OK or Cancel there.
  static void EditConditionText(QDialog& editor, int row, const QString& text, bool ok) {
    studio_test::AnswerWindow("frmEditCondition", [&](QDialog& condition) {
      Find<QTextEdit>(condition, "rtfDescription").setPlainText(text);
      Find<QPushButton>(condition, ok ? "cmdOk" : "cmdCancel").click();
      EXPECT_FALSE(condition.isVisible()) << "the condition editor closes";
      if (condition.isVisible()) condition.reject();
    });
    auto& grid = Find<QTableWidget>(editor, "dtConditions");
    grid.cellWidget(row, 1)->findChild<QToolButton*>("cmdCondition")->click();
  }

  static void SetSimulation(QDialog& editor, const char* load, const char* quantity, const char* cost,
                            int unit) {
    Find<QLineEdit>(editor, "pvLoad").setText(load);
    Find<QLineEdit>(editor, "pvQuantity").setText(quantity);
    Find<QLineEdit>(editor, "pvCost").setText(cost);
    Find<QComboBox>(editor, "cmbUnitTime").setCurrentIndex(unit);
  }

  static std::vector<std::string> Column(QDialog& editor, int column) {
    auto& grid = Find<QTableWidget>(editor, "dtConditions");
    std::vector<std::string> texts;
    for (int row = 0; row < grid.rowCount(); ++row)
      texts.push_back(grid.item(row, column)->text().toStdString());
    return texts;
  }

  std::shared_ptr<cState> State(int32_t id) {
    return document->GetBusinessProcess()->GetStates()->GetState(std::to_string(id));
  }
  std::vector<int32_t> StateOrder() {
    std::vector<int32_t> ids;
    for (const auto& state : document->GetBusinessProcess()->GetStates()->GetStatesAsCollection())
      ids.push_back(state->GetStateId());
    return ids;
  }
  std::string LinkText(const std::string& key) {
    for (const diagram::FlowLink& link : view->diagram().links())
      if (link.Key() == key) return link.Text();
    ADD_FAILURE() << "no link " << key;
    return {};
  }
};

TEST_F(StateEditorWindow, ShowsTheStateAndItsConditionsInTheLanguageChosen) {
  Edit(kStateShape, "frmEditState", [&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle().toStdString(), " State Properties");
    EXPECT_EQ(Find<QLineEdit>(dialog, "txtId").text().toStdString(), "1");
    auto& languages = Find<QComboBox>(dialog, "cmbConditionLanguages");
    EXPECT_EQ(languages.currentText().toStdString(), "English");
    EXPECT_EQ(Column(dialog, 0), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Column(dialog, 1), (std::vector<std::string>{"Cond. 1", ""}));
    languages.setCurrentIndex(1);
    EXPECT_EQ(Column(dialog, 0), (std::vector<std::string>{"1", "2"})) << "ids and order stay";
    EXPECT_EQ(Column(dialog, 1), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(Find<QLineEdit>(dialog, "pvLoad").text().toStdString(), "1.5");
    EXPECT_EQ(Find<QLineEdit>(dialog, "pvQuantity").text().toStdString(), "2");
    EXPECT_EQ(Find<QLineEdit>(dialog, "pvCost").text().toStdString(), "40.25");
    auto& units = Find<QComboBox>(dialog, "cmbUnitTime");
    EXPECT_EQ(units.count(), 7);
    EXPECT_EQ(units.currentIndex(), 1);
    EXPECT_EQ(units.currentText().toStdString(), "Minutes");
  });
}

// The simulation figures and the unit's list position reach the state; the condition edited
// through the condition editor changes its own row, and the diagram's link shows its new text.
TEST_F(StateEditorWindow, OkWritesTheSimulationAndTheEditedConditionAndTheLinksFollow) {
  struct Case {
    const char* load;
    const char* quantity;
    const char* cost;
    int unit;
  };
  for (const Case c : {Case{"12.5", "3", "7.25", 6}, Case{"0", "0", "0", 0}}) {
    Edit(kStateShape, "frmEditState", [&](QDialog& dialog) {
      EditConditionText(dialog, 1, "Paid", true);
      EXPECT_EQ(Column(dialog, 1), (std::vector<std::string>{"Cond. 1", "Paid"}));
      SetSimulation(dialog, c.load, c.quantity, c.cost, c.unit);
      Find<QPushButton>(dialog, "cmdOk").click();
      EXPECT_FALSE(dialog.isVisible());
    });
    const std::shared_ptr<cState> state = State(1);
    cStateSimulation& simulation = *state->oSimulation;
    EXPECT_EQ(simulation.GetCapacityLoad(), std::stod(c.load));
    EXPECT_EQ(simulation.GetCapacityQuantity(), std::stod(c.quantity));
    EXPECT_EQ(simulation.GetCostValue(), std::stod(c.cost));
    EXPECT_EQ(simulation.GetCostUnitTime(), c.unit);
    EXPECT_EQ(state->GetConditionsAsCollection().size(), 2u);
    EXPECT_EQ(state->GetConditionsAsCollection()[0]->GetDescriptionInLanguage("English"), "Cond. 1");
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
    EXPECT_EQ(LinkText("K|25"), "Paid") << "the state's own link is redrawn";
    EXPECT_NE(document->GetDocumentAsXML().find("<![CDATA[Paid]]>"), std::string::npos);
    EXPECT_EQ(StateOrder().back(), 1) << "the rewritten state goes last";
  }
}

// Every number box is read before anything is written: a box without a number is named in
// words by its caption, the focus goes to it, the dialog stays open and the process stays as it
// was, for the state and for the sub-process, in either language.
TEST_F(StateEditorWindow, ABoxWithoutANumberIsNamedAndNothingIsWritten) {
  struct Case {
    const char* language;
    const char* shape;
    const char* editor;
    const char* box;
    const char* told;
  };
  for (const Case c :
       {Case{"English", kStateShape, "frmEditState", "pvLoad", "The box \"Load\" holds no number"},
        Case{"English", kStateShape, "frmEditState", "pvQuantity",
             "The box \"Quantity (0 Unlimited)\" holds no number"},
        Case{"English", kStateShape, "frmEditState", "pvCost", "The box \"Cost\" holds no number"},
        Case{"English", kSubProcessShape, "frmEditSubProcess", "pvCost", "The box \"Cost\" holds no number"},
        Case{"Spanish", kStateShape, "frmEditState", "pvLoad",
             "El campo \"Carga\" no contiene ningún número"},
        Case{"Spanish", kSubProcessShape, "frmEditSubProcess", "pvQuantity",
             "El campo \"Cantidad (0 ilimitada)\" no contiene ningún número"}}) {
    SCOPED_TRACE(std::string(c.language) + " " + c.editor + " " + c.box);
    UseLanguage(c.language, testkit::DataPath("languages"));
    OpenDocument(Example());
    const std::string before = document->GetDocumentAsXML();
    ui.messages.clear();
    Edit(c.shape, c.editor, [&](QDialog& dialog) {
      SetSimulation(dialog, "9", "8", "7", 5);
      // A text the box would not take typed, as a paste of another program's value leaves it.
      Find<QLineEdit>(dialog, c.box).setText("abc");
      Find<QPushButton>(dialog, "cmdOk").click();
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_EQ(Find<QTabWidget>(dialog, "ssTabProperties").currentIndex(), 2);
      EXPECT_EQ(dialog.focusWidget(), &Find<QLineEdit>(dialog, c.box));
      Find<QPushButton>(dialog, "cmdCancel").click();
    });
    ASSERT_EQ(ui.messages.size(), 1u);
    const std::string told = ui.messages.front().text;
    EXPECT_EQ(told.rfind(c.told, 0), 0u) << told;
    for (const char* raw : {"Error", "13", "cmdOk_Click"})
      EXPECT_EQ(told.find(raw), std::string::npos) << told;
    EXPECT_TRUE(document->GetDocumentAsXML() == before);
  }
}

// The number boxes take figures only as they are typed: letters, a minus sign and a figure of
// more than twelve digits (a load above 100) are refused key by key, and a figure typed with
// either decimal point is stored, for the state and for the sub-process, in either language.
TEST_F(StateEditorWindow, TheNumberBoxesRefuseWhatIsNoFigureAsItIsTyped) {
  struct Case {
    const char* box;
    const char* typed;
    const char* kept;
  };
  const std::vector<Case> cases = {{"pvQuantity", "abc", ""},
                                   {"pvQuantity", "-5", "5"},
                                   {"pvQuantity", "1e5", "15"},
                                   {"pvQuantity", "1.2.5", "1.25"},
                                   {"pvQuantity", "99999999999999", "999999999999"},
                                   {"pvLoad", "-12", "12"},
                                   {"pvLoad", "250", "25"},
                                   {"pvLoad", "100,5", "100,"},
                                   {"pvLoad", "12,5", "12,5"},
                                   {"pvCost", "7x.25", "7.25"},
                                   {"pvCost", "+3", "3"},
                                   {"pvCost", "123456789012345", "123456789012"}};
  for (const auto& [language, shape, editor, state] :
       {std::tuple{"English", kStateShape, "frmEditState", 1},
        std::tuple{"Spanish", kSubProcessShape, "frmEditSubProcess", 6},
        std::tuple{"Spanish", kStateShape, "frmEditState", 1}}) {
    UseLanguage(language, testkit::DataPath("languages"));
    OpenDocument(Example());
    Edit(shape, editor, [&](QDialog& dialog) {
      Find<QTabWidget>(dialog, "ssTabProperties").setCurrentIndex(2);
      for (const Case& c : cases) {
        QLineEdit& box = Find<QLineEdit>(dialog, c.box);
        box.clear();
        box.setFocus();
        QTest::keyClicks(&box, c.typed);
        EXPECT_EQ(box.text().toStdString(), c.kept) << editor << " " << c.box << " " << c.typed;
      }
      Find<QPushButton>(dialog, "cmdOk").click();
      EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
    const std::shared_ptr<cState> edited = State(state);
    cStateSimulation& simulation = *edited->oSimulation;
    EXPECT_EQ(simulation.GetCapacityQuantity(), 999999999999.0) << editor;
    EXPECT_EQ(simulation.GetCapacityLoad(), 12.5) << editor;
    EXPECT_EQ(simulation.GetCostValue(), 123456789012.0) << editor;
  }
}

// A figure the document holds beyond what the boxes take typed is shown as stored and kept by
// an OK that leaves it alone.
TEST_F(StateEditorWindow, AStoredFigureTheBoxesWouldRefuseIsKept) {
  State(1)->oSimulation->SetCapacityLoad(-250);
  State(1)->oSimulation->SetCostValue(1e15);
  Edit(kStateShape, "frmEditState", [&](QDialog& dialog) {
    EXPECT_EQ(Find<QLineEdit>(dialog, "pvLoad").text().toStdString(), "-250");
    EXPECT_EQ(Find<QLineEdit>(dialog, "pvCost").text().toStdString(), "1e+15");
    Find<QLineEdit>(dialog, "pvQuantity").setText("4");
    Find<QPushButton>(dialog, "cmdOk").click();
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
  EXPECT_EQ(State(1)->oSimulation->GetCapacityLoad(), -250);
  EXPECT_EQ(State(1)->oSimulation->GetCostValue(), 1e15);
  EXPECT_EQ(State(1)->oSimulation->GetCapacityQuantity(), 4);
}

// Cancel drops the working copies, with a condition accepted in the condition editor.
TEST_F(StateEditorWindow, CancelLeavesTheDocumentAsItWas) {
  for (const auto& [shape, editor] :
       {std::pair{kStateShape, "frmEditState"}, std::pair{kSubProcessShape, "frmEditSubProcess"}}) {
    const std::string before = document->GetDocumentAsXML();
    Edit(shape, editor, [&](QDialog& dialog) {
      EditConditionText(dialog, 0, "Changed", true);
      SetSimulation(dialog, "9", "8", "7", 5);
      Find<QTextEdit>(dialog, "rtfDescription").setPlainText("Renamed");
      Find<QPushButton>(dialog, "cmdCancel").click();
    });
    EXPECT_TRUE(document->GetDocumentAsXML() == before) << shape;
  }
}

TEST_F(StateEditorWindow, CancelInTheConditionEditorLeavesTheRowAsItWas) {
  Edit(kStateShape, "frmEditState", [&](QDialog& dialog) {
    EditConditionText(dialog, 0, "Not kept", false);
    EXPECT_EQ(Column(dialog, 1), (std::vector<std::string>{"Cond. 1", ""}));
  });
}

// The sub-process editor shows the sub-process's id and extended properties with its state's
// conditions and simulation; OK writes both elements, each going last in its container.
TEST_F(StateEditorWindow, TheSubProcessEditorWritesTheSubProcessAndItsState) {
  const std::string groupsBefore = document->GetBusinessProcess()
                                       ->GetSubProcesses()
                                       ->GetSubProcess("5")
                                       ->GetExtendedPropertiesAsXML()
                                       .xml();
  Edit(kSubProcessShape, "frmEditSubProcess", [&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle().toStdString(), " SubProcess Properties");
    EXPECT_EQ(Find<QLineEdit>(dialog, "txtId").text().toStdString(), "5");
    EXPECT_EQ(Column(dialog, 0), (std::vector<std::string>{"1"}));
    auto& groups = Find<QTableWidget>(dialog, "dtExtendedProperties");
    ASSERT_EQ(groups.rowCount(), 1);
    EXPECT_EQ(groups.item(0, 0)->text().toStdString(), "Cost");
    EditConditionText(dialog, 0, "Billed", true);
    SetSimulation(dialog, "50", "4", "2,5", 3);
    Find<QPushButton>(dialog, "cmdOk").click();
    EXPECT_FALSE(dialog.isVisible());
  });
  const std::shared_ptr<cState> state = State(6);
  EXPECT_EQ(state->oSimulation->GetCapacityLoad(), 50);
  EXPECT_EQ(state->oSimulation->GetCapacityQuantity(), 4);
  EXPECT_EQ(state->oSimulation->GetCostValue(), 2.5);
  EXPECT_EQ(state->oSimulation->GetCostUnitTime(), 3);
  EXPECT_EQ(state->GetConditionsAsCollection()[0]->GetDescriptionInLanguage("English"), "Billed");
  EXPECT_EQ(StateOrder().back(), 6);
  const std::shared_ptr<cSubProcess> subProcess =
      document->GetBusinessProcess()->GetSubProcesses()->GetSubProcess("5");
  ASSERT_NE(subProcess, nullptr);
  std::vector<int32_t> subProcessOrder;
  for (const auto& each : document->GetBusinessProcess()->GetSubProcesses()->GetSubProcessesAsCollection())
    subProcessOrder.push_back(each->GetSubProId());
  EXPECT_EQ(subProcessOrder, (std::vector<int32_t>{5, 7})) << "the sub-process, unchanged, keeps its place";
  EXPECT_EQ(subProcess->GetSubProcessStateId(), 6);
  EXPECT_EQ(subProcess->GetExtendedPropertiesAsXML().xml(), groupsBefore);
  EXPECT_EQ(State(1)->GetXMLNode().selectSingleNode("Simulation/Cost/Value").text(), "40.25")
      << "other states keep their values";
}

// The state editor takes the skin's form colour, the sub-process editor its button colour.
TEST_F(StateEditorWindow, TheSubProcessEditorTakesTheSkinsButtonColour) {
  const cCustomize settings;
  settings.SetSkinsPath(testkit::Fixture("studio/frame") + "/skins");
  settings.SetCurrentSkin("NoTab");
  for (const auto& [shape, editor, colour] : {std::tuple{kStateShape, "frmEditState", 0xC0FFFF},
                                              std::tuple{kSubProcessShape, "frmEditSubProcess", 0x00C000}})
    Edit(shape, editor, [&](QDialog& dialog) {
      EXPECT_EQ(dialog.palette().color(QPalette::Window), diagram_view::ToQColor(colour, dialog.palette()))
          << editor;
      EXPECT_EQ(Find<QPushButton>(dialog, "cmdOk").palette().color(QPalette::Button),
                diagram_view::ToQColor(0x00C000, dialog.palette()));
    });
}

}  // namespace
