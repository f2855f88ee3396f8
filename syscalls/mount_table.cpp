#include "mount_table.h"

#include <mntent.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>
#include <system_error>

namespace syscalls {

namespace {

namespace fsys = std::filesystem;

constexpr std::array<std::string_view, 2> kMemoryTypes = {"tmpfs", "ramfs"};
constexpr std::array<std::string_view, 10> kNetworkTypes = {
    "nfs", "nfs4", "cifs", "smb3", "smbfs", "ceph", "glusterfs", "fuse.sshfs", "afs", "9p"};
constexpr std::array<std::string_view, 2> kDiscTypes = {"iso9660", "udf"};
// Local file systems that are not mounted from a device of their own (a container's root).
constexpr std::array<std::string_view, 2> kLocalTypes = {"overlay", "zfs"};

template <size_t N>
bool OneOf(const std::array<std::string_view, N>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool OnDevice(const MountEntry& entry) { return entry.device.rfind("/dev/", 0) == 0; }

std::string WithoutClosingSlash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

bool ReadsOne(const fsys::path& file) {
  std::ifstream in(file);
  char mark = '0';
  return in >> mark && mark == '1';
}

}  // namespace

std::vector<MountEntry> ReadMountTable(const std::string& path) {
  std::vector<MountEntry> table;
  std::unique_ptr<FILE, int (*)(FILE*)> file(::setmntent(path.c_str(), "r"), ::endmntent);
  if (!file) return table;
  mntent entry{};
  std::array<char, 4096> buffer{};
  while (::getmntent_r(file.get(), &entry, buffer.data(), int(buffer.size())))
    table.push_back({entry.mnt_fsname, WithoutClosingSlash(entry.mnt_dir), entry.mnt_type});
  return table;
}

std::string DriveKind(const MountEntry& entry, const std::function<bool(const std::string&)>& removable) {
  if (OneOf(kMemoryTypes, entry.type)) return "RAMDisk";
  if (OneOf(kNetworkTypes, entry.type)) return "Remote";
  const std::string name = fsys::path(entry.device).filename().string();
  if (OneOf(kDiscTypes, entry.type) || (OnDevice(entry) && name.rfind("sr", 0) == 0)) return "CD-ROM";
  if (OnDevice(entry)) return removable(entry.device) ? "Removable" : "Fixed";
  if (OneOf(kLocalTypes, entry.type)) return "Fixed";
  return {};
}

std::vector<std::string> DriveRoots(const std::vector<MountEntry>& table,
                                    const std::function<bool(const std::string&)>& isFolder) {
  std::vector<std::string> roots = {"/"};
  for (const MountEntry& entry : table) {
    if (entry.folder == "/" || !(OnDevice(entry) || OneOf(kNetworkTypes, entry.type))) continue;
    const std::string root = entry.folder + "/";
    if (std::find(roots.begin(), roots.end(), root) == roots.end() && isFolder(entry.folder))
      roots.push_back(root);
  }
  return roots;
}

const MountEntry* MountedAt(const std::vector<MountEntry>& table, const std::string& root) {
  if (root.empty()) return nullptr;
  const std::string folder = WithoutClosingSlash(root);
  auto last =
      std::find_if(table.rbegin(), table.rend(), [&](const MountEntry& e) { return e.folder == folder; });
  return last == table.rend() ? nullptr : &*last;
}

bool IsRemovableDevice(const std::string& device) {
  std::error_code error;
  const fsys::path node = fsys::canonical(device, error);
  if (error) return false;
  const fsys::path block = fsys::path("/sys/class/block") / node.filename();
  if (ReadsOne(block / "removable")) return true;
  // A partition carries no mark of its own; its disk, the folder above it, does.
  const fsys::path disk = fsys::canonical(block, error).parent_path();
  return !error && ReadsOne(disk / "removable");
}

}  // namespace syscalls
