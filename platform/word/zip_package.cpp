/*
 * Opens a zip from memory with libzip, checks the names and declared sizes of its entries, and
 * serves and rewrites them. Replaced bytes are kept in a map beside the source archive, which
 * stays read-only; reading and writing look in the map first and then in the archive. The name
 * list fixes the order of the written entries. Writing builds a second archive in a memory buffer,
 * so the source archive must stay open until that one is closed.
 */
#include "word/zip_package.h"

#include <zip.h>

#include <cctype>
#include <set>
#include <utility>

#include "com/com_error.h"

namespace word {

namespace {

// The reason is copied before the error is finished, because the text may belong to the error.
[[noreturn]] void ZipFailure(const std::string& what, zip_error_t* error) {
  std::string reason = zip_error_strerror(error);
  zip_error_fini(error);
  throw com::ComError(com::kPathFileAccessError, what + ": " + reason);
}

// The message is copied into the exception here, so callers may discard the archive while it
// unwinds.
[[noreturn]] void ArchiveFailure(const std::string& what, zip* archive) {
  throw com::ComError(com::kPathFileAccessError, what + ": " + zip_strerror(archive));
}

// Owns a source until an archive takes it over.
struct SourceGuard {
  zip_source_t* source;
  ~SourceGuard() {
    if (source) {
      zip_source_free(source);
    }
  }
  // Called once an archive has accepted the source; the destructor then finds null and frees
  // nothing.
  zip_source_t* release() { return std::exchange(source, nullptr); }
};

// The bytes read from an entry at a time: a part is inflated piece by piece, never past what
// its entry declares.
constexpr size_t kPiece = 64 * 1024;

// True when `name` stays inside the package: no absolute path, drive letter or backslash, no
// ".." step.
bool StaysInside(const std::string& name) {
  const bool drive = name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos || drive) {
    return false;
  }
  for (size_t start = 0; start <= name.size();) {
    size_t end = name.find('/', start);
    // Compares a whole step between slashes: "word/../x" is refused at its second step, while
    // "a..b" passes.
    if (name.compare(start, end == std::string::npos ? std::string::npos : end - start, "..") == 0) {
      return false;
    }
    if (end == std::string::npos) {
      break;
    }
    start = end + 1;
  }
  return true;
}

// Reads a finished in-memory archive back as one string. A read shorter than the size the source
// reports counts as a failure, so no truncated package is returned.
std::string ReadSource(zip_source_t* source) {
  zip_stat_t st;
  if (zip_source_stat(source, &st) != 0 || zip_source_open(source) != 0) {
    ZipFailure("The package could not be written", zip_source_error(source));
  }
  std::string out(static_cast<size_t>(st.size), '\0');
  zip_int64_t got = zip_source_read(source, out.data(), st.size);
  zip_source_close(source);
  if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) {
    ZipFailure("The package could not be written", zip_source_error(source));
  }
  return out;
}

}  // namespace

std::string SizeText(uint64_t bytes) {
  constexpr uint64_t kMegabyte = uint64_t{1} << 20;
  // Zero is kept out of the megabyte form and reads "0 bytes"; 1572864, a megabyte and a half,
  // reads "1572864 bytes".
  return bytes != 0 && bytes % kMegabyte == 0 ? std::to_string(bytes / kMegabyte) + " MB"
                                              : std::to_string(bytes) + " bytes";
}

ZipPackage::ZipPackage(std::string bytes, const std::string& path, const PackageLimits& limits)
    : bytes_(std::move(bytes)), path_(path), limits_(limits) {
  zip_error_t error;
  zip_error_init(&error);
  // The source points into `bytes_` without copying it (the 0 leaves the freeing to this object),
  // so `bytes_` must not change while the archive is open.
  zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &error);
  if (!source) {
    ZipFailure("The file " + path + " could not be read", &error);
  }
  archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
  if (!archive_) {
    // A failed open leaves the source with the caller; after a successful one it belongs to the
    // archive.
    zip_source_free(source);
    zip_error_fini(&error);
    throw com::ComError(com::kPathFileAccessError,
                        "The file " + path + " is not a Word document: it is not a zip package");
  }
  zip_int64_t count = zip_get_num_entries(archive_, 0);
  uint64_t total = 0;
  std::set<std::string> seen;
  try {
    for (zip_int64_t i = 0; i < count; ++i) {
      const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0);
      names_.emplace_back(name ? name : "");
      // Only the first of two entries of one name could be read, and the package could not be
      // written back: it is refused now, before anything is filled or saved.
      if (!seen.insert(names_.back()).second) {
        throw com::ComError(
            com::kPathFileAccessError,
            "The file " + path + " is refused: it holds two entries named \"" + names_.back() + "\"");
      }
      CheckEntry(static_cast<uint64_t>(i), names_.back(), total);
    }
  } catch (...) {
    // A refused package is let go here: the destructor of an object not made does not run.
    zip_discard(archive_);
    throw;
  }
}

// Runs once per entry while the package is opened and uses the directory's figures, inflating
// nothing. `total` carries the sum from one entry to the next.
void ZipPackage::CheckEntry(uint64_t index, const std::string& name, uint64_t& total) const {
  const std::string file = "The file " + path_ + " is refused: ";
  if (!StaysInside(name)) {
    throw com::ComError(com::kPathFileAccessError,
                        file + "its entry \"" + name + "\" names a place outside the package");
  }
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(archive_, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
    throw com::ComError(com::kPathFileAccessError, file + "the size of its part " + name + " cannot be read");
  }
  if (st.size > limits_.partBytes) {
    throw com::ComError(com::kPathFileAccessError, file + "its part " + name + " declares " +
                                                       std::to_string(st.size) + " bytes, more than the " +
                                                       SizeText(limits_.partBytes) + " a part may hold");
  }
  // The sum can't wrap around under ordinary limits: what is added is at most `partBytes`, and the
  // sum is checked after each addition. With the defaults it stays within 320 MB.
  total += st.size;
  if (total > limits_.packageBytes) {
    throw com::ComError(com::kPathFileAccessError,
                        file + "its parts declare more than the " + SizeText(limits_.packageBytes) +
                            " a package may hold (" + std::to_string(total) + " bytes up to " + name + ")");
  }
}

// The archive goes before the members do, as it still refers to `bytes_`. Discarding drops it
// without writing anything.
ZipPackage::~ZipPackage() {
  if (archive_) {
    zip_discard(archive_);
  }
}

std::vector<std::string> ZipPackage::Names() const { return names_; }

bool ZipPackage::Has(const std::string& name) const {
  return replaced_.count(name) || (archive_ && zip_name_locate(archive_, name.c_str(), 0) >= 0);
}

std::optional<std::string> ZipPackage::Read(const std::string& name) const {
  // New bytes win over the archive's entry of the same name, so a reader sees what was put last.
  if (auto it = replaced_.find(name); it != replaced_.end()) {
    return it->second;
  }
  zip_stat_t st;
  if (!archive_ || zip_stat(archive_, name.c_str(), 0, &st) != 0) {
    return std::nullopt;
  }
  zip_file_t* file = zip_fopen(archive_, name.c_str(), 0);
  if (!file) {
    ArchiveFailure("The part " + name + " of the file " + path_ + " could not be read", archive_);
  }
  // The declared size was held to the limits when the package was opened; the data may still
  // inflate to more, and then it is refused as soon as it passes the declared size.
  const auto damaged = [&](const std::string& why) {
    // Closes the entry before throwing. `why` is already a string of its own, so a reason taken
    // from `file` outlives the close.
    zip_fclose(file);
    throw com::ComError(com::kPathFileAccessError,
                        "The file " + path_ + " is damaged: its part " + name + " " + why);
  };
  std::string out;
  out.reserve(static_cast<size_t>(st.size));
  char piece[kPiece];
  for (;;) {
    const zip_int64_t got = zip_fread(file, piece, sizeof piece);
    if (got < 0) {
      damaged("cannot be inflated (" + std::string(zip_file_strerror(file)) + ")");
    }
    if (got == 0) {
      break;
    }
    // `out` never exceeds the declared size here, so the subtraction can't wrap. With 100 bytes
    // declared and 90 read, a piece of 11 is refused before it is appended.
    if (static_cast<uint64_t>(got) > st.size - out.size()) {
      damaged("holds more than the " + std::to_string(st.size) + " bytes its entry declares");
    }
    out.append(piece, static_cast<size_t>(got));
  }
  // The data ended early; too much was caught in the loop.
  if (out.size() != st.size) {
    damaged("holds " + std::to_string(out.size()) + " of the " + std::to_string(st.size) +
            " bytes its entry declares");
  }
  zip_fclose(file);
  return out;
}

void ZipPackage::Put(const std::string& name, std::string bytes) {
  // Must be asked before the map is filled, since Has looks there too and the new name would never
  // reach `names_`. An entry already present keeps its place in the order.
  if (!Has(name)) {
    names_.push_back(name);
  }
  replaced_[name] = std::move(bytes);
}

void ZipPackage::AddEntry(zip* out, const std::string& name) const {
  zip_source_t* source = nullptr;
  if (auto it = replaced_.find(name); it != replaced_.end()) {
    // The bytes are not copied: libzip reads them when `out` is closed, so `replaced_` must stay
    // unchanged until then.
    source = zip_source_buffer(out, it->second.data(), it->second.size(), 0);
  } else {
    // The whole entry taken from the source archive is copied compressed, byte for byte.
    zip_int64_t index = zip_name_locate(archive_, name.c_str(), 0);
    source = zip_source_zip(out, archive_, static_cast<zip_uint64_t>(index), 0, 0, -1);
  }
  if (!source) {
    ArchiveFailure("The part " + name + " could not be written", out);
  }
  SourceGuard guard{source};
  if (zip_file_add(out, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
    ArchiveFailure("The part " + name + " could not be written", out);
  }
  // The added entry now owns the source, and freeing it here as well would be a double free.
  guard.release();
}

std::string ZipPackage::Write() const {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!buffer) {
    ZipFailure("The package could not be written", &error);
  }
  SourceGuard guard{buffer};
  // Opening hands one reference to `out`, which closing uses up. This second one, held by the
  // guard, keeps the buffer alive to be read afterwards.
  zip_source_keep(buffer);
  zip* out = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  if (!out) {
    // The failed open took no reference, so the extra one is dropped here and the guard drops the
    // other.
    zip_source_free(buffer);
    ZipFailure("The package could not be written", &error);
  }
  try {
    for (const std::string& name : Names()) {
      AddEntry(out, name);
    }
  } catch (...) {
    zip_discard(out);
    throw;
  }
  // Closing is where the entries are actually copied and compressed, so their read errors surface
  // here. A failed close leaves `out` open: its reason is copied first, then it is discarded.
  if (zip_close(out) != 0) {
    std::string reason = zip_strerror(out);
    zip_discard(out);
    throw com::ComError(com::kPathFileAccessError, "The package could not be written: " + reason);
  }
  return ReadSource(buffer);
}

}  // namespace word
