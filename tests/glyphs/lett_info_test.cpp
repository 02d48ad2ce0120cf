#include "glyphs/lett_info.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

TEST(LettInfo, JoinsLinesWithoutTheirLineEnds) {
    struct Case {
        const char* name;
        std::string content;
        std::string text;
    };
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
