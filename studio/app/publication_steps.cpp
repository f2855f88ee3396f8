#include "publication_steps.h"

#include <ctime>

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
constexpr const char* kNewVersionLocation = " frmSinchronize.NewVersion() ";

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

void PublicationSteps::Run(const char* pLocation, const std::function<void()>& pBody) {
  try {
    host_.SetBusy(true);
    pBody();
    host_.SetBusy(false);
  } catch (...) {
    host_.SetBusy(false);
    com::WithLocation(pLocation, [] { throw; });
  }
}

bool PublicationSteps::Refused(const char* pLocation) {
  if (!sinchronize_.ExistsErrors()) return false;
  host_.SetBusy(false);
  const com::ComError error(StoredNumber(sinchronize_), sinchronize_.GetErrorDescription(),
                            sinchronize_.GetErrorSource());
  std::string extra;
  std::string title = host_.Caption();
  VireoStudio::General::ReportError(sinchronize_.GetErrorDescription(),
                                    sinchronize_.GetErrorSource() + pLocation, error, extra, title, true);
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

bool PublicationSteps::ChangeKnownRecord(cServer& pRecord, const std::function<bool()>& pBody) {
  const xml::Node saved = pRecord.GetXMLNode().cloneNode(true);
  const auto restore = [&] {
    auto copy = std::make_shared<cServer>();
    copy->SetServerXML(saved);
    Servers().ModifyServer(copy);
  };
  bool done = false;
  try {
    done = pBody();
  } catch (...) {
    // Nothing half-written stays in the record when the publication fails on this side.
    restore();
    throw;
  }
  if (!done) restore();
  return done;
}

bool PublicationSteps::Send(SendCall pCall, int32_t pPngId, int32_t pVersion, const char* pLocation) {
  const std::string definition = document_.GetDocumentAsXML();
  const std::string description = Process().GetDefaultDescription();
  (sinchronize_.*pCall)(pPngId, pVersion, description, definition, Active ? 1 : 0);
  return !Refused(pLocation);
}

std::optional<int32_t> PublicationSteps::PublishOverRecord(std::optional<int32_t> pVersion, SendCall pCall,
                                                           const char* pLocation) {
  const std::shared_ptr<cServer> record = KnownRecord();
  const int32_t pngId = record->GetPngId();
  if (!pVersion) {
    pVersion = sinchronize_.GetBusinessProcessNewVersion(pngId);
    if (Refused(pLocation)) return std::nullopt;
  }
  const bool sent = ChangeKnownRecord(*record, [&] {
    WriteRecord(*record, *pVersion);
    return Send(pCall, pngId, *pVersion, pLocation);
  });
  return sent ? pVersion : std::nullopt;
}

std::shared_ptr<cServer> PublicationSteps::KnownRecord() {
  const std::shared_ptr<cServer> record = Servers().GetServer(sinchronize_.Url());
  if (!record) throw com::ComError(com::kObjectNotSet, "The document holds no record for this server");
  return record;
}

std::optional<int32_t> PublicationSteps::PublishFirst() {
  const int32_t pngId = sinchronize_.GetBusinessProcessNewPngId();
  if (Refused(kNewVersionLocation)) return std::nullopt;
  const int32_t version = sinchronize_.GetBusinessProcessNewVersion(pngId);
  if (Refused(kNewVersionLocation)) return std::nullopt;
  auto record = std::make_shared<cServer>();
  record->Create();
  record->SetPngId(pngId);
  record->SetServerId(sinchronize_.Url());
  WriteRecord(*record, version);
  cServers& servers = Servers();
  servers.AddServer(record);
  bool published = false;
  try {
    published = Send(&cSinchronize::BusinessProcessAdd, pngId, version, kNewVersionLocation);
  } catch (...) {
    servers.DeleteServer(sinchronize_.Url());
    throw;
  }
  if (!published) {
    servers.DeleteServer(sinchronize_.Url());
    return std::nullopt;
  }
  return version;
}

void PublicationSteps::Saved() {
  host_.SaveDocument();
  host_.SetBusy(false);
  host_.FillVersions();
}

void PublicationSteps::NewVersion() {
  Run(" frmSynchronize.NewVersion() ", [&] {
    const std::optional<int32_t> published =
        Servers().ExistServer(sinchronize_.Url())
            ? PublishOverRecord(std::nullopt, &cSinchronize::BusinessProcessUpdateNewVersion,
                                kNewVersionLocation)
            : PublishFirst();
    if (!published) return;
    RecordVersion = *published;
    RowToSelect = host_.RowCount();
    Saved();
  });
}

void PublicationSteps::UpdateVersion() {
  const int32_t row = host_.CurrentRow();
  if (row < 0) {
    if (ui::UiServices* services = VireoStudio::General::CurrentServices().ui)
      services->Inform(host_.Caption(), kNoRowToUpdate);
    host_.SetBusy(false);
    return;
  }
  Run(" frmSynchronize.UpdateVersion() ", [&] {
    RowToSelect = row;
    // The record version is left to the list, which reads it from the updated record.
    if (PublishOverRecord(host_.VersionOfRow(row), &cSinchronize::BusinessProcessUpdate,
                          " frmSinchronize.UpdateVersion() "))
      Saved();
  });
}
