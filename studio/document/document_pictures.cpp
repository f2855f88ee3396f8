// Pictures of a document's nets: the picture of the net shown, copied to the clipboard or
// written to a file, and the pictures of every net for the Word documentation.
#include <optional>
#include <string>

#include "General.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "com/com_error.h"
#include "com/location.h"
#include "diagram/flow_diagram.h"
#include "document_window.h"
#include "fs/files.h"
#include "net/cNet.h"
#include "ui/ui_services.h"

namespace {

constexpr const char* kWordPicturesLocation = " cDocument.SaveGraphicsByWordDocumentation() ";

// Whether the user went on at the question before an export: Yes and No both take the picture.
bool GoesOn(ui::UiServices& pUi, const std::string& pTitle, const std::string& pQuestion) {
  return pUi.Ask(pTitle, pQuestion, ui::Buttons::YesNoCancel) != ui::Answer::Cancel;
}

ui::FileChoice PictureChoice(const std::string& pProposed) {
  ui::FileChoice choice;
  choice.fileName = pProposed;
  choice.filters = {{"PNG picture (*.png)", {"*.png"}}, {"SVG picture (*.svg)", {"*.svg"}}};
  choice.defaultSuffix = "png";
  return choice;
}

}  // namespace

void cDocument::WithoutGrid(const std::function<void()>& pTake) {
  diagram::FlowDiagram& flow = Window().Diagram();
  const bool shown = flow.ShowGrid();
  flow.setShowGrid(false);
  try {
    pTake();
  } catch (...) {
    flow.setShowGrid(shown);
    flow.Refresh();
    throw;
  }
  flow.setShowGrid(shown);
  flow.Refresh();
}

void cDocument::ExportAsPictureToClipboard() {
  com::WithLocation(" cDocument.ExportAsPictureToClipboard() ", [&] {
    if (!GoesOn(Ui(), Title(), msgPromptExportToClipboard)) return;
    WithoutGrid([&] { Window().CopyDiagramPicture(); });
  });
}

void cDocument::ExportAsPictureToDisk(const std::string& pFilePath) {
  com::WithLocation(" cDocument.ExportAsPictureToDisk() ", [&] {
    std::string target = pFilePath;
    if (target.empty()) {
      if (!GoesOn(Ui(), Title(), msgPromptExportToDisk)) return;
      const std::optional<std::string> chosen =
          Ui().ChooseSaveFile(PictureChoice(Window().NetTitle() + ".png"));
      if (!chosen || VireoStudio::General::RefusedAsNoFile(*chosen, Title())) return;
      target = *chosen;
    }
    WithoutGrid([&] { Window().SaveDiagramPicture(target); });
  });
}

std::optional<diagram::Picture> cDocument::GetPictureSelected() const {
  return com::WithLocation(" cDocument.GetPictureSelected() ", [&]() -> std::optional<diagram::Picture> {
    const diagram::FlowNode* selected = Window().Diagram().SelectedNode();
    if (!selected) return std::nullopt;
    return selected->Picture();
  });
}

bool cDocument::SaveGraphicsByWordDocumentation() {
  return com::WithLocation(kWordPicturesLocation, [&] {
    const int32_t startNet = currentNetId_;
    const std::string folder = cCustomize().GetWordDocumentationPathImages();
    if (folder.empty()) {
      Ui().Inform(Caption(), "Path for Images is empty. Operation is Cancelled!", ui::Icon::Critical);
      return false;
    }
    if (!fs::FolderExists(folder)) {
      Ui().Inform(Caption(), "Path for Images Not Exist. Operation is Cancelled", ui::Icon::Critical);
      return false;
    }
    // The diagram may hold edits its net has not taken yet; redrawing the net at the end would
    // lose them.
    SaveDiagramIntoNet();
    const auto comeBack = [&] {
      ShowNet(startNet);
      Window().RefreshNets(nets_, currentNetId_);
    };
    bool done = false;
    try {
      const VireoStudio::WindowBusy busy(window_.get());
      done = SaveNetPictures(folder);
    } catch (...) {
      comeBack();
      throw;
    }
    comeBack();
    return done;
  });
}

bool cDocument::SaveNetPictures(const std::string& pFolder) {
  for (const xml::Node& net : nets_.selectNodes("Net")) {
    const int32_t id = cNet().GetId(net.cloneNode(true));
    ShowNet(id);
    try {
      ExportAsPictureToDisk(pFolder + "/" + std::to_string(id) + ".png");
    } catch (const com::ComError& error) {
      VireoStudio::General::ReportError(error.description(), error.source() + kWordPicturesLocation, error,
                                        true);
      return false;
    }
  }
  return true;
}
