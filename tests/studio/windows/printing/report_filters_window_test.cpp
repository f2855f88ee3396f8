#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <memory>
#include <string>
#include <vector>

#include "../../studio_home.h"
#include "frmReportFilters.h"
#include "open_document.h"
#include "testkit.h"
#include "xml/keyed.h"
#include "xml/xml.h"

namespace {

using Texts = std::vector<std::string>;

class ReportFiltersWindow : public studio_test::DocumentEditorHome<studio_test::StudioHome> {
 protected:
  // Opens the example with `filters` as its `ReportsFilter` and the window over it.
  void Open(const std::string& filters = "<ReportsFilter/>") {
    OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
    xml::Document edited;
    ASSERT_TRUE(edited.loadXML(filters));
    document->UpdateReportsFilter(edited.documentElement());
    document->SetDocumentChanged(false);
    window = std::make_unique<frmReportFilters>(*document);
    window->show();
  }

  template <class Control>
  Control& Find(const char* name) {
    auto* control = window->findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name;
    return *control;
  }
  QTableWidget& Grid(const char* name) { return Find<QTableWidget>(name); }
  void Tool(const char* id) { Find<QAction>(id).trigger(); }
  QAction& ToolAction(const char* id) { return Find<QAction>(id); }
  void Name(const std::string& text) { Find<QLineEdit>("txtName").setText(QString::fromStdString(text)); }

  // The row of the nets grid whose hidden Id is the net's id.
  int NetRow(int id) {
    QTableWidget& nets = Grid("dtNets");
    for (int row = 0; row < nets.rowCount(); ++row)
      if (nets.item(row, 3)->text().toInt() == id) return row;
    ADD_FAILURE() << "no row for net " << id;
    return -1;
  }
  void TickNet(int id, bool ticked) {
    Grid("dtNets").item(NetRow(id), 0)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  }
  // The working copy as the document holds it after the window closed.
  xml::Node Stored() {
    window->close();
    return document->GetReportFilters();
  }
  Texts Reports() {
    Texts texts;
    QComboBox& list = Find<QComboBox>("ID_Reports");
    for (int i = 0; i < list.count(); ++i) texts.push_back(list.itemText(i).toStdString());
    return texts;
  }
  // Selects the preview shapes of these entity ids and drops them on the selected entities.
  void Drop(const std::vector<int>& entityIds) {
    diagram::FlowDiagram& preview = window->PreviewDiagram();
    preview.deselectAll();
    for (int id : entityIds) preview.nodes().Item("K|" + std::to_string(id)).setSelected(true);
    window->dtSelectedEntities_DragDrop(window->findChild<QObject*>("AddFlow"));
  }

  std::unique_ptr<frmReportFilters> window;
};

std::string Text(const xml::Node& node, const char* path) { return node.selectSingleNode(path).text(); }

TEST_F(ReportFiltersWindow, AnEmptyDocumentOpensEditingANewReportThatCancelLeavesOut) {
  Open();
  EXPECT_TRUE(window->Editing());
  EXPECT_EQ(Find<QLineEdit>("txtName").text().toStdString(), "New Filter");
  EXPECT_FALSE(ToolAction("ID_Close").isEnabled());
  EXPECT_TRUE(ToolAction("ID_Ok").isVisible());
  Tool("ID_Cancel");
  EXPECT_FALSE(window->Editing());
  EXPECT_TRUE(Reports().empty());
  EXPECT_EQ(Stored().selectNodes("ReportFilter").size(), 0u);
  // The filters as they were: closing the window changed nothing.
  EXPECT_FALSE(document->DocumentChanged());
}

TEST_F(ReportFiltersWindow, SavingChecksTheNameStoresItAsTypedAndListsItTrimmed) {
  Open();
  Name("   ");
  Tool("ID_Ok");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The report name cannot be empty.");
  EXPECT_TRUE(window->Editing());
  Name("  X ");
  Tool("ID_Ok");
  EXPECT_FALSE(window->Editing());
  EXPECT_EQ(Reports(), Texts{"X"});
  const xml::Node report = Stored().selectSingleNode("ReportFilter");
  EXPECT_EQ(Text(report, "ReportId"), "1");
  EXPECT_EQ(Text(report, "Description"), "  X ");
}

TEST_F(ReportFiltersWindow, ASavedReportMovesLastAndANewOneTakesTheNextId) {
  Open(
      "<ReportsFilter><ReportFilter><ReportId>3</ReportId><Description>A</Description><Nets/><Profiles/>"
      "</ReportFilter><ReportFilter><ReportId>7</ReportId><Description>B</Description><Nets/><Profiles/>"
      "</ReportFilter></ReportsFilter>");
  EXPECT_FALSE(window->Editing());
  EXPECT_EQ(Find<QLineEdit>("txtName").text().toStdString(), "A");
  Tool("ID_Edit");
  Name("A2");
  Tool("ID_Ok");
  EXPECT_EQ(Reports(), (Texts{"B", "A2"}));
  Tool("ID_New");
  Name("C");
  Tool("ID_Ok");
  Texts ids;
  for (const xml::Node& report : Stored().selectNodes("ReportFilter"))
    ids.push_back(Text(report, "ReportId"));
  EXPECT_EQ(ids, (Texts{"7", "3", "8"}));
}

TEST_F(ReportFiltersWindow, TickingANetStoresItsIdAsOrderAndUntickingDropsItsShapes) {
  Open();
  TickNet(4, true);
  TickNet(1, true);
  Grid("dtNets").setCurrentCell(NetRow(1), 1);
  Drop({2});
  EXPECT_EQ(Grid("dtSelectedEntities").rowCount(), 1);
  TickNet(1, false);
  EXPECT_EQ(Grid("dtSelectedEntities").rowCount(), 0);
  Tool("ID_Ok");
  const xml::Node nets = Stored().selectSingleNode("ReportFilter/Nets");
  ASSERT_EQ(nets.selectNodes("Net").size(), 1u);
  EXPECT_EQ(Text(nets, "Net/NetId"), "4");
  EXPECT_EQ(Text(nets, "Net/Order"), "4");
  EXPECT_EQ(nets.selectSingleNode("Net/Entities").childNodes().size(), 0u);
}

TEST_F(ReportFiltersWindow, DroppedShapesOfTheReportKindsFollowTheRowsWithTheirProcessIds) {
  Open();
  TickNet(1, true);
  Grid("dtNets").setCurrentCell(NetRow(1), 1);
  Drop({2, 1});
  // An activity, a sub-process and a state join the two rows; the note and the activity the
  // grid has already stay out.
  Drop({4, 8, 9, 2, 13});
  EXPECT_EQ(Grid("dtSelectedEntities").rowCount(), 5);
  EXPECT_TRUE(window->PreviewDiagram().SelNodes().empty());
  Tool("ID_Ok");
  // EntityId, BPEntityId, Type and Order of every stored shape, in document order.
  std::vector<Texts> rows;
  for (const xml::Node& entity : Stored().selectNodes("ReportFilter/Nets/Net/Entities/Entity"))
    rows.push_back(
        {Text(entity, "EntityId"), Text(entity, "BPEntityId"), Text(entity, "Type"), Text(entity, "Order")});
  const std::vector<Texts> expected = {{"2", "2", "Activity", "1"},
                                       {"1", "1", "State", "2"},
                                       {"4", "4", "Activity", "3"},
                                       {"9", "5", "Subprocess", "4"},
                                       {"13", "1", "State", "5"}};
  EXPECT_EQ(rows, expected);
}

// Choosing a row marks its shape on the preview with the hand and the green frame; Delete asks
// first, and Yes drops the row and the stored shape without renumbering the others.
TEST_F(ReportFiltersWindow, AChosenRowIsMarkedOnThePreviewAndDeleteAsksFirst) {
  Open();
  TickNet(1, true);
  Grid("dtNets").setCurrentCell(NetRow(1), 1);
  Drop({2, 1, 4});
  QTableWidget& shapes = Grid("dtSelectedEntities");
  shapes.setCurrentCell(1, 0);
  diagram::FlowDiagram& preview = window->PreviewDiagram();
  const diagram::FlowNode& chosen = preview.nodes().Item("K|1");
  EXPECT_EQ(preview.SelectedNode(), &chosen);
  EXPECT_EQ(preview.nodes().Item("MARK").bounds(), chosen.bounds());
  EXPECT_FALSE(preview.nodes().Item("HAND").Picture().isEmpty());

  ui.answers = {ui::Answer::No};
  QTest::keyClick(&shapes, Qt::Key_Delete);
  EXPECT_EQ(shapes.rowCount(), 3);
  ui.answers = {ui::Answer::Yes};
  QTest::keyClick(&shapes, Qt::Key_Delete);
  EXPECT_EQ(shapes.rowCount(), 2);
  Tool("ID_Ok");
  std::vector<Texts> rows;
  for (const xml::Node& entity : Stored().selectNodes("ReportFilter/Nets/Net/Entities/Entity"))
    rows.push_back({Text(entity, "EntityId"), Text(entity, "Order")});
  EXPECT_EQ(rows, (std::vector<Texts>{{"2", "1"}, {"4", "3"}}));
}

TEST_F(ReportFiltersWindow, TheZoomBoxAndToolsKeepThePreviewsZoom) {
  Open();
  // The window made active, as the desktop does, and wide enough for the whole band, as on a
  // desktop screen, so that the box is shown and takes and loses the focus.
  window->resize(1800, 700);
  window->activateWindow();
  QApplication::setActiveWindow(window.get());
  QApplication::processEvents();
  QLineEdit& box = Find<QLineEdit>("ID_ZoomValue");
  ASSERT_TRUE(box.isVisible());
  struct Typed {
    const char* text;
    const char* shown;
    int zoom;
  };
  for (const Typed& c :
       {Typed{"5", "10", 10}, Typed{"abc", "100", 100}, Typed{"", "100", 100}, Typed{"1500", "1500", 1500}}) {
    SCOPED_TRACE(c.text);
    box.setFocus();
    box.setText(c.text);
    Find<QWidget>("AddFlow").setFocus();
    QApplication::processEvents();
    EXPECT_EQ(box.text().toStdString(), c.shown);
    EXPECT_EQ(window->PreviewDiagram().xZoom(), c.zoom);
  }
  struct Step {
    const char* from;
    const char* tool;
    int zoom;
  };
  for (const Step& c :
       {Step{"995", "ID_ZoomIn", 999}, Step{"15", "ID_ZoomOut", 10}, Step{"50", "ID_ZoomIn", 60}}) {
    SCOPED_TRACE(c.from);
    box.setText(c.from);
    Tool(c.tool);
    EXPECT_EQ(window->PreviewDiagram().xZoom(), c.zoom);
    EXPECT_EQ(window->PreviewDiagram().yZoom(), c.zoom);
  }
}

TEST_F(ReportFiltersWindow, ACloseWhileEditingIsRefusedAndEveryOtherWritesTheCopyBack) {
  Open();
  Name("Kept");
  window->close();
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(document->DocumentChanged());
  Tool("ID_Ok");
  EXPECT_EQ(document->GetReportFilters().selectNodes("ReportFilter").size(), 0u);
  Tool("ID_Close");
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(document->DocumentChanged());
  EXPECT_EQ(Text(document->GetReportFilters(), "ReportFilter/Description"), "Kept");
}

// A report shape whose entity the net lacks makes the preview fail: the error is reported and
// the window goes on.
TEST_F(ReportFiltersWindow, AFaultInAHandlerGoesToTheReporter) {
  Open(
      "<ReportsFilter><ReportFilter><ReportId>1</ReportId><Description>A</Description><Nets><Net><Entities>"
      "<Entity><EntityId>999</EntityId><BPEntityId>2</BPEntityId><Type>Activity</Type><Order>1</Order></"
      "Entity>"
      "</Entities><Order>1</Order><NetId>1</NetId></Net></Nets><Profiles/></ReportFilter></ReportsFilter>");
  ASSERT_FALSE(logger.calls.empty());
  EXPECT_NE(logger.calls.back().source.find(" frmReportFilters."), std::string::npos)
      << logger.calls.back().source;
  EXPECT_TRUE(window->isVisible());
}

// The command saves first and opens the window only over a saved document: a file without
// write permission stops the save, and the window with it.
TEST_F(ReportFiltersWindow, TheCommandOpensTheWindowOnlyAfterASuccessfulSave) {
  OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
  struct Case {
    const char* name;
    mode_t mode;
    bool opens;
  };
  for (const Case& c : {Case{"saved", 0644, true}, Case{"read-only file", 0444, false}}) {
    SCOPED_TRACE(c.name);
    ::chmod(example.c_str(), c.mode);
    document->SetDocumentChanged(true);
    bool opened = false;
    bool savedBefore = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (auto* shown = dynamic_cast<frmReportFilters*>(QApplication::activeModalWidget())) {
        poll.stop();
        opened = true;
        savedBefore = !document->DocumentChanged();
        shown->findChild<QAction*>("ID_Cancel")->trigger();
        shown->close();
      }
    });
    poll.start(5);
    VireoStudio::General::oApplication->oToolMain().Click("ID_ReportFilters");
    poll.stop();
    ::chmod(example.c_str(), 0644);
    EXPECT_EQ(opened, c.opens);
    EXPECT_EQ(savedBefore, c.opens);
    // The window closed without a change leaves the saved document unchanged; a refused save
    // leaves it changed as it was.
    EXPECT_EQ(document->DocumentChanged(), !c.opens);
  }
}

}  // namespace
