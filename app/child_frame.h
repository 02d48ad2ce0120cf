#pragma once
// The window around each document's view. Its caption is the one the view
// gives it ("MyKelvasha"), never the document's name.

#include "platform/ui/mdi_child.h"

class CChildFrame : public platform::MdiChildWnd {
public:
    CChildFrame() { addToTitle_ = false; }
};
