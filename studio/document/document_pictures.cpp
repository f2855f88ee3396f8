// Pictures of a document's nets: the picture of the net shown, copied to the clipboard or
// written to a file, and the pictures of every net for the Word documentation.
#include <optional>
#include <string>

#include "General.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "diagram/flow_diagram.h"
#include "document_window.h"
#include "fs/files.h"
#include "net/cNet.h"
#include "output_folders.h"
#include "print_fields.h"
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
  choice.filters = {
      {VireoStudio::General::LanguageText("CommonControls", "FilterPng", "PNG picture (*.png)"), {"*.png"}},
      {VireoStudio::General::LanguageText("CommonControls", "FilterSvg", "SVG picture (*.svg)"), {"*.svg"}}};
  choice.defaultSuffix = "png";
  return choice;
}

// The file a picture chosen in the dialog is written to: a name with the extension of one of
// the picture types keeps it, any other name gets the extension of the type chosen.
std::string PictureFileName(const ui::SavedFile& pChosen) {
  const ui::FileChoice types = PictureChoice("");
  const size_t matched = ui::FilterOfName(types, pChosen.path);
  const std::string& extension = types.filters[matched].patterns.front();
  if (com::LCase(pChosen.path).ends_with(extension.substr(1))) return pChosen.path;
  const size_t chosen = pChosen.filter < types.filters.size() ? pChosen.filter : 0;
  return pChosen.path + types.filters[chosen].patterns.front().substr(1);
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
      ui::FileChoice choice = PictureChoice(ProposedFileName(".png"));
      choice.folder = VireoStudio::OutputStartFolder(VireoStudio::OutputKind::Picture);
      const std::optional<ui::SavedFile> chosen = Ui().ChooseSaveFileOfType(choice);
      if (!chosen) return;
      target = PictureFileName(*chosen);
      if (VireoStudio::General::RefusedAsNoFile(target, Title())) return;
      VireoStudio::RememberOutputFolder(VireoStudio::OutputKind::Picture, target);
    }
    WithoutGrid([&] { Window().SaveDiagramPicture(target); });
  });
}

std::string cDocument::ProposedFileName(const std::string& pExtension) const {
  return VireoStudio::ProposedFileName(Window().NetTitle(), pExtension);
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
