/*
 * Shows the organisations window over a small XML document and reads its tree, layout and error
 * reports back. The fixture parses the document, and a test hands its root element to the dialog
 * before showing it, because the tree is filled when the window is activated. Without a node the
 * same activation ends in a logged error and one message box. The layout test needs no data and
 * compares plain geometry.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "caption_bar.h"
#include "frame_home.h"
#include "frmDisplayProfilesOrgs.h"
#include "xml/xml.h"

namespace {

// The first organisation lists its profiles out of alphabetical order to make the sorting visible.
// The second has an empty description, no profiles and an apostrophe in its unit id.
const char* const kOrganizations = R"(<Organizations>
  <Organization>
    <OrgId><![CDATA[1]]></OrgId>
    <UOId><![CDATA[2]]></UOId>
    <OrgDescription><![CDATA[Acme]]></OrgDescription>
    <Profiles>
      <Profile><PrfId><![CDATA[Manager]]></PrfId></Profile>
      <Profile><PrfId><![CDATA[Auditor]]></PrfId></Profile>
      <Profile><PrfId><![CDATA[Clerk]]></PrfId></Profile>
    </Profiles>
  </Organization>
  <Organization>
    <OrgId><![CDATA[1]]></OrgId>
    <UOId><![CDATA[O'Neil]]></UOId>
    <OrgDescription/>
    <Profiles/>
  </Organization>
</Organizations>)";

class DisplayProfilesOrgs : public studio_test::FrameHome {
 protected:
  void SetUp() override {
    FrameHome::SetUp();
    ASSERT_TRUE(document.loadXML(kOrganizations));
  }

  // The texts of the tree: each root, then its children indented by two blanks.
  static std::vector<std::string> Texts(const QTreeWidget& tree) {
    std::vector<std::string> texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
      const QTreeWidgetItem* root = tree.topLevelItem(i);
      texts.push_back(root->text(0).toStdString());
      for (int j = 0; j < root->childCount(); ++j)
        texts.push_back("  " + root->child(j)->text(0).toStdString());
    }
    return texts;
  }

  // Owns the nodes that a dialog is given; as a fixture member it outlives each dialog made in a
  // test body.
  xml::Document document;
};

TEST_F(DisplayProfilesOrgs, ShowsEachOrganisationWithItsProfilesSortedAndLeavesTheNodeAlone) {
  const std::string before = document.xml();
  frmDisplayProfilesOrgs dialog;
  dialog.xmlOrganizations = document.documentElement();
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), " Organizations");
  // The empty description leaves nothing before the first separator, so the second root starts
  // with a blank.
  EXPECT_EQ(Texts(*dialog.treeOrg),
            (std::vector<std::string>{"Acme - OrgId: 1 - UOId: 2", "  Auditor", "  Clerk", "  Manager",
                                      " - OrgId: 1 - UOId: O'Neil"}));
  EXPECT_TRUE(dialog.treeOrg->topLevelItem(0)->isExpanded());
  EXPECT_FALSE(dialog.treeOrg->topLevelItem(0)->icon(0).isNull());
  EXPECT_EQ(dialog.focusWidget(), dialog.treeOrg);
  EXPECT_EQ(document.xml(), before);
  EXPECT_TRUE(ui.messages.empty());

  // Showing the same dialog again adds nothing.
  dialog.hide();
  dialog.show();
  EXPECT_EQ(dialog.treeOrg->topLevelItemCount(), 2);
  EXPECT_EQ(dialog.treeOrg->topLevelItem(0)->childCount(), 3);

  dialog.cmdClose->click();
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(DisplayProfilesOrgs, WithoutANodeTheErrorIsShownAndTheTreeStaysEmpty) {
  frmDisplayProfilesOrgs dialog;
  dialog.show();
  EXPECT_EQ(dialog.treeOrg->topLevelItemCount(), 0);
  ASSERT_EQ(logger.calls.size(), 2u);
  EXPECT_EQ(logger.calls[0].number, 91);
  EXPECT_EQ(logger.calls[0].source,
            " frmDisplayProfilesOrgs.FillData()  frmDisplayProfilesOrgs.Form_Activate() ");
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(DisplayProfilesOrgs, TheTreeAndTheButtonFillTheWindowWithinThreePixels) {
  frmDisplayProfilesOrgs dialog;
  dialog.resize(300, 200);
  dialog.show();
  const int caption = VireoStudio::CaptionBar::kHeight;
  const int button = dialog.cmdClose->height();
  // Three pixels stay free on each side: 300 - 2 * 3 = 294. The tree starts at caption + 3 and
  // ends at 200 - 3 - button, exactly where the button begins.
  EXPECT_EQ(dialog.treeOrg->geometry(), QRect(3, caption + 3, 294, 200 - button - caption - 6));
  EXPECT_EQ(dialog.cmdClose->geometry(), QRect(3, 200 - 3 - button, 294, button));
  // Too small a window keeps the last layout.
  dialog.resize(300, caption + button + 4);
  // This height would leave the tree 4 - 6 = -2 pixels, so the layout is skipped and the tree
  // keeps its size from the 200-pixel window.
  EXPECT_EQ(dialog.treeOrg->geometry().height(), 200 - button - caption - 6);
}

}  // namespace
