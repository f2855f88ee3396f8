/*
 * Checks the reading of mount tables and memory figures on fixed input, then Hardware's answers on
 * the machine running the tests. The first three tests call the syscalls functions directly, so
 * their expected values are exact. The HardwareTest cases cannot know the machine's values in
 * advance; they compare with /proc/meminfo, the live mount table and std::filesystem, or check
 * only ranges. Disk and volume queries raise on a missing folder, whereas an unknown drive type is
 * just an empty string.
 */
#include "Hardware.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "memory_status.h"
#include "mount_table.h"
#include "testkit.h"

namespace {

using syscalls::MountEntry;

std::vector<MountEntry> FixtureTable() {
  return syscalls::ReadMountTable(testkit::Fixture("syscalls/mounts"));
}

TEST(MountTable, TheDrivesAreTheRootAndTheFileSystemsOnDevicesOrNetworks) {
  const std::vector<MountEntry> table = FixtureTable();
  ASSERT_EQ(table.size(), 11u);
  // Linux mount tables write a space in a path as the escape \040, so a real space here shows that
  // the name was decoded.
  EXPECT_EQ(table[5].folder, "/media/usb stick");
  // Answers false only for /etc/hosts, the case of a mount laid over a single file, which must not
  // be listed as a drive.
  const auto notAFile = [](const std::string& folder) { return folder != "/etc/hosts"; };
  EXPECT_EQ(syscalls::DriveRoots(table, notAFile),
            (std::vector<std::string>{"/", "/home/", "/media/usb stick/", "/media/cdrom/", "/mnt/share/"}));
  // The root is reported even when the table has no entries.
  EXPECT_EQ(syscalls::DriveRoots({}, notAFile), std::vector<std::string>{"/"});
}

TEST(MountTable, EachKindOfFileSystemHasItsDriveType) {
  const std::vector<MountEntry> table = FixtureTable();
  // Passed in as a function so that the result does not depend on the devices of the machine
  // running the test.
  const auto removable = [](const std::string& device) { return device == "/dev/sdb1"; };
  const struct {
    const char* root;
    const char* kind;
  } cases[] = {
      {"/", "Fixed"},
      {"/home/", "Fixed"},
      {"/media/usb stick", "Removable"},
      {"/media/cdrom/", "CD-ROM"},
      {"/mnt/share", "Remote"},
      {"/tmp/", "RAMDisk"},
      {"/dev", "RAMDisk"},
      {"/proc/", ""},
      {"/sys/fs/cgroup", ""},
  };
  for (const auto& c : cases) {
    // The cases write some roots with a trailing slash and some without, as in /home/ and
    // /mnt/share, and both forms must find their entry.
    const MountEntry* mount = syscalls::MountedAt(table, c.root);
    // Stops the test on null, since the next line dereferences the pointer.
    ASSERT_NE(mount, nullptr) << c.root;
    EXPECT_EQ(syscalls::DriveKind(*mount, removable), c.kind) << c.root;
  }
  // /media/ contains mount points but is not one itself. Null here means the lookup wants an exact
  // match and does not fall back to the enclosing file system.
  EXPECT_EQ(syscalls::MountedAt(table, "/media/"), nullptr);
  EXPECT_EQ(syscalls::MountedAt(table, ""), nullptr);
}

TEST(MemoryReport, CountsInKilobytesGroupedWithTheSeparator) {
  const syscalls::MemoryStatus status = syscalls::ParseMemInfo(
      "MemTotal:         524288 kB\nMemFree:           1000 kB\nMemAvailable:     262144 kB\n"
      "SwapTotal:       3145728 kB\nSwapFree:        3145727 kB\n");
  EXPECT_EQ(status.totalPhysical, 512ull << 20);
  // The available figure comes from MemAvailable (262144 kB) and not from MemFree (1000 kB). The
  // load is the share in use: (524288 - 262144) / 524288 is 50 percent.
  EXPECT_EQ(status.availablePhysical, 256ull << 20);
  EXPECT_EQ(status.totalPageFile, 3ull << 30);
  EXPECT_EQ(status.memoryLoad, 50);
  // Virtual memory is RAM plus swap: 524,288 + 3,145,728 = 3,670,016 KB in total, and 262,144 +
  // 3,145,727 = 3,407,871 KB available.
  EXPECT_EQ(syscalls::MemoryReport(status, ","),
            "Total Installed RAM: 524,288 KB\r\n"
            "Free Physical RAM: 262,144 KB\r\n"
            "Total Virtual Memory: 3,670,016 KB\r\n"
            "Available Virtual Memory: 3,407,871 KB\r\n");
  EXPECT_EQ(syscalls::GroupedNumber(3ull << 20, "."), "3.145.728");
  EXPECT_EQ(syscalls::GroupedNumber(0, ","), "0");
  EXPECT_EQ(syscalls::GroupedNumber(999, ","), "999");
  // This is 2 to the power 46, so grouping has to work beyond 32 bits.
  EXPECT_EQ(syscalls::GroupedNumber(64ull << 40, ","), "70,368,744,177,664");
  // Text without the expected entries gives zero instead of an error.
  EXPECT_EQ(syscalls::ParseMemInfo("garbage").totalPhysical, 0u);
}

class HardwareTest : public testing::Test {
 protected:
  Hardware hardware;
};

TEST_F(HardwareTest, DrivesAndTheirTypesComeFromTheMountedFileSystems) {
  const std::vector<std::string> drives = hardware.EnumDrives();
  ASSERT_FALSE(drives.empty());
  EXPECT_EQ(drives[0], "/");
  for (const std::string& drive : drives) EXPECT_EQ(drive.back(), '/') << drive;
  EXPECT_NE(hardware.GetDriveType("/"), "");
  EXPECT_EQ(hardware.GetDriveType("/proc/"), "");
  EXPECT_EQ(hardware.GetDriveType("/no/such/root/"), "");
}

TEST_F(HardwareTest, DiskSpaceAndVolumeOfAFolder) {
  testkit::TempDir dir;
  int32_t sectors = 0, bytes = 0, free = 0, total = 0;
  ASSERT_TRUE(hardware.GetDiskFreeSpace(dir.path(), &sectors, &bytes, &free, &total));
  EXPECT_EQ(sectors, 1);
  EXPECT_GT(bytes, 0);
  EXPECT_GT(total, 0);
  EXPECT_LE(free, total);
  const std::filesystem::space_info space = std::filesystem::space(dir.path());
  // A total at the int32_t limit may have been cut off, so the comparison is skipped then.
  // Otherwise, with one sector per cluster, free * bytes is the free space, and 5 percent of the
  // capacity allows for other programs writing between the two readings.
  if (total < std::numeric_limits<int32_t>::max()) {
    EXPECT_NEAR(double(free) * bytes, double(space.available), 0.05 * double(space.capacity));
  }

  std::string volume = "x", type;
  int32_t serial = 0, longest = 0;
  ASSERT_TRUE(hardware.GetDriveVolumeInfo("/", &volume, &serial, &longest, &type));
  const std::vector<MountEntry> table = syscalls::ReadMountTable();
  ASSERT_NE(syscalls::MountedAt(table, "/"), nullptr);
  EXPECT_EQ(type, syscalls::MountedAt(table, "/")->type);
  EXPECT_GT(longest, 0);
  // The output pointers can be left out, and an ordinary folder is accepted as well as a drive
  // root.
  EXPECT_TRUE(hardware.GetDriveVolumeInfo(dir.path()));

  const auto missing = dir.file("none");
  const com::ComError space_error = testkit::Catch([&] { hardware.GetDiskFreeSpace(missing, &sectors); });
  EXPECT_EQ(space_error.number(), -2147220504);
  EXPECT_EQ(space_error.source(), "GetFreeDiskSpace");
  EXPECT_EQ(space_error.description(), "Function Fault");
  const com::ComError volume_error = testkit::Catch([&] { hardware.GetDriveVolumeInfo(missing); });
  EXPECT_EQ(volume_error.number(), -2147220504);
  EXPECT_EQ(volume_error.source(), "GetDriveVolumeInfo");
}

TEST_F(HardwareTest, MemoryIsReadAndLargeCountsStopAtTheLargestNumber) {
  const syscalls::MemoryStatus real = syscalls::ParseMemInfo(testkit::ReadAll("/proc/meminfo"));
  int32_t totalRam = 0, availRam = 0, totalVirt = 0, availVirt = 0, totalPage = -1, availPage = -1, load = -1;
  hardware.GetMemoryStatus(&totalRam, &availRam, &totalVirt, &availVirt, &totalPage, &availPage, &load);
  // Larger counts stop at 0x7FFFFFFF. A plain cast would turn exactly 4 GiB into 0.
  const auto clamped = [](uint64_t n) { return int32_t(std::min<uint64_t>(n, 0x7FFFFFFF)); };
  EXPECT_EQ(totalRam, clamped(real.totalPhysical));
  EXPECT_GT(totalRam, 0);
  // Available memory changes between two readings, so it gets a range check where the total is
  // compared exactly.
  EXPECT_GT(availRam, 0);
  EXPECT_GE(totalVirt, totalRam);
  EXPECT_GE(totalPage, 0);
  EXPECT_GE(availPage, 0);
  EXPECT_GE(load, 0);
  EXPECT_LE(load, 100);
  hardware.GetMemoryStatus();
}

TEST_F(HardwareTest, TheMemoryReportUsesTheUsersDigitGroups) {
  const std::string report = hardware.GetMemoryStatusString();
  EXPECT_EQ(report.rfind("Total Installed RAM: ", 0), 0u);
  EXPECT_TRUE(testkit::EndsWith(report, " KB\r\n"));
  const syscalls::MemoryStatus real = syscalls::ParseMemInfo(testkit::ReadAll("/proc/meminfo"));
  {
    // The C locale defines no thousands separator of its own, so the comma is a fallback. The
    // inner block ends this guard before the Spanish locale is set.
    testkit::ScopedEnv locale("LC_ALL", "C.UTF-8");
    EXPECT_EQ(syscalls::UserGroupSeparator(), ",");
  }
  testkit::ScopedEnv locale("LC_ALL", "es_ES.UTF-8");
  EXPECT_EQ(syscalls::UserGroupSeparator(), ".");
  EXPECT_NE(
      hardware.GetMemoryStatusString().find(
          "Total Installed RAM: " + syscalls::GroupedNumber(real.totalPhysical / 1024, ".") + " KB\r\n"),
      std::string::npos);
}

TEST_F(HardwareTest, ThePointerMovesButTheMouseButtonsStayAsTheUserSetThem) {
  ASSERT_TRUE(hardware.SetCursorPosition(40, 30));
  int32_t x = 0, y = 0;
  EXPECT_TRUE(hardware.GetCursorPosition(&x, &y));
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 30);
  EXPECT_FALSE(hardware.SetMouseLayout(MouseLeftHanded));
  EXPECT_FALSE(hardware.SetMouseLayout());
}

}  // namespace
