#pragma once

#include "pictograms.h"

namespace VireoStudio {

// The pictures of the task panel and its pop-ups, by key: the two tools ("ID_NewTask",
// "ID_DeleteTask"), the cells ("Date", "Task", "TaskNotComplete", "User", "Subject",
// "Comments") and the priorities ("High", "Normal", "Low").
class TaskImages : public ImageList {
 public:
  explicit TaskImages(const QStyle& pStyle);
};

}  // namespace VireoStudio
