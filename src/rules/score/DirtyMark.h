#pragma once

#include <QString>

/// Remembers that stored data have changed since they were last written.
class DirtyMark {
public:
    /// Assigns the value, and sets the mark when that is a change.
    template <class T>
    void Store(T& field, const T& value) {
        set = set || Differ(field, value);
        field = value;
    }

    bool IsSet() const { return set; }
    void Set() { set = true; }
    void Reset() { set = false; }

private:
    template <class T>
    static bool Differ(const T& a, const T& b) {
        return a != b;
    }
    // The files tell a null text from an empty one, although QString's comparison does not.
    static bool Differ(const QString& a, const QString& b) { return a != b || a.isNull() != b.isNull(); }

    bool set = false;
};
