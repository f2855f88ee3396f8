// What the document does with the shapes selected on its diagram: their texts for the text
// editor, showing or hiding their texts, and the dispatcher picture.
#include <string>

#include "General.h"
#include "cDocument.h"
#include "com/location.h"
#include "diagram/diagram_codes.h"
#include "diagram/flow_diagram.h"
#include "document_window.h"
#include "net/cNet.h"

namespace {

// The kinds whose texts the text editor shows but may not change.
bool FixedText(const std::string& pKind) {
  return pKind == "OutputEntity" || pKind == "InputEntity" || pKind == "TitleEntity";
}

}  // namespace

xml::Node cDocument::GetTextEntitySelected(bool& pEditable) {
  return com::WithLocation(" cDocument.GetTextEntitySelected() ", [&] {
    pEditable = true;
    diagram::FlowDiagram& flow = Window().Diagram();
    for (diagram::FlowNode& node : flow.nodes())
      if (node.Tag() == "TitleEntity") {
        node.setSelected(false);
        break;
      }
    const diagram::FlowNode* shape = flow.SelectedNode();
    if (shape && FixedText(shape->Tag())) pEditable = false;
    if (!shape && !flow.SelNodes().empty()) shape = flow.SelNodes().front();
    if (!shape) return xml::Node();
    const xml::Node description =
        cNet().GetEntityDescription(net_, VireoStudio::General::GetNumberFromKey(shape->Key()), shape->Tag());
    return description ? description.cloneNode(true) : xml::Node();
  });
}

void cDocument::ShowEntityText(int16_t pShow) {
  com::WithLocation(" cDocument.ShowEntityText() ", [&] {
    diagram::FlowDiagram& flow = Window().Diagram();
    cNet().ChangeShowTextStatus(net_, flow, pShow);
    flow.Refresh();
    changed_ = true;
  });
}

void cDocument::PutPictureDispatcher(const diagram::Picture* pPicture) {
  com::WithLocation(" cDocument.PutPictureDispatcher() ", [&] {
    diagram::FlowDiagram& flow = Window().Diagram();
    if (diagram::FlowNode* node = flow.SelectedNode()) {
      node->setPicture(pPicture ? *pPicture : diagram::Picture());
      node->setPicturePosition(pPicture ? diagram::kPlaceRightBottom : diagram::kPlaceCenterTop);
    }
    flow.Refresh();
    changed_ = true;
  });
}
