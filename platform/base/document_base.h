#pragma once
// The framework's side of a document: its path name and title, its modified
// flag, and the framework's own open and save of the document's file, which
// call the document's Serialize and report failures to the user.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/base/command_target.h"

namespace platform {

class Archive;
class UiServices;

inline constexpr const char* kFailedToOpen = "Failed to open document.";
inline constexpr const char* kUnexpectedFormat = "Unexpected file format.";
inline constexpr const char* kFailedToSave = "Failed to save document.";

class Document : public CommandTarget {
public:
    // Stores into or loads from the archive, by its direction. A load that
    // leaves the archive failed must replace none of the document's content.
    virtual void Serialize(Archive& ar) = 0;
    virtual bool OnNewDocument();
    // Empties the document: an empty file holds an empty document.
    virtual void DeleteContents() {}
    // Reads the file through Serialize unless it is empty; an empty file
    // empties the document, with a notice that says so. On failure reports
    // "Failed to open document." with the system's reason (a file that is not
    // a regular file or is longer than MaxFileBytes is refused before it is
    // read), or "Unexpected file format." with the file's name and what is
    // wrong with it (it ends too early, or it is not such a document), each on
    // a second line, and returns false; the document then stays as it was.
    virtual bool OnOpenDocument(const std::filesystem::path& path);
    // The longest file this kind of document opens.
    virtual size_t MaxFileBytes() const = 0;
    // Writes the file through Serialize and clears the modified flag on success.
    virtual bool OnSaveDocument(const std::filesystem::path& path);
    // Saves the document as the user's Save command does, asking for a path
    // when it has none; the close prompt's Yes saves through it. False when
    // nothing was saved.
    virtual bool DoFileSave() = 0;

    // A document that keeps its own saved state overrides both.
    virtual bool IsModified() const { return modified_; }
    virtual void SetModifiedFlag(bool modified = true) { modified_ = modified; }
    const std::filesystem::path& GetPathName() const { return pathName_; }
    void SetPathName(const std::filesystem::path& path);
    const std::string& GetTitle() const { return title_; }
    void SetTitle(const std::string& title);
    // Told whenever the title changes (a Save As, for instance).
    void SetTitleSink(std::function<void()> sink) { titleSink_ = std::move(sink); }

    // The framework's recent-file list, told of every path the document takes.
    using PathNameSink = std::function<void(const std::filesystem::path&)>;
    void SetRecentFileSink(PathNameSink sink) { recentFiles_ = std::move(sink); }

    void SetUiServices(UiServices* ui) { ui_ = ui; }
    UiServices* GetUiServices() const { return ui_; }

protected:
    // Stores the document through Serialize and writes it safely to the path;
    // reports "Failed to save document." with the reason and returns false
    // when the file cannot be written, or would be longer than MaxFileBytes
    // and so could not be opened again. The old file then stays as it was.
    bool WriteDocumentFile(const std::filesystem::path& path);
    void ReportError(const std::string& text) const;

private:
    std::filesystem::path pathName_;
    std::string title_;
    bool modified_ = false;
    UiServices* ui_ = nullptr;
    PathNameSink recentFiles_;
    std::function<void()> titleSink_;
};

}  // namespace platform
