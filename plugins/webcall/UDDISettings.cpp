/*
 * Keeps the settings as one XML tree in root_, loaded on first need and shared by all operations
 * of the object. Getters load and read a path; setters load, change the tree in place and then
 * write the whole of it with RootSave. The simple values go through SetValue, while the registry
 * list is walked and edited here under the Servers element.
 */
#include "UDDISettings.h"

#include <filesystem>

#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "config_folder.h"
#include "kit/XmlFncs.h"

namespace VireoWebCall {

namespace {

using namespace kit::XmlFncs;

// The root must exist for every operation but the getters of texts.
void RequireRoot(const xml::Node& pRoot) {
  if (!pRoot) com::Raise(com::kObjectNotSet);
}

// Case is ignored in the whole address, path included, but nothing else is evened out: an address
// with a trailing slash differs from the same one without it.
bool SameAddress(const std::string& pA, const std::string& pB) { return com::LCase(pA) == com::LCase(pB); }

}  // namespace

UDDISettings::UDDISettings(std::string pPathData) : pathData_(std::move(pPathData)) {}

std::string UDDISettings::UserFilePath() { return prefs::ConfigFolder() + "/" + kFileName; }

void UDDISettings::RootLoad() {
  com::WithLocation(" UDDISettings.RootLoad() ", [&] {
    if (root_) return;
    const std::string user = UserFilePath();
    const std::string path = std::filesystem::exists(user) ? user : pathData_ + "/" + kFileName;
    // After a failed load root_ stays null, so the next call looks for the file again instead of
    // returning early.
    if (document_.load(path)) root_ = document_.documentElement();
  });
}

std::string UDDISettings::ServersNodeGet() {
  return com::WithLocation(" UDDISettings.ServersNodeGet() ", [&] {
    RootLoad();
    const xml::Node servers = xmlNodeGet(root_, "Servers");
    return servers ? servers.xml() : std::string();
  });
}

// Does not load by itself, so RootLoad has to run first.
xml::Node UDDISettings::Servers() const {
  const xml::Node servers = xmlNodeGet(root_, "Servers");
  if (!servers) com::Raise(com::kObjectNotSet);
  return servers;
}

void UDDISettings::ServerAdd(std::string pstrServerAddress) {
  com::WithLocation(" UDDISettings.ServerAdd() ", [&] {
    RootLoad();
    const xml::Node servers = Servers();
    bool listed = false;
    for (const xml::Node& server : servers.selectNodes("Server"))
      listed = listed || SameAddress(xmlNodeValueGet(server, "Address"), pstrServerAddress);
    if (!listed) {
      const xml::Node server = xmlMakeAndAddElement(servers, "Server", "", Data::Text);
      xmlMakeAndAddElement(server, "Address", pstrServerAddress, Data::Text);
      // A new registry starts with "0", so adding one never moves the default.
      xmlMakeAndAddElement(server, "Default", "0", Data::Text);
    }
    // Saves even when the address was already listed, which also turns a shipped default just read
    // into the user's copy.
    RootSave();
  });
}

void UDDISettings::RootSave() {
  com::WithLocation(" UDDISettings.RootSave() ", [&] {
    RequireRoot(root_);
    xml::Document out;
    // The deep import gives the output document its own copy of the tree, so root_ stays in
    // document_ and remains usable after the save.
    out.setDocumentElement(out.importNode(root_, true));
    // With an error_code the call does not throw when the folder cannot be made; the save is tried
    // in either case.
    std::error_code ignored;
    std::filesystem::create_directories(prefs::ConfigFolder(), ignored);
    out.save(UserFilePath());
    RootLoad();
  });
}

void UDDISettings::ServerSetDefault(std::string pstrServerAddress) {
  com::WithLocation(" UDDISettings.ServerSetDefault() ", [&] {
    RootLoad();
    // Every flag is rewritten, not just the old and new default. An address that is not listed
    // therefore leaves all at "0", and ServerGetDefault then answers with the last registry.
    for (const xml::Node& server : Servers().selectNodes("Server")) {
      const xml::Node flag = xmlNodeGet(server, "Default");
      // A registry without a Default element is passed over and gets none.
      if (!flag) continue;
      xmlAddCDATA(flag, SameAddress(xmlNodeValueGet(server, "Address"), pstrServerAddress) ? "1" : "0");
    }
    RootSave();
  });
}

bool UDDISettings::TraceStateGet() {
  return com::WithLocation(" UDDISettings.TraceStateGet() ", [&] {
    RootLoad();
    return com::ToLong(xmlNodeValueGet(root_, "Trace/State")) != 0;
  });
}

void UDDISettings::SetValue(const std::string& pPath, const std::string& pValue) {
  RootLoad();
  RequireRoot(root_);
  // The path must exist before the next line looks it up to fill it.
  xmlNodeXPathSubNodesCreate(root_, pPath);
  xmlAddCDATA(xmlNodeGet(root_, pPath), pValue);
  RootSave();
}

void UDDISettings::TraceStateSet(bool pblnTrace) {
  com::WithLocation(" UDDISettings.TraceStateSet() ",
                    [&] { SetValue("Trace/State", pblnTrace ? "1" : "0"); });
}

std::string UDDISettings::TracePathGet() {
  return com::WithLocation(" UDDISettings.TracePathGet() ", [&] {
    RootLoad();
    return xmlNodeValueGet(root_, "Trace/Path");
  });
}

void UDDISettings::TracePathSet(std::string pstrTracePath) {
  com::WithLocation(" UDDISettings.TracePathSet() ", [&] { SetValue("Trace/Path", pstrTracePath); });
}

std::string UDDISettings::ServerGetDefault() {
  return com::WithLocation(" UDDISettings.ServerGetDefault() ", [&] {
    RootLoad();
    // Called only for its check: without a Servers element it raises 91, where ServersNodeGet
    // would just give "".
    Servers();
    const xml::Node servers = xmlMakeNode(ServersNodeGet());
    std::string address;
    for (const xml::Node& server : servers.selectNodes("Server")) {
      // Taken before the flag is tested, so a loop that runs out leaves the last address. Flags 0,
      // 1, 1 give the second registry; flags 0, 0 also give the second, as the last.
      address = xmlNodeValueGet(server, "Address");
      if (xmlNodeValueGet(server, "Default") == "1") break;
    }
    return address;
  });
}

void UDDISettings::SearchMaxRowsSet(std::string pintSearchMaxRow) {
  com::WithLocation(" UDDISettings.SearchMaxRowsSet() ",
                    [&] { SetValue("Search/MaxRows", pintSearchMaxRow); });
}

int16_t UDDISettings::SearchMaxRowsGet() {
  return com::WithLocation(" UDDISettings.SearchMaxRowsGet() ", [&] {
    RootLoad();
    return com::ToInteger(xmlNodeValueGet(root_, "Search/MaxRows"));
  });
}

}  // namespace VireoWebCall
