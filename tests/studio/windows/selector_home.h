#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "find_control.h"
#include "frame_home.h"
#include "xml/xml.h"

namespace studio_test {

// How a row of a selector is taken.
enum class Pick { Enter, DoubleClick, OkButton };

// One way of taking one row, and the description of the entry it hands back.
struct ChoiceCase {
  const char* name;
  int row;
  Pick how;
  std::string description;
};

inline void PrintTo(const ChoiceCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

// The test name of a ChoiceCase.
inline std::string ChoiceName(const testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; }

// A home for one of the catalogue selectors (`Dialog`, its grid named `grid`): the catalogue
// path set in the settings, the controls found by name, and the ways a user picks a row.
template <class Dialog>
class SelectorHome : public FrameHome {
 protected:
  SelectorHome(std::string pSettingsPath, std::string pGrid)
      : settingsPath_(std::move(pSettingsPath)), gridName_(std::move(pGrid)) {}

  // Points the settings at the catalogue `path`.
  void useCatalogue(const std::string& path) const {
    xml::Document settings;
    ASSERT_TRUE(settings.load(home.file("BPSettings.xml")));
    settings.selectSingleNode(settingsPath_).setText(path);
    settings.save(home.file("BPSettings.xml"));
  }
  // Shows the new dialog, its inputs set, as its caller does.
  Dialog& show(std::unique_ptr<Dialog> made) {
    dialog = std::move(made);
    dialog->show();
    QCoreApplication::processEvents();
    return *dialog;
  }

  template <class Control>
  Control& find(const char* name) const {
    return testkit::FindControl<Control>(*dialog, name);
  }
  QTableWidget& grid() const { return find<QTableWidget>(gridName_.c_str()); }
  QPushButton& ok() const { return find<QPushButton>("cmdOk"); }

  // The texts of the first `columns` cells of each row, joined by "/".
  std::vector<std::string> rows(int columns = 2) const {
    std::vector<std::string> out;
    for (int i = 0; i < grid().rowCount(); ++i) {
      std::string row = grid().item(i, 0)->text().toStdString();
      for (int c = 1; c < columns; ++c) row += "/" + grid().item(i, c)->text().toStdString();
      out.push_back(row);
    }
    return out;
  }
  // A double-click as the user makes it: a click, then the second press.
  static void doubleClick(QWidget& target, QPoint at) {
    QTest::mouseClick(&target, Qt::LeftButton, {}, at);
    QTest::mouseDClick(&target, Qt::LeftButton, {}, at);
  }
  // Takes `row` the way given: moving down to it and pressing Enter or OK, or double-clicking it.
  void choose(int row, Pick way) const {
    if (way == Pick::DoubleClick) {
      doubleClick(*grid().viewport(), grid().visualItemRect(grid().item(row, 0)).center());
      return;
    }
    for (int i = 0; i < row; ++i) QTest::keyClick(&grid(), Qt::Key_Down);
    if (way == Pick::Enter)
      QTest::keyClick(&grid(), Qt::Key_Return);
    else
      ok().click();
  }
  // With no row to take, Enter and a double-click leave the dialog open and cancelled.
  void expectNothingToTake() const {
    EXPECT_EQ(grid().rowCount(), 0);
    EXPECT_FALSE(ok().isEnabled());
    QTest::keyClick(&grid(), Qt::Key_Return);
    doubleClick(*grid().viewport(), grid().viewport()->rect().center());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->Cancelado());
  }

  // The dialog ended by taking `row`, and `chosen` is a copy of that row's entry.
  template <class Entry>
  void expectTaken(Entry& chosen, int row, const std::string& description) const {
    ASSERT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->Cancelado());
    EXPECT_EQ(chosen.GetDescription(), description);
    EXPECT_EQ(chosen.GetType(), grid().item(row, 0)->text().toStdString());
    EXPECT_EQ(chosen.GetInterfaceType(), grid().item(row, 1)->text().toStdString());
    EXPECT_TRUE(chosen.GetXMLNode().parentNode().isNull());  // a copy, not the catalogue's entry
  }

  std::unique_ptr<Dialog> dialog;

 private:
  std::string settingsPath_;
  std::string gridName_;
};

}  // namespace studio_test
