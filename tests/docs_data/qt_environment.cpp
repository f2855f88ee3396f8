#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

namespace {

// The script host runs its modules over Qt's ECMAScript engine, which needs an application.
class CoreApplication : public testing::Environment {
 public:
  void SetUp() override { app_ = std::make_unique<QCoreApplication>(argc_, argv_); }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[16] = "docs_data_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QCoreApplication> app_;
};

const testing::Environment* const kApplication = testing::AddGlobalTestEnvironment(new CoreApplication);

}  // namespace
