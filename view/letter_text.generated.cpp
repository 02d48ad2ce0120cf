// Generated from the tables of retyped letters; do not edit by hand.

#include "view/letter_text.h"

namespace {

// The letters after which a final or isolated form ends a word with a blank.
constexpr int kWordEndCodes[] = {
    0x0626,  // ئ
    0x0628,  // ب
    0x0629,  // ة
    0x062A,  // ت
    0x062B,  // ث
    0x062C,  // ج
    0x062D,  // ح
    0x062E,  // خ
    0x0633,  // س
    0x0634,  // ش
    0x0635,  // ص
    0x0636,  // ض
    0x0637,  // ط
    0x0638,  // ظ
    0x0639,  // ع
    0x063A,  // غ
    0x0641,  // ف
    0x0642,  // ق
    0x0643,  // ك
    0x0644,  // ل
    0x0645,  // م
    0x0646,  // ن
    0x0647,  // ه
    0x0649,  // ى
    0x064A,  // ي
    0x067E,  // پ
    0x0686,  // چ
    0x06A9,  // ک
    0x06AF,  // گ
    0x06CC,  // ی
};

}  // namespace

std::span<const int> WordEndCodes() { return kWordEndCodes; }
