// The driver on the mail-notification plug-in: a new notification filled by steps, with a file
// attached through a scripted file choice, and a cancelled one.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fs/files.h"
#include "plugin_host_fixture.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using hosttest::Outcome;
using hosttest::Parsed;
using hosttest::Quoted;

// Fills a mail notification through scripted steps and checks the fields and the attachment in the
// answer. RunSteps feeds the same new-notification document to every run, so the outcomes differ
// only by the steps and the options for pressing a button, choosing a file or answering a box.
// Fixture writes a file and EveryByteValue gives the bytes expected back, so the two must produce
// the same sequence.
constexpr const char* kNotification = "DataExchange/FreeDefinition/Notification/";

constexpr const char* kNewNotification =
    "<DataExchange><Definition><Operation>0</Operation><Result>5</Result><Description/>"
    "<Language>English</Language><LogErrorPath/><Attributes><AtrId>Amount</AtrId></Attributes>"
    "<Profiles><PrfId>Clerks</PrfId></Profiles><ExtraProperties><ExecutionEngine/></ExtraProperties>"
    "</Definition></DataExchange>";

class MailerHostTest : public hosttest::PluginHostTest {
 protected:
  void SetUp() override { UseShippedPlugin("VireoMailer", mailerData); }
  Outcome RunSteps(const std::string& steps, const std::string& options) {
    fs::WriteFileAtomic(data.file("steps.txt"), steps);
    return Run("--trace " + options + " --steps " + Quoted(data.file("steps.txt")) + " VireoMailer",
               kNewNotification);
  }
  // A file in the test's folder holding every byte value once.
  std::string Fixture() {
    std::string bytes;
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and the loop would not
    // end.
    for (int value = 0; value < 256; ++value) bytes.push_back(static_cast<char>(value));
    // The space in the name shows that the path passes whole through the quoted command line and
    // into the attachment's description.
    const std::string path = data.file("report 2026.bin");
    fs::WriteFileAtomic(path, bytes);
    return path;
  }
  static std::vector<uint8_t> EveryByteValue() {
    std::vector<uint8_t> bytes;
    for (int value = 0; value < 256; ++value) bytes.push_back(static_cast<uint8_t>(value));
    return bytes;
  }

  testkit::ScopedEnv env{"FLOWQUILL_HOME", data.file("home")};
  testkit::TempDir mailerData;
};

// The subject is typed with a space at both ends; the answer must hold it without them.
constexpr const char* kFill =
    "set txtTo a@x.org\nset txtFrom me@x.org\nset txtSubject  Monthly report \nselect ssTabMail Attachments\n"
    "click cmdOpenFile\n";

TEST_F(MailerHostTest, StepsAndAChosenFileMakeANotificationThatOkAnswersWithOne) {
  const std::string fixture = Fixture();
  const Outcome outcome = RunSteps(kFill, "--press ok --file " + Quoted(fixture));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_NE(outcome.err.find("OpenFile() = " + fixture + "\n"), std::string::npos) << outcome.err;
  const xml::Document answer = Parsed(outcome.out);
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "1");
  // The document came in with an empty description, and no step sets one: it is taken from the
  // subject.
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Description").text(), "Monthly report");
  const struct {
    const char* field;
    const char* value;
  } fields[] = {{"To", "a@x.org"}, {"From", "me@x.org"}, {"Subject", "Monthly report"}, {"Type", "SMTP"}};
  for (const auto& f : fields)
    EXPECT_EQ(answer.selectSingleNode(std::string(kNotification) + f.field).text(), f.value) << f.field;
  const xml::Node attachment = answer.selectSingleNode(std::string(kNotification) + "Attachments/Attachment");
  // The check is fatal so that the lines below do not search inside a node that was not found.
  ASSERT_TRUE(attachment) << outcome.out;
  EXPECT_EQ(attachment.selectSingleNode("Description").text(), "report 2026.bin");
  EXPECT_EQ(attachment.selectSingleNode("Id").text(), "1");
  // The typed value is compared as bytes, which covers zero and the values above 127 that a text
  // comparison could mangle.
  EXPECT_EQ(attachment.selectSingleNode("Data").nodeTypedValue(), EveryByteValue());
}

TEST_F(MailerHostTest, CancelAnswersZeroAndAnUnansweredFileChoiceAttachesNothing) {
  // Without --file the file choice counts as cancelled; --answer ok serves a message box, not the
  // file choice.
  const Outcome outcome = RunSteps(kFill, "--press cancel --answer ok");
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_NE(outcome.err.find("OpenFile() = (cancelled)\n"), std::string::npos) << outcome.err;
  const xml::Document answer = Parsed(outcome.out);
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "0");
  EXPECT_FALSE(answer.selectSingleNode(std::string(kNotification) + "Attachments/Attachment")) << outcome.out;
}

TEST_F(MailerHostTest, ATabThatIsNotThereCancelsTheWindowAndFails) {
  const Outcome outcome = RunSteps("select ssTabMail Signatures\n", "--press ok");
  // The failing step comes before the press, so --press ok has no effect and the window is closed
  // with ButtonClick(0).
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.err.find("select: the tab control \"ssTabMail\" shows no \"Signatures\""),
            std::string::npos)
      << outcome.err;
  EXPECT_NE(outcome.err.find("ButtonClick(0)"), std::string::npos) << outcome.err;
}

}  // namespace
