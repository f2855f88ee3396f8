#include "publication_steps.h"

#include <ctime>
#include <vector>

#include "General.h"
#include "cBusinessProcess.h"
#include "cDocument.h"
#include "cServer.h"
#include "cServers.h"
#include "cSinchronize.h"
#include "cUser.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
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

// The stored error's number, or 0 when the text is no number.
int32_t StoredNumber(const cSinchronize& pSinchronize) {
  try {
    return com::ToLong(pSinchronize.GetErrorNumber());
  } catch (const com::ComError&) {
    return 0;
  }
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

void Inform(const std::string& pCaption, const std::string& pText, ui::Icon pIcon) {
  if (ui::UiServices* services = VireoStudio::General::CurrentServices().ui)
    services->Inform(pCaption, pText, pIcon);
}

// Puts `pReplacement` where `pNode` stands in its document.
void PutInPlace(const xml::Node& pNode, const xml::Node& pReplacement) {
  const xml::Node parent = pNode.parentNode();
  if (!parent) com::Raise(com::kObjectNotSet);
  parent.replaceChild(pReplacement, pNode);
}

}  // namespace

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

std::string PublicationSteps::Abandoned() {
  if (!running_) return {};
  const bool sending = stage_ == Stage::Sending;
  running_ = false;
  stage_ = Stage::Idle;
  return sending ? texts.abandonedSending : texts.abandonedUnsent;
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
  Inform(host_.Caption(), text, ui::Icon::Warning);
  return true;
}

bool PublicationSteps::Refused() {
  if (!sinchronize_.ExistsErrors()) return false;
  host_.SetBusy(false);
  const com::ComError error(StoredNumber(sinchronize_), sinchronize_.GetErrorDescription(),
                            sinchronize_.GetErrorSource());
  std::string extra;
  std::string title = host_.Caption();
  VireoStudio::General::ReportError(sinchronize_.GetErrorDescription(),
                                    sinchronize_.GetErrorSource() + refusal_, error, extra, title, true);
  return true;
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
    definition = document_.GetDocumentAsXML();
    written = record->GetXMLNode().cloneNode(true);
    // While the server is asked the document is as it was.
    PutInPlace(record->GetXMLNode(), saved.cloneNode(true));
  } catch (...) {
    // Nothing half-written stays in the record when the publication fails on this side.
    restore();
    throw;
  }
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

void PublicationSteps::SendFirst(int32_t pPngId, int32_t pVersion) {
  const std::string url = sinchronize_.Url();
  auto record = std::make_shared<cServer>();
  record->Create();
  record->SetPngId(pPngId);
  record->SetServerId(url);
  WriteRecord(*record, pVersion);
  cServers& servers = Servers();
  servers.AddServer(record);
  std::string definition;
  xml::Node written;
  try {
    definition = document_.GetDocumentAsXML();
    written = KnownRecord()->GetXMLNode().cloneNode(true);
  } catch (...) {
    servers.DeleteServer(url);
    throw;
  }
  // While the server is asked the document holds no record for it.
  servers.DeleteServer(url);
  Send(&cSinchronize::BusinessProcessAdd, pPngId, pVersion, std::move(definition), [this, written, pVersion] {
    if (Refused()) return Finish();
    auto added = std::make_shared<cServer>();
    added->SetServerXML(written);
    Servers().AddServer(added);
    Published(pVersion);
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
    if (Servers().ExistServer(sinchronize_.Url()))
      PublishOverRecord(std::nullopt, &cSinchronize::BusinessProcessUpdateNewVersion);
    else
      PublishFirst();
  });
}

void PublicationSteps::UpdateVersion() {
  const int32_t row = host_.CurrentRow();
  if (row < 0) {
    Inform(host_.Caption(), kNoRowToUpdate, ui::Icon::Information);
    host_.SetBusy(false);
    return;
  }
  Begin(" frmSynchronize.UpdateVersion() ", " frmSinchronize.UpdateVersion() ", false, [&] {
    RowToSelect = row;
    // The record version is left to the list, which reads it from the updated record.
    PublishOverRecord(host_.VersionOfRow(row), &cSinchronize::BusinessProcessUpdate);
  });
}
