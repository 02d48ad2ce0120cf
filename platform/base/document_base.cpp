#include "platform/base/document_base.h"

#include "platform/base/archive.h"
#include "platform/base/file_io.h"
#include "platform/base/ui_services.h"

namespace platform {

namespace {

// The second line of "Unexpected file format.": the file, and what is wrong
// with it in words a user can act on.
std::string DescribeDamage(const std::filesystem::path& path, const ReadError& error, size_t fileBytes) {
    const std::string name = "\"" + path.filename().string() + "\"";
    if (error.fault == ReadFault::EndOfData)
        return name + " ends too early, at byte " + std::to_string(fileBytes) + ": part of the document is missing.";
    return name + " is not a document of this program, or it is damaged.";
}

// An empty file opens as an empty document, which Save writes into; the
// user hears of it, as a file may have been emptied by mistake.
std::string EmptyFileNotice(const std::filesystem::path& path) {
    return "\"" + path.filename().string() +
           "\" is empty: it holds 0 bytes and no document. It opened as an empty document; Save writes into it.";
}

// Why a document of `bytes` bytes is not written.
std::string TooLongToOpen(size_t bytes, size_t maxBytes) {
    return "Its file would be " + std::to_string(bytes) + " bytes long, and a document longer than " +
           std::to_string(maxBytes) + " bytes cannot be opened again. Nothing was written.";
}

}  // namespace

bool Document::OnNewDocument() {
    pathName_.clear();
    SetModifiedFlag(false);
    return true;
}

bool Document::OnOpenDocument(const std::filesystem::path& path) {
    auto file = ReadWholeFile(path, MaxFileBytes());
    if (!file.ok()) {
        ReportError(std::string(kFailedToOpen) + "\n" + file.error().message);
        return false;
    }
    if (file->empty()) {
        DeleteContents();
        if (ui_) ui_->ShowNotice(EmptyFileNotice(path));
    } else {
        auto ar = Archive::ForLoading(*file);
        Serialize(ar);
        if (ar.Failed()) {
            ReportError(std::string(kUnexpectedFormat) + "\n" + DescribeDamage(path, *ar.Error(), file->size()));
            return false;
        }
    }
    SetPathName(path);
    SetModifiedFlag(false);
    return true;
}

bool Document::OnSaveDocument(const std::filesystem::path& path) {
    if (!WriteDocumentFile(path)) return false;
    SetModifiedFlag(false);
    return true;
}

void Document::SetPathName(const std::filesystem::path& path) {
    pathName_ = path;
    SetTitle(path.filename().string());
    if (recentFiles_) recentFiles_(path);
}

void Document::SetTitle(const std::string& title) {
    if (title == title_) return;
    title_ = title;
    if (titleSink_) titleSink_();
}

bool Document::WriteDocumentFile(const std::filesystem::path& path) {
    auto ar = Archive::ForStoring();
    Serialize(ar);
    if (ar.Bytes().size() > MaxFileBytes()) {
        ReportError(std::string(kFailedToSave) + "\n" + TooLongToOpen(ar.Bytes().size(), MaxFileBytes()));
        return false;
    }
    if (auto failure = WriteFileAtomically(path, ar.Bytes())) {
        ReportError(std::string(kFailedToSave) + "\n" + *failure);
        return false;
    }
    return true;
}

void Document::ReportError(const std::string& text) const {
    if (ui_) ui_->ShowError(text);
}

}  // namespace platform
