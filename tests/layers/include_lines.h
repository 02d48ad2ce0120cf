#pragma once
// Finds the #include directives in one source file's text. Only a line that
// starts with '#' holds a directive, and lines inside comments hold none.

#include <string>
#include <string_view>
#include <vector>

namespace layers {

struct IncludeLine {
    int line;          // counted from 1
    bool angle;        // <...> rather than "..."
    std::string path;  // between the delimiters
};

std::vector<IncludeLine> IncludeLines(std::string_view text);

}  // namespace layers
