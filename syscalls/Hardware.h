#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Which button of the mouse is its primary one.
enum APIMouseButtonConstants : int32_t {
  MouseRightHanded = 0,
  MouseLeftHanded = -1,
};

// The machine's drives (the mounted file systems), disk space, mouse pointer and memory, read
// from Linux. Counts handed back as 32-bit numbers stop at the largest such number instead of
// wrapping round. The class keeps no state between calls.
class Hardware {
 public:
  // The roots of the drives, "/" first (see syscalls::DriveRoots).
  std::vector<std::string> EnumDrives() const;

  // The space of the file system holding `Disk`: blocks of the file system count as clusters of
  // one sector each, so the sector is the block size; free clusters are those the user may
  // take. Raises -2147220504 (source "GetFreeDiskSpace") when `Disk` cannot be read.
  bool GetDiskFreeSpace(const std::string& Disk, int32_t* SectPerClusters = nullptr,
                        int32_t* BytesPerSect = nullptr, int32_t* FreeClusters = nullptr,
                        int32_t* TotalClusters = nullptr) const;

  // The label of the device holding `Disk` (empty without one), the file system's id, the
  // longest name it allows and its type ("ext4"). Raises -2147220504 (source
  // "GetDriveVolumeInfo") when `Disk` cannot be read.
  bool GetDriveVolumeInfo(const std::string& Disk, std::string* VolumeName = nullptr,
                          int32_t* VolumeSerial = nullptr, int32_t* MaxComponentLen = nullptr,
                          std::string* FileSystemName = nullptr) const;

  // The pointer's position on the screen in pixels; false (and 0, 0) without a window system.
  bool GetCursorPosition(int32_t* X = nullptr, int32_t* Y = nullptr) const;
  // Moves the pointer; true when it now stands there (some window systems keep programs from
  // moving it).
  bool SetCursorPosition(int32_t X, int32_t Y) const;
  // Never swaps the mouse buttons, which is the user's desktop setting: false.
  bool SetMouseLayout(int32_t Layout = MouseRightHanded) const;

  // The memory in bytes (see syscalls::MemoryStatus) and the percentage of physical memory in use.
  void GetMemoryStatus(int32_t* TotalRAM = nullptr, int32_t* AvailRAM = nullptr, int32_t* TotalVirt = nullptr,
                       int32_t* AvailVirt = nullptr, int32_t* TotalPageFile = nullptr,
                       int32_t* AvailPageFile = nullptr, int32_t* MemoryLoad = nullptr) const;

  // "Removable", "Fixed", "Remote", "CD-ROM" or "RAMDisk" for the file system mounted at
  // `DriveName` ("/" or "/media/usb/"); an empty text when none is mounted there or it is one of
  // the system's own.
  std::string GetDriveType(const std::string& DriveName) const;

  // The memory report of four lines (see syscalls::MemoryReport), grouped with the separator of
  // the user's locale.
  std::string GetMemoryStatusString() const;
};
