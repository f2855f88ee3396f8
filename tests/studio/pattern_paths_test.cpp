#include "pattern_paths.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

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
    {"Blank", "  ", "/opt/fq/templates", std::nullopt},
    {"NoTemplatesFolder", "Net", "", std::nullopt},
};

class PatternPaths : public testing::TestWithParam<PathCase> {};

TEST_P(PatternPaths, ResolveBelowTheTemplatesOrNotAtAll) {
  const PathCase& c = GetParam();
  EXPECT_EQ(ResolvePatternPath(c.stored, c.templates), c.resolved);
}

INSTANTIATE_TEST_SUITE_P(Cases, PatternPaths, testing::ValuesIn(kPathCases),
                         [](const testing::TestParamInfo<PathCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
