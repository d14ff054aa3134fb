// A process-wide notification centre: observers register a callback for a notification name and
// are called, in the order they registered, whenever that name is posted. Delivery is immediate
// and on the posting thread (the main thread).
#pragma once

#include "BWClasses/BWExport.h"

#include <QString>

#include <functional>
#include <vector>

class BW_EXPORT BWNotificationCenter {
public:
    using Observer = std::function<void(const QString& name, const void* object)>;

    static BWNotificationCenter* defaultCenter();

    // Registers `observer` for `name` (an empty name observes every notification). Returns a
    // token for removeObserver, never 0.
    int addObserver(const QString& name, Observer observer);
    void removeObserver(int token);
    void postNotificationName(const QString& name, const void* object = nullptr);

private:
    struct Entry {
        int token;
        QString name;
        Observer observer;
    };
    bool IsRegistered(int token) const;

    std::vector<Entry> fObservers;
    int fNextToken = 1;
};
