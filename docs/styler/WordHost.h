#pragma once

#include <string>
#include <vector>

namespace styler {

// The user's own word processor, in which template documents are edited, and the field
// insertion done on the file itself while no word processor holds it open.
class WordHost {
 public:
  virtual ~WordHost() = default;

  // Opens the document in the desktop's word processor (the path as one argument, never
  // through a shell); raises com::ComError when nothing can open it.
  virtual void OpenInEditor(const std::string& pPath) = 0;
  // True while a word processor holds the document open: its lock file lies beside it
  // (".~lock." + name + "#", or "~$" + name).
  virtual bool IsOpen(const std::string& pPath) const = 0;

  // The texts of the document's body paragraphs, in order.
  std::vector<std::string> Paragraphs(const std::string& pPath) const;
  // Writes a field with the code at the end of paragraph `pParagraph` (from 0); the file is
  // replaced atomically. False, with nothing written, while the document is open.
  bool InsertField(const std::string& pPath, int pParagraph, const std::string& pCode);
};

// True when a word processor's lock file for the document lies beside it.
bool HasLockFile(const std::string& pPath);

// The word host of the running program: the desktop service opens documents.
class DesktopWordHost final : public WordHost {
 public:
  void OpenInEditor(const std::string& pPath) override;
  bool IsOpen(const std::string& pPath) const override;
};

}  // namespace styler
