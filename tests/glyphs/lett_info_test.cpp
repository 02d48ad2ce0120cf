/*
 * Checks how lett_info.dat becomes one string. ReadLettInfo joins the lines with each LF dropped,
 * along with the single CR right before it, and gives an empty string for a missing file.
 * LettInfoFile keeps the file it opened: a later remove or rename-over still yields the opened
 * bytes. Writing over the file in place gives an error that names the path, and later calls give
 * it again. A path that is missing or is a folder when opened yields an empty text, even if a file
 * appears there later.
 */
#include "glyphs/lett_info.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/temp_dir.h"

TEST(LettInfo, JoinsLinesWithoutTheirLineEnds) {
    struct Case {
        const char* name;
        std::string content;
        std::string text;
    };
    // "a\r\r\nb\r" shows the rule: the CR next to the LF goes, the CR before it stays, and a final
    // CR with no LF after it stays too.
    const Case cases[] = {
        {"two lines", "ab\ncd\n", "abcd"},
        {"CR LF", "ab\r\ncd\r\n", "abcd"},
        {"no final line end", "ab\ncd", "abcd"},
        {"empty lines add nothing", "\nab\n\n\ncd\n", "abcd"},
        {"a lone CR stays", "a\rb\n", "a\rb"},
        {"only the CR before the LF goes", "a\r\r\nb\r", "a\rb\r"},
        {"empty", "", ""},
    };
    TempDir dir;
    for (const Case& c : cases) {
        WriteBytes(dir / "lett_info.dat", std::vector<uint8_t>(c.content.begin(), c.content.end()));
        EXPECT_EQ(ReadLettInfo(dir / "lett_info.dat"), c.text) << c.name;
    }
    EXPECT_EQ(ReadLettInfo(dir / "missing.dat"), "");
}

// The text is the file as it was when opened, whatever happens to its name
// before the first search; a file written over in place gives an error.
TEST(LettInfoFile, TextIsTheFileAsOpened) {
    const std::vector<uint8_t> opened{'a', 'b', '\r', '\n', 'c'};
    const std::vector<uint8_t> other{'x', 'y', 'z', '\n', 'w', 'v'};
    struct Case {
        const char* name;
        void (*meanwhile)(const std::filesystem::path& file, const std::vector<uint8_t>& other);
        std::optional<std::string> text;  // none: an error
    };
    // Each case rewrites the file to the opened bytes first, so every case starts from "ab\r\nc",
    // which joins to "abc".
    const Case cases[] = {
        {"untouched", [](const auto&, const auto&) {}, "abc"},
        {"removed", [](const auto& file, const auto&) { std::filesystem::remove(file); }, "abc"},
        {"replaced by another file",
         [](const auto& file, const auto& bytes) {
             // Writing a sibling and renaming it over the name leaves the opened file's own bytes
             // untouched, unlike the in-place case below.
             WriteBytes(file.string() + ".new", bytes);
             std::filesystem::rename(file.string() + ".new", file);
         },
         "abc"},
        {"written over in place", [](const auto& file, const auto& bytes) { WriteBytes(file, bytes); }, std::nullopt},
    };
    TempDir dir;
    const auto file = dir / "lett_info.dat";
    for (const Case& c : cases) {
        WriteBytes(file, opened);
        LettInfoFile lettInfo(file);
        c.meanwhile(file, other);
        const auto text = lettInfo.Text();
        if (c.text) {
            ASSERT_TRUE(text.ok()) << c.name << ": " << text.error().message;
            EXPECT_EQ(*text, *c.text) << c.name;
        } else {
            ASSERT_FALSE(text.ok()) << c.name;
            EXPECT_NE(text.error().message.find(file.string()), std::string::npos) << c.name;
            EXPECT_FALSE(lettInfo.Text().ok()) << c.name << ": the error stays";
        }
    }
}

TEST(LettInfoFile, MissingOrUnreadableFileGivesAnEmptyText) {
    TempDir dir;
    std::filesystem::create_directories(dir / "folder");
    // A folder cannot be read as a file, so it is treated like a missing one.
    for (const char* name : {"missing.dat", "folder"}) {
        LettInfoFile lettInfo(dir / name);
        WriteBytes(dir / "missing.dat", {'a'});  // appearing later changes nothing
        ASSERT_TRUE(lettInfo.Text().ok()) << name;
        EXPECT_EQ(*lettInfo.Text(), "") << name;
    }
}
