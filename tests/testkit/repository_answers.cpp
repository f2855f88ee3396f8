/*
 * Builds each answer as an XML document in memory and returns the markup of its root element. The
 * public functions start a document with a named root, hand it to the Add helpers, which append to
 * the node they are given, and serialize it through RootXml. The helpers keep no state between
 * calls, and the order of their calls is the order of the elements in the answer. FncReturnValue
 * and FncReturnError build the envelope, while the other public functions build texts that can be
 * put inside it or sent bare.
 */
#include "repository_answers.h"

#include <algorithm>

#include "xml/xml.h"

namespace repotest {
namespace {

// The element is created by the parent's own document, so the helpers need no document argument.
// The new child is returned, which lets calls be nested to build a path such as
// Description/Languages.
xml::Node AddChild(const xml::Node& parent, const std::string& name) {
  return parent.appendChild(parent.ownerDocument().createElement(name));
}

// The value is set as the text of the element and not parsed, so the "&" in "O'Brien & Co" stays
// data. An empty text still leaves the element in the answer.
xml::Node AddText(const xml::Node& parent, const std::string& name, const std::string& text) {
  xml::Node child = AddChild(parent, name);
  child.setText(text);
  return child;
}

// Must come first on a fresh document, because the helpers reach the document through the node
// returned here.
xml::Node NewRoot(xml::Document& dom, const std::string& name) {
  return dom.setDocumentElement(dom.createElement(name));
}

// The markup of the root element, without a declaration.
std::string RootXml(const xml::Document& dom) { return dom.documentElement().xml(); }

// Shared by the login answer and the publisher details of a version, so a field added here shows
// up in both. The password is not written.
void AddUserFields(const xml::Node& user, const StoredUser& stored) {
  AddText(user, "UsrId", stored.usrId);
  AddText(user, "FirstName", stored.firstName);
  AddText(user, "LastName", stored.lastName);
  AddText(user, "Gender", stored.gender);
  // The flag decides, not the text: an empty address with the flag set still gives an EMail
  // element.
  if (stored.answersEMail) AddText(user, "EMail", stored.eMail);
}

// Used both for the organisations of a version and for the organisation list, so the two layouts
// stay the same. Profiles is written even when there are none. "Acme" from the sample store gives
// two Profile elements, with PrfId "Buyer" and "Admin".
void AddOrganization(const xml::Node& parent, const StoredOrganization& stored) {
  xml::Node organization = AddChild(parent, "Organization");
  AddText(organization, "OrgId", stored.orgId);
  AddText(organization, "OrgDescription", stored.orgDescription);
  AddText(organization, "UOId", stored.uoId);
  xml::Node profiles = AddChild(organization, "Profiles");
  for (const std::string& profile : stored.profiles) AddText(AddChild(profiles, "Profile"), "PrfId", profile);
}

// The name Description occurs at two levels: the outer one wraps the Languages list, the inner one
// holds the text of a single language.
void AddDescriptions(const xml::Node& version, const std::vector<StoredDescription>& descriptions) {
  xml::Node languages = AddChild(AddChild(version, "Description"), "Languages");
  for (const StoredDescription& description : descriptions) {
    xml::Node language = AddChild(languages, "Language");
    AddText(language, "LanguageId", description.languageId);
    AddText(language, "Default", description.isDefault ? "1" : "0");
    AddText(language, "Description", description.text);
  }
}

// The stored document under Definition; a definition that does not parse leaves it empty.
void AddDefinition(const xml::Node& version, const std::string& definition) {
  // Created before parsing, so the Definition element is present whether or not the text can be
  // read.
  xml::Node holder = AddChild(version, "Definition");
  xml::Document parsed;
  // The parsed root belongs to another document, so a deep copy is imported into the answer's
  // document before it is appended.
  if (parsed.loadXML(definition))
    holder.appendChild(holder.ownerDocument().importNode(parsed.documentElement(), true));
}

void AddVersion(const xml::Node& versions, const StoredVersion& stored,
                const std::vector<StoredUser>& users) {
  xml::Node version = AddChild(versions, "Version");
  AddText(version, "VersionId", std::to_string(stored.versionId));
  AddText(version, "Active", std::to_string(stored.active));
  AddDescriptions(version, stored.descriptions);
  AddDefinition(version, stored.definition);
  // Starts as a user with only the id filled in. If the publisher is not among the users, the
  // answer still carries UsrProperties with that UsrId and empty names, gender and EMail.
  StoredUser publisher;
  publisher.usrId = stored.usrId;
  // The loop does not stop at a match, so with duplicate ids the last user in the list supplies
  // the details.
  for (const StoredUser& user : users)
    if (user.usrId == stored.usrId) publisher = user;
  AddUserFields(AddChild(version, "UsrProperties"), publisher);
  xml::Node organizations = AddChild(version, "Organizations");
  for (const StoredOrganization& organization : stored.organizations)
    AddOrganization(organizations, organization);
  xml::Node lastUpdate = AddChild(version, "LastUpdate");
  AddText(lastUpdate, "DateValue", stored.dateValue);
  AddText(lastUpdate, "TimeValue", stored.timeValue);
}

}  // namespace

std::string FncReturnValue(const std::string& value) {
  xml::Document dom;
  xml::Node answer = NewRoot(dom, "FncReturn");
  // The writer splits a "]]>" inside the value over two sections, so any text survives.
  AddChild(answer, "ReturnValue").appendChild(dom.createCDATASection(value));
  // Present but empty: an answer without an Error entry still has its Errors element.
  AddChild(answer, "Errors");
  return RootXml(dom);
}

// ReturnValue stays empty and comes before Errors, the same order as in a successful answer. The
// number is written as signed decimal, so a negative code keeps its minus sign.
std::string FncReturnError(int32_t number, const std::string& description, const std::string& source) {
  xml::Document dom;
  xml::Node answer = NewRoot(dom, "FncReturn");
  AddChild(answer, "ReturnValue");
  xml::Node error = AddChild(AddChild(answer, "Errors"), "Error");
  AddText(error, "Number", std::to_string(number));
  AddText(error, "Description", description);
  AddText(error, "Source", source);
  AddText(error, "HelpFile", "");
  AddText(error, "HelpContext", "0");
  AddText(error, "LastDllError", "0");
  return RootXml(dom);
}

std::string UserXml(const StoredUser& user) {
  xml::Document dom;
  AddUserFields(NewRoot(dom, "User"), user);
  return RootXml(dom);
}

std::string ProcessesXml(const std::vector<StoredVersion>& versions, const std::vector<StoredUser>& users) {
  xml::Document dom;
  xml::Node root = NewRoot(dom, "Processes");
  // Pairs each process id with its Versions node, not with the Process node, so a later version
  // can be appended directly. Ids 5, 7, 5 give two Process elements, and the third version joins
  // the first of them.
  std::vector<std::pair<int32_t, xml::Node>> processes;
  for (const StoredVersion& version : versions) {
    auto found = std::find_if(processes.begin(), processes.end(),
                              [&](const auto& process) { return process.first == version.pngId; });
    if (found == processes.end()) {
      xml::Node process = AddChild(root, "Process");
      AddText(process, "PngId", std::to_string(version.pngId));
      processes.emplace_back(version.pngId, AddChild(process, "Versions"));
      // Appending to the vector can move its elements and invalidate iterators, so the position is
      // taken afresh before it is used below.
      found = processes.end() - 1;
    }
    AddVersion(found->second, version, users);
  }
  return RootXml(dom);
}

std::string OrganizationsXml(const std::vector<StoredOrganization>& organizations) {
  xml::Document dom;
  xml::Node root = NewRoot(dom, "Organizations");
  for (const StoredOrganization& organization : organizations) AddOrganization(root, organization);
  return RootXml(dom);
}

std::string FunctionsXml(const std::vector<StoredFunction>& functions) {
  xml::Document dom;
  xml::Node root = NewRoot(dom, "Functions");
  for (const StoredFunction& function : functions) {
    xml::Node properties = AddChild(AddChild(root, "Function"), "Properties");
    AddText(properties, "Id", std::to_string(function.id));
    AddText(properties, "Description", function.description);
    AddText(properties, "TypeId", function.typeId);
    AddText(properties, "Remarks", function.remarks);
    AddText(properties, "Version", function.version);
    AddText(properties, "Category", function.category);
    // The one optional field: a function without a process type gets no element at all, unlike the
    // other fields, which are written even when empty.
    if (!function.tipoVertical.empty()) AddText(properties, "TipoVertical", function.tipoVertical);
  }
  return RootXml(dom);
}

std::string ConnectorTypesXml(const std::vector<StoredConnectorType>& types) {
  xml::Document dom;
  xml::Node root = NewRoot(dom, "ConnectorsTypes");
  for (const StoredConnectorType& type : types) {
    xml::Node entry = AddChild(root, "ConnectorType");
    AddText(entry, "TypeId", type.typeId);
    AddText(entry, "Description", type.description);
  }
  return RootXml(dom);
}

std::string CategoriesXml(const std::vector<std::string>& categories) {
  xml::Document dom;
  xml::Node root = NewRoot(dom, "Categories");
  for (const std::string& category : categories) AddText(root, "Category", category);
  return RootXml(dom);
}

std::string ProfilesXml(const std::vector<StoredProfile>& profiles) {
  xml::Document dom;
  xml::Node root = NewRoot(dom, "Profiles");
  for (const StoredProfile& profile : profiles) {
    // The fields sit one level down, under Properties, as in the function list. The id element
    // here is ProfId, while the profiles of an organisation use PrfId.
    xml::Node properties = AddChild(AddChild(root, "ProfDefinition"), "Properties");
    AddText(properties, "ProfId", profile.profId);
    AddText(properties, "ProfDescription", profile.description);
  }
  return RootXml(dom);
}

}  // namespace repotest
