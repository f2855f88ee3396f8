// The answer views on the repository road, given the check of the call they came from: a value
// of the wrong type is refused as soon as the answer is checked, an answer without a value and
// a missing element when they are read, each in the interface language's words naming the call,
// the server and the value, with the number the views raise without the check.
#include "answer_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "cCategories.h"
#include "cConnectors.h"
#include "cConnectorsTypes.h"
#include "cCustomize.h"
#include "cOrganizations.h"
#include "cProcess.h"
#include "cProcesses.h"
#include "cUser.h"
#include "cVersion.h"
#include "cVersions.h"
#include "com/com_error.h"
#include "repo_settings.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

// One process with one version, every value the views read as a number well formed.
constexpr const char* kListing =
    "<Processes><Process><PngId>12</PngId><Versions><Version><VersionId>7</VersionId><Active>1</Active>"
    "<UsrProperties><UsrId>jdoe</UsrId></UsrProperties>"
    "<LastUpdate><DateValue>45000</DateValue><TimeValue>05</TimeValue></LastUpdate></Version></Versions>"
    "</Process></Processes>";
constexpr const char* kFunctions =
    "<Functions><Function><Properties><Id>11</Id><Description>Send</Description></Properties></Function>"
    "</Functions>";

constexpr const char* kServer = "http://srv/repo";
constexpr const char* kCall = "BusinessProcessGetOneAllVersions";

// Makes a list view over an empty answer, on the road of a check (or off it, without one), and
// reads it.
using ReadEmpty = std::function<void(const std::shared_ptr<const repo::AnswerCheck>&)>;
template <class View, class Read>
ReadEmpty ReadOfEmpty(void (View::*pLoad)(const std::string&), Read pRead) {
  return [pLoad, pRead](const std::shared_ptr<const repo::AnswerCheck>& check) {
    View view;
    (view.*pLoad)("");
    if (check) view.CheckAnswer(check);
    pRead(view);
  };
}

class AnswerCheckViews : public repo_test::ConnectionFixture {
 protected:
  std::shared_ptr<const repo::AnswerCheck> Check() const {
    return std::make_shared<const repo::AnswerCheck>(kCall, kServer);
  }
  // What the check says of the answer of the call to the server.
  static std::string Said(const std::string& reason) {
    return std::string("The answer of the server ") + kServer + " to " + kCall + " cannot be read: " + reason;
  }
  // `text` with the first element `name` holding `value`.
  static std::string WithValue(const char* text, const char* name, const std::string& value) {
    xml::Document answer;
    EXPECT_TRUE(answer.loadXML(text));
    answer.selectSingleNode(std::string("//") + name).setText(value);
    return answer.documentElement().xml();
  }
  // The error `read` raises; a failure of the test when it raises none.
  static com::ComError Raised(const std::function<void()>& read) {
    try {
      read();
    } catch (const com::ComError& e) {
      return e;
    }
    ADD_FAILURE() << "nothing was refused";
    return com::ComError(0, "");
  }
};

// Each value read as a number, of the wrong type: the check of the answer refuses it, naming
// the field and the value, with the number of the conversion (13 for no number, 6 for one out
// of range). The same answer without the check makes views as before.
TEST_F(AnswerCheckViews, AValueOfTheWrongTypeIsRefusedWhenTheAnswerIsChecked) {
  struct Case {
    const char* field;
    const char* value;
    int32_t number;
    const char* reason;
  };
  const Case cases[] = {
      {"PngId", "abc", com::kTypeMismatch, "PngId holds \"abc\", which is not a whole number."},
      {"VersionId", "v1", com::kTypeMismatch, "VersionId holds \"v1\", which is not a whole number."},
      {"VersionId", "99999999999", com::kOverflow,
       "VersionId holds \"99999999999\", a number too large to be read."},
      {"Active", "si", com::kTypeMismatch, "Active holds \"si\", which is not a whole number."},
      {"Active", "", com::kTypeMismatch, "Active holds no value."},
      {"DateValue", "ayer", com::kTypeMismatch,
       "LastUpdate/DateValue holds \"ayer\", which is not a number."},
      {"TimeValue", "5x", com::kTypeMismatch, "LastUpdate/TimeValue holds \"5x\", which is not a number."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.value);
    cProcesses processes;
    processes.SetProcessesXML(WithValue(kListing, c.field, c.value));
    const com::ComError refused = Raised([&] { processes.CheckAnswer(Check()); });
    EXPECT_EQ(refused.number(), c.number);
    EXPECT_EQ(refused.description(), Said(c.reason));
    cProcesses unchecked;
    unchecked.SetProcessesXML(WithValue(kListing, c.field, c.value));
    EXPECT_EQ(unchecked.GetProcessesAsCollection().size(), 1u);
  }
  cConnectors functions;
  functions.SetConnectorsXML(WithValue(kFunctions, "Id", "A1"));
  const com::ComError refused = Raised([&] { functions.CheckAnswer(Check()); });
  EXPECT_EQ(refused.number(), com::kTypeMismatch);
  EXPECT_EQ(refused.description(), Said("Properties/Id holds \"A1\", which is not a whole number."));
  cProcesses fine;
  fine.SetProcessesXML(kListing);
  fine.CheckAnswer(Check());
  EXPECT_EQ(fine.GetProcessesAsCollection().at(0)->GetVersions()->GetVersion(7)->GetActiveValue(), 1);
}

// An answer without a value: every list view of it refuses to be read, in words, with the 91 it
// raises without the check.
TEST_F(AnswerCheckViews, AnEmptyAnswerIsRefusedInWordsByTheViewThatReadsIt) {
  const ReadEmpty reads[] = {
      ReadOfEmpty(&cProcesses::SetProcessesXML, [](const cProcesses& v) { v.GetProcessesAsCollection(); }),
      ReadOfEmpty(&cOrganizations::SetOrganizationsXML,
                  [](const cOrganizations& v) { v.GetOrganizationsAsCollection(); }),
      ReadOfEmpty(&cConnectors::SetConnectorsXML, [](const cConnectors& v) { v.GetConnectorsAsString(); }),
      ReadOfEmpty(&cConnectorsTypes::SetConnectorsTypesXML,
                  [](const cConnectorsTypes& v) { v.GetConnectorsTypesAsCollection(); }),
      ReadOfEmpty(&cCategories::SetCategoriesXML,
                  [](const cCategories& v) { v.GetCategoriesAsCollection(); }),
  };
  for (const auto& read : reads) {
    const com::ComError refused = Raised([&] { read(Check()); });
    EXPECT_EQ(refused.number(), com::kObjectNotSet);
    EXPECT_EQ(refused.description(), Said("it holds no value."));
    const com::ComError platform = Raised([&] { read(nullptr); });
    EXPECT_EQ(platform.number(), com::kObjectNotSet);
    EXPECT_EQ(platform.description(), com::PlatformDescription(com::kObjectNotSet));
  }
  // The check of the text itself says the same before any view is made.
  const com::ComError blank = Raised([&] { Check()->Document(" \r\n "); });
  EXPECT_EQ(blank.description(), Said("it holds no value."));
}

// An element the reader needs and the answer lacks is refused, naming it, when it is read.
TEST_F(AnswerCheckViews, AMissingElementIsRefusedNamingItWhenRead) {
  cProcesses processes;
  processes.SetProcessesXML(kListing);
  processes.CheckAnswer(Check());
  const std::shared_ptr<cVersion> version =
      processes.GetProcessesAsCollection().at(0)->GetVersions()->GetVersionsAsCollection().at(0);
  const com::ComError definition = Raised([&] { version->GetDefinition(); });
  EXPECT_EQ(definition.number(), com::kObjectNotSet);
  EXPECT_EQ(definition.description(), Said("it has no Definition."));
  EXPECT_NE(definition.source().find(" cVersion.GetDefinition() "), std::string::npos) << definition.source();
  const com::ComError mail = Raised([&] { version->GetUserProperties()->GetEMail(); });
  EXPECT_EQ(mail.description(), Said("it has no EMail."));
  EXPECT_EQ(version->GetUserProperties()->GetUsrId(), "jdoe");
}

// A value is shown as plain text, its blanks joined and cut to a readable length, the server
// without a password its address may hold; in Spanish with the Spanish words.
TEST_F(AnswerCheckViews, TheSentenceShowsTheValueReadablyAndNoPassword) {
  const std::string longValue = "v" + std::string(40, ' ') + "\n" + std::string(200, '9') + "x";
  const repo::AnswerCheck check(kCall, "http://bob:pa55@srv/repo");
  const com::ComError refused = Raised([&] { check.Whole("VersionId", longValue); });
  const std::string& description = refused.description();
  EXPECT_NE(description.find("http://bob:***@srv/repo"), std::string::npos) << description;
  EXPECT_EQ(description.find("pa55"), std::string::npos) << description;
  EXPECT_NE(description.find("\"v " + std::string(78, '9') + "\xE2\x80\xA6\""), std::string::npos)
      << description;

  // The fixture's settings name no languages folder: the shipped one, in Spanish.
  home.editSettings([](xml::Document& document) {
    document.selectSingleNode("/Settings/Paths").appendChild(document.createElement("Languages"));
  });
  const cCustomize settings;
  settings.SetLanguagesPath(testkit::DataPath("languages"));
  settings.SetCurrentLanguage("Spanish");
  const com::ComError spanish = Raised([&] { Check()->Whole("VersionId", "v1"); });
  EXPECT_EQ(spanish.description(), std::string("La respuesta del servidor ") + kServer + " a " + kCall +
                                       " no se puede leer: VersionId trae \xC2\xABv1\xC2\xBB, que no es un "
                                       "n\xC3\xBAmero entero.");
}

}  // namespace
