// A small file of tab-separated records in the layer's private state folder
// ($XDG_STATE_HOME/mirrorlane, mode 0700), shared by every process of the user. Records are
// appended under an advisory lock; a rewrite replaces the file atomically. Fields are escaped so
// that names of any bytes survive.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace files {

class StateFile {
public:
    using Record = std::vector<std::string>;
    // How far a reader has read: records before `offset` of the file `inode` are known. A
    // rewrite makes a new file, and a reader of the old one then reads from the start again.
    struct Cursor {
        unsigned long inode = 0;
        long offset = 0;
    };

    explicit StateFile(std::string name);

    // The state folder, created when missing; empty when it cannot be had.
    static std::string Folder();

    // Reads every record the cursor has not seen yet and moves it past the last whole line.
    void ReadNew(Cursor& cursor, const std::function<void(const Record&)>& each) const;
    // Appends records while holding the file's lock; `beforeAppend` runs under the lock after
    // the records others appended since `offset` were read through `each`, and may change
    // `records` (so a choice can depend on what other processes wrote).
    bool Append(std::vector<Record>& records, Cursor& cursor,
        const std::function<void(const Record&)>& each,
        const std::function<void(std::vector<Record>&)>& beforeAppend = {});
    // Replaces the whole file with `records` (under the lock) and moves the cursor past them.
    bool Rewrite(const std::vector<Record>& records, Cursor& cursor);
    std::string Path() const;

    static std::string Escape(const std::string& field);
    static std::string Unescape(const std::string& field);

private:
    std::string fName;
};

} // namespace files
