// Small tests the menu's files make again and again: whether a text begins
// with a prefix, and whether a value is one of a short list.
#pragma once

#include <cstring>
#include <initializer_list>
#include <type_traits>

// True when text begins with prefix; false for a missing text.
inline bool starts(const char *text, const char *prefix)
{
    return text && std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// True when text begins with the character c; false for a missing text.
inline bool starts(const char *text, char c) { return text && text[0] == c; }

// starts() that also hands back the text after the prefix in *rest.
inline bool starts(const char *text, const char *prefix, const char **rest)
{
    if (!starts(text, prefix))
        return false;
    *rest = text + std::strlen(prefix);
    return true;
}

// starts() that also hands back the prefix's length in *len (set whatever
// the answer).
inline bool starts(const char *text, const char *prefix, size_t *len)
{
    *len = std::strlen(prefix);
    return starts(text, prefix);
}

// True when v is one of list (numbers; texts have their own overload below,
// which compares contents).
template <class T>
    requires(!std::is_pointer_v<T>)
bool in(T v, std::initializer_list<std::type_identity_t<T>> list)
{
    for (const T &x : list)
        if (v == x)
            return true;
    return false;
}

// True when text equals one of words.
inline bool in(const char *text, std::initializer_list<const char *> words)
{
    for (const char *w : words)
        if (!std::strcmp(text, w))
            return true;
    return false;
}
