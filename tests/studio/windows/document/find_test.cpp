/*
 * Opens the find dialog with the main window's own command and works it while it is up, on a
 * document of two nets. A test hands its steps to RunFind, which arms a responder, triggers the
 * command and closes the dialog when the steps are done. Find, Type and Press go through the
 * `dialog` pointer and so work only inside those steps, while Shown reads the document and works
 * after them too. What the dialog asked or told is left in `ui.messages` for the checks that
 * follow.
 */
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "../../studio_home.h"
#include "frmBuscar.h"
#include "frmMain.h"
#include "main_toolbar.h"
#include "open_document.h"
#include "testkit.h"
#include "xml/keyed.h"

namespace {

using studio_test::DocumentEditorHome;
using studio_test::StudioHome;

// The program on the find fixture (two nets), the find dialog opened by the main window's
// command and worked by `steps` while it is up.
class FindWindow : public DocumentEditorHome<StudioHome> {
 protected:
  void SetUp() override {
    DocumentEditorHome::SetUp();
    OpenDocument(testkit::ReadAll(testkit::Fixture("studio/find/find_nets.wfz")));
  }

  // The responder has to be armed before the command is triggered, since the steps must have run
  // by the time `trigger` returns. `ran` tells a dialog that never came up, or was of another
  // class, from steps that passed.
  void RunFind(const std::function<void()>& steps) {
    bool ran = false;
    studio_test::AnswerNext<QDialog>([&](QDialog& shown) {
      dialog = dynamic_cast<frmBuscar*>(&shown);
      ASSERT_NE(dialog, nullptr);
      steps();
      ran = true;
      // A fatal assertion in `steps` leaves only that lambda, so this click still closes the
      // dialog.
      Find<QPushButton>("btnCancelar").click();
    });
    dynamic_cast<frmMain*>(VireoStudio::General::oApplication->ofrmMain())
        ->ssToolMain()
        .Action("ID_Find")
        ->trigger();
    EXPECT_TRUE(ran);
    dialog = nullptr;
  }

  template <class Control>
  Control& Find(const char* name) {
    // Matches the object name and the control's class together, at any depth below the dialog.
    auto* control = dialog->findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name;
    return *control;
  }
  void Type(const std::string& text) { Find<QLineEdit>("txtBuscar").setText(QString::fromStdString(text)); }
  void Press() { Find<QPushButton>("btnBuscar").click(); }

  // The net shown and the keys of its selected shapes.
  std::string Shown() const {
    // Gives "1:" for net 1 with nothing selected and "2: K|1" for one selected shape of net 2. The
    // net id is needed because both nets use the same keys.
    std::string text = std::to_string(document->CurrentNetId()) + ":";
    for (const diagram::FlowNode* node : document->AddFlow()->SelNodes()) text += " " + node->Key();
    return text;
  }

  frmBuscar* dialog = nullptr;
};

TEST_F(FindWindow, ShowsItsEnglishTextsAndEnablesFindOnlyForATextThatIsNotBlank) {
  RunFind([&] {
    EXPECT_EQ(dialog->windowTitle(), " Find");
    EXPECT_EQ(Find<QLabel>("lblBuscar").text(), "Find what:");
    EXPECT_EQ(Find<QGroupBox>("fraBuscar").title(), "Search in");
    EXPECT_EQ(Find<QRadioButton>("optDes").text(), "Description");
    EXPECT_EQ(Find<QRadioButton>("optId").text(), "Id");
    EXPECT_EQ(Find<QCheckBox>("chkBuscar").text(), "Match whole text");
    EXPECT_EQ(Find<QPushButton>("btnCancelar").text(), "&Cancel");
    QPushButton& find = Find<QPushButton>("btnBuscar");
    EXPECT_FALSE(find.isEnabled());
    Type("   ");
    EXPECT_FALSE(find.isEnabled());
    // That nothing was searched shows after the dialog closes: no message, and still "1:".
    QTest::keyClick(dialog, Qt::Key_F3);  // a disabled find does nothing
    Type(" a ");
    EXPECT_TRUE(find.isEnabled());
    Type("");
    EXPECT_FALSE(find.isEnabled());
    // the text box selects its whole text when it gets the focus
    Type("check claim");
    QLineEdit& box = Find<QLineEdit>("txtBuscar");
    // With the selection cleared here, the one found below can only come from the focus event.
    box.deselect();
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&box, &focus);
    QCoreApplication::processEvents();
    EXPECT_EQ(box.selectedText(), "check claim");
  });
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Shown(), "1:");
}

// The three hits are K|1 and K|3 in net 1, then K|1 in net 2. The fourth press asks and stays on
// "2: K|1"; F3 then goes round to "1: K|1".
TEST_F(FindWindow, StepsThroughTheHitsOfEveryNetAndAsksOnceBeforeWrapping) {
  // an edit on the net shown before the find switches away from it
  document->AddFlow()->nodes().Item("K|4").setLeft(520);
  std::vector<std::string> shown;
  RunFind([&] {
    Type("CHECK");
    for (int press = 0; press < 3; ++press) {
      Press();
      shown.push_back(Shown());
    }
    // One answer for one question: the single message counted below proves that F3 wrapped without
    // a second one.
    ui.answers.push_back(ui::Answer::No);
    Press();  // past the last hit: No stays
    shown.push_back(Shown());
    QTest::keyClick(dialog, Qt::Key_F3);  // wraps without asking
    shown.push_back(Shown());
  });
  EXPECT_EQ(shown, (std::vector<std::string>{"1: K|1", "1: K|3", "2: K|1", "2: K|1", "1: K|1"}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, " Find");
  EXPECT_EQ(ui.messages[0].text, "The last match has been reached. Go back to the first one?");
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Question);
  EXPECT_EQ(ui.messages[0].buttons, ui::Buttons::YesNo);
  // The move to 520 was made on the diagram only, so finding it in the XML of net 1 proves it was
  // stored before net 2 replaced it. The last check sees it again on the diagram drawn anew after
  // the wrap.
  const xml::Node net = xml::FindKeyed(document->Nets(), "Net", "NetId", "1");
  const xml::Node moved = xml::FindKeyed(net.selectSingleNode("Entities"), "Entity", "EntityId", "4");
  EXPECT_EQ(moved.selectSingleNode("Properties/CoordX").text(), "520");
  EXPECT_EQ(document->AddFlow()->nodes().Item("K|4").Left(), 520);
}

TEST_F(FindWindow, SearchesIdsAsTypedAndTellsOfNoHitAtEveryPress) {
  RunFind([&] {
    Find<QRadioButton>("optId").click();
    Type("ab12");
    Press();
    Press();
    // A search without a hit leaves both the net and the selection alone.
    EXPECT_EQ(Shown(), "1:");
    Type("Ab12");
    Find<QCheckBox>("chkBuscar").click();
    Press();
  });
  // Two messages for three presses: "ab12" misses twice, and "Ab12" as whole text hits without a
  // word.
  ASSERT_EQ(ui.messages.size(), 2u);
  for (const ui::Message& message : ui.messages) {
    EXPECT_EQ(message.text, "No activity matches the text searched for.");
    EXPECT_EQ(message.icon, ui::Icon::Information);
    EXPECT_EQ(message.caption, " Find");
  }
  // the far shape of net 2 is selected and brought into view
  EXPECT_EQ(Shown(), "2: K|2");
  const diagram::FlowNode& far = document->AddFlow()->nodes().Item("K|2");
  // The visible region is in diagram units, so the shape's four edges compare with it directly,
  // whatever the scroll or zoom.
  const diagram::Rect visible = view->transform().visibleRegion(view->viewport()->size());
  EXPECT_GE(far.Left(), visible.left);
  EXPECT_LE(far.Left() + far.Width(), visible.left + visible.width);
  EXPECT_GE(far.Top(), visible.top);
  EXPECT_LE(far.Top() + far.Height(), visible.top + visible.height);
}

}  // namespace
