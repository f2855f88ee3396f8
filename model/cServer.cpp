/*
 * Keeps a `Server` element together with two objects made over parts of it, the user and the
 * organisations. `Create` and `SetServerXML` bind the element and renew both objects; the plain
 * accessors read and write the element by path. A record has to be bound before its values are
 * used.
 */
#include "cServer.h"

#include "cPatternEngine.h"
#include "com/location.h"

using com::WithLocation;

xml::Node cServer::Create() {
  return WithLocation(" cServer.Create() ", [&] {
    xml::Node made = cPatternEngine().GetPattern("Server");
    auto user = std::make_shared<cBPUser>();
    user->Create();
    // The new child is the first argument, the one it replaces the second. The user's own element
    // goes in, not a clone, so the object kept in `user_` and the record share one `User`.
    made.replaceChild(user->GetUserXML(), model::Need(made.selectSingleNode("User")));
    user_ = user;
    bind(made);
    MakeCollections();
    return made;
  });
}

std::string cServer::GetDate() {
  return WithLocation(" cServer.GetDate() ", [&] { return getText("LastUpdate/DateValue"); });
}

std::string cServer::GetTime() {
  return WithLocation(" cServer.GetTime() ", [&] { return getText("LastUpdate/TimeValue"); });
}

int32_t cServer::GetPngId() {
  return WithLocation(" cServer.GetPngId() ", [&] { return getLong("PngId"); });
}

std::string cServer::GetServerId() {
  return WithLocation(" cServer.GetServerId() ", [&] { return getText("ServerId"); });
}

std::shared_ptr<cBPUser> cServer::GetUser() {
  return WithLocation(" cServer.GetUser() ", [&] { return user_; });
}

std::shared_ptr<cBPOrganizations> cServer::GetOrganizations() {
  return WithLocation(" cServer.GetOrganizations() ", [&] { return organizations_; });
}

model::Collection<cBPOrganization> cServer::GetOrganizationsAsCollection() {
  // Goes through the kept object, whereas `GetOrganizationsAsXML` looks the element up by name in
  // the record.
  return WithLocation(" cServer.GetOrganizationsAsCollection() ",
                      [&] { return model::Need(organizations_).GetOrganizationAsCollection(); });
}

xml::Node cServer::GetOrganizationsAsXML(bool pCloned) {
  return WithLocation(" cServer.GetOrganizationsAsXML() ",
                      [&] { return container("Organizations", pCloned); });
}

int32_t cServer::GetVersionId() {
  return WithLocation(" cServer.GetVersionId() ", [&] { return getLong("VersionId"); });
}

xml::Node cServer::GetXMLNode() {
  return WithLocation(" cServer.GetXMLNode() ", [&] { return node(); });
}

void cServer::SetDate(const std::string& pDate) {
  WithLocation(" cServer.SetDate() ", [&] { setText("LastUpdate/DateValue", pDate); });
}

void cServer::SetTime(const std::string& pTime) {
  WithLocation(" cServer.SetTime() ", [&] { setText("LastUpdate/TimeValue", pTime); });
}

void cServer::SetOrganizationsXML(const xml::Node& pOrgs) {
  WithLocation(" cServer.SetOrganizationsXML() ", [&] {
    replaceSubtree("", "Organizations", pOrgs);
    // The element put in is a new one. Without this step `organizations_` would still stand over
    // the subtree that was just replaced, and its changes would miss the record.
    MakeCollections();
  });
}

void cServer::SetPngId(int32_t pPngId) {
  WithLocation(" cServer.SetPngId() ", [&] { setLong("PngId", pPngId); });
}

void cServer::SetServerId(const std::string& pServerId) {
  WithLocation(" cServer.SetServerId() ", [&] { setText("ServerId", pServerId); });
}

void cServer::SetServerXML(const xml::Node& pXmlServer) {
  WithLocation(" cServer.SetServerXML() ", [&] {
    // Binding comes first because both rebuilds below look for their child element in the node
    // bound here.
    bind(pXmlServer);
    remakeList<cBPUser, &cBPUser::SetUserXML>(user_, "User");
    MakeCollections();
  });
}

void cServer::SetVersionId(int32_t pVersionId) {
  WithLocation(" cServer.SetVersionId() ", [&] { setLong("VersionId", pVersionId); });
}

// Leaves `user_` alone, so replacing the organisations keeps an earlier `GetUser` result current;
// a method that binds another record has to renew the user itself.
void cServer::MakeCollections() {
  WithLocation(" cServer.MakeCollections() ", [&] {
    remakeList<cBPOrganizations, &cBPOrganizations::SetOrganizationsXML>(organizations_, "Organizations");
  });
}
