#include "styler/General.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTreeWidget>
#include <algorithm>

#include "../../studio/windows/qt_app.h"
#include "com/com_error.h"
#include "docs/XmlFncs.h"

namespace {

// A list whose first column has a long heading over short content and whose second column
// has short heading over long content.
struct List {
  List() {
    view.setColumnCount(2);
    view.setHeaderLabels({"A rather long column heading", "B"});
    auto* row = new QTreeWidgetItem(&view);
    row->setText(0, "x");
    row->setText(1, "a much longer cell text than its heading");
    view.header()->setStretchLastSection(false);
    view.show();
  }
  int Width(int column) const { return view.header()->sectionSize(column); }
  int Heading(int column) const { return view.header()->sectionSizeHint(column); }
  // What the column's content needs, as wide as the header lets a column be at the least: in a
  // narrow font "x" needs less than that.
  int Content(int column) const {
    return std::max(static_cast<const QAbstractItemView&>(view).sizeHintForColumn(column),
                    view.header()->minimumSectionSize());
  }
  // The application comes first: the list is a widget.
  bool app = (studio_test::App(), true);
  QTreeWidget view;
};

TEST(StylerGeneral, FitsColumnsToContentAndHeadingOrToContentAlone) {
  List list;
  ASSERT_GT(list.Heading(0), list.Content(0));
  styler::General::AjustarColumnas(&list.view, true);
  EXPECT_EQ(list.Width(0), list.Heading(0));
  EXPECT_EQ(list.Width(1), list.Content(1));
  styler::General::AjustarColumnas(&list.view, false);
  EXPECT_EQ(list.Width(0), list.Content(0));
  EXPECT_EQ(list.Width(1), list.Content(1));
}

TEST(StylerGeneral, AListWithoutColumnsIsLeftAsItIs) {
  List list;
  list.view.setColumnCount(0);
  EXPECT_NO_THROW(styler::General::AjustarColumnas(&list.view, true));
  EXPECT_EQ(list.view.columnCount(), 0);
  try {
    styler::General::AjustarColumnas(nullptr, false);
    FAIL() << "no list raised nothing";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), com::kObjectNotSet);
    EXPECT_NE(e.source().find(" General.AjustarColumnas() "), std::string::npos);
  }
}

TEST(StylerXmlAddElement, AppendsACopyOfTheRootAndLeavesTheNodeAsItIsForMalformedText) {
  xml::Document doc;
  ASSERT_TRUE(doc.loadXML("<Styles><Style/></Styles>"));
  const xml::Node root = doc.documentElement();
  EXPECT_EQ(docs::XmlFncs::xmlAddElement(root, "<Language><Id><![CDATA[O'Neil]]></Id></Language>"), root);
  EXPECT_EQ(root.xml(), "<Styles><Style/><Language><Id><![CDATA[O'Neil]]></Id></Language></Styles>");
  for (const char* malformed : {"<Language><Id></Language>", "", "text only", "<A/><B/>"}) {
    SCOPED_TRACE(malformed);
    EXPECT_EQ(docs::XmlFncs::xmlAddElement(root, malformed), root);
    EXPECT_EQ(root.childNodes().size(), 2u);
  }
  EXPECT_FALSE(docs::XmlFncs::xmlAddElement(xml::Node(), "<A"));
  try {
    docs::XmlFncs::xmlAddElement(xml::Node(), "<A/>");
    FAIL() << "no node raised nothing";
  } catch (const com::ComError& e) {
    EXPECT_NE(e.source().find(" XmlFncs.xmlAddElement() "), std::string::npos);
  }
}

}  // namespace
