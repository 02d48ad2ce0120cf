#pragma once
// The outlines of the SVG path text: the attribute that follows a glyph's
// quoted name, found by a search from the text's start or, for many names
// at once, by an index built in one pass over the text.

#include <string_view>
#include <unordered_map>
#include <vector>

// The outline attribute of the glyph named `quotedName` (a double quote and
// the name) in the path text: from the blank before `d="` to the closing
// `z "`, inclusive. The name must stand whole (followed by no name
// character), and the attribute must lie inside the name's element and hold
// no markup; nothing otherwise.
std::string_view FindPathPiece(std::string_view pathText, std::string_view quotedName);

// What FindPathPiece gives each of a set of quoted names, all found in one
// pass over the text, so that the cost grows with the text's length and not
// with the names times that length. A name of characters other than
// letters, digits and the underscore after its quote (no glyph has one) has
// no piece. The text must outlive the index.
class PathPieceIndex {
public:
    PathPieceIndex(std::string_view pathText, const std::vector<std::string_view>& quotedNames);

    // The piece of a quoted name; empty for a name without one or not indexed.
    std::string_view Piece(std::string_view quotedName) const;

private:
    std::unordered_map<std::string_view, std::string_view> m_pieces;  // by the name, in the text, without its quote
};
