// The six export commands on a composition typed with the stand-in pen:
// files that independent readers accept, the export folder and its names,
// the save dialogs, the wait cursor and every failure told.

#include <QImage>
#include <algorithm>
#include <cctype>

#include "export/placed_glyphs.h"
#include "glyphs/glyph_catalogue.h"
#include "platform/base/paths.h"
#include "platform/base/profile.h"
#include "platform/gfx/coarser_notes.h"
#include "resources/command_ids.h"
#include "resources/settings_names.h"
#include "shaper/pens.h"
#include "tests/support/cmd_ui_state.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/run_command.h"
#include "tests/support/scoped_env.h"
#include "tests/view/view_fixture.h"

namespace {

constexpr int kBoxSizeQuality = 1101;  // the image as large as the box: small for the sanitizers
// SetUp shapes this text with shaper::Pen01 for every test, so each test starts from the same
// letters before it selects, deletes or clears any of them.
const std::u16string kText = u"\u0628\u0627\u0628 \u0646\u0627\u0646";  // two pieces with dots

// The pen folder and glyph catalogue are built once and shared by every test. Each test gets its
// own view with that catalogue attached, the quality entry written to the profile, and kText
// shaped.
class Export : public ViewTest {
protected:
    // Output is merged with stderr so a failed run shows its message in the assertion. The
    // catalogue loads from the MetaFiles folder the run writes, so it is loaded only after the
    // exit code is checked.
    static void SetUpTestSuite() {
        pens_ = new TempDir;
        const auto made = RunCommand(std::string(STANDINPEN_PATH) + " " + Quoted(pens_->path().string()) + " 2>&1");
        ASSERT_EQ(made.exitCode, 0) << made.out;
        catalogue_ = new GlyphCatalogue;
        catalogue_->LoadOnCreate(pens_->path() / "MetaFiles");
    }
    static void TearDownTestSuite() {
        // The catalogue goes before the folder it was loaded from.
        delete catalogue_;
        delete pens_;
    }

    void SetUp() override {
        // The glyph set and the quality entry are both set before Start, so the started view sees
        // them. The quality lives in the profile rather than in the view, which the last test
        // relies on when it rewrites the settings file.
        services.glyphSet = catalogue_;
        services.profile.WriteProfileInt(res::kProgramSection, res::kExportQualityEntry, kBoxSizeQuality);
        Start();
        view->ShapeText(shaper::Pen01(), kText);
    }

    // Selects every letter, with the selection box around them.
    void SelectAll() {
        // Deleted letters stay unselected, so the selection covers only visible letters.
        // CalcSelectionBox must follow, because the toolbar exports are enabled only once there is
        // a selection box.
        for (const auto& word : Words())
            for (const auto& letter : word->m_letters) letter->m_selected = !letter->m_deleted;
        view->CalcSelectionBox();
    }

    // Invokes the command's handler as the menu or toolbar would.
    void Run(int id) { (*view->FindHandler(id))(id); }
    // Runs the update handler against a fresh state and reports only whether it enabled the
    // command.
    bool Enabled(int id) {
        CmdUiState state;
        (*view->FindUpdateHandler(id))(state, id);
        return state.enabled;
    }

    // This is the folder the toolbar exports write into. It lies under the test's own folder
    // because driveRoot points the platform there.
    std::filesystem::path ExportFolder() const { return dir / "KelvashaExport"; }
    // The error_code overload means a missing folder, or a file standing in its place, gives an
    // empty list instead of throwing. Sorting makes the order independent of the directory
    // listing.
    std::vector<std::string> ExportedNames() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(ExportFolder(), ec))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static TempDir* pens_;
    static GlyphCatalogue* catalogue_;
    // The base fixture is constructed before this member, so dir already exists when the variable
    // is pointed at it.
    ScopedEnv driveRoot{platform::kDriveRootVariable, dir.path().string()};
    // Each entry the tests push onto ui.paths answers the next save dialog in turn. The tests run
    // a menu export with no path queued as a cancelled dialog.
    ScriptedDialogs& ui = services.dialogs;
};

TempDir* Export::pens_ = nullptr;
GlyphCatalogue* Export::catalogue_ = nullptr;

// Passes the PNG through pngcheck and gives its pixels.
QImage CheckedPng(const std::filesystem::path& path) {
    // Both the exit code and the "32-bit RGB+alpha" text must match, so a valid PNG without an
    // alpha channel still fails. The image is loaded even after a failed check, so the caller's
    // size assertions still report.
    const auto check = RunCommand("pngcheck " + Quoted(path.string()) + " 2>&1");
    EXPECT_EQ(check.exitCode, 0) << check.out;
    EXPECT_NE(check.out.find("32-bit RGB+alpha"), std::string::npos) << check.out;
    return QImage(QString::fromStdString(path.string()));
}

// Renders an SVG or an EMF (through emf2svg) with rsvg-convert.
QImage RenderedIndependently(const std::filesystem::path& path, const TempDir& scratch) {
    // An SVG goes straight to rsvg-convert, while an EMF is first converted into scratch. Outputs
    // are named after the whole file name, so "all.emf" and "all.svg" become "all.emf.png" and
    // "all.svg.png" and never overwrite each other in one scratch folder.
    std::filesystem::path svg = path;
    if (path.extension() == ".emf") {
        svg = scratch / (path.filename().string() + ".svg");
        const auto convert =
            RunCommand("emf2svg-conv -i " + Quoted(path.string()) + " -o " + Quoted(svg.string()) + " 2>&1");
        EXPECT_EQ(convert.exitCode, 0) << convert.out;
    }
    const auto png = scratch / (path.filename().string() + ".png");
    const auto render = RunCommand("rsvg-convert -o " + Quoted(png.string()) + " " + Quoted(svg.string()) + " 2>&1");
    EXPECT_EQ(render.exitCode, 0) << render.out;
    return QImage(QString::fromStdString(png.string()));
}

// "Kelvasha-", twelve digits, and the extension of a format.
bool IsAutomaticName(const std::string& name) {
    constexpr std::string_view kPrefix = "Kelvasha-";
    constexpr size_t kDigits = 12;
    // The 4 covers a dot and a three-letter extension, so "Kelvasha-123456789012.svg" must be
    // exactly 9 + 12 + 4 = 25 characters. Checking the length first also keeps both substr calls
    // in range.
    if (!name.starts_with(kPrefix) || name.size() != kPrefix.size() + kDigits + 4) return false;
    const std::string digits = name.substr(kPrefix.size(), kDigits);
    const std::string extension = name.substr(kPrefix.size() + kDigits);
    // The cast keeps std::isdigit away from negative char values.
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    return std::all_of(digits.begin(), digits.end(), isDigit) &&
           (extension == ".png" || extension == ".emf" || extension == ".svg");
}

// A pixel counts as inked when its alpha is above 128, that is, more than half opaque.
int InkedPixels(const QImage& image) {
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 128;
    return inked;
}

}  // namespace

TEST_F(Export, AllSixCommandsWriteFilesThatIndependentReadersShow) {
    SelectAll();
    const LogicalBox box = view->GetSelection().SelBoxLogical();
    // Toolbar exports take no dialog path: they name their own files in the export folder.
    for (int id : {ID_EXPORT_SELECTION_PNG, ID_EXPORT_SELECTION_EMF, ID_EXPORT_SELECTION_SVG}) Run(id);
    // The paths are queued in the order the menu commands below run, since each save dialog takes
    // the next one.
    for (const char* name : {"all.png", "all.emf", "all.svg"}) ui.paths.push_back((dir / name).string());
    for (int id : {ID_EXPORT_PNG, ID_EXPORT_EMF, ID_EXPORT_SVG}) Run(id);
    EXPECT_EQ(ui.errors, std::vector<std::string>{});

    const std::vector<std::string> names = ExportedNames();
    ASSERT_EQ(names.size(), 3u);
    for (const std::string& name : names)
        EXPECT_TRUE(IsAutomaticName(name)) << name;
    // Each of the three toolbar exports opens the export folder once; the menu exports open none.
    EXPECT_EQ(services.openedFolders, std::vector<std::filesystem::path>(3, ExportFolder()));
    // Six exports, each turning the wait cursor on and then off, give six true/false pairs.
    EXPECT_EQ(services.busyChanges, (std::vector<bool>{true, false, true, false, true, false, true, false, true, false,
                                                       true, false}));

    // The three exports may straddle a second, so their files are told apart
    // by extension rather than by their order.
    const auto exported = [&](const std::string& extension) {
        const auto it =
            std::find_if(names.begin(), names.end(), [&](const std::string& n) { return n.ends_with(extension); });
        return it == names.end() ? std::filesystem::path() : ExportFolder() / *it;
    };
    // With kBoxSizeQuality the PNG matches the logical box pixel for pixel, so its size can be
    // compared directly.
    const int width = static_cast<int>(box.right - box.left), height = static_cast<int>(box.bottom - box.top);
    TempDir scratch;
    for (const std::filesystem::path& png : {exported(".png"), dir / "all.png"}) {
        const QImage image = CheckedPng(png);
        ASSERT_EQ(image.size(), QSize(width, height)) << png;
        EXPECT_EQ(qAlpha(image.pixel(0, height - 1)), 0) << png;  // below the first letter, left of the last
        // More than a twentieth of the box must be inked: a 400 by 100 box needs over 2000 inked
        // pixels.
        EXPECT_GT(InkedPixels(image), width * height / 20) << png;
    }
    for (const std::filesystem::path& drawn : {exported(".emf"), dir / "all.emf", exported(".svg"), dir / "all.svg"}) {
        const QImage image = RenderedIndependently(drawn, scratch);
        ASSERT_FALSE(image.isNull()) << drawn;
        EXPECT_GT(InkedPixels(image), width * height / 20) << drawn;
    }
    EXPECT_EQ(view->GetSelection().SelBoxLogical(),
              box);  // the menu exports' box is their own
}

// Both exports are run back to back, so they can fall within one second. There must still be two
// distinct files, and their equal bytes show the SVG output is repeatable.
TEST_F(Export, TwoToolbarExportsInOneSecondGiveTwoFiles) {
    SelectAll();
    Run(ID_EXPORT_SELECTION_SVG);
    Run(ID_EXPORT_SELECTION_SVG);
    const std::vector<std::string> names = ExportedNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(ReadBytes(ExportFolder() / names[0]), ReadBytes(ExportFolder() / names[1]));
}

TEST_F(Export, ToolbarExportsNeedASelectionBoxAndMenuExportsAreAlwaysOffered) {
    const int toolbar[] = {ID_EXPORT_SELECTION_PNG, ID_EXPORT_SELECTION_EMF, ID_EXPORT_SELECTION_SVG};
    // Before SelectAll there is no selection box, so every toolbar export is off while the menu
    // exports stay on.
    for (int id : toolbar) EXPECT_FALSE(Enabled(id)) << id;
    for (int id : {ID_EXPORT_PNG, ID_EXPORT_EMF, ID_EXPORT_SVG}) EXPECT_TRUE(Enabled(id)) << id;
    SelectAll();
    for (int id : toolbar) EXPECT_TRUE(Enabled(id)) << id;
}

TEST_F(Export, MenuExportsAskForTheirFileAndCancellingChangesNothing) {
    // Clearing Words removes every piece. PNG and EMF then open no dialog, while SVG still does,
    // so an empty composition can be saved as SVG.
    Words().clear();
    Run(ID_EXPORT_PNG);
    Run(ID_EXPORT_EMF);
    EXPECT_TRUE(ui.requests.empty());  // no pieces: no dialog
    Run(ID_EXPORT_SVG);                // cancelled
    ASSERT_EQ(ui.requests.size(), 1u);
    EXPECT_EQ(ui.requests[0].initialName, "DuveZeririv");
    EXPECT_EQ(ui.requests[0].defaultSuffix, "svg");
    EXPECT_EQ(ui.requests[0].pattern, "*.svg");
    // A cancelled dialog never turns on the wait cursor.
    EXPECT_TRUE(services.busyChanges.empty());

    // The path has no extension; the command appends the dialog's default suffix, giving
    // typed.svg.
    ui.paths = {(dir / "typed").string()};
    Run(ID_EXPORT_SVG);
    EXPECT_EQ(ReadBytes(dir / "typed.svg").size(),
              111u);  // the empty canvas, with the extension added
    ui.paths = {(dir / "typed").string()};
    Run(ID_EXPORT_SVG);  // typed.svg exists: asked, and not replaced on No
    EXPECT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ReadBytes(dir / "typed.svg").size(), 111u);
    // Menu exports never create the toolbar export folder.
    EXPECT_FALSE(std::filesystem::exists(ExportFolder()));
}

TEST_F(Export, FailuresAreToldAndOpenNoFolder) {
    // The appended piece's first letter gets zero width and only that piece is selected, so both
    // PNG and EMF see a box with no width and report an error.
    Words().push_back(Piece(1));
    const size_t last = Words().size() - 1;
    LetterAt(last, 0).m_metrics.boxWidth = 0;  // a selection without width
    SelectStored(*view, last);
    Run(ID_EXPORT_SELECTION_PNG);
    Run(ID_EXPORT_SELECTION_EMF);
    EXPECT_EQ(ui.errors.size(), 2u);

    SelectAll();
    // Creating the export folder then fails, because a file already holds its path.
    WriteBytes(ExportFolder(), {1});  // a file where the folder should be
    Run(ID_EXPORT_SELECTION_SVG);
    EXPECT_EQ(ui.errors.size(), 3u);

    for (auto& word : Words())
        for (auto& letter : word->m_letters) letter->m_deleted = true;
    ui.paths = {(dir / "none.png").string()};
    Run(ID_EXPORT_PNG);  // nothing left to export
    ui.paths = {(dir / "missing/all.svg").string()};
    Run(ID_EXPORT_SVG);  // a folder that is not there
    EXPECT_EQ(ui.errors.size(), 5u);
    // No failure opens a folder, and the failed PNG leaves no file at the chosen path.
    EXPECT_TRUE(services.openedFolders.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "none.png"));
}

TEST_F(Export, NoLettersIsToldBeforeTheSaveDialog) {
    for (auto& word : Words())
        for (auto& letter : word->m_letters) letter->m_deleted = true;
    // Two paths are queued but never taken, because the letter check runs before either save
    // dialog would open.
    ui.paths = {(dir / "none.png").string(), (dir / "none.emf").string()};
    Run(ID_EXPORT_PNG);
    Run(ID_EXPORT_EMF);
    EXPECT_TRUE(ui.requests.empty());
    EXPECT_EQ(ui.errors, std::vector<std::string>(2, "There are no letters to export."));
}

TEST_F(Export, AFailedWriteReadsTheSameFromToolbarAndMenu) {
    SelectAll();
    ui.paths = {(dir / "all.svg").string()};
    {
        FileSizeLimit limit(16);  // writes fail as on a full disk
        Run(ID_EXPORT_SELECTION_SVG);
        Run(ID_EXPORT_SVG);
    }
    ASSERT_EQ(ui.errors.size(), 2u);
    for (const std::string& error : ui.errors) {
        // Toolbar and menu share one message: the same prefix, ending in the system's text for the
        // size limit.
        EXPECT_TRUE(error.starts_with("The export was not saved: cannot ")) << error;
        EXPECT_TRUE(error.ends_with(": File too large")) << error;
    }
}

TEST_F(Export, ADesktopWithoutAFolderOpenerIsToldInPassing) {
    // Here opening the folder fails. The export still counts as a success with no error, and a
    // timed status note carries the file's full path instead.
    services.folderOpens = false;
    SelectAll();
    Run(ID_EXPORT_SELECTION_SVG);
    EXPECT_TRUE(ui.errors.empty());
    ASSERT_EQ(ExportedNames().size(), 1u);
    ASSERT_FALSE(services.statuses.empty());
    const auto& [note, timeoutMs] = services.statuses.back();
    EXPECT_NE(note.find((ExportFolder() / ExportedNames()[0]).string()), std::string::npos) << note;
    EXPECT_GT(timeoutMs, 0);
}

// A glyph drawn coarse is named on the export's thread as it is laid (the
// glyph batch's tests); here one is named while the export reports its
// progress.
TEST_F(Export, GlyphsDrawnCoarserAreNamedOnceTheExportIsWritten) {
    // The image is written all the same, and the note that follows names
    // the glyph's file (by its name alone), after the note of a folder no
    // program opened.
    SelectAll();
    const std::filesystem::path glyphFolder = pens_->path() / "MetaFiles";
    // Each progress report notes the same coarse glyph. Returning true lets the export go on,
    // unlike the cancel test below.
    services.onProgress = [&](size_t, size_t) {
        platform::gfx::NoteDrawnCoarser((glyphFolder / "costly.emf").string());
        return true;
    };
    // The note must name the glyph file by name alone, without the folder it came from.
    auto namesFiles = [&](const std::string& note) {
        return note.find("drawn coarser: costly.emf") != std::string::npos &&
               note.find(glyphFolder.string()) == std::string::npos;
    };
    services.folderOpens = false;
    Run(ID_EXPORT_SELECTION_PNG);
    ASSERT_EQ(ExportedNames().size(), 1u);
    ASSERT_FALSE(services.statuses.empty());
    const std::string toolbarNote = services.statuses.back().first;
    // The toolbar note first says the folder was not opened, then lists the coarse glyphs.
    EXPECT_NE(toolbarNote.find("no program opened its folder. In the export, "), std::string::npos) << toolbarNote;
    EXPECT_TRUE(namesFiles(toolbarNote)) << toolbarNote;
    ui.paths = {(dir / "all.png").string()};
    Run(ID_EXPORT_PNG);
    const std::string menuNote = services.statuses.back().first;
    // Menu exports open no folder, so their note starts straight with the coarse list.
    EXPECT_TRUE(menuNote.starts_with("In the export, ")) << menuNote;
    EXPECT_TRUE(namesFiles(menuNote)) << menuNote;
    EXPECT_TRUE(ui.errors.empty());
}

TEST_F(Export, APngExportShowsItsProgressUpToEveryGlyph) {
    ui.paths = {(dir / "all.png").string()};
    Run(ID_EXPORT_PNG);
    ASSERT_TRUE(std::filesystem::exists(dir / "all.png"));
    EXPECT_EQ(services.progressTexts, std::vector<std::string>{"Exporting the image…"});
    // The number of glyphs placed for undeleted letters is the total progress counts toward.
    // Requiring more than four keeps the final-report check from being trivial.
    const size_t glyphs = exporter::PlaceGlyphs(Words(), exporter::LetterChoice::Undeleted).size();
    ASSERT_GT(glyphs, 4u);
    ASSERT_FALSE(services.progressReports.empty());
    EXPECT_EQ(services.progressReports.back(), std::make_pair(glyphs, glyphs));
}

// Cancel writes nothing: no file in the export folder, and the file chosen
// in the save dialog, which the user agreed to replace, keeps its bytes.
TEST_F(Export, ACancelledPngExportWritesNoFile) {
    SelectAll();
    // Returning false cancels each export at its first progress report.
    services.onProgress = [](size_t, size_t) { return false; };
    Run(ID_EXPORT_SELECTION_PNG);
    const std::vector<uint8_t> kept{1, 2, 3};
    // kept.png is written after the toolbar export and before the menu export that will agree to
    // replace it.
    WriteBytes(dir / "kept.png", kept);
    ui.paths = {(dir / "kept").string()};
    ui.answer = platform::Answer::Yes;
    Run(ID_EXPORT_PNG);
    ASSERT_EQ(ui.questions.size(), 1u);  // replacing kept.png was agreed
    EXPECT_EQ(ReadBytes(dir / "kept.png"), kept);
    EXPECT_TRUE(ExportedNames().empty());
    // Both exports showed their progress text before they were cancelled.
    EXPECT_EQ(services.progressTexts.size(), 2u);
    EXPECT_TRUE(ui.errors.empty());
    EXPECT_TRUE(services.openedFolders.empty());
    // The cursor is restored after each cancel just as after a finished export.
    EXPECT_EQ(services.busyChanges, (std::vector<bool>{true, false, true, false}));
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find("kelvsave"), std::string::npos) << entry.path();
}

TEST_F(Export, TheWindowSaysAnExportRunsOnceTheDialogHasClosed) {
    SelectAll();
    // The progress text is shown with no timeout and then cleared with an empty note, the same
    // pair for both commands.
    const std::vector<std::pair<std::string, int>> shown = {{"Exporting the image…", 0}, {"", 0}};
    Run(ID_EXPORT_SELECTION_PNG);
    EXPECT_EQ(services.statuses, shown);
    services.statuses.clear();
    ui.paths = {(dir / "all.png").string()};
    Run(ID_EXPORT_PNG);
    EXPECT_EQ(services.statuses, shown);
}

// An edit of the settings file while the program runs counts at the next export.
TEST_F(Export, TheQualityIsReadAnewAtEveryExport) {
    // The flush makes the profile's file exist, so it can be overwritten wholesale with a quality
    // entry alone.
    services.profile.Flush();
    const std::filesystem::path settings = services.profile.FileName();
    const auto exportedWidth = [&](int quality, const char* name) {
        const std::string text = "[kvl]\nexprt_q=" + std::to_string(quality) + "\n";
        WriteBytes(settings, std::vector<uint8_t>(text.begin(), text.end()));
        ui.paths = {(dir / name).string()};
        Run(ID_EXPORT_PNG);
        return QImage(QString::fromStdString((dir / name).string())).width();
    };
    const int atBoxSize = exportedWidth(kBoxSizeQuality, "box.png");
    // Quality 0 must give an image more than ten times as wide as the box-size one: a box 50
    // pixels wide must export wider than 500.
    EXPECT_GT(exportedWidth(0, "larger.png"), 10 * atBoxSize);
}

