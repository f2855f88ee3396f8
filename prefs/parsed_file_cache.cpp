#include "parsed_file_cache.h"

#include <time.h>

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "file_state.h"
#include "fs/files.h"

namespace prefs {

namespace {

// How long before the moment it was read a file must have last changed for its parse to be kept.
// File systems stamp times in ticks of up to two seconds (FAT; some network file systems round to
// the second), and a rewrite within the tick of the last one leaves the file's state unchanged; a
// file last changed more than a tick before it was read shows any later rewrite by a later time.
constexpr time_t kSettleSeconds = 2;
// How long a settled file whose state was just found unchanged is taken as unchanged without
// looking again. Drawing reads the same few templates and the settings for every new element, and
// looking up a file's state costs more than copying its kept parse; another program's rewrite is
// seen this much later at most, and the program's own writes of the settings drop the parse.
constexpr std::chrono::milliseconds kTrustFor{500};

timespec Now() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return now;
}

// True when `modified` lies more than kSettleSeconds before `readAt`. A time in the future (a
// file stamped by another clock) is never settled.
bool SettledBefore(const timespec& modified, const timespec& readAt) {
  const time_t limit = readAt.tv_sec - kSettleSeconds;
  return modified.tv_sec < limit || (modified.tv_sec == limit && modified.tv_nsec < readAt.tv_nsec);
}

// A new document holding deep copies of every top-level node of `parsed`, in order.
xml::Document CopyOf(const xml::Document& parsed) {
  xml::Document copy;
  const xml::Node target = copy.asNode();
  for (xml::Node n = parsed.asNode().firstChild(); n; n = n.nextSibling())
    target.appendChild(copy.importNode(n, true));
  return copy;
}

struct Parsed {
  FileState state;
  // Until the file has settled, the bytes parsed: its state alone cannot vouch for it yet.
  std::optional<std::string> unsettledText;
  xml::Document document;  // never handed out
  // When the state of the settled file was last found to be `state`.
  std::chrono::steady_clock::time_point checkedAt;
};

// The kept parses by path. A reader may load another file, so the lock may be taken again by
// the thread that holds it.
std::recursive_mutex gMutex;
std::map<std::string, Parsed> gParsed;

// True when `kept` still holds the file `path`, whose state is `now` at `readAt`. The state
// vouches for a file that had settled; one changed within the last tick is read again and must
// hold the very bytes parsed, and it settles once a read finds it so after kSettleSeconds. The
// bytes read are left in `text`.
bool StillHolds(Parsed& kept, const std::string& path, const FileState& now, const timespec& readAt,
                std::optional<std::string>& text) {
  if (!(kept.state == now)) return false;
  if (!kept.unsettledText) return true;
  text = fs::ReadFile(path);
  if (!text || *text != *kept.unsettledText || StateOf(path) != now) return false;
  if (SettledBefore(now.modified, readAt)) kept.unsettledText.reset();
  return true;
}

// The kept parse of `path` as the file stands now, parsed again when the file changed; null when
// it could not be parsed. `fresh` receives the load when one was made (it stays empty while the
// kept parse holds, so a hit makes no document). A parse is kept when the file stood unchanged
// while it was read; a file that changed meanwhile, or is no regular file, is parsed for this
// caller alone (`fresh` itself).
const xml::Document* Current(const std::string& path, std::optional<xml::Document>& fresh) {
  const auto checkedAt = std::chrono::steady_clock::now();
  auto found = gParsed.find(path);
  if (found != gParsed.end() && !found->second.unsettledText &&
      checkedAt - found->second.checkedAt < kTrustFor)
    return &found->second.document;
  const timespec readAt = Now();
  const std::optional<FileState> before = StateOf(path);
  std::optional<std::string> text;
  if (found != gParsed.end()) {
    if (before && StillHolds(found->second, path, *before, readAt, text)) {
      found->second.checkedAt = checkedAt;
      return &found->second.document;
    }
    gParsed.erase(found);
  }
  if (before && !text) text = fs::ReadFile(path);
  fresh.emplace();
  if (!before || !text) return fresh->load(path) ? &*fresh : nullptr;
  if (!fresh->loadXML(*text)) return nullptr;
  if (StateOf(path) != before) return &*fresh;
  if (SettledBefore(before->modified, readAt)) text.reset();
  return &gParsed.emplace(path, Parsed{*before, std::move(text), *fresh, checkedAt}).first->second.document;
}

}  // namespace

bool LoadParsedFile(const std::string& path, xml::Document& out) {
  std::lock_guard<std::recursive_mutex> lock(gMutex);
  std::optional<xml::Document> loaded;
  const xml::Document* current = Current(path, loaded);
  if (!current) {
    out = *loaded;
    return false;
  }
  out = loaded && current == &*loaded ? *loaded : CopyOf(*current);
  return true;
}

void ForgetParsedFile(const std::string& path) {
  std::lock_guard<std::recursive_mutex> lock(gMutex);
  gParsed.erase(path);
}

bool ReadParsedFile(const std::string& path, const std::function<void(const xml::Document&)>& read) {
  std::lock_guard<std::recursive_mutex> lock(gMutex);
  std::optional<xml::Document> loaded;
  const xml::Document* current = Current(path, loaded);
  if (!current) return false;
  read(*current);
  return true;
}

}  // namespace prefs
