#include "word/zip_package.h"

#include <zip.h>

#include <utility>

#include "com/com_error.h"

namespace word {

namespace {

[[noreturn]] void ZipFailure(const std::string& what, zip_error_t* error) {
  std::string reason = zip_error_strerror(error);
  zip_error_fini(error);
  throw com::ComError(com::kPathFileAccessError, what + ": " + reason);
}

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
  zip_source_t* release() { return std::exchange(source, nullptr); }
};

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

ZipPackage::ZipPackage(std::string bytes, const std::string& path) : bytes_(std::move(bytes)) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &error);
  if (!source) {
    ZipFailure("The file " + path + " could not be read", &error);
  }
  archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
  if (!archive_) {
    zip_source_free(source);
    zip_error_fini(&error);
    throw com::ComError(com::kPathFileAccessError,
                        "The file " + path + " is not a Word document: it is not a zip package");
  }
  zip_int64_t count = zip_get_num_entries(archive_, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0);
    names_.emplace_back(name ? name : "");
  }
}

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
  if (auto it = replaced_.find(name); it != replaced_.end()) {
    return it->second;
  }
  zip_stat_t st;
  if (!archive_ || zip_stat(archive_, name.c_str(), 0, &st) != 0) {
    return std::nullopt;
  }
  zip_file_t* file = zip_fopen(archive_, name.c_str(), 0);
  if (!file) {
    ArchiveFailure("The part " + name + " could not be read", archive_);
  }
  std::string out(static_cast<size_t>(st.size), '\0');
  zip_int64_t got = zip_fread(file, out.data(), st.size);
  zip_fclose(file);
  if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) {
    throw com::ComError(com::kPathFileAccessError, "The part " + name + " is damaged");
  }
  return out;
}

void ZipPackage::Put(const std::string& name, std::string bytes) {
  if (!Has(name)) {
    names_.push_back(name);
  }
  replaced_[name] = std::move(bytes);
}

void ZipPackage::AddEntry(zip* out, const std::string& name) const {
  zip_source_t* source = nullptr;
  if (auto it = replaced_.find(name); it != replaced_.end()) {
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
  zip_source_keep(buffer);
  zip* out = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  if (!out) {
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
  if (zip_close(out) != 0) {
    std::string reason = zip_strerror(out);
    zip_discard(out);
    throw com::ComError(com::kPathFileAccessError, "The package could not be written: " + reason);
  }
  return ReadSource(buffer);
}

}  // namespace word
