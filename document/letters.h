#pragma once
// One placed glyph of a composition: a typed letter, a symbol or the
// line-break glyph, with its box on the canvas, its optional mark glyph, its
// scale, its pen and its editing state. Stored as a fixed 130-byte record.

#include <cstdint>

#include "metrics/glyph_metrics.h"

namespace platform {
class Archive;
}

// Where a letter stands in its piece: the values of Letters::m_positionCode.
enum PositionCode : int32_t {
    kInitial = 1,
    kMedial = 2,
    kFinal = 3,
    kIsolated = 4,
};

// The code of the letter a text's line break lays out: it is deleted from
// the start, as nothing draws it, and kept for Edit Word to give back.
inline constexpr int32_t kLineBreakCode = 13;

class Letters {
public:
    static constexpr int kRecordSize = 130;

    Letters() = default;

    // Stores or loads the letter record, by the archive's direction. Storing
    // marks the letter saved first (MarkSaved); a record the archive cannot
    // read whole leaves the letter unchanged.
    void Serialize(platform::Archive& ar);
    // Sets the saved flag and takes the saved metrics from the metrics.
    void MarkSaved();

    // Visits the items of the stored record in record order, each with its
    // field name: first the state items, then the six saved metrics.
    template <class Visitor>
    void VisitStateItems(Visitor&& visit);
    template <class Visitor>
    void VisitSavedMetrics(Visitor&& visit);

    int32_t m_code = 0;
    int32_t m_glyphKey = -1;
    int32_t m_reservedInt1 = 0;
    bool m_shapeAltCopy = false;
    int32_t m_positionCode = 0;  // a PositionCode, 0 until shaped
    bool m_reservedFlag1 = false;
    bool m_highlight = false;
    int32_t m_indexInWord = -1;
    int32_t m_wordIndex = -1;
    float m_x = 0;
    float m_y = 0;
    float m_pieceAdvance = 0;
    float m_reservedFloat1 = 0;
    int32_t m_blanksBefore = 0;
    float m_reservedFloat2 = 0;
    float m_reservedFloat3 = 0;
    float m_reservedFloat4 = 0;
    float m_oldCenterX = 0;
    float m_oldCenterY = 0;
    bool m_noSeparateMark = false;
    int32_t m_markKind = 0;
    bool m_hasMark = false;
    int32_t m_markKey = -1;
    float m_markX = 0;
    float m_markY = 0;
    float m_markScale = 0;
    bool m_markSelected = false;
    float m_scale = 0;
    bool m_selected = false;
    int32_t m_penNumber = 0;  // 0 pen "01" and symbols, 9 pen "10"
    bool m_reservedFlag2 = false;
    int32_t m_reservedInt2 = 0;
    bool m_stretched = false;
    bool m_hasStretchAlternate = false;
    bool m_hasShapeAlternates = false;
    bool m_variantFlag = false;
    bool m_reservedFlag3 = false;
    bool m_deleted = false;
    bool m_locked = false;
    bool m_markDeleted = false;
    GlyphMetrics m_metrics;
    GlyphMetrics m_savedMetrics;
    bool m_savedFlag = false;
    bool m_reservedFlag4 = false;
};

template <class Visitor>
void Letters::VisitStateItems(Visitor&& visit) {
    visit("m_code", m_code);
    visit("m_glyphKey", m_glyphKey);
    visit("m_reservedInt1", m_reservedInt1);
    visit("m_positionCode", m_positionCode);
    visit("m_indexInWord", m_indexInWord);
    visit("m_wordIndex", m_wordIndex);
    visit("m_x", m_x);
    visit("m_y", m_y);
    visit("m_pieceAdvance", m_pieceAdvance);
    visit("m_reservedFloat1", m_reservedFloat1);
    visit("m_reservedFloat2", m_reservedFloat2);
    visit("m_reservedFloat3", m_reservedFloat3);
    visit("m_reservedFloat4", m_reservedFloat4);
    visit("m_noSeparateMark", m_noSeparateMark);
    visit("m_markKind", m_markKind);
    visit("m_reservedFlag3", m_reservedFlag3);
    visit("m_reservedFlag1", m_reservedFlag1);
    visit("m_highlight", m_highlight);
    visit("m_hasMark", m_hasMark);
    visit("m_markKey", m_markKey);
    visit("m_markX", m_markX);
    visit("m_markY", m_markY);
    visit("m_markScale", m_markScale);
    visit("m_markSelected", m_markSelected);
    visit("m_scale", m_scale);
    visit("m_selected", m_selected);
    visit("m_penNumber", m_penNumber);
    visit("m_reservedFlag2", m_reservedFlag2);
    visit("m_reservedInt2", m_reservedInt2);
    visit("m_stretched", m_stretched);
    visit("m_hasShapeAlternates", m_hasShapeAlternates);
    visit("m_deleted", m_deleted);
    visit("m_locked", m_locked);
    visit("m_shapeAltCopy", m_shapeAltCopy);
    visit("m_blanksBefore", m_blanksBefore);
    visit("m_markDeleted", m_markDeleted);
    visit("m_hasStretchAlternate", m_hasStretchAlternate);
    visit("m_variantFlag", m_variantFlag);
    visit("m_savedFlag", m_savedFlag);
    visit("m_reservedFlag4", m_reservedFlag4);
}

template <class Visitor>
void Letters::VisitSavedMetrics(Visitor&& visit) {
    visit("m_savedMetrics.boxWidth", m_savedMetrics.boxWidth);
    visit("m_savedMetrics.boxHeight", m_savedMetrics.boxHeight);
    visit("m_savedMetrics.entryDx", m_savedMetrics.entryDx);
    visit("m_savedMetrics.entryDy", m_savedMetrics.entryDy);
    visit("m_savedMetrics.exitX", m_savedMetrics.exitX);
    visit("m_savedMetrics.exitY", m_savedMetrics.exitY);
}
