#pragma once
// The glyphs that every document shares, owned by the main frame. So far it
// knows whether pen "10" is installed; the glyph images, names and path text
// join it with the catalogue.

class GlyphCatalogue {
public:
    bool Pen10Available() const { return m_bPen10Available; }
    void SetPen10Available(bool available) { m_bPen10Available = available; }

    // Loads pen 10's glyph images when the pen is installed. This catalogue
    // holds no images yet.
    void LoadPen10Glyphs() {}

private:
    bool m_bPen10Available = false;
};
