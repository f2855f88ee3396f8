#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cAttributes.h"
#include "cCustomize.h"
#include "cMenuItem.h"
#include "find_control.h"
#include "frame_home.h"
#include "frmEditFilters.h"
#include "qt/diagram/colour_map.h"
#include "qt_app.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using VireoStudio::frmEditFilters;

const char* const kAmount =
    "<Filter><FilterId>1</FilterId><AtrId><![CDATA[Amount]]></AtrId><AtrValue><![CDATA[100]]></AtrValue>"
    "<EvalType><![CDATA[>=]]></EvalType></Filter>";
const char* const kOwner =
    "<Filter><FilterId>4</FilterId><AtrId><![CDATA[Owner]]></AtrId><AtrValue><KORVANATTRIBUTES><![CDATA["
    "USRID]]></KORVANATTRIBUTES></AtrValue><EvalType><![CDATA[=]]></EvalType></Filter>";

class EditFilters : public studio_test::FrameHome {
 protected:
  void SetUp() override {
    FrameHome::SetUp();
    ASSERT_TRUE(doc.load(testkit::Fixture("studio/filters/process.xml")));
    attributes = std::make_shared<cAttributes>();
    attributes->SetAttributesXML(doc.selectSingleNode("/BusinessProcess/Attributes"));
    before = doc.xml();
  }

  // Opens the editor on the menu item keyed `key` as its opener does: a deep copy of the item's
  // filters goes in, and after an OK the edited copy goes back into the menu item. `answer`
  // works the shown editor; one it leaves open is cancelled. True after an OK.
  bool Open(const std::function<void(frmEditFilters&)>& answer, const char* key = "1-2") {
    cMenuItem item;
    item.SetMenuItemXML(doc.selectSingleNode(std::string("//MenuItem[Key='") + key + "']"));
    frmEditFilters editor(item.GetFiltersAsXML().cloneNode(true), attributes);
    studio_test::AnswerNext<QDialog>([&](QDialog& shown) {
      answer(static_cast<frmEditFilters&>(shown));
      if (shown.isVisible()) Click(shown, "cmdCancel");
    });
    editor.exec();
    if (editor.Cancelado()) return false;
    item.SetFiltersXML(editor.oFilters());
    return true;
  }

  static void Click(const QWidget& dialog, const char* name) {
    testkit::FindControl<QAbstractButton>(dialog, name).click();
  }
  static QTableWidget& Grid(const QWidget& dialog) {
    return testkit::FindControl<QTableWidget>(dialog, "dtFilters");
  }
  static std::vector<std::string> Row(const QWidget& dialog, int row) {
    std::vector<std::string> cells;
    for (int column = 0; column < Grid(dialog).columnCount(); ++column)
      cells.push_back(Grid(dialog).item(row, column)->text().toStdString());
    return cells;
  }
  // Puts the texts into cells 1 to 3 of `row`, one change at a time, as edits in the grid do.
  static void SetRow(const QWidget& dialog, int row, const std::vector<const char*>& texts) {
    for (int column = 1; column <= 3; ++column) Grid(dialog).item(row, column)->setText(texts[column - 1]);
  }
  // Opens the cell editor of (row, column); it closes, keeping its text, when the current cell moves.
  static QComboBox& CellEditor(const QWidget& dialog, int row, int column) {
    QTableWidget& grid = Grid(dialog);
    grid.setCurrentCell(row, column);
    grid.editItem(grid.item(row, column));
    auto* list = qobject_cast<QComboBox*>(grid.indexWidget(grid.currentIndex()));
    if (list == nullptr) throw std::runtime_error("no cell editor");
    return *list;
  }
  // Types `text` in place of the value of `row`.
  static void TypeValue(const QWidget& dialog, int row, const char* text) {
    QLineEdit& box = *CellEditor(dialog, row, 3).lineEdit();
    box.clear();
    QTest::keyClicks(&box, text);
  }
  static std::vector<std::string> Items(const QComboBox& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.count(); ++i) items.push_back(list.itemText(i).toStdString());
    return items;
  }
  std::string Stored(const char* key = "1-2") const {
    return doc
        .selectSingleNode(std::string("//MenuItem[Key='") + key + "']/BusinessProcessProperties/Filters")
        .xml();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const ui::Message& message : ui.messages) texts.push_back(message.caption + "|" + message.text);
    return texts;
  }

  xml::Document doc;
  std::shared_ptr<cAttributes> attributes;
  std::string before;
};

TEST_F(EditFilters, ShowsTheMenuItemsFiltersUnderTheTextsOfTheLanguage) {
  UseLanguage("Spanish", testkit::DataPath("languages"));
  Open([&](frmEditFilters& editor) {
    EXPECT_EQ(editor.windowTitle().toStdString(), " Filtros");
    EXPECT_EQ(testkit::FindControl<QLabel>(editor, "lblFilters").text().toStdString(), "Filtros");
    EXPECT_EQ(testkit::FindControl<QToolButton>(editor, "cmdNew").toolTip().toStdString(), "Nuevo filtro");
    EXPECT_EQ(testkit::FindControl<QPushButton>(editor, "cmdOk").text().toStdString(), "&Aceptar");
    std::vector<std::string> headings;
    for (int column = 0; column < 4; ++column)
      headings.push_back(Grid(editor).horizontalHeaderItem(column)->text().toStdString());
    EXPECT_EQ(headings,
              (std::vector<std::string>{"FilterId", "Id. del atributo", "Tipo de evaluación", "Valor"}));
    EXPECT_EQ(Grid(editor).rowCount(), 2);
    EXPECT_EQ(Row(editor, 0), (std::vector<std::string>{"1", "Amount", ">=", "100"}));
    EXPECT_EQ(Row(editor, 1), (std::vector<std::string>{"4", "Owner", "=", "USRID"}));
    EXPECT_FALSE(Grid(editor).item(0, 0)->flags() & Qt::ItemIsEditable);
  });
  EXPECT_EQ(doc.xml(), before);
}

TEST_F(EditFilters, CellsOfferTheAttributesButTheReservedOnesTheOperatorsAndTheBuiltInNames) {
  Open([&](frmEditFilters& editor) {
    EXPECT_EQ(Items(CellEditor(editor, 0, 1)),
              (std::vector<std::string>{"Amount", "returndata", "Owner", "Region"}));
    EXPECT_FALSE(CellEditor(editor, 0, 1).isEditable());
    EXPECT_EQ(Items(CellEditor(editor, 0, 2)),
              (std::vector<std::string>{"=", ">", "<", ">=", "<=", "<>", "LIKE", "LIKER", "LIKEL"}));
    QComboBox& value = CellEditor(editor, 0, 3);
    EXPECT_EQ(Items(value), (std::vector<std::string>{"ACTID", "DATE", "NOW", "ORGID", "PNGID", "PRFID",
                                                      "SUBPROID", "TIME", "UOID", "USRID", "VERSIONID"}));
    EXPECT_TRUE(value.isEditable());
  });
}

TEST_F(EditFilters, EditsReachTheMenuItemAfterOkOnlyAndCancelLeavesItAsItWas) {
  const std::string edited =
      std::string("<Filters>") +
      "<Filter><FilterId>1</FilterId><AtrId><![CDATA[Region]]></"
      "AtrId><AtrValue><KORVANATTRIBUTES><![CDATA[now]]>"
      "</KORVANATTRIBUTES></AtrValue><EvalType><![CDATA[LIKE]]></EvalType></Filter>"
      "<Filter><FilterId>4</FilterId><AtrId><![CDATA[Owner]]></AtrId><AtrValue><![CDATA[Now1]]></AtrValue>"
      "<EvalType><![CDATA[=]]></EvalType></Filter></Filters>";
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    const bool kept = Open([&](frmEditFilters& editor) {
      // The attribute and the operator are chosen from their lists, the values typed.
      CellEditor(editor, 0, 1).setCurrentText("Region");
      CellEditor(editor, 0, 2).setCurrentText("LIKE");
      TypeValue(editor, 0, "now");
      TypeValue(editor, 1, "Now1");
      Grid(editor).setCurrentCell(0, 0);
      EXPECT_EQ(Row(editor, 0), (std::vector<std::string>{"1", "Region", "LIKE", "now"}));
      EXPECT_EQ(editor.oFilters().xml(), edited);
      Click(editor, ok ? "cmdOk" : "cmdCancel");
    });
    EXPECT_EQ(kept, ok);
    EXPECT_EQ(Stored(), ok ? edited : "<Filters>" + std::string(kAmount) + kOwner + "</Filters>");
  }
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(logger.calls.empty());
}

TEST_F(EditFilters, OkRefusesIncompleteAndEqualRowsAndStaysOpen) {
  const std::string incomplete = " Filters|Every filter needs an attribute, an operator and a value.";
  const std::string duplicate =
      " Filters|Two filters compare the same attribute, with the same operator, against the same value.";
  struct Case {
    const char* name;
    std::vector<const char*> first;
    std::vector<const char*> second;
    std::string refusal;  // empty: OK passes
  };
  for (const Case& c : {Case{"Equal", {"A", "=", "1"}, {"a ", "=", " 1"}, duplicate},
                        Case{"OtherOperator", {"A", "=", "1"}, {"A", "<>", "1"}, ""},
                        Case{"OtherValue", {"A", "=", "1"}, {"A", "=", "2"}, ""},
                        Case{"NoValue", {"A", "=", "1"}, {"B", "=", "  "}, incomplete},
                        Case{"NoAttribute", {"", "=", "1"}, {"A", "=", "2"}, incomplete}}) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    doc.load(testkit::Fixture("studio/filters/process.xml"));
    std::string shown;
    const bool kept = Open([&](frmEditFilters& editor) {
      SetRow(editor, 0, c.first);
      SetRow(editor, 1, c.second);
      shown = editor.oFilters().xml();
      Click(editor, "cmdOk");
      EXPECT_EQ(editor.isVisible(), !c.refusal.empty());
    });
    EXPECT_EQ(Texts(), c.refusal.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.refusal});
    EXPECT_EQ(kept, c.refusal.empty());
    EXPECT_EQ(Stored(), kept ? shown : "<Filters>" + std::string(kAmount) + kOwner + "</Filters>");
  }
}

TEST_F(EditFilters, ANewRowLeftEmptyIsRefusedAndCancelDropsIt) {
  Open([&](frmEditFilters& editor) {
    Click(editor, "cmdNew");
    EXPECT_EQ(Row(editor, 2), (std::vector<std::string>{"5", "", "", ""}));
    EXPECT_EQ(editor.oFilters().selectSingleNode("Filter[FilterId='5']").xml(),
              "<Filter><FilterId>5</FilterId><AtrId/><AtrValue/><EvalType/></Filter>");
    Click(editor, "cmdOk");
    EXPECT_TRUE(editor.isVisible());
    Click(editor, "cmdCancel");
  });
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{" Filters|Every filter needs an attribute, an operator and a value."}));
  EXPECT_EQ(doc.xml(), before);
}

TEST_F(EditFilters, InsertAddsARowAndDeleteAsksBeforeItRemovesTheCurrentOne) {
  ui.answers = {ui::Answer::No, ui::Answer::Yes};
  Open([&](frmEditFilters& editor) {
    QTableWidget& grid = Grid(editor);
    grid.setCurrentCell(-1, -1);
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_TRUE(ui.messages.empty()) << "no current row, no question";
    QTest::keyClick(&grid, Qt::Key_Insert);
    EXPECT_EQ(Row(editor, 2), (std::vector<std::string>{"5", "", "", ""}));
    SetRow(editor, 2, {"Region", "LIKEL", "North"});
    grid.setCurrentCell(0, 2);
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(grid.rowCount(), 3) << "answered No";
    Click(editor, "cmdDelete");
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(Row(editor, 0), (std::vector<std::string>{"4", "Owner", "=", "USRID"}));
    Click(editor, "cmdOk");
  });
  ASSERT_EQ(ui.messages.size(), 2u);
  for (const ui::Message& question : ui.messages) {
    EXPECT_EQ(question.caption, " Filters");
    EXPECT_EQ(question.text, "Do you want to delete the filter  'Amount>=100' ?");
    EXPECT_EQ(question.icon, ui::Icon::Question);
    EXPECT_EQ(question.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(question.defaultButton, ui::Answer::No);
  }
  EXPECT_EQ(Stored(), std::string("<Filters>") + kOwner +
                          "<Filter><FilterId>5</FilterId><AtrId><![CDATA[Region]]></AtrId><AtrValue><![CDATA["
                          "North]]></AtrValue><EvalType><![CDATA[LIKEL]]></EvalType></Filter></Filters>");
}

TEST_F(EditFilters, AnEmptyGridIsAcceptedAndTheMenuItemEndsWithoutFilters) {
  ui.answers = {ui::Answer::Yes, ui::Answer::Yes};
  EXPECT_TRUE(Open([&](frmEditFilters& editor) {
    for (int i = 0; i < 2; ++i) {
      Grid(editor).setCurrentCell(0, 1);
      Click(editor, "cmdDelete");
    }
    EXPECT_EQ(Grid(editor).rowCount(), 0);
    Click(editor, "cmdOk");
  }));
  EXPECT_EQ(Stored(), "<Filters/>");
  EXPECT_TRUE(Open([&](frmEditFilters& editor) { Click(editor, "cmdOk"); }, "1-3"));
  EXPECT_EQ(Stored("1-3"), "<Filters/>");
}

TEST_F(EditFilters, ARowWhoseFirstCellIsNoFilterIdIsReportedAndStoresNothing) {
  Open([&](frmEditFilters& editor) {
    const std::string shown = editor.oFilters().xml();
    Grid(editor).item(0, 0)->setText("x");
    EXPECT_EQ(editor.oFilters().xml(), shown);
  });
  ASSERT_EQ(logger.calls.size(), 2u);  // one report logs twice
  EXPECT_EQ(logger.calls[0].number, 13);
  EXPECT_TRUE(logger.calls[0].source.ends_with(" frmFilters.dtFilters_Change() ")) << logger.calls[0].source;
  EXPECT_EQ(doc.xml(), before);
}

TEST_F(EditFilters, WithoutTheAttributesTheLoadReportsAndStillShowsTheFilters) {
  attributes.reset();
  Open([&](frmEditFilters& editor) { EXPECT_EQ(Grid(editor).rowCount(), 2); });
  ASSERT_EQ(logger.calls.size(), 2u);  // one report logs twice
  EXPECT_EQ(logger.calls[0].number, 91);
  EXPECT_TRUE(logger.calls[0].source.ends_with(" frmFilters.FillAttributes()  frmFilters.Form_Load() "))
      << logger.calls[0].source;
}

TEST_F(EditFilters, TheSkinColoursTheButtonStripThePanelAndTheGridHeadings) {
  const cCustomize settings;
  settings.SetSkinsPath(home.path());
  testkit::WriteAll(home.file("Filters.sk"),
                    "<Skin><FormForeColor>0000C0</FormForeColor><FormBackColor>C0FFFF</FormBackColor>"
                    "<ToolbarBackColor>102030</ToolbarBackColor><TabBackColor>405060</TabBackColor>"
                    "<ButtonBackColor>00C000</ButtonBackColor></Skin>");
  settings.SetCurrentSkin("Filters");
  Open([&](frmEditFilters& editor) {
    const auto colour = [&](int32_t number) { return diagram_view::ToQColor(number, editor.palette()); };
    const auto back = [&](const char* name, QPalette::ColorRole role = QPalette::Window) {
      return testkit::FindControl<QWidget>(editor, name).palette().color(role);
    };
    EXPECT_EQ(editor.palette().color(QPalette::Window), colour(0xC0FFFF));
    for (const char* name : {"panelButtons", "cmdNew", "cmdDelete"})
      EXPECT_EQ(back(name), colour(0x102030)) << name;
    for (const char* name : {"panelFilter", "lblFilters"}) EXPECT_EQ(back(name), colour(0x405060)) << name;
    const QPalette headings = Grid(editor).horizontalHeader()->palette();
    EXPECT_EQ(headings.color(QPalette::Button), colour(0x405060));
    EXPECT_EQ(headings.color(QPalette::ButtonText), colour(0x0000C0));
    for (const char* name : {"cmdOk", "cmdCancel"}) {
      EXPECT_EQ(back(name, QPalette::Button), colour(0x00C000)) << name;
      EXPECT_EQ(back(name, QPalette::ButtonText), colour(0x0000C0)) << name;
    }
    EXPECT_EQ(back("lblFilters", QPalette::WindowText), colour(0x0000C0));
  });
}

}  // namespace
