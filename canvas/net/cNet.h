#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "xml/xml.h"

namespace diagram {
class FlowDiagram;
}

class cEntityGraphic;

// The net object: the one public class of the net library. It works on the `Net` element of one
// net (and on the flow-diagram control that shows it) handed in by the caller, reaching every
// entity through the shape object of its kind, and keeps nothing between calls, so the designer
// makes one for each operation and drops it. Entities and links of a net take their ids from one
// counter, `LastEntityId`; a node or link of the control carries "K|" and its element's id as
// its key. Errors leave with the operation's location appended (" cNet.AddEntity() ").
class cNet {
 public:
  // Adds an entity of `pTypeEntity` to the XML of a net that is not on the control (a mirror in a
  // refined activity's sub-net, the title of a pattern net): the next id, the drop point rounded
  // (halves to even), `Index` one above the net's highest, the parent entity `pEntityParentId`.
  void AddEntityToSubnet(const xml::Node& pNet, float px, float py, const std::string& pTypeEntity,
                         const std::string& pEntitiesPatternPath, const xml::Node& pNodeDocLangs,
                         bool pUseDigramaSettings = false, int32_t pEntityParentId = 0) const;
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
  // node. An unknown kind raises 91 before anything changes.
  void AddEntity(const xml::Node& pNet, float px, float py, diagram::FlowDiagram& pAddflow,
                 const std::string& pTypeEntity, const std::string& pEntitiesPatternPath,
                 const xml::Node& pNodeDocLangs, bool pUseDigramaSettings = false) const;
  // Makes the nodes and links that the control just pasted (its whole selection, each node with
  // its kind in `Tag`) elements of the net: fresh ids and keys for the nodes in selection order,
  // then for the links, and the nodes' geometry and look written into their new entities.
  void AddEntitiesLinksByPaste(const xml::Node& pNet, const std::string& pEntitiesPatternPath,
                               diagram::FlowDiagram& pAddflow, const xml::Node& pNodeDocLangs,
                               bool pUseDigramaSettings = false) const;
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
  // `pAddflowGraficos`, which ends empty.
  void Draw(diagram::FlowDiagram& pAddflow, const xml::Node& pNet, diagram::FlowDiagram& pAddflowGraficos,
            bool pUseDiagramSettings = false) const;
  int32_t EntityGetSubNetId(const xml::Node& pNet, const std::string& pEntityKey,
                            const std::string& pEntityType) const;
  void EntitySetSubNetId(const xml::Node& pNet, const std::string& pEntityKey, const std::string& pEntityType,
                         int32_t pSubNetId) const;
  // The net's id counter: the last id given to an entity or a link of the net.
  int32_t GetLastEntityId(const xml::Node& pNet) const;
  // Writes the control's view settings, its picture store and every shape (with its out-links
  // and their points) back into the net.
  void SaveChanges(const xml::Node& pNet, const diagram::FlowDiagram& pAddflow,
                   const std::string& pEntitiesPatternPath) const;
  void SetLastEntityId(const xml::Node& pNet, int32_t pId) const;
  // How many out-links of the entity whose out-link text was changed last on this thread lead
  // to an "External_Process", an "Activity" or a "FinalActivity" of `oNodeEntities` (a `Net`).
  int16_t ObtenerLinks(const xml::Node& oNodeEntities) const;
  // Draw with the shapes in document order.
  void ReDraw(diagram::FlowDiagram& pAddflow, const xml::Node& pNet, diagram::FlowDiagram& pAddflowGraficos,
              bool pUseDiagramSettings = false) const;

 private:
  // The shape object of an entity kind; null for a kind that makes none.
  std::unique_ptr<cEntityGraphic> MakeNewGraphicEntity(const std::string& pKind) const;
  // The shape object of `pKind`; raises 91 when the kind makes none.
  std::unique_ptr<cEntityGraphic> shapeOf(const std::string& pKind) const;
  // Stores the control's whole file, pictures included, in the net's `Properties/Graphic`.
  void SaveGraphic(const xml::Node& pNet, const diagram::FlowDiagram& pAddflow) const;
  // Draws the entities in the given order, then their links, deselects all, restores pictures.
  void drawEntities(diagram::FlowDiagram& pAddflow, const xml::Node& pNet,
                    diagram::FlowDiagram& pAddflowGraficos, const std::vector<xml::Node>& entities,
                    bool pUseDiagramSettings) const;
};
