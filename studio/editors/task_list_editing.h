#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class cTask;

namespace VireoStudio {

// The columns of the task grid, in their order.
enum TaskColumn : int {
  kTaskCompleted = 0,
  kTaskStatus = 1,
  kTaskSubject = 2,
  kTaskPriority = 3,
  kTaskUser = 4,
  kTaskDueDate = 5,
  kTaskCompletedDate = 6,
  kTaskComments = 7,
  kTaskId = 8,
  kTaskPriorityValue = 9,
  kTaskColumnCount = 10
};

// One row of the task grid: the values of one task as the panel edits them. The two dates are
// kept as stored (a day number, or empty), so a date the panel cannot read is written back as
// it was unless the user picks another.
struct TaskRow {
  int32_t completed = 0;
  std::string subject;
  int32_t priority = 1;
  std::string user;
  std::string dueDate;
  std::string completedDate;
  std::string comments;
  int32_t taskId = 0;
};

// Reads a task's values into a row.
TaskRow ReadTaskRow(cTask& pTask);
// Writes the whole row into the task: completion, subject, priority, user, the two dates and
// the comments, in that order.
void WriteTaskRow(const TaskRow& pRow, cTask& pTask);

// The day number of a stored date text: days since 30 December 1899, the time of day dropped.
// None for a blank text or one that is not a number.
std::optional<int32_t> DaySerialOfText(std::string_view pText);
// The day number of a calendar day, and the calendar day of a day number.
int32_t DaySerialOf(std::chrono::year_month_day pDay);
std::chrono::year_month_day DayOfSerial(int32_t pSerial);
// The day number of a local date and time: the day alone.
int32_t DaySerialOf(std::chrono::local_seconds pWhen);
// The day number of the current local date.
int32_t TodaySerial();
// What the grid shows of a stored date: "yyyy-mm-dd" for a day number a date can show, the
// stored text as it is otherwise (a day number past year 9999 shows as the number).
std::string DateTextOf(std::string_view pStored);

// The priority word shown for a stored code: "Low" (0), "Normal" (1), "High" (2); any other
// code shows "Normal".
std::string PriorityText(int32_t pCode);
// A priority word as the interface shows it: the current language's text (section "frmTasks",
// "Priority" and the word), or the word itself.
std::string ShownPriority(const std::string& pWord);
// The code of a priority word; none for any other word.
std::optional<int32_t> PriorityCode(std::string_view pWord);

// The most characters a text column takes: 250 for the subject, 30 for the user, 0 (no limit)
// for the comments.
int32_t TaskTextMaxLength(int pColumn);
// The text cut to at most `pMaxLength` characters (0 keeps it whole); characters are counted
// as UTF-8 code points, so a cut never splits one.
std::string ClipTaskText(std::string_view pText, int32_t pMaxLength);

// Marks the row completed; a blank completion date becomes `pToday`. The completion date that
// was there stays.
void CompleteTaskRow(TaskRow& pRow, int32_t pToday);

}  // namespace VireoStudio
