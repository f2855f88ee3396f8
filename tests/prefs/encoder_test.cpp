/*
 * Checks that Encode seals texts with a key file kept in the config folder and opens them again
 * with the same key. Encrypt makes the key when there is none; Decrypt never does. The tests then
 * disturb one thing at a time, be it the file's mode, its size, the folder or the sealed text, and
 * expect an error number that tells these causes apart. FLOWQUILL_HOME selects the key in use.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Encode.h"
#include "config_folder.h"
#include "settings_home.h"
#include "testkit.h"

namespace {

using prefs_test::ModeOf;

// Mixes non-ASCII letters, a CDATA end and markup characters, so that damage from text conversion
// or XML handling would show.
constexpr const char* kPassword = "hunter2 contraseña ]]> <&>";

// Every test starts in an empty config folder of its own, so without a key.
class Encoder : public testing::Test {
 protected:
  std::string keyFile() const { return prefs::EncoderKeyPath(); }
  // An error's texts must never carry the password.
  static void ExpectNoSecretIn(const com::ComError& error) {
    EXPECT_EQ(error.description().find("hunter2"), std::string::npos) << error.description();
    EXPECT_EQ(error.source().find("hunter2"), std::string::npos) << error.source();
  }

  prefs_test::SettingsHome home;
};

TEST_F(Encoder, SealsEveryTextSoThatOnlyDecryptGivesItBack) {
  // The last text is given its length, 8, because the constructor without one would stop at the
  // nul and keep only the four letters before it.
  for (const std::string& text :
       {std::string(kPassword), std::string(), std::string(1000, 'x'), std::string("with\0nul", 8)}) {
    const std::string sealed = Encode().Encrypt(text);
    EXPECT_TRUE(prefs::IsSealedText(sealed)) << sealed;
    // Searching for an empty text succeeds at position 0 in any string, so the check would fail
    // for that row without meaning anything.
    if (!text.empty()) {
      EXPECT_EQ(sealed.find(text), std::string::npos);
    }
    EXPECT_NE(Encode().Encrypt(text), sealed) << "each sealing takes a new nonce";
    EXPECT_EQ(Encode().Decrypt(sealed), text);
  }
  EXPECT_EQ(Encode().Decrypt(""), "") << "the empty text is the empty password";
}

TEST_F(Encoder, MakesItsKeyOnFirstUseReadableByItsOwnerOnly) {
  EXPECT_EQ(Encode().Decrypt(""), "");
  EXPECT_FALSE(std::filesystem::exists(keyFile())) << "nothing sealed, no key";

  const std::string sealed = Encode().Encrypt(kPassword);

  EXPECT_EQ(std::filesystem::path(keyFile()).parent_path(), std::filesystem::path(home.path()));
  EXPECT_EQ(ModeOf(keyFile()), 0600u);
  EXPECT_EQ(std::filesystem::file_size(keyFile()), 32u);
  EXPECT_EQ(home.entries(), (std::vector<std::string>{"VireoEncoder.key"})) << "no temporary file left";
  const std::string key = testkit::ReadAll(keyFile());
  Encode().Encrypt("again");
  EXPECT_EQ(testkit::ReadAll(keyFile()), key) << "the key is made once";
  EXPECT_EQ(Encode().Decrypt(sealed), kPassword);
}

TEST_F(Encoder, RefusesAKeyFileThatOtherUsersMayReadOrWrite) {
  const std::string sealed = Encode().Encrypt(kPassword);
  // Each mode adds at least one read or write bit for the group or for others, for example 0640
  // for group reading and 0602 for writing by others.
  for (const unsigned mode : {0640u, 0604u, 0620u, 0602u, 0644u, 0666u}) {
    ASSERT_EQ(::chmod(keyFile().c_str(), mode), 0);
    const com::ComError refused = testkit::Catch([&] { Encode().Decrypt(sealed); });
    EXPECT_EQ(refused.number(), com::kPermissionDenied);
    EXPECT_NE(refused.description().find(keyFile()), std::string::npos) << refused.description();
    EXPECT_NE(refused.description().find("0600"), std::string::npos) << refused.description();
    EXPECT_TRUE(testkit::EndsWith(refused.source(), " Encode.Decrypt() ")) << refused.source();
    ExpectNoSecretIn(refused);
    EXPECT_COM_ERROR(Encode().Encrypt(kPassword), com::kPermissionDenied, " Encode.Encrypt() ");
  }
  ASSERT_EQ(::chmod(keyFile().c_str(), 0400), 0);
  EXPECT_EQ(Encode().Decrypt(sealed), kPassword) << "owner-only modes are fine";
}

TEST_F(Encoder, ATamperedTextRaisesAndNeverGivesGarbage) {
  const std::string sealed = Encode().Encrypt(kPassword);
  const size_t body = std::string("sealed1:").size();
  std::vector<std::string> tampered;
  // One character changed in the nonce, the tag and the sealed bytes.
  for (const size_t at : {body, body + 30, body + 40, sealed.size() - 3}) {
    std::string changed = sealed;
    changed[at] = changed[at] == 'A' ? 'B' : 'A';
    tampered.push_back(changed);
  }
  // Four characters are one whole base64 group, so the rest can still be decoded and the refusal
  // has to come from checking the contents.
  tampered.push_back(sealed.substr(0, sealed.size() - 4));  // cut short
  tampered.push_back(sealed.substr(body));                  // without its prefix
  tampered.push_back("sealed1:not base64 at all");
  tampered.push_back("sealed1:AAAA");  // too short for a nonce and a tag
  tampered.push_back(kPassword);       // plain text is no sealed text
  for (const std::string& text : tampered) {
    const com::ComError error = testkit::Catch([&] { Encode().Decrypt(text); });
    EXPECT_EQ(error.number(), com::kInvalidProcedureCall) << text;
    EXPECT_TRUE(testkit::EndsWith(error.source(), " Encode.Decrypt() "));
    ExpectNoSecretIn(error);
  }
}

TEST_F(Encoder, TheKeyComesFromTheConfigFolderNotFromTheProgram) {
  const std::string sealed = Encode().Encrypt(kPassword);
  const std::string ourKey = testkit::ReadAll(keyFile());
  {
    // Another user's folder: no key there, so nothing sealed here can be read.
    testkit::TempDir other;
    testkit::ScopedEnv env("FLOWQUILL_HOME", other.path());
    // A missing key and a wrong key are told apart: here the file is not found, while below, once
    // this folder has its own key, the same text is an invalid argument.
    EXPECT_COM_ERROR(Encode().Decrypt(sealed), com::kFileNotFound, " Encode.Decrypt() ");
    EXPECT_FALSE(std::filesystem::exists(prefs::EncoderKeyPath())) << "reading makes no key";
    // Once it has a key of its own, that key does not open this folder's texts.
    const std::string theirs = Encode().Encrypt(kPassword);
    EXPECT_NE(testkit::ReadAll(prefs::EncoderKeyPath()), ourKey);
    EXPECT_COM_ERROR(Encode().Decrypt(sealed), com::kInvalidProcedureCall, " Encode.Decrypt() ");
    EXPECT_EQ(Encode().Decrypt(theirs), kPassword);
  }
  EXPECT_EQ(Encode().Decrypt(sealed), kPassword);
}

TEST_F(Encoder, RefusesADamagedKeyFile) {
  const std::string sealed = Encode().Encrypt(kPassword);
  for (const std::string& damaged : {std::string(), std::string(31, 'k'), std::string(33, 'k')}) {
    testkit::WriteAll(keyFile(), damaged);
    // With the mode set to 0600 the permission check cannot be what refuses the file, so the error
    // must come from its size: 0, 31 and 33 bytes all differ from the required 32.
    ASSERT_EQ(::chmod(keyFile().c_str(), 0600), 0);
    EXPECT_COM_ERROR(Encode().Decrypt(sealed), com::kPathFileAccessError, " Encode.Decrypt() ");
    EXPECT_COM_ERROR(Encode().Encrypt(kPassword), com::kPathFileAccessError, " Encode.Encrypt() ");
  }
}

}  // namespace
