/*
 * A process-wide notification center where observers register for one name, or for every name with
 * an empty name, and get back a token for removal. Posting calls each matching observer in
 * registration order with the name and the object.
 */
#include "BWClasses/BWNotificationCenter.h"

#include <algorithm>

BWNotificationCenter* BWNotificationCenter::defaultCenter()
{
    static BWNotificationCenter center;
    return &center;
}

int BWNotificationCenter::addObserver(const QString& name, Observer observer)
{
    // Each registration takes the next counter value, which keeps tokens distinct for
    // removeObserver and IsRegistered.
    int token = fNextToken++;
    fObservers.push_back({token, name, std::move(observer)});
    return token;
}

void BWNotificationCenter::removeObserver(int token)
{
    std::erase_if(fObservers, [token](const Entry& e) { return e.token == token; });
}

bool BWNotificationCenter::IsRegistered(int token) const
{
    return std::any_of(fObservers.begin(), fObservers.end(),
        [token](const Entry& e) { return e.token == token; });
}

void BWNotificationCenter::postNotificationName(const QString& name, const void* object)
{
    // Observers may add or remove observers while they run: work on a copy, and skip those
    // removed meanwhile.
    const std::vector<Entry> observers = fObservers;
    for (const Entry& e : observers) {
        if ((e.name.isEmpty() || e.name == name) && IsRegistered(e.token))
            e.observer(name, object);
    }
}
