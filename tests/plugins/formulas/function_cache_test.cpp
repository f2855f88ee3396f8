#include "function_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "General.h"
#include "save_failures.h"
#include "testkit.h"

namespace General = VireoFormulas::General;

namespace {

constexpr const char* kUrl = "http://repo:81/svc.asmx";

std::string Library(const std::string& id) {
  return "<Connectors><Function><Properties><Id>" + id +
         "</Id><Description>d</Description></Properties></Function></Connectors>";
}

// A download that answers `answer` (none: given up) and counts its calls.
struct CountingDownload {
  std::optional<std::string> answer;
  int calls = 0;
  General::FunctionsDownload callable() {
    // The callable holds a pointer to this object, so copies of it still count here. The object
    // must outlive the call it is passed to.
    return [this]() -> std::optional<std::string> {
      ++calls;
      return answer;
    };
  }
};

std::string FirstId(const VireoFormulas::cFunctions& library) {
  // Each test library holds one function, so the first id is enough to tell which text was loaded.
  return library.GetFunctionsAsCollection().at(0).GetXMLNode().selectSingleNode("Properties/Id").text();
}

class FunctionCache : public testing::Test {
 protected:
  // The folder isn't created by the fixture. The first test relies on that to show that
  // LoadLibrary makes it, while the tests that plant a file create it themselves.
  std::string folder() const { return dir.file("functions"); }
  std::string cacheFile() const { return General::MakeFunctionFilePath(folder(), kUrl); }

  testkit::TempDir dir;
};

}  // namespace

TEST_F(FunctionCache, WithoutAFileTheLibraryIsDownloadedAndWritten) {
  CountingDownload download{Library("5")};
  const auto library = General::LoadLibrary(folder(), kUrl, download.callable());
  ASSERT_TRUE(library);
  EXPECT_EQ(download.calls, 1);
  EXPECT_EQ(FirstId(*library), "5");
  EXPECT_EQ(cacheFile(), folder() + "/repo_81_svcasmx.fnc");
  EXPECT_NE(testkit::ReadAll(cacheFile()).find("<Id>5</Id>"), std::string::npos);
}

TEST_F(FunctionCache, AFileThatLoadsIsUsedWithoutDownloading) {
  std::filesystem::create_directories(folder());
  // The file says 8 and the download would say 5, so the id alone reveals the source, and the call
  // count confirms that nothing was fetched.
  testkit::WriteAll(cacheFile(), Library("8"));
  CountingDownload download{Library("5")};
  const auto library = General::LoadLibrary(folder(), kUrl, download.callable());
  ASSERT_TRUE(library);
  EXPECT_EQ(download.calls, 0);
  EXPECT_EQ(FirstId(*library), "8");
}

TEST_F(FunctionCache, ACorruptFileIsDownloadedAgainAndRewritten) {
  std::filesystem::create_directories(folder());
  // Both elements are left open, so the file exists but doesn't parse. LoadLibrary must treat that
  // like a missing file and not pass the error on.
  testkit::WriteAll(cacheFile(), "<Connectors><Function>");
  CountingDownload download{Library("5")};
  const auto library = General::LoadLibrary(folder(), kUrl, download.callable());
  ASSERT_TRUE(library);
  EXPECT_EQ(download.calls, 1);
  EXPECT_EQ(FirstId(*library), "5");
  EXPECT_NE(testkit::ReadAll(cacheFile()).find("<Id>5</Id>"), std::string::npos);
}

TEST_F(FunctionCache, RefreshRewritesAnExistingFile) {
  std::filesystem::create_directories(folder());
  testkit::WriteAll(cacheFile(), Library("8"));
  CountingDownload download{Library("9")};
  const auto library = General::RefreshLibrary(folder(), kUrl, download.callable());
  ASSERT_TRUE(library);
  EXPECT_EQ(FirstId(*library), "9");
  EXPECT_NE(testkit::ReadAll(cacheFile()).find("<Id>9</Id>"), std::string::npos);
}

TEST_F(FunctionCache, AGivenUpOrMalformedDownloadLeavesTheOldFile) {
  std::filesystem::create_directories(folder());
  testkit::WriteAll(cacheFile(), Library("8"));
  // The two failures are reported differently. Giving up returns an empty result without an error,
  // while text that doesn't parse raises one that names RefreshLibrary. Neither may touch the
  // file.
  CountingDownload givenUp{std::nullopt};
  EXPECT_FALSE(General::RefreshLibrary(folder(), kUrl, givenUp.callable()));
  CountingDownload malformed{"<Connectors>"};
  const com::ComError error =
      testkit::Catch([&] { General::RefreshLibrary(folder(), kUrl, malformed.callable()); });
  EXPECT_TRUE(testkit::EndsWith(error.source(), " General.RefreshLibrary() "));
  EXPECT_EQ(testkit::ReadAll(cacheFile()), Library("8"));

  // With the file gone, LoadLibrary has nothing to fall back on. It returns empty and must not
  // leave a blank file that a later load would find.
  std::filesystem::remove(cacheFile());
  CountingDownload none{std::nullopt};
  EXPECT_FALSE(General::LoadLibrary(folder(), kUrl, none.callable()));
  EXPECT_FALSE(std::filesystem::exists(cacheFile()));
}

class FunctionCacheWriteFailure : public testing::TestWithParam<testkit::SaveFailure> {};

TEST_P(FunctionCacheWriteFailure, LeavesTheOldFileWhole) {
  testkit::TempDir dir;
  const std::string file = General::MakeFunctionFilePath(dir.path(), kUrl);
  testkit::WriteAll(file, Library("8"));
  // The id of 200 digits makes the new text longer than the old one, so a write in place that was
  // cut short would show up in the comparison with the old text.
  CountingDownload download{Library(std::string(200, '9'))};
  {
    // The arranged failure is held only within this block, so undo is gone before the file is read
    // back. A system where the failure can't be arranged skips the case.
    const auto undo = GetParam().arrange(dir.path());
    if (!undo) GTEST_SKIP() << "cannot arrange the failure here";
    EXPECT_THROW(General::RefreshLibrary(dir.path(), kUrl, download.callable()), com::ComError);
  }
  EXPECT_EQ(testkit::ReadAll(file), Library("8"));
}

INSTANTIATE_TEST_SUITE_P(Failures, FunctionCacheWriteFailure,
                         testing::Values(testkit::SaveFailure{"ReadOnlyFolder", testkit::ReadOnlyFolder},
                                         testkit::SaveFailure{"FileSizeLimit", testkit::FileSizeLimit}),
                         testkit::SaveFailureName);
