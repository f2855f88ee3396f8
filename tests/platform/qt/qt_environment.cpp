#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "test_font.h"

namespace {

// One QApplication for the whole program, on the offscreen platform unless the environment
// names another, drawing in the font the tests ship, gone before main returns.
class QtEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QApplication>(argc_, argv_);
    testkit::UseTestFont();
  }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[20] = "diagram_view_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

const testing::Environment* const kQt = testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
