/*
 * Checks the Instance page of the activity editor: its flags, the picker for in-box columns and
 * the description kept per language. The fixture reads the example into an ActivityEditorState,
 * and open() takes the working activity, builds the page and loads it in the editor's order. Tests
 * then act on the widgets, call Store() and read the result from the XML of `state.oActivity`.
 * Until Store() the edits stay in the page, so anything checked there has to come after it.
 * Changes to the process attributes have to be made before open(), which fills the grids.
 */
#include "activity_instance_page.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity_page_loading.h"
#include "cActivities.h"
#include "cActivity.h"
#include "cAttributes.h"
#include "dialog_settings.h"
#include "find_control.h"
#include "frame_home.h"
#include "xml/keyed.h"
#include "xml/xml.h"

namespace {

using VireoStudio::ActivityInstancePage;

// Ends in a slash so that a child's name can be appended directly, as in kProcess + "Attributes".
const char* const kProcess = "/BPDefinition/KorvanBPEngine/BusinessProcess/";

// The Instance page over a working copy of an activity of the example, filled as the editor
// fills it: texts first, then the fill while loading, then what follows the load.
class InstancePage : public studio_test::FrameHome {
 protected:
  void SetUp() override {
    FrameHome::SetUp();
    ASSERT_TRUE(doc.load(testkit::DataPath("examples/Claims.wfz")));
    state.oDocLanguages = doc.selectSingleNode("/BPDefinition/Languages");
    state.oAttributes = std::make_shared<cAttributes>();
    // The attributes are read from the document's own node and not from a clone, so
    // addProcessAttribute can extend them after SetUp.
    state.oAttributes->SetAttributesXML(doc.selectSingleNode(std::string(kProcess) + "Attributes"));
    state.oActivities = std::make_shared<cActivities>();
    state.oActivities->SetActivitiesXML(doc.selectSingleNode(std::string(kProcess) + "Activities"));
  }

  // Takes the activity anew, so each call starts from the loaded data. Activity 2, the default,
  // has a chosen in-box column; activity 4 has none.
  ActivityInstancePage& open(int32_t activityId = 2) {
    state.ActivityId = activityId;
    state.TakeActivity();
    state.TakeCopies();
    // Taken before the page exists, so a write to the activity during the load would show up as a
    // difference too.
    before = state.oActivity->GetXMLNode().xml();
    page = std::make_unique<ActivityInstancePage>(state);
    studio_test::LoadAsTheEditor(*page, state);
    // Every step of the load ran through.
    EXPECT_TRUE(logger.calls.empty()) << logger.calls.front().source;
    // The reference is good until the next open(), which replaces the page.
    return *page;
  }

  // A process attribute more, made from "Customer" under another id.
  void addProcessAttribute(const std::string& id) {
    const xml::Node attributes = doc.selectSingleNode(std::string(kProcess) + "Attributes");
    // The id is changed on a deep copy before it is appended, so "Customer" itself stays as it is
    // and is not listed twice.
    xml::Node made = attributes.selectSingleNode("Attribute[AtrId='Customer']").cloneNode(true);
    xml::WriteValue(made.selectSingleNode("AtrId"), id);
    attributes.appendChild(made);
  }

 public:  // the cases' actions use these
  template <class Control>
  Control& find(const char* name) const {
    return testkit::FindControl<Control>(*page, name);
  }
  QTableWidget& grid(const char* name) const { return find<QTableWidget>(name); }
  QTextEdit& box() const { return find<QTextEdit>("rtfDescriptionInstances"); }
  // A grid's column texts, in row order.
  std::vector<std::string> column(const char* name, int col = 0) const {
    // Expects an item in every cell it reads. Column 0 holds the attribute ids, column 1 their
    // descriptions.
    std::vector<std::string> out;
    for (int row = 0; row < grid(name).rowCount(); ++row)
      out.push_back(grid(name).item(row, col)->text().toStdString());
    return out;
  }
  // Looks the id up in column 0 and makes its row current. With an unknown id the current row
  // stays where it was.
  void selectRow(const char* name, const std::string& id) const {
    const std::vector<std::string> ids = column(name);
    for (int row = 0; row < static_cast<int>(ids.size()); ++row)
      if (ids[row] == id) grid(name).setCurrentCell(row, 0);
  }
  // The row is clicked once before the double-click so that it is the current one. The position is
  // in viewport coordinates, so the viewport receives the events.
  void doubleClickRow(const char* name, int row) const {
    QTableWidget& table = grid(name);
    const QPoint at = table.visualItemRect(table.item(row, 0)).center();
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, at);
  }
  void caretAt(int position) const {
    // textCursor() returns a copy; moving it has no effect on the box until it is set again.
    QTextCursor cursor = box().textCursor();
    cursor.setPosition(position);
    box().setTextCursor(cursor);
  }

  void press(const char* button) const { find<QPushButton>(button).click(); }

 protected:
  // What Store wrote into the working activity.
  xml::Node stored(const std::string& path) const {
    return state.oActivity->GetXMLNode().selectSingleNode(path);
  }
  std::vector<std::string> storedInBoxIds() const {
    std::vector<std::string> ids;
    // An empty template entry appears as "", so a result of {""} means one entry without an
    // attribute, not an empty list.
    for (const xml::Node& entry : state.oActivity->GetXMLNode().selectNodes("InsAttributes/Attribute"))
      ids.push_back(entry.selectSingleNode("AtrId").text());
    return ids;
  }
  std::string instanceText(const std::string& language) const {
    return stored("InsDescription/Languages/Language[LanguageId='" + language + "']/Description").text();
  }

  xml::Document doc;
  VireoStudio::ActivityEditorState state;
  std::unique_ptr<ActivityInstancePage> page;
  // The activity's XML as open() took it, for showing that edits leave it alone until Store().
  std::string before;
};

TEST_F(InstancePage, OpensOnTheStoredFlagsAndInBoxColumns) {
  open();
  EXPECT_EQ(page->objectName(), "pageInstance");
  // Stored "True", "False", "1", "0", "True".
  EXPECT_TRUE(find<QCheckBox>("chkMonoInstancia").isChecked());
  EXPECT_FALSE(find<QCheckBox>("chkNrodeInstancia").isChecked());
  EXPECT_TRUE(find<QCheckBox>("chkOrigen").isChecked());
  EXPECT_FALSE(find<QCheckBox>("chkInicio").isChecked());
  EXPECT_TRUE(find<QCheckBox>("chkVencimiento").isChecked());

  // The in-box's empty template is no column; a chosen column is not offered again.
  EXPECT_EQ(column("dtAttributesSelectedDescription"), std::vector<std::string>{"Amount"});
  // The two picker grids share out the attributes: "Amount" is chosen and therefore missing here.
  // The grid for references in the description lists all three regardless.
  EXPECT_EQ(column("dtAttributesDescription"), (std::vector<std::string>{"Customer", "Region"}));
  EXPECT_EQ(column("dtAttributesInstances"), (std::vector<std::string>{"Amount", "Customer", "Region"}));
  EXPECT_EQ(column("dtAttributesInstances", 1), (std::vector<std::string>{"The amount", "Customer", ""}));

  QComboBox& show = find<QComboBox>("cmbMostrar");
  ASSERT_EQ(show.count(), 2);
  EXPECT_EQ(show.itemText(0), "Description");
  EXPECT_EQ(show.itemText(1), "Columns");
  // The page opens on the columns because this activity has one. isVisible() also needs the page
  // itself to be shown, so these checks depend on the loading helper showing it.
  EXPECT_EQ(show.currentIndex(), 1);
  EXPECT_TRUE(find<QGroupBox>("fraColumnas").isVisible());
  EXPECT_FALSE(find<QGroupBox>("fraDescripcion").isVisible());
  show.setCurrentIndex(0);
  EXPECT_FALSE(find<QGroupBox>("fraColumnas").isVisible());
  EXPECT_TRUE(find<QGroupBox>("fraDescripcion").isVisible());
}

TEST_F(InstancePage, AnActivityWithoutColumnsOpensOnItsDescription) {
  open(4);
  EXPECT_EQ(grid("dtAttributesSelectedDescription").rowCount(), 0);
  // Without a chosen column the page starts on the description, index 0, where activity 2 starts
  // on index 1.
  EXPECT_EQ(find<QComboBox>("cmbMostrar").currentIndex(), 0);
  EXPECT_TRUE(find<QGroupBox>("fraDescripcion").isVisible());
  EXPECT_FALSE(find<QGroupBox>("fraColumnas").isVisible());
  // Its undescribed in-box template takes the document's languages and default.
  EXPECT_EQ(state.oInBoxTemplate.selectNodes("Description/Languages/Language").size(), 2u);
  EXPECT_EQ(
      state.oInBoxTemplate.selectSingleNode("Description/Languages/Language[Default='1']/LanguageId").text(),
      "English");
}

TEST_F(InstancePage, ADescribedInBoxTemplateKeepsItsLanguages) {
  open(2);
  const std::vector<xml::Node> entries = state.oInBoxTemplate.selectNodes("Description/Languages/Language");
  // The document has two languages, but this template already has a description in English alone,
  // and the load adds nothing to it.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].selectSingleNode("LanguageId").text(), "English");
  EXPECT_EQ(entries[0].selectSingleNode("Default").text(), "1");
}

TEST_F(InstancePage, TakesItsTextsFromTheLanguageFile) {
  open();
  EXPECT_EQ(find<QCheckBox>("chkInicio").text(), "Start");
  EXPECT_EQ(find<QLabel>("lblAttibutesDescription").text(), "Attributes");
  EXPECT_EQ(find<QGroupBox>("fraColumnas").title(), "Columns");
  EXPECT_EQ(find<QToolButton>("cmdSetAsDefaultInstances").toolTip(), "Set the language shown as the default");
  EXPECT_EQ(grid("dtAttributesInstances").horizontalHeaderItem(1)->text(), "Description");
  // The arrow buttons keep their design texts.
  EXPECT_EQ(find<QPushButton>("cmdAddMacroAttribute").text(), "<");
  EXPECT_EQ(find<QPushButton>("cmdAddAllDescription").text(), ">>");
}

TEST_F(InstancePage, TheReservedAttributesAreNeverOfferedAsColumns) {
  // Added before open(), which reads the attributes. The process then has six: the example's three
  // and these reserved ones.
  for (const char* reserved : {"DataFilesUpload", "PathFilesUpload", "ReturnData"})
    addProcessAttribute(reserved);
  open();
  EXPECT_EQ(column("dtAttributesDescription"), (std::vector<std::string>{"Customer", "Region"}));
  // They can still be referred to in the description.
  EXPECT_EQ(grid("dtAttributesInstances").rowCount(), 6);

  // Adding all moves just what the picker offers, so the reserved attributes must be missing from
  // the stored columns as well.
  find<QPushButton>("cmdAddAllDescription").click();
  page->Store();
  EXPECT_EQ(storedInBoxIds(), (std::vector<std::string>{"Amount", "Customer", "Region"}));
}

// One run of the picker: what the user does between open() and Store(), and the in-box ids
// expected afterwards.
struct PickerCase {
  const char* name;
  // Receives the fixture as const from outside the class, which is why the helpers it uses are
  // public and const.
  std::function<void(const InstancePage&)> act;
  std::vector<std::string> stored;
};

// googletest finds this by argument lookup and prints the case's name in place of the object's raw
// bytes.
void PrintTo(const PickerCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class InstancePicker : public InstancePage, public testing::WithParamInterface<PickerCase> {};

// Without a chosen column the in-box keeps one empty template; each chosen column is one entry.
// Columns the user left as loaded stay as stored, the stored empty entry after Amount included.
TEST_P(InstancePicker, StoresTheChosenColumnsInOrder) {
  open();
  GetParam().act(*this);
  page->Store();
  EXPECT_EQ(storedInBoxIds(), GetParam().stored);
  // When only the template is left, its language list must be empty too, so no description of a
  // removed column stays behind.
  if (GetParam().stored == std::vector<std::string>{""}) {
    EXPECT_TRUE(stored("InsAttributes/Attribute/Description/Languages").childNodes().empty());
  }
}

// The case names double as test names, so they have to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstancePicker,
    testing::Values(PickerCase{"Untouched", [](const InstancePage&) {}, {"Amount", ""}},
                    PickerCase{
                        "RemoveAll", [](const InstancePage& t) { t.press("cmdRemoveAllDescription"); }, {""}},
                    PickerCase{"RemoveOne",
                               [](const InstancePage& t) {
                                 // "Amount" is the only chosen column, so removing it ends in the
                                 // same single empty template as RemoveAll.
                                 t.selectRow("dtAttributesSelectedDescription", "Amount");
                                 t.press("cmdRemoveDescription");
                               },
                               {""}},
                    PickerCase{"AddOne",
                               [](const InstancePage& t) {
                                 // Once the choice changes, the entries are written anew: the
                                 // empty entry stored after "Amount" is gone and "Region" follows
                                 // it.
                                 t.selectRow("dtAttributesDescription", "Region");
                                 t.press("cmdAddDescription");
                               },
                               {"Amount", "Region"}},
                    PickerCase{"AddAllThenRemoveAll",
                               [](const InstancePage& t) {
                                 // The chosen list goes from Amount to all three, then to none,
                                 // then to Customer, so just that one is stored and the earlier
                                 // moves leave no trace.
                                 t.press("cmdAddAllDescription");
                                 t.press("cmdRemoveAllDescription");
                                 t.selectRow("dtAttributesDescription", "Customer");
                                 t.press("cmdAddDescription");
                               },
                               {"Customer"}},
                    PickerCase{"NoCurrentRow",
                               [](const InstancePage& t) {
                                 // Cell (-1, -1) clears the current cell, so Add has nothing to
                                 // move. The columns count as untouched and the stored empty entry
                                 // survives.
                                 t.grid("dtAttributesDescription").setCurrentCell(-1, -1);
                                 t.press("cmdAddDescription");
                               },
                               {"Amount", ""}}),
    [](const testing::TestParamInfo<PickerCase>& info) { return info.param.name; });

TEST_F(InstancePage, EachColumnIsDescribedInEveryDocumentLanguage) {
  open();
  selectRow("dtAttributesDescription", "Customer");
  find<QPushButton>("cmdAddDescription").click();
  // A move describes the row afresh in the picker's language.
  find<QComboBox>("cmbAttributesLanguagesDescription").setCurrentText("Spanish");
  // "Amount" has a Spanish text and "Customer" has none, so the second row shows blank and not its
  // English description.
  EXPECT_EQ(column("dtAttributesSelectedDescription", 1), (std::vector<std::string>{"El importe", ""}));
  page->Store();

  const std::vector<xml::Node> entries = state.oActivity->GetXMLNode().selectNodes("InsAttributes/Attribute");
  ASSERT_EQ(entries.size(), 2u);
  // Indexed by entry and then by language, English before Spanish, matching the loops below.
  const std::vector<std::vector<std::string>> expected = {{"The amount", "El importe"}, {"Customer", ""}};
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::vector<xml::Node> languages = entries[i].selectNodes("Description/Languages/Language");
    ASSERT_EQ(languages.size(), 2u);
    for (size_t l = 0; l < languages.size(); ++l) {
      const xml::Node description = languages[l].selectSingleNode("Description");
      EXPECT_EQ(languages[l].selectSingleNode("LanguageId").text(), l == 0 ? "English" : "Spanish");
      // Even an empty description must hold exactly one CDATA child, so the blank Spanish text of
      // "Customer" is checked for its node as well as its value.
      ASSERT_EQ(description.childNodes().size(), 1u);
      EXPECT_EQ(description.firstChild().nodeType(), xml::NodeType::CData);
      EXPECT_EQ(description.text(), expected[i][l]) << i << " " << l;
    }
  }
}

// A tick the user changed is stored "True" or "False"; the others keep their stored form.
TEST_F(InstancePage, StoresTheFlagsAsTicked) {
  open();
  // This flag was stored as "0" and the next as "True", so both really change and are written as
  // words.
  find<QCheckBox>("chkInicio").setChecked(true);
  find<QCheckBox>("chkMonoInstancia").setChecked(false);
  page->Store();
  const char* const items[] = {"MonoInstanceBotton", "Instance", "From", "Started", "Due"};
  // In the order of `items`. "From" was stored as "1" and is not touched, so it keeps "1" and does
  // not become "True".
  const char* const expected[] = {"False", "False", "1", "True", "True"};
  for (size_t i = 0; i < std::size(items); ++i)
    EXPECT_EQ(stored(std::string("InBoxConfig/Items/Item/") + items[i] + "/Visible").text(), expected[i])
        << items[i];
}

// A double-click on an attribute, or its button, puts a reference to it at the caret, and the
// text is kept for the language shown; nothing reaches the activity before Store.
TEST_F(InstancePage, AttributeReferencesGoIntoTheLanguageShown) {
  open();
  QComboBox& languages = find<QComboBox>("cmbInstanceLanguages");
  EXPECT_EQ(languages.currentText(), "English");
  box().setPlainText("Pay now");
  // Position 3 lies between "Pay" and the space. The reference brings a space on each side, so
  // together with the space already there two stand before "now".
  caretAt(3);
  doubleClickRow("dtAttributesInstances", 0);
  EXPECT_EQ(box().toPlainText().toStdString(), "Pay RevuVeziz(\"Amount\")  now");

  // Switching languages has to keep the English text typed so far and show the Spanish one, which
  // is still empty.
  languages.setCurrentText("Spanish");
  EXPECT_EQ(box().toPlainText(), "");
  EXPECT_EQ(column("dtAttributesInstances", 1), (std::vector<std::string>{"El importe", "", ""}));
  // The button takes the attribute from the current row, here "Customer" in row 1, while the
  // double-click above named its row by position.
  grid("dtAttributesInstances").setCurrentCell(1, 0);
  find<QPushButton>("cmdAddMacroAttribute").click();
  EXPECT_EQ(box().toPlainText().toStdString(), " RevuVeziz(\"Customer\") ");

  languages.setCurrentText("English");
  EXPECT_EQ(box().toPlainText().toStdString(), "Pay RevuVeziz(\"Amount\")  now");
  // Both languages have been edited by now, yet the activity is still the one open() took; the
  // texts arrive with Store().
  EXPECT_EQ(state.oActivity->GetXMLNode().xml(), before);

  page->Store();
  EXPECT_EQ(instanceText("English"), "Pay RevuVeziz(\"Amount\")  now");
  EXPECT_EQ(instanceText("Spanish"), " RevuVeziz(\"Customer\") ");
}

TEST_F(InstancePage, TheLanguageShownCanBecomeTheOnlyDefault) {
  open();
  // The button acts on the language shown, so the switch to Spanish has to come first.
  find<QComboBox>("cmbInstanceLanguages").setCurrentText("Spanish");
  find<QToolButton>("cmdSetAsDefaultInstances").click();
  page->Store();
  const std::vector<xml::Node> defaults =
      state.oActivity->GetXMLNode().selectNodes("InsDescription/Languages/Language[Default='1']");
  // Exactly one entry may be marked: setting a new default has to clear the mark on any other
  // language.
  ASSERT_EQ(defaults.size(), 1u);
  EXPECT_EQ(defaults[0].selectSingleNode("LanguageId").text(), "Spanish");
}

}  // namespace
