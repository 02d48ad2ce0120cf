#pragma once
// The window around each document's view. Its caption, which its tab shows,
// is its document's title.

#include "platform/ui/mdi_child.h"

class CChildFrame : public platform::MdiChildWnd {};
