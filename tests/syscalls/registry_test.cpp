/*
 * Runs Registry against INI files in a temporary folder that FLOWQUILL_HOME names, a new one for
 * each test. Values are written through the setters or straight into a file, then read back
 * through the getters, so both the calls and the file format are held fixed. Registry failures
 * arrive as com::ComError, whose number, source and description are compared. The INI string
 * methods differ: they fall back to a default on reading and stay silent when a write fails.
 */
#include "Registry.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testkit.h"

namespace {

// The getters raise the first two numbers and the setters the last two; EnumStringKeys raises the
// first as well.
constexpr int32_t kKeyNotOpened = -2147221503;
constexpr int32_t kValueNotRead = -2147221502;
constexpr int32_t kKeyNotCreated = -2147221501;
constexpr int32_t kValueNotWritten = -2147221500;

// The order of the members matters: env takes its value from home, so home must be built first,
// and it is destroyed after env. The registry object is const, so what a test writes is kept in
// the files and not in the object.
class RegistryFiles : public testing::Test {
 protected:
  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  const Registry registry{};
};

TEST_F(RegistryFiles, ValuesRoundTripThroughTheirRootsFile) {
  const std::string key = "Software\\Vireo\\Studio";
  // These texts could be damaged by a line-based file: outer blanks, a line break, a text that
  // itself looks like a type prefix, letters beyond ASCII and a length over 3000 bytes.
  const std::vector<std::string> texts = {
      "plain", "", "  blanks kept  ", "two\nlines", "sz:dword:1", "Grüße ñandú " + std::string(3000, 'x')};
  for (const std::string& text : texts) {
    registry.SetStringKey(HKEY_CURRENT_USER, key, "Text", text);
    EXPECT_EQ(registry.GetStringKey(HKEY_CURRENT_USER, key, "Text"), text) << text.substr(0, 20);
  }
  for (const int32_t number : {0, 42, -1, INT32_MIN, INT32_MAX}) {
    // Each pass overwrites the same value, so INT32_MAX is what stays for the check of "NUMBER"
    // below.
    registry.SetDWordKey(HKEY_CURRENT_USER, key, "Number", number);
    EXPECT_EQ(registry.GetDwordKey(HKEY_CURRENT_USER, key, "Number"), number);
  }
  // The empty name is the key's default value; names and paths ignore case and extra separators.
  registry.SetStringKey(HKEY_CURRENT_USER, key, "", "default");
  // Leaving out the value name reads the default value, the one just set under the empty name.
  EXPECT_EQ(registry.GetStringKey(HKEY_CURRENT_USER, "\\SOFTWARE\\vireo\\\\studio\\"), "default");
  EXPECT_EQ(registry.GetDwordKey(HKEY_CURRENT_USER, key, "NUMBER"), INT32_MAX);

  // The machine's keys are a file of their own.
  registry.SetStringKey(HKEY_LOCAL_MACHINE, key, "Text", "machine");
  EXPECT_EQ(registry.GetStringKey(HKEY_LOCAL_MACHINE, key, "Text"), "machine");
  // The user's text is still the last one of the loop, although the machine's file now has the
  // same key and value name.
  EXPECT_EQ(registry.GetStringKey(HKEY_CURRENT_USER, key, "Text"), texts.back());
  EXPECT_TRUE(testkit::ReadAll(home.file("registry-machine.ini")).find("machine") != std::string::npos);
  EXPECT_TRUE(testkit::ReadAll(home.file("registry-user.ini")).find("default") != std::string::npos);
}

// An entry without a prefix is plain text, while sz:, hex: and dword: give the type. Both getters
// work on the bytes of a value whatever its type, so a number can be read as text and a short text
// as a number.
TEST_F(RegistryFiles, ValuesWrittenByTheInstallationReadByTheirBytes) {
  testkit::WriteAll(home.file("registry-machine.ini"),
                    "[Software\\Vireo\\Install]\n"
                    "Company=Vireo Works\n"
                    "Version=sz:4.5\n"
                    "Answer=hex:2a,00,00,00\n"
                    "Letters=hex:41,42,00,43\n"
                    "Long=hex:01,02,03,04,05\n"
                    "Count=dword:00000007\n"
                    "Broken=dword:zz\n");
  const std::string key = "Software\\Vireo\\Install";
  EXPECT_EQ(registry.GetStringKey(HKEY_LOCAL_MACHINE, key, "Company"), "Vireo Works");
  EXPECT_EQ(registry.GetStringKey(HKEY_LOCAL_MACHINE, key, "Version"), "4.5");
  // The lowest byte comes first: 2a,00,00,00 is 0x0000002a, which is 42.
  EXPECT_EQ(registry.GetDwordKey(HKEY_LOCAL_MACHINE, key, "Answer"), 42);
  // A text ends at its first zero byte, so the 43 after it is not read.
  EXPECT_EQ(registry.GetStringKey(HKEY_LOCAL_MACHINE, key, "Letters"), "AB");
  // The number 7 is stored as the bytes 07 00 00 00; read as text, that is the single character 7,
  // written "\a", before the first zero.
  EXPECT_EQ(registry.GetStringKey(HKEY_LOCAL_MACHINE, key, "Count"), "\a");
  EXPECT_EQ(registry.GetDwordKey(HKEY_LOCAL_MACHINE, key, "Count"), 7);
  // A text of up to three bytes is a number of its bytes and its terminator.
  EXPECT_EQ(registry.GetDwordKey(HKEY_LOCAL_MACHINE, key, "Version"), 0x352e34);
  // Five bytes do not fit a 32-bit number, and the getter raises instead of cutting them.
  EXPECT_COM_ERROR(registry.GetDwordKey(HKEY_LOCAL_MACHINE, key, "Long"), kValueNotRead, "GetDwordKey");
  EXPECT_COM_ERROR(registry.GetDwordKey(HKEY_LOCAL_MACHINE, key, "Broken"), kValueNotRead, "GetDwordKey");
}

TEST_F(RegistryFiles, MissingKeysAndValuesRaiseTheirErrors) {
  // The key must exist with some other value, so that the cases of a missing value get past
  // opening the key and fail at reading.
  registry.SetStringKey(HKEY_CURRENT_USER, "Software\\Vireo", "Name", "x");
  // The call is kept as a function so that it runs, and raises, inside testkit::Catch and not
  // while the table is built.
  struct Case {
    const char* what;
    std::function<void()> call;
    int32_t number;
    std::string source, description;
  };
  const std::vector<Case> cases = {
      {"string of a missing key", [&] { registry.GetStringKey(HKEY_CURRENT_USER, "Software\\None", "Name"); },
       kKeyNotOpened, "GetStringKey", "Win 32 API function failed to open registry key 'Software\\None'."},
      {"string of a missing value",
       [&] { registry.GetStringKey(HKEY_CURRENT_USER, "Software\\Vireo", "None"); }, kValueNotRead,
       "GetStringKey", "Win32 API function failed to get registry key value: 'Software\\Vireo'."},
      {"default value never set", [&] { registry.GetStringKey(HKEY_CURRENT_USER, "Software\\Vireo"); },
       kValueNotRead, "GetStringKey",
       "Win32 API function failed to get registry key value: 'Software\\Vireo'."},
      {"number of a missing key", [&] { registry.GetDwordKey(HKEY_CURRENT_USER, "Software\\None", "Name"); },
       kKeyNotOpened, "GetDwordKey", "Win 32 API function failed to open registry key 'Software\\None'."},
      {"number of a missing value",
       [&] { registry.GetDwordKey(HKEY_CURRENT_USER, "Software\\Vireo", "None"); }, kValueNotRead,
       "GetDwordKey", "Win32 API function failed to get registry key value: Software\\Vireo'."},
      {"sub-keys of a missing key", [&] { registry.EnumStringKeys(HKEY_CURRENT_USER, "Software\\None"); },
       kKeyNotOpened, "EnumStringKeys", "Win32 API function failed to open registry key 'Software\\None'."},
      {"a root without keys", [&] { registry.GetStringKey(HKEY_USERS, "Software\\Vireo", "Name"); },
       kKeyNotOpened, "GetStringKey", "Win 32 API function failed to open registry key 'Software\\Vireo'."},
      {"text under a root without keys", [&] { registry.SetStringKey(HKEY_CLASSES_ROOT, "A", "B", "C"); },
       kKeyNotCreated, "SetStringKey", "Win32 API function failed to create key: 'A'."},
      {"number under a root without keys", [&] { registry.SetDWordKey(HKEY_DYN_DATA, "A", "B", 1); },
       kKeyNotCreated, "SetDWordKey", "Win32 API function failed to create registry key: 'A'."},
  };
  for (const Case& c : cases) {
    const com::ComError e = testkit::Catch(c.call);
    EXPECT_EQ(e.number(), c.number) << c.what;
    EXPECT_EQ(e.source(), c.source) << c.what;
    // Descriptions are compared whole and their wording differs between methods, so a change of a
    // single sign in a message fails here.
    EXPECT_EQ(e.description(), c.description) << c.what;
  }
}

TEST_F(RegistryFiles, AValueThatCannotBeWrittenRaises) {
  // A folder standing where the file belongs makes writing fail whatever rights the user has,
  // which removing permissions would not do for root.
  std::filesystem::create_directory(home.file("registry-user.ini"));
  const com::ComError text = testkit::Catch([&] { registry.SetStringKey(HKEY_CURRENT_USER, "K", "V", "x"); });
  EXPECT_EQ(text.number(), kValueNotWritten);
  EXPECT_EQ(text.description(), "Win32 API function failed to set key value: 'K'.");
  const com::ComError number = testkit::Catch([&] { registry.SetDWordKey(HKEY_CURRENT_USER, "K", "V", 1); });
  EXPECT_EQ(number.number(), kValueNotWritten);
  EXPECT_EQ(number.source(), "SetDWordKey");
  EXPECT_EQ(number.description(), "Win32 API function failed to set registry key value: 'K'.");
}

TEST_F(RegistryFiles, SubKeysAreListedOnceEachInTheOrderMade) {
  // "A\Deep" makes A on the way, and the later "a" is the same key, so A is listed once in its
  // first spelling. Deep is not a direct child of Vireo and stays out of the list.
  for (const char* key : {"Software\\Vireo\\B", "Software\\Vireo\\A\\Deep", "Software\\Vireo\\C",
                          "Software\\Vireo\\a", "Software\\Other"})
    registry.SetDWordKey(HKEY_LOCAL_MACHINE, key, "n", 1);
  // Starting from -1 shows that the call sets the count, also when it is 0.
  int32_t count = -1;
  EXPECT_EQ(registry.EnumStringKeys(HKEY_LOCAL_MACHINE, "Software\\Vireo", count),
            (std::vector<std::string>{"B", "A", "C"}));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(registry.EnumStringKeys(HKEY_LOCAL_MACHINE, "", count), std::vector<std::string>{"Software"});
  // A key that exists but has no sub-keys gives an empty list; only a missing key raises.
  EXPECT_TRUE(registry.EnumStringKeys(HKEY_LOCAL_MACHINE, "Software\\Vireo\\C", count).empty());
  EXPECT_EQ(count, 0);
}

// Parent and child write different names into one key of one file. If a write started from an old
// copy of the file, it would drop values of the other process, and some of the 120 reads at the
// end would fail.
TEST_F(RegistryFiles, TwoProgramsWritingAtOnceLoseNothing) {
  constexpr int kValues = 60;
  const auto write = [&](const std::string& prefix) {
    for (int i = 0; i < kValues; ++i)
      registry.SetDWordKey(HKEY_CURRENT_USER, "Shared", prefix + std::to_string(i), i);
  };
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit, so it neither returns into GoogleTest to run the remaining
  // tests a second time nor runs the parent's exit handlers.
  if (child == 0) {
    write("child");
    ::_exit(0);
  }
  write("parent");
  int status = 0;
  // Reading starts only after the child has ended, when all its writes are done.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (int i = 0; i < kValues; ++i) {
    EXPECT_EQ(registry.GetDwordKey(HKEY_CURRENT_USER, "Shared", "child" + std::to_string(i)), i);
    EXPECT_EQ(registry.GetDwordKey(HKEY_CURRENT_USER, "Shared", "parent" + std::to_string(i)), i);
  }
}

TEST_F(RegistryFiles, IniStringsKeepTheWholeTextAndFallBackToTheDefault) {
  // The text is 613 bytes in UTF-8, and its last word shows whether the end was cut off.
  const std::string longText = "Größe " + std::string(600, 'w') + " ende";
  registry.SaveINIString("Vireo.ini", "Window", "Caption", longText);
  // Without a value argument an empty text is saved.
  registry.SaveINIString("Vireo.ini", "Window", "Empty");
  EXPECT_EQ(registry.GetINIString("Vireo.ini", "Window", "Caption"), longText);
  EXPECT_EQ(registry.GetINIString("Vireo.ini", "window", "caption", "unused"), longText);
  // An entry that is present but empty answers its empty text; the default stands in only for a
  // missing entry, section or file.
  EXPECT_EQ(registry.GetINIString("Vireo.ini", "Window", "Empty", "unused"), "");
  EXPECT_EQ(registry.GetINIString("Vireo.ini", "Window", "Missing", "fallback"), "fallback");
  EXPECT_EQ(registry.GetINIString("Vireo.ini", "Missing", "Caption"), "");
  EXPECT_EQ(registry.GetINIString("Nowhere.ini", "Window", "Caption", "fallback"), "fallback");
  // A bare name is a file of the config folder; a full path is used as it is.
  EXPECT_TRUE(testkit::ReadAll(home.file("Vireo.ini")).find(" ende") != std::string::npos);
  testkit::TempDir other;
  registry.SaveINIString(other.file("elsewhere.ini"), "S", "K", "V");
  EXPECT_EQ(registry.GetINIString(other.file("elsewhere.ini"), "S", "K"), "V");
  // A write that cannot be made goes unreported and changes nothing.
  std::filesystem::create_directory(home.file("Locked.ini"));
  // Unlike SetStringKey, this call must not raise when a folder blocks the file.
  registry.SaveINIString("Locked.ini", "S", "K", "V");
  EXPECT_EQ(registry.GetINIString("Locked.ini", "S", "K", "none"), "none");
}

}  // namespace
