/*
 * Reads files to be attached and opens stored attachments through the desktop. Reading checks the
 * kind and size of a file before loading it and limits what is read even if the file grows.
 * Opening runs in a fixed order: ask the user, derive a file name, refuse programs, write the
 * bytes into a private folder, then call the opener. The folder is made at the first write, shared
 * by later ones and removed by the destructor, so the AttachmentOpener must live as long as the
 * written files are needed.
 */
#include "attachment_opener.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "com/com_error.h"
#include "com/errno_number.h"
#include "fs/files.h"

namespace VireoMailer {

namespace {

constexpr std::string_view kReadLocation = " VireoMailer.ReadAttachmentFile() ";
constexpr std::string_view kOpenLocation = " VireoMailer.AttachmentOpener.Open() ";
// Both limits count bytes, not characters, and the extension's length includes its dot.
constexpr std::size_t kMaxNameBytes = 200;
constexpr std::size_t kMaxExtensionBytes = 20;
constexpr std::array<std::string_view, 7> kProgramExtensions{".desktop", ".sh",  ".exe",     ".bat",
                                                             ".cmd",     ".jar", ".appimage"};

[[noreturn]] void Fail(int32_t pNumber, const std::string& pDescription, std::string_view pLocation) {
  throw com::ComError(pNumber, pDescription, std::string(pLocation));
}

// Closes a file descriptor when the scope ends.
class FileHandle {
 public:
  explicit FileHandle(int pFd) : fd_(pFd) {}
  ~FileHandle() {
    // A negative descriptor is accepted and ignored, so the result of an open call can be wrapped
    // first and tested afterwards.
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  // A copy would close the same descriptor a second time.
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

bool SafeNameCharacter(unsigned char pC) {
  constexpr std::string_view kSafe = " .-_+()[],";
  // Bytes from 0x80 up are parts of UTF-8 characters and pass unchanged, so accented names
  // survive.
  return pC >= 0x80 || (pC >= '0' && pC <= '9') || (pC >= 'A' && pC <= 'Z') || (pC >= 'a' && pC <= 'z') ||
         kSafe.find(static_cast<char>(pC)) != std::string_view::npos;
}

// Cuts a long name to `kMaxNameBytes`, keeping a short extension and whole UTF-8 characters.
std::string Shortened(const std::string& pName) {
  if (pName.size() <= kMaxNameBytes) {
    return pName;
  }
  const auto dot = pName.rfind('.');
  const std::string extension =
      dot != std::string::npos && pName.size() - dot <= kMaxExtensionBytes ? pName.substr(dot) : "";
  // A 300-byte name ending in ".pdf" keeps 196 bytes plus the 4 of the extension, 200 in all.
  std::size_t cut = kMaxNameBytes - extension.size();
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to where that
  // character starts.
  while (cut > 0 && (static_cast<unsigned char>(pName[cut]) & 0xC0) == 0x80) {
    --cut;
  }
  return pName.substr(0, cut) + extension;
}

bool WriteAll(int pFd, const std::vector<std::uint8_t>& pBytes) {
  std::size_t done = 0;
  while (done < pBytes.size()) {
    const ssize_t n = ::write(pFd, pBytes.data() + done, pBytes.size() - done);
    // An interrupted call wrote nothing and is repeated; a partial write advances `done` and the
    // loop sends the rest.
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Raises the failure of the system call that just failed on `pPath`, by its errno.
[[noreturn]] void FailReading(const std::string& pPath) {
  // Copied first, because building the message could change errno.
  const int error = errno;
  Fail(com::ErrorNumberOfErrno(error), "The file \"" + pPath + "\" cannot be read.", kReadLocation);
}

// Reads the whole of `pFd` (the file `pPath`), expecting `pExpected` bytes; stops once more than
// `pLimit` were read (a file that grew meanwhile), so that the caller sees it is too large.

std::vector<std::uint8_t> ReadAll(int pFd, const std::string& pPath, std::size_t pExpected,
                                  std::size_t pLimit) {
  // The spare byte lets a file of the expected size reach its end without growing the buffer: for
  // 10 bytes the buffer holds 11, and the second read returns 0.
  std::vector<std::uint8_t> bytes(pExpected + 1);
  std::size_t done = 0;
  while (done <= pLimit) {
    if (done == bytes.size()) {
      // One byte past the limit is enough to prove the file too large, so the buffer never grows
      // beyond that.
      bytes.resize(std::min(bytes.size() * 2, pLimit + 1));
    }
    const ssize_t n = ::read(pFd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      FailReading(pPath);
    }
    if (n == 0) {
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace

std::vector<std::uint8_t> ReadAttachmentFile(const std::string& pPath, std::size_t pLimit) {
  // A folder, a pipe, a device or a socket is refused before anything is opened, so that the
  // choice of a pipe never leaves the window waiting for a writer.
  if (const fs::FileKind kind = fs::KindOfFile(pPath);
      kind != fs::FileKind::Regular && kind != fs::FileKind::None) {
    Fail(com::kPathFileAccessError, "\"" + pPath + "\" is not a file that can be attached.", kReadLocation);
  }
  // A path that does not exist also gets here, so that the failed opening reports the reason
  // through errno.
  const FileHandle file(fs::OpenRegularFile(pPath));
  if (file.get() < 0) {
    FailReading(pPath);
  }
  struct stat status {};
  // The opened file itself is examined, since the path may have come to mean something else after
  // the first check.
  if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    Fail(com::kPathFileAccessError, "\"" + pPath + "\" is not a file that can be attached.", kReadLocation);
  }
  std::vector<std::uint8_t> bytes;
  // A file already too large by its size is not read at all.
  if (static_cast<std::uintmax_t>(status.st_size) <= pLimit) {
    bytes = ReadAll(file.get(), pPath, static_cast<std::size_t>(status.st_size), pLimit);
  }
  // With a limit of 100, a size of 150 fails on the second test; a file of 90 that grows to 120 is
  // read up to 101 bytes and fails on the first.
  if (bytes.size() > pLimit || static_cast<std::uintmax_t>(status.st_size) > pLimit) {
    Fail(com::kOutOfMemory,
         "The file \"" + pPath + "\" is larger than " + std::to_string(pLimit) +
             " bytes, the most an attachment may hold.",
         kReadLocation);
  }
  return bytes;
}

std::string SafeAttachmentName(std::string_view pDescription) {
  const auto slash = pDescription.find_last_of("/\\");
  const std::string_view last =
      slash == std::string_view::npos ? pDescription : pDescription.substr(slash + 1);
  // As an example, "docs\re:port?.pdf. " becomes "re_port_.pdf": the folder goes, two characters
  // are replaced and the trailing dot and blank are dropped.
  std::string name;
  for (const char c : last) {
    name += SafeNameCharacter(static_cast<unsigned char>(c)) ? c : '_';
  }
  // For a name of dots and blanks only, the search finds nothing and the whole name is erased,
  // which leads to "attachment" below.
  name.erase(0, name.find_first_not_of(". "));
  const auto end = name.find_last_not_of(". ");
  name.erase(end == std::string::npos ? 0 : end + 1);
  return name.empty() ? "attachment" : Shortened(name);
}

bool LooksLikeProgram(std::string_view pName, const std::vector<std::uint8_t>& pBytes) {
  std::string lower(pName);
  // Only ASCII letters are lowered, so the result does not depend on the locale.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  for (const std::string_view extension : kProgramExtensions) {
    if (lower.size() >= extension.size() && lower.ends_with(extension)) {
      return true;
    }
  }
  const auto startsWith = [&pBytes](std::string_view pMagic) {
    // The size is tested first because std::equal would otherwise read past the end of short data.
    return pBytes.size() >= pMagic.size() &&
           std::equal(pMagic.begin(), pMagic.end(), pBytes.begin(),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
  };
  // The literal is split because "E" is a hex digit and would be taken into the \x7f escape.
  return startsWith(
             "\x7f"
             "ELF") ||
         startsWith("#!");
}

AttachmentOpener::OpenFile AttachmentOpener::DesktopOpener() {
  return [](const std::string& pPath) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(pPath)));
  };
}

AttachmentOpener::AttachmentOpener(Confirm pConfirm, OpenFile pOpen)
    : confirm_(std::move(pConfirm)), open_(std::move(pOpen)) {}

AttachmentOpener::~AttachmentOpener() {
  if (!folder_.empty()) {
    // The overload with an error code is used so that a failed removal does not throw out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
}

AttachmentOpener::Outcome AttachmentOpener::Open(std::string_view pDescription,
                                                 const std::vector<std::uint8_t>& pBytes) {
  if (!confirm_()) {
    return Outcome::Declined;
  }
  const std::string name = SafeAttachmentName(pDescription);
  // The test uses the name the file would really get, after replacing, trimming and shortening.
  if (LooksLikeProgram(name, pBytes)) {
    return Outcome::Program;
  }
  return open_(WriteFile(name, pBytes)) ? Outcome::Opened : Outcome::OpenFailed;
}

std::string AttachmentOpener::WriteFile(const std::string& pName, const std::vector<std::uint8_t>& pBytes) {
  if (folder_.empty()) {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "vireomailer-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` then holds the real path. The member is set
    // only after success, and a failed attempt is made anew at the next call.
    if (error || ::mkdtemp(pattern.data()) == nullptr) {
      Fail(com::kPathNotFound, "No private folder could be made to open the attachment in.", kOpenLocation);
    }
    folder_ = pattern;
  }
  // The counter rises before use and is never set back: the first attachment goes into "1", the
  // next into "2".
  const std::string subFolder = folder_ + "/" + std::to_string(++written_);
  if (::mkdir(subFolder.c_str(), 0700) != 0) {
    const int error = errno;
    Fail(com::ErrorNumberOfErrno(error), "No private folder could be made to open the attachment in.",
         kOpenLocation);
  }
  const std::string path = subFolder + "/" + pName;
  // O_EXCL makes the call fail if the name already exists, and O_CLOEXEC keeps the descriptor from
  // programs started later.
  const FileHandle file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (file.get() < 0 || !WriteAll(file.get(), pBytes)) {
    const int error = errno;
    Fail(com::ErrorNumberOfErrno(error), "The attachment \"" + pName + "\" could not be written.",
         kOpenLocation);
  }
  // The descriptor is closed on return, before Open hands the path to the opener.
  return path;
}

}  // namespace VireoMailer
