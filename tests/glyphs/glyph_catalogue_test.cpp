/*
 * Exercises GlyphCatalogue against a temporary drive root whose MetaFiles folder holds three
 * square metafiles, one damaged file and a lett_info.dat. The fixture points the drive-root
 * variable at that folder, so the catalogue and Pen10Folder resolve paths under it. The tests
 * check several things: how many images each pen load stores and which have content, that lookups
 * of other keys insert nothing, quoted names built lazily, path pieces cut from the joined
 * lett_info text, pen10 loading only once its folder exists, replacement on store, pointer
 * stability across a load, and a single report line for unplayable files.
 */
#include "glyphs/glyph_catalogue.h"

#include <gtest/gtest.h>

#include "platform/base/paths.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/emf/writer.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace gfx = platform::gfx;

namespace {

// A metafile of one filled square, standing in for a glyph.
std::vector<uint8_t> SquareMetafile() {
    // Selecting the stock black brush before the rectangle fills it, so the square leaves non-zero
    // pixels when drawn.
    gfx::emf::Writer writer;
    writer.SelectObject(gfx::emf::kStockBlackBrush);
    writer.Rectangle({0, 0, 100, 100});
    return writer.Finish();
}

// True when drawing the image into a small bitmap leaves every pixel clear.
bool DrawsNothing(const gfx::Image* image) {
    auto bitmap = gfx::Bitmap::Create(20, 20);
    // A null image skips drawing, so the bitmap stays clear and a missing glyph counts as drawing
    // nothing.
    if (image) bitmap->CreateSurface()->DrawImage(*image, {0, 0, 20, 20});
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (bitmap->PixelArgb(x, y) != 0) return false;
    return true;
}

class GlyphCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only three files get real squares; every other pen01 key has no file, which is why those
        // entries load empty.
        std::filesystem::create_directories(dir / "MetaFiles");
        for (const char* name : {"aain_1.emf", "smim_edal.emf", "symbol1.emf"})
            WriteBytes(dir / "MetaFiles" / name, SquareMetafile());
        // Three bytes are no valid metafile, so key 10 gets an entry that draws nothing.
        WriteBytes(dir / "MetaFiles/abe_1.emf", {1, 2, 3});  // damaged
        // The CR LF ending lets the joined path text come out as "ab".
        WriteBytes(dir / "MetaFiles/lett_info.dat", {'a', '\r', '\n', 'b'});
    }

    void MakePen10(std::initializer_list<const char*> files) {
        std::filesystem::create_directories(dir / "Dalvek/font010");
        for (const char* name : files) WriteBytes(dir / "Dalvek/font010" / name, SquareMetafile());
    }

    TempDir dir;
    // Members are built in declaration order, so the temp folder exists before the variable points
    // at it, and the catalogue is built after the variable is set.
    ScopedEnv driveRoot{platform::kDriveRootVariable, dir.path().string()};
    GlyphCatalogue catalogue;
};

}  // namespace

TEST_F(GlyphCatalogueTest, CreationLoadsPen01NamesAndPathText) {
    catalogue.LoadOnCreate(dir / "MetaFiles");
    EXPECT_EQ(catalogue.GlyphImageCount(), 1750u);
    for (int key = 1; key <= 1750; ++key) {
        ASSERT_NE(catalogue.GetGlyphImage(key), nullptr) << key;
        // Per the name table, aain_1 is key 1, symbol1 key 1650 and smim_edal key 1750; the other
        // 1747 entries, the damaged abe_1 at key 10 among them, exist but are empty.
        bool expected = key == 1 || key == 1750 || key == 1650;
        EXPECT_EQ(catalogue.GetGlyphImage(key)->HasContent(), expected) << key;
    }
    EXPECT_TRUE(DrawsNothing(catalogue.GetGlyphImage(10)));  // the damaged abe_1
    EXPECT_FALSE(DrawsNothing(catalogue.GetGlyphImage(1)));
    EXPECT_EQ(*catalogue.PathText(), "ab");
}

TEST_F(GlyphCatalogueTest, LookupsOfKeysWithoutImagesGiveNothingAndInsertNothing) {
    catalogue.LoadOnCreate(dir / "MetaFiles");
    // The keys from 3000 to 4333 belong to pen10, which this load does not fill, so they give null
    // like the keys outside both ranges.
    for (int key : {-1, 0, 1751, 2999, 3000, 4333, 4334, 5555}) {
        EXPECT_EQ(catalogue.GetGlyphImage(key), nullptr) << key;
        EXPECT_TRUE(DrawsNothing(catalogue.GetGlyphImage(key)));
    }
    EXPECT_EQ(catalogue.GlyphImageCount(), 1750u);
}

TEST_F(GlyphCatalogueTest, GlyphNamesAreQuotedForBothPens) {
    catalogue.BuildGlyphNames();
    // 3084 is 1750 pen01 names plus 1334 pen10 names, keys 3000 to 4333.
    EXPECT_EQ(catalogue.m_glyphNames.size(), 3084u);
    struct Case {
        int key;
        const char* quoted;
    };
    for (const Case& c : {Case{1, "\"aain_1"}, Case{1750, "\"smim_edal"}, Case{3000, "\"f10_aain_01"},
                          Case{4329, "\"f10_enter"}, Case{4333, "\"f10_msinksh4"}}) {
        ASSERT_NE(catalogue.GetGlyphName(c.key), nullptr) << c.key;
        EXPECT_EQ(*catalogue.GetGlyphName(c.key), c.quoted);
    }
    for (int key : {1751, 2999, 4334, 5555}) EXPECT_EQ(catalogue.GetGlyphName(key), nullptr) << key;
}

TEST_F(GlyphCatalogueTest, TheFirstNameLookupBuildsTheNames) {
    EXPECT_TRUE(catalogue.m_glyphNames.empty()) << "nothing built before it is needed";
    ASSERT_NE(catalogue.GetGlyphName(4333), nullptr);
    EXPECT_EQ(*catalogue.GetGlyphName(4333), "\"f10_msinksh4");
    EXPECT_EQ(catalogue.m_glyphNames.size(), 3084u);
}

TEST_F(GlyphCatalogueTest, PathPiecesOfEveryGlyphNameAreWhatTheSearchFinds) {
    const std::string text =
        "<g id=\"abe_10\" d=\"M1 z \"/>\n<g id=\"abe_1\" d=\"M2 z \"/>\n<g id=\"f10_aain_01\">\n"
        "<g id=\"aain_1\"\n d=\"M3 z \"/><g id=\"abe_2\" d=\"M4 \"/>";
    WriteBytes(dir / "MetaFiles/lett_info.dat", std::vector<uint8_t>(text.begin(), text.end()));
    catalogue.LoadOnCreate(dir / "MetaFiles");
    const std::string joined = std::string(*catalogue.PathText());
    // Keys 1, 10, 11, 3000 and 1750 are aain_1, abe_1, abe_10, f10_aain_01 and smim_edal; the last
    // two have no d attribute in the text, and the catalogue's piece must still equal the search's
    // result.
    for (int key : {1, 10, 11, 12, 3000, 1750}) {
        const std::string& name = *catalogue.GetGlyphName(key);
        EXPECT_EQ(*catalogue.PathPiece(name), FindPathPiece(joined, name)) << name;
    }
    EXPECT_EQ(*catalogue.PathPiece("\"abe_10"), " d=\"M1 z \"");
    // The newline between the id and the d attribute was dropped when the lines were joined, so
    // the piece starts right after the closing quote.
    EXPECT_EQ(*catalogue.PathPiece("\"aain_1"), " d=\"M3 z \"");  // its line break joined away
}

TEST_F(GlyphCatalogueTest, Pen10LoadsFromItsFolderOnlyWhenInstalled) {
    // No Dalvek/font010 under the drive root yet, so the load stores nothing.
    EXPECT_FALSE(GlyphCatalogue::IsPen10Installed());
    catalogue.LoadPen10Glyphs(GlyphCatalogue::Pen10Folder());
    EXPECT_EQ(catalogue.GlyphImageCount(), 0u);

    MakePen10({"aain_01.emf", "enter.emf"});
    ASSERT_TRUE(GlyphCatalogue::IsPen10Installed());
    EXPECT_EQ(GlyphCatalogue::Pen10Folder(), dir / "Dalvek/font010");
    // The flag is set directly, since no creation load ran here.
    catalogue.m_bPen10Available = 1;
    catalogue.LoadPen10Glyphs(GlyphCatalogue::Pen10Folder());
    // One entry per pen10 key from 3000 to 4333; only aain_01 (3000) and enter (4329) have files.
    EXPECT_EQ(catalogue.GlyphImageCount(), 1334u);
    EXPECT_TRUE(catalogue.GetGlyphImage(3000)->HasContent());
    EXPECT_TRUE(catalogue.GetGlyphImage(4329)->HasContent());
    EXPECT_FALSE(catalogue.GetGlyphImage(4333)->HasContent());
}

TEST_F(GlyphCatalogueTest, StoringOverAnEntryReplacesItsImage) {
    catalogue.StoreGlyphImage(7, gfx::Image(dir / "MetaFiles/aain_1.emf"));
    // A second store on the same key replaces the first image rather than adding an entry.
    catalogue.StoreGlyphImage(7, gfx::Image());
    EXPECT_EQ(catalogue.GlyphImageCount(), 1u);
    EXPECT_FALSE(catalogue.GetGlyphImage(7)->HasContent());
}

TEST_F(GlyphCatalogueTest, AnImageStoredAfterALoadStepReplacesTheLoadedOne) {
    catalogue.LoadPen01Glyphs(dir / "MetaFiles");
    catalogue.StoreGlyphImage(1, gfx::Image());
    EXPECT_FALSE(catalogue.GetGlyphImage(1)->HasContent());
    EXPECT_TRUE(catalogue.GetGlyphImage(1750)->HasContent());
    EXPECT_EQ(catalogue.GlyphImageCount(), 1750u);
}

TEST_F(GlyphCatalogueTest, LookupsWhileAPenLoadsGiveItsFilesImagesWhichTheLoadKeepsInPlace) {
    catalogue.LoadPen01Glyphs(dir / "MetaFiles");
    const gfx::Image* symbol = catalogue.GetGlyphImage(1650);
    const gfx::Image* damaged = catalogue.GetGlyphImage(10);
    ASSERT_NE(symbol, nullptr);
    ASSERT_NE(damaged, nullptr);
    EXPECT_FALSE(DrawsNothing(symbol));
    EXPECT_TRUE(DrawsNothing(damaged));
    EXPECT_EQ(catalogue.GetGlyphImage(1650), symbol);

    // The count waits for the load to finish, and the pointers taken before it must still point at
    // the same images afterwards.
    EXPECT_EQ(catalogue.GlyphImageCount(), 1750u);
    EXPECT_EQ(catalogue.GetGlyphImage(1650), symbol);
    EXPECT_EQ(catalogue.GetGlyphImage(10), damaged);
    EXPECT_FALSE(DrawsNothing(symbol));
    EXPECT_FALSE(damaged->HasContent());
}

TEST_F(GlyphCatalogueTest, FilesThatDrawNothingPlayableAreNamedOnceInOneLine) {
    gfx::emf::WriterSetup framed;
    framed.frame = gfx::emf::RectL{0, 0, 1000, 1000};
    gfx::emf::Writer text(framed);
    // Record type 84 alone, inside a frame, gives a file that has content but nothing the program
    // plays.
    text.Add(gfx::emf::Unknown{84});  // text alone
    WriteBytes(dir / "MetaFiles/aalef1.emf", text.Finish());
    std::vector<std::string> lines;
    catalogue.m_reportUnplayable = [&](const std::string& line) { lines.push_back(line); };
    catalogue.LoadOnCreate(dir / "MetaFiles");
    // Neither this count nor the lookup after it may add a second report line.
    catalogue.GlyphImageCount();  // waits for the load and stores it
    catalogue.GetGlyphImage(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "kelvasha: 1 glyph file draws nothing the program plays (text, EMF+ or unknown records): " +
                            (dir / "MetaFiles/aalef1.emf").string());
}
