#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "xml/xml.h"

namespace diagram {
class FlowDiagram;
class FlowLink;
class FlowNode;
}  // namespace diagram

namespace ui {
class UiServices;
}

class cEntityGraphic;

namespace xml {
class ChangeSet;
}

namespace VireoCanvas {
class DiagramChanges;
// What changes of the document touched of one net, for drawing it again: the ids of its
// entities changed (in more than their Index, the place in the drawing order that the control
// keeps itself), added or taken out, whether its picture store changed, and whether one of the
// net's own parts was put in or taken out, which only a whole drawing follows.
struct NetChanges {
  std::set<int32_t> entities;
  bool pictures = false;
  bool whole = false;
};
NetChanges ChangesInNet(const xml::Node& pNet, const std::vector<const xml::ChangeSet*>& pChanges);
// Whether Draw, which draws the entities by their Index, draws them in the order of the XML.
bool DrawnInDocumentOrder(const xml::Node& pNet);
// Gives every node of `pShown` the picture of the node of its key in the net's picture store,
// read into `pStore`, which ends empty; an empty store changes nothing.
void RestorePictures(const xml::Node& pNet, diagram::FlowDiagram& pShown, diagram::FlowDiagram& pStore);
// Whether every SaveChangesOf compares the net it leaves with a whole save of the control into
// a copy and stops the program on a difference. On in debug builds, off otherwise.
void SetChangeWiseChecks(bool pOn);
bool ChangeWiseChecks();
}  // namespace VireoCanvas

// The net object: the one public class of the net library. It works on the `Net` element of one
// net (and on the flow-diagram control that shows it) handed in by the caller, reaching every
// entity through the shape object of its kind. It keeps nothing between calls but the deletion
// texts and flag its caller sets, so the designer makes one for each operation and drops it.
// Entities and links of a net take their ids from one counter, `LastEntityId`; a node or link of
// the control carries "K|" and its element's id as its key. Errors leave with the operation's
// location appended (" cNet.AddEntity() "). Deleting talks to the user (notices, one question)
// through the UI services it is given.
class cNet {
 public:
  // `uiServices` shows the deletion notices and asks the deletion question; a net object made
  // without one raises 91 where it would have to talk to the user, before changing anything.
  explicit cNet(ui::UiServices* uiServices = nullptr) : ui_(uiServices) {}

  // The texts the deletion operations show; the caller takes them from its language texts.
  // Shown when the current link cannot go because its mirror is connected in the sub-net.
  const std::string& MsgRemoveLink() const { return msgRemoveLink_; }
  void SetMsgRemoveLink(const std::string& pText) { msgRemoveLink_ = pText; }
  // Shown when selected items tied to a refined activity were left out of a deletion.
  const std::string& MsgRemoveEntitiesByRelated() const { return msgRemoveEntitiesByRelated_; }
  void SetMsgRemoveEntitiesByRelated(const std::string& pText) { msgRemoveEntitiesByRelated_ = pText; }
  // Shown when the current shape cannot go because one of its links cannot.
  const std::string& MsgRemoveEntityByRelatedToRefined() const { return msgRemoveEntityByRelatedToRefined_; }
  void SetMsgRemoveEntityByRelatedToRefined(const std::string& pText) {
    msgRemoveEntityByRelatedToRefined_ = pText;
  }
  // Shown when a refined activity, or a link at one, was deleted while the sub-net the activity
  // names was already missing from the document.
  const std::string& MsgRemoveSubNetMissing() const { return msgRemoveSubNetMissing_; }
  void SetMsgRemoveSubNetMissing(const std::string& pText) { msgRemoveSubNetMissing_ = pText; }
  // Shown when a refined activity, or a link at one, was deleted while the net the activity names
  // as its sub-net is not its own child (its `NetParentId` is not the net that holds the
  // activity): that net was left whole.
  const std::string& MsgRemoveSubNetForeign() const { return msgRemoveSubNetForeign_; }
  void SetMsgRemoveSubNetForeign(const std::string& pText) { msgRemoveSubNetForeign_ = pText; }
  // Asked before a refined activity goes together with its sub-net.
  const std::string& MsgRemoveEntityByRelatedButAsk() const { return msgRemoveEntityByRelatedButAsk_; }
  void SetMsgRemoveEntityByRelatedButAsk(const std::string& pText) {
    msgRemoveEntityByRelatedButAsk_ = pText;
  }

  // Adds an entity of `pTypeEntity` to the XML of a net that is not on the control (a mirror in a
  // refined activity's sub-net, the title of a pattern net): the next id, the drop point rounded
  // (halves to even), `Index` one above the net's highest, the parent entity `pEntityParentId`.
  void AddEntityToSubnet(const xml::Node& pNet, float px, float py, const std::string& pTypeEntity,
                         const std::string& pEntitiesPatternPath, const xml::Node& pNodeDocLangs,
                         bool pUseDigramaSettings = false, int32_t pEntityParentId = 0) const;
  // Renames the net: `pNet`'s `Description` and its title shape take the default text of the
  // description block `pNodeText` (a `Languages/Language` list), the title all its languages.
  void ChangeTitleSubNet(const xml::Node& pNet, const xml::Node& pNodeText) const;
  // Gives every selected shape the texts of `pTextXML` and shows its new default text. Renaming a
  // refined activity renames its sub-net; renaming a sub-process or a state renames, in every net
  // of `pNets`, the shapes of other kinds that stand for it (their XML only).
  void ChangeEntityText(const xml::Node& pNets, const xml::Node& pNet, diagram::FlowDiagram& pAddflow,
                        const xml::Node& pTextXML) const;
  // Gives the texts of `pTextXML` to every link, in every net of `pNets`, that stands for the
  // state `pSttId` and the condition `pConditionId`; `pLinkFlow`, when given, shows each new text.
  // A block without any language (a condition that has no text) leaves the links' texts as they
  // are, and `pLinkFlow` shows its link's own text.
  void ChangeLinkText(const xml::Node& pNets, const xml::Node& pNet, const xml::Node& pTextXML,
                      int32_t pSttId, int32_t pConditionId, diagram::FlowLink* pLinkFlow = nullptr) const;
  // Shows again the stored texts of the node's out-links.
  void RefreshLinkText(const xml::Node& pNet, diagram::FlowNode& pNodoFlow) const;
  // Stores `pShowText` on the selected shapes and links and shows their texts by it; a link's
  // origin shows all its out-links' texts again.
  void ChangeShowTextStatus(const xml::Node& pNet, diagram::FlowDiagram& pAddflow, int32_t pShowText) const;
  // The read-only queries. A net-level query reads one element of the net and fails when it is
  // missing or its text does not convert; the block queries hand out the net's own element, or
  // null. An entity or link query finds the entity `pEntityId` (null when the net has none) and
  // asks the shape of the caller's kind `pType`, not of the stored `Type`: a kind that makes no
  // shape raises 91, and the kinds that stand for no process element answer 0 for its ids
  // without reading the entity.
  std::string GetDescription(const xml::Node& pNet) const;
  xml::Node GetDocumentation(const xml::Node& pNet) const;
  xml::Node GetEntityDescription(const xml::Node& pNet, int32_t pEntityId, const std::string& pType) const;
  xml::Node GetLinkDescription(const xml::Node& pNet, int32_t pEntityId, const std::string& pType,
                               int32_t pLinkId, const std::string& pLinkType) const;
  xml::Node GetEntityDocumentation(const xml::Node& pNet, int32_t pEntityId, const std::string& pType) const;
  int32_t GetEntityParentId(const xml::Node& pNet, int32_t pEntityId, const std::string& pTypeEntity) const;
  int32_t GetEntitySubProId(const xml::Node& pNet, int32_t pEntityId, const std::string& pType) const;
  int32_t GetEntityActId(const xml::Node& pNet, int32_t pEntityId, const std::string& pType) const;
  int32_t GetEntityStateId(const xml::Node& pNet, int32_t pEntityId, const std::string& pType) const;
  int32_t GetEntityShowTextStatus(const xml::Node& pNet, int32_t pEntityId, const std::string& pType) const;
  std::string GetLinkType(const xml::Node& pNet, int32_t pEntityId, const std::string& pType,
                          int32_t pLinkId) const;
  int32_t GetLinkShowTextStatus(const xml::Node& pNet, int32_t pEntityId, const std::string& pType,
                                int32_t pLinkId, const std::string& pLinkType) const;
  int32_t GetLinkStateId(const xml::Node& pNet, int32_t pEntityId, const std::string& pType, int32_t pLinkId,
                         const std::string& pLinkType) const;
  int32_t GetLinkConditionId(const xml::Node& pNet, int32_t pEntityId, const std::string& pType,
                             int32_t pLinkId, const std::string& pLinkType) const;
  // The stored `Type` of the entity; raises 91 when the net has no entity of the id.
  std::string GetEntityType(const xml::Node& pNet, int32_t pEntityId) const;
  xml::Node GetLinkDocumentation(const xml::Node& pNet, int32_t pEntityId, const std::string& pType,
                                 int32_t pLinkId, const std::string& pTypeLink) const;
  std::string GetEntityToolTip(const xml::Node& pNet, int32_t pEntityId, const std::string& pType) const;
  // The view settings the net was saved with; snap and grid are on only for the number 1.
  int32_t GetNetBackColor(const xml::Node& pNet) const;
  int32_t GetNetGridColor(const xml::Node& pNet) const;
  int32_t GetNetGridSize(const xml::Node& pNet) const;
  int32_t GetNetGridStyle(const xml::Node& pNet) const;
  int32_t GetNetZoomValue(const xml::Node& pNet) const;
  bool GetNetSnapToGrid(const xml::Node& pNet) const;
  bool GetNetGridVisible(const xml::Node& pNet) const;
  // Removes every net below `pNet` along `NetParentId`, each after its own children; `pNet`
  // stays. Nets that refer to each other in a loop are refused (5) before anything is removed.
  void RemoveChildNets(const xml::Node& pNets, const xml::Node& pNet) const;
  int32_t GetId(const xml::Node& pNet) const;
  int32_t GetParentNetId(const xml::Node& pNet) const;
  // Ties the entity keyed `pEntityKey` to the process model; a negative id leaves its element as
  // it is, and a key of no entity does nothing.
  void SetEntityBusinessProcessData(const xml::Node& pNet, const std::string& pEntityType,
                                    const std::string& pEntityKey, int32_t pSubProId = -1,
                                    int32_t pActId = -1, int32_t pSttId = -1) const;
  // Writes the state and condition of the out-link `pLinkKey` of the entity keyed `pEntityKey`;
  // a key of no entity does nothing.
  void SetLinkBusinessProcessData(const xml::Node& pNet, const std::string& pEntityType,
                                  const std::string& pEntityKey, const std::string& pLinkKey,
                                  const std::string& pLinkType, int32_t pSttId, int32_t pConditionId) const;
  void SetParentNetId(const xml::Node& pNet, int32_t pNetParentId) const;
  // Adds a shape of `pTypeEntity` dropped at (`px`, `py`): a new entity with the next id, placed
  // by its kind's rule from the rounded drop point, appended to the net and drawn as the selected
  // node. Its text is `pText`, or its kind's starting text when that is empty. An unknown kind
  // raises 91 before anything changes.
  void AddEntity(const xml::Node& pNet, float px, float py, diagram::FlowDiagram& pAddflow,
                 const std::string& pTypeEntity, const std::string& pEntitiesPatternPath,
                 const xml::Node& pNodeDocLangs, bool pUseDigramaSettings = false,
                 const std::string& pText = {}) const;
  // Makes the nodes and links that the control just pasted (its whole selection, each node with
  // its kind in `Tag`) elements of the net: fresh ids and keys for the nodes in selection order,
  // then for the links, and the nodes' geometry and look written into their new entities.
  void AddEntitiesLinksByPaste(const xml::Node& pNet, const std::string& pEntitiesPatternPath,
                               diagram::FlowDiagram& pAddflow, const xml::Node& pNodeDocLangs,
                               bool pUseDigramaSettings = false) const;
  // What one pasted node or link was copied from: its id there (0: none) and its element there
  // (null: not known).
  struct PastedFrom {
    int32_t id = 0;
    xml::Node element;
  };
  // The same for items copied with their elements, `pFrom` holding what each selected node and
  // then each link was copied from. An item gets its id back where no entity or link of the net
  // has it and no item of the paste took it, the next id otherwise, and the counter ends at the
  // highest id given. An item with its element takes from it its documentation, its extended
  // documentation and its properties, the description fitted to `pNodeDocLangs`
  // (FitDescription), before the control's look is written over them; what ties it to the
  // process model is left to the caller.
  void AddEntitiesLinksByPaste(const xml::Node& pNet, const std::string& pEntitiesPatternPath,
                               diagram::FlowDiagram& pAddflow, const xml::Node& pNodeDocLangs,
                               bool pUseDigramaSettings, const std::vector<PastedFrom>& pFrom) const;
  // Writes the control's selected nodes and links, with the ids their keys hold, into the pattern
  // net `pNet` (made with Create and given its title first): the nodes take `Index` 2, 3, ... in
  // selection order, and the net keeps the control's whole picture store. The counter stays.
  void AddEntitiesLinksByPattern(const xml::Node& pNet, const std::string& pEntitiesPatternPath,
                                 diagram::FlowDiagram& pAddflow, const xml::Node& pNodeDocLangs,
                                 bool pUseDigramaSettings = false) const;
  // Adds a link from the node keyed `pOrigenKey` to the node keyed `pDstKey`, with the next id,
  // to the origin's out-links and to the control.
  void AddLink(const xml::Node& pNet, const std::string& pOrigenKey, const std::string& pDstKey,
               diagram::FlowDiagram& pAddflow, const std::string& pEntitiesPatternPath,
               bool pUseDigramaSettings = false) const;
  // A new `Net` element from the net template `Net.xml` of the folder `pPathNet`, in a document
  // of its own, with `NetId` `pId` and the title "Net #" and the id. A template that does not
  // load raises the parser's error code with "DOM : " and the parser's reason.
  xml::Node Create(const std::string& pPathNet, int32_t pId) const;
  // Adds every shape of the net to the control in its drawing order (ascending `Index`; equal or
  // missing values in document order), then every link, deselects everything and restores the
  // shapes' pictures from the net's picture store through the second control
  // `pAddflowGraficos`, which ends empty. What cannot be drawn (`DrawingFaults`: a second entity
  // or link of an id, a link to no entity) is left out; the net keeps it.
  void Draw(diagram::FlowDiagram& pAddflow, const xml::Node& pNet, diagram::FlowDiagram& pAddflowGraficos,
            bool pUseDiagramSettings = false) const;
  int32_t EntityGetSubNetId(const xml::Node& pNet, const std::string& pEntityKey,
                            const std::string& pEntityType) const;
  void EntitySetSubNetId(const xml::Node& pNet, const std::string& pEntityKey, const std::string& pEntityType,
                         int32_t pSubNetId) const;
  // The net's id counter: the last id given to an entity or a link of the net.
  int32_t GetLastEntityId(const xml::Node& pNet) const;
  // Raises the counter to the highest id the net's entities and links carry when it lags behind
  // them (a counter that holds no number counts as 0), and returns it: the id after it is in use
  // nowhere in the net, whatever the file said. Every new id of a net is taken through it. Ids
  // that are no number are left out; a net without the counter raises 91, changing nothing.
  int32_t RaiseLastEntityId(const xml::Node& pNet) const;
  // Deletes the control's selection without asking: refined activities, the links at them and
  // the shapes at those links' other ends are left out (then `MsgRemoveEntitiesByRelated` is
  // shown once), inputs, outputs and titles silently; sub-nets are never touched.
  void RemoveEntities(const xml::Node& pNet, const xml::Node& pNets, diagram::FlowDiagram& pAddflow) const;
  // Deletes the control's current shape under the deletion rules: inputs, outputs and titles
  // never go; a shape with a link whose mirror in a refined activity's sub-net is connected stays
  // (`MsgRemoveEntityByRelatedToRefined`); a refined activity with a sub-net of its own (a net
  // whose `NetParentId` is the net that holds it, and that no other shape names) goes, with the sub-net and
  // every net below it, only on a Yes to `MsgRemoveEntityByRelatedButAsk`. Every link is examined before any
  // mirror is released. A refined activity (or a link at one) whose sub-net is missing from the document goes
  // without the question, and then `MsgRemoveSubNetMissing` is shown; one whose `SubNetId` names a net that
  // is not its own child goes without the question and without touching that net, and then
  // `MsgRemoveSubNetForeign` is shown; one without a sub-net (0) goes like any shape. A node that stays ends
  // unselected; the rest of the selection stays selected.
  void RemoveEntity(const xml::Node& pNet, const xml::Node& pNets, diagram::FlowDiagram& pAddflow);
  // The nets that go when RemoveEntity deletes the refined activity drawn as `pRefined`: its own
  // sub-net first, then every net below it; none when the activity has no sub-net of its own.
  // Nets that refer to each other in a loop are refused (5).
  std::vector<xml::Node> SubNetsGoingWith(const xml::Node& pNets, const xml::Node& pNet,
                                          const diagram::FlowNode& pRefined) const;
  // Deletes the control's current link, releasing its mirrors, unless a mirror is connected in
  // its sub-net (`MsgRemoveLink`); a link at a refined activity whose sub-net is missing goes,
  // and then `MsgRemoveSubNetMissing` is shown; one at a refined activity whose sub-net is not
  // its own child goes, that net untouched, and then `MsgRemoveSubNetForeign` is shown. A link
  // at a refined activity without a sub-net, or whose sub-net holds no mirror of it, simply goes.
  void RemoveLink(const xml::Node& pNets, const xml::Node& pNet, diagram::FlowDiagram& pAddflow) const;
  // Writes the control's view settings, its picture store and every shape (with its out-links
  // and their points) back into the net; what the drawing left out stays as it is. Every shape
  // saved gets its place on the control as `Index`, the element made where it is missing.
  void SaveChanges(const xml::Node& pNet, const diagram::FlowDiagram& pAddflow,
                   const std::string& pEntitiesPatternPath) const;
  // Writes into the net what changed on the control since `pChanges` last forgot, through the
  // writers SaveChanges uses, then forgets: the view settings, the shapes and links noted with
  // their out-links, the drawing order of the shapes renumbered, and the picture store when the
  // pictures changed. The net then holds what SaveChanges would write, except that the picture
  // store, which the net keeps for the pictures alone, still lays out the shapes as it did when
  // it was last written whole; it holds every shape's picture by its key. And a shape removed
  // leaves the Index of the shapes after it as it was (DiagramChanges::gappedFrom): a shape
  // written after that takes a number between its neighbours'. Where the notes cannot
  // tell (the control's content replaced, a shape whose links the control does not show), it
  // writes the whole net as SaveChanges does.
  void SaveChangesOf(const xml::Node& pNet, const diagram::FlowDiagram& pAddflow,
                     const std::string& pEntitiesPatternPath, VireoCanvas::DiagramChanges& pChanges) const;
  // Right after the net was drawn on the control (DiagramChanges::drawn): writes into the net what
  // SaveChanges writes but the picture store, which stays as the net holds it, and forgets, so
  // that from then on only what changes on the control is written.
  void SaveDrawnNet(const xml::Node& pNet, const diagram::FlowDiagram& pAddflow,
                    const std::string& pEntitiesPatternPath, VireoCanvas::DiagramChanges& pChanges) const;
  // Writes what writing the changes left behind (DiagramChanges::Writing), so that the net then
  // holds what SaveChanges would write: the control laid out in the net's picture store again,
  // and the shapes numbered by their place from the first one whose Index stands above it.
  void FinishWriting(const xml::Node& pNet, const diagram::FlowDiagram& pAddflow,
                     VireoCanvas::DiagramChanges& pChanges) const;
  void SetLastEntityId(const xml::Node& pNet, int32_t pId) const;
  // True after a RemoveEntity that deleted a refined activity together with its sub-net.
  bool BorroActividadRefinada() const { return borroActividadRefinada_; }
  void SetBorroActividadRefinada(bool pValue) { borroActividadRefinada_ = pValue; }
  // Gives a node the size and look of its kind's template (folder `pEntitiesPatternPath`); its
  // text, key and position stay, and the net's XML is not touched.
  void ChangeEntityToDefault(diagram::FlowNode& pNodoFlow, const std::string& pEntitiesPatternPath) const;
  xml::Node GetExtendedDocumentation(const xml::Node& pNet) const;
  xml::Node GetEntityExtendedDocumentation(const xml::Node& pNet, int32_t pEntityId,
                                           const std::string& pType) const;
  xml::Node GetLinkExtendedDocumentation(const xml::Node& pNet, int32_t pEntityId, const std::string& pType,
                                         int32_t pLinkId, const std::string& pTypeLink) const;
  // How many out-links of the entity whose out-link text was changed last on this thread lead
  // to an "External_Process", an "Activity" or a "FinalActivity" of `oNodeEntities` (a `Net`).
  int16_t ObtenerLinks(const xml::Node& oNodeEntities) const;
  // Draw with the shapes in document order.
  // Draws again, on a control that showed the net before its XML changed, what the changes
  // touched (`pTouched`): each entity named drawn afresh with its out-links and the links into
  // it, those gone taken off, every shape and link then in the order ReDraw gives them; the
  // pictures from the store when it changed, else each shape drawn again keeps its own. The
  // control then shows what ReDraw shows. False, having changed nothing, where only ReDraw
  // can tell (a part of the net itself replaced, the drawing order not known to follow the
  // XML, a shape that ReDraw would set aside).
  bool ReDrawChanges(diagram::FlowDiagram& pAddflow, const xml::Node& pNet,
                     diagram::FlowDiagram& pAddflowGraficos, VireoCanvas::DiagramChanges& pChanges,
                     const VireoCanvas::NetChanges& pTouched) const;
  void ReDraw(diagram::FlowDiagram& pAddflow, const xml::Node& pNet, diagram::FlowDiagram& pAddflowGraficos,
              bool pUseDiagramSettings = false) const;

 private:
  struct DeletionCheck;
  struct InLinkRemoval;
  class SubNetNotices;
  // The net a refined activity names as its sub-net, and how it stands to the activity's net.
  struct SubNet {
    // None: `SubNetId` 0. Own: a child of the activity's net that no other shape names as its
    // sub-net. Foreign: any other net. Missing: no net of the id.
    enum class Kind { None, Own, Foreign, Missing };
    Kind kind;
    xml::Node net;
  };

  // Whether the shape of `node` may go: 0 never, 1 one of its links may not, 3 ask first (a
  // refined activity with a sub-net), 4 yes, with the mirrors its deletion releases. The links of
  // every kind are examined (a note's or a refined activity's too, for the mirrors at their other
  // ends), each before any mirror is released; nothing is changed.
  DeletionCheck CanDeleteEntity(const xml::Node& pNets, const xml::Node& pNet,
                                const diagram::FlowNode& node) const;
  // Whether `link` may go: 2 when a mirror of it is connected in its sub-net, else 4 with the
  // mirrors to release. The ends of `deleting` (a shape going with the link) are not examined.
  DeletionCheck CanDeleteLink(const xml::Node& pNets, const xml::Node& pNet, const diagram::FlowLink& link,
                              const diagram::FlowNode* deleting) const;
  // The own sub-net of the refined activity drawn as `refined`; raises 91 when it has none.
  xml::Node subNetOf(const xml::Node& pNets, const xml::Node& pNet, const diagram::FlowNode& refined) const;
  // The net the activity's `SubNetId` names and how it stands to `pNet`.
  SubNet foundSubNet(const xml::Node& pNets, const xml::Node& pNet, const diagram::FlowNode& refined) const;
  // What removing the node's in-links from their origins' out-links takes, found beforehand.
  std::vector<InLinkRemoval> inLinkRemovals(const xml::Node& pNet, const diagram::FlowNode& node) const;
  // Deletes an entity that the checks let go: its mirrors, the nets in `nets`, its in-links, its
  // element and its node. Everything is looked up before the first change.
  void deleteEntity(const xml::Node& pNet, const xml::Node& pNets, diagram::FlowDiagram& pAddflow,
                    diagram::FlowNode& node, const DeletionCheck& check,
                    const std::vector<xml::Node>& nets) const;
  // The UI services; raises 91 when the object has none.
  ui::UiServices& ui() const;
  // The shape object of an entity kind; null for a kind that makes none.
  std::unique_ptr<cEntityGraphic> MakeNewGraphicEntity(const std::string& pKind) const;
  // The shape object of `pKind`; raises 91 when the kind makes none.
  std::unique_ptr<cEntityGraphic> shapeOf(const std::string& pKind) const;
  // Runs a query under `location`: asks the shape of `pType` the operation `op` about the net's
  // entity `pEntityId` (null when there is none), with `args` after the entity.
  template <class Op, class... Args>
  decltype(auto) askShape(const char* location, const xml::Node& pNet, int32_t pEntityId,
                          const std::string& pType, Op op, const Args&... args) const;
  // Stores the control's whole file, pictures included, in the net's `Properties/Graphic`.
  void SaveGraphic(const xml::Node& pNet, const diagram::FlowDiagram& pAddflow) const;
  // Writes the control's colours, grid, zoom and snapping into the net's properties.
  void saveViewSettings(const xml::Node& pNet, const diagram::FlowDiagram& pAddflow) const;
  // The shapes and links of the whole control written into their entities.
  void saveShapes(const xml::Node& pNet, const diagram::FlowDiagram& pAddflow,
                  const std::string& pEntitiesPatternPath) const;
  // The work of SaveChangesOf; false, having written part of it, when only a whole save can
  // put the net right. `pGappedFrom` tells where the shapes' Index it leaves may stand above
  // their place.
  bool saveChangedItems(const xml::Node& pNet, const diagram::FlowDiagram& pAddflow,
                        const std::string& pEntitiesPatternPath, VireoCanvas::DiagramChanges& pChanges,
                        bool& pStoreWritten, std::optional<int32_t>& pGappedFrom) const;
  // Draws the entities in the given order, then their links, deselects all, restores pictures.
  void drawEntities(diagram::FlowDiagram& pAddflow, const xml::Node& pNet,
                    diagram::FlowDiagram& pAddflowGraficos, const std::vector<xml::Node>& entities,
                    bool pUseDiagramSettings) const;

  ui::UiServices* ui_ = nullptr;
  std::string msgRemoveLink_;
  std::string msgRemoveEntitiesByRelated_;
  std::string msgRemoveEntityByRelatedToRefined_;
  std::string msgRemoveEntityByRelatedButAsk_;
  std::string msgRemoveSubNetMissing_;
  std::string msgRemoveSubNetForeign_;
  bool borroActividadRefinada_ = false;
};
