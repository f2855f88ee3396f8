#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Find.h"
#include "cDataEntity.h"
#include "change_flag.h"
#include "com/event.h"
#include "diagram/geometry.h"
#include "print_fields.h"
#include "xml/xml.h"

class cBusinessProcess;
class cNet;
class cProfiles;
class cTasks;
namespace diagram {
class FlowDiagram;
class FlowLink;
class FlowNode;
class ItemFont;
class Picture;
struct DiagramErrorArgs;
struct Hit;
}  // namespace diagram
namespace ui {
class UiServices;
}

namespace VireoCanvas {
class DiagramChanges;
}
namespace xml {
class ChangeSet;
}
namespace VireoStudio {
class CarriedModel;
class CarriedRestore;
struct CascadeLeftovers;
class DocumentWindow;
class LanguagesDialog;
class LayoutEngine;
class PropertyEditors;
class UndoHistory;
class UndoHost;
class VireoHerald;
}  // namespace VireoStudio

// One open process document. It owns the whole `.wfz` file as one XML document in memory, the
// process-model wrapper over its `BusinessProcess` element, its window with the diagram the
// current net is drawn on, the current net, the file name and the changed flag. The application
// object makes one per open document, gives it its key, loads (DocLoad) and shows (DocShow) it,
// routes the document commands to it and drops it when the notifier reports DocDestroy.
//
// Every model wrapper and net object works on nodes of the one XML document, so edits through
// them change the document in place. Questions and notices go through the program's UI services.
class cDocument {
 public:
  // Makes the document's window (the main window's CreateDocumentWindow in the program).
  using WindowMaker = std::function<std::unique_ptr<VireoStudio::DocumentWindow>()>;
  // `pLanguagesDialog` edits the documentation languages; without one LanguagesOptions raises 91.
  // `pPropertyEditors` are the editors EditBPProperties opens; without them it raises 91.
  cDocument(VireoStudio::VireoHerald& pNotifier, WindowMaker pMakeWindow,
            VireoStudio::LanguagesDialog* pLanguagesDialog = nullptr,
            VireoStudio::PropertyEditors* pPropertyEditors = nullptr);
  ~cDocument();
  cDocument(const cDocument&) = delete;
  cDocument& operator=(const cDocument&) = delete;

  // ---- Public state

  // Set whenever the net shown changes; the next undo snapshot clears it.
  bool lChangeNet = false;
  // The key in the application's documents, "K|" and the document id; set before DocLoad.
  std::string DocKey;
  // True once the document has agreed to close; false again when a close was cancelled.
  bool Unloading = false;

  // Texts of section "Document" of the current language, loaded by ChangeLanguage.
  std::string MsgDocSaveFileReadOnly;
  std::string msgDocSaveFileExist;
  std::string msgDocSaveAsFileExist;
  std::string msgDocCloseSaveChanges;
  std::string msgEntityName;
  std::string msgDiagramName;
  // The status bar's pointer position in front of each coordinate.
  std::string msgCoordX = "Coord X: ";
  std::string msgCoordY = "Coord Y: ";
  std::string msgLinkName;
  std::string msgPromptPatternDescription;
  std::string msgPromptExportToDisk;
  std::string msgPromptExportToClipboard;
  std::string msgNoPrinter;
  std::string msgPdfFiles;
  std::string MsgRemoveLink;
  std::string MsgRemoveEntitiesByRelated;
  std::string MsgRemoveEntityByRelatedToRefined;
  std::string MsgRemoveEntityByRelatedButAsk;
  std::string MsgRemoveSubNetMissing;
  std::string MsgRemoveSubNetForeign;
  // The refusal of a paste that holds a kind of shape a paste never takes; the kind follows.
  std::string MsgDocPasteRefused;
  // What a double click or the properties command on a shape that stands for no activity,
  // state or sub-process of the process says instead of opening an editor.
  std::string MsgDocShapeWithoutActivity;
  std::string MsgDocShapeWithoutState;
  std::string MsgDocShapeWithoutSubProcess;
  // The same for a sub-process whose state the process lacks, and for the process's own
  // properties when the top net lacks the title shape that holds its texts.
  std::string MsgDocSubProcessWithoutState;
  std::string MsgDocNetWithoutTitle;
  // How a net that cannot be drawn whole is reported: the word for a net, its faults, and the
  // notice when it is shown without them.
  std::string MsgDocNet;
  std::string MsgDocDuplicateId;
  std::string MsgDocLinkToMissingEntity;
  std::string MsgDocNetDrawnInPart;
  std::string MsgDocUpdatePath;
  std::string MsgDocUpdateVersion;
  std::string MsgDocUpdateVersionGreater;
  std::string MsgDocImportArisError;
  std::string MsgDocImportArisOk;
  // The parts of the report of a document whose nets are damaged.
  std::string MsgDocNetIdShared;
  std::string MsgDocNetParentLoop;
  std::string MsgDocNoRootNet;
  // The reports of a document whose model holds two objects of one id in one collection, or one
  // object holding its id more than once.
  std::string MsgDocModelIdShared;
  std::string MsgDocModelIdTwice;
  // The refusal of a document of an older layout, and the parts of the report of a document
  // that cannot be opened.
  std::string MsgDocCannotOpen;
  std::string MsgDocCannotOpenLine;
  std::string MsgDocMissingElement;
  // Why a file larger than the settings allow is not opened: its size (%1) and the limit (%2)
  // in megabytes, and the setting (%3).
  std::string MsgDocOpenTooLarge;

  // The root net's id, set by DocLoad: the net whose `NetParentId` is 0, the lowest `NetId`
  // among several (VireoStudio::Graph::RootNet), whatever the order of the nets.
  int32_t NetId = 0;
  // The undo depth from the settings, read by DocLoad; the application sets it again after
  // the options dialog.
  int16_t CantidadUndoPermitida = 0;
  // Whether this is the application's active document; the click feedback goes to the
  // toolbar only then. Unset: the document counts as active.
  std::function<bool()> IsActiveDocument;

  VireoStudio::VireoHerald& oNotifier() const { return notifier_; }
  // The window (from DocLoad on) and its diagram; null before.
  VireoStudio::DocumentWindow* ofrmDocument() const { return window_.get(); }
  diagram::FlowDiagram* AddFlow() const;

  // ---- Document state

  // The full path of the document's file (or the template-derived name of a new document).
  std::string Caption() const { return fileName_; }
  void SetCaption(const std::string& pCaption) { fileName_ = pCaption; }
  bool DocumentChanged() const { return changed_; }
  void SetDocumentChanged(bool pChanged) { changed_ = pChanged; }
  // True once the document has a file of its own (loaded from it or saved to it).
  bool HasFile() const { return hasFile_; }
  int32_t CurrentNetId() const { return currentNetId_; }
  // The root net's id (see NetId), set by DocLoad.
  int32_t RootNetId() const { return rootNetId_; }
  // The `Net` element shown, and the `Nets` element.
  xml::Node CurrentNet() const { return net_; }
  xml::Node Nets() const { return nets_; }
  // Whether the documentation, tasks and trees panels are shown.
  bool DocumentationPanelShown() const { return panelDocumentation_; }
  bool TasksPanelShown() const { return panelTasks_; }
  bool TreesPanelShown() const { return panelTrees_; }

  // ---- Load, show, close, save

  // Reloads the texts of section "Document"; with `pWithWindow` the window's texts too. A text
  // that cannot be read keeps its value; without a language file nothing changes.
  void ChangeLanguage(bool pWithWindow);
  // Loads the document from the file `pDocFileName` or, when `pDomDef` is not blank, from that
  // XML text (a new document: the has-file flag stays false). False when the user declined the
  // repair of its pattern paths or its layout is refused (a notice was shown); a document that
  // cannot be opened (unreadable, or without `Nets`, `BusinessProcess` or `Languages`) raises an
  // error naming the file and the parser's reason and line, and so does one whose nets are
  // damaged (two nets of one id, parent nets that form a loop, no root net), naming the nets.
  // In every case but success nothing of the document is kept and no window is made.
  bool DocLoad(int32_t pDocId, const std::string& pDocFileName, const std::string& pDomDef = "");
  // Shows the window, draws the current net and fills the side panels.
  void DocShow();
  // Closes the document, asking first when it was changed: Yes, No or Cancel, also when
  // `pCloseApp` (everything is closing). True when it closed: the window is unloaded and the
  // notifier's DocDestroy has been raised, as the last thing the document does. False when it
  // stays open: Cancel (undo history intact), or Yes and the save did not succeed.
  bool DocClose(bool pCloseApp);
  // Writes the document to its file, asking for one first when it has none. True when the
  // file was written; false when the file choice was cancelled or the target cannot be written
  // for want of permission (a notice was shown). The file is replaced atomically: a failure
  // leaves the old file, the file name and the has-file flag as they were. A save into the
  // file the document has keeps the undo history; a file chosen now starts it afresh.
  // `pUnused` is the flag the callers pass.
  bool DocSave(bool pUnused = false);
  // The same, always asking for the file; the copy has no publication records.
  bool DocSaveAs();

  // ---- Nets

  // Makes the net of the id the current one, without drawing it; raises 91 when there is none.
  void LoadNet(int32_t pNetId);
  // Draws the current net on the diagram with the net's view settings.
  void DrawNet();
  // Writes the diagram into the current net and shows its parent net; on a net whose parent
  // does not exist (the root net) nothing happens.
  void GoToParentNet();
  // Writes the diagram into the current net and shows the root net.
  void GoToRootNet();
  // Starts the undo history afresh on the net now shown, the tools told undo and redo are off.
  void StartUndoInNewNet();
  // Shows or hides the diagram grid; marks the document changed.
  void ShowGrid(bool pShow);
  // Sets the diagram's zoom to `pLevel` percent in both directions, tells the notifier and marks
  // the document changed; the callers keep the level between 10 and 999.
  void ChangeZoomLevel(int32_t pLevel);
  // Selects every shape and every link of the net shown; no undo step.
  void SelectAll();

  // ---- Find

  // The activity shapes of every net whose description (with `pById`: activity id) matches
  // `pText` (VireoStudio::activity_entities::IsFindHit), in the order of the nets and of their
  // entities. With none, every shape of the diagram is deselected and AvisoNoHayActividadesEvent
  // is raised; with hits the diagram is not touched.
  std::vector<Find> BuscarCoincidencias(const std::string& pText, bool pWholeText, bool pById);
  // Shows the shape of entity `pEntityId` (a number as text) of net `pNetId`: the shapes are
  // deselected, the net is shown when it is another one (the net shown written back first), and
  // the shape is selected and brought into view. No undo step.
  void Buscar(const std::string& pEntityId, int32_t pNetId);
  // A find found no activity.
  com::Event<> AvisoNoHayActividadesEvent;

  // ---- The selected shapes

  // A copy of the description block of the selected shape, for the text editor; null when no
  // shape is selected. A title shape among the selection is deselected first; `pEditable` is
  // false for the description of a current input, output or title shape.
  xml::Node GetTextEntitySelected(bool& pEditable);
  // Shows (non-zero) or hides the texts of the selected shapes and links, in the net too.
  void ShowEntityText(int16_t pShow);
  // Puts the dispatcher picture on the current shape (right bottom), or with none removes it
  // (centre top). Marks the document changed, also when no shape is selected.
  void PutPictureDispatcher(const diagram::Picture* pPicture);

  // ---- Queries

  std::shared_ptr<cBusinessProcess> GetBusinessProcess() const { return process_; }
  // The XML text of the whole document.
  std::string GetDocumentAsXML() const;
  // The XML text of the whole document as it stands, for its documentation: the model's
  // sub-processes, activities and states carry the descriptions of their shapes, as a save
  // would copy them. The document itself, its changed flag and its undo history stay as they are.
  std::string GetDocumentAsXMLAsItStands() const;
  // The description of the current net.
  std::string GetActualNetName() const;
  // The diagram that shows the current net, for printing it; null before the window is made.
  diagram::FlowDiagram* GetAddFlowHandle() const { return AddFlow(); }
  // True when the `Nets` element exists and its text, trimmed, is not empty.
  bool GetExistNets() const;
  // The process type: the text of `/BPDefinition/Vertical/Id`, "" without one.
  std::string ObtenerTipoVertical() const;

  // ---- Report filters

  // The document's own `ReportsFilter` element, and a deep copy of its `Nets`.
  xml::Node GetReportFilters() const;
  xml::Node GetNets() const;
  // Puts a deep copy of the filters in place of the document's `ReportsFilter` and marks the
  // document changed; filters the document holds already leave it untouched.
  void UpdateReportsFilter(const xml::Node& pReportsFilter);

  // ---- Languages

  // A deep copy of `/BPDefinition/Languages`.
  xml::Node GetLanguagesAvailablesforDoc() const;
  // The id of the default language of `pDocument` (null: this document); raises 91 when no
  // language is the default.
  std::string GetDefaultLanguageId(const xml::Document* pDocument = nullptr) const;
  // The same, or none when no language of `pDocument` is the default.
  static std::optional<std::string> DefaultLanguageOf(const xml::Document& pDocument);
  // Shows the languages dialog; when it is confirmed, its list replaces the document's (as the
  // last child of `BPDefinition`), the window's lists are refreshed and the document is changed.
  // True when the dialog was confirmed.
  bool LanguagesOptions();

  // ---- New nets

  // Appends a new net to the nets of `pDocument` (the document itself or a document being made):
  // its id is `LastNetId` + 1, its parent `pParentNetId` (0 for a top net, which also makes
  // `pTitle` the whole process description), its title shape named `pTitle` in the default
  // language. `pNewNetId` receives the id.
  void AddNet(xml::Document& pDocument, int32_t pParentNetId, const std::string& pTitle, int32_t& pNewNetId);
  // A `Language` entry from the "DocLanguage" template: `pLanguageId` (or, when empty, the
  // default language of `pDocument`, or of the settings when it has none), `pDescription` and
  // `Default` "1".
  xml::Node MakeFirstLanguagesNodeForNets(const xml::Document& pDocument, const std::string& pDescription,
                                          const std::string& pLanguageId) const;

  // ---- Delete cascade

  // Brings the process model back in step with the nets after the net side of a delete removed
  // shapes or links (VireoStudio::DeleteCascade): model objects, pre-states, post-states and
  // conditions whose shapes or links are gone are removed, links that carried a removed
  // condition are reset, profile rights on shapes no net holds go, and the report filters lose
  // the rows of what went. Takes no undo step; the caller takes one per user action. Raises 91
  // before the document has been loaded.
  void RefreshBPByDelete2();
  // Compares the model with the nets once, as the whole cascade does, removing nothing: the
  // history knows the model in step but for the leftovers found, so that a delete follows only
  // what it took out and those leftovers (removing them as the whole cascade would). Nets the
  // comparison cannot read leave the model unknown, for the next delete's whole cascade.
  void FindModelInStep();

  // ---- New documents, the window's id, the process type's conversion and the import

  // Makes a new document from the definition template of the settings' templates folder and
  // loads it as a document without a file, to be shown like an opened one: its `FileName` is the
  // template's text followed by `DocId`, its pattern paths are folders of the templates folder,
  // the settings' documentation language is its one default language, `pName` names its root
  // net and is the process description, and `pDocXmlType` (the markup of one `Vertical`; ""
  // for none) is its process type. Its undo history holds the new document alone, undo and
  // redo off. False when the load declined the document (the user was told why); a template
  // that cannot be made into a document raises with the reason, naming the template. Either
  // way nothing of it is kept.
  bool DocCreate(int32_t DocId, const std::string& pName, const std::string& pDocXmlType);
  // The native id of the document's window; raises 91 before the document has a window.
  std::uintptr_t DocHwnd() const;
  // The import of process definitions made with other tools; it does nothing.
  void ImportAris();
  // Whether the document has a process type other than the generic one.
  bool ValidConvertToKorvanBPMProcess() const;
  // Gives the document the generic process type of the template; true when the type changed,
  // which marks the document changed and shows the type in the window.
  bool ConvertToKorvanBPMProcess();

  // ---- Patterns

  // Saves the selected shapes of the net shown, and the links whose two ends are among them, as
  // a pattern file (".wft", root `Net`): a top net whose title holds the description the user
  // types, in the document's default language. Titles, inputs and outputs never go into a
  // pattern and are deselected first, as is every link with an end left out; with no shape left
  // selected nothing is asked. The file is chosen in the user's patterns folder, which then
  // becomes the folder of the file; a read-only target is reported and not written. After the
  // write the diagram is deselected. The document itself and its undo history do not change;
  // cancelling either question writes nothing.
  void DocSaveAsPattern();
  // Prints the net shown through the window's print control with the page settings of the
  // settings file, the header's and footer's fields expanded; with no printer installed it says
  // "MsgNoPrinter" and prints nothing.
  void DocPrint();
  // What the print fields stand for now: the date and time, the process's and the current net's
  // names and the window's caption (the page count is left for the print to give).
  VireoStudio::PrintFieldValues GetPrintFieldValues() const;
  // Adds the shapes and links of the pattern file `pPatternFile` (all but its title) into the
  // net shown as a paste, where they are the selection: new ids and keys from the net's counter,
  // the pattern's places and looks, and their model objects (AddSelectionToBusinessProcess). The
  // document is changed. A file that cannot be read, or whose root is no `Net`, raises with the
  // reason and changes nothing; a pattern holding a shape of a kind a paste never takes is
  // refused as such a paste is. A failure part-way puts the document back as it was. The insertion is one
  // user action: the caller takes its one undo step (SaveNet) afterwards.
  void AddPattern(const std::string& pPatternFile);

  // ---- Model objects of new shapes and links. None takes an undo step: the caller takes one
  // per user action.

  // Gives the new shape keyed `pEntityKey` ("K|" and its entity id) of kind `pEntityType` its
  // model objects: an activity with its type and execution codes, a state, or a state and a
  // sub-process; other kinds get none. The new model id is written on the shape's entity of
  // `pNet`, when the net holds it. Ids come from the process counter; one that would overflow
  // raises 6 before anything is added.
  void AddEntityToBusinessProcess(xml::Node& pNet, const std::string& pEntityKey,
                                  const std::string& pEntityType);
  // The sub-net connector of a new link of the current net that touches a refined activity: an
  // output connector for a link out of it, an input connector for a link into it, added to the
  // activity's sub-net at the centre of the other shape and standing for it. A refined activity
  // without a sub-net (none named, or one the document does not have) gets none.
  void AddEntitiesToSubnet(const std::string& pKeyOrg, const std::string& pKeyDst);
  // The model side of a new link of the current net between the shapes keyed `pKeyOrg` and
  // `pKeyDst`: a post-state, a pre-state guarded by a new default condition (stamped on the link
  // and, from an input connector, on the links it stands for in the parent nets), or membership
  // of a sub-process; pairs of other kinds change nothing, and so does a pair where a shape stands
  // for no model object (the model holds none of its id). Parent nets that form a loop raise 5
  // before anything changes. `pPatternPath` is not used.
  void AddLinkToBusinessProcess(const std::string& pKeyOrg, const std::string& pKeyDst,
                                const std::string& pPatternPath);
  // The model side of a paste, once the net has given the diagram's selected (pasted) shapes
  // and links their entities: the model objects of every selected shape, a sub-net for every
  // refined activity among them (the current net its parent, the shape's text its title), the
  // connectors of their links, and the model side of every out-link of the selected shapes. The
  // nets tree is refreshed when sub-nets were added.
  void AddSelectionToBusinessProcess();

  // ---- Undo history: one per document, from DocLoad until the document closes. Each member
  // does nothing before the document has been loaded.

  void Undo();
  void Redo();
  // Whether the history holds a state to go back to, or one to go forward to.
  bool CanUndo() const;
  bool CanRedo() const;
  void AddFileToDiskUndoRedo();
  void InicializarVector();
  void InicializarVectorSinAgregar();
  void SaveNet();
  void EliminarArchivosTemporales();
  // With `pWhole`, the next history (from DocLoad or DocNew on) keeps a whole snapshot of the
  // document at every step and every gesture writes the whole diagram into its net, as earlier
  // releases did; otherwise (the default) each step keeps what changed and a gesture writes what
  // it changed. Both leave the same documents; the comparison tests run both.
  void KeepWholeUndoStates(bool pWhole);

  // ---- Events of the document (only the active document's reach the application)

  com::Event<bool> ActualizarUndoEvent;
  com::Event<bool> ActualizarRedoEvent;
  // False before a long operation, true after it: the main toolbar's repainting.
  com::Event<bool> ActualizarRedrawEvent;

  // ---- Net view events: raised when a net's view settings are applied to the diagram (a net
  // drawn, an undo or a redo) with the grid's values read back, and when the window reports
  // that the profiles changed, with the document itself.

  com::Event<bool> ActualizarShowGridEvent;
  com::Event<bool> ActualizarSnapToGridEvent;
  com::Event<const std::string&> ActualizarGridSizeEvent;
  com::Event<cDocument&> RecargarPerfilesComboMenuEvent;

  // ---- Formatting the selection and the diagram. Colours are the control's (BGR order), the
  // codes the control's enumerations. Selected shapes and links are visited in the order they
  // were selected; an item a command does not apply to is left as it is. Each command marks the
  // document changed and repaints the diagram unless it says otherwise; the members that say so
  // take one undo step when they changed something, the others leave the step to their caller.
  // A failure is raised again with the member named in its source; what the command changed
  // before it stays, and the document is then not marked changed.

  // The diagram's background and grid; no undo step.
  void ChangeBackColor(int32_t pColor);
  void ChangeGridColor(int32_t pColor);
  // Both grid spacings.
  void ChangeGridSize(int32_t pSize);
  void ChangeGridStyle(int32_t pStyle);
  void ChangeSnapToGrid(bool pSnap);
  // Selected shapes, then selected links.
  void ChangeDrawColor(int32_t pColor);
  // Selected links.
  void ChangeLineDrawColor(int32_t pColor);
  // Selected shapes and selected common links; one undo step.
  void ChangeDrawWidth(int32_t pWidth);
  // Selected links; one undo step.
  void ChangeLineStyle(int32_t pStyle);
  // Selected shapes; one undo step each (the border style and the picture position only while
  // TakeSnapshot is true).
  void ChangeEntityAutoSize(int32_t pMode);
  void ChangeEntityBorderStyle(int32_t pStyle);
  void ChangeEntityOrientation(int32_t pRotation);
  void ChangeEntityPicturePosition(int32_t pPosition);
  void ChangeEntityShape(int32_t pShape);
  void ChangeEntitySizeable(bool pSizeable);
  void ChangeTextAlignment(int32_t pAlignment);
  // 0 to the front, 1 to the back: selected shapes, then selected links; no undo step.
  void ChangeEntityLinkZorder(int32_t pOrder);
  // The font and text colour of the selected shapes, then of the selected links; no undo step.
  void ChangeFont(const std::string& pFontName);
  void ChangeFontBold(bool pBold);
  void ChangeFontItalic(bool pItalic);
  void ChangeFontUnderline(bool pUnderline);
  void ChangeFontSize(int32_t pSize);
  void ChangeFontColor(int32_t pColor);
  // Selected shapes but activities of execution type "A"; -1 makes them transparent. No undo step.
  void ChangeEntityFillColor(int32_t pColor);
  // Selected shapes. A picture is placed relative to the text, with no fill (activities of
  // execution type "A" keep theirs) and no border. An empty picture removes theirs, and an
  // activity whose picture is removed gets its kind's fill and a solid border back; other
  // shapes keep their look. The caller takes the undo step.
  void ChangeEntityPicture(const diagram::Picture& pPicture);
  // 0 top, 1 bottom, 2 left, 3 right: the selected shapes centred on one line; any other mode
  // moves nothing. No repaint, no undo step.
  void AlignEntities(int32_t pMode);
  // 0 height, 1 width, 2 both, copied from the first selected shape; one undo step.
  void EntitiesMakeSameSize(int32_t pMode);
  // 0 tree, 1 hierarchical, 2 symmetric: the diagram arranged by the document's engine of that
  // kind, when it has one; the links keep their line styles. When the arrangement moved a shape
  // or a link, the document is marked changed and takes one undo step; a net the engine left as
  // it was (an empty one, another kind) stays unmarked. No repaint.
  void ChangeLayout(int32_t pKind);
  // The selected shapes back to their patterns, without picture; one undo step.
  void ChangeToDefaultSettings();
  // The texts of the description block `pText` go to every selected shape, in the net and on
  // the diagram (to the shapes of the same state or sub-process in every net, and to the title
  // of a refined activity's sub-net); the nets tree follows when that can change it. No undo step.
  void ChangeEntityText(const xml::Node& pText);
  // The process description and the current net's title; on the root net the title shapes'
  // texts too (they end as the diagram's selection). No undo step.
  void ChangeBusinessProcesDescription(const xml::Node& pDescription);
  // Shows the document window, not modally.
  void DocShowForm();
  // While false, ChangeEntityBorderStyle and ChangeEntityPicturePosition take no undo step.
  bool TakeSnapshot = true;

 private:
  // What a formatting command does to one selected shape or link; false when the command does
  // not apply to it.
  using ShapeFormat = std::function<bool(diagram::FlowNode&)>;
  using LinkFormat = std::function<bool(diagram::FlowLink&)>;
  // Runs the formatting command `pLocation` over the selection: `pShape` on every selected
  // shape, then `pLink` on every selected link (either may be empty). With `pSnapshot` one undo
  // step is taken when the command applied to any item. Repaints and marks the document changed.
  void FormatSelection(const char* pLocation, bool pSnapshot, const ShapeFormat& pShape,
                       const LinkFormat& pLink = {});
  // Runs the diagram-wide command `pLocation`; repaints and marks the document changed.
  void FormatDiagram(const char* pLocation, const std::function<void(diagram::FlowDiagram&)>& pChange);
  // The execution type of the model activity a shape of kind "Activity" stands for; none for
  // other shapes and for an activity the model does not hold.
  std::optional<std::string> ActivityExecutionType(const diagram::FlowNode& pShape) const;
  // Gives a shape whose picture was removed its fill and border back (activities only).
  void ResetLookWithoutPicture(diagram::FlowNode& pShape) const;

  // One automatic layout engine per kind (tree, hierarchical, symmetric), made with the window.
  std::array<std::shared_ptr<VireoStudio::LayoutEngine>, 3> layoutEngines_;

 public:
  // ---- Selection feedback: what the user clicked, for the toolbar and the documentation panel

  // The kind (Tag) of the shape clicked last; empty after a click on the net's title shape.
  std::string ActividadSeleccionada;

  // ---- Clipboard, duplication and deletion

  // Copies the selected shapes and the links between them to the clipboard, in the diagram's own
  // format, which every document of the program can paste, with what the shapes hold in the nets
  // and the model (VireoStudio::CarriedModel). Titles, inputs and outputs are deselected first
  // and never copied. The net, the model and the undo history do not change.
  void Copy();
  // Copies the selection, then deletes it as the Delete key does, with its questions and its
  // one undo step; what the user keeps stays copied.
  void Cut();
  // Pastes the clipboard into the net shown as the selection, placed by MakeOffset. The shapes
  // and links of a copy come back with their texts, their model objects and the sub-nets of
  // refined activities as the copy carried them (VireoStudio::CarriedRestore), each keeping its id
  // where the document uses it for nothing and taking a new one where it would collide, so that a
  // cut and a paste is a move; what a copy does not carry is made new, as for shapes drawn by
  // hand: the model objects, a sub-net for every refined activity with the connectors of its
  // pasted links, and the model side of every pasted link. False, changing nothing, when the
  // clipboard holds nothing the diagram can paste, or when it holds a shape of a kind the
  // program's copy never writes (a title, an input, an output or no shape kind at all): that is
  // told with "MsgDocPasteRefused" and the kind.
  // All or nothing: a failure part-way puts the nets and the model back as they were, takes the
  // pasted items off the diagram and raises. Takes no undo step: the caller takes one on true.
  bool Paste();
  // Copies and pastes the selection, then empties the clipboard; with no shape to copy nothing
  // happens. True when something was pasted: the caller takes the undo step.
  bool Duplicate();
  // Deletes the selection as the Delete key does.
  void DeleteSelectedEntities();

 private:
  // The diagram's key event: Delete deletes the selection, the numeric keypad's "+", "-" and
  // "*" zoom in, out and to 100 %.
  void Addflow_KeyDown(int16_t pKeyCode, int16_t pShift);
  // Deletes the current shape, the selected shapes and the current link through the net
  // object's deletion rules and questions, then lets the model follow; one undo step, or a new
  // history when a refined activity went with its sub-net. A deletion that removed nothing
  // changes nothing.
  void DeleteSelection();
  // Zooms to `pLevel` kept between 10 and 999 %, and takes the undo step.
  void ZoomByKey(int32_t pLevel);
  // Copies the selection without its fixed shapes; false when no shape was left to copy.
  bool CopySelection();
  // Moves the selected shapes, keeping their layout, so that their bounding box starts where a
  // mouse button was pressed last on the net shown, or, without such a point, `pOffset` right
  // of and below where it stands; a box that would then cover the net's title goes below it.
  void MakeOffset(float pOffset);
  // A pasted shape shows only what the activity it will stand for has (`pActivity`, its element;
  // null for a new one, made as one drawn by hand): without dispatchers it loses the dispatcher
  // picture its copy showed, and unless the activity runs by itself the automatic fill.
  void ShowOnlyWhatTheActivityHas(diagram::FlowNode& pShape, const xml::Node& pActivity) const;
  // Runs `pBody`; when it fails, the document goes back to what it was before and the error goes
  // on (UndoHistory::TakingBackOnFailure).
  void TakingBackOnFailure(const std::function<void()>& pBody);
  // Runs `pBody`, which only brings the document's own records up to date: its changes join the
  // current undo state where they can (UndoHistory::TakeIntoCurrentState).
  void TakeIntoUndoState(const std::function<void()>& pBody) const;
  // Takes the shapes `pPasted` off the diagram after a failed paste took the document back.
  void TakeBackPastedItems(const std::vector<diagram::FlowNode*>& pPasted);
  // Takes the items of `pItems` into the net shown as a paste does (placed by MakeOffset with
  // `pOffset`), or, when one is of a kind a paste never takes, tells which and takes none:
  // false then, the document and the diagram as they were. Items of a copy that carried its
  // model side (`pCarried`) get back what they held (AddCarriedToBusinessProcess).
  bool TakeInItems(diagram::FlowDiagram& pItems, float pOffset,
                   const VireoStudio::CarriedModel* pCarried = nullptr);
  // The model side of a paste of items whose copy carried it, once the net has given the
  // pasted shapes and links their entities from `pFrom` (the element each selected shape, then
  // each link, was copied from; null for none): what the copy carried
  // (VireoStudio::CarriedRestore), and what it could not give back made as
  // AddSelectionToBusinessProcess makes it.
  void AddCarriedToBusinessProcess(const VireoStudio::CarriedModel& pCarried,
                                   const std::vector<xml::Node>& pFrom);
  // The model side of the selected (pasted) shapes and links that `pRestored` did not give back,
  // all of it without one, as AddSelectionToBusinessProcess describes it.
  void AddMissingModelSide(const VireoStudio::CarriedRestore* pRestored);
  // Marks the copies this document puts on the clipboard, so that a paste knows a copy of its own.
  std::string copyMark_;

 private:
  // The document as its undo history sees it.
  class UndoAdapter;

  // Stamps the new condition `pConditionId` of state `pSttId` on the diagram link from
  // `pKeyOrg` to `pKeyDst` (and on the parent-net links an input connector stands for), gives
  // every link of that condition the texts of `pDescription`, and shows the labels of the
  // origin's branches to activities once it has two. Without such a diagram link nothing changes.
  void AddDataConditionToLinks(int32_t pSttId, int32_t pConditionId, const std::string& pKeyOrg,
                               const std::string& pKeyDst, const xml::Node& pDescription);
  // Selection feedback
  // Hands an element's documentation, its title, the net and sub-net ids (-1 for none), its
  // extended documentation and a copy of the document's languages to the documentation panel.
  void LoadDocumentationToForm(xml::Node pDocumentation, const std::string& pTitle, int32_t& pNetId,
                               int32_t& pSubNetId, xml::Node pExtendedDocumentation);
  // The net's documentation under `pTitle`, with the net's id; `pExtended` adds the extended one.
  void LoadNetDocumentationToForm(const std::string& pTitle, bool pExtended);
  // The states of the clicked shape or link for the toolbar, and its documentation for the
  // panel; only while this is the active document.
  void NotifyClickEntity(const diagram::FlowNode& pNode);
  void NotifyClickLink(const diagram::FlowLink& pLink);
  void NotifyFont(const diagram::ItemFont& pFont);
  // The title the panel shows over a shape's documentation.
  std::string EntityDocumentationTitle(const diagram::FlowNode& pNode) const;
  // After a rename: the panel's title follows the new texts of the shapes and of their links
  // when it shows the documentation of one of them.
  void RetitleDocumentation(const std::vector<diagram::FlowNode*>& pShapes);
  bool IsActive() const { return !IsActiveDocument || IsActiveDocument(); }

  // Loading
  void RaiseCannotOpen(const std::string& pFile, const xml::ParseError& pError) const;
  // Refuses (5) a file larger than the settings' `Documents/OpenLimitMB`, naming its size, the
  // limit and the setting.
  void RefuseTooLarge(const std::string& pFile) const;
  // The node found at `pPath`; a missing one raises 91 naming the file and the path.
  xml::Node Required(const xml::Node& pNode, const std::string& pPath, const std::string& pFile) const;
  // Raises `pNumber`: the file cannot be opened, for `pReason`.
  [[noreturn]] void RaiseRefused(int32_t pNumber, const std::string& pFile, const std::string& pReason) const;
  // Refuses nets the document cannot be worked on with, naming the nets: two nets of one id
  // (5), parent nets that form a loop (5), no root net (91).
  void RefuseDamagedNets(const xml::Node& pNets, const std::string& pFile) const;
  // Refuses a model with two objects of one id in one numbered collection (5), naming the id
  // and the collection.
  void RefuseSharedModelIds(const xml::Node& pProcess, const std::string& pFile) const;
  bool AcceptLayout(const xml::Document& pDom, const std::string& pFile);
  bool RepairPatternPaths(const xml::Document& pDom);
  bool ExistPaths(const std::vector<std::string>& pPaths) const;
  // Refuses a document with a net that cannot be drawn whole: raises 5 naming the file, the
  // first such net and its faults.
  void RefuseUndrawableNets(const xml::Node& pNets, const std::string& pFile) const;
  // The net named with its faults ("net 3 \"Review\": duplicate id 5"); "" when it has none.
  std::string NetFaultsText(const xml::Node& pNet) const;
  // Tells the user, the first time the current net is shown, that it cannot be drawn whole.
  void TellUndrawableNet();
  void TakeLoaded(xml::Document pDom, bool pFromFile);
  void BindWindow();
  void ResetDocument();
  // Closing and saving
  bool CloseDocument(bool pFromWindow);
  bool Save(bool pSaveAs, const char* pLocation);
  std::optional<std::string> ChooseTarget(bool pSaveAs);
  bool CannotWrite(const std::string& pTarget) const;
  bool WriteDocument(const std::string& pTarget, bool pDropServers);
  // The history restarts from the document as it is; `pReportTools` disables undo and redo.
  void RestartUndo(bool pReportTools);
  // After a save, or after the history restarted from the document as it is: the current state
  // is the one the file holds, unless the document has changes to save.
  void MarkSavedUnlessChanged();
  // What names the document's file and its copies in the repository: the file name the document
  // holds and its publication records (null when it has no place for them).
  struct FileIdentity {
    std::string fileName;
    xml::Node servers;
  };
  FileIdentity KeptFileIdentity() const;
  // Puts the file name and the records back where an undo or a redo changed them.
  void PutBackFileIdentity(const FileIdentity& pIdentity);
  // Undo or Redo of the history, the file identity kept.
  void StepInHistory(void (VireoStudio::UndoHistory::*pStep)());
  // Runs `pRestart`, which starts the undo history afresh without taking anything out of the
  // nets or the model: the model stays as much in step with the nets as it was, so the first
  // deletion after it cleans up what it takes away, as a later one does.
  void KeepingModelStep(const std::function<void()>& pRestart);
  void ActualizarEntidades();
  void UpdateBPForSave();
  // Undo: the history is made with the window and goes when the document closes.
  void StartUndoHistory();
  void DropUndoHistory();
  // Puts a restored XML document in place, its nets, current net and process wrapper bound by
  // the history already, and binds the window's panels to it.
  void TakeRestoredDocument(const xml::Document& pDocument);
  // Shows the document again after the history took the changes of a step back, or did them
  // again, in the document itself.
  void ShowChanges(const std::vector<const xml::ChangeSet*>& pChanges);
  // Gives the window's panels the document's nets, process, attributes, profiles and tasks.
  void RefreshPanels();
  void CheckAgainstWholeDrawing(const diagram::FlowDiagram& pFlow);

  // Draws the current net node afresh on a cleared diagram with the net's view settings.
  void RedrawCurrentNet();
  // The folder a pattern path of the document (or of `pDocument`) names, resolved below the
  // templates folder; "" when it names none there.
  std::string PatternPath(const char* pElement, const xml::Document* pDocument = nullptr) const;
  // Nets
  std::string EntitiesPatternPath() const;
  void SaveDiagramIntoNet();
  void ShowNet(int32_t pNetId);
  // Writes the diagram into the current net and shows the net of the id, the window's nets tree
  // following.
  void SwitchToNet(int32_t pNetId);
  // Selects the shape of the entity id on the diagram and brings it into view; null, changing
  // nothing, when the diagram has no such shape.
  diagram::FlowNode* RevealShape(int32_t pEntityId);
  void ApplyNetView();
  void NotifyClickInDiagram();
  // Handlers of the window's and the diagram's events
  void ofrmDocument_ActivateForm();
  void ofrmDocument_ChangeNet(int32_t pNetId);
  void ofrmDocument_CloseForm();
  void ofrmDocument_DocumentChange();
  void ofrmDocument_GoToActivity(int32_t pNetId, int32_t pEntityId);
  void ofrmDocument_HideForm(const std::string& pPanel);
  void ofrmDocument_ShowForm(const std::string& pPanel);
  // The panel's task list takes the place of the process's `Tasks`, last in `BusinessProcess`;
  // the panel's list and the process's are then bound to the element now in the document.
  void ofrmDocument_ActualizarTareas(const std::shared_ptr<cTasks>& pTasks);
  void ofrmDocument_ClickAttribute(xml::Node& pDocumentation, xml::Node& pExtended,
                                   const std::string& pTitle);
  // Hands the documentation of an element that belongs to no net (an attribute, a profile) to
  // the documentation panel.
  void LoadDocumentationOutsideNets(xml::Node& pDocumentation, xml::Node& pExtended,
                                    const std::string& pTitle);
  // The documentation panel wrote into a refined activity's documentation: the net it opens
  // (`NetId` equal to the id) takes a copy of its `Languages`; no such net, nothing.
  void ofrmDocument_ChangeDocToSubNet(int32_t pNetId, const xml::Node& pDocumentation);
  // The same the other way: the panel wrote into a net's documentation, and the shape of any
  // net whose `SubNetId` is the net's id takes a copy of its `Languages`.
  void ofrmDocument_ChangeDocToEntity(int32_t pNetId, const xml::Node& pDocumentation);
  // The trees panel's copy of `Attributes` goes last in the business process in place of the
  // element there, and the process's attribute collection is bound to it, so the panel, which
  // holds that collection, goes on editing what the file keeps.
  void ofrmDocument_ActualizarAtributos(const xml::Node& pAttributes);
  void SetPanelShown(const std::string& pPanel, bool pShown);

  // The window; raises 91 before the document has been loaded.
  VireoStudio::DocumentWindow& Window() const;
  ui::UiServices& Ui() const;
  std::string Title() const;

  VireoStudio::VireoHerald& notifier_;
  WindowMaker makeWindow_;
  VireoStudio::LanguagesDialog* languagesDialog_;
  VireoStudio::PropertyEditors* propertyEditors_;

  xml::Document dom_;
  xml::Node nets_;
  xml::Node net_;
  int32_t rootNetId_ = 0;
  int32_t currentNetId_ = 0;
  std::shared_ptr<cBusinessProcess> process_;
  std::unique_ptr<VireoStudio::DocumentWindow> window_;
  std::string fileName_;
  bool hasFile_ = false;
  VireoStudio::ChangeFlag changed_;
  bool panelDocumentation_ = false;
  bool panelTasks_ = false;
  bool panelTrees_ = false;
  // The nets the user was told could not be drawn whole.
  std::set<int32_t> toldUndrawable_;
  std::unique_ptr<VireoStudio::UndoHost> undoHost_;
  std::unique_ptr<VireoStudio::UndoHistory> undo_;
  bool wholeUndoStates_ = false;
  // Whether the model is known to be in step with the nets (UndoHost::ModelInStep), but for the
  // leftovers the comparison at open found, which every delete's cascade takes along.
  bool modelInStep_ = false;
  std::unique_ptr<VireoStudio::CascadeLeftovers> leftovers_;
  // What changed on the diagram since it was last written into the current net.
  std::unique_ptr<VireoCanvas::DiagramChanges> diagramChanges_;

  // ---- Drawing tools
 public:
  // The drawing tool chosen last ("ID_Mouse" at first); whether a left press on the diagram
  // creates a shape of its kind; whether drawing stays on after a shape was created.
  const std::string& CurrentTool() const { return currentTool_; }
  bool IsDrawing() const { return isDrawing_; }
  bool DrawingLocked() const { return drawingLocked_; }
  // True while the trees panel waits for an activity picked on the diagram: a press then
  // creates nothing.
  bool AssigningActivity = false;
  // A tool of the main window's drawing palette: "ID_Lock_UnlockDrawing" locks drawing on
  // (`pPressed`) or off, "ID_Mouse" goes back to the pointer, "ID_Link" makes every press on a
  // shape draw a link from it (its sizing spots then resize nothing) until another tool is
  // chosen, any other id arms drawing with the drawing pointer.
  void DiagramToolClick(const std::string& pToolId, bool pPressed);
  // Back to the pointer, the main window told to show the pointer tool pressed; the tool chosen
  // and the lock stay. The application calls it when another document becomes active.
  void CancelDrawing();
  // Creates a shape of the current tool's kind centred at the window point (`pX`, `pY`) of the
  // diagram's events, with its model objects, the sub-net of a refined activity or the profile
  // rights of an organisational frame, and takes its undo step (a refined activity's with its
  // sub-net). Drawing then ends unless it is locked. A tool that draws no shape creates
  // nothing. On a failure the shape is taken away again, drawing stays on and the error
  // reaches the caller.
  void CreateEntityByDrawing(float pX, float pY, const std::string& pEntitiesPatternPath);
  // The diagram point under a window point of the diagram's events: X * 100 / horizontal zoom
  // + horizontal scroll, the same vertically; a zoom below 1 counts as 1, as in the view.
  diagram::Point DiagramPoint(float pX, float pY) const;

 private:
  void AddFlow_MouseDown(int16_t pButton, int16_t pShift, float pX, float pY);
  // Adds the shape of the current tool at the diagram point with everything it brings, or,
  // when that fails part-way, nothing.
  void AddDrawnEntity(float pX, float pY, const std::string& pEntitiesPatternPath);
  // The counters as a drawing found them (raised), so that a drawing that fails part-way takes
  // back what it added by the ids it took: the model objects and nets above them, and the
  // profiles' records of the shape.
  struct DrawnAdditions {
    DrawnAdditions(const xml::Document& pDom, cBusinessProcess& pProcess, int32_t pEntityId);
    // Removes them and sets the model's and the graph's counters back; true when a net went.
    bool TakeBack(const xml::Document& pDom, cBusinessProcess& pProcess, int32_t pNetId,
                  int32_t pShapeId) const;
    int32_t entityId;
    int32_t modelId;
    int32_t netId;
  };
  // What the new shape `pShape` of the current tool brings: its model objects, its rights or its
  // sub-net, then its undo step.
  void TakeDrawnEntity(const cNet& pNet, diagram::FlowNode& pShape);
  // Every profile without a record of the organisational frame created last on the current net
  // gets one, with the right "ViewInTrace".
  void SetPermisosOrgFrame(const cNet& pNet);
  // Pointer mode: the default pointer, the mouse editing the diagram again.
  void ShowPointerMode();
  // Pointer mode, and the main window told to show the pointer tool pressed.
  void EndDrawing();

  std::string currentTool_ = "ID_Mouse";
  bool isDrawing_ = false;
  bool drawingLocked_ = false;

  // ---- Diagram input: what the mouse does on the diagram

 public:
  // The last pointer position over the diagram, in diagram units.
  int32_t PointerX() const { return pointerX_; }
  int32_t PointerY() const { return pointerY_; }

 private:
  // Subscribes the handlers below to the window's diagram.
  void BindDiagramInput();
  void AddFlow_DblClick();
  void Addflow_MouseMove(int16_t pButton, int16_t pShift, float pX, float pY);
  void AddFlow_MouseUp(int16_t pButton, int16_t pShift, float pX, float pY);
  void AddFlow_Error(diagram::DiagramErrorArgs& pArgs);
  // Where a double click on a shape other than a refined activity, an input or an output, or
  // on the empty diagram, opens the property editor of that shape or of the process.
  void EditPropertiesOnDoubleClick();
  // The pointer follows what lies under it while the pointer tool is chosen.
  void ShowPointerFor(diagram::FlowDiagram& pFlow, int32_t pHitCode);
  // The right button: the end of an activity pick, or the selection and the context menu.
  void RightButtonUp(diagram::FlowDiagram& pFlow, const diagram::Hit& pHit, float pX, float pY);
  // The kind of context menu for the selection over the hit code; none for no menu.
  std::optional<int32_t> ContextMenuKind(const diagram::FlowDiagram& pFlow, int32_t pHitCode) const;
  // The left button while an activity is being picked.
  void PickActivity(diagram::FlowDiagram& pFlow, const diagram::Hit& pHit);
  // Takes the diagram's last completed mouse action (diagram::ActionCode) into the document.
  void TakeDiagramEdit(diagram::FlowDiagram& pFlow, int32_t pAction);
  // The link the user has just drawn: replaced by the net's own when the link rules allow it,
  // dropped without a trace when they do not.
  void TakeDrawnLink(diagram::FlowDiagram& pFlow);
  // Whether the link rules let a link go from the shape of key and kind `pOrgKey`, `pOrgKind` to
  // that of `pDstKey`, `pDstKind` in the net shown; the diagram also asks while a link is dragged
  // over a shape.
  bool LinkAllowed(const std::string& pOrgKey, const std::string& pOrgKind, const std::string& pDstKey,
                   const std::string& pDstKind) const;
  // Takes back the link the net added after its id counter stood at `pCounter`, when the model
  // could not follow it.
  void DropAddedLink(diagram::FlowDiagram& pFlow, const std::string& pOrgKey, int32_t pCounter);
  // Makes what lies under the pointer the selection (unless `pKeepSelection`) and tells the
  // rest of the program what is selected now.
  void SelectionFeedback(diagram::FlowDiagram& pFlow, const diagram::Hit& pHit, bool pKeepSelection);

  int32_t pointerX_ = 0;
  int32_t pointerY_ = 0;
  // Where a mouse button was pressed last on the net shown, in diagram units: where a paste or
  // an inserted pattern goes.
  std::optional<diagram::Point> lastPress_;

  // ---- Property editors

 public:
  // Opens the editor of what is selected on the diagram and brings the diagram in line with
  // what was edited after an OK: nothing selected edits the process, a note or a free text goes
  // to ShapeTextDialog, an activity, state, sub-process, refined activity or organisational
  // frame to its own editor; several shapes, a title, an input or an output open nothing. True
  // when an editor was closed with OK: the caller then takes the one undo step of the edit.
  bool EditBPProperties();
  // The application's text dialog of the selected text shape, true when its text was changed;
  // unset, a note opens nothing.
  std::function<bool()> ShapeTextDialog;

 private:
  VireoStudio::PropertyEditors& Editors() const;
  // The editors of one kind of shape, given the shape, its entity id and a copy of its texts,
  // and the process's editor; each true when its editor was closed with OK.
  bool EditActivityShape(diagram::FlowNode& pShape, int32_t pEntityId, const xml::Node& pDescription);
  bool EditProfilesShape(diagram::FlowNode& pShape, int32_t pEntityId, const xml::Node& pDescription);
  bool EditStateShape(diagram::FlowNode& pShape, int32_t pEntityId, const xml::Node& pDescription);
  bool EditSubProcessShape(diagram::FlowNode& pShape, int32_t pEntityId, const xml::Node& pDescription);
  bool EditProcessProperties();
  // The selected shapes back to their patterns, without picture; the undo step only with
  // `pSnapshot`.
  void ApplyDefaultLook(bool pSnapshot);
  // After an activity's edit: the dispatcher picture when the activity has dispatchers, else the
  // picture the shape had when it had none before, else no picture.
  void ShowDispatcherPicture(diagram::FlowNode& pShape, bool pHasDispatchers, const diagram::Picture& pBefore,
                             bool pHadDispatchers);
  // After an activity's edit: the fill of an activity that runs by itself now, or the plain one
  // of an activity that did before; nothing otherwise.
  void ShowExecutionFill(diagram::FlowNode& pShape, bool pWasAutomatic);
  // Tells the user that the selected shape stands for no model object of its kind, so that no
  // editor opens on it; false, as no edit was made.
  bool ShowNoModelObject(const diagram::FlowNode& pShape, const std::string& pMessage);
  // After a state's or a sub-process's edit: the edited texts, and the texts of the state's
  // conditions on the links that carry them, drawn on the shape's links.
  void ShowStateEdit(diagram::FlowNode& pShape, const xml::Node& pText, int32_t pStateId);
  // The profiles an open refined-activity or organisational-frame editor hands over become the
  // process's; rights on entities that are gone are dropped.
  void TakeEditorProfiles(const std::shared_ptr<cProfiles>& pProfiles);

  // ---- Profiles of the trees panel

 public:
  // The profiles the window's trees panel holds: the process's own from the window's first
  // activation on, null before. Raises 91 before the document has a window.
  std::shared_ptr<cProfiles> GetProfilesFromTree() const;
  // Adds the activity to the top of the profile's menu in the trees panel.
  void AddRootItemFromActivity(const std::string& pDescription, const std::string& pProfileId,
                               int32_t pActivityId, const std::string& pEntityType);
  // Whether the trees panel lets the activity of that description be added to the profile:
  // false when an item of the profile's menu already has the description.
  bool VerificarExisteProfile(const std::string& pDescription, const std::string& pProfileId);
  // The selected activity shapes of the net shown ("Initial_Activity", "External_Process",
  // "FinalActivity", "Activity"), in the order of the net's entities: their `ActId`, `Type` and
  // default-language description. Other shapes are left out.
  std::vector<cDataEntity> GetNodeSelecteds() const;
  // Gives every process activity that lacks `InBoxConfig` or `InsAttributes` a copy of the
  // "Activity" template's element, unless the template's is missing or empty; what an activity
  // has stays. When something was added the undo history restarts from the document as it is
  // now. The application calls it right after it opened a document.
  void ActualizarPlantillaActivity();

 private:
  void ofrmDocument_ClickProfile(xml::Node& pDocumentation, xml::Node& pExtended, const std::string& pTitle);
  // The trees panel's copy of `Profiles` goes last in the business process in place of the
  // element there, and the profile collections of the process and of the panel are bound to it.
  void ofrmDocument_ActualizarPerfiles(const xml::Node& pProfiles);
  // The next left click on the diagram picks an activity for the trees panel; the diagram shows
  // the catching pointer until then.
  void ofrmDocument_AssignActivity();
  // Stores `pText` as the description in `pLanguageId` of the menu item `pKey` of the profile
  // `pProfileId`, in the document and in the panel's profiles when those are other elements.
  void ofrmDocument_GrabarDescripcionActividadenTrees(const std::string& pProfileId, const std::string& pKey,
                                                      const std::string& pLanguageId,
                                                      const std::string& pText);
  // A panel's change restarts the undo history from the document as it is now; when the panel
  // changed the document's nodes, the document has unsaved changes.
  void ofrmDocument_InformarCambio(bool pChanged);
  // What the side panels changed in the document since the last undo step, reported or not: the
  // document has unsaved changes, and the history restarts from the state they left, so that no
  // later step takes them back with its own change. Run before the document is saved or closed.
  void TakePanelEdits();
  // Restarts the undo history from the document as it is now, the main toolbar's repainting off
  // meanwhile.
  void RestartUndoWithRedrawOff();
  // Puts `pElement` last in the business process in place of its child of the same name (or
  // after the others when it has none) and returns it as it now stands in the document.
  xml::Node PutLastInProcess(const xml::Node& pElement);

  // ---- Pictures of the net shown: the whole diagram, without grid, selection marks or
  // handles. The grid is hidden while the picture is taken and shown again as it was; neither
  // export changes the document.

 public:
  // Asks "MsgPromptExportToClipboard" (Yes, No or Cancel); unless cancelled puts the picture on
  // the clipboard. Yes and No give the same picture.
  void ExportAsPictureToClipboard();
  // With a path, writes the picture to it without asking, a PNG or an SVG picture by its
  // extension; with an empty one asks "MsgPromptExportToDisk" and then the file, the net title
  // followed by ".png" proposed (ProposedFileName). A name chosen there that ends in ".png" or
  // ".svg" is written in that format; any other name gets the extension of the type chosen in
  // the dialog and that format. Cancelling either writes nothing; a file that cannot be written
  // raises and keeps what it held.
  void ExportAsPictureToDisk(const std::string& pFilePath);
  // Writes the picture of every net, in document order, as "<NetId>.png" into the Word
  // documentation's pictures folder. The diagram shown is written into its net first; at the
  // end the net shown at the start is drawn again and the nets tree refreshed. An empty or
  // missing folder is told and nothing is written; a picture that cannot be written is reported
  // and the nets after it are left. True when every picture was written.
  bool SaveGraphicsByWordDocumentation();
  // A copy of the picture of the selected shape (SelectedNode); none without a selected shape.
  std::optional<diagram::Picture> GetPictureSelected() const;

 private:
  // The file name proposed for a picture or a print of the net shown: the net title made a file
  // name (VireoStudio::ProposedFileName) and `pExtension`.
  std::string ProposedFileName(const std::string& pExtension) const;
  // Runs `pTake` with the diagram's grid hidden, then shows it as it was and repaints.
  void WithoutGrid(const std::function<void()>& pTake);
  // Writes the picture of every net into the folder; false after the first one that failed,
  // which has been reported.
  bool SaveNetPictures(const std::string& pFolder);
};
