/*
 * Loads page settings from a fixture file, applies them once to hidden widgets and a print
 * control, and checks what the control ends up with. Margins, border style and the header and
 * footer texts are in the control as soon as the settings are applied. Colours and fonts stay in
 * the holders until the control emits its drawing signals, so the second test emits those itself.
 */
#include "print_page_setup.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLineEdit>
#include <QWidget>
#include <memory>

#include "cPageSettings.h"
#include "flow_print_control.h"
#include "qt_app.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

// The fixture's page settings put in force on hidden holders and a print control.
class PrintPageSetup : public testing::Test {
 protected:
  void SetUp() override {
    studio_test::App();
    ASSERT_TRUE(file.load(testkit::Fixture("studio/page_settings/BPSettings.xml")));
    settings.SetPageSettingsXML(file.selectSingleNode("/Settings/PageSettings"));
    owner = std::make_unique<QWidget>();
    // The holders are plain pointers owned by the parent widget, which must outlive their use.
    holders = {new QLineEdit(owner.get()), new QLineEdit(owner.get()), new QFrame(owner.get())};
    VireoStudio::ConnectPrintHolders(control, holders);
    VireoStudio::PrintFieldValues values;
    values.businessProcessName = "Claims";
    values.netName = "Main|net";
    values.fileName = "Claims.wfz";
    VireoStudio::ApplyPageSettings(settings, holders, control, values);
  }

  xml::Document file;
  cPageSettings settings;
  std::unique_ptr<QWidget> owner;
  VireoStudio::PrintHolders holders;
  print::FlowPrintControl control;
};

TEST_F(PrintPageSetup, MarginsBorderAndBothLayoutsReachTheControl) {
  EXPECT_EQ(control.TopMargin, 400);
  EXPECT_EQ(control.BottomMargin, 410);
  EXPECT_EQ(control.LeftMargin, 420);
  EXPECT_EQ(control.RightMargin, 430);
  EXPECT_EQ(control.HeaderMargin, 90);
  EXPECT_EQ(control.FooterMargin, 100);
  EXPECT_EQ(control.PageBorderStyle, 3);
  // A bar separates the left, middle and right parts, so the one inside the value "Main|net" is
  // dropped: it prints as "Mainnet", and the empty middle leaves two bars together.
  EXPECT_EQ(control.HeaderLayout, "Claims||Mainnet");
  EXPECT_EQ(control.FooterLayout, "Claims.wfz||<PAGE>");
}

// The settings' colours are 0x00BBGGRR: 255 is red, 65280 green, 16711680 blue.
TEST_F(PrintPageSetup, EachDrawingEventGivesTheControlItsHoldersLook) {
  emit control.BeforeHeader();
  EXPECT_EQ(control.ForeColor, QColor(255, 0, 0));
  EXPECT_EQ(control.Font.family(), "Arial");
  EXPECT_EQ(control.Font.pointSize(), 10);
  EXPECT_TRUE(control.Font.italic());
  EXPECT_FALSE(control.Font.bold());
  EXPECT_FALSE(control.Font.underline());
  emit control.BeforeFooter();
  EXPECT_EQ(control.ForeColor, QColor(0, 255, 0));
  EXPECT_EQ(control.Font.family(), "Courier New");
  EXPECT_EQ(control.Font.pointSize(), 8);
  EXPECT_TRUE(control.Font.bold());
  EXPECT_TRUE(control.Font.underline());
  EXPECT_FALSE(control.Font.italic());
  // This must follow BeforeFooter: the font checked below is the one the footer left in the
  // control.
  emit control.BeforeBorder();
  EXPECT_EQ(control.ForeColor, QColor(0, 0, 255));
  EXPECT_EQ(control.Font.family(), "Courier New") << "the border takes only the colour";
}

}  // namespace
