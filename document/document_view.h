#pragma once
// What the document uses of its one view: the working word list that is
// saved, and the view's flag that says nothing changed since the last save.

#include "document/word.h"

class DocumentView {
public:
    virtual ~DocumentView() = default;
    virtual WordList& Words() = 0;
    virtual bool UnchangedSinceSave() const = 0;
    virtual void SetUnchangedSinceSave(bool unchanged) = 0;
};
