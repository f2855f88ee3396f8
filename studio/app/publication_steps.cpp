#include "publication_steps.h"

#include <ctime>
#include <vector>

#include "General.h"
#include "cBusinessProcess.h"
#include "cDocument.h"
#include "cProcesses.h"
#include "cServer.h"
#include "cServers.h"
#include "cSinchronize.h"
#include "cUser.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "open_documents.h"
#include "ui/ui_services.h"

namespace {

constexpr const char* kNoRowToUpdate = "Must select Business Process To Update first.";

// The current local date and time in the form the date-time split reads, day first.
std::string NowText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%d/%m/%Y %H:%M:%S", &local);
  return text;
}

// The values of the log-on's user that a publication record takes, by the names the server
// gives them, in the order the record is written.
struct LogOnValue {
  const char* name;
  std::string (cUser::*read)() const;
};
constexpr LogOnValue kLogOnValues[] = {{"UsrId", &cUser::GetUsrId},
                                       {"EMail", &cUser::GetEMail},
                                       {"FirstName", &cUser::GetFirstName},
                                       {"Gender", &cUser::GetGender},
                                       {"LastName", &cUser::GetLastName}};

// The names of the values the user's data lacks, joined by ", "; all of them without a user.
std::string MissingLogOnValues(const cUser* pUser) {
  std::string missing;
  for (const LogOnValue& value : kLogOnValues) {
    bool present = pUser != nullptr;
    if (present) {
      try {
        (pUser->*value.read)();
      } catch (const com::ComError&) {
        present = false;
      }
    }
    if (!present) missing += (missing.empty() ? "" : ", ") + std::string(value.name);
  }
  return missing;
}

// Puts `pReplacement` where `pNode` stands in its document.
void PutInPlace(const xml::Node& pNode, const xml::Node& pReplacement) {
  const xml::Node parent = pNode.parentNode();
  if (!parent) com::Raise(com::kObjectNotSet);
  parent.replaceChild(pReplacement, pNode);
}

// The mark of a record whose version may not be on the server: its publication was given up
// while the document was being sent.
constexpr const char* kUnconfirmed = "Unconfirmed";

bool IsUnconfirmed(cServer& pRecord) { return pRecord.GetXMLNode().hasAttribute(kUnconfirmed); }

void AddRecord(cServers& pServers, const xml::Node& pRecord) {
  auto record = std::make_shared<cServer>();
  record->SetServerXML(pRecord);
  pServers.AddServer(record);
}

// Once the server's late answer says it stored the version, the document's record for `pUrl`
// becomes the record as it was sent, as long as the document is open and the record is still
// the one the given-up publication left (`pLeft`). A record that cannot be completed stays as
// it is: an unconfirmed one makes the next publication look for its process on the server.
void CompleteRecord(cDocument* pDocument, const std::string& pUrl, const std::string& pLeft,
                    const xml::Node& pWritten) noexcept {
  if (!VireoStudio::IsOpenDocument(pDocument)) return;
  try {
    const std::shared_ptr<cBusinessProcess> process = pDocument->GetBusinessProcess();
    const std::shared_ptr<cServers> servers = process ? process->GetServers() : nullptr;
    const std::shared_ptr<cServer> record = servers ? servers->GetServer(pUrl) : nullptr;
    if (!record || record->GetXMLNode().xml() != pLeft) return;
    PutInPlace(record->GetXMLNode(), pWritten.cloneNode(true));
    pDocument->SetDocumentChanged(true);
  } catch (...) {
    // The record stays as the given-up publication left it.
  }
}

}  // namespace

void PublicationHost::Tell(const std::string& pText, ui::Icon pIcon) {
  if (ui::UiServices* services = VireoStudio::General::CurrentServices().ui)
    services->Inform(Caption(), pText, pIcon);
}

PublicationSteps::PublicationSteps(cSinchronize& pSinchronize, cDocument& pDocument, PublicationHost& pHost)
    : sinchronize_(pSinchronize), document_(pDocument), host_(pHost) {}

cBusinessProcess& PublicationSteps::Process() const {
  const std::shared_ptr<cBusinessProcess> process = document_.GetBusinessProcess();
  if (!process) throw com::ComError(com::kObjectNotSet, "The document holds no business process");
  return *process;
}

cServers& PublicationSteps::Servers() const {
  const std::shared_ptr<cServers> servers = Process().GetServers();
  if (!servers) throw com::ComError(com::kObjectNotSet, "The business process holds no servers");
  return *servers;
}

void PublicationSteps::Begin(const char* pLocation, const char* pRefusal, bool pNewVersion,
                             const std::function<void()>& pBody) {
  location_ = pLocation;
  refusal_ = pRefusal;
  newVersion_ = pNewVersion;
  running_ = true;
  stage_ = Stage::Idle;
  Step([&] {
    host_.SetBusy(true);
    if (LogOnIncomplete()) return Finish();
    pBody();
  });
}

void PublicationSteps::Step(const std::function<void()>& pBody) {
  try {
    pBody();
  } catch (...) {
    running_ = false;
    stage_ = Stage::Idle;
    host_.SetBusy(false);
    com::WithLocation(location_, [] { throw; });
  }
}

void PublicationSteps::Ask(Stage pStage, std::function<void(cSinchronize&)> pWork,
                           std::function<void()> pThen) {
  stage_ = pStage;
  host_.Ask(std::move(pWork), [this, then = std::move(pThen)] {
    stage_ = Stage::Idle;
    Step(then);
  });
}

void PublicationSteps::Finish() {
  running_ = false;
  stage_ = Stage::Idle;
  host_.SetBusy(false);
}

PublicationSteps::GivenUp PublicationSteps::Abandoned() {
  if (!running_) return {};
  const bool sending = stage_ == Stage::Sending;
  running_ = false;
  stage_ = Stage::Idle;
  if (!sending) return {texts.abandonedUnsent, {}};
  std::string notice = texts.abandonedSending;
  VireoStudio::General::ReplaceEvery(notice, "%1", com::ToText(sent_.pngId));
  VireoStudio::General::ReplaceEvery(notice, "%2", com::ToText(sent_.version));
  return {notice, KeepSent()};
}

std::function<void(bool)> PublicationSteps::KeepSent() {
  const std::string url = sinchronize_.Url();
  // A first publication's record, unconfirmed since the document was sent, goes to the file.
  if (sent_.first) host_.SaveDocument();
  return [document = &document_, url, left = KnownRecord()->GetXMLNode().xml(),
          written = sent_.written](bool pStored) {
    if (pStored) CompleteRecord(document, url, left, written);
  };
}

bool PublicationSteps::LogOnIncomplete() {
  const std::shared_ptr<cUser> user = sinchronize_.GetUserExtendedData();
  const std::string missing = MissingLogOnValues(user.get());
  if (missing.empty()) return false;
  host_.SetBusy(false);
  std::string text = texts.missingLogOn;
  const size_t at = text.find("%1");
  if (at == std::string::npos)
    text += (text.empty() ? "" : " ") + missing;
  else
    text.replace(at, 2, missing);
  host_.Tell(text, ui::Icon::Warning);
  return true;
}

bool PublicationSteps::Refused() {
  if (!sinchronize_.ExistsErrors()) return false;
  host_.SetBusy(false);
  ReportStoredError(true);
  return true;
}

void PublicationSteps::ReportStoredError(bool pShow) {
  const com::ComError error = sinchronize_.StoredError();
  std::string extra;
  std::string title = host_.Caption();
  VireoStudio::General::ReportError(sinchronize_.GetErrorDescription(),
                                    sinchronize_.GetErrorSource() + refusal_, error, extra, title, pShow);
}

void PublicationSteps::FirstUnconfirmed() {
  host_.SetBusy(false);
  ReportStoredError(false);
  host_.SaveDocument();
  std::string notice = texts.unconfirmed;
  VireoStudio::General::ReplaceEvery(notice, "%1", com::ToText(sent_.pngId));
  VireoStudio::General::ReplaceEvery(notice, "%2", com::ToText(sent_.version));
  VireoStudio::General::ReplaceEvery(notice, "%3", sinchronize_.GetErrorDescription());
  host_.Tell(notice, ui::Icon::Warning);
}

void PublicationSteps::WriteRecord(cServer& pRecord, int32_t pVersion) {
  const std::shared_ptr<cUser> connected = sinchronize_.GetUserExtendedData();
  if (!connected) throw com::ComError(com::kObjectNotSet, "No user is connected");
  std::string date;
  std::string time;
  VireoStudio::General::SplitDateTime(NowText(), date, time);
  pRecord.SetDate(date);
  pRecord.SetTime(time);
  pRecord.SetVersionId(pVersion);
  pRecord.SetOrganizationsXML(Organizations);
  const std::shared_ptr<cBPUser> user = pRecord.GetUser();
  if (!user) throw com::ComError(com::kObjectNotSet, "The record holds no user");
  user->SetUsrId(connected->GetUsrId());
  user->SetEMail(connected->GetEMail());
  user->SetFirstName(connected->GetFirstName());
  user->SetGender(connected->GetGender());
  user->SetLastName(connected->GetLastName());
}

void PublicationSteps::Send(SendCall pCall, int32_t pPngId, int32_t pVersion, std::string pDefinition,
                            std::function<void()> pThen) {
  const std::string description = Process().GetDefaultDescription();
  const int32_t active = Active ? 1 : 0;
  Ask(
      Stage::Sending,
      [pCall, pPngId, pVersion, description, definition = std::move(pDefinition),
       active](cSinchronize& server) { (server.*pCall)(pPngId, pVersion, description, definition, active); },
      std::move(pThen));
}

std::shared_ptr<cServer> PublicationSteps::KnownRecord() {
  const std::shared_ptr<cServer> record = Servers().GetServer(sinchronize_.Url());
  if (!record) throw com::ComError(com::kObjectNotSet, "The document holds no record for this server");
  return record;
}

void PublicationSteps::PublishOverRecord(std::optional<int32_t> pVersion, SendCall pCall) {
  const int32_t pngId = KnownRecord()->GetPngId();
  if (pVersion) return SendOverRecord(pngId, *pVersion, pCall);
  auto version = std::make_shared<int32_t>(0);
  Ask(
      Stage::AskingIds,
      [pngId, version](cSinchronize& server) { *version = server.GetBusinessProcessNewVersion(pngId); },
      [this, pngId, version, pCall] {
        if (Refused()) return Finish();
        SendOverRecord(pngId, *version, pCall);
      });
}

void PublicationSteps::SendOverRecord(int32_t pPngId, int32_t pVersion, SendCall pCall) {
  const std::shared_ptr<cServer> record = KnownRecord();
  const xml::Node saved = record->GetXMLNode().cloneNode(true);
  // The saved copy replaces a changed record the way a refusal puts it back.
  const auto restore = [this, saved] {
    auto copy = std::make_shared<cServer>();
    copy->SetServerXML(saved);
    Servers().ModifyServer(copy);
  };
  std::string definition;
  xml::Node written;
  try {
    WriteRecord(*record, pVersion);
    record->GetXMLNode().removeAttribute(kUnconfirmed);
    definition = document_.GetDocumentAsXML();
    written = record->GetXMLNode().cloneNode(true);
    // While the server is asked the document is as it was.
    PutInPlace(record->GetXMLNode(), saved.cloneNode(true));
  } catch (...) {
    // Nothing half-written stays in the record when the publication fails on this side.
    restore();
    throw;
  }
  sent_ = {pPngId, pVersion, false, written};
  Send(pCall, pPngId, pVersion, std::move(definition), [this, restore, written, pVersion] {
    if (Refused()) {
      restore();
      return Finish();
    }
    PutInPlace(KnownRecord()->GetXMLNode(), written);
    Published(pVersion);
  });
}

void PublicationSteps::PublishFirst() {
  auto pngId = std::make_shared<int32_t>(0);
  Ask(
      Stage::AskingIds, [pngId](cSinchronize& server) { *pngId = server.GetBusinessProcessNewPngId(); },
      [this, pngId] {
        if (Refused()) return Finish();
        auto version = std::make_shared<int32_t>(0);
        Ask(
            Stage::AskingIds,
            [id = *pngId, version](cSinchronize& server) {
              *version = server.GetBusinessProcessNewVersion(id);
            },
            [this, id = *pngId, version] {
              if (Refused()) return Finish();
              SendFirst(id, *version);
            });
      });
}

void PublicationSteps::SendFirst(int32_t pPngId, int32_t pVersion, const xml::Node& pUnconfirmed) {
  const std::string url = sinchronize_.Url();
  cServers& servers = Servers();
  std::string definition;
  xml::Node written;
  try {
    auto record = std::make_shared<cServer>();
    record->Create();
    record->SetPngId(pPngId);
    record->SetServerId(url);
    WriteRecord(*record, pVersion);
    servers.AddServer(record);
    definition = document_.GetDocumentAsXML();
    written = KnownRecord()->GetXMLNode().cloneNode(true);
    // From the moment the document is sent it keeps the record, unconfirmed until the server
    // answers that it stored the version: whatever becomes of the answer, the next publication
    // looks for the process on the server before it makes a new one.
    const xml::Node unconfirmed = written.cloneNode(true);
    unconfirmed.setAttribute(kUnconfirmed, "1");
    PutInPlace(KnownRecord()->GetXMLNode(), unconfirmed);
  } catch (...) {
    // Failing on this side, nothing was sent: the document is as it was.
    servers.DeleteServer(url);
    if (pUnconfirmed) AddRecord(servers, pUnconfirmed.cloneNode(true));
    throw;
  }
  sent_ = {pPngId, pVersion, true, written};
  Send(&cSinchronize::BusinessProcessAdd, pPngId, pVersion, std::move(definition), [this, written, pVersion] {
    if (sinchronize_.ExistsErrors()) {
      FirstUnconfirmed();
      return Finish();
    }
    PutInPlace(KnownRecord()->GetXMLNode(), written);
    Published(pVersion);
  });
}

void PublicationSteps::PublishUnconfirmed() {
  const int32_t pngId = KnownRecord()->GetPngId();
  auto answer = std::make_shared<std::shared_ptr<cProcesses>>();
  Ask(
      Stage::AskingIds,
      [pngId, answer](cSinchronize& server) { *answer = server.GetBusinessProcessAllVersions(pngId); },
      [this, answer] {
        if (Refused()) return Finish();
        if (!*answer) com::Raise(com::kObjectNotSet);
        if (!(*answer)->GetProcessesAsCollection().empty())
          return PublishOverRecord(std::nullopt, &cSinchronize::BusinessProcessUpdateNewVersion);
        // The server never stored it: the same process and version are sent again, so that a
        // late arrival of the given-up one is refused instead of making a second process.
        const std::shared_ptr<cServer> record = KnownRecord();
        const int32_t process = record->GetPngId();
        const int32_t version = record->GetVersionId();
        const xml::Node unconfirmed = record->GetXMLNode().cloneNode(true);
        Servers().DeleteServer(sinchronize_.Url());
        SendFirst(process, version, unconfirmed);
      });
}

void PublicationSteps::Published(int32_t pVersion) {
  if (newVersion_) {
    RecordVersion = pVersion;
    RowToSelect = host_.RowCount();
  }
  host_.SaveDocument();
  host_.SetBusy(false);
  host_.FillVersions();
  Finish();
}

void PublicationSteps::NewVersion() {
  Begin(" frmSynchronize.NewVersion() ", " frmSinchronize.NewVersion() ", true, [&] {
    if (!Servers().ExistServer(sinchronize_.Url()))
      PublishFirst();
    else if (IsUnconfirmed(*KnownRecord()))
      PublishUnconfirmed();
    else
      PublishOverRecord(std::nullopt, &cSinchronize::BusinessProcessUpdateNewVersion);
  });
}

void PublicationSteps::UpdateVersion() {
  const int32_t row = host_.CurrentRow();
  if (row < 0) {
    host_.Tell(kNoRowToUpdate, ui::Icon::Information);
    host_.SetBusy(false);
    return;
  }
  Begin(" frmSynchronize.UpdateVersion() ", " frmSinchronize.UpdateVersion() ", false, [&] {
    RowToSelect = row;
    // The record version is left to the list, which reads it from the updated record.
    PublishOverRecord(host_.VersionOfRow(row), &cSinchronize::BusinessProcessUpdate);
  });
}
