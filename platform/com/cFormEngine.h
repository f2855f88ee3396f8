#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "xml/xml.h"

class DispatcherNotifier;
class cSkin;

// The editor engine of a plug-in: the one object a host creates by name ("<Library>.cFormEngine",
// see plugin_loader.h) and drives through the data-exchange document. A host calls, in order:
// `SetPathData`, `LoadForm`, `SetData`, `SetActividadFinal` (only some plug-ins have it, and
// hosts call it only for a final activity), `ShowForm` (modal: returns when the editor closed),
// `GetData`. OK in the editor sets `Definition/Result` of the document to 1, Cancel to 0, and the
// click is relayed to the notifier. Errors leave the members as com::ComError.
//
// The five members every host calls are abstract. The others belong to some plug-ins only; a
// plug-in that lacks one leaves it to this base, which raises 438 (object doesn't support this
// property or method), as calling a member an object does not have always does.
//
// A plug-in library implements one class derived from this one and exports it with
// FLOWQUILL_FORM_ENGINE_PLUGIN(ThatClass) in one of its sources.
class cFormEngine {
 public:
  cFormEngine() = default;
  virtual ~cFormEngine();
  cFormEngine(const cFormEngine&) = delete;
  cFormEngine& operator=(const cFormEngine&) = delete;

  // Keeps the folder of the plug-in's own templates and data files.
  virtual void SetPathData(const std::string& pPathData) = 0;
  // Loads (not shows) the editor and keeps the notifier, the skin (null: none) and the
  // languages element (the host hands over a copy of its own). True when the editor is ready;
  // a host treats False as a plug-in that could not start.
  virtual bool LoadForm(std::shared_ptr<DispatcherNotifier> pNotifier, const xml::Node& pLanguages,
                        std::shared_ptr<const cSkin> pSkin) = 0;
  // Takes the data-exchange document as XML text: operation 0 starts a new item from the
  // plug-in's default, any other operation edits the free definition the document carries.
  virtual void SetData(const std::string& pData) = 0;
  // Shows the editor modally; returns when it has been closed.
  virtual void ShowForm() = 0;
  // The data-exchange document as the editor left it (result, description, free definition),
  // as XML text; empty before any LoadForm.
  virtual std::string GetData() = 0;

  // Adapts the editor to a dispatcher of a final activity; called between SetData and ShowForm.
  virtual void SetActividadFinal();
  virtual void ChangeInterfaceLanguage(const std::string& pLanguageId);
  // The editor's caption; empty when none is loaded.
  virtual std::string GetCaption();
  // The editor window's native handle; 0 when none is loaded.
  virtual std::intptr_t GetHandle();
  virtual void ChangeSettings(std::shared_ptr<const cSkin> pSkin);
  virtual void ResizeForm();
  virtual void UpdateLanguages(const xml::Node& pLanguages);
  // The editor's own check and write-back; False when no editor is loaded.
  virtual bool Validate();
  // The process type whose functions a function picker offers (the function library's engine).
  virtual std::string szTipoVertical();
  virtual void SetszTipoVertical(const std::string& pValue);
};

// The layout of the contract classes (cFormEngine, DispatcherNotifier). Any change to their
// virtual members raises it, so that a plug-in built against another layout is refused rather
// than called through the wrong table.
constexpr uint32_t kFormEngineContract = 1;

// What a plug-in library exports, with C names so that the loader finds them by name:
// the contract it was built against, and the factory, which returns a new object of the named
// class (for "cFormEngine" a cFormEngine*, owned by the caller) or null when it has none.
using PluginContractFunction = uint32_t (*)();
using PluginFactoryFunction = void* (*)(const char* className);
inline constexpr const char* kPluginContractSymbol = "flowquill_plugin_contract";
inline constexpr const char* kPluginFactorySymbol = "flowquill_plugin_v1";

#define FLOWQUILL_FORM_ENGINE_PLUGIN(EngineClass)                                                          \
  extern "C" __attribute__((visibility("default"))) uint32_t flowquill_plugin_contract() {                 \
    return kFormEngineContract;                                                                            \
  }                                                                                                        \
  extern "C" __attribute__((visibility("default"))) void* flowquill_plugin_v1(const char* name) {          \
    return std::string_view(name) == "cFormEngine" ? static_cast<cFormEngine*>(new EngineClass) : nullptr; \
  }
