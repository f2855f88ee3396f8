// The main toolbar's lists, zoom box and drop-down buttons as a user works them on the real main
// window: a choice reaches the active document as one undo step, the zoom box takes a typed
// level, a colour button's drop-down names what the colour entries colour, and the profile list
// shows the active document's profiles.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "General.h"
#include "cApplication.h"
#include "cDocument.h"
#include "diagram/flow_diagram.h"
#include "document_diagram.h"
#include "document_window.h"
#include "frmMain.h"
#include "main_toolbar.h"
#include "program_window.h"
#include "qt_program_shell.h"
#include "testkit.h"

namespace {

namespace General = VireoStudio::General;

class ToolbarFields : public studio_test::ProgramWindow {
 protected:
  void SetUp() override {
    ProgramWindow::SetUp();
    UseLanguage("Spanish", testkit::DataPath("languages"));
    // The program saves what it opened: it works on copies.
    claims = home.file("Claims.wfz");
    std::filesystem::copy_file(testkit::DataPath("examples/Claims.wfz"), claims);
    noProfiles = home.file("Four nets.wfz");
    std::filesystem::copy_file(testkit::Fixture("studio/four_nets.wfz"), noProfiles);
    ASSERT_TRUE(Start());
  }
  QComboBox& combo(const char* id) { return *window().findChild<QComboBox*>(id); }
  QLineEdit& zoomBox() { return *window().findChild<QLineEdit*>("ID_ZoomLevel"); }
  cDocument& Open(const std::string& path) {
    app().AppDocOpen(path);
    QApplication::processEvents();
    return *app().ActiveDocument();
  }
  diagram::FlowDiagram& diagram() { return app().ActiveDocument()->ofrmDocument()->Diagram(); }
  // The shape of that key on the net shown (the undo draws the net anew), or the first activity.
  diagram::FlowNode& Shape(const std::string& key = "") {
    for (diagram::FlowNode& node : diagram().nodes())
      if (key.empty() ? node.Tag() == "Activity" : node.Key() == key) return node;
    throw std::runtime_error("no shape " + key);
  }
  // Selects that shape alone.
  diagram::FlowNode& Select(const std::string& key = "") {
    diagram::FlowNode& shape = Shape(key);
    diagram().deselectAll();
    diagram().setSelectedNode(&shape);
    return shape;
  }
  // The main window made active, as the desktop does for the window the user works in, so that
  // its fields take the keyboard focus.
  void Activate() {
    window().activateWindow();
    QApplication::setActiveWindow(&window());
    QApplication::processEvents();
  }
  // The texts of the error boxes shown since the last call.
  std::vector<std::string> Reported() {
    std::vector<std::string> texts;
    for (const ui::Message& message : ui.messages) texts.push_back(message.text);
    logger.calls.clear();
    ui.messages.clear();
    return texts;
  }

  std::string claims;
  std::string noProfiles;
};

// Picks `text` from the list as the user does: the list opens and the item is clicked.
void Choose(QComboBox& combo, const QString& text) {
  const int row = combo.findText(text);
  ASSERT_GE(row, 0) << text.toStdString();
  combo.showPopup();
  QAbstractItemView& list = *combo.view();
  const QModelIndex item = combo.model()->index(row, 0);
  list.scrollTo(item);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(item).center());
  ASSERT_FALSE(list.isVisible());
}

// Types `text` over the field's text and presses Enter.
void TypeAndEnter(QWidget& field, const QString& text) {
  field.setFocus();
  QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&field, Qt::Key_Backspace);
  QTest::keyClicks(&field, text);
  QTest::keyClick(&field, Qt::Key_Return);
}

// A font name of the list other than `current`.
QString OtherFont(const QComboBox& fonts, const std::string& current) {
  for (int i = 0; i < fonts.count(); ++i)
    if (fonts.itemText(i).toStdString() != current) return fonts.itemText(i);
  return {};
}

TEST_F(ToolbarFields, AChoiceReachesTheActiveDocumentAsOneUndoStep) {
  Open(claims);
  Activate();
  const std::string key = Shape().Key();
  const QString font = OtherFont(combo("ID_Font"), Shape(key).Font().Name());
  ASSERT_FALSE(font.isEmpty());
  struct Case {
    const char* list;
    QString choice;
    bool typed;
    std::function<std::string()> value;
  };
  const auto fontName = [&] { return Shape(key).Font().Name(); };
  const auto fontSize = [&] { return std::to_string(int(Shape(key).Font().Size())); };
  const auto grid = [&] {
    return std::to_string(diagram().xGrid()) + "x" + std::to_string(diagram().yGrid());
  };
  const std::vector<Case> cases = {
      {"ID_Font", font, false, fontName},
      {"ID_FontSize", "24", false, fontSize},
      // A size that is not in the list is typed.
      {"ID_FontSize", "11", true, fontSize},
      {"ID_GridSize", "300", false, grid},
      {"ID_GridSize", "333", true, grid},
  };
  for (const Case& c : cases) {
    QComboBox& list = combo(c.list);
    ASSERT_TRUE(list.isEnabled()) << c.list;
    Select(key);
    const std::string before = c.value();
    if (c.typed)
      TypeAndEnter(list, c.choice);
    else
      Choose(list, c.choice);
    const std::string expected = std::string(c.list) == "ID_GridSize"
                                     ? c.choice.toStdString() + "x" + c.choice.toStdString()
                                     : c.choice.toStdString();
    EXPECT_EQ(c.value(), expected) << c.list;
    EXPECT_EQ(list.currentText(), c.choice) << c.list;
    // One step: the undo brings back what was there before.
    action("ID_Undo")->trigger();
    EXPECT_EQ(c.value(), before) << c.list;
    action("ID_Redo")->trigger();
    EXPECT_EQ(c.value(), expected) << c.list;
    EXPECT_TRUE(Reported().empty()) << c.list;
  }
}

TEST_F(ToolbarFields, AListTextThatIsNoSizeIsReportedAndChangesNothing) {
  cDocument& document = Open(claims);
  Activate();
  Reported();
  diagram::FlowNode& shape = Select();
  const double size = shape.Font().Size();
  const int32_t grid = diagram().xGrid();
  struct Case {
    const char* list;
    QString typed;
    bool reported;
  };
  const std::vector<Case> cases = {
      {"ID_GridSize", "12x", true},
      // Beyond a 32-bit number.
      {"ID_GridSize", "99999999999", true},
      // Blanks are no choice at all.
      {"ID_GridSize", "   ", false},
  };
  for (const Case& c : cases) {
    TypeAndEnter(combo(c.list), c.typed);
    const std::vector<std::string> boxes = Reported();
    if (c.reported) {
      ASSERT_EQ(boxes.size(), 1u) << c.typed.toStdString();
      EXPECT_NE(boxes[0].find(" cApplication.oToolMain_ComboCloseUp() "), std::string::npos) << boxes[0];
    } else {
      EXPECT_TRUE(boxes.empty()) << c.typed.toStdString();
    }
    EXPECT_EQ(shape.Font().Size(), size) << c.typed.toStdString();
    EXPECT_EQ(diagram().xGrid(), grid) << c.typed.toStdString();
    EXPECT_FALSE(document.CanUndo()) << c.typed.toStdString();
  }
  // The lists stay usable afterwards: the next choice is a step to undo.
  Choose(combo("ID_GridSize"), "60");
  EXPECT_TRUE(document.CanUndo());
}

// The font-size box takes digits only as they are typed, and a size that is no whole number of
// points from 1 to 1638 (one of more digits, a pasted text) is told in words when it is chosen,
// in either language, and changes nothing; a size within them is one undo step.
TEST_F(ToolbarFields, TheFontSizeBoxTakesWholeSizesFromOneTo1638) {
  cDocument& document = Open(claims);
  Activate();
  diagram::FlowNode& shape = Select();
  const double size = shape.Font().Size();
  Reported();
  QComboBox& box = combo("ID_FontSize");
  box.setFocus();
  QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(&box, "1a-2.5 ");
  EXPECT_EQ(box.currentText().toStdString(), "125") << "letters, signs, points and blanks are dropped";
  struct Case {
    const char* language;
    QString chosen;
    const char* told;  // none: the size is taken
  };
  for (const Case& c :
       {Case{"Spanish", "999999999", "El tamaño de fuente es un número entero de puntos del 1 al 1638."},
        Case{"English", "0", "The font size is a whole number of points from 1 to 1638."},
        Case{"English", "1639", "The font size is a whole number of points from 1 to 1638."},
        Case{"Spanish", "abc", "El tamaño de fuente es un número entero de puntos del 1 al 1638."},
        Case{"English", "12.5", "The font size is a whole number of points from 1 to 1638."},
        Case{"English", "1638", nullptr}}) {
    SCOPED_TRACE(c.chosen.toStdString());
    UseLanguage(c.language, testkit::DataPath("languages"));
    app().oNotifier().ChangeLanguageNow();
    Select(shape.Key());
    Reported();
    // What another program's text pasted into the box leaves there.
    box.lineEdit()->setText(c.chosen);
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Return);
    const std::vector<std::string> told = Reported();
    if (!c.told) {
      EXPECT_TRUE(told.empty()) << told.front();
      EXPECT_EQ(Shape(shape.Key()).Font().Size(), 1638);
      EXPECT_TRUE(document.CanUndo());
      continue;
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front(), c.told);
    EXPECT_EQ(Shape(shape.Key()).Font().Size(), size);
    EXPECT_FALSE(document.CanUndo());
  }
}

// Sizes another program stored outside 1 to 1638 points open as the nearest bound: the shape
// draws as one of that size does, the box shows the bound, and the file keeps what it holds.
TEST_F(ToolbarFields, AStoredFontSizeOutsideTheBoundsDrawsAtTheNearestBound) {
  const std::string sizes = home.file("Font sizes.wfz");
  std::filesystem::copy_file(testkit::Fixture("studio/font_sizes.wfz"), sizes);
  cDocument& document = Open(sizes);
  diagram_view::FlowDiagramView& view = *studio_test::ActiveDiagramView();
  diagram().deselectAll();
  QApplication::processEvents();
  const auto drawn = [&](const char* key) {
    const diagram::Rect bounds = Shape(key).bounds();
    const QRectF area(view.toWindow({bounds.left, bounds.top}),
                      view.toWindow({bounds.right(), bounds.bottom()}));
    return view.viewport()->grab(area.toAlignedRect()).toImage();
  };
  EXPECT_EQ(drawn("K|1"), drawn("K|2")) << "999999999 points draw as 1638";
  EXPECT_EQ(drawn("K|3"), drawn("K|4")) << "0 points draw as 1";
  EXPECT_NE(drawn("K|2"), drawn("K|4"));
  for (const auto& [key, shown] : {std::pair{"K|1", "1638"}, std::pair{"K|3", "1"}}) {
    const diagram::Rect bounds = Shape(key).bounds();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.toWindow(bounds.center()).toPoint());
    QApplication::processEvents();
    EXPECT_EQ(combo("ID_FontSize").currentText().toStdString(), shown) << key;
  }
  EXPECT_TRUE(Reported().empty());
  ASSERT_TRUE(document.DocSave());
  const std::string saved = testkit::ReadAll(sizes);
  for (const char* stored : {"<FontSize>999999999</FontSize>", "<FontSize>0</FontSize>"})
    EXPECT_NE(saved.find(stored), std::string::npos) << stored;
}

TEST_F(ToolbarFields, TheZoomBoxTakesATypedLevelWhenItIsLeft) {
  cDocument& document = Open(claims);
  Activate();
  Reported();
  QLineEdit& box = zoomBox();
  ASSERT_TRUE(box.isEnabled());
  // Entering the box and leaving it again changes nothing.
  action("ID_ZoomNormal")->trigger();
  document.InicializarVector();
  const bool changed = document.DocumentChanged();
  box.setFocus();
  ASSERT_TRUE(box.hasFocus());
  QTest::keyClick(&box, Qt::Key_Return);
  EXPECT_FALSE(box.hasFocus());
  EXPECT_EQ(diagram().xZoom(), 100);
  EXPECT_FALSE(document.CanUndo());
  EXPECT_EQ(document.DocumentChanged(), changed);

  struct Case {
    QString typed;
    int32_t zoom;
  };
  const std::vector<Case> cases = {
      {"250", 250},
      // Letters, signs and blanks never reach the box.
      {"1a5-0 ", 150},
      {"5", 10},
      {"12.5", 12},
      {"13.5", 14},
      {"1.2.3", 100},
      {"", 100},
      // The program's largest zoom.
      {"5000", 999},
  };
  for (const Case& c : cases) {
    document.ChangeZoomLevel(40);
    document.SaveNet();
    TypeAndEnter(box, c.typed);
    EXPECT_FALSE(box.hasFocus()) << c.typed.toStdString();
    EXPECT_EQ(diagram().xZoom(), c.zoom) << c.typed.toStdString();
    EXPECT_EQ(diagram().yZoom(), c.zoom) << c.typed.toStdString();
    EXPECT_EQ(box.text(), QString::number(c.zoom)) << c.typed.toStdString();
    // One step: the undo goes back to where the box was entered.
    action("ID_Undo")->trigger();
    EXPECT_EQ(diagram().xZoom(), 40) << c.typed.toStdString();
  }

  // Escape brings back the level the box showed when it was entered, and leaves it.
  document.ChangeZoomLevel(150);
  document.InicializarVector();
  box.setFocus();
  QTest::keyClicks(&box, "7");
  QTest::keyClick(&box, Qt::Key_Escape);
  EXPECT_FALSE(box.hasFocus());
  EXPECT_EQ(box.text(), "150");
  EXPECT_EQ(diagram().xZoom(), 150);
  EXPECT_FALSE(document.CanUndo());

  // A level beyond a 32-bit number is reported and leaves the zoom.
  TypeAndEnter(box, "99999999999");
  const std::vector<std::string> boxes = Reported();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find(" cApplication.oToolMain_ToolLostFocus() "), std::string::npos) << boxes[0];
  EXPECT_EQ(diagram().xZoom(), 150);
  // Leaving the box by a click elsewhere applies it too.
  box.setFocus();
  box.selectAll();
  QTest::keyClicks(&box, "80");
  window().setFocus();
  EXPECT_EQ(diagram().xZoom(), 80);
}

// Opens the drop-down of the button from its arrow and answers the entries it shows.
std::vector<std::string> OpenDropDown(QToolButton& button) {
  std::vector<std::string> shown;
  QTimer::singleShot(0, [&shown] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (QAction* entry : menu->actions())
        if (!entry->isSeparator()) shown.push_back(entry->objectName().toStdString());
      menu->close();
    }
  });
  QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(button.width() - 3, button.height() / 2));
  QApplication::processEvents();
  return shown;
}

TEST_F(ToolbarFields, AColourButtonsDropDownNamesWhatTheColourEntriesColour) {
  const auto button = [this](const char* id) {
    for (QToolBar* toolbar : window().ssToolMain().Toolbars())
      if (auto* found = qobject_cast<QToolButton*>(toolbar->widgetForAction(action(id)))) return found;
    return static_cast<QToolButton*>(nullptr);
  };
  // Without a document the buttons are off and open nothing.
  EXPECT_TRUE(OpenDropDown(*button("ID_ShapeFillColor")).empty());
  EXPECT_EQ(app().ColorTarget(), "");

  Open(claims);
  struct Case {
    const char* button;
    const char* menu;
    const char* target;
  };
  const std::vector<Case> cases = {
      {"ID_ShapeFillColor", "ID_ShapeFillColors", "ID_ShapeFillColor"},
      {"ID_DrawColor", "ID_DrawColors", "ID_DrawColor"},
      {"ID_FontColor", "ID_FontColors", "ID_FontColor"},
      {"ID_GridColor", "ID_GridColors", "ID_GridColor"},
      {"ID_BackColor", "ID_BackColors", "ID_BackColor"},
      // A drop-down of another kind leaves the target.
      {"ID_ShapeAligment", "ID_Aligments", "ID_BackColor"},
      {"ID_ZOrder", "ID_OrderStyle", "ID_BackColor"},
  };
  for (const Case& c : cases) {
    QToolButton* arrow = button(c.button);
    ASSERT_NE(arrow, nullptr) << c.button;
    // The entries are tried with the button on, whatever the selection allows.
    window().ToolMain().SetEnabled(c.button, true);
    std::vector<std::string> entries;
    for (QAction* entry : window().findChild<QMenu*>(c.menu)->actions())
      if (!entry->isSeparator()) entries.push_back(entry->objectName().toStdString());
    EXPECT_EQ(OpenDropDown(*arrow), entries) << c.button;
    EXPECT_EQ(app().ColorTarget(), c.target) << c.button;
  }
}

TEST_F(ToolbarFields, TheProfileListHoldsTheActiveDocumentsProfiles) {
  QComboBox& profiles = combo("ID_Perfil");
  EXPECT_EQ(profiles.count(), 0);
  const auto items = [&] {
    std::vector<std::string> texts;
    for (int i = 0; i < profiles.count(); ++i) texts.push_back(profiles.itemText(i).toStdString());
    return texts;
  };
  const std::vector<std::string> claimsProfiles = {"[Ninguno]", "Clerk", "Boss's \"desk\""};
  // Opened as the command line opens it.
  app().AppDocOpenByShell(claims);
  QApplication::processEvents();
  cDocument& first = *app().ActiveDocument();
  EXPECT_EQ(items(), claimsProfiles);
  EXPECT_EQ(profiles.currentText(), "[Ninguno]");
  // A document without profiles shows the none entry alone.
  Open(noProfiles);
  EXPECT_EQ(items(), std::vector<std::string>{"[Ninguno]"});
  first.ofrmDocument()->ShowWindow();
  QApplication::processEvents();
  ASSERT_EQ(app().ActiveDocument(), &first);
  EXPECT_EQ(items(), claimsProfiles);
  EXPECT_EQ(profiles.currentText(), "[Ninguno]");

  // The none entry speaks the interface language.
  ui.chosenItems = {std::string("Inglés")};
  action("ID_Language")->trigger();
  EXPECT_EQ(items(), (std::vector<std::string>{"[None]", "Clerk", "Boss's \"desk\""}));
  EXPECT_EQ(profiles.currentText(), "[None]");
}

// A toolbar that raises a list's choice when the program sets the list's text, as some do: while
// the application shows a document's state in the tools, such a choice runs nothing.
TEST_F(ToolbarFields, AListTheProgramSetsRunsNoCommand) {
  cDocument& document = Open(claims);
  const int32_t grid = diagram().xGrid();
  QComboBox& list = combo("ID_GridSize");
  bool raising = false;
  const int token = window().ToolMain().ToolChangedEvent.Subscribe([&](const VireoStudio::Tool& tool) {
    if (tool.id != "ID_GridSize" || raising) return;
    raising = true;
    emit list.textActivated(QString::fromStdString(tool.text));
    raising = false;
  });
  app().oNotifier().DiagramGridSize("90");
  EXPECT_EQ(list.currentText(), "90");
  EXPECT_EQ(diagram().xGrid(), grid);
  EXPECT_FALSE(document.CanUndo());
  window().ToolMain().ToolChangedEvent.Unsubscribe(token);
  // The same choice from the user is a step to undo.
  Choose(list, "95");
  EXPECT_TRUE(document.CanUndo());
}

}  // namespace
