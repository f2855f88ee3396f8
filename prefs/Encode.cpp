#include "Encode.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "config_folder.h"
#include "fs/files.h"
#include "settings_access.h"
#include "xml/keyed.h"

namespace {

constexpr std::string_view kPrefix = "sealed1:";
constexpr size_t kKeySize = crypto_secretbox_KEYBYTES;
constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr size_t kTagSize = crypto_secretbox_MACBYTES;
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;

using Bytes = std::vector<unsigned char>;

// Bytes that held a key or a password, wiped before their memory goes back. Never without
// memory, so that even the empty password has a place to be written to.
class SecretBytes {
 public:
  explicit SecretBytes(size_t size) : bytes_(size + 1), size_(size) {}
  ~SecretBytes() { sodium_memzero(bytes_.data(), bytes_.size()); }
  SecretBytes(const SecretBytes&) = delete;
  SecretBytes& operator=(const SecretBytes&) = delete;

  unsigned char* data() { return bytes_.data(); }
  size_t size() const { return size_; }

 private:
  Bytes bytes_;
  size_t size_;
};

// A file descriptor, closed when it goes.
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  int fd() const { return fd_; }
  // Closes now and tells whether everything written reached the file.
  bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

void StartSodium() {
  static const int started = sodium_init();
  if (started < 0)
    throw com::ComError(com::kCannotCreateComponent, "The cryptography library cannot be started.");
}

[[noreturn]] void KeyFault(int32_t number, const std::string& path, const std::string& what) {
  throw com::ComError(number, "The password key file " + path + " " + what);
}

std::string ModeText(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", unsigned(mode & 07777));
  return text;
}

// Reads the key of `path` into `key`; false when there is no such file. A key file that is not
// a plain file of exactly one key, or that other users may read or write, is refused.
bool ReadKey(const std::string& path, SecretBytes& key) {
  FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.fd() < 0) {
    if (errno == ENOENT) return false;
    KeyFault(com::kPermissionDenied, path, std::string("cannot be opened: ") + std::strerror(errno) + ".");
  }
  struct stat status {};
  if (::fstat(file.fd(), &status) != 0 || !S_ISREG(status.st_mode))
    KeyFault(com::kPathFileAccessError, path, "is not a plain file.");
  if ((status.st_mode & 0077) != 0)
    KeyFault(com::kPermissionDenied, path,
             "may be read or changed by other users (mode " + ModeText(status.st_mode) +
                 "), so it is not used; it must have mode 0600 (chmod 600 " + path + ").");
  if (size_t(status.st_size) != key.size() ||
      ::read(file.fd(), key.data(), key.size()) != ssize_t(key.size()))
    KeyFault(com::kPathFileAccessError, path,
             "is damaged: it must hold one key of " + std::to_string(key.size()) + " bytes.");
  return true;
}

// Makes a new random key in `path`. The key is written in full into a file of its own, readable
// by its owner only, and then linked under its name, so another process never sees half a key;
// when another process made the key first, its key stays.
void CreateKey(const std::string& path) {
  std::error_code ignored;
  std::filesystem::create_directories(fs::ParentFolder(path), ignored);
  std::string temporary = path + ".XXXXXX";
  FileHandle file(::mkstemp(temporary.data()));
  if (file.fd() < 0)
    KeyFault(com::kPathFileAccessError, path, std::string("cannot be made: ") + std::strerror(errno) + ".");
  SecretBytes key(kKeySize);
  randombytes_buf(key.data(), key.size());
  const bool written = ::fchmod(file.fd(), 0600) == 0 &&
                       ::write(file.fd(), key.data(), key.size()) == ssize_t(key.size()) &&
                       ::fsync(file.fd()) == 0 && file.close();
  const bool linked = written && (::link(temporary.c_str(), path.c_str()) == 0 || errno == EEXIST);
  const int linkError = errno;
  ::unlink(temporary.c_str());
  if (!linked)
    KeyFault(com::kPathFileAccessError, path,
             std::string("cannot be made: ") + std::strerror(linkError) + ".");
}

// The key of `keyFile`, or this user's key when that is empty; with `create`, this user's key is
// made when there is none yet. A named key file is never made.
void LoadKey(SecretBytes& key, const std::string& keyFile, bool create) {
  const std::string path = keyFile.empty() ? prefs::EncoderKeyPath() : keyFile;
  if (ReadKey(path, key)) return;
  if (!keyFile.empty()) KeyFault(com::kFileNotFound, path, "does not exist.");
  if (!create) KeyFault(com::kFileNotFound, path, "does not exist, so no sealed password can be read.");
  CreateKey(path);
  if (!ReadKey(path, key)) KeyFault(com::kFileNotFound, path, "vanished right after it was made.");
}

// The nonce and the sealed bytes of a text of Encrypt's form; nothing for any other text.
bool SealedBytes(std::string_view text, Bytes& bytes) {
  if (text.substr(0, kPrefix.size()) != kPrefix) return false;
  const std::string_view base64 = text.substr(kPrefix.size());
  bytes.resize(base64.size());
  size_t length = 0;
  const char* end = nullptr;
  if (sodium_base642bin(bytes.data(), bytes.size(), base64.data(), base64.size(), nullptr, &length, &end,
                        kBase64) != 0 ||
      end != base64.data() + base64.size() || length < kNonceSize + kTagSize)
    return false;
  bytes.resize(length);
  return true;
}

}  // namespace

Encode::Encode(std::string pKeyFile) : keyFile_(std::move(pKeyFile)) {}

std::string Encode::Encrypt(const std::string& pText) const {
  return com::WithLocation(" Encode.Encrypt() ", [&] {
    StartSodium();
    SecretBytes key(kKeySize);
    LoadKey(key, keyFile_, true);
    Bytes sealed(kNonceSize + kTagSize + pText.size());
    randombytes_buf(sealed.data(), kNonceSize);
    crypto_secretbox_easy(sealed.data() + kNonceSize, reinterpret_cast<const unsigned char*>(pText.data()),
                          pText.size(), sealed.data(), key.data());
    std::string text(sodium_base64_ENCODED_LEN(sealed.size(), kBase64), '\0');
    sodium_bin2base64(text.data(), text.size(), sealed.data(), sealed.size(), kBase64);
    text.resize(text.size() - 1);  // the terminating NUL
    return std::string(kPrefix) + text;
  });
}

std::string Encode::Decrypt(const std::string& pText) const {
  return com::WithLocation(" Encode.Decrypt() ", [&] {
    if (pText.empty()) return std::string();
    StartSodium();
    Bytes sealed;
    if (!SealedBytes(pText, sealed))
      throw com::ComError(com::kInvalidProcedureCall, "The stored password is not in the sealed form.");
    SecretBytes key(kKeySize);
    LoadKey(key, keyFile_, false);
    SecretBytes plain(sealed.size() - kNonceSize - kTagSize);
    if (crypto_secretbox_open_easy(plain.data(), sealed.data() + kNonceSize, sealed.size() - kNonceSize,
                                   sealed.data(), key.data()) != 0)
      throw com::ComError(com::kInvalidProcedureCall,
                          "The stored password was changed or sealed with another key; it cannot be read.");
    return std::string(reinterpret_cast<const char*>(plain.data()), plain.size());
  });
}

namespace prefs {

bool IsSealedText(std::string_view text) {
  StartSodium();
  Bytes bytes;
  return SealedBytes(text, bytes);
}

DeploymentKey UseDeploymentKey() {
  return com::WithLocation(" Encode.UseDeploymentKey() ", [] {
    constexpr std::string_view kSetting = "Paths/DeploymentKey";
    DeploymentKey key{com::Trim(ReadSetting(kSetting)), false};
    if (!key.path.empty()) return key;
    StartSodium();
    ChangeSettings([&](const xml::Document& dom) {
      const xml::Node element = SettingElement(dom, kSetting);
      key.path = com::Trim(element.text());
      if (!key.path.empty()) return;
      key.path = DeploymentKeyPath();
      SecretBytes check(kKeySize);
      if (!ReadKey(key.path, check)) {
        CreateKey(key.path);
        if (!ReadKey(key.path, check))
          KeyFault(com::kFileNotFound, key.path, "vanished right after it was made.");
      }
      xml::WriteValue(element, key.path);
      key.made = true;
    });
    return key;
  });
}

}  // namespace prefs
