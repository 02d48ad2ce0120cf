#pragma once
// The document template: it joins a document class, its child frame and its
// view, makes the three for File New and File Open, names new documents
// ("MyKelv1", "MyKelv2", ...) from its document string, and asks the
// framework's "Save changes to %1?" before a modified document closes.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class AppUi;
class Document;
class MdiChildWnd;
class MdiFrameWnd;
class View;

inline constexpr const char* kAskToSave = "Save changes to %1?";

class MultiDocTemplate {
public:
    struct Factories {
        std::function<std::unique_ptr<Document>()> document;
        // Makes the view of a document and joins the two.
        std::function<std::unique_ptr<View>(Document&)> view;
        std::function<MdiChildWnd*()> frame;
    };

    MultiDocTemplate(int resourceId, Factories factories);

    int ResourceId() const { return resourceId_; }
    // The document-name field of the template's document string.
    std::string DocName() const;

    // Makes a new document when `path` is empty, else opens the file (or
    // activates the window already showing it). Null when it fails.
    Document* OpenDocumentFile(const std::optional<std::filesystem::path>& path);

    std::vector<Document*> Documents() const;
    // The framework's close prompt for one document: false when the user
    // cancels or a save fails.
    bool SaveModified(Document& document);

    // What the template needs of the application.
    struct Host {
        AppUi* ui = nullptr;
        MdiFrameWnd* frame = nullptr;
        std::function<void(const std::filesystem::path&)> addToRecentFiles;
    };
    void SetHost(Host host) { host_ = std::move(host); }

private:
    MdiChildWnd* FindWindowOf(const std::filesystem::path& path) const;

    int resourceId_;
    Factories factories_;
    Host host_;
    int untitledCount_ = 0;
    std::vector<MdiChildWnd*> windows_;
};

}  // namespace platform
