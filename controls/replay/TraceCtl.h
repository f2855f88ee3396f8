#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "xml/xml.h"

class QTimer;

namespace com {
class ComError;
class PropertyBag;
}  // namespace com
namespace diagram {
class FlowDiagram;
}
namespace diagram_view {
class FlowDiagramView;
}
namespace print {
class FlowPrintControl;
}
namespace ui {
class UiServices;
}

namespace replay {

class cEngine;

// How the text handed to SetDefinition and DrawNet is taken: a file path, or the XML itself.
// Any value other than TRACELoadFromPath is taken as the XML itself.
enum TRACELoadTypeEnum : int32_t { TRACELoadFromPath = 0, TRACELoadFromString = 1 };

// The trace viewer: shows one net of a process definition with the paths that instances took
// over it, replays those paths, turns clicks into navigation requests and click events for its
// host, and prints, exports and copies the picture. The work is done by its trace engine; the
// control owns the diagrams, the animation timer and the settings, and relays the engine's
// events after storing their arguments in its public values.
class TraceCtl : public QWidget {
  Q_OBJECT

 public:
  explicit TraceCtl(QWidget* pParent = nullptr);
  ~TraceCtl() override;

  // Where message and file boxes and the replay's error box are shown.
  void setUiServices(ui::UiServices* pUi);

  void Animate();
  void DrawNet(const std::string& pData, int32_t pLoadType = TRACELoadFromPath, int32_t pNetId = 0);
  void SetDefinition(const std::string& pDefinition, int32_t pLoadData, const std::string& pProfileId,
                     const std::string& pLanguageId);

  int32_t TraceDrawWidth() const;
  void setTraceDrawWidth(int32_t pValue);
  int32_t TraceColorInit() const;
  void setTraceColorInit(int32_t pValue);
  int32_t TraceColorFinish() const;
  void setTraceColorFinish(int32_t pValue);
  int32_t AnimateInterval() const;
  void setAnimateInterval(int32_t pValue);
  int32_t AnimateLoops() const;
  void setAnimateLoops(int32_t pValue);

  void SetZoomValue(int32_t pZoom);
  int32_t GetZoomValue() const;

  // Saves the whole diagram as a picture (PNG, or SVG for a ".svg" name); an empty name asks
  // for one. A cancelled choice is silent; a failed write raises.
  void SaveAsPictureToDisk(const std::string& pFileName = {});
  void CopyToClipboard();

  // The public values the control fills from the engine and from the events it relays.
  std::string strXmlBusinessProcessDefinition;
  std::string strXmlInstancesLog;
  xml::Document DomDefinition;
  xml::Document DomInstances;
  int32_t lngNetId = 0;
  int32_t lngEntityId = 0;
  std::string strEntityType;
  int32_t lngOrgEntityId = 0;
  std::string strOrgEntityType;
  int32_t lngDstEntityId = 0;
  std::string strDstEntityType;
  int32_t lngMsgId = 0;
  int16_t intValidateProfRights = 0;

  // Prints the diagram with the process's description and the date as header and the page
  // number as footer; without a printer it raises ShowMsgId(6301) and prints nothing.
  void PrintTrace();
  // Writes the definition and the instances documents; empty paths name files in the user's
  // private trace folder.
  void SaveXml(const std::string& pDefinitionPath = {}, const std::string& pInstancesPath = {});
  void TraceColorFinishSet();
  void TraceColorInitSet();
  void ValidateProfRightsSet(int16_t pintValidateProfRights);
  bool publicblnDebug() const;
  void setPublicblnDebug(bool pValue);

  // The host form's stored properties of the control.
  void InitProperties();
  void ReadProperties(const com::PropertyBag& PropBag);
  void WriteProperties(com::PropertyBag& PropBag) const;

  cEngine& engine() const { return *oEngine; }
  diagram::FlowDiagram& diagram() const { return *addFlow_; }

 signals:
  void GoToNet(int32_t NetId);
  void EntityClick(int32_t NetId, int32_t EntityId, const std::string& EntityType);
  void LinkClick(int32_t NetId, int32_t OrgEntityId, const std::string& OrgEntityType, int32_t DstEntityId,
                 const std::string& DstEntityType);
  void DiagramClick(int32_t NetId);
  void ShowMsgId(int32_t MsgId);
  // A property let changed the property of that name, so the container should save it again.
  void PropertyChanged(const QString& pName);

 private:
  void CreateEngine();
  void RelayEngineEvents();
  void AddFlowCtl_MouseDown(int16_t pButton, float pX, float pY);
  void tmrAnimate_Timer();
  void PrnFlow_BeforeHeader();
  void PrnFlow_BeforeFooter();
  void SetPrintFont(const char* pName, int pPointSize);
  void CopyEngineDocuments();
  void ApplySettings(int32_t pWidth, int32_t pColourInit, int32_t pColourFinish, int32_t pLoops);
  void ChooseTraceColor(int32_t (TraceCtl::*pGet)() const, void (TraceCtl::*pSet)(int32_t));
  // Shows the box and logs: a replay's failure ends there.
  void ReportAnimateFailure(const com::ComError& pError);
  void LogError(const com::ComError& pError, const char* pName) const;
  // Runs `pBody`; an error is logged, then raised again with " TraceCtl.<pName>() " after its
  // source.
  template <class Body>
  void LoggedAndRaised(const char* pName, Body&& pBody);

  int32_t traceDrawWidth_ = 2;
  int32_t traceColorInit_ = 255;
  int32_t traceColorFinish_ = 65280;
  int32_t animateLoops_ = 6;
  std::unique_ptr<diagram::FlowDiagram> addFlow_;
  std::unique_ptr<diagram::FlowDiagram> addFlowGraphic_;
  diagram_view::FlowDiagramView* AddFlowCtl = nullptr;
  print::FlowPrintControl* PrnFlow = nullptr;
  QTimer* tmrAnimate = nullptr;
  std::unique_ptr<cEngine> oEngine;
  ui::UiServices* ui_ = nullptr;
};

}  // namespace replay
