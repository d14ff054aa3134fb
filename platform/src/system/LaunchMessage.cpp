/*
 * Builds and parses the launch message byte by byte. Encode writes the magic, the path count and
 * each length-prefixed path, with every length big-endian. Decode walks the same layout with one
 * read offset, which it can do again on a growing buffer, so it tells a message that is still
 * short from one that can never become valid.
 */
#include "system/LaunchMessage.h"

#include <algorithm>
#include <cstring>

namespace launchmessage {

namespace {

const QByteArray kMagic = QByteArrayLiteral("MLLAUNCH1\n");

void AppendBig32(QByteArray* bytes, quint32 value)
{
    char b[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    bytes->append(b, 4);
}

bool ReadBig32(const QByteArray& bytes, qsizetype* at, quint32* value)
{
    // Checks for room first, so a short buffer leaves *at and *value untouched and the caller
    // reports kIncomplete.
    if (bytes.size() - *at < 4)
        return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + *at);
    *value = (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
    *at += 4;
    return true;
}

} // namespace

QByteArray Encode(const std::vector<std::string>& paths)
{
    QByteArray bytes = kMagic;
    AppendBig32(&bytes, quint32(paths.size()));
    for (const std::string& path : paths) {
        AppendBig32(&bytes, quint32(path.size()));
        bytes.append(path.data(), qsizetype(path.size()));
    }
    return bytes;
}

Status Decode(const QByteArray& bytes, std::vector<std::string>* paths)
{
    paths->clear();
    // Compares only the bytes present, so a five-byte prefix "MLLAU" passes here and returns
    // kIncomplete below, while any wrong byte is kInvalid at once.
    const qsizetype magicBytes = std::min(bytes.size(), kMagic.size());
    if (std::memcmp(bytes.constData(), kMagic.constData(), size_t(magicBytes)) != 0)
        return Status::kInvalid;
    if (bytes.size() < kMagic.size())
        return Status::kIncomplete;
    qsizetype at = kMagic.size();
    quint32 count = 0;
    if (!ReadBig32(bytes, &at, &count))
        return Status::kIncomplete;
    if (count > kMaxDocuments)
        return Status::kInvalid;
    for (quint32 i = 0; i < count; ++i) {
        quint32 length = 0;
        if (!ReadBig32(bytes, &at, &length))
            return Status::kIncomplete;
        if (length == 0 || length > kMaxPathBytes)
            return Status::kInvalid;
        if (bytes.size() - at < qsizetype(length))
            return Status::kIncomplete;
        std::string path(bytes.constData() + at, length);
        at += length;
        if (path[0] != '/' || path.find('\0') != std::string::npos)
            return Status::kInvalid;
        paths->push_back(std::move(path));
    }
    // Bytes left after the last path make the message invalid rather than complete.
    return at == bytes.size() ? Status::kComplete : Status::kInvalid;
}

} // namespace launchmessage
