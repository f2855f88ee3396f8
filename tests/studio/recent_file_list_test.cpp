#include "recent_file_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Paths = std::vector<std::string>;
using VireoStudio::RecentFileList;

struct StoredCase {
  const char* name;
  Paths stored;
  Paths listed;
};

void PrintTo(const StoredCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class RecentFilesFromStore : public testing::TestWithParam<StoredCase> {};

TEST_P(RecentFilesFromStore, KeepTheFirstFourDistinctPathsInOrder) {
  RecentFileList list;
  list.AddStored(GetParam().stored);
  EXPECT_EQ(list.Entries(), GetParam().listed);
  EXPECT_EQ(list.UpperBound(), int32_t(GetParam().listed.size()) - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Stored, RecentFilesFromStore,
    testing::Values(StoredCase{"Empty", {}, {}},
                    StoredCase{"Six", {"/a", "/b", "/c", "/d", "/e", "/f"}, {"/a", "/b", "/c", "/d"}},
                    StoredCase{"Duplicates", {"/a", "/b", "/a", "/c"}, {"/a", "/b", "/c"}},
                    // On this system names differing in letter case are different files.
                    StoredCase{"CaseDiffers", {"/A.wfz", "/a.wfz"}, {"/A.wfz", "/a.wfz"}}),
    [](const testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

TEST(RecentFiles, AddingPutsThePathOnTopAndTheOldestFallsOff) {
  RecentFileList list;
  for (const char* path : {"/1", "/2", "/3", "/4", "/5"}) list.AddMRUItem(path);
  EXPECT_EQ(list.Entries(), (Paths{"/5", "/4", "/3", "/2"}));
  list.AddMRUItem("/3");
  EXPECT_EQ(list.Entries(), (Paths{"/3", "/5", "/4", "/2"}));
  EXPECT_EQ(list.CheckForDuplicateMRU("/2"), 3);
  EXPECT_EQ(list.CheckForDuplicateMRU(" /2"), -1);
  EXPECT_EQ(list.CheckForDuplicateMRU("/1"), -1);
}

}  // namespace
