/*
 * Copies a folder tree and turns the folders of package parts in it into .docx files.
 * CopyPackingParts checks the source, then CopyTree walks it level by level, choosing for each
 * entry between packing, descending and copying. What the target already holds under other names
 * stays there.
 */
#include "word/pack_tree.h"

#include <filesystem>
#include <string_view>

#include "com/com_error.h"
#include "com/location.h"
#include "fs/files.h"
#include "word/pack_folder.h"

namespace word {

namespace {

namespace stdfs = std::filesystem;

// Stricter than kPartsFolderSuffix: a folder "notes.parts" is copied as a folder and not packed.
constexpr std::string_view kPackedSuffix = ".docx.parts";

bool IsPartsFolder(const stdfs::directory_entry& entry) {
  const std::string name = entry.path().filename().string();
  // The name must be longer than the suffix, so a folder named just ".docx.parts" is copied as it
  // is.
  return entry.is_directory() && name.size() > kPackedSuffix.size() && name.ends_with(kPackedSuffix);
}

void MakeFolder(const stdfs::path& folder) {
  // The error_code overload reports no error for a folder that already exists, so copying again
  // into the same target works.
  std::error_code error;
  stdfs::create_directories(folder, error);
  if (error) {
    throw com::ComError(com::kPathFileAccessError,
                        "The folder " + folder.string() + " cannot be created: " + error.message());
  }
}

void CopyFile(const stdfs::path& from, const stdfs::path& to) {
  std::error_code error;
  stdfs::copy_file(from, to, stdfs::copy_options::overwrite_existing, error);
  if (error) {
    throw com::ComError(com::kPathFileAccessError, "The file " + from.string() + " cannot be copied to " +
                                                       to.string() + ": " + error.message());
  }
}

void CopyTree(const stdfs::path& from, const stdfs::path& to) {
  MakeFolder(to);
  for (const stdfs::directory_entry& entry : stdfs::directory_iterator(from)) {
    const stdfs::path name = entry.path().filename();
    // This test comes before the one for a plain directory, which a parts folder would pass too.
    // Just ".parts" is cut off: "Net.docx.parts" has 14 characters, less 6 leaves "Net.docx".
    if (IsPartsFolder(entry)) {
      const std::string packed = name.string();
      PackFolder(
          entry.path().string(),
          (to / packed.substr(0, packed.size() - std::string_view(kPartsFolderSuffix).size())).string());
    } else if (entry.is_directory()) {
      CopyTree(entry.path(), to / name);
    } else if (entry.is_regular_file()) {
      CopyFile(entry.path(), to / name);
    }
  }
}

}  // namespace

void CopyPackingParts(const std::string& from, const std::string& to) {
  com::WithLocation(" word.CopyPackingParts() ", [&] {
    if (!fs::FolderExists(from)) {
      throw com::ComError(com::kPathNotFound, "There is no folder " + from + " to copy");
    }
    // Walking a directory throws filesystem_error, unlike MakeFolder and CopyFile, which raise
    // their own error; here it becomes error 75 as well.
    try {
      CopyTree(from, to);
    } catch (const std::filesystem::filesystem_error& error) {
      throw com::ComError(com::kPathFileAccessError,
                          "The folder " + from + " cannot be read: " + error.what());
    }
  });
}

}  // namespace word
