/*
 * Checks that VireoHerald passes events on from the part that raises them to the parts that
 * subscribed. Each raising method calls the handlers of its own event directly, with its arguments
 * unchanged, so a handler has finished, or thrown, by the time the raiser goes on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VireoHerald.h"
#include "com/com_error.h"
#include "testkit.h"

namespace {

using VireoStudio::VireoHerald;

// All handlers write to one list, so the final comparison covers the order of delivery as well as
// the arguments.
TEST(Notifier, EachRaisingOperationDeliversItsOwnEventWithItsArguments) {
  VireoHerald herald;
  std::vector<std::string> heard;
  herald.ChangeLanguageEvent.Subscribe(
      [&](bool changed) { heard.push_back("ChangeLanguage " + std::to_string(changed)); });
  herald.ChangeSkinNowEvent.Subscribe([&] { heard.push_back("ChangeSkinNow"); });
  herald.ChangeStatusBarEvent.Subscribe([&](const std::string& key, const std::string& text) {
    heard.push_back("ChangeStatusBar " + key + "=" + text);
  });
  herald.DocChangeCaptionEvent.Subscribe([&](const std::string& from, const std::string& to) {
    heard.push_back("DocChangeCaption " + from + ">" + to);
  });
  herald.EntityShapeStatusRotateEvent.Subscribe(
      [&](int16_t value) { heard.push_back("Rotate " + std::to_string(value)); });
  herald.RightButtonInEntityEvent.Subscribe([&](float x, float y, int32_t kind) {
    heard.push_back("RightButton " + std::to_string(int(x)) + "," + std::to_string(int(y)) + "," +
                    std::to_string(kind));
  });
  herald.ZoomChangeEvent.Subscribe([&](int32_t zoom) { heard.push_back("Zoom " + std::to_string(zoom)); });

  // Eight events are raised but seven lines are expected: one without subscribers has to pass
  // quietly.
  herald.ChangeSkin(true);  // nobody listens
  herald.ChangeLanguage(true);
  herald.ChangeSkinNow();
  herald.ChangeStatusBar("XY", "Coord X: 1 - Coord Y: 2");
  herald.DocChangeCaption("/a.wfz", "/b.wfz");
  herald.EntityShapeStatusRotate(3);
  herald.RightButtonInEntity(100, 200, 2);
  herald.ZoomChange(150);
  EXPECT_EQ(heard, (std::vector<std::string>{
                       "ChangeLanguage 1", "ChangeSkinNow", "ChangeStatusBar XY=Coord X: 1 - Coord Y: 2",
                       "DocChangeCaption /a.wfz>/b.wfz", "Rotate 3", "RightButton 100,200,2", "Zoom 150"}));
}

// Raisers may depend on this: a handler's error surfaces in their own call, with its number and
// location kept. Queued delivery would break both.
TEST(Notifier, DeliveryIsSynchronousAndErrorsReachTheRaiser) {
  VireoHerald herald;
  bool ran = false;
  herald.DocActivateEvent.Subscribe([&](const std::string&) {
    ran = true;
    throw com::ComError(9, "Subscript out of range", " cApplication.oNotifier_DocActivate() ");
  });
  EXPECT_COM_ERROR(herald.DocActivate("K|3"), 9, " cApplication.oNotifier_DocActivate() ");
  // Shows that the error came from the handler, and that it had already run when the call ended.
  EXPECT_TRUE(ran);
}

}  // namespace
