#pragma once

#include <QWidget>

// The product picture in a panel named panelSplash, for the splash window and the about box.
QWidget* NewSplashPicture(QWidget* parent);
