#include "Hardware.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <limits>
#include <system_error>

#include "memory_status.h"
#include "mount_table.h"
#include "syscall_errors.h"

namespace {

namespace fsys = std::filesystem;

int32_t Clamped(uint64_t count) {
  return int32_t(std::min<uint64_t>(count, uint64_t(std::numeric_limits<int32_t>::max())));
}

template <class T>
void Put(T* target, T value) {
  if (target) *target = value;
}

bool IsFolder(const std::string& path) {
  std::error_code error;
  return fsys::is_directory(path, error);
}

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Decodes the "\x20" escapes of the names under /dev/disk/by-label.
std::string LabelName(const std::string& name) {
  std::string label;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name.compare(i, 2, "\\x") == 0 && i + 3 < name.size() && IsHex(name[i + 2]) && IsHex(name[i + 3])) {
      label += char(std::stoi(name.substr(i + 2, 2), nullptr, 16));
      i += 3;
    } else {
      label += name[i];
    }
  }
  return label;
}

// The label under which udev lists the device, or an empty text.
std::string LabelOf(const std::string& device) {
  std::error_code error;
  const fsys::path node = fsys::canonical(device, error);
  if (error) return {};
  for (const fsys::directory_entry& link : fsys::directory_iterator("/dev/disk/by-label", error)) {
    std::error_code ignored;
    if (fsys::canonical(link.path(), ignored) == node) return LabelName(link.path().filename().string());
  }
  return {};
}

// The mount holding `path`: the last mounted file system on the same device.
const syscalls::MountEntry* MountHolding(const std::vector<syscalls::MountEntry>& table,
                                         const struct stat& file) {
  const syscalls::MountEntry* holding = nullptr;
  for (const syscalls::MountEntry& entry : table) {
    struct stat folder {};
    if (::stat(entry.folder.c_str(), &folder) == 0 && folder.st_dev == file.st_dev) holding = &entry;
  }
  return holding;
}

bool HasWindowSystem() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QGuiApplication::primaryScreen();
}

}  // namespace

std::vector<std::string> Hardware::EnumDrives() const {
  return syscalls::DriveRoots(syscalls::ReadMountTable(), IsFolder);
}

bool Hardware::GetDiskFreeSpace(const std::string& Disk, int32_t* SectPerClusters, int32_t* BytesPerSect,
                                int32_t* FreeClusters, int32_t* TotalClusters) const {
  struct statvfs space {};
  if (Disk.empty() || ::statvfs(Disk.c_str(), &space) != 0) syscalls::RaiseFunctionFault("GetFreeDiskSpace");
  Put(SectPerClusters, int32_t(1));
  Put(BytesPerSect, Clamped(space.f_frsize));
  Put(FreeClusters, Clamped(space.f_bavail));
  Put(TotalClusters, Clamped(space.f_blocks));
  return true;
}

bool Hardware::GetDriveVolumeInfo(const std::string& Disk, std::string* VolumeName, int32_t* VolumeSerial,
                                  int32_t* MaxComponentLen, std::string* FileSystemName) const {
  struct statvfs space {};
  struct stat file {};
  if (Disk.empty() || ::statvfs(Disk.c_str(), &space) != 0 || ::stat(Disk.c_str(), &file) != 0)
    syscalls::RaiseFunctionFault("GetDriveVolumeInfo");
  const std::vector<syscalls::MountEntry> table = syscalls::ReadMountTable();
  const syscalls::MountEntry* mount = MountHolding(table, file);
  Put(VolumeName, mount ? LabelOf(mount->device) : std::string());
  Put(VolumeSerial, int32_t(uint32_t(space.f_fsid)));
  Put(MaxComponentLen, Clamped(space.f_namemax));
  Put(FileSystemName, mount ? mount->type : std::string());
  return true;
}

bool Hardware::GetCursorPosition(int32_t* X, int32_t* Y) const {
  const QPoint at = HasWindowSystem() ? QCursor::pos() : QPoint();
  Put(X, int32_t(at.x()));
  Put(Y, int32_t(at.y()));
  return HasWindowSystem();
}

bool Hardware::SetCursorPosition(int32_t X, int32_t Y) const {
  if (!HasWindowSystem()) return false;
  QCursor::setPos(X, Y);
  return QCursor::pos() == QPoint(X, Y);
}

bool Hardware::SetMouseLayout(int32_t Layout) const { return false; }

void Hardware::GetMemoryStatus(int32_t* TotalRAM, int32_t* AvailRAM, int32_t* TotalVirt, int32_t* AvailVirt,
                               int32_t* TotalPageFile, int32_t* AvailPageFile, int32_t* MemoryLoad) const {
  const syscalls::MemoryStatus status = syscalls::CurrentMemoryStatus();
  Put(TotalRAM, Clamped(status.totalPhysical));
  Put(AvailRAM, Clamped(status.availablePhysical));
  Put(TotalVirt, Clamped(status.totalVirtual));
  Put(AvailVirt, Clamped(status.availableVirtual));
  Put(TotalPageFile, Clamped(status.totalPageFile));
  Put(AvailPageFile, Clamped(status.availablePageFile));
  Put(MemoryLoad, status.memoryLoad);
}

std::string Hardware::GetDriveType(const std::string& DriveName) const {
  const std::vector<syscalls::MountEntry> table = syscalls::ReadMountTable();
  const syscalls::MountEntry* mount = syscalls::MountedAt(table, DriveName);
  return mount ? syscalls::DriveKind(*mount, syscalls::IsRemovableDevice) : std::string();
}

std::string Hardware::GetMemoryStatusString() const {
  return syscalls::MemoryReport(syscalls::CurrentMemoryStatus(), syscalls::UserGroupSeparator());
}
