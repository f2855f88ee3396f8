// The application object's import of the process types: the repository server's list of types
// and their icons becomes the per-user process-types template and the icon files of the images
// folder.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Funciones.h"
#include "General.h"
#include "application_helpers.h"
#include "cApplication.h"
#include "cCustomize.h"
#include "config_folder.h"
#include "fs/files.h"
#include "parsed_file_cache.h"
#include "process_type.h"
#include "xml/xml.h"

namespace Funciones = VireoStudio::Funciones;

namespace {

// Where the process-types service lies below the repository server's address.
constexpr const char* kVerticalsService = "/UsrSync/VerticalsLicense.asmx";
constexpr const char* kLocation = " cApplication.ImportVerticals() ";

// The text of a cause of failure among the application's language texts.
using Cause = std::string cApplication::*;

// What stopped an import, as the user is told it and as the log gets it.
struct ImportFailure {
  Cause cause;
  com::ComError error;
};

[[noreturn]] void Fail(Cause pCause, const std::string& pDescription) {
  throw ImportFailure{pCause, com::ComError(com::kInvalidProcedureCall, pDescription)};
}

// Runs `pBody`; an error leaving it stops the import with `pCause`.
template <class Body>
decltype(auto) AtStage(Cause pCause, Body&& pBody) {
  try {
    return pBody();
  } catch (const ImportFailure&) {
    throw;
  } catch (const std::exception& e) {
    throw ImportFailure{pCause, com::ToComError(e)};
  }
}

// Why asking the service failed: the service refused the log-on (HTTP 401 or 403), no service
// could be reached at the address (its description could not be fetched or used), or the
// service did not carry the request out.
Cause RequestCause(const com::ComError& pError) {
  const std::string& text = pError.description();
  if (text.find("HTTP status 401") != std::string::npos || text.find("HTTP status 403") != std::string::npos)
    return &cApplication::MsgImportVrtLogOnRefused;
  if (pError.source().find(" SoapClient.mssoapinit() ") != std::string::npos)
    return &cApplication::MsgImportVrtNoService;
  return &cApplication::MsgImportVrtRefused;
}

std::vector<xml::Node> ElementChildren(const xml::Node& parent) {
  std::vector<xml::Node> elements;
  for (const xml::Node& child : parent.childNodes())
    if (child.nodeType() == xml::NodeType::Element) elements.push_back(child);
  return elements;
}

// The type's identifier, when it may name files of the images folder: not empty and without a
// separator, a NUL or "..", so no icon can be written outside that folder.
std::optional<std::string> SafeId(const xml::Node& vertical) {
  const xml::Node id = vertical.selectSingleNode("Id");
  if (!id) return std::nullopt;
  const std::string text = id.text();
  if (text.empty() || text.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos ||
      text.find("..") != std::string::npos)
    return std::nullopt;
  return text;
}

// True when the folder is the shipped data folder or lies inside it: the program never writes
// there.
bool InShippedData(const std::string& folder) {
  namespace sfs = std::filesystem;
  const sfs::path data = sfs::weakly_canonical(prefs::DataFolder());
  const sfs::path target = sfs::weakly_canonical(folder);
  auto [end, at] = std::mismatch(data.begin(), data.end(), target.begin(), target.end());
  return end == data.end();
}

// One type of the answer, read whole before anything is written: its identifier, its icon
// elements and their decoded bytes (none when the type brings no icons).
struct ImportedType {
  std::string id;
  xml::Node icon16;
  xml::Node icon32;
  std::optional<std::vector<uint8_t>> small;
  std::optional<std::vector<uint8_t>> large;
};

std::vector<uint8_t> Decoded(const xml::Node& pIcon, const std::string& pId, const char* pName) {
  if (!pIcon) Fail(&cApplication::MsgImportVrtUnreadable, "The process type " + pId + " has no " + pName);
  return AtStage(&cApplication::MsgImportVrtUnreadable,
                 [&] { return Funciones::DecodeBase64(pIcon.text()); });
}

// Every type of the answer; an identifier that could name a file outside the images folder or
// an icon that does not decode stops the import before the first file is written.
std::vector<ImportedType> ReadTypes(const xml::Document& pAnswer) {
  const xml::Node verticals = pAnswer.selectSingleNode("//Verticals");
  if (!verticals) Fail(&cApplication::MsgImportVrtUnreadable, "The answer holds no Verticals element");
  std::vector<ImportedType> types;
  for (const xml::Node& vertical : ElementChildren(verticals)) {
    const std::optional<std::string> id = SafeId(vertical);
    if (!id)
      Fail(&cApplication::MsgImportVrtUnreadable,
           "A process type has no identifier that can name its icon files");
    ImportedType type{*id, vertical.selectSingleNode("Icon16"), {}, {}, {}};
    if (type.icon16) {
      type.icon32 = vertical.selectSingleNode("Icon32");
      type.small = Decoded(type.icon16, *id, "Icon16");
      type.large = Decoded(type.icon32, *id, "Icon32");
    }
    types.push_back(std::move(type));
  }
  return types;
}

void WriteIcon(const xml::Node& icon, const std::vector<uint8_t>& bytes, const std::string& path) {
  fs::WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  icon.setText(path);
}

// Copies a default icon of the program's folder; it stops the import when it is missing.
void CopyDefaultIcon(const std::string& name, const std::string& path) {
  const std::string from = cCustomize().GetPathApplication() + "/" + name;
  const std::optional<std::string> bytes = fs::ReadFile(from);
  if (!bytes) Fail(&cApplication::MsgImportVrtNotWritten, "The default icon " + from + " is missing");
  fs::WriteFileAtomic(path, *bytes);
}

// The two icon files of one type: its own icons, or copies of the default icons when the type
// brings none; the elements of its own icons take the files' paths.
void WriteIcons(const ImportedType& type, const std::string& images) {
  const std::string base = images + "/" + type.id;
  if (type.small) {
    WriteIcon(type.icon16, *type.small, base + " 16.ico");
    WriteIcon(type.icon32, *type.large, base + " 32.ico");
    return;
  }
  CopyDefaultIcon("Default.ico", base + " 16.ico");
  CopyDefaultIcon("Default32.ico", base + " 32.ico");
}

// What the worker hands back: the answer and its types read whole, or what stopped the reading.
struct ReadAnswer {
  xml::Document document;
  std::vector<ImportedType> types;
  std::exception_ptr error;
};

// Asks the service at `pUrl` and reads its answer whole into `pRead`; nothing is written. Runs
// off the user-interface thread.
void AskAndRead(const std::string& pUrl, ReadAnswer& pRead) {
  try {
    const std::string answer = [&] {
      try {
        return Funciones::RequestVerticals(pUrl);
      } catch (const std::exception& e) {
        const com::ComError error = com::ToComError(e);
        throw ImportFailure{RequestCause(error), error};
      }
    }();
    if (!pRead.document.loadXML(answer))
      Fail(&cApplication::MsgImportVrtUnreadable,
           "The answer is not XML: " + pRead.document.parseError().reason);
    pRead.types = ReadTypes(pRead.document);
  } catch (...) {
    pRead.error = std::current_exception();
  }
}

// A text of the import with the address in place of "%1".
std::string WithAddress(std::string pText, const std::string& pAddress) {
  if (const size_t at = pText.find("%1"); at != std::string::npos) pText.replace(at, 2, pAddress);
  return pText;
}

}  // namespace

bool cApplication::ImportVerticals() {
  MsgImportVrtFailure.clear();
  ImportVrtCancelled = false;
  const std::string url = oSynchronize_.Url() + kVerticalsService;
  try {
    if (!oSynchronize_.IsConnected())
      Fail(&cApplication::MsgImportVrtNotConnected, "No repository server is connected");
    // The worker owns what it reads until the wait ends; only then is anything written, so a
    // cancelled import leaves every file as it was, whenever the server's answer comes.
    auto read = std::make_shared<ReadAnswer>();
    if (!ofrmMain_->WaitForServer(WithAddress(MsgImportVrtWorking, oSynchronize_.Url()),
                                  [url, read] { AskAndRead(url, *read); })) {
      ImportVrtCancelled = true;
      return false;
    }
    if (read->error) std::rethrow_exception(read->error);
    AtStage(&cApplication::MsgImportVrtNotWritten, [&] {
      const std::string images = Funciones::GetPathSaveImagesVerticals();
      if (InShippedData(images) || InShippedData(VireoStudio::GetVerticalsTemplateFolders().imported))
        Fail(&cApplication::MsgImportVrtNotWritten,
             "The images or templates folder lies in the program's own data");
      std::filesystem::create_directories(images);
      for (const ImportedType& type : read->types) WriteIcons(type, images);
      if (!SaveVerticalsXml(read->document))
        Fail(&cApplication::MsgImportVrtNotWritten, "The process-types template could not be saved");
    });
    return true;
  } catch (const ImportFailure& failure) {
    ReportImportFailure(failure.cause, failure.error, url);
  } catch (const std::exception& e) {
    ReportImportFailure(&cApplication::MsgImportVrtNotWritten, com::ToComError(e), url);
  }
  return false;
}

void cApplication::ReportImportFailure(std::string cApplication::*pCause, const com::ComError& pError,
                                       const std::string& pAddress) {
  const std::string cause = WithAddress(this->*pCause, pAddress);
  MsgImportVrtFailure = cause;
  // The log names the cause, then what the server or the files reported.
  const std::string description = cause.empty() ? pError.description() : cause + " " + pError.description();
  VireoStudio::General::ReportError(description, pError.source() + kLocation, pError, false);
}

bool cApplication::SaveVerticalsXml(const xml::Document& pDocument) {
  try {
    // The per-user templates folder, made on the first import; the save replaces the file
    // atomically, so a reader sees the old template or the new one, never a part.
    const std::string folder = VireoStudio::GetVerticalsTemplateFolders().imported;
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/" + cCustomize().GetVerticalsTemplateName() + ".xml";
    pDocument.save(file);
    // The process types read the template through the cache of parsed files: the new one at once.
    prefs::ForgetParsedFile(file);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void cApplication::SetToolbarRedraw(bool pRedraw) {
  VireoStudio::app_detail::Skipping([&] { oToolMain().SetRedraw(pRedraw); });
}
