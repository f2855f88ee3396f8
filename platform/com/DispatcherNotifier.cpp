/*
 * Gives each notification an empty body, so a derived class overrides selectively.
 */
#include "DispatcherNotifier.h"

DispatcherNotifier::~DispatcherNotifier() = default;

void DispatcherNotifier::FormActivate() {}

void DispatcherNotifier::FormModified() {}

void DispatcherNotifier::ButtonClick(int32_t) {}
