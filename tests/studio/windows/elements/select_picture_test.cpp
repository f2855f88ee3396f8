#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <string>

#include "cCustomize.h"
#include "frame_home.h"
#include "frmSelectPicture.h"

namespace {

class SelectPicture : public studio_test::FrameHome {
 protected:
  // A small picture file of `colour`.
  std::string PictureFile(const char* name, Qt::GlobalColor colour) {
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(colour);
    const std::string file = home.file(name);
    // The format is named outright, so the content is a bitmap whatever extension the file has.
    EXPECT_TRUE(image.save(QString::fromStdString(file), "BMP"));
    return file;
  }
  // Lets a test give plain text a picture's extension, so that loading fails on the content and
  // not on the name.
  std::string TextFile(const char* name) {
    const std::string file = home.file(name);
    std::ofstream(file) << "not a picture\n";
    return file;
  }
  static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

TEST_F(SelectPicture, BrowseOffersTheFourPatternsInTheImagesFolderAndTakesTheChosenPicture) {
  // Queued before the click, because Browse takes its answer from this list.
  ui.files.push_back(PictureFile("red.bmp", Qt::red));
  frmSelectPicture dialog;
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), " Select Picture");
  EXPECT_EQ(dialog.focusWidget(), dialog.cmdBrowse);
  Click(dialog.cmdBrowse);
  ASSERT_EQ(ui.openChoices.size(), 1u);
  EXPECT_EQ(ui.openChoices[0].folder, cCustomize().GetPathImages());
  ASSERT_EQ(ui.openChoices[0].filters.size(), 1u);
  EXPECT_EQ(ui.openChoices[0].filters[0].patterns,
            (std::vector<std::string>{"*.bmp", "*.gif", "*.jpg", "*.wmf"}));
  EXPECT_TRUE(dialog.HasPicture);
  EXPECT_EQ(dialog.Picture.toImage().pixelColor(0, 0), QColor(Qt::red));
  EXPECT_FALSE(dialog.imgPicture->pixmap().isNull());
  Click(dialog.cmdOk);
  EXPECT_FALSE(dialog.Cancelado());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SelectPicture, ClearThenOkGivesNoPicture) {
  frmSelectPicture dialog;
  dialog.Picture = QPixmap(8, 8);
  dialog.HasPicture = true;
  dialog.show();
  EXPECT_FALSE(dialog.imgPicture->pixmap().isNull());
  Click(dialog.cmdClear);
  Click(dialog.cmdOk);
  EXPECT_FALSE(dialog.Cancelado());
  EXPECT_FALSE(dialog.HasPicture);
  EXPECT_TRUE(dialog.Picture.isNull());
  EXPECT_TRUE(dialog.imgPicture->pixmap().isNull());
}

TEST_F(SelectPicture, AFileThatIsNoPictureIsToldAndChangesNothing) {
  struct Case {
    const char* name;
    bool hadPicture;
  };
  // Starts both without and with a picture, since a failed load has to keep either state.
  for (const Case& c : {Case{"notes.bmp", false}, Case{"notes.bmp", true}, Case{"drawing.wmf", true}}) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    ui.files.push_back(TextFile(c.name));
    frmSelectPicture dialog;
    const QPixmap before = c.hadPicture ? QPixmap(8, 8) : QPixmap();
    dialog.Picture = before;
    dialog.HasPicture = c.hadPicture;
    dialog.show();
    Click(dialog.cmdBrowse);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, dialog.msgCannotLoadPicture);
    EXPECT_EQ(dialog.HasPicture, c.hadPicture);
    // Equal cache keys mean the very same pixmap and not just a similar one; two null pixmaps
    // match as well.
    EXPECT_EQ(dialog.Picture.cacheKey(), before.cacheKey());
    EXPECT_EQ(dialog.imgPicture->pixmap().isNull(), !c.hadPicture);
  }
}

TEST_F(SelectPicture, CancellingTheFileChoiceOrTheDialogKeepsThePicture) {
  frmSelectPicture dialog;
  const QPixmap before(8, 8);
  dialog.Picture = before;
  dialog.HasPicture = true;
  dialog.show();
  // No file is queued in this test, which is what makes the choice count as cancelled.
  Click(dialog.cmdBrowse);  // the recording seam cancels the choice
  EXPECT_TRUE(dialog.HasPicture);
  EXPECT_EQ(dialog.Picture.cacheKey(), before.cacheKey());
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_TRUE(dialog.Cancelado());
}

}  // namespace
