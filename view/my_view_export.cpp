// The six export commands: the toolbar exports write the selected letters
// inside the selection box into the export folder under a name from the
// time, then open the folder; the menu exports write every letter that is
// not deleted to a file chosen in a save dialog. A PNG is drawn under a
// progress dialog; its Cancel writes nothing. A failure is told and leaves
// no file behind; the folder opens only after a written export. The glyphs
// drawn coarser in it are named once it is written.

#include <ctime>

#include "export/export_file.h"
#include "export/image_export.h"
#include "export/placed_glyphs.h"
#include "export/svg_document.h"
#include "platform/base/paths.h"
#include "platform/base/profile.h"
#include "platform/base/ui_services.h"
#include "platform/gfx/coarser_notes.h"
#include "resources/settings_names.h"
#include "view/my_view.h"

namespace {

using exporter::FileFormat;
using exporter::LetterChoice;

constexpr const char* kExportFolder = "C:\\KelvashaExport\\";
constexpr const char* kInitialSaveName = "DuveZeririv";
constexpr const char* kNoLetters = "There are no letters to export.";
constexpr const char* kExporting = "Exporting the image…";
// How long a note on a written export (its folder not opened, glyphs drawn
// in part) stays.
constexpr int kExportNoteMs = 10000;

// Shows the busy cursor and a note that an export runs for as long as it
// lives; a large image takes seconds to draw and write.
class BusyExporting {
public:
    explicit BusyExporting(ViewServices& services) : services_(services) {
        services_.SetBusy(true);
        services_.ShowStatus(kExporting, 0);
    }
    ~BusyExporting() {
        services_.ShowStatus({}, 0);
        services_.SetBusy(false);
    }
    BusyExporting(const BusyExporting&) = delete;
    BusyExporting& operator=(const BusyExporting&) = delete;

private:
    ViewServices& services_;
};

platform::SaveDialogRequest SaveRequestFor(FileFormat format) {
    const std::string extension = exporter::ExtensionOf(format);
    return {.title = {}, .filterText = "PhotoShop (*." + extension + ")", .pattern = "*." + extension,
            .initialName = kInitialSaveName, .defaultSuffix = extension};
}

std::tm LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

exporter::ExportBox ToExportBox(const LogicalBox& box) { return {box.left, box.top, box.right, box.bottom}; }

// "In the export, 1 glyph file costs more to draw than a glyph may and is drawn coarser: a.emf".
std::string DrawnCoarserNote(const std::vector<std::string>& files) {
    return "In the export, " + platform::gfx::CoarserText(platform::gfx::FileNamesOf(files));
}

}  // namespace

void CMyView::ExportSelectionPng() { ExportSelection(FileFormat::Png); }
void CMyView::ExportSelectionEmf() { ExportSelection(FileFormat::Emf); }
void CMyView::ExportSelectionSvg() { ExportSelection(FileFormat::Svg); }
void CMyView::OnExportPng() { ExportComposition(FileFormat::Png); }
void CMyView::OnExportEmf() { ExportComposition(FileFormat::Emf); }
void CMyView::OnExportSvg() { ExportComposition(FileFormat::Svg); }

void CMyView::OnUpdateExportSelectionPng(platform::CmdUI& cmdUI) const { cmdUI.Enable(selection_.HasSelBox()); }

void CMyView::ExportSelection(FileFormat format) {
    if (!selection_.HasSelBox()) return;
    const std::filesystem::path folder = platform::MapWindowsPath(kExportFolder);
    const auto written = WriteSelectionExport(format, folder);
    if (!written.ok()) return ReportExportError(written.error().message);
    if (!written->path) return;
    // Nothing may be wrong with the export: a desktop without a program for
    // folders, and glyphs drawn coarser, are told in passing.
    std::string note;
    if (!services_.OpenFolder(folder))
        note = "The export was saved as " + written->path->string() + "; no program opened its folder.";
    if (!written->drawnCoarser.empty()) note += (note.empty() ? "" : " ") + DrawnCoarserNote(written->drawnCoarser);
    if (!note.empty()) services_.ShowStatus(note, kExportNoteMs);
}

// Renders, makes the folder and writes under the busy cursor; the name takes
// the time after the rendering.
exporter::ExportResult<CMyView::WrittenExport> CMyView::WriteSelectionExport(FileFormat format,
                                                                           const std::filesystem::path& folder) {
    BusyExporting busy(services_);
    RenderedExport rendered = RenderExport(format, LetterChoice::Selected, ToExportBox(selection_.SelBoxLogical()));
    if (rendered.cancelled) return WrittenExport{};
    if (!rendered.file.ok()) return rendered.file.error();
    const auto made = exporter::MakeExportFolder(folder);
    if (!made.ok()) return made.error();
    const auto path = exporter::WriteUnderFreeName(folder, exporter::AutomaticStem(LocalTimeNow()),
                                                   exporter::ExtensionOf(format), *rendered.file);
    if (!path.ok()) return path.error();
    return WrittenExport{*path, std::move(rendered.drawnCoarser)};
}

void CMyView::ExportComposition(FileFormat format) {
    if (format != FileFormat::Svg && Words().empty()) return;
    exporter::ExportBox box;
    if (format != FileFormat::Svg) {
        const auto whole = exporter::WholeCompositionBox(Words());
        if (!whole) return ReportExportError(kNoLetters);
        box = *whole;
    }
    const std::optional<std::filesystem::path> path = AskExportPath(format);
    if (!path) return;
    // Written under the busy cursor, which is gone before an error is told.
    const auto written = [&]() -> exporter::ExportResult<WrittenExport> {
        BusyExporting busy(services_);
        RenderedExport rendered = RenderExport(format, LetterChoice::Undeleted, box);
        if (rendered.cancelled) return WrittenExport{};
        if (!rendered.file.ok()) return rendered.file.error();
        const auto chosen = exporter::WriteChosenFile(*path, *rendered.file);
        if (!chosen.ok()) return chosen.error();
        return WrittenExport{*chosen, std::move(rendered.drawnCoarser)};
    }();
    if (!written.ok()) return ReportExportError(written.error().message);
    if (!written->drawnCoarser.empty()) services_.ShowStatus(DrawnCoarserNote(written->drawnCoarser), kExportNoteMs);
}

// The dialog's path with the format's extension added to a name typed
// without one; a name so completed that exists is replaced only when the
// user agrees.
std::optional<std::filesystem::path> CMyView::AskExportPath(FileFormat format) {
    const auto chosen = services_.AskSavePath(SaveRequestFor(format));
    if (!chosen || chosen->empty()) return std::nullopt;
    std::filesystem::path path(*chosen);
    if (path.has_extension()) return path;
    path += std::string(".") + exporter::ExtensionOf(format);
    std::error_code ec;
    if (std::filesystem::exists(path, ec) &&
        services_.AskYesNo(path.string() + " already exists.\nDo you want to replace it?") != platform::Answer::Yes)
        return std::nullopt;
    return path;
}

// Only the export's own drawing is heard: the canvas may be painted while the
// busy note shows, before it starts.
CMyView::RenderedExport CMyView::RenderExport(FileFormat format, LetterChoice choice,
                                              const exporter::ExportBox& box) const {
    const platform::gfx::CoarserNotes drawnCoarser;
    platform::gfx::CancelFlag cancel;
    exporter::ExportedFile file = RenderFile(format, choice, box, cancel);
    return {std::move(file), drawnCoarser.Sources(), cancel.Cancelled()};
}

exporter::ExportedFile CMyView::RenderFile(FileFormat format, LetterChoice choice, const exporter::ExportBox& box,
                                           platform::gfx::CancelFlag& cancel) const {
    const GlyphSet& glyphs = services_.Glyphs();
    if (format == FileFormat::Svg) {
        const auto svg = exporter::BuildSvgDocument(Words(), choice, CanvasSize(), glyphs);
        if (!svg.ok()) return svg.error();
        return std::vector<uint8_t>(svg->begin(), svg->end());
    }
    // Read anew, so that an edit of the settings file counts at the next export.
    platform::Profile& profile = services_.GetProfile();
    profile.Reload();
    const int quality = profile.GetProfileInt(res::kProgramSection, res::kExportQualityEntry, res::kDefaultExportQuality);
    const exporter::ImageRequest request{choice, exporter::CoveringExportedGlyphs(box, Words(), choice), quality};
    if (format == FileFormat::Emf) return exporter::ExportEmf(Words(), request, glyphs);
    return RenderPng(request, choice, cancel);
}

// The glyphs are drawn on the workers while this thread lays them and keeps
// the progress dialog live; its Cancel sets `cancel`.
exporter::ExportedFile CMyView::RenderPng(const exporter::ImageRequest& request, LetterChoice choice,
                                          platform::gfx::CancelFlag& cancel) const {
    const std::unique_ptr<ProgressDialog> progress = services_.ShowProgress(kExporting);
    const auto report = [&](size_t done, size_t all) {
        if (!progress->Report(done, all)) cancel.Cancel();
    };
    const platform::gfx::DrawingControl control{.progress = report, .cancel = &cancel};
    const auto target =
        choice == LetterChoice::Selected ? exporter::ImageTarget::SelectionPng : exporter::ImageTarget::CompositionPng;
    return exporter::ExportPng(Words(), request, target, services_.Glyphs(), control);
}

void CMyView::ReportExportError(const std::string& text) const {
    services_.ShowError(text);
}
