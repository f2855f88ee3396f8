#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/diagram_changes.h"
#include "xml/changes.h"
#include "xml/xml.h"

class cBusinessProcess;
namespace diagram {
class FlowDiagram;
}

namespace VireoStudio {

// The document as its undo history sees it: the state a snapshot is taken of and a restored
// state replaces, and the few window operations around a restore. The document implements it
// and hands itself to the history it owns.
class UndoHost {
 public:
  virtual ~UndoHost() = default;

  // How many states the history keeps (the document's CantidadUndoPermitida).
  virtual int32_t UndoDepth() const = 0;

  // The document's XML document, and putting a restored one in its place. Whatever else holds
  // nodes of the replaced document (the window's panels) must be given the restored ones, or
  // its edits would go to a document no longer in use.
  virtual xml::Document XmlDocument() const = 0;
  virtual void SetXmlDocument(const xml::Document& pDocument) = 0;
  // The business-process wrapper; the history binds it to the restored BusinessProcess.
  virtual cBusinessProcess& BusinessProcess() = 0;
  // The net on display: its id, its node, and the document's Nets node.
  virtual int32_t NetId() const = 0;
  virtual xml::Node CurrentNet() const = 0;
  virtual void SetCurrentNet(const xml::Node& pNet) = 0;
  virtual void SetNetsNode(const xml::Node& pNets) = 0;
  // The folder of the entity templates the document names, for writing the diagram into its net.
  virtual std::string EntitiesPatternPath() const = 0;
  // Whether the user moved to another net since it was last asked (lChangeNet); clears the flag.
  virtual bool TakeChangeNet() = 0;

  // The diagram the current net is shown on: its scroll values are kept with every snapshot.
  virtual diagram::FlowDiagram& Diagram() = 0;
  // Draws the current net node afresh on the diagram (what the diagram showed goes first) and
  // applies the net's view settings (colours, grid, zoom), as after loading a net.
  virtual void RedrawCurrentNet() = 0;
  // Writes into the current net's node what changed on the diagram since it was last written,
  // leaving the node as the net object's SaveChanges would. This one writes the whole diagram.
  virtual void WriteDiagramChanges(const xml::Node& pNet, const std::string& pEntitiesPatternPath);
  // After the changes of a step were taken back or done again in the document itself: what
  // shows the document (the diagram, the window's panels) shows it as it now is, redoing what
  // the changes touched. This one draws the current net afresh (RedrawCurrentNet).
  virtual void ShowChanges(const std::vector<const xml::ChangeSet*>& pChanges);
  // What the current net holds of the diagram beyond what changed on it since it was last
  // written (DiagramChanges::Writing), kept with each step; and saying it again for the state
  // an undo or a redo brought back.
  virtual VireoCanvas::DiagramChanges::Writing NetWriting() const { return {}; }
  virtual void SetNetWriting(const VireoCanvas::DiagramChanges::Writing&) {}
  // Whether the process model is known to be in step with the nets (a delete cascade left
  // nothing to remove, or the comparison at open found what is left over, and only gestures
  // changed the document since), kept with each step and said again for the state an undo or a
  // redo brought back. A step that is no gesture of the diagram, and a restart of the history,
  // leave it unknown.
  virtual bool ModelInStep() const { return false; }
  virtual void SetModelInStep(bool) {}
  // Stops (true) and restarts (false) the repainting of the document window.
  virtual void LockWindow(bool pLocked) = 0;
  // Shows the hourglass pointer (true) or the normal one (false).
  virtual void SetWaitCursor(bool pWait) = 0;
  // Lets the editing part report the diagram's grid settings to the application again.
  virtual void NotifyClickInDiagram() = 0;
};

}  // namespace VireoStudio
