// The message a later launch sends to the running instance: the magic "MLLAUNCH1\n", a
// big-endian 32-bit count of documents, then each document's absolute path as a big-endian
// 32-bit length and its bytes. The instance answers one byte, 'K', once it has queued the
// launch's event. The reader accepts at most kMaxDocuments paths of at most kMaxPathBytes bytes
// each and never reads past what it was given.
#pragma once

#include <QByteArray>

#include <string>
#include <vector>

namespace launchmessage {

constexpr size_t kMaxDocuments = 4096;
constexpr size_t kMaxPathBytes = 4096;
constexpr char kAcknowledge = 'K';

QByteArray Encode(const std::vector<std::string>& paths);

enum class Status { kComplete, kIncomplete, kInvalid };

// Decodes as much as `bytes` holds: kIncomplete when more bytes are needed, kInvalid for a
// message that can never become valid (wrong magic, too many or too long or relative paths,
// bytes after its end).
Status Decode(const QByteArray& bytes, std::vector<std::string>* paths);

} // namespace launchmessage
