#include "template_limits.h"

#include <gtest/gtest.h>

#include <string>

#include "settings_home.h"

namespace {

using prefs_test::SettingsHome;

constexpr uint64_t kMegabyte = uint64_t{1} << 20;

// The limits come from the settings in whole megabytes; a value that is missing, no number or
// not above nothing keeps its default, and so does a settings file that does not load.
TEST(TemplateLimits, AreReadInMegabytesWithTheirDefaults) {
  struct Case {
    const char* name;
    const char* part;  // the element's text; null leaves the element out
    const char* package;
    const char* memory;
    uint64_t partBytes;
    uint64_t packageBytes;
    uint64_t memoryBytes;
  };
  const Case cases[] = {
      {"all given", "8", "100", "300", 8 * kMegabyte, 100 * kMegabyte, 300 * kMegabyte},
      {"blanks around", " 16 ", "300", " 2048 ", 16 * kMegabyte, 300 * kMegabyte, 2048 * kMegabyte},
      {"missing", nullptr, nullptr, nullptr, 64 * kMegabyte, 256 * kMegabyte, 512 * kMegabyte},
      {"not numbers", "lots", "", "much", 64 * kMegabyte, 256 * kMegabyte, 512 * kMegabyte},
      {"nothing or less", "0", "-5", "0", 64 * kMegabyte, 256 * kMegabyte, 512 * kMegabyte},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsHome home;
    std::string values;
    if (c.part) values += std::string("<TemplatePartLimitMB>") + c.part + "</TemplatePartLimitMB>";
    if (c.package)
      values += std::string("<TemplatePackageLimitMB>") + c.package + "</TemplatePackageLimitMB>";
    if (c.memory) values += std::string("<TemplateMemoryLimitMB>") + c.memory + "</TemplateMemoryLimitMB>";
    home.writeSettings(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Settings><WordDocumentation><Path>/doc</Path>" + values +
        "</WordDocumentation></Settings>");
    const word::PackageLimits limits = prefs::TemplateLimits();
    EXPECT_EQ(limits.partBytes, c.partBytes);
    EXPECT_EQ(limits.packageBytes, c.packageBytes);
    EXPECT_EQ(limits.memoryBytes, c.memoryBytes);
  }
  SettingsHome broken;
  broken.writeSettings("<Settings><WordDocumentation>");
  EXPECT_EQ(prefs::TemplateLimits().partBytes, 64 * kMegabyte);
}

}  // namespace
