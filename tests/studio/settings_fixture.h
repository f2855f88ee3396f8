#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "../prefs/settings_home.h"

namespace studio_test {

// A config folder holding the connection and web-service settings fixture while the test runs.
class SettingsFixture : public testing::Test {
 protected:
  void SetUp() override { home.installFixture("studio/settings/BPSettings.xml"); }

  prefs_test::SettingsHome home;
};

// Runs under one process locale while the object lives; `active` is false when the system lacks
// that locale.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* name) : saved_(std::setlocale(LC_ALL, nullptr)) {
    active_ = std::setlocale(LC_ALL, name) != nullptr;
  }
  ~ScopedLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;
  bool active() const { return active_; }

 private:
  std::string saved_;
  bool active_ = false;
};

// A locale that writes decimal commas, which setup installs.
inline constexpr const char* kCommaLocale = "es_ES.UTF-8";

}  // namespace studio_test
