#pragma once

#include <QPixmap>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cPageSettings.h"
#include "com/com_error.h"
#include "qt/dialogs/frame_dialog.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace VireoStudio {

// The page setup dialog: the six margins, the page border's style and colour, and the header
// and footer lines, each of three texts sharing one font and one colour, edited over a copy of
// the stored page settings and stored on OK. The seven macro labels are dragged with the left
// button into the six text boxes, where a drop appends the macro at the end of the text.
// Cancelado is true unless OK stored the settings.
class frmPageSettings : public dialogs::FrameDialog {
 public:
  explicit frmPageSettings(QWidget* pParent = nullptr);
  ~frmPageSettings() override;

  // What a drop of `pSource` on one of the six boxes does: a macro label's caption is appended
  // to the box's text (after one blank unless the text is empty) with the caret at the end;
  // any other control is ignored.
  void AddMacroByDrop(QLineEdit& pBox, QWidget& pSource);

  // The setters a header or footer line is stored with.
  struct LineSetters {
    using Text = void (cPageSettings::*)(const std::string&) const;
    using Number = void (cPageSettings::*)(int32_t) const;
    std::array<Text, 3> texts;
    Text fontName;
    Number fontSize;
    Number bold;
    Number underline;
    Number italic;
    Number colour;
  };

 protected:
  void LoadData() override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  bool CheckAndWrite() override;
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

 private:
  // The three boxes of the header or of the footer, with the colour they share.
  struct Line {
    std::array<QLineEdit*, 3> boxes{};
    int32_t colour = 0;
  };

  void BuildBorder(QWidget& pPanel);
  void BuildMargins(QWidget& pPanel);
  QGroupBox* BuildLine(QWidget& pPanel, const char* pFrame, int pTop,
                       const std::array<const char*, 3>& pBoxes, const char* pFont, const char* pColour,
                       Line& pLine);
  void BuildMacros(QWidget& pPanel);
  void Connect();

  // The border styles in the current language, item values 0 to 8; empty without a language.
  void FillBorderStyles();
  void GetPageSettings();
  int GetIndexFromItemData(int32_t pValue) const;
  void SetLineFont(Line& pLine, const std::string& pName, double pSize, bool pBold, bool pItalic,
                   bool pUnderline);
  void SetLineColour(Line& pLine, int32_t pColour);
  void SetBorderColour(int32_t pColour);
  void WriteLine(const Line& pLine, const LineSetters& pSet) const;

  void ChooseLineColour(Line& pLine);
  void ChooseLineFont(Line& pLine);
  void ChooseBorderColour();

  // Starts the drag of a macro label; a drop on one of the boxes shows the "DROP" picture.
  void DragLabel(QLabel& pLabel);
  bool IsMacroLabel(const QObject* pObject) const;
  bool IsMacroBox(const QObject* pObject) const;
  bool BoxDragEvent(QLineEdit& pBox, QEvent& pEvent);

  std::unique_ptr<cPageSettings> oPageSettings_;
  // Why the stored settings could not be shown; OK then stores nothing.
  std::optional<com::ComError> loadError_;
  int32_t borderColour_ = 0;
  Line header_;
  Line footer_;
  QPixmap dragPicture_;
  QPixmap dropPicture_;

  QFrame* PanelSettings_ = nullptr;
  QComboBox* cmbPageBorder_ = nullptr;
  QFrame* ShapeBorder_ = nullptr;
  QPushButton* cmdBorderColor_ = nullptr;
  QSpinBox* pvMarginLeft_ = nullptr;
  QSpinBox* pvMarginTop_ = nullptr;
  QSpinBox* pvMarginRight_ = nullptr;
  QSpinBox* pvMarginBottom_ = nullptr;
  QSpinBox* pvMarginHeader_ = nullptr;
  QSpinBox* pvMarginFooter_ = nullptr;
  QPushButton* cmdFontHeader_ = nullptr;
  QPushButton* cmdColorHeader_ = nullptr;
  QPushButton* cmdFontFooter_ = nullptr;
  QPushButton* cmdColorFooter_ = nullptr;
  std::vector<QLabel*> macroLabels_;
  QPushButton* cmdOk_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
};

}  // namespace VireoStudio
