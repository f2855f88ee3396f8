#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "../prefs/settings_home.h"
#include "cConnectionSettings.h"
#include "cCustomize.h"

namespace repo_test {

// A config folder holding a settings file with a complete `Connection` while the test runs.
class ConnectionFixture : public testing::Test {
 protected:
  void SetUp() override { home.installFixture("studio/settings/BPSettings.xml"); }

  // Changes the stored connection through its view and writes it back, as the options do.
  void storeConnection(const std::function<void(const cConnectionSettings&)>& pEdit) const {
    cConnectionSettings connection;
    connection.SetConnectionXML(cCustomize().GetConnection());
    pEdit(connection);
    cCustomize().SetConnection(connection.GetConnectionXML());
  }

  prefs_test::SettingsHome home;
};

}  // namespace repo_test
