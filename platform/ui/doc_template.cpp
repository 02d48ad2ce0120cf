/*
 * Creates document, view and child-window triples through the factories, wires each document to
 * the host's ui and recent-file sink, and hands the window to the frame only on success. windows_
 * tracks this template's live windows: one joins only after its document opened or initialised,
 * and leaves when Qt destroys it. SaveModified becomes each window's close check, so closing a
 * window first asks about its document.
 */
#include "platform/ui/doc_template.h"

#include <QObject>
#include <algorithm>
#include <system_error>

#include "platform/base/document_base.h"
#include "platform/ui/app_ui.h"
#include "platform/ui/mdi_child.h"
#include "platform/ui/mdi_frame.h"
#include "platform/view/view.h"
#include "resources/strings.h"

namespace platform {

namespace {

// Field `index` of a document string ("title\ndocName\nfileNewName\n...").
std::string DocStringField(std::string_view docString, int index) {
    // Example: index 1 on "A\nB\nC" drops "A\n" and returns "B". An index past the last field
    // gives an empty string.
    for (int i = 0; i < index; ++i) {
        size_t cut = docString.find('\n');
        if (cut == std::string_view::npos) return {};
        docString.remove_prefix(cut + 1);
    }
    return std::string(docString.substr(0, docString.find('\n')));
}

bool SamePath(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    // Equal paths match without touching the disk. Otherwise equivalent compares the files
    // themselves; an error, such as a missing file, is reported through ec and counts as no match.
    return a == b || std::filesystem::equivalent(a, b, ec);
}

}  // namespace

MultiDocTemplate::MultiDocTemplate(int resourceId, Factories factories)
    : resourceId_(resourceId), factories_(std::move(factories)) {}

std::string MultiDocTemplate::DocName() const { return DocStringField(res::LoadString(resourceId_), 1); }

std::vector<Document*> MultiDocTemplate::Documents() const {
    std::vector<Document*> documents;
    for (MdiChildWnd* window : windows_) documents.push_back(window->GetActiveDocument());
    return documents;
}

MdiChildWnd* MultiDocTemplate::FindWindowOf(const std::filesystem::path& path) const {
    for (MdiChildWnd* window : windows_) {
        const auto& open = window->GetActiveDocument()->GetPathName();
        // Untitled documents have an empty path and never match.
        if (!open.empty() && SamePath(open, path)) return window;
    }
    return nullptr;
}

Document* MultiDocTemplate::OpenDocumentFile(const std::optional<std::filesystem::path>& path) {
    if (path)
        if (MdiChildWnd* open = FindWindowOf(*path)) {
            // A file already shown is not read again; its window is activated and its document
            // returned.
            host_.frame->ActivateChild(open);
            return open->GetActiveDocument();
        }

    std::unique_ptr<Document> owned = factories_.document();
    // References are taken before ownership moves into the window, which then keeps the document
    // and view alive.
    Document& document = *owned;
    document.SetUiServices(host_.ui);
    document.SetRecentFileSink(host_.addToRecentFiles);
    std::unique_ptr<View> view = factories_.view(document);
    View& viewRef = *view;
    MdiChildWnd* window = factories_.frame();
    window->Attach(std::move(owned), std::move(view));

    bool ok = false;
    if (path) {
        ok = document.OnOpenDocument(*path);
    } else {
        // The counter grows even when OnNewDocument fails and never goes back down, so untitled
        // names are not reused.
        document.SetTitle(DocName() + std::to_string(++untitledCount_));
        ok = document.OnNewDocument();
    }
    if (!ok) {
        // Deleting the window also deletes the document and view it took. The window was not yet
        // added to the frame or to windows_.
        delete window;
        return nullptr;
    }

    window->canClose = [this](MdiChildWnd& w) { return SaveModified(*w.GetActiveDocument()); };
    windows_.push_back(window);
    // The window leaves windows_ when it is destroyed, however it was closed.
    QObject::connect(window, &QObject::destroyed, [this, window] {
        windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
    });
    host_.frame->AddChild(window);
    // OnInitialUpdate runs after the window is in the frame and before the window is activated.
    viewRef.OnInitialUpdate();
    host_.frame->ActivateChild(window);
    return &document;
}

bool MultiDocTemplate::SaveModified(Document& document) {
    if (!document.IsModified()) return true;
    std::string name = document.GetPathName().empty() ? document.GetTitle()
                                                      : document.GetPathName().filename().string();
    std::string prompt = kAskToSave;
    // The %1 in kAskToSave is replaced by the file name or, for a document never saved, by its
    // title.
    prompt.replace(prompt.find("%1"), 2, name);
    switch (host_.ui->AskYesNoCancel(prompt)) {
        case Answer::Cancel: return false;
        case Answer::No: return true;
        // If DoFileSave returns false, that result keeps the window open.
        case Answer::Yes: return document.DoFileSave();
    }
    return false;
}

}  // namespace platform
