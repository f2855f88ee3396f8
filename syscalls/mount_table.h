#pragma once

#include <functional>
#include <string>
#include <vector>

// The mounted file systems, which stand for the drives of the hardware calls.
namespace syscalls {

struct MountEntry {
  std::string device;  // "/dev/sda1", "server:/export", "tmpfs"
  std::string folder;  // where it is mounted, without a closing "/" (except the root "/")
  std::string type;    // "ext4", "nfs4", "tmpfs"
};

// A mount table in the form of /proc/self/mounts, in its order (blanks and other escaped
// characters in folder names decoded); empty when it cannot be read.
std::vector<MountEntry> ReadMountTable(const std::string& path = "/proc/self/mounts");

// What kind of drive a mounted file system is: "Removable" or "Fixed" for a block device (a
// CD or DVD drive gives "CD-ROM"), "Remote" for a network file system, "RAMDisk" for a file system
// in memory, and an empty text for the system's own file systems (proc, sysfs, cgroups, ...).
// `removable` tells whether a block device is marked removable.
std::string DriveKind(const MountEntry& entry, const std::function<bool(const std::string&)>& removable);

// The roots of the drives: "/" first, then, in the table's order and each once, the folder of
// every other file system on a block device or a network, each root ending with "/". `isFolder`
// tells which mount points are folders (a single file mounted into place is no drive).
std::vector<std::string> DriveRoots(const std::vector<MountEntry>& table,
                                    const std::function<bool(const std::string&)>& isFolder);

// The entry mounted at exactly `root` ("/media/usb" or "/media/usb/"); the one mounted last
// when several are, none when no file system is mounted there.
const MountEntry* MountedAt(const std::vector<MountEntry>& table, const std::string& root);

// True when /sys marks the block device (or the disk a partition belongs to) removable.
bool IsRemovableDevice(const std::string& device);

}  // namespace syscalls
