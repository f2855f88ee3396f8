#pragma once

#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

// The program's skinned message box: a borderless window with its own caption bar, a message,
// one of three icons and one of four button sets. The caller sets the five members, shows it
// modally and reads which button closed it; the box only hides itself.
class frmMsgBox : public QDialog {
  Q_OBJECT

 public:
  // The codes of the buttons in `ButtonPress`.
  static constexpr int32_t kOk = 0;
  static constexpr int32_t kCancel = 1;
  static constexpr int32_t kYes = 3;
  static constexpr int32_t kNo = 4;

  explicit frmMsgBox(QWidget* parent = nullptr);

  const std::string& Message() const { return message_; }
  void SetMessage(const std::string& pMessage) { message_ = pMessage; }
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& pTitle) { title_ = pTitle; }
  // 0 OK, 2 OK and Cancel, 5 Yes and No, 6 Yes, No and Cancel; any other value shows OK.
  int32_t Buttons() const { return buttons_; }
  void SetButtons(int32_t pButtons) { buttons_ = pButtons; }
  // 0 information, 1 question, 2 critical; any other value shows no icon.
  int32_t Icon() const { return icon_; }
  void SetIcon(int32_t pIcon) { icon_ = pIcon; }
  // 1 or 2: the button of the set that takes the focus; any other value leaves the focus alone.
  int32_t DefaultButton() const { return defaultButton_; }
  void SetDefaultButton(int32_t pDefaultButton) { defaultButton_ = pDefaultButton; }

  void ChangeLanguage();
  void ChangeSettings();
  // The code of the button that closed the box; 0 until one is pressed.
  int32_t ButtonPress() const { return buttonPress_; }

  // Escape and the window's close press the set's Cancel, or its OK when it has only OK; a Yes
  // and No box waits for one of its two buttons.
  void reject() override;
  // The first show puts the box centred over the window it belongs to.
  void setVisible(bool pVisible) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FirstActivation();
  void Press(int32_t pCode);
  QPushButton* Button(const char* pName) const;
  // True when the box shows a button answering `pCode`.
  bool Shows(int32_t pCode) const;

  std::string message_;
  std::string title_;
  int32_t buttons_ = 0;
  int32_t icon_ = 0;
  int32_t defaultButton_ = 0;
  int32_t buttonPress_ = kOk;
  bool firstActivation_ = true;

  QLabel* panelMsg_ = nullptr;
  std::vector<QLabel*> icons_;
  // The eight buttons, in the order their language texts are read.
  std::vector<QPushButton*> buttons8_;
};
