/*
 * Shows a frmResourcesSelector over a catalogue and the resources a structure already holds, ticks
 * rows, and checks what OK or Cancel leaves behind. The fixture gives the dialog both collections
 * before showing it; the tests then compare its rows as short texts. One resource is in both
 * collections with different quantities, so the result reveals which copy was taken. `Held` reads
 * the collection through the dialog after it has closed.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <string>
#include <vector>

#include "com/convert.h"
#include "frame_home.h"
#include "frmResourcesSelector.h"
#include "xml/xml.h"

namespace {

// The quantity is what tells two entries with the same id apart: the catalogue's "Clerk" has 1,
// the structure's has 5.
std::string ResourceXml(const std::string& pId, const char* pQuantity = "1") {
  return "<Resource><ResourceId><![CDATA[" + pId +
         "]]></ResourceId><Type><![CDATA[Person]]></Type><Quantity>" + pQuantity +
         "</Quantity><Consumable>0</Consumable><Disponibility>100</Disponibility></Resource>";
}

// The catalogue "Clerk", "Printer", "Desk"; the structure holds its own "Clerk" (quantity 5)
// and "Lamp", which the catalogue no longer has.
class ResourcesSelector : public studio_test::FrameHome {
 protected:
  void SetUp() override {
    FrameHome::SetUp();
    ASSERT_TRUE(allDoc.loadXML("<Resources>" + ResourceXml("Clerk") + ResourceXml("Printer") +
                               ResourceXml("Desk") + "</Resources>"));
    ASSERT_TRUE(structureDoc.loadXML("<Resources>" + ResourceXml("Clerk", "5") + ResourceXml("Lamp") +
                                     "</Resources>"));
    // Both collections are in place before `show`, and the rows are read right after it with no
    // further call to fill them.
    dialog = std::make_unique<VireoStudio::frmResourcesSelector>();
    dialog->oResourcesAll = std::make_shared<cResources>();
    dialog->oResourcesAll->SetResourcesXML(allDoc.documentElement());
    dialog->oResourcesStructure = std::make_shared<cResources>();
    dialog->oResourcesStructure->SetResourcesXML(structureDoc.documentElement());
    dialog->show();
    list = dialog->findChild<QTreeWidget*>("lstvResources");
    ASSERT_TRUE(list);
  }

  // Each row as "text:key", with "+" when ticked and "b" when bold.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* row = list->topLevelItem(i);
      rows.push_back(row->text(0).toStdString() + ":" + row->data(0, Qt::UserRole).toString().toStdString() +
                     (row->checkState(0) == Qt::Checked ? "+" : "") + (row->font(0).bold() ? "b" : ""));
    }
    return rows;
  }
  // The text must match exactly. Null when no row has it.
  QTreeWidgetItem* RowOf(const char* text) const { return list->findItems(text, Qt::MatchExactly).value(0); }
  // Id and quantity of each resource, as "Clerk/5". The collection is fetched from the dialog on
  // each call, so the result holds even if OK puts another one in its place.
  std::vector<std::string> Held() const {
    std::vector<std::string> held;
    for (const auto& resource : dialog->oResourcesStructure->GetResourcesAsCollection())
      held.push_back(resource->GetResourceId() + "/" + com::DoubleToText(resource->GetQuantity()));
    return held;
  }
  void Click(const char* name) const {
    QTest::mouseClick(dialog->findChild<QPushButton*>(name), Qt::LeftButton);
  }

  // Declared before the dialog, so the XML outlives the collections that the dialog holds.
  xml::Document allDoc;
  xml::Document structureDoc;
  std::unique_ptr<VireoStudio::frmResourcesSelector> dialog;
  QTreeWidget* list = nullptr;
};

// Five entries give four rows, as "Clerk" is listed once. It leaves its first place in the
// catalogue and appears among the structure's own, which come last and start ticked. The key of a
// row is "K" followed by the id.
TEST_F(ResourcesSelector, ListsTheCatalogueThenTheStructuresOwnTicked) {
  EXPECT_EQ(dialog->windowTitle(), " Resource Selector");
  EXPECT_EQ(list->headerItem()->text(0), "Resources");
  EXPECT_EQ(dialog->findChild<QCheckBox*>("chkSelectAll")->text(), "Select/UnSelect All");
  EXPECT_EQ(Rows(),
            (std::vector<std::string>{"Printer:KPrinter", "Desk:KDesk", "Clerk:KClerk+b", "Lamp:KLamp+b"}));
}

TEST_F(ResourcesSelector, OkTakesTheTickedRowsInListOrderWithTheirOwnValues) {
  // Bold follows the tick at once: "Desk" gains it and "Lamp" loses it before OK is pressed.
  RowOf("Desk")->setCheckState(0, Qt::Checked);
  RowOf("Lamp")->setCheckState(0, Qt::Unchecked);
  EXPECT_EQ(Rows(),
            (std::vector<std::string>{"Printer:KPrinter", "Desk:KDesk+b", "Clerk:KClerk+b", "Lamp:KLamp"}));
  Click("cmdOk");
  EXPECT_FALSE(dialog->Cancelado());
  EXPECT_FALSE(dialog->isVisible());
  // "Desk" comes from the catalogue with its quantity 1, while "Clerk" keeps the structure's 5 and
  // is not replaced by the catalogue's 1. "Lamp" was unticked and is gone.
  EXPECT_EQ(Held(), (std::vector<std::string>{"Desk/1", "Clerk/5"}));
  // Taking "Desk" does not remove it from the catalogue, which still has its three entries.
  EXPECT_EQ(dialog->oResourcesAll->GetResourcesAsCollection().size(), 3u);
}

TEST_F(ResourcesSelector, SelectAllTicksAndUnticksEveryRow) {
  auto* all = dialog->findChild<QCheckBox*>("chkSelectAll");
  // On its box, which is where it is whatever the width of its caption in the machine's font.
  QStyleOptionButton option;
  option.initFrom(all);
  const QPoint box = all->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, all).center();
  // The rows start out mixed, two ticked and two not. The first click must tick the rest without
  // toggling the ticked ones; the second clears them all.
  QTest::mouseClick(all, Qt::LeftButton, {}, box);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Printer:KPrinter+b", "Desk:KDesk+b", "Clerk:KClerk+b",
                                              "Lamp:KLamp+b"}));
  QTest::mouseClick(all, Qt::LeftButton, {}, box);
  EXPECT_EQ(Rows(),
            (std::vector<std::string>{"Printer:KPrinter", "Desk:KDesk", "Clerk:KClerk", "Lamp:KLamp"}));
  Click("cmdOk");
  // OK with nothing ticked is a valid choice and empties the structure; it is not treated as a
  // cancel.
  EXPECT_TRUE(Held().empty());
}

TEST_F(ResourcesSelector, CancelLeavesTheStructureUntouched) {
  // The whole document is compared as text, so a changed order or value would be noticed as well
  // as a missing resource.
  const std::string before = structureDoc.xml();
  RowOf("Printer")->setCheckState(0, Qt::Checked);
  // One row is added and one taken away, so both kinds of change must be dropped.
  RowOf("Clerk")->setCheckState(0, Qt::Unchecked);
  Click("cmdCancel");
  EXPECT_TRUE(dialog->Cancelado());
  EXPECT_EQ(structureDoc.xml(), before);
}

}  // namespace
