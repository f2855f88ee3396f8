#include "pattern_paths.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "cCustomize.h"

namespace {

using VireoStudio::ResolvePatternPath;

struct PathCase {
  const char* name;
  const char* stored;
  const char* templates;
  std::optional<std::string> resolved;
};
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

const PathCase kPathCases[] = {
    {"RelativeBelowTheTemplates", "Entities/Petri", "/opt/fq/templates", "/opt/fq/templates/Entities/Petri"},
    {"RelativeWithBlanks", "  Net ", "/opt/fq/templates/", "/opt/fq/templates/Net"},
    {"AbsoluteBelowTheTemplates", "/opt/fq/templates/Behavior", "/opt/fq/templates",
     "/opt/fq/templates/Behavior"},
    {"TheTemplatesFolderItself", "/opt/fq/templates", "/opt/fq/templates", "/opt/fq/templates"},
    {"AbsoluteElsewhere", "/usr/share/flowquill/templates/Net", "/opt/fq/templates", std::nullopt},
    {"ASiblingWithTheSamePrefix", "/opt/fq/templates2/Net", "/opt/fq/templates", std::nullopt},
    {"RelativeClimbingOut", "../skins", "/opt/fq/templates", std::nullopt},
    {"AbsoluteClimbingOut", "/opt/fq/templates/Net/../..", "/opt/fq/templates", std::nullopt},
    {"RelativeClimbingBackIn", "Net/../Behavior", "/opt/fq/templates", "/opt/fq/templates/Behavior"},
    // "\" is a separator wherever the path is used, so it is one in the check too.
    {"BackslashesClimbingOut", "Net\\..\\..\\etc", "/opt/fq/templates", std::nullopt},
    {"MixedSeparatorsClimbingOut", "Net/..\\../etc", "/opt/fq/templates", std::nullopt},
    {"AbsoluteWithBackslashesClimbingOut", "\\opt\\fq\\templates\\..\\skins", "/opt/fq/templates",
     std::nullopt},
    {"DriveLetterClimbingOut", "C:\\Net\\..\\..\\..\\etc", "/opt/fq/templates", std::nullopt},
    {"NetworkShareClimbingOut", "\\\\srv\\..\\..\\..", "/opt/fq/templates", std::nullopt},
    {"RelativeWithBackslashes", "Entities\\Petri", "/opt/fq/templates", "/opt/fq/templates/Entities/Petri"},
    {"AbsoluteWithBackslashes", "\\opt\\fq\\templates\\Net", "/opt/fq/templates", "/opt/fq/templates/Net"},
    {"TemplatesWithBackslashes", "Net", "/opt\\fq\\templates", "/opt/fq/templates/Net"},
    {"Blank", "  ", "/opt/fq/templates", std::nullopt},
    {"NoTemplatesFolder", "Net", "", std::nullopt},
};

class PatternPaths : public testing::TestWithParam<PathCase> {};

TEST_P(PatternPaths, ResolveBelowTheTemplatesOrNotAtAll) {
  const PathCase& c = GetParam();
  const std::optional<std::string> resolved = ResolvePatternPath(c.stored, c.templates);
  EXPECT_EQ(resolved, c.resolved);
  // Later joins read the path with the same rule, and it leads to the same folder.
  if (resolved) {
    EXPECT_EQ(cCustomize().GetValidPath(*resolved + "\\Net.xml"), *resolved + "/Net.xml");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PatternPaths, testing::ValuesIn(kPathCases),
                         [](const testing::TestParamInfo<PathCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
