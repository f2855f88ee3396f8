/*
 * Checks reading, editing, adding and deleting tasks through the `cTasks` list and the `cTask`
 * wrappers over one process document. Wrappers from the list write straight into the stored
 * elements, while adding a task and asking for the whole list make copies; the tests edit one side
 * and look at the other to confirm it. A table covers how a new id is derived from the stored
 * ones, up to the limit of a 32-bit number. The last part follows a task from its template into
 * the list and checks the number and location of each failure.
 */
#include <gtest/gtest.h>

#include "cPatternEngine.h"
#include "cTasks.h"
#include "case_name.h"
#include "model_fixture.h"
#include "testkit.h"

namespace {

using model_test::LoadFixture;

class TasksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc = LoadFixture("tasks.xml");
    container = doc.selectSingleNode("/BusinessProcess/Tasks");
    tasks.SetTasksXML(container);
  }

  // Reads the subjects in list order; they tell apart the two tasks that share the id 10, which an
  // id list couldn't do.
  std::vector<std::string> subjects() {
    std::vector<std::string> out;
    for (auto& task : tasks.GetTasksAsCollection()) out.push_back(task->GetSubject());
    return out;
  }

  xml::Document doc;
  xml::Node container;
  cTasks tasks;
};

// `error` alone decides which branch the test takes; `newId` isn't read in the failing rows.
struct NewIdCase {
  const char* ids;  // the TaskId children, as stored
  int32_t newId;    // 0: an error is expected
  int32_t error;
};

// Lets gtest show the stored XML of a case instead of the struct's bytes.
void PrintTo(const NewIdCase& c, std::ostream* os) { *os << "<Tasks>" << c.ids << "</Tasks>"; }

class NewTaskIds : public ::testing::TestWithParam<NewIdCase> {};

// The highest id compared as a number, plus one; the stored keys are converted, not matched.
TEST_P(NewTaskIds, OneMoreThanTheHighestNumber) {
  const NewIdCase& c = GetParam();
  xml::Document d;
  ASSERT_TRUE(d.loadXML(std::string("<Tasks>") + c.ids + "</Tasks>"));
  cTasks list;
  list.SetTasksXML(d.documentElement());
  if (c.error == 0) {
    EXPECT_EQ(list.GetNewTaskId(), c.newId);
  } else {
    EXPECT_COM_ERROR(list.GetNewTaskId(), c.error, " cTasks.GetNewTaskId() ");
  }
}

// Works by joining adjacent string literals, so `id` must itself be a literal. Two uses side by
// side also merge into one string.
#define TASK(id) "<Task><TaskId>" id "</TaskId></Task>"

// For 2 and 10 the answer is 11; compared as texts, "2" would win and give 3. A list without tasks
// starts at 1, and so does one whose highest id is 0. 2147483646 still has a successor, 2147483647
// has none, and 2147483648 doesn't fit the type in the first place. One task with an unreadable or
// absent id fails the whole call, even next to a good one.
INSTANTIATE_TEST_SUITE_P(Cases, NewTaskIds,
                         ::testing::Values(NewIdCase{"", 1, 0}, NewIdCase{TASK("2") TASK("10"), 11, 0},
                                           NewIdCase{TASK("3") TASK("10") TASK("7"), 11, 0},
                                           NewIdCase{TASK("007"), 8, 0},
                                           NewIdCase{TASK("-5") TASK("0"), 1, 0},
                                           NewIdCase{TASK("2147483646"), 2147483647, 0},
                                           NewIdCase{"<Other><TaskId>50</TaskId></Other>", 1, 0},
                                           NewIdCase{TASK("4") TASK("abc"), 0, com::kTypeMismatch},
                                           NewIdCase{TASK(""), 0, com::kTypeMismatch},
                                           NewIdCase{TASK("4") "<Task/>", 0, com::kObjectNotSet},
                                           NewIdCase{TASK("2147483647"), 0, com::kOverflow},
                                           NewIdCase{TASK("2147483648"), 0, com::kOverflow}),
                         [](const auto& info) {
                           // The stored ids, one after the other.
                           std::string ids = info.param.ids;
                           for (const std::string_view tag : {"<Task><TaskId>", "</TaskId></Task>"}) {
                             // Searches from the start after each replacement and ends because the
                             // blank put in contains no tag. The ids 2 and 10 come out as " 2  10
                             // ", from which the test name is made.
                             for (size_t at = ids.find(tag); at != std::string::npos; at = ids.find(tag))
                               ids.replace(at, tag.size(), " ");
                           }
                           return testkit::TextName(ids);
                         });

TEST_F(TasksTest, GetAndDeleteSeeTheFirstTaskWithTheIdText) {
  EXPECT_EQ(tasks.GetTask(10)->GetSubject(), "plain and section");
  // The number is turned into the text "7", which isn't the stored "007".
  EXPECT_EQ(tasks.GetTask(7), nullptr);  // stored as "007"
  EXPECT_EQ(tasks.GetTask(11), nullptr);
  const std::string before = container.xml();
  // Succeeds without finding anything, and the container must read the same afterwards.
  EXPECT_TRUE(tasks.DeleteTask(7));
  EXPECT_EQ(container.xml(), before);
  EXPECT_TRUE(tasks.DeleteTask(10));
  EXPECT_EQ(subjects(), (std::vector<std::string>{"Review the due times", "zero-zero-seven", "second ten"}));
  EXPECT_EQ(tasks.GetTask(10)->GetSubject(), "second ten");
  // The second task with id 10 is still stored, so the next id doesn't drop.
  EXPECT_EQ(tasks.GetNewTaskId(), 11);
}

TEST_F(TasksTest, ReadsEveryField) {
  auto task = tasks.GetTask(3);
  EXPECT_EQ(task->GetTaskId(), 3);
  EXPECT_EQ(task->GetSubject(), "Review the due times");
  EXPECT_EQ(task->GetUser(), "o'brien");
  EXPECT_EQ(task->GetPriority(), 2);
  EXPECT_EQ(task->GetCompletedValue(), 0);
  // Dates come back as the stored text, with no conversion, so the empty completed date below is
  // "" and no error.
  EXPECT_EQ(task->GetDueDate(), "45292");
  EXPECT_EQ(task->GetCompletedDate(), "");
  EXPECT_EQ(task->GetComments(), "before the release");
  EXPECT_EQ(tasks.GetTask(10)->GetCompletedValue(), 1);
}

// Ties an element name to its setter and getter, so one loop can put all the text fields through
// the same checks.
struct TextField {
  const char* element;
  void (cTask::*set)(const std::string&);
  std::string (cTask::*get)();
};

// Each text setter writes the one value rule into its own element, whatever it held before.
TEST_F(TasksTest, TextFieldsHoldExactlyTheValueWritten) {
  const TextField fields[] = {{"Subject", &cTask::SetSubject, &cTask::GetSubject},
                              {"User", &cTask::SetUser, &cTask::GetUser},
                              {"Comments", &cTask::SetComments, &cTask::GetComments},
                              {"DueDate", &cTask::SetDueDate, &cTask::GetDueDate},
                              {"CompletedDate", &cTask::SetCompletedDate, &cTask::GetCompletedDate}};
  for (int32_t id : {3, 10}) {
    for (const TextField& f : fields) {
      SCOPED_TRACE(std::string(f.element) + " of task " + std::to_string(id));
      auto task = tasks.GetTask(id);
      xml::Node element = task->GetXMLNode().selectSingleNode(f.element);
      // Has to be read before the first write, since it decides what kind of node is expected
      // afterwards. An element that starts without a child counts as not text and should end up
      // with a CDATA section.
      const bool wasText = element.firstChild() && element.firstChild().nodeType() == xml::NodeType::Text;
      // The first value contains "]]>", which would end a CDATA section early, as well as
      // characters that XML escapes. The empty value comes second, so it has old content to
      // replace.
      for (const std::string value : {"it's <new> & ]]> done", ""}) {
        (*task.*f.set)(value);
        EXPECT_EQ((*task.*f.get)(), value);
        // A new wrapper from the list sees the value too, so it went into the stored element.
        EXPECT_EQ((*tasks.GetTask(id).*f.get)(), value);
        // One child even for the empty value: the old content is replaced, not added to, and the
        // node itself stays.
        ASSERT_EQ(element.childNodes().size(), 1u);
        EXPECT_EQ(element.firstChild().nodeType(), wasText ? xml::NodeType::Text : xml::NodeType::CData);
      }
    }
  }
}

TEST_F(TasksTest, NumberFieldsReplaceTheWholeContent) {
  auto task = tasks.GetTask(3);
  task->SetPriority(0);
  task->SetCompleted(1);
  // Changes the key in the stored element directly, so the list finds the task under -8 from then
  // on.
  task->SetTaskId(-8);
  xml::Node element = task->GetXMLNode();
  EXPECT_EQ(element.selectSingleNode("Priority").xml(), "<Priority>0</Priority>");
  EXPECT_EQ(element.selectSingleNode("Completed").xml(), "<Completed>1</Completed>");
  EXPECT_EQ(element.selectSingleNode("TaskId").xml(), "<TaskId>-8</TaskId>");
  EXPECT_EQ(tasks.GetTask(-8)->GetCompletedValue(), 1);
  EXPECT_EQ(tasks.GetTask(-8)->GetPriority(), 0);
}

TEST_F(TasksTest, TasksXmlIsADetachedCopy) {
  xml::Node copy = tasks.GetTasksXML();
  EXPECT_TRUE(copy.parentNode().isNull());
  EXPECT_EQ(copy.xml(), container.xml());
  copy.removeChild(copy.firstChild());
  EXPECT_EQ(tasks.GetTasksAsCollection().size(), 4u);
  // Each side has now lost one task by its own removal, so both counts go from 4 to 3.
  tasks.DeleteTask(3);
  EXPECT_EQ(copy.selectNodes("Task").size(), 3u);
  EXPECT_EQ(tasks.GetTasksAsCollection().size(), 3u);
  cTasks empty;
  empty.SetTasksXML(doc.selectSingleNode("/BusinessProcess/NoTasks"));
  EXPECT_TRUE(empty.GetTasksAsCollection().empty());
  EXPECT_EQ(empty.GetNewTaskId(), 1);
}

class NewTasks : public TasksTest {
 protected:
  // Needed by `Create()`, which loads the new task's element from a template.
  model_test::TemplateHome templates;
};

// The task panel's road: a new id, a task from the template with that id, then a copy added.
TEST_F(NewTasks, NewTaskRoad) {
  int32_t id = tasks.GetNewTaskId();
  EXPECT_EQ(id, 11);
  auto task = std::make_shared<cTask>();
  xml::Node made = task->Create();
  EXPECT_EQ(made.nodeName(), "Task");
  EXPECT_EQ(task->GetTaskId(), 0);
  EXPECT_EQ(task->GetPriority(), 1);  // shown as "Normal"
  EXPECT_EQ(task->GetCompletedValue(), 0);
  task->SetTaskId(id);
  task->SetSubject("Check the links");
  task->SetDueDate("45400");
  EXPECT_TRUE(tasks.AddTask(task));
  // The list stored a copy, so this reaches the caller's element and not the stored task.
  task->SetSubject("changed later");
  EXPECT_EQ(tasks.GetTask(id)->GetSubject(), "Check the links");
  EXPECT_EQ(tasks.GetTask(id)->GetDueDate(), "45400");
  EXPECT_EQ(subjects().back(), "Check the links");
  EXPECT_EQ(tasks.GetNewTaskId(), 12);
  // The second copy carries the later subject under the same id 11. The look-up still returns the
  // earlier one, and the count is the 4 loaded tasks plus 2.
  EXPECT_TRUE(tasks.AddTask(task));  // no test for a stored id
  EXPECT_EQ(tasks.GetTask(id)->GetSubject(), "Check the links");
  EXPECT_EQ(tasks.GetTasksAsCollection().size(), 6u);
}

TEST_F(NewTasks, FailedTemplateLoadKeepsTheOldBinding) {
  // An empty path makes the template load fail; the wrapper must stay on task 3.
  templates.useTemplates("");
  auto task = tasks.GetTask(3);
  EXPECT_COM_ERROR(task->Create(), prefs::kTemplatePathNotSet,
                   " cPatternEngine.GetPattern()  cTask.Create() ");
  EXPECT_EQ(task->GetSubject(), "Review the due times");
}

TEST_F(TasksTest, FailuresCarryTheirNumberAndLocations) {
  // The first faulty task has values that can't be converted; the second has an id that is too
  // large and lacks the elements the rows below ask for.
  auto letters = std::make_shared<cTask>();
  letters->SetTaskXML(doc.selectSingleNode("/BusinessProcess/Faulty/Task[1]"));
  auto huge = std::make_shared<cTask>();
  huge->SetTaskXML(doc.selectSingleNode("/BusinessProcess/Faulty/Task[2]"));
  cTasks unbound;
  cTasks missing;
  // The path selects nothing, so the list is bound to a null node. That is accepted here, and the
  // error comes with the first call that needs the container.
  missing.SetTasksXML(doc.selectSingleNode("/BusinessProcess/Nothing"));
  model_test::ExpectErrors({
      {"id letters", [&] { letters->GetTaskId(); }, com::kTypeMismatch, " cTask.GetTaskId() "},
      {"empty priority", [&] { letters->GetPriority(); }, com::kTypeMismatch, " cTask.GetPriority() "},
      {"completed word", [&] { letters->GetCompletedValue(); }, com::kTypeMismatch,
       " cTask.GetCompletedValue() "},
      {"id too large", [&] { huge->GetTaskId(); }, com::kOverflow, " cTask.GetTaskId() "},
      {"no Subject", [&] { huge->GetSubject(); }, com::kObjectNotSet, " cTask.GetSubject() "},
      {"set no Comments", [&] { huge->SetComments("x"); }, com::kObjectNotSet, " cTask.SetComments() "},
      {"set no Completed", [&] { huge->SetCompleted(1); }, com::kObjectNotSet, " cTask.SetCompleted() "},
      {"unbound task", [&] { cTask().GetDueDate(); }, com::kObjectNotSet, " cTask.GetDueDate() "},
      {"unbound list", [&] { unbound.GetTask(3); }, com::kObjectNotSet, " cTasks.GetTask() "},
      {"unbound copy", [&] { unbound.GetTasksXML(); }, com::kObjectNotSet, " cTasks.GetTasksXML() "},
      {"missing container", [&] { missing.GetNewTaskId(); }, com::kObjectNotSet, " cTasks.GetNewTaskId() "},
      {"missing delete", [&] { missing.DeleteTask(3); }, com::kObjectNotSet, " cTasks.DeleteTask() "},
      {"add none", [&] { tasks.AddTask(nullptr); }, com::kObjectNotSet, " cTasks.AddTask() "},
      {"add unbound", [&] { tasks.AddTask(std::make_shared<cTask>()); }, com::kObjectNotSet,
       " cTasks.AddTask() "},
  });
  // Neither failed add left anything behind in the list.
  EXPECT_EQ(tasks.GetTasksAsCollection().size(), 4u);
  EXPECT_TRUE(cTask().GetXMLNode().isNull());
}

}  // namespace
