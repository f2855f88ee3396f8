#pragma once

#include <QColor>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "com/event.h"

namespace VireoStudio {
class FloatingPanel;
class TabDockPanel;
}  // namespace VireoStudio

// The docking control of a document window: four docking panels around a central area that the
// host fills itself (panel 1 above it, 2 below, 3 left, 4 right). The dock covers its host; a
// panel takes room only while it holds a shown, docked window ("in use"). Each panel keeps its
// size in pixels, a height for panels 1 and 2 and a width for 3 and 4; the user changes it by
// dragging the handle on the panel's inner edge, hides the window in front by the panel's close
// button and floats it by the float button. Panels are shown at their fitted sizes
// (FitDockPanels), so the central area keeps most of the dock whatever the sizes.
//
// AddForm(form, state, panel, name, style) docks a window:
//   state  1 docks it; any other value raises 5 (a window floats only once it is docked);
//   panel  1 to 4 as above; any other value raises 5;
//   name   the name it is shown and hidden by afterwards; a name already docked raises 457;
//   style  64 added (bit 6 set) adds it hidden; the other bits are kept and change nothing.
// A floating window has a window of its own beside the main window (FloatingPanel); it is shown
// and hidden by its name as before, and docks again into its panel.
// Events: FormDocked (name) after a window was added or docked again; FormUnDocked (name) after
// it left its panel to float; FormShow and FormHide (name) when a window changed between shown
// and hidden; PanelResize (panel) after a drag changed a panel's size. An unknown name raises 5.
class TabDock : public QWidget {
 public:
  static constexpr int32_t kAddHidden = 64;

  explicit TabDock(QWidget* parent = nullptr);

  void AddForm(QWidget* pForm, int32_t pState, int32_t pPanel, const std::string& pName, int32_t pStyle);
  void FormShow(const std::string& pName);
  void FormHide(const std::string& pName);
  // The window leaves its panel for a window of its own, or docks back into its panel; nothing
  // happens when it floats, or is docked, already.
  void Float(const std::string& pName);
  void Dock(const std::string& pName);
  bool FormFloating(const std::string& pName) const;
  // Whether the window of that name is docked and shown; false for a name never docked.
  bool FormShown(const std::string& pName) const;
  bool PanelInUse(int32_t pPanel) const;
  int32_t PanelSize(int32_t pPanel) const;
  // The size the panel is shown with: its fitted size while in use, else 0.
  int32_t ShownSize(int32_t pPanel) const;
  void SetPanelSize(int32_t pPanel, int32_t pSize);
  // Places the panels in use along the dock's edges; the others are hidden.
  void Arrange();
  const QColor& Color() const { return colour_; }
  void SetColor(const QColor& pColour);
  VireoStudio::TabDockPanel& Panel(int32_t pPanel) const;

  com::Event<std::string> FormDockedEvent;
  com::Event<std::string> FormUnDockedEvent;
  com::Event<std::string> FormShowEvent;
  com::Event<std::string> FormHideEvent;
  com::Event<int32_t> PanelResizeEvent;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Docked {
    QWidget* form;
    std::string name;
    int32_t panel;
    int32_t style;
    bool shown;
    // The window of its own while the window floats; owned by the dock.
    VireoStudio::FloatingPanel* floating = nullptr;
  };
  Docked& Find(const std::string& pName);
  const Docked* Lookup(const std::string& pName) const;
  void SetShown(const std::string& pName, bool pShown);
  void DragPanel(int32_t pPanel, int32_t pSize);
  std::array<int32_t, 4> ShownSizes() const;

  std::array<VireoStudio::TabDockPanel*, 4> panels_{};
  std::array<int32_t, 4> sizes_{};
  std::vector<Docked> docked_;
  QColor colour_;
};
