#include "parsed_file_cache.h"

#include <sys/stat.h>

#include <map>
#include <mutex>
#include <optional>

namespace prefs {

namespace {

// What tells one version of a file from another without reading it.
struct FileIdentity {
  dev_t device;
  ino_t inode;
  off_t size;
  timespec modified;

  bool operator==(const FileIdentity& o) const {
    return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec;
  }
};

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return FileIdentity{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

// A new document holding deep copies of every top-level node of `parsed`, in order.
xml::Document CopyOf(const xml::Document& parsed) {
  xml::Document copy;
  const xml::Node target = copy.asNode();
  for (xml::Node n = parsed.asNode().firstChild(); n; n = n.nextSibling())
    target.appendChild(n.cloneNode(true));
  return copy;
}

struct Parsed {
  FileIdentity identity;
  xml::Document document;  // never handed out
};

// The kept parses by path. A reader may load another file, so the lock may be taken again by
// the thread that holds it.
std::recursive_mutex gMutex;
std::map<std::string, Parsed> gParsed;

// The kept parse of `path` as the file stands now, parsed again when its identity changed;
// null when it could not be parsed. `fresh` receives the load when one was made. A file that
// changed while it was read is not kept; its parse (`fresh` itself) goes to this caller alone.
const xml::Document* Current(const std::string& path, xml::Document& fresh) {
  const std::optional<FileIdentity> before = IdentityOf(path);
  auto found = gParsed.find(path);
  if (found != gParsed.end()) {
    if (before && found->second.identity == *before) return &found->second.document;
    gParsed.erase(found);
  }
  xml::Document parsed;
  const bool loaded = parsed.load(path);
  fresh = parsed;
  if (!loaded) return nullptr;
  if (!before || IdentityOf(path) != before) return &fresh;
  return &gParsed.emplace(path, Parsed{*before, parsed}).first->second.document;
}

}  // namespace

bool LoadParsedFile(const std::string& path, xml::Document& out) {
  std::lock_guard<std::recursive_mutex> lock(gMutex);
  xml::Document loaded;
  const xml::Document* current = Current(path, loaded);
  if (!current) {
    out = loaded;
    return false;
  }
  out = current == &loaded ? loaded : CopyOf(*current);
  return true;
}

bool ReadParsedFile(const std::string& path, const std::function<void(const xml::Document&)>& read) {
  std::lock_guard<std::recursive_mutex> lock(gMutex);
  xml::Document loaded;
  const xml::Document* current = Current(path, loaded);
  if (!current) return false;
  read(*current);
  return true;
}

}  // namespace prefs
