/*
 * Drives a ResourceStructurePage through its public methods, real mouse clicks and key strokes,
 * then checks both its widgets and the XML documents beneath it. The fixture loads two documents,
 * wraps them in the collections the page points to, and shows the page before looking up its tree
 * and list. Prompts and message boxes are answered from queues in `ui`, which must be filled
 * before the call that asks. The modal selector likewise gets its answer arranged before it opens.
 * Values are read back by `Stored` or by XPath, so a change that reached only the widgets would
 * fail.
 */
#include "resource_structure_page.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <string>
#include <vector>

#include "case_name.h"
#include "frame_home.h"
#include "number_field.h"
#include "xml/xml.h"

namespace {

using VireoStudio::ResourceStructurePage;

// One catalogue entry as XML. The id sits in a CDATA section, so characters such as & or < need no
// escaping. Value 7 and UnitTime 2 are relied on further down, where the page must show a cost of
// 7 and the unit "Day", the entry at index 2 when counting from 0 in the list given to
// `SetChoices`.
std::string ResourceXml(const std::string& pId, const char* pQuantity = "1") {
  return "<Resource><ResourceId><![CDATA[" + pId +
         "]]></ResourceId><Type><![CDATA[Person]]></Type><Quantity>" + pQuantity +
         "</Quantity><Consumable>0</Consumable><Disponibility>100</Disponibility>"
         "<Amount><Value>7</Value><UnitTime>2</UnitTime></Amount></Resource>";
}

// The page over an empty structure tree and a process catalogue of "Clerk" and "Printer".
class StructurePage : public studio_test::FrameHome {
 protected:
  void SetUp() override {
    FrameHome::SetUp();
    ASSERT_TRUE(structuresDoc.loadXML("<ResourceStructures/>"));
    ASSERT_TRUE(
        resourcesDoc.loadXML("<Resources>" + ResourceXml("Clerk") + ResourceXml("Printer") + "</Resources>"));
    // The collections work on the elements of the two documents, which is why the tests can look
    // for the page's changes in `structuresDoc` directly.
    structures.SetResStructuresXML(structuresDoc.documentElement());
    resources.SetResourcesXML(resourcesDoc.documentElement());
    page = std::make_unique<ResourceStructurePage>();
    // The page is given plain pointers to members of the fixture. `page` is declared after them,
    // so it is destroyed first and its pointers stay valid for its whole life.
    page->oStructures = &structures;
    page->oResources = &resources;
    page->SetChoices({"Machine", "Person"}, {"Minute", "Hour", "Day", "Week", "Month", "Quarter", "Year"});
    page->FillStructures();
    page->resize(900, 500);
    page->show();
    tree = page->findChild<QTreeWidget*>("TreeStructure");
    list = page->findChild<QTreeWidget*>("lstvResourcesStructure");
  }

  // Adds a structure named `name`: a root, or a child of the node with `parentKey`.
  void Add(const char* name, const char* parentKey = nullptr) {
    // The name is queued first because the page asks for it during the call below.
    ui.texts.push_back(std::string(name));
    if (!parentKey) return page->NewRootStructure();
    // A new child goes under the current node, so the parent is made current by a click. A failed
    // assertion inside `Click` ends only `Click`; the test would go on with whichever node was
    // current.
    Click(parentKey);
    page->NewStructure();
  }
  // Looks at the whole tree, not just the roots, for the key held as user data of column 0. Null
  // when no node has it.
  QTreeWidgetItem* Node(const std::string& key) const {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
      if ((*it)->data(0, Qt::UserRole).toString().toStdString() == key) return *it;
    return nullptr;
  }
  void Click(const std::string& key) const {
    QTreeWidgetItem* node = Node(key);
    ASSERT_TRUE(node);
    // The click is sent to a point in the viewport, so the node has to be scrolled into view for
    // its rectangle to lie where a click can hit it.
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
  }
  // The tree as "key=text" lines, a node before its children.
  std::vector<std::string> Tree() const {
    std::vector<std::string> nodes;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
      nodes.push_back((*it)->data(0, Qt::UserRole).toString().toStdString() + "=" +
                      (*it)->text(0).toStdString());
    return nodes;
  }
  // Reads the document and not the tree. The search covers structures at any depth, and "(none)"
  // stands for a key that is not stored, which is how a deletion is checked.
  std::string Stored(const std::string& key, const char* field) const {
    for (const xml::Node& node : structuresDoc.documentElement().selectNodes(".//ResourceStructure"))
      if (node.selectSingleNode("Key").text() == key) return node.selectSingleNode(field).text();
    return "(none)";
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      rows.push_back(list->topLevelItem(i)->text(0).toStdString());
    return rows;
  }
  // Ticks `ids` in the selector the next AddRemoveResources opens, then presses OK.
  void ChooseInSelector(std::vector<QString> ids) {
    // Must be called before `AddRemoveResources`, which does not return until the selector is
    // closed. The ids are captured by value because the handler runs after this function has
    // returned. Each id must be a row of the selector, since the first match is used without a
    // check.
    studio_test::AnswerNext<QDialog>([ids](QDialog& selector) {
      EXPECT_EQ(selector.objectName(), "frmResourcesSelector");
      auto* rows = selector.findChild<QTreeWidget*>("lstvResources");
      for (const QString& id : ids)
        rows->findItems(id, Qt::MatchExactly).value(0)->setCheckState(0, Qt::Checked);
      QTest::mouseClick(selector.findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
    });
  }
  template <class Control>
  Control* Find(const char* name) const {
    return page->findChild<Control*>(name);
  }

  // The documents come first and the page after the collections, so that destruction runs from the
  // page back to the XML it works on.
  xml::Document structuresDoc;
  xml::Document resourcesDoc;
  cResStructures structures;
  cResources resources;
  std::unique_ptr<ResourceStructurePage> page;
  QTreeWidget* tree = nullptr;
  QTreeWidget* list = nullptr;
};

// Keys join the parent's key and a number with "|": the second child of R1 is R1|I2, and a child
// of R1|I1 is R1|I1|I1. Numbers run separately under each parent, so the first child of R2 is I1
// again.
TEST_F(StructurePage, NewStructuresAreKeyedByPathAndADeletedIdIsNotGivenAgain) {
  Add("Head office");
  Add("Sales", "R1");
  Add("North", "R1|I1");
  Add("Store");
  Add("Dock", "R2");
  Add("Two", "R1");
  Add("Three", "R1");
  EXPECT_EQ(ui.textInputs[0].caption, "New Root Structure");
  EXPECT_EQ(ui.textInputs[1].caption, "New Structure");
  EXPECT_EQ(ui.textInputs[1].prompt, ui.textInputs[0].prompt);
  EXPECT_EQ(Tree(), (std::vector<std::string>{"R1=Head office", "R1|I1=Sales", "R1|I1|I1=North", "R1|I2=Two",
                                              "R1|I3=Three", "R2=Store", "R2|I1=Dock"}));
  // R1|I3 is the last child of R1. Once it is gone, two children remain, and numbering by count or
  // by the highest number left would give I3 again. The next one must be I4.
  Click("R1|I3");
  ui.answers.push_back(ui::Answer::Yes);
  page->DeleteStructure();
  // The question is answered Yes here, but its default has to be No, so that a hasty Enter deletes
  // nothing.
  EXPECT_EQ(ui.messages.back().defaultButton, ui::Answer::No);
  EXPECT_EQ(Stored("R1|I3", "Description"), "(none)");
  Add("Four", "R1");
  EXPECT_EQ(Stored("R1|I4", "Description"), "Four");
  EXPECT_EQ(Stored("R1|I4", "StructureId"), "4");
}

TEST_F(StructurePage, ACancelledNameOrDeletionChangesNothing) {
  Add("Head office");
  // An empty optional is a cancelled prompt, which differs from an empty text.
  ui.texts.push_back(std::nullopt);
  page->NewRootStructure();
  Click("R1");
  ui.answers.push_back(ui::Answer::No);
  page->DeleteStructure();
  EXPECT_EQ(Tree(), (std::vector<std::string>{"R1=Head office"}));
  // With no current node there is no parent to add to, so the page must not even ask. The two
  // prompts counted are the one for "Head office" and the cancelled one.
  tree->setCurrentItem(nullptr);
  page->NewStructure();
  EXPECT_EQ(ui.textInputs.size(), 2u);
}

// A text typed into the node's editor and the description expected afterwards, both in the
// document and in the tree.
struct RenameCase {
  const char* typed;
  const char* stored;
};

// GoogleTest finds this by overload and shows the typed text in quotes, so that blank cases can be
// told apart in its output.
void PrintTo(const RenameCase& pCase, std::ostream* pOut) { *pOut << "\"" << pCase.typed << "\""; }

class RenamingInPlace : public StructurePage, public ::testing::WithParamInterface<RenameCase> {};

// The node's text edited in place and confirmed with Enter.
TEST_P(RenamingInPlace, TrimsTheTextAndRefusesBlanks) {
  Add("Head office");
  Click("R1");
  page->EditStructure();
  // The delegate's editor is a child of the viewport and exists only while the node is being
  // edited, so it is looked up after `EditStructure`.
  auto* editor = tree->viewport()->findChild<QLineEdit*>();
  ASSERT_TRUE(editor);
  editor->setText(GetParam().typed);
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();  // the delegate commits and closes the editor queued
  EXPECT_EQ(Stored("R1", "Description"), GetParam().stored);
  EXPECT_EQ(Node("R1")->text(0).toStdString(), GetParam().stored);
  // Renaming touches the description only. The key is built from numbers, so children keyed under
  // R1 keep their path.
  EXPECT_EQ(Stored("R1", "Key"), "R1");
}

// Blank and empty texts are refused and leave "Head office"; " X " is accepted and stored as "X".
INSTANTIATE_TEST_SUITE_P(Texts, RenamingInPlace,
                         ::testing::Values(RenameCase{"   ", "Head office"}, RenameCase{"", "Head office"},
                                           RenameCase{" X ", "X"}),
                         [](const auto& info) { return testkit::TextName(info.param.typed); });

TEST_F(StructurePage, ResourcesComeFromTheSelectorAndAreEditedOnTheStructureOnly) {
  Add("Head office");
  Click("R1");
  // Ticked in the opposite order to the catalogue, to show that the rows do not follow the order
  // of ticking.
  ChooseInSelector({"Printer", "Clerk"});
  page->AddRemoveResources();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Clerk", "Printer"}));
  // The first row's details are shown without a click on it.
  EXPECT_EQ(Find<QLineEdit>("txtResId")->text(), "Clerk");
  EXPECT_FALSE(Find<QPushButton>("cmdOkResStructure")->isVisible());
  page->EditResource();
  EXPECT_TRUE(Find<QPushButton>("cmdOkResStructure")->isVisible());
  // The tree is locked during the edit, so the current structure cannot change under the resource
  // being edited.
  EXPECT_FALSE(tree->isEnabled());
  // Trimmed and compared without regard to case, " printer " is the existing "Printer". The
  // refusal leaves the edit open, so the next name can be typed straight away.
  Find<QLineEdit>("txtResId")->setText(" printer ");
  QTest::mouseClick(Find<QPushButton>("cmdOkResStructure"), Qt::LeftButton);
  EXPECT_EQ(ui.messages.back().text, page->MsgResourceExist);
  Find<QLineEdit>("txtResId")->setText("  Senior clerk ");
  Find<QCheckBox>("chkResConsumable")->click();
  // A consumable has no unit of time: the box disappears, and the stored UnitTime goes from 2 to
  // 0.
  EXPECT_FALSE(Find<QComboBox>("cmbResUnitTime")->isVisible());
  QTest::mouseClick(Find<QPushButton>("cmdOkResStructure"), Qt::LeftButton);
  EXPECT_TRUE(tree->isEnabled());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Senior clerk", "Printer"}));
  const xml::Node held = structuresDoc.documentElement().selectSingleNode("ResourceStructure/Resources");
  ASSERT_TRUE(held);
  // Still two resources, so the edited one took the place of the old one. In the document it is
  // now second, while its row stays first in the list.
  EXPECT_EQ(held.selectNodes("Resource/ResourceId").size(), 2u);
  EXPECT_EQ(held.selectSingleNode("Resource[2]/ResourceId").text(), "Senior clerk");
  EXPECT_EQ(held.selectSingleNode("Resource[2]/Consumable").text(), "1");
  EXPECT_EQ(held.selectSingleNode("Resource[2]/Amount/UnitTime").text(), "0");
  // The structure holds its own copy, and the catalogue's entry keeps its name.
  EXPECT_EQ(resourcesDoc.documentElement().selectSingleNode("Resource[1]/ResourceId").text(), "Clerk");
}

TEST_F(StructurePage, EditWithoutAStructureSaysSoAndCancelBringsBackTheStoredValues) {
  page->EditResource();
  EXPECT_EQ(ui.messages.back().text, "Not exist Structure for edit. Operation is cancelled.");
  Add("Head office");
  Click("R1");
  ChooseInSelector({"Clerk"});
  page->AddRemoveResources();
  page->EditResource();
  // The changed text is never confirmed, so Cancel has to fetch "Clerk" again from the stored
  // resource.
  Find<QLineEdit>("txtResId")->setText("Other");
  QTest::mouseClick(Find<QPushButton>("cmdCancelResStructure"), Qt::LeftButton);
  EXPECT_EQ(Find<QLineEdit>("txtResId")->text(), "Clerk");
  EXPECT_EQ(Find<VireoStudio::NumberField>("pvResCost")->value(), 7);
  EXPECT_EQ(Find<QComboBox>("cmbResUnitTime")->currentText(), "Day");
  EXPECT_FALSE(page->WorkingResource());
}

// A cost typed with "." in a format whose decimal point is "," is the same cost, not ten times it.
TEST_F(StructurePage, ACostTypedWithTheOtherDecimalPointIsStoredAsItReads) {
  Add("Head office");
  Click("R1");
  ChooseInSelector({"Clerk"});
  page->AddRemoveResources();
  page->EditResource();
  auto* cost = Find<VireoStudio::NumberField>("pvResCost");
  // Only this field gets the Spanish format, whose decimal point is a comma. It is set after the
  // edit has begun, so the result does not depend on the machine's locale.
  cost->setLocale(QLocale(QLocale::Spanish));
  // Selecting everything makes the typed text replace the 7 instead of being added to it.
  cost->selectAll();
  QTest::keyClicks(cost, "2.5");
  QTest::mouseClick(Find<QPushButton>("cmdOkResStructure"), Qt::LeftButton);
  // The field shows the number in its own format, "2,5", while the document keeps a full stop
  // whatever the locale.
  EXPECT_EQ(cost->text().toStdString(), "2,5");
  EXPECT_EQ(structuresDoc.documentElement()
                .selectSingleNode("ResourceStructure/Resources/Resource/Amount/Value")
                .text(),
            "2.5");
}

}  // namespace
