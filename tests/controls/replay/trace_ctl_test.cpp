/*
 * Exercises the TraceCtl widget as a host would use it: a shown window, mouse clicks, signals,
 * timer ticks, the clipboard, printing and saved files. The fixture creates the application, the
 * config home, a scratch folder, recording services and then the control; Load passes a definition
 * and draws a net with kLog. Clicks go through the view, the diagram and the engine, and come back
 * as signals of the control. Ticks arrive only while the event loop runs, so tests pump it with
 * Spin or SpinUntil. Trace settings are shared between controls and the engine, so a change made
 * through one control shows in the others.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TraceCtl.h"
#include "cEngine.h"
#include "com/property_bag.h"
#include "config_folder.h"
#include "diagram/hit_index.h"
#include "diagram/hit_test.h"
#include "find_control.h"
#include "pdf_pages.h"
#include "printer_source.h"
#include "qt/diagram/flow_diagram_view.h"
#include "trace_home.h"
#include "ui/recording_ui_services.h"

using replay::TraceCtl;
using replay_test::Look;
using replay_test::LookOf;

namespace {

// Qt allows one application object per process, so the function static creates it on the first
// call and later calls reuse it. It is never deleted. argc and argv are static as well because
// QApplication keeps referring to them for as long as it lives.
void EnsureApplication() {
  static int argc = 1;
  static char name[] = "replay_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}

// Claim 101 finished Received, Check and Handle; claim 102 started Archive.
const std::string kLog =
    "<Instances><Instance><InstanceId>101</InstanceId><Entities>"
    "<Entity><EntityId>1</EntityId><Status>2</Status></Entity>"
    "<Entity><EntityId>2</EntityId><Status>2</Status></Entity>"
    "<Entity><EntityId>3</EntityId><Status>2</Status></Entity></Entities></Instance>"
    "<Instance><InstanceId>102</InstanceId><Entities>"
    "<Entity><EntityId>4</EntityId><Status>1</Status></Entity></Entities></Instance></Instances>";

// A snapshot by key. Tests take one after a plain draw and compare it with the state after a
// replay.
std::map<std::string, Look> Looks(const diagram::FlowDiagram& flow) {
  std::map<std::string, Look> looks;
  for (const diagram::FlowNode& node : flow.nodes()) looks[node.Key()] = LookOf(node);
  for (const diagram::FlowLink& link : flow.links()) looks[link.Key()] = LookOf(link);
  return looks;
}

// Spins the event loop until `done` holds or two seconds have passed.
template <class Done>
bool SpinUntil(Done done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 5);
  // Asks once more, so a condition that came true during the last pass still counts; a timeout
  // gives false.
  return done();
}

// Runs the event loop for the whole time, with no condition to end it early. A plain sleep would
// not do, since timers fire only while events are processed. Used to get into the middle of a
// replay, or to give a late tick the chance to do harm.
void Spin(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A shown trace control with recording services and the shipped config folder.
class TraceControl : public testing::Test {
 protected:
  TraceControl() {
    control->setUiServices(&ui);
    // Clicks are sent to positions in the viewport, so the window is made large enough for the
    // shapes to lie inside it.
    control->resize(1400, 1000);
    control->show();
  }

  diagram_view::FlowDiagramView& View() {
    // The view and the timer are looked up by object name, so renaming either one in the control
    // breaks these helpers.
    return testkit::FindControl<diagram_view::FlowDiagramView>(*control, "AddFlowCtl");
  }
  QTimer& Timer() { return testkit::FindControl<QTimer>(*control, "tmrAnimate"); }
  diagram::FlowDiagram& Flow() { return control->diagram(); }

  void Load(const std::string& profile = "Clerk", int net = 1) {
    // The definition comes first, because DrawNet looks up the net in it.
    control->SetDefinition(replay_test::DefinitionText(), replay::TRACELoadFromString, profile, "");
    control->DrawNet(kLog, replay::TRACELoadFromString, net);
  }
  // A press and release of the left button at a point of the diagram.
  void ClickAt(diagram::Point p) {
    // toWindow turns diagram units into window pixels at the current zoom and scroll position. The
    // click goes to the viewport, since that is the widget of a scroll area that receives mouse
    // events.
    const QPoint at = View().toWindow(p).toPoint();
    QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, at);
  }
  void ClickOnNode(const char* key) { ClickAt(Flow().nodes().Item(key).bounds().center()); }
  // Clicks a point of the link's path that no node covers, since nodes take a click first.
  void ClickOnLink(const char* key) {
    const diagram::FlowLink* link = Flow().findLink(key);
    const std::vector<diagram::Point>& path = Flow().hitIndex().path(*link);
    for (size_t i = 1; i < path.size(); ++i) {
      // Tries points along the segment and leaves out its start, where a node is likely to lie. On
      // a segment from X 100 to X 200 it tries 105, 110, 115 and so on.
      for (double t = 0.05; t < 1; t += 0.05) {
        const diagram::Point p{path[i - 1].X + t * (path[i].X - path[i - 1].X),
                               path[i - 1].Y + t * (path[i].Y - path[i - 1].Y)};
        // Links may cross, so it is not enough that no node covers the point: the link found there
        // must also be the wanted one. The return ends the search after a single click.
        if (!diagram::NodeAt(Flow(), p) && diagram::LinkAt(Flow(), p) == link) return ClickAt(p);
      }
    }
    ADD_FAILURE() << "every point of " << key << " lies under a node";
  }
  // A point of the shown window with no node or link near it.
  diagram::Point EmptyPoint() {
    // The grid is laid over window pixels and then mapped to the diagram, so the point found is
    // certain to be visible and can be clicked. The wider distance of 40 for links keeps the click
    // well away from thin lines.
    for (int y = 5; y < View().viewport()->height(); y += 20) {
      for (int x = 5; x < View().viewport()->width(); x += 20) {
        const diagram::Point p = View().toDiagram(QPointF(x, y));
        if (Flow().hitIndex().nodesNear(p).empty() && Flow().hitIndex().linksNear(p, 40).empty()) return p;
      }
    }
    ADD_FAILURE() << "no empty place in the window";
    return {};
  }
  std::string LogText() { return testkit::ReadAll(prefs::ConfigFolder() + "/VireoReplay.Log"); }

  // A widget cannot be created before the QApplication. Members are built in the order of their
  // declaration, so this one has to stay ahead of the others.
  struct ApplicationFirst {
    ApplicationFirst() { EnsureApplication(); }
  } application;
  replay_test::TraceHome home;
  testkit::TempDir scratch;
  ui::RecordingUiServices ui;
  // Declared last, so it is destroyed first, while the recording services it points to still
  // exist.
  std::unique_ptr<TraceCtl> control = std::make_unique<TraceCtl>();
};

TEST_F(TraceControl, PropertyLetsClampTheirValuesAndAnnounceTheChange) {
  struct Case {
    void (TraceCtl::*set)(int32_t);
    int32_t (TraceCtl::*get)() const;
    int32_t given;
    int32_t read;
    const char* name;
  };
  // Draw width is held between 1 and 5 and the interval between 1 and 5000, while loops have a
  // lower limit of 2 and accept 40 unchanged. Colours are taken as given. The cases share one
  // control, so the checks after the loop see what the last setter call for each property left
  // behind.
  const Case cases[] = {
      {&TraceCtl::setTraceDrawWidth, &TraceCtl::TraceDrawWidth, 0, 1, "TraceDrawWidth"},
      {&TraceCtl::setTraceDrawWidth, &TraceCtl::TraceDrawWidth, 9, 5, "TraceDrawWidth"},
      {&TraceCtl::setAnimateInterval, &TraceCtl::AnimateInterval, 0, 1, "AnimateInterval"},
      {&TraceCtl::setAnimateInterval, &TraceCtl::AnimateInterval, 6000, 5000, "AnimateInterval"},
      {&TraceCtl::setAnimateLoops, &TraceCtl::AnimateLoops, 1, 2, "AnimateLoops"},
      {&TraceCtl::setAnimateLoops, &TraceCtl::AnimateLoops, 40, 40, "AnimateLoops"},
      {&TraceCtl::setTraceColorInit, &TraceCtl::TraceColorInit, 0x123456, 0x123456, "TraceColorInit"},
  };
  for (const Case& c : cases) {
    // A new spy for each case, so a count of 1 belongs to this setter call alone. The signal
    // carries the name of the property.
    QSignalSpy changed(control.get(), &TraceCtl::PropertyChanged);
    (control.get()->*c.set)(c.given);
    EXPECT_EQ((control.get()->*c.get)(), c.read) << c.name << " " << c.given;
    ASSERT_EQ(changed.count(), 1) << c.name;
    EXPECT_EQ(changed.at(0).at(0).toString().toStdString(), c.name);
  }
  EXPECT_EQ(Timer().interval(), 5000) << "the interval is the timer's";
  EXPECT_EQ(replay::SharedTraceSettings().TraceDrawWidth, 5);
  EXPECT_EQ(replay::SharedTraceSettings().AnimateLoops, 40);

  // The zoom is held between 10 and 999: 5 becomes 10 and 2000 becomes 999. The getter and the
  // diagram's Y axis must agree.
  const std::pair<int32_t, int32_t> zooms[] = {{5, 10}, {2000, 999}, {150, 150}};
  for (auto [given, read] : zooms) {
    control->SetZoomValue(given);
    EXPECT_EQ(control->GetZoomValue(), read);
    EXPECT_EQ(Flow().yZoom(), read);
  }
}

TEST_F(TraceControl, TheBagKeepsOnlyValuesOffTheirDefaults) {
  EXPECT_EQ(Timer().interval(), 1000) << "a new control animates at 1000 ms";
  EXPECT_FALSE(Timer().isActive());
  // Reading an empty bag applies the stored defaults, so the interval moves from the timer's 1000
  // to 250. Writing straight afterwards must then produce nothing.
  com::MemoryPropertyBag empty;
  control->ReadProperties(empty);
  EXPECT_EQ(control->AnimateInterval(), 250);
  EXPECT_EQ(control->TraceDrawWidth(), 2);
  EXPECT_EQ(control->TraceColorInit(), 255);
  EXPECT_EQ(control->TraceColorFinish(), 65280);
  EXPECT_EQ(control->AnimateLoops(), 6);
  com::MemoryPropertyBag written;
  control->WriteProperties(written);
  EXPECT_TRUE(written.values().empty());

  com::MemoryPropertyBag stored;
  // 9 and 1 lie outside the limits of the setters. Reading a bag does not apply those limits, so
  // both survive and are written back unchanged.
  stored.Write("TraceDrawWidth", "9");
  stored.Write("AnimateLoops", "1");
  stored.Write("TraceColorFinish", "16711680");
  TraceCtl other;
  other.ReadProperties(stored);
  EXPECT_EQ(other.TraceDrawWidth(), 9) << "stored values are taken as they are";
  EXPECT_EQ(other.AnimateLoops(), 1);
  // Read by the second control, yet visible in the settings that all controls share.
  EXPECT_EQ(replay::SharedTraceSettings().TraceColorFinish, 16711680);
  com::MemoryPropertyBag again;
  other.WriteProperties(again);
  EXPECT_EQ(again.values(), stored.values());

  // Placing a control is not the same as reading an empty bag: the interval stays at 1000 instead
  // of 250. The shared finish colour, changed above through the other control, goes back to its
  // default.
  TraceCtl placed;
  placed.InitProperties();
  EXPECT_EQ(placed.AnimateInterval(), 1000) << "a control placed anew keeps the timer's interval";
  EXPECT_EQ(replay::SharedTraceSettings().TraceColorFinish, 65280);
}

TEST_F(TraceControl, TheEnginesDocumentsAreCopiedAfterSetDefinitionAndDrawNet) {
  control->SetDefinition(replay_test::DefinitionText(), replay::TRACELoadFromString, "Clerk", "");
  EXPECT_EQ(control->strXmlBusinessProcessDefinition, control->engine().strXmlBusinessProcessDefinition());
  EXPECT_EQ(control->DomDefinition.documentElement().nodeName(), "BPDefinition");
  // Loading a definition fills the definition's text and document only; the log's copies have to
  // wait for DrawNet.
  EXPECT_TRUE(control->strXmlInstancesLog.empty());
  EXPECT_EQ(Flow().nodes().Count(), 0);

  control->DrawNet(kLog, replay::TRACELoadFromString, 1);
  EXPECT_EQ(control->strXmlInstancesLog, control->engine().strXmlInstancesLog());
  EXPECT_NE(control->strXmlInstancesLog.find("<InstanceId>102</InstanceId>"), std::string::npos);
  EXPECT_EQ(control->DomInstances.documentElement().nodeName(), "Instances");
  EXPECT_EQ(Flow().nodes().Count(), 7);
  // kLog lists entity 4 with status 1, so it has the colour of a started entity.
  EXPECT_EQ(LookOf(Flow().nodes().Item("K|4")), (Look{2, 255}));
}

// A click on the shown net reaches the host with the public values already holding its arguments.
TEST_F(TraceControl, ClicksOnTheWindowAreRelayedAfterThePublicValues) {
  // The clerk sees the frame's shapes but may not open Handle's sub-net.
  std::string definition = replay_test::DefinitionText();
  const std::string openHandle =
      "<Entity><EntityId>3</EntityId><NetId>1</NetId><Rights><Right><Type>ViewInTrace</Type></Right></Rights>"
      "</Entity>";
  // Stops the test if the block is not there, because erasing at npos would throw
  // std::out_of_range.
  ASSERT_NE(definition.find(openHandle), std::string::npos);
  definition.erase(definition.find(openHandle), openHandle.size());
  control->SetDefinition(definition, replay::TRACELoadFromString, "Clerk", "");
  control->DrawNet(kLog, replay::TRACELoadFromString, 1);
  // With the check on, removing the right above makes a click on entity 3 a refusal.
  control->ValidateProfRightsSet(1);
  std::vector<std::string> heard;
  // The expectations sit inside the handlers on purpose: the public values have to be set before
  // the signal is emitted, not just by the time the click is over.
  QObject::connect(
      control.get(), &TraceCtl::EntityClick, [&](int32_t net, int32_t id, const std::string& type) {
        heard.push_back("EntityClick " + std::to_string(net) + " " + std::to_string(id) + " " + type);
        EXPECT_EQ(control->lngNetId, net);
        EXPECT_EQ(control->lngEntityId, id);
        EXPECT_EQ(control->strEntityType, type);
      });
  QObject::connect(
      control.get(), &TraceCtl::LinkClick,
      [&](int32_t net, int32_t org, const std::string& orgType, int32_t dst, const std::string& dstType) {
        heard.push_back("LinkClick " + std::to_string(org) + " " + orgType + " " + std::to_string(dst) + " " +
                        dstType);
        EXPECT_EQ(control->lngNetId, net);
        EXPECT_EQ(control->lngOrgEntityId, org);
        EXPECT_EQ(control->strOrgEntityType, orgType);
        EXPECT_EQ(control->lngDstEntityId, dst);
        EXPECT_EQ(control->strDstEntityType, dstType);
      });
  QObject::connect(control.get(), &TraceCtl::DiagramClick, [&](int32_t net) {
    heard.push_back("DiagramClick " + std::to_string(net));
    EXPECT_EQ(control->lngNetId, net);
  });
  QObject::connect(control.get(), &TraceCtl::ShowMsgId,
                   [&](int32_t id) { heard.push_back("ShowMsgId " + std::to_string(id)); });
  QObject::connect(control.get(), &TraceCtl::GoToNet, [&](int32_t net) {
    heard.push_back("GoToNet " + std::to_string(net));
    EXPECT_EQ(control->lngNetId, net);
  });

  ClickOnNode("K|2");
  ClickOnLink("K|22");
  ClickAt(EmptyPoint());
  // A marker that no net uses, so a refused click that wrote a net id would be noticed.
  control->lngNetId = -1;
  ClickOnNode("K|3");
  EXPECT_EQ(control->lngNetId, -1) << "a refused sub-net stores nothing";
  // An input shape leads to the parent net, which is 0 for the top net.
  ClickOnNode("K|7");

  EXPECT_EQ(heard,
            (std::vector<std::string>{"EntityClick 1 2 Activity", "LinkClick 3 Refined_Activity 4 Activity",
                                      "DiagramClick 1", "ShowMsgId 6300", "GoToNet 0"}));
  // Message 6300 was relayed as a signal but not stored here, unlike the 6301 of PrintTrace, which
  // also sets lngMsgId.
  EXPECT_EQ(control->lngMsgId, 0);
  EXPECT_EQ(control->intValidateProfRights, 0) << "the let only reaches the engine";
  EXPECT_EQ(Flow().nodes().Count(), 7) << "a click never edits the net";
}

TEST_F(TraceControl, TheTimerReplaysTheInstancesAndEndsWithTheStaticColours) {
  // One millisecond and two loops keep the replay short. kLog has four entities of three steps
  // each, so it ends far within the two seconds of SpinUntil.
  control->setAnimateInterval(1);
  control->setAnimateLoops(2);
  Load();
  const std::map<std::string, Look> still = Looks(Flow());
  control->Animate();
  EXPECT_TRUE(Timer().isActive());
  // No event has been processed since Animate, so no tick has come yet and the net is still bare.
  EXPECT_EQ(LookOf(Flow().nodes().Item("K|2")), (Look{1, 0})) << "the replay starts from the bare net";
  ASSERT_TRUE(SpinUntil([&] { return !control->engine().Animating(); }));
  EXPECT_FALSE(Timer().isActive());
  EXPECT_EQ(Looks(Flow()), still);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TraceControl, ARedrawFromAClickHandlerMidReplayStopsIt) {
  control->setAnimateInterval(1);
  // Four entities with 51 steps each make 204 steps, so at one step per millisecond the replay is
  // still running after Spin(10).
  control->setAnimateLoops(50);
  Load();
  const std::map<std::string, Look> still = Looks(Flow());
  int clicks = 0;
  QObject::connect(control.get(), &TraceCtl::EntityClick, [&](int32_t, int32_t, const std::string&) {
    ++clicks;
    control->DrawNet(kLog, replay::TRACELoadFromString, 1);
  });
  control->Animate();
  Spin(10);
  ASSERT_TRUE(control->engine().Animating());
  ClickOnNode("K|4");
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(control->engine().Animating());
  EXPECT_FALSE(Timer().isActive());
  // Gives a tick that was already queued the time to arrive; it must not change the colours.
  Spin(20);
  EXPECT_EQ(Looks(Flow()), still);
}

TEST_F(TraceControl, DestroyingTheControlMidReplayLeavesNothingRunning) {
  control->setAnimateInterval(1);
  control->setAnimateLoops(50);
  Load();
  control->Animate();
  Spin(10);
  ASSERT_TRUE(control->engine().Animating());
  control.reset();
  // The control is gone here. A timer left running would call into it during these 20
  // milliseconds.
  Spin(20);
}

TEST_F(TraceControl, FailuresAreLoggedAndRaisedWithTheControlsPlace) {
  // The call passes just a path, so the argument is taken as a file, and that file does not exist.
  // The failure must reach the caller with the control's method in its source and also be written
  // to the log.
  com::ComError error = testkit::Catch([&] { control->DrawNet(scratch.file("missing.xml")); });
  EXPECT_NE(error.source().find(" TraceCtl.DrawNet() "), std::string::npos) << error.source();
  const std::string log = LogText();
  EXPECT_NE(log.find(" -- ERROR --"), std::string::npos);
  EXPECT_NE(log.find("  TraceCtl.DrawNet() "), std::string::npos) << log;

  error = testkit::Catch([&] { control->SetDefinition("<BPDefinition>", 1, "", ""); });
  EXPECT_NE(error.source().find(" TraceCtl.SetDefinition() "), std::string::npos) << error.source();
  EXPECT_NE(LogText().find("  TraceCtl.SetDefinition() "), std::string::npos);

  // No usable definition or log has been loaded. Unlike the two calls above, Animate does not
  // raise its error to the caller but shows and logs it. The count of 1 also shows that the
  // earlier failures opened no message.
  control->Animate();
  ASSERT_EQ(ui.messages.size(), 1u) << "a replay that cannot start shows its error";
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Critical);
  EXPECT_EQ(ui.messages[0].text.rfind("Error.\r\nDesc: ", 0), 0u) << ui.messages[0].text;
  EXPECT_NE(LogText().find("  TraceCtl.Animate() "), std::string::npos);
}

// The printer source is global, so these tests replace it with one that prints to a PDF file and
// put the former one back. UsePrinters has to be called exactly once in each test: without it the
// destructor would install an empty source, and a second call would save the test's own source as
// the former one.
class TracePrint : public TraceControl {
 protected:
  // Runs before the base fixture's members are destroyed. The replaced source captures this
  // object, so it must be gone before the object is.
  ~TracePrint() override { print::SetPrinterSource(std::move(previous_)); }
  void UsePrinters(int count) {
    previous_ =
        print::SetPrinterSource({[count] { return count; }, [this] { return testkit::PdfPrinter(pdf); }});
  }
  // The scratch folder belongs to the base class and is therefore ready when this member is
  // initialised.
  const QString pdf = QString::fromStdString(scratch.file("trace.pdf"));

 private:
  print::PrinterSource previous_;
};

TEST_F(TracePrint, WithoutAPrinterItAsksTheHostToSay6301) {
  UsePrinters(0);
  Load();
  QSignalSpy shown(control.get(), &TraceCtl::ShowMsgId);
  control->PrintTrace();
  // The missing printer is told to the host through the signal and lngMsgId. Nothing is raised and
  // no PDF is written.
  ASSERT_EQ(shown.count(), 1);
  EXPECT_EQ(shown.at(0).at(0).toInt(), 6301);
  EXPECT_EQ(control->lngMsgId, 6301);
  EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(TracePrint, EachPageHasTheDescriptionAndItsNumber) {
  // Checks for the tool first, so a machine without it gets a clear reason instead of empty pages.
  ASSERT_FALSE(testkit::PdfToText().isEmpty())
      << "pdftotext (poppler-utils) is not installed: run scripts/setup.sh";
  UsePrinters(1);
  std::string definition = replay_test::DefinitionText();
  const std::string plain = "<![CDATA[Reclamos]]>";
  // Pads the description with blanks. The header must still begin with "Reclamos - ", so the
  // padding has to be trimmed when printing.
  definition.replace(definition.find(plain), plain.size(), "<![CDATA[  Reclamos  ]]>");
  control->SetDefinition(definition, replay::TRACELoadFromString, "Clerk", "");
  control->DrawNet(kLog, replay::TRACELoadFromString, 1);
  // At 400 the drawing no longer fits on one page, which is needed to see the number change from
  // page to page.
  control->SetZoomValue(400);
  control->PrintTrace();
  const std::vector<std::string> pages = testkit::PdfPages(pdf);
  ASSERT_GT(pages.size(), 1u) << "the zoomed net takes several pages";
  for (size_t i = 0; i < pages.size(); ++i) {
    const std::string& text = pages[i];
    const size_t header = text.find_first_not_of(" \n");
    // 11 is the length of "Reclamos - " with its blanks, so what follows in the header is left
    // open.
    EXPECT_EQ(text.compare(header, 11, "Reclamos - "), 0) << "page " << i + 1 << ":\n" << text;
    const size_t last = text.find_last_not_of(" \n");
    // Takes the last word of the page. For a page that ends in " 12", last points at the 2 and the
    // blank before the 1 is found, so the text from there is "12".
    const size_t numberStart = text.find_last_of(" \n", last) + 1;
    EXPECT_EQ(text.substr(numberStart, last + 1 - numberStart), std::to_string(i + 1)) << text;
  }
}

TEST_F(TraceControl, ThePictureIsSavedAsPngOrSvgAndAFailedWriteRaises) {
  Load();
  const std::string png = scratch.file("trace.png");
  control->SaveAsPictureToDisk(png);
  EXPECT_FALSE(QImage(QString::fromStdString(png), "PNG").isNull());

  const std::string svg = scratch.file("trace.svg");
  // Queues the answer to the next file choice. The call without a path asks for a file, and the
  // ending .svg selects the format.
  ui.files.push_back(svg);
  control->SaveAsPictureToDisk();
  EXPECT_NE(testkit::ReadAll(svg).find("<svg"), std::string::npos);
  ASSERT_EQ(ui.saveChoices.size(), 1u);
  ASSERT_EQ(ui.saveChoices[0].filters.size(), 2u);
  EXPECT_EQ(ui.saveChoices[0].filters[0].patterns, std::vector<std::string>{"*.png"});
  EXPECT_EQ(ui.saveChoices[0].filters[1].patterns, std::vector<std::string>{"*.svg"});

  // The queued answer has been used up, so this choice counts as cancelled: it is recorded, but
  // nothing is saved and no message appears.
  control->SaveAsPictureToDisk();
  EXPECT_EQ(ui.saveChoices.size(), 2u) << "a cancelled choice ends silently";
  EXPECT_TRUE(ui.messages.empty());

  // The folder "none" does not exist, so the write fails and the error has to reach the caller.
  com::ComError error = testkit::Catch([&] { control->SaveAsPictureToDisk(scratch.file("none/trace.png")); });
  EXPECT_NE(error.number(), 0);
  EXPECT_NE(error.source().find(" TraceCtl.SaveAsPictureToDisk() "), std::string::npos) << error.source();
}

TEST_F(TraceControl, CopyToClipboardPutsThePictureThere) {
  Load();
  // Empties the clipboard first, so that an image left there earlier cannot make the test pass.
  QGuiApplication::clipboard()->clear();
  control->CopyToClipboard();
  const QImage image = QGuiApplication::clipboard()->image();
  EXPECT_FALSE(image.isNull());
  EXPECT_GT(image.width(), 100);
}

TEST_F(TraceControl, SaveXmlWritesTheLoadedDocumentsOnly) {
  // On Linux, Qt derives the local data folder from this variable, so files saved without a path
  // end up in the scratch folder and not in the user's own. It has to be set before the folder is
  // asked for below.
  testkit::ScopedEnv data("XDG_DATA_HOME", scratch.file("data"));
  const std::string definition = scratch.file("d.xml");
  const std::string instances = scratch.file("i.xml");
  // Nothing is loaded yet, so neither form of the call may create a file.
  control->SaveXml(definition, instances);
  control->SaveXml();
  EXPECT_FALSE(std::filesystem::exists(definition));
  EXPECT_FALSE(std::filesystem::exists(instances));
  const std::string folder =
      QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation).toStdString() + "/trace";
  EXPECT_FALSE(std::filesystem::exists(folder)) << "nothing to write makes no folder";

  Load();
  control->SaveXml(definition, instances);
  EXPECT_NE(testkit::ReadAll(definition).find("<BPDefinition"), std::string::npos);
  EXPECT_NE(testkit::ReadAll(instances).find("<InstanceId>102</InstanceId>"), std::string::npos);

  // Without paths both documents go to the trace folder under fixed names, and the folder is
  // created on the way.
  control->SaveXml();
  EXPECT_NE(testkit::ReadAll(folder + "/Definition.xml").find("<BPDefinition"), std::string::npos);
  EXPECT_NE(testkit::ReadAll(folder + "/Instances.xml").find("<Instances"), std::string::npos);
  // The folder must be open to its owner alone. The mask keeps just the read, write and execute
  // bits, so a group bit inherited from the parent folder does not disturb the comparison.
  EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
}

}  // namespace
