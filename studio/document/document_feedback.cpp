// What the document tells the rest of the program about a click on its diagram: the states of
// the clicked shape or link for the toolbar, through the notifier, and the clicked element's
// documentation for the window's documentation panel.
#include <string>
#include <vector>

#include "General.h"
#include "VireoHerald.h"
#include "cDocument.h"
#include "com/convert.h"
#include "com/location.h"
#include "diagram/flow_link.h"
#include "diagram/flow_node.h"
#include "document_window.h"
#include "net/cNet.h"

namespace {

constexpr int32_t kNone = -1;

}  // namespace

void cDocument::LoadDocumentationToForm(xml::Node pDocumentation, const std::string& pTitle, int32_t& pNetId,
                                        int32_t& pSubNetId, xml::Node pExtendedDocumentation) {
  com::WithLocation(" cDocument.LoadDocumentationToForm() ", [&] {
    const xml::Node languages = GetLanguagesAvailablesforDoc();
    Window().LoadDocumentation(pDocumentation, pTitle, languages, pNetId, pSubNetId, pExtendedDocumentation);
  });
}

void cDocument::LoadNetDocumentationToForm(const std::string& pTitle, bool pExtended) {
  const cNet net;
  int32_t netId = net.GetId(net_);
  int32_t subNetId = kNone;
  LoadDocumentationToForm(net.GetDocumentation(net_), pTitle, netId, subNetId,
                          pExtended ? net.GetExtendedDocumentation(net_) : xml::Node());
}

void cDocument::NotifyFont(const diagram::ItemFont& pFont) {
  notifier_.FontSelectedStatus(pFont.Name());
  notifier_.FontSelectedStatusBold(pFont.Bold());
  notifier_.FontSelectedStatusItalic(pFont.Italic());
  notifier_.FontSelectedStatusUnderline(pFont.Underline());
  // The box shows the size the text is drawn with.
  notifier_.FontSelectedStatusSize(com::ToText(com::RoundToLong(pFont.DrawnSize())));
}

std::string cDocument::EntityDocumentationTitle(const diagram::FlowNode& pNode) const {
  const std::string kind = pNode.Tag();
  if (kind == "TitleEntity") return msgDiagramName + ": " + pNode.Text();
  std::string title = msgEntityName + ": " + pNode.Text();
  if (kind == "Refined_Activity")
    title +=
        " (" + cNet().GetEntityToolTip(net_, VireoStudio::General::GetNumberFromKey(pNode.Key()), kind) + ")";
  return title;
}

void cDocument::RetitleDocumentation(const std::vector<diagram::FlowNode*>& pShapes) {
  const cNet net;
  for (const diagram::FlowNode* shape : pShapes) {
    const std::string kind = shape->Tag();
    const int32_t entityId = VireoStudio::General::GetNumberFromKey(shape->Key());
    Window().RetitleDocumentation(
        kind == "TitleEntity" ? net.GetDocumentation(net_) : net.GetEntityDocumentation(net_, entityId, kind),
        EntityDocumentationTitle(*shape));
    for (const diagram::FlowLink& link : shape->OutLinks())
      Window().RetitleDocumentation(
          net.GetLinkDocumentation(net_, entityId, kind, VireoStudio::General::GetNumberFromKey(link.Key()),
                                   link.Tag()),
          msgLinkName + ": " + link.Text());
  }
}

void cDocument::NotifyClickEntity(const diagram::FlowNode& pNode) {
  com::WithLocation(" cDocument.NotifyClickEntity() ", [&] {
    if (!IsActive()) return;
    NotifyFont(pNode.Font());
    notifier_.EntityShapeStatus(pNode.Shape());
    notifier_.EntityShapeStatusAligment(pNode.Alignment());
    notifier_.EntityShapeStatusAutoSize(pNode.AutoSize());
    notifier_.EntityShapeStatusBorderStyle(pNode.DrawStyle());
    notifier_.EntityShapeStatusPicturePosition(pNode.PicturePosition());
    notifier_.EntityShapeStatusRotate(static_cast<int16_t>(pNode.ShapeOrientation()));
    notifier_.EntityShapeStatusSizeable(pNode.Sizeable());
    notifier_.DrawWidthStatus(pNode.DrawWidth());

    const int32_t entityId = VireoStudio::General::GetNumberFromKey(pNode.Key());
    const std::string kind = pNode.Tag();
    const cNet net;
    const auto showText = [&] {
      notifier_.EntityShapeShowText(net.GetEntityShowTextStatus(net_, entityId, kind) != 0);
    };
    if (kind == "TitleEntity") {
      ActividadSeleccionada.clear();
      showText();
      LoadNetDocumentationToForm(EntityDocumentationTitle(pNode), true);
      return;
    }
    const xml::Node documentation = net.GetEntityDocumentation(net_, entityId, kind);
    const xml::Node extended = net.GetEntityExtendedDocumentation(net_, entityId, kind);
    ActividadSeleccionada = kind;
    showText();
    int32_t netId = kNone;
    int32_t subNetId = kNone;
    if (kind == "Refined_Activity") subNetId = net.EntityGetSubNetId(net_, pNode.Key(), kind);
    LoadDocumentationToForm(documentation, EntityDocumentationTitle(pNode), netId, subNetId, extended);
  });
}

void cDocument::NotifyClickLink(const diagram::FlowLink& pLink) {
  com::WithLocation(" cDocument.NotifyClickLink() ", [&] {
    if (!IsActive()) return;
    NotifyFont(pLink.Font());
    notifier_.DrawWidthStatus(pLink.DrawWidth());

    const diagram::FlowNode& origin = pLink.Org();
    const int32_t entityId = VireoStudio::General::GetNumberFromKey(origin.Key());
    const std::string kind = origin.Tag();
    const int32_t linkId = VireoStudio::General::GetNumberFromKey(pLink.Key());
    const std::string linkKind = pLink.Tag();
    const cNet net;
    const xml::Node documentation = net.GetLinkDocumentation(net_, entityId, kind, linkId, linkKind);
    const xml::Node extended = net.GetLinkExtendedDocumentation(net_, entityId, kind, linkId, linkKind);
    notifier_.EntityShapeShowText(net.GetLinkShowTextStatus(net_, entityId, kind, linkId, linkKind) != 0);
    int32_t netId = kNone;
    int32_t subNetId = kNone;
    LoadDocumentationToForm(documentation, msgLinkName + ": " + pLink.Text(), netId, subNetId, extended);
  });
}
