#include "File.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "com/com_error.h"
#include "syscall_errors.h"

namespace fsys = std::filesystem;

namespace {

// One step of a copy, move or rename: a source and the path it ends up at.
struct Step {
  fsys::path from;
  fsys::path to;
};

bool Exists(const fsys::path& path) {
  std::error_code error;
  return fsys::exists(fsys::symlink_status(path, error));
}

bool IsFolder(const fsys::path& path) {
  std::error_code error;
  return fsys::is_directory(path, error);
}

// The path without "." and ".." steps and without a closing separator.
fsys::path Plain(const fsys::path& path) {
  fsys::path plain = path.lexically_normal();
  return plain.has_filename() ? plain : plain.parent_path();
}

// The sources as paths; a name that the file manager could not take raises.
std::vector<fsys::path> Sources(const std::vector<std::string>& names) {
  std::vector<fsys::path> sources;
  for (const std::string& name : names) {
    if (name.empty() || name.find('\0') != std::string::npos)
      throw com::ComError(syscalls::kShellOperationFailed, "ShellFileOperation Failed.", "ShellOperation");
    sources.push_back(Plain(name));
  }
  return sources;
}

// True when `inner` is `outer` or lies inside it (a folder copied into itself).
bool Within(const fsys::path& inner, const fsys::path& outer) {
  std::error_code error;
  const fsys::path a = Plain(fsys::weakly_canonical(inner, error));
  const fsys::path b = Plain(fsys::weakly_canonical(outer, error));
  return std::mismatch(b.begin(), b.end(), a.begin(), a.end()).first == b.end();
}

// Where each source of a copy or move goes: into `to` when it is a folder or when there are
// several sources, else to the name `to`. None when a source is missing, a target exists or a
// folder would go into itself.
std::optional<std::vector<Step>> Placed(const std::vector<fsys::path>& sources, const fsys::path& to) {
  if (sources.empty() || to.empty()) return std::nullopt;
  const bool intoFolder = IsFolder(to) || sources.size() > 1;
  std::vector<Step> steps;
  for (const fsys::path& from : sources) {
    Step step{from, intoFolder ? Plain(to) / from.filename() : Plain(to)};
    const bool twice =
        std::any_of(steps.begin(), steps.end(), [&](const Step& s) { return s.to == step.to; });
    if (!Exists(from) || Exists(step.to) || twice || Within(step.to, from)) return std::nullopt;
    steps.push_back(step);
  }
  return steps;
}

std::optional<std::vector<Step>> Renamed(const std::vector<fsys::path>& sources, const fsys::path& to) {
  if (sources.size() != 1 || to.empty()) return std::nullopt;
  const fsys::path target = to.has_parent_path() ? Plain(to) : sources[0].parent_path() / to;
  if (!Exists(sources[0]) || Exists(target)) return std::nullopt;
  return std::vector<Step>{{sources[0], target}};
}

bool CopyOne(const Step& step) {
  std::error_code error;
  if (step.to.has_parent_path()) fsys::create_directories(step.to.parent_path(), error);
  fsys::copy(step.from, step.to, fsys::copy_options::recursive | fsys::copy_options::copy_symlinks, error);
  return !error;
}

// A rename, or across devices a copy and then the removal of the source.
bool MoveOne(const Step& step) {
  std::error_code error;
  if (step.to.has_parent_path()) fsys::create_directories(step.to.parent_path(), error);
  fsys::rename(step.from, step.to, error);
  if (!error) return true;
  if (error != std::errc::cross_device_link || !CopyOne(step)) return false;
  fsys::remove_all(step.from, error);
  return !error;
}

// Qt makes the user's trash only inside an existing data folder, which a fresh account may lack.
bool ToTrash(const fsys::path& path) {
  QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
  return QFile::moveToTrash(QString::fromStdString(path.string()));
}

template <class Act>
bool EachStep(const std::optional<std::vector<Step>>& steps, Act act) {
  if (!steps) return false;
  return std::all_of(steps->begin(), steps->end(), act);
}

bool Delete(const std::vector<fsys::path>& sources) {
  if (sources.empty() || !std::all_of(sources.begin(), sources.end(), Exists)) return false;
  return std::all_of(sources.begin(), sources.end(), ToTrash);
}

}  // namespace

bool File::ShellFileOperation(int32_t Operation, const std::vector<std::string>& FilesFrom,
                              const std::string& FileTo) const {
  const std::vector<fsys::path> sources = Sources(FilesFrom);
  switch (Operation) {
    case ShellMove:
      return EachStep(Placed(sources, FileTo), MoveOne);
    case ShellCopy:
      return EachStep(Placed(sources, FileTo), CopyOne);
    case ShellDelete:
      return Delete(sources);
    case ShellRename:
      return EachStep(Renamed(sources, FileTo), MoveOne);
  }
  return false;
}

bool File::ShellDeleteToRecycleBin(std::vector<std::string>& FileNames) const {
  if (FileNames.empty()) com::Raise(com::kSubscriptOutOfRange, "ShellDeleteToRecycleBin");
  return ShellFileOperation(ShellDelete, FileNames, {});
}

std::string File::GetShortName(const std::string& LongFileName) const {
  if (LongFileName.empty() || LongFileName.find('\0') != std::string::npos) return {};
  return Exists(LongFileName) ? LongFileName : std::string();
}
