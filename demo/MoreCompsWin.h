#pragma once
// The More Components window: one control of each kind, with no code of its own.

#include <Forms.h>

using namespace Zelvo;

class TMoreComps : public TForm {
    Q_OBJECT
public:
    explicit TMoreComps(QWidget* parent = nullptr);
};

extern TMoreComps* MoreComps;
