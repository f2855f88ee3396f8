// The trace control's outputs: the print, the picture on disk and on the clipboard, and the two
// documents as files.
#include <QDateTime>
#include <QLocale>
#include <QStandardPaths>
#include <filesystem>
#include <optional>

#include "TraceCtl.h"
#include "cEngine.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "flow_print_control.h"
#include "printer_source.h"
#include "qt/diagram/diagram_picture.h"
#include "qt/diagram/flow_diagram_view.h"
#include "trace_control_support.h"
#include "ui/ui_services.h"

namespace replay {

namespace {

constexpr int32_t kNoPrinter = 6301;
constexpr int32_t kPageBorder = 3;

// A text the printing control prints as it reads: each "<" doubled, so no part of it is taken
// for a field.
std::string PrintedLiteral(const std::string& pText) {
  // For example, "5 < 6" becomes "5 << 6"; other characters pass unchanged.
  std::string literal;
  for (char c : pText) {
    literal += c;
    if (c == '<') literal += '<';
  }
  return literal;
}

std::string GeneralDateNow() {
  return QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat).toStdString();
}

// The user's own folder of trace documents, made when missing; only its owner may enter it.
std::string PrivateTraceFolder() {
  namespace stdfs = std::filesystem;
  const stdfs::path folder =
      stdfs::path(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation).toStdString()) /
      "trace";
  std::error_code failed;
  // create_directories also returns false when the folder already exists, so only false together
  // with an error code counts as a failure.
  if (!stdfs::create_directories(folder, failed) && failed)
    throw com::ComError(com::kPathNotFound, "The folder " + folder.string() + " could not be made.");
  // Replace sets the whole mode, so group and other bits are dropped on a folder that existed
  // before, too.
  stdfs::permissions(folder, stdfs::perms::owner_all, stdfs::perm_options::replace, failed);
  return folder.string();
}

// A picture of the trace is titled with the process's description; none before a trace loaded.
QString TitleOf(const cEngine* pEngine) {
  return pEngine ? QString::fromStdString(com::Trim(pEngine->GetDefaultDescription())) : QString();
}

// A document without a root element is not written, which leaves a file already at that path as it
// was.
void SaveWhenLoaded(const xml::Document& pDocument, const std::string& pPath) {
  if (pDocument.documentElement()) pDocument.save(pPath);
}

}  // namespace

void TraceCtl::PrintTrace() {
  if (print::InstalledPrinterCount() == 0) {
    // The id is stored before the signal goes out, so a directly connected slot that reads the
    // member already finds 6301 there.
    lngMsgId = kNoPrinter;
    emit ShowMsgId(kNoPrinter);
    return;
  }
  WithTraceLocation("PrintTrace", [&] {
    PrnFlow->SetDiagramWindow(addFlow_.get());
    PrnFlow->PreviewOnScreen = false;
    PrnFlow->PageBorderStyle = kPageBorder;
    const std::string description = com::Trim(oEngine->GetDefaultDescription());
    PrnFlow->DocumentTitle = description;
    // Only the description and date are doubled. The bars are added afterwards, and the footer's
    // PAGE stays undoubled so that it is still read as a field.
    PrnFlow->HeaderLayout = PrintedLiteral(description + " - " + GeneralDateNow()) + "||";
    PrnFlow->FooterLayout = "||<PAGE>";
    // Render reports failure by its result; raising it inside the wrapper gives the error this
    // method's place in its source.
    if (!PrnFlow->Render())
      throw com::ComError(com::kPathFileAccessError, "The printer could not print the trace.");
  });
}

// An empty name asks the user for a path. Without services, or when the dialog is cancelled, it
// ends quietly with no file and no error.
void TraceCtl::SaveAsPictureToDisk(const std::string& pFileName) {
  WithTraceLocation("SaveAsPictureToDisk", [&] {
    std::string path = pFileName;
    if (path.empty()) {
      if (ui_ == nullptr) return;
      ui::FileChoice choice;
      choice.filters = {{"PNG picture (*.png)", {"*.png"}}, {"SVG picture (*.svg)", {"*.svg"}}};
      choice.defaultSuffix = "png";
      std::optional<std::string> chosen = ui_->ChooseSaveFile(choice);
      if (!chosen) return;
      path = *chosen;
    }
    diagram_view::SaveDiagramPicture(*addFlow_, path, AddFlowCtl->palette(), TitleOf(oEngine.get()));
  });
}

void TraceCtl::CopyToClipboard() {
  WithTraceLocation("CopyToClipboard",
                    [&] { diagram_view::CopyDiagramPicture(*addFlow_, AddFlowCtl->palette(), TitleOf(oEngine.get())); });
}

void TraceCtl::SaveXml(const std::string& pDefinitionPath, const std::string& pInstancesPath) {
  WithTraceLocation("SaveXml", [&] {
    // Tested before any path is worked out, so with neither document loaded the private folder is
    // not even created.
    const bool anyDocument = DomDefinition.documentElement() || DomInstances.documentElement();
    if (!anyDocument) return;
    std::string definitionPath = pDefinitionPath;
    std::string instancesPath = pInstancesPath;
    // Each path falls back on its own: with a definition path given and the instances path empty,
    // only the instances go to the private folder. With both given, that folder is not touched.
    if (definitionPath.empty() || instancesPath.empty()) {
      const std::string folder = PrivateTraceFolder();
      if (definitionPath.empty()) definitionPath = folder + "/Definition.xml";
      if (instancesPath.empty()) instancesPath = folder + "/Instances.xml";
    }
    // The definition goes first, so an error leaving its save means the instances are not written.
    SaveWhenLoaded(DomDefinition, definitionPath);
    SaveWhenLoaded(DomInstances, instancesPath);
  });
}

}  // namespace replay
