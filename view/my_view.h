#pragma once
// The canvas view of one document. It holds the composition being edited
// (the document only reads and writes files), and the modes that the main
// frame's commands switch. Drawing and editing come with the canvas; this
// view already opens, saves and closes documents.

#include <cstdint>

#include "document/document_view.h"
#include "document/word.h"
#include "platform/ui/view.h"

class CMyDoc;

namespace platform {
class CmdUI;
}

inline constexpr const char* kViewTitle = "MyKelvasha";

class CMyView : public platform::View, public DocumentView {
public:
    explicit CMyView(CMyDoc& document);
    ~CMyView() override;

    CMyDoc& GetDocument() const;

    void OnInitialUpdate() override;

    WordList& Words() override { return m_words; }
    bool UnchangedSinceSave() const override { return m_unchangedSinceSave; }
    void SetUnchangedSinceSave(bool unchanged) override { m_unchangedSinceSave = unchanged; }

    // Fits the whole page into the window. This view does not zoom yet, so
    // its page always fits.
    void ZoomFit() {}

    WordList m_words;
    bool m_unchangedSinceSave = true;
    uint8_t m_typeMode = 1;
    int32_t m_grid = 1;
    int32_t m_zoomMode = 0;  // 0 no zoom tool, 1 zoom in, 2 zoom out

private:
    void OnUpdateFileSave(platform::CmdUI& cmdUI) const;
};
