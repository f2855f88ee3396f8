/*
 * Fills the task pictures in one AddStandard call that pairs each key with a standard pixmap
 * identifier of Qt, to be taken from the given style.
 */
#include "task_images.h"

namespace VireoStudio {

TaskImages::TaskImages(const QStyle& pStyle) {
  // Keys may share a picture: "ID_NewTask" and "Subject" both name SP_FileIcon.
  AddStandard(pStyle, {{"ID_NewTask", QStyle::SP_FileIcon},
                       {"ID_DeleteTask", QStyle::SP_TrashIcon},
                       {"Date", QStyle::SP_FileDialogDetailedView},
                       {"Task", QStyle::SP_DialogApplyButton},
                       {"TaskNotComplete", QStyle::SP_DialogCancelButton},
                       {"Subject", QStyle::SP_FileIcon},
                       {"User", QStyle::SP_DirHomeIcon},
                       {"Comments", QStyle::SP_FileDialogInfoView},
                       {"High", QStyle::SP_ArrowUp},
                       {"Normal", QStyle::SP_ArrowRight},
                       {"Low", QStyle::SP_ArrowDown}});
}

}  // namespace VireoStudio
