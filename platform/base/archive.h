#pragma once
// Little-endian byte archive, the form of .kelv documents: one object either
// stores into it or loads from it, item by item, with no header, tag or
// alignment. Loading never reads past the end and never
// throws: the first short read or refused count becomes the archive's error,
// naming the offset where it happened, and from then on every read reads
// nothing and gives zero, so a loader may read on and check once at the end.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/result.h"

namespace platform {

class Archive {
public:
    // An archive that collects stored bytes.
    static Archive ForStoring();
    // An archive that loads from a copy of the given bytes.
    static Archive ForLoading(std::span<const uint8_t> bytes);

    bool IsStoring() const { return storing_; }

    void WriteInt32(int32_t v);
    void WriteUInt32(uint32_t v);
    void WriteFloat(float v);
    void WriteBool(bool v);  // one byte, 1 or 0
    void WriteBytes(std::span<const uint8_t> bytes);

    // A read that fails, or comes after a failure, gives zero (ReadBytes fills
    // `out` with zeros) and does not move the offset.
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    float ReadFloat();
    bool ReadBool();  // any non-zero byte is true
    void ReadBytes(std::span<uint8_t> out);

    // Stores or loads one item, by the archive's direction.
    void Transfer(int32_t& v) { storing_ ? WriteInt32(v) : void(v = ReadInt32()); }
    void Transfer(float& v) { storing_ ? WriteFloat(v) : void(v = ReadFloat()); }
    void Transfer(bool& v) { storing_ ? WriteBool(v) : void(v = ReadBool()); }

    // Loading: whether `count` items of `itemSize` bytes each can still be
    // read; a count they cannot becomes the archive's error. Lets a reader
    // refuse an impossible count before it allocates anything for it. False
    // once the archive has failed.
    bool RequireRemaining(uint64_t count, uint64_t itemSize, const char* what);
    // Loading: refuses the stream for a value no writer stores; `reason`
    // becomes the archive's error unless it has failed already.
    void Refuse(const std::string& reason) { Fail(reason); }

    // Loading: the first failure, kept whatever fails after it.
    bool Failed() const { return error_.has_value(); }
    const std::optional<ReadError>& Error() const { return error_; }

    size_t Offset() const { return offset_; }
    size_t Remaining() const { return bytes_.size() - offset_; }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    explicit Archive(bool storing) : storing_(storing) {}
    void Take(void* out, size_t n);
    void Fail(const std::string& reason, ReadFault fault = ReadFault::Other);

    bool storing_;
    std::vector<uint8_t> bytes_;
    size_t offset_ = 0;
    std::optional<ReadError> error_;
};

}  // namespace platform
