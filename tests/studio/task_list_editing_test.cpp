#include "task_list_editing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cTask.h"
#include "xml/xml.h"

namespace {

using namespace std::chrono;
using namespace VireoStudio;

TEST(TaskDates, StoredDayNumbersReadAndShowAsCalendarDays) {
  struct Case {
    const char* stored;
    std::optional<int32_t> serial;
    const char* shown;
  };
  const Case cases[] = {
      {"45292", 45292, "2024-01-01"},
      {"0", 0, "1899-12-30"},
      {"1", 1, "1899-12-31"},
      {"60", 60, "1900-02-28"},
      {"61", 61, "1900-03-01"},
      {" 45292 ", 45292, "2024-01-01"},
      // A day number with a time of day: the day alone.
      {"45292.6875", 45292, "2024-01-01"},
      {"", std::nullopt, ""},
      {"   ", std::nullopt, ""},
      // What is no day number shows as it is stored.
      {"tomorrow", std::nullopt, "tomorrow"},
      {"45292x", std::nullopt, "45292x"},
      {"1e99", std::nullopt, "1e99"},
      // A day number no date can show shows as the number.
      {"2958465", 2958465, "9999-12-31"},
      {"-693593", -693593, "0001-01-01"},
      {"2958466", 2958466, "2958466"},
      {"-693594", -693594, "-693594"},
      {" 2147483000 ", 2147483000, "2147483000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DaySerialOfText(c.stored), c.serial) << c.stored;
    EXPECT_EQ(DateTextOf(c.stored), c.shown) << c.stored;
  }
  for (int32_t serial : {0, 1, 60, 61, 36526, 45292, 2958465})
    EXPECT_EQ(DaySerialOf(DayOfSerial(serial)), serial) << serial;
  EXPECT_EQ(DaySerialOf(year{2024} / January / 1), 45292);
}

TEST(TaskDates, ACompletionKeepsTheDayAloneAndAnExistingCompletionDate) {
  const int32_t afternoon = DaySerialOf(local_days{year{2024} / January / 1} + hours{16} + minutes{30});
  EXPECT_EQ(afternoon, 45292);
  EXPECT_EQ(DaySerialOf(local_days{year{2024} / January / 1} + hours{23} + minutes{59}), 45292);

  TaskRow open;
  CompleteTaskRow(open, afternoon);
  EXPECT_EQ(open.completed, 1);
  EXPECT_EQ(open.completedDate, "45292");

  TaskRow dated;
  dated.completedDate = "45000";
  CompleteTaskRow(dated, afternoon);
  EXPECT_EQ(dated.completedDate, "45000");
}

TEST(TaskPriorities, CodesShowAsWordsAndUnknownCodesAsNormal) {
  const std::pair<int32_t, const char*> shown[] = {
      {0, "Low"}, {1, "Normal"}, {2, "High"}, {7, "Normal"}, {-1, "Normal"}};
  for (const auto& [code, word] : shown) EXPECT_EQ(PriorityText(code), word) << code;
  EXPECT_EQ(PriorityCode("Low"), 0);
  EXPECT_EQ(PriorityCode("Normal"), 1);
  EXPECT_EQ(PriorityCode("High"), 2);
  EXPECT_EQ(PriorityCode("high"), std::nullopt);
  EXPECT_EQ(PriorityCode(""), std::nullopt);
}

TEST(TaskTexts, SubjectAndUserStopAtTheirLimitsAndCommentsHaveNone) {
  EXPECT_EQ(TaskTextMaxLength(kTaskSubject), 250);
  EXPECT_EQ(TaskTextMaxLength(kTaskUser), 30);
  EXPECT_EQ(TaskTextMaxLength(kTaskComments), 0);
  EXPECT_EQ(ClipTaskText(std::string(300, 'a'), 250), std::string(250, 'a'));
  EXPECT_EQ(ClipTaskText(std::string(30, 'a'), 30), std::string(30, 'a'));
  EXPECT_EQ(ClipTaskText(std::string(5000, 'a'), 0).size(), 5000u);
  // Characters, not bytes: a cut never splits one.
  std::string accents;
  for (int i = 0; i < 40; ++i) accents += "\xC3\xA9";
  EXPECT_EQ(ClipTaskText(accents, 30), accents.substr(0, 60));
}

// A task as the document stores it, with a priority code the panel does not know.
class TaskRowFixture : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(document.loadXML(
        "<Tasks><Task><TaskId>3</TaskId><Subject>Call back</Subject><User>ana</User><Priority>7</Priority>"
        "<Completed>5</Completed><DueDate>45292</DueDate><CompletedDate>45292.75</CompletedDate>"
        "<Comments>line one\nline two</Comments></Task></Tasks>"));
    task.SetTaskXML(document.documentElement().selectSingleNode("Task"));
  }

  xml::Document document;
  cTask task;
};

TEST_F(TaskRowFixture, ARowWrittenBackKeepsEveryValueAndStoresDatesAsDays) {
  TaskRow row = ReadTaskRow(task);
  EXPECT_EQ(row.taskId, 3);
  EXPECT_EQ(row.priority, 7);
  EXPECT_EQ(PriorityText(row.priority), "Normal");
  EXPECT_EQ(row.completed, 5);
  WriteTaskRow(row, task);
  EXPECT_EQ(task.GetPriority(), 7);
  EXPECT_EQ(task.GetCompletedValue(), 1);
  EXPECT_EQ(task.GetSubject(), "Call back");
  EXPECT_EQ(task.GetUser(), "ana");
  EXPECT_EQ(task.GetDueDate(), "45292");
  EXPECT_EQ(task.GetCompletedDate(), "45292");
  EXPECT_EQ(task.GetComments(), "line one\nline two");

  row.dueDate = "  ";
  row.completed = 0;
  WriteTaskRow(row, task);
  EXPECT_EQ(task.GetDueDate(), "");
  EXPECT_EQ(task.GetCompletedValue(), 0);
}

}  // namespace
