#pragma once

#include <functional>
#include <string>

#include "xml/xml.h"

// The settings file and the templates are read on nearly every model call (each new element
// loads its template, and finding the templates folder reads the settings), while they change
// rarely. This keeps the last parse of each such file together with the file's state (device,
// inode, size and modification time to the nanosecond) and answers a load from it while the
// state holds. A file system with coarse timestamps may give a rewrite within one tick the very
// state of the version read, so the state alone vouches for a parse only when the file had last
// changed a few seconds before it was read; until then every load reads the file's bytes again
// and parses them again unless they are the bytes parsed. A settled file's state, once found
// unchanged, is not looked at again for half a second: loads in a row cost no look at the disk.
namespace prefs {

// Loads `path` into `out` as Document::load does: true and a document of its own (the caller
// may change it freely) when the file parsed, false with `out` holding the failed load and its
// parseError otherwise. Failed loads are not kept, so each one is reported afresh.
bool LoadParsedFile(const std::string& path, xml::Document& out);

// Drops the kept parse of `path`: for the program's own writes of a file, seen by the next load.
void ForgetParsedFile(const std::string& path);

// Runs `read` over the kept parse of `path` (parsing the file first when it changed), without a
// copy: for reads that only take values out. `read` must change nothing and keep no node of the
// document it is given. False, without running `read`, when the file could not be parsed.
bool ReadParsedFile(const std::string& path, const std::function<void(const xml::Document&)>& read);

}  // namespace prefs
