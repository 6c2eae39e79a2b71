#pragma once
// Makes the standard controls, menus and dialogs known to form files by class name.

void RegisterStandardClasses();
