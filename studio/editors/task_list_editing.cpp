#include "task_list_editing.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include "General.h"
#include "cTask.h"
#include "com/convert.h"

namespace VireoStudio {

namespace {

using namespace std::chrono;

constexpr sys_days kDayZero = sys_days{year{1899} / December / 30};

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

struct PriorityWord {
  int32_t code;
  const char* word;
};
constexpr PriorityWord kPriorities[] = {{0, "Low"}, {1, "Normal"}, {2, "High"}};

}  // namespace

TaskRow ReadTaskRow(cTask& pTask) {
  TaskRow row;
  row.completed = pTask.GetCompletedValue();
  row.subject = pTask.GetSubject();
  row.priority = pTask.GetPriority();
  row.user = pTask.GetUser();
  row.dueDate = pTask.GetDueDate();
  row.completedDate = pTask.GetCompletedDate();
  row.comments = pTask.GetComments();
  row.taskId = pTask.GetTaskId();
  return row;
}

namespace {

// A date as the task stores it: the day number alone, or the text as it was when it is none.
std::string StoredDate(std::string_view pText) {
  if (const std::optional<int32_t> serial = DaySerialOfText(pText)) return std::to_string(*serial);
  return std::string(Trimmed(pText));
}

}  // namespace

void WriteTaskRow(const TaskRow& pRow, cTask& pTask) {
  pTask.SetCompleted(pRow.completed != 0 ? 1 : 0);
  pTask.SetSubject(pRow.subject);
  pTask.SetPriority(pRow.priority);
  pTask.SetUser(pRow.user);
  pTask.SetDueDate(StoredDate(pRow.dueDate));
  pTask.SetCompletedDate(StoredDate(pRow.completedDate));
  pTask.SetComments(pRow.comments);
}

std::optional<int32_t> DaySerialOfText(std::string_view pText) {
  const std::string_view text = Trimmed(pText);
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  const double day = std::floor(value);
  if (day < std::numeric_limits<int32_t>::min() || day > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(day);
}

int32_t DaySerialOf(year_month_day pDay) { return static_cast<int32_t>((sys_days{pDay} - kDayZero).count()); }

year_month_day DayOfSerial(int32_t pSerial) { return year_month_day{kDayZero + days{pSerial}}; }

int32_t DaySerialOf(local_seconds pWhen) {
  return DaySerialOf(year_month_day{sys_days{floor<days>(pWhen).time_since_epoch()}});
}

int32_t TodaySerial() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DaySerialOf(year{local.tm_year + 1900} / month(static_cast<unsigned>(local.tm_mon + 1)) /
                     day(static_cast<unsigned>(local.tm_mday)));
}

std::string DateTextOf(std::string_view pStored) {
  const std::optional<int32_t> serial = DaySerialOfText(pStored);
  if (!serial || !com::IsDateSerial(*serial)) return std::string(Trimmed(pStored));
  const year_month_day day = DayOfSerial(*serial);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

std::string PriorityText(int32_t pCode) {
  for (const PriorityWord& priority : kPriorities)
    if (priority.code == pCode) return priority.word;
  return "Normal";
}

std::string ShownPriority(const std::string& pWord) {
  return General::LanguageText("frmTasks", "Priority" + pWord, pWord);
}

std::optional<int32_t> PriorityCode(std::string_view pWord) {
  for (const PriorityWord& priority : kPriorities)
    if (pWord == priority.word) return priority.code;
  return std::nullopt;
}

int32_t TaskTextMaxLength(int pColumn) {
  if (pColumn == kTaskSubject) return 250;
  if (pColumn == kTaskUser) return 30;
  return 0;
}

std::string ClipTaskText(std::string_view pText, int32_t pMaxLength) {
  if (pMaxLength <= 0) return std::string(pText);
  int32_t characters = 0;
  for (size_t at = 0; at < pText.size(); ++at) {
    const bool startsCharacter = (static_cast<unsigned char>(pText[at]) & 0xC0) != 0x80;
    if (startsCharacter && ++characters > pMaxLength) return std::string(pText.substr(0, at));
  }
  return std::string(pText);
}

void CompleteTaskRow(TaskRow& pRow, int32_t pToday) {
  pRow.completed = 1;
  if (Trimmed(pRow.completedDate).empty()) pRow.completedDate = std::to_string(pToday);
}

}  // namespace VireoStudio
