#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VireoMailer {

// The largest file that is taken in as an attachment; the whole file lives in the document.
inline constexpr std::size_t kMaxAttachmentBytes = 32u * 1024u * 1024u;

// Reads an attachment file in one go. A file that cannot be read, or that is larger than
// `pLimit`, raises a com error whose description says why (file not found, permission denied,
// or too large); nothing is returned then, so nothing is stored.
std::vector<std::uint8_t> ReadAttachmentFile(const std::string& pPath,
                                             std::size_t pLimit = kMaxAttachmentBytes);

// The name an attachment is written under: the last component of its stored description (either
// slash ends a folder), with every character that is not safe in a file name replaced by "_",
// leading dots and trailing blanks or dots dropped; "attachment" when nothing is left.
std::string SafeAttachmentName(std::string_view pDescription);

// Whether an attachment would run as a program when opened: by its name (.desktop, .sh, .exe,
// .bat, .cmd, .jar, .appimage, in any letter case) or by its first bytes (ELF, "#!").
bool LooksLikeProgram(std::string_view pName, const std::vector<std::uint8_t>& pBytes);

// Opens attachments of a mail notification for viewing. Each one asked for is written into a
// private folder of this object (mode 0700, made on first use and removed with the object), in a
// numbered sub-folder of its own so that same-named attachments never overwrite each other, as a
// file of mode 0600, and handed to the desktop's file opener. Programs are never written nor
// opened: the caller is told, so that it can offer to save the file instead.
class AttachmentOpener {
 public:
  // Hands a written file to the desktop; false when no application took it.
  using OpenFile = std::function<bool(const std::string& pPath)>;
  // Asks the user whether the attachment is to be opened; true for yes.
  using Confirm = std::function<bool()>;

  enum class Outcome { Declined, Opened, OpenFailed, Program };

  // The desktop's opener: the file's URL given to the desktop services, never a shell.
  static OpenFile DesktopOpener();

  AttachmentOpener(Confirm pConfirm, OpenFile pOpen = DesktopOpener());
  ~AttachmentOpener();
  AttachmentOpener(const AttachmentOpener&) = delete;
  AttachmentOpener& operator=(const AttachmentOpener&) = delete;

  // Asks first; on yes writes `pBytes` under the safe form of `pDescription` and opens it.
  // Failing to make the folder or write the file raises a com error.
  Outcome Open(std::string_view pDescription, const std::vector<std::uint8_t>& pBytes);

  // The private folder, empty until the first attachment is written.
  const std::string& Folder() const { return folder_; }

 private:
  std::string WriteFile(const std::string& pName, const std::vector<std::uint8_t>& pBytes);

  Confirm confirm_;
  OpenFile open_;
  std::string folder_;
  int written_ = 0;
};

}  // namespace VireoMailer
