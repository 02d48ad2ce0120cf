// Fuzz target of the .kelv reader, loading bytes as opening a document does:
// whatever loads is stored again, and that must load back and store the same
// bytes; whatever is refused must name an offset inside the bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "document/kelv_file.h"
#include "document/my_doc.h"
#include "platform/base/archive.h"

namespace {

std::vector<uint8_t> Stored(CMyDoc& doc) {
    auto ar = platform::Archive::ForStoring();
    doc.Serialize(ar);
    return ar.Bytes();
}

// The document's content stored again, or nothing when the bytes are refused.
std::optional<std::vector<uint8_t>> Resaved(std::span<const uint8_t> bytes) {
    CMyDoc doc;
    auto ar = platform::Archive::ForLoading(bytes);
    doc.Serialize(ar);
    if (!ar.Failed()) return Stored(doc);
    const auto offset = ar.Error()->offset;
    if (!offset || *offset > bytes.size()) std::abort();
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A longer file is refused before it is read.
    if (size > kMaxKelvFileBytes) return -1;
    const auto resaved = Resaved({data, size});
    if (resaved && Resaved(*resaved) != resaved) std::abort();
    return 0;
}
