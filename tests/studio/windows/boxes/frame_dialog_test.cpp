/*
 * Takes a small dialog built on FrameDialog through its life: texts and colours applied at load,
 * the announcement of a modal show, dragging by the caption, and leaving by OK or by some form of
 * Cancel. frmFrameTest supplies what the frame asks for: lists naming the controls to translate
 * and colour, a load step that notes the caption, and a check that decides whether OK may close.
 * The frame's look, its close speed and the modal-window listener outlive a single dialog, so the
 * tests that change them set them again afterwards.
 */
#include "frame_dialog.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../../studio_home.h"
#include "caption_bar.h"
#include "dialog_ui.h"
#include "qt/diagram/colour_map.h"
#include "qt_app.h"

namespace {

using dialogs::ColourItem;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

// A small dialog on the frame with one control of every kind the texts and colours reach. Its
// OK runs `check`.
class frmFrameTest : public dialogs::FrameDialog {
 public:
  // The default check accepts, so OK closes the dialog unless a test passes a check that refuses
  // or raises.
  explicit frmFrameTest(std::function<bool()> check = [] { return true; })
      : FrameDialog("frmFrameTest", "Frame Test", QSize(320, 240)), check_(std::move(check)) {
    cmdOk = Make<QPushButton>("cmdOk", 140, 205);
    cmdOk->setText("OK");
    cmdCancel = Make<QPushButton>("cmdCancel", 230, 205);
    cmdCancel->setText("Cancel");
    lblName = Make<QLabel>("lblName", 10, 30);
    lblName->setText("Name");
    fraOptions = Make<QGroupBox>("fraOptions", 10, 60);
    fraOptions->setTitle("Choices");
    panelToolBar = Make<QFrame>("panelToolBar", 120, 30);
    // Not built with Make, which parents to the dialog: this button sits inside the toolbar panel,
    // and its tool tip still has to be found by name.
    cmdCut = new QToolButton(panelToolBar);
    cmdCut->setObjectName("cmdCut");
    cmdCut->setToolTip("Cut");
    ssTabProperties = Make<QTabWidget>("ssTabProperties", 10, 100);
    for (const char* key : {"General", "Other"}) {
      ssTabProperties->addTab(new QWidget, key);
      // The key is kept as the tab's data, so it survives when a language replaces the tab's text.
      // The tab just added is the last, hence count() - 1.
      ssTabProperties->tabBar()->setTabData(ssTabProperties->count() - 1, key);
    }
    dtConditions = Make<QTableWidget>("dtConditions", 160, 60);
    dtConditions->setColumnCount(2);
    dtConditions->setHorizontalHeaderLabels({"Left", "Right"});
    dtFilters = Make<QTreeWidget>("dtFilters", 160, 130);
    dtFilters->setHeaderLabels({"Apply", "Name"});
    connect(cmdOk, &QPushButton::clicked, this, &FrameDialog::Ok);
    connect(cmdCancel, &QPushButton::clicked, this, &FrameDialog::Cancel);
    // Has to come last. It applies texts and colours to the controls made above and runs LoadData,
    // so a control made later would be missed. Called from this constructor it reaches the
    // overrides of this class; from the base constructor, virtual calls would not.
    Form_Load();
  }

  // A text that belongs to no control. TextItems passes its address, and the frame overwrites it
  // in place.
  std::string msgCheck = "Design message";
  // The title as it stood when LoadData ran, which shows what had been applied by then.
  QString captionAtLoad;
  QPushButton* cmdOk;
  QPushButton* cmdCancel;
  QLabel* lblName;
  QGroupBox* fraOptions;
  QFrame* panelToolBar;
  QToolButton* cmdCut;
  QTabWidget* ssTabProperties;
  QTableWidget* dtConditions;
  QTreeWidget* dtFilters;

 protected:
  void LoadData() override { captionAtLoad = windowTitle(); }
  std::vector<TextItem> TextItems() override {
    // No control is called lblGone: such an item has to be passed over and the items after it
    // still applied. The 1 given with dtFilters is the first heading to translate, so its heading
    // 0 stays "Apply" in every language.
    return {{TextKind::Text, "cmdOk"},
            {TextKind::Text, "lblGone"},
            {TextKind::Text, "cmdCancel"},
            {TextKind::Text, "lblName"},
            {TextKind::Text, "fraOptions"},
            {TextKind::ToolTip, "cmdCut"},
            {TextKind::Tabs, "ssTabProperties"},
            {TextKind::Headings, "dtConditions"},
            {TextKind::Headings, "dtFilters", nullptr, 1},
            {TextKind::Message, "msgCheck", &msgCheck}};
  }
  // cmdOk is listed under both Font and Button, so it takes two colours, one for its text and one
  // for its face.
  std::vector<ColourItem> ColourItems() override {
    return {{SkinColour::Font, "cmdOk"},          {SkinColour::Font, "lblName"},
            {SkinColour::Font, "dtConditions"},   {SkinColour::Toolbar, "panelToolBar"},
            {SkinColour::Tab, "ssTabProperties"}, {SkinColour::Button, "cmdOk"},
            {SkinColour::Button, "cmdCancel"}};
  }
  bool CheckAndWrite() override { return check_(); }

 private:
  // The dialog is the parent and so deletes the control. The object name matters, as texts and
  // colours find their control by it.
  template <class Control>
  Control* Make(const char* name, int x, int y) {
    auto* control = new Control(this);
    control->setObjectName(name);
    control->move(x, y);
    return control;
  }

  std::function<bool()> check_;
};

class Frame : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    StudioHome::SetUp();
    studio_test::App();
    // With a close speed of 0 the dialog is hidden as soon as it is left, so the tests can check
    // isVisible right after a click.
    dialogs::FrameDialog::SetCloseSpeed(0);
  }
  void TearDown() override {
    dialogs::FrameDialog::SetCloseSpeed(250);
    StudioHome::TearDown();
  }
  static std::string Folder() { return testkit::Fixture("studio/frame"); }

  // The texts as shown, in the order of the dialog's items.
  static std::vector<std::string> Shown(const frmFrameTest& dialog) {
    const auto s = [](const QString& text) { return text.toStdString(); };
    return {s(dialog.windowTitle()),
            s(dialog.cmdOk->text()),
            s(dialog.cmdCancel->text()),
            s(dialog.lblName->text()),
            s(dialog.fraOptions->title()),
            s(dialog.cmdCut->toolTip()),
            s(dialog.ssTabProperties->tabText(0)),
            s(dialog.ssTabProperties->tabText(1)),
            s(dialog.dtConditions->horizontalHeaderItem(0)->text()),
            s(dialog.dtConditions->horizontalHeaderItem(1)->text()),
            s(dialog.dtFilters->headerItem()->text(0)),
            s(dialog.dtFilters->headerItem()->text(1)),
            dialog.msgCheck};
  }
};

using Texts = std::vector<std::string>;

TEST_F(Frame, TheLanguageFileGivesEveryTextByTheControlsNames) {
  struct Case {
    const char* language;
    Texts shown;
  };
  // Each list has 13 texts in the order Shown returns them, beginning with the window title, whose
  // leading blank is added by the frame and not by the language file.
  const Case cases[] = {
      {"Framed",
       {" Framed Caption", "Accept", "Abandon", "Name:", "Options", "Cut the selection", "General page",
        "Other page", "Condition", "Value", "Apply", "Filter", "Check the name"}},
      // Keys the file lacks show the placeholder; the other texts still apply.
      {"Spanish",
       {" No Definido", "Aceptar", "No Definido", "Nombre:", "No Definido", "No Definido", "No Definido",
        "Otra", "No Definido", "Valor", "Apply", "No Definido", "No Definido"}},
      // Without a file every text keeps its design value; the caption still gets its blank.
      {"Klingon",
       {" Frame Test", "OK", "Cancel", "Name", "Choices", "Cut", "General", "Other", "Left", "Right", "Apply",
        "Name", "Design message"}},
  };
  for (const Case& c : cases) {
    // Must come before the dialog is built, because its constructor already reads the texts.
    UseLanguage(c.language, Folder());
    const frmFrameTest dialog;
    EXPECT_EQ(Shown(dialog), c.shown) << c.language;
    // The dialog's own load runs after the texts and the caption blank.
    EXPECT_EQ(dialog.captionAtLoad, dialog.windowTitle()) << c.language;
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Frame, ASkinColourThatIsNotSetKeepsItsControlsAndTheOthersApply) {
  const cCustomize settings;
  // The dialog is not handed `settings`: the skin reaches it through what these setters store, so
  // they have to run before it is built.
  settings.SetSkinsPath(Folder() + "/skins");
  settings.SetCurrentSkin("NoTab");
  const frmFrameTest dialog;
  // Expected values take the same conversion as the skin's numbers, so the checks do not depend on
  // how a number packs its colour.
  const auto colour = [&](int32_t number) { return diagram_view::ToQColor(number, dialog.palette()); };
  EXPECT_EQ(dialog.palette().color(QPalette::Window), colour(0xC0FFFF));
  EXPECT_EQ(dialog.cmdOk->palette().color(QPalette::ButtonText), colour(0x0000C0));
  EXPECT_EQ(dialog.lblName->palette().color(QPalette::WindowText), colour(0x0000C0));
  // For a table the font colour is checked on the horizontal header, not on the cells.
  EXPECT_EQ(dialog.dtConditions->horizontalHeader()->palette().color(QPalette::ButtonText), colour(0x0000C0));
  EXPECT_EQ(dialog.cmdOk->palette().color(QPalette::Button), colour(0x00C000));
  EXPECT_EQ(dialog.cmdCancel->palette().color(QPalette::Button), colour(0x00C000));
  // The blank tab colour and the toolbar colour the skin lacks leave their controls alone: they
  // still show the window's colour. The missing element is logged, not shown.
  EXPECT_EQ(dialog.ssTabProperties->palette().color(QPalette::Window), colour(0xC0FFFF));
  EXPECT_EQ(dialog.panelToolBar->palette().color(QPalette::Window), colour(0xC0FFFF));
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_FALSE(logger.calls.empty());
  // The source text lists the failing getter first and then the dialog's method it passed through,
  // so one search covers both.
  EXPECT_NE(logger.calls.front().source.find(" cSkin.GetToolbarBackColor()  frmFrameTest.ChangeSettings() "),
            std::string::npos)
      << logger.calls.front().source;
}

TEST_F(Frame, TheLookHandedToTheFrameIsWhatItAppliesAndAnEmptyOneKeepsTheDesign) {
  // The settings have no texts for this language: every text shown comes from the look.
  UseLanguage("Klingon", Folder());
  LanguageCatalog framed;
  ASSERT_TRUE(framed.LoadLanguage("Framed", Folder()));
  std::vector<std::string> sections;
  std::vector<int32_t> fades;
  ui::FrameLook handed;
  // Notes which section was asked for and answers from the Framed catalogue, whatever language the
  // settings name.
  handed.texts = [&](const std::string& section) {
    sections.push_back(section);
    return std::optional<lang::WindowTexts>(lang::WindowTexts(framed, "Framed", section));
  };
  // Sets just the form and button colours, the two that the checks below look at.
  handed.colours = [] {
    ui::SkinColours colours;
    colours.form = 0xC0FFFF;
    colours.button = 0x00C000;
    return std::optional<ui::SkinColours>(colours);
  };
  // Notes the duration and then starts the fade itself. The duration is 0 here, from the close
  // speed set in SetUp.
  handed.close = [&](ui::FadeableWindow& window, int32_t milliseconds) {
    fades.push_back(milliseconds);
    window.FadeOut(milliseconds);
  };
  struct Case {
    const char* look;
    ui::FrameLook value;
    Texts shown;
    bool fromLook;
  };
  const Case cases[] = {
      {"handed in",
       handed,
       {" Framed Caption", "Accept", "Abandon", "Name:", "Options", "Cut the selection", "General page",
        "Other page", "Condition", "Value", "Apply", "Filter", "Check the name"},
       true},
      {"empty",
       {},
       {" Frame Test", "OK", "Cancel", "Name", "Choices", "Cut", "General", "Other", "Left", "Right", "Apply",
        "Name", "Design message"},
       false},
  };
  // The look is shared by all frame dialogs, and the hooks in `handed` refer to locals of this
  // test. The program's own look is therefore kept here and set again at the end; otherwise later
  // dialogs would call hooks whose variables are gone.
  const ui::FrameLook program = dialogs::FrameDialog::Look();
  for (const Case& c : cases) {
    // The hooks only append, so both records are emptied before each case.
    sections.clear();
    fades.clear();
    dialogs::FrameDialog::SetLook(c.value);
    frmFrameTest dialog;
    EXPECT_EQ(Shown(dialog), c.shown) << c.look;
    // A dialog asks the look for its texts once, under its own name. With the empty look there is
    // no hook to ask, and nothing is recorded.
    EXPECT_EQ(sections, c.fromLook ? std::vector<std::string>{"frmFrameTest"} : std::vector<std::string>{})
        << c.look;
    const QColor form = diagram_view::ToQColor(0xC0FFFF, dialog.palette());
    const QColor button = diagram_view::ToQColor(0x00C000, dialog.palette());
    // Whether the colours are equal is compared with `fromLook`, so the empty look also has to
    // leave a colour different from the one handed in.
    EXPECT_EQ(dialog.palette().color(QPalette::Window) == form, c.fromLook) << c.look;
    EXPECT_EQ(dialog.cmdOk->palette().color(QPalette::Button) == button, c.fromLook) << c.look;
    dialog.show();
    dialog.cmdCancel->click();
    // Holds for both looks: without a close hook the dialog still has to disappear.
    EXPECT_FALSE(dialog.isVisible()) << c.look;
    EXPECT_TRUE(dialog.Cancelado()) << c.look;
    EXPECT_EQ(fades, c.fromLook ? std::vector<int32_t>{0} : std::vector<int32_t>{}) << c.look;
  }
  dialogs::FrameDialog::SetLook(program);
  EXPECT_TRUE(ui.messages.empty());
}

// `button` is the one that caused the event, `buttons` the ones held down during it; the drag
// cases below vary the two separately.
void Send(QWidget& target, QEvent::Type type, const QPoint& local, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
  QMouseEvent event(type, local, target.mapToGlobal(local), button, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(&target, &event);
}

TEST_F(Frame, OnlyTheLeftButtonAloneDragsTheWindowByItsCaption) {
  struct Case {
    Qt::MouseButton pressed;
    Qt::MouseButtons held;
    bool moves;
  };
  // `pressed` goes into the press, `held` only into the move after it. So in the third case the
  // right button joins a drag begun with the left, and in the fourth the left is already up
  // without a release having been seen.
  const Case cases[] = {{Qt::LeftButton, Qt::LeftButton, true},
                        {Qt::RightButton, Qt::RightButton, false},
                        {Qt::LeftButton, Qt::LeftButton | Qt::RightButton, false},
                        {Qt::LeftButton, Qt::NoButton, false}};
  for (const Case& c : cases) {
    frmFrameTest dialog;
    dialog.move(100, 100);
    dialog.show();
    QWidget* caption = dialog.findChild<QWidget*>("picCaption");
    ASSERT_NE(caption, nullptr);
    const QPoint start = dialog.pos();
    Send(*caption, QEvent::MouseButtonPress, QPoint(10, 10), c.pressed, c.pressed);
    // From (10, 10) to (40, 15) is a drag of (30, 5); in the other cases the dialog has to stay at
    // its start.
    Send(*caption, QEvent::MouseMove, QPoint(40, 15), Qt::NoButton, c.held);
    EXPECT_EQ(dialog.pos(), c.moves ? start + QPoint(30, 5) : start) << int(c.held);
    Send(*caption, QEvent::MouseButtonRelease, QPoint(40, 15), c.pressed, Qt::NoButton);
  }
}

TEST_F(Frame, TheCaptionStripSpansTheTopInARaisedOuterEdge) {
  frmFrameTest dialog;
  QPalette colours = dialog.palette();
  // Two distinct colours for the roles of the outer edge, so that the sampled corners show which
  // role painted them.
  colours.setColor(QPalette::Midlight, QColor(250, 250, 250));
  colours.setColor(QPalette::Shadow, QColor(10, 10, 10));
  dialog.setPalette(colours);
  dialog.show();
  dialog.resize(400, 240);
  auto* caption = dialog.findChild<VireoStudio::CaptionBar*>("picCaption");
  ASSERT_NE(caption, nullptr);
  // The dialog was 320 wide when built, so a width of 400 shows that the strip follows a resize
  // while its height stays 20. Its bottom right pixel is therefore (399, 19).
  EXPECT_EQ(caption->geometry(), QRect(0, 0, 400, 20));
  const QImage strip = caption->grab().toImage();
  EXPECT_EQ(strip.pixelColor(0, 0), QColor(250, 250, 250));
  EXPECT_EQ(strip.pixelColor(399, 19), QColor(10, 10, 10));
  // The frame brings the inner edge along by itself; the test dialog never creates one.
  EXPECT_NE(dialog.findChild<QWidget*>("FormEx"), nullptr);
  EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(Frame, EveryWayOutButASuccessfulOkCancels) {
  struct Case {
    const char* way;
    std::function<void(frmFrameTest&)> leave;
    bool cancelled;
  };
  const Case cases[] = {
      {"Cancel", [](frmFrameTest& d) { d.cmdCancel->click(); }, true},
      {"Escape", [](frmFrameTest& d) { QTest::keyClick(&d, Qt::Key_Escape); }, true},
      {"close", [](frmFrameTest& d) { d.close(); }, true},
      {"OK", [](frmFrameTest& d) { d.cmdOk->click(); }, false},
      {"Enter",
       [](frmFrameTest& d) {
         // In a QDialog the Return key clicks the default button, so OK has to be made the default
         // first.
         d.cmdOk->setDefault(true);
         QTest::keyClick(&d, Qt::Key_Return);
       },
       false},
  };
  for (const Case& c : cases) {
    frmFrameTest dialog;
    dialog.show();
    // The dialog counts as cancelled from the start and only a successful OK changes that, so a
    // way out that bypasses the buttons still reads as a cancel.
    EXPECT_TRUE(dialog.Cancelado()) << c.way;
    c.leave(dialog);
    EXPECT_EQ(dialog.Cancelado(), c.cancelled) << c.way;
    EXPECT_FALSE(dialog.isVisible()) << c.way;
    EXPECT_EQ(dialog.result(), c.cancelled ? QDialog::Rejected : QDialog::Accepted) << c.way;
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Frame, AnOkThatIsRefusedOrFailsKeepsTheDialogOpenAndCancelled) {
  // A check that returns false refuses quietly: the dialog stays open and the frame adds no
  // message of its own.
  frmFrameTest refused([] { return false; });
  refused.show();
  refused.cmdOk->click();
  EXPECT_TRUE(refused.isVisible());
  EXPECT_TRUE(refused.Cancelado());
  EXPECT_TRUE(ui.messages.empty());

  // The return type has to be written out: the body returns nothing, so it would be deduced as
  // void, and such a lambda does not convert to std::function<bool()>.
  frmFrameTest failing([]() -> bool { com::Raise(com::kObjectNotSet, "cFake.Write"); });
  failing.show();
  failing.cmdOk->click();
  EXPECT_TRUE(failing.isVisible());
  EXPECT_TRUE(failing.Cancelado());
  ASSERT_EQ(ui.messages.size(), 1u);
  ASSERT_FALSE(logger.calls.empty());
  // The trail starts where the error was raised and ends with the dialog's own handler, which
  // caught it, logged it and showed the one box.
  EXPECT_EQ(logger.calls.back().source, "cFake.Write frmFrameTest.cmdOk_Click() ");
  // After a failed OK the dialog is still usable, and Cancel closes it as usual.
  failing.cmdCancel->click();
  EXPECT_TRUE(failing.Cancelado());
  EXPECT_FALSE(failing.isVisible());
}

// Records the windows the modal-window listener hears while it lives.
struct HeardWindows {
  // The listener holds `this`, so the object has to stay where it is while it listens; the
  // destructor puts an empty listener in its place.
  HeardWindows() {
    dialogs::SetModalWindowListener([this](QWidget& window) {
      windows.push_back(&window);
      // `answer` may be left empty, and calling an empty std::function would throw.
      if (answer) answer(window);
    });
  }
  ~HeardWindows() { dialogs::SetModalWindowListener({}); }
  std::vector<QWidget*> windows;
  std::function<void(QWidget&)> answer;
};

TEST_F(Frame, AModalShowAnnouncesTheDialogOnceAndANonModalOrClosedOneNever) {
  struct Case {
    const char* way;
    bool modal;
    bool closedAtOnce;
    bool heard;
  };
  const Case cases[] = {{"modal", true, false, true},
                        {"non-modal", false, false, false},
                        {"closed before the event loop runs", true, true, false}};
  for (const Case& c : cases) {
    // Declared before the dialog, so the listener is still in place until the dialog is gone.
    HeardWindows heard;
    frmFrameTest dialog;
    dialog.setModal(c.modal);
    dialog.show();
    if (c.closedAtOnce) dialog.close();
    // The announcement comes from the event loop, not from show() itself, which is why closing
    // before the first round leaves the list empty. The further rounds would reveal a second
    // announcement.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(heard.windows, c.heard ? std::vector<QWidget*>{&dialog} : std::vector<QWidget*>{}) << c.way;
    dialog.close();
  }
}

TEST_F(Frame, TheAnnouncementComesFromInsideTheModalRunAndCanAnswerIt) {
  HeardWindows heard;
  // Clicks OK from within the listener, while exec() below is still running; that click is what
  // ends the modal run.
  heard.answer = [](QWidget& window) { window.findChild<QPushButton*>("cmdOk")->click(); };
  frmFrameTest dialog;
  // Without the announcement the run would wait for ever: end it as a Cancel instead.
  QTimer::singleShot(5000, &dialog, [&] { dialog.reject(); });
  // The timer's reject would give Rejected, so Accepted proves that the listener's answer ended
  // the run. The dialog is also the timer's context object, so the timer cannot fire after the
  // dialog is destroyed.
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_FALSE(dialog.Cancelado());
  EXPECT_EQ(heard.windows, std::vector<QWidget*>{&dialog});
}

}  // namespace
