#include "platform/ui/plain_text_edit.h"

#include <QMimeData>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using MimeMaker = std::function<std::unique_ptr<QMimeData>()>;

std::unique_ptr<QMimeData> WithData(const char* format, const QByteArray& data) {
    auto mime = std::make_unique<QMimeData>();
    mime->setData(QString::fromLatin1(format), data);
    return mime;
}

// Pasted or dropped data is taken in when it holds text, a file's address
// included, and refused, without a crash, when it holds none: no data at all,
// data of no format (what an empty X clipboard hands out) or of other formats.
TEST(PlainTextEdit, TakesInPastedDataOnlyWhenItHoldsText) {
    const struct {
        const char* what;
        MimeMaker make;
        QString inserted;
    } cases[] = {
        {"no data", [] { return std::unique_ptr<QMimeData>(); }, {}},
        {"no format", [] { return std::make_unique<QMimeData>(); }, {}},
        {"an image", [] { return WithData("image/png", "\x89PNG"); }, {}},
        {"markup only", [] { return WithData("text/html", "<b>a</b>"); }, {}},
        {"a file link", [] { return WithData("text/uri-list", "file:///tmp/a.kelv\r\n"); },
         QStringLiteral("file:///tmp/a.kelv")},
        {"an empty text", [] { return WithData("text/plain", ""); }, {}},
        {"a text", [] { return WithData("text/plain", "سلام"); }, QString::fromUtf8("سلام")},
        {"lines", [] { return WithData("text/plain", "a\nb"); }, QStringLiteral("a\nb")},
    };
    for (const auto& c : cases) {
        platform::PlainTextEdit edit;
        std::unique_ptr<QMimeData> mime = c.make();
        EXPECT_EQ(edit.canInsertFromMimeData(mime.get()), !c.inserted.isEmpty()) << c.what;
        edit.insertFromMimeData(mime.get());
        EXPECT_EQ(edit.toPlainText(), c.inserted) << c.what;
    }
}

}  // namespace
