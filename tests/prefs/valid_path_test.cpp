#include <gtest/gtest.h>

#include "cCustomize.h"

namespace {

struct PathCase {
  const char* name;
  std::string in;
  std::string out;
};

void PrintTo(const PathCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class ValidPath : public testing::TestWithParam<PathCase> {};

TEST_P(ValidPath, MakesSeparatorsUniform) {
  EXPECT_EQ(cCustomize().GetValidPath(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ValidPath,
    testing::Values(PathCase{"DriveWithSlashes", "C:/a/b", "C:\\a\\b"},
                    PathCase{"LowerCaseDriveMixed", "d:\\a/b\\c", "d:\\a\\b\\c"},
                    PathCase{"NetworkShareWithSlashes", "\\\\srv/share/x", "\\\\srv\\share\\x"},
                    PathCase{"RelativeWithBackslashes", "a\\b\\c", "a/b/c"},
                    PathCase{"AbsoluteWithBackslashes", "/home/u\\docs\\x", "/home/u/docs/x"},
                    PathCase{"TwoLeadingSlashes", "//x/y", "//x/y"},
                    PathCase{"PosixPathWithColon", "/home/u/a:b", "/home/u/a:b"},
                    PathCase{"ColonNotAfterDriveLetter", "ab:c\\d", "ab:c/d"},
                    PathCase{"WebAddress", "http://h/p", "http://h/p"},
                    PathCase{"DoubledSeparatorsKept", "a\\\\b//c", "a//b//c"},
                    PathCase{"BlanksKept", "  a\\b  ", "  a/b  "}, PathCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

}  // namespace
