/*
 * Pins the layout and the passive behaviour of the generation method window: controls are looked
 * up by object name and compared with fixed positions, texts and sizes, then its buttons and
 * Escape are tried. A renamed control fails just as a moved one does.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <string>

#include "frame_home.h"
#include "frmGenerationMethod.h"

namespace {

class GenerationMethod : public studio_test::FrameHome {};

TEST_F(GenerationMethod, LaysOutTheMethodsAndTheirFieldsByName) {
  frmGenerationMethod window;
  window.show();
  EXPECT_EQ(window.windowTitle(), " Generation Method");
  EXPECT_EQ(window.size(), QSize(285, 171));
  struct Place {
    const char* name;
    QRect geometry;
  };
  // Qt gives a geometry relative to the parent widget, so positions of controls with different
  // parents are not in one coordinate system.
  for (const Place& p : {Place{"picCaption", {0, 0, 285, 20}}, Place{"panelMethods", {2, 22, 280, 121}},
                         Place{"cmbMethods", {4, 18, 198, 20}}, Place{"ssTabMethods", {4, 40, 272, 77}},
                         Place{"cmdOk", {116, 144, 83, 24}}, Place{"cmdCancel", {199, 144, 83, 24}}}) {
    auto* control = window.findChild<QWidget*>(p.name);
    ASSERT_NE(control, nullptr) << p.name;
    EXPECT_EQ(control->geometry(), p.geometry) << p.name;
  }
  const std::vector<std::vector<const char*>> fields = {{"pvDurationFixed"},
                                                        {"pvAverageNormalValue", "pvDesviationNormalValue"},
                                                        {"pvMinValueUniform", "pvMaxValueUniform"},
                                                        {"pvAverageValueExponential"}};
  const char* tabs[] = {"Fixed", "Normal Distribution", "Uniform Distribution", "Exponential Distribution"};
  // The loop dereferences the page at each index, and a missing page would be null, so a wrong
  // count has to stop the test here.
  ASSERT_EQ(window.ssTabMethods->count(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(window.ssTabMethods->tabText(i).toStdString(), tabs[i]);
    for (const char* name : fields[i]) {
      // The search starts at the tab's own page, so a field placed on another tab is not found.
      auto* field = window.ssTabMethods->widget(i)->findChild<QLineEdit*>(name);
      ASSERT_NE(field, nullptr) << name;
      EXPECT_EQ(field->text(), "0,00");
      EXPECT_EQ(field->size(), QSize(70, 20));
    }
  }
  EXPECT_EQ(window.cmbMethods->count(), 0);
  EXPECT_EQ(window.cmdOk->text(), "&Ok");
}

TEST_F(GenerationMethod, ItsButtonsDoNothingAndEscapeClosesIt) {
  frmGenerationMethod window;
  window.show();
  QTest::mouseClick(window.cmdOk, Qt::LeftButton);
  QTest::mouseClick(window.cmdCancel, Qt::LeftButton);
  window.ssTabMethods->setCurrentIndex(2);
  // Neither button closes the window, and neither does switching to the third tab.
  EXPECT_TRUE(window.isVisible());
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(window.Cancelado());
}

}  // namespace
