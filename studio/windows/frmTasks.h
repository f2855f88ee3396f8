#pragma once

#include <QWidget>
#include <memory>

#include "com/event.h"

class cTasks;

// The task panel of a document window, as the window uses it: its caption and colours follow the
// language and the skin, and it keeps the task list it is given (the task grid comes with its
// own window later). Its events reach the document through the document window.
class frmTasks : public QWidget {
 public:
  explicit frmTasks(QWidget* parent = nullptr);

  void ChangeLanguage();
  void ChangeSettings();
  void FillTasks(const std::shared_ptr<cTasks>& pTasks) { oTasks = pTasks; }

  std::shared_ptr<cTasks> oTasks;

  com::Event<> ActivateEvent;
  com::Event<std::shared_ptr<cTasks>> ActualizarTareasEvent;
  com::Event<bool> InformarCambioEvent;
};
